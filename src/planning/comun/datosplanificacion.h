#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "core/lib/formatoscodigo.h"
#include "planning/comun/cuadrillas.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
}

namespace kuvo::planning {

// What the planning data of an own-kind budget and of a quick or FIEBDC budget share: the
// project's working hours, the view's unit and level, the selection of lines and of crew averages,
// the totals, the crew operations and the calculated fields common to both kinds' rows.
class DatosPlanificacion : public QObject {
    Q_OBJECT
public:
    ~DatosPlanificacion() override;

    // Working hours a year and per day of the project (1752 and 4.8 when ZHPR_OP is 0).
    double HorasAnuales = 1752;
    double HorasDia = 4.8;
    // Unit of the time columns: 0 hours, 1 days, 2 weeks, 3 months.
    int UnidadTiempo = 0;
    // Tipus of the rows whose copies feed the grid's footers.
    int NivelVista = 2;
    // The selection reaches single lines: the staffing totals are the first selected line's crews.
    bool PorLineas = false;

    // Both hour figures from the project's ZHPR_OP.
    void Fijar_Horas_Anuales(double zhprOp);

    // The staffing totals (TotalPersonal) and hour totals (TotalHores) last read.
    const TotalPersonal &Personal() const { return m_personal; }
    const TotalHores &Horas() const { return m_horas; }
    // Σ longest-time yield × MEDICION over the project's priced, not annexed lines (never
    // narrowed): what RepHores is a share of.
    double HorasTMLProyecto() const { return m_horasTMLProyecto; }

    // Rebuilds the project's CalcAvg rows in one transaction.
    void Calcular_Medias_Cuadrillas(int idProyecto);
    // Hours in the unit: 0 hours, 1 days, 2 weeks, 3 months (others as hours); empty gives 0.
    double Convertir_Unidad_Tiempo(const QVariant &horas, int unidad) const;
    // 1 strictly between 0 and 1; otherwise the nearest whole number, halves to the even one.
    static int Redondear_Obreros(double valor);
    // The largest of each yield over its crew (a term counts 0 where its crew is 0).
    static double Rendimiento_Requerido(double rendOp, double rendAy, double rendPe, double numOp, double numAy,
                                        double numPe);
    // Σ longest-time yield × MEDICION over the project's priced lines in the selection, annexes
    // included; 0 when there is none.
    double Horas_TML_Seleccion(int idProyecto);

    // The crew operations over the project's priced, not annexed lines in the selection. Each
    // writes all its lines in one transaction: a line another workstation holds (5035) or any
    // database error leaves every crew as it was and reaches the caller.
    void Planificar_Por_Categorias(double op, double ay, double pe);
    void Planificar_Por_Obreros(double obreros);
    void Planificar_Por_Dias(int idProyecto, double dias);
    // "Calcular por Total Días": Planificar_Por_Dias, the totals read, and once more with the
    // days corrected by the difference when the days obtained miss them by 1 or more (one
    // correction at most). The days requested by each pass.
    QList<double> Planificar_Por_Dias_Corregido(int idProyecto, double dias);

    // Reads the project's staffing and hour totals of the current selection.
    void Leer_Totales();

protected:
    // `diasEnteros`: the hour totals' days are whole numbers, halves to the even one.
    DatosPlanificacion(core::TDBKUVO &core, Cuadrillas::Presupuesto tipo, bool diasEnteros, QObject *parent);

    // The one connected core data module; throws std::logic_error without it.
    static core::TDBKUVO &Core_Conectado();
    int proyectoActual() const;
    // The numbering and TML hours of the current project.
    void leerProyecto();
    QString descripcionBase(const QString &codbas);
    // ShortDesc, NumPartida and the fields both kinds compute of a planning row.
    void calcularFila(db::Dataset &fila, int tipus, const QString &descripcion);
    // The same of a printout's line, with the level codes and the printout's own fields.
    void calcularInforme(db::Dataset &fila, const QString &descripcion);

    core::TDBKUVO &m_core;
    Cuadrillas m_cuadrillas;
    // The lines of the selection, and the crew averages (never compared by line number).
    budgets::SeleccionEstructurada m_lineas;
    budgets::SeleccionEstructurada m_medias;
    core::NumeracionProyecto m_numeracion;
    TotalPersonal m_personal;
    TotalHores m_horas;
    double m_horasTMLProyecto = 0;

private:
    Cuadrillas::Vista vista() const;

    bool m_diasEnteros = false;
    QHash<QString, QString> m_bases;
};

} // namespace kuvo::planning
