#include "platform/sys/logwriter.h"

#include "platform/sys/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kuvo::sys {

LogWriter::LogWriter(QString filePath) : m_path(std::move(filePath)) {}

QString LogWriter::defaultPath()
{
    return ProgramFolder::filePath(u"Archivos/Kuvo.log");
}

QByteArray LogWriter::formatLine(const QDateTime &when, const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QString body = text;
    body.replace(lineBreak, QStringLiteral("<EOL>"));
    // toString with a format uses the C locale: the digits and separators never vary.
    return (when.toString(QStringLiteral("dd/MM/yyyy hh:mm")) + QStringLiteral(": ") + body).toUtf8() + "\r\n";
}

bool LogWriter::write(const QString &text) const noexcept
{
    try {
        const QByteArray line = formatLine(QDateTime::currentDateTime(), text);
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile file(m_path);
        // Unbuffered: the line goes down in one append, whole, beside other processes' lines.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        return file.write(line) == line.size();
    } catch (...) {
        return false;
    }
}

} // namespace kuvo::sys
