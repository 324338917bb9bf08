// The project list of the project record window over 10,000 projects: opening it and
// refiltering it by state, against a bare SELECT of the columns the grid shows over the rows
// that pass the filter, SQLite. Creating the window is not measured.
#include "benchcore.h"
#include "ratioreporter.h"
#include "core/ajustes/configuracion.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "projects/ficha/tfrm_perfil.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using namespace kuvo;

constexpr int kProyectos = 10000;
const char *const kColumnas = "CheckBoxBackup, PRES_FECHA, CODPROY, DESCRIP, M2_CONSTR, ImportePresupuesto, "
                              "EstadoProyecto, PROP_NIF, PROPIEDAD, PROP_DIR, PROP_CP, PROP_POB, PROP_PRV, PROP_TELEF";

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
    void bareSelect(int estado)
    {
        QString sql = QStringLiteral("SELECT ") + QLatin1String(kColumnas)
                    + QStringLiteral(" FROM PROYECT WHERE (ELIMINADO IS NULL OR ELIMINADO = FALSE)");
        if (estado >= 0)
            sql += QStringLiteral(" AND ESTADOPROYECTO = ?");
        sql += QStringLiteral(" ORDER BY PRES_FECHA DESC");
        QSqlQuery q(dm->dbKuvoConst2().database());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            std::abort();
        if (estado >= 0)
            q.addBindValue(estado);
        if (!q.exec())
            std::abort();
        int rows = 0;
        while (q.next()) {
            for (int k = 0; k < 14; ++k)
                benchmark::DoNotOptimize(q.value(k));
            ++rows;
        }
        if (rows == 0)
            std::abort();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_AbrirListado(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.ventana->sbBuscar->click();
        QApplication::processEvents();
        state.PauseTiming();
        f.ventana->sbBuscar->click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirListado)->Unit(benchmark::kMillisecond);

void BM_SelectListado(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        f.bareSelect(-1);
}
BENCHMARK(BM_SelectListado)->Unit(benchmark::kMillisecond);

void BM_FiltrarPorEstado(benchmark::State &state)
{
    Fixture &f = fixture();
    f.ventana->sbBuscar->click();
    int posicion = 0;
    for (auto _ : state) {
        posicion = posicion % 4 + 1; // the four states in turn
        f.ventana->cbEstado->setCurrentIndex(posicion);
        emit f.ventana->cbEstado->activated(posicion);
        QApplication::processEvents();
    }
    f.ventana->sbBuscar->click();
}
BENCHMARK(BM_FiltrarPorEstado)->Unit(benchmark::kMillisecond);

void BM_SelectEstado(benchmark::State &state)
{
    Fixture &f = fixture();
    int estado = 0;
    for (auto _ : state) {
        f.bareSelect(estado);
        estado = (estado + 1) % 4;
    }
}
BENCHMARK(BM_SelectEstado)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter({{"BM_AbrirListado", "BM_SelectListado", "BM_AbrirListado / BM_SelectListado", 3},
                                   {"BM_FiltrarPorEstado", "BM_SelectEstado", "BM_FiltrarPorEstado / BM_SelectEstado", 3}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    fixture().ventana.reset();
    fixture().dm.reset();
    return 0;
}
