// Builds the schema template once per test run; every test database is a copy of it.
#include "testdb.h"

#include "app/allschemas.h"
#include "platform/db/schema.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using namespace kuvo;
    try {
        app::registerAllSchemas();
        db::ConnectionSettings s = test::templateSettings();
        if (test::onPostgres()) {
            db::Connection::dropPostgresDatabase(test::adminSettings(), s.database);
            db::Connection::createPostgresDatabase(test::adminSettings(), s.database);
            db::Connection c;
            c.open(s);
            db::schema::createDeclared(c);
        } else {
            if (s.sqliteFile.isEmpty()) {
                std::fprintf(stderr, "KUVO_TEST_TEMPLATE is not set\n");
                return 1;
            }
            for (const char *suffix : {"", "-wal", "-shm"})
                QFile::remove(s.sqliteFile + QString::fromLatin1(suffix));
            db::Connection c;
            c.open(s);
            db::schema::createDeclared(c);
            // One self-contained file to copy.
            c.execRaw(QStringLiteral("PRAGMA journal_mode=DELETE"));
        }
        std::printf("template ready\n");
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "cannot build the test template: %s\n", e.what());
        return 1;
    }
}
