/*
 * Exercises a set of modal dialogs that answers from a queue instead of waiting for a user. The
 * fixture installs it behind `dialogs()`, so code under test asks its questions as usual. A test
 * queues its answers first, in the order the calls will come, then runs the code and checks the
 * returned values, the recorded dialogs and the collected failures. An answer that does not fit
 * the call is reported through the hook, and the caller gets a harmless result such as Cancel, No
 * or no value.
 */
#include "platform/ui/qtdialogs.h"
#include "platform/ui/scripteddialogs.h"

#include "../sys/qtprint.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kuvo::ui;

namespace {

// The seam with its failures collected, so that a test can look at them.
class Scripted : public ::testing::Test
{
protected:
    // The hook gathers messages in `failures` rather than failing the running test, because many
    // tests here provoke a failure on purpose and then read its text. `setDialogs` hands back the
    // object it replaces, which is kept for the destructor.
    Scripted()
    {
        script.setFailureHook([this](const QString &m) { failures << m; });
        previous = setDialogs(&script);
    }
    // The body of a destructor runs before the members are destroyed, so `dialogs()` stops
    // pointing at `script` while `script` still exists. Without this, the next test would ask
    // through a dead object.
    ~Scripted() override { setDialogs(previous); }

    ScriptedDialogs script;
    QStringList failures;
    Dialogs *previous = nullptr;
};

// Code as the modules write it: asks through the seam.
int deleteRows(int rows)
{
    const Answer a = dialogs().question(QStringLiteral("Borrar"), QStringLiteral("¿Borrar %1 partidas?").arg(rows),
                                        Buttons::YesNoCancel, Answer::No);
    // -1 stands for Cancel and 0 for No. The mismatch tests below rely on this: a misfit answer to
    // a YesNoCancel box comes back as Cancel, so they expect -1.
    if (a == Answer::Cancel)
        return -1;
    if (a == Answer::No)
        return 0;
    // The result is ignored, yet the call is still a modal one and uses up an answer. The Yes path
    // therefore needs two queued answers, the other two paths one.
    dialogs().information(QStringLiteral("Borrar"), QStringLiteral("Borradas %1 partidas.").arg(rows));
    return rows;
}

TEST_F(Scripted, AnswersInOrderAndRecordsWhatWasShown)
{
    // The optional text is a fragment to be found in what is shown: "¿Borrar 3" fits "¿Borrar 3
    // partidas?". The second answer has no text, so it accepts the closing message whatever it
    // says.
    script.answerMessage(Answer::Yes, QStringLiteral("¿Borrar 3")).answerMessage(Answer::Ok);
    EXPECT_EQ(deleteRows(3), 3);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(script.pendingAnswers(), 0);

    // An ASSERT, since `at(0)` and `at(1)` below would be out of range on a shorter list.
    ASSERT_EQ(script.shown().size(), 2);
    const ShownDialog &q = script.shown().at(0);
    EXPECT_EQ(q.kind, DialogKind::Message);
    EXPECT_EQ(q.messageKind, MessageKind::Question);
    EXPECT_EQ(q.caption, QStringLiteral("Borrar"));
    EXPECT_EQ(q.text, QStringLiteral("¿Borrar 3 partidas?"));
    EXPECT_EQ(q.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(q.defaultButton, Answer::No);
    EXPECT_EQ(script.shown().at(1).messageKind, MessageKind::Information);
    EXPECT_EQ(script.shown().at(1).text, QStringLiteral("Borradas 3 partidas."));
}

// One row for the parameterised test: a label, the buttons of the box, and the answer expected
// when nothing was queued.
struct Unanswered
{
    const char *name;
    Buttons buttons;
    Answer expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Unanswered`. Without it a failing case is printed as raw bytes, not by its name.
void PrintTo(const Unanswered &u, std::ostream *os)
{
    *os << u.name;
}

// `Scripted` already derives from `::testing::Test`, so just the parameter interface is added.
// Deriving from `TestWithParam` as well would bring in a second `Test` base and make its members
// ambiguous.
class UnansweredTest : public Scripted, public ::testing::WithParamInterface<Unanswered>
{
};

TEST_P(UnansweredTest, FailsWithTheTextAndAnswersWhatDoesNothing)
{
    // No answer is queued. The default button passed is Ok in each case, and the OkCancel row
    // still expects Cancel, so the fallback depends on the buttons and not on the default.
    const Answer a = dialogs().message(MessageKind::Warning, QStringLiteral("Presupuesto"),
                                       QStringLiteral("Texto del aviso"), GetParam().buttons, Answer::Ok);
    EXPECT_EQ(a, GetParam().expected);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("Texto del aviso"))) << failures.at(0).toStdString();
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("Presupuesto"))) << failures.at(0).toStdString();
    EXPECT_EQ(script.shown().size(), 1); // recorded all the same
}

// The fallback is Cancel where the box has it, otherwise No, and Ok when that is the sole button.
INSTANTIATE_TEST_SUITE_P(Buttons, UnansweredTest,
                         ::testing::Values(Unanswered{"ok", Buttons::Ok, Answer::Ok},
                                           Unanswered{"ok_cancel", Buttons::OkCancel, Answer::Cancel},
                                           Unanswered{"yes_no", Buttons::YesNo, Answer::No},
                                           Unanswered{"yes_no_cancel", Buttons::YesNoCancel, Answer::Cancel}));

TEST_F(Scripted, AnAnswerOfAnotherKindFailsNamingBoth)
{
    // A save-file answer waits at the head of the queue when a message box is asked for. The
    // failure has to name both sides: the kind that was queued and the text that was shown.
    script.answerSaveFile(QStringLiteral("/tmp/x.xlsx"));
    // The Cancel makes `deleteRows` return before its second message, which is why exactly one
    // failure is expected.
    EXPECT_EQ(deleteRows(2), -1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("guardar fichero"))) << failures.at(0).toStdString();
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("¿Borrar 2 partidas?"))) << failures.at(0).toStdString();
}

TEST_F(Scripted, AnAnswerForAnotherTextFails)
{
    // The kind is right this time, but "¿Cerrar" does not occur in "¿Borrar 2 partidas?", so the
    // Yes must not reach the caller.
    script.answerMessage(Answer::Yes, QStringLiteral("¿Cerrar"));
    EXPECT_EQ(deleteRows(2), -1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("¿Cerrar"))) << failures.at(0).toStdString();
}

TEST_F(Scripted, AButtonTheBoxDoesNotHaveFails)
{
    script.answerMessage(Answer::Cancel);
    // The question is asked with its default buttons, and Cancel is not among them. The result is
    // then No, as in the `yes_no` row above.
    EXPECT_EQ(dialogs().question(QStringLiteral("Salir"), QStringLiteral("¿Salir?")), Answer::No);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("Cancelar"))) << failures.at(0).toStdString();
}

TEST_F(Scripted, AnswersLeftOverAreReported)
{
    script.answerMessage(Answer::Yes, QStringLiteral("¿Borrar")).answerOpenFile(QStringLiteral("/x"));
    // No dialog was opened, so both answers remain. Each gives its own failure, in queue order,
    // and the queue is empty afterwards.
    script.verifyDone();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("¿Borrar"))) << failures.at(0).toStdString();
    EXPECT_TRUE(failures.at(1).contains(QStringLiteral("abrir fichero"))) << failures.at(1).toStdString();
    EXPECT_EQ(script.pendingAnswers(), 0);
}

TEST_F(Scripted, SaveFileGetsTheSuffixAndTheFilterPosition)
{
    FileDialogOptions o;
    o.caption = QStringLiteral("Exportar");
    o.folder = QStringLiteral("/home/obra/Exportar");
    o.filter = QStringLiteral("Excel (*.xlsx);;HTML (*.html);;Texto (*.txt)");
    o.selectedFilter = QStringLiteral("HTML (*.html)");
    o.defaultSuffix = QStringLiteral("xlsx");
    o.confirmOverwrite = false;

    // The three answers cover a path without a suffix, a path with a suffix and a named filter,
    // and an empty path, which means the user cancelled.
    script.answerSaveFile(QStringLiteral("/tmp/informe"))
        .answerSaveFile(QStringLiteral("/tmp/informe.txt"), QStringLiteral("Texto (*.txt)"))
        .answerSaveFile(QString());
    const std::optional<FileChoice> first = dialogs().saveFile(o);
    ASSERT_TRUE(first.has_value());
    // The suffix comes from `defaultSuffix`, not from the filter: the HTML filter is selected and
    // the path still ends in ".xlsx".
    EXPECT_EQ(first->path, QStringLiteral("/tmp/informe.xlsx"));
    EXPECT_EQ(first->selectedFilter, QStringLiteral("HTML (*.html)")); // the one selected at start
    // Filters count from 1 in the ";;" list: Excel is 1, HTML 2, Texto 3.
    EXPECT_EQ(first->filterIndex, 2);
    const std::optional<FileChoice> second = dialogs().saveFile(o);
    ASSERT_TRUE(second.has_value());
    // A path that already has a suffix is left as it is, even though the default is "xlsx".
    EXPECT_EQ(second->path, QStringLiteral("/tmp/informe.txt"));
    EXPECT_EQ(second->filterIndex, 3);
    EXPECT_FALSE(dialogs().saveFile(o).has_value()); // cancelled

    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    const ShownDialog &s = script.shown().at(0);
    EXPECT_EQ(s.kind, DialogKind::SaveFile);
    EXPECT_EQ(s.caption, QStringLiteral("Exportar"));
    EXPECT_EQ(s.file.folder, o.folder);
    EXPECT_EQ(s.file.filter, o.filter);
    EXPECT_EQ(s.file.defaultSuffix, QStringLiteral("xlsx"));
    EXPECT_FALSE(s.file.confirmOverwrite);
}

TEST_F(Scripted, AFilterTheDialogDoesNotOfferFails)
{
    FileDialogOptions o;
    o.filter = QStringLiteral("Excel (*.xls *.xlsx)");
    script.answerOpenFile(QStringLiteral("/tmp/a.csv"), QStringLiteral("CSV (*.csv)"));
    // A cancelled dialog gives no value either. It is the collected failure that tells the two
    // apart.
    EXPECT_FALSE(dialogs().openFile(o).has_value());
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(Scripted, OtherModalCallsAreAnsweredAndRecorded)
{
    QPrinter printer;
    QFont chosen(QStringLiteral("Liberation Sans"), 14);
    // Answers are queued in the order of the calls below, since kinds are checked against the head
    // of the queue.
    script.answerFolder(QStringLiteral("/tmp/copias"))
        .answerPrintWith([](QPrinter *p) {
            // The callback plays the user: it changes the caller's own printer, then returns true
            // to accept.
            p->setCopyCount(3);
            return true;
        })
        .answerPrinterSetup(false)
        .answerFont(chosen)
        .answerInteger(2, QStringLiteral("copias"))
        .answerInteger(9);

    EXPECT_EQ(dialogs().chooseFolder(QStringLiteral("Carpeta"), QStringLiteral("/tmp")), QStringLiteral("/tmp/copias"));
    EXPECT_TRUE(dialogs().print(&printer, PrintDialogOptions{QStringLiteral("Imprimir"), 1, 4}));
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_FALSE(dialogs().printerSetup(&printer, QStringLiteral("Impresora")));
    EXPECT_EQ(dialogs().chooseFont(QFont(), QStringLiteral("Fuente")), chosen);
    EXPECT_EQ(dialogs().getInteger(QStringLiteral("Imprimir"), QStringLiteral("Número de copias"), 1, 1, 5, 1), 2);
    // The Qt input never gives a number outside its range.
    EXPECT_FALSE(dialogs().getInteger(QStringLiteral("Imprimir"), QStringLiteral("Número de copias"), 1, 1, 5, 1));
    // The one failure belongs to the 9, outside the range 1 to 5. The refused printer setup was a
    // scripted answer and counts as none.
    EXPECT_EQ(failures.size(), 1);

    const QList<ShownDialog> &s = script.shown();
    // Six calls, six records: the rejected integer is recorded too.
    ASSERT_EQ(s.size(), 6);
    EXPECT_EQ(s.at(0).kind, DialogKind::Folder);
    EXPECT_EQ(s.at(0).file.folder, QStringLiteral("/tmp"));
    EXPECT_EQ(s.at(1).kind, DialogKind::Print);
    EXPECT_EQ(s.at(1).maxPage, 4);
    EXPECT_EQ(s.at(2).kind, DialogKind::PrinterSetup);
    EXPECT_EQ(s.at(3).kind, DialogKind::Font);
    EXPECT_EQ(s.at(4).kind, DialogKind::Integer);
    EXPECT_EQ(s.at(4).text, QStringLiteral("Número de copias"));
    EXPECT_EQ(s.at(4).maximum, 5);
}

// A record form built at run time, as the modules do.
class RecordForm : public QDialog
{
public:
    RecordForm()
    {
        // Object names are how the script matches a form to its answer and how the test finds the
        // widgets inside it.
        setObjectName(QStringLiteral("TFrm_Partida"));
        setWindowTitle(QStringLiteral("Partida"));
        auto *layout = new QVBoxLayout(this);
        code = new QLineEdit(this);
        code->setObjectName(QStringLiteral("edCodigo"));
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btAceptar"));
        check = new QPushButton(QStringLiteral("Comprobar"), this);
        check->setObjectName(QStringLiteral("btComprobar"));
        layout->addWidget(code);
        layout->addWidget(check);
        layout->addWidget(buttons);
        // A button box does not close its dialog by itself; without these two connections a click
        // would leave the form open.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // A question asked from inside the form goes through the seam too.
        connect(check, &QPushButton::clicked, this, [this] {
            if (dialogs().question(QStringLiteral("Partida"), QStringLiteral("¿Comprobar %1?").arg(code->text()))
                == Answer::Yes)
                checked = true;
        });
    }

    // Both widgets are children of the form, which deletes them.
    QLineEdit *code;
    QPushButton *check;
    bool checked = false;
};

TEST_F(Scripted, ADialogIsFilledAndClickedByTheTest)
{
    RecordForm form;
    QSignalSpy accepted(&form, &QDialog::accepted);
    bool wasVisible = false;
    // The form's answer comes first and the message second, because the question is asked while
    // the form's callback is still running.
    script
        .answerDialog(
            [&wasVisible](QDialog *d) {
                // Visibility is noted here since accepting hides the form before `execDialog`
                // returns.
                wasVisible = d->isVisible();
                auto *edit = d->findChild<QLineEdit *>(QStringLiteral("edCodigo"));
                QTest::keyClicks(edit, QStringLiteral("01.001"));
                QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btComprobar")), Qt::LeftButton);
                QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btAceptar")), Qt::LeftButton);
                // The click on `btAceptar` has already run `accept()`, so the result is set by the
                // form itself and merely passed on.
                return d->result();
            },
            QStringLiteral("TFrm_Partida"))
        .answerMessage(Answer::Yes, QStringLiteral("¿Comprobar 01.001?"));

    EXPECT_EQ(dialogs().execDialog(&form), int(QDialog::Accepted));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    // Exactly one signal: finishing the run with the returned result must not accept the form a
    // second time.
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(form.checked);
    EXPECT_EQ(form.code->text(), QStringLiteral("01.001"));

    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown().at(0).kind, DialogKind::Dialog);
    EXPECT_EQ(script.shown().at(0).objectName, QStringLiteral("TFrm_Partida"));
    EXPECT_EQ(script.shown().at(0).caption, QStringLiteral("Partida"));
}

TEST_F(Scripted, ADialogWithoutAnAnswerIsRejectedAndFails)
{
    RecordForm form;
    // The queued answer is for another object name, so its callback's Accepted must not become the
    // result.
    script.answerDialog([](QDialog *) { return int(QDialog::Accepted); }, QStringLiteral("TFrm_Otra"));
    EXPECT_EQ(dialogs().execDialog(&form), int(QDialog::Rejected));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("TFrm_Partida"))) << failures.at(0).toStdString();
    // A failure does not stop later calls from being checked: the second run is rejected and
    // reported on its own.
    EXPECT_EQ(dialogs().execDialog(&form), int(QDialog::Rejected));
    EXPECT_EQ(failures.size(), 2);
}

TEST_F(Scripted, TheQtDialogsComeBackWhenTheSeamIsCleared)
{
    EXPECT_EQ(&dialogs(), &script);
    // Clearing returns the object that was installed; the cast on the next line shows that a
    // `QtDialogs` then takes its place.
    EXPECT_EQ(setDialogs(nullptr), &script);
    EXPECT_NE(dynamic_cast<QtDialogs *>(&dialogs()), nullptr);
    setDialogs(&script);
}

} // namespace
