/*
 * Keeps one function object for the whole program: start-up stores it here, and the budget editor
 * fetches it by reference to open the planning.
 */
#include "budgets/editor/planificacionkuvo.h"

namespace kuvo::budgets {
namespace {
AbrirPlanificacionKuvo &abrirPlanificacion()
{
    static AbrirPlanificacionKuvo abrir;
    return abrir;
}
} // namespace

void Fijar_Planificacion_Kuvo(AbrirPlanificacionKuvo abrir)
{
    abrirPlanificacion() = std::move(abrir);
}

const AbrirPlanificacionKuvo &Planificacion_Kuvo()
{
    return abrirPlanificacion();
}

} // namespace kuvo::budgets
