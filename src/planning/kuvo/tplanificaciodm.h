#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "core/lib/formatoscodigo.h"
#include "planning/comun/cuadrillas.h"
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
class TPlanificacioDm : public QObject {
    Q_OBJECT
public:
    // On the one connected core data module; throws std::logic_error without it.
    explicit TPlanificacioDm(QObject *parent = nullptr);
    explicit TPlanificacioDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TPlanificacioDm() override;

    static TPlanificacioDm *instance() { return s_instance; }

    // Working hours per day and a year of the project (4.8 and 1752 when ZHPR_OP is 0).
    double HorasDia = 4.8;
    double HorasAnuales = 1752;
    // Unit of the time columns: 0 hours, 1 days, 2 weeks, 3 months.
    int UnidadTiempo = 0;
    // Tipus of the rows whose copies feed the grid's totals: 1, 2, 3 or 5.
    int NivelVista = 2;
    // The selection holds budget lines: the crews come from the selected lines.
    bool PorLineas = false;

    // The hours of the project's ZHPR_OP.
    void Fijar_Horas_Anuales(double zhprOp);
    // The selection of the view (not active: the whole budget); it takes effect at the next opening.
    void Fijar_Seleccion(const budgets::SeleccionEstructurada &seleccion);
    const budgets::SeleccionEstructurada &Seleccion() const { return m_seleccion; }

    db::QueryDataset &PlanData() { return *m_planData; }
    db::QueryDataset &RenProyBaseRptQu() { return *m_renProyBaseRpt; }
    const TotalPersonal &Personal() const { return m_personal; }
    const TotalHores &Horas() const { return m_horas; }
    // Σ RENDTML × MEDICION over the project's priced, not annexed lines (never narrowed).
    double HorasTMLProyecto() const { return m_horasTMLProyecto; }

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

    double Convertir_Unidad_Tiempo(const QVariant &horas, int unidad) const;
    static int Redondear_Obreros(double valor);
    // The largest of each yield over its crew (a term 0 where its crew is 0).
    static double Rendimiento_Requerido(double rendOp, double rendAy, double rendPe, double numOp, double numAy,
                                        double numPe);
    // Each a transaction over the project's priced, not annexed lines in the selection.
    void Planificar_Por_Categorias(double op, double ay, double pe);
    void Planificar_Por_Obreros(double obreros);
    void Planificar_Por_Dias(int idProyecto, double dias);
    // The same, and once more with the requested days corrected by the difference when the days
    // it gives miss them by 1 or more; the days requested by each pass.
    QList<double> Planificar_Por_Dias_Corregido(int idProyecto, double dias);
    // Rebuilds the project's CalcAvg rows in one transaction.
    void Calcular_Medias_Cuadrillas(int idProyecto);
    // Σ RENDTML × MEDICION over the project's priced lines in the selection, annexes included.
    double Horas_TML_Seleccion(int idProyecto);
    // Reads the totals of the current project and selection again.
    void Leer_Totales();

    void PlanDataCalcFields(db::Dataset &fila);
    void RenProyBaseRptQuCalcFields(db::Dataset &fila);

private:
    int proyectoActual() const;
    void leerProyecto();
    Cuadrillas::Vista vista() const;
    QString descripcionBase(const QString &codbas);

    static TPlanificacioDm *s_instance;
    core::TDBKUVO &m_core;
    Cuadrillas m_cuadrillas;
    budgets::SeleccionEstructurada m_seleccion;
    core::NumeracionProyecto m_numeracion;
    QHash<QString, QString> m_bases;
    TotalPersonal m_personal;
    TotalHores m_horas;
    double m_horasTMLProyecto = 0;
    std::unique_ptr<db::QueryDataset> m_planData;
    std::unique_ptr<db::QueryDataset> m_renProyBaseRpt;
};

inline TPlanificacioDm *PlanificacioDm() { return TPlanificacioDm::instance(); }

} // namespace kuvo::planning
