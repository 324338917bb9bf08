#pragma once

#include <QString>

#include <stdexcept>

class QSqlError;

namespace kuvo::db {

enum class Engine { SQLite, PostgreSQL };

enum class ErrorKind {
    ServerUnreachable, // the server or file cannot be reached (native 5004)
    RecordLocked,      // a record or table is held by another connection (native 5035)
    UniqueViolation,   // a unique key would be duplicated
    Other,
};

// A database error with a kind code can test. Its text never carries a connection
// string or a password.
class DbError : public std::runtime_error {
public:
    DbError(ErrorKind kind, const QString &message);

    ErrorKind kind() const { return m_kind; }
    // The codes the rest of the system knows these errors by: 5004, 5035, or 0.
    int nativeCode() const;
    QString message() const { return m_message; }

    // Classifies a driver error; `context` says what was being done (no values).
    static DbError fromSql(Engine engine, const QSqlError &error, const QString &context = {});

private:
    ErrorKind m_kind;
    QString m_message;
};

// Thrown by a before-event to stop the operation without an error message.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "operation aborted"; }
};

} // namespace kuvo::db
