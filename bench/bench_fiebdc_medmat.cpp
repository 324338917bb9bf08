// The decomposed budget of 2,000 FIEBDC lines with their decompositions and measurement lines
// (about 300 pages), laid out and written to PDF, against the same texts drawn straight onto a
// QPdfWriter as the report engine's benchmark draws its listing by hand.
#include "benchcore.h"
#include "descompuestofiebdc.h"
#include "impresionpdf.h"
#include "ratioreporter.h"

#include "budgets_quick_fiebdc/informes/tdadesfiebdcproymedmatrpt.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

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
        {
            db::Transaction tx(c);
            c.execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, "
                                       "PC_IVA) VALUES (1, 'F1', 'Bloque de 24 viviendas', 3, 2, 21)"));
            db::SqlStatement cap("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, SHORTDESCRI, DESCRI, ESANEXO) "
                                 "VALUES (1, :a, 'FIE', :d, :d, FALSE)");
            db::SqlStatement uo("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, SHORTDESCRI, DESCRI, "
                                "ESANEXO) VALUES (1, :a, :b, 'FIE', :d, :d, FALSE)");
            db::SqlStatement linea(
                "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, NIVEL, UNIDAD, "
                "OPMEMO, CODIGOFIEBDC, MEDICION, T_PRECIO_UD, CostUdMo, CostUdMat, CostUdMaq, CostUdMedAux, TpcCRMO, "
                "TpcCRMAT, TpcCRMAQ, T_COSTE_MO, T_COSTE_MAT, T_COSTE_MAQ, T_COSTE_MEDAUX, T_PRECIO_OPE, T_COSTE_REG) "
                "VALUES (1, :n, 5, :a, :b, :c, 'FIE', 'Fábrica', 'm2', :t, :k, :m, 32.5, 12, 15, 4, 1.5, 0, 0, 0, "
                ":mo, :mat, :maq, :aux, :ope, :ope)");
            db::SqlStatement mater("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, TIPO, CODIGOFIEBDC, "
                                   "UNIDAD, DESCRIP, RENDTO, RENDTONIVEL1, PRECIO, TOTAL, NIVEL) VALUES (1, :n, :n, :r, "
                                   ":t, :k, :u, :d, :rd, 1, :p, :tot, 1)");
            db::SqlStatement medi("INSERT INTO REN_MEDI (IDPROYECT, CODPROY, NUMREG, IDMEDI, DESCRIP, ESMEDICIO, PIGUAL, "
                                  "LARGO, ANCHO, ALTO, TOTAL) VALUES (1, 'F1', :n, :n, :d, TRUE, 2, :l, 0, 0, 0)");
            const int porUnidad = kLines / (kChapters * kWorkUnits);
            struct Componente { int tipo; const char *ud, *des; double rendto, precio; };
            const Componente componentes[] = {{0, "h", "Oficial 1ª construcción", 0.6, 20},
                                              {20, "h", "Hormigonera eléctrica", 0.2, 20},
                                              {30, "u", "Ladrillo cerámico hueco doble", 50, 0.3},
                                              {40, "%", "Medios auxiliares", 0.05, 30}};
            int n = 0, r = 0;
            for (int a = 1; a <= kChapters; ++a) {
                c.execute(cap.bind("a", a).bind("d", QStringLiteral("Capítulo %1").arg(a)));
                for (int b = 1; b <= kWorkUnits; ++b) {
                    c.execute(uo.bind("a", a).bind("b", b).bind("d", QStringLiteral("Unidad de obra %1.%2").arg(a).arg(b)));
                    for (int k = 1; k <= porUnidad; ++k) {
                        ++n;
                        const double m = 10 + n % 17, l = m / 2;
                        linea.bind("n", n).bind("a", a).bind("b", b).bind("c", k).bind("k", QStringLiteral("FAB%1").arg(n));
                        linea.bind("t", QStringLiteral("Fábrica de ladrillo cerámico hueco doble de 24x11,5x9 cm, %1, "
                                                       "recibida con mortero de cemento M-5.").arg(n));
                        linea.bind("m", m).bind("mo", 12 * m).bind("mat", 15 * m).bind("maq", 4 * m).bind("aux", 1.5 * m);
                        c.execute(linea.bind("ope", 32.5 * m));
                        for (const Componente &x : componentes) {
                            mater.bind("n", n).bind("r", ++r).bind("t", x.tipo).bind("k", QStringLiteral("C%1").arg(x.tipo));
                            mater.bind("u", QString::fromUtf8(x.ud)).bind("d", QString::fromUtf8(x.des));
                            c.execute(mater.bind("rd", x.rendto).bind("p", x.precio).bind("tot", x.rendto * x.precio));
                        }
                        c.execute(medi.bind("n", n).bind("d", QStringLiteral("Planta %1").arg(k)).bind("l", l));
                    }
                }
            }
            tx.commit();
        }
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        datos = std::make_unique<test::DatosDescompuestoFiebdc>(c, 1);
        rondas = std::make_unique<bench::ImpresionFrenteADibujo>([this] { return documento(); });
    }
    ~Fixture()
    {
        rondas.reset();
        datos.reset();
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
