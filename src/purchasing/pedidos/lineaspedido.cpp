/*
 * Fills, checks and completes one order line, with the supplier's references and the materials
 * file as sources. A line starts from the new-line defaults, and a lookup by description or by
 * reference then gives it a material or leaves it free. The check must come before completion,
 * which validates nothing itself. Completion computes the total and creates a material for a line
 * that is still free. The lookups set or reset prices without working out the total, so it is
 * valid only after completion.
 */
#include "purchasing/pedidos/lineaspedido.h"

#include "platform/db/connection.h"
#include "platform/db/textsearch.h"

#include <QCoreApplication>

namespace kuvo::purchasing::lineas_pedido {

// The texts are the order record's: its translation context.
namespace {

// Without a matching material the row is empty, so the unit comes back empty and a description
// asked for is overwritten with an empty text.
QString unidadDe(db::Connection &c, int bdMat, const QString &codMat, QString *descripcion = nullptr)
{
    db::SqlStatement s("SELECT UNIDAD, DESCRIP FROM BD_MATERIALES WHERE BDMAT = :b AND CODMAT = :c");
    const QVariantList v = c.firstRow(s.bind("b", bdMat).bind("c", codMat));
    if (descripcion)
        *descripcion = v.value(1).toString().trimmed();
    return v.value(0).toString().trimmed();
}

// Reads by position, so the indexes must follow the column order of ColumnasReferencia. The total
// is zeroed because it belonged to the previous price.
void tomarReferencia(const QVariantList &v, LineaPedido &l)
{
    l.bdMat = v.value(0).toInt();
    l.material = v.value(1).toString().trimmed();
    l.refMatProveedor = v.value(2).toString().trimmed();
    l.precio = v.value(3).toDouble();
    l.dto1 = v.value(4).toDouble();
    l.dto2 = v.value(5).toDouble();
    l.total = 0;
}

const char *const ColumnasReferencia = "SELECT BdMat, CodMat, RefProveedor, Precio, DTO1, DTO2 FROM BD_MATREFPROV ";

} // namespace

QString Unidad_Nueva()
{
    return QCoreApplication::translate("kuvo::purchasing::TFormComprasPedidosFicha", "Ud.", "IDS_85");
}
// Both filling and checking a line call this, so the placeholder is recognised by comparing the
// whole translated text.
QString Marcador_Descripcion()
{
    return QCoreApplication::translate("kuvo::purchasing::TFormComprasPedidosFicha",
                                       "<Introduzca familia o descripción y pulse tabulador>", "IDS_86");
}

LineaPedido Linea_Nueva()
{
    LineaPedido l;
    l.unidad = Unidad_Nueva();
    l.descMaterial = Marcador_Descripcion();
    return l;
}

void Vaciar_Linea(LineaPedido &l)
{
    // Saved first because the next assignment replaces the whole line. A line of 5 "kg" ends with
    // quantity 5 and no unit.
    const double cantidad = l.cantidadPedida;
    l = Linea_Nueva();
    l.unidad.clear();
    l.cantidadPedida = cantidad;
}

QString Comprobar_Linea(const LineaPedido &l)
{
    const QString d = l.descMaterial.trimmed();
    if (d.isEmpty() || d == Marcador_Descripcion())
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasPedidosFicha",
                                           "Debe indicar el material asociado a la línea.", "IDS_133");
    // Zero is tested apart from negatives to get its own message: 0 stops here, -3 at the next
    // check. A price of 0 passes.
    if (l.cantidadPedida == 0)
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasPedidosFicha",
                                           "La cantidad pedida debe ser superior a cero", "IDS_134");
    if (l.cantidadPedida < 0 || l.precio < 0 || l.dto1 < 0 || l.dto2 < 0)
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasPedidosFicha",
                                           "Cantidad, Precio y descuentos no pueden contener valores inferiores a "
                                           "cero. ",
                                           "IDS_135");
    // Exactly 100 is accepted; 100.5 is refused.
    if (l.dto1 > 100 || l.dto2 > 100)
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasPedidosFicha",
                                           "Los descuentos no pueden ser superiores a 100. ", "IDS_136");
    return {};
}

// If several families share the description, the lowest code wins.
QString Familia_De_Descripcion(db::Connection &c, const QString &texto)
{
    db::SqlStatement s("SELECT FAMILIA FROM BD_FAMILIAS WHERE DESC_FAMILIA = :d ORDER BY FAMILIA");
    return c.scalar(s.bind("d", texto.trimmed())).toString().trimmed();
}

void Buscar_Por_Descripcion(db::Connection &c, int proveedor, const QString &texto, LineaPedido &l)
{
    // The text is upper-cased by the database's rules so that it can equal UPPER of the column.
    // The full ordering makes the choice among duplicates repeatable.
    db::SqlStatement s(QLatin1String(ColumnasReferencia) +
                       QStringLiteral("WHERE Proveedor = :p AND UPPER(DescMatProveedor) = :d ORDER BY BdMat, CodMat, "
                                      "NumRef, RefProveedor"));
    const QVariantList v = c.firstRow(s.bind("p", proveedor).bind("d", db::upperAsDatabase(texto.trimmed())));
    l.descMaterial = texto.trimmed();
    // Nothing found: material, price and discounts of an earlier lookup are cleared, while unit,
    // supplier reference and quantity stay. With no material left, Completar_Linea will create
    // one.
    if (v.isEmpty()) {
        l.bdMat = 0;
        l.material.clear();
        l.precio = l.dto1 = l.dto2 = l.total = 0;
        return;
    }
    tomarReferencia(v, l);
    // The typed description stays, as only the unit is asked for here; the lookup by reference
    // takes the description too.
    l.unidad = unidadDe(c, l.bdMat, l.material);
}

Referencias Buscar_Por_Referencia(db::Connection &c, int proveedor, const QString &referencia, LineaPedido &l)
{
    const QString ref = referencia.trimmed();
    db::SqlStatement s(QLatin1String(ColumnasReferencia) +
                       QStringLiteral("WHERE Proveedor = :p AND RefProveedor = :r ORDER BY BdMat, CodMat, NumRef"));
    const QVariantList v = c.firstRow(s.bind("p", proveedor).bind("r", ref));
    // The first row can't tell one match from several, hence the count. Three rows for one
    // reference return Varias with the line untouched.
    db::SqlStatement n("SELECT COUNT(*) FROM BD_MATREFPROV WHERE Proveedor = :p AND RefProveedor = :r");
    const int filas = c.scalar(n.bind("p", proveedor).bind("r", ref)).toInt();
    if (filas == 0) {
        // Only the quantity and the typed reference survive, so no price or material of an earlier
        // reference remains.
        const double cantidad = l.cantidadPedida;
        l = Linea_Nueva();
        l.cantidadPedida = cantidad;
        l.refMatProveedor = ref;
        return Referencias::Ninguna;
    }
    if (filas > 1)
        return Referencias::Varias;
    tomarReferencia(v, l);
    l.refMatProveedor = ref;
    l.unidad = unidadDe(c, l.bdMat, l.material, &l.descMaterial);
    return Referencias::Una;
}

void Completar_Linea(db::Connection &c, int proveedor, bool escribeReferencias, LineaPedido &l)
{
    l.total = Total_Linea(l.precio, l.cantidadPedida, l.dto1, l.dto2);
    // Either a material base or a code is enough to count as having a material; a free line has
    // neither.
    if (l.bdMat != 0 || !l.material.trimmed().isEmpty()) {
        if (escribeReferencias)
            Actualizar_Precio_Referencia(c, l.material, l.refMatProveedor, l.precio, l.dto1, l.dto2);
        return;
    }
    MaterialDeLinea m{l.unidad, l.descMaterial, l.refMatProveedor, l.precio, l.dto1, l.dto2};
    l.material = Crear_Material_Automatico(c, m, proveedor);
    // Set only after the material exists, so a creation that throws leaves the line free. Once
    // set, completing the line again takes the branch above and creates no second material.
    l.bdMat = 1;
}

} // namespace kuvo::purchasing::lineas_pedido
