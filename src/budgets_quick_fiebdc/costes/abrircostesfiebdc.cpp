// The FIEBDC editor's way into the costs of its budget.
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsform.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcform.h"
#include "platform/ui/dialogs.h"

#include <memory>

namespace kuvo::budgets_quick_fiebdc {

void TPresupFIEBDCForm::CostesActExecute()
{
    // The program makes the module at start-up; one of its own stands in without it.
    TFIEBDCMaterialsDm *datos = TFIEBDCMaterialsDm::instance();
    std::unique_ptr<TFIEBDCMaterialsDm> propio;
    if (!datos) {
        propio = std::make_unique<TFIEBDCMaterialsDm>(m_core);
        datos = propio.get();
    }
    Abrir_Vista([&] {
        TFIEBDCMaterialsForm vista(*datos, this);
        ui::dialogs().execDialog(&vista);
        vista.FormClose();
    });
}

} // namespace kuvo::budgets_quick_fiebdc
