#pragma once

#include "followup/presencia/tformpresenciabuscar.h"
#include "platform/db/sqlstatement.h"

#include <QString>

namespace kuvo::followup {

// The four attendance listings, in the order the listings dialog offers them.
enum class ListadoPresencia { ControlObrero, ControlProyecto, ResumenProyecto, ResumenReferencias };
// The periods a listing groups by, in the order of the dialog's list (recognised by position).
enum class PeriodoPresencia { Semanal, Quincenal, Mensual, Referencias };

// The statement of a listing over the cards the attendance window shows: the control listings
// take the window's statement in their own order, the summaries add up by project, period and
// worker or by reference. The window's criteria always travel as bound, typed parameters.
db::SqlStatement Sentencia_Listado_Presencia(const CriteriosPresencia &criterios, ListadoPresencia listado,
                                             PeriodoPresencia periodo);

// The criteria clause of the summaries: the window's condition from its WHERE, or
// "WHERE (True=True) " when it has none.
QString Clausula_Criterios(const QString &condicion);

} // namespace kuvo::followup
