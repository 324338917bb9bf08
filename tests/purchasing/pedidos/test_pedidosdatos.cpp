/*
 * Checks against a database how order lines are priced, how materials are created from free
 * descriptions and how an order is stored or modified. The first two tests are pure calculation
 * and need no tables. The rest use the Pedidos fixture, which builds the input and reads tables
 * back as rows of fields joined by a bar, so that one comparison covers values, order and row
 * count. Where a write is made to fail, the tables must read as they did before it.
 */
#include "purchasing/pedidos/pedidosdatos.h"

#include "pricedb/materiales/codigosmateriales.h"

#include "falloprovocado.h"
#include "filasguardadas.h"
#include "proyectofixture.h"

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

struct CasoTotal {
    double precio, cantidad, dto1, dto2, total;
};

TEST(TotalLinea, TakesEachDiscountInTurnToCents)
{
    // Every discount is rounded to cents before the next is taken. For the last case 33.333 % of
    // 10 is 3.33, which leaves 6.67; 33.333 % of that is 2.22, which leaves 4.45. Rounding only at
    // the end would give 4.44.
    const CasoTotal casos[] = {
        {100, 3, 10, 5, 256.50}, {100, 3, 100, 0, 0}, {12.3456, 2, 0, 0, 24.69}, {10, 1, 33.333, 33.333, 4.45},
    };
    for (const CasoTotal &c : casos)
        EXPECT_DOUBLE_EQ(Total_Linea(c.precio, c.cantidad, c.dto1, c.dto2), c.total)
            << c.precio << " x " << c.cantidad << " - " << c.dto1 << " - " << c.dto2;
}

TEST(SiguienteCodigoAutomatico, CountsUpTheLettersAfterTheFamilyAndStopsAtTheLast)
{
    // The argument is the highest code in use, null while the family has none. The three letters
    // count like digits in base 26, so AAZ carries to ABA and AZZ to BAA. ZZZ has nowhere to
    // carry, and the result is then nullopt instead of a longer code.
    const std::pair<QVariant, std::optional<QString>> casos[] = {
        {QVariant(), QStringLiteral("10.LY.AAA")},
        {QStringLiteral("10.LY.AAA"), QStringLiteral("10.LY.AAB")},
        {QStringLiteral("10.LY.AAZ"), QStringLiteral("10.LY.ABA")},
        {QStringLiteral("10.LY.AZZ"), QStringLiteral("10.LY.BAA")},
        {QStringLiteral("10.LY.ZZZ"), std::nullopt},
    };
    for (const auto &[mayor, siguiente] : casos)
        EXPECT_EQ(Siguiente_Codigo_Automatico(mayor), siguiente) << mayor.toString().toStdString();
}

class Pedidos : public ProyectoTest {
protected:
    QStringList materiales()
    {
        // Reads one family only, so other rows of the table cannot disturb the comparison. The
        // cast makes the price come back as 2.5, independent of the decimals its column keeps.
        return filasGuardadas(db(), db::SqlStatement("SELECT NUM_MATERIAL, BDMAT, CODMAT, UNIDAD, DESCRIP, CAST(PRECIO AS DOUBLE PRECISION), "
                                                     "FAMILIA FROM BD_MATERIALES WHERE FAMILIA = '10.LY' ORDER BY "
                                                     "CODMAT"));
    }
    QStringList referencias()
    {
        return filasGuardadas(db(), db::SqlStatement("SELECT BdMat, CodMat, NumRef, Proveedor, RefProveedor, "
                                                     "DescMatProveedor, CAST(Precio AS DOUBLE PRECISION), DTO1, DTO2 FROM BD_MATREFPROV ORDER "
                                                     "BY CodMat"));
    }
    QStringList pedidos()
    {
        // Takes all columns of both tables, so a change to a header or a line shows up even in a
        // field that no test names.
        return filasGuardadas(db(), db::SqlStatement("SELECT * FROM BD_PEDIDOSCAB ORDER BY IdPedido")) +
               filasGuardadas(db(), db::SqlStatement("SELECT * FROM BD_PEDIDOSLIN ORDER BY IdPedido, IdLinPedido"));
    }
    // On an empty table MAX gives null, which toInt turns into 0; the next number is one more in
    // either case.
    int mayorNumero() { return db().scalar(db::SqlStatement("SELECT MAX(NUM_MATERIAL) FROM BD_MATERIALES")).toInt(); }
    static MaterialDeLinea linea(const QString &descripcion, const QString &referencia = {})
    {
        // The unit is longer than what is stored: it comes back as Bobi, its first four letters.
        // The figures are the price 2.5 and the discounts 10 and 5.
        return {QStringLiteral("Bobinas"), descripcion, referencia, 2.5, 10, 5};
    }
    static LineaPedido lineaPedido(const QString &desc, double cantidad, double precio)
    {
        LineaPedido l;
        l.descMaterial = desc;
        l.unidad = QStringLiteral("Ud.");
        l.cantidadPedida = cantidad;
        l.precio = precio;
        // No discounts here, so 6 units at 2 give the total of 12 that the modification test
        // expects.
        l.total = Total_Linea(precio, cantidad, 0, 0);
        return l;
    }
    static CabeceraPedido cabecera(int proveedor = 3)
    {
        CabeceraPedido c;
        c.proveedor = proveedor;
        c.fecha = QDate(2026, 3, 2);
        c.fechaEntrega = QDate(2026, 3, 9);
        c.proyecto = 7;
        return c;
    }
};

TEST_F(Pedidos, AFreeDescriptionMakesAMaterialOfTheFamilyAndItsReference)
{
    // Read before anything is created, because new materials are numbered upwards from the highest
    // number of the whole table, not of the family.
    const int num = mayorNumero();
    EXPECT_EQ(Crear_Material_Automatico(db(), linea("Cable rojo"), 3), QStringLiteral("10.LY.AAA"));
    EXPECT_EQ(Crear_Material_Automatico(db(), linea("Cable azul", "CA-1"), 3), QStringLiteral("10.LY.AAB"));
    EXPECT_EQ(materiales(), (QStringList{QStringLiteral("%1|1|10.LY.AAA|Bobi|Cable rojo|2.5|10.LY").arg(num + 1),
                                         QStringLiteral("%1|1|10.LY.AAB|Bobi|Cable azul|2.5|10.LY").arg(num + 2)}));
    // The red cable came without a supplier reference, so it leaves a material but no row here.
    EXPECT_EQ(referencias(), QStringList{"1|10.LY.AAB|1|3|CA-1|Cable azul|2.5|10|5"});
}

TEST_F(Pedidos, NoAutomaticMaterialAfterTheLastCodeOfTheFamily)
{
    Crear_Material_Automatico(db(), linea("Primero"), 3);
    // Moves the family's one material to the last code, which saves creating the whole range to
    // reach the end.
    db().execute(db::SqlStatement("UPDATE BD_MATERIALES SET CODMAT = '10.LY.ZZZ' WHERE FAMILIA = '10.LY'"));
    const QStringList antes = materiales();
    // Caught by hand instead of with EXPECT_THROW because the text shown to the user is checked
    // too.
    try {
        Crear_Material_Automatico(db(), linea("Segundo", "R-2"), 3);
        ADD_FAILURE() << "made";
    } catch (const pricedb::ErrorMateriales &e) {
        EXPECT_EQ(e.texto(),
                  QStringLiteral("La familia 10.LY no tiene más códigos libres: no se puede añadir el material."));
    }
    EXPECT_EQ(materiales(), antes);
    EXPECT_TRUE(referencias().isEmpty());
}

TEST_F(Pedidos, AMaterialWhoseReferenceCannotBeWrittenIsNotMade)
{
    // The condition holds for every row, so the material itself can be inserted and only its
    // reference fails. The material must then be undone with it.
    FalloProvocado fallo(db(), QStringLiteral("BD_MATREFPROV"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
    EXPECT_THROW(Crear_Material_Automatico(db(), linea("Cable", "R-1"), 3), db::DbError);
    EXPECT_TRUE(materiales().isEmpty());
    EXPECT_TRUE(referencias().isEmpty());
}

TEST_F(Pedidos, AFailedReferencePriceIsLoggedAndLetsTheLineThrough)
{
    // The braces below end the provoked failure, so the same update can be seen first to be
    // swallowed and then to work.
    Crear_Material_Automatico(db(), linea("Cable", "R-1"), 3);
    {
        FalloProvocado fallo(db(), QStringLiteral("BD_MATREFPROV"), QStringLiteral("UPDATE"), QStringLiteral("1 = 1"));
        EXPECT_NO_THROW(Actualizar_Precio_Referencia(db(), "10.LY.AAA", "R-1", 4, 0, 0));
    }
    EXPECT_EQ(referencias(), QStringList{"1|10.LY.AAA|1|3|R-1|Cable|2.5|10|5"});
    Actualizar_Precio_Referencia(db(), "10.LY.AAA", "R-1", 4, 1, 2);
    EXPECT_EQ(referencias(), QStringList{"1|10.LY.AAA|1|3|R-1|Cable|4|1|2"});
}

TEST_F(Pedidos, AnOrderIsSavedWholeAndItsModificationMakesItPendingAgain)
{
    EXPECT_EQ(Guardar_Pedido(db(), cabecera(), {lineaPedido("Arena", 3, 10), lineaPedido("Grava", 2, 5)}), 1);
    EXPECT_EQ(Guardar_Pedido(db(), cabecera(), {lineaPedido("Cal", 1, 1)}), 2);
    // Marks everything as received and closed, so that the modification has a state to reset.
    // Order 2 keeps it and shows that only order 1 is touched.
    db().execute(db::SqlStatement("UPDATE BD_PEDIDOSLIN SET CantidadRecibida = 3, FlagPendiente = FALSE"));
    db().execute(db::SqlStatement("UPDATE BD_PEDIDOSCAB SET FlagPendiente = FALSE"));
    // The last argument names the order to replace, and its number is returned again. Two lines
    // become one, numbered from 1, with the header's new supplier 4, nothing received and the
    // pending flag set.
    EXPECT_EQ(Guardar_Pedido(db(), cabecera(4), {lineaPedido("Yeso", 6, 2)}, 1), 1);
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT IdPedido, IdLinPedido, Proveedor, DescMaterial, "
                                                    "CantidadPedida, CantidadRecibida, Total, CASE WHEN FlagPendiente "
                                                    "= TRUE THEN 'P' ELSE '-' END FROM BD_PEDIDOSLIN ORDER BY "
                                                    "IdPedido, IdLinPedido")),
              (QStringList{"1|1|4|Yeso|6|0|12|P", "2|1|3|Cal|1|3|1|-"}));
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSCAB WHERE FlagPendiente = TRUE")).toInt(), 1);
}

TEST_F(Pedidos, AnOrderWhoseLinesCannotBeWrittenLeavesNothing)
{
    Guardar_Pedido(db(), cabecera(), {lineaPedido("Arena", 3, 10)});
    const QStringList antes = pedidos();
    FalloProvocado fallo(db(), QStringLiteral("BD_PEDIDOSLIN"), QStringLiteral("INSERT"),
                         QStringLiteral("NEW.IdLinPedido = 2"));
    const QVector<LineaPedido> lineas{lineaPedido("Cal", 1, 1), lineaPedido("Yeso", 1, 1)};
    EXPECT_THROW(Guardar_Pedido(db(), cabecera(), lineas), db::DbError);
    EXPECT_EQ(pedidos(), antes);
    // The same failure on an existing order: its old lines must come back too, not just the new
    // ones disappear.
    EXPECT_THROW(Guardar_Pedido(db(), cabecera(), lineas, 1), db::DbError);
    EXPECT_EQ(pedidos(), antes);
}

} // namespace
