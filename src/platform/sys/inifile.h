#pragma once

#include <QString>

#include <optional>

namespace kuvo::sys {

// An ini file such as "ADS.INI" or "Kuvo.ini", read and written by our own code so that values
// stay exactly as they are written ("Archivos\KUVODIC.ADD;D"): no escapes, no quotes removed,
// only the blanks around a value are dropped. Sections and keys are compared without regard
// to case; where one appears twice the first counts. Lines starting with ';' are comments.
// Every call reads the file again (other programs and users edit these files); a missing file
// reads as empty.
class IniFile
{
public:
    struct Entry
    {
        QString key;
        QString value;
    };

    explicit IniFile(QString path);

    QString path() const { return m_path; }

    std::optional<QString> value(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // The first key line of the section, whatever its key.
    std::optional<Entry> firstEntry(const QString &section) const;

    // Sets the key, keeping every other line of the file as it was (its encoding and line ends
    // too). The file is replaced atomically; its folder is created when missing. Throws
    // SysError when the file cannot be written or the text would break the file's form.
    void writeString(const QString &section, const QString &key, const QString &value);

private:
    QString m_path;
};

} // namespace kuvo::sys
