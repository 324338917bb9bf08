#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kuvo::budgets_quick_fiebdc {

// A row of a quick or FIEBDC budget by its place: the editor hands it to a view and takes back the
// one the view stood on when it closed (all positions 0: find it by the base code instead).
struct PosicionLinea {
    QString codBas;
    int codPartA = 0;
    int codPartB = 0;
    int codPartC = 0;
};

// The planning of the current quick or FIEBDC budget, which the editors' "Planificación" opens
// modally once they have posted their line and recalculated the project. Planning builds on the
// budgets, so the program sets it at start-up; while it is not set the action stays disabled.
using AbrirPlanificacionRapida = std::function<void(QWidget *parent, PosicionLinea &posicion)>;
void Fijar_Planificacion_Rapida(AbrirPlanificacionRapida abrir);
const AbrirPlanificacionRapida &Planificacion_Rapida();

} // namespace kuvo::budgets_quick_fiebdc
