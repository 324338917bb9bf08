// The measurement lines window on a budget line of 2,000 measurement lines, against the least
// the same work needs:
// - opening it (the lines read into the window, the window shown) against one bare SELECT of
//   those rows, every value read;
// - closing it (the lines written back) against one transaction of a DELETE and multi-row
//   INSERTs of the same 2,000 rows.
#include "benchcore.h"
#include "insercionmultiple.h"
#include "pair.h"
#include "ratioreporter.h"

#include "budgets/mediciones/tformmediciones.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdatabasedm.h"
#include "platform/db/memdataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripteddialogs.h"

#include <QApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace kuvo;

// Two benchmarks share one fixture that keeps this many generated lines both in memory and in
// REN_MEDI. Each hands two sides to bench::alternate, first bare SQL and then the window, and both
// sides return an Outcome of the same figures, so their results can be set side by side. Opening
// ends in a reject and closing rewrites the same lines, so each run finds the table as the
// previous one did. With every tenth line a level, 2,000 lines are 200 levels and 1,800
// measurements.
constexpr int kLines = 2000;

// A factor of 0 means the line does not use it. A level keeps 0 in all five numbers and has
// esMedicio false.
struct Row {
    int idMedi = 0;
    QString descrip;
    double pigual = 0, largo = 0, alto = 0, ancho = 0, total = 0;
    bool esMedicio = true;
};

struct Fixture : bench::BenchCore {
    std::unique_ptr<core::TDatabaseDm> tablas;
    std::unique_ptr<core::TfProgressDialog> progreso; // the window shows it over many lines
    std::unique_ptr<budgets::TFormMediciones> ventana;
    std::vector<Row> rows;

    // The order matters: the budget and its line first, then the measurement rows, and the window
    // last, once tablas and progreso exist.
    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        c.execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO) VALUES (1, 'P1', 'Obra', 1)"));
        c.execute(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, MEDICION) VALUES (1, 1, 5, 0)"));
        // Every tenth line a level, the others with one to three factors.
        for (int i = 1; i <= kLines; ++i) {
            Row r;
            r.idMedi = i;
            r.descrip = QStringLiteral("Tramo %1 de muro de fachada").arg(i);
            r.esMedicio = i % 10 != 0;
            if (r.esMedicio) {
                r.pigual = 1 + i % 4;
                r.largo = i % 3 ? 2.5 + (i % 7) * 0.25 : 0;
                r.alto = i % 2 ? 3 : 0;
                r.ancho = i % 5 ? 0.3 : 0;
                r.total = r.pigual;
                for (double f : {r.largo, r.ancho, r.alto})
                    if (f != 0)
                        r.total *= f;
                r.total = core::RedondearValor(r.total, 100);
            }
            rows.push_back(r);
        }
        write(c);
        tablas = std::make_unique<core::TDatabaseDm>(*dm);
        progreso = std::make_unique<core::TfProgressDialog>();
        ventana = std::make_unique<budgets::TFormMediciones>();
    }
    // Released in the reverse order of creation, and before the base class part that holds dm.
    ~Fixture()
    {
        ventana.reset();
        progreso.reset();
        tablas.reset();
    }

    // The rows as the bare side writes them.
    void write(db::Connection &c)
    {
        db::Transaction tx(c);
        // The delete lets write run any number of times: the same IDMEDI values go in again
        // without doubling the rows.
        c.execute(db::SqlStatement("DELETE FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 1"));
        // The values in add follow this column list by position, eleven of each; a column added
        // here needs its value at the same place there.
        bench::InsercionMultiple insert(c.database(), QStringLiteral("REN_MEDI"),
                                        {"IDPROYECT", "NUMREG", "IDMEDI", "CODPROY", "DESCRIP", "PIGUAL", "LARGO", "ALTO",
                                         "ANCHO", "TOTAL", "ESMEDICIO"});
        for (const Row &r : rows)
            insert.add({1, 1, r.idMedi, QStringLiteral(""), r.descrip, r.pigual, r.largo, r.alto, r.ancho, r.total, r.esMedicio});
        // Flushed before the commit, so that the last rows belong to the same transaction as the
        // delete.
        insert.flush();
        tx.commit();
    }

    // What is stored: rows, their numbers, texts and totals.
    bench::Outcome stored()
    {
        // An aggregate without GROUP BY gives one row even on an empty table, with NULL sums that
        // read as 0. For the generated rows SUM(IDMEDI) is 2000 * 2001 / 2 = 2,001,000.
        QSqlQuery q = dm->dbKuvoConst2().exec(db::SqlStatement(
            "SELECT COUNT(*), SUM(IDMEDI), SUM(LENGTH(DESCRIP)), SUM(TOTAL * 100), SUM(PIGUAL * 100) FROM REN_MEDI "
            "WHERE IDPROYECT = 1 AND NUMREG = 1"));
        q.next();
        bench::Outcome o;
        o.add("rows", q.value(0).toLongLong()).add("numbers", q.value(1).toLongLong());
        // Totals are compared as whole hundredths, so the last bits of a floating-point sum do not
        // make two equal results differ.
        o.add("texts", q.value(2).toLongLong()).add("totals", std::llround(q.value(3).toDouble()));
        o.add("parts", std::llround(q.value(4).toDouble()));
        return o;
    }

    // What an opening read: its rows and the sum of their totals.
    static bench::Outcome opened(std::int64_t count, double total)
    {
        return bench::Outcome().add("rows", count).add("total", std::llround(total * 100));
    }

    // The window opened on the line through the dialogs seam, `inside` run while it shows.
    double show(const std::function<void(QDialog *)> &inside)
    {
        ui::ScriptedDialogs seam;
        seam.setFailureHook([](const QString &) { std::abort(); });
        int result = QDialog::Rejected;
        // The callback must accept or reject the dialog before it returns, because the result is
        // read straight after it.
        seam.answerDialog([&](QDialog *d) {
            inside(d);
            result = d->result();
            return result;
        });
        ui::Dialogs *previous = ui::setDialogs(&seam);
        double medicion = 0;
        const bool written = budgets::TFormMediciones::Mostrar_Mediciones(1, 1, medicion);
        // The earlier dialogs are put back before seam, a local object, goes out of scope.
        ui::setDialogs(previous);
        // Only an accepted window writes its lines; a rejected one leaves them as they were.
        if (written != (result == QDialog::Accepted))
            throw std::runtime_error("the lines were not written");
        return medicion;
    }
};

bench::Shared<Fixture> fixture;

void BM_AbrirMediciones(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            QSqlQuery q(c.database());
            // Forward only, as the rows are read once from start to end and Qt need not keep them
            // for going back.
            q.setForwardOnly(true);
            lap.start();
            if (!q.prepare(QStringLiteral("SELECT IDPROYECT, NUMREG, IDMEDI, CODPROY, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, "
                                          "TOTAL, ESMEDICIO FROM REN_MEDI WHERE IDPROYECT = ? AND NUMREG = ? "
                                          "ORDER BY IDPROYECT, NUMREG, IDMEDI")))
                throw std::runtime_error("the bare select cannot be prepared");
            q.bindValue(0, 1);
            q.bindValue(1, 1);
            if (!q.exec())
                throw std::runtime_error("the bare select failed");
            std::int64_t count = 0;
            double total = 0;
            while (q.next()) {
                // Each of the eleven columns is fetched, and DoNotOptimize keeps the compiler from
                // dropping reads whose values go unused.
                for (int i = 0; i < 11; ++i)
                    benchmark::DoNotOptimize(q.value(i));
                total += q.value(9).toDouble();
                ++count;
            }
            lap.stop();
            return Fixture::opened(count, total);
        },
        [&](bench::Lap &lap) {
            std::int64_t count = 0;
            double total = 0;
            lap.start();
            f.show([&](QDialog *d) {
                // The clock stops as soon as the callback gets the dialog, so adding up the totals
                // and rejecting the window are not measured.
                lap.stop();
                db::MemDataset &t = f.ventana->taMediciones();
                count = t.rowCount();
                for (int row = 0; row < count; ++row)
                    total += t.valueAt(row, t.fieldIndex("Total")).toDouble();
                d->reject();
            });
            return Fixture::opened(count, total);
        });
}
BENCHMARK(BM_AbrirMediciones)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_CerrarMediciones(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            f.write(c);
            lap.stop();
            return f.stored();
        },
        [&](bench::Lap &lap) {
            f.show([&](QDialog *d) {
                // The clock starts only here, with the window already open, so the time is that of
                // accept alone.
                lap.start();
                d->accept();
                lap.stop();
            });
            return f.stored();
        });
}
BENCHMARK(BM_CerrarMediciones)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_AbrirMediciones", 2}, {"BM_CerrarMediciones", 2}});
    // The fixture is a global and would outlive main's locals; it is released here so that its
    // window goes while the QApplication still exists.
    fixture.reset();
    return status;
}
