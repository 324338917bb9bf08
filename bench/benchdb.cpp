/*
 * The constructor settles the engine and records it in the settings, which the destructor reads to
 * see if a server database has to be dropped. Under SQLite just a path is set, and the file goes
 * when the temporary folder is destroyed.
 */
#include "benchdb.h"

#include "testdb.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace kuvo::bench {

const char *engineName()
{
    return test::onPostgres() ? "PostgreSQL" : "SQLite";
}

BenchDatabase::BenchDatabase()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create the benchmark's folder");
    // The user's own settings neither leak into a run nor receive its writes.
    ::setenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))).constData(), 1);
    if (!test::onPostgres()) {
        m_settings.engine = db::Engine::SQLite;
        m_settings.sqliteFile = m_dir.filePath(QString::fromLatin1(db::ConnectionSettings::SqliteFileName));
        return;
    }
    // The process id keeps parallel runs apart, the counter the databases of one process: with id
    // 4711, kuvo_bench_4711_1, then kuvo_bench_4711_2.
    static int counter = 0;
    const QString name = QStringLiteral("kuvo_bench_%1_%2").arg(::getpid()).arg(++counter);
    db::Connection::createPostgresDatabase(test::adminSettings(), name);
    m_settings = test::adminSettings();
    m_settings.database = name;
}

BenchDatabase::~BenchDatabase()
{
    if (m_settings.engine != db::Engine::PostgreSQL)
        return;
    // An exception leaving a destructor would end the process, so a failed drop is just reported.
    try {
        db::Connection::dropPostgresDatabase(test::adminSettings(), m_settings.database);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "the benchmark database %s was not dropped: %s\n",
                     qPrintable(m_settings.database), e.what());
    }
}

} // namespace kuvo::bench
