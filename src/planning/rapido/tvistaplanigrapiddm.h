#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "core/lib/formatoscodigo.h"
#include "planning/comun/datosplanificacion.h"
#include "platform/db/sqlstatement.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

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

// The staffing of the current project's quick or FIEBDC budget: the planning rows by chapter,
// work unit and line with their hours per worker category, the days at speeds 75 and 100 and the
// crews; the project's staffing and hour totals; the crew operations that write the crews of the
// budget lines; and the lines and measurement lines of the printouts. The selection of the view
// narrows every statement through bound values. Exactly one exists, created at start-up.
//
// PlanData's rows (Tipus 2 chapter, 3 work unit, 5 line, ordered by CODBAS, CodPartA, CodPartB,
// CodPartC) carry the columns Tipus, idProyect, CODBAS, CODCAP, CODOBR, CODOPE, UNIDAD, TEXTO,
// CodPartA, CodPartB, CodPartC, CodPartAUser, CodPartBUser, CodPartCUser, HoresOP, HoresAY,
// HoresPE, HoresTML, HoresTeorOP, HoresTeorAY, HoresTeorPE, HoresTeorTML, AvgOP, AvgAY, AvgPE and
// the calculated ShortDesc, NumPartida, ReqDiesOP, ReqDiesAY, ReqDiesPE, ReqDiesTML, ReqDiesTML80,
// AvgTotal, AvgOP80, AvgAY80, AvgPE80, AvgTotal80, RepHores, TempsOP, TempsAY, TempsPE, TempsTML
// and their copies for the footers (clcTempsOp, clcTempsAY, clcTempsPe, clcTempsTML, clcReqDiesOp,
// clcReqDiesAy, clcReqDiesPe, clcReqDiesTML, clcRepHores, clcReqDiesTML80), set only on rows of
// NivelVista's level.
class TVistaPlanigRapidDm : public DatosPlanificacion {
    Q_OBJECT
public:
    // On the one connected core data module; throws std::logic_error without it.
    explicit TVistaPlanigRapidDm(QObject *parent = nullptr);
    explicit TVistaPlanigRapidDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TVistaPlanigRapidDm() override;

    static TVistaPlanigRapidDm *instance() { return s_instance; }

    // From DatosPlanificacion: HorasAnuales, HorasDia, UnidadTiempo, NivelVista (2, 3 or 5
    // here), PorLineas (set by the view with the selection), Fijar_Horas_Anuales, Personal(),
    // Horas(), HorasTMLProyecto(), Calcular_Medias_Cuadrillas, Convertir_Unidad_Tiempo,
    // Redondear_Obreros, Rendimiento_Requerido, Horas_TML_Seleccion (over FiltroLineas), the crew
    // operations Planificar_Por_Categorias, Planificar_Por_Obreros, Planificar_Por_Dias and
    // Planificar_Por_Dias_Corregido ("Calcular por Total Días"), and Leer_Totales. Here the days
    // of the hour totals are whole numbers, halves to the even one, and the longest time's yield
    // is RendTMLRapid.

    // The selection of the lines (every statement over budget lines) and of the crew averages
    // (the staffing totals; never compares the line number). Not active: the whole budget. They
    // take effect at the next opening of PlanData.
    void Fijar_Filtro_Lineas(const budgets::SeleccionEstructurada &seleccion);
    void Fijar_Filtro_Medias(const budgets::SeleccionEstructurada &seleccion);
    const budgets::SeleccionEstructurada &FiltroLineas() const { return m_lineas; }
    const budgets::SeleccionEstructurada &FiltroMedias() const { return m_medias; }

    // The planning rows. Opening it (however it is opened) rebuilds the project's crew averages
    // and reads the project's TML hours and both totals; closing it leaves the totals as read.
    db::QueryDataset &PlanData() { return *m_planData; }
    // The printout's lines (opening sets the project and reads the totals) and their
    // measurement lines, which follow the current line.
    db::QueryDataset &RenProyBaseRptQu() { return *m_renProyBaseRpt; }
    db::QueryDataset &RenProyMediRptQu() { return *m_renProyMediRpt; }

    // The planning statement of a project: chapter rows narrowed by the selection's base and
    // chapter, work-unit rows by those and the work unit, line rows by the whole selection. With
    // an empty selection it is the design statement.
    static db::SqlStatement Consulta_Planificacion(db::Connection &c, int idProyect,
                                                   const budgets::SeleccionEstructurada &seleccion);
    // The printout's lines of a project (annexes included) narrowed to the selection.
    static db::SqlStatement Consulta_Informe(db::Connection &c, int idProyect,
                                             const budgets::SeleccionEstructurada &seleccion);

    // PlanData gets the design statement of the current project back (it stays as it is, open
    // or closed).
    void Restaurar_Consulta_Planificacion();
    // Keeps the statement as PlanData's current one, closes PlanData, sets it and opens again.
    void Aplicar_Consulta_Planificacion(const db::SqlStatement &consulta);
    const db::SqlStatement &Consulta_Actual() const { return m_consultaActual; }

    // PlanData of the current project with the current statement (the design statement when
    // none was applied), opened; closed; closed and opened again.
    void Abrir_Planificacion();
    void Cerrar_Planificacion();
    void Reabrir_Planificacion();
    // The printout's lines of the current project narrowed to FiltroLineas, opened; closed.
    void Abrir_Informe();
    void Cerrar_Informe();

    // The current project's three hour prices are all non-zero.
    bool Precios_Hora_Completos() const;

    void PlanDataCalcFields(db::Dataset &fila);
    void RenProyBaseRptQuCalcFields(db::Dataset &fila);

private:
    static TVistaPlanigRapidDm *s_instance;
    db::SqlStatement m_consultaActual;
    std::unique_ptr<db::QueryDataset> m_planData;
    std::unique_ptr<db::QueryDataset> m_renProyBaseRpt;
    std::unique_ptr<db::QueryDataset> m_renProyMediRpt;
};

inline TVistaPlanigRapidDm *VistaPlanigRapidDm() { return TVistaPlanigRapidDm::instance(); }

} // namespace kuvo::planning
