#include "pricedb/materiales/ficherosexternos.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"

#include <QDir>

namespace kuvo::pricedb {
namespace {

QString carpetaDelPrograma()
{
    core::TDBKUVO *dm = core::DBKUVO();
    return dm ? dm->CarpetaExternos() : QString();
}

} // namespace

QString Ruta_Imagen_Material(const QString &carpeta, const QString &codmat)
{
    return Ruta_Externos(carpeta, QStringLiteral("0-") + codmat.trimmed() + QStringLiteral(".jpg"));
}

QString Ruta_Imagen_Material(const QString &codmat)
{
    return Ruta_Imagen_Material(carpetaDelPrograma(), codmat);
}

QString Ruta_Fichero_Base(int idbd, const QString &fichero)
{
    return Ruta_Fichero_Base(carpetaDelPrograma(), idbd, fichero);
}

} // namespace kuvo::pricedb
