#pragma once

#include <functional>

class QWidget;

namespace kuvo::i18n {

// A form registers its retranslate function once, usually at the end of its constructor: it is
// called at once and again whenever the language changes while the widget lives, so all the
// form's texts are set in that one place. Registered in a base class's constructor, it is also
// called when the widget is first shown, as its own class (texts it looks up under its class
// name are found only then).
void onLanguageChange(QWidget *widget, std::function<void()> retranslate);

} // namespace kuvo::i18n
