/*
 * Drives the figures window of a budget through its widgets and actions and checks the grid, its
 * footers, the stored rows and the project's amount. Each test opens the form with abrir() and
 * usually picks a level with nivel(), because the rows in view depend on the level. Rows are then
 * named by text such as "5 2.1.1", which fila() turns into a grid index and elegir() into a focus
 * and a selection. Buttons and actions act on that selection, so choosing rows comes before
 * clicking. Dialog answers are scripted before the action that raises the dialog.
 */
#include "budgets/regular/tpresupajustform.h"
#include "budgets/vistacifras/tprestoform.h"

#include "core/datos/tdbkuvo.h"
#include "core/informes/tfrm_preview.h"
#include "core/lib/funciones.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/report/document.h"
#include "platform/sys/desktop.h"
#include "platform/ui/datagrid.h"

#include "vistacifras/prestofixture.h"
#include "dialogscript.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using budgets::TPrestoForm;
using kuvo::ui::Answer;

namespace {

// Tolerance for amounts that should be equal but went through floating-point sums; comparisons
// with rounding in between use a wider margin of their own.
constexpr double kEps = 1e-6;

class PrestoFormTest : public PrestoTest {
protected:
    ui::DataGrid &grid() { return *form->PresuptoGd; }
    // "Tipus A.B.C" of every row in view.
    QStringList vistas()
    {
        // Rebuilt from the grid at each call, so the list always reflects the current level and
        // filter. Position in the list equals the grid row, which fila() relies on. Texts can
        // repeat: both base rows read "1 0.0.0".
        QStringList r;
        for (int f = 0; f < grid().rowCount(); ++f)
            r << QStringLiteral("%1 %2.%3.%4")
                     .arg(grid().value(f, "Tipus").toInt())
                     .arg(grid().value(f, "CodPartA").toInt())
                     .arg(grid().value(f, "CodPartB").toInt())
                     .arg(grid().value(f, "CodPartC").toInt());
        return r;
    }
    // Finds the first row with that text. A missing row is recorded as a non-fatal failure and -1
    // is still returned, so the caller goes on with an invalid index and may report further
    // failures after the real one.
    int fila(const QString &vista)
    {
        const int i = static_cast<int>(vistas().indexOf(vista));
        EXPECT_GE(i, 0) << vista.toStdString();
        return i;
    }
    // Rows focused (the last) and selected, as the user clicks them.
    void elegir(const QStringList &filas)
    {
        // Needs at least one entry, since last() is undefined on an empty list. All the texts are
        // resolved before anything moves, and the grid index is used as the dataset position too.
        QList<int> indices;
        for (const QString &v : filas)
            indices << fila(v);
        // The dataset is moved first and the selection set afterwards, so the rows given are the
        // selection that remains.
        cifras->PresupDataQu().moveTo(indices.last());
        grid().selectRows(indices);
    }
    // Looks a footer up by its column name. Both a missing footer and one without a value give -1,
    // but just the missing one adds a failure here; the other shows up when the caller compares
    // the amount.
    double pie(const QString &columna)
    {
        for (int i = 0; i < grid().footerCount(); ++i)
            if (grid().footerColumn(i) == columna)
                return grid().footerValue(i).value_or(-1);
        ADD_FAILURE() << "no footer " << columna.toStdString();
        return -1;
    }
    // The amount stored with the project, as opposed to pie(), which reads what the grid adds up
    // for the rows in view.
    double importe()
    {
        return dm->perfilTb().field("ImportePresupuesto").asDouble();
    }

};

} // namespace

TEST_F(PrestoFormTest, EachLevelShowsItsRowsAndTheNumberingDecidesTheLevels)
{
    // One numbering mode with the level names its combo must offer and, for each level, the rows
    // expected in grid order.
    struct Caso {
        int modo;
        QStringList niveles;
        QList<std::pair<int, QStringList>> filas;
    };
    // Mode 2 has work units, so "3 1.1.0" stands between the chapter and its line. Mode 1 has
    // neither that level nor those rows, though its lines still read "5 1.1.1" with 1 in the
    // middle place.
    const Caso casos[] = {
        {2,
         {"Unidades Base", "Capítulos", "Unidades de Obra", "Operaciones"},
         {{TPrestoForm::Capitulos, {"2 1.0.0", "2 2.0.0", "2 3.0.0"}},
          {TPrestoForm::UnidadesBase, {"1 0.0.0", "1 0.0.0"}},
          {TPrestoForm::UnidadesObra, {"2 1.0.0", "3 1.1.0", "2 2.0.0", "3 2.1.0", "2 3.0.0", "3 3.1.0"}},
          {TPrestoForm::Operaciones,
           {"2 1.0.0", "3 1.1.0", "5 1.1.1", "2 2.0.0", "3 2.1.0", "5 2.1.1", "2 3.0.0", "3 3.1.0", "5 3.1.1"}}}},
        {1,
         {"Unidades Base", "Capítulos", "Operaciones"},
         {{TPrestoForm::Capitulos, {"2 1.0.0", "2 2.0.0", "2 3.0.0"}},
          {TPrestoForm::Operaciones, {"2 1.0.0", "5 1.1.1", "2 2.0.0", "5 2.1.1", "2 3.0.0", "5 3.1.1"}}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        // The framework has already run SetUp() once, so each case first undoes the previous
        // fixture and then builds a fresh one; otherwise the second mode would open over the first
        // one's form and data. The framework's closing TearDown() pairs with the last SetUp() made
        // here.
        TearDown();
        SetUp();
        TPrestoForm &f = abrir(c.modo);
        QStringList items;
        for (int i = 0; i < f.cbVer->count(); ++i)
            items << f.cbVer->itemText(i);
        EXPECT_EQ(items, c.niveles);
        // Checked before any nivel() call, so it shows that the window opens at chapters by
        // itself.
        EXPECT_EQ(f.Nivel_Actual(), TPrestoForm::Capitulos);
        for (const auto &[n, esperadas] : c.filas) {
            SCOPED_TRACE(n);
            nivel(n);
            EXPECT_EQ(vistas(), esperadas);
            EXPECT_EQ(cifras->NivelVista, TPrestoForm::Nivel_Vista(n));
            // The unit column belongs to the lines level; headers and base rows are viewed without
            // it.
            EXPECT_EQ(grid().isColumnShown("UNIDAD"), n == TPrestoForm::Operaciones);
            for (int pagina = 0; pagina < f.TipusInfoTs->count(); ++pagina) {
                f.TipusInfoTs->setCurrentIndex(pagina);
                foto(QStringLiteral("presto_modo%1_nivel%2_pagina%3").arg(c.modo).arg(n).arg(pagina));
            }
            // Back to the first page before the next level, so that each level's checks run on the
            // same page and not on the one the last capture left open.
            f.TipusInfoTs->setCurrentIndex(0);
        }
    }
}

TEST_F(PrestoFormTest, ARowOfTheLevelExpandsToItsLabourAndMaterials)
{
    abrir();
    nivel(TPrestoForm::Operaciones);
    // Header rows above the lines do not expand.
    EXPECT_FALSE(grid().expandRow(fila("2 1.0.0")));
    // Fatal on failure, because the two detail grids read below are filled by this expansion.
    ASSERT_TRUE(grid().expandRow(fila("5 2.1.1")));
    QStringList labor, materiales;
    for (int r = 0; r < form->OperacionsTv->rowCount(); ++r)
        labor << form->OperacionsTv->value(r, "TEXTO").toString();
    // Codes are trimmed because the stored value may carry padding, and sorted below because the
    // order of the materials is not what is being tested.
    for (int r = 0; r < form->MaterialsTv->rowCount(); ++r)
        materiales << form->MaterialsTv->value(r, "CODMAT").toString().trimmed();
    EXPECT_FALSE(labor.isEmpty());
    materiales.sort();
    EXPECT_EQ(materiales, (QStringList{"ACE", "CEM"}));
    EXPECT_TRUE(grid().isDetailLevelVisible(1));
    // The labour page has no materials detail and no regulators.
    form->ModoModificacioAct->setChecked(true);
    // In Qt setChecked() emits toggled but not triggered, so the handler is called by hand to
    // enter the modification mode. The mode must be on before the page changes, or the later
    // checks that it is switched off would prove nothing.
    form->ModoModificacioActExecute();
    form->TipusInfoTs->setCurrentIndex(2);
    EXPECT_FALSE(grid().isDetailLevelVisible(1));
    EXPECT_FALSE(form->ModoModificacioAct->isEnabled());
    EXPECT_FALSE(form->ModoModificacioAct->isChecked());
    EXPECT_TRUE(form->ModificacionsPnl->isHidden());
    EXPECT_EQ(grid().visibleBands(), (QStringList{"Operacion", "Rendimientos", "CosteMO", "RepMO"}));
}

TEST_F(PrestoFormTest, EachRowTakesTheStyleOfItsKindAndAnnex)
{
    abrir();
    nivel(TPrestoForm::Operaciones);
    // Chapters 1 and 3 are compared at each of the three row kinds: chapter 3 is the annexed one,
    // so its rows take the same style name with "Anexo" added.
    const std::pair<const char *, const char *> casos[] = {
        {"2 1.0.0", "TitulCapitul"}, {"3 1.1.0", "TitulUObra"},      {"5 1.1.1", "Operacio"},
        {"2 3.0.0", "TitulCapitulAnexo"}, {"3 3.1.0", "TitulUObraAnexo"}, {"5 3.1.1", "OperacioAnexo"}};
    for (auto [vista, estilo] : casos)
        EXPECT_EQ(form->Estilo_Fila(fila(QLatin1String(vista))), QLatin1String(estilo)) << vista;
    nivel(TPrestoForm::UnidadesBase);
    // Both base rows have the same text, so they are visited by index; fila() would find the first
    // one twice.
    for (int r = 0; r < grid().rowCount(); ++r)
        EXPECT_EQ(form->Estilo_Fila(r), QStringLiteral("TitulUObra"));
}

TEST_F(PrestoFormTest, OnlyRowsOfTheLevelInViewCanBeSelected)
{
    abrir();
    nivel(TPrestoForm::Operaciones);
    // Asks for all nine rows; the headers must drop out by the grid's own rule, which leaves the
    // three lines. At chapter level the same request keeps all three rows, since there the
    // chapters are the level.
    grid().selectAllRows();
    QStringList elegidas;
    for (int r : grid().selectedRows())
        elegidas << vistas()[r];
    EXPECT_EQ(elegidas, (QStringList{"5 1.1.1", "5 2.1.1", "5 3.1.1"}));
    nivel(TPrestoForm::Capitulos);
    grid().selectAllRows();
    EXPECT_EQ(grid().selectedRows().size(), 3);
}

TEST_F(PrestoFormTest, TheFilterNarrowsEveryLevelWhileTheStoredAmountKeepsTheWholeBudget)
{
    TPrestoForm &f = abrir();
    // The whole budget is 1903.5. Chapters 1 and 3 add up to 1283.5, so the filter used below
    // leaves out 620 from chapter 2.
    EXPECT_NEAR(importe(), 1903.5, kEps);
    // Nothing picked: the button springs back and nothing changes.
    grid().clearSelection();
    f.FiltreBtn->click();
    EXPECT_FALSE(f.FiltreBtn->isChecked());
    EXPECT_EQ(vistas().size(), 3);

    // Read before filtering to compare later: this footer is a rate and not a sum, so it has to
    // stay the same when rows are hidden.
    const double crBfo = pie("CRBfo");
    elegir({"2 1.0.0", "2 3.0.0"});
    f.FiltreBtn->click();
    ASSERT_TRUE(f.FiltreBtn->isChecked());
    EXPECT_EQ(vistas(), (QStringList{"2 1.0.0", "2 3.0.0"}));
    // The filter was made from chapters but must hold at the lines level too: six of the nine rows
    // remain, with chapter 2 gone along with its work unit and line.
    nivel(TPrestoForm::Operaciones);
    EXPECT_EQ(vistas(), (QStringList{"2 1.0.0", "3 1.1.0", "5 1.1.1", "2 3.0.0", "3 3.1.0", "5 3.1.1"}));
    EXPECT_NEAR(pie("SumT_PRESUPTO"), 1245 + 38.5, kEps);
    EXPECT_NEAR(pie("CRBfo"), crBfo, kEps);
    // The project's amount is the whole budget, never the footer of the filtered rows.
    EXPECT_NEAR(importe(), 1903.5, kEps);
    EXPECT_NEAR(cifras->Total_Presupuesto(), 1903.5, kEps);

    f.FiltreBtn->click();
    EXPECT_FALSE(f.FiltreBtn->isChecked());
    // The level is still the lines one, so lifting the filter brings back nine rows and not the
    // three chapters seen at the start.
    EXPECT_EQ(vistas().size(), 9);
    EXPECT_NEAR(pie("SumT_PRESUPTO"), 1903.5, kEps);
}

TEST_F(PrestoFormTest, OneRowFillsThePanelAndTwoEmptyItButKeepTheRegulatorsOpen)
{
    TPrestoForm &f = abrir();
    f.ModoModificacioAct->trigger();
    ASSERT_TRUE(f.ModoModificacioAct->isChecked());
    EXPECT_FALSE(f.ModificacionsPnl->isHidden());
    elegir({"2 1.0.0"});
    // The panel shows formatted text, so the expected value has the decimal comma of the Spanish
    // format.
    EXPECT_EQ(f.TotalCosteOpeEdt->text(), QStringLiteral("950,00"));
    EXPECT_EQ(f.CostMoEdt->text(), QStringLiteral("500,00"));
    EXPECT_TRUE(f.CRBfoEdt->isEnabled());
    // With two rows there is no single figure to show: the boxes go empty with "n/a" as
    // placeholder, while the regulators stay editable because a new value can apply to both rows.
    elegir({"2 1.0.0", "2 2.0.0"});
    for (QLineEdit *e : {f.TotalCosteOpeEdt, f.CostMoEdt, f.TotalCostMatEdt})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(f.TotalCosteOpeEdt->placeholderText(), QStringLiteral("n/a"));
    EXPECT_TRUE(f.CRMOEdt->isEnabled());
    // Nothing has been edited yet, so there is nothing to accept. The button wakes up when a
    // regulator changes, here through its change handler called after setValue().
    EXPECT_FALSE(f.ModificaDadesOk->isEnabled());
    f.CRMOEdt->setValue(25);
    f.CRMOEdtPropertiesChange();
    EXPECT_TRUE(f.ModificaDadesOk->isEnabled());
    f.ModificaDadesCancel->click();
    EXPECT_FALSE(f.ModoModificacioAct->isChecked());
    EXPECT_TRUE(f.ModificacionsPnl->isHidden());
}

TEST_F(PrestoFormTest, RegulatorsOfTheSelectedRowsGoInOneChangeAndTheFiguresFollow)
{
    TPrestoForm &f = abrir();
    f.TipusInfoTs->setCurrentIndex(1);
    f.ModoModificacioAct->trigger();
    elegir({"2 1.0.0", "2 3.0.0"});
    f.CRMOEdt->setValue(20);
    f.CRMOEdtPropertiesChange();
    f.CRMatEdt->setValue(7.5);
    f.CRMatEdtPropertiesChange();
    // Reset just before accepting, so that calls made while opening and selecting are not counted
    // and the 1 expected below belongs to this click.
    llamadas = 0;
    f.ModificaDadesOk->click();
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(lineas("TpcCRMO"), (QList<double>{20, 10, 20}));
    EXPECT_EQ(lineas("TpcCRMAT"), (QList<double>{7.5, 0, 7.5}));
    // The view was read again: each chapter shows what the lines now hold.
    for (int a : {1, 2, 3}) {
        SCOPED_TRACE(a);
        const int r = fila(QStringLiteral("2 %1.0.0").arg(a));
        // The expected sum is taken from the stored lines (Tipus 5) and not from a fixed number,
        // so the check holds whatever the regulators produce. It fails if the grid still shows
        // figures from before the change.
        EXPECT_NEAR(grid().value(r, "SumT_PRESUPTO").toDouble(),
                    valor("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE idProyect = 1 AND Tipus = 5 AND CodPartA = :a",
                          {{"a", a}}),
                    kEps);
    }
    // The margin is half a cent, wider than kEps, as the stored project amount may be rounded
    // while the sum of the lines is not.
    EXPECT_NEAR(importe(), valor("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE idProyect = 1 AND Tipus = 5"), 0.005);
    // Reading the view again must not lose the user's selection. The rows are looked up anew, so
    // the check follows them even if their positions were to change.
    EXPECT_EQ(grid().selectedRows(), (QList<int>{fila("2 1.0.0"), fila("2 3.0.0")}));
}

TEST_F(PrestoFormTest, RegulatorsKeepInsideTheFilter)
{
    TPrestoForm &f = abrir();
    nivel(TPrestoForm::Operaciones);
    // Filters on one line and then moves up to base units, where a row can cover more lines than
    // the filter lets through. One of the two base rows remains.
    elegir({"5 2.1.1"});
    f.FiltreBtn->click();
    nivel(TPrestoForm::UnidadesBase);
    ASSERT_EQ(vistas(), (QStringList{"1 0.0.0"}));
    f.ModoModificacioAct->trigger();
    elegir({"1 0.0.0"});
    f.CRBfoEdt->setValue(12);
    f.CRBfoEdtPropertiesChange();
    f.ModificaDadesOk->click();
    // The base EDI holds lines 1 and 2; the filter keeps only line 2.
    EXPECT_EQ(lineas("TpcCRBfo").value(1), 12);
    EXPECT_NE(lineas("TpcCRBfo").value(0), 12);
}

TEST_F(PrestoFormTest, TheExportAsksBeforeReplacingAFile)
{
    TPrestoForm &f = abrir();
    QStringList abiertos;
    // Records the path in place of opening it on the desktop, so the test can tell whether a file
    // was opened and which one. It refers to the local list, so it is removed once the last export
    // is done.
    sys::setDesktopOpener([&](const QString &ruta) {
        abiertos << ruta;
        return true;
    });
    // The export path comes without its extension but with the dot: adding "xlsx" gives
    // DatosPresupuestoKuvo.xlsx, the name checked at the end.
    const QString html = TPrestoForm::Ruta_Exportacion() + QStringLiteral("html");
    // The test writes the old file itself, so the folder has to exist before the first export.
    QDir().mkpath(QFileInfo(html).absolutePath());
    for (Answer respuesta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(respuesta == Answer::Yes ? "yes" : "no");
        abiertos.clear();
        {
            // The inner block closes the file before the export runs; left open, the old text
            // might not be on disk yet and the file could be in use.
            QFile a(html);
            ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
            a.write("anterior");
        }
        DialogScript dialogos;
        // The answer is queued before the trigger, because the question comes up inside it and the
        // call does not return until it is answered.
        dialogos.answerMessage(respuesta);
        f.ExportarHtmlAct->trigger();
        QFile a(html);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        const QByteArray contenido = a.readAll();
        if (respuesta == Answer::Yes) {
            EXPECT_TRUE(contenido.contains("Totales"));
            EXPECT_EQ(abiertos, QStringList{html});
        } else {
            EXPECT_EQ(contenido, QByteArray("anterior"));
            EXPECT_TRUE(abiertos.isEmpty());
        }
    }
    // Without a previous file there is nothing to ask about, so this export runs with no scripted
    // answer. The list still holds the HTML path from the "yes" round, which is why the last entry
    // is the one checked.
    QFile::remove(TPrestoForm::Ruta_Exportacion() + QStringLiteral("xlsx"));
    f.ExportarExcelAct->trigger();
    sys::setDesktopOpener({});
    ASSERT_FALSE(abiertos.isEmpty());
    EXPECT_EQ(QFileInfo(abiertos.last()).fileName(), QStringLiteral("DatosPresupuestoKuvo.xlsx"));
    EXPECT_EQ(QFileInfo(abiertos.last()).dir().dirName(), QStringLiteral("Exportar"));
}


TEST_F(PrestoFormTest, TheTechnicalConditionsOfTheFilteredLinesArePreviewed)
{
    TPrestoForm &f = abrir();
    // Ties two operations to a technical section each: L1 to CS and L3 to RS. The text :o appears
    // twice in the statement and is bound once, so code and name are the same.
    for (auto [ope, nte] : {std::pair{"L1", "CS"}, std::pair{"L3", "RS"}}) {
        db::SqlStatement o("INSERT INTO BD_UOPER (CODOPE, NOMBRE, NTE) VALUES (:o, :o, :n)");
        dm->Ejecutar_SQL(o.bind("o", QLatin1String(ope)).bind("n", QLatin1String(nte)));
    }
    // Two texts under RS and one under CS. The titles go through fromUtf8() because of the accent
    // in "rígidos"; the codes are plain ASCII.
    for (auto [cn, c6, titulo] : {std::tuple{"RS", "RS-a", "Firmes flexibles"}, std::tuple{"RS", "RS-b", "Firmes rígidos"},
                                  std::tuple{"CS", "CS-1", "Zapatas"}}) {
        db::SqlStatement s("INSERT INTO BD_NTE (CN, C2, C4, C5, C6, TITULO, DESCRI) VALUES (:cn, '', '', '', :c6, :t, :t)");
        dm->Ejecutar_SQL(s.bind("cn", QLatin1String(cn)).bind("c6", QLatin1String(c6)).bind("t", QString::fromUtf8(titulo)));
    }
    elegir({"2 3.0.0"});
    f.FiltreBtn->click();
    ASSERT_TRUE(f.FiltreBtn->isChecked());
    f.PliegoAct->trigger();
    // The preview is a separate top-level window that the action does not hand back, so it is
    // searched for by type. QPointer turns null if the window is destroyed meanwhile, which the
    // assertion below would catch.
    QPointer<core::TFrm_Preview> vista;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<core::TFrm_Preview *>(w))
            vista = p;
    ASSERT_TRUE(vista);
    ASSERT_TRUE(vista->Vista()->documento());
    const QString texto = vista->Vista()->documento()->pageTexts(0).join(u'|');
    EXPECT_TRUE(texto.contains(QStringLiteral("Firmes flexibles"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Firmes rígidos")));
    // Line 1 is outside the filter.
    EXPECT_FALSE(texto.contains(QStringLiteral("Zapatas")));
    // The preview was found and not created here, but it is deleted so that it does not stay among
    // the top-level windows for a later test.
    delete vista.data();
}

TEST_F(PrestoFormTest, TheRegulatorButtonRegulatesTheBudgetInViewAndReadsItAgain)
{
    abrir();
    // The money chain as the recalculation leaves it, as the editor opens this window.
    dm->Recalcular_Presupuesto();
    // Taken after the recalculation, so the difference measured at the end comes from the
    // regulator and not from figures that were still out of date.
    const double antes = valor("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5");
    EXPECT_TRUE(form->ajustarPresupAct->isEnabled());
    DialogScript dialogos;
    // The action opens the dialog and waits, so its handling is prepared beforehand: the handler
    // sets 10 %, calls the validation itself, accepts, and returns the result the dialog ended
    // with. The cast relies on the dialog name given at the end.
    dialogos.answerDialog(
        [](QDialog *d) {
            auto &f = static_cast<budgets::TPresupAjustForm &>(*d);
            f.PCRegulador->setValue(10);
            f.PCReguladorPropertiesValidate(10);
            f.Btn_AceptarClick();
            return f.result();
        },
        QStringLiteral("PresupAjustForm"));
    dialogos.answerMessage(Answer::Ok, QStringLiteral("¿Confirma regular"));
    form->ajustarPresupAct->trigger();
    const double despues = valor("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5");
    // A 10 % rise: a budget of 1000 would have to end at 1100, give or take 0.03. The margin
    // leaves room for rounding on the way through the lines.
    EXPECT_NEAR(despues, core::RedondearValor(antes * 1.1, 100), 0.03);
    // Compared with the new stored sum, so it fails if the window still held the figures from
    // before the dialog.
    EXPECT_NEAR(cifras->Total_Presupuesto(), despues, 1e-6) << "the figures were read again";
}
