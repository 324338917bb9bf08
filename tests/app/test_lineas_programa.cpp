// The own-kind line store in the program: the data modules of the creation order and the line
// module the program registers, reached from the project record and the cost analysis.
#include "app/modulosprograma.h"
#include "app/programa.h"
#include "core/datos/tdbkuvo.h"
#include "core/menu/registromodulos.h"
#include "platform/db/tabledataset.h"
#include "projects/analisis/tmaterialsdm.h"
#include "projects/ficha/tfrm_perfil.h"

#include "dialogscript.h"
#include "nucleoprueba.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace kuvo;
using ui::Answer;

namespace {

// Checks that a change in hourly or material prices reaches the stored lines of an own-kind
// project and is followed by one settled recalculation. SetUp starts the core, registers the
// program's modules, makes the data modules that precede the main menu and stores a project with
// two priced lines. One test changes the price through the project record window, the other
// through the cost analysis module. Both then read the results back by SQL and recalculate again,
// expecting the same figures. TearDown undoes it in reverse, since window and modules work on the
// core module held in dm.
class LineasEnElPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper only returns from that helper; the macro stops SetUp as
        // well, so nothing below runs on a missing core.
        ASSERT_NO_FATAL_FAILURE(test::iniciarNucleo(settings, dm));
        app::Registrar_Modulos_Programa();
        // The data modules as the program makes them after the core, up to the main menu.
        for (const app::Programa::Row &row : app::Programa::creationOrder())
            if (row.number > 1 && row.number < 17 && row.create)
                modulos.emplace_back(row.create());
        obra();
    }
    void TearDown() override
    {
        // The window goes first, while the data modules and the core are still there.
        ventana.reset();
        // Popped from the back so that the last module made is the first destroyed; clearing the
        // vector would not promise that order.
        while (!modulos.empty())
            modulos.pop_back();
        core::RegistroModulos::Vaciar();
        // The registration is global and outlives the fixture, so kind 1 is given an empty module
        // before dm goes.
        core::TDBKUVO::Registrar_Modulo_Lineas(1, {});
        dm.reset();
    }

    // An own-kind project: line 1 priced by its skilled worker's hours at the project's price,
    // line 2 by a skilled worker at a price of its own and a material, its costs as the editor
    // left them.
    void obra()
    {
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_CLIEN (NREG, NOM, NIF, NCONTABLE) VALUES (7, 'Promociones Ebro', "
                                          "'B50000001', '4300007')"));
        dm->Ejecutar_SQL(db::SqlStatement(
            "INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, TIPUSPRESUPTO, PRES_FECHA, PROPIEDAD, PROP_NCONTABLE, "
            "THORA_OP, THORA_AY, THORA_PE, GV_TOTAL, PC_BFO, PC_GG) VALUES (1, 'P1', 'Obra 1', 'Euro', 1, '2026-03-01', "
            "'Promociones Ebro', '4300007', 20, 17, 15, 50, 6, 13)"));
        // Labour per unit is 2 h × 20 = 40, which is the stored unit price. PHORA_OP equals the
        // project's THORA_OP, which is what makes this line follow the project.
        dm->Ejecutar_SQL(db::SqlStatement(
            "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, REND_OP, PHORA_OP, MEDICION, "
            "T_PRECIO_UD, TieneDescompuesto) VALUES (1, 1, 5, 1, 1, 1, 2, 20, 10, 40, TRUE)"));
        // Unit price 72 is 1 h × 22 plus 50 of material; for 5 units that gives the stored costs
        // 110 and 250. The 22 differs from the project's 20.
        dm->Ejecutar_SQL(db::SqlStatement(
            "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, REND_OP, PHORA_OP, MEDICION, "
            "T_PRECIO_UD, T_COSTE_MO, T_COSTE_MAT, TieneDescompuesto) VALUES (1, 2, 5, 1, 1, 2, 1, 22, 5, 72, 110, 250, TRUE)"));
        dm->Ejecutar_SQL(db::SqlStatement(
            "INSERT INTO REN_MATER (IDPROYECT, NUMREG, CODMAT, RENDTO, PRECIO, CR_MAT, TOTAL, ORDEN1, ORDEN2) "
            "VALUES (1, 1, 'MOOP', 2, 20, 0, 40, 0, 1)"));
        dm->Ejecutar_SQL(db::SqlStatement(
            "INSERT INTO REN_MATER (IDPROYECT, NUMREG, CODMAT, RENDTO, PRECIO, CR_MAT, TOTAL, ORDEN1, ORDEN2) "
            "VALUES (1, 2, 'CEM', 0.5, 100, 0, 50, 1, 0)"));
        db::TableDataset &p = dm->perfilTb();
        p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {1}));
        // Comes after the locate, with the project table standing on project 1.
        dm->Configurar_Proyecto_Actual();
    }
    double linea(int numreg, const char *campo)
    {
        // A column name cannot be bound, so it is put into the text; callers pass literals only.
        // The line number is bound.
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n").arg(QLatin1String(campo)));
        return dm->Real_SQL(s.bind("n", numreg));
    }
    // The money chain of both lines as stored.
    QList<double> cadena()
    {
        // Seven figures a line, ordered by line number, so two calls give lists of 14 values that
        // can be compared directly.
        QList<double> v;
        QSqlQuery q = dm->dbKuvoConst2().exec(db::SqlStatement(
            "SELECT T_PRECIO_UD, T_PRECIO_OPE, T_COSTE_VAR, T_COSTE_REG, T_VALOR_BFO, T_VALOR_GG, T_PRESUPTO "
            "FROM REN_PROY WHERE IDPROYECT = 1 ORDER BY NUMREG"));
        while (q.next())
            for (int i = 0; i < 7; ++i)
                v << q.value(i).toDouble();
        return v;
    }

    db::ConnectionSettings settings;
    std::unique_ptr<core::TDBKUVO> dm;
    std::vector<std::unique_ptr<QObject>> modulos;
    std::unique_ptr<projects::TFrm_Perfil> ventana;
};

} // namespace

TEST_F(LineasEnElPrograma, AnHourlyPriceChangedInTheProjectRecordReachesTheOwnKindLines)
{
    ASSERT_TRUE(dm->Hay_Modulo_Lineas());
    ventana = std::make_unique<projects::TFrm_Perfil>();
    ventana->show();
    ventana->sbModificar->click();
    // The field's page is brought to the front first, so that the field can take the focus and the
    // keys.
    ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
    auto *thora = qobject_cast<QLineEdit *>(ventana->campo(QStringLiteral("THORA_OP")));
    ASSERT_TRUE(thora);
    thora->setFocus();
    // With the old price selected, the typed 25 replaces it instead of being added to it.
    thora->selectAll();
    QTest::keyClicks(thora, QStringLiteral("25"));
    QTest::keyClick(thora, Qt::Key_Return);
    {
        // The question is scripted before the click, because the click returns only once it has
        // been answered.
        test::DialogScript guion;
        guion.answerMessage(Answer::Yes, QStringLiteral("Ha modificado los precios de Mano de Obra."));
        ventana->bbAceptar->click();
        guion.verifyDone();
    }
    // Line 1 had the project's old price: it takes the new one and is priced again.
    EXPECT_DOUBLE_EQ(linea(1, "PHORA_OP"), 25);
    // 2 h × 25 = 50 a unit, for 10 units.
    EXPECT_DOUBLE_EQ(linea(1, "CosteMO"), 500);
    EXPECT_DOUBLE_EQ(linea(1, "T_COSTE_MO"), 500);
    EXPECT_DOUBLE_EQ(linea(1, "T_PRECIO_OPE"), 500);
    EXPECT_DOUBLE_EQ(linea(1, "T_PRECIO_UD"), 50);
    EXPECT_DOUBLE_EQ(linea(2, "PHORA_OP"), 22) << "a price of its own stays";
    EXPECT_DOUBLE_EQ(dm->Real_SQL(db::SqlStatement("SELECT PRECIO FROM REN_MATER WHERE CODMAT = 'MOOP'")), 25);
    // The whole project was recalculated with it.
    const QList<double> hecha = cadena();
    EXPECT_GT(linea(2, "T_PRESUPTO"), 0);
    dm->Recalcular_Presupuesto();
    // The doubles are compared exactly: a second recalculation must change nothing.
    EXPECT_EQ(cadena(), hecha);
}

TEST_F(LineasEnElPrograma, TheCostAnalysisWriteBacksReachTheOwnKindLinesThroughTheLineStore)
{
    projects::TMaterialsDm *analisis = projects::MaterialsDm();
    ASSERT_TRUE(analisis);
    analisis->Modificar_Mano_Obra(projects::NivelCoste::ObraCompleta, {QStringLiteral("MOOP"), QStringLiteral("-"), 0, 0},
                                  30);
    EXPECT_DOUBLE_EQ(linea(1, "PHORA_OP"), 30);
    EXPECT_DOUBLE_EQ(linea(2, "PHORA_OP"), 30);
    EXPECT_DOUBLE_EQ(linea(1, "T_COSTE_MO"), 600);
    EXPECT_DOUBLE_EQ(linea(2, "T_COSTE_MO"), 150);
    EXPECT_DOUBLE_EQ(linea(2, "T_COSTE_MAT"), 250);
    // 1 h × 30 plus the unchanged 50 of material.
    EXPECT_DOUBLE_EQ(linea(2, "T_PRECIO_UD"), 80);

    analisis->Modificar_Materiales({QStringLiteral("CEM")}, 110, 10);
    // 0,5 × 110 × 1,1 a unit: 60,5, for 5 units.
    EXPECT_DOUBLE_EQ(linea(2, "CostUdMat"), 60.5);
    EXPECT_DOUBLE_EQ(linea(2, "T_COSTE_MAT"), 302.5);
    // Labour 150 from the first change plus material 302.5 from this one.
    EXPECT_DOUBLE_EQ(linea(2, "T_PRECIO_OPE"), 452.5);
    const QList<double> hecha = cadena();
    dm->Recalcular_Presupuesto();
    EXPECT_EQ(cadena(), hecha) << "recalculated once, with the new costs";
}
