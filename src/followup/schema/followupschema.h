#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::followup {
// The tables of site follow-up and attendance.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::followup
