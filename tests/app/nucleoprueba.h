#pragma once

#include "core/datos/tdbkuvo.h"
#include "platform/sys/inifile.h"

#include "testdb.h"
#include "testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace kuvo::test {

// The program's core as the menu finds it: a fresh database named in ADS.INI, the two logo
// files and the core data module connected to the database.
inline void iniciarNucleo(db::ConnectionSettings &settings, std::unique_ptr<core::TDBKUVO> &dm)
{
    settings = freshDatabase();
    sys::IniFile(QDir(programFolder()).filePath(QStringLiteral("ADS.INI")))
        .writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"), settings.adsValue());
    for (const char *logo : {"LogoEmpresa.jpg", "LogoRecibo.jpg"}) {
        QFile f(QDir(programFolder()).filePath(QString::fromLatin1(logo)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    core::TDBKUVO::terminateProgram() = [] {};
    dm = std::make_unique<core::TDBKUVO>();
    dm->DM_KUVOCreate();
    ASSERT_TRUE(dm->connected());
}

} // namespace kuvo::test
