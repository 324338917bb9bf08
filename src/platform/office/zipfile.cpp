#include "platform/office/zipfile.h"

#include <QFile>

#include <zip.h>

#include <memory>

namespace kuvo::office {
namespace {

using Kind = ZipError::Kind;

ZipError::Kind kindOf(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP: return Kind::NotZip;
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD: return Kind::WrongPassword;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_MULTIDISK: return Kind::Unsupported;
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_WRITE:
    case ZIP_ER_SEEK:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE: return Kind::Io;
    default: return Kind::Damaged;
    }
}

ZipError failure(zip_error_t *error, const QString &context)
{
    const int code = zip_error_code_zip(error);
    return ZipError(kindOf(code), context + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(error)));
}

ZipError failureOf(int code, const QString &context)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    ZipError e = failure(&error, context);
    zip_error_fini(&error);
    return e;
}

ZipEncryption encryptionOf(zip_uint16_t method)
{
    switch (method) {
    case ZIP_EM_NONE: return ZipEncryption::None;
    case ZIP_EM_TRAD_PKWARE: return ZipEncryption::Traditional;
    case ZIP_EM_AES_128: return ZipEncryption::Aes128;
    case ZIP_EM_AES_192: return ZipEncryption::Aes192;
    case ZIP_EM_AES_256: return ZipEncryption::Aes256;
    default: return ZipEncryption::Other;
    }
}

struct FileCloser {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};
using EntryFile = std::unique_ptr<zip_file_t, FileCloser>;

} // namespace

ZipError::ZipError(Kind kind, const QString &text) : std::runtime_error(text.toStdString()), m_kind(kind) {}

bool isBareEntryName(const QString &name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")))
        return false;
    // "C:name" is drive-relative where such names mean anything.
    if (name.size() >= 2 && name[1] == u':')
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// ---------------------------------------------------------------- writing

ZipWriter::ZipWriter(const QString &path) : m_path(path)
{
    int code = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!m_zip)
        throw failureOf(code, QStringLiteral("Cannot create the archive"));
}

ZipWriter::~ZipWriter()
{
    if (m_zip)
        zip_discard(m_zip);
}

void ZipWriter::setPassword(const QString &password)
{
    m_password = password.toUtf8();
}

void ZipWriter::addFile(const QString &entryName, const QString &filePath)
{
    if (!isBareEntryName(entryName))
        throw ZipError(Kind::NameRefused, QStringLiteral("An entry name must be a bare file name."));
    zip_source_t *source = zip_source_file(m_zip, QFile::encodeName(filePath).constData(), 0, -1);
    if (!source)
        throw failure(zip_get_error(m_zip), QStringLiteral("Cannot read the file to add"));
    const zip_int64_t index = zip_file_add(m_zip, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw failure(zip_get_error(m_zip), QStringLiteral("Cannot add the entry"));
    }
    if (m_fastest && zip_set_file_compression(m_zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) < 0)
        throw failure(zip_get_error(m_zip), QStringLiteral("Cannot set the entry's compression"));
    if (!m_password.isEmpty()
        && zip_file_set_encryption(m_zip, zip_uint64_t(index), ZIP_EM_AES_256, m_password.constData()) < 0)
        throw failure(zip_get_error(m_zip), QStringLiteral("Cannot encrypt the entry"));
}

void ZipWriter::commit()
{
    if (zip_close(m_zip) < 0)
        throw failure(zip_get_error(m_zip), QStringLiteral("Cannot write the archive"));
    m_zip = nullptr;
}

// ---------------------------------------------------------------- reading

ZipReader::ZipReader(const QString &path)
{
    if (!QFile::exists(path))
        throw ZipError(Kind::Io, QStringLiteral("The archive cannot be found."));
    int code = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_zip)
        throw failureOf(code, QStringLiteral("Cannot open the archive"));
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &st) < 0)
            throw failure(zip_get_error(m_zip), QStringLiteral("Cannot read the archive's directory"));
        ZipEntry e;
        e.name = (st.valid & ZIP_STAT_NAME) && st.name ? QString::fromUtf8(st.name) : QString();
        e.size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : -1;
        e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : -1;
        e.encryption = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) ? encryptionOf(st.encryption_method)
                                                               : ZipEncryption::Other;
        m_entries << e;
    }
}

ZipReader::~ZipReader()
{
    if (m_zip)
        zip_discard(m_zip);
}

void ZipReader::setPassword(const QString &password)
{
    m_password = password.toUtf8();
}

qint64 ZipReader::indexOf(const QString &entryName) const
{
    if (!isBareEntryName(entryName))
        throw ZipError(Kind::NameRefused, QStringLiteral("An entry name must be a bare file name."));
    return indexOfExact(entryName);
}

qint64 ZipReader::indexOfExact(const QString &entryName) const
{
    // Exact names only: libzip's own lookup may ignore case or folders.
    qint64 found = -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name != entryName)
            continue;
        if (found >= 0)
            throw ZipError(Kind::Damaged, QStringLiteral("The archive holds one name twice."));
        found = i;
    }
    if (found < 0)
        throw ZipError(Kind::NotFound, QStringLiteral("The archive has no such entry."));
    return found;
}

bool ZipReader::passwordOpens(const QString &entryName)
{
    const qint64 index = indexOf(entryName);
    EntryFile f(zip_fopen_index_encrypted(m_zip, zip_uint64_t(index), 0,
                                          m_password.isEmpty() ? nullptr : m_password.constData()));
    if (f)
        return true;
    const ZipError e = failure(zip_get_error(m_zip), QStringLiteral("Cannot open the entry"));
    if (e.kind() == Kind::WrongPassword)
        return false;
    throw e;
}

void ZipReader::copyEntry(qint64 index, qint64 limit, const std::function<void(const char *, qint64)> &sink)
{
    const ZipEntry &entry = m_entries[index];
    if (entry.size < 0 || entry.size > limit)
        throw ZipError(Kind::TooLarge, QStringLiteral("The entry is larger than allowed."));
    EntryFile in(zip_fopen_index_encrypted(m_zip, zip_uint64_t(index), 0,
                                           m_password.isEmpty() ? nullptr : m_password.constData()));
    if (!in)
        throw failure(zip_get_error(m_zip), QStringLiteral("Cannot open the entry"));
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0)
            throw failure(zip_file_get_error(in.get()), QStringLiteral("Cannot read the entry"));
        if (n == 0)
            break;
        total += n;
        if (total > limit)
            throw ZipError(Kind::TooLarge, QStringLiteral("The entry is larger than allowed."));
        sink(buffer.constData(), n);
    }
    if (total != entry.size)
        throw ZipError(Kind::Damaged, QStringLiteral("The entry's size differs from the directory's."));
}

void ZipReader::extract(const QString &entryName, const QString &targetPath, qint64 limit)
{
    const qint64 index = indexOf(entryName);
    QFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ZipError(Kind::Io, QStringLiteral("Cannot create the extracted file."));
    try {
        copyEntry(index, limit, [&](const char *data, qint64 n) {
            if (out.write(data, n) != n)
                throw ZipError(Kind::Io, QStringLiteral("Cannot write the extracted file."));
        });
        if (!out.flush())
            throw ZipError(Kind::Io, QStringLiteral("Cannot write the extracted file."));
    } catch (...) {
        out.close();
        out.remove();
        throw;
    }
    out.close();
}

QByteArray ZipReader::read(const QString &entryName, qint64 limit)
{
    QByteArray bytes;
    copyEntry(indexOfExact(entryName), limit, [&](const char *data, qint64 n) { bytes.append(data, n); });
    return bytes;
}

void ZipReader::stream(const QString &entryName, qint64 limit, const std::function<void(const char *, qint64)> &sink)
{
    copyEntry(indexOfExact(entryName), limit, sink);
}

} // namespace kuvo::office
