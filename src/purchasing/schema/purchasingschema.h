#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::purchasing {
// The tables of purchasing and the warehouse.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::purchasing
