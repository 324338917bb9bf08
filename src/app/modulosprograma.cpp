#include "app/modulosprograma.h"

#include "budgets/editor/tfrm_rendimiento.h"
#include "budgets/informes/tdadesproymaterialsrpt.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcform.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"
#include "certification/moduloscertificaciones.h"
#include "core/menu/correo.h"
#include "core/herramientas/herramientas.h"
#include "core/menu/registromodulos.h"
#include "core/informes/tfrm_preview.h"
#include "followup/modulosseguimiento.h"
#include "core/menu/tfsendfax.h"
#include "planning/modulosplanificacion.h"
#include "pricedb/modulosbasesprecios.h"
#include "projects/maestros/ventanas/modulosmaestros.h"
#include "projects/analisis/tmaterialsform.h"
#include "projects/ficha/modulosproyectos.h"
#include "projects/regulacion/modulosregulacion.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "purchasing/moduloscompras.h"

namespace kuvo::app {

void Registrar_Modulos_Programa()
{
    core::Registrar_Herramientas_Core();
    projects::Registrar_Modulo_Perfil();
    projects::Registrar_Modulos_Maestros();
    projects::Registrar_Modulo_Regulacion();
    pricedb::Registrar_Modulos_Bases_Precios();
    budgets::Registrar_Modulo_Lineas_Propias();
    budgets_quick_fiebdc::Registrar_Modulo_Lineas_Rapidas();
    budgets_quick_fiebdc::Registrar_Modulo_Lineas_FIEBDC();
    budgets::Registrar_Modulo_Presupuesto_Kuvo();
    budgets_quick_fiebdc::Registrar_Modulo_Presupuesto_Rapido();
    budgets_quick_fiebdc::Registrar_Modulo_Presupuesto_FIEBDC();
    planning::Registrar_Modulos_Planificacion();
    certification::Registrar_Modulos_Certificaciones();
    purchasing::Registrar_Modulos_Compras();
    followup::Registrar_Modulos_Seguimiento();
    projects::Establecer_Informe_Materiales(&budgets::Componer_Materiales_Presupuesto);
    core::ServiciosMenu &s = core::Servicios_Menu();
    s.seleccionarProyecto = [](core::ModoSeleccionProyecto modo, int &id, QString &texto, int filtro) {
        using projects::TFormSeleccionProyecto;
        switch (modo) {
        case core::ModoSeleccionProyecto::Abrir_Proyecto_Presupuesto:
            return TFormSeleccionProyecto::Abrir_Proyecto_Presupuesto(id, texto, filtro);
        case core::ModoSeleccionProyecto::Abrir_Proyecto_Certificacion:
            return TFormSeleccionProyecto::Abrir_Proyecto_Certificacion(id, texto, filtro);
        case core::ModoSeleccionProyecto::Abrir_Proyecto:
            break;
        }
        return TFormSeleccionProyecto::Abrir_Proyecto(id, texto, filtro);
    };
    s.elegirModemFax = &core::Elegir_Programa_Fax;

    // The preview mails and faxes its listings.
    core::ServiciosPreview &p = core::Servicios_Preview();
    p.hayCorreo = &core::ServicioCorreoDisponible;
    p.enviarCorreo = &core::EnviarCorreo;
    p.enviarFax = [](const report::Document &listado, const QStringList &descripcion) {
        report::Document fax = listado;
        fax.description = descripcion;
        core::Enviar_Fax_Listado(fax, listado.title);
    };
    p.guardarFax = [](const report::Document &listado, const QString &ruta) {
        core::Guardar_Documento_Fax(listado, ruta);
        return true;
    };
}

} // namespace kuvo::app
