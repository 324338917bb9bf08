// The editor's changes of structure as the user makes them: deleting a line after the
// question, moving it, numbering through the wizard, with the project's lock kept throughout.
#include "budgets/editor/tfrm_rendimiento.h"
#include "budgets/numeracion/tpresupselectiponumform.h"

#include "platform/db/locks.h"
#include "platform/ui/datagrid.h"

#include "editorfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace kuvo;
using namespace kuvo::test;

namespace {

// Drives the budget editor as a user would and reads the result back from the database, checking
// stored numbering, focus and the project's lock together. A test builds a budget, opens it with
// abrir(), focuses a line with enFila() and queues the answers to the coming dialogs and messages
// before it runs an action, because the action asks while it runs. lineas() then gives the places
// as stored, while enFoco() reads the editor's own dataset.
class EditorEstructura : public Editor {
protected:
    // 1.1.1 #1, 1.1.2 #2, 1.1.3 #3 in EDI/C01/O01 and 2.1.1 #4 in EDI/C02/O01; in two levels
    // 1.1.1, 1.2.1, 1.3.1 and 2.1.1.
    void budget(int modo = 2)
    {
        obra(1, modo);
        capitulo(1, 1, QStringLiteral("EDI"), QStringLiteral("C01"));
        capitulo(1, 2, QStringLiteral("EDI"), QStringLiteral("C02"));
        if (modo == 2) {
            uobra(1, 1, 1, QStringLiteral("EDI"), QStringLiteral("C01"), QStringLiteral("O01"));
            uobra(1, 2, 1, QStringLiteral("EDI"), QStringLiteral("C02"), QStringLiteral("O01"));
        }
        struct L { int numreg, a, b, c; const char *cap; };
        // The table gives three-level places. With mode 1 the third number moves to the second
        // position and the third becomes 1, so L{2, 1, 1, 2} is stored as 1.1.2 with mode 2 and as
        // 1.2.1 with mode 1.
        for (const L &l : {L{1, 1, 1, 1, "C01"}, L{2, 1, 1, 2, "C01"}, L{3, 1, 1, 3, "C01"}, L{4, 2, 1, 1, "C02"}})
            partida(1, l.numreg, l.a, modo == 2 ? l.b : l.c, modo == 2 ? l.c : 1,
                    {{"CODBAS", "EDI"}, {"CODCAP", QLatin1String(l.cap)}, {"CODOBR", "O01"}, {"MEDICION", 1},
                     {"UNIDAD", "m"}, {"OPMEMO", QStringLiteral("Línea %1").arg(l.numreg)}});
    }
    // "A.B.C#NUMREG" of the lines in place order.
    QStringList lineas()
    {
        QStringList r;
        QSqlQuery q = db().exec(db::SqlStatement("SELECT CodPartA, CodPartB, CodPartC, NUMREG FROM REN_PROY WHERE "
                                                 "IDPROYECT = 1 AND Tipus = 5 ORDER BY CodPartA, CodPartB, CodPartC"));
        while (q.next())
            r << QStringLiteral("%1.%2.%3#%4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
                     .arg(q.value(3).toInt());
        return r;
    }
    int enFoco() { return lineasTb().field("NUMREG").asInt(); }
    // Asks as a second workstation whether project 1 can be locked; a refusal means that the
    // editor still holds it.
    bool lockTomado()
    {
        OtroPuestoMaestro otro(settings);
        return !puedeBloquear(otro, 1);
    }
    // The wizard answered: two or three levels, accepted or cancelled.
    void numeracion(bool tresNiveles, bool aceptar)
    {
        // The callback runs when the wizard opens, so it has to be queued before
        // RenumerarActExecute(). It clicks the form's real buttons and returns the result they
        // left, which puts the form's own accept and cancel under test.
        dialogs.answerDialog(
            [tresNiveles, aceptar](QDialog *d) {
                auto *f = qobject_cast<budgets::TPresupSelecTipoNumForm *>(d);
                // A dialog of another class fails the test and is rejected, since the clicks below
                // would go through a null pointer.
                EXPECT_TRUE(f);
                if (!f)
                    return int(QDialog::Rejected);
                (tresNiveles ? f->NumeraPerUObraCb : f->NumeraPerCapitulCb)->click();
                (aceptar ? f->AcceptarBtn : f->CancelBtn)->click();
                return f->result();
            },
            QStringLiteral("PresupSelecTipoNumForm"));
    }
};

TEST_F(EditorEstructura, DeletingALineAfterYesClosesTheGapAndFocusesTheLineThatTookItsPlace)
{
    budget();
    abrir();
    enFila("NUMREG", {2});
    dialogs.answerMessage(ui::Answer::No, QStringLiteral("¿Confirma que desea borrar toda la operacion?"));
    editor->EliminarOperActExecute();
    EXPECT_EQ(lineas(), (QStringList{"1.1.1#1", "1.1.2#2", "1.1.3#3", "2.1.1#4"}));

    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea borrar toda la operacion?"));
    editor->EliminarOperActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(lineas(), (QStringList{"1.1.1#1", "1.1.2#3", "2.1.1#4"}));
    EXPECT_EQ(enFoco(), 3);
    foto(QStringLiteral("editor_tras_borrar"));
    // Deleting must not let go of the project: its row is still in edit and its lock still held.
    EXPECT_TRUE(dm->perfilTb().isEditing());
    EXPECT_TRUE(lockTomado());

    // The only line of chapter 2 takes its chapter with it.
    enFila("NUMREG", {4});
    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea borrar toda la operacion?"));
    editor->EliminarOperActExecute();
    EXPECT_EQ(lineas(), (QStringList{"1.1.1#1", "1.1.2#3"}));
    EXPECT_EQ(cabeceras(1), 2) << "chapter 1 and its work unit";
}

TEST_F(EditorEstructura, DeletingTheLastLineLeavesAnEmptyBudgetThatSaysSoNextTime)
{
    obra(1);
    capitulo(1, 1);
    uobra(1, 1, 1);
    partida(1, 1, 1, 1, 1, {{"CODBAS", "EDI"}, {"CODCAP", "C01"}, {"CODOBR", "O01"}, {"MEDICION", 2}});
    abrir();
    enFila("NUMREG", {1});
    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea borrar toda la operacion?"));
    editor->EliminarOperActExecute();
    EXPECT_TRUE(lineasTb().isEmpty());
    EXPECT_FALSE(editor->EliminarOperAct->isEnabled());
    EXPECT_FALSE(editor->Pnl_Operacion->isEnabled());
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("El proyecto no tiene operaciones para borrar"));
    // Calling the slot directly bypasses the disabled action and reaches the check inside it,
    // which gives a message instead of the question.
    editor->EliminarOperActExecute();
    dialogs.verifyDone();
}

TEST_F(EditorEstructura, ACertifiedProjectKeepsItsLinesButMovesThem)
{
    budget();
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, TipusCertif) VALUES (1, 1, 0)"));
    abrir();
    enFila("NUMREG", {2});
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminar capítulos, unidades de obra u operaciones en "
                                                         "un proyecto con partidas certificadas."));
    editor->EliminarOperActExecute();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No puede numerar un proyecto con partidas certificadas."));
    editor->RenumerarActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(lineas(), (QStringList{"1.1.1#1", "1.1.2#2", "1.1.3#3", "2.1.1#4"}));

    editor->BaixarOperacioActExecute();
    EXPECT_EQ(lineas(), (QStringList{"1.1.1#1", "1.1.2#3", "1.1.3#2", "2.1.1#4"}));
    EXPECT_EQ(enFoco(), 2);
}

struct CasoMover {
    const char *nombre;
    int modo, numreg;
    bool subir;
    QStringList despues;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be printed as raw bytes.
void PrintTo(const CasoMover &caso, std::ostream *os) { *os << caso.nombre; }

class EditorMover : public EditorEstructura, public ::testing::WithParamInterface<CasoMover> {};

TEST_P(EditorMover, ALineMovesWithinItsGroupOnlyAndTheCursorStaysOnIt)
{
    const CasoMover &c = GetParam();
    budget(c.modo);
    abrir();
    enFila("NUMREG", {c.numreg});
    c.subir ? editor->PujarOperacioActExecute() : editor->BaixarOperacioActExecute();
    EXPECT_EQ(lineas(), c.despues);
    EXPECT_EQ(enFoco(), c.numreg);
}

INSTANTIATE_TEST_SUITE_P(
    EditorEstructura, EditorMover,
    ::testing::Values(CasoMover{"PrimeraNoSube", 2, 1, true, {"1.1.1#1", "1.1.2#2", "1.1.3#3", "2.1.1#4"}},
                      CasoMover{"UltimaNoBaja", 2, 3, false, {"1.1.1#1", "1.1.2#2", "1.1.3#3", "2.1.1#4"}},
                      CasoMover{"Sube", 2, 3, true, {"1.1.1#1", "1.1.2#3", "1.1.3#2", "2.1.1#4"}},
                      CasoMover{"DosNivelesBaja", 1, 1, false, {"1.1.1#2", "1.2.1#1", "1.3.1#3", "2.1.1#4"}}),
    [](const ::testing::TestParamInfo<CasoMover> &i) { return std::string(i.param.nombre); });

TEST_F(EditorEstructura, NumberingInTwoLevelsThroughTheWizardKeepsTheLockAndDropsTheWorkUnits)
{
    budget();
    abrir();
    enFila("NUMREG", {3});
    numeracion(false, false);
    editor->RenumerarActExecute();
    EXPECT_EQ(dm->perfilTb().field("ModoNumeraPartida").asInt(), 2);
    EXPECT_EQ(lineas(), (QStringList{"1.1.1#1", "1.1.2#2", "1.1.3#3", "2.1.1#4"}));

    numeracion(false, true);
    editor->RenumerarActExecute();
    dialogs.verifyDone();
    // The order within the chapter is kept and the third number becomes the second, so 1.1.3#3
    // turns into 1.3.1#3. The rows of PARTIDESSUBGRUP go because two levels have no work units.
    EXPECT_EQ(lineas(), (QStringList{"1.1.1#1", "1.2.1#2", "1.3.1#3", "2.1.1#4"}));
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1")), 0);
    EXPECT_EQ(dm->perfilTb().field("ModoNumeraPartida").asInt(), 1);
    EXPECT_TRUE(dm->perfilTb().isEditing());
    EXPECT_TRUE(lockTomado());
    EXPECT_EQ(enFoco(), 1) << "the first line";

    // Back to three levels; the choice is written when the editor lets go of the project.
    editor->OrdenarPartXObraActExecute();
    // No wizard answer is queued for this action. The lines of chapter 1 share work unit code O01,
    // so they come back together as 1.1.1 to 1.1.3.
    EXPECT_EQ(lineas(), (QStringList{"1.1.1#1", "1.1.2#2", "1.1.3#3", "2.1.1#4"}));
    cerrar();
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT ModoNumeraPartida FROM PROYECT WHERE IDPROYECT = 1")), 2);
}

TEST_F(EditorEstructura, AnEmptyBudgetOpensTheWizardOnceAndCancellingItChangesNothing)
{
    obra(7, 1);
    // The fixture answers the wizard of an empty budget once: not shown, or shown again, fails.
    abrir(7);
    dialogs.verifyDone();
    EXPECT_TRUE(lineasTb().isEmpty());
    EXPECT_EQ(dm->perfilTb().field("ModoNumeraPartida").asInt(), 1);
}

TEST_F(EditorEstructura, SaveKeepsTheFocusedLineAsAUserOperationOfItsPlaceInTheTree)
{
    budget();
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CODCAR = 'AAA', CODOPE = '', TEXTO = 'Muro' WHERE NUMREG = 2"));
    abrir();
    enFila("NUMREG", {2});
    dialogs.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Partida de Usuario Guardada en el Archivo"));
    // trigger() does nothing on a disabled action, so unlike the direct slot calls this also
    // requires the action to be enabled.
    editor->GuardarOperacioAct->trigger();
    dialogs.verifyDone();
    db::SqlStatement s("SELECT COUNT(*) FROM BD_UOPER WHERE CODBAS = 'EDI' AND CODCAP = 'C01' AND CODOBR = 'O01' "
                       "AND CODCAR = 'AAA' AND EsManual = TRUE");
    // The saved operation takes its base, chapter and work unit codes from the line, and exactly
    // one row may match.
    EXPECT_EQ(dm->Entero_SQL(s), 1);
    EXPECT_EQ(enFoco(), 2);
    EXPECT_FALSE(lineasTb().field("CODOPE").asString().trimmed().isEmpty()) << "the line refers to what it became";
}

} // namespace
