#include "planificacionfixture.h"

#include "platform/gantt/timescale.h"

using namespace kuvo;
using planning::GenerarPlanning;

namespace {

class Escribir : public test::PlanificacionTest {
protected:
    void SetUp() override
    {
        PlanificacionTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(obra());
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_KUVOPRED (CODIGO, CODBAS, CODCAP, IdPredecesor, "
                                          "PorcentajePred) VALUES (4, 'EDI', 'C01', 0, 100)"));
        plan->NivelVista = 2;
        plan->Abrir_Planificacion();
        plan->PlanData().setFilter([](const db::Dataset &d) { return d.field("Tipus").asInt() == 2; });
        filas = GenerarPlanning::Leer_Filas(plan->PlanData());
        p.idProyecto = 1;
        p.descripcion = QStringLiteral("Obra de prueba");
        p.inicio = 46000;
        p.totalDias = 20.7;
        p.nivelVista = 1;
        p.tipo = planning::TipoPlanificacion::Lineal;
    }
    int tareas(int idPlan)
    {
        return int(valor("SELECT COUNT(*) FROM GANTT_TAREAS WHERE TaidProject = :p", {{"p", idPlan}}));
    }
    QList<planning::FilaPlanning> filas;
    planning::ParametrosPlanning p;
};

} // namespace

TEST_F(Escribir, ThePlanAndItsTasksAreWrittenInTheGridsOrderWithTheSummaryRowsLast)
{
    ASSERT_EQ(filas.size(), 2);
    const GenerarPlanning::Escritura w = GenerarPlanning::Escribir(db(), filas, p);
    ASSERT_EQ(w.resultado, GenerarPlanning::Resultado::Escrito);
    EXPECT_EQ(w.idPlan, 1);
    EXPECT_EQ(GenerarPlanning::Plan_Del_Proyecto(db(), 1), std::optional<int>(1));
    db::QueryDataset g(db(), db::SqlStatement("SELECT IDGANTT, PRDESCRIPTION, prstart, prstop, ELIMINADO FROM "
                                              "GANTT_PROYECTOS WHERE IDPROJECT = 1"));
    g.open();
    EXPECT_EQ(g.field(0).asInt(), 1);
    EXPECT_EQ(g.field(1).asString(), QStringLiteral("Obra de prueba"));
    EXPECT_EQ(gantt::dayNumberOf(g.field(2).value()), std::optional<double>(46000));
    EXPECT_EQ(gantt::dayNumberOf(g.field(3).value()), std::optional<double>(46020));
    EXPECT_FALSE(g.field(4).asBool());

    db::QueryDataset t(db(), db::SqlStatement("SELECT IdTask, TaidParent, TaStart, TaStop, TaWork, NivelTarea, "
                                              "TaIdConstraint, TaIdStatus, TaActualStart, TaDescription FROM "
                                              "GANTT_TAREAS WHERE TaidProject = 1 ORDER BY IdTask"));
    t.open();
    ASSERT_EQ(t.recordCount(), 5);
    t.first();
    EXPECT_EQ(t.field(0).asInt(), 1001);
    EXPECT_TRUE(t.field(1).isNull());
    EXPECT_EQ(t.field(6).asInt(), 7);
    EXPECT_EQ(t.field(7).asInt(), 10);
    EXPECT_TRUE(t.field(8).isNull());
    EXPECT_EQ(t.field(9).asString(), QStringLiteral("Cimentación"));
    // Chapter 1 needs 10 / 4,8 days; chapter 2 follows it.
    EXPECT_DOUBLE_EQ(t.field(4).asDouble(), 2.08);
    t.next();
    EXPECT_EQ(gantt::dayNumberOf(t.field(2).value()), std::optional<double>(46002.08));
    t.last();
    EXPECT_EQ(t.field(0).asInt(), 1005);
    EXPECT_EQ(t.field(5).asInt(), -1);
    EXPECT_TRUE(t.field(1).isNull());
}

TEST_F(Escribir, ARegeneratedPlanTakesANewKeyAndTheOldTasksGo)
{
    ASSERT_EQ(GenerarPlanning::Escribir(db(), filas, p).idPlan, 1);
    const GenerarPlanning::Escritura w = GenerarPlanning::Escribir(db(), filas, p);
    EXPECT_EQ(w.idPlan, 2);
    EXPECT_EQ(tareas(1), 0);
    EXPECT_EQ(tareas(2), 5);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1"), 1);
}

TEST_F(Escribir, MoreThan999TasksAreRefusedBeforeAnythingIsWritten)
{
    ASSERT_EQ(GenerarPlanning::Escribir(db(), filas, p).idPlan, 1);
    QList<planning::FilaPlanning> muchas;
    for (int i = 0; i < 997; ++i)
        muchas << filas[0];
    EXPECT_EQ(GenerarPlanning::Escribir(db(), muchas, p).resultado, GenerarPlanning::Resultado::DemasiadasTareas);
    EXPECT_EQ(tareas(1), 5);
    // 996 rows and the three summary rows fit.
    muchas.removeLast();
    const GenerarPlanning::Escritura w = GenerarPlanning::Escribir(db(), muchas, p);
    ASSERT_EQ(w.resultado, GenerarPlanning::Resultado::Escrito);
    EXPECT_EQ(valor("SELECT MAX(IdTask) FROM GANTT_TAREAS WHERE TaidProject = :p", {{"p", w.idPlan}}),
              w.idPlan * 1000 + 999);
}

TEST_F(Escribir, APlanAnotherWorkstationShowsIsKept)
{
    ASSERT_EQ(GenerarPlanning::Escribir(db(), filas, p).idPlan, 1);
    test::OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("GANTT_PROYECTOS"), QStringLiteral("IDPROJECT"), {1}));
    EXPECT_EQ(GenerarPlanning::Escribir(db(), filas, p).resultado, GenerarPlanning::Resultado::EnUso);
    EXPECT_EQ(tareas(1), 5);
    otro.soltar();
    EXPECT_EQ(GenerarPlanning::Escribir(db(), filas, p).resultado, GenerarPlanning::Resultado::Escrito);
}

TEST_F(Escribir, AFailureRollsTheNewPlanBackAndKeepsTheOldOne)
{
    ASSERT_EQ(GenerarPlanning::Escribir(db(), filas, p).idPlan, 1);
    // A task key taken by a row of no plan makes the task insert fail.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_TAREAS (IdTask, TaidProject) VALUES (2001, 99)"));
    EXPECT_THROW(GenerarPlanning::Escribir(db(), filas, p), db::DbError);
    EXPECT_EQ(tareas(1), 5);
    EXPECT_EQ(GenerarPlanning::Plan_Del_Proyecto(db(), 1), std::optional<int>(1));
}

TEST_F(Escribir, AttendanceCardsOrConsumptionNotesProtectThePlan)
{
    ASSERT_EQ(GenerarPlanning::Escribir(db(), filas, p).idPlan, 1);
    EXPECT_FALSE(GenerarPlanning::Plan_Con_Registros(db(), 1, 1));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_PRESENCIA (NUMFICHA, PROYECTO, REFTRABAJO) VALUES (1, 1, 1002)"));
    EXPECT_TRUE(GenerarPlanning::Plan_Con_Registros(db(), 1, 1));
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM BD_PRESENCIA"));
    db::SqlStatement nota("INSERT INTO BD_STOCKSCONS (Almacen, Proyecto, BdMat, CodMat, Fecha, RefProyecto) VALUES "
                          "('A', 1, 1, 'M1', :f, 1001)");
    dm->Ejecutar_SQL(nota.bind("f", QDate(2026, 3, 2)));
    EXPECT_TRUE(GenerarPlanning::Plan_Con_Registros(db(), 1, 1));
    EXPECT_FALSE(GenerarPlanning::Plan_Del_Proyecto(db(), 2).has_value());
}
