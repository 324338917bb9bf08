#pragma once

#include <QString>

namespace kuvo::db {
class Connection;
} // namespace kuvo::db

namespace kuvo::pricedb {

// Whether any purchase-order line or any delivery-note or stock-movement line carries the
// supplier reference text, whatever its material and supplier. A blank text is carried by none.
bool Referencia_Usada_En_Compras(db::Connection &conexion, const QString &referencia);

} // namespace kuvo::pricedb
