#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/i18n/retranslate.h"

#include "../sys/qtprint.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace kuvo::i18n;

namespace {

QString formTr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("TestForm", text, disambiguation);
}

class LanguageTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        LanguageManager &m = LanguageManager::instance();
        m.setLanguage(Castellano);
        m.setTranslationSource(QStringLiteral(":/i18n"), QStringLiteral("kuvo"));
    }

    static void useTestTranslations()
    {
        LanguageManager::instance().setTranslationSource(QStringLiteral(":/test_i18n"), QStringLiteral("test"));
    }
};

TEST_F(LanguageTest, NumbersAndNamesForTheMenu)
{
    EXPECT_EQ(languageNumbers(), (QList<int>{1, 2, 3, 4, 5, 6}));
    const char *names[] = {"Castellano", "Catalán", "Gallego", "Euskera", "Portugués", "Inglés"};
    const char *codes[] = {"es", "ca", "gl", "eu", "pt", "en"};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(languageName(n), QString::fromUtf8(names[n - 1]));
        EXPECT_EQ(languageCode(n), QString::fromUtf8(codes[n - 1]));
    }
    for (int n : {0, 7, -1}) {
        EXPECT_FALSE(isLanguage(n));
        EXPECT_TRUE(languageName(n).isEmpty());
    }
}

struct Embedded
{
    int number;
    const char *castellano; // the name of language 1 in that language
    const char *own;        // its own name
};

void PrintTo(const Embedded &e, std::ostream *os)
{
    *os << languageCode(e.number).toStdString();
}

class EmbeddedLanguageTest : public LanguageTest, public ::testing::WithParamInterface<Embedded>
{
};

TEST_P(EmbeddedLanguageTest, LoadsFromTheProgramsResources)
{
    LanguageManager &m = LanguageManager::instance();
    ASSERT_TRUE(m.setLanguage(GetParam().number));
    EXPECT_EQ(m.language(), GetParam().number);
    EXPECT_EQ(languageName(Castellano), QString::fromUtf8(GetParam().castellano));
    EXPECT_EQ(languageName(GetParam().number), QString::fromUtf8(GetParam().own));

    // Back to Castellano: no translator left.
    ASSERT_TRUE(m.setLanguage(Castellano));
    EXPECT_EQ(languageName(Castellano), QStringLiteral("Castellano"));
    EXPECT_EQ(languageName(Ingles), QStringLiteral("Inglés"));
}

INSTANTIATE_TEST_SUITE_P(Languages, EmbeddedLanguageTest,
                         ::testing::Values(Embedded{Catalan, "Castellà", "Català"},
                                           Embedded{Gallego, "Castelán", "Galego"},
                                           Embedded{Euskera, "Gaztelania", "Euskara"},
                                           Embedded{Portugues, "Castelhano", "Português"},
                                           Embedded{Ingles, "Spanish", "English"}));

TEST_F(LanguageTest, ACountedTextTakesItsSingularAndPluralInEveryLanguage)
{
    const auto contadas = [](int n) {
        return QCoreApplication::translate("kuvo::core::Lineas", "Presupuesto: %n Operaciones", nullptr, n);
    };
    const struct {
        int idioma;
        int n;
        const char *texto;
    } casos[] = {{Castellano, 1, "Presupuesto: 1 Operación"}, {Castellano, 3, "Presupuesto: 3 Operaciones"},
                 {Castellano, 0, "Presupuesto: 0 Operaciones"}, {Catalan, 1, "Pressupost: 1 Operació"},
                 {Catalan, 3, "Pressupost: 3 Operacions"},     {Gallego, 1, "Orzamento: 1 Operación"},
                 {Gallego, 3, "Orzamento: 3 Operacións"},      {Portugues, 1, "Orçamento: 1 Operação"},
                 {Portugues, 3, "Orçamento: 3 Operações"},     {Ingles, 1, "Budget: 1 Operation"},
                 {Ingles, 3, "Budget: 3 Operations"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(languageCode(c.idioma).toStdString() + " " + std::to_string(c.n));
        ASSERT_TRUE(LanguageManager::instance().setLanguage(c.idioma));
        EXPECT_EQ(contadas(c.n), QString::fromUtf8(c.texto));
    }
}

TEST_F(LanguageTest, SwitchingBetweenTranslationsLeavesOnlyTheNewOne)
{
    LanguageManager &m = LanguageManager::instance();
    ASSERT_TRUE(m.setLanguage(Ingles));
    ASSERT_TRUE(m.setLanguage(Catalan));
    EXPECT_EQ(languageName(Ingles), QStringLiteral("Anglès"));
    ASSERT_TRUE(m.setLanguage(Ingles));
    EXPECT_EQ(languageName(Catalan), QStringLiteral("Catalan"));
}

struct QtTexts
{
    int number;
    const char *yes;    // "&Yes" of Qt's standard buttons
    const char *save;   // "Save"
    const char *lookIn; // "Look in:" of the file dialog
};

void PrintTo(const QtTexts &t, std::ostream *os)
{
    *os << languageCode(t.number).toStdString();
}

class QtTextsTest : public LanguageTest, public ::testing::WithParamInterface<QtTexts>
{
};

// Qt's buttons and dialogs speak the interface language, and switch with it; where Qt ships no
// translation they speak Castellano, as our own untranslated texts do.
TEST_P(QtTextsTest, QtsOwnButtonsAndDialogsFollowTheLanguage)
{
    LanguageManager &m = LanguageManager::instance();
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    const int other = GetParam().number == Ingles ? Castellano : Ingles;
    ASSERT_TRUE(m.setLanguage(other));
    ASSERT_TRUE(m.setLanguage(GetParam().number));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(GetParam().yes));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QString::fromUtf8(GetParam().save));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(GetParam().lookIn));
    // A live button box retranslates itself.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text(), QString::fromUtf8(GetParam().yes));
}

INSTANTIATE_TEST_SUITE_P(Languages, QtTextsTest,
                         ::testing::Values(QtTexts{Castellano, "&Sí", "Guardar", "Ver en:"},
                                           QtTexts{Catalan, "&Sí", "Desa", "Cerca a:"},
                                           QtTexts{Gallego, "&Sí", "Guardar", "Ver en:"},
                                           QtTexts{Euskera, "&Sí", "Guardar", "Ver en:"},
                                           QtTexts{Portugues, "&Sim", "Salvar", "Procurar em:"},
                                           QtTexts{Ingles, "&Yes", "Save", "Look in:"}));

TEST_F(LanguageTest, AnEmptyOrMissingTranslationShowsTheCastellanoText)
{
    useTestTranslations();
    ASSERT_TRUE(LanguageManager::instance().setLanguage(Catalan));
    EXPECT_EQ(formTr("Aceptar"), QStringLiteral("D'acord"));
    EXPECT_EQ(formTr("Cancelar"), QStringLiteral("Cancelar")); // translation left empty by hand
    EXPECT_EQ(formTr("Salir"), QStringLiteral("Salir"));       // not translated yet
    EXPECT_EQ(formTr("Guardar"), QStringLiteral("Guardar"));   // not in the file
    // The message id tells apart two uses of one text, also when only one is translated.
    EXPECT_EQ(formTr("Nuevo", "IDS_10"), QStringLiteral("Nou"));
    EXPECT_EQ(formTr("Nuevo", "IDS_11"), QStringLiteral("Nova"));
    EXPECT_EQ(formTr("Borrar", "IDS_96"), QStringLiteral("Esborrar"));
    EXPECT_EQ(formTr("Borrar", "IDS_97"), QStringLiteral("Borrar"));

    ASSERT_TRUE(LanguageManager::instance().setLanguage(Ingles));
    EXPECT_EQ(formTr("Aceptar"), QStringLiteral("OK"));
    EXPECT_EQ(formTr("Borrar", "IDS_96"), QStringLiteral("Borrar"));
}

TEST_F(LanguageTest, RefusedLanguagesChangeNothing)
{
    LanguageManager &m = LanguageManager::instance();
    ASSERT_TRUE(m.setLanguage(Ingles));
    int emitted = 0;
    const auto c = QObject::connect(&m, &LanguageManager::languageChanged, [&emitted](int) { ++emitted; });

    EXPECT_FALSE(m.setLanguage(0));
    EXPECT_FALSE(m.setLanguage(7));
    // The test translations have no Galician file.
    useTestTranslations();
    EXPECT_FALSE(m.setLanguage(Gallego));
    EXPECT_EQ(m.language(), Ingles);
    EXPECT_EQ(languageName(Castellano), QStringLiteral("Spanish"));
    EXPECT_EQ(emitted, 0);
    QObject::disconnect(c);
}

TEST_F(LanguageTest, TheSignalNamesEachChangeOnce)
{
    LanguageManager &m = LanguageManager::instance();
    QList<int> seen;
    const auto c = QObject::connect(&m, &LanguageManager::languageChanged, [&seen](int n) { seen << n; });
    m.setLanguage(Euskera);
    m.setLanguage(Euskera); // no change
    m.setLanguage(Castellano);
    QObject::disconnect(c);
    EXPECT_EQ(seen, (QList<int>{Euskera, Castellano}));
}

// A form as the program writes them: its texts are set in one function, registered once.
class Form : public QWidget
{
public:
    explicit Form(QWidget *parent = nullptr) : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        label = new QLabel(this);
        button = new QPushButton(this);
        layout->addWidget(label);
        layout->addWidget(button);
        onLanguageChange(this, [this] {
            ++calls;
            label->setText(formTr("Borrar", "IDS_96"));
            button->setText(formTr("Aceptar"));
        });
    }

    QLabel *label;
    QPushButton *button;
    int calls = 0;
};

TEST_F(LanguageTest, EveryLiveWindowRetranslatesBeforeSetLanguageReturns)
{
    useTestTranslations();
    Form shown;
    shown.show();
    Form hidden;
    QWidget window;
    auto *inner = new Form(&window); // a form inside another window
    EXPECT_EQ(shown.calls, 1);       // registering sets the texts at once
    EXPECT_EQ(shown.button->text(), QStringLiteral("Aceptar"));

    ASSERT_TRUE(LanguageManager::instance().setLanguage(Catalan));
    for (Form *f : {&shown, &hidden, inner}) {
        EXPECT_EQ(f->label->text(), QStringLiteral("Esborrar"));
        EXPECT_EQ(f->button->text(), QStringLiteral("D'acord"));
    }

    ASSERT_TRUE(LanguageManager::instance().setLanguage(Castellano));
    for (Form *f : {&shown, &hidden, inner}) {
        EXPECT_EQ(f->label->text(), QStringLiteral("Borrar"));
        EXPECT_EQ(f->button->text(), QStringLiteral("Aceptar"));
    }
}

TEST_F(LanguageTest, AClosedFormIsNotCalledAgain)
{
    useTestTranslations();
    int calls = 0;
    {
        QWidget gone;
        onLanguageChange(&gone, [&calls] { ++calls; });
    }
    ASSERT_TRUE(LanguageManager::instance().setLanguage(Catalan));
    EXPECT_EQ(calls, 1);
}

} // namespace

// A window whose base class registers its texts, looked up under the window's class name: while
// the base is being built that name is the base's.
class LanguageBaseForm : public QWidget
{
    Q_OBJECT

public:
    explicit LanguageBaseForm(QWidget *parent = nullptr) : QWidget(parent), label(new QLabel(this))
    {
        kuvo::i18n::onLanguageChange(this, [this] {
            ++calls;
            label->setText(QCoreApplication::translate(metaObject()->className(), "Proveedores"));
        });
    }

    QLabel *label;
    int calls = 0;
};

class LanguageSubForm : public LanguageBaseForm
{
    Q_OBJECT

public:
    using LanguageBaseForm::LanguageBaseForm;
};

namespace {

TEST_F(LanguageTest, TextsRegisteredByABaseClassAreTheWindowsOwnWhenItShows)
{
    useTestTranslations();
    ASSERT_TRUE(LanguageManager::instance().setLanguage(Catalan));
    LanguageSubForm window;
    EXPECT_EQ(window.label->text(), QStringLiteral("Proveedores")) << "looked up as the base while it was built";
    window.show();
    EXPECT_EQ(window.label->text(), QStringLiteral("Proveïdors"));
    window.hide();
    window.show();
    EXPECT_EQ(window.calls, 2) << "only the first show";
    ASSERT_TRUE(LanguageManager::instance().setLanguage(Castellano));
    EXPECT_EQ(window.label->text(), QStringLiteral("Proveedores"));
    // A window registering as its own class is not called again when it shows.
    LanguageBaseForm base;
    base.show();
    EXPECT_EQ(base.calls, 1);
}

} // namespace

#include "test_languages.moc"
