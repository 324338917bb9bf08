#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace kuvo::i18n {

// Switches the interface language of the whole program. setLanguage() installs the language's
// translator (Castellano: the plural forms of its counted texts, when there) and Qt's own for the texts of Qt's buttons and dialogs, and
// before it returns every live widget has had its QEvent::LanguageChange (see retranslate.h)
// and languageChanged() has been emitted.
// A text whose translation is missing or empty shows the Castellano source text. (A message id
// that lupdate has not yet put in the file at all may show the translation of the same text
// under another id: Qt's lookup.)
class LanguageManager : public QObject
{
    Q_OBJECT

public:
    // The one manager of the process, owned by the application object.
    static LanguageManager &instance();

    int language() const { return m_language; }

    // False (and nothing changes) for a number that is no language or whose translation cannot
    // be loaded. Setting the current language again does nothing.
    bool setLanguage(int number);

    // Where the translations are read from: "<folder>/<baseName>_<code>.qm". The program keeps
    // the embedded ":/i18n" and "kuvo"; a test may point elsewhere.
    void setTranslationSource(const QString &folder, const QString &baseName);

signals:
    void languageChanged(int number);

private:
    explicit LanguageManager(QObject *parent);
    ~LanguageManager() override;

    int m_language = 1;
    QString m_folder;
    QString m_baseName;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace kuvo::i18n
