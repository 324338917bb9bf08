// The lines of a quick budget: a new row's values, the rules of a post (measurement check,
// refusals, rounding, the line's price), the manual codes carried through what follows, the
// structure kept on closing, and the bulk change.
#include "falloprovocado.h"
#include "rapidofixture.h"

#include "projects/ficha/tfrm_perfil_precios.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;

namespace {

const QString kDescompuestas = QStringLiteral("No se pueden modificar directamente las mediciones descompuestas.");
const QString kNegativos = QStringLiteral("Los datos de Medición y precio/unidad no pueden ser negativos. ");

// Every helper here works on the rows of project 1, and nueva() and codigoCabecera() need the
// lines opened by the test first. What was stored is checked through queries on REN_PROY and
// REN_MEDI, so it does not depend on what the open dataset shows.
class LineasRapido : public RapidoTest {
protected:
    // A line appended at a place with a quantity and a unit price, posted.
    bool nueva(int a, int b, int c, double medicion, double precio)
    {
        lineas().last();
        lineas().append();
        lineas().field("CodPartA").setValue(a);
        lineas().field("CodPartB").setValue(b);
        lineas().field("CodPartC").setValue(c);
        lineas().field("MEDICION").setValue(medicion);
        lineas().field("T_PRECIO_UD").setValue(precio);
        lineas().field("OPMEMO").setValue(QStringLiteral("Línea %1.%2.%3").arg(a).arg(b).arg(c));
        // The result of the post goes back unasserted, so each test decides what a refusal means.
        // Most tests wrap the call in ASSERT_TRUE, because their later checks need the line to
        // exist.
        return lineas().post();
    }
    // "PIGUAL LARGO ALTO ANCHO = TOTAL" of a line's measurement lines.
    QStringList mediciones(int numreg)
    {
        // IDMEDI gives the rows a fixed order, so the result can be compared with a whole
        // QStringList.
        db::SqlStatement s("SELECT PIGUAL, LARGO, ALTO, ANCHO, TOTAL FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = :n "
                           "ORDER BY IDMEDI");
        QSqlQuery q = db().exec(s.bind("n", numreg));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1 %2 %3 %4 = %5")
                     .arg(q.value(0).toDouble())
                     .arg(q.value(1).toDouble())
                     .arg(q.value(2).toDouble())
                     .arg(q.value(3).toDouble())
                     .arg(q.value(4).toDouble());
        return r;
    }
    // "Tipus A.B.C:shown code" of the project's rows in place order.
    QStringList codigos()
    {
        // The rows are read from the table and not from the open dataset, so a change that a post
        // makes to other rows is seen too. Padding is trimmed off the shown code before it is
        // compared.
        QSqlQuery q = db().exec(db::SqlStatement("SELECT Tipus, CodPartA, CodPartB, CodPartC, CodPartUser FROM REN_PROY "
                                                 "WHERE IDPROYECT = 1 ORDER BY CodPartA, CodPartB, CodPartC"));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1 %2.%3.%4:%5")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toInt())
                     .arg(q.value(3).toInt())
                     .arg(q.value(4).toString().trimmed());
        return r;
    }
    // A header row of the open lines put in edit with a typed code, posted.
    void codigoCabecera(int tipus, int a, int b, const QString &codigo)
    {
        // A chapter row is found with b = 0 and a work unit row with its own number. A failed
        // ASSERT leaves only this helper and the calling test runs on, so the checks after the
        // call must be able to tell on their own that the code was not changed.
        ASSERT_TRUE(lineas().locate(QStringLiteral("Tipus;CodPartA;CodPartB"), {tipus, a, b}));
        ASSERT_TRUE(lineas().edit());
        lineas().field("CodPartUser").setValue(codigo);
        ASSERT_TRUE(lineas().post());
    }
};

} // namespace

TEST_F(LineasRapido, ANewLineTakesTheProjectsValuesAndTheFirstNumberAfterItsLines)
{
    obraRapida();
    capitulo(1, 1);
    uobra(1, 1, 1);
    lineas().open();
    ASSERT_FALSE(lineas().isEmpty()) << "the header rows";
    ASSERT_TRUE(nueva(1, 1, 1, 0, 0));
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 1) << "header rows do not count";
    // All the pairs must have the same type for the braced list to be deduced, which is why the
    // whole prices are written 21.0 and not 21.
    for (auto [columna, valor] : {std::pair{"CoefMatEstimat", 0.55}, std::pair{"CoefMOEstimat", 0.35},
                                  std::pair{"CoefGastosGenEstimat", 0.1}, std::pair{"PHORA_OP", 21.0},
                                  std::pair{"PHORA_AY", 18.0}, std::pair{"PHORA_PE", 16.0}, std::pair{"TpcCRBfo", 4.0}})
        EXPECT_DOUBLE_EQ(guardado(1, columna), valor) << columna;
    EXPECT_EQ(lineas().field("CODBAS").asString(), QStringLiteral("MAN"));
    // A line of quantity 0 gets its one measurement line of 0.
    EXPECT_EQ(mediciones(1), QStringList{"0 0 0 0 = 0"});
    ASSERT_TRUE(nueva(1, 1, 2, 1, 1));
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 2);
}

TEST_F(LineasRapido, QuantitiesAndPricesAreRoundedHalfToEvenAndTheLinePriceIsTheirProduct)
{
    obraRapida();
    capitulo(1, 1);
    uobra(1, 1, 1);
    lineas().open();
    struct Caso {
        double medicion, precio, medicionGuardada, precioGuardado, precioOpe, preuOpe;
    };
    // 0.125 and 0.375 are exact in binary and so are true ties: 0.125 goes down to the even 0.12
    // and 0.375 up to the even 0.38. The product is taken from the rounded quantity, 0.12 x 2 =
    // 0.24 and not 0.25. The line's price keeps four decimals and the shown total two, so 3 x
    // 0.3333 is stored as 0.9999 and shown as 1.00.
    const Caso casos[] = {{0.125, 2, 0.12, 2, 0.24, 0.24},
                          {0.375, 2, 0.38, 2, 0.76, 0.76},
                          {1, 1.23456, 1, 1.2346, 1.2346, 1.23},
                          {3, 0.3333, 3, 0.3333, 0.9999, 1.00}};
    int c = 0;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.medicion);
        // The lines are the first ones of a fresh project, so the counter is both CodPartC and the
        // NUMREG that guardado() looks up.
        ASSERT_TRUE(nueva(1, 1, ++c, k.medicion, k.precio));
        EXPECT_DOUBLE_EQ(guardado(c, "MEDICION"), k.medicionGuardada);
        EXPECT_DOUBLE_EQ(guardado(c, "T_PRECIO_UD"), k.precioGuardado);
        // The tolerance absorbs the binary error of the product and is still far too small to let
        // 0.9999 pass for 1.00.
        EXPECT_NEAR(guardado(c, "T_PRECIO_OPE"), k.precioOpe, 1e-9);
        EXPECT_DOUBLE_EQ(lineas().field("PreuOpe").asDouble(), k.preuOpe);
    }
    // Header rows carry no quantity, price or shown total.
    ASSERT_TRUE(lineas().locate(QStringLiteral("Tipus;CodPartA"), {2, 1}));
    EXPECT_TRUE(lineas().field("PreuOpe").isNull());
    // A quantity typed on a header is not refused: the post succeeds and the value is emptied.
    ASSERT_TRUE(lineas().edit());
    lineas().field("MEDICION").setValue(5);
    ASSERT_TRUE(lineas().post());
    EXPECT_TRUE(lineas().field("MEDICION").isNull());
}

TEST_F(LineasRapido, ANegativeOrDecomposedQuantityIsRefusedWithTheRowLeftAsTyped)
{
    obraRapida();
    capitulo(1, 1);
    uobra(1, 1, 1);
    lineas().open();
    ASSERT_TRUE(nueva(1, 1, 1, 2, 10));
    // A single measurement line with only its length takes the new quantity there.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_MEDI SET PIGUAL = 0, LARGO = 2 WHERE IDPROYECT = 1 AND NUMREG = 1"));
    ASSERT_TRUE(lineas().edit());
    lineas().field("MEDICION").setValue(4.5);
    ASSERT_TRUE(lineas().post());
    // The quantity goes into LARGO because that was the factor in use, and PIGUAL stays 0. A line
    // without such a row gets its quantity in PIGUAL instead, as the next test shows with "5 0 0 0
    // = 5".
    EXPECT_EQ(mediciones(1), QStringList{"0 4.5 0 0 = 4.5"});

    struct Caso {
        const char *campo;
        double valor;
        // This refers to the constants at the top of the file, which outlive the loop.
        const QString &mensaje;
        bool dosMediciones;
    };
    // The order matters. The first two cases run while the line has one measurement line. The
    // third adds a second one, which stays, and from then on the quantity counts as decomposed, so
    // 7 is refused although it is a valid number.
    for (const Caso &c : {Caso{"MEDICION", -1, kNegativos, false}, Caso{"T_PRECIO_UD", -0.5, kNegativos, false},
                          Caso{"MEDICION", 7, kDescompuestas, true}}) {
        SCOPED_TRACE(c.campo);
        if (c.dosMediciones)
            dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, PIGUAL, TOTAL, ESMEDICIO) "
                                              "VALUES (1, 1, 2, 1, 1, TRUE)"));
        ASSERT_TRUE(lineas().edit());
        lineas().field(QLatin1String(c.campo)).setValue(c.valor);
        // The answer is queued before the post because the message comes up inside post().
        // verifyDone() then checks that it was really asked for.
        dialogs.answerMessage(Answer::Ok, c.mensaje);
        EXPECT_FALSE(lineas().post());
        dialogs.verifyDone();
        EXPECT_EQ(lineas().state(), db::Dataset::State::Edit);
        EXPECT_DOUBLE_EQ(lineas().field(QLatin1String(c.campo)).asDouble(), c.valor);
        // The refused row is still in edit with the typed value, so it has to be dropped before
        // the next case can edit it again. The stored 4.5 and 10 show that nothing of the attempt
        // reached the table.
        lineas().cancel();
        EXPECT_DOUBLE_EQ(guardado(1, "MEDICION"), 4.5);
        EXPECT_DOUBLE_EQ(guardado(1, "T_PRECIO_UD"), 10);
    }
}

TEST_F(LineasRapido, ALineThatCannotBeWrittenLeavesItsMeasurementLinesAsTheyWere)
{
    struct Caso {
        const char *nombre;
        bool nueva;          // a line appended, else the stored one edited
        bool conMedicion;    // with one single-factor measurement line to adjust
        QStringList despues; // its measurement lines once written
    };
    // The cases cover the ways a post touches the measurement lines: changing the one that exists,
    // adding one to a stored line that has none, and adding one to a line that is itself new. Only
    // the first keeps its quantity in LARGO, the others end with it in PIGUAL.
    const QList<Caso> casos = {
        {"single factor adjusted", false, true, {"0 5 0 0 = 5"}},
        {"measurement line added", false, false, {"5 0 0 0 = 5"}},
        {"new line", true, false, {"5 0 0 0 = 5"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        obraRapida();
        capitulo(1, 1);
        uobra(1, 1, 1);
        lineas().open();
        if (!c.nueva) {
            ASSERT_TRUE(nueva(1, 1, 1, 2, 10));
            dm->Ejecutar_SQL(db::SqlStatement(c.conMedicion ? "UPDATE REN_MEDI SET PIGUAL = 0, LARGO = 2 WHERE IDPROYECT = 1"
                                                            : "DELETE FROM REN_MEDI WHERE IDPROYECT = 1"));
        }
        // For a new line, and for the stored line whose measurements were deleted, this is an
        // empty list. The failed post must then leave no measurement line behind.
        const QStringList antes = mediciones(1);
        if (c.nueva) {
            lineas().last();
            ASSERT_TRUE(lineas().append());
            for (const char *n : {"CodPartA", "CodPartB", "CodPartC"})
                lineas().field(QLatin1String(n)).setValue(1);
        } else {
            ASSERT_TRUE(lineas().edit());
        }
        lineas().field("MEDICION").setValue(5.0);
        {
            // The provoked failure lasts as long as this object, so the braces end it before the
            // second post. It hits the write of the line itself, INSERT for a new one and UPDATE
            // for a stored one, which makes any measurement line left changed visible as half a
            // write.
            FalloProvocado fallo(db(), QStringLiteral("REN_PROY"), QLatin1String(c.nueva ? "INSERT" : "UPDATE"),
                                 QStringLiteral("NEW.NUMREG = 1"));
            EXPECT_THROW(lineas().post(), db::DbError);
        }
        EXPECT_EQ(mediciones(1), antes);
        // A transaction left open by the failure would swallow the second post, which would then
        // look stored without being committed.
        EXPECT_EQ(db().transactionDepth(), 0);
        // Written again once the write can succeed: both change together.
        ASSERT_TRUE(lineas().isEditing());
        ASSERT_TRUE(lineas().post());
        EXPECT_EQ(mediciones(1), c.despues);
        EXPECT_DOUBLE_EQ(guardado(1, "MEDICION"), 5);
        EXPECT_EQ(db().transactionDepth(), 0);
        // Each case needs an empty database, so the fixture is taken down and set up inside the
        // loop. In this order one SetUp is still open at the end, which the framework's own
        // TearDown closes, also when an ASSERT leaves the test early.
        TearDown();
        SetUp();
    }
}

TEST_F(LineasRapido, AChapterCodeTypedByHandRunsOnThroughTheChaptersThatFollowWithoutAGap)
{
    obraRapida(1, 2, false);
    // Chapter 5 is left out on purpose: it is the gap that must stop the renumbering before
    // chapter 6.
    for (int a : {1, 2, 3, 4, 6}) {
        capitulo(1, a, QStringLiteral("MAN"), QStringLiteral("C%1").arg(a), QString::number(a));
        uobra(1, a, 1, QStringLiteral("MAN"), QStringLiteral("C%1").arg(a));
    }
    lineas().open();
    for (int a : {1, 2, 3, 4, 6})
        ASSERT_TRUE(nueva(a, 1, 1, 1, 1));
    // Chapter 2 becomes 7, so chapter 3 becomes 8 and chapter 4 becomes 9. Chapter 6 does not
    // follow 4 directly and keeps its 6.
    codigoCabecera(2, 2, 0, QStringLiteral("7"));
    const QStringList despues = codigos();
    EXPECT_TRUE(despues.contains(QStringLiteral("2 2.0.0:7"))) << despues.join(u' ').toStdString();
    EXPECT_TRUE(despues.contains(QStringLiteral("2 3.0.0:8")));
    EXPECT_TRUE(despues.contains(QStringLiteral("2 4.0.0:9")));
    // Every row of those chapters shows its chapter's code before its own (empty) ones.
    EXPECT_TRUE(despues.contains(QStringLiteral("3 4.1.0:9."))) << despues.join(u' ').toStdString();
    EXPECT_TRUE(despues.contains(QStringLiteral("5 4.1.1:9..")));
    EXPECT_TRUE(despues.contains(QStringLiteral("5 1.1.1:"))) << "the chapter before is not touched";
    EXPECT_TRUE(despues.contains(QStringLiteral("2 6.0.0:6"))) << "a gap stops the chain";
    // A code that is no number changes its own chapter only.
    codigoCabecera(2, 3, 0, QStringLiteral("B"));
    // Chapter 4 follows directly but keeps the 9 it got from the earlier change, because there is
    // no next code after "B".
    EXPECT_TRUE(codigos().contains(QStringLiteral("2 3.0.0:B")));
    EXPECT_TRUE(codigos().contains(QStringLiteral("2 4.0.0:9")));
    // A quote or a pattern character is stored as typed.
    codigoCabecera(2, 1, 0, QStringLiteral("O'1_%"));
    EXPECT_TRUE(codigos().contains(QStringLiteral("2 1.0.0:O'1_%")));
}

TEST_F(LineasRapido, TheLongestCodesFitTheirColumnsOrAreRefusedWithTheProgramsMessage)
{
    // Chapter 1000, work unit 100, line 1000, numbered automatically: every code fits.
    obraRapida();
    capitulo(1, 1000, QStringLiteral("MAN"), QStringLiteral("C01"), QStringLiteral("1000"));
    uobra(1, 1000, 100, QStringLiteral("MAN"), QStringLiteral("C01"));
    lineas().open();
    ASSERT_TRUE(nueva(1000, 100, 1000, 1, 1));
    EXPECT_TRUE(codigos().contains(QStringLiteral("2 1000.0.0:1000"))) << codigos().join(u' ').toStdString();
    lineas().close();
    TearDown();
    SetUp();

    // By hand: six characters fit; the chapter after keeps its code where the next would not fit;
    // a seventh character is refused with the program's message, the row left as it was.
    obraRapida(1, 2, false);
    for (int a : {1, 2}) {
        capitulo(1, a, QStringLiteral("MAN"), QStringLiteral("C%1").arg(a), QString::number(a));
        uobra(1, a, 1, QStringLiteral("MAN"), QStringLiteral("C%1").arg(a));
    }
    lineas().open();
    for (int a : {1, 2})
        ASSERT_TRUE(nueva(a, 1, 1, 1, 1));
    // The next code would be 999999 + 1 = 1000000, seven characters, so the chain stops and
    // chapter 2 keeps its 2.
    codigoCabecera(2, 1, 0, QStringLiteral("999999"));
    EXPECT_TRUE(codigos().contains(QStringLiteral("2 1.0.0:999999"))) << codigos().join(u' ').toStdString();
    EXPECT_TRUE(codigos().contains(QStringLiteral("2 2.0.0:2")));
    // The first code is typed on the chapter and the second on its work unit, behind the chapter's
    // code. The limit of six applies to the row's own part, so both are refused with a message
    // that names 1234567 and not the whole text typed.
    for (const char *tecleado : {"1234567", "999999.1234567"}) {
        SCOPED_TRACE(tecleado);
        const bool cabecera = QByteArray(tecleado).indexOf('.') < 0;
        ASSERT_TRUE(cabecera ? lineas().locate(QStringLiteral("Tipus;CodPartA;CodPartB"), {2, 1, 0})
                             : lineas().locate(QStringLiteral("Tipus;CodPartA;CodPartB"), {3, 1, 1}));
        ASSERT_TRUE(lineas().edit());
        lineas().field("CodPartUser").setValue(QLatin1String(tecleado));
        dialogs.answerMessage(Answer::Ok, QStringLiteral("El código «1234567» tiene más de 6 caracteres. Acórtelo."));
        EXPECT_FALSE(lineas().post());
        dialogs.verifyDone();
        lineas().cancel();
    }
    EXPECT_TRUE(codigos().contains(QStringLiteral("2 1.0.0:999999")));
}

TEST_F(LineasRapido, ALineCodeTypedByHandKeepsOnlyItsOwnPart)
{
    struct Caso {
        int modo;
        const char *a, *b, *tecleado, *linea;
    };
    // With chapter 3 and work unit 2, "3.2.5" leaves "5" as the line's own code. In the other mode
    // there are no work units, so only the chapter's "4." comes off "4.5".
    for (const Caso &c : {Caso{2, "3", "2", "3.2.5", "5"}, Caso{1, "4", "", "4.5", "5"}}) {
        SCOPED_TRACE(c.modo);
        obraRapida(1, c.modo, false);
        capitulo(1, 1, QStringLiteral("MAN"), QStringLiteral("C01"), QLatin1String(c.a));
        if (c.modo == 2)
            uobra(1, 1, 1, QStringLiteral("MAN"), QStringLiteral("C01"));
        lineas().open();
        ASSERT_TRUE(nueva(1, 1, 1, 1, 1));
        lineas().edit();
        // The codes of the levels above are set on the line before its full code, so that the post
        // has the prefix it must take off.
        lineas().field("CodPartAUser").setValue(QLatin1String(c.a));
        lineas().field("CodPartBUser").setValue(QLatin1String(c.b));
        lineas().field("CodPartUser").setValue(QLatin1String(c.tecleado));
        ASSERT_TRUE(lineas().post());
        db::SqlStatement s("SELECT CodPartCUser FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 1");
        EXPECT_EQ(dm->Texto_SQL(s).trimmed(), QLatin1String(c.linea));
        lineas().close();
        TearDown();
        SetUp();
    }
}

TEST_F(LineasRapido, ClosingKeepsTheStructureInItsTablesAndDropsTheHeaderRows)
{
    obraRapida();
    capitulo(1, 1);
    uobra(1, 1, 1);
    capitulo(1, 2, QStringLiteral("EDI"), QStringLiteral("C02"));
    uobra(1, 2, 1, QStringLiteral("EDI"), QStringLiteral("C02"));
    lineas().open();
    ASSERT_TRUE(nueva(1, 1, 1, 1, 1));
    lineas().close();
    // The header rows exist in REN_PROY only while the lines are open. Closing removes them, and
    // the two chapters and two work units kept in their own tables bring back 2 + 2 = 4 rows at
    // the next opening.
    EXPECT_EQ(cabeceras(1), QStringList{});
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM PARTIDESGRUP WHERE IDPROYECT = 1")), 2);
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1")), 2);
    lineas().open();
    EXPECT_EQ(cabeceras(1).size(), 4);
}

TEST_F(LineasRapido, TheBulkChangeSetsTheColumnsPricesTheLinesAndAlwaysRecalculates)
{
    obraRapida();
    capitulo(1, 1);
    uobra(1, 1, 1);
    lineas().open();
    ASSERT_TRUE(nueva(1, 1, 1, 2, 10));
    ASSERT_TRUE(nueva(1, 1, 2, 3, 5));
    lineas().close();
    db::SqlStatement una("WHERE IDPROYECT = :p AND NUMREG = :n");
    una.bind("p", 1).bind("n", 2);
    // Through the core, as the figures views and the core's bulk change reach it.
    dm->Modificar_Lineas_Presupuesto({"T_PRECIO_UD"}, {8.0}, una, false);
    EXPECT_DOUBLE_EQ(guardado(2, "T_PRECIO_UD"), 8);
    EXPECT_DOUBLE_EQ(guardado(2, "T_PRECIO_OPE"), 24);
    EXPECT_DOUBLE_EQ(guardado(1, "T_PRECIO_OPE"), 20);
    EXPECT_DOUBLE_EQ(guardado(2, "T_PRESUPTO"), 24 * 1.04) << "the project's regulation";
    // A condition that selects nothing still recalculates.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1"));
    db::SqlStatement ninguna("WHERE IDPROYECT = 1 AND NUMREG = 999");
    rapido->Modificar_Operaciones({"T_PRECIO_UD"}, {1.0}, ninguna, false);
    EXPECT_GT(guardado(1, "T_PRESUPTO"), 0);
    // Unequal lists or an unknown column change nothing.
    EXPECT_THROW(rapido->Modificar_Operaciones({"T_PRECIO_UD", "NOEXISTE"}, {1.0, 2.0}, una, false), db::DbError);
    EXPECT_THROW(rapido->Modificar_Operaciones({"T_PRECIO_UD"}, {1.0, 2.0}, una, false), db::DbError);
    EXPECT_DOUBLE_EQ(guardado(2, "T_PRECIO_UD"), 8);
}

TEST_F(LineasRapido, ANewHourlyPriceOfTheProjectReachesTheQuickLinesThatHadTheOldOne)
{
    obraRapida();
    capitulo(1, 1);
    uobra(1, 1, 1);
    lineas().open();
    ASSERT_TRUE(nueva(1, 1, 1, 2, 10));
    ASSERT_TRUE(nueva(1, 1, 2, 1, 5));
    lineas().close();
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET PHORA_OP = 30 WHERE IDPROYECT = 1 AND NUMREG = 2"));
    const projects::PreciosHora antes{Money::fromDouble(21), Money::fromDouble(18), Money::fromDouble(16)};
    const projects::PreciosHora ahora{Money::fromDouble(23.5), Money::fromDouble(18), Money::fromDouble(16)};
    dialogs.answerMessage(Answer::Yes, QStringLiteral("Ha modificado los precios de Mano de Obra."));
    EXPECT_EQ(projects::TraspasoPreciosHora::Aplicar(*dm, 1, 2, antes, ahora),
              projects::TraspasoPreciosHora::Resultado::Hecho);
    dialogs.verifyDone();
    EXPECT_DOUBLE_EQ(guardado(1, "PHORA_OP"), 23.5);
    EXPECT_DOUBLE_EQ(guardado(2, "PHORA_OP"), 30) << "a price of its own stays";
}
