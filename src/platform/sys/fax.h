#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kuvo::sys {

// A fax program the installation names: "Fax.ini" in the program folder holds one section per
// program, with "Programa" (the executable) and "Argumentos" (its fixed arguments, quoted as
// a shell would, but never run through one).
struct FaxProgram {
    QString name;
    QString program;
    QStringList arguments;
};
QList<FaxProgram> readFaxPrograms(const QString &iniPath);

// A fax number as it is dialled: "/", "\", ".", "-", "(", ")" and blanks removed; what remains
// must be digits, "+" and ",".
enum class FaxNumber { Ok, Empty, OtherCharacters };
FaxNumber cleanFaxNumber(QString &number);

struct FaxResult {
    bool ok = false;
    QString error;       // first line of the program's error output, or why it could not start
    qint64 elapsedMs = 0;
    QString remoteId;    // the programs we call do not report it
};

// Runs a fax program as [program, fixed arguments…, number, files in send order]; exit status 0
// is success. The answer comes when the program ends (the caller's window stays usable).
class FaxService {
public:
    virtual ~FaxService() = default;
    virtual void send(const FaxProgram &program, const QString &number, const QStringList &files,
                      std::function<void(const FaxResult &)> done) = 0;
};

FaxService &faxService();
// Installs another service (tests); null brings back the one that runs the programs.
void setFaxService(FaxService *service);

} // namespace kuvo::sys
