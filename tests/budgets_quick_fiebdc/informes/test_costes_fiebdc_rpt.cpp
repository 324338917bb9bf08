// The FIEBDC costs listing over the costs module's rows of a small FIEBDC budget: its column
// layout and band heights, the groups each level and numbering mode print, a component summed
// within its group at its average price, a repriced material, an empty budget, the reference and
// the preview's recipient.
#include "fiebdc/fiebdcfixture.h"

#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "budgets_quick_fiebdc/informes/tptofiebdccostesrpt.h"
#include "core/informes/tfrm_preview.h"
#include "core/lib/registro.h"
#include "core/menu/valoresinforme.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/ui/displaymask.h"

#include "vistacifras/listadosfixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QPainter>

#include <memory>
#include <tuple>

using namespace kuvo;
using namespace kuvo::test;
using budgets_quick_fiebdc::Componer_Costes_FIEBDC;
using budgets_quick_fiebdc::InformeCostesFIEBDC;
using budgets_quick_fiebdc::TFIEBDCMaterialsDm;
using budgets_quick_fiebdc::TipoCoste;
using budgets_quick_fiebdc::TPtoFIEBDCCostesRpt;

namespace {

// Values for the TIPO column of REN_MATER. In these tests kMaterial rows come out in the
// Materiales listing and kManoObra rows in the ManoObra one, so a component's type decides which
// listing it can appear in.
constexpr int kManoObra = 10, kMaterial = 30, kMedios = 40;

// Adds the costs module to the FIEBDC fixture, with helpers that insert budget rows straight
// through SQL and one, listado, that turns them into a finished document. The tests then compare
// the document's texts, so the numbers in presupuesto are the source of the expected amounts.
class CostesFiebdcRpt : public FiebdcTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the costs module is built over the dm used
        // here.
        FiebdcTest::SetUp();
        costes = std::make_unique<TFIEBDCMaterialsDm>(*dm);
    }
    void TearDown() override
    {
        // The module goes before the base fixture is torn down, so it does not outlive the dm it
        // was built on.
        costes.reset();
        FiebdcTest::TearDown();
    }

    // a, b and c are the chapter, work unit and line numbers, so 1, 1, 2 is the line printed as
    // 1.1.2. medicion multiplies the yield of each component: a yield of 2 in a line of quantity 5
    // lists as 10.
    void linea(int numreg, int a, int b, int c, double medicion, const char *texto, const char *codigo)
    {
        // The unit price and the Tpc columns go in as 0. The line has no price until its
        // components exist and the recalculations at the end of presupuesto have run.
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, NIVEL, "
                           "MEDICION, T_PRECIO_UD, TpcCRMO, TpcCRMAT, TpcCRMAQ, TpcCRBfo, UNIDAD, OPMEMO, CODIGOFIEBDC) "
                           "VALUES (1, :n, 5, :a, :b, :c, 'FIE', 'Partida', :m, 0, 0, 0, 0, 0, 'm2', :t, :cod)");
        s.bind("n", numreg).bind("a", a).bind("b", b).bind("c", c).bind("m", medicion);
        dm->Ejecutar_SQL(s.bind("t", QString::fromUtf8(texto)).bind("cod", QString::fromLatin1(codigo)));
    }
    // A first-level decomposition row with its unit and description.
    void componente(int numreg, int orden, int tipo, const char *codigo, const char *ud, const char *descrip,
                    double rendto, double precio)
    {
        // One bound value, :n, fills both NUMREG and NUMREG2, so the components of a line share
        // them and differ in NUMREG2MAESTRO, which takes orden. Give each component of a line its
        // own orden.
        db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, TIPO, CODIGOFIEBDC, "
                           "UNIDAD, DESCRIP, RENDTO, PRECIO, TOTAL) VALUES (1, :n, :n, :o, :t, :c, :u, :d, :r, :p, :tot)");
        s.bind("n", numreg).bind("o", orden).bind("t", tipo).bind("c", QString::fromLatin1(codigo));
        s.bind("u", QString::fromUtf8(ud)).bind("d", QString::fromUtf8(descrip)).bind("r", rendto).bind("p", precio);
        // TOTAL is per unit of the line, not multiplied by its quantity: the block's yield of 2 at
        // 4 stores 8, while the listing shows 40 for the line's 5 units.
        dm->Ejecutar_SQL(s.bind("tot", rendto * precio));
    }
    // Changes one column of project 1 and brings the open project table up to date. A failed
    // assertion leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void proyectoSet(const char *columna, const QVariant &valor)
    {
        // A column name cannot be a bound parameter, so it is spliced into the statement and must
        // be a plain literal from the test. The value itself is bound.
        db::SqlStatement s(QStringLiteral("UPDATE PROYECT SET %1 = :v WHERE IDPROYECT = 1").arg(QLatin1String(columna)));
        dm->Ejecutar_SQL(s.bind("v", valor));
        // The update goes past the open dataset, so it is read again and then placed back on
        // project 1.
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {1}));
    }

    // Chapter 1: work unit 1.1 with line 1.1.1 (cement 1 at 10 and labour) and line 1.1.2 (cement
    // 3 at 14 and sand), work unit 1.2 with line 1.2.1 (sand); chapter 2: work unit 2.1 with line
    // 2.1.1 of quantity 5 (block, yield 2 at 4, labour 1,5 at 20 and auxiliary means). 100 m².
    void presupuesto(int modo = 2)
    {
        // The project, then its chapters and work units, are created before the lines that refer
        // to them by number.
        ASSERT_NO_FATAL_FAILURE(obraFiebdc(1, modo));
        capitulo(1, 1, QStringLiteral("FIE"));
        capitulo(1, 2, QStringLiteral("FIE"));
        uobra(1, 1, 1, QStringLiteral("FIE"));
        uobra(1, 1, 2, QStringLiteral("FIE"));
        uobra(1, 2, 1, QStringLiteral("FIE"));
        // The materials come to 120: cement 1 × 10 + 3 × 14 = 52, sand (0.5 × 3 + 1 × 2) × 8 = 28,
        // block 2 × 5 × 4 = 40. Changing a quantity, yield or price here changes the amounts
        // expected in nearly all the tests below.
        linea(1, 1, 1, 1, 1, "Zapata corrida de hormigón", "ZAP010");
        componente(1, 1, kMaterial, "CEM", "t", "Cemento", 1, 10);
        componente(1, 2, kManoObra, "OF1", "h", "Oficial 1ª", 2, 20);
        linea(2, 1, 1, 2, 3, "Muro de hormigón", "MUR020");
        componente(2, 1, kMaterial, "CEM", "t", "Cemento", 1, 14);
        componente(2, 2, kMaterial, "ARE", "m3", "Arena", 0.5, 8);
        linea(3, 1, 2, 1, 2, "Solera", "SOL030");
        componente(3, 1, kMaterial, "ARE", "m3", "Arena", 1, 8);
        linea(4, 2, 1, 1, 5, "Fábrica de bloque", "FAB040");
        componente(4, 1, kMaterial, "BLQ", "u", "Bloque de hormigón", 2, 4);
        componente(4, 2, kManoObra, "OF1", "h", "Oficial 1ª", 1.5, 20);
        // Priced at 0 and of another type, so it adds nothing to the materials or labour amounts.
        componente(4, 3, kMedios, "%MA", "%", "Medios auxiliares", 0.05, 0);
        // Runs once all components are in, with n matching the numreg given to linea. A fifth line
        // would need this bound raised.
        for (int n = 1; n <= 4; ++n)
            ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, n));
        // With 100 m² built, the cost per m² is the cost divided by 100, so 52,00 shows as 0,52.
        // It is set before the whole budget is recalculated.
        ASSERT_NO_FATAL_FAILURE(proyectoSet("M2_CONSTR", 100));
        dm->Recalcular_Presupuesto();
    }

    // As the costs view prints it: the module's rows of the kind at the level.
    std::shared_ptr<report::Document> listado(int nivel, int modo = 2, TipoCoste tipo = TipoCoste::Materiales)
    {
        // The level is set on the module before opening and given again to the report below. Both
        // must agree, since one shapes the rows and the other the groups printed around them.
        costes->NivelCostes = nivel;
        costes->Abrir_Informe(tipo, {});
        InformeCostesFIEBDC i;
        i.titulo = QStringLiteral("Previsión de Compras");
        i.nivel = nivel;
        i.modoNumeracion = modo;
        // Only a pointer to the module's dataset is passed, so the document has to be composed
        // before Cerrar_Informe. The returned document is used after the close.
        i.datos = &costes->RenProyBaseRptQu();
        std::shared_ptr<report::Document> doc = Componer_Costes_FIEBDC(i);
        costes->Cerrar_Informe();
        return doc;
    }

    // Formats an expected amount with a mask, for shares that do not come out even: 52 / 120 × 100
    // gives 43,33.
    static QString importe(double v) { return ui::formatWithMask(v, u"#,##0.00"); }

    std::unique_ptr<TFIEBDCMaterialsDm> costes;
};

// The geometry the view's set-up gives, whatever the level.
void comprobarColumnas(TPtoFIEBDCCostesRpt &r)
{
    // The fixed columns follow on without gaps: 17 + 50 = 67, 67 + 25 = 92, 92 + 295 = 387, which
    // is where the first numeric column starts. Widening one means moving those to its right.
    report::Report &inf = r.informe();
    auto lugar = [&](const char *elemento) {
        const report::Element *e = inf.findElement(QLatin1String(elemento));
        // A missing element gives -1, -1, so a renamed or dropped one fails the comparison instead
        // of dereferencing null.
        return e ? std::pair{e->left, e->width} : std::pair{-1.0, -1.0};
    };
    EXPECT_EQ(lugar("NumLbl"), (std::pair{17.0, 50.0}));
    EXPECT_EQ(lugar("UnidadLbl"), (std::pair{67.0, 25.0}));
    EXPECT_EQ(lugar("DescripcionLbl"), (std::pair{92.0, 295.0}));
    // The component line's code, unit and description stand under them.
    EXPECT_EQ(lugar("MatCodigoTxt"), (std::pair{17.0, 50.0}));
    EXPECT_EQ(lugar("MatUnidadTxt"), (std::pair{67.0, 25.0}));
    EXPECT_EQ(lugar("MatDescripTxt"), (std::pair{92.0, 295.0}));

    // The five captions, and the component line's five values under them.
    const QStringList rotulos{"Cant", "Precio Ud.", "Total", "M2", "%R"};
    // Left and width of each numeric column, in the order of rotulos. Each starts where the one
    // before ends, from 387 up to 683 + 48 = 731.
    const std::pair<double, double> columnas[] = {{387, 80}, {467, 80}, {547, 80}, {627, 56}, {683, 48}};
    QList<const report::Element *> titulos;
    // The captions are gathered in the band's own order, not that of rotulos, so the comparison by
    // index below also checks that they stand in the right sequence.
    for (const auto &e : inf.findBand(QStringLiteral("Band_Titulo3"))->elements())
        if (rotulos.contains(e->text))
            titulos << e.get();
    ASSERT_EQ(titulos.size(), rotulos.size());
    QList<const report::Element *> valores;
    // The five values are told apart by kind, as they are picked without names. A further
    // Expression element in this band would break the count and the pairing with the captions.
    for (const auto &e : inf.findBand(QStringLiteral("MaterialFooterBnd"))->elements())
        if (e->kind() == report::ElementKind::Expression)
            valores << e.get();
    // Both counts are asserted, not just expected, because the loop below indexes the two lists up
    // to the number of captions.
    ASSERT_EQ(valores.size(), rotulos.size());
    for (qsizetype i = 0; i < rotulos.size(); ++i) {
        SCOPED_TRACE(rotulos[i].toStdString());
        EXPECT_EQ(titulos[i]->text, rotulos[i]);
        EXPECT_EQ((std::pair{titulos[i]->left, titulos[i]->width}), columnas[i]);
        EXPECT_EQ((std::pair{valores[i]->left, valores[i]->width}), columnas[i]);
    }

    // Detail font 7: the component line 21 × 7 / 10, the line's code 15 × 7 / 10 from its top;
    // nothing per row and no component header.
    EXPECT_EQ(inf.findBand(QStringLiteral("MaterialFooterBnd"))->height, 14);
    // The scaled sizes are whole numbers with the fraction dropped: 14.7 gives the height of 14
    // and 10.5 gives this top of 10.
    EXPECT_EQ(inf.findElement(QStringLiteral("OpNumPartidaTxt"))->top, 10);
    EXPECT_EQ(inf.findElement(QStringLiteral("OpUnidadTxt"))->top, 10);
    EXPECT_EQ(inf.findElement(QStringLiteral("OpMemoTxt"))->top, 10);
    // The rules: under the captions from 17, 719 wide, at 22; over the project's totals at 3, along the values.
    const report::Element *raya = inf.findElement(QStringLiteral("QRShape1"));
    EXPECT_EQ((std::tuple{raya->left, raya->width, raya->top}), (std::tuple{17.0, 719.0, 22.0}));
    // Every line element of the footer must match, but a footer without one would pass this loop.
    for (const auto &e : inf.findBand(QStringLiteral("ProyectFooterBnd"))->elements()) {
        if (e->kind() == report::ElementKind::Line) {
            EXPECT_EQ((std::tuple{e->left, e->width, e->top}), (std::tuple{387.0, 343.0, 3.0}));
        }
    }
    EXPECT_EQ(inf.findBand(QStringLiteral("MaterialHeaderBnd"))->height, 0);
    EXPECT_EQ(inf.findBand(QStringLiteral("Band_Detalle"))->height, 0);

    // Fonts 8 (titles), 7 (detail), 8 (the three group headers alike), 7 (footers).
    const std::pair<const char *, int> fuentes[] = {
        {"TituloBandedBnd", 8},   {"Band_Titulo3", 8},     {"OperacioHeaderBnd", 7}, {"MaterialFooterBnd", 7},
        {"UBaseHeaderBnd", 8},    {"CapituloHeaderBnd", 8}, {"UObraHeaderBnd", 8},   {"OperacioFooterBnd", 7},
        {"UObraFooterBnd", 7},    {"CapituloFooterBnd", 7}, {"UBaseFooterBnd", 7},   {"ProyectFooterBnd", 7}};
    // Disabled elements and rules are left out, since their font does not show on the page.
    for (const auto &[banda, puntos] : fuentes) {
        for (const auto &e : inf.findBand(QLatin1String(banda))->elements()) {
            if (e->enabled && e->kind() != report::ElementKind::Line) {
                EXPECT_EQ(e->font.pointSize(), puntos) << banda << " " << e->name().toStdString();
            }
        }
    }
    EXPECT_EQ(inf.findElement(QStringLiteral("MatCodigoTxt"))->font.family(), QStringLiteral("Liberation Sans Narrow"));
}

TEST_F(CostesFiebdcRpt, EachLevelAndNumberingModePrintsItsGroupsUnderTheViewsColumns)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // What prints between the component lines: base unit, chapter, work unit, budget line.
    const struct Caso {
        // Level 1 groups by base unit, 2 by chapter, 3 adds the work unit and 5 the budget line,
        // while 6 prints no groups at all. Mode 1 drops the work unit, so 3 with mode 1 prints the
        // same groups as 2, and 5 with mode 1 goes from chapter to line.
        int nivel, modo;
        bool ubase, capitulo, uobra, linea;
    } casos[] = {
        {6, 2, false, false, false, false}, {6, 1, false, false, false, false}, {1, 2, true, false, false, false},
        {1, 1, true, false, false, false},  {2, 2, false, true, false, false},  {2, 1, false, true, false, false},
        {3, 2, false, true, true, false},   {3, 1, false, true, false, false},  {5, 2, false, true, true, true},
        {5, 1, false, true, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "nivel " << c.nivel << " modo " << c.modo);
        // This report is only set up, to look at its geometry. The document examined below comes
        // from a second one, composed inside listado with the same level and mode.
        TPtoFIEBDCCostesRpt r;
        r.Preparar_Como_Costes(QStringLiteral("Previsión de Compras"), c.nivel, c.modo, TPtoFIEBDCCostesRpt::Columnas_Costes());
        comprobarColumnas(r);

        const std::shared_ptr<report::Document> doc = listado(c.nivel, c.modo);
        const QStringList t = textosDocumento(*doc);
        // contains compares whole texts, so "Total 1" is not satisfied by "Total 1.1", nor "1.1"
        // by "1.1.2". Each flag is therefore checked on its own group.
        EXPECT_EQ(t.contains(QStringLiteral("Total FIE")), c.ubase) << t.join(u'|').toStdString();
        // The chapter's header carries more text after its number, so it is matched by its
        // beginning.
        EXPECT_EQ(!t.filter(QRegularExpression(QStringLiteral("^Capítulo 1"))).isEmpty(), c.capitulo);
        EXPECT_EQ(t.contains(QStringLiteral("Total 1")), c.capitulo);
        EXPECT_EQ(t.contains(QStringLiteral("Total 2")), c.capitulo);
        EXPECT_EQ(t.contains(QStringLiteral("1.1")), c.uobra) << "the work unit's header";
        EXPECT_EQ(t.contains(QStringLiteral("Total 1.1")), c.uobra);
        EXPECT_EQ(t.contains(QStringLiteral("Muro de hormigón")), c.linea);
        EXPECT_EQ(t.contains(QStringLiteral("Total 1.1.2")), c.linea);
        // Every component line carries its code; the rule and the project's totals close the
        // listing: 52 + 28 + 40 of materials, no totals block and no signatures.
        EXPECT_TRUE(t.contains(QStringLiteral("CEM")));
        // (At the base-unit level its "Total" says the same.)
        EXPECT_EQ(t.count(QStringLiteral("120,00")), c.ubase ? 2 : 1) << "the project footer";
        // The first 120,00 must come after the last block row. indexOf gives -1 for an absent
        // text, but the count above has already covered that.
        EXPECT_GT(t.indexOf(QStringLiteral("120,00")), t.lastIndexOf(QStringLiteral("Bloque de hormigón")));
        EXPECT_FALSE(t.contains(QStringLiteral("Firma Contratada")));
        EXPECT_FALSE(t.contains(QStringLiteral("OBRA")));
    }
}

TEST_F(CostesFiebdcRpt, AComponentOfSeveralLinesOfAChapterPrintsOnceWithItsSumAndAveragePrice)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    const std::shared_ptr<report::Document> doc = listado(2);
    // Cement: 1 at 10 and 3 at 14 in chapter 1, 4 at 13; its share of the 120 of materials.
    EXPECT_EQ(filaDocumento(*doc, QStringLiteral("Cemento")),
              (QStringList{"CEM", "t", "Cemento", "4,00", "13,00", "52,00", "0,52", importe(52.0 / 120 * 100)}));
    // Sand: 1,5 and 2 within the chapter.
    EXPECT_EQ(filaDocumento(*doc, QStringLiteral("Arena")).mid(3, 3), (QStringList{"3,50", "8,00", "28,00"}));
    // The chapter's total holds cost, cost per m² and share only.
    EXPECT_EQ(filaDocumento(*doc, QStringLiteral("Total 1")),
              (QStringList{"Total 1", "80,00", "0,80", importe(80.0 / 120 * 100)}));
    // Guards against a second cement row, which the row lookup above would not reveal by itself.
    EXPECT_EQ(textosDocumento(*doc).count(QStringLiteral("Cemento")), 1);
}

TEST_F(CostesFiebdcRpt, ARepricedMaterialShowsItsNewPriceAndCost)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // The new price is applied before the listing opens its rows. The quantity stays at 2 × 5 =
    // 10, so the cost goes from 40 to 60.
    costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("BLQ"), 6);
    // Checked both without groups and by budget line, so the price must reach the summed row and
    // the single line's row alike.
    for (int nivel : {6, 5}) {
        SCOPED_TRACE(nivel);
        const std::shared_ptr<report::Document> doc = listado(nivel);
        // Only the first six values are compared; the cost per m² and the share are left out.
        EXPECT_EQ(filaDocumento(*doc, QStringLiteral("Bloque de hormigón")).mid(0, 6),
                  (QStringList{"BLQ", "u", "Bloque de hormigón", "10,00", "6,00", "60,00"}));
    }
}

TEST_F(CostesFiebdcRpt, TheLabourTabListsTheLabourOnly)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // The same budget listed for the other type: (2 × 1 + 1.5 × 5) × 20 = 190, with no material in
    // between.
    const std::shared_ptr<report::Document> doc = listado(6, 2, TipoCoste::ManoObra);
    // 2 h in line 1 and 7,5 h in line 4.
    EXPECT_EQ(filaDocumento(*doc, QStringLiteral("Oficial 1ª")).mid(0, 6),
              (QStringList{"OF1", "h", "Oficial 1ª", "9,50", "20,00", "190,00"}));
    EXPECT_FALSE(textosDocumento(*doc).contains(QStringLiteral("Cemento")));
}

TEST_F(CostesFiebdcRpt, AnEmptyBudgetStillPrintsItsHeaderAndFooter)
{
    // Only the project is created, with no chapters or lines, so the dataset holds no budget rows
    // and what prints comes from the project itself.
    ASSERT_NO_FATAL_FAILURE(obraFiebdc(1, 2));
    const std::shared_ptr<report::Document> doc = listado(2);
    // Asserted, because the texts checked below mean little unless there is exactly one page.
    ASSERT_EQ(doc->pageCount(), 1);
    const QStringList t = textosDocumento(*doc);
    EXPECT_TRUE(t.contains(QStringLiteral("Previsión de Compras")));
    EXPECT_TRUE(t.contains(QStringLiteral("Proyecto: Obra FIEBDC")));
    EXPECT_TRUE(t.contains(QStringLiteral("Descripción")));
    EXPECT_TRUE(t.contains(QStringLiteral("Cant")));
    EXPECT_TRUE(t.contains(QStringLiteral("1"))) << t.join(u'|').toStdString();
}

TEST_F(CostesFiebdcRpt, TheCertificatesMarginOffsetsDoNotMoveTheListing)
{
    // Both offsets are in the registry only while the report is constructed. They are emptied
    // straight after, before any check, so that later tests do not pick them up.
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Margen Cert Sup"), QStringLiteral("40"));
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Margen Cert Inf"), QStringLiteral("30"));
    TPtoFIEBDCCostesRpt r;
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Margen Cert Sup"), QString());
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Margen Cert Inf"), QString());
    // The margins must stay at 10 and 15 although 40 and 30 were stored when the report was made.
    EXPECT_EQ(r.informe().topMargin, 10);
    EXPECT_EQ(r.informe().bottomMargin, 15);
}

TEST_F(CostesFiebdcRpt, NotInternalItPrintsTheWorksAndTheSignaturesWithTheTotalsBlockOff)
{
    // This test drives the report by hand instead of through listado, because it has to switch the
    // internal mode off between the set-up and the generation.
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    ASSERT_NO_FATAL_FAILURE(proyectoSet("OBSERVACIONES", QStringLiteral("Plazo de ejecución de seis meses")));
    ASSERT_NO_FATAL_FAILURE(proyectoSet("PRES_FPAGO", QStringLiteral("Transferencia")));
    ASSERT_NO_FATAL_FAILURE(proyectoSet("PROPIEDAD", QStringLiteral("Promociones Norte")));
    ASSERT_NO_FATAL_FAILURE(proyectoSet("PROP_TELEF", QStringLiteral("981000000")));
    // The same level 6 goes to the module and to Preparar_Como_Costes, as in listado.
    costes->NivelCostes = 6;
    costes->Abrir_Informe(TipoCoste::Materiales, {});
    TPtoFIEBDCCostesRpt r;
    r.Preparar_Como_Costes(QStringLiteral("Previsión de Compras"), 6, 2, TPtoFIEBDCCostesRpt::Columnas_Costes());
    r.Establecer_Interno(false);
    r.setDataset(&costes->RenProyBaseRptQu());
    const std::shared_ptr<report::Document> doc = r.Generar();
    capturarPagina(*doc, QStringLiteral("listado_costes_fiebdc_externo"));
    const QStringList t = textosDocumento(*doc);
    EXPECT_TRUE(t.contains(QStringLiteral("OBRA"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("PROPIEDAD")));
    EXPECT_TRUE(t.contains(QStringLiteral("Promociones Norte")));
    // filter looks for the number inside any text, so it would also be found behind a label.
    // contains would miss it there.
    EXPECT_TRUE(t.filter(QStringLiteral("981000000")).isEmpty()) << "no contact lines";
    EXPECT_TRUE(t.contains(QStringLiteral("Firma Contratada")));
    EXPECT_TRUE(t.contains(QStringLiteral("Transferencia")));
    EXPECT_TRUE(t.contains(QStringLiteral("120,00")));
    // Only the payment and signatures follow: no observations.
    EXPECT_FALSE(t.contains(QStringLiteral("Plazo de ejecución de seis meses")));
}

TEST_F(CostesFiebdcRpt, TheReferenceNeedsTheMainOneAndKeepsTheSeparator)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // A null impreso means that no reference may print. The secondary reference alone prints
    // nothing, and the main one alone keeps the trailing separator.
    const struct {
        const char *nref, *sref, *impreso;
    } casos[] = {{"", "S-2", nullptr}, {"P-17", "", "Ref:P-17 / "}, {"P-17", "S-2", "Ref:P-17 / S-2"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nref);
        ASSERT_NO_FATAL_FAILURE(proyectoSet("PRES_NREF", QString::fromLatin1(c.nref)));
        ASSERT_NO_FATAL_FAILURE(proyectoSet("PRES_SREF", QString::fromLatin1(c.sref)));
        // The document lives only until the end of this statement; the texts taken from it are
        // what the checks use.
        const QStringList t = textosDocumento(*listado(6));
        // The positive cases need the whole text, spaces included, while the negative one rejects
        // any text containing "Ref:".
        if (c.impreso)
            EXPECT_TRUE(t.contains(QLatin1String(c.impreso))) << t.join(u'|').toStdString();
        else
            EXPECT_TRUE(t.filter(QStringLiteral("Ref:")).isEmpty()) << t.join(u'|').toStdString();
    }
}

TEST_F(CostesFiebdcRpt, ThePreviewKeepsItsPagesRecipientAndTitleOnceTheListingIsReleased)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // The project's mail and owner are set before the listing is composed, as the document's
    // description is expected to carry them as EMAIL and NOM.
    ASSERT_NO_FATAL_FAILURE(proyectoSet("Mail", QStringLiteral("obra@ejemplo.es")));
    ASSERT_NO_FATAL_FAILURE(proyectoSet("PROPIEDAD", QStringLiteral("Promociones Norte")));
    // The listing is gone when its pages come back.
    QPointer<core::TFrm_Preview> vista = core::MostrarPreview(listado(6), false);
    // The document was passed as a temporary, and listado had already closed the module's rows, so
    // the preview must live on what it keeps itself.
    ASSERT_TRUE(vista);
    EXPECT_FALSE(vista->isModal());
    capturar(vista, QStringLiteral("listado_costes_fiebdc_vista"));
    const report::Document *d = vista->Vista()->documento();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(textosDocumento(*d).contains(QStringLiteral("Bloque de hormigón")));
    EXPECT_EQ(d->title, QStringLiteral("Previsión de Compras"));
    QStringList claves;
    // Each description entry reads KEY=value, and the part before the first equals sign is taken.
    // The keys are compared as a list, so their order counts too.
    for (const QString &l : d->description)
        claves << l.section(u'=', 0, 0);
    EXPECT_EQ(claves, (QStringList{"EMAIL", "NOM", "TEL", "FAX", "DE"}));
    EXPECT_EQ(d->description.value(0), QStringLiteral("EMAIL=obra@ejemplo.es"));
    EXPECT_EQ(d->description.value(1), QStringLiteral("NOM=Promociones Norte"));
    // QPointer only watches the window and does not own it, so the test deletes it.
    delete vista.data();
}

TEST_F(CostesFiebdcRpt, AMissingOrSwitchedOffLogoNeverStopsTheListing)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString logo = carpeta.filePath(QStringLiteral("logo.png"));
    QImage imagen(40, 20, QImage::Format_RGB32);
    imagen.fill(Qt::darkBlue);
    ASSERT_TRUE(imagen.save(logo));
    // Four cases: no path, a path to a file that does not exist, a real image with logos switched
    // off, and the same image with them on. Only the last may put an image on the page.
    const struct {
        QString ruta;
        bool sinLogos, imagen;
    } casos[] = {{QString(), false, false}, {carpeta.filePath(QStringLiteral("no.png")), false, false},
                 {logo, true, false}, {logo, false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        // These settings are global to the program, so each case sets both before composing.
        core::RutaLogoEmpresa = c.ruta;
        core::SinLogos = c.sinLogos;
        std::shared_ptr<report::Document> doc;
        // doc stays null if composing throws. The exception is caught here, so the settings below
        // are still restored.
        EXPECT_NO_THROW(doc = listado(6));
        // Restored before the assertion on doc, which would otherwise leave the test with the logo
        // settings still changed for those that follow.
        core::RutaLogoEmpresa.clear();
        core::SinLogos = false;
        ASSERT_TRUE(doc);
        EXPECT_TRUE(textosDocumento(*doc).contains(QStringLiteral("Cemento")));
        // Only the first page is searched. value(0) gives an empty page when there are none, so
        // the loop then finds no image.
        bool conImagen = false;
        for (const report::PageItem &i : doc->pages.value(0).items)
            conImagen = conImagen || i.kind == report::PageItem::Kind::Image;
        EXPECT_EQ(conImagen, c.imagen);
    }
}

TEST_F(CostesFiebdcRpt, ThePagePaintsTheComponentLinesUnderTheirCaptions)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // Level 5 keeps each budget line apart, so the cement of 1.1.2 has its own row with 3 × 14 =
    // 42. At chapter level it would be merged into 52.
    const std::shared_ptr<report::Document> doc = listado(5);
    capturarPagina(*doc, QStringLiteral("listado_costes_fiebdc"));
    // Line 1.1.2's cement: 3 at 14.
    QImage pagina(doc->pageSize.toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without the white fill the search for ink could find
    // dark ones that nobody painted.
    pagina.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter p(&pagina);
        // The page is painted at one pixel per page unit, so the items' rectangles can be used
        // directly as pixel positions below.
        doc->paintPage(p, 0, QRectF(QPointF(0, 0), doc->pageSize));
    }
    const report::PageItem *rotulo = itemDocumento(*doc, QStringLiteral("Total"));
    const report::PageItem *coste = itemDocumento(*doc, QStringLiteral("42,00"));
    ASSERT_TRUE(rotulo && coste);
    // The amount must end where its caption ends, to within one unit; the left edges differ with
    // the length of the text.
    EXPECT_NEAR(coste->rect.right(), rotulo->rect.right(), 1.0);
    bool tinta = false;
    // Rounded outwards to whole pixels and then clipped to the image, since pixel() needs
    // coordinates inside it.
    const QRect zona = coste->rect.toAlignedRect().intersected(pagina.rect());
    // Both loops stop at the first pixel darker than mid grey, which proves that the amount was
    // really painted and not just placed in the document.
    for (int y = zona.top(); y <= zona.bottom() && !tinta; ++y)
        for (int x = zona.left(); x <= zona.right() && !tinta; ++x)
            tinta = qGray(pagina.pixel(x, y)) < 128;
    EXPECT_TRUE(tinta);
}

} // namespace
