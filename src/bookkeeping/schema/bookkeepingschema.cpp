/*
 * Describes three tables to the registry the caller passes in, and keeps no state of its own. Each
 * declaration is a table name, an ordered list of column names with their types, and a last string
 * naming the key columns, joined by a semicolon where there are two. The tables refer to one
 * another by plain Integer columns, such as IdAsiento in both the journal and the due dates, and
 * no relation between them is declared here. The three calls do not depend on each other's
 * results.
 */
#include "bookkeeping/schema/bookkeepingschema.h"

#include "platform/db/schema.h"

namespace kuvo::bookkeeping {

// Column order is part of the contract for BD_DIARIO and BD_VTOS, since their writers give values
// by position. Debe and Haber are the seventh and eighth columns of BD_DIARIO and both are Money,
// so swapping them would exchange the amounts without any type mismatch; ImporteAPagar and
// ImporteACobrar hold the same two places in BD_VTOS. A column added, moved or removed needs the
// same change in each positional insert. The account columns are Char(7) in all three tables and
// RefFactura is Char(20) in both that have it, so a change of width should be made in step.
void registerSchema(db::SchemaRegistry &registry)
{
    // Journal lines, inserted positionally by every writer of entries.
    registry.add(db::declareTable("BD_DIARIO",
                       {{"IdAsiento", "Integer"},
                        {"IdApunte", "Integer"},
                        {"TipoAsiento", "Integer"},
                        {"FechaAsiento", "Date"},
                        {"Cuenta", "Char(7)"},
                        {"Concepto", "Char(75)"},
                        {"Debe", "Money"},
                        {"Haber", "Money"},
                        {"Flag", "Logical"},
                        {"IdProyecto", "Integer"},
                        {"RefFactura", "Char(20)"}},
                       "IdAsiento;IdApunte"));

    // Due dates of customer and supplier documents, inserted positionally by the invoice records.
    registry.add(db::declareTable("BD_VTOS",
                       {{"IdVencimiento", "Integer"},
                        {"IdTipo", "Char(1)"},
                        {"IdFactura", "Integer"},
                        {"RefFactura", "Char(20)"},
                        {"FechaFactura", "Date"},
                        {"FechaVencimiento", "Date"},
                        {"ImporteAPagar", "Money"},
                        {"ImporteACobrar", "Money"},
                        {"Cliente", "Integer"},
                        {"Proveedor", "Integer"},
                        {"CuentaCliente", "Char(7)"},
                        {"CuentaProveedor", "Char(7)"},
                        {"CuentaBanco", "Char(7)"},
                        {"DocPago", "Char(30)"},
                        {"FlagPagado", "Logical"},
                        {"IdAsiento", "Integer"},
                        {"NumRecibos", "Char(15)"},
                        {"IdProyecto", "Integer"},
                        {"FlagCobroPago", "Char(1)"}},
                       "IdVencimiento"));

    // Staff payment notes: payrolls, advances and extra payments.
    registry.add(db::declareTable("BD_PERSONAL",
                       {{"IdNota", "Integer"},
                        {"TipoNota", "Integer"},
                        {"FechaNota", "Date"},
                        {"Proyecto", "Integer"},
                        {"Obrero", "Integer"},
                        {"CuentaObrero", "Char(7)"},
                        {"CuentaContrapartida", "Char(7)"},
                        {"DescContrapartida", "Char(30)"},
                        {"Concepto", "Char(50)"},
                        {"BaseImponible", "Money"},
                        {"SegSocial", "Money"},
                        {"TotalSegSocial", "Money"},
                        {"Irpf", "Money"},
                        {"TotalIrpf", "Money"},
                        {"TotalNetoObrero", "Money"},
                        {"FormaPago", "Char(30)"},
                        {"DocPago", "Char(30)"},
                        {"Pago", "Money"},
                        {"CuentaPago", "Char(7)"},
                        {"AnticiposPagados", "Money"},
                        {"IdAsientoNota", "Integer"},
                        {"ProrrataExtras", "Money"},
                        {"CosteEmpresaSS", "Money"},
                        {"SB_DIAS", "Money"},
                        {"SB_VALOR", "Money"},
                        {"SB", "Money"},
                        {"PC_DIAS", "Money"},
                        {"PC_VALOR", "Money"},
                        {"PC", "Money"},
                        {"PL_DIAS", "Money"},
                        {"PL_VALOR", "Money"},
                        {"PL", "Money"},
                        {"PTR_DIAS", "Money"},
                        {"PTR_VALOR", "Money"},
                        {"PTR", "Money"}},
                       "IdNota"));
}

} // namespace kuvo::bookkeeping
