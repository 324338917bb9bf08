#include "platform/sys/settings.h"

#include "platform/sys/syserror.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <limits>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kuvo::sys {
namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(kuvo::sys::Settings)
};

void checkName(const QString &name)
{
    // QSettings reads a slash as a sub-key, which the registry branch never had.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        throw SysError(Tr::tr("El nombre de valor «%1» de la configuración no es válido.").arg(name));
}

std::optional<qint32> toInt32(const QVariant &v)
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
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(n);
}

// QSettings guards a write with "<file>.lock" (QLockFile). A writer killed at the wrong moment
// leaves an empty one behind, and QLockFile waits until it is 30 s old. A live holder keeps an
// flock on it, so a lock file that takes an flock has no holder and goes at once.
void removeStaleLock(const QString &settingsFile)
{
    const QByteArray path = QFile::encodeName(settingsFile + QStringLiteral(".lock"));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.constData());
    ::close(fd);
}

} // namespace

Settings::Settings()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, Organization, Application)
{
    // Before this object writes anything, also in the writes QSettings makes on its own.
    removeStaleLock(m_settings.fileName());
}

Settings::Settings(const QStringList &groupPath) : Settings()
{
    for (const QString &part : groupPath) {
        QString name = part;
        const QStringList groups = m_settings.childGroups();
        for (const QString &g : groups) {
            if (g.compare(part, Qt::CaseInsensitive) == 0) {
                name = g;
                break;
            }
        }
        m_settings.beginGroup(name);
    }
}

QString Settings::fileName() const
{
    return m_settings.fileName();
}

QString Settings::storedName(const QString &name) const
{
    checkName(name);
    const QStringList keys = m_settings.childKeys();
    for (const QString &key : keys) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    }
    return {};
}

QVariant Settings::stored(const QString &name, QString *key) const
{
    *key = storedName(name);
    return key->isEmpty() ? QVariant() : m_settings.value(*key);
}

bool Settings::contains(const QString &name) const
{
    return !storedName(name).isEmpty();
}

QString Settings::readString(const QString &name, const QString &defaultValue) const
{
    QString key;
    const QVariant v = stored(name, &key);
    if (key.isEmpty())
        return defaultValue;
    // The ini format reads an unquoted "a, b" as a list: give back the text that was there.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    if (!v.isValid())
        return QString();
    if (!v.canConvert<QString>())
        throw SysError(Tr::tr("El valor «%1» de la configuración no es un texto.").arg(key));
    return v.toString();
}

qint32 Settings::readInt(const QString &name, qint32 defaultValue) const
{
    QString key;
    const QVariant v = stored(name, &key);
    if (key.isEmpty())
        return defaultValue;
    const std::optional<qint32> n = toInt32(v);
    if (!n)
        throw SysError(Tr::tr("El valor «%1» de la configuración no es un número entero.").arg(key));
    return *n;
}

bool Settings::readBool(const QString &name, bool defaultValue) const
{
    QString key;
    const QVariant v = stored(name, &key);
    if (key.isEmpty())
        return defaultValue;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const std::optional<qint32> n = toInt32(v);
    if (!n)
        throw SysError(Tr::tr("El valor «%1» de la configuración no es un indicador (0 o 1).").arg(key));
    return *n != 0;
}

void Settings::writeString(const QString &name, const QString &value)
{
    const QString key = storedName(name);
    m_settings.setValue(key.isEmpty() ? name : key, value);
}

void Settings::writeInt(const QString &name, qint32 value)
{
    const QString key = storedName(name);
    m_settings.setValue(key.isEmpty() ? name : key, value);
}

void Settings::writeBool(const QString &name, bool value)
{
    writeInt(name, value ? 1 : 0);
}

void Settings::sync()
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        throw SysError(Tr::tr("No se puede guardar la configuración en «%1».").arg(m_settings.fileName()));
}

} // namespace kuvo::sys
