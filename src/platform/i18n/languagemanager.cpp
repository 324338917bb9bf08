#include "platform/i18n/languagemanager.h"

#include "platform/i18n/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kuvo::i18n {
namespace {

// A text not translated yet comes marked (see the i18n CMakeLists): no translation, so Qt shows
// the Castellano source text (as it does for an empty translation).
class FallbackTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.startsWith(QLatin1String(KUVO_UNTRANSLATED_MARK)))
            return QString();
        return text;
    }
};

// Qt's own texts (standard buttons, file and printer dialogs) from Qt's translations. Where Qt
// ships none for a language they show in Castellano, as our own untranslated texts do; English
// is the language of Qt's source texts.
std::unique_ptr<QTranslator> qtTranslator(int number)
{
    static const QHash<int, QStringList> catalogues = {
        {Castellano, {QStringLiteral("es")}},
        {Catalan, {QStringLiteral("ca"), QStringLiteral("es")}},
        {Gallego, {QStringLiteral("gl"), QStringLiteral("es")}},
        {Euskera, {QStringLiteral("eu"), QStringLiteral("es")}},
        {Portugues, {QStringLiteral("pt_PT"), QStringLiteral("pt"), QStringLiteral("pt_BR"), QStringLiteral("es")}},
    };
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &code : catalogues.value(number)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QDir(folder).filePath(QStringLiteral("qtbase_") + code + QStringLiteral(".qm"))))
            return translator;
    }
    return nullptr;
}

// The program's translation of a language: "<folder>/<baseName>_<code>.qm". Castellano, the
// language of the source texts, has one only for the plural forms of counted texts; without it
// they show as written.
std::unique_ptr<QTranslator> programTranslator(const QString &folder, const QString &baseName, int number)
{
    // A full path: load() given a directory would fall back to shorter names ("kuvo.qm").
    const QString file = folder + QLatin1Char('/') + baseName + QLatin1Char('_') + languageCode(number)
                         + QStringLiteral(".qm");
    auto translator = std::make_unique<FallbackTranslator>();
    if (!QFile::exists(file) || !translator->load(file))
        return nullptr;
    return translator;
}

} // namespace

LanguageManager &LanguageManager::instance()
{
    static QPointer<LanguageManager> manager;
    if (!manager) {
        Q_ASSERT(QCoreApplication::instance());
        manager = new LanguageManager(QCoreApplication::instance());
    }
    return *manager;
}

LanguageManager::LanguageManager(QObject *parent)
    : QObject(parent), m_folder(QStringLiteral(":/i18n")), m_baseName(QStringLiteral("kuvo"))
{
    initTranslationResources();
    m_qtTranslator = qtTranslator(m_language);
    if (m_qtTranslator)
        QCoreApplication::installTranslator(m_qtTranslator.get());
    m_translator = programTranslator(m_folder, m_baseName, m_language);
    if (m_translator)
        QCoreApplication::installTranslator(m_translator.get());
}

// The translator removes itself from the application when it is destroyed.
LanguageManager::~LanguageManager() = default;

void LanguageManager::setTranslationSource(const QString &folder, const QString &baseName)
{
    m_folder = folder;
    m_baseName = baseName;
}

bool LanguageManager::setLanguage(int number)
{
    if (!isLanguage(number))
        return false;
    if (number == m_language)
        return true;

    std::unique_ptr<QTranslator> next = programTranslator(m_folder, m_baseName, number);
    if (!next && number != Castellano)
        return false;
    // Without Qt's translations installed Qt's texts stay in English: no reason to refuse.
    std::unique_ptr<QTranslator> nextQt = qtTranslator(number);
    // Installed last, ours is asked first.
    if (nextQt)
        QCoreApplication::installTranslator(nextQt.get());
    if (next)
        QCoreApplication::installTranslator(next.get());
    // The old translators go after the new ones are in, leaving no moment without either.
    m_translator = std::move(next);
    m_qtTranslator = std::move(nextQt);
    m_language = number;

    // Qt posts the change to the top-level windows; deliver it now so that every window shows
    // the new language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(number);
    return true;
}

} // namespace kuvo::i18n
