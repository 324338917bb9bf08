/*
 * Turns the criteria of a supplier invoice search into SQL and reads the results that depend on
 * them. Condicion is the shared piece: the list statement appends it with the table alias, and the
 * sums per supplier append it bare inside their inner query. Values travel as bound parameters and
 * not as text. Credit notes are stored with positive amounts in the list and are turned negative
 * by calculated fields.
 */
#include "purchasing/facturas/criteriosfacturasprov.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetvalues.h"

#include <QSqlQuery>

namespace kuvo::purchasing::facturas_prov {

db::SqlStatement CriteriosFacturasProv::Condicion(bool conAlias) const
{
    // The condition that is true for every row lets each later piece start with AND, whichever of
    // them comes first.
    db::SqlStatement s("WHERE (TRUE = TRUE) ");
    bool alguna = false;
    // Each condition in its two fixed forms: over the list's alias or over the view.
    const auto anadir = [&](const char *conF, const char *sinF) {
        // Asking for a piece also records that there is one, which decides at the end whether the
        // WHERE is kept.
        alguna = true;
        return db::SqlStatement{QLatin1String(conAlias ? conF : sinF)};
    };
    // A ticked criterion with number 0 adds nothing, so it covers all suppliers. The parameter
    // names are fixed per condition and do not shift when another one is left out.
    if (porProveedor && proveedor != 0)
        s.append(anadir("AND (f.Proveedor = :1) ", "AND (Proveedor = :1) ").bind("1", proveedor));
    if (porProyecto && proyecto != 0)
        s.append(anadir("AND (f.Proyecto = :2) ", "AND (Proyecto = :2) ").bind("2", proyecto));
    if (porFechas)
        s.append(anadir("AND ((f.FechaFactura >= :4) AND (f.FechaFactura <= :5)) ",
                        "AND ((FechaFactura >= :4) AND (FechaFactura <= :5)) ")
                     .bind("4", desde)
                     .bind("5", hasta));
    // With no condition the result is an empty statement, and the callers' ORDER BY or GROUP BY
    // follows straight after the FROM part.
    return alguna ? s : db::SqlStatement(QString());
}

CriteriosFacturasProv CriteriosFacturasProv::Mes(const QDate &hoy)
{
    CriteriosFacturasProv c;
    c.desde = QDate(hoy.year(), hoy.month(), 1);
    // One month on and one day back gives the last day: from 1 April to 1 May, then 30 April.
    c.hasta = c.desde.addMonths(1).addDays(-1);
    return c;
}

db::SqlStatement Sentencia_Facturas(const CriteriosFacturasProv &criterios)
{
    // Outer joins keep an invoice in the list when its supplier or project has no matching row;
    // the joined columns are then null.
    db::SqlStatement s("SELECT f.*, p.NOM AS NomProveedor, p.NIF AS NifProveedor, a.DESCRIP AS DescProyecto "
                       "FROM BD_FACPROVE f LEFT OUTER JOIN BD_PROVE p ON (f.Proveedor = p.NREG) "
                       "LEFT OUTER JOIN PROYECT a ON (f.Proyecto = a.IDPROYECT) ");
    s.append(criterios.Condicion(true));
    s.append(db::SqlStatement(" ORDER BY f.FechaFactura, f.IdFactura"));
    return s;
}

void Anadir_Importes_Firmados(db::Dataset &consulta)
{
    // Static, so the callback stored in the dataset can still read the pairs after this function
    // has returned.
    static const char *const campos[][2] = {{"calcBaseImponible", "BaseImponible"},
                                            {"calcTotalIva", "TotalIva"},
                                            {"calcTotalIrpf", "TotalIrpf"},
                                            {"calcTotalFactura", "TotalFactura"}};
    for (const auto &c : campos)
        consulta.addCalculatedField(QLatin1String(c[0]), db::FieldType::Money);
    consulta.onCalcFields = [](db::Dataset &d) {
        // Worked out for each row: a total of 121.00 shows as -121.00 when FlagAbono is set and as
        // 121.00 otherwise.
        const bool abono = d.field("FlagAbono").asBool();
        for (const auto &c : campos) {
            const Money m = db::values::toMoney(d.field(QLatin1String(c[1])).value());
            d.field(QLatin1String(c[0])).setValue(QVariant::fromValue(abono ? -m : m));
        }
    };
}

QList<AcumuladoProveedor> Acumulados(db::Connection &c, const CriteriosFacturasProv &criterios, const Money *limite)
{
    // The supplier's name, NIF and account come with the sums, not one statement per row.
    db::SqlStatement s("SELECT a.Proveedor, a.SumaImporte, a.SumaIva, a.SumaIrpf, a.SumaTotalFactura, p.NOM, p.NIF, "
                       "p.NCONTABLE FROM (SELECT Proveedor, ROUND_EVEN(SUM(calcImporte), 4) AS SumaImporte, "
                       "ROUND_EVEN(SUM(calcIva), 4) AS SumaIva, ROUND_EVEN(SUM(calcIrpf), 4) AS SumaIrpf, "
                       "ROUND_EVEN(SUM(calcTotalFactura), 4) AS SumaTotalFactura FROM vwFacprove ");
    // The filter goes inside the inner query, so rows are left out before they are summed.
    s.append(criterios.Condicion(false));
    s.append(db::SqlStatement(" GROUP BY Proveedor) a LEFT OUTER JOIN BD_PROVE p ON (p.NREG = a.Proveedor) "
                              "ORDER BY a.Proveedor"));
    QList<AcumuladoProveedor> filas;
    QSqlQuery q = c.exec(s);
    while (q.next()) {
        AcumuladoProveedor a;
        a.proveedor = db::values::toInt(q.value(0));
        a.importe = db::values::toMoney(q.value(1));
        a.iva = db::values::toMoney(q.value(2));
        a.irpf = db::values::toMoney(q.value(3));
        a.total = db::values::toMoney(q.value(4));
        a.nombre = db::values::toString(q.value(5)).trimmed();
        a.nif = db::values::toString(q.value(6)).trimmed();
        a.cuenta = db::values::toString(q.value(7)).trimmed();
        // The limit is compared with the sum of the bases and not with the total, and has to be
        // exceeded: with a limit of 3000, a base of 3000.00 is left out even if VAT takes the
        // total to 3630.00.
        if (!limite || a.importe > *limite)
            filas << a;
    }
    return filas;
}

} // namespace kuvo::purchasing::facturas_prov
