#pragma once

#include <QString>
#include <QStringView>

namespace kuvo::sys {

// The program folder: "ADS.INI", the secrets file, "Archivos", "Exportar", "Temp", ... live in it.
// It is KUVO_HOME when set, else the executable's folder when writable, else the per-user data
// folder (QStandardPaths::AppDataLocation). It is resolved on every call and created when missing.
class ProgramFolder
{
public:
    static QString path();

    // "\Archivos\Kuvo.log", "Archivos/KUVODIC.ADD", "Temp" under the program folder. Both '/'
    // and '\' separate; leading separators are dropped, so the path always lands under it.
    static QString filePath(QStringView relative);

    // The same under any folder.
    static QString join(const QString &folder, QStringView relative);

    // The choice behind path(), with its inputs given: kuvoHome as KUVO_HOME (empty when unset),
    // executableFolder as the folder of the running program.
    static QString resolve(const QString &kuvoHome, const QString &executableFolder);
};

} // namespace kuvo::sys
