/*
 * Builds the SQL of the customer invoice list and of its sums per customer. Sentencia_Facturas
 * joins one SELECT over registered invoices and three over certifications not yet invoiced with
 * UNION ALL, so both column templates must keep the same columns in the same order. Each optional
 * condition is appended together with its bound value, and the placeholders are numbered per part
 * so that the joined statement does not use one name for two values. Sentencia_Acumulados reuses
 * the registered conditions on a view, which must therefore carry the alias f too.
 */
#include "certification/facturas/criteriosfacturas.h"

#include <QCoreApplication>

namespace kuvo::certification {

namespace {

// The registered part: the invoice's own figures, a credit note's negated.
const char *const kRegistradas =
    "SELECT f.IdFactura AS IdFactura, f.FechaFactura AS FechaFactura, x.NOM AS NomCliente, x.NIF AS NifCliente, "
    "f.CuentaContrapartida AS CuentaContrapartida, f.RefFactura AS RefFactura, p.DESCRIP AS DescProyecto, "
    "f.Concepto AS Concepto, "
    "CASE WHEN f.FlagAbono THEN -f.BaseImponible ELSE f.BaseImponible END AS BaseImponible, f.Iva AS Iva, "
    "CASE WHEN f.FlagAbono THEN -f.TotalIva ELSE f.TotalIva END AS TotalIva, "
    "CASE WHEN f.FlagAbono THEN -f.TotalFactura ELSE f.TotalFactura END AS TotalFactura, TRUE AS Registrada "
    "FROM BD_FACCLIEN f LEFT OUTER JOIN BD_CLIEN x ON x.NREG = f.Cliente "
    "LEFT OUTER JOIN PROYECT p ON p.IDPROYECT = f.Proyecto ";

// A pending part over certification alias %1 and its rows alias %2, base %3, extra grouping %4.
const char *const kPendiente =
    "SELECT -1 AS IdFactura, %1.FECHA AS FechaFactura, p%1.PROPIEDAD AS NomCliente, p%1.PROP_NIF AS NifCliente, "
    "CAST('' AS VARCHAR(7)) AS CuentaContrapartida, "
    "TRIM(%1.NUMCERTIFICACIO) || ' / ' || TRIM(%1.NUMFACTURA) AS RefFactura, p%1.DESCRIP AS DescProyecto, "
    "CAST(:textoCertificacion AS VARCHAR(30)) || TRIM(%1.NUMCERTIFICACIO) || ' - ' "
    "|| CAST(:textoFactura AS VARCHAR(30)) || TRIM(%1.NUMFACTURA) AS Concepto, "
    "%3 AS BaseImponible, COALESCE(%1.PC_IVA, 0) AS Iva, (%3) * COALESCE(%1.PC_IVA, 0) / 100 AS TotalIva, "
    "(%3) + (%3) * COALESCE(%1.PC_IVA, 0) / 100 AS TotalFactura, FALSE AS Registrada "
    "FROM CERTMASTER %1 JOIN %4 %2 ON %2.IDPROYECT = %1.IDPROYECT AND %2.IDCERTIFICACIO = %1.IDCERTIFICACIO "
    "LEFT OUTER JOIN PROYECT p%1 ON p%1.IDPROYECT = %1.IDPROYECT ";
// Repeats every plain column that kPendiente and kBaseLineas use outside the SUM, the percentages
// included; a column added there needs its place here. %2 takes a further column, with its leading
// comma, or nothing.
const char *const kAgrupacion =
    "GROUP BY %1.IDPROYECT, %1.IDCERTIFICACIO, %1.FECHA, p%1.PROPIEDAD, p%1.PROP_NIF, %1.NUMCERTIFICACIO, "
    "%1.NUMFACTURA, p%1.DESCRIP, %1.TPCDTO, %1.TPCRET, %1.TPCANT, %1.PC_IVA%2 ";

// The certification's lines, less its discount, retention and advance.
const char *const kBaseLineas = "SUM(COALESCE(%2.MEDICION, 0) * COALESCE(%2.%3, 0)) * (1 - COALESCE(%1.TPCDTO, 0) / 100) "
                                "* (1 - COALESCE(%1.TPCRET, 0) / 100) * (1 - COALESCE(%1.TPCANT, 0) / 100)";

// What sets one pending part apart from the others. The last four members are placeholder names,
// not values.
struct Parte {
    const char *alias;
    const char *filas;
    const char *tabla;
    const char *precio; // the line's unit price; none: the extras' amount
    const char *tipos;  // the kinds of the part, not yet invoiced
    const char *cliente, *proyecto, *desde, *hasta;
};

// In order of part number, starting at 2. The aliases are written out again inside `tipos`, so
// both have to change together.
const Parte kPartes[] = {
    {"c2", "l2", "CERTLINEES", "PREUUD", "(c2.TipusCertif = 0 AND c2.DocumentId = 0)", "22", "24", "27", "28"},
    {"c3", "e3", "CERTEXTRAS", nullptr,
     "((c3.TipusCertif = 1 AND c3.DocumentId = 0) OR (c3.TipusCertif = 2 AND c3.DocumentId = 0))", "32", "34", "37",
     "38"},
    {"c4", "l4", "CERTLIBRE", "PRECIOUD", "(c4.TipusCertif = 3 AND c4.DocumentId = 0)", "42", "44", "47", "48"},
};

// Out of range numbers are clamped, not rejected: 1 gives part 2 and 9 gives part 4.
const Parte &parte(int n) { return kPartes[qBound(2, n, 4) - 2]; }

QString lat(const char *t) { return QString::fromLatin1(t); }

// SELECT, conditions and grouping of one part, appended in the order SQL demands. The two caption
// texts stay unbound here; Sentencia_Facturas binds them.
db::SqlStatement Sentencia_Pendiente(const CriteriosFacturas &c, int n)
{
    const Parte &p = parte(n);
    const QString alias = lat(p.alias);
    const QString filas = lat(p.filas);
    // The percentages are taken one after the other, not added up: lines worth 1000 with 10 %
    // discount and 5 % retention give 1000 * 0.90 * 0.95 = 855. At 21 % VAT kPendiente then makes
    // 179.55 of tax and a total of 1034.55.
    const QString base = p.precio ? lat(kBaseLineas).arg(alias, filas, lat(p.precio))
                                  : QStringLiteral("COALESCE(%1.IMPORT, 0)").arg(filas);
    // The base goes in with its own markers already replaced, because arg() with several strings
    // works in a single pass and would leave markers inside it untouched. %4 receives the table of
    // the rows.
    db::SqlStatement s(lat(kPendiente).arg(alias, filas, base, lat(p.tabla)));
    s.append(c.Condicion_Pendientes(n));
    // An advance or retention gives one row for each distinct amount of its extras.
    s.append(db::SqlStatement(lat(kAgrupacion).arg(alias, p.precio ? QString() : QStringLiteral(", ") + filas + QStringLiteral(".IMPORT"))));
    return s;
}

} // namespace

// Going to the next month and one day back gives the right end for any length of month: from 15
// February 2024, 1 March less a day is the 29th. The other members keep their defaults.
CriteriosFacturas CriteriosFacturas::Mes(const QDate &hoy)
{
    CriteriosFacturas c;
    c.desde = QDate(hoy.year(), hoy.month(), 1);
    c.hasta = c.desde.addMonths(1).addDays(-1);
    return c;
}

db::SqlStatement CriteriosFacturas::Condicion_Registradas() const
{
    // A condition that is true for every row, so that each optional one can start with AND
    // whichever others are present.
    db::SqlStatement s("WHERE (TRUE = TRUE) ");
    // A ticked customer whose number is still 0 does not filter; the same holds for the project.
    if (porCliente && cliente != 0) {
        db::SqlStatement f("AND (f.Cliente = :21) ");
        s.append(f.bind("21", cliente));
    }
    if (porProyecto && proyecto != 0) {
        db::SqlStatement f("AND (f.Proyecto = :23) ");
        s.append(f.bind("23", proyecto));
    }
    // Both ends are included.
    if (porFechas) {
        db::SqlStatement f("AND ((f.FechaFactura >= :25) AND (f.FechaFactura <= :26)) ");
        s.append(f.bind("25", desde).bind("26", hasta));
    }
    return s;
}

db::SqlStatement CriteriosFacturas::Condicion_Pendientes(int n) const
{
    const Parte &p = parte(n);
    const QString a = lat(p.alias);
    db::SqlStatement s("WHERE (TRUE = TRUE) ");
    if (porCliente && cliente != 0) {
        // The owner's tax id names the customer; a test, not a join, so that customers sharing
        // a tax id do not repeat the certification's lines.
        db::SqlStatement f(QStringLiteral("AND EXISTS (SELECT 1 FROM BD_CLIEN x WHERE x.NIF = p%1.PROP_NIF AND x.NREG = :%2) ")
                               .arg(a, lat(p.cliente)));
        s.append(f.bind(lat(p.cliente), cliente));
    }
    if (porProyecto && proyecto != 0) {
        db::SqlStatement f(QStringLiteral("AND (%1.IDPROYECT = :%2) ").arg(a, lat(p.proyecto)));
        s.append(f.bind(lat(p.proyecto), proyecto));
    }
    if (porFechas) {
        db::SqlStatement f(
            QStringLiteral("AND ((%1.FECHA >= :%2) AND (%1.FECHA <= :%3)) ").arg(a, lat(p.desde), lat(p.hasta)));
        s.append(f.bind(lat(p.desde), desde).bind(lat(p.hasta), hasta));
    }
    // Added whatever the criteria are: it keeps each part to its own kinds and to certifications
    // without an invoice.
    s.append(db::SqlStatement(QStringLiteral("AND %1 ").arg(lat(p.tipos))));
    return s;
}

db::SqlStatement Sentencia_Facturas(const CriteriosFacturas &c)
{
    db::SqlStatement s;
    if (c.tipo != CriteriosFacturas::Pendientes) {
        s.append(db::SqlStatement(lat(kRegistradas)));
        s.append(c.Condicion_Registradas());
    }
    if (c.tipo != CriteriosFacturas::Registradas) {
        for (int n = 2; n <= 4; ++n) {
            // No UNION ALL before the first SELECT: with pending rows only, part 2 opens the
            // statement. A plain UNION would merge rows that happen to be equal.
            if (!s.text().isEmpty())
                s.append(db::SqlStatement("UNION ALL "));
            s.append(Sentencia_Pendiente(c, n));
        }
        // The three parts share these two names, so one bind after the loop serves them all.
        // Registered invoices alone have neither placeholder.
        s.bind(QStringLiteral("textoCertificacion"),
               QCoreApplication::translate("kuvo::certification::TFormCertifFacturas", "Certificación nº "));
        s.bind(QStringLiteral("textoFactura"), QCoreApplication::translate("kuvo::certification::TFormCertifFacturas", "Factura nº "));
    }
    // Sorts the whole union by its output columns; on the same date registered invoices come
    // before pending ones.
    s.append(db::SqlStatement("ORDER BY FechaFactura, Registrada DESC, RefFactura"));
    return s;
}

// Does not look at `tipo`. The outer join keeps the sums of invoices whose customer has no row in
// BD_CLIEN, with empty name and tax id.
db::SqlStatement Sentencia_Acumulados(const CriteriosFacturas &c)
{
    db::SqlStatement s("SELECT f.Cliente AS cliente, x.NOM AS NomCliente, x.NIF AS NifCliente, "
                       "ROUND_EVEN(SUM(f.calcImporte), 4) AS SumaImporte, ROUND_EVEN(SUM(f.calcIva), 4) AS SumaIva, "
                       "ROUND_EVEN(SUM(f.calcIrpf), 4) AS SumaIrpf, "
                       "ROUND_EVEN(SUM(f.calcTotalFactura), 4) AS SumaTotalFactura "
                       "FROM vwFacclien f LEFT OUTER JOIN BD_CLIEN x ON x.NREG = f.Cliente ");
    s.append(c.Condicion_Registradas());
    s.append(db::SqlStatement("GROUP BY f.Cliente, x.NOM, x.NIF ORDER BY f.Cliente"));
    return s;
}

} // namespace kuvo::certification
