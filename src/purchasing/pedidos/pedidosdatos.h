#pragma once

#include "platform/db/connection.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

namespace kuvo::purchasing {

// The family of the materials that order and delivery-note lines create on the fly.
inline const QString FamiliaAutomatica = QStringLiteral("10.LY");

// What a line with a free description brings to its new material.
struct MaterialDeLinea {
    QString unidad;
    QString descripcion;
    QString refProveedor; // empty: no reference is made
    double precio = 0;
    double dto1 = 0;
    double dto2 = 0;
};

// The code after the largest of the family (null: none yet, which gives "10.LY.AAA"); letters
// count up after "10.LY." and never reach into it. Nothing once "10.LY.ZZZ" is taken.
std::optional<QString> Siguiente_Codigo_Automatico(const QVariant &mayor);

// Makes the material of database 1 and family "10.LY" (and the supplier's reference when the
// line has one) in one transaction, tried again when another user took its number meanwhile.
// Returns its code. pricedb::ErrorMateriales, with the text for the user, when the family's
// codes are used up or every try collided; other database errors propagate. On any failure
// nothing of it is stored.
QString Crear_Material_Automatico(db::Connection &c, const MaterialDeLinea &linea, int proveedor);

// The supplier's reference rows of the material take the line's price and discounts. A failure
// is logged and lets the line through.
void Actualizar_Precio_Referencia(db::Connection &c, const QString &codMat, const QString &refProveedor,
                                  double precio, double dto1, double dto2);

// The amount of a line: the first discount, then the second on what is left, each to cents.
double Total_Linea(double precio, double cantidad, double dto1, double dto2);

// The header of BD_PEDIDOSCAB and a line of BD_PEDIDOSLIN as the record saves them.
struct CabeceraPedido {
    int proveedor = 0;
    QDate fecha;
    int tipoPedido = 0; // 0 to a site, 1 to a warehouse
    int proyecto = 0;
    QString almacen = QStringLiteral("-");
    QDate fechaEntrega;
};

struct LineaPedido {
    QString refMatProveedor;
    int bdMat = 0;
    QString material;
    QString unidad;
    QString descMaterial;
    double cantidadPedida = 0;
    double precio = 0;
    double dto1 = 0;
    double dto2 = 0;
    double total = 0;
};

inline constexpr int IntentosNumeroPedido = 25;

// Writes a new order (idPedido 0: the next number, tried again when another user took it) or
// rewrites a stored one, header and lines, in one transaction; everything pending, nothing
// received. Returns the order's number. Database errors propagate with nothing written.
int Guardar_Pedido(db::Connection &c, const CabeceraPedido &cabecera, const QVector<LineaPedido> &lineas,
                   int idPedido = 0);

} // namespace kuvo::purchasing
