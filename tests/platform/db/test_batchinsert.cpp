/*
 * Tests how the database layer writes many rows and unusual numbers, each time into a table LOTE
 * of a fresh database. BatchInsert collects the rows given to add(), sends them as one statement
 * when the set number is reached, and sends the rest on flush(). An error therefore comes out of
 * whichever of the two calls sends the statement, always as a DbError in these tests. The last
 * test binds infinities and NaN through single statements and through a batch. Results are read
 * back as one text per row.
 */
#include "platform/db/batchinsert.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include "testdb.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace kuvo;
using namespace kuvo::db;

namespace {

QStringList filas(Connection &c)
{
    QSqlQuery q = c.exec(SqlStatement("SELECT ID, NOMBRE, PRECIO FROM LOTE ORDER BY ID"));
    QStringList l;
    while (q.next())
        l << QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toString(),
                                                                     q.isNull(2) ? QStringLiteral("null")
                                                                                 : QString::number(q.value(2).toDouble()));
    return l;
}

TEST(BatchInsert, WritesFullStatementsAndTheTailAndNothingUnflushed)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("CREATE TABLE LOTE (ID INTEGER, NOMBRE VARCHAR(20), PRECIO DOUBLE PRECISION)"));
    // Rows: fewer than a statement, exactly one, one and a tail, several and a tail.
    for (const int n : {2, 4, 5, 11}) {
        SCOPED_TRACE(n);
        c->execRaw(QStringLiteral("DELETE FROM LOTE"));
        QStringList esperadas;
        {
            Transaction t(*c);
            BatchInsert lote(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE", "PRECIO"}, 4);
            for (int i = 1; i <= n; ++i) {
                // Every third row has no price, so nulls and numbers travel in the same statement.
                // The name holds an apostrophe and characters beyond ASCII, which must come back
                // unchanged.
                const QVariant precio = i % 3 ? QVariant(i * 1.25) : QVariant();
                lote.add({i, QStringLiteral("fila «%1»'").arg(i), precio});
                esperadas << QStringLiteral("%1 fila «%1»' %2").arg(i).arg(i % 3 ? QString::number(i * 1.25)
                                                                                   : QStringLiteral("null"));
            }
            // The integer division leaves the full statements only: with 11 rows, 11 / 4 * 4 = 8
            // are written so far and 3 wait for flush().
            EXPECT_EQ(lote.written(), n / 4 * 4);
            lote.flush();
            EXPECT_EQ(lote.written(), n);
            // A second flush has nothing waiting, so it must neither fail nor write the tail
            // again.
            lote.flush();
            EXPECT_EQ(lote.written(), n);
        }
        EXPECT_EQ(filas(*c), esperadas);
    }
    // What is not flushed is not written.
    c->execRaw(QStringLiteral("DELETE FROM LOTE"));
    {
        // One row is below the four of a statement, so add() sends nothing, and the end of the
        // block drops the row.
        BatchInsert lote(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE", "PRECIO"}, 4);
        lote.add({1, QStringLiteral("a"), 1.0});
    }
    EXPECT_EQ(filas(*c), QStringList());
}

TEST(BatchInsert, RefusesNamesThatAreNotPlainAndRowsOfAnotherWidth)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("CREATE TABLE LOTE (ID INTEGER, NOMBRE VARCHAR(20), PRECIO DOUBLE PRECISION)"));
    // Names of tables and columns cannot be bound as parameters and become part of the SQL text.
    // They are refused on construction, before any row is given.
    EXPECT_THROW(BatchInsert(*c, QStringLiteral("LOTE; DROP TABLE LOTE"), {"ID"}), DbError);
    EXPECT_THROW(BatchInsert(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE)"}), DbError);
    BatchInsert lote(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE"}, 2);
    // One value for two columns is refused by add() itself, although a statement here takes two
    // rows and none is due yet.
    EXPECT_THROW(lote.add({1}), DbError);
    // A statement the engine refuses is an error, not a silent loss.
    BatchInsert mal(*c, QStringLiteral("NOEXISTE"), {"ID"}, 1);
    // With one row a statement, add() sends at once, so the error comes from it and not from a
    // flush.
    EXPECT_THROW(mal.add({1}), DbError);
}

// A key already taken is told as such, as a single INSERT tells it, so a caller that retries
// with a new key (a restore racing another workstation) can.
TEST(BatchInsert, TellsATakenKeyAsAUniqueViolation)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("CREATE TABLE LOTE (ID INTEGER PRIMARY KEY, NOMBRE VARCHAR(20), PRECIO DOUBLE PRECISION)"));
    c->execute(SqlStatement("INSERT INTO LOTE (ID, NOMBRE, PRECIO) VALUES (2, 'b', 1)"));
    // Key 2 is taken beforehand. With one row a statement, row 1 is written and the second add()
    // fails. With four, the fourth add() sends them all and fails as a whole; row 1 is there by
    // then from the first round.
    for (const int porSentencia : {1, 4}) {
        SCOPED_TRACE(porSentencia);
        BatchInsert lote(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE", "PRECIO"}, porSentencia);
        try {
            for (int id = 1; id <= 4; ++id)
                lote.add({id, QStringLiteral("x"), 1.0});
            // Not reached when the error comes as expected, since four rows fill the statement in
            // both rounds and add() has thrown by then.
            lote.flush();
            ADD_FAILURE() << "the taken key was written";
        } catch (const DbError &e) {
            EXPECT_EQ(e.kind(), ErrorKind::UniqueViolation) << e.message().toStdString();
        }
    }
    // One row a statement wrote the row before the taken key; four a statement, none of the four.
    EXPECT_EQ(filas(*c), (QStringList{QStringLiteral("1 x 1"), QStringLiteral("2 b 1")}));
}

} // namespace

namespace {

// A number that is not finite is refused on bind, whichever way it goes in, with the table and
// the column named; nothing of the statement is written.
TEST(NonFiniteBind, IsRefusedNamingTableAndColumn)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("CREATE TABLE LOTE (ID INTEGER, NOMBRE VARCHAR(20), PRECIO DOUBLE PRECISION)"));
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *caso;
        // The write is kept as a function so that it runs, and throws, inside the try block below.
        std::function<void()> escribir;
        const char *dice;
    } casos[] = {
        {"insert", [&] { c->execute(SqlStatement("INSERT INTO LOTE (ID, NOMBRE, PRECIO) VALUES (:i, 'a', :p)").bind("i", 1).bind("p", inf)); },
         "column PRECIO of table LOTE"},
        {"insert of several rows", [&] {
             // The bad value is the third parameter but belongs to the second column, so the name
             // has to come from its place within its own group of values.
             c->execute(SqlStatement("INSERT INTO LOTE (ID, PRECIO) VALUES (1, :a), (:i, :b)").bind("a", 1.0).bind("i", 2).bind("b", -inf));
         }, "column PRECIO of table LOTE"},
        {"update", [&] { c->execute(SqlStatement("UPDATE LOTE SET NOMBRE = 'b', PRECIO = :p WHERE ID = 1").bind("p", nan)); },
         "column PRECIO of table LOTE"},
        {"condition", [&] { c->execute(SqlStatement("DELETE FROM LOTE WHERE l.PRECIO > :p").bind("p", inf)); },
         "column PRECIO of table LOTE"},
        {"batch", [&] {
             BatchInsert lote(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE", "PRECIO"}, 4);
             // This row is good, yet it must not be written either, as it shares the statement
             // with the bad one.
             lote.add({1, QStringLiteral("a"), 2.0});
             lote.add({2, QStringLiteral("b"), inf});
             lote.flush();
         }, "column PRECIO of table LOTE"},
    };
    // The table is empty, so the update and the delete would match no row. Their error has to come
    // from the bound value alone.
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        try {
            Transaction t(*c);
            caso.escribir();
            t.commit();
            ADD_FAILURE() << "written";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(caso.dice))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String("not a finite number"))) << e.message().toStdString();
        }
        EXPECT_EQ(filas(*c), QStringList());
    }
    // Finite numbers and nulls go in as ever.
    c->execute(SqlStatement("INSERT INTO LOTE (ID, NOMBRE, PRECIO) VALUES (:i, 'a', :p)").bind("i", 1).bind("p", 1e308));
    // A null of type double is not mistaken for NaN, and 1e308 above, close to the largest double,
    // still counts as finite.
    c->execute(SqlStatement("INSERT INTO LOTE (ID, NOMBRE, PRECIO) VALUES (:i, 'b', :p)").bind("i", 2).bind("p", QVariant(QMetaType::fromType<double>())));
    EXPECT_EQ(filas(*c), QStringList({"1 a 1e+308", "2 b null"}));
}

} // namespace
