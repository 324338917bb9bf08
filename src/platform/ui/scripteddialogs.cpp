/*
 * Answers modal calls from a queue filled beforehand, so that code which asks the user can run
 * unattended. The answer... methods append to the queue; each override describes its call in a
 * ShownDialog and passes it to take(), which records it, removes the front answer and checks that
 * the two fit. The override then turns that answer into the result a real dialog would give.
 * Mismatches go through fail(), after which the call ends as if cancelled. Answers must be queued
 * before the call that needs them, and verifyDone() belongs at the end, to report those left over.
 */
#include "platform/ui/scripteddialogs.h"

#include "platform/ui/qtdialogs.h"

#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QtDebug>

namespace kuvo::ui {
namespace {

QString answerName(Answer a)
{
    switch (a) {
    case Answer::Ok:
        return QStringLiteral("Aceptar");
    case Answer::Cancel:
        return QStringLiteral("Cancelar");
    case Answer::Yes:
        return QStringLiteral("Sí");
    case Answer::No:
        return QStringLiteral("No");
    }
    return {};
}

QString messageKindName(MessageKind k)
{
    switch (k) {
    case MessageKind::Information:
        return QStringLiteral("Información");
    case MessageKind::Warning:
        return QStringLiteral("Aviso");
    case MessageKind::Error:
        return QStringLiteral("Error");
    case MessageKind::Question:
        return QStringLiteral("Pregunta");
    }
    return {};
}

// An empty match accepts any call of the right kind. A dialog's objectName must be equal as a
// whole; elsewhere a part is enough, with upper and lower case told apart.
bool matches(const ShownDialog &s, const QString &match)
{
    if (match.isEmpty())
        return true;
    if (s.kind == DialogKind::Dialog)
        return s.objectName == match;
    // Only messages and integer inputs fill text; for the other kinds that get here the caption
    // alone can match.
    return s.text.contains(match) || s.caption.contains(match);
}

} // namespace

ScriptedDialogs::ScriptedDialogs() = default;

void ScriptedDialogs::setFailureHook(FailureHook hook)
{
    m_hook = std::move(hook);
}

// The hook replaces the log output. When it returns, the caller goes on and must still produce a
// result of its own.
void ScriptedDialogs::fail(const QString &message)
{
    if (m_hook)
        m_hook(message);
    else
        qCritical().noquote() << message;
}

// Appends at the back while take() removes from the front, so the first answer queued meets the
// first call. Returning the object lets the answers be chained.
ScriptedDialogs &ScriptedDialogs::expect(Expected e)
{
    m_answers.push_back(std::move(e));
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerMessage(Answer answer, const QString &match)
{
    Expected e;
    e.kind = DialogKind::Message;
    e.match = match;
    e.answer = answer;
    return expect(std::move(e));
}

ScriptedDialogs &ScriptedDialogs::answerOpenFile(const QString &path, const QString &selectedFilter,
                                                 const QString &match)
{
    Expected e;
    e.kind = DialogKind::OpenFile;
    e.match = match;
    e.path = path;
    e.selectedFilter = selectedFilter;
    return expect(std::move(e));
}

ScriptedDialogs &ScriptedDialogs::answerSaveFile(const QString &path, const QString &selectedFilter,
                                                 const QString &match)
{
    Expected e;
    e.kind = DialogKind::SaveFile;
    e.match = match;
    e.path = path;
    e.selectedFilter = selectedFilter;
    return expect(std::move(e));
}

ScriptedDialogs &ScriptedDialogs::answerFolder(const QString &path, const QString &match)
{
    Expected e;
    e.kind = DialogKind::Folder;
    e.match = match;
    e.path = path;
    return expect(std::move(e));
}

ScriptedDialogs &ScriptedDialogs::answerPrintWith(PrintAnswer answer, const QString &match)
{
    Expected e;
    e.kind = DialogKind::Print;
    e.match = match;
    e.print = std::move(answer);
    return expect(std::move(e));
}

// Wraps the fixed result in a callable that leaves the printer alone, so print() has one form of
// answer to run.
ScriptedDialogs &ScriptedDialogs::answerPrint(bool accept, const QString &match)
{
    return answerPrintWith([accept](QPrinter *) { return accept; }, match);
}

ScriptedDialogs &ScriptedDialogs::answerPrinterSetup(bool accept, const QString &match)
{
    Expected e;
    e.kind = DialogKind::PrinterSetup;
    e.match = match;
    e.accept = accept;
    return expect(std::move(e));
}

// An empty optional stands for a cancelled font dialog.
ScriptedDialogs &ScriptedDialogs::answerFont(std::optional<QFont> font, const QString &match)
{
    Expected e;
    e.kind = DialogKind::Font;
    e.match = match;
    e.font = std::move(font);
    return expect(std::move(e));
}

// An empty optional cancels. A number is checked only in getInteger(), since the range is not
// known until the call comes.
ScriptedDialogs &ScriptedDialogs::answerInteger(std::optional<int> value, const QString &match)
{
    Expected e;
    e.kind = DialogKind::Integer;
    e.match = match;
    e.integer = value;
    return expect(std::move(e));
}

ScriptedDialogs &ScriptedDialogs::answerDialog(DialogAnswer answer, const QString &objectName)
{
    Expected e;
    e.kind = DialogKind::Dialog;
    e.match = objectName;
    e.dialog = std::move(answer);
    return expect(std::move(e));
}

QString ScriptedDialogs::kindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Message:
        return QStringLiteral("mensaje");
    case DialogKind::OpenFile:
        return QStringLiteral("abrir fichero");
    case DialogKind::SaveFile:
        return QStringLiteral("guardar fichero");
    case DialogKind::Folder:
        return QStringLiteral("elegir carpeta");
    case DialogKind::Print:
        return QStringLiteral("imprimir");
    case DialogKind::PrinterSetup:
        return QStringLiteral("configurar impresora");
    case DialogKind::Font:
        return QStringLiteral("fuente");
    case DialogKind::Integer:
        return QStringLiteral("número entero");
    case DialogKind::Dialog:
        return QStringLiteral("diálogo");
    }
    return {};
}

// Builds the text from the recorded call alone, so it also works on entries of shown() after their
// dialog is gone.
QString ScriptedDialogs::describe(const ShownDialog &s)
{
    switch (s.kind) {
    case DialogKind::Message: {
        QStringList buttons;
        for (Answer a : answersOf(s.buttons))
            buttons << answerName(a);
        return QStringLiteral("%1 «%2»: %3 [%4]")
            .arg(messageKindName(s.messageKind), s.caption, s.text, buttons.join(QLatin1Char('/')));
    }
    case DialogKind::OpenFile:
    case DialogKind::SaveFile:
        return QStringLiteral("%1 «%2» en «%3» (%4)").arg(kindName(s.kind), s.caption, s.file.folder, s.file.filter);
    case DialogKind::Folder:
        return QStringLiteral("%1 «%2» en «%3»").arg(kindName(s.kind), s.caption, s.file.folder);
    case DialogKind::Integer:
        // The three strings fill %1 to %3 together, then each number takes the lowest marker left:
        // value, minimum, maximum. An input "Copias" labelled "Cuántas", at 1 in 1 to 99, reads
        // "número entero «Copias»: Cuántas (1, 1..99)".
        return QStringLiteral("%1 «%2»: %3 (%4, %5..%6)")
            .arg(kindName(s.kind), s.caption, s.text)
            .arg(s.value)
            .arg(s.minimum)
            .arg(s.maximum);
    case DialogKind::Dialog:
        return QStringLiteral("%1 %2 «%3» (%4)").arg(kindName(s.kind), s.objectName, s.caption, s.className);
    // These kinds are named by kind and caption only, in the return after the switch.
    case DialogKind::Print:
    case DialogKind::PrinterSetup:
    case DialogKind::Font:
        break;
    }
    return QStringLiteral("%1 «%2»").arg(kindName(s.kind), s.caption);
}

std::optional<ScriptedDialogs::Expected> ScriptedDialogs::take(const ShownDialog &shown)
{
    // Recorded before any check, so shown() also holds the calls that fail below.
    m_shown.append(shown);
    if (m_answers.empty()) {
        fail(QStringLiteral("Diálogo no esperado: %1").arg(describe(shown)));
        return std::nullopt;
    }
    // The answer leaves the queue before it is checked, so one that does not fit is used up too.
    // With a message answer and then a font answer queued, a font call fails and spends the
    // message answer; a second font call gets the font answer.
    Expected e = std::move(m_answers.front());
    m_answers.pop_front();
    if (e.kind != shown.kind) {
        fail(QStringLiteral("Se esperaba %1 y se mostró: %2").arg(kindName(e.kind), describe(shown)));
        return std::nullopt;
    }
    if (!matches(shown, e.match)) {
        fail(QStringLiteral("Se esperaba %1 con «%2» y se mostró: %3").arg(kindName(e.kind), e.match, describe(shown)));
        return std::nullopt;
    }
    return e;
}

void ScriptedDialogs::verifyDone()
{
    while (!m_answers.empty()) {
        // Taken off the queue before it is reported, so pendingAnswers() no longer counts it when
        // the hook runs.
        const Expected e = std::move(m_answers.front());
        m_answers.pop_front();
        fail(QStringLiteral("Respuesta sin usar: %1%2")
                 .arg(kindName(e.kind), e.match.isEmpty() ? QString() : QStringLiteral(" «%1»").arg(e.match)));
    }
}

Answer ScriptedDialogs::message(MessageKind kind, const QString &caption, const QString &text, Buttons buttons,
                                Answer defaultButton)
{
    ShownDialog s;
    s.kind = DialogKind::Message;
    s.messageKind = kind;
    s.caption = caption;
    s.text = text;
    s.buttons = buttons;
    s.defaultButton = defaultButton;
    const std::optional<Expected> e = take(s);
    // take() has already reported the reason; here only a harmless result is left to give.
    if (!e)
        return doNothingAnswer(buttons);
    // The script may only press a button that the box offers: Yes for a box with just Ok is a
    // failure, not an answer.
    if (!answersOf(buttons).contains(e->answer)) {
        fail(QStringLiteral("La respuesta %1 no es un botón de: %2").arg(answerName(e->answer), describe(s)));
        return doNothingAnswer(buttons);
    }
    return e->answer;
}

// Common to opening and saving; save only decides whether the default suffix may be added.
std::optional<FileChoice> ScriptedDialogs::fileAnswer(const ShownDialog &s, bool save)
{
    const std::optional<Expected> e = take(s);
    // An empty path is a scripted cancel and reports nothing, unlike a missing answer, which
    // take() has reported.
    if (!e || e->path.isEmpty())
        return std::nullopt;
    FileChoice choice;
    choice.path = e->path;
    // With the default suffix "pdf", "informe" becomes "informe.pdf", while "informe.txt" stays as
    // it is.
    if (save && !s.file.defaultSuffix.isEmpty() && QFileInfo(choice.path).suffix().isEmpty())
        choice.path += QLatin1Char('.') + s.file.defaultSuffix;
    if (!s.file.filter.isEmpty()) {
        // The scripted entry comes first, then the one the caller had selected, then the first
        // entry of the filter text.
        choice.selectedFilter = !e->selectedFilter.isEmpty()     ? e->selectedFilter
                                : !s.file.selectedFilter.isEmpty() ? s.file.selectedFilter
                                                                   : s.file.filter.section(QStringLiteral(";;"), 0, 0);
        choice.filterIndex = filterIndexOf(s.file.filter, choice.selectedFilter);
        // Index 0 means the entry is not in the filter text, whether it came from the script or
        // from the caller's own selection. It is reported and the call ends as cancelled.
        if (choice.filterIndex == 0) {
            fail(QStringLiteral("El filtro «%1» no está en: %2").arg(choice.selectedFilter, describe(s)));
            return std::nullopt;
        }
    }
    return choice;
}

std::optional<FileChoice> ScriptedDialogs::openFile(const FileDialogOptions &options)
{
    ShownDialog s;
    s.kind = DialogKind::OpenFile;
    s.caption = options.caption;
    s.file = options;
    return fileAnswer(s, false);
}

std::optional<FileChoice> ScriptedDialogs::saveFile(const FileDialogOptions &options)
{
    ShownDialog s;
    s.kind = DialogKind::SaveFile;
    s.caption = options.caption;
    s.file = options;
    return fileAnswer(s, true);
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString &caption, const QString &folder)
{
    ShownDialog s;
    s.kind = DialogKind::Folder;
    s.caption = caption;
    s.file.caption = caption;
    // Kept in the file options because describe() reads the folder from there.
    s.file.folder = folder;
    const std::optional<Expected> e = take(s);
    if (!e || e->path.isEmpty())
        return std::nullopt;
    return e->path;
}

bool ScriptedDialogs::print(QPrinter *printer, const PrintDialogOptions &options)
{
    ShownDialog s;
    s.kind = DialogKind::Print;
    s.caption = options.caption;
    s.minPage = options.minPage;
    s.maxPage = options.maxPage;
    const std::optional<Expected> e = take(s);
    // The callable runs only once kind and match have fitted, and gets the caller's own printer,
    // so what it sets there remains. An empty callable counts as a cancelled dialog.
    return e && e->print && e->print(printer);
}

// The printer is not passed on: this answer can accept or cancel but changes no setting.
bool ScriptedDialogs::printerSetup(QPrinter *, const QString &caption)
{
    ShownDialog s;
    s.kind = DialogKind::PrinterSetup;
    s.caption = caption;
    const std::optional<Expected> e = take(s);
    return e && e->accept;
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont &initial, const QString &caption)
{
    ShownDialog s;
    s.kind = DialogKind::Font;
    s.caption = caption;
    s.font = initial;
    const std::optional<Expected> e = take(s);
    if (!e)
        return std::nullopt;
    // May itself be empty, when the script cancels the dialog.
    return e->font;
}

// The step is neither recorded nor checked against the answer.
std::optional<int> ScriptedDialogs::getInteger(const QString &caption, const QString &label, int value, int minimum,
                                               int maximum, int)
{
    ShownDialog s;
    s.kind = DialogKind::Integer;
    s.caption = caption;
    s.text = label;
    s.value = value;
    s.minimum = minimum;
    s.maximum = maximum;
    const std::optional<Expected> e = take(s);
    if (!e || !e->integer)
        return std::nullopt;
    // The Qt input cannot give a number outside its range.
    if (*e->integer < minimum || *e->integer > maximum) {
        // An answer of 120 for a range of 1 to 99 ends here, reported and then treated as
        // cancelled.
        fail(QStringLiteral("El número %1 está fuera de: %2").arg(*e->integer).arg(describe(s)));
        return std::nullopt;
    }
    return e->integer;
}

int ScriptedDialogs::execDialog(QDialog *dialog)
{
    ShownDialog s;
    s.kind = DialogKind::Dialog;
    // A null dialog is still recorded, with empty names, and still uses up an answer before the
    // call returns Rejected.
    if (dialog) {
        s.caption = dialog->windowTitle();
        s.objectName = dialog->objectName();
        s.className = QString::fromLatin1(dialog->metaObject()->className());
    }
    const std::optional<Expected> e = take(s);
    if (!e || !dialog)
        return QDialog::Rejected;
    // exec() shows the dialog: forms that fill themselves when shown must do so here as well.
    QPointer<QDialog> guard(dialog);
    dialog->show();
    // The callable's return value is the result, whatever code the dialog itself holds after being
    // clicked. An empty callable rejects.
    const int result = e->dialog ? e->dialog(dialog) : int(QDialog::Rejected);
    // The callable may have deleted the dialog, and then it must not be touched. Otherwise it is
    // hidden, as after exec(), and given the same code, so that a caller reading result() agrees
    // with one using the return value.
    if (guard) {
        dialog->hide();
        dialog->setResult(result);
    }
    return result;
}

} // namespace kuvo::ui
