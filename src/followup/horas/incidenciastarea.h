#pragma once

#include "platform/db/money.h"

#include <array>
#include <optional>

namespace kuvo::db {
class Connection;
}

namespace kuvo::followup {

struct FilaHoras;

// The hours a task lost to each of six causes, in this order: absence (ABS, also rewritten from
// the attendance cards), lack of material (PFM), change of work unit (CUT), wait for work (EAT),
// power cut (FSE) and weather (PIT); and whether the task is finished.
struct IncidenciasTarea {
    std::array<Money, 6> horas{};
    bool finalizada = false;

    Money Total() const;
    bool Negativas() const;
};

// The stored causes of the task; none when the task is not stored. Throws DbError.
std::optional<IncidenciasTarea> Leer_Incidencias(db::Connection &c, qint64 idTask);

// Stores the causes and the finished state; false, storing nothing, when a figure or the total is
// negative. The caller holds the chart's lock. Throws DbError.
bool Grabar_Incidencias(db::Connection &c, qint64 idTask, const IncidenciasTarea &incidencias);

// A listed row after its record was saved: its finished state, its speed and its lost hours.
void Aplicar_Incidencias(FilaHoras &fila, bool finalizada, Money total);

} // namespace kuvo::followup
