/*
 * Runs the labour tree dialog: the combo chooses a source, its tree is filled as nodes are needed,
 * and the selected node decides which of three datasets the grid shows. Loading, collapsing and
 * locating a node all lead to TreeView1Change, which loads the rows and ends by letting
 * Configurar_Menu fit the menu to them. A change of source leaves the price sheet first, then sets
 * m_fuente, then calls Cargar_Arbol, which reads it. Edits of the tables are refused by dataset
 * hooks unless m_edicionPermitida is up, and it is up just while a menu command starts the edit.
 */
#include "pricedb/arbolmanoobra/tfrm_arbolgeneralmanoobra.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lineas/tdbkuvolineas.h"
#include "core/lib/funciones.h"
#include "platform/db/dberror.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "pricedb/arbol/textosarbol.h"
#include "pricedb/arbol/ventanaarbol.h"
#include "pricedb/arbolmanoobra/tformarbolmobuscar.h"
#include "pricedb/desglose/desglosekuvo.h"
#include "pricedb/familias/familiasmateriales.h"
#include "pricedb/familias/tformseleccionfamilia.h"
#include "pricedb/fiebdc/textosnodo.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/listados/tformlistadosprecios.h"

#include <QAction>
#include <QComboBox>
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
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// The chosen source is saved as a number and a name under these two keys, which this tree hands to
// the shared FuentesMateriales code.
const QString ValorFuente = QStringLiteral("Combo IDDB Arbol General Mano Obra");
const QString ValorNombre = QStringLiteral("Combo NOMDB Arbol General Mano Obra");
const QString PrefijoUsuario = QStringLiteral("USU.");

// How often a load lets pending events through.
constexpr int MsPasada = 50;

// Throws instead of returning when the core module is absent or not connected. It is called from
// the constructor's initialiser list, so in that case no window comes into being.
db::Connection &conexion()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The labour tree needs the connected core data module.");
    return core->dbKuvoConst2();
}

// A null, closed or empty dataset counts as having no rows, so callers can pass Filas() as it
// comes. The order of the tests matters: the emptiness test is reached on an open dataset.
bool conFilas(const db::Dataset *d)
{
    return d && d->isActive() && !d->isEmpty();
}

} // namespace

// The labour sources follow the rules of the materials' sources; this class puts in the labour
// texts and the keys they are saved under.
QList<FuenteManoObra> FuentesManoObra::Leer(db::Connection &conexion)
{
    return FuentesMateriales::Leer(conexion, TextoUsuario(), TextoKuvo());
}

int FuentesManoObra::LeerGuardada()
{
    return FuentesMateriales::LeerGuardada(ValorFuente);
}

QString FuentesManoObra::LeerNombreGuardado()
{
    return FuentesMateriales::LeerNombreGuardado(ValorNombre);
}

void FuentesManoObra::Guardar(const FuenteManoObra &fuente)
{
    FuentesMateriales::Guardar(fuente, ValorFuente, ValorNombre);
}

// Both flags are static because a stop can be asked for while the constructor is still loading,
// before anyone outside holds a pointer to the window.
bool TFrm_ArbolGeneralManoObra::s_parar = false;
bool TFrm_ArbolGeneralManoObra::s_cargando = false;

// Family 7 gets the key "USU.7", and CargaMateriales::Familia is used elsewhere to get the number
// back. The root of the user's tree has an empty key, so the two cannot be confused.
QString TFrm_ArbolGeneralManoObra::ClaveFamilia(int familia)
{
    return PrefijoUsuario + QString::number(familia);
}

TFrm_ArbolGeneralManoObra::TFrm_ArbolGeneralManoObra(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_conexion(conexion()), m_sentencias(std::make_shared<SentenciasCarga>(m_conexion))
{
    setObjectName(QStringLiteral("Frm_ArbolGeneralManoObra"));
    setModal(true);
    // The controls come first because the menu is hung on btnOpciones and TreeView1, and the texts
    // come last because retraducir writes on controls and menu entries alike.
    crearControles();
    crearMenu();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });

    // The user's own base is there before anything reads the bases.
    if (TFrmImportarBDFIEBDCDM *fiebdc = FrmImportarBDFIEBDCDM()) {
        // A failure here does not keep the window from opening; the selector is then filled with
        // the sources that can be read.
        try {
            fiebdc->Crear_Base_Usuario();
        } catch (...) {
        }
    }
    try {
        llenarSelector();
    } catch (...) {
        m_sinArbol = true;
    }
    // A failed read and an empty list end alike. The window exists but has no tree: m_sinArbol
    // makes TreeView1Change and the searches return at once and keeps the menu detached.
    if (m_sinArbol || cbBaseDatos->currentIndex() < 0) {
        m_sinArbol = true;
        ui::Application::handleException(this, std::make_exception_ptr(std::runtime_error(
                                                    tr("No existe ninguna base de datos.").toStdString())));
        return;
    }
    // The categories are filled before the tree, because loading ends by showing the rows of a
    // node, and with the program's own source those rows are taKuvo.
    Llenar_Categorias();
    Cargar_Arbol();
    // The combo is connected after the first load, so filling it cannot start another. A stopped
    // load leaves it unconnected, as the pick that asked for the window is about to free it.
    if (!s_parar)
        connect(cbBaseDatos, &QComboBox::currentIndexChanged, this, &TFrm_ArbolGeneralManoObra::CambioCombo);
}

TFrm_ArbolGeneralManoObra::~TFrm_ArbolGeneralManoObra()
{
    // Writes a choice of source that has not been saved yet. Exceptions are held here and below
    // because one leaving a destructor would end the program.
    try {
        guardarFuente();
    } catch (...) {
    }
    // The grid goes first: it must not hear of its rows closing.
    delete GridManoObra;
    GridManoObra = nullptr;
    // Each dataset has its own try, so one that fails to close does not keep the others open. The
    // cancel before the close drops a row still being edited.
    for (db::Dataset *ds : std::initializer_list<db::Dataset *>{taFiebdc, taManoObra, taKuvo}) {
        try {
            ds->cancel();
            ds->close();
        } catch (...) {
        }
    }
}

void TFrm_ArbolGeneralManoObra::crearControles()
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
    btnOpciones->setFixedWidth(btnOpciones->fontMetrics().horizontalAdvance(QStringLiteral("Opciones")) + 24);
    connect(btnContraer, &QPushButton::clicked, this, &TFrm_ArbolGeneralManoObra::ContraerClick);
    connect(BuscarEdit, &QLineEdit::returnPressed, this, &TFrm_ArbolGeneralManoObra::BuscarBtnClick);
    connect(BuscarBtn, &QToolButton::clicked, this, &TFrm_ArbolGeneralManoObra::BuscarBtnClick);
    connect(btnOk, &QToolButton::clicked, this, &TFrm_ArbolGeneralManoObra::OkActExecute);
    connect(btnCancel, &QToolButton::clicked, this, &TFrm_ArbolGeneralManoObra::CancelActExecute);

    TreeView1 = new ui::TreeView(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    // The image store is captured by reference, so it must outlive the tree view.
    TreeView1->setImageProvider([&imagenes](int i) { return imagenes.icono(i); });
    TreeView1->setFetcher([this](ui::TreeView::NodeId n) { cargarHijos(n); });
    // While TreeView1Change is loading rows, the selection may not move; otherwise the grid and
    // m_claveActual could end up describing different nodes.
    TreeView1->canChangeSelection = [this] { return !m_cambiando; };
    TreeView1->canEdit = [this](ui::TreeView::NodeId n) { return TreeView1Editing(n); };
    TreeView1->edited = [this](ui::TreeView::NodeId n, const QString &texto) { return TreeView1Edited(n, texto); };
    connect(TreeView1, &ui::TreeView::currentNodeChanged, this, &TFrm_ArbolGeneralManoObra::TreeView1Change);

    // Neither table has a key: a row is written back by the values it was read with.
    taFiebdc = new db::KeylessDataset(m_conexion, QStringLiteral("BD_FIEBDCNODOS"), this);
    taFiebdc->setObjectName(QStringLiteral("taFiebdc"));
    taFiebdc->setOrder(QStringLiteral("CODIGO"));
    LeerTextosNodo(*taFiebdc);
    taManoObra = new db::KeylessDataset(m_conexion, QStringLiteral("BD_MANOOBRA"), this);
    taManoObra->setObjectName(QStringLiteral("taManoObra"));
    taManoObra->setOrder(QStringLiteral("FAMILIA;CODIGO"));
    // The categories live in memory. The orden field keeps them as Llenar_Categorias lists them,
    // MOOP, MOAY, MOPE; sorted by code, MOAY would come first.
    taKuvo = new db::MemDataset(this);
    taKuvo->setObjectName(QStringLiteral("taKuvo"));
    taKuvo->addField(QStringLiteral("CODIGO"), db::FieldType::String, 100);
    taKuvo->addField(QStringLiteral("UNIDAD"), db::FieldType::String, 50);
    taKuvo->addField(QStringLiteral("DESCRIPCION"), db::FieldType::Memo);
    taKuvo->addField(QStringLiteral("PRECIO"), db::FieldType::Float);
    taKuvo->addField(QStringLiteral("orden"), db::FieldType::Integer);
    taKuvo->setIndexFields(QStringLiteral("orden"));

    // Rows start an insert or an edit only from "Nueva Mano de Obra" and "Modificar Mano de Obra".
    const auto soloPermitida = [this](db::Dataset &) {
        if (!m_edicionPermitida)
            throw db::Abort();
    };
    taManoObra->beforeEdit = soloPermitida;
    taFiebdc->beforeEdit = soloPermitida;
    taManoObra->beforeInsert = [this](db::Dataset &) {
        // An insert also needs a family selected in the user's tree, since onNewRecord takes the
        // new row's family from that node and the root has no number to give.
        if (!m_edicionPermitida || m_fuente.valor != fuente::Usuario || !esFamiliaUsuario(TreeView1->selected()))
            throw db::Abort();
    };
    // This table takes no new rows from here, whatever the flag says.
    taFiebdc->beforeInsert = [](db::Dataset &) { throw db::Abort(); };
    taManoObra->onNewRecord = [this](db::Dataset &d) {
        // With "USU.7" selected, the new row starts with 7 in FAMILIA, so it belongs to the family
        // on show.
        d.field("FAMILIA").setValue(CargaMateriales::Familia(TreeView1->key(TreeView1->selected())).toInt());
    };
    // A posted row can turn an empty family into one with rows, and ends the editing state that
    // keeps the menu detached, so the menu is worked out again.
    for (db::Dataset *d : std::initializer_list<db::Dataset *>{taFiebdc, taManoObra})
        d->afterPost = [this](db::Dataset &) { Configurar_Menu(); };

    GridManoObra = new ui::DataGrid(this);
    // A double click on a row accepts it, as "Aceptar" does, where the rows are not edited.
    connect(GridManoObra, &ui::DataGrid::rowDoubleClicked, this, [this] {
        if (btnOk->isVisible() && !GridManoObra->isEditable())
            OkActExecute();
    });
    GridManoObra->setObjectName(QStringLiteral("GridManoObra"));
    GridManoObra->setBandHeadersVisible(false);
    GridManoObra->setFitToWidth(true);
    GridManoObra->setInsertDeleteKeysIgnored(true);
    GridManoObra->setAlternateRowStyle(QStringLiteral("OddColumnSt"));
    GridManoObra->setAlternateRowsEnabled(true);
    GridManoObra->addBand({.name = QStringLiteral("ManoObra")});
    const auto importe = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true);
    GridManoObra->addColumn({.name = QStringLiteral("CODIGO"), .field = QStringLiteral("CODIGO"), .width = 110});
    GridManoObra->addColumn({.name = QStringLiteral("UNIDAD"), .field = QStringLiteral("UNIDAD"), .width = 50});
    GridManoObra->keepColumnFittedToContents(QStringLiteral("CODIGO"), 110, 220);
    GridManoObra->addColumn(
        {.name = QStringLiteral("DESCRIPCION"), .field = QStringLiteral("DESCRIPCION"), .width = 400});
    GridManoObra->addColumn(
        {.name = QStringLiteral("PRECIO"), .field = QStringLiteral("PRECIO"), .width = 90, .editor = importe});
    // The menu is worked out again as the focus moves, because its entries depend on there being
    // rows.
    connect(GridManoObra, &ui::DataGrid::focusedRowChanged, this, [this] { Configurar_Menu(); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tsManoObra"));
    auto *capa = new QVBoxLayout(pagina);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(GridManoObra);
    PageControl1->addTab(pagina, QString());

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    lblEstado = new QLabel(StatusBar1);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    StatusBar1->addWidget(lblEstado, 1);
    lblPreciosHora = new QLabel(StatusBar1);
    lblPreciosHora->setObjectName(QStringLiteral("lblPreciosHora"));
    lblPreciosHora->hide();
    StatusBar1->addPermanentWidget(lblPreciosHora);

    Montar_Ventana_Arbol(*this, barra, {}, *TreeView1, *PageControl1, *StatusBar1);
    // The window starts without its accept and cancel buttons. SeleccionarManoObra shows them, and
    // that also enables accepting by double click, which tests whether btnOk is visible.
    Modo_Selector(false);
}

void TFrm_ArbolGeneralManoObra::crearMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenuManoObra"));
    // Makes a menu entry around a method of the window. An exception is shown to the user instead
    // of travelling up through Qt's signal delivery, and the menu is worked out again afterwards,
    // whether the method succeeded or not, since it may have changed the rows or the tree.
    auto accion = [this](const char *nombre, void (TFrm_ArbolGeneralManoObra::*manejador)()) {
        QAction *a = PopupMenu->addAction(QString());
        a->setObjectName(QString::fromLatin1(nombre));
        connect(a, &QAction::triggered, this, [this, manejador] {
            try {
                (this->*manejador)();
            } catch (...) {
                ui::Application::handleException(this, std::current_exception());
            }
            Configurar_Menu();
        });
        return a;
    };
    ContraerTodo1 = accion("ContraerTodo1", &TFrm_ArbolGeneralManoObra::ContraerClick);
    PopupMenu->addSeparator();
    NuevaManoObra1 = accion("NuevaManoObra1", &TFrm_ArbolGeneralManoObra::NuevaManoObra1Click);
    ModificarManoObra1 = accion("ModificarManoObra1", &TFrm_ArbolGeneralManoObra::ModificarManoObra1Click);
    EliminarManoObra1 = accion("EliminarManoObra1", &TFrm_ArbolGeneralManoObra::EliminarManoObra1Click);
    PopupMenu->addSeparator();
    NuevaFamilia1 = accion("NuevaFamilia1", &TFrm_ArbolGeneralManoObra::NuevaFamilia1Click);
    ModificarFamilia1 = accion("ModificarFamilia1", &TFrm_ArbolGeneralManoObra::ModificarFamilia1Click);
    EliminarFamilia1 = accion("EliminarFamilia1", &TFrm_ArbolGeneralManoObra::EliminarFamilia1Click);
    PopupMenu->addSeparator();
    GuardarManoObraUsuario1 = accion("GuardarManoObraUsuario1", &TFrm_ArbolGeneralManoObra::GuardarManoObraUsuario1Click);
    Imprimir1 = accion("Imprimir1", &TFrm_ArbolGeneralManoObra::Imprimir1Click);
    btnOpciones->setMenu(PopupMenu);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // A right click chooses the node it is on first.
        if (ui::TreeView::NodeId n = TreeView1->nodeAt(TreeView1->indexAt(p)); n && n != TreeView1->selected())
            TreeView1->select(n);
        // Tested after the selection above, because choosing another node runs Configurar_Menu,
        // which can attach or detach the menu.
        if (m_menuAdjunto)
            PopupMenu->popup(TreeView1->viewport()->mapToGlobal(p));
    });
}

void TFrm_ArbolGeneralManoObra::retraducir()
{
    setWindowTitle(tr("Árbol Mano de Obra"));
    btnOpciones->setText(tr("Opciones"));
    btnContraer->setText(tr("Contraer todo el Árbol"));
    lblBaseDatos->setText(tr("Base de Datos:"));
    lblBuscar->setText(tr("Buscar:"));
    BuscarBtn->setToolTip(tr("Buscar"));
    btnOk->setToolTip(tr("Aceptar"));
    btnCancel->setToolTip(tr("Cancelar"));
    lblPreciosHora->setText(tr("Sin precios por hora: se fijan en la «Ficha de Proyecto», página «Mano de Obra»."));
    PageControl1->setTabText(0, tr("Mano de Obra"));
    GridManoObra->setColumnCaption(QStringLiteral("CODIGO"), tr("Código"));
    GridManoObra->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    GridManoObra->setColumnCaption(QStringLiteral("DESCRIPCION"), tr("Mano de Obra"));
    GridManoObra->setColumnCaption(QStringLiteral("PRECIO"), tr("Precio"));
    ContraerTodo1->setText(tr("Contraer todo el Árbol"));
    NuevaManoObra1->setText(tr("Nueva Mano de Obra"));
    ModificarManoObra1->setText(tr("Modificar Mano de Obra"));
    EliminarManoObra1->setText(tr("Eliminar Mano de Obra"));
    NuevaFamilia1->setText(tr("Nueva Familia"));
    ModificarFamilia1->setText(tr("Modificar Familia"));
    EliminarFamilia1->setText(tr("Eliminar Familia"));
    GuardarManoObraUsuario1->setText(tr("Guardar Mano de Obra Usuario"));
    Imprimir1->setText(tr("Imprimir"));
    // The names of FIEBDC bases come from the database and are left alone; just the user's and the
    // program's own sources have translated names. In the call from the constructor the combo is
    // still empty and the loop does nothing.
    for (int i = 0; i < cbBaseDatos->count(); ++i) {
        const int valor = cbBaseDatos->itemData(i).toInt();
        if (!FuentesMateriales::EsBaseFiebdc(valor))
            cbBaseDatos->setItemText(i, valor == fuente::Usuario ? FuentesManoObra::TextoUsuario()
                                                                 : FuentesManoObra::TextoKuvo());
    }
}

void TFrm_ArbolGeneralManoObra::Modo_Selector(bool selector)
{
    btnOk->setVisible(selector);
    btnCancel->setVisible(selector);
}

void TFrm_ArbolGeneralManoObra::llenarSelector()
{
    // With its signals blocked, clearing the combo and setting its index does not pass for a
    // choice by the user, which would load the tree again.
    const QSignalBlocker b(cbBaseDatos);
    cbBaseDatos->clear();
    const core::ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();
    const QList<FuenteManoObra> fuentes = FuentesManoObra::Leer(m_conexion);
    for (const FuenteManoObra &f : fuentes)
        cbBaseDatos->addItem(imagenes.icono(core::imagen::BaseDatos), f.descripcion, f.valor);
    // The saved number and name are both given to Elegir. A negative index means no source could
    // be chosen: m_fuente then stays as it was and the constructor, seeing the same index in the
    // combo, gives up the tree.
    const int elegida = FuentesMateriales::Elegir(fuentes, FuentesManoObra::LeerGuardada(),
                                                  FuentesManoObra::LeerNombreGuardado(), PeticionReconstruccion::Ninguna);
    cbBaseDatos->setCurrentIndex(elegida);
    if (elegida >= 0)
        m_fuente = fuentes[elegida];
}

// Tells whether to show the hint about missing hourly prices. One price other than zero is enough
// for false: 0, 0 and 15.5 give false, while three zeros give true. A closed dataset or one
// without the price column also gives false, so no hint appears when nothing is known.
bool TFrm_ArbolGeneralManoObra::sinPreciosHora()
{
    if (!taKuvo->isActive())
        return false;
    const int precio = taKuvo->fieldIndex("PRECIO");
    if (precio < 0)
        return false;
    for (int fila = 0; fila < taKuvo->rowCount(); ++fila)
        if (taKuvo->valueAt(fila, precio).toDouble() != 0)
            return false;
    return true;
}

// Rebuilds the three category rows from the current project's hourly prices. SeleccionarManoObra
// calls it at each pick, because the window is kept between picks while the project or its prices
// may have changed.
void TFrm_ArbolGeneralManoObra::Llenar_Categorias()
{
    core::TDBKUVO *core = core::DBKUVO();
    const auto hora = [core](const char *campo) {
        return core::VarianteAReal(core::Campo_Proyecto_Actual(*core, QLatin1String(campo)));
    };
    const struct {
        const char *codigo;
        QString descripcion;
        double precio;
    } filas[] = {{"MOOP", DesgloseKuvo::TextoOperario(), hora("THORA_OP")},
                 {"MOAY", DesgloseKuvo::TextoAyudante(), hora("THORA_AY")},
                 {"MOPE", DesgloseKuvo::TextoPeon(), hora("THORA_PE")}};
    // The grid is taken off the dataset while its rows are replaced and put back afterwards, but
    // only if it was showing them; a grid on another source is left alone.
    const bool mostradas = GridManoObra->dataset() == taKuvo;
    if (mostradas)
        GridManoObra->setDataset(nullptr);
    taKuvo->close();
    int i = 0;
    // Called for one row at a time until it returns false: three calls fill rows with orden 1, 2
    // and 3, and the fourth ends the loading. The positions in fila follow the addField calls of
    // crearControles, so a field added or moved there must be matched here.
    taKuvo->setOpeningRows([&filas, &i](QVariant *fila) {
        if (i >= 3)
            return false;
        fila[0] = QLatin1String(filas[i].codigo);
        fila[1] = QStringLiteral("H.");
        fila[2] = filas[i].descripcion;
        fila[3] = filas[i].precio;
        fila[4] = i + 1;
        ++i;
        return true;
    });
    taKuvo->open();
    taKuvo->setReadOnly(true);
    if (mostradas)
        GridManoObra->setDataset(taKuvo);
}

// Serves the family loop here and, as its paso callback, CargaMateriales. False means stop.
// Outside a load there is no notice to check, and just the flag counts.
bool TFrm_ArbolGeneralManoObra::seguirCarga()
{
    // Events pass now and then: a stop request arrives this way.
    if (m_aviso)
        m_aviso->comprobar();
    return !s_parar;
}

// A null parent adds the nodes at the top level. The additions are bracketed so that the view
// handles them as one update.
void TFrm_ArbolGeneralManoObra::anadirNodos(ui::TreeView::NodeId padre, const QList<NodoMateriales> &nodos)
{
    TreeView1->beginUpdate();
    for (const NodoMateriales &n : nodos)
        TreeView1->addNode(padre, n.clave, n.texto, n.imagen, n.conHijos);
    TreeView1->endUpdate();
}

// Called by the tree view when it needs a node's children. With a FIEBDC base m_carga exists and
// answers for any level; with the other two sources the tree is just a root and one level below
// it.
void TFrm_ArbolGeneralManoObra::cargarHijos(ui::TreeView::NodeId nodo)
{
    if (!nodo)
        return;
    const QString clave = TreeView1->key(nodo);
    const int nivel = TreeView1->level(nodo);
    if (m_carga) {
        // During Cargar_Arbol the notice in m_aviso belongs to that load, and replacing or
        // resetting it here would end it early. A notice of its own is made just when a node is
        // opened later.
        const bool propio = !s_cargando;
        if (propio)
            m_aviso.emplace(tr("Cargando árbol para primer uso..."), core::MensajeSiTarda::Pasadas::DesdeElPrincipio,
                            MsPasada);
        anadirNodos(nodo, m_carga->Hijos(clave, nivel));
        if (propio)
            m_aviso.reset();
        return;
    }
    // In these sources only the root has an empty key, and only the root has children.
    if (!clave.isEmpty())
        return;
    QList<NodoMateriales> hijos;
    if (m_fuente.valor == fuente::Usuario) {
        QSqlQuery q = m_conexion.exec(db::SqlStatement("SELECT FAMILIA, DESCRIPCION FROM BD_FAMILIASMO ORDER BY DESCRIPCION"));
        // A stop leaves the list short. That does no harm at the first load, because the pick then
        // frees the window.
        while (q.next() && seguirCarga())
            hijos.append({ClaveFamilia(q.value(0).toInt()), q.value(1).toString(), CargaMateriales::ImagenNivel(1), false});
    } else {
        // The program's own source has a single child under the root, standing for the three
        // categories together.
        hijos.append({QStringLiteral("KUVO.") + FuentesManoObra::TextoCategorias(), FuentesManoObra::TextoCategorias(),
                      CargaMateriales::ImagenNivel(1), false});
    }
    anadirNodos(nodo, hijos);
}

// Empties grid, datasets and tree, then fills the first level for m_fuente, which must already be
// set. Deeper levels come later through cargarHijos.
void TFrm_ArbolGeneralManoObra::Cargar_Arbol()
{
    // Raised before anything that lets events through, because CancelarArbolManoObra looks at it
    // to decide whether there is a load to stop.
    s_cargando = true;
    m_aviso.emplace(tr("Cargando árbol para primer uso..."), core::MensajeSiTarda::Pasadas::DesdeLaPrimeraComprobacion,
                    MsPasada);
    {
        // Clearing and filling the tree would otherwise run TreeView1Change on a half-built tree.
        // ContraerClick calls it once when the tree is ready.
        const QSignalBlocker b(TreeView1);
        lblEstado->clear();
        m_claveActual.clear();
        // The grid lets go of its rows before the datasets under it are closed.
        GridManoObra->setDataset(nullptr);
        for (db::Dataset *ds : std::initializer_list<db::Dataset *>{taFiebdc, taManoObra}) {
            try {
                ds->cancel();
                ds->close();
            } catch (...) {
            }
        }
        TreeView1->clear();
        m_sinPadrePendiente = false;
        const bool fiebdc = FuentesMateriales::EsBaseFiebdc(m_fuente.valor);
        // For the sources that are not FIEBDC bases it stays null, and cargarHijos, Localizar_Nodo
        // and anadirSinPadre take that as the sign.
        m_carga.reset();
        if (fiebdc) {
            m_carga = std::make_unique<CargaMateriales>(m_conexion, m_fuente, HojasArbol::ManoDeObra, m_sentencias);
            m_carga->paso = [this] { return seguirCarga(); };
        }
        // Families by their names; a FIEBDC base as its codes go.
        TreeView1->setSortByCaption(m_fuente.valor == fuente::Usuario);
        if (seguirCarga()) {
            if (fiebdc) {
                const QList<NodoMateriales> raices = m_carga->Raices_Propias();
                anadirNodos(nullptr, raices);
                // The chapters without a parent, which take reading every chapter, follow the
                // first level; at once when there is no root to show.
                m_sinPadrePendiente = !m_carga->interrumpida();
                if (m_sinPadrePendiente && raices.isEmpty())
                    anadirSinPadre();
            } else {
                // The single root has an empty key and is marked as having children, so the view
                // asks cargarHijos for them when it is opened.
                anadirNodos(nullptr, {{QString(),
                                       m_fuente.valor == fuente::Usuario ? FuentesManoObra::TextoUsuario()
                                                                         : FuentesManoObra::TextoKuvo(),
                                       CargaMateriales::ImagenNivel(0), true}});
            }
        }
    }
    if (!s_parar)
        ContraerClick();
    // Lowered after ContraerClick, which opens the first level and so reaches cargarHijos; that
    // must still see the load running and leave its notice alone.
    s_cargando = false;
    m_aviso.reset();
    Configurar_Menu();
    if (m_sinPadrePendiente)
        QTimer::singleShot(0, this, [this, carga = m_carga.get()] {
            if (carga == m_carga.get())
                anadirSinPadre();
        });
}

// Reached from the load, its timer, the opening of the window and the search for a node, whichever
// comes first. The flag goes down before the chapters are read, because events pass during that
// reading and a second call would add them twice.
void TFrm_ArbolGeneralManoObra::anadirSinPadre()
{
    if (!m_sinPadrePendiente || !m_carga)
        return;
    m_sinPadrePendiente = false;
    anadirNodos(nullptr, m_carga->Sin_Padre());
}

void TFrm_ArbolGeneralManoObra::showEvent(QShowEvent *e)
{
    // A window that opens shows its whole top level at once.
    try {
        // Normally the timer does this; a window shown before it fires does not wait for it.
        anadirSinPadre();
    } catch (...) {
        ui::Application::handleException(this, std::current_exception());
    }
    QDialog::showEvent(e);
}

void TFrm_ArbolGeneralManoObra::guardarFuente()
{
    if (!m_fuenteSinGuardar)
        return;
    // Lowered before writing, so the destructor does not repeat a write already tried when the
    // window was hidden.
    m_fuenteSinGuardar = false;
    FuentesManoObra::Guardar(m_fuente);
}

void TFrm_ArbolGeneralManoObra::hideEvent(QHideEvent *e)
{
    // A regulation pending when the window closes is discarded.
    try {
        Salir_Regulacion();
        // The window is kept after a pick, so hiding it is the usual moment to save the choice;
        // the destructor covers what is left.
        guardarFuente();
    } catch (...) {
        ui::Application::handleException(this, std::current_exception());
    }
    QDialog::hideEvent(e);
}

// Collapses with the tree's signals blocked and then calls TreeView1Change itself, so the rows are
// loaded once, and also when the selected node has not changed.
void TFrm_ArbolGeneralManoObra::ContraerClick()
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

void TFrm_ArbolGeneralManoObra::CambioCombo(int indice)
{
    if (indice < 0)
        return;
    const int valor = cbBaseDatos->itemData(indice).toInt();
    FuenteManoObra nueva{valor, QString()};
    // These two sources are known by their number alone and take their names from the
    // translations; a FIEBDC base is read again by its ID.
    if (valor == fuente::Usuario || valor == fuente::Kuvo) {
        nueva.descripcion = valor == fuente::Usuario ? FuentesManoObra::TextoUsuario() : FuentesManoObra::TextoKuvo();
    } else {
        QSqlQuery q = m_conexion.exec(db::SqlStatement("SELECT ID, DESCRIPCION FROM BD_FIEBDCBD WHERE ID = :id")
                                          .bind(QStringLiteral("id"), valor));
        // A base removed meanwhile changes nothing.
        if (!q.next())
            return;
        nueva = {q.value(0).toInt(), q.value(1).toString()};
    }
    // The price sheet works on rows of the old base, so it is left while m_fuente still names that
    // base and before Cargar_Arbol closes the table.
    Salir_Regulacion();
    m_fuente = nueva;
    // Written when the window hides, as the materials tree does: choosing is not slowed by it.
    m_fuenteSinGuardar = true;
    Cargar_Arbol();
}

QString TFrm_ArbolGeneralManoObra::Ruta(ui::TreeView::NodeId nodo) const
{
    return Ruta_Nodo_Arbol(*TreeView1, nodo, FuentesMateriales::EsBaseFiebdc(m_fuente.valor));
}

QString TFrm_ArbolGeneralManoObra::Estado() const
{
    return lblEstado->text();
}

db::Dataset *TFrm_ArbolGeneralManoObra::Filas() const
{
    return GridManoObra ? GridManoObra->dataset() : nullptr;
}

// Shows the rows of a node. The guard at the top stops a nested call, which could come from
// signals raised while the grid and datasets change.
void TFrm_ArbolGeneralManoObra::TreeView1Change(ui::TreeView::NodeId nodo)
{
    if (m_cambiando || m_sinArbol)
        return;
    m_cambiando = true;
    // Runs on each way out, the early return for a null node and exceptions included. The flag
    // goes down before the menu is worked out, and errors are held because a destructor must not
    // throw.
    struct Fin {
        TFrm_ArbolGeneralManoObra *arbol;
        ~Fin()
        {
            arbol->m_cambiando = false;
            try {
                arbol->Configurar_Menu();
            } catch (...) {
            }
        }
    } fin{this};
    lblEstado->clear();
    lblPreciosHora->hide();
    if (!nodo)
        return;
    TreeView1->ensureChildren(nodo);
    const QString clave = TreeView1->key(nodo);
    const int fuente = m_fuente.valor;
    db::Dataset *filas = nullptr;
    GridManoObra->beginUpdate();
    // Declared after fin and so destroyed before it: the grid finishes its update first, and
    // Configurar_Menu then sees it settled.
    struct Rejilla {
        ui::DataGrid *grid;
        ~Rejilla() { grid->endUpdate(); }
    } rejilla{GridManoObra};
    if (FuentesMateriales::EsBaseFiebdc(fuente)) {
        BuscarEdit->setEnabled(true);
        // A FIEBDC row still being edited is discarded before the table is opened on another
        // chapter.
        taFiebdc->cancel();
        taFiebdc->close();
        // Only the labour of the chapter: its materials and percentages belong to other trees.
        taFiebdc->setCondition(QStringLiteral("IDBD;TIPONODO;CODIGOPADRE;TIPO"), {fuente, 1, clave, 10});
        taFiebdc->open();
        filas = taFiebdc;
    } else if (fuente == fuente::Usuario) {
        BuscarEdit->setEnabled(true);
        taManoObra->checkBrowseMode();
        taManoObra->close();
        // The root, with its empty key, shows the labour of all families; "USU.7" narrows the
        // table to family 7.
        if (clave.isEmpty())
            taManoObra->clearCondition();
        else
            taManoObra->setCondition(QStringLiteral("FAMILIA"), CargaMateriales::Familia(clave).toInt());
        taManoObra->open();
        filas = taManoObra;
    } else {
        BuscarEdit->clear();
        // There is nothing to search among the three fixed categories, and Localizar_ManoObra
        // refuses this source too.
        BuscarEdit->setEnabled(false);
        filas = taKuvo;
    }
    const bool usuario = filas == taManoObra;
    // Rows are edited directly in the grid just for the user's table. FIEBDC prices are changed
    // through the price sheet.
    GridManoObra->setEditable(usuario);
    GridManoObra->setSelection(filas == taKuvo ? ui::DataGrid::Selection::Row : ui::DataGrid::Selection::Cell);
    // Moving between nodes of one source reopens the same dataset, and the grid is then left
    // attached to it.
    if (GridManoObra->dataset() != filas)
        GridManoObra->setDataset(filas);
    const int n = filas->recordCount();
    // A FIEBDC chapter without items says nothing.
    if (n > 0 || filas != taFiebdc)
        lblEstado->setText(tr(" %1: %n Registros", nullptr, n).arg(Ruta(nodo)));
    if (filas == taKuvo)
        lblPreciosHora->setVisible(sinPreciosHora());
    // Set last, so it names the node whose rows were really loaded. If something above throws or
    // returns early it keeps the former key, and Localizar_Nodo sees that the move did not happen.
    m_claveActual = clave;
}

bool TFrm_ArbolGeneralManoObra::Localizar_Nodo(const QString &clave)
{
    // Lazily: the chain is read only when the node is not loaded yet.
    const bool cargado = TreeView1->find(clave) != nullptr;
    // The chain lists the keys from the root down to the node. Without m_carga it needs no
    // reading: for family 7 it is the empty root key and then "USU.7".
    const QStringList cadena = cargado ? QStringList{} : (m_carga ? m_carga->Cadena(clave) : QStringList{QString(), clave});
    if (!Seleccionar_Nodo(*TreeView1, clave, cadena, [this] { anadirSinPadre(); },
                          [this] { TreeView1Change(TreeView1->selected()); }))
        return false;
    // A node can be selected without its rows being shown, so success is judged by the key
    // TreeView1Change has recorded.
    return m_claveActual == clave;
}

// Finds the node that holds a code, selects it, and then looks for the code among the rows loaded.
bool TFrm_ArbolGeneralManoObra::Localizar_ManoObra(const QString &codigo)
{
    if (m_sinArbol)
        return false;
    QString clave;
    if (FuentesMateriales::EsBaseFiebdc(m_fuente.valor)) {
        const std::optional<QString> capitulo =
            CargaMateriales::CapituloDeHoja(m_conexion, m_fuente.valor, codigo, HojasArbol::ManoDeObra);
        if (!capitulo)
            return false;
        clave = *capitulo;
    } else if (m_fuente.valor == fuente::Usuario) {
        // A code can be in more than one family, and the lowest number wins: present in 3 and 7,
        // it opens family 3.
        QSqlQuery q = m_conexion.exec(
            db::SqlStatement("SELECT FAMILIA FROM BD_MANOOBRA WHERE CODIGO = :c ORDER BY FAMILIA")
                .bind(QStringLiteral("c"), codigo));
        if (!q.next())
            return false;
        clave = ClaveFamilia(q.value(0).toInt());
    } else {
        return false;
    }
    // The order matters: selecting the node loads the rows, and locate then searches those.
    return Localizar_Nodo(clave) && Filas() && Filas()->locate(QStringLiteral("CODIGO"), {codigo});
}

void TFrm_ArbolGeneralManoObra::BuscarBtnClick()
{
    const QString texto = BuscarEdit->text();
    // Empties the box on each way out, errors included. The text was copied above, so the search
    // does not depend on the box.
    struct Vaciar {
        QLineEdit *caja;
        ~Vaciar() { caja->clear(); }
    } vaciar{BuscarEdit};
    if (texto.isEmpty() || m_sinArbol)
        return;
    try {
        // A text that is itself a code goes straight to its row; the search dialog is opened just
        // when that fails.
        if (Localizar_ManoObra(texto))
            return;
        const int fuente = m_fuente.valor;
        QString codigo;
        if (FuentesMateriales::EsBaseFiebdc(fuente))
            codigo = TFormArbolMOBuscar::BuscarManoObraFIEBDC(texto, fuente);
        else if (fuente == fuente::Usuario)
            codigo = TFormArbolMOBuscar::BuscarManoObraUsuario(texto);
        // The dialog returns a code, not a node, so it goes through the same path as a typed one.
        if (!codigo.isEmpty())
            Localizar_ManoObra(codigo);
    } catch (...) {
        ui::Application::handleException(this, std::current_exception());
    }
}

void TFrm_ArbolGeneralManoObra::OkActExecute()
{
    // Accepting hides the window but leaves the rows loaded, and SeleccionarManoObra reads the
    // current one afterwards.
    accept();
}

void TFrm_ArbolGeneralManoObra::CancelActExecute()
{
    reject();
}

// ------------------------------------------------------------------ menu

bool TFrm_ArbolGeneralManoObra::esFamiliaUsuario(ui::TreeView::NodeId nodo) const
{
    if (!nodo || m_fuente.valor != fuente::Usuario)
        return false;
    // A family is a direct child of the root, which is found by its empty key; the root itself has
    // no parent and so does not count.
    const ui::TreeView::NodeId raiz = TreeView1->find(QString());
    return raiz && TreeView1->parent(nodo) == raiz;
}

// The two buttons take turns: with the menu detached its collapse entry is out of reach, so
// btnContraer appears in place of btnOpciones.
void TFrm_ArbolGeneralManoObra::adjuntarMenu(bool adjuntar)
{
    m_menuAdjunto = adjuntar;
    GridManoObra->setPopupMenu(adjuntar ? PopupMenu : nullptr);
    btnOpciones->setVisible(adjuntar);
    btnContraer->setVisible(!adjuntar);
}

void TFrm_ArbolGeneralManoObra::Configurar_Menu()
{
    const ui::TreeView::NodeId nodo = TreeView1->selected();
    // No menu without a node or a tree, nor while a FIEBDC row or the price sheet is being worked
    // on, since its commands could move the rows under the edit.
    if (!nodo || m_sinArbol || taFiebdc->isEditing() || m_regulacion) {
        adjuntarMenu(false);
        return;
    }
    const int fuente = m_fuente.valor;
    const bool fiebdc = FuentesMateriales::EsBaseFiebdc(fuente);
    const bool usuario = fuente == fuente::Usuario;
    const bool raiz = usuario && TreeView1->key(nodo).isEmpty() && !TreeView1->parent(nodo);
    const bool familia = esFamiliaUsuario(nodo);
    const bool hay = conFilas(Filas());
    NuevaFamilia1->setVisible(raiz || familia);
    ModificarFamilia1->setVisible(familia);
    EliminarFamilia1->setVisible(familia);
    NuevaManoObra1->setVisible(familia);
    // At the root the user's labour can be changed or deleted, as rows of all families are on
    // show, but adding asks for a family. In a FIEBDC base the entry opens the price sheet.
    ModificarManoObra1->setVisible(hay && ((raiz || familia) || (fiebdc && Regulacion_Disponible())));
    EliminarManoObra1->setVisible(hay && (raiz || familia));
    // The user's own labour is not offered for copying into the user's base.
    GuardarManoObraUsuario1->setVisible(fuente == fuente::Kuvo || (fiebdc && hay));
    Imprimir1->setVisible(usuario || fiebdc);
    adjuntarMenu(true);
}

// Raises the flag the dataset hooks test, for just as long as hacer runs. The destructor lowers it
// even if hacer throws. An edit begun inside goes on afterwards, but a new one needs the menu
// again.
bool TFrm_ArbolGeneralManoObra::permitirEdicion(const std::function<bool()> &hacer)
{
    m_edicionPermitida = true;
    struct Bajar {
        bool &bandera;
        ~Bajar() { bandera = false; }
    } bajar{m_edicionPermitida};
    return hacer();
}

// Loads the selected node's rows again and returns to the row with the given code; with an empty
// code it stays where the loading leaves it.
void TFrm_ArbolGeneralManoObra::releer(const QString &codigo)
{
    if (ui::TreeView::NodeId nodo = TreeView1->selected())
        TreeView1Change(nodo);
    if (db::Dataset *d = Filas(); conFilas(d) && !codigo.isEmpty())
        d->locate(QStringLiteral("CODIGO"), {codigo});
}

void TFrm_ArbolGeneralManoObra::NuevaManoObra1Click()
{
    if (Filas() != taManoObra || !esFamiliaUsuario(TreeView1->selected()))
        return;
    taManoObra->checkBrowseMode();
    GridManoObra->focusColumn(QStringLiteral("CODIGO"));
    // The beforeInsert hook runs inside append, while the flag is up, and onNewRecord then fills
    // in the family.
    permitirEdicion([this] { return taManoObra->append(); });
}

void TFrm_ArbolGeneralManoObra::ModificarManoObra1Click()
{
    if (FuentesMateriales::EsBaseFiebdc(m_fuente.valor)) {
        Entrar_Regulacion();
        return;
    }
    if (Filas() != taManoObra || !conFilas(taManoObra))
        return;
    taManoObra->checkBrowseMode();
    GridManoObra->focusColumn(QStringLiteral("CODIGO"));
    permitirEdicion([this] { return taManoObra->edit(); });
}

void TFrm_ArbolGeneralManoObra::EliminarManoObra1Click()
{
    if (Filas() != taManoObra || !conFilas(taManoObra))
        return;
    if (!core::PreguntarSiNo(tr("¿Confirma que desea eliminar la mano de obra seleccionada?")))
        return;
    taManoObra->remove();
    // Deleting a row does not pass through TreeView1Change, so the count in the status text is
    // written again here.
    lblEstado->setText(tr(" %1: %2 Registros").arg(Ruta(TreeView1->selected())).arg(taManoObra->recordCount()));
}

void TFrm_ArbolGeneralManoObra::NuevaFamilia1Click()
{
    const ui::TreeView::NodeId raiz = TreeView1->find(QString());
    if (m_fuente.valor != fuente::Usuario || !raiz)
        return;
    const QString nombre = Nombre_Nueva_Familia(m_conexion, TablaFamilias::ManoDeObra, tr("Nueva Familia"));
    // The families are loaded before the new one is inserted. In the other order a first loading
    // would already bring it from the table, and addNode would show it twice.
    TreeView1->ensureChildren(raiz);
    const int familia = Insertar_Familia_ManoObra(m_conexion, nombre);
    const ui::TreeView::NodeId nodo =
        TreeView1->addNode(raiz, ClaveFamilia(familia), nombre, CargaMateriales::ImagenNivel(1));
    if (!TreeView1->isNodeExpanded(raiz))
        TreeView1->expandNode(raiz);
    // The user names it at once.
    if (nodo && TreeView1->select(nodo))
        TreeView1->editNode(nodo);
}

void TFrm_ArbolGeneralManoObra::ModificarFamilia1Click()
{
    const ui::TreeView::NodeId nodo = TreeView1->selected();
    if (!esFamiliaUsuario(nodo))
        return;
    // The parent is opened so that the node is on view when its text is edited in place.
    if (!TreeView1->isNodeExpanded(TreeView1->parent(nodo)))
        TreeView1->expandNode(TreeView1->parent(nodo));
    TreeView1->editNode(nodo);
}

void TFrm_ArbolGeneralManoObra::EliminarFamilia1Click()
{
    const ui::TreeView::NodeId nodo = TreeView1->selected();
    if (!esFamiliaUsuario(nodo))
        return;
    const QString clave = TreeView1->key(nodo);
    const QString enUso = tr("Esta familia contiene mano de obra. No se puede eliminar.");
    // The selected family's rows are already in the grid, so finding some settles the matter
    // before the user is asked anything.
    if (conFilas(taManoObra) && Filas() == taManoObra) {
        core::MostrarMensajeInfo(enUso);
        return;
    }
    if (!core::PreguntarSiNo(tr("¿Confirma que desea eliminar la familia seleccionada?")))
        return;
    // Labour added meanwhile by another user keeps the family.
    if (Eliminar_Familia(m_conexion, CargaMateriales::Familia(clave), TablaFamilias::ManoDeObra)
        == EliminacionFamilia::EnUso)
        core::MostrarMensajeInfo(enUso);
    else if (ui::TreeView::NodeId n = TreeView1->find(clave))
        TreeView1->removeNode(n);
}

bool TFrm_ArbolGeneralManoObra::TreeView1Editing(ui::TreeView::NodeId nodo) const
{
    return esFamiliaUsuario(nodo);
}

// Writes the new name to the database before the tree takes it. True comes back just for a rename
// that was done; an empty or repeated name, a family not found or an error tells the user and
// returns false.
bool TFrm_ArbolGeneralManoObra::TreeView1Edited(ui::TreeView::NodeId nodo, const QString &texto)
{
    if (!TreeView1Editing(nodo))
        return false;
    bool hecho = false;
    try {
        switch (Renombrar_Familia(m_conexion, CargaMateriales::Familia(TreeView1->key(nodo)), texto,
                                  TablaFamilias::ManoDeObra)) {
        case RenombradoFamilia::Hecho:
            hecho = true;
            break;
        case RenombradoFamilia::SinNombre:
            core::MostrarMensajeInfo(tr("Debe introducir una descripción de familia"));
            break;
        case RenombradoFamilia::Repetido:
            core::MostrarMensajeInfo(tr("Ya existe una familia con esta descripción."));
            break;
        case RenombradoFamilia::NoLocalizada:
            core::MostrarMensajeError(tr("Familia no localizada."));
            break;
        }
    } catch (const std::exception &e) {
        core::MostrarMensajeError(QString::fromUtf8(e.what()));
    }
    // Queued so that it runs after this callback has returned and the tree has finished with the
    // edit.
    QTimer::singleShot(0, this, [this] { Configurar_Menu(); });
    return hecho;
}

void TFrm_ArbolGeneralManoObra::GuardarManoObraUsuario1Click()
{
    const int fuente = m_fuente.valor;
    db::Dataset *d = Filas();
    if (!conFilas(d) || fuente == fuente::Usuario)
        return;
    QString nombreFamilia;
    const QString familia = TFormSeleccionFamilia::Elegir_Familia(nombreFamilia, true, this).trimmed();
    if (familia.isEmpty())
        return;
    // A separate dataset does the insert: the hooks on taManoObra, which would refuse it, do not
    // apply, and the rows in the grid stay where they are.
    db::KeylessDataset destino(m_conexion, QStringLiteral("BD_MANOOBRA"));
    destino.setCondition(QStringLiteral("FAMILIA"), familia.toInt());
    try {
        destino.open();
        destino.append();
        destino.field("CODIGO").setValue(d->field("CODIGO").asString());
        destino.field("UNIDAD").setValue(d->field("UNIDAD").asString());
        destino.field("DESCRIPCION").setValue(d->field("DESCRIPCION").asString());
        destino.field("PRECIO").setValue(d->field("PRECIO").asDouble());
        destino.field("FAMILIA").setValue(familia.toInt());
        destino.post();
    } catch (...) {
        // Drops the half-filled row before the user is told; success is announced just when post
        // has gone through.
        destino.cancel();
        core::MostrarMensajeError(tr("No se ha podido guardar la mano de obra en la Base de Mano de Obra de Usuario."));
        return;
    }
    core::MostrarMensajeInfo(tr("Mano de Obra Guardada en la Base de Mano de Obra de Usuario."));
}

void TFrm_ArbolGeneralManoObra::Imprimir1Click()
{
    const ui::TreeView::NodeId nodo = TreeView1->selected();
    const int fuente = m_fuente.valor;
    if (!nodo || !(fuente == fuente::Usuario || FuentesMateriales::EsBaseFiebdc(fuente)))
        return;
    const QString clave = TreeView1->key(nodo);
    QString familia;
    QString texto = TreeView1->caption(nodo);
    // The user's source passes the family number and the node's caption. A FIEBDC chapter with
    // labour passes its own key and its caption without the code; one without labour passes both
    // empty.
    if (fuente == fuente::Usuario) {
        familia = CargaMateriales::Familia(clave);
    } else if (conFilas(Filas())) {
        familia = clave;
        texto = Texto_Sin_Codigo(texto);
    } else {
        texto.clear();
    }
    TFormMOListados listados(this);
    listados.Fuente = fuente;
    listados.NombreFuente = m_fuente.descripcion;
    listados.TextoFamilia = texto;
    listados.Establecer_Familia(familia);
    listados.Mostrar();
}

} // namespace kuvo::pricedb
