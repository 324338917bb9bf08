// The line dataset of the own-kind line store: its header rows, the rules before a line is
// posted and the values shown for each line.
#include "falloprovocado.h"
#include "operacionesfixture.h"

#include "platform/db/locks.h"

#include "pricedb/operaciones/tablasoperaciones.h"

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;

namespace {

// The wording the tests hand to DialogScript; the space that ends kNegativos is part of it.
const QString kDescompuestas = QStringLiteral("No se pueden modificar directamente las mediciones descompuestas.");
const QString kNegativos = QStringLiteral("Los datos de Medición y precio/unidad no pueden ser negativos. ");

// "NUMREG Tipus" of the rows the line dataset shows, in its order.
QStringList filas(db::Dataset &t)
{
    QStringList out;
    // An empty dataset gives an empty list. The walk leaves the cursor at the end, so a caller
    // that needs a row must locate it afterwards.
    for (bool hay = t.first(); hay; hay = t.next())
        out << QStringLiteral("%1 %2").arg(t.field("NUMREG").asInt()).arg(t.field("Tipus").asInt());
    return out;
}

} // namespace

// Opening the line dataset writes header rows into REN_PROY itself, beside the real lines, and
// closing deletes them. That is why the test counts rows in the table after close() and does not
// stop at what the dataset shows.
TEST_F(OperacionesTest, OpeningMakesTheHeaderRowsInBudgetOrderAndClosingTakesThemAway)
{
    struct Caso {
        int modo;
        QStringList esperadas;
    };
    // Mode 1 heads the chapters, mode 2 the work units as well. The header keys are negative, so
    // they cannot meet a line number: project 7, chapter 3, unit 4 gives -(700000 + 300 + 4) =
    // -700304, and a chapter header has 00 in the unit's place.
    const Caso casos[] = {
        {1, {"-700100 2", "1 5", "2 5", "-700300 2", "3 5"}},
        {2, {"-700100 2", "-700101 3", "1 5", "2 5", "-700300 2", "-700304 3", "3 5"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        obra(7, c.modo);
        capitulo(7, 1, QStringLiteral("EDI"), QStringLiteral("C01"));
        capitulo(7, 3, QStringLiteral("EDI"), QStringLiteral("C03"));
        uobra(7, 1, 1);
        uobra(7, 3, 4, QStringLiteral("EDI"), QStringLiteral("C03"), QStringLiteral("O04"));
        partida(7, 1, 1, 1, 1);
        partida(7, 2, 1, 1, 2);
        partida(7, 3, 3, 4, 1);
        // A header a stopped program left behind is replaced.
        fila(7, -5, 2, 9, 0, 0);
        // Another project's lines stay out.
        partida(8, 1, 1, 1, 1);

        db::TableDataset &t = lineasTb();
        ASSERT_TRUE(t.open());
        EXPECT_EQ(filas(t), c.esperadas);
        ASSERT_TRUE(t.close());
        // The left-over row -5 is of Tipus 2 too, so a count of 0 also proves that it went.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 7 AND Tipus IN (2, 3)"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 7 AND Tipus = 5"), 3);
        TearDown();
        SetUp();
    }
}

// One post of an appended line passes through all the line's rules: the kind set on append, the
// text cut from the memo, the measurement check, the rounding and the zeros for empty figures.
// Their order matters: the check runs before the rounding, so the measurement line holds 0,125
// while the line stores 0,12.
TEST_F(OperacionesTest, ANewLineIsABudgetLineWithItsMeasurementRoundedAndItsTextCutFromItsMemo)
{
    obra(1);
    db::TableDataset &t = lineasTb();
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.append());
    EXPECT_EQ(t.field("Tipus").asInt(), 5);
    // Longer than the 100 characters TEXTO takes; the cut falls inside the a's, so a b in the text
    // would mean characters from the wrong place.
    const QString memo = QString(150, u'a') + QString(100, u'b');
    t.field("IDPROYECT").setValue(1);
    t.field("NUMREG").setValue(1);
    t.field("MEDICION").setValue(0.125);
    t.field("T_PRECIO_UD").setValue(1.23456);
    t.field("OPMEMO").setValue(memo);
    ASSERT_TRUE(t.post());
    EXPECT_EQ(stored(1, 1, "TEXTO").toString(), QString(100, u'a'));
    EXPECT_DOUBLE_EQ(guardado(1, 1, "MEDICION"), 0.12);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_PRECIO_UD"), 1.2346) << "no breakdown: the typed price stays";
    EXPECT_FALSE(stored(1, 1, "TieneDescompuesto").toBool());
    // Empty figures of a line are stored as 0.
    for (const char *c : {"REND_OP", "PHORA_AY", "NumPe", "CostUdMat"}) {
        // Checked apart from the value, since a NULL read as a number can look like 0.
        EXPECT_FALSE(stored(1, 1, c).isNull()) << c;
        EXPECT_DOUBLE_EQ(guardado(1, 1, c), 0) << c;
    }
    // The measurement check works on the quantity as typed.
    EXPECT_EQ(mediciones(1, 1), QStringList{"0.125 0 0 0 = 0.125 Medición Partida"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 1 AND IDMEDI = 1 AND ESMEDICIO"), 1);
}

TEST_F(OperacionesTest, QuantitiesKeepTwoDecimalsAndUnitPricesFourRoundedHalfToEven)
{
    struct Caso {
        double medicion, precio;
        double medicionGuardada, precioGuardado;
    };
    // Ties go to the even digit: 0,125 falls to 0,12 and 0,375 rises to 0,38. What counts as a tie
    // is decided after the multiplication in double: 2,675 × 100 comes out as 267,5 and rises to
    // 268, while 0,00015 × 10000 lands just under 1,5 and falls to 1.
    const Caso casos[] = {
        {0.125, 1.23456, 0.12, 1.2346},
        {0.375, 2.00005, 0.38, 2.0},
        {21.875, 0.00015, 21.88, 0.0001}, // the tie is taken on the double product
        {2.675, 7, 2.68, 7},
    };
    // One line serves all the cases. The first post adds its measurement line and the later ones
    // adjust that single factor, so no quantity is refused on the way.
    obra(1);
    partida(1, 1, 1, 1, 1, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 1.0}});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.medicion);
        db::TableDataset &t = enLinea(1);
        ASSERT_TRUE(t.edit());
        t.field("MEDICION").setValue(c.medicion);
        t.field("T_PRECIO_UD").setValue(c.precio);
        ASSERT_TRUE(t.post());
        EXPECT_DOUBLE_EQ(guardado(1, 1, "MEDICION"), c.medicionGuardada);
        EXPECT_DOUBLE_EQ(guardado(1, 1, "T_PRECIO_UD"), c.precioGuardado);
    }
}

// The check compares the typed quantity with the sum of the line's measurement lines. If they
// differ, it can put the new quantity in only when there is a single row with at most one factor,
// or no row at all; with more it cannot tell which figure to change and refuses the post.
TEST_F(OperacionesTest, TheMeasurementCheckAdjustsASingleFactorAndRefusesADecomposedMeasurement)
{
    struct Medida {
        double pigual, largo, alto, ancho, total;
    };
    struct Caso {
        const char *nombre;
        QList<Medida> antes;
        double nueva;
        bool aceptada;
        QStringList despues;
    };
    // In the first case 3 + 4,005 = 7,005 is within 0,01 of 7, so both rows stay as they are. A
    // single factor takes the new quantity in its own column, and a row with no factor takes it in
    // PIGUAL. The closing text tells the rows apart: "Medida" is one the test laid down, "Medición
    // Partida" one the check added.
    const QList<Caso> casos = {
        {"adds up within 0,01", {{3, 0, 0, 0, 3}, {4.005, 0, 0, 0, 4.005}}, 7, true,
         {"3 0 0 0 = 3 Medida", "4.005 0 0 0 = 4.005 Medida"}},
        {"only LARGO", {{0, 2.5, 0, 0, 2.5}}, 8, true, {"0 8 0 0 = 8 Medida"}},
        {"only ALTO, PIGUAL empty", {{0, 0, 1.5, 0, 1.5}}, 6, true, {"0 0 6 0 = 6 Medida"}},
        {"only PIGUAL", {{3, 0, 0, 0, 3}}, 5, true, {"5 0 0 0 = 5 Medida"}},
        {"no factor at all", {{0, 0, 0, 0, 0}}, 5, true, {"5 0 0 0 = 5 Medida"}},
        {"none", {}, 4, true, {"4 0 0 0 = 4 Medición Partida"}},
        {"two factors", {{2, 3, 0, 0, 6}}, 7, false, {"2 3 0 0 = 6 Medida"}},
        {"LARGO and ANCHO", {{0, 2, 0, 3, 6}}, 7, false, {"0 2 0 3 = 6 Medida"}},
        {"two lines", {{2, 0, 0, 0, 2}, {3, 0, 0, 0, 3}}, 9, false, {"2 0 0 0 = 2 Medida", "3 0 0 0 = 3 Medida"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        obra(1);
        partida(1, 1, 1, 1, 1, {{"MEDICION", 1.0}, {"T_PRECIO_UD", 10.0}});
        int idmedi = 0;
        for (const Medida &m : c.antes)
            medicion(1, 1, ++idmedi, m.pigual, m.largo, m.alto, m.ancho, m.total);
        db::TableDataset &t = enLinea(1);
        ASSERT_TRUE(t.edit());
        t.field("MEDICION").setValue(c.nueva);
        DialogScript guion;
        // An answer is scripted just for the refused cases; verifyDone() then checks that the
        // message did come up.
        if (!c.aceptada)
            guion.answerMessage(Answer::Ok, kDescompuestas);
        EXPECT_EQ(t.post(), c.aceptada);
        guion.verifyDone();
        EXPECT_EQ(mediciones(1, 1), c.despues);
        if (c.aceptada) {
            EXPECT_DOUBLE_EQ(guardado(1, 1, "MEDICION"), c.nueva);
        } else {
            // Left in edit with what the user typed; nothing written.
            EXPECT_EQ(t.state(), db::Dataset::State::Edit);
            EXPECT_DOUBLE_EQ(t.field("MEDICION").asDouble(), c.nueva);
            EXPECT_DOUBLE_EQ(guardado(1, 1, "MEDICION"), 1);
            // A refused post() returns false and leaves the row in edit, so the edit is dropped
            // before the fixture is torn down.
            t.cancel();
        }
        TearDown();
        SetUp();
    }
}

// A refusal by a lock differs from one by a rule: post() throws RecordLocked instead of showing a
// message and returning false. In both the row stays in edit with the typed quantity, which is
// what lets the same post succeed once the lock is gone.
TEST_F(OperacionesTest, ASingleMeasurementLineHeldElsewhereRefusesTheQuantityAndChangesNothing)
{
    obra(1);
    partida(1, 1, 1, 1, 1, {{"MEDICION", 3.0}, {"T_PRECIO_UD", 10.0}});
    medicion(1, 1, 1, 3, 0, 0, 0, 3);
    auto otro = connect(settings);
    // Project, line and measurement number, the key of the one REN_MEDI row the check has to
    // rewrite.
    const QString clave = db::LockService::rowKey({1, 1, 1});
    ASSERT_TRUE(otro->locks().tryLockRow(QStringLiteral("REN_MEDI"), clave));
    db::TableDataset &t = enLinea(1);
    ASSERT_TRUE(t.edit());
    t.field("MEDICION").setValue(5.0);
    try {
        t.post();
        // Reached when post() returns at all, whether true or false, since the lock must come out
        // as an exception.
        ADD_FAILURE() << "a measurement line held elsewhere was rewritten";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
    }
    EXPECT_EQ(mediciones(1, 1), QStringList{"3 0 0 0 = 3 Medida"});
    EXPECT_DOUBLE_EQ(guardado(1, 1, "MEDICION"), 3);
    EXPECT_EQ(db().transactionDepth(), 0);
    // Once given back, the same quantity goes in with its measurement line.
    otro->locks().releaseRow(QStringLiteral("REN_MEDI"), clave);
    ASSERT_TRUE(t.isEditing());
    ASSERT_TRUE(t.post());
    EXPECT_EQ(mediciones(1, 1), QStringList{"5 0 0 0 = 5 Medida"});
    EXPECT_DOUBLE_EQ(guardado(1, 1, "MEDICION"), 5);
}

// The measurement lines and the line itself form one unit of work. When the write to REN_PROY
// fails, the change to REN_MEDI must go back with it, or the measurements would add up to 5 while
// the line still said 3. The depth of 0 shows that no transaction is left open behind the
// exception.
TEST_F(OperacionesTest, ALineThatCannotBeWrittenLeavesItsMeasurementLinesAsTheyWere)
{
    struct Caso {
        const char *nombre;
        bool nueva;            // a line appended, else the stored one edited
        bool conMedicion;      // with one single-factor measurement line to adjust
        QStringList despues;   // its measurement lines once written
    };
    const QList<Caso> casos = {
        {"single factor adjusted", false, true, {"5 0 0 0 = 5 Medida"}},
        {"measurement line added", false, false, {"5 0 0 0 = 5 Medición Partida"}},
        {"new line", true, false, {"5 0 0 0 = 5 Medición Partida"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        obra(1);
        if (!c.nueva)
            partida(1, 1, 1, 1, 1, {{"MEDICION", 3.0}, {"T_PRECIO_UD", 10.0}});
        if (c.conMedicion)
            medicion(1, 1, 1, 3, 0, 0, 0, 3);
        const QStringList antes = mediciones(1, 1);
        db::TableDataset &t = lineasTb();
        // A new line has no stored row to go to, so its dataset is opened directly and the key
        // fields are filled in by hand.
        if (c.nueva) {
            ASSERT_TRUE(t.open());
            ASSERT_TRUE(t.append());
            t.field("IDPROYECT").setValue(1);
            t.field("NUMREG").setValue(1);
        } else {
            enLinea(1);
            ASSERT_TRUE(t.edit());
        }
        t.field("MEDICION").setValue(5.0);
        {
            FalloProvocado fallo(db(), QStringLiteral("REN_PROY"), QLatin1String(c.nueva ? "INSERT" : "UPDATE"),
                                 QStringLiteral("NEW.NUMREG = 1"));
            EXPECT_THROW(t.post(), db::DbError);
        }
        EXPECT_EQ(mediciones(1, 1), antes);
        EXPECT_EQ(db().transactionDepth(), 0);
        // Written again once the write can succeed: both change together.
        ASSERT_TRUE(t.isEditing());
        ASSERT_TRUE(t.post());
        EXPECT_EQ(mediciones(1, 1), c.despues);
        EXPECT_DOUBLE_EQ(guardado(1, 1, "MEDICION"), 5);
        EXPECT_EQ(db().transactionDepth(), 0);
        TearDown();
        SetUp();
    }
}

// The sign is tested before anything else touches the row. Were the rounding or the measurement
// check to run first, the user would get back a changed figure, or a measurement line of a
// quantity that was refused.
TEST_F(OperacionesTest, ANegativeQuantityOrPriceIsRefusedAndLeavesTheRowAsTyped)
{
    struct Caso {
        const char *campo;
        double valor;
    };
    obra(1);
    partida(1, 1, 1, 1, 1, {{"MEDICION", 2.0}, {"T_PRECIO_UD", 10.0}});
    medicion(1, 1, 1, 2, 0, 0, 0, 2);
    // -3,255 has a third decimal on purpose: had the rounding run, the field would no longer equal
    // the typed value.
    for (const Caso &c : {Caso{"MEDICION", -3.255}, Caso{"T_PRECIO_UD", -0.5}}) {
        SCOPED_TRACE(c.campo);
        db::TableDataset &t = enLinea(1);
        ASSERT_TRUE(t.edit());
        t.field(QLatin1String(c.campo)).setValue(c.valor);
        DialogScript guion;
        guion.answerMessage(Answer::Ok, kNegativos);
        EXPECT_FALSE(t.post());
        guion.verifyDone();
        EXPECT_EQ(t.state(), db::Dataset::State::Edit);
        EXPECT_DOUBLE_EQ(t.field(QLatin1String(c.campo)).asDouble(), c.valor) << "not rounded";
        t.cancel();
        EXPECT_DOUBLE_EQ(guardado(1, 1, "MEDICION"), 2);
        EXPECT_DOUBLE_EQ(guardado(1, 1, "T_PRECIO_UD"), 10);
        // The measurement line the check would have adjusted stays as it was.
        EXPECT_EQ(mediciones(1, 1), QStringList{"2 0 0 0 = 2 Medida"});
    }
}

TEST_F(OperacionesTest, AHeaderRowWritesItsDescriptionBackToItsChapterOrWorkUnit)
{
    obra(1, 2);
    capitulo(1, 1, QStringLiteral("EDI"), QStringLiteral("C01"));
    capitulo(1, 2, QStringLiteral("EDI"), QStringLiteral("C02"));
    uobra(1, 1, 1, QStringLiteral("EDI"), QStringLiteral("C01"), QStringLiteral("O01"));
    uobra(1, 1, 2, QStringLiteral("EDI"), QStringLiteral("C01"), QStringLiteral("O02"));
    partida(1, 1, 1, 1, 1, {{"MEDICION", 1.0}});
    db::TableDataset &t = lineasTb();
    ASSERT_TRUE(t.open());
    struct Caso {
        const char *lugar;
        QVariantList clave; // Tipus, CodPartA, CodPartB
        const char *descripcion;
    };
    // 133 characters, so that DESCRI and SHORTDESCRI have to differ.
    const QString largo = QStringLiteral("Cimentación: ") + QString(120, u'x');
    // A chapter header carries 0 as its CodPartB; a work unit header, further down, carries both
    // codes.
    ASSERT_TRUE(t.locate(QStringLiteral("Tipus;CodPartA;CodPartB"), {2, 1, 0}));
    ASSERT_TRUE(t.edit());
    t.field("OPMEMO").setValue(largo);
    ASSERT_TRUE(t.post());
    ASSERT_TRUE(t.locate(QStringLiteral("Tipus;CodPartA;CodPartB"), {3, 1, 2}));
    ASSERT_TRUE(t.edit());
    t.field("OPMEMO").setValue(QStringLiteral("Zapatas aisladas"));
    ASSERT_TRUE(t.post());
    EXPECT_TRUE(t.field("MEDICION").isNull()) << "headers carry no quantity";

    QSqlQuery q = db().exec(db::SqlStatement("SELECT CODPARTA, DESCRI, SHORTDESCRI FROM PARTIDESGRUP WHERE IDPROYECT = 1 "
                                             "ORDER BY CODPARTA"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), largo);
    EXPECT_EQ(q.value(2).toString(), largo.left(100));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Capítulo 2")) << "another chapter code: untouched";
    q = db().exec(db::SqlStatement("SELECT CODPARTB, SHORTDESCRI FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1 ORDER BY CODPARTB"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("U1.1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Zapatas aisladas"));
    // Headers have negative numbers and skip the measurement check, which for a row without
    // measurement lines would otherwise add one.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG < 0"), 0);
}

// The figures here are calculated fields, worked out from the stored columns without a post. The
// stored values need not agree with each other, and the line uses that to show which column a
// figure starts from.
TEST_F(OperacionesTest, EachLineShowsItsRegulatedCostsOptionsProfitCodeAndCertifiedMark)
{
    obra(1, 2, 0, 6, 13);
    capitulo(1, 1);
    uobra(1, 1, 1);
    partida(1, 1, 1, 1, 1,
            {{"REND_OP", 1.5}, {"PHORA_OP", 20.0}, {"REND_AY", 0.75}, {"PHORA_AY", 17.25}, {"REND_PE", 2.0},
             {"PHORA_PE", 15.125}, {"TpcCRMO", 10.0}, {"TpcCRMAT", 5.0}, {"CostUdMat", 12.3456}, {"T_PRECIO_UD", 100.0},
             {"MEDICION", 3.0}, {"TpcCRBfo", 4.0}, {"RendOpA", 1.0}, {"RendAyA", 0.5}, {"CostUdMatA", 10.0}});
    partida(1, 2, 1, 1, 2, {{"MEDICION", 1.0}});
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
    db::TableDataset &t = enLinea(1);
    // CostOperReg is the stored price by the quantity, 100 × 3 = 300, although the components give
    // 93,4692 a unit. The 4 % of TpcCRBfo makes 312, and 6 % and 13 % of that lead to 371,28.
    // Option A takes its own yields at the line's hourly prices: (20 + 8,625) × 1,1 = 31,4875,
    // plus 10 × 1,05 for material, makes 41,9875 a unit and 125,96 for 3.
    const std::pair<const char *, double> esperados[] = {
        {"CostUdOp", 30},           {"CostUdAy", 12.9375},      {"CostUdPe", 30.25},       {"CostUdMo", 73.1875},
        {"CostUdMoReg", 80.5063},   {"CostUdMatReg", 12.9629},  {"CostUdOperReg", 93.4692}, {"CostOperReg", 300},
        {"CostUdMoRegA", 31.4875},  {"CostUdMatRegA", 10.5},    {"CostUdOperRegA", 41.9875}, {"CostOperRegA", 125.96},
        {"BfoReg", 12},             {"CostOperTotal", 312},     {"BfoIndustrial", 18.72},  {"GGenerales", 40.56},
        {"PresptoOperacio", 371.28},
    };
    for (const auto &[campo, valor] : esperados)
        EXPECT_DOUBLE_EQ(t.field(QLatin1String(campo)).asDouble(), valor) << campo;
    // An option without yields or material cost shows nothing.
    for (const char *campo : {"CostUdMoRegB", "CostUdMatRegB", "CostUdOperRegB", "CostOperRegB"})
        EXPECT_TRUE(t.field(QLatin1String(campo)).isNull()) << campo;
    EXPECT_EQ(t.field("NumPartida").asString(), QStringLiteral("1.1.1"));
    EXPECT_FALSE(t.field("estaCertificat").asBool());
    ASSERT_TRUE(t.locate(QStringLiteral("NUMREG"), {2}));
    // The mark comes from the CERTLINEES row, whose IDOPERACIO is this line's number.
    EXPECT_TRUE(t.field("estaCertificat").asBool());
    EXPECT_EQ(t.field("NumPartida").asString(), QStringLiteral("1.1.2"));
    // A header shows its code and no figures.
    ASSERT_TRUE(t.locate(QStringLiteral("Tipus;CodPartA;CodPartB"), {3, 1, 1}));
    EXPECT_EQ(t.field("NumPartida").asString(), QStringLiteral("1.1"));
    EXPECT_TRUE(t.field("CostOperReg").isNull());
}

// Calculated fields are not refreshed by setValue(). Code that changes a field in edit and then
// reads a shown value gets the old one until it calls PartidesProjecteTbCalcFields() or posts.
TEST_F(OperacionesTest, ShownValuesAreWorkedOutWhenARowIsReadOrAskedForNotAtEachChange)
{
    obra(1);
    partida(1, 1, 1, 1, 1, {{"REND_OP", 1.0}, {"PHORA_OP", 20.0}, {"MEDICION", 2.0}});
    db::TableDataset &t = enLinea(1);
    EXPECT_DOUBLE_EQ(t.field("CostUdOp").asDouble(), 20);
    ASSERT_TRUE(t.edit());
    t.field("REND_OP").setValue(1.5);
    EXPECT_DOUBLE_EQ(t.field("CostUdOp").asDouble(), 20) << "not on a change of a field";
    ops().PartidesProjecteTbCalcFields();
    EXPECT_DOUBLE_EQ(t.field("CostUdOp").asDouble(), 30);
    t.field("PHORA_OP").setValue(22);
    ASSERT_TRUE(t.post());
    // 1,5 × 22: the post works out the shown value and the stored price alike, with no further
    // call.
    EXPECT_DOUBLE_EQ(t.field("CostUdOp").asDouble(), 33) << "the posted row as it now reads";
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_PRECIO_UD"), 33) << "priced from its labour";
}

// The line store hands out the datasets of its Operaciones() object. The addresses are compared
// because equal contents would not do: opening or moving a dataset through one way must be seen
// through the other.
TEST_F(OperacionesTest, TheOperationDatasetsOfThePriceDatabaseAreReachedThroughTheLineStore)
{
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, NOMBRE, "
                                      "EsManual) VALUES ('AA', 'AA', 'AA', 'AA', '0001', 'm2', 'Solera', FALSE)"));
    db::TableDataset &o = ops().BDOperacions();
    EXPECT_EQ(&o, &ops().Operaciones().BDOperacions());
    ASSERT_TRUE(o.open());
    EXPECT_EQ(o.field("CODOPE").asString().trimmed(), QStringLiteral("0001"));
    EXPECT_EQ(&ops().quRoperMater(), &ops().Operaciones().quRoperMater());
    EXPECT_EQ(&ops().OperacioUsuari(), &ops().Operaciones().OperacioUsuari());
    o.close();
}
