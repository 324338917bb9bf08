/*
 * Edits the quick budget's lines in a grid bound to the line module's dataset, which outlives the
 * window. Work on chapters and work units goes to m_estructura, which reaches the window and the
 * line module through the functions the constructor gives it. Each move to another row passes
 * through GridOperacionsFocusedRecordChanged, which renews the warnings, the enabled actions, the
 * code mask and m_fila, the record of the focused row that cell access consults. A project is
 * opened by Abrir_Presupuesto and left by Cerrar_Presupuesto, both when the window closes and when
 * another project is chosen. The grand total is summed by the database and written into the grid's
 * footer.
 */
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "budgets/duplicar/tfrm_duplicar.h"
#include "budgets/editor/piezaseditor.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/comun/ventanaeditor.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/estiloskuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/menu/registromodulos.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::budgets_quick_fiebdc {

namespace {

constexpr int kTipusCapitulo = 2;
constexpr int kTipusLinea = 5;

// One to six characters: a level's own code.
const QString kMascaraBasica = QStringLiteral("..?.?.?.?.?");

// Turns a null module into a logic_error that names what is missing. It runs while the constructor
// delegates, so the window is not built on a null reference.
template <typename T> T &requerido(T *modulo, const char *falta)
{
    if (!modulo)
        throw std::logic_error(falta);
    return *modulo;
}

} // namespace

TPresupRapidForm::TPresupRapidForm(QWidget *parent)
    : TPresupRapidForm(requerido(core::DBKUVO(), "The quick budget window needs the core data module."),
                       requerido(budgets::PartidesDm(), "The quick budget window needs the chapter module."),
                       requerido(PresupRapidDm(), "The quick budget window needs the quick line module."), parent)
{
}

TPresupRapidForm::TPresupRapidForm(core::TDBKUVO &core, budgets::TPartidesDm &partides, TPresupRapidDm &rapido,
                                   QWidget *parent)
    : EditorLineas(core, partides, rapido.PartidesProjecteTb(), parent), m_rapido(rapido)
{
    setObjectName(QStringLiteral("PresupRapidForm"));
    elegirOperacion = [] { return pricedb::Seleccionar_Operacion(pricedb::ModoSeleccion::PresupuestoRapido); };
    // Holds until a row is focused; Habilitar_Acciones then sets the mask that suits the row's
    // level.
    m_mascara = kMascaraBasica;
    // All that the structure code may ask of this window. The new-row, before-post and after-post
    // functions are the line module's own, so the rows it writes keep the same rules as rows typed
    // in the grid.
    EstructuraLineas::Editor editor;
    editor.lineas = [this]() -> db::TableDataset & { return Lineas(); };
    editor.grabar = [this] { return grabar(); };
    editor.trasCambio = [this] { GridOperacionsFocusedRecordChanged(); };
    editor.nuevaFila = [this](db::Dataset &d) { m_rapido.PartidesProjecteTbNewRecord(d); };
    editor.antesDeGrabar = [this](db::Dataset &d) { m_rapido.PartidesProjecteTbBeforePost(d); };
    editor.trasGrabar = [this](db::Dataset &d) { m_rapido.PartidesProjecteTbAfterPost(d); };
    editor.siguienteCapitulo = [this](int id) { return m_rapido.Siguiente_Capitulo(id); };
    editor.propagarCapitulo = [this](int id, int a, const QString &c) { m_rapido.Propagar_Codigo_Capitulo(id, a, c); };
    editor.propagarUObra = [this](int id, int a, int b, const QString &c) { m_rapido.Propagar_Codigo_UObra(id, a, b, c); };
    editor.nombreFilasNuevas = QStringLiteral("FilasNuevasRapido");
    m_estructura = std::make_unique<EstructuraLineas>(m_core, m_partides, std::move(editor), Textos_Estructura());
    // Builds the widgets before the observer is added and the texts are set, since both lead to
    // code that uses them.
    construir();
    setMinimumSize(800, 546);
    resize(800, 546);
    Lineas().addObserver(this);
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
}

TPresupRapidForm::~TPresupRapidForm()
{
    if (m_lineasVivas) {
        // Destroyed without having been closed (the program ends): the lock still goes.
        if (m_abierto && !m_cerrado)
            Cerrar();
        // Left in place, the observer would have the dataset call a window that no longer exists.
        Lineas().removeObserver(this);
    }
    // The grid lets go of the line module's dataset, which outlives it.
    delete GridOperacions;
    GridOperacions = nullptr;
}

// Closes and opens instead of refreshing, because the line module rebuilds and clears the header
// rows in its open and close events.
void TPresupRapidForm::Abrir_Lineas()
{
    db::TableDataset &l = Lineas();
    l.close();
    l.open();
}

// ---------------------------------------------------------------- building

void TPresupRapidForm::construir()
{
    // The actions come first: the band, the grid's menu and the side tool bar are all filled with
    // what is made here.
    Construir_Acciones(core::TDBKUVO::Imagenes().icono(core::imagen::PresupuestoRapido));
    Construir_Banda({AppendCapitolAct, AppendUObraAct, ApendSavedOperacioAct, AppendOperacioAct},
                    {InsertCapitolAct, InsertUObraAct, InsertSavedOperacioAct, InsertOperacioAct},
                    {AppendAct, InsertAct, BuscarAct, BorrarAct, SelectNumeracioAct, PresupuestoAct, PlanningAct});
    tbPrincipal->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    // ---- the grid with its tool bar, and under it the total and the built area
    auto *centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("pnlCentro"));
    construirRejilla();
    // construirRejilla makes the grid a child of the window; it moves to the centre panel to share
    // a row with the side tool bar.
    GridOperacions->setParent(centro);
    tbOperacion = new QToolBar(centro);
    tbOperacion->setObjectName(QStringLiteral("tbOperacion"));
    tbOperacion->setOrientation(Qt::Vertical);
    tbOperacion->addActions({PujarOperacioAct, BaixarOperacioAct, DuplicarOpAct, GuardarOperacioUsuariAct});
    auto *fila = new QHBoxLayout(centro);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(GridOperacions, 1);
    fila->addWidget(tbOperacion);

    pnlPie = new QWidget(this);
    pnlPie->setObjectName(QStringLiteral("pnlPie"));
    pnlPie->setFixedHeight(26);
    // A child of the grid that belongs to no layout: Situar_Total places it by hand over the
    // footer.
    lbTotal = new QLabel(GridOperacions);
    lbTotal->setObjectName(QStringLiteral("lbTotal"));
    QFont negrita = lbTotal->font();
    negrita.setBold(true);
    lbTotal->setFont(negrita);
    pnlM2 = new QWidget(pnlPie);
    pnlM2->setObjectName(QStringLiteral("pnlM2"));
    // The area and the price per square metre are for reading only, so the whole panel is
    // disabled.
    pnlM2->setEnabled(false);
    auto caja = [this](const char *nombre) {
        auto *e = new QLineEdit(pnlM2);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedWidth(100);
        return e;
    };
    auto *lbM2 = new QLabel(pnlM2);
    lbM2->setObjectName(QStringLiteral("lbM2Construidos"));
    M2ConstrEdt = caja("M2ConstrEdt");
    auto *lbPrecio = new QLabel(pnlM2);
    lbPrecio->setObjectName(QStringLiteral("lbPrecioM2"));
    PreuM2Edt = caja("PreuM2Edt");
    auto *m2 = new QHBoxLayout(pnlM2);
    m2->setContentsMargins(4, 0, 4, 0);
    m2->addWidget(lbM2);
    m2->addWidget(M2ConstrEdt);
    m2->addSpacing(12);
    m2->addWidget(lbPrecio);
    m2->addWidget(PreuM2Edt);
    pnlM2->adjustSize();
    auto *pie = new QHBoxLayout(pnlPie);
    pie->setContentsMargins(0, 2, 0, 2);
    pie->addWidget(pnlM2);
    pie->addStretch(1);

    // ---- status bar: shown, as in the other editors, so that a line's warnings and a picked
    // item's new price are seen
    Construir_Barra_Estado();

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(pnlSuperior);
    columna->addWidget(centro, 1);
    columna->addWidget(pnlPie);
    columna->addWidget(StatusBar);
}

// Columns are looked up by their name, which is not always the field: Descr shows OPMEMO, Med
// shows MEDICION and CodiManual shows CodPartUser. Captions, cell access and drawing depend on
// these names, so a renamed column has to be changed there too.
void TPresupRapidForm::construirRejilla()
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
    // Rows are added, inserted and deleted through the actions, which know about chapters and work
    // units, and not by the grid itself.
    GridOperacions->setInsertDeleteKeysIgnored(true);
    GridOperacions->setAllowInsert(false);
    GridOperacions->setAllowDelete(false);
    GridOperacions->setAllowAppend(false);

    auto columna = [this](const char *nombre, const char *campo, int ancho, bool visible = true) {
        ui::GridColumn c;
        c.name = QLatin1String(nombre);
        c.field = QLatin1String(campo);
        c.width = ancho;
        c.visible = visible;
        return c;
    };
    ui::GridColumn anexo = columna("esAnexo", "esAnexo", 20, false);
    anexo.editor = std::make_shared<ui::CheckEditor>();
    GridOperacions->addColumn(anexo);
    ui::GridColumn manual = columna("CodiManual", "CodPartUser", 70);
    // The editor gets a function and not the text, because m_mascara changes with the focused row.
    manual.editor = std::make_shared<ui::RegExpEditor>(std::function<QString()>([this] { return m_mascara; }));
    GridOperacions->addColumn(manual);
    ui::GridColumn numero = columna("NumPartida", "NumPartida", 70);
    numero.editable = false;
    numero.focusable = false;
    GridOperacions->addColumn(numero);
    GridOperacions->addColumn(columna("UNIDAD", "UNIDAD", 50));
    ui::GridColumn memo = columna("Descr", "OPMEMO", 420);
    memo.editor = budgets::Editor_Descripcion(Lineas());
    memo.wordWrap = true;
    memo.fill = true;
    GridOperacions->addColumn(memo);
    ui::GridColumn medicion = columna("Med", "MEDICION", 90);
    medicion.editor = budgets::Editor_Cantidad();
    medicion.alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridOperacions->addColumn(medicion);
    // Not to be confused with Med, the quantity: this column has no field and only holds the
    // button beside it.
    ui::GridColumn boton = columna("Medicion", "", 20);
    // The button measures the line and posts it, asking nothing more.
    boton.editor = std::make_shared<ui::ButtonEditor>(QStringLiteral("..."), [this](ui::DataGrid &, int) {
        // The action's state, kept by Habilitar_Acciones, decides: it is enabled only on an
        // operation line that is not certified.
        if (!ChangeMedicioAct->isEnabled())
            return;
        ChangeMedicioAct->trigger();
        grabar();
    });
    GridOperacions->addColumn(boton);
    ui::GridColumn precio = columna("T_PRECIO_UD", "T_PRECIO_UD", 100);
    // Four decimals, as the line module rounds the unit price when a row is posted; the total
    // below shows two.
    precio.editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00##"), 4);
    GridOperacions->addColumn(precio);
    ui::GridColumn total = columna("PreuOpe", "PreuOpe", 100);
    total.editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00"), 2, true);
    total.style = QStringLiteral("InfoBlk");
    total.editable = false;
    total.focusable = false;
    GridOperacions->addColumn(total);
    GridOperacions->addColumn(columna("NIVEL", "NIVEL", 80));
    for (const char *campo : {"Tipus", "CodPartA", "CodPartB", "CodPartC", "CodPartAUser", "CodPartBUser",
                              "CodPartCUser", "T_COSTE_OPE"})
        GridOperacions->addColumn(columna(campo, campo, 20, false));
    // This footer value is handed to the grid, not added up by it: Calcular_Totales supplies it
    // when the grid signals that its footers are due.
    m_pieTotal = GridOperacions->addFooterValue(QStringLiteral("PreuOpe"), QStringLiteral("#,##0.00"));
    if (const ui::GridStyle *info = ui::StyleRepository::instance().find(QStringLiteral("InfoBlk")))
        GridOperacions->setFooterStyle(m_pieTotal, *info, Qt::AlignRight | Qt::AlignVCenter);
    GridOperacions->setFooterVisible(true);
    connect(GridOperacions, &ui::DataGrid::footersComputed, this, &TPresupRapidForm::Calcular_Totales);

    GridOperacions->rowStyle = [this](int fila) -> QString {
        const QVariant tipus = GridOperacions->value(fila, QStringLiteral("Tipus"));
        // A row without a type gets no style of its own.
        if (tipus.isNull())
            return {};
        return budgets::TSelectTitulsPartidesForm::Estilo_Fila(tipus,
                                                               GridOperacions->value(fila, QStringLiteral("esAnexo")).toBool());
    };
    // Decides for each cell whether it can be edited, only read or not entered. Unit, level, unit
    // price, quantity and the measuring button open only on operation lines that are not
    // certified. The description opens on headers too, unless the row is certified. The shown
    // number and the total are never entered, and columns not named here, such as the manual code,
    // can be edited.
    GridOperacions->cellAccess = [this](int fila, const ui::GridColumn &c) {
        using Acceso = ui::DataGrid::CellAccess;
        const QVariant tipus = GridOperacions->value(fila, QStringLiteral("Tipus"));
        const bool linea = !tipus.isNull() && tipus.toInt() == kTipusLinea;
        const bool cert = GridOperacions->value(fila, QStringLiteral("EstaCertificat")).toBool();
        const bool libre = linea && !cert;
        if (c.name == QLatin1String("UNIDAD") || c.name == QLatin1String("NIVEL")
            || c.name == QLatin1String("T_PRECIO_UD"))
            return libre ? Acceso::Edit : Acceso::NoFocus;
        if (c.name == QLatin1String("Med")) {
            if (!libre)
                return Acceso::NoFocus;
            // Whether a quantity is broken down into measurement lines is known only for the
            // focused row, through m_fila. There it is read-only and is changed with the button;
            // on other rows the cell counts as editable until they take the focus.
            const bool enFoco = GridOperacions->value(fila, QStringLiteral("NUMREG")).toInt() == m_fila.numreg;
            return enFoco && m_fila.descompuesta ? Acceso::ReadOnly : Acceso::Edit;
        }
        if (c.name == QLatin1String("Medicion"))
            return libre ? Acceso::Edit : Acceso::NoFocus;
        if (c.name == QLatin1String("Descr"))
            return cert ? Acceso::NoFocus : Acceso::Edit;
        if (c.name == QLatin1String("NumPartida") || c.name == QLatin1String("PreuOpe"))
            return Acceso::NoFocus;
        return Acceso::Edit;
    };
    // The measurement button shows only where the line may be measured; under manual numbering
    // the code shows as plain text over the cell's background.
    GridOperacions->customDrawCell = [this](QPainter &pintor, ui::CellDraw &celda) {
        if (celda.row < 0)
            return false;
        if (celda.column == QLatin1String("Medicion")) {
            if (GridOperacions->cellAccess(celda.row, GridOperacions->column(celda.column))
                == ui::DataGrid::CellAccess::Edit)
                return false;
            // Painting the plain background and returning true keeps the grid from drawing the
            // button.
            pintor.fillRect(celda.rect, celda.background);
            return true;
        }
        return false;
    };
    GridOperacions->onKeyPress = [this](QKeyEvent *e) {
        return PiezasEditorRapido::Tecla_Anade(e, Lineas(), *GridOperacions, AppendAct);
    };
    GridOperacions->setPopupMenu(GridMn);
    GridOperacions->setDataset(&Lineas());
    connect(GridOperacions, &ui::DataGrid::focusedColumnChanged, this, [this] { Preparar_Avisos(); });
    // The label is not part of the footer, so it has to be moved whenever a column changes its
    // width or place.
    connect(GridOperacions, &ui::DataGrid::columnGeometryChanged, this, &TPresupRapidForm::Situar_Total);
}

// Also called by the constructor, before any budget is open, so it must not count on there being
// lines.
void TPresupRapidForm::retraducir()
{
    setWindowTitle(tr("Presupuesto RAPIDO"));
    // Without a hint the tool tip falls back to the caption and the status tip stays empty. The
    // side tool bar's actions go the other way: no caption, only the hint.
    auto texto = [](QAction *a, const QString &caption, const QString &hint) {
        a->setText(caption);
        a->setToolTip(hint.isEmpty() ? caption : hint);
        a->setStatusTip(hint);
    };
    texto(AppendAct, tr("Nuevo"), tr("Añadir Operación al Final del Presupuesto"));
    texto(AppendCapitolAct, tr("Nuevo Capítulo"), tr("Añadir Capítulo al Final del Presupuesto"));
    texto(AppendUObraAct, tr("Nueva Unidad de Obra"), tr("Añadir Unidad de Obra al final del Presupuesto"));
    texto(ApendSavedOperacioAct, tr("Nueva Operación (Árbol)"), tr("Nueva Operación Usuario"));
    texto(AppendOperacioAct, tr("Nueva Operación Usuario"), tr("Añadir Operación al final del Presupuesto"));
    texto(AppendCapitulAnexoAct, tr("Nuevo Capítulo Anexo"), tr("Añadir Capítulo Anexo"));
    texto(InsertAct, tr("Insertar"), tr("Insertar Operación en la Posición Actual"));
    texto(InsertCapitolAct, tr("Insertar Capítulo"), tr("Insertar Nuevo Capitulo"));
    texto(InsertUObraAct, tr("Insertar Unidad de Obra"), tr("Insertar Nueva Unidad de Obra"));
    texto(InsertOperacioAct, tr("Insertar Operación Usuario"), tr("Insertar Operación en la Posición Actual"));
    texto(InsertSavedOperacioAct, tr("Insertar Operación (Árbol)"), tr("Insertar Operación Usuario"));
    texto(BorrarAct, tr("Eliminar"), tr("Borra la línea Seleccionada"));
    texto(SelectNumeracioAct, tr("Numerar"), tr("Establecer sistema de numeración"));
    texto(BuscarAct, tr("Buscar"), QString());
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
    lbTotal->setText(tr("Total"));
    // The two labels are not members, so they are found by the object names that construir gave
    // them; the names have to match.
    if (auto *l = findChild<QLabel *>(QStringLiteral("lbM2Construidos")))
        l->setText(tr("M2 Construidos"));
    if (auto *l = findChild<QLabel *>(QStringLiteral("lbPrecioM2")))
        l->setText(tr("Precio M2"));
    // The panel's width follows its captions, which differ from one language to another.
    pnlM2->adjustSize();

    GridOperacions->setColumnCaption(QStringLiteral("esAnexo"), QStringLiteral("A"));
    GridOperacions->setColumnCaption(QStringLiteral("CodiManual"), tr("Nº"));
    GridOperacions->setColumnCaption(QStringLiteral("NumPartida"), tr("Nº"));
    GridOperacions->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    GridOperacions->setColumnCaption(QStringLiteral("Descr"), tr("Descripción"));
    GridOperacions->setColumnCaption(QStringLiteral("Med"), tr("Medición"));
    GridOperacions->setColumnCaption(QStringLiteral("Medicion"), QStringLiteral("."));
    GridOperacions->setColumnCaption(QStringLiteral("T_PRECIO_UD"), tr("Precio Ud."));
    GridOperacions->setColumnCaption(QStringLiteral("PreuOpe"), tr("Total"));
    GridOperacions->setColumnCaption(QStringLiteral("NIVEL"), tr("Nivel / Cota"));
    GridOperacions->setColumnCaption(QStringLiteral("CodPartAUser"), QStringLiteral("UserA"));
    GridOperacions->setColumnCaption(QStringLiteral("CodPartBUser"), QStringLiteral("UserB"));
    GridOperacions->setColumnCaption(QStringLiteral("CodPartCUser"), QStringLiteral("UserC"));
    if (MedicionCeroPnl->text().isEmpty())
        MedicionCeroPnl->setText(QStringLiteral("   ") + tr("Medición con valor cero"));
    // The warnings and the status bar describe the current line, so they are renewed only while a
    // budget is open.
    if (m_abierto) {
        Preparar_Avisos();
        Actualizar_Barra_Estado();
    }
    // A translated "Total" may have another width, so its place left of the column is worked out
    // again.
    Situar_Total();
}

// ---------------------------------------------------------------- showing and closing

void TPresupRapidForm::Abrir_Presupuesto()
{
    // Forgets the row focused before, so that cellAccess does not apply its state to a row of the
    // project being opened.
    m_fila = {};
    
    PiezasEditorRapido::Abrir_Lineas_Proyecto(m_core, Lineas(), *deDescProyecto, [this] { Ir_Primera_Operacion(); });
    // A failure in the numbering is only logged: the lines are open by now and the budget stays
    // usable.
    try {
        Configurar_Numeracion();
    } catch (const std::exception &e) {
        log(QStringLiteral("Configurar_Numeracion"), e);
    }
    M2ConstrEdt->setText(ui::formatWithMask(m_core.perfilTb().field("M2_CONSTR").asDouble(), u",0.00;-,0.00"));
}

void TPresupRapidForm::Cerrar_Presupuesto()
{
    // Stopped first, so that no warning tick arrives while the lines are being closed.
    MessageTmr->stop();
    PiezasEditorRapido::Cerrar_Lineas_Proyecto(m_core, Lineas(), objectName());
}

bool TPresupRapidForm::Es_Linea(const db::Dataset &linea) const
{
    return TPresupRapidDm::Es_Operacion(linea);
}

// The flags change before pending events are processed: a cursor move among them then finds the
// window closed and is ignored, and the destructor does not close a second time. The project is
// let go last, once the lines are closed.
void TPresupRapidForm::Cerrar()
{
    m_cerrado = true;
    m_abierto = false;
    core::ProcesarMensajesPendientes();
    Cerrar_Presupuesto();
    budgets::Soltar_Proyecto(m_core, QStringLiteral("LastRapidId"), QStringLiteral("PresupRapidForm"));
}

// ---------------------------------------------------------------- the project

void TPresupRapidForm::sbSelProyectoClick()
{
    // The budget being left is closed as closing does, before another project becomes
    // current: its totals recalculated, its chapters kept and its header rows gone.
    budgets::Cambiar_Proyecto_Editor(
        m_core, [this] { Cerrar_Presupuesto(); },
        [](int &id, QString &texto) { projects::TFormSeleccionProyecto::Cambiar_Proyecto_Rapido(id, texto, 2); },
        [this] { Abrir_Presupuesto(); }, *deDescProyecto);
}

// ---------------------------------------------------------------- numbering, find, positions

// ---------------------------------------------------------------- the focused row

void TPresupRapidForm::cursorMovido(db::Dataset &d)
{
    // Moves made while the dataset's controls are disabled come from code that walks the rows, not
    // from the user. Those that arrive before the budget is open or after it closes are ignored as
    // well.
    if (&d != &Lineas() || d.controlsDisabled() || !m_abierto)
        return;
    GridOperacionsFocusedRecordChanged();
}

// Starts the warnings of the new row from zero by resetting the count and restarting the timer.
// The focus is moved last, when m_fila already describes this row.
void TPresupRapidForm::GridOperacionsFocusedRecordChanged()
{
    Preparar_Avisos();
    MessageTmr->stop();
    m_tics = 0;
    MessageTmr->start();
    Habilitar_Acciones();
    // Going down the unit column from a line to a chapter lands on a cell that cannot be entered
    // there, so the focus has to go elsewhere.
    GridOperacions->moveOffUnfocusableCell();
}

// Renews the warnings while the user is still typing, without waiting for the post. Changes in
// other datasets, or while no budget is open, are left alone.
void TPresupRapidForm::lineaTecleada(db::Dataset &d)
{
    if (&d == &Lineas() && m_abierto)
        budgets::Renovar_Avisos(d, m_ceros, *MessageTmr, m_tics, [this] { Preparar_Avisos(); },
                                [this] { MessageTmrTimer(); }, m_avisos);
}

// Besides the actions, this renews m_fila and the code mask, so it has to run after each change of
// row, or the cells would follow the rules of the row before.
void TPresupRapidForm::Habilitar_Acciones()
{
    db::TableDataset &l = Lineas();
    const bool hay = l.isActive() && !l.isEmpty() && !l.eof();
    const bool linea = esLinea();
    const bool cert = certificada();
    auto habilitar = [](QAction *a, bool activo) { a->setEnabled(activo); };
    // A certified row cannot be deleted, nor can one without a type. Moving, duplicating and
    // saving, below, ask only for an operation line, certified or not.
    habilitar(BorrarAct, hay && !cert && !l.field("Tipus").isNull());
    for (QAction *a : {PujarOperacioAct, BaixarOperacioAct, DuplicarOpAct, GuardarOperacioUsuariAct})
        habilitar(a, linea);
    habilitar(ChangeMedicioAct, linea && !cert);
    habilitar(PlanningAct, PlanificacionEditor::Disponible(l));
    // Emptied first, so that with no current row nothing of the last one remains.
    m_fila = {};
    if (hay) {
        m_fila.numreg = l.field("NUMREG").asInt();
        m_fila.linea = linea;
        m_fila.certificada = cert;
        // Looked up once for each change of row and kept, so that cellAccess, which is asked cell
        // by cell, need not look it up again.
        m_fila.descompuesta = linea && Medicion_Descompuesta(l.field("idProyect").asInt(), m_fila.numreg);
    }
    // The manual code cell takes what the row's level may be coded with, the codes above it
    // matched as typed.
    m_mascara = Mascara_Codigo_Usuario(l, m_core.perfilTb());
    // The cells may have changed between editable and read-only, so they are drawn again.
    GridOperacions->update();
}

// ---------------------------------------------------------------- totals

void TPresupRapidForm::Calcular_Totales()
{
    // The footer adds up the shown line totals; worked out by the database so that the view
    // reads no more rows than it shows.
    m_total = 0;
    const db::TableDataset &l = m_rapido.PartidesProjecteTb();
    if (l.isActive()) {
        // Each line is rounded before the sum, so that the total agrees with the line totals on
        // show: two lines of 0.502 by 2 give 1.00 each and 2.00 together, not 2.01. Header rows
        // and rows without a type stay out. The sum reads the stored rows, so what is being typed
        // counts only after the post.
        db::SqlStatement suma("SELECT SUM(ROUND_EVEN(COALESCE(T_PRECIO_UD, 0) * COALESCE(MEDICION, 0), 2)) FROM REN_PROY "
                              "WHERE IDPROYECT = :p AND Tipus IS NOT NULL AND Tipus <> 2 AND Tipus <> 3");
        m_total = m_core.Real_SQL(suma.bind(QStringLiteral("p"), Proyecto()));
    }
    GridOperacions->setFooterValue(m_pieTotal, m_total);
    const double m2 = m_core.perfilTb().field("M2_CONSTR").asDouble();
    // A project with no built area shows a price of 0 instead of dividing by zero.
    PreuM2Edt->setText(ui::formatWithMask(m2 != 0.0 ? m_total / m2 : 0.0, u",0.00;-,0.00"));
}

QString TPresupRapidForm::Precio_M2() const
{
    return PreuM2Edt->text();
}

void TPresupRapidForm::Situar_Total()
{
    // "Total" on the footer, just left of the Total column.
    if (!GridOperacions || !lbTotal)
        return;
    QTableView *vista = GridOperacions->view();
    const int columna = GridOperacions->columnIndex(QStringLiteral("PreuOpe"));
    if (!vista || columna < 0)
        return;
    // The column's position is relative to the scrolled viewport and the label's to the grid, so
    // it is converted; this also accounts for the row indicator and the horizontal scroll.
    const int x = vista->viewport()->mapTo(GridOperacions, QPoint(vista->columnViewportPosition(columna), 0)).x();
    lbTotal->adjustSize();
    // With the column at 600 and a label 40 wide, x is 555; when the column is scrolled to the far
    // left, x stays at 4. In a grid 300 high, a label 15 high lands at 280, centred in a strip of
    // 21.
    lbTotal->move(std::max(4, x - lbTotal->width() - 5), GridOperacions->height() - 23 + (21 - lbTotal->height()) / 2);
    // The label shares the grid with the table view and would otherwise be hidden behind it.
    lbTotal->raise();
}

void TPresupRapidForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Queued, so that the label is placed once the grid and its columns have settled into the new
    // size.
    QMetaObject::invokeMethod(this, &TPresupRapidForm::Situar_Total, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- measurement, moves, duplicate

void TPresupRapidForm::ChangeMedicioActExecute()
{
    // Header rows carry no measurement lines, so there is nothing to measure on them.
    if (esLinea())
        PiezasEditorRapido::Medir(Lineas(), *GridOperacions, m_midiendo);
}

void TPresupRapidForm::PlanningActExecute()
{
    // Gets grabar along with the lines, so that a row still in edit can be posted from there.
    PlanificacionEditor::Abrir(m_core, m_partides, Lineas(), [this] { return grabar(); }, this);
}

// ---------------------------------------------------------------- export

QString TPresupRapidForm::Ruta_Exportacion()
{
    return Ruta_Exportacion_Editor(QStringLiteral("PresupuestoRapido"));
}

void TPresupRapidForm::ExportarExcelActExecute()
{
    Exportar_Rejilla_Editor(GridOperacions, QStringLiteral("PresupuestoRapido"), 3, "xls", this);
}

void TPresupRapidForm::ExportarHtmlActExecute()
{
    Exportar_Rejilla_Editor(GridOperacions, QStringLiteral("PresupuestoRapido"), 2, "html", this);
}

// ---------------------------------------------------------------- registration

void Registrar_Modulo_Presupuesto_Rapido()
{
    // Only the factory is stored here. The window's constructor throws when a module is missing,
    // so the modules must exist by the time the window is first opened, not when this runs. Each
    // call makes a new window without a parent, which the caller has to own.
    core::RegistroModulos::Registrar(QStringLiteral("PresupRapidAct"),
                                     core::Modulo{[]() -> QWidget * { return new TPresupRapidForm(); }, {}});
}

} // namespace kuvo::budgets_quick_fiebdc
