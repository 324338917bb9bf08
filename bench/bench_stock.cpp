// The stock-document writer and the order save on a site whose 50 materials have 20,000 earlier
// note lines, against the least the same work needs:
// - posting a 50-line delivery note against one transaction of the header insert and, per
//   line, the line and journal inserts, one grouped average and the stock update (target 3);
// - reversing it against the line read, the stock updates and the three deletes (target 2);
// - saving a 200-line order against prepared inserts of its header and lines (target 2).
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"
#include "stocksgenerados.h"

#include "purchasing/pedidos/pedidosdatos.h"
#include "purchasing/stock/documentosstock.h"

#include "core/lib/funciones.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace kuvo;
using purchasing::DocumentoStock;
using purchasing::DocumentosStock;
using purchasing::LineaDocumentoStock;
using purchasing::LugarStock;

// The bare statements of the note benchmark write to this project, and the fixture reads and
// restores its stock rows with a literal Proyecto = 1, so changing the value means changing those
// texts as well.
constexpr int kSite = 1;
constexpr int kNoteLines = 50;
constexpr int kOrderLines = 200;

// Statements are prepared before the laps begin and reused through the lambdas' captures, so the
// bare side pays for execution but not for preparation. A failed prepare throws, since timing a
// broken statement would give a meaningless baseline.
QSqlQuery prepared(db::Connection &c, const char *sql)
{
    QSqlQuery q(c.database());
    if (!q.prepare(QString::fromUtf8(sql)))
        throw std::runtime_error("a bare statement cannot be prepared");
    return q;
}

// Values are bound by position, so the list has to follow the order of the question marks in the
// SQL text, with literals in that text skipped. A failed execution throws instead of letting a lap
// finish with fewer writes.
void run(QSqlQuery &q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw std::runtime_error("a bare statement failed");
}

// The note's journal rows, lines and header.
void deleteNote(db::Connection &c, int number)
{
    // Three separate deletes, with no transaction opened here: both callers open one first and
    // commit it afterwards. A number whose rows are already gone matches nothing, which is what
    // happens when finish() follows a reversal.
    for (const char *sql : {"DELETE FROM BD_STOCKSMOV WHERE IdMov = :n", "DELETE FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n",
                            "DELETE FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = :n"})
        c.execute(db::SqlStatement(sql).bind("n", number));
}

// Both note benchmarks share this data, so each lap has to end with finish(): it returns the site
// to its generated state, and the next lap then starts from the same stock, costs and highest note
// number.
struct Fixture : bench::BenchCore {
    bench::StocksGenerados stocks;
    DocumentoStock note;
    std::vector<QVariantList> siteRows; // CodMat, StockDisponible, CosteMedio as generated

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        stocks.proyectos = 1;
        // 400 notes of 50 lines make the 20,000 earlier lines, which the average cost has to be
        // worked out from. With as many materials as note lines, the new note has one line for
        // each generated material.
        stocks.albaranes = 400;
        stocks.lineasPorAlbaran = kNoteLines;
        stocks.materiales = kNoteLines;
        bench::generarStocks(c, stocks);
        note.proveedor = 1;
        note.refProveedor = QStringLiteral("ALB-NUEVO");
        note.fecha = QDate(2026, 3, 14);
        note.tipoMov = purchasing::ProveedorAObra;
        note.destino = LugarStock::Obra(kSite);
        // Quantities run from 3 to 7 and prices rise by 0.1 a line. For l = 7 the quantity is 3 +
        // 2 = 5, the price 3.2 and the total 16. No quantity is zero, so the new line adds to the
        // divisor of the average.
        for (int l = 0; l < kNoteLines; ++l) {
            LineaDocumentoStock line;
            line.material = bench::materialGenerado(l);
            line.unidad = QStringLiteral("Ud.");
            line.descMaterial = QStringLiteral("Material %1").arg(l + 1);
            line.cantidad = 3 + l % 5;
            line.precio = 2.5 + l * 0.1;
            line.total = line.cantidad * line.precio;
            note.lineas.push_back(line);
        }
        // This snapshot has to be taken after the generation and before the first note is posted,
        // because finish() writes these values back as the starting state.
        QSqlQuery q = c.exec(db::SqlStatement("SELECT CodMat, StockDisponible, CosteMedio FROM BD_STOCKS WHERE "
                                              "Almacen = '-' AND Proyecto = 1 ORDER BY CodMat"));
        while (q.next())
            siteRows.push_back({q.value(0), q.value(1), q.value(2)});
    }

    int next() { return DocumentosStock(dm->dbKuvoConst2()).Siguiente_Numero(); }

    // The stock rows of the site, and the note rows of the number.
    bench::Outcome stored(int number)
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::Outcome o;
        QSqlQuery s = c.exec(db::SqlStatement("SELECT SUM(StockDisponible), SUM(CosteMedio * 10000) FROM BD_STOCKS "
                                              "WHERE Almacen = '-' AND Proyecto = 1"));
        s.next();
        // Costs are summed in ten-thousandths and rounded to a whole number, so that differences
        // in the last bits of a floating-point sum do not make two equal results look different.
        o.add("stock", s.value(0).toDouble()).add("costs", std::llround(s.value(1).toDouble()));
        // The statement text also serves as the name of the figure in the outcome, so each count
        // is labelled with the table it comes from. After the bare posting the counts are 1, 50
        // and 50; after the bare reversal all three are 0.
        for (const char *count : {"SELECT COUNT(*) FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = :n",
                                  "SELECT COUNT(*) FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n",
                                  "SELECT COUNT(*) FROM BD_STOCKSMOV WHERE IdMov = :n"})
            o.add(count, c.scalar(db::SqlStatement(count).bind("n", number)).toInt());
        return o;
    }

    // Unmeasured: what a side left, then the note's rows gone and the site's rows as generated.
    bench::Outcome finish(int number)
    {
        // The result has to be read before the cleanup below, which removes the very rows it
        // counts and overwrites the stock it sums.
        bench::Outcome o = stored(number);
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction t(c);
        deleteNote(c, number);
        // The saved values are written back outright instead of subtracting the note's quantities:
        // an average cost cannot be undone by a subtraction, and after a reversal the quantities
        // have already been taken off.
        QSqlQuery r = prepared(c, "UPDATE BD_STOCKS SET StockDisponible = ?, CosteMedio = ? WHERE Almacen = '-' AND "
                                  "Proyecto = 1 AND BdMat = 1 AND CodMat = ?");
        for (const QVariantList &row : siteRows)
            run(r, {row[1], row[2], row[0]});
        t.commit();
        return o;
    }
};

// Built once and used by all three benchmarks, so the generated data is not made again for each of
// them. main hands its reset to the runner as a callback.
bench::Shared<Fixture> fixture;

void BM_RegistrarAlbaran(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    // Columns that are the same for every note are literals, which leaves five values to bind:
    // number, supplier, reference, date and destination project. TipoMov is written as 0, one of
    // the types the average query below accepts.
    QSqlQuery header = prepared(c, "INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen, Proveedor, RefProveedor, Fecha, "
                                   "AlmacenOrigen, ProyectoOrigen, AlmacenDestino, ProyectoDestino, TipoMov, "
                                   "PedidoAsociado, Pagado, ELIMINADO, COD_ALBARAN_CLIENTE) VALUES (?, ?, ?, ?, '-', 0, "
                                   "'-', ?, 0, 0, FALSE, FALSE, '')");
    QSqlQuery line = prepared(c, "INSERT INTO BD_MOVSALMACENLIN (IdMovAlmacen, IdLinMovAlmacen, Proveedor, "
                                 "RefMatProveedor, BdMat, Material, Unidad, DescMaterial, Cantidad, Precio, Dto1, Dto2, "
                                 "Total, StockActual, StockCorrecto, PedidoAsociado, LinPedidoAsociado, "
                                 "CantidadPendiente, CantidadPedida) VALUES (?, ?, ?, '', 1, ?, ?, ?, ?, ?, 0, 0, ?, 0, "
                                 "0, 0, 0, 0, 0)");
    QSqlQuery journal = prepared(c, "INSERT INTO BD_STOCKSMOV (IdMov, IdMovLin, Fecha, Proveedor, AlmacenOrigen, "
                                    "AlmacenDestino, ProyectoOrigen, ProyectoDestino, BdMat, CodMat, Cantidad, TipoMov, "
                                    "RefDocumento, ELIMINADO) VALUES (?, ?, ?, ?, '-', '-', 0, ?, 1, ?, ?, 0, ?, FALSE)");
    // The join on the header supplies the movement type and the destination project, so the new
    // line enters the average just because its header was inserted earlier in the same
    // transaction.
    QSqlQuery average = prepared(c, "SELECT SUM(l.Total), SUM(l.Cantidad) FROM BD_MOVSALMACENLIN l JOIN "
                                    "BD_MOVSALMACENCAB c ON c.IdMovAlmacen = l.IdMovAlmacen WHERE l.BdMat = 1 AND "
                                    "l.Material = ? AND c.TipoMov IN (0, 1, 2, 3) AND c.ProyectoDestino = ?");
    QSqlQuery stock = prepared(c, "UPDATE BD_STOCKS SET StockDisponible = StockDisponible + ?, CosteMedio = ? WHERE "
                                  "Almacen = '-' AND Proyecto = ? AND BdMat = 1 AND CodMat = ?");
    // The header takes a plain date and the journal a date with time, here midnight. Both are
    // converted once, outside the timed part.
    const QVariant date = c.toBindValue(f.note.fecha);
    const QVariant instant = c.toBindValue(QDateTime(f.note.fecha, QTime(0, 0)));
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            int number = 0;
            {
                db::Transaction t(c);
                // On an empty table MAX gives NULL, which toInt() turns into 0, so the first
                // number would be 1. The number is declared outside the block because finish()
                // needs it after the transaction has ended.
                number = c.scalar(db::SqlStatement("SELECT MAX(IdMovAlmacen) FROM BD_MOVSALMACENCAB")).toInt() + 1;
                run(header, {number, f.note.proveedor, f.note.refProveedor, date, kSite});
                int n = 0;
                for (const LineaDocumentoStock &l : f.note.lineas) {
                    ++n;
                    run(line, {number, n, f.note.proveedor, l.material, l.unidad, l.descMaterial, l.cantidad,
                               l.precio, l.total});
                    run(journal, {number, n, instant, f.note.proveedor, kSite, l.material, l.cantidad,
                                  f.note.refProveedor});
                    // The average has to follow the line insert, since it must include the
                    // quantity and total just written. With 10 earlier units worth 30 and a new
                    // line of 3 units worth 7.5, it divides 37.5 by 13.
                    run(average, {l.material, kSite});
                    average.next();
                    const double cost = core::RedondearValor(average.value(0).toDouble() / average.value(1).toDouble(),
                                                             10000);
                    // The result set is released here so that the same prepared query can run
                    // again for the next material.
                    average.finish();
                    run(stock, {l.cantidad, cost, kSite, l.material});
                }
                // The commit falls inside the timed part, so its cost counts for the bare side
                // too.
                t.commit();
            }
            lap.stop();
            return f.finish(number);
        },
        [&](bench::Lap &lap) {
            lap.start();
            const int number = DocumentosStock(c).Registrar_Documento(f.note);
            lap.stop();
            return f.finish(number);
        });
    state.SetItemsProcessed(state.iterations() * kNoteLines);
}
BENCHMARK(BM_RegistrarAlbaran)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_BorrarAlbaran(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    // Reversal takes the quantity off and leaves CosteMedio as the posting set it; finish() puts
    // the generated cost back.
    QSqlQuery stock = prepared(c, "UPDATE BD_STOCKS SET StockDisponible = StockDisponible - ? WHERE Almacen = ? AND "
                                  "Proyecto = ? AND BdMat = ? AND CodMat = ?");
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // Both sides post the note with the same writer, before the clock starts, so they
            // reverse identical rows and the lap holds nothing but the reversal.
            const int number = DocumentosStock(c).Registrar_Documento(f.note);
            lap.start();
            {
                db::Transaction t(c);
                QSqlQuery lines = c.exec(db::SqlStatement("SELECT BdMat, Material, Cantidad FROM BD_MOVSALMACENLIN "
                                                          "WHERE IdMovAlmacen = :n ORDER BY IdMovAlmacen, "
                                                          "IdLinMovAlmacen")
                                             .bind("n", number));
                // The lines are copied out and the cursor closed before the updates begin, so no
                // read is open on the connection while it writes. Each copy holds BdMat, Material
                // and Cantidad, which is why l[2] is bound first below.
                std::vector<QVariantList> read;
                while (lines.next())
                    read.push_back({lines.value(0), lines.value(1), lines.value(2)});
                lines.finish();
                for (const QVariantList &l : read)
                    run(stock, {l[2], QStringLiteral("-"), kSite, l[0], l[1]});
                deleteNote(c, number);
                t.commit();
            }
            lap.stop();
            return f.finish(number);
        },
        [&](bench::Lap &lap) {
            const int number = DocumentosStock(c).Registrar_Documento(f.note);
            lap.start();
            DocumentosStock(c).Borrar_Documento(number);
            lap.stop();
            return f.finish(number);
        });
    state.SetItemsProcessed(state.iterations() * kNoteLines);
}
BENCHMARK(BM_BorrarAlbaran)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_GuardarPedido(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    purchasing::CabeceraPedido header;
    header.proveedor = 1;
    header.fecha = QDate(2026, 3, 2);
    header.fechaEntrega = QDate(2026, 3, 9);
    header.proyecto = kSite;
    QVector<purchasing::LineaPedido> lines;
    // The 200 lines go round the 50 materials four times. For l = 10 the quantity is 1 + 1 = 2,
    // the price 11.25 and dto1 1, so Total_Linea starts from 22.50 before the discount. The totals
    // are ready before either side is timed.
    for (int l = 0; l < kOrderLines; ++l) {
        purchasing::LineaPedido line;
        line.refMatProveedor = QStringLiteral("R-%1").arg(l);
        line.bdMat = 1;
        line.material = bench::materialGenerado(l % kNoteLines);
        line.unidad = QStringLiteral("Ud.");
        line.descMaterial = QStringLiteral("Material %1 pedido").arg(l + 1);
        line.cantidadPedida = 1 + l % 9;
        line.precio = 1.25 + l;
        line.dto1 = l % 3;
        line.total = purchasing::Total_Linea(line.precio, line.cantidadPedida, line.dto1, 0);
        lines.push_back(line);
    }
    QSqlQuery insertHeader = prepared(c, "INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, "
                                         "Almacen, FechaEntrega, FlagPendiente) VALUES (?, ?, ?, ?, ?, ?, ?, TRUE)");
    QSqlQuery insertLine = prepared(c, "INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, Fecha, FechaEntrega, "
                                       "Proveedor, RefMatProveedor, BdMat, Material, Unidad, DescMaterial, "
                                       "CantidadPedida, CantidadRecibida, Precio, Dto1, Dto2, Total, FlagPendiente) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, TRUE)");
    const QVariant date = c.toBindValue(header.fecha), delivery = c.toBindValue(header.fechaEntrega);
    // Reads the saved order and then deletes it, so it can be called once per save. With the order
    // gone, the next lap finds the same MAX(IdPedido), and the number itself can be part of the
    // outcome.
    const auto stored = [&](int number) {
        bench::Outcome o;
        QSqlQuery q = c.exec(db::SqlStatement("SELECT COUNT(*), SUM(Total * 100), SUM(CantidadPedida) FROM "
                                              "BD_PEDIDOSLIN WHERE IdPedido = :n")
                                 .bind("n", number));
        q.next();
        o.add("number", number).add("lines", q.value(0).toInt()).add("cents", std::llround(q.value(1).toDouble()));
        o.add("quantity", q.value(2).toDouble());
        q.finish();
        db::Transaction t(c);
        c.execute(db::SqlStatement("DELETE FROM BD_PEDIDOSLIN WHERE IdPedido = :n").bind("n", number));
        c.execute(db::SqlStatement("DELETE FROM BD_PEDIDOSCAB WHERE IdPedido = :n").bind("n", number));
        t.commit();
        return o;
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            int number = 0;
            {
                db::Transaction t(c);
                number = c.scalar(db::SqlStatement("SELECT MAX(IdPedido) FROM BD_PEDIDOSCAB")).toInt() + 1;
                // The order type and warehouse are taken from the same header object that
                // Guardar_Pedido receives, so their defaults reach both sides alike.
                run(insertHeader, {number, header.proveedor, date, header.tipoPedido, header.proyecto, header.almacen,
                                   delivery});
                int n = 0;
                for (const purchasing::LineaPedido &l : lines)
                    run(insertLine, {number, ++n, date, delivery, header.proveedor, l.refMatProveedor, l.bdMat,
                                     l.material, l.unidad, l.descMaterial, l.cantidadPedida, l.precio, l.dto1, l.dto2,
                                     l.total});
                t.commit();
            }
            lap.stop();
            return stored(number);
        },
        [&](bench::Lap &lap) {
            lap.start();
            const int number = purchasing::Guardar_Pedido(c, header, lines);
            lap.stop();
            return stored(number);
        });
    // Counts order lines instead of orders: 9 iterations give 1,800 items.
    state.SetItemsProcessed(state.iterations() * kOrderLines);
}
BENCHMARK(BM_GuardarPedido)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    // The figures are the target ratios, tied to the benchmarks by name. The compiler does not
    // check these strings, so renaming a benchmark function means changing its entry here.
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_RegistrarAlbaran", 3}, {"BM_BorrarAlbaran", 2}, {"BM_GuardarPedido", 2}});
}
