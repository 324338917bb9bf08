#include "planigrapidofixture.h"

#include "planning/gantt/tformdiagramagantt.h"
#include "planning/modulosplanificacion.h"
#include "planning/rapido/generarplanningrapido.h"
#include "planning/rapido/tformtipoplanificacionrapido.h"
#include "platform/db/memdataset.h"
#include "platform/gantt/ganttview.h"
#include "platform/gantt/taskmodel.h"
#include "platform/gantt/timescale.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QRadioButton>

#include <algorithm>

using namespace kuvo;
using planning::GenerarPlanningRapido;
using planning::MapaCapitulos;
using planning::TFormTipoPlanificacionRapido;
using planning::TipoPlanificacion;

namespace {

struct PlanMostrado {
    int idProyecto = 0;
    QDateTime inicio, fin;
};

// The small quick budget with a header row per chapter, four rules of the nomenclature, and the
// chart replaced by a record of what it was asked to show.
class PlanificarRapido : public test::PlanigRapidoTest {
protected:
    void SetUp() override
    {
        PlanigRapidoTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(obra());
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET TEXTO = 'Cimentación' WHERE IDPROYECT = 1 AND NUMREG = 10"));
        capituloCabecera(11, 2, "Estructura\r\nde hormigón");
        capituloCabecera(12, 3, "Viales");
        for (auto [codigo, nombre, predecesor, porcentaje] :
             {std::tuple{1, "Movimiento de tierras", 4, 50.0}, std::tuple{4, "Implantación de obra", 0, 100.0},
              std::tuple{34, "Seguridad y salud", 4, 0.0}, std::tuple{45, "Gestión de residuos", 4, 0.0}}) {
            db::SqlStatement r("INSERT INTO GANTT_RAPIDOPRED (Codigo, Descripcion, IdPredecesor, PorcentajePred) "
                               "VALUES (:c, :d, :p, :x)");
            dm->Ejecutar_SQL(r.bind("c", codigo).bind("d", QString::fromUtf8(nombre)).bind("p", predecesor).bind("x", porcentaje));
        }
        planning::GeneracionPlan::Fijar_Mostrar_Plan(
            [this](QWidget *, int id, const QString &, const QDateTime &inicio, const QDateTime &fin) {
                mostrados << PlanMostrado{id, inicio, fin};
            });
        plan->NivelVista = 5;
        plan->Abrir_Planificacion();
    }
    void TearDown() override
    {
        planning::GeneracionPlan::Fijar_Mostrar_Plan({});
        PlanigRapidoTest::TearDown();
    }
    void capituloCabecera(int numreg, int a, const char *texto)
    {
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CODBAS, CODCAP, TEXTO, MEDICION) "
                           "VALUES (1, :n, 2, :a, 'EDI', :cap, :t, 1)");
        dm->Ejecutar_SQL(s.bind("n", numreg).bind("a", a).bind("cap", QString::number(a)).bind("t", QString::fromUtf8(texto)));
    }
    QVariant valor(const char *sql, const QVariantList &v = {})
    {
        db::SqlStatement s(QString::fromUtf8(sql));
        for (int i = 0; i < v.size(); ++i)
            s.bind(QStringLiteral("%1").arg(i + 1), v[i]);
        return db().scalar(s);
    }
    int planes() { return valor("SELECT COUNT(*) FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1").toInt(); }
    int tareas(int idPlan) { return valor("SELECT COUNT(*) FROM GANTT_TAREAS WHERE TaidProject = :1", {idPlan}).toInt(); }
    // The row of a chapter mapped to a rule by its name, as the choice list does.
    static void asociar(TFormTipoPlanificacionRapido &d, int capitulo, const QString &nombre)
    {
        db::MemDataset &c = *d.cdsPrecedencias;
        ASSERT_TRUE(c.locate(QStringLiteral("CapituloUsuario"), {capitulo}));
        c.edit();
        c.field("DescKuvo").setValue(nombre);
        ASSERT_TRUE(c.post());
    }
    // The dialog "Planificar" answered: start 02/03/2026, the type, the chapters mapped by name.
    void planificar(bool aceptar, TipoPlanificacion tipo, const QList<std::pair<int, QString>> &mapa = {})
    {
        dialogs.answerDialog(
            [=, this](QDialog *d) {
                auto *t = qobject_cast<TFormTipoPlanificacionRapido *>(d);
                EXPECT_TRUE(t);
                if (!t)
                    return int(QDialog::Rejected);
                EXPECT_TRUE(t->AutomaticaRb->isChecked());
                EXPECT_EQ(t->Fecha(), QDate::currentDate().addDays(1));
                t->FechaInicioEdt->setDate(QDate(2026, 3, 2));
                (tipo == TipoPlanificacion::Automatica ? t->AutomaticaRb
                 : tipo == TipoPlanificacion::Lineal   ? t->LinealRb
                                                       : t->ManualRb)
                    ->setChecked(true);
                for (const auto &[capitulo, nombre] : mapa)
                    asociar(*t, capitulo, nombre);
                foto(t, QStringLiteral("planificar_rapido"));
                if (!aceptar)
                    return int(QDialog::Rejected);
                t->accept();
                return t->result();
            },
            QStringLiteral("FormTipoPlanificacionRapido"));
    }
    void generar(double obreros = 4, double dias = 12.5)
    {
        planning::Generar_Planificacion_Rapida(nullptr, *plan, {3, dias, obreros, 7.5});
    }
    // The shots of a window for a look by eye, when KUVO_TEST_SHOTS names a folder.
    static void foto(QWidget *w, const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        w->resize(w->size());
        w->show();
        QCoreApplication::processEvents();
        w->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }
    QList<std::pair<int, QString>> todos() const
    {
        return {{1, QStringLiteral("Implantación de obra")},
                {2, QStringLiteral("Movimiento de tierras")},
                {3, QStringLiteral("Seguridad y salud")}};
    }

    test::DialogScript dialogs;
    QList<PlanMostrado> mostrados;
};

} // namespace

// The budget's chapters in the order of their numbers, any number, each not mapped yet; the
// choice list offers the rules by name after its first entry.
TEST_F(PlanificarRapido, TheDialogListsTheChaptersInNumberOrderUnmapped)
{
    capituloCabecera(13, 150, "Jardines");
    capituloCabecera(14, 120, "Piscina");
    TFormTipoPlanificacionRapido d(db(), 1);
    db::MemDataset &c = *d.cdsPrecedencias;
    QList<int> numeros;
    for (c.first(); !c.eof(); c.next()) {
        numeros << c.field("CapituloUsuario").asInt();
        EXPECT_EQ(c.field("CapituloKuvo").asInt(), 0);
        EXPECT_EQ(c.field("DescKuvo").asString(), QStringLiteral("<Seleccione el capítulo KUVO asociado>"));
    }
    EXPECT_EQ(numeros, (QList<int>{1, 2, 3, 120, 150}));
    ASSERT_TRUE(c.locate(QStringLiteral("CapituloUsuario"), {2}));
    EXPECT_EQ(c.field("DescUsuario").asString(), QStringLiteral("Estructura"));
    EXPECT_EQ(d.Reglas().size(), 4);
    EXPECT_EQ(d.Reglas().first().descripcion, QStringLiteral("Movimiento de tierras"));
    // Rows come from the budget only.
    EXPECT_FALSE(c.append());
    EXPECT_EQ(c.recordCount(), 5);
    // The map is for the automatic type only.
    d.LinealRb->setChecked(true);
    EXPECT_FALSE(d.PrecedenciasGd->isEnabled());
    d.AutomaticaRb->setChecked(true);
    EXPECT_TRUE(d.PrecedenciasGd->isEnabled());
}

// A rule chosen by its name gives its code; a text that is no rule's name goes back to the
// first entry, unmapped. The map holds every chapter number with its code.
TEST_F(PlanificarRapido, AChosenNameGivesItsCodeAndAnyOtherTextGoesBackToUnmapped)
{
    capituloCabecera(13, 150, "Jardines");
    TFormTipoPlanificacionRapido d(db(), 1);
    asociar(d, 1, QStringLiteral("Implantación de obra"));
    asociar(d, 150, QStringLiteral("Gestión de residuos"));
    asociar(d, 2, QStringLiteral("Otra cosa"));
    db::MemDataset &c = *d.cdsPrecedencias;
    EXPECT_EQ(c.field("CapituloKuvo").asInt(), 0);
    EXPECT_EQ(c.field("DescKuvo").asString(), TFormTipoPlanificacionRapido::Texto_Sin_Asociar());
    EXPECT_EQ(d.Mapa(), (MapaCapitulos{{1, 4}, {2, 0}, {3, 0}, {150, 45}}));
}

// OK with the automatic type and a chapter unmapped is refused on that chapter's row; with every
// chapter mapped it closes, back on the first row.
TEST_F(PlanificarRapido, OKWithAnUnmappedChapterIsRefusedOnItsRow)
{
    TFormTipoPlanificacionRapido d(db(), 1);
    asociar(d, 1, QStringLiteral("Implantación de obra"));
    asociar(d, 3, QStringLiteral("Seguridad y salud"));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar la relación para todos los capítulos."));
    d.accept();
    dialogs.verifyDone();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.cdsPrecedencias->field("CapituloUsuario").asInt(), 2);
    asociar(d, 2, QStringLiteral("Movimiento de tierras"));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.cdsPrecedencias->field("CapituloUsuario").asInt(), 1);
}

// The linear and manual types are accepted with chapters unmapped and return no map.
TEST_F(PlanificarRapido, TheLinearAndManualTypesNeedNoMap)
{
    for (TipoPlanificacion tipo : {TipoPlanificacion::Lineal, TipoPlanificacion::Manual}) {
        SCOPED_TRACE(int(tipo));
        planificar(true, tipo);
        const TFormTipoPlanificacionRapido::Eleccion e = TFormTipoPlanificacionRapido::Elegir_Tipo_Planificacion(db(), 1);
        dialogs.verifyDone();
        EXPECT_TRUE(e.aceptado);
        EXPECT_EQ(e.tipo, tipo);
        EXPECT_EQ(e.inicio, QDate(2026, 3, 2));
        EXPECT_TRUE(e.mapa.isEmpty());
    }
    planificar(true, TipoPlanificacion::Automatica, todos());
    const TFormTipoPlanificacionRapido::Eleccion e = TFormTipoPlanificacionRapido::Elegir_Tipo_Planificacion(db(), 1);
    EXPECT_EQ(e.mapa, (MapaCapitulos{{1, 4}, {2, 1}, {3, 34}}));
}

TEST_F(PlanificarRapido, WithoutWorkersOrDaysTheGenerationIsRefusedAndWritesNothing)
{
    for (auto [obreros, tml] : {std::pair{0.0, 7.5}, std::pair{4.0, 0.0}}) {
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar un nº de obreros o un nº de días"));
        planning::Generar_Planificacion_Rapida(nullptr, *plan, {3, 12.5, obreros, tml});
        dialogs.verifyDone();
    }
    EXPECT_EQ(planes(), 0);
    EXPECT_TRUE(mostrados.isEmpty());
}

// The grid's rows at the lines' level become the tasks under their chapter and work unit, the
// summary rows close the plan, chapter 3 (safety and health) runs to the end of the works, and the
// plan is shown from the chosen start for the view's days.
TEST_F(PlanificarRapido, GeneratingWritesTheGridsRowsAndShowsThePlan)
{
    // Another plan's row without a parent is none of this plan's business.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_TAREAS (IdTask, TaidProject, TaidParent) VALUES (9001, 9, 0)"));
    const QList<planning::FilaPlanning> filas = planning::GeneracionPlan::Leer_Filas(plan->PlanData());
    planificar(true, TipoPlanificacion::Automatica, todos());
    generar();
    dialogs.verifyDone();
    ASSERT_EQ(planes(), 1);
    const int p = valor("SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1").toInt();
    EXPECT_EQ(tareas(p), filas.size() + 3);
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_EQ(mostrados[0].idProyecto, 1);
    EXPECT_EQ(mostrados[0].inicio, QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    EXPECT_EQ(mostrados[0].fin, QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
    EXPECT_EQ(valor("SELECT TaidParent FROM GANTT_TAREAS WHERE IdTask = 9001").toInt(), 0);
    const auto deTipo = [&](int tipus) {
        return int(std::count_if(filas.cbegin(), filas.cend(), [tipus](const auto &f) { return f.tipus == tipus; }));
    };
    EXPECT_EQ(valor("SELECT COUNT(*) FROM GANTT_TAREAS WHERE TaidProject = :1 AND TaidParent IS NULL", {p}).toInt(),
              deTipo(2) + 3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM GANTT_TAREAS WHERE TaidProject = :1 AND NivelTarea = 2", {p}).toInt(), deTipo(5));
    EXPECT_EQ(valor("SELECT TaDescription FROM GANTT_TAREAS WHERE IdTask = :1", {p * 1000 + filas.size() + 2}).toString(),
              QStringLiteral("Duración prevista de la OBRA"));
    // Chapter 2 (earthworks) starts when half of chapter 1 (site set-up) is done.
    const auto inicio = [&](int a) {
        return gantt::dayNumberOf(
            valor("SELECT TaStart FROM GANTT_TAREAS WHERE TaidProject = :1 AND NivelTarea = 0 AND CodPartA = :2", {p, a}));
    };
    const double s = gantt::dayNumber(QDate(2026, 3, 2));
    ASSERT_TRUE(inicio(1) && inicio(2));
    EXPECT_EQ(*inicio(1), s);
    EXPECT_GT(*inicio(2), s);
    EXPECT_LT(*inicio(2), s + filas[0].dias);
}

// A plan there is: No shows it, Yes and OK write a new one under a new key, Yes and Cancel keep
// the old one; attendance cards or site consumption notes show it without asking.
TEST_F(PlanificarRapido, APlanThereIsShownOrRegeneratedUnlessBookingsReferToIt)
{
    planificar(true, TipoPlanificacion::Lineal);
    generar();
    ASSERT_EQ(planes(), 1);
    dialogs.answerMessage(ui::Answer::No, QStringLiteral("Ya existe un diagrama de gantt"));
    generar();
    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("Ya existe un diagrama de gantt"));
    planificar(false, TipoPlanificacion::Lineal);
    generar();
    dialogs.verifyDone();
    EXPECT_EQ(valor("SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1").toInt(), 1);
    EXPECT_GT(tareas(1), 3);
    EXPECT_EQ(mostrados.size(), 2);
    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("Ya existe un diagrama de gantt"));
    planificar(true, TipoPlanificacion::Manual);
    generar();
    dialogs.verifyDone();
    EXPECT_EQ(valor("SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1").toInt(), 2);
    EXPECT_EQ(tareas(1), 0);
    EXPECT_EQ(mostrados.size(), 3);

    const struct {
        const char *registro;
        const char *quitar;
    } reservas[] = {
        {"INSERT INTO BD_PRESENCIA (NUMFICHA, PROYECTO, REFTRABAJO) VALUES (1, 2, 2001)", "DELETE FROM BD_PRESENCIA"},
        {"INSERT INTO BD_STOCKSCONS (Almacen, Proyecto, BdMat, CodMat, Fecha, RefProyecto) VALUES ('A', 1, 1, 'M1', "
         "'2026-03-02', 2001)",
         "DELETE FROM BD_STOCKSCONS"},
    };
    for (const auto &r : reservas) {
        SCOPED_TRACE(r.registro);
        dm->Ejecutar_SQL(db::SqlStatement(QString::fromUtf8(r.registro)));
        const qsizetype antes = mostrados.size();
        generar();
        dialogs.verifyDone();
        EXPECT_EQ(mostrados.size(), antes + 1);
        EXPECT_EQ(valor("SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1").toInt(), 2);
        dm->Ejecutar_SQL(db::SqlStatement(QString::fromUtf8(r.quitar)));
    }
}

// A plan another workstation shows is neither deleted nor rewritten.
TEST_F(PlanificarRapido, APlanAnotherWorkstationShowsIsRefusedAsInUse)
{
    planificar(true, TipoPlanificacion::Lineal);
    generar();
    test::OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("GANTT_PROYECTOS"), QStringLiteral("IDPROJECT"), {1}));
    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("Ya existe un diagrama de gantt"));
    planificar(true, TipoPlanificacion::Lineal);
    dialogs.answerMessage(ui::Answer::Ok,
                          QStringLiteral("El proyecto seleccionado esta en uso. Seleccione un proyecto distinto al actual."));
    generar();
    dialogs.verifyDone();
    EXPECT_EQ(valor("SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1").toInt(), 1);
    EXPECT_GT(tareas(1), 3);
    EXPECT_EQ(mostrados.size(), 1);
}

// A write that fails keeps the old plan and says so.
TEST_F(PlanificarRapido, AFailedWriteKeepsTheOldPlanAndTellsIt)
{
    planificar(true, TipoPlanificacion::Lineal);
    generar();
    const int antes = tareas(1);
    // A task key of the next plan is taken by a row of no plan.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_TAREAS (IdTask, TaidProject) VALUES (2002, 99)"));
    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("Ya existe un diagrama de gantt"));
    planificar(true, TipoPlanificacion::Lineal);
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido generar el planning"));
    generar();
    dialogs.verifyDone();
    EXPECT_EQ(tareas(1), antes);
    EXPECT_EQ(valor("SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1").toInt(), 1);
    EXPECT_EQ(mostrados.size(), 1);
}

// More than 999 tasks (the grid's rows and the three summary rows) are refused before anything is
// written; 996 rows fit.
TEST_F(PlanificarRapido, MoreThan999TasksAreRefusedBeforeAnythingIsWritten)
{
    planning::FilaPlanning f;
    f.tipus = 2;
    f.codPartA = 1;
    f.dias = 1;
    planning::ParametrosPlanning p;
    p.idProyecto = 1;
    p.inicio = 46000;
    p.tipo = TipoPlanificacion::Lineal;
    const QList<planning::FilaPlanning> muchas(997, f);
    EXPECT_EQ(GenerarPlanningRapido::Escribir(db(), muchas, {}, p).resultado,
              GenerarPlanningRapido::Resultado::DemasiadasTareas);
    EXPECT_EQ(planes(), 0);
    const GenerarPlanningRapido::Escritura w = GenerarPlanningRapido::Escribir(db(), muchas.mid(1), {}, p);
    ASSERT_EQ(w.resultado, GenerarPlanningRapido::Resultado::Escrito);
    EXPECT_EQ(valor("SELECT MAX(IdTask) FROM GANTT_TAREAS WHERE TaidProject = :1", {w.idPlan}).toInt(),
              w.idPlan * 1000 + 999);
}

// The new plan opens in the Gantt chart as the planning views show it, with every task.
TEST_F(PlanificarRapido, TheGeneratedPlanOpensInTheChart)
{
    planning::Registrar_Modulos_Planificacion();
    const qsizetype filas = planning::GeneracionPlan::Leer_Filas(plan->PlanData()).size();
    planificar(true, TipoPlanificacion::Automatica, todos());
    int tareas = -1;
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *g = qobject_cast<planning::TFormDiagramaGantt *>(d);
            EXPECT_TRUE(g);
            if (g) {
                EXPECT_EQ(g->idProyecto(), 1);
                tareas = g->vista()->model()->taskCount();
                g->resize(1366, 740);
                foto(g, QStringLiteral("planificar_rapido_gantt"));
            }
            return int(QDialog::Rejected);
        },
        QStringLiteral("TFormDiagramaGantt"));
    generar();
    dialogs.verifyDone();
    EXPECT_EQ(tareas, filas + 3);
}
