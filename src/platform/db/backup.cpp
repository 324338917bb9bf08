#include "platform/db/backup.h"

#include "platform/db/connection.h"
#include "platform/db/sqldataset.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

namespace kuvo::db {
namespace {

DbError refused(const QString &why)
{
    return DbError(ErrorKind::Other, why);
}

sqlite3 *sqliteHandle(Connection &c)
{
    const QVariant h = c.database().driver()->handle();
    return (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) ? *static_cast<sqlite3 *const *>(h.data()) : nullptr;
}

// A private copy of the chosen file: what is checked is then what is restored, and opening
// it leaves nothing beside the user's file.
QString privateCopy(const QTemporaryDir &work, const QString &path, const QString &name)
{
    if (!QFileInfo(path).isFile())
        throw refused(QStringLiteral("The copy file cannot be found."));
    const QString target = QDir(work.path()).filePath(name);
    if (!QFile::copy(path, target))
        throw refused(QStringLiteral("The copy file cannot be read."));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

// ---------------------------------------------------------------- SQLite

struct SqliteCloser {
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

SqliteHandle openReadOnly(const QString &path)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteHandle db(raw);
    if (rc != SQLITE_OK)
        throw refused(QStringLiteral("The copy file cannot be opened as a database."));
    // Nothing in the file may run code while it is looked at.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return db;
}

// The rows of a one-column query as text; nothing when the statement fails.
std::optional<QStringList> column(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return std::nullopt;
    }
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return out;
}

void checkSqlite(const QString &path)
{
    // The header first: a foreign file or a cut one is told apart before SQLite reads pages.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw refused(QStringLiteral("The copy file cannot be read."));
    const QByteArray header = f.read(100);
    const qint64 size = f.size();
    f.close();
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        throw refused(QStringLiteral("The file is not a copy of the database."));
    auto be = [&](int at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | static_cast<quint8>(header[at + i]);
        return v;
    };
    quint32 pageSize = be(16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        throw refused(QStringLiteral("The copy of the database is damaged."));
    // The page count in the header holds when its change counter matches (SQLite 3.7.0 on).
    const quint32 pages = be(24, 4) == be(92, 4) ? be(28, 4) : 0;
    if (size % pageSize != 0 || (pages != 0 && size < qint64(pages) * pageSize))
        throw refused(QStringLiteral("The copy of the database is incomplete."));

    SqliteHandle db = openReadOnly(path);
    const auto integrity = column(db.get(), "PRAGMA integrity_check");
    if (!integrity || integrity->size() != 1 || integrity->first() != QLatin1String("ok"))
        throw refused(QStringLiteral("The copy of the database is damaged."));
    const auto tables = column(db.get(), "SELECT UPPER(name) FROM sqlite_master WHERE type = 'table'");
    const auto others = column(db.get(), "SELECT name FROM sqlite_master WHERE type NOT IN ('table', 'index')");
    const auto key = column(db.get(), "SELECT UPPER(name) FROM pragma_table_info('PROYECT')");
    if (!tables || !others || !key)
        throw refused(QStringLiteral("The copy of the database is damaged."));
    if (!tables->contains(QLatin1String("PROYECT")) || !key->contains(QLatin1String("IDPROYECT")))
        throw refused(QStringLiteral("The file is a database, but not a copy of this program's data."));
    // Ours hold tables and indexes only; a trigger or view would run its own code here.
    if (!others->isEmpty())
        throw refused(QStringLiteral("The file holds views or triggers that this program's data never has."));
}

void restoreSqlite(Connection &c, const QString &path)
{
    sqlite3 *target = sqliteHandle(c);
    if (!target)
        throw refused(QStringLiteral("The database cannot be restored."));
    QTemporaryDir work;
    if (!work.isValid())
        throw refused(QStringLiteral("No private folder for the restore."));
    const QString copy = privateCopy(work, path, QStringLiteral("copy.sqlite"));
    checkSqlite(copy);

    // A result still being read would hold the old pages under it.
    SqlDataset::finishLazyReads(c);
    SqliteHandle source = openReadOnly(copy);
    // One step of the whole database: it runs in one write transaction of the target, so it
    // is all or nothing.
    sqlite3_backup *b = sqlite3_backup_init(target, "main", source.get(), "main");
    if (!b)
        throw refused(QStringLiteral("The database cannot be restored: ") + QString::fromUtf8(sqlite3_errmsg(target)));
    const int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    source.reset();
    if (rc != SQLITE_DONE)
        throw refused(rc == SQLITE_BUSY || rc == SQLITE_LOCKED
                          ? QStringLiteral("The database is in use and cannot be restored now.")
                          : QStringLiteral("The database could not be restored: ") + QString::fromUtf8(sqlite3_errstr(rc)));
    // The copy brings its own journal mode; the connection's settings come back, and its
    // statement cache goes (execRaw empties it).
    c.execRaw(QStringLiteral("PRAGMA journal_mode=WAL"));
    c.execRaw(QStringLiteral("PRAGMA foreign_keys=OFF"));
}

// ---------------------------------------------------------------- PostgreSQL

// The environment of a PostgreSQL client program: the password in a private file of mode
// 0600 (never on the command line nor in PGPASSWORD), statements that wait for locks bounded.
struct PgClient {
    QTemporaryDir secret;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    explicit PgClient(const ConnectionSettings &s)
    {
        if (!secret.isValid())
            throw refused(QStringLiteral("No private folder for the database tools."));
        QFile::setPermissions(secret.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.remove(QStringLiteral("PGPASSWORD"));
        env.remove(QStringLiteral("PGPASSFILE"));
        if (!s.password.isEmpty()) {
            const QString passFile = QDir(secret.path()).filePath(QStringLiteral("pgpass"));
            QFile f(passFile);
            if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
                throw refused(QStringLiteral("No private password file for the database tools."));
            auto esc = [](QString v) {
                return v.replace(u'\\', QStringLiteral("\\\\")).replace(u':', QStringLiteral("\\:"));
            };
            f.write((QStringLiteral("*:*:*:") + esc(s.user) + u':' + esc(s.password) + u'\n').toUtf8());
            f.close();
            env.insert(QStringLiteral("PGPASSFILE"), passFile);
        }
    }

    static QStringList connectionArgs(const ConnectionSettings &s)
    {
        QStringList args = {QStringLiteral("--no-password"), QStringLiteral("--port"), QString::number(s.port)};
        if (!s.host.isEmpty())
            args << QStringLiteral("--host") << s.host;
        if (!s.user.isEmpty())
            args << QStringLiteral("--username") << s.user;
        args << QStringLiteral("--dbname") << s.database;
        return args;
    }

    struct Result {
        bool ok = false;
        QByteArray out;
        QString firstErrorLine;
    };

    Result run(const QString &program, const QStringList &args, const QString &password = {}) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        Result r;
        if (!p.waitForStarted(30000)) {
            r.firstErrorLine = program + QStringLiteral(" cannot be started.");
            return r;
        }
        p.closeWriteChannel();
        p.waitForFinished(-1);
        r.out = p.readAllStandardOutput();
        r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        r.firstErrorLine = QString::fromLocal8Bit(p.readAllStandardError()).section(u'\n', 0, 0).trimmed();
        if (!password.isEmpty())
            r.firstErrorLine.replace(password, QStringLiteral("***"));
        return r;
    }
};

// The tables an archive's contents list, in upper case.
QSet<QString> archiveTables(const QByteArray &list)
{
    static const QRegularExpression tableEntry(QStringLiteral("^\\d+; \\d+ \\d+ TABLE (\\S+) (\\S+)"));
    QSet<QString> out;
    for (const QByteArray &line : list.split('\n')) {
        const auto m = tableEntry.match(QString::fromUtf8(line));
        if (m.hasMatch() && m.captured(1) == QLatin1String("public"))
            out.insert(m.captured(2).toUpper());
    }
    return out;
}

QSet<QString> checkPostgres(const PgClient &tool, const QString &path)
{
    const PgClient::Result list = tool.run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), path});
    if (!list.ok)
        throw refused(QStringLiteral("The file is not a copy of the database."));
    const QSet<QString> tables = archiveTables(list.out);
    if (!tables.contains(QStringLiteral("PROYECT")))
        throw refused(QStringLiteral("The file is a database copy, but not of this program's data."));
    // The contents come first in the archive; reading every part finds a cut or damaged one.
    const PgClient::Result whole =
        tool.run(QStringLiteral("pg_restore"), {QStringLiteral("--file"), QStringLiteral("/dev/null"), path});
    if (!whole.ok)
        throw refused(QStringLiteral("The copy of the database is incomplete or damaged."));
    return tables;
}

struct TempView {
    QString name;
    QString definition;
};

// The connection's temporary views depend on the tables the restore drops: they go first and
// are made again after, in the order they were made.
QList<TempView> takeTempViews(Connection &c)
{
    QList<TempView> views;
    QSqlQuery q = c.exec(SqlStatement("SELECT c.relname, pg_get_viewdef(c.oid) FROM pg_class c "
                                      "WHERE c.relkind = 'v' AND c.relnamespace = pg_my_temp_schema() ORDER BY c.oid"));
    while (q.next())
        views.append({q.value(0).toString(), q.value(1).toString()});
    for (const TempView &v : views)
        if (isPlainIdentifier(v.name))
            c.execRaw(QStringLiteral("DROP VIEW IF EXISTS %1 CASCADE").arg(v.name));
    return views;
}

void putBackTempViews(Connection &c, const QList<TempView> &views)
{
    for (const TempView &v : views) {
        if (!isPlainIdentifier(v.name))
            continue;
        try {
            c.createTempView(v.name, v.definition.trimmed().chopped(v.definition.trimmed().endsWith(u';') ? 1 : 0));
        } catch (const DbError &) {
            // The restored data may lack what the view read; whoever made it makes it again.
        }
    }
}

void restorePostgres(Connection &c, const QString &path)
{
    const ConnectionSettings &s = c.settings();
    PgClient tool(s);
    const QString copy = privateCopy(tool.secret, path, QStringLiteral("copy.dump"));
    const QSet<QString> tables = checkPostgres(tool, copy);

    SqlDataset::finishLazyReads(c);
    const QList<TempView> views = takeTempViews(c);
    QStringList args = {QStringLiteral("--clean"), QStringLiteral("--if-exists"), QStringLiteral("--single-transaction"),
                        QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error")};
    args << PgClient::connectionArgs(s) << copy;
    PgClient restoring(s);
    // Another session holding a table would otherwise keep the restore waiting for ever.
    restoring.env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c lock_timeout=60000"));
    const PgClient::Result r = restoring.run(QStringLiteral("pg_restore"), args, s.password);
    if (!r.ok) {
        putBackTempViews(c, views);
        throw refused(QStringLiteral("The database could not be restored: ") + r.firstErrorLine);
    }
    // Plans prepared before no longer fit the tables (execRaw also empties the statement cache).
    c.execRaw(QStringLiteral("DISCARD PLANS"));
    // The whole database is the copy's: tables made after the copy was written go too.
    QStringList extra;
    {
        QSqlQuery q = c.exec(SqlStatement("SELECT tablename FROM pg_tables WHERE schemaname = 'public'"));
        while (q.next()) {
            const QString name = q.value(0).toString();
            if (!tables.contains(name.toUpper()) && isPlainIdentifier(name))
                extra << name;
        }
    }
    if (!extra.isEmpty()) {
        Transaction tx(c);
        for (const QString &name : extra)
            c.execRaw(QStringLiteral("DROP TABLE IF EXISTS %1 CASCADE").arg(name));
        tx.commit();
    }
    putBackTempViews(c, views);
}

} // namespace

void backupDatabase(Connection &connection, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    if (connection.engine() == Engine::SQLite) {
        sqlite3 *source = sqliteHandle(connection);
        if (!source)
            throw refused(QStringLiteral("The database cannot be copied."));
        sqlite3 *target = nullptr;
        if (sqlite3_open(QFile::encodeName(partial).constData(), &target) != SQLITE_OK) {
            sqlite3_close(target);
            throw refused(QStringLiteral("The copy of the database cannot be written."));
        }
        sqlite3_backup *b = sqlite3_backup_init(target, "main", source, "main");
        int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(target);
        if (b)
            sqlite3_backup_finish(b);
        const int closed = sqlite3_close(target);
        if (rc != SQLITE_DONE || closed != SQLITE_OK) {
            QFile::remove(partial);
            throw refused(QStringLiteral("The copy of the database could not be completed."));
        }
    } else {
        const ConnectionSettings &s = connection.settings();
        const PgClient tool(s);
        QStringList args = {QStringLiteral("--format=custom"), QStringLiteral("--file"), partial};
        args << PgClient::connectionArgs(s);
        const PgClient::Result r = tool.run(QStringLiteral("pg_dump"), args, s.password);
        if (!r.ok) {
            QFile::remove(partial);
            throw refused(QStringLiteral("pg_dump failed: ") + r.firstErrorLine);
        }
    }
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw refused(QStringLiteral("The copy of the database cannot be put in its place."));
    }
}

void checkBackupFile(Engine engine, const QString &path)
{
    QTemporaryDir work;
    if (!work.isValid())
        throw refused(QStringLiteral("No private folder for the check."));
    if (engine == Engine::SQLite) {
        checkSqlite(privateCopy(work, path, QStringLiteral("copy.sqlite")));
    } else {
        const PgClient tool{ConnectionSettings{}};
        checkPostgres(tool, privateCopy(work, path, QStringLiteral("copy.dump")));
    }
}

void restoreDatabase(Connection &connection, const QString &path)
{
    if (!connection.isOpen())
        throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    if (connection.transactionDepth() > 0)
        throw refused(QStringLiteral("The database cannot be restored inside a transaction."));
    if (connection.engine() == Engine::SQLite)
        restoreSqlite(connection, path);
    else
        restorePostgres(connection, path);
}

} // namespace kuvo::db
