// "Resumen de Facturas" of a year: 5,000 customer invoices and credit notes beside 2,000
// certifications still to invoice (100,000 certified lines), as the window opens them and
// reads them to the end with their footer sums, against the bare union statement read through
// the driver.
#include "benchcore.h"
#include "certificacionesgeneradas.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "certification/facturas/criteriosfacturas.h"
#include "certification/facturas/tformcertiffacturas.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/datagrid.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using namespace kuvo;

// Whole cents add up exactly, so the two sides' sums can be compared without floating-point noise
// from the order of the rows. 10.25 becomes 1025; half cents round away from zero.
std::int64_t centimos(double v) { return std::llround(v * 100); }

// Both ends are included. 2026 has 365 days, so `addDays(i % 365)` gives 0 to 364 days and never
// leaves this range.
const QDate kDesde(2026, 1, 1);
const QDate kHasta(2026, 12, 31);

struct Fixture : bench::BenchCore {
    std::unique_ptr<certification::TFormCertifFacturas> lista;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        const bool smoke = bench::smokeRun();
        bench::FormaPresupuesto p;
        p.lineas = smoke ? 200 : 2000;
        p.capitulos = p.uobras = 20;
        bench::generarPresupuesto(c, p);
        bench::FormaCertificaciones f;
        f.certificaciones = smoke ? 200 : 2000;
        // 1,000 certifications of 100 lines make the 100,000 lines; a smoke run has 100 of them,
        // 10,000 lines.
        f.conLineas = smoke ? 100 : 1000;
        f.lineasPorCertificacion = 100;
        f.vencimientosPorFactura = 0; // none invoiced
        bench::generarCertificaciones(c, f);
        const int facturas = smoke ? 500 : 5000;
        // The kinds 2 and 3 are swapped through the spare value 9, so the updates must keep their
        // order: turning 2 straight into 3 would merge the two kinds for good.
        db::Transaction tx(c);
        // Every kind of the list: the generated retentions carry free lines, so they become
        // certifications without budget and the others of that kind retentions.
        for (const char *s : {"UPDATE CERTMASTER SET TipusCertif = 9 WHERE TipusCertif = 2",
                              "UPDATE CERTMASTER SET TipusCertif = 2 WHERE TipusCertif = 3",
                              "UPDATE CERTMASTER SET TipusCertif = 3 WHERE TipusCertif = 9",
                              "UPDATE CERTLINEES SET PREUUD = 10.25"})
            c.execute(db::SqlStatement(s));
        // The certification rows take their customer name and tax number from the project, not
        // from BD_CLIEN.
        c.execute(db::SqlStatement("UPDATE PROYECT SET PROPIEDAD = 'Promociones del Norte', PROP_NIF = 'B0000001'"));
        db::SqlStatement fecha("UPDATE CERTMASTER SET FECHA = :f WHERE IDPROYECT = 1 AND IDCERTIFICACIO = :i");
        for (int i = 1; i <= f.certificaciones; ++i)
            c.execute(fecha.bind("f", kDesde.addDays(i % 365)).bind("i", i));
        // Numbers are padded with zeros: customer 5 gets NIF B0000005 and account 4300005.
        db::SqlStatement cliente("INSERT INTO BD_CLIEN (NREG, NOM, NIF, NCONTABLE) VALUES (:n, :m, :f, :c)");
        for (int n = 1; n <= 200; ++n)
            c.execute(cliente.bind("n", n).bind("m", QStringLiteral("Cliente %1").arg(n))
                          .bind("f", QStringLiteral("B%1").arg(n, 7, 10, QLatin1Char('0')))
                          .bind("c", QStringLiteral("43%1").arg(n, 5, 10, QLatin1Char('0'))));
        db::SqlStatement factura(
            "INSERT INTO BD_FACCLIEN (IdFactura, RefFactura, FechaFactura, Proyecto, Cliente, CuentaContrapartida, "
            "Concepto, BaseImponible, Iva, TotalIva, Irpf, TotalIrpf, TotalFactura, NumVencimientos, IdAsientoFactura, "
            "FlagAbono) VALUES (:i, :r, :f, 1, :c, '7000001', 'Certificación', :b, 21, :v, 0, 0, :t, 1, :i, :a)");
        // Customers run from 1 to 200, matching the rows just inserted, so each invoice finds its
        // name. Every tenth invoice is a credit note, stored with positive amounts; the query
        // turns the sign.
        for (int i = 1; i <= facturas; ++i) {
            const Money base = Money::fromUnits(1000000 + std::int64_t(i) * 1234);
            const Money iva = base * Money::fromInt(21) / Money::fromInt(100);
            c.execute(factura.bind("i", i).bind("r", QStringLiteral("F-%1").arg(i)).bind("f", kDesde.addDays(i % 365))
                          .bind("c", 1 + i % 200).bind("b", QVariant::fromValue(base)).bind("v", QVariant::fromValue(iva))
                          .bind("t", QVariant::fromValue(base + iva)).bind("a", i % 10 == 0));
        }
        tx.commit();
        // Comes after the commit, when the tables hold their final rows.
        c.refreshStatistics({QStringLiteral("BD_FACCLIEN"), QStringLiteral("BD_CLIEN"), QStringLiteral("CERTMASTER"),
                             QStringLiteral("CERTLINEES")});
        // Created last, over finished data, and reused by every round, so building the window is
        // not part of the measurement.
        lista = std::make_unique<certification::TFormCertifFacturas>();
    }
    // The window goes while the core it was built on still exists, as the base class is destroyed
    // after this body.
    ~Fixture() { lista.reset(); }
};

bench::Shared<Fixture> fixture;

// The union as one would write it by hand: the same four parts, dates bound.
QString parteBare(const char *filas, const char *base, const char *tipos, const char *grupo)
{
    // `base` is an SQL expression used four times: as the net amount, in the VAT and twice in the
    // total. Its columns outside an aggregate must be in GROUP BY, which is why `grupo` can add
    // some, starting with a comma. The inner join drops certifications without rows in `filas`,
    // and DocumentId = 0 keeps those not yet invoiced.
    const QString b = QString::fromLatin1(base);
    return QStringLiteral(
               "SELECT -1, c.FECHA, p.PROPIEDAD, p.PROP_NIF, '', TRIM(c.NUMCERTIFICACIO) || ' / ' || "
               "TRIM(c.NUMFACTURA), p.DESCRIP, 'Certificación nº ' || TRIM(c.NUMCERTIFICACIO) || ' - Factura nº ' || "
               "TRIM(c.NUMFACTURA), %2, COALESCE(c.PC_IVA, 0), (%2) * COALESCE(c.PC_IVA, 0) / 100, "
               "(%2) + (%2) * COALESCE(c.PC_IVA, 0) / 100, FALSE FROM CERTMASTER c JOIN %1 l ON "
               "l.IDPROYECT = c.IDPROYECT AND l.IDCERTIFICACIO = c.IDCERTIFICACIO LEFT OUTER JOIN PROYECT p ON "
               "p.IDPROYECT = c.IDPROYECT WHERE c.FECHA >= :d AND c.FECHA <= :h AND %3 AND c.DocumentId = 0 "
               "GROUP BY c.IDPROYECT, c.IDCERTIFICACIO, c.FECHA, p.PROPIEDAD, p.PROP_NIF, c.NUMCERTIFICACIO, "
               "c.NUMFACTURA, p.DESCRIP, c.TPCDTO, c.TPCRET, c.TPCANT, c.PC_IVA%4 ")
        .arg(QLatin1String(filas), b, QLatin1String(tipos), QLatin1String(grupo));
}

QString unionBare()
{
    // The three percentages apply one after another, not added: 100 with TPCDTO 10 and TPCRET 5
    // gives 100 * 0.9 * 0.95 = 85.5. %1 is the price column.
    const char *lineas = "SUM(COALESCE(l.MEDICION, 0) * COALESCE(l.%1, 0)) * (1 - COALESCE(c.TPCDTO, 0) / 100) "
                         "* (1 - COALESCE(c.TPCRET, 0) / 100) * (1 - COALESCE(c.TPCANT, 0) / 100)";
    // Kept in a named variable because `parteBare` receives a bare pointer into it.
    const QByteArray presupuesto = QString::fromLatin1(lineas).arg(QLatin1String("PREUUD")).toLatin1();
    const QByteArray libres = QString::fromLatin1(lineas).arg(QLatin1String("PRECIOUD")).toLatin1();
    // All four parts must give the same 13 columns in the same order, as UNION ALL matches them by
    // position. The first column is -1 and the last FALSE for certifications. ORDER BY 2 sorts the
    // whole union by date.
    return QStringLiteral(
               "SELECT f.IdFactura, f.FechaFactura, x.NOM, x.NIF, f.CuentaContrapartida, f.RefFactura, p.DESCRIP, "
               "f.Concepto, CASE WHEN f.FlagAbono THEN -f.BaseImponible ELSE f.BaseImponible END, f.Iva, "
               "CASE WHEN f.FlagAbono THEN -f.TotalIva ELSE f.TotalIva END, "
               "CASE WHEN f.FlagAbono THEN -f.TotalFactura ELSE f.TotalFactura END, TRUE "
               "FROM BD_FACCLIEN f LEFT OUTER JOIN BD_CLIEN x ON x.NREG = f.Cliente LEFT OUTER JOIN PROYECT p ON "
               "p.IDPROYECT = f.Proyecto WHERE f.FechaFactura >= :d AND f.FechaFactura <= :h UNION ALL ")
        + parteBare("CERTLINEES", presupuesto.constData(), "c.TipusCertif = 0", "") + QStringLiteral("UNION ALL ")
        + parteBare("CERTEXTRAS", "COALESCE(l.IMPORT, 0)", "c.TipusCertif IN (1, 2)", ", l.IMPORT")
        + QStringLiteral("UNION ALL ") + parteBare("CERTLIBRE", libres.constData(), "c.TipusCertif = 3", "")
        + QStringLiteral("ORDER BY 2");
}

void BM_ResumenFacturas(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    certification::CriteriosFacturas anio;
    anio.desde = kDesde;
    anio.hasta = kHasta;
    anio.texto = QStringLiteral("2026");
    // The text is composed once, outside the measured rounds.
    const QString bare = unionBare();
    // Collects text lengths and footer sums so that the compiler cannot drop the reads; its value
    // means nothing.
    double sumidero = 0;
    bench::alternate(
        state,
        [&] {
            db::SqlStatement s(bare);
            QSqlQuery q = c.exec(s.bind("d", kDesde).bind("h", kHasta));
            std::int64_t filas = 0, base = 0;
            while (q.next()) {
                ++filas;
                // Column 8, counted from 0, is the net amount; 2, 5 and 7 are the customer,
                // reference and concept, the same fields the window's side reads by name.
                base += centimos(db::values::toDouble(q.value(8)));
                for (int k : {2, 5, 7})
                    sumidero += q.value(k).toString().size();
            }
            return bench::Outcome().add("rows", filas).add("base", base);
        },
        [&](bench::Lap &lap) {
            certification::TFormCertifFacturas &lista = *f.lista;
            lap.start();
            lista.Mostrar_Criterios(anio);
            db::QueryDataset &q = *lista.qrFacturas;
            // Brings in the remaining rows before `rowCount` bounds the loop below.
            q.fetchAll();
            // Looked up once, ahead of the loop, as the position does not change from row to row.
            const int importe = q.fieldIndex("BaseImponible");
            std::int64_t filas = 0, base = 0;
            for (int r = 0; r < q.rowCount(); ++r) {
                ++filas;
                base += centimos(db::values::toDouble(q.valueAt(r, importe)));
                for (const char *campo : {"NomCliente", "RefFactura", "Concepto"})
                    sumidero += q.valueAt(r, q.fieldIndex(campo)).toString().size();
            }
            // The footer's three sums, as the grid shows them.
            for (int i = 0; i < lista.grFacturasTv->footerCount(); ++i)
                sumidero += lista.grFacturasTv->footerValue(i).value_or(0);
            lap.stop();
            // Same labels and units as the bare side, so a row missing or a sign not turned shows
            // up as a difference.
            return bench::Outcome().add("rows", filas).add("base", base);
        });
    benchmark::DoNotOptimize(sumidero);
}
BENCHMARK(BM_ResumenFacturas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

// The lambda releases the fixture, whose window must not outlive the application. The 2 lets the
// window take up to twice the bare statement's time.
int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_ResumenFacturas", 2}});
}
