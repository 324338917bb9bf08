#include "app/allschemas.h"

#include "bookkeeping/schema/bookkeepingschema.h"
#include "budgets/schema/budgetsschema.h"
#include "budgets_quick_fiebdc/schema/quickfiebdcschema.h"
#include "certification/schema/certificationschema.h"
#include "core/schema/coreschema.h"
#include "followup/schema/followupschema.h"
#include "planning/schema/planningschema.h"
#include "platform/db/schema.h"
#include "pricedb/schema/pricedbschema.h"
#include "projects/schema/projectsschema.h"
#include "purchasing/schema/purchasingschema.h"

namespace kuvo::app {

void registerAllSchemas()
{
    static const bool done = [] {
        db::SchemaRegistry &r = db::SchemaRegistry::instance();
        core::registerSchema(r);
        projects::registerSchema(r);
        pricedb::registerSchema(r);
        budgets::registerSchema(r);
        budgets_quick_fiebdc::registerSchema(r);
        planning::registerSchema(r);
        certification::registerSchema(r);
        purchasing::registerSchema(r);
        bookkeeping::registerSchema(r);
        followup::registerSchema(r);
        return true;
    }();
    (void)done;
}

} // namespace kuvo::app
