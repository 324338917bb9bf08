// The per-line calculation of the line store and the money chain a bulk change leaves.
#include "operacionesfixture.h"

#include "platform/db/querydataset.h"

using namespace kuvo;
using namespace kuvo::test;

namespace {

// Runs Calcular_Linea on one stored line and reads the results from the row still in edit, then
// checks what Modificar_Operaciones stores for whole lines. A test lays down its rows with obra(),
// partida() and material(), opens the line through editar() and compares fields without posting,
// so those figures come from the buffer of the query. The bulk change test reads the table back
// with guardado() instead. The expected values fix where the roundings fall as well as the sums.
class Calculo : public OperacionesTest {
protected:
    // The line in edit in a query of its own, as the cost analysis and the bulk change hold it.
    db::QueryDataset &editar(int numreg)
    {
        db::SqlStatement s("SELECT * FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n");
        consulta = std::make_unique<db::QueryDataset>(db(), s.bind("n", numreg));
        consulta->setUpdateTable(QStringLiteral("REN_PROY"));
        // EXPECT_ rather than ASSERT_, because the fatal GoogleTest macros return without a value
        // and so do not compile in a function that returns a reference.
        EXPECT_TRUE(consulta->open());
        EXPECT_TRUE(consulta->edit());
        return *consulta;
    }
    // Owns the query behind the reference editar() hands out; the next editar() or a reset() ends
    // that reference.
    std::unique_ptr<db::QueryDataset> consulta;
};

// A line with yields and hourly prices, 12,5 units, its labour raised 10 %.
const QVariantMap kLineaConManoObra = {{"REND_OP", 0.5},  {"PHORA_OP", 20.0}, {"REND_AY", 0.25},  {"PHORA_AY", 17.0},
                                       {"REND_PE", 1.2},  {"PHORA_PE", 15.3}, {"MEDICION", 12.5}, {"TpcCRMO", 10.0},
                                       {"TpcCRBfo", 5.0}, {"T_PRECIO_UD", 99.0}};

} // namespace

TEST_F(Calculo, ALineWithYieldsAndHourlyPricesButNoMaterialsIsPricedFromItsLabour)
{
    obra(1);
    partida(1, 1, 1, 1, 1, kLineaConManoObra);
    db::QueryDataset &q = editar(1);
    ops().Calcular_Linea(q);
    EXPECT_TRUE(q.field("TieneDescompuesto").asBool());
    // The largest of the yields 0,5, 0,25 and 1,2, not their sum.
    EXPECT_DOUBLE_EQ(q.field("RENDTML").asDouble(), 1.2);
    // (10 + 4,25 + 18,36) × 12,5 = 407,625: half to even.
    EXPECT_DOUBLE_EQ(q.field("CosteMO").asDouble(), 407.62);
    // The 10 % goes on the rounded cost: 407,62 × 1,1 = 448,382. Taken from the unrounded 35,871 ×
    // 12,5 = 448,3875 it would be 448,39.
    EXPECT_DOUBLE_EQ(q.field("T_COSTE_MO").asDouble(), 448.38);
    EXPECT_DOUBLE_EQ(q.field("CostUdMat").asDouble(), 0);
    EXPECT_DOUBLE_EQ(q.field("CosteMAT").asDouble(), 0);
    EXPECT_DOUBLE_EQ(q.field("T_COSTE_MAT").asDouble(), 0);
    EXPECT_DOUBLE_EQ(q.field("T_PRECIO_UD").asDouble(), 35.871);
}

TEST_F(Calculo, ALineWithoutBreakdownKeepsItsTypedPriceUnlessTheBreakdownIsForced)
{
    struct Caso {
        const char *nombre;
        QVariantMap valores;
        bool labourRow; // a labour row of REN_MATER, which costs nothing as material
        bool forzar;
        bool descompuesto;
        double precio;
    };
    // A price without a yield, or a yield without a price, multiplies to 0 and makes no breakdown,
    // so the typed 12,5 stays unless forced. A labour row alone does count as a breakdown, yet
    // adds no material cost, which leaves a price of 0.
    const QList<Caso> casos = {
        {"no labour, no rows", {{"PHORA_OP", 20.0}, {"REND_AY", 3.0}}, false, false, false, 12.5},
        {"forced", {{"PHORA_OP", 20.0}, {"REND_AY", 3.0}}, false, true, false, 0},
        {"only a labour row", {}, true, false, true, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        obra(1);
        QVariantMap v = c.valores;
        v.insert("MEDICION", 2.0);
        v.insert("T_PRECIO_UD", 12.5);
        partida(1, 1, 1, 1, 1, v);
        if (c.labourRow)
            material(1, 1, "MOOP", 2, 20, 0, 0, 1);
        EXPECT_EQ(ops().Linea_Tiene_Materiales(1, 1), c.labourRow);
        ops().ForzarPrecioDescompuesto = c.forzar;
        db::QueryDataset &q = editar(1);
        ops().Calcular_Linea(q);
        EXPECT_EQ(q.field("TieneDescompuesto").asBool(), c.descompuesto);
        EXPECT_DOUBLE_EQ(q.field("T_PRECIO_UD").asDouble(), c.precio);
        EXPECT_DOUBLE_EQ(q.field("CostUdMat").asDouble(), 0) << "a labour row is no material";
        // The query was built on this case's db(), so it goes before the fixture is torn down and
        // set up again by hand.
        consulta.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(Calculo, MaterialsAndRegulatorsMakeTheMaterialCostAndTheUnitPrice)
{
    obra(1);
    partida(1, 1, 1, 1, 1,
            {{"REND_OP", 2.0}, {"PHORA_OP", 20.0}, {"MEDICION", 3.0}, {"TpcCRMO", 5.0}, {"TpcCRMAT", 10.0}});
    material(1, 1, "CEM", 0.5, 100.1234, 5);     // 52,564785
    material(1, 1, "ACE", 10, 1.2, 10, 2);       // 13,2
    material(1, 1, "MOOP", 2, 20, 0, 0, 1);      // labour: not a material
    material(1, 2, "CEM", 99, 99);               // another line's
    db::QueryDataset &q = editar(1);
    ops().Calcular_Linea(q);
    // 52,564785 + 13,2 = 65,764785, kept to four decimals. The labour row would add 40 and the
    // other line's row 9801.
    EXPECT_DOUBLE_EQ(q.field("CostUdMat").asDouble(), 65.7648);
    EXPECT_DOUBLE_EQ(q.field("CosteMAT").asDouble(), 197.29);
    EXPECT_DOUBLE_EQ(q.field("T_COSTE_MAT").asDouble(), 217.02);
    EXPECT_DOUBLE_EQ(q.field("CosteMO").asDouble(), 120);
    EXPECT_DOUBLE_EQ(q.field("T_COSTE_MO").asDouble(), 126);
    // R4(40 × 1,05) + R4(1,1 × 65,7648)
    EXPECT_DOUBLE_EQ(q.field("T_PRECIO_UD").asDouble(), 42 + 72.3413);
}

TEST_F(Calculo, ABulkChangeLeavesEachLinesMoneyChainRecalculated)
{
    obra(1, 2, 100, 6, 13);
    partida(1, 1, 1, 1, 1, kLineaConManoObra);
    // 8,75 × 2,5 = 21,875 gives 21,88: half to even on the double product.
    partida(1, 2, 1, 1, 2, {{"MEDICION", 2.5}, {"T_PRECIO_UD", 8.75}});
    ops().Modificar_Operaciones({}, {}, db::SqlStatement("WHERE IDPROYECT = 1"), false);
    struct Esperado {
        const char *campo;
        double linea1, linea2;
    };
    const Esperado esperados[] = {
        {"T_COSTE_MO", 448.38, 0}, {"T_PRECIO_UD", 35.8704, 8.75}, {"T_PRECIO_OPE", 448.38, 21.88},
        {"T_COSTE_VAR", 100, 4.88}, {"T_COSTE_OPE", 548.38, 26.76}, {"T_VALOR_REG", 27.42, 0},
        {"T_COSTE_REG", 575.8, 26.76}, {"T_VALOR_BFO", 34.55, 1.61}, {"T_VALOR_GG", 74.85, 3.48},
        {"T_PRESUPTO", 685.2, 31.85},
    };
    for (const Esperado &e : esperados) {
        EXPECT_DOUBLE_EQ(guardado(1, 1, e.campo), e.linea1) << e.campo;
        EXPECT_DOUBLE_EQ(guardado(1, 2, e.campo), e.linea2) << e.campo;
    }
}
