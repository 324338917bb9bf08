#pragma once

struct sqlite3;

namespace kuvo::db {

// ROUND_EVEN(x, n), and UPPER, LOWER and LIKE with Unicode case rules (LIKE is
// case-sensitive with "\" as its default escape, as on PostgreSQL).
void registerSqliteFunctions(sqlite3 *handle);

} // namespace kuvo::db
