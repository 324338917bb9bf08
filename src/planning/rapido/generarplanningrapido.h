#pragma once

#include "planning/generacion/generacionplan.h"

#include <QHash>

class QWidget;

namespace kuvo::planning {

class TVistaPlanigRapidDm;

// What the planning view of quick and FIEBDC budgets hands its "Generar Planning".
struct VistaPlanningRapido {
    int nivel = 1;          // the "Ver:" value: 1 chapters, 2 work units, 3 lines
    double totalDias = 0;   // "Planificar por Días" (TotalDiesEdt)
    double numObreros = 0;  // the number of workers (NumObrersEdt)
    double totalTml75 = 0;  // the grid's footer of "TML 75" (the sum of clcReqDiesTML)
};

// The whole "Generar Planning" of the planning view of quick and FIEBDC budgets: the gate, the
// plan there shown or regenerated on request unless attendance cards or consumption notes refer
// to it, the dialog "Planificar", the plan of the grid's rows at the view's level written and
// shown in the Gantt chart.
void Generar_Planificacion_Rapida(QWidget *parent, TVistaPlanigRapidDm &datos, const VistaPlanningRapido &vista);

// One chapter of the budget mapped to a code of GANTT_RAPIDOPRED.
struct RelacionCapitulo {
    int capitulo = 0; // CodPartA
    int codigo = 0;   // the rule's Codigo; 0 for none
    bool operator==(const RelacionCapitulo &) const = default;
};
using MapaCapitulos = QList<RelacionCapitulo>;

// The plan of a quick or FIEBDC budget: each chapter finds its rule of GANTT_RAPIDOPRED through
// the map the user gave, a second chapter of one rule follows the first, and the chapters of
// codes 34 and 45 run until the end of the works.
class GenerarPlanningRapido : public GeneracionPlan {
public:
    // The codes whose chapters are stretched to the end of the works, in that order.
    static constexpr std::array<int, 2> CodigosHastaElFinal{34, 45};

    static CriterioCapitulos Criterio(const QList<ReglaPlanning> &reglas, const MapaCapitulos &mapa);
    static PlanCalculado Calcular(const QList<FilaPlanning> &filas, const QList<ReglaPlanning> &reglas,
                                  const MapaCapitulos &mapa, const ParametrosPlanning &p, int idPlan);

    // The delivered rules in code order, those outside 0 to 100 left out.
    static QList<ReglaPlanning> Leer_Reglas(db::Connection &c);
    // The grid's rows that the view's level shows: chapters; chapters and work units; or all.
    static QList<FilaPlanning> Filas_Del_Nivel(const QList<FilaPlanning> &filas, int nivel);

    // The plan written with the delivered rules (GeneracionPlan::Escribir).
    static Escritura Escribir(db::Connection &c, const QList<FilaPlanning> &filas, const MapaCapitulos &mapa,
                              const ParametrosPlanning &p);
};

} // namespace kuvo::planning
