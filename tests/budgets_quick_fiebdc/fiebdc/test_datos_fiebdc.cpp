// The FIEBDC lines: their decompositions priced level by level up to the line, the cascade in one
// piece, the rules of a posted line, the manual codes and the bulk change without recalculation.
#include "falloprovocado.h"
#include "fiebdcfixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;

namespace {

// Values for the TIPO column of a decomposition row. They choose the category a childless row adds
// to; a row with children counts through them instead.
constexpr int kManoObra = 10, kMaquinaria = 20, kMaterial = 30, kAuxiliar = 35, kMedios = 40;

class DatosFiebdc : public FiebdcTest {
protected:
    void SetUp() override
    {
        // The project needs the dm that the base SetUp prepares, so it is inserted afterwards.
        FiebdcTest::SetUp();
        obraFiebdc();
    }
};

TEST_F(DatosFiebdc, AuxiliaryMeansArePricedAtTheirLevelAndTheLineTakesItsRegulatedUnitPrice)
{
    // Quantity 2 and a 10 % labour regulator, so the unit price, the line cost and the regulated
    // cost all come out different.
    lineaFiebdc(1, 1, 2, 10);
    desc(1, 1, 0, kManoObra, 2, 15);
    desc(1, 2, 0, kMaterial, 1.05, 10);
    desc(1, 3, 0, kMedios, 0.02, 0);
    // Labour gives 2 × 15 = 30 and material 1.05 × 10 = 10.5. The auxiliary means take that 40.5
    // as their price, and 0.02 of it is 0.81, which makes 41.31. The call also stores the price
    // and total it found for that row.
    EXPECT_DOUBLE_EQ(fiebdc->Sumar_Nivel(1, 1, 1), 41.31);
    EXPECT_DOUBLE_EQ(enFila(1, 3, "PRECIO"), 40.5);
    EXPECT_DOUBLE_EQ(enFila(1, 3, "TOTAL"), 0.81);

    // Unregulated, as the costs view writes it before working the line out again.
    fiebdc->Recalcular_Desde_Nivel(1, 1, 0, 1);
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 41.31);

    // The regulator touches labour only: 30 × 1.10 + 10.5 + 0.81 = 44.31. The CostUd columns stay
    // unregulated.
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 1));
    EXPECT_DOUBLE_EQ(enLinea(1, "CostUdMo"), 30);
    EXPECT_DOUBLE_EQ(enLinea(1, "CostUdMat"), 10.5);
    EXPECT_DOUBLE_EQ(enLinea(1, "CostUdMaq"), 0);
    EXPECT_DOUBLE_EQ(enLinea(1, "CostUdMedAux"), 0.81);
    EXPECT_DOUBLE_EQ(enLinea(1, "REND_MO"), 2);
    EXPECT_NEAR(enLinea(1, "T_PRECIO_UD"), 44.31, 1e-9);
    // Line costs are the unit costs times the quantity 2: labour is 60 before its regulator and 66
    // after it, and auxiliary means are 0.81 × 2 = 1.62.
    EXPECT_DOUBLE_EQ(enLinea(1, "CosteMO"), 60);
    EXPECT_DOUBLE_EQ(enLinea(1, "T_COSTE_MO"), 66);
    EXPECT_DOUBLE_EQ(enLinea(1, "T_COSTE_MEDAUX"), 1.62);
    EXPECT_DOUBLE_EQ(enLinea(1, "TieneDescompuesto"), 1);
    for (int m : {1, 2, 3}) {
        // The rows were seeded without these two columns. On level 1 no parent scales a row, so
        // its factor to the line is 1.
        EXPECT_DOUBLE_EQ(enFila(1, m, "NIVEL"), 1);
        EXPECT_DOUBLE_EQ(enFila(1, m, "RENDTONIVEL1"), 1);
    }
}

TEST_F(DatosFiebdc, AnAuxiliaryItemIsPricedByItsChildrenWhichCountPerUnitOfTheLine)
{
    lineaFiebdc(1, 1);
    desc(1, 1, 0, kAuxiliar, 0.5, 0, "AUXOBRA");
    desc(1, 2, 1, kManoObra, 3, 12);
    desc(1, 3, 1, kMaterial, 2, 5);
    // The call names the level and parent of the changed rows, here level 2 under row 1. The
    // parent is priced from its children, 3 × 12 + 2 × 5 = 46, and its yield of 0.5 brings 23 to
    // the line.
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 2, 1, 1));
    EXPECT_DOUBLE_EQ(enFila(1, 1, "PRECIO"), 46);
    EXPECT_DOUBLE_EQ(enFila(1, 1, "TOTAL"), 23);
    for (int m : {2, 3}) {
        // The factor is the parent's yield and leaves out the row's own: one unit of the line
        // takes half of the auxiliary item.
        EXPECT_DOUBLE_EQ(enFila(1, m, "RENDTONIVEL1"), 0.5);
        EXPECT_DOUBLE_EQ(enFila(1, m, "NIVEL"), 2);
    }
    const budgets_quick_fiebdc::SumasDescompuesto s = fiebdc->Sumar_Descompuesto(1, 1);
    // Each child is scaled by that 0.5: labour 36 becomes 18, material 10 becomes 5 and 3 hours
    // become 1.5. The auxiliary item adds nothing of its own, or its 23 would be counted twice.
    EXPECT_DOUBLE_EQ(s.manoObra, 18);
    EXPECT_DOUBLE_EQ(s.materiales, 5);
    EXPECT_DOUBLE_EQ(s.horasMO, 1.5);
    EXPECT_DOUBLE_EQ(s.maquinaria, 0);
    EXPECT_DOUBLE_EQ(s.mediosAuxiliares, 0);
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 23);
}

TEST_F(DatosFiebdc, RowsOfEachKindAddToTheirCategoryAndAParentOfAnyKindCountsThroughItsChildren)
{
    lineaFiebdc(1, 1);
    desc(1, 1, 0, 0, 2, 5);          // unclassified: labour cost, no hours
    desc(1, 2, 0, kMaquinaria, 1, 7);
    // From a price base: a material with a breakdown of its own.
    desc(1, 3, 0, kMaterial, 2, 99);
    desc(1, 4, 3, kManoObra, 1, 4);
    desc(1, 5, 3, kMaterial, 3, 1);
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 2, 3, 1));
    // The seeded price of 99 gives way to the children's 1 × 4 + 3 × 1 = 7, and the yield of 2
    // makes 14.
    EXPECT_DOUBLE_EQ(enFila(1, 3, "PRECIO"), 7);
    EXPECT_DOUBLE_EQ(enFila(1, 3, "TOTAL"), 14);
    // 10 from the unclassified row plus 4 × 2 from the labour row under the material. The parent
    // is a material, yet its labour child still goes to labour.
    EXPECT_DOUBLE_EQ(enLinea(1, "CostUdMo"), 10 + 8);
    EXPECT_DOUBLE_EQ(enLinea(1, "REND_MO"), 2) << "only the labour row's hours, through its parent's yield";
    EXPECT_DOUBLE_EQ(enLinea(1, "CostUdMaq"), 7);
    // Only the material child counts, 3 × 1 × 2 = 6; the parent's own total of 14 is split between
    // labour and material.
    EXPECT_DOUBLE_EQ(enLinea(1, "CostUdMat"), 6);
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 31);
    // Two routes to one figure: by category 18 + 7 + 6, by level 1 totals 10 + 7 + 14.
    EXPECT_DOUBLE_EQ(fiebdc->Sumar_Nivel(1, 1, 1), 31) << "the category sums make the level total";
}

TEST_F(DatosFiebdc, AChangedRowFiveLevelsDownReachesTheLineThroughEveryAncestor)
{
    lineaFiebdc(1, 1);
    // Rows 1 to 5 form a chain, each the parent of the next, and row 6 hangs beside row 2 under
    // row 1. The cascade climbing from row 5 must still add that sibling's 3.
    desc(1, 1, 0, kAuxiliar, 1, 0);
    desc(1, 2, 1, kAuxiliar, 2, 0);
    desc(1, 3, 2, kAuxiliar, 1, 0);
    desc(1, 4, 3, kAuxiliar, 0.5, 0);
    desc(1, 5, 4, kManoObra, 4, 10);
    desc(1, 6, 1, kMaterial, 1, 3);
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 5, 4, 1));
    // Climbing from row 5: 4 × 10 = 40, times 0.5 is 20, times 1 is 20, times 2 is 40, plus the
    // sibling's 3 is 43.
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 43);
    // Price and total are written together because the cascade starts from the parent of the
    // changed row and adds up the totals it finds there.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_MATER SET PRECIO = 20, TOTAL = 80 WHERE NUMREG2MAESTRO = 5"));
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 5, 4, 1));
    // The new 80 climbs the same way: row 4 costs 80 and totals 40, row 3 costs 40, row 2 costs 40
    // and totals 80, and row 1 costs 80 + 3 = 83.
    EXPECT_DOUBLE_EQ(enFila(1, 4, "PRECIO"), 80);
    EXPECT_DOUBLE_EQ(enFila(1, 3, "PRECIO"), 40);
    EXPECT_DOUBLE_EQ(enFila(1, 2, "TOTAL"), 80);
    EXPECT_DOUBLE_EQ(enFila(1, 1, "PRECIO"), 83);
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 83);
    EXPECT_DOUBLE_EQ(enLinea(1, "CostUdMo"), 80);
    EXPECT_DOUBLE_EQ(enLinea(1, "REND_MO"), 4);
    EXPECT_DOUBLE_EQ(enFila(1, 5, "NIVEL"), 5);
    // Product of the yields above row 5: 0.5 × 1 × 2 × 1 = 1, which is why its 4 hours reach the
    // line unchanged.
    EXPECT_DOUBLE_EQ(enFila(1, 5, "RENDTONIVEL1"), 1);
    // The deeper rows never count as the line's own.
    EXPECT_TRUE(fiebdc->Linea_Tiene_Descompuesto(1, 1));
    // Of the six rows only row 1 carries the line's number in NUMREG.
    db::SqlStatement propios("SELECT COUNT(*) FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG = 1");
    EXPECT_EQ(dm->Entero_SQL(propios), 1);
}

TEST_F(DatosFiebdc, ACascadeThatFailsIsShownAndLeavesDecompositionAndLineAsTheyWere)
{
    struct Caso {
        const char *que;
        int nivel, padre, linea;
    };
    lineaFiebdc(1, 1);
    desc(1, 1, 0, kAuxiliar, 1, 0);
    desc(1, 2, 1, kManoObra, 2, 10);
    desc(2, 1, 0, kAuxiliar, 1, 0); // a decomposition left without its line
    desc(2, 2, 1, kManoObra, 2, 10);
    for (const Caso &c : {Caso{"a parent that is gone", 2, 9, 1}, Caso{"a line that is gone", 2, 1, 2}}) {
        SCOPED_TRACE(c.que);
        const QStringList antes = foto();
        // The answer is queued before the call because the message appears while the cascade runs;
        // verifyDone then confirms that it was shown.
        dialogs.answerMessage(Answer::Ok, QStringLiteral("No se ha podido recalcular el precio de la partida con su "
                                                         "descompuesto:"));
        EXPECT_FALSE(fiebdc->Recalcular_Linea_Descompuesto(1, c.nivel, c.padre, c.linea));
        dialogs.verifyDone();
        EXPECT_EQ(foto(), antes);
    }
}

TEST_F(DatosFiebdc, TheLineIsWorkedOutWithItsRoundingsAndKeepsATypedPriceWithoutDecomposition)
{
    lineaFiebdc(1, 1, 3);
    lineaFiebdc(2, 2, 1);
    // A cost with seven decimals makes each rounding visible, and the 9 stands for a typed price
    // that this cost does not explain.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CostUdMo = 1.2345678, T_PRECIO_UD = 9 WHERE IDPROYECT = 1"));
    lineas().open();
    ASSERT_TRUE(lineas().locate(QStringLiteral("NUMREG"), {1}));
    ASSERT_TRUE(lineas().edit());
    fiebdc->Calcular_Linea(lineas());
    // 1.2345678 × 3 = 3.7037034, kept to six decimals in CosteMO and to four in T_COSTE_MO.
    EXPECT_DOUBLE_EQ(lineas().field("CosteMO").asDouble(), 3.703703);
    EXPECT_DOUBLE_EQ(lineas().field("T_COSTE_MO").asDouble(), 3.7037);
    EXPECT_FALSE(lineas().field("TieneDescompuesto").asBool());
    EXPECT_DOUBLE_EQ(lineas().field("T_PRECIO_UD").asDouble(), 9) << "no decomposition: the typed price";
    // With the flag set, the unit price is taken from the unit costs even though the line has no
    // rows, and it is not rounded here. The flag stays on the module, so it is put back before the
    // next step.
    fiebdc->ForzarPrecioDescompuesto = true;
    fiebdc->Calcular_Linea(lineas());
    EXPECT_DOUBLE_EQ(lineas().field("T_PRECIO_UD").asDouble(), 1.2345678);
    fiebdc->ForzarPrecioDescompuesto = false;
    lineas().cancel();
    // A regulator typed on a line with a decomposition moves its price at once.
    desc(2, 1, 0, kManoObra, 1, 10);
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 2));
    lineas().refresh();
    ASSERT_TRUE(lineas().locate(QStringLiteral("NUMREG"), {2}));
    ASSERT_TRUE(lineas().edit());
    // Setting the field is enough, with no post or explicit call: 10 of labour × 1.20 = 12.
    lineas().field("TpcCRMO").setValue(20.0);
    EXPECT_DOUBLE_EQ(lineas().field("T_PRECIO_UD").asDouble(), 12);
    lineas().cancel();
    lineas().close();
}

TEST_F(DatosFiebdc, APostedLineIsCheckedRoundedAndShownWithItsFigures)
{
    capitulo(1, 1);
    uobra(1, 1, 1);
    lineas().open();
    lineas().last();
    lineas().append();
    lineas().field("CodPartA").setValue(1);
    lineas().field("CodPartB").setValue(1);
    lineas().field("CodPartC").setValue(1);
    lineas().field("MEDICION").setValue(3.0);
    lineas().field("T_PRECIO_UD").setValue(1.23456);
    lineas().field("OPMEMO").setValue(QStringLiteral("Línea de prueba"));
    ASSERT_TRUE(lineas().post());
    // Rounded to four decimals on posting. The amounts that follow are rounded to cents.
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 1.2346);
    // 1.2346 × 3 = 3.7038, so 3.70. Regulation at 4 % is 0.15, which gives 3.85; 6 % of that is
    // 0.23 and 13 % is 0.50, and the sum is 4.58. Each step starts from the rounded amount before
    // it.
    EXPECT_DOUBLE_EQ(lineas().field("PreuOpe").asDouble(), 3.70);
    EXPECT_DOUBLE_EQ(lineas().field("BfoReg").asDouble(), 0.15) << "the project's regulation";
    EXPECT_DOUBLE_EQ(lineas().field("CostOperTotal").asDouble(), 3.85);
    EXPECT_DOUBLE_EQ(lineas().field("BfoIndustrial").asDouble(), 0.23);
    EXPECT_DOUBLE_EQ(lineas().field("GGenerales").asDouble(), 0.50);
    EXPECT_DOUBLE_EQ(lineas().field("PresptoOperacio").asDouble(), 4.58);
    // Posting a quantity also creates its measurement line, with the 3 in PIGUAL.
    db::SqlStatement medicion("SELECT PIGUAL FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 1 AND IDMEDI = 1");
    EXPECT_DOUBLE_EQ(dm->Real_SQL(medicion), 3);

    // A negative quantity stands; a negative unit price or a decomposed measurement does not.
    ASSERT_TRUE(lineas().edit());
    lineas().field("MEDICION").setValue(-2.0);
    ASSERT_TRUE(lineas().post());
    EXPECT_DOUBLE_EQ(enLinea(1, "MEDICION"), -2);
    struct Caso {
        const char *campo;
        double valor;
        const char *mensaje;
        bool dosMediciones;
    };
    for (const Caso &c : {Caso{"T_PRECIO_UD", -1, "Los datos de precio/unidad no pueden ser negativos. ", false},
                          Caso{"MEDICION", 7, "No se pueden modificar directamente las mediciones descompuestas.", true}}) {
        SCOPED_TRACE(c.campo);
        // A second measurement line makes the quantity a sum, so typing 7 over it is refused. With
        // the single line of the first part, -2 was accepted.
        if (c.dosMediciones)
            dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, PIGUAL, TOTAL, ESMEDICIO) "
                                              "VALUES (1, 1, 2, 1, 1, TRUE)"));
        ASSERT_TRUE(lineas().edit());
        lineas().field(QLatin1String(c.campo)).setValue(c.valor);
        dialogs.answerMessage(Answer::Ok, QString::fromUtf8(c.mensaje));
        EXPECT_FALSE(lineas().post());
        dialogs.verifyDone();
        // A refused post leaves the line in edit with its values, so it must be cancelled before
        // the next case.
        EXPECT_EQ(lineas().state(), db::Dataset::State::Edit);
        lineas().cancel();
        EXPECT_DOUBLE_EQ(enLinea(1, "MEDICION"), -2);
        EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 1.2346);
    }
    lineas().close();
}

TEST_F(DatosFiebdc, ALineThatCannotBeWrittenLeavesItsMeasurementLinesAsTheyWere)
{
    // "count PIGUAL LARGO total" of line 1's measurement lines.
    const auto medido = [this] {
        // With no measurement lines the sums are null and read as 0, which gives "0 0 0 0".
        QSqlQuery q = db().exec(db::SqlStatement("SELECT COUNT(*), SUM(PIGUAL), SUM(LARGO), SUM(TOTAL) FROM REN_MEDI "
                                                 "WHERE IDPROYECT = 1 AND NUMREG = 1"));
        q.next();
        return QStringLiteral("%1 %2 %3 %4")
            .arg(q.value(0).toInt())
            .arg(q.value(1).toDouble())
            .arg(q.value(2).toDouble())
            .arg(q.value(3).toDouble());
    };
    struct Caso {
        const char *nombre;
        bool nueva;       // a line appended, else the stored one edited
        bool conMedicion; // with one single-factor measurement line to adjust
        QString despues;  // its measurement lines once written
    };
    // In the first case LARGO holds the only factor, 2, so that field becomes 5 and PIGUAL stays
    // 0. In the other two there is no measurement line yet, and the one created carries the 5 in
    // PIGUAL.
    const QList<Caso> casos = {
        {"single factor adjusted", false, true, QStringLiteral("1 0 5 5")},
        {"measurement line added", false, false, QStringLiteral("1 5 0 5")},
        {"new line", true, false, QStringLiteral("1 5 0 5")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        capitulo(1, 1);
        uobra(1, 1, 1);
        if (!c.nueva)
            lineaFiebdc(1, 1, 2);
        if (c.conMedicion)
            dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, PIGUAL, LARGO, TOTAL, "
                                              "ESMEDICIO) VALUES (1, 1, 1, 0, 2, 2, TRUE)"));
        lineas().open();
        const QString antes = medido();
        if (c.nueva) {
            lineas().last();
            ASSERT_TRUE(lineas().append());
            for (const char *n : {"CodPartA", "CodPartB", "CodPartC"})
                lineas().field(QLatin1String(n)).setValue(1);
        } else {
            ASSERT_TRUE(lineas().locate(QStringLiteral("NUMREG"), {1}));
            ASSERT_TRUE(lineas().edit());
        }
        lineas().field("MEDICION").setValue(5.0);
        {
            FalloProvocado fallo(db(), QStringLiteral("REN_PROY"), QLatin1String(c.nueva ? "INSERT" : "UPDATE"),
                                 QStringLiteral("NEW.NUMREG = 1"));
            EXPECT_THROW(lineas().post(), db::DbError);
        }
        // The measurement lines must roll back with the failed line, and a depth of 0 shows that
        // no transaction was left open.
        EXPECT_EQ(medido(), antes);
        EXPECT_EQ(db().transactionDepth(), 0);
        // Written again once the write can succeed: both change together.
        ASSERT_TRUE(lineas().isEditing());
        ASSERT_TRUE(lineas().post());
        EXPECT_EQ(medido(), c.despues);
        EXPECT_DOUBLE_EQ(enLinea(1, "MEDICION"), 5);
        EXPECT_EQ(db().transactionDepth(), 0);
        lineas().close();
        // Each case needs an empty database, so the fixture is rebuilt by hand; the framework's
        // own TearDown then closes the last one.
        TearDown();
        SetUp();
    }
}

TEST_F(DatosFiebdc, AChapterCodeTypedByHandRunsOnThroughTheChaptersThatFollowAndIsBound)
{
    struct Caso {
        const char *codigo;
        QStringList esperados;
    };
    // Chapter 3 of six is renamed. A number renumbers it and those after it, 7 to 10, and leaves 1
    // and 2 alone; a code that is not a number changes chapter 3 only. The apostrophe would break
    // the statement if the code were spliced into the SQL.
    for (const Caso &c : {Caso{"7", {"1", "2", "7", "8", "9", "10"}}, Caso{"A", {"1", "2", "A", "4", "5", "6"}},
                          Caso{"O'Neil", {"1", "2", "O'Neil", "4", "5", "6"}}}) {
        SCOPED_TRACE(c.codigo);
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        for (int a = 1; a <= 6; ++a) {
            // One chapter row, with a negative number to keep it apart, and one line for each
            // chapter, both starting with the chapter number as their user code.
            PartidasTest::fila(1, -a, 2, a, 0, 0);
            PartidasTest::fila(1, a, 5, a, 0, 1);
            db::SqlStatement s("UPDATE REN_PROY SET CodPartAUser = :k WHERE CodPartA = :a");
            dm->Ejecutar_SQL(s.bind("k", QString::number(a)).bind("a", a));
        }
        fiebdc->Propagar_Codigo_Capitulo(1, 3, QString::fromUtf8(c.codigo));
        QStringList vistos;
        QSqlQuery q = db().exec(db::SqlStatement("SELECT TRIM(CodPartAUser) FROM REN_PROY WHERE Tipus = 2 ORDER BY CodPartA"));
        while (q.next())
            vistos << q.value(0).toString();
        EXPECT_EQ(vistos, c.esperados);
        // The line under chapter 3 must have its full code rebuilt too, starting with the new
        // chapter code and a point.
        db::SqlStatement linea("SELECT COUNT(*) FROM REN_PROY WHERE Tipus = 5 AND CodPartA = 3 AND TRIM(CodPartUser) LIKE :k");
        EXPECT_EQ(dm->Entero_SQL(linea.bind("k", QString::fromUtf8(c.codigo) + QStringLiteral(".%"))), 1);
    }
}

TEST_F(DatosFiebdc, TheBulkChangeWorksTheLinesOutAgainButLeavesTheProjectTotalsForLater)
{
    lineaFiebdc(1, 1, 2);
    lineaFiebdc(2, 2, 1);
    desc(1, 1, 0, kManoObra, 1, 10);
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 1));
    // A marker value: a recalculation of the project would overwrite the 5.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 5 WHERE IDPROYECT = 1"));
    // Only the filter is given, with its own bound value; the columns and their new values travel
    // in two lists paired by position.
    db::SqlStatement todas("WHERE IDPROYECT = :p AND Tipus = 5");
    todas.bind("p", 1);
    // Through the core, as the figures view and the core's bulk change reach it.
    dm->Modificar_Lineas_Presupuesto({"TpcCRMO", "TpcCRBfo"}, {50.0, 3.0}, todas, false);
    // Labour of 10 at 50 % more is 15 per unit, and 30 for the quantity of 2.
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 15);
    EXPECT_DOUBLE_EQ(enLinea(1, "T_COSTE_MO"), 30);
    EXPECT_DOUBLE_EQ(enLinea(2, "TpcCRBfo"), 3);
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRESUPTO"), 5) << "no recalculation of the project";
    EXPECT_DOUBLE_EQ(enLinea(2, "T_PRESUPTO"), 5);
    // Unequal lists or an unknown column change nothing.
    EXPECT_THROW(fiebdc->Modificar_Operaciones({"TpcCRMO", "NOEXISTE"}, {1.0, 2.0}, todas, false), db::DbError);
    EXPECT_THROW(fiebdc->Modificar_Operaciones({"TpcCRMO"}, {1.0, 2.0}, todas, false), db::DbError);
    EXPECT_DOUBLE_EQ(enLinea(1, "TpcCRMO"), 50);
}

} // namespace
