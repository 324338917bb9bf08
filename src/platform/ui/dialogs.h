#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <optional>

class QDialog;
class QPrinter;

namespace kuvo::ui {

enum class MessageKind { Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct FileDialogOptions
{
    QString caption;
    // The folder to start in; a path to a file there also proposes that file's name.
    QString folder;
    // Qt's form: "Libro de Excel (*.xlsx);;Todos los ficheros (*)".
    QString filter;
    // The entry of filter selected at start.
    QString selectedFilter;
    // Added to a name typed without one ("xlsx").
    QString defaultSuffix;
    // Save only: ask before replacing an existing file.
    bool confirmOverwrite = true;
};

struct FileChoice
{
    QString path;
    QString selectedFilter;
    // 1-based position of selectedFilter in the filter (as the forms number them); 0 for none.
    int filterIndex = 0;
};

struct PrintDialogOptions
{
    QString caption;
    // The page range offered, when maxPage > 0.
    int minPage = 0;
    int maxPage = 0;
};

// The one seam of every modal interaction of the program. The program uses the Qt dialogs
// (QtDialogs); a test installs ScriptedDialogs, which answers from a script and records what
// was shown.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A message box; defaultButton must be one of buttons (else the first is the default).
    virtual Answer message(MessageKind kind, const QString &caption, const QString &text, Buttons buttons,
                           Answer defaultButton) = 0;

    // Nothing when the user cancels.
    virtual std::optional<FileChoice> openFile(const FileDialogOptions &options) = 0;
    virtual std::optional<FileChoice> saveFile(const FileDialogOptions &options) = 0;
    virtual std::optional<QString> chooseFolder(const QString &caption, const QString &folder) = 0;

    // The print dialog and the printer set-up (page) dialog over the printer; false when cancelled.
    virtual bool print(QPrinter *printer, const PrintDialogOptions &options) = 0;
    virtual bool printerSetup(QPrinter *printer, const QString &caption) = 0;

    virtual std::optional<QFont> chooseFont(const QFont &initial, const QString &caption) = 0;

    // A whole number between minimum and maximum ("number of copies").
    virtual std::optional<int> getInteger(const QString &caption, const QString &label, int value, int minimum,
                                          int maximum, int step) = 0;

    // Any dialog shown modally (runtime-built dialogs, pickers, record forms): the result code
    // that QDialog::exec() gives.
    virtual int execDialog(QDialog *dialog) = 0;

    void information(const QString &caption, const QString &text);
    void warning(const QString &caption, const QString &text);
    void error(const QString &caption, const QString &text);
    Answer question(const QString &caption, const QString &text, Buttons buttons = Buttons::YesNo,
                    Answer defaultButton = Answer::Yes);
};

// The seam in use: the Qt dialogs unless another one was set.
Dialogs &dialogs();
// Sets the seam (nullptr: the Qt dialogs again) and gives back the one set before (nullptr
// when it was the Qt dialogs). The caller keeps ownership.
Dialogs *setDialogs(Dialogs *seam);

// The buttons as a list, in the order the message box shows them.
QList<Answer> answersOf(Buttons buttons);
// The answer that does nothing: Cancel, else No, else Ok.
Answer doNothingAnswer(Buttons buttons);

} // namespace kuvo::ui
