#pragma once

#include "proyectofixture.h"
#include "filasplanificacion.h"

#include "planning/rapido/tvistaplanigrapiddm.h"
#include "platform/db/querydataset.h"

#include <memory>

namespace kuvo::test {

// A small quick budget staffed (numbered by chapter, work unit and line unless a test asks for
// mode 1), 1752 hours a year (4,8 a day) unless a test sets the project's ZHPR_OP. RENDTML holds
// 99 everywhere: the quick planning reads RendTMLRapid.
//
//   line  place      MEDICION  REND OP/AY/PE   RendTMLRapid  crews OP/AY/PE  RendReqTML
//   1     EDI 1.1.1  10        2 / 0 / 1       2             2 / 0 / 1       1
//   2     EDI 2.1.1  4         3 / 1 / 0       3             3 / 1 / 0       1
//   3     EDI 2.2.1  5         1 / 1 / 1       1             1 / 1 / 1       1
//   4     URB 3.1.1  20        0 / 0,5 / 0     0,5           0 / 1 / 0       0,5   (annexed)
class PlanigRapidoTest : public ProyectoTest {
protected:
    void SetUp() override
    {
        ProyectoTest::SetUp();
        plan = std::make_unique<planning::TVistaPlanigRapidDm>(*dm);
    }
    void TearDown() override
    {
        plan.reset();
        ProyectoTest::TearDown();
    }

    void obra(int modo = 2, double zhpr = 0)
    {
        db::SqlStatement p("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, "
                           "AutoNumerar, FmtPartA, FmtPartB, FmtPartC, SeparadorPartida, THORA_OP, THORA_AY, THORA_PE, "
                           "ZHPR_OP) VALUES (1, 'R1', 'Obra rápida', 2, :modo, TRUE, '%d', '%d', '%d', '.', 20, 17, "
                           "15, :zhpr)");
        dm->Ejecutar_SQL(p.bind("modo", modo).bind("zhpr", zhpr));
        struct Grupo {
            int a;
            const char *bas, *des;
            bool anexo;
        };
        for (const Grupo &g : {Grupo{1, "EDI", "Cimentación", false}, Grupo{2, "EDI", "Estructura\r\nde hormigón", false},
                               Grupo{3, "URB", "Viales", true}}) {
            db::SqlStatement c("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, SHORTDESCRI, DESCRI, ESANEXO) "
                               "VALUES (1, :a, :b, :d, :d, :x)");
            dm->Ejecutar_SQL(c.bind("a", g.a).bind("b", g.bas).bind("d", QString::fromUtf8(g.des)).bind("x", g.anexo));
        }
        struct Unidad {
            int a, b;
            const char *des;
        };
        for (const Unidad &u : {Unidad{1, 1, "Zanjas"}, Unidad{2, 1, "Pilares"}, Unidad{2, 2, "Forjados"},
                                Unidad{3, 1, "Firmes"}}) {
            db::SqlStatement s("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, SHORTDESCRI, "
                               "DESCRI) VALUES (1, :a, :b, 'EDI', :d, :d)");
            dm->Ejecutar_SQL(s.bind("a", u.a).bind("b", u.b).bind("d", QString::fromUtf8(u.des)));
        }
        linea(1, "EDI", 1, 1, 10, "Excavación\r\nen zanja", {2, 0, 1, 2, 2, 0, 1, 1});
        linea(2, "EDI", 2, 1, 4, "Pilar", {3, 1, 0, 3, 3, 1, 0, 1});
        linea(3, "EDI", 2, 2, 5, "Forjado\nreticular", {1, 1, 1, 1, 1, 1, 1, 1});
        linea(4, "URB", 3, 1, 20, "Firme", {0, 0.5, 0, 0.5, 0, 1, 0, 0.5}, true);
        // A chapter's own row in the line table takes no part.
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CODBAS, MEDICION) "
                                          "VALUES (1, 10, 2, 1, 'EDI', 1)"));
        dm->perfilTb().open();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        plan->Fijar_Horas_Anuales(zhpr);
    }
    // REND_OP, REND_AY, REND_PE, RendTMLRapid, NumOp, NumAy, NumPe, RendReqTML of a line.
    void linea(int numreg, const char *bas, int a, int b, double medicion, const char *texto, const QList<double> &v,
               bool anexo = false)
    {
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CODOPE, CodPartA, "
                           "CodPartB, CodPartC, MEDICION, UNIDAD, TEXTO, esAnexo, RENDTML, REND_OP, REND_AY, REND_PE, "
                           "RendTMLRapid, NumOp, NumAy, NumPe, RendReqTML) VALUES (1, :n, 5, :bas, :cap, :obr, :ope, :a, "
                           ":b, 1, :m, 'm2', :t, :x, 99, :v0, :v1, :v2, :v3, :v4, :v5, :v6, :v7)");
        s.bind("n", numreg).bind("bas", bas).bind("cap", QStringLiteral("C%1").arg(a));
        s.bind("obr", QStringLiteral("O%1%2").arg(a).arg(b)).bind("ope", QStringLiteral("L%1").arg(numreg));
        s.bind("a", a).bind("b", b).bind("m", medicion).bind("t", QString::fromUtf8(texto)).bind("x", anexo);
        for (int i = 0; i < 8; ++i)
            s.bind(QStringLiteral("v%1").arg(i), v[i]);
        dm->Ejecutar_SQL(s);
    }
    void cuadrilla(int numreg, const QList<double> &v)
    {
        db::SqlStatement s("UPDATE REN_PROY SET REND_OP = :a, REND_AY = :b, REND_PE = :c, RendTMLRapid = :d, NumOp = :e, "
                           "NumAy = :f, NumPe = :g, RendReqTML = :h WHERE IDPROYECT = 1 AND NUMREG = :n");
        const char *const n[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
        for (int i = 0; i < 8; ++i)
            s.bind(QLatin1String(n[i]), v[i]);
        dm->Ejecutar_SQL(s.bind("n", numreg));
    }
    // The planning row of a kind at a place; false when there is none.
    bool fila(int tipus, int a = 0, int b = 0, int c = 0) { return IrAFilaPlanificacion(plan->PlanData(), tipus, a, b, c); }
    int filas(int tipus)
    {
        int n = 0;
        db::QueryDataset &q = plan->PlanData();
        for (q.first(); !q.eof(); q.next())
            n += q.field("Tipus").asInt() == tipus;
        return n;
    }
    double f(const char *campo) { return plan->PlanData().field(QLatin1String(campo)).asDouble(); }
    bool nulo(const char *campo) { return plan->PlanData().field(QLatin1String(campo)).isNull(); }
    QVariant lineaValor(int numreg, const char *campo) { return ValorLineaProyecto(db(), numreg, campo); }
    double l(int numreg, const char *campo) { return lineaValor(numreg, campo).toDouble(); }

    std::unique_ptr<planning::TVistaPlanigRapidDm> plan;
};

} // namespace kuvo::test
