// "Control de Incentivos": the current project's chart opened under its lock (refused when held
// elsewhere), its rates and figures, the chapter filter, the switch to another project and the
// listing with its whole-number totals.
#include "followup/incentivos/tformlistcontrolincentivos.h"
#include "followup/incentivos/tformpresenciaincentivos.h"

#include "../horas/ventanashoras.h"

#include "core/datos/rutinasdatos.h"
#include "platform/report/document.h"
#include "planning/presencia/tformpresenciatrabajos.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using followup::TFormListControlIncentivos;
using followup::TFormPresenciaIncentivos;

namespace {

// Gives the current project its hourly rates on top of the shared cards, before a window is
// opened, since the window reads them on opening.
struct Incentivos : VentanasHorasTest {
    void SetUp() override
    {
        VentanasHorasTest::SetUp();
        if (HasFatalFailure())
            return;
        // Own skilled-worker price, the agreement's for the helper, none for the labourer.
        db().execute(db::SqlStatement("UPDATE PROYECT SET THORA_OP = 12.5, TCONV_OP = 10, THORA_AY = 0, TCONV_AY = 9, "
                                      "THORA_PE = -1, TCONV_PE = 0 WHERE IDPROYECT = 3"));
    }
    std::unique_ptr<TFormPresenciaIncentivos> abrir()
    {
        auto w = std::make_unique<TFormPresenciaIncentivos>();
        // The unique_ptr owns the window; with delete-on-close left on, closing it would destroy
        // it a second time. It also lets a test look at the lock after close().
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(w->Abrir());
        return w;
    }
    // Hides the base's helper of the same name, hence the qualified call below. The listing is
    // built from the window's list, caption and rates as they are at that moment, so call it again
    // after each change of filter.
    static QStringList textos(TFormPresenciaIncentivos &w)
    {
        TFormListControlIncentivos l(w.Lista(), w.Proyecto(), w.windowTitle(), w.Tarifas());
        return VentanasHorasTest::textos(l);
    }
};

} // namespace

TEST_F(Incentivos, OpensOnTheCurrentChartWithTheProjectsRatesAndHoldsItsLock)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Control de incentivos. Todos los capítulos. ");
    EXPECT_EQ(w->deDescProyecto->text(), "P-03 - Nave industrial");
    EXPECT_EQ(ids(*w), QStringList({"7001", "7002", "7003", "7004", "7005", "7006", "7007"}));
    // The own price 12.5 wins over the agreement's 10; an own price of 0 gives way to the
    // agreement's 9; with -1 and 0 neither is above zero and the rate is 0.
    EXPECT_DOUBLE_EQ(w->Tarifas().op, 12.5);
    EXPECT_DOUBLE_EQ(w->Tarifas().ay, 9);
    EXPECT_DOUBLE_EQ(w->Tarifas().pe, 0);
    EXPECT_EQ(w->findChild<QLabel *>("stPreciosHora")->text(), "Precios hora: OP = 12,50€, AY = 9,00€, PE = 0,00€");
    EXPECT_EQ(w->findChild<QLabel *>("stIncentivo")->text(), "Incentivo = Horas ahorradas * 0.7 * Precio Hora");
    // 7003 granted 8 skilled-worker hours, used 7: one saved at 0.7 × 12.5.
    const followup::FilaHoras &o = w->Filas()[2];
    EXPECT_DOUBLE_EQ(o.incentivosOp, 0.7 * 12.5);
    // Footers add the leaf rows once: 7 + 3 skilled-worker hours used.
    EXPECT_EQ(pie(*w, "SumaOp"), "10,00");
    EXPECT_EQ(pie(*w, "taDescription"), "Totales: ");
    EXPECT_TRUE(w->Bloqueo_Vigente());
    auto otro = otroPuesto();
    // The attempt comes from another connection while the window is still open, so it must fail;
    // the same attempt succeeds once the window has closed.
    EXPECT_FALSE(otro.tomar(kPlan));
    // Closed, it lets the chart go before it is gone.
    w->show();
    w->close();
    EXPECT_TRUE(otro.tomar(kPlan));
}

TEST_F(Incentivos, AChartHeldElsewhereIsRefusedAndTheListStaysEmpty)
{
    auto otro = otroPuesto();
    ASSERT_TRUE(otro.tomar(kPlan));
    DialogScript guion;
    // Answers are queued before the action that raises the message, because the message is dealt
    // with inside the call. verifyDone then proves that it did appear.
    guion.answerMessage(ui::Answer::Ok, "en uso");
    TFormPresenciaIncentivos w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(w.Abrir());
    guion.verifyDone();
    EXPECT_TRUE(w.Filas().empty());
    EXPECT_TRUE(w.deDescProyecto->text().isEmpty());
    EXPECT_FALSE(w.Bloqueo_Vigente());
    // Nothing to detail.
    guion.answerMessage(ui::Answer::Ok, "No hay tareas de las cuales ver el detalle de trabajos realizados. ");
    w.sbDetalles->click();
    guion.verifyDone();
}

TEST_F(Incentivos, AProjectWithoutChartIsToldAndTheWindowCloses)
{
    // Without this wrapper a failed search for project 5 would leave the test running on the wrong
    // current project.
    ASSERT_NO_FATAL_FAILURE(actual(5));
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, "no tiene un diagrama de Gantt asociado");
    TFormPresenciaIncentivos w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    // Showing the window is enough to start the opening here; Abrir is not called. The message is
    // answered during show(), while the closing is checked only after pending events have run.
    w.show();
    guion.verifyDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Incentivos, TheFilterKeepsTheCurrentRowsChapterAndTogglesBack)
{
    auto w = abrir();
    struct Caso {
        qint64 fila;
        QStringList lista;
        const char *capitulo;
    };
    // The filter is tried from an operation, from a chapter row itself and from the last row of
    // the plan. From 7004 it climbs through 7002 to chapter 7001 and keeps that chapter's four
    // rows.
    for (const Caso &c : {Caso{7004, {"7001", "7002", "7003", "7004"}, "Movimiento de tierras"},
                          Caso{7005, {"7005", "7006", "7007"}, "Cimentación"},
                          Caso{7007, {"7005", "7006", "7007"}, "Cimentación"}}) {
        SCOPED_TRACE(c.fila);
        // Btn_BuscarClick works from the list's current row, so the row is located first. The same
        // row must still be current after filtering and after going back, though its position in
        // the list changes.
        ASSERT_TRUE(w->Lista().locate("idtask", {c.fila}));
        w->Btn_BuscarClick();
        EXPECT_EQ(ids(*w), c.lista);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Control de incentivos. Capítulo: ") + QString::fromUtf8(c.capitulo));
        EXPECT_EQ(w->Fila_Actual()->idTask, c.fila);
        w->Btn_BuscarClick();
        EXPECT_EQ(ids(*w).size(), 7);
        EXPECT_EQ(w->Fila_Actual()->idTask, c.fila);
        EXPECT_EQ(w->windowTitle(), "Control de incentivos. Todos los capítulos. ");
    }
}

TEST_F(Incentivos, ASwitchThatFailsKeepsTheChartShownAndHeld)
{
    auto w = abrir();
    DialogScript guion;
    // A project without chart.
    guion.answerMessage(ui::Answer::Ok, "Sólo puede seleccionar aquellos proyectos");
    w->Seleccionar_Proyecto(5, "-@+P-05 - Local");
    // A chart held elsewhere.
    auto otro = otroPuesto();
    // The rival holds chart 8 before the switch is tried, so the project does have a chart and the
    // refusal comes from the lock.
    ASSERT_TRUE(otro.tomar(8));
    guion.answerMessage(ui::Answer::Ok, "en uso");
    w->Seleccionar_Proyecto(4, "8-@+P-04 - Vivienda");
    guion.verifyDone();
    // Both refusals must leave everything as it was: project, caption, rows and lock. The new
    // chart therefore has to be secured before the old one is given up.
    EXPECT_EQ(w->idProyecto(), kProyecto);
    EXPECT_EQ(w->deDescProyecto->text(), "P-03 - Nave industrial");
    EXPECT_EQ(ids(*w).size(), 7);
    EXPECT_TRUE(w->Bloqueo_Vigente());
    // A third session is needed because the second is busy holding chart 8, and another attempt
    // with it would replace the dataset behind that hold.
    auto tercero = otroPuesto();
    EXPECT_FALSE(tercero.tomar(kPlan));

    // Once free, the switch takes it, the filter goes off and the old chart is let go.
    otro.t.reset();
    // The dataset goes before the connection it was built on, and with both gone chart 8 is free.
    otro.c.reset();
    // The filter is switched on first, so that the check on Filtrado() below shows the switch
    // clearing it.
    w->Btn_BuscarClick();
    w->Seleccionar_Proyecto(4, "8-@+P-04 - Vivienda");
    EXPECT_EQ(w->idProyecto(), 4);
    EXPECT_EQ(w->chart(), 8);
    EXPECT_EQ(ids(*w), QStringList{"8001"});
    EXPECT_FALSE(w->Filtrado());
    EXPECT_EQ(w->deDescProyecto->text(), "P-04 - Vivienda");
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 4);
    // The old chart is now free and the new one is held by the window, so the same session gets
    // the first and is refused the second.
    EXPECT_TRUE(tercero.tomar(kPlan));
    EXPECT_FALSE(tercero.tomar(8));
}

TEST_F(Incentivos, TheListingsTotalsAreWholeNumbersTiesToEven)
{
    struct Caso {
        double valor;
        const char *texto;
    };
    // An exact half goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2, and
    // -2.5 gives -2. 1234.5 rounds to 1234 and is printed with a point between the thousands.
    for (const Caso &c : {Caso{17.9, "18"}, Caso{17.5 + 0.4, "18"}, Caso{0.5, "0"}, Caso{1.5, "2"}, Caso{2.5, "2"},
                          Caso{-2.5, "-2"}, Caso{1234.5, "1.234"}})
        EXPECT_EQ(TFormListControlIncentivos::Total(c.valor), QString::fromLatin1(c.texto)) << c.valor;
}

TEST_F(Incentivos, TheListingPrintsTheListAsFilteredWithItsCriterionAndTotal)
{
    auto w = abrir();
    // contains() on a string list compares whole entries, so a total such as 16 must be printed as
    // a text of its own to be found.
    QStringList t = textos(*w);
    EXPECT_TRUE(t.contains("Control de Incentivos"));
    EXPECT_TRUE(t.contains("Proyecto: P-03 - Nave industrial"));
    EXPECT_TRUE(t.contains("Criterio de selección: Todos los capítulos. "));
    EXPECT_TRUE(t.contains(" Precios Hora: OP = 12,50€, AY = 9,00€, PE = 0,00€"));
    EXPECT_TRUE(t.contains("TOTAL PROYECTO: "));
    EXPECT_TRUE(t.contains("Hormigón en zapatas"));
    // Used hours of the leaves: 7 + 2 + 3 + 4.
    EXPECT_TRUE(t.contains("16"));
    // 7006 is a work unit; the filter widens it to its chapter 7005, whose only card is the 4
    // labourer hours on 7007.
    ASSERT_TRUE(w->Lista().locate("idtask", {7006}));
    w->Btn_BuscarClick();
    t = textos(*w);
    EXPECT_TRUE(t.contains("Criterio de selección: Capítulo: Cimentación"));
    EXPECT_TRUE(t.contains("TOTAL CAPITULO: "));
    EXPECT_FALSE(t.contains("Excavación a máquina"));
    EXPECT_TRUE(t.contains("4")); // the labourer's hours of the chapter
}

TEST_F(Incentivos, DetailsShowTheCardsOfTheRowsRangeUnderItsCaption)
{
    auto w = abrir();
    struct Caso {
        qint64 fila;
        int fichas;
        const char *titulo;
    };
    // Cards 1 and 2 on 7003, 3 on 7004, 4 on 7007.
    for (const Caso &c : {Caso{7001, 3, "1, Movimiento de tierras"}, Caso{7002, 3, "2, Excavación"},
                          Caso{7004, 1, "4, Carga de tierras"}, Caso{7005, 1, "5, Cimentación"}}) {
        SCOPED_TRACE(c.fila);
        ASSERT_TRUE(w->Lista().locate("idtask", {c.fila}));
        DialogScript guion;
        QString titulo;
        // No record count can be -1, so a dialog that never ran its answer cannot pass for one
        // with few cards.
        int fichas = -1;
        guion.answerDialog(
            [&](QDialog *d) {
                // The cast is unchecked and relies on the dialog name given below. Caption and
                // count are copied out here, while the dialog is open, and compared after the
                // click returns.
                auto *detalle = static_cast<planning::TFormPresenciaTrabajos *>(d);
                titulo = detalle->windowTitle();
                fichas = detalle->qrFichas[0]->recordCount();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FormPresenciaTrabajos"));
        w->sbDetalles->click();
        guion.verifyDone();
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(fichas, c.fichas);
    }
}

TEST_F(Incentivos, TheInfoBandsKeepTheirColourUnderEveryRowsStyle)
{
    auto w = abrir();
    ui::DataGrid &g = *w->grHoras;
    // The hook is called directly further down, so it must be set; calling an empty one would
    // throw.
    ASSERT_TRUE(g.customDrawCell);
    const QColor info = g.palette().color(QPalette::ToolTipBase);
    struct Caso {
        int fila; // 0 chapter, 1 work unit, 2 operation
        const char *columna;
        bool informativa;
        QColor texto;
        bool negrita;
    };
    const QColor granate(0x80, 0x00, 0x00);
    // Chapters are maroon and bold, work units maroon only, operations in the palette's text
    // colour. Banded and plain columns are mixed in, to show that the band changes the background
    // and nothing else.
    const Caso casos[] = {
        {0, "HorasConOp", true, granate, true},      {0, "SumaOp", false, granate, true},
        {1, "TotalAhorradas", true, granate, false}, {2, "HorasAhorroPe", true, g.palette().color(QPalette::Text), false},
        {2, "IncentivosOp", false, g.palette().color(QPalette::Text), false},
    };
    // The painter only needs a device to exist; the checks read the cell's fields, not the pixels.
    // The image is declared first so that it outlives the painter.
    QImage lienzo(8, 8, QImage::Format_RGB32);
    QPainter pintor(&lienzo);
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.fila << " " << c.columna);
        ui::CellDraw celda;
        celda.row = c.fila;
        celda.column = QLatin1String(c.columna);
        // The row's own style is filled in first and the hook then works on top of it. Skipping
        // this call would leave the text colour and bold type of the row untested.
        g.cellLook(c.fila, g.columnIndex(celda.column), celda.background, celda.textColor, celda.font);
        EXPECT_FALSE(g.customDrawCell(pintor, celda));
        EXPECT_EQ(celda.background, c.informativa ? info : QColor(Qt::white));
        EXPECT_EQ(celda.textColor, c.texto);
        EXPECT_EQ(celda.font.bold(), c.negrita);
    }
    // A selected cell keeps the selection's look.
    ui::CellDraw elegida;
    elegida.row = 0;
    elegida.column = QStringLiteral("HorasConOp");
    elegida.selected = true;
    // Unselected, this same cell takes the band colour in the first case above, so only the
    // selection can explain the blue staying.
    elegida.background = Qt::blue;
    g.customDrawCell(pintor, elegida);
    EXPECT_EQ(elegida.background, QColor(Qt::blue));
}
