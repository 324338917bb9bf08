/*
 * Lays out a single purchase order as a document, from a header query and a query of its lines.
 * The report is bound to the lines alone; the header's data reaches the sheet as plain texts that
 * rotular() puts into named elements. Preparar() opens both queries and has to come before
 * Documento(), which writes the texts again, lays out the report and attaches the supplier's
 * contact data. Imprimir_Pedido() runs the two in that order and opens the preview.
 */
#include "purchasing/pedidos/tformlistpedidosficha.h"

#include "purchasing/comun/listadocompras.h"
#include "purchasing/pedidos/criteriospedidos.h"

#include "core/ajustes/configuracion.h"
#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QDate>

namespace kuvo::purchasing {

namespace {

// The order matters: rotular() fills these elements by index from a parallel array, so an entry
// added, removed or moved here needs the same change there, in the loop's limit and in the
// constructor's list.
constexpr const char *Lineas[] = {"laLugar",  "laDireccion", "laPoblacion", "laProvincia",
                                  "laOrigen", "laDestino",   "laFecha",     "laEntrega"};

// Gives an empty name when the configuration table is closed, has no rows or lacks the field, so
// an order can still be laid out without it.
QString empresa()
{
    db::MemDataset &cfg = core::tb_config();
    if (!cfg.isActive() || cfg.isEmpty() || !cfg.hasField(QStringLiteral("EMPRESA")))
        return {};
    return cfg.field("EMPRESA").asString().trimmed();
}

} // namespace

// The amounts come from the stored Total of each line, and the sum at the end is made over that
// same column.
TFormListPedidosFicha::TFormListPedidosFicha()
    : m_cabecera(listado_compras::Consulta("qrCabecera")), m_lineas(listado_compras::Consulta("qrLineas"))
{
    m_titulo = &listado_compras::Montar(
        m_informe, m_lineas.get(),
        {{"RefProveedor", "RefMatProveedor", 90},
         {"Unidad", "Unidad", 36},
         {"Material", "DescMaterial", 0},
         {"Cantidad", "CantidadPedida", 70, "#,##0.00"},
         {"Precio", "Precio", 64, "#,##0.00##"},
         {"Dto1", "Dto1", 40, "#,##0.00"},
         {"Dto2", "Dto2", 40, "#,##0.00"},
         {"Total", "Total", 70, "#,##0.00"}},
        {Lineas[0], Lineas[1], Lineas[2], Lineas[3], Lineas[4], Lineas[5], Lineas[6], Lineas[7]});
    listado_compras::Anadir_Suma(m_informe, "Total", "Total");
}

TFormListPedidosFicha::~TFormListPedidosFicha() = default;

// Runs from Preparar() and again from Documento(), so a language changed between the two still
// reaches the sheet. It reads the header row directly, which means the header query must be open.
void TFormListPedidosFicha::rotular()
{
    listado_compras::Rotular(m_informe, {{"RefProveedor", tr("Ref. Proveedor")},
                                         {"Unidad", tr("Ud.")},
                                         {"Material", tr("Material")},
                                         {"Cantidad", tr("Cantidad")},
                                         {"Precio", tr("Precio")},
                                         {"Dto1", tr("Dto1")},
                                         {"Dto2", tr("Dto2")},
                                         {"Total", tr("Total")}});
    const db::QueryDataset &c = *m_cabecera;
    const auto texto = [&c](QAnyStringView campo) { return c.field(campo).asString().trimmed(); };
    const auto fecha = [&c](const char *campo) {
        return c.field(QLatin1String(campo)).asDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    // A warehouse order is delivered at the warehouse's address, a site order at
    // the site's.
    const bool almacen = texto("Almacen") != QLatin1String("-") && !texto("Almacen").isEmpty();
    // The header row carries both addresses under parallel names, and the prefix picks one set. A
    // warehouse code such as "A1" reads ALMACEN_DIR, ALMACEN_CP and so on; "-" or a blank code
    // reads OBRA_DIR, OBRA_CP and the rest.
    const QString prefijo = almacen ? QStringLiteral("ALMACEN_") : QStringLiteral("OBRA_");
    const auto direccion = [&](const char *parte) { return texto(prefijo + QLatin1String(parte)); };
    const QString titulo = tr("Pedido nº: ", "IDS_0") + QString::number(c.field("IdPedido").asInt());
    // Same order as the element names in Lineas. Postcode and town are trimmed after joining, so a
    // missing one leaves no stray space at either end.
    const QString valores[] = {
        tr("Lugar de entrega:"),
        direccion("DIR"),
        (direccion("CP") + u' ' + direccion("POB")).trimmed(),
        direccion("PRV"),
        tr("Proveedor: ", "IDS_3") + texto("NomProveedor"),
        almacen ? tr("Almacén: ", "IDS_11") + texto("DescAlmacenDestino")
                : tr("Proyecto: ", "IDS_4") + texto("DescProyectoDestino"),
        tr("Fecha: ", "IDS_5") + fecha("Fecha"),
        tr("Fecha de entrega: ", "IDS_6") + fecha("FechaEntrega"),
    };
    // The result of the search is used directly, so each name must be among those handed to
    // Montar() in the constructor.
    for (int i = 0; i < 8; ++i)
        m_informe.findElement(QLatin1String(Lineas[i]))->text = valores[i];
    m_titulo->text = titulo;
    m_informe.title = titulo;
}

// Both queries are closed and reopened, so one object can serve several orders in turn. The texts
// come last because they need the header row just read.
void TFormListPedidosFicha::Preparar(int idPedido)
{
    m_cabecera->close();
    m_cabecera->setSql(pedidos::Sentencia_Pedido_Con_Direcciones(idPedido));
    m_cabecera->open();
    db::SqlStatement lin("SELECT * FROM BD_PEDIDOSLIN WHERE IdPedido = :1 ORDER BY IdLinPedido");
    m_lineas->close();
    m_lineas->setSql(lin.bind("1", idPedido));
    m_lineas->open();
    rotular();
}

// The recipient's data is added after the layout, since the document does not exist before it. It
// goes in the description and not on the sheet, where the preview can take it for sending.
std::shared_ptr<report::Document> TFormListPedidosFicha::Documento()
{
    rotular();
    std::shared_ptr<report::Document> documento = report::layOut(m_informe);
    const db::QueryDataset &c = *m_cabecera;
    const auto texto = [&c](const char *campo) { return c.field(QLatin1String(campo)).asString(); };
    documento->description << core::LineasDestinatario(texto("MailProveedor"), texto("NomProveedor"),
                                                       texto("TelProveedor"), texto("FaxProveedor"), empresa());
    return documento;
}

// The report is a local and stays alive until the preview call returns.
void TFormListPedidosFicha::Imprimir_Pedido(int idPedido, QWidget *)
{
    TFormListPedidosFicha listado;
    listado.Preparar(idPedido);
    core::MostrarPreview(listado.Documento(), true);
}

} // namespace kuvo::purchasing
