/*
 * Checks how a DialogScript behaves while it stands in for the object that dialogs() returns. A
 * message or form with no prepared answer, and an answer left unused, must each raise a nonfatal
 * failure that carries its text or name. Scripts can nest, and the end of one brings back the
 * object it replaced.
 */
#include "dialogscript.h"

#include <QDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using kuvo::test::DialogScript;
using namespace kuvo::ui;

namespace {

TEST(DialogScriptTest, AnUnexpectedDialogFailsTheTestWithItsText)
{
    EXPECT_NONFATAL_FAILURE(
        {
            DialogScript script;
            dialogs().warning(QStringLiteral("Certificación"), QStringLiteral("No hay líneas que certificar."));
        },
        "No hay líneas que certificar.");
}

TEST(DialogScriptTest, AnUnexpectedFormFailsTheTestWithItsName)
{
    EXPECT_NONFATAL_FAILURE(
        {
            DialogScript script;
            QDialog form;
            form.setObjectName(QStringLiteral("TFrm_Proveedor"));
            EXPECT_EQ(dialogs().execDialog(&form), int(QDialog::Rejected));
        },
        "TFrm_Proveedor");
}

TEST(DialogScriptTest, AnswersLeftUnusedFailTheTest)
{
    // No dialog is shown, so the answer is still waiting when the script is destroyed inside the
    // statement, where the macro can still catch the failure.
    EXPECT_NONFATAL_FAILURE(
        {
            DialogScript script;
            script.answerMessage(Answer::Yes, QStringLiteral("¿Guardar los cambios?"));
        },
        "¿Guardar los cambios?");
}

TEST(DialogScriptTest, UsedAnswersPassAndTheSeamBeforeComesBack)
{
    Dialogs *before = &dialogs();
    {
        DialogScript outer;
        {
            DialogScript inner;
            inner.answerMessage(Answer::No);
            EXPECT_EQ(&dialogs(), &inner);
            EXPECT_EQ(dialogs().question(QStringLiteral("Salir"), QStringLiteral("¿Salir?")), Answer::No);
        }
        EXPECT_EQ(&dialogs(), &outer);
    }
    EXPECT_EQ(&dialogs(), before);
}

} // namespace
