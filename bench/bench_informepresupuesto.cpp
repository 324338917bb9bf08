// The customer budget with measurements of a 2,000-line budget with 6,000 measurement lines,
// laid out and written to PDF, against the report engine's reference listing of as many pages
// laid out and written the same way: the time per page of the printout against the engine's.
#include "benchcore.h"
#include "listadoreferencia.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "budgets/cifras/tpresupdm.h"
#include "budgets/informes/tdadesproymediciobaserpt.h"
#include "budgets/partidas/tpartidesdm.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/report/layout.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kuvo;

constexpr int kLines = 2000;
constexpr int kMedicionesPorLinea = 3;

// No destructor is needed: members go in reverse order, so cifras and partides are released before
// the base class that provides dm.
struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets::TPresupDm> cifras;
    std::unique_ptr<bench::listado::Data> referencia;
    // Both PDFs are written here under fixed names, and the directory is deleted along with the
    // fixture.
    QTemporaryDir dir;
    // Page count of the first printout; the reference listing is sized to match it.
    int paginas = 0;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, 20, 100, false, true, false});
        {
            db::Transaction tx(c);
            db::SqlStatement m("INSERT INTO REN_MEDI (IDPROYECT, CODPROY, NUMREG, IDMEDI, DESCRIP, ESMEDICIO, PIGUAL, "
                               "LARGO, ANCHO, ALTO, TOTAL) VALUES (1, 'P1', :n, :i, :d, :e, :p, :l, :a, :h, 0)");
            for (int n = 1; n <= kLines; ++n)
                for (int k = 1; k <= kMedicionesPorLinea; ++k) {
                    // Marks the first row of every fourth line, 500 of the 6,000, as one that is
                    // not a measurement: ESMEDICIO is false and its four dimensions are zero.
                    const bool nivel = k == 1 && n % 4 == 0;
                    m.bind("n", n).bind("i", k).bind("d", QStringLiteral("Planta %1, tramo %2").arg(k).arg(n));
                    m.bind("e", !nivel).bind("p", nivel ? 0.0 : 1.0 + k).bind("l", nivel ? 0.0 : 2.5 + n % 7);
                    c.execute(m.bind("a", nivel ? 0.0 : 0.3 * k).bind("h", nivel ? 0.0 : (n % 3 ? 3.0 : 0.0)));
                }
            tx.commit();
        }
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        cifras = std::make_unique<budgets::TPresupDm>(*dm);
        // The reference listing with as many pages as the printout has.
        paginas = imprimir(nullptr);
        // A first guess of 40 rows per page, corrected by the loop below.
        int filas = paginas * 40;
        // Each attempt builds a new listing and lays it out to count its pages. For 100 wanted
        // pages it starts at 4,000 rows; if those give 90 pages, 10 * 30 = 300 rows are added, and
        // a surplus takes rows away in the same manner. After 40 attempts without a match the last
        // listing built stays in use.
        for (int intento = 0; intento < 40; ++intento) {
            referencia = std::make_unique<bench::listado::Data>(filas);
            const int p = listado(nullptr);
            if (p == paginas)
                break;
            filas += (paginas - p) * 30;
        }
    }

    // The customer budget with its measurement lines and the footer of each line's measurement.
    int imprimir(bench::Lap *lap)
    {
        // A null lap means an untimed call, as in the constructor. When timed, the lap covers
        // setting up the report, opening its data, laying it out and writing the PDF.
        if (lap)
            lap->start();
        // A new report for each call, since the calls below append fields to its lists and a
        // reused one would gather them twice.
        budgets::TDadesProyMedicioBaseRpt r;
        r.Lbl_Titulo(QStringLiteral("Presupuesto"));
        r.Establecer_Columnas(17, 445, 462, 260);
        r.Mostrar_Pie_Medicion(true);
        r.Expresion_Pie_Medicion("FORMATNUMERIC('#,##0.00',Sum(MEDICION))", QStringLiteral("Medición: "));
        r.Establecer_Fuente_Titulo(8);
        r.Establecer_Fuente_Detalle(7);
        r.Establecer_Fuente_Totales(8);
        r.Establecer_Fuente_Cabeceras(8);
        r.Establecer_Fuente_Pies(7);
        r.Establecer_Interno(false);
        r.Mostrar_Totales(true);
        r.ModoNumeracion = 2;
        r.Mostrar_Mediciones(true);
        r.Establecer_Nivel(5);
        r.Totales_Con_Letras(true);
        // Quantity and unit price pass an empty total expression, as adding them up across
        // different lines would mean nothing; the amount alone is summed.
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Medición", "MEDICION", {}, "#,##0.00", 10);
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Precio", "T_PRECIO_UD", {}, "#,##0.00", 10);
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Importe", "T_PRESUPTO", "Sum(T_PRESUPTO)",
                                     "#,##0.00", 20);
        // Adds the tax to the summed amounts: with PC_IVA at 21, a sum of 1,000 prints as
        // 1,210.00.
        core::AnadirCampoResumen(r.CamposTotales, {}, "'T.Presupuesto'", "Sum(T_PRESUPTO) * (1 + PC_IVA / 100)",
                                 "#,##0.00", 10);
        // Follows the filling of CamposTotales, so that the adjustment sees the total field.
        r.Ajustar_Columnas_Totales();
        // Level and measurement flag are set before Abrir_Informe, so they are in force when the
        // data is opened.
        cifras->NivelVista = 5;
        cifras->AbrirMediciones = true;
        cifras->Abrir_Informe({});
        // The report gets pointers to datasets that belong to cifras, which has to stay alive and
        // open until Generar is done.
        r.setDataset(&cifras->RenProyBaseRptQu());
        r.setSubDetalle(&cifras->RenProyMediRptQu());
        const std::shared_ptr<report::Document> doc = r.Generar();
        bench::listado::writePdf(*doc, dir.filePath(QStringLiteral("presupuesto.pdf")));
        if (lap)
            lap->stop();
        return doc->pageCount();
    }

    int listado(bench::Lap *lap)
    {
        if (lap)
            lap->start();
        // Reads the rows held in referencia, so a listing must have been built first. The lap
        // spans the same stages as in imprimir(): building the report, layout and PDF.
        report::Report r;
        bench::listado::buildReport(r, referencia->ds);
        const std::shared_ptr<report::Document> doc = report::layOut(r);
        bench::listado::writePdf(*doc, dir.filePath(QStringLiteral("listado.pdf")));
        if (lap)
            lap->stop();
        return doc->pageCount();
    }
};

bench::Shared<Fixture> fixture;

void BM_PresupuestoClienteConMediciones(benchmark::State &state)
{
    Fixture &f = fixture();
    state.counters["pages"] = f.paginas;
    // The reference goes first and the printout second. Each side returns its page count as its
    // outcome, next to the time kept in its lap.
    bench::alternate(
        state, [&](bench::Lap &lap) { return bench::Outcome().add("pages", f.listado(&lap)); },
        [&](bench::Lap &lap) { return bench::Outcome().add("pages", f.imprimir(&lap)); });
}
BENCHMARK(BM_PresupuestoClienteConMediciones)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_PresupuestoClienteConMediciones", 1.5}});
}
