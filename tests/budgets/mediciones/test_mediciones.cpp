/*
 * Checks the arithmetic of measurement lines directly, and then the window that edits them,
 * against a real database. A window test stores lines with guardar, queues the answers to expected
 * messages with responder, and calls editar, which opens the window, runs the test's lambda as the
 * user and closes it with a button. The test then compares the returned quantity and the rows read
 * back by almacenadas. The answers must be queued before editar, because the call does not return
 * until the window has closed. The copied lines are kept outside any window, so SetUp clears them.
 */
#include "budgets/mediciones/tformmediciones.h"

#include "budgets/operaciones/toperacionsdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdatabasedm.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "gridcells.h"
#include "proyectofixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;
using kuvo::budgets::FactoresMedicion;
using kuvo::budgets::TFormMediciones;
using kuvo::ui::Answer;

namespace {

using Filas = std::vector<std::string>;

// Makes a factor that holds a number, zero included. The rule treats a 0 and an empty value
// differently in places, so the cases have to tell n(0) from vacio.
QVariant n(double v) { return v; }
const QVariant vacio;

// Null becomes "-" so that it never compares equal to a 0. Fifteen significant digits drop the
// binary noise of a product, so 36.93 reads as "36.93".
std::string texto(const QVariant &v)
{
    return v.isNull() ? std::string("-") : QString::number(v.toDouble(), 'g', 15).toStdString();
}

// The rule of a line about to be kept, one row per case.
struct CasoRegla {
    const char *nombre;
    // The values go in the order equal parts, length, width, height, total. The stored rows
    // further down put height before width.
    FactoresMedicion antes;
    bool esMedicio;
    FactoresMedicion despues;
};

TEST(ReglasMedicion, EachLineIsRoundedMultipliedAndEmptiedAsItIsKept)
{
    // A zero length, width or height is emptied and left out of the product, so 3 × 2.5 × 4 gives
    // 30 and not 0. Equal parts are the exception: their 0 stays and makes the total 0. For the
    // rounding, 3.33 × 3.33 × 3.33 = 36.926 is kept as 36.93, and 1.005 is kept as 1 because the
    // nearest double lies just below it.
    const CasoRegla casos[] = {
        {"3 × 2,5 × 4 with no width", {n(3), n(2.5), n(0), n(4), vacio}, true, {n(3), n(2.5), vacio, n(4), n(30)}},
        {"no equal parts gives 0 whatever else", {n(0), n(5), n(6), n(7), vacio}, true, {n(0), n(5), n(6), n(7), n(0)}},
        {"equal parts alone", {n(2), vacio, vacio, vacio, vacio}, true, {n(2), vacio, vacio, vacio, n(2)}},
        {"0,004 is rounded to 0 first, then left out", {n(1), n(0.004), vacio, vacio, vacio}, true,
         {n(1), vacio, vacio, vacio, n(1)}},
        {"factors to 2 decimals, then the total", {n(1.005), n(2.346), vacio, vacio, vacio}, true,
         {n(1), n(2.35), vacio, vacio, n(2.35)}},
        {"the product rounded to 2 decimals", {n(3.33), n(3.33), n(3.33), vacio, vacio}, true,
         {n(3.33), n(3.33), n(3.33), vacio, n(36.93)}},
        {"a deduction", {n(-1), n(2), n(1.5), vacio, vacio}, true, {n(-1), n(2), n(1.5), vacio, n(-3)}},
        {"empty equal parts count as 0", {vacio, n(2), vacio, vacio, n(9)}, true, {n(0), n(2), vacio, vacio, n(0)}},
        {"a level keeps nothing", {n(1), vacio, vacio, vacio, n(1)}, false, {vacio, vacio, vacio, vacio, vacio}},
        {"not even factors stored with it", {n(2), n(3), n(4), n(5), n(120)}, false, {vacio, vacio, vacio, vacio, vacio}},
    };
    for (const CasoRegla &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Ajustar_Medicion changes its argument in place, so it works on a copy of the case.
        FactoresMedicion f = c.antes;
        budgets::Ajustar_Medicion(f, c.esMedicio);
        EXPECT_EQ(texto(f.pigual), texto(c.despues.pigual));
        EXPECT_EQ(texto(f.largo), texto(c.despues.largo));
        EXPECT_EQ(texto(f.ancho), texto(c.despues.ancho));
        EXPECT_EQ(texto(f.alto), texto(c.despues.alto));
        EXPECT_EQ(texto(f.total), texto(c.despues.total));
        // What the grid shows while the line is typed is the kept total once it is kept.
        EXPECT_EQ(texto(budgets::Total_Medicion(f, c.esMedicio)), texto(c.despues.total));
    }
    // While typing, the factors are not rounded yet.
    EXPECT_EQ(texto(budgets::Total_Medicion({n(2), n(1.004), vacio, vacio, vacio}, true)), "2.01");
    // 2 × 1.004 = 2.008 gives 2.01 above; rounding the factor first would have given 2. A level
    // has no total at all, whatever factors it holds.
    EXPECT_EQ(texto(budgets::Total_Medicion({n(2), n(1.004), vacio, vacio, vacio}, false)), "-");
}

// A budget line 1 and 2 of project 1 and a line 1 of project 2, the line tables module and the
// measurement lines window as the program makes them.
class Mediciones : public ProyectoTest {
protected:
    void SetUp() override
    {
        // The base class comes first because tablas is built on its dm.
        ProyectoTest::SetUp();
        tablas = std::make_unique<core::TDatabaseDm>(*dm);
        progreso = std::make_unique<core::TfProgressDialog>();
        ventana = std::make_unique<TFormMediciones>();
        // The copied lines outlive the window, so a copy made by an earlier test would otherwise
        // still be there to paste.
        TFormMediciones::Olvidar_Mediciones_Copiadas();
        for (int p : {1, 2}) {
            db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO) VALUES (:p, :c, 'Obra', 1)");
            dm->Ejecutar_SQL(s.bind("p", p).bind("c", QStringLiteral("P%1").arg(p)));
        }
        // Line number 1 exists in both projects, so a query that left out the project would mix up
        // their rows.
        for (auto [p, l] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
            db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, MEDICION) "
                               "VALUES (:p, :n, 5, 1, 1, :n, 0)");
            // The name :n appears twice in the statement, so this one value fills both NUMREG and
            // CodPartC.
            dm->Ejecutar_SQL(s.bind("p", p).bind("n", l));
        }
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, and before the base class, since these objects
        // were built after its dm.
        ventana.reset();
        progreso.reset();
        tablas.reset();
        ProyectoTest::TearDown();
    }

    struct Guardada {
        const char *descrip;
        QVariant pigual, largo, alto, ancho, total;
        // True is a measurement, false a level, and a null stands for a line stored without a
        // kind.
        QVariant esMedicio = true;
    };
    // Writes the rows straight to the table, past the rule, so a test can store totals that do not
    // match their factors, or nulls. The numbers start again at 10 on every call, so one line gets
    // its rows in a single call.
    void guardar(int p, int numreg, const std::vector<Guardada> &filas)
    {
        int id = 0;
        for (const Guardada &g : filas) {
            db::SqlStatement s("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, CODPROY, DESCRIP, PIGUAL, LARGO, ALTO, "
                               "ANCHO, TOTAL, ESMEDICIO) VALUES (:p, :n, :i, '', :d, :pi, :l, :al, :an, :t, :e)");
            // The rows are numbered 10, 20, 30, while the window writes 1, 2, 3. A test can
            // therefore tell from the number whether a row was rewritten.
            s.bind("p", p).bind("n", numreg).bind("i", (++id) * 10).bind("d", QString::fromUtf8(g.descrip));
            s.bind("pi", g.pigual).bind("l", g.largo).bind("al", g.alto).bind("an", g.ancho).bind("t", g.total);
            dm->Ejecutar_SQL(s.bind("e", g.esMedicio));
        }
    }
    // "IDMEDI descrip PIGUAL LARGO ALTO ANCHO = TOTAL M|N" of the stored lines, in order.
    Filas almacenadas(int p, int numreg)
    {
        db::SqlStatement s("SELECT IDMEDI, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, ESMEDICIO, CODPROY FROM REN_MEDI "
                           "WHERE IDPROYECT = :p AND NUMREG = :n ORDER BY IDMEDI");
        QSqlQuery q = db().exec(s.bind("p", p).bind("n", numreg));
        Filas out;
        while (q.next()) {
            QStringList f{q.value(0).toString(), q.value(1).toString()};
            // A stored null reads "null" and a stored 0 reads "0", so the result shows whether
            // empty factors were written as zeros.
            for (int i = 2; i <= 6; ++i)
                f << (q.value(i).isNull() ? QStringLiteral("null") : QString::number(q.value(i).toDouble(), 'g', 15));
            // Position 6 is that of the total, after number, text and four factors, so the sign
            // goes in front of it: "1 Muro 3 2.5 4 0 = 30 M". An empty text leaves two spaces in a
            // row.
            f.insert(6, QStringLiteral("="));
            f << (db::values::toBool(q.value(7)) ? QStringLiteral("M") : QStringLiteral("N"));
            EXPECT_EQ(q.value(8).toString(), QString()) << "the project code is written empty";
            out.push_back(f.join(u' ').toStdString());
        }
        return out;
    }
    // "descrip P L An Al = TotalClc" of the buffer's rows as the window shows them.
    Filas enVentana()
    {
        // Reads by row number instead of moving the cursor, so a test can look at the list in the
        // middle of its edits. Width comes before height here: 3 × 2.5 × 4 shows as "3 2.5 - 4" in
        // the window and is stored as "3 2.5 4 0".
        db::MemDataset &t = ventana->taMediciones();
        Filas out;
        for (int fila = 0; fila < t.rowCount(); ++fila) {
            QStringList f{t.valueAt(fila, t.fieldIndex("Descrip")).toString()};
            for (const char *c : {"Pigual", "Largo", "Ancho", "Alto"})
                f << QString::fromStdString(texto(t.valueAt(fila, t.fieldIndex(c))));
            f << QStringLiteral("=") << QString::fromStdString(texto(t.valueAt(fila, t.fieldIndex("TotalClc"))));
            out.push_back(f.join(u' ').toStdString());
        }
        return out;
    }

    // The window on a line, with `usuario` playing the user, then closed with `boton` unless it
    // closed already; the quantity it hands back.
    struct Resultado {
        bool grabado = false;
        double medicion = 0;
    };
    // The button is passed as a pointer to member because it is looked up on ventana when the
    // dialog is up, and a test may have replaced the window since SetUp.
    Resultado editar(int p, int numreg, double medicion, const std::function<void(TFormMediciones &)> &usuario = {},
                     QPushButton *TFormMediciones::*boton = &TFormMediciones::sbAceptar)
    {
        DialogScript guion;
        // The script is prepared before the window opens: the dialog is the first thing answered,
        // and the queued messages follow in the order in which they were added.
        guion.answerDialog(
            [&](QDialog *) {
                if (usuario)
                    usuario(*ventana);
                // A test may have closed the window itself, for example with close(), and then
                // there is no button left to press.
                if (ventana->isVisible())
                    (ventana.get()->*boton)->click();
                EXPECT_FALSE(ventana->isVisible()) << "the window closed";
                return ventana->result();
            },
            QStringLiteral("FormMediciones"));
        for (const auto &[respuesta, texto] : respuestas)
            guion.answerMessage(respuesta, texto);
        // Emptied so that the next call starts with no answers; a test that opens the window twice
        // queues them again.
        respuestas.clear();
        // The quantity goes in by reference and starts as the caller's value, so after a cancel
        // the result still holds what was passed.
        Resultado r{false, medicion};
        r.grabado = TFormMediciones::Mostrar_Mediciones(p, numreg, r.medicion);
        return r;
    }
    // The messages that the next window shows, in order, and how they are answered.
    void responder(Answer a, const QString &texto) { respuestas.emplace_back(a, texto); }

    // As typed into the row: edited, the fields set, left in edit.
    static void teclear(TFormMediciones &v, int fila, std::initializer_list<std::pair<const char *, QVariant>> valores)
    {
        // The row is not posted here, which lets a test leave it half typed. The ASSERT ends this
        // helper and not the test that called it.
        db::MemDataset &t = v.taMediciones();
        ASSERT_TRUE(t.moveTo(fila));
        // A row that is already being edited goes on with the same edit, so values set before in
        // it are kept.
        if (!t.isEditing())
            t.edit();
        for (const auto &[campo, valor] : valores)
            t.field(QLatin1String(campo)).setValue(valor);
    }
    // As a user types into a cell of the focused row: the cell's editor opened with F2, its text
    // replaced by the keys, left open. Null when no editor opened.
    static QLineEdit *escribirEnCelda(TFormMediciones &v, const char *columna, const QString &teclas)
    {
        // The keys go to the view inside the grid, which needs the focus and the right column
        // before F2. The result is a pointer and not an ASSERT, because fatal assertions need a
        // function that returns void; the callers check it.
        v.MedicionesGrd->setFocus();
        v.MedicionesGrd->focusColumn(QLatin1String(columna));
        QTest::keyClick(v.MedicionesGrd->view(), Qt::Key_F2);
        auto *celda = openEditor<QLineEdit>(*v.MedicionesGrd);
        if (!celda)
            return nullptr;
        // With the old text selected, the first key replaces it instead of adding to it.
        celda->selectAll();
        QTest::keyClicks(celda, teclas);
        return celda;
    }
    static void fijar(TFormMediciones &v, int fila, std::initializer_list<std::pair<const char *, QVariant>> valores)
    {
        // Types the values and then posts them, and the posted row is what enVentana shows with
        // its factors rounded and its zeros emptied.
        teclear(v, fila, valores);
        ASSERT_TRUE(v.taMediciones().post());
    }

    std::unique_ptr<core::TDatabaseDm> tablas;
    std::unique_ptr<core::TfProgressDialog> progreso;
    std::unique_ptr<TFormMediciones> ventana;
    // Answers waiting for the next editar, which hands them to its script and empties the list.
    std::vector<std::pair<Answer, QString>> respuestas;
};

TEST_F(Mediciones, OpeningShowsTheStoredLinesInOrderWorkedOutAgainAndClosingWritesThemBack)
{
    // The stored total 99 does not match 3 × 2.5 × 4 = 30. The window has to show 30, which proves
    // that it works the total out from the factors.
    guardar(1, 1, {{"Muro norte", 3, 2.5, 4, 0, 99}, {"Planta baja", 0, 0, 0, 0, 0, false},
                   {"Pilares", 2, vacio, vacio, vacio, 2}, {"Sin tipo", 1, 0, 0, 0, 1, vacio}});
    const Resultado r = editar(1, 1, 32, [&](TFormMediciones &v) {
        EXPECT_EQ(enVentana(), (Filas{"Muro norte 3 2.5 - 4 = 30", "Planta baja - - - - = -", "Pilares 2 - - - = 2",
                                      "Sin tipo - - - - = -"}));
        // Measurement lines white, levels and lines without a kind highlighted.
        EXPECT_EQ(v.MedicionesGrd->rowStyle(0), QStringLiteral("Normal"));
        EXPECT_EQ(v.MedicionesGrd->rowStyle(1), QStringLiteral("TitulMedicio"));
        EXPECT_EQ(v.MedicionesGrd->rowStyle(3), QStringLiteral("TitulMedicio"));
        // 30 + 2: neither the level nor the line without a kind adds anything, although the latter
        // was stored with a total of 1.
        EXPECT_EQ(v.MedicionesGrd->footerText(0), QStringLiteral("32,00"));
        EXPECT_EQ(v.MedicionesGrd->displayText(1, QStringLiteral("Total")), QString());
    });
    EXPECT_TRUE(r.grabado);
    EXPECT_DOUBLE_EQ(r.medicion, 32);
    // Rewriting numbers the rows from 1, stores empty factors as 0, and turns the line without a
    // kind into a level (N) with its factors gone.
    EXPECT_EQ(almacenadas(1, 1), (Filas{"1 Muro norte 3 2.5 4 0 = 30 M", "2 Planta baja 0 0 0 0 = 0 N",
                                         "3 Pilares 2 0 0 0 = 2 M", "4 Sin tipo 0 0 0 0 = 0 N"}));
    EXPECT_TRUE(almacenadas(1, 2).empty()) << "other lines keep theirs";
}

TEST_F(Mediciones, ALineWithoutMeasurementsStartsWithItsQuantityOrOneOfOneAndClosingAtOnceKeepsIt)
{
    // A quantity stands in one line that holds it whole; a line of none starts with one of 1.
    const struct {
        double cantidad;
        Filas enVentana, almacenadas;
        double devuelta;
    } casos[] = {
        {7, {"Medición Partida 7 - - - = 7"}, {"1 Medición Partida 7 0 0 0 = 7 M"}, 7},
        {2.5, {"Medición Partida 2.5 - - - = 2.5"}, {"1 Medición Partida 2.5 0 0 0 = 2.5 M"}, 2.5},
        {0, {" 1 - - - = 1"}, {"1  1 0 0 0 = 1 M"}, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cantidad);
        // The previous case was accepted and left its row behind, and a line with rows would open
        // with those instead of a starting one.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_MEDI"));
        const Resultado r = editar(1, 1, c.cantidad, [&](TFormMediciones &v) {
            EXPECT_EQ(enVentana(), c.enVentana);
            // The starting line has the number -1 until the window is accepted.
            EXPECT_EQ(v.taMediciones().field("IdMedi").asInt(), -1) << "not written yet";
        });
        EXPECT_TRUE(r.grabado);
        EXPECT_DOUBLE_EQ(r.medicion, c.devuelta);
        EXPECT_EQ(almacenadas(1, 1), c.almacenadas);
    }
}

TEST_F(Mediciones, DeletingEveryLineAndClosingReturnsZeroAndLeavesNoRows)
{
    guardar(1, 1, {{"A", 2, vacio, vacio, vacio, 2}, {"B", 3, vacio, vacio, vacio, 3}});
    // Two answers for three deletions: the third finds an empty list and must not ask.
    for (int i = 0; i < 2; ++i)
        responder(Answer::Ok, QStringLiteral("¿Confirma que desea borrar la medición?"));
    const Resultado r = editar(1, 1, 5, [&](TFormMediciones &v) {
        v.delMedicioAct->trigger();
        v.delMedicioAct->trigger();
        EXPECT_TRUE(v.taMediciones().isEmpty());
        // With nothing left there is nothing to ask.
        v.delMedicioAct->trigger();
    });
    EXPECT_TRUE(r.grabado);
    // The quantity passed in was 5, so the 0 comes from the empty list and not from the caller's
    // value.
    EXPECT_DOUBLE_EQ(r.medicion, 0);
    EXPECT_TRUE(almacenadas(1, 1).empty());
}

TEST_F(Mediciones, QuestionsAnsweredWithCancelLeaveTheListAsItWas)
{
    guardar(1, 1, {{"A", 2, vacio, vacio, vacio, 2}});
    // The answers are queued in the order in which the lambda triggers the actions, deletion
    // first.
    responder(Answer::Cancel, QStringLiteral("¿Confirma que desea borrar la medición?"));
    responder(Answer::Cancel, QStringLiteral("¿Confirma que desea copiar la medición?"));
    const Resultado r = editar(1, 1, 2, [&](TFormMediciones &v) {
        v.delMedicioAct->trigger();
        v.CopyAct->trigger();
        EXPECT_EQ(enVentana(), Filas{"A 2 - - - = 2"});
    });
    EXPECT_DOUBLE_EQ(r.medicion, 2);
    // This holds because SetUp forgets copies made by earlier tests.
    EXPECT_FALSE(TFormMediciones::HayMedicionesCopiadas());
}

TEST_F(Mediciones, AfterInsertingAndDeletingInTheMiddleTheLinesAreNumberedAgainInTheirOrder)
{
    guardar(1, 1, {{"A", 1, vacio, vacio, vacio, 1}, {"B", 2, vacio, vacio, vacio, 2}, {"C", 3, vacio, vacio, vacio, 3}});
    // A part of the message is enough here; the full question is "¿Confirma que desea borrar la
    // medición?".
    responder(Answer::Ok, QStringLiteral("borrar"));
    const Resultado r = editar(1, 1, 6, [&](TFormMediciones &v) {
        // The list goes from A B C to A Nueva B C, then Nueva B C once A is deleted. Row 2 is now
        // C, so the level goes in before it: Nueva B Nivel C. The last two actions add a level and
        // a measurement at the end.
        ASSERT_TRUE(v.taMediciones().moveTo(1));
        v.InsMedicioAct->trigger(); // before B
        fijar(v, 1, {{"Descrip", QStringLiteral("Nueva")}, {"Pigual", 4}});
        ASSERT_TRUE(v.taMediciones().moveTo(0));
        v.delMedicioAct->trigger(); // A
        ASSERT_TRUE(v.taMediciones().moveTo(2));
        v.InsTitulAct->trigger(); // a level before C
        fijar(v, 2, {{"Descrip", QStringLiteral("Nivel")}});
        v.NewTitulAct->trigger();
        v.NewMedicioAct->trigger();
    });
    // Nueva, B and C give 4 + 2 + 3, and the line added last counts 1, its starting equal parts.
    // The two levels add nothing.
    EXPECT_DOUBLE_EQ(r.medicion, 4 + 2 + 3 + 1);
    EXPECT_EQ(almacenadas(1, 1), (Filas{"1 Nueva 4 0 0 0 = 4 M", "2 B 2 0 0 0 = 2 M", "3 Nivel 0 0 0 0 = 0 N",
                                         "4 C 3 0 0 0 = 3 M", "5  0 0 0 0 = 0 N", "6  1 0 0 0 = 1 M"}));
}

TEST_F(Mediciones, TheKeysInsertAndDeleteOfTheGridInsertAndDeleteLines)
{
    guardar(1, 1, {{"A", 1, vacio, vacio, vacio, 1}, {"B", 2, vacio, vacio, vacio, 2}});
    responder(Answer::Ok, QStringLiteral("borrar"));
    editar(1, 1, 3, [&](TFormMediciones &v) {
        v.MedicionesGrd->setFocus();
        ASSERT_TRUE(v.taMediciones().moveTo(1));
        // The new line goes in before the focused row B and takes the focus, so the Delete that
        // follows removes it and not B.
        QTest::keyClick(v.MedicionesGrd->view(), Qt::Key_Insert);
        EXPECT_EQ(enVentana(), (Filas{"A 1 - - - = 1", " 1 - - - = 1", "B 2 - - - = 2"}));
        QTest::keyClick(v.MedicionesGrd->view(), Qt::Key_Delete);
        EXPECT_EQ(enVentana(), (Filas{"A 1 - - - = 1", "B 2 - - - = 2"}));
    });
}

TEST_F(Mediciones, MovingPastTheLastRowAddsAMeasurementLine)
{
    guardar(1, 1, {{"A", 3, vacio, vacio, vacio, 3}});
    const Resultado r = editar(1, 1, 3, [&](TFormMediciones &v) {
        v.MedicionesGrd->setFocus();
        v.MedicionesGrd->focusColumn(QStringLiteral("Descrip"));
        // The only row is also the last, so Down has nowhere to go and a line of 1 is added: 3 + 1
        // = 4.
        QTest::keyClick(v.MedicionesGrd->view(), Qt::Key_Down);
        EXPECT_EQ(enVentana(), (Filas{"A 3 - - - = 3", " 1 - - - = 1"}));
    });
    EXPECT_DOUBLE_EQ(r.medicion, 4);
    EXPECT_EQ(almacenadas(1, 1), (Filas{"1 A 3 0 0 0 = 3 M", "2  1 0 0 0 = 1 M"}));
}

TEST_F(Mediciones, ALevelKeepsOnlyItsTextAndItsFactorsCannotBeReached)
{
    const Resultado r = editar(1, 1, 0, [&](TFormMediciones &v) {
        // The quantity is 0 and nothing is stored, so the window opened with one line of 1; row 0
        // is that line, filled in here.
        fijar(v, 0, {{"Descrip", QStringLiteral("Muro")}, {"Pigual", 2}, {"Largo", 3}});
        v.NewTitulAct->trigger();
        fijar(v, 1, {{"Descrip", QStringLiteral("Planta primera")}});
        const ui::GridColumn &largo = v.MedicionesGrd->column(QStringLiteral("Largo"));
        const ui::GridColumn &descrip = v.MedicionesGrd->column(QStringLiteral("Descrip"));
        const ui::GridColumn &total = v.MedicionesGrd->column(QStringLiteral("Total"));
        // On a level the factors refuse the focus while the text stays editable. The total refuses
        // it on a measurement too, since it is worked out and not typed.
        EXPECT_EQ(v.MedicionesGrd->cellAccess(1, largo), ui::DataGrid::CellAccess::NoFocus);
        EXPECT_EQ(v.MedicionesGrd->cellAccess(1, descrip), ui::DataGrid::CellAccess::Edit);
        EXPECT_EQ(v.MedicionesGrd->cellAccess(0, largo), ui::DataGrid::CellAccess::Edit);
        EXPECT_EQ(v.MedicionesGrd->cellAccess(0, total), ui::DataGrid::CellAccess::NoFocus);
        // Adding and filling the level left the cursor on it, and the action follows the kind of
        // the current row.
        EXPECT_FALSE(v.CalcularFormulaAct->isEnabled()) << "on the level";
        ASSERT_TRUE(v.taMediciones().moveTo(0));
        EXPECT_TRUE(v.CalcularFormulaAct->isEnabled()) << "on the measurement";
        EXPECT_EQ(v.MedicionesGrd->footerText(0), QStringLiteral("6,00"));
    });
    EXPECT_DOUBLE_EQ(r.medicion, 6);
    EXPECT_EQ(almacenadas(1, 1), (Filas{"1 Muro 2 3 0 0 = 6 M", "2 Planta primera 0 0 0 0 = 0 N"}));
}

TEST_F(Mediciones, AFactorTypedInTheGridIsRoundedShownBlankWhenZeroAndTheTotalFollowsAsItIsTyped)
{
    const Resultado r = editar(1, 1, 0, [&](TFormMediciones &v) {
        v.MedicionesGrd->setFocus();
        v.MedicionesGrd->focusColumn(QStringLiteral("Largo"));
        auto *celda = openEditor<QLineEdit>(*v.MedicionesGrd);
        ASSERT_TRUE(celda);
        celda->setText(QStringLiteral("2,5"));
        // Commits the cell without posting the row, so the next two checks see the total and the
        // footer follow a line still being edited: 1 × 2.5 = 2.5.
        v.MedicionesGrd->commitEditor();
        EXPECT_EQ(v.MedicionesGrd->displayText(0, QStringLiteral("Total")), QStringLiteral("2,50"));
        EXPECT_EQ(v.MedicionesGrd->footerText(0), QStringLiteral("2,50"));
        v.MedicionesGrd->focusColumn(QStringLiteral("Ancho"));
        // The editor is looked up again because the focus has moved to another column.
        celda = openEditor<QLineEdit>(*v.MedicionesGrd);
        ASSERT_TRUE(celda);
        celda->setText(QStringLiteral("0,004"));
        // Posting rounds 0,004 to 0 and then empties it, so the width is left out of the product
        // and the total stays 2.5.
        ASSERT_TRUE(v.MedicionesGrd->post());
        EXPECT_EQ(enVentana(), Filas{" 1 2.5 - - = 2.5"});
        EXPECT_EQ(v.MedicionesGrd->displayText(0, QStringLiteral("Ancho")), QString());
        EXPECT_EQ(v.MedicionesGrd->displayText(0, QStringLiteral("Largo")), QStringLiteral("2,50"));
    });
    EXPECT_DOUBLE_EQ(r.medicion, 2.5);
}

TEST_F(Mediciones, CopiedLinesArePastedAfterTheLinesOfAnotherLineAndOfAnotherProject)
{
    guardar(1, 1, {{"Muro", 3, 2.5, 4, vacio, 30}, {"Nivel 1", vacio, vacio, vacio, vacio, vacio, false},
                   {"Pilar", 2, vacio, vacio, vacio, 2}});
    guardar(1, 2, {{"Propia", 5, vacio, vacio, vacio, 5}});
    responder(Answer::Ok, QStringLiteral("¿Confirma que desea copiar la medición?"));
    responder(Answer::Ok, QStringLiteral("Mediciones copiadas en memoria."));
    editar(1, 1, 32, [&](TFormMediciones &v) {
        ASSERT_TRUE(v.taMediciones().moveTo(2)); // the focused row does not matter: all are copied
        v.CopyAct->trigger();
    });
    EXPECT_TRUE(TFormMediciones::HayMedicionesCopiadas());

    responder(Answer::Ok, QStringLiteral("¿Confirma que desea pegar la medición?"));
    const Resultado otra = editar(1, 2, 5, [&](TFormMediciones &v) { v.PasteAct->trigger(); });
    // The pasted lines go after the line's own: 5 + 30 + 2 = 37, with the level adding nothing.
    EXPECT_DOUBLE_EQ(otra.medicion, 5 + 30 + 2);
    EXPECT_EQ(almacenadas(1, 2), (Filas{"1 Propia 5 0 0 0 = 5 M", "2 Muro 3 2.5 4 0 = 30 M", "3 Nivel 1 0 0 0 0 = 0 N",
                                         "4 Pilar 2 0 0 0 = 2 M"}));

    // The clipboard outlives the window and the change of project; pasting twice appends twice.
    ventana.reset();
    // The old window was destroyed first; a plain assignment would build the new one while the old
    // still existed.
    ventana = std::make_unique<TFormMediciones>();
    responder(Answer::Ok, QStringLiteral("pegar"));
    responder(Answer::Ok, QStringLiteral("pegar"));
    const Resultado proyecto = editar(2, 1, 0, [&](TFormMediciones &v) {
        EXPECT_EQ(enVentana(), Filas{" 1 - - - = 1"});
        v.PasteAct->trigger();
        v.PasteAct->trigger();
    });
    // The starting line of 1 stays and the three copied lines, worth 32, come in twice: 1 + 2 × 32
    // = 65, in 1 + 2 × 3 = 7 rows.
    EXPECT_DOUBLE_EQ(proyecto.medicion, 1 + 2 * 32);
    EXPECT_EQ(almacenadas(2, 1).size(), 7u);
    EXPECT_EQ(almacenadas(2, 1).back(), "7 Pilar 2 0 0 0 = 2 M");
    EXPECT_EQ(almacenadas(1, 1).size(), 3u) << "the source keeps its lines";
}

TEST_F(Mediciones, PastingWithNothingCopiedSaysSoAndChangesNothing)
{
    // A single message is expected: with nothing copied there is no question about pasting.
    responder(Answer::Ok, QStringLiteral("No hay mediciones copiadas en memoria..."));
    const Resultado r = editar(1, 1, 0, [&](TFormMediciones &v) {
        v.PasteAct->trigger();
        EXPECT_EQ(enVentana(), Filas{" 1 - - - = 1"});
    });
    EXPECT_DOUBLE_EQ(r.medicion, 1);
}

// The formula of a line over A to D (its P/Iguales, Largo, Ancho, Alto).
struct CasoFormula {
    const char *formula;
    QVariant a, b, c, d;
    std::optional<double> pigual; // none: refused
};

TEST_F(Mediciones, TheFormulaSetsEqualPartsAndClearsTheOtherFactorsOrIsRefusedLeavingTheLine)
{
    // The first case is 3 × 2 + 1.5 = 7.5, and capitals give the same. Comma and point both work
    // as the decimal mark. (1 + 2) × 3 - 4 = 5 uses the four letters. An empty formula counts as 0
    // and is accepted, while a missing operand, a division by zero, a letter past d and open
    // brackets are refused.
    const CasoFormula casos[] = {
        {"a*2+b", 3, 1.5, vacio, vacio, 7.5},
        {"A*2+B", 3, 1.5, vacio, vacio, 7.5},
        {"2,5*a", 2, vacio, vacio, vacio, 5},
        {"2.5*a", 2, vacio, vacio, vacio, 5},
        {"(a+b)*c-d", 1, 2, 3, 4, 5},
        {"", 3, 2, vacio, vacio, 0},
        {"a/3", 1, vacio, vacio, vacio, 1.0 / 3},
        {"a*", 3, vacio, vacio, vacio, std::nullopt},
        {"1/0", 3, vacio, vacio, vacio, std::nullopt},
        {"e*2", 3, vacio, vacio, vacio, std::nullopt},
        {"(((a)", 3, vacio, vacio, vacio, std::nullopt},
    };
    for (const CasoFormula &c : casos) {
        SCOPED_TRACE(c.formula);
        // The message appears just for refused formulas, so an answer is queued for those cases
        // alone.
        if (!c.pigual)
            responder(Answer::Ok, QStringLiteral("La fórmula introducida no es correcta.\n\n"));
        const Resultado r = editar(1, 1, 0, [&](TFormMediciones &v) {
            fijar(v, 0, {{"Pigual", c.a}, {"Largo", c.b}, {"Ancho", c.c}, {"Alto", c.d}});
            // Taken after the row is posted, so a refused formula is compared with the line as
            // kept and not as typed.
            const Filas antes = enVentana();
            // This action shows the formula panel, and the same action hides it again at the end.
            v.CalculadoraAct->trigger();
            EXPECT_TRUE(v.pnlFormula->isVisible());
            v.edFormula->setText(QString::fromUtf8(c.formula));
            v.btnCalcular->click();
            if (c.pigual) {
                EXPECT_TRUE(v.edFormula->text().isEmpty());
                EXPECT_TRUE(v.taMediciones().isEditing()) << "left to be posted";
                // The result is not rounded while the row is in edit: a/3 with a = 1 still reads
                // 0.3333… here and becomes 0.33 when the line is kept.
                EXPECT_DOUBLE_EQ(v.taMediciones().field("Pigual").asDouble(), *c.pigual);
                for (const char *f : {"Largo", "Ancho", "Alto"})
                    EXPECT_DOUBLE_EQ(v.taMediciones().field(QLatin1String(f)).asDouble(), 0) << f;
            } else {
                EXPECT_EQ(v.edFormula->text(), QString::fromUtf8(c.formula)) << "the formula stays to be mended";
                EXPECT_EQ(enVentana(), antes);
            }
            v.CalculadoraAct->trigger();
            EXPECT_FALSE(v.pnlFormula->isVisible());
        });
        // An accepted formula is kept to hundredths, since the other factors were cleared and the
        // total is the equal parts alone. After a refusal the line keeps its factors, so "a*" with
        // a = 3 still gives 3.
        const double esperado = c.pigual ? core::RedondearValor(*c.pigual, 100)
                                         : budgets::Total_Medicion({c.a, c.b, c.c, c.d, vacio}, true).toDouble();
        EXPECT_DOUBLE_EQ(r.medicion, esperado);
        // Accepting stored this case's line; the next case needs a line with nothing stored to
        // open with its starting row.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_MEDI"));
    }
}

TEST_F(Mediciones, AWrongFormulaShowsWhyAfterTwoLineBreaks)
{
    // Uses its own script instead of editar, because the test reads the shown message after the
    // window has closed.
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *) {
            ventana->edFormula->setText(QStringLiteral("2*-3"));
            ventana->btnCalcular->click();
            ventana->sbCancelar->click();
            return ventana->result();
        },
        QStringLiteral("FormMediciones"));
    guion.answerMessage(Answer::Ok, QStringLiteral("La fórmula introducida no es correcta."));
    double medicion = 0;
    EXPECT_FALSE(TFormMediciones::Mostrar_Mediciones(1, 1, medicion)) << "cancelled";
    // Entry 0 is the window itself, so the message about the formula is entry 1.
    const QString mostrado = guion.shown().at(1).text;
    EXPECT_TRUE(mostrado.startsWith(QStringLiteral("La fórmula introducida no es correcta.\n\n"))) << mostrado.toStdString();
    EXPECT_TRUE(mostrado.contains(QStringLiteral("2*-3"))) << "the evaluator's message names the formula";
    EXPECT_DOUBLE_EQ(medicion, 0);
}

TEST_F(Mediciones, CancelLeavesTheLinesAsTheyWereAndAcceptKeepsTheRowBeingTypedToo)
{
    guardar(1, 1, {{"A", 1, vacio, vacio, vacio, 1}, {"B", 2, vacio, vacio, vacio, 2}, {"C", 3, vacio, vacio, vacio, 3}});
    const Filas antes = almacenadas(1, 1);
    responder(Answer::Ok, QStringLiteral("borrar"));
    // Used for both runs. Row 0 becomes 10, C is deleted, and a line of 1 is added as row 2.
    const auto usuario = [&](TFormMediciones &v) {
        fijar(v, 0, {{"Pigual", 10}});
        ASSERT_TRUE(v.taMediciones().moveTo(2));
        v.delMedicioAct->trigger(); // C
        v.NewMedicioAct->trigger();
        // Row 1 is left in edit without posting, so accepting has to keep a half-typed row and
        // cancelling has to drop it.
        teclear(v, 1, {{"Pigual", 50}, {"Descrip", QStringLiteral("a medias")}});
    };
    const Resultado cancelado = editar(1, 1, 6, usuario, &TFormMediciones::sbCancelar);
    EXPECT_FALSE(cancelado.grabado);
    EXPECT_DOUBLE_EQ(cancelado.medicion, 6) << "the line keeps its quantity";
    EXPECT_EQ(almacenadas(1, 1), antes) << "a line added, changed or deleted and then cancelled leaves no trace";

    // The first run used up its answer, so the deletion in the second run needs another.
    responder(Answer::Ok, QStringLiteral("borrar"));
    const Resultado aceptado = editar(1, 1, 6, usuario);
    EXPECT_TRUE(aceptado.grabado);
    // A is 10, the row that was still being typed is 50 and the new line is 1, which makes 61.
    EXPECT_DOUBLE_EQ(aceptado.medicion, 10 + 50 + 1);
    EXPECT_EQ(almacenadas(1, 1), (Filas{"1 A 10 0 0 0 = 10 M", "2 a medias 50 0 0 0 = 50 M", "3  1 0 0 0 = 1 M"}));

    // The close box is a cancel.
    const Resultado cerrado = editar(1, 1, 61, [&](TFormMediciones &v) {
        teclear(v, 0, {{"Pigual", 99}});
        // The window is closed by this call, so editar finds it hidden and presses no button.
        v.close();
    });
    EXPECT_FALSE(cerrado.grabado);
    EXPECT_DOUBLE_EQ(cerrado.medicion, 61);
    EXPECT_EQ(almacenadas(1, 1), (Filas{"1 A 10 0 0 0 = 10 M", "2 a medias 50 0 0 0 = 50 M", "3  1 0 0 0 = 1 M"}));
}

// "Nueva Medición" while a cell is being typed keeps what was typed, as a posted line; a text
// that is not a number keeps the user on it.
TEST_F(Mediciones, ANewLineWhileACellIsTypedPostsThatLineFirst)
{
    guardar(1, 1, {{"A", 1, vacio, vacio, vacio, 1}});
    const Resultado r = editar(1, 1, 1, [&](TFormMediciones &v) {
        auto *celda = escribirEnCelda(v, "Pigual", QStringLiteral("0.5"));
        ASSERT_TRUE(celda);
        v.NewMedicioAct->trigger();
        // The typed 0.5 was posted to its line before the new one was added, so the footer sums
        // 0.5 + 1.
        EXPECT_EQ(enVentana(), (Filas{"A 0.5 - - - = 0.5", " 1 - - - = 1"}));
        EXPECT_EQ(v.MedicionesGrd->footerText(0), QStringLiteral("1,50"));

        // "1.2.3" is refused: said, and the cell keeps it; no line is added.
        DialogScript aviso;
        aviso.answerMessage(Answer::Ok, QStringLiteral("«1.2.3»"));
        ASSERT_TRUE(v.taMediciones().moveTo(0));
        celda = escribirEnCelda(v, "Largo", QStringLiteral("1.2.3"));
        ASSERT_TRUE(celda);
        v.NewMedicioAct->trigger();
        // Runs the events still pending, so that what follows sees the cell once the refusal has
        // settled.
        QApplication::processEvents();
        EXPECT_EQ(v.taMediciones().rowCount(), 2);
        // The editor is looked up again instead of reusing the old pointer, which may no longer be
        // the open one after the refusal.
        celda = openEditor<QLineEdit>(*v.MedicionesGrd);
        ASSERT_TRUE(celda);
        EXPECT_EQ(celda->text(), QStringLiteral("1.2.3"));
        celda->selectAll();
        // Left uncommitted: the accept button pressed by editar has to take it in, giving 0.5 × 2
        // = 1 and, with the new line, 2.
        QTest::keyClicks(celda, QStringLiteral("2"));
    });
    EXPECT_TRUE(r.grabado);
    EXPECT_DOUBLE_EQ(r.medicion, 2);
    EXPECT_EQ(almacenadas(1, 1), (Filas{"1 A 0.5 2 0 0 = 1 M", "2  1 0 0 0 = 1 M"}));
}

// Aceptar with a text that is not a number in a cell (the click may take the focus from the cell
// first): said, and the window stays open on the text for correction.
TEST_F(Mediciones, AcceptWithATextRefusedInACellKeepsTheWindowOpenOnIt)
{
    guardar(1, 1, {{"A", 1, vacio, vacio, vacio, 1}});
    const Resultado r = editar(1, 1, 1, [&](TFormMediciones &v) {
        auto *celda = escribirEnCelda(v, "Largo", QStringLiteral("abc"));
        ASSERT_TRUE(celda);
        DialogScript aviso;
        aviso.answerMessage(Answer::Ok, QStringLiteral("«abc»"));
        // click() does not move the focus as a mouse press does, so the focus is moved first. The
        // cell then loses it with the bad text inside, and the message must still appear just
        // once.
        v.sbAceptar->setFocus();
        v.sbAceptar->click();
        QApplication::processEvents();
        EXPECT_TRUE(v.isVisible());
        celda = openEditor<QLineEdit>(*v.MedicionesGrd);
        ASSERT_TRUE(celda);
        EXPECT_EQ(celda->text(), QStringLiteral("abc"));
        celda->selectAll();
        // The corrected text is again left in the editor; the second accept, made by editar, keeps
        // it: 1 × 2 = 2.
        QTest::keyClicks(celda, QStringLiteral("2"));
    });
    EXPECT_TRUE(r.grabado);
    EXPECT_DOUBLE_EQ(r.medicion, 2);
}

// Cancel with a text that is not a number in a cell: nothing to tell, nothing written.
TEST_F(Mediciones, CancelWithATextRefusedInACellSaysNothingAndWritesNothing)
{
    guardar(1, 1, {{"A", 1, vacio, vacio, vacio, 1}});
    const Filas antes = almacenadas(1, 1);
    const Resultado r = editar(
        1, 1, 1,
        [&](TFormMediciones &v) {
            auto *celda = escribirEnCelda(v, "Largo", QStringLiteral("abc"));
            ASSERT_TRUE(celda);
            // No answer is queued, since cancelling must not complain about the text.
            v.sbCancelar->click();
            QApplication::processEvents();
        },
        &TFormMediciones::sbCancelar);
    // Runs once more after the window has closed, so that a message raised late would still show
    // up within this test.
    QApplication::processEvents();
    EXPECT_FALSE(r.grabado);
    EXPECT_EQ(almacenadas(1, 1), antes);
}

TEST_F(Mediciones, ANegativeSumIsRefusedWithTheWindowOpenAndNothingWritten)
{
    guardar(1, 1, {{"A", 1, vacio, vacio, vacio, 1}});
    const QString negativo = QStringLiteral("Los datos de Medición y precio/unidad no pueden ser negativos. ");
    responder(Answer::Ok, negativo);
    const Resultado r = editar(1, 1, 1, [&](TFormMediciones &v) {
        v.NewMedicioAct->trigger();
        // -2 × 1.5 = -3, and with A's 1 the sum is -2. A negative line is allowed, as a deduction;
        // it is the sum that is refused.
        fijar(v, 1, {{"Descrip", QStringLiteral("Hueco")}, {"Pigual", -2}, {"Largo", 1.5}});
        EXPECT_EQ(v.MedicionesGrd->footerText(0), QStringLiteral("-2,00"));
        v.sbAceptar->click();
        EXPECT_TRUE(v.isVisible());
        // The number 10 and the nulls are as guardar left them; a rewritten row would be number 1
        // with zeros.
        EXPECT_EQ(almacenadas(1, 1), Filas{"10 A 1 null null null = 1 M"}) << "nothing written yet";
        // The same accept now passes: -0.5 × 1.5 = -0.75, and 1 - 0.75 = 0.25.
        fijar(v, 1, {{"Pigual", -0.5}});
    });
    EXPECT_TRUE(r.grabado);
    EXPECT_DOUBLE_EQ(r.medicion, 0.25);
    EXPECT_EQ(almacenadas(1, 1), (Filas{"1 A 1 0 0 0 = 1 M", "2 Hueco -0.5 1.5 0 0 = -0.75 M"}));
}

TEST_F(Mediciones, AFailureWhileWritingLeavesTheOldLinesAndTheQuantity)
{
    std::vector<Guardada> antiguas;
    for (int i = 0; i < 70; ++i)
        antiguas.push_back({"Tramo", 1, vacio, vacio, vacio, 1});
    // Must come before the trigger is created. The rows are stored here as 10, 20, 30 and so on,
    // so the seventh has number 70 and would set the trigger off itself.
    guardar(1, 1, antiguas);
    const Filas antes = almacenadas(1, 1);
    // The 70th row written fails: the first rows are in by then.
    if (db().engine() == db::Engine::PostgreSQL) {
        // PostgreSQL needs a function for its trigger to call, while the other branch puts the
        // condition and the error into the trigger itself.
        db().execRaw(QStringLiteral("CREATE FUNCTION falla_medicion() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                    "IF NEW.IDMEDI = 70 THEN RAISE EXCEPTION 'disco lleno'; END IF; RETURN NEW; END $$"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_MEDI BEFORE INSERT ON REN_MEDI FOR EACH ROW "
                                    "EXECUTE FUNCTION falla_medicion()"));
    } else {
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_MEDI BEFORE INSERT ON REN_MEDI WHEN NEW.IDMEDI = 70 "
                                    "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    }
    responder(Answer::Ok, QStringLiteral("No se han podido guardar las mediciones; la partida conserva las que tenía."));
    // The change would make the sum 5 + 69 = 74, so a returned 70 shows that the failed save did
    // not hand back the new quantity.
    const Resultado r = editar(1, 1, 70, [&](TFormMediciones &v) { fijar(v, 0, {{"Pigual", 5}}); });
    EXPECT_FALSE(r.grabado);
    EXPECT_DOUBLE_EQ(r.medicion, 70) << "the quantity as it was";
    EXPECT_EQ(almacenadas(1, 1), antes);
    // The failed save has to close its transaction; one left open would take in whatever is run
    // next.
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(Mediciones, ManyLinesAreWrittenUnderTheWaitMessage)
{
    std::vector<Guardada> filas;
    for (int i = 0; i < 31; ++i)
        filas.push_back({"Tramo", 1, vacio, vacio, vacio, 1});
    guardar(1, 1, filas);
    const Resultado r = editar(1, 1, 31);
    EXPECT_DOUBLE_EQ(r.medicion, 31);
    // Read after the window has closed: the dialog is hidden by then but still holds the last
    // message and animation it was given.
    EXPECT_EQ(progreso->Mensaje(), QStringLiteral("Actualizando mediciones..."));
    EXPECT_EQ(progreso->Animacion(), 4);
    EXPECT_FALSE(progreso->isVisible());
}

TEST_F(Mediciones, TheLineStoreTakesTheReturnedQuantityAsTheSumOfItsLines)
{
    guardar(1, 1, {{"A", 2, 3, vacio, vacio, 6}, {"B", 1, vacio, vacio, vacio, 1}});
    // The sum becomes 2 × 3 + 4.25 = 10.25 instead of the 7 that went in, so the check below works
    // on a quantity the window has changed.
    const Resultado r = editar(1, 1, 7, [&](TFormMediciones &v) { fijar(v, 1, {{"Pigual", 4.25}}); });
    ASSERT_TRUE(r.grabado);
    db::TableDataset linea(db(), QStringLiteral("REN_PROY"));
    linea.open();
    ASSERT_TRUE(linea.locate(QStringLiteral("IDPROYECT;NUMREG"), {1, 1}));
    linea.edit();
    linea.field("MEDICION").setValue(r.medicion);
    DialogScript guion; // no refusal is shown
    EXPECT_TRUE(budgets::Validar_Medicion(db(), linea, QStringLiteral("rechazo")));
    // The record was put in edit just for the check, and the new quantity is not stored.
    linea.cancel();
    EXPECT_EQ(almacenadas(1, 1).size(), 2u);
}

TEST_F(Mediciones, TheLettersFollowTheirColumnsAndTheCaptionStandsBesideTheFooterSum)
{
    editar(1, 1, 0, [&](TFormMediciones &v) {
        v.CalculadoraAct->trigger();
        // Two widths, so the letters and the caption have to move when the columns are laid out
        // again and not just start in the right place.
        for (int ancho : {640, 900}) {
            v.resize(ancho, 460);
            // Lets the resize reach the grid before its header is measured.
            QCoreApplication::processEvents();
            const char *columnas[] = {"Pigual", "Largo", "Ancho", "Alto"};
            for (int i = 0; i < 4; ++i) {
                const QRect columna = v.MedicionesGrd->columnHeaderRect(QLatin1String(columnas[i]));
                const QLabel *letra = v.lbLetras[i];
                // The label and the header have different parents, so both are mapped to the
                // window before their left edges are compared.
                EXPECT_EQ(letra->mapTo(&v, QPoint(0, 0)).x(), v.MedicionesGrd->mapTo(&v, columna.topLeft()).x())
                    << columnas[i];
                EXPECT_EQ(letra->width(), columna.width()) << columnas[i];
                // Gives a, b, c, d for equal parts, length, width and height, the letters that the
                // formulas use.
                EXPECT_EQ(letra->text(), QString(QChar(u'a' + i)));
            }
            const QRect total = v.MedicionesGrd->columnHeaderRect(QStringLiteral("Total"));
            const QLabel *rotulo = v.lbTotalMedicion;
            // The point at the label's width is its right edge, which must end 5 pixels before the
            // Total column.
            EXPECT_EQ(rotulo->mapTo(v.MedicionesGrd, QPoint(rotulo->width(), 0)).x(), total.left() - 5);
            EXPECT_TRUE(rotulo->isVisible());
            EXPECT_TRUE(rotulo->font().bold());
            EXPECT_EQ(rotulo->text(), QStringLiteral("Total Medición:"));
        }
    });
}

TEST_F(Mediciones, AWindowAlreadyOpenIsNotOpenedAgain)
{
    double dentro = 3;
    const Resultado r = editar(1, 1, 0, [&](TFormMediciones &) {
        EXPECT_FALSE(TFormMediciones::Mostrar_Mediciones(1, 2, dentro));
    });
    EXPECT_TRUE(r.grabado);
    EXPECT_DOUBLE_EQ(dentro, 3);
}

} // namespace
