#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::bookkeeping {
// The tables of bookkeeping: journal, due dates and staff payments.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::bookkeeping
