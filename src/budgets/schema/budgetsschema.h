#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::budgets {
// The tables of the budget line store and of the own-kind budgets.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::budgets
