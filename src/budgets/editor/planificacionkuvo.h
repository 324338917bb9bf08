#pragma once

#include <functional>

class QWidget;

namespace kuvo::budgets {

// The planning of the current own-kind budget, which the editor's "Planificación" opens modally
// once it has posted its line and recalculated the project. Planning builds on the budgets, so the
// program sets it at start-up; while it is not set the action stays disabled.
using AbrirPlanificacionKuvo = std::function<void(QWidget *parent)>;
void Fijar_Planificacion_Kuvo(AbrirPlanificacionKuvo abrir);
const AbrirPlanificacionKuvo &Planificacion_Kuvo();

} // namespace kuvo::budgets
