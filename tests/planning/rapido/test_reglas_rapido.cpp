/*
 * Checks the rules of the quick planning as they stand in GANTT_RAPIDOPRED after a load of the
 * delivered data. The fixture loads that data before each test and reads the rules back from the
 * database, so the rows judged are the stored ones. One test goes over the form of the rules and
 * their chains, one runs the planning calculation on a budget built from them, and one repeats the
 * load over a full, a nearly emptied and an empty table.
 */
#include "core/entregados/cargadatosentregados.h"
#include "planning/rapido/generarplanningrapido.h"
#include "platform/db/connection.h"

#include "nucleotest.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

using namespace kuvo;
using planning::GenerarPlanningRapido;
using planning::ReglaPlanning;

namespace {

class NomenclaturaRapida : public test::NucleoTest {
protected:
    void SetUp() override
    {
        NucleoTest::SetUp();
        ASSERT_NO_THROW(cargar());
        reglas = GenerarPlanningRapido::Leer_Reglas(db());
    }
    core::ResultadoDatosEntregados cargar()
    {
        core::OpcionesDatosEntregados o;
        // The folder for outside files is a fresh, empty temporary one, so only the built-in data
        // can fill the tables.
        o.carpetaExternos = externos.path();
        return core::Cargar_Datos_Entregados_Precios(db(), o);
    }
    int filas() { return db().scalar(db::SqlStatement("SELECT COUNT(*) FROM GANTT_RAPIDOPRED")).toInt(); }
    QTemporaryDir externos;
    QList<ReglaPlanning> reglas;
};

} // namespace

// Codes 1 to 55, each named; every predecessor is computed before its code and every chain
// reaches the start of the works.
TEST_F(NomenclaturaRapida, CodesOneTo55EachAfterItsPredecessorWithChainsEndingAtTheStart)
{
    ASSERT_EQ(reglas.size(), 55);
    const auto &orden = GenerarPlanningRapido::Orden_Evaluacion();
    // A code absent from the order gets the position orden.size(), so an absent predecessor fails
    // the comparison below.
    const auto posicion = [&](int codigo) { return int(std::find(orden.begin(), orden.end(), codigo) - orden.begin()); };
    QHash<int, ReglaPlanning> porCodigo;
    QSet<QString> nombres;
    for (const ReglaPlanning &r : std::as_const(reglas)) {
        porCodigo.insert(r.codigo, r);
        nombres << r.descripcion;
    }
    // The set drops duplicates, so 55 names mean that no two rules share one. The next test
    // depends on this, as it finds its rows by name.
    EXPECT_EQ(nombres.size(), 55);
    for (int codigo = 1; codigo <= 55; ++codigo) {
        SCOPED_TRACE(codigo);
        ASSERT_TRUE(porCodigo.contains(codigo));
        const ReglaPlanning &r = porCodigo[codigo];
        EXPECT_FALSE(r.descripcion.trimmed().isEmpty());
        EXPECT_LE(r.descripcion.size(), 50);
        EXPECT_GE(r.porcentaje, 0.0);
        EXPECT_LE(r.porcentaje, 100.0);
        if (r.predecesor != 0) {
            ASSERT_TRUE(porCodigo.contains(r.predecesor));
            EXPECT_LT(posicion(r.predecesor), posicion(codigo));
        }
        QSet<int> vistos;
        int q = codigo;
        // The walk ends at 0, at a code without a rule or at a code already met. Only the first
        // leaves q at 0, so a circle or a loose end fails the check instead of looping for ever.
        while (q != 0 && porCodigo.contains(q) && !vistos.contains(q)) {
            vistos << q;
            q = porCodigo[q].predecesor;
        }
        EXPECT_EQ(q, 0);
    }
}

// A budget holding every chapter of the nomenclature, ten days each: the works run in the
// usual order, and safety and health (34) and waste management (45) last from the start of the
// works to their end.
TEST_F(NomenclaturaRapida, ThePlanOfEveryChapterFollowsTheUsualOrderOfBuildingWork)
{
    QList<planning::FilaPlanning> filas;
    planning::MapaCapitulos mapa;
    QHash<QString, int> fila;
    for (const ReglaPlanning &r : std::as_const(reglas)) {
        planning::FilaPlanning f;
        f.tipus = 2;
        // Chapter number and rule code differ by 100: rule 34 sits on chapter 134, and only mapa
        // links the two.
        f.codPartA = r.codigo + 100;
        f.dias = 10;
        // The size is taken before the row is added, so it is the row's own index. Rows, rules and
        // the first tasks of the plan run in step, which lets one index serve all three below.
        fila.insert(r.descripcion, int(filas.size()));
        filas << f;
        mapa << planning::RelacionCapitulo{f.codPartA, r.codigo};
    }
    planning::ParametrosPlanning p;
    p.inicio = 46000;
    p.totalDias = 300;
    p.tipo = planning::TipoPlanificacion::Automatica;
    const planning::PlanCalculado plan = GenerarPlanningRapido::Calcular(filas, reglas, mapa, p, 1);
    ASSERT_TRUE(plan.capitulosSinRegla.isEmpty());
    const auto inicio = [&](const char *nombre) {
        const int i = fila.value(QString::fromUtf8(nombre), -1);
        // A name that is not found is reported and gives 0.0, so that tareas is not indexed with
        // -1.
        EXPECT_GE(i, 0) << nombre;
        return i < 0 ? 0.0 : plan.tareas[i].inicio;
    };
    const char *const orden[] = {"Implantación y medios auxiliares de obra", "Movimiento de tierras", "Cimentaciones",
                                 "Estructura de hormigón", "Cubiertas", "Tabiquería", "Revestimientos continuos",
                                 "Solados", "Pinturas", "Limpieza final de obra"};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        EXPECT_LT(inicio(orden[i - 1]), inicio(orden[i])) << orden[i - 1] << " / " << orden[i];
    // The 55 rows have the tasks 0 to 54. Index 56 lies past them, and its end stands for the end
    // of the works.
    const double fin = plan.tareas[filas.size() + 1].fin;
    for (auto [nombre, codigo] : {std::pair{"Seguridad y salud", 34}, std::pair{"Gestión de residuos", 45}}) {
        SCOPED_TRACE(nombre);
        const int i = fila.value(QString::fromUtf8(nombre));
        EXPECT_EQ(reglas[i].codigo, codigo);
        EXPECT_EQ(plan.tareas[i].inicio, 46000);
        EXPECT_EQ(plan.tareas[i].fin, fin);
    }
}

// The rows go into an empty table only: a table that holds any row is left as it is.
TEST_F(NomenclaturaRapida, TheRowsAreWrittenIntoAnEmptyTableOnly)
{
    EXPECT_EQ(filas(), 55);
    EXPECT_FALSE(cargar().tablas.contains(QStringLiteral("GANTT_RAPIDOPRED")));
    // One renamed row is left. A load that topped up the missing 54 would show in the count
    // afterwards.
    db().execute(db::SqlStatement("DELETE FROM GANTT_RAPIDOPRED WHERE Codigo > 1"));
    db().execute(db::SqlStatement("UPDATE GANTT_RAPIDOPRED SET Descripcion = 'Mía'"));
    EXPECT_FALSE(cargar().tablas.contains(QStringLiteral("GANTT_RAPIDOPRED")));
    EXPECT_EQ(filas(), 1);
    db().execute(db::SqlStatement("DELETE FROM GANTT_RAPIDOPRED"));
    const core::ResultadoDatosEntregados r = cargar();
    // The whole list is compared: the other delivered tables still hold the rows of the first
    // load, so this one alone is filled and the 55 rows counted are its own.
    EXPECT_EQ(r.tablas, QStringList{QStringLiteral("GANTT_RAPIDOPRED")});
    EXPECT_EQ(r.filas, 55);
    EXPECT_EQ(filas(), 55);
}
