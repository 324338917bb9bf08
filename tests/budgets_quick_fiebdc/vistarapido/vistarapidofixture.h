#pragma once

// A quick budget of two chapters for its figures: chapter 1 with work units 1 and 2, chapter 2
// with one work unit, five lines.
#include "rapido/rapidofixture.h"

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "platform/db/querydataset.h"

#include <array>
#include <memory>

namespace kuvo::test {

class VistaRapido : public RapidoTest {
protected:
    void TearDown() override
    {
        vista.reset();
        RapidoTest::TearDown();
    }

    // Chapter 1 with work units 1 (lines 1 and 2) and 2 (lines 3 and 4), chapter 2 with work
    // unit 1 (line 5); each line's price is its quantity × unit price, labour 40 % and materials
    // 50 % of it, no regulator and no percentages: budgets 100, 200, 300, 400 and 1,000.
    void presupuesto(int modo = 2)
    {
        ASSERT_NO_FATAL_FAILURE(obraRapida(1, modo));
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_BFO = 0, PC_GG = 0, PC_REG = 0, GV_TOTAL = 0, "
                                          "M2_CONSTR = 50 WHERE IDPROYECT = 1"));
        capitulo(1, 1);
        capitulo(1, 2);
        uobra(1, 1, 1);
        uobra(1, 1, 2);
        uobra(1, 2, 1);
        const struct {
            int n, a, b, c;
            double medicion, precio;
        } lineas[] = {{1, 1, 1, 1, 2, 50}, {2, 1, 1, 2, 4, 50}, {3, 1, 2, 1, 3, 100}, {4, 1, 2, 2, 8, 50},
                      {5, 2, 1, 1, 10, 100}};
        for (const auto &l : lineas) {
            db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, "
                               "CODCAP, CODOBR, CODOPE, TEXTO, MEDICION, T_PRECIO_UD, T_PRECIO_OPE, CoefMOEstimat, CoefMatEstimat, "
                               "TpcCRBfo, esAnexo) VALUES (1, :n, 5, :a, :b, :c, 'MAN', 'C01', 'O01', :ope, :t, :m, :p, :po, "
                               "0.4, 0.5, 0, FALSE)");
            s.bind("n", l.n).bind("a", l.a).bind("b", l.b).bind("c", l.c).bind("m", l.medicion).bind("p", l.precio);
            s.bind("po", l.medicion * l.precio);
            dm->Ejecutar_SQL(s.bind("ope", QStringLiteral("OP%1").arg(l.n)).bind("t", QStringLiteral("Línea %1").arg(l.n)));
        }
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dm->Recalcular_Presupuesto();
        vista = std::make_unique<budgets_quick_fiebdc::TVistaPresupRapidDm>(*dm);
    }
    double presupto(int numreg) { return guardado(numreg, "T_PRESUPTO"); }
    double total() { return dm->Real_SQL(db::SqlStatement("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5")); }
    QList<double> lineasGuardadas()
    {
        QList<double> r;
        for (int n = 1; n <= 5; ++n)
            r << guardado(n, "TpcCRBfo") << presupto(n);
        return r;
    }
    // "Tipus A.B.C budget" of the figures in their order.
    std::string filas()
    {
        QStringList r;
        db::QueryDataset &d = vista->PresupDataQu();
        for (d.first(); !d.eof(); d.next())
            r << QStringLiteral("%1 %2.%3.%4 %5")
                     .arg(d.field("Tipus").asInt())
                     .arg(d.field("CodPartA").asInt())
                     .arg(d.field("CodPartB").asInt())
                     .arg(d.field("CodPartC").asInt())
                     .arg(d.field("SumT_PRESUPTO").asDouble());
        return r.join(QStringLiteral(", ")).toStdString();
    }
    static budgets::SeleccionEstructurada seleccion(int tipus, std::initializer_list<std::array<int, 3>> filas)
    {
        budgets::SeleccionEstructurada s;
        s.Fijar_Tipo_Fila(tipus);
        for (const auto &f : filas)
            s.Anadir_Fila(QStringLiteral("MAN"), f[0], f[1], f[2]);
        return s;
    }

    std::unique_ptr<budgets_quick_fiebdc::TVistaPresupRapidDm> vista;
};

} // namespace kuvo::test
