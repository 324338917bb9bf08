#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/report/document.h"
#include "platform/report/faxpages.h"
#include "platform/sys/fax.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kuvo;

namespace {
report::Document twoPages()
{
    report::Document d;
    d.pages.resize(2);
    for (int i = 0; i < 2; ++i) {
        report::PageItem big;
        big.kind = report::PageItem::Kind::Rect;
        big.rect = QRectF(100, 100 + 200 * i, 300, 100);
        big.background = Qt::black;
        d.pages[i].items << big;
    }
    return d;
}

int blackIn(const QImage &img, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++n;
    return n;
}
} // namespace

TEST(FaxPages, PagesAreWrittenAtFaxResolutionAndReadBack)
{
    QTemporaryDir dir;
    const QList<QImage> pages = report::renderFaxPages(twoPages());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].width(), report::kFaxWidth);
    EXPECT_NEAR(pages[0].height(), 297 / 25.4 * 196, 3) << "A4 at 196 lines per inch";

    const QString path = QDir(dir.path()).filePath(QStringLiteral("listado.tif"));
    report::writeFaxFile(pages, path);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
    EXPECT_EQ(report::faxPageCount(path), 2);
    const QList<QImage> back = report::readFaxFile(path);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].width(), report::kFaxWidth);
    EXPECT_NEAR(back[1].dotsPerMeterY() * 0.0254, 196, 1);
    // The black box of each page where it was drawn: 100 units from the left, 100 + 200·i down.
    const auto box = [](int i) {
        const double x = 204.0 / 96, y = 196.0 / 96;
        const int left = (report::kFaxWidth - qRound(210 / 25.4 * 204)) / 2;
        return QRect(left + qRound(120 * x), qRound((120 + 200 * i) * y), qRound(260 * x), qRound(60 * y));
    };
    EXPECT_EQ(blackIn(back[0], box(0)), box(0).width() * box(0).height());
    EXPECT_EQ(blackIn(back[0], box(1)), 0);
    EXPECT_EQ(blackIn(back[1], box(1)), box(1).width() * box(1).height());

    // Joined with itself: four pages in order.
    const QString joined = QDir(dir.path()).filePath(QStringLiteral("todo.tif"));
    report::joinFaxFiles({path, path}, joined);
    EXPECT_EQ(report::faxPageCount(joined), 4);
}

TEST(FaxPages, WhatIsNoFaxFileIsRefusedWithAReason)
{
    QTemporaryDir dir;
    const QString bad = QDir(dir.path()).filePath(QStringLiteral("no.tif"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("II*\0garbage", 11);
    f.close();
    EXPECT_THROW(report::readFaxFile(bad), std::runtime_error);
    EXPECT_THROW(report::writeFaxFile({QImage(10, 10, QImage::Format_RGB32)},
                                      QDir(dir.path()).filePath(QStringLiteral("falta/x.tif"))),
                 std::runtime_error);
}

// The reason is told to the user, in the interface language.
TEST(FaxPages, TheReasonIsInTheInterfaceLanguage)
{
    QTemporaryDir dir;
    const QString falta = QDir(dir.path()).filePath(QStringLiteral("falta"));
    const std::pair<int, const char *> casos[] = {{i18n::Castellano, "No existe la carpeta "},
                                                  {i18n::Catalan, "No existeix la carpeta "},
                                                  {i18n::Ingles, "The folder "}};
    for (const auto &[idioma, inicio] : casos) {
        ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(idioma));
        try {
            report::writeFaxFile({QImage(10, 10, QImage::Format_RGB32)}, falta + QStringLiteral("/x.tif"));
            ADD_FAILURE() << "no folder, no file";
        } catch (const std::runtime_error &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(inicio))) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(falta)) << e.what();
        }
    }
    i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
}

TEST(Fax, NumbersAreCleanedBeforeDialling)
{
    const std::tuple<const char *, sys::FaxNumber, const char *> cases[] = {
        {"(93) 555-12.34", sys::FaxNumber::Ok, "935551234"},
        {"+34 93 555 1234", sys::FaxNumber::Ok, "+34935551234"},
        {"0,,93/555\\1234", sys::FaxNumber::Ok, "0,,935551234"},
        {"93 555 ext 12", sys::FaxNumber::OtherCharacters, "93 555 ext 12"},
        {" ( ) - ", sys::FaxNumber::Empty, " ( ) - "},
        {"", sys::FaxNumber::Empty, ""},
    };
    for (const auto &[given, result, dialled] : cases) {
        QString number = QString::fromUtf8(given);
        EXPECT_EQ(sys::cleanFaxNumber(number), result) << given;
        EXPECT_EQ(number, QString::fromUtf8(dialled)) << given;
    }
}

TEST(Fax, TheProgramGetsItsArgumentsTheNumberAndTheFilesWithoutAShell)
{
    QTemporaryDir dir;
    QDir d(dir.path());
    const QString script = d.filePath(QStringLiteral("enviafax"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args\"\n"
                "[ \"$3\" = \"fallo\" ] && { echo 'Línea ocupada' >&2; echo 'otra' >&2; exit 3; }\nexit 0\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    {
        QFile ini(d.filePath(QStringLiteral("Fax.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Modem oficina]\nPrograma=" + script + "\nArgumentos=--modem \"ttyS 0\"\n[Sin programa]\nArgumentos=x\n")
                      .toUtf8());
    }
    const QList<sys::FaxProgram> programs = sys::readFaxPrograms(d.filePath(QStringLiteral("Fax.ini")));
    ASSERT_EQ(programs.size(), 1);
    EXPECT_EQ(programs[0].name, QStringLiteral("Modem oficina"));
    EXPECT_EQ(programs[0].arguments, (QStringList{"--modem", "ttyS 0"}));

    const auto send = [&](const QString &number) {
        std::optional<sys::FaxResult> result;
        sys::faxService().send(programs[0], number, {QStringLiteral("/tmp/a b.tif"), QStringLiteral("$(x).tif")},
                               [&](const sys::FaxResult &r) { result = r; });
        QElapsedTimer t;
        t.start();
        while (!result && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return result;
    };
    const auto ok = send(QStringLiteral("935551234"));
    ASSERT_TRUE(ok.has_value());
    EXPECT_TRUE(ok->ok) << ok->error.toStdString();
    QFile args(d.filePath(QStringLiteral("args")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"--modem", "ttyS 0", "935551234", "/tmp/a b.tif", "$(x).tif"}));
    const auto failed = send(QStringLiteral("fallo"));
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->ok);
    EXPECT_EQ(failed->error, QStringLiteral("Línea ocupada"));

    sys::FaxProgram missing{QStringLiteral("x"), d.filePath(QStringLiteral("no-existe")), {}};
    std::optional<sys::FaxResult> none;
    sys::faxService().send(missing, QStringLiteral("1"), {}, [&](const sys::FaxResult &r) { none = r; });
    for (int i = 0; i < 100 && !none; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->ok);
    EXPECT_FALSE(none->error.isEmpty());
}
