#include "platform/sys/desktop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace kuvo::sys {

namespace {
DesktopOpener &opener()
{
    static DesktopOpener o;
    return o;
}

// xdg-open's exit status says whether a program took the file (QDesktopServices only says
// that xdg-open started). Most desktops hand the file over and return at once; without a
// desktop of its own xdg-open runs the program in the foreground, so after a short wait a
// running xdg-open counts as opened and is left to finish on its own.
constexpr int kDesktopWaitMs = 2000;

bool runXdgOpen(const QString &argument)
{
    auto *process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({argument});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel); // its reasons, on our stderr as before
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (QCoreApplication::instance()) {
        // Windows keep painting meanwhile; what the user types waits for the loop after this one.
        QEventLoop loop;
        QTimer::singleShot(kDesktopWaitMs, &loop, &QEventLoop::quit);
        QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
        if (process->state() != QProcess::NotRunning)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        process->waitForFinished(kDesktopWaitMs);
    }
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}
} // namespace

bool openWithDesktop(const QString &pathOrUrl)
{
    if (opener())
        return opener()(pathOrUrl);
    if (pathOrUrl.isEmpty())
        return false;
    // An address ("https://…", "mailto:…") goes as it is; anything else is a local file, given
    // whole so that no name can pass for an option.
    const bool address = !pathOrUrl.startsWith(u'/') && QUrl(pathOrUrl).scheme().size() > 1;
    return runXdgOpen(address ? pathOrUrl : QFileInfo(pathOrUrl).absoluteFilePath());
}

void setDesktopOpener(DesktopOpener o)
{
    opener() = std::move(o);
}

} // namespace kuvo::sys
