/*
 * Turns a laid-out Document into PDF, pictures, SVG, plain text, a spreadsheet or HTML.
 * exportDocument completes the file name, checks the folder and calls the writer for the format; a
 * failure found on the way is thrown as std::runtime_error with a message for the user. PDF,
 * pictures and SVG paint through Document::paintPage, text and spreadsheet rebuild rows from the
 * positions of the texts, and HTML places each item itself. A file replaces its target only when
 * complete, but where each page has its own file, a failure on a later page leaves the earlier
 * files in place.
 */
#include "platform/report/export.h"

#include "platform/office/xlsxbook.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace kuvo::report {

namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(kuvo::report::Export)
};

[[noreturn]] void fail(const QString &message)
{
    // toStdString gives UTF-8, so whoever reads what() must decode it as such, as writeXlsx does
    // with the errors it catches.
    throw std::runtime_error(message.toStdString());
}

QString withSuffix(const QString &path, ExportFormat format)
{
    // A suffix already there stays, even one of another format: "lista" exported as PDF becomes
    // "lista.pdf", while "lista.txt" keeps its name. The path is made absolute first, so the name
    // tested, written and returned stays the same even if the current folder changes.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return QFileInfo(absolute).suffix().isEmpty() ? absolute + u'.' + defaultSuffix(format) : absolute;
}

void requireFolder(const QString &file)
{
    // Tested before any page is drawn, because QSaveFile does not create folders and would fail
    // only after the work is done.
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir(folder).exists())
        fail(Tr::tr("No se puede escribir el fichero «%1»: la carpeta «%2» no existe.")
                 .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(folder)));
}

// "name.ext" for a single page, "name_1.ext", "name_2.ext", … for several.
QStringList pageFiles(const QString &file, int pages)
{
    // No pages also gives one name; writePictures and writeSvg then return an empty list instead,
    // as they have written nothing.
    if (pages <= 1)
        return {file};
    const QFileInfo info(file);
    QStringList files;
    for (int i = 1; i <= pages; ++i)
        files << info.dir().filePath(info.completeBaseName() + u'_' + QString::number(i) + u'.' + info.suffix());
    return files;
}

// Written beside the target and renamed over it only once complete.
template <typename Write>
void saveAtomically(const QString &file, Write write)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        fail(Tr::tr("No se puede escribir el fichero «%1»: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
    // If write throws, `out` is destroyed without a commit and the old file stays as it was.
    // QSaveFile remembers a failed write to the device and makes commit() return false, so the
    // writers need not test each write.
    write(out);
    if (!out.commit())
        fail(Tr::tr("No se puede escribir el fichero «%1»: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
}

void progressed(const ExportOptions &options, int done, int total)
{
    if (options.progress)
        options.progress(done, total);
}

QPageLayout pageLayoutOf(const Document &doc)
{
    const double w = doc.pageSize.width() * 72.0 / kUnitsPerInch;
    const double h = doc.pageSize.height() * 72.0 / kUnitsPerInch;
    // QPageSize is given upright and the orientation turns it: a page of 1122.5 × 793.7 units is
    // about 842 × 595 points, passed as 595 × 842 with Landscape. The wide size together with
    // Landscape would be turned upright again.
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, doc.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// --- PDF -------------------------------------------------------------------------------

void writePdf(const Document &doc, const QString &file, const ExportOptions &options)
{
    saveAtomically(file, [&](QSaveFile &out) {
        QPdfWriter writer(&out);
        writer.setCreator(options.creator);
        writer.setTitle(doc.title);
        writer.setPageLayout(pageLayoutOf(doc));
        writer.setResolution(1200);
        QPainter painter;
        if (!painter.begin(&writer))
            fail(Tr::tr("No se puede escribir el fichero «%1».").arg(QDir::toNativeSeparators(file)));
        // Read after the layout and the resolution are set, as both decide it. At 1200 dots per
        // inch a report unit becomes 1200 / 96 = 12.5 device units.
        const QRectF target(0, 0, writer.width(), writer.height());
        for (int i = 0; i < doc.pageCount(); ++i) {
            if (i > 0)
                writer.newPage();
            doc.paintPage(painter, i, target);
            progressed(options, i + 1, doc.pageCount());
        }
        // Ending the painter completes the PDF, which must happen before saveAtomically commits
        // the file.
        painter.end();
    });
}

// --- pictures ----------------------------------------------------------------------------

QImage pageImage(const Document &doc, int index, int dpi)
{
    // An A4 page, 793.7 × 1122.5 units, at 150 dpi is multiplied by 1.5625 and gives 1240 × 1754
    // pixels.
    const QSize size = (doc.pageSize * (dpi / kUnitsPerInch)).toSize();
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and paintPage draws no page background of its own.
    image.fill(Qt::white);
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    QPainter painter(&image);
    doc.paintPage(painter, index, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QStringList writePictures(const Document &doc, const QString &file, const char *format, const ExportOptions &options)
{
    const QStringList files = pageFiles(file, doc.pageCount());
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QImage image = pageImage(doc, i, options.imageDpi);
        saveAtomically(files[i], [&](QSaveFile &out) {
            QImageWriter writer(&out, format);
            if (qstrcmp(format, "jpeg") == 0)
                writer.setQuality(options.jpegQuality);
            if (!writer.write(image))
                fail(Tr::tr("No se puede escribir el fichero «%1»: %2")
                         .arg(QDir::toNativeSeparators(files[i]), writer.errorString()));
        });
        progressed(options, i + 1, doc.pageCount());
    }
    return doc.pageCount() > 0 ? files : QStringList();
}

QStringList writeSvg(const Document &doc, const QString &file, const ExportOptions &options)
{
    const QStringList files = pageFiles(file, doc.pageCount());
    for (int i = 0; i < doc.pageCount(); ++i) {
        saveAtomically(files[i], [&](QSaveFile &out) {
            QSvgGenerator generator;
            generator.setOutputDevice(&out);
            // With 96 dots per inch an SVG unit is a report unit. The size below is rounded to
            // whole units, while the view box keeps the exact page size that paintPage also gets
            // as its target, so the painting runs at scale 1.
            generator.setResolution(qRound(kUnitsPerInch));
            generator.setSize(doc.pageSize.toSize());
            generator.setViewBox(QRectF(QPointF(0, 0), doc.pageSize));
            generator.setTitle(doc.title);
            generator.setDescription(options.creator);
            QPainter painter;
            if (!painter.begin(&generator))
                fail(Tr::tr("No se puede escribir el fichero «%1».").arg(QDir::toNativeSeparators(files[i])));
            doc.paintPage(painter, i, QRectF(QPointF(0, 0), doc.pageSize));
            // The generator writes out the finished SVG when the painter ends, so this has to come
            // before the commit.
            painter.end();
        });
        progressed(options, i + 1, doc.pageCount());
    }
    return doc.pageCount() > 0 ? files : QStringList();
}

// --- texts by position ------------------------------------------------------------------

struct Fragment {
    // Points into the page given to rowsOf, which must outlive the rows.
    const PageItem *item = nullptr;
    QString text;
    double top = 0;
    double left = 0;
};

// The texts of a page grouped into rows (top to bottom), each row left to right. Texts whose
// tops lie within a couple of units share a row: labels and values of one band line up so.
QList<QList<Fragment>> rowsOf(const Page &page, bool splitLines)
{
    constexpr double kRowTolerance = 4.0;
    QList<Fragment> fragments;
    for (const PageItem &item : page.items) {
        if (item.kind != PageItem::Kind::Text || item.text.trimmed().isEmpty())
            continue;
        QString text = item.text;
        text.replace(QLatin1String("\r\n"), QStringLiteral("\n"));
        if (!splitLines) {
            fragments << Fragment{&item, text.trimmed(), item.rect.top(), item.rect.left()};
            continue;
        }
        // Lines are spaced from the item's top by the height of one line of its font; only written
        // line breaks count, not those of word wrapping. A blank line gives no fragment but still
        // counts in `i`, so the lines below it keep their place.
        const double lineHeight = textHeight(QStringLiteral("x"), item.font, 0, false);
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty())
                fragments << Fragment{&item, lines[i], item.rect.top() + i * lineHeight, item.rect.left()};
    }
    std::stable_sort(fragments.begin(), fragments.end(),
                     [](const Fragment &a, const Fragment &b) { return a.top < b.top; });
    QList<QList<Fragment>> rows;
    double rowTop = 0;
    for (const Fragment &f : fragments) {
        // The distance is taken from the first text of the row, not from the previous one, so a
        // row cannot drift down the page: tops 10, 13 and 15 give one row with 10 and 13 and a new
        // one for 15.
        if (rows.isEmpty() || f.top > rowTop + kRowTolerance) {
            rows.append(QList<Fragment>());
            rowTop = f.top;
        }
        rows.last() << f;
    }
    for (QList<Fragment> &row : rows)
        std::stable_sort(row.begin(), row.end(), [](const Fragment &a, const Fragment &b) { return a.left < b.left; });
    return rows;
}

void writeText(const Document &doc, const QString &file, const ExportOptions &options)
{
    // Horizontal scale 1.0: a column per 8 units, the width of a character of a 10-point
    // fixed-pitch font.
    constexpr double kColumnWidth = 8.0;
    QString out;
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (p > 0)
            out += u'\f';
        for (const QList<Fragment> &row : rowsOf(doc.pages[p], true)) {
            QString line;
            for (const Fragment &f : row) {
                // Right-aligned and centred texts keep their right edge or centre, so that
                // columns of amounts line up.
                const Qt::Alignment h = f.item->alignment & Qt::AlignHorizontal_Mask;
                const QRectF &r = f.item->rect;
                // A right edge at 400 units is column 50, so a right-aligned "1.234,50", 8
                // characters long, starts at column 42 and ends where other amounts with that edge
                // do.
                qsizetype column = qRound(r.left() / kColumnWidth);
                if (h & Qt::AlignRight)
                    column = qRound(r.right() / kColumnWidth) - f.text.size();
                else if (h & Qt::AlignHCenter)
                    column = qRound(r.center().x() / kColumnWidth) - f.text.size() / 2;
                column = std::max<qsizetype>(0, column);
                // A text that would run into the previous one, or touch it, moves right to leave
                // one space between them. The first text of a line has nothing before it and may
                // start at column 0.
                if (column < line.size() || (column == line.size() && !line.isEmpty()))
                    column = line.size() + (line.isEmpty() ? 0 : 1);
                line = line.leftJustified(column, u' ') + f.text;
            }
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
            out += line + u'\n';
        }
        progressed(options, p + 1, doc.pageCount());
    }
    saveAtomically(file, [&](QSaveFile &f) { f.write(out.toUtf8()); });
}

// --- spreadsheet -------------------------------------------------------------------------

void writeXlsx(const Document &doc, const QString &file, const ExportOptions &options)
{
    constexpr double kColumnTolerance = 3.0;
    constexpr double kUnitsPerCharacter = 7.0;

    // Columns: the left edges of the texts over the whole document, close ones taken as one.
    QList<double> lefts;
    // These are the same texts that rowsOf keeps. The two tests must stay alike, or a fragment
    // could come without a column made for it.
    for (const Page &page : doc.pages)
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text && !item.text.trimmed().isEmpty())
                lefts << item.rect.left();
    std::sort(lefts.begin(), lefts.end());
    QList<double> columns;
    // The distance is taken from the column's own edge, not from the last text that joined it:
    // lefts 10, 12 and 20 give the columns 10 and 20.
    for (double l : lefts)
        if (columns.isEmpty() || l > columns.last() + kColumnTolerance)
            columns << l;
    const auto columnOf = [&](double left) {
        const auto it = std::upper_bound(columns.begin(), columns.end(), left + kColumnTolerance);
        return std::max<int>(0, static_cast<int>(it - columns.begin()) - 1);
    };

    QList<double> widest(columns.size(), 0.0);
    try {
        // The book replaces the file only once it is complete.
        office::XlsxBook book(file);
        book.addSheet(doc.title.isEmpty() ? QStringLiteral("Listado") : doc.title);
        // Runs on over the pages, so they follow each other in one sheet without a gap.
        int row = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            for (const QList<Fragment> &fragments : rowsOf(doc.pages[p], false)) {
                // Texts of a row that fall in the same column share a cell, joined by spaces from
                // left to right, and the cell takes its style from the first of them. The map is
                // ordered, so cells are written in rising column order.
                std::map<int, QList<const Fragment *>> cells;
                for (const Fragment &f : fragments)
                    cells[columnOf(f.left)] << &f;
                for (const auto &[column, parts] : cells) {
                    const PageItem &item = *parts.first()->item;
                    office::XlsxCellStyle style;
                    style.bold = item.font.bold();
                    const Qt::Alignment h = item.alignment & Qt::AlignHorizontal_Mask;
                    style.align = (h & Qt::AlignRight) ? 3 : (h & Qt::AlignHCenter) ? 2 : 0;
                    style.wrap = parts.first()->text.contains(u'\n');
                    QStringList texts;
                    for (const Fragment *f : parts)
                        texts << f->text;
                    const QString text = texts.join(u' ');
                    double value = 0;
                    int decimals = 0;
                    // "1.234,50" is written as the number 1234.5 with the format "#,##0.00", so
                    // the sheet can calculate with it. In a format code the comma and the point
                    // are fixed signs; the program that opens the sheet shows its own. Joined
                    // texts stay text.
                    if (parts.size() == 1 && readsAsNumber(text, &value, &decimals)) {
                        style.numberFormat = QStringLiteral("#,##0");
                        if (decimals > 0)
                            style.numberFormat += u'.' + QString(decimals, u'0');
                        book.writeNumber(row, column, value, style);
                    } else {
                        book.writeText(row, column, text, style);
                    }
                    widest[column] = std::max(widest[column], item.rect.width());
                }
                ++row;
            }
            progressed(options, p + 1, doc.pageCount());
        }
        for (int c = 0; c < columns.size(); ++c) {
            // A column reaches to the left edge of the next one: 140 units make 140 / 7 = 20
            // characters. The last column has no neighbour, so `widest` serves for it alone. The
            // clamp keeps very close or very distant columns readable.
            const double span = c + 1 < columns.size() ? columns[c + 1] - columns[c] : widest[c];
            book.setColumnWidth(c, std::clamp(span / kUnitsPerCharacter, 2.0, 80.0));
        }
        book.close();
    } catch (const std::exception &e) {
        fail(Tr::tr("No se puede escribir el fichero «%1»: %2")
                 .arg(QDir::toNativeSeparators(file), QString::fromUtf8(e.what())));
    }
}

// --- HTML --------------------------------------------------------------------------------

QString px(double v)
{
    // QString::number writes a decimal point in every locale, as CSS needs. A CSS px is 1/96 inch,
    // the same as a report unit, so nothing is converted.
    return QString::number(v, 'f', 1) + QStringLiteral("px");
}

QString cssColor(const QColor &c)
{
    // Gives "#rrggbb" without the transparency. An invalid colour would come out black, hence the
    // isValid() test before each background.
    return c.name(QColor::HexRgb);
}

QString htmlItem(const PageItem &item, int jpegQuality)
{
    const QRectF r = item.rect;
    const QString box = QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
                            .arg(px(r.left()), px(r.top()), px(std::max(0.0, r.width())), px(std::max(0.0, r.height())));
    switch (item.kind) {
    case PageItem::Kind::Text: {
        if (item.text.isEmpty() && !item.background.isValid())
            return QString();
        QString style = box;
        const QFont &f = item.font;
        // toHtmlEscaped leaves apostrophes alone, and one in the font name would end the quoted
        // CSS string, so they are taken out.
        style += QStringLiteral("font-family:'%1',sans-serif;font-size:%2pt;")
                     .arg(f.family().toHtmlEscaped().remove(u'\''),
                          QString::number(f.pointSizeF() > 0 ? f.pointSizeF() : 10.0));
        if (f.bold())
            style += QStringLiteral("font-weight:bold;");
        if (f.italic())
            style += QStringLiteral("font-style:italic;");
        if (f.underline())
            style += QStringLiteral("text-decoration:underline;");
        style += QStringLiteral("color:%1;").arg(cssColor(item.color));
        if (item.background.isValid())
            style += QStringLiteral("background:%1;").arg(cssColor(item.background));
        style += item.wordWrap ? QStringLiteral("white-space:pre-wrap;") : QStringLiteral("white-space:pre;");
        const Qt::Alignment h = item.alignment & Qt::AlignHorizontal_Mask;
        const char *align = (h & Qt::AlignRight)     ? "right"
                            : (h & Qt::AlignHCenter) ? "center"
                            : (h & Qt::AlignJustify) ? "justify"
                                                     : "left";
        style += QStringLiteral("text-align:%1;").arg(QLatin1String(align));
        const char *vertical = (item.alignment & Qt::AlignBottom)    ? "flex-end"
                               : (item.alignment & Qt::AlignVCenter) ? "center"
                                                                     : "flex-start";
        // In a flex box laid out as a column, justify-content works along the vertical axis and so
        // carries the vertical alignment; text-align above handles the horizontal one.
        style += QStringLiteral("display:flex;flex-direction:column;justify-content:%1;").arg(QLatin1String(vertical));
        QString text = item.text;
        text.replace(QLatin1String("\r\n"), QStringLiteral("\n"));
        // One arg() call takes both values: chained calls would also search the text already
        // inserted for place marks such as "%2".
        return QStringLiteral("<div style=\"%1\"><span>%2</span></div>\n").arg(style, text.toHtmlEscaped());
    }
    case PageItem::Kind::Line: {
        if (item.penWidth <= 0)
            return QString();
        // The SVG covers the whole page and the line uses page coordinates, because a box of the
        // line's own size would have no area for a horizontal or vertical line.
        const QString stroke = QStringLiteral("stroke=\"%1\" stroke-width=\"%2\"")
                                   .arg(cssColor(item.penColor), QString::number(item.penWidth));
        return QStringLiteral("<svg class=\"g\" width=\"100%\" height=\"100%\"><line x1=\"%1\" y1=\"%2\" x2=\"%3\" "
                              "y2=\"%4\" %5/></svg>\n")
            .arg(QString::number(r.left()), QString::number(r.top()), QString::number(r.right()),
                 QString::number(r.bottom()), stroke);
    }
    case PageItem::Kind::Rect: {
        QString style = box + QStringLiteral("box-sizing:border-box;");
        if (item.penWidth > 0)
            style += QStringLiteral("border:%1 solid %2;").arg(px(item.penWidth), cssColor(item.penColor));
        if (item.background.isValid())
            style += QStringLiteral("background:%1;").arg(cssColor(item.background));
        return QStringLiteral("<div style=\"%1\"></div>\n").arg(style);
    }
    case PageItem::Kind::Image: {
        if (item.image.isNull())
            return QString();
        QRectF target = r;
        // The same sizing as in Document::paintPage; the two must change together, or the HTML
        // would differ from the painted page.
        if (!item.stretch) {
            QSizeF s = QSizeF(item.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            if (item.image.width() <= r.width() && item.image.height() <= r.height())
                s = item.image.size();
            target = QRectF(r.topLeft(), s);
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // JPEG has no transparency, so the picture is laid on white first. The painter's own block
        // ends it before the picture is read for saving.
        QImage flat(item.image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        {
            QPainter p(&flat);
            p.drawImage(0, 0, item.image);
        }
        flat.save(&buffer, "JPEG", jpegQuality);
        // Embedded as base64, so the HTML needs no picture files beside it. The position is
        // written here because the stylesheet places only the div and svg children of a page.
        return QStringLiteral("<img alt=\"\" style=\"position:absolute;left:%1;top:%2;width:%3;height:%4\" "
                              "src=\"data:image/jpeg;base64,%5\">\n")
            .arg(px(target.left()), px(target.top()), px(target.width()), px(target.height()),
                 QString::fromLatin1(jpeg.toBase64()));
    }
    }
    return QString();
}

QString htmlHead(const Document &doc, const ExportOptions &options)
{
    QString head = QStringLiteral("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n");
    if (!options.creator.isEmpty())
        head += QStringLiteral("<meta name=\"generator\" content=\"%1\">\n").arg(options.creator.toHtmlEscaped());
    head += QStringLiteral("<title>%1</title>\n").arg(doc.title.toHtmlEscaped());
    // These rules place the direct children of .page, the divs and the svg of class g that
    // htmlItem writes, so class names and nesting must match there. In print, break-after puts
    // each page on its own sheet and the links are hidden.
    head += QStringLiteral(
        "<style>\n"
        "body{background:#808080;margin:0;padding:8px;font-family:sans-serif}\n"
        ".page{position:relative;background:#fff;margin:8px auto;overflow:hidden;break-after:page}\n"
        ".page>div{position:absolute;overflow:hidden;margin:0}\n"
        ".page>svg.g{position:absolute;left:0;top:0;overflow:visible}\n"
        "nav{text-align:center;margin:4px}nav a{color:#fff;margin:0 1em}\n"
        "@media print{body{background:none;padding:0}.page{margin:0}nav{display:none}}\n"
        "</style>\n</head>\n<body>\n");
    return head;
}

QString htmlPage(const Document &doc, int index, const ExportOptions &options)
{
    QString page = QStringLiteral("<div class=\"page\" id=\"p%1\" style=\"width:%2;height:%3\">\n")
                       .arg(QString::number(index + 1), px(doc.pageSize.width()), px(doc.pageSize.height()));
    for (const PageItem &item : doc.pages[index].items)
        page += htmlItem(item, options.jpegQuality);
    return page + QStringLiteral("</div>\n");
}

QStringList writeHtml(const Document &doc, const QString &file, const ExportOptions &options)
{
    const QString tail = QStringLiteral("</body>\n</html>\n");
    // A document without pages also comes this way and gives a file with an empty body, where
    // pictures and SVG give no file.
    if (!options.htmlFilePerPage || doc.pageCount() <= 1) {
        QString html = htmlHead(doc, options);
        for (int i = 0; i < doc.pageCount(); ++i) {
            html += htmlPage(doc, i, options);
            progressed(options, i + 1, doc.pageCount());
        }
        html += tail;
        saveAtomically(file, [&](QSaveFile &out) { out.write(html.toUtf8()); });
        return {file};
    }
    const QStringList files = pageFiles(file, doc.pageCount());
    for (int i = 0; i < doc.pageCount(); ++i) {
        QString nav = QStringLiteral("<nav>");
        // The links hold the file name alone, because pageFiles puts all the pages in one folder;
        // the first page gets no link back and the last none forward.
        if (i > 0)
            nav += QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(QFileInfo(files[i - 1]).fileName().toHtmlEscaped(), Tr::tr("Anterior").toHtmlEscaped());
        if (i + 1 < files.size())
            nav += QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(QFileInfo(files[i + 1]).fileName().toHtmlEscaped(), Tr::tr("Siguiente").toHtmlEscaped());
        nav += QStringLiteral("</nav>\n");
        const QString html = htmlHead(doc, options) + nav + htmlPage(doc, i, options) + tail;
        saveAtomically(files[i], [&](QSaveFile &out) { out.write(html.toUtf8()); });
        progressed(options, i + 1, doc.pageCount());
    }
    return files;
}

} // namespace

QString defaultSuffix(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf: return QStringLiteral("pdf");
    case ExportFormat::Html: return QStringLiteral("html");
    case ExportFormat::Xlsx: return QStringLiteral("xlsx");
    case ExportFormat::Text: return QStringLiteral("txt");
    case ExportFormat::Jpeg: return QStringLiteral("jpg");
    case ExportFormat::Bmp: return QStringLiteral("bmp");
    case ExportFormat::Svg: return QStringLiteral("svg");
    }
    return QString();
}

bool readsAsNumber(const QString &text, double *value, int *decimals)
{
    // Point for thousands, comma for decimals. The whole part is a lone 0, one to three digits
    // followed by groups of three, or plain digits. So "1.234" is 1234 and "0,5" is 0.5, while
    // "0123", "1.23" and "12," do not match, and writeXlsx then keeps them as text with their
    // exact spelling.
    static const QRegularExpression number(
        QStringLiteral("^(-?)(0|[1-9][0-9]{0,2}(?:\\.[0-9]{3})+|[1-9][0-9]*)(?:,([0-9]+))?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const QString digits = m.captured(2).remove(u'.') + u'.' + (m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3));
    bool ok = false;
    double v = digits.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (!m.captured(1).isEmpty())
        v = -v;
    // The results are written only from here on, so a text that is no number leaves both
    // untouched. Either pointer may be null.
    if (value)
        *value = v;
    if (decimals)
        *decimals = static_cast<int>(m.captured(3).size());
    return true;
}

QStringList exportDocument(const Document &doc, ExportFormat format, const QString &path, const ExportOptions &options)
{
    if (path.trimmed().isEmpty())
        fail(Tr::tr("No se ha indicado el fichero al que exportar el listado."));
    // Name and folder are settled before the format is looked at, so each writer gets an absolute
    // path in a folder that was there a moment ago.
    const QString file = withSuffix(path, format);
    requireFolder(file);
    switch (format) {
    case ExportFormat::Pdf:
        writePdf(doc, file, options);
        return {file};
    case ExportFormat::Html:
        return writeHtml(doc, file, options);
    case ExportFormat::Xlsx:
        writeXlsx(doc, file, options);
        return {file};
    case ExportFormat::Text:
        writeText(doc, file, options);
        return {file};
    case ExportFormat::Jpeg:
        return writePictures(doc, file, "jpeg", options);
    case ExportFormat::Bmp:
        return writePictures(doc, file, "bmp", options);
    case ExportFormat::Svg:
        return writeSvg(doc, file, options);
    }
    return {};
}

} // namespace kuvo::report
