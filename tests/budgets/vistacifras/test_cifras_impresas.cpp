// One own-kind budget, one set of figures: the printouts of the figures view, written to PDF and
// read back, print the amounts and unit prices the view and the lines hold, to the cent, also
// once the budget is regulated.
#include "budgets/regular/regularpresupuesto.h"
#include "budgets/vistacifras/tprestoform.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "vistacifras/listadosfixture.h"
#include "vistacifras/prestofixture.h"

#include "dialogscript.h"
#include "textopdf.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace kuvo::test {
namespace {

QString dos(double v)
{
    return ui::formatWithMask(v, u"#,##0.00");
}

class CifrasImpresasPropio : public PrestoTest {
protected:
    // The fixture's budget, its chapters numbered with two digits, with expenses, profit, variable
    // costs and VAT worked out by the recalculation, regulated to a total its lines' rounding
    // misses, and its view on the lines.
    void preparar()
    {
        obra();
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_GG = 13, PC_BFO = 6, PC_IVA = 21, GV_TOTAL = 301.37, FmtPartA = '%.2d' "
                                          "WHERE IDPROYECT = 1"));
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dm->Recalcular_Presupuesto();
        budgets::Regular_Presupuesto(*dm, db::SqlStatement(), 3333.33, false);
        form = std::make_unique<budgets::TPrestoForm>(*cifras);
        form->show();
        nivel(budgets::TPrestoForm::Operaciones);
    }
    double suma(const char *columna)
    {
        return dm->Real_SQL(db::SqlStatement(
            QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5").arg(QLatin1String(columna))));
    }
    double enLinea(int n, const char *columna)
    {
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n").arg(QLatin1String(columna)));
        return dm->Real_SQL(s.bind("n", n));
    }
    // The printout chosen through the print button, as poppler reads its PDF.
    QString imprimir(int listado, const QString &nombre)
    {
        std::shared_ptr<report::Document> doc;
        DialogScript guion;
        responderEleccion(guion, listado, {}, QStringLiteral("elegir_listado"));
        guion.answerDialog(
            [&doc](QDialog *d) {
                auto *p = qobject_cast<core::TFrm_Preview *>(d);
                if (p && p->Vista()->documento())
                    doc = std::make_shared<report::Document>(*p->Vista()->documento());
                return int(QDialog::Rejected);
            },
            QStringLiteral("TFrm_Preview"));
        form->PrintBtn->click();
        EXPECT_TRUE(doc) << nombre.toStdString();
        if (doc)
            capturarPagina(*doc, nombre);
        return doc ? textoPdf(*doc, nombre) : QString();
    }
    // What the view's footer shows under a column.
    QString pie(const char *columna)
    {
        ui::DataGrid &g = *form->PresuptoGd;
        for (int i = 0; i < g.footerCount(); ++i)
            if (g.footerColumn(i) == QLatin1String(columna))
                return dos(g.footerValue(i).value_or(0.0));
        ADD_FAILURE() << "no footer under " << columna;
        return {};
    }
};

} // namespace

TEST_F(CifrasImpresasPropio, TheRegulatedTotalIsMetAndEveryPrintoutPrintsTheViewsFigures)
{
    ASSERT_NO_FATAL_FAILURE(preparar());
    EXPECT_EQ(dos(suma("T_PRESUPTO")), QStringLiteral("3.333,33"));
    EXPECT_EQ(pie("SumT_PRESUPTO"), QStringLiteral("3.333,33"));
    const QString valor = pie("SumT_COSTE_REG"), gg = pie("SumT_VALOR_GG"), bfo = pie("SumT_VALOR_BFO");
    EXPECT_EQ(valor, dos(suma("T_COSTE_REG")));
    const QString total = dos(suma("T_PRESUPTO") * 1.21);

    // Customer, without measurements and decomposed: the same totals block.
    const struct {
        int listado;
        const char *nombre;
    } conTotales[] = {{1, "propio_cliente"}, {2, "propio_sin_medicion"}, {5, "propio_descompuesto"}};
    for (const auto &l : conTotales) {
        SCOPED_TRACE(l.nombre);
        const QString t = imprimir(l.listado, QLatin1String(l.nombre));
        EXPECT_EQ(importeBajo(t, QStringLiteral("T.Valor")), valor) << t.toStdString();
        EXPECT_EQ(importeBajo(t, QStringLiteral("Total Importe")), QStringLiteral("3.333,33"));
        EXPECT_EQ(importeBajo(t, QStringLiteral("T.Presupuesto")), total);
        const QStringList importes = importesPdf(t);
        EXPECT_TRUE(importes.contains(gg)) << gg.toStdString();
        EXPECT_TRUE(importes.contains(bfo)) << bfo.toStdString();
        // A group's total names its number, here of two digits, after a blank.
        EXPECT_TRUE(t.contains(QStringLiteral("Total 01.1"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("Total01")));
    }

    // The lines' amounts and regulated unit prices.
    const QStringList cliente = importesPdf(imprimir(1, QStringLiteral("propio_cliente")));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const double reg = enLinea(n, "T_COSTE_REG");
        EXPECT_TRUE(cliente.contains(dos(reg)));
        EXPECT_TRUE(cliente.contains(ui::formatWithMask(reg / enLinea(n, "MEDICION"), u"#,##0.0000")));
    }

    // The internal printout: its footers are the view's, general expenses before profit.
    const QString interno = imprimir(3, QStringLiteral("propio_interno"));
    for (const QString &v : {valor, gg, bfo, QStringLiteral("3.333,33")})
        EXPECT_TRUE(importesPdf(interno).contains(v)) << v.toStdString();
    const qsizetype gastos = interno.indexOf(QStringLiteral("G.Grles.")), beneficio = interno.indexOf(QStringLiteral("Bfo.Ind"));
    EXPECT_TRUE(gastos >= 0 && beneficio > gastos) << interno.toStdString();
}

TEST_F(CifrasImpresasPropio, TheViewAndItsListingsShowTheSameFiguresInCastellanoAndEnglish)
{
    ASSERT_NO_FATAL_FAILURE(preparar());
    const QStringList cifrasVista = {pie("SumT_COSTE_REG"), pie("SumT_PRESUPTO"), dos(suma("T_PRESUPTO") * 1.21)};
    enCastellanoEIngles([&](const QString &codigo) {
        QCoreApplication::processEvents();
        foto(QStringLiteral("propio_vista_") + codigo);
        for (int listado : {1, 5}) {
            const QStringList importes =
                importesPdf(imprimir(listado, QStringLiteral("propio_listado_%1_%2").arg(listado).arg(codigo)));
            for (const QString &v : cifrasVista)
                EXPECT_TRUE(importes.contains(v)) << listado << " " << v.toStdString();
        }
    });
}
} // namespace kuvo::test

namespace kuvo::test {
namespace {

// The amounts printed on the line of the text that holds `rotulo` followed by a blank or its end.
QStringList importesEnLinea(const QString &texto, const QString &rotulo)
{
    for (const QString &linea : texto.split(QLatin1Char('\n'))) {
        const qsizetype k = linea.indexOf(rotulo);
        if (k >= 0 && (k + rotulo.size() == linea.size() || linea.at(k + rotulo.size()).isSpace()))
            return importesPdf(linea);
    }
    return {};
}

} // namespace

// The decomposed listing is the budget's cost side: each line's unit price, labour, materials and
// direct cost, and each group's direct cost, the figures of the view's "Coste" and of the lines,
// regulated or not; only its totals block carries the regulated value, expenses and profit.
TEST_F(CifrasImpresasPropio, TheDecomposedListingPrintsTheCostsTheViewAndTheLinesHold)
{
    ASSERT_NO_FATAL_FAILURE(preparar());
    const QString t = imprimir(5, QStringLiteral("propio_descompuesto_costes"));
    db::QueryDataset &vista = cifras->PresupDataQu();
    int grupos = 0, lineas = 0;
    for (bool hay = vista.first(); hay && !vista.eof(); hay = vista.next()) {
        const int tipus = vista.field("Tipus").asInt();
        const QString numero = vista.field("NumPartida").asString().trimmed();
        SCOPED_TRACE(numero.toStdString());
        if (tipus == 2 || tipus == 3) {
            ++grupos;
            const QStringList total = importesEnLinea(t, QStringLiteral("Total ") + numero);
            ASSERT_FALSE(total.isEmpty()) << t.toStdString();
            EXPECT_EQ(total.last(), dos(vista.field("TotalCoste").asDouble()));
        } else if (tipus == 5) {
            ++lineas;
            db::SqlStatement clave("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND CodPartA = :a "
                                   "AND CodPartB = :b AND CodPartC = :c");
            clave.bind("a", vista.field("CodPartA").asInt()).bind("b", vista.field("CodPartB").asInt());
            const int n = dm->Entero_SQL(clave.bind("c", vista.field("CodPartC").asInt()));
            const QStringList cifrasLinea =
                importesEnLinea(t, QStringLiteral("Total: ") + dos(enLinea(n, "MEDICION")));
            ASSERT_EQ(cifrasLinea.size(), 5) << t.toStdString();
            EXPECT_EQ(cifrasLinea[1], dos(enLinea(n, "T_PRECIO_UD")));
            EXPECT_EQ(cifrasLinea[2], dos(vista.field("SumT_COSTE_MO").asDouble()));
            EXPECT_EQ(cifrasLinea[3], dos(vista.field("SumT_COSTE_MAT").asDouble()));
            EXPECT_EQ(cifrasLinea[4], dos(vista.field("TotalCoste").asDouble()));
            EXPECT_EQ(cifrasLinea[4], dos(enLinea(n, "T_PRECIO_OPE")));
            // What the regulation added is not a cost: the line's regulated amount is another.
            EXPECT_NE(cifrasLinea[4], dos(enLinea(n, "T_COSTE_REG")));
        }
    }
    EXPECT_EQ(grupos, 6);
    EXPECT_EQ(lineas, 3);
}

} // namespace kuvo::test
