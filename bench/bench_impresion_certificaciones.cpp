// The comparative printout of a certification of 2,000 budget lines with 6,000 certified
// measurement rows, laid out and written to PDF, against its own texts drawn straight onto a
// QPdfWriter.
#include "benchcore.h"
#include "impresionpdf.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/informes/informescertificacion.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kuvo;

// Holds one generated budget and its certification for the rounds. The callbacks given to rondas
// capture this, so the object has to stay at one address.
struct Fixture : bench::BenchCore {
    std::unique_ptr<certification::TCertificacioDm> cert;
    std::unique_ptr<bench::ImpresionFrenteADibujo> rondas;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::FormaPresupuesto p;
        // A smoke run keeps the same shape with a tenth of the lines.
        p.lineas = bench::smokeRun() ? 200 : 2000;
        p.capitulos = p.uobras = 20;
        bench::generarPresupuesto(c, p);
        {
            db::Transaction tx(c);
            c.execute(db::SqlStatement("UPDATE PROYECT SET SistemaCertif = 1 WHERE IDPROYECT = 1"));
            c.execute(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                       "FECHA, PC_IVA, TipusCertif, DocumentId) VALUES (1, 1, '1', 'F-1', '2026-06-30', "
                                       "21, 0, 0)"));
            // Every line certified at a quarter of its quantity, with three measurement rows.
            c.execute(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION, "
                                       "MEDICIONANT, PREUUD, CODPARTA, CODPARTB, CODPARTC) SELECT 1, 1, NUMREG, "
                                       "MEDICION / 4, 0, 12.5, CodPartA, CodPartB, CodPartC FROM REN_PROY "
                                       "WHERE IDPROYECT = 1 AND Tipus = 5"));
            for (int k = 1; k <= 3; ++k) {
                db::SqlStatement m("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, DESCRIP, PIGUAL, LARGO, "
                                   "ANCHO, ALTO, TOTAL, ESMEDICIO, FANTASMA) SELECT 1, NUMREG, 1, NUMREG * 10 + :k, "
                                   "'Tramo de obra', 1, :k, 2, 0, 2 * :k, TRUE, FALSE FROM REN_PROY "
                                   "WHERE IDPROYECT = 1 AND Tipus = 5");
                c.execute(m.bind("k", k));
            }
        }
        // Done once the three tables are filled, so the rounds do not query them with statistics
        // taken before the inserts.
        c.refreshStatistics({QStringLiteral("CERTMASTER"), QStringLiteral("CERTLINEES"), QStringLiteral("CERTMEDI")});
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        cert = std::make_unique<certification::TCertificacioDm>(*dm);
        db::QueryDataset &m = cert->CertMaster();
        // The parameter is set before open so that the query runs for this project; locate then
        // leaves the cursor on the certification that documento() prints through cert.
        m.setParam(QStringLiteral("idProyect"), 1);
        if (!m.open() || !m.locate("IDCERTIFICACIO", {1}))
            std::abort();
        // Comes last because the callbacks need cert open and positioned.
        rondas = std::make_unique<bench::ImpresionFrenteADibujo>([this] { return documento(); }, [this] { return esperados(); });
    }
    ~Fixture()
    {
        // rondas goes first because its callbacks reach into cert; cert goes before the base
        // class, since it was built on dm.
        rondas.reset();
        cert.reset();
    }

    // A sample of the certified lines' texts, read bare.
    QStringList esperados()
    {
        db::Connection &c = dm->dbKuvoConst2();
        return bench::textosImpresos(c, "SELECT OPMEMO FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND NUMREG % 500 = 1");
    }

    std::shared_ptr<report::Document> documento()
    {
        // The empty braces start the options at false, so just the one set below is on.
        certification::OpcionesPresupuesto o{};
        o[0] = true; // with its measurement rows
        return certification::InformesCertificacion::Presupuesto(*cert, certification::Comparativa, o);
    }
};

bench::Shared<Fixture> fixture;

void BM_CertificacionComparativa(benchmark::State &state)
{
    fixture().rondas->medir(state);
}
// With manual time the benchmark library reports the times handed to it, not the duration of the
// whole loop.
BENCHMARK(BM_CertificacionComparativa)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The key repeats the benchmark function's name, so renaming one means renaming the other.
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_CertificacionComparativa", 1.5}});
}
