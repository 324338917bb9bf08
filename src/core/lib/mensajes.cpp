#include "core/lib/mensajes.h"

#include "core/lib/slkuvo.h"
#include "platform/ui/dialogs.h"

namespace kuvo::core {
namespace {

using ui::Answer;
using ui::Buttons;
using ui::MessageKind;

Answer mostrar(MessageKind kind, const QString &texto, Buttons buttons, Answer defecto)
{
    return ui::dialogs().message(kind, slKuvo("IDS_2"), texto, buttons, defecto);
}

} // namespace

bool MostrarMensajeInfo(const QString &texto)
{
    mostrar(MessageKind::Information, texto, Buttons::Ok, Answer::Ok);
    return true;
}

bool MostrarMensajeError(const QString &texto)
{
    mostrar(MessageKind::Error, texto, Buttons::Ok, Answer::Ok);
    return true;
}

bool MostrarMensajeAviso(const QString &texto)
{
    mostrar(MessageKind::Warning, texto, Buttons::Ok, Answer::Ok);
    return true;
}

bool PreguntarAceptarCancelar(const QString &texto)
{
    return mostrar(MessageKind::Question, texto, Buttons::OkCancel, Answer::Ok) == Answer::Ok;
}

bool PreguntarSiNo(const QString &texto)
{
    return mostrar(MessageKind::Question, texto, Buttons::YesNo, Answer::Yes) == Answer::Yes;
}

} // namespace kuvo::core
