#include "platform/db/dberror.h"

#include <QSqlError>

namespace kuvo::db {

DbError::DbError(ErrorKind kind, const QString &message)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message)
{
}

int DbError::nativeCode() const
{
    switch (m_kind) {
    case ErrorKind::ServerUnreachable: return 5004;
    case ErrorKind::RecordLocked: return 5035;
    default: return 0;
    }
}

DbError DbError::fromSql(Engine engine, const QSqlError &error, const QString &context)
{
    const QString code = error.nativeErrorCode();
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    ErrorKind kind = ErrorKind::Other;
    if (engine == Engine::SQLite) {
        // Extended result codes: 2067 UNIQUE, 1555 PRIMARYKEY.
        if (code == QLatin1String("2067") || code == QLatin1String("1555")
            || text.contains(QLatin1String("UNIQUE constraint failed")))
            kind = ErrorKind::UniqueViolation;
        else if (error.type() == QSqlError::ConnectionError)
            kind = ErrorKind::ServerUnreachable;
    } else {
        if (code == QLatin1String("23505"))
            kind = ErrorKind::UniqueViolation;
        else if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01")
                 || code == QLatin1String("57P02") || code == QLatin1String("57P03")
                 || error.type() == QSqlError::ConnectionError)
            kind = ErrorKind::ServerUnreachable;
    }
    QString message = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    return DbError(kind, message);
}

} // namespace kuvo::db
