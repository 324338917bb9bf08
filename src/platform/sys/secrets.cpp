#include "platform/sys/secrets.h"

#include "platform/sys/programfolder.h"
#include "platform/sys/syserror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kuvo::sys {
namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(kuvo::sys::Secrets)
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The file's text; nothing when it does not exist.
std::optional<QString> readFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw SysError(Tr::tr("No se puede leer el fichero de claves «%1».").arg(shown(path)));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw SysError(Tr::tr("No se puede leer el fichero de claves «%1».").arg(shown(path)));
    }
    // A copy or an unpacked archive may have left it readable by others. When the owner is
    // someone else this fails; the file is still read, as before.
    if ((st.st_mode & 07177) != 0)
        (void)::fchmod(fd, S_IRUSR | S_IWUSR);
    QByteArray bytes;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            throw SysError(Tr::tr("No se puede leer el fichero de claves «%1».").arg(shown(path)));
        }
        if (n == 0)
            break;
        bytes.append(buf, n);
    }
    ::close(fd);
    return QString::fromUtf8(bytes);
}

QStringList toLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

bool nameOf(const QString &line, QString *name, QString *value)
{
    if (line.trimmed().startsWith(QLatin1Char('#')))
        return false;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *name = line.left(eq).trimmed();
    if (value)
        *value = line.mid(eq + 1);
    return true;
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    const auto fail = [&path]() {
        return SysError(Tr::tr("No se puede escribir el fichero de claves «%1».").arg(shown(path)));
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw fail();
    QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
    // mkostemp creates the file for its owner only, before a byte is written to it.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw fail();
    const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temp.constData());
        throw fail();
    }
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

} // namespace

Secrets::Secrets(QString filePath) : m_path(std::move(filePath)) {}

QString Secrets::defaultPath()
{
    return ProgramFolder::filePath(FileName);
}

std::optional<QString> Secrets::read(const QString &name) const
{
    const std::optional<QString> text = readFile(m_path);
    if (!text)
        return std::nullopt;
    const QString wanted = name.trimmed();
    const QStringList lines = toLines(*text);
    for (const QString &line : lines) {
        QString n, v;
        if (nameOf(line, &n, &v) && n.compare(wanted, Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

void Secrets::write(const QString &name, const QString &value)
{
    const QString n = name.trimmed();
    const auto breaks = [](const QString &s) {
        return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    };
    if (n.isEmpty() || n.contains(QLatin1Char('=')) || n.startsWith(QLatin1Char('#')) || breaks(n))
        throw SysError(Tr::tr("El nombre de clave «%1» no es válido.").arg(n));
    if (breaks(value))
        throw SysError(Tr::tr("La clave «%1» no puede contener saltos de línea.").arg(n));

    QStringList lines = toLines(readFile(m_path).value_or(QString()));
    bool replaced = false;
    for (QString &line : lines) {
        QString existing;
        if (nameOf(line, &existing, nullptr) && existing.compare(n, Qt::CaseInsensitive) == 0) {
            line = existing + QLatin1Char('=') + value;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        lines << n + QLatin1Char('=') + value;
    writeAtomically(m_path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace kuvo::sys
