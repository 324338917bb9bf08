// The costs of a FIEBDC budget of 10,000 lines under 300 chapters and 1,500 work units, with
// 40,000 component rows on up to three levels (every other line holds an auxiliary item whose
// labour sits on the second level and whose material sits in an item of its own on the third),
// against the least the same work needs:
// - the costs grid opened at the lines level (with the project total and the detail, as the
//   view opens them), every row read, against the bare UNION of the same rows;
// - a new price for a material used in 2,000 lines (half of them on the third level) against bare
//   prepared UPDATEs of the same component rows and the same lines' values in one transaction,
//   plus the whole-budget recalculation done bare. The lines' and rows' values the bare side
//   writes come from a run of the program (repricing the three levels apart is not done here);
//   the recalculated money after them is worked out apart.
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "recalculodesnudo.h"

#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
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
#include <vector>

namespace {

using namespace kuvo;
using budgets_quick_fiebdc::TFIEBDCMaterialsDm;
using budgets_quick_fiebdc::TipoCoste;

// A smoke run works on a twentieth of that.
const int kLines = bench::sized(10000, 500);
const int kChapters = bench::sized(300, 15);
const int kWorkUnits = bench::sized(1500, 75);
// Five material codes, each in one line of five.
constexpr int kCodes = 5;
const QString kCode = QStringLiteral("MTLAD0");
constexpr double kPrecioInicial = 8.5, kPrecioNuevo = 9.25;

// The stored values of some columns of some rows, read and written back by key.
struct Filas {
    QStringList columnas;
    std::vector<std::vector<QVariant>> filas; // key values first, then the columns
};

// The lines' columns a price change writes before the recalculation.
const QStringList kColumnasLinea{QStringLiteral("T_PRECIO_UD"), QStringLiteral("CostUdMedAux"), QStringLiteral("CostUdMo"),
                                 QStringLiteral("CostUdMat"),   QStringLiteral("CostUdMaq"),    QStringLiteral("REND_MO"),
                                 QStringLiteral("CosteMO"),     QStringLiteral("CosteMAQ"),     QStringLiteral("CosteMAT"),
                                 QStringLiteral("CosteMEDAUX"), QStringLiteral("T_COSTE_MO"),   QStringLiteral("T_COSTE_MAT"),
                                 QStringLiteral("T_COSTE_MAQ"), QStringLiteral("T_COSTE_MEDAUX"),
                                 QStringLiteral("TieneDescompuesto"), QStringLiteral("TpcCRMO"), QStringLiteral("TpcCRMAT"),
                                 QStringLiteral("TpcCRMAQ"),    QStringLiteral("TpcCRBfo")};
const QStringList kColumnasFila{QStringLiteral("PRECIO"), QStringLiteral("TOTAL"), QStringLiteral("NIVEL"),
                                QStringLiteral("RENDTONIVEL1")};

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCDm> lineas;
    std::unique_ptr<TFIEBDCMaterialsDm> costes;
    // Before and after the price change: the lines of the code, and their rows that change.
    Filas lineasAntes, lineasDespues, filasAntes, filasDespues;
    std::unique_ptr<bench::BloqueoDesnudo> bloqueo;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bloqueo = std::make_unique<bench::BloqueoDesnudo>(c);
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, false});
        {
            db::Transaction tx(c);
            const std::vector<int> numeros = bench::presupuestoFiebdc(c);
            db::SqlStatement fila("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, NUMREG2DETALLE, TIPO, "
                                  "CODIGOFIEBDC, UNIDAD, DESCRIP, RENDTO, PRECIO, TOTAL, NIVEL, RENDTONIVEL1) VALUES (1, :n, "
                                  ":l, :m, :d, :t, :cod, :ud, :des, :r, :p, :tot, :niv, :r1)");
            for (std::size_t i = 0; i < numeros.size(); ++i) {
                const double mo = 0.5 + double(i % 4) * 0.25, maq = 0.25, mat = 1 + double(i % 2) * 0.5;
                const QString codigo = QStringLiteral("MTLAD%1").arg(i % kCodes);
                struct Fila {
                    int maestro, padre, tipo;
                    QString cod;
                    const char *ud, *des;
                    double r, p;
                    int nivel;
                    double r1;
                };
                std::vector<Fila> filas;
                if (i % 2 == 0) {
                    const double directo = mo * 21.5 + maq * 45 + mat * kPrecioInicial;
                    filas = {{1, 0, 10, QStringLiteral("MOOF%1").arg(i % 4), "h", "Oficial 1ª", mo, 21.5, 1, 1},
                             {2, 0, 20, QStringLiteral("MQHOR%1").arg(i % 3), "h", "Hormigonera", maq, 45, 1, 1},
                             {3, 0, 30, codigo, "ud", "Ladrillo cerámico", mat, kPrecioInicial, 1, 1},
                             {4, 0, 40, QStringLiteral("%MA"), "%", "Medios auxiliares", 0.02, directo, 1, 1}};
                } else {
                    const double item = 0.5 * mat * kPrecioInicial;
                    const double aux = mo * 21.5 + 2 * item;
                    filas = {{1, 0, 35, QStringLiteral("AUXMOR%1").arg(i % 4), "m3", "Mortero", 0.5, aux, 1, 1},
                             {2, 1, 10, QStringLiteral("MOOF%1").arg(i % 4), "h", "Oficial 1ª", mo, 21.5, 2, 0.5},
                             {3, 1, 35, QStringLiteral("AUXPAS%1").arg(i % 4), "m3", "Pasta", 2, item, 2, 0.5},
                             {4, 3, 30, codigo, "ud", "Ladrillo cerámico", 0.5 * mat, kPrecioInicial, 3, 1}};
                }
                for (const Fila &f : filas)
                    c.execute(fila.bind("n", f.padre == 0 ? numeros[i] : -35).bind("l", numeros[i]).bind("m", f.maestro)
                                  .bind("d", f.padre == 0 ? QVariant() : QVariant(f.padre)).bind("t", f.tipo)
                                  .bind("cod", f.cod).bind("ud", QLatin1String(f.ud)).bind("des", QString::fromUtf8(f.des))
                                  .bind("r", f.r).bind("p", QVariant::fromValue(Money::fromDouble(f.p)))
                                  .bind("tot", QVariant::fromValue(Money::fromDouble(f.p * f.r))).bind("niv", f.nivel)
                                  .bind("r1", f.r1));
            }
            tx.commit();
        }
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        lineas = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCDm>(*dm, *partides);
        budgets_quick_fiebdc::Registrar_Modulo_Lineas_FIEBDC();
        costes = std::make_unique<TFIEBDCMaterialsDm>(*dm);
        // Every line worked out from its rows once, as the editor leaves them.
        {
            db::Transaction tx(c);
            for (int codigo = 0; codigo < kCodes; ++codigo)
                costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("MTLAD%1").arg(codigo), kPrecioInicial);
            tx.commit();
        }

        // What the change writes, read once from the program's own run and undone.
        lineasAntes = leerLineas();
        filasAntes = leerFilas();
        costes->Aplicar_Precio(TipoCoste::Materiales, kCode, kPrecioNuevo);
        lineasDespues = leerLineas();
        filasDespues = leerFilas();
        // Only the rows that change are written.
        Filas antes, despues;
        antes.columnas = despues.columnas = kColumnasFila;
        for (std::size_t k = 0; k < filasAntes.filas.size(); ++k)
            if (filasAntes.filas[k] != filasDespues.filas[k]) {
                antes.filas.push_back(filasAntes.filas[k]);
                despues.filas.push_back(filasDespues.filas[k]);
            }
        filasAntes = antes;
        filasDespues = despues;
        restaurar();
    }
    ~Fixture()
    {
        bloqueo.reset();
        costes.reset();
        lineas.reset();
        partides.reset();
    }

    // The key columns and `columnas` of every row the statement gives.
    Filas leer(const QString &sql, const QStringList &columnas)
    {
        Filas f;
        f.columnas = columnas;
        db::SqlStatement s(sql.arg(columnas.join(u',')));
        QSqlQuery q = dm->dbKuvoConst2().exec(s.bind(QStringLiteral("c"), kCode));
        while (q.next()) {
            std::vector<QVariant> v;
            for (int k = 0; k < q.record().count(); ++k)
                v.push_back(q.value(k));
            f.filas.push_back(v);
        }
        return f;
    }
    Filas leerLineas()
    {
        return leer(QStringLiteral("SELECT NUMREG, %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG IN (SELECT NUMREG2 FROM "
                                   "REN_MATER WHERE IDPROYECT = 1 AND CODIGOFIEBDC = :c) ORDER BY NUMREG"),
                    kColumnasLinea);
    }
    Filas leerFilas()
    {
        return leer(QStringLiteral("SELECT NUMREG2, NUMREG2MAESTRO, %1 FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG2 IN "
                                   "(SELECT NUMREG2 FROM REN_MATER WHERE IDPROYECT = 1 AND CODIGOFIEBDC = :c) "
                                   "ORDER BY NUMREG2, NUMREG2MAESTRO"),
                    kColumnasFila);
    }

    // Prepared UPDATEs of the stored values by key; the lines under their record locks.
    void escribir(const Filas &lineasValores, const Filas &filasValores)
    {
        db::Connection &c = dm->dbKuvoConst2();
        QStringList sets;
        for (const QString &n : lineasValores.columnas)
            sets << n + QStringLiteral(" = ?");
        QSqlQuery linea(c.database());
        linea.prepare(QStringLiteral("UPDATE REN_PROY SET %1 WHERE IDPROYECT = 1 AND NUMREG = ?").arg(sets.join(u',')));
        for (const auto &v : lineasValores.filas) {
            for (std::size_t k = 1; k < v.size(); ++k)
                linea.bindValue(int(k - 1), v[k]);
            linea.bindValue(int(v.size() - 1), v[0]);
            bench::escribirLineaBloqueada(*bloqueo, linea, v[0].toInt());
        }
        sets.clear();
        for (const QString &n : filasValores.columnas)
            sets << n + QStringLiteral(" = ?");
        QSqlQuery fila(c.database());
        fila.prepare(QStringLiteral("UPDATE REN_MATER SET %1 WHERE IDPROYECT = 1 AND NUMREG2 = ? AND NUMREG2MAESTRO = ?")
                         .arg(sets.join(u',')));
        for (const auto &v : filasValores.filas) {
            for (std::size_t k = 2; k < v.size(); ++k)
                fila.bindValue(int(k - 2), v[k]);
            fila.bindValue(int(v.size() - 2), v[0]);
            fila.bindValue(int(v.size() - 1), v[1]);
            if (!fila.exec() || fila.numRowsAffected() != 1)
                std::abort();
        }
    }
    // The budget as it was before the change.
    void restaurar()
    {
        db::Transaction tx(dm->dbKuvoConst2());
        escribir(lineasAntes, filasAntes);
        dm->Recalcular_Presupuesto();
        tx.commit();
    }

    bench::Outcome escrito()
    {
        bench::Outcome o = bench::lineasEscritas(
            dm->dbKuvoConst2(), {QStringLiteral("T_PRECIO_UD"), QStringLiteral("CostUdMat"), QStringLiteral("T_COSTE_MAT"),
                                 QStringLiteral("T_PRESUPTO")});
        QSqlQuery q = dm->dbKuvoConst2().exec(
            db::SqlStatement("SELECT NUMREG2, PRECIO, TOTAL FROM REN_MATER WHERE IDPROYECT = 1"));
        std::int64_t precio = 0, total = 0;
        while (q.next()) {
            const std::int64_t peso = q.value(0).toInt() % 97;
            precio += Money::fromDouble(q.value(1).toDouble()).units() * peso;
            total += Money::fromDouble(q.value(2).toDouble()).units() * peso;
        }
        return o.add("PRECIO weighted", precio).add("TOTAL weighted", total);
    }
};

bench::Shared<Fixture> fixture;

void BM_CostesFiebdcLineas(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const db::SqlStatement grid =
        TFIEBDCMaterialsDm::Consulta_Costes(budgets_quick_fiebdc::NivelCoste::Operacion, TipoCoste::Materiales, {}, 1, 2);
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            std::int64_t filas = 0, componentes = 0, coste = 0;
            lap.start();
            QSqlQuery q = c.exec(grid);
            const int columnas = q.record().count();
            while (q.next()) {
                for (int k = 0; k < columnas; ++k)
                    (void)q.value(k);
                ++filas;
                componentes += q.value(0).toInt() == 6;
                coste += Money::fromDouble(q.value(7).toDouble()).units();
            }
            lap.stop();
            return bench::Outcome().add("rows", filas).add("components", componentes).add("cost", coste);
        },
        [&](bench::Lap &lap) {
            db::QueryDataset &d = f.costes->MaterialDataQu();
            lap.start();
            f.costes->Abrir_Costes(budgets_quick_fiebdc::NivelCoste::Operacion, TipoCoste::Materiales, {});
            d.fetchAll();
            // Read as a grid paints its rows: the detail stays on the first row meanwhile.
            d.disableControls();
            std::int64_t filas = 0, componentes = 0, coste = 0;
            for (bool hay = d.first() && !d.eof(); hay; hay = d.next() && !d.eof()) {
                ++filas;
                componentes += d.field("Tipus").asInt() == 6;
                coste += Money::fromDouble(d.field("CostTeoric").asDouble()).units();
                (void)d.field("TpcM2").asDouble();
            }
            d.first();
            lap.stop();
            d.enableControls();
            f.costes->Cerrar_Costes();
            return bench::Outcome().add("rows", filas).add("components", componentes).add("cost", coste);
        });
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CostesFiebdcLineas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_CostesFiebdcPrecio(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.restaurar();
            lap.start();
            {
                db::Transaction tx(c);
                f.escribir(f.lineasDespues, f.filasDespues);
                bench::recalcularDesnudo(c, *f.bloqueo);
                tx.commit();
            }
            lap.stop();
            return f.escrito();
        },
        [&](bench::Lap &lap) {
            f.restaurar();
            lap.start();
            f.costes->Aplicar_Precio(TipoCoste::Materiales, kCode, kPrecioNuevo);
            lap.stop();
            return f.escrito();
        });
    state.SetItemsProcessed(state.iterations() * kLines / kCodes);
}
BENCHMARK(BM_CostesFiebdcPrecio)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(
        argc, argv, [] { fixture.reset(); }, {{"BM_CostesFiebdcLineas", 3}, {"BM_CostesFiebdcPrecio", 3}});
}
