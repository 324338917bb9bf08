// The FIEBDC editor's way into the figures of its budget.
#include "budgets_quick_fiebdc/comun/ventanaeditor.h"
#include "budgets_quick_fiebdc/fiebdc/tpaneldescompuesto.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcform.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tpresupfiebdcpresupdm.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tvistapresupfiebdcform.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <memory>

namespace kuvo::budgets_quick_fiebdc {

void TPresupFIEBDCForm::Abrir_Vista(const std::function<void()> &mostrar)
{
    int numreg = 0;
    const bool mostrada = PiezasEditorRapido::Abrir_Cifras(
        m_core, Lineas(), [this] { return grabar(); },
        [&](core::ProgresoEnCurso &progreso) {
            db::TableDataset &l = Lineas();
            numreg = l.isEmpty() ? 0 : l.field("NUMREG").asInt();
            progreso.avanzar();
            // The view reads the lines as the recalculation left them.
            GridOperacions->beginUpdate();
            Abrir_Lineas();
            GridOperacions->endUpdate();
            progreso.avanzar();
            mostrar();
        });
    if (!mostrada)
        return;
    // The view may have changed every amount: the lines are read again and the editor's line found.
    GridOperacions->beginUpdate();
    Abrir_Lineas();
    db::TableDataset &l = Lineas();
    if (numreg == 0 || !l.locate(QStringLiteral("NUMREG"), {numreg}))
        Ir_Primera_Operacion();
    GridOperacions->endUpdate();
    m_panel->Refrescar();
}

void TPresupFIEBDCForm::PresupuestoActExecute()
{
    TPresupFIEBDCPresupDm *datos = PresupFIEBDCPresupDm();
    std::unique_ptr<TPresupFIEBDCPresupDm> propio;
    if (!datos) {
        propio = std::make_unique<TPresupFIEBDCPresupDm>(m_core);
        datos = propio.get();
    }
    Abrir_Vista([&] {
        TVistaPresupFIEBDCForm vista(*datos, this);
        ui::dialogs().execDialog(&vista);
        vista.FormClose();
    });
}

} // namespace kuvo::budgets_quick_fiebdc
