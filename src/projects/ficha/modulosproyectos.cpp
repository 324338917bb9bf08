#include "projects/ficha/modulosproyectos.h"

#include "core/menu/registromodulos.h"
#include "projects/ficha/tfrm_perfil.h"

namespace kuvo::projects {

void Registrar_Modulo_Perfil()
{
    // Each opening makes the window anew; it becomes the class's global instance.
    core::RegistroModulos::Registrar(QStringLiteral("PerfilAct"),
                                     core::Modulo{[]() -> QWidget * { return new TFrm_Perfil(); }, {}});
}

} // namespace kuvo::projects
