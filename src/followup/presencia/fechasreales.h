#pragma once

namespace kuvo::db {
class Connection;
}

namespace kuvo::followup {

// The actual start, stop (the day after the last card), duration and absence hours of a task,
// its parent and its grandparent, from the cards below each as deep as the chart goes; then the
// actual dates of the whole chart, kept in its last summary row, from every card of the chart
// (annex cards too). Task 0 recomputes the summary row only. Throws DbError.
void Actualizar_Fechas_Reales(db::Connection &c, int chart, int tarea);

} // namespace kuvo::followup
