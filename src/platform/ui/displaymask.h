#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

namespace kuvo::ui {

// A number as a display mask shows it, with ',' for decimals and '.' for thousands whatever
// the machine's locale: "#,##0.00" gives "1.234,50". In the mask '0' is a digit always shown,
// '#' a digit shown when significant, the first '.' the decimal point, a ',' among the digits
// turns on grouping; text in single or double quotes and any other character are literal
// (before the digits, after them, or inside the decimals where it stands). Up to three
// sections "positive;negative;zero": a one-section mask puts a '-' before negative numbers;
// an empty section takes the first. The value is rounded half away from zero from its 15
// significant digits, as a person reads it. An empty mask gives the plain number.
QString formatWithMask(double value, QStringView mask);

// The plain number with ',' for decimals, from its 15 significant digits and without
// grouping: "1234,5", "0,001", "1E20".
QString formatNumber(double value);

// The pieces of one mask section as the formatting reads them: '0', '#', the point, the comma,
// and literal text (quoted text, or any other character).
struct MaskToken {
    enum class Kind { Zero, Hash, Point, Comma, Literal };
    Kind kind;
    QString text;
};
QList<MaskToken> maskTokens(QStringView section);
// The sections of a mask: ';' outside quotes separates them.
QList<QStringView> maskSections(QStringView mask);

// "dd/mm/yyyy" and "dd/mm/yyyy hh:mm"; an invalid date gives an empty text.
QString formatDate(const QDate &date);
QString formatDateTime(const QDateTime &dateTime);

} // namespace kuvo::ui
