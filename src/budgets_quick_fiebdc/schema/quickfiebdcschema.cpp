#include "budgets_quick_fiebdc/schema/quickfiebdcschema.h"

#include "platform/db/schema.h"

namespace kuvo::budgets_quick_fiebdc {

void registerSchema(db::SchemaRegistry &)
{
    // No table of its own yet: the FIEBDC decomposition columns belong to REN_MATER, which the
    // budget line store declares whole.
}

} // namespace kuvo::budgets_quick_fiebdc
