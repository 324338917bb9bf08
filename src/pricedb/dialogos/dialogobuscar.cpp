/*
 * Runs a search query and lets the user pick one of its rows in a modal dialog. A derived class
 * passes the code column's field to the constructor, sets the texts through Textos and then calls
 * Elegir, which loads qrBuscar, shows the dialog and reads the code from the current row. The grid
 * and Elegir share that one dataset, and Elegir relies on the row chosen in the grid being the
 * dataset's current one.
 */
#include "pricedb/dialogos/dialogobuscar.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "core/lib/mensajes.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// Throws instead of handing out a connection when the core data module is missing or not
// connected, so the dialog's constructor fails before it makes any widget.
db::Connection &conexion()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The search needs the connected core data module.");
    return core->dbKuvoConst2();
}

} // namespace

DialogoBuscar::DialogoBuscar(const QString &nombre, const QString &campoCodigo, bool conPrecio, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(nombre);
    setModal(true);
    qrBuscar = new db::QueryDataset(conexion(), this);
    qrBuscar->setObjectName(QStringLiteral("qrBuscar"));

    Lbl_Ayuda = new QLabel(this);
    Lbl_Ayuda->setObjectName(QStringLiteral("Lbl_Ayuda"));
    DetalleView = new ui::DataGrid(this);
    DetalleView->setObjectName(QStringLiteral("DetalleView"));
    DetalleView->setEditable(false);
    DetalleView->setSelection(ui::DataGrid::Selection::Row);
    DetalleView->setBandHeadersVisible(false);
    DetalleView->setFitToWidth(true);
    DetalleView->setAutoRowHeight(true);
    DetalleView->addBand({.name = QStringLiteral("Detalle")});
    // Shows campoCodigo, which may differ from the CODIGO that Elegir returns: a derived class can
    // display a computed code and still give back the one the query delivered.
    DetalleView->addColumn({.name = QStringLiteral("DetalleViewCODOPE"), .field = campoCodigo, .width = 110});
    DetalleView->addColumn({.name = QStringLiteral("DetalleViewUNIDAD"), .field = QStringLiteral("UNIDAD"), .width = 50});
    DetalleView->addColumn({.name = QStringLiteral("DetalleViewDESCRIP"),
                            .field = QStringLiteral("DESCRIPCION"),
                            .width = 430,
                            .wordWrap = true});
    // The column exists even when it is hidden, so Textos can set its caption without knowing
    // conPrecio.
    DetalleView->addColumn({.name = QStringLiteral("DetalleViewDBPRECIO"),
                            .field = QStringLiteral("PRECIO"),
                            .width = 110,
                            .visible = conPrecio,
                            .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true)});
    DetalleView->setDataset(qrBuscar);
    connect(DetalleView, &ui::DataGrid::rowDoubleClicked, this, &QDialog::accept);

    core::CrearBotonesAceptarCancelar(this, AcceptarBtn, CancelBtn);

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(AcceptarBtn);
    pie->addWidget(CancelBtn);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(Lbl_Ayuda);
    columna->addWidget(DetalleView, 1);
    columna->addLayout(pie);
    resize(760, 480);
}

DialogoBuscar::~DialogoBuscar()
{
    // The grid goes first: it must not hear of the query closing.
    delete DetalleView;
    DetalleView = nullptr;
}

void DialogoBuscar::Textos(const QString &ayuda, const QString &descripcion)
{
    setWindowTitle(tr("Buscar"));
    Lbl_Ayuda->setText(ayuda);
    DetalleView->setColumnCaption(QStringLiteral("DetalleViewCODOPE"), tr("Código"));
    DetalleView->setColumnCaption(QStringLiteral("DetalleViewUNIDAD"), tr("Ud."));
    DetalleView->setColumnCaption(QStringLiteral("DetalleViewDESCRIP"), descripcion);
    DetalleView->setColumnCaption(QStringLiteral("DetalleViewDBPRECIO"), tr("Precio"));
    AcceptarBtn->setText(tr("Aceptar"));
    CancelBtn->setText(tr("Cancelar"));
}

QString DialogoBuscar::Elegir(const db::SqlStatement &consulta, const QString &sinFilas)
{
    db::QueryDataset &q = *qrBuscar;
    // Closed first because the dataset may still hold the rows of an earlier search with another
    // statement.
    q.close();
    q.setSql(consulta);
    q.open();
    if (q.isEmpty()) {
        core::MostrarMensajeInfo(sinFilas);
        return QString();
    }
    // Closing without accepting gives an empty string, the same result as a search without rows,
    // so a caller cannot tell the two apart; only the latter shows a message.
    if (ui::dialogs().execDialog(this) != QDialog::Accepted || q.isEmpty())
        return QString();
    return q.field("CODIGO").value().toString();
}

} // namespace kuvo::pricedb
