/*
 * Checks the forecast and the orders made from it without any window. Generar_Prevision turns a
 * project's budget into rows in the dataset, Comprobar_Fila and Total_Fila judge and price a row,
 * and Generar_Pedidos writes one order per supplier from the rows that have a quantity. The tests
 * follow that order, and those on orders need a generated forecast before asignar can find a row.
 * The later ones check what stays in the tables when a row is locked or a write fails.
 */
#include "previsionfixture.h"

#include "platform/db/transaction.h"

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing::propuesta;

namespace {

TEST_F(PrevisionTest, AnOwnKindBudgetGivesItsMaterialsWithTheSitesStockGloballyOrByChapters)
{
    struct Caso {
        bool porCapitulos;
        QStringList filas;
    };
    // Cement: 10 × 0,5 + 5 % = 5,25, 4 × 1 + 5 % = 4,2 and 20 × 0,1 + 5 % = 2,1; sand 10 × 2 + 5 % = 21.
    const Caso casos[] = {
        {false,
         {"1|1|ACE|Acero B500S|44|1.2|0|0", "2|1|ARE|Arena de río|21|12.5|0|0",
          "3|1|CEM|Cemento CEM II|11.55|100|3|2.5"}},
        {true,
         {"1|0||Edificación / Obra civil||||", "2|1|ARE|Arena de río|21|12.5|0|0",
          "3|1|CEM|Cemento CEM II|5.25|100|3|2.5", "4|1|ACE|Acero B500S|44|1.2|0|0",
          "5|1|CEM|Cemento CEM II|4.2|100|3|2.5", "6|0||Urbanización / Viales||||",
          "7|1|CEM|Cemento CEM II|2.1|100|3|2.5"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.porCapitulos);
        int pasos = 0;
        Generar_Prevision(db(), 1, k.porCapitulos, *prevision, [&pasos] { ++pasos; });
        // This and the next check read the current row, so they have to run before filas moves the
        // cursor.
        EXPECT_EQ(prevision->field("IdLinea").asInt(), 1) << "the first row is current";
        EXPECT_EQ(prevision->field("BdMat").isNull(), k.porCapitulos) << "a heading has no database";
        EXPECT_EQ(filas(), k.filas);
        // The callback runs once per material row and not for headings: by chapters there are
        // seven rows, two of them headings.
        EXPECT_EQ(pasos, k.porCapitulos ? 5 : 3);
    }
}

TEST_F(PrevisionTest, AFiebdcBudgetGivesItsMaterialElementsByTheirCode)
{
    Generar_Prevision(db(), 2, false, *prevision);
    // Bricks: 100 × 50 + 50 × 30; mortar 100 × 0,5 × 0,06; the labour element is left out.
    EXPECT_EQ(filas(),
              (QStringList{"1|1|F.LAD|Ladrillo perforado|6500|0.25|40|0", "2|1|F.MORTERO.|Mortero M-5|3|60|0|0"}));
    // Materials of this kind of budget are filed under database 3, which is also how the stock of
    // 40 is found.
    EXPECT_EQ(prevision->field("BdMat").asInt(), 3);
    Generar_Prevision(db(), 2, true, *prevision);
    EXPECT_EQ(filas(), (QStringList{"1|0||Fachadas||||", "2|1|F.LAD|Ladrillo perforado|5000|0.2|40|0",
                                    "3|1|F.MORTERO.|Mortero M-5|3|60|0|0", "4|0||Particiones||||",
                                    "5|1|F.LAD|Ladrillo perforado|1500|0.25|40|0"}));
}

TEST_F(PrevisionTest, AProjectOfAnotherKindOrWithoutMaterialsGivesNoRows)
{
    ejecutar("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO) VALUES (3, 'R3', 'Rápido', 2), (4, "
             "'P4', 'Vacío', 1)");
    // Project 3 is of a kind the forecast does not handle, 4 has no materials and 99 does not
    // exist.
    for (int proyecto : {3, 4, 99}) {
        // Fills the dataset first, so that the emptiness below proves that old rows are removed.
        Generar_Prevision(db(), 1, false, *prevision);
        Generar_Prevision(db(), proyecto, true, *prevision);
        EXPECT_TRUE(prevision->isEmpty()) << proyecto;
    }
}

TEST(FilaPrevision, APostIsRefusedInTheOrderOfItsChecks)
{
    struct Caso {
        double cantidad, precio, dto1, dto2;
        int proveedor;
        const char *mensaje;
    };
    // Negative values are checked first, then discounts above 100, then the missing supplier. So
    // -5 with 200 gives the first message, which also stands for negative discounts, and 100.5
    // without a supplier gives the second. Exactly 100 is accepted, and a quantity of 0 needs no
    // supplier.
    const Caso casos[] = {
        {5, 10, 0, 0, 0, "Si indica una cantidad para realizar el pedido, debe indicar también el proveedor. "},
        {0, 10, 0, 0, 0, ""},
        {-1, 10, 0, 0, 0, "Cantidad y precio no pueden ser inferiores a cero. "},
        {1, -0.01, 0, 0, 4, "Cantidad y precio no pueden ser inferiores a cero. "},
        {1, 10, -5, 200, 4, "Cantidad y precio no pueden ser inferiores a cero. "},
        {1, 10, 0, 100.5, 0, "Los descuentos no pueden ser superiores a 100. "},
        {1, 10, 100, 100, 4, ""},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(Comprobar_Fila(k.cantidad, k.precio, k.dto1, k.dto2, k.proveedor), QString::fromUtf8(k.mensaje))
            << k.cantidad << ' ' << k.precio << ' ' << k.dto1 << ' ' << k.dto2;
    // 6 × 100 less 10 % (54) and then 5 % on what is left (27).
    EXPECT_DOUBLE_EQ(Total_Fila(6, 100, 10, 5), 513);
}

TEST_F(PrevisionTest, EachSupplierGetsOneOrderDatedTodayWithItsRowsInForecastOrder)
{
    Generar_Prevision(db(), 1, false, *prevision);
    asignar("CEM", 11, "Ferralla Ebro", 8, 95, "FE-1");
    asignar("ACE", 1, "Cementos Aragón", 40.25, 1.2);
    asignar("ARE", 11, "Ferralla Ebro", 0, 12);
    // Suppliers come in ascending number, not in the order they were assigned. That is why
    // supplier 1 gets order 1 although 11 was assigned first.
    EXPECT_EQ(Proveedores_Asignados(*prevision), (QList<int>{1, 11}));
    const QDate hoy(2026, 3, 5);
    // The date is passed in, so the result does not depend on the day of the run. It becomes both
    // the order date and the delivery date.
    const PedidosGenerados r = Generar_Pedidos(db(), *prevision, 1, hoy);
    EXPECT_EQ(r.pedidos, (QList<int>{1, 2}));
    EXPECT_TRUE(r.fallidos.isEmpty());
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, Almacen, "
                                                    "FechaEntrega, CASE WHEN FlagPendiente THEN 'P' ELSE '-' END FROM "
                                                    "BD_PEDIDOSCAB ORDER BY IdPedido")),
              (QStringList{"1|1|2026-03-05|0|1|-|2026-03-05|P", "2|11|2026-03-05|0|1|-|2026-03-05|P"}));
    // The row of quantity 0 takes no part; the supplier's description stands in when there is one.
    EXPECT_EQ(
        filasGuardadas(db(), db::SqlStatement("SELECT IdPedido, IdLinPedido, Proveedor, RefMatProveedor, BdMat, "
                                              "Material, Unidad, DescMaterial, CantidadPedida, CantidadRecibida, "
                                              "Precio, Total FROM BD_PEDIDOSLIN ORDER BY IdPedido, IdLinPedido")),
        (QStringList{"1|1|1||1|ACE|kg|Acero B500S|40.25|0|1.2|48.3", "2|1|11|FE-1|1|CEM|t|Cemento CEM II|8|0|95|760"}));
    // An own-kind budget leaves the materials file alone.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_MATERIALES WHERE BDMAT = 3")).toInt(), 0);
}

TEST_F(PrevisionTest, AFiebdcMaterialOrderedTwiceLeavesOneMaterialRowWithTheLatestPrice)
{
    // Number 7 becomes the highest in the table, so the material created below must get 8.
    insertarMaterial(db(), 7, 1, QStringLiteral("ZZ"), QStringLiteral("ud"), QStringLiteral("Otro"));
    // The first pass creates the material row; the second finds it and only renews its prices, so
    // 0.19 must replace 0.21 in both price columns.
    for (double precio : {0.21, 0.19}) {
        Generar_Prevision(db(), 2, false, *prevision);
        asignar("F.LAD", 1, "Cementos Aragón", 6500, precio, "CA-LAD");
        Generar_Pedidos(db(), *prevision, 2, QDate(2026, 3, 5));
    }
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT NUM_MATERIAL, BDMAT, CODMAT, UNIDAD, DESCRIP, "
                                                    "REF_PROVEEDOR FROM BD_MATERIALES WHERE BDMAT = 3")),
              QStringList{"8|3|F.LAD|ud|Ladrillo perforado|CA-LAD"});
    for (const char *precio : {"PRECIO", "PRECIO2"})
        EXPECT_EQ(moneyOf(db(), db::SqlStatement(QStringLiteral("SELECT %1 FROM BD_MATERIALES WHERE BDMAT = 3")
                                                     .arg(QLatin1String(precio)))),
                  money("0.19"));
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSCAB")).toInt(), 2);
}

TEST_F(PrevisionTest, AMaterialRowHeldElsewhereIsSkippedAndTheOrderStands)
{
    Generar_Prevision(db(), 2, false, *prevision);
    asignar("F.LAD", 1, "Cementos Aragón", 10, 0.3);
    // This first order creates the material row at price 0.3; without it there would be nothing
    // for the other workstation to hold.
    Generar_Pedidos(db(), *prevision, 2, QDate(2026, 3, 5));
    OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("BD_MATERIALES"), QStringLiteral("CODMAT"), {QStringLiteral("F.LAD")}));
    // Generating orders leaves the forecast's rows in place, so the same row can be assigned again
    // without a new forecast.
    asignar("F.LAD", 1, "Cementos Aragón", 10, 0.5);
    const PedidosGenerados r = Generar_Pedidos(db(), *prevision, 2, QDate(2026, 3, 6));
    EXPECT_EQ(r.pedidos, QList<int>{2});
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT PRECIO FROM BD_MATERIALES WHERE CODMAT = 'F.LAD'")).toDouble(), 0.3);
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSLIN WHERE IdPedido = 2")).toInt(), 1);
}

TEST_F(PrevisionTest, AnOrderThatCannotBeWrittenLeavesNothingOfItAndNamesItsSupplier)
{
    Generar_Prevision(db(), 1, false, *prevision);
    asignar("CEM", 11, "Ferralla Ebro", 8, 95);
    asignar("ACE", 1, "Cementos Aragón", 40, 1.15);
    // Every line's write fails after its order's header.
    db().execRaw(QStringLiteral("ALTER TABLE BD_PEDIDOSLIN RENAME TO BD_PEDIDOSLIN_FUERA"));
    const PedidosGenerados r = Generar_Pedidos(db(), *prevision, 1, QDate(2026, 3, 5));
    EXPECT_TRUE(r.pedidos.isEmpty());
    // The second supplier is tried although the first failed, and both are named in order of their
    // number.
    EXPECT_EQ(r.fallidos, (QStringList{"Cementos Aragón", "Ferralla Ebro"}));
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSCAB")).toInt(), 0);
    // A depth of 0 shows that each failed order also closed its transaction; one left open would
    // swallow later writes.
    EXPECT_EQ(db().transactionDepth(), 0);
}

} // namespace
