/*
 * Reads, checks and stores the lost hours and finished state of one task, and carries a saved
 * change over to a row already in memory. Grabar_Incidencias validates before it builds its
 * statement, so refused figures do not reach the database.
 */
#include "followup/horas/incidenciastarea.h"

#include "followup/horas/horastareas.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/sqlstatement.h"

#include <QSqlQuery>

namespace kuvo::followup {
namespace {
// Position i matches position i of horas. Reading takes it from result column i + 1 and saving
// binds it to parameter i + 3, so reordering this list alone would swap causes without an error.
constexpr const char *kCausas[] = {"IncidenciaABS", "IncidenciaPFM", "IncidenciaCUT",
                                   "IncidenciaEAT", "IncidenciaFSE", "IncidenciaPIT"};
} // namespace

Money IncidenciasTarea::Total() const
{
    Money t;
    for (const Money &h : horas)
        t += h;
    return t;
}

bool IncidenciasTarea::Negativas() const
{
    for (const Money &h : horas)
        if (h < Money())
            return true;
    return Total() < Money();
}

std::optional<IncidenciasTarea> Leer_Incidencias(db::Connection &c, qint64 idTask)
{
    QStringList columnas;
    for (const char *k : kCausas)
        columnas << QLatin1String(k);
    db::SqlStatement s(QStringLiteral("SELECT FlagFinalizada, %1 FROM GANTT_TAREAS WHERE IdTask = :1")
                           .arg(columnas.join(QStringLiteral(", "))));
    QSqlQuery q = c.exec(s.bind(QStringLiteral("1"), idTask));
    if (!q.next())
        return std::nullopt;
    IncidenciasTarea r;
    r.finalizada = db::values::toBool(q.value(0));
    for (int i = 0; i < 6; ++i)
        r.horas[std::size_t(i)] = Money::fromDouble(db::values::toDouble(q.value(i + 1)));
    return r;
}

bool Grabar_Incidencias(db::Connection &c, qint64 idTask, const IncidenciasTarea &x)
{
    if (x.Negativas())
        return false;
    QStringList asignaciones;
    // Parameters 1 and 2 are the task and its finished state, hence the causes run from :3 to :8.
    for (int i = 0; i < 6; ++i)
        asignaciones << QStringLiteral("%1 = :%2").arg(QLatin1String(kCausas[i])).arg(i + 3);
    db::SqlStatement s(QStringLiteral("update gantt_tareas set FlagFinalizada = :2, %1 where IdTask = :1")
                           .arg(asignaciones.join(QStringLiteral(", "))));
    s.bind(QStringLiteral("1"), idTask).bind(QStringLiteral("2"), x.finalizada);
    for (int i = 0; i < 6; ++i)
        s.bind(QString::number(i + 3), x.horas[std::size_t(i)].toDouble());
    c.execute(s);
    return true;
}

// The speed depends on the finished state, so the pace is derived again. Rows above this one are
// not rolled up here.
void Aplicar_Incidencias(FilaHoras &fila, bool finalizada, Money total)
{
    fila.finalizado = finalizada;
    fila.totalIncidencias = total.toDouble();
    Calcular_Ritmo(fila);
}

} // namespace kuvo::followup
