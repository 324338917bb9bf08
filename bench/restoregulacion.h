#pragma once

// The last step of a regulation to a new total, done bare: the cents that the lines' rounding
// leaves go to the largest lines, each moved by whole cents of its regulated cost, so the asked
// total is met exactly. The bare sides of the regulation benchmarks write these regulators with
// their own prepared UPDATE and recalculate once more, bare too.
#include "presupuestogenerado.h"
#include "recalculodesnudo.h"

#include "platform/db/connection.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kuvo::bench {

inline double centimos(double v) { return std::round(v * 100.0) / 100.0; }

// A line's budget from its regulated cost: profit and general expenses each to the cent.
inline double presupuestoLinea(double coste, double pcBfo, double pcGg)
{
    const auto r2 = [](double x) { return redondeo(x, 100); };
    return r2(r2(pcBfo * coste / 100.0) + coste + r2(pcGg * coste / 100.0));
}

// Writes, bare, the regulators that take the recalculated lines from their sum to `total` to the
// cent, moving the largest lines' regulated costs by whole cents; whether any was written.
inline bool escribirRestoRegulacion(db::Connection &c, BloqueoDesnudo &bloqueo, QSqlQuery &update, double total)
{
    QSqlQuery pc = c.exec(db::SqlStatement("SELECT PC_BFO, PC_GG FROM PROYECT WHERE IDPROYECT = 1"));
    pc.next();
    const double pcBfo = pc.value(0).toDouble(), pcGg = pc.value(1).toDouble();
    struct Linea {
        int numreg;
        double costeOpe, costeReg, presupto;
    };
    std::vector<Linea> lineas;
    double suma = 0;
    QSqlQuery q = c.exec(db::SqlStatement(
        "SELECT NUMREG, T_COSTE_OPE, T_COSTE_REG, T_PRESUPTO FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
    while (q.next()) {
        lineas.push_back({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
        suma += lineas.back().presupto;
    }
    std::sort(lineas.begin(), lineas.end(), [](const Linea &a, const Linea &b) {
        if (std::abs(a.presupto) != std::abs(b.presupto))
            return std::abs(a.presupto) > std::abs(b.presupto);
        return a.numreg < b.numreg;
    });
    double resto = centimos(total - suma);
    const double margen = presupuestoLinea(100.0, pcBfo, pcGg) / 100.0;
    bool escrito = false;
    for (const Linea &l : lineas) {
        if (std::abs(resto) < 0.005)
            break;
        if (std::abs(l.costeOpe) < 0.005)
            continue;
        const double meta = l.presupto + resto;
        const int centro = static_cast<int>(std::lround(resto / (margen != 0.0 ? margen : 1.0) * 100.0));
        double mejorCoste = l.costeReg, mejorPresupto = l.presupto;
        for (int k = centro - 3; k <= centro + 3; ++k) {
            const double coste = centimos(l.costeReg + k / 100.0);
            const double p = presupuestoLinea(coste, pcBfo, pcGg);
            if (std::abs(p - meta) < std::abs(mejorPresupto - meta) - 1e-9)
                mejorCoste = coste, mejorPresupto = p;
        }
        if (mejorCoste == l.costeReg)
            continue;
        update.bindValue(0, (mejorCoste - l.costeOpe) * 100.0 / l.costeOpe);
        update.bindValue(1, l.numreg);
        escribirLineaBloqueada(bloqueo, update, l.numreg);
        escrito = true;
        resto = centimos(resto - (mejorPresupto - l.presupto));
    }
    return escrito;
}

} // namespace kuvo::bench
