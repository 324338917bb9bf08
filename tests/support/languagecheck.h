#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kuvo::test {

// Every text a window shows a user: its title, labels, buttons, tabs, group titles, column and
// band captions, tips, actions and the items of fixed lists, each as "<where>: <text>". Widgets
// hidden on purpose are left out; pages not in front (tabs, stacks) are in.
QStringList visibleTexts(const QWidget *window);

// Whether a text is the Castellano source of a translation that `language` gives otherwise in
// the program's translation files (and no translation in that language reads the same).
bool isCastellanoLeftover(const QString &text, int language);

// The window's visible texts that are still in Castellano for the interface language now in use.
QStringList castellanoLeftovers(const QWidget *window);

} // namespace kuvo::test
