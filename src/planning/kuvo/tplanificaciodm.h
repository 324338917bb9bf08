#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "core/lib/formatoscodigo.h"
#include "planning/comun/datosplanificacion.h"
#include "platform/db/sqlstatement.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
class QueryDataset;
} // namespace kuvo::db

namespace kuvo::planning {

// The staffing of the current project's own-kind budget: the planning rows by base unit,
// chapter, work unit and line with their hours, crews and days, the project's totals, the lines
// of the printouts and the crew operations that write crews into the budget lines. A selection of
// the view narrows every statement through bound values. Exactly one exists, created at start-up.
class TPlanificacioDm : public DatosPlanificacion {
    Q_OBJECT
public:
    // On the one connected core data module; throws std::logic_error without it.
    explicit TPlanificacioDm(QObject *parent = nullptr);
    explicit TPlanificacioDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TPlanificacioDm() override;

    static TPlanificacioDm *instance() { return s_instance; }

    // The selection of the view (not active: the whole budget); it takes effect at the next opening.
    void Fijar_Seleccion(const budgets::SeleccionEstructurada &seleccion);
    const budgets::SeleccionEstructurada &Seleccion() const { return m_seleccion; }

    db::QueryDataset &PlanData() { return *m_planData; }
    db::QueryDataset &RenProyBaseRptQu() { return *m_renProyBaseRpt; }

    // The planning statement of a project narrowed to a selection.
    static db::SqlStatement Consulta_Planificacion(db::Connection &c, int idProyect,
                                                   const budgets::SeleccionEstructurada &seleccion);
    static db::SqlStatement Consulta_Informe(db::Connection &c, int idProyect,
                                             const budgets::SeleccionEstructurada &seleccion);

    // Rebuilds the crew averages and opens the planning rows of the current project with the totals.
    void Abrir_Planificacion();
    void Cerrar_Planificacion();
    // Reads the rows again (after a crew operation or a change of the time unit).
    void Reabrir_Planificacion();
    // The report lines of the current project narrowed to the selection, opened.
    void Abrir_Informe();

    void PlanDataCalcFields(db::Dataset &fila);
    void RenProyBaseRptQuCalcFields(db::Dataset &fila);

private:
    static TPlanificacioDm *s_instance;
    budgets::SeleccionEstructurada m_seleccion;
    std::unique_ptr<db::QueryDataset> m_planData;
    std::unique_ptr<db::QueryDataset> m_renProyBaseRpt;
};

inline TPlanificacioDm *PlanificacioDm() { return TPlanificacioDm::instance(); }

} // namespace kuvo::planning
