/*
 * Puts a material or a supplier reference straight into its price table with one bound INSERT, so
 * a test can set up the rows it needs without going through a form.
 */
#pragma once

// Rows of the price databases that the purchasing tests stand on, written straight into the tables.
#include "platform/db/connection.h"

#include <QString>

namespace kuvo::test {

// The price is fixed at 1, so a test that depends on another price has to write it itself; the
// family is "F" unless the caller gives one.
inline void insertarMaterial(db::Connection &c, int num, int bdmat, const QString &codigo, const QString &unidad,
                             const QString &descripcion, const QString &familia = QStringLiteral("F"))
{
    db::SqlStatement s("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, UNIDAD, DESCRIP, PRECIO, FAMILIA) "
                       "VALUES (:n, :b, :c, :u, :d, 1, :f)");
    c.execute(s.bind("n", num).bind("b", bdmat).bind("c", codigo).bind("u", unidad).bind("d", descripcion).bind(
        "f", familia));
}

// NumRef is fixed at 1, so the helper can't describe a second, differently numbered reference of
// the same material.
inline void insertarReferencia(db::Connection &c, int bdmat, const QString &codigo, int proveedor, const QString &ref,
                               const QString &descripcion, double precio, double dto1, double dto2)
{
    db::SqlStatement s("INSERT INTO BD_MATREFPROV (BdMat, CodMat, NumRef, Proveedor, RefProveedor, DescMatProveedor, "
                       "Precio, DTO1, DTO2) VALUES (:b, :c, 1, :p, :r, :d, :precio, :d1, :d2)");
    c.execute(s.bind("b", bdmat)
                  .bind("c", codigo)
                  .bind("p", proveedor)
                  .bind("r", ref)
                  .bind("d", descripcion)
                  .bind("precio", precio)
                  .bind("d1", dto1)
                  .bind("d2", dto2));
}

} // namespace kuvo::test
