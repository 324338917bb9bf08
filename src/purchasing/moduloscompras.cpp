#include "purchasing/moduloscompras.h"

#include "core/menu/registromodulos.h"
#include "projects/maestros/ventanas/tformarchivos.h"
#include "purchasing/albaranes/tformcomprasrecepciones.h"
#include "purchasing/almacenes/tformalmacenes.h"

namespace kuvo::purchasing {

void Registrar_Modulos_Compras()
{
    core::RegistroModulos::Registrar(
        QStringLiteral("AlmacenesAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormAlmacenes>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("RecepProvAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormComprasRecepciones>::crear(); }, {}});
}

} // namespace kuvo::purchasing
