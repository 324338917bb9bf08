#pragma once

// The own-kind budget the benchmarks open, recalculate and change: project 1 with its lines
// spread evenly over chapters and work units, the chapters and work units in their tables or,
// as a budget left open, as header rows among the lines.
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <QString>

namespace kuvo::bench {

struct FormaPresupuesto {
    int lineas = 10000;
    int capitulos = 200;
    int uobras = 200; // in all, a whole number of them per chapter
    bool cabecerasEntreLineas = true;
    bool tablasCapitulos = false;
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
        "PHORA_AY, PHORA_PE, CoefMOEstimat, TieneDescompuesto, esAnexo) "
        "VALUES (1, :n, 'P1', 5, :a, :b, :c, :k, 'm2', :t, :memo, :med, :pud, :mo, :mat, :cr, 21.4, 17.9, "
        "16.2, 0.35, :desc, FALSE)");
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
        c.execute(line);
    }
    tx.commit();
}

} // namespace kuvo::bench
