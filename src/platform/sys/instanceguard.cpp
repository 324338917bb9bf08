#include "platform/sys/instanceguard.h"

#include "platform/sys/syserror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kuvo::sys {
namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(kuvo::sys::InstanceGuard)
};

} // namespace

QString InstanceGuard::runtimeFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty())
        return xdg;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

InstanceGuard::InstanceGuard(const QString &name)
{
    const QString folder = runtimeFolder();
    if (!folder.isEmpty())
        m_path = QDir(folder).filePath(name);
}

InstanceGuard::~InstanceGuard()
{
    release();
}

bool InstanceGuard::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        throw SysError(Tr::tr("No hay carpeta de ejecución del usuario para el control de instancia única."));
    // flock belongs to the open file, not to the process: a second guard of this process conflicts
    // too, and closing some other descriptor of the file does not drop it. O_CLOEXEC keeps the
    // programs we start from inheriting the lock and holding it after we end.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int e = errno;
        throw SysError(Tr::tr("No se puede abrir el fichero de instancia única «%1»: %2.")
                           .arg(m_path, QString::fromLocal8Bit(std::strerror(e))));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            return false;
        throw SysError(Tr::tr("No se puede bloquear el fichero de instancia única «%1»: %2.")
                           .arg(m_path, QString::fromLocal8Bit(std::strerror(e))));
    }
    m_fd = fd;
    return true;
}

void InstanceGuard::release()
{
    // The file stays: removing it would let a newcomer lock a fresh file while an older
    // process still holds the one it opened.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace kuvo::sys
