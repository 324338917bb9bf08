#pragma once

#include <QString>

#include <functional>

namespace kuvo::sys {

// Opens a file or an address with the program the desktop associates with it (the shell's
// "open", through xdg-open). False when the desktop could not: no xdg-open, or xdg-open failed
// (no program for the file, a missing file). Waits a moment at most, painting the windows.
// Tests replace the opener to record the calls.
bool openWithDesktop(const QString &pathOrUrl);

using DesktopOpener = std::function<bool(const QString &pathOrUrl)>;
// Installs another opener; an empty one brings back the desktop's.
void setDesktopOpener(DesktopOpener opener);

} // namespace kuvo::sys
