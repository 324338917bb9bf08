/*
 * Lets the user choose the chapter of the user base in which to save, and add, insert, rename or
 * delete chapters on the way. The list is the data module's taCap, which outlives the dialog, so
 * an open edit must be posted or cancelled before the dialog goes. The chapter actions first
 * settle that edit through grabarPendiente and read the chapters with capitulos; inserting and
 * deleting then renumber them with escribirCodigos. CODIGOVAL identifies a chapter, while CODIGO
 * gives its position and changes with renumbering. SeleccionarCapituloBD runs the dialog and hands
 * back the CODIGOVAL of the current chapter.
 */
#include "pricedb/dialogos/tptofiebdcguardaroperfrm.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/operaciones/avisosbaseprecios.h"
#include "platform/db/keylessdataset.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// The user chapters: nodes of base 1 under the group "D".
const char *const SqlCapitulos =
    "SELECT CODIGO, CODIGOVAL FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND TIPONODO = 0 AND CODIGOPADRE = 'D'";
// Matched on CODIGOVAL because CODIGO is ambiguous halfway through a shift: once C002 has become
// C003, two rows carry C003 until the next update.
const char *const SqlCodigo = "UPDATE BD_FIEBDCNODOS SET CODIGO = :codigo "
                              "WHERE IDBD = 1 AND TIPONODO = 0 AND CODIGOPADRE = 'D' AND CODIGOVAL = :serial";

TFrmImportarBDFIEBDCDM &fiebdc()
{
    TFrmImportarBDFIEBDCDM *dm = FrmImportarBDFIEBDCDM();
    if (!dm)
        throw std::logic_error("The chapter dialog needs the price-base data module.");
    return *dm;
}

// The number of a chapter code: what follows its first character; 0 when it is no number.
int numeroCodigo(const QString &codigo)
{
    bool ok = false;
    const int n = codigo.mid(1).toInt(&ok);
    return ok ? n : 0;
}

QString codigoDeNumero(int numero)
{
    // Padding only fills up to three digits and cuts nothing: 7 gives C007, 1000 gives C1000.
    return u'C' + QString::number(numero).rightJustified(3, u'0');
}

} // namespace

TPtoFIEBDCGuardarOperFrm::TPtoFIEBDCGuardarOperFrm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PtoFIEBDCGuardarOperFrm"));
    setModal(true);
    TFrmImportarBDFIEBDCDM &dm = fiebdc();
    try {
        dm.Crear_Base_Usuario();
        // The list stays open with the data module: read again, it shows other users' chapters.
        if (taCap().isActive())
            taCap().refresh();
        else
            taCap().open();
    } catch (const db::DbError &e) {
        // The list shows what it can; the user base is made again on the next use.
        if (core::TDBKUVO *core = core::DBKUVO())
            core->log(QStringLiteral("Seleccionar Capítulo: ") + e.message());
    }

    LbAyuda = new QLabel(this);
    LbAyuda->setObjectName(QStringLiteral("LbAyuda"));
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto accion = [this](const char *nombre, void (TPtoFIEBDCGuardarOperFrm::*ejecutar)()) {
        return ui::makeAction(this, nombre, ejecutar);
    };
    NewGrupAct = accion("NewGrupAct", &TPtoFIEBDCGuardarOperFrm::NewGrupActExecute);
    InsGrupAct = accion("InsGrupAct", &TPtoFIEBDCGuardarOperFrm::InsGrupActExecute);
    DelGrupAct = accion("DelGrupAct", &TPtoFIEBDCGuardarOperFrm::DelGrupActExecute);
    for (QAction *a : {NewGrupAct, InsGrupAct, DelGrupAct})
        ToolBar1->addAction(a);
    OkAct = new QAction(this);
    OkAct->setObjectName(QStringLiteral("OkAct"));
    connect(OkAct, &QAction::triggered, this, &TPtoFIEBDCGuardarOperFrm::accept);
    CancelAct = new QAction(this);
    CancelAct->setObjectName(QStringLiteral("CancelAct"));
    connect(CancelAct, &QAction::triggered, this, &QDialog::reject);

    GrupGd = new ui::DataGrid(this);
    GrupGd->setObjectName(QStringLiteral("GrupGd"));
    GrupGd->setEditable(true);
    GrupGd->setBandHeadersVisible(false);
    GrupGd->setFitToWidth(true);
    GrupGd->addBand({.name = QStringLiteral("GrupTv")});
    GrupGd->addColumn({.name = QStringLiteral("Icono"), .width = 24, .editable = false, .focusable = false});
    GrupGd->addColumn({.name = QStringLiteral("CODIGO"), .field = QStringLiteral("CODIGO"), .visible = false, .editable = false});
    GrupGd->addColumn({.name = QStringLiteral("RESUMEN"),
                       .field = QStringLiteral("RESUMEN"),
                       .width = 400,
                       .editor = std::make_shared<ui::TextEditor>(250)});
    GrupGd->customDrawCell = [icono = core::ImagenesKuvo::instance().icono(core::imagen::AgruparCapitulo)](
                                 QPainter &, ui::CellDraw &celda) {
        if (celda.column == QLatin1String("Icono"))
            celda.icon = icono;
        return false;
    };
    GrupGd->onKeyPress = [this](QKeyEvent *e) { return GrupTvKeyDown(e); };
    GrupGd->setDataset(&taCap());

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Push buttons in a QDialog are auto-default; without this, Enter could press one and close
    // the dialog while a chapter name is being typed.
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, OkAct, &QAction::trigger);
    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Aceptar->setAutoDefault(false);
    connect(Btn_Aceptar, &QPushButton::clicked, CancelAct, &QAction::trigger);
    for (QPushButton *b : {BitBtn1, Btn_Aceptar})
        b->setMinimumWidth(90);

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(BitBtn1);
    pie->addWidget(Btn_Aceptar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(LbAyuda);
    columna->addWidget(ToolBar1);
    columna->addWidget(GrupGd, 1);
    columna->addLayout(pie);
    resize(640, 440);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TPtoFIEBDCGuardarOperFrm::~TPtoFIEBDCGuardarOperFrm()
{
    // What is being typed is kept; a row that cannot be posted is dropped, not left in edit.
    try {
        // The editor's text goes into the row first and checkBrowseMode settles the row
        // afterwards; the other way round the typed text would be missed.
        if (GrupGd->isEditing())
            GrupGd->commitEditor();
        if (!taCap().checkBrowseMode())
            taCap().cancel();
    } catch (const std::exception &e) {
        // Reached when the commit or the post throws. A destructor must not let that exception
        // out, so the error goes to the log.
        taCap().cancel();
        if (core::TDBKUVO *core = core::DBKUVO())
            core->log(QStringLiteral("Seleccionar Capítulo: ") + QString::fromUtf8(e.what()));
    }
    // The grid goes first: the list stays with the data module.
    delete GrupGd;
    GrupGd = nullptr;
}

void TPtoFIEBDCGuardarOperFrm::retraducir()
{
    setWindowTitle(tr("Seleccionar Capítulo"));
    LbAyuda->setText(tr("Seleccione el capítulo donde desea guardar:"));
    NewGrupAct->setText(tr("Nuevo Capítulo"));
    InsGrupAct->setText(tr("Insertar Capítulo"));
    DelGrupAct->setText(tr("Borrar Capítulo"));
    GrupGd->setColumnCaption(QStringLiteral("CODIGO"), tr("Código"));
    GrupGd->setColumnCaption(QStringLiteral("RESUMEN"), tr("Descripción"));
    BitBtn1->setText(tr("Aceptar"));
    Btn_Aceptar->setText(tr("Cancelar"));
}

db::Dataset &TPtoFIEBDCGuardarOperFrm::taCap() const
{
    return fiebdc().taCap();
}

// C007 gives C008 and C999 gives C1000. A code of fewer than two characters counts as number 1 and
// gives C002; one whose rest is no number counts as 0 and gives C001.
QString TPtoFIEBDCGuardarOperFrm::SiguienteCodigoCapitulo(const QString &codigo)
{
    const QString c = codigo.trimmed();
    return codigoDeNumero((c.size() < 2 ? 1 : numeroCodigo(c)) + 1);
}

// Reads the database and not the list, so what is still being edited in the list is not in the
// result; the actions therefore call grabarPendiente first.
QList<TPtoFIEBDCGuardarOperFrm::Capitulo> TPtoFIEBDCGuardarOperFrm::capitulos() const
{
    QList<Capitulo> lista;
    QSqlQuery q = core::DBKUVO()->dbKuvoConst2().exec(db::SqlStatement(SqlCapitulos));
    while (q.next())
        lista.append({q.value(0).toString().trimmed(), q.value(1).toInt()});
    // By number: «C1000» comes after «C999», where the text order would put it after «C100».
    std::sort(lista.begin(), lista.end(), [](const Capitulo &a, const Capitulo &b) {
        const int na = numeroCodigo(a.codigo);
        const int nb = numeroCodigo(b.codigo);
        if (na != nb)
            return na < nb;
        // Equal numbers, such as those of several codes without a valid number, fall back to the
        // text and then to the serial, so the order does not depend on how the rows arrive.
        return a.codigo != b.codigo ? a.codigo < b.codigo : a.serial < b.serial;
    });
    return lista;
}

// True when no edit is left open, so the caller may move, read again or renumber. On false the
// caller has to stop and leave the row to the user; a database error has already been shown here.
bool TPtoFIEBDCGuardarOperFrm::grabarPendiente()
{
    try {
        if (GrupGd->isEditing() && !GrupGd->post())
            return false;
        return taCap().checkBrowseMode();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Error(e));
        return false;
    }
}

// Opens a new row and leaves it in edit for the user to type the name; it is posted later, by the
// next chapter action, by accept or by the destructor.
void TPtoFIEBDCGuardarOperFrm::capituloNuevo(bool alFinal, const QString &codigo)
{
    // The data module's new-record rule gives it the base, the kind, the parent and the serial.
    try {
        if (!(alFinal ? taCap().append() : taCap().insert()))
            return;
        taCap().field("CODIGO").setValue(codigo);
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Error(e));
        return;
    }
    // The name is typed at once.
    GrupGd->setFocus();
    GrupGd->focusColumn(QStringLiteral("RESUMEN"));
}

// Deletes the chapter with serial borrar, where 0 means none, writes the new codes and puts the
// list on volverA. The result speaks only of the write: an error while reading the list again is
// shown but does not turn it false.
bool TPtoFIEBDCGuardarOperFrm::escribirCodigos(const QList<Capitulo> &nuevos, int borrar, int volverA)
{
    db::Dataset &cap = taCap();
    db::Connection &c = core::DBKUVO()->dbKuvoConst2();
    bool bien = true;
    GrupGd->beginUpdate();
    try {
        db::Transaction tx(c);
        // The row goes through the list, which refuses it while another user edits it.
        if (borrar != 0 && cap.locate(QStringLiteral("CODIGOVAL"), {borrar}))
            cap.remove();
        for (const Capitulo &k : nuevos)
            c.execute(db::SqlStatement(SqlCodigo).bind(QStringLiteral("codigo"), k.codigo).bind(QStringLiteral("serial"), k.serial));
        // Reached only when the deletion and the updates ran without an exception, so a
        // half-shifted numbering is not committed.
        tx.commit();
    } catch (const db::DbError &e) {
        bien = false;
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Error(e));
    }
    try {
        // The updates went past the list, so it must be read again to show the new codes; after a
        // failed write this brings it back to what the database holds.
        cap.refresh();
        // volverA may match no row, as when 0 is passed after the only chapter was deleted; the
        // list then goes to its last row, if it has one.
        if (!cap.locate(QStringLiteral("CODIGOVAL"), {volverA}))
            cap.last();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Error(e));
    }
    GrupGd->endUpdate();
    return bien;
}

void TPtoFIEBDCGuardarOperFrm::NewGrupActExecute()
{
    if (!grabarPendiente())
        return;
    const QList<Capitulo> lista = capitulos();
    // One past the highest number, so gaps are not filled: after C001 and C005 comes C006.
    const QString codigo = lista.isEmpty() ? codigoDeNumero(1) : SiguienteCodigoCapitulo(lista.constLast().codigo);
    AvisosBasePrecios::Liberar_Arbol_Operaciones();
    capituloNuevo(true, codigo);
}

void TPtoFIEBDCGuardarOperFrm::InsGrupActExecute()
{
    if (!grabarPendiente())
        return;
    db::Dataset &cap = taCap();
    if (cap.isEmpty()) {
        NewGrupActExecute();
        return;
    }
    const int actual = cap.field("CODIGOVAL").asInt();
    const QList<Capitulo> lista = capitulos();
    const auto es = std::find_if(lista.cbegin(), lista.cend(), [actual](const Capitulo &k) { return k.serial == actual; });
    if (es == lista.cend())
        return;
    const QString recordado = es->codigo;
    // The current chapter and those after it move one code on; the new one takes its code.
    QList<Capitulo> nuevos;
    for (auto k = es; k != lista.cend(); ++k)
        nuevos.append({SiguienteCodigoCapitulo(k->codigo), k->serial});
    // The shift must be stored before the new row is made: with C001 to C003 and C002 current, the
    // old C002 and C003 become C003 and C004, which frees C002. The list returns to the same
    // chapter by its serial, so the new row is inserted there.
    if (!escribirCodigos(nuevos, 0, actual))
        return;
    AvisosBasePrecios::Liberar_Arbol_Operaciones();
    capituloNuevo(false, recordado);
}

void TPtoFIEBDCGuardarOperFrm::DelGrupActExecute()
{
    if (!grabarPendiente())
        return;
    db::Dataset &cap = taCap();
    if (cap.isEmpty())
        return;
    const int serial = cap.field("CODIGOVAL").asInt();
    const QString codigo = cap.field("CODIGO").value().toString().trimmed();
    if (fiebdc().Capitulo_Con_Partidas(QString::number(serial))) {
        core::MostrarMensajeInfo(tr("No se pueden borrar capítulos con operaciones"));
        return;
    }
    if (!core::PreguntarAceptarCancelar(tr("¿Borrar el capítulo?")))
        return;
    // The remaining chapters are numbered from 1 without gaps: deleting C002 out of C001, C002 and
    // C005 leaves C001 and C002, the latter being the old C005, and the list goes to it.
    QList<Capitulo> nuevos;
    for (const Capitulo &k : capitulos())
        if (k.serial != serial)
            nuevos.append({codigoDeNumero(int(nuevos.size()) + 1), k.serial});
    // On the chapter that now has the deleted code, else on the last one.
    int volverA = nuevos.isEmpty() ? 0 : nuevos.constLast().serial;
    for (const Capitulo &k : nuevos)
        if (k.codigo == codigo)
            volverA = k.serial;
    if (escribirCodigos(nuevos, serial, volverA))
        AvisosBasePrecios::Liberar_Arbol_Operaciones();
}

// True means the key was used here. With Shift, Ctrl or Alt held the key is left alone, but the
// keypad flag is masked out, so the keypad's Down, Insert and Delete work as well.
bool TPtoFIEBDCGuardarOperFrm::GrupTvKeyDown(QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QAction *accion = nullptr;
    switch (event->key()) {
    case Qt::Key_Down: {
        const db::Dataset &cap = taCap();
        // The last row loaded counts as the end only if nothing more can be fetched; otherwise
        // Down would start a new chapter in the middle of the list.
        const bool ultima = cap.isEmpty() || (cap.currentRow() == cap.rowCount() - 1 && !cap.canFetchMore());
        if (!ultima)
            return false;
        accion = NewGrupAct;
        break;
    }
    case Qt::Key_Insert:
        accion = InsGrupAct;
        break;
    case Qt::Key_Delete:
        accion = DelGrupAct;
        break;
    default:
        return false;
    }
    event->accept();
    accion->trigger();
    return true;
}

// A row that cannot be posted keeps the dialog open, so the chapter is stored by the time
// SeleccionarCapituloBD reads its serial.
void TPtoFIEBDCGuardarOperFrm::accept()
{
    if (!grabarPendiente())
        return;
    QDialog::accept();
}

bool SeleccionarCapituloBD(QString &serial)
{
    serial.clear();
    const auto form = std::make_unique<TPtoFIEBDCGuardarOperFrm>();
    if (ui::dialogs().execDialog(form.get()) != QDialog::Accepted)
        return false;
    const db::Dataset &cap = form->taCap();
    // Accepting with an empty or unopened list still returns true but leaves serial empty, so a
    // caller has to look at both.
    if (cap.isActive() && !cap.isEmpty())
        serial = QString::number(cap.field("CODIGOVAL").asInt());
    return true;
}

} // namespace kuvo::pricedb
