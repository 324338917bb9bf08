/*
 * Shows the chapters in an editable grid bound to one dataset and hands back the IDDETALL of the
 * current row as the chosen chapter. The tool bar and the grid's Insert and Delete keys lead to
 * the same execute methods. OK and reject both pass through cerrando, which settles a row still in
 * edit, and then close the dataset. Errors caught in the handlers end as a message in fallo, and
 * the dialog stays open. The dataset belongs to m_tablas, so the grid has to be destroyed before
 * it.
 */
#include "budgets_quick_fiebdc/rapido/tgrupoperacionsusuariform.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "pricedb/arbolgeneral/entradasusuario.h"
#include "pricedb/operaciones/tablasoperaciones.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace kuvo::budgets_quick_fiebdc {

namespace {

// The chapter's text, its place in the order and its number. The number is what OK hands back and
// what finds a chapter again; the place can change when another chapter is inserted.
const QString kDescripcion = QStringLiteral("VALOR1");
const QString kLugar = QStringLiteral("INTVALOR1");
const QString kNumero = QStringLiteral("IDDETALL");

} // namespace

TGrupOperacionsUsuariForm::TGrupOperacionsUsuariForm(core::TDBKUVO &core, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_core(core), m_tablas(std::make_unique<pricedb::TablasOperaciones>(core))
{
    setObjectName(QStringLiteral("GrupOperacionsUsuariForm"));
    // The chapters in the order the tree lists them.
    OperacioGrup().setIndexFields(QStringLiteral("IDGRUP;IDFAMILIA;INTVALOR1;IDDETALL"));

    lbTitulo = new QLabel(this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));

    const core::ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();
    // The actions are made without text; retraducir gives it to them, so that a change of language
    // reaches them too.
    auto accion = [this](const char *nombre, const char *icono, void (TGrupOperacionsUsuariForm::*ejecutar)()) {
        auto *a = new QAction(QIcon::fromTheme(QLatin1String(icono)), QString(), this);
        a->setObjectName(QLatin1String(nombre));
        connect(a, &QAction::triggered, this, ejecutar);
        return a;
    };
    NewGrupAct = accion("NewGrupAct", "folder-new", &TGrupOperacionsUsuariForm::NewGrupActExecute);
    InsGrupAct = accion("InsGrupAct", "list-add", &TGrupOperacionsUsuariForm::InsGrupActExecute);
    DelGrupAct = accion("DelGrupAct", "edit-delete", &TGrupOperacionsUsuariForm::DelGrupActExecute);
    tbGrupos = new QToolBar(this);
    tbGrupos->setObjectName(QStringLiteral("tbGrupos"));
    tbGrupos->setIconSize(QSize(16, 16));
    tbGrupos->addActions({NewGrupAct, InsGrupAct, DelGrupAct});

    GrupGd = new ui::DataGrid(this);
    GrupGd->setObjectName(QStringLiteral("GrupGd"));
    GrupGd->setEditable(true);
    GrupGd->setAllowAppend(true);
    // The grid may append a row but neither inserts nor deletes one: those go through the execute
    // methods, which give the new chapter its place and keep a chapter that is in use.
    GrupGd->setAllowInsert(false);
    GrupGd->setAllowDelete(false);
    GrupGd->setBandHeadersVisible(false);
    GrupGd->setGridLinesVisible(false);
    GrupGd->setRowIndicatorVisible(false);
    GrupGd->setFitToWidth(true);
    GrupGd->addBand({.name = QStringLiteral("Grupos")});
    GrupGd->addColumn({.name = kLugar, .field = kLugar, .visible = false, .editable = false, .focusable = false});
    GrupGd->addColumn({.name = kDescripcion, .field = kDescripcion, .width = 320,
                       .editor = std::make_shared<ui::TextEditor>(64), .fill = true});
    const QIcon capitulo = imagenes.icono(core::imagen::AgruparCapitulo);
    // Only the icon is set here; returning false leaves the painting of the cell to the grid.
    GrupGd->customDrawCell = [capitulo](QPainter &, ui::CellDraw &celda) {
        if (celda.column == kDescripcion)
            celda.icon = capitulo;
        return false;
    };
    // Takes the bare Insert and Delete keys only; with a modifier held, the key goes on to the
    // grid. Returning true marks the key as used.
    GrupGd->onKeyPress = [this](QKeyEvent *e) {
        if (e->modifiers() != Qt::NoModifier)
            return false;
        if (e->key() == Qt::Key_Insert) {
            InsGrupActExecute();
            return true;
        }
        if (e->key() == Qt::Key_Delete) {
            DelGrupActExecute();
            return true;
        }
        return false;
    };
    GrupGd->onError = [this](const std::exception_ptr &error) { fallo(error); };
    GrupGd->setDataset(&OperacioGrup());

    OkBtn = new QPushButton(this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setIcon(QIcon::fromTheme(QStringLiteral("dialog-ok")));
    // Push buttons in a QDialog are auto-default, so Enter would otherwise press one while the
    // user is working in the grid.
    OkBtn->setAutoDefault(false);
    OkBtn->setMinimumWidth(90);
    connect(OkBtn, &QPushButton::clicked, this, &TGrupOperacionsUsuariForm::OkActExecute);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setIcon(QIcon::fromTheme(QStringLiteral("dialog-cancel")));
    CancelBtn->setAutoDefault(false);
    CancelBtn->setMinimumWidth(90);
    connect(CancelBtn, &QPushButton::clicked, this, &TGrupOperacionsUsuariForm::reject);

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(OkBtn);
    pie->addWidget(CancelBtn);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(lbTitulo);
    columna->addWidget(tbGrupos);
    columna->addWidget(GrupGd, 1);
    columna->addLayout(pie);
    resize(420, 400);
    i18n::onLanguageChange(this, [this] { retraducir(); });
    // The first texts are set last, since retraducir writes on the label, the actions, the grid
    // and the buttons made above.
    retraducir();
}

// m_tablas is destroyed after this body but before QDialog deletes its child widgets, so a grid
// left to Qt would outlive the dataset it is bound to.
TGrupOperacionsUsuariForm::~TGrupOperacionsUsuariForm()
{
    // The grid lets go of the chapters before they go.
    delete GrupGd;
    GrupGd = nullptr;
}

db::TableDataset &TGrupOperacionsUsuariForm::OperacioGrup()
{
    return m_tablas->OperacioGrup();
}

void TGrupOperacionsUsuariForm::retraducir()
{
    setWindowTitle(tr("Seleccionar Capítulo"));
    lbTitulo->setText(tr("Seleccione el capítulo donde desea guardar:"));
    NewGrupAct->setText(tr("Nuevo Capítulo"));
    InsGrupAct->setText(tr("Insertar Capítulo"));
    DelGrupAct->setText(tr("Borrar Capítulo"));
    GrupGd->setColumnCaption(kDescripcion, tr("Descripción"));
    OkBtn->setText(tr("Aceptar"));
    CancelBtn->setText(tr("Cancelar"));
}

// Leaves an open dataset as it is, so it may be called before the dialog is shown and again on
// every show.
void TGrupOperacionsUsuariForm::Abrir()
{
    db::TableDataset &g = OperacioGrup();
    if (!g.isActive())
        g.open();
}

// When the chapters cannot be opened the dialog still shows: the actions return at once on the
// inactive dataset, and OK finds no chapter to take.
void TGrupOperacionsUsuariForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    try {
        Abrir();
    } catch (...) {
        fallo(std::current_exception());
    }
    GrupGd->setFocus();
}

void TGrupOperacionsUsuariForm::fallo(const std::exception_ptr &error)
{
    core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(error));
}

// Text still in a cell editor has to reach the row before the post, or it would not be saved. A
// closed dataset has nothing to save and counts as success; false means the row was not posted.
bool TGrupOperacionsUsuariForm::grabarPendiente()
{
    if (!OperacioGrup().isActive())
        return true;
    GrupGd->commitEditor();
    return GrupGd->post();
}

void TGrupOperacionsUsuariForm::editarDescripcion()
{
    GrupGd->setFocus();
    GrupGd->focusColumn(kDescripcion);
}

// Posts the row in edit first and appends nothing if that is refused. The appended row is not
// stored until it is posted in its turn.
void TGrupOperacionsUsuariForm::NewGrupActExecute()
{
    db::TableDataset &g = OperacioGrup();
    if (!g.isActive() || !grabarPendiente())
        return;
    try {
        GrupGd->setFocus();
        g.append();
    } catch (...) {
        fallo(std::current_exception());
        return;
    }
    editarDescripcion();
}

// Unlike an appended chapter, this one is written to the table at once with a default text. It is
// then found by its number and put in edit for the user to name, so cancelling that edit does not
// remove it.
void TGrupOperacionsUsuariForm::InsGrupActExecute()
{
    db::TableDataset &g = OperacioGrup();
    if (!g.isActive() || !grabarPendiente())
        return;
    try {
        // The new chapter takes the focused one's place; the shift and the row go together.
        const int lugar = g.isEmpty() ? 1 : g.field(kLugar).asInt();
        const int numero = pricedb::entradas::Nuevo_Grupo(m_core, pricedb::TablasOperaciones::TextoNuevoGrupo(), lugar);
        // The chapter was written past this dataset, so the rows must be read again before locate
        // can find it.
        g.refresh();
        g.locate(kNumero, {numero});
        g.edit();
    } catch (...) {
        fallo(std::current_exception());
        return;
    }
    editarDescripcion();
}

void TGrupOperacionsUsuariForm::DelGrupActExecute()
{
    db::TableDataset &g = OperacioGrup();
    if (!g.isActive() || g.isEmpty())
        return;
    try {
        // An appended chapter that was never posted is not in the table, so cancelling it is
        // enough and nothing is asked.
        if (g.state() == db::Dataset::State::Insert) {
            GrupGd->cancelEdit();
            g.cancel();
            return;
        }
        // A stored chapter in edit loses its unsaved changes first; only then is it checked and
        // the question put.
        if (g.isEditing()) {
            GrupGd->cancelEdit();
            g.cancel();
        }
        // The operations keep the number of their chapter: a chapter in use stays.
        if (pricedb::entradas::Grupo_Tiene_Operaciones(m_core, g.field(kNumero).asInt())) {
            core::MostrarMensajeInfo(tr("No se pueden borrar grupos con operaciones"));
            return;
        }
        if (core::PreguntarAceptarCancelar(tr("Borrar el grupo de operaciones?")))
            g.remove();
    } catch (...) {
        fallo(std::current_exception());
    }
}

// The grid and the dataset are both asked, since a cell editor may be open while the row itself is
// not yet in edit. Declining to save drops the changes and lets the dialog close.
bool TGrupOperacionsUsuariForm::cerrando()
{
    db::TableDataset &g = OperacioGrup();
    if (!g.isActive() || (!GrupGd->isEditing() && !g.isEditing()))
        return true;
    if (core::PreguntarAceptarCancelar(
            tr("Esta editando un registro. ¿Quiere guardar los cambios en el registro actual?")))
        // A refused row stays in edit and the dialog open.
        return grabarPendiente();
    GrupGd->cancelEdit();
    g.cancel();
    return true;
}

void TGrupOperacionsUsuariForm::OkActExecute()
{
    try {
        if (!cerrando())
            return;
        db::TableDataset &g = OperacioGrup();
        // Read after cerrando and before the close: if the user discarded a row, the chapter taken
        // is the one that is current afterwards. A closed or empty list gives 0, which is turned
        // away below.
        const int numero = g.isActive() && !g.isEmpty() ? g.field(kNumero).asInt() : 0;
        // An operation needs a chapter that exists to be found again in the tree.
        if (numero <= 0) {
            core::MostrarMensajeInfo(tr("Seleccione un capítulo donde guardar la operación."));
            return;
        }
        m_capitulo = numero;
    } catch (...) {
        fallo(std::current_exception());
        return;
    }
    OperacioGrup().close();
    accept();
}

// Esc and the window's close button arrive here as well, since QDialog sends both to reject. The
// choice is reset to 0 only once the dialog really closes, so a kept row or an error leaves
// everything as it was.
void TGrupOperacionsUsuariForm::reject()
{
    try {
        if (!cerrando())
            return;
    } catch (...) {
        fallo(std::current_exception());
        return;
    }
    OperacioGrup().close();
    m_capitulo = 0;
    QDialog::reject();
}

} // namespace kuvo::budgets_quick_fiebdc
