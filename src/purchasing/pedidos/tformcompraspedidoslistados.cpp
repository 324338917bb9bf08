/*
 * Turns the choice made in a small dialog into a finished report document. The criteria and the
 * order id are copied in at construction, and documento() uses one or the other: the id for the
 * single order's record, the criteria for the two listings. Captions are written by retraducir(),
 * once at construction and again at each language change.
 */
#include "purchasing/pedidos/tformcompraspedidoslistados.h"

#include "purchasing/pedidos/tformlistpedidos.h"
#include "purchasing/pedidos/tformlistpedidosficha.h"

#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QRadioButton>

namespace kuvo::purchasing {

// The position of a name in the list is the index that opcion() takes, so inserting a button in
// the middle shifts the later ones. The base is initialised before the members, which is why
// opcion() can be called here.
TFormComprasPedidosListados::TFormComprasPedidosListados(const pedidos::CriteriosPedidos &criterios, int idPedido,
                                                         QWidget *parent)
    : ElegirListadoCompras("FormComprasPedidosListados",
                           {"rbRelacionPedidos", "rbPedidosPendientes", "rbFichaPedido"}, QSize(460, 170), parent),
      rbRelacionPedidos(opcion(0)), rbPedidosPendientes(opcion(1)), rbFichaPedido(opcion(2)), m_criterios(criterios),
      m_idPedido(idPedido)
{
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasPedidosListados::retraducir()
{
    setWindowTitle(tr("Listados de Pedidos a Proveedor"));
    rbRelacionPedidos->setText(tr("Relación de Pedidos Seleccionados"));
    rbPedidosPendientes->setText(tr("Relación de Pedidos Pendientes"));
    rbFichaPedido->setText(tr("Ficha del Pedido Seleccionado"));
}

// The report objects are locals that are gone on return, so the document has to stand without
// them. Preparar() comes before Documento() in both branches, because it opens the queries that
// the layout reads.
std::shared_ptr<report::Document> TFormComprasPedidosListados::documento()
{
    if (rbFichaPedido->isChecked()) {
        TFormListPedidosFicha ficha;
        ficha.Preparar(m_idPedido);
        return ficha.Documento();
    }
    // The plain listing is the fallback: it is made whenever neither of the other two buttons is
    // checked.
    std::unique_ptr<ListadoPedidos> listado;
    if (rbPedidosPendientes->isChecked())
        listado = std::make_unique<TFormListPedidosPendientes>();
    else
        listado = std::make_unique<TFormListPedidosRelacion>();
    listado->Preparar(m_criterios);
    return listado->Documento();
}

void TFormComprasPedidosListados::Mostrar(const pedidos::CriteriosPedidos &criterios, int idPedido, QWidget *parent)
{
    TFormComprasPedidosListados f(criterios, idPedido, parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
