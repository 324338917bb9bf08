#include "testdb.h"

#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSqlQuery>

#include <unistd.h>

namespace kuvo::test {
namespace {
int g_counter = 0;
QStringList g_made;

QString env(const char *name, const QString &fallback = {})
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}
} // namespace

bool onPostgres()
{
    return env("KUVO_TEST_DB").compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0;
}

db::ConnectionSettings adminSettings()
{
    db::ConnectionSettings s;
    s.engine = db::Engine::PostgreSQL;
    s.host = env("KUVO_TEST_PG_SOCKET", QStringLiteral("/var/run/postgresql"));
    s.port = env("KUVO_TEST_PG_PORT", QStringLiteral("5432")).toInt();
    s.user = env("KUVO_TEST_PG_USER", QStringLiteral("postgres"));
    s.database = QStringLiteral("postgres");
    return s;
}

db::ConnectionSettings templateSettings()
{
    if (onPostgres()) {
        db::ConnectionSettings s = adminSettings();
        s.database = QStringLiteral("kuvo_template");
        return s;
    }
    db::ConnectionSettings s;
    s.engine = db::Engine::SQLite;
    s.sqliteFile = env("KUVO_TEST_TEMPLATE");
    return s;
}

db::ConnectionSettings freshDatabase()
{
    const int n = ++g_counter;
    if (onPostgres()) {
        const QString name = QStringLiteral("kuvo_t%1_%2").arg(::getpid()).arg(n);
        db::Connection::createPostgresDatabase(adminSettings(), name, QStringLiteral("kuvo_template"));
        g_made << name;
        db::ConnectionSettings s = adminSettings();
        s.database = name;
        return s;
    }
    const QString folder = processRoot() + QStringLiteral("/db%1").arg(n);
    QDir().mkpath(folder);
    const QString file = folder + u'/' + QString::fromLatin1(db::ConnectionSettings::SqliteFileName);
    const QString source = templateSettings().sqliteFile;
    if (source.isEmpty() || !QFile::copy(source, file))
        throw std::runtime_error("the test database template is missing: run the kuvo_db_template test first");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    db::ConnectionSettings s;
    s.engine = db::Engine::SQLite;
    s.sqliteFile = file;
    return s;
}

std::unique_ptr<db::Connection> connect(const db::ConnectionSettings &settings)
{
    auto c = std::make_unique<db::Connection>();
    c->open(settings);
    return c;
}

void dropFreshDatabases()
{
    for (const QString &name : g_made) {
        try {
            db::Connection::dropPostgresDatabase(adminSettings(), name);
        } catch (...) {
        }
    }
    g_made.clear();
}

void insertRow(db::Connection &c, const QString &table, const QString &columns, const QVariantList &values)
{
    QStringList params;
    for (qsizetype i = 0; i < values.size(); ++i)
        params << QStringLiteral(":v%1").arg(i);
    db::SqlStatement s(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, params.join(u',')));
    for (qsizetype i = 0; i < values.size(); ++i)
        s.bind(QStringLiteral("v%1").arg(i), values[i]);
    c.execute(s);
}

QStringList firstColumn(db::Connection &c, const db::SqlStatement &statement)
{
    QStringList values;
    QSqlQuery q = c.exec(statement);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

} // namespace kuvo::test
