#pragma once

#include "platform/db/sqlstatement.h"

#include <QDate>
#include <QString>

namespace kuvo::certification {

// What the customer invoice search chose, for the list and its listings: fixed conditions with
// their values bound.
struct CriteriosFacturas {
    // Which rows the list shows.
    enum Tipo { Registradas = 1, Pendientes = 2, Todas = 3 };

    bool porFechas = true;
    QDate desde;
    QDate hasta;
    bool porCliente = false;
    int cliente = 0;
    bool porProyecto = false;
    int proyecto = 0;
    int tipo = Todas;
    // The caption that describes them; it heads every listing.
    QString texto;

    // The current month of that day, every customer, project and kind.
    static CriteriosFacturas Mes(const QDate &hoy);

    // The conditions of the registered invoices (alias f, also on vwFacclien) and of the three
    // pending parts: 2 budget certifications, 3 advances and retentions, 4 without budget.
    db::SqlStatement Condicion_Registradas() const;
    db::SqlStatement Condicion_Pendientes(int parte) const;
};

// The list's statement: registered invoices (credit notes negated), certifications still to
// invoice, or both, by date. Columns IdFactura, FechaFactura, NomCliente, NifCliente,
// CuentaContrapartida, RefFactura, DescProyecto, Concepto, BaseImponible, Iva, TotalIva,
// TotalFactura, Registrada.
db::SqlStatement Sentencia_Facturas(const CriteriosFacturas &criterios);

// The registered invoices of the criteria summed per customer from vwFacclien, whatever kind the
// list shows: cliente, NomCliente, NifCliente and the exact sums SumaImporte, SumaIva, SumaIrpf,
// SumaTotalFactura.
db::SqlStatement Sentencia_Acumulados(const CriteriosFacturas &criterios);

} // namespace kuvo::certification
