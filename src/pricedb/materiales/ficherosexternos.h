#pragma once

#include <QString>

namespace kuvo::pricedb {

// The files that the materials and the FIEBDC items keep in the external-files folder are named
// from data (a material code, a file name of an imported base). The name is reduced to a bare
// one (core::LimpiarNombreFichero: no separators, no "..") so that the path never leaves the
// folder; writers and readers build it here alike.
QString Ruta_Externos(const QString &carpeta, const QString &nombre);
// "0-" + CODMAT + ".jpg": a material's picture.
QString Ruta_Imagen_Material(const QString &carpeta, const QString &codmat);
// The base number, "-" and the file name: a graphic or attached file of an item of a base.
QString Ruta_Fichero_Base(const QString &carpeta, int idbd, const QString &fichero);

// The same in the core data module's external-files folder.
QString Ruta_Imagen_Material(const QString &codmat);
QString Ruta_Fichero_Base(int idbd, const QString &fichero);

} // namespace kuvo::pricedb
