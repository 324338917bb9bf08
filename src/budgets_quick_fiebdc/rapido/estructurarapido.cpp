#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"

namespace kuvo::budgets_quick_fiebdc {

void TPresupRapidForm::AppendOperacioActExecute() {}
void TPresupRapidForm::AppendCapitolActExecute() {}
void TPresupRapidForm::AppendCapitulAnexoActExecute() {}
void TPresupRapidForm::AppendUObraActExecute() {}
void TPresupRapidForm::InsertOperacioActExecute() {}
void TPresupRapidForm::InsertCapitolActExecute() {}
void TPresupRapidForm::InsertUObraActExecute() {}
void TPresupRapidForm::BorrarActExecute() {}

} // namespace kuvo::budgets_quick_fiebdc
