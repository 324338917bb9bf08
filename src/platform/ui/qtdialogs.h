#pragma once

#include "platform/ui/dialogs.h"

namespace kuvo::ui {

// The real Qt dialogs, each parented to the window the user works in and centred on it.
class QtDialogs : public Dialogs
{
public:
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
};

// Position (1-based) of entry in a Qt filter text; 0 when it is not there.
int filterIndexOf(const QString &filter, const QString &entry);

} // namespace kuvo::ui
