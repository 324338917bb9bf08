#pragma once

#include <QSize>
#include <QString>

class QProcess;

namespace kuvo::test {

// The private folder of this test process: KUVO_HOME, the XDG folders and TMPDIR live in it.
QString processRoot();
// The program folder of this test process (KUVO_HOME).
QString programFolder();
// What the program's log (Archivos/Kuvo.log in the program folder) holds so far; empty without one.
QString programLog();
// Path of the running test executable (for tests that start a second process).
QString executablePath();

// The size of the offscreen screen that "--kuvo-screen=WxH" asked for; invalid without it.
QSize requestedScreen();

// A test process may be started again as a helper child: "--kuvo-child=<name> args...".
// A child registers itself with this macro-free helper from a static initialiser.
using ChildMain = int (*)(const QStringList &args);
bool registerChild(const char *name, ChildMain main);

// Reads a child's output into `output` until it holds `marker` (true), or the child ends or
// `seconds` pass (false).
bool readChildUntil(QProcess &child, const QString &marker, QString &output, int seconds = 60);
// Ends a child still running.
void stopChild(QProcess &child);

} // namespace kuvo::test
