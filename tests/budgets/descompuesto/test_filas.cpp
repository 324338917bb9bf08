// The writers of a budget line's labour and material rows.
#include "descompuestofixture.h"

#include "budgets/descompuesto/descompuestolinea.h"

using namespace kuvo;
using namespace kuvo::test;

namespace {

class FilasLinea : public DescompuestoTest {
protected:
    void SetUp() override
    {
        DescompuestoTest::SetUp();
        obra(1);
        // The hour prices differ on purpose from the project's 20, 17 and 15, so a result shows
        // which ones were used. The zero REND_AY checks that a labour kind without yield gets no
        // row.
        partida(1, 1, 1, 1, 1, {{"REND_OP", 2.0}, {"REND_AY", 0.0}, {"REND_PE", 1.5}, {"PHORA_OP", 21.5},
                                {"PHORA_AY", 18.0}, {"PHORA_PE", 16.5}});
        partida(1, 2, 1, 1, 2);
    }
};

} // namespace

TEST_F(FilasLinea, AMaterialIsCutToItsColumnsAndPricedToFourDecimals)
{
    // 98 + 3 = 101 characters, one too many: the é is lost, and the ñ and á count as one character
    // each.
    const QString descripcion = QString(98, u'x') + QStringLiteral("ñáé");
    budgets::Insertar_Material(*dm, 1, 1, QStringLiteral("06.AD.0016.EXTRA"), QStringLiteral("kg/ml"), descripcion,
                               QStringLiteral("*"), 2, 1.23456, 10);
    // The code is cut to ten characters and the price rounds to 1.2346. The total is 2 x 1.2346
    // plus 10 per cent, 2.71612, stored as 2.716.
    EXPECT_EQ(filas(1, 1), QStringList{QStringLiteral("06.AD.0016 kg/ml 2 1.2346 10 2.716 [*] ") + QString(98, u'x')
                                       + QStringLiteral("ñá")});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_MATER WHERE NUMREG = 1 AND ORDEN1 = 1 AND ORDEN2 = 0 AND CODPROY = ''"), 1);
    // Quotes and backslashes are data like any other.
    budgets::Insertar_Material(*dm, 1, 2, QStringLiteral("O'B\\1"), QStringLiteral("ud"), QStringLiteral("'); --"),
                               QString(), 1, 3, 0);
    EXPECT_EQ(filas(1, 2), QStringList{QStringLiteral("O'B\\1 ud 1 3 0 3 [] '); --")});
}

TEST_F(FilasLinea, TheLabourRowsFollowTheStoredYieldsAtTheLinesOwnHourPrices)
{
    material(1, 1, "CEM", 0.5, 100, 5);
    material(1, 1, "MOAY", 9, 9, 0, 0, 2); // a labour row the yields no longer have
    budgets::Regenerar_Mano_Obra(*dm, 1, 1);
    // 2 x 21.5 = 43 and 1.5 x 16.5 = 24.75, while the old MOAY row is gone and the material is
    // untouched.
    EXPECT_EQ(filas(1, 1), (QStringList{"MOOP H. 2 21.5 0 43 [ ] Operario", "MOPE H. 1.5 16.5 0 24.75 [ ] Peón",
                                        "CEM ud 0.5 100 5 52.5 [ ] CEM"}));
    // MOPE stays in position 3 although there is no MOAY row: the position belongs to the kind of
    // labour and is not a running count.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_MATER WHERE NUMREG = 1 AND CODMAT = 'MOPE' AND ORDEN2 = 3"), 1);

    // A line without yields keeps only its materials; a line that is not stored gets nothing.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET REND_OP = 0, REND_PE = 0 WHERE NUMREG = 1"));
    budgets::Regenerar_Mano_Obra(*dm, 1, 1);
    EXPECT_EQ(filas(1, 1), QStringList{"CEM ud 0.5 100 5 52.5 [ ] CEM"});
    budgets::Regenerar_Mano_Obra(*dm, 1, 99);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_MATER WHERE NUMREG = 99"), 0);
}

TEST_F(FilasLinea, DeletingTakesTheLinesRowsOrOnlyItsLabourAndNoOtherLines)
{
    for (int numreg : {1, 2}) {
        material(1, numreg, "CEM", 1, 1);
        material(1, numreg, "MOOP", 1, 1, 0, 0, 1);
    }
    budgets::Borrar_Mano_Obra(db(), 1, 1);
    EXPECT_EQ(filas(1, 1), QStringList{"CEM ud 1 1 0 1 [ ] CEM"});
    budgets::Borrar_Descompuesto(db(), 1, 1);
    EXPECT_TRUE(filas(1, 1).isEmpty());
    EXPECT_EQ(filas(1, 2).size(), 2);
}
