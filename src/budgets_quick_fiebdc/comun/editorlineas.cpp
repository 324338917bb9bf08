/*
 * Holds what a budget line editor window needs around its grid: actions, tool band, status bar,
 * opening, closing and the commands on the focused line. Showing the window opens the budget at
 * once, but the numbering prompt for an empty one waits for the first paint and a queued call. The
 * commands here that number, search, move or duplicate go through grabar() first and stop if the
 * row cannot be posted. Preparar_Avisos collects a row's warnings and starts the timer that shows
 * them. Construir_Acciones must run before Construir_Banda, which places its actions in the menus
 * and tool bar.
 */
#include "budgets_quick_fiebdc/comun/editorlineas.h"

#include "budgets/editor/piezaseditor.h"
#include "budgets_quick_fiebdc/comun/ventanaeditor.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QPaintEvent>
#include <QShowEvent>

#include <utility>

namespace kuvo::budgets_quick_fiebdc {

EditorLineas::EditorLineas(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &lineas,
                           QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_core(core), m_partides(partides), m_lineas(lineas)
{
    // Closing only hides the window; the object stays with its owner and can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

int EditorLineas::Proyecto() const
{
    // Read from the profile row on each call, so the result follows a change of project with no
    // copy to keep in step.
    return m_core.perfilTb().field("IDPROYECT").asInt();
}

void EditorLineas::closeEvent(QCloseEvent *event)
{
    // Confirmation is asked only while the lines are alive and this opening has not been closed
    // yet. A refusal ignores the event, so the window stays up and Cerrar is not reached.
    if (m_lineasVivas && m_abierto && !m_cerrado) {
        if (!budgets::Confirmar_Cierre_Editor({GridOperacions})) {
            event->ignore();
            return;
        }
        Cerrar();
    }
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- numbering, find, positions

void EditorLineas::Configurar_Numeracion()
{
    PiezasEditorRapido::Aplicar_Numeracion(m_core, *GridOperacions, AppendUObraAct, InsertUObraAct, SelectNumeracioAct);
    // Runs after the numbering has handled the append, insert and numbering actions, so the
    // enabled state set here is the one that stands.
    Habilitar_Acciones();
}

// Skips the headings before the first line: with two headings on top it advances twice. With no
// line at all, or no rows, it ends at eof, so callers cannot count on a current line.
void EditorLineas::Ir_Primera_Operacion()
{
    db::TableDataset &l = Lineas();
    l.first();
    while (!l.eof() && !Es_Linea(l))
        l.next();
}

// The place is kept as codes and not as a row number, so GotoBookMarkRecord can seek it after the
// rows have been read again or have shifted.
void EditorLineas::SetBookMarkRecord(const QString &codBas, int codPartA, int codPartB, int codPartC)
{
    m_marcaCodBas = codBas;
    m_marcaA = codPartA;
    m_marcaB = codPartB;
    m_marcaC = codPartC;
}

void EditorLineas::GotoBookMarkRecord()
{
    Ir_A_Posicion(Lineas(), {m_marcaCodBas, m_marcaA, m_marcaB, m_marcaC});
}

bool EditorLineas::Permitir_Cambio_Estructura(budgets::CambioEstructura cambio)
{
    return budgets::GuardasEstructura::Permitir_Cambio_Estructura(m_core, Proyecto(), cambio);
}

void EditorLineas::SelectNumeracioActExecute()
{
    // Nothing is numbered if the pending edit cannot be posted. The two callbacks let the
    // numbering step set up the actions again and put the cursor on the first line without knowing
    // this class.
    if (grabar())
        PiezasEditorRapido::Numerar(m_core, Lineas(), this, [this] { Configurar_Numeracion(); },
                                    [this] { Ir_Primera_Operacion(); }, AppendAct);
}

void EditorLineas::BuscarActExecute()
{
    // The order matters: hayLineas() shows a message when there are no lines, and that message
    // should not follow a failed post.
    if (grabar() && hayLineas())
        PiezasEditorRapido::Buscar(m_core, m_partides, Lineas(), this);
}

void EditorLineas::AppendMnPopup()
{
    db::SqlStatement anexas("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND ESANEXO = TRUE");
    // Counted each time the menu is about to open, since annexes may have come or gone: a count of
    // 0 enables appending a chapter, 1 or more disables it. The state belongs to the action, so
    // its Ctrl+A shortcut obeys it too.
    AppendCapitolAct->setEnabled(m_core.Entero_SQL(anexas.bind(QStringLiteral("p"), Proyecto())) == 0);
}

// ---------------------------------------------------------------- the focused row

bool EditorLineas::esLinea() const
{
    const db::TableDataset &l = m_lineas;
    // The state tests come first because Es_Linea reads the current row, which a closed or empty
    // dataset, or one at eof, does not have.
    return l.isActive() && !l.isEmpty() && !l.eof() && Es_Linea(l);
}

// Reads the flag of whatever row is current, headings included, so a caller that means a line must
// also ask esLinea().
bool EditorLineas::certificada() const
{
    const db::TableDataset &l = m_lineas;
    return l.isActive() && !l.isEmpty() && l.field("estaCertificat").asBool();
}

bool EditorLineas::hayLineas()
{
    if (Lineas().isActive() && !Lineas().isEmpty())
        return true;
    core::MostrarMensajeInfo(PiezasEditorRapido::tr("No hay líneas de presupuesto definidas."));
    return false;
}

// Saves from the outside in: the open cell editor, then the window's own pending work, then the
// row. Posting the row first would miss text still being typed. It also returns true with nothing
// to post, even on a closed dataset, so true does not mean that there is a line.
bool EditorLineas::grabar()
{
    if (GridOperacions->isEditing())
        GridOperacions->commitEditor();
    Post_Pendientes();
    db::TableDataset &l = Lineas();
    return !l.isActive() || !l.isEditing() || l.post();
}

// ---------------------------------------------------------------- showing

void EditorLineas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || m_abierto)
        return;
    // Raised before the budget is opened, so another show event arriving meanwhile does not open
    // it twice.
    m_abierto = true;
    m_cerrado = false;
    Abrir_Presupuesto();
    // With the project's name in its band.
    budgets::Tamano_Editor(*this, *pnlSuperior);
    m_trasMostrar = true;
    // Asks for a paint, since paintEvent is where m_trasMostrar is used up.
    update();
}

// The exchange lowers the flag on the first paint, so later repaints queue nothing. The call is
// queued because it may open a dialog, which must not happen inside a paint event.
void EditorLineas::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // What follows showing waits until the window is on the screen.
    if (std::exchange(m_trasMostrar, false))
        QMetaObject::invokeMethod(this, &EditorLineas::WMTrasMostrar, Qt::QueuedConnection);
}

void EditorLineas::WMTrasMostrar()
{
    // The window may have been closed between the queuing and this call, so its state is tested
    // again. Only an empty budget leads to the numbering prompt, and trigger() does nothing if the
    // action is disabled.
    if (m_abierto && Lineas().isActive() && Lineas().isEmpty())
        SelectNumeracioAct->trigger();
}

void EditorLineas::log(const QString &donde, const std::exception &e)
{
    // The three-argument arg() replaces its markers in one pass, so a "%1" inside the error text
    // stays as it is; chained calls could replace it.
    m_core.log(QStringLiteral("%1 %2: %3").arg(objectName(), donde, QString::fromUtf8(e.what())));
}

// ---------------------------------------------------------------- line entry

void EditorLineas::Preparar_Avisos()
{
    m_ceros = budgets::Ceros_Linea(Lineas());
    // certificada() alone would also answer for a heading, hence the esLinea() test beside it.
    m_avisos = PiezasEditorRapido::Avisos_Linea(Lineas(), esLinea(), esLinea() && certificada());
    if (!m_avisos.isEmpty())
        MessageTmr->start();
}

bool EditorLineas::Medicion_Descompuesta(int idProyect, int numreg)
{
    return budgets::Medicion_Descompuesta(m_core, idProyect, numreg);
}

void EditorLineas::Actualizar_Barra_Estado()
{
    PiezasEditorRapido::Textos_Barra_Estado(m_core, Lineas(), *lbGrupo, *lbOperaciones);
}

void EditorLineas::MessageTmrTimer()
{
    PiezasEditorRapido::Tic_Barra_Estado(m_core, Lineas(), m_avisos, m_tics, *MessageTmr, *lbGrupo, *lbOperaciones,
                                         *MedicionCeroPnl, *BlinkPnl);
}

void EditorLineas::Editar_Unidad()
{
    Editar(QStringLiteral("UNIDAD"));
}

void EditorLineas::Editar_Medicion()
{
    Editar(QStringLiteral("Med"));
}

// Pending events are handled first, so that one already queued cannot take the focus away
// afterwards. The column is focused last, once the grid has the focus and the row is in edit if it
// was only being browsed.
void EditorLineas::Editar(const QString &columna)
{
    core::ProcesarMensajesPendientes();
    Habilitar_Acciones();
    GridOperacions->setFocus();
    core::EditarSiNavegando(Lineas());
    GridOperacions->focusColumn(columna);
}

// ---------------------------------------------------------------- moves, duplicate

void EditorLineas::PujarOperacioActExecute()
{
    Mover_Linea(true);
}

void EditorLineas::BaixarOperacioActExecute()
{
    Mover_Linea(false);
}

void EditorLineas::Mover_Linea(bool subir)
{
    // esLinea() comes first, so a heading is turned away before anything is posted; a line whose
    // edits cannot be posted does not move.
    if (esLinea() && grabar())
        Mover_Linea_Editor(m_core, m_partides, Lineas(), subir, this);
}

void EditorLineas::DuplicarOpActExecute()
{
    if (esLinea() && grabar())
        Duplicar_Linea_Editor(Lineas(), Proyecto());
}

// ---------------------------------------------------------------- building

void EditorLineas::Construir_Acciones(const QIcon &presupuesto, const std::function<void()> &propias)
{
    const core::ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();
    auto accion = [this](const char *nombre, void (EditorLineas::*ejecutar)()) {
        return ui::makeAction(this, nombre, ejecutar);
    };
    auto icono = [](QAction *a, const char *nombre) { a->setIcon(QIcon::fromTheme(QLatin1String(nombre))); };

    AppendOperacioAct = accion("AppendOperacioAct", &EditorLineas::AppendOperacioActExecute);
    // A second action over the same handler, because Construir_Banda hangs the AppendMn menu on
    // AppendAct. InsertAct and InsertOperacioAct are paired in the same way.
    AppendAct = accion("AppendAct", &EditorLineas::AppendOperacioActExecute);
    icono(AppendAct, "document-new");
    AppendCapitolAct = accion("AppendCapitolAct", &EditorLineas::AppendCapitolActExecute);
    AppendUObraAct = accion("AppendUObraAct", &EditorLineas::AppendUObraActExecute);
    ApendSavedOperacioAct = accion("ApendSavedOperacioAct", &EditorLineas::ApendSavedOperacioActExecute);
    AppendCapitulAnexoAct = accion("AppendCapitulAnexoAct", &EditorLineas::AppendCapitulAnexoActExecute);
    InsertOperacioAct = accion("InsertOperacioAct", &EditorLineas::InsertOperacioActExecute);
    InsertAct = accion("InsertAct", &EditorLineas::InsertOperacioActExecute);
    icono(InsertAct, "insert-table-row");
    InsertCapitolAct = accion("InsertCapitolAct", &EditorLineas::InsertCapitolActExecute);
    InsertUObraAct = accion("InsertUObraAct", &EditorLineas::InsertUObraActExecute);
    InsertSavedOperacioAct = accion("InsertSavedOperacioAct", &EditorLineas::InsertSavedOperacioActExecute);
    BorrarAct = accion("BorrarAct", &EditorLineas::BorrarActExecute);
    icono(BorrarAct, "edit-delete");
    SelectNumeracioAct = accion("SelectNumeracioAct", &EditorLineas::SelectNumeracioActExecute);
    BuscarAct = accion("BuscarAct", &EditorLineas::BuscarActExecute);
    icono(BuscarAct, "edit-find");
    // The derived window makes its own actions here. Those parented to this window are then picked
    // up by the loop at the end. The function may be empty, and calling an empty std::function
    // would throw.
    if (propias)
        propias();
    PresupuestoAct = accion("PresupuestoAct", &EditorLineas::PresupuestoActExecute);
    PresupuestoAct->setIcon(presupuesto);
    PlanningAct = accion("PlanningAct", &EditorLineas::PlanningActExecute);
    PlanningAct->setIcon(imagenes.icono(core::imagen::Planning));
    ChangeMedicioAct = accion("ChangeMedicioAct", &EditorLineas::ChangeMedicioActExecute);
    PujarOperacioAct = accion("PujarOperacioAct", &EditorLineas::PujarOperacioActExecute);
    icono(PujarOperacioAct, "go-up");
    BaixarOperacioAct = accion("BaixarOperacioAct", &EditorLineas::BaixarOperacioActExecute);
    icono(BaixarOperacioAct, "go-down");
    DuplicarOpAct = accion("DuplicarOpAct", &EditorLineas::DuplicarOpActExecute);
    icono(DuplicarOpAct, "edit-copy");
    GuardarOperacioUsuariAct = accion("GuardarOperacioUsuariAct", &EditorLineas::GuardarOperacioUsuariActExecute);
    icono(GuardarOperacioUsuariAct, "document-save");
    ExportarExcelAct = accion("ExportarExcelAct", &EditorLineas::ExportarExcelActExecute);
    ExportarHtmlAct = accion("ExportarHtmlAct", &EditorLineas::ExportarHtmlActExecute);

    // Ctrl+E and Ctrl+T name two actions each that do the same: the tool bar's have them, so
    // that no key is ambiguous.
    AppendAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    AppendCapitolAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    AppendUObraAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    ApendSavedOperacioAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    AppendCapitulAnexoAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    InsertAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    InsertCapitolAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    InsertUObraAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    // This twin can have a key as well, because Insert differs from the Ctrl+T of InsertAct.
    InsertOperacioAct->setShortcut(QKeySequence(Qt::Key_Insert));
    InsertSavedOperacioAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    BorrarAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Covers the direct child actions made so far, whether built here or by `propias`; one made
    // later gets neither step. Adding them to the window keeps the shortcuts working for actions
    // that appear in no menu or tool bar.
    for (QAction *a : findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
}

void EditorLineas::Construir_Banda(const QList<QAction *> &anadir, const QList<QAction *> &insertar,
                                   const QList<QAction *> &principales)
{
    AppendMn = new QMenu(this);
    AppendMn->setObjectName(QStringLiteral("AppendMn"));
    AppendMn->addActions(anadir);
    AppendMn->addSeparator();
    AppendMn->addAction(AppendCapitulAnexoAct);
    // Refreshes the chapter action just before the menu is seen.
    connect(AppendMn, &QMenu::aboutToShow, this, &EditorLineas::AppendMnPopup);
    AppendAct->setMenu(AppendMn);
    InsertMn = new QMenu(this);
    InsertMn->setObjectName(QStringLiteral("InsertMn"));
    InsertMn->addActions(insertar);
    InsertAct->setMenu(InsertMn);
    GridMn = new QMenu(this);
    GridMn->setObjectName(QStringLiteral("GridMn"));
    GridMn->addActions({ExportarExcelAct, ExportarHtmlAct});

    pnlSuperior = new QWidget(this);
    pnlSuperior->setObjectName(QStringLiteral("pnlSuperior"));
    pnlSuperior->setFixedHeight(50);
    tbPrincipal = new QToolBar(pnlSuperior);
    tbPrincipal->setObjectName(QStringLiteral("tbPrincipal"));
    tbPrincipal->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbPrincipal->setIconSize(QSize(18, 18));
    tbPrincipal->addActions(principales);
    // With MenuButtonPopup a click on the button runs the action and only its arrow opens the
    // menu. An action left out of `principales` has no button, so the cast gives null and it is
    // skipped.
    for (QAction *a : {AppendAct, InsertAct})
        if (auto *b = qobject_cast<QToolButton *>(tbPrincipal->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    lbProyecto = new QLabel(pnlSuperior);
    lbProyecto->setObjectName(QStringLiteral("lbProyecto"));
    deDescProyecto = new QLineEdit(pnlSuperior);
    deDescProyecto->setObjectName(QStringLiteral("deDescProyecto"));
    deDescProyecto->setReadOnly(true);
    // Together with read-only, this keeps the field out of the Tab order and leaves the keyboard
    // to the rest of the window.
    deDescProyecto->setFocusPolicy(Qt::NoFocus);
    deDescProyecto->setStyleSheet(QStringLiteral("QLineEdit { background: silver; }"));
    sbSelProyecto = new QToolButton(pnlSuperior);
    sbSelProyecto->setObjectName(QStringLiteral("sbSelProyecto"));
    sbSelProyecto->setIcon(core::TDBKUVO::Imagenes().icono(core::imagen::FichaProyecto));
    sbSelProyecto->setIconSize(QSize(24, 24));
    connect(sbSelProyecto, &QToolButton::clicked, this, &EditorLineas::sbSelProyectoClick);
    auto *banda = new QHBoxLayout(pnlSuperior);
    banda->setContentsMargins(4, 2, 4, 2);
    banda->addWidget(tbPrincipal, 1);
    banda->addWidget(lbProyecto);
    banda->addWidget(deDescProyecto);
    banda->addWidget(sbSelProyecto);
}

// Must run before Preparar_Avisos, Actualizar_Barra_Estado or a timer tick, which use these labels
// and the timer without a null test.
void EditorLineas::Construir_Barra_Estado()
{
    const budgets::BarraEstadoEditor b = budgets::Construir_Barra_Estado(this, QStringLiteral("pnlAvisos"));
    StatusBar = b.barra;
    lbGrupo = b.grupo;
    BlinkPnl = b.marca;
    MedicionCeroPnl = b.texto;
    lbOperaciones = b.operaciones;

    MessageTmr = new QTimer(this);
    MessageTmr->setObjectName(QStringLiteral("MessageTmr"));
    // One tick a second while running. The timer is not started here: Preparar_Avisos does so when
    // a row has warnings.
    MessageTmr->setInterval(1000);
    connect(MessageTmr, &QTimer::timeout, this, &EditorLineas::MessageTmrTimer);
}

} // namespace kuvo::budgets_quick_fiebdc
