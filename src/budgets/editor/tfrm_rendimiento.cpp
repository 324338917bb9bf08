/*
 * Shows a project's budget as a grid of chapter, work-unit and operation rows, with the current
 * operation's materials, cost options and regulators below it. The window works directly on the
 * datasets of the shared line store and observes them; a change of row refreshes the permitted
 * actions, the cached cell rules, the figures and the status messages. Showing the window loads
 * the current project and closing it posts, recalculates and releases that project, while the
 * window object itself stays for the next use. Views that may alter lines are followed by a reread
 * that returns to the same NUMREG.
 */
#include "budgets/editor/tfrm_rendimiento.h"

#include "budgets/editor/planificacionkuvo.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "budgets/duplicar/tfrm_duplicar.h"
#include "budgets/editor/piezaseditor.h"
#include "budgets/mediciones/tformmediciones.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/vistacifras/tprestoform.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/estiloskuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/lib/slkuvo.h"
#include "core/lineas/tdbkuvolineas.h"
#include "core/menu/registromodulos.h"
#include "platform/db/dberror.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/typednumber.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/lineedits.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "projects/analisis/tmaterialsform.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/fichas/enlacecampos.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace kuvo::budgets {

namespace {

// The Tipus value of an operation line. Rows with another value are treated as headers, which have
// no quantity, price or materials to edit.
constexpr int kTipusLinea = 5;

// Returns the data module or throws, so that the constructor can bind a reference to it. A missing
// module and a closed connection end in the same error.
core::TDBKUVO &nucleo()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return *dm;
}

// The line store must exist before the editor does: the constructor binds references to its
// datasets and has no way to bind them later.
TOperacionsDm &lineasPropias()
{
    TOperacionsDm *ops = OperacionsDm();
    if (!ops)
        throw std::logic_error("The own-kind line store has not been created.");
    return *ops;
}

// Two fixed decimals with grouped thousands: 0.5 is shown with a leading zero, and 1234.5 gets a
// group separator and a second decimal.
QString mascara(double valor)
{
    return ui::formatWithMask(valor, u"#,##0.00");
}

} // namespace

// The latest editor constructed, or null. It is set as the constructor's last step, so it does not
// point to a half-built window.
TFrm_Rendimiento *TFrm_Rendimiento::s_instance = nullptr;

// Binds the module, the line store and its two datasets in the initialiser list; nucleo and
// lineasPropias throw there if something is missing, before any widget is built. No data is loaded
// here: that waits for showEvent.
TFrm_Rendimiento::TFrm_Rendimiento(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_dm(nucleo()), m_ops(lineasPropias()), m_almacen(&m_ops), m_lineas(m_ops.PartidesProjecteTb()),
      m_materiales(m_ops.qu_proymat())
{
    setObjectName(QStringLiteral("Frm_Rendimiento"));
    // Closing only hides the window. The same object is shown again later, and showEvent then
    // loads the budget anew.
    setAttribute(Qt::WA_DeleteOnClose, false);
    core::TDBKUVO::Imagenes(); // the icon theme
    construir();
    setMinimumSize(800, 523);
    resize(800, 523);
    // The observers are added after construir, so that a notification finds the grids, labels and
    // timer already created.
    m_lineas.addObserver(this);
    m_materiales.addObserver(this);
    m_materialesObservados = &m_materiales;
    i18n::onLanguageChange(this, [this] { retraducir(); });
    // construir creates the actions and labels without captions; this first call supplies them,
    // and later language changes repeat it.
    retraducir();
    s_instance = this;
}

// Closes a budget that is still open, stops observing and then removes the grids. The order
// matters: Cerrar still needs the datasets and the widgets.
TFrm_Rendimiento::~TFrm_Rendimiento()
{
    if (s_instance == this)
        s_instance = nullptr;
    // m_lineas is a reference into the line store, so both closing and unregistering depend on
    // m_almacen still being set. The materials have a pointer of their own for the same check.
    if (m_almacen) {
        // Destroyed without having been closed (the program ends): the lock still goes.
        if (m_abierto && !m_cerrado)
            Cerrar();
        m_lineas.removeObserver(this);
    }
    if (m_materialesObservados)
        m_materialesObservados->removeObserver(this);
    // The grids and boxes let go of the line store's datasets, which outlive them.
    delete GridOperacions;
    GridOperacions = nullptr;
    // Deleted here because QWidget deletes its remaining children only after this body has run and
    // the members are gone, too late for grids whose callbacks use this object.
    delete MaterialGrd;
    MaterialGrd = nullptr;
}

// ---------------------------------------------------------------- building

void TFrm_Rendimiento::construir()
{
    // Creates a named action bound to its method. A pending one starts disabled and is noted in
    // m_pendientes, which Controlar_Pantalla consults before enabling anything, so it stays
    // disabled for the life of the window.
    auto accion = [this](const char *nombre, void (TFrm_Rendimiento::*ejecutar)() = nullptr, bool pendiente = false) {
        QAction *a = ui::makeAction(this, nombre, ejecutar);
        if (pendiente) {
            a->setEnabled(false);
            m_pendientes << a;
        }
        return a;
    };
    auto icono = [](QAction *a, const char *nombre) { a->setIcon(QIcon::fromTheme(QLatin1String(nombre))); };
    const core::ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();

    ChangeMedicioAct = accion("ChangeMedicioAct", &TFrm_Rendimiento::ChangeMedicioActExecute);
    PujarOperacioAct = accion("PujarOperacioAct", &TFrm_Rendimiento::PujarOperacioActExecute);
    icono(PujarOperacioAct, "go-up");
    BaixarOperacioAct = accion("BaixarOperacioAct", &TFrm_Rendimiento::BaixarOperacioActExecute);
    icono(BaixarOperacioAct, "go-down");
    OrdenarPartXCapitulAct = accion("OrdenarPartXCapitulAct", &TFrm_Rendimiento::OrdenarPartXCapitulActExecute);
    OrdenarPartXCapitulAct->setIcon(imagenes.icono(core::imagen::AgruparCapitulo));
    OrdenarPartXObraAct = accion("OrdenarPartXObraAct", &TFrm_Rendimiento::OrdenarPartXObraActExecute);
    OrdenarPartXObraAct->setIcon(imagenes.icono(core::imagen::AgruparUnidadObra));
    DuplicarOpAct = accion("DuplicarOpAct", &TFrm_Rendimiento::DuplicarOpActExecute);
    icono(DuplicarOpAct, "edit-copy");
    NouMaterialAct = accion("NouMaterialAct", &TFrm_Rendimiento::NouMaterialActExecute);
    icono(NouMaterialAct, "list-add");
    BorrarMaterialAct = accion("BorrarMaterialAct", &TFrm_Rendimiento::BorrarMaterialActExecute);
    icono(BorrarMaterialAct, "list-remove");
    AceroAct = accion("AceroAct", &TFrm_Rendimiento::AceroActExecute);
    // Stays disabled until Controlar_Pantalla finds the current material to be steel on an
    // editable line.
    AceroAct->setEnabled(false);
    icono(AceroAct, "table");
    SelectNumeracioAct = accion("SelectNumeracioAct", &TFrm_Rendimiento::SelectNumeracioActExecute);
    ArbolAct = accion("ArbolAct", &TFrm_Rendimiento::ArbolActExecute);
    icono(ArbolAct, "document-new");
    NomenAct = accion("NomenAct", &TFrm_Rendimiento::NomenActExecute);
    BuscarAct = accion("BuscarAct", &TFrm_Rendimiento::BuscarActExecute);
    icono(BuscarAct, "edit-find");
    EliminarOperAct = accion("EliminarOperAct", &TFrm_Rendimiento::EliminarOperActExecute);
    icono(EliminarOperAct, "edit-delete");
    RenumerarAct = accion("RenumerarAct", &TFrm_Rendimiento::RenumerarActExecute);
    CostesAct = accion("CostesAct", &TFrm_Rendimiento::CostesActExecute);
    icono(CostesAct, "view-statistics");
    PresupuestoAct = accion("PresupuestoAct", &TFrm_Rendimiento::PresupuestoActExecute);
    PresupuestoAct->setIcon(imagenes.icono(core::imagen::PresupuestoKuvo));
    // Whether planning is available is decided once, here. A function set after this window was
    // built does not enable the action, so Fijar_Planificacion_Kuvo has to be called earlier.
    PlanningAct = accion("PlanningAct", &TFrm_Rendimiento::PlanningActExecute, !Planificacion_Kuvo());
    PlanningAct->setIcon(imagenes.icono(core::imagen::Planning));
    GuardarOperacioAct = accion("GuardarOperacioAct", &TFrm_Rendimiento::GuardarOperacioActExecute);
    icono(GuardarOperacioAct, "document-save");
    PtoKuvoEditMaObraAct = accion("PtoKuvoEditMaObraAct", &TFrm_Rendimiento::PtoKuvoEditMaObraActExecute);
    PtoKuvoEditMaObraAct->setIcon(imagenes.icono(core::imagen::ManoObra));
    // Does the same as ArbolAct: one is the tool bar button, the other the first entry of that
    // button's menu. InsertarAct and InsertarOperacionAct are paired in the same way.
    NuevaOperacionAct = accion("NuevaOperacionAct", &TFrm_Rendimiento::ArbolActExecute);
    NuevaOperacionUsuarioAct = accion("NuevaOperacionUsuarioAct", &TFrm_Rendimiento::NuevaOperacionUsuarioActExecute);
    NuevoCapituloAnexoAct = accion("NuevoCapituloAnexoAct", &TFrm_Rendimiento::NuevoCapituloAnexoActExecute);
    InsertarOperacionAct = accion("InsertarOperacionAct", &TFrm_Rendimiento::InsertarOperacionActExecute);
    InsertarOperacionUsuario = accion("InsertarOperacionUsuario", &TFrm_Rendimiento::InsertarOperacionUsuarioExecute);
    InsertarAct = accion("InsertarAct", &TFrm_Rendimiento::InsertarOperacionActExecute);
    icono(InsertarAct, "insert-table-row");
    InsertarNomenAct = accion("InsertarNomenAct", &TFrm_Rendimiento::InsertarNomenActExecute);
    AppendUObraAct = accion("AppendUObraAct", &TFrm_Rendimiento::AppendUObraActExecute);
    InsertUObraAct = accion("InsertUObraAct", &TFrm_Rendimiento::InsertUObraActExecute);

    // Where two actions share a key, the first of the list handles it; the other shows none, so
    // that no key is ambiguous.
    ArbolAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    InsertarOperacionAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    NuevoCapituloAnexoAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    NuevaOperacionUsuarioAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    InsertarOperacionUsuario->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    InsertUObraAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    // Takes the actions that are direct children of the window. Adding them to the window itself
    // lets their keys work from any widget in it, whichever menu or bar shows the action. An
    // action created after this loop would have to be added separately.
    for (QAction *a : findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    AppendMn = new QMenu(this);
    AppendMn->setObjectName(QStringLiteral("AppendMn"));
    AppendMn->addActions({NuevaOperacionAct, NuevaOperacionUsuarioAct, NomenAct});
    AppendMn->addSeparator();
    AppendMn->addActions({NuevoCapituloAnexoAct, AppendUObraAct});
    ArbolAct->setMenu(AppendMn);
    InsertMn = new QMenu(this);
    InsertMn->setObjectName(QStringLiteral("InsertMn"));
    InsertMn->addActions({InsertarOperacionAct, InsertarOperacionUsuario, InsertarNomenAct});
    InsertMn->addSeparator();
    InsertMn->addAction(InsertUObraAct);
    InsertarAct->setMenu(InsertMn);

    // ---- top band
    pnlSuperior = new QWidget(this);
    pnlSuperior->setObjectName(QStringLiteral("pnlSuperior"));
    pnlSuperior->setFixedHeight(50);
    sbProyecto = new QToolButton(pnlSuperior);
    sbProyecto->setObjectName(QStringLiteral("sbProyecto"));
    sbProyecto->setIcon(imagenes.icono(core::imagen::FichaProyecto));
    sbProyecto->setIconSize(QSize(24, 24));
    connect(sbProyecto, &QToolButton::clicked, this, &TFrm_Rendimiento::sbProyectoClick);
    lbProyecto = new QLabel(pnlSuperior);
    lbProyecto->setObjectName(QStringLiteral("lbProyecto"));
    tbPrincipal = new QToolBar(pnlSuperior);
    tbPrincipal->setObjectName(QStringLiteral("tbPrincipal"));
    tbPrincipal->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbPrincipal->setIconSize(QSize(18, 18));
    tbPrincipal->addActions({ArbolAct, InsertarAct, BuscarAct, EliminarOperAct, RenumerarAct, CostesAct, PresupuestoAct,
                             PlanningAct});
    // The button triggers its own action and only the arrow beside it opens the menu. The tool
    // button exists once its action is in the bar, so this follows addActions.
    for (QAction *a : {ArbolAct, InsertarAct})
        if (auto *b = qobject_cast<QToolButton *>(tbPrincipal->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    edProyecto = new QLineEdit(pnlSuperior);
    edProyecto->setObjectName(QStringLiteral("edProyecto"));
    edProyecto->setReadOnly(true);
    edProyecto->setFocusPolicy(Qt::NoFocus);
    edProyecto->setStyleSheet(QStringLiteral("QLineEdit { background: silver; }"));
    // The bar gives way to the project's name: what does not fit goes behind its extension button.
    tbPrincipal->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *banda = new QHBoxLayout(pnlSuperior);
    banda->setContentsMargins(4, 2, 4, 2);
    banda->addWidget(sbProyecto);
    banda->addWidget(lbProyecto);
    banda->addWidget(tbPrincipal, 1);
    banda->addWidget(edProyecto);

    // ---- the grid with its tool bar
    Pnl_Operacion = new QWidget(this);
    Pnl_Operacion->setObjectName(QStringLiteral("Pnl_Operacion"));
    // Creates GridOperacions, which the layout below takes, so it has to come first.
    construirRejilla();
    tbOperacion = new QToolBar(Pnl_Operacion);
    tbOperacion->setObjectName(QStringLiteral("tbOperacion"));
    tbOperacion->setOrientation(Qt::Vertical);
    // An empty disabled action that only leaves a gap above the buttons.
    auto *espacio = tbOperacion->addAction(QString());
    espacio->setEnabled(false);
    tbOperacion->addActions({PujarOperacioAct, BaixarOperacioAct, DuplicarOpAct, GuardarOperacioAct});
    auto *centro = new QHBoxLayout(Pnl_Operacion);
    centro->setContentsMargins(0, 0, 0, 0);
    centro->addWidget(GridOperacions, 1);
    centro->addWidget(tbOperacion);

    // ---- the title strip with the two detail toggles
    pnlTitulo = new QFrame(this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->setAutoFillBackground(true);
    QPalette navy = pnlTitulo->palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    navy.setColor(QPalette::WindowText, Qt::white);
    pnlTitulo->setPalette(navy);
    lbTitulo = new QLabel(pnlTitulo);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont negrita = lbTitulo->font();
    negrita.setBold(true);
    lbTitulo->setFont(negrita);
    auto conmutador = [this](const char *nombre, const char *imagen) {
        auto *b = new QToolButton(pnlTitulo);
        b->setObjectName(QLatin1String(nombre));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(QIcon::fromTheme(QLatin1String(imagen)));
        return b;
    };
    sbMostrarDetalle = conmutador("sbMostrarDetalle", "arrow-up");
    sbEsconderDetalle = conmutador("sbEsconderDetalle", "arrow-down");
    // The two toggles exclude each other, and detalle shows only the one that can change the
    // present state. At first the detail is visible, so the button for showing it is checked and
    // hidden.
    auto *grupo = new QButtonGroup(this);
    grupo->setExclusive(true);
    grupo->addButton(sbMostrarDetalle);
    grupo->addButton(sbEsconderDetalle);
    sbMostrarDetalle->setChecked(true);
    sbMostrarDetalle->hide();
    connect(sbMostrarDetalle, &QToolButton::clicked, this, &TFrm_Rendimiento::sbMostrarDetalleClick);
    connect(sbEsconderDetalle, &QToolButton::clicked, this, &TFrm_Rendimiento::sbEsconderDetalleClick);
    auto *titulo = new QHBoxLayout(pnlTitulo);
    titulo->setContentsMargins(6, 1, 2, 1);
    titulo->addWidget(lbTitulo, 1);
    titulo->addWidget(sbMostrarDetalle);
    titulo->addWidget(sbEsconderDetalle);

    // ---- the detail panel
    pnlDetalle = new QWidget(this);
    pnlDetalle->setObjectName(QStringLiteral("pnlDetalle"));
    // Both builders create their panels as children of pnlDetalle, so they run after it exists and
    // before its layout takes the panels.
    construirTotales();
    construirDescompuesto();
    auto *detalle = new QVBoxLayout(pnlDetalle);
    detalle->setContentsMargins(0, 0, 0, 0);
    detalle->setSpacing(2);
    detalle->addWidget(pnlTotales);
    detalle->addWidget(pnlDescompuesto, 1);

    // ---- status bar: the group, the messages, the count of operations
    {
        // The bar is built by a shared function that hands back its parts; the members keep them
        // so that the messages and the count can be written later.
        const BarraEstadoEditor b = Construir_Barra_Estado(this, QStringLiteral("pnlMensajes"));
        StatusBar = b.barra;
        lbGrupo = b.grupo;
        pnlMensajes = b.avisos;
        BlinkPnl = b.marca;
        MedicionCeroPnl = b.texto;
        lbOperaciones = b.operaciones;
    }

    MessageTmr = new QTimer(this);
    MessageTmr->setObjectName(QStringLiteral("MessageTmr"));
    // One tick a second. MessageTmrTimer counts the ticks in m_contador, and that count decides
    // which message shows and when the group is read again.
    MessageTmr->setInterval(1000);
    connect(MessageTmr, &QTimer::timeout, this, &TFrm_Rendimiento::MessageTmrTimer);

    auto *columna = new QVBoxLayout(this);
    // Kept because FormResize changes the stretch of the detail panel in this layout, and returns
    // early while the pointer is not set.
    m_columna = columna;
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(pnlSuperior);
    columna->addWidget(Pnl_Operacion, 1);
    columna->addWidget(pnlTitulo);
    columna->addWidget(pnlDetalle);
    columna->addWidget(StatusBar);
}

// Builds the grid of lines. What a cell allows is decided in two stages: the column's own flags
// apply to every row, and cellAccess then decides by row type, certification and the cached state
// of the focused line.
void TFrm_Rendimiento::construirRejilla()
{
    GridOperacions = new ui::DataGrid(Pnl_Operacion);
    GridOperacions->setObjectName(QStringLiteral("GridOperacions"));
    GridOperacions->setEditable(true);
    GridOperacions->setSelection(ui::DataGrid::Selection::Cell);
    GridOperacions->setBandHeadersVisible(false);
    GridOperacions->setFitToWidth(true);
    GridOperacions->setAutoRowHeight(true);
    GridOperacions->setRowIndicatorVisible(true);
    GridOperacions->setGridLinesVisible(true);
    GridOperacions->setInsertDeleteKeysIgnored(true);

    auto moneda = [](const char *mascara, int decimales) {
        return std::make_shared<ui::CurrencyEditor>(QLatin1String(mascara), decimales);
    };
    auto columna = [this](const char *nombre, const char *campo, int ancho) {
        ui::GridColumn c;
        c.name = QLatin1String(nombre);
        c.field = QLatin1String(campo);
        c.width = ancho;
        return c;
    };
    ui::GridColumn numero = columna("NumPartida", "NumPartida", 62);
    // The number comes from renumbering, not from typing, so the cell takes neither focus nor
    // edits.
    numero.focusable = false;
    numero.editable = false;
    GridOperacions->addColumn(numero);
    GridOperacions->addColumn(columna("UNIDAD", "UNIDAD", 50));
    ui::GridColumn memo = columna("OPMEMO", "OPMEMO", 487);
    memo.editor = Editor_Descripcion(m_lineas);
    memo.wordWrap = true;
    memo.fill = true;
    GridOperacions->addColumn(memo);
    ui::GridColumn medicion = columna("MEDICION", "MEDICION", 84);
    medicion.editor = Editor_Cantidad();
    GridOperacions->addColumn(medicion);
    ui::GridColumn boton = columna("Mediciones", "", 20);
    // The quantity's button measures the line and leaves the cell without asking anything.
    boton.editor = std::make_shared<ui::ButtonEditor>(QStringLiteral("..."), [this](ui::DataGrid &, int) {
        // The post before measuring stores what was typed so far. ChangeMedicioActExecute then
        // leaves the line in edit with the measured sum, and the second post stores that. If the
        // first post is refused, the measurement does not open.
        if (!ChangeMedicioAct->isEnabled() || !postLinea())
            return;
        ChangeMedicioAct->trigger();
        postLinea();
    });
    GridOperacions->addColumn(boton);
    ui::GridColumn precio = columna("T_PRECIO_UD", "T_PRECIO_UD", 102);
    precio.editor = moneda("#,##0.0000", 4);
    GridOperacions->addColumn(precio);
    ui::GridColumn total = columna("CostOperReg", "CostOperReg", 88);
    total.editor = moneda("#,##0.00", 2);
    total.style = QStringLiteral("InfoBlk");
    // The total is a result, so it cannot be focused or edited; the same holds for the number and
    // the change mark.
    total.focusable = false;
    total.editable = false;
    GridOperacions->addColumn(total);
    GridOperacions->addColumn(columna("NIVEL", "NIVEL", 64));
    ui::GridColumn tipus = columna("Tipus", "Tipus", 10);
    tipus.visible = false;
    GridOperacions->addColumn(tipus);
    ui::GridColumn cambio = columna("CAMBIO", "CAMBIO", 22);
    cambio.focusable = false;
    cambio.editable = false;
    GridOperacions->addColumn(cambio);
    ui::GridColumn anexo = columna("esAnexo", "esAnexo", 10);
    anexo.visible = false;
    GridOperacions->addColumn(anexo);

    // A row without Tipus keeps the plain look. For the others the style comes from the search
    // form's function, so both places draw chapters, work units and annex rows alike.
    GridOperacions->rowStyle = [this](int fila) -> QString {
        const QVariant tipus = GridOperacions->value(fila, QStringLiteral("Tipus"));
        if (tipus.isNull())
            return {};
        return TSelectTitulsPartidesForm::Estilo_Fila(tipus, GridOperacions->value(fila, QStringLiteral("esAnexo")).toBool());
    };
    // Decides focus and editing for a cell. The price and the quantity depend on m_ajuste, which
    // describes just the focused line: if it holds NUMREG 4, then on row 7 the price gives NoFocus
    // and the quantity ReadOnly, whatever row 7 contains. On row 4 the price opens if the line has
    // no materials, and the quantity if it has no measurement detail. Ajustar_Columnas must
    // therefore run after each change of row.
    GridOperacions->cellAccess = [this](int fila, const ui::GridColumn &c) {
        using Acceso = ui::DataGrid::CellAccess;
        const bool op = GridOperacions->value(fila, QStringLiteral("Tipus")).toInt() == kTipusLinea;
        const bool cert = GridOperacions->value(fila, QStringLiteral("estaCertificat")).toBool();
        const bool enFoco = GridOperacions->value(fila, QStringLiteral("NUMREG")).toInt() == m_ajuste.numreg;
        const bool libre = op && !cert;
        if (c.name == QLatin1String("UNIDAD") || c.name == QLatin1String("NIVEL"))
            return libre ? Acceso::Edit : Acceso::NoFocus;
        if (c.name == QLatin1String("T_PRECIO_UD"))
            return libre && enFoco && !m_ajuste.conDescompuesto ? Acceso::Edit : Acceso::NoFocus;
        // The one column tested without the row type: header texts can be edited too, unless the
        // row is certified.
        if (c.name == QLatin1String("OPMEMO"))
            return cert ? Acceso::NoFocus : Acceso::Edit;
        if (c.name == QLatin1String("MEDICION"))
            return libre && enFoco && !m_ajuste.medicionDetalle ? Acceso::Edit : Acceso::ReadOnly;
        if (c.name == QLatin1String("Mediciones"))
            return libre && ChangeMedicioAct->isEnabled() ? Acceso::Edit : Acceso::ReadOnly;
        return Acceso::Edit;
    };
    // The measurement button shows only where the line's quantity may be measured.
    GridOperacions->customDrawCell = [this](QPainter &pintor, ui::CellDraw &celda) {
        // Returning false leaves the drawing to the grid. For a line that cannot be measured the
        // cell is filled with its background and true is returned, so the button is not painted.
        if (celda.column != QLatin1String("Mediciones") || celda.row < 0
            || GridOperacions->cellAccess(celda.row, GridOperacions->column(celda.column)) == ui::DataGrid::CellAccess::Edit)
            return false;
        pintor.fillRect(celda.rect, celda.background);
        return true;
    };
    GridOperacions->setDataset(&m_lineas);
    connect(GridOperacions, &ui::DataGrid::focusedColumnChanged, this,
            &TFrm_Rendimiento::GridOperacionsFocusedItemChanged);
}

// Builds the panel of figures and registers each label and box in m_cifras or m_reguladores under
// its field name. mostrarCifras later fills them by walking those two maps, so a new figure needs
// only a label made through cifra with the right field name.
void TFrm_Rendimiento::construirTotales()
{
    pnlTotales = new QWidget(pnlDetalle);
    pnlTotales->setObjectName(QStringLiteral("pnlTotales"));
    pnlTotales->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto cifra = [this](const char *campo, QWidget *padre) {
        auto *l = new QLabel(padre);
        l->setObjectName(QStringLiteral("lb") + QLatin1String(campo));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(84);
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::ToolTipBase);
        l->setForegroundRole(QPalette::ToolTipText);
        // The key must be unique, since a second label under the same name would replace the first
        // in the map and no longer be filled.
        m_cifras.insert(QLatin1String(campo), l);
        return l;
    };
    auto caja = [this](const char *campo, QWidget *padre) {
        auto *e = new QLineEdit(padre);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(campo));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedWidth(60);
        m_reguladores.insert(e, QLatin1String(campo));
        // The lambda keeps the campo pointer itself, not a copy of the text, so caja must be given
        // string literals or other text that outlives the box.
        connect(e, &QLineEdit::editingFinished, this, [this, e, campo] { this->regulador(e, campo); });
        return e;
    };
    auto etiqueta = [](const char *nombre, QWidget *padre) {
        auto *l = new QLabel(padre);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };

    // Left: the options, one row of figures each under the regulators of labour and materials,
    // and the current option's figures laid over its row.
    pnlEspacio = new QWidget(pnlTotales);
    pnlEspacio->setObjectName(QStringLiteral("pnlEspacio"));
    pnlOpciones = new QWidget(pnlTotales);
    pnlOpciones->setObjectName(QStringLiteral("pnlOpciones"));
    auto *opciones = new QGridLayout(pnlOpciones);
    opciones->setContentsMargins(2, 2, 2, 2);
    opciones->setHorizontalSpacing(4);
    opciones->setVerticalSpacing(0);
    // Each regulator under its head, so that the columns stay as narrow as their figures.
    auto *cabMo = new QVBoxLayout;
    cabMo->setSpacing(1);
    cabMo->addWidget(etiqueta("lbMoCR", pnlOpciones));
    edTpcCRMO = caja("TpcCRMO", pnlOpciones);
    cabMo->addWidget(edTpcCRMO, 0, Qt::AlignRight);
    auto *cabMat = new QVBoxLayout;
    cabMat->setSpacing(1);
    cabMat->addWidget(etiqueta("lbMatCR", pnlOpciones));
    edTpcCRMAT = caja("TpcCRMAT", pnlOpciones);
    cabMat->addWidget(edTpcCRMAT, 0, Qt::AlignRight);
    lbOpciones = etiqueta("lbOpciones", pnlOpciones);
    opciones->addWidget(lbOpciones, 0, 0, Qt::AlignBottom);
    opciones->addLayout(cabMo, 0, 1);
    opciones->addLayout(cabMat, 0, 2);
    opciones->addWidget(etiqueta("lbPrecioTotal", pnlOpciones), 0, 3, 1, 2, Qt::AlignBottom);
    m_opciones = new QButtonGroup(this);
    m_opciones->setExclusive(true);
    // The four bases combine with the four option letters into sixteen field names: CostUdMoReg
    // with A gives CostUdMoRegA, the labour figure in the first row.
    const char *const columnas[] = {"CostUdMoReg", "CostUdMatReg", "CostUdOperReg", "CostOperReg"};
    int fila = 1;
    for (const char letra : {'A', 'B', 'C', 'D'}) {
        auto *boton = new QRadioButton(pnlOpciones);
        boton->setObjectName(QStringLiteral("rbOpcion") + QLatin1Char(letra));
        boton->setFixedHeight(18);
        m_opciones->addButton(boton);
        // The clicked signal comes from the user; setChecked in code does not emit it. The buttons
        // can therefore be set from the data without starting Controlar_RadioButtons.
        connect(boton, &QRadioButton::clicked, this, &TFrm_Rendimiento::Controlar_RadioButtons);
        (letra == 'A' ? rbOpcionA : letra == 'B' ? rbOpcionB : letra == 'C' ? rbOpcionC : rbOpcionD) = boton;
        opciones->addWidget(boton, fila, 0);
        int columna = 1;
        for (const char *campo : columnas) {
            // The joined name is a temporary that lasts until the end of this statement. That is
            // enough, because cifra turns it into strings of its own before returning.
            QLabel *l = cifra(QByteArray(campo).append(letra).constData(), pnlOpciones);
            l->setFixedHeight(18);
            l->setMinimumWidth(66);
            l->setBackgroundRole(QPalette::Base);
            l->setForegroundRole(QPalette::Text);
            opciones->addWidget(l, fila, columna++);
        }
        opciones->setRowMinimumHeight(fila, 18);
        ++fila;
    }
    // Over the rows, in the colour of the figures; Situar_Opcion_Actual puts it in place.
    pnlOpcionActual = new QWidget(pnlOpciones);
    pnlOpcionActual->setObjectName(QStringLiteral("pnlOpcionActual"));
    // CostOperReg2 is no field of the lines. CostOperReg is already the key of the figure in the
    // right-hand block, so this label uses another key and mostrarCifras maps it back.
    for (const char *campo : {"CostUdMoReg", "CostUdMatReg", "CostUdOperReg", "CostOperReg2"}) {
        QLabel *l = cifra(campo, pnlOpcionActual);
        l->setMinimumWidth(0); // as wide as the figure it lies over
        QFont negrita = l->font();
        negrita.setBold(true);
        l->setFont(negrita);
    }
    pnlOpcionActual->raise();

    // Right: the line's money from its cost to what the customer is charged.
    auto *derecha = new QWidget(pnlTotales);
    derecha->setObjectName(QStringLiteral("pnlCifras"));
    auto *cifras = new QGridLayout(derecha);
    cifras->setContentsMargins(2, 2, 2, 2);
    cifras->setHorizontalSpacing(4);
    cifras->setVerticalSpacing(1);
    fila = 0;
    // Adds one row: the caption, an optional widget in the middle and the figure at the right. It
    // advances fila, so the order of the calls below is the order on the screen.
    auto renglon = [&](const char *nombreEtiqueta, QWidget *previo, const char *campo) {
        cifras->addWidget(etiqueta(nombreEtiqueta, derecha), fila, 0);
        if (previo)
            cifras->addWidget(previo, fila, 1);
        cifras->addWidget(cifra(campo, derecha), fila, 2);
        ++fila;
    };
    renglon("lbOperacion", nullptr, "CostOperReg");
    // The box is created before the row that shows it, because its member pointer is needed both
    // for the row and later for its tip.
    edTpcCRBfo = caja("TpcCRBfo", derecha);
    renglon("lbBReg", edTpcCRBfo, "BfoReg");
    renglon("lbTCoste", nullptr, "CostOperTotal");
    renglon("lbGtosGrles", cifra("PC_GG", derecha), "GGenerales");
    renglon("lbBInd", cifra("PC_BFO", derecha), "BfoIndustrial");
    renglon("lbTPresupto", nullptr, "PresptoOperacio");
    for (const char *n : {"PC_GG", "PC_BFO"})
        m_cifras.value(QLatin1String(n))->setMinimumWidth(60);

    pnlOpciones->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    derecha->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The options block centred in the room the figures at its right leave.
    pnlEspacio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *tiras = new QHBoxLayout(pnlTotales);
    tiras->setContentsMargins(0, 0, 0, 0);
    tiras->addWidget(pnlEspacio, 1);
    tiras->addWidget(pnlOpciones, 0, Qt::AlignTop);
    tiras->addStretch(1);
    tiras->addWidget(derecha, 0, Qt::AlignTop);
}

// Builds the breakdown of the current operation: its tool bar and the grid of labour and
// materials. The grid shows m_materiales, which the editor closes and opens together with the
// lines.
void TFrm_Rendimiento::construirDescompuesto()
{
    pnlDescompuesto = new QWidget(pnlDetalle);
    pnlDescompuesto->setObjectName(QStringLiteral("pnlDescompuesto"));
    tbDescompuesto = new QToolBar(pnlDescompuesto);
    tbDescompuesto->setObjectName(QStringLiteral("tbDescompuesto"));
    tbDescompuesto->setOrientation(Qt::Vertical);
    tbDescompuesto->addActions({PtoKuvoEditMaObraAct, NouMaterialAct, BorrarMaterialAct});
    tbDescompuesto->addAction(QString())->setEnabled(false);
    tbDescompuesto->addAction(AceroAct);

    MaterialGrd = new ui::DataGrid(pnlDescompuesto);
    MaterialGrd->setObjectName(QStringLiteral("MaterialGrd"));
    MaterialGrd->setEditable(true);
    MaterialGrd->setSelection(ui::DataGrid::Selection::Cell);
    MaterialGrd->setInsertDeleteKeysIgnored(true);
    MaterialGrd->setBandHeadersVisible(false);
    MaterialGrd->setFitToWidth(true);
    MaterialGrd->setAutoRowHeight(true);
    MaterialGrd->setGridLinesVisible(true);
    const core::ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();
    auto columna = [this](const char *campo, int ancho, std::shared_ptr<const ui::ColumnEditor> editor = {},
                          const QString &estilo = {}) {
        ui::GridColumn c;
        // The field name doubles as the column name, so the access rules and captions can look up
        // a column by its field.
        c.name = c.field = QLatin1String(campo);
        c.width = ancho;
        c.editor = std::move(editor);
        c.style = estilo;
        MaterialGrd->addColumn(c);
    };
    // ORDEN1 is shown as an icon: 0 for labour, 1 for a material.
    columna("ORDEN1", 24,
            std::make_shared<ui::ImageComboEditor>(QList<ui::ImageComboEditor::Item>{
                {0, imagenes.icono(core::imagen::ManoObra), {}}, {1, imagenes.icono(core::imagen::Material), {}}}));
    columna("CODMAT", 80);
    columna("UNIDAD", 40);
    columna("DESCRIP", 330);
    columna("RENDTO", 80, std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.0000"), 4));
    columna("PRECIO", 80, std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00##"), 4));
    columna("CR_MAT", 50, std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00;-#,##0.00;#"), 2));
    columna("TotalClc", 80, std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00##"), 4),
            QStringLiteral("InfoBlk"));
    MaterialGrd->setColumnEditable(QStringLiteral("TotalClc"), false);
    columna("CAMBIO", 20);
    // Labour rows have ORDEN1 0, and there the code and CR_MAT cannot be entered; on material rows
    // they can. A null ORDEN1 also reads as 0 and so follows the labour rule.
    MaterialGrd->cellAccess = [this](int fila, const ui::GridColumn &c) {
        using Acceso = ui::DataGrid::CellAccess;
        const bool material = MaterialGrd->value(fila, QStringLiteral("ORDEN1")).toInt() != 0;
        if (c.name == QLatin1String("ORDEN1"))
            return Acceso::NoFocus;
        if (c.name == QLatin1String("CODMAT") || c.name == QLatin1String("CR_MAT"))
            return material ? Acceso::Edit : Acceso::NoFocus;
        if (c.name == QLatin1String("TotalClc") || c.name == QLatin1String("CAMBIO"))
            return Acceso::ReadOnly;
        return Acceso::Edit;
    };
    MaterialGrd->setDataset(&m_materiales);

    auto *fila = new QHBoxLayout(pnlDescompuesto);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(tbDescompuesto);
    fila->addWidget(MaterialGrd, 1);
}

// Sets the captions, tips and column heads. It runs once from the constructor and again after each
// change of language, so it must stay repeatable: it writes texts and widths but creates nothing.
void TFrm_Rendimiento::retraducir()
{
    setWindowTitle(tr("Presupuesto KUVO"));
    // An action without a hint shows its caption as the tip and leaves the status tip empty. One
    // without a caption is an icon button, for which the hint is the only text.
    auto texto = [](QAction *a, const QString &caption, const QString &hint) {
        a->setText(caption);
        a->setToolTip(hint.isEmpty() ? caption : hint);
        a->setStatusTip(hint);
    };
    texto(ChangeMedicioAct, tr("Medición"), tr("Medición de la Operación"));
    texto(PujarOperacioAct, QString(), tr("Subir Operación"));
    texto(BaixarOperacioAct, QString(), tr("Bajar Operación"));
    texto(OrdenarPartXCapitulAct, tr("Numerar Partidas por Capítulo"), QString());
    texto(OrdenarPartXObraAct, tr("Numerar Partidas por U.Obra"), QString());
    texto(DuplicarOpAct, QString(), tr("Duplicar Operación"));
    texto(NouMaterialAct, QString(), tr("Añadir nuevo material a la operación"));
    texto(BorrarMaterialAct, QString(), tr("Eliminar material o mano de obra de la operación"));
    texto(AceroAct, QString(), tr("Tabla Acero"));
    texto(SelectNumeracioAct, tr("Numeración"), QString());
    texto(ArbolAct, tr("Nuevo"), tr("Arbol de Operaciones"));
    texto(NomenAct, tr("Nomenclator de Operaciones"), QString());
    texto(BuscarAct, tr("Buscar"), tr("Buscar Capítulo/U.Obra"));
    texto(EliminarOperAct, tr("Eliminar"), tr("Eliminar Operación"));
    texto(RenumerarAct, tr("Numerar"), QString());
    texto(CostesAct, tr("Costes"), tr("Costes del Proyecto"));
    texto(PresupuestoAct, tr("Presupuesto"), tr("Presupuesto del Proyecto"));
    texto(PlanningAct, tr("Planificación"), tr("Planning del Proyecto"));
    texto(GuardarOperacioAct, QString(), tr("Guardar como nueva partida de usuario"));
    texto(PtoKuvoEditMaObraAct, QString(), tr("Mano de obra de la operación"));
    texto(NuevaOperacionAct, tr("Nueva Operación  (Árbol)"), tr("Nueva Operación"));
    texto(NuevaOperacionUsuarioAct, tr("Nueva Operación Usuario"), QString());
    texto(NuevoCapituloAnexoAct, tr("Nuevo Capítulo Anexo"), QString());
    texto(InsertarOperacionAct, tr("Insertar Operación  (Árbol)"), tr("Insertar Operación"));
    texto(InsertarOperacionUsuario, tr("Insertar Operación Usuario"), QString());
    texto(InsertarAct, tr("Insertar"), QString());
    texto(InsertarNomenAct, tr("Nomenclator de Operaciones"), QString());
    texto(AppendUObraAct, tr("Nueva Unidad de Obra Anexa"), QString());
    texto(InsertUObraAct, tr("Insertar Unidad de Obra Anexa"), QString());

    sbProyecto->setToolTip(tr("Click para seleccionar un proyecto concreto"));
    lbProyecto->setText(tr("Proyecto"));
    lbTitulo->setText(tr("Descompuesto de la operación"));
    sbMostrarDetalle->setToolTip(tr("Mostrar detalle de la operación"));
    sbEsconderDetalle->setToolTip(tr("Esconder detalle de la operación"));

    GridOperacions->setColumnCaption(QStringLiteral("NumPartida"), tr("Nº"));
    GridOperacions->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    GridOperacions->setColumnCaption(QStringLiteral("OPMEMO"), tr("Descripción"));
    GridOperacions->setColumnCaption(QStringLiteral("MEDICION"), tr("Medición"));
    GridOperacions->setColumnCaption(QStringLiteral("Mediciones"), QStringLiteral("."));
    GridOperacions->setColumnCaption(QStringLiteral("T_PRECIO_UD"), tr("Precio Ud."));
    GridOperacions->setColumnCaption(QStringLiteral("CostOperReg"), tr("Total"));
    GridOperacions->setColumnCaption(QStringLiteral("NIVEL"), tr("Nivel / Cota"));
    GridOperacions->setColumnCaption(QStringLiteral("CAMBIO"), tr("C."));

    MaterialGrd->setColumnCaption(QStringLiteral("ORDEN1"), QString());
    MaterialGrd->setColumnCaption(QStringLiteral("CODMAT"), tr("Código"));
    MaterialGrd->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    MaterialGrd->setColumnCaption(QStringLiteral("DESCRIP"), tr("Descripción de materiales y mano de obra"));
    MaterialGrd->setColumnCaption(QStringLiteral("RENDTO"), tr("Rendtos"));
    MaterialGrd->setColumnCaption(QStringLiteral("PRECIO"), tr("Precio Ud."));
    MaterialGrd->setColumnCaption(QStringLiteral("CR_MAT"), tr("% C"));
    MaterialGrd->setColumnCaption(QStringLiteral("TotalClc"), tr("Total"));
    MaterialGrd->setColumnCaption(QStringLiteral("CAMBIO"), tr("C"));

    // These labels were created without members of their own, so they are found by object name. A
    // name that does not match is passed over silently and its label stays empty.
    auto rotulo = [this](const char *nombre, const QString &caption, const QString &hint) {
        if (auto *l = findChild<QLabel *>(QLatin1String(nombre))) {
            l->setText(caption);
            l->setToolTip(hint);
        }
    };
    rotulo("lbOpciones", tr("Opciones:"), QString());
    rbOpcionA->setText(tr("A. Hormigón Pref./Obra"));
    rbOpcionB->setText(tr("B. Hormigón Prefabricado"));
    rbOpcionC->setText(tr("C. Acero Ferrallado"));
    rbOpcionD->setText(tr("D. Todo Elaborado/Obra"));
    rotulo("lbMoCR", tr("M.O.+ %CR"), tr("Coste M.Obra + Porcentaje Regulador"));
    rotulo("lbMatCR", tr("Mat. + %CR"), tr("Coste Material + Porcentaje Regulador"));
    rotulo("lbPrecioTotal", tr("Precio Ud.           Total"), tr("Costes Descompuestos de la Operación"));
    rotulo("lbOperacion", tr("Operación"), tr("T.Coste Integro de la Operación"));
    rotulo("lbBReg", tr("%B.Reg."), tr("%Bfo Regulador de la Ficha"));
    rotulo("lbTCoste", tr("T.Coste"), tr("T.Coste Regulado de la Operación"));
    rotulo("lbGtosGrles", tr("%Gtos. Grles."), tr("%Gastos Generales del Perfil"));
    rotulo("lbBInd", tr("%B.Ind."), tr("%Bfo Industrial del Perfil"));
    rotulo("lbTPresupto", tr("T.Presupto"), tr("T. Presupuestado al Cliente"));
    edTpcCRMO->setToolTip(tr("Coste M. Obra + Porcentaje Regulador"));
    edTpcCRMAT->setToolTip(tr("Coste Material + Porcentaje Regulador"));
    edTpcCRBfo->setToolTip(tr("%Bfo Regulador de la Ficha"));

    // The messages' panel is as wide as the status bar gives it, or as its longest message needs.
    int ancho = 200;
    // Takes the widest need of the two messages, with 200 as the least. With a marker 20 wide, an
    // indent of 4 and a text of 210 the sum is 20 + 8 + 8 + 210 = 246, so the panel becomes 246
    // wide.
    for (const char *id : {"IDS_98", "IDS_101"})
        ancho = std::max(ancho, BlinkPnl->width() + 2 * MedicionCeroPnl->indent() + 8
                                    + MedicionCeroPnl->fontMetrics().horizontalAdvance(core::slKuvo(id)));
    pnlMensajes->setFixedWidth(ancho);
    // With a budget open the message texts are held in the old language and have to be built
    // again. Each message covers three ticks: with two messages and a counter of 7, 7 / 3 is 2 and
    // 2 % 2 is 0, so the first one is shown.
    if (m_abierto) {
        Preparar_Avisos();
        if (!m_mensajes.isEmpty())
            MedicionCeroPnl->setText(m_mensajes.value((m_contador / 3) % m_mensajes.size()));
        Mostrar_Estado();
    } else {
        MedicionCeroPnl->setText(core::slKuvo("IDS_101"));
    }
}

// ---------------------------------------------------------------- opening and closing

void TFrm_Rendimiento::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // must not load the budget again. Neither must a second show while it is open.
    if (event->spontaneous() || m_abierto)
        return;
    // Set before loading, since the handlers for changed rows and typed values do nothing while
    // m_abierto is false.
    m_abierto = true;
    m_cerrado = false;
    Abrir_Presupuesto();
    // With the project's name in its band.
    Tamano_Editor(*this, *pnlSuperior);
    // The numbering wizard of an empty budget waits until the window is on the screen.
    QMetaObject::invokeMethod(this, &TFrm_Rendimiento::WMTrasMostrar, Qt::QueuedConnection);
}

// Loads the project that is current in the data module. It serves the first showing and the change
// of project alike, so it closes both datasets and clears the cached line state before opening
// anything.
void TFrm_Rendimiento::Abrir_Presupuesto()
{
    db::TableDataset &proyecto = m_dm.perfilTb();
    m_lineas.disableControls();
    // Keeps the controls quiet while the lines open and the cursor looks for the first operation.
    // As a guard it also enables them again if loading throws.
    const auto reanudar = qScopeGuard([this] { m_lineas.enableControls(); });
    if (core::TfProgressDialog *progreso = core::fProgressDialog())
        progreso->Mostrar_Espera(tr("Cargando proyecto... "), 0);
    mostrarProyecto(proyecto.field("CODPROY").asString() + QStringLiteral(" - ") + proyecto.field("DESCRIP").asString());
    for (const char *campo : {"PC_GG", "PC_BFO"}) {
        // A null general-expenses or profit percentage is replaced by 0, and one that has a value
        // is left alone. The project row goes into edit only if something is missing, and it is
        // not posted in this method.
        if (!proyecto.field(QLatin1String(campo)).isNull())
            continue;
        if (!proyecto.isEditing())
            proyecto.edit();
        proyecto.field(QLatin1String(campo)).setValue(0.0);
    }
    m_materiales.close();
    m_lineas.close();
    // Cleared so that the cell rules do not apply the previous project's state to a row that
    // happens to have the same NUMREG.
    m_ajuste = {};
    m_lineas.open();
    Ir_Primera_Operacion();
    if (core::TfProgressDialog *progreso = core::fProgressDialog()) {
        // A progress window that fails to close is only logged; the budget is already loaded and
        // the rest of the opening goes on.
        try {
            progreso->close();
        } catch (const std::exception &e) {
            log(QStringLiteral("progress"), e);
        }
    }
    // Opened after the cursor has settled on the first operation, and before the screen state is
    // set, since Controlar_Pantalla looks at the materials to enable their actions.
    m_materiales.open();
    Pantalla_Segun_Lineas();
    Configurar_Numeracion();
}

// Chooses the screen state from whether there are lines. With lines present it also drops the note
// that numbering was offered, so the offer can be made again if the budget is emptied later.
void TFrm_Rendimiento::Pantalla_Segun_Lineas()
{
    if (m_lineas.isEmpty()) {
        Controlar_Pantalla(QStringLiteral("NO-PROYECTO"), false);
    } else {
        m_ops.Olvidar_Numeracion(proyectoAbierto());
        Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
    }
}

// Gives 0 when the project table is not open, so callers need no check of their own before using
// the number.
int TFrm_Rendimiento::proyectoAbierto() const
{
    return m_dm.perfilTb().isActive() ? m_dm.perfilTb().field("idProyect").asInt() : 0;
}

void TFrm_Rendimiento::WMTrasMostrar()
{
    // An empty budget is numbered first (the action does nothing while numbering is not ready),
    // once while it stays empty: the editor is shown again each time the module opens.
    if (!m_lineas.isActive() || !SelectNumeracioAct->isEnabled())
        return;
    // A budget with lines clears the note of the offer. For an empty one the wizard opens only if
    // Ofrecer_Numeracion agrees.
    if (!m_lineas.isEmpty())
        m_ops.Olvidar_Numeracion(proyectoAbierto());
    else if (m_ops.Ofrecer_Numeracion(proyectoAbierto()))
        SelectNumeracioAct->trigger();
}

void TFrm_Rendimiento::closeEvent(QCloseEvent *event)
{
    // The flags keep an editor that is already closed from closing its budget twice. If the user
    // or a pending edit holds the close back, the event is ignored and the window stays open with
    // its budget.
    if (m_almacen && m_abierto && !m_cerrado) {
        if (!Confirmar_Cierre_Editor({GridOperacions, MaterialGrd})) {
            event->ignore();
            return;
        }
        Cerrar();
    }
    QWidget::closeEvent(event);
}

// Puts a budget away: posts the materials, then the line, recalculates, stops the timer and closes
// both datasets. Each step catches and logs its own errors, so that a failure in one does not keep
// the later ones from running. Recalculation has to follow the posts, or it would work without the
// last edits.
void TFrm_Rendimiento::Cerrar_Presupuesto()
{
    // A budget left with lines offers its numbering again should it be empty next time.
    if (m_lineas.isActive() && !m_lineas.isEmpty())
        m_ops.Olvidar_Numeracion(proyectoAbierto());
    try {
        if (m_materiales.isActive() && m_materiales.isEditing())
            m_materiales.post();
    } catch (const std::exception &e) {
        log(QStringLiteral("qu_proymat"), e);
    }
    try {
        // An edit that cannot be posted is cancelled, whether post returns false or throws, so the
        // dataset does not stay in edit when it is closed.
        if (m_lineas.isActive() && m_lineas.isEditing() && !m_lineas.post())
            m_lineas.cancel();
    } catch (const std::exception &e) {
        log(QStringLiteral("PartidesProjecteTb"), e);
        m_lineas.cancel();
    }
    try {
        m_dm.Recalcular_Presupuesto();
    } catch (const std::exception &e) {
        log(QStringLiteral("Recalcular_Presupuesto"), e);
    }
    // Stopped before the datasets close, since a tick may read the current line for the group
    // text.
    MessageTmr->stop();
    try {
        m_materiales.close();
    } catch (const std::exception &e) {
        log(QStringLiteral("qu_proymat"), e);
    }
    try {
        m_lineas.close();
    } catch (const std::exception &e) {
        log(QStringLiteral("PartidesProjecteTb"), e);
    }
}

// Closes the editor for good until the next show: it puts the budget away, saves whether the
// detail was hidden and releases the project. It is reached from closeEvent and from the
// destructor.
void TFrm_Rendimiento::Cerrar()
{
    // The flags change before pending messages are processed, because those messages may include
    // another close or a typed value; with the flags set, neither starts work on a budget that is
    // going away.
    m_cerrado = true;
    m_abierto = false;
    core::ProcesarMensajesPendientes();
    // A materials tree still loading for this editor's pick stops and is rebuilt at its next use.
    pricedb::CancelarArbolMateriales();
    core::ProcesarMensajesPendientes();
    Cerrar_Presupuesto();
    try {
        // A failure to save this preference is logged and does not stop the release of the project
        // below.
        core::EscribirRegistroLogico(core::ClaveRegistroPrograma, QStringLiteral("Rend List Visible"), m_detalleOculto);
    } catch (const std::exception &e) {
        log(QStringLiteral("registry"), e);
    }
    Soltar_Proyecto(m_dm, QStringLiteral("LastKuvoId"), QStringLiteral("Frm_Rendimiento"));
}

// Writes to the module's log with the step's name. The error text is read as UTF-8.
void TFrm_Rendimiento::log(const QString &donde, const std::exception &e)
{
    m_dm.log(QStringLiteral("Frm_Rendimiento %1: %2").arg(donde, QString::fromUtf8(e.what())));
}

// ---------------------------------------------------------------- the project

void TFrm_Rendimiento::sbProyectoClick()
{
    // The budget being left is closed as closing does: its totals recalculated and its header
    // rows gone, before another project becomes current.
    Cambiar_Proyecto_Editor(
        m_dm, [this] { Cerrar_Presupuesto(); },
        [](int &id, QString &texto) { projects::TFormSeleccionProyecto::Cambiar_Proyecto(id, texto, 1); },
        [this] { Abrir_Presupuesto(); }, *edProyecto);
}

void TFrm_Rendimiento::mostrarProyecto(const QString &texto)
{
    // The text is set through the shared helper, here and when the project changes, so the band
    // looks the same in both cases.
    Mostrar_Proyecto_Banda(*edProyecto, texto);
}

// ---------------------------------------------------------------- screen state

bool TFrm_Rendimiento::esOperacion() const
{
    // Safe to ask at any moment: with the lines closed or empty it answers false before reading a
    // field. The other state queries test in the same order.
    return m_lineas.isActive() && !m_lineas.isEmpty() && m_lineas.field("Tipus").asInt() == kTipusLinea;
}

bool TFrm_Rendimiento::certificada() const
{
    return m_lineas.isActive() && !m_lineas.isEmpty() && m_lineas.field("estaCertificat").asBool();
}

// Unlike esOperacion, this one tells the user when there are no lines, so it belongs in actions
// and not in code that refreshes the screen.
bool TFrm_Rendimiento::hayLineas()
{
    if (m_lineas.isActive() && !m_lineas.isEmpty())
        return true;
    core::MostrarMensajeInfo(tr("No hay líneas de presupuesto definidas."));
    return false;
}

// Posts the materials first and then the line they belong to. It returns true when nothing was
// being edited, and false as soon as one post is refused, in which case the line is not tried
// after a refused material. A database error can still come out as an exception.
bool TFrm_Rendimiento::postLinea()
{
    if (m_materiales.isActive() && m_materiales.isEditing() && !m_materiales.post())
        return false;
    return !m_lineas.isActive() || !m_lineas.isEditing() || m_lineas.post();
}

// Sets what is enabled for the current row. With valor true, NO-PROYECTO aside, the general
// actions are on, and those that change the line also need an operation that is not certified. The
// mode then picks what is redrawn: RADIO-BUTTONS the options, MOSTRAR-DATOS the options and the
// figures.
void TFrm_Rendimiento::Controlar_Pantalla(const QString &modo, bool valor)
{
    const bool op = esOperacion();
    const bool cert = certificada();
    const bool libre = valor && op && !cert;
    // Every action passes through here, so that one noted as pending stays disabled whatever the
    // row allows.
    auto habilitar = [this](QAction *a, bool activo) { a->setEnabled(activo && !m_pendientes.contains(a)); };
    for (QAction *a : {ArbolAct, NomenAct, BuscarAct, CostesAct, PresupuestoAct, PlanningAct})
        habilitar(a, valor);
    pnlSuperior->setEnabled(valor);
    for (QAction *a : {EliminarOperAct, ChangeMedicioAct, NouMaterialAct, PtoKuvoEditMaObraAct})
        habilitar(a, libre);
    pnlDetalle->setEnabled(libre);
    pnlDescompuesto->setEnabled(libre);
    // Needs a material to remove as well as an editable line, so the materials must already be
    // open when this runs.
    habilitar(BorrarMaterialAct, libre && m_materiales.isActive() && !m_materiales.isEmpty());
    // These stay available on a certified operation, since they ask only for an operation row.
    for (QAction *a : {PujarOperacioAct, BaixarOperacioAct, GuardarOperacioAct, DuplicarOpAct})
        habilitar(a, valor && op);

    habilitar(AceroAct, libre && TOperacionsDm::Es_Material_Acero(m_materiales));

    // Gives back the few controls an empty budget needs: the top band to choose another project,
    // and the tree and the nomenclator to add a first line. The return keeps the grid from being
    // enabled below.
    if (modo == QLatin1String("NO-PROYECTO")) {
        pnlSuperior->setEnabled(true);
        habilitar(NomenAct, true);
        habilitar(ArbolAct, true);
        pnlDetalle->setEnabled(false);
        Mostrar_Opcion_Actual();
        mostrarCifras();
        Pnl_Operacion->setEnabled(false);
        return;
    }
    Pnl_Operacion->setEnabled(true);
    if (modo == QLatin1String("RADIO-BUTTONS"))
        Mostrar_Opciones();
    if (modo == QLatin1String("MOSTRAR-DATOS")) {
        Mostrar_Opcion_Actual();
        if (op)
            Mostrar_Opciones();
        mostrarCifras();
    }
}

// Skips the header rows at the top. With no operation at all the loop ends at the end of the
// lines, so callers must still ask esOperacion.
void TFrm_Rendimiento::Ir_Primera_Operacion()
{
    m_lineas.first();
    while (!m_lineas.eof() && m_lineas.field("Tipus").asInt() != kTipusLinea)
        m_lineas.next();
}

// Brings the screen in line with the project's numbering mode, and also restores the saved choice
// for the detail panel.
void TFrm_Rendimiento::Configurar_Numeracion()
{
    const int modo = m_dm.perfilTb().field("ModoNumeraPartida").asInt();
    mostrarUObraAnexa();
    // Mode 1 has the two-level icon; any other value, including one not yet set, has the
    // three-level icon.
    RenumerarAct->setIcon(core::TDBKUVO::Imagenes().icono(modo == 1 ? core::imagen::NumeracionDosNiveles
                                                                     : core::imagen::NumeracionTresNiveles));
    const bool esconder = core::LeerRegistroLogicoDefecto(core::ClaveRegistroPrograma, QStringLiteral("Rend List Visible"), false);
    sbEsconderDetalle->setChecked(esconder);
    // The choice is applied through the same handlers as a click, so it also posts a pending line
    // and writes the value back to the registry.
    if (esconder)
        sbEsconderDetalleClick();
    else
        sbMostrarDetalleClick();
}

// Returns to a line by its NUMREG after a reread or a move. Being there already costs nothing; a
// line that no longer exists gives a message and leaves the cursor to the dataset.
void TFrm_Rendimiento::Relocalizar_Linea(int numreg)
{
    if (m_lineas.field("NUMREG").asInt() == numreg)
        return;
    if (!m_lineas.locate(QStringLiteral("NUMREG"), {numreg})) {
        core::MostrarMensajeInfo(tr("No se ha localizado el registro"));
        return;
    }
    // Checks that the cursor really stands on the line after a successful locate. If not, it tries
    // once more, and tells the user only when the second attempt also fails or ends on another
    // row.
    if (m_lineas.field("NUMREG").asInt() != numreg && (!m_lineas.locate(QStringLiteral("NUMREG"), {numreg})
                                                       || m_lineas.field("NUMREG").asInt() != numreg))
        core::MostrarMensajeInfo(tr("Se ha producido una desincronización"));
}

// ---------------------------------------------------------------- detail toggles and layout

void TFrm_Rendimiento::detalle(bool esconder)
{
    // Changing the layout must not depend on the data, so a refused post does not stop the toggle:
    // its result is ignored and a database error is caught.
    try {
        postLinea();
    } catch (const db::DbError &) {
        // The row stays in edit; the user has been told by its rules.
    }
    // Set before FormResize, which reads it to work out the heights.
    m_detalleOculto = esconder;
    sbMostrarDetalle->setChecked(!esconder);
    sbEsconderDetalle->setChecked(esconder);
    sbMostrarDetalle->setVisible(esconder);
    sbEsconderDetalle->setVisible(!esconder);
    FormResize();
    // The grid has a new height by now, and the current row could have ended outside the visible
    // part.
    if (m_lineas.isActive() && !m_lineas.isEmpty())
        GridOperacions->scrollToRow(m_lineas.currentRow());
    core::EscribirRegistroLogico(core::ClaveRegistroPrograma, QStringLiteral("Rend List Visible"), esconder);
}

void TFrm_Rendimiento::sbMostrarDetalleClick()
{
    detalle(false);
}

void TFrm_Rendimiento::sbEsconderDetalleClick()
{
    detalle(true);
}

void TFrm_Rendimiento::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TFrm_Rendimiento::FormResize()
{
    // Resize events can arrive while the window is still being built, before the panel or the
    // layout exists.
    if (!pnlTotales || !m_columna)
        return;
    // The detail shares the height with the grid through the layout, so that it is laid out in
    // the same pass as the window and the strip stays under the title on every line.
    const int totales = pnlTotales->sizeHint().height();
    pnlDescompuesto->setVisible(!m_detalleOculto);
    pnlDetalle->setMinimumHeight(totales);
    // Hidden, the panel is held at the height of the totals: with a hint of 120, both the minimum
    // and the maximum are 120 and the stretch is 0, so the grid takes the rest. Shown, it may grow
    // from 120 upwards, and its stretch of 1 equals the grid's.
    pnlDetalle->setMaximumHeight(m_detalleOculto ? totales : QWIDGETSIZE_MAX);
    m_columna->setStretchFactor(pnlDetalle, m_detalleOculto ? 0 : 1);
    // The current option's figures follow the rows they lie over.
    QMetaObject::invokeMethod(this, &TFrm_Rendimiento::Situar_Opcion_Actual, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- the focused line

void TFrm_Rendimiento::GridOperacionsFocusedRecordChanged()
{
    // Cursor moves made while the controls are disabled, as during loading or renumbering, are
    // ignored; the code that disabled them refreshes the screen itself.
    if (!m_lineas.isActive() || m_lineas.controlsDisabled() || !m_abierto)
        return;
    if (m_lineas.isEmpty())
        Controlar_Pantalla(QStringLiteral("NO-PROYECTO"), false);
    else
        Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
    // Follows Controlar_Pantalla and comes before the focus is moved: the cell rules use both the
    // measurement action's state and m_ajuste, and with old values the focus could stay on a cell
    // the new row does not allow.
    Ajustar_Columnas();
    GridOperacions->moveOffUnfocusableCell();
    Preparar_Avisos();
    // Restarting at 0 makes the next tick read the group and the count again. Moving quickly
    // through rows keeps postponing that tick, so the reading is done for the row where the user
    // stops.
    MessageTmr->stop();
    m_contador = 0;
    MessageTmr->start();
}

void TFrm_Rendimiento::GridOperacionsFocusedItemChanged(const QString &columna)
{
    Preparar_Avisos();
    // Takes the column being left and stores the new one in a single step, since the grid reports
    // only the column entered.
    const QString dejada = std::exchange(m_columnaAnterior, columna);
    // Leaving the quantity, its button or the price may have changed the totals. They are
    // recalculated while the line is still in edit, so the user sees the new figures before
    // posting.
    const bool cifras = dejada == QLatin1String("Mediciones") || dejada == QLatin1String("MEDICION")
                        || dejada == QLatin1String("T_PRECIO_UD");
    if (cifras && m_lineas.isActive() && m_lineas.isEditing()) {
        m_ops.PartidesProjecteTbCalcFields();
        mostrarCifras();
    }
}

// Takes a snapshot of the focused line for cellAccess, so that the cell rules read members and do
// not ask the store for each cell. Materials and measurement detail are looked up just for
// operations; on headers both stay at their defaults.
void TFrm_Rendimiento::Ajustar_Columnas()
{
    m_ajuste = {};
    if (m_lineas.isActive() && !m_lineas.isEmpty()) {
        const int id = m_lineas.field("idProyect").asInt();
        m_ajuste.numreg = m_lineas.field("NUMREG").asInt();
        m_ajuste.operacion = esOperacion();
        m_ajuste.certificada = certificada();
        if (m_ajuste.operacion) {
            m_ajuste.conDescompuesto = m_ops.Linea_Tiene_Materiales(id, m_ajuste.numreg);
            m_ajuste.medicionDetalle = Medicion_Con_Detalle(id, m_ajuste.numreg);
        }
    }
    mostrarUObraAnexa();
    // The cell rules depend on m_ajuste, so the grid is repainted once it has changed.
    GridOperacions->update();
}

void TFrm_Rendimiento::mostrarUObraAnexa()
{
    // Annex work units are added only among annex lines of a budget numbered in three levels.
    const bool si = m_dm.perfilTb().field("ModoNumeraPartida").asInt() == 2 && m_lineas.isActive()
                    && !m_lineas.isEmpty() && m_lineas.field("esAnexo").asBool();
    // The actions are hidden, not just disabled, where they have no meaning, so the menus do not
    // list them.
    AppendUObraAct->setVisible(si);
    InsertUObraAct->setVisible(si);
}

bool TFrm_Rendimiento::Medicion_Con_Detalle(int idProyect, int numreg)
{
    return Medicion_Descompuesta(m_dm, idProyect, numreg);
}

// ---------------------------------------------------------------- status bar

void TFrm_Rendimiento::lineaTecleada()
{
    // Ignored while no budget is open, since loading and closing also touch the fields.
    if (m_abierto)
        Renovar_Avisos(m_lineas, m_ceros, *MessageTmr, m_contador, [this] { Preparar_Avisos(); },
                       [this] { MessageTmrTimer(); }, m_mensajes);
}

void TFrm_Rendimiento::Preparar_Avisos()
{
    // Remembers the line's zero state, with which Renovar_Avisos is called when a value is typed.
    m_ceros = Ceros_Linea(m_lineas);
    m_mensajes.clear();
    // A certified line with quantity 0 gets both messages, in this order. Header rows get none.
    if (esOperacion()) {
        if (certificada())
            m_mensajes << core::slKuvo("IDS_98");
        if (m_lineas.field("MEDICION").asDouble() == 0.0)
            m_mensajes << core::slKuvo("IDS_101");
    }
    // Only starts the timer. With no messages it is left as it is, since a running one may still
    // have to refresh the status.
    if (!m_mensajes.isEmpty())
        MessageTmr->start();
}

// Writes the group of the current line and the number of operations in the project. It is called
// at the start of a message cycle and not on every tick, which keeps these readings few.
void TFrm_Rendimiento::Mostrar_Estado()
{
    QString grupo;
    // With no current line grupo stays empty, and so the panel and its tip are cleared.
    if (m_lineas.isActive() && !m_lineas.isEmpty())
        core::Resumen_Grupo_Operaciones(m_dm, m_lineas, m_dm.perfilTb().field("ModoNumeraPartida").asInt(), grupo);
    // A long chapter name is cut in its panel and read whole in its tip.
    lbGrupo->setText(lbGrupo->fontMetrics().elidedText(grupo, Qt::ElideRight, lbGrupo->width() - 4));
    lbGrupo->setToolTip(grupo);
    const int operaciones = core::Contar_Lineas_Tipo(m_dm, m_dm.perfilTb().field("idProyect").asInt(), kTipusLinea);
    lbOperaciones->setText(core::Texto_Operaciones_Presupuesto(operaciones));
}

// One step of the message cycle. Tic_Avisos decides from the messages and the counter what is
// visible, and the result is only applied here.
void TFrm_Rendimiento::MessageTmrTimer()
{
    if (m_contador == 0)
        Mostrar_Estado();
    const TicAvisos tic = Tic_Avisos(m_mensajes, m_contador, MessageTmr->interval());
    // The rest of this tick is still applied after stopping, so the last state on the screen is
    // the one Tic_Avisos asked for.
    if (!tic.seguir)
        MessageTmr->stop();
    MedicionCeroPnl->setVisible(tic.visible);
    BlinkPnl->setVisible(tic.visible);
    // Without a new text the panel keeps the one it has.
    if (tic.texto)
        MedicionCeroPnl->setText(*tic.texto);
    BlinkPnl->setText(tic.marca);
    // Raised at the end, so the first tick after a reset still sees 0 and refreshes the status.
    ++m_contador;
}

// ---------------------------------------------------------------- figures and regulators

QString TFrm_Rendimiento::Cifra(const QString &campo) const
{
    // An unknown name gives an empty text, the same as a figure with nothing to show.
    const QLabel *l = m_cifras.value(campo);
    return l ? l->text() : QString();
}

// Fills the figures and regulator boxes from the current line. Names beginning with PC_ come from
// the project row and are shown on header rows too; the others are blank unless the row is an
// operation and the field has a value.
void TFrm_Rendimiento::mostrarCifras()
{
    if (m_cifras.isEmpty())
        return;
    const bool fila = m_lineas.isActive() && !m_lineas.isEmpty() && esOperacion();
    const db::TableDataset &proyecto = m_dm.perfilTb();
    for (auto it = m_cifras.cbegin(); it != m_cifras.cend(); ++it) {
        QString campo = it.key();
        // The label laid over the options has its own key but shows the same field as the total on
        // the right.
        if (campo == QLatin1String("CostOperReg2"))
            campo = QStringLiteral("CostOperReg");
        if (campo.startsWith(QLatin1String("PC_")))
            it.value()->setText(proyecto.isActive() ? mascara(proyecto.field(campo).asDouble()) : QString());
        else
            it.value()->setText(fila && !m_lineas.field(campo).isNull() ? mascara(m_lineas.field(campo).asDouble())
                                                                        : QString());
    }
    for (auto it = m_reguladores.cbegin(); it != m_reguladores.cend(); ++it) {
        // A box with the focus and unsaved typing is left alone; otherwise a refresh would wipe
        // out what the user is entering.
        if (it.key()->hasFocus() && it.key()->isModified())
            continue;
        it.key()->setText(fila ? mascara(m_lineas.field(it.value()).asDouble()) : QString());
        // Marks the text as coming from the data, so that regulador does not take it for an entry
        // when the box loses the focus.
        it.key()->setModified(false);
    }
}

double TFrm_Rendimiento::Valor_Regulador(const QString &texto, bool *valido)
{
    // The value as typed, at four decimals with ties to even.
    const std::optional<QVariant> v = projects::EnlaceCampos::leerNumero(texto, db::FieldType::Money, valido);
    // Text that gives no number counts as 0.0. The caller that has to tell this from a typed zero
    // passes valido.
    return v ? v->value<Money>().toDouble() : 0.0;
}

// Takes a regulator typed by the user into its field of the current line, recalculates and
// redraws. The line is left in edit and is stored with its next post.
void TFrm_Rendimiento::regulador(QLineEdit *edit, const char *campo)
{
    // editingFinished also comes when a box is left untouched, and the line must not go into edit
    // for that.
    if (!edit->isModified() || !esOperacion() || certificada())
        return;
    // Cleared before the text is read, because Return followed by the loss of focus signals twice
    // and the second signal should do nothing.
    edit->setModified(false);
    std::optional<Money> leido;
    if (!ui::readNumberBox(*edit, leido))
        return;
    // An emptied box is stored as 0, not as null.
    const double valor = leido ? leido->toDouble() : 0.0;
    if (!m_lineas.isEditing())
        m_lineas.edit();
    m_lineas.field(QLatin1String(campo)).setValue(valor);
    m_ops.PartidesProjecteTbCalcFields();
    mostrarCifras();
}

// ---------------------------------------------------------------- views and dialogs

void TFrm_Rendimiento::Localizar_Capitulo_UObra(int capitulo, bool conCapitulo, int uobra, bool conUObra)
{
    // The search is remembered even when nothing is found. With neither condition active there is
    // no search and no message.
    m_capitulo = capitulo;
    m_conCapitulo = conCapitulo;
    m_uobra = uobra;
    m_conUObra = conUObra;
    if ((conCapitulo || conUObra) && !budgets::Localizar_Capitulo_UObra(m_lineas, capitulo, conCapitulo, uobra, conUObra))
        core::MostrarMensajeInfo(tr("No se ha podido localizar el capítulo o unidad de obra "));
}

void TFrm_Rendimiento::BuscarActExecute()
{
    if (!hayLineas())
        return;
    TSelectTitulsPartidesForm buscar(this);
    // Any result other than 1 leaves the cursor where it is. The argument is true for a budget
    // numbered in three levels, the one that has work units.
    if (buscar.Mostrar_Seleccion(m_dm.perfilTb().field("ModoNumeraPartida").asInt() == 2) != 1)
        return;
    Localizar_Capitulo_UObra(buscar.FiltreCapitul.Valor.toInt(), buscar.FiltreCapitul.Actiu,
                             buscar.FiltreUObra.Valor.toInt(), buscar.FiltreUObra.Actiu);
}

bool TFrm_Rendimiento::Permitir_Cambio_Estructura(CambioEstructura cambio)
{
    return GuardasEstructura::Permitir_Cambio_Estructura(m_dm, m_dm.perfilTb().field("idProyect").asInt(), cambio);
}

void TFrm_Rendimiento::CostesActExecute()
{
    if (!hayLineas())
        return;
    const int numreg = m_lineas.field("NUMREG").asInt();
    {
        // The block limits the life of the progress notice, so it is gone before the analysis
        // opens. Posting comes before the recalculation, which would otherwise miss the pending
        // edits.
        core::ProgresoEnCurso progreso(0, 5, tr("Generando Costes..."), 0);
        if (!postLinea())
            return;
        m_dm.Recalcular_Presupuesto();
        progreso.avanzar();
        progreso.avanzar();
    }
    // The analysis writes its price changes through the line module, which recalculates the lines
    // and the budget; the editor only reads them again. Posting an untouched component here would
    // rewrite a line with nothing changed by the user.
    const auto releer = qScopeGuard([this, numreg] { Releer_Lineas(numreg); });
    projects::AbrirCostesProyecto(this);
}

void TFrm_Rendimiento::DuplicarOpActExecute()
{
    if (!esOperacion() || !postLinea())
        return;
    // Read before the dialog, so that the reread afterwards returns to the original line and not
    // to its copy.
    const int numreg = m_lineas.field("NUMREG").asInt();
    TFrm_Duplicar::Duplicar(m_lineas.field("idProyect").asInt(), numreg, m_lineas.field("CodPartA").asInt(),
                            m_lineas.field("CodPartB").asInt(), m_lineas.field("CodPartC").asInt());
    Releer_Lineas(numreg);
}

// Closes and opens both datasets to pick up changes made elsewhere, then goes back to numreg.
// Pending edits must be posted before this. The materials close first and open last, so that they
// are not open while the lines are being replaced.
void TFrm_Rendimiento::Releer_Lineas(int numreg)
{
    m_materiales.close();
    m_lineas.close();
    m_lineas.open();
    m_materiales.open();
    Relocalizar_Linea(numreg);
}

// The figures view; its regulators change lines under the editor, which reads them again also
// when the view fails.
void TFrm_Rendimiento::PresupuestoActExecute()
{
    if (!hayLineas() || !postLinea())
        return;
    const int numreg = m_lineas.field("NUMREG").asInt();
    // Declared before the view opens, so the reread happens however the view ends.
    const auto releer = qScopeGuard([this, numreg] { Releer_Lineas(numreg); });
    TPrestoForm::Mostrar_Presupuesto(this);
}


// The planning view, over the budget recalculated after the line is posted; the editor reads its
// lines again afterwards, since the crew operations write into them.
void TFrm_Rendimiento::PlanningActExecute()
{
    const AbrirPlanificacionKuvo &abrir = Planificacion_Kuvo();
    // The tests run from left to right: without a planning function nothing is asked or posted,
    // and an empty budget is reported before any post.
    if (!abrir || !hayLineas() || !postLinea())
        return;
    const int numreg = m_lineas.field("NUMREG").asInt();
    const auto releer = qScopeGuard([this, numreg] { Releer_Lineas(numreg); });
    {
        core::ProgresoEnCurso progreso(0, 3, tr("Calculando Presupuesto..."), 4);
        m_dm.Recalcular_Presupuesto();
        progreso.avanzar();
    }
    // The call comes after the block, so the progress notice has ended before the planning opens
    // over the editor.
    abrir(this);
}

// The line's quantity from its measurement lines: the line stays in edit with the sum, posted
// by the next post.
void TFrm_Rendimiento::ChangeMedicioActExecute()
{
    if (m_midiendo || !esOperacion())
        return;
    // The measurement dialog handles events while it is open, so the action could be triggered
    // again from inside it. The flag stops that, and the guard clears it on every way out.
    m_midiendo = true;
    const auto fin = qScopeGuard([this] { m_midiendo = false; });
    // Pending edits are stored before measuring, and the line then goes back into edit so that it
    // is left in the state it was found in. A refused post ends the action.
    if (m_lineas.isEditing()) {
        if (!m_lineas.post())
            return;
        m_lineas.edit();
    }
    // Passed to the dialog as the starting value and used as its result. If the dialog is not
    // accepted, the field is not touched.
    double medicion = m_lineas.field("MEDICION").asDouble();
    if (!TFormMediciones::Mostrar_Mediciones(m_lineas.field("idProyect").asInt(), m_lineas.field("NUMREG").asInt(),
                                             medicion))
        return;
    // The line may not have been in edit at the start, or may have left it while the dialog was
    // open.
    if (!m_lineas.isEditing())
        m_lineas.edit();
    m_lineas.field("MEDICION").setValue(medicion);
}

// ---------------------------------------------------------------- registration

void Registrar_Modulo_Presupuesto_Kuvo()
{
    // Registers a factory, not a window: the editor is created when the module is asked for, by
    // which time its constructor needs the data module and the line store to be ready.
    core::RegistroModulos::Registrar(QStringLiteral("PresupuestosAct"),
                                     core::Modulo{[]() -> QWidget * { return new TFrm_Rendimiento(); }, {}});
}

} // namespace kuvo::budgets
