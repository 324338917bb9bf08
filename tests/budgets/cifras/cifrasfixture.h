#pragma once

#include "presupuestofixture.h"

#include "budgets/cifras/tpresupdm.h"
#include "platform/db/querydataset.h"

#include <QVariantMap>

#include <memory>

namespace kuvo::test {

// The small budget of the budget fixture with a money chain of known figures written over its
// three lines, and the figures module over it.
//
//   line  CosteMO T_COSTE_MO CosteMAT T_COSTE_MAT T_COSTE_OPE T_VALOR_REG T_PRESUPTO  yields (× MEDICION)
//   1     500     550        400      400         950         95          1245        OP 2 × 20, PE 1 × 15 (10)
//   2     300     300        200      220         520         0           620         OP 3 × 20, AY 1 × 17 (4)
//   3     100     0          0        35          35          3,5         38,5        AY 0,5 × 17 (20), annexed
//
// The project has 100 m² built and 300 of general variable expenses.
class CifrasTest : public PresupuestoTest {
protected:
    void SetUp() override
    {
        PresupuestoTest::SetUp();
        cifras = std::make_unique<budgets::TPresupDm>(*dm);
    }
    void TearDown() override
    {
        cifras.reset();
        PresupuestoTest::TearDown();
    }

    void obra(int modo = 2, double m2 = 100)
    {
        ASSERT_NO_FATAL_FAILURE(presupuesto(modo, m2));
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET GV_TOTAL = 300, PC_IVA = 21 WHERE IDPROYECT = 1"));
        cadena(1, {500, 550, 400, 400, 950, 95, 1045, 60, 140, 1245}, 2, 0, 1);
        cadena(2, {300, 300, 200, 220, 520, 0, 520, 30, 70, 620}, 3, 1, 0);
        cadena(3, {100, 0, 0, 35, 35, 3.5, 38.5, 0, 0, 38.5}, 0, 0.5, 0);
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
    }

    // A line's money chain and labour yields as the recalculation would have left them.
    void cadena(int numreg, const QList<double> &v, double op, double ay, double pe)
    {
        db::SqlStatement s("UPDATE REN_PROY SET CosteMO = :mo, T_COSTE_MO = :tmo, CosteMAT = :mat, T_COSTE_MAT = :tmat, "
                           "T_COSTE_OPE = :ope, T_PRECIO_OPE = :ope, T_VALOR_REG = :reg, T_COSTE_REG = :creg, "
                           "T_VALOR_BFO = :bfo, T_VALOR_GG = :gg, T_PRESUPTO = :pre, REND_OP = :op, REND_AY = :ay, "
                           "REND_PE = :pe, TpcCRMO = 10, TpcCRMAT = 0 WHERE IDPROYECT = 1 AND NUMREG = :n");
        const char *const nombres[] = {"mo", "tmo", "mat", "tmat", "ope", "reg", "creg", "bfo", "gg", "pre"};
        for (int i = 0; i < 10; ++i)
            s.bind(QLatin1String(nombres[i]), v[i]);
        dm->Ejecutar_SQL(s.bind("op", op).bind("ay", ay).bind("pe", pe).bind("n", numreg));
    }

    // The figures row of a level at a place (and annex flag); false when there is none.
    bool fila(int tipus, int a, int b, int c, bool anexo = false)
    {
        db::QueryDataset &q = cifras->PresupDataQu();
        for (q.first(); !q.eof(); q.next())
            if (q.field("Tipus").asInt() == tipus && q.field("CodPartA").asInt() == a && q.field("CodPartB").asInt() == b
                && q.field("CodPartC").asInt() == c && q.field("EsAnexo").asBool() == anexo)
                return true;
        return false;
    }
    double f(const char *campo) { return cifras->PresupDataQu().field(QLatin1String(campo)).asDouble(); }
    bool nulo(const char *campo) { return cifras->PresupDataQu().field(QLatin1String(campo)).isNull(); }
    // The sum of a field over every row of the figures.
    double suma(const char *campo)
    {
        db::QueryDataset &q = cifras->PresupDataQu();
        double s = 0;
        for (q.first(); !q.eof(); q.next())
            s += q.field(QLatin1String(campo)).asDouble();
        return s;
    }
    // "Tipus CODBAS A.B.C" of every figures row, in order.
    QStringList filas()
    {
        QStringList out;
        db::QueryDataset &q = cifras->PresupDataQu();
        for (q.first(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2 %3.%4.%5%6")
                       .arg(q.field("Tipus").asInt())
                       .arg(q.field("CODBAS").asString())
                       .arg(q.field("CodPartA").asInt())
                       .arg(q.field("CodPartB").asInt())
                       .arg(q.field("CodPartC").asInt())
                       .arg(q.field("EsAnexo").asBool() ? QStringLiteral(" anexo") : QString());
        return out;
    }
    void abrir(const budgets::SeleccionEstructurada &filtro = {}) { cifras->Abrir_Presupuesto_Filtrado(filtro); }

    std::unique_ptr<budgets::TPresupDm> cifras;
};

} // namespace kuvo::test
