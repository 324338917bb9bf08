#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"

namespace kuvo::budgets_quick_fiebdc {

} // namespace kuvo::budgets_quick_fiebdc
