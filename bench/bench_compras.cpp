// The delivery-note windows over 20,000 notes of 100,000 lines in 500 projects, against the
// bare statement read to the end (target 2 each):
// - the note list of a month, as the list reads it with its described columns;
// - "Resumen por Proyectos" of a year, its grouped statement summed per project code.
// The purchase proposal on a 10,000-line own-kind budget of 30,000 material rows over 2,000
// materials:
// - the forecast by chapters, against its bare grouped statement read to the end and one bare
//   consumption scalar per material into a bare in-memory table (target 2);
// - 20 orders of 50 lines written from it, against bare prepared inserts, one transaction per
//   order (target 3).
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "stocksgenerados.h"

#include "purchasing/propuesta/previsioncompras.h"
#include "core/lib/funciones.h"

#include "purchasing/albaranes/criteriosalbaranes.h"
#include "purchasing/albaranes/tformcomprasrecepciones.h"
#include "purchasing/albaranes/tformlistrecepciones.h"

#include "platform/db/memdataset.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>

namespace {

using namespace kuvo;
using Criterios = purchasing::albaranes::CriteriosAlbaranes;

// These sizes set both the rows written by Fixture and the number of projects its insert loop
// creates. With 20,000 notes of 5 lines there are 100,000 lines.
const int kNotes = bench::sized(20000, 400);
const int kProjects = bench::sized(500, 20);
constexpr int kLinesPerNote = 5;

// The data behind the two delivery-note benchmarks. It is built whole in its constructor, and both
// benchmarks only read from it.
struct Fixture : bench::BenchCore {
    bench::StocksGenerados stocks;

    // The generator fills the stock tables first. The project rows are then written in a
    // transaction of their own, so a failed insert throws before the commit.
    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        stocks.almacenes = 2;
        stocks.proyectos = kProjects;
        stocks.materiales = 50;
        stocks.albaranes = kNotes;
        stocks.lineasPorAlbaran = kLinesPerNote;
        stocks.pedidos = 0;
        bench::generarStocks(c, stocks);
        db::Transaction t(c);
        QSqlQuery p(c.database());
        if (!p.prepare(QStringLiteral("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, PROPIEDAD) VALUES (?, ?, ?, ?)")))
            throw std::runtime_error("the projects cannot be written");
        // Ids run from 1 and the code is the id padded to four digits: project 7 is P-0007 with
        // Cliente 7, and project 40 is P-0040 with Cliente 3, since 40 % 37 is 3. The padding
        // makes codes sort as text in the same order as their ids.
        for (int i = 1; i <= kProjects; ++i) {
            p.bindValue(0, i);
            p.bindValue(1, QStringLiteral("P-%1").arg(i, 4, 10, QLatin1Char('0')));
            p.bindValue(2, QStringLiteral("Obra %1").arg(i));
            p.bindValue(3, QStringLiteral("Cliente %1").arg(i % 37));
            if (!p.exec())
                throw std::runtime_error("the projects cannot be written");
        }
        t.commit();
    }
};

bench::Shared<Fixture> fixture;

// Sets only the two dates and leaves the other criteria as a new Criterios has them.
Criterios between(const QDate &from, const QDate &to)
{
    Criterios c;
    c.desde = from;
    c.hasta = to;
    return c;
}

// Both sides run the statement built from the same criteria and return the number of rows and the
// sum of their keys under the same names, so the outcomes can be compared. The bare side reads one
// column a row; the module side also pays for its dataset and its added fields.
void BM_ListaAlbaranesMes(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const Criterios month = between(QDate(2025, 1, 1), QDate(2025, 1, 31));
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // The clock starts before the statement is built and executed, so the lap holds the
            // execution as well as the reading.
            lap.start();
            QSqlQuery q = c.exec(purchasing::albaranes::Sentencia_Albaranes(month));
            qint64 rows = 0, keys = 0;
            while (q.next()) {
                ++rows;
                // Column 0 has to be the key that the other side reads as IdMovAlmacen, or the two
                // sums would differ over the same rows.
                keys += q.value(0).toLongLong();
            }
            lap.stop();
            return bench::Outcome().add("rows", rows).add("keys", keys);
        },
        [&](bench::Lap &lap) {
            lap.start();
            // The dataset is built inside the lap, so its set-up counts as part of opening the
            // list. Its destruction falls after lap.stop() and is not measured.
            db::QueryDataset list(c);
            list.setReadOnly(true);
            // The extra fields are added while the dataset is still closed, before it gets its
            // statement and is opened.
            purchasing::TFormComprasRecepciones::Anadir_Campos_Calculados(list);
            list.setSql(purchasing::albaranes::Sentencia_Albaranes(month));
            list.open();
            qint64 rows = 0, keys = 0;
            for (list.first(); !list.eof(); list.next()) {
                ++rows;
                keys += list.field("IdMovAlmacen").asInt();
                // The value is not used in the outcome. DoNotOptimize keeps the compiler from
                // dropping it, so the cost of reading the description stays in the lap.
                benchmark::DoNotOptimize(list.field("DescOrigen").asString());
            }
            lap.stop();
            return bench::Outcome().add("rows", rows).add("keys", keys);
        });
}
// With manual time the benchmark library reports the times handed to it instead of timing the
// whole loop, which keeps the work outside the laps out of the result. The iteration count is
// fixed at nine.
BENCHMARK(BM_ListaAlbaranesMes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// Compares two ways of reaching one total per project code. Each side returns the number of
// projects and their grand total in Money units, added up after the clock has stopped.
void BM_ResumenProyectosAno(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const Criterios year = between(QDate(2025, 1, 1), QDate(2025, 12, 31));
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            QSqlQuery q = c.exec(purchasing::albaranes::Sentencia_Totales_Proyectos(year));
            std::map<QString, Money> totals;
            while (q.next())
                totals[q.value(0).toString()] += Money::fromDouble(q.value(2).toDouble());
            lap.stop();
            Money sum;
            for (const auto &[code, total] : totals)
                sum += total;
            return bench::Outcome().add("projects", qint64(totals.size())).add("units", sum.units());
        },
        [&](bench::Lap &lap) {
            lap.start();
            // The listing is created inside the lap, so its construction is measured together with
            // Preparar.
            purchasing::TFormListRecepcionesResumenProyectos listing;
            listing.Preparar(year);
            lap.stop();
            db::MemDataset &t = listing.tbResumenProyectos();
            Money sum;
            qint64 rows = 0;
            // The table must hold one row per project code for this count to match the size of the
            // bare side's map.
            for (t.first(); !t.eof(); t.next(), ++rows)
                sum += t.field("TOTALPROYECTO").asMoney();
            return bench::Outcome().add("projects", rows).add("units", sum.units());
        });
}
BENCHMARK(BM_ResumenProyectosAno)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

const int kLines = bench::sized(10000, 300);
// The material rows go round this many codes. With 10,000 lines of 3 rows, the 30,000 rows give
// each of the 2,000 materials 15 rows.
const int kMaterials = bench::sized(2000, 60);
constexpr int kRowsPerLine = 3;
constexpr int kOrders = 20;
// The forecast must yield at least kOrders * kLinesPerOrder rows, or BM_VeintePedidos throws:
// 1,000 rows when this is 50, 60 when it is 3. Keep that product in mind when changing kMaterials.
const int kLinesPerOrder = bench::sized(50, 3);

// Project 1's own-kind budget: its lines in 200 chapters (a base and a chapter each, named), three
// material rows a line over the materials in turn, the site's stock and consumption of each.
struct FixturePrevision : bench::BenchCore {
    // The budget is generated first, because the later steps update its chapters and hang material
    // rows on its lines. Those steps share one transaction, committed at the end.
    FixturePrevision()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::FormaPresupuesto forma;
        forma.lineas = kLines;
        forma.capitulos = forma.uobras = bench::sized(200, 10);
        forma.cabecerasEntreLineas = false;
        bench::generarPresupuesto(c, forma);
        db::Transaction t(c);
        db::SqlStatement capitulo("UPDATE REN_PROY SET CODBAS = :b, CODCAP = :k WHERE IDPROYECT = 1 AND CodPartA = :a");
        db::SqlStatement base("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES (:b, :d)");
        db::SqlStatement ucapi("INSERT INTO BD_UCAPI (CODBAS, CODCAP, DESCRI) VALUES (:b, :k, :d)");
        for (int a = 1; a <= forma.capitulos; ++a) {
            // The chapter number is split into a base and a three-digit code: 1 gives B0 and 001,
            // 100 gives B1 and 000, 199 gives B1 and 099. No two chapters share a pair, since the
            // number is 100 times the base plus the code.
            const QString b = QStringLiteral("B%1").arg(a / 100), k = QStringLiteral("%1").arg(a % 100, 3, 10, QLatin1Char('0'));
            c.execute(capitulo.bind("b", b).bind("k", k).bind("a", a));
            // Writes each base once, at the first chapter that uses it: B0 at chapter 1, B1 at
            // 100, B2 at 200. Chapter 1 needs its own test because the numbering does not start at
            // 0.
            if (a % 100 == 0 || a == 1)
                c.execute(base.bind("b", b).bind("d", QStringLiteral("Base %1").arg(b)));
            c.execute(ucapi.bind("b", b).bind("k", k).bind("d", QStringLiteral("Capítulo %1").arg(a)));
        }
        QSqlQuery material(c.database());
        material.prepare(QStringLiteral("INSERT INTO REN_MATER (IDPROYECT, NUMREG, CODMAT, UNIDAD, DESCRIP, RENDTO, "
                                        "PRECIO, CR_MAT, ORDEN1, ORDEN2) VALUES (1, ?, ?, 'kg', ?, ?, ?, 5, ?, 0)"));
        QSqlQuery lineas = c.exec(db::SqlStatement("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
        // The line numbers are copied out and the query is finished before the inserts start, so
        // no result stays open on the connection while they run.
        std::vector<int> numeros;
        while (lineas.next())
            numeros.push_back(lineas.value(0).toInt());
        lineas.finish();
        // This counter is not reset between lines, so materials continue from one line to the
        // next: the first line takes M00000 to M00002, the second M00003 to M00005. With 2,000
        // materials, row 2000 starts again at M00000.
        int fila = 0;
        for (int numreg : numeros)
            for (int k = 0; k < kRowsPerLine; ++k, ++fila) {
                const int m = fila % kMaterials;
                material.addBindValue(numreg);
                material.addBindValue(QStringLiteral("M%1").arg(m, 5, 10, QLatin1Char('0')));
                material.addBindValue(QStringLiteral("Material de obra %1").arg(m));
                // The quantity follows the row and the price follows the material. A material
                // therefore keeps one price wherever it appears while its quantity varies: M00000
                // has 0.25 in row 0 and 2.75 in row 2000, both at 1.5.
                material.addBindValue(0.25 + (fila % 7) * 0.5);
                material.addBindValue(1.5 + m % 40);
                material.addBindValue(k + 1);
                if (!material.exec())
                    throw std::runtime_error("the material rows cannot be written");
            }
        QSqlQuery stock(c.database());
        stock.prepare(QStringLiteral("INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockDisponible, "
                                     "CosteMedio) VALUES ('-', 1, 1, ?, ?, 2)"));
        QSqlQuery consumo(c.database());
        consumo.prepare(QStringLiteral("INSERT INTO BD_STOCKSCONS (Almacen, Proyecto, BdMat, CodMat, Fecha, "
                                       "StockConsumido) VALUES ('-', 1, 1, ?, ?, ?)"));
        for (int m = 0; m < kMaterials; ++m) {
            const QString codigo = QStringLiteral("M%1").arg(m, 5, 10, QLatin1Char('0'));
            stock.addBindValue(codigo);
            // Available stock runs from 0 to 49, so one material in fifty, starting with M00000,
            // has none.
            stock.addBindValue(double(m % 50));
            // Two days of consumption, 0.5 and 1.0, give every material a total of 1.5. The
            // warehouse '-' and project 1 are the values the bare consumption query filters by.
            for (int dia = 1; dia <= 2; ++dia) {
                consumo.addBindValue(codigo);
                consumo.addBindValue(c.toBindValue(QDate(2025, 3, dia)));
                consumo.addBindValue(0.5 * dia);
                if (!consumo.exec())
                    throw std::runtime_error("the consumption cannot be written");
            }
            if (!stock.exec())
                throw std::runtime_error("the stock cannot be written");
        }
        // Comes after the last insert and inside the same transaction, so the statistics are
        // refreshed once the tables are full.
        c.refreshStatistics({QStringLiteral("REN_MATER"), QStringLiteral("REN_PROY"), QStringLiteral("BD_STOCKS"),
                             QStringLiteral("BD_STOCKSCONS"), QStringLiteral("BD_UCAPI")});
        t.commit();
    }
};

bench::Shared<FixturePrevision> prevision;

// Both purchase benchmarks must take their data through this function, not from prevision
// directly. A reference obtained earlier from fixture() must not be used after the call.
FixturePrevision &fixturePrevision()
{
    // One core data module at a time: the notes' database goes first.
    fixture.reset();
    return prevision();
}

// The bare side reads the grouped rows and then looks up consumption once per material; the module
// side fills its own table. Both return row count, planned quantity and consumption through the
// same helper.
void BM_PrevisionPorCapitulos(benchmark::State &state)
{
    db::Connection &c = fixturePrevision().dm->dbKuvoConst2();
    // The sums are scaled by 100 and rounded to whole numbers, so tiny differences from adding
    // doubles in another order do not make the outcomes differ.
    const auto resultado = [](qint64 filas, double cantidades, double consumido) {
        return bench::Outcome()
            .add("rows", filas)
            .add("planned", std::llround(cantidades * 100))
            .add("consumed", std::llround(consumido * 100));
    };
    // Created once and filled again on each module lap, so its creation is not measured. The row
    // count holds only if Generar_Prevision leaves no rows of the previous lap in it.
    auto tabla = purchasing::propuesta::Crear_Prevision();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            QSqlQuery q(c.database());
            // Has to come before prepare. Forward-only reading lets the driver avoid keeping rows
            // that have already been passed.
            q.setForwardOnly(true);
            q.prepare(purchasing::propuesta::Sentencia_Prevision(1, true).text());
            q.bindValue(QStringLiteral(":p"), 1);
            if (!q.exec())
                throw std::runtime_error("the bare forecast failed");
            // One row of the bare in-memory table. The consumption starts at 0 and is filled in by
            // the second pass.
            struct Fila {
                QString codigo;
                double cantidad, consumido;
            };
            std::vector<Fila> filas;
            while (q.next())
                filas.push_back({q.value(0).toString(), q.value(4).toDouble(), 0});
            q.finish();
            QSqlQuery consumo(c.database());
            consumo.prepare(QStringLiteral("SELECT SUM(StockConsumido) FROM BD_STOCKSCONS WHERE Almacen = '-' AND "
                                           "Proyecto = ? AND CodMat = ?"));
            // Remembers the consumption by material code, so a material found in ten chapters is
            // queried once, yet its figure is set on all ten rows.
            std::map<QString, double> porCodigo;
            for (Fila &f : filas) {
                auto it = porCodigo.find(f.codigo);
                if (it == porCodigo.end()) {
                    consumo.bindValue(0, 1);
                    consumo.bindValue(1, f.codigo);
                    consumo.exec();
                    it = porCodigo.emplace(f.codigo, consumo.next() ? consumo.value(0).toDouble() : 0).first;
                    consumo.finish();
                }
                f.consumido = it->second;
            }
            lap.stop();
            double cantidades = 0, consumido = 0;
            for (const Fila &f : filas) {
                // The quantity is rounded row by row before it is added, because rounding only the
                // total could give another figure. This happens after lap.stop() and costs the
                // bare side nothing.
                cantidades += core::RedondearValor(f.cantidad, 100);
                consumido += f.consumido;
            }
            return resultado(qint64(filas.size()), cantidades, consumido);
        },
        [&](bench::Lap &lap) {
            lap.start();
            // The project and the chapter flag must be the ones given to Sentencia_Prevision on
            // the bare side, or the two would measure different work.
            purchasing::propuesta::Generar_Prevision(c, 1, true, *tabla);
            lap.stop();
            qint64 filas = 0;
            double cantidades = 0, consumido = 0;
            for (tabla->first(); !tabla->eof(); tabla->next()) {
                // The table can hold rows of other kinds. Only material rows count, to match the
                // bare side, where every row of the statement is counted.
                if (tabla->field("IdTipoLinea").asInt() != purchasing::propuesta::FilaMaterial)
                    continue;
                ++filas;
                cantidades += tabla->field("CantidadPlanif").asDouble();
                consumido += tabla->field("StockCons").asDouble();
            }
            return resultado(filas, cantidades, consumido);
        });
}
BENCHMARK(BM_PrevisionPorCapitulos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// The assigned forecast is prepared once, outside the laps. Each lap then writes the same twenty
// orders anew, either with bare inserts from copies in memory or through Generar_Pedidos from the
// table.
void BM_VeintePedidos(benchmark::State &state)
{
    db::Connection &c = fixturePrevision().dm->dbKuvoConst2();
    // The forecast's first rows given 20 suppliers in turn, 50 rows each.
    auto tabla = purchasing::propuesta::Crear_Prevision();
    purchasing::propuesta::Generar_Prevision(c, 1, false, *tabla);
    int asignadas = 0;
    for (tabla->first(); !tabla->eof() && asignadas < kOrders * kLinesPerOrder; tabla->next(), ++asignadas) {
        // Suppliers 100 to 119 take turns, so 1,000 rows give 50 to each. Row 25 goes to supplier
        // 105 with quantity 8 and price 14.5.
        const int proveedor = 100 + asignadas % kOrders;
        const double cantidad = 1 + asignadas % 9, precio = 2.5 + asignadas % 13;
        tabla->edit();
        tabla->field("Proveedor").setValue(proveedor);
        tabla->field("NombreProveedor").setValue(QStringLiteral("Proveedor %1").arg(proveedor));
        tabla->field("Cantidad").setValue(cantidad);
        tabla->field("Precio").setValue(precio);
        tabla->field("Dto1").setValue(5.0);
        // The discounts 5 and 0 appear again as literals in the bare line insert, so a change here
        // must be made there too.
        tabla->field("Total").setValue(purchasing::propuesta::Total_Fila(cantidad, precio, 5, 0));
        tabla->post();
    }
    if (asignadas < kOrders * kLinesPerOrder)
        throw std::runtime_error("the forecast has too few rows");
    // A plain copy of what an order line needs, so the bare laps do not touch the dataset.
    struct Linea {
        QString codigo, unidad, descripcion;
        double cantidad, precio, total;
    };
    std::vector<std::vector<Linea>> porProveedor(kOrders);
    int n = 0;
    for (tabla->first(); !tabla->eof() && n < kOrders * kLinesPerOrder; tabla->next(), ++n)
        porProveedor[std::size_t(n % kOrders)].push_back(
            {tabla->field("CodMat").asString(), tabla->field("Unidad").asString(),
             tabla->field("DescMaterialCapitulo").asString(), tabla->field("Cantidad").asDouble(),
             tabla->field("Precio").asDouble(), tabla->field("Total").asDouble()});
    // Measures what a lap wrote by counting the lines, and adding the quantities, of orders
    // numbered above the given one. It relies on new orders getting higher numbers than existing
    // ones.
    const auto escrito = [&c](int desde) {
        db::SqlStatement s("SELECT COUNT(*), SUM(CantidadPedida) FROM BD_PEDIDOSLIN WHERE IdPedido > :n");
        const QVariantList v = c.firstRow(s.bind("n", desde));
        return bench::Outcome().add("lines", v.value(0).toLongLong()).add("quantity", std::llround(v.value(1).toDouble()));
    };
    // Nothing here deletes the orders written, so they pile up from lap to lap. Each lap notes the
    // highest number before its clock starts in order to tell its own orders from earlier ones.
    const auto ultimo = [&c] { return c.scalar(db::SqlStatement("SELECT MAX(IdPedido) FROM BD_PEDIDOSCAB")).toInt(); };
    const QDate hoy(2026, 3, 5);
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            const int antes = ultimo();
            // Copying a QSqlDatabase copies a handle, so these queries and the transactions below
            // run on the same connection.
            QSqlDatabase base = c.database();
            QSqlQuery maximo(base), cabecera(base), linea(base);
            lap.start();
            // The three statements are prepared once per lap, inside the clock, and executed again
            // for every order.
            maximo.prepare(QStringLiteral("SELECT MAX(IdPedido) FROM BD_PEDIDOSCAB"));
            cabecera.prepare(QStringLiteral("INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, "
                                            "Almacen, FechaEntrega, FlagPendiente) VALUES (?, ?, ?, 0, 1, '-', ?, TRUE)"));
            linea.prepare(QStringLiteral("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, Fecha, FechaEntrega, "
                                         "Proveedor, RefMatProveedor, BdMat, Material, Unidad, DescMaterial, "
                                         "CantidadPedida, CantidadRecibida, Precio, Dto1, Dto2, Total, FlagPendiente) "
                                         "VALUES (?, ?, ?, ?, ?, '', 1, ?, ?, ?, ?, 0, ?, 5, 0, ?, TRUE)"));
            const QVariant fecha = c.toBindValue(hoy);
            for (int p = 0; p < kOrders; ++p) {
                if (!base.transaction())
                    throw std::runtime_error("no transaction");
                maximo.exec();
                // On an empty table MAX is NULL, which reads as 0, so the first order is number 1.
                // The number is read inside the order's own transaction, after the previous order
                // was committed.
                const int numero = (maximo.next() ? maximo.value(0).toInt() : 0) + 1;
                maximo.finish();
                // Values are bound by position, so this list must follow the question marks of the
                // header insert: number, supplier, date, delivery date.
                for (const QVariant &v : {QVariant(numero), QVariant(100 + p), fecha, fecha})
                    cabecera.addBindValue(v);
                if (!cabecera.exec())
                    throw std::runtime_error("a bare header failed");
                int id = 0;
                for (const Linea &l : porProveedor[std::size_t(p)]) {
                    // Eleven values in the order of the eleven question marks; the other columns
                    // are literals in the statement. Line numbers restart at 1 in each order, and
                    // the unit is cut to four characters, which leaves 'kg' as it is.
                    for (const QVariant &v : {QVariant(numero), QVariant(++id), fecha, fecha, QVariant(100 + p),
                                              QVariant(l.codigo), QVariant(l.unidad.left(4)), QVariant(l.descripcion),
                                              QVariant(l.cantidad), QVariant(l.precio), QVariant(l.total)})
                        linea.addBindValue(v);
                    if (!linea.exec())
                        throw std::runtime_error("a bare line failed");
                }
                if (!base.commit())
                    throw std::runtime_error("no commit");
            }
            lap.stop();
            return escrito(antes);
        },
        [&](bench::Lap &lap) {
            const int antes = ultimo();
            lap.start();
            // The same table is passed on every lap, so the comparison depends on the suppliers
            // and quantities assigned above still being there after a call.
            const auto hecho = purchasing::propuesta::Generar_Pedidos(c, *tabla, 1, hoy);
            lap.stop();
            // One order per supplier is expected. A lap that wrote fewer would look faster than it
            // is, so it stops the benchmark instead.
            if (hecho.pedidos.size() != kOrders)
                throw std::runtime_error("an order failed");
            return escrito(antes);
        });
}
BENCHMARK(BM_VeintePedidos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

// The names in the list are plain strings that must match the benchmark functions: the compiler
// will not notice if one is renamed. The number beside each is its target ratio.
int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv,
                                   [] {
                                       // Both holders are globals, so without these resets what
                                       // they hold could outlive main. The first may already be
                                       // empty by then, since fixturePrevision() resets it too.
                                       fixture.reset();
                                       prevision.reset();
                                   },
                                   {{"BM_ListaAlbaranesMes", 2},
                                    {"BM_ResumenProyectosAno", 2},
                                    {"BM_PrevisionPorCapitulos", 2},
                                    {"BM_VeintePedidos", 3}});
}
