#pragma once

#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"
#include "platform/db/money.h"
#include "platform/sys/inifile.h"

#include "testdb.h"
#include "testenv.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace kuvo::test {

// A core data module on a fresh database of the test's own.
class ProyectoTest : public ::testing::Test {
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

// Another workstation: a connection of its own that holds a row in edit, as a record form does.
struct OtroPuestoMaestro {
    explicit OtroPuestoMaestro(const db::ConnectionSettings &s) : conexion(connect(s)) {}
    // Takes the row's record lock; false when it is held already.
    bool tomar(const QString &tabla, int nreg)
    {
        fila = std::make_unique<db::TableDataset>(*conexion, tabla);
        fila->open();
        if (!fila->locate(QStringLiteral("NREG"), {nreg}))
            return false;
        try {
            return fila->edit();
        } catch (const db::DbError &) {
            return false;
        }
    }
    void soltar()
    {
        if (fila)
            fila->cancel();
    }
    std::unique_ptr<db::Connection> conexion;
    std::unique_ptr<db::TableDataset> fila;
};

inline Money money(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

inline Money moneyOf(db::Connection &c, const db::SqlStatement &s)
{
    return db::values::toMoney(c.scalar(s));
}

} // namespace kuvo::test
