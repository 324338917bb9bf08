// The own-kind line store on a three-level budget of 10,000 lines under 300 chapters and 1,500
// work units, against the least the same work needs:
// - opening its lines (header rows rebuilt, the first 100 rows read) against one transaction
//   that deletes and inserts the same 1,800 header rows (multi-row INSERTs) and one SELECT of the
//   first 100 rows in budget order;
// - a bulk change of the regulator of every line with its recalculation against prepared
//   UPDATEs writing the same line values and money chain, each line's record lock taken and
//   released bare. The values written are worked out apart, unmeasured: each line's labour and
//   materials from its yields, hourly prices and material rows in plain C++, then the money chain
//   by the bare recalculation (recalculodesnudo.h).
#include "benchcore.h"
#include "insercionmultiple.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "lineaspropias.h"
#include "recalculodesnudo.h"

#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "platform/db/money.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kuvo;

// A smoke run works on a budget of a tenth of that.
const int kLines = bench::sized(10000, 1000);
const int kChapters = bench::sized(300, 30);
constexpr int kWorkUnitsPerChapter = 5;
constexpr int kFirstRows = 100;
constexpr double kRegulator = 12.5;

// The columns the bulk change writes to a line: its own values, then the money chain.
const char *const kWritten[] = {"TpcCRBfo",    "RENDTML",      "CosteMO",     "CostUdMat",   "CosteMAT",
                                "T_COSTE_MO",  "T_COSTE_MAT",  "T_PRECIO_OPE", "T_COSTE_VAR", "T_COSTE_OPE",
                                "T_VALOR_REG", "T_COSTE_REG",  "T_VALOR_BFO", "T_VALOR_GG",  "T_PRESUPTO",
                                "T_PRECIO_UD"};
constexpr int kAlways = 15; // T_PRECIO_UD only on a line with breakdown

struct LineValues {
    int numreg = 0;
    bool breakdown = false;
    double v[16] = {};
};

// One header row as the line store makes it from its chapter or work unit.
struct Header {
    int numreg = 0, tipus = 0, a = 0, b = 0;
    QVariant codbas, codcap, codobr, texto, memo, userA, userB, user, anexo;
};

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets::TOperacionsDm> operaciones;
    std::vector<LineValues> expected;
    std::vector<Header> headers;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kChapters * kWorkUnitsPerChapter, false, true, true});
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        operaciones = std::make_unique<budgets::TOperacionsDm>(*dm, *partides);

        // The header rows, for the bare side to write.
        partides->Crear_Cabeceras(1, 2);
        QSqlQuery h = c.exec(db::SqlStatement(
            "SELECT NUMREG, Tipus, CodPartA, CodPartB, CODBAS, CODCAP, CODOBR, TEXTO, OPMEMO, CodPartAUser, CodPartBUser, "
            "CodPartUser, esAnexo FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus IN (2, 3) ORDER BY NUMREG"));
        while (h.next())
            headers.push_back({h.value(0).toInt(), h.value(1).toInt(), h.value(2).toInt(), h.value(3).toInt(),
                               h.value(4), h.value(5), h.value(6), h.value(7), h.value(8), h.value(9), h.value(10),
                               h.value(11), h.value(12)});
        h.finish();
        if (headers.size() != static_cast<std::size_t>(kChapters * (1 + kWorkUnitsPerChapter)))
            std::abort();
        partides->Borrar_Cabeceras(1);

        // The values the bulk change writes, for the bare side to write.
        reset();
        calcularEsperado();
        if (expected.size() != static_cast<std::size_t>(kLines))
            std::abort();
    }
    ~Fixture()
    {
        operaciones.reset();
        partides.reset();
    }

    // What the bulk change of the regulator must write, worked out without the program: a line's
    // own values from its yields, hourly prices and materials (a breakdown when it has labour or
    // material rows), written bare, then the money chain of the bare recalculation over them.
    void calcularEsperado()
    {
        db::Connection &c = dm->dbKuvoConst2();
        const std::vector<bench::ValoresLineaPropia> propias = bench::calcularLineasPropias(c, QStringLiteral("TRUE"));
        for (const bench::ValoresLineaPropia &p : propias) {
            LineValues l;
            l.numreg = p.numreg;
            l.breakdown = p.descompuesto;
            const double v[] = {kRegulator, p.rendtml, p.costeMo, p.costUdMat, p.costeMat, p.tCosteMo, p.tCosteMat};
            std::copy(std::begin(v), std::end(v), l.v);
            l.v[15] = p.precioUd;
            expected.push_back(l);
        }
        {
            bench::BloqueoDesnudo bloqueo(c);
            bench::escribirLineasPropias(c, bloqueo, propias, kRegulator);
        }
        const bench::RecalculoDesnudo cadena = bench::calcularRecalculo(c.database());
        QHash<int, const bench::RecalculoDesnudo::Linea *> porLinea;
        for (const bench::RecalculoDesnudo::Linea &l : cadena.lineas)
            porLinea.insert(l.numreg, &l);
        for (LineValues &l : expected) {
            const bench::RecalculoDesnudo::Linea *r = porLinea.value(l.numreg);
            if (!r || r->valores.size() != 8)
                throw std::runtime_error("the bare recalculation misses a line");
            for (int k = 0; k < 8; ++k)
                l.v[7 + k] = r->valores[k].toDouble();
            if (r->conPrecioUd)
                l.v[15] = r->precioUd;
        }
    }

    // Every value the change writes set apart, so that every run writes every one of them.
    void reset()
    {
        dm->dbKuvoConst2().execute(db::SqlStatement(
            "UPDATE REN_PROY SET TpcCRBfo = 0, RENDTML = -1, CosteMO = -1, CostUdMat = -1, CosteMAT = -1, "
            "T_COSTE_MO = -1, T_COSTE_MAT = -1, T_PRECIO_OPE = -1, T_COSTE_VAR = -1, T_COSTE_OPE = -1, "
            "T_VALOR_REG = -1, T_COSTE_REG = -1, T_VALOR_BFO = -1, T_VALOR_GG = -1, T_PRESUPTO = -1, "
            "TieneDescompuesto = NULL, T_PRECIO_UD = CASE WHEN (NUMREG - 1) % 3 <> 0 THEN -1 ELSE T_PRECIO_UD END "
            "WHERE IDPROYECT = 1 AND Tipus = 5"));
    }

    bench::Outcome written()
    {
        QStringList columns{"TieneDescompuesto"};
        for (const char *w : kWritten)
            columns << QLatin1String(w);
        return bench::lineasEscritas(dm->dbKuvoConst2(), columns);
    }

    // The header rows and the first rows read, as numbers.
    bench::Outcome opened(std::int64_t firstRows, int firstCount)
    {
        bench::Outcome o;
        o.add("first rows", firstCount).add("their numbers", firstRows);
        QSqlQuery q = dm->dbKuvoConst2().exec(
            db::SqlStatement("SELECT COUNT(*), SUM(NUMREG), SUM(CodPartA * 10 + CodPartB) FROM REN_PROY "
                             "WHERE IDPROYECT = 1 AND Tipus IN (2, 3)"));
        q.next();
        o.add("headers", q.value(0).toLongLong()).add("header numbers", q.value(1).toLongLong());
        o.add("header places", q.value(2).toLongLong());
        return o;
    }
};

bench::Shared<Fixture> fixture;

void BM_AbrirLineas(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    db::TableDataset &lineas = f.operaciones->PartidesProjecteTb();
    // Before each side the header rows a previous opening left.
    const auto leftBehind = [&] { f.partides->Crear_Cabeceras(1, 2); };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            leftBehind();
            std::int64_t numbers = 0;
            int count = 0;
            lap.start();
            {
                db::Transaction tx(c);
                c.execute(db::SqlStatement("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND (Tipus = 2 OR Tipus = 3)"));
                bench::InsercionMultiple insert(c.database(), QStringLiteral("REN_PROY"),
                                                {"IDPROYECT", "NUMREG", "Tipus", "CODBAS", "CODCAP", "CODOBR", "CodPartA",
                                                 "CodPartB", "CodPartC", "TEXTO", "OPMEMO", "CodPartAUser", "CodPartBUser",
                                                 "CodPartUser", "esAnexo"});
                for (const Header &h : f.headers)
                    insert.add({1, h.numreg, h.tipus, h.codbas, h.codcap, h.codobr, h.a, h.b, 0, h.texto, h.memo, h.userA,
                                h.userB, h.user, h.anexo});
                insert.flush();
                tx.commit();
            }
            QSqlQuery first = c.exec(db::SqlStatement(
                "SELECT * FROM REN_PROY WHERE IDPROYECT = 1 ORDER BY IDPROYECT, CodPartA, CodPartB, CodPartC LIMIT 100"));
            const QSqlRecord record = first.record();
            const int numreg = record.indexOf(QStringLiteral("NUMREG"));
            while (first.next()) {
                for (int i = 0; i < record.count(); ++i)
                    benchmark::DoNotOptimize(first.value(i));
                numbers += first.value(numreg).toInt();
                ++count;
            }
            lap.stop();
            first.finish();
            bench::Outcome o = f.opened(numbers, count);
            f.partides->Borrar_Cabeceras(1);
            return o;
        },
        [&](bench::Lap &lap) {
            leftBehind();
            std::int64_t numbers = 0;
            int count = 0;
            lap.start();
            lineas.open();
            for (bool more = lineas.first(); more && count < kFirstRows; more = lineas.next()) {
                numbers += lineas.field("NUMREG").asInt();
                ++count;
            }
            lap.stop();
            bench::Outcome o = f.opened(numbers, count);
            lineas.close();
            return o;
        });
}
BENCHMARK(BM_AbrirLineas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_ModificarOperaciones(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    QString sets;
    for (int k = 0; k < 16; ++k)
        sets += (k ? QStringLiteral(", ") : QString()) + QLatin1String(kWritten[k]) + QStringLiteral(" = ?");
    const QString always = sets.left(sets.lastIndexOf(QLatin1String(", ")));
    QSqlQuery withUnitPrice(c.database()), withoutUnitPrice(c.database());
    const QString tail = QStringLiteral(", TieneDescompuesto = ? WHERE IDPROYECT = 1 AND NUMREG = ?");
    if (!withUnitPrice.prepare(QStringLiteral("UPDATE REN_PROY SET ") + sets + tail)
        || !withoutUnitPrice.prepare(QStringLiteral("UPDATE REN_PROY SET ") + always + tail)) {
        state.SkipWithError("the bare updates cannot be prepared");
        return;
    }
    bench::BloqueoDesnudo bloqueo(c);
    const auto bareUpdates = [&] {
        db::Transaction tx(c);
        for (const LineValues &l : f.expected) {
            QSqlQuery &q = l.breakdown ? withUnitPrice : withoutUnitPrice;
            int at = 0;
            for (int k = 0; k < (l.breakdown ? 16 : kAlways); ++k)
                q.bindValue(at++, l.v[k]);
            q.bindValue(at++, l.breakdown);
            q.bindValue(at, l.numreg);
            bench::escribirLineaBloqueada(bloqueo, q, l.numreg);
        }
        tx.commit();
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            bareUpdates();
            lap.stop();
            return f.written();
        },
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            f.operaciones->Modificar_Operaciones({"TpcCRBfo"}, {kRegulator}, db::SqlStatement("WHERE IDPROYECT = 1"),
                                                 false);
            lap.stop();
            return f.written();
        });
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ModificarOperaciones)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_AbrirLineas", 2}, {"BM_ModificarOperaciones", 3}});
    fixture.reset();
    return status;
}
