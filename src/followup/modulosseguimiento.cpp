/*
 * Hands the menu's module registry three window factories, keyed PresenciaAct, IncentivosAct and
 * CompManoObraAct, and sets the menu's hook for previewing blank presence sheets. No window is
 * created here: that happens when a factory is called, so registration has to come before the menu
 * looks a key up.
 */
#include "followup/modulosseguimiento.h"

#include "core/menu/registromodulos.h"
#include "followup/evolucion/tformsegobevolucionobra.h"
#include "followup/incentivos/tformpresenciaincentivos.h"
#include "followup/listadospresencia/tformlistsegobimpresopersonal.h"
#include "followup/presencia/tformpresenciacontrol.h"
#include "projects/maestros/ventanas/tformarchivos.h"

namespace kuvo::followup {

void Registrar_Modulos_Seguimiento()
{
    core::RegistroModulos::Registrar(
        QStringLiteral("PresenciaAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormPresenciaControl>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("IncentivosAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormPresenciaIncentivos>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("CompManoObraAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormSegObEvolucionObra>::crear(); }, {}});
    core::Servicios_Menu().impresoPresencia = [](int copias) { return TFormListSegObImpresoPersonal::Previsualizar(copias); };
}

} // namespace kuvo::followup
