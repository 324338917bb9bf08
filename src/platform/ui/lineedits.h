#pragma once

#include <QString>

class QLineEdit;

namespace kuvo::ui {

// The width a box needs to show `characters` characters of ordinary text in its own font,
// frame and margins included.
int lineEditWidth(const QLineEdit &edit, int characters);

// A text the program puts into a box shows from its start, however long it is.
void setTextFromStart(QLineEdit &edit, const QString &text);

} // namespace kuvo::ui
