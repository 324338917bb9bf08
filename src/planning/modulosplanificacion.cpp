#include "planning/modulosplanificacion.h"

#include "core/menu/registromodulos.h"
#include "planning/gantt/tformdiagramagantt.h"

namespace kuvo::planning {

void Registrar_Modulos_Planificacion()
{
    core::Servicios_Menu().mostrarDiagramaGantt = [](int idProyecto, const QString &descripcion, const QDate &inicio,
                                                     const QDate &fin) {
        TFormDiagramaGantt::Mostrar_Diagrama(idProyecto, descripcion, inicio, fin);
    };
}

} // namespace kuvo::planning
