// The printouts of a quick budget's figures: the chooser by level and page, the column lists and
// totals blocks of each kind, each printout's texts through the print button, the narrowing, the
// totals in words, the signatures and the discount table's days and bases.
#include "rapido/rapidofixture.h"

#include "budgets_quick_fiebdc/vistarapido/imprimirrapido.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "core/informes/tfrm_preview.h"
#include "core/lineas/tdmconversornumeros.h"
#include "core/menu/valoresinforme.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"

#include "vistacifras/listadosfixture.h"
#include "budgets/vistacifras/imprimircifras.h"
#include "platform/ui/displaymask.h"
#include "textopdf.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapidform.h"
#include "clics.h"
#include "dialogscript.h"
#include "windowcheck.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using budgets::SeleccionEstructurada;
using budgets_quick_fiebdc::ImprimirPresupRapido;
using budgets_quick_fiebdc::TVistaPresupRapidDm;

namespace {

// "1.234,50" as a number; false when the text is none.
bool cifra(const QString &t, double *v = nullptr)
{
    bool ok = false;
    // The thousands dots go first and only then does the comma become the decimal point:
    // "1.234,50" gives "1234,50" and then "1234.50". In the other order the decimal point would be
    // removed too.
    const double x = QString(t).remove(u'.').replace(u',', u'.').toDouble(&ok);
    // The value is written even when the text is no number, so callers must look at the result
    // first.
    if (v)
        *v = x;
    return ok;
}

// Holds a four-line budget with round figures and the view over it. A test calls presupuesto
// first, which creates vista, then picks a level or narrows the view, and prints either through
// the dialogs with imprimir or directly from an ImprimirPresupRapido. Expected figures come from
// suma, which asks the database and not the view.
class ImprimirRapido : public RapidoTest {
protected:
    void TearDown() override
    {
        // This flag is global and one test turns it on; it is put back here so that a failed test
        // cannot leave it on for the next one.
        core::SinLogos = false;
        vista.reset();
        RapidoTest::TearDown();
    }

    // Chapter 1 with work units 1 (lines 1 and 2) and 2 (line 3), chapter 2 with work unit 1
    // (line 4): budgets 100, 200, 300 and 1.000, labour 40 % and materials 50 % of each, required
    // hours 2, 8, 9 and 5; line 1 with two measurement lines. 50 m², 21 % VAT, 2.920 agreed hours
    // a year (8 a day).
    void presupuesto(double bfo = 0, double gg = 0)
    {
        ASSERT_NO_FATAL_FAILURE(obraRapida(1, 2));
        // Regulation and variable costs are zeroed, so with the default percentages the budget is
        // exactly the sum of the lines, 1.600. The 2.920 hours a year over 365 days give the 8 a
        // day.
        db::SqlStatement p("UPDATE PROYECT SET PC_BFO = :bfo, PC_GG = :gg, PC_REG = 0, GV_TOTAL = 0, M2_CONSTR = 50, "
                           "PC_IVA = 21, ZHPR_OP = 2920 WHERE IDPROYECT = 1");
        dm->Ejecutar_SQL(p.bind("bfo", bfo).bind("gg", gg));
        capitulo(1, 1, QStringLiteral("MAN"));
        capitulo(1, 2, QStringLiteral("MAN"));
        uobra(1, 1, 1, QStringLiteral("MAN"));
        uobra(1, 1, 2, QStringLiteral("MAN"));
        uobra(1, 2, 1, QStringLiteral("MAN"));
        // The hours are per unit of measurement: 2 × 1, 4 × 2, 3 × 3 and 10 × 0,5 give 2, 8, 9 and
        // 5, 24 in all. The amounts are quantity times price: 2 × 50, 4 × 50, 3 × 100 and 10 ×
        // 100.
        const struct {
            int n, a, b, c;
            double medicion, precio, horas;
            const char *texto;
        } lineas[] = {{1, 1, 1, 1, 2, 50, 1, "Excavación de zanjas"},
                      {2, 1, 1, 2, 4, 50, 2, "Relleno de tierras"},
                      {3, 1, 2, 1, 3, 100, 3, "Muro de hormigón"},
                      {4, 2, 1, 1, 10, 100, 0.5, "Pintura plástica"}};
        for (const auto &l : lineas) {
            db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, "
                               "CODCAP, CODOBR, CODOPE, TEXTO, OPMEMO, UNIDAD, MEDICION, T_PRECIO_UD, T_PRECIO_OPE, CoefMOEstimat, "
                               "CoefMatEstimat, TpcCRBfo, RendReqTML, REND_OP, REND_AY, REND_PE, esAnexo) VALUES (1, :n, 5, "
                               ":a, :b, :c, 'MAN', 'C01', 'O01', :ope, :t, :t, 'm2', :m, :p, :po, 0.4, 0.5, 0, :h, 0.5, 0.25, "
                               "0.125, FALSE)");
            s.bind("n", l.n).bind("a", l.a).bind("b", l.b).bind("c", l.c).bind("m", l.medicion).bind("p", l.precio);
            s.bind("po", l.medicion * l.precio).bind("h", l.horas).bind("ope", QStringLiteral("OP%1").arg(l.n));
            dm->Ejecutar_SQL(s.bind("t", QString::fromUtf8(l.texto)));
        }
        for (int k = 1; k <= 2; ++k) {
            db::SqlStatement m("INSERT INTO REN_MEDI (IDPROYECT, CODPROY, NUMREG, IDMEDI, DESCRIP, ESMEDICIO, PIGUAL, "
                               "LARGO, ANCHO, ALTO, TOTAL) VALUES (1, 'R1', 1, :i, :d, TRUE, 1, 1, 0, 0, 1)");
            dm->Ejecutar_SQL(m.bind("i", k).bind("d", QStringLiteral("Zanja tramo %1").arg(k)));
        }
        // The project was changed by SQL behind the dataset, so it is read again and made current
        // before the recalculation, which takes no project of its own.
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dm->Recalcular_Presupuesto();
        vista = std::make_unique<TVistaPresupRapidDm>(*dm);
        // The starting level is set directly because the filter that follows opens the view at it;
        // later changes go through nivel.
        vista->Nivel_Actual = 2;
        vista->Filtrar_Presupuesto({});
    }
    double suma(const char *expresion)
    {
        // The expression is pasted into the SQL text, so a CASE works as well as a column name.
        // Only type 5 rows, the lines, are added up.
        return dm->Real_SQL(db::SqlStatement(QStringLiteral("SELECT SUM(%1) FROM REN_PROY WHERE IDPROYECT = 1 AND "
                                                            "Tipus = 5")
                                                 .arg(QLatin1String(expresion))));
    }
    void nivel(int n) { vista->Fijar_Nivel(n); }
    // Narrowed to chapters.
    void acotar(std::initializer_list<int> capitulos)
    {
        // Work unit and line given as 0 select the whole chapter. An empty list leaves the
        // selection without rows, which brings back the full budget.
        SeleccionEstructurada s;
        s.Fijar_Tipo_Fila(2);
        for (int a : capitulos)
            s.Anadir_Fila(QStringLiteral("MAN"), a, 0, 0);
        vista->Filtrar_Presupuesto(s);
    }

    // Prints option `listado` with the check boxes given (1-based) through the print button on an
    // information page and hands over the texts of every previewed page.
    QStringList imprimir(int listado, const QList<int> &marcadas = {}, int pagina = 0)
    {
        QStringList textos;
        DialogScript guion;
        // The answers are queued before the button is pressed, because the chooser and the preview
        // both run inside PrintBtnClick; textos is already filled when it returns.
        responderEleccion(guion, listado, marcadas, QStringLiteral("rapido_elegir_listado"));
        // The listing is open while it is previewed, closed once the preview is.
        responderVista(guion, QStringLiteral("rapido_listado_%1_nivel_%2").arg(listado).arg(vista->Nivel_Actual), textos,
                       [this, listado] {
                           // The discount table is the exception: it is printed without opening
                           // the line query.
                           EXPECT_EQ(vista->RenProyBaseRptQu().isActive(),
                                     listado != ImprimirPresupRapido::TablaDescuentos);
                       });
        ImprimirPresupRapido(*vista, nullptr, pagina).PrintBtnClick();
        // Printing must leave both datasets closed, whichever printout was chosen; a later
        // printout starts from that state.
        EXPECT_FALSE(vista->RenProyBaseRptQu().isActive());
        EXPECT_FALSE(vista->ContradicTb().isActive());
        return textos;
    }

    // The days column (the seventh of twelve figures) of every row of a discount table.
    static QStringList diasTabla(const report::Document &doc)
    {
        QStringList dias;
        for (int i = 0; i < doc.pageCount(); ++i) {
            const QStringList pagina = doc.pageTexts(i);
            // The figures start right after the last column caption. On a page without it indexOf
            // gives -1, f becomes 0 and the loop is skipped; otherwise it moves on one row of
            // twelve texts at a time while a full row remains.
            for (qsizetype f = pagina.indexOf(QStringLiteral("Compensación")) + 1; f > 0 && f + 12 <= pagina.size();
                 f += 12) {
                // The first group that is not twelve figures marks the end of the table on this
                // page.
                if (!std::all_of(pagina.begin() + f, pagina.begin() + f + 12, [](const QString &t) { return cifra(t); }))
                    break;
                dias << pagina[f + 6];
            }
        }
        return dias;
    }

    // Null until presupuesto has run. It must be released before the project's rows are deleted or
    // rebuilt.
    std::unique_ptr<TVistaPresupRapidDm> vista;
};

} // namespace

// The preselected option depends on the page alone, while the level decides what is offered. The
// dialog is then cancelled to check that nothing is left open.
TEST_F(ImprimirRapido, TheChooserFollowsTheLevelAndThePage)
{
    struct Caso {
        int nivel;
        int pagina;
        int preseleccion;
    };
    // Page 0 preselects option 1, page 1 option 6 and page 2 option 7; pages 0 and 2 appear with
    // two levels each to show that the level does not change it.
    const Caso casos[] = {{2, 0, 1}, {3, 1, 6}, {5, 2, 7}, {5, 0, 1}, {2, 2, 7}};
    // The position in this list, counted from 1, is the number of the printout used throughout
    // these tests: 3 is the internal budget and 5 the discount table.
    const QStringList opciones = {"Imprimir Presupuesto Cliente",   "Imprimir Presupuesto Cliente sin Medición",
                                  "Imprimir Presupuesto Interno",   "Imprimir Presupuesto Ciego",
                                  "Imprimir Tabla de Descuentos",   "Imprimir Coste M.Obra / Mat.",
                                  "Imprimir Coste Mano de Obra"};
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("level %1 page %2").arg(c.nivel).arg(c.pagina).toStdString());
        nivel(c.nivel);
        const bool enLineas = c.nivel == 5;
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                // Nothing is accepted here: a running QDialog holds the result 0, Rejected, until
                // it is closed, so handing it back cancels the chooser.
                comprobarEleccion(d, opciones, {2, 4}, enLineas, c.preseleccion);
                return d->result();
            },
            QStringLiteral("EscollirForm"));
        // Cancelled, nothing is previewed (the script fails at any further dialog) or opened.
        ImprimirPresupRapido(*vista, nullptr, c.pagina).PrintBtnClick();
        EXPECT_FALSE(vista->RenProyBaseRptQu().isActive());
        EXPECT_FALSE(vista->ContradicTb().isActive());
    }
}

// Checks the column definitions without printing anything, so it needs no budget in the database.
TEST_F(ImprimirRapido, TheValueColumnsOfEachBudgetPrintout)
{
    struct Caso {
        int tipo;
        int nivel;
        double m2;
        QStringList columnas;
    };
    // Each text reads upper caption, caption, line expression, footer expression, mask and width.
    // The price per m² column needs a built area: with 50 it is there, with 0 it goes. At level 5,
    // quantity and unit price have no footer expression. Kind 2 keeps blank columns in their
    // place, and kind 4 keeps the captions but no price expressions. Percentage footers in kinds 3
    // and 6 are worked out from the sums, not added up: 40 and 640 over 100 and 1.600 both give 40
    // %.
    const Caso casos[] = {
        {1,
         2,
         50,
         {"|Total|T_COSTE_REG|Sum(T_COSTE_REG)|#,##0.00|10",
          "|Precio M2|IF(M2_CONSTR<>0,T_COSTE_REG / M2_CONSTR, 0)|IF(M2_CONSTR<>0,Sum(T_COSTE_REG / M2_CONSTR), "
          "0)|#,##0.00|10",
          "|%Rep.|TpcM2|Sum(TpcM2)|#,##0.00|10"}},
        {1, 3, 0, {"|Total|T_COSTE_REG|Sum(T_COSTE_REG)|#,##0.00|10", "|%Rep.|TpcM2|Sum(TpcM2)|#,##0.00|10"}},
        {1,
         5,
         50,
         {"|Medición|MEDICION||#,##0.00|10",
          "|Precio/Ud.|PrecioUdImpreso||#,##0.0000|10",
          "|Total|T_COSTE_REG|Sum(T_COSTE_REG)|#,##0.00|10"}},
        {2, 5, 50, {"|||||10", "|Total|T_COSTE_REG|Sum(T_COSTE_REG)|#,##0.00|10", "|||||10"}},
        {4, 5, 50, {"|Medición|MEDICION||#,##0.00|10", "|Precio/Ud.||||10", "|Total||||10"}},
        {3,
         2,
         50,
         {"|Coste+Vbles|T_COSTE_OPE|Sum(T_COSTE_OPE)|#,##0.00|11",
          "|%CR|CRBfo|IF(Sum(T_COSTE_OPE)<>0,Sum(T_Valor_REG) * 100 / Sum(T_COSTE_OPE), 0)|#,##0.00|5",
          "|T.Valor|T_COSTE_REG|Sum(T_COSTE_REG)|#,##0.00|9", "|G.Grles.|T_VALOR_GG|Sum(T_VALOR_GG)|#,##0.00|9",
          "|Bfo.Ind|T_VALOR_BFO|Sum(T_VALOR_BFO)|#,##0.00|9", "|Presup.|T_PRESUPTO|Sum(T_PRESUPTO)|#,##0.00|11",
          "|M2|PreuM2|Sum(PreuM2)|#,##0.00|6", "|%R|TpcM2|Sum(TpcM2)|#,##0.00|6"}},
        {6,
         5,
         0,
         {"|Presup.|T_COSTE_REG|sum(T_COSTE_REG)|#,##0.00|11",
          "|%|CoefMoEstimat * 100|IF(sum(T_COSTE_REG)<>0, sum(CostMO) * 100/ sum(T_COSTE_REG), 0)|#,##0.00|5",
          "|T.M.Obra|CostMO|sum(CostMO)|#,##0.00|11",
          "|%|CoefMatEstimat * 100|IF(sum(T_COSTE_REG)<>0, sum(CostMat) * 100/ sum(T_COSTE_REG), 0)|#,##0.00|5",
          "|T.Material|CostMat|sum(CostMat)|#,##0.00|11",
          "|%|(1 - CoefMoEstimat - CoefMatEstimat) * 100|IF(sum(T_COSTE_REG)<>0,sum(CostGastosGeneral) * 100/ "
          "sum(T_COSTE_REG), 0)|#,##0.00|5",
          "|T.Gtos.Gral.|CostGastosGeneral|sum(CostGastosGeneral)|#,##0.00|11"}},
        {7,
         3,
         50,
         {"Coste Mano de Obra|OP|CostOP|sum(CostOP)|#,##0.00|10", "Coste Mano de Obra|AY|CostAY|sum(CostAY)|#,##0.00|10",
          "Coste Mano de Obra|PE|CostPE|sum(CostPE)|#,##0.00|10", "Coste Mano de Obra|Total|CostMO|sum(CostMO)|#,##0.00|10",
          "Coste Mano de Obra|M2|CostMoM2|sum(CostMoM2)|#,##0.00|8",
          "Horas Estimadas|OP|REND_OP * MEDICION|sum(REND_OP * MEDICION)|#,##0.00|8",
          "Horas Estimadas|AY|REND_AY * MEDICION|sum(REND_AY * MEDICION)|#,##0.00|8",
          "Horas Estimadas|PE|REND_PE * MEDICION|sum(REND_PE * MEDICION)|#,##0.00|8",
          "Horas Estimadas|%R|RepMO|sum(RepMO)|#,##0.00|6"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("kind %1 level %2").arg(c.tipo).arg(c.nivel).toStdString());
        core::TRptFieldList l;
        // Only the area is given; the remaining project values keep their defaults, as the columns
        // checked here do not vary with them.
        ImprimirPresupRapido::Campos_Presupuesto(c.tipo, c.nivel, {.m2 = c.m2}, l);
        EXPECT_EQ(describir(l), c.columnas);
        // The description shows a single footer expression, so the other footers are compared with
        // it here; a column that differed in one of them would otherwise go unnoticed.
        for (const core::TRptField &f : l) {
            // One expression for the four footers; line expressions are parsed, never captions.
            EXPECT_EQ(f.ExprUBase, f.ExprProyecto);
            EXPECT_EQ(f.ExprCapitulo, f.ExprProyecto);
            EXPECT_EQ(f.ExprUObra, f.ExprProyecto);
            EXPECT_FALSE(f.ExprDetalle.isLiteral());
        }
    }
    // The blanks of the budget without measurements are seven wide, the labour printout's group
    // captions keep the blanks that centre them.
    core::TRptFieldList l;
    // The raw captions are read here because the descriptions compared above come without their
    // blanks.
    ImprimirPresupRapido::Campos_Presupuesto(2, 5, {}, l);
    EXPECT_EQ(l.first().Titulo, QStringLiteral("       "));
    l.clear();
    ImprimirPresupRapido::Campos_Presupuesto(7, 5, {}, l);
    EXPECT_EQ(l.first().TituloSuperior, QStringLiteral("   Coste Mano de Obra"));
    EXPECT_EQ(l.last().TituloSuperior, QStringLiteral("  Horas Estimadas"));
    // The discount table never prints a budget's columns.
    l.clear();
    // The list is emptied just before, so finding it empty afterwards proves that kind 5 added no
    // column.
    ImprimirPresupRapido::Campos_Presupuesto(5, 5, {}, l);
    EXPECT_TRUE(l.isEmpty());
}

// The rows of the totals block depend on which percentages and area are set, and their captions
// carry the percentage itself except in the blind budget.
TEST_F(ImprimirRapido, TheTotalsRowsFollowTheProjectsPercentages)
{
    struct Caso {
        double bfo, gg, iva, m2;
        QStringList cliente, ciego;
    };
    // Either overhead or profit brings in the "T.Valor" row, followed by overhead and then profit;
    // a zero one is left out. The area adds "M2" and "Precio/M2" at the end. Whole percentages
    // print without decimals and others with a comma, so 7.5 gives "7,5% IVA/IGIC". The blind
    // captions keep a bare % sign, which would otherwise give the rate away.
    const Caso casos[] = {
        {0, 0, 21, 0, {"Total Importe", "21% IVA/IGIC", "T.Presupuesto"}, {"Total Importe", "% IVA/IGIC", "T. Presupuesto"}},
        // A percentage this small counts as none.
        {0.00005, 0.00005, 21, 50,
         {"Total Importe", "21% IVA/IGIC", "T.Presupuesto", "M2", "Precio/M2"},
         {"Total Importe", "% IVA/IGIC", "T. Presupuesto", "M2", "Precio/M2"}},
        {0, 12, 21, 0, {"T.Valor", "12%Gtos.Grles.", "Total Importe", "21% IVA/IGIC", "T.Presupuesto"},
         {"T.Valor", "%Gtos. Grles.", "Total Importe", "% IVA/IGIC", "T. Presupuesto"}},
        {6.5, 0, 10, 0, {"T.Valor", "6,5%Bfo.Ind", "Total Importe", "10% IVA/IGIC", "T.Presupuesto"},
         {"T.Valor", "%Bfo.Ind", "Total Importe", "% IVA/IGIC", "T. Presupuesto"}},
        {6, 13, 7.5, 50,
         {"T.Valor", "13%Gtos.Grles.", "6%Bfo.Ind", "Total Importe", "7,5% IVA/IGIC", "T.Presupuesto", "M2", "Precio/M2"},
         {"T.Valor", "%Gtos. Grles.", "%Bfo.Ind", "Total Importe", "% IVA/IGIC", "T. Presupuesto", "M2", "Precio/M2"}},
    };
    const auto rotulos = [](const core::TRptFieldList &l) {
        QStringList r;
        for (const core::TRptField &f : l) {
            // Captions are values, never parsed.
            EXPECT_TRUE(f.ExprDetalle.isLiteral()) << f.ExprDetalle.text().toStdString();
            EXPECT_TRUE(f.Titulo.isEmpty());
            r << f.ExprDetalle.text();
        }
        return r;
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("bfo %1 gg %2 m2 %3").arg(c.bfo).arg(c.gg).arg(c.m2).toStdString());
        const ImprimirPresupRapido::Proyecto p{.pcBfo = c.bfo, .pcGg = c.gg, .pcIva = c.iva, .m2 = c.m2};
        // The customer budget with and without measurements share the same block.
        for (int tipo : {1, 2}) {
            core::TRptFieldList l;
            ImprimirPresupRapido::Totales_Presupuesto(tipo, p, l);
            EXPECT_EQ(rotulos(l), c.cliente);
        }
        core::TRptFieldList ciego;
        ImprimirPresupRapido::Totales_Presupuesto(4, p, ciego);
        EXPECT_EQ(rotulos(ciego), c.ciego);
        // The blind budget shows the captions to be filled in by hand, so none of its rows may
        // carry a value.
        for (const core::TRptField &f : ciego)
            EXPECT_TRUE(f.ExprProyecto.isEmpty());
        // The internal, discount, cost and labour printouts have no totals block.
        for (int tipo : {3, 5, 6, 7}) {
            core::TRptFieldList l;
            ImprimirPresupRapido::Totales_Presupuesto(tipo, p, l);
            EXPECT_TRUE(l.isEmpty()) << tipo;
        }
    }
    // The values under the customer captions.
    core::TRptFieldList l;
    ImprimirPresupRapido::Totales_Presupuesto(1, {.pcBfo = 1, .pcGg = 1, .pcIva = 21, .m2 = 10}, l);
    QStringList valores;
    for (const core::TRptField &f : l)
        valores << f.ExprProyecto.text() + u'|' + f.Mascara + u'|' + QString::number(f.Ancho);
    // The tax is worked out on the budget after overhead and profit: for 1.600 at 21 % the rows
    // give 336 and 1.936. The area has its own mask, which drops decimals that are zero, so 50
    // prints without any.
    EXPECT_EQ(valores, (QStringList{"Sum(T_COSTE_REG)|#,##0.00|10", "Sum(T_VALOR_GG)|#,##0.00|8",
                                    "Sum(T_VALOR_BFO)|#,##0.00|8", "Sum(T_PRESUPTO)|#,##0.00|10",
                                    "Sum(T_PRESUPTO) * PC_IVA / 100|#,##0.00|10",
                                    "Sum(T_PRESUPTO) * (1 + PC_IVA / 100)|#,##0.00|10", "M2_CONSTR|#,##0.##|8",
                                    "Sum(T_PRESUPTO) / M2_CONSTR|#,##0.00|8"}));
}

// Prints each option through the real dialogs and looks for texts that must and must not appear,
// then for the signature captions and the measurement switch.
TEST_F(ImprimirRapido, EachPrintoutPrintsItsTitleColumnsAndFigures)
{
    struct Caso {
        int listado;
        int nivel;
        QList<int> casillas;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {1, 2, {}, {"Presupuesto", "Total", "Precio M2", "%Rep.", "Capítulo 1", "600,00", "1.000,00", "Total Importe",
                    "T.Presupuesto", "1.936,00"},
         {"Precio/Ud.", "Excavación de zanjas", "T.Valor"}},
        {1, 3, {}, {"Unidad 1.1", "Unidad 1.2", "300,00"}, {"Excavación de zanjas"}},
        {1, 5, {1}, {"Medición", "Precio/Ud.", "50,0000", "Excavación de zanjas", "Zanja tramo 2"}, {"Precio M2"}},
        {2, 5, {}, {"Presupuesto", "Total", "T.Presupuesto", "Pintura plástica"}, {"Medición", "Precio/Ud."}},
        {3, 2, {}, {"Presupuesto Interno", "Coste+Vbles", "%CR", "G.Grles.", "Bfo.Ind", "Presup.", "%R"},
         {"Total Importe", "T.Presupuesto"}},
        {4, 5, {}, {"Presupuesto", "Medición", "Precio/Ud.", "T. Presupuesto", "Firma Contratada", "Firma Contratante"},
         {"50,0000", "1.936,00"}},
        {5, 2, {}, {"Tabla de Descuentos", "Descuentos y Precios", "Tabla de Compensaciones", "Días"}, {}},
        // 40 % labour and 50 % materials of 1.600: 640, 800 and 160 of general expenses.
        {6, 2, {}, {"Costes M.Obra/Mat.", "Presup.", "T.M.Obra", "T.Material", "T.Gtos.Gral.", "640,00", "800,00",
                    "160,00", "40,00", "50,00", "10,00"},
         {"T.Presupuesto"}},
        // Labour 640: 59 % skilled, 15 % helper, 26 % labourer; 12,8 per m².
        {7, 2, {}, {"Costes Mano de Obra", "Horas Estimadas", "OP", "AY", "PE", "377,60", "96,00", "166,40", "12,80"},
         {"T.Presupuesto"}},
        // The internal printouts carry a measurement footer at the lines level.
        {3, 5, {}, {"Medición: 10,00", "Pintura plástica"}, {"Zanja tramo 1"}},
    };
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("printout %1 level %2").arg(c.listado).arg(c.nivel).toStdString());
        nivel(c.nivel);
        const QStringList textos = imprimir(c.listado, c.casillas);
        const QString todo = textos.join(u'|');
        // Texts over three characters may be part of a longer one; short captions such as "OP" or
        // "%R" must stand alone, since they could turn up inside some other word.
        for (const QString &t : c.presentes)
            EXPECT_TRUE(textos.contains(t) || (t.size() > 3 && todo.contains(t))) << t.toStdString() << "\n"
                                                                                     << todo.toStdString();
        // Absence is checked on whole texts, so a longer text that happens to contain the caption
        // does not count against it.
        for (const QString &t : c.ausentes)
            EXPECT_FALSE(textos.contains(t)) << t.toStdString();
        // Only the blind budget and no company decoration sign with the captions.
        EXPECT_EQ(textos.contains(QStringLiteral("Firma Contratada")), c.listado == 4) << todo.toStdString();
        // The internal, cost and labour printouts open the measurement lines at the lines level.
        if (c.listado != 5) {
            // Option 1 at level 5 opens the measurements only with box 1 ticked; options 3, 6 and
            // 7 open them at level 5 without any box, and options 2 and 4 do not. The discount
            // table is skipped because it does not open the line query.
            EXPECT_EQ(vista->Abrir_Mediciones, c.casillas.contains(1) || (c.nivel == 5 && c.listado != 2 && c.listado != 4 &&
                                                                          c.listado != 1));
        }
    }
    // Without company decoration the customer budget must carry the signature captions too.
    // TearDown restores the flag.
    core::SinLogos = true;
    nivel(2);
    const QStringList firmas = imprimir(ImprimirPresupRapido::Cliente);
    EXPECT_TRUE(firmas.contains(QStringLiteral("Firma Contratada")));
    EXPECT_TRUE(firmas.contains(QStringLiteral("Firma Contratante")));
}

// Follows the printed totals block from captions to values and compares the figures with the
// database, then the total in words with the converter's own result.
TEST_F(ImprimirRapido, TheCustomerTotalsPrintTheRowsOfThePercentagesSetAndTheirWords)
{
    std::unique_ptr<core::TDMConversorNumeros> propio;
    core::TDMConversorNumeros *conversor = core::TDMConversorNumeros::instance();
    if (!conversor) {
        // A converter is created only when none exists, and propio keeps it alive until the
        // printing below is over.
        propio = std::make_unique<core::TDMConversorNumeros>();
        conversor = propio.get();
    }
    struct Caso {
        double bfo, gg;
        QStringList filas;
    };
    const Caso casos[] = {
        {0, 0, {"Total Importe", "21% IVA/IGIC", "T.Presupuesto", "M2", "Precio/M2"}},
        {0, 12, {"T.Valor", "12%Gtos.Grles.", "Total Importe", "21% IVA/IGIC", "T.Presupuesto", "M2", "Precio/M2"}},
        {10, 5,
         {"T.Valor", "5%Gtos.Grles.", "10%Bfo.Ind", "Total Importe", "21% IVA/IGIC", "T.Presupuesto", "M2",
          "Precio/M2"}},
    };
    // The captions are matched by their ending, because the printed ones begin with a percentage:
    // "12%Gtos.Grles." ends in "%Gtos.Grles.".
    const QStringList todas = {"T.Valor", "%Gtos.Grles.", "%Bfo.Ind"};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("bfo %1 gg %2").arg(c.bfo).arg(c.gg).toStdString());
        // The view goes before its rows do. The tables are then emptied from the measurements up
        // to the project, since presupuesto inserts the same keys again in each round.
        vista.reset();
        for (const char *t : {"REN_MEDI", "REN_PROY", "PARTIDESSUBGRUP", "PARTIDESGRUP", "PROYECT"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        ASSERT_NO_FATAL_FAILURE(presupuesto(c.bfo, c.gg));
        const double importe = suma("T_PRESUPTO");
        // The total is rounded before it is put into words, so that the words and the printed
        // figure speak of the same cents; without overhead or profit it is 1.936.
        const double total = core::RedondearValor(importe * 1.21, 100);
        QString letras;
        conversor->Importe_En_Letras(core::TDMConversorNumeros::Masculino, letras, Money::fromDouble(total));
        ASSERT_FALSE(letras.isEmpty());
        for (int n : {2, 5}) {
            SCOPED_TRACE(n);
            nivel(n);
            // Box 5 asks for the total in words, checked at the end of this round.
            const QStringList textos = imprimir(ImprimirPresupRapido::Cliente, {5});
            const QString todo = textos.join(u'|');
            // The captions in a row, the values under them in the same order.
            const qsizetype primera = textos.indexOf(c.filas.first());
            ASSERT_GE(primera, 0) << todo.toStdString();
            EXPECT_EQ(textos.mid(primera, c.filas.size()), c.filas) << todo.toStdString();
            for (const QString &t : todas)
                EXPECT_EQ(std::any_of(textos.begin(), textos.end(), [&](const QString &x) { return x.endsWith(t); }),
                          std::any_of(c.filas.begin(), c.filas.end(), [&](const QString &x) { return x.endsWith(t); }))
                    << t.toStdString();
            const qsizetype importeEn = c.filas.indexOf(QStringLiteral("Total Importe"));
            const qsizetype totalEn = c.filas.indexOf(QStringLiteral("T.Presupuesto"));
            // The values follow the whole row of captions, so a value sits as many texts after its
            // caption as there are captions. With five captions, "T.Presupuesto" is at position 2
            // and its value is the seventh text after the first caption.
            const QStringList valores = textos.mid(primera + c.filas.size(), c.filas.size());
            double v = 0;
            ASSERT_TRUE(cifra(valores.value(importeEn), &v)) << todo.toStdString();
            EXPECT_NEAR(v, importe, 0.005);
            ASSERT_TRUE(cifra(valores.value(totalEn), &v)) << todo.toStdString();
            EXPECT_NEAR(v, total, 0.005);
            ASSERT_TRUE(cifra(valores.last(), &v));
            // The last column is the price per m² over the 50 built, before tax. Half a cent of
            // tolerance covers the rounding of the printed text.
            EXPECT_NEAR(v, importe / 50, 0.005);
            EXPECT_TRUE(textos.contains(letras)) << letras.toStdString() << "\n" << todo.toStdString();
        }
    }
}

// Narrowing to chapter 2 has to reach both the printed lines and the bases of the discount table.
TEST_F(ImprimirRapido, ANarrowedViewPrintsOnlyItsLinesAndCountsOnlyTheirDays)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // The view is narrowed first and its level changed afterwards, so this also shows that the
    // selection survives a change of level.
    acotar({2});
    nivel(5);
    for (int listado : {1, 3, 6, 7}) {
        SCOPED_TRACE(listado);
        const QString todo = imprimir(listado).join(u'|');
        EXPECT_TRUE(todo.contains(QStringLiteral("Pintura plástica"))) << todo.toStdString();
        EXPECT_FALSE(todo.contains(QStringLiteral("Excavación de zanjas")));
        EXPECT_FALSE(todo.contains(QStringLiteral("Muro de hormigón")));
    }
    // Line 4 alone: 10 × 0,5 hours over 8 a day, labour 400, materials 500, expenses 100.
    ImprimirPresupRapido imprimir(*vista, nullptr, 0);
    // The days are the hours over the hours of a day, 5 / 8 = 0,625, and the general expenses are
    // what labour and materials leave of the 1.000. From here on the local object hides the
    // fixture's imprimir method.
    const ImprimirPresupRapido::BasesDescuentos b = imprimir.Bases_Descuentos();
    EXPECT_NEAR(b.horasTeoricas, 5, 1e-9);
    EXPECT_NEAR(b.horasDia, 8, 1e-9);
    EXPECT_NEAR(b.dias(), 0.625, 1e-9);
    EXPECT_DOUBLE_EQ(b.costeMo, 400);
    EXPECT_DOUBLE_EQ(b.costeMat, 500);
    EXPECT_DOUBLE_EQ(b.vbles, 100);
    // The whole budget again: 24 hours, 3 days.
    acotar({});
    // The same printer object is asked again, so the bases must be worked out from the current
    // view on each call and not kept from the first one.
    const ImprimirPresupRapido::BasesDescuentos todo = imprimir.Bases_Descuentos();
    EXPECT_NEAR(todo.dias(), 3, 1e-9);
    EXPECT_DOUBLE_EQ(todo.costeMo, 640);
    EXPECT_DOUBLE_EQ(todo.costeMat, 800);
    EXPECT_DOUBLE_EQ(todo.vbles, 160);
    // Without the view the figures are read for the bases and closed again.
    vista->PresupDataQu().close();
    // The view is closed, yet the bases must match those of the whole budget; the dataset must
    // then be found closed, as it was left.
    const ImprimirPresupRapido::BasesDescuentos sinVista = imprimir.Bases_Descuentos();
    EXPECT_DOUBLE_EQ(sinVista.costeMo, 640);
    EXPECT_DOUBLE_EQ(sinVista.vbles, 160);
    EXPECT_FALSE(vista->PresupDataQu().isActive());
}

// The days in the table start at the full number for no discount and shrink as the discount grows.
// With no hours per day there are none to compensate.
TEST_F(ImprimirRapido, TheDiscountTableDaysAndNoneWithoutAgreedHours)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    struct Caso {
        double horasAno;      // the project's agreed hours a year; none: 4,8 a day
        double horasDia;      // as the bases take them; -1: from the project
        double dias;
        QString primero, ultimo;
    };
    // 24 hours; at 40 % the labour compensated is 256, 16 % of the 1.600, which takes 16 % of
    // the days away. Agreed hours per day of 0 leave no days.
    const Caso casos[] = {{2920, -1, 3, "3,00", "2,52"},
                          {1460, -1, 6, "6,00", "5,04"},
                          {0, -1, 5, "5,00", "4,20"},
                          {2920, 0, 0, "0,00", "0,00"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.horasAno).arg(c.horasDia).toStdString());
        db::SqlStatement h("UPDATE PROYECT SET ZHPR_OP = :h WHERE IDPROYECT = 1");
        dm->Ejecutar_SQL(h.bind("h", c.horasAno));
        // The hours were changed by SQL, so the project is read again before the bases are taken
        // from it.
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        ImprimirPresupRapido imprimir(*vista, nullptr, 1);
        ImprimirPresupRapido::BasesDescuentos b = imprimir.Bases_Descuentos();
        EXPECT_NEAR(b.horasTeoricas, 24, 1e-9);
        // A value of -1 keeps the hours taken from the project; 0 is a real override, hence the
        // test for not negative.
        if (c.horasDia >= 0)
            b.horasDia = c.horasDia;
        EXPECT_NEAR(b.dias(), c.dias, 1e-9);
        const std::shared_ptr<report::Document> doc = imprimir.Documento_Tabla_Descuentos(b);
        ASSERT_TRUE(doc);
        const QStringList dias = diasTabla(*doc);
        // One row for each discount from 0 to 40 %, both ends included.
        ASSERT_EQ(dias.size(), 41) << textosDocumento(*doc).join(u'|').toStdString();
        EXPECT_EQ(dias.first(), c.primero);
        EXPECT_EQ(dias.last(), c.ultimo);
        if (c.dias == 0) {
            EXPECT_EQ(dias, QStringList(dias.size(), QStringLiteral("0,00")));
        }
        EXPECT_FALSE(vista->ContradicTb().isActive());

        // The table is generated again with the same bases to look at the stored field: days that
        // print as "0,00" are held as null, not as zero, which the printed text cannot show.
        vista->Generar_Tabla_Descuentos(0, 40, 1.0, b.costeMo, b.costeMat, b.vbles, b.dias());
        db::MemDataset &t = vista->ContradicTb();
        for (t.first(); !t.eof(); t.next())
            EXPECT_EQ(t.field("DiasComp").isNull(), c.dias == 0) << t.field("TpcDto").asDouble();
        // Closed again because the next round expects to find it closed after its own printing.
        t.close();
    }
}

// Uses awkward prices so that rounding differences would show, then holds each printed total
// against the view's footers or the database.
TEST_F(ImprimirRapido, EveryPrintoutOfARegulatedBudgetPrintsTheViewsFiguresToTheCent)
{
    // Prices and variable costs whose shares do not fall on cents, regulated to a total their
    // rounding misses; each listing written to PDF and read back.
    ASSERT_NO_FATAL_FAILURE(presupuesto(6, 13));
    // The variable costs have to be in place before the recalculation, and the regulation comes
    // after it, since it adjusts amounts already worked out.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET GV_TOTAL = 77.77 WHERE IDPROYECT = 1"));
    // The amount is changed along with the price, 2 × 33,3333 = 66,6666, to keep the line
    // consistent.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRECIO_UD = 33.3333, T_PRECIO_OPE = 66.6666 "
                                      "WHERE IDPROYECT = 1 AND NUMREG = 1"));
    dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
    dm->Recalcular_Presupuesto();
    // Regulates the budget to 2.222,22; the lines must add up to exactly that once their shares
    // are rounded.
    vista->Regular_Presupuesto({}, 2222.22, {}, false);
    nivel(5);
    vista->Filtrar_Presupuesto({});
    // Figures are compared as formatted text, so a difference of one cent fails while noise beyond
    // the second decimal does not.
    const auto dos = [](double v) { return ui::formatWithMask(v, u"#,##0.00"); };
    EXPECT_EQ(dos(suma("T_PRESUPTO")), QStringLiteral("2.222,22"));
    // All rows are loaded first, so that the footers are not read from a view still in part
    // unloaded.
    vista->PresupDataQu().fetchAll();
    const auto pie = [this](const char *copia) {
        return budgets::ImprimirCifras::Pie_Columna(vista->PresupDataQu(), copia);
    };
    EXPECT_EQ(dos(pie("clcSUMOFT_PRESUPTO")), QStringLiteral("2.222,22"));
    // The value comes from the view's footer, while overhead and profit come from the database;
    // the printouts below are held to both sources.
    const QString valor = dos(pie("clcSUMOFT_COSTE_REG"));
    const QString gg = dos(suma("T_VALOR_GG")), bfo = dos(suma("T_VALOR_BFO"));

    ImprimirPresupRapido imprimir(*vista, nullptr, 0);
    const auto texto = [&](int tipo, const char *nombre) {
        const auto doc = imprimir.Documento_Presupuesto(tipo, {});
        // An ASSERT cannot be used in a lambda that returns a value. A missing document yields an
        // empty text instead, so the checks that follow fail without a crash.
        EXPECT_TRUE(doc) << nombre;
        return doc ? textoPdf(*doc, QLatin1String(nombre)) : QString();
    };
    for (auto [tipo, nombre] : {std::pair{int(ImprimirPresupRapido::Cliente), "rapido_cliente"},
                                std::pair{int(ImprimirPresupRapido::SinMedicion), "rapido_sin_medicion"}}) {
        SCOPED_TRACE(nombre);
        const QString t = texto(tipo, nombre);
        EXPECT_EQ(importeBajo(t, QStringLiteral("T.Valor")), valor) << t.toStdString();
        EXPECT_EQ(importeBajo(t, QStringLiteral("Total Importe")), QStringLiteral("2.222,22"));
        // 2.222,22 × 1,21 is 2.688,8862, printed as 2.688,89.
        EXPECT_EQ(importeBajo(t, QStringLiteral("T.Presupuesto")), dos(2222.22 * 1.21));
        EXPECT_TRUE(importesPdf(t).contains(gg));
        EXPECT_TRUE(importesPdf(t).contains(bfo));
    }
    const QStringList cliente = importesPdf(texto(ImprimirPresupRapido::Cliente, "rapido_cliente"));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Filling %1 first leaves %2 open for the column. The CASE makes suma return the figure of
        // line n alone, as the other lines add 0.
        const QString donde = QStringLiteral("CASE WHEN NUMREG = %1 THEN %2 ELSE 0 END").arg(n);
        const double reg = suma(donde.arg(QStringLiteral("T_COSTE_REG")).toLatin1().constData());
        const double medicion = suma(donde.arg(QStringLiteral("MEDICION")).toLatin1().constData());
        EXPECT_TRUE(cliente.contains(dos(reg))) << dos(reg).toStdString();
        // The printed unit price is the regulated amount over the quantity, to four decimals, and
        // not the price stored with the line. None of the four quantities is zero.
        EXPECT_TRUE(cliente.contains(ui::formatWithMask(reg / medicion, u"#,##0.0000")));
    }
    const QStringList interno = importesPdf(texto(ImprimirPresupRapido::Interno, "rapido_interno"));
    for (const QString &v : {valor, gg, bfo, QStringLiteral("2.222,22")})
        EXPECT_TRUE(interno.contains(v)) << v.toStdString();
    EXPECT_TRUE(importesPdf(texto(ImprimirPresupRapido::CosteMOMat, "rapido_costes")).contains(valor));

    // The discount table starts from the view's "Total Valor".
    const auto b = imprimir.Bases_Descuentos();
    // Labour, materials and expenses must add up to the regulated value to the cent, or the table
    // would start from another amount than the view shows.
    EXPECT_EQ(dos(b.costeMo + b.costeMat + b.vbles), valor);
    const auto tabla = imprimir.Documento_Tabla_Descuentos(b);
    ASSERT_TRUE(tabla);
    EXPECT_EQ(importeBajo(textoPdf(*tabla, QStringLiteral("rapido_descuentos")), QStringLiteral("Presupuesto")), valor);
}

// Repeats the view and two printouts in each language, keeping an image of both and reading the
// figures back from the PDF.
TEST_F(ImprimirRapido, TheViewAndItsListingsShowTheSameFiguresInCastellanoAndEnglish)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto(6, 13));
    vista->Regular_Presupuesto({}, 2222.22, {}, false);
    nivel(5);
    vista->Filtrar_Presupuesto({});
    const auto dos = [](double v) { return ui::formatWithMask(v, u"#,##0.00"); };
    // The order matters: value, budget and budget with tax. The last one is dropped below for the
    // printout that does not show it.
    const QStringList cifrasVista = {dos(suma("T_COSTE_REG")), QStringLiteral("2.222,22"), dos(2222.22 * 1.21)};
    // The language code goes into the file names, so the images and PDFs of one language do not
    // overwrite those of the other.
    enCastellanoEIngles([&](const QString &codigo) {
        {
            // The inner block closes and destroys the window before the printouts are made from
            // the same view.
            budgets_quick_fiebdc::TVistaPresupRapidForm form(*vista);
            form.resize(1366, 740);
            form.show();
            QCoreApplication::processEvents();
            capturar(&form, QStringLiteral("rapido_vista_") + codigo);
            form.FormClose();
        }
        ImprimirPresupRapido imprimir(*vista, nullptr, 0);
        for (int tipo : {int(ImprimirPresupRapido::Cliente), int(ImprimirPresupRapido::Interno)}) {
            const auto doc = imprimir.Documento_Presupuesto(tipo, {});
            // The lambda returns nothing, so a failure here leaves only the current language's
            // run.
            ASSERT_TRUE(doc);
            const QString nombre = QStringLiteral("rapido_listado_%1_%2").arg(tipo).arg(codigo);
            capturarPagina(*doc, nombre);
            const QStringList importes = importesPdf(textoPdf(*doc, nombre));
            // The internal listing has no totals block: its footers only.
            for (const QString &v : cifrasVista.mid(0, tipo == ImprimirPresupRapido::Interno ? 2 : 3))
                EXPECT_TRUE(importes.contains(v)) << tipo << " " << v.toStdString();
        }
    });
}
