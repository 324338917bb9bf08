/*
 * Keeps password hashes in a one-row SQLite table, with one column for each lockable part. Field
 * names go into the SQL text as column names, so isField has to accept a name before storedHash or
 * setPassword builds a statement. Checking a password runs from passwordMatches through storedHash
 * to verifyPassword. createIfMissing must have run before setPassword, whose UPDATE needs an
 * existing row.
 */
#include "core/datos/toolsfile.h"

#include "platform/db/connection.h"

#include <QDir>
#include <QFileInfo>

#include <sodium.h>

#include <stdexcept>

namespace kuvo::core {
namespace {

void ensureSodium()
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure. The static keeps the first result for later calls.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("the password library cannot start");
}

db::ConnectionSettings settingsFor(const QString &path)
{
    db::ConnectionSettings s;
    s.engine = db::Engine::SQLite;
    s.sqliteFile = path;
    return s;
}

} // namespace

ToolsFile::ToolsFile(QString programFolder)
    : m_path(QDir(programFolder).filePath(QString::fromLatin1(FileName)))
{
}

bool ToolsFile::exists() const
{
    return QFileInfo(m_path).isFile();
}

bool ToolsFile::isField(const QString &field)
{
    // Case is ignored, as SQLite does for column names, so "autcompras" reaches the column
    // AutCompras.
    for (const char *f : Fields)
        if (field.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ToolsFile::createIfMissing()
{
    db::Connection c;
    c.open(settingsFor(m_path));
    QStringList columns;
    for (const char *f : Fields)
        columns << QString::fromLatin1(f) + QStringLiteral(" VARCHAR(200)");
    c.execRaw(QStringLiteral("CREATE TABLE IF NOT EXISTS TOOLS (%1)").arg(columns.join(QStringLiteral(", "))));
    // The row is inserted only into an empty table, so a repeated call leaves the stored hashes
    // alone.
    if (c.scalar(db::SqlStatement("SELECT COUNT(*) FROM TOOLS")).toInt() == 0) {
        QStringList names, empties;
        for (const char *f : Fields) {
            names << QString::fromLatin1(f);
            empties << QStringLiteral("''");
        }
        c.execRaw(QStringLiteral("INSERT INTO TOOLS (%1) VALUES (%2)").arg(names.join(u','), empties.join(u',')));
    }
}

std::optional<QString> ToolsFile::storedHash(const QString &field) const
{
    // SQLite normally creates a missing file on opening, so a read stops here before it can leave
    // an empty one behind.
    if (!isField(field) || !exists())
        return std::nullopt;
    try {
        db::Connection c;
        c.open(settingsFor(m_path));
        const QVariant v = c.scalar(db::SqlStatement(QStringLiteral("SELECT %1 FROM TOOLS LIMIT 1").arg(field)));
        if (!v.isValid())
            return std::nullopt;
        return v.toString();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void ToolsFile::setPassword(const QString &field, const QString &password)
{
    if (!isField(field))
        throw std::invalid_argument(tr("«%1» no es una parte del programa.").arg(field).toStdString());
    if (!exists())
        throw std::runtime_error(tr("No existe el fichero %1.").arg(QDir::toNativeSeparators(m_path)).toStdString());
    db::Connection c;
    c.open(settingsFor(m_path));
    db::SqlStatement s(QStringLiteral("UPDATE TOOLS SET %1 = :h").arg(field));
    // An empty password is never hashed: the empty value itself marks the field as open.
    s.bind(QStringLiteral("h"), password.isEmpty() ? QString() : hashPassword(password));
    c.execute(s);
}

bool ToolsFile::passwordMatches(const QString &field, const QString &password) const
{
    const std::optional<QString> hash = storedHash(field);
    // An open field gives false just like a wrong password, so a caller that must tell them apart
    // reads storedHash.
    if (!hash || hash->isEmpty())
        return false;
    return verifyPassword(*hash, password);
}

QString ToolsFile::hashPassword(const QString &password)
{
    ensureSodium();
    const QByteArray p = password.toUtf8();
    // The buffer size includes the closing zero. The text carries its own random salt and cost
    // settings, so hashing one password twice gives different strings and only verifyPassword can
    // compare them.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, p.constData(), static_cast<unsigned long long>(p.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to hash the password");
    return QString::fromLatin1(out);
}

bool ToolsFile::verifyPassword(const QString &hash, const QString &password)
{
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    // The password must be encoded as in hashPassword, or one with accents would no longer match.
    const QByteArray p = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), p.constData(), static_cast<unsigned long long>(p.size())) == 0;
}

} // namespace kuvo::core
