#pragma once

// The record locks of a write, done bare: what the lock service asks of the engine for one row,
// and nothing else. PostgreSQL: the table's advisory lock shared with the row's exclusive in one
// statement, both given back in one more. SQLite: the same two byte-range locks of a lock file
// of the bare side's own. Keys are plain numbers, not hashed names.
#include "platform/db/connection.h"

#include <QFile>
#include <QSqlQuery>
#include <QString>

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace kuvo::bench {

class BloqueoDesnudo {
public:
    explicit BloqueoDesnudo(db::Connection &c) : m_tomar(c.database()), m_soltar(c.database())
    {
        if (c.engine() == db::Engine::SQLite) {
            const QByteArray ruta = QFile::encodeName(c.settings().sqliteFile + QStringLiteral(".bare.locks"));
            m_fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (m_fd < 0)
                throw std::runtime_error("cannot open the bare lock file");
            return;
        }
        // The share is given back when the row is refused (CASE takes its branches in order).
        if (!m_tomar.prepare(QStringLiteral("SELECT CASE WHEN NOT pg_try_advisory_lock_shared(?) THEN FALSE "
                                            "WHEN pg_try_advisory_lock(?) THEN TRUE "
                                            "ELSE pg_advisory_unlock_shared(?) AND FALSE END"))
            || !m_soltar.prepare(QStringLiteral("SELECT pg_advisory_unlock(?), pg_advisory_unlock_shared(?)")))
            throw std::runtime_error("the bare lock statements cannot be prepared");
    }
    ~BloqueoDesnudo()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BloqueoDesnudo(const BloqueoDesnudo &) = delete;
    BloqueoDesnudo &operator=(const BloqueoDesnudo &) = delete;

    // False when another connection holds the row or its table.
    bool tomar(qint64 tabla, qint64 fila)
    {
        if (m_fd >= 0) {
            if (!archivo(F_RDLCK, tabla))
                return false;
            if (archivo(F_WRLCK, fila))
                return true;
            archivo(F_UNLCK, tabla);
            return false;
        }
        m_tomar.bindValue(0, tabla);
        m_tomar.bindValue(1, fila);
        m_tomar.bindValue(2, tabla);
        return m_tomar.exec() && m_tomar.next() && m_tomar.value(0).toBool();
    }
    void soltar(qint64 tabla, qint64 fila)
    {
        if (m_fd >= 0) {
            archivo(F_UNLCK, fila);
            archivo(F_UNLCK, tabla);
            return;
        }
        m_soltar.bindValue(0, fila);
        m_soltar.bindValue(1, tabla);
        if (!m_soltar.exec())
            throw std::runtime_error("the bare locks cannot be given back");
        m_soltar.finish();
    }

private:
    bool archivo(short tipo, qint64 desde) const
    {
        struct flock fl {};
        fl.l_type = tipo;
        fl.l_whence = SEEK_SET;
        fl.l_start = desde;
        fl.l_len = 1;
        while (::fcntl(m_fd, F_OFD_SETLK, &fl) != 0)
            if (errno != EINTR)
                return false;
        return true;
    }

    int m_fd = -1;
    QSqlQuery m_tomar, m_soltar;
};

// How many locks the engine still sees held: PostgreSQL, the advisory locks of this session;
// SQLite, the locked byte ranges of the lock file, probed through a second open file (an open
// file's own locks never conflict with itself). Either side's count, taken before and after.
inline qint64 cerrojosRetenidos(db::Connection &c, const QString &archivoCerrojos)
{
    if (c.engine() != db::Engine::SQLite) {
        QSqlQuery q(c.database());
        if (!q.exec(QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' "
                                   "AND pid = pg_backend_pid() AND granted"))
            || !q.next())
            throw std::runtime_error("the held advisory locks cannot be read");
        return q.value(0).toLongLong();
    }
    const QByteArray ruta = QFile::encodeName(archivoCerrojos);
    const int fd = ::open(ruta.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return 0;
    qint64 cuenta = 0;
    off_t desde = 0;
    for (;;) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = desde;
        fl.l_len = 0;
        if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) {
            ::close(fd);
            throw std::runtime_error("the lock file cannot be probed");
        }
        if (fl.l_type == F_UNLCK)
            break;
        ++cuenta;
        if (fl.l_len == 0)
            break;
        desde = fl.l_start + fl.l_len;
    }
    ::close(fd);
    return cuenta;
}

} // namespace kuvo::bench
