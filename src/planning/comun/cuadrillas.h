#pragma once

#include "budgets/cifras/seleccionestructurada.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db

namespace kuvo::planning {

// The crews of the project (or of the selection) and their rounded counts at both speeds.
struct TotalPersonal {
    double AvgOP = 0, AvgAY = 0, AvgPE = 0;
    double AvgOP80 = 0, AvgAY80 = 0, AvgPE80 = 0;
    double AvgTotal() const { return AvgOP + AvgAY + AvgPE; }
    double AvgTotal80() const { return AvgOP80 + AvgAY80 + AvgPE80; }
    int AvgOPAmort = 0, AvgAyAmort = 0, AvgPeAmort = 0;
    int AvgOp80Amort = 0, AvgAy80Amort = 0, AvgPe80Amort = 0;
    int AvgTotalAmort() const { return AvgOPAmort + AvgAyAmort + AvgPeAmort; }
    int AvgTotal80Amort() const { return AvgOp80Amort + AvgAy80Amort + AvgPe80Amort; }
};

// The hours of the project's (or the selection's) priced lines and the days they need.
struct TotalHores {
    int RecCount = 0;
    double HoresOP = 0, HoresAY = 0, HoresPE = 0, HoresTML = 0;
    double HoresTeorOP = 0, HoresTeorAY = 0, HoresTeorPE = 0, HoresTeorTML = 0;
    double DiesMinim60 = 0, DiesMinim80 = 0, DiesMinim100 = 0;
    double DiesNormal60 = 0, DiesNormal80 = 0;
    // DiesNormal60 and DiesNormal80 hold a value: the rounded crew at speed 100 is not 0.
    bool ConDiasNormales = false;
};

// What the staffing of an own-kind budget and of a quick or FIEBDC budget share: the crew
// averages, the crew operations over the budget lines, the totals and the calculated fields of the
// planning rows. The two differ in the yield of a line's longest time: RENDTML of an own-kind
// line, RendTMLRapid (written by the recalculation) of a quick or FIEBDC line.
class Cuadrillas {
public:
    enum class Presupuesto { Propio, Rapido };
    explicit Cuadrillas(core::TDBKUVO &core, Presupuesto tipo);

    // Speed 100 does in 0.75 of the time what speed 75 does.
    static constexpr double Velocidad100 = 0.75;

    // The column of the longest time's yield, qualified by REN_PROY.
    static QString ColumnaTML(Presupuesto tipo);
    // The join of the lines to their group's crew averages among the project's (":idProyect")
    // CalcAvg rows; `todas` keeps the lines whose group has none.
    static QString Union_Medias(bool todas);
    // The eight hour sums a planning row carries over its lines (HoresOP … HoresTeorTML).
    static QString Sumas_Horas(Presupuesto tipo);
    // The same eight of one line, without sums.
    static QString Horas_Linea(Presupuesto tipo);

    static int Redondear_Obreros(double valor);
    static double Rendimiento_Requerido(double rendOp, double rendAy, double rendPe, double numOp, double numAy,
                                        double numPe);
    static double Convertir_Unidad_Tiempo(const QVariant &horas, int unidad, double horasAnuales);

    // Deletes and writes again, in one transaction, the project's CalcAvg rows: the mean crews of
    // each work unit's priced, not annexed lines, of each chapter over its work units and of each
    // base unit over its chapters.
    static void Calcular_Medias_Cuadrillas(db::Connection &c, int idProyecto);

    // Σ longest-time yield × MEDICION over the project's priced lines in the selection, annexes
    // included (0 when there is none); over the priced, not annexed lines of the whole project.
    double Horas_TML_Seleccion(int idProyecto, const budgets::SeleccionEstructurada &lineas);
    double Horas_TML_Proyecto(int idProyecto);

    // The crew operations over the priced, not annexed lines in the selection, all lines in one
    // transaction: a line another workstation holds (5035) refuses the whole operation.
    void Planificar_Por_Categorias(int idProyecto, const budgets::SeleccionEstructurada &lineas, double op,
                                   double ay, double pe);
    void Planificar_Por_Obreros(int idProyecto, const budgets::SeleccionEstructurada &lineas, double obreros);
    void Planificar_Por_Dias(int idProyecto, const budgets::SeleccionEstructurada &lineas, double dias,
                             double horasDia);

    // The staffing totals: with `porLineas` the first selected line's crews, else the means of
    // the work-unit averages in `medias`; a selection without rows gives 0.
    TotalPersonal Leer_Personal(int idProyecto, const budgets::SeleccionEstructurada &lineas,
                                const budgets::SeleccionEstructurada &medias, bool porLineas);
    // The hour totals of the priced lines in the selection (annexes included) and their days;
    // with `diasEnteros` the days are whole, halves to the even number.
    TotalHores Leer_Horas(int idProyecto, const budgets::SeleccionEstructurada &lineas, double horasDia,
                          const TotalPersonal &personal, bool diasEnteros);

    // What the calculated fields of a planning row depend on.
    struct Vista {
        double horasDia = 4.8, horasAnuales = 1752;
        int unidadTiempo = 0;
        int nivelVista = 2;
        double horasTMLProyecto = 0;
    };
    // The calculated fields of the planning rows (ShortDesc, NumPartida, the days, crews at speed
    // 100, share and times with their copies for the footers) and, on top of them, those of the
    // printout's lines (the averages at speed 100, the rounded totals, the level codes).
    static void Anadir_Campos_Planificacion(db::Dataset &d);
    static void Anadir_Campos_Informe(db::Dataset &d);
    // The days, crews at speed 100, share and times of a row of the given Tipus; the copies only
    // on rows of the level in view.
    static void Calcular_Campos_Comunes(db::Dataset &fila, int tipus, const Vista &vista);
    // The printout's own fields of a line: the averages at speed 100 (empty when 0), the crews and
    // level totals as reals, the rounded totals of the staffing.
    static void Calcular_Campos_Informe(db::Dataset &fila, const TotalPersonal &personal);

private:
    struct Linea {
        int numreg = 0;
        double rendOp = 0, rendAy = 0, rendPe = 0, rendTml = 0, medicion = 0;
        double numOp = 0, numAy = 0, numPe = 0;
    };
    struct Escritura {
        int numreg = 0;
        QVariant op, ay, pe, rendReq;
    };
    QList<Linea> lineasSeleccion(int idProyecto, const budgets::SeleccionEstructurada &lineas);
    void escribirCuadrillas(int idProyecto, const budgets::SeleccionEstructurada &lineas,
                            const QList<Escritura> &escrituras);

    core::TDBKUVO &m_core;
    Presupuesto m_tipo;
};

} // namespace kuvo::planning
