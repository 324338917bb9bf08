#pragma once

// The core data module of a benchmark, on a new database of the run's engine, with its
// program folder of its own.
#include "benchdb.h"

#include "app/allschemas.h"
#include "core/datos/tdbkuvo.h"
#include "platform/sys/inifile.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>

namespace kuvo::bench {

struct BenchCore {
    BenchDatabase database; // dropped after the module below
    std::unique_ptr<core::TDBKUVO> dm;

    BenchCore()
    {
        ::setenv("KUVO_HOME", QFile::encodeName(database.folder()).constData(), 1);
        app::registerAllSchemas();
        sys::IniFile(database.filePath(QStringLiteral("ADS.INI")))
            .writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"), database.settings().adsValue());
        core::TDBKUVO::terminateProgram() = [] { std::abort(); };
        dm = std::make_unique<core::TDBKUVO>();
        dm->DM_KUVOCreate();
        if (!dm->connected())
            std::abort();
    }
};

} // namespace kuvo::bench
