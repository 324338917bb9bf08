// The delivery-note windows over 20,000 notes of 100,000 lines in 500 projects, against the
// bare statement read to the end (target 2 each):
// - the note list of a month, as the list reads it with its described columns;
// - "Resumen por Proyectos" of a year, its grouped statement summed per project code.
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"
#include "stocksgenerados.h"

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

const int kNotes = bench::sized(20000, 400);
const int kProjects = bench::sized(500, 20);
constexpr int kLinesPerNote = 5;

struct Fixture : bench::BenchCore {
    bench::StocksGenerados stocks;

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

Criterios between(const QDate &from, const QDate &to)
{
    Criterios c;
    c.desde = from;
    c.hasta = to;
    return c;
}

void BM_ListaAlbaranesMes(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const Criterios month = between(QDate(2025, 1, 1), QDate(2025, 1, 31));
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            QSqlQuery q = c.exec(purchasing::albaranes::Sentencia_Albaranes(month));
            qint64 rows = 0, keys = 0;
            while (q.next()) {
                ++rows;
                keys += q.value(0).toLongLong();
            }
            lap.stop();
            return bench::Outcome().add("rows", rows).add("keys", keys);
        },
        [&](bench::Lap &lap) {
            lap.start();
            db::QueryDataset list(c);
            list.setReadOnly(true);
            purchasing::TFormComprasRecepciones::Anadir_Campos_Calculados(list);
            list.setSql(purchasing::albaranes::Sentencia_Albaranes(month));
            list.open();
            qint64 rows = 0, keys = 0;
            for (list.first(); !list.eof(); list.next()) {
                ++rows;
                keys += list.field("IdMovAlmacen").asInt();
                benchmark::DoNotOptimize(list.field("DescOrigen").asString());
            }
            lap.stop();
            return bench::Outcome().add("rows", rows).add("keys", keys);
        });
}
BENCHMARK(BM_ListaAlbaranesMes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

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
            purchasing::TFormListRecepcionesResumenProyectos listing;
            listing.Preparar(year);
            lap.stop();
            db::MemDataset &t = listing.tbResumenProyectos();
            Money sum;
            qint64 rows = 0;
            for (t.first(); !t.eof(); t.next(), ++rows)
                sum += t.field("TOTALPROYECTO").asMoney();
            return bench::Outcome().add("projects", rows).add("units", sum.units());
        });
}
BENCHMARK(BM_ResumenProyectosAno)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_ListaAlbaranesMes", 2}, {"BM_ResumenProyectosAno", 2}});
}
