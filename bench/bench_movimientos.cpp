// Internal movements and stock queries on 5,000 places holding about 50,000 stock rows and
// 500,000 journal rows, against the least the same work needs:
// - regularising a warehouse of 2,000 materials, its rows loaded and the count saved, against
//   one transaction of the header, prepared inserts of the lines and journal rows and bare
//   stock updates (target 3);
// - the stock query of every row, ordered, with each row's value and the footer's sum, against
//   the bare joined select read to the end (target 2);
// - a material's movements over a year against the bare joined select read to the end (target 2).
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"
#include "stocksgenerados.h"

#include "purchasing/consultas/busquedastock.h"
#include "purchasing/consultas/textosstock.h"
#include "purchasing/consultas/tformalmacenesconsultasstock.h"
#include "purchasing/movimientos/movimientosalmacen.h"

#include "core/lib/funciones.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/datagrid.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace kuvo;
using purchasing::DocumentoStock;
using purchasing::LineaDocumentoStock;
using purchasing::LugarStock;

// The warehouse that is counted, saved and restored on each run of the first benchmark; the other
// two only read. All three pass two sides to bench::alternate, bare SQL first and the program's
// own code second, and return the same figures from both. The constructor gives materialesAlmacen
// materials to almacenGenerado(0), so this code has to be the one that function returns for 0.
const QString kAlmacen = QStringLiteral("A001");

QSqlQuery prepared(db::Connection &c, const char *sql) { return bench::detail::preparada(c, QString::fromUtf8(sql)); }
void run(QSqlQuery &q, const QVariantList &values) { bench::detail::ejecutar(q, values); }

// What a count found: a little less than the book stock, differently for each material.
double contado(int i, double libro) { return libro - i % 3; }

// Built once for all three benchmarks. Because they share its data, whatever changes the stock
// must go through finish before the next run.
struct Fixture : bench::BenchCore {
    bench::StocksGenerados stocks;
    int materialesAlmacen = 0;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        // 4,990 sites of three materials each and ten warehouses; 100,000 notes of five lines.
        stocks.almacenes = 10;
        // In a full run 4,990 sites and 10 warehouses make the 5,000 places. The second argument
        // of sized is the size for a smoke run.
        stocks.proyectos = bench::sized(4990, 40);
        stocks.materiales = 3;
        stocks.albaranes = bench::sized(100000, 400);
        stocks.lineasPorAlbaran = 5;
        stocks.pedidos = 0;
        bench::generarStocks(c, stocks);
        // The warehouses hold many more materials: the counted one 2,000.
        materialesAlmacen = bench::sized(2000, 60);
        const int otros = bench::sized(3900, 80);
        db::Transaction t(c);
        QSqlQuery fila = prepared(c, "INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockMinimo, "
                                     "StockDisponible, CosteMedio, ELIMINADO) VALUES (?, 0, 1, ?, 0, 100, 2, FALSE)");
        // Starts at material 3, past the three that stocks.materiales counts for each place. A
        // full run adds 1,997 rows to the first warehouse and 3,897 to each of the other nine,
        // 37,070 in all.
        for (int a = 0; a < stocks.almacenes; ++a)
            for (int m = stocks.materiales; m < (a == 0 ? materialesAlmacen : otros); ++m)
                run(fila, {bench::almacenGenerado(a), bench::materialGenerado(m)});
        t.commit();
        // Refreshed after the commit, so that the statistics take in the rows just added.
        c.refreshStatistics({QStringLiteral("BD_STOCKS")});
    }

    // The counted warehouse's stock and the movement's rows.
    bench::Outcome stored(int number)
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::Outcome o;
        QSqlQuery s = c.exec(db::SqlStatement("SELECT COUNT(*), SUM(StockDisponible) FROM BD_STOCKS WHERE Almacen = :a")
                                 .bind("a", kAlmacen));
        s.next();
        // If each of 2,000 rows starts at 100, the counts take off 0, 1, 2, 0, 1, 2 and so on,
        // 1,999 in total, and the stock left is 198,001.
        o.add("rows", s.value(0).toInt()).add("stock", s.value(1).toDouble());
        s.finish();
        // Each statement also serves as the label of its own figure in the Outcome. A movement
        // without journal rows gives a NULL sum, which reads as 0.
        for (const char *count : {"SELECT COUNT(*) FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n",
                                  "SELECT SUM(Cantidad) FROM BD_STOCKSMOV WHERE IdMov = :n"})
            o.add(count, c.scalar(db::SqlStatement(count).bind("n", number)).toDouble());
        return o;
    }

    // Unmeasured: what a side left, then the movement gone and the warehouse as generated.
    bench::Outcome finish(int number)
    {
        // Read first, since the statements below remove the very rows it counts.
        bench::Outcome o = stored(number);
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction t(c);
        for (const char *sql : {"DELETE FROM BD_STOCKSMOV WHERE IdMov = :n",
                                "DELETE FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n",
                                "DELETE FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = :n"})
            c.execute(db::SqlStatement(sql).bind("n", number));
        // 100 is the stock the constructor inserts and the one the bare side takes as known
        // without reading it. Change one and the others must follow.
        c.execute(db::SqlStatement("UPDATE BD_STOCKS SET StockDisponible = 100 WHERE Almacen = :a").bind("a", kAlmacen));
        t.commit();
        return o;
    }
};

bench::Shared<Fixture> fixture;

void BM_RegularizarAlmacen(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    // The four statements are prepared once, outside the measured part, and run again with new
    // values in each iteration. Values are bound by position, so the lists passed to run must keep
    // the order of the question marks.
    QSqlQuery header = prepared(c, "INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen, Proveedor, RefProveedor, Fecha, "
                                   "AlmacenOrigen, ProyectoOrigen, AlmacenDestino, ProyectoDestino, TipoMov, "
                                   "PedidoAsociado, Pagado, ELIMINADO, COD_ALBARAN_CLIENTE) VALUES (?, 0, 'INV', ?, ?, 0, "
                                   "'-', 0, 8, 0, FALSE, FALSE, '')");
    QSqlQuery line = prepared(c, "INSERT INTO BD_MOVSALMACENLIN (IdMovAlmacen, IdLinMovAlmacen, Proveedor, "
                                 "RefMatProveedor, BdMat, Material, Unidad, DescMaterial, Cantidad, Precio, Dto1, Dto2, "
                                 "Total, StockActual, StockCorrecto, PedidoAsociado, LinPedidoAsociado, "
                                 "CantidadPendiente, CantidadPedida) VALUES (?, ?, 0, '', 1, ?, '', '', 0, 0, 0, 0, 0, "
                                 "?, ?, 0, 0, 0, 0)");
    QSqlQuery journal = prepared(c, "INSERT INTO BD_STOCKSMOV (IdMov, IdMovLin, Fecha, Proveedor, AlmacenOrigen, "
                                    "AlmacenDestino, ProyectoOrigen, ProyectoDestino, BdMat, CodMat, Cantidad, TipoMov, "
                                    "RefDocumento, ELIMINADO) VALUES (?, ?, ?, 0, ?, '-', 0, 0, 1, ?, ?, 8, 'INV', FALSE)");
    // Takes off the same difference that goes into the journal's Cantidad: a positive quantity is
    // stock leaving the warehouse.
    QSqlQuery stock = prepared(c, "UPDATE BD_STOCKS SET StockDisponible = StockDisponible - ? WHERE Almacen = ? AND "
                                  "Proyecto = 0 AND BdMat = 1 AND CodMat = ?");
    const QDate dia(2026, 3, 14);
    const QVariant date = c.toBindValue(dia);
    // The journal gets the same day as the header, but as a date and time at midnight.
    const QVariant instant = c.toBindValue(QDateTime(dia, QTime(0, 0)));
    // The bare side knows the rows without reading them.
    std::vector<QString> codes;
    QSqlQuery rows = c.exec(db::SqlStatement("SELECT CodMat FROM BD_STOCKS WHERE Almacen = :a ORDER BY BdMat, CodMat")
                                .bind("a", kAlmacen));
    while (rows.next())
        codes.push_back(rows.value(0).toString());
    rows.finish();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            // Declared outside the block because finish needs it after the transaction has ended.
            int number = 0;
            {
                db::Transaction t(c);
                // With no movements MAX is NULL, which reads as 0, and the first number is 1. As
                // finish deletes the header, the number is free again for the next run.
                number = c.scalar(db::SqlStatement("SELECT MAX(IdMovAlmacen) FROM BD_MOVSALMACENCAB")).toInt() + 1;
                run(header, {number, date, kAlmacen});
                int n = 0;
                for (const QString &code : codes) {
                    // n still counts from 0 here, as i does on the other side, and only then goes
                    // up, so line numbers start at 1. The first three materials are counted as
                    // 100, 99 and 98, with differences 0, 1 and 2; a difference of 0 is written as
                    // well.
                    const double libro = 100, cuenta = contado(n, libro);
                    ++n;
                    run(line, {number, n, code, libro, cuenta});
                    run(journal, {number, n, instant, kAlmacen, code, libro - cuenta});
                    run(stock, {libro - cuenta, kAlmacen, code});
                }
                // The commit falls inside the measured time, as saving does on the other side.
                t.commit();
            }
            lap.stop();
            return f.finish(number);
        },
        [&](bench::Lap &lap) {
            lap.start();
            DocumentoStock d;
            d.refProveedor = QStringLiteral("INV");
            d.fecha = dia;
            d.tipoMov = purchasing::RegularizacionAlmacen;
            d.origen = LugarStock::Almacen(kAlmacen);
            // The origin must be set by now, since the lines are loaded for that warehouse.
            // Loading them is part of the measured work.
            d.lineas = purchasing::movimientos::Lineas_Regularizacion(c, d.origen);
            for (int i = 0; i < d.lineas.size(); ++i)
                d.lineas[i].stockCorrecto = contado(i, d.lineas[i].stockActual);
            const purchasing::movimientos::Registro r = purchasing::movimientos::Registrar_Movimiento(c, d);
            lap.stop();
            // Checked with the clock stopped. Without a saved movement r.numero could not be
            // relied on to find the rows to compare and delete.
            if (r.estado != purchasing::movimientos::Registro::Estado::Registrado)
                throw std::runtime_error("the count was not saved");
            return f.finish(r.numero);
        });
    // Counts one item per material, so the reported rate is materials per second.
    state.SetItemsProcessed(state.iterations() * f.materialesAlmacen);
}
BENCHMARK(BM_RegularizarAlmacen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_ConsultaStock(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    purchasing::consultas::TBusquedaStock todo;
    todo.estado = purchasing::consultas::TBusquedaStock::Estado::Aceptada;
    todo.desde = QDate(2025, 1, 1);
    todo.hasta = QDate(2025, 12, 31);
    // The bare side runs the statement built from the same search that the window receives, so
    // both ask for the same rows.
    const db::SqlStatement sentencia = purchasing::consultas::Sentencia_Stock(todo);
    // One window serves all iterations, so creating it is not part of what the sides do.
    purchasing::TFormAlmacenesConsultasStock ventana;
    bench::alternate(
        state,
        [&] {
            QSqlQuery q = c.exec(sentencia);
            // Column positions are looked up once, before the loop, instead of by name on every
            // row.
            const int valor = q.record().indexOf(QStringLiteral("StockDisponible"));
            const int coste = q.record().indexOf(QStringLiteral("CosteMedio"));
            int filas = 0;
            double suma = 0;
            while (q.next()) {
                ++filas;
                // Rounded row by row and then added, since rounding only the final sum could give
                // different cents.
                suma += core::RedondearValor(q.value(valor).toDouble() * q.value(coste).toDouble(), 100);
            }
            return bench::Outcome().add("rows", filas).add("cents", std::llround(suma * 100));
        },
        [&] {
            ventana.Mostrar_Busqueda(todo);
            const int filas = ventana.qrStock->recordCount();
            // A footer without a value counts as 0, which would show up as a difference in cents
            // against the bare sum.
            const double suma = ventana.grStock->footerValue(0).value_or(0);
            return bench::Outcome().add("rows", filas).add("cents", std::llround(suma * 100));
        });
    state.SetItemsProcessed(state.iterations() * f.stocks.filasStock);
}
BENCHMARK(BM_ConsultaStock)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_MovimientosMaterial(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    purchasing::consultas::TBusquedaStock anio;
    anio.estado = purchasing::consultas::TBusquedaStock::Estado::Aceptada;
    anio.desde = QDate(2025, 1, 1);
    anio.hasta = QDate(2025, 12, 31);
    const QString material = bench::materialGenerado(0);
    const db::SqlStatement sentencia = purchasing::consultas::Sentencia_Movimientos_Stock(anio, 1, material);
    db::QueryDataset movimientos(c);
    // The fields are added before the dataset is first opened; the loop below reads one the bare
    // side does not have, DescDocumento.
    purchasing::consultas::Anadir_Campos_Movimientos(movimientos);
    bench::alternate(
        state,
        [&] {
            QSqlQuery q = c.exec(sentencia);
            const int cantidad = q.record().indexOf(QStringLiteral("Cantidad"));
            const int ref = q.record().indexOf(QStringLiteral("RefDocumento"));
            int filas = 0;
            double suma = 0;
            std::int64_t textos = 0;
            while (q.next()) {
                ++filas;
                suma += q.value(cantidad).toDouble();
                // Each reference is turned into a number and added up, so the texts can be
                // compared without storing them and whatever their order.
                textos += bench::huellaTexto(q.value(ref).toString());
            }
            return bench::Outcome().add("rows", filas).add("quantity", suma).add("refs", textos);
        },
        [&] {
            // Closed and opened again in every run, so the rows are read afresh each time rather
            // than walked over from the last opening.
            movimientos.close();
            movimientos.setSql(sentencia);
            movimientos.open();
            int filas = 0;
            double suma = 0;
            std::int64_t textos = 0;
            for (movimientos.first(); !movimientos.eof(); movimientos.next()) {
                ++filas;
                // Cantidad is the plain column, but the reference is taken from the display text:
                // mid(6) drops the six characters of the prefix, so "Alb.: 123" gives "123", the
                // same text the bare side reads from RefDocumento.
                suma += movimientos.field("Cantidad").asDouble();
                // The shown document text is "Alb.: " and the reference.
                textos += bench::huellaTexto(movimientos.field("DescDocumento").asString().mid(6));
            }
            return bench::Outcome().add("rows", filas).add("quantity", suma).add("refs", textos);
        });
    // The lines are spread over the materials and the query covers one of them, so a third is
    // counted. Multiplying first keeps the integer division exact for longer: 9 * 500,000 / 3 is
    // 1,500,000, while 500,000 / 3 alone would already lose its fraction.
    state.SetItemsProcessed(state.iterations() * f.stocks.lineas / f.stocks.materiales);
}
BENCHMARK(BM_MovimientosMaterial)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    // This main holds no application object of its own, so the release of the fixture is handed
    // over as a callback. The numbers are the targets given at the top, and the names must match
    // the benchmark functions.
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_RegularizarAlmacen", 3}, {"BM_ConsultaStock", 2}, {"BM_MovimientosMaterial", 2}});
}
