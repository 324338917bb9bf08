#pragma once

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

namespace kuvo::db {
class Connection;
}

namespace kuvo::followup {

// The hours granted to each task of a chart per worker category and those its attendance cards
// used, rolled up from operations to work units and chapters; shared by the incentive control
// and the labour comparison. Categories: skilled worker (Op, "OPERARIO"), helper (Ay,
// "AYUDANTE") and labourer (Pe, "PEON").

// Which figures the computation adds to the shared ones.
enum class VarianteHoras { Incentivos, ManoObra };

// The hourly rates of the incentives, per category.
struct TarifasHora {
    double op = 0, ay = 0, pe = 0;
};

// The project's rates: its own hour price of each category when above 0, else its labour
// agreement's, used as it stands. All 0 for a project that is not stored. Throws DbError.
TarifasHora Leer_Tarifas(db::Connection &c, int idProyecto);

// The granted hours of the chart's parent tasks from their children's, for every parent whose
// children grant some hours of a category: work units from their operations first, then
// chapters from their children, in one transaction, so that a chapter always sums its work
// units' new figures. Throws DbError and then changes nothing.
void Actualizar_Horas_Concedidas(db::Connection &c, int chart);

// One listed task (the chart's summary rows are never listed).
struct FilaHoras {
    qint64 idTask = 0;
    qint64 idParent = 0; // 0 for chapters
    int chart = 0;
    QString descripcion{};
    QString numPartida{};
    int nivel = 0;
    double horasConOp = 0, horasConAy = 0, horasConPe = 0, totalConcedidas = 0;
    double sumaOp = 0, sumaAy = 0, sumaPe = 0, totalEmpleadas = 0;
    // Incentives.
    double ahorroOp = 0, ahorroAy = 0, ahorroPe = 0, totalAhorradas = 0;
    double incentivosOp = 0, incentivosAy = 0, incentivosPe = 0, totalIncentivos = 0;
    // Labour comparison.
    double diasConcedidos = 0, diasEmpleados = 0;
    double porcentajeHoras = 0, porcentajeDias = 0;
    bool finalizado = false;
    double actividad = 0;
    QDate iniReal{}, finReal{}; // first and last day worked; invalid when none
    double totalIncidencias = 0;
    // A row with no listed child. Column totals add the figures of these rows only (each
    // figure's total mirror holds the row's own figure here and 0 on a parent).
    bool hoja = true;

    double espejo(double cifra) const { return hoja ? cifra : 0; }
};

// The chart's tasks in id order with their figures, from one query of the chart with its cards,
// then rolled up from the last row to the first. The rates count for the incentive variant only.
// Throws DbError.
std::vector<FilaHoras> Calcular_Horas_Tareas(db::Connection &c, int chart, VarianteHoras variante,
                                             const TarifasHora &tarifas = {});

// The labour figures a row derives from its days and hours: days used (both ends counted),
// the shares consumed and the work speed of a finished task.
void Calcular_Ritmo(FilaHoras &fila);

// The rows of the chapter the row lies in: from the nearest row above it (or itself) with no
// parent, the first row when there is none, to the row before the next one with no parent, or
// the last row. Both ends included; the list must not be empty.
std::pair<std::size_t, std::size_t> Filas_Capitulo(const std::vector<FilaHoras> &filas, std::size_t fila);

// The average work speed of the finished chapters listed, to the cent; 0 when none is.
double Velocidad_Promedio(const std::vector<FilaHoras> &filas);

// The core style a work speed is painted with: "Normal" up to 0 (no speed), "VelocidadMala"
// below 75, "VelocidadNormal" below 85, "VelocidadBuena" from 85 on.
const char *Estilo_Velocidad(double velocidad);

} // namespace kuvo::followup
