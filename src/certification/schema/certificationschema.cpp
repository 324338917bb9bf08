#include "certification/schema/certificationschema.h"

#include "platform/db/schema.h"

namespace kuvo::certification {

void registerSchema(db::SchemaRegistry &registry)
{
    // One certification of a project; DocumentId names its customer invoice once registered.
    registry.add(db::declareTable("CERTMASTER",
                       {{"IDPROYECT", "Integer"},
                        {"IDCERTIFICACIO", "Integer"},
                        {"NUMCERTIFICACIO", "Char(16)"},
                        {"NUMFACTURA", "Char(16)"},
                        {"FECHA", "Date"},
                        {"FPAGO", "Char(64)"},
                        {"DOCPAGO", "Char(64)"},
                        {"TPCDTO", "Double"},
                        {"IMPORTDTO", "Double"},
                        {"TPCRET", "Double"},
                        {"IMPORTRET", "Double"},
                        {"TPCANT", "Double"},
                        {"IMPORTANT", "Double"},
                        {"IVAENANT", "Logical"},
                        {"PC_IVA", "Double"},
                        {"OBS", "Memo"},
                        {"TipusCertif", "ShortInt"},
                        {"ImportRetFact", "Double"},
                        {"ImportAntFact", "Double"},
                        {"DocumentId", "Integer"},
                        {"OPCION", "Integer"}},
                       "IDPROYECT;IDCERTIFICACIO"));

    // Certified quantities of budget lines (IDOPERACIO is the line's NUMREG). TIPUS is a number
    // that nothing writes.
    registry.add(db::declareTable("CERTLINEES",
                       {{"IDPROYECT", "Integer"},
                        {"IDCERTIFICACIO", "Integer"},
                        {"IDOPERACIO", "Integer"},
                        {"MEDICION", "Double"},
                        {"MEDICIONANT", "Double"},
                        {"PREUUD", "Double"},
                        {"CODPARTA", "Integer"},
                        {"CODPARTB", "Integer"},
                        {"CODPARTC", "Integer"},
                        {"COSTOPERUD", "Double"},
                        {"TIPUS", "Double"}},
                       "IDPROYECT;IDCERTIFICACIO;IDOPERACIO",
                       {{"PRIMARY", "IDPROYECT;IDCERTIFICACIO;IDOPERACIO", true},
                        {"IDPROYECT", "IDPROYECT"},
                        {"IDCERTIFICACIO", "IDCERTIFICACIO"},
                        {"IDOPERACIO", "IDOPERACIO"},
                        {"CODPARTA", "CODPARTA"},
                        {"CODPARTB", "CODPARTB"},
                        {"CODPARTC", "CODPARTC"},
                        {"TIPUS", "TIPUS"}}));

    // The amount of an advance or retention certification: one row per certification.
    registry.add(db::declareTable("CERTEXTRAS",
                       {{"IDPROYECT", "Integer"},
                        {"IDCERTIFICACIO", "Integer"},
                        {"Codigo", "Char(16)"},
                        {"DESCRI", "Memo"},
                        {"IMPORT", "Double"},
                        {"TIPUSCERTIF", "Integer"}},
                       "IDPROYECT;IDCERTIFICACIO", {{"PRIMARY", "IDPROYECT;IDCERTIFICACIO", true}}));

    // Free lines of a certification without budget.
    registry.add(db::declareTable("CERTLIBRE",
                       {{"IdProyect", "Integer"},
                        {"IDCERTIFICACIO", "Integer"},
                        {"IDLINIA", "Integer"},
                        {"NUM", "Char(40)"},
                        {"UNIDADES", "Char(40)"},
                        {"DESCRIP", "Memo"},
                        {"MEDICION", "Double"},
                        {"PRECIOUD", "Double"},
                        {"TOTAL", "Double"}},
                       "IdProyect;IDCERTIFICACIO;IDLINIA",
                       {{"PROCERLIN", "IDPROYECT;IDCERTIFICACIO;IDLINIA", true}}));

    // Certified measurement rows of a line in a certification; every writer first deletes the
    // line's rows, so they have no key of their own.
    registry.add(db::declareTable("CERTMEDI",
                       {{"IdProyect", "Integer"},
                        {"NUMREG", "Integer"},
                        {"IDCERTIFICACIO", "Integer"},
                        {"IdMedi", "Integer"},
                        {"PIGUAL", "Double"},
                        {"LARGO", "Double"},
                        {"ALTO", "Double"},
                        {"ANCHO", "Double"},
                        {"TOTAL", "Double"},
                        {"DESCRIP", "Char(40)"},
                        {"ESMEDICIO", "Logical"},
                        {"FANTASMA", "Logical"},
                        {"PORCENTAJE", "Double"}},
                       ""));

    // Customer invoices and credit notes (credit notes store their amounts positive).
    registry.add(db::declareTable("BD_FACCLIEN",
                       {{"IdFactura", "Integer"},
                        {"RefFactura", "Char(20)"},
                        {"FechaFactura", "Date"},
                        {"Proyecto", "Integer"},
                        {"Cliente", "Integer"},
                        {"CuentaCliente", "Char(7)"},
                        {"CuentaContrapartida", "Char(7)"},
                        {"DescContrapartida", "Char(30)"},
                        {"Concepto", "Char(50)"},
                        {"BaseImponible", "Money"},
                        {"Iva", "Money"},
                        {"TotalIva", "Money"},
                        {"Irpf", "Money"},
                        {"TotalIrpf", "Money"},
                        {"TotalFactura", "Money"},
                        {"FormaPago", "Char(30)"},
                        {"DocPago", "Char(30)"},
                        {"PagoInicial", "Money"},
                        {"CuentaPagoInicial", "Char(7)"},
                        {"CantidadPendiente", "Money"},
                        {"NumVencimientos", "Integer"},
                        {"IdAsientoFactura", "Integer"},
                        {"FlagAbono", "Logical"}},
                       "IdFactura"));
}

} // namespace kuvo::certification
