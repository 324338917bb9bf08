// What holds back inserting, numbering and deleting in a budget: certifications of its lines and
// attendance cards booked on its Gantt chart, with rows the tests write.
#include "budgets/estructura/guardasestructura.h"

#include "platform/db/sqlstatement.h"

#include "dialogscript.h"
#include "proyectofixture.h"

#include <QList>

#include <gtest/gtest.h>

#include <string>

using namespace kuvo;
using namespace kuvo::test;
using kuvo::budgets::CambioEstructura;
using kuvo::budgets::GuardasEstructura;

namespace {

// The six texts are written out whole and compared letter for letter, so a change of wording in
// the guards fails here. There is one pair for each change: a text for certifications and a text
// for attendance.
const QString kCertInsertar = QStringLiteral(
    "No puede insertar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.");
const QString kCertNumerar = QStringLiteral("No puede numerar un proyecto con partidas certificadas.");
const QString kCertEliminar = QStringLiteral(
    "No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.");
const QString kPresInsertar = QStringLiteral(
    "No puede insertar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.");
const QString kPresNumerar = QStringLiteral("No puede numerar un proyecto con fichas de presencia asignadas.");
const QString kPresEliminar = QStringLiteral(
    "No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas.");

// One CERTMASTER row. Among the cases below only kind 0 makes the project certified; kinds 1 and 2
// leave it free.
struct Certificacion {
    int proyecto;
    int tipus;
};
struct Grafico {
    int idProject; // the chart
    int proyecto;  // the project it charts
};

// What the database holds besides projects 1 and 2, and what the guards say of project 1.
struct Caso {
    // It becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char *nombre;
    QList<Certificacion> certificaciones;
    QList<Grafico> graficos;
    QList<int> fichas; // the PROYECTO of each attendance card
    bool certificado;
    bool presencia;
    // The chart number expected for project 1, and 0 when it has no chart. A chart without cards
    // still gives its number, so this value is independent of presencia.
    int gantt;
};

// GoogleTest finds this by the namespace of Caso, so it has to stay beside the struct; without it
// a failure would print the raw bytes of the case.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nombre;
}

class Guardas : public ProyectoTest, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        ProyectoTest::SetUp();
        // Project 2 is there so that a guard which forgot to filter by project would count its
        // rows and fail the cases about another project.
        for (int id : {1, 2}) {
            db::SqlStatement p("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO) VALUES (:i, :c, 'Obra', 1)");
            dm->Ejecutar_SQL(p.bind("i", id).bind("c", QStringLiteral("P%1").arg(id)));
        }
    }
    void escribir(const Caso &c)
    {
        // One counter runs through both certifications and cards. With one certification and two
        // cards they get 1, then 2 and 3, so no number repeats within a table.
        int n = 0;
        for (const Certificacion &cert : c.certificaciones) {
            db::SqlStatement s("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, TipusCertif) VALUES (:p, :n, :t)");
            dm->Ejecutar_SQL(s.bind("p", cert.proyecto).bind("n", ++n).bind("t", cert.tipus));
        }
        for (const Grafico &g : c.graficos) {
            db::SqlStatement s("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, PRDESCRIPTION) VALUES (:g, :p, 'Plan')");
            dm->Ejecutar_SQL(s.bind("g", g.idProject).bind("p", g.proyecto));
        }
        for (int proyecto : c.fichas) {
            db::SqlStatement s("INSERT INTO BD_PRESENCIA (NUMFICHA, OBRERO, PROYECTO, HORAS) VALUES (:n, 1, :p, 8)");
            dm->Ejecutar_SQL(s.bind("n", ++n).bind("p", proyecto));
        }
    }
};

TEST_P(Guardas, TellWhetherTheProjectIsCertifiedOrHasAttendance)
{
    const Caso &c = GetParam();
    escribir(c);
    EXPECT_EQ(GuardasEstructura::Proyecto_Con_Certificaciones(*dm, 1), c.certificado);
    EXPECT_EQ(GuardasEstructura::Proyecto_Con_Presencia(*dm, 1), c.presencia);
    EXPECT_EQ(GuardasEstructura::Id_Gantt_Proyecto(*dm, 1), c.gantt);
}

// Each change has its own two refusals; certifications are told before attendance.
TEST_P(Guardas, RefuseEachChangeWithItsOwnMessage)
{
    const Caso &c = GetParam();
    escribir(c);
    const struct {
        CambioEstructura cambio;
        QString cert, pres;
    } cambios[] = {{CambioEstructura::Insertar, kCertInsertar, kPresInsertar},
                   {CambioEstructura::Numerar, kCertNumerar, kPresNumerar},
                   {CambioEstructura::Eliminar, kCertEliminar, kPresEliminar}};
    for (const auto &k : cambios) {
        // Certification wins when both hold: the last case expects k.cert although it has cards
        // too. An empty text stands for a change that is allowed.
        const QString esperado = c.certificado ? k.cert : c.presencia ? k.pres : QString();
        EXPECT_EQ(GuardasEstructura::Motivo_Cambio_Estructura(*dm, 1, k.cambio), esperado);
        // A new script for each change, so that the dialogs counted below belong to this change
        // alone.
        DialogScript dialogos;
        // The answer has to be ready before the call, because the message is shown while
        // Permitir_Cambio_Estructura runs.
        if (!esperado.isEmpty())
            dialogos.answerMessage(ui::Answer::Ok, esperado);
        EXPECT_EQ(GuardasEstructura::Permitir_Cambio_Estructura(*dm, 1, k.cambio), esperado.isEmpty());
        // This stops the test when the count is wrong, since constFirst() below needs a list that
        // is not empty.
        ASSERT_EQ(dialogos.shown().size(), esperado.isEmpty() ? 0 : 1);
        if (!esperado.isEmpty()) {
            EXPECT_EQ(dialogos.shown().constFirst().messageKind, ui::MessageKind::Information);
            EXPECT_EQ(dialogos.shown().constFirst().text, esperado);
        }
    }
}

// In CardsOnAnotherProjectsChart the card names chart 8, which belongs to project 2, so project 1
// keeps its chart 7 and has no attendance. The closing function gives each test its case name in
// place of an index.
INSTANTIATE_TEST_SUITE_P(
    Filas, Guardas,
    ::testing::Values(
        Caso{"Nothing", {}, {}, {}, false, false, 0},
        Caso{"CertifiedLines", {{1, 0}}, {}, {}, true, false, 0},
        // A certification of another kind certifies no budget line.
        Caso{"CertificationOfAnotherKind", {{1, 1}, {1, 2}}, {}, {}, false, false, 0},
        Caso{"AnotherProjectCertified", {{2, 0}}, {}, {}, false, false, 0},
        Caso{"CardsOnTheChart", {}, {{7, 1}}, {7}, false, true, 7},
        Caso{"ChartWithoutCards", {}, {{7, 1}}, {}, false, false, 7},
        // Cards name the chart, never the project.
        Caso{"CardsNamingTheProjectNumber", {}, {{7, 1}}, {1}, false, false, 7},
        Caso{"CardsOnAnotherProjectsChart", {}, {{7, 1}, {8, 2}}, {8}, false, false, 7},
        // Cards that name no chart belong to no project, not to every project without one.
        Caso{"CardsWithoutChartAndNoChart", {}, {}, {0}, false, false, 0},
        Caso{"CertifiedAndWithAttendance", {{1, 0}}, {{7, 1}}, {7, 7}, true, true, 7}),
    [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nombre); });

} // namespace
