/*
 * Drives the labour price dialog against a project row and the four priced lines of a quick
 * budget. Prices typed into the boxes go to the project row in memory at once, while the budget
 * lines in the database change only when OK succeeds. The tests therefore compare both places, one
 * through the open dataset and the other through SQL. Expected messages have to be scripted before
 * the action that raises them, and verifyDone then checks the script.
 */
#include "planigrapidofixture.h"

#include "core/lib/funciones.h"
#include "planning/rapido/tselectpreumobraform.h"

#include "dialogscript.h"
#include "widgetchecks.h"

#include <QApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace kuvo;
using planning::TSelectPreuMobraForm;

namespace {

// The quick budget with its lines priced at 100, half of it labour.
class PreciosRapido : public test::PlanigRapidoTest {
protected:
    void SetUp() override
    {
        PlanigRapidoTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(obra());
        // The lines start with the hour prices the project row holds, 20, 17 and 15, so a line
        // still at those figures was not touched by the dialog.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRECIO_OPE = 100, CoefMoEstimat = 0.5, PHORA_OP = 20, "
                                          "PHORA_AY = 17, PHORA_PE = 15 WHERE IDPROYECT = 1"));
        // The editors keep the project row in edit while the planning is open.
        dm->perfilTb().edit();
    }
    void TearDown() override
    {
        // Some tests post or cancel the row themselves, so there may be no edit left to drop here.
        if (dm->perfilTb().isEditing())
            dm->perfilTb().cancel();
        PlanigRapidoTest::TearDown();
    }
    // Typed and left (Return would accept the dialog at once).
    static void teclear(QLineEdit *caja, const QString &texto)
    {
        caja->setFocus();
        // The box already holds formatted text such as "20,00"; selecting it makes the keys
        // replace it instead of adding to it.
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        // Key clicks alone do not end the editing, so the signal is emitted by hand and the result
        // does not depend on the window really losing focus.
        emit caja->editingFinished();
    }
    // Reads the open dataset, so it also sees values that are not posted yet.
    double proyecto(const char *campo) { return dm->perfilTb().field(QLatin1String(campo)).asDouble(); }
    QList<double> lineas(const char *campo)
    {
        QList<double> r;
        db::QueryDataset q(db(), db::SqlStatement(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND "
                                                                 "Tipus = 5 ORDER BY NUMREG").arg(QLatin1String(campo))));
        q.open();
        for (q.first(); !q.eof(); q.next())
            r << q.field(0).asDouble();
        return r;
    }
    test::DialogScript dialogs;
};

const QString kPregunta = QStringLiteral("¿Quiere utilizar estos precios?");

} // namespace

TEST_F(PreciosRapido, TheDialogShowsTheProjectsPricesAndFitsTheScreen)
{
    TSelectPreuMobraForm form(*dm);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Precios de Mano de Obra"));
    EXPECT_EQ(form.deTHORA_OP->text(), QStringLiteral("20,00"));
    EXPECT_EQ(form.deTHORA_AY->text(), QStringLiteral("17,00"));
    EXPECT_EQ(form.lbTHORA_PE->text(), QString::fromUtf8("Precio Hora Peón"));
    EXPECT_LE(form.sizeHint().height(), 768);
    EXPECT_LE(form.width(), 1366);
    // A shot for a look by eye, when KUVO_TEST_SHOTS names a folder.
    if (const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS"); !carpeta.isEmpty()) {
        // Lets pending layout and paint events run before the window is grabbed.
        QCoreApplication::processEvents();
        form.grab().save(QDir(carpeta).filePath(QStringLiteral("precios_mano_obra.png")));
    }
}

TEST_F(PreciosRapido, AcceptingPassesThePricesToEveryPricedLineAndRecalculatesTheYields)
{
    // The second case covers a zero price, which raises the question, and a decimal comma. It
    // starts from the prices the first one left, so each case types all three.
    const struct {
        const char *op, *ay, *pe;
        bool pregunta;
        double precios[3];
    } casos[] = {{"25", "17", "13", false, {25, 17, 13}}, {"0", "17,5", "13", true, {0, 17.5, 13}}};
    for (const auto &c : casos) {
        TSelectPreuMobraForm form(*dm);
        form.show();
        teclear(form.deTHORA_OP, QLatin1String(c.op));
        teclear(form.deTHORA_AY, QString::fromUtf8(c.ay));
        teclear(form.deTHORA_PE, QLatin1String(c.pe));
        if (c.pregunta)
            dialogs.answerMessage(ui::Answer::Ok, kPregunta);
        form.Botones->button(QDialogButtonBox::Ok)->click();
        dialogs.verifyDone();
        EXPECT_EQ(form.result(), QDialog::Accepted) << c.op;
        const char *const phora[] = {"PHORA_OP", "PHORA_AY", "PHORA_PE"};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lineas(phora[k]), QList<double>(4, c.precios[k])) << c.op << " " << phora[k];
        // The row stays in edit with the new prices, as the editor holds it.
        EXPECT_TRUE(dm->perfilTb().isEditing());
        EXPECT_DOUBLE_EQ(proyecto("THORA_OP"), c.precios[0]);
        // Line 1's labour of 50 split 0,59 / 0,15 / 0,26 over the hour prices and 10 units.
        const double op = c.precios[0] == 0 ? 0 : core::RedondearValor(29.5 / c.precios[0] / 10, 10000);
        // With 25 the yield is 29.5 / 25 / 10 = 0.118; with a price of 0 it is expected to be 0,
        // which also avoids dividing by zero.
        EXPECT_DOUBLE_EQ(lineas("REND_OP")[0], op) << c.op;
        EXPECT_DOUBLE_EQ(lineas("REND_AY")[0], core::RedondearValor(7.5 / c.precios[1] / 10, 10000)) << c.op;
        // The largest of the three yields counts. In the first case that is the 0.118 of OP; in
        // the second OP is 0 and PE leads with 13 / 13 / 10 = 0.1.
        EXPECT_DOUBLE_EQ(lineas("RendTMLRapid")[0], std::max({op, lineas("REND_AY")[0], lineas("REND_PE")[0]}));
    }
}

TEST_F(PreciosRapido, AZeroPriceAnsweredWithCancelKeepsTheDialogOpenOnTheSkilledWorkersPrice)
{
    TSelectPreuMobraForm form(*dm);
    form.show();
    teclear(form.deTHORA_PE, QStringLiteral("0"));
    // Focus is put on another box first, so finding it on deTHORA_OP afterwards proves that the
    // dialog moved it.
    form.deTHORA_AY->setFocus();
    dialogs.answerMessage(ui::Answer::Cancel, QStringLiteral("Kuvo NO podrá calcular valores estimativos"));
    form.Botones->button(QDialogButtonBox::Ok)->click();
    dialogs.verifyDone();
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.focusWidget(), form.deTHORA_OP);
    // The refused zero is already in the project row, but the lines keep their 15.
    EXPECT_EQ(lineas("PHORA_PE"), QList<double>(4, 15));
    EXPECT_DOUBLE_EQ(proyecto("THORA_PE"), 0);
}

TEST_F(PreciosRapido, CancelGivesTheProjectRowBackItsPrices)
{
    // The first pass uses the row as SetUp left it, in edit; the second ends that edit before the
    // dialog opens.
    for (bool editorEnEdicion : {true, false}) {
        if (!editorEnEdicion)
            dm->perfilTb().cancel();
        {
            // The inner block destroys the dialog before the row is checked.
            TSelectPreuMobraForm form(*dm);
            form.show();
            teclear(form.deTHORA_OP, QStringLiteral("30"));
            teclear(form.deTHORA_AY, QStringLiteral("31"));
            EXPECT_DOUBLE_EQ(proyecto("THORA_OP"), 30);
            form.Botones->button(QDialogButtonBox::Cancel)->click();
            EXPECT_EQ(form.result(), QDialog::Rejected);
        }
        // Cancelling must put the prices back and also leave the edit state as it was before the
        // dialog opened.
        EXPECT_EQ(dm->perfilTb().isEditing(), editorEnEdicion);
        EXPECT_DOUBLE_EQ(proyecto("THORA_OP"), 20) << editorEnEdicion;
        EXPECT_DOUBLE_EQ(proyecto("THORA_AY"), 17) << editorEnEdicion;
        EXPECT_DOUBLE_EQ(proyecto("THORA_PE"), 15) << editorEnEdicion;
        EXPECT_EQ(lineas("PHORA_OP"), QList<double>(4, 20));
    }
}

TEST_F(PreciosRapido, OpenedWithoutTheRowInEditTheDialogPostsTheRowItselfOnAccept)
{
    dm->perfilTb().cancel();
    TSelectPreuMobraForm form(*dm);
    form.show();
    teclear(form.deTHORA_OP, QStringLiteral("22"));
    form.Botones->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(dm->perfilTb().isEditing());
    // Asked of the table itself, since the open dataset would show 22 even if nothing had been
    // posted.
    EXPECT_DOUBLE_EQ(db().scalar(db::SqlStatement("SELECT THORA_OP FROM PROYECT WHERE IDPROYECT = 1")).toDouble(), 22);
    EXPECT_EQ(lineas("PHORA_OP"), QList<double>(4, 22));
}

TEST_F(PreciosRapido, ANegativePriceIsRefusedAndAFailedWriteChangesNothingAndKeepsTheDialogOpen)
{
    TSelectPreuMobraForm form(*dm);
    form.show();
    // Scripted before the typing because the refusal comes on leaving the box, not on OK.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("no puede ser negativo"));
    teclear(form.deTHORA_OP, QStringLiteral("-5"));
    dialogs.verifyDone();
    EXPECT_DOUBLE_EQ(proyecto("THORA_OP"), 20);
    EXPECT_EQ(form.deTHORA_OP->text(), QStringLiteral("20,00"));
    // Another workstation holds line 2 in edit.
    test::OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 2}));
    teclear(form.deTHORA_OP, QStringLiteral("26"));
    const QList<double> antes = lineas("REND_OP");
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se han podido pasar los precios"));
    form.Botones->button(QDialogButtonBox::Ok)->click();
    dialogs.verifyDone();
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(lineas("PHORA_OP"), QList<double>(4, 20));
    EXPECT_EQ(lineas("REND_OP"), antes);
    otro.soltar();
    // The same dialog is accepted once the line is released, with the 26 typed earlier and nothing
    // entered again.
    form.Botones->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(lineas("PHORA_OP"), QList<double>(4, 26));
}

TEST_F(PreciosRapido, TheDialogIsShownThroughTheSeam)
{
    // The dialog is answered by its object name, and the cast confirms that the right class was
    // opened.
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *f = qobject_cast<TSelectPreuMobraForm *>(d);
            return f ? int(QDialog::Rejected) : -1;
        },
        QStringLiteral("SelectPreuMobraForm"));
    EXPECT_FALSE(TSelectPreuMobraForm::Cambiar_Precios());
    dialogs.verifyDone();
}
