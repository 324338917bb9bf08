#include "platform/db/backup.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include "testdb.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

using namespace kuvo;
using db::SqlStatement;

namespace {

int projects(db::Connection &c)
{
    return c.scalar(SqlStatement("SELECT COUNT(*) FROM PROYECT")).toInt();
}

QString description(db::Connection &c, int id)
{
    SqlStatement s("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = :id");
    s.bind(QStringLiteral("id"), id);
    return c.scalar(s).toString();
}

void addProject(db::Connection &c, int id, const QString &text)
{
    SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:id, :cod, :d)");
    s.bind(QStringLiteral("id"), id).bind(QStringLiteral("cod"), QStringLiteral("P%1").arg(id)).bind(QStringLiteral("d"), text);
    c.execute(s);
}

bool tableExists(db::Connection &c, const QString &name)
{
    SqlStatement s(c.engine() == db::Engine::SQLite
                       ? "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND UPPER(name) = UPPER(:n)"
                       : "SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'public' AND UPPER(tablename) = UPPER(:n)");
    s.bind(QStringLiteral("n"), name);
    return c.scalar(s).toInt() > 0;
}

QString extension()
{
    return test::onPostgres() ? QStringLiteral("dump") : QStringLiteral("sqlite");
}

class Restore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        c = test::connect(test::freshDatabase());
        addProject(*c, 1, QStringLiteral("Obra guardada"));
        copy = QDir(work.path()).filePath(QStringLiteral("copia.") + extension());
        db::backupDatabase(*c, copy);
    }
    QString file(const QString &name) const { return QDir(work.path()).filePath(name); }

    QTemporaryDir work;
    std::unique_ptr<db::Connection> c;
    QString copy;
};

} // namespace

TEST_F(Restore, BringsBackTheWholeDatabaseAndLeavesTheConnectionUsable)
{
    EXPECT_NO_THROW(db::checkBackupFile(c->engine(), copy));
    // Changes after the copy: a row changed, one added, a table the copy never had.
    const SqlStatement byId = SqlStatement("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = :id").bind(QStringLiteral("id"), 1);
    c->execute(SqlStatement("UPDATE PROYECT SET DESCRIP = 'Cambiada' WHERE IDPROYECT = 1"));
    EXPECT_EQ(c->scalar(byId).toString(), QStringLiteral("Cambiada")); // now a cached statement
    addProject(*c, 2, QStringLiteral("Obra nueva"));
    c->execRaw(QStringLiteral("CREATE TABLE DESPUES_DE_LA_COPIA (A INTEGER)"));
    c->createTempView(QStringLiteral("VISTA_PROYECTOS"), QStringLiteral("SELECT IDPROYECT, DESCRIP FROM PROYECT"));

    db::restoreDatabase(*c, copy);

    EXPECT_EQ(c->scalar(byId).toString(), QStringLiteral("Obra guardada"));
    EXPECT_EQ(projects(*c), 1);
    EXPECT_FALSE(tableExists(*c, QStringLiteral("DESPUES_DE_LA_COPIA")));
    // The connection's own view reads the restored data.
    EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM VISTA_PROYECTOS")).toInt(), 1);
    // Writes, transactions and the user's file stay as they were.
    {
        db::Transaction tx(*c);
        addProject(*c, 3, QStringLiteral("Después"));
        tx.commit();
    }
    EXPECT_EQ(description(*c, 3), QStringLiteral("Después"));
    EXPECT_TRUE(QFileInfo::exists(copy));
    if (c->engine() == db::Engine::SQLite) {
        EXPECT_EQ(c->scalar(SqlStatement("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }
    // A second connection sees the restored data.
    auto other = test::connect(c->settings());
    EXPECT_EQ(description(*other, 1), QStringLiteral("Obra guardada"));
}

TEST_F(Restore, RefusesFilesThatAreNotSoundCopiesAndChangesNothing)
{
    // A copy of the same engine from a database without our tables.
    auto otherShape = [this]() {
        const QString path = file(QStringLiteral("otra.") + extension());
        db::ConnectionSettings s;
        QString madeDb;
        if (test::onPostgres()) {
            madeDb = QStringLiteral("kuvo_otra_%1").arg(::getpid());
            db::Connection::dropPostgresDatabase(test::adminSettings(), madeDb);
            db::Connection::createPostgresDatabase(test::adminSettings(), madeDb);
            s = test::adminSettings();
            s.database = madeDb;
        } else {
            s.engine = db::Engine::SQLite;
            s.sqliteFile = file(QStringLiteral("otra/KUVODIC.sqlite"));
        }
        {
            auto o = test::connect(s);
            o->execRaw(QStringLiteral("CREATE TABLE CLIENTES (ID INTEGER, NOMBRE VARCHAR(40))"));
            db::backupDatabase(*o, path);
        }
        if (!madeDb.isEmpty())
            db::Connection::dropPostgresDatabase(test::adminSettings(), madeDb);
        return path;
    };
    auto truncated = [this]() {
        QFile in(copy);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray all = in.readAll();
        const QString path = file(QStringLiteral("cortada.") + extension());
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(all.left(all.size() * 2 / 3));
        return path;
    };
    auto text = [this]() {
        const QString path = file(QStringLiteral("notas.") + extension());
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Esto no es una copia de la base de datos.\n");
        return path;
    };
    // A sound copy of the other engine is as foreign as any other file.
    auto otherEngine = [this]() {
        const QString path = file(QStringLiteral("otro-motor"));
        if (test::onPostgres()) {
            db::ConnectionSettings s;
            s.engine = db::Engine::SQLite;
            s.sqliteFile = file(QStringLiteral("sqlite/KUVODIC.sqlite"));
            auto o = test::connect(s);
            o->execRaw(QStringLiteral("CREATE TABLE PROYECT (IDPROYECT INTEGER, DESCRIP VARCHAR(40))"));
            db::backupDatabase(*o, path);
        } else {
            QFile out(path);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray("PGDMP") + QByteArray(200, '\x01'));
        }
        return path;
    };
    struct Case {
        const char *name;
        std::function<QString()> make;
    };
    const Case cases[] = {
        {"another shape", otherShape},
        {"truncated", truncated},
        {"plain text", text},
        {"other engine", otherEngine},
        {"missing", [this] { return file(QStringLiteral("no-existe")); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const QString path = k.make();
        c->execute(SqlStatement("UPDATE PROYECT SET DESCRIP = 'Actual' WHERE IDPROYECT = 1"));
        EXPECT_THROW(db::checkBackupFile(c->engine(), path), db::DbError);
        try {
            db::restoreDatabase(*c, path);
            ADD_FAILURE() << "restored from " << k.name;
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::Other);
            EXPECT_FALSE(e.message().isEmpty());
        }
        EXPECT_EQ(description(*c, 1), QStringLiteral("Actual"));
        EXPECT_EQ(projects(*c), 1);
    }
}

TEST_F(Restore, SqliteCopiesThatAreDamagedOrCarryCodeAreRefused)
{
    if (test::onPostgres())
        GTEST_SKIP() << "SQLite files only";
    auto damaged = [this]() {
        const QString path = file(QStringLiteral("dañada.sqlite"));
        QFile::copy(copy, path);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4096 * 2);
        f.write(QByteArray(512, '\xff'));
        return path;
    };
    auto withTrigger = [this]() {
        const QString path = file(QStringLiteral("disparador.sqlite"));
        db::ConnectionSettings s = c->settings();
        s.sqliteFile = file(QStringLiteral("disparador/KUVODIC.sqlite"));
        QDir().mkpath(QFileInfo(s.sqliteFile).absolutePath());
        QFile::copy(copy, s.sqliteFile);
        auto o = test::connect(s);
        o->execRaw(QStringLiteral("CREATE TRIGGER T_PROYECT AFTER INSERT ON PROYECT BEGIN "
                                  "DELETE FROM PROYECT; END"));
        db::backupDatabase(*o, path);
        return path;
    };
    for (const auto &make : {std::function<QString()>(damaged), std::function<QString()>(withTrigger)}) {
        const QString path = make();
        EXPECT_THROW(db::restoreDatabase(*c, path), db::DbError) << path.toStdString();
        EXPECT_EQ(description(*c, 1), QStringLiteral("Obra guardada"));
    }
}

TEST_F(Restore, IsRefusedInsideATransaction)
{
    db::Transaction tx(*c);
    addProject(*c, 2, QStringLiteral("En curso"));
    EXPECT_THROW(db::restoreDatabase(*c, copy), db::DbError);
    EXPECT_EQ(projects(*c), 2);
}
