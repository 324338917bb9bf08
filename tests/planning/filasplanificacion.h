#pragma once

#include "platform/db/connection.h"
#include "platform/db/dataset.h"

#include <QString>
#include <QVariant>

namespace kuvo::test {

// Puts the planning rows on the row of a kind at a place; false when there is none.
inline bool IrAFilaPlanificacion(db::Dataset &q, int tipus, int a, int b, int c)
{
    for (q.first(); !q.eof(); q.next())
        if (q.field("Tipus").asInt() == tipus && q.field("CodPartA").asInt() == a && q.field("CodPartB").asInt() == b &&
            q.field("CodPartC").asInt() == c)
            return true;
    return false;
}

// A column of a line of project 1 as stored.
inline QVariant ValorLineaProyecto(db::Connection &c, int numreg, const char *campo)
{
    db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n").arg(QLatin1String(campo)));
    return c.scalar(s.bind(QStringLiteral("n"), numreg));
}

} // namespace kuvo::test
