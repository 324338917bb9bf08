#pragma once

#include <QString>
#include <QStringList>

namespace kuvo::db {
class Connection;
}

namespace kuvo::pricedb {

// The two family tables: materials (BD_FAMILIAS, named by DESC_FAMILIA) and labour
// (BD_FAMILIASMO, named by DESCRIPCION).
enum class TablaFamilias { Materiales, ManoDeObra };

// The default name of a new family among the names there are: `base` itself while no name
// begins with it; otherwise `base` + " " + (the largest number that follows `base` + 1), where
// a name that is `base` alone, or followed by what is not a number, counts as 1. So the name
// proposed is never one there is (9 and 10 give 11). Names are compared without regard to case.
QString Siguiente_Nombre_Familia(const QString &base, const QStringList &nombres);
// The same over the names of the table.
QString Nombre_Nueva_Familia(db::Connection &conexion, TablaFamilias tabla, const QString &base);

// What renaming a family came to; only Hecho changed anything.
enum class RenombradoFamilia { Hecho, SinNombre, Repetido, NoLocalizada };
// Gives the family the name (trimmed, cut to the column's width: 30 characters for materials,
// 100 for labour) unless it is empty or another family already has it; the family's own name
// again is accepted.
RenombradoFamilia Renombrar_Familia(db::Connection &conexion, const QString &familia, const QString &nombre,
                                    TablaFamilias tabla = TablaFamilias::Materiales);

// What deleting a family came to; only Eliminada changed anything.
enum class EliminacionFamilia { Eliminada, EnUso, NoLocalizada };
// Deletes the family unless a material (a labour item) carries it, in one statement, so that
// one added meanwhile by another user keeps its family.
EliminacionFamilia Eliminar_Familia(db::Connection &conexion, const QString &familia,
                                    TablaFamilias tabla = TablaFamilias::Materiales);

// A new labour family of the name, numbered MAX(FAMILIA) + 1 (1 on an empty table); its number.
int Insertar_Familia_ManoObra(db::Connection &conexion, const QString &descripcion);

// Deletes a user material (never a delivered one) with its supplier references (database 1, its
// code) in one transaction; then its picture in the external-files folder, whose failure is
// not the user's business. False when there is no such user material.
bool Eliminar_Material_Usuario(db::Connection &conexion, int numMaterial);

} // namespace kuvo::pricedb
