#include "core/lib/mensajes.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include "dialogscript.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kuvo;
using ui::Answer;
using ui::Buttons;
using ui::MessageKind;

namespace {

struct Caja
{
    const char *nombre;
    std::function<bool(const QString &)> mostrar;
    MessageKind kind;
    Buttons buttons;
    Answer defecto;
    Answer respuesta;
    bool resultado;
};

TEST(LibMensajes, EachBoxHasItsKindButtonsAndAnswer)
{
    const Caja casos[] = {
        {"info", core::MostrarMensajeInfo, MessageKind::Information, Buttons::Ok, Answer::Ok, Answer::Ok, true},
        {"error", core::MostrarMensajeError, MessageKind::Error, Buttons::Ok, Answer::Ok, Answer::Ok, true},
        {"aviso", core::MostrarMensajeAviso, MessageKind::Warning, Buttons::Ok, Answer::Ok, Answer::Ok, true},
        {"aceptar", core::PreguntarAceptarCancelar, MessageKind::Question, Buttons::OkCancel, Answer::Ok, Answer::Ok,
         true},
        // Esc and the close box answer Cancel.
        {"cancelar", core::PreguntarAceptarCancelar, MessageKind::Question, Buttons::OkCancel, Answer::Ok,
         Answer::Cancel, false},
        {"si", core::PreguntarSiNo, MessageKind::Question, Buttons::YesNo, Answer::Yes, Answer::Yes, true},
        {"no", core::PreguntarSiNo, MessageKind::Question, Buttons::YesNo, Answer::Yes, Answer::No, false},
    };
    for (const Caja &c : casos) {
        SCOPED_TRACE(c.nombre);
        test::DialogScript dialogs;
        dialogs.answerMessage(c.respuesta);
        const QString texto = QStringLiteral("Primera línea\r\nSegunda línea");
        EXPECT_EQ(c.mostrar(texto), c.resultado);
        ASSERT_EQ(dialogs.shown().size(), 1);
        const ui::ShownDialog &s = dialogs.shown().first();
        EXPECT_EQ(s.kind, ui::DialogKind::Message);
        EXPECT_EQ(s.messageKind, c.kind);
        EXPECT_EQ(s.buttons, c.buttons);
        EXPECT_EQ(s.defaultButton, c.defecto);
        EXPECT_EQ(s.caption, QStringLiteral("KUVO Construcción"));
        EXPECT_EQ(s.text, texto);
    }
}

TEST(LibMensajes, CaptionFollowsTheLanguage)
{
    ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(i18n::Ingles));
    test::DialogScript dialogs;
    dialogs.answerMessage(Answer::Yes);
    EXPECT_TRUE(core::PreguntarSiNo(QStringLiteral("¿Seguro?")));
    i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().caption, QStringLiteral("KUVO Construction"));
}

} // namespace
