/*
 * Runs the modal dialog in which one price base at a time is browsed as a tree, the operations of
 * the selected node are listed and one of them is accepted. Choosing a base fills the shared state
 * and rebuilds the tree in Cargar_Arbol; a change of node goes through TreeView1Change, which sets
 * a range on one of three tables, binds both grids to it and relinks the breakdown page. m_lista
 * tells which table is in use, and many handlers branch on it. The flags m_construyendo,
 * m_cambiando and m_calculando keep these steps from running inside one another. Many handlers
 * begin with Grabar_Pendiente, so that a quick operation being edited is posted before the
 * selection or the data change.
 */
#include "pricedb/arbolgeneral/tfrm_arbolgeneral.h"

#include "platform/ui/windowfit.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "pricedb/arbol/marcadonte.h"
#include "pricedb/arbolgeneral/entradasusuario.h"
#include "pricedb/arbol/textosarbol.h"
#include "pricedb/descomposicion/vistadescompuesto.h"
#include "pricedb/desglose/desglosekuvo.h"
#include "pricedb/dialogos/tptofiebdcarbolbuscarform.h"
#include "pricedb/fiebdc/textosnodo.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/intercambio/tfrm_guardarzzz.h"
#include "pricedb/operaciones/avisosbaseprecios.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>


namespace kuvo::pricedb {

// The state is a function-local static: made on the first call and kept until the program ends.
// The chosen base and the cancel flag therefore outlive the window, which can be freed and built
// again between picks.
EstadoArbolOperaciones &Estado_Arbol_Operaciones()
{
    static EstadoArbolOperaciones estado;
    return estado;
}

namespace {

// The data module must be alive at the time of the call, because its pointer is used as it comes.
// The tables of the window and the direct queries all go through this one connection.
db::Connection &conexion()
{
    return core::DBKUVO()->dbKuvoConst2();
}

QIcon imagen(int indice)
{
    return core::TDBKUVO::Imagenes().icono(indice);
}

// Failures of steps the window can do without (closing, storing the page) are let pass.
template <typename F>
void sinFallos(F &&f)
{
    // A throw skips the rest of the callable, so a caller should group in one call only steps that
    // may be lost together. cerrarListas, for instance, wraps each close separately.
    try {
        f();
    } catch (...) {
    }
}

// These four names are the common shape of the three tables. The grid columns bind to them, so the
// dataset under a grid can change without the columns being made again.
const QString CampoCodigo = QStringLiteral("calcCODIGO");
const QString CampoUnidad = QStringLiteral("calcUNIDAD");
const QString CampoDescripcion = QStringLiteral("calcDESCRIPCION");
const QString CampoPrecio = QStringLiteral("calcPRECIO");

void camposCalculados(db::TableDataset &t)
{
    t.addCalculatedField(CampoCodigo, db::FieldType::String, 100);
    t.addCalculatedField(CampoUnidad, db::FieldType::String, 50);
    t.addCalculatedField(CampoDescripcion, db::FieldType::String, 250);
    t.addCalculatedField(CampoPrecio, db::FieldType::Float);
    // Read-only is the starting rule for the three tables. crearDatos lifts it afterwards for the
    // quick operations, so that later call must stay after this one.
    t.setReadOnly(true);
}

// Called from the onCalcFields handler of each table, which differ only in where the four values
// come from.
void fijarCalculados(db::Dataset &d, const QVariant &codigo, const QVariant &unidad, const QVariant &descripcion,
                     const QVariant &precio)
{
    d.field(CampoCodigo).setValue(codigo);
    d.field(CampoUnidad).setValue(unidad);
    d.field(CampoDescripcion).setValue(descripcion);
    d.field(CampoPrecio).setValue(precio);
}

// Gives both grids the same columns, which lets listar handle them in one loop. Two sets share the
// grid: the calculated columns, visible at first, and the R columns bound to the real fields of
// the quick operations, hidden until listar swaps them in.
void columnasOperaciones(ui::DataGrid &g)
{
    g.setEditable(false);
    g.setSelection(ui::DataGrid::Selection::Row);
    g.setBandHeadersVisible(false);
    g.setFitToWidth(true);
    g.setAlternateRowStyle(QStringLiteral("OddColumnSt"));
    g.setAlternateRowsEnabled(true);
    g.addBand({.name = QStringLiteral("Operaciones")});
    g.addColumn({.name = QStringLiteral("CODIGO"), .field = CampoCodigo, .width = 90});
    g.addColumn({.name = QStringLiteral("UNIDAD"), .field = CampoUnidad, .width = 45});
    g.addColumn({.name = QStringLiteral("DESCRIPCION"), .field = CampoDescripcion, .width = 420});
    g.addColumn({.name = QStringLiteral("PRECIO"),
                 .field = CampoPrecio,
                 .width = 90,
                 .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true)});
    // The quick operations are edited in place, on their own fields.
    g.addColumn({.name = QStringLiteral("RUNIDAD"), .field = QStringLiteral("Unidad"), .width = 45, .visible = false});
    g.addColumn({.name = QStringLiteral("RDESCRIP"), .field = QStringLiteral("Descrip"), .width = 420, .visible = false});
    g.addColumn({.name = QStringLiteral("RPRECIO"),
                 .field = QStringLiteral("PreuUd"),
                 .width = 90,
                 .visible = false,
                 .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true)});
}

// The two lists are paired by position: when the quick operations are listed, entry i of the
// second replaces entry i of the first. Adding a column means adding it to both, and raising the
// count of three used by the loop in listar.
const char *const ColumnasCalculadas[3] = {"UNIDAD", "DESCRIPCION", "PRECIO"};
const char *const ColumnasRapidas[3] = {"RUNIDAD", "RDESCRIP", "RPRECIO"};

} // namespace

// The order of the steps matters: the tables need the breakdown calculator, the controls need the
// tables, the texts need the controls and the menu, and the tree needs a chosen base. The selector
// and page handlers are connected last, so restoring stored settings is not taken for a choice of
// the user.
TFrm_ArbolGeneral::TFrm_ArbolGeneral(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_ArbolGeneral"));
    setModal(true);
    // 1. The user's FIEBDC base is there before anything reads it.
    if (TFrmImportarBDFIEBDCDM *fiebdc = TFrmImportarBDFIEBDCDM::instance())
        sinFallos([&] { fiebdc->Crear_Base_Usuario(); });
    // Made before the tables because the price of a KUVO row is asked of it whenever calculated
    // fields are filled.
    m_desglose = std::make_unique<DesgloseKuvo>(*core::DBKUVO());
    crearDatos();
    crearControles();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    // Freed when another window changed the entries it shows, and before the program's data
    // modules go at exit.
    connect(&AvisosBasePrecios::instance(), &AvisosBasePrecios::arbolOperacionesCaducado, this,
            [] { Liberar_Arbol_Operaciones_Existente(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { Liberar_Arbol_Operaciones_Existente(); });

    // 4. The page stored.
    sinFallos([&] {
        // A stored page outside the tabs is ignored: with three tabs 0 to 2 are taken, while 5
        // leaves the first page showing. PageControl1Change is not connected yet, so restoring the
        // page does not mark it to be written again.
        const int pagina = core::LeerRegistroEnteroDefecto(core::ClaveRegistroPrograma, RegPagina, 0);
        if (pagina >= 0 && pagina < PageControl1->count())
            PageControl1->setCurrentIndex(pagina);
    });
    // 5-6. The selector and the database stored.
    bool elegida = false;
    // A failure while reading the list of bases is treated the same as having no base to choose.
    try {
        llenarSelector();
        elegida = elegirBaseGuardada();
    } catch (...) {
        elegida = false;
    }
    // The constructor ends here without a tree. The selector and page handlers stay unconnected
    // and m_listo stays false.
    if (!elegida) {
        core::MostrarMensajeError(tr("No existe ninguna base de datos."));
        return;
    }
    // 8. The tree, then the handlers that filling the controls must not have run.
    Cargar_Arbol();
    // After a cancelled build the window is only half filled, so it gets no handlers that would
    // work on its tree and lists.
    if (!Estado_Arbol_Operaciones().cancelar) {
        connect(cxImageComboBox1, &QComboBox::currentIndexChanged, this, &TFrm_ArbolGeneral::CambioCombo);
        connect(PageControl1, &QTabWidget::currentChanged, this, &TFrm_ArbolGeneral::PageControl1Change);
    }
    // Until this is set, focoOperacionCambiado skips its FIEBDC branch. The first selection, made
    // inside Cargar_Arbol, therefore does not touch the breakdown level or show the parametric
    // button.
    m_listo = true;
}

// Teardown goes from the outside in: settings, timer, page signals, grids and breakdown view, and
// last the tables, which are children of the window and are freed by the base class after this
// body.
TFrm_ArbolGeneral::~TFrm_ArbolGeneral()
{
    // Saved first, while the tab widget still has its pages and its current index is the one the
    // user left.
    guardarAjustes();
    Timer1->stop();
    // Taking the grids out of the pages changes the page: nothing may answer it now.
    disconnect(PageControl1, nullptr, this, nullptr);
    // The grids go before the datasets they show.
    delete cxGridDBTableView2;
    // A widget deleted by hand leaves its parent's list of children, so Qt does not delete it a
    // second time when the pages go.
    delete GridOperacionsTv;
    delete Descompuesto;
    cxGridDBTableView2 = GridOperacionsTv = nullptr;
    Descompuesto = nullptr;
}

// Makes the three tables without opening them; TreeView1Change sets a range and listar opens the
// one needed. Range values match the index fields from the left: base, 1 and a chapter code on
// IDBD;TIPONODO;CODIGOPADRE;CODIGO list the rows under that chapter.
void TFrm_ArbolGeneral::crearDatos()
{
    db::Connection &c = conexion();
    taOperaciones = new db::TableDataset(c, QStringLiteral("BD_FIEBDCNODOS"), this);
    taOperaciones->setObjectName(QStringLiteral("taOperaciones"));
    taOperaciones->setIndexFields(QStringLiteral("IDBD;TIPONODO;CODIGOPADRE;CODIGO"));
    // Its long text nobody reads here; the description and definition come from the concept's texts.
    taOperaciones->excludeColumns(QStringLiteral("TEXTO"));
    LeerTextosNodo(*taOperaciones);
    camposCalculados(*taOperaciones);
    // The evaluated item is recognised by base and code together, so an item with the same code in
    // another base keeps its stored description and price. Rows with an empty PARAMETRICA do not
    // reach the comparison.
    taOperaciones->onCalcFields = [this](db::Dataset &d) {
        // The parametric item last evaluated shows what its options gave.
        if (!d.field("PARAMETRICA").asString().isEmpty()
            && m_evaluacion.Es(d.field("IDBD").asInt(), d.field("CODIGO").asString())) {
            fijarCalculados(d, d.field("CODIGO").value(), d.field("UNIDAD").value(), m_evaluacion.descripcion,
                            m_evaluacion.Precio());
            return;
        }
        fijarCalculados(d, d.field("CODIGO").value(), d.field("UNIDAD").value(), d.field("DESCRIPCION").value(),
                        d.field("PRECIO").asDouble());
    };
    taOperacionesRapid = new db::TableDataset(c, QStringLiteral("OPERACIOUSUARI"), this);
    taOperacionesRapid->setObjectName(QStringLiteral("taOperacionesRapid"));
    taOperacionesRapid->setIndexFields(QStringLiteral("IDOPERACIOGRUP;IDOPERACIO"));
    camposCalculados(*taOperacionesRapid);
    taOperacionesRapid->onCalcFields = [](db::Dataset &d) {
        // A quick operation is known by its number and has no code to show. The dash just fills
        // the field, since listar hides the code column for this table.
        fijarCalculados(d, QStringLiteral("-"), d.field("Unidad").value(), d.field("Descrip").value(),
                        d.field("PreuUd").asDouble());
    };
    // Undoes the read-only setting made by camposCalculados a few lines above; without it the
    // unit, description and price could not be edited in the grid.
    taOperacionesRapid->setReadOnly(false);
    // nuevaOperacion turns the alternate row colours off while a new row is being filled in;
    // posting the row turns them on again.
    taOperacionesRapid->afterPost = [this](db::Dataset &) { filasAlternas(true); };
    taOperacionesKuvo = new db::TableDataset(c, QStringLiteral("BD_UOPER"), this);
    taOperacionesKuvo->setObjectName(QStringLiteral("taOperacionesKuvo"));
    taOperacionesKuvo->setIndexFields(QStringLiteral("CODBAS;CODCAP;CODOBR;CODCAR;CODOPE"));
    camposCalculados(*taOperacionesKuvo);
    // The price is not a column of the row but what the calculator holds for that code. That is
    // why the table has to be refreshed after a calculation for the new price to appear.
    taOperacionesKuvo->onCalcFields = [this](db::Dataset &d) {
        const QString codope = d.field("CODOPE").asString();
        fijarCalculados(d, codope, d.field("UNIDAD").value(), d.field("DESCRIP").value(),
                        m_desglose->PrecioMostrado(codope));
    };

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Wait before the focused KUVO operation is calculated. Moving through several rows faster
    // than one every 300 ms restarts it each time, so just the row where the focus rests is worked
    // out. The timer is not single-shot: later ticks go on until it is stopped and find the code
    // already calculated.
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TFrm_ArbolGeneral::Timer1Timer);
}

// Builds the widgets and connects them, leaving their texts to retraducir. It needs the tables
// from crearDatos for the breakdown view and the scroll hooks.
void TFrm_ArbolGeneral::crearControles()
{
    cxImageComboBox1 = new QComboBox(this);
    cxImageComboBox1->setObjectName(QStringLiteral("cxImageComboBox1"));
    cxImageComboBox1->setMinimumWidth(300);
    cxImageComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    BuscarEdit = new QLineEdit(this);
    BuscarEdit->setObjectName(QStringLiteral("BuscarEdit"));
    BuscarEdit->setMaximumWidth(220);
    BuscarBtn = new QToolButton(this);
    BuscarBtn->setObjectName(QStringLiteral("BuscarBtn"));
    BuscarBtn->setEnabled(false);
    // The button follows the text, but Enter in the box calls the same handler whatever the
    // button's state. That is why BuscarBtnClick checks for an empty text itself.
    connect(BuscarEdit, &QLineEdit::textChanged, this, [this](const QString &t) { BuscarBtn->setEnabled(!t.isEmpty()); });
    connect(BuscarEdit, &QLineEdit::returnPressed, this, &TFrm_ArbolGeneral::BuscarBtnClick);
    connect(BuscarBtn, &QToolButton::clicked, this, &TFrm_ArbolGeneral::BuscarBtnClick);
    Contraer = new QToolButton(this);
    Contraer->setObjectName(QStringLiteral("Contraer"));
    Contraer->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(Contraer, &QToolButton::clicked, this, &TFrm_ArbolGeneral::ContraerClick);
    Opciones = new QToolButton(this);
    Opciones->setObjectName(QStringLiteral("Opciones"));
    Opciones->setPopupMode(QToolButton::InstantPopup);
    Opciones->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Configurar_Menu shows either this button or Contraer, depending on whether the menu has
    // anything to offer.
    Opciones->setVisible(false);
    ParamBtn = new QPushButton(this);
    ParamBtn->setObjectName(QStringLiteral("ParamBtn"));
    ParamBtn->setVisible(false);
    // In a dialog a push button is auto-default unless told otherwise, and Enter in the search box
    // would then press one of them. The three push buttons turn this off so that Enter there only
    // searches.
    ParamBtn->setAutoDefault(false);
    connect(ParamBtn, &QPushButton::clicked, this, &TFrm_ArbolGeneral::ParamBtnClick);
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(false);
    SpeedButton1->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFrm_ArbolGeneral::OkActExecute);
    SpeedButton2 = new QPushButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoDefault(false);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFrm_ArbolGeneral::CancelActExecute);

    TreeView1 = new ui::TreeView(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setImageProvider([](int i) { return imagen(i); });
    // Cargar_Arbol adds just the top level. Deeper nodes are brought by traerHijos when the tree
    // asks for them, so code looking for a deep node must load its ancestors first, as
    // Seleccionar_Clave does.
    TreeView1->setFetcher([this](ui::TreeView::NodeId n) { traerHijos(n); });
    // While a change of node is being handled or a breakdown calculated, another selection is
    // refused, because both work on the table and the row of the current node.
    TreeView1->canChangeSelection = [this] { return !m_cambiando && !m_calculando; };
    TreeView1->canEdit = [this](ui::TreeView::NodeId n) { return TreeView1Editing(n); };
    TreeView1->edited = [this](ui::TreeView::NodeId n, const QString &texto) { return TreeView1Edited(n, texto); };
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tree checks m_menuAdjunto at the moment of the click, whereas the grids are given or
    // denied the menu in advance by adjuntarMenu.
    connect(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &donde) {
        if (m_menuAdjunto)
            PopupMenuOper->popup(TreeView1->viewport()->mapToGlobal(donde));
    });
    // Clearing, filling and collapsing the tree move the current node too. Those moves are ignored
    // while m_construyendo is set, and ContraerClick then handles the final selection once.
    connect(TreeView1, &ui::TreeView::currentNodeChanged, this, [this] {
        if (!m_construyendo)
            TreeView1Change();
    });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->tabBar()->setExpanding(true);

    // Made without a parent: the tab widget takes ownership when the page is added.
    cxGridDBTableView2 = new ui::DataGrid;
    cxGridDBTableView2->setObjectName(QStringLiteral("cxGridDBTableView2"));
    columnasOperaciones(*cxGridDBTableView2);
    // The tabs start without titles. The order in which the three pages are added must agree with
    // PaginaOperaciones, PaginaDescompuesto and PaginaPliego, which are used as tab indexes in
    // retraducir and elsewhere.
    PageControl1->addTab(cxGridDBTableView2, QString());

    auto *pagina2 = new QWidget;
    pagina2->setObjectName(QStringLiteral("TabSheet2"));
    GridOperacionsTv = new ui::DataGrid;
    GridOperacionsTv->setObjectName(QStringLiteral("GridOperacionsTv"));
    columnasOperaciones(*GridOperacionsTv);
    // A double click on an operation accepts it, as "Aceptar" does (a quick operation's cells
    // edit on a double click instead).
    for (ui::DataGrid *g : {cxGridDBTableView2, GridOperacionsTv})
        connect(g, &ui::DataGrid::rowDoubleClicked, this, [this, g] {
            if (SpeedButton1->isVisible() && SpeedButton1->isEnabled() && !g->isEditable())
                OkActExecute();
        });
    Descompuesto = new TVistaDescompuesto(conexion(), *taOperaciones);
    // Lets the breakdown view ask at any moment whether a parametric evaluation is running,
    // instead of being told at each start and end.
    Descompuesto->ocupado = [this] { return m_evaluacion.ejecutando; };
    Splitter2 = TVistaDescompuesto::Montar_Pagina(*pagina2, *GridOperacionsTv, *Descompuesto);
    PageControl1->addTab(pagina2, QString());

    PliegosMemo = new QPlainTextEdit;
    PliegosMemo->setObjectName(QStringLiteral("PliegosMemo"));
    PliegosMemo->setReadOnly(true);
    PliegosMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    PliegosMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PliegosMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PageControl1->addTab(PliegosMemo, QString());

    Pnl_Arbol = new QLabel(this);
    Pnl_Arbol->setObjectName(QStringLiteral("Pnl_Arbol"));
    Pnl_Arbol->setFrameShape(QFrame::StyledPanel);
    Pnl_Arbol->setFrameShadow(QFrame::Sunken);

    // The focused operation's breakdown waits for the focus to settle.
    for (db::TableDataset *t : {taOperaciones, taOperacionesRapid, taOperacionesKuvo})
        t->afterScroll = [this](db::Dataset &) { focoOperacionCambiado(); };

    auto *barra = new QHBoxLayout;
    barra->addWidget(cxImageComboBox1);
    barra->addSpacing(8);
    barra->addWidget(BuscarEdit);
    barra->addWidget(BuscarBtn);
    barra->addSpacing(8);
    barra->addWidget(Contraer);
    barra->addWidget(Opciones);
    barra->addWidget(ParamBtn);
    barra->addStretch(1);
    barra->addWidget(SpeedButton1);
    barra->addWidget(SpeedButton2);
    auto *division = new QSplitter(Qt::Horizontal, this);
    division->setObjectName(QStringLiteral("Splitter1"));
    division->addWidget(TreeView1);
    division->addWidget(PageControl1);
    division->setStretchFactor(0, 2);
    division->setStretchFactor(1, 5);
    division->setSizes({320, 780});
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(6, 6, 6, 6);
    columna->addLayout(barra);
    columna->addWidget(division, 1);
    columna->addWidget(Pnl_Arbol);
    // The actions must exist before the menu is hung on Opciones and before retraducir, which
    // names them without checking the pointers.
    crearMenu();
    Opciones->setMenu(PopupMenuOper);
    resize(1120, 660);
    // Comes after the resize, which would otherwise overwrite a geometry restored here. The fixed
    // size serves when none has been remembered.
    ui::rememberGeometry(this, objectName());
}

// Sets the texts of the controls, the menu actions and the column headings, once at the start and
// again on each change of language. A new control with a visible text belongs here, not in
// crearControles.
void TFrm_ArbolGeneral::retraducir()
{
    setWindowTitle(tr("Árbol de Operaciones"));
    BuscarBtn->setText(tr("Buscar"));
    BuscarEdit->setPlaceholderText(tr("Código"));
    Contraer->setText(tr("Contraer todo el árbol"));
    Opciones->setText(tr("Opciones"));
    ParamBtn->setText(tr("Paramétrica"));
    SpeedButton1->setText(tr("Aceptar"));
    SpeedButton2->setText(tr("Cancelar"));
    NuevoCaptulo1->setText(tr("Nuevo Capítulo"));
    InsertarCaptulo1->setText(tr("Insertar Capítulo"));
    EliminarCaptulo1->setText(tr("Eliminar Capítulo"));
    NuevaOperacin1->setText(tr("Nueva Operación"));
    InsertarOperacin1->setText(tr("Insertar Operación"));
    EliminarOperacin1->setText(tr("Eliminar Operación"));
    ExportarPartidas1->setText(tr("Exportar partidas de usuario..."));
    ImportarPartidas1->setText(tr("Importar partidas de usuario..."));
    ExportarRapidas1->setText(tr("Exportar operaciones rápidas..."));
    ImportarRapidas1->setText(tr("Importar operaciones rápidas..."));
    PageControl1->setTabText(PaginaOperaciones, tr("Operaciones"));
    PageControl1->setTabText(PaginaDescompuesto, tr("Ver Descompuesto"));
    PageControl1->setTabText(PaginaPliego, tr("Pliego de Condiciones"));
    for (ui::DataGrid *g : {cxGridDBTableView2, GridOperacionsTv}) {
        g->setColumnCaption(QStringLiteral("CODIGO"), tr("Código"));
        g->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
        g->setColumnCaption(QStringLiteral("DESCRIPCION"), tr("Operación"));
        g->setColumnCaption(QStringLiteral("PRECIO"), tr("Precio"));
        g->setColumnCaption(QStringLiteral("RUNIDAD"), tr("Ud."));
        g->setColumnCaption(QStringLiteral("RDESCRIP"), tr("Operación"));
        g->setColumnCaption(QStringLiteral("RPRECIO"), tr("Precio"));
    }
    Descompuesto->Fijar_Titulos(tr("Descompuesto de la operación"), tr("Descompuesto de la operación (Auxiliar de Obra)"));
}

// ------------------------------------------------------------------ the databases

void TFrm_ArbolGeneral::llenarSelector()
{
    // Clearing and filling the box change its current index; the blocker keeps that from being
    // reported as a choice of the user.
    const QSignalBlocker quieto(cxImageComboBox1);
    cxImageComboBox1->clear();
    const QIcon base = imagen(core::imagen::BaseDatos);
    // These two entries must stay first and in this order: elegirBaseGuardada relies on index 0
    // being the user's base and index 1 the KUVO base.
    cxImageComboBox1->addItem(base, tr("Base de Datos de Usuario"), BaseArbol::Usuario);
    cxImageComboBox1->addItem(base, tr("Base de Datos KUVO"), BaseArbol::Kuvo);
    // An imported base carries its database ID as item data, the fixed entries a BaseArbol value.
    // Both end up in the same field of the shared state, where a value greater than
    // BaseArbol::Usuario means an imported base.
    QSqlQuery q = conexion().exec(db::SqlStatement("SELECT ID, DESCRIPCION FROM BD_FIEBDCBD WHERE ID <> 1 ORDER BY ID"));
    while (q.next())
        cxImageComboBox1->addItem(base, q.value(1).toString(), q.value(0).toInt());
}

// With nothing stored the KUVO base at index 1 is taken. A stored base counts only if both its ID
// and its name still match: if 7 was stored as "Norte" and the selector now shows 7 as "Sur", the
// choice falls to index 0. A failed read of the registry leaves whatever defaults had not yet been
// replaced.
bool TFrm_ArbolGeneral::elegirBaseGuardada()
{
    const QSignalBlocker quieto(cxImageComboBox1);
    int guardada = BaseArbol::Ninguna;
    QString nombre;
    sinFallos([&] {
        guardada = core::LeerRegistroEnteroDefecto(core::ClaveRegistroPrograma, RegIdBase, BaseArbol::Ninguna);
        nombre = core::LeerRegistroTexto(core::ClaveRegistroPrograma, RegNombreBase);
    });
    int indice = 1;
    if (guardada != BaseArbol::Ninguna) {
        indice = cxImageComboBox1->findData(guardada);
        // A base that is gone, or whose name is no longer the selector's, falls back to the user's.
        if (indice < 0 || cxImageComboBox1->itemText(indice) != nombre)
            indice = 0;
    }
    // llenarSelector adds two entries before it runs its query, so both fallback indexes exist
    // once it has finished.
    if (indice >= cxImageComboBox1->count())
        return false;
    cxImageComboBox1->setCurrentIndex(indice);
    EstadoArbolOperaciones &e = Estado_Arbol_Operaciones();
    e.base = cxImageComboBox1->itemData(indice).toInt();
    e.nombre = cxImageComboBox1->itemText(indice);
    return true;
}

// Puts the choice into the shared state and rebuilds the tree from it. The name of an imported
// base is read again from the database, because the base may have gone since the selector was
// filled; in that case the lists close and the state keeps the earlier base.
void TFrm_ArbolGeneral::CambioCombo(int indice)
{
    // Building the tree closes the lists; a choice that builds nothing closes them here.
    if (indice < 0) {
        cerrarListas();
        return;
    }
    EstadoArbolOperaciones &e = Estado_Arbol_Operaciones();
    const int valor = cxImageComboBox1->itemData(indice).toInt();
    if (valor == BaseArbol::Usuario || valor == BaseArbol::Kuvo) {
        e.base = valor;
        e.nombre = valor == BaseArbol::Usuario ? tr("Base de Datos de Usuario") : tr("Base de Datos KUVO");
    } else {
        db::SqlStatement s("SELECT DESCRIPCION FROM BD_FIEBDCBD WHERE ID = :id");
        const QVariant nombre = conexion().scalar(s.bind(QStringLiteral("id"), valor));
        if (!nombre.isValid()) {
            cerrarListas();
            return;
        }
        e.base = valor;
        e.nombre = nombre.toString();
    }
    // Set here and not in elegirBaseGuardada, so a fallback taken at start-up does not replace the
    // stored base. The write itself waits for guardarAjustes.
    m_guardarBase = true;
    Cargar_Arbol();
}

// The loading message of the outermost step in progress.
TFrm_ArbolGeneral::AvisoCarga::AvisoCarga(TFrm_ArbolGeneral &v) : m_ventana(v)
{
    // Loading steps nest: Cargar_Arbol can reach traerHijos while selecting the first node. The
    // inner step finds a message already in place and uses it, so one wait shows one message.
    if (!v.m_aviso) {
        m_propio = std::make_unique<core::MensajeSiTarda>(tr("Cargando árbol para primer uso..."));
        v.m_aviso = m_propio.get();
    }
}

TFrm_ArbolGeneral::AvisoCarga::~AvisoCarga()
{
    // Only the step that made the message clears the shared pointer. This happens before the
    // member itself is destroyed, so the loader's stop check does not reach a message that is
    // gone.
    if (m_propio)
        m_ventana.m_aviso = nullptr;
}

// Rebuilds the tree for the base named in the shared state, which must be set beforehand. It
// closes the old lists, makes a new loader, adds the top level, loads the conditions text of an
// imported base and finally selects the first node through ContraerClick. A cancelled build
// returns before that selection, leaving what was added so far.
void TFrm_ArbolGeneral::Cargar_Arbol()
{
    EstadoArbolOperaciones &e = Estado_Arbol_Operaciones();
    if (e.base == BaseArbol::Ninguna)
        return;
    e.cargando = true;
    // The destructor resets both flags on each way out, including the return of a cancelled build
    // and an exception from the loader.
    struct Fin {
        TFrm_ArbolGeneral *v;
        ~Fin()
        {
            Estado_Arbol_Operaciones().cargando = false;
            v->m_construyendo = false;
        }
    } fin{this};
    // The message shows only when the build takes long.
    const AvisoCarga aviso(*this);
    m_desglose->Reiniciar();
    // Done before the tree is emptied, so no grid keeps rows of a node about to disappear and no
    // waiting timer tick calculates one of them.
    cerrarListas();
    Pnl_Arbol->clear();
    m_construyendo = true;
    // Otherwise the conditions page could look up a chapter of the previous base in the text of
    // the new one.
    m_claveSeleccionada.clear();
    m_cargador = std::make_unique<CargadorArbolOperaciones>(conexion(), e.base, e.nombre);
    // Serves two purposes at once: it gives the waiting message its chance to appear and answers
    // whether the build should stop.
    m_cargador->detener = [this] {
        if (m_aviso)
            m_aviso->comprobar();
        return Estado_Arbol_Operaciones().cancelar;
    };
    TreeView1->beginUpdate();
    TreeView1->clear();
    for (const NodoArbolOperaciones &n : m_cargador->Nivel_Superior())
        TreeView1->addNode(nullptr, n.clave, n.texto, n.imagen, n.conHijos);
    TreeView1->endUpdate();
    // Finding the chapters whose parent is missing reads every chapter of the base: it follows
    // once the first level is shown, or when a search needs it first.
    m_sueltosPendientes = e.base > BaseArbol::Usuario;
    if (!PliegosMemo->document()->isEmpty())
        PliegosMemo->clear();
    // An imported base has its conditions as one text, loaded here whole; Refrescar_Pliego later
    // only moves to the chapter's part. If the read fails the page stays empty and the tree is
    // still usable.
    if (e.base > BaseArbol::Usuario)
        sinFallos([&] {
            db::SqlStatement s("SELECT PLIEGOS FROM BD_FIEBDCBD WHERE ID = :id");
            PliegosMemo->setPlainText(conexion().scalar(s.bind(QStringLiteral("id"), e.base)).toString());
        });
    if (e.cancelar)
        return;
    m_construyendo = false;
    sinFallos([&] { ContraerClick(); });
    Configurar_Menu();
    // A delay of zero runs the call once control is back in the event loop. The loader's address
    // is compared, not used, so a call left over from a base that has since been replaced is
    // dropped.
    if (m_sueltosPendientes)
        QTimer::singleShot(0, this, [this, cargador = m_cargador.get()] {
            if (cargador == m_cargador.get())
                Anadir_Capitulos_Sin_Padre();
        });
}

void TFrm_ArbolGeneral::Anadir_Capitulos_Sin_Padre()
{
    if (!m_sueltosPendientes || !m_cargador)
        return;
    // Cleared before the work starts: the posted call and the one from Seleccionar_Clave may both
    // arrive, and whichever comes second must not add the chapters again.
    m_sueltosPendientes = false;
    const AvisoCarga aviso(*this);
    const QList<NodoArbolOperaciones> sueltos = m_cargador->Capitulos_Sin_Padre();
    TreeView1->beginUpdate();
    for (const NodoArbolOperaciones &n : sueltos)
        TreeView1->addNode(nullptr, n.clave, n.texto, n.imagen, n.conHijos);
    TreeView1->endUpdate();
}

// Called by the tree for a node whose children are wanted. The key and the level are what the
// loader gets to find them; without a loader the node simply stays without children.
void TFrm_ArbolGeneral::traerHijos(ui::TreeView::NodeId nodo)
{
    if (!m_cargador)
        return;
    const QString clave = TreeView1->key(nodo);
    const int nivel = TreeView1->level(nodo);
    const AvisoCarga aviso(*this);
    const QList<NodoArbolOperaciones> hijos = m_cargador->Hijos(clave, nivel);
    TreeView1->beginUpdate();
    for (const NodoArbolOperaciones &h : hijos)
        TreeView1->addNode(nodo, h.clave, h.texto, h.imagen, h.conHijos);
    TreeView1->endUpdate();
}

void TFrm_ArbolGeneral::ContraerClick()
{
    Grabar_Pendiente();
    {
        // Collapsing moves the selection, and each move would list a node. They are muted and a
        // single TreeView1Change afterwards handles the result. The earlier value is put back, not
        // false, so that a call made during a build does not end its muting.
        const bool antes = m_construyendo;
        m_construyendo = true;
        TreeView1->collapseAllExpandFirst();
        m_construyendo = antes;
    }
    TreeView1Change();
}

// ------------------------------------------------------------------ selecting a node

db::Dataset *TFrm_ArbolGeneral::operaciones() const
{
    switch (m_lista) {
    case Lista::Fiebdc: return taOperaciones;
    case Lista::Rapido: return taOperacionesRapid;
    case Lista::Kuvo: return taOperacionesKuvo;
    case Lista::Ninguna: break;
    }
    // With nothing listed the answer is still a real table, not null. Callers therefore test
    // isActive or m_lista before they read a row.
    return taOperaciones;
}

// The timer stops first and the breakdown closes before the tables it depends on. Each table is
// closed in its own guarded step, so a failure in one does not leave the others open.
void TFrm_ArbolGeneral::cerrarListas()
{
    Timer1->stop();
    Descompuesto->Cerrar();
    for (db::TableDataset *t : {taOperaciones, taOperacionesRapid, taOperacionesKuvo})
        sinFallos([&] { t->close(); });
    m_lista = Lista::Ninguna;
}

// Shows a table in both grids. The caller sets the range first; with abrir false the table is
// closed and the grids stay bound to it, empty. Columns and datasets are touched only when they
// differ, so moving between nodes of the same kind changes nothing but the rows.
void TFrm_ArbolGeneral::listar(Lista lista, db::TableDataset *tabla, bool abrir)
{
    m_lista = lista;
    const bool codigos = lista != Lista::Rapido;
    // A node that lists nothing leaves its table closed: nothing to read.
    if (!abrir)
        tabla->close();
    const bool rapidas = lista == Lista::Rapido;
    for (ui::DataGrid *g : {cxGridDBTableView2, GridOperacionsTv}) {
        if (g->isColumnShown(QStringLiteral("CODIGO")) != codigos)
            g->setColumnVisible(QStringLiteral("CODIGO"), codigos);
        // The first quick column stands for the whole set: if its visibility is already right, so
        // are the others, the editing and the kind of selection, since they change together here.
        if (g->isColumnShown(QLatin1String(ColumnasRapidas[0])) != rapidas) {
            for (int i = 0; i < 3; ++i) {
                g->setColumnVisible(QLatin1String(ColumnasCalculadas[i]), !rapidas);
                g->setColumnVisible(QLatin1String(ColumnasRapidas[i]), rapidas);
            }
            g->setEditable(rapidas);
            g->setSelection(rapidas ? ui::DataGrid::Selection::Cell : ui::DataGrid::Selection::Row);
        }
        if (g->dataset() != tabla)
            g->setDataset(tabla);
    }
    // Opened after the binding and with the caller's range in place, so the grids go straight to
    // the rows of the node.
    if (abrir && !tabla->isActive())
        tabla->open();
    // The codes of an imported base run long: their column takes what they need.
    if (codigos && tabla->isActive())
        for (ui::DataGrid *g : {cxGridDBTableView2, GridOperacionsTv})
            g->fitColumnToContents(QStringLiteral("CODIGO"), 90, 220);
}

// The central step after a selection: it turns the node's key into a range on one of the tables,
// then brings the counter, the breakdown, the conditions page and the menu into line. In the
// user's base the key's prefix picks the table, in the KUVO base the key's parts become the range,
// and in an imported base the whole key is the chapter code.
void TFrm_ArbolGeneral::TreeView1Change()
{
    // Posting, loading children and listing can report a further change of node. The flag makes
    // such a nested call return at once, and the guard below clears it on each exit.
    if (m_cambiando)
        return;
    m_cambiando = true;
    struct Fin {
        bool &f;
        ~Fin() { f = false; }
    } fin{m_cambiando};
    Grabar_Pendiente();
    const EstadoArbolOperaciones &e = Estado_Arbol_Operaciones();
    Pnl_Arbol->clear();
    Descompuesto->Cerrar();
    const ui::TreeView::NodeId nodo = TreeView1->selected();
    if (!nodo)
        return;
    TreeView1->ensureChildren(nodo);
    const QString clave = TreeView1->key(nodo);
    const int nivel = TreeView1->level(nodo);
    bool contar = true;
    if (e.base == BaseArbol::Usuario) {
        if (clave.startsWith(claves::FiebdcUsuario + u'.')) {
            // Component 0 of a key is its prefix, so the chapter code is component 1.
            taOperaciones->setRange({TFrmImportarBDFIEBDCDM::BaseUsuario, 1, claves::Componente(clave, 1)});
            listar(Lista::Fiebdc, taOperaciones);
        } else if (clave.startsWith(claves::RapidoUsuario + u'.')) {
            taOperacionesRapid->setRange({claves::Componente(clave, 1).toInt()});
            listar(Lista::Rapido, taOperacionesRapid);
        } else if (clave.startsWith(claves::KuvoUsuario + u'.')) {
            Descompuesto->Ir_Nivel_Descompuesto(1);
            // The index must be set before the range, because the values are matched to its fields
            // in order. With ESMANUAL first, the range keeps to the user's own operations; a node
            // of level 2 gives CODBAS alone, and from level 3 on CODCAP is added.
            taOperacionesKuvo->setIndexFields(QStringLiteral("ESMANUAL;CODBAS;CODCAP"));
            QVariantList rango{true, claves::Componente(clave, 1)};
            if (nivel >= 3)
                rango << claves::Componente(clave, 2);
            taOperacionesKuvo->setRange(rango);
            listar(Lista::Kuvo, taOperacionesKuvo);
        } else {
            listar(Lista::Fiebdc, taOperaciones, false);
        }
    } else if (e.base == BaseArbol::Kuvo) {
        Descompuesto->Ir_Nivel_Descompuesto(1);
        taOperacionesKuvo->setIndexFields(QStringLiteral("CODBAS;CODCAP;CODOBR;CODCAR;CODOPE"));
        // Each part of the key narrows the range by one index field: two parts list everything
        // under that CODBAS and CODCAP. It stops at four, as the fifth field, CODOPE, names a
        // single operation. The root has no parts and so gives an empty range.
        QVariantList rango;
        for (int i = 1; i <= std::min(4, claves::Componentes(clave)); ++i)
            rango << claves::Componente(clave, i);
        // The root lists nothing.
        contar = !rango.isEmpty();
        if (contar)
            taOperacionesKuvo->setRange(rango);
        listar(Lista::Kuvo, taOperacionesKuvo, contar);
    } else {
        taOperaciones->setRange({e.base, 1, clave});
        listar(Lista::Fiebdc, taOperaciones);
    }
    db::Dataset *d = operaciones();
    const int filas = d->isActive() ? d->recordCount() : 0;
    // The user's and KUVO bases show the count even when it is 0; an imported base shows it just
    // for nodes with rows. The KUVO root has no counter.
    if (contar && (e.base <= BaseArbol::Usuario || filas > 0))
        Pnl_Arbol->setText(tr(" %1: %n Operaciones", nullptr, filas).arg(Ruta_Nodo()));
    Enlazar_Descompuesto();
    // Stored before the conditions page is refreshed, because that page searches for the marker
    // made from this key.
    m_claveSeleccionada = clave;
    if (PageControl1->currentIndex() == PaginaPliego)
        Refrescar_Pliego();
    // Called directly as well as from the scroll hook, so that the menu, the parametric button and
    // the timer fit the new node even when its table reports no scroll.
    focoOperacionCambiado();
    Configurar_Menu();
}

// Only the captions of imported bases have a code to strip; the others are returned as they are.
QString TFrm_ArbolGeneral::textoSinCodigo(ui::TreeView::NodeId nodo) const
{
    const QString texto = TreeView1->caption(nodo);
    return Estado_Arbol_Operaciones().base <= BaseArbol::Usuario ? texto : Texto_Sin_Codigo(texto);
}

QString TFrm_ArbolGeneral::Ruta_Nodo() const
{
    return Ruta_Nodo_Arbol(*TreeView1, TreeView1->selected(), Estado_Arbol_Operaciones().base > BaseArbol::Usuario);
}

// Climbs from the selected node to level 2, taking the text at level 3 as obra and at level 2 as
// capitulo: from level 5 it passes 5 and 4, then takes 3 and 2. If an imported base leaves either
// one empty, the selected node gives obra and its parent capitulo. When that parent is a top node,
// or there is none, both get the selected node's text.
void TFrm_ArbolGeneral::Textos_Capitulo_Obra(QString &capitulo, QString &obra) const
{
    capitulo.clear();
    obra.clear();
    const ui::TreeView::NodeId sel = TreeView1->selected();
    ui::TreeView::NodeId n = sel;
    for (int i = 0; n && i < 100 && TreeView1->level(n) >= 2; ++i, n = TreeView1->parent(n)) {
        if (TreeView1->level(n) == 2)
            capitulo = textoSinCodigo(n);
        else if (TreeView1->level(n) == 3)
            obra = textoSinCodigo(n);
    }
    if (Estado_Arbol_Operaciones().base > BaseArbol::Usuario && sel && (capitulo.isEmpty() || obra.isEmpty())) {
        obra = textoSinCodigo(sel);
        const ui::TreeView::NodeId padre = TreeView1->parent(sel);
        capitulo = padre && TreeView1->parent(padre) ? textoSinCodigo(padre) : obra;
    }
}

// Selects the node with this key, loading the way down to it. A node exists only once its parent's
// children have been fetched, so for a chain A, B, C the children of A and then of B are loaded
// before C is looked for. Chapters without a parent are added first, as the chain may start at one
// of them.
bool TFrm_ArbolGeneral::Seleccionar_Clave(const QString &clave)
{
    if (!m_cargador)
        return false;
    Anadir_Capitulos_Sin_Padre();
    const QStringList cadena = m_cargador->Cadena(clave);
    if (cadena.isEmpty())
        return false;
    for (qsizetype i = 0; i + 1 < cadena.size(); ++i) {
        const ui::TreeView::NodeId n = TreeView1->find(cadena[i]);
        if (!n)
            return false;
        TreeView1->ensureChildren(n);
    }
    const ui::TreeView::NodeId nodo = TreeView1->find(cadena.constLast());
    if (!nodo)
        return false;
    // Selecting the node that is already current would report no change, so the listing is renewed
    // by hand.
    if (TreeView1->selected() == nodo)
        TreeView1Change();
    else
        TreeView1->select(nodo);
    // The tree can refuse the move through canChangeSelection, so success is judged by what is
    // selected in the end.
    return TreeView1->selected() == nodo;
}

// ------------------------------------------------------------------ searching

void TFrm_ArbolGeneral::BuscarBtnClick()
{
    Grabar_Pendiente();
    const QString texto = BuscarEdit->text();
    if (!texto.isEmpty())
        buscarCodigo(texto);
    // Cleared whether or not something was found, which also disables the search button.
    BuscarEdit->clear();
}

// Looks in the table that the current node has listed, so the node must have been selected first.
void TFrm_ArbolGeneral::seleccionarEnLista(const QString &campo, const QVariant &valor)
{
    if (db::Dataset *d = operaciones(); d && d->isActive())
        d->locate(campo, {valor});
}

// Finds the chapter that holds the item, selects it and moves to the item's row. An imported base
// uses the bare chapter code as node key, so the prefix is empty; in the user's tree chapter 05
// becomes the prefix followed by .05.
bool TFrm_ArbolGeneral::buscarItemFiebdc(int base, const QString &codigo, const QString &prefijo)
{
    if (!m_cargador)
        return false;
    const QVariant padre = m_cargador->Padre(base, codigo, 1);
    if (!padre.isValid())
        return false;
    const QString clave = prefijo.isEmpty() ? padre.toString() : claves::Componer(prefijo, {padre.toString()});
    if (!Seleccionar_Clave(clave))
        return false;
    seleccionarEnLista(QStringLiteral("CODIGO"), codigo);
    return true;
}

// Finds where the operation hangs and selects that node. The user's tree groups its own operations
// by CODBAS and CODCAP, so its key has two parts; the KUVO tree goes down to CODCAR and needs
// four. If several rows share the code, the first one returned decides.
bool TFrm_ArbolGeneral::buscarKuvo(const QString &codigo, bool soloUsuario)
{
    db::SqlStatement s(soloUsuario ? "SELECT CODBAS, CODCAP, CODOBR, CODCAR FROM BD_UOPER "
                                     "WHERE EsManual = TRUE AND CODOPE = :codigo"
                                   : "SELECT CODBAS, CODCAP, CODOBR, CODCAR FROM BD_UOPER WHERE CODOPE = :codigo");
    QSqlQuery q = conexion().exec(s.bind(QStringLiteral("codigo"), codigo));
    if (!q.next())
        return false;
    const QString clave = soloUsuario ? claves::Componer(claves::KuvoUsuario, {q.value(0).toString(), q.value(1).toString()})
                                      : claves::Componer(claves::Kuvo, {q.value(0).toString(), q.value(1).toString(),
                                                                        q.value(2).toString(), q.value(3).toString()});
    // The key already holds copies of the values. The query is released before the selection runs
    // others on the same connection.
    q.finish();
    if (!Seleccionar_Clave(clave))
        return false;
    seleccionarEnLista(QStringLiteral("CODOPE"), codigo);
    return true;
}

bool TFrm_ArbolGeneral::buscarRapido(const QString &numero)
{
    // The answer names an operation by its number: digits only, or nothing is looked for.
    if (numero.isEmpty() || numero.size() > 9
        || !std::all_of(numero.begin(), numero.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    // Nine digits at most give 999999999, below the 2147483647 an int can hold, so the conversion
    // cannot overflow.
    const int id = numero.toInt();
    db::SqlStatement s("SELECT IdOperacioGrup FROM OPERACIOUSUARI WHERE IdOperacio = :id");
    const QVariant grupo = conexion().scalar(s.bind(QStringLiteral("id"), id));
    if (!grupo.isValid())
        return false;
    if (!Seleccionar_Clave(claves::Componer(claves::RapidoUsuario, {grupo.toString()})))
        return false;
    seleccionarEnLista(QStringLiteral("IdOperacio"), id);
    return true;
}

// Tries the text as an exact code first and opens the search dialog just when that fails. A code
// picked in the dialog goes through the same exact search; an empty answer changes nothing.
void TFrm_ArbolGeneral::buscarCodigo(const QString &texto)
{
    const int base = Estado_Arbol_Operaciones().base;
    if (base == BaseArbol::Kuvo) {
        if (!buscarKuvo(texto, false)) {
            const QString codigo = TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Kuvo(texto);
            if (!codigo.isEmpty())
                buscarKuvo(codigo, false);
        }
    } else if (base > BaseArbol::Usuario) {
        if (!buscarItemFiebdc(base, texto, QString())) {
            const QString codigo = TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_FIEBDC(texto, base);
            if (!codigo.isEmpty())
                buscarItemFiebdc(base, codigo, QString());
        }
    } else if (base == BaseArbol::Usuario) {
        if (buscarItemFiebdc(TFrmImportarBDFIEBDCDM::BaseUsuario, texto, claves::FiebdcUsuario) || buscarKuvo(texto, true))
            return;
        const QString codigo = TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Usuario(texto);
        // The first letter of the answer tells the kind and the rest is the code: F0102 looks for
        // item 0102 of the user's FIEBDC base, R leads to an operation marked as manual, and A12
        // to quick operation 12. An empty answer matches no letter.
        const QString resto = codigo.mid(1);
        if (codigo.startsWith(u'F'))
            buscarItemFiebdc(TFrmImportarBDFIEBDCDM::BaseUsuario, resto, claves::FiebdcUsuario);
        else if (codigo.startsWith(u'R'))
            buscarKuvo(resto, true);
        else if (codigo.startsWith(u'A'))
            buscarRapido(resto);
    }
}

// ------------------------------------------------------------------ pages

void TFrm_ArbolGeneral::guardarAjustes()
{
    // Kept for the next window, written once the pick ends: each write goes to disk at once.
    const EstadoArbolOperaciones &e = Estado_Arbol_Operaciones();
    // The number and the name are written as a pair because elegirBaseGuardada accepts a stored
    // base only when both agree.
    if (m_guardarBase)
        sinFallos([&] {
            core::EscribirRegistroEntero(core::ClaveRegistroPrograma, RegIdBase, e.base);
            core::EscribirRegistroTexto(core::ClaveRegistroPrograma, RegNombreBase, e.nombre);
        });
    if (m_guardarPagina)
        sinFallos([&] { core::EscribirRegistroEntero(core::ClaveRegistroPrograma, RegPagina, PageControl1->currentIndex()); });
    // Both hiding and destroying the window come here. With the flags cleared, the second call
    // writes nothing unless something was chosen in between.
    m_guardarBase = m_guardarPagina = false;
}

void TFrm_ArbolGeneral::hideEvent(QHideEvent *event)
{
    guardarAjustes();
    QDialog::hideEvent(event);
}

// The breakdown goes back to its first level and is bound or unbound according to the page now
// showing. The menu is set last, since the actions on operations depend on the page too.
void TFrm_ArbolGeneral::PageControl1Change(int pagina)
{
    Grabar_Pendiente();
    m_guardarPagina = true;
    Descompuesto->Ir_Nivel_Descompuesto(1);
    Enlazar_Descompuesto();
    if (pagina == PaginaPliego)
        Refrescar_Pliego();
    Configurar_Menu();
}

void TFrm_ArbolGeneral::Refrescar_Pliego()
{
    const EstadoArbolOperaciones &e = Estado_Arbol_Operaciones();
    if (e.base == BaseArbol::Kuvo) {
        // Hidden while its text is replaced, and shown again once the cursor is at the top. The
        // text is put together anew from the entries marked in the focused operation's NTE field.
        PliegosMemo->setVisible(false);
        PliegosMemo->clear();
        QStringList lineas;
        if (m_lista == Lista::Kuvo && taOperacionesKuvo->isActive() && !taOperacionesKuvo->isEmpty()) {
            const QString nte = taOperacionesKuvo->field("NTE").asString();
            const auto marcadas = Entradas_NTE_Marcadas(conexion(), {nte});
            for (bool hay = marcadas->first(); hay && !marcadas->eof(); hay = marcadas->next())
                lineas << marcadas->field("C6").asString() << marcadas->field("TITULO").asString()
                       << marcadas->field("DESCRI").asString();
        }
        PliegosMemo->setPlainText(lineas.join(u'\n'));
        PliegosMemo->moveCursor(QTextCursor::Start);
        PliegosMemo->setVisible(true);
        return;
    }
    // The chapter's marker in the base's text, or its parent's.
    const QString texto = PliegosMemo->toPlainText();
    qsizetype donde = -1;
    QString marca;
    if (!m_claveSeleccionada.isEmpty()) {
        // For key 03 the text is searched for [03]. If that chapter has no marker, the parent's
        // key is tried below, one level up and no further.
        marca = u'[' + m_claveSeleccionada + u']';
        donde = texto.indexOf(marca);
    }
    if (donde < 0) {
        const ui::TreeView::NodeId sel = TreeView1->selected();
        const ui::TreeView::NodeId padre = sel ? TreeView1->parent(sel) : nullptr;
        if (padre) {
            marca = u'[' + TreeView1->key(padre) + u']';
            donde = texto.indexOf(marca);
        }
    }
    // A new cursor stands at the start of the document, so when no marker is found the page goes
    // to its beginning.
    QTextCursor cursor(PliegosMemo->document());
    if (donde >= 0) {
        // The selection covers the marker's line up to the line break. On a last line with no
        // break after it, just the marker itself is selected.
        qsizetype fin = texto.indexOf(u'\n', donde);
        if (fin < 0)
            fin = donde + marca.size();
        cursor.setPosition(static_cast<int>(donde));
        cursor.setPosition(static_cast<int>(fin), QTextCursor::KeepAnchor);
    }
    PliegosMemo->setTextCursor(cursor);
    PliegosMemo->ensureCursorVisible();
}

// After the new size is laid out, both grids are scrolled so that the focused row is in view
// again.
void TFrm_ArbolGeneral::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (db::Dataset *d = operaciones(); d && d->isActive() && d->currentRow() >= 0)
        for (ui::DataGrid *g : {cxGridDBTableView2, GridOperacionsTv})
            g->scrollToRow(d->currentRow());
}

// OkActExecute leaves the window disabled when it accepts. As the same window is shown again for
// the next pick, it has to be enabled here.
void TFrm_ArbolGeneral::showEvent(QShowEvent *event)
{
    setEnabled(true);
    TreeView1->setEnabled(true);
    QDialog::showEvent(event);
}

// ------------------------------------------------------------------ the breakdown

void TFrm_ArbolGeneral::focoOperacionCambiado()
{
    Configurar_Menu();
    // A KUVO operation must be calculated, so it waits for the timer; a FIEBDC item has its
    // breakdown stored and is handled at once. During an evaluation the FIEBDC branch is skipped,
    // so that moves of the table do not reset the view being worked on.
    if (m_lista == Lista::Kuvo) {
        // Each change starts the wait again.
        Timer1->start();
    } else if (m_lista == Lista::Fiebdc && m_listo && !m_evaluacion.ejecutando) {
        // A newly focused item starts at the first level with its stored breakdown. The evaluated
        // one replaces it below if this very item was the last to be evaluated.
        Descompuesto->Ir_Nivel_Descompuesto(1);
        Descompuesto->Usar_Descompuesto_Evaluado(false);
        const bool hay = taOperaciones->isActive() && !taOperaciones->isEmpty();
        const bool parametrica = hay && !taOperaciones->field("PARAMETRICA").asString().isEmpty();
        ParamBtn->setVisible(parametrica);
        if (parametrica
            && m_evaluacion.Es(taOperaciones->field("IDBD").asInt(), taOperaciones->field("CODIGO").asString()))
            Descompuesto->Usar_Descompuesto_Evaluado(true);
        return;
    }
    // Reached by each case but the FIEBDC branch, which returns above: KUVO and quick operations,
    // an empty window and one still being built have no parametric button.
    ParamBtn->setVisible(false);
}

void TFrm_ArbolGeneral::Timer1Timer()
{
    // The list may have changed between the start of the wait and this tick.
    if (m_lista == Lista::Kuvo && taOperacionesKuvo->isActive())
        Calcular_Descompuesto_Kuvo();
}

void TFrm_ArbolGeneral::Calcular_Descompuesto_Kuvo()
{
    if (m_calculando || m_lista != Lista::Kuvo || !taOperacionesKuvo->isActive() || taOperacionesKuvo->isEmpty())
        return;
    const QString codope = taOperacionesKuvo->field("CODOPE").asString();
    // Ends the work of repeated timer ticks, and of the scroll that the refresh below may cause,
    // as long as the focus stays on the same operation.
    if (codope == m_desglose->UltimoCodigo())
        return;
    // Besides stopping a second calculation, this makes the tree refuse a change of node until the
    // current one is done.
    m_calculando = true;
    struct Fin {
        bool &f;
        ~Fin() { f = false; }
    } fin{m_calculando};
    // A failed step is logged by the calculation and leaves the window as usable as before it.
    m_desglose->Calcular(codope);
    sinFallos([&] {
        // The price column shows the new price on this row alone.
        const QSignalBlocker a(cxGridDBTableView2), b(GridOperacionsTv);
        // Refreshing fills the calculated fields again, and these ask the calculator for the price
        // it has just worked out. A failure here loses only the display, not the calculation.
        taOperacionesKuvo->refresh();
    });
}

// At most one source is bound: the stored FIEBDC lines or the calculator's table in memory. On the
// other pages, and for quick operations, neither is, so the view follows no rows while it cannot
// be seen.
void TFrm_ArbolGeneral::Enlazar_Descompuesto()
{
    const bool pagina = PageControl1->currentIndex() == PaginaDescompuesto;
    Descompuesto->Enlazar(pagina && m_lista == Lista::Fiebdc,
                          pagina && m_lista == Lista::Kuvo ? &m_desglose->tamemKuvo() : nullptr);
}

void TFrm_ArbolGeneral::ParamBtnClick()
{
    if (m_lista != Lista::Fiebdc || !taOperaciones->isActive() || taOperaciones->isEmpty())
        return;
    // The result is left in m_evaluacion. The refresh then lets the calculated fields show its
    // description and price, and focoOperacionCambiado finds the item evaluated and switches the
    // view to its lines.
    Descompuesto->Evaluar_Parametrica(*this, QStringLiteral("DESCRIPCION"),
                                      tr("Calculando descompuesto de la operación..."), m_evaluacion);
    // The row shows what was evaluated, and the page its lines.
    sinFallos([&] { taOperaciones->refresh(); });
    focoOperacionCambiado();
}

// ------------------------------------------------------------------ the user's entries

void TFrm_ArbolGeneral::crearMenu()
{
    // The actions are made without text and hidden: retraducir names them and Configurar_Menu
    // decides which are shown.
    PopupMenuOper = new QMenu(this);
    PopupMenuOper->setObjectName(QStringLiteral("PopupMenuOper"));
    auto accion = [this](const char *nombre, void (TFrm_ArbolGeneral::*manejador)()) {
        QAction *a = PopupMenuOper->addAction(QString());
        a->setObjectName(QString::fromLatin1(nombre));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, manejador);
        return a;
    };
    NuevoCaptulo1 = accion("NuevoCaptulo1", &TFrm_ArbolGeneral::NuevoCaptulo1Click);
    InsertarCaptulo1 = accion("InsertarCaptulo1", &TFrm_ArbolGeneral::InsertarCaptulo1Click);
    EliminarCaptulo1 = accion("EliminarCaptulo1", &TFrm_ArbolGeneral::EliminarCaptulo1Click);
    PopupMenuOper->addSeparator();
    NuevaOperacin1 = accion("NuevaOperacin1", &TFrm_ArbolGeneral::NuevaOperacin1Click);
    InsertarOperacin1 = accion("InsertarOperacin1", &TFrm_ArbolGeneral::InsertarOperacin1Click);
    EliminarOperacin1 = accion("EliminarOperacin1", &TFrm_ArbolGeneral::EliminarOperacin1Click);
    PopupMenuOper->addSeparator();
    ExportarPartidas1 = accion("ExportarPartidas1", &TFrm_ArbolGeneral::ExportarPartidas1Click);
    ImportarPartidas1 = accion("ImportarPartidas1", &TFrm_ArbolGeneral::ImportarPartidas1Click);
    ExportarRapidas1 = accion("ExportarRapidas1", &TFrm_ArbolGeneral::ExportarRapidas1Click);
    ImportarRapidas1 = accion("ImportarRapidas1", &TFrm_ArbolGeneral::ImportarRapidas1Click);
}

// The flag speaks for the tree, which opens the menu itself; the grids receive the menu or null.
void TFrm_ArbolGeneral::adjuntarMenu(bool adjuntar)
{
    m_menuAdjunto = adjuntar;
    for (ui::DataGrid *g : {cxGridDBTableView2, GridOperacionsTv})
        g->setPopupMenu(adjuntar ? PopupMenuOper : nullptr);
}

bool TFrm_ArbolGeneral::paginaDeListas() const
{
    const int pagina = PageControl1->currentIndex();
    return pagina == PaginaOperaciones || pagina == PaginaDescompuesto;
}

// Gives 0 when the selection is not a group of quick operations, and callers take 0 as none. Just
// the direct children of the quick root count: a key made of that prefix and .12 gives 12.
int TFrm_ArbolGeneral::grupoSeleccionado() const
{
    const ui::TreeView::NodeId sel = TreeView1->selected();
    if (!sel)
        return 0;
    const ui::TreeView::NodeId padre = TreeView1->parent(sel);
    if (!padre || TreeView1->key(padre) != claves::RapidoUsuario)
        return 0;
    return claves::Componente(TreeView1->key(sel), 1).toInt();
}

// Starts by hiding every action and then shows those that fit the base, the node, the list and the
// page. It must be called again whenever one of these changes, as the handlers here do at their
// end.
void TFrm_ArbolGeneral::Configurar_Menu()
{
    // The menu is made at the end of crearControles, so an earlier call finds nothing to set.
    if (!PopupMenuOper)
        return;
    const QList<QAction *> acciones{NuevoCaptulo1,     InsertarCaptulo1,  EliminarCaptulo1, NuevaOperacin1,
                                    InsertarOperacin1, EliminarOperacin1, ExportarPartidas1, ImportarPartidas1,
                                    ExportarRapidas1,  ImportarRapidas1};
    adjuntarMenu(false);
    for (QAction *a : acciones)
        a->setVisible(false);
    if (Estado_Arbol_Operaciones().base == BaseArbol::Usuario) {
        const ui::TreeView::NodeId sel = TreeView1->selected();
        db::Dataset *d = operaciones();
        const bool hay = m_lista != Lista::Ninguna && d && d->isActive() && !d->isEmpty();
        // Tested before the list, because the quick root itself lists nothing and TreeView1Change
        // leaves it as a closed FIEBDC list.
        if (sel && TreeView1->key(sel) == claves::RapidoUsuario) {
            NuevoCaptulo1->setVisible(true);
        } else if (m_lista == Lista::Fiebdc || m_lista == Lista::Kuvo) {
            EliminarOperacin1->setVisible(hay && paginaDeListas());
        } else if (m_lista == Lista::Rapido) {
            const bool grupo = grupoSeleccionado() != 0;
            NuevoCaptulo1->setVisible(true);
            InsertarCaptulo1->setVisible(grupo);
            EliminarCaptulo1->setVisible(grupo);
            NuevaOperacin1->setVisible(grupo && paginaDeListas());
            InsertarOperacin1->setVisible(hay && paginaDeListas());
            EliminarOperacin1->setVisible(hay && paginaDeListas());
        }
        // Exchange works on the user's entries as a whole, so it is offered at any node of the
        // user's base.
        for (QAction *a : {ExportarPartidas1, ImportarPartidas1, ExportarRapidas1, ImportarRapidas1})
            a->setVisible(true);
    }
    // Since the exchange actions are shown throughout the user's base, Opciones takes the place of
    // Contraer there; with the other bases no action is visible and Contraer stays.
    const bool alguna = std::any_of(acciones.begin(), acciones.end(), [](QAction *a) { return a->isVisible(); });
    adjuntarMenu(alguna);
    Contraer->setVisible(!alguna);
    Opciones->setVisible(alguna);
}

// Posts the quick operation being edited, if there is one. The second test is not an else: a row
// that is still being edited after the post keeps the plain colours, while a posted one gets the
// alternate colours back.
void TFrm_ArbolGeneral::Grabar_Pendiente()
{
    if (taOperacionesRapid->isEditing())
        taOperacionesRapid->post();
    if (!taOperacionesRapid->isEditing())
        filasAlternas(true);
}

void TFrm_ArbolGeneral::filasAlternas(bool si)
{
    for (ui::DataGrid *g : {cxGridDBTableView2, GridOperacionsTv})
        g->setAlternateRowsEnabled(si);
}

void TFrm_ArbolGeneral::NuevoCaptulo1Click()
{
    if (Estado_Arbol_Operaciones().base != BaseArbol::Usuario)
        return;
    Grabar_Pendiente();
    const ui::TreeView::NodeId rapido = TreeView1->find(claves::RapidoUsuario);
    if (!rapido)
        return;
    // The existing groups are loaded before the new one is written. Loaded afterwards, they would
    // already include it, and the node added below would be a second one for the same group.
    TreeView1->ensureChildren(rapido);
    const QString texto = tr("Nuevo Capítulo...");
    const int id = entradas::Nuevo_Grupo(*core::DBKUVO(), texto);
    const ui::TreeView::NodeId nodo = TreeView1->addNode(
        rapido, claves::Componer(claves::RapidoUsuario, {QString::number(id)}), texto, TreeView1->level(rapido) + 1);
    if (!TreeView1->isNodeExpanded(rapido))
        TreeView1->expandNode(rapido);
    // The group is already stored under a provisional name; editing starts at once and
    // TreeView1Edited writes the name the user gives. If the selection is refused, the provisional
    // name stays.
    if (nodo && TreeView1->select(nodo))
        TreeView1->editNode(nodo);
    Configurar_Menu();
}

void TFrm_ArbolGeneral::InsertarCaptulo1Click()
{
    if (Estado_Arbol_Operaciones().base != BaseArbol::Usuario)
        return;
    Grabar_Pendiente();
    const ui::TreeView::NodeId sel = TreeView1->selected();
    const int grupo = grupoSeleccionado();
    if (!grupo)
        return;
    // The new group is written at the position held by the selected one. A position of 0 or less
    // means there is no place to insert at, and nothing is written.
    const int posicion = entradas::Posicion_Grupo(*core::DBKUVO(), grupo);
    if (posicion <= 0)
        return;
    const QString texto = tr("Nuevo Capítulo...");
    const int id = entradas::Nuevo_Grupo(*core::DBKUVO(), texto, posicion);
    const ui::TreeView::NodeId nodo =
        TreeView1->addNode(TreeView1->parent(sel), claves::Componer(claves::RapidoUsuario, {QString::number(id)}), texto,
                           TreeView1->level(sel), false, sel);
    if (nodo && TreeView1->select(nodo))
        TreeView1->editNode(nodo);
    Configurar_Menu();
}

void TFrm_ArbolGeneral::EliminarCaptulo1Click()
{
    if (Estado_Arbol_Operaciones().base != BaseArbol::Usuario)
        return;
    Grabar_Pendiente();
    const int grupo = grupoSeleccionado();
    // Two checks guard against deleting a group with operations: the rows now listed and, if none
    // are, a question to the database, which also covers a list that is closed.
    const bool listadas = m_lista == Lista::Rapido && taOperacionesRapid->isActive() && !taOperacionesRapid->isEmpty();
    if (listadas || (grupo && entradas::Grupo_Tiene_Operaciones(*core::DBKUVO(), grupo))) {
        core::MostrarMensajeInfo(tr("Este capítulo contiene operaciones. No se puede eliminar."));
        return;
    }
    // The conditions run in order: the user is asked only if a group is selected, and the node
    // goes only after the database has confirmed the deletion.
    if (grupo && core::PreguntarSiNo(tr("¿Confirma que desea eliminar el capítulo seleccionado?"))
        && entradas::Borrar_Grupo(*core::DBKUVO(), grupo))
        TreeView1->removeNode(TreeView1->selected());
    Configurar_Menu();
}

// Only groups directly below the quick root can be renamed; the other captions come from the data
// of their bases. TreeView1Edited applies the same test again before writing.
bool TFrm_ArbolGeneral::TreeView1Editing(ui::TreeView::NodeId nodo) const
{
    if (Estado_Arbol_Operaciones().base != BaseArbol::Usuario || !nodo)
        return false;
    const ui::TreeView::NodeId padre = TreeView1->parent(nodo);
    return padre && TreeView1->key(padre) == claves::RapidoUsuario;
}

bool TFrm_ArbolGeneral::TreeView1Edited(ui::TreeView::NodeId nodo, const QString &texto)
{
    bool hecho = false;
    if (TreeView1Editing(nodo)) {
        Grabar_Pendiente();
        const int grupo = claves::Componente(TreeView1->key(nodo), 1).toInt();
        // A failed write keeps the old name; the user is told why.
        try {
            hecho = grupo && entradas::Renombrar_Grupo(*core::DBKUVO(), grupo, texto);
        } catch (const std::exception &e) {
            core::MostrarMensajeError(QString::fromUtf8(e.what()));
            hecho = false;
        }
    }
    // Waits until this handler has returned, so the menu is set after the tree has finished with
    // the edit.
    QTimer::singleShot(0, this, [this] { Configurar_Menu(); });
    return hecho;
}

// Writes the operation to the database first, then refreshes the table, finds the new row by its
// number and opens it for editing. Both menu commands come here; insertar only decides whether a
// place is given.
void TFrm_ArbolGeneral::nuevaOperacion(bool insertar)
{
    if (Estado_Arbol_Operaciones().base != BaseArbol::Usuario || PageControl1->currentIndex() == PaginaPliego)
        return;
    Grabar_Pendiente();
    const ui::TreeView::NodeId sel = TreeView1->selected();
    const QString clave = sel ? TreeView1->key(sel) : QString();
    const int grupo = clave.startsWith(claves::RapidoUsuario + u'.') ? claves::Componente(clave, 1).toInt() : 0;
    if (!grupo || m_lista != Lista::Rapido) {
        Configurar_Menu();
        return;
    }
    // No value means the new operation is not given a place. When inserting, it is the number of
    // the focused operation, or 1 if the group is still empty.
    std::optional<int> antes;
    if (insertar)
        antes = taOperacionesRapid->isActive() && !taOperacionesRapid->isEmpty()
                    ? taOperacionesRapid->field("IdOperacio").asInt()
                    : 1;
    const int numero = entradas::Nueva_Operacion_Rapida(*core::DBKUVO(), grupo, tr("Nueva Operación..."), antes);
    taOperacionesRapid->refresh();
    const bool hallada = taOperacionesRapid->locate(QStringLiteral("IdOperacio"), {numero});
    filasAlternas(false);
    // The number is read back from the row as well as trusting the search, since the editing that
    // follows would otherwise change another operation.
    if (!hallada || taOperacionesRapid->field("IdOperacio").asInt() != numero) {
        filasAlternas(true);
        core::MostrarMensajeError(tr("Se ha producido un error de refresco al intentar crear la operación."));
        return;
    }
    // Both grids show the same table, but the focus must go to the one on the visible page.
    ui::DataGrid *g = PageControl1->currentIndex() == PaginaOperaciones ? cxGridDBTableView2 : GridOperacionsTv;
    g->setFocus();
    g->focusColumn(QStringLiteral("RUNIDAD"));
    taOperacionesRapid->edit();
    Configurar_Menu();
}

void TFrm_ArbolGeneral::NuevaOperacin1Click()
{
    nuevaOperacion(false);
}

void TFrm_ArbolGeneral::InsertarOperacin1Click()
{
    nuevaOperacion(true);
}

namespace {

// The resident exchange object, or one for this use when start-up made none.
template <class F>
auto conIntercambio(F &&uso)
{
    // The callable's result is passed on, which is how the import handlers learn whether the tree
    // has to be rebuilt.
    if (TFrm_GuardarZZZ *g = GuardarZZZ())
        return uso(*g);
    TFrm_GuardarZZZ propio(*core::DBKUVO());
    return uso(propio);
}

} // namespace

void TFrm_ArbolGeneral::ExportarPartidas1Click()
{
    // A row still being edited is posted first, so that the export reads it from the database like
    // the rest.
    Grabar_Pendiente();
    conIntercambio([](TFrm_GuardarZZZ &g) { g.ExportarOperActExecute(); });
}

void TFrm_ArbolGeneral::ExportarRapidas1Click()
{
    Grabar_Pendiente();
    conIntercambio([](TFrm_GuardarZZZ &g) { g.ExportarOperUsrActExecute(); });
}

void TFrm_ArbolGeneral::ImportarPartidas1Click()
{
    Grabar_Pendiente();
    // Imported entries may bring new chapters, so the whole tree is loaded again, but just when
    // the import reports that it changed something.
    if (conIntercambio([](TFrm_GuardarZZZ &g) { return g.ImportarOperActExecute(); }))
        Cargar_Arbol();
    Configurar_Menu();
}

void TFrm_ArbolGeneral::ImportarRapidas1Click()
{
    Grabar_Pendiente();
    if (conIntercambio([](TFrm_GuardarZZZ &g) { return g.ImportarOperUsrActExecute(); }))
        Cargar_Arbol();
    Configurar_Menu();
}

void TFrm_ArbolGeneral::EliminarOperacin1Click()
{
    if (Estado_Arbol_Operaciones().base != BaseArbol::Usuario)
        return;
    Grabar_Pendiente();
    db::Dataset *d = operaciones();
    // The question comes last in the condition, so it is not asked when there is no row to delete.
    if (m_lista == Lista::Ninguna || !d->isActive() || d->isEmpty()
        || !core::PreguntarSiNo(tr("¿Confirma que desea eliminar la operación seleccionada?"))) {
        Configurar_Menu();
        return;
    }
    core::TDBKUVO &dm = *core::DBKUVO();
    // Kept to stay near the same place: deleting row 4 of five leaves four rows, and the smaller
    // of 4 and 3 moves to the new last one. An empty list moves nowhere.
    const int fila = d->currentRow();
    switch (m_lista) {
    case Lista::Fiebdc: entradas::Borrar_Item_Fiebdc(dm, taOperaciones->field("CODIGO").asString()); break;
    case Lista::Rapido: entradas::Borrar_Operacion_Rapida(dm, taOperacionesRapid->field("IdOperacio").asInt()); break;
    case Lista::Kuvo: entradas::Borrar_Operacion_Kuvo(dm, taOperacionesKuvo->field("CODOPE").asString()); break;
    case Lista::Ninguna: break;
    }
    sinFallos([&] {
        d->refresh();
        // The breakdown levels have their own open tables, which could still show lines of the
        // deleted operation. Closed levels are left alone.
        for (int i = 1; i <= TVistaDescompuesto::Niveles; ++i)
            if (db::TableDataset *t = Descompuesto->Guardada(i); t->isActive())
                t->refresh();
        if (!d->isEmpty())
            d->moveTo(std::min(fila, d->recordCount() - 1));
    });
    // The calculator may still have the deleted operation as its last one, so it starts afresh.
    if (m_lista == Lista::Kuvo)
        m_desglose->Reiniciar();
    Configurar_Menu();
}

// ------------------------------------------------------------------ accepting

void TFrm_ArbolGeneral::OkActExecute()
{
    Grabar_Pendiente();
    // Disabled so that a second click or double click cannot accept again. The two refusals below
    // enable the window; after accept, showEvent does so at the next pick.
    setEnabled(false);
    if (m_evaluacion.ejecutando) {
        setEnabled(true);
        return;
    }
    if (Parametrica_Sin_Evaluar()) {
        setEnabled(true);
        core::MostrarMensajeAviso(tr("Antes de seleccionar la operación pulse el botón \"Paramétrica\"."));
        return;
    }
    accept();
}

// Tells whether the focused item needs its options chosen before it can be accepted. Only the last
// evaluation is kept: after evaluating item A and then item B, going back to A requires evaluating
// it again.
bool TFrm_ArbolGeneral::Parametrica_Sin_Evaluar() const
{
    if (m_lista != Lista::Fiebdc || !taOperaciones->isActive() || taOperaciones->isEmpty()
        || taOperaciones->field("PARAMETRICA").asString().isEmpty())
        return false;
    return !m_evaluacion.Es(taOperaciones->field("IDBD").asInt(), taOperaciones->field("CODIGO").asString());
}

void TFrm_ArbolGeneral::CancelActExecute()
{
    reject();
}

} // namespace kuvo::pricedb
