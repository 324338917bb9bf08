#include "platform/report/export.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <unistd.h>

using namespace kuvo;
using report::Document;
using report::ExportFormat;
using report::PageItem;

namespace {

PageItem text(double left, double top, double width, const QString &t, Qt::Alignment align = Qt::AlignLeft)
{
    PageItem item;
    item.rect = QRectF(left, top, width, 18);
    item.text = t;
    item.font = QFont(QStringLiteral("Liberation Sans"), 9);
    item.alignment = align | Qt::AlignTop;
    return item;
}

// Three pages: a header row, two lines of a budget each (code, description, amount right
// aligned) and a rule; the first page's description holds markup that must stay text.
Document sampleDocument()
{
    Document d;
    d.title = QStringLiteral("Presupuesto de obra");
    for (int p = 1; p <= 3; ++p) {
        report::Page page;
        page.items << text(40, 40, 400, QStringLiteral("Presupuesto de obra"))
                   << text(600, 41, 120, QStringLiteral("Página %1").arg(p), Qt::AlignRight);
        PageItem rule;
        rule.kind = PageItem::Kind::Line;
        rule.rect = QRectF(40, 62, 680, 0);
        page.items << rule;
        for (int r = 0; r < 2; ++r) {
            const double top = 120 + r * 20;
            page.items << text(40, top, 70, QStringLiteral("0%1.0%2").arg(p).arg(r + 1))
                       << text(120, top, 380,
                               p == 1 && r == 0 ? QStringLiteral("Excavación <b>zanja</b> & relleno")
                                                : QStringLiteral("Partida %1.%2").arg(p).arg(r + 1))
                       << text(600, top + 1, 120, r == 0 ? QStringLiteral("1.234,50") : QStringLiteral("-7"),
                               Qt::AlignRight);
        }
        PageItem frame;
        frame.kind = PageItem::Kind::Rect;
        frame.rect = QRectF(36, 110, 688, 52);
        frame.penWidth = 2;
        page.items << frame;
        d.pages << page;
    }
    return d;
}

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QByteArray unzipEntry(const QString &zip, const QString &entry)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

struct Cell {
    QString value;
    bool number = false;
};

// The first sheet's cells by reference ("A1"), shared strings resolved.
std::map<QString, Cell> sheetCells(const QString &xlsx)
{
    QStringList shared;
    QXmlStreamReader s(unzipEntry(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    bool inSi = false;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == QLatin1String("si")) {
            inSi = true;
            current.clear();
        } else if (s.isStartElement() && s.name() == QLatin1String("t") && inSi) {
            current += s.readElementText();
        } else if (s.isEndElement() && s.name() == QLatin1String("si")) {
            shared << current;
            inSi = false;
        }
    }
    std::map<QString, Cell> cells;
    QXmlStreamReader x(unzipEntry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            cells[ref] = type == QLatin1String("s") ? Cell{shared.value(v.toInt()), false} : Cell{v, true};
        }
    }
    return cells;
}

} // namespace

TEST(ReportExport, PdfHoldsEveryPageAsTextAtTheDocumentsPageSize)
{
    QTemporaryDir dir;
    for (const bool landscape : {false, true}) {
        Document d = sampleDocument();
        if (landscape)
            d.pageSize = d.pageSize.transposed();
        QList<int> progress;
        report::ExportOptions options;
        options.creator = QStringLiteral("Kuvo Construcción");
        options.progress = [&](int done, int) { progress << done; };
        const QString path = dir.filePath(landscape ? QStringLiteral("apaisado") : QStringLiteral("vertical"));
        const QStringList files = report::exportDocument(d, ExportFormat::Pdf, path, options);
        ASSERT_EQ(files, QStringList{path + QStringLiteral(".pdf")});
        EXPECT_EQ(progress, (QList<int>{1, 2, 3}));

        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(files.first()), QPdfDocument::Error::None);
        ASSERT_EQ(pdf.pageCount(), 3);
        // The reader guesses the flow of sparse pages and may break lines anywhere: the texts
        // are compared without white space.
        const auto pageText = [&](int p) { return pdf.getAllText(p).text().remove(QRegularExpression(QStringLiteral("\\s"))); };
        for (int p = 0; p < 3; ++p) {
            const QString t = pageText(p);
            EXPECT_TRUE(t.contains(QStringLiteral("Página%1").arg(p + 1))) << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("Presupuestodeobra")));
            EXPECT_TRUE(t.contains(QStringLiteral("1.234,50")));
        }
        EXPECT_TRUE(pageText(0).contains(QStringLiteral("Excavación<b>zanja</b>&relleno")));
        const QSizeF points = pdf.pagePointSize(0);
        const QSizeF expected = d.pageSize * (72.0 / 96.0);
        EXPECT_NEAR(points.width(), expected.width(), 1.0);
        EXPECT_NEAR(points.height(), expected.height(), 1.0);
        EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Creator).toString(), QStringLiteral("Kuvo Construcción"));
        EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), d.title);
    }
}

TEST(ReportExport, HtmlInOneFileOrOneFilePerPageKeepsTextsAsText)
{
    QTemporaryDir dir;
    const Document d = sampleDocument();
    report::ExportOptions options;
    options.creator = QStringLiteral("Kuvo Construcción");

    const QStringList one = report::exportDocument(d, ExportFormat::Html, dir.filePath(QStringLiteral("obra.htm")), options);
    ASSERT_EQ(one, QStringList{dir.filePath(QStringLiteral("obra.htm"))});
    const QString html = readText(one.first());
    EXPECT_TRUE(html.contains(QStringLiteral("<meta name=\"generator\" content=\"Kuvo Construcción\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("Excavación &lt;b&gt;zanja&lt;/b&gt; &amp; relleno")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>zanja")));
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(html.contains(QStringLiteral("Página %1").arg(p)));
    EXPECT_EQ(html.count(QStringLiteral("class=\"page\"")), 3);

    options.htmlFilePerPage = true;
    const QStringList pages = report::exportDocument(d, ExportFormat::Html, dir.filePath(QStringLiteral("obra")), options);
    ASSERT_EQ(pages, (QStringList{dir.filePath(QStringLiteral("obra_1.html")), dir.filePath(QStringLiteral("obra_2.html")),
                                  dir.filePath(QStringLiteral("obra_3.html"))}));
    const QString second = readText(pages[1]);
    EXPECT_TRUE(second.contains(QStringLiteral("Página 2")));
    EXPECT_FALSE(second.contains(QStringLiteral("Página 1")));
    EXPECT_TRUE(second.contains(QStringLiteral("href=\"obra_1.html\"")));
    EXPECT_TRUE(second.contains(QStringLiteral("href=\"obra_3.html\"")));
}

TEST(ReportExport, XlsxPlacesTextsByPositionWithoutBlankRowsAndNumbersAsNumbers)
{
    QTemporaryDir dir;
    const QStringList files = report::exportDocument(sampleDocument(), ExportFormat::Xlsx, dir.filePath(QStringLiteral("obra")));
    ASSERT_EQ(files, QStringList{dir.filePath(QStringLiteral("obra.xlsx"))});
    const std::map<QString, Cell> cells = sheetCells(files.first());
    ASSERT_FALSE(cells.empty());

    // Per page: the heading row and two lines; nine rows one after another over three pages.
    struct Expected {
        const char *ref;
        const char *value;
        bool number;
    };
    const Expected expected[] = {
        {"A1", "Presupuesto de obra", false}, {"C1", "Página 1", false},
        {"A2", "01.01", false},               {"B2", "Excavación <b>zanja</b> & relleno", false},
        {"C2", "1234.5", true},               {"A3", "01.02", false},
        {"C3", "-7", true},                   {"C4", "Página 2", false},
        {"B8", "Partida 3.1", false},         {"A9", "03.02", false},
    };
    for (const Expected &e : expected) {
        const auto it = cells.find(QString::fromLatin1(e.ref));
        ASSERT_NE(it, cells.end()) << e.ref;
        EXPECT_EQ(it->second.value, QString::fromUtf8(e.value)) << e.ref;
        EXPECT_EQ(it->second.number, e.number) << e.ref;
    }
    int lastRow = 0;
    for (const auto &[ref, cell] : cells)
        lastRow = std::max(lastRow, QString(ref).remove(QRegularExpression(QStringLiteral("[A-Z]"))).toInt());
    EXPECT_EQ(lastRow, 9);
    for (int row = 1; row <= 9; ++row)
        EXPECT_TRUE(cells.count(QStringLiteral("A%1").arg(row))) << "row " << row << " is not blank";
}

TEST(ReportExport, NumbersAreReadInTheProgramsOwnForm)
{
    struct Case {
        const char *text;
        bool number;
        double value;
        int decimals;
    };
    const Case cases[] = {
        {"1.234,50", true, 1234.5, 2}, {"-7", true, -7, 0},       {"0,5", true, 0.5, 1},
        {"1.234.567", true, 1234567, 0}, {" 12 ", true, 12, 0},    {"01.02", false, 0, 0},
        {"1.2", false, 0, 0},          {"007", false, 0, 0},      {"12/05/2024", false, 0, 0},
        {"1,2,3", false, 0, 0},        {"", false, 0, 0},         {"12,50 %", false, 0, 0},
    };
    for (const Case &c : cases) {
        double value = 0;
        int decimals = -1;
        EXPECT_EQ(report::readsAsNumber(QString::fromUtf8(c.text), &value, &decimals), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
            EXPECT_EQ(decimals, c.decimals) << c.text;
        }
    }
}

TEST(ReportExport, TextPutsEachRowOnALineByPosition)
{
    QTemporaryDir dir;
    const QStringList files = report::exportDocument(sampleDocument(), ExportFormat::Text, dir.filePath(QStringLiteral("obra.txt")));
    const QString txt = readText(files.value(0));
    const QStringList pages = txt.split(u'\f');
    ASSERT_EQ(pages.size(), 3);
    const QStringList lines = pages[0].split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << txt.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("     Presupuesto de obra")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Página 1")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("01.01")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Excavación <b>zanja</b> & relleno")));
    // Right-aligned amounts end in one column.
    EXPECT_EQ(lines[1].indexOf(QStringLiteral("1.234,50")) + 8, lines[2].indexOf(QStringLiteral("-7")) + 2);
    EXPECT_EQ(lines[1].indexOf(QStringLiteral("Excavación")), lines[2].indexOf(QStringLiteral("Partida")));
}

TEST(ReportExport, PicturesOneFilePerPage)
{
    struct Case {
        ExportFormat format;
        const char *suffix;
    };
    const Case cases[] = {{ExportFormat::Jpeg, "jpg"}, {ExportFormat::Bmp, "bmp"}, {ExportFormat::Svg, "svg"}};
    QTemporaryDir dir;
    const Document d = sampleDocument();
    for (const Case &c : cases) {
        const QString suffix = QString::fromLatin1(c.suffix);
        const QStringList files = report::exportDocument(d, c.format, dir.filePath(QStringLiteral("hoja.") + suffix));
        ASSERT_EQ(files.size(), 3) << c.suffix;
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(files[p], dir.filePath(QStringLiteral("hoja_%1.%2").arg(p + 1).arg(suffix)));
        if (c.format == ExportFormat::Svg) {
            const QString svg = readText(files[1]);
            EXPECT_TRUE(svg.startsWith(QStringLiteral("<?xml")));
            EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 793")));
            EXPECT_TRUE(svg.contains(QStringLiteral("<title>Presupuesto de obra</title>")));
        } else {
            const QImage image(files[2]);
            ASSERT_FALSE(image.isNull()) << c.suffix;
            EXPECT_EQ(image.size(), (d.pageSize * (150.0 / 96.0)).toSize());
            // Something was drawn: the frame's top edge is dark, the page around it white.
            const int y = qRound(110 * 150.0 / 96.0);
            EXPECT_LT(qGray(image.pixel(image.width() / 2, y)), 128);
            EXPECT_GT(qGray(image.pixel(image.width() / 2, image.height() - 5)), 200);
        }
    }
    Document single = d;
    single.pages.resize(1);
    EXPECT_EQ(report::exportDocument(single, ExportFormat::Jpeg, dir.filePath(QStringLiteral("una.jpg"))),
              QStringList{dir.filePath(QStringLiteral("una.jpg"))});
}

TEST(ReportExport, AFailureLeavesTheOldFileAsItWasAndNamesTheFile)
{
    const ExportFormat formats[] = {ExportFormat::Pdf, ExportFormat::Html, ExportFormat::Xlsx, ExportFormat::Text};
    QTemporaryDir dir;
    const Document d = sampleDocument();
    for (const ExportFormat format : formats) {
        const QString path = dir.filePath(QStringLiteral("viejo.") + report::defaultSuffix(format));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("contenido anterior");
        }
        // The export breaks off half way through.
        report::ExportOptions options;
        options.progress = [](int done, int) {
            if (done == 2)
                throw std::runtime_error("interrumpido");
        };
        EXPECT_THROW(report::exportDocument(d, format, path, options), std::runtime_error);
        EXPECT_EQ(readText(path), QStringLiteral("contenido anterior")) << path.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()})
            << "no temporary file is left behind";
        QFile::remove(path);

        // A folder that does not exist, and one nobody may write in.
        for (const QString &folder : {dir.filePath(QStringLiteral("no-existe")), QStringLiteral("/proc/self")}) {
            const QString target = QDir(folder).filePath(QStringLiteral("informe.") + report::defaultSuffix(format));
            try {
                report::exportDocument(d, format, target);
                ADD_FAILURE() << "exported to " << target.toStdString();
            } catch (const std::runtime_error &e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(target)) << e.what();
            }
        }
    }
    if (::geteuid() != 0) {
        const QString locked = dir.filePath(QStringLiteral("cerrada"));
        QDir().mkpath(locked);
        const QString path = QDir(locked).filePath(QStringLiteral("informe.pdf"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("contenido anterior");
        }
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_THROW(report::exportDocument(d, ExportFormat::Pdf, path), std::runtime_error);
        EXPECT_EQ(readText(path), QStringLiteral("contenido anterior"));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(ReportExport, EveryFileGetsThePermissionsOfAnyNewFile)
{
    QTemporaryDir dir;
    const QString reference = dir.filePath(QStringLiteral("referencia"));
    {
        QFile f(reference);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QFileDevice::Permissions expected = QFile::permissions(reference);
    const Document d = sampleDocument();
    for (ExportFormat format : {ExportFormat::Pdf, ExportFormat::Html, ExportFormat::Xlsx, ExportFormat::Text,
                                ExportFormat::Jpeg, ExportFormat::Bmp, ExportFormat::Svg}) {
        const QStringList files =
            report::exportDocument(d, format, dir.filePath(QStringLiteral("informe.") + report::defaultSuffix(format)));
        ASSERT_FALSE(files.isEmpty());
        for (const QString &file : files)
            EXPECT_EQ(QFile::permissions(file), expected) << file.toStdString();
    }
}
