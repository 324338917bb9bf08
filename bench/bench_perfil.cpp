// The project list of the project record window over 10,000 projects: opening it from the
// database with every row read (the list reads its own columns each time it opens), and refiltering it by state, against a bare SELECT of the
// columns the grid shows over the rows that pass the filter. Creating the window is not
// measured.
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"
#include "platform/db/money.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/datagrid.h"
#include "projects/ficha/tfrm_perfil.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

using namespace kuvo;

constexpr int kProyectos = 10000;
// The columns of the grid; ImportePresupuesto is the sixth.
const char *const kColumnas = "CheckBoxBackup, PRES_FECHA, CODPROY, DESCRIP, M2_CONSTR, ImportePresupuesto, "
                              "EstadoProyecto, PROP_NIF, PROPIEDAD, PROP_DIR, PROP_CP, PROP_POB, PROP_PRV, PROP_TELEF";
constexpr int kColumnasGrid = 14, kImporte = 5;

struct Fixture : bench::BenchCore {
    std::unique_ptr<projects::TFrm_Perfil> ventana;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        {
            db::Transaction tx(c);
            db::SqlStatement s(
                "INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, TIPUSPRESUPTO, ESTADOPROYECTO, ELIMINADO, "
                "PRES_FECHA, M2_CONSTR, IMPORTEPRESUPUESTO, PROP_NIF, PROPIEDAD, PROP_DIR, PROP_CP, PROP_POB, PROP_PRV, "
                "PROP_TELEF, PROP_NCONTABLE, OBRA, OBRA_DIR, THORA_OP, THORA_AY, THORA_PE, GV_01, GV_TOTAL) "
                "VALUES (:i, :c, :d, 'Euro', :t, :e, :b, :f, :m2, :imp, :nif, :pr, 'Calle Mayor 12', '50001', "
                "'Zaragoza', 'Zaragoza', '976123456', '4300001', :obra, 'Avenida de Madrid 40', 21.4, 17.9, 16.2, "
                "1200, 1200)");
            for (int i = 1; i <= kProyectos; ++i) {
                s.bind("i", i).bind("c", QStringLiteral("OB%1").arg(i, 5, 10, QLatin1Char('0')));
                s.bind("d", QStringLiteral("Bloque de %1 viviendas, fase %2").arg(4 + i % 60).arg(i % 7));
                s.bind("t", 1 + i % 3).bind("e", i % 4).bind("b", i % 50 == 0);
                s.bind("f", QDate(2015, 1, 1).addDays(i % 3000)).bind("m2", 80.0 + i % 900).bind("imp", 15000.0 + i);
                s.bind("nif", QStringLiteral("B%1").arg(50000000 + i % 400));
                s.bind("pr", QStringLiteral("Promociones del Ebro %1, S.L.").arg(i % 400));
                s.bind("obra", QStringLiteral("Residencial %1").arg(i % 300));
                c.execute(s);
            }
        }
        dm->perfilTb().open();
        dm->perfilTb().first();
        dm->Configurar_Proyecto_Actual();
        ventana = std::make_unique<projects::TFrm_Perfil>();
        ventana->show();
    }

    // The least the list needs: the rows the filter lets pass, with the columns the grid shows.
    bench::Outcome bareSelect(int estado)
    {
        QString sql = QStringLiteral("SELECT ") + QLatin1String(kColumnas)
                    + QStringLiteral(" FROM PROYECT WHERE (ELIMINADO IS NULL OR ELIMINADO = FALSE)");
        if (estado >= 0)
            sql += QStringLiteral(" AND ESTADOPROYECTO = ?");
        sql += QStringLiteral(" ORDER BY PRES_FECHA DESC");
        QSqlQuery q(dm->dbKuvoConst2().database());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw std::runtime_error("the bare SELECT cannot be prepared");
        if (estado >= 0)
            q.addBindValue(estado);
        if (!q.exec())
            throw std::runtime_error("the bare SELECT failed");
        std::int64_t rows = 0, importes = 0;
        while (q.next()) {
            for (int k = 0; k < kColumnasGrid; ++k)
                benchmark::DoNotOptimize(q.value(k));
            importes += Money::fromDouble(q.value(kImporte).toDouble()).units();
            ++rows;
        }
        return bench::Outcome().add("rows", rows).add("importes", importes);
    }

    // What the grid of the list shows, read back.
    bench::Outcome listado() const
    {
        const ui::DataGrid &grid = *ventana->gdProyectos;
        std::int64_t importes = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            importes += Money::fromDouble(grid.value(r, QStringLiteral("ImportePresupuesto")).toDouble()).units();
        return bench::Outcome().add("rows", grid.rowCount()).add("importes", importes);
    }

    bool enListado() const { return ventana->sbBuscar->isChecked(); }
    // List mode with every row of the list read, as when the user scrolls to its end (the
    // grid reads rows as they come into view).
    void abrirListado()
    {
        ventana->sbBuscar->click();
        QApplication::processEvents();
        if (!enListado())
            throw std::runtime_error("the list did not open");
        ventana->gdProyectos->dataset()->fetchAll();
        QApplication::processEvents();
    }
    // Back to record mode; false when the window stays in list mode.
    bool cerrarListado()
    {
        if (enListado()) {
            ventana->sbBuscar->click();
            QApplication::processEvents();
        }
        return !enListado();
    }
};

bench::Shared<Fixture> fixture;

void BM_AbrirListado(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state, [&f] { return f.bareSelect(-1); },
        [&f](bench::Lap &lap) {
            if (!f.cerrarListado())
                throw std::runtime_error("the list did not close");
            lap.start();
            f.abrirListado();
            lap.stop();
            return f.listado();
        });
    if (!f.cerrarListado() && !state.error_occurred())
        state.SkipWithError("the list did not close");
}
BENCHMARK(BM_AbrirListado)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_FiltrarPorEstado(benchmark::State &state)
{
    Fixture &f = fixture();
    try {
        if (!f.cerrarListado())
            throw std::runtime_error("the list did not close");
        f.abrirListado();
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return;
    }
    int bareEstado = 0, estado = 0; // the four states in turn, the same on both sides of a round
    bench::alternate(
        state, [&] { return f.bareSelect(bareEstado++ % 4); },
        [&] {
            const int posicion = estado++ % 4 + 1;
            f.ventana->cbEstado->setCurrentIndex(posicion);
            emit f.ventana->cbEstado->activated(posicion);
            QApplication::processEvents();
            return f.listado();
        });
    if (!f.cerrarListado() && !state.error_occurred())
        state.SkipWithError("the list did not close");
}
BENCHMARK(BM_FiltrarPorEstado)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_AbrirListado", 2}, {"BM_FiltrarPorEstado", 2}});
    fixture.reset();
    return status;
}
