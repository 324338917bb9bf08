#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <utility>

class QPainter;

namespace kuvo::report {

// Report geometry is in report units: pixels at 96 per inch, as the report layouts are
// written (an A4 page is 793.7 × 1122.5 units; a band 741 units wide fills it inside margins
// of 7 mm). Fonts keep their point size; they are drawn at point size × 96 / 72 units.
constexpr double kUnitsPerInch = 96.0;
constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;
inline double mmToUnits(double mm) { return mm * kUnitsPerMm; }
inline double unitsToMm(double units) { return units / kUnitsPerMm; }

// One thing drawn on a laid-out page, positioned from the page's top-left corner.
struct PageItem {
    enum class Kind { Text, Line, Rect, Image };
    Kind kind = Kind::Text;
    QRectF rect;

    // Text: horizontal alignment (left, right, centre or justify) and vertical alignment
    // within rect; wrapped at word boundaries when wordWrap, else clipped to rect.
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    QColor color = Qt::black;
    // Text and Rect: the fill behind; invalid for none (transparent).
    QColor background;

    // Line (from rect's top-left to its bottom-right) and Rect frame; width 0 draws none.
    QColor penColor = Qt::black;
    double penWidth = 1.0;

    // Image: drawn into rect; kept at its proportions unless stretched.
    QImage image;
    bool stretch = false;
};

struct Page {
    QList<PageItem> items;
};

// A laid-out report: its pages, ready to paint on a screen, a printer, a PDF or a picture,
// and to export. Immutable once made, so a preview keeps it after the report is gone.
class Document {
public:
    QString title;
    // Lines "name=value" that travel with the report (recipient data for mail and fax).
    QStringList description;
    QSizeF pageSize = QSizeF(mmToUnits(210.0), mmToUnits(297.0));
    QList<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    bool landscape() const { return pageSize.width() > pageSize.height(); }

    // Paints page `index` (0-based) filling `target`, in the painter's coordinates, scaled
    // from report units with the page's proportions kept.
    void paintPage(QPainter &painter, int index, const QRectF &target) const;

    // The page's texts in reading order (top to bottom, then left to right).
    QStringList pageTexts(int index) const;

    // The value of the first description line "name=…" (name compared ignoring case); empty
    // when there is none. The value is everything after the first "=".
    QString descriptionValue(const QString &name) const;
};

// The font a text item is drawn and measured with, sized in report units.
QFont unitFont(const QFont &pointFont);
// The height a text needs in report units at this width (one line when not wrapped); the
// layout and the painter measure the same way, so what fits in layout fits on every device.
double textHeight(const QString &text, const QFont &pointFont, double width, bool wordWrap);
// The width of a text on one line, in report units.
double textWidth(const QString &text, const QFont &pointFont);
// A wrapped text cut where it leaves `height`: the lines that fit and the rest, each laid out
// on its own as both were together (line ends as "\n"). No line fits: all of it is the rest.
std::pair<QString, QString> splitText(const QString &text, const QFont &pointFont, double width, double height);
// Draws a text item's text in rect (report units in the painter's current transform).
void drawText(QPainter &painter, const PageItem &item);

} // namespace kuvo::report
