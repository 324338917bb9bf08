/*
 * Runs the window that lists purchase orders and starts what can be done with them. m_criterios is
 * the shared state: the current week or a search fills it, sentencia() turns it into the query,
 * the title shows its text and printing receives it. Modifying, deleting and making a delivery
 * note first check that nobody holds the focused order; the first two then look at what has been
 * received, because a partly received order can only have its pending part closed. After a change
 * the list is reopened, so that it shows what is stored.
 */
#include "purchasing/pedidos/tformcompraspedidos.h"

#include "purchasing/albaranes/tformcomprasrecepcionesficha.h"
#include "purchasing/comun/barracompras.h"
#include "purchasing/comun/bloqueocompras.h"
#include "purchasing/comun/listacompras.h"
#include "purchasing/pedidos/tformcompraspedidosbuscar.h"
#include "purchasing/pedidos/tformcompraspedidosficha.h"
#include "purchasing/pedidos/tformcompraspedidoslistados.h"

#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

// Takes over the query, tool bar and grid of ListaCompras under names of its own and adds fields,
// buttons and columns. The buttons must exist before retraducir() runs, because it sets the text
// of each one through its pointer.
TFormComprasPedidos::TFormComprasPedidos(QWidget *parent) : ListaCompras("FormComprasPedidos", "IdPedido", parent)
{
    qrPedidos = m_consulta;
    qrPedidos->setObjectName(QStringLiteral("qrPedidos"));
    for (const char *campo : {"DescTipoPedido", "DescDocumento", "DescOrigen", "DescDestino"})
        qrPedidos->addCalculatedField(QLatin1String(campo), db::FieldType::String, 100);
    // Fills the texts of a row from its stored fields; for order 57, DescDocumento gets "Pedido:
    // 57". A TipoPedido other than 0 or 1 leaves all four unset.
    qrPedidos->onCalcFields = [](db::Dataset &d) {
        const auto texto = [&d](const char *campo) { return d.field(QLatin1String(campo)).asString().trimmed(); };
        const int tipo = d.field("TipoPedido").asInt();
        if (tipo != 0 && tipo != 1)
            return;
        d.field("DescTipoPedido").setValue(tipo == 0 ? tr("Pedido a servir en obra", "IDS_29")
                                                     : tr("Pedido a servir en almacén", "IDS_34"));
        d.field("DescDocumento").setValue(tr("Pedido: ", "IDS_30") + QString::number(d.field("IdPedido").asInt()));
        d.field("DescOrigen").setValue(tr("Proveedor: ", "IDS_31") + texto("NomProveedor"));
        // Almacen decides the destination, not TipoPedido: "-" stands for no warehouse, as in the
        // default of CabeceraPedido, and then the project is named.
        d.field("DescDestino").setValue(texto("Almacen") != QLatin1String("-")
                                            ? tr("Almacén: ", "IDS_33") + texto("DescAlmacenDestino")
                                            : tr("Proyecto: ", "IDS_32") + texto("DescProyectoDestino"));
    };

    QToolBar *barra = m_barra;
    // The button goes into its member through the reference to the pointer, so retraducir() and
    // listaLeida() can reach it later.
    const auto boton = [&](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono,
                           void (TFormComprasPedidos::*accion)()) {
        b = Anadir_Boton(barra, nombre, icono);
        connect(b, &QToolButton::clicked, this, accion);
    };
    boton(sbNuevo, "sbNuevo", QStyle::SP_FileDialogNewFolder, &TFormComprasPedidos::sbNuevoClick);
    boton(sbVer, "sbVer", QStyle::SP_FileDialogContentsView, &TFormComprasPedidos::sbVerClick);
    boton(sbModificar, "sbModificar", QStyle::SP_FileDialogInfoView, &TFormComprasPedidos::sbModificarClick);
    boton(sbEliminar, "sbEliminar", QStyle::SP_TrashIcon, &TFormComprasPedidos::sbEliminarClick);
    barra->addSeparator();
    boton(sbGenerarAlbaran, "sbGenerarAlbaran", QStyle::SP_ArrowForward, &TFormComprasPedidos::sbGenerarAlbaranClick);
    boton(sbBuscar, "sbBuscar", QStyle::SP_FileDialogDetailedView, &TFormComprasPedidos::sbBuscarClick);
    boton(sbImprimir, "sbImprimir", QStyle::SP_FileIcon, &TFormComprasPedidos::sbImprimirClick);

    grPedidos = m_rejilla;
    grPedidos->setObjectName(QStringLiteral("grPedidos"));
    // These names are keys, not captions: the columns below and rotular() in retraducir() refer to
    // the bands by them, so a renamed band has to change in all three places.
    for (const char *banda : {"Fechas", "Documento", "Origen", "Destino"})
        grPedidos->addBand({.name = QLatin1String(banda)});
    columna("Fecha", "Fechas", 80);
    columna("FechaEntrega", "Fechas", 80);
    columna("DescTipoPedido", "Fechas", 190);
    columna("FlagPendiente", "Fechas", 50, false, true);
    columna("DescDocumento", "Documento", 110);
    columna("DescOrigen", "Origen", 260, true);
    columna("DescDestino", "Destino", 260, true);
    connect(grPedidos, &ui::DataGrid::rowDoubleClicked, this, [this] { sbVerClick(); });
    // Whether a delivery note can be made depends on the focused row, so it is worked out again
    // each time the focus moves.
    connect(grPedidos, &ui::DataGrid::focusedRowChanged, this, [this] { listaLeida(); });

    montar();

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasPedidos::retraducir()
{
    // The week's title is composed again in the new language. The text of a search arrives
    // finished from the search dialog and stays in the language it was written in.
    if (m_semana)
        m_criterios.texto = Texto_Semana(
            tr("Pedidos a proveedores. De ", "IDS_0"), m_criterios.desde, tr(" a ", "IDS_1"),
            tr(". Todos los proveedores. Todos los almacenes. Todos los proyectos.", "IDS_2"));
    setWindowTitle(m_criterios.texto);
    sbNuevo->setText(tr("Nuevo"));
    sbVer->setText(tr("Ver"));
    sbModificar->setText(tr("Modificar"));
    sbEliminar->setText(tr("Eliminar"));
    sbGenerarAlbaran->setText(tr("Generar Albarán..."));
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    rotular({{"Fechas", tr("Fecha, fecha de entrega y tipo de pedido")},
             {"Documento", tr("Documento")},
             {"Origen", tr("Origen")},
             {"Destino", tr("Destino")}},
            {{"Fecha", tr("Fecha")},
             {"FechaEntrega", tr("Entrega")},
             {"DescTipoPedido", tr("Tipo de pedido")},
             {"FlagPendiente", tr("Pdte?")},
             {"DescDocumento", tr("Nº de Pedido")},
             {"DescOrigen", tr("Origen del Material")},
             {"DescDestino", tr("Destino del Material")}});
}

db::SqlStatement TFormComprasPedidos::sentencia() const { return pedidos::Sentencia_Pedidos(m_criterios); }

void TFormComprasPedidos::primeraVista() { Mostrar_Semana(QDate::currentDate()); }

void TFormComprasPedidos::Mostrar_Semana(const QDate &hoy)
{
    // Criteria and flag are set before retraducir(), which takes the start date from the first and
    // composes the week's title only while the second is true.
    m_criterios = pedidos::CriteriosPedidos::Semana(hoy);
    m_semana = true;
    retraducir();
    reabrir(0);
}

void TFormComprasPedidos::Mostrar_Criterios(const pedidos::CriteriosPedidos &criterios)
{
    m_criterios = criterios;
    // From here on retraducir() leaves the text of the search alone.
    m_semana = false;
    setWindowTitle(m_criterios.texto);
    reabrir(0);
}

int TFormComprasPedidos::Pedido_Actual() const { return actual(); }

void TFormComprasPedidos::listaLeida()
{
    // The empty list is tested first, so no field is read when there is no row.
    sbGenerarAlbaran->setEnabled(!vacia() && qrPedidos->field("FlagPendiente").asBool());
}

// Looks for a lock on the header row through a dataset of its own, apart from the list's query,
// and puts the holder's name in the message. The answer holds only for that moment: closing and
// deleting still handle RecordLocked, since another user can take the order between this check and
// the write.
bool TFormComprasPedidos::bloqueado(int idPedido)
{
    db::QueryDataset q(projects::Conexion_Maestros());
    q.setUpdateTable(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"));
    QString quien;
    const bool ocupado = core::HayRegistrosBloqueados(
        q, QStringLiteral("SELECT * FROM BD_PEDIDOSCAB WHERE IdPedido = :1"), QStringLiteral("1"), idPedido, &quien);
    if (ocupado)
        core::MostrarMensajeInfo(core::TDBKUVO::Con_Titular(core::slKuvo("IDS_99"), quien));
    return ocupado;
}

void TFormComprasPedidos::sbNuevoClick()
{
    // Read before the dialog opens, while the focus is still on the order the user came from. The
    // list is reopened whether or not a new order was saved.
    const int actual = Pedido_Actual();
    TFormComprasPedidosFicha::Nuevo_Pedido(this);
    reabrir(actual);
}

void TFormComprasPedidos::sbVerClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un pedido para consultar.", "IDS_39"));
        return;
    }
    // Viewing makes no lock check, so an order held by another workstation can still be consulted.
    // A double click on a row ends here too.
    TFormComprasPedidosFicha::Consultar_Pedido(Pedido_Actual(), qrPedidos->field("TipoPedido").asInt(), this);
}

// Common way out when a partly received order was to be modified or deleted; motivo is the
// sentence placed before the question. After a No or an error the list stays as it was, and it is
// reopened only when Cerrar_Pendiente succeeds.
void TFormComprasPedidos::ofrecerCierre(const QString &motivo)
{
    const int numero = Pedido_Actual();
    if (!core::PreguntarSiNo(motivo + u'\n' +
                             tr("¿Quiere cerrar el pedido y cancelar el pendiente de recibir del mismo? ", "IDS_7")))
        return;
    try {
        pedidos::Cerrar_Pendiente(qrPedidos->connection(), numero);
    } catch (const db::DbError &e) {
        // A lock held by somebody else is an ordinary case and gets the standard notice; other
        // errors also show the database's own message.
        if (e.kind() == db::ErrorKind::RecordLocked)
            core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        else
            core::MostrarMensajeError(tr("No se ha podido cerrar el pedido.") + u'\n' + e.message());
        return;
    }
    reabrir(numero);
}

void TFormComprasPedidos::sbModificarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un pedido para modificar.", "IDS_4"));
        return;
    }
    const int numero = Pedido_Actual();
    if (bloqueado(numero))
        return;
    // Three cases. Nothing received: the order can be edited, whatever FlagPendiente says.
    // Something received and still pending: closing the rest is offered. Received and closed: only
    // a notice. The split protects received quantities, because Guardar_Pedido writes the lines
    // anew with 0 received.
    if (pedidos::Cantidad_Recibida(qrPedidos->connection(), numero) == 0) {
        TFormComprasPedidosFicha::Editar_Pedido(numero, qrPedidos->field("TipoPedido").asInt(), this);
        reabrir(numero);
    } else if (qrPedidos->field("FlagPendiente").asBool()) {
        ofrecerCierre(tr("Este pedido está parcialmente servido. No puede modificar las líneas del mismo. ", "IDS_6"));
    } else {
        core::MostrarMensajeInfo(
            tr("Este pedido está parcialmente servido y cerrado. No puede modificar las líneas del mismo. ", "IDS_10"));
    }
}

void TFormComprasPedidos::sbEliminarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un pedido para eliminar.", "IDS_40"));
        return;
    }
    const int numero = Pedido_Actual();
    if (bloqueado(numero))
        return;
    // Deleting needs a received quantity of 0. With 4 of 10 units delivered, a pending order can
    // be closed but not removed, and a closed one only gets the notice.
    if (pedidos::Cantidad_Recibida(qrPedidos->connection(), numero) != 0) {
        if (qrPedidos->field("FlagPendiente").asBool())
            ofrecerCierre(tr("Este pedido está parcialmente servido. No puede eliminarlo. ", "IDS_42"));
        else
            core::MostrarMensajeInfo(tr("Este pedido está parcialmente servido y cerrado. No puede eliminarlo. ", "IDS_46"));
        return;
    }
    // Declared outside the block so that the answer outlives the lock, which is released at the
    // closing brace.
    bool si = false;
    {
        // Held through the question only.
        BloqueoCompras bloqueo(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), numero);
        if (!bloqueo.tomado())
            return;
        si = core::PreguntarSiNo(tr("¿Está seguro de eliminar el pedido seleccionado? ", "IDS_47"));
    }
    if (!si)
        return;
    // The lock is gone by now, so somebody else may take the order before the delete; that arrives
    // here as RecordLocked.
    try {
        pedidos::Eliminar_Pedido(qrPedidos->connection(), numero);
    } catch (const db::DbError &e) {
        if (e.kind() == db::ErrorKind::RecordLocked)
            core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        else
            core::MostrarMensajeError(tr("No se ha podido eliminar el pedido.") + u'\n' + e.message());
        return;
    }
    core::MostrarMensajeInfo(tr("Pedido eliminado", "IDS_50"));
    // Passes 0 instead of the number, since the deleted order is no longer there to go back to.
    reabrir(0);
}

void TFormComprasPedidos::sbGenerarAlbaranClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un pedido para poder generar el albarán.", "IDS_51"));
        return;
    }
    // Repeats the condition that enables the button, because this public method can also be called
    // without it.
    if (!qrPedidos->field("FlagPendiente").asBool()) {
        core::MostrarMensajeInfo(tr("El pedido seleccionado no está pendiente. ", "IDS_52"));
        return;
    }
    const int numero = Pedido_Actual();
    if (bloqueado(numero))
        return;
    TFormComprasRecepcionesFicha::Generar_Desde_Pedido(numero, this);
    // A delivery note can change what is still pending, so the list is read again.
    reabrir(numero);
}

void TFormComprasPedidos::sbBuscarClick()
{
    // A cancelled search returns nothing, and the present list stays as it is, be it the week or
    // an earlier search.
    if (const auto criterios = TFormComprasPedidosBuscar::Elegir_Criterios(this))
        Mostrar_Criterios(*criterios);
}

void TFormComprasPedidos::sbImprimirClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("La lista de resultados está vacía. No hay nada que imprimir. ", "IDS_28"));
        return;
    }
    // Passes the criteria behind the list, their text included, so the print dialog starts from
    // the same selection the user sees.
    TFormComprasPedidosListados::Mostrar(m_criterios, Pedido_Actual(), this);
}

} // namespace kuvo::purchasing
