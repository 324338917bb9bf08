#include "core/herramientas/herramientas.h"

#include "core/menu/registromodulos.h"
#include "core/herramientas/taboutform.h"
#include "core/herramientas/tformherramientasdesactivar.h"
#include "core/herramientas/tfrm_acero.h"
#include "core/herramientas/tfrm_fuentes.h"
#include "core/herramientas/ttipform.h"

namespace kuvo::core {

void Registrar_Herramientas_Core()
{
    RegistroModulos::Registrar(QStringLiteral("ControlAccesoAct"), {{}, &Desactivar_Partes_Programa});
    RegistroModulos::Registrar(QStringLiteral("AcercaDeAct"), {{}, &Mostrar_Acerca_De});
    RegistroModulos::Registrar(QStringLiteral("AceroAct"), {&Crear_Tabla_Acero, {}});
    ServiciosMenu &s = Servicios_Menu();
    s.configurarPieYLogos = &Configurar_Pie_Y_Logos;
    s.mostrarSabiaQue = &Mostrar_Sabia_Que;
}

} // namespace kuvo::core
