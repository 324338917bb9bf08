// "Presupuesto RAPIDO" on a quick budget of 10,000 lines under 300 chapters and 1,500 work units,
// against the least the same work needs:
// - opening the window until its grid has painted the first screen (the window made once,
//   unmeasured) against a bare transaction deleting and inserting the same 1,800 header rows and
//   a bare SELECT of the first 100 rows in budget order shown in a bare QTableView grabbed once;
// - a new quantity typed on a line in the middle and posted (the check of its measurement, the
//   rounding and the refreshes, the cursor staying on the line) against a bare UPDATE of the row
//   and bare SELECTs of its measurement lines and of the 100 rows around it;
// - the same quantity typed on a line of the own-kind editor and of the FIEBDC editor, each on
//   a budget of the same shape of its own kind, against the same bare statements.
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "budgets/editor/tfrm_rendimiento.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcform.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/datagrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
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
constexpr int kShown = 100;
const int kMiddleLine = kLines / 2;

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidDm> rapido;
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidForm> ventana;
    // The header rows as the window's opening writes them, for the bare side to write again.
    std::vector<QVariantList> cabeceras;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, false});
        c.execute(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 2, AutoNumerar = TRUE, FmtPartA = '%d', "
                                   "FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.', M2_CONSTR = 2150 "
                                   "WHERE IDPROYECT = 1"));
        c.execute(db::SqlStatement("UPDATE REN_PROY SET CODBAS = 'MAN' WHERE IDPROYECT = 1"));
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        rapido = std::make_unique<budgets_quick_fiebdc::TPresupRapidDm>(*dm, *partides);
        ventana = std::make_unique<budgets_quick_fiebdc::TPresupRapidForm>(*dm, *partides, *rapido);
        ventana->resize(1366, 768);
        abrir();
        QSqlQuery q = c.exec(db::SqlStatement("SELECT IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, "
                                              "TEXTO, OPMEMO, CodPartAUser, CodPartBUser, CodPartUser, esAnexo "
                                              "FROM REN_PROY WHERE IDPROYECT = 1 AND (Tipus = 2 OR Tipus = 3)"));
        while (q.next()) {
            QVariantList fila;
            for (int i = 0; i < q.record().count(); ++i)
                fila << q.value(i);
            cabeceras.push_back(fila);
        }
        if (cabeceras.size() != std::size_t(kChapters + kWorkUnits))
            std::abort();
        cerrar();
    }
    ~Fixture()
    {
        ventana.reset();
        rapido.reset();
        partides.reset();
    }

    // As the menu opens it: the project's row in edit, the window shown and painted.
    void abrir()
    {
        if (!dm->perfilTb().isEditing())
            dm->perfilTb().edit();
        ventana->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ventana->grab());
    }
    void cerrar()
    {
        ventana->close();
        QCoreApplication::processEvents();
    }
    int contar(const char *sql)
    {
        return dm->Entero_SQL(db::SqlStatement(sql));
    }
};

bench::Shared<Fixture> fixture;

void BM_RapidoAbrir(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    QSqlQuery borrar(c.database());
    QSqlQuery insertar(c.database());
    if (!borrar.prepare(QStringLiteral("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND (Tipus = 2 OR Tipus = 3)"))
        || !insertar.prepare(QStringLiteral("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, "
                                            "CODBAS, TEXTO, OPMEMO, CodPartAUser, CodPartBUser, CodPartUser, esAnexo) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        state.SkipWithError("the bare statements cannot be prepared");
        return;
    }
    const auto resultado = [&f](int mostradas) {
        bench::Outcome o;
        return o.add("headers", f.contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND (Tipus = 2 OR Tipus = 3)"))
            .add("shown", mostradas);
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            QTableView vista;
            QStandardItemModel modelo;
            vista.resize(1366, 768);
            lap.start();
            {
                db::Transaction tx(c);
                if (!borrar.exec())
                    throw std::runtime_error("the bare delete failed");
                for (const QVariantList &fila : f.cabeceras) {
                    for (int i = 0; i < fila.size(); ++i)
                        insertar.bindValue(i, fila[i]);
                    if (!insertar.exec())
                        throw std::runtime_error("the bare insert failed");
                }
                tx.commit();
            }
            QSqlQuery q = c.exec(db::SqlStatement("SELECT * FROM REN_PROY WHERE IDPROYECT = 1 "
                                                  "ORDER BY CodPartA, CodPartB, CodPartC, Tipus LIMIT 100"));
            const int columnas = q.record().count();
            modelo.setColumnCount(columnas);
            int filas = 0;
            while (q.next()) {
                QList<QStandardItem *> items;
                for (int i = 0; i < columnas; ++i)
                    items << new QStandardItem(q.value(i).toString());
                modelo.appendRow(items);
                ++filas;
            }
            vista.setModel(&modelo);
            benchmark::DoNotOptimize(vista.grab());
            lap.stop();
            return resultado(filas);
        },
        [&](bench::Lap &lap) {
            lap.start();
            f.abrir();
            lap.stop();
            const int mostradas = std::min(kShown, f.rapido->PartidesProjecteTb().rowCount());
            bench::Outcome o = resultado(mostradas);
            f.cerrar();
            return o;
        });
}
BENCHMARK(BM_RapidoAbrir)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// A new quantity typed on the middle line of an editor's grid and posted, against a bare UPDATE
// of the row and bare SELECTs of its measurement lines and of the rows around it. The editor
// is open (abrir) and its lines are `lineas`.
template <class Editor>
void cantidadTecleada(benchmark::State &state, Editor &f, db::TableDataset &lineas)
{
    db::Connection &c = f.dm->dbKuvoConst2();
    f.abrir();
    if (!lineas.locate(QStringLiteral("NUMREG"), {kMiddleLine})) {
        state.SkipWithError("the middle line is not there");
        return;
    }
    // The line gets its measurement line once, unmeasured.
    lineas.edit();
    lineas.field("MEDICION").setValue(1.0);
    lineas.post();
    const int a = lineas.field("CodPartA").asInt();
    QSqlQuery actualizar(c.database());
    QSqlQuery mediciones(c.database());
    QSqlQuery alrededor(c.database());
    if (!actualizar.prepare(QStringLiteral("UPDATE REN_PROY SET MEDICION = ?, T_PRECIO_OPE = T_PRECIO_UD * ? "
                                           "WHERE IDPROYECT = 1 AND NUMREG = ?"))
        || !mediciones.prepare(QStringLiteral("SELECT * FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = ?"))
        || !alrededor.prepare(QStringLiteral("SELECT * FROM REN_PROY WHERE IDPROYECT = 1 AND CodPartA BETWEEN ? AND ? "
                                             "ORDER BY CodPartA, CodPartB, CodPartC, Tipus LIMIT 100"))) {
        state.SkipWithError("the bare statements cannot be prepared");
        return;
    }
    // Each side types a quantity the line does not hold yet, so that both always write.
    int rondaBare = 0, rondaKuvo = 0;
    const auto cantidad = [](int ronda, bool programa) { return 2.0 + ronda * 0.5 + (programa ? 0.25 : 0); };
    // The stored quantity less the one typed: none on both sides.
    const auto resultado = [&f](bool enLinea, double tecleada) {
        bench::Outcome o;
        db::SqlStatement s("SELECT MEDICION FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n");
        const double guardada = f.dm->Real_SQL(s.bind(QStringLiteral("n"), kMiddleLine));
        return o.add("stored less typed, millionths", std::llround((guardada - tecleada) * 1e6)).add("on the line", enLinea);
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            const double q = cantidad(rondaBare++, false);
            lap.start();
            actualizar.bindValue(0, q);
            actualizar.bindValue(1, q);
            actualizar.bindValue(2, kMiddleLine);
            if (!actualizar.exec())
                throw std::runtime_error("the bare update failed");
            mediciones.bindValue(0, kMiddleLine);
            if (!mediciones.exec())
                throw std::runtime_error("the bare select failed");
            while (mediciones.next())
                benchmark::DoNotOptimize(mediciones.value(0));
            alrededor.bindValue(0, a - 1);
            alrededor.bindValue(1, a + 1);
            if (!alrededor.exec())
                throw std::runtime_error("the bare select failed");
            const int columnas = alrededor.record().count();
            while (alrededor.next())
                for (int i = 0; i < columnas; ++i)
                    benchmark::DoNotOptimize(alrededor.value(i));
            lap.stop();
            return resultado(true, q);
        },
        [&](bench::Lap &lap) {
            const double q = cantidad(rondaKuvo++, true);
            lap.start();
            lineas.edit();
            lineas.field("MEDICION").setValue(q);
            if (!lineas.post())
                throw std::runtime_error("the quantity was refused");
            lap.stop();
            return resultado(lineas.field("NUMREG").asInt() == kMiddleLine, q);
        });
    f.cerrar();
}
void BM_RapidoCantidad(benchmark::State &state)
{
    Fixture &f = fixture();
    cantidadTecleada(state, f, f.rapido->PartidesProjecteTb());
}
BENCHMARK(BM_RapidoCantidad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// An editor of another kind on a budget of the same shape, opened as the menu opens it (the
// project current, its row in edit, the window shown and painted).
struct OtroEditor : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;

    void preparar(int tipus)
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, false});
        db::SqlStatement s("UPDATE PROYECT SET TIPUSPRESUPTO = :t, AutoNumerar = TRUE, FmtPartA = '%d', FmtPartB = '%d', "
                           "FmtPartC = '%d', SeparadorPartida = '.', M2_CONSTR = 2150 WHERE IDPROYECT = 1");
        c.execute(s.bind("t", tipus));
        if (tipus == 3) {
            db::Transaction tx(c);
            bench::presupuestoFiebdc(c);
            tx.commit();
        }
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        dm->Configurar_Proyecto_Actual();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
    }
    void abrir(QWidget &ventana, QTimer *avisos)
    {
        if (!dm->perfilTb().isEditing())
            dm->perfilTb().edit();
        ventana.resize(1366, 768);
        ventana.show();
        QCoreApplication::processEvents();
        if (avisos)
            avisos->stop(); // its ticks are no part of a typed quantity
        benchmark::DoNotOptimize(ventana.grab());
    }
    void cerrar(QWidget &ventana)
    {
        ventana.close();
        QCoreApplication::processEvents();
    }
};

struct EditorPropio : OtroEditor {
    std::unique_ptr<budgets::TOperacionsDm> operaciones;
    std::unique_ptr<budgets::TFrm_Rendimiento> ventana;
    EditorPropio()
    {
        preparar(1);
        operaciones = std::make_unique<budgets::TOperacionsDm>(*dm, *partides);
        budgets::Registrar_Modulo_Lineas_Propias();
        ventana = std::make_unique<budgets::TFrm_Rendimiento>();
    }
    ~EditorPropio()
    {
        ventana.reset();
        operaciones.reset();
    }
    void abrir() { OtroEditor::abrir(*ventana, ventana->MessageTmr); }
    void cerrar() { OtroEditor::cerrar(*ventana); }
    int contar(const char *sql) { return dm->Entero_SQL(db::SqlStatement(sql)); }
};

struct EditorFiebdc : OtroEditor {
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCDm> fiebdc;
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCForm> ventana;
    EditorFiebdc()
    {
        preparar(3);
        fiebdc = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCDm>(*dm, *partides);
        budgets_quick_fiebdc::Registrar_Modulo_Lineas_FIEBDC();
        ventana = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCForm>(*dm, *partides, *fiebdc);
    }
    ~EditorFiebdc()
    {
        ventana.reset();
        fiebdc.reset();
    }
    void abrir() { OtroEditor::abrir(*ventana, ventana->MessageTmr); }
    void cerrar() { OtroEditor::cerrar(*ventana); }
};

bench::Shared<EditorPropio> propio;
bench::Shared<EditorFiebdc> fiebdc;

void BM_PropioCantidad(benchmark::State &state)
{
    fixture.reset(); // one core data module at a time
    EditorPropio &f = propio();
    cantidadTecleada(state, f, f.operaciones->PartidesProjecteTb());
}
BENCHMARK(BM_PropioCantidad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_FiebdcCantidad(benchmark::State &state)
{
    fixture.reset();
    propio.reset();
    EditorFiebdc &f = fiebdc();
    cantidadTecleada(state, f, f.fiebdc->PartidesProjecteTb());
}
BENCHMARK(BM_FiebdcCantidad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv,
                                   [] {
                                       fixture.reset();
                                       propio.reset();
                                       fiebdc.reset();
                                   },
                                   {{"BM_RapidoAbrir", 2.5},
                                    {"BM_RapidoCantidad", 2},
                                    {"BM_PropioCantidad", 2},
                                    {"BM_FiebdcCantidad", 2}});
}
