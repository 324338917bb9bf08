/*
 * Writes purchase orders, and the materials their lines create, to the database.
 * Crear_Material_Automatico and Guardar_Pedido follow the same path: open a transaction, read the
 * largest key, insert with the next one, repeat when another user took it, add the dependent rows
 * and commit last, so an exception on the way leaves nothing stored. Descriptive text is cut to
 * the column widths declared in the schema registry before it is bound. Price updates on supplier
 * references stand apart: a database error there is logged and does not stop the caller.
 */
#include "purchasing/pedidos/pedidosdatos.h"

#include "core/datos/tdbkuvo.h"
#include "pricedb/materiales/codigosmateriales.h"
#include "pricedb/materiales/tablasmateriales.h"

#include "platform/db/dberror.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>

namespace kuvo::purchasing {

namespace {

// "10.LY." stays; the three letters after it count up.
constexpr int AnchoAutomatico = 9;

// Width of a column as the schema registry declares it. An unknown table, an unknown column or a
// size that is not positive gives 255 instead, so a missing declaration still leaves a limit to
// cut to.
int columna(const char *tabla, const char *nombre)
{
    const db::TableDecl *t = db::SchemaRegistry::instance().table(QLatin1String(tabla));
    const db::ColumnDecl *c = t ? t->column(QLatin1String(nombre)) : nullptr;
    return c && c->size > 0 ? c->size : 255;
}

// Trims before cutting, so blanks at the start do not use up the width: with a width of 3, "
// abcd" gives "abc".
QString cortado(const QString &texto, const char *tabla, const char *nombre)
{
    return texto.trimmed().left(columna(tabla, nombre));
}

} // namespace

std::optional<QString> Siguiente_Codigo_Automatico(const QVariant &mayor)
{
    // The dot belongs to the prefix. It makes 6 characters, which leaves positions 7 to 9 for the
    // letters, and a code such as "10.LYX" does not pass as one of the series.
    const QString prefijo = FamiliaAutomatica + u'.';
    const QString m = mayor.isNull() ? QString() : mayor.toString().trimmed();
    // Null, blank and a value without the prefix all start the series at "10.LY.AAA".
    if (m.isEmpty() || !m.startsWith(prefijo))
        return prefijo + QStringLiteral("AAA");
    return pricedb::Codigo_Siguiente(m, static_cast<int>(prefijo.size()), AnchoAutomatico);
}

QString Crear_Material_Automatico(db::Connection &c, const MaterialDeLinea &linea, int proveedor)
{
    db::Transaction t(c);
    QString codigo;
    try {
        // Both maxima are read again on every try; keys kept from the failed one would collide
        // again.
        db::retryOnUniqueViolation(c, pricedb::IntentosClaveMaterial, [&] {
            // The number first: a code read after another user's commit comes with its number.
            const QVariant num = c.scalar(db::SqlStatement("SELECT MAX(NUM_MATERIAL) FROM BD_MATERIALES"));
            db::SqlStatement mayor("SELECT MAX(CODMAT) FROM BD_MATERIALES WHERE FAMILIA = :f");
            const std::optional<QString> siguiente = Siguiente_Codigo_Automatico(c.scalar(mayor.bind("f", FamiliaAutomatica)));
            if (!siguiente)
                throw pricedb::ErrorMateriales(
                    QCoreApplication::translate("kuvo::pricedb::Materiales",
                                                "La familia %1 no tiene más códigos libres: no se puede añadir el "
                                                "material.")
                        .arg(FamiliaAutomatica));
            // Kept outside the lambda, because the reference row and the return value need the
            // code of the try that succeeded.
            codigo = *siguiente;
            db::SqlStatement m("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, UNIDAD, DESCRIP, PRECIO, "
                               "CR_MAT, CAMBIO, PC_REG, PRECIO2, indirecto, esManual, COSTE_MINIMO, COSTE_MAXIMO, "
                               "COSTE_MEDIO_PONDERADO, FAMILIA, REF_PROVEEDOR, CODMATUSU) VALUES (:num, 1, :cod, "
                               ":uni, :desc, :precio, 0, 1, 0, 0, FALSE, TRUE, 0, 0, 0, :fam, '', '')");
            // An empty table has no maximum and starts at 1; a maximum of 412 gives 413.
            m.bind("num", num.isNull() ? 1 : num.toInt() + 1).bind("cod", codigo);
            m.bind("uni", cortado(linea.unidad, "BD_MATERIALES", "UNIDAD"));
            m.bind("desc", cortado(linea.descripcion, "BD_MATERIALES", "DESCRIP"));
            m.bind("precio", linea.precio).bind("fam", FamiliaAutomatica);
            c.execute(m);
        });
    } catch (const db::DbError &e) {
        // Only collisions that outlast the tries become the user's message. The reference insert
        // below stands outside this try block, so its errors propagate as they are, unique
        // violations included.
        if (e.kind() != db::ErrorKind::UniqueViolation)
            throw;
        throw pricedb::ErrorMateriales(QCoreApplication::translate(
            "kuvo::pricedb::Materiales",
            "No se ha podido guardar el material: otros usuarios han ocupado cada nueva clave. Vuelva a intentarlo."));
    }
    // Same transaction as the material: if this insert throws, commit() is not reached and the
    // material is not stored either. A reference made of blanks counts as none.
    if (!linea.refProveedor.trimmed().isEmpty()) {
        db::SqlStatement r("INSERT INTO BD_MATREFPROV (BdMat, CodMat, NumRef, Proveedor, RefProveedor, "
                           "DescMatProveedor, Precio, DTO1, DTO2) VALUES (1, :cod, 1, :prov, :ref, :desc, :precio, "
                           ":d1, :d2)");
        r.bind("cod", codigo).bind("prov", proveedor);
        r.bind("ref", cortado(linea.refProveedor, "BD_MATREFPROV", "RefProveedor"));
        r.bind("desc", cortado(linea.descripcion, "BD_MATREFPROV", "DescMatProveedor"));
        r.bind("precio", linea.precio).bind("d1", linea.dto1).bind("d2", linea.dto2);
        c.execute(r);
    }
    t.commit();
    return codigo;
}

void Actualizar_Precio_Referencia(db::Connection &c, const QString &codMat, const QString &refProveedor,
                                  double precio, double dto1, double dto2)
{
    // As the Part has it, by code and reference alone.
    db::SqlStatement s("UPDATE BD_MATREFPROV SET Precio = :precio, DTO1 = :d1, DTO2 = :d2 WHERE CodMat = :cod AND "
                       "RefProveedor = :ref");
    s.bind("precio", precio).bind("d1", dto1).bind("d2", dto2).bind("cod", codMat.trimmed());
    s.bind("ref", refProveedor.trimmed());
    // The transaction is opened inside the try block, so errors from opening it or from the commit
    // are logged like those of the update. When DBKUVO() gives null, the error is dropped.
    try {
        db::Transaction t(c);
        c.execute(s);
        t.commit();
    } catch (const db::DbError &e) {
        if (core::TDBKUVO *dm = core::DBKUVO())
            dm->log(QStringLiteral("Precio de la referencia %1 de %2: ").arg(refProveedor.trimmed(), codMat.trimmed()) +
                    e.message());
    }
}

// Price times quantity goes in unrounded, and the discounts work on the line amount, not on the
// unit price: 3 units at 0.333 enter as 0.999.
double Total_Linea(double precio, double cantidad, double dto1, double dto2)
{
    return pricedb::Neto_Referencia(precio * cantidad, dto1, dto2);
}

int Guardar_Pedido(db::Connection &c, const CabeceraPedido &cab, const QVector<LineaPedido> &lineas, int idPedido)
{
    db::Transaction t(c);
    // Insert and update share this lambda, so both statements must use the same seven parameter
    // names.
    auto cabecera = [&](const char *texto, int numero) {
        db::SqlStatement s(texto);
        s.bind("n", numero).bind("prov", cab.proveedor).bind("fecha", cab.fecha).bind("tipo", cab.tipoPedido);
        s.bind("prj", cab.proyecto).bind("alm", cab.almacen).bind("entrega", cab.fechaEntrega);
        c.execute(s);
    };
    int numero = idPedido;
    if (idPedido == 0) {
        // Only the header insert is repeated; the lines wait until the number is settled. An empty
        // table gives null, read as 0, and so order 1; a maximum of 57 gives 58.
        numero = db::retryOnUniqueViolation(c, IntentosNumeroPedido, [&] {
            const int n = c.scalar(db::SqlStatement("SELECT MAX(IdPedido) FROM BD_PEDIDOSCAB")).toInt() + 1;
            cabecera("INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, Almacen, "
                     "FechaEntrega, FlagPendiente) VALUES (:n, :prov, :fecha, :tipo, :prj, :alm, :entrega, TRUE)",
                     n);
            return n;
        });
    } else {
        cabecera("UPDATE BD_PEDIDOSCAB SET Proveedor = :prov, Fecha = :fecha, TipoPedido = :tipo, Proyecto = :prj, "
                 "Almacen = :alm, FechaEntrega = :entrega, FlagPendiente = TRUE WHERE IdPedido = :n",
                 numero);
        // A rewrite replaces the lines instead of matching them, and the new ones start with
        // CantidadRecibida 0. Callers must first make sure that nothing has been received, as
        // TFormComprasPedidos::sbModificarClick does.
        db::SqlStatement borrar("DELETE FROM BD_PEDIDOSLIN WHERE IdPedido = :n");
        c.execute(borrar.bind("n", numero));
    }
    db::SqlStatement s("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, Fecha, FechaEntrega, Proveedor, "
                       "RefMatProveedor, BdMat, Material, Unidad, DescMaterial, CantidadPedida, CantidadRecibida, "
                       "Precio, Dto1, Dto2, Total, FlagPendiente) VALUES (:n, :lin, :fecha, :entrega, :prov, :ref, "
                       ":bdmat, :mat, :uni, :desc, :cant, 0, :precio, :d1, :d2, :total, TRUE)");
    // Values common to all the lines are bound once and stay bound while the loop changes the
    // rest.
    s.bind("n", numero).bind("fecha", cab.fecha).bind("entrega", cab.fechaEntrega).bind("prov", cab.proveedor);
    const int anchoRef = columna("BD_PEDIDOSLIN", "RefMatProveedor"), anchoUnidad = columna("BD_PEDIDOSLIN", "Unidad"),
              anchoDesc = columna("BD_PEDIDOSLIN", "DescMaterial");
    int numLinea = 0;
    for (const LineaPedido &l : lineas) {
        // Lines are numbered 1, 2, 3 in the order of the vector, so a rewrite leaves no gaps after
        // a removed line.
        s.bind("lin", ++numLinea).bind("ref", l.refMatProveedor.trimmed().left(anchoRef));
        // The material code is trimmed but not cut, since a shortened code could name another
        // material.
        s.bind("bdmat", l.bdMat).bind("mat", l.material.trimmed());
        s.bind("uni", l.unidad.trimmed().left(anchoUnidad)).bind("desc", l.descMaterial.trimmed().left(anchoDesc));
        s.bind("cant", l.cantidadPedida).bind("precio", l.precio).bind("d1", l.dto1).bind("d2", l.dto2);
        s.bind("total", l.total);
        c.execute(s);
    }
    t.commit();
    return numero;
}

} // namespace kuvo::purchasing
