// The editor's "Medición": the line's quantity follows its measurement lines.
#include "budgets/mediciones/tformmediciones.h"
#include "core/lineas/tdatabasedm.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"

#include "editorfixture.h"
#include "respondermediciones.h"

#include <QAction>
#include <QPushButton>

#include <tuple>

using namespace kuvo;
using namespace kuvo::test;
using budgets::TFormMediciones;

namespace {

// Every test starts with line NUMREG 1 holding a quantity of 2.0 and one stored measurement line.
// The tests change that pair through the editor, then compare what the dataset holds with what the
// tables hold.
class EditorMedicion : public Editor {
protected:
    void SetUp() override
    {
        Editor::SetUp();
        tablas = std::make_unique<core::TDatabaseDm>();
        obra(1);
        capitulo(1, 1);
        uobra(1, 1, 1);
        partida(1, 1, 1, 1, 1, {{"CODBAS", "EDI"}, {"CODCAP", "C01"}, {"CODOBR", "O01"}, {"MEDICION", 2.0},
                                {"T_PRECIO_UD", 10.0}, {"OPMEMO", "Solera"}});
        medicion(1, 1, 1, 2, 0, 0, 0, 2);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the editor is closed first, then the tables' module goes, and
        // the base fixture comes last.
        cerrar();
        tablas.reset();
        Editor::TearDown();
    }
    // The user in "Mediciones": the first line's units set, then Aceptar or Cancelar.
    void medir(double unidades, QPushButton *TFormMediciones::*boton) { ResponderMediciones(dialogs, unidades, boton); }
    double guardada()
    {
        return dm->Real_SQL(db::SqlStatement("SELECT MEDICION FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 1"));
    }
    std::unique_ptr<core::TDatabaseDm> tablas;
};

} // namespace

TEST_F(EditorMedicion, TheLineTakesTheTotalOfItsMeasurementLinesAndKeepsItUntilTheNextPost)
{
    abrir();
    enFila("NUMREG", {1});
    ASSERT_TRUE(editor->ChangeMedicioAct->isEnabled());
    // Aceptar hands the sum over; Cancelar leaves the lines and the quantity as they were.
    for (auto [unidades, boton, queda] : {std::tuple{5.0, &TFormMediciones::sbAceptar, 5.0},
                                          std::tuple{7.5, &TFormMediciones::sbCancelar, 5.0}}) {
        SCOPED_TRACE(unidades);
        // The reply has to be queued before the action is triggered, because the dialog is
        // answered from the script while it is open.
        medir(unidades, boton);
        editor->ChangeMedicioAct->trigger();
        dialogs.verifyDone();
        // Only Aceptar may put the row into edit; after Cancelar the dataset must still be
        // browsing.
        EXPECT_EQ(lineasTb().isEditing(), boton == &TFormMediciones::sbAceptar);
        // The rounds build on each other. The first turns 2.0 into 5.0 and posts it; the second
        // types 7.5 and cancels, so 5.0 must remain. Swapping them would break the expected
        // values.
        EXPECT_DOUBLE_EQ(lineasTb().field("MEDICION").asDouble(), queda);
        ASSERT_TRUE(lineasTb().post());
        EXPECT_DOUBLE_EQ(guardada(), queda);
        // The measurement lines must agree with the quantity too: a cancelled 7.5 must not reach
        // REN_MEDI.
        EXPECT_DOUBLE_EQ(dm->Real_SQL(db::SqlStatement("SELECT SUM(TOTAL) FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 1")),
                         queda);
    }
}

TEST_F(EditorMedicion, AHeaderRowHasNoMeasurementAndOpensNothing)
{
    abrir();
    ASSERT_TRUE(lineasTb().locate(QStringLiteral("Tipus"), {2}));
    EXPECT_FALSE(editor->ChangeMedicioAct->isEnabled());
    // Called directly because a disabled QAction ignores trigger(), which would leave the method's
    // own check untested.
    editor->ChangeMedicioActExecute();
    dialogs.verifyDone();
    EXPECT_DOUBLE_EQ(guardada(), 2);
}

namespace {

// What "Mediciones" showed when it opened: its first line's units and total, and its footer.
struct Apertura {
    QString descripcion;
    // The -1 defaults can't match any expected value, so a dialog that never opened fails the
    // comparisons.
    double unidades = -1, total = -1;
    int lineas = -1;
};

// Call it before triggering the action. The callback keeps a reference to visto, which must
// outlive the dialog.
void AnotarApertura(DialogScript &dialogs, Apertura &visto)
{
    dialogs.answerDialog(
        [&visto](QDialog *d) {
            auto *v = qobject_cast<TFormMediciones *>(d);
            EXPECT_TRUE(v);
            // EXPECT_TRUE records the failure but carries on, so this check prevents a null
            // dereference; 0 is QDialog::Rejected.
            if (!v)
                return 0;
            db::MemDataset &t = v->taMediciones();
            visto.lineas = t.recordCount();
            EXPECT_TRUE(t.moveTo(0));
            visto.descripcion = t.field("DESCRIP").asString();
            visto.unidades = t.field("PIGUAL").asDouble();
            visto.total = t.field("TOTAL").asDouble();
            // Accepts without changing anything, once the opening values have been copied out.
            v->sbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormMediciones"));
}

} // namespace

TEST_F(EditorMedicion, AHandInsertedLineOpensOnTheQuantityItHolds)
{
    abrir();
    enFila("NUMREG", {1});
    editor->NuevaOperacionUsuarioAct->trigger();
    dialogs.verifyDone();
    ASSERT_TRUE(lineasTb().isEditing());
    // Kept now, while the new row is current, to find it by SQL after the post.
    const int numreg = lineasTb().field("NUMREG").asInt();
    ASSERT_NE(numreg, 1);
    // The row is not posted yet, so the dialog has to get its 2.0 from the dataset's field.
    lineasTb().field("MEDICION").setValue(2.0);
    Apertura visto;
    AnotarApertura(dialogs, visto);
    editor->ChangeMedicioAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(visto.lineas, 1);
    EXPECT_DOUBLE_EQ(visto.unidades, 2.0);
    EXPECT_DOUBLE_EQ(visto.total, 2.0);
    ASSERT_TRUE(lineasTb().post());
    db::SqlStatement s("SELECT MEDICION FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n");
    EXPECT_DOUBLE_EQ(dm->Real_SQL(s.bind("n", numreg)), 2.0);
}

TEST_F(EditorMedicion, ALineWithoutStoredMeasurementLinesOpensOnItsQuantityAndKeepsIt)
{
    // A line stored without measurement lines, as lines written before the rule came in are.
    partida(1, 2, 1, 1, 2, {{"CODBAS", "EDI"}, {"CODCAP", "C01"}, {"CODOBR", "O01"}, {"MEDICION", 2.0},
                            {"T_PRECIO_UD", 10.0}, {"OPMEMO", "Muro"}});
    abrir();
    enFila("NUMREG", {2});
    Apertura visto;
    AnotarApertura(dialogs, visto);
    editor->ChangeMedicioAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(visto.lineas, 1);
    EXPECT_EQ(visto.descripcion, QStringLiteral("Medición Partida"));
    EXPECT_DOUBLE_EQ(visto.unidades, 2.0);
    EXPECT_DOUBLE_EQ(visto.total, 2.0);
    // Aceptar without a change leaves the quantity as it was.
    ASSERT_TRUE(lineasTb().post());
    db::SqlStatement s("SELECT MEDICION FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 2");
    EXPECT_DOUBLE_EQ(dm->Real_SQL(s), 2.0);
    // The line began with no rows in REN_MEDI, so a sum of 2.0 shows that accepting and posting
    // stored its measurement.
    EXPECT_DOUBLE_EQ(dm->Real_SQL(db::SqlStatement("SELECT SUM(TOTAL) FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 2")), 2.0);
}
