// The decomposed budget of 2,000 FIEBDC lines with their decompositions and measurement lines
// (about 300 pages), laid out and written to PDF, against the same texts drawn straight onto a
// QPdfWriter as the report engine's benchmark draws its listing by hand.
#include "benchcore.h"
#include "descompuestofiebdc.h"
#include "impresionpdf.h"
#include "presupuestofiebdc.h"
#include "ratioreporter.h"

#include "budgets_quick_fiebdc/informes/tdadesfiebdcproymedmatrpt.h"
#include "platform/db/tabledataset.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kuvo;
constexpr int kLines = 2000, kChapters = 20, kWorkUnits = 5;

struct Fixture : bench::BenchCore {
    std::unique_ptr<test::DatosDescompuestoFiebdc> datos;
    std::unique_ptr<bench::ImpresionFrenteADibujo> rondas;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::FormaPresupuestoFiebdc forma;
        forma.lineas = kLines;
        forma.capitulos = kChapters;
        forma.uobras = kWorkUnits;
        forma.componentes = {{0, "C0", "h", "Oficial 1ª construcción", 0.6, 20},
                             {20, "C20", "h", "Hormigonera eléctrica", 0.2, 20},
                             {30, "C30", "u", "Ladrillo cerámico hueco doble", 50, 0.3},
                             {40, "C40", "%", "Medios auxiliares", 0.05, 30}};
        forma.mediciones = true;
        bench::generarPresupuestoFiebdc(c, forma);
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        datos = std::make_unique<test::DatosDescompuestoFiebdc>(c, 1);
        rondas = std::make_unique<bench::ImpresionFrenteADibujo>([this] { return documento(); }, [this] { return esperados(); });
    }
    ~Fixture()
    {
        rondas.reset();
        datos.reset();
    }

    // A sample of the lines' texts, and the budget's total amount, read bare.
    QStringList esperados()
    {
        return bench::textosImpresos(dm->dbKuvoConst2(),
                                     "SELECT OPMEMO FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND NUMREG % 500 = 1",
                                     "SELECT SUM(T_PRECIO_OPE) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5");
    }

    std::shared_ptr<report::Document> documento()
    {
        budgets::OpcionesDescompuesto o;
        o.medicionDescompuesta = true;
        return datos->listado(o);
    }
};

bench::Shared<Fixture> fixture;

void BM_PresupuestoFiebdcDescompuesto(benchmark::State &state)
{
    fixture().rondas->medir(state);
}
BENCHMARK(BM_PresupuestoFiebdcDescompuesto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_PresupuestoFiebdcDescompuesto", 2.0}});
}
