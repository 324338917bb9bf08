#pragma once

#include "core/lib/funciones.h"

#include <QByteArray>
#include <QString>

namespace kuvo::pricedb {

// The bare-name rule of the external-files folder is the core's (core::Ruta_Externos), which
// also writes the delivered base's files.
using core::Ruta_Externos;
using core::Ruta_Fichero_Base;
using core::Buscar_En_Externos;
// "0-" + CODMAT + ".jpg": a material's picture.
QString Ruta_Imagen_Material(const QString &carpeta, const QString &codmat);

// The same in the core data module's external-files folder.
QString Ruta_Imagen_Material(const QString &codmat);
QString Ruta_Fichero_Base(int idbd, const QString &fichero);

// The material's picture as it is stored now (its name found without regard to case); empty
// when it has none.
QString Buscar_Imagen_Material(const QString &carpeta, const QString &codmat);
// Replaces the material's picture with these bytes: written to a temporary file of the folder
// and renamed over the old one, so that a failed write keeps the old picture. A picture stored
// under another case of the name is replaced in its place. False with the reason in `error`.
bool Escribir_Imagen_Material(const QString &carpeta, const QString &codmat, const QByteArray &datos,
                              QString *error = nullptr);
// Opens the file of the folder with the desktop's program, when it exists there (a name with a
// path is reduced to its bare name first); false, saying nothing, when it does not.
bool Abrir_En_Externos(const QString &carpeta, const QString &nombre);

} // namespace kuvo::pricedb
