// The materials of the current line and what a change of them does to the line.
#include "operacionesfixture.h"

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;

namespace {

// Tests the tie between the material rows of qu_proymat() and the line they hang from. enLinea()
// sets the current line and the material dataset follows it; posting or deleting a row there then
// writes the line's costs and price, and the line dataset reads itself again. The tests therefore
// edit through mat() and look at three places: REN_MATER, the stored line and lineasTb().
// preparar() must come first, and the current line must be set before mat() is used.
class Materiales : public OperacionesTest {
protected:
    // Line 1 (option D) with two materials and its labourer's row, line 2 with one material.
    void preparar()
    {
        obra(1);
        partida(1, 1, 1, 1, 1, {{"MEDICION", 2.0}, {"OPCION", QStringLiteral("D")}, {"TpcCRMO", 10.0}});
        partida(1, 2, 1, 1, 2, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 50.0}});
        material(1, 1, "CEM", 0.5, 100, 5);
        material(1, 1, "06.AD16", 10, 1.2, 0, 2);
        material(1, 1, "MOPE", 1, 15, 0, 0, 3);
        material(1, 2, "ARI", 2, 30);
        medicion(1, 1, 1, 2, 0, 0, 0, 2);
    }
    db::KeylessDataset &mat() { return ops().qu_proymat(); }
    QString cambio(const char *codmat)
    {
        // Looks up by code within the project and not by line, so a code asked for here must stand
        // on a single line; those of preparar() do.
        db::SqlStatement s("SELECT CAMBIO FROM REN_MATER WHERE IDPROYECT = 1 AND CODMAT = :c");
        return db().scalar(s.bind("c", QLatin1String(codmat))).toString();
    }
};

} // namespace

TEST_F(Materiales, TheCurrentLinesRowsComeInLabourThenMaterialOrderWithTheirTotal)
{
    preparar();
    enLinea(1);
    QStringList codigos;
    for (bool hay = mat().first(); hay; hay = mat().next())
        codigos << mat().field("CODMAT").asString();
    EXPECT_EQ(codigos, (QStringList{"MOPE", "CEM", "06.AD16"}));
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    EXPECT_DOUBLE_EQ(mat().field("TotalClc").asDouble(), 52.5);
    // The steel section table is for steel materials only.
    EXPECT_FALSE(budgets::TOperacionsDm::Es_Material_Acero(mat()));
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("06.AD16")}));
    EXPECT_TRUE(budgets::TOperacionsDm::Es_Material_Acero(mat()));
    enLinea(2);
    EXPECT_EQ(mat().recordCount(), 1);
    EXPECT_FALSE(budgets::TOperacionsDm::Es_Material_Acero(mat()));
    // Deleted behind the datasets' backs, so both are refreshed by hand before the empty case is
    // asked about.
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_MATER WHERE NUMREG = 2"));
    lineasTb().refresh();
    mat().refresh();
    EXPECT_FALSE(budgets::TOperacionsDm::Es_Material_Acero(mat())) << "without rows";
}

// The mark depends on which column changed: RENDTO leaves it blank, PRECIO sets it, and a post
// without changes does not clear it. The row is located again before each edit, so the test does
// not rely on where a post leaves the cursor.
TEST_F(Materiales, AChangedRowIsMarkedAnUnchangedOneKeepsItsMarkAndANewOneIsBlank)
{
    preparar();
    enLinea(1);
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    ASSERT_TRUE(mat().edit());
    mat().field("RENDTO").setValue(0.6); // not one of the marked columns
    ASSERT_TRUE(mat().post());
    EXPECT_EQ(cambio("CEM").trimmed(), QString());
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    ASSERT_TRUE(mat().edit());
    mat().field("PRECIO").setValue(110.5);
    ASSERT_TRUE(mat().post());
    EXPECT_EQ(cambio("CEM"), QStringLiteral("*"));
    // 0,6 × 110,5 × 1,05: the yield of the first post and the price of the second are both in the
    // total.
    EXPECT_DOUBLE_EQ(dm->Real_SQL(db::SqlStatement("SELECT TOTAL FROM REN_MATER WHERE CODMAT = 'CEM'")), 69.615);
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    ASSERT_TRUE(mat().edit());
    ASSERT_TRUE(mat().post());
    EXPECT_EQ(cambio("CEM"), QStringLiteral("*"));

    ASSERT_TRUE(mat().append());
    for (auto [campo, valor] : {std::pair<const char *, QVariant>{"idProyect", 1}, {"NUMREG", 1}, {"CODMAT", "AGUA"},
                                {"RENDTO", 0.2}, {"PRECIO", 1.5}, {"ORDEN1", 3}})
        mat().field(QLatin1String(campo)).setValue(valor);
    ASSERT_TRUE(mat().post());
    EXPECT_EQ(cambio("AGUA").trimmed(), QString());
    EXPECT_FALSE(stored(1, 1, "CostUdMat").isNull());
    // 0,6 × 110,5 × 1,05 + 10 × 1,2 + 0,2 × 1,5
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CostUdMat"), 81.915);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CostUdMatD"), 81.915) << "the chosen option's cost too";
}

// A labour row works in the opposite direction from a material: its yield and price are copied
// into the line's own columns for that category, here PE, and the labour cost follows from them,
// 1,5 × 16 × 2 = 48.
TEST_F(Materiales, PostingALabourRowGivesItsCategoryToTheLineAndRecalculatesIt)
{
    preparar();
    enLinea(1);
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("MOPE")}));
    ASSERT_TRUE(mat().edit());
    mat().field("RENDTO").setValue(1.5);
    mat().field("PRECIO").setValue(16);
    ASSERT_TRUE(mat().post());
    EXPECT_DOUBLE_EQ(guardado(1, 1, "REND_PE"), 1.5);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "PHORA_PE"), 16);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "REND_OP"), 0) << "other categories untouched";
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CosteMO"), 48);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_COSTE_MO"), 52.8);
    // R4(24 × 1,1) + R4(52,5 + 12)
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_PRECIO_UD"), 26.4 + 64.5);
    // The line dataset reads the line again and is still on it.
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1);
    EXPECT_DOUBLE_EQ(lineasTb().field("PHORA_PE").asDouble(), 16);
    EXPECT_DOUBLE_EQ(lineasTb().field("CostUdPe").asDouble(), 24);
}

// While a material is posted the line is written with its own rules switched off, and they must
// come back on both ways out, normal and by exception. Left off, a later edit by the user would
// skip the checks without a sign.
TEST_F(Materiales, TheLinesOwnRulesComeBackAfterAMaterialEvenWhenWritingTheLineFails)
{
    preparar();
    enLinea(1);
    // A pending edit of the line is written with the material, without its rules.
    ASSERT_TRUE(lineasTb().edit());
    lineasTb().field("TEXTO").setValue(QStringLiteral("Texto a mano"));
    lineasTb().field("OPMEMO").setValue(QStringLiteral("Memoria"));
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    ASSERT_TRUE(mat().edit());
    mat().field("PRECIO").setValue(120);
    ASSERT_TRUE(mat().post());
    // With the rules on, the post would have cut TEXTO from OPMEMO and stored "Memoria".
    EXPECT_EQ(stored(1, 1, "TEXTO").toString(), QStringLiteral("Texto a mano"));

    // Another workstation holds the line: the material is written, the line cannot be.
    OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 1}));
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    ASSERT_TRUE(mat().edit());
    mat().field("PRECIO").setValue(130);
    try {
        mat().post();
        ADD_FAILURE() << "wrote a line another workstation holds";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
    }
    otro.soltar();
    // The material's new price stays although the line could not be written: the exception does
    // not undo the row.
    EXPECT_DOUBLE_EQ(dm->Real_SQL(db::SqlStatement("SELECT PRECIO FROM REN_MATER WHERE CODMAT = 'CEM'")), 130);
    ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {1}));
    ASSERT_TRUE(lineasTb().edit());
    lineasTb().field("MEDICION").setValue(-1);
    DialogScript guion;
    guion.answerMessage(Answer::Ok, QStringLiteral("Los datos de Medición y precio/unidad no pueden ser negativos. "));
    EXPECT_FALSE(lineasTb().post()) << "the line's rules are on again";
    guion.verifyDone();
    lineasTb().cancel();
}

// Removing the last material leaves no breakdown, and by the usual rule the old price of 50 would
// then stay as if typed. The forced breakdown makes it 0 instead.
TEST_F(Materiales, DeletingARowUpdatesTheLinesMaterialCostAndAForcedBreakdownPricesTheLine)
{
    preparar();
    enLinea(2);
    ASSERT_TRUE(mat().first());
    EXPECT_DOUBLE_EQ(guardado(1, 2, "T_PRECIO_UD"), 50);
    // The editor forces the breakdown while it deletes the line's last material.
    ops().ForzarPrecioDescompuesto = true;
    ASSERT_TRUE(mat().remove());
    // The flag stays on the line store until it is cleared, and would force the price of later
    // calculations too.
    ops().ForzarPrecioDescompuesto = false;
    EXPECT_EQ(mat().recordCount(), 0);
    EXPECT_DOUBLE_EQ(guardado(1, 2, "CostUdMat"), 0);
    EXPECT_DOUBLE_EQ(guardado(1, 2, "T_PRECIO_UD"), 0);

    enLinea(1);
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    ASSERT_TRUE(mat().remove());
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CostUdMat"), 12);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CostUdMatD"), 12);
    EXPECT_DOUBLE_EQ(lineasTb().field("CostUdMat").asDouble(), 12);
    EXPECT_EQ(lineasTb().state(), db::Dataset::State::Browse);
}
