/*
 * Runs the program's modal questions with the stock Qt dialogs and turns each outcome into the
 * value the caller works with: an Answer, a FileChoice, an optional or a bool. The dialogs built
 * here are held by Owned, because exec() runs an event loop in which their parent may be
 * destroyed, so the holder is tested again before a result is read. Opening and saving share
 * runFileDialog, while folder, font and integer use Qt's static functions. A cancelled dialog
 * comes back as nullopt, false or the answer that does nothing.
 */
#include "platform/ui/qtdialogs.h"

#include "platform/ui/windowfit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace kuvo::ui {
namespace {

QWidget *parentWidget()
{
    return dialogParent();
}

// A dialog on the heap, watched: closing its parent window while it runs deletes it, and then
// it must not be deleted again.
template <typename D>
class Owned
{
public:
    explicit Owned(D *dialog) : m_dialog(dialog) {}
    ~Owned() { delete m_dialog.data(); }
    // A copy going out of scope would delete the dialog under the other holder.
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    // Null once the dialog is gone, so after exec() test the holder before going through this.
    D *operator->() const { return m_dialog.data(); }
    explicit operator bool() const { return !m_dialog.isNull(); }

private:
    QPointer<D> m_dialog;
};

// message() uses this both to build the buttons and to find the answer for the one clicked, so
// each Answer needs a button of its own.
QMessageBox::StandardButton standardButton(Answer a)
{
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon icon(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

std::optional<FileChoice> runFileDialog(const FileDialogOptions &o, QFileDialog::AcceptMode mode)
{
    Owned<QFileDialog> dialog(new QFileDialog(parentWidget(), o.caption, o.folder, o.filter));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!o.selectedFilter.isEmpty())
        dialog->selectNameFilter(o.selectedFilter);
    dialog->setDefaultSuffix(o.defaultSuffix);
    // The Qt option says the opposite of ours, hence the negation.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !o.confirmOverwrite);
    // The order counts: exec() first, then whether the dialog outlived it, and only then its
    // files.
    if (dialog->exec() != QDialog::Accepted || !dialog || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    FileChoice choice;
    choice.path = dialog->selectedFiles().constFirst();
    // Without a filter text there is no entry to look up, and the filter fields stay as
    // constructed.
    if (!o.filter.isEmpty()) {
        choice.selectedFilter = dialog->selectedNameFilter();
        choice.filterIndex = filterIndexOf(o.filter, choice.selectedFilter);
    }
    return choice;
}

} // namespace

int filterIndexOf(const QString &filter, const QString &entry)
{
    const QStringList entries = filter.split(QStringLiteral(";;"));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).trimmed() == entry.trimmed())
            return static_cast<int>(i + 1);
    }
    return 0;
}

Answer QtDialogs::message(MessageKind kind, const QString &caption, const QString &text, Buttons buttons,
                          Answer defaultButton)
{
    const QList<Answer> answers = answersOf(buttons);
    QMessageBox::StandardButtons set;
    for (Answer a : answers)
        set |= standardButton(a);
    Owned<QMessageBox> box(new QMessageBox(icon(kind), caption, text, set, parentWidget()));
    // A default that is not among the buttons offered falls back to the first of them.
    box->setDefaultButton(standardButton(answers.contains(defaultButton) ? defaultButton : answers.constFirst()));
    // Escape and the window's close button answer Cancel, else No: the answer that does nothing.
    if (answers.contains(Answer::Cancel))
        box->setEscapeButton(QMessageBox::Cancel);
    else if (answers.contains(Answer::No))
        box->setEscapeButton(QMessageBox::No);
    box->exec();
    // The clicked button is read from the box, which is possible only if it outlived exec().
    if (box) {
        const auto clicked = box->standardButton(box->clickedButton());
        for (Answer a : answers) {
            if (standardButton(a) == clicked)
                return a;
        }
    }
    // Reached when the box was deleted while it ran, or when no offered button was clicked.
    return doNothingAnswer(buttons);
}

std::optional<FileChoice> QtDialogs::openFile(const FileDialogOptions &options)
{
    return runFileDialog(options, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtDialogs::saveFile(const FileDialogOptions &options)
{
    return runFileDialog(options, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::chooseFolder(const QString &caption, const QString &folder)
{
    const QString chosen = QFileDialog::getExistingDirectory(parentWidget(), caption, folder);
    // Qt reports a cancelled folder dialog as an empty string.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

bool QtDialogs::print(QPrinter *printer, const PrintDialogOptions &options)
{
    Owned<QPrintDialog> dialog(new QPrintDialog(printer, parentWidget()));
    if (!options.caption.isEmpty())
        dialog->setWindowTitle(options.caption);
    // A page range is offered only when the caller gives a positive last page.
    if (options.maxPage > 0) {
        dialog->setMinMax(options.minPage, options.maxPage);
        dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    // The holder is tested after exec() has returned: an accepted dialog that was deleted
    // meanwhile counts as cancelled.
    return dialog->exec() == QDialog::Accepted && dialog;
}

bool QtDialogs::printerSetup(QPrinter *printer, const QString &caption)
{
    Owned<QPageSetupDialog> dialog(new QPageSetupDialog(printer, parentWidget()));
    if (!caption.isEmpty())
        dialog->setWindowTitle(caption);
    return dialog->exec() == QDialog::Accepted && dialog;
}

std::optional<QFont> QtDialogs::chooseFont(const QFont &initial, const QString &caption)
{
    // On cancel getFont gives back the initial font, so only this flag tells cancelling from
    // keeping it.
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parentWidget(), caption);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<int> QtDialogs::getInteger(const QString &caption, const QString &label, int value, int minimum,
                                         int maximum, int step)
{
    // The number alone cannot show a cancel; the flag decides.
    bool ok = false;
    const int n = QInputDialog::getInt(parentWidget(), caption, label, value, minimum, maximum, step, &ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// The dialog stays the caller's: it is not put in an Owned and not deleted here. A null one counts
// as rejected.
int QtDialogs::execDialog(QDialog *dialog)
{
    return dialog ? dialog->exec() : QDialog::Rejected;
}

} // namespace kuvo::ui
