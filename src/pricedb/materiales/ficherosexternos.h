#pragma once

#include "core/lib/funciones.h"

#include <QString>

namespace kuvo::pricedb {

// The bare-name rule of the external-files folder is the core's (core::Ruta_Externos), which
// also writes the delivered base's files.
using core::Ruta_Externos;
using core::Ruta_Fichero_Base;
// "0-" + CODMAT + ".jpg": a material's picture.
QString Ruta_Imagen_Material(const QString &carpeta, const QString &codmat);

// The same in the core data module's external-files folder.
QString Ruta_Imagen_Material(const QString &codmat);
QString Ruta_Fichero_Base(int idbd, const QString &fichero);

} // namespace kuvo::pricedb
