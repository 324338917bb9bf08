#include "tdbkuvofixture.h"

#include "platform/db/locks.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <cmath>

using namespace kuvo;
using namespace kuvo::test;

namespace {

class Recalculo : public CoreTest {
protected:
    void project(int kind, double gv, double bfo, double gg)
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, GV_TOTAL, PC_BFO, PC_GG) "
                           "VALUES (1, 'P1', 'Obra', :k, :gv, :b, :g)");
        s.bind("k", kind).bind("gv", gv).bind("b", bfo).bind("g", gg);
        dm->Ejecutar_SQL(s);
        dm->perfilTb().open();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
    }
    void line(int numreg, const QVariantMap &values, int tipus = 5)
    {
        QStringList cols{"IDPROYECT", "NUMREG", "Tipus"}, params{":id", ":n", ":t"};
        db::SqlStatement s;
        for (auto it = values.begin(); it != values.end(); ++it) {
            cols << it.key();
            params << u':' + it.key();
        }
        s.setText(QStringLiteral("INSERT INTO REN_PROY (%1) VALUES (%2)").arg(cols.join(u','), params.join(u',')));
        s.bind("id", 1).bind("n", numreg).bind("t", tipus);
        for (auto it = values.begin(); it != values.end(); ++it)
            s.bind(it.key(), it.value());
        dm->Ejecutar_SQL(s);
    }
    double value(int numreg, const char *field)
    {
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n").arg(QLatin1String(field)));
        s.bind("n", numreg);
        return dm->Real_SQL(s);
    }
    QString text(int numreg, const char *field)
    {
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n").arg(QLatin1String(field)));
        s.bind("n", numreg);
        return dm->Texto_SQL(s);
    }
};

} // namespace

TEST_F(Recalculo, OwnKindWorkedExample)
{
    project(1, 50, 6, 13);
    line(1, {{"MEDICION", 10.0}, {"T_PRECIO_UD", 12.3456}, {"T_COSTE_MO", 600.0}, {"T_COSTE_MAT", 400.0},
             {"TpcCRBfo", 10.0}, {"TieneDescompuesto", false}});
    line(2, {{"MEDICION", 0.0}, {"T_PRECIO_UD", 7.5}, {"TieneDescompuesto", true}});
    line(3, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 99.0}}, 2); // a chapter is not touched
    dm->Recalcular_Presupuesto();
    EXPECT_DOUBLE_EQ(value(1, "T_PRECIO_OPE"), 123.46);
    EXPECT_DOUBLE_EQ(value(1, "T_COSTE_VAR"), 6.17);
    EXPECT_DOUBLE_EQ(value(1, "T_COSTE_OPE"), 129.63);
    EXPECT_DOUBLE_EQ(value(1, "T_VALOR_REG"), 12.96);
    EXPECT_DOUBLE_EQ(value(1, "T_COSTE_REG"), 142.59);
    EXPECT_DOUBLE_EQ(value(1, "T_VALOR_BFO"), 8.56);
    EXPECT_DOUBLE_EQ(value(1, "T_VALOR_GG"), 18.54);
    EXPECT_DOUBLE_EQ(value(1, "T_PRESUPTO"), 169.69);
    // A breakdown with no quantity: no line price, the unit price kept.
    EXPECT_DOUBLE_EQ(value(2, "T_PRECIO_OPE"), 0.0);
    EXPECT_DOUBLE_EQ(value(2, "T_PRECIO_UD"), 7.5);
    EXPECT_DOUBLE_EQ(value(3, "T_PRESUPTO"), 0.0);
}

TEST_F(Recalculo, FiebdcYieldsAndAZeroQuantity)
{
    project(3, 0, 0, 0);
    line(1, {{"MEDICION", 5.0}, {"TieneDescompuesto", true}, {"REND_MO", 10.0}, {"PHORA_OP", 20.0}, {"PHORA_AY", 0.0},
             {"PHORA_PE", 15.0}, {"T_COSTE_MO", 10.0}, {"T_COSTE_MAT", 5.0}, {"T_COSTE_MAQ", 2.0}, {"T_COSTE_MEDAUX", 1.0}});
    line(2, {{"MEDICION", 0.0}, {"T_PRECIO_UD", 3.0}, {"TieneDescompuesto", true}, {"T_COSTE_MO", 4.0}, {"T_COSTE_MAT", 0.0},
             {"T_COSTE_MAQ", 0.0}, {"T_COSTE_MEDAUX", 0.0}});
    dm->Recalcular_Presupuesto();
    EXPECT_DOUBLE_EQ(value(1, "REND_OP"), 5.9);
    EXPECT_DOUBLE_EQ(value(1, "REND_AY"), 0.0);
    EXPECT_DOUBLE_EQ(value(1, "REND_PE"), 2.6);
    EXPECT_DOUBLE_EQ(value(1, "RendTMLRapid"), 5.9);
    EXPECT_DOUBLE_EQ(value(1, "T_PRECIO_UD"), 3.6);
    EXPECT_DOUBLE_EQ(value(2, "T_PRECIO_UD"), 0.0);
    EXPECT_DOUBLE_EQ(value(2, "T_PRECIO_OPE"), 4.0);
    EXPECT_DOUBLE_EQ(value(1, "T_COSTE_VAR"), 0.0); // no variable costs
}

TEST_F(Recalculo, AFiebdcLineWithUnitCostsKeepsItsEditorsPriceAndAmountAndASecondPassChangesNothing)
{
    project(3, 0, 6, 13);
    line(1, {{"MEDICION", 3.37}, {"TieneDescompuesto", true}, {"CostUdMo", 12.34567}, {"TpcCRMO", 7.5},
             {"CostUdMat", 8.76543}, {"TpcCRMAT", 3.3}, {"CostUdMaq", 1.1111}, {"TpcCRMAQ", 0.0}, {"CostUdMedAux", 0.4321},
             {"T_COSTE_MO", 44.72478}, {"T_COSTE_MAT", 30.47434}, {"T_COSTE_MAQ", 3.74441}, {"T_COSTE_MEDAUX", 1.45618}});
    // A quantity of 0 keeps the unit price the editor shows.
    line(2, {{"MEDICION", 0.0}, {"TieneDescompuesto", true}, {"CostUdMo", 2.5}, {"TpcCRMO", 0.0}});
    dm->Recalcular_Presupuesto();
    const double ud = 1.075 * 12.34567 + 1.033 * 8.76543 + 1.1111 + 0.4321;
    EXPECT_DOUBLE_EQ(value(1, "T_PRECIO_UD"), std::round(ud * 10000) / 10000);
    // The amount is the unit price times the quantity at cents, as the editor's line shows it.
    EXPECT_DOUBLE_EQ(value(1, "T_PRECIO_OPE"), std::round(value(1, "T_PRECIO_UD") * 3.37 * 100) / 100);
    EXPECT_DOUBLE_EQ(value(2, "T_PRECIO_UD"), 2.5);
    EXPECT_DOUBLE_EQ(value(2, "T_PRECIO_OPE"), 0.0);
    const char *const columnas[] = {"T_PRECIO_UD", "T_PRECIO_OPE", "T_COSTE_REG", "T_VALOR_BFO", "T_VALOR_GG", "T_PRESUPTO"};
    QList<double> antes;
    for (const char *c : columnas)
        antes << value(1, c);
    dm->Recalcular_Presupuesto();
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(value(1, columnas[i]), antes[i]) << columnas[i];
}

TEST_F(Recalculo, QuickKindLeavesAnnexesOutOfTheShare)
{
    project(2, 100, 0, 0);
    line(1, {{"T_PRECIO_OPE", 300.0}, {"esAnexo", false}, {"CodPartA", 7}, {"CodPartB", 1}, {"CodPartC", 12}});
    line(2, {{"T_PRECIO_OPE", 100.0}, {"esAnexo", false}});
    line(3, {{"T_PRECIO_OPE", 50.0}, {"esAnexo", true}, {"TpcCRBfo", 10.0}});
    dm->Recalcular_Presupuesto();
    EXPECT_DOUBLE_EQ(value(1, "T_COSTE_VAR"), 75.0);
    EXPECT_DOUBLE_EQ(value(2, "T_COSTE_VAR"), 25.0);
    EXPECT_DOUBLE_EQ(value(3, "T_COSTE_VAR"), 0.0);
    EXPECT_DOUBLE_EQ(value(3, "T_PRESUPTO"), 55.0);
    EXPECT_EQ(text(1, "CODBAS"), QStringLiteral("MAN"));
    EXPECT_EQ(text(1, "CODCAP"), QStringLiteral("007"));
    EXPECT_EQ(text(1, "CODOPE"), QStringLiteral("012"));
}

TEST_F(Recalculo, AHeldLineLeavesTheWholeProjectAsItWas)
{
    project(1, 0, 10, 0);
    line(1, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 10.0}, {"T_COSTE_MO", 1.0}});
    line(2, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 20.0}, {"T_COSTE_MO", 1.0}});
    auto other = connect(settings);
    ASSERT_TRUE(other->locks().tryLockRow("REN_PROY", db::LockService::rowKey({1, 2})));
    EXPECT_THROW(dm->Recalcular_Presupuesto(), db::DbError);
    EXPECT_DOUBLE_EQ(value(1, "T_PRESUPTO"), 0.0);
    other->locks().releaseRow("REN_PROY", db::LockService::rowKey({1, 2}));
    dm->Recalcular_Presupuesto();
    EXPECT_DOUBLE_EQ(value(1, "T_PRESUPTO"), 11.0);
    EXPECT_DOUBLE_EQ(value(2, "T_PRESUPTO"), 22.0);
}

TEST_F(Recalculo, ALineHeldFarDownALongBudgetLeavesTheLinesBeforeItAsTheyWere)
{
    project(1, 0, 10, 0);
    constexpr int kLineas = 600; // more than the lines locked and written at a time
    {
        db::Transaction tx(dm->dbKuvoConst2());
        for (int n = 1; n <= kLineas; ++n)
            line(n, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 10.0}, {"T_COSTE_MO", 1.0}});
        tx.commit();
    }
    auto other = connect(settings);
    ASSERT_TRUE(other->locks().tryLockRow("REN_PROY", db::LockService::rowKey({1, kLineas - 10})));
    EXPECT_THROW(dm->Recalcular_Presupuesto(), db::DbError);
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_PROY WHERE T_PRESUPTO <> 0")), 0);
    // Nothing of this workstation is still held: the other one can take any line.
    EXPECT_TRUE(other->locks().tryLockRow("REN_PROY", db::LockService::rowKey({1, 1})));
    other->locks().releaseAll();
    dm->Recalcular_Presupuesto();
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_PROY WHERE T_PRESUPTO = 11")), kLineas);
}

TEST_F(Recalculo, AChangeGivenWithItWritesAnyColumnAndCountsInTheShare)
{
    project(1, 100, 0, 0);
    line(1, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 10.0}, {"T_COSTE_MO", 10.0}, {"TEXTO", "antes"}});
    line(2, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 30.0}, {"T_COSTE_MO", 30.0}});
    core::TDBKUVO::CambioRecalculo cambio;
    cambio.lineas = {1};
    cambio.aplicar = [](db::Dataset &l) {
        l.field("TEXTO").setValue(QStringLiteral("después"));
        l.field("T_COSTE_MO").setValue(70.0);
    };
    cambio.valor = [](const db::Dataset &l, const char *c) {
        return QByteArray(c) == "T_COSTE_MO" ? QVariant(70.0) : l.field(QLatin1String(c)).value();
    };
    dm->Recalcular_Presupuesto(&cambio);
    EXPECT_EQ(text(1, "TEXTO"), QStringLiteral("después"));
    EXPECT_DOUBLE_EQ(value(1, "T_COSTE_MO"), 70.0);
    // The variable costs are shared over 70 + 30, as the changed line will be.
    EXPECT_DOUBLE_EQ(value(1, "T_COSTE_VAR"), 10.0);
    EXPECT_DOUBLE_EQ(value(2, "T_COSTE_VAR"), 30.0);
    EXPECT_EQ(text(2, "TEXTO"), QString());
}

TEST_F(Recalculo, AProjectAnotherWorkstationHasOpenIsRefusedByTheRoutineItself)
{
    project(1, 0, 10, 0);
    line(1, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 10.0}, {"T_COSTE_MO", 1.0}});
    auto other = connect(settings);
    const QString key = db::LockService::rowKey({1});
    ASSERT_TRUE(other->locks().tryLockRow("PROYECT", key)); // its budget editor has the project
    try {
        dm->Recalcular_Presupuesto();
        ADD_FAILURE() << "recalculated a project held elsewhere";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
        if (onPostgres()) {
            EXPECT_TRUE(e.detail().startsWith(other->settings().user)) << e.detail().toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(value(1, "T_PRESUPTO"), 0.0);
    // This workstation's own hold does not stop it.
    other->locks().releaseRow("PROYECT", key);
    ASSERT_TRUE(dm->perfilTb().edit());
    dm->Recalcular_Presupuesto();
    dm->perfilTb().cancel();
    EXPECT_DOUBLE_EQ(value(1, "T_PRESUPTO"), 11.0);
}

TEST_F(Recalculo, DeletingALineTakesItsLinkedMaterials)
{
    project(1, 0, 0, 0);
    line(12, {});
    line(13, {});
    for (auto [numreg, numreg2] : {std::pair{12, 0}, {13, 12}, {13, 0}}) {
        db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, CODMAT) VALUES (1, :n, :n2, 'M')");
        s.bind("n", numreg).bind("n2", numreg2);
        dm->Ejecutar_SQL(s);
    }
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI) VALUES (1, 12, 1)"));
    dm->Borrar_Linea_Presupuesto(1, 12);
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_PROY")), 1);
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_MATER")), 1);
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_MEDI")), 0);

    // The bulk change goes to the module of the project's kind.
    int calls = 0;
    core::TDBKUVO::Registrar_Modulo_Lineas(1, [&](const QStringList &f, const QVariantList &v, const db::SqlStatement &w, bool) {
        ++calls;
        EXPECT_EQ(f, QStringList{"PHORA_OP"});
        EXPECT_EQ(v, QVariantList{21.5});
        EXPECT_TRUE(w.hasParam("id"));
    });
    db::SqlStatement where("WHERE idProyect = :id");
    where.bind("id", 1);
    dm->Modificar_Lineas_Presupuesto({"PHORA_OP"}, {21.5}, where, false);
    EXPECT_EQ(calls, 1);
}
