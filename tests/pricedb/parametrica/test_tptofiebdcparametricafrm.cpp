// "Paramétricas": the options dialog over a definition, and the delivered parametric items of the
// delivered price database evaluated with and without it.
#include "basespreciosfixture.h"
#include "dialogscript.h"
#include "parametricafixture.h"

#include "platform/db/sqlstatement.h"
#include "pricedb/parametrica/tptofiebdcparametricafrm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

// Two parameters; a with b is not made.
const QString kProhibida = QStringLiteral("\\ ARIDO \\ a \\ b \\ c \\\n"
                                          "\\ CEMENTO \\ a \\ b \\\n"
                                          "$E = \"No existe\"\n"
                                          "%E = (%A=a)&(%B=b)\n"
                                          "\\ T \\ Árido $A, cemento $B \\\n"
                                          "MAT%A%B : 1");

// Works on the form's own widgets without running it as a modal dialog: the tests set list indexes
// and read labels, buttons and results directly. The tests of the modal path go through
// SeleccionarParametrica and a DialogScript instead, and leave form empty.
class DialogoParametrica : public testing::Test {
protected:
    // Replaces form with a new one, so a test can call it several times and start afresh. A failed
    // ASSERT leaves just this helper, not the test that called it. The code E01$ is fixed here
    // because the expected codes depend on its $ giving way to the letter of the chosen option.
    void abrir(const QString &definicion, const QString &descripcion = QStringLiteral("Por defecto"))
    {
        form = std::make_unique<TPtoFIEBDCParametricaFrm>();
        ASSERT_TRUE(form->Preparar(definicion, QStringLiteral("E01$"), QStringLiteral("m3"), descripcion));
    }
    // Empty while the error panel is hidden. isHidden reads the panel's own flag, whereas
    // isVisible would be false for a panel inside a window that is not on screen. The trim removes
    // the spaces the label puts before its message.
    QString error() const { return form->ErrorPnl->isHidden() ? QString() : form->LabelError->text().trimmed(); }

    std::unique_ptr<TPtoFIEBDCParametricaFrm> form;
};

TEST_F(DialogoParametrica, TheFirstCombinationCanBeAcceptedAsItOpens)
{
    abrir(kHormigon);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Paramétricas"));
    EXPECT_EQ(form->LabelCabecera->text(), QStringLiteral("Seleccione las opciones que desee para la operación paramétrica"));
    EXPECT_FALSE(form->PanelOpc[0]->isHidden());
    EXPECT_TRUE(form->PanelOpc[1]->isHidden());
    EXPECT_EQ(form->LabelOpc[0]->text(), QStringLiteral("TIPO"));
    ASSERT_EQ(form->ComboBoxOpc[0]->count(), 2);
    EXPECT_EQ(form->ComboBoxOpc[0]->itemText(1), QStringLiteral("HA-30"));
    EXPECT_EQ(form->LabelUd->text(), QStringLiteral("m3"));
    EXPECT_TRUE(form->AcceptarBtn->isEnabled());
    EXPECT_TRUE(form->ErrorPnl->isHidden());
    EXPECT_EQ(form->LabelOp->text(), QStringLiteral("Hormigón HA-25"));
    // List index 0 is option 1 and puts the letter a in place of $; index 1 is option 2 and puts
    // b. The two choices in this test therefore give E01a at 50 and E01b at 60.
    EXPECT_EQ(form->Resultados().Codigo, QStringLiteral("E01a"));
    EXPECT_EQ(form->Resultados().Precio, QStringLiteral("50"));

    form->ComboBoxOpc[0]->setCurrentIndex(1);
    EXPECT_TRUE(form->AcceptarBtn->isEnabled());
    EXPECT_EQ(form->LabelOp->text(), QStringLiteral("Hormigón HA-30"));
    const ResultadoParametrica r = form->Resultados();
    EXPECT_EQ(r.Codigo, QStringLiteral("E01b"));
    EXPECT_EQ(r.Precio, QStringLiteral("60"));
    EXPECT_EQ(r.OpcionA, 2);
    // Options count from 1, and -1 marks a parameter that the definition does not have.
    EXPECT_EQ(r.OpcionB, -1);
}

TEST_F(DialogoParametrica, AParameterWithOneOptionCanBeAccepted)
{
    // A list with a single entry can never be changed, so the result has to be worked out as the
    // form opens and not on a change of list.
    abrir(QStringLiteral("\\ UNICO \\ solo \\\n:: 3"));
    EXPECT_TRUE(form->AcceptarBtn->isEnabled());
    EXPECT_EQ(form->Resultados().Codigo, QStringLiteral("E01a"));
}

TEST_F(DialogoParametrica, ARejectedChoiceMovesTheOtherListsToTheFirstAllowedCombination)
{
    // %E rejects just a with b, so the opening pair a, a passes.
    abrir(kProhibida);
    EXPECT_TRUE(form->AcceptarBtn->isEnabled());
    // B to b while A is a: A runs from its first option and stops at b.
    form->ComboBoxOpc[1]->setCurrentIndex(1);
    // The change asks for options 1 and 2, for which %E holds. B keeps the 2 just chosen and A is
    // tried from 1: the pair 1, 2 fails and 2, 2 passes. The last two entries are the parameters
    // that are not defined.
    EXPECT_EQ(form->OpcionesMostradas(), (std::array<int, 4>{2, 2, -1, -1}));
    EXPECT_TRUE(form->AcceptarBtn->isEnabled());
    EXPECT_EQ(form->LabelOp->text(), QStringLiteral("Árido b, cemento b"));
    // Component codes take the option letters as well: MAT%A%B with b and b gives MATbb.
    EXPECT_EQ(form->Resultados().Componentes, QStringList{QStringLiteral("MATbb")});
    // A to a while B is b: A keeps a and B goes back to a.
    form->ComboBoxOpc[0]->setCurrentIndex(0);
    // The list just changed is the one that keeps its value. With A at 1, B is tried from 1 and
    // the pair 1, 1 passes at once.
    EXPECT_EQ(form->OpcionesMostradas(), (std::array<int, 4>{1, 1, -1, -1}));
    EXPECT_TRUE(form->AcceptarBtn->isEnabled());
    EXPECT_TRUE(form->ErrorPnl->isHidden());
    // The lists are live again after each change.
    form->ComboBoxOpc[0]->setCurrentIndex(2);
    EXPECT_EQ(form->LabelOp->text(), QStringLiteral("Árido c, cemento a"));
    EXPECT_TRUE(form->ComboBoxOpc[0]->isEnabled());
    EXPECT_TRUE(form->CancelBtn->isEnabled());
}

TEST_F(DialogoParametrica, WithNoAllowedCombinationTheMessageShowsAndAcceptStaysOff)
{
    // %E is true for x and for y, so no option is allowed. The definition has no $E text, which is
    // why the standard message appears.
    abrir(QStringLiteral("\\ A \\ x \\ y \\\n%E = 1"));
    EXPECT_FALSE(form->AcceptarBtn->isEnabled());
    EXPECT_EQ(error(), QStringLiteral("Combinación no permitida"));
    EXPECT_TRUE(form->LabelError->text().startsWith(QStringLiteral("     ")));
    // With nothing allowed to move to, the form stays on the first option.
    EXPECT_EQ(form->OpcionesMostradas(), (std::array<int, 4>{1, -1, -1, -1}));
    // Enter does not close it either.
    form->accept();
    EXPECT_NE(form->result(), QDialog::Accepted);

    // The same definition with a $E text, which takes the place of the standard message.
    abrir(QStringLiteral("\\ A \\ x \\ y \\\n$E = \"Sin fabricar\"\n%E = 1"));
    EXPECT_EQ(error(), QStringLiteral("Sin fabricar"));
    // The second option is rejected like the first, so changing the list must neither clear the
    // message nor enable the button.
    form->ComboBoxOpc[0]->setCurrentIndex(1);
    EXPECT_EQ(error(), QStringLiteral("Sin fabricar"));
    EXPECT_FALSE(form->AcceptarBtn->isEnabled());
}

TEST_F(DialogoParametrica, AFailingExpressionShowsTheDefaultDescriptionAndDisablesAccept)
{
    // Option 1 gives 10/(1-2), which can be computed; what is left to fail is %Q, to which the
    // definition gives no value.
    abrir(QStringLiteral("\\ A \\ x \\ y \\\n\\ R \\ tipo $A \\\n:: 10/(%A-2)*%Q"), QStringLiteral("Hormigón"));
    EXPECT_FALSE(form->AcceptarBtn->isEnabled());
    EXPECT_EQ(error(), QStringLiteral("Error evaluando las opciones."));
    // The definition's own text would read "tipo x", but after a failure the description passed to
    // Preparar is shown in its place.
    EXPECT_EQ(form->LabelOp->text(), QStringLiteral("Hormigón"));
    EXPECT_TRUE(form->CancelBtn->isEnabled());
    EXPECT_TRUE(form->ComboBoxOpc[0]->isEnabled());
}

TEST_F(DialogoParametrica, WithoutParametersOnlyCancelCloses)
{
    // The price alone could be evaluated, so the button is off for want of a parameter and not
    // because of an error.
    abrir(QStringLiteral(":: 5"));
    for (QWidget *p : form->PanelOpc)
        EXPECT_TRUE(p->isHidden());
    EXPECT_FALSE(form->AcceptarBtn->isEnabled());
    EXPECT_TRUE(form->CancelBtn->isEnabled());
}

TEST_F(DialogoParametrica, TheWidthFollowsTheNumberOfParameters)
{
    // Here %1 is the placeholder that arg fills with the loop index, giving P0, P1 and so on; it
    // is not a variable of the definition.
    const QString p = QStringLiteral("\\ P%1 \\ x \\ y \\\n");
    // Indexed by the number of parameters: the width stays at 480 up to two, then grows for the
    // third and the fourth.
    const std::array<int, 5> anchos{480, 480, 480, 693, 903};
    for (int n = 0; n <= 4; ++n) {
        QString def;
        for (int i = 0; i < n; ++i)
            def += p.arg(i);
        abrir(def + QStringLiteral(":: 1"));
        EXPECT_EQ(form->width(), anchos[n]) << n;
        int mostrados = 0;
        for (QWidget *w : form->PanelOpc)
            mostrados += w->isHidden() ? 0 : 1;
        EXPECT_EQ(mostrados, n);
    }
}

TEST_F(DialogoParametrica, SeleccionarHandsOverTheAcceptedCombination)
{
    DialogScript dialogs;
    // The answer is registered before the call because SeleccionarParametrica returns only once
    // the dialog has closed. The lambda plays the user and hands back the result that the click
    // left in the dialog.
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *f = static_cast<TPtoFIEBDCParametricaFrm *>(d);
            f->ComboBoxOpc[0]->setCurrentIndex(1);
            f->AcceptarBtn->click();
            return d->result();
        },
        QStringLiteral("PtoFIEBDCParametricaFrm"));
    ResultadoParametrica r;
    ASSERT_TRUE(SeleccionarParametrica(kHormigon, QStringLiteral("E01$"), QStringLiteral("m3"),
                                       QStringLiteral("Hormigón para armar"), r));
    EXPECT_EQ(r.Codigo, QStringLiteral("E01b"));
    // Both texts come from the chosen option; the description passed in, "Hormigón para armar", is
    // not used when the definition supplies its own.
    EXPECT_EQ(r.Resumen, QStringLiteral("Hormigón HA-30"));
    EXPECT_EQ(r.Descripcion, QStringLiteral("Hormigón HA-30"));
    EXPECT_EQ(r.Precio, QStringLiteral("60"));
    EXPECT_EQ(r.OpcionA, 2);
    EXPECT_TRUE(r.Componentes.isEmpty());
}

TEST_F(DialogoParametrica, CancelReturnsNothing)
{
    DialogScript dialogs;
    dialogs.answerDialog(
        [](QDialog *d) {
            static_cast<TPtoFIEBDCParametricaFrm *>(d)->CancelBtn->click();
            return d->result();
        },
        QStringLiteral("PtoFIEBDCParametricaFrm"));
    ResultadoParametrica r;
    // A marker value: after a cancel the caller's structure must still hold what it held before.
    r.Codigo = QStringLiteral("antes");
    EXPECT_FALSE(SeleccionarParametrica(kHormigon, QStringLiteral("E01$"), QStringLiteral("m3"), QString(), r));
    EXPECT_EQ(r.Codigo, QStringLiteral("antes"));
}

// The parametric items of the delivered price database, loaded as at start.
class ParametricasEntregadas : public PreciosEntregadosTest {
protected:
    QString campo(const QString &columna, const QString &codigo)
    {
        // The column name is put into the SQL text because a bound parameter can stand for a value
        // but not for a name; the code is a value and is bound.
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND CODIGO = :codigo").arg(columna));
        s.bind(QStringLiteral("codigo"), codigo);
        return db().scalar(s).toString();
    }
};

TEST_F(ParametricasEntregadas, TheDeliveredConcreteIsSixtyAtItsSecondType)
{
    const QString definicion = campo(QStringLiteral("PARAMETRICA"), QStringLiteral("E01$"));
    ASSERT_FALSE(definicion.isEmpty());
    ResultadoParametrica r;
    // Option 2 of the first parameter, with -1 for the three that are absent. This is the choice
    // made below through list index 1, so both routes must give the same code and price.
    ASSERT_TRUE(EvaluarParametrica(definicion, QStringLiteral("E01$"), 2, -1, -1, -1,
                                   campo(QStringLiteral("DESCRIPCION"), QStringLiteral("E01$")), r));
    EXPECT_EQ(r.Codigo, QStringLiteral("E01b"));
    EXPECT_EQ(r.Resumen, QStringLiteral("Hormigón HA-30"));
    EXPECT_EQ(r.Precio, QStringLiteral("60"));
    EXPECT_TRUE(r.Componentes.isEmpty());

    DialogScript dialogs;
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *f = static_cast<TPtoFIEBDCParametricaFrm *>(d);
            EXPECT_TRUE(f->AcceptarBtn->isEnabled());
            f->ComboBoxOpc[0]->setCurrentIndex(1);
            f->AcceptarBtn->click();
            return d->result();
        },
        QStringLiteral("PtoFIEBDCParametricaFrm"));
    ResultadoParametrica s;
    ASSERT_TRUE(SeleccionarParametrica(definicion, QStringLiteral("E01$"), campo(QStringLiteral("UNIDAD"), QStringLiteral("E01$")),
                                       QString(), s));
    EXPECT_EQ(s.Codigo, QStringLiteral("E01b"));
    EXPECT_EQ(s.Precio, QStringLiteral("60"));
}

TEST_F(ParametricasEntregadas, TheDeliveredKerbIsDecomposedWithItsAuxiliaryMeans)
{
    const QString definicion = campo(QStringLiteral("PARAMETRICA"), QStringLiteral("E02$"));
    ASSERT_FALSE(definicion.isEmpty());
    ResultadoParametrica r;
    ASSERT_TRUE(EvaluarParametrica(definicion, QStringLiteral("E02$"), 1, -1, -1, -1, QString(), r));
    EXPECT_EQ(r.Codigo, QStringLiteral("E02a"));
    EXPECT_EQ(r.Resumen, QStringLiteral("Bordillo de hormigón colocado SOBRE HORMIGÓN"));
    // This definition yields components instead of a price, so the price stays an empty string,
    // not a zero.
    EXPECT_TRUE(r.Precio.isEmpty());
    EXPECT_EQ(r.MediosAuxiliares, QStringLiteral("0,02"));
    EXPECT_EQ(r.Componentes, QStringList{QStringLiteral("MT026")});
    // Each quantity list has one entry, matching the single component MT026: 2 in the first and 0
    // in the second.
    EXPECT_EQ(r.Cantidades1, QStringList{QStringLiteral("2")});
    EXPECT_EQ(r.Cantidades2, QStringList{QStringLiteral("0")});
}

} // namespace
