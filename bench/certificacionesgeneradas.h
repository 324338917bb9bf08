/*
 * Fills the certification, due-date and journal tables by plain arithmetic on loop counters, with
 * no random values, so the same budget and sizes give the same rows. The budget lines of project 1
 * must exist first, as their numbers are read before the inserts and spread over the
 * certifications. A certification's number then links its header, its detail rows and its due
 * dates. Ids start at 1 on each call, so a second call on one database would repeat them.
 */
#pragma once

// The certifications the benchmarks open and register: on project 1 of a generated budget,
// certifications of the four kinds, most of them certifying budget lines, some with extras or
// free lines, each with its invoice's due dates (part of them collected), and a journal as
// large as asked.
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include <vector>

namespace kuvo::bench {

// The defaults give 75,000 certified lines (150 by 500), 600 due dates and no journal. If
// certificaciones is not above conLineas, every certification is of kind 0.
struct FormaCertificaciones {
    int certificaciones = 200;
    int conLineas = 150;         // the first ones, of kind 0
    int lineasPorCertificacion = 500;
    int vencimientosPorFactura = 3; // every certification registered, with this many due dates
    int lineasDiario = 0;        // journal lines besides, three to an entry
};

inline void generarCertificaciones(db::Connection &c, const FormaCertificaciones &f)
{
    db::Transaction tx(c);
    std::vector<int> lineas;
    {
        QSqlQuery q = c.exec(db::SqlStatement("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 ORDER BY NUMREG"));
        while (q.next())
            lineas.push_back(q.value(0).toInt());
    }
    db::SqlStatement cert("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, FECHA, TPCDTO, "
                          "TPCRET, TPCANT, IVAENANT, PC_IVA, TipusCertif, DocumentId, OPCION) VALUES (1, :i, :n, :n, :f, "
                          ":dto, :ret, :ant, FALSE, 21, :t, :d, :o)");
    db::SqlStatement linea("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION) VALUES (1, :i, :o, :m)");
    db::SqlStatement extra("INSERT INTO CERTEXTRAS (IDPROYECT, IDCERTIFICACIO, DESCRI, IMPORT, TIPUSCERTIF) "
                           "VALUES (1, :i, 'Anticipo de obra', :m, :t)");
    db::SqlStatement libre("INSERT INTO CERTLIBRE (IdProyect, IDCERTIFICACIO, IDLINIA, NUM, DESCRIP, MEDICION, PRECIOUD, "
                           "TOTAL) VALUES (1, :i, :l, '1', 'Trabajos fuera de presupuesto', :m, 12.5, :t)");
    db::SqlStatement vto("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, FechaVencimiento, ImporteAPagar, "
                         "ImporteACobrar, FlagPagado, IdProyecto) VALUES (:v, 'C', :f, :fv, 0, :a, :p, 1)");
    int idVto = 0;
    for (int i = 1; i <= f.certificaciones; ++i) {
        // Past the first conLineas the kinds rotate by the remainder: 151 gives 2, 152 gives 3,
        // 153 gives 1.
        const int tipo = i <= f.conLineas ? 0 : 1 + (i % 3);
        cert.bind("i", i).bind("n", QString::number(i)).bind("f", QDate(2026, 1, 1).addDays(i));
        cert.bind("dto", i % 4 == 0 ? 2.5 : 0.0).bind("ret", i % 5 == 0 ? 5.0 : 0.0).bind("ant", 0.0);
        // The document id is the number the due dates below carry as IdFactura; 0 stands when
        // there are none.
        cert.bind("t", tipo).bind("d", f.vencimientosPorFactura > 0 ? i : 0).bind("o", 1 + i % 2);
        c.execute(cert);
        if (tipo == 0) {
            for (int k = 0; k < f.lineasPorCertificacion && !lineas.empty(); ++k) {
                // Each certification starts seven lines further on and wraps at the end of the
                // budget. With 1,000 lines, certification 150 starts at index 50 (1050 % 1000).
                // Asking for more lines than the budget has repeats some within one certification.
                linea.bind("i", i).bind("o", lineas[std::size_t((i * 7 + k) % int(lineas.size()))]);
                c.execute(linea.bind("m", 0.125 * (1 + (i + k) % 9)));
            }
        } else if (tipo == 2) {
            // The total keeps to quantity by the fixed unit price: the third line is 3 at 12.5, so
            // 37.5.
            for (int l = 1; l <= 3; ++l)
                c.execute(libre.bind("i", i).bind("l", l).bind("m", 1.0 * l).bind("t", 12.5 * l));
        } else {
            c.execute(extra.bind("i", i).bind("m", 1000.0 + i).bind("t", tipo));
        }
        for (int v = 0; v < f.vencimientosPorFactura; ++v) {
            // The due-date id runs on across certifications, while the dates step 30 days:
            // certification 1 falls due on 2 March, 1 April and 1 May.
            vto.bind("v", ++idVto).bind("f", i).bind("fv", QDate(2026, 3, 1).addDays(i + 30 * v));
            c.execute(vto.bind("a", 100.0 + v).bind("p", (i + v) % 2 == 0));
        }
    }
    db::SqlStatement diario("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Cuenta, Concepto, "
                            "Debe, Haber, Flag, IdProyecto, RefFactura) VALUES (:a, :n, :t, :f, :c, 'Asiento', :d, :h, "
                            "FALSE, 1, :r)");
    for (int k = 0; k < f.lineasDiario; ++k) {
        const int asiento = 1 + k / 3;
        diario.bind("a", asiento).bind("n", 1 + k % 3).bind("t", asiento % 2 ? 1 : 3);
        diario.bind("f", QDate(2025, 1, 1).addDays(asiento % 700)).bind("c", QStringLiteral("4300001"));
        diario.bind("d", k % 3 == 0 ? 121.0 : 0.0).bind("h", k % 3 == 0 ? 0.0 : 50.0);
        c.execute(diario.bind("r", QString::number(asiento)));
    }
    c.refreshStatistics({QStringLiteral("CERTMASTER"), QStringLiteral("CERTLINEES"), QStringLiteral("CERTEXTRAS"),
                         QStringLiteral("CERTLIBRE"), QStringLiteral("BD_VTOS"), QStringLiteral("BD_DIARIO")});
}

} // namespace kuvo::bench
