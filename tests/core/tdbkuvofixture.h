#pragma once

#include "core/datos/tdbkuvo.h"
#include "platform/sys/inifile.h"

#include "testdb.h"
#include "testenv.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace kuvo::test {

// The "ADS.INI" value naming a test database.
inline QString adsValueFor(const db::ConnectionSettings &s)
{
    return s.adsValue();
}

inline void writeAds(const QString &value)
{
    sys::IniFile(QDir(programFolder()).filePath(QStringLiteral("ADS.INI")))
        .writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"), value);
}

// A core data module created on a fresh database of the test's own.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = freshDatabase();
        writeAds(adsValueFor(settings));
        core::TDBKUVO::terminateProgram() = [this] { ++terminations; };
        dm = std::make_unique<core::TDBKUVO>();
        dm->DM_KUVOCreate();
        ASSERT_TRUE(dm->connected());
    }
    void TearDown() override
    {
        dm.reset();
        core::TDBKUVO::terminateProgram() = [] {};
    }
    db::Connection &db() { return dm->dbKuvoConst2(); }

    db::ConnectionSettings settings;
    std::unique_ptr<core::TDBKUVO> dm;
    int terminations = 0;
};

} // namespace kuvo::test
