/*
 * Builds one small FIEBDC budget in the database, with amounts that can be worked out by hand, and
 * opens the figures data module on it. The way in is presupuesto(): it creates the project,
 * chapters, work units and lines, adds each line's decomposition, prices the lines from it,
 * recalculates the budget and only then makes cifras. The remaining helpers read the result back,
 * either from the stored lines by SQL or from the view's rows, so that a test can hold one against
 * the other. After a change to PROYECT by SQL, the budget has to be recalculated here before its
 * figures mean anything.
 */
#pragma once

// A FIEBDC budget of two chapters for its figures: chapter 1 with work unit 1 (lines 1 and 2),
// chapter 2 with work unit 1 (line 3). Line 1 has labour, materials and auxiliary means; line 2
// machinery and an auxiliary item with labour and materials under it; line 3 unclassified labour
// and materials and no auxiliary means.
#include "fiebdc/fiebdcfixture.h"

#include "budgets_quick_fiebdc/fiebdcpresup/tpresupfiebdcpresupdm.h"
#include "platform/db/querydataset.h"

#include <array>
#include <memory>

namespace kuvo::test {

class FiebdcCifras : public FiebdcTest {
protected:
    // The class passed to desc() for each decomposition row. Auxiliary items and means go in with
    // price 0: an auxiliary item is priced from the rows under it.
    static constexpr int kSinClase = 0, kManoObra = 10, kMaquinaria = 20, kMaterial = 30, kAuxiliar = 35,
                         kMedios = 40;

    void TearDown() override
    {
        // The module was built on *dm, so it goes before the base class takes down its own state.
        cifras.reset();
        FiebdcTest::TearDown();
    }

    void presupuesto(int modo = 2)
    {
        ASSERT_NO_FATAL_FAILURE(obraFiebdc(1, modo));
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_BFO = 0, PC_GG = 0, PC_REG = 0, GV_TOTAL = 400, "
                                          "M2_CONSTR = 50 WHERE IDPROYECT = 1"));
        capitulo(1, 1, QStringLiteral("FIE"));
        capitulo(1, 2, QStringLiteral("FIE"));
        uobra(1, 1, 1, QStringLiteral("FIE"));
        uobra(1, 2, 1, QStringLiteral("FIE"));
        linea(1, 1, 1, 1, 2, 10);
        linea(2, 1, 1, 2, 1, 0);
        linea(3, 2, 1, 1, 3, 0);
        desc(1, 1, 0, kManoObra, 2, 15, "MO-OFICIAL");
        desc(1, 2, 0, kMaterial, 1.05, 10, "MT-LADRILLO");
        desc(1, 3, 0, kMedios, 0.02, 0, "%MEDIOS");
        desc(2, 1, 0, kAuxiliar, 0.5, 0, "AUX-MORTERO");
        desc(2, 2, 1, kManoObra, 3, 12, "MO-AYUDANTE");
        desc(2, 3, 1, kMaterial, 1, 10, "MT-LADRILLO");
        desc(2, 4, 0, kMaquinaria, 0.5, 40, "MQ-GRUA");
        desc(3, 1, 0, kSinClase, 1, 20, "MO-PEON");
        desc(3, 2, 0, kMaterial, 1, 10, "MT-LADRILLO");
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 1));
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 2, 1, 2));
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 3));
        recalcular();
        cifras = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCPresupDm>(*dm);
    }
    void linea(int n, int a, int b, int c, double medicion, double tpcMO)
    {
        // The unit price starts at 0 and is filled from the decomposition. The text has two lines
        // so that a test can see the view keep just the first.
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, CODCAP, "
                           "CODOBR, CODOPE, TEXTO, UNIDAD, MEDICION, T_PRECIO_UD, TpcCRMO, TpcCRMAT, TpcCRMAQ, TpcCRBfo, "
                           "esAnexo) VALUES (1, :n, 5, :a, :b, :c, 'FIE', 'C01', 'O01', :ope, :t, 'm2', :m, 0, :mo, 0, 0, "
                           "0, FALSE)");
        s.bind("n", n).bind("a", a).bind("b", b).bind("c", c).bind("m", medicion).bind("mo", tpcMO);
        dm->Ejecutar_SQL(s.bind("ope", QStringLiteral("OP%1").arg(n)).bind("t", QStringLiteral("Línea %1\nmás texto").arg(n)));
    }
    // The project's percentages and the budget worked out again.
    void porcentajes(double bfo, double gg)
    {
        db::SqlStatement s("UPDATE PROYECT SET PC_BFO = :b, PC_GG = :g WHERE IDPROYECT = 1");
        dm->Ejecutar_SQL(s.bind("b", bfo).bind("g", gg));
        recalcular();
    }
    void recalcular()
    {
        // PROYECT was written by SQL behind this open table, so it is read again and placed on
        // project 1 before recalculating.
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dm->Recalcular_Presupuesto();
    }
    double total()
    {
        return dm->Real_SQL(db::SqlStatement("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
    }
    // The column may be an expression adding several columns. The condition is appended to the
    // WHERE as it stands, so it has to begin with AND; when no line matches, the result is 0.
    double suma(const char *columna, const char *donde = "")
    {
        return dm->Real_SQL(db::SqlStatement(
            QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 %2")
                .arg(QLatin1String(columna), QLatin1String(donde))));
    }
    // "Tipus A.B.C" of the figures in their order.
    std::string filas()
    {
        // The walk leaves the view's cursor past the last row: locate a row again before reading
        // its fields.
        QStringList r;
        db::QueryDataset &d = cifras->PresupDataQu();
        for (d.first(); !d.eof(); d.next())
            r << QStringLiteral("%1 %2.%3.%4")
                     .arg(d.field("Tipus").asInt())
                     .arg(d.field("CodPartA").asInt())
                     .arg(d.field("CodPartB").asInt())
                     .arg(d.field("CodPartC").asInt());
        return r.join(QStringLiteral(", ")).toStdString();
    }
    static budgets::SeleccionEstructurada seleccion(int tipus, std::initializer_list<std::array<int, 3>> filas,
                                                    const QString &codbas = QStringLiteral("FIE"))
    {
        budgets::SeleccionEstructurada s;
        s.Fijar_Tipo_Fila(tipus);
        for (const auto &f : filas)
            s.Anadir_Fila(codbas, f[0], f[1], f[2]);
        return s;
    }

    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCPresupDm> cifras;
};

} // namespace kuvo::test
