/*
 * Measures, splits and draws report text, and paints laid-out pages on a QPainter. Measuring,
 * splitting and drawing a non-empty text share one layout step, so a height computed while pages
 * are being made is the height painted later. Page painting scales report units to the target and
 * draws the items in list order, so later ones cover earlier ones; pen and brush stay in the
 * painter from one item to the next. Two lookups, for page texts and description values, read the
 * document without painting.
 */
#include "platform/report/document.h"

#include <QPainter>
#include <QTextLayout>

#include <memory>

#include <algorithm>

namespace kuvo::report {

namespace {

// The layout lives on the heap because a QTextLayout can be neither copied nor moved, while this
// struct is returned by value.
struct LaidText {
    std::unique_ptr<QTextLayout> layout;
    double height = 0;
};

// One layout routine for measuring and drawing: design metrics, so widths do not depend on
// the device's resolution or hinting.
QString withLineEnds(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QStringLiteral("\n"));
    return shown;
}

LaidText layText(const QString &text, const QFont &pointFont, double width, bool wordWrap, Qt::Alignment alignment)
{
    LaidText laid;
    // Most texts are one line: no copy for them.
    QString shown = text;
    if (shown.contains(u'\n')) {
        shown = withLineEnds(text);
        // QTextLayout breaks lines at a line separator, not at "\n". The swap is one character for
        // one, so positions in the layout still index the text with "\n", which splitText relies
        // on.
        shown.replace(u'\n', QChar::LineSeparator);
    }
    laid.layout = std::make_unique<QTextLayout>(shown, unitFont(pointFont));
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (!horizontal)
        horizontal = Qt::AlignLeft;
    option.setAlignment(horizontal);
    laid.layout->setTextOption(option);
    const double leading = QFontMetricsF(laid.layout->font()).leading();
    double y = 0;
    laid.layout->beginLayout();
    for (;;) {
        QTextLine line = laid.layout->createLine();
        if (!line.isValid())
            break;
        // Width 0 or less means no limit: textWidth passes 0 and reads the natural width
        // afterwards.
        line.setLineWidth(width > 0 ? width : 1e6);
        // Leading goes above each line, the first included, and counts in the height; a negative
        // one is ignored.
        y += leading > 0 ? leading : 0;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    laid.layout->endLayout();
    laid.height = y;
    return laid;
}

} // namespace

QFont unitFont(const QFont &pointFont)
{
    QFont f(pointFont);
    // 12 points give 12 × 96 / 72 = 16 pixels, one pixel being one report unit. A font set in
    // pixels keeps its size, and one with neither size is taken as 10 points, 13 pixels.
    const double points = pointFont.pointSizeF() > 0 ? pointFont.pointSizeF() : 10.0;
    if (pointFont.pointSizeF() > 0 || pointFont.pixelSize() <= 0)
        f.setPixelSize(std::max(1, qRound(points * kUnitsPerInch / 72.0)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double textHeight(const QString &text, const QFont &pointFont, double width, bool wordWrap)
{
    if (text.isEmpty())
        return QFontMetricsF(unitFont(pointFont)).height();
    return layText(text, pointFont, width, wordWrap, Qt::AlignLeft).height;
}

std::pair<QString, QString> splitText(const QString &text, const QFont &pointFont, double width, double height)
{
    const QString shown = withLineEnds(text);
    const LaidText laid = layText(shown, pointFont, width, true, Qt::AlignLeft);
    // End of the last line that fits whole. It stays 0 when not even the first line does, which
    // leaves the head empty. The 1e-6 absorbs rounding, so a text given exactly its own wrapped
    // height is not cut.
    int cut = 0;
    for (int i = 0; i < laid.layout->lineCount(); ++i) {
        const QTextLine line = laid.layout->lineAt(i);
        if (line.y() + line.height() > height + 1e-6)
            break;
        cut = line.textStart() + line.textLength();
    }
    if (cut >= shown.size())
        return {shown, QString()};
    QString head = shown.left(cut);
    QString rest = shown.mid(cut);
    // The break itself belongs to neither half.
    if (rest.startsWith(u'\n'))
        rest.remove(0, 1);
    else if (head.endsWith(u'\n'))
        head.chop(1);
    return {head, rest};
}

double textWidth(const QString &text, const QFont &pointFont)
{
    const LaidText laid = layText(text, pointFont, 0, false, Qt::AlignLeft);
    double w = 0;
    for (int i = 0; i < laid.layout->lineCount(); ++i)
        w = std::max(w, laid.layout->lineAt(i).naturalTextWidth());
    return w;
}

void drawText(QPainter &painter, const PageItem &item)
{
    // Filled before the test for empty text, so an item without text still shows its background.
    if (item.background.isValid())
        painter.fillRect(item.rect, item.background);
    if (item.text.isEmpty())
        return;
    const LaidText laid = layText(item.text, item.font, item.rect.width(), item.wordWrap, item.alignment);
    double top = item.rect.top();
    if (item.alignment & Qt::AlignBottom)
        top = item.rect.bottom() - laid.height;
    else if (item.alignment & Qt::AlignVCenter)
        top = item.rect.top() + (item.rect.height() - laid.height) / 2;
    const Qt::Alignment h = item.alignment & Qt::AlignHorizontal_Mask;
    // A single unwrapped line aligns against the rectangle itself.
    double left = item.rect.left();
    double w = item.rect.width();
    if (!item.wordWrap && laid.layout->lineCount() > 0) {
        w = 0;
        for (int i = 0; i < laid.layout->lineCount(); ++i)
            w = std::max(w, laid.layout->lineAt(i).naturalTextWidth());
        if (h & Qt::AlignRight)
            left = item.rect.right() - w;
        else if (h & Qt::AlignHCenter)
            left = item.rect.left() + (item.rect.width() - w) / 2;
        // The alignment is already in `left`, so the layout must not add it again: a text 30 wide,
        // right-aligned in a rectangle 100 wide, starts at 70, and the layout would push it
        // another 70.
        QTextOption option = laid.layout->textOption();
        option.setAlignment(Qt::AlignLeft);
        laid.layout->setTextOption(option);
    }
    // Only a text that overflows its rectangle needs clipping; a clip costs every device,
    // a PDF most of all.
    const bool cabe = w <= item.rect.width() + 0.5 && top >= item.rect.top() - 0.5 &&
                      top + laid.height <= item.rect.bottom() + 0.5;
    if (!cabe) {
        painter.save();
        painter.setClipRect(item.rect.adjusted(-0.5, -0.5, 0.5, 0.5), Qt::IntersectClip);
    }
    painter.setPen(item.color);
    laid.layout->draw(&painter, QPointF(left, top));
    if (!cabe)
        painter.restore();
}

void Document::paintPage(QPainter &painter, int index, const QRectF &target) const
{
    if (index < 0 || index >= pageCount() || pageSize.isEmpty())
        return;
    // The smaller ratio keeps the proportions: a page of 800 × 1000 in a target of 400 × 400 gets
    // scale 0.4 and covers 320 × 400 from the top-left corner. An empty page size has returned
    // above, so nothing divides by zero.
    const double scale = std::min(target.width() / pageSize.width(), target.height() / pageSize.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem &item : pages[index].items) {
        switch (item.kind) {
        case PageItem::Kind::Text:
            drawText(painter, item);
            break;
        case PageItem::Kind::Line:
            if (item.penWidth > 0) {
                painter.setPen(QPen(item.penColor, item.penWidth));
                painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            }
            break;
        case PageItem::Kind::Rect:
            // Pen and brush are both set even when there is none to draw, since those of the
            // previous item are still in the painter.
            painter.setPen(item.penWidth > 0 ? QPen(item.penColor, item.penWidth) : QPen(Qt::NoPen));
            painter.setBrush(item.background.isValid() ? QBrush(item.background) : QBrush(Qt::NoBrush));
            painter.drawRect(item.rect);
            break;
        case PageItem::Kind::Image:
            if (!item.image.isNull()) {
                QRectF r = item.rect;
                if (!item.stretch) {
                    // One picture pixel counts as one unit: 400 × 200 in a frame of 200 × 200
                    // shrinks to 200 × 100, while 100 × 50 stays as it is.
                    QSizeF s = QSizeF(item.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    // A picture smaller than its frame keeps its own size.
                    if (item.image.width() <= r.width() && item.image.height() <= r.height())
                        s = item.image.size();
                    r = QRectF(r.topLeft(), s);
                }
                painter.drawImage(r, item.image);
            }
            break;
        }
    }
    painter.restore();
}

QStringList Document::pageTexts(int index) const
{
    QStringList texts;
    if (index < 0 || index >= pageCount())
        return texts;
    QList<const PageItem *> items;
    for (const PageItem &item : pages[index].items)
        if (item.kind == PageItem::Kind::Text && !item.text.isEmpty())
            items << &item;
    std::stable_sort(items.begin(), items.end(), [](const PageItem *a, const PageItem *b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.5)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    for (const PageItem *item : items)
        texts << item->text;
    return texts;
}

QString Document::descriptionValue(const QString &name) const
{
    for (const QString &line : description) {
        // A line without "=" or with nothing before it is skipped. Only the name is trimmed: " Fax
        // = 12=3" asked for "fax" gives " 12=3".
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

} // namespace kuvo::report
