#include "platform/db/connection.h"
#include "platform/db/locks.h"
#include "platform/db/schema.h"

#include "testdb.h"
#include "testenv.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <iostream>

using namespace kuvo;
using namespace kuvo::db;

namespace {

// Child process: opens the database, takes one row lock, says so, and waits to be killed.
int lockHolderChild(const QStringList &args)
{
    ConnectionSettings s;
    if (args.value(0) == QLatin1String("sqlite")) {
        s.engine = Engine::SQLite;
        s.sqliteFile = args.value(1);
    } else {
        s = test::adminSettings();
        s.database = args.value(1);
    }
    Connection c;
    c.open(s);
    if (!c.locks().tryLockRow(QStringLiteral("PROYECT"), QStringLiteral("7")))
        return 3;
    std::printf("locked\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
const bool registered = test::registerChild("lockholder", lockHolderChild);

} // namespace

TEST(Locks, RowLocksBetweenTwoConnections)
{
    auto a = test::connect(test::freshDatabase());
    auto b = test::connect(a->settings());
    LockService &la = a->locks();
    LockService &lb = b->locks();
    const QString key = LockService::rowKey({7, QStringLiteral("A01  ")});
    EXPECT_EQ(key, LockService::rowKey({7.0, QStringLiteral("A01")})); // one key text for one row

    ASSERT_TRUE(la.tryLockRow("PROYECT", key));
    EXPECT_TRUE(la.holdsRow("proyect", key));
    EXPECT_TRUE(lb.isRowHeldByOther("PROYECT", key));
    EXPECT_FALSE(la.isRowHeldByOther("PROYECT", key));
    EXPECT_FALSE(lb.tryLockRow("PROYECT", key));
    // A refused row leaves its table's share with no one: the holder may still lock the table.
    ASSERT_TRUE(la.tryLockTable("PROYECT"));
    la.releaseTable("PROYECT");
    try {
        lb.lockRow("PROYECT", key);
        FAIL();
    } catch (const DbError &e) {
        EXPECT_EQ(e.nativeCode(), 5035);
    }
    EXPECT_TRUE(lb.tryLockRow("PROYECT", LockService::rowKey({8}))); // another row is free
    EXPECT_EQ(lb.heldByOthers("PROYECT", {key, LockService::rowKey({8}), LockService::rowKey({9})}), QStringList{key});
    EXPECT_EQ(la.heldByOthers("proyect", {key, LockService::rowKey({9})}), QStringList{});

    // Holds are counted: a second hold needs a second release.
    ASSERT_TRUE(la.tryLockRow("PROYECT", key));
    la.releaseRow("PROYECT", key);
    EXPECT_TRUE(lb.isRowHeldByOther("PROYECT", key));
    la.releaseRow("PROYECT", key);
    EXPECT_FALSE(lb.isRowHeldByOther("PROYECT", key));
    EXPECT_TRUE(lb.tryLockRow("PROYECT", key));

    // Closing a connection frees what it held.
    b->close();
    EXPECT_TRUE(la.tryLockRow("PROYECT", key));
}

TEST(Locks, TableLockAndRowEditsExcludeEachOther)
{
    auto a = test::connect(test::freshDatabase());
    auto b = test::connect(a->settings());
    LockService &la = a->locks();
    LockService &lb = b->locks();

    ASSERT_TRUE(la.tryLockRow("BD_STOCKS", "1"));
    EXPECT_FALSE(lb.tryLockTable("BD_STOCKS"));
    EXPECT_TRUE(lb.tryLockTable("BD_STOCKSCONS")); // other tables are free
    // Our own rows do not stop our own table lock, and releasing one row keeps the rest.
    ASSERT_TRUE(la.tryLockRow("BD_STOCKS", "2"));
    la.releaseRow("BD_STOCKS", "1");
    EXPECT_FALSE(lb.tryLockTable("BD_STOCKS"));
    la.releaseRow("BD_STOCKS", "2");
    ASSERT_TRUE(lb.tryLockTable("BD_STOCKS"));
    EXPECT_TRUE(la.isTableHeldByOther("BD_STOCKS"));
    EXPECT_FALSE(la.tryLockRow("BD_STOCKS", "1"));
    // The holder may still edit rows under its own table lock; releasing them keeps the table lock.
    ASSERT_TRUE(lb.tryLockRow("BD_STOCKS", "1"));
    lb.releaseRow("BD_STOCKS", "1");
    EXPECT_FALSE(la.tryLockRow("BD_STOCKS", "3"));
    lb.releaseTable("BD_STOCKS");
    EXPECT_TRUE(la.tryLockRow("BD_STOCKS", "1"));
}

TEST(Locks, HolderKilledFreesTheLockAtOnce)
{
    auto c = test::connect(test::freshDatabase());
    QProcess child;
    const QStringList args = {QStringLiteral("--kuvo-child=lockholder"),
                              test::onPostgres() ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
                              test::onPostgres() ? c->settings().database : c->settings().sqliteFile};
    child.start(test::executablePath(), args);
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
    ASSERT_TRUE(child.readAllStandardOutput().contains("locked"));
    EXPECT_TRUE(c->locks().isRowHeldByOther("PROYECT", "7"));
    EXPECT_FALSE(c->locks().tryLockRow("PROYECT", "7"));
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(10000));
    if (test::onPostgres()) {
        // The server ends the backend of a dead client when it notices the closed socket.
        for (int i = 0; i < 100 && !c->locks().tryLockRow("PROYECT", "7"); ++i)
            QThread::msleep(50);
        EXPECT_TRUE(c->locks().holdsRow("PROYECT", "7"));
    } else {
        EXPECT_TRUE(c->locks().tryLockRow("PROYECT", "7"));
    }
}

TEST(Locks, SetBasedWritesRespectOtherHolders)
{
    TableDecl decl;
    decl.name = QStringLiteral("LOCKTEST_STOCK");
    decl.columns = {ColumnDecl::parse("ALMACEN", "Integer"), ColumnDecl::parse("CODMAT", "Char(10)"),
                    ColumnDecl::parse("CANTIDAD", "Double")};
    decl.primaryKey = {QStringLiteral("ALMACEN"), QStringLiteral("CODMAT")};
    if (!SchemaRegistry::instance().table(decl.name))
        SchemaRegistry::instance().add(decl);

    auto a = test::connect(test::freshDatabase());
    auto b = test::connect(a->settings());
    schema::createTable(*a, decl);
    for (int i = 1; i <= 3; ++i) {
        SqlStatement ins("INSERT INTO LOCKTEST_STOCK (ALMACEN, CODMAT, CANTIDAD) VALUES (1, :m, 10)");
        ins.bind("m", QStringLiteral("M%1").arg(i));
        a->execute(ins);
    }
    ASSERT_TRUE(b->locks().tryLockRow("LOCKTEST_STOCK", LockService::rowKey({1, "M2"})));

    SqlStatement all("UPDATE LOCKTEST_STOCK SET CANTIDAD = CANTIDAD - :q WHERE ALMACEN = :a");
    all.bind("q", 1).bind("a", 1);
    try {
        a->executeGuarded(all);
        FAIL() << "wrote over a held row";
    } catch (const DbError &e) {
        EXPECT_EQ(e.nativeCode(), 5035);
    }
    EXPECT_EQ(a->scalar(SqlStatement("SELECT SUM(CANTIDAD) FROM LOCKTEST_STOCK")).toDouble(), 30.0);

    // Rows nobody holds can be written, with an alias too.
    SqlStatement one("UPDATE LOCKTEST_STOCK AS s SET CANTIDAD = 5 WHERE s.CODMAT = :m");
    one.bind("m", "M1");
    EXPECT_EQ(a->executeGuarded(one), 1);
    SqlStatement del("DELETE FROM LOCKTEST_STOCK WHERE CODMAT = :m");
    del.bind("m", "M2");
    EXPECT_THROW(a->executeGuarded(del), DbError);
    b->locks().releaseRow("LOCKTEST_STOCK", LockService::rowKey({1, "M2"}));
    EXPECT_EQ(a->executeGuarded(del), 1);

    ASSERT_TRUE(b->locks().tryLockTable("LOCKTEST_STOCK"));
    EXPECT_THROW(a->executeGuarded(one), DbError);
    SqlStatement none("UPDATE LOCKTEST_STOCK SET CANTIDAD = 0 WHERE CODMAT = :m");
    none.bind("m", "M9");
    EXPECT_THROW(a->executeGuarded(none), DbError); // a held table refuses even a write of no row
    b->locks().releaseTable("LOCKTEST_STOCK");
    EXPECT_EQ(a->executeGuarded(none), 0);
    EXPECT_EQ(a->scalar(SqlStatement("SELECT SUM(CANTIDAD) FROM LOCKTEST_STOCK")).toDouble(), 15.0);
}

TEST(Locks, OtherConnectionsAreSeen)
{
    auto a = test::connect(test::freshDatabase());
    EXPECT_FALSE(a->locks().othersConnected());
    auto b = test::connect(a->settings());
    EXPECT_TRUE(a->locks().othersConnected());
    EXPECT_TRUE(b->locks().othersConnected());
    b->close();
    bool gone = false;
    for (int i = 0; i < 100 && !(gone = !a->locks().othersConnected()); ++i)
        QThread::msleep(20); // the server ends a closed backend asynchronously
    EXPECT_TRUE(gone);
}
