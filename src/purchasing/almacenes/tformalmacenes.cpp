/*
 * Shows the warehouse file as a read-only grid and starts the creation, viewing, editing and
 * deletion of its rows. The form never writes through the list: creating and editing go to
 * TFormAlmacenesFicha, deletion is a statement of its own, and afterwards reabrir reads the list
 * again and chooses the row to stand on. Editing and deleting first ask bloqueado whether the row
 * is held. qrAlmacenes feeds the grid and gives the current code, while qrUsoGeneral serves only
 * the lock check.
 */
#include "purchasing/almacenes/tformalmacenes.h"

#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/listrefresh.h"
#include "projects/maestros/ventanas/conexionmaestros.h"
#include "purchasing/almacenes/tformalmacenesficha.h"

#include "purchasing/comun/barracompras.h"

#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {
namespace {

// Both the size of the calculated field and the length its text is cut to, so the two must stay
// equal.
constexpr int LongitudDireccion = 150;

} // namespace

TFormAlmacenes::TFormAlmacenes(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormAlmacenes"));
    // Closing frees the window, so it has to be created with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    db::Connection &c = projects::Conexion_Maestros();
    qrAlmacenes = new db::QueryDataset(c, this);
    qrAlmacenes->setObjectName(QStringLiteral("qrAlmacenes"));
    // A key without a table to write: the list stays read-only and a reopen finds its row again.
    qrAlmacenes->setUpdateTable(QString(), QStringLiteral("ALMACEN"));
    qrAlmacenes->setReadOnly(true);
    // The order by code also decides which row counts as the previous one when a warehouse is
    // deleted.
    qrAlmacenes->setSql(db::SqlStatement(QStringLiteral("SELECT * FROM BD_ALMACENES ORDER BY ALMACEN")));
    qrAlmacenes->addCalculatedField(QStringLiteral("Direccion"), db::FieldType::String, LongitudDireccion);
    // Joins the four address fields into one text: "C/ Mayor 3", "28001", "Getafe" and "Madrid"
    // give "C/ Mayor 3. 28001 Getafe. Madrid. ". The separators are fixed, so blank fields still
    // leave their dots and spaces.
    qrAlmacenes->onCalcFields = [](db::Dataset &d) {
        const auto campo = [&](const char *nombre) { return d.field(QLatin1String(nombre)).asString(); };
        const QString direccion = campo("ALMACEN_DIR") + QStringLiteral(". ") + campo("ALMACEN_CP") + u' '
                                  + campo("ALMACEN_POB") + QStringLiteral(". ") + campo("ALMACEN_PRV")
                                  + QStringLiteral(". ");
        d.field("Direccion").setValue(direccion.left(LongitudDireccion));
    };
    // Kept apart from the list so that a lock check does not close it or move its row.
    qrUsoGeneral = new db::QueryDataset(c, this);
    qrUsoGeneral->setObjectName(QStringLiteral("qrUsoGeneral"));
    // Other workstations change the file: F5 and a window active again read the list anew.
    opActualizar = (new ui::ListRefresh(this, *qrAlmacenes))->action();

    QToolBar *barra = Crear_Barra(this);
    const auto boton = [&](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono,
                           void (TFormAlmacenes::*accion)()) {
        b = Anadir_Boton(barra, nombre, icono);
        if (accion)
            connect(b, &QToolButton::clicked, this, accion);
    };
    boton(sbNuevo, "sbNuevo", QStyle::SP_FileDialogNewFolder, &TFormAlmacenes::sbNuevoClick);
    boton(sbVer, "sbVer", QStyle::SP_FileDialogContentsView, &TFormAlmacenes::sbVerClick);
    boton(sbModificar, "sbModificar", QStyle::SP_FileDialogInfoView, &TFormAlmacenes::sbModificarClick);
    boton(sbEliminar, "sbEliminar", QStyle::SP_TrashIcon, &TFormAlmacenes::sbEliminarClick);

    grAlmacenes = new ui::DataGrid(this);
    grAlmacenes->setObjectName(QStringLiteral("grAlmacenes"));
    grAlmacenes->setEditable(false);
    grAlmacenes->setSelection(ui::DataGrid::Selection::Row);
    grAlmacenes->setRowIndicatorVisible(true);
    grAlmacenes->setGridLinesVisible(true);
    grAlmacenes->setInsertDeleteKeysIgnored(true);
    grAlmacenes->setFitToWidth(true);
    grAlmacenes->addBand({.name = QStringLiteral("Almacen")});
    grAlmacenes->addBand({.name = QStringLiteral("DireccionTelefono")});
    grAlmacenes->addColumn(
        {.name = QStringLiteral("ALMACEN"), .field = QStringLiteral("ALMACEN"), .band = QStringLiteral("Almacen"), .width = 70});
    grAlmacenes->addColumn({.name = QStringLiteral("DESC_ALMACEN"),
                            .field = QStringLiteral("DESC_ALMACEN"),
                            .band = QStringLiteral("Almacen"),
                            .width = 260});
    grAlmacenes->addColumn({.name = QStringLiteral("Direccion"),
                            .field = QStringLiteral("Direccion"),
                            .band = QStringLiteral("DireccionTelefono"),
                            .width = 420,
                            .fill = true});
    grAlmacenes->addColumn({.name = QStringLiteral("ALMACEN_TELF"),
                            .field = QStringLiteral("ALMACEN_TELF"),
                            .band = QStringLiteral("DireccionTelefono"),
                            .width = 110});
    grAlmacenes->setDataset(qrAlmacenes);
    // On an empty list a double click does nothing, whereas the button shows the empty-file
    // message.
    connect(grAlmacenes, &ui::DataGrid::rowDoubleClicked, this, [this] {
        if (!vacia())
            sbModificarClick();
    });

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(barra);
    columna->addWidget(grAlmacenes, 1);
    setFixedSize(920, 480);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormAlmacenes::~TFormAlmacenes()
{
    // The grid goes first: it must not hear of the list closing.
    delete grAlmacenes;
    grAlmacenes = nullptr;
}

void TFormAlmacenes::retraducir()
{
    setWindowTitle(tr("Archivo de Almacenes"));
    sbNuevo->setText(tr("Nuevo"));
    sbVer->setText(tr("Ver"));
    sbModificar->setText(tr("Modificar"));
    sbEliminar->setText(tr("Eliminar"));
    grAlmacenes->setBandCaption(QStringLiteral("Almacen"), tr("Almacén"));
    grAlmacenes->setBandCaption(QStringLiteral("DireccionTelefono"), tr("Dirección y teléfono"));
    grAlmacenes->setColumnCaption(QStringLiteral("ALMACEN"), tr("Código"));
    grAlmacenes->setColumnCaption(QStringLiteral("DESC_ALMACEN"), tr("Almacén"));
    grAlmacenes->setColumnCaption(QStringLiteral("Direccion"), tr("Dirección"));
    grAlmacenes->setColumnCaption(QStringLiteral("ALMACEN_TELF"), tr("Teléfono"));
}

void TFormAlmacenes::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The list is opened here at the first showing only; a window hidden and shown again does not
    // go back to the first row through this event.
    if (m_mostrado)
        return;
    m_mostrado = true;
    qrAlmacenes->open();
    grAlmacenes->setFocus();
}

QString TFormAlmacenes::Almacen_Actual() const
{
    return vacia() ? QString() : qrAlmacenes->field("ALMACEN").asString();
}

// Before the first showing the list is still closed, and that counts as empty too.
bool TFormAlmacenes::vacia() const
{
    return !qrAlmacenes->isActive() || qrAlmacenes->isEmpty();
}

// Closing loses the current row, so it is found again by its code; with no code, or one deleted
// meanwhile elsewhere, the list stands on the first row.
void TFormAlmacenes::reabrir(const QString &codigo)
{
    qrAlmacenes->close();
    qrAlmacenes->open();
    if (codigo.isEmpty() || !qrAlmacenes->locate(QStringLiteral("ALMACEN"), {codigo}))
        qrAlmacenes->first();
}

// Tells whether the row is held and, if so, has already shown the message with the holder, so
// callers just return.
bool TFormAlmacenes::bloqueado(const QString &codigo)
{
    qrUsoGeneral->close();
    // The table and key are set just for the check and cleared after it; at other times this query
    // has no table to write to.
    qrUsoGeneral->setUpdateTable(QStringLiteral("BD_ALMACENES"), QStringLiteral("ALMACEN"));
    QString quien;
    const bool ocupado = core::HayRegistrosBloqueados(
        *qrUsoGeneral, QStringLiteral("SELECT * FROM BD_ALMACENES WHERE ALMACEN = :1"), QStringLiteral("1"), codigo,
        &quien);
    qrUsoGeneral->setUpdateTable(QString());
    if (ocupado)
        core::MostrarMensajeInfo(core::TDBKUVO::Con_Titular(core::slKuvo("IDS_99"), quien));
    return ocupado;
}

void TFormAlmacenes::sbNuevoClick()
{
    TFormAlmacenesFicha::Nuevo_Almacen(this);
    // No code is passed, so the list goes to the first row; it is read again whatever was done in
    // the form.
    reabrir(QString());
}

void TFormAlmacenes::sbVerClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("No existen almacenes para modificar en el archivo.", "IDS_0"));
        return;
    }
    TFormAlmacenesFicha::Consultar_Almacen(Almacen_Actual(), this);
}

void TFormAlmacenes::sbModificarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("No existen almacenes para modificar en el archivo.", "IDS_0"));
        return;
    }
    const QString codigo = Almacen_Actual();
    if (bloqueado(codigo))
        return;
    TFormAlmacenesFicha::Editar_Almacen(codigo, this);
    reabrir(codigo);
}

// Returns the message that forbids the deletion, or an empty text when nothing does. It runs on
// the list's connection, the one whose transaction sbEliminarClick has open, so its checks and the
// deletion go together.
QString TFormAlmacenes::motivoNoEliminar(const QString &codigo)
{
    db::Connection &c = qrAlmacenes->connection();
    const auto contar = [&](const char *sql) {
        db::SqlStatement s{QLatin1String(sql)};
        s.bind(QStringLiteral("1"), codigo);
        // The journal query names the warehouse twice, as :1 and :2, and the stock query only as
        // :1, so the second value is bound just where it appears.
        if (s.text().contains(QLatin1String(":2")))
            s.bind(QStringLiteral("2"), codigo);
        return c.scalar(s).toInt();
    };
    db::SqlStatement eliminado(QStringLiteral("SELECT ELIMINADO FROM BD_ALMACENES WHERE ALMACEN = :1"));
    if (c.scalar(eliminado.bind(QStringLiteral("1"), codigo)).toBool())
        return tr("No puede eliminar un almacén que tenga proyectos guardados anteriormente. ", "IDS_6");
    // Rows are counted, not quantities: a stock row at zero or a single past movement, as origin
    // or destination, is enough to refuse.
    if (contar("SELECT COUNT(*) FROM BD_STOCKS WHERE ALMACEN = :1") > 0
        || contar("SELECT COUNT(*) FROM BD_STOCKSMOV WHERE AlmacenOrigen = :1 OR AlmacenDestino = :2") > 0)
        return tr("No puede eliminar un almacén que tenga stocks asociados. ", "IDS_5");
    return {};
}

void TFormAlmacenes::sbEliminarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("El archivo de almacenes está vacío.", "IDS_2"));
        return;
    }
    const QString codigo = Almacen_Actual();
    // Checked before the question, so the user is not asked to confirm a deletion that cannot go
    // ahead.
    if (bloqueado(codigo))
        return;
    if (!core::PreguntarSiNo(tr("Quiere eliminar el almacén seleccionado?", "IDS_3")))
        return;
    // The row before the deleted one, to stand on afterwards.
    const int fila = qrAlmacenes->recNo();
    QString anterior;
    // On row 3 the cursor steps to row 2, takes its code and comes back to 3; on row 1 there is
    // none before, so the code stays empty and reabrir goes to the first row. The code to delete
    // was taken earlier, so these moves do not affect it.
    if (fila > 1) {
        qrAlmacenes->prior();
        anterior = Almacen_Actual();
        qrAlmacenes->next();
    }
    db::Connection &c = qrAlmacenes->connection();
    try {
        // The checks and the deletion in one transaction, so that no stock row or journal row
        // written meanwhile by another workstation is left naming a deleted warehouse; the
        // deletion itself is refused while another workstation holds the row.
        db::Transaction t(c);
        const QString motivo = motivoNoEliminar(codigo);
        if (!motivo.isEmpty()) {
            // Ended before the message, so that no transaction stays open while the user reads it.
            t.rollback();
            core::MostrarMensajeInfo(motivo);
            return;
        }
        db::SqlStatement borrar(QStringLiteral("DELETE FROM BD_ALMACENES WHERE ALMACEN = :1"));
        c.executeGuarded(borrar.bind(QStringLiteral("1"), codigo));
        t.commit();
    } catch (const db::DbError &e) {
        // Only a row found locked at this point becomes a message; other database errors go on to
        // the caller.
        if (e.kind() != db::ErrorKind::RecordLocked)
            throw;
        core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        return;
    }
    // Reached only after the commit: a refused deletion skips the reread and stays on the same
    // row.
    reabrir(anterior);
}

} // namespace kuvo::purchasing
