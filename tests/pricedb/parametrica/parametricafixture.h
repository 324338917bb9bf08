#pragma once

// What the parametric items' tests share: the delivered concrete item's definition and
// readable texts in the failure messages.
#include <QString>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kuvo::test {

// Two types, a summary naming the type, a price by type.
inline const QString kHormigon = QStringLiteral("\\ TIPO \\ HA-25 \\ HA-30 \\\n"
                                                "\\ RESUMEN \\ Hormigón $A \\\n"
                                                ":: 50+10*(%A=b)");

} // namespace kuvo::test
