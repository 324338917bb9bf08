#include "platform/office/zipfile.h"
#include "scratchdir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <functional>

using namespace kuvo::office;

namespace {

class Zip : public ::testing::Test, protected ScratchDir {
protected:
    static ZipError::Kind failure(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const ZipError &e) {
            return e.kind();
        }
        ADD_FAILURE() << "no ZipError";
        return ZipError::Kind::Io;
    }
    QString raw(const QString &name, const QStringList &entries) const
    {
        QList<QPair<QString, QByteArray>> withContent;
        for (const QString &e : entries)
            withContent.append({e, QByteArray("contenido")});
        return rawZip(name, withContent);
    }
};

} // namespace

TEST_F(Zip, EntriesWrittenWithAPasswordAreAes256AndComeBackOnlyWithIt)
{
    const QByteArray datos(200000, 'k');
    const QByteArray indice("Kuvo Demo\r\n7\r\n");
    {
        ZipWriter w(path("copia.kv2"));
        w.setPassword(QStringLiteral("clavebuena"));
        w.addFile(QStringLiteral("TMPKUVO.KVO"), file("a", datos));
        w.addFile(QStringLiteral("TMPKUVO.DAT"), file("b", indice));
        w.commit();
    }
    ZipReader r(path("copia.kv2"));
    ASSERT_EQ(r.entries().size(), 2);
    EXPECT_EQ(r.entries()[0].name, QStringLiteral("TMPKUVO.KVO"));
    EXPECT_EQ(r.entries()[0].size, datos.size());
    for (const ZipEntry &e : r.entries())
        EXPECT_EQ(e.encryption, ZipEncryption::Aes256) << e.name.toStdString();
    // The data is not in the archive as it is.
    EXPECT_FALSE(read(path("copia.kv2")).contains("Kuvo Demo"));

    r.setPassword(QStringLiteral("clavemala"));
    EXPECT_FALSE(r.passwordOpens(QStringLiteral("TMPKUVO.DAT")));
    EXPECT_EQ(failure([&] { r.extract(QStringLiteral("TMPKUVO.DAT"), path("out"), 1000); }),
              ZipError::Kind::WrongPassword);
    EXPECT_FALSE(QFile::exists(path("out")));

    r.setPassword(QStringLiteral("clavebuena"));
    EXPECT_TRUE(r.passwordOpens(QStringLiteral("TMPKUVO.DAT")));
    r.extract(QStringLiteral("TMPKUVO.KVO"), path("kvo"), datos.size());
    r.extract(QStringLiteral("TMPKUVO.DAT"), path("dat"), 1000);
    EXPECT_EQ(read(path("kvo")), datos);
    EXPECT_EQ(read(path("dat")), indice);
}

TEST_F(Zip, EntriesDeflatedAtTheFastestLevelComeBackAsTheyWere)
{
    QByteArray datos;
    for (int i = 0; i < 20000; ++i)
        datos += "<ROW CODOPE=\"" + QByteArray::number(i) + "\" PRECIO=\"" + QByteArray::number(i * 1.25) + "\"/>\n";
    for (const bool rapida : {false, true}) {
        SCOPED_TRACE(rapida ? "fastest" : "default");
        const QString archivo = path(rapida ? "rapido.zip" : "normal.zip");
        {
            ZipWriter w(archivo);
            if (rapida)
                w.setFastestCompression();
            w.addFile(QStringLiteral("Oper.xml"), file(rapida ? "r" : "n", datos));
            w.commit();
        }
        ZipReader r(archivo);
        ASSERT_EQ(r.entries().size(), 1);
        EXPECT_EQ(r.entries()[0].size, datos.size());
        EXPECT_LT(r.entries()[0].compressedSize, datos.size() / 2); // still compressed
        r.extract(QStringLiteral("Oper.xml"), path(rapida ? "r.out" : "n.out"), datos.size());
        EXPECT_EQ(read(path(rapida ? "r.out" : "n.out")), datos);
    }
}

TEST_F(Zip, OnlyBareFileNamesAreEntryNames)
{
    const struct {
        const char *name;
        bool bare;
    } cases[] = {
        {"TMPKUVO.KVO", true}, {".oculto", true},  {"", false},      {"a/b", false},     {"a\\b", false},
        {"../x", false},       {"..", false},      {"x..y", false},  {"/etc/x", false},  {"C:x", false},
        {"tab\tname", false},  {"dir/", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isBareEntryName(QString::fromUtf8(c.name)), c.bare) << c.name;

    ZipWriter w(path("w.zip"));
    EXPECT_EQ(failure([&] { w.addFile(QStringLiteral("../fuera"), file("f", "x")); }), ZipError::Kind::NameRefused);

    // A foreign archive may hold such names: they are listed, never extracted.
    ZipReader r(raw("hostil.zip", {QStringLiteral("../fuera"), QStringLiteral("sub/dentro"), QStringLiteral("bien")}));
    ASSERT_EQ(r.entries().size(), 3);
    EXPECT_EQ(r.entries()[0].encryption, ZipEncryption::None);
    for (const char *name : {"../fuera", "sub/dentro"})
        EXPECT_EQ(failure([&] { r.extract(QString::fromLatin1(name), path("x"), 1000); }), ZipError::Kind::NameRefused)
            << name;
    EXPECT_EQ(failure([&] { r.extract(QStringLiteral("otro"), path("x"), 1000); }), ZipError::Kind::NotFound);
    r.extract(QStringLiteral("bien"), path("x"), 1000);
    EXPECT_EQ(read(path("x")), QByteArray("contenido"));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("../fuera")));
}

TEST_F(Zip, AnEntryAboveTheLimitIsRefusedAndLeavesNoFile)
{
    ZipReader r(raw("z.zip", {QStringLiteral("grande")}));
    EXPECT_EQ(failure([&] { r.extract(QStringLiteral("grande"), path("out"), 8); }), ZipError::Kind::TooLarge);
    EXPECT_FALSE(QFile::exists(path("out")));
    r.extract(QStringLiteral("grande"), path("out"), 9);
    EXPECT_TRUE(QFile::exists(path("out")));
}

TEST_F(Zip, EntriesInFoldersAreReadIntoMemoryUnderTheLimit)
{
    ZipReader r(raw("z.zip", {QStringLiteral("xl/hoja.xml"), QStringLiteral("b")}));
    EXPECT_EQ(r.read(QStringLiteral("xl/hoja.xml"), 9), QByteArray("contenido"));
    EXPECT_EQ(failure([&] { r.read(QStringLiteral("xl/hoja.xml"), 8); }), ZipError::Kind::TooLarge);
    EXPECT_EQ(failure([&] { r.read(QStringLiteral("hoja.xml"), 100); }), ZipError::Kind::NotFound);
    // Extraction to disk still takes bare names only.
    EXPECT_EQ(failure([&] { r.extract(QStringLiteral("xl/hoja.xml"), path("out"), 100); }),
              ZipError::Kind::NameRefused);
}

TEST_F(Zip, WhatIsNotAnArchiveIsToldApart)
{
    const struct {
        const char *what;
        QByteArray bytes;
        ZipError::Kind kind;
    } cases[] = {
        {"text", QByteArray("Kuvo Demo\r\n1\r\n"), ZipError::Kind::NotZip},
        {"a cut archive", read(raw("cortado.zip", {QStringLiteral("a")})).left(30), ZipError::Kind::NotZip},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failure([&] { ZipReader r(file(QStringLiteral("f"), c.bytes)); }), c.kind) << c.what;
    EXPECT_EQ(failure([&] { ZipReader r(path("no-existe.zip")); }), ZipError::Kind::Io);
    // A writer dropped without commit leaves nothing.
    {
        ZipWriter w(path("nada.zip"));
        w.addFile(QStringLiteral("a"), file("a", "x"));
    }
    EXPECT_FALSE(QFile::exists(path("nada.zip")));
}
