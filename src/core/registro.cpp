/*
 * Reads and writes single named settings by key path. Each public function hands a small lambda to
 * conClave, which splits the path and opens either the store itself or a Grupo for that one call.
 * The lambdas are generic, so Settings and Grupo have to keep the same reading, writing and sync
 * names. Writes take the longer way through escribir, which also syncs. No store object is kept
 * between calls, so nothing is cached here from one call to the next.
 */
#include "core/registro.h"

#include "platform/sys/settings.h"
#include "platform/sys/syserror.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <limits>
#include <optional>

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

// Compares part by part, so neither the kind of slash nor the case matters. A longer path that
// merely starts with the program's key is a different key and gets a Grupo.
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

// Gives the value as a 32-bit integer, or nothing when it is not one. The text cases matter
// because an INI file gives numbers back as text once it is reloaded. " 42 " gives 42, while
// "12x", an empty text, a bool and a double give nothing.
std::optional<qint32> aEntero32(const QVariant &v)
{
    bool ok = false;
    qlonglong n = 0;
    switch (v.typeId()) {
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        n = v.toLongLong(&ok);
        break;
    case QMetaType::QString:
        n = v.toString().trimmed().toLongLong(&ok, 10);
        break;
    case QMetaType::QByteArray:
        n = v.toByteArray().trimmed().toLongLong(&ok, 10);
        break;
    default:
        return std::nullopt;
    }
    // The conversions go through 64 bits so that too large a number is refused here instead of
    // wrapping: "3000000000" parses, but exceeds 2147483647 and gives nothing.
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(n);
}

// A key other than the program's: a group of the same store, read and written by the rules of
// kuvo::sys::Settings (names without regard to case, the same types).
class Grupo
{
public:
    // Opens the path one level at a time. With a stored group "Informes", the part "informes"
    // opens "Informes" instead of starting a second group that differs only in case. A part
    // without a match keeps the caller's spelling.
    explicit Grupo(const QStringList &partes)
        : m_settings(QSettings::IniFormat, QSettings::UserScope, Settings::Organization, Settings::Application)
    {
        // Each part takes the spelling the group already has.
        for (const QString &parte : partes) {
            QString nombre = parte;
            // childGroups lists only what lies under the groups opened so far, so it has to be
            // asked again after each beginGroup.
            const QStringList grupos = m_settings.childGroups();
            for (const QString &g : grupos) {
                if (g.compare(parte, Qt::CaseInsensitive) == 0) {
                    nombre = g;
                    break;
                }
            }
            m_settings.beginGroup(nombre);
        }
    }

    // The default stands in only for a name that is not stored. A stored value without content
    // gives an empty text, and one that cannot become text throws.
    QString readString(const QString &name, const QString &defecto = {}) const
    {
        QString key;
        const QVariant v = stored(name, &key);
        // An empty key can only mean "not stored", since storedName refuses empty names.
        if (key.isEmpty())
            return defecto;
        // QSettings reads an INI value with unquoted commas as a list. Joining it makes it one
        // text again, with one blank after each comma.
        if (v.typeId() == QMetaType::QStringList)
            return v.toStringList().join(QStringLiteral(", "));
        if (v.typeId() == QMetaType::QByteArray)
            return QString::fromUtf8(v.toByteArray());
        if (!v.isValid())
            return QString();
        if (!v.canConvert<QString>())
            throw SysError(
                QCoreApplication::translate("kuvo::core::Registro", "El valor «%1» de la configuración no es un texto.")
                    .arg(key));
        return v.toString();
    }

    // A stored value that is not a 32-bit integer throws instead of falling back to the default,
    // so a damaged setting does not pass for an absent one.
    qint32 readInt(const QString &name, qint32 defecto = 0) const
    {
        QString key;
        const QVariant v = stored(name, &key);
        if (key.isEmpty())
            return defecto;
        const std::optional<qint32> n = aEntero32(v);
        if (!n)
            throw SysError(QCoreApplication::translate("kuvo::core::Registro",
                                                       "El valor «%1» de la configuración no es un número entero.")
                               .arg(key));
        return *n;
    }

    // Any integer other than 0 counts as true. The text "true" throws, because aEntero32 accepts
    // only numbers.
    bool readBool(const QString &name, bool defecto = false) const
    {
        QString key;
        const QVariant v = stored(name, &key);
        if (key.isEmpty())
            return defecto;
        if (v.typeId() == QMetaType::Bool)
            return v.toBool();
        const std::optional<qint32> n = aEntero32(v);
        if (!n)
            throw SysError(QCoreApplication::translate("kuvo::core::Registro",
                                                       "El valor «%1» de la configuración no es un indicador (0 o 1).")
                               .arg(key));
        return *n != 0;
    }

    // The three writers reuse the stored spelling of the name, so writing "RUTA" over "Ruta"
    // replaces the value instead of adding a second one.
    void writeString(const QString &name, const QString &value) { m_settings.setValue(nameToWrite(name), value); }
    void writeInt(const QString &name, qint32 value) { m_settings.setValue(nameToWrite(name), value); }
    // Written as 1 or 0 so that readBool still understands it after the file has turned it into
    // text.
    void writeBool(const QString &name, bool value) { writeInt(name, value ? 1 : 0); }

    // setValue changes only the copy in memory. The status is meaningful after sync has tried to
    // write the file.
    void sync()
    {
        m_settings.sync();
        if (m_settings.status() != QSettings::NoError)
            throw SysError(
                QCoreApplication::translate("kuvo::core::Registro", "No se puede guardar la configuración en «%1».")
                    .arg(m_settings.fileName()));
    }

private:
    // Finds the spelling under which a name is stored in this group, or an empty text if there is
    // none. Slashes are refused because QSettings would take them as a path into a subgroup.
    QString storedName(const QString &name) const
    {
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\'))
            throw SysError(QCoreApplication::translate("kuvo::core::Registro",
                                                       "El nombre de valor «%1» de la configuración no es válido.")
                               .arg(name));
        const QStringList keys = m_settings.childKeys();
        for (const QString &key : keys) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return key;
        }
        return {};
    }

    // The key comes back apart from the value, so callers can tell an absent name from a stored
    // value that is invalid.
    QVariant stored(const QString &name, QString *key) const
    {
        *key = storedName(name);
        return key->isEmpty() ? QVariant() : m_settings.value(*key);
    }

    QString nameToWrite(const QString &name) const
    {
        const QString key = storedName(name);
        return key.isEmpty() ? name : key;
    }

    mutable QSettings m_settings;
};

// Opens the key for one read or write: the store itself for the program's key (and for an
// empty path), a group for any other.
template <typename Hacer> auto conClave(const QString &clave, Hacer hacer)
{
    // Both branches must return the same type, as the auto result is deduced from the two of them.
    // A reading method added to one class needs its twin in the other with an equal result.
    const QStringList partes = partesDeClave(clave);
    if (partes.isEmpty() || esClavePrograma(partes)) {
        Settings s;
        return hacer(s);
    }
    Grupo g(partes);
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

// The root is ignored: the same key and name under two different roots reach the same value.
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

// No default is passed, so for a group an absent name and a stored empty text both read as empty.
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

qint32 LeerRegistroEnteroDefecto(const QString &clave, const QString &nombre, qint32 defecto)
{
    return conClave(clave, [&](auto &s) { return s.readInt(nombre, defecto); });
}

qint32 LeerRegistroEntero(const QString &clave, const QString &nombre)
{
    return LeerRegistroEnteroDefecto(clave, nombre, 0);
}

} // namespace kuvo::core
