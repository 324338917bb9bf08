#pragma once

#include "platform/db/money.h"
#include "platform/db/sqlstatement.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db

namespace kuvo::purchasing::facturas_prov {

// What the supplier invoice search chose, for the list and its listings: fixed conditions with
// their values bound.
struct CriteriosFacturasProv {
    bool porFechas = true;
    QDate desde;
    QDate hasta;
    bool porProveedor = false;
    int proveedor = 0;
    bool porProyecto = false;
    int proyecto = 0;
    QString texto; // the list's caption

    // "WHERE …" over the invoice columns, prefixed "f." for the list's joined statement or bare
    // for the view; nothing when no condition applies.
    db::SqlStatement Condicion(bool conAlias) const;
    // The month of the day: its first to its last day.
    static CriteriosFacturasProv Mes(const QDate &hoy);
};

// The documents of the criteria with the supplier's name and NIF and the project's description,
// by date and number.
db::SqlStatement Sentencia_Facturas(const CriteriosFacturasProv &criterios);
// The four signed amounts of a credit note negated, as calculated fields of the list's rows.
void Anadir_Importes_Firmados(db::Dataset &consulta);

// One supplier's signed sums over the criteria.
struct AcumuladoProveedor {
    int proveedor = 0;
    QString nombre, nif, cuenta; // the supplier's name, NIF and sub-account
    Money importe, iva, irpf, total;
};
// Per supplier, by number; with `limite` only those whose tax bases add up to more than it.
QList<AcumuladoProveedor> Acumulados(db::Connection &c, const CriteriosFacturasProv &criterios,
                                     const Money *limite = nullptr);
// The threshold of the declaration of operations with third parties.
inline Money Limite_347() { return Money::fromInt(3000); }

} // namespace kuvo::purchasing::facturas_prov
