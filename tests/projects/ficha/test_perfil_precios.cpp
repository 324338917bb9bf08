/*
 * Checks what accepting an edited project does to the hourly prices kept in its lines and labour
 * rows. preparar() seeds the rows, opens the window and starts the edit; a test types new prices,
 * scripts the question and clicks bbAceptar. The program then calls the registered line module,
 * here cambiarLineas(), which updates REN_PROY, and lineas() and materiales() read the result
 * back. The loops call TearDown() and SetUp() by hand between cases, so each case starts from
 * fresh rows while the fixture object and its counters live on.
 */
#include "perfilfixture.h"

#include "core/lib/funciones.h"
#include "platform/db/dberror.h"

#include <QPushButton>
#include <QToolButton>

#include <stdexcept>

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;

namespace {

// A project with lines and labour rows, opened for editing in the window; a stand-in line
// module changes the lines as a budget kind's own would.
class Precios : public PerfilTest {
protected:
    void SetUp() override
    {
        PerfilTest::SetUp();
        // The registration is global and the lambda keeps a pointer to this fixture, so TearDown()
        // must replace it before the object is gone.
        for (int tipo : {1, 2, 3})
            core::TDBKUVO::Registrar_Modulo_Lineas(tipo, [this](const QStringList &campos, const QVariantList &valores,
                                                                 const db::SqlStatement &donde, bool) {
                cambiarLineas(campos, valores, donde);
            });
    }
    void TearDown() override
    {
        // An empty function takes the module away for that kind. The same call is used below to
        // test a kind that has none.
        for (int tipo : {1, 2, 3})
            core::TDBKUVO::Registrar_Modulo_Lineas(tipo, {});
        PerfilTest::TearDown();
    }
    // Builds one UPDATE from the parts it receives. With PHORA_AY as the only field it reads
    // "UPDATE REN_PROY SET PHORA_AY = :valor0" followed by the condition's text.
    void cambiarLineas(const QStringList &campos, const QVariantList &valores, const db::SqlStatement &donde)
    {
        // Counted before the check, so the first call is number 1 and a fallarEnLlamada of 0 never
        // fires.
        ++llamadas;
        if (fallarEnLlamada == llamadas)
            throw std::runtime_error("line module failed");
        QStringList asignaciones;
        for (qsizetype i = 0; i < campos.size(); ++i)
            asignaciones << QStringLiteral("%1 = :valor%2").arg(campos[i]).arg(i);
        // Only a space is put before the condition, so donde must bring its own WHERE.
        db::SqlStatement s(QStringLiteral("UPDATE REN_PROY SET ") + asignaciones.join(QStringLiteral(", ")) + u' '
                           + donde.text());
        for (qsizetype i = 0; i < valores.size(); ++i)
            s.bind(QStringLiteral("valor%1").arg(i), valores[i]);
        // Only the text of the condition was taken over, so its parameters have to be bound again
        // on the new statement. None of them may be called valor followed by a number, the names
        // used for the new values.
        for (const QString &n : donde.paramNames())
            s.bind(n, donde.param(n));
        db().execute(s);
    }
    // Lines: each with its three hourly prices.
    void linea(int numreg, double op, double ay, double pe)
    {
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, TIPUS, PHORA_OP, PHORA_AY, PHORA_PE) "
                           "VALUES (1, :n, 5, :op, :ay, :pe)");
        dm->Ejecutar_SQL(s.bind("n", numreg).bind("op", op).bind("ay", ay).bind("pe", pe));
    }
    // TOTAL starts at 0, so a row whose total was recomputed stands out from one that was left
    // alone.
    void mater(int numreg, int orden1, int orden2, double precio, double rendto, double crMat)
    {
        db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, NUMREG, ORDEN1, ORDEN2, PRECIO, RENDTO, CR_MAT, TOTAL) "
                           "VALUES (1, :n, :o1, :o2, :p, :r, :c, 0)");
        dm->Ejecutar_SQL(s.bind("n", numreg).bind("o1", orden1).bind("o2", orden2).bind("p", precio).bind("r", rendto)
                             .bind("c", crMat));
    }
    // Inserts fixed keys, so it can run only once per database. The rows are written before the
    // window opens, and the edit is started last, on the tab with the hourly prices.
    void preparar(int tipo, bool conLineas = true)
    {
        proyecto(1, "P1", tipo);
        if (conLineas) {
            linea(1, 20, 15, 12);   // every old price
            linea(2, 20, 99, 12);   // helper changed by hand
            linea(3, 99, 15, 99);   // only the helper's old price
            mater(1, 0, 1, 20, 1.3333, 0);  // skilled worker's hours
            mater(1, 0, 2, 15, 2.5, 10);    // helper's hours, with a regulator
            mater(2, 0, 2, 16, 2, 0);       // helper's, another price
            mater(3, 1, 2, 15, 4, 0);       // a material that costs the same
        }
        actual(1);
        abrir();
        ventana->sbModificar->click();
        ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
    }
    QList<double> lineas(const char *campo)
    {
        QList<double> v;
        for (int n = 1; n <= 3; ++n) {
            db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n")
                                   .arg(QLatin1String(campo)));
            v << dm->Real_SQL(s.bind("n", n));
        }
        return v;
    }
    // PRECIO and TOTAL of the REN_MATER rows, in the order they were written.
    QList<std::pair<double, double>> materiales()
    {
        QList<std::pair<double, double>> v;
        QSqlQuery q = db().exec(db::SqlStatement(
            "SELECT PRECIO, TOTAL FROM REN_MATER WHERE IDPROYECT = 1 ORDER BY NUMREG, ORDEN1, ORDEN2, PRECIO"));
        while (q.next())
            v.append({q.value(0).toDouble(), q.value(1).toDouble()});
        return v;
    }
    const QString pregunta = QStringLiteral("Ha modificado los precios de Mano de Obra.");
    // SetUp() resets neither counter, so calls add up over the cases of one test. A new case that
    // calls the module shifts the numbers for those after it.
    int llamadas = 0;
    int fallarEnLlamada = 0;
};

// Expected totals pass through the program's own rounding so that they can be compared as doubles:
// 17.2 * 2.5 * 1.1 is 47.3 on paper, but not necessarily to the last bit.
double rv4(double x) { return core::RedondearValor(x, 10000); }

} // namespace

TEST_F(Precios, EachChangedCategoryReachesOnlyTheLinesThatStillHadItsOldPrice)
{
    struct Caso {
        int tipo;
        const char *op, *ay; // new prices typed; nullptr leaves it
        QList<double> phoraOp, phoraAy;
        QList<std::pair<double, double>> mater;
    };
    const QList<std::pair<double, double>> sinTocar = {{20, 0}, {15, 0}, {16, 0}, {15, 0}};
    const Caso casos[] = {
        // Own kind: the labour rows follow, with their TOTAL.
        {1, nullptr, "17,2", {20, 20, 99}, {17.2, 99, 17.2},
         {{20, 0}, {17.2, rv4(17.2 * 2.5 * 1.1)}, {16, 0}, {15, 0}}},
        {1, "21,4567", "17,2", {21.4567, 21.4567, 99}, {17.2, 99, 17.2},
         {{21.4567, rv4(21.4567 * 1.3333)}, {17.2, rv4(17.2 * 2.5 * 1.1)}, {16, 0}, {15, 0}}},
        // Quick and FIEBDC kinds have no labour rows of their own.
        {2, nullptr, "17,2", {20, 20, 99}, {17.2, 99, 17.2}, sinTocar},
        {3, "22", nullptr, {22, 22, 99}, {15, 99, 15}, sinTocar},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << (c.op ? c.op : "-") << " " << (c.ay ? c.ay : "-"));
        preparar(c.tipo);
        if (c.op)
            teclear("THORA_OP", QString::fromLatin1(c.op));
        if (c.ay)
            teclear("THORA_AY", QString::fromLatin1(c.ay));
        DialogScript guion;
        guion.answerMessage(Answer::Yes, pregunta);
        ventana->bbAceptar->click();
        guion.verifyDone();
        EXPECT_EQ(p().state(), db::Dataset::State::Browse);
        EXPECT_EQ(lineas("PHORA_OP"), c.phoraOp);
        EXPECT_EQ(lineas("PHORA_AY"), c.phoraAy);
        EXPECT_EQ(lineas("PHORA_PE"), (QList<double>{12, 12, 99}));
        EXPECT_EQ(materiales(), c.mater);
        // The next case inserts project 1 again and needs an empty database. GoogleTest's own
        // closing TearDown() pairs with the last SetUp() made here.
        TearDown();
        SetUp();
    }
}

// Each case lacks one of the three things an update needs: a changed price, lines to change, or
// the user's yes.
TEST_F(Precios, NothingIsAskedOrWrittenWithoutAChangeALineOrAYes)
{
    struct Caso {
        const char *nombre;
        bool conLineas;
        const char *thora; // nullptr: no price changed
        bool pregunta;
    };
    const Caso casos[] = {{"sin cambios", true, nullptr, false},
                          {"sin partidas", false, "17", false},
                          {"respuesta no", true, "17", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        preparar(1, c.conLineas);
        // The description changes in every case, so there is something to save and its new text
        // proves that the project itself was stored.
        teclear("DESCRIP", QStringLiteral("Otra obra"));
        if (c.thora)
            teclear("THORA_AY", QString::fromLatin1(c.thora));
        DialogScript guion;
        // Without an expected question the script stays empty.
        if (c.pregunta)
            guion.answerMessage(Answer::No, pregunta);
        ventana->bbAceptar->click();
        guion.verifyDone();
        EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = 1")),
                  QStringLiteral("Otra obra"));
        EXPECT_EQ(llamadas, 0);
        if (c.conLineas) {
            EXPECT_EQ(lineas("PHORA_AY"), (QList<double>{15, 99, 15}));
            EXPECT_EQ(materiales(), (QList<std::pair<double, double>>{{20, 0}, {15, 0}, {16, 0}, {15, 0}}));
        }
        TearDown();
        SetUp();
    }
}

// Two ways for the lines to stay as they were although the project is saved: no module for the
// kind, and a module that fails halfway.
TEST_F(Precios, AKindWithoutItsLineModuleOrAFailedChangeWritesNoLine)
{
    struct Caso {
        const char *nombre;
        bool sinModulo;
        int fallar; // the line module's call that fails
        const char *mensaje;
    };
    // Two prices are typed, so the module is called once for each. The second case lets the first
    // call write its lines and fails in the second.
    const Caso casos[] = {
        {"sin modulo", true, 0, "no se pueden modificar todavía"},
        {"segunda categoria falla", false, 2, "No se han podido asignar los nuevos precios"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        preparar(1);
        // SetUp() has just registered the module, so it is removed here, and the SetUp() at the
        // end of the round registers it again.
        if (c.sinModulo)
            core::TDBKUVO::Registrar_Modulo_Lineas(1, {});
        fallarEnLlamada = c.fallar;
        teclear("THORA_OP", QStringLiteral("25"));
        teclear("THORA_AY", QStringLiteral("17"));
        DialogScript guion;
        // Without the module it is not even asked.
        if (!c.sinModulo)
            guion.answerMessage(Answer::Yes, pregunta);
        guion.answerMessage(Answer::Ok, QString::fromUtf8(c.mensaje));
        ventana->bbAceptar->click();
        guion.verifyDone();
        // The project keeps its new prices; its lines keep theirs.
        EXPECT_EQ(p().state(), db::Dataset::State::Browse);
        EXPECT_EQ(dm->Real_SQL(db::SqlStatement("SELECT THORA_AY FROM PROYECT WHERE IDPROYECT = 1")), 17.0);
        // In the failing case the skilled price had already been written as 25 by the first call.
        // Finding 20 shows that it was undone together with the failed one.
        EXPECT_EQ(lineas("PHORA_OP"), (QList<double>{20, 20, 99}));
        EXPECT_EQ(lineas("PHORA_AY"), (QList<double>{15, 99, 15}));
        EXPECT_EQ(materiales(), (QList<std::pair<double, double>>{{20, 0}, {15, 0}, {16, 0}, {15, 0}}));
        TearDown();
        SetUp();
    }
}
