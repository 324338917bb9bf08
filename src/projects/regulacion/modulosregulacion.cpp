#include "projects/regulacion/modulosregulacion.h"

#include "core/menu/registromodulos.h"
#include "projects/regulacion/tformregulaconvenioymateriales.h"

namespace kuvo::projects {

void Registrar_Modulo_Regulacion()
{
    core::RegistroModulos::Registrar(QStringLiteral("RegularBancosPreciosAct"),
                                     {[]() -> QWidget * { return new TFormRegulaConvenioYMateriales; }, {}});
}

} // namespace kuvo::projects
