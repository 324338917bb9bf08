#pragma once

#include "platform/db/sqlstatement.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::budgets {

// A part of the current project's budget and the total its lines are to add up to. The
// condition narrows the project's lines (" AND …" over REN_PROY, as SeleccionEstructurada gives
// it; empty for the whole budget).
struct TramoRegulacion {
    db::SqlStatement condicion;
    double total = 0.0;
};

// A regulation that cannot be done, refused before anything was written; what() says why.
class RegulacionRechazada : public std::runtime_error {
public:
    explicit RegulacionRechazada(const QString &motivo) : std::runtime_error(motivo.toStdString()) {}
};

// Regulates each part of the current project's budget to its total: every line of the part gets
// the profit regulator that makes its budget its former share of the new total, worked out from
// its cost before regulation (the former regulator is replaced), and the budget is recalculated
// once. All parts, or none, in one transaction. A part whose lines add up to 0 has nothing to
// share out: a total other than 0 for it is refused (RegulacionRechazada). Database errors reach
// the caller; the budget is then as it was.
void Regular_Presupuesto(core::TDBKUVO &core, const QList<TramoRegulacion> &tramos, bool progreso = true);
inline void Regular_Presupuesto(core::TDBKUVO &core, const db::SqlStatement &condicion, double total,
                                bool progreso = true)
{
    Regular_Presupuesto(core, {TramoRegulacion{condicion, total}}, progreso);
}

} // namespace kuvo::budgets
