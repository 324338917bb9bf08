#pragma once

#include <QString>
#include <QStringView>

namespace kuvo::core {

// A number as a display mask shows it, with the program's ',' for decimals and '.' for
// thousands: "#,##0.00" gives "1.234,50". In the mask '0' is a digit always shown, '#' a digit
// shown when significant, the first '.' the decimal point, a ',' among the digits turns on
// grouping; text in single or double quotes and any other character are literal (before the
// digits, after them, or inside the decimals where it stands). Up to three sections
// "positive;negative;zero": a one-section mask puts a '-' before negative numbers; an empty
// section takes the first. The value is rounded half away from zero from its 15 significant
// digits, as a person reads it. An empty mask gives the plain number ("1234,5", "1E20").
QString FormatearConMascara(double valor, QStringView mascara);

} // namespace kuvo::core
