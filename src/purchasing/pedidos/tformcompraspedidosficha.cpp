/*
 * Implements the modal form that creates, edits or shows a purchase order to a supplier. Its
 * static entry points set the mode first, then start a blank order or load a stored one. The lines
 * live in an in-memory dataset behind the grid: a change to a description, reference or quantity
 * fills in related fields at once, and posting a line checks and completes it. Only saving writes
 * the order itself, header and lines together, through Guardar_Pedido. m_rellenando is raised
 * while code, not the user, writes a line, so those writes start no new lookup.
 */
#include "purchasing/pedidos/tformcompraspedidosficha.h"
#include "purchasing/pedidos/tformlistpedidosficha.h"

#include "purchasing/almacenes/tformseleccionalmacen.h"
#include "purchasing/comun/fichacompras.h"
#include "purchasing/pedidos/lineaspedido.h"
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

// A reference chosen in a picker: the line's material, unit, supplier's description, price and
// discounts; the total comes at the post.
void tomarReferencia(LineaPedido &l, const ReferenciaElegida &r)
{
    // The supplier's reference and the quantity are left alone. Elegir_Referencia sets the
    // reference itself, while campoCambiado keeps the one the user typed.
    l.bdMat = r.bdMat;
    l.material = r.codMat;
    l.unidad = r.unidad;
    l.descMaterial = r.descMatProveedor;
    l.precio = r.precio;
    l.dto1 = r.dto1;
    l.dto2 = r.dto2;
    l.total = 0;
}

} // namespace

// Builds the widgets and the line dataset and connects them, but sets no mode and loads no order.
// The static methods must call prepararModo before showing the form.
TFormComprasPedidosFicha::TFormComprasPedidosFicha(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormComprasPedidosFicha"));
    const auto etiqueta = [this](const char *nombre) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    const auto caja = [this](const char *nombre) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(true);
        return e;
    };
    // Auto-default is off because a QDialog otherwise presses such a button on Enter, which could
    // start an action while the user is typing in a field.
    const auto boton = [this](const char *nombre, void (TFormComprasPedidosFicha::*accion)()) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    const auto fecha = [this](const char *nombre) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    lbProveedor = etiqueta("lbProveedor");
    edProveedor = caja("edProveedor");
    sbProveedor = boton("sbProveedor", &TFormComprasPedidosFicha::Elegir_Proveedor);
    lbNumero = etiqueta("lbNumero");
    edNumero = caja("edNumero");
    lbFecha = etiqueta("lbFecha");
    deFecha = fecha("deFecha");
    lbEntrega = etiqueta("lbEntrega");
    deEntrega = fecha("deEntrega");
    lbDestino = etiqueta("lbDestino");
    edDestino = caja("edDestino");
    sbDestino = boton("sbDestino", &TFormComprasPedidosFicha::Elegir_Destino);
    lbTipo = etiqueta("lbTipo");
    cbTipo = new QComboBox(this);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    // Two blank entries, because retraducir sets their texts by index and needs them to exist.
    // Index 0 is an order served to a site and index 1 one served to a warehouse; the rest of the
    // form relies on this order.
    cbTipo->addItems({QString(), QString()});
    // QComboBox emits activated only when the user picks an entry, so the setCurrentIndex inside
    // Cambiar_Tipo does not come back here. Code that sets the index itself must also call
    // Cambiar_Tipo to reset the destination.
    connect(cbTipo, &QComboBox::activated, this, [this](int i) { Cambiar_Tipo(i); });

    taListaMateriales = new db::MemDataset(this);
    taListaMateriales->setObjectName(QStringLiteral("taListaMateriales"));
    using T = db::FieldType;
    // The order of these fields matters: cargar builds its rows by position, fourteen selected
    // columns and then CantidadPendiente. A field added or moved here needs the same change in
    // that SELECT and in its column count.
    for (const auto &[nombre, tipo, largo] :
         {std::tuple{"IdPedido", T::Integer, 0}, std::tuple{"IdLinPedido", T::Integer, 0},
          std::tuple{"RefMatProveedor", T::String, 25}, std::tuple{"BdMat", T::Integer, 0},
          std::tuple{"CodMat", T::String, 10}, std::tuple{"Unidad", T::String, 4},
          std::tuple{"DescMaterial", T::String, 110}, std::tuple{"CantidadPedida", T::Float, 0},
          std::tuple{"CantidadRecibida", T::Float, 0}, std::tuple{"Precio", T::Float, 0},
          std::tuple{"Dto1", T::Float, 0}, std::tuple{"Dto2", T::Float, 0}, std::tuple{"Total", T::Float, 0},
          std::tuple{"FlagPendiente", T::Boolean, 0}, std::tuple{"CantidadPendiente", T::Float, 0}})
        taListaMateriales->addField(QLatin1String(nombre), tipo, largo);
    // Writes the defaults of a new line with the flag raised; without it, each default would reach
    // campoCambiado as if the user had typed it and set off a material lookup.
    taListaMateriales->onNewRecord = [this](db::Dataset &) {
        m_rellenando = true;
        escribirLinea(lineas_pedido::Linea_Nueva());
        m_rellenando = false;
    };
    taListaMateriales->onFieldChange = [this](db::Dataset &, db::Field f) { campoCambiado(f.name()); };
    // Every post of a line passes through antesDeGrabar, which refuses it by throwing db::Abort.
    taListaMateriales->beforePost = [this](db::Dataset &) { antesDeGrabar(); };

    grLineas = new ui::DataGrid(this);
    grLineas->setObjectName(QStringLiteral("grLineas"));
    grLineas->setEditable(true);
    grLineas->setFitToWidth(true);
    grLineas->addBand({.name = QStringLiteral("Lista")});
    const auto importe = [](const char *mascara, int decimales, bool soloLectura) {
        return std::make_shared<ui::CurrencyEditor>(QLatin1String(mascara), decimales, soloLectura);
    };
    grLineas->addColumn({.name = QStringLiteral("RefMatProveedor"), .field = QStringLiteral("RefMatProveedor"),
                         .width = 110,
                         .editor = std::make_shared<ui::ButtonEditor>(
                             QStringLiteral("..."), [this](ui::DataGrid &, int) { Elegir_Referencia(); }, true)});
    // The list of units is fetched once, here, whereas the description column below is handed the
    // Familias function itself.
    grLineas->addColumn({.name = QStringLiteral("Unidad"), .field = QStringLiteral("Unidad"), .width = 60,
                         .editor = std::make_shared<ui::ComboEditor>(ficha_compras::Unidades(),
                                                                     ui::ComboEditor::Kind::FixedList)});
    grLineas->addColumn({.name = QStringLiteral("CodMat"), .field = QStringLiteral("CodMat"), .visible = false});
    grLineas->addColumn({.name = QStringLiteral("DescMaterial"), .field = QStringLiteral("DescMaterial"), .width = 300,
                         .editor = std::make_shared<ui::ComboEditor>(ficha_compras::Familias, ui::ComboEditor::Kind::Completion),
                         .fill = true});
    grLineas->addColumn({.name = QStringLiteral("CantidadPedida"), .field = QStringLiteral("CantidadPedida"),
                         .width = 80, .editor = importe("#,##0.00", 2, false)});
    // Read-only because it is derived: escribirLinea and campoCambiado recompute it from the
    // ordered and received quantities.
    grLineas->addColumn({.name = QStringLiteral("CantidadPendiente"), .field = QStringLiteral("CantidadPendiente"),
                         .width = 80, .editable = false, .editor = importe("#,##0.00", 2, true)});
    grLineas->addColumn({.name = QStringLiteral("Precio"), .field = QStringLiteral("Precio"), .width = 80,
                         .editor = importe("#,##0.00##", 4, false)});
    for (const char *d : {"Dto1", "Dto2"})
        grLineas->addColumn({.name = QLatin1String(d), .field = QLatin1String(d), .width = 55,
                             .editor = importe("#,##0.00", 2, false)});
    grLineas->addColumn({.name = QStringLiteral("Total"), .field = QStringLiteral("Total"), .width = 90,
                         .editable = false, .editor = importe("#,##0.00", 2, true)});
    grLineas->addColumn({.name = QStringLiteral("FlagPendiente"), .field = QStringLiteral("FlagPendiente"),
                         .width = 50, .editable = false, .editor = std::make_shared<ui::CheckEditor>()});
    grLineas->addFooterSum(QStringLiteral("Total"), QStringLiteral("Total"), QStringLiteral("#,##0.00"));
    grLineas->setDataset(taListaMateriales);

    sbNuevaLinea = boton("sbNuevaLinea", &TFormComprasPedidosFicha::Nueva_Linea);
    sbModificarLinea = boton("sbModificarLinea", &TFormComprasPedidosFicha::Modificar_Linea);
    sbBorrarLinea = boton("sbBorrarLinea", &TFormComprasPedidosFicha::Borrar_Linea);
    sbImprimir = new QPushButton(this);
    sbImprimir->setObjectName(QStringLiteral("sbImprimir"));
    sbImprimir->setAutoDefault(false);
    // Stays disabled until prepararModo decides; the click handler reads m_pedido when pressed, so
    // it prints the order loaded by then.
    sbImprimir->setEnabled(false);
    connect(sbImprimir, &QPushButton::clicked, this, [this] { TFormListPedidosFicha::Imprimir_Pedido(m_pedido, this); });
    sbRegistrar = new QPushButton(this);
    sbRegistrar->setObjectName(QStringLiteral("sbRegistrar"));
    sbRegistrar->setAutoDefault(false);
    connect(sbRegistrar, &QPushButton::clicked, this, [this] { sbRegistrarClick(); });
    sbCancelar = new QPushButton(this);
    sbCancelar->setObjectName(QStringLiteral("sbCancelar"));
    sbCancelar->setAutoDefault(false);
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *cabecera = new QGridLayout;
    cabecera->addWidget(lbProveedor, 0, 0);
    cabecera->addWidget(edProveedor, 0, 1);
    cabecera->addWidget(sbProveedor, 0, 2);
    cabecera->addWidget(lbNumero, 0, 3);
    cabecera->addWidget(edNumero, 0, 4);
    cabecera->addWidget(lbFecha, 0, 5);
    cabecera->addWidget(deFecha, 0, 6);
    cabecera->addWidget(lbDestino, 1, 0);
    cabecera->addWidget(edDestino, 1, 1);
    cabecera->addWidget(sbDestino, 1, 2);
    cabecera->addWidget(lbEntrega, 1, 5);
    cabecera->addWidget(deEntrega, 1, 6);
    cabecera->addWidget(lbTipo, 2, 0);
    cabecera->addWidget(cbTipo, 2, 1);
    cabecera->setColumnStretch(1, 1);
    ficha_compras::Montar(*this, cabecera, {sbNuevaLinea, sbModificarLinea, sbBorrarLinea}, grLineas, sbImprimir,
                          sbRegistrar, sbCancelar);

    taListaMateriales->open();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormComprasPedidosFicha::~TFormComprasPedidosFicha()
{
    // The grid goes first: it must not hear of the lines closing.
    delete grLineas;
    grLineas = nullptr;
    // Only Editar_Pedido creates m_bloqueo, so this ends the header lock of an edited order and
    // does nothing in the other modes.
    if (m_bloqueo)
        core::CerrarTabla(*m_bloqueo);
}

// Sets every caption from the current language, but also from the order type, the mode and the
// pending flag. That is why it runs again after any of these change, not just when the language
// does.
void TFormComprasPedidosFicha::retraducir()
{
    setWindowTitle(cbTipo->currentIndex() == 1 ? tr("Pedido a proveedor a servir en almacén", "IDS_77")
                                               : tr("Pedido a proveedor a servir en obra", "IDS_1"));
    // The suffix needs m_pendiente, which cargar reads from the header; cargar therefore calls
    // retraducir once more at its end.
    if (m_modo == QLatin1String("CONSULTA") && m_pendiente)
        setWindowTitle(windowTitle() + tr(" - (Pendiente) ", "IDS_52"));
    lbProveedor->setText(tr("Proveedor:", "IDS_78"));
    lbNumero->setText(tr("Nº Pedido:", "IDS_80"));
    lbDestino->setText(cbTipo->currentIndex() == 1 ? tr("Almacén:", "IDS_82") : tr("Obra:", "IDS_79"));
    lbFecha->setText(tr("Fecha:"));
    lbEntrega->setText(tr("Fecha Entrega:"));
    lbTipo->setText(tr("Tipo de Pedido a Realizar:"));
    cbTipo->setItemText(0, tr("De proveedor a servir en obra"));
    cbTipo->setItemText(1, tr("De proveedor a servir en almacén"));
    grLineas->setBandCaption(QStringLiteral("Lista"), tr("Lista de materiales"));
    const std::pair<const char *, QString> titulos[] = {
        {"RefMatProveedor", tr("Ref. Proveedor")}, {"Unidad", tr("Ud.")},          {"DescMaterial", tr("Material")},
        {"CantidadPedida", tr("Cantidad")},       {"CantidadPendiente", tr("Cant. Pdte.")}, {"Precio", tr("Precio")},
        {"Dto1", tr("% Dto1")},                   {"Dto2", tr("% Dto2")},       {"Total", tr("Total")},
        {"FlagPendiente", tr("Pdte.?")}};
    for (const auto &[columna, titulo] : titulos)
        grLineas->setColumnCaption(QLatin1String(columna), titulo);
    sbProveedor->setText(QStringLiteral("..."));
    sbDestino->setText(QStringLiteral("..."));
    sbNuevaLinea->setText(tr("Nueva línea"));
    sbModificarLinea->setText(tr("Modificar línea"));
    sbBorrarLinea->setText(tr("Borrar línea"));
    sbImprimir->setText(tr("Imprimir"));
    sbRegistrar->setText(tr("Guardar"));
    sbCancelar->setText(m_modo == QLatin1String("CONSULTA") ? tr("Salir", "IDS_41") : tr("Cancelar"));
}

// Accepts "NUEVO", "EDITAR" or "CONSULTA". Only the last is treated apart here: it locks the
// inputs and the grid and hides the save button. The difference between the first two shows in
// sbRegistrarClick.
void TFormComprasPedidosFicha::prepararModo(const QString &modo)
{
    m_modo = modo;
    const bool consulta = modo == QLatin1String("CONSULTA");
    for (QWidget *w : std::initializer_list<QWidget *>{sbNuevaLinea, sbModificarLinea, sbBorrarLinea, sbProveedor,
                                                       sbDestino, deFecha, deEntrega, cbTipo})
        w->setEnabled(!consulta);
    sbRegistrar->setVisible(!consulta);
    // Only a stored order, as shown, prints.
    sbImprimir->setEnabled(consulta);
    grLineas->setEditable(!consulta);
    grLineas->setAllowAppend(!consulta);
    grLineas->setAllowInsert(!consulta);
    // The mode decides whether the closing button reads as leaving or as cancelling, so the
    // captions are refreshed.
    retraducir();
}

// Sets the type and forgets the destination, since a site makes no sense for a warehouse order and
// the reverse. Project 0 and warehouse "-" stand for "not chosen", the pair sbRegistrarClick
// tests. Any type other than 1 counts as 0. Call it before cargar, never after, or the loaded
// destination is lost.
void TFormComprasPedidosFicha::Cambiar_Tipo(int tipo)
{
    cbTipo->setCurrentIndex(tipo == 1 ? 1 : 0);
    m_proyecto = 0;
    m_almacen = QStringLiteral("-");
    edDestino->clear();
    retraducir();
}

// Resets the form for a new order, both on first opening and after each save in "NUEVO" mode. The
// order type is kept, but its destination is cleared through Cambiar_Tipo.
void TFormComprasPedidosFicha::empezarPedido()
{
    m_proveedor = 0;
    edNumero->clear();
    edProveedor->clear();
    taListaMateriales->close();
    taListaMateriales->open();
    // Leaves a first line ready to fill in; its defaults come from onNewRecord.
    taListaMateriales->append();
    deFecha->setDate(QDate::currentDate());
    // Proposes delivery a week ahead: an order dated 1 March gets 8 March. The user may change
    // either date.
    deEntrega->setDate(QDate::currentDate().addDays(7));
    Cambiar_Tipo(cbTipo->currentIndex());
}

// Copies the current record into a LineaPedido. The line's ids, the received quantity and the
// pending fields are not part of the copy, so code that needs them must read the dataset.
LineaPedido TFormComprasPedidosFicha::leerLinea() const
{
    const db::MemDataset &t = *taListaMateriales;
    LineaPedido l;
    l.refMatProveedor = t.field("RefMatProveedor").asString();
    l.bdMat = t.field("BdMat").asInt();
    l.material = t.field("CodMat").asString();
    l.unidad = t.field("Unidad").asString();
    l.descMaterial = t.field("DescMaterial").asString();
    l.cantidadPedida = t.field("CantidadPedida").asDouble();
    l.precio = t.field("Precio").asDouble();
    l.dto1 = t.field("Dto1").asDouble();
    l.dto2 = t.field("Dto2").asDouble();
    l.total = t.field("Total").asDouble();
    return l;
}

// Writes a line over the current record. Each setValue can fire onFieldChange, so callers raise
// m_rellenando around the call.
void TFormComprasPedidosFicha::escribirLinea(const LineaPedido &l)
{
    const db::MemDataset &t = *taListaMateriales;
    t.field("RefMatProveedor").setValue(l.refMatProveedor);
    t.field("BdMat").setValue(l.bdMat);
    t.field("CodMat").setValue(l.material);
    // The Unidad field holds four characters, so a longer unit is cut: "METROS" would be stored as
    // "METR".
    t.field("Unidad").setValue(l.unidad.left(4));
    t.field("DescMaterial").setValue(l.descMaterial);
    t.field("CantidadPedida").setValue(l.cantidadPedida);
    t.field("Precio").setValue(l.precio);
    t.field("Dto1").setValue(l.dto1);
    t.field("Dto2").setValue(l.dto2);
    t.field("Total").setValue(l.total);
    t.field("FlagPendiente").setValue(true);
    // A new record has no received quantity yet and gets zero; a loaded line keeps what has
    // already been received.
    if (t.field("CantidadRecibida").isNull())
        t.field("CantidadRecibida").setValue(0.0);
    // Never below zero: 10 ordered with 4 received leaves 6 pending, while 3 ordered with 4
    // received leaves 0.
    t.field("CantidadPendiente")
        .setValue(std::max(l.cantidadPedida - t.field("CantidadRecibida").asDouble(), 0.0));
}

void TFormComprasPedidosFicha::Elegir_Proveedor()
{
    // References belong to one supplier, so once a line has one, changing the supplier would leave
    // it pointing at the wrong catalogue. With no supplier yet, the choice is still allowed.
    if (m_proveedor != 0 && ficha_compras::Alguna_Referencia(*taListaMateriales)) {
        core::MostrarMensajeAviso(
            tr("No puede cambiar el proveedor, una vez ha indicado referencias del mismo en el pedido. ", "IDS_215"));
        return;
    }
    int nreg = 0;
    QString nombre;
    // Zero means nothing was picked, and the present supplier stays as it was.
    if (projects::TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre) == 0)
        return;
    m_proveedor = nreg;
    edProveedor->setText(nombre);
    Modificar_Linea();
}

// Asks for a project or a warehouse according to the order type and stores only that one;
// Cambiar_Tipo has already reset the other. Cancelling either picker keeps the previous
// destination.
void TFormComprasPedidosFicha::Elegir_Destino()
{
    if (cbTipo->currentIndex() == 0) {
        int id = 0;
        QString texto;
        if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, texto, 0) == 0)
            return;
        m_proyecto = id;
        edDestino->setText(ficha_compras::Texto_Proyecto(texto));
    } else {
        QString descripcion;
        const QString codigo = TFormSeleccionAlmacen::Elegir_Almacen(descripcion, this);
        if (codigo.isEmpty())
            return;
        m_almacen = codigo;
        edDestino->setText(descripcion);
    }
}

void TFormComprasPedidosFicha::Nueva_Linea()
{
    // A line still being edited must post first; if antesDeGrabar refuses it, no new line is added
    // and the user stays on the faulty one.
    if (grabarLineaPendiente())
        taListaMateriales->append();
}

void TFormComprasPedidosFicha::Modificar_Linea() { ficha_compras::Modificar_Linea(*taListaMateriales); }

void TFormComprasPedidosFicha::Borrar_Linea()
{
    // The record is removed only when Descartar_Linea_Nueva returns true; otherwise nothing more
    // is done here.
    if (ficha_compras::Descartar_Linea_Nueva(*taListaMateriales))
        taListaMateriales->remove();
}

void TFormComprasPedidosFicha::Elegir_Referencia()
{
    // Checked here as well as in the grid's settings, so the picker cannot alter an order that is
    // only being consulted.
    if (m_modo == QLatin1String("CONSULTA"))
        return;
    if (m_proveedor == 0) {
        core::MostrarMensajeAviso(
            tr("Debe indicar un proveedor antes de mostrar las referencias existentes del mismo", "IDS_221"));
        return;
    }
    Modificar_Linea();
    const ReferenciaElegida r = TFormSeleccionRefProv::Elegir_Referencia(m_proveedor, this);
    if (r.vacia())
        return;
    // Starts from the line as it stands, so the quantity already typed survives the choice of a
    // reference.
    LineaPedido l = leerLinea();
    tomarReferencia(l, r);
    l.refMatProveedor = r.refProveedor;
    // Without the flag, writing RefMatProveedor would run campoCambiado and search again for the
    // reference just picked.
    m_rellenando = true;
    escribirLinea(l);
    m_rellenando = false;
}

// Reacts to what the user types in a line. A quantity updates the pending amount, a description or
// a reference looks up the material, and other fields are ignored. The lookups work on a copy,
// written back in one go at the end.
void TFormComprasPedidosFicha::campoCambiado(const QString &campo)
{
    if (m_rellenando)
        return;
    const bool descripcion = campo.compare(QLatin1String("DescMaterial"), Qt::CaseInsensitive) == 0;
    const bool referencia = campo.compare(QLatin1String("RefMatProveedor"), Qt::CaseInsensitive) == 0;
    if (campo.compare(QLatin1String("CantidadPedida"), Qt::CaseInsensitive) == 0) {
        // Only the pending quantity is rewritten, with no lookup: changing 10 to 12 with 4
        // received moves it from 6 to 8.
        m_rellenando = true;
        taListaMateriales->field("CantidadPendiente")
            .setValue(std::max(taListaMateriales->field("CantidadPedida").asDouble() -
                                   taListaMateriales->field("CantidadRecibida").asDouble(),
                               0.0));
        m_rellenando = false;
        return;
    }
    if (!descripcion && !referencia)
        return;
    LineaPedido l = leerLinea();
    db::Connection &c = conexion();
    if (descripcion) {
        const QString texto = l.descMaterial.trimmed();
        // The old material code no longer matches the new text, so it is dropped before the
        // search; if nothing is found, the line does not keep it.
        l.material.clear();
        // A description that belongs to a material family is resolved through Material_De_Familia,
        // and the line is emptied when that returns false. Other texts are searched by
        // description, with the current supplier.
        const QString familia = lineas_pedido::Familia_De_Descripcion(c, texto);
        if (!familia.isEmpty()) {
            if (!ficha_compras::Material_De_Familia(familia, texto, m_proveedor, l))
                lineas_pedido::Vaciar_Linea(l);
        } else {
            lineas_pedido::Buscar_Por_Descripcion(c, m_proveedor, texto, l);
        }
    } else {
        // Unlinks the line from its material first. If the reference was erased, the search is
        // skipped and the line keeps its description, price and quantity, but no material.
        l.bdMat = 0;
        l.material.clear();
        if (!l.refMatProveedor.trimmed().isEmpty()) {
            if (m_proveedor == 0) {
                core::MostrarMensajeAviso(
                    tr("Debe indicar el proveedor antes de poder introducir una referencia.", "IDS_195"));
                lineas_pedido::Vaciar_Linea(l);
            } else if (lineas_pedido::Buscar_Por_Referencia(c, m_proveedor, l.refMatProveedor, l) ==
                       lineas_pedido::Referencias::Varias) {
                // Several materials share the reference, so the user decides. Cancelling clears
                // the reference, so an ambiguous one is not left on the line; choosing keeps the
                // typed reference and takes the rest from the picker.
                const ReferenciaElegida r =
                    TFormSeleccionMaterialRefProv::Elegir_Material_Referencia(l.refMatProveedor, this);
                if (r.vacia()) {
                    l.refMatProveedor.clear();
                } else {
                    tomarReferencia(l, r);
                }
            }
        }
    }
    m_rellenando = true;
    escribirLinea(l);
    m_rellenando = false;
}

// Last step before a line is stored in the dataset: checks it, completes it and writes it back.
// Throwing db::Abort stops the post, and as the work is done on a copy, a refused line keeps what
// the user typed.
void TFormComprasPedidosFicha::antesDeGrabar()
{
    LineaPedido l = leerLinea();
    // The check comes before Completar_Linea, which may create the line's material in the
    // database; a line that fails it must not get that far.
    const QString motivo = lineas_pedido::Comprobar_Linea(l);
    if (!motivo.isEmpty()) {
        core::MostrarMensajeAviso(motivo);
        throw db::Abort();
    }
    try {
        lineas_pedido::Completar_Linea(conexion(), m_proveedor, m_modo != QLatin1String("CONSULTA"), l);
    } catch (const pricedb::ErrorMateriales &e) {
        core::MostrarMensajeError(e.texto());
        throw db::Abort();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(tr("No se ha podido crear el material de la línea.") + u'\n' + e.message());
        throw db::Abort();
    }
    // Puts the completed values back into the record about to be posted, with lookups held off.
    m_rellenando = true;
    escribirLinea(l);
    m_rellenando = false;
}

bool TFormComprasPedidosFicha::grabarLineaPendiente()
{
    return ficha_compras::Grabar_Linea_Pendiente(*grLineas, *taListaMateriales);
}

// Checks the order, saves it and reports its number. Each failed check returns false with the form
// still open and its contents kept.
bool TFormComprasPedidosFicha::sbRegistrarClick()
{
    // Posts the line being edited first, so that the loop below reads it already checked and
    // completed.
    if (!grabarLineaPendiente())
        return false;
    if (m_proveedor == 0) {
        core::MostrarMensajeAviso(tr("Debe indicar el proveedor al que hace el pedido.", "IDS_87"));
        return false;
    }
    // Both values still at their "not chosen" marks means no destination was picked since
    // Cambiar_Tipo last reset them.
    if (m_proyecto == 0 && m_almacen == QLatin1String("-")) {
        core::MostrarMensajeAviso(tr("Debe indicar el destino del material.", "IDS_88"));
        return false;
    }
    QVector<LineaPedido> lineas;
    bool sinPrecio = false;
    // Walks the dataset from the start because leerLinea only sees the current record. One line
    // priced at exactly 0 is enough to raise the question below.
    for (bool mas = taListaMateriales->first(); mas && !taListaMateriales->eof(); mas = taListaMateriales->next()) {
        lineas << leerLinea();
        sinPrecio = sinPrecio || lineas.back().precio == 0;
    }
    if (lineas.isEmpty()) {
        core::MostrarMensajeAviso(tr("La lista de materiales está vacía. ", "IDS_89"));
        return false;
    }
    // The question offers to fill in the missing prices, so a yes stops the save and a no goes on
    // with the zero prices.
    if (sinPrecio &&
        core::PreguntarSiNo(tr("Alguna de las líneas introducidas tiene precio cero. ", "IDS_90") + u'\n' +
                            tr("Si no indica todos los precios, el control de costes y la valoración de existencias ",
                               "IDS_91") +
                            u'\n' + tr("posterior, no le proporcionarán información correcta. ", "IDS_92") + u'\n' +
                            tr("¿Quiere indicar los precios que faltan? ", "IDS_93")))
        return false;
    CabeceraPedido cab;
    cab.proveedor = m_proveedor;
    cab.fecha = deFecha->date();
    // The combo's index is stored as the type, 0 for a site and 1 for a warehouse. Both
    // destination fields are passed on.
    cab.tipoPedido = cbTipo->currentIndex();
    cab.proyecto = m_proyecto;
    cab.almacen = m_almacen;
    cab.fechaEntrega = deEntrega->date();
    const bool editar = m_modo == QLatin1String("EDITAR");
    int numero = 0;
    try {
        // "EDITAR" keeps the header's lock through the whole save.
        numero = Guardar_Pedido(conexion(), cab, lineas, editar ? m_pedido : 0);
    } catch (const db::DbError &) {
        // The lines and the header stay on screen, so the user can try again without retyping.
        core::MostrarMensajeError(tr("No se ha podido guardar el pedido. Inténtelo de nuevo. ", "IDS_131"));
        return false;
    }
    // Stays true once set. In "NUEVO" mode one form can save several orders, and a single one is
    // enough for Nuevo_Pedido to report true.
    m_guardado = true;
    m_pedido = numero;
    core::MostrarMensajeInfo(tr("Operación finalizada correctamente. Pedido nº ", "IDS_127") + QString::number(numero) +
                             (editar ? tr(" modificado. ", "IDS_130") : tr(" creado. ", "IDS_128")));
    // An edited order closes the form, while a new one gives way to a blank order so the next can
    // be entered straight away.
    if (editar)
        accept();
    else
        empezarPedido();
    return true;
}

// Loads a stored order's header and lines. The caller must already have called prepararModo and
// Cambiar_Tipo: the combo, not the TipoPedido column, decides which destination text is shown.
// Returns false, after a notice, if the order does not exist.
bool TFormComprasPedidosFicha::cargar(int idPedido)
{
    // The outer joins keep the header even when its supplier, warehouse or project has no matching
    // row; the name is then just blank.
    db::SqlStatement s("SELECT c.Proveedor, c.Fecha, c.TipoPedido, c.Proyecto, c.Almacen, c.FechaEntrega, "
                       "c.FlagPendiente, p.NOM, a.DESC_ALMACEN, j.DESCRIP FROM BD_PEDIDOSCAB c LEFT OUTER JOIN "
                       "BD_PROVE p ON p.NREG = c.Proveedor LEFT OUTER JOIN BD_ALMACENES a ON a.ALMACEN = c.Almacen "
                       "LEFT OUTER JOIN PROYECT j ON j.IDPROYECT = c.Proyecto WHERE c.IdPedido = :n");
    db::Connection &c = conexion();
    const QVariantList v = c.firstRow(s.bind("n", idPedido));
    if (v.isEmpty()) {
        core::MostrarMensajeAviso(tr("Pedido inexistente. ", "IDS_11"));
        return false;
    }
    m_pedido = idPedido;
    m_proveedor = v.value(0).toInt();
    deFecha->setDate(v.value(1).toDate());
    m_proyecto = v.value(3).toInt();
    m_almacen = v.value(4).toString().trimmed();
    deEntrega->setDate(v.value(5).toDate());
    m_pendiente = v.value(6).toBool();
    edProveedor->setText(v.value(7).toString().trimmed());
    // Column 8 is the warehouse's description and column 9 the project's; the order type picks
    // between them.
    edDestino->setText((cbTipo->currentIndex() == 1 ? v.value(8) : v.value(9)).toString().trimmed());
    edNumero->setText(QString::number(idPedido));
    db::SqlStatement l("SELECT IdPedido, IdLinPedido, RefMatProveedor, BdMat, Material, Unidad, DescMaterial, "
                       "CantidadPedida, CantidadRecibida, Precio, Dto1, Dto2, Total, FlagPendiente FROM BD_PEDIDOSLIN "
                       "WHERE IdPedido = :n ORDER BY IdPedido, IdLinPedido");
    core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Cargando materiales...", "IDS_22"));
    QSqlQuery q = c.exec(l.bind("n", idPedido));
    std::vector<QVariantList> filas;
    while (q.next()) {
        QVariantList f;
        // The fourteen columns follow the SELECT, which matches the order of the dataset's fields;
        // Material there fills CodMat.
        for (int i = 0; i < 14; ++i)
            f << q.value(i);
        // The fifteenth value is the pending quantity, which is not read from the table: column 7,
        // ordered, less column 8, received, and never below zero.
        f << std::max(q.value(7).toDouble() - q.value(8).toDouble(), 0.0);
        filas.push_back(f);
    }
    taListaMateriales->close();
    taListaMateriales->openRows(filas);
    // Now that m_pendiente is known, the window title can show it.
    retraducir();
    return true;
}

// Shows a blank order, served to a site by default. The result is m_guardado and not the dialog's
// own, because saving a new order does not close the form and the user leaves it by cancelling.
bool TFormComprasPedidosFicha::Nuevo_Pedido(QWidget *parent)
{
    TFormComprasPedidosFicha f(parent);
    f.prepararModo(QStringLiteral("NUEVO"));
    f.cbTipo->setCurrentIndex(0);
    f.empezarPedido();
    ui::dialogs().execDialog(&f);
    return f.m_guardado;
}

bool TFormComprasPedidosFicha::Editar_Pedido(int idPedido, int tipoPedido, QWidget *parent)
{
    TFormComprasPedidosFicha f(parent);
    // The lock is taken before the order is read, so the data shown cannot be an older state than
    // the one locked. Every return below frees f, and its destructor closes the table.
    f.m_bloqueo = std::make_unique<db::TableDataset>(conexion(), QStringLiteral("BD_PEDIDOSCAB"));
    f.m_bloqueo->setObjectName(QStringLiteral("TbLkPedidosCab"));
    // The header stays locked until the form is freed, through the whole save.
    if (!core::BloquearRegistros(*f.m_bloqueo, QStringLiteral("IdPedido"), idPedido)) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        return false;
    }
    f.prepararModo(QStringLiteral("EDITAR"));
    f.Cambiar_Tipo(tipoPedido);
    if (!f.cargar(idPedido))
        return false;
    ui::dialogs().execDialog(&f);
    return f.m_guardado;
}

// Read-only view, so it takes no lock and returns nothing. The mode is set before loading so that
// the title can mark a pending order.
void TFormComprasPedidosFicha::Consultar_Pedido(int idPedido, int tipoPedido, QWidget *parent)
{
    TFormComprasPedidosFicha f(parent);
    f.prepararModo(QStringLiteral("CONSULTA"));
    f.Cambiar_Tipo(tipoPedido);
    if (!f.cargar(idPedido))
        return;
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
