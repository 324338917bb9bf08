/*
 * Keeps one program-wide planning opener in a function-local static, built on first use, so it can
 * be set or read however early.
 */
#include "budgets_quick_fiebdc/comun/planificacionrapida.h"

namespace kuvo::budgets_quick_fiebdc {
namespace {
AbrirPlanificacionRapida &abrirPlanificacion()
{
    static AbrirPlanificacionRapida abrir;
    return abrir;
}
} // namespace

void Fijar_Planificacion_Rapida(AbrirPlanificacionRapida abrir)
{
    abrirPlanificacion() = std::move(abrir);
}

const AbrirPlanificacionRapida &Planificacion_Rapida()
{
    return abrirPlanificacion();
}

} // namespace kuvo::budgets_quick_fiebdc
