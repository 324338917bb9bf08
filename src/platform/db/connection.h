#pragma once

#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace kuvo::db {

class LockService;

// Where the data lives. The "ADS.INI" value keeps its form: a path followed by ";D"
// names the SQLite database (its folder is the data folder, the file in it is
// KUVODIC.sqlite); "postgresql://host:port/database?user=name" names a PostgreSQL one.
struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString sqliteFile;  // absolute path of the SQLite file
    QString host;        // PostgreSQL: name, address, or a Unix-socket folder
    int port = 5432;
    QString database;
    QString user;
    QString password;    // from the secrets file; never shown nor logged
    bool createIfMissing = true; // SQLite: a missing file is created (else: unreachable)

    static constexpr const char *SqliteFileName = "KUVODIC.sqlite";

    // Throws DbError(Other) on a value of neither form. Relative SQLite paths are taken
    // under programFolder; "/" and "\" are both accepted.
    static ConnectionSettings fromAdsValue(const QString &value, const QString &programFolder);
    static QString defaultAdsValue() { return QStringLiteral("Archivos\\KUVODIC.ADD;D"); }
    // The value to store in "ADS.INI" (never with a password).
    QString adsValue() const;
    // The folder that holds the data: SQLite's file folder; empty for PostgreSQL.
    QString dataFolder() const;
    // True for SQLite and for a PostgreSQL server on this machine: a local Unix socket, a
    // loopback address, this machine's name or one of its own addresses.
    bool isServerMachine() const;
};

// Whether a PostgreSQL host (name, address or socket folder) is this machine.
bool isLocalHostAddress(const QString &host);
// Tests play a workstation of another machine over loopback: hosts for which this answers
// true count as remote. Empty: none.
void setRemoteHostsForTests(std::function<bool(const QString &)> isRemote);

// Whether a file system type (statfs f_type) is a network one, and whether a path is on one.
bool isNetworkFileSystemType(long type);
bool isOnNetworkFileSystem(const QString &path);

// One database connection through Qt Sql. Not copyable; owns its lock service.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Throws DbError: ServerUnreachable when the database cannot be opened at all.
    void open(const ConnectionSettings &settings);
    void close();
    bool isOpen() const;
    // Changes whenever prepared statements may no longer hold (the connection closed, tables
    // changed): a statement prepared at another value is prepared again.
    quint64 planGeneration() const { return m_planGeneration; }

    Engine engine() const { return m_settings.engine; }
    const ConnectionSettings &settings() const { return m_settings; }
    QSqlDatabase database() const { return m_db; }
    // 10 upper-case hex digits, different for every connection; "0000000000" when closed.
    QString id() const;

    // Prepared, bound and executed; forward-only. Throws DbError.
    QSqlQuery exec(const SqlStatement &statement);
    // Rows affected.
    int execute(const SqlStatement &statement);
    // First column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const SqlStatement &statement);
    // Every column of the first row (empty when there is none), prepared once as scalar is.
    QVariantList firstRow(const SqlStatement &statement);
    // An UPDATE or DELETE of one table ("UPDATE t [AS a] SET … WHERE …", "DELETE FROM t
    // WHERE …"): refused with RecordLocked, changing nothing, when another connection
    // holds the table or one of the rows it touches (by the table's declared key).
    int executeGuarded(const SqlStatement &write);
    // A statement without parameters (DDL, pragmas).
    void execRaw(const QString &sql);
    // After a bulk write into the tables: PostgreSQL plans by statistics that it refreshes only
    // later (a statement planned meanwhile may scan whole tables per row); SQLite plans by its
    // indexes and needs nothing. Within a transaction the rows it wrote count. Throws DbError.
    void refreshStatistics(const QStringList &tables);
    // The error of a statement run outside exec and execute, classified as theirs are (a key
    // taken, a lost server) and with the password hidden.
    DbError statementError(const QSqlError &e, const QString &context) const { return error(e, context); }
    // A value as a query parameter: money range checks, dates as text on SQLite.
    QVariant toBindValue(const QVariant &value) const;

    // Temporary view private to this connection.
    void createTempView(const QString &name, const QString &selectSql);
    void dropTempView(const QString &name);

    LockService &locks();

    // A connection that was open and lost its server (ServerUnreachable from a statement) runs
    // this once per process, before the error is thrown: the program tells the user there.
    // From then on the dead connection's statements are dropped without a warning each.
    using LostHandler = std::function<void(const DbError &)>;
    static void setLostHandler(LostHandler handler);
    // Whether some connection of this process has lost its server.
    static bool anyLost();
    // The server is gone (found otherwise, by a new connection that failed): as above, without
    // running the handler.
    static void noteLost();

    // Transactions, used through the Transaction scope.
    int transactionDepth() const { return m_txDepth; }
    void beginLevel();
    void commitLevel();
    void rollbackLevel();
    // Serialises the open transaction against every other connection asking for the same two
    // keys, until it ends (a count and the write it guards). SQLite's write transactions are
    // serialised already; PostgreSQL takes a transaction-scoped advisory lock of two keys,
    // clear of the record locks' one-key ones.
    void serializeTransaction(qint32 area, qint32 item = 0);

    // PostgreSQL administration, on a connection to a maintenance database.
    // The new database sorts by code point and upper-cases by Unicode rules.
    // Owned by `owner` (default: the admin role), the role that then creates the tables.
    static void createPostgresDatabase(const ConnectionSettings &admin, const QString &name,
                                       const QString &templateName = QStringLiteral("template0"),
                                       const QString &owner = QString());
    static void dropPostgresDatabase(const ConnectionSettings &admin, const QString &name);
    // Makes the layer's SQL functions present and current: on PostgreSQL those of a database
    // made by other tools (createdb) or by an older program are created or replaced; SQLite
    // registers them on every connection. Throws DbError.
    void ensureSqlFunctions();
    // The names of the functions the layer makes on PostgreSQL (and of the one it retired).
    static QStringList sqlFunctionNames();

private:
    void prepareSqlite();
    void preparePostgres();
    DbError error(const QSqlError &e, const QString &context) const;
    // A prepared statement kept for statements run again and again (posts, locks,
    // scalar questions); finished after each use so it holds nothing.
    QSqlQuery &cachedRun(const SqlStatement &statement);
    void control(const QString &sql); // transaction commands: plans stay valid
    void beforeWrite();
    bool sqlFunctionsCurrent();

    ConnectionSettings m_settings;
    QSqlDatabase m_db;
    QString m_name;
    quint64 m_serial = 0;
    int m_txDepth = 0;
    std::unique_ptr<LockService> m_locks;
    QHash<QString, QSqlQuery> m_cache;
    quint64 m_planGeneration = 0;
};

// Valid names for identifiers that vary (tables, columns, views): letters, digits, "_".
bool isPlainIdentifier(const QString &name);

} // namespace kuvo::db
