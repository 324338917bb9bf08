#include "platform/sys/fax.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <memory>

namespace kuvo::sys {

QList<FaxProgram> readFaxPrograms(const QString &iniPath)
{
    // Read line by line: the arguments keep their quotes until they are split.
    QList<FaxProgram> programs;
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return programs;
    FaxProgram current;
    bool inSection = false;
    const auto flush = [&] {
        if (inSection && !current.program.isEmpty())
            programs << current;
        current = FaxProgram();
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            flush();
            current.name = line.mid(1, line.size() - 2).trimmed();
            inSection = true;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inSection || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key.compare(QLatin1String("Programa"), Qt::CaseInsensitive) == 0)
            current.program = value;
        else if (key.compare(QLatin1String("Argumentos"), Qt::CaseInsensitive) == 0)
            current.arguments = QProcess::splitCommand(value);
    }
    flush();
    return programs;
}

FaxNumber cleanFaxNumber(QString &number)
{
    QString cleaned;
    for (QChar c : number)
        if (!QStringLiteral("/\\.-() ").contains(c))
            cleaned += c;
    if (cleaned.isEmpty())
        return FaxNumber::Empty;
    for (QChar c : cleaned)
        if (!(c.isDigit() && c.unicode() < 128) && c != u'+' && c != u',')
            return FaxNumber::OtherCharacters;
    number = cleaned;
    return FaxNumber::Ok;
}

namespace {

class ProgramFax : public FaxService {
public:
    void send(const FaxProgram &program, const QString &number, const QStringList &files,
              std::function<void(const FaxResult &)> done) override
    {
        auto *process = new QProcess;
        auto timer = std::make_shared<QElapsedTimer>();
        auto reported = std::make_shared<bool>(false);
        const auto finish = [process, timer, reported, done](FaxResult r) {
            if (*reported)
                return;
            *reported = true;
            r.elapsedMs = timer->elapsed();
            process->deleteLater();
            if (done)
                done(r);
        };
        QObject::connect(process, &QProcess::finished, process, [process, finish](int code, QProcess::ExitStatus status) {
            FaxResult r;
            r.ok = status == QProcess::NormalExit && code == 0;
            if (!r.ok) {
                r.error = QString::fromLocal8Bit(process->readAllStandardError()).trimmed().section(u'\n', 0, 0);
                if (r.error.isEmpty())
                    r.error = status == QProcess::NormalExit ? QStringLiteral("exit status %1").arg(code)
                                                              : process->errorString();
            }
            finish(r);
        });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, finish](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            FaxResult r;
            r.error = process->errorString();
            finish(r);
        });
        process->setProgram(program.program);
        // The number is data: it goes as one argument, after the fixed ones.
        process->setArguments(program.arguments + QStringList{number} + files);
        timer->start();
        process->start();
    }
};

FaxService *&current()
{
    static FaxService *service = nullptr;
    return service;
}

} // namespace

FaxService &faxService()
{
    static ProgramFax programs;
    return current() ? *current() : programs;
}

void setFaxService(FaxService *service)
{
    current() = service;
}

} // namespace kuvo::sys
