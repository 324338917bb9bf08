#pragma once

#include "planning/generacion/generacionplan.h"

namespace kuvo::planning {

// The own-kind budget turned into a Gantt plan: a chapter finds its rule of GANTT_KUVOPRED by its
// price-database codes, and the chapter "BD" of the base units "AH" and "AI" runs until the end
// of the works.
class GenerarPlanning : public GeneracionPlan {
public:
    // How own-kind chapters find their rules among these.
    static CriterioCapitulos Criterio(const QList<ReglaPlanning> &reglas);

    static std::array<double, 101> Inicios_Reglas(const QList<ReglaPlanning> &reglas, const QList<FilaPlanning> &filas,
                                                  double inicio);
    static PlanCalculado Calcular(const QList<FilaPlanning> &filas, const QList<ReglaPlanning> &reglas,
                                  const ParametrosPlanning &p, int idPlan);

    // The delivered rules, those outside 0 to 100 left out.
    static QList<ReglaPlanning> Leer_Reglas(db::Connection &c);

    // The plan written with the delivered rules (GeneracionPlan::Escribir).
    static Escritura Escribir(db::Connection &c, const QList<FilaPlanning> &filas, const ParametrosPlanning &p);
};

} // namespace kuvo::planning
