#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::projects {
// The project record and the master files with their ledger sub-accounts.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::projects
