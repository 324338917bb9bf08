#pragma once

#include "core/datos/tdbkuvo.h"
#include "platform/sys/inifile.h"

#include "testdb.h"
#include "testenv.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace kuvo::test {

// The core data module of a helper child, on the database the test's ADS.INI names (a child
// shares the test's folders); null when it cannot connect.
inline std::unique_ptr<core::TDBKUVO> NucleoDelHijo()
{
    core::TDBKUVO::terminateProgram() = [] {};
    auto dm = std::make_unique<core::TDBKUVO>();
    dm->DM_KUVOCreate();
    if (!dm->connected())
        dm.reset();
    return dm;
}

// A core data module on a fresh database of the test's own (for the tests of the subsystems
// that link the core).
class NucleoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = freshDatabase();
        sys::IniFile(QDir(programFolder()).filePath(QStringLiteral("ADS.INI")))
            .writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"), settings.adsValue());
        core::TDBKUVO::terminateProgram() = [] {};
        dm = std::make_unique<core::TDBKUVO>();
        dm->DM_KUVOCreate();
        ASSERT_TRUE(dm->connected());
    }
    void TearDown() override { dm.reset(); }
    db::Connection &db() { return dm->dbKuvoConst2(); }

    db::ConnectionSettings settings;
    std::unique_ptr<core::TDBKUVO> dm;
};

} // namespace kuvo::test
