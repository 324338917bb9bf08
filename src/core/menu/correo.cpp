#include "core/menu/correo.h"

#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "platform/sys/mail.h"
#include "platform/sys/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kuvo::core {

namespace {
// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(EnviarCorreo)
};
} // namespace

bool ServicioCorreoDisponible()
{
    return sys::mailService().available();
}

bool EnviarCorreo(const QString &direccion, const QString &asunto, const QString &texto, const QString &adjunto)
{
    sys::MailMessage mensaje;
    QStringList fuera;
    mensaje.to = sys::splitAddresses(direccion, &fuera);
    mensaje.subject = asunto;
    mensaje.body = texto;
    if (!fuera.isEmpty())
        MostrarMensajeAviso(Tr::tr("Estas direcciones no son direcciones de correo válidas y no se incluyen en el "
                                   "mensaje:")
                            + QStringLiteral("\r\n") + fuera.join(QStringLiteral("\r\n")));
    if (!adjunto.isEmpty()) {
        const QFileInfo original(adjunto);
        QString ruta = original.absoluteFilePath();
        const QString seguro = sys::safeAttachmentName(original.fileName());
        if (seguro != original.fileName()) {
            const QString carpeta = sys::ProgramFolder::filePath(u"Emails");
            QDir().mkpath(carpeta);
            ruta = QDir(carpeta).filePath(seguro);
            QFile::remove(ruta);
            if (!QFile::copy(original.absoluteFilePath(), ruta))
                return false;
        }
        mensaje.attachments << ruta;
    }
    QString error;
    if (!sys::mailService().available())
        return false;
    if (!sys::mailService().send(mensaje, &error)) {
        if (TDBKUVO *dm = DBKUVO())
            dm->log(QStringLiteral("Correo: ") + error);
        return false;
    }
    return true;
}

} // namespace kuvo::core
