/*
 * Builds the printable sheet of one delivery note or return. The constructor lays out the report
 * once over the lines query; Preparar then reads the header and lines of a note, fits the columns
 * to whether anything is pending and has rotular write the texts; Documento writes them again and
 * lays out the pages. The header query is not bound to the report: rotular copies its fields into
 * named elements. Preparar therefore has to come before Documento, as in Imprimir_Albaran.
 */
#include "purchasing/albaranes/tformlistrecepcionesficha.h"

#include "purchasing/albaranes/consultaalbaranes.h"
#include "purchasing/stock/documentosstock.h"

#include "purchasing/comun/listadocompras.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QDate>

namespace kuvo::purchasing {

namespace {

// The quantity and pending columns are as wide as the material grows when the pending one goes.
constexpr double AnchoCantidad = 76;
constexpr double Ensanche = AnchoCantidad + listado_compras::Hueco;

} // namespace

// The queries exist before montar hands the lines one to the report, and m_informe, declared after
// them, is destroyed before them.
TFormListRecepcionesFicha::TFormListRecepcionesFicha()
    : m_cabecera(listado_compras::Consulta("qrCabecera")), m_lineas(listado_compras::Consulta("qrLineas"))
{
    montar();
}

// Defined here, where QueryDataset is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TFormListRecepcionesFicha::~TFormListRecepcionesFicha() = default;

void TFormListRecepcionesFicha::montar()
{
    // The first name of a column is the one rotular captions and, prefixed with lb or qr, the one
    // Preparar looks for; the last list names the header elements rotular fills. A name changed
    // here must change there too.
    m_titulo = &listado_compras::Montar(
        m_informe, m_lineas.get(),
        {{"RefProveedor", "RefMatProveedor", 90}, {"Unidad", "Unidad", 36}, {"Material", "DescMaterial", 0},
         {"Cantidad", "Cantidad", AnchoCantidad, "#,##0.00"}, {"Pendiente", "CantidadPendiente", AnchoCantidad, "#,##0.00"},
         {"Precio", "Precio", 64, "#,##0.00##"}, {"Dto1", "Dto1", 40, "#,##0.00"}, {"Dto2", "Dto2", 40, "#,##0.00"},
         {"Total", "Total", 70, "#,##0.00"}},
        {"laDocumento", "laFecha", "laOrigen", "laDestino"});
    listado_compras::Anadir_Suma(m_informe, "Total", "Total");
}

void TFormListRecepcionesFicha::rotular()
{
    listado_compras::Rotular(m_informe, {{"RefProveedor", tr("Ref. Proveedor")}, {"Unidad", tr("Ud.")},
                                         {"Material", tr("Material")}, {"Cantidad", tr("Cantidad")},
                                         {"Pendiente", tr("Pendiente")}, {"Precio", tr("Precio")},
                                         {"Dto1", tr("Dto1")}, {"Dto2", tr("Dto2")}, {"Total", tr("Total")}});

    const db::QueryDataset &c = *m_cabecera;
    const bool hay = c.isActive() && !c.isEmpty();
    // Without a header row the type falls back to a delivery to site, whose texts are those of the
    // default branch below.
    const int tipo = hay ? c.field("TipoMov").asInt() : ProveedorAObra;
    const QString proveedor = tr("Proveedor: ", "IDS_4") + c.field("NomProveedor").asString().trimmed();
    const QString proyecto = tr("Proyecto: ", "IDS_5");
    const QString almacen = tr("Almacén: ", "IDS_12");
    QString documento = tr("Albarán: ", "IDS_1") + c.field("RefProveedor").asString().trimmed();
    const int pedido = c.field("PedidoAsociado").asInt();
    // A non-zero PedidoAsociado wins over the text code: 125 gives "125", 0 with "A-7 " gives
    // "A-7", and 0 with a blank code leaves no order to show.
    const QString clcPedido = pedido != 0 ? QString::number(pedido) : c.field("COD_ALBARAN_CLIENTE").asString().trimmed();
    QString titulo, origen, destino;
    switch (tipo) {
    case ProveedorAAlmacen:
        titulo = tr("Albarán entregado en almacén", "IDS_7");
        origen = proveedor;
        destino = almacen + c.field("DescAlmacenDestino").asString().trimmed();
        break;
    case ObraAProveedor:
        titulo = tr("Devolución a proveedor desde obra", "IDS_14");
        origen = proyecto + c.field("DescProyectoOrigen").asString().trimmed();
        destino = proveedor;
        break;
    case AlmacenAProveedor:
        titulo = tr("Devolución a proveedor desde almacén", "IDS_19");
        origen = almacen + c.field("DescAlmacenOrigen").asString().trimmed();
        destino = proveedor;
        break;
    default:
        titulo = tr("Albarán entregado en obra", "IDS_0");
        origen = proveedor;
        destino = proyecto + c.field("DescProyectoDestino").asString().trimmed();
        break;
    }
    // The order is named on deliveries only; a return keeps the plain note reference even when it
    // carries an order.
    if ((tipo == ProveedorAObra || tipo == ProveedorAAlmacen) && !clcPedido.isEmpty())
        documento += tr(" - Pedido nº: ", "IDS_3") + clcPedido;
    m_titulo->text = titulo;
    m_informe.title = titulo;
    m_informe.findElement(QStringLiteral("laDocumento"))->text = documento;
    m_informe.findElement(QStringLiteral("laFecha"))->text =
        tr("Fecha: ", "IDS_6") + c.field("Fecha").asDate().toString(QStringLiteral("dd/MM/yyyy"));
    m_informe.findElement(QStringLiteral("laOrigen"))->text = origen;
    m_informe.findElement(QStringLiteral("laDestino"))->text = destino;
}

void TFormListRecepcionesFicha::Preparar(int idMovAlmacen)
{
    db::SqlStatement cab(QLatin1String(albaranes::SelectAlbaranes) + QStringLiteral("WHERE m.IdMovAlmacen = :1"));
    m_cabecera->close();
    m_cabecera->setSql(cab.bind("1", idMovAlmacen));
    m_cabecera->open();
    db::SqlStatement lin("SELECT * FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :1 ORDER BY IdLinMovAlmacen");
    m_lineas->close();
    m_lineas->setSql(lin.bind("1", idMovAlmacen));
    m_lineas->open();

    // Without anything pending the quantity takes the pending column's place and the material
    // the quantity's.
    db::SqlStatement pendientes("SELECT COUNT(*) FROM BD_MOVSALMACENLIN WHERE (IdMovAlmacen = :1) AND "
                                "(CantidadPendiente <> 0)");
    // Counted in the database, so the lines query stays on its row; a single line with a pending
    // quantity other than zero, negative included, keeps the column.
    const bool hayPendiente = projects::Conexion_Maestros().scalar(pendientes.bind("1", idMovAlmacen)).toInt() > 0;
    for (const char *banda : {"lb", "qr"}) {
        const QString b = QLatin1String(banda);
        report::Element *pendiente = m_informe.findElement(b + QStringLiteral("Pendiente"));
        report::Element *cantidad = m_informe.findElement(b + QStringLiteral("Cantidad"));
        report::Element *material = m_informe.findElement(b + QStringLiteral("Material"));
        pendiente->enabled = hayPendiente;
        // Worked out from the pending element, which this loop leaves where it is, so preparing
        // another note on the same object does not add up shifts. With it at 400 and a gap of 4,
        // the quantity stands at 320 when something is pending and at 400 when nothing is, and the
        // material ends 4 before it.
        const double sitioCantidad = pendiente->left - (hayPendiente ? Ensanche : 0);
        const double anchoMaterial = sitioCantidad - listado_compras::Hueco - material->left;
        cantidad->left = sitioCantidad;
        material->width = anchoMaterial;
    }
    rotular();
}

std::shared_ptr<report::Document> TFormListRecepcionesFicha::Documento()
{
    // Written anew so that a language changed since Preparar shows in the document.
    rotular();
    return report::layOut(m_informe);
}

void TFormListRecepcionesFicha::Imprimir_Albaran(int idMovAlmacen, QWidget *)
{
    TFormListRecepcionesFicha listado;
    listado.Preparar(idMovAlmacen);
    core::MostrarPreview(listado.Documento(), true);
}

} // namespace kuvo::purchasing
