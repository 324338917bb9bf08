/*
 * Runs a modal window that browses the materials of one price source and lets a caller pick a row.
 * The chosen source decides how the tree is read and which of two queries fills the grids: one for
 * the items of a FIEBDC chapter, one for the rows of BD_MATERIALES. Construir_Arbol makes a new
 * loader and fills the top level, and TreeView1Change turns the selected node into query
 * parameters, opens the rows and refreshes status line, menu and decomposition. Deeper levels are
 * read on demand through cargarHijos. Loading lets events through, so a static stop flag, a busy
 * flag and blocked signals keep one step from starting another.
 */
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "pricedb/arbol/textosarbol.h"
#include "pricedb/arbol/ventanaarbol.h"
#include "pricedb/descomposicion/vistadescompuesto.h"
#include "pricedb/familias/menumateriales.h"
#include "pricedb/familias/tformarbolmatbuscar.h"
#include "pricedb/fiebdc/textosnodo.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/importacionexcel/tfrm_arbolgeneralmaterialesimportarexcel.h"
#include "pricedb/regulacion/thojaprecios.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// What the Excel import of materials writes in the bases it makes; only those show the waste.

// How often a build lets pending events through.
constexpr int MsPasada = 50;

// Used in the constructor's initializer list, so without a connected core the window is never
// constructed and the exception reaches the caller before any control is made.
db::Connection &conexion()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The materials tree needs the connected core data module.");
    return core->dbKuvoConst2();
}

// The materials and machinery of a chapter of a FIEBDC base (its labour and percentages belong
// to other trees), and the rows of BD_MATERIALES by family, under the same names for the grid.
QString sqlFiebdc()
{
    // The alias has to be the one written in the FROM clause, because the text helpers build their
    // columns and joins on it.
    const QString n = QStringLiteral("n");
    // Text and price come out as DESCNODO and PRECIONODO, leaving the names DESCRIPCION and PRECIO
    // free for the calculated fields that crearControles adds and the grid columns read.
    return QStringLiteral("SELECT n.IDBD, n.CODIGO, n.UNIDAD, %1 AS DESCNODO, n.PRECIO AS PRECIONODO, n.CRMATEXCEL AS MERMAS, "
                          "n.TIPO, %2 AS PARAMETRICA, n.REND_MO, n.CostUdMedAux, n.CostUdMo, n.CostUdMat, n.CostUdMaq, "
                          "n.FICHEROSGRAFICOS, n.FICHEROSADJUNTOS FROM BD_FIEBDCNODOS n %3 WHERE n.IDBD = :b AND "
                          "n.TIPONODO = 1 AND n.CODIGOPADRE = :p AND n.TIPO IN (20, 30) ORDER BY n.CODIGO")
        .arg(SqlTextoNodoUnido(TextoNodo::Descripcion, n), SqlTextoNodoUnido(TextoNodo::Parametrica, n),
             SqlUnirTextosNodo(n));
}
// The marked sections are switched by name in TreeView1Change. The condition 1 = 1 lets each
// section begin with AND, so the statement stays valid with both, one or neither of them present.
const char *const SqlKuvo =
    "SELECT CODMAT AS CODIGO, UNIDAD, DESCRIP AS DESCRIPCION, PRECIO, CR_MAT AS MERMAS, NUM_MATERIAL "
    "FROM BD_MATERIALES WHERE 1 = 1 /*$IniUsuario*/ AND ESMANUAL = :manual /*$EndUsuario*/ "
    "/*$IniFamilia*/ AND FAMILIA = :familia /*$EndFamilia*/ ORDER BY FAMILIA, CODMAT";

// The rows of a chapter or family, as both pages list them.
void columnasMateriales(ui::DataGrid &g)
{
    g.setEditable(false);
    g.setSelection(ui::DataGrid::Selection::Row);
    g.setBandHeadersVisible(false);
    g.setFitToWidth(true);
    g.setAlternateRowStyle(QStringLiteral("OddColumnSt"));
    g.setAlternateRowsEnabled(true);
    g.addBand({.name = QStringLiteral("Materiales")});
    // One editor object serves both the price and the waste column, so a change to its format
    // shows in both.
    const auto importe = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true);
    g.addColumn({.name = QStringLiteral("CODIGO"), .field = QStringLiteral("CODIGO"), .width = 110});
    g.addColumn({.name = QStringLiteral("UNIDAD"), .field = QStringLiteral("UNIDAD"), .width = 50});
    g.addColumn({.name = QStringLiteral("DESCRIPCION"), .field = QStringLiteral("DESCRIPCION"), .width = 400});
    g.addColumn(
        {.name = QStringLiteral("PRECIO"), .field = QStringLiteral("PRECIO"), .width = 90, .editor = importe});
    g.addColumn(
        {.name = QStringLiteral("MERMAS"), .field = QStringLiteral("MERMAS"), .width = 60, .editor = importe});
    g.keepColumnFittedToContents(QStringLiteral("CODIGO"), 110, 220);
}

// Resizing the page control shares its width among the tabs.
class AlRedimensionar : public QObject {
public:
    AlRedimensionar(QObject *parent, std::function<void()> hacer) : QObject(parent), m_hacer(std::move(hacer)) {}
    // The event is passed on to the base filter after the callback, so the page control still
    // handles its own resize.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            m_hacer();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_hacer;
};

} // namespace

// Shared by all windows of this class. A build reads it but does not clear it, so once set it
// stops later builds too, until Quitar_Parada is called.
bool TFrm_ArbolGeneralMateriales::s_parar = false;
// While this is set, cargarHijos and anadirSinPadre work under the notice the build has already
// opened and neither replace nor close it.
bool TFrm_ArbolGeneralMateriales::s_construyendo = false;

// The order matters: controls exist before texts are set, the user's base is created before the
// sources are listed, and the source is chosen before the tree is built. The connection is
// initialised ahead of the prepared statements that use it, following the order of the members in
// the class.
TFrm_ArbolGeneralMateriales::TFrm_ArbolGeneralMateriales(PeticionReconstruccion peticion, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_conexion(conexion()), m_sentencias(std::make_shared<SentenciasCarga>(m_conexion))
{
    setObjectName(QStringLiteral("Frm_ArbolGeneralMateriales"));
    setModal(true);
    crearControles();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });

    // The user's own base is there before anything reads the bases.
    if (TFrmImportarBDFIEBDCDM *fiebdc = FrmImportarBDFIEBDCDM()) {
        // A failure here is swallowed, so the window still opens with whatever sources can be
        // read.
        try {
            fiebdc->Crear_Base_Usuario();
        } catch (...) {
        }
    }
    {
        // Without the blocker, restoring the page would run PageControl1Change, which writes the
        // page back and works on the decomposition before any source is chosen.
        const QSignalBlocker b(PageControl1);
        const int pagina = FuentesMateriales::LeerPagina();
        // A stored page outside the tabs falls back to the first one: with two tabs, 1 is kept
        // while 2 or -1 becomes 0.
        PageControl1->setCurrentIndex(pagina >= 0 && pagina < PageControl1->count() ? pagina : 0);
    }
    try {
        llenarSelector(peticion);
    } catch (...) {
        // A failed read of the sources is treated like an empty list, so both end in the one
        // message below.
        m_sinArbol = true;
    }
    // The flag makes TreeView1Change and Localizar_Material return at once, and no loader is
    // created. Callers find out through Sin_Arbol, since the constructor itself ends normally.
    if (m_sinArbol || cbBaseDatos->currentIndex() < 0) {
        m_sinArbol = true;
        ui::Application::handleException(this, std::make_exception_ptr(std::runtime_error(
                                                    tr("No existe ninguna base de datos.").toStdString())));
        return;
    }
    Construir_Arbol();
    // Connected after the first build, so events let through during that build cannot start a
    // second one from the selector. If a stop was requested the selector stays unconnected in this
    // window.
    if (!s_parar)
        connect(cbBaseDatos, &QComboBox::currentIndexChanged, this, &TFrm_ArbolGeneralMateriales::CambioCombo);
}

TFrm_ArbolGeneralMateriales::~TFrm_ArbolGeneralMateriales()
{
    // Saves a source that was chosen but not yet written by hideEvent. Exceptions are held back
    // because one leaving a destructor ends the program.
    try {
        guardarFuente();
    } catch (...) {
    }
    // The grids go first: they must not hear of their rows closing.
    delete GridMateriales;
    delete GridOperacionsTv;
    // The view was built on a reference to taOperaciones, so it goes while that dataset still
    // exists.
    delete Descompuesto;
    // Filas tests GridMateriales for null, so clearing the pointers lets it answer null from here
    // on instead of reaching a deleted grid.
    GridMateriales = GridOperacionsTv = nullptr;
    Descompuesto = nullptr;
    for (db::QueryDataset *ds : {taOperaciones, taOperacionesKuvo}) {
        try {
            ds->close();
        } catch (...) {
        }
    }
}

// Builds the controls in order of dependence: the datasets come before the decomposition view that
// refers to one of them, and the grids before the price sheet that works on them. The tab captions
// stay empty here because retraducir fills them by position.
void TFrm_ArbolGeneralMateriales::crearControles()
{
    const core::ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();

    const BarraArbol barra = Crear_Barra_Arbol(*this);
    btnOpciones = barra.btnOpciones;
    btnContraer = barra.btnContraer;
    lblBaseDatos = barra.lblBaseDatos;
    cbBaseDatos = barra.cbBaseDatos;
    lblBuscar = barra.lblBuscar;
    BuscarEdit = barra.BuscarEdit;
    BuscarBtn = barra.BuscarBtn;
    btnOk = barra.btnOk;
    btnCancel = barra.btnCancel;
    connect(btnContraer, &QPushButton::clicked, this, &TFrm_ArbolGeneralMateriales::ContraerClick);
    connect(BuscarEdit, &QLineEdit::returnPressed, this, &TFrm_ArbolGeneralMateriales::BuscarBtnClick);
    connect(BuscarBtn, &QToolButton::clicked, this, &TFrm_ArbolGeneralMateriales::BuscarBtnClick);
    btnParametrica = new QPushButton(this);
    btnParametrica->setObjectName(QStringLiteral("btnParametrica"));
    // A push button in a QDialog is an auto-default button unless told otherwise, and pressing
    // Enter in the search box could then also click it.
    btnParametrica->setAutoDefault(false);
    btnParametrica->hide();
    connect(btnParametrica, &QPushButton::clicked, this, &TFrm_ArbolGeneralMateriales::ParamBtnClick);
    connect(btnOk, &QToolButton::clicked, this, &TFrm_ArbolGeneralMateriales::OkActExecute);
    connect(btnCancel, &QToolButton::clicked, this, &TFrm_ArbolGeneralMateriales::CancelActExecute);

    TreeView1 = new ui::TreeView(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setImageProvider([&imagenes](int i) { return imagenes.icono(i); });
    TreeView1->setFetcher([this](ui::TreeView::NodeId n) { cargarHijos(n); });
    // Refuses a new selection while TreeView1Change is running, so the node being listed cannot
    // change halfway through.
    TreeView1->canChangeSelection = [this] { return !m_cambiando; };
    connect(TreeView1, &ui::TreeView::currentNodeChanged, this, &TFrm_ArbolGeneralMateriales::TreeView1Change);

    // Both datasets are created without opening them. Their parameters depend on the chosen node
    // and are set in TreeView1Change.
    taOperaciones = new db::QueryDataset(m_conexion, db::SqlStatement(sqlFiebdc()), this);
    taOperaciones->setObjectName(QStringLiteral("taOperaciones"));
    taOperacionesKuvo = new db::QueryDataset(m_conexion, db::SqlStatement(QString::fromLatin1(SqlKuvo)), this);
    taOperacionesKuvo->setObjectName(QStringLiteral("taOperacionesKuvo"));

    GridMateriales = new ui::DataGrid(this);
    GridMateriales->setObjectName(QStringLiteral("GridMateriales"));
    columnasMateriales(*GridMateriales);
    // The item's DESCRIPCION and PRECIO, or what its parametric options gave when it was the
    // one last evaluated.
    taOperaciones->addCalculatedField(QStringLiteral("DESCRIPCION"), db::FieldType::Memo);
    taOperaciones->addCalculatedField(QStringLiteral("PRECIO"), db::FieldType::Float);
    // The evaluated values apply when the row has parametric text and its base and code match the
    // single evaluation held. An item stored at 12.50 and evaluated at 14.00 thus shows 14.00, and
    // shows 12.50 again once another item has been evaluated and the fields are recalculated.
    taOperaciones->onCalcFields = [this](db::Dataset &d) {
        const bool evaluado = !d.field("PARAMETRICA").asString().isEmpty()
                           && m_evaluacion.Es(d.field("IDBD").asInt(), d.field("CODIGO").asString());
        d.field("DESCRIPCION").setValue(evaluado ? QVariant(m_evaluacion.descripcion) : d.field("DESCNODO").value());
        d.field("PRECIO").setValue(evaluado ? m_evaluacion.Precio() : d.field("PRECIONODO").asDouble());
    };
    // Moving to another row of either dataset goes through the same handler, which keeps the
    // parametric button and the decomposition in step with the current row.
    taOperaciones->afterScroll = [this](db::Dataset &) { dsOperacionesDataChange(); };
    taOperacionesKuvo->afterScroll = [this](db::Dataset &) { dsOperacionesDataChange(); };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsMateriales = new QWidget(PageControl1);
    tsMateriales->setObjectName(QStringLiteral("tsMateriales"));
    auto *pagina = new QVBoxLayout(tsMateriales);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(GridMateriales);
    tsDescompuesto = new QWidget(PageControl1);
    tsDescompuesto->setObjectName(QStringLiteral("tsDescompuesto"));
    GridOperacionsTv = new ui::DataGrid;
    GridOperacionsTv->setObjectName(QStringLiteral("GridOperacionsTv"));
    columnasMateriales(*GridOperacionsTv);
    Descompuesto = new TVistaDescompuesto(m_conexion, *taOperaciones);
    // Lets the view ask whether an evaluation is in progress, the same flag that makes
    // dsOperacionesDataChange stand still.
    Descompuesto->ocupado = [this] { return m_evaluacion.ejecutando; };
    Splitter2 = TVistaDescompuesto::Montar_Pagina(*tsDescompuesto, *GridOperacionsTv, *Descompuesto);
    // The order of the tabs is relied on elsewhere: retraducir captions them as 0 and 1, and
    // enlazarDescompuesto takes index 1 to be the decomposition.
    PageControl1->addTab(tsMateriales, QString());
    PageControl1->addTab(tsDescompuesto, QString());
    PageControl1->installEventFilter(new AlRedimensionar(this, [this] { ajustarPestanas(); }));
    // Connected after the tabs are added, because adding the first tab moves the current index
    // from -1 to 0 and emits the signal, which would overwrite the stored page before it is read.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFrm_ArbolGeneralMateriales::PageControl1Change);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    lblDisponibles = new QLabel(StatusBar1);
    lblDisponibles->setObjectName(QStringLiteral("lblDisponibles"));
    lblEstado = new QLabel(StatusBar1);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    StatusBar1->addWidget(lblDisponibles);
    StatusBar1->addWidget(lblEstado, 1);

    Montar_Ventana_Arbol(*this, barra, {btnParametrica}, *TreeView1, *PageControl1, *StatusBar1);
    // The area is worked out by a function called when it is needed, so it can follow the bar's
    // controls where they are then instead of where they were at creation.
    HojaPrecios = new THojaPrecios(*this, [this] {
        return THojaPrecios::Zona_Barra(*this, {btnOpciones, btnContraer, lblBaseDatos, cbBaseDatos, lblBuscar, BuscarEdit,
                                                BuscarBtn, btnParametrica, btnOk, btnCancel});
    });
    HojaPrecios->Fijar_Rejillas({GridMateriales, GridOperacionsTv});
    HojaPrecios->Proteger_Parametricas(true);
    // Set before the window can enter the sheet, since cambioHojaPrecios is what locks the tree
    // and gives the grids their dataset back.
    HojaPrecios->alCambiarModo = [this](bool on, bool aplicado) { cambioHojaPrecios(on, aplicado); };
    Modo_Selector(false);
    m_menu = new MenuMateriales(*this);
}

// Runs once from the constructor and again at each language change. Names of FIEBDC bases are left
// alone because they come from the database and not from the translations.
void TFrm_ArbolGeneralMateriales::retraducir()
{
    setWindowTitle(tr("Árbol de Materiales"));
    btnOpciones->setText(tr("Opciones"));
    btnContraer->setText(tr("Contraer todo el árbol"));
    lblBaseDatos->setText(tr("Base de Datos:"));
    lblBuscar->setText(tr("Buscar:  "));
    BuscarBtn->setToolTip(tr("Buscar"));
    btnParametrica->setText(tr("Paramétrica"));
    btnOk->setToolTip(tr("Aceptar"));
    btnCancel->setToolTip(tr("Cancelar"));
    PageControl1->setTabText(0, tr("Materiales"));
    PageControl1->setTabText(1, tr("Ver Descompuesto"));
    lblDisponibles->setText(tr("Materiales Disponibles"));
    for (ui::DataGrid *g : {GridMateriales, GridOperacionsTv}) {
        g->setColumnCaption(QStringLiteral("CODIGO"), tr("Código"));
        g->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
        g->setColumnCaption(QStringLiteral("DESCRIPCION"), tr("Material"));
        g->setColumnCaption(QStringLiteral("PRECIO"), tr("Precio"));
        g->setColumnCaption(QStringLiteral("MERMAS"), tr("% C"));
    }
    Descompuesto->Fijar_Titulos(tr("Descompuesto del material"), tr("Descompuesto del material (Auxiliar de Obra)"));
    // The two fixed sources are named in the language in use (a stored name in another one
    // then no longer matches, and the next window starts over).
    const auto nombreFijo = [](int valor) {
        return valor == fuente::Usuario ? FuentesMateriales::TextoUsuario() : FuentesMateriales::TextoKuvo();
    };
    for (int i = 0; i < cbBaseDatos->count(); ++i) {
        const int valor = cbBaseDatos->itemData(i).toInt();
        if (!FuentesMateriales::EsBaseFiebdc(valor))
            cbBaseDatos->setItemText(i, nombreFijo(valor));
    }
    // During construction there is no loader yet, so the first call stops here. Later calls rename
    // the root, then list the selected node again, because the status line holds a path made of
    // captions in the former language.
    if (m_carga && !FuentesMateriales::EsBaseFiebdc(m_fuente.valor)) {
        m_fuente.descripcion = nombreFijo(m_fuente.valor);
        if (ui::TreeView::NodeId raiz = TreeView1->find(QString()))
            TreeView1->setCaption(raiz, m_fuente.descripcion);
        if (ui::TreeView::NodeId elegido = TreeView1->selected())
            TreeView1Change(elegido);
    }
}

void TFrm_ArbolGeneralMateriales::Modo_Selector(bool selector)
{
    // Every picker's entry finds the window out of the price sheet.
    Modo_Regular_Precios_Off();
    btnOk->setVisible(selector);
    btnCancel->setVisible(selector);
}

// A request is handled by storing the source it resolves to and then choosing in the ordinary way
// from what is stored. Both cases therefore end in the same step, and a request that matches no
// source leaves the stored choice in force.
void TFrm_ArbolGeneralMateriales::llenarSelector(PeticionReconstruccion peticion)
{
    const QList<FuenteMateriales> fuentes = FuentesMateriales::Leer(m_conexion);
    const QIcon icono = core::TDBKUVO::Imagenes().icono(core::imagen::BaseDatos);
    // Clearing and filling the list changes its current index. With signals blocked, none of those
    // steps counts as a choice by the user.
    const QSignalBlocker b(cbBaseDatos);
    cbBaseDatos->clear();
    for (const FuenteMateriales &f : fuentes)
        cbBaseDatos->addItem(icono, f.descripcion, f.valor);
    if (peticion != PeticionReconstruccion::Ninguna) {
        const int pedida = FuentesMateriales::Elegir(fuentes, fuente::Ninguna, QString(), peticion);
        if (pedida >= 0)
            FuentesMateriales::Guardar(fuentes[pedida]);
    }
    const int elegida = FuentesMateriales::Elegir(fuentes, FuentesMateriales::LeerGuardada(),
                                                  FuentesMateriales::LeerNombreGuardado(), PeticionReconstruccion::Ninguna);
    // A negative result leaves the selector without a current entry, which is what the constructor
    // tests to decide that there is no tree. Otherwise m_fuente is set from the same index, so
    // selector and source agree.
    cbBaseDatos->setCurrentIndex(elegida);
    if (elegida >= 0)
        m_fuente = fuentes[elegida];
}

void TFrm_ArbolGeneralMateriales::empezarCarga(core::MensajeSiTarda::Pasadas pasadas)
{
    m_aviso.emplace(tr("Cargando árbol para primer uso..."), pasadas, MsPasada);
}

// Serves as the loader's step callback as well as being called directly. A false result tells the
// loader to stop reading.
bool TFrm_ArbolGeneralMateriales::seguirCarga()
{
    // Events pass now and then: a stop request arrives this way.
    if (m_aviso)
        m_aviso->comprobar();
    return !s_parar;
}

void TFrm_ArbolGeneralMateriales::finCarga()
{
    m_aviso.reset();
}

// A null parent adds at the top level. Updates are held for the whole batch, and conHijos tells
// the tree that a node has a level below although cargarHijos has not read it yet.
void TFrm_ArbolGeneralMateriales::anadirNodos(ui::TreeView::NodeId padre, const QList<NodoMateriales> &nodos)
{
    TreeView1->beginUpdate();
    for (const NodoMateriales &n : nodos)
        TreeView1->addNode(padre, n.clave, n.texto, n.imagen, n.conHijos);
    TreeView1->endUpdate();
}

// The tree's fetcher, called when a node's children are needed. The loader identifies the level by
// the node's key and depth.
void TFrm_ArbolGeneralMateriales::cargarHijos(ui::TreeView::NodeId nodo)
{
    if (!m_carga || !nodo)
        return;
    // Within a build the build's clock goes on.
    if (!s_construyendo)
        empezarCarga(core::MensajeSiTarda::Pasadas::DesdeElPrincipio);
    anadirNodos(nodo, m_carga->Hijos(TreeView1->key(nodo), TreeView1->level(nodo)));
    if (!s_construyendo)
        finCarga();
}

// Replaces the whole tree with that of m_fuente, which callers set beforehand. It closes the rows,
// empties the tree, makes a new loader, adds the roots and finally selects the first node through
// ContraerClick. Chapters without a parent may be left for later so that the first level appears
// sooner.
void TFrm_ArbolGeneralMateriales::Construir_Arbol()
{
    s_construyendo = true;
    // The first step of a build lets events through at once.
    empezarCarga(core::MensajeSiTarda::Pasadas::DesdeLaPrimeraComprobacion);
    // The grid's columns are laid out once, when the first chosen node's rows are in.
    struct Rejilla {
        // A guard object is used so that the grid's updates are released on an exception as well.
        // It wraps the shorter pair in TreeView1Change.
        ui::DataGrid *grid;
        ~Rejilla() { grid->endUpdate(); }
    } rejilla{GridMateriales};
    GridMateriales->beginUpdate();
    {
        // Emptying and filling the tree would otherwise report node changes one after another. The
        // rows are listed once, after this block.
        const QSignalBlocker b(TreeView1);
        lblEstado->clear();
        m_claveActual.clear();
        m_sinPadrePendiente = false;
        // The grid keeps its dataset, closed, until the first chosen node reopens it.
        for (db::QueryDataset *ds : {taOperaciones, taOperacionesKuvo}) {
            try {
                ds->close();
            } catch (...) {
            }
        }
        TreeView1->clear();
        // The prepared statements are shared with the former loader, so changing the source does
        // not prepare them again.
        m_carga = std::make_unique<CargaMateriales>(m_conexion, m_fuente, HojasArbol::Materiales, m_sentencias);
        m_carga->paso = [this] { return seguirCarga(); };
        // Families by their names in the language's order; a FIEBDC base as its codes go.
        TreeView1->setSortByCaption(!FuentesMateriales::EsBaseFiebdc(m_fuente.valor));
        // A pass before reading: a stop asked for meanwhile is heard now.
        if (seguirCarga()) {
            if (FuentesMateriales::EsBaseFiebdc(m_fuente.valor)) {
                // CambioCombo has already read this value along with the base's row, so the query
                // runs just when the build comes from the constructor.
                const QString propiedad = m_propiedad ? *m_propiedad
                                                      : core::DBKUVO()->Texto_SQL(
                                                            db::SqlStatement("SELECT PROPIEDAD FROM BD_FIEBDCBD WHERE ID = :1")
                                                                .bind(QStringLiteral("1"), m_fuente.valor));
                mostrarMermas(propiedad == PropiedadBaseImportada);
            } else {
                mostrarMermas(true);
            }
            const QList<NodoMateriales> raices = m_carga->Raices_Propias();
            anadirNodos(nullptr, raices);
            // Without roots the first node shown is one of those chapters.
            m_sinPadrePendiente = m_carga->esFiebdc() && !m_carga->interrumpida();
            // With three roots, for example, the pending chapters wait for the timer, the opening
            // of the window or a search, whichever comes first. With none they are added now, so
            // that ContraerClick has a node to select. An interrupted load leaves nothing pending.
            if (m_sinPadrePendiente && raices.isEmpty())
                anadirSinPadre();
        }
    }
    // The value belongs to the base just built and must not be taken for that of the next one.
    m_propiedad.reset();
    // A stopped build selects nothing, and the grids are then detached from their dataset below.
    if (!s_parar)
        ContraerClick();
    if (!TreeView1->selected())
        for (ui::DataGrid *g : {GridMateriales, GridOperacionsTv})
            g->setDataset(nullptr);
    s_construyendo = false;
    finCarga();
    Configurar_Menu();
    // Using the window as context cancels the call if the window is destroyed first. The captured
    // loader is compared and not dereferenced, so a timer left from an earlier tree does nothing
    // after a rebuild.
    if (m_sinPadrePendiente)
        QTimer::singleShot(0, this, [this, carga = m_carga.get()] {
            if (carga == m_carga.get())
                anadirSinPadre();
        });
}

void TFrm_ArbolGeneralMateriales::anadirSinPadre()
{
    if (!m_sinPadrePendiente || !m_carga)
        return;
    // Cleared before reading, because the read lets events through and a second call arriving then
    // would add the same chapters twice.
    m_sinPadrePendiente = false;
    const bool enConstruccion = s_construyendo;
    if (!enConstruccion)
        empezarCarga(core::MensajeSiTarda::Pasadas::DesdeElPrincipio);
    anadirNodos(nullptr, m_carga->Sin_Padre());
    if (!enConstruccion)
        finCarga();
}

// Writes the source once on hiding or destruction, however many were tried in between. The flag is
// cleared first, so a write that fails is reported by hideEvent and not repeated by the
// destructor.
void TFrm_ArbolGeneralMateriales::guardarFuente()
{
    if (!m_fuenteSinGuardar)
        return;
    m_fuenteSinGuardar = false;
    FuentesMateriales::Guardar(m_fuente);
}

void TFrm_ArbolGeneralMateriales::showEvent(QShowEvent *e)
{
    // A window that opens shows its whole top level at once.
    try {
        // Errors are reported here because exceptions must not travel through Qt's event handling.
        // The window is shown even if this read fails.
        anadirSinPadre();
    } catch (...) {
        ui::Application::handleException(this, std::current_exception());
    }
    QDialog::showEvent(e);
}

void TFrm_ArbolGeneralMateriales::hideEvent(QHideEvent *e)
{
    // Closing the window drops the prices typed.
    Modo_Regular_Precios_Off();
    try {
        guardarFuente();
    } catch (...) {
        ui::Application::handleException(this, std::current_exception());
    }
    QDialog::hideEvent(e);
}

void TFrm_ArbolGeneralMateriales::mostrarMermas(bool mostrar)
{
    // Both grids are switched together, which is why Mermas_Visibles needs to ask just one of
    // them.
    for (ui::DataGrid *g : {GridMateriales, GridOperacionsTv})
        g->setColumnVisible(QStringLiteral("MERMAS"), mostrar);
}

bool TFrm_ArbolGeneralMateriales::Mermas_Visibles() const
{
    return GridMateriales->isColumnShown(QStringLiteral("MERMAS"));
}

// Collapses with signals blocked and then handles the resulting selection once. That call is made
// even when the collapse fails, and with no node selected it clears the status line and closes the
// decomposition.
void TFrm_ArbolGeneralMateriales::ContraerClick()
{
    {
        const QSignalBlocker b(TreeView1);
        try {
            TreeView1->collapseAllExpandFirst();
        } catch (...) {
        }
    }
    TreeView1Change(TreeView1->selected());
}

// Takes the source from the entry's data and not from its position. A FIEBDC base is read again
// from the database, so a name changed since the list was filled is picked up. Writing the choice
// is left to guardarFuente.
void TFrm_ArbolGeneralMateriales::CambioCombo(int indice)
{
    if (indice < 0)
        return;
    const int valor = cbBaseDatos->itemData(indice).toInt();
    FuenteMateriales nueva{valor, QString()};
    if (valor == fuente::Usuario || valor == fuente::Kuvo) {
        nueva.descripcion = valor == fuente::Usuario ? FuentesMateriales::TextoUsuario() : FuentesMateriales::TextoKuvo();
    } else {
        QSqlQuery q = m_conexion.exec(db::SqlStatement("SELECT ID, DESCRIPCION, PROPIEDAD FROM BD_FIEBDCBD WHERE ID = :id")
                                          .bind(QStringLiteral("id"), valor));
        // A base removed meanwhile changes nothing.
        if (!q.next())
            return;
        nueva = {q.value(0).toInt(), q.value(1).toString()};
        m_propiedad = q.value(2).toString();
    }
    m_fuente = nueva;
    m_fuenteSinGuardar = true;
    Construir_Arbol();
}

QString TFrm_ArbolGeneralMateriales::Ruta(ui::TreeView::NodeId nodo) const
{
    return Ruta_Nodo_Arbol(*TreeView1, nodo, FuentesMateriales::EsBaseFiebdc(m_fuente.valor));
}

QString TFrm_ArbolGeneralMateriales::Estado() const
{
    return lblEstado->text();
}

// Null when the grid has no dataset. Other methods compare the result with taOperaciones to tell
// FIEBDC items from rows of BD_MATERIALES.
db::Dataset *TFrm_ArbolGeneralMateriales::Filas() const
{
    return GridMateriales ? GridMateriales->dataset() : nullptr;
}

// Lists the rows of a node. The busy flag stops it from being entered again while queries run, and
// m_claveActual changes only after the rows have been opened, which is how Localizar_Nodo knows
// the listing succeeded.
void TFrm_ArbolGeneralMateriales::TreeView1Change(ui::TreeView::NodeId nodo)
{
    if (m_cambiando || m_sinArbol)
        return;
    m_cambiando = true;
    struct Fin {
        bool &cambiando;
        ~Fin() { cambiando = false; }
    } fin{m_cambiando};
    lblEstado->clear();
    Descompuesto->Cerrar();
    // The menu follows the node however the change ends.
    struct Menu {
        TFrm_ArbolGeneralMateriales *arbol;
        ~Menu()
        {
            try {
                arbol->Configurar_Menu();
            } catch (...) {
            }
        }
    } menu{this};
    if (!nodo)
        return;
    // A level is read when its parent is first chosen.
    TreeView1->ensureChildren(nodo);
    const QString clave = TreeView1->key(nodo);
    db::QueryDataset *filas = nullptr;
    if (FuentesMateriales::EsBaseFiebdc(m_fuente.valor)) {
        filas = taOperaciones;
        // Closed before its parameters change, so the rows of the former node are not kept under
        // the new values.
        filas->close();
        filas->setParam(QStringLiteral("b"), m_fuente.valor);
        filas->setParam(QStringLiteral("p"), clave);
    } else {
        filas = taOperacionesKuvo;
        filas->close();
        const QString familia = CargaMateriales::Familia(clave);
        db::SqlStatement &sql = filas->statement();
        // For a family of the users' source both conditions apply, by ESMANUAL and by FAMILIA. For
        // the general source at a node with an empty key neither does, and the whole table is
        // listed. Both parameters are set in either case.
        sql.setSection(QStringLiteral("Usuario"), m_fuente.valor == fuente::Usuario);
        sql.setSection(QStringLiteral("Familia"), !clave.isEmpty());
        filas->setParam(QStringLiteral("manual"), true);
        filas->setParam(QStringLiteral("familia"), familia);
    }
    GridMateriales->beginUpdate();
    filas->open();
    for (ui::DataGrid *g : {GridMateriales, GridOperacionsTv})
        if (g->dataset() != filas)
            g->setDataset(filas);
    GridMateriales->endUpdate();
    const int n = filas->recordCount();
    // A FIEBDC chapter without items says nothing.
    if (n > 0 || !FuentesMateriales::EsBaseFiebdc(m_fuente.valor))
        lblEstado->setText(tr(" %1: %n Materiales", nullptr, n).arg(Ruta(nodo)));
    m_claveActual = clave;
    enlazarDescompuesto();
    // A scroll during open would have run this while the grids could still hold the other dataset,
    // so it is repeated now that Filas gives the new one.
    dsOperacionesDataChange();
}

bool TFrm_ArbolGeneralMateriales::Localizar_Nodo(const QString &clave)
{
    if (!m_carga)
        return false;
    // Lazily: the chain is read only when the node is not loaded yet.
    const bool cargado = TreeView1->find(clave) != nullptr;
    // The search helper gets the chain of ancestors, a way to add the pending parentless chapters
    // and a way to list the selected node. Selecting alone is not enough for success: the key must
    // also be the one whose rows were opened.
    const QStringList cadena = cargado ? QStringList{} : m_carga->Cadena(clave);
    if (!Seleccionar_Nodo(*TreeView1, clave, cadena, [this] { anadirSinPadre(); },
                          [this] { TreeView1Change(TreeView1->selected()); }))
        return false;
    return m_claveActual == clave;
}

// Finds the node first, through the item's chapter or the material's family, and then the row
// inside it. A code absent from the current source gives false without moving the selection.
bool TFrm_ArbolGeneralMateriales::Localizar_Material(const QString &codigo)
{
    if (m_sinArbol)
        return false;
    QString clave;
    if (FuentesMateriales::EsBaseFiebdc(m_fuente.valor)) {
        const std::optional<QString> capitulo =
            CargaMateriales::CapituloDeHoja(m_conexion, m_fuente.valor, codigo, HojasArbol::Materiales);
        if (!capitulo)
            return false;
        clave = *capitulo;
    } else {
        const bool usuario = m_fuente.valor == fuente::Usuario;
        // A code present in several families leads to the first in order: one held in families A
        // and B goes to A. For the users' source just manual materials count, matching what the
        // tree lists.
        db::SqlStatement sql("SELECT FAMILIA FROM BD_MATERIALES WHERE CODMAT = :c /*$IniUsuario*/ AND ESMANUAL = :m "
                             "/*$EndUsuario*/ ORDER BY FAMILIA LIMIT 1");
        sql.setSection(QStringLiteral("Usuario"), usuario);
        QSqlQuery q = m_conexion.exec(sql.bind(QStringLiteral("c"), codigo).bind(QStringLiteral("m"), true));
        if (!q.next())
            return false;
        clave = CargaMateriales::ClaveFamilia(m_fuente.valor, q.value(0).toString());
    }
    // The order is needed: the row can be located only among the rows that Localizar_Nodo has just
    // listed.
    return Localizar_Nodo(clave) && Filas() && Filas()->locate(QStringLiteral("CODIGO"), {codigo});
}

// Since a single evaluation is kept, evaluating item A and then item B makes A count as not
// evaluated again. Parametric text made only of blanks does not count here.
bool TFrm_ArbolGeneralMateriales::Parametrica_Sin_Evaluar() const
{
    const db::Dataset *ds = Filas();
    return ds == taOperaciones && ds->isActive() && !ds->isEmpty()
        && !ds->field("PARAMETRICA").asString().trimmed().isEmpty()
        && !m_evaluacion.Es(ds->field("IDBD").asInt(), ds->field("CODIGO").asString());
}

void TFrm_ArbolGeneralMateriales::enlazarDescompuesto()
{
    // The view is linked only while its page is in front and the rows are FIEBDC items, so
    // browsing on the first page does not follow each row with its components.
    Descompuesto->Enlazar(PageControl1->currentIndex() == 1 && Filas() == taOperaciones);
}

// Starts from the stored decomposition and then switches to the evaluated one if the row matches,
// so nothing from the previous row stays on. During an evaluation it does nothing, and
// ParamBtnClick calls it afterwards.
void TFrm_ArbolGeneralMateriales::dsOperacionesDataChange()
{
    if (m_evaluacion.ejecutando)
        return;
    Descompuesto->Ir_Nivel_Descompuesto(1);
    Descompuesto->Usar_Descompuesto_Evaluado(false);
    db::Dataset *ds = Filas();
    const bool parametrica = ds == taOperaciones && ds->isActive() && !ds->isEmpty()
                          && !ds->field("PARAMETRICA").asString().isEmpty();
    btnParametrica->setVisible(parametrica);
    if (parametrica && m_evaluacion.Es(ds->field("IDBD").asInt(), ds->field("CODIGO").asString()))
        Descompuesto->Usar_Descompuesto_Evaluado(true);
}

void TFrm_ArbolGeneralMateriales::ParamBtnClick()
{
    db::Dataset *ds = Filas();
    if (ds != taOperaciones || !ds->isActive() || ds->isEmpty())
        return;
    // The stored text is named here, since DESCRIPCION may already hold the result of an earlier
    // evaluation.
    Descompuesto->Evaluar_Parametrica(*this, QStringLiteral("DESCNODO"), tr("Calculando descompuesto del material..."),
                                      m_evaluacion);
    // The row shows what was evaluated, and the page its lines.
    try {
        // Reading the rows again recalculates DESCRIPCION and PRECIO. A failure is ignored and the
        // page is still brought up to date.
        taOperaciones->refresh();
    } catch (...) {
    }
    dsOperacionesDataChange();
}

// Leaves the window open after the message, so a caller never receives as accepted a parametric
// item that lacks its evaluated price and text.
void TFrm_ArbolGeneralMateriales::OkActExecute()
{
    if (Parametrica_Sin_Evaluar()) {
        ui::dialogs().information(windowTitle(), tr("Antes de seleccionar el material pulse el botón \"Paramétrica\"."));
        return;
    }
    accept();
}

void TFrm_ArbolGeneralMateriales::CancelActExecute()
{
    reject();
}

// A cancelled dialog, an empty path or an import that reports failure leaves the window as it was.
// On success the request is recorded before closing, for whoever opens the window next.
void TFrm_ArbolGeneralMateriales::ImportarMaterialesExcel1Click()
{
    ui::FileDialogOptions o;
    o.caption = tr("Importar Materiales en Archivo de Excel");
    o.folder = sys::ProgramFolder::filePath(u"Bc3");
    o.filter = tr("Archivos Excel (*.xls *.xlsx)");
    o.defaultSuffix = QStringLiteral("xls");
    const std::optional<ui::FileChoice> eleccion = ui::dialogs().openFile(o);
    if (!eleccion || eleccion->path.isEmpty() || !ImportarExcelMateriales(eleccion->path))
        return;
    // Opened again on the new base.
    Pedir_Reconstruccion(PeticionReconstruccion::UltimaBase);
    CancelActExecute();
}

// A page that cannot be stored does not prevent the change. The view returns to its first level
// before being linked or unlinked for the new page.
void TFrm_ArbolGeneralMateriales::PageControl1Change(int pagina)
{
    try {
        FuentesMateriales::GuardarPagina(pagina);
    } catch (...) {
    }
    Descompuesto->Ir_Nivel_Descompuesto(1);
    enlazarDescompuesto();
    Configurar_Menu();
}

void TFrm_ArbolGeneralMateriales::Configurar_Menu()
{
    // The menu is the last thing crearControles makes, so calls arriving earlier find it null.
    if (m_menu)
        m_menu->Configurar_Menu();
}

void TFrm_ArbolGeneralMateriales::BuscarBtnClick()
{
    // The text is copied first because the guard empties the box on leaving, whether the search
    // succeeds or its error is reported.
    const QString texto = BuscarEdit->text();
    struct Vaciar {
        QLineEdit *caja;
        ~Vaciar() { caja->clear(); }
    } vaciar{BuscarEdit};
    try {
        Buscar_Material_Arbol(*this, texto);
    } catch (...) {
        ui::Application::handleException(this, std::current_exception());
    }
}

// Refuses when the source is not a FIEBDC base, when its items are not in the grid, or when the
// sheet is already on.
bool TFrm_ArbolGeneralMateriales::Entrar_Regular_Precios()
{
    if (!FuentesMateriales::EsBaseFiebdc(m_fuente.valor) || Filas() != taOperaciones || EnModoRegularPrecios())
        return false;
    // The stored price and text of each item, not what a parametric evaluation gave.
    return HojaPrecios->Entrar(*taOperaciones, m_claveActual, QStringLiteral("PRECIONODO"), QStringLiteral("DESCNODO"));
}

bool TFrm_ArbolGeneralMateriales::EnModoRegularPrecios() const
{
    return HojaPrecios && HojaPrecios->EnModoRegularPrecios();
}

void TFrm_ArbolGeneralMateriales::Modo_Regular_Precios_Off()
{
    if (EnModoRegularPrecios())
        HojaPrecios->BNORegularClick();
}

// The tree is disabled while the sheet is on, so the chapter cannot change under the prices being
// typed. On leaving, rows are read again only if changes were applied, then both grids return to
// the dataset before the decomposition is linked, because that step looks at Filas.
void TFrm_ArbolGeneralMateriales::cambioHojaPrecios(bool on, bool aplicado)
{
    TreeView1->setEnabled(!on);
    if (!on) {
        if (aplicado && taOperaciones->isActive()) {
            try {
                taOperaciones->refresh();
            } catch (...) {
                ui::Application::handleException(this, std::current_exception());
            }
        }
        for (ui::DataGrid *g : {GridMateriales, GridOperacionsTv})
            g->setDataset(taOperaciones->isActive() ? taOperaciones : nullptr);
        enlazarDescompuesto();
        dsOperacionesDataChange();
    }
    Configurar_Menu();
}

void TFrm_ArbolGeneralMateriales::ajustarPestanas()
{
    const int n = PageControl1->count();
    if (n <= 0)
        return;
    // Each tab gets an equal share less 5 pixels, and at least 60: with two tabs a width of 700
    // gives 345, while 100 would give 45 and so becomes 60. The check above also avoids dividing
    // by zero.
    const int ancho = std::max(60, PageControl1->width() / n - 5);
    PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }").arg(ancho));
}

} // namespace kuvo::pricedb
