/*
 * Lets the user pick one of a supplier's pending orders and returns its number, 0 standing for no
 * choice. The constructor builds a read-only query, a grid over it and the shared frame with the
 * buttons; Seleccionar_Pedido loads the query for the supplier and runs the dialog modally, and
 * the answer is read from the query's current row once it closes. Elegir_Pedido wraps that in a
 * picker that lives for one call.
 */
#include "purchasing/albaranes/tformseleccionpedidosprov.h"

#include "purchasing/comun/marcoseleccion.h"

#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QLabel>
#include <QPushButton>

namespace kuvo::purchasing {

TFormSeleccionPedidosProv::TFormSeleccionPedidosProv(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSeleccionPedidosProv"));
    qrSeleccion = new db::QueryDataset(projects::Conexion_Maestros(), this);
    qrSeleccion->setObjectName(QStringLiteral("qrSeleccion"));
    qrSeleccion->setReadOnly(true);

    lbInstrucciones = new QLabel(this);
    lbInstrucciones->setObjectName(QStringLiteral("lbInstrucciones"));
    grSeleccion = Crear_Rejilla_Seleccion(this);
    // Destino alone takes the spare width. retraducir captions the columns by these same names, so
    // a new column needs an entry in both lists.
    for (const auto &[campo, ancho] : {std::pair{"IdPedido", 80}, std::pair{"Fecha", 80},
                                       std::pair{"FechaEntrega", 100}, std::pair{"NOM", 200},
                                       std::pair{"Destino", 220}})
        grSeleccion->addColumn({.name = QLatin1String(campo), .field = QLatin1String(campo), .width = ancho,
                                .fill = QLatin1String(campo) == QLatin1String("Destino")});
    grSeleccion->setDataset(qrSeleccion);
    // The null stands where the stock picker passes its search row: this list has no filter.
    const MarcoSeleccion marco = Montar_Marco_Seleccion(this, lbInstrucciones, nullptr, grSeleccion);
    bbAceptar = marco.aceptar;
    bbCancelar = marco.cancelar;
    resize(760, 420);

    // Comes last because it writes on the label, the grid and the buttons made above.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormSeleccionPedidosProv::~TFormSeleccionPedidosProv()
{
    // The grid goes first: it must not hear of the list closing.
    delete grSeleccion;
    // Qt takes a deleted child off its parent's list, so the dialog's own clean-up does not delete
    // the grid again.
    grSeleccion = nullptr;
}

void TFormSeleccionPedidosProv::retraducir()
{
    setWindowTitle(tr("Selección de Pedido Pendiente de Proveedor"));
    lbInstrucciones->setText(tr("Seleccione el pedido que desee"));
    const std::pair<const char *, QString> titulos[] = {{"IdPedido", tr("Nº de pedido")},
                                                        {"Fecha", tr("Fecha")},
                                                        {"FechaEntrega", tr("Fecha de entrega")},
                                                        {"NOM", tr("Proveedor")},
                                                        {"Destino", tr("Destino")}};
    for (const auto &[columna, titulo] : titulos)
        grSeleccion->setColumnCaption(QLatin1String(columna), titulo);
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

int TFormSeleccionPedidosProv::Seleccionar_Pedido(int proveedor)
{
    // The destination is the warehouse's description, or the project's when the order's warehouse
    // is "-" or null. The outer joins keep an order listed even if its supplier, warehouse or
    // project is missing from its table.
    db::SqlStatement s("SELECT c.IdPedido, c.Fecha, c.FechaEntrega, p.NOM, CASE WHEN c.Almacen <> '-' THEN "
                       "a.DESC_ALMACEN ELSE j.DESCRIP END AS Destino FROM BD_PEDIDOSCAB c LEFT OUTER JOIN BD_PROVE p "
                       "ON p.NREG = c.Proveedor LEFT OUTER JOIN BD_ALMACENES a ON a.ALMACEN = c.Almacen LEFT OUTER "
                       "JOIN PROYECT j ON j.IDPROYECT = c.Proyecto WHERE c.Proveedor = :p AND c.FlagPendiente = TRUE "
                       "ORDER BY c.IdPedido");
    qrSeleccion->close();
    qrSeleccion->setSql(s.bind("p", proveedor));
    qrSeleccion->open();
    if (qrSeleccion->isEmpty())
        return 0;
    // The number needs a row to be read from, so the list is checked again after the dialog.
    if (ui::dialogs().execDialog(this) != QDialog::Accepted || qrSeleccion->isEmpty())
        return 0;
    return qrSeleccion->field("IdPedido").asInt();
}

int TFormSeleccionPedidosProv::Elegir_Pedido(int proveedor, QWidget *parent)
{
    TFormSeleccionPedidosProv f(parent);
    return f.Seleccionar_Pedido(proveedor);
}

} // namespace kuvo::purchasing
