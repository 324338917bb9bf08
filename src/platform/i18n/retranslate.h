#pragma once

#include <functional>

class QWidget;

namespace kuvo::i18n {

// A form registers its retranslate function once, usually at the end of its constructor: it is
// called at once and again whenever the language changes while the widget lives, so all the
// form's texts are set in that one place.
void onLanguageChange(QWidget *widget, std::function<void()> retranslate);

} // namespace kuvo::i18n
