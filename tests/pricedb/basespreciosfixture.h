#pragma once

#include "core/entregados/cargadatosentregados.h"
#include "core/lineas/tdatabasedm.h"
#include "platform/db/connection.h"
#include "platform/db/sqlstatement.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include "nucleotest.h"
#include "testdb.h"

#include <QString>
#include <QTemporaryDir>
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

    // The texts of a base's nodes moved to one row per concept, as an import stores them now: the
    // readers must show the same (the description left empty where it is the long text).
    void textosUnaVez(int base)
    {
        db().execute(db::SqlStatement("INSERT INTO BD_FIEBDCTEXTOS (IDBD, CODIGO, TEXTO, DESCRIPCION, PARAMETRICA) "
                                      "SELECT IDBD, CODIGO, MAX(TEXTO), CASE WHEN MAX(TEXTO) = MAX(DESCRIPCION) THEN NULL "
                                      "ELSE MAX(DESCRIPCION) END, MAX(PARAMETRICA) FROM BD_FIEBDCNODOS WHERE IDBD = :b "
                                      "GROUP BY IDBD, CODIGO")
                         .bind(QStringLiteral("b"), base));
        db().execute(db::SqlStatement("UPDATE BD_FIEBDCNODOS SET TEXTO = NULL, DESCRIPCION = NULL, PARAMETRICA = NULL "
                                      "WHERE IDBD = :b")
                         .bind(QStringLiteral("b"), base));
    }

    std::unique_ptr<core::TDatabaseDm> lineas;
};

// The same with the delivered price database loaded as at start (its FIEBDC base is number 2),
// the files of its items copied to a folder of the test's own.
class PreciosEntregadosTest : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(externos.isValid());
        core::OpcionesDatosEntregados o;
        o.carpetaExternos = externos.path();
        o.calcularBaseFiebdc = &pricedb::TFrmImportarBDFIEBDCDM::Calcular_Base_Entregada;
        resultado = core::Cargar_Datos_Entregados_Precios(db(), o);
        ASSERT_EQ(resultado.idbd, 2);
    }

    QTemporaryDir externos;
    core::ResultadoDatosEntregados resultado;
};

} // namespace kuvo::test
