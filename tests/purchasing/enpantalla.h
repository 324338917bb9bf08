#pragma once

// The purchasing windows on the screen, in every language.
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include "languagecheck.h"
#include "windowcheck.h"

#include <QDialog>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace kuvo::test {

// A window as shown: it fits the screen with its buttons in view, its texts whole and none left in
// Castellano; KUVO_TEST_SHOTS=<folder> keeps its picture, named after the window, `modo` (when
// given) and the language. Then it is closed.
inline int revisarEnPantalla(QDialog *d, const QString &modo = {})
{
    EXPECT_TRUE(fitsWithButtonsInView(d));
    EXPECT_TRUE(textsWhole(d));
    EXPECT_EQ(castellanoLeftovers(d), QStringList());
    const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
    if (!carpeta.isEmpty()) {
        QString nombre = d->objectName();
        if (!modo.isEmpty())
            nombre += u'-' + modo;
        nombre += u'-' + i18n::languageCode(i18n::LanguageManager::instance().language());
        d->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }
    d->reject();
    return d->result();
}

// Runs `mostrar` in each interface language, and goes back to Castellano.
inline void enCadaIdioma(const std::function<void()> &mostrar)
{
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(idioma));
        mostrar();
    }
    i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
}

} // namespace kuvo::test
