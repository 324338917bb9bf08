#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::budgets_quick_fiebdc {
// The tables of the quick and FIEBDC budgets.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::budgets_quick_fiebdc
