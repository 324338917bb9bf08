// The supplier invoices over 50,000 documents of 500 suppliers, against the bare statements
// that do the same work (targets in main):
// - the list of a month, the joined select read to the end (2);
// - a year's totals per supplier as the listing reads them, the grouped select on BD_FACPROVE (2);
// - saving an edited invoice with 100 due dates, bare prepared deletes and inserts of its
//   journal lines and due dates and the row's update in one transaction (3).
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"

#include "purchasing/facturas/criteriosfacturasprov.h"
#include "purchasing/facturas/registrofacturaprov.h"
#include "purchasing/facturas/tformlistfacturas.h"

#include "platform/db/memdataset.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace kuvo;
using Criterios = purchasing::facturas_prov::CriteriosFacturasProv;

// The seeded ids run from 1 to this number, so it is also the IdFactura of the last invoice, the
// one the fixture reads back and edits.
const int kFacturas = bench::sized(50000, 500);
const int kProveedores = bench::sized(500, 20);
constexpr int kVencimientos = 100;

// QSqlQuery reports failure only through its return value, which is easy to miss. This turns it
// into an exception that carries the statement, so that no benchmark goes on with a query that was
// not prepared.
void preparar(QSqlQuery &q, const QString &sql)
{
    if (!q.prepare(sql))
        throw std::runtime_error("cannot prepare: " + sql.toStdString());
}
// Used for the seeding and for the bare statements inside the laps. A failed write throws, so a
// round that did part of the work does not count as a time.
void ejecutar(QSqlQuery &q)
{
    if (!q.exec())
        throw std::runtime_error("cannot write the bench data");
}

struct Fixture : bench::BenchCore {
    // The invoice the save benchmark edits: the last one, with its entry and 100 due dates.
    purchasing::FacturaProveedor editada;
    // The due dates that both sides write, worked out once so that neither pays for the split.
    QList<core::FilaVencimiento> plazos;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        {
            // One transaction around the whole seeding, so that the rows share a single commit
            // instead of having one each.
            db::Transaction t(c);
            QSqlQuery p(c.database());
            preparar(p, QStringLiteral("INSERT INTO BD_PROVE (NREG, NOM, NIF, NCONTABLE, ELIMINADO) VALUES (?, ?, ?, ?, FALSE)"));
            for (int i = 1; i <= kProveedores; ++i) {
                p.bindValue(0, i);
                p.bindValue(1, QStringLiteral("Proveedor %1").arg(i));
                // Padding with zeros gives codes of one length: supplier 7 gets B00000007 here and
                // account 4000007 below. The invoices build the account in the same way, so the
                // two tables agree.
                p.bindValue(2, QStringLiteral("B%1").arg(i, 8, 10, QLatin1Char('0')));
                p.bindValue(3, QStringLiteral("400%1").arg(i, 4, 10, QLatin1Char('0')));
                ejecutar(p);
            }
            QSqlQuery f(c.database());
            preparar(f, QStringLiteral("INSERT INTO BD_FACPROVE (IdFactura, RefFactura, FechaFactura, Proyecto, Proveedor, "
                                       "CuentaProveedor, CuentaContrapartida, DescContrapartida, Concepto, BaseImponible, Iva, "
                                       "TotalIva, Irpf, TotalIrpf, TotalFactura, PagoInicial, CantidadPendiente, "
                                       "NumVencimientos, IdAsientoFactura, FlagAbono) VALUES (?, ?, ?, 0, ?, ?, '6000001', "
                                       "'Compras de materiales', ?, ?, 21, ?, 0, 0, ?, ?, 0, 0, ?, ?)"));
            for (int i = 1; i <= kFacturas; ++i) {
                // Deals the invoices out in turn: invoice 1 goes to supplier 2, 499 to 500 and 500
                // to 1. With 50,000 invoices and 500 suppliers that makes 100 for each supplier.
                const int proveedor = 1 + i % kProveedores;
                // Spreads the amounts from 100.00 to 4099.96, with cents. Invoice 5000 gets 100 +
                // 1000 + 0.53 = 1100.53, as 5000 % 97 is 53.
                const Money base = Money::fromInt(100 + i % 4000) + Money::fromDouble((i % 97) / 100.0);
                // The program's own calculation fills the totals, with 21 as the tax rate and
                // nothing withheld, so the seeded rows follow its arithmetic.
                const purchasing::ImportesFactura r =
                    purchasing::RegistroFacturaProv::Calcular(base, Money::fromInt(21), Money());
                f.bindValue(0, i);
                f.bindValue(1, QStringLiteral("F-%1").arg(i));
                // 2025 has 365 days, so the dates cover the whole year and never leave it: invoice
                // 364 falls on 31 December and 365 on 1 January.
                f.bindValue(2, QDate(2025, 1, 1).addDays(i % 365));
                f.bindValue(3, proveedor);
                f.bindValue(4, QStringLiteral("400%1").arg(proveedor, 4, 10, QLatin1Char('0')));
                f.bindValue(5, QStringLiteral("Material %1").arg(i % 50));
                f.bindValue(6, base.toDouble());
                f.bindValue(7, r.totalIva.toDouble());
                f.bindValue(8, r.totalFactura.toDouble());
                // PagoInicial gets the full total and the pending amount is 0, so a seeded invoice
                // has nothing left to split into due dates.
                f.bindValue(9, r.totalFactura.toDouble());
                f.bindValue(10, i);
                // Every tenth invoice is flagged, and the totals below subtract it. As 10 divides
                // the 500 suppliers, suppliers 1, 11, 21 and so on have only flagged invoices, so
                // their totals are negative.
                f.bindValue(11, i % 10 == 0);
                ejecutar(f);
            }
            t.commit();
        }
        // The edited invoice is saved once through the program, as a user left it.
        editada = *purchasing::RegistroFacturaProv::Leer(c, kFacturas);
        // The seeded invoice was paid in full. Moving the whole total to the pending amount gives
        // the schedule below something to divide, and it has to happen before Calendario is
        // called.
        editada.pagoInicial = Money();
        editada.cantidadPendiente = editada.totalFactura;
        editada.cuentaPagoInicial.clear();
        plazos = *core::Diario::Calendario(editada.cantidadPendiente, kVencimientos, editada.fechaFactura, kVencimientos);
        purchasing::RegistroFacturaProv r;
        // This first save puts the journal lines and due dates in place. Every timed round then
        // replaces a full set of rows, where the first would otherwise have had nothing to delete.
        if (r.Grabar(c, editada, plazos, QStringLiteral("Proveedor"), false)
            != purchasing::RegistroFacturaProv::Resultado::Grabada)
            throw std::runtime_error("the edited invoice cannot be saved");
    }
};

bench::Shared<Fixture> fixture;

Criterios entre(const QDate &desde, const QDate &hasta)
{
    // Mes supplies the criteria and the start; only the end is replaced, so the same helper serves
    // for a month and for a year.
    Criterios c = Criterios::Mes(desde);
    c.hasta = hasta;
    return c;
}

void BM_ListaFacturasMes(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    // With 50,000 invoices March holds 4,247 of them: its 31 days are offsets 59 to 89 from 1
    // January, and each of those comes up 137 times.
    const Criterios mes = entre(QDate(2025, 3, 1), QDate(2025, 3, 31));
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            QSqlQuery q = c.exec(purchasing::facturas_prov::Sentencia_Facturas(mes));
            qint64 filas = 0, claves = 0;
            while (q.next()) {
                ++filas;
                // The sum of the first column is set against the program's sum of IdFactura, so
                // two lists of equal length but with different invoices do not pass for the same.
                claves += q.value(0).toLongLong();
            }
            lap.stop();
            return bench::Outcome().add("rows", filas).add("keys", claves);
        },
        [&](bench::Lap &lap) {
            lap.start();
            // The dataset is built, set up and opened inside the lap, so its whole cost counts
            // against the plain query.
            db::QueryDataset lista(c);
            lista.setReadOnly(true);
            purchasing::facturas_prov::Anadir_Importes_Firmados(lista);
            lista.setSql(purchasing::facturas_prov::Sentencia_Facturas(mes));
            lista.open();
            qint64 filas = 0, claves = 0;
            for (lista.first(); !lista.eof(); lista.next()) {
                ++filas;
                claves += lista.field("IdFactura").asInt();
                // The two values are not used afterwards. DoNotOptimize keeps the compiler from
                // dropping them, so that the lap includes reading and converting a calculated
                // amount and a joined name on each row.
                benchmark::DoNotOptimize(lista.field("calcTotalFactura").asMoney());
                benchmark::DoNotOptimize(lista.field("NomProveedor").asString());
            }
            lap.stop();
            return bench::Outcome().add("rows", filas).add("keys", claves);
        });
}
BENCHMARK(BM_ListaFacturasMes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_TotalesProveedorAno(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const Criterios ano = entre(QDate(2025, 1, 1), QDate(2025, 12, 31));
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            QSqlQuery q(c.database());
            // Flagged invoices enter with the sign turned, and the database does the grouping, so
            // one row per supplier comes back. The dates are bound as an inclusive range at both
            // ends.
            preparar(q, QStringLiteral("SELECT Proveedor, SUM(CASE WHEN FlagAbono THEN -BaseImponible ELSE BaseImponible END), "
                                       "SUM(CASE WHEN FlagAbono THEN -TotalFactura ELSE TotalFactura END) FROM BD_FACPROVE "
                                       "WHERE FechaFactura >= ? AND FechaFactura <= ? GROUP BY Proveedor"));
            q.bindValue(0, ano.desde);
            q.bindValue(1, ano.hasta);
            ejecutar(q);
            Money suma;
            qint64 filas = 0;
            while (q.next()) {
                ++filas;
                // Each supplier's sum is turned into Money before it is added, so the grand total
                // does not gather floating point error and can be given as a whole number of
                // units.
                suma += Money::fromDouble(q.value(1).toDouble());
            }
            lap.stop();
            return bench::Outcome().add("suppliers", filas).add("units", suma.units());
        },
        [&](bench::Lap &lap) {
            lap.start();
            purchasing::TFormListFacturasRelacionAcum listado;
            // The lap covers building the form and preparing the year. Going through its table for
            // the check comes after the clock has stopped.
            listado.Preparar(ano);
            lap.stop();
            db::MemDataset &t = listado.tbAcumulados();
            Money suma;
            qint64 filas = 0;
            for (t.first(); !t.eof(); t.next(), ++filas)
                suma += t.field("SumaImporte").asMoney();
            return bench::Outcome().add("suppliers", filas).add("units", suma.units());
        });
}
BENCHMARK(BM_TotalesProveedorAno)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_GrabarFacturaEditada100Vencimientos(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    // Counts what the save left behind: the journal lines of the entry and the supplier due dates
    // of the invoice. Both sides use it off the clock, and since a save replaces the old rows, the
    // counts must not grow from round to round.
    const auto guardados = [&] {
        QSqlQuery q = c.exec(db::SqlStatement("SELECT (SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = :a), "
                                              "(SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = 'P')")
                                 .bind("a", f.editada.idAsientoFactura)
                                 .bind("f", f.editada.idFactura));
        q.next();
        return bench::Outcome().add("lines", q.value(0).toLongLong()).add("due dates", q.value(1).toLongLong());
    };
    // Worked out once, off the clock: the bare side only writes these lines.
    const core::AsientoDiario asiento = purchasing::RegistroFacturaProv::Asiento(f.editada, QStringLiteral("Proveedor"));
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            {
                db::Transaction t(c);
                // Declared inside the block after the transaction, so the queries are destroyed
                // before it.
                QSqlQuery fila(c.database()), borrar(c.database()), linea(c.database()), quitar(c.database()),
                    vto(c.database()), mayor(c.database());
                preparar(fila, QStringLiteral("UPDATE BD_FACPROVE SET BaseImponible = ?, TotalFactura = ?, "
                                              "NumVencimientos = ? WHERE IdFactura = ?"));
                fila.bindValue(0, f.editada.baseImponible.toDouble());
                fila.bindValue(1, f.editada.totalFactura.toDouble());
                fila.bindValue(2, kVencimientos);
                fila.bindValue(3, f.editada.idFactura);
                ejecutar(fila);
                // The old lines go first, because the new ones are numbered from 1 again under the
                // same IdAsiento and would otherwise stand beside them.
                preparar(borrar, QStringLiteral("DELETE FROM BD_DIARIO WHERE IdAsiento = ?"));
                borrar.bindValue(0, asiento.idAsiento);
                ejecutar(borrar);
                preparar(linea, QStringLiteral("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Cuenta, "
                                               "Concepto, Debe, Haber, Flag, IdProyecto, RefFactura) VALUES (?, ?, 1, ?, ?, ?, ?, "
                                               "?, FALSE, 0, ?)"));
                int n = 0;
                for (const core::ApunteDiario &ap : asiento.apuntes) {
                    linea.bindValue(0, asiento.idAsiento);
                    linea.bindValue(1, ++n);
                    linea.bindValue(2, asiento.fecha);
                    linea.bindValue(3, ap.cuenta);
                    linea.bindValue(4, ap.concepto);
                    linea.bindValue(5, ap.debe.toDouble());
                    linea.bindValue(6, ap.haber.toDouble());
                    linea.bindValue(7, asiento.refFactura);
                    ejecutar(linea);
                }
                // Read before the old due dates are deleted, so the new numbers start above
                // theirs: with a maximum of 100 the new rows get 101 to 200. An empty table gives
                // NULL, which toInt makes 0, and the numbers start at 1.
                preparar(mayor, QStringLiteral("SELECT MAX(IdVencimiento) FROM BD_VTOS"));
                ejecutar(mayor);
                mayor.next();
                int id = mayor.value(0).toInt();
                // Frees the select's result before the connection goes on to the delete and the
                // inserts.
                mayor.finish();
                // The type is part of the condition, so due dates of another type that have the
                // same invoice number are left alone.
                preparar(quitar, QStringLiteral("DELETE FROM BD_VTOS WHERE IdFactura = ? AND IdTipo = 'P'"));
                quitar.bindValue(0, f.editada.idFactura);
                ejecutar(quitar);
                preparar(vto, QStringLiteral("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, RefFactura, FechaFactura, "
                                             "FechaVencimiento, ImporteAPagar, ImporteACobrar, Cliente, Proveedor, CuentaCliente, "
                                             "CuentaProveedor, CuentaBanco, DocPago, FlagPagado, IdAsiento, NumRecibos, "
                                             "IdProyecto, FlagCobroPago) VALUES (?, 'P', ?, ?, ?, ?, ?, 0, 0, ?, '', ?, '', '', "
                                             "FALSE, 0, ?, 0, 'P')"));
                int k = 0;
                for (const core::FilaVencimiento &p : f.plazos) {
                    vto.bindValue(0, ++id);
                    vto.bindValue(1, f.editada.idFactura);
                    vto.bindValue(2, f.editada.refFactura);
                    vto.bindValue(3, f.editada.fechaFactura);
                    vto.bindValue(4, p.fecha);
                    vto.bindValue(5, p.importe.toDouble());
                    vto.bindValue(6, f.editada.proveedor);
                    vto.bindValue(7, f.editada.cuentaProveedor);
                    // Numbers the instalments from "1 de 100" to "100 de 100"; k goes up inside
                    // the call, once per row.
                    vto.bindValue(8, QStringLiteral("%1 de %2").arg(++k).arg(kVencimientos));
                    ejecutar(vto);
                }
                t.commit();
            }
            lap.stop();
            return guardados();
        },
        [&](bench::Lap &lap) {
            // Works on a copy, so that f.editada starts every round, and the bare side's next one,
            // unchanged whatever the save does to g.
            purchasing::FacturaProveedor g = f.editada;
            purchasing::RegistroFacturaProv r;
            lap.start();
            const auto resultado = r.Grabar(c, g, f.plazos, QStringLiteral("Proveedor"), false);
            lap.stop();
            // Checked after the clock has stopped. A save that was turned down would look very
            // fast, so it ends the benchmark instead.
            if (resultado != purchasing::RegistroFacturaProv::Resultado::Grabada)
                throw std::runtime_error("the edit was not saved");
            return guardados();
        });
}
// Only the laps count, so neither the two counting queries nor the copy of the invoice is part of
// the reported time.
BENCHMARK(BM_GrabarFacturaEditada100Vencimientos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    // No application object is built here, so the fixture's release is handed over as a function
    // instead of being called after the run. The names repeat those of the benchmark functions
    // above, so a renamed benchmark has to be renamed here too.
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_ListaFacturasMes", 2},
                                    {"BM_TotalesProveedorAno", 2},
                                    {"BM_GrabarFacturaEditada100Vencimientos", 3}});
}
