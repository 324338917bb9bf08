#include "platform/report/document.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace kuvo;
using report::Document;
using report::PageItem;

namespace {
PageItem text(double left, double top, const char *t)
{
    PageItem item;
    item.rect = QRectF(left, top, 200, 20);
    item.text = QString::fromUtf8(t);
    item.font = QFont(QStringLiteral("Liberation Sans"), 10);
    return item;
}
} // namespace

TEST(ReportDocument, TextsReadTopToBottomThenLeftToRightAndDescriptionIsData)
{
    Document d;
    d.pages.resize(1);
    d.pages[0].items = {text(300, 100, "B"), text(10, 100, "A"), text(10, 40, "Título")};
    EXPECT_EQ(d.pageTexts(0), (QStringList{"Título", "A", "B"}));
    EXPECT_TRUE(d.pageTexts(1).isEmpty());
    d.description = {QStringLiteral("NOM=Construcciones Roca"), QStringLiteral("EMAIL=obra@example.com=x"),
                     QStringLiteral("email=otra@example.com")};
    EXPECT_EQ(d.descriptionValue(QStringLiteral("EMAIL")), QStringLiteral("obra@example.com=x"));
    EXPECT_EQ(d.descriptionValue(QStringLiteral("FAX")), QString());
}

TEST(ReportDocument, MeasuringAndPaintingAgreeAtAnyResolution)
{
    const QFont f(QStringLiteral("Liberation Sans"), 8);
    const QString memo = QStringLiteral("Excavación de zanjas en terreno de consistencia media, con medios mecánicos, "
                                        "incluso carga y transporte de tierras a vertedero.");
    const double oneLine = report::textHeight(QStringLiteral("x"), f, 200, false);
    const double wrapped = report::textHeight(memo, f, 200, true);
    EXPECT_GT(oneLine, 8.0 * 96 / 72 * 0.9);
    EXPECT_GE(wrapped, 3 * oneLine) << "a long memo wraps over several lines";
    EXPECT_LT(report::textWidth(QStringLiteral("abc"), f), report::textWidth(QStringLiteral("abcdef"), f));

    Document d;
    d.pages.resize(1);
    PageItem item = text(10, 10, "");
    item.text = memo;
    item.rect.setHeight(wrapped);
    item.wordWrap = true;
    item.font = f;
    d.pages[0].items << item;
    for (double scale : {1.0, 3.0}) {
        QImage img((d.pageSize * scale).toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        d.paintPage(p, 0, QRectF(QPointF(0, 0), d.pageSize * scale));
        p.end();
        // Ink within the item's rectangle, none below it.
        int inkInside = 0, inkBelow = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    (y < (item.rect.bottom() + 1) * scale ? inkInside : inkBelow)++;
        EXPECT_GT(inkInside, 0) << scale;
        EXPECT_EQ(inkBelow, 0) << scale;
    }
}
