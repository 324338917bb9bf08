#include "platform/db/batchinsert.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include "testdb.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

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
                const QVariant precio = i % 3 ? QVariant(i * 1.25) : QVariant();
                lote.add({i, QStringLiteral("fila «%1»'").arg(i), precio});
                esperadas << QStringLiteral("%1 fila «%1»' %2").arg(i).arg(i % 3 ? QString::number(i * 1.25)
                                                                                   : QStringLiteral("null"));
            }
            EXPECT_EQ(lote.written(), n / 4 * 4);
            lote.flush();
            EXPECT_EQ(lote.written(), n);
            lote.flush();
            EXPECT_EQ(lote.written(), n);
        }
        EXPECT_EQ(filas(*c), esperadas);
    }
    // What is not flushed is not written.
    c->execRaw(QStringLiteral("DELETE FROM LOTE"));
    {
        BatchInsert lote(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE", "PRECIO"}, 4);
        lote.add({1, QStringLiteral("a"), 1.0});
    }
    EXPECT_EQ(filas(*c), QStringList());
}

TEST(BatchInsert, RefusesNamesThatAreNotPlainAndRowsOfAnotherWidth)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("CREATE TABLE LOTE (ID INTEGER, NOMBRE VARCHAR(20), PRECIO DOUBLE PRECISION)"));
    EXPECT_THROW(BatchInsert(*c, QStringLiteral("LOTE; DROP TABLE LOTE"), {"ID"}), DbError);
    EXPECT_THROW(BatchInsert(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE)"}), DbError);
    BatchInsert lote(*c, QStringLiteral("LOTE"), {"ID", "NOMBRE"}, 2);
    EXPECT_THROW(lote.add({1}), DbError);
    // A statement the engine refuses is an error, not a silent loss.
    BatchInsert mal(*c, QStringLiteral("NOEXISTE"), {"ID"}, 1);
    EXPECT_THROW(mal.add({1}), DbError);
}

} // namespace
