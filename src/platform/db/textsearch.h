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

// What '%' and '_' typed into a search box do: match themselves, or act as LIKE's wildcards
// (searches that have always let the user type them). A '\' always matches itself.
enum class Wildcards { Literal, Active };

// The LIKE pattern, for "UPPER(column) LIKE :p ESCAPE '\'", that finds the typed text anywhere in a
// column: control characters dropped, upper-cased as the database does, '\' escaped and, unless
// they are to act as wildcards, '%' and '_' too.
QString containsPattern(const QString &typed, Wildcards wildcards = Wildcards::Literal);
// The same for a column that begins with the typed text.
QString prefixPattern(const QString &typed, Wildcards wildcards = Wildcards::Literal);

} // namespace kuvo::db
