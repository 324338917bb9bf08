// "Comparativo de Mano de Obra": the labour figures of the current chart, the average speed after
// each change, the incidents record of a chapter (saved, refused, consulted, gone), the listings
// and what closing remembers.
#include "followup/evolucion/tformlistsegobevolucionobra.h"
#include "followup/evolucion/tformsegobevolucionobra.h"
#include "followup/evolucion/tformsegobevolucionobraficha.h"
#include "followup/evolucion/tformsegobevolucionobralistados.h"

#include "../horas/ventanashoras.h"

#include "core/lib/registro.h"
#include "followup/horas/incidenciastarea.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kuvo;
using namespace kuvo::test;
using followup::TFormSegObEvolucionObra;
using followup::TFormSegObEvolucionObraFicha;

namespace {

struct ManoObra : VentanasHorasTest {
    std::unique_ptr<TFormSegObEvolucionObra> abrir()
    {
        auto w = std::make_unique<TFormSegObEvolucionObra>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(w->Abrir());
        return w;
    }
    void fijar(int tarea, const char *asignacion)
    {
        db().execute(db::SqlStatement(QStringLiteral("UPDATE GANTT_TAREAS SET %1 WHERE IdTask = :1")
                                          .arg(QLatin1String(asignacion)))
                         .bind("1", id(tarea)));
    }
    static const followup::FilaHoras &fila(const TFormSegObEvolucionObra &w, int tarea)
    {
        for (const followup::FilaHoras &f : w.Filas())
            if (f.idTask == id(tarea))
                return f;
        static followup::FilaHoras nada;
        ADD_FAILURE() << "no row " << tarea;
        return nada;
    }
    // The record answered by `hacer` on the fields and buttons.
    static ui::ScriptedDialogs::DialogAnswer responder(std::function<void(TFormSegObEvolucionObraFicha &)> hacer)
    {
        return [hacer](QDialog *d) {
            auto *f = qobject_cast<TFormSegObEvolucionObraFicha *>(d);
            EXPECT_TRUE(f);
            if (f)
                hacer(*f);
            return d->result();
        };
    }
    static void teclear(TFormSegObEvolucionObraFicha &f, int campo, const QString &texto)
    {
        QLineEdit *e = f.campos[std::size_t(campo)];
        e->setText(texto);
        e->setModified(true);
        emit e->editingFinished();
    }
    template <class Listado, class... Args>
    static QStringList textos(TFormSegObEvolucionObra &w, Args &...args)
    {
        Listado l(w.Lista(), args..., followup::CabeceraEvolucion{w.Proyecto(), w.windowTitle(), w.Texto_Velocidad()});
        return VentanasHorasTest::textos(l);
    }
};

} // namespace

TEST_F(ManoObra, OpensWithTheLabourFiguresTheMendedLegendAndNoAverageYet)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Comparativo de Mano de Obra. Todos los capítulos. ");
    EXPECT_EQ(w->findChild<QLabel *>("stLeyenda")->text(),
              "Velocidad de trabajo: Muy Buena (v >= 85 color verde), Buena (85 > v >= 75 amarillo), Deficiente (75 > v rojo)");
    // Chapter 7001: cards from the 2nd to the 5th, 4 days of the 6 planned.
    const followup::FilaHoras &c = fila(*w, 1);
    EXPECT_DOUBLE_EQ(c.diasEmpleados, 4);
    EXPECT_DOUBLE_EQ(c.porcentajeDias, 4 * 100.0 / 6);
    EXPECT_DOUBLE_EQ(c.actividad, 0); // not finished
    EXPECT_EQ(w->Texto_Velocidad(), "0,00 ");
    EXPECT_EQ(pie(*w, "Actividad"), "0,00 ");
    EXPECT_EQ(pie(*w, "TotalEmpleadas"), "16,00");
    EXPECT_TRUE(w->Bloqueo_Vigente());
}

TEST_F(ManoObra, FinishedChaptersGiveTheAverageAfterEveryComputationAndFilter)
{
    fijar(1, "FlagFinalizada = TRUE");
    fijar(5, "FlagFinalizada = TRUE");
    auto w = abrir();
    // 6 × 75 / 4 and, for one card day of 3 planned, 3 × 75 / 1.
    EXPECT_DOUBLE_EQ(fila(*w, 1).actividad, 112.5);
    EXPECT_DOUBLE_EQ(fila(*w, 5).actividad, 225);
    EXPECT_EQ(w->Texto_Velocidad(), "168,75 ");
    ASSERT_TRUE(w->Lista().locate("idtask", {id(5)}));
    w->Btn_BuscarClick();
    EXPECT_EQ(w->Texto_Velocidad(), "225,00 ");
    w->Btn_BuscarClick();
    EXPECT_EQ(w->Texto_Velocidad(), "168,75 ");
}

TEST_F(ManoObra, AChaptersIncidentsAreTotalledSavedAndFollowedByItsRowAndTheAverage)
{
    fijar(1, "IncidenciaABS = 3");
    auto w = abrir();
    ASSERT_TRUE(w->Lista().locate("idtask", {id(1)}));
    DialogScript guion;
    QString antes;
    guion.answerDialog(responder([&](TFormSegObEvolucionObraFicha &f) {
                           EXPECT_EQ(f.windowTitle(), "Editando incidencias y estado de finalización... ");
                           EXPECT_TRUE(f.campos[0]->isReadOnly() == false);
                           teclear(f, 1, "2");
                           teclear(f, 2, "1,5");
                           teclear(f, 5, "4");
                           antes = f.deTotal->text();
                           f.cbTareaFinalizada->setChecked(true);
                           f.bbAceptar->click();
                       }),
                       QStringLiteral("FormSegObEvolucionObraFicha"));
    w->sbIncidenciasClick();
    guion.verifyDone();
    EXPECT_EQ(antes, "10,50");
    EXPECT_DOUBLE_EQ(fila(*w, 1).totalIncidencias, 10.5);
    EXPECT_TRUE(fila(*w, 1).finalizado);
    EXPECT_DOUBLE_EQ(fila(*w, 1).actividad, 112.5);
    EXPECT_EQ(w->Texto_Velocidad(), "112,50 ");
    const auto x = followup::Leer_Incidencias(db(), id(1));
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->finalizada);
    EXPECT_EQ(x->Total(), Money::fromDouble(10.5));
    // The next computation shows the chapter's own record the same.
    w->Seleccionar_Proyecto(4, "8-@+P-04 - Vivienda");
    w->Seleccionar_Proyecto(kProyecto, "7-@+P-03 - Nave industrial");
    EXPECT_DOUBLE_EQ(fila(*w, 1).totalIncidencias, 10.5);
}

TEST_F(ManoObra, ANegativeFigureKeepsTheRecordOpenAsTyped)
{
    auto w = abrir();
    ASSERT_TRUE(w->Lista().locate("idtask", {id(5)}));
    DialogScript guion;
    QString tecleado;
    guion.answerDialog(responder([&](TFormSegObEvolucionObraFicha &f) {
                           teclear(f, 3, "-1");
                           f.bbAceptar->click();
                           tecleado = f.campos[3]->text();
                           EXPECT_TRUE(f.isVisible() || f.result() == QDialog::Rejected);
                           f.bbCancelar->click();
                       }),
                       QStringLiteral("FormSegObEvolucionObraFicha"));
    guion.answerMessage(ui::Answer::Ok, "No puede indicar valores negativos");
    w->sbIncidenciasClick();
    guion.verifyDone();
    EXPECT_EQ(tecleado, "-1,00");
    EXPECT_DOUBLE_EQ(fila(*w, 5).totalIncidencias, 0);
    EXPECT_DOUBLE_EQ(followup::Leer_Incidencias(db(), id(5))->Total().toDouble(), 0);
}

TEST_F(ManoObra, AnOperationsRecordIsOnlyConsultedAndAGoneTaskOpensNothing)
{
    auto w = abrir();
    ASSERT_TRUE(w->Lista().locate("idtask", {id(3)}));
    DialogScript guion;
    guion.answerDialog(responder([&](TFormSegObEvolucionObraFicha &f) {
                           EXPECT_EQ(f.windowTitle(), "Consultando incidencias y estado de finalización... ");
                           EXPECT_FALSE(f.bbAceptar->isVisibleTo(&f));
                           EXPECT_FALSE(f.cbTareaFinalizada->isEnabled());
                           for (QLineEdit *e : f.campos)
                               EXPECT_TRUE(e->isReadOnly());
                           f.bbCancelar->click();
                       }),
                       QStringLiteral("FormSegObEvolucionObraFicha"));
    w->sbIncidenciasClick();
    guion.verifyDone();

    db().execute(db::SqlStatement("DELETE FROM GANTT_TAREAS WHERE IdTask = :1").bind("1", id(4)));
    ASSERT_TRUE(w->Lista().locate("idtask", {id(4)}));
    guion.answerMessage(ui::Answer::Ok, "Tarea no localizada");
    w->sbIncidenciasClick();
    guion.verifyDone();
    EXPECT_EQ(w->Fila_Actual()->idTask, id(4));
}

TEST_F(ManoObra, TheListingsPrintTheListAsFilteredWithWholeTotalsAndTheStoredCauses)
{
    fijar(5, "IncidenciaPFM = 2.5, FlagFinalizada = TRUE");
    // Leaf totals of planned hours 1233,5 and 1234,5 both print as 1.234,00.
    fijar(3, "HorasConOp = 1233.5, HorasConAy = 0, HorasConPe = 0");
    fijar(4, "HorasConOp = 0, HorasConAy = 0, HorasConPe = 0");
    fijar(7, "HorasConOp = 0, HorasConAy = 0, HorasConPe = 0");
    auto w = abrir();
    QStringList t = textos<followup::TFormListSegObEvolucionObraConsumos>(*w);
    EXPECT_TRUE(t.contains("Comparativo de Mano de Obra"));
    EXPECT_TRUE(t.contains("Proyecto: P-03 - Nave industrial"));
    EXPECT_TRUE(t.contains("Todos los capítulos. "));
    EXPECT_TRUE(t.contains("TOTAL PROYECTO: "));
    EXPECT_TRUE(t.contains("1.234,00"));
    EXPECT_TRUE(t.contains("Si"));
    EXPECT_TRUE(t.contains("225,00 "));
    fijar(3, "HorasConOp = 1234.5");
    w->Seleccionar_Proyecto(4, "8-@+P-04 - Vivienda");
    w->Seleccionar_Proyecto(kProyecto, "7-@+P-03 - Nave industrial");
    EXPECT_TRUE(textos<followup::TFormListSegObEvolucionObraConsumos>(*w).contains("1.234,00"));

    ASSERT_TRUE(w->Lista().locate("idtask", {id(6)}));
    w->Btn_BuscarClick();
    db::Connection &c = db();
    t = textos<followup::TFormListSegObEvolucionObraIncidencias>(*w, c);
    EXPECT_TRUE(t.contains("Incidencias"));
    EXPECT_TRUE(t.contains("Capítulo: Cimentación"));
    EXPECT_TRUE(t.contains("TOTAL CAPITULO: "));
    EXPECT_TRUE(t.contains("2,50")); // the chapter's own stored cause
    EXPECT_FALSE(t.contains("Excavación a máquina"));
}

TEST_F(ManoObra, CancellingTheChooserPrintsNothingAndTheChooserSaysWhichListing)
{
    auto w = abrir();
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            auto *l = qobject_cast<followup::TFormSegObEvolucionObraListados *>(d);
            EXPECT_TRUE(l && l->rbConsumos->isChecked());
            if (l)
                l->bbCancelarCriterios->click();
            return d->result();
        },
        QStringLiteral("FormSegObEvolucionObraListados"));
    w->Controlar_ImprimirClick();
    guion.verifyDone();
    for (QWidget *v : QApplication::topLevelWidgets())
        EXPECT_FALSE(v->isVisible() && v->objectName().contains("Preview")) << v->objectName().toStdString();

    followup::TFormSegObEvolucionObraListados elegir;
    guion.answerDialog(
        [](QDialog *d) {
            auto *l = static_cast<followup::TFormSegObEvolucionObraListados *>(d);
            l->rbIncidencias->setChecked(true);
            l->bbAceptarCriterios->click();
            EXPECT_FALSE(l->bbCancelarCriterios->isEnabled());
            return d->result();
        },
        QStringLiteral("FormSegObEvolucionObraListados"));
    EXPECT_EQ(elegir.Elegir_Listado(), 2);
    guion.verifyDone();
}

TEST_F(ManoObra, ClosingRemembersTheProjectByItsBudgetKind)
{
    auto w = abrir();
    w->Seleccionar_Proyecto(4, "8-@+P-04 - Vivienda");
    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, "LastFIEBDCId", 0);
    w->show();
    w->close();
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, "LastFIEBDCId"), 4);
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, "LastProyectoId"), 4);
}
