#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "core/lib/formatoscodigo.h"
#include "planning/comun/cuadrillas.h"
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
class TVistaPlanigRapidDm : public QObject {
    Q_OBJECT
public:
    // On the one connected core data module; throws std::logic_error without it.
    explicit TVistaPlanigRapidDm(QObject *parent = nullptr);
    explicit TVistaPlanigRapidDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TVistaPlanigRapidDm() override;

    static TVistaPlanigRapidDm *instance() { return s_instance; }

    // Working hours a year and per day of the project (1752 and 4.8 when ZHPR_OP is 0).
    double HorasAnuales = 1752;
    double HorasDia = 4.8;
    // Unit of the time columns: 0 hours, 1 days, 2 weeks, 3 months.
    int UnidadTiempo = 0;
    // Tipus of the rows whose copies feed the grid's footers: 2, 3 or 5.
    int NivelVista = 2;
    // The selection reaches single lines: the staffing totals are the first selected line's crews.
    bool PorLineas = false;

    // Both hour figures from the project's ZHPR_OP.
    void Fijar_Horas_Anuales(double zhprOp);

    // The selection of the lines (every statement over budget lines) and of the crew averages
    // (the staffing totals; never compares the line number). Not active: the whole budget. They
    // take effect at the next opening of PlanData.
    void Fijar_Filtro_Lineas(const budgets::SeleccionEstructurada &seleccion);
    void Fijar_Filtro_Medias(const budgets::SeleccionEstructurada &seleccion);
    const budgets::SeleccionEstructurada &FiltroLineas() const { return m_filtroLineas; }
    const budgets::SeleccionEstructurada &FiltroMedias() const { return m_filtroMedias; }

    // The planning rows. Opening it (however it is opened) rebuilds the project's crew averages
    // and reads the project's TML hours and both totals; closing it leaves the totals as read.
    db::QueryDataset &PlanData() { return *m_planData; }
    // The printout's lines (opening sets the project and reads the totals) and their
    // measurement lines, which follow the current line.
    db::QueryDataset &RenProyBaseRptQu() { return *m_renProyBaseRpt; }
    db::QueryDataset &RenProyMediRptQu() { return *m_renProyMediRpt; }

    // The staffing totals (TotalPersonal) and hour totals (TotalHores) last read.
    const TotalPersonal &Personal() const { return m_personal; }
    const TotalHores &Horas() const { return m_horas; }
    // Σ RendTMLRapid × MEDICION over the project's priced, not annexed lines (never narrowed):
    // what RepHores is a share of.
    double HorasTMLProyecto() const { return m_horasTMLProyecto; }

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

    // Rebuilds the project's CalcAvg rows in one transaction.
    void Calcular_Medias_Cuadrillas(int idProyecto);
    // Hours in the unit: 0 hours, 1 days, 2 weeks, 3 months (others as hours); empty gives 0.
    double Convertir_Unidad_Tiempo(const QVariant &horas, int unidad) const;
    // 1 strictly between 0 and 1; otherwise the nearest whole number, halves to the even one.
    static int Redondear_Obreros(double valor);
    // The largest of each yield over its crew (a term counts 0 where its crew is 0).
    static double Rendimiento_Requerido(double rendOp, double rendAy, double rendPe, double numOp, double numAy,
                                        double numPe);
    // Σ RendTMLRapid × MEDICION over the project's priced lines in FiltroLineas, annexes
    // included; 0 when there is none.
    double Horas_TML_Seleccion(int idProyecto);

    // The crew operations over the project's priced, not annexed lines in FiltroLineas. Each
    // writes all its lines in one transaction: a line another workstation holds (5035) or any
    // database error leaves every crew as it was and reaches the caller.
    void Planificar_Por_Categorias(double op, double ay, double pe);
    void Planificar_Por_Obreros(double obreros);
    void Planificar_Por_Dias(int idProyecto, double dias);
    // "Calcular por Total Días": Planificar_Por_Dias, the totals read, and once more with the
    // days corrected by the difference when the days obtained miss them by 1 or more (one
    // correction at most). The days requested by each pass.
    QList<double> Planificar_Por_Dias_Corregido(int idProyecto, double dias);

    // The current project's three hour prices are all non-zero.
    bool Precios_Hora_Completos() const;
    // Reads the project's TML hours and the staffing and hour totals of the current selection.
    void Leer_Totales();

    void PlanDataCalcFields(db::Dataset &fila);
    void RenProyBaseRptQuCalcFields(db::Dataset &fila);

private:
    int proyectoActual() const;
    void leerProyecto();
    QString descripcionBase(const QString &codbas);

    static TVistaPlanigRapidDm *s_instance;
    core::TDBKUVO &m_core;
    Cuadrillas m_cuadrillas;
    budgets::SeleccionEstructurada m_filtroLineas;
    budgets::SeleccionEstructurada m_filtroMedias;
    db::SqlStatement m_consultaActual;
    bool m_consultaAplicada = false;
    core::NumeracionProyecto m_numeracion;
    QHash<QString, QString> m_bases;
    TotalPersonal m_personal;
    TotalHores m_horas;
    double m_horasTMLProyecto = 0;
    std::unique_ptr<db::QueryDataset> m_planData;
    std::unique_ptr<db::QueryDataset> m_renProyBaseRpt;
    std::unique_ptr<db::QueryDataset> m_renProyMediRpt;
};

inline TVistaPlanigRapidDm *VistaPlanigRapidDm() { return TVistaPlanigRapidDm::instance(); }

} // namespace kuvo::planning
