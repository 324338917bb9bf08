#pragma once

#include "basespreciosfixture.h"

#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace kuvo::test {

// The FIEBDC data module, a folder for the .bc3 files of a test and the files beside them, and
// an external-files folder emptied before and after.
class ImportacionBc3Test : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        if (HasFatalFailure())
            return;
        modulo = std::make_unique<pricedb::TFrmImportarBDFIEBDCDM>(*dm);
        ASSERT_TRUE(origen.isValid());
        externos = dm->CarpetaExternos();
        QDir().mkpath(externos);
        vaciarExternos();
    }
    void TearDown() override
    {
        vaciarExternos();
        modulo.reset();
        BasesPreciosTest::TearDown();
    }
    QString escribir(const QString &nombre, const QByteArray &datos)
    {
        const QString ruta = QDir(origen.path()).filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return ruta;
    }
    void vaciarExternos()
    {
        for (const QString &f : QDir(externos).entryList(QDir::Files))
            QFile::remove(QDir(externos).filePath(f));
    }

    std::unique_ptr<pricedb::TFrmImportarBDFIEBDCDM> modulo;
    QTemporaryDir origen;
    QString externos;
};

} // namespace kuvo::test
