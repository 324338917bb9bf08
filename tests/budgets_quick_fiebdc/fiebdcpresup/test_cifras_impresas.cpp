// One FIEBDC budget, one set of figures: every listing of the figures view, written to PDF and
// read back, prints the amounts and unit prices the view and the lines hold, to the cent; and
// opening the views writes nothing.
#include "fiebdcpresup/fiebdcpresupfixture.h"

#include "budgets/cifras/tpresupdm.h"
#include "budgets/vistacifras/imprimircifras.h"
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "budgets_quick_fiebdc/fiebdcpresup/imprimirfiebdc.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tvistapresupfiebdcform.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/ui/displaymask.h"

#include "textopdf.h"
#include "vistacifras/listadosfixture.h"


#include <gtest/gtest.h>

#include <cmath>

using namespace kuvo;
using namespace kuvo::test;
using budgets::ImprimirCifras;
using budgets_quick_fiebdc::ImprimirPresupFIEBDC;

namespace {

QString dos(double v)
{
    return ui::formatWithMask(v, u"#,##0.00");
}

class CifrasImpresasFiebdc : public FiebdcCifras {
protected:
    // The fixture's budget with a third decomposition level (an auxiliary item inside line 2's
    // auxiliary item, with a material of its own), expenses, profit and VAT, a material repriced
    // through the costs and its first chapter regulated to a round total (the second keeps its
    // amounts).
    void preparar()
    {
        ASSERT_NO_FATAL_FAILURE(presupuesto());
        desc(2, 5, 1, kAuxiliar, 0.25, 0, "AUX-ARENA");
        desc(2, 6, 5, kMaterial, 2, 8.5, "MT-ARENA");
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 3, 5, 2));
        ASSERT_NO_FATAL_FAILURE(recalcular());
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_IVA = 21, GV_TOTAL = 0 WHERE IDPROYECT = 1"));
        ASSERT_NO_FATAL_FAILURE(porcentajes(6, 13));
        budgets_quick_fiebdc::TFIEBDCMaterialsDm costes(*dm);
        ASSERT_EQ(costes.Aplicar_Precio(budgets_quick_fiebdc::TipoCoste::Materiales, QStringLiteral("MT-LADRILLO"),
                                        11.3737),
                  3);
        cifras->Regular_Presupuesto(seleccion(2, {{1, 0, 0}}), 1234.56, {}, false);
        cifras->Nivel_Actual = 5;
        cifras->Filtrar_Presupuesto({});
    }
    // What the view's footers show for a level copy.
    double pie(const char *copia) { return ImprimirCifras::Pie_Columna(cifras->PresupDataQu(), copia); }
    QString texto(int tipo, const char *nombre)
    {
        ImprimirPresupFIEBDC imprimir(*cifras, nullptr, 0);
        ImprimirPresupFIEBDC::Casillas c;
        const auto doc = tipo == ImprimirPresupFIEBDC::Descompuesto ? imprimir.Documento_Descompuesto(c)
                                                                    : imprimir.Documento_Presupuesto(tipo, c);
        EXPECT_TRUE(doc);
        return doc ? textoPdf(*doc, QLatin1String(nombre)) : QString();
    }
};

} // namespace

TEST_F(CifrasImpresasFiebdc, TheRegulationMeetsTheAskedTotalToTheCent)
{
    ASSERT_NO_FATAL_FAILURE(preparar());
    EXPECT_EQ(dos(suma("T_PRESUPTO", "AND CodPartA = 1")), QStringLiteral("1.234,56"));
    // The whole budget to a total its lines' rounding misses by a few cents, then again.
    for (double total : {5000.0, 4321.07, 4321.07}) {
        cifras->Regular_Presupuesto({}, total, {}, false);
        EXPECT_EQ(dos(suma("T_PRESUPTO")), dos(total));
        cifras->Filtrar_Presupuesto({});
        cifras->PresupDataQu().fetchAll();
        EXPECT_EQ(dos(pie("clcSUMOFT_PRESUPTO")), dos(total));
    }
}

TEST_F(CifrasImpresasFiebdc, EveryListingPrintsTheFiguresOfTheView)
{
    ASSERT_NO_FATAL_FAILURE(preparar());
    // The third level counts in its auxiliary item's price and in the line's: 0,5 × (3 × 12 +
    // 11,3737 + 0,25 × 2 × 8,5) + 0,5 × 40.
    EXPECT_DOUBLE_EQ(enFila(2, 5, "PRECIO"), 17);
    EXPECT_NEAR(enLinea(2, "T_PRECIO_UD"), 45.81185, 0.00006);
    cifras->PresupDataQu().fetchAll();
    const double presupuesto = pie("clcSUMOFT_PRESUPTO");
    const QString valor = dos(pie("clcSUMOFT_COSTE_REG"));
    const QString importe = dos(presupuesto);
    const QString total = dos(presupuesto * 1.21);
    const QString gg = dos(pie("clcSUMOFT_VALOR_GG")), bfo = dos(pie("clcSUMOFT_VALOR_BFO"));

    // The customer listing, with and without measurements, and the decomposed one: the same
    // totals block.
    const struct {
        int tipo;
        const char *nombre;
    } conTotales[] = {{ImprimirPresupFIEBDC::Cliente, "fiebdc_cliente"},
                      {ImprimirPresupFIEBDC::SinMedicion, "fiebdc_sin_medicion"},
                      {ImprimirPresupFIEBDC::Descompuesto, "fiebdc_descompuesto"}};
    for (const auto &l : conTotales) {
        SCOPED_TRACE(l.nombre);
        const QString t = texto(l.tipo, l.nombre);
        EXPECT_EQ(importeBajo(t, QStringLiteral("T.Valor")), valor) << t.toStdString();
        EXPECT_EQ(importeBajo(t, QStringLiteral("Total Importe")), importe);
        EXPECT_EQ(importeBajo(t, QStringLiteral("T.Presupuesto")), total);
        const QStringList importes = importesPdf(t);
        EXPECT_TRUE(importes.contains(gg)) << gg.toStdString();
        EXPECT_TRUE(importes.contains(bfo)) << bfo.toStdString();
        // A group's total names its number after a blank; no NIF caption without a number.
        EXPECT_TRUE(t.contains(QStringLiteral("Total 1.1")));
        EXPECT_FALSE(t.contains(QStringLiteral("NIF:")));
    }

    // The lines' amounts and unit prices as the customer sees them, and the decomposed
    // listing's unit price rows as the editor shows the price.
    const QStringList cliente = importesPdf(texto(ImprimirPresupFIEBDC::Cliente, "fiebdc_cliente"));
    const QStringList descompuesto = importesPdf(texto(ImprimirPresupFIEBDC::Descompuesto, "fiebdc_descompuesto"));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const double ud = enLinea(n, "T_PRECIO_UD"), ope = enLinea(n, "T_PRECIO_OPE"), reg = enLinea(n, "T_COSTE_REG");
        EXPECT_TRUE(cliente.contains(dos(reg))) << dos(reg).toStdString();
        // The unregulated line (chapter 2) prints the editor's unit price itself.
        const double medicion = enLinea(n, "MEDICION");
        const QString precio = ui::formatWithMask(n == 3 ? ud : reg / medicion, u"#,##0.0000");
        EXPECT_EQ(n == 3, std::abs(reg - ope) < 0.005);
        EXPECT_TRUE(cliente.contains(precio)) << precio.toStdString();
        EXPECT_TRUE(descompuesto.contains(dos(ud))) << dos(ud).toStdString();
        // Unregulated amount: the unit price times the quantity, as the editor's line shows it.
        EXPECT_EQ(dos(ope), dos(ud * medicion));
    }

    // The internal listing's and the costs listing's project footers.
    const QStringList interno = importesPdf(texto(ImprimirPresupFIEBDC::Interno, "fiebdc_interno"));
    for (const QString &v : {valor, importe, gg, bfo})
        EXPECT_TRUE(interno.contains(v)) << v.toStdString();
    const QStringList costes = importesPdf(texto(ImprimirPresupFIEBDC::Costes, "fiebdc_costes"));
    EXPECT_TRUE(costes.contains(dos(pie("clcSUMOFT_COSTE_MO"))));
    EXPECT_TRUE(costes.contains(dos(pie("clcSUMOFT_COSTE_MAT"))));

    // The discount table starts, at 0 %, from the view's "Total Valor".
    ImprimirPresupFIEBDC imprimir(*cifras, nullptr, 0);
    const auto b = imprimir.Bases_Descuentos();
    EXPECT_EQ(dos(b.costeMo + b.costeMat + b.vbles), valor);
    const auto tabla = imprimir.Documento_Tabla_Descuentos(b);
    ASSERT_TRUE(tabla);
    EXPECT_EQ(importeBajo(textoPdf(*tabla, QStringLiteral("fiebdc_descuentos")), QStringLiteral("Presupuesto")), valor);
}

TEST_F(CifrasImpresasFiebdc, RecalculatingTheBudgetAgainChangesNoLine)
{
    // Each view recalculates the budget as it opens: twice is once.
    ASSERT_NO_FATAL_FAILURE(preparar());
    const QStringList antes = foto();
    const auto lineas = [this] {
        QStringList r;
        db::QueryDataset q(db(), db::SqlStatement("SELECT NUMREG, T_PRECIO_UD, T_PRECIO_OPE, T_COSTE_REG, T_PRESUPTO "
                                                  "FROM REN_PROY WHERE IDPROYECT = 1 ORDER BY NUMREG"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(q.field("NUMREG").asInt())
                     .arg(q.field("T_PRECIO_UD").asDouble(), 0, 'f', 4)
                     .arg(q.field("T_PRECIO_OPE").asDouble(), 0, 'f', 4)
                     .arg(q.field("T_COSTE_REG").asDouble(), 0, 'f', 4)
                     .arg(q.field("T_PRESUPTO").asDouble(), 0, 'f', 4);
        return r;
    };
    const QStringList importes = lineas();
    recalcular();
    EXPECT_EQ(lineas(), importes);
    EXPECT_EQ(foto(), antes);
}

TEST_F(CifrasImpresasFiebdc, TheViewAndItsListingsShowTheSameFiguresInCastellanoAndEnglish)
{
    ASSERT_NO_FATAL_FAILURE(preparar());
    cifras->PresupDataQu().fetchAll();
    const QStringList cifrasVista = {dos(pie("clcSUMOFT_COSTE_REG")), dos(pie("clcSUMOFT_PRESUPTO")),
                                     dos(pie("clcSUMOFT_PRESUPTO") * 1.21)};
    enCastellanoEIngles([&](const QString &codigo) {
        {
            budgets_quick_fiebdc::TVistaPresupFIEBDCForm vista(*cifras);
            vista.resize(1366, 740);
            vista.show();
            QCoreApplication::processEvents();
            capturar(&vista, QStringLiteral("fiebdc_vista_") + codigo);
            vista.FormClose();
        }
        ImprimirPresupFIEBDC imprimir(*cifras, nullptr, 0);
        for (int tipo : {int(ImprimirPresupFIEBDC::Cliente), int(ImprimirPresupFIEBDC::Descompuesto)}) {
            const auto doc = tipo == ImprimirPresupFIEBDC::Descompuesto ? imprimir.Documento_Descompuesto({})
                                                                        : imprimir.Documento_Presupuesto(tipo, {});
            ASSERT_TRUE(doc);
            const QString nombre = QStringLiteral("fiebdc_listado_%1_%2").arg(tipo).arg(codigo);
            capturarPagina(*doc, nombre);
            const QStringList importes = importesPdf(textoPdf(*doc, nombre));
            for (const QString &v : cifrasVista)
                EXPECT_TRUE(importes.contains(v)) << tipo << " " << v.toStdString();
        }
    });
}
