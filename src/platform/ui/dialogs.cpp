#include "platform/ui/dialogs.h"

#include "platform/ui/qtdialogs.h"

namespace kuvo::ui {
namespace {

Dialogs *g_seam = nullptr;

} // namespace

void Dialogs::information(const QString &caption, const QString &text)
{
    message(MessageKind::Information, caption, text, Buttons::Ok, Answer::Ok);
}

void Dialogs::warning(const QString &caption, const QString &text)
{
    message(MessageKind::Warning, caption, text, Buttons::Ok, Answer::Ok);
}

void Dialogs::error(const QString &caption, const QString &text)
{
    message(MessageKind::Error, caption, text, Buttons::Ok, Answer::Ok);
}

Answer Dialogs::question(const QString &caption, const QString &text, Buttons buttons, Answer defaultButton)
{
    return message(MessageKind::Question, caption, text, buttons, defaultButton);
}

Dialogs &dialogs()
{
    static QtDialogs qtDialogs;
    return g_seam ? *g_seam : qtDialogs;
}

Dialogs *setDialogs(Dialogs *seam)
{
    Dialogs *previous = g_seam;
    g_seam = seam;
    return previous;
}

QList<Answer> answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    }
    return {Answer::Ok};
}

Answer doNothingAnswer(Buttons buttons)
{
    const QList<Answer> answers = answersOf(buttons);
    if (answers.contains(Answer::Cancel))
        return Answer::Cancel;
    if (answers.contains(Answer::No))
        return Answer::No;
    return Answer::Ok;
}

} // namespace kuvo::ui
