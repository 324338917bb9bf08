#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace kuvo::test {

// The test main puts KUVO_HOME as "home" inside the process folder.
QString programFolder() { return qEnvironmentVariable("KUVO_HOME"); }
QString processRoot() { return QFileInfo(programFolder()).absolutePath(); }

QString programLog()
{
    QFile f(QDir(programFolder()).filePath(QStringLiteral("Archivos/Kuvo.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QSize requestedScreen()
{
    const QStringList wh = qEnvironmentVariable("KUVO_TEST_SCREEN").split(u'x');
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

bool readChildUntil(QProcess &child, const QString &marker, QString &output, int seconds)
{
    for (int i = 0; i < seconds * 5; ++i) {
        if (output.contains(marker))
            return true;
        if (child.state() == QProcess::NotRunning && !child.bytesAvailable())
            break;
        child.waitForReadyRead(200);
        output += QString::fromUtf8(child.readAllStandardOutput());
    }
    return output.contains(marker);
}

void stopChild(QProcess &child)
{
    if (child.state() == QProcess::NotRunning)
        return;
    child.kill();
    child.waitForFinished(5000);
}

} // namespace kuvo::test
