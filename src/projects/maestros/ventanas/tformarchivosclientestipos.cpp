/*
 * Edits the customer types in a grid bound directly to the BD_SECTOR table. New rows and deletions
 * go through the buttons, while tbSectorBeforePost checks a row's code before it is stored.
 * Closing passes through reject and guardarPendiente, which store or drop the pending row first.
 * Mostrar opens the table before the dialog appears and closes it afterwards.
 */
#include "projects/maestros/ventanas/tformarchivosclientestipos.h"

#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {

void TFormArchivosClientesTipos::Mostrar_Tipos()
{
    TFormArchivosClientesTipos form;
    form.Mostrar();
}

TFormArchivosClientesTipos::TFormArchivosClientesTipos(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormArchivosClientesTipos"));
    core::TDBKUVO *dm = core::DBKUVO();
    // Checked before the table is created, since it needs the connection; the caller gets the
    // exception instead of a dialog.
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    tbSector = new db::TableDataset(dm->dbKuvoConst2(), QStringLiteral("BD_SECTOR"), this);
    tbSector->setObjectName(QStringLiteral("tbSector"));
    tbSector->setIndexFields(QStringLiteral("SECTOR"));
    // The check hangs on the table and not on one button, so it covers rows posted from the grid,
    // from "Nuevo" and on closing.
    tbSector->beforePost = [this](db::Dataset &d) { tbSectorBeforePost(d); };

    lbAyuda = new QLabel(this);
    lbAyuda->setObjectName(QStringLiteral("lbAyuda"));
    grTipos = new ui::DataGrid(this);
    grTipos->setObjectName(QStringLiteral("grTipos"));
    grTipos->setEditable(true);
    // The grid itself may only change existing cells. A row deleted from the keyboard would skip
    // the count of customers in bbEliminarClick, and one added there would lack the initial values
    // of bbNuevoClick.
    grTipos->setAllowInsert(false);
    grTipos->setAllowDelete(false);
    grTipos->setAllowAppend(false);
    grTipos->setInsertDeleteKeysIgnored(true);
    grTipos->setBandHeadersVisible(false);
    grTipos->setFitToWidth(true);
    grTipos->addBand({.name = QStringLiteral("Tipos")});
    grTipos->addColumn({.name = QStringLiteral("SECTOR"), .field = QStringLiteral("SECTOR"), .width = 70});
    grTipos->addColumn({.name = QStringLiteral("SECDES"), .field = QStringLiteral("SECDES"), .width = 260});
    grTipos->setDataset(tbSector);
    grTipos->onError = [this](const std::exception_ptr &error) { avisar(error); };

    bbNuevo = new QPushButton(this);
    bbNuevo->setObjectName(QStringLiteral("bbNuevo"));
    connect(bbNuevo, &QPushButton::clicked, this, &TFormArchivosClientesTipos::bbNuevoClick);
    bbEliminar = new QPushButton(this);
    bbEliminar->setObjectName(QStringLiteral("bbEliminar"));
    connect(bbEliminar, &QPushButton::clicked, this, &TFormArchivosClientesTipos::bbEliminarClick);
    bbCerrar = new QPushButton(this);
    bbCerrar->setObjectName(QStringLiteral("bbCerrar"));
    connect(bbCerrar, &QPushButton::clicked, this, &TFormArchivosClientesTipos::reject);
    for (QPushButton *b : {bbNuevo, bbEliminar, bbCerrar}) {
        // In a QDialog, push buttons are auto-default, so Enter pressed while typing in the grid
        // could otherwise trigger one of them.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }

    auto *botones = new QHBoxLayout;
    botones->addWidget(bbNuevo);
    botones->addWidget(bbEliminar);
    botones->addStretch(1);
    botones->addWidget(bbCerrar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(lbAyuda);
    columna->addWidget(grTipos, 1);
    columna->addLayout(botones);
    resize(400, 360);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Left to QObject, the children would be destroyed with the table, created first, ahead of the
// grid. Deleting the grid by hand also takes it off the dialog's child list, so it is not deleted
// twice.
TFormArchivosClientesTipos::~TFormArchivosClientesTipos()
{
    // The grid goes first: it must not hear of the table closing.
    delete grTipos;
    grTipos = nullptr;
}

void TFormArchivosClientesTipos::retraducir()
{
    setWindowTitle(tr("Tipos de Cliente"));
    lbAyuda->setText(tr("Introducción de Tipos de Cliente"));
    grTipos->setColumnCaption(QStringLiteral("SECTOR"), tr("Código"));
    grTipos->setColumnCaption(QStringLiteral("SECDES"), tr("Descripción"));
    bbNuevo->setText(tr("Nuevo"));
    bbEliminar->setText(tr("Eliminar"));
    bbCerrar->setText(tr("Cerrar"));
}

void TFormArchivosClientesTipos::Mostrar()
{
    tbSector->open();
    ui::dialogs().execDialog(this);
    // reject has normally settled the pending row by now; one still in edit is discarded before
    // the table closes.
    if (tbSector->isEditing())
        tbSector->cancel();
    tbSector->close();
}

void TFormArchivosClientesTipos::reject()
{
    // "Cerrar", Esc and the close box: what was typed is not lost.
    if (guardarPendiente())
        QDialog::reject();
}

bool TFormArchivosClientesTipos::guardarPendiente()
{
    if (!tbSector->isActive())
        return true;
    // The text in the open cell editor must reach the row first, or the test below would judge old
    // values.
    grTipos->commitEditor();
    // Only a new row with a blank code and the initial description counts as untouched and is
    // dropped. With a blank code but "Hoteles" as description it goes on to post, where
    // tbSectorBeforePost refuses it and the dialog stays open.
    if (tbSector->state() == db::Dataset::State::Insert && tbSector->field("SECTOR").asString().trimmed().isEmpty()
        && tbSector->field("SECDES").asString() == tr("Nuevo...")) {
        tbSector->cancel();
        return true;
    }
    return grTipos->post();
}

void TFormArchivosClientesTipos::avisar(const std::exception_ptr &error, const QString &accion)
{
    // The two refusals a user can act on in their words; anything else as the database said it.
    QString motivo = ui::exceptionMessage(error);
    // Rethrowing is the way to learn the type behind an exception_ptr; a null one must not be
    // rethrown, hence the test. Errors of other types keep the general message set above.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const db::DbError &e) {
        // This can still happen after the count in tbSectorBeforePost, when another user stores
        // the same code between the count and the post.
        if (e.kind() == db::ErrorKind::UniqueViolation)
            motivo = tr("El código ya existe. Introduzca un código distinto.");
        else if (e.kind() == db::ErrorKind::RecordLocked)
            motivo = tr("Este registro está siendo modificado por otro usuario.");
    } catch (...) {
    }
    core::MostrarMensajeError(accion.isEmpty() ? motivo : accion + u'\n' + motivo);
}

void TFormArchivosClientesTipos::tbSectorBeforePost(db::Dataset &tipos)
{
    const QString codigo = tipos.field("SECTOR").asString().trimmed();
    // An empty code would read as "unclassified" in the customer record's type list.
    if (codigo.isEmpty()) {
        core::MostrarMensajeInfo(tr("Debe indicar el código del tipo de cliente."));
        grTipos->setFocus();
        throw db::Abort();
    }
    // The trimmed code is written back, so " 05" is stored as "05" and compared in that form.
    tipos.field("SECTOR").setValue(codigo);
    const bool nuevo = tipos.state() == db::Dataset::State::Insert;
    const QString anterior = nuevo ? QString() : tipos.field("SECTOR").oldValue().toString();
    // An existing row whose code is unchanged must skip the count, because it would find itself.
    // Editing only the description of "05" returns here; changing "05" to "07" goes on to look for
    // "07".
    if (!nuevo && codigo == anterior)
        return;
    db::SqlStatement s("SELECT COUNT(*) FROM BD_SECTOR WHERE SECTOR = :1");
    s.bind(QStringLiteral("1"), codigo);
    if (tbSector->connection().scalar(s).toInt() > 0) {
        core::MostrarMensajeInfo(tr("El código ya existe. Introduzca un código distinto."));
        grTipos->setFocus();
        // Abort stops the post once the user has been told the reason, so the row is not stored.
        throw db::Abort();
    }
}

void TFormArchivosClientesTipos::bbNuevoClick()
{
    // The row being typed goes first; when it cannot be stored the user has been told why.
    if (!grTipos->post())
        return;
    try {
        if (!tbSector->append())
            return;
        // The code starts blank because the user must supply it. Together with the description set
        // next, it is the pattern by which guardarPendiente recognises an unfilled row, so the two
        // places must change together.
        tbSector->field("SECTOR").setValue(QString());
        tbSector->field("SECDES").setValue(tr("Nuevo..."));
    } catch (...) {
        avisar(std::current_exception(), tr("No se ha podido añadir un tipo de cliente."));
        return;
    }
    grTipos->setFocus();
    grTipos->focusColumn(QStringLiteral("SECTOR"));
}

void TFormArchivosClientesTipos::bbEliminarClick()
{
    // Read before the cancel below, which ends the insert and with it the evidence that the row
    // was new.
    const bool eraNueva = tbSector->state() == db::Dataset::State::Insert;
    if (grTipos->isEditing())
        grTipos->cancelEdit();
    tbSector->cancel();
    // A row never stored was only discarded.
    if (eraNueva || !tbSector->isActive() || tbSector->isEmpty())
        return;
    const QString codigo = tbSector->field("SECTOR").asString();
    db::SqlStatement s("SELECT COUNT(*) FROM BD_CLIEN WHERE SECTOR = :1");
    s.bind(QStringLiteral("1"), codigo);
    // A type used by even one customer is refused before the confirmation is asked; only a count
    // of zero reaches the question.
    if (tbSector->connection().scalar(s).toInt() > 0) {
        core::MostrarMensajeInfo(tr("No se pueden borrar los Tipos que tienen Clientes asignados"));
        return;
    }
    if (core::PreguntarAceptarCancelar(tr("¿Confirma que desea eliminar el tipo de cliente actual?")))
        tbSector->remove();
}

} // namespace kuvo::projects
