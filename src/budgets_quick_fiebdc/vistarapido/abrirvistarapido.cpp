// The quick editor's way into the figures of its budget.
#include "budgets/partidas/tpartidesdm.h"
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

void TPresupRapidForm::PresupuestoActExecute()
{
    if (!grabar() || !hayLineas())
        return;
    const int id = Proyecto();
    db::SqlStatement cuenta("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND TIPUS = 5");
    if (m_core.Entero_SQL(cuenta.bind(QStringLiteral("p"), id)) == 0) {
        core::MostrarMensajeInfo(tr("Debe definir líneas de operación antes de realizar el presupuesto."));
        return;
    }
    TVistaPresupRapidDm *datos = VistaPresupRapidDm();
    std::unique_ptr<TVistaPresupRapidDm> propio;
    if (!datos) {
        propio = std::make_unique<TVistaPresupRapidDm>(m_core);
        datos = propio.get();
    }
    budgets::cifras::Posicion vuelta;
    {
        core::ProgresoEnCurso progreso(0, 5, tr("Generando Presupuesto..."), 4);
        core::ProcesarMensajesPendientes();
        m_core.Recalcular_Presupuesto();
        progreso.avanzar();
        m_partides.Regenerar_Capitulos_Manual(id);
        progreso.avanzar();
        m_partides.Regenerar_UObras_Manual(id);
        progreso.avanzar();
        TVistaPresupRapidForm vista(*datos, this);
        progreso.avanzar();
        vista.Guardar_Posicion(Lineas());
        ui::dialogs().execDialog(&vista);
        vista.FormClose();
        vuelta = vista.Posicion;
    }
    core::ProcesarMensajesPendientes();
    // The view may have changed every amount: the lines are read again, then the view's row found.
    Abrir_Lineas();
    db::TableDataset &l = Lineas();
    const QString partes = QStringLiteral("CodPartA;CodPartB;CodPartC");
    if (!l.locate(partes, {vuelta.CodPartA, vuelta.CodPartB, vuelta.CodPartC}))
        l.first();
}

} // namespace kuvo::budgets_quick_fiebdc
