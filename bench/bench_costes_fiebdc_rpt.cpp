// The costs listing of a FIEBDC budget of 2,640 lines with two materials and a labour row each,
// at the lines level (about 300 pages), over the costs module's rows, laid out and written to
// PDF, against the same texts drawn straight onto a QPdfWriter as the report engine's benchmark
// draws its listing by hand.
#include "benchcore.h"
#include "impresionpdf.h"
#include "ratioreporter.h"

#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "budgets_quick_fiebdc/informes/tptofiebdccostesrpt.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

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
        db::Connection &c = dm->dbKuvoConst2();
        {
            db::Transaction tx(c);
            c.execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, "
                                       "M2_CONSTR, PC_IVA) VALUES (1, 'F1', 'Bloque de 24 viviendas', 3, 2, 2400, 21)"));
            db::SqlStatement cap("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, SHORTDESCRI, DESCRI, ESANEXO) "
                                 "VALUES (1, :a, 'FIE', :d, :d, FALSE)");
            db::SqlStatement uo("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, SHORTDESCRI, DESCRI, "
                                "ESANEXO) VALUES (1, :a, :b, 'FIE', :d, :d, FALSE)");
            db::SqlStatement linea("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, "
                                   "NIVEL, UNIDAD, OPMEMO, CODIGOFIEBDC, MEDICION, T_PRECIO_UD) VALUES (1, :n, 5, :a, :b, "
                                   ":c, 'FIE', 'Fábrica', 'm2', :t, :k, :m, 32.5)");
            db::SqlStatement mater("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, TIPO, CODIGOFIEBDC, "
                                   "UNIDAD, DESCRIP, RENDTO, RENDTONIVEL1, PRECIO, TOTAL, NIVEL) VALUES (1, :n, :n, :r, "
                                   ":t, :k, :u, :d, :rd, 1, :p, :tot, 1)");
            const int porUnidad = kLines / (kChapters * kWorkUnits);
            struct Componente {
                int tipo;
                const char *codigo, *ud, *des;
                double rendto, precio;
            };
            const Componente componentes[] = {{10, "MO010", "h", "Oficial 1ª construcción", 0.6, 20},
                                              {20, "MQ020", "h", "Hormigonera eléctrica", 0.2, 20},
                                              {30, "MT030", "u", "Ladrillo cerámico hueco doble", 50, 0.3}};
            int n = 0, r = 0;
            for (int a = 1; a <= kChapters; ++a) {
                c.execute(cap.bind("a", a).bind("d", QStringLiteral("Capítulo %1").arg(a)));
                for (int b = 1; b <= kWorkUnits; ++b) {
                    c.execute(uo.bind("a", a).bind("b", b).bind("d", QStringLiteral("Unidad de obra %1.%2").arg(a).arg(b)));
                    for (int k = 1; k <= porUnidad; ++k) {
                        ++n;
                        linea.bind("n", n).bind("a", a).bind("b", b).bind("c", k).bind("k", QStringLiteral("FAB%1").arg(n));
                        linea.bind("t", QStringLiteral("Fábrica de ladrillo cerámico hueco doble de 24x11,5x9 cm, %1, "
                                                       "recibida con mortero de cemento M-5.").arg(n));
                        c.execute(linea.bind("m", 10 + n % 17));
                        for (const Componente &x : componentes) {
                            mater.bind("n", n).bind("r", ++r).bind("t", x.tipo).bind("k", QLatin1String(x.codigo));
                            mater.bind("u", QString::fromUtf8(x.ud)).bind("d", QString::fromUtf8(x.des));
                            c.execute(mater.bind("rd", x.rendto).bind("p", x.precio).bind("tot", x.rendto * x.precio));
                        }
                    }
                }
            }
            tx.commit();
        }
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        costes = std::make_unique<budgets_quick_fiebdc::TFIEBDCMaterialsDm>(*dm);
        rondas = std::make_unique<bench::ImpresionFrenteADibujo>([this] { return documento(); });
    }
    ~Fixture()
    {
        rondas.reset();
        costes.reset();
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
