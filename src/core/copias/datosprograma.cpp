#include "core/copias/datosprograma.h"

#include "core/datos/tdbkuvo.h"
#include "platform/sys/programfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// The shipped files are a resource of this static library: without this call a program that
// links it may drop the resource's registration.
static void iniciarRecursoDatos()
{
    Q_INIT_RESOURCE(kuvo_datos_programa);
}

namespace kuvo::core {

namespace {

const QString kRaiz = QStringLiteral(":/kuvo/datos");

} // namespace

QStringList Datos_Programa()
{
    iniciarRecursoDatos();
    QStringList rutas;
    QDirIterator it(kRaiz, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        rutas << it.next().mid(kRaiz.size() + 1);
    rutas.sort();
    return rutas;
}

QStringList Instalar_Datos_Programa(const QString &carpeta)
{
    QStringList fallidos;
    for (const QString &relativa : Datos_Programa()) {
        const QString destino = sys::ProgramFolder::join(carpeta, relativa);
        const QFileInfo fi(destino);
        if (fi.exists() || fi.isSymLink())
            continue;
        const QString parcial = destino + QStringLiteral(".nuevo");
        QFile::remove(parcial);
        // Written under another name first: an interrupted copy never passes for the file.
        const bool ok = QDir().mkpath(fi.absolutePath()) && QFile::copy(kRaiz + u'/' + relativa, parcial)
                        && QFile::setPermissions(parcial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                              | QFile::ReadOther)
                        && !QFileInfo::exists(destino) && QFile::rename(parcial, destino);
        if (!ok) {
            QFile::remove(parcial);
            fallidos << relativa;
        }
    }
    return fallidos;
}

void Instalar_Datos_Programa()
{
    const QStringList fallidos = Instalar_Datos_Programa(sys::ProgramFolder::path());
    if (fallidos.isEmpty())
        return;
    const QString linea = QStringLiteral("No se han podido instalar los archivos del programa: ") + fallidos.join(QStringLiteral(", "));
    if (TDBKUVO *dm = DBKUVO())
        dm->logActive() ? dm->log(linea) : dm->logLater(linea);
    else
        qWarning("%s", qUtf8Printable(linea));
}

} // namespace kuvo::core
