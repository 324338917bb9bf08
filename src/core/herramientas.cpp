#include "core/herramientas.h"

#include "core/registromodulos.h"
#include "core/taboutform.h"
#include "core/tformherramientasdesactivar.h"
#include "core/tfrm_acero.h"
#include "core/tfrm_fuentes.h"
#include "core/ttipform.h"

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
