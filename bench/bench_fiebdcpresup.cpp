// The figures of a FIEBDC budget of 10,000 lines under 300 chapters and 1,500 work units, each
// line broken down into labour, machinery, materials and auxiliary means (40,000 rows), against
// the least the same work needs:
// - the figures opened at the chapters level, with the project totals and the three component
//   datasets of the row under the cursor (as the view opens them), against the bare grouped UNION ALL of the same figures, every value of every row
//   read;
// - the labour and machinery regulators of 1,000 picked lines set as the panel sets them (the
//   FIEBDC bulk change over the selection, the budget recalculated once, one transaction) against
//   bare prepared UPDATEs of those lines' regulators and costs worked out from their unit costs,
//   and the whole-budget recalculation done bare; the money of every line compared.
#include "benchcore.h"
#include "cifrasdesnudas.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "recalculodesnudo.h"

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tpresupfiebdcpresupdm.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using namespace kuvo;
using budgets_quick_fiebdc::TPresupFIEBDCPresupDm;

// A smoke run works on a budget of a tenth of that.
const int kLines = bench::sized(10000, 1000);
const int kChapters = bench::sized(300, 30);
const int kWorkUnits = bench::sized(1500, 150);
// One line in ten is picked.
const int kPicked = bench::sized(1000, 100);
constexpr double kMo = 15, kMaq = 8;

struct PickedLine {
    int numreg = 0;
    QVariant codbas;
    int a = 0, b = 0, c = 0;
};

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCDm> lineas;
    std::unique_ptr<TPresupFIEBDCPresupDm> cifras;
    std::vector<PickedLine> picked;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, false});
        {
            db::Transaction tx(c);
            const std::vector<int> numeros = bench::presupuestoFiebdc(c);
            // Four rows a line: labour, machinery, a material and the auxiliary means over them.
            db::SqlStatement fila("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, TIPO, CODIGOFIEBDC, "
                                  "UNIDAD, DESCRIP, RENDTO, PRECIO, TOTAL, NIVEL, RENDTONIVEL1) VALUES (1, :n, :n, :m, :t, "
                                  ":cod, :ud, :des, :r, :p, :tot, 1, 1)");
            for (std::size_t i = 0; i < numeros.size(); ++i) {
                const double mo = 0.3 + double(i % 7) * 0.1, maq = 0.05 + double(i % 3) * 0.05, mat = 1 + double(i % 5) * 0.1;
                const double pMat = 8 + double(i % 40) * 0.75;
                const double directo = mo * 21.4 + maq * 45 + mat * pMat;
                struct Fila {
                    int tipo;
                    QString cod;
                    const char *ud, *des;
                    double r, p;
                };
                const Fila filas[] = {{10, QStringLiteral("MOOF%1").arg(i % 4), "h", "Oficial 1ª", mo, 21.4},
                                      {20, QStringLiteral("MQHOR%1").arg(i % 3), "h", "Hormigonera", maq, 45},
                                      {30, QStringLiteral("MTLAD%1").arg(i % 40), "ud", "Ladrillo cerámico", mat, pMat},
                                      {40, QStringLiteral("%MA"), "%", "Medios auxiliares", 0.02, directo}};
                int m = 0;
                for (const Fila &f : filas)
                    c.execute(fila.bind("n", numeros[i]).bind("m", ++m).bind("t", f.tipo).bind("cod", f.cod)
                                  .bind("ud", QLatin1String(f.ud)).bind("des", QString::fromUtf8(f.des)).bind("r", f.r)
                                  .bind("p", QVariant::fromValue(Money::fromDouble(f.p)))
                                  .bind("tot", QVariant::fromValue(Money::fromDouble(f.p * f.r))));
            }
            // The lines' unit costs from their rows, as the editor leaves them.
            c.execute(db::SqlStatement(
                "UPDATE REN_PROY SET TieneDescompuesto = TRUE, TpcCRMAT = 0, "
                "CostUdMo = (SELECT SUM(TOTAL) FROM REN_MATER m WHERE m.IDPROYECT = 1 AND m.NUMREG2 = REN_PROY.NUMREG AND m.TIPO = 10), "
                "CostUdMaq = (SELECT SUM(TOTAL) FROM REN_MATER m WHERE m.IDPROYECT = 1 AND m.NUMREG2 = REN_PROY.NUMREG AND m.TIPO = 20), "
                "CostUdMat = (SELECT SUM(TOTAL) FROM REN_MATER m WHERE m.IDPROYECT = 1 AND m.NUMREG2 = REN_PROY.NUMREG AND m.TIPO = 30), "
                "CostUdMedAux = (SELECT SUM(TOTAL) FROM REN_MATER m WHERE m.IDPROYECT = 1 AND m.NUMREG2 = REN_PROY.NUMREG AND m.TIPO = 40) "
                "WHERE IDPROYECT = 1 AND Tipus = 5"));
            tx.commit();
        }
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        lineas = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCDm>(*dm, *partides);
        budgets_quick_fiebdc::Registrar_Modulo_Lineas_FIEBDC();
        reset();
        cifras = std::make_unique<TPresupFIEBDCPresupDm>(*dm);
        cifras->Nivel_Actual = 2;
        // As the view opens them: the components of the row under the cursor.
        cifras->DetallesPorFila = true;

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
        cifras.reset();
        lineas.reset();
        partides.reset();
    }

    // Every line back to its unregulated costs with its money chain, unmeasured.
    void reset()
    {
        dm->dbKuvoConst2().execute(db::SqlStatement(
            "UPDATE REN_PROY SET TpcCRMO = 0, TpcCRMAQ = 0, CosteMO = CostUdMo * MEDICION, CosteMAT = CostUdMat * MEDICION, "
            "CosteMAQ = CostUdMaq * MEDICION, CosteMEDAUX = CostUdMedAux * MEDICION, T_COSTE_MO = CostUdMo * MEDICION, "
            "T_COSTE_MAT = CostUdMat * MEDICION, T_COSTE_MAQ = CostUdMaq * MEDICION, "
            "T_COSTE_MEDAUX = CostUdMedAux * MEDICION WHERE IDPROYECT = 1 AND Tipus = 5"));
        dm->Recalcular_Presupuesto();
    }
};

bench::Shared<Fixture> fixture;

void BM_FiebdcCifrasCapitulos(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const db::SqlStatement figures = TPresupFIEBDCPresupDm::Consulta_Presupuesto(c, 1, {});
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
            f.cifras->Filtrar_Presupuesto({});
            p.fetchAll();
            lap.stop();
            return bench::contarCifras(p, [](int t) { return t == 2; }).outcome();
        });
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FiebdcCifrasCapitulos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_FiebdcCifrasReguladores(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    bench::BloqueoDesnudo bloqueo(c);
    const QString asignar = QStringLiteral(
        "UPDATE REN_PROY SET TpcCRMO = ?, TpcCRMAQ = ?, TpcCRMAT = ?, TpcCRBfo = ?, CosteMO = ?, CosteMAQ = ?, CosteMAT = ?, "
        "CosteMEDAUX = ?, T_COSTE_MO = ?, T_COSTE_MAT = ?, T_COSTE_MAQ = ?, T_COSTE_MEDAUX = ?, TieneDescompuesto = ?");
    const QString donde = QStringLiteral(" WHERE IDPROYECT = 1 AND NUMREG = ?");
    QSqlQuery conPrecio(c.database()), sinPrecio(c.database());
    if (!conPrecio.prepare(asignar + QStringLiteral(", T_PRECIO_UD = ?") + donde) || !sinPrecio.prepare(asignar + donde)) {
        state.SkipWithError("the bare update cannot be prepared");
        return;
    }
    budgets::SeleccionEstructurada seleccion;
    seleccion.Fijar_Tipo_Fila(5);
    QStringList numeros;
    for (const PickedLine &l : f.picked) {
        seleccion.Anadir_Fila(l.codbas, l.a, l.b, l.c);
        numeros << QString::number(l.numreg);
    }
    const QString elegidas = QStringLiteral(
        "SELECT NUMREG, MEDICION, CostUdMo, CostUdMaq, CostUdMat, CostUdMedAux, COALESCE(TpcCRMAT, 0), COALESCE(TpcCRBfo, 0), "
        "(SELECT COUNT(*) FROM REN_MATER m WHERE m.IDPROYECT = 1 AND m.NUMREG = REN_PROY.NUMREG) FROM REN_PROY "
        "WHERE IDPROYECT = 1 AND NUMREG IN (%1)").arg(numeros.join(u','));
    // The line module works each picked line's costs out again from its unit costs; then the
    // money chain of the whole budget follows: both are compared, on every line.
    const auto written = [&] {
        return bench::lineasEscritas(c, {"TpcCRMO", "TpcCRMAQ", "CosteMO", "CosteMAQ", "CosteMAT", "CosteMEDAUX",
                                         "T_COSTE_MO", "T_COSTE_MAT", "T_COSTE_MAQ", "T_COSTE_MEDAUX", "T_PRECIO_UD",
                                         "T_PRECIO_OPE", "T_COSTE_VAR", "T_COSTE_OPE", "T_VALOR_REG", "T_COSTE_REG",
                                         "T_VALOR_BFO", "T_VALOR_GG", "T_PRESUPTO", "REND_MO"});
    };
    const auto r5 = [](double x) { return bench::redondeo(x, 100000); };
    const auto r6 = [](double x) { return bench::redondeo(x, 1000000); };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            {
                db::Transaction tx(c);
                QSqlQuery q(c.database());
                q.setForwardOnly(true);
                if (!q.exec(elegidas))
                    throw std::runtime_error("the bare picked lines cannot be read");
                // Read whole first: a forward-only PostgreSQL result gives way to the next statement.
                std::vector<std::pair<int, QVariantList>> lineas;
                while (q.next()) {
                    const auto v = [&q](int i) { return q.value(i).toDouble(); };
                    const double medicion = v(1), mat = v(6);
                    const double mo = r6(v(2) * medicion), maq = r6(v(3) * medicion), mt = r6(v(4) * medicion),
                                 aux = r6(v(5) * medicion);
                    const bool desc = q.value(8).toInt() > 0;
                    QVariantList valores{kMo, kMaq, mat, v(7), mo, maq, mt, aux, r5((kMo / 100 + 1) * mo),
                                         r5((mat / 100 + 1) * mt), r5((kMaq / 100 + 1) * maq), r5(aux), c.toBindValue(desc)};
                    if (desc)
                        valores << (kMo / 100 + 1) * v(2) + (mat / 100 + 1) * v(4) + (kMaq / 100 + 1) * v(3) + v(5);
                    lineas.emplace_back(q.value(0).toInt(), valores);
                }
                q.finish();
                for (const auto &[numreg, valores] : lineas) {
                    QSqlQuery &u = valores.size() > 13 ? conPrecio : sinPrecio;
                    int at = 0;
                    for (const QVariant &x : valores)
                        u.bindValue(at++, x);
                    u.bindValue(at, numreg);
                    bench::escribirLineaBloqueada(bloqueo, u, numreg);
                }
                bench::recalcularDesnudo(c, bloqueo);
                tx.commit();
            }
            lap.stop();
            return written();
        },
        [&](bench::Lap &lap) {
            f.reset();
            TPresupFIEBDCPresupDm::Reguladores r;
            r.TpcCRMO = kMo;
            r.TpcCRMAQ = kMaq;
            lap.start();
            f.cifras->Fijar_Reguladores(seleccion, r, false);
            lap.stop();
            return written();
        });
    state.SetItemsProcessed(state.iterations() * kPicked);
}
BENCHMARK(BM_FiebdcCifrasReguladores)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(
        argc, argv, [] { fixture.reset(); }, {{"BM_FiebdcCifrasCapitulos", 3}, {"BM_FiebdcCifrasReguladores", 3}});
}
