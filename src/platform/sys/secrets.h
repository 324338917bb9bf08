#pragma once

#include <QString>

#include <optional>

namespace kuvo::sys {

// The installation's secrets ("ClaveBaseDatos", the copy password), in "Kuvo.secrets" beside
// "ADS.INI" in the program folder, readable by its owner only (mode 0600). One "Name=value"
// line each: names compared without regard to case, the value exactly as written after the
// first '=' (an administrator may set it by hand); lines starting with '#' are comments.
// A file found with looser permissions is tightened when read. No value ever reaches a log,
// a message or an error text.
class Secrets
{
public:
    static inline const QString FileName = QStringLiteral("Kuvo.secrets");

    explicit Secrets(QString filePath = defaultPath());

    static QString defaultPath();
    QString filePath() const { return m_path; }

    // Nothing when the file or the name is missing. Throws SysError when the file exists but
    // cannot be read.
    std::optional<QString> read(const QString &name) const;

    // Sets the secret, keeping the other lines. The new file is written beside the old one with
    // mode 0600 before any data goes in, then put in its place. Throws SysError (which names the
    // secret, never its value) when it cannot be written or the value holds a line break.
    void write(const QString &name, const QString &value);

private:
    QString m_path;
};

} // namespace kuvo::sys
