#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::pricedb {
// The tables of the price databases.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::pricedb
