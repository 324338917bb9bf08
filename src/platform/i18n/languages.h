#pragma once

#include <QList>
#include <QString>

namespace kuvo::i18n {

// The interface languages by the numbers the system stores. Castellano is the language of the
// source texts; each of the others is a translation compiled into the program.
enum Language : int {
    Castellano = 1,
    Catalan = 2,
    Gallego = 3,
    Euskera = 4,
    Portugues = 5,
    Ingles = 6,
};

// 1 to 6, in menu order.
QList<int> languageNumbers();
bool isLanguage(int number);
// The name for a menu ("Castellano", "Catalán", ...), in the current language; empty for a
// number that is no language.
QString languageName(int number);
// "es", "ca", "gl", "eu", "pt", "en"; the translation of language n is "kuvo_<code>.qm".
QString languageCode(int number);

// Registers the embedded translations (":/i18n/kuvo_<code>.qm"). The program calls it once
// at start, after the application object exists; LanguageManager calls it too, and calling
// it again does no harm.
void initTranslationResources();

} // namespace kuvo::i18n
