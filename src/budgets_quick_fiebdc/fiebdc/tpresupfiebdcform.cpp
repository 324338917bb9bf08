/*
 * Builds and runs the FIEBDC budget editor window: a grid of budget lines above a panel with the
 * focused line's decomposition. Both work on the one line dataset of the FIEBDC line module, which
 * the window observes. A cursor move renews the warnings, the enabled actions and the cached facts
 * about the focused row (m_fila); the grid's access rules then read that cache. A change of values
 * only renews the warnings and the panel's figures. Pending edits in the panel have to be posted
 * before the lines are measured or closed, and closing clears the open flag first so that late
 * dataset events are ignored.
 */
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcform.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "budgets/editor/piezaseditor.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/comun/ventanaeditor.h"
#include "budgets_quick_fiebdc/fiebdc/tpaneldescompuesto.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/menu/registromodulos.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "pricedb/arbolmanoobra/arbolmanoobra.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::budgets_quick_fiebdc {

namespace {

// The Tipus value cellAccess takes for a priced line. A row with another value, or with none, gets
// no unit, quantity, price or level cell to edit.
constexpr int kTipusLinea = 5;

// Turns a missing module into std::logic_error carrying the given text. It runs while the
// delegating constructor's arguments are evaluated, so the exception leaves before any widget has
// been built.
template <typename T> T &requerido(T *modulo, const char *falta)
{
    if (!modulo)
        throw std::logic_error(falta);
    return *modulo;
}

} // namespace

TPresupFIEBDCForm::TPresupFIEBDCForm(QWidget *parent)
    : TPresupFIEBDCForm(requerido(core::DBKUVO(), "The FIEBDC budget window needs the core data module."),
                        requerido(budgets::PartidesDm(), "The FIEBDC budget window needs the chapter module."),
                        requerido(PresupFIEBDCDm(), "The FIEBDC budget window needs the FIEBDC line module."), parent)
{
}

// The order here matters: the structure helper and its callbacks are ready before the widgets, the
// dataset is observed only once the grid and panel exist, and m_listo comes last.
TPresupFIEBDCForm::TPresupFIEBDCForm(core::TDBKUVO &core, budgets::TPartidesDm &partides, TPresupFIEBDCDm &fiebdc,
                                     QWidget *parent)
    : EditorLineas(core, partides, fiebdc.PartidesProjecteTb(), parent), m_fiebdc(fiebdc)
{
    setObjectName(QStringLiteral("PresupFIEBDCForm"));
    m_mascara = Mascara_Codigo_Usuario(Lineas(), m_core.perfilTb());
    EstructuraLineas::Editor editor;
    editor.lineas = [this]() -> db::TableDataset & { return Lineas(); };
    editor.grabar = [this] { return grabar(); };
    editor.trasCambio = [this] { GridOperacionsFocusedRecordChanged(); };
    // These three callbacks take the dataset as an argument, so the module's rules for new and
    // posted lines also apply to whichever rows the structure helper passes in, not just to the
    // window's own dataset.
    editor.nuevaFila = [this](db::Dataset &d) { m_fiebdc.PartidesProjecteTbNewRecord(d); };
    editor.antesDeGrabar = [this](db::Dataset &d) { m_fiebdc.PartidesProjecteTbBeforePost(d); };
    editor.trasGrabar = [this](db::Dataset &d) { m_fiebdc.PartidesProjecteTbAfterPost(d); };
    editor.siguienteCapitulo = [this](int id) { return m_fiebdc.Siguiente_Capitulo(id); };
    editor.propagarCapitulo = [this](int id, int a, const QString &c) { m_fiebdc.Propagar_Codigo_Capitulo(id, a, c); };
    editor.propagarUObra = [this](int id, int a, int b, const QString &c) { m_fiebdc.Propagar_Codigo_UObra(id, a, b, c); };
    editor.nombreFilasNuevas = QStringLiteral("FilasNuevasFIEBDC");
    m_estructura = std::make_unique<EstructuraLineas>(m_core, m_partides, std::move(editor),
                                                      EstructuraLineas::Textos_Comunes());
    elegirItem = [this] { return Elegir_Item(); };
    construir();
    setMinimumSize(800, 546);
    resize(1000, 640);
    // Observed only after construir(), because the callbacks use the panel, the timer and the grid
    // without checking that they exist.
    Lineas().addObserver(this);
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
    // Until this is set cursorMovido returns at once, so a cursor event during construction does
    // not refresh a half-built window.
    m_listo = true;
}

// The dataset belongs to the line module and may be gone first; m_lineasVivas says whether it can
// still be touched. A window destroyed while open is closed here, and m_cerrado keeps that from
// happening twice.
TPresupFIEBDCForm::~TPresupFIEBDCForm()
{
    if (m_lineasVivas) {
        if (m_abierto && !m_cerrado)
            Cerrar();
        Lineas().removeObserver(this);
    }
    // Deleted by hand because the grid's callbacks capture this window and read m_fila and
    // m_mascara. Left to Qt's parent and child cleanup, the grid would outlive those members,
    // which are destroyed before the QWidget base deletes its children.
    delete GridOperacions;
    GridOperacions = nullptr;
}

void TPresupFIEBDCForm::Abrir_Lineas()
{
    db::TableDataset &l = Lineas();
    l.close();
    l.open();
}

// ---------------------------------------------------------------- building

void TPresupFIEBDCForm::construir()
{
    const core::ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();
    // CostesAct is made inside the callback, together with the shared actions. The band, the side
    // tool bar and the grid below use these actions, so this call has to come first.
    Construir_Acciones(imagenes.icono(core::imagen::PresupuestoFiebdc), [this, &imagenes] {
        CostesAct = ui::makeAction(this, "CostesAct", &TPresupFIEBDCForm::CostesActExecute);
        CostesAct->setIcon(imagenes.icono(core::imagen::ComparativoMateriales));
    });
    Construir_Banda({AppendCapitolAct, AppendUObraAct, AppendOperacioAct, ApendSavedOperacioAct},
                    {InsertCapitolAct, InsertUObraAct, InsertOperacioAct, InsertSavedOperacioAct},
                    {AppendAct, InsertAct, BuscarAct, BorrarAct, SelectNumeracioAct, CostesAct, PresupuestoAct,
                     PlanningAct});

    // ---- the grid with its tool bar over the decomposition panel
    spDescompuesto = new QSplitter(Qt::Vertical, this);
    spDescompuesto->setObjectName(QStringLiteral("spDescompuesto"));
    spDescompuesto->setChildrenCollapsible(false);
    auto *centro = new QWidget(spDescompuesto);
    centro->setObjectName(QStringLiteral("pnlCentro"));
    construirRejilla();
    // The grid was created as a child of the window; it moves under the upper half of the splitter
    // so that it shares that space with the vertical tool bar.
    GridOperacions->setParent(centro);
    tbOperacion = new QToolBar(centro);
    tbOperacion->setObjectName(QStringLiteral("tbOperacion"));
    tbOperacion->setOrientation(Qt::Vertical);
    tbOperacion->addActions({PujarOperacioAct, BaixarOperacioAct, DuplicarOpAct, GuardarOperacioUsuariAct});
    auto *fila = new QHBoxLayout(centro);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(GridOperacions, 1);
    fila->addWidget(tbOperacion);
    spDescompuesto->addWidget(centro);
    m_panel = new TPanelDescompuesto(m_core, m_fiebdc, spDescompuesto);
    m_panel->setObjectName(QStringLiteral("PanelDescompuesto"));
    spDescompuesto->addWidget(m_panel);
    spDescompuesto->setStretchFactor(0, 1);
    spDescompuesto->setStretchFactor(1, 1);

    Construir_Barra_Estado();

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(pnlSuperior);
    columna->addWidget(spDescompuesto, 1);
    columna->addWidget(StatusBar);

    // Nothing is focused yet, so the row actions start disabled. Habilitar_Acciones enables them
    // when the cursor stands on a budget line.
    for (QAction *a : {PujarOperacioAct, BaixarOperacioAct, DuplicarOpAct, GuardarOperacioUsuariAct})
        a->setEnabled(false);
    m_panel->Expandir(true);
}

void TPresupFIEBDCForm::construirRejilla()
{
    GridOperacions = new ui::DataGrid(this);
    GridOperacions->setObjectName(QStringLiteral("GridOperacions"));
    GridOperacions->setEditable(true);
    GridOperacions->setSelection(ui::DataGrid::Selection::Cell);
    GridOperacions->setBandHeadersVisible(false);
    GridOperacions->setFitToWidth(true);
    GridOperacions->setAutoRowHeight(true);
    GridOperacions->setRowIndicatorVisible(true);
    GridOperacions->setGridLinesVisible(true);
    // The grid itself neither inserts, appends nor deletes rows. That is left to the window's
    // actions, which can take the structure of chapters and work units into account.
    GridOperacions->setInsertDeleteKeysIgnored(true);
    GridOperacions->setAllowInsert(false);
    GridOperacions->setAllowDelete(false);
    GridOperacions->setAllowAppend(false);

    auto columna = [](const char *nombre, const char *campo, int ancho, bool visible = true) {
        ui::GridColumn c;
        c.name = QLatin1String(nombre);
        c.field = QLatin1String(campo);
        c.width = ancho;
        c.visible = visible;
        return c;
    };
    ui::GridColumn manual = columna("CodiManual", "CodPartUser", 70);
    // The editor receives a function and not a fixed string, because m_mascara is worked out again
    // on each change of focused row; a copy taken here would keep the mask of the moment of
    // construction.
    manual.editor = std::make_shared<ui::RegExpEditor>(std::function<QString()>([this] { return m_mascara; }));
    GridOperacions->addColumn(manual);
    ui::GridColumn numero = columna("NumPartida", "NumPartida", 70);
    numero.editable = false;
    numero.focusable = false;
    GridOperacions->addColumn(numero);
    ui::GridColumn codigo = columna("CODIGOFIEBDC", "CODIGOFIEBDC", 80);
    codigo.editable = false;
    codigo.focusable = false;
    GridOperacions->addColumn(codigo);
    GridOperacions->addColumn(columna("UNIDAD", "UNIDAD", 45));
    ui::GridColumn memo = columna("Descr", "OPMEMO", 400);
    memo.editor = budgets::Editor_Descripcion(Lineas());
    memo.wordWrap = true;
    memo.fill = true;
    GridOperacions->addColumn(memo);
    ui::GridColumn medicion = columna("Med", "MEDICION", 90);
    medicion.editor = budgets::Editor_Cantidad();
    medicion.alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridOperacions->addColumn(medicion);
    // This column has no field: it only carries the button that opens the measurement.
    ui::GridColumn boton = columna("Medicion", "", 20);
    // The button measures the line and posts it, asking nothing more.
    boton.editor = std::make_shared<ui::ButtonEditor>(QStringLiteral("."), [this](ui::DataGrid &, int) {
        // The action follows the focused line's state, including any pending mark on it, so it is
        // checked again here even though cellAccess already limits which rows offer the button.
        if (!ChangeMedicioAct->isEnabled())
            return;
        // The panel's unposted decomposition edits go first, so that measuring and then posting
        // the line start from a stored decomposition.
        m_panel->Post_Pendientes();
        ChangeMedicioAct->trigger();
        grabar();
    });
    GridOperacions->addColumn(boton);
    // The unit price is edited with four decimals, while the line total below is shown with two
    // and cannot be typed.
    ui::GridColumn precio = columna("T_PRECIO_UD", "T_PRECIO_UD", 95);
    precio.editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.0000"), 4);
    GridOperacions->addColumn(precio);
    ui::GridColumn total = columna("PreuOpe", "PreuOpe", 100);
    total.editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true);
    total.editable = false;
    total.focusable = false;
    GridOperacions->addColumn(total);
    GridOperacions->addColumn(columna("NIVEL", "NIVEL", 80));
    for (const char *campo : {"esAnexo", "Tipus", "CodPartA", "CodPartB", "CodPartC", "CodPartAUser", "CodPartBUser",
                              "CodPartCUser"})
        GridOperacions->addColumn(columna(campo, campo, 20, false));

    // A row without Tipus keeps the grid's default look; the others take the style shared with the
    // chapter selection window, where annex rows can be told apart.
    GridOperacions->rowStyle = [this](int fila) -> QString {
        const QVariant tipus = GridOperacions->value(fila, QStringLiteral("Tipus"));
        if (tipus.isNull())
            return {};
        return budgets::TSelectTitulsPartidesForm::Estilo_Fila(tipus,
                                                               GridOperacions->value(fila, QStringLiteral("esAnexo")).toBool());
    };
    // Decides cell by cell what can be typed. For example, an uncertified line with Tipus 5 and no
    // decomposition may edit unit, quantity, price and level. Once certified, those cells and the
    // description refuse focus, but the manual code still falls through to Edit at the end. A
    // chapter row can edit its code and description only.
    GridOperacions->cellAccess = [this](int fila, const ui::GridColumn &c) {
        using Acceso = ui::DataGrid::CellAccess;
        const QVariant tipus = GridOperacions->value(fila, QStringLiteral("Tipus"));
        const bool linea = !tipus.isNull() && tipus.toInt() == kTipusLinea;
        const bool cert = GridOperacions->value(fila, QStringLiteral("estaCertificat")).toBool();
        const bool libre = linea && !cert;
        // Whether a line has a decomposition or a detailed measurement is known only for the
        // focused row, which saves a query for every painted cell. Other rows therefore look
        // editable until the cursor reaches them. With no focused row m_fila.numreg is 0, but its
        // flags are false too, so a match on 0 restricts nothing.
        const bool enFoco = GridOperacions->value(fila, QStringLiteral("NUMREG")).toInt() == m_fila.numreg;
        if (c.name == QLatin1String("UNIDAD") || c.name == QLatin1String("NIVEL") || c.name == QLatin1String("Medicion"))
            return libre ? Acceso::Edit : Acceso::NoFocus;
        // A price made by the decomposition is not typed.
        if (c.name == QLatin1String("T_PRECIO_UD"))
            return libre && !(enFoco && m_fila.conDescompuesto) ? Acceso::Edit : Acceso::NoFocus;
        if (c.name == QLatin1String("Med")) {
            if (!libre)
                return Acceso::NoFocus;
            // A quantity that comes from detailed measurements is read-only rather than
            // unreachable, so the cell is treated differently from that of a certified line.
            return enFoco && m_fila.descompuesta ? Acceso::ReadOnly : Acceso::Edit;
        }
        if (c.name == QLatin1String("Descr"))
            return cert ? Acceso::NoFocus : Acceso::Edit;
        if (c.name == QLatin1String("NumPartida") || c.name == QLatin1String("PreuOpe")
            || c.name == QLatin1String("CODIGOFIEBDC"))
            return Acceso::NoFocus;
        return Acceso::Edit;
    };
    // Paints plain background over the measurement button wherever cellAccess would not allow it,
    // so the button appears exactly on the rows where it can be used. Returning false leaves the
    // cell to the grid's own drawing.
    GridOperacions->customDrawCell = [this](QPainter &pintor, ui::CellDraw &celda) {
        if (celda.row < 0 || celda.column != QLatin1String("Medicion"))
            return false;
        if (GridOperacions->cellAccess(celda.row, GridOperacions->column(celda.column)) == ui::DataGrid::CellAccess::Edit)
            return false;
        pintor.fillRect(celda.rect, celda.background);
        return true;
    };
    GridOperacions->onKeyPress = [this](QKeyEvent *e) {
        return PiezasEditorRapido::Tecla_Anade(e, Lineas(), *GridOperacions, AppendAct);
    };
    GridOperacions->setPopupMenu(GridMn);
    // Attached last, when the columns, editors and callbacks are in place for the first rows the
    // grid shows.
    GridOperacions->setDataset(&Lineas());
}

// Runs once at the end of construction and again on each language change, so every visible text
// set here must be safe to set repeatedly.
void TPresupFIEBDCForm::retraducir()
{
    setWindowTitle(tr("Presupuesto FIEBDC"));
    // An empty hint makes the caption the tooltip and leaves the status tip empty: "Buscar" shows
    // its own name. The side tool bar does the reverse, with an empty caption and only a hint.
    auto texto = [](QAction *a, const QString &caption, const QString &hint) {
        a->setText(caption);
        a->setToolTip(hint.isEmpty() ? caption : hint);
        a->setStatusTip(hint);
    };
    texto(AppendAct, tr("Nuevo"), tr("Añadir Operación al final del Presupuesto"));
    texto(AppendCapitolAct, tr("Nuevo Capítulo"), tr("Añadir Capítulo al Final del Presupuesto"));
    texto(AppendUObraAct, tr("Nueva Unidad de Obra"), tr("Añadir Unidad de Obra al final del Presupuesto"));
    texto(AppendOperacioAct, tr("Nueva Operación (Árbol)"), tr("Añadir Operación al final del Presupuesto"));
    texto(ApendSavedOperacioAct, tr("Nueva Operación Usuario"), QString());
    texto(AppendCapitulAnexoAct, tr("Nuevo Capítulo Anexo"), tr("Añadir Capítulo Anexo"));
    texto(InsertAct, tr("Insertar"), tr("Insertar Operación en la Posición Actual"));
    texto(InsertCapitolAct, tr("Insertar Capítulo"), tr("Insertar Nuevo Capitulo"));
    texto(InsertUObraAct, tr("Insertar Unidad de Obra"), tr("Insertar Nueva Unidad de Obra"));
    texto(InsertOperacioAct, tr("Insertar Operación (Árbol)"), tr("Insertar Operación en la Posición Actual"));
    texto(InsertSavedOperacioAct, tr("Insertar Operación Usuario"), QString());
    texto(BorrarAct, tr("Eliminar"), tr("Borra la linea Seleccionada"));
    texto(SelectNumeracioAct, tr("Numerar"), tr("Establecer sistema de numeración"));
    texto(BuscarAct, tr("Buscar"), QString());
    texto(CostesAct, tr("Costes"), tr("Costes del Proyecto"));
    texto(PresupuestoAct, tr("Presupuesto"), tr("Presupuesto del Proyecto"));
    texto(PlanningAct, tr("Planificación"), tr("Planning del Proyecto"));
    texto(ChangeMedicioAct, tr("Medición"), tr("Medición de la Operación"));
    texto(PujarOperacioAct, QString(), tr("Subir Operación"));
    texto(BaixarOperacioAct, QString(), tr("Bajar Operación"));
    texto(DuplicarOpAct, QString(), tr("Duplicar Operación"));
    texto(GuardarOperacioUsuariAct, QString(), tr("Guardar Operación"));
    texto(ExportarExcelAct, tr("Exportar a Excel"), QString());
    texto(ExportarHtmlAct, tr("Exportar a Html"), QString());

    lbProyecto->setText(tr("Proyecto"));
    sbSelProyecto->setToolTip(tr("Click para seleccionar un proyecto concreto"));

    GridOperacions->setColumnCaption(QStringLiteral("CodiManual"), tr("Nº"));
    GridOperacions->setColumnCaption(QStringLiteral("NumPartida"), tr("Nº"));
    GridOperacions->setColumnCaption(QStringLiteral("CODIGOFIEBDC"), tr("Código"));
    GridOperacions->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    GridOperacions->setColumnCaption(QStringLiteral("Descr"), tr("Descripción"));
    GridOperacions->setColumnCaption(QStringLiteral("Med"), tr("Medición"));
    GridOperacions->setColumnCaption(QStringLiteral("Medicion"), QStringLiteral("."));
    GridOperacions->setColumnCaption(QStringLiteral("T_PRECIO_UD"), tr("Precio Ud."));
    GridOperacions->setColumnCaption(QStringLiteral("PreuOpe"), tr("Total"));
    GridOperacions->setColumnCaption(QStringLiteral("NIVEL"), tr("Nivel / Cota"));
    // The warnings and the status bar describe an open budget, so they are rebuilt in the new
    // language only when there is one.
    if (m_abierto) {
        Preparar_Avisos();
        Actualizar_Barra_Estado();
    }
}

// ---------------------------------------------------------------- showing and closing

void TPresupFIEBDCForm::Abrir_Presupuesto()
{
    // Cleared before the lines open, so that no cell of the new project is judged by the row last
    // focused in the previous one.
    m_fila = {};
    PiezasEditorRapido::Abrir_Lineas_Proyecto(m_core, Lineas(), *deDescProyecto, [this] { Ir_Primera_Operacion(); });
    // A failure here is logged and the budget stays open. The row refresh is called directly
    // because cursorMovido skips moves made while the dataset's controls are disabled or the
    // window is not marked open.
    try {
        Configurar_Numeracion();
        GridOperacionsFocusedRecordChanged();
    } catch (const std::exception &e) {
        log(QStringLiteral("Configurar_Numeracion"), e);
    }
}

void TPresupFIEBDCForm::Cerrar_Presupuesto()
{
    // Posted while the lines are still open, since a decomposition row reprices its line. A
    // failure is logged and does not stop the closing.
    try {
        m_panel->Post_Pendientes();
    } catch (const std::exception &e) {
        log(QStringLiteral("Post_Pendientes"), e);
    }
    // Stopped before the dataset closes, so that the warning timer does not fire over lines that
    // are no longer there.
    MessageTmr->stop();
    PiezasEditorRapido::Cerrar_Lineas_Proyecto(m_core, Lineas(), objectName());
}

bool TPresupFIEBDCForm::Es_Linea(const db::Dataset &linea) const
{
    return TPresupFIEBDCDm::Es_Linea_Presupuesto(linea);
}

// Unlike Cerrar_Presupuesto, this lets a failed post reach the caller, who can then give up the
// operation that depended on it.
void TPresupFIEBDCForm::Post_Pendientes()
{
    m_panel->Post_Pendientes();
}

void TPresupFIEBDCForm::Cerrar()
{
    // Both flags change before anything else: the steps below process queued messages and close
    // the dataset, and the events they cause must find the window already closed. The project is
    // released last, after its lines.
    m_cerrado = true;
    m_abierto = false;
    pricedb::CancelarArbolManoObra();
    core::ProcesarMensajesPendientes();
    Cerrar_Presupuesto();
    budgets::Soltar_Proyecto(m_core, QStringLiteral("LastFIEBDCId"), QStringLiteral("PresupFIEBDCForm"));
}

// ---------------------------------------------------------------- the project

void TPresupFIEBDCForm::sbSelProyectoClick()
{
    // Changing project is handed over as steps: close the current budget, choose a project, open
    // the lines again. The first and last are the same routines used elsewhere in the window, so
    // pending panel edits are posted before the project changes.
    budgets::Cambiar_Proyecto_Editor(
        m_core, [this] { Cerrar_Presupuesto(); },
        [](int &id, QString &texto) { projects::TFormSeleccionProyecto::Cambiar_Proyecto_FIEBDC(id, texto, 3); },
        [this] { Abrir_Presupuesto(); }, *deDescProyecto);
}

// ---------------------------------------------------------------- numbering, find, positions

// ---------------------------------------------------------------- the focused row

void TPresupFIEBDCForm::cursorMovido(db::Dataset &d)
{
    // Ignores other datasets, moves made while controls are disabled (a scan through the rows
    // would otherwise refresh the window at each step) and events that arrive before the window is
    // ready or after it closes.
    if (&d != &Lineas() || d.controlsDisabled() || !m_abierto || !m_listo)
        return;
    GridOperacionsFocusedRecordChanged();
}

// Habilitar_Acciones must come before the last step, because it fills m_fila. If the cursor stood
// on the price and moves to a line with a decomposition, that cell refuses focus only once
// m_fila.conDescompuesto is true, and moveOffUnfocusableCell then leaves it. The tick count
// restarts with the timer, so each row's warnings begin afresh.
void TPresupFIEBDCForm::GridOperacionsFocusedRecordChanged()
{
    Preparar_Avisos();
    MessageTmr->stop();
    m_tics = 0;
    MessageTmr->start();
    Habilitar_Acciones();
    m_panel->Linea_Cambiada();
    GridOperacions->moveOffUnfocusableCell();
}

// Reacts to changed values in the current line, where cursorMovido reacts to a change of row. It
// does not reload the decomposition; it renews only the warnings and the figures.
void TPresupFIEBDCForm::lineaTecleada(db::Dataset &d)
{
    if (&d != &Lineas() || !m_abierto)
        return;
    budgets::Renovar_Avisos(d, m_ceros, *MessageTmr, m_tics, [this] { Preparar_Avisos(); },
                            [this] { MessageTmrTimer(); }, m_avisos);
    // The figures beside the decomposition follow the line's values as they change (a quantity
    // from "Mediciones", a typed one, a post's recalculation).
    if (!m_panel->Recalculando())
        m_panel->Mostrar_Cifras();
}

// Sets the actions for the focused row and rebuilds m_fila, the cache cellAccess reads. It has to
// run after anything that may change whether the line is certified, measured in detail or
// decomposed.
void TPresupFIEBDCForm::Habilitar_Acciones()
{
    db::TableDataset &l = Lineas();
    const bool hay = l.isActive() && !l.isEmpty() && !l.eof();
    const bool linea = esLinea();
    const bool cert = certificada();
    // An action listed in m_pendientes stays disabled whatever the row allows.
    auto habilitar = [this](QAction *a, bool activo) { a->setEnabled(activo && !m_pendientes.contains(a)); };
    // Chapter rows can be deleted as well as lines, but not a certified row or one without Tipus.
    habilitar(BorrarAct, hay && !cert && !l.field("Tipus").isNull());
    for (QAction *a : {PujarOperacioAct, BaixarOperacioAct, DuplicarOpAct, GuardarOperacioUsuariAct})
        habilitar(a, linea);
    m_panel->setEnabled(linea);
    habilitar(ChangeMedicioAct, linea && !cert);
    for (QAction *a : {BuscarAct, CostesAct, PresupuestoAct})
        habilitar(a, hay);
    habilitar(PlanningAct, PlanificacionEditor::Disponible(l));
    // Reset first, so that an empty or closed dataset leaves no facts of an earlier row behind.
    m_fila = {};
    if (hay) {
        const int id = l.field("idProyect").asInt();
        m_fila.numreg = l.field("NUMREG").asInt();
        m_fila.linea = linea;
        m_fila.certificada = cert;
        // Both lookups are skipped for chapter rows by the short-circuit. The first makes the
        // quantity read-only, the second keeps the unit price from being typed.
        m_fila.descompuesta = linea && Medicion_Descompuesta(id, m_fila.numreg);
        m_fila.conDescompuesto = linea && m_fiebdc.Linea_Tiene_Descompuesto(id, m_fila.numreg);
    }
    m_mascara = Mascara_Codigo_Usuario(l, m_core.perfilTb());
    // Repainted because the access rules, and with them the measurement button, may have changed
    // without any change in the data.
    GridOperacions->update();
}

// ---------------------------------------------------------------- measurement, moves, duplicate, views

void TPresupFIEBDCForm::ChangeMedicioActExecute()
{
    if (!esLinea())
        return;
    PiezasEditorRapido::Medir(Lineas(), *GridOperacions, m_midiendo);
    // The quantity taken, not yet posted, shows in the line's figures at once.
    if (Lineas().isEditing()) {
        // The calculated fields are worked out by hand because the line is still in edit; the
        // panel would otherwise show figures from before the new quantity.
        Lineas().calculateFields();
        m_panel->Mostrar_Cifras();
    }
}

void TPresupFIEBDCForm::PlanningActExecute()
{
    // The planning editor is given grabar so it can post the line itself. The panel is reloaded
    // only when the editor reports true.
    if (PlanificacionEditor::Abrir(m_core, m_partides, Lineas(), [this] { return grabar(); }, this))
        m_panel->Refrescar();
}

QString TPresupFIEBDCForm::Ruta_Exportacion()
{
    return Ruta_Exportacion_Editor(QStringLiteral("PresupuestoFIEBDC"));
}

void TPresupFIEBDCForm::ExportarExcelActExecute()
{
    Exportar_Rejilla_Editor(GridOperacions, QStringLiteral("PresupuestoFIEBDC"), 3, "xlsx", this);
}

void TPresupFIEBDCForm::ExportarHtmlActExecute()
{
    Exportar_Rejilla_Editor(GridOperacions, QStringLiteral("PresupuestoFIEBDC"), 2, "html", this);
}

// ---------------------------------------------------------------- registration

void Registrar_Modulo_Presupuesto_FIEBDC()
{
    // Registers a factory, so the window is built only when the module is opened. It is created
    // without a parent, which leaves its ownership to whoever calls the factory, and its
    // constructor throws if a needed data module does not exist.
    core::RegistroModulos::Registrar(QStringLiteral("PresupFIEBDCAct"),
                                     core::Modulo{[]() -> QWidget * { return new TPresupFIEBDCForm(); }, {}});
}

} // namespace kuvo::budgets_quick_fiebdc
