// The bulk change of lines: refusals, the recalculation it ends with and the lines another
// workstation holds.
#include "operacionesfixture.h"

using namespace kuvo;
using namespace kuvo::test;

namespace {

class Modificar : public OperacionesTest {
protected:
    // Three lines of project 1 with labour and materials, variable costs, profit and general
    // expenses; their chains as the editor left them.
    void preparar()
    {
        obra(1, 2, 150, 6, 13);
        partida(1, 1, 1, 1, 1, {{"REND_OP", 0.5}, {"PHORA_OP", 20.0}, {"MEDICION", 10.0}, {"TpcCRBfo", 2.0}});
        partida(1, 2, 1, 1, 2, {{"REND_AY", 1.25}, {"PHORA_AY", 17.0}, {"PHORA_OP", 20.0}, {"MEDICION", 4.0}});
        partida(1, 3, 1, 1, 3, {{"MEDICION", 3.0}, {"T_PRECIO_UD", 12.5}, {"PHORA_OP", 19.0}});
        material(1, 1, "CEM", 0.5, 100, 5);
        material(1, 2, "ACE", 10, 1.2, 10);
        ops().Modificar_Operaciones({}, {}, db::SqlStatement("WHERE IDPROYECT = 1"), false);
    }
    static db::SqlStatement delProyecto(int id)
    {
        db::SqlStatement s("WHERE IDPROYECT = :id");
        s.bind("id", id);
        return s;
    }
};

} // namespace

TEST_F(Modificar, UnequalListsOrAnUnknownColumnAreRefusedBeforeAnythingIsWritten)
{
    preparar();
    const QStringList antes = instantanea(1);
    struct Caso {
        const char *nombre;
        QStringList campos;
        QVariantList valores;
    };
    const QList<Caso> casos = {
        {"more columns", {"TpcCRBfo", "PHORA_OP"}, {5.0}},
        {"more values", {"TpcCRBfo"}, {5.0, 6.0}},
        {"unknown column", {"TpcCRBfo", "NOEXISTE"}, {5.0, 1.0}},
        {"not a column name", {"TpcCRBfo = 0, PHORA_OP"}, {5.0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_THROW(ops().Modificar_Operaciones(c.campos, c.valores, delProyecto(1), false), db::DbError);
        // Through the core, which hands it to the registered line module.
        EXPECT_THROW(dm->Modificar_Lineas_Presupuesto(c.campos, c.valores, delProyecto(1), false), db::DbError);
        EXPECT_EQ(instantanea(1), antes);
    }
}

TEST_F(Modificar, TheChangedLinesAndTheWholeProjectAreRecalculatedAsIfChangedFirst)
{
    preparar();
    partida(2, 1, 1, 1, 1, {{"REND_OP", 0.5}, {"PHORA_OP", 20.0}, {"MEDICION", 10.0}});
    // Line 1's labour changes, so every line's share of the variable costs does.
    db::SqlStatement donde("WHERE IDPROYECT = :id AND NUMREG = :n");
    donde.bind("id", 1).bind("n", 1);
    ops().Modificar_Operaciones({"PHORA_OP", "TpcCRBfo"}, {25.0, 4.0}, donde, true);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "PHORA_OP"), 25);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CosteMO"), 125);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_COSTE_MO"), 125);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "TpcCRBfo"), 4);
    EXPECT_DOUBLE_EQ(guardado(1, 2, "PHORA_OP"), 20) << "outside the condition";
    // What it leaves is what a recalculation of the lines as they now are gives.
    const QStringList despues = instantanea(1);
    dm->Recalcular_Presupuesto();
    EXPECT_EQ(instantanea(1), despues);
    // Line 1 costs 125 + 525, line 2 85 + 52,8: the shares of 150 over 787,8.
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_PRECIO_OPE"), 650);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_COSTE_VAR"), 123.76);
    EXPECT_DOUBLE_EQ(guardado(1, 2, "T_COSTE_VAR"), 26.24);
    EXPECT_DOUBLE_EQ(guardado(1, 3, "T_COSTE_VAR"), 7.14);
    // Another project is not touched.
    EXPECT_TRUE(stored(2, 1, "T_PRESUPTO").isNull());
}

TEST_F(Modificar, ARegulatorOnEveryLineAndAConditionThatSelectsNoLineBothRecalculate)
{
    preparar();
    ops().Modificar_Operaciones({"TpcCRBfo"}, {7.5}, delProyecto(1), false);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(guardado(1, n, "TpcCRBfo"), 7.5);
        EXPECT_DOUBLE_EQ(guardado(1, n, "T_VALOR_REG"),
                         core::RedondearValor(7.5 * guardado(1, n, "T_COSTE_OPE") / 100, 100));
    }
    // Without a line selected the project is still recalculated.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_BFO = 10 WHERE IDPROYECT = 1"));
    actual(1);
    db::SqlStatement ninguna("WHERE IDPROYECT = 1 AND NUMREG = 999");
    ops().Modificar_Operaciones({"TpcCRBfo"}, {1.0}, ninguna, false);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_DOUBLE_EQ(guardado(1, n, "TpcCRBfo"), 7.5) << n;
        EXPECT_DOUBLE_EQ(guardado(1, n, "T_VALOR_BFO"), core::RedondearValor(guardado(1, n, "T_COSTE_REG") / 10, 100)) << n;
        EXPECT_GT(guardado(1, n, "T_PRESUPTO"), 0) << n;
    }
}

// A changed line is worked out again from its yields and materials: on lines that agree with
// them, a regulator set through the change gives every figure that setting the column and
// recalculating the budget gives; only lines whose stored costs disagree come out otherwise.
TEST_F(Modificar, ARegulatorGivesWhatSettingItAndRecalculatingGiveOnLinesThatAgreeWithTheirComponents)
{
    preparar();
    db::SqlStatement primeras("WHERE IDPROYECT = 1 AND NUMREG <= 2");
    ops().Modificar_Operaciones({"TpcCRBfo"}, {7.5}, primeras, false);
    const QStringList porCambio = instantanea(1);

    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET TpcCRBfo = 2 WHERE IDPROYECT = 1 AND NUMREG = 1"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET TpcCRBfo = NULL WHERE IDPROYECT = 1 AND NUMREG = 2"));
    dm->Recalcular_Presupuesto();
    ASSERT_NE(instantanea(1), porCambio);
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET TpcCRBfo = 7.5 WHERE IDPROYECT = 1 AND NUMREG <= 2"));
    dm->Recalcular_Presupuesto();
    EXPECT_EQ(instantanea(1), porCambio);
}

TEST_F(Modificar, EmptyListsRecalculateTheLinesFromTheirMaterials)
{
    preparar();
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_MATER SET PRECIO = 110 WHERE CODMAT = 'CEM'"));
    ops().Modificar_Operaciones({}, {}, delProyecto(1), false);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CostUdMat"), 57.75);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_COSTE_MAT"), 577.5);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_PRECIO_UD"), 10 + 57.75);
}

TEST_F(Modificar, RowsOutsideTheCurrentProjectsLinesAreChangedTooButNotRecalculated)
{
    preparar();
    partida(2, 1, 1, 1, 1, {{"REND_OP", 1.0}, {"PHORA_OP", 20.0}, {"MEDICION", 2.0}});
    capitulo(1, 1);
    uobra(1, 1, 1);
    lineasTb().open(); // its header rows exist while it is open
    db::SqlStatement donde("WHERE NUMREG = 1 OR (IDPROYECT = 1 AND Tipus = 2)");
    ops().Modificar_Operaciones({"PHORA_OP"}, {30.0}, donde, false);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "PHORA_OP"), 30);
    EXPECT_DOUBLE_EQ(guardado(2, 1, "PHORA_OP"), 30);
    EXPECT_DOUBLE_EQ(guardado(2, 1, "T_PRECIO_UD"), 30) << "calculated as a line";
    EXPECT_TRUE(stored(2, 1, "T_PRESUPTO").isNull()) << "another project is not recalculated";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 2 AND PHORA_OP = 30"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 3 AND PHORA_OP = 30"), 0);
}

TEST_F(Modificar, ALineAnotherWorkstationHoldsStopsTheChangeAndLeavesTheProjectAsItWas)
{
    preparar();
    partida(2, 2, 1, 1, 1, {{"MEDICION", 1.0}});
    const QStringList antes = instantanea(1);
    struct Caso {
        const char *nombre;
        QVariantList clave;
        db::SqlStatement donde;
    };
    db::SqlStatement otra("WHERE NUMREG = 2");
    const QList<Caso> casos = {
        {"the project's last line", {1, 3}, delProyecto(1)},
        {"the project's first line", {1, 1}, delProyecto(1)},
        {"a line outside the project", {2, 2}, otra},
        {"a line only the recalculation writes", {1, 3}, db::SqlStatement("WHERE IDPROYECT = 1 AND NUMREG = 1")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        OtroPuestoMaestro otro(settings);
        ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), c.clave));
        try {
            ops().Modificar_Operaciones({"TpcCRBfo", "PHORA_OP"}, {9.0, 31.0}, c.donde, true);
            ADD_FAILURE() << "changed lines another workstation holds";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
            EXPECT_EQ(e.nativeCode(), 5035);
        }
        EXPECT_EQ(instantanea(1), antes);
        EXPECT_TRUE(stored(2, 2, "PHORA_OP").isNull());
        otro.soltar();
    }
    // Once it is let go the change goes through.
    ops().Modificar_Operaciones({"TpcCRBfo"}, {9.0}, delProyecto(1), false);
    EXPECT_DOUBLE_EQ(guardado(1, 3, "TpcCRBfo"), 9);
}
