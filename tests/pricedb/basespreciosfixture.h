#pragma once

#include "core/lineas/tdatabasedm.h"

#include "nucleotest.h"
#include "testdb.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace kuvo::test {

// The core data module and the shared line tables on a fresh database of the test's own.
class BasesPreciosTest : public NucleoTest {
protected:
    void SetUp() override
    {
        NucleoTest::SetUp();
        if (!HasFatalFailure())
            lineas = std::make_unique<core::TDatabaseDm>(*dm);
    }
    void TearDown() override
    {
        lineas.reset();
        NucleoTest::TearDown();
    }
    // One row, its values bound to the columns named ("CODOPE, OPC").
    void insertar(const QString &tabla, const QString &columnas, const QVariantList &valores)
    {
        insertRow(db(), tabla, columnas, valores);
    }

    std::unique_ptr<core::TDatabaseDm> lineas;
};

} // namespace kuvo::test
