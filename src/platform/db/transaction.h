#pragma once

#include "platform/db/connection.h"

#include <exception>
#include <utility>

namespace kuvo::db {

// A scoped transaction: the outermost one is BEGIN/COMMIT, inner ones are savepoints.
// Leaving the scope normally commits (or releases); leaving it by an exception rolls back.
class Transaction {
public:
    explicit Transaction(Connection &c) : m_c(c), m_uncaught(std::uncaught_exceptions()) { m_c.beginLevel(); }
    ~Transaction() noexcept(false)
    {
        if (m_done)
            return;
        if (std::uncaught_exceptions() > m_uncaught) {
            try {
                m_c.rollbackLevel();
            } catch (...) {
                // already unwinding: the first error is the one that matters
            }
        } else {
            m_done = true;
            m_c.commitLevel();
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit()
    {
        if (!m_done) {
            m_done = true;
            m_c.commitLevel();
        }
    }
    void rollback()
    {
        if (!m_done) {
            m_done = true;
            m_c.rollbackLevel();
        }
    }

private:
    Connection &m_c;
    int m_uncaught;
    bool m_done = false;
};

// Runs `block` up to `attempts` times, each attempt under its own savepoint, again only
// after a unique-key violation (a key computed as MAX+1 taken meanwhile by another user).
template <class F>
auto retryOnUniqueViolation(Connection &c, int attempts, F &&block)
{
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction scope(c);
            if constexpr (std::is_void_v<decltype(block())>) {
                block();
                scope.commit();
                return;
            } else {
                auto result = block();
                scope.commit();
                return result;
            }
        } catch (const DbError &e) {
            if (e.kind() != ErrorKind::UniqueViolation || attempt >= attempts)
                throw;
        }
    }
}

} // namespace kuvo::db
