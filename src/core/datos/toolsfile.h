#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace kuvo::core {

// "Tools.db" in the program folder: the passwords that lock parts of the program, kept as
// password hashes (an empty value means open). A local file of this workstation.
class ToolsFile {
    Q_DECLARE_TR_FUNCTIONS(kuvo::core::ToolsFile)

public:
    static constexpr const char *FileName = "Tools.db";
    // The six module fields and the master password.
    static constexpr const char *Fields[] = {"AutPresupuestos", "AutCertificaciones", "AutCompras", "AutAlmacenes",
                                             "AutSegObra", "AutSegEconomico", "ClaveMaestraModulos"};

    explicit ToolsFile(QString programFolder);

    QString path() const { return m_path; }
    bool exists() const;
    // Creates the file with its one empty row when it is missing.
    void createIfMissing();

    // The stored hash of a field; nullopt when the file or the field cannot be read.
    std::optional<QString> storedHash(const QString &field) const;
    // Stores the hash of a password (an empty password opens the field). Throws on failure.
    void setPassword(const QString &field, const QString &password);
    // Whether the password opens the field (false on any error, and for an open field).
    bool passwordMatches(const QString &field, const QString &password) const;

    static bool isField(const QString &field);
    static QString hashPassword(const QString &password);
    static bool verifyPassword(const QString &hash, const QString &password);

private:
    QString m_path;
};

} // namespace kuvo::core
