#pragma once

// An own-kind line's own values worked out bare from what it holds: labour from its yields and
// hourly prices, materials from its material rows (those not marked out), each to the cent or
// ten-thousandth; a breakdown when it has labour or any material row. What a change of a line
// writes before the budget's money chain (recalculodesnudo.h).
#include "recalculodesnudo.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kuvo::bench {

struct ValoresLineaPropia {
    int numreg = 0;
    bool descompuesto = false;
    double rendtml = 0, costeMo = 0, costUdMat = 0, costeMat = 0, tCosteMo = 0, tCosteMat = 0;
    double precioUd = 0; // of a breakdown, before the money chain works it out from its costs
};

// The lines of project 1 that `condicion` (over REN_PROY's columns, e.g. "NUMREG IN (...)") picks.
inline std::vector<ValoresLineaPropia> calcularLineasPropias(db::Connection &c, const QString &condicion)
{
    const auto r2 = [](double x) { return redondeo(x, 100); };
    const auto r4 = [](double x) { return redondeo(x, 10000); };
    const auto leer = [&](const QString &sql) {
        QSqlQuery q(c.database());
        q.setForwardOnly(true);
        if (!q.exec(sql.arg(condicion)))
            throw std::runtime_error("the bare lines cannot be read");
        return q;
    };
    QHash<int, double> materiales;
    QSqlQuery m = leer(QStringLiteral("SELECT NUMREG, SUM(CASE WHEN ORDEN1 <> 0 THEN RENDTO * PRECIO * (1 + COALESCE(CR_MAT, 0) "
                                      "/ 100) END) FROM REN_MATER WHERE IDPROYECT = 1 AND %1 GROUP BY NUMREG"));
    while (m.next())
        materiales.insert(m.value(0).toInt(), m.value(1).toDouble());
    QSqlQuery q = leer(QStringLiteral("SELECT NUMREG, REND_OP, REND_AY, REND_PE, PHORA_OP, PHORA_AY, PHORA_PE, MEDICION, "
                                      "TpcCRMO, TpcCRMAT FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND %1 ORDER BY NUMREG"));
    std::vector<ValoresLineaPropia> lineas;
    while (q.next()) {
        const auto v = [&q](int i) { return q.value(i).toDouble(); };
        ValoresLineaPropia l;
        l.numreg = q.value(0).toInt();
        const double manoObra = v(1) * v(4) + v(2) * v(5) + v(3) * v(6), medicion = v(7);
        l.descompuesto = manoObra != 0.0 || materiales.contains(l.numreg);
        l.rendtml = std::max({v(1), v(2), v(3)});
        l.costeMo = r2(manoObra * medicion);
        l.costUdMat = r4(materiales.value(l.numreg));
        l.costeMat = r2(medicion * l.costUdMat);
        l.tCosteMo = r2(l.costeMo * (1.0 + v(8) / 100.0));
        l.tCosteMat = r2(l.costeMat * (1.0 + v(9) / 100.0));
        l.precioUd = r4((r4(v(1) * v(4)) + r4(v(2) * v(5)) + r4(v(3) * v(6))) * (1.0 + v(8) / 100.0))
                     + r4((1.0 + v(9) / 100.0) * l.costUdMat);
        lineas.push_back(l);
    }
    return lineas;
}

// Writes the lines' own values and the regulator `tpcCRBfo`, each line under its record lock, in
// one transaction (the money chain is the bare recalculation's, after this).
inline void escribirLineasPropias(db::Connection &c, BloqueoDesnudo &bloqueo, const std::vector<ValoresLineaPropia> &lineas,
                                  double tpcCRBfo)
{
    const QString campos = QStringLiteral("UPDATE REN_PROY SET TpcCRBfo = ?, RENDTML = ?, CosteMO = ?, CostUdMat = ?, "
                                          "CosteMAT = ?, T_COSTE_MO = ?, T_COSTE_MAT = ?, TieneDescompuesto = ?");
    const QString donde = QStringLiteral(" WHERE IDPROYECT = 1 AND NUMREG = ?");
    QSqlQuery conPrecio(c.database()), sinPrecio(c.database());
    if (!conPrecio.prepare(campos + QStringLiteral(", T_PRECIO_UD = ?") + donde) || !sinPrecio.prepare(campos + donde))
        throw std::runtime_error("the bare line updates cannot be prepared");
    const QVariant si = c.toBindValue(true), no = c.toBindValue(false);
    db::Transaction tx(c);
    for (const ValoresLineaPropia &l : lineas) {
        QSqlQuery &q = l.descompuesto ? conPrecio : sinPrecio;
        int at = 0;
        for (double v : {tpcCRBfo, l.rendtml, l.costeMo, l.costUdMat, l.costeMat, l.tCosteMo, l.tCosteMat})
            q.bindValue(at++, v);
        q.bindValue(at++, l.descompuesto ? si : no);
        if (l.descompuesto)
            q.bindValue(at++, l.precioUd);
        q.bindValue(at, l.numreg);
        escribirLineaBloqueada(bloqueo, q, l.numreg);
    }
    tx.commit();
}

} // namespace kuvo::bench
