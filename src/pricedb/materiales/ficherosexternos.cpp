/*
 * Names, finds, replaces and opens the files kept in the external-files folder, above all the
 * pictures of materials. The Ruta_ functions only compose a path, whether or not the file exists,
 * while the Buscar_ ones give the path of a stored file or an empty text. Writing and opening both
 * search first, so that they act on the file under its stored name.
 */
#include "pricedb/materiales/ficherosexternos.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"

#include "platform/sys/desktop.h"

#include <QDir>
#include <QSaveFile>

namespace kuvo::pricedb {
namespace {

// Empty when there is no core data module.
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

// Takes two arguments and forwards to the core's function of the same name, which the header
// brings in and which takes the folder first.
QString Ruta_Fichero_Base(int idbd, const QString &fichero)
{
    return Ruta_Fichero_Base(carpetaDelPrograma(), idbd, fichero);
}

QString Buscar_Imagen_Material(const QString &carpeta, const QString &codmat)
{
    return Buscar_En_Externos(carpeta, QStringLiteral("0-") + codmat.trimmed() + QStringLiteral(".jpg"));
}

bool Escribir_Imagen_Material(const QString &carpeta, const QString &codmat, const QByteArray &datos,
                              QString *error)
{
    const QString existente = Buscar_Imagen_Material(carpeta, codmat);
    // An existing picture keeps the case of its name; writing to the composed path instead could
    // leave two pictures of one material where file names are case-sensitive.
    const QString destino = existente.isEmpty() ? Ruta_Imagen_Material(carpeta, codmat) : existente;
    QDir().mkpath(carpeta);
    QSaveFile f(destino);
    // Never truncate the old picture in place: a folder that refuses the temporary file fails.
    f.setDirectWriteFallback(false);
    // A short write counts as a failure too. Only commit() replaces the old picture; on any
    // earlier failure QSaveFile discards its temporary file when it goes out of scope.
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool Abrir_En_Externos(const QString &carpeta, const QString &nombre)
{
    const QString ruta = Buscar_En_Externos(carpeta, nombre);
    return !ruta.isEmpty() && sys::openWithDesktop(ruta);
}

} // namespace kuvo::pricedb
