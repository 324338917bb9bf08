/*
 * Wires the planning windows into the places that open them, by handing plain callbacks to the
 * menu, the budget editors and the plan generation. Until the registration has run, those
 * callbacks are not set from here. The menu opens the chart with its default options, while a plan
 * coming from the planning views is marked as such.
 */
#include "planning/modulosplanificacion.h"

#include "budgets/editor/planificacionkuvo.h"
#include "budgets_quick_fiebdc/comun/planificacionrapida.h"
#include "core/menu/registromodulos.h"
#include "planning/gantt/tformdiagramagantt.h"
#include "planning/kuvo/tplanificacioform.h"
#include "planning/rapido/tvistaplanigrapidform.h"

namespace kuvo::planning {
namespace {

// A plan generated or found by the planning view, in the chart as the planning views show it.
void mostrarPlan(QWidget *padre, int idProyecto, const QString &descripcion, const QDateTime &inicio,
                 const QDateTime &fin)
{
    // The chart works on dates, so the time of day of both ends is dropped here.
    TFormDiagramaGantt::Mostrar_Diagrama(idProyecto, descripcion, inicio.date(), fin.date(),
                                         OpcionesDiagrama{.desdePlanificacion = true}, padre);
}

} // namespace

void Registrar_Modulos_Planificacion()
{
    core::Servicios_Menu().mostrarDiagramaGantt = [](int idProyecto, const QString &descripcion, const QDate &inicio,
                                                     const QDate &fin) {
        TFormDiagramaGantt::Mostrar_Diagrama(idProyecto, descripcion, inicio, fin);
    };
    budgets::Fijar_Planificacion_Kuvo(&TPlanificacioForm::Mostrar_Planificacion);
    // The form passes this on to GeneracionPlan, which the quick planning also generates through.
    TPlanificacioForm::Fijar_Mostrar_Plan(&mostrarPlan);
    budgets_quick_fiebdc::Fijar_Planificacion_Rapida(&TVistaPlanigRapidForm::Mostrar_Planificacion);
}

} // namespace kuvo::planning
