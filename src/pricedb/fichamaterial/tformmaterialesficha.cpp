/*
 * Shows, creates and edits one material with its family, supplier references and picture, in the
 * mode held in m_modo. The static entries build the form, prepare it for its mode and run it
 * modally, except the creation from the tree, which shows no dialog. The row lives in
 * qrFichaMaterial: mostrarFila copies it to the boxes, recogerFila copies them back, and guardar
 * writes it with the references kept in memory. A new picture is written after the row, because it
 * needs the material's code. Viewing fills the boxes from arguments and opens no row.
 */
#include "pricedb/fichamaterial/tformmaterialesficha.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flashbanner.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/windowfit.h"
#include "pricedb/fichamaterial/comprasalmacen.h"
#include "pricedb/materiales/codigosmateriales.h"
#include "pricedb/materiales/ficherosexternos.h"
#include "pricedb/materiales/tablasmateriales.h"
#include "projects/maestros/seleccion/tformseleccionproveedor.h"
#include "platform/ui/typednumber.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// The values m_modo takes. Until a preparation sets one, retraducir gives the window its general
// title.
const QString ModoNuevo = QStringLiteral("NUEVO");
const QString ModoEditar = QStringLiteral("EDITAR");
const QString ModoVer = QStringLiteral("VER");
const QString ModoCrear = QStringLiteral("CREAR");

// MascaraPrecio shows two decimals at least and four at most, to match the four that leerImporte
// keeps. MascaraVer, used when viewing, stops at two.
const QString MascaraPrecio = QStringLiteral("#,##0.00##");
const QString MascaraVer = QStringLiteral("#,##0.00");
const QString MascaraRefPrecio = QStringLiteral(",0.00##;-,0.00##");
const QString MascaraRefDto = QStringLiteral(",0.00;-,0.00");

constexpr int MaxPestanas = 8;
constexpr int AltoVer = 310;
constexpr int AltoVerConDocumentos = 400;

// The constructor calls it in its initialiser list, so a form is never built without a connection.
db::Connection &conexion()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The material record needs the connected core data module.");
    return core->dbKuvoConst2();
}

QString carpetaExternos()
{
    core::TDBKUVO *core = core::DBKUVO();
    return core ? core->CarpetaExternos() : QString();
}

// A typed number, read as every number editor reads it, taken to four decimals with halves to
// the even digit; empty is 0, nothing when it cannot be read.
std::optional<Money> leerImporte(const QString &texto)
{
    const ui::TypedNumber n = ui::readTypedNumber(texto);
    return n.isEmpty() ? std::optional<Money>(Money()) : n.toMoney();
}

// The pictures of the four document kinds: other, PDF, presentation, video.
QIcon iconoDocumento(int tipo)
{
    static const QStyle::StandardPixmap iconos[] = {QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView,
                                                    QStyle::SP_DesktopIcon, QStyle::SP_MediaPlay};
    // A number outside 0 to 3 falls back to the general file picture, so the index cannot leave
    // the array.
    return QApplication::style()->standardIcon(iconos[tipo >= 0 && tipo < 4 ? tipo : 0]);
}

// Goes by the last extension, whatever its case: plano.pdf gives 1, while foto.png or a name
// without extension gives 0. The numbers are the positions in iconoDocumento's array, so both must
// change together.
int tipoDocumento(const QString &fichero)
{
    const QString ext = QFileInfo(fichero).suffix().toUpper();
    if (ext == u"PDF")
        return 1;
    if (ext == u"PPT")
        return 2;
    if (ext == u"AVI")
        return 3;
    return 0;
}

} // namespace

QStringList TFormMaterialesFicha::UnidadesFijas()
{
    QStringList u{QStringLiteral("dm3."), QStringLiteral("H."),  QStringLiteral("Kg."),  QStringLiteral("Kw."),
                  QStringLiteral("Lts."), QStringLiteral("M2."), QStringLiteral("M3."),  QStringLiteral("ML"),
                  QStringLiteral("Ml."),  QStringLiteral("P.A."), QStringLiteral("Tm."), QStringLiteral("Tn."),
                  QStringLiteral("UD"),   QStringLiteral("Ud.")};
    // The sort tells capitals from small letters and puts capitals first: ML comes before Ml., and
    // dm3. is the last of the list.
    u.sort();
    return u;
}

// Builds the widgets and datasets for all the modes at once; the preparations later fill, lock or
// hide them. No query runs here, as the datasets stay closed until a mode is prepared.
TFormMaterialesFicha::TFormMaterialesFicha(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_conexion(conexion()), m_carpeta(carpetaExternos())
{
    setObjectName(QStringLiteral("FormMaterialesFicha"));
    setModal(true);

    const auto caja = [this](const char *nombre, int largo, bool soloLectura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        if (largo > 0)
            e->setMaxLength(largo);
        e->setReadOnly(soloLectura);
        return e;
    };
    const auto etiqueta = [this](const char *nombre) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };

    LblAyuda = etiqueta("LblAyuda");
    LblAyuda->setWordWrap(true);
    edFamilia = caja("edFamilia", 10, true);
    edFamilia->setFocusPolicy(Qt::NoFocus);
    edNombreFamilia = caja("edNombreFamilia", 30, true);
    edNombreFamilia->setFocusPolicy(Qt::NoFocus);
    edCodigo = caja("edCodigo", 100, false);
    cbUnidad = new QComboBox(this);
    cbUnidad->setObjectName(QStringLiteral("cbUnidad"));
    cbUnidad->addItems(UnidadesFijas());
    // The list proposes the usual units; another one of four characters may be typed.
    cbUnidad->setEditable(true);
    // Without this, Enter on a typed unit would add it to the list.
    cbUnidad->setInsertPolicy(QComboBox::NoInsert);
    cbUnidad->lineEdit()->setMaxLength(4);
    edUnidadVer = caja("edUnidadVer", 4, true);
    edUnidadVer->hide();
    meDescrip = new QPlainTextEdit(this);
    meDescrip->setObjectName(QStringLiteral("meDescrip"));
    // Tab moves on to the price instead of putting a tab character into the description.
    meDescrip->setTabChangesFocus(true);
    meDescrip->setMaximumHeight(70);
    // Restricts the characters, not the number: a text such as 1.2,3 passes. Since the pattern
    // accepts it, editingFinished is still emitted, and leerImporte then judges whether it is a
    // number.
    auto *numeros = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?[0-9.,]*$")), this);
    dePrecio = caja("dePrecio", 24, false);
    dePrecio->setAlignment(Qt::AlignRight);
    dePrecio->setValidator(numeros);
    deCobertura = caja("deCobertura", 24, false);
    deCobertura->setAlignment(Qt::AlignRight);
    deCobertura->setValidator(numeros);
    LblCobertura = etiqueta("LblCobertura");
    // The two amounts reach the row as soon as their box is left, while the code, unit and
    // description wait for recogerFila.
    connect(dePrecio, &QLineEdit::editingFinished, this, [this] { fijarPrecio(dePrecio, "PRECIO"); });
    connect(deCobertura, &QLineEdit::editingFinished, this, [this] { fijarPrecio(deCobertura, "CR_MAT"); });

    // The material's row; parameter 0 gives the empty set a new one is appended to.
    qrFichaMaterial = new db::QueryDataset(m_conexion, "SELECT * FROM BD_MATERIALES WHERE NUM_MATERIAL = :1", this);
    qrFichaMaterial->setObjectName(QStringLiteral("qrFichaMaterial"));
    qrFichaMaterial->setUpdateTable(QStringLiteral("BD_MATERIALES"), QStringLiteral("NUM_MATERIAL"));
    // Fills each appended row. The family comes from m_familia, which must therefore be set before
    // the append. The number and the code start as 0 and empty and are read again from the row
    // after saving. The esManual flag puts the material among those that the users' search lists.
    qrFichaMaterial->onNewRecord = [this](db::Dataset &d) {
        d.field("NUM_MATERIAL").setValue(0);
        d.field("FAMILIA").setValue(m_familia);
        d.field("UNIDAD").setValue(QStringLiteral("Ud."));
        d.field("PRECIO").setValue(Money());
        d.field("CR_MAT").setValue(0.0);
        d.field("PRECIO2").setValue(Money());
        d.field("PC_REG").setValue(0.0);
        d.field("esManual").setValue(true);
        d.field("BDMAT").setValue(1);
        d.field("CODMAT").setValue(QString());
        d.field("DESCRIP").setValue(QString());
        d.field("REF_PROVEEDOR").setValue(QString());
    };

    // Whatever posts the row, a refused one is not written.
    qrFichaMaterial->beforePost = [](db::Dataset &d) {
        // Only the refusal counts here and its text is dropped. guardar asks rechazoFila
        // beforehand to have a reason to show.
        if (!rechazoFila(d).isEmpty())
            throw db::Abort();
    };

    // The references are edited in memory and reach the database only through guardar, so a cancel
    // leaves the stored ones as they were. cargarReferencias fills the rows by position: the ten
    // stored fields must keep the order of its SELECT, and Total, which is calculated, must stay
    // after them.
    taRefsProveedor = new db::MemDataset(this);
    taRefsProveedor->setObjectName(QStringLiteral("taRefsProveedor"));
    taRefsProveedor->addField(QStringLiteral("BdMat"), db::FieldType::Integer);
    taRefsProveedor->addField(QStringLiteral("CodMat"), db::FieldType::String, 10);
    taRefsProveedor->addField(QStringLiteral("NumRef"), db::FieldType::Integer);
    taRefsProveedor->addField(QStringLiteral("Proveedor"), db::FieldType::Integer);
    taRefsProveedor->addField(QStringLiteral("RefProveedor"), db::FieldType::String, 25);
    taRefsProveedor->addField(QStringLiteral("DescMatProveedor"), db::FieldType::String, 100);
    taRefsProveedor->addField(QStringLiteral("Precio"), db::FieldType::Money);
    taRefsProveedor->addField(QStringLiteral("NombreProveedor"), db::FieldType::String, 40);
    taRefsProveedor->addField(QStringLiteral("Dto1"), db::FieldType::Float);
    taRefsProveedor->addField(QStringLiteral("Dto2"), db::FieldType::Float);
    taRefsProveedor->addCalculatedField(QStringLiteral("Total"), db::FieldType::Float);
    taRefsProveedor->onNewRecord = [this](db::Dataset &d) {
        // The defaults are not typed references: they open no picker.
        const QScopedValueRollback alta(m_rellenandoReferencia, true);
        // Dto1 and Dto2 are given no default: both discounts are optional, and the check before
        // posting does not ask for them.
        d.field("BdMat").setValue(0);
        d.field("CodMat").setValue(QString());
        d.field("NumRef").setValue(0);
        d.field("Proveedor").setValue(0);
        d.field("NombreProveedor").setValue(QString());
        d.field("RefProveedor").setValue(QString());
        d.field("DescMatProveedor").setValue(QString());
        d.field("Precio").setValue(Money());
    };
    taRefsProveedor->onCalcFields = [](db::Dataset &d) {
        // The total follows the price and the two discounts and is for display only; guardar does
        // not pass it on.
        d.field("Total").setValue(Neto_Referencia(d.field("Precio").asDouble(), d.field("Dto1").asDouble(),
                                                  d.field("Dto2").asDouble()));
    };
    // A row needs a reference, a supplier, a description and a price above zero. Supplier 0 is
    // what validarReferencia leaves after a cancelled picker, so such a row cannot be posted until
    // a supplier is chosen.
    taRefsProveedor->beforePost = [](db::Dataset &d) {
        if (d.field("RefProveedor").asString().trimmed().isEmpty() || d.field("Proveedor").asInt() == 0
            || d.field("DescMatProveedor").asString().trimmed().isEmpty() || d.field("Precio").asMoney() <= Money()) {
            core::MostrarMensajeAviso(tr("Debe indicar los datos de referencia, proveedor y descripción. ") + u'\n'
                                      + tr("El precio debe ser superior a cero. "));
            throw db::Abort();
        }
    };
    // A change of the reference asks for its supplier. validarReferencia then sets other fields
    // and never the reference itself, so their change events do not open the picker again.
    taRefsProveedor->onFieldChange = [this](db::Dataset &, db::Field campo) {
        if (!m_rellenandoReferencia && campo.name().compare(u"RefProveedor", Qt::CaseInsensitive) == 0)
            validarReferencia(campo.asString());
    };

    grRefsProveedor = new ui::DataGrid(this);
    grRefsProveedor->setObjectName(QStringLiteral("grRefsProveedor"));
    grRefsProveedor->setEditable(true);
    // Rows are added and removed through the side buttons alone, so that no deletion goes round
    // the check in sbEliminarRefClick.
    grRefsProveedor->setAllowInsert(false);
    grRefsProveedor->setAllowDelete(false);
    grRefsProveedor->setAllowAppend(false);
    grRefsProveedor->setRowIndicatorVisible(true);
    grRefsProveedor->addBand({.name = QStringLiteral("Referencias")});
    grRefsProveedor->addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    const auto precio = std::make_shared<ui::CurrencyEditor>(MascaraRefPrecio, 4);
    const auto dto = std::make_shared<ui::CurrencyEditor>(MascaraRefDto, 2);
    grRefsProveedor->addColumn({.field = QStringLiteral("RefProveedor"), .band = QStringLiteral("Referencias"),
                                .width = 110});
    grRefsProveedor->addColumn({.field = QStringLiteral("NombreProveedor"), .band = QStringLiteral("Referencias"),
                                .width = 150, .editable = false, .focusable = false});
    grRefsProveedor->addColumn({.field = QStringLiteral("DescMatProveedor"), .band = QStringLiteral("Referencias"),
                                .width = 220, .fill = true});
    grRefsProveedor->addColumn({.field = QStringLiteral("Precio"), .band = QStringLiteral("Referencias"),
                                .width = 105, .editor = precio});
    grRefsProveedor->addColumn({.field = QStringLiteral("Dto1"), .band = QStringLiteral("Referencias"), .width = 60,
                                .editor = dto});
    grRefsProveedor->addColumn({.field = QStringLiteral("Dto2"), .band = QStringLiteral("Referencias"), .width = 60,
                                .editor = dto});
    grRefsProveedor->addColumn({.field = QStringLiteral("Total"), .band = QStringLiteral("Referencias"),
                                .width = 100, .editable = false,
                                .editor = std::make_shared<ui::CurrencyEditor>(MascaraRefDto, 2, true),
                                .style = QStringLiteral("Informacion")});
    for (const char *oculto : {"BdMat", "CodMat", "NumRef", "Proveedor"})
        grRefsProveedor->addColumn({.field = QLatin1String(oculto), .band = QStringLiteral("Ocultos"),
                                    .visible = false});
    grRefsProveedor->setFitToWidth(true);

    const auto botonRef = [this](const char *nombre, QStyle::StandardPixmap icono) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nombre));
        b->setIcon(style()->standardIcon(icono));
        b->setAutoRaise(true);
        return b;
    };
    sbNuevaRef = botonRef("sbNuevaRef", QStyle::SP_FileDialogNewFolder);
    sbModificarRef = botonRef("sbModificarRef", QStyle::SP_FileDialogContentsView);
    sbEliminarRef = botonRef("sbEliminarRef", QStyle::SP_TrashIcon);
    connect(sbNuevaRef, &QToolButton::clicked, this, &TFormMaterialesFicha::sbNuevaRefClick);
    connect(sbModificarRef, &QToolButton::clicked, this, &TFormMaterialesFicha::sbModificarRefClick);
    connect(sbEliminarRef, &QToolButton::clicked, this, &TFormMaterialesFicha::sbEliminarRefClick);

    Image1 = etiqueta("Image1");
    Image1->setFrameShape(QFrame::StyledPanel);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFixedSize(200, 150);
    // A QLabel has no double-click signal, so eventFilter takes the event, for the picture and for
    // the hint that lies over it.
    Image1->installEventFilter(this);
    LblImagen = new QLabel(Image1);
    LblImagen->setObjectName(QStringLiteral("LblImagen"));
    LblImagen->setWordWrap(true);
    LblImagen->setAlignment(Qt::AlignCenter);
    // No layout places the hint, so Image1 must already have its fixed size here: 200 by 150 less
    // 8 on each side leaves 184 by 134.
    LblImagen->setGeometry(Image1->rect().adjusted(8, 8, -8, -8));
    LblImagen->installEventFilter(this);
    SBAmpliarImagen = new QPushButton(this);
    SBAmpliarImagen->setObjectName(QStringLiteral("SBAmpliarImagen"));
    SBAmpliarImagen->setAutoDefault(false);
    SBAmpliarImagen->hide();
    connect(SBAmpliarImagen, &QPushButton::clicked, this, &TFormMaterialesFicha::SBAmpliarImagenClick);
    TabControlImagenes = new QTabBar(this);
    TabControlImagenes->setObjectName(QStringLiteral("TabControlImagenes"));
    TabControlImagenes->setExpanding(true);
    // prepararVer divides this width among the tabs.
    TabControlImagenes->setFixedWidth(Image1->width());
    TabControlImagenes->hide();
    connect(TabControlImagenes, &QTabBar::currentChanged, this, &TFormMaterialesFicha::TabControlImagenesChange);

    // Filled only by prepararVer. The logo field holds the number from tipoDocumento, and fichero
    // the name that a double click opens.
    taAdjuntos = new db::MemDataset(this);
    taAdjuntos->setObjectName(QStringLiteral("taAdjuntos"));
    taAdjuntos->addField(QStringLiteral("logo"), db::FieldType::Integer);
    taAdjuntos->addField(QStringLiteral("fichero"), db::FieldType::String, 200);
    taAdjuntos->addField(QStringLiteral("texto"), db::FieldType::String, 250);
    LblCaracteristicas = etiqueta("LblCaracteristicas");
    LblCaracteristicas->hide();
    cxGridDBBandedTableView1 = new ui::DataGrid(this);
    cxGridDBBandedTableView1->setObjectName(QStringLiteral("cxGridDBBandedTableView1"));
    cxGridDBBandedTableView1->setEditable(false);
    cxGridDBBandedTableView1->setSelection(ui::DataGrid::Selection::Row);
    cxGridDBBandedTableView1->setBandHeadersVisible(false);
    cxGridDBBandedTableView1->addBand({.name = QStringLiteral("Documentos")});
    QList<ui::ImageComboEditor::Item> tipos;
    // The editor's values are the numbers tipoDocumento gives, each shown as a picture without
    // text.
    for (int t = 0; t < 4; ++t)
        tipos.append({t, iconoDocumento(t), QString()});
    cxGridDBBandedTableView1->addColumn({.field = QStringLiteral("logo"), .caption = QStringLiteral(" "), .width = 28,
                                         .editor = std::make_shared<ui::ImageComboEditor>(tipos)});
    cxGridDBBandedTableView1->addColumn({.field = QStringLiteral("texto"), .width = 400, .fill = true});
    cxGridDBBandedTableView1->setFitToWidth(true);
    cxGridDBBandedTableView1->hide();
    connect(cxGridDBBandedTableView1, &ui::DataGrid::rowDoubleClicked, this,
            [this](int fila, const QString &) { cxGridDBBandedTableView1DblClick(fila); });

    PnlCreada = new ui::FlashBanner(this);
    PnlCreada->setObjectName(QStringLiteral("PnlCreada"));

    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    // None of the push buttons made here is auto-default, so Enter in a box ends its editing
    // without saving or closing.
    Btn_Aceptar->setAutoDefault(false);
    Btn_Cancelar = new QPushButton(this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setAutoDefault(false);
    connect(Btn_Aceptar, &QPushButton::clicked, this, &TFormMaterialesFicha::Controlar_Aceptar);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &TFormMaterialesFicha::Btn_CancelarClick);

    // Layout: the record's fields at the left, the picture at the right, the references below.
    auto *familia = new QHBoxLayout;
    familia->addWidget(edFamilia);
    familia->addWidget(edNombreFamilia, 1);
    edFamilia->setFixedWidth(90);
    auto *unidad = new QHBoxLayout;
    unidad->addWidget(cbUnidad);
    unidad->addWidget(edUnidadVer);
    unidad->addStretch(1);
    auto *importes = new QHBoxLayout;
    importes->addWidget(dePrecio);
    importes->addSpacing(12);
    importes->addWidget(LblCobertura);
    importes->addWidget(deCobertura);
    importes->addStretch(1);
    dePrecio->setFixedWidth(120);
    deCobertura->setFixedWidth(80);
    auto *campos = new QFormLayout;
    m_lblFamilia = etiqueta("LblFamilia");
    m_lblCodigo = etiqueta("LblCodigo");
    m_lblUnidad = etiqueta("LblUnidad");
    m_lblMaterial = etiqueta("LblMaterial");
    m_lblPrecio = etiqueta("LblPrecio");
    campos->addRow(m_lblFamilia, familia);
    campos->addRow(m_lblCodigo, edCodigo);
    campos->addRow(m_lblUnidad, unidad);
    campos->addRow(m_lblMaterial, meDescrip);
    campos->addRow(m_lblPrecio, importes);
    auto *imagen = new QVBoxLayout;
    imagen->addWidget(TabControlImagenes);
    imagen->addWidget(Image1);
    imagen->addWidget(SBAmpliarImagen);
    imagen->addStretch(1);
    auto *arriba = new QHBoxLayout;
    arriba->addLayout(campos, 1);
    arriba->addLayout(imagen);
    auto *botonesRef = new QVBoxLayout;
    botonesRef->addWidget(sbNuevaRef);
    botonesRef->addWidget(sbModificarRef);
    botonesRef->addWidget(sbEliminarRef);
    botonesRef->addStretch(1);
    auto *referencias = new QHBoxLayout;
    referencias->addWidget(grRefsProveedor, 1);
    referencias->addLayout(botonesRef);
    auto *botones = new QHBoxLayout;
    botones->addWidget(PnlCreada, 1);
    botones->addStretch(1);
    botones->addWidget(Btn_Aceptar);
    botones->addWidget(Btn_Cancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LblAyuda);
    columna->addLayout(arriba);
    columna->addLayout(referencias, 1);
    columna->addWidget(LblCaracteristicas);
    columna->addWidget(cxGridDBBandedTableView1, 1);
    columna->addLayout(botones);
    resize(820, 540);

    // Comes last because it writes to the labels, the buttons and the grid columns, which must all
    // exist.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Covers the ways out that do not pass through reject, such as an exception during the
// preparation, so that no row is left half edited.
TFormMaterialesFicha::~TFormMaterialesFicha()
{
    if (qrFichaMaterial->isEditing())
        qrFichaMaterial->cancel();
}

void TFormMaterialesFicha::retraducir()
{
    // The texts depend on the mode and on whether a picture may be chosen, so the preparations for
    // new, edit and view call this again once those are set.
    if (m_modo == ModoNuevo)
        setWindowTitle(tr("Creando nuevas fichas de material... "));
    else if (m_modo == ModoEditar)
        setWindowTitle(tr("Editando ficha de material... "));
    else if (m_modo == ModoVer)
        setWindowTitle(tr("Ver ficha de material..."));
    else
        setWindowTitle(tr("Ficha de Material"));
    LblAyuda->setText(m_modo == ModoVer ? tr("Información de la ficha de material")
                                        : tr("Introduzca los datos de la ficha de material."));
    m_lblFamilia->setText(tr("Familia"));
    m_lblCodigo->setText(tr("Código"));
    m_lblUnidad->setText(tr("Unidad"));
    m_lblMaterial->setText(tr("Material"));
    m_lblPrecio->setText(tr("Precio"));
    LblCobertura->setText(tr("% Cob."));
    grRefsProveedor->setBandCaption(QStringLiteral("Referencias"), tr("Lista de referencias de proveedor"));
    grRefsProveedor->setColumnCaption(QStringLiteral("RefProveedor"), tr("Referencia"));
    grRefsProveedor->setColumnCaption(QStringLiteral("NombreProveedor"), tr("Proveedor"));
    grRefsProveedor->setColumnCaption(QStringLiteral("DescMatProveedor"), tr("Material según el proveedor"));
    grRefsProveedor->setColumnCaption(QStringLiteral("Precio"), tr("Precio"));
    grRefsProveedor->setColumnCaption(QStringLiteral("Dto1"), tr("% Dto1"));
    grRefsProveedor->setColumnCaption(QStringLiteral("Dto2"), tr("% Dto2"));
    grRefsProveedor->setColumnCaption(QStringLiteral("Total"), tr("Total"));
    sbNuevaRef->setToolTip(tr("Añadir nueva referencia de proveedor"));
    sbModificarRef->setToolTip(tr("Modificar la referencia de proveedor seleccionada"));
    sbEliminarRef->setToolTip(tr("Eliminar la referencia de proveedor seleccionada"));
    const QString pista = tr("Haga doble clic para asignar una imagen");
    Image1->setToolTip(m_puedeElegirImagen ? pista : QString());
    LblImagen->setText(pista);
    SBAmpliarImagen->setText(tr("Ampliar Imagen"));
    LblCaracteristicas->setText(tr("Características"));
    cxGridDBBandedTableView1->setColumnCaption(QStringLiteral("texto"), tr("Características"));
    PnlCreada->setText(tr("Ficha de material creada"));
    Btn_Aceptar->setText(tr("Aceptar"));
    Btn_Cancelar->setText(tr("Cancelar"));
}

// --- the four modes ---

namespace {

// Prepares the form (a database error, a row locked by another user, is said and nothing is
// shown), shows it and gives how many materials it saved.
template <class Preparar>
int mostrarFicha(QWidget *parent, Preparar &&preparar)
{
    TFormMaterialesFicha f(parent ? parent : ui::dialogParent());
    try {
        preparar(f);
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
        return 0;
    }
    ui::dialogs().execDialog(&f);
    // The count is used instead of the dialog's result because a new-material session can save
    // several records and still end with the cancel button.
    return f.guardados();
}

} // namespace

int TFormMaterialesFicha::Nuevo_Material(const QString &familia, const std::function<void()> &refrescar,
                                         QWidget *parent)
{
    return mostrarFicha(parent, [&](TFormMaterialesFicha &f) { f.prepararNuevo(familia, refrescar); });
}

bool TFormMaterialesFicha::Editar_Material(bool bloquearCodigo, int numMaterial, QWidget *parent)
{
    return mostrarFicha(parent, [&](TFormMaterialesFicha &f) { f.prepararEditar(bloquearCodigo, numMaterial); }) > 0;
}

// Works only with the values it is given and reads no row of BD_MATERIALES, so it also serves for
// materials that have none there.
void TFormMaterialesFicha::Ver_Material(const QString &numBase, const QString &codigo, const QString &familia,
                                        const QString &nombreFamilia, const QString &unidad,
                                        const QString &descripcion, double precio, const QString &ficherosGraficos,
                                        const QString &ficherosAdjuntos, double cobertura, bool verCobertura,
                                        QWidget *parent)
{
    TFormMaterialesFicha f(parent ? parent : ui::dialogParent());
    f.prepararVer(numBase, codigo, familia, nombreFamilia, unidad, descripcion, precio, ficherosGraficos,
                  ficherosAdjuntos, cobertura, verCobertura);
    ui::dialogs().execDialog(&f);
}

// The form is built but not shown: it lends its dataset, its defaults for a new row and its
// picture loading. The result is the number of the new material, or 0 with the reason in error
// when the caller passes one.
int TFormMaterialesFicha::Crear_Material_Desde_Arbol(const QString &numBase, const QString &codigo,
                                                     const QString &ficherosGraficos, double cobertura,
                                                     double precio, const QString &descripcion,
                                                     const QString &unidad, const QString &familia, QString *error)
{
    Q_UNUSED(codigo);
    TFormMaterialesFicha f(ui::dialogParent());
    return f.crearDesdeArbol(numBase, ficherosGraficos, cobertura, precio, descripcion, unidad, familia, error);
}

void TFormMaterialesFicha::prepararNuevo(const QString &familia, std::function<void()> refrescar)
{
    m_modo = ModoNuevo;
    m_refrescar = std::move(refrescar);
    bloquearCodigo(false);
    qrFichaMaterial->setParam(QStringLiteral("1"), 0);
    qrFichaMaterial->open();
    // Must come before nuevaFila, because the new row copies its family from m_familia. With a
    // blank family the form opens all the same, and Controlar_Aceptar refuses to save.
    if (!familia.trimmed().isEmpty())
        buscarFamilia(familia);
    // Closing and reopening the memory dataset leaves it empty and ready for rows.
    taRefsProveedor->close();
    taRefsProveedor->open();
    grRefsProveedor->setDataset(taRefsProveedor);
    nuevaFila();
    limpiarImagen();
    retraducir();
}

// Opens the material by its number and puts the row in edit state at once, so that the boxes can
// write to it as they are left. If the number finds no row, nothing enters edit state and
// mostrarFila leaves the boxes alone.
void TFormMaterialesFicha::prepararEditar(bool bloquear, int numMaterial)
{
    m_modo = ModoEditar;
    // Set before mostrarFila, which chooses the code to show by this lock.
    bloquearCodigo(bloquear);
    qrFichaMaterial->setParam(QStringLiteral("1"), numMaterial);
    qrFichaMaterial->open();
    const QString familia = qrFichaMaterial->isEmpty() ? QString() : qrFichaMaterial->field("FAMILIA").asString();
    if (!familia.trimmed().isEmpty())
        buscarFamilia(familia);
    cargarReferencias();
    grRefsProveedor->setDataset(taRefsProveedor);
    limpiarImagen();
    if (!qrFichaMaterial->isEmpty()) {
        // The stored picture is only displayed. It is not marked as pending, so saving does not
        // write it again unless the user chooses another.
        const QString ruta = Buscar_Imagen_Material(m_carpeta, qrFichaMaterial->field("CODMAT").asString());
        if (!ruta.isEmpty())
            cargarImagen(ruta);
        qrFichaMaterial->edit();
        // A material without a user code starts with its own code as one. The row must already be
        // in edit state, and mostrarFila must come later so that the box shows the value.
        if (qrFichaMaterial->field("CODMATUSU").asString().trimmed().isEmpty())
            qrFichaMaterial->field("CODMATUSU").setValue(qrFichaMaterial->field("CODMAT").asString());
    }
    mostrarFila();
    retraducir();
}

void TFormMaterialesFicha::prepararVer(const QString &numBase, const QString &codigo, const QString &familia,
                                       const QString &nombreFamilia, const QString &unidad,
                                       const QString &descripcion, double precio, const QString &ficherosGraficos,
                                       const QString &ficherosAdjuntos, double cobertura, bool verCobertura)
{
    // The mode and the flag below come first, because limpiarImagen and retraducir read them to
    // decide what is shown.
    m_modo = ModoVer;
    m_puedeElegirImagen = false;
    // The base's number is the prefix of its external files: base 3 with the file foto.jpg is
    // looked for as 3-foto.jpg.
    m_numBase = numBase.trimmed();
    m_codmatVer = codigo;
    m_descripVer = descripcion;
    Btn_Aceptar->hide();
    edCodigo->setText(codigo);
    edCodigo->setReadOnly(true);
    edCodigo->setFocusPolicy(Qt::NoFocus);
    edFamilia->setText(familia);
    edNombreFamilia->setText(nombreFamilia);
    meDescrip->setPlainText(descripcion);
    meDescrip->setReadOnly(true);
    dePrecio->setText(ui::formatWithMask(precio, MascaraVer));
    dePrecio->setReadOnly(true);
    deCobertura->setText(ui::formatWithMask(cobertura, MascaraVer));
    deCobertura->setReadOnly(true);
    LblCobertura->setVisible(verCobertura);
    deCobertura->setVisible(verCobertura);
    for (QWidget *w : std::initializer_list<QWidget *>{edCodigo, meDescrip, dePrecio, deCobertura})
        w->setStyleSheet(QStringLiteral("background: palette(window);"));
    grRefsProveedor->hide();
    sbNuevaRef->hide();
    sbModificarRef->hide();
    sbEliminarRef->hide();
    // A combo box has no read-only mode, so a plain box takes its place for viewing.
    cbUnidad->hide();
    edUnidadVer->setText(unidad);
    edUnidadVer->show();
    limpiarImagen();
    LblImagen->hide();

    // Pictures: the first is shown, one tab per file up to eight when there are several.
    core::SepararListaArchivos(ficherosGraficos, m_ficherosGraficos);
    if (!m_ficherosGraficos.isEmpty()) {
        const QString ruta = Buscar_En_Externos(m_carpeta, m_numBase + u'-' + m_ficherosGraficos.first().trimmed());
        if (!ruta.isEmpty())
            cargarImagen(ruta);
        SBAmpliarImagen->show();
    }
    if (m_ficherosGraficos.size() > 1) {
        // The first tab added becomes current and would emit currentChanged, which would load
        // again the picture loaded just above.
        const QSignalBlocker quieto(TabControlImagenes);
        // With ten files there are eight tabs, and the last two pictures have none.
        const int pestanas = std::min<int>(m_ficherosGraficos.size(), MaxPestanas);
        for (int i = 0; i < pestanas; ++i)
            TabControlImagenes->addTab(QString::number(i + 1));
        // Every tab as wide as its share of the control, so that all of them show.
        TabControlImagenes->setUsesScrollButtons(false);
        // Each tab gets an equal part of the bar less 4 pixels. With a bar 200 wide, three tabs
        // get 200 / 3 - 4 = 62 each and eight get 21.
        TabControlImagenes->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; padding: 2px 0px; } "
                                                         "QTabBar::tab:selected { font-weight: bold; }")
                                              .arg(TabControlImagenes->width() / pestanas - 4));
        TabControlImagenes->setCurrentIndex(0);
        TabControlImagenes->show();
    }

    // Attached documents, group by group.
    taAdjuntos->close();
    // Opened even when there are no documents, as isEmpty is asked of it further down.
    taAdjuntos->open();
    int alto = AltoVer;
    if (!ficherosAdjuntos.trimmed().isEmpty()) {
        int posicion = 1;
        QString tipo;
        QString descripcionGrupo;
        QStringList lista;
        // Each turn reads one group into tipo, lista and descripcionGrupo; posicion carries the
        // place in the text from one call to the next, and a false result ends the loop.
        while (core::LeerGrupoDocumentos(ficherosAdjuntos, posicion, tipo, lista, descripcionGrupo)) {
            for (const QString &f : std::as_const(lista)) {
                const QString fichero = f.trimmed();
                if (fichero.isEmpty())
                    continue;
                // The file plano.pdf in a group described as Planos reads plano.pdf - Planos. A
                // group without a description shows its type instead.
                const QString texto = fichero + QStringLiteral(" - ")
                                      + (descripcionGrupo.trimmed().isEmpty() ? tipo : descripcionGrupo);
                // A document that cannot be added is dropped by itself, and the ones after it are
                // still listed.
                try {
                    taAdjuntos->append();
                    taAdjuntos->field("logo").setValue(tipoDocumento(fichero));
                    taAdjuntos->field("fichero").setValue(fichero);
                    taAdjuntos->field("texto").setValue(texto);
                    if (!taAdjuntos->post())
                        taAdjuntos->cancel();
                } catch (const std::exception &) {
                    taAdjuntos->cancel();
                }
            }
        }
    }
    // The list and its heading appear only when at least one document was stored, and the window
    // is then 400 high instead of 310.
    if (!taAdjuntos->isEmpty()) {
        taAdjuntos->first();
        cxGridDBBandedTableView1->setDataset(taAdjuntos);
        cxGridDBBandedTableView1->show();
        LblCaracteristicas->show();
        alto = AltoVerConDocumentos;
    }
    retraducir();
    setMinimumSize(0, 0);
    // The constructor's 820 by 540 is meant for editing; with the references hidden, less is
    // enough.
    resize(700, alto);
}

int TFormMaterialesFicha::crearDesdeArbol(const QString &numBase, const QString &ficherosGraficos, double cobertura,
                                          double precio, const QString &descripcion, const QString &unidad,
                                          const QString &familia, QString *error)
{
    m_modo = ModoCrear;
    m_numBase = numBase.trimmed();
    try {
        qrFichaMaterial->setParam(QStringLiteral("1"), 0);
        qrFichaMaterial->open();
        core::SepararListaArchivos(ficherosGraficos, m_ficherosGraficos);
        // Only the first file of the list is taken. When it is missing or cannot be read, nothing
        // is marked as pending and the material is created without a picture.
        if (!m_ficherosGraficos.isEmpty()) {
            const QString ruta =
                Buscar_En_Externos(m_carpeta, m_numBase + u'-' + m_ficherosGraficos.first().trimmed());
            if (!ruta.isEmpty() && cargarImagen(ruta))
                m_imagenPendiente = true;
        }
        // Set before the append, whose defaults copy it. The family is taken as given and is not
        // looked up in BD_FAMILIAS.
        m_familia = familia.trimmed();
        qrFichaMaterial->append();
        qrFichaMaterial->field("FAMILIA").setValue(m_familia);
        // The unit and the description are cut to the same 4 and 110 characters as in recogerFila.
        qrFichaMaterial->field("UNIDAD").setValue(unidad.trimmed().left(4));
        qrFichaMaterial->field("DESCRIP").setValue(descripcion.trimmed().left(110));
        qrFichaMaterial->field("PRECIO").setValue(Money::fromDouble(precio));
        // Passes through Money and back, as a typed cover does in fijarPrecio, so that both are
        // held to the same decimals.
        qrFichaMaterial->field("CR_MAT").setValue(Money::fromDouble(cobertura).toDouble());
        QString motivo;
        if (!guardar(&motivo)) {
            // A refused row is still in edit state and has to be dropped here, since no user is
            // there to correct it.
            if (qrFichaMaterial->isEditing())
                qrFichaMaterial->cancel();
            if (error)
                *error = motivo;
            return 0;
        }
        // Read after saving: the row was appended with the number 0.
        return qrFichaMaterial->field("NUM_MATERIAL").asInt();
    } catch (const std::exception &e) {
        // Reached by errors outside the ones guardar turns into text, for example when the dataset
        // cannot be opened.
        if (qrFichaMaterial->isEditing())
            qrFichaMaterial->cancel();
        if (error)
            *error = QString::fromUtf8(e.what());
        return 0;
    }
}

// --- the record ---

void TFormMaterialesFicha::bloquearCodigo(bool bloquear)
{
    // The flag settles more than the box's look. When locked, the box shows CODMAT and is not read
    // back; when open, it shows CODMATUSU and recogerFila stores what was typed.
    m_codigoBloqueado = bloquear;
    edCodigo->setReadOnly(bloquear);
    edCodigo->setFocusPolicy(bloquear ? Qt::NoFocus : Qt::StrongFocus);
    edCodigo->setStyleSheet(bloquear ? QStringLiteral("background: palette(window);") : QString());
}

// Takes the code and name as the table holds them. An unknown family clears m_familia as well as
// the boxes, and Controlar_Aceptar then refuses to save.
void TFormMaterialesFicha::buscarFamilia(const QString &familia)
{
    db::SqlStatement s("SELECT FAMILIA, DESC_FAMILIA FROM BD_FAMILIAS WHERE FAMILIA = :1");
    QSqlQuery q = m_conexion.exec(s.bind(QStringLiteral("1"), familia.trimmed()));
    if (q.next()) {
        m_familia = q.value(0).toString().trimmed();
        edFamilia->setText(m_familia);
        edNombreFamilia->setText(q.value(1).toString().trimmed());
    } else {
        m_familia.clear();
        edFamilia->clear();
        edNombreFamilia->clear();
    }
}

// Reads the stored references into a list first and then opens the memory dataset on it, so that
// later editing does not touch the query.
void TFormMaterialesFicha::cargarReferencias()
{
    taRefsProveedor->close();
    // Without a material the dataset is still opened, empty, because the grid is attached to it
    // next.
    if (qrFichaMaterial->isEmpty()) {
        taRefsProveedor->open();
        return;
    }
    // The outer join keeps a reference whose supplier is not in BD_PROVE; it is listed without a
    // name.
    db::QueryDataset q(m_conexion,
                       "SELECT r.BdMat, r.CodMat, r.NumRef, r.Proveedor, r.RefProveedor, r.DescMatProveedor, "
                       "r.Precio, p.NOM, r.DTO1, r.DTO2 FROM BD_MATREFPROV r "
                       "LEFT OUTER JOIN BD_PROVE p ON (r.Proveedor = p.NREG) "
                       "WHERE r.BdMat = :1 AND r.CodMat = :2 ORDER BY r.NumRef");
    // References hang from the pair BDMAT and CODMAT, not from NUM_MATERIAL.
    q.setParam(QStringLiteral("1"), qrFichaMaterial->field("BDMAT").asInt());
    q.setParam(QStringLiteral("2"), qrFichaMaterial->field("CODMAT").asString().trimmed());
    q.open();
    std::vector<QVariantList> filas;
    for (q.first(); !q.eof(); q.next()) {
        // The values go in the order in which the constructor added the fields, because they are
        // copied by index below.
        filas.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asInt(), q.field(3).asInt(),
                         q.field(4).asString(), q.field(5).asString(), QVariant::fromValue(q.field(6).asMoney()),
                         q.field(7).asString(), q.field(8).asDouble(), q.field(9).asDouble()});
    }
    std::size_t siguiente = 0;
    // The dataset asks for one row at a time until it gets false. The list and the counter live
    // inside the lambda, which is why it is mutable, and it must be set before the open that uses
    // it.
    taRefsProveedor->setOpeningRows([filas = std::move(filas), siguiente](QVariant *fila) mutable {
        if (siguiente >= filas.size())
            return false;
        const QVariantList &f = filas[siguiente++];
        for (int i = 0; i < f.size(); ++i)
            fila[i] = f[i];
        return true;
    });
    taRefsProveedor->open();
    taRefsProveedor->first();
}

// Serves the first material of a session and each one after a save. The append runs the defaults,
// so the boxes show the unit Ud. and zero amounts.
void TFormMaterialesFicha::nuevaFila()
{
    qrFichaMaterial->append();
    mostrarFila();
}

void TFormMaterialesFicha::mostrarFila()
{
    // A row just appended may not count among the dataset's rows yet, so an empty set is skipped
    // only when nothing is being edited.
    if (!qrFichaMaterial->isActive() || (qrFichaMaterial->isEmpty() && !qrFichaMaterial->isEditing()))
        return;
    const db::Dataset &d = *qrFichaMaterial;
    edCodigo->setText(m_codigoBloqueado ? d.field("CODMAT").asString() : d.field("CODMATUSU").asString());
    const QString unidad = d.field("UNIDAD").asString().trimmed();
    // A stored unit that is not among the usual ones is added to the list. The comparison tells
    // capitals from small letters, so ud. is added beside Ud.
    if (!unidad.isEmpty() && cbUnidad->findText(unidad) < 0)
        cbUnidad->addItem(unidad);
    // A blank unit is not found and gives -1, which clears the choice; the next line then sets the
    // text of the box itself.
    cbUnidad->setCurrentIndex(cbUnidad->findText(unidad));
    cbUnidad->setCurrentText(unidad);
    meDescrip->setPlainText(d.field("DESCRIP").asString());
    dePrecio->setText(ui::formatWithMask(d.field("PRECIO").asDouble(), MascaraPrecio));
    deCobertura->setText(ui::formatWithMask(d.field("CR_MAT").asDouble(), MascaraPrecio));
}

// Brings the boxes into the row just before guardar. It does nothing when no row is being edited,
// since the fields could not be written.
void TFormMaterialesFicha::recogerFila()
{
    if (!qrFichaMaterial->isEditing())
        return;
    if (!m_codigoBloqueado)
        qrFichaMaterial->field("CODMATUSU").setValue(edCodigo->text().trimmed());
    qrFichaMaterial->field("UNIDAD").setValue(cbUnidad->currentText().trimmed().left(4));
    // The box sets no limit of its own, so the text is held to 110 characters here.
    qrFichaMaterial->field("DESCRIP").setValue(meDescrip->toPlainText().trimmed().left(110));
    // Repeated for both amounts because a box may still have the focus, with its editing not
    // finished, when the save begins.
    fijarPrecio(dePrecio, "PRECIO");
    fijarPrecio(deCobertura, "CR_MAT");
}

// Reads a box into its field and shows the field again, so the box ends with what the row really
// holds. An empty box stores 0 and shows it as 0.00.
void TFormMaterialesFicha::fijarPrecio(QLineEdit *caja, const char *campo)
{
    if (!qrFichaMaterial->isEditing() || caja->isReadOnly())
        return;
    const db::Field f = qrFichaMaterial->field(QLatin1String(campo));
    const std::optional<Money> valor = leerImporte(caja->text());
    if (valor) {
        // A Money field takes the amount as it is; another type, such as a floating cover, takes
        // it as a double.
        if (f.type() == db::FieldType::Money)
            f.setValue(*valor);
        else
            f.setValue(valor->toDouble());
    }
    // What cannot be read brings back what the row holds.
    caja->setText(ui::formatWithMask(f.asDouble(), MascaraPrecio));
}

// An empty text means the row is accepted. A price of 0 is allowed here, unlike in the reference
// rows, which need one above zero.
QString TFormMaterialesFicha::rechazoFila(const db::Dataset &fila)
{
    if (fila.field("PRECIO").asMoney() < Money())
        return tr("El valor del precio debe ser mayor o igual a cero. ");
    if (fila.field("FAMILIA").asString().trimmed().isEmpty())
        return tr("Debe indicar la familia a la que pertenece el material. ");
    return QString();
}

// Needs a row in edit state with the boxes already collected, and a non-null error. Gives false
// with the reason in error when the row is refused or the database fails; true means the row is
// stored, even if its picture could not be written.
bool TFormMaterialesFicha::guardar(QString *error)
{
    // The refusals come before any key is asked for, so that nothing changes.
    *error = rechazoFila(*qrFichaMaterial);
    if (!error->isEmpty())
        return false;
    QList<ReferenciaProveedor> refs;
    // A creation from the tree has no references and passes a null pointer. The other modes pass
    // their list even when it is empty, so that removing the last reference is not taken for
    // having none to save.
    if (m_modo != ModoCrear) {
        for (taRefsProveedor->first(); !taRefsProveedor->eof(); taRefsProveedor->next()) {
            ReferenciaProveedor r;
            // Only what the user sees of a reference is copied; BdMat, CodMat and NumRef are left
            // behind.
            r.Proveedor = taRefsProveedor->field("Proveedor").asInt();
            r.RefProveedor = taRefsProveedor->field("RefProveedor").asString();
            r.DescMatProveedor = taRefsProveedor->field("DescMatProveedor").asString();
            r.Precio = taRefsProveedor->field("Precio").asMoney();
            r.DTO1 = taRefsProveedor->field("Dto1").rawValue();
            r.DTO2 = taRefsProveedor->field("Dto2").rawValue();
            refs.append(r);
        }
    }
    try {
        // A false result brings no text of its own, so the reason is asked of rechazoFila again.
        if (!Guardar_Material(*qrFichaMaterial, m_modo == ModoCrear ? nullptr : &refs)) {
            *error = rechazoFila(*qrFichaMaterial);
            return false;
        }
    } catch (const ErrorMateriales &e) {
        *error = e.texto();
        return false;
    } catch (const db::DbError &e) {
        *error = e.message();
        return false;
    }
    // Counted before the picture is tried, because the material is stored by now whatever happens
    // to the file.
    ++m_guardados;
    if (m_imagenPendiente) {
        QString motivo;
        // A new material starts with an empty code, so it is read from the row after saving.
        const QString codmat = qrFichaMaterial->field("CODMAT").asString();
        if (Escribir_Imagen_Material(m_carpeta, codmat, m_datosImagen, &motivo)) {
            m_imagenPendiente = false;
        } else {
            const QString texto =
                tr("El material se ha guardado, pero su imagen no se ha podido escribir: %1").arg(motivo);
            // A creation from the tree runs without a dialog, so the failure goes to the log
            // instead of a message box.
            if (m_modo == ModoCrear) {
                if (core::TDBKUVO *dm = core::DBKUVO())
                    dm->log(texto);
            } else {
                core::MostrarMensajeError(texto);
            }
        }
    }
    return true;
}

// --- the buttons ---

void TFormMaterialesFicha::Controlar_Aceptar()
{
    // The checks run from the outside in: the family, the reference being typed, then the row. A
    // refusal at any of them returns with the dialog open and the data still there to correct.
    if (m_modo == ModoVer) {
        accept();
        return;
    }
    if (m_familia.isEmpty()) {
        core::MostrarMensajeAviso(tr("Debe indicar la familia a la que pertenece el material. "));
        return;
    }
    // A reference row being typed is posted first; an untouched new one is dropped.
    if (taRefsProveedor->isEditing()) {
        // The cell's text must reach the dataset first; otherwise a new row with only that cell
        // typed would look untouched and be dropped.
        grRefsProveedor->commitEditor();
        if (taRefsProveedor->state() == db::Dataset::State::Insert && !taRefsProveedor->isModified())
            taRefsProveedor->cancel();
        else if (!taRefsProveedor->post())
            return;
    }
    // The row collects the boxes first, then is saved; a refused one stays in edit state, so the
    // user can try again.
    if (qrFichaMaterial->isEditing()) {
        recogerFila();
        QString error;
        if (!guardar(&error)) {
            core::MostrarMensajeAviso(error);
            return;
        }
    }
    if (m_modo == ModoEditar) {
        accept();
        return;
    }
    // "NUEVO": the next material of the same family.
    sbNuevaRef->setEnabled(false);
    // The buttons stay off until the next row is ready, so that a click cannot act on the one
    // being replaced.
    sbModificarRef->setEnabled(false);
    sbEliminarRef->setEnabled(false);
    Btn_Aceptar->setEnabled(false);
    if (m_parpadeo)
        parpadear();
    // Empties the references, which belong to the material just saved.
    taRefsProveedor->close();
    taRefsProveedor->open();
    nuevaFila();
    // The family is already set, so typing starts at the description.
    meDescrip->setFocus();
    sbNuevaRef->setEnabled(true);
    sbModificarRef->setEnabled(true);
    sbEliminarRef->setEnabled(true);
    Btn_Aceptar->setEnabled(true);
    // Also forgets the picture's bytes, so the next material does not get the last one's picture.
    limpiarImagen();
    if (m_refrescar) {
        // The material is already saved at this point, so a failing refresh must not look like a
        // failed save.
        try {
            m_refrescar();
        } catch (const std::exception &) {
            // The caller's list is refreshed again when it is next shown.
        }
    }
}

void TFormMaterialesFicha::parpadear()
{
    PnlCreada->flash();
}

void TFormMaterialesFicha::Btn_CancelarClick()
{
    reject();
}

// The button, Esc and the window's close box all end here, so the pending rows are dropped in one
// place. Materials saved earlier in the same session stay saved.
void TFormMaterialesFicha::reject()
{
    if (taRefsProveedor->isEditing())
        taRefsProveedor->cancel();
    if (qrFichaMaterial->isEditing())
        qrFichaMaterial->cancel();
    QDialog::reject();
}

void TFormMaterialesFicha::sbNuevaRefClick()
{
    if (!taRefsProveedor->isActive())
        return;
    // The column is chosen before the row is added, so typing starts at the reference, whose
    // change asks for the supplier.
    grRefsProveedor->focusColumn(QStringLiteral("RefProveedor"));
    taRefsProveedor->append();
}

// With no references it acts as the button for a new one. Otherwise it starts at the description,
// because a change of the reference would ask for the supplier again.
void TFormMaterialesFicha::sbModificarRefClick()
{
    if (!taRefsProveedor->isActive())
        return;
    if (taRefsProveedor->isEmpty()) {
        sbNuevaRefClick();
        return;
    }
    grRefsProveedor->focusColumn(QStringLiteral("DescMatProveedor"));
    taRefsProveedor->edit();
}

void TFormMaterialesFicha::sbEliminarRefClick()
{
    if (!taRefsProveedor->isActive())
        return;
    // A row still being inserted was never stored, so it is dropped without asking whether it is
    // in use.
    if (taRefsProveedor->state() == db::Dataset::State::Insert) {
        taRefsProveedor->cancel();
        return;
    }
    if (taRefsProveedor->isEmpty())
        return;
    // Asked only when editing, as the references of a new material are not in the database yet.
    // The check goes by the text alone, so the same reference used for another material also
    // prevents the deletion.
    if (m_modo == ModoEditar && Referencia_Usada_En_Compras(m_conexion, taRefsProveedor->field("RefProveedor").asString())) {
        core::MostrarMensajeAviso(tr("La referencia que intenta eliminar se ha utilizado en algún pedido, recepción o ")
                                  + u'\n' + tr("movimiento de almacén. No puede eliminarla. "));
        return;
    }
    // Removed from memory only; the database learns of it when the dialog is accepted.
    taRefsProveedor->remove();
}

// Opens the supplier picker and copies its choice into the row. A cancelled picker leaves supplier
// 0 and no name, even where there was one before.
void TFormMaterialesFicha::validarReferencia(const QString &texto)
{
    Q_UNUSED(texto);
    int nreg = 0;
    QString nombre;
    projects::TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre);
    taRefsProveedor->field("Proveedor").setValue(nreg);
    // Cut to 40 characters, the size of the NombreProveedor field.
    taRefsProveedor->field("NombreProveedor").setValue(nreg != 0 ? nombre.left(40) : QString());
    // A price belongs to its supplier, so choosing one sets it back to zero, and the check before
    // posting then asks for a new one.
    if (nreg != 0)
        taRefsProveedor->field("Precio").setValue(Money());
}

// --- the picture ---

void TFormMaterialesFicha::limpiarImagen()
{
    // Forgets the image, its bytes and the pending mark together; a mark left behind would make
    // guardar write a picture with no data.
    m_imagen = QImage();
    m_datosImagen.clear();
    m_imagenPendiente = false;
    mostrarImagen();
}

// Nothing changes until the file has been read and decoded, so on false the earlier picture is
// still in place. The file's bytes are kept beside the image because guardar writes them as they
// are, without encoding the picture again. Marking it as pending is left to the caller.
bool TFormMaterialesFicha::cargarImagen(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray datos = f.readAll();
    const QImage imagen = QImage::fromData(datos);
    if (imagen.isNull())
        return false;
    m_datosImagen = datos;
    m_imagen = imagen;
    mostrarImagen();
    return true;
}

void TFormMaterialesFicha::mostrarImagen()
{
    if (m_imagen.isNull()) {
        Image1->clear();
        LblImagen->setVisible(m_puedeElegirImagen);
        // When viewing, the button stays as long as the material lists pictures, even if the
        // current one could not be loaded.
        SBAmpliarImagen->setVisible(m_modo == ModoVer && !m_ficherosGraficos.isEmpty());
        return;
    }
    // Scaled each time from the full image, which is kept for the enlarged view. The contents
    // rectangle leaves the frame uncovered.
    Image1->setPixmap(QPixmap::fromImage(m_imagen).scaled(Image1->contentsRect().size(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
    LblImagen->hide();
    SBAmpliarImagen->show();
}

bool TFormMaterialesFicha::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Image1 || watched == LblImagen) && event->type() == QEvent::MouseButtonDblClick) {
        Image1DblClick();
        // True ends the event here, so that a double click on the hint does not also reach the
        // picture below it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormMaterialesFicha::Image1DblClick()
{
    if (!m_puedeElegirImagen || m_modo == ModoVer)
        return;
    ui::FileDialogOptions o;
    o.filter = tr("Imagen JPG (*.jpg)");
    const std::optional<ui::FileChoice> elegido = ui::dialogs().openFile(o);
    // The dialog may be cancelled or give a path that is not a file; in both cases the present
    // picture stays.
    if (!elegido || !QFileInfo(elegido->path).isFile())
        return;
    // Only a picture that could be decoded is marked for writing, and that happens when the record
    // is saved, not now.
    if (cargarImagen(elegido->path))
        m_imagenPendiente = true;
}

void TFormMaterialesFicha::SBAmpliarImagenClick()
{
    QString titulo;
    // When viewing, no row is open, so the title comes from the values kept by prepararVer.
    if (m_modo == ModoVer)
        titulo = m_codmatVer + QStringLiteral(" - ") + m_descripVer;
    else if (qrFichaMaterial->isActive())
        titulo = qrFichaMaterial->field("CODMAT").asString() + QStringLiteral(" - ")
                 + qrFichaMaterial->field("DESCRIP").asString();
    Ver_Foto(titulo, m_imagen, this);
}

void TFormMaterialesFicha::TabControlImagenesChange(int indice)
{
    // The tab bar reports -1 when it has no current tab.
    if (indice < 0 || indice >= m_ficherosGraficos.size())
        return;
    const QString ruta = Buscar_En_Externos(m_carpeta, m_numBase + u'-' + m_ficherosGraficos.at(indice).trimmed());
    // A failed load leaves the earlier picture in place, so it is cleared here; otherwise this tab
    // would show the picture of another one.
    if (ruta.isEmpty() || !cargarImagen(ruta)) {
        m_imagen = QImage();
        m_datosImagen.clear();
        mostrarImagen();
    }
}

void TFormMaterialesFicha::cxGridDBBandedTableView1DblClick(int fila)
{
    // The name goes to the external folder with the base's prefix, as the pictures do.
    const QString fichero = cxGridDBBandedTableView1->value(fila, QStringLiteral("fichero")).toString().trimmed();
    if (!fichero.isEmpty())
        Abrir_En_Externos(m_carpeta, m_numBase + u'-' + fichero);
}

// --- the enlarged picture ---

TFMaterialesFichaVerFoto::TFMaterialesFichaVerFoto(const QString &titulo, const QImage &imagen, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_imagen(imagen)
{
    setObjectName(QStringLiteral("FMaterialesFichaVerFoto"));
    setModal(true);
    setWindowTitle(titulo);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Image1);
    // The window keeps this size, and resizeEvent fits the picture into it.
    setFixedSize(586, 426);
}

// Qt sends a resize event before the window is first shown, so this is where the picture is first
// set. It keeps its proportions: 1600 by 1200 in a window of 586 by 426 is limited by the height
// and becomes 568 by 426.
void TFMaterialesFichaVerFoto::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!m_imagen.isNull())
        Image1->setPixmap(QPixmap::fromImage(m_imagen).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Returns when the window is closed, so the dialog can live on the stack.
void Ver_Foto(const QString &titulo, const QImage &imagen, QWidget *parent)
{
    TFMaterialesFichaVerFoto f(titulo, imagen, parent ? parent : ui::dialogParent());
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::pricedb
