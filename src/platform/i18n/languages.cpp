#include "platform/i18n/languages.h"

#include <QCoreApplication>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initKuvoTranslations()
{
    Q_INIT_RESOURCE(kuvo_translations);
}

namespace kuvo::i18n {
namespace {

struct Entry
{
    const char *name;
    const char *code;
};

constexpr Entry entries[] = {
    {QT_TRANSLATE_NOOP("kuvo::i18n::Language", "Castellano"), "es"},
    {QT_TRANSLATE_NOOP("kuvo::i18n::Language", "Catalán"), "ca"},
    {QT_TRANSLATE_NOOP("kuvo::i18n::Language", "Gallego"), "gl"},
    {QT_TRANSLATE_NOOP("kuvo::i18n::Language", "Euskera"), "eu"},
    {QT_TRANSLATE_NOOP("kuvo::i18n::Language", "Portugués"), "pt"},
    {QT_TRANSLATE_NOOP("kuvo::i18n::Language", "Inglés"), "en"},
};

} // namespace

QList<int> languageNumbers()
{
    return {Castellano, Catalan, Gallego, Euskera, Portugues, Ingles};
}

bool isLanguage(int number)
{
    return number >= Castellano && number <= Ingles;
}

QString languageName(int number)
{
    if (!isLanguage(number))
        return {};
    return QCoreApplication::translate("kuvo::i18n::Language", entries[number - 1].name);
}

QString languageCode(int number)
{
    if (!isLanguage(number))
        return {};
    return QString::fromLatin1(entries[number - 1].code);
}

void initTranslationResources()
{
    initKuvoTranslations();
}

} // namespace kuvo::i18n
