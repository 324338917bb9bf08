#include "core/entregados/cargadatosentregados.h"
#include "planning/kuvo/generarplanning.h"
#include "platform/db/querydataset.h"

#include "nucleotest.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

using namespace kuvo;
using planning::GenerarPlanning;
using planning::ReglaPlanning;

namespace {

class ReglasEntregadas : public test::NucleoTest {
protected:
    void SetUp() override
    {
        NucleoTest::SetUp();
        core::OpcionesDatosEntregados o;
        o.carpetaExternos = externos.path();
        ASSERT_NO_THROW(core::Cargar_Datos_Entregados_Precios(db(), o));
        reglas = GenerarPlanning::Leer_Reglas(db());
    }
    QTemporaryDir externos;
    QList<ReglaPlanning> reglas;
};

} // namespace

// Every chapter of the delivered tree has one rule; each rule is among the numbers whose starts
// are computed, after its predecessor, and its chain reaches the start of the works.
TEST_F(ReglasEntregadas, EveryDeliveredChapterHasARuleWhoseChainEndsAtTheStart)
{
    db::QueryDataset capitulos(db(), db::SqlStatement("SELECT CODBAS, CODCAP FROM BD_UCAPI WHERE EsManual = FALSE"));
    capitulos.open();
    QSet<QString> delTree;
    for (capitulos.first(); !capitulos.eof(); capitulos.next())
        delTree << capitulos.field(0).asString() + u'.' + capitulos.field(1).asString();
    ASSERT_FALSE(delTree.isEmpty());

    const auto &orden = GenerarPlanning::Orden_Evaluacion();
    const auto posicion = [&](int codigo) { return int(std::find(orden.begin(), orden.end(), codigo) - orden.begin()); };
    QHash<int, ReglaPlanning> porCodigo;
    QSet<QString> conRegla;
    for (const ReglaPlanning &r : reglas) {
        EXPECT_FALSE(porCodigo.contains(r.codigo)) << r.codigo;
        porCodigo.insert(r.codigo, r);
        const QString clave = r.codbas + u'.' + r.codcap;
        EXPECT_FALSE(conRegla.contains(clave)) << clave.toStdString();
        conRegla << clave;
    }
    EXPECT_EQ(conRegla, delTree);
    EXPECT_TRUE(conRegla.contains(QStringLiteral("AH.BD")));
    EXPECT_TRUE(conRegla.contains(QStringLiteral("AI.BD")));
    for (const ReglaPlanning &r : reglas) {
        SCOPED_TRACE(r.codigo);
        EXPECT_LT(posicion(r.codigo), int(orden.size()));
        EXPECT_GE(r.porcentaje, 0.0);
        EXPECT_LE(r.porcentaje, 100.0);
        if (r.predecesor != 0) {
            ASSERT_TRUE(porCodigo.contains(r.predecesor));
            EXPECT_LT(posicion(r.predecesor), posicion(r.codigo));
        }
        QSet<int> vistos;
        int q = r.codigo;
        while (q != 0 && porCodigo.contains(q) && !vistos.contains(q)) {
            vistos << q;
            q = porCodigo[q].predecesor;
        }
        EXPECT_EQ(q, 0);
    }
}

// The works begin with the site facilities and the earthworks; the finishes come last.
TEST_F(ReglasEntregadas, TheRulesFollowTheUsualOrderOfBuildingWork)
{
    QList<planning::FilaPlanning> filas;
    for (const ReglaPlanning &r : reglas) {
        planning::FilaPlanning f;
        f.tipus = 2;
        f.codbas = r.codbas;
        f.codcap = r.codcap;
        f.dias = 10;
        filas << f;
    }
    const std::array<double, 101> inicio = GenerarPlanning::Inicios_Reglas(reglas, filas, 0);
    QHash<QString, double> porCapitulo;
    for (const ReglaPlanning &r : reglas)
        porCapitulo.insert(r.codbas + u'.' + r.codcap, inicio[r.codigo]);
    const auto antes = [&](const char *a, const char *b) {
        EXPECT_LT(porCapitulo.value(QLatin1String(a)), porCapitulo.value(QLatin1String(b))) << a << " " << b;
    };
    EXPECT_EQ(porCapitulo.value(QStringLiteral("AJ.BC")), 0.0);
    antes("AA.BA", "AC.BA"); // earthworks, foundations
    antes("AC.BA", "AD.BA"); // structure
    antes("AD.BA", "AE.BA"); // envelope
    antes("AE.BA", "AG.BA"); // finishes
    antes("AG.BA", "AH.BB");
    antes("AH.BB", "AI.BA");
}
