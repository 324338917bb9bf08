// The quick editor's way into the figures of its budget.
#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/comun/ventanaeditor.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapidform.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/dialogs.h"

#include <memory>

namespace kuvo::budgets_quick_fiebdc {

// Hands Abrir_Cifras two callbacks: one posts the pending row, the other rebuilds chapters and
// then work units and runs the figures view modally. The row the view ends on comes back through a
// captured local, so the grid can be placed there afterwards.
void TPresupRapidForm::PresupuestoActExecute()
{
    TVistaPresupRapidDm *datos = VistaPresupRapidDm();
    std::unique_ptr<TVistaPresupRapidDm> propio;
    // Without a shared data module a local one is made; it is declared outside the callback so
    // that it outlives the view, which is built on a reference to it.
    if (!datos) {
        propio = std::make_unique<TVistaPresupRapidDm>(m_core);
        datos = propio.get();
    }
    budgets::cifras::Posicion vuelta;
    const bool mostrada = PiezasEditorRapido::Abrir_Cifras(
        m_core, Lineas(), [this] { return grabar(); },
        [&](core::ProgresoEnCurso &progreso) {
            const int id = Proyecto();
            m_partides.Regenerar_Capitulos_Manual(id);
            progreso.avanzar();
            m_partides.Regenerar_UObras_Manual(id);
            progreso.avanzar();
            TVistaPresupRapidForm vista(*datos, this);
            progreso.avanzar();
            vista.Guardar_Posicion(Lineas());
            ui::dialogs().execDialog(&vista);
            vista.FormClose();
            // Copied out here because the view is destroyed when the callback returns.
            vuelta = vista.Posicion;
        });
    // On false the lines are not reopened and the grid is not moved from here.
    if (!mostrada)
        return;
    // The view may have changed every amount: the lines are read again, then the view's row found.
    Abrir_Lineas();
    db::TableDataset &l = Lineas();
    const QString partes = QStringLiteral("CodPartA;CodPartB;CodPartC");
    // All three parts must match: for 2, 3, 1 with no such row, the grid goes to the first line.
    if (!l.locate(partes, {vuelta.CodPartA, vuelta.CodPartB, vuelta.CodPartC}))
        l.first();
}

} // namespace kuvo::budgets_quick_fiebdc
