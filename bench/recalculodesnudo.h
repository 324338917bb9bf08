#pragma once

// The whole-budget recalculation of project 1 done bare: its lines read with one plain SELECT,
// each line's figures worked out in plain C++ from the formulas of the budget's kind (own kind,
// quick or FIEBDC), and written with prepared UPDATEs in one transaction, each line under its
// record lock. The benchmarks' bare sides run it where the program recalculates, and compare
// the program's figures with these, which no run of the program produced.
#include "presupuestogenerado.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace kuvo::bench {

// To `escala` parts (100: cents), ties to even.
inline double redondeo(double x, double escala)
{
    return std::nearbyint(x * escala) / escala;
}

struct RecalculoDesnudo {
    int tipus = 1;                      // 1 own kind, 2 quick, 3 FIEBDC
    QStringList columnas;               // written to every line, in this order
    struct Linea {
        int numreg = 0;
        bool conPrecioUd = false;       // T_PRECIO_UD is written first
        double precioUd = 0;
        QVariantList valores;           // of `columnas`
    };
    std::vector<Linea> lineas;
};

// What the recalculation writes to each line of project 1, worked out from what they hold.
inline RecalculoDesnudo calcularRecalculo(QSqlDatabase db)
{
    const auto ejecutar = [&](const QString &sql) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
        return q;
    };
    QSqlQuery p = ejecutar(QStringLiteral("SELECT TIPUSPRESUPTO, GV_TOTAL, PC_BFO, PC_GG FROM PROYECT WHERE IDPROYECT = 1"));
    if (!p.next())
        throw std::runtime_error("no project 1");
    RecalculoDesnudo r;
    r.tipus = p.value(0).toInt() == 2 || p.value(0).toInt() == 3 ? p.value(0).toInt() : 1;
    const double gvTotal = p.value(1).toDouble(), pcBfo = p.value(2).toDouble(), pcGg = p.value(3).toDouble();
    const int tipus = r.tipus;
    QSqlQuery t = ejecutar(
        tipus == 2   ? QStringLiteral("SELECT SUM(T_PRECIO_OPE) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND esAnexo = FALSE")
        : tipus == 3 ? QStringLiteral("SELECT SUM(COALESCE(T_COSTE_MO, 0) + COALESCE(T_COSTE_MAT, 0) + COALESCE(T_COSTE_MAQ, 0) "
                                      "+ COALESCE(T_COSTE_MEDAUX, 0)) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5")
                     : QStringLiteral("SELECT SUM(COALESCE(T_COSTE_MO, 0) + COALESCE(T_COSTE_MAT, 0)) FROM REN_PROY "
                                      "WHERE IDPROYECT = 1 AND Tipus = 5"));
    const double total = t.next() ? t.value(0).toDouble() : 0.0;

    r.columnas = QStringList{QStringLiteral("T_COSTE_VAR"), QStringLiteral("T_COSTE_OPE"), QStringLiteral("T_VALOR_REG"),
                             QStringLiteral("T_COSTE_REG"), QStringLiteral("T_VALOR_BFO"), QStringLiteral("T_VALOR_GG"),
                             QStringLiteral("T_PRESUPTO")};
    if (tipus != 2)
        r.columnas.prepend(QStringLiteral("T_PRECIO_OPE"));
    if (tipus == 2)
        r.columnas << QStringLiteral("CODBAS") << QStringLiteral("CODCAP") << QStringLiteral("CODOBR") << QStringLiteral("CODOPE");
    if (tipus == 3)
        r.columnas << QStringLiteral("REND_MO");
    if (tipus != 1)
        r.columnas << QStringLiteral("REND_OP") << QStringLiteral("REND_AY") << QStringLiteral("REND_PE")
                   << QStringLiteral("RendTMLRapid");

    QSqlQuery q = ejecutar(QStringLiteral(
        "SELECT NUMREG, MEDICION, TieneDescompuesto, esAnexo, T_PRECIO_UD, T_PRECIO_OPE, T_COSTE_MO, T_COSTE_MAT, "
        "T_COSTE_MAQ, T_COSTE_MEDAUX, CostUdMo, CostUdMat, CostUdMaq, CostUdMedAux, TpcCRMO, TpcCRMAT, TpcCRMAQ, "
        "TpcCRBfo, CodPartA, CodPartB, CodPartC, REND_MO, CoefMOEstimat, PHORA_OP, PHORA_AY, PHORA_PE "
        "FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
    const auto r2 = [](double x) { return redondeo(x, 100); };
    const auto r4 = [](double x) { return redondeo(x, 10000); };
    const double shares[] = {0.59, 0.15, 0.26}; // skilled worker, helper, labourer
    while (q.next()) {
        const auto v = [&q](int i) { return q.value(i).toDouble(); };
        RecalculoDesnudo::Linea l;
        l.numreg = q.value(0).toInt();
        const double medicion = v(1);
        const bool descompuesto = q.value(2).toBool();
        double precioOpe = v(5), costeVar = 0;
        if (tipus == 2) {
            if (!q.value(3).toBool() && total != 0.0) {
                // The share is kept to ten-thousandths (as money) and then to the cent.
                char texto[64];
                std::snprintf(texto, sizeof texto, "%.15g", precioOpe / total * gvTotal);
                costeVar = r2(r4(std::strtod(texto, nullptr)));
            }
        } else {
            const bool costesUnitarios = tipus == 3 && !(q.value(10).isNull() && q.value(11).isNull()
                                                         && q.value(12).isNull() && q.value(13).isNull());
            if (descompuesto && costesUnitarios) {
                l.conPrecioUd = true;
                l.precioUd = r4((v(14) / 100 + 1) * v(10) + (v(15) / 100 + 1) * v(11) + (v(16) / 100 + 1) * v(12) + v(13));
                precioOpe = r2(l.precioUd * medicion);
            } else if (descompuesto) {
                precioOpe = v(6) + v(7) + (tipus == 3 ? v(8) + v(9) : 0.0);
                if (medicion != 0.0 || tipus == 3) {
                    l.conPrecioUd = true;
                    l.precioUd = medicion != 0.0 ? r4(precioOpe / medicion) : 0.0;
                } else {
                    precioOpe = 0.0; // the unit price stays as it was
                }
            } else {
                precioOpe = r2(v(4) * medicion);
            }
            costeVar = total != 0.0 ? r2(precioOpe / total * gvTotal) : 0.0;
            l.valores << precioOpe;
        }
        const double costeOpe = r2(costeVar + precioOpe);
        const double valorReg = r2(v(17) * costeOpe / 100.0);
        const double costeReg = r2(valorReg + costeOpe);
        const double valorBfo = r2(pcBfo * costeReg / 100.0), valorGg = r2(pcGg * costeReg / 100.0);
        l.valores << costeVar << costeOpe << valorReg << costeReg << valorBfo << valorGg
                  << r2(r2(pcBfo * costeReg / 100.0) + costeReg + r2(pcGg * costeReg / 100.0));
        if (tipus == 2)
            l.valores << QStringLiteral("MAN") << QStringLiteral("%1").arg(q.value(18).toInt(), 3, 10, QLatin1Char('0'))
                      << QStringLiteral("%1").arg(q.value(19).toInt(), 3, 10, QLatin1Char('0'))
                      << QStringLiteral("%1").arg(q.value(20).toInt(), 3, 10, QLatin1Char('0'));
        if (tipus == 3)
            l.valores << v(21); // an empty yield becomes 0
        if (tipus != 1) {
            double mayor = 0;
            for (int k = 0; k < 3; ++k) {
                const double phora = v(23 + k);
                double rend = 0;
                if (phora != 0.0 && medicion != 0.0)
                    rend = tipus == 3 && descompuesto ? r4(v(21) * shares[k]) : r4(v(22) * costeReg * shares[k] / phora / medicion);
                l.valores << rend;
                mayor = std::max(mayor, rend);
            }
            l.valores << mayor;
        }
        r.lineas.push_back(std::move(l));
    }
    return r;
}

// Writes what `calcularRecalculo` worked out, each line under its record lock, in one transaction.
inline void escribirRecalculo(db::Connection &c, BloqueoDesnudo &bloqueo, const RecalculoDesnudo &r)
{
    QString asignaciones;
    for (const QString &col : r.columnas)
        asignaciones += (asignaciones.isEmpty() ? QString() : QStringLiteral(", ")) + col + QStringLiteral(" = ?");
    const QString donde = QStringLiteral(" WHERE IDPROYECT = 1 AND NUMREG = ?");
    QSqlQuery conPrecio(c.database()), sinPrecio(c.database());
    if (!conPrecio.prepare(QStringLiteral("UPDATE REN_PROY SET T_PRECIO_UD = ?, ") + asignaciones + donde)
        || !sinPrecio.prepare(QStringLiteral("UPDATE REN_PROY SET ") + asignaciones + donde))
        throw std::runtime_error("the bare recalculation's updates cannot be prepared");
    db::Transaction tx(c);
    for (const RecalculoDesnudo::Linea &l : r.lineas) {
        QSqlQuery &q = l.conPrecioUd ? conPrecio : sinPrecio;
        int at = 0;
        if (l.conPrecioUd)
            q.bindValue(at++, l.precioUd);
        for (const QVariant &v : l.valores)
            q.bindValue(at++, v);
        q.bindValue(at, l.numreg);
        escribirLineaBloqueada(bloqueo, q, l.numreg);
    }
    tx.commit();
}

// Reads, works out and writes the recalculation of project 1.
inline void recalcularDesnudo(db::Connection &c, BloqueoDesnudo &bloqueo)
{
    escribirRecalculo(c, bloqueo, calcularRecalculo(c.database()));
}

} // namespace kuvo::bench
