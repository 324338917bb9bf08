#pragma once

#include <QString>

#include <gtest/gtest.h>

class QWidget;

namespace kuvo::test {

// The window's frame lies on the available area of its screen and, unless it is the strip or
// maximised, below the strip.
::testing::AssertionResult fitsTheScreen(const QWidget *window);

// Every push button of the window that is not on a scrolling page, and every default button,
// is wholly in view: not cut by the window or a panel around it.
::testing::AssertionResult buttonsInView(const QWidget *window);

// Every label, button, check box, radio button and group title of the window that is shown is
// large enough for its text: one line as wide as the text, wrapped text as tall as its lines.
::testing::AssertionResult textsWhole(const QWidget *window);

// Both, for any window or dialog.
::testing::AssertionResult fitsWithButtonsInView(const QWidget *window);

// What a failure names: the window's object name or class, and its title.
QString windowName(const QWidget *window);

} // namespace kuvo::test
