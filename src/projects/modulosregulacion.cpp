#include "projects/modulosregulacion.h"

#include "core/registromodulos.h"
#include "projects/tformregulaconvenioymateriales.h"

namespace kuvo::projects {

void Registrar_Modulo_Regulacion()
{
    core::RegistroModulos::Registrar(QStringLiteral("RegularBancosPreciosAct"),
                                     {[]() -> QWidget * { return new TFormRegulaConvenioYMateriales; }, {}});
}

} // namespace kuvo::projects
