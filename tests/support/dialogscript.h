#pragma once

#include "platform/ui/scripteddialogs.h"

namespace kuvo::test {

// The dialogs seam of one test: installed for the life of the object (the one before comes
// back after). A modal call with no answer queued fails the running test at once with the text
// of that dialog; answers left unused when the object goes fail it too.
//
//   DialogScript dialogs;
//   dialogs.answerMessage(kuvo::ui::Answer::Yes, "¿Borrar");
class DialogScript : public kuvo::ui::ScriptedDialogs
{
public:
    DialogScript();
    ~DialogScript() override;
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

private:
    kuvo::ui::Dialogs *m_previous;
};

// A seam that cancels every file, folder, print, printer, font and number dialog; a subclass
// says how messages and forms are answered.
class CancellingDialogs : public kuvo::ui::Dialogs
{
public:
    std::optional<kuvo::ui::FileChoice> openFile(const kuvo::ui::FileDialogOptions &) override { return std::nullopt; }
    std::optional<kuvo::ui::FileChoice> saveFile(const kuvo::ui::FileDialogOptions &) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return std::nullopt; }
    bool print(QPrinter *, const kuvo::ui::PrintDialogOptions &) override { return false; }
    bool printerSetup(QPrinter *, const QString &) override { return false; }
    std::optional<QFont> chooseFont(const QFont &, const QString &) override { return std::nullopt; }
    std::optional<int> getInteger(const QString &, const QString &, int, int, int, int) override
    {
        return std::nullopt;
    }
};

} // namespace kuvo::test
