#pragma once

#include <QString>

namespace kuvo::db {

// Upper case one code point to one code point, as the database's UPPER does on both engines, so
// that a pattern and the column it is matched against are upper-cased alike ("ß" stays "ß").
QString upperAsDatabase(const QString &text);
QString lowerAsDatabase(const QString &text);

// What a user typed into a search box, without the control characters that cannot be stored or
// bound (NUL among them) and that no row holds.
QString typedSearchText(const QString &typed);

// The LIKE pattern, for "UPPER(column) LIKE :p ESCAPE '\'", that finds the typed text anywhere in a
// column: control characters dropped, upper-cased as the database does, '%', '_' and '\' escaped.
QString containsPattern(const QString &typed);

} // namespace kuvo::db
