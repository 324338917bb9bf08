#include "purchasing/moduloscompras.h"

#include "core/menu/registromodulos.h"
#include "projects/maestros/ventanas/tformarchivos.h"
#include "purchasing/albaranes/tformcomprasrecepciones.h"
#include "purchasing/almacenes/tformalmacenes.h"
#include "purchasing/facturas/tformcomprasfacturas.h"
#include "purchasing/consultas/tformalmacenesconsultasstock.h"
#include "purchasing/movimientos/tformalmacenesmovimientoslista.h"
#include "purchasing/pedidos/tformcompraspedidos.h"
#include "purchasing/propuesta/tformpropuestacompras.h"

namespace kuvo::purchasing {

void Registrar_Modulos_Compras()
{
    core::RegistroModulos::Registrar(
        QStringLiteral("AlmacenesAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormAlmacenes>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("RecepProvAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormComprasRecepciones>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("PedidosProvAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormComprasPedidos>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("FacturasProvAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormComprasFacturas>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("MovAlmacenAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormAlmacenesMovimientosLista>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("ConsStockAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormAlmacenesConsultasStock>::crear(); }, {}});
    core::RegistroModulos::Registrar(
        QStringLiteral("PrevComprasAct"),
        {[]() -> QWidget * { return projects::InstanciaVentana<TFormPropuestaCompras>::crear(); }, {}});
}

} // namespace kuvo::purchasing
