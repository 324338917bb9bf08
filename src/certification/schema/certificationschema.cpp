#include "certification/schema/certificationschema.h"

#include "platform/db/schema.h"

#include <QStringList>

namespace kuvo::certification {

const char *const kImporteLineaCertificada =
    "CASE WHEN REN_PROY.MEDICION <> 0 THEN ROUND_EVEN(CERTLINEES.MEDICION * REN_PROY.T_COSTE_REG / REN_PROY.MEDICION, 2) "
    "ELSE 0 END";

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

    // Certified amount of each budget line over all certifications of its project: the sum of
    // the line's amounts, each rounded as a certification rounds it, so that chapter totals
    // equal the sum of their lines.
    registry.addView(db::fixedView(QStringLiteral("vwCertLineesTotal"),
                      QStringLiteral("SELECT CERTLINEES.IDPROYECT AS IDPROYECT, CERTLINEES.IDOPERACIO AS IDOPERACIO, "
                                     "ROUND_EVEN(SUM(%1), 2) AS TOTALIMPORTE "
                                     "FROM CERTLINEES JOIN REN_PROY ON REN_PROY.IDPROYECT = CERTLINEES.IDPROYECT "
                                     "AND REN_PROY.NUMREG = CERTLINEES.IDOPERACIO AND REN_PROY.TIPUS = 5 "
                                     "GROUP BY CERTLINEES.IDPROYECT, CERTLINEES.IDOPERACIO")
                          .arg(QLatin1String(kImporteLineaCertificada)),
                      {QStringLiteral("IDPROYECT"), QStringLiteral("IDOPERACIO"), QStringLiteral("TOTALIMPORTE")},
                      {QStringLiteral("CERTLINEES"), QStringLiteral("REN_PROY")}));

    // Customer invoices with the amounts signed as the document: a credit note counts negative.
    QStringList facclien;
    QStringList facclienSelect;
    for (const db::ColumnDecl &c : registry.table(QStringLiteral("BD_FACCLIEN"))->columns) {
        facclien << c.name;
        facclienSelect << c.name;
    }
    const struct {
        const char *name;
        const char *amount;
    } signedAmounts[] = {{"calcImporte", "BaseImponible"},
                         {"calcIva", "TotalIva"},
                         {"calcIrpf", "TotalIrpf"},
                         {"calcTotalFactura", "TotalFactura"}};
    for (const auto &a : signedAmounts) {
        facclien << QString::fromLatin1(a.name);
        facclienSelect << QStringLiteral("CASE WHEN FlagAbono THEN -%1 ELSE %1 END AS %2")
                              .arg(QLatin1String(a.amount), QLatin1String(a.name));
    }
    registry.addView(db::fixedView(QStringLiteral("vwFacclien"),
                                   QStringLiteral("SELECT %1 FROM BD_FACCLIEN").arg(facclienSelect.join(QStringLiteral(", "))),
                                   facclien, {QStringLiteral("BD_FACCLIEN")}));
}

} // namespace kuvo::certification
