/*
 * Checks the functions that validate, fill in and finish one purchase order line. A line is held
 * in memory and handed to the searches, which fill it from the supplier's stored references, and
 * then to Completar_Linea, which works out its total and writes to the price tables. The
 * validation test needs no database. The others share a fixture whose materials and references are
 * laid out so that a search can find none, one or several.
 */
#include "purchasing/pedidos/lineaspedido.h"

#include "pricedb/materiales/codigosmateriales.h"

#include "../filascompras.h"
#include "falloprovocado.h"
#include "filasguardadas.h"
#include "proyectofixture.h"

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;
using namespace kuvo::purchasing::lineas_pedido;

namespace {

LineaPedido linea(const char *desc, double cantidad, double precio, double dto1 = 0, double dto2 = 0)
{
    // Starting from a new line keeps its defaults for the fields not given here, such as the unit
    // Ud. that a free line still has once completed.
    LineaPedido l = Linea_Nueva();
    l.descMaterial = QString::fromUtf8(desc);
    l.cantidadPedida = cantidad;
    l.precio = precio;
    l.dto1 = dto1;
    l.dto2 = dto2;
    return l;
}

TEST(LineaPedido, ALineIsCheckedInTheRecordsOrder)
{
    // Some rows break two rules at once to fix which message wins: quantity 0 with price -1
    // reports the quantity, and discounts of -1 and 200 report the negative one. A discount of
    // exactly 100 passes, 100.01 does not.
    const struct {
        LineaPedido l;
        const char *mensaje;
    } casos[] = {
        {Linea_Nueva(), "Debe indicar el material asociado a la línea."},
        {linea("", 1, 1), "Debe indicar el material asociado a la línea."},
        {linea("Arena", 0, -1), "La cantidad pedida debe ser superior a cero"},
        {linea("Arena", -2, 1), "Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. "},
        {linea("Arena", 2, -1), "Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. "},
        {linea("Arena", 2, 1, -1, 200), "Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. "},
        {linea("Arena", 2, 1, 100.01), "Los descuentos no pueden ser superiores a 100. "},
        {linea("Arena", 2, 1, 0, 100.01), "Los descuentos no pueden ser superiores a 100. "},
        {linea("Arena", 2, 1, 100, 100), ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Comprobar_Linea(c.l), QString::fromUtf8(c.mensaje)) << c.l.descMaterial.toStdString();
}

class LineasPedido : public ProyectoTest {
protected:
    void SetUp() override
    {
        ProyectoTest::SetUp();
        db().execute(db::SqlStatement("INSERT INTO BD_FAMILIAS (FAMILIA, DESC_FAMILIA) VALUES ('AA.AA', 'Áridos')"));
        for (const auto &[bdmat, cod, uni, desc] :
             {std::tuple{1, "C-1", "m", "Cable flexible de cobre"}, std::tuple{1, "C-2", "kg", "Alambre"},
              std::tuple{1, "C-3", "u", "Tubo"}})
            insertarMaterial(db(), ++m_num + 500000, bdmat, QLatin1String(cod), QLatin1String(uni),
                             QString::fromUtf8(desc), QStringLiteral("AA.AA"));
        referencia("C-1", 3, "EB-10", "Cable Ebro", 10, 5, 2);
        // EB-20 names both C-2 and C-3 for supplier 3, which gives the ambiguous search its case.
        // C-3 also has a reference of supplier 4, so a search that ignored the supplier would show
        // up.
        referencia("C-2", 3, "EB-20", "Alambre Ebro", 2, 0, 0);
        referencia("C-3", 3, "EB-20", "Tubo Ebro", 3, 0, 0);
        referencia("C-3", 4, "PA-1", "Tubo Pardo", 4, 0, 0);
    }
    void referencia(const char *cod, int prov, const char *ref, const char *desc, double precio, double d1, double d2)
    {
        insertarReferencia(db(), 1, QLatin1String(cod), prov, QLatin1String(ref), QString::fromUtf8(desc), precio, d1, d2);
    }
    // Joins the fields a search may change, so that one comparison covers them together. Quantity
    // and total are left out and checked apart.
    static std::string texto(const LineaPedido &l)
    {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
            .arg(l.bdMat)
            .arg(l.material, l.refMatProveedor, l.unidad, l.descMaterial)
            .arg(l.precio)
            .arg(l.dto1)
            .arg(l.dto2)
            .toStdString();
    }
    int m_num = 0;
};

TEST_F(LineasPedido, ATypedDescriptionNamesAFamilyAReferenceOrNothing)
{
    EXPECT_EQ(Familia_De_Descripcion(db(), QStringLiteral("Áridos")), QStringLiteral("AA.AA"));
    // The family lookup minds upper and lower case, while the reference lookup below accepts
    // "cable EBRO" for "Cable Ebro" and keeps the text as typed.
    EXPECT_EQ(Familia_De_Descripcion(db(), QStringLiteral("áridos")), QString());
    const struct {
        int proveedor;
        const char *tecleado;
        const char *esperado;
    } casos[] = {
        {3, "cable EBRO", "1|C-1|EB-10|m|cable EBRO|10|5|2"},
        {4, "cable ebro", "0||||cable ebro|0|0|0"},
        {3, "Cable rojo", "0||||Cable rojo|0|0|0"},
    };
    for (const auto &c : casos) {
        // Price 7 and discounts of 1 are there to be replaced: a search without a match must bring
        // them to 0. The unit is emptied so that the m of the first case can only come from the
        // material.
        LineaPedido l = linea("x", 2, 7, 1, 1);
        l.unidad.clear();
        Buscar_Por_Descripcion(db(), c.proveedor, QString::fromUtf8(c.tecleado), l);
        EXPECT_EQ(texto(l), c.esperado) << c.tecleado;
        EXPECT_DOUBLE_EQ(l.cantidadPedida, 2);
    }
}

TEST_F(LineasPedido, ATypedReferenceFindsNoneOneOrSeveralOfTheSupplier)
{
    const struct {
        int proveedor;
        const char *ref;
        Referencias hallado;
        const char *esperado;
    } casos[] = {
        {3, "EB-10", Referencias::Una, "1|C-1|EB-10|m|Cable flexible de cobre|10|5|2"},
        {4, "PA-1", Referencias::Una, "1|C-3|PA-1|u|Tubo|4|0|0"},
        {4, "EB-10", Referencias::Ninguna, "0||EB-10|Ud.|<Introduzca familia o descripción y pulse tabulador>|0|0|0"},
    };
    for (const auto &c : casos) {
        // A match takes the material's own description, not the reference's: "Cable flexible de
        // cobre" instead of "Cable Ebro". Without a match the typed reference stays and the
        // description goes back to the prompt.
        LineaPedido l = linea("x", 2, 7);
        EXPECT_EQ(Buscar_Por_Referencia(db(), c.proveedor, QLatin1String(c.ref), l), c.hallado) << c.ref;
        EXPECT_EQ(texto(l), c.esperado) << c.ref;
    }
    LineaPedido l = linea("x", 2, 7);
    EXPECT_EQ(Buscar_Por_Referencia(db(), 3, QStringLiteral("EB-20"), l), Referencias::Varias);
}

TEST_F(LineasPedido, APostedLineTakesItsTotalAndItsMaterial)
{
    // A line with a material refreshes its reference's price.
    LineaPedido l = linea("Cable Ebro", 3, 100, 10, 5);
    Buscar_Por_Referencia(db(), 3, QStringLiteral("EB-10"), l);
    // The search has just put the stored price 10 and discounts 5 and 2 in the line, so the user's
    // values are set again after it.
    l.cantidadPedida = 3;
    l.precio = 100;
    l.dto1 = 10;
    l.dto2 = 5;
    Completar_Linea(db(), 3, true, l);
    // 3 x 100 = 300, less 10 % is 270, less 5 % is 256.5: the second discount applies to what the
    // first one leaves.
    EXPECT_DOUBLE_EQ(l.total, 256.5);
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT CAST(Precio AS DOUBLE PRECISION), DTO1, DTO2 FROM "
                                                    "BD_MATREFPROV WHERE CodMat = 'C-1'")),
              QStringList{"100|10|5"});
    // A free line makes its material and, when it has one, its reference.
    LineaPedido libre = linea("Cable rojo", 2, 1.5);
    libre.refMatProveedor = QStringLiteral("EB-99");
    Completar_Linea(db(), 3, true, libre);
    EXPECT_EQ(texto(libre), "1|10.LY.AAA|EB-99|Ud.|Cable rojo|1.5|0|0");
    EXPECT_DOUBLE_EQ(libre.total, 3);
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_MATREFPROV WHERE CodMat = '10.LY.AAA' AND "
                                           "RefProveedor = 'EB-99' AND Proveedor = 3"))
                  .toInt(),
              1);
}

TEST_F(LineasPedido, AFreeLineWhoseMaterialCannotBeMadeIsRefusedAsItWas)
{
    // The condition 1 = 1 holds for whatever row is inserted, so no material can be stored while
    // this is in force.
    FalloProvocado fallo(db(), QStringLiteral("BD_MATERIALES"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
    LineaPedido l = linea("Cable rojo", 2, 1.5);
    EXPECT_THROW(Completar_Linea(db(), 3, true, l), db::DbError);
    // The line must not keep the code of a material that was not stored, or it would no longer
    // count as a free line on the next try.
    EXPECT_EQ(l.bdMat, 0);
    EXPECT_EQ(l.material, QString());
}

} // namespace
