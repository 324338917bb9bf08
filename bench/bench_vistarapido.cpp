// "Presupuesto del Proyecto" on a quick budget of 10,000 lines under 300 chapters and 1,500 work
// units, against the least the same work needs:
// - the window, made and shown once unmeasured, opening its figures again at the chapters level
//   against the bare grouped UNION ALL of the same figures, every value of every row read;
// - the whole budget regulated to a new total against bare prepared UPDATEs of the lines'
//   regulators and the whole-budget recalculation done bare in one transaction;
// - the estimate split of 1,000 picked lines changed as the window's panel changes it (one bulk
//   change of quick lines over the selection, the budget recalculated once) against bare prepared
//   UPDATEs of those lines and the whole-budget recalculation done bare.
#include "benchcore.h"
#include "cifrasdesnudas.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "recalculodesnudo.h"
#include "restoregulacion.h"

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapidform.h"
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
const int kChapters = bench::sized(300, 30);
const int kWorkUnits = bench::sized(1500, 150);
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
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidDm> rapido;
    std::unique_ptr<budgets_quick_fiebdc::TVistaPresupRapidDm> cifras;
    std::unique_ptr<budgets_quick_fiebdc::TVistaPresupRapidForm> ventana;
    std::vector<PickedLine> picked;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, false});
        c.execute(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 2, AutoNumerar = TRUE, FmtPartA = '%d', "
                                   "FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.', M2_CONSTR = 2150 "
                                   "WHERE IDPROYECT = 1"));
        // A quick line's price is its quantity times its unit price.
        c.execute(db::SqlStatement("UPDATE REN_PROY SET CODBAS = 'MAN', T_PRECIO_OPE = ROUND_EVEN(MEDICION * T_PRECIO_UD, 2) "
                                   "WHERE IDPROYECT = 1"));
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        rapido = std::make_unique<budgets_quick_fiebdc::TPresupRapidDm>(*dm, *partides);
        budgets_quick_fiebdc::Registrar_Modulo_Lineas_Rapidas();
        reset();
        cifras = std::make_unique<budgets_quick_fiebdc::TVistaPresupRapidDm>(*dm);
        ventana = std::make_unique<budgets_quick_fiebdc::TVistaPresupRapidForm>(*cifras);
        ventana->resize(1366, 768);
        ventana->FormShow();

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
        rapido.reset();
        partides.reset();
    }

    // Every line back to the one regulator and split with its money chain, unmeasured.
    void reset()
    {
        db::SqlStatement s("UPDATE REN_PROY SET TpcCRBfo = :r, CoefMOEstimat = 0.35, CoefMatEstimat = 0.5, "
                           "CoefGastosGenEstimat = 0.15 WHERE IDPROYECT = 1 AND Tipus = 5");
        dm->dbKuvoConst2().execute(s.bind("r", kBaseRegulator));
        dm->Recalcular_Presupuesto();
    }
    double total() { return dm->Real_SQL(db::SqlStatement("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5")); }
};

bench::Shared<Fixture> fixture;

void BM_VistaRapidoCapitulos(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const db::SqlStatement figures = budgets_quick_fiebdc::TVistaPresupRapidDm::Consulta_Presupuesto(c, 1, {});
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            const bench::SumasCifras s = bench::leerCifras(c, figures, [](int t) { return t == 2; });
            lap.stop();
            return s.outcome();
        },
        [&](bench::Lap &lap) {
            db::QueryDataset &p = f.cifras->PresupDataQu();
            lap.start();
            f.cifras->Filtrar_Presupuesto(f.ventana->Filtro());
            f.ventana->PageControlChange();
            p.fetchAll();
            lap.stop();
            return bench::contarCifras(p, [](int) { return true; }).outcome();
        });
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_VistaRapidoCapitulos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_VistaRapidoRegular(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    QSqlQuery update(c.database());
    bench::BloqueoDesnudo bloqueo(c);
    if (!update.prepare(QStringLiteral("UPDATE REN_PROY SET TpcCRBfo = ? WHERE IDPROYECT = 1 AND NUMREG = ?"))) {
        state.SkipWithError("the bare update cannot be prepared");
        return;
    }
    const double margen = 1.0 + f.dm->perfilTb().field("PC_BFO").asDouble() / 100.0
                        + f.dm->perfilTb().field("PC_GG").asDouble() / 100.0;
    const auto written = [&] { return bench::lineasEscritas(c, {"TpcCRBfo", "T_PRESUPTO"}); };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.reset();
            // The regulators the regulation gives, worked out unmeasured.
            const double actual = f.total(), nuevo = actual * 1.08;
            std::vector<std::pair<int, double>> regs;
            QSqlQuery q = c.exec(db::SqlStatement(
                "SELECT NUMREG, T_PRESUPTO, T_COSTE_OPE FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
            while (q.next()) {
                const double coste = margen * q.value(2).toDouble();
                regs.emplace_back(q.value(0).toInt(),
                                  coste != 0.0 ? nuevo * (q.value(1).toDouble() / actual) / coste * 100.0 - 100.0 : 0.0);
            }
            lap.start();
            {
                db::Transaction tx(c);
                for (const auto &[numreg, reg] : regs) {
                    update.bindValue(0, reg);
                    update.bindValue(1, numreg);
                    bench::escribirLineaBloqueada(bloqueo, update, numreg);
                }
                bench::recalcularDesnudo(c, bloqueo);
                // The cents the lines' rounding leaves go to the largest lines, as the regulation
                // meets the asked total exactly; then the budget once more.
                if (bench::escribirRestoRegulacion(c, bloqueo, update, nuevo))
                    bench::recalcularDesnudo(c, bloqueo);
                tx.commit();
            }
            lap.stop();
            return written();
        },
        [&](bench::Lap &lap) {
            f.reset();
            const double nuevo = f.total() * 1.08;
            lap.start();
            f.cifras->Regular_Presupuesto({}, nuevo, {}, false);
            lap.stop();
            return written();
        });
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_VistaRapidoRegular)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_VistaRapidoAplicar(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    constexpr double kMo = 0.45, kMat = 0.46, kGen = 0.09;
    QSqlQuery update(c.database());
    bench::BloqueoDesnudo bloqueo(c);
    if (!update.prepare(QStringLiteral("UPDATE REN_PROY SET CoefMOEstimat = ?, CoefMatEstimat = ?, "
                                       "CoefGastosGenEstimat = ?, T_PRECIO_OPE = ? WHERE IDPROYECT = 1 AND NUMREG = ?"))) {
        state.SkipWithError("the bare update cannot be prepared");
        return;
    }
    budgets::SeleccionEstructurada lineas;
    lineas.Fijar_Tipo_Fila(5);
    for (const PickedLine &l : f.picked)
        lineas.Anadir_Fila(l.codbas, l.a, l.b, l.c);
    // A changed line's price is its unit price by its quantity again; then the money chain of the
    // whole budget follows: both are compared, on every line.
    const auto written = [&] {
        return bench::lineasEscritas(c, {"CoefMOEstimat", "CoefMatEstimat", "CoefGastosGenEstimat", "T_PRECIO_OPE",
                                         "T_COSTE_VAR", "T_COSTE_OPE", "T_VALOR_REG", "T_COSTE_REG", "T_VALOR_BFO",
                                         "T_VALOR_GG", "T_PRESUPTO", "REND_OP", "REND_AY", "REND_PE", "RendTMLRapid"});
    };
    QStringList numeros;
    for (const PickedLine &l : f.picked)
        numeros << QString::number(l.numreg);
    const QString precios = QStringLiteral("SELECT NUMREG, T_PRECIO_UD, MEDICION FROM REN_PROY WHERE IDPROYECT = 1 "
                                           "AND NUMREG IN (%1)").arg(numeros.join(u','));
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            {
                db::Transaction tx(c);
                QSqlQuery p(c.database());
                p.setForwardOnly(true);
                if (!p.exec(precios))
                    throw std::runtime_error("the bare unit prices cannot be read");
                // Read whole first: a forward-only PostgreSQL result gives way to the next statement.
                std::vector<std::pair<int, double>> lineasPrecio;
                while (p.next())
                    lineasPrecio.emplace_back(p.value(0).toInt(), p.value(1).toDouble() * p.value(2).toDouble());
                p.finish();
                for (const auto &[numreg, precio] : lineasPrecio) {
                    update.bindValue(0, kMo);
                    update.bindValue(1, kMat);
                    update.bindValue(2, kGen);
                    update.bindValue(3, precio);
                    update.bindValue(4, numreg);
                    bench::escribirLineaBloqueada(bloqueo, update, numreg);
                }
                bench::recalcularDesnudo(c, bloqueo);
                tx.commit();
            }
            lap.stop();
            return written();
        },
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            db::SqlStatement donde("WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");
            donde.bind(QStringLiteral("idProyect"), 1);
            donde.append(lineas.Interseccion(f.ventana->Filtro()).Condicion(c));
            f.rapido->Modificar_Operaciones(
                {QStringLiteral("CoefMOEstimat"), QStringLiteral("CoefMatEstimat"), QStringLiteral("CoefGastosGenEstimat")},
                {kMo, kMat, kGen}, donde, false);
            lap.stop();
            return written();
        });
    state.SetItemsProcessed(state.iterations() * kPicked);
}
BENCHMARK(BM_VistaRapidoAplicar)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(
        argc, argv, [] { fixture.reset(); },
        {{"BM_VistaRapidoCapitulos", 3}, {"BM_VistaRapidoRegular", 3}, {"BM_VistaRapidoAplicar", 3}});
}
