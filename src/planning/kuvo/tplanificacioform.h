#pragma once

#include "planning/comun/tvistaplanificacion.h"
#include "planning/generacion/generacionplan.h"

#include <QDateTime>

#include <functional>

namespace kuvo::planning {

class TPlanificacioDm;

// "Planificación, Recursos Humanos y Contratación" of the current own-kind budget: the shared planning window over the
// own-kind planning data, with the base units among its levels and the plan's generation by the own kind's rules. Made
// per use and shown modally.
class TPlanificacioForm : public TVistaPlanificacion {
    Q_OBJECT
public:
    explicit TPlanificacioForm(TPlanificacioDm &datos, QWidget *parent = nullptr);
    ~TPlanificacioForm() override;

    // What the editor's "Planificación" opens once the budget is recalculated.
    static void Mostrar_Planificacion(QWidget *parent);
    // Where a generated or existing plan is shown: the project, its description, start and end.
    using MostrarPlan = GeneracionPlan::MostrarPlan;
    static void Fijar_Mostrar_Plan(MostrarPlan mostrar);
    static QString Ruta_Exportacion();

    // "Generar Planning"; the type dialog is asked through `elegir` (the dialog by default).
    void sbDiagramaGanttClick() override;

private:
    TPlanificacioDm &m_datos;
};

} // namespace kuvo::planning
