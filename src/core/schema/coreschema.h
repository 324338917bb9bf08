#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::core {
// The core's own tables.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::core
