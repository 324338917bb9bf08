// The listings of a FIEBDC budget: the listing with measurements and the plain list on a small
// budget whose lines carry labour, machinery, materials, an auxiliary item and auxiliary means;
// their figures against the lines', the totals and their words, the column layout, the reference,
// the chain under a switched-off totals block and the preview that outlives the listing.
#include "fiebdc/fiebdcfixture.h"

#include "budgets/cifras/tpresupdm.h"
#include "budgets_quick_fiebdc/informes/tdadesproymediciobasefiebdcrpt.h"
#include "budgets_quick_fiebdc/informes/tfiebdcsimplerpt.h"
#include "core/informes/tfrm_preview.h"
#include "core/lineas/tdmconversornumeros.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/ui/displaymask.h"

#include "vistacifras/listadosfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace kuvo;
using namespace kuvo::test;
using budgets_quick_fiebdc::TDadesProyMedicioBaseFIEBDCRpt;
using budgets_quick_fiebdc::TFIEBDCSimpleRpt;

namespace {

constexpr int kManoObra = 10, kMaquinaria = 20, kMaterial = 30, kAuxiliar = 35, kMedios = 40;

QString importe(double v) { return ui::formatWithMask(v, u"#,##0.00"); }

class ListadosFiebdc : public FiebdcTest {
protected:
    void SetUp() override
    {
        FiebdcTest::SetUp();
        conversor = std::make_unique<core::TDMConversorNumeros>();
        ASSERT_NO_FATAL_FAILURE(presupuesto());
    }
    void TearDown() override
    {
        mediciones.reset();
        lineasRpt.reset();
        conversor.reset();
        FiebdcTest::TearDown();
    }

    void linea(int numreg, int a, int b, int c, double medicion, const char *texto, const char *codigo,
               const char *bas = "FIE")
    {
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, MEDICION, "
                           "T_PRECIO_UD, TpcCRMO, TpcCRMAT, TpcCRMAQ, TpcCRBfo, UNIDAD, OPMEMO, CODIGOFIEBDC) VALUES (1, :n, "
                           "5, :a, :b, :c, :bas, :m, 0, 0, 0, 0, 0, 'm2', :t, :cod)");
        s.bind("n", numreg).bind("a", a).bind("b", b).bind("c", c).bind("bas", QString::fromLatin1(bas));
        dm->Ejecutar_SQL(s.bind("m", medicion).bind("t", QString::fromUtf8(texto)).bind("cod", QString::fromLatin1(codigo)));
    }
    void medicion(int numreg, int id, const char *descrip, bool esMedicio, double pigual, double largo)
    {
        db::SqlStatement s("INSERT INTO REN_MEDI (IDPROYECT, CODPROY, NUMREG, IDMEDI, DESCRIP, ESMEDICIO, PIGUAL, LARGO, "
                           "ANCHO, ALTO, TOTAL) VALUES (1, 'F1', :n, :i, :d, :e, :p, :l, 0, 0, 0)");
        s.bind("n", numreg).bind("i", id).bind("d", QString::fromUtf8(descrip)).bind("e", esMedicio);
        dm->Ejecutar_SQL(s.bind("p", pigual).bind("l", largo));
    }
    void proyectoSet(const char *columna, const QVariant &valor)
    {
        db::SqlStatement s(QStringLiteral("UPDATE PROYECT SET %1 = :v WHERE IDPROYECT = 1").arg(QLatin1String(columna)));
        dm->Ejecutar_SQL(s.bind("v", valor));
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {1}));
    }

    // Chapter 1: work unit 1 with line 1 (labour, machinery, materials and auxiliary means, two
    // measurement rows) and line 2 (an auxiliary item of labour and materials), work unit 2 with
    // line 3 (materials); chapter 2: work unit 1 with line 4, of a negative quantity. 21 % VAT.
    void presupuesto()
    {
        ASSERT_NO_FATAL_FAILURE(obraFiebdc(1, 2));
        capitulo(1, 1, QStringLiteral("FIE"));
        capitulo(1, 2, QStringLiteral("FIE"));
        uobra(1, 1, 1, QStringLiteral("FIE"));
        uobra(1, 1, 2, QStringLiteral("FIE"));
        uobra(1, 2, 1, QStringLiteral("FIE"));
        linea(1, 1, 1, 1, 2, "Excavación de zanjas", "EXC010");
        desc(1, 1, 0, kManoObra, 2, 15);
        desc(1, 2, 0, kMaquinaria, 0.5, 20);
        desc(1, 3, 0, kMaterial, 1.05, 10);
        desc(1, 4, 0, kMedios, 0.02, 0);
        linea(2, 1, 1, 2, 3, "Muro de bloque", "MUR020");
        desc(2, 1, 0, kAuxiliar, 0.5, 0, "AUXOBRA");
        desc(2, 2, 1, kManoObra, 3, 12);
        desc(2, 3, 1, kMaterial, 2, 5);
        linea(3, 1, 2, 1, 4, "Solera de hormigón", "SOL030");
        desc(3, 1, 0, kMaterial, 1, 25);
        linea(4, 2, 1, 1, -1, "Abono por acopio", "ABO040");
        desc(4, 1, 0, kMaterial, 1, 100);
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 1));
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 2, 1, 2));
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 3));
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 4));
        medicion(1, 1, "Zanja norte", true, 1, 1.5);
        medicion(1, 2, "Zanja sur", true, 1, 0.5);
        ASSERT_NO_FATAL_FAILURE(proyectoSet("PC_IVA", 21));
        dm->Recalcular_Presupuesto();
    }

    double sql(const char *consulta) { return dm->Real_SQL(db::SqlStatement(QString::fromLatin1(consulta))); }
    double enLinea(int numreg, const char *columna) { return FiebdcTest::enLinea(numreg, columna); }

    // The printed lines: the FIEBDC line fields with their numbers, and their measurement rows.
    void abrirDatos()
    {
        mediciones.reset();
        lineasRpt = std::make_unique<db::QueryDataset>(
            db(), db::SqlStatement("SELECT REN_PROY.IDPROYECT AS idProyect, REN_PROY.NUMREG, REN_PROY.CODBAS, "
                                   "REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC, REN_PROY.NIVEL, "
                                   "REN_PROY.UNIDAD, REN_PROY.OPMEMO, REN_PROY.CODIGOFIEBDC, REN_PROY.MEDICION, "
                                   "REN_PROY.T_PRECIO_UD, REN_PROY.T_COSTE_REG, REN_PROY.T_PRESUPTO, PROYECT.PC_IVA "
                                   "FROM REN_PROY INNER JOIN PROYECT ON (PROYECT.IDPROYECT = REN_PROY.IDPROYECT) "
                                   "WHERE REN_PROY.IDPROYECT = 1 AND REN_PROY.Tipus = 5 "
                                   "ORDER BY REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC"));
        for (const char *n : {"NUMPARTIDA", "GrupNUMPARTIDA", "SubGrupNUMPARTIDA"})
            lineasRpt->addCalculatedField(QLatin1String(n), db::FieldType::String, 20);
        lineasRpt->onCalcFields = [](db::Dataset &l) {
            const QString a = l.field("CodPartA").asString(), b = l.field("CodPartB").asString();
            l.field("GrupNUMPARTIDA").setValue(a);
            l.field("SubGrupNUMPARTIDA").setValue(a + u'.' + b);
            l.field("NUMPARTIDA").setValue(a + u'.' + b + u'.' + l.field("CodPartC").asString());
        };
        mediciones = budgets::TPresupDm::Nueva_Mediciones_Informe(db(), *lineasRpt);
        lineasRpt->open();
        mediciones->open();
    }

    // Quantity, unit price and amount of the lines, the amount summed by group; the budget with
    // VAT in the totals block.
    static void columnas(budgets::TDadesProyMedicioBaseRpt &r, int totales = 1, int factor = 1)
    {
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Medición", "MEDICION", {}, "#,##0.00", 10 * factor);
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Precio", "T_PRECIO_UD", {}, "#,##0.00", 10 * factor);
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Importe", "T_PRESUPTO", "Sum(T_PRESUPTO)",
                                     "#,##0.00", 20 * factor);
        for (int i = 0; i < totales; ++i)
            core::AnadirCampoResumen(r.CamposTotales, {}, "'T.Presupuesto'", "Sum(T_PRESUPTO) * (1 + PC_IVA / 100)",
                                     "#,##0.00", 10 * factor);
    }
    // The customer listing as the figures view sets it up, laid out.
    std::shared_ptr<report::Document> cliente(TDadesProyMedicioBaseFIEBDCRpt &r, int nivel = 5)
    {
        r.Establecer_Columnas(17, 445, 462, 260);
        r.Establecer_Interno(false);
        r.ModoNumeracion = 2;
        r.Mostrar_Mediciones(true);
        r.Establecer_Nivel(nivel);
        if (r.CamposDetalle.isEmpty())
            columnas(r);
        r.Ajustar_Columnas_Totales();
        abrirDatos();
        r.setDataset(lineasRpt.get());
        r.setSubDetalle(mediciones.get());
        return r.Generar();
    }

    QString enLetras(double v)
    {
        QString t;
        conversor->Importe_En_Letras(core::TDMConversorNumeros::Masculino, t, *Money::parse(ui::formatWithMask(v, u"0.00")));
        return t;
    }

    std::unique_ptr<core::TDMConversorNumeros> conversor;
    std::unique_ptr<db::QueryDataset> lineasRpt, mediciones;
};

TEST_F(ListadosFiebdc, EachLinePrintsItsOwnUnitPriceAndAmountAndTheGroupsTheirSums)
{
    // The fixture's lines are priced through every kind of row.
    EXPECT_GT(enLinea(1, "T_COSTE_MAQ"), 0);
    EXPECT_GT(enLinea(1, "T_COSTE_MEDAUX"), 0);
    EXPECT_GT(enLinea(2, "T_COSTE_MO"), 0);

    TDadesProyMedicioBaseFIEBDCRpt r;
    r.Mostrar_Totales(true);
    const auto doc = cliente(r);
    capturarPagina(*doc, QStringLiteral("listado_fiebdc_cliente"));
    const struct {
        int numreg;
        const char *numero;
    } lineas[] = {{1, "1.1.1"}, {2, "1.1.2"}, {3, "1.2.1"}, {4, "2.1.1"}};
    for (const auto &l : lineas) {
        const QStringList f = filaDocumento(*doc, QLatin1String(l.numero));
        EXPECT_TRUE(f.contains(importe(enLinea(l.numreg, "T_PRECIO_UD")))) << l.numero << f.join(u'|').toStdString();
        EXPECT_TRUE(f.contains(importe(enLinea(l.numreg, "T_PRESUPTO")))) << l.numero << f.join(u'|').toStdString();
        EXPECT_TRUE(f.contains(importe(enLinea(l.numreg, "MEDICION")))) << l.numero;
    }
    const double capitulo1 = sql("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND CodPartA = 1");
    const double uobra11 = enLinea(1, "T_PRESUPTO") + enLinea(2, "T_PRESUPTO");
    EXPECT_TRUE(filaDocumento(*doc, QStringLiteral("Total 1")).contains(importe(capitulo1)));
    EXPECT_TRUE(filaDocumento(*doc, QStringLiteral("Total 1.1")).contains(importe(uobra11)));
    const double total = sql("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5");
    const QStringList textos = textosDocumento(*doc);
    EXPECT_TRUE(textos.contains(importe(total * 1.21))) << textos.join(u'|').toStdString();
    // The measurement rows under line 1, with their factors.
    EXPECT_TRUE(filaDocumento(*doc, QStringLiteral("Zanja norte")).contains(QStringLiteral("1,50")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Zanja sur")));
}

TEST_F(ListadosFiebdc, TheTotalsInWordsSayThePrintedBudgetAndANegativeChapterTheRefusalWhileTheListingGoesOn)
{
    TDadesProyMedicioBaseFIEBDCRpt r;
    r.Mostrar_Totales(true);
    r.Totales_Con_Letras(true);
    r.Totales_Capitulo_Con_Letras(true);
    ASSERT_NO_FATAL_FAILURE(proyectoSet("OBSERVACIONES", QStringLiteral("Precios sin acopios")));
    const auto doc = cliente(r);
    const QStringList textos = textosDocumento(*doc);
    const double total = sql("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5");
    ASSERT_GT(total, 0);
    EXPECT_TRUE(textos.contains(enLetras(total * 1.21))) << textos.join(u'|').toStdString();
    const double cap1 = sql("SELECT SUM(T_COSTE_REG) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND CodPartA = 1");
    EXPECT_TRUE(textos.contains(enLetras(cap1)));
    const double uo11 = enLinea(1, "T_COSTE_REG") + enLinea(2, "T_COSTE_REG");
    EXPECT_TRUE(textos.contains(enLetras(uo11)));
    ASSERT_LT(enLinea(4, "T_COSTE_REG"), 0);
    // Chapter 2 and its work unit are negative: the refusal in both bands, and what follows prints.
    EXPECT_EQ(textos.count(QLatin1String(core::TDMConversorNumeros::ErrorArgumentos)), 2);
    const qsizetype error = textos.lastIndexOf(QLatin1String(core::TDMConversorNumeros::ErrorArgumentos));
    const qsizetype obs = textos.indexOf(QStringLiteral("Precios sin acopios"));
    EXPECT_GT(obs, error);
    EXPECT_TRUE(textos.contains(QStringLiteral("Total 2")));
}

TEST_F(ListadosFiebdc, TheItemsCodeTakesTheLineNumbersPlaceOnePointSmallerThanTheText)
{
    TDadesProyMedicioBaseFIEBDCRpt r;
    r.Mostrar_Totales(true);
    r.Establecer_Fuente_Detalle(9);
    r.Mostrar_Codigo_FIEBDC(true);
    const auto doc = cliente(r);
    const report::PageItem *codigo = itemDocumento(*doc, QStringLiteral("EXC010"));
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(itemDocumento(*doc, QStringLiteral("1.1.1")), nullptr);
    EXPECT_TRUE(filaDocumento(*doc, QStringLiteral("EXC010")).contains(importe(enLinea(1, "T_PRESUPTO"))));
    EXPECT_EQ(codigo->font.pointSize(), 8);
    const report::PageItem *texto = itemDocumento(*doc, QStringLiteral("Excavación de zanjas"));
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->font.pointSize(), 9);
    EXPECT_DOUBLE_EQ(codigo->rect.top(), texto->rect.top());
}

// Every element of the bands the layout touches: name, left and width.
QStringList geometria(const report::Report &r)
{
    QStringList g;
    auto banda = [&g](const report::Band &b) {
        for (const auto &e : b.elements())
            g << QStringLiteral("%1:%2:%3").arg(e->name()).arg(e->left).arg(e->width);
    };
    for (const char *n : {"TituloBandedBnd", "Band_Titulo3", "Band_Detalle", "Band_Totales"})
        if (const report::Band *b = r.findBand(QLatin1String(n)))
            banda(*b);
    for (const auto &grupo : r.groups()) {
        banda(grupo->header());
        banda(grupo->footer());
    }
    for (const auto &s : r.subDetails())
        banda(s->footer());
    return g;
}

TEST_F(ListadosFiebdc, TheColumnsAreProportionsAndTheTotalsStartAThirdInForUpToThree)
{
    const struct {
        int totales;
        int desplazamiento; // from the fixed left: 0 or (445 + 260) div 3
    } casos[] = {{1, 235}, {2, 235}, {3, 235}, {4, 0}, {5, 0}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.totales);
        QStringList vistas[2];
        for (int factor : {1, 2}) {
            TDadesProyMedicioBaseFIEBDCRpt r;
            r.Mostrar_Totales(true);
            r.ModoNumeracion = 2;
            r.Establecer_Nivel(5);
            columnas(r, caso.totales, factor);
            r.Ajustar_Columnas_Totales();
            vistas[factor - 1] = geometria(r.informe());

            const report::Band &t = *r.informe().findBand(QStringLiteral("Band_Totales"));
            const report::Element *raya = nullptr;
            QList<const report::Element *> rotulos, valores;
            for (const auto &e : t.elements()) {
                if (e->kind() == report::ElementKind::Line)
                    raya = e.get();
                else if (e->name().startsWith(QStringLiteral("Band_Totales_")))
                    (rotulos.size() < caso.totales ? rotulos : valores) << e.get();
            }
            ASSERT_NE(raya, nullptr);
            ASSERT_EQ(rotulos.size(), caso.totales);
            ASSERT_EQ(valores.size(), caso.totales);
            // Equal weights over what is left of the range, each rounded halves to even.
            const double cada = std::nearbyint((445.0 + 260 - caso.desplazamiento) / caso.totales);
            for (int i = 0; i < caso.totales; ++i) {
                EXPECT_DOUBLE_EQ(rotulos[i]->left, 17 + caso.desplazamiento + i * cada);
                EXPECT_DOUBLE_EQ(rotulos[i]->width, cada);
            }
            // The reference rule: shortened as much as the block moves in.
            EXPECT_DOUBLE_EQ(raya->left, 17 + caso.desplazamiento);
            EXPECT_DOUBLE_EQ(raya->width, 719 - caso.desplazamiento);
            for (int i = 0; i < caso.totales; ++i) {
                EXPECT_DOUBLE_EQ(rotulos[i]->top, raya->top - 17);
                EXPECT_DOUBLE_EQ(valores[i]->top, raya->top + 7);
                EXPECT_DOUBLE_EQ(valores[i]->left, rotulos[i]->left);
                EXPECT_DOUBLE_EQ(valores[i]->width, rotulos[i]->width);
            }
        }
        EXPECT_EQ(vistas[0], vistas[1]);
    }
}

TEST_F(ListadosFiebdc, TheValueColumnsShareTheirRangeByWeightAndTheDetailFontSizesTheLine)
{
    TDadesProyMedicioBaseFIEBDCRpt r;
    r.Mostrar_Totales(true);
    r.ModoNumeracion = 2;
    r.Establecer_Fuente_Detalle(9);
    columnas(r);
    r.Ajustar_Columnas_Totales();
    const report::Band &d = *r.informe().findBand(QStringLiteral("Band_Detalle"));
    // 10, 10 and 20 over 260 from 462.
    const QStringList esperado = {"462:65", "527:65", "592:130"};
    QStringList valores;
    for (const auto &e : d.elements())
        if (e->name().startsWith(QStringLiteral("Band_Detalle_")))
            valores << QStringLiteral("%1:%2").arg(e->left).arg(e->width);
    EXPECT_EQ(valores, esperado);
    EXPECT_DOUBLE_EQ(d.height, 33 * 9 / 10);
    EXPECT_DOUBLE_EQ(d.element(QStringLiteral("NumPartidaTxt"))->top, 15 * 9 / 10);
    EXPECT_DOUBLE_EQ(d.element(QStringLiteral("OPMEMO"))->top, 15 * 9 / 10);
}

TEST_F(ListadosFiebdc, TheReferencePrintsOnlyWithTheMainOne)
{
    const struct {
        const char *nref, *sref;
        const char *conMedicion; // nullptr: no reference line
        const char *simple;
    } casos[] = {{"", "", nullptr, nullptr},
                 {"", "B-7", nullptr, nullptr},
                 {"P-12", "", "Ref: P-12 / ", "Ref:P-12 / "},
                 {"P-12", "B-7", "Ref: P-12 / B-7", "Ref:P-12 / B-7"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nref + std::string("|") + c.sref);
        ASSERT_NO_FATAL_FAILURE(proyectoSet("PRES_NREF", QString::fromLatin1(c.nref)));
        ASSERT_NO_FATAL_FAILURE(proyectoSet("PRES_SREF", QString::fromLatin1(c.sref)));
        TDadesProyMedicioBaseFIEBDCRpt r;
        r.Mostrar_Totales(true);
        const QStringList textos = textosDocumento(*cliente(r));
        TFIEBDCSimpleRpt s;
        s.Ajustar_Columnas_Totales();
        db::MemDataset vacio;
        vacio.addField(QStringLiteral("idProyect"), db::FieldType::Integer);
        vacio.open();
        s.setDataset(&vacio);
        const QStringList simple = textosDocumento(*s.Generar());
        for (const QStringList *t : {&textos, &simple}) {
            const bool hay = std::any_of(t->begin(), t->end(), [](const QString &x) { return x.startsWith(u"Ref:"); });
            EXPECT_EQ(hay, c.conMedicion != nullptr);
        }
        if (c.conMedicion) {
            EXPECT_TRUE(textos.contains(QLatin1String(c.conMedicion)));
            EXPECT_TRUE(simple.contains(QLatin1String(c.simple)));
        }
    }
}

TEST_F(ListadosFiebdc, WithTheTotalsBlockOffItsChainStillPrintsAfterTheProjectFooter)
{
    ASSERT_NO_FATAL_FAILURE(proyectoSet("OBSERVACIONES", QStringLiteral("Precios sin acopios")));
    ASSERT_NO_FATAL_FAILURE(proyectoSet("PRES_FPAGO", QStringLiteral("Transferencia")));
    ASSERT_FALSE(dm->Guardar_Fila_Compartida({{"Empresa", QStringLiteral("Obras _$$CP$$_ SL")},
                                              {"UserDir", QStringLiteral("Mayor 3")},
                                              {"UserCP", QStringLiteral("08001")},
                                              {"UserPob", QStringLiteral("Barcelona")},
                                              {"UserPrv", QStringLiteral("Barcelona")}}));
    TDadesProyMedicioBaseFIEBDCRpt r;
    r.Mostrar_Totales(false);
    r.Totales_Con_Letras(true);
    r.Imprimir_Ley_LOPD(true);
    const auto doc = cliente(r);
    const QStringList textos = textosDocumento(*doc);
    EXPECT_FALSE(textos.contains(QStringLiteral("T.Presupuesto")));
    const double total = sql("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5");
    // The project footer with the sum of the amounts, then the chain.
    EXPECT_TRUE(textos.contains(importe(total)));
    EXPECT_TRUE(textos.contains(enLetras(total * 1.21)));
    EXPECT_TRUE(textos.contains(QStringLiteral("Precios sin acopios")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Transferencia")));
    // The clause names the company from the shared row, its values taken as they are.
    const auto clausula = std::find_if(textos.begin(), textos.end(), [](const QString &t) { return t.startsWith(u"De acuerdo con"); });
    ASSERT_NE(clausula, textos.end());
    EXPECT_TRUE(clausula->contains(QStringLiteral("titularidad de Obras _$$CP$$_ SL con domicilio social en Mayor 3, "
                                                  "08001  Barcelona, Barcelona,")))
        << clausula->toStdString();

    // Switched off altogether: no project footer, no block, the chain as before.
    TDadesProyMedicioBaseFIEBDCRpt sin;
    sin.Mostrar_Totales(true);
    sin.Desactivar_Totales(true);
    sin.Totales_Con_Letras(true);
    const QStringList sinTotales = textosDocumento(*cliente(sin));
    EXPECT_FALSE(sinTotales.contains(QStringLiteral("T.Presupuesto")));
    EXPECT_FALSE(sinTotales.contains(QStringLiteral("Total 1")));
    EXPECT_TRUE(sinTotales.contains(QStringLiteral("Transferencia")));
}

TEST_F(ListadosFiebdc, ASwitchedOffGroupSplitsNoGroupInsideIt)
{
    // Line 2 of chapter 1 under another base unit: at the line level the base units are off.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CODBAS = 'OTR' WHERE IDPROYECT = 1 AND NUMREG = 2"));
    TDadesProyMedicioBaseFIEBDCRpt r;
    r.Mostrar_Totales(true);
    const QStringList textos = textosDocumento(*cliente(r));
    EXPECT_EQ(textos.count(QStringLiteral("Total 1")), 1);
    EXPECT_EQ(textos.count(QStringLiteral("Total 1.1")), 1);
}

TEST_F(ListadosFiebdc, TheWorkUnitLevelPrintsWorkUnitsWithTheirTotalsAndNoLines)
{
    TDadesProyMedicioBaseFIEBDCRpt r;
    r.Mostrar_Totales(true);
    const auto doc = cliente(r, 4);
    const QStringList textos = textosDocumento(*doc);
    EXPECT_FALSE(textos.contains(QStringLiteral("Excavación de zanjas")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Unidad 1.1")));
    EXPECT_TRUE(filaDocumento(*doc, QStringLiteral("Total 1.1"))
                    .contains(importe(enLinea(1, "T_PRESUPTO") + enLinea(2, "T_PRESUPTO"))));
}

TEST_F(ListadosFiebdc, ThePreviewKeepsItsPagesAndTheRecipientOnceTheListingIsReleased)
{
    ASSERT_NO_FATAL_FAILURE(proyectoSet("Mail", QStringLiteral("obra@example.com")));
    ASSERT_NO_FATAL_FAILURE(proyectoSet("PROPIEDAD", QStringLiteral("Comunidad Sol")));
    auto r = std::make_unique<TDadesProyMedicioBaseFIEBDCRpt>();
    r->Mostrar_Totales(true);
    r->Lbl_Titulo(QStringLiteral("Presupuesto de obra"));
    cliente(*r);
    QPointer<core::TFrm_Preview> vista = r->PreviewSinEsperar();
    r.reset();
    ASSERT_TRUE(vista);
    EXPECT_FALSE(vista->isModal());
    const report::Document *d = vista->Vista()->documento();
    ASSERT_NE(d, nullptr);
    EXPECT_GT(d->pageCount(), 0);
    EXPECT_TRUE(textosDocumento(*d).contains(QStringLiteral("Excavación de zanjas")));
    EXPECT_EQ(d->title, QStringLiteral("Presupuesto de obra"));
    QStringList claves;
    for (const QString &l : d->description)
        claves << l.section(u'=', 0, 0);
    EXPECT_EQ(claves, (QStringList{"EMAIL", "NOM", "TEL", "FAX", "DE"}));
    EXPECT_EQ(d->description.first(), QStringLiteral("EMAIL=obra@example.com"));
    delete vista.data();
}

// Rows of the discount table: a long concept and two figures.
std::unique_ptr<db::MemDataset> tablaDescuentos()
{
    auto d = std::make_unique<db::MemDataset>();
    d->addField(QStringLiteral("idProyect"), db::FieldType::Integer);
    d->addField(QStringLiteral("CONCEPTO"), db::FieldType::String, 400);
    d->addField(QStringLiteral("DIAS"), db::FieldType::Float);
    d->addField(QStringLiteral("IMPORTE"), db::FieldType::Float);
    d->open();
    const std::tuple<const char *, double, double> filas[] = {
        {"Mano de obra de la partida con un concepto largo que ocupa más de una línea en su columna, con todo "
         "su texto y sin cortar nada de lo que dice",
         12, 1500.25},
        {"Materiales", 0, 820}};
    for (const auto &[concepto, dias, imp] : filas) {
        d->append();
        d->field("idProyect").setValue(1);
        d->field("CONCEPTO").setValue(QString::fromUtf8(concepto));
        d->field("DIAS").setValue(dias);
        d->field("IMPORTE").setValue(imp);
        d->post();
    }
    return d;
}

TEST_F(ListadosFiebdc, ThePlainListPrintsItsRowsTheFooterTotalsAndThenThePaymentBlock)
{
    ASSERT_NO_FATAL_FAILURE(proyectoSet("PRES_FPAGO", QStringLiteral("Transferencia")));
    dm->TextoAbreviado = true; // the discount table's concepts print whole all the same
    auto datos = tablaDescuentos();
    TFIEBDCSimpleRpt r;
    r.Establecer_Columnas(17, 0, 17, 719);
    r.Establecer_Interno(false);
    r.Establecer_Totales(false);
    r.setDataset(datos.get());
    core::AnadirCampoInformeAlineado(r.CamposDetalle, "Concepto", "CONCEPTO", {}, {}, 40, TFIEBDCSimpleRpt::kColumnaDato);
    core::AnadirCampoInformeAlineado(r.CamposDetalle, "Días", "DIAS", "Sum(DIAS)", "#,##0.00", 10, 0);
    core::AnadirCampoInformeAlineado(r.CamposDetalle, "Importe", "IMPORTE", "Sum(IMPORTE)", "#,##0.00", 10, 0);
    r.Ajustar_Columnas_Totales();
    const auto doc = r.Generar();
    dm->TextoAbreviado = false;
    capturarPagina(*doc, QStringLiteral("listado_fiebdc_simple"));
    const QStringList textos = textosDocumento(*doc);
    EXPECT_TRUE(filaDocumento(*doc, QStringLiteral("Materiales")).contains(QStringLiteral("820,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("2.320,25")));
    EXPECT_TRUE(textos.contains(QStringLiteral("12,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Transferencia")));
    EXPECT_GT(textos.indexOf(QStringLiteral("Transferencia")), textos.indexOf(QStringLiteral("2.320,25")));
    // The long concept wraps: its last words print too, left-aligned.
    const report::PageItem *concepto = nullptr;
    for (const report::Page &p : doc->pages)
        for (const report::PageItem &i : p.items)
            if (i.kind == report::PageItem::Kind::Text && i.text.startsWith(u"Mano de obra"))
                concepto = &i;
    ASSERT_NE(concepto, nullptr);
    EXPECT_GT(concepto->rect.height(), 20);
    EXPECT_TRUE(concepto->alignment & Qt::AlignLeft);
}

TEST_F(ListadosFiebdc, ThePlainListsTotalsBlockCarriesTheObservationsOrIsShorterWithout)
{
    auto datos = tablaDescuentos();
    for (const char *observaciones : {"Plazo de ejecución: tres meses", ""}) {
        SCOPED_TRACE(observaciones);
        ASSERT_NO_FATAL_FAILURE(proyectoSet("OBSERVACIONES", QString::fromUtf8(observaciones)));
        TFIEBDCSimpleRpt r;
        r.Establecer_Totales(true);
        r.setDataset(datos.get());
        core::AnadirCampoInformeAlineado(r.CamposDetalle, "Importe", "IMPORTE", "Sum(IMPORTE)", "#,##0.00", 10, 0);
        core::AnadirCampoResumen(r.CamposTotales, {}, "'Total'", "Sum(IMPORTE)", "#,##0.00", 10);
        r.Ajustar_Columnas_Totales();
        const QStringList textos = textosDocumento(*r.Generar());
        const bool hay = *observaciones != 0;
        EXPECT_TRUE(textos.contains(QStringLiteral("2.320,25")));
        EXPECT_EQ(textos.contains(QStringLiteral("Observaciones: ")), hay);
        EXPECT_EQ(textos.contains(QString::fromUtf8(observaciones)), hay);
        EXPECT_DOUBLE_EQ(r.informe().findBand(QStringLiteral("Band_Totales"))->height,
                         hay ? TFIEBDCSimpleRpt::kAltoTotales : TFIEBDCSimpleRpt::kAltoTotalesSinObservaciones);
    }
}

} // namespace
