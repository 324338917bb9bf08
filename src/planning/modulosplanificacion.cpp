#include "planning/modulosplanificacion.h"

#include "budgets/editor/planificacionkuvo.h"
#include "planning/kuvo/tplanificacioform.h"

namespace kuvo::planning {
namespace {

// Where a plan is shown once it is generated or found.
void mostrarPlan(QWidget *, int, const QString &, const QDateTime &, const QDateTime &)
{
}

} // namespace

void Registrar_Modulos_Planificacion()
{
    budgets::Fijar_Planificacion_Kuvo(&TPlanificacioForm::Mostrar_Planificacion);
    TPlanificacioForm::Fijar_Mostrar_Plan(&mostrarPlan);
}

} // namespace kuvo::planning
