#include "basespreciosfixture.h"
#include "preciosentregadosfixture.h"

#include "core/entregados/cargadatosentregados.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/operaciones/tablasoperaciones.h"

#include <QTemporaryDir>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::TablasOperaciones;

namespace {

class DatosEntregadosPrecios : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(carpeta.isValid());
        ASSERT_TRUE(externos.isValid());
        escribirPreciosEntregados(carpeta.path(), preciosEntregadosPequenos());
        core::OpcionesDatosEntregados o;
        o.carpeta = carpeta.path();
        o.carpetaExternos = externos.path();
        o.calcularBaseFiebdc = &pricedb::TFrmImportarBDFIEBDCDM::Calcular_Base_Entregada;
        // The installation's key, as at start.
        resultado = core::Cargar_Datos_Entregados_Precios(db(), o);
        tablas = std::make_unique<TablasOperaciones>(*dm);
    }
    void TearDown() override
    {
        tablas.reset();
        BasesPreciosTest::TearDown();
    }
    QVariant valor(const char *sql) { return db().scalar(db::SqlStatement(sql)); }

    QTemporaryDir carpeta, externos;
    core::ResultadoDatosEntregados resultado;
    std::unique_ptr<TablasOperaciones> tablas;
};

} // namespace

TEST_F(DatosEntregadosPrecios, TheOperationDatasetsReadTheDeliveredRowsAsTheFilesWriteThem)
{
    ASSERT_GT(resultado.filas, 0);
    db::TableDataset &o = tablas->BDOperacions();
    db::TableDataset &m = tablas->ROperMater();
    ASSERT_TRUE(o.open());
    ASSERT_TRUE(m.open());
    ASSERT_EQ(o.field("CODOPE").asString(), QStringLiteral("AA01"));
    const struct {
        const char *codmat;
        const char *descrip;
        double rendto;
    } casos[] = {{"01.AR.001", "Arena de río", 2}, {"06.AD", "Acero genérico", 0.125}, {"", "Agua", 0.1}};
    ASSERT_EQ(m.recordCount(), 3);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codmat);
        ASSERT_TRUE(m.locate(QStringLiteral("CodMat"), {QString::fromUtf8(c.codmat)}));
        EXPECT_EQ(m.field("DescripOpen").asString(), QString::fromUtf8(c.descrip));
        EXPECT_DOUBLE_EQ(m.field("RendToOpen").asDouble(), c.rendto);
    }
    db::TableDataset &r = tablas->rend_mobra();
    ASSERT_TRUE(r.open());
    const struct {
        const char *opc;
        double op, ay, pe;
    } horas[] = {{"D", 1.5, 0.25, 0}, {"A", 0.5, 0, 2}};
    for (const auto &h : horas) {
        SCOPED_TRACE(h.opc);
        ASSERT_TRUE(r.locate(QStringLiteral("CODOPE;OPC"), {QStringLiteral("AA01"), QString::fromLatin1(h.opc)}));
        const TablasOperaciones::HorasManoObra leidas = tablas->Horas_Mano_Obra();
        EXPECT_DOUBLE_EQ(leidas.op, h.op);
        EXPECT_DOUBLE_EQ(leidas.ay, h.ay);
        EXPECT_DOUBLE_EQ(leidas.pe, h.pe);
    }
    EXPECT_FALSE(programLog().contains(QStringLiteral("no es un valor"))) << programLog().toStdString();
}

TEST_F(DatosEntregadosPrecios, TheDeliveredBaseItemsCarryTheirCostRollUp)
{
    ASSERT_EQ(resultado.idbd, 2);
    // One line of labour: 1,5 h at 12.
    EXPECT_DOUBLE_EQ(valor("SELECT CostUdMo FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND CODIGO = 'E01'").toDouble(), 18);
    EXPECT_DOUBLE_EQ(valor("SELECT REND_MO FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND CODIGO = 'E01'").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(valor("SELECT PRECIO FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND CODIGO = 'E01'").toDouble(), 18);
    EXPECT_DOUBLE_EQ(valor("SELECT CostUdMat FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND CODIGO = 'E01'").toDouble(), 0);
    // An item without lines keeps its price.
    EXPECT_DOUBLE_EQ(valor("SELECT PRECIO FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND CODIGO = 'MO2'").toDouble(), 7);
}
