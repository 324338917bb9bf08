/*
 * Drives the quick planning window over a small budget and compares what its grid, boxes,
 * printouts, exports and Gantt tasks hold. A test has the project built, opens the window on the
 * fixture's plan, acts through buttons, actions and level or unit changes, and reads the result
 * from the grid, from the plan or from the database. Window and test share that plan, so a change
 * made through one is seen through the other. Dialogs block their caller, so the answer to each is
 * queued before the action that opens it, and verifyDone() closes the step. Most time figures rest
 * on a day of 4.8 hours, which is 1752 hours a year over 365 days.
 */
#include "planigrapidofixture.h"

#include "core/informes/tfrm_preview.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "planning/modulosplanificacion.h"
#include "planning/rapido/tformtipoplanificacionrapido.h"
#include "planning/rapido/tselectpreumobraform.h"
#include "planning/rapido/tvistaplanigrapidform.h"
#include "platform/report/document.h"
#include "platform/report/export.h"
#include "platform/sys/desktop.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kuvo;
using planning::TVistaPlanificacion;
using planning::TVistaPlanigRapidForm;

namespace {

class VistaPlanigRapida : public test::PlanigRapidoTest {
protected:
    void TearDown() override
    {
        // The window works on the plan of the base fixture, so it is closed and destroyed before
        // the base takes that down. Some tests call TearDown() themselves before any window
        // exists, hence the check for null.
        if (form)
            form->FormClose();
        form.reset();
        PlanigRapidoTest::TearDown();
    }
    // With modo 2 the project is numbered with work units between chapters and lines; with 1 the
    // lines hang straight from the chapters. A fatal failure in here returns from this helper
    // only, so callers wrap the call in ASSERT_NO_FATAL_FAILURE before they use form.
    void abrir(int modo = 2)
    {
        ASSERT_NO_FATAL_FAILURE(obra(modo));
        // The printouts show a line's long text, as the editors keep it.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET OPMEMO = TEXTO WHERE IDPROYECT = 1"));
        form = std::make_unique<TVistaPlanigRapidForm>(*plan);
        form->resize(1366, 740);
        form->show();
        // Lets the work that show() leaves pending run before a test looks at the window.
        QCoreApplication::processEvents();
    }
    QStringList niveles() const
    {
        QStringList r;
        for (int i = 0; i < form->cbVer->count(); ++i)
            r << form->cbVer->itemText(i);
        return r;
    }
    // The rows of the grid as kind and place, in their order.
    QStringList filasGrid() const
    {
        QStringList r;
        ui::DataGrid *g = form->PlanificacioGdTv;
        for (int i = 0; i < g->rowCount(); ++i)
            r << QStringLiteral("%1:%2.%3.%4")
                     .arg(g->value(i, QStringLiteral("Tipus")).toInt())
                     .arg(g->value(i, QStringLiteral("CodPartA")).toInt())
                     .arg(g->value(i, QStringLiteral("CodPartB")).toInt())
                     .arg(g->value(i, QStringLiteral("CodPartC")).toInt());
        return r;
    }
    QString banda(const QString &nombre) const
    {
        // Bands are looked up by their fixed name, as the caption changes with the time unit. An
        // unknown name gives an empty text, which fails the comparison in the test.
        ui::DataGrid *g = form->PlanificacioGdTv;
        for (int i = 0; i < g->bandCount(); ++i)
            if (g->bandAt(i).name == nombre)
                return g->bandAt(i).caption;
        return {};
    }
    double valor(const QString &sql) { return dm->Real_SQL(db::SqlStatement(sql)); }
    int filaGrid(int tipus, int a, int b = 0, int c = 0) const
    {
        // The result is -1 when the place is not among the rows of the level in view. Parts left
        // out count as 0, so filaGrid(2, 2) looks for "2:2.0.0".
        return int(filasGrid().indexOf(QStringLiteral("%1:%2.%3.%4").arg(tipus).arg(a).arg(b).arg(c)));
    }
    QString celda(int fila, const char *campo) const
    {
        // The value is written with two decimals through the mask, so that it can be searched for
        // in the text of a printout.
        return core::FormatearConMascara(form->PlanificacioGdTv->value(fila, QLatin1String(campo)).toDouble(),
                                         u"#,##0.00");
    }
    // The text of a printout as its PDF holds it, without white space.
    QString imprimirPdf(int listado)
    {
        QString texto;
        // The preview is open only while its answer runs, so the whole job is done in there: the
        // document is exported to PDF, read back into texto, and the dialog is then rejected.
        dialogs.answerDialog(
            [&](QDialog *d) {
                auto *p = qobject_cast<core::TFrm_Preview *>(d);
                EXPECT_TRUE(p && p->Vista()->documento());
                // EXPECT_TRUE notes a failure and goes on, so the condition is tested again before
                // the pointers are used.
                if (!p || !p->Vista()->documento())
                    return int(QDialog::Rejected);
                foto(p, QStringLiteral("planificacion_rapida_listado_%1").arg(listado));
                QTemporaryDir dir;
                const QStringList pdf = report::exportDocument(*p->Vista()->documento(), report::ExportFormat::Pdf,
                                                               dir.filePath(QStringLiteral("listado")));
                // Declared after the folder, the reader is destroyed before it and lets go of the
                // file before the folder is removed. An export that gave no file makes value(0) an
                // empty path, and the load is then reported as failed.
                QPdfDocument lector;
                EXPECT_EQ(lector.load(pdf.value(0)), QPdfDocument::Error::None);
                for (int i = 0; i < lector.pageCount(); ++i)
                    texto += lector.getAllText(i).text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("TFrm_Preview"));
        form->Imprimir(listado, false);
        dialogs.verifyDone();
        // The breaks in PDF text depend on the layout. With all white space gone, words are
        // searched for joined, as in "RecursosHumanos".
        return texto.remove(QRegularExpression(QStringLiteral("\\s")));
    }
    // A shot of a window for a look by eye, when KUVO_TEST_SHOTS names a folder.
    static void foto(QWidget *w, const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        w->resize(1366, 768);
        QCoreApplication::processEvents();
        w->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }

    // The view with a dialog over it, centred as it shows.
    void fotoEncima(QWidget *encima, const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        QCoreApplication::processEvents();
        // Grabbing the view does not take in a separate window on top of it, so the dialog is
        // grabbed on its own and painted over the middle.
        QPixmap imagen = form->grab();
        QPainter p(&imagen);
        p.drawPixmap((imagen.width() - encima->width()) / 2, (imagen.height() - encima->height()) / 2, encima->grab());
        // The painter has to finish with the pixmap before it is saved.
        p.end();
        imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }

    test::DialogScript dialogs;
    // Null until abrir() makes it, or until a test does so itself because the project must be
    // altered before the window opens.
    std::unique_ptr<TVistaPlanigRapidForm> form;
};

} // namespace

TEST_F(VistaPlanigRapida, TheLevelsOfferedFollowTheNumberingAndEachShowsItsRows)
{
    // An empty niveles skips the check of the levels offered, which the first case has already
    // made for the same numbering.
    const struct {
        int modo;
        QStringList niveles;
        int nivel;
        QStringList filas;
    } casos[] = {
        {2, {"Capítulos", "Unidades de Obra", "Operaciones"}, TVistaPlanificacion::Capitulos, {"2:1.0.0", "2:2.0.0"}},
        {2, {}, TVistaPlanificacion::UnidadesObra, {"2:1.0.0", "3:1.1.0", "2:2.0.0", "3:2.1.0", "3:2.2.0"}},
        {2,
         {},
         TVistaPlanificacion::Operaciones,
         {"2:1.0.0", "3:1.1.0", "5:1.1.1", "2:2.0.0", "3:2.1.0", "5:2.1.1", "3:2.2.0", "5:2.2.1"}},
        // Numbered without work units: chapters and their lines only.
        {1,
         {"Capítulos", "Operaciones"},
         TVistaPlanificacion::Operaciones,
         {"2:1.0.0", "5:1.1.1", "2:2.0.0", "5:2.1.1", "5:2.2.1"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo * 10 + c.nivel);
        // Taking the fixture down and setting it up by hand gives each case a new project and
        // window. The last one stays for the checks after the loop and for the framework's own
        // TearDown().
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(abrir(c.modo));
        EXPECT_EQ(form->Nivel_Actual(), TVistaPlanificacion::Capitulos);
        if (!c.niveles.isEmpty()) {
            EXPECT_EQ(niveles(), c.niveles);
        }
        form->Fijar_Nivel(c.nivel);
        EXPECT_EQ(filasGrid(), c.filas);
        EXPECT_EQ(form->PlanificacioGdTv->isColumnShown(QStringLiteral("UNIDAD")),
                  c.nivel == TVistaPlanificacion::Operaciones);
    }
    // The footers count each line once, whatever the level: 10 + 4 + 5 TML hours at 4,8 a day.
    for (int nivel : {TVistaPlanificacion::Capitulos, TVistaPlanificacion::Operaciones}) {
        form->Fijar_Nivel(nivel);
        // 19 hours make 19 / 4.8 = 3.958 days. The lines level shows the chapters as well, so a
        // total that added up every row would count the same hours twice.
        EXPECT_NEAR(form->Total_Dias_TML(), 19 / 4.8, 1e-9) << nivel;
    }
    EXPECT_EQ(form->PnlStatusPanel[1]->text(),
              QStringLiteral("Presencia Año 1752 Horas = 4,80 Horas x 365 Días Naturales"));
    EXPECT_EQ(form->PnlStatusPanel[2]->text(), QStringLiteral("Presupuesto: 4 Operaciones"));
    dialogs.verifyDone();
}

TEST_F(VistaPlanigRapida, TheTimeUnitConvertsTheHoursAndNamesTheBand)
{
    ASSERT_NO_FATAL_FAILURE(abrir());
    form->Fijar_Nivel(TVistaPlanificacion::Operaciones);
    const int linea = filaGrid(5, 1, 1, 1);
    ASSERT_GE(linea, 0);
    // Line 1: 20 hours of OP.
    const struct {
        int unidad;
        const char *nombre;
        double op;
    } casos[] = {{1, "Días", 20 / 4.8}, {2, "Sema.", 20 / (1752.0 / 52)}, {3, "Meses", 20 / 146.0}, {0, "Horas", 20}};
    // The cases run in one window, so each conversion must start from the hours and not from the
    // figure shown. The 20 hours make 4.167 days, 0.594 weeks of 1752 / 52 = 33.69 hours, 0.137
    // months of 1752 / 12 = 146 hours, and 20 again with unit 0.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.unidad);
        form->Fijar_Unidad_Tiempo(c.unidad);
        EXPECT_EQ(plan->UnidadTiempo, c.unidad);
        EXPECT_EQ(banda(QStringLiteral("Tiempo")), QStringLiteral("Tiempo en ") + QString::fromUtf8(c.nombre));
        // The row is looked up again after the change of unit, so the check does not depend on the
        // grid keeping its row numbers.
        EXPECT_NEAR(form->PlanificacioGdTv->value(filaGrid(5, 1, 1, 1), QStringLiteral("TempsOP")).toDouble(), c.op,
                    1e-9);
    }
    dialogs.verifyDone();
}

TEST_F(VistaPlanigRapida, TheNarrowingSpringsBackWithNothingSelectedAndTwoChaptersNarrowEverything)
{
    ASSERT_NO_FATAL_FAILURE(abrir());
    form->FiltreBtn->click();
    EXPECT_FALSE(form->FiltreBtn->isChecked());
    EXPECT_FALSE(plan->FiltroLineas().Activa());
    EXPECT_EQ(plan->Horas().RecCount, 4);

    // The second chapter alone: its lines 2 and 3 (the totals count the annex too, which is not there).
    form->PlanificacioGdTv->selectRows({filaGrid(2, 2)});
    // The selection in the grid and the current record of the data are set separately here; both
    // are put on chapter 2 before the click.
    ASSERT_TRUE(plan->PlanData().locate(QStringLiteral("CodPartA;CodPartB;CodPartC"), {2, 0, 0}));
    form->FiltreBtn->click();
    EXPECT_TRUE(form->FiltreBtn->isChecked());
    EXPECT_TRUE(plan->FiltroLineas().Activa());
    EXPECT_FALSE(plan->PorLineas);
    EXPECT_EQ(plan->Horas().RecCount, 2);
    EXPECT_EQ(filasGrid(), QStringList{"2:2.0.0"});
    form->Fijar_Nivel(TVistaPlanificacion::Operaciones);
    EXPECT_EQ(filasGrid(), (QStringList{"2:2.0.0", "3:2.1.0", "5:2.1.1", "3:2.2.0", "5:2.2.1"}));
    EXPECT_NEAR(form->Total_Dias_TML(), 9 / 4.8, 1e-9);
    // The printout takes the same lines.
    const QString pdf = imprimirPdf(1);
    // Excavación belongs to chapter 1, so it must be missing on paper as it is in the grid.
    EXPECT_TRUE(pdf.contains(QStringLiteral("Forjado"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("Excavación"))) << pdf.toStdString();

    form->FiltreBtn->click();
    EXPECT_FALSE(form->FiltreBtn->isChecked());
    EXPECT_FALSE(plan->FiltroLineas().Activa());
    EXPECT_EQ(plan->Horas().RecCount, 4);
    // Two chapters, three work units and three lines. The count of 4 above is higher than the
    // three lines because it takes in the annex.
    EXPECT_EQ(filasGrid().size(), 8);
    dialogs.verifyDone();
}

TEST_F(VistaPlanigRapida, TheCrewButtonsSizeTheLinesAndTheBoxesFollowTheTotals)
{
    // Line 1 has 20 h OP and 10 h PE; line 2 12 h OP and 4 h AY; line 3 5 h of each.
    const struct {
        const char *boton;
        int op, ay, pe;
        bool ay_marcado;
        int obreros, dias;
        double numOp1, numPe1, numAy2;
    } casos[] = {
        // AY unticked keeps each line's own helpers.
        {"PorCategoriasBtn", 4, 3, 2, false, 0, 0, 4, 2, 1},
        {"PorCategoriasBtn", 4, 3, 2, true, 0, 0, 4, 2, 3},
        // Six workers shared by each line's hours.
        {"PorObrerosBtn", 0, 0, 0, true, 6, 0, 4, 2, 1.5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.boton) + (c.ay_marcado ? "+AY" : ""));
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(abrir());
        form->NumOPEdt->setValue(c.op);
        form->NumAYEdt->setValue(c.ay);
        form->NumPeEdt->setValue(c.pe);
        form->NumAYChk->setChecked(c.ay_marcado);
        form->NumObrersEdt->setValue(c.obreros);
        // The button is found by its object name, so the names in the table above must follow
        // those of the form.
        form->findChild<QToolButton *>(QLatin1String(c.boton))->click();
        EXPECT_DOUBLE_EQ(l(1, "NumOp"), c.numOp1);
        EXPECT_DOUBLE_EQ(l(1, "NumPe"), c.numPe1);
        EXPECT_DOUBLE_EQ(l(2, "NumAy"), c.numAy2);
        // The boxes take the rounded crews of the totals read again.
        EXPECT_EQ(form->NumOPEdt->value(), plan->Personal().AvgOPAmort);
        EXPECT_EQ(form->NumObrersEdt->value(), plan->Personal().AvgTotalAmort());
        EXPECT_EQ(form->Vel75Lbl[3]->text(), QString::number(plan->Personal().AvgTotalAmort()));
    }
    dialogs.verifyDone();
}

TEST_F(VistaPlanigRapida, PlanningByDaysLandsOnTheDaysAskedWithOneCorrection)
{
    ASSERT_NO_FATAL_FAILURE(abrir());
    // The three goals run in the same window with no new project in between, so each starts from
    // the crews the one before has left.
    for (int dias : {2, 5, 10}) {
        SCOPED_TRACE(dias);
        form->TotalDiesEdt->setValue(dias);
        form->PorDiasBtn->click();
        // The days box shows the days the crews give, which are those asked.
        EXPECT_EQ(form->TotalDiesEdt->value(), dias);
        // HoresTeorTML is in hours, and 4.8 turns it into days. The box holds whole days, while
        // this figure may lie up to one day away.
        EXPECT_NEAR(plan->Horas().HoresTeorTML / 4.8, dias, 1.0);
    }
    dialogs.verifyDone();
}

TEST_F(VistaPlanigRapida, BothPrintoutsShowTheDaysAndCrewsOfTheGrid)
{
    ASSERT_NO_FATAL_FAILURE(abrir());
    form->Fijar_Nivel(TVistaPlanificacion::Operaciones);
    const int l1 = filaGrid(5, 1, 1, 1), l2 = filaGrid(5, 2, 1, 1);
    ASSERT_GE(l1, 0);
    ASSERT_GE(l2, 0);
    foto(form.get(), QStringLiteral("planificacion_rapida_vista"));

    const QString planificacion = imprimirPdf(1);
    EXPECT_TRUE(planificacion.contains(QStringLiteral("Planificación"))) << planificacion.toStdString();
    EXPECT_TRUE(planificacion.contains(QStringLiteral("Excavación"))) << planificacion.toStdString();
    // The figures searched for are read from the grid, so the printout is held against the screen
    // and not against fixed numbers.
    for (int fila : {l1, l2})
        for (const char *campo : {"TempsOP", "ReqDiesOP", "ReqDiesTML", "ReqDiesTML80", "RepHores"})
            EXPECT_TRUE(planificacion.contains(celda(fila, campo))) << campo << " " << celda(fila, campo).toStdString();
    // This word tells the two printouts apart: it must be missing here and present in the second
    // one.
    EXPECT_FALSE(planificacion.contains(QStringLiteral("Plantilla")));

    const QString personal = imprimirPdf(2);
    EXPECT_TRUE(personal.contains(QStringLiteral("RecursosHumanos"))) << personal.toStdString();
    // Crews at this speed are three quarters of the full ones: 3 gives 2.25 and 1 gives 0.75.
    EXPECT_TRUE(personal.contains(QStringLiteral("NºObrerosVelocidad75"))) << personal.toStdString();
    // Line 2's crews at both speeds: 3 + 1 workers, 2,25 + 0,75.
    for (const char *valor : {"3,00", "4,00", "2,25", "0,75", "3,00"})
        EXPECT_TRUE(personal.contains(QLatin1String(valor))) << valor;
    for (const char *campo : {"AvgTotal", "AvgTotal80"})
        EXPECT_TRUE(personal.contains(celda(l1, campo))) << campo;
    EXPECT_TRUE(personal.contains(QStringLiteral("Plantilla"))) << personal.toStdString();
    // Printing must leave its dataset closed.
    EXPECT_FALSE(plan->RenProyBaseRptQu().isActive());
}

TEST_F(VistaPlanigRapida, TheExportAsksBeforeReplacingAFileThere)
{
    ASSERT_NO_FATAL_FAILURE(abrir());
    QStringList abiertos;
    // Takes the place of the desktop: the path is noted, no program is started, and true reports
    // the file as opened.
    sys::setDesktopOpener([&](const QString &ruta) {
        abiertos << ruta;
        return true;
    });
    // Runs on a failed ASSERT too. The opener holds a reference to abiertos, so it must be gone
    // before that list is.
    const auto fin = qScopeGuard([] { sys::setDesktopOpener({}); });
    // Ruta_Exportar() ends with the dot, so only the extension is added.
    const QString html = form->Ruta_Exportar() + QStringLiteral("html");
    EXPECT_EQ(QFileInfo(html).fileName(), QStringLiteral("Planificacion.html"));
    EXPECT_EQ(QFileInfo(html).dir().dirName(), QStringLiteral("Exportar"));
    // A file already there would bring up the question about replacing it, and no answer is queued
    // for it yet.
    QFile::remove(html);
    form->ExportarHtmlAct->trigger();
    ASSERT_EQ(abiertos, QStringList{html});
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Cimentación")));
    f.close();
    // There now: No keeps it and opens nothing.
    dialogs.answerMessage(ui::Answer::No, QStringLiteral("a exportar ya existe"));
    form->ExportarHtmlAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(abiertos.size(), 1);
    QFile::remove(html);
    QFile::remove(form->Ruta_Exportar() + QStringLiteral("xlsx"));
    form->ExportarExcelAct->trigger();
    ASSERT_EQ(abiertos.size(), 2);
    EXPECT_EQ(QFileInfo(abiertos.last()).fileName(), QStringLiteral("Planificacion.xlsx"));
    QFile::remove(abiertos.last());
}

TEST_F(VistaPlanigRapida, TheEditorsPlaceIsFoundAndThePlaceTheViewStoodOnComesBack)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // The editor stood on line 2.1.1: the chapters page opens on chapter 2; the user goes to
    // the lines, moves to line 2.2.1 and closes: the editor goes there.
    budgets_quick_fiebdc::PosicionLinea posicion{QStringLiteral("EDI"), 2, 1, 1};
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *v = qobject_cast<TVistaPlanigRapidForm *>(d);
            EXPECT_TRUE(v);
            if (!v)
                return int(QDialog::Rejected);
            // This window is the one Mostrar_Planificacion makes, not the form member, yet it
            // works on the fixture's plan, so its current row can be read and moved from here.
            db::QueryDataset &q = plan->PlanData();
            EXPECT_EQ(q.field("Tipus").asInt(), 2);
            EXPECT_EQ(q.field("CodPartA").asInt(), 2);
            // A level change keeps the row in view: the chapter, now among its lines.
            v->Fijar_Nivel(TVistaPlanificacion::Operaciones);
            EXPECT_EQ(q.field("Tipus").asInt(), 2);
            EXPECT_EQ(q.field("CodPartA").asInt(), 2);
            EXPECT_TRUE(q.locate(QStringLiteral("CodPartA;CodPartB;CodPartC"), {2, 2, 1}));
            return int(QDialog::Accepted);
        },
        QStringLiteral("VistaPlanigRapidForm"));
    // posicion goes in as the place to open on and is overwritten with the row the view stood on
    // at the end: 2.1.1 goes in and 2.2.1 comes out.
    TVistaPlanigRapidForm::Mostrar_Planificacion(nullptr, posicion);
    dialogs.verifyDone();
    EXPECT_EQ(posicion.codBas, QStringLiteral("EDI"));
    EXPECT_EQ(posicion.codPartA, 2);
    EXPECT_EQ(posicion.codPartB, 2);
    EXPECT_EQ(posicion.codPartC, 1);
    EXPECT_FALSE(plan->PlanData().isActive());
}

TEST_F(VistaPlanigRapida, AProjectLackingAnHourPriceAsksForThemAsTheViewShows)
{
    // Each round starts from a new project and clears one price only, which shows that a single
    // missing price is enough to bring up the dialog.
    for (const char *precio : {"THORA_OP", "THORA_AY", "THORA_PE"}) {
        SCOPED_TRACE(precio);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(obra());
        dm->Ejecutar_SQL(db::SqlStatement(
            QStringLiteral("UPDATE PROYECT SET %1 = 0 WHERE IDPROYECT = 1").arg(QLatin1String(precio))));
        // The update went straight to the table, so the open dataset is read again and set back on
        // project 1 before the window is made.
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dialogs.answerDialog([](QDialog *d) { return qobject_cast<planning::TSelectPreuMobraForm *>(d) ? 0 : -1; },
                             QStringLiteral("SelectPreuMobraForm"));
        // abrir() is not used, as it would build the project again; the price has to be missing
        // and the answer queued before the window shows.
        form = std::make_unique<TVistaPlanigRapidForm>(*plan);
        form->show();
        QCoreApplication::processEvents();
        dialogs.verifyDone();
        // Cancelled: the crews stay as they were.
        EXPECT_DOUBLE_EQ(l(1, "NumOp"), 2);
    }
}

TEST_F(VistaPlanigRapida, AcceptedHourPricesReachTheLinesAndTheCrewsAreSizedAgainByTheWorkers)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // Gives every line of the project a price, a labour share of 0.5 and its hour prices. The
    // recalculation that follows turns them into yields, and the check on REND_OP makes sure there
    // is one to compare later.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRECIO_OPE = 100, CoefMoEstimat = 0.5, PHORA_OP = 20, "
                                      "PHORA_AY = 17, PHORA_PE = 15 WHERE IDPROYECT = 1"));
    dm->Recalcular_Presupuesto();
    ASSERT_GT(l(1, "REND_OP"), 0);
    form = std::make_unique<TVistaPlanigRapidForm>(*plan);
    form->show();
    QCoreApplication::processEvents();
    // Read before the prices change, since the crews sized afterwards are measured against this
    // number.
    const int obreros = form->NumObrersEdt->value();
    ASSERT_GT(obreros, 0);
    dialogs.answerDialog(
        [this](QDialog *d) {
            auto *f = qobject_cast<planning::TSelectPreuMobraForm *>(d);
            if (!f)
                return -1;
            fotoEncima(f, QStringLiteral("planificacion_rapida_precios"));
            // With the old price selected, the typed 25 replaces it instead of being added to its
            // digits.
            f->deTHORA_OP->setFocus();
            f->deTHORA_OP->selectAll();
            QTest::keyClicks(f->deTHORA_OP, QStringLiteral("25"));
            // Typing alone does not end the edit: no Enter is sent and the focus stays, so the
            // signal is emitted by hand.
            emit f->deTHORA_OP->editingFinished();
            f->accept();
            return f->result();
        },
        QStringLiteral("SelectPreuMobraForm"));
    form->PreusMObraAct->trigger();
    dialogs.verifyDone();
    for (int numreg : {1, 2, 3})
        EXPECT_DOUBLE_EQ(l(numreg, "PHORA_OP"), 25) << numreg;
    // The yields follow the new price (the quick estimate: 59 % of the labour over its hour price)...
    const double coste = l(1, "T_COSTE_REG");
    // Half the cost is labour, 59 % of that is OP, and dividing by the price of 25 gives hours. A
    // cost of 1000 would give 500, then 295, then 11.8 hours, and 1.18 after the division by 10.
    EXPECT_NEAR(l(1, "REND_OP"), 0.5 * coste * 0.59 / 25 / 10, 1e-4);
    // ...and every line's crews share the workers the box held.
    for (int numreg : {1, 2, 3})
        EXPECT_NEAR(l(numreg, "NumOp") + l(numreg, "NumAy") + l(numreg, "NumPe"), obreros, 1e-9) << numreg;
}

TEST_F(VistaPlanigRapida, GenerarPlanningNeedsWorkersAndThenWritesTheLevelInViewAndShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(abrir());
    QList<std::pair<QDateTime, QDateTime>> mostrados;
    // Stands in for the Gantt view and only notes the dates it would be given. It captures
    // mostrados by reference, so the guard below clears it on every way out of the test.
    planning::GeneracionPlan::Fijar_Mostrar_Plan(
        [&](QWidget *, int, const QString &, const QDateTime &inicio, const QDateTime &fin) {
            mostrados << std::pair{inicio, fin};
        });
    const auto fin = qScopeGuard([] { planning::GeneracionPlan::Fijar_Mostrar_Plan({}); });
    // Tasks carry the id of their planning project, not that of the budget, so the count goes
    // through GANTT_PROYECTOS.
    const auto tareas = [this] {
        return int(valor("SELECT COUNT(*) FROM GANTT_TAREAS WHERE TaidProject IN (SELECT IDPROJECT FROM "
                         "GANTT_PROYECTOS WHERE IDPROYECTO = 1)"));
    };

    form->NumObrersEdt->setValue(0);
    // Only the message is queued here: with no workers the click must stop before the dialog for
    // the type of planning.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar un nº de obreros o un nº de días"));
    form->sbDiagramaGantt->click();
    dialogs.verifyDone();
    EXPECT_EQ(tareas(), 0);
    EXPECT_TRUE(mostrados.isEmpty());

    // The chapters in view, one after the other from 02/03/2026, for the days of the box.
    form->NumObrersEdt->setValue(4);
    form->TotalDiesEdt->setValue(6);
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *t = qobject_cast<planning::TFormTipoPlanificacionRapido *>(d);
            if (!t)
                return -1;
            t->FechaInicioEdt->setDate(QDate(2026, 3, 2));
            t->LinealRb->setChecked(true);
            t->accept();
            return t->result();
        },
        QStringLiteral("FormTipoPlanificacionRapido"));
    form->sbDiagramaGantt->click();
    dialogs.verifyDone();
    // Two chapters and the three summary rows.
    EXPECT_EQ(tareas(), 5);
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_EQ(mostrados[0].first, QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    // The end is the first moment after the last day: six days from 2 March run to the end of the
    // 7th, which is the 8th at 00:00.
    EXPECT_EQ(mostrados[0].second, QDateTime(QDate(2026, 3, 8), QTime(0, 0)));
    // The grid is still there, on its level.
    EXPECT_EQ(filasGrid(), (QStringList{"2:1.0.0", "2:2.0.0"}));
}

TEST_F(VistaPlanigRapida, TheAbbreviatedTextIsOfferedUntickedOnlyWhileTheLinesAreInView)
{
    ASSERT_NO_FATAL_FAILURE(abrir());
    for (int nivel :
         {TVistaPlanificacion::Capitulos, TVistaPlanificacion::UnidadesObra, TVistaPlanificacion::Operaciones}) {
        SCOPED_TRACE(nivel);
        form->Fijar_Nivel(nivel);
        dialogs.answerDialog(
            [nivel](QDialog *d) {
                auto *c = d->findChild<QCheckBox *>(QStringLiteral("CasillaCb1"));
                EXPECT_TRUE(c);
                if (c) {
                    EXPECT_EQ(c->text(), QStringLiteral("Texto Abreviado"));
                    // The box is there on all three levels; only its being enabled depends on the
                    // level.
                    EXPECT_EQ(c->isEnabled(), nivel == TVistaPlanificacion::Operaciones);
                    EXPECT_FALSE(c->isChecked());
                }
                return int(QDialog::Rejected);
            },
            QStringLiteral("EscollirForm"));
        // Cancelled: nothing is printed.
        form->PrintBtn->click();
        dialogs.verifyDone();
    }
}

TEST_F(VistaPlanigRapida, TheProgramSetsBothEditorsPlanningToThisView)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    planning::Registrar_Modulos_Planificacion();
    // The registration outlives the test, so it is cleared again even when an ASSERT ends the test
    // early.
    const auto fin = qScopeGuard([] { budgets_quick_fiebdc::Fijar_Planificacion_Rapida({}); });
    ASSERT_TRUE(budgets_quick_fiebdc::Planificacion_Rapida());
    budgets_quick_fiebdc::PosicionLinea posicion{QStringLiteral("EDI"), 1, 1, 1};
    dialogs.answerDialog([](QDialog *d) { return qobject_cast<TVistaPlanigRapidForm *>(d) ? 0 : -1; },
                         QStringLiteral("VistaPlanigRapidForm"));
    budgets_quick_fiebdc::Planificacion_Rapida()(nullptr, posicion);
    dialogs.verifyDone();
    // It stood on chapter 1, which the editor gets back.
    EXPECT_EQ(posicion.codPartA, 1);
    // The view opens on the chapters, and a chapter row has 0 for unit and line. So 1.1.1 goes in
    // and 1.0.0 comes out, although the dialog was rejected.
    EXPECT_EQ(posicion.codPartB, 0);
    EXPECT_EQ(posicion.codPartC, 0);
}

TEST_F(VistaPlanigRapida, ACategoryBoxLightsTheThreeAndTheWorkersOrDaysBoxItself)
{
    ASSERT_NO_FATAL_FAILURE(abrir());
    // A box counts as lit when it has a style sheet of its own. The names come in the order of the
    // loop, not in the order of lighting.
    const auto resaltadas = [this] {
        QStringList r;
        for (QSpinBox *s : {form->NumOPEdt, form->NumAYEdt, form->NumPeEdt, form->NumObrersEdt, form->TotalDiesEdt})
            if (!s->styleSheet().isEmpty())
                r << s->objectName();
        return r;
    };
    // The signal is emitted without a change of value, so ending the edit is enough to light a
    // box. Each signal must also put out what the one before had lit.
    emit form->NumAYEdt->editingFinished();
    EXPECT_EQ(resaltadas(), (QStringList{"NumOPEdt", "NumAYEdt", "NumPeEdt"}));
    emit form->NumObrersEdt->editingFinished();
    EXPECT_EQ(resaltadas(), QStringList{"NumObrersEdt"});
    emit form->TotalDiesEdt->editingFinished();
    EXPECT_EQ(resaltadas(), QStringList{"TotalDiesEdt"});
}
