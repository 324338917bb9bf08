#pragma once

// A database of a benchmark's own on the engine of the run, chosen as for the tests
// (KUVO_TEST_DB=postgres and KUVO_TEST_PG_*, else SQLite).
#include "platform/db/connection.h"

#include <QTemporaryDir>

namespace kuvo::bench {

// "SQLite" or "PostgreSQL".
const char *engineName();

class BenchDatabase {
public:
    // A new, empty database: a SQLite file in a folder of its own, or a PostgreSQL
    // database of this process (with the layer's functions) that the destructor drops.
    BenchDatabase();
    ~BenchDatabase();
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    const db::ConnectionSettings &settings() const { return m_settings; }
    // A private folder for the files of the benchmark (program folder, lock files).
    QString folder() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    db::ConnectionSettings m_settings;
};

} // namespace kuvo::bench
