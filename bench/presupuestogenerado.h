#pragma once

// The own-kind budget the benchmarks open, recalculate and change: project 1 with its lines
// spread evenly over chapters and work units, the chapters and work units in their tables or,
// as a budget left open, as header rows among the lines.
#include "bloqueosdesnudos.h"
#include "pair.h"

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace kuvo::bench {

struct FormaPresupuesto {
    int lineas = 10000;
    int capitulos = 200;
    int uobras = 200; // in all, a whole number of them per chapter
    bool cabecerasEntreLineas = true;
    bool tablasCapitulos = false;
    // Two lines in three (those with a breakdown) get labour yields, and one in three two
    // materials and a labour row.
    bool conDescomposicion = false;
};

inline void generarPresupuesto(db::Connection &c, const FormaPresupuesto &f)
{
    db::Transaction tx(c);
    c.execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, GV_TOTAL, PC_BFO, PC_GG, "
                               "ModoNumeraPartida) VALUES (1, 'P1', 'Bloque de 24 viviendas', 1, 185000, 6, 13, 2)"));
    db::SqlStatement chapter("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, TEXTO) VALUES (1, :n, 2, :a, :t)");
    db::SqlStatement line(
        "INSERT INTO REN_PROY (IDPROYECT, NUMREG, CODPROY, Tipus, CodPartA, CodPartB, CodPartC, CODKUVO, "
        "UNIDAD, TEXTO, OPMEMO, MEDICION, T_PRECIO_UD, T_COSTE_MO, T_COSTE_MAT, TpcCRBfo, PHORA_OP, "
        "PHORA_AY, PHORA_PE, REND_OP, REND_AY, REND_PE, CoefMOEstimat, TieneDescompuesto, esAnexo) "
        "VALUES (1, :n, 'P1', 5, :a, :b, :c, :k, 'm2', :t, :memo, :med, :pud, :mo, :mat, :cr, 21.4, 17.9, "
        "16.2, :rop, :ray, :rpe, 0.35, :desc, FALSE)");
    db::SqlStatement material("INSERT INTO REN_MATER (IDPROYECT, NUMREG, CAMBIO, CODMAT, UNIDAD, DESCRIP, RENDTO, PRECIO, "
                              "CR_MAT, TOTAL, ORDEN1, ORDEN2) VALUES (1, :n, '', :cod, :ud, :des, :r, :p, :cr, :t, :o1, :o2)");
    db::SqlStatement grupo("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, "
                           "CODPARTAUSER, ESANEXO) VALUES (1, :a, 'EDI', 'C01', :d, :t, :u, FALSE)");
    db::SqlStatement subgrupo("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, "
                              "DESCRI, SHORTDESCRI, CODPARTAUSER, CODPARTBUSER, ESANEXO) VALUES (1, :a, :b, 'EDI', 'C01', "
                              "'O01', :d, :t, :ua, :ub, FALSE)");
    const int porCapitulo = f.uobras / f.capitulos;
    const auto primeraLinea = [&](int uobra) { return (qint64(uobra) * f.lineas + f.uobras - 1) / f.uobras; };
    int numreg = 0;
    int capituloAnterior = 0, uobraAnterior = -1;
    for (int i = 0; i < f.lineas; ++i) {
        const int a = 1 + int(qint64(i) * f.capitulos / f.lineas);
        const int uobra = int(qint64(i) * f.uobras / f.lineas);
        const int b = 1 + uobra - (a - 1) * porCapitulo;
        const int l = 1 + int(i - primeraLinea(uobra));
        if (a != capituloAnterior) {
            if (f.cabecerasEntreLineas) {
                chapter.bind("n", ++numreg).bind("a", a).bind("t", QStringLiteral("Capítulo %1").arg(a));
                c.execute(chapter);
            }
            if (f.tablasCapitulos) {
                grupo.bind("a", a).bind("t", QStringLiteral("Capítulo %1").arg(a)).bind("u", QString::number(a));
                c.execute(grupo.bind("d", QStringLiteral("Capítulo %1: obras de fábrica, cubiertas y acabados").arg(a)));
            }
            capituloAnterior = a;
        }
        if (uobra != uobraAnterior && f.tablasCapitulos) {
            subgrupo.bind("a", a).bind("b", b).bind("t", QStringLiteral("Unidad %1.%2").arg(a).arg(b));
            subgrupo.bind("ua", QString::number(a)).bind("ub", QString::number(b));
            c.execute(subgrupo.bind("d", QStringLiteral("Unidad de obra %1.%2 con su descripción completa").arg(a).arg(b)));
        }
        uobraAnterior = uobra;
        line.bind("n", ++numreg).bind("a", a).bind("b", b).bind("c", l)
            .bind("k", QStringLiteral("E%1").arg(i % 700, 6, 10, QLatin1Char('0')))
            .bind("t", QStringLiteral("Fábrica de ladrillo cerámico hueco doble, tipo %1").arg(i % 97))
            .bind("memo", QStringLiteral("Recibido con mortero de cemento M-5, incluso replanteo, nivelación, "
                                         "limpieza y medios auxiliares. Variante %1.").arg(i))
            .bind("med", 1.0 + (i % 37) * 2.75)
            .bind("pud", 4.85 + (i % 53) * 1.37)
            .bind("mo", 18.2 + (i % 41) * 3.1)
            .bind("mat", 11.6 + (i % 29) * 4.25)
            .bind("cr", 2.5 + (i % 5) * 2.5)
            .bind("desc", i % 3 != 0);
        const bool descompuesta = f.conDescomposicion && i % 3 != 0;
        line.bind("rop", descompuesta ? QVariant(0.35 + (i % 7) * 0.1) : QVariant())
            .bind("ray", descompuesta ? QVariant(0.2 + (i % 5) * 0.05) : QVariant())
            .bind("rpe", descompuesta ? QVariant(i % 4 == 0 ? 0.0 : 0.5 + (i % 3) * 0.25) : QVariant());
        c.execute(line);
        if (f.conDescomposicion && i % 3 == 1) {
            struct Fila {
                const char *cod, *ud, *des;
                double rendto, precio, cr;
                int orden1, orden2;
            };
            const double r = 0.1 + (i % 11) * 0.05;
            for (const Fila &m : {Fila{"CEM", "t", "Cemento CEM II", r, 98.75, 5, 1, 0},
                                  Fila{"ARE", "m3", "Arena de río", r * 2, 17.3, 0, 2, 0},
                                  Fila{"MOOP", "h", "Oficial 1ª", 0.35 + (i % 7) * 0.1, 21.4, 0, 0, 1}})
                c.execute(material.bind("n", numreg).bind("cod", QLatin1String(m.cod)).bind("ud", QLatin1String(m.ud))
                              .bind("des", QString::fromUtf8(m.des)).bind("r", m.rendto).bind("p", m.precio)
                              .bind("cr", m.cr)
                              .bind("t", QVariant::fromValue(Money::fromDouble(m.rendto * m.precio * (1 + m.cr / 100))))
                              .bind("o1", m.orden1).bind("o2", m.orden2));
        }
    }
    // As a generated or imported budget leaves them.
    c.refreshStatistics({QStringLiteral("PROYECT"), QStringLiteral("REN_PROY"), QStringLiteral("REN_MATER"),
                         QStringLiteral("PARTIDESGRUP"), QStringLiteral("PARTIDESSUBGRUP")});
    tx.commit();
}

// The generated budget made a FIEBDC one, numbered automatically, 2,150 m² built, its lines,
// chapters and work units in the base "FIE", within the caller's transaction; the numbers of its
// lines in order.
inline std::vector<int> presupuestoFiebdc(db::Connection &c)
{
    c.execute(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 3, AutoNumerar = TRUE, FmtPartA = '%d', "
                               "FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.', M2_CONSTR = 2150 "
                               "WHERE IDPROYECT = 1"));
    c.execute(db::SqlStatement("UPDATE REN_PROY SET CODBAS = 'FIE' WHERE IDPROYECT = 1"));
    c.execute(db::SqlStatement("UPDATE PARTIDESGRUP SET CODBAS = 'FIE' WHERE IDPROYECT = 1"));
    c.execute(db::SqlStatement("UPDATE PARTIDESSUBGRUP SET CODBAS = 'FIE' WHERE IDPROYECT = 1"));
    QSqlQuery q = c.exec(db::SqlStatement("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 ORDER BY NUMREG"));
    std::vector<int> numeros;
    while (q.next())
        numeros.push_back(q.value(0).toInt());
    return numeros;
}

// What the project's lines (Tipus 5) hold in the columns: the number of lines and, per column
// in ten-thousandths, the sum over the lines and a sum weighted by line number (a value on the
// wrong line changes it).
inline Outcome lineasEscritas(db::Connection &c, const QStringList &columnas)
{
    QSqlQuery q = c.exec(db::SqlStatement(
        QStringLiteral("SELECT NUMREG, %1 FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5").arg(columnas.join(u','))));
    const auto n = static_cast<std::size_t>(columnas.size());
    std::int64_t lineas = 0;
    std::vector<std::int64_t> sumas(n), ponderadas(n);
    while (q.next()) {
        ++lineas;
        const std::int64_t peso = q.value(0).toInt() % 97;
        for (std::size_t k = 0; k < n; ++k) {
            const std::int64_t unidades = Money::fromDouble(q.value(static_cast<int>(k) + 1).toDouble()).units();
            sumas[k] += unidades;
            ponderadas[k] += unidades * peso;
        }
    }
    Outcome o;
    o.add("lines", lineas);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string nombre = columnas[static_cast<qsizetype>(k)].toStdString();
        o.add(nombre, sumas[k]).add(nombre + " weighted", ponderadas[k]);
    }
    return o;
}

// Runs the prepared statement, its values bound, for line `numreg` of project 1 under the
// line's record lock, taken and released bare as a write of a line takes it; throws when another
// connection holds the line or the statement changes no row.
inline void escribirLineaBloqueada(BloqueoDesnudo &bloqueo, QSqlQuery &q, int numreg)
{
    constexpr qint64 tabla = 1, primeraFila = 1 << 20;
    if (!bloqueo.tomar(tabla, primeraFila + numreg))
        throw std::runtime_error("a line is locked");
    const bool escrita = q.exec() && q.numRowsAffected() == 1;
    bloqueo.soltar(tabla, primeraFila + numreg);
    if (!escrita)
        throw std::runtime_error("a bare update failed");
}

// The project's rows by Tipus (count, chapter sum, a sum of their places and `numeros`, an
// expression over them), then each of `escalares` as one more figure: what a change of the
// budget's structure left, the same on both sides of a pair.
inline Outcome estructuraEscrita(db::Connection &c, const QString &numeros, std::initializer_list<const char *> escalares)
{
    Outcome o;
    QSqlQuery q = c.exec(db::SqlStatement(
        QStringLiteral("SELECT Tipus, COUNT(*), SUM(CodPartA), SUM(CAST(CodPartA AS BIGINT) * 1000000 + CodPartB * 1000 + "
                       "CodPartC), SUM(%1) FROM REN_PROY WHERE IDPROYECT = 1 GROUP BY Tipus ORDER BY Tipus")
            .arg(numeros)));
    while (q.next()) {
        const std::string t = std::to_string(q.value(0).toInt());
        o.add(t + " rows", q.value(1).toLongLong()).add(t + " chapters", q.value(2).toLongLong());
        o.add(t + " places", q.value(3).toLongLong()).add(t + " numbers", q.value(4).toLongLong());
    }
    q.finish();
    for (const char *sql : escalares)
        o.add(sql, c.scalar(db::SqlStatement(sql)).toLongLong());
    return o;
}

} // namespace kuvo::bench
