#include "core/lib/registro.h"

#include "platform/sys/settings.h"
#include "platform/sys/syserror.h"

#include <QRegularExpression>
#include <QStringList>


namespace kuvo::core {
namespace {

using sys::Settings;
using sys::SysError;

// The parts of a key path, without blanks around them and without empty ones.
QStringList partesDeClave(const QString &clave)
{
    QStringList partes;
    for (const QString &p : clave.split(QRegularExpression(QStringLiteral("[\\\\/]")))) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            partes.append(t);
    }
    return partes;
}

bool esClavePrograma(const QStringList &partes)
{
    static const QStringList programa = partesDeClave(ClaveRegistroPrograma);
    if (partes.size() != programa.size())
        return false;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (partes[i].compare(programa[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Opens the key for one read or write: the store itself for the program's key (and for an
// empty path), a group for any other.
template <typename Hacer> auto conClave(const QString &clave, Hacer hacer)
{
    const QStringList partes = partesDeClave(clave);
    if (partes.isEmpty() || esClavePrograma(partes)) {
        Settings s;
        return hacer(s);
    }
    Settings g(partes);
    return hacer(g);
}

// A write is saved at once, as the registry does, so that a refused one is reported here.
template <typename Escribir> void escribir(const QString &clave, Escribir e)
{
    conClave(clave, [&](auto &s) {
        e(s);
        s.sync();
        return 0;
    });
}

} // namespace

void EscribirRegistroTextoRaiz(RaizRegistro, const QString &clave, const QString &nombre, const QString &texto)
{
    EscribirRegistroTexto(clave, nombre, texto);
}

void EscribirRegistroTexto(const QString &clave, const QString &nombre, const QString &texto)
{
    escribir(clave, [&](auto &s) { s.writeString(nombre, texto); });
}

QString LeerRegistroTextoRaiz(RaizRegistro, const QString &clave, const QString &nombre)
{
    return LeerRegistroTexto(clave, nombre);
}

QString LeerRegistroTexto(const QString &clave, const QString &nombre)
{
    return conClave(clave, [&](auto &s) { return s.readString(nombre); });
}

void EscribirRegistroLogico(const QString &clave, const QString &nombre, bool valor)
{
    escribir(clave, [&](auto &s) { s.writeBool(nombre, valor); });
}

bool LeerRegistroLogicoDefecto(const QString &clave, const QString &nombre, bool defecto)
{
    return conClave(clave, [&](auto &s) { return s.readBool(nombre, defecto); });
}

bool LeerRegistroLogico(const QString &clave, const QString &nombre)
{
    return LeerRegistroLogicoDefecto(clave, nombre, false);
}

void EscribirRegistroEntero(const QString &clave, const QString &nombre, qint32 valor)
{
    escribir(clave, [&](auto &s) { s.writeInt(nombre, valor); });
}

void EscribirUltimoProyecto(int idProyecto, int tipoPresupuesto)
{
    switch (tipoPresupuesto) {
    case 1: EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("LastKuvoId"), idProyecto); break;
    case 2: EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("LastRapidId"), idProyecto); break;
    case 3: EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("LastFIEBDCId"), idProyecto); break;
    default: break;
    }
    EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("LastProyectoId"), idProyecto);
}

qint32 LeerRegistroEnteroDefecto(const QString &clave, const QString &nombre, qint32 defecto)
{
    return conClave(clave, [&](auto &s) { return s.readInt(nombre, defecto); });
}

qint32 LeerRegistroEntero(const QString &clave, const QString &nombre)
{
    return LeerRegistroEnteroDefecto(clave, nombre, 0);
}

} // namespace kuvo::core
