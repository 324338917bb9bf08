// The generated price databases the tree benchmarks read: how long writing them takes, and
// that they have the shape those benchmarks count on (a run fails when they do not).
#include "basesgeneradas.h"
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"
#include "platform/db/transaction.h"


#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace kuvo;

struct Fixture : bench::BenchCore {
    // Each generated base takes the next number, so it never meets the rows of an earlier one and
    // no table has to be emptied between rounds.
    int siguienteBase = 2;

    // Runs a statement that yields one number, with the map's keys as parameter names. A NULL
    // result would come back as 0.
    qint64 n(const QString &sql, const QVariantMap &valores = {})
    {
        db::SqlStatement s(sql);
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            s.bind(it.key(), it.value());
        return dm->dbKuvoConst2().scalar(s).toLongLong();
    }

    // Empty when the base is what its description says; else what differs.
    std::string revisarBase(const bench::BaseFiebdcGenerada &g)
    {
        const QVariantMap b{{"b", g.id}};
        // The map is taken by value so that the base's number can be added to it; the condition is
        // appended after the one on IDBD, which keeps the other bases out of the count.
        const auto nodos = [&](const QString &where, QVariantMap v = {}) {
            v.insert("b", g.id);
            return n("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b AND " + where, v);
        };
        std::string fallos;
        // Collects each difference instead of stopping at the first, so one failed run tells them
        // all, as in "items 90 not 100; ".
        const auto igual = [&](const char *que, qint64 visto, qint64 esperado) {
            if (visto != esperado)
                fallos += std::string(que) + " " + std::to_string(visto) + " not " + std::to_string(esperado) + "; ";
        };
        // The root is a row of TIPONODO 0 too, but g.capitulos does not count it.
        igual("chapters", nodos("TIPONODO = 0"), g.capitulos + 1);
        // A missing parent counts whether it is stored as NULL or as an empty string.
        igual("roots", nodos("TIPONODO = 0 AND COALESCE(CODIGOPADRE, '') = ''"), 1);
        igual("first level", nodos("TIPONODO = 0 AND CODIGOPADRE = :p", {{"p", g.raiz}}), g.capitulosPrimerNivel);
        igual("items", nodos("TIPONODO = 1"), g.partidas);
        igual("material items", nodos("TIPONODO = 1 AND TIPO IN (20, 30)"), g.partidasMateriales);
        igual("sub-chapters", nodos("TIPONODO = 0 AND CODIGOPADRE = :p", {{"p", g.capituloSubcapitulos}}),
              g.subcapitulos);
        igual("items of the chapter", nodos("TIPONODO = 1 AND CODIGOPADRE = :p", {{"p", g.capituloPartidas}}),
              g.partidasCapitulo);
        igual("lines", n("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = :b", b), g.lineas);
        // The deep item's parents, one by one up to the root.
        QString codigo = g.partidaProfunda;
        // Runs one step past the list: for four ancestors i goes 3, 2, 1, 0, -1. At 3 the item's
        // parent must be the last ancestor, at 0 the parent of the second must be the first, and
        // at -1 the root must have no parent. The index has to be signed for that last step.
        for (qsizetype i = g.ancestros.size() - 1; i >= -1; --i) {
            const QString padre = dm->dbKuvoConst2()
                                      .scalar(db::SqlStatement("SELECT CODIGOPADRE FROM BD_FIEBDCNODOS WHERE IDBD = :b "
                                                               "AND CODIGO = :c")
                                                  .bind("b", g.id)
                                                  .bind("c", codigo))
                                      .toString();
            if (padre != (i >= 0 ? g.ancestros.at(i) : QString()))
                fallos += "the parent of " + codigo.toStdString() + " is " + padre.toStdString() + "; ";
            // The climb follows the parent found in the table, not the expected one, so after one
            // wrong link the later messages may be mere consequences of it.
            codigo = padre;
        }
        // The code search in the tree benchmarks is described as an item with four ancestors;
        // another depth would change what it measures.
        if (g.ancestros.size() != 4)
            fallos += "not four ancestors; ";
        return fallos;
    }

    // The counts here carry no condition on a base, so they hold only if the tables contain this
    // tree and nothing else; vaciarKuvo sees to that before each round.
    std::string revisarKuvo(const bench::ArbolKuvoGenerado &g, int caracteristicas)
    {
        std::string fallos;
        const auto igual = [&](const char *que, qint64 visto, qint64 esperado) {
            if (visto != esperado)
                fallos += std::string(que) + " " + std::to_string(visto) + " not " + std::to_string(esperado) + "; ";
        };
        igual("characteristics", n("SELECT COUNT(*) FROM BD_UCARA"), caracteristicas);
        // The generator's own figure is checked against the number asked for, apart from the rows
        // really in the table.
        igual("counted", g.caracteristicas, caracteristicas);
        igual("bases", n("SELECT COUNT(*) FROM BD_UBASE"), g.bases);
        igual("chapters", n("SELECT COUNT(*) FROM BD_UCAPI"), g.capitulos);
        igual("works", n("SELECT COUNT(*) FROM BD_UOBRA"), g.obras);
        igual("operations", n("SELECT COUNT(*) FROM BD_UOPER"), g.operaciones);
        igual("works of the chapter",
              n("SELECT COUNT(*) FROM BD_UOBRA WHERE CODBAS = :b AND CODCAP = :c",
                {{"b", g.baseObras}, {"c", g.capituloObras}}),
              g.obrasCapitulo);
        const QStringList &p = g.posicionOperaciones;
        // value() gives an empty string for a position that is too short, so a malformed list
        // shows up as a wrong count instead of a failed index.
        igual("operations of the position",
              n("SELECT COUNT(*) FROM BD_UOPER WHERE CODBAS = :b AND CODCAP = :c AND CODOBR = :o AND CODCAR = :k",
                {{"b", p.value(0)}, {"c", p.value(1)}, {"o", p.value(2)}, {"k", p.value(3)}}),
              g.operacionesPosicion);
        const QStringList &q = g.posicionProfunda;
        // The code and the full position must meet in exactly one row, so a deep operation
        // recorded under the wrong characteristic is noticed.
        igual("the deep operation",
              n("SELECT COUNT(*) FROM BD_UOPER WHERE CODOPE = :op AND CODBAS = :b AND CODCAP = :c AND CODOBR = :o "
                "AND CODCAR = :k",
                {{"op", g.operacionProfunda}, {"b", q.value(0)}, {"c", q.value(1)}, {"o", q.value(2)}, {"k", q.value(3)}}),
              1);
        // Every characteristic's work, chapter and base unit are there.
        igual("orphans",
              n("SELECT COUNT(*) FROM BD_UCARA k WHERE NOT EXISTS (SELECT 1 FROM BD_UOBRA o WHERE o.CODBAS = k.CODBAS "
                "AND o.CODCAP = k.CODCAP AND o.CODOBR = k.CODOBR AND EXISTS (SELECT 1 FROM BD_UCAPI c WHERE "
                "c.CODBAS = o.CODBAS AND c.CODCAP = o.CODCAP AND EXISTS (SELECT 1 FROM BD_UBASE b WHERE "
                "b.CODBAS = c.CODBAS)))"),
              0);
        return fallos;
    }

    void vaciarKuvo()
    {
        db::Transaction tx(dm->dbKuvoConst2());
        // From the operations up to the base units, so that no row loses its parent before it is
        // deleted itself.
        for (const char *t : {"BD_UOPER", "BD_UCARA", "BD_UOBRA", "BD_UCAPI", "BD_UBASE"})
            dm->dbKuvoConst2().execute(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        tx.commit();
    }
};

bench::Shared<Fixture> fixture;

// Each round: the tables readied (unmeasured), the database written, its shape checked.
template <class Preparar, class Generar, class Revisar>
void medir(benchmark::State &state, Preparar preparar, Generar generar, Revisar revisar)
{
    for (auto _ : state) {
        preparar();
        const auto inicio = std::chrono::steady_clock::now();
        const auto g = generar();
        // The time is taken here, before the check, so the counting statements of revisar do not
        // weigh on the result.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        const std::string fallos = revisar(g);
        if (!fallos.empty()) {
            state.SkipWithError(fallos.c_str());
            // SkipWithError does not leave the loop by itself, so the break is needed to stop
            // after a base of the wrong shape.
            break;
        }
    }
}

void BM_GenerarBaseFiebdc(benchmark::State &state)
{
    Fixture &f = fixture();
    const int nodos = static_cast<int>(state.range(0));
    // Nothing to prepare: the new number is enough to keep this base apart from those before it.
    medir(
        state, [] {},
        [&] {
            return bench::generarBaseFiebdc(f.dm->dbKuvoConst2(), f.siguienteBase++, nodos);
        },
        [&](const bench::BaseFiebdcGenerada &g) { return f.revisarBase(g); });
}
// One iteration for each size, as every round adds a whole base to the same tables.
BENCHMARK(BM_GenerarBaseFiebdc)->Arg(bench::sized(5000, 2000))->Arg(bench::sized(50000, 20000))->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_GenerarArbolKuvo(benchmark::State &state)
{
    Fixture &f = fixture();
    const int caracteristicas = static_cast<int>(state.range(0));
    // A KUVO tree has no number of its own to keep two of them apart, so the one before, also that
    // of the smaller size, is deleted first, outside the time.
    medir(
        state, [&] { f.vaciarKuvo(); },
        [&] {
            return bench::generarArbolKuvo(f.dm->dbKuvoConst2(), caracteristicas);
        },
        [&](const bench::ArbolKuvoGenerado &g) { return f.revisarKuvo(g, caracteristicas); });
}
BENCHMARK(BM_GenerarArbolKuvo)->Arg(bench::sized(5000, 2000))->Arg(bench::sized(50000, 20000))->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // No ratios are passed, as there is no bare side here; a run fails through the shape checks.
    return bench::runInApplication(argc, argv, [] { fixture.reset(); });
}
