#pragma once

#include "core/datos/tdbkuvo.h"
#include "platform/sys/inifile.h"

#include "testdb.h"
#include "testenv.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace kuvo::test {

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
