#include "app/allschemas.h"

#include "core/schema/coreschema.h"
#include "platform/db/schema.h"
#include "pricedb/schema/pricedbschema.h"
#include "purchasing/schema/purchasingschema.h"

namespace kuvo::app {

void registerAllSchemas()
{
    static const bool done = [] {
        db::SchemaRegistry &r = db::SchemaRegistry::instance();
        core::registerSchema(r);
        pricedb::registerSchema(r);
        purchasing::registerSchema(r);
        return true;
    }();
    (void)done;
}

} // namespace kuvo::app
