#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace kuvo::test {

// True when this run uses PostgreSQL (KUVO_TEST_DB=postgres).
bool onPostgres();
// Settings of the maintenance database of the test cluster (PostgreSQL only).
db::ConnectionSettings adminSettings();
// Settings of the schema template that the fixture-setup test builds.
db::ConnectionSettings templateSettings();
// A new database of this test's own, copied from the schema template. Open it as many
// times as a test needs connections.
db::ConnectionSettings freshDatabase();
std::unique_ptr<db::Connection> connect(const db::ConnectionSettings &settings);
// Drops the databases this process made (called at the end of the test main).
void dropFreshDatabases();
// One row, its values bound to the columns named ("A, B, C").
void insertRow(db::Connection &c, const QString &table, const QString &columns, const QVariantList &values);
// The first column of every row a statement gives, as text.
QStringList firstColumn(db::Connection &c, const db::SqlStatement &statement);

} // namespace kuvo::test
