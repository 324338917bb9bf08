#pragma once

namespace kuvo::db { class SchemaRegistry; }

namespace kuvo::certification {
// The tables of certifications and customer invoices.
void registerSchema(db::SchemaRegistry &registry);
} // namespace kuvo::certification
