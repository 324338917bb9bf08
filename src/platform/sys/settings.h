#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace kuvo::sys {

// The program's branch of the user's settings, in place of the registry key
// "\Software\Varno\Kuvo Construccion DEMO\" (on Linux an ini file under XDG_CONFIG_HOME).
// Value names are compared without regard to case: "idProyect" and "IdProyect" are one value,
// and a write keeps the spelling the value already has.
// Objects of one process share what they write at once; other processes see it after sync().
// The lock file of a writer that was killed while writing does not hold up the next one.
class Settings
{
public:
    static inline const QString Organization = QStringLiteral("Varno");
    static inline const QString Application = QStringLiteral("Kuvo Construccion DEMO");

    Settings();
    // A group under the branch (a registry sub-key); each part takes the spelling the group
    // already has, whatever its case.
    explicit Settings(const QStringList &groupPath);

    // The file behind the settings.
    QString fileName() const;

    bool contains(const QString &name) const;

    // A missing value reads the default; a stored value of another type throws SysError.
    QString readString(const QString &name, const QString &defaultValue = {}) const;
    qint32 readInt(const QString &name, qint32 defaultValue = 0) const;
    // Flags are stored as 0/1; any other integer reads as set.
    bool readBool(const QString &name, bool defaultValue = false) const;

    void writeString(const QString &name, const QString &value);
    void writeInt(const QString &name, qint32 value);
    void writeBool(const QString &name, bool value);

    // Writes pending changes to disk and takes in those of other processes; throws SysError
    // when the file cannot be written.
    void sync();

private:
    QString storedName(const QString &name) const;
    QVariant stored(const QString &name, QString *key) const;

    mutable QSettings m_settings;
};

} // namespace kuvo::sys
