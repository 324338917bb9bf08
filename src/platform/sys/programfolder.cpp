#include "platform/sys/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace kuvo::sys {

QString ProgramFolder::resolve(const QString &kuvoHome, const QString &executableFolder)
{
    QString folder;
    if (!kuvoHome.isEmpty()) {
        folder = QDir(kuvoHome).absolutePath();
    } else {
        const QFileInfo exe(executableFolder);
        if (!executableFolder.isEmpty() && exe.isDir() && exe.isWritable())
            folder = exe.absoluteFilePath();
        else
            folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    folder = QDir::cleanPath(folder);
    QDir().mkpath(folder);
    return folder;
}

QString ProgramFolder::path()
{
    // applicationDirPath() needs the application object; without one only KUVO_HOME or the
    // per-user folder can answer.
    const QString exeFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return resolve(qEnvironmentVariable("KUVO_HOME"), exeFolder);
}

QString ProgramFolder::join(const QString &folder, QStringView relative)
{
    QString rel = relative.toString();
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QDir::cleanPath(folder);
    return QDir::cleanPath(QDir(folder).filePath(parts.join(QLatin1Char('/'))));
}

QString ProgramFolder::filePath(QStringView relative)
{
    return join(path(), relative);
}

} // namespace kuvo::sys
