#pragma once

#include "platform/db/money.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace kuvo::db {
class Connection;
class SqlDataset;
} // namespace kuvo::db

namespace kuvo::pricedb {

// Tries at a new key and code before a save gives up (another user took each one meanwhile).
inline constexpr int IntentosClaveMaterial = 25;

// One supplier reference of a material, as the material record lists it.
struct ReferenciaProveedor {
    int Proveedor = 0;
    QString RefProveedor;
    QString DescMatProveedor;
    Money Precio;
    QVariant DTO1; // null counts as 0
    QVariant DTO2;
};

// The net amount of a reference: the first discount, then the second on what is left, each
// rounded to cents, and the rest rounded to cents.
double Neto_Referencia(double precio, double dto1, double dto2);

// Replaces the material's supplier references with these, NumRef 1, 2, … in their order, in
// one transaction: a failure leaves the references as they were.
void Reescribir_Referencias(db::Connection &conexion, int bdmat, const QString &codmat,
                            const QList<ReferenciaProveedor> &referencias);

// Saves the material record's row of BD_MATERIALES (in insert or edit state) and, when given,
// its supplier references, all in one transaction. A new row is made a user material of
// database 1 and takes NUM_MATERIAL = MAX + 1 and the next code of its family (a blank
// CODMATUSU takes that code), tried again when another user took the key meanwhile.
// False when a before-post event refused the row; ErrorMateriales when the family is missing,
// its codes are used up or every try collided; other database errors propagate. On any
// failure the database is as it was and the row stays in its state, with what was typed.
// `siguienteClave` replaces MAX + 1 (tests).
bool Guardar_Material(db::SqlDataset &material, const QList<ReferenciaProveedor> *referencias,
                      const std::function<int()> &siguienteClave = {});

// How many materials of any kind use the family (in use while it is 1 or more).
int Materiales_De_Familia(db::Connection &conexion, const QString &familia);
// Deletes the families that no material uses. A failure is logged and leaves them all.
void Purgar_Familias_Vacias(db::Connection &conexion);
// A new family with the next code and this name, tried again when another user took the code
// meanwhile; the code. ErrorMateriales when the family codes are used up or every try collided.
QString Insertar_Familia(db::Connection &conexion, const QString &descripcion);

} // namespace kuvo::pricedb
