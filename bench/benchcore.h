#pragma once

// The core data module of a benchmark, on a new SQLite database in a folder of its own.
#include "app/allschemas.h"
#include "core/datos/tdbkuvo.h"
#include "platform/sys/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace kuvo::bench {

struct BenchCore {
    QTemporaryDir dir;
    std::unique_ptr<core::TDBKUVO> dm;

    BenchCore()
    {
        ::setenv("KUVO_HOME", QFile::encodeName(dir.path()).constData(), 1);
        app::registerAllSchemas();
        sys::IniFile(QDir(dir.path()).filePath(QStringLiteral("ADS.INI")))
            .writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"),
                         QStringLiteral("Archivos\\KUVODIC.ADD;D"));
        core::TDBKUVO::terminateProgram() = [] { std::abort(); };
        dm = std::make_unique<core::TDBKUVO>();
        dm->DM_KUVOCreate();
    }
};

} // namespace kuvo::bench
