#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <cstdlib>
#include <cstring>

// A private folder for the files a test writes and reads back.
class ScratchDir {
public:
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QString file(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray read(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An archive made by libzip alone, with any names and contents, unencrypted.
    QString rawZip(const QString &name, const QList<QPair<QString, QByteArray>> &entries) const
    {
        int err = 0;
        zip_t *z = zip_open(QFile::encodeName(path(name)).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(z, nullptr);
        for (const auto &[entry, bytes] : entries) {
            void *copy = std::malloc(size_t(bytes.size()) + 1);
            std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
            zip_source_t *s = zip_source_buffer(z, copy, zip_uint64_t(bytes.size()), 1);
            EXPECT_GE(zip_file_add(z, entry.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8), 0);
        }
        EXPECT_EQ(zip_close(z), 0);
        return path(name);
    }

    QTemporaryDir dir;
};
