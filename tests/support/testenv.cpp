#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

} // namespace kuvo::test
