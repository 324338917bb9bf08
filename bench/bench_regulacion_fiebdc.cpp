// A new price of one leaf at the foot of a layered fan-out of a FIEBDC base (six levels of
// items, each made of every item of the next), regulated as the price sheet does it: every item
// above it re-costed from its lines and its price passed up. Two widths, the larger with four
// times the lines: one regulation of it against four of the smaller, to show the work grows
// with the lines and not with the paths through them (the larger has 32 times the paths).
#include "abanicobc3.h"
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"

#include "pricedb/fiebdc/importadorbc3.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/regulacion/regulacionprecios.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

using namespace kuvo;

constexpr int Niveles = 6;
// A smoke run takes a fifth of the width.
const int Ancho = bench::sized(40, 8);

struct Base {
    int id = 0;
    int ancho = 0;
    qint64 lineas = 0;
    bool subido = false; // the leaf's price is 3, not 2
};

struct Fixture : bench::BenchCore {
    std::unique_ptr<pricedb::TFrmImportarBDFIEBDCDM> modulo;
    Base pequena, grande;

    Fixture() : modulo(std::make_unique<pricedb::TFrmImportarBDFIEBDCDM>(*dm))
    {
        pequena = importar(Ancho);
        grande = importar(2 * Ancho);
    }
    ~Fixture() { modulo.reset(); }

    Base importar(int ancho)
    {
        const pricedb::ResultadoImportacionBc3 r
            = pricedb::ImportadorBc3(*dm).Importar_Datos(bench::abanicoBc3(Niveles, ancho), QStringLiteral("abanico.bc3"), QString());
        if (r.base == 0)
            std::abort();
        return {r.base, ancho, r.resumen.lineas, false};
    }
    // One regulation of the leaf N5_0, to the other of its two prices; the lines of the base.
    qint64 regular(Base &b, bench::Lap &lap)
    {
        b.subido = !b.subido;
        lap.start();
        const pricedb::ResultadoRegulacion r = pricedb::ReguladorPrecios(*modulo, b.id).Aplicar(
            {{QStringLiteral("N5_0"), b.subido ? 3.0 : 2.0}});
        lap.stop();
        if (r.partidas != 5 * b.ancho)
            throw std::runtime_error("the regulation did not re-cost every item above the leaf");
        return b.lineas;
    }
};

bench::Shared<Fixture> fixture;

// Four regulations of the smaller fan-out against one of the larger: at most 1.2 times.
void BM_RegularAbanicoFiebdc(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            qint64 lineas = 0;
            for (int i = 0; i < 4; ++i)
                lineas += f.regular(f.pequena, lap);
            return bench::Outcome().add("lines", lineas);
        },
        [&](bench::Lap &lap) { return bench::Outcome().add("lines", f.regular(f.grande, lap)); });
}
BENCHMARK(BM_RegularAbanicoFiebdc)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_RegularAbanicoFiebdc", 1.2}});
}
