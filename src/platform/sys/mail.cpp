#include "platform/sys/mail.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kuvo::sys {

namespace {

QString run(const QString &program, const QStringList &args, int *exitCode, QString *errorText)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.start();
    if (!p.waitForStarted(5000)) {
        if (exitCode)
            *exitCode = -1;
        if (errorText)
            *errorText = p.errorString();
        return QString();
    }
    p.closeWriteChannel();
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (errorText)
        *errorText = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The desktop entry that handles mailto: links counts as a mail client when its categories
// say so and it is not a web browser.
bool handlerIsMailClient(const QString &desktopFile)
{
    if (desktopFile.isEmpty() || desktopFile.contains(u'/'))
        return false;
    const QString path =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile, QStandardPaths::LocateFile);
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QStringList categories;
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Categories=")))
            categories = line.mid(11).split(u';', Qt::SkipEmptyParts);
    }
    return categories.contains(QLatin1String("Email")) && !categories.contains(QLatin1String("WebBrowser"));
}

class DesktopMail : public MailService {
public:
    bool available() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty())
            return false;
        const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (mime.isEmpty())
            return false;
        int rc = 0;
        const QString handler =
            run(mime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")},
                &rc, nullptr);
        return rc == 0 && handlerIsMailClient(handler);
    }

    bool send(const MailMessage &message, QString *error) override
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
        if (program.isEmpty()) {
            if (error)
                *error = QStringLiteral("xdg-email is not installed");
            return false;
        }
        QStringList args;
        if (!message.subject.isEmpty())
            args << QStringLiteral("--subject") << message.subject;
        if (!message.body.isEmpty())
            args << QStringLiteral("--body") << message.body;
        for (const QString &a : message.attachments)
            args << QStringLiteral("--attach") << QFileInfo(a).absoluteFilePath();
        for (const QString &to : message.to)
            if (isPlainAddress(to)) // never an option or a link of another kind
                args << to;
        int rc = 0;
        QString stderrText;
        run(program, args, &rc, &stderrText);
        if (rc != 0 && error)
            *error = stderrText.isEmpty() ? QStringLiteral("xdg-email ended with status %1").arg(rc)
                                          : stderrText.section(u'\n', 0, 0);
        return rc == 0;
    }
};

MailService *&current()
{
    static MailService *service = nullptr;
    return service;
}

} // namespace

MailService &mailService()
{
    static DesktopMail desktop;
    return current() ? *current() : desktop;
}

void setMailService(MailService *service)
{
    current() = service;
}

bool isPlainAddress(const QString &address)
{
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([^\s"'<>(),;:?&%@\\]+@[^\s"'<>(),;:?&%@\\]+)")));
    if (address.startsWith(u'-') || address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return false;
    if (!plain.match(address).hasMatch())
        return false;
    const QString domain = address.section(u'@', 1);
    return !domain.startsWith(u'.') && !domain.endsWith(u'.') && !domain.contains(QLatin1String(".."));
}

QStringList splitAddresses(const QString &text, QStringList *leftOut)
{
    QStringList addresses;
    for (const QString &part : text.split(u';')) {
        const QString a = part.trimmed();
        if (a.isEmpty())
            continue;
        if (isPlainAddress(a))
            addresses << a;
        else if (leftOut)
            *leftOut << a;
    }
    return addresses;
}

QString safeAttachmentName(const QString &fileName)
{
    QString safe;
    for (QChar c : fileName)
        safe += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' || c == u'.' ? c : QChar(u'_');
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("adjunto");
    return safe;
}

} // namespace kuvo::sys
