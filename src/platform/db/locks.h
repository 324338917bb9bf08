#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace kuvo::db {

class Connection;

// Record and table locks that other connections (other workstations, or a second
// connection of this process) respect. Independent of transactions; held until
// released or until the connection or its process ends.
//
// A row lock holds its table shared and the row exclusively; a table lock holds the
// table exclusively. So a table lock and another connection's row locks exclude each
// other. Holds are counted per connection: locking twice needs two releases.
class LockService {
public:
    explicit LockService(Connection &connection);
    ~LockService();
    LockService(const LockService &) = delete;
    LockService &operator=(const LockService &) = delete;

    // The key text of a row from its key values in key order (the same everywhere).
    static QString rowKey(const QVariantList &keyValues);

    // False when another connection holds the row or the table.
    bool tryLockRow(const QString &table, const QString &key);
    // Throws DbError(RecordLocked).
    void lockRow(const QString &table, const QString &key);
    void releaseRow(const QString &table, const QString &key);
    bool holdsRow(const QString &table, const QString &key) const;
    // Asks without taking anything.
    bool isRowHeldByOther(const QString &table, const QString &key);

    bool tryLockTable(const QString &table);
    void releaseTable(const QString &table);
    bool holdsTable(const QString &table) const;
    bool isTableHeldByOther(const QString &table);

    // Throws DbError(RecordLocked) when another connection holds the table or one of
    // the rows; takes nothing.
    void checkFree(const QString &table, const QStringList &keys);
    // PostgreSQL: a SELECT of every advisory lock the other sessions hold on this database, as
    // (key, taken exclusively), for a caller that asks it in the same round trip as its own query.
    static QString othersLocksSql();
    // As checkFree, against the locks that othersLocksSql gave.
    void checkFreeAmong(const QString &table, const QStringList &keys, const QHash<qint64, bool> &others);
    // The keys among `keys` whose rows another connection holds (one question for all).
    QStringList heldByOthers(const QString &table, const QStringList &keys);

    // Who holds a row another connection locked, as far as the engine knows: "user (workstation,
    // address)" on PostgreSQL; empty where it cannot tell (SQLite) or nobody holds it.
    QString rowHolder(const QString &table, const QString &key);

    // Whether another connection has this database open (every connection marks its presence).
    bool othersConnected();

    void releaseAll();
    // Called when the connection closes.
    void detach();

    struct Impl;

private:
    Connection &m_connection;
    Impl *d;
};

// A table lock tried on construction and released, when taken, on destruction: a writer that
// keeps a table to itself until its rows are committed (the transaction ends first).
class TableLockGuard {
public:
    TableLockGuard(LockService &locks, const QString &table)
        : m_locks(locks), m_table(table), m_taken(locks.tryLockTable(table))
    {
    }
    ~TableLockGuard()
    {
        if (m_taken)
            m_locks.releaseTable(m_table);
    }
    TableLockGuard(const TableLockGuard &) = delete;
    TableLockGuard &operator=(const TableLockGuard &) = delete;
    bool taken() const { return m_taken; }

private:
    LockService &m_locks;
    QString m_table;
    bool m_taken;
};

// A row lock taken on construction (DbError(RecordLocked) when another connection holds it)
// and released on destruction: numbers handed out under a shared row stay one writer's until
// its transaction ends (declare the guard before the transaction).
class RowLockGuard {
public:
    RowLockGuard(LockService &locks, const QString &table, const QString &key) : m_locks(locks), m_table(table), m_key(key)
    {
        m_locks.lockRow(m_table, m_key);
    }
    ~RowLockGuard() { m_locks.releaseRow(m_table, m_key); }
    RowLockGuard(const RowLockGuard &) = delete;
    RowLockGuard &operator=(const RowLockGuard &) = delete;

private:
    LockService &m_locks;
    QString m_table;
    QString m_key;
};

} // namespace kuvo::db
