#pragma once

#include <QString>

class QLineEdit;

namespace kuvo::ui {

// The width a box needs to show `characters` characters of ordinary text in its own font,
// frame and margins included.
int lineEditWidth(const QLineEdit &edit, int characters);

// A text the program puts into a box shows from its start, however long it is.
void setTextFromStart(QLineEdit &edit, const QString &text);

// A search box whose text turns to upper case as it is typed or pasted, as the database
// upper-cases the columns it is compared with; the cursor stays where it was.
void upperCaseAsTyped(QLineEdit &edit);

} // namespace kuvo::ui
