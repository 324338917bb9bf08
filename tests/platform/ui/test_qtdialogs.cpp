// The real dialogs, driven as a user would drive them (offscreen).
#include "platform/ui/qtdialogs.h"

#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include "../sys/qtprint.h"
#include "testenv.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace kuvo::ui;

namespace {

// Runs `act` on the modal dialog once it is up. A dialog still open after a while is closed,
// so that a broken test fails instead of hanging.
void whenModal(std::function<void(QWidget *)> act)
{
    // The timer is on the heap because whenModal returns before it fires. Call whenModal first and
    // open the dialog afterwards: the dialog call blocks its caller, and its event loop is what
    // lets this timer tick and reach the dialog.
    auto *timer = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    timer->setInterval(10);
    // The lambda outlives this function, so it keeps its own copy of `act` and a share of the
    // clock.
    QObject::connect(timer, &QTimer::timeout, [timer, started, act] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            // This runs inside the timer's own signal, so deletion is deferred. Stopping it before
            // `act` means each whenModal serves one dialog, even if the action lets more events
            // through.
            timer->deleteLater();
            timer->stop();
            act(w);
            // The action normally closes the dialog, and then it is no longer the active modal
            // one. If it is still up, it gets ten seconds more. With `w` as context, the shot is
            // dropped if the dialog is destroyed first.
            if (QApplication::activeModalWidget() == w)
                QTimer::singleShot(10000, w, [w] {
                    ADD_FAILURE() << "the dialog was left open";
                    if (auto *d = qobject_cast<QDialog *>(w))
                        d->reject();
                });
        } else if (started->elapsed() > 10000) {
            timer->deleteLater();
            timer->stop();
            ADD_FAILURE() << "no dialog came up";
        }
    });
    timer->start();
}

// One case: the buttons asked for, the default among them, what the user does and the answer that
// must come back.
struct Click
{
    const char *name;
    Buttons buttons;
    Answer defaultButton;
    QMessageBox::StandardButton clicked; // NoButton: press Escape
    Answer expected;
};

// GoogleTest finds this overload through the argument's type and prints the case by name when a
// test fails, instead of dumping its bytes.
void PrintTo(const Click &c, std::ostream *os)
{
    *os << c.name;
}

class MessageBoxTest : public ::testing::TestWithParam<Click>
{
};

TEST_P(MessageBoxTest, ShowsTheButtonsAndGivesTheOneClicked)
{
    const Click c = GetParam();
    QString title, text;
    bool defaultOk = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Capturing locals by reference works because message() blocks in this same function while the
    // box is up. The values are copied out here and checked once the call has returned.
    whenModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // A fatal assertion leaves only this lambda, not the test. The box then stays open until
        // whenModal rejects it, and message() can return.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Translates the default Answer to Qt's button; whatever is not Yes, No or Ok counts as
        // Cancel.
        defaultOk = box->defaultButton() == box->button(c.defaultButton == Answer::Yes ? QMessageBox::Yes
                                                         : c.defaultButton == Answer::No ? QMessageBox::No
                                                         : c.defaultButton == Answer::Ok ? QMessageBox::Ok
                                                                                         : QMessageBox::Cancel);
        if (c.clicked == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(box->button(c.clicked), Qt::LeftButton);
    });
    QtDialogs qt;
    const Answer a = qt.message(MessageKind::Question, QStringLiteral("Presupuestos"),
                                QStringLiteral("¿Recalcular el presupuesto?"), c.buttons, c.defaultButton);
    EXPECT_EQ(a, c.expected);
    EXPECT_EQ(title, QStringLiteral("Presupuestos"));
    EXPECT_EQ(text, QStringLiteral("¿Recalcular el presupuesto?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(defaultOk);
}

// The default differs from the expected answer wherever there is more than one button, so
// returning the default would fail. Both Escape cases have Yes as default: Escape must give No
// when there are two buttons, and Cancel when Cancel is offered.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxTest,
    ::testing::Values(Click{"yes_no_click_no", Buttons::YesNo, Answer::Yes, QMessageBox::No, Answer::No},
                      Click{"yes_no_cancel_click_yes", Buttons::YesNoCancel, Answer::No, QMessageBox::Yes, Answer::Yes},
                      Click{"ok_cancel_click_cancel", Buttons::OkCancel, Answer::Ok, QMessageBox::Cancel, Answer::Cancel},
                      Click{"ok_click_ok", Buttons::Ok, Answer::Ok, QMessageBox::Ok, Answer::Ok},
                      Click{"yes_no_escape", Buttons::YesNo, Answer::Yes, QMessageBox::NoButton, Answer::No},
                      Click{"yes_no_cancel_escape", Buttons::YesNoCancel, Answer::Yes, QMessageBox::NoButton,
                            Answer::Cancel}));

TEST(QtDialogsTest, ErrorsShowTheCriticalIcon)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        icon = box->icon();
        // Clicking Ok closes the box, which lets error() return.
        box->button(QMessageBox::Ok)->click();
    });
    QtDialogs().error(QStringLiteral("Error"), QStringLiteral("No se puede abrir la base de datos."));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// The captions are UTF-8 and include the & that marks the shortcut letter, since the button's text
// is compared whole.
struct BoxTexts
{
    int language;
    const char *yes, *no, *cancel;
};

void PrintTo(const BoxTexts &t, std::ostream *os)
{
    *os << kuvo::i18n::languageCode(t.language).toStdString();
}

class MessageBoxLanguageTest : public ::testing::TestWithParam<BoxTexts>
{
protected:
    // The language manager is one instance shared by the whole process. TearDown runs even after a
    // failed assertion, so the next test starts in Castellano again.
    void TearDown() override { kuvo::i18n::LanguageManager::instance().setLanguage(kuvo::i18n::Castellano); }
};

// A question of the program asked in the interface language: Qt's buttons speak it too (Galician,
// which Qt does not ship, as Castellano).
TEST_P(MessageBoxLanguageTest, TheButtonsSpeakTheInterfaceLanguage)
{
    const BoxTexts t = GetParam();
    ASSERT_TRUE(kuvo::i18n::LanguageManager::instance().setLanguage(t.language));
    QStringList shown;
    whenModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        // Asks for the buttons by identity, so the order matches the expected list however the box
        // lays them out.
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            shown << box->button(b)->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QtDialogs().message(MessageKind::Question, QStringLiteral("Kuvo"), QStringLiteral("?"), Buttons::YesNoCancel,
                        Answer::Yes);
    EXPECT_EQ(shown, QStringList({QString::fromUtf8(t.yes), QString::fromUtf8(t.no), QString::fromUtf8(t.cancel)}));
}

// Castellano and Catalan differ only in the Cancel caption, so that is the text that tells them
// apart here.
INSTANTIATE_TEST_SUITE_P(Languages, MessageBoxLanguageTest,
                         ::testing::Values(BoxTexts{kuvo::i18n::Castellano, "&Sí", "&No", "Cancelar"},
                                           BoxTexts{kuvo::i18n::Catalan, "&Sí", "&No", "Cancel·la"},
                                           BoxTexts{kuvo::i18n::Gallego, "&Sí", "&No", "Cancelar"},
                                           BoxTexts{kuvo::i18n::Portugues, "&Sim", "&Não", "Cancelar"},
                                           BoxTexts{kuvo::i18n::Ingles, "&Yes", "&No", "Cancel"}));

// Gives a folder under the test process's own root, creating it when needed. mkpath also succeeds
// if it already exists, so tests can call this repeatedly and get the same path.
QString folder()
{
    const QString f = QDir(kuvo::test::processRoot()).filePath(QStringLiteral("dialogs"));
    QDir().mkpath(f);
    return f;
}

TEST(QtDialogsTest, SaveFileAddsTheSuffixAndGivesTheFilterChosen)
{
    FileDialogOptions o;
    o.caption = QStringLiteral("Exportar a");
    o.folder = folder();
    o.filter = QStringLiteral("Excel (*.xlsx);;HTML (*.html);;Texto (*.txt)");
    o.selectedFilter = QStringLiteral("HTML (*.html)");
    o.defaultSuffix = QStringLiteral("html");
    o.confirmOverwrite = false;
    QString title, startFilter;
    bool noConfirm = false;
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(d, nullptr);
        title = d->windowTitle();
        // Read before the selection below changes it, to see the filter the dialog opened with.
        startFilter = d->selectedNameFilter();
        noConfirm = d->testOption(QFileDialog::DontConfirmOverwrite);
        d->selectNameFilter(QStringLiteral("Texto (*.txt)"));
        // The name has no suffix, so the default one is added: the result is informe.html even
        // though the filter chosen is the .txt one.
        d->selectFile(QStringLiteral("informe"));
        // QFileDialog makes accept() protected, while in QDialog it is public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(d)->accept();
    });
    const std::optional<FileChoice> c = QtDialogs().saveFile(o);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->path, QDir(folder()).filePath(QStringLiteral("informe.html")));
    EXPECT_EQ(c->selectedFilter, QStringLiteral("Texto (*.txt)"));
    // Filters are counted from 1: Texto is the third in the list.
    EXPECT_EQ(c->filterIndex, 3);
    EXPECT_EQ(title, QStringLiteral("Exportar a"));
    EXPECT_EQ(startFilter, QStringLiteral("HTML (*.html)"));
    EXPECT_TRUE(noConfirm);
}

TEST(QtDialogsTest, OpenFileGivesTheFileOrNothingWhenCancelled)
{
    const QString path = QDir(folder()).filePath(QStringLiteral("precios.bc3"));
    // Creates an empty file so that there is something to open; the temporary QFile closes it at
    // the end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    FileDialogOptions o;
    o.folder = folder();
    o.filter = QStringLiteral("FIEBDC (*.bc3)");
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        d->selectFile(path);
        static_cast<QDialog *>(d)->accept();
    });
    const std::optional<FileChoice> c = QtDialogs().openFile(o);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->path, path);
    EXPECT_EQ(c->filterIndex, 1);

    // The first whenModal is spent, so the second dialog needs its own.
    whenModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    EXPECT_FALSE(QtDialogs().openFile(o).has_value());
}

TEST(QtDialogsTest, ChooseFolder)
{
    // A subfolder other than the starting one, so giving back the initial folder would not pass.
    const QString chosen = QDir(folder()).filePath(QStringLiteral("copias"));
    QDir().mkpath(chosen);
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        d->setDirectory(chosen);
        static_cast<QDialog *>(d)->accept();
    });
    EXPECT_EQ(QtDialogs().chooseFolder(QStringLiteral("Carpeta"), folder()), chosen);
}

TEST(QtDialogsTest, IntegerInputGivesTheNumberOrNothing)
{
    int shownMax = 0;
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<QInputDialog *>(w);
        shownMax = d->intMaximum();
        // The numbers in the call are 1 and 99, so a 4 can only come from what was entered in the
        // dialog.
        d->setIntValue(4);
        static_cast<QDialog *>(d)->accept();
    });
    EXPECT_EQ(QtDialogs().getInteger(QStringLiteral("Imprimir"), QStringLiteral("Copias"), 1, 1, 99, 1), 4);
    EXPECT_EQ(shownMax, 99);

    whenModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    EXPECT_FALSE(QtDialogs().getInteger(QStringLiteral("Imprimir"), QStringLiteral("Copias"), 1, 1, 99, 1));
}

TEST(QtDialogsTest, FontDialogGivesTheFontChosen)
{
    QFont wanted(QStringLiteral("Liberation Sans"), 13);
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<QFontDialog *>(w);
        d->setCurrentFont(wanted);
        static_cast<QDialog *>(d)->accept();
    });
    const std::optional<QFont> f = QtDialogs().chooseFont(QFont(), QStringLiteral("Fuente"));
    ASSERT_TRUE(f.has_value());
    // Only the size is compared, so the result does not hang on Liberation Sans being installed.
    EXPECT_EQ(f->pointSize(), 13);

    whenModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    EXPECT_FALSE(QtDialogs().chooseFont(QFont(), QStringLiteral("Fuente")).has_value());
}

TEST(QtDialogsTest, PrintAndPrinterSetUpDialogs)
{
    QPrinter printer;
    QString title;
    whenModal([&](QWidget *w) {
        // Uses only what QWidget and QDialog offer, so the concrete class of the print dialog does
        // not matter.
        title = w->windowTitle();
        qobject_cast<QDialog *>(w)->accept();
    });
    EXPECT_TRUE(QtDialogs().print(&printer, PrintDialogOptions{QStringLiteral("Imprimir presupuesto"), 1, 3}));
    EXPECT_EQ(title, QStringLiteral("Imprimir presupuesto"));

    whenModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    EXPECT_FALSE(QtDialogs().printerSetup(&printer, QStringLiteral("Configurar impresora")));
}

TEST(QtDialogsTest, AnyDialogGivesItsResultCode)
{
    QDialog d;
    // 7 is neither Rejected (0) nor Accepted (1), so the code must come through unchanged. The
    // dialog lives on the test's stack and execDialog must not delete it.
    whenModal([](QWidget *w) { qobject_cast<QDialog *>(w)->done(7); });
    EXPECT_EQ(QtDialogs().execDialog(&d), 7);
}

} // namespace
