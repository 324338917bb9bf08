#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::planning {
// The tables of planning and the Gantt charts.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::planning
