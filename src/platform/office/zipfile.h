#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

struct zip;

namespace kuvo::office {

// What went wrong with a zip file; the text is for the log, the kind for the caller's message.
class ZipError : public std::runtime_error
{
public:
    enum class Kind { NotZip, Damaged, WrongPassword, NameRefused, TooLarge, NotFound, Unsupported, Io };
    ZipError(Kind kind, const QString &text);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

enum class ZipEncryption { None, Traditional, Aes128, Aes192, Aes256, Other };

// A name an entry may have here: a plain file name, never a path ("/", "\", ".." anywhere,
// absolute, empty) and without control characters.
bool isBareEntryName(const QString &name);

struct ZipEntry
{
    QString name;
    qint64 size = 0; // as the archive's directory states it; extraction counts the real bytes
    qint64 compressedSize = 0;
    ZipEncryption encryption = ZipEncryption::None;
};

// Writes a new archive. Nothing reaches `path` before commit(); a writer destroyed without it
// leaves no file.
class ZipWriter
{
public:
    explicit ZipWriter(const QString &path);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Entries added afterwards are encrypted with AES-256 under it (empty: not encrypted).
    void setPassword(const QString &password);
    // Entries added afterwards are deflated at the fastest level: larger, in a fraction of the
    // time, for files that a program writes and reads back.
    void setFastestCompression() { m_fastest = true; }
    // The file is read at commit and must stay until then. Throws NameRefused for a name that
    // is not bare.
    void addFile(const QString &entryName, const QString &filePath);
    void commit();

private:
    zip *m_zip = nullptr;
    QString m_path;
    QByteArray m_password;
    bool m_fastest = false;
};

// Reads an archive; entries are extracted one by one, each to a file the caller names.
class ZipReader
{
public:
    // Throws NotZip, Damaged or Io.
    explicit ZipReader(const QString &path);
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    const QList<ZipEntry> &entries() const { return m_entries; }
    void setPassword(const QString &password);

    // Whether the password opens the entry (for AES, its check value; nothing is extracted).
    bool passwordOpens(const QString &entryName);
    // Writes the entry to targetPath, refusing (TooLarge) once more than `limit` bytes come,
    // whatever the directory says. A failed extraction leaves no file. Throws NameRefused,
    // NotFound, WrongPassword, TooLarge, Damaged or Io.
    void extract(const QString &entryName, const QString &targetPath, qint64 limit);
    // The entry's bytes in memory, under the same limit. Names with folders are allowed here,
    // since nothing reaches the disk. Throws NotFound, WrongPassword, TooLarge or Damaged.
    QByteArray read(const QString &entryName, qint64 limit);
    // The entry's bytes handed to `sink` piece by piece as they are decompressed (nothing kept),
    // under the same limit and with the same errors as read().
    void stream(const QString &entryName, qint64 limit, const std::function<void(const char *, qint64)> &sink);

private:
    qint64 indexOf(const QString &entryName) const;
    qint64 indexOfExact(const QString &entryName) const;
    // Streams the entry to `sink`, counting the bytes against the limit and the directory.
    void copyEntry(qint64 index, qint64 limit, const std::function<void(const char *, qint64)> &sink);

    zip *m_zip = nullptr;
    QList<ZipEntry> m_entries;
    QByteArray m_password;
};

} // namespace kuvo::office
