#include "platform/db/backup.h"

#include "platform/db/connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace kuvo::db {
namespace {

void backupSqlite(Connection &c, const QString &path)
{
    const QVariant h = c.database().driver()->handle();
    sqlite3 *source = (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) ? *static_cast<sqlite3 *const *>(h.data())
                                                                               : nullptr;
    if (!source)
        throw DbError(ErrorKind::Other, QStringLiteral("The database cannot be copied."));
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    sqlite3 *target = nullptr;
    if (sqlite3_open(QFile::encodeName(partial).constData(), &target) != SQLITE_OK) {
        sqlite3_close(target);
        throw DbError(ErrorKind::Other, QStringLiteral("The copy of the database cannot be written."));
    }
    sqlite3_backup *b = sqlite3_backup_init(target, "main", source, "main");
    int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(target);
    if (b)
        sqlite3_backup_finish(b);
    const int closed = sqlite3_close(target);
    if (rc != SQLITE_DONE || closed != SQLITE_OK) {
        QFile::remove(partial);
        throw DbError(ErrorKind::Other, QStringLiteral("The copy of the database could not be completed."));
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path))
        throw DbError(ErrorKind::Other, QStringLiteral("The copy of the database cannot be put in its place."));
}

void backupPostgres(Connection &c, const QString &path)
{
    const ConnectionSettings &s = c.settings();
    QTemporaryDir secret;
    if (!secret.isValid())
        throw DbError(ErrorKind::Other, QStringLiteral("No private folder for the copy."));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PGPASSWORD"));
    if (!s.password.isEmpty()) {
        const QString passFile = QDir(secret.path()).filePath(QStringLiteral("pgpass"));
        QFile f(passFile);
        if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            throw DbError(ErrorKind::Other, QStringLiteral("No private password file for the copy."));
        auto esc = [](QString v) { return v.replace(u'\\', QStringLiteral("\\\\")).replace(u':', QStringLiteral("\\:")); };
        f.write((QStringLiteral("*:*:*:") + esc(s.user) + u':' + esc(s.password) + u'\n').toUtf8());
        f.close();
        env.insert(QStringLiteral("PGPASSFILE"), passFile);
    }
    const QString partial = path + QStringLiteral(".part");
    QProcess dump;
    dump.setProcessEnvironment(env);
    QStringList args = {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                        QStringLiteral("--file"), partial, QStringLiteral("--port"), QString::number(s.port)};
    if (!s.host.isEmpty())
        args << QStringLiteral("--host") << s.host;
    if (!s.user.isEmpty())
        args << QStringLiteral("--username") << s.user;
    args << QStringLiteral("--dbname") << s.database;
    dump.start(QStringLiteral("pg_dump"), args);
    if (!dump.waitForStarted(30000))
        throw DbError(ErrorKind::Other, QStringLiteral("pg_dump cannot be started."));
    dump.waitForFinished(-1);
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
        QFile::remove(partial);
        QString why = QString::fromLocal8Bit(dump.readAllStandardError()).section(u'\n', 0, 0);
        if (!s.password.isEmpty())
            why.replace(s.password, QStringLiteral("***"));
        throw DbError(ErrorKind::Other, QStringLiteral("pg_dump failed: ") + why);
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path))
        throw DbError(ErrorKind::Other, QStringLiteral("The copy of the database cannot be put in its place."));
}

} // namespace

void backupDatabase(Connection &connection, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (connection.engine() == Engine::SQLite)
        backupSqlite(connection, path);
    else
        backupPostgres(connection, path);
}

} // namespace kuvo::db
