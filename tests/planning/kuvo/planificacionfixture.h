#pragma once

#include "presupuestofixture.h"
#include "filasplanificacion.h"

#include "planning/kuvo/generarplanning.h"
#include "planning/kuvo/tplanificaciodm.h"
#include "platform/db/querydataset.h"

#include <memory>

namespace kuvo::test {

// The small budget of the budget fixture staffed: yields and crews on its three lines, 1752
// hours a year (4,8 a day) unless a test sets the project's ZHPR_OP.
//
//   line  place      MEDICION  REND OP/AY/PE   RENDTML  crews OP/AY/PE  RendReqTML
//   1     EDI 1.1.1  10        2 / 0 / 1       2        2 / 0 / 1       1
//   2     EDI 2.1.1  4         3 / 1 / 0       3        3 / 1 / 0       1
//   3     URB 3.1.1  20        0 / 0,5 / 0     0,5      0 / 1 / 0       0,5   (annexed)
class PlanificacionTest : public PresupuestoTest {
protected:
    void SetUp() override
    {
        PresupuestoTest::SetUp();
        plan = std::make_unique<planning::TPlanificacioDm>(*dm);
    }
    void TearDown() override
    {
        plan.reset();
        PresupuestoTest::TearDown();
    }
    void obra(int modo = 2)
    {
        ASSERT_NO_FATAL_FAILURE(presupuesto(modo));
        cuadrilla(1, {2, 0, 1, 2, 2, 0, 1, 1});
        cuadrilla(2, {3, 1, 0, 3, 3, 1, 0, 1});
        cuadrilla(3, {0, 0.5, 0, 0.5, 0, 1, 0, 0.5});
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        plan->Fijar_Horas_Anuales(0);
    }
    // REND_OP, REND_AY, REND_PE, RENDTML, NumOp, NumAy, NumPe, RendReqTML of a line.
    void cuadrilla(int numreg, const QList<double> &v)
    {
        db::SqlStatement s("UPDATE REN_PROY SET REND_OP = :a, REND_AY = :b, REND_PE = :c, RENDTML = :d, NumOp = :e, "
                           "NumAy = :f, NumPe = :g, RendReqTML = :h WHERE IDPROYECT = 1 AND NUMREG = :n");
        const char *const n[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
        for (int i = 0; i < 8; ++i)
            s.bind(QLatin1String(n[i]), v[i]);
        dm->Ejecutar_SQL(s.bind("n", numreg));
    }
    // The planning row of a kind at a place; false when there is none.
    bool fila(int tipus, int a = 0, int b = 0, int c = 0) { return IrAFilaPlanificacion(plan->PlanData(), tipus, a, b, c); }
    double f(const char *campo) { return plan->PlanData().field(QLatin1String(campo)).asDouble(); }
    bool nulo(const char *campo) { return plan->PlanData().field(QLatin1String(campo)).isNull(); }
    QVariant linea(int numreg, const char *campo) { return ValorLineaProyecto(db(), numreg, campo); }

    std::unique_ptr<planning::TPlanificacioDm> plan;
};

} // namespace kuvo::test
