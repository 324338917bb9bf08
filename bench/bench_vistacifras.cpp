// "Presupuesto del Proyecto" on an own-kind budget of 10,000 lines under 200 chapters and 1,000
// work units, against the least the same work needs:
// - the window, made and shown once unmeasured, opening its figures again at the lines level
//   against the bare UNION ALL of the same figures, every value of every row read;
// - the regulators of 1,000 picked lines changed as the window's panel changes them (one change
//   over the selection of those lines, the budget recalculated) against bare prepared UPDATEs
//   of those lines' regulators and own values worked out from their breakdowns, and the
//   whole-budget recalculation done bare; the money of every line compared.
#include "benchcore.h"
#include "cifrasdesnudas.h"
#include "pair.h"
#include "lineaspropias.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "recalculodesnudo.h"

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/cifras/tpresupdm.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets/vistacifras/tprestoform.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace kuvo;

// A smoke run works on a budget of a tenth of that.
const int kLines = bench::sized(10000, 1000);
const int kChapters = bench::sized(200, 20);
const int kWorkUnits = bench::sized(1000, 100);
// One line in ten is picked.
const int kPicked = bench::sized(1000, 100);
constexpr double kBaseRegulator = 10;

struct PickedLine {
    int numreg = 0;
    QVariant codbas;
    int a = 0, b = 0, c = 0;
};

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets::TOperacionsDm> operaciones;
    std::unique_ptr<budgets::TPresupDm> cifras;
    std::unique_ptr<budgets::TPrestoForm> ventana;
    std::vector<PickedLine> picked;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, true});
        c.execute(db::SqlStatement("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES ('EDI', 'Edificación')"));
        c.execute(db::SqlStatement("UPDATE REN_PROY SET CODBAS = 'EDI', CODCAP = 'C01', CODOBR = 'O01' WHERE IDPROYECT = 1"));
        c.execute(db::SqlStatement("UPDATE PROYECT SET M2_CONSTR = 2150, THORA_OP = 21.4, THORA_AY = 17.9, "
                                   "THORA_PE = 16.2, PC_REG = 3 WHERE IDPROYECT = 1"));
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        dm->Recalcular_Presupuesto();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        operaciones = std::make_unique<budgets::TOperacionsDm>(*dm, *partides);
        cifras = std::make_unique<budgets::TPresupDm>(*dm);
        ventana = std::make_unique<budgets::TPrestoForm>(*cifras);
        ventana->resize(1366, 768);
        ventana->FormShow();
        ventana->Fijar_Nivel(budgets::TPrestoForm::Operaciones);

        QSqlQuery q = c.exec(db::SqlStatement("SELECT NUMREG, CODBAS, CodPartA, CodPartB, CodPartC FROM REN_PROY "
                                              "WHERE IDPROYECT = 1 AND Tipus = 5 ORDER BY NUMREG"));
        for (int i = 0; q.next(); ++i)
            if (i % (kLines / kPicked) == 0)
                picked.push_back({q.value(0).toInt(), q.value(1), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()});
        if (picked.size() != std::size_t(kPicked))
            std::abort();
    }
    ~Fixture()
    {
        ventana.reset();
        cifras.reset();
        operaciones.reset();
        partides.reset();
    }

    int modo() { return dm->perfilTb().field("ModoNumeraPartida").asInt(); }

    // Every line back to the one regulator, unmeasured.
    void reset()
    {
        db::SqlStatement s("UPDATE REN_PROY SET TpcCRBfo = :r WHERE IDPROYECT = 1 AND Tipus = 5");
        dm->dbKuvoConst2().execute(s.bind("r", kBaseRegulator));
    }
};

bench::Shared<Fixture> fixture;

void BM_VistaCifrasNivelLineas(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const db::SqlStatement figures = budgets::TPresupDm::Consulta_Presupuesto(c, 1, {});
    const QList<int> tipos = budgets::TPrestoForm::Tipos_Nivel(budgets::TPrestoForm::Operaciones, f.modo());
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            const bench::SumasCifras s = bench::leerCifras(c, figures, [&](int t) { return tipos.contains(t); });
            lap.stop();
            return s.outcome();
        },
        [&](bench::Lap &lap) {
            db::QueryDataset &p = f.cifras->PresupDataQu();
            lap.start();
            f.cifras->Abrir_Presupuesto_Filtrado(f.ventana->Filtro());
            f.ventana->PageControlChange();
            p.fetchAll();
            lap.stop();
            return bench::contarCifras(p, [](int) { return true; }).outcome();
        });
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_VistaCifrasNivelLineas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_VistaCifrasReguladores(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    constexpr double kRegulator = 7.5;
    bench::BloqueoDesnudo bloqueo(c);
    QStringList numeros;
    for (const PickedLine &l : f.picked)
        numeros << QString::number(l.numreg);
    const QString elegidas = QStringLiteral("NUMREG IN (%1)").arg(numeros.join(u','));
    budgets::SeleccionEstructurada lineas;
    lineas.Fijar_Tipo_Fila(5);
    for (const PickedLine &l : f.picked)
        lineas.Anadir_Fila(l.codbas, l.a, l.b, l.c);
    // The change works each picked line out again from its breakdown, then the money chain of
    // the whole budget follows: both are compared, on every line.
    const auto written = [&] {
        return bench::lineasEscritas(c, {"TpcCRBfo", "RENDTML", "CosteMO", "CostUdMat", "CosteMAT", "T_COSTE_MO",
                                         "T_COSTE_MAT", "T_PRECIO_UD", "T_PRECIO_OPE", "T_COSTE_VAR", "T_COSTE_OPE",
                                         "T_VALOR_REG", "T_COSTE_REG", "T_VALOR_BFO", "T_VALOR_GG", "T_PRESUPTO"});
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            bench::escribirLineasPropias(c, bloqueo, bench::calcularLineasPropias(c, elegidas), kRegulator);
            bench::recalcularDesnudo(c, bloqueo);
            lap.stop();
            return written();
        },
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            db::SqlStatement donde("WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");
            donde.bind(QStringLiteral("idProyect"), 1);
            donde.append(lineas.Condicion(c));
            f.operaciones->Modificar_Operaciones({QStringLiteral("TpcCRBfo")}, {kRegulator}, donde, false);
            lap.stop();
            return written();
        });
    state.SetItemsProcessed(state.iterations() * kPicked);
}
BENCHMARK(BM_VistaCifrasReguladores)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_VistaCifrasNivelLineas", 3}, {"BM_VistaCifrasReguladores", 3}});
}
