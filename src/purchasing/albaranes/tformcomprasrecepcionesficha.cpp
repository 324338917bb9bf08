/*
 * Edits one goods note between a supplier and a site or warehouse, receipt or return, in a modal
 * dialog. The entry points near the end set m_modo and the movement type, load or prefill the
 * form, run it and, where something can be stored, report m_guardado. The combo position decides
 * which end is the supplier, held in m_proveedor; the other end goes in m_origen or m_destino.
 * Lines live in an in-memory dataset whose callbacks look up, price and check the current row
 * through a LineaDocumentoStock copy, until sbRegistrarClick posts header and rows together.
 * Cambiar_Tipo empties the form, so it has to run before anything is loaded.
 */
#include "purchasing/albaranes/tformcomprasrecepcionesficha.h"

#include "purchasing/albaranes/albaranesdatos.h"
#include "purchasing/albaranes/tformcomprasrecepcionesfichainfo.h"
#include "purchasing/albaranes/tformlistrecepcionesficha.h"
#include "purchasing/albaranes/tformseleccionpedidosprov.h"
#include "purchasing/albaranes/tformseleccionstock.h"
#include "purchasing/almacenes/tformseleccionalmacen.h"
#include "purchasing/comun/fichacompras.h"
#include "purchasing/pedidos/lineaspedido.h"
#include "purchasing/pedidos/pedidosdatos.h"
#include "purchasing/referencias/tformseleccionmaterialrefprov.h"
#include "purchasing/referencias/tformseleccionrefprov.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grideditors.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/materiales/codigosmateriales.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/seleccion/tformseleccionproveedor.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace kuvo::purchasing {

namespace {

db::Connection &conexion() { return projects::Conexion_Maestros(); }

// The order record's line look-ups work on its own line: the note's goes there and back.
LineaPedido comoPedido(const LineaDocumentoStock &l)
{
    // The stock figures and the order link are not carried over. cantidadPedida takes the quantity
    // of the note itself, not the note line's own cantidadPedida, which is what the order asked
    // for.
    LineaPedido p;
    p.refMatProveedor = l.refMatProveedor;
    p.bdMat = l.bdMat;
    p.material = l.material;
    p.unidad = l.unidad;
    p.descMaterial = l.descMaterial;
    p.cantidadPedida = l.cantidad;
    p.precio = l.precio;
    p.dto1 = l.dto1;
    p.dto2 = l.dto2;
    p.total = l.total;
    return p;
}

void tomarDePedido(LineaDocumentoStock &l, const LineaPedido &p)
{
    // The quantity is not copied back, so a look-up cannot change what the user typed. pedido and
    // linPedido keep their values too, which is why campoCambiado zeroes them itself when the line
    // leaves its order.
    l.refMatProveedor = p.refMatProveedor;
    l.bdMat = p.bdMat;
    l.material = p.material;
    l.unidad = p.unidad;
    l.descMaterial = p.descMaterial;
    l.precio = p.precio;
    l.dto1 = p.dto1;
    l.dto2 = p.dto2;
    l.total = p.total;
}

// Drops the material, its text and its prices but keeps the supplier reference, the quantities,
// the stock figures and the order link. conUnidad gives the default unit for a line the user will
// go on filling; false leaves the unit blank.
void vaciar(LineaDocumentoStock &l, bool conUnidad)
{
    l.bdMat = 0;
    l.material.clear();
    l.unidad = conUnidad ? albaranes::Unidad_Nueva() : QString();
    l.descMaterial = albaranes::Marcador_Descripcion();
    l.precio = l.dto1 = l.dto2 = l.total = 0;
}

// Leaves refMatProveedor alone: Elegir_Referencia sets it from the picked entry, while
// campoCambiado keeps the one the user typed. The total goes to zero because antesDeGrabar works
// it out when the row is posted.
void tomarReferencia(LineaDocumentoStock &l, const ReferenciaElegida &r, bool devolucion)
{
    l.bdMat = r.bdMat;
    l.material = r.codMat;
    l.unidad = r.unidad;
    l.descMaterial = r.descMatProveedor;
    // For a return the purchase terms are not taken over: a reference at 12.50 with a 10 %
    // discount gives price 0 and both discounts 0.
    l.precio = devolucion ? 0 : r.precio;
    l.dto1 = devolucion ? 0 : r.dto1;
    l.dto2 = devolucion ? 0 : r.dto2;
    l.total = 0;
}

} // namespace

// Creates the dataset and its callbacks before the grid, and opens the dataset last, when the
// widgets those callbacks use exist. The window flags leave out minimize and maximize; the close
// button ends the dialog as a rejection, like the cancel button.
TFormComprasRecepcionesFicha::TFormComprasRecepcionesFicha(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormComprasRecepcionesFicha"));
    const auto etiqueta = [this](const char *nombre) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    const auto caja = [this](const char *nombre, bool soloLectura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(soloLectura);
        return e;
    };
    const auto boton = [this](const char *nombre, void (TFormComprasRecepcionesFicha::*accion)()) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(nombre));
        // In a QDialog push buttons are auto-default, so Enter pressed while typing could click
        // one of them; this turns that off.
        b->setAutoDefault(false);
        // A null action is for the buttons connected further down with a lambda, because their
        // target takes arguments or returns a value and does not fit this pointer type.
        if (accion)
            connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    lbTipo = etiqueta("lbTipo");
    cbTipo = new QComboBox(this);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    // Four empty entries fix positions 0 to 3, which the type conversion relies on; retraducir
    // writes their texts. The first insertion also makes position 0 current, so tipoMov has a
    // valid index from here on.
    cbTipo->addItems({QString(), QString(), QString(), QString()});
    // activated comes from a user's choice and not from setCurrentIndex, so Cambiar_Tipo can move
    // the combo without calling itself. It also fires when the current entry is picked again,
    // which empties the form just the same.
    connect(cbTipo, &QComboBox::activated, this, [this](int i) { Cambiar_Tipo(i); });
    lbPedido = etiqueta("lbPedido");
    edPedido = caja("edPedido", true);
    edPedido->setMaxLength(20);
    lbDocumento = etiqueta("lbDocumento");
    edDocumento = caja("edDocumento", false);
    edDocumento->setMaxLength(20);
    lbFecha = etiqueta("lbFecha");
    deFecha = new QDateEdit(this);
    deFecha->setObjectName(QStringLiteral("deFecha"));
    deFecha->setCalendarPopup(true);
    deFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lbOrigen = etiqueta("lbOrigen");
    edOrigen = caja("edOrigen", true);
    sbOrigen = boton("sbOrigen", &TFormComprasRecepcionesFicha::Elegir_Origen);
    lbDestino = etiqueta("lbDestino");
    edDestino = caja("edDestino", true);
    sbDestino = boton("sbDestino", &TFormComprasRecepcionesFicha::Elegir_Destino);
    cbPagado = new QCheckBox(this);
    cbPagado->setObjectName(QStringLiteral("cbPagado"));

    taListaMateriales = new db::MemDataset(this);
    taListaMateriales->setObjectName(QStringLiteral("taListaMateriales"));
    using T = db::FieldType;
    // The order of these fields is a contract with anadirLineas, which passes its rows as plain
    // value lists. A field added, removed or moved here needs the same change there, and in
    // leerLinea and escribirLinea if the line record carries it.
    for (const auto &[nombre, tipo, largo] :
         {std::tuple{"RefMatProveedor", T::String, 25}, std::tuple{"BdMat", T::Integer, 0},
          std::tuple{"CodMat", T::String, 10}, std::tuple{"Unidad", T::String, 4},
          std::tuple{"DescMaterial", T::String, 110}, std::tuple{"Cantidad", T::Float, 0},
          std::tuple{"CantPendiente", T::Float, 0}, std::tuple{"Precio", T::Float, 0},
          std::tuple{"Dto1", T::Float, 0}, std::tuple{"Dto2", T::Float, 0}, std::tuple{"Total", T::Float, 0},
          std::tuple{"StockActual", T::Float, 0}, std::tuple{"StockCorrecto", T::Float, 0},
          std::tuple{"Pedido", T::Integer, 0}, std::tuple{"LinPedido", T::Integer, 0},
          std::tuple{"CantPedida", T::Float, 0}, std::tuple{"Modificable", T::Boolean, 0}})
        taListaMateriales->addField(QLatin1String(nombre), tipo, largo);
    // The defaults are written with m_rellenando set; otherwise the placeholder description would
    // reach campoCambiado as if typed and start a material search. New rows are modifiable, while
    // loaded ones get their flag from anadirLineas.
    taListaMateriales->onNewRecord = [this](db::Dataset &) {
        LineaDocumentoStock l;
        vaciar(l, true);
        m_rellenando = true;
        escribirLinea(l);
        taListaMateriales->field("Modificable").setValue(true);
        m_rellenando = false;
    };
    taListaMateriales->onFieldChange = [this](db::Dataset &, db::Field f) { campoCambiado(f.name()); };
    taListaMateriales->beforePost = [this](db::Dataset &) { antesDeGrabar(); };
    taListaMateriales->afterScroll = [this](db::Dataset &) { filaCambiada(); };

    grLineas = new ui::DataGrid(this);
    grLineas->setObjectName(QStringLiteral("grLineas"));
    grLineas->setEditable(true);
    grLineas->setFitToWidth(true);
    grLineas->addBand({.name = QStringLiteral("Lista")});
    const auto importe = [](const char *mascara, int decimales, bool soloLectura) {
        return std::make_shared<ui::CurrencyEditor>(QLatin1String(mascara), decimales, soloLectura);
    };
    // The button goes to Elegir_Referencia and its pickers; a reference typed by hand goes through
    // campoCambiado instead. Both ways end in rellenarLinea.
    grLineas->addColumn({.name = QStringLiteral("RefMatProveedor"), .field = QStringLiteral("RefMatProveedor"),
                         .width = 106,
                         .editor = std::make_shared<ui::ButtonEditor>(
                             QStringLiteral("..."), [this](ui::DataGrid &, int) { Elegir_Referencia(); }, true)});
    grLineas->addColumn({.name = QStringLiteral("CodMat"), .field = QStringLiteral("CodMat"), .width = 80,
                         .editable = false});
    grLineas->addColumn({.name = QStringLiteral("Unidad"), .field = QStringLiteral("Unidad"), .width = 51,
                         .editor = std::make_shared<ui::ComboEditor>(ficha_compras::Unidades(),
                                                                     ui::ComboEditor::Kind::FixedList)});
    // The families are handed over as a function, whereas the units above are a list evaluated
    // once while the form is built.
    grLineas->addColumn({.name = QStringLiteral("DescMaterial"), .field = QStringLiteral("DescMaterial"), .width = 281,
                         .editor = std::make_shared<ui::ComboEditor>(ficha_compras::Familias, ui::ComboEditor::Kind::Completion),
                         .fill = true});
    grLineas->addColumn({.name = QStringLiteral("Cantidad"), .field = QStringLiteral("Cantidad"), .width = 56,
                         .editor = importe("0.00", 2, false)});
    grLineas->addColumn({.name = QStringLiteral("CantPendiente"), .field = QStringLiteral("CantPendiente"),
                         .width = 56, .editable = false, .editor = importe("#,##0.00", 2, true)});
    grLineas->addColumn({.name = QStringLiteral("Precio"), .field = QStringLiteral("Precio"), .width = 56,
                         .editor = importe("#,##0.00##", 4, false)});
    for (const char *d : {"Dto1", "Dto2"})
        grLineas->addColumn({.name = QLatin1String(d), .field = QLatin1String(d), .width = 44,
                             .editor = importe("#,##0.00", 2, false)});
    grLineas->addColumn({.name = QStringLiteral("Total"), .field = QStringLiteral("Total"), .width = 82,
                         .editable = false, .editor = importe("#,##0.00", 2, true)});
    // The stock figures belong to the line and travel with it to the posting, but the user does
    // not see them.
    for (const char *s : {"StockActual", "StockCorrecto"})
        grLineas->addColumn({.name = QLatin1String(s), .field = QLatin1String(s), .visible = false});
    grLineas->addFooterSum(QStringLiteral("Total"), QStringLiteral("Total"), QStringLiteral("#,##0.00"));
    grLineas->setDataset(taListaMateriales);

    sbNuevaLinea = boton("sbNuevaLinea", &TFormComprasRecepcionesFicha::Nueva_Linea);
    sbModificarLinea = boton("sbModificarLinea", &TFormComprasRecepcionesFicha::Modificar_Linea);
    sbBorrarLinea = boton("sbBorrarLinea", &TFormComprasRecepcionesFicha::Borrar_Linea);
    sbInfo = boton("sbInfo", nullptr);
    connect(sbInfo, &QPushButton::clicked, this, [this] { TFormComprasRecepcionesFichaInfo::Mostrar(this); });
    sbImprimir = boton("sbImprimir", nullptr);
    sbImprimir->setEnabled(false);
    connect(sbImprimir, &QPushButton::clicked, this,
            [this] { TFormListRecepcionesFicha::Imprimir_Albaran(m_numero, this); });
    sbRegistrar = boton("sbRegistrar", nullptr);
    connect(sbRegistrar, &QPushButton::clicked, this, [this] { sbRegistrarClick(); });
    sbCancelar = boton("sbCancelar", nullptr);
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *cabecera = new QGridLayout;
    cabecera->addWidget(lbTipo, 0, 0);
    cabecera->addWidget(cbTipo, 0, 1);
    cabecera->addWidget(lbPedido, 0, 3);
    cabecera->addWidget(edPedido, 0, 4);
    cabecera->addWidget(lbDocumento, 0, 5);
    cabecera->addWidget(edDocumento, 0, 6);
    cabecera->addWidget(lbOrigen, 1, 0);
    cabecera->addWidget(edOrigen, 1, 1);
    cabecera->addWidget(sbOrigen, 1, 2);
    cabecera->addWidget(lbFecha, 1, 5);
    cabecera->addWidget(deFecha, 1, 6);
    cabecera->addWidget(lbDestino, 2, 0);
    cabecera->addWidget(edDestino, 2, 1);
    cabecera->addWidget(sbDestino, 2, 2);
    cabecera->addWidget(cbPagado, 2, 5, 1, 2);
    cabecera->setColumnStretch(1, 1);
    ficha_compras::Montar(*this, cabecera, {sbNuevaLinea, sbModificarLinea, sbBorrarLinea, sbInfo}, grLineas, sbImprimir,
                          sbRegistrar, sbCancelar);

    taListaMateriales->open();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormComprasRecepcionesFicha::~TFormComprasRecepcionesFicha()
{
    // The grid goes first: it must not hear of the lines closing.
    delete grLineas;
    // filaCambiada tests this pointer, so a scroll raised while the dataset is torn down finds
    // null and returns.
    grLineas = nullptr;
    // The lock is held just by forms opened through Generar_Desde_Pedido; in the other modes the
    // pointer is empty and there is nothing to release.
    if (m_bloqueo)
        core::CerrarTabla(*m_bloqueo);
}

// The combo is the one place where the type is kept. Moving it changes which end is the supplier
// and so what m_origen and m_destino mean, which is why a change of type goes through Cambiar_Tipo
// and its reset.
int TFormComprasRecepcionesFicha::tipoMov() const { return albaranes::Tipo_De_Posicion(cbTipo->currentIndex()); }

// Together with ladoDestino this leaves exactly one supplier end for each of the four types.
// ObraAProveedor gives Obra here and falls to the default there; ProveedorAObra falls to the
// default here and gives Obra there.
TFormComprasRecepcionesFicha::Lado TFormComprasRecepcionesFicha::ladoOrigen() const
{
    switch (tipoMov()) {
    case ObraAProveedor:
        return Lado::Obra;
    case AlmacenAProveedor:
        return Lado::Almacen;
    default:
        return Lado::Proveedor;
    }
}

TFormComprasRecepcionesFicha::Lado TFormComprasRecepcionesFicha::ladoDestino() const
{
    switch (tipoMov()) {
    case ProveedorAObra:
        return Lado::Obra;
    case ProveedorAAlmacen:
        return Lado::Almacen;
    default:
        return Lado::Proveedor;
    }
}

void TFormComprasRecepcionesFicha::retraducir()
{
    const int tipo = tipoMov();
    // The special titles need the order as well as the mode, so in "GENERAR" the form carries an
    // ordinary title until tomarPedido has set m_pedidoGenerado and called this method again.
    if (m_pedidoGenerado != 0 && m_modo == QLatin1String("GENERAR"))
        setWindowTitle(tipo == ProveedorAAlmacen
                           ? tr("Generando albarán desde pedido. Albarán de material entregado en almacén.", "IDS_22")
                           : tr("Generando albarán desde pedido. Albarán de material entregado en obra.", "IDS_15"));
    else if (m_modo.isEmpty())
        setWindowTitle(tr("Albaranes de Material Entregados en Obra"));
    else
        setWindowTitle(tipo == ProveedorAObra      ? tr("Albaranes de material entregados en obra", "IDS_87")
                       : tipo == ProveedorAAlmacen ? tr("Albaranes de material entregados en almacén", "IDS_88")
                       : tipo == ObraAProveedor    ? tr("Devoluciones de material a proveedor desde obra", "IDS_89")
                                                   : tr("Devoluciones de material a proveedor desde almacén", "IDS_90"));
    // The suffix is added to a title just set above, so repeated calls do not pile it up. It
    // follows m_pagado, the state the note was stored with, and not the check box, so ticking the
    // box leaves the title as it is.
    if (m_pagado)
        setWindowTitle(windowTitle() + QStringLiteral(" - (") + tr("Albarán Pagado", "IDS_94") + u')');
    const auto rotulo = [this](Lado lado) {
        return lado == Lado::Proveedor ? tr("Proveedor:", "IDS_10")
               : lado == Lado::Obra    ? tr("Obra:", "IDS_13")
                                       : tr("Almacén:", "IDS_20");
    };
    lbOrigen->setText(rotulo(ladoOrigen()));
    lbDestino->setText(rotulo(ladoDestino()));
    lbTipo->setText(tr("Tipo:"));
    cbTipo->setItemText(0, tr("De proveedor a obra"));
    cbTipo->setItemText(1, tr("De proveedor a almacén "));
    cbTipo->setItemText(2, tr("De obra a proveedor (Devoluciones)"));
    cbTipo->setItemText(3, tr("De almacén a proveedor (Devoluciones)"));
    lbPedido->setText(tr("Nº Pedido:"));
    lbDocumento->setText(tr("NºAlbarán:", "IDS_93"));
    lbFecha->setText(tr("Fecha:"));
    cbPagado->setText(tr("Albarán Pagado"));
    grLineas->setBandCaption(QStringLiteral("Lista"), tr("Lista de materiales"));
    const std::pair<const char *, QString> titulos[] = {
        {"RefMatProveedor", tr("Ref. Proveedor")}, {"CodMat", tr("Código")},   {"Unidad", tr("Ud.")},
        {"DescMaterial", tr("Material")},         {"Cantidad", tr("Cantidad")}, {"CantPendiente", tr("Pdte.")},
        {"Precio", tr("Precio")},                 {"Dto1", tr("% Dto.1")},     {"Dto2", tr("% Dto.2")},
        {"Total", tr("Total")}};
    for (const auto &[columna, titulo] : titulos)
        grLineas->setColumnCaption(QLatin1String(columna), titulo);
    sbOrigen->setText(QStringLiteral("..."));
    sbDestino->setText(QStringLiteral("..."));
    sbNuevaLinea->setText(tr("Nueva línea"));
    sbModificarLinea->setText(tr("Modificar línea"));
    sbBorrarLinea->setText(tr("Borrar línea"));
    sbInfo->setText(tr("Tipos de Albaranes que puede Realizar"));
    sbImprimir->setText(tr("Imprimir"));
    sbRegistrar->setText(tr("Guardar"));
    // In "VER" there is nothing to cancel, so the button reads as a plain exit; that makes this
    // text depend on the mode, and prepararModo has to refresh it.
    sbCancelar->setText(m_modo == QLatin1String("VER") ? tr("Salir", "IDS_45") : tr("Cancelar"));
}

void TFormComprasRecepcionesFicha::prepararModo(const QString &modo)
{
    // Comes before the type is set and before any loading: Cambiar_Tipo, cargar, filaCambiada and
    // the titles all read m_modo. The values in use are "NUEVO", "EDITAR", "GENERAR" and "VER",
    // and the empty string stands until one is set.
    m_modo = modo;
    const bool ver = modo == QLatin1String("VER");
    for (QWidget *w : std::initializer_list<QWidget *>{cbTipo, sbOrigen, sbDestino, sbNuevaLinea, sbModificarLinea,
                                                       sbBorrarLinea, deFecha, edDocumento, cbPagado})
        w->setEnabled(!ver);
    sbRegistrar->setVisible(!ver);
    // Only a stored note shown as it is prints.
    sbImprimir->setEnabled(ver);
    grLineas->setEditable(!ver);
    grLineas->setAllowAppend(!ver);
    grLineas->setAllowInsert(!ver);
    // Typing an order code starts out allowed in "NUEVO" alone. cargar opens the box again for an
    // edited note that has no order number.
    edPedido->setReadOnly(modo != QLatin1String("NUEVO"));
    retraducir();
}

void TFormComprasRecepcionesFicha::Cambiar_Tipo(int posicion)
{
    // Out-of-range positions are pulled in, so -1 becomes 0 and 7 becomes 3. What follows discards
    // what belonged to the previous type: supplier, both ends, texts, date and lines. Callers that
    // load data must therefore do it afterwards.
    cbTipo->setCurrentIndex(std::clamp(posicion, 0, 3));
    m_proveedor = 0;
    // Both ends drop back to the supplier value, so a site or warehouse chosen for the old type
    // cannot be posted under the new one.
    m_origen = LugarStock::Proveedor();
    m_destino = LugarStock::Proveedor();
    m_pagado = false;
    deFecha->setDate(QDate::currentDate());
    for (QLineEdit *e : {edPedido, edDocumento, edOrigen, edDestino})
        e->clear();
    // A free order code may be typed again.
    if (m_modo == QLatin1String("NUEVO"))
        edPedido->setReadOnly(false);
    // Closing and reopening leaves the dataset without rows, and the append starts a blank line
    // with the defaults of onNewRecord. When an order or a stored note is loaded next,
    // anadirLineas replaces that blank line.
    taListaMateriales->close();
    taListaMateriales->open();
    taListaMateriales->append();
    // A return has no pending quantity and no order, so the column and the order box are hidden.
    // The description grows from 281 to 339, that is 58, about the 56 that the hidden column took.
    const bool devolucion = albaranes::Es_Devolucion(tipoMov());
    grLineas->setColumnVisible(QStringLiteral("CantPendiente"), !devolucion);
    grLineas->setColumnWidth(QStringLiteral("DescMaterial"), devolucion ? 339 : 281);
    lbPedido->setVisible(!devolucion);
    edPedido->setVisible(!devolucion);
    retraducir();
}

// Readies the form for the next note after one is stored in "NUEVO". Passing the current position
// keeps the chosen type, so a run of similar notes does not need it picked again.
void TFormComprasRecepcionesFicha::empezar() { Cambiar_Tipo(cbTipo->currentIndex()); }

LineaDocumentoStock TFormComprasRecepcionesFicha::leerLinea() const
{
    // Reads the row under the cursor, so the caller has to be on the right one. Modificable is not
    // part of the record; a line read here, changed and written back therefore keeps its lock.
    const db::MemDataset &t = *taListaMateriales;
    LineaDocumentoStock l;
    l.refMatProveedor = t.field("RefMatProveedor").asString();
    l.bdMat = t.field("BdMat").asInt();
    l.material = t.field("CodMat").asString();
    l.unidad = t.field("Unidad").asString();
    l.descMaterial = t.field("DescMaterial").asString();
    l.cantidad = t.field("Cantidad").asDouble();
    l.cantidadPendiente = t.field("CantPendiente").asDouble();
    l.precio = t.field("Precio").asDouble();
    l.dto1 = t.field("Dto1").asDouble();
    l.dto2 = t.field("Dto2").asDouble();
    l.total = t.field("Total").asDouble();
    l.stockActual = t.field("StockActual").asDouble();
    l.stockCorrecto = t.field("StockCorrecto").asDouble();
    l.pedido = t.field("Pedido").asInt();
    l.linPedido = t.field("LinPedido").asInt();
    l.cantidadPedida = t.field("CantPedida").asDouble();
    return l;
}

void TFormComprasRecepcionesFicha::escribirLinea(const LineaDocumentoStock &l)
{
    // Each setValue here can trigger onFieldChange and so campoCambiado. Callers set m_rellenando
    // first, either through rellenarLinea or by hand as onNewRecord does.
    const db::MemDataset &t = *taListaMateriales;
    t.field("RefMatProveedor").setValue(l.refMatProveedor);
    t.field("BdMat").setValue(l.bdMat);
    t.field("CodMat").setValue(l.material);
    // The field holds four characters, so a longer unit is cut to fit: "metros" is kept as "metr".
    // anadirLineas cuts it the same way.
    t.field("Unidad").setValue(l.unidad.left(4));
    t.field("DescMaterial").setValue(l.descMaterial);
    t.field("Cantidad").setValue(l.cantidad);
    t.field("CantPendiente").setValue(l.cantidadPendiente);
    t.field("Precio").setValue(l.precio);
    t.field("Dto1").setValue(l.dto1);
    t.field("Dto2").setValue(l.dto2);
    t.field("Total").setValue(l.total);
    t.field("StockActual").setValue(l.stockActual);
    t.field("StockCorrecto").setValue(l.stockCorrecto);
    t.field("Pedido").setValue(l.pedido);
    t.field("LinPedido").setValue(l.linPedido);
    t.field("CantPedida").setValue(l.cantidadPedida);
}

void TFormComprasRecepcionesFicha::rellenarLinea(const LineaDocumentoStock &l)
{
    // The flag is a plain bool and not a counter: after this call it is false, whatever it was
    // before. Do not call this method from inside another fill that still needs the flag.
    m_rellenando = true;
    escribirLinea(l);
    m_rellenando = false;
}

void TFormComprasRecepcionesFicha::anadirLineas(const QVector<LineaDocumentoStock> &lineas,
                                                const QVector<bool> &modificables)
{
    // Despite the name, the rows built here replace the ones in the dataset. The values have to
    // follow the field order of the constructor, with Modificable last.
    std::vector<QVariantList> filas;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const LineaDocumentoStock &l = lineas[i];
        // A lock list shorter than the lines means modifiable for the rest. Three lines with a
        // list of one false give a locked first row and two free ones; the empty list that
        // tomarPedido passes frees them all.
        filas.push_back({l.refMatProveedor, l.bdMat, l.material, l.unidad.left(4), l.descMaterial, l.cantidad,
                         l.cantidadPendiente, l.precio, l.dto1, l.dto2, l.total, l.stockActual, l.stockCorrecto,
                         l.pedido, l.linPedido, l.cantidadPedida, modificables.value(i, true)});
    }
    taListaMateriales->close();
    taListaMateriales->openRows(filas);
    // Sets the column permissions for the row that is current after the load, since they depend on
    // that row's flag.
    filaCambiada();
}

void TFormComprasRecepcionesFicha::filaCambiada()
{
    if (!grLineas)
        return;
    // The grid allows or refuses editing by whole column, so the permission is set again on every
    // scroll for the row now current. An empty list counts as modifiable so that a first line can
    // be typed, except in "VER", which refuses in any case. Price and discounts are not in the
    // list below and stay as they are on a locked row.
    const bool modificable = m_modo != QLatin1String("VER") && (taListaMateriales->isEmpty() ||
                                                                taListaMateriales->field("Modificable").asBool());
    for (const char *c : {"RefMatProveedor", "Unidad", "DescMaterial", "Cantidad"})
        grLineas->setColumnEditable(QLatin1String(c), modificable);
}

void TFormComprasRecepcionesFicha::elegir(bool origen)
{
    const Lado lado = origen ? ladoOrigen() : ladoDestino();
    QLineEdit *texto = origen ? edOrigen : edDestino;
    LugarStock &lugar = origen ? m_origen : m_destino;
    if (lado == Lado::Proveedor) {
        // References belong to a supplier, so once a line carries one the supplier is fixed. The
        // first choice passes, because m_proveedor is still 0 then.
        if (m_proveedor != 0 && ficha_compras::Alguna_Referencia(*taListaMateriales)) {
            core::MostrarMensajeInfo(
                origen ? tr("No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el albarán. ",
                            "IDS_300")
                       : tr("No puede cambiar el proveedor, una vez ha indicado referencias del mismo en la "
                            "devolución. ",
                            "IDS_340"));
            return;
        }
        int nreg = 0;
        QString nombre;
        // The results go to local variables first, so giving up the picker leaves supplier and
        // text unchanged.
        if (projects::TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre) == 0)
            return;
        // The supplier goes to m_proveedor whichever end it is on; lugar is written for a site or
        // a warehouse alone.
        m_proveedor = nreg;
        texto->setText(nombre);
        // A receipt may take a pending order of the supplier: no lock, the type list stays free.
        if (origen) {
            // Taking an order rebuilds the form, type included: with position 0 selected, an order
            // meant for a warehouse moves the combo to 1. A return has its supplier at the
            // destination and is not offered this step.
            const int pedido = TFormSeleccionPedidosProv::Elegir_Pedido(nreg, this);
            if (pedido != 0)
                tomarPedido(pedido, false);
        }
    } else if (lado == Lado::Almacen) {
        QString descripcion;
        const QString codigo = TFormSeleccionAlmacen::Elegir_Almacen(descripcion, this);
        if (codigo.isEmpty())
            return;
        lugar = LugarStock::Almacen(codigo);
        texto->setText(descripcion);
    } else {
        int id = 0;
        QString elegido;
        if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0) == 0)
            return;
        lugar = LugarStock::Obra(id);
        texto->setText(ficha_compras::Texto_Proyecto(elegido));
    }
}

void TFormComprasRecepcionesFicha::Elegir_Origen() { elegir(true); }
void TFormComprasRecepcionesFicha::Elegir_Destino() { elegir(false); }

void TFormComprasRecepcionesFicha::Nueva_Linea()
{
    // The line in progress is stored first, which runs antesDeGrabar on it. If it is refused,
    // nothing is appended and the user can go on correcting it.
    if (grabarLineaPendiente())
        taListaMateriales->append();
}

void TFormComprasRecepcionesFicha::Modificar_Linea() { ficha_compras::Modificar_Linea(*taListaMateriales); }

void TFormComprasRecepcionesFicha::Borrar_Linea()
{
    // A locked row, such as one whose material the site has already consumed, is not deleted.
    if (!ficha_compras::Descartar_Linea_Nueva(*taListaMateriales) ||
        !taListaMateriales->field("Modificable").asBool())
        return;
    // The edit is cancelled and not posted: posting would run antesDeGrabar, which may create a
    // material for a line that is about to disappear.
    if (taListaMateriales->isEditing())
        taListaMateriales->cancel();
    taListaMateriales->remove();
}

void TFormComprasRecepcionesFicha::Elegir_Referencia()
{
    // Checked here as well as in the column permissions, because this method writes to the row
    // directly and not through a cell editor.
    if (m_modo == QLatin1String("VER") || !taListaMateriales->field("Modificable").asBool())
        return;
    if (m_proveedor == 0) {
        core::MostrarMensajeInfo(tr("Debe indicar un proveedor antes de seleccionar referencias del mismo.", "IDS_348"));
        return;
    }
    const bool devolucion = albaranes::Es_Devolucion(tipoMov());
    // A return is picked from what the origin has in stock, so the place must be known first. A
    // receipt is picked from the supplier's references and needs the supplier alone.
    if (devolucion && !m_origen.esLugar()) {
        core::MostrarMensajeInfo(tr("Debe indicar la obra antes de mostrar el stock existente de la misma.", "IDS_349"));
        return;
    }
    // Comes before the pickers because rellenarLinea writes into the current row afterwards. If a
    // picker is left without a choice, the line keeps its values.
    Modificar_Linea();
    if (devolucion) {
        const StockElegido e = TFormSeleccionStock::Elegir_Stock(
            m_origen.almacen, m_origen.proyecto, tr("Stocks existentes en ", "IDS_360") + edOrigen->text(), this);
        if (e.vacio())
            return;
        // Starting from the current line keeps what the stock picker does not supply, such as the
        // quantity already typed.
        LineaDocumentoStock l = leerLinea();
        l.bdMat = e.bdMat;
        l.material = e.codMat;
        l.unidad = e.unidad;
        l.descMaterial = e.descrip;
        // The search runs backwards here: the material is known from the stock, and the code this
        // supplier uses for it is looked up.
        l.refMatProveedor = albaranes::Referencia_Proveedor(conexion(), m_proveedor, e.bdMat, e.codMat);
        // A return goes back at the catalogue price, without discounts.
        l.precio = e.precio;
        l.dto1 = l.dto2 = l.total = 0;
        rellenarLinea(l);
        return;
    }
    const ReferenciaElegida r = TFormSeleccionRefProv::Elegir_Referencia(m_proveedor, this);
    if (r.vacia())
        return;
    LineaDocumentoStock l = leerLinea();
    // Returns have left the method above, so the reference comes with its price and discounts.
    tomarReferencia(l, r, false);
    l.refMatProveedor = r.refProveedor;
    rellenarLinea(l);
}

void TFormComprasRecepcionesFicha::campoCambiado(const QString &campo)
{
    // rellenarLinea at the end writes fields as well; without this test each of those writes would
    // come back here and start another search.
    if (m_rellenando)
        return;
    const auto es = [&campo](const char *nombre) { return campo.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0; };
    LineaDocumentoStock l = leerLinea();
    const bool devolucion = albaranes::Es_Devolucion(tipoMov());
    db::Connection &c = conexion();
    if (es("Cantidad")) {
        // The line total is not touched here or on a change of price or discount. antesDeGrabar
        // works it out on posting, so it may lag behind while the row is being edited.
        l.cantidadPendiente = albaranes::Cantidad_Pendiente(l.cantidadPedida, l.cantidad);
    } else if (es("DescMaterial")) {
        const QString texto = l.descMaterial.trimmed();
        // The old code goes before the search, so a text that matches nothing does not stay tied
        // to the previous material.
        l.material.clear();
        // The text is first tried as a family name. If it is one, a material of that family has to
        // be settled on, and failing that the line goes back to blank; any other text is searched
        // as a description.
        const QString familia = lineas_pedido::Familia_De_Descripcion(c, texto);
        if (!familia.isEmpty()) {
            LineaPedido p = comoPedido(l);
            if (ficha_compras::Material_De_Familia(familia, texto, m_proveedor, p)) {
                tomarDePedido(l, p);
            } else {
                vaciar(l, true);
                l.pedido = l.linPedido = 0;
            }
        } else {
            LineaPedido p = comoPedido(l);
            // The result is not tested: p started as a copy of the line, so whatever the search
            // leaves alone comes back with the value it had.
            lineas_pedido::Buscar_Por_Descripcion(c, m_proveedor, texto, p);
            tomarDePedido(l, p);
            // The line now describes what was typed, so its tie to an order line no longer holds.
            l.pedido = l.linPedido = 0;
        }
    } else if (es("RefMatProveedor")) {
        // Clearing the reference does not clear the material: the line stays exactly as it was.
        if (l.refMatProveedor.trimmed().isEmpty())
            return;
        l.bdMat = 0;
        l.material.clear();
        l.pedido = l.linPedido = 0;
        if (m_proveedor == 0) {
            core::MostrarMensajeInfo(tr("Debe indicar el proveedor antes de poder introducir una referencia.",
                                        "IDS_279"));
            // A reference has no meaning without its supplier, so the line is emptied along with
            // it, this time with a blank unit instead of the default one.
            vaciar(l, false);
            l.refMatProveedor.clear();
        } else {
            LineaPedido p = comoPedido(l);
            switch (lineas_pedido::Buscar_Por_Referencia(c, m_proveedor, l.refMatProveedor, p)) {
            case lineas_pedido::Referencias::Ninguna: {
                // An unknown reference is kept, trimmed, on a line without material. " AB-1 "
                // becomes "AB-1" with bdMat 0 and no code; once the user has completed the line
                // and it passes the check, antesDeGrabar creates the material and hands it that
                // reference.
                const QString ref = l.refMatProveedor.trimmed();
                vaciar(l, true);
                l.refMatProveedor = ref;
                break;
            }
            case lineas_pedido::Referencias::Una:
                tomarDePedido(l, p);
                // A return typed by reference starts without price or discounts, unlike one picked
                // from stock in Elegir_Referencia, which takes the price of the picker.
                if (devolucion)
                    l.precio = l.dto1 = l.dto2 = 0;
                l.total = 0;
                break;
            case lineas_pedido::Referencias::Varias: {
                // The same reference can stand for several materials, so the user chooses. Without
                // a choice the reference is cleared; the material was already cleared above, so
                // the line does not point to the old one.
                const ReferenciaElegida r =
                    TFormSeleccionMaterialRefProv::Elegir_Material_Referencia(l.refMatProveedor, this);
                if (r.vacia())
                    l.refMatProveedor.clear();
                else
                    tomarReferencia(l, r, devolucion);
                break;
            }
            }
        }
    } else {
        return;
    }
    rellenarLinea(l);
}

void TFormComprasRecepcionesFicha::antesDeGrabar()
{
    // Runs before a row is posted, in a fixed order: check, total, material, write back. db::Abort
    // stops the posting after the user has seen the reason, so a refused line does not get into
    // the list.
    LineaDocumentoStock l = leerLinea();
    const QString motivo = albaranes::Comprobar_Linea(l);
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        throw db::Abort();
    }
    // Worked out at each posting from the four values, so changes to price, quantity or discount
    // need no handling of their own.
    l.total = Total_Linea(l.precio, l.cantidad, l.dto1, l.dto2);
    db::Connection &c = conexion();
    // Either mark is enough to count as an existing material. A new one is created when the number
    // is 0 and the code is blank.
    const bool conMaterial = l.bdMat != 0 || !l.material.trimmed().isEmpty();
    try {
        if (!conMaterial) {
            // The new material and its reference stay even when the note is cancelled.
            MaterialDeLinea m{l.unidad, l.descMaterial, l.refMatProveedor, l.precio, l.dto1, l.dto2};
            l.material = Crear_Material_Automatico(c, m, m_proveedor);
            // Automatically created materials are recorded under number 1. Setting it here, with
            // the code, means a later posting of the same row finds a material and does not create
            // a second one.
            l.bdMat = 1;
        } else if (!albaranes::Es_Devolucion(tipoMov()) &&
                   (m_modo == QLatin1String("NUEVO") || m_modo == QLatin1String("EDITAR"))) {
            Actualizar_Precio_Referencia(c, l.material, l.refMatProveedor, l.precio, l.dto1, l.dto2);
        }
    } catch (const pricedb::ErrorMateriales &e) {
        // This error brings its own text for the user, while a database error gets an explanatory
        // line in front. Both end in Abort, so the row is not posted without its material.
        core::MostrarMensajeError(e.texto());
        throw db::Abort();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(tr("No se ha podido crear el material de la línea.") + u'\n' + e.message());
        throw db::Abort();
    }
    // The write happens inside beforePost, so total and material are stored by the posting already
    // under way.
    rellenarLinea(l);
}

bool TFormComprasRecepcionesFicha::grabarLineaPendiente()
{
    return ficha_compras::Grabar_Linea_Pendiente(*grLineas, *taListaMateriales);
}

bool TFormComprasRecepcionesFicha::sbRegistrarClick()
{
    // Comes first because the rows are read further down and the one being edited would otherwise
    // be missing or half filled. The checks after it stop at the first failure and leave the form
    // open with its contents; true is returned once the note is stored.
    if (!grabarLineaPendiente())
        return false;
    const int tipo = tipoMov();
    // Each end is tested by its kind. For a return from a site, m_origen has to hold a place and
    // m_proveedor must not be 0; for a receipt the two tests swap ends.
    const auto lado = [this](Lado l, const LugarStock &lugar) {
        return l == Lado::Proveedor ? m_proveedor != 0 : lugar.esLugar();
    };
    if (edDocumento->text().trimmed().isEmpty()) {
        core::MostrarMensajeInfo(tr("Debe indicar un nº de albarán. ", "IDS_108"));
        return false;
    }
    if (!lado(ladoOrigen(), m_origen)) {
        core::MostrarMensajeInfo(tr("Debe indicar el origen del material.", "IDS_109"));
        return false;
    }
    if (!lado(ladoDestino(), m_destino)) {
        core::MostrarMensajeInfo(tr("Debe indicar el destino del material.", "IDS_110"));
        return false;
    }
    DocumentoStock doc;
    bool sinPrecio = false;
    // The loop moves the dataset's cursor, as leerLinea reads the current row, and does not put it
    // back. If a later check fails, the user may find another row selected.
    for (bool mas = taListaMateriales->first(); mas && !taListaMateriales->eof(); mas = taListaMateriales->next()) {
        doc.lineas << leerLinea();
        sinPrecio = sinPrecio || doc.lineas.back().precio == 0;
    }
    if (doc.lineas.isEmpty()) {
        core::MostrarMensajeInfo(tr("La lista de materiales está vacía. ", "IDS_111"));
        return false;
    }
    // The question is whether to fill in the missing prices, so yes goes back to the form and no
    // goes on with the posting. Returns are not asked, since zero is a usual price there.
    if (!albaranes::Es_Devolucion(tipo) && sinPrecio &&
        core::PreguntarSiNo(tr("Alguna de las líneas introducidas tiene precio cero. ", "IDS_112") + u'\n' +
                            tr("Si no indica todos los precios, el control de costes y la valoración de existencias ",
                               "IDS_113") +
                            u'\n' + tr("posterior, no le proporcionarán información correcta. ", "IDS_114") + u'\n' +
                            tr("¿Quiere indicar los precios que faltan? ", "IDS_115")))
        return false;
    doc.proveedor = m_proveedor;
    doc.refProveedor = edDocumento->text().trimmed();
    doc.fecha = deFecha->date();
    doc.origen = m_origen;
    doc.destino = m_destino;
    doc.tipoMov = tipo;
    doc.pagado = cbPagado->isChecked();
    // The read-only state tells the two kinds of code apart. tomarPedido and cargar lock the box
    // when it holds the number of an order, while text typed by the user leaves it open. A return
    // passes an empty code, as its box is hidden.
    albaranes::Asociar_Pedido(doc, albaranes::Es_Devolucion(tipo) ? QString() : edPedido->text(),
                              edPedido->isReadOnly());
    const bool editar = m_modo == QLatin1String("EDITAR");
    // Number 0 asks for a new note. m_numero is passed in "EDITAR" alone: in "NUEVO" it may still
    // hold the number of the note stored just before.
    const albaranes::Registro r = albaranes::Registrar_Albaran(conexion(), doc, editar ? m_numero : 0);
    if (r.estado == albaranes::Registro::Estado::StockInsuficiente) {
        core::MostrarMensajeInfo(tr("Stock insuficiente para realizar la devolución de alguno de los materiales. No "
                                    "puede realizarse el movimiento. ",
                                    "IDS_119"));
        return false;
    }
    if (r.estado == albaranes::Registro::Estado::Fallo) {
        core::MostrarMensajeError(core::slKuvo("IDS_92"));
        return false;
    }
    // Once set it stays set, so cancelling a second note in "NUEVO" still reports to the caller
    // that something was stored.
    m_guardado = true;
    m_numero = r.numero;
    core::MostrarMensajeInfo(tr("Operación finalizada correctamente. Stocks actualizados. ", "IDS_205"));
    // "NUEVO" keeps the dialog open with an empty form for the next note; the other modes deal
    // with a single note and close.
    if (m_modo == QLatin1String("NUEVO"))
        empezar();
    else
        accept();
    return true;
}

void TFormComprasRecepcionesFicha::tomarPedido(int idPedido, bool bloqueado)
{
    // Outer joins keep the order's row when it has no warehouse or no site, leaving that name
    // empty.
    db::SqlStatement s("SELECT c.Proveedor, c.Proyecto, c.Almacen, p.NOM, a.DESC_ALMACEN, j.DESCRIP FROM "
                       "BD_PEDIDOSCAB c LEFT OUTER JOIN BD_PROVE p ON p.NREG = c.Proveedor LEFT OUTER JOIN "
                       "BD_ALMACENES a ON a.ALMACEN = c.Almacen LEFT OUTER JOIN PROYECT j ON j.IDPROYECT = c.Proyecto "
                       "WHERE c.IdPedido = :n");
    const QVariantList v = conexion().firstRow(s.bind("n", idPedido));
    const QString almacen = v.value(2).toString().trimmed();
    // A blank or "-" warehouse means the goods go to the site. With "A1" the note becomes supplier
    // to warehouse, position 1; with "-" it becomes supplier to site, position 0.
    const bool aAlmacen = !almacen.isEmpty() && almacen != QLatin1String("-");
    // Has to come before the assignments below, because it clears the supplier, both ends, their
    // texts and the lines.
    Cambiar_Tipo(aAlmacen ? 1 : 0);
    m_pedidoGenerado = idPedido;
    m_proveedor = v.value(0).toInt();
    edOrigen->setText(v.value(3).toString().trimmed());
    m_destino = aAlmacen ? LugarStock::Almacen(almacen) : LugarStock::Obra(v.value(1).toInt());
    edDestino->setText((aAlmacen ? v.value(4) : v.value(5)).toString().trimmed());
    // When the note is generated from an order, that order settles the type and both ends. When
    // the order was picked inside the form, they stay free.
    if (bloqueado)
        for (QWidget *w : std::initializer_list<QWidget *>{cbTipo, sbOrigen, sbDestino})
            w->setEnabled(false);
    {
        // The inner braces end the wait notice as soon as the lines are in.
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera,
                                   tr("Cargando lineas pendientes del pedido...", "IDS_23"), 4);
        anadirLineas(albaranes::Lineas_Pendientes_Pedido(conexion(), idPedido), {});
    }
    edPedido->setText(QString::number(idPedido));
    // Cambiar_Tipo may have opened the box for typing; it is locked again because sbRegistrarClick
    // takes a read-only code as the number of an order.
    edPedido->setReadOnly(true);
    retraducir();
}

bool TFormComprasRecepcionesFicha::cargar(int idMovAlmacen)
{
    // Relies on the mode and the type being set already: the type decides which names go to each
    // end, and the mode which lines can be changed. The outer joins keep the note even when one of
    // its ends has no name to show.
    db::SqlStatement s("SELECT m.Proveedor, m.RefProveedor, m.Fecha, m.AlmacenOrigen, m.ProyectoOrigen, "
                       "m.AlmacenDestino, m.ProyectoDestino, m.PedidoAsociado, m.Pagado, m.COD_ALBARAN_CLIENTE, p.NOM, "
                       "ao.DESC_ALMACEN, ad.DESC_ALMACEN, po.DESCRIP, pd.DESCRIP FROM BD_MOVSALMACENCAB m LEFT OUTER "
                       "JOIN BD_PROVE p ON p.NREG = m.Proveedor LEFT OUTER JOIN BD_ALMACENES ao ON ao.ALMACEN = "
                       "m.AlmacenOrigen LEFT OUTER JOIN BD_ALMACENES ad ON ad.ALMACEN = m.AlmacenDestino LEFT OUTER "
                       "JOIN PROYECT po ON po.IDPROYECT = m.ProyectoOrigen LEFT OUTER JOIN PROYECT pd ON pd.IDPROYECT "
                       "= m.ProyectoDestino WHERE m.IdMovAlmacen = :n");
    db::Connection &c = conexion();
    const QVariantList v = c.firstRow(s.bind("n", idMovAlmacen));
    // The callers stop on false, so the dialog is not shown for a note that no longer exists.
    if (v.isEmpty()) {
        core::MostrarMensajeInfo(tr("Movimiento inexistente. ", "IDS_56"));
        return false;
    }
    m_numero = idMovAlmacen;
    m_proveedor = v.value(0).toInt();
    edDocumento->setText(v.value(1).toString().trimmed());
    deFecha->setDate(v.value(2).toDate());
    m_origen = {v.value(3).toString().trimmed(), v.value(4).toInt()};
    m_destino = {v.value(5).toString().trimmed(), v.value(6).toInt()};
    const int pedido = v.value(7).toInt();
    m_pagado = v.value(8).toBool();
    cbPagado->setChecked(m_pagado);
    // An associated order shows its number, for example "125", and the box stays locked. With 0
    // the free code stored in its own column is shown, and in "EDITAR" it can be changed.
    edPedido->setText(pedido != 0 ? QString::number(pedido) : v.value(9).toString().trimmed());
    edPedido->setReadOnly(m_modo != QLatin1String("EDITAR") || pedido != 0);
    const QString proveedor = v.value(10).toString().trimmed();
    // Columns 11 and 12 hold the warehouse names and 13 and 14 the site names, origin first in
    // each pair.
    const auto textoDe = [&](Lado lado, bool origen) {
        if (lado == Lado::Proveedor)
            return proveedor;
        if (lado == Lado::Almacen)
            return v.value(origen ? 11 : 12).toString().trimmed();
        return v.value(origen ? 13 : 14).toString().trimmed();
    };
    edOrigen->setText(textoDe(ladoOrigen(), true));
    edDestino->setText(textoDe(ladoDestino(), false));

    db::SqlStatement l("SELECT RefMatProveedor, BdMat, Material, Unidad, DescMaterial, Cantidad, CantidadPendiente, "
                       "Precio, Dto1, Dto2, Total, StockActual, StockCorrecto, PedidoAsociado, LinPedidoAsociado, "
                       "CantidadPedida FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n ORDER BY IdMovAlmacen, "
                       "IdLinMovAlmacen");
    QVector<LineaDocumentoStock> lineas;
    {
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Cargando materiales...", "IDS_67"));
        QSqlQuery q = c.exec(l.bind("n", idMovAlmacen));
        while (q.next()) {
            LineaDocumentoStock x;
            x.refMatProveedor = q.value(0).toString().trimmed();
            x.bdMat = q.value(1).toInt();
            x.material = q.value(2).toString().trimmed();
            x.unidad = q.value(3).toString().trimmed();
            x.descMaterial = q.value(4).toString().trimmed();
            x.cantidad = q.value(5).toDouble();
            x.cantidadPendiente = q.value(6).toDouble();
            x.precio = q.value(7).toDouble();
            x.dto1 = q.value(8).toDouble();
            x.dto2 = q.value(9).toDouble();
            // Recomputed with the same function antesDeGrabar uses, so the list and its footer
            // agree with what a later posting of the line gives; the stored total is not read.
            x.total = Total_Linea(x.precio, x.cantidad, x.dto1, x.dto2);
            x.stockActual = q.value(11).toDouble();
            x.stockCorrecto = q.value(12).toDouble();
            x.pedido = q.value(13).toInt();
            x.linPedido = q.value(14).toInt();
            x.cantidadPedida = q.value(15).toDouble();
            lineas << x;
        }
    }
    // In "EDITAR" material the site has consumed stays as received.
    const int tipo = tipoMov();
    // The site taking part in the movement, whichever end it is on, or 0 when the note concerns a
    // warehouse.
    const int obra = tipo == ProveedorAObra ? m_destino.proyecto : tipo == ObraAProveedor ? m_origen.proyecto : 0;
    QVector<bool> modificables;
    // Outside "EDITAR" every line is locked without asking the database, and with obra 0 every
    // line is free, because && and || stop early. The consumption check runs just for edited notes
    // that involve a site.
    for (const LineaDocumentoStock &x : lineas)
        modificables << (m_modo == QLatin1String("EDITAR") &&
                         (obra == 0 || !albaranes::Material_Consumido(c, obra, x.bdMat, x.material)));
    anadirLineas(lineas, modificables);
    // With one locked line the type and the destination are fixed too: changing the type would
    // empty the list, and another destination would move material the site has already used.
    if (m_modo == QLatin1String("EDITAR") && modificables.contains(false)) {
        cbTipo->setEnabled(false);
        sbDestino->setEnabled(false);
    }
    filaCambiada();
    retraducir();
    return true;
}

bool TFormComprasRecepcionesFicha::Generar_Desde_Pedido(int idPedido, QWidget *parent)
{
    TFormComprasRecepcionesFicha f(parent);
    // Kept in a member so that the lock lasts as long as the form and the destructor can release
    // it, also when the method leaves early.
    f.m_bloqueo = std::make_unique<db::TableDataset>(conexion(), QStringLiteral("BD_PEDIDOSCAB"));
    f.m_bloqueo->setObjectName(QStringLiteral("TbLkPedidosCab"));
    // The order stays locked until the form is freed; the posting updates its header under it.
    if (!core::BloquearRegistros(*f.m_bloqueo, QStringLiteral("IdPedido"), idPedido)) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        return false;
    }
    // This call enables the type list and both pickers, so it has to run before tomarPedido, which
    // disables them for this mode.
    f.prepararModo(QStringLiteral("GENERAR"));
    f.tomarPedido(idPedido, true);
    ui::dialogs().execDialog(&f);
    return f.m_guardado;
}

bool TFormComprasRecepcionesFicha::Nuevo_Albaran(QWidget *parent)
{
    TFormComprasRecepcionesFicha f(parent);
    f.prepararModo(QStringLiteral("NUEVO"));
    // Position 0 is supplier to site. The call also puts in the first blank line.
    f.Cambiar_Tipo(0);
    ui::dialogs().execDialog(&f);
    // True when at least one note was stored, since the form stays open between notes.
    return f.m_guardado;
}

void TFormComprasRecepcionesFicha::Consultar_Albaran(int idMovAlmacen, int tipoMov, QWidget *parent)
{
    TFormComprasRecepcionesFicha f(parent);
    f.prepararModo(QStringLiteral("VER"));
    // The type has to be the note's own, as cargar picks the end names by it. It is set first
    // because Cambiar_Tipo would wipe what cargar fills in.
    f.Cambiar_Tipo(albaranes::Posicion_De_Tipo(tipoMov));
    if (!f.cargar(idMovAlmacen))
        return;
    ui::dialogs().execDialog(&f);
}

bool TFormComprasRecepcionesFicha::Editar_Albaran(int idMovAlmacen, int tipoMov, QWidget *parent)
{
    TFormComprasRecepcionesFicha f(parent);
    f.prepararModo(QStringLiteral("EDITAR"));
    // Same order as in Consultar_Albaran, for the same reason; the type list can be changed
    // afterwards unless cargar finds consumed material.
    f.Cambiar_Tipo(albaranes::Posicion_De_Tipo(tipoMov));
    if (!f.cargar(idMovAlmacen))
        return false;
    ui::dialogs().execDialog(&f);
    return f.m_guardado;
}

bool TFormComprasRecepcionesFicha::Material_Consumido(int idProyect, int bdMat, const QString &codMat)
{
    // The same test cargar uses to lock lines, for asking about one material of a site without
    // loading a note.
    return albaranes::Material_Consumido(conexion(), idProyect, bdMat, codMat);
}

} // namespace kuvo::purchasing
