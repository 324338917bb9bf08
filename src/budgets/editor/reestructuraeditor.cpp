// The own-kind budget editor's changes of structure: deleting a line, moving it within its
// group, the numbering wizard and renumbering, and keeping a line as a user operation.
#include "budgets/editor/tfrm_rendimiento.h"

#include "budgets/descompuesto/guardaroperacion.h"
#include "budgets/estructura/estructurapresupuesto.h"
#include "budgets/estructura/guardasestructura.h"
#include "budgets/estructura/reestructurapresupuesto.h"
#include "budgets/numeracion/tpresupselectiponumform.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/application.h"

#include <QScopeGuard>

namespace kuvo::budgets {

// Deletes the current operation after posting pending edits, asking the structure guard (annex
// rows skip it) and asking the user. The work itself runs inside Cambiar_Estructura, so an error
// is shown there and the screen is still brought up to date here.
void TFrm_Rendimiento::EliminarOperActExecute()
{
    if (!postLinea())
        return;
    const int id = m_dm.perfilTb().field("idProyect").asInt();
    // Annex lines are no part of what was certified or booked.
    if (!Fila_Anexa() && !Permitir_Cambio_Estructura(CambioEstructura::Eliminar))
        return;
    if (!m_lineas.isActive() || m_lineas.isEmpty()) {
        core::MostrarMensajeError(ReestructuraPresupuesto::Mensaje_Sin_Operaciones());
        return;
    }
    if (!esOperacion())
        return;
    if (!core::PreguntarSiNo(ReestructuraPresupuesto::Pregunta_Borrar_Operacion()))
        return;
    // The codes are copied out of the row before anything is deleted, so the lambda does not
    // depend on where the cursor stands while it works.
    const QString codbas = m_lineas.field("CODBAS").asString();
    const QString codcap = m_lineas.field("CODCAP").asString();
    const QString codobr = m_lineas.field("CODOBR").asString();
    core::EsperaEnCurso aviso(core::EsperaEnCurso::Forma::Espera, tr("Eliminando la Operación... "));
    Cambiar_Estructura([&](ReestructuraPresupuesto &reestructura) {
        // Whether the chapter or work unit empties is known only before anything goes.
        const bool capituloVacio = reestructura.Capitulo_Con_Una_Operacion(id, codbas, codcap);
        const bool uobraVacia = reestructura.UObra_Con_Una_Operacion(id, codbas, codcap, codobr);
        // With three levels both the chapter and the work unit can be left empty by this deletion;
        // with two there is only the chapter to consider.
        if (Tres_Niveles())
            reestructura.Eliminar_Operacion_Por_UObra(capituloVacio, uobraVacia);
        else
            reestructura.Eliminar_Operacion_Por_Capitulo(capituloVacio);
    });
    aviso.cerrar();
    core::ProcesarMensajesPendientes();
    Pantalla_Segun_Lineas();
}

void TFrm_Rendimiento::PujarOperacioActExecute()
{
    Mover_Linea(true);
}

void TFrm_Rendimiento::BaixarOperacioActExecute()
{
    Mover_Linea(false);
}

// No guard: lines move also in certified projects, since their numbers do not change hands.
void TFrm_Rendimiento::Mover_Linea(bool subir)
{
    // The row type is tested first, so a header row returns without posting anything.
    if (!esOperacion() || !postLinea())
        return;
    // NUMREG identifies the line whatever its position, so it is noted before the move and used
    // afterwards to put the cursor back on it, also when the move failed.
    const int numreg = m_lineas.field("NUMREG").asInt();
    Cambiar_Estructura([subir](ReestructuraPresupuesto &reestructura) {
        if (subir)
            reestructura.Subir_Operacion();
        else
            reestructura.Bajar_Operacion();
    });
    Relocalizar_Linea(numreg);
}

void TFrm_Rendimiento::RenumerarActExecute()
{
    if (!postLinea())
        return;
    core::ProcesarMensajesPendientes();
    if (!hayLineas())
        return;
    const int id = m_dm.perfilTb().field("idProyect").asInt();
    if (!Permitir_Cambio_Estructura(CambioEstructura::Numerar))
        return;
    db::SqlStatement anexas("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND ESANEXO = TRUE");
    // Tells the wizard whether the project has annex rows; one such row is enough to make this
    // true.
    const bool conAnexos = m_dm.Entero_SQL(anexas.bind(QStringLiteral("p"), id)) > 0;
    // What the budget is numbered in now, for a renumbering that fails.
    const QVariant modoAntes = m_dm.perfilTb().field("ModoNumeraPartida").value();
    const bool ok = TPresupSelecTipoNumForm::Seleccionar(conAnexos, false, this);
    core::ProcesarMensajesPendientes();
    // Mode 1 stays 1 and any other value becomes 2, so a stored 0 is renumbered in three levels.
    // The field is read again here because the wizard may have changed it, while modoAntes keeps
    // the earlier value.
    if (ok)
        Renumerar_Presupuesto(m_dm.perfilTb().field("ModoNumeraPartida").asInt() != 1 ? 2 : 1, modoAntes);
    else
        Relocalizar_Linea(m_lineas.field("NUMREG").asInt());
}

void TFrm_Rendimiento::SelectNumeracioActExecute()
{
    const bool vacio = !m_lineas.isActive() || m_lineas.isEmpty();
    const int numreg = vacio ? 0 : m_lineas.field("NUMREG").asInt();
    TPresupSelecTipoNumForm::Seleccionar(false, vacio, this);
    core::ProcesarMensajesPendientes();
    Configurar_Numeracion();
    // The formats chosen change the numbers the header rows show.
    Releer_Lineas(numreg);
}

void TFrm_Rendimiento::OrdenarPartXCapitulActExecute()
{
    // Without the wizard the mode in the project row is still the current one, so it serves as the
    // value to restore.
    Renumerar_Presupuesto(1, m_dm.perfilTb().field("ModoNumeraPartida").value());
}

void TFrm_Rendimiento::OrdenarPartXObraActExecute()
{
    Renumerar_Presupuesto(2, m_dm.perfilTb().field("ModoNumeraPartida").value());
}

// Renumbers with modo and reports progress in three steps. Whatever the outcome, the numbering
// icon and the screen state are refreshed; the cursor goes to the first operation only after
// success, because a failed change leaves no new order to start from.
void TFrm_Rendimiento::Renumerar_Presupuesto(int modo, const QVariant &modoAntes)
{
    if (!postLinea())
        return;
    db::TableDataset &proyecto = m_dm.perfilTb();
    core::ProgresoEnCurso progreso(0, 3, tr("Renumerando Partidas..."), 0);
    const bool hecho = Cambiar_Estructura([&](ReestructuraPresupuesto &reestructura) {
        progreso.avanzar();
        try {
            reestructura.Renumerar(modo);
        } catch (...) {
            // The budget keeps its numbering, and the project row says so again.
            if (proyecto.isEditing())
                proyecto.field("ModoNumeraPartida").setValue(modoAntes);
            // Thrown on so that Cambiar_Estructura shows the error and returns false, which leaves
            // hecho false.
            throw;
        }
        progreso.avanzar();
        progreso.avanzar();
    });
    Configurar_Numeracion();
    if (hecho)
        Ir_Primera_Operacion();
    Pantalla_Segun_Lineas();
}

// Common frame for structure changes: closes the materials, silences the lines' controls, builds
// the two helpers and runs cambio. Any exception is shown to the user and turned into false, so
// callers need no handler of their own but must look at the result if success matters.
bool TFrm_Rendimiento::Cambiar_Estructura(const std::function<void(ReestructuraPresupuesto &)> &cambio)
{
    try {
        m_materiales.close();
        m_lineas.disableControls();
        // The guard lives inside the try block, so on an exception it runs during unwinding: the
        // controls are enabled and the materials open again before the error message appears.
        const auto reanudar = qScopeGuard([this] {
            m_lineas.enableControls();
            if (!m_materiales.isActive())
                m_materiales.open();
        });
        EstructuraPresupuesto estructura(m_dm, m_ops, Capitulos());
        ReestructuraPresupuesto reestructura(m_dm, estructura, Capitulos());
        cambio(reestructura);
        return true;
    } catch (...) {
        ui::Application::handleException(this, std::current_exception());
        return false;
    }
}

void TFrm_Rendimiento::GuardarOperacioActExecute()
{
    // Header rows cannot be kept as a user operation. The line is not posted here, so pending
    // edits stay pending.
    if (!esOperacion())
        return;
    try {
        GrabarOperacio(m_dm, m_ops);
    } catch (...) {
        ui::Application::handleException(this, std::current_exception());
    }
}

} // namespace kuvo::budgets
