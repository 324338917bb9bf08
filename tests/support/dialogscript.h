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

} // namespace kuvo::test
