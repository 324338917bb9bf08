#include "platform/db/connection.h"

#include "platform/db/locks.h"
#include "platform/db/money.h"
#include "platform/db/sqldataset.h"
#include "platform/db/sqlitefunctions.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <utility>

namespace kuvo::db {
namespace {

std::atomic<quint64> g_serial{0};

QString normalisePath(QString p)
{
    p.replace(u'\\', u'/');
    return p;
}

// ROUND_EVEN on PostgreSQL: one SELECT of one expression, immutable and not strict, so that
// the planner inlines it into the statement (a function call per row costs far more than the
// arithmetic). x is taken to four decimals, then to n, each time half to even: round() goes
// half away from zero, and a tie (|v mod 2| = 0.5) of an even integer part goes back by one.
// sign(x) stands for the sign of v: a tie is never 0. With n a constant the planner keeps one
// branch.
QString halfEvenSql(const QString &v)
{
    return QStringLiteral("(round(%1) - sign(x) * (abs(mod(%1, 2)) = 0.5)::integer)").arg(v);
}

QString roundEvenBody()
{
    const QString units = halfEvenSql(QStringLiteral("x * 10000"));
    const QString scaled = halfEvenSql(units + QStringLiteral(" * 10::numeric ^ (GREATEST(n, 0) - 4)"));
    return QStringLiteral(" SELECT CASE WHEN n >= 4 THEN round(%1 * 0.0001, 4) "
                          "ELSE round(%2 * 10::numeric ^ (-GREATEST(n, 0)), GREATEST(n, 0)) END ")
        .arg(units, scaled);
}

struct SqlFunction
{
    const char *signature;
    const char *returns;
    QString body;
};

const QList<SqlFunction> &sqlFunctions()
{
    static const QList<SqlFunction> functions = {
        {"round_even(x numeric, n integer)", "numeric", roundEvenBody()},
        {"round_even(x double precision, n integer)", "double precision",
         QStringLiteral(" SELECT round_even(x::numeric, n)::double precision ")},
        {"round_even(x numeric)", "numeric", QStringLiteral(" SELECT round_even(x, 0) ")},
        {"round_even(x double precision)", "double precision", QStringLiteral(" SELECT round_even(x, 0) ")},
    };
    return functions;
}

// A function the program made once and no longer makes: dropped where it is found.
constexpr const char *kRetiredFunction = "kuvo_half_even";

} // namespace

QStringList Connection::sqlFunctionNames()
{
    QStringList names;
    for (const SqlFunction &f : sqlFunctions()) {
        const QString name = QString::fromLatin1(f.signature).section(u'(', 0, 0);
        if (!names.contains(name))
            names << name;
    }
    names << QString::fromLatin1(kRetiredFunction);
    return names;
}

namespace {

// "round_even(x numeric, n integer)" as to_regprocedure() takes it: "round_even(numeric, integer)".
QString argumentTypes(const char *signature)
{
    static const QRegularExpression names(QStringLiteral("([(,] *)[a-z]+ "));
    return QString::fromLatin1(signature).replace(names, QStringLiteral("\\1"));
}


} // namespace

// ---------------------------------------------------------------- settings

ConnectionSettings ConnectionSettings::fromAdsValue(const QString &value, const QString &programFolder)
{
    ConnectionSettings s;
    const QString v = value.trimmed();
    if (v.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || v.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        const QUrl url(v, QUrl::StrictMode);
        if (!url.isValid())
            throw DbError(ErrorKind::Other, QStringLiteral("The PostgreSQL address in ADS.INI is not valid."));
        s.engine = Engine::PostgreSQL;
        s.host = url.host(QUrl::FullyDecoded);
        if (s.host.isEmpty()) // a socket folder may come percent-encoded in the host part
            s.host = QUrl::fromPercentEncoding(url.authority(QUrl::FullyEncoded).section(u':', 0, 0).toUtf8());
        s.port = url.port(5432);
        s.database = url.path(QUrl::FullyDecoded).mid(1);
        s.user = url.userName(QUrl::FullyDecoded);
        const QUrlQuery q(url);
        if (q.hasQueryItem(QStringLiteral("host")))
            s.host = q.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        if (q.hasQueryItem(QStringLiteral("port")))
            s.port = q.queryItemValue(QStringLiteral("port")).toInt();
        if (q.hasQueryItem(QStringLiteral("user")))
            s.user = q.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded);
        bool carriesPassword = !url.password().isEmpty();
        for (const auto &item : q.queryItems(QUrl::FullyDecoded))
            carriesPassword = carriesPassword
                              || item.first.trimmed().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
        if (carriesPassword)
            throw DbError(ErrorKind::Other,
                          QStringLiteral("ADS.INI must not hold a password: keep it in the secrets file."));
        if (s.database.isEmpty() || s.port <= 0)
            throw DbError(ErrorKind::Other, QStringLiteral("The PostgreSQL address in ADS.INI lacks its database."));
        return s;
    }
    const qsizetype semi = v.lastIndexOf(u';');
    if (semi < 0 || v.mid(semi + 1).trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) != 0)
        throw DbError(ErrorKind::Other, QStringLiteral("The database path in ADS.INI must end in \";D\"."));
    QString path = normalisePath(v.left(semi).trimmed());
    if (path.isEmpty())
        throw DbError(ErrorKind::Other, QStringLiteral("The database path in ADS.INI is empty."));
    QFileInfo fi(path);
    if (fi.isRelative())
        fi = QFileInfo(QDir(programFolder).filePath(path));
    // The value names a dictionary file (or its folder); the data folder is where it lies.
    const QString folder = fi.fileName().contains(u'.') ? fi.absolutePath() : fi.absoluteFilePath();
    s.engine = Engine::SQLite;
    s.sqliteFile = QDir(QDir::cleanPath(folder)).filePath(QString::fromLatin1(SqliteFileName));
    return s;
}

QString ConnectionSettings::adsValue() const
{
    if (engine == Engine::SQLite)
        return QDir::toNativeSeparators(QFileInfo(sqliteFile).absolutePath()) + QStringLiteral("/KUVODIC.ADD;D");
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    QUrlQuery q;
    if (host.startsWith(u'/'))
        q.addQueryItem(QStringLiteral("host"), host);
    else
        url.setHost(host);
    url.setPort(port);
    url.setPath(u'/' + database);
    if (!user.isEmpty())
        q.addQueryItem(QStringLiteral("user"), user);
    url.setQuery(q);
    return url.toString();
}

QString ConnectionSettings::dataFolder() const
{
    return engine == Engine::SQLite ? QFileInfo(sqliteFile).absolutePath() : QString();
}

namespace {
std::function<bool(const QString &)> &remoteOverride()
{
    static std::function<bool(const QString &)> f;
    return f;
}
} // namespace

void setRemoteHostsForTests(std::function<bool(const QString &)> isRemote)
{
    remoteOverride() = std::move(isRemote);
}

bool isLocalHostAddress(const QString &host)
{
    if (remoteOverride() && remoteOverride()(host))
        return false;
    if (host.trimmed().isEmpty() || host.trimmed().startsWith(u'/')) // libpq's default, a socket folder
        return host.trimmed().isEmpty() || QFileInfo(host.trimmed()).isDir();
    const QString h = host.trimmed().toLower();
    if (h == QLatin1String("localhost") || h.endsWith(QLatin1String(".localhost"))
        || h == QSysInfo::machineHostName().toLower())
        return true;
    // A literal address: loopback, or one of this machine's interfaces.
    QString literal = h;
    if (literal.startsWith(u'[') && literal.endsWith(u']'))
        literal = literal.mid(1, literal.size() - 2);
    const QByteArray text = literal.toLatin1();
    in_addr v4{};
    in6_addr v6{};
    const bool isV4 = inet_pton(AF_INET, text.constData(), &v4) == 1;
    const bool isV6 = !isV4 && inet_pton(AF_INET6, text.constData(), &v6) == 1;
    if (!isV4 && !isV6)
        return false;
    if (isV4 && (ntohl(v4.s_addr) >> 24) == 127)
        return true;
    if (isV6 && IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool own = false;
    for (ifaddrs *i = list; i && !own; i = i->ifa_next) {
        if (!i->ifa_addr)
            continue;
        if (isV4 && i->ifa_addr->sa_family == AF_INET)
            own = reinterpret_cast<sockaddr_in *>(i->ifa_addr)->sin_addr.s_addr == v4.s_addr;
        else if (isV6 && i->ifa_addr->sa_family == AF_INET6)
            own = IN6_ARE_ADDR_EQUAL(&reinterpret_cast<sockaddr_in6 *>(i->ifa_addr)->sin6_addr, &v6);
    }
    freeifaddrs(list);
    return own;
}

bool ConnectionSettings::isServerMachine() const
{
    if (engine == Engine::SQLite)
        return true;
    return isLocalHostAddress(host);
}

bool isNetworkFileSystemType(long type)
{
    switch (static_cast<unsigned long>(type) & 0xFFFFFFFFul) {
    case 0x6969ul:     // NFS
    case 0x517Bul:     // SMB
    case 0xFF534D42ul: // CIFS
    case 0xFE534D42ul: // SMB2
    case 0x5346414Ful: // AFS
    case 0x73757245ul: // Coda
    case 0x564Cul:     // NCP
    case 0x00C36400ul: // Ceph
    case 0x01021997ul: // 9P
    case 0x47504653ul: // GPFS
    case 0x0BD00BD0ul: // Lustre
        return true;
    default:
        return false;
    }
}

bool isOnNetworkFileSystem(const QString &path)
{
    QFileInfo fi(path);
    QString probe = fi.exists() ? fi.absoluteFilePath() : fi.absolutePath();
    while (!QFileInfo::exists(probe) && probe != QLatin1String("/"))
        probe = QFileInfo(probe).absolutePath();
    struct statfs st {};
    if (::statfs(QFile::encodeName(probe).constData(), &st) != 0)
        return false;
    return isNetworkFileSystemType(static_cast<long>(st.f_type));
}

bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")));
    return re.match(name).hasMatch();
}

// ---------------------------------------------------------------- connection

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

void Connection::open(const ConnectionSettings &settings)
{
    close();
    m_settings = settings;
    m_serial = ++g_serial;
    m_name = QStringLiteral("kuvo-%1").arg(m_serial);
    if (settings.engine == Engine::SQLite) {
        if (isOnNetworkFileSystem(settings.sqliteFile))
            throw DbError(ErrorKind::ServerUnreachable,
                          QStringLiteral("The database folder is on a network drive; the embedded database must be "
                                         "on a local disk. Use a PostgreSQL server to share the data."));
        if (!settings.createIfMissing && !QFileInfo::exists(settings.sqliteFile))
            throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("The database file cannot be found."));
        QDir().mkpath(QFileInfo(settings.sqliteFile).absolutePath());
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(settings.sqliteFile);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        m_db.setHostName(settings.host);
        m_db.setPort(settings.port);
        m_db.setDatabaseName(settings.database);
        m_db.setUserName(settings.user);
        m_db.setPassword(settings.password);
        // The workstation's name goes with the session, so a lock it holds can say who.
        QString station = QSysInfo::machineHostName();
        station.removeIf([](QChar c) { return !(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'.'; });
        m_db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=kuvo@") + station.left(50));
    }
    if (!m_db.open()) {
        // The driver's words name hosts and files: keep only what it says went wrong.
        QString cause = m_db.lastError().databaseText().section(u'\n', 0, 0);
        const qsizetype colon = cause.lastIndexOf(QLatin1String(": "));
        if (colon >= 0)
            cause = cause.mid(colon + 2);
        const QString engineText = m_db.lastError().databaseText();
        const DbError::Cause why = connectionCause(engineText, m_db.lastError().nativeErrorCode());
        if (!settings.password.isEmpty())
            cause.replace(settings.password, QStringLiteral("***"));
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("Cannot connect to the database: ") + cause.trimmed(),
                      why, cause.trimmed());
    }
    if (settings.engine == Engine::SQLite)
        prepareSqlite();
    else
        preparePostgres();
    m_locks = std::make_unique<LockService>(*this);
}

void Connection::prepareSqlite()
{
    const QVariant h = m_db.driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
        sqlite3 *handle = *static_cast<sqlite3 *const *>(h.data());
        if (handle) {
            sqlite3_extended_result_codes(handle, 1);
            registerSqliteFunctions(handle);
        }
    }
    execRaw(QStringLiteral("PRAGMA journal_mode=WAL"));
    execRaw(QStringLiteral("PRAGMA foreign_keys=OFF"));
    execRaw(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

void Connection::preparePostgres()
{
    execRaw(QStringLiteral("SET client_min_messages TO WARNING"));
}

bool Connection::sqlFunctionsCurrent()
{
    SqlStatement current("SELECT COUNT(*) FROM pg_proc WHERE oid = to_regprocedure(:s) AND prosrc = :b "
                         "AND provolatile = 'i' AND NOT proisstrict");
    for (const SqlFunction &f : sqlFunctions()) {
        current.bind("s", argumentTypes(f.signature)).bind("b", f.body);
        if (scalar(current).toInt() != 1)
            return false;
    }
    return true;
}

void Connection::ensureSqlFunctions()
{
    if (engine() != Engine::PostgreSQL || sqlFunctionsCurrent())
        return;
    // Workstations starting together would otherwise replace the same rows of pg_proc at once.
    // The two-key form keeps clear of the record locks' one-key advisory locks.
    Transaction tx(*this);
    serializeTransaction(1263289167, 1380275525);
    for (const SqlFunction &f : sqlFunctions())
        execRaw(QStringLiteral("CREATE OR REPLACE FUNCTION %1 RETURNS %2 LANGUAGE sql IMMUTABLE PARALLEL SAFE "
                               "AS $$%3$$")
                    .arg(QString::fromLatin1(f.signature), QString::fromLatin1(f.returns), f.body));
    // What the functions used to call.
    execRaw(QStringLiteral("DROP FUNCTION IF EXISTS %1(numeric, integer)").arg(QString::fromLatin1(kRetiredFunction)));
    tx.commit();
}

void Connection::close()
{
    if (m_locks) {
        m_locks->detach();
        m_locks.reset();
    }
    m_cache.clear();
    ++m_planGeneration;
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    m_txDepth = 0;
}

bool Connection::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

QString Connection::id() const
{
    if (!isOpen())
        return QStringLiteral("0000000000");
    const quint64 v = ((static_cast<quint64>(::getpid()) & 0xFFFFFFull) << 16) | (m_serial & 0xFFFF);
    return QStringLiteral("%1").arg(v & 0xFFFFFFFFFFull, 10, 16, QLatin1Char('0')).toUpper();
}

LockService &Connection::locks()
{
    if (!m_locks)
        throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return *m_locks;
}

namespace {
struct LostState {
    Connection::LostHandler handler;
    std::atomic<bool> lost{false};
    QtMessageHandler previous = nullptr;
    bool filtering = false;
};
LostState &lostState()
{
    static LostState state;
    return state;
}

// Each statement of a dead PostgreSQL connection would say it cannot be freed.
void quietAfterLoss(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Unable to free statement")))
        return;
    if (QtMessageHandler previous = lostState().previous)
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}
} // namespace

void Connection::setLostHandler(LostHandler handler)
{
    lostState().handler = std::move(handler);
    lostState().lost = false; // a new program run (a test) starts connected
}

bool Connection::anyLost()
{
    return lostState().lost.load();
}

DbError Connection::error(const QSqlError &e, const QString &context) const
{
    DbError err = DbError::fromSql(engine(), e, context);
    if (!m_settings.password.isEmpty() && (err.message().contains(m_settings.password) || err.detail().contains(m_settings.password)))
        err = DbError(err.kind(), QString(err.message()).replace(m_settings.password, QStringLiteral("***")), err.cause(),
                      QString(err.detail()).replace(m_settings.password, QStringLiteral("***")));
    // SQLite reports a refused step (a trigger's abort) as a connection error too: only a
    // server's session can be lost.
    if (engine() == Engine::PostgreSQL && err.kind() == ErrorKind::ServerUnreachable && !anyLost()) {
        noteLost();
        if (lostState().handler)
            lostState().handler(err);
    }
    return err;
}

void Connection::noteLost()
{
    lostState().lost = true;
    if (!std::exchange(lostState().filtering, true))
        lostState().previous = qInstallMessageHandler(&quietAfterLoss);
}

QVariant Connection::toBindValue(const QVariant &value) const
{
    // Qt's PostgreSQL driver writes bound values into the statement text, which a NUL would cut
    // short; no column of either engine holds one.
    if (value.typeId() == QMetaType::QString && value.toString().contains(QChar(u'\0')))
        throw DbError(ErrorKind::Other, QStringLiteral("A text to be stored or searched holds a NUL character."));
    if (value.metaType() == QMetaType::fromType<Money>()) {
        const Money m = value.value<Money>();
        if (!m.isStorable())
            throw DbError(ErrorKind::Other, QStringLiteral("The amount %1 is too large to be stored.").arg(m.toString()));
        if (engine() == Engine::SQLite)
            return m.toDouble();
        return m.toString();
    }
    if (engine() == Engine::SQLite) {
        switch (value.typeId()) {
        case QMetaType::QDate:
            return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value.toDate().toString(Qt::ISODate));
        case QMetaType::QDateTime: {
            if (value.isNull())
                return QVariant(QMetaType::fromType<QString>());
            const QDateTime dt = value.toDateTime();
            return dt.time().msec() ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                    : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
        case QMetaType::Bool:
            return value.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(value.toBool() ? 1 : 0);
        default:
            break;
        }
    }
    return value;
}

QSqlQuery Connection::exec(const SqlStatement &statement)
{
    if (!isOpen())
        throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    const SqlStatement::Compiled c = statement.compile();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (c.values.isEmpty()) {
        if (!q.exec(c.sql))
            throw error(q.lastError(), QString());
        return q;
    }
    if (!q.prepare(c.sql))
        throw error(q.lastError(), QString());
    for (const QVariant &v : c.values)
        q.addBindValue(toBindValue(v));
    if (!q.exec())
        throw error(q.lastError(), QString());
    return q;
}

QSqlQuery &Connection::cachedRun(const SqlStatement &statement)
{
    if (!isOpen())
        throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    const SqlStatement::Compiled c = statement.compile();
    auto it = m_cache.find(c.sql);
    if (it == m_cache.end()) {
        if (m_cache.size() >= 128)
            m_cache.clear();
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.prepare(c.sql))
            throw error(q.lastError(), QString());
        it = m_cache.insert(c.sql, q);
    }
    QSqlQuery &q = it.value();
    for (qsizetype i = 0; i < c.values.size(); ++i)
        q.bindValue(int(i), toBindValue(c.values[i]));
    if (!q.exec()) {
        const DbError e = error(q.lastError(), QString());
        q.finish();
        throw e;
    }
    return q;
}

void Connection::beforeWrite()
{
    // A result still being read keeps an old snapshot, which refuses this connection's
    // writes once another connection has written: read those results to their end first.
    if (engine() == Engine::SQLite)
        SqlDataset::finishLazyReads(*this);
}

int Connection::execute(const SqlStatement &statement)
{
    beforeWrite();
    QSqlQuery &q = cachedRun(statement);
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

QVariant Connection::scalar(const SqlStatement &statement)
{
    QSqlQuery &q = cachedRun(statement);
    QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

void Connection::refreshStatistics(const QStringList &tables)
{
    // The names are checked on either engine, so that a wrong one shows wherever it runs.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QString &t : tables)
        if (!plain.match(t).hasMatch())
            throw DbError(ErrorKind::Other, QStringLiteral("Not a table name: %1").arg(t));
    if (engine() != Engine::PostgreSQL || tables.isEmpty())
        return;
    execRaw(QStringLiteral("ANALYZE ") + tables.join(QStringLiteral(", ")));
}

QVariantList Connection::firstRow(const SqlStatement &statement)
{
    QSqlQuery &q = cachedRun(statement);
    QVariantList row;
    if (q.next()) {
        const int n = q.record().count();
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i);
    }
    q.finish();
    return row;
}

void Connection::execRaw(const QString &sql)
{
    if (!isOpen())
        throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    m_cache.clear(); // plans may no longer fit the changed tables
    ++m_planGeneration;
    beforeWrite();
    control(sql);
}

void Connection::control(const QString &sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        throw error(q.lastError(), QString());
}

void Connection::createTempView(const QString &name, const QString &selectSql)
{
    if (!isPlainIdentifier(name))
        throw DbError(ErrorKind::Other, QStringLiteral("Not a valid view name: ") + name);
    execRaw(QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(name, selectSql));
}

void Connection::dropTempView(const QString &name)
{
    if (!isPlainIdentifier(name))
        throw DbError(ErrorKind::Other, QStringLiteral("Not a valid view name: ") + name);
    execRaw(QStringLiteral("DROP VIEW IF EXISTS %1").arg(name));
}

void Connection::beginLevel()
{
    beforeWrite();
    if (m_txDepth == 0)
        control(engine() == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    else
        control(QStringLiteral("SAVEPOINT kuvo_sp%1").arg(m_txDepth));
    ++m_txDepth;
}

void Connection::serializeTransaction(qint32 area, qint32 item)
{
    if (engine() != Engine::PostgreSQL)
        return;
    SqlStatement s(QStringLiteral("SELECT pg_advisory_xact_lock(:a, :b)"));
    exec(s.bind(QStringLiteral("a"), area).bind(QStringLiteral("b"), item));
}

void Connection::commitLevel()
{
    if (m_txDepth <= 0)
        return;
    if (m_txDepth == 1)
        control(QStringLiteral("COMMIT"));
    else
        control(QStringLiteral("RELEASE SAVEPOINT kuvo_sp%1").arg(m_txDepth - 1));
    --m_txDepth;
}

void Connection::rollbackLevel()
{
    if (m_txDepth <= 0)
        return;
    --m_txDepth;
    if (m_txDepth == 0) {
        control(QStringLiteral("ROLLBACK"));
    } else {
        control(QStringLiteral("ROLLBACK TO SAVEPOINT kuvo_sp%1").arg(m_txDepth));
        control(QStringLiteral("RELEASE SAVEPOINT kuvo_sp%1").arg(m_txDepth));
    }
}

void Connection::createPostgresDatabase(const ConnectionSettings &admin, const QString &name, const QString &templateName,
                                        const QString &owner)
{
    if (!isPlainIdentifier(name) || !isPlainIdentifier(templateName) || (!owner.isEmpty() && !isPlainIdentifier(owner)))
        throw DbError(ErrorKind::Other, QStringLiteral("Not a valid database name: ") + name);
    Connection c;
    c.open(admin);
    const QString ownerSql = owner.isEmpty() ? QString() : QStringLiteral(" OWNER %1").arg(owner);
    if (templateName == QLatin1String("template0"))
        c.execRaw(QStringLiteral("CREATE DATABASE %1%2 ENCODING 'UTF8' LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8' "
                                 "TEMPLATE template0").arg(name, ownerSql));
    else
        c.execRaw(QStringLiteral("CREATE DATABASE %1%2 TEMPLATE %3").arg(name, ownerSql, templateName));
    c.close();
    if (templateName == QLatin1String("template0")) {
        ConnectionSettings s = admin;
        s.database = name;
        Connection n;
        n.open(s);
        n.ensureSqlFunctions();
    }
}

void Connection::dropPostgresDatabase(const ConnectionSettings &admin, const QString &name)
{
    if (!isPlainIdentifier(name))
        throw DbError(ErrorKind::Other, QStringLiteral("Not a valid database name: ") + name);
    Connection c;
    c.open(admin);
    c.execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

} // namespace kuvo::db
