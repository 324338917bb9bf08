/*
 * Shows one stock movement in a dialog to enter, modify or view it, and deletes one without a
 * window. The static entries set the mode, then the type, then load the stored data, in that
 * order, because setting the type empties the form. A transfer takes typed quantities from an
 * origin to a destination, while a count lists one place's stock to be corrected. The lines live
 * in an in-memory table whose events fill in materials and totals; an edited document reaches the
 * database only when sbRegistrarClick gathers it and registers it.
 */
#include "purchasing/movimientos/tformmovimientosalmacenficha.h"

#include "purchasing/albaranes/tformseleccionstock.h"
#include "purchasing/almacenes/tformseleccionalmacen.h"
#include "purchasing/comun/fichacompras.h"
#include "purchasing/movimientos/movimientosalmacen.h"
#include "purchasing/movimientos/tformalmacenesmovimientosfichainfo.h"
#include "purchasing/movimientos/tformlistmovsalmacenficha.h"
#include "purchasing/pedidos/lineaspedido.h"
#include "purchasing/pedidos/pedidosdatos.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/lib/mensajes.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grideditors.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace kuvo::purchasing {

namespace {

db::Connection &conexion() { return projects::Conexion_Maestros(); }

// The table's fields are created in this order and anadirLineas passes its rows by position, so a
// field added or moved here must be added or moved there too.
constexpr const char *Campos[] = {"RefMatProveedor", "BdMat",  "CodMat", "Unidad", "DescMaterial",
                                  "Cantidad",        "Precio", "Dto1",   "Dto2",   "Total",
                                  "StockActual",     "StockCorrecto"};

} // namespace

TFormMovimientosAlmacenFicha::TFormMovimientosAlmacenFicha(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormMovimientosAlmacenFicha"));
    const auto etiqueta = [this](const char *nombre) { return ficha_compras::Etiqueta(this, nombre); };
    const auto caja = [this](const char *nombre, bool soloLectura) {
        return ficha_compras::Caja(this, nombre, soloLectura);
    };
    // accion may be null: the button is then connected by hand further down, as with sbRegistrar,
    // whose slot returns a value and does not fit this signature.
    const auto boton = [this](const char *nombre, void (TFormMovimientosAlmacenFicha::*accion)()) {
        QPushButton *b = ficha_compras::Boton(this, nombre);
        if (accion)
            connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    lbTipo = etiqueta("lbTipo");
    coTipoMovimiento = new QComboBox(this);
    coTipoMovimiento->setObjectName(QStringLiteral("coTipoMovimiento"));
    // The items only take their places here, one per entry of movimientos::Tipos(); retraducir
    // writes their texts.
    for (qsizetype i = 0; i < movimientos::Tipos().size(); ++i)
        coTipoMovimiento->addItem(QString());
    // activated comes only from the user's choice, so the setCurrentIndex inside
    // coTipoMovimientoChange does not call it again. It also comes when the same type is chosen
    // once more, which empties the form as well.
    connect(coTipoMovimiento, &QComboBox::activated, this, [this](int i) { coTipoMovimientoChange(i); });
    lbOrigen = etiqueta("lbOrigen");
    deOrigen = caja("deOrigen", true);
    sbSelOrigen = boton("sbSelOrigen", &TFormMovimientosAlmacenFicha::sbSelOrigenClick);
    lbDestino = etiqueta("lbDestino");
    deDestino = caja("deDestino", true);
    sbSelDestino = boton("sbSelDestino", &TFormMovimientosAlmacenFicha::sbSelDestinoClick);
    lbDocumento = etiqueta("lbDocumento");
    deDocumento = caja("deDocumento", false);
    deDocumento->setMaxLength(25);
    lbFecha = etiqueta("lbFecha");
    dtFecha = new QDateEdit(this);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setCalendarPopup(true);
    dtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));

    taListaMateriales = new db::MemDataset(this);
    taListaMateriales->setObjectName(QStringLiteral("taListaMateriales"));
    using T = db::FieldType;
    for (const char *campo : Campos) {
        const QLatin1String n(campo);
        const bool texto = n == QLatin1String("RefMatProveedor") || n == QLatin1String("CodMat") ||
                           n == QLatin1String("Unidad") || n == QLatin1String("DescMaterial");
        // Only text fields have a length. Unidad holds 4 characters, which is why rellenarLinea
        // and anadirLineas cut the unit with left(4).
        const int largo = n == QLatin1String("RefMatProveedor") ? 25
                          : n == QLatin1String("CodMat")        ? 10
                          : n == QLatin1String("Unidad")        ? 4
                          : n == QLatin1String("DescMaterial")  ? 110
                                                                : 0;
        taListaMateriales->addField(n, texto ? T::String : n == QLatin1String("BdMat") ? T::Integer : T::Float, largo);
    }
    // A new line starts with the default unit and the prompt in place of a description. Going
    // through rellenarLinea keeps that prompt from being looked up as a material.
    taListaMateriales->onNewRecord = [this](db::Dataset &) {
        LineaDocumentoStock l;
        vaciarLinea(l);
        rellenarLinea(l);
    };
    taListaMateriales->onFieldChange = [this](db::Dataset &, db::Field f) { campoCambiado(f.name()); };
    // antesDeGrabar may throw db::Abort, and the line is then not posted.
    taListaMateriales->beforePost = [this](db::Dataset &) { antesDeGrabar(); };

    grListaMateriales = new ui::DataGrid(this);
    grListaMateriales->setObjectName(QStringLiteral("grListaMateriales"));
    grListaMateriales->setEditable(true);
    grListaMateriales->setFitToWidth(true);
    grListaMateriales->addBand({.name = QStringLiteral("Lista")});
    const auto numero = [](bool soloLectura) {
        return std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00"), 2, soloLectura);
    };
    for (const char *oculta : {"RefMatProveedor", "BdMat", "CodMat"})
        grListaMateriales->addColumn(
            {.name = QLatin1String(oculta), .field = QLatin1String(oculta), .visible = false, .editable = false});
    grListaMateriales->addColumn({.name = QStringLiteral("Unidad"), .field = QStringLiteral("Unidad"), .width = 29,
                                  .editable = false});
    // Kept in a member because coTipoMovimientoChange takes this editor off the column for a count
    // and puts the same one back for a transfer.
    m_editorMaterial = std::make_shared<ui::ButtonEditor>(
        QStringLiteral("..."), [this](ui::DataGrid &, int) { Elegir_Stock_Origen(); }, true);
    m_editorMaterial->setCompletion(ficha_compras::Familias);
    grListaMateriales->addColumn({.name = QStringLiteral("DescMaterial"), .field = QStringLiteral("DescMaterial"),
                                  .width = 490, .editor = m_editorMaterial, .fill = true});
    grListaMateriales->addColumn({.name = QStringLiteral("StockActual"), .field = QStringLiteral("StockActual"),
                                  .width = 87, .editable = false, .editor = numero(true)});
    grListaMateriales->addColumn({.name = QStringLiteral("Cantidad"), .field = QStringLiteral("Cantidad"), .width = 77,
                                  .editor = numero(false)});
    grListaMateriales->addColumn({.name = QStringLiteral("StockCorrecto"), .field = QStringLiteral("StockCorrecto"),
                                  .width = 100, .editor = numero(false)});
    // Cost, discounts and total travel with each line and feed Total_Linea, but no type of
    // movement makes these columns visible.
    for (const char *oculta : {"Precio", "Dto1", "Dto2"})
        grListaMateriales->addColumn({.name = QLatin1String(oculta), .field = QLatin1String(oculta), .visible = false,
                                      .editor = numero(false)});
    grListaMateriales->addColumn({.name = QStringLiteral("Total"), .field = QStringLiteral("Total"), .visible = false,
                                  .editable = false, .editor = numero(true)});
    grListaMateriales->addFooterSum(QStringLiteral("Total"), QStringLiteral("Total"), QStringLiteral("#,##0.00"));
    grListaMateriales->setDataset(taListaMateriales);

    sbNuevoMaterial = boton("sbNuevoMaterial", &TFormMovimientosAlmacenFicha::sbNuevoMaterialClick);
    sbModificarMaterial = boton("sbModificarMaterial", &TFormMovimientosAlmacenFicha::sbModificarMaterialClick);
    sbEliminarMaterial = boton("sbEliminarMaterial", &TFormMovimientosAlmacenFicha::sbEliminarMaterialClick);
    sbDescTipoMovimiento = boton("sbDescTipoMovimiento", nullptr);
    connect(sbDescTipoMovimiento, &QPushButton::clicked, this,
            [this] { TFormAlmacenesMovimientosFichaInfo::Mostrar(this); });
    sbImprimir = boton("sbImprimir", nullptr);
    // m_numero is read at the click, not when connecting, so it is the number that cargar has set
    // by then.
    connect(sbImprimir, &QPushButton::clicked, this, [this] { TFormListMovsAlmacenFicha::Imprimir(m_numero, this); });
    sbRegistrar = boton("sbRegistrar", nullptr);
    connect(sbRegistrar, &QPushButton::clicked, this, [this] { sbRegistrarClick(); });
    sbCancelar = boton("sbCancelar", nullptr);
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *cabecera = new QGridLayout;
    cabecera->addWidget(lbTipo, 0, 0);
    cabecera->addWidget(coTipoMovimiento, 0, 1);
    cabecera->addWidget(lbDocumento, 0, 3);
    cabecera->addWidget(deDocumento, 0, 4);
    cabecera->addWidget(lbOrigen, 1, 0);
    cabecera->addWidget(deOrigen, 1, 1);
    cabecera->addWidget(sbSelOrigen, 1, 2);
    cabecera->addWidget(lbFecha, 1, 3);
    cabecera->addWidget(dtFecha, 1, 4);
    cabecera->addWidget(lbDestino, 2, 0);
    cabecera->addWidget(deDestino, 2, 1);
    cabecera->addWidget(sbSelDestino, 2, 2);
    cabecera->setColumnStretch(1, 1);
    ficha_compras::Montar(*this, cabecera,
                          {sbNuevoMaterial, sbModificarMaterial, sbEliminarMaterial, sbDescTipoMovimiento},
                          grListaMateriales, sbImprimir, sbRegistrar, sbCancelar);
    resize(860, 560);

    // The table opens only after its fields, its events and the grid are in place.
    taListaMateriales->open();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormMovimientosAlmacenFicha::~TFormMovimientosAlmacenFicha()
{
    // The grid goes first: it must not hear of the lines closing.
    delete grListaMateriales;
    // Deleting the grid also took it out of the dialog's children, so Qt does not free it a second
    // time.
    grListaMateriales = nullptr;
}

// Turns the combo's position into a movement type. A position outside the list, such as the -1 of
// a combo with nothing chosen, gives ObraAAlmacen.
int TFormMovimientosAlmacenFicha::tipoMov() const
{
    return movimientos::Tipos().value(coTipoMovimiento->currentIndex(), ObraAAlmacen);
}

// Writes all the texts of the form. It serves more than a language change: the title and the place
// labels depend on the type, and the cancel button on the mode, so changing either of them ends
// with a call here.
void TFormMovimientosAlmacenFicha::retraducir()
{
    const int tipo = tipoMov();
    switch (tipo) {
    case ObraAAlmacen:
        setWindowTitle(tr("Entrega de material sobrante a almacén", "IDS_34"));
        break;
    case AlmacenAObra:
        setWindowTitle(tr("Suministro de almacén a obra", "IDS_35"));
        break;
    case AlmacenAAlmacen:
        setWindowTitle(tr("Movimientos entre almacenes", "IDS_36"));
        break;
    case ObraAObra:
        setWindowTitle(tr("Movimientos entre obras", "IDS_37"));
        break;
    case RegularizacionAlmacen:
        setWindowTitle(tr("Regularización de stocks de almacén", "IDS_38"));
        break;
    default:
        setWindowTitle(tr("Regularización de stocks en obra", "IDS_39"));
        break;
    }
    const QString obra = tr("Obra:", "IDS_40");
    const QString almacen = tr("Almacén:", "IDS_41");
    // The two counts set only the origin's label, because coTipoMovimientoChange hides the
    // destination for them.
    switch (tipo) {
    case ObraAAlmacen:
        lbOrigen->setText(obra);
        lbDestino->setText(almacen);
        break;
    case AlmacenAObra:
        lbOrigen->setText(almacen);
        lbDestino->setText(obra);
        break;
    case AlmacenAAlmacen:
        lbOrigen->setText(tr("Alm. Origen:", "IDS_46"));
        lbDestino->setText(tr("Alm. Destino:", "IDS_47"));
        break;
    case ObraAObra:
        lbOrigen->setText(tr("Obra Origen:", "IDS_49"));
        lbDestino->setText(tr("Obra Destino:", "IDS_50"));
        break;
    case RegularizacionAlmacen:
        lbOrigen->setText(almacen);
        break;
    default:
        lbOrigen->setText(obra);
        break;
    }
    lbTipo->setText(tr("Tipo:"));
    // These texts must stand in the order of movimientos::Tipos(), since tipoMov reads the type
    // from the position alone. Text and type would part if one list were reordered without the
    // other.
    const QString tipos[] = {tr("De obra a almacén (Material sobrante)"), tr("De almacén a obra (Suministro a obra)"),
                             tr("De almacén a almacén (Movimientos entre almacenes)"),
                             tr("De obra a obra (Movimientos entre obras)"), tr("Regularización en almacén"),
                             tr("Regularización en obra")};
    for (int i = 0; i < 6; ++i)
        coTipoMovimiento->setItemText(i, tipos[i]);
    lbDocumento->setText(tr("Referencia:", "IDS_42"));
    deDocumento->setToolTip(tr("Introduzca la referencia del documento o nº de albarán del proveedor"));
    lbFecha->setText(tr("Fecha:"));
    sbSelOrigen->setText(QStringLiteral("..."));
    sbSelOrigen->setToolTip(tr("Seleccionar el origen del material"));
    sbSelDestino->setText(QStringLiteral("..."));
    sbSelDestino->setToolTip(tr("Seleccionar el destino del material"));
    grListaMateriales->setBandCaption(QStringLiteral("Lista"), tr("Lista de materiales"));
    const std::pair<const char *, QString> titulos[] = {
        {"CodMat", tr("Código")},          {"Unidad", tr("Ud.")},
        {"DescMaterial", tr("Material")},  {"Cantidad", tr("Cantidad")},
        {"Precio", tr("Precio")},          {"Dto1", tr("% Dto.1")},
        {"Dto2", tr("% Dto.2")},           {"Total", tr("Total")},
        {"StockActual", tr("Stock Actual")}, {"StockCorrecto", tr("Stock Correcto")}};
    for (const auto &[columna, titulo] : titulos)
        grListaMateriales->setColumnCaption(QLatin1String(columna), titulo);
    sbNuevoMaterial->setText(tr("Nueva línea"));
    sbNuevoMaterial->setToolTip(tr("Añadir nueva línea de material"));
    sbModificarMaterial->setText(tr("Modificar línea"));
    sbModificarMaterial->setToolTip(tr("Modificar la línea de material seleccionada"));
    sbEliminarMaterial->setText(tr("Borrar línea"));
    sbEliminarMaterial->setToolTip(tr("Eliminar la línea de material seleccionada"));
    sbDescTipoMovimiento->setText(tr("Tipos de Movimiento de Almacén que puede Realizar"));
    sbImprimir->setText(tr("Imprimir"));
    sbImprimir->setToolTip(tr("Imprimir listado del documento"));
    sbRegistrar->setText(tr("Guardar"));
    // A movement that is only viewed has nothing to cancel, so the button offers to leave instead.
    sbCancelar->setText(m_modo.isEmpty() ? tr("Salir", "IDS_0") : tr("Cancelar"));
}

// Sets what the form allows: an empty mode views, "NUEVO" enters and "EDITAR" modifies. The last
// two look alike here and part in sbRegistrarClick, by the number they register under and by what
// follows a save. The type can also be changed while modifying; that empties the form but keeps
// m_numero, so the save still goes to the same movement.
void TFormMovimientosAlmacenFicha::prepararModo(const QString &modo)
{
    m_modo = modo;
    const bool ver = modo.isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{coTipoMovimiento, sbSelOrigen, sbSelDestino, sbNuevoMaterial,
                                                       sbModificarMaterial, sbEliminarMaterial, dtFecha})
        w->setEnabled(!ver);
    deDocumento->setReadOnly(ver);
    sbRegistrar->setVisible(!ver);
    // Only a stored movement shown as it is prints.
    sbImprimir->setEnabled(ver);
    grListaMateriales->setEditable(!ver);
    grListaMateriales->setAllowAppend(!ver);
    grListaMateriales->setAllowInsert(!ver);
    retraducir();
}

// Starts the form afresh for the type at this position: places, reference, date and lines are all
// dropped, and the columns are set for a transfer or a count. Whatever has to survive must
// therefore be loaded after this call, as cargar does.
void TFormMovimientosAlmacenFicha::coTipoMovimientoChange(int posicion)
{
    // A position outside the list is brought to its nearest end: with six types, -1 becomes 0 and
    // 6 becomes 5.
    coTipoMovimiento->setCurrentIndex(std::clamp(posicion, 0, int(movimientos::Tipos().size()) - 1));
    // The places go too, as a site chosen as origin does not suit a type that starts from a
    // warehouse.
    m_origen = LugarStock();
    m_destino = LugarStock();
    dtFecha->setDate(QDate::currentDate());
    for (QLineEdit *e : {deDocumento, deOrigen, deDestino})
        e->clear();
    // Closing and opening again empties the table, and one blank line is added to type into.
    // Loading a count's place or a stored movement replaces that line through anadirLineas.
    taListaMateriales->close();
    taListaMateriales->open();
    taListaMateriales->append();
    const int tipo = tipoMov();
    const bool cuenta = movimientos::Es_Regularizacion(tipo);
    for (QWidget *w : std::initializer_list<QWidget *>{lbDestino, deDestino, sbSelDestino})
        w->setVisible(!cuenta);
    grListaMateriales->setColumnVisible(QStringLiteral("Cantidad"), !cuenta);
    grListaMateriales->setColumnVisible(QStringLiteral("StockCorrecto"), cuenta);
    grListaMateriales->setColumnWidth(QStringLiteral("DescMaterial"), cuenta ? 416 : 490);
    grListaMateriales->setColumnWidth(QStringLiteral("StockActual"), cuenta ? 100 : 87);
    // A count's lines are the place's rows: its figures are typed, not its materials.
    grListaMateriales->setColumnEditable(QStringLiteral("DescMaterial"), !cuenta);
    // Nor is their stock picked: the cell loses its button.
    grListaMateriales->setColumnEditor(QStringLiteral("DescMaterial"), cuenta ? nullptr : m_editorMaterial);
    retraducir();
}

// Copies the table's current line into a structure, the reverse of rellenarLinea. Callers read,
// change and write back the whole line, so a field left out of either method would lose its value
// on the way.
LineaDocumentoStock TFormMovimientosAlmacenFicha::leerLinea() const
{
    const db::MemDataset &t = *taListaMateriales;
    LineaDocumentoStock l;
    l.refMatProveedor = t.field("RefMatProveedor").asString();
    l.bdMat = t.field("BdMat").asInt();
    l.material = t.field("CodMat").asString();
    l.unidad = t.field("Unidad").asString();
    l.descMaterial = t.field("DescMaterial").asString();
    l.cantidad = t.field("Cantidad").asDouble();
    l.precio = t.field("Precio").asDouble();
    l.dto1 = t.field("Dto1").asDouble();
    l.dto2 = t.field("Dto2").asDouble();
    l.total = t.field("Total").asDouble();
    l.stockActual = t.field("StockActual").asDouble();
    l.stockCorrecto = t.field("StockCorrecto").asDouble();
    return l;
}

// Writes every field of the structure into the current line, which must be open for editing or
// just added.
void TFormMovimientosAlmacenFicha::rellenarLinea(const LineaDocumentoStock &l)
{
    const db::MemDataset &t = *taListaMateriales;
    // Setting DescMaterial raises onFieldChange; without this flag campoCambiado would look the
    // material up again and call back here.
    m_rellenando = true;
    t.field("RefMatProveedor").setValue(l.refMatProveedor);
    t.field("BdMat").setValue(l.bdMat);
    t.field("CodMat").setValue(l.material);
    t.field("Unidad").setValue(l.unidad.left(4));
    t.field("DescMaterial").setValue(l.descMaterial);
    t.field("Cantidad").setValue(l.cantidad);
    t.field("Precio").setValue(l.precio);
    t.field("Dto1").setValue(l.dto1);
    t.field("Dto2").setValue(l.dto2);
    t.field("Total").setValue(l.total);
    t.field("StockActual").setValue(l.stockActual);
    t.field("StockCorrecto").setValue(l.stockCorrecto);
    m_rellenando = false;
}

// Resets only the structure; the caller writes it to the table. What marks a line as blank is its
// empty material code, not the prompt: antesDeGrabar refuses such a line and revalorar passes over
// it.
void TFormMovimientosAlmacenFicha::vaciarLinea(LineaDocumentoStock &l) const
{
    l = LineaDocumentoStock();
    l.bdMat = 0;
    l.unidad = tr("Ud.", "IDS_174");
    l.descMaterial = tr("<Introduzca familia o descripción y pulse tabulador>", "IDS_57");
}

// Fills in the stock and the unit cost of the line's material at the current origin. The total is
// left alone, so callers must clear it or work it out again.
void TFormMovimientosAlmacenFicha::leerStockOrigen(LineaDocumentoStock &l) const
{
    movimientos::Leer_Stock(conexion(), m_origen, l.bdMat, l.material, l.stockActual, l.precio);
}

// Puts these lines in place of all the current ones rather than after them. An empty list leaves
// the table with no lines.
void TFormMovimientosAlmacenFicha::anadirLineas(const QVector<LineaDocumentoStock> &lineas)
{
    std::vector<QVariantList> filas;
    for (const LineaDocumentoStock &l : lineas)
        filas.push_back({l.refMatProveedor, l.bdMat, l.material, l.unidad.left(4), l.descMaterial, l.cantidad,
                         l.precio, l.dto1, l.dto2, l.total, l.stockActual, l.stockCorrecto});
    taListaMateriales->close();
    taListaMateriales->openRows(filas);
}

// Turns the text typed as a description into a material. The text may name a family, from which a
// material is then picked, or be the description of a material. If neither leads to one, the line
// goes back to blank, so no line keeps a typed text with the previous material's code.
void TFormMovimientosAlmacenFicha::campoCambiado(const QString &campo)
{
    // Other fields need no lookup, and writes made by rellenarLinea are not typing.
    if (m_rellenando || campo.compare(QLatin1String("DescMaterial"), Qt::CaseInsensitive) != 0)
        return;
    LineaDocumentoStock l = leerLinea();
    const QString texto = l.descMaterial.trimmed();
    // The origin must be known first, because the line's stock and cost are read there.
    if (!m_origen.esLugar()) {
        core::MostrarMensajeInfo(tr("Debe indicar el almacén o el proyecto desde el cual hará el movimiento de stock.",
                                    "IDS_166"));
        vaciarLinea(l);
        rellenarLinea(l);
        return;
    }
    db::Connection &c = conexion();
    const QString familia = lineas_pedido::Familia_De_Descripcion(c, texto);
    if (!familia.isEmpty()) {
        LineaPedido p;
        // With no material obtained from the family, the line is blanked instead of keeping the
        // family text.
        if (!ficha_compras::Material_De_Familia(familia, texto, 0, p)) {
            vaciarLinea(l);
            rellenarLinea(l);
            return;
        }
        l.bdMat = p.bdMat;
        l.material = p.material;
        l.unidad = p.unidad;
        l.descMaterial = p.descMaterial;
    } else if (!movimientos::Material_Por_Descripcion(c, texto, l.bdMat, l.material, l.unidad)) {
        core::MostrarMensajeInfo(tr("No existe ningún material con esta descripción o familia. ", "IDS_173"));
        vaciarLinea(l);
        rellenarLinea(l);
        return;
    } else {
        l.descMaterial = texto;
    }
    // These belonged to the previous material. The quantity typed is kept, and antesDeGrabar works
    // the total out when the line is posted.
    l.refMatProveedor.clear();
    l.dto1 = l.dto2 = l.total = 0;
    leerStockOrigen(l);
    rellenarLinea(l);
}

// Runs from the button in the material cell and lets the user pick among the stock held at the
// origin. It does nothing while viewing or in a count, whose lines come from the place itself.
void TFormMovimientosAlmacenFicha::Elegir_Stock_Origen()
{
    if (m_modo.isEmpty() || movimientos::Es_Regularizacion(tipoMov()))
        return;
    if (!m_origen.esLugar()) {
        core::MostrarMensajeInfo(
            tr("Debe indicar un almacén u obra de origen antes de mostrar las existencias del mismo", "IDS_242"));
        return;
    }
    // The line is made ready for editing before the pick, since rellenarLinea writes to it
    // afterwards. An empty pick leaves its fields as they were.
    ficha_compras::Modificar_Linea(*taListaMateriales);
    const StockElegido e = TFormSeleccionStock::Elegir_Stock(
        m_origen.almacen, m_origen.proyecto, tr("Stocks existentes en ", "IDS_243") + deOrigen->text(), this);
    if (e.vacio())
        return;
    LineaDocumentoStock l = leerLinea();
    l.bdMat = e.bdMat;
    l.material = e.codMat;
    l.unidad = e.unidad;
    l.descMaterial = e.descrip;
    // Stock and cost come from the picked row, without the separate read that campoCambiado makes
    // through leerStockOrigen.
    l.stockActual = e.stockDisponible;
    l.precio = e.costeMedio;
    l.dto1 = l.dto2 = l.total = 0;
    rellenarLinea(l);
}

// Checks the line just before it is posted and sets its total. Each refusal first tells the reason
// and then throws db::Abort, so the line is not posted.
void TFormMovimientosAlmacenFicha::antesDeGrabar()
{
    LineaDocumentoStock l = leerLinea();
    // The code is tested, not the description, because a blank line already has the prompt as its
    // description.
    if (l.material.trimmed().isEmpty()) {
        core::MostrarMensajeInfo(tr("Debe indicar el material asociado a la línea.", "IDS_162"));
        throw db::Abort();
    }
    if (l.precio < 0 || l.dto1 < 0 || l.dto2 < 0) {
        core::MostrarMensajeInfo(
            tr("Precio y descuentos no pueden contener valores inferiores a cero. ", "IDS_165"));
        throw db::Abort();
    }
    // Worked out on every post, so the zero left by a change of material, or a total made with an
    // older quantity, does not remain.
    l.total = Total_Linea(l.precio, l.cantidad, l.dto1, l.dto2);
    rellenarLinea(l);
}

// Sets one of the places together with the text shown for it. A destination changes nothing else,
// whereas a new origin changes the lines: a count loads that place's stock, and a transfer has its
// stock, cost and totals read again.
void TFormMovimientosAlmacenFicha::ponerLugar(bool origen, const LugarStock &lugar, const QString &texto)
{
    (origen ? m_origen : m_destino) = lugar;
    (origen ? deOrigen : deDestino)->setText(texto);
    if (!origen)
        return;
    const int tipo = tipoMov();
    if (movimientos::Es_Regularizacion(tipo)) {
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera,
                                   tipo == RegularizacionAlmacen ? tr("Cargando stocks del almacén...", "IDS_208")
                                                                 : tr("Cargando stocks del proyecto...", "IDS_224"));
        // The new place's lines replace the old ones, along with any corrected figures already
        // typed for another place.
        anadirLineas(movimientos::Lineas_Regularizacion(conexion(), lugar));
        return;
    }
    // Every line's stock and cost come from the new origin, so that its total is valued there
    // (the save values them there again).
    if (taListaMateriales->isEditing()) {
        // With a line being edited, only that one is rewritten now; the posted lines take the new
        // origin's values when sbRegistrarClick revalues them all.
        LineaDocumentoStock l = leerLinea();
        revalorar(l);
        rellenarLinea(l);
        return;
    }
    QVector<LineaDocumentoStock> lineas;
    // The lines are gathered first and put back in one go, so the table is not changed while it is
    // being walked. An empty table gives no lines and is left untouched.
    for (bool mas = taListaMateriales->first(); mas && !taListaMateriales->eof(); mas = taListaMateriales->next()) {
        LineaDocumentoStock l = leerLinea();
        revalorar(l);
        lineas << l;
    }
    if (!lineas.isEmpty())
        anadirLineas(lineas);
}

// Brings a line to the stock and cost of the current origin and works out its total with the
// quantity and discounts it already has. Any price it carried is replaced. A line without material
// is left as it is.
void TFormMovimientosAlmacenFicha::revalorar(LineaDocumentoStock &l) const
{
    if (l.material.trimmed().isEmpty())
        return;
    leerStockOrigen(l);
    l.total = Total_Linea(l.precio, l.cantidad, l.dto1, l.dto2);
}

// Sets an origin already known, with no picker but with the same effect on the lines as a choice
// made in elegir.
void TFormMovimientosAlmacenFicha::Poner_Origen(const LugarStock &lugar, const QString &texto)
{
    ponerLugar(true, lugar, texto);
}

void TFormMovimientosAlmacenFicha::Poner_Destino(const LugarStock &lugar, const QString &texto)
{
    ponerLugar(false, lugar, texto);
}

// Asks for the origin or the destination. The type decides whether a site or a warehouse is
// offered: AlmacenAObra asks for a warehouse as origin and a site as destination.
void TFormMovimientosAlmacenFicha::elegir(bool origen)
{
    const int tipo = tipoMov();
    const bool obra = origen ? movimientos::Origen_Es_Obra(tipo) : movimientos::Destino_Es_Obra(tipo);
    if (obra) {
        int id = 0;
        QString elegido;
        // Without a project chosen the place, its text and the lines stay as they were.
        if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0) == 0 || id == 0)
            return;
        ponerLugar(origen, LugarStock::Obra(id), ficha_compras::Texto_Proyecto(elegido));
    } else {
        QString descripcion;
        const QString codigo = TFormSeleccionAlmacen::Elegir_Almacen(descripcion, this);
        // A "-" counts as no choice, just like an empty code, and changes nothing.
        if (codigo.isEmpty() || codigo == QLatin1String("-"))
            return;
        ponerLugar(origen, LugarStock::Almacen(codigo), descripcion);
    }
}

void TFormMovimientosAlmacenFicha::sbSelOrigenClick() { elegir(true); }
void TFormMovimientosAlmacenFicha::sbSelDestinoClick() { elegir(false); }

void TFormMovimientosAlmacenFicha::sbNuevoMaterialClick()
{
    // The pending line must be posted before another begins; if it cannot be, no line is added and
    // the user stays on it.
    if (ficha_compras::Grabar_Linea_Pendiente(*grListaMateriales, *taListaMateriales))
        taListaMateriales->append();
}

void TFormMovimientosAlmacenFicha::sbModificarMaterialClick() { ficha_compras::Modificar_Linea(*taListaMateriales); }

void TFormMovimientosAlmacenFicha::sbEliminarMaterialClick()
{
    if (!ficha_compras::Descartar_Linea_Nueva(*taListaMateriales))
        return;
    // An edit under way is dropped first, so that the removal works on a line at rest.
    if (taListaMateriales->isEditing())
        taListaMateriales->cancel();
    taListaMateriales->remove();
}

// Gathers the form into a document, checks it and registers it. True means it was stored; on false
// the reason has been told and the form stays open with its data, ready to be corrected and saved
// again.
bool TFormMovimientosAlmacenFicha::sbRegistrarClick()
{
    // The line still being typed has to be posted first, or the walk below would not find it
    // complete; if antesDeGrabar refuses it, nothing is saved.
    if (!ficha_compras::Grabar_Linea_Pendiente(*grListaMateriales, *taListaMateriales))
        return false;
    DocumentoStock doc;
    doc.tipoMov = tipoMov();
    doc.refProveedor = deDocumento->text().trimmed();
    doc.fecha = dtFecha->date();
    doc.origen = m_origen;
    doc.destino = movimientos::Destino_Visible(doc.tipoMov) ? m_destino : LugarStock();
    const bool traslado = !movimientos::Es_Regularizacion(doc.tipoMov);
    for (bool mas = taListaMateriales->first(); mas && !taListaMateriales->eof(); mas = taListaMateriales->next()) {
        LineaDocumentoStock l = leerLinea();
        // A transfer's stock and cost are read again at the origin, as they may have changed since
        // the line was typed. A count keeps its lines as shown, with the stock it was loaded with.
        if (traslado)
            revalorar(l);
        doc.lineas << l;
    }
    // An empty text means the document passed; otherwise it is the reason to show.
    const QString motivo = movimientos::Comprobar_Documento(doc);
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return false;
    }
    const bool editar = m_modo == QLatin1String("EDITAR");
    // Number 0 registers a new movement. It depends on the mode and not on m_numero, which keeps
    // the last number stored: a second save in "NUEVO" thus adds another movement instead of
    // replacing the first.
    const movimientos::Registro r = movimientos::Registrar_Movimiento(conexion(), doc, editar ? m_numero : 0);
    if (r.estado == movimientos::Registro::Estado::StockInsuficiente) {
        core::MostrarMensajeInfo(tr("Stock insuficiente para realizar la entrega de alguno de los materiales. No "
                                    "puede realizarse el movimiento. ",
                                    "IDS_69"));
        return false;
    }
    if (r.estado == movimientos::Registro::Estado::Fallo) {
        core::MostrarMensajeError(tr("No se ha podido guardar el movimiento. Inténtelo de nuevo. ", "IDS_161"));
        return false;
    }
    // Never set back to false, so after one stored movement the entry reports true even if the
    // next one is cancelled.
    m_guardado = true;
    m_numero = r.numero;
    core::MostrarMensajeInfo(tr("Operación finalizada correctamente. Stocks actualizados. ", "IDS_160"));
    // When entering, the window stays open and is emptied for another movement of the same type;
    // when modifying, it closes.
    if (m_modo == QLatin1String("NUEVO"))
        coTipoMovimientoChange(coTipoMovimiento->currentIndex());
    else
        accept();
    return true;
}

// Fills the form from the stored movement. The type must have been set before, because it decides
// which descriptions are shown and because setting it later would wipe what is loaded here. A
// movement that no longer exists is told and gives false.
bool TFormMovimientosAlmacenFicha::cargar(int idMovAlmacen)
{
    // The joins are outer because a place is either a warehouse or a site: the side that does not
    // apply finds no row, and the movement must still come back.
    db::SqlStatement s("SELECT m.RefProveedor, m.Fecha, m.AlmacenOrigen, m.ProyectoOrigen, m.AlmacenDestino, "
                       "m.ProyectoDestino, ao.DESC_ALMACEN, ad.DESC_ALMACEN, po.DESCRIP, pd.DESCRIP FROM "
                       "BD_MOVSALMACENCAB m LEFT OUTER JOIN BD_PROVE p ON p.NREG = m.Proveedor LEFT OUTER JOIN "
                       "BD_ALMACENES ao ON ao.ALMACEN = m.AlmacenOrigen LEFT OUTER JOIN BD_ALMACENES ad ON "
                       "ad.ALMACEN = m.AlmacenDestino LEFT OUTER JOIN PROYECT po ON po.IDPROYECT = m.ProyectoOrigen "
                       "LEFT OUTER JOIN PROYECT pd ON pd.IDPROYECT = m.ProyectoDestino WHERE m.IdMovAlmacen = :n");
    db::Connection &c = conexion();
    const QVariantList v = c.firstRow(s.bind("n", idMovAlmacen));
    if (v.isEmpty()) {
        core::MostrarMensajeInfo(tr("Movimiento inexistente. ", "IDS_11"));
        return false;
    }
    m_numero = idMovAlmacen;
    deDocumento->setText(v.value(0).toString().trimmed());
    dtFecha->setDate(v.value(1).toDate());
    // Set directly and not through ponerLugar, which would load a count's lines afresh or revalue
    // a transfer's.
    m_origen = {v.value(2).toString().trimmed(), v.value(3).toInt()};
    m_destino = {v.value(4).toString().trimmed(), v.value(5).toInt()};
    const int tipo = tipoMov();
    // Columns 6 and 7 describe the warehouses of origin and destination, 8 and 9 the sites.
    // AlmacenAObra, for example, shows 6 as its origin and 9 as its destination.
    deOrigen->setText(v.value(movimientos::Origen_Es_Obra(tipo) ? 8 : 6).toString().trimmed());
    if (movimientos::Destino_Visible(tipo))
        deDestino->setText(v.value(movimientos::Destino_Es_Obra(tipo) ? 9 : 7).toString().trimmed());

    db::SqlStatement l("SELECT RefMatProveedor, BdMat, Material, Unidad, DescMaterial, Cantidad, Precio, Dto1, Dto2, "
                       "Total, StockActual, StockCorrecto FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n ORDER BY "
                       "IdMovAlmacen, IdLinMovAlmacen");
    QVector<LineaDocumentoStock> lineas;
    {
        // The inner block limits the wait notice to the reading of the lines.
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Cargando materiales...", "IDS_18"));
        QSqlQuery q = c.exec(l.bind("n", idMovAlmacen));
        while (q.next()) {
            LineaDocumentoStock x;
            x.refMatProveedor = q.value(0).toString().trimmed();
            x.bdMat = q.value(1).toInt();
            x.material = q.value(2).toString().trimmed();
            x.unidad = q.value(3).toString().trimmed();
            x.descMaterial = q.value(4).toString().trimmed();
            // The figures are taken as stored, so a movement being viewed shows the costs and
            // stocks it was recorded with; a transfer being modified gets new ones when it is
            // saved.
            x.cantidad = q.value(5).toDouble();
            x.precio = q.value(6).toDouble();
            x.dto1 = q.value(7).toDouble();
            x.dto2 = q.value(8).toDouble();
            x.total = q.value(9).toDouble();
            x.stockActual = q.value(10).toDouble();
            x.stockCorrecto = q.value(11).toDouble();
            lineas << x;
        }
    }
    // This also replaces the blank line that coTipoMovimientoChange added.
    anadirLineas(lineas);
    retraducir();
    return true;
}

// Opens the form to enter movements one after another until it is closed, and tells whether at
// least one was stored. The lock argument is not read: asking for it obliges the caller to have
// one during the call.
bool TFormMovimientosAlmacenFicha::Nuevo_Movimiento(const movimientos::BloqueoMovimientos &, QWidget *parent)
{
    TFormMovimientosAlmacenFicha f(parent);
    f.prepararModo(QStringLiteral("NUEVO"));
    f.coTipoMovimientoChange(0);
    ui::dialogs().execDialog(&f);
    return f.m_guardado;
}

bool TFormMovimientosAlmacenFicha::Editar_Movimiento(int idMovAlmacen, int tipoMov,
                                                     const movimientos::BloqueoMovimientos &, QWidget *parent)
{
    TFormMovimientosAlmacenFicha f(parent);
    f.prepararModo(QStringLiteral("EDITAR"));
    // The type comes before cargar, which reads it and would otherwise have its data emptied.
    f.coTipoMovimientoChange(movimientos::Posicion_De_Tipo(tipoMov));
    // cargar has already told that the movement is gone, so the window is not shown.
    if (!f.cargar(idMovAlmacen))
        return false;
    ui::dialogs().execDialog(&f);
    return f.m_guardado;
}

// Shows a stored movement that cannot be changed. No lock is asked for, since sbRegistrar is
// hidden in this mode and nothing is written.
void TFormMovimientosAlmacenFicha::Consultar_Movimiento(int idMovAlmacen, int tipoMov, QWidget *parent)
{
    TFormMovimientosAlmacenFicha f(parent);
    f.prepararModo(QString());
    f.coTipoMovimientoChange(movimientos::Posicion_De_Tipo(tipoMov));
    if (!f.cargar(idMovAlmacen))
        return;
    ui::dialogs().execDialog(&f);
}

// Deletes the movement and tells whether it could. silencioso holds back only the message of
// success, so a caller passing true still has failures shown to the user. Only db::DbError is
// handled here; any other exception goes on to the caller.
bool TFormMovimientosAlmacenFicha::Eliminar_Movimiento(int idMovAlmacen, const movimientos::BloqueoMovimientos &,
                                                       bool silencioso)
{
    try {
        movimientos::Eliminar_Movimiento(conexion(), idMovAlmacen);
    } catch (const db::DbError &e) {
        // The database's own message follows on a second line, as the first one does not say the
        // cause.
        core::MostrarMensajeError(tr("No se ha podido eliminar el movimiento.") + u'\n' + e.message());
        return false;
    }
    if (!silencioso)
        core::MostrarMensajeInfo(tr("Operación finalizada correctamente. Stocks actualizados. ", "IDS_160"));
    return true;
}

} // namespace kuvo::purchasing
