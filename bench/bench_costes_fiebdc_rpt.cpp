// The costs listing of a FIEBDC budget of 2,640 lines with two materials and a labour row each,
// at the lines level (about 300 pages), over the costs module's rows, laid out and written to
// PDF, against the same texts drawn straight onto a QPdfWriter as the report engine's benchmark
// draws its listing by hand.
#include "benchcore.h"
#include "impresionpdf.h"
#include "presupuestofiebdc.h"
#include "ratioreporter.h"

#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "budgets_quick_fiebdc/informes/tptofiebdccostesrpt.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kuvo;
constexpr int kLines = 2640, kChapters = 20, kWorkUnits = 6;

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets_quick_fiebdc::TFIEBDCMaterialsDm> costes;
    std::unique_ptr<bench::ImpresionFrenteADibujo> rondas;

    Fixture()
    {
        bench::FormaPresupuestoFiebdc forma;
        forma.lineas = kLines;
        forma.capitulos = kChapters;
        forma.uobras = kWorkUnits;
        forma.componentes = {
            {10, "MO010", "h", "Oficial 1ª construcción", 0.6, 20},
            {20, "MQ020", "h", "Hormigonera eléctrica", 0.2, 20},
            {30, "MT030", "u", "Ladrillo cerámico hueco doble", 50, 0.3}};
        forma.m2 = 2400;
        bench::generarPresupuestoFiebdc(dm->dbKuvoConst2(), forma);
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        costes = std::make_unique<budgets_quick_fiebdc::TFIEBDCMaterialsDm>(*dm);
        rondas = std::make_unique<bench::ImpresionFrenteADibujo>([this] { return documento(); }, [this] { return esperados(); });
    }
    ~Fixture()
    {
        rondas.reset();
        costes.reset();
    }

    // A sample of the lines' texts, and the total of the materials and machinery bought for the
    // budget's measurements, read bare.
    QStringList esperados()
    {
        return bench::textosImpresos(
            dm->dbKuvoConst2(), "SELECT OPMEMO FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND NUMREG % 500 = 1",
            "SELECT SUM(m.RENDTO * p.MEDICION * m.PRECIO) FROM REN_MATER m JOIN REN_PROY p ON p.IDPROYECT = m.IDPROYECT "
            "AND p.NUMREG = m.NUMREG WHERE m.IDPROYECT = 1 AND m.TIPO <> 10");
    }

    // As the costs view prints the materials at the lines level: the module's rows, then the pages.
    std::shared_ptr<report::Document> documento()
    {
        costes->NivelCostes = budgets_quick_fiebdc::NivelCoste::Operacion;
        costes->Abrir_Informe(budgets_quick_fiebdc::TipoCoste::Materiales, {});
        budgets_quick_fiebdc::InformeCostesFIEBDC i;
        i.titulo = QStringLiteral("Previsión de Compras");
        i.nivel = budgets_quick_fiebdc::NivelCoste::Operacion;
        i.modoNumeracion = 2;
        i.datos = &costes->RenProyBaseRptQu();
        std::shared_ptr<report::Document> doc = budgets_quick_fiebdc::Componer_Costes_FIEBDC(i);
        costes->Cerrar_Informe();
        return doc;
    }
};

bench::Shared<Fixture> fixture;

void BM_ListadoCostesFiebdc(benchmark::State &state)
{
    fixture().rondas->medir(state);
}
BENCHMARK(BM_ListadoCostesFiebdc)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_ListadoCostesFiebdc", 2.0}});
}
