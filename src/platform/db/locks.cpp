/*
 * Gives a connection named row and table locks that other connections honour, and counts its own
 * holds so that nested holds cost no further lock calls. Names are upper-cased and hashed to
 * 64-bit numbers, which serve as PostgreSQL advisory lock keys or, for SQLite, as byte offsets in
 * a lock file beside the database. Taking a row also takes a share of its table, so the row and
 * table paths work on the same table number and the same count maps. The checking methods ask the
 * engine without keeping anything, and detach must run while the connection can still be used.
 */
#include "platform/db/locks.h"

#include "platform/db/connection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kuvo::db {

// Held counts per lock name; the first hold takes the lock, the last release frees it.
struct LockService::Impl {
    // Stays -1 on PostgreSQL and after detach, and releaseAll and detach test it before touching
    // the file.
    int fd = -1;                      // SQLite: the lock file beside the database
    QHash<QString, int> rows;         // "table\x1fkey" -> holds
    // Counts distinct rows, not repeated holds: locking one row twice leaves 1 here and 2 in rows.
    // The table share is taken when this leaves 0 and given back when it returns there.
    QHash<QString, int> tableShared;  // table -> row holds under it
    QHash<QString, int> tableExclusive;

    // Upper case makes "Items" and "ITEMS" one lock. Row keys are not folded, so their case
    // matters.
    static QString tableOf(const QString &table) { return table.toUpper(); }
    static QString rowName(const QString &table, const QString &key) { return tableOf(table) + u'\x1f' + key; }

    // 63-bit offsets / signed 64-bit advisory keys from the names.
    static qint64 hash(const QString &kind, const QString &name)
    {
        // The kind ("T" or "R") is part of the hashed text, so a table and a row never hash the
        // same text.
        const QByteArray d = QCryptographicHash::hash((kind + u':' + name).toUtf8(), QCryptographicHash::Sha1);
        quint64 v = 0;
        std::memcpy(&v, d.constData(), sizeof v);
        // Clearing the top bit keeps the number non-negative, as a file offset has to be.
        v &= 0x7FFFFFFFFFFFFFFFull;
        return static_cast<qint64>(v == 0 ? 1 : v); // 0 is the presence mark
    }
};

namespace {

enum class Mode { Shared, Exclusive };

bool ofdLock(int fd, qint64 offset, Mode mode)
{
    // Zero-initialising also sets l_pid to 0, which the F_OFD commands require. These locks belong
    // to the open file description and not to the process, so a second connection in the same
    // process conflicts like any stranger.
    struct flock fl {};
    fl.l_type = mode == Mode::Shared ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    // One byte per name. The byte need not exist, since locks may lie past the end of the file, so
    // nothing is ever written to it.
    fl.l_len = 1;
    for (;;) {
        // F_OFD_SETLK does not wait: a conflict comes back at once as EAGAIN or EACCES and becomes
        // false, while other errors throw. On a byte we already hold, it replaces the lock type
        // instead of adding a second lock.
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EACCES)
            return false;
        throw DbError(ErrorKind::Other, QStringLiteral("Lock file error: ") + QString::fromLocal8Bit(std::strerror(errno)));
    }
}

void ofdUnlock(int fd, qint64 offset)
{
    // Unlocking clears the byte whatever its mode or number of holds, so callers come here only
    // when their count has reached zero.
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    ::fcntl(fd, F_OFD_SETLK, &fl);
}

// Would a lock of this mode be granted? Our own locks never conflict with us.
bool ofdFree(int fd, qint64 offset, Mode mode)
{
    struct flock fl {};
    fl.l_type = mode == Mode::Shared ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0)
        throw DbError(ErrorKind::Other, QStringLiteral("Lock file error: ") + QString::fromLocal8Bit(std::strerror(errno)));
    // The kernel sets l_type to F_UNLCK when the lock could be placed, and otherwise overwrites fl
    // with the lock that stands in the way.
    return fl.l_type == F_UNLCK;
}

// Byte 0 of the lock file marks that a connection is open; lock names hash elsewhere.
constexpr qint64 PresenceOffset = 0;

} // namespace

LockService::LockService(Connection &connection) : m_connection(connection), d(new Impl)
{
    if (connection.engine() == Engine::SQLite) {
        const QByteArray path = QFile::encodeName(connection.settings().sqliteFile + QStringLiteral(".locks"));
        // O_CLOEXEC matters for the locks: a child process that inherited the descriptor would
        // share the description and keep the locks alive after our close.
        d->fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (d->fd < 0) {
            // The destructor does not run when a constructor throws, so d is freed here.
            delete d;
            throw DbError(ErrorKind::Other, QStringLiteral("Cannot open the lock file beside the database."));
        }
        // Held shared, so any number of connections can mark themselves at once; othersConnected
        // asks for the same byte exclusively to notice them.
        ofdLock(d->fd, PresenceOffset, Mode::Shared);
    }
}

LockService::~LockService()
{
    detach();
    delete d;
}

// Can run twice, once when the connection closes and again from the destructor: the second time
// the maps are empty and fd is -1, so neither the server nor the file is touched.
void LockService::detach()
{
    if (!d)
        return;
    // Has to come before the close, because on PostgreSQL it sends a query and on SQLite it still
    // uses fd.
    releaseAll();
    if (d->fd >= 0) {
        ::close(d->fd); // drops every OFD lock of this description
        d->fd = -1;
    }
}

// Different spellings of one key must give the same text, or two connections would lock different
// names for the same row. For example the values 5.0 and "AB  " give "5", a \x1f separator and
// "AB", just as the integer 5 and "AB" do.
QString LockService::rowKey(const QVariantList &keyValues)
{
    QStringList parts;
    parts.reserve(keyValues.size());
    for (const QVariant &v : keyValues) {
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            // A whole number is written without decimals, so 5.0 matches an integer 5; others keep
            // 15 significant digits, so 0.1 + 0.2 and 0.3 both give "0.3".
            const double x = v.toDouble();
            parts << (x == static_cast<double>(static_cast<qint64>(x)) ? QString::number(static_cast<qint64>(x))
                                                                        : QString::number(x, 'g', 15));
            break;
        }
        case QMetaType::QDate:
            parts << v.toDate().toString(Qt::ISODate);
            break;
        default: {
            QString s = v.toString();
            // Trailing spaces are dropped so that a padded text value and its trimmed form name
            // the same row.
            while (s.endsWith(u' '))
                s.chop(1);
            parts << s;
        }
        }
    }
    return parts.join(u'\x1f');
}

namespace {
// PostgreSQL advisory locks of the session.
bool pgTry(Connection &c, qint64 key, Mode mode)
{
    // The try variants return false at once instead of waiting. The server counts repeated locks
    // of a session, so each success needs its own unlock in the same mode.
    SqlStatement s(mode == Mode::Shared ? QStringLiteral("SELECT pg_try_advisory_lock_shared(:k)")
                                        : QStringLiteral("SELECT pg_try_advisory_lock(:k)"));
    s.bind(QStringLiteral("k"), key);
    return c.scalar(s).toBool();
}
void pgRelease(Connection &c, qint64 key, Mode mode)
{
    SqlStatement s(mode == Mode::Shared ? QStringLiteral("SELECT pg_advisory_unlock_shared(:k)")
                                        : QStringLiteral("SELECT pg_advisory_unlock(:k)"));
    s.bind(QStringLiteral("k"), key);
    try {
        c.scalar(s);
    } catch (const DbError &) {
        // a lost connection has dropped its locks already
    }
}
// Free for us when we could take it now; taken and given back at once, in one round trip.
bool pgFree(Connection &c, qint64 key, Mode mode)
{
    // CASE evaluates the unlock only after the try succeeded, so a refused probe never gives back
    // a lock it did not take. Locks the session held before keep their count.
    SqlStatement s(mode == Mode::Shared
                       ? QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock_shared(:k1) "
                                        "THEN pg_advisory_unlock_shared(:k2) ELSE FALSE END")
                       : QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock(:k1) THEN pg_advisory_unlock(:k2) ELSE FALSE END"));
    s.bind(QStringLiteral("k1"), key).bind(QStringLiteral("k2"), key);
    return c.scalar(s).toBool();
}
// A row's lock with its table's share in one round trip: the share is given back when the row
// is refused (CASE takes its branches in order).
bool pgTryRowWithShare(Connection &c, qint64 tableKey, qint64 rowKey)
{
    // The result 0 means the table was refused, 1 that both locks are held, and 2 that the row was
    // refused and the share returned. The last WHEN is there for its unlock; both its outcomes
    // yield 2.
    SqlStatement s("SELECT CASE WHEN NOT pg_try_advisory_lock_shared(:t1) THEN 0 WHEN pg_try_advisory_lock(:r) THEN 1 "
                   "WHEN pg_advisory_unlock_shared(:t2) THEN 2 ELSE 2 END");
    s.bind(QStringLiteral("t1"), tableKey).bind(QStringLiteral("r"), rowKey).bind(QStringLiteral("t2"), tableKey);
    return c.scalar(s).toInt() == 1;
}
void pgReleaseRowWithShare(Connection &c, qint64 tableKey, qint64 rowKey)
{
    // Both unlocks run as columns of one row; the value that scalar returns is not needed.
    SqlStatement s("SELECT pg_advisory_unlock(:r), pg_advisory_unlock_shared(:t)");
    s.bind(QStringLiteral("r"), rowKey).bind(QStringLiteral("t"), tableKey);
    try {
        c.scalar(s);
    } catch (const DbError &) {
        // a lost connection has dropped its locks already
    }
}
} // namespace

// Takes the table share first, then the row, and records the hold only after both succeeded. A
// refusal leaves the counts and the engine's locks as they were.
bool LockService::tryLockRow(const QString &table, const QString &key)
{
    const QString name = Impl::rowName(table, key);
    // A row we already hold is only counted: no query or file call is made, and its table share is
    // in place already.
    if (auto it = d->rows.find(name); it != d->rows.end()) {
        ++it.value();
        return true;
    }
    const QString t = Impl::tableOf(table);
    const qint64 tk = Impl::hash(QStringLiteral("T"), t);
    const qint64 rk = Impl::hash(QStringLiteral("R"), name);
    const bool pg = m_connection.engine() == Engine::PostgreSQL;
    // SQLite keeps one lock type per byte and description: our own table lock already
    // covers the share (asking for a read lock would downgrade it).
    const bool needShare = d->tableShared.value(t) == 0 && (pg || d->tableExclusive.value(t) == 0);
    if (pg && needShare) {
        if (!pgTryRowWithShare(m_connection, tk, rk))
            return false;
        d->rows.insert(name, 1);
        ++d->tableShared[t];
        return true;
    }
    if (needShare) {
        const bool ok = pg ? pgTry(m_connection, tk, Mode::Shared) : ofdLock(d->fd, tk, Mode::Shared);
        if (!ok)
            return false;
    }
    const bool ok = pg ? pgTry(m_connection, rk, Mode::Exclusive) : ofdLock(d->fd, rk, Mode::Exclusive);
    if (!ok) {
        // Only a share taken by this call is undone. Left behind, it would keep other connections
        // from locking the table while no count here would ever release it.
        if (needShare) {
            if (pg)
                pgRelease(m_connection, tk, Mode::Shared);
            else
                ofdUnlock(d->fd, tk);
        }
        return false;
    }
    d->rows.insert(name, 1);
    ++d->tableShared[t];
    return true;
}

void LockService::lockRow(const QString &table, const QString &key)
{
    if (!tryLockRow(table, key))
        throw DbError(ErrorKind::RecordLocked, QStringLiteral("The record is locked by another user."));
}

// Undoes one tryLockRow. A row that is not held is ignored, and inner releases only lower the
// count; the last one frees the row and, if no other row of the table is held, the share too.
void LockService::releaseRow(const QString &table, const QString &key)
{
    const QString name = Impl::rowName(table, key);
    auto it = d->rows.find(name);
    if (it == d->rows.end())
        return;
    if (--it.value() > 0)
        return;
    d->rows.erase(it);
    const QString t = Impl::tableOf(table);
    const bool pg = m_connection.engine() == Engine::PostgreSQL;
    const qint64 rk = Impl::hash(QStringLiteral("R"), name);
    const qint64 tk = Impl::hash(QStringLiteral("T"), t);
    auto shares = d->tableShared.find(t);
    // Worked out before the count drops, so that PostgreSQL can free the row and the share in one
    // round trip.
    const bool lastShare = shares != d->tableShared.end() && shares.value() <= 1;
    if (pg && lastShare)
        pgReleaseRowWithShare(m_connection, tk, rk);
    else if (pg)
        pgRelease(m_connection, rk, Mode::Exclusive);
    else
        ofdUnlock(d->fd, rk);
    if (shares == d->tableShared.end() || --shares.value() > 0)
        return;
    d->tableShared.erase(shares);
    // PostgreSQL has returned the share above. On SQLite our own table lock lives on the same
    // byte, so unlocking here would drop it as well; releaseTable then frees the byte.
    if (!pg && d->tableExclusive.value(t) == 0)
        ofdUnlock(d->fd, tk);
}

bool LockService::holdsRow(const QString &table, const QString &key) const
{
    return d->rows.value(Impl::rowName(table, key)) > 0;
}

// A row we hold ourselves is answered from the counts. Only the row's own lock is examined, so
// another connection's table lock does not show here; checkFree looks at both.
bool LockService::isRowHeldByOther(const QString &table, const QString &key)
{
    const QString name = Impl::rowName(table, key);
    if (d->rows.value(name) > 0)
        return false;
    const qint64 rk = Impl::hash(QStringLiteral("R"), name);
    if (m_connection.engine() == Engine::PostgreSQL)
        return !pgFree(m_connection, rk, Mode::Exclusive);
    return !ofdFree(d->fd, rk, Mode::Exclusive);
}

// Succeeds although we hold rows of the table, since our own share does not stand in our way, but
// fails while another connection holds any row of it. A refusal leaves our share as it was.
bool LockService::tryLockTable(const QString &table)
{
    const QString t = Impl::tableOf(table);
    if (int *n = &d->tableExclusive[t]; *n > 0) {
        ++*n;
        return true;
    }
    // Looking the name up with [] has inserted a zero entry. It must go, because releaseTable
    // takes the presence of an entry as a hold.
    d->tableExclusive.remove(t);
    const qint64 tk = Impl::hash(QStringLiteral("T"), t);
    bool ok;
    if (m_connection.engine() == Engine::PostgreSQL)
        ok = pgTry(m_connection, tk, Mode::Exclusive);
    else
        ok = ofdLock(d->fd, tk, Mode::Exclusive); // upgrades our own share in place
    if (!ok)
        return false;
    d->tableExclusive.insert(t, 1);
    return true;
}

// Undoes one tryLockTable; row locks taken meanwhile stay valid, along with the table share they
// rely on.
void LockService::releaseTable(const QString &table)
{
    const QString t = Impl::tableOf(table);
    auto it = d->tableExclusive.find(t);
    if (it == d->tableExclusive.end())
        return;
    if (--it.value() > 0)
        return;
    d->tableExclusive.erase(it);
    const qint64 tk = Impl::hash(QStringLiteral("T"), t);
    // The server held the share separately from the table lock, so freeing the exclusive one
    // leaves it standing.
    if (m_connection.engine() == Engine::PostgreSQL)
        pgRelease(m_connection, tk, Mode::Exclusive);
    else if (d->tableShared.value(t) > 0)
        ofdLock(d->fd, tk, Mode::Shared); // back to the share our row locks need
    else
        ofdUnlock(d->fd, tk);
}

bool LockService::holdsTable(const QString &table) const
{
    return d->tableExclusive.value(Impl::tableOf(table)) > 0;
}

// Looks for a table lock only: other connections' row locks hold the table shared, and the shared
// probe gets along with them.
bool LockService::isTableHeldByOther(const QString &table)
{
    const QString t = Impl::tableOf(table);
    if (d->tableExclusive.value(t) > 0)
        return false;
    const qint64 tk = Impl::hash(QStringLiteral("T"), t);
    // Another's table lock blocks even a share.
    if (m_connection.engine() == Engine::PostgreSQL)
        return !pgFree(m_connection, tk, Mode::Shared);
    return !ofdFree(d->fd, tk, Mode::Shared);
}

namespace {
// Every advisory lock the other sessions hold on this database, read at once: key → taken
// exclusively.
QHash<qint64, bool> pgOthersLocks(Connection &c)
{
    QHash<qint64, bool> others;
    QSqlQuery q = c.exec(SqlStatement(LockService::othersLocksSql()));
    while (q.next())
        others[q.value(0).toLongLong()] |= q.value(1).toBool();
    return others;
}
} // namespace

QString LockService::othersLocksSql()
{
    // PostgreSQL splits a 64-bit key into classid (high half) and objid (low half) and marks it
    // with objsubid 1. Key 4294967301 is listed as 1 and 5, and (1 << 32) | 5 gives it back.
    return QStringLiteral("SELECT (classid::bigint << 32) | objid::bigint, mode = 'ExclusiveLock' FROM pg_locks "
                          "WHERE locktype = 'advisory' AND objsubid = 1 AND granted AND pid <> pg_backend_pid() "
                          "AND database = (SELECT oid FROM pg_database WHERE datname = current_database())");
}

void LockService::checkFreeAmong(const QString &table, const QStringList &keys, const QHash<qint64, bool> &others)
{
    const QString t = Impl::tableOf(table);
    // Another session's share on the table only means that it has rows locked, so just an
    // exclusive entry counts. With our own table lock held the lookup is skipped.
    if (d->tableExclusive.value(t) == 0 && others.value(Impl::hash(QStringLiteral("T"), t)))
        throw DbError(ErrorKind::RecordLocked, QStringLiteral("The table is locked by another user."));
    for (const QString &k : keys)
        if (others.contains(Impl::hash(QStringLiteral("R"), Impl::rowName(table, k))))
            throw DbError(ErrorKind::RecordLocked, QStringLiteral("The record is locked by another user."));
}

void LockService::checkFree(const QString &table, const QStringList &keys)
{
    // Without keys the full list is not worth reading; the code below then probes the table alone,
    // and heldByOthers returns at once.
    if (m_connection.engine() == Engine::PostgreSQL && !keys.isEmpty()) {
        checkFreeAmong(table, keys, pgOthersLocks(m_connection)); // the table's lock and the rows' in one look
        return;
    }
    if (isTableHeldByOther(table))
        throw DbError(ErrorKind::RecordLocked, QStringLiteral("The table is locked by another user."));
    if (!heldByOthers(table, keys).isEmpty())
        throw DbError(ErrorKind::RecordLocked, QStringLiteral("The record is locked by another user."));
}

// The result keeps the order of keys and leaves out rows this connection holds. SQLite is probed
// key by key, while PostgreSQL needs one query however many keys there are.
QStringList LockService::heldByOthers(const QString &table, const QStringList &keys)
{
    QStringList held;
    if (keys.isEmpty())
        return held;
    if (m_connection.engine() == Engine::SQLite) {
        for (const QString &k : keys)
            if (isRowHeldByOther(table, k))
                held << k;
        return held;
    }
    // The server lists every advisory lock of the other sessions at once.
    const QHash<qint64, bool> others = pgOthersLocks(m_connection);
    if (others.isEmpty())
        return held;
    for (const QString &k : keys)
        if (others.contains(Impl::hash(QStringLiteral("R"), Impl::rowName(table, k))))
            held << k;
    return held;
}

QString LockService::rowHolder(const QString &table, const QString &key)
{
    if (m_connection.engine() != Engine::PostgreSQL)
        return {};
    // client_addr is null for a local socket connection, and COALESCE turns that into empty text,
    // which is left out of the answer.
    SqlStatement who("SELECT a.usename, a.application_name, COALESCE(host(a.client_addr), '') FROM pg_locks l "
                     "JOIN pg_stat_activity a ON a.pid = l.pid WHERE l.locktype = 'advisory' AND l.objsubid = 1 "
                     "AND l.granted AND l.pid <> pg_backend_pid() AND ((l.classid::bigint << 32) | l.objid::bigint) = :k "
                     "AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) LIMIT 1");
    who.bind(QStringLiteral("k"), Impl::hash(QStringLiteral("R"), Impl::rowName(table, key)));
    const QVariantList row = m_connection.firstRow(who);
    if (row.isEmpty())
        return {};
    const QString user = row.value(0).toString();
    QString station = row.value(1).toString();
    // Only names with the "kuvo@" prefix carry a workstation: "kuvo@desk" gives "desk", any other
    // application name gives nothing.
    station = station.startsWith(QLatin1String("kuvo@")) ? station.mid(5) : QString();
    const QString address = row.value(2).toString();
    QStringList where;
    if (!station.isEmpty())
        where << station;
    if (!address.isEmpty())
        where << address;
    // Both texts go into one arg call, so a percent sign in the user name is not taken for a
    // placeholder.
    return where.isEmpty() ? user : QStringLiteral("%1 (%2)").arg(user, where.join(QStringLiteral(", ")));
}

bool LockService::othersConnected()
{
    if (m_connection.engine() == Engine::PostgreSQL)
        return m_connection
                   .scalar(SqlStatement("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                        "AND pid <> pg_backend_pid()"))
                   .toInt() > 0;
    // Our own mark does not conflict with the probe, so a refusal means that another open
    // description holds the byte.
    return !ofdFree(d->fd, PresenceOffset, Mode::Exclusive);
}

// Drops all holds whatever their counts. Afterwards a releaseRow or releaseTable for an earlier
// hold finds no entry and does nothing, so guards that still exist may run their destructors.
void LockService::releaseAll()
{
    if (!d)
        return;
    const bool pg = m_connection.engine() == Engine::PostgreSQL;
    if (pg) {
        // With no holds there is no query, which lets detach run again after the connection has
        // closed.
        if (!d->rows.isEmpty() || !d->tableShared.isEmpty() || !d->tableExclusive.isEmpty()) {
            try {
                // Frees every session-level advisory lock of this connection, including any taken
                // without this class.
                m_connection.execRaw(QStringLiteral("SELECT pg_advisory_unlock_all()"));
            } catch (const DbError &) {
            }
        }
    } else if (d->fd >= 0) {
        struct flock fl {};
        fl.l_type = F_UNLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = PresenceOffset + 1;
        // A length of 0 reaches to the largest possible offset. The range starts at 1, so the
        // connection still counts as present until detach closes the file.
        fl.l_len = 0; // every lock but the presence mark
        ::fcntl(d->fd, F_OFD_SETLK, &fl);
    }
    d->rows.clear();
    d->tableShared.clear();
    d->tableExclusive.clear();
}

} // namespace kuvo::db
