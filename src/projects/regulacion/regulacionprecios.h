#pragma once

#include "platform/db/money.h"

#include <QString>
#include <QStringList>

namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db

namespace kuvo::projects {

// The price regulation of the labour agreements of the main country (BD_ZONA) and of the
// materials database (BD_MATERIALES). Each pass over a table is one transaction: a failure at a
// row leaves every row as it was (the datasets then hold stale values and are to be opened
// again). Throws db::DbError.
namespace regulacion {

// Parity × (1 + regulation % / 100).
double Factor(double cambio, double porcentaje);
// A labour price × factor, to four decimals, halves to even.
Money PrecioMObra(Money precio, double factor);
// A material price × factor, then to two decimals, halves away from zero.
Money PrecioMaterial(Money precio, double factor);

// The 63 labour prices the conversion multiplies: each component for _OP, _AY, _PE.
const QStringList &CamposMObra();

// The shaded preview columns: CAMBIO, PC_REG and CAMBIO_OP/_AY/_PE (= GRNTOT × factor) of
// every row of the agreements; CAMBIO, PC_REG and PRECIO2 of every material.
void Previa_MObra(db::Connection &c, db::Dataset &zonas, double cambio, double porcentaje);
void Previa_Materiales(db::Connection &c, db::Dataset &materiales, double cambio, double porcentaje);
// The conversions themselves, over every row of the dataset.
void Convertir_MObra(db::Connection &c, db::Dataset &zonas, double factor);
void Convertir_Materiales(db::Connection &c, db::Dataset &materiales, double factor);

} // namespace regulacion
} // namespace kuvo::projects
