#pragma once

#include "platform/ui/dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>

namespace kuvo::ui {

enum class DialogKind { Message, OpenFile, SaveFile, Folder, Print, PrinterSetup, Font, Integer, Dialog };

// One modal call as the code made it.
struct ShownDialog
{
    DialogKind kind = DialogKind::Message;
    QString caption;
    QString text; // message text; label of an integer input
    MessageKind messageKind = MessageKind::Information;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::Ok;
    FileDialogOptions file; // file dialogs; a folder dialog fills caption and folder
    int minPage = 0, maxPage = 0;
    QFont font;
    int value = 0, minimum = 0, maximum = 0;
    QString objectName; // execDialog: the dialog's objectName and class
    QString className;
};

// The seam for tests: records every modal call and answers each from a queue of expected
// calls, in order. A call that finds no answer, or an answer of another kind, calls the failure
// hook with the text of what was shown and gives the answer that does nothing (Cancel or No,
// a cancelled dialog, QDialog::Rejected), so that the code under test ends quickly.
class ScriptedDialogs : public Dialogs
{
public:
    using FailureHook = std::function<void(const QString &message)>;
    // Gets the dialog, shown (not modal) while it runs: may fill it and click it; returns the
    // result code that exec() would give.
    using DialogAnswer = std::function<int(QDialog *dialog)>;
    // May set the printer up as the user would; returns whether the dialog was accepted.
    using PrintAnswer = std::function<bool(QPrinter *printer)>;

    ScriptedDialogs();

    void setFailureHook(FailureHook hook);

    // The answers, in the order the calls will come. Where match is given, the call must show
    // it: part of the message text or of the caption; for execDialog, the dialog's objectName.
    ScriptedDialogs &answerMessage(Answer answer, const QString &match = {});
    // An empty path cancels. selectedFilter: the filter entry the user ends on (default: the
    // one selected at start).
    ScriptedDialogs &answerOpenFile(const QString &path, const QString &selectedFilter = {},
                                    const QString &match = {});
    // As the Qt dialog does, defaultSuffix is added to a name given without a suffix.
    ScriptedDialogs &answerSaveFile(const QString &path, const QString &selectedFilter = {},
                                    const QString &match = {});
    ScriptedDialogs &answerFolder(const QString &path, const QString &match = {});
    ScriptedDialogs &answerPrint(bool accept, const QString &match = {});
    ScriptedDialogs &answerPrintWith(PrintAnswer answer, const QString &match = {});
    ScriptedDialogs &answerPrinterSetup(bool accept, const QString &match = {});
    ScriptedDialogs &answerFont(std::optional<QFont> font, const QString &match = {});
    ScriptedDialogs &answerInteger(std::optional<int> value, const QString &match = {});
    ScriptedDialogs &answerDialog(DialogAnswer answer, const QString &objectName = {});

    // Everything shown so far, answered or not.
    const QList<ShownDialog> &shown() const { return m_shown; }
    qsizetype pendingAnswers() const { return static_cast<qsizetype>(m_answers.size()); }
    // Reports every answer that no call used, then forgets them.
    void verifyDone();

    // "Pregunta «Caption»: text [Sí/No]": what a failure names.
    static QString describe(const ShownDialog &shown);
    static QString kindName(DialogKind kind);

    Answer message(MessageKind kind, const QString &caption, const QString &text, Buttons buttons,
                   Answer defaultButton) override;
    std::optional<FileChoice> openFile(const FileDialogOptions &options) override;
    std::optional<FileChoice> saveFile(const FileDialogOptions &options) override;
    std::optional<QString> chooseFolder(const QString &caption, const QString &folder) override;
    bool print(QPrinter *printer, const PrintDialogOptions &options) override;
    bool printerSetup(QPrinter *printer, const QString &caption) override;
    std::optional<QFont> chooseFont(const QFont &initial, const QString &caption) override;
    std::optional<int> getInteger(const QString &caption, const QString &label, int value, int minimum, int maximum,
                                  int step) override;
    int execDialog(QDialog *dialog) override;

private:
    struct Expected
    {
        DialogKind kind = DialogKind::Message;
        QString match;
        Answer answer = Answer::Ok;
        QString path;
        QString selectedFilter;
        PrintAnswer print;
        bool accept = false;
        std::optional<QFont> font;
        std::optional<int> integer;
        DialogAnswer dialog;
    };

    ScriptedDialogs &expect(Expected e);
    // The answer for the call just recorded, or nothing after reporting the failure.
    std::optional<Expected> take(const ShownDialog &shown);
    void fail(const QString &message);
    std::optional<FileChoice> fileAnswer(const ShownDialog &shown, bool save);

    FailureHook m_hook;
    std::deque<Expected> m_answers;
    QList<ShownDialog> m_shown;
};

} // namespace kuvo::ui
