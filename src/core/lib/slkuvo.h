#pragma once

#include <QString>

namespace kuvo::core {

// The shared messages of the core data module's translation table, by id ("IDS_2"): the text
// in the active language, the Castellano text where a language has none. An id the table does
// not hold gives an empty text.
QString slKuvo(const char *id);

} // namespace kuvo::core
