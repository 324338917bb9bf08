/*
 * Shows customer invoices in a window with a toolbar, a grid that cannot be edited and footer
 * sums. Mostrar_Mes and Mostrar_Criterios store the criteria in m_criterios and then call abrir,
 * which turns them into a statement, reads the whole result into qrFacturas and lets the grid show
 * it. Each read and each change of row ends in Actualizar_Ver, which keeps the Ver button in step
 * with the current row. m_mes tells retraducir whether the caption is composed here or came ready
 * from the search dialog.
 */
#include "certification/facturas/tformcertiffacturas.h"

#include "certification/facturas/tformcertiffacturasbuscar.h"
#include "certification/facturas/tformcertiffacturasficha.h"
#include "certification/facturas/tformcertiffacturaslistados.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"

#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::certification {

namespace {

const QString kMascara = QStringLiteral("#,##0.00");
const char *const kDatos = "Datos";
const char *const kCifras = "Cifras";

db::Connection &conexion() { return core::DBKUVO()->dbKuvoConst2(); }

} // namespace

// Builds dataset, toolbar, grid and status bar first and loads the current month last, because
// retraducir and abrir work on the buttons, the grid and the dataset and would meet null pointers
// if called earlier.
TFormCertifFacturas::TFormCertifFacturas(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormCertifFacturas"));
    // Closing deletes the object, so an instance has to be created with new and must not be used
    // after it is closed.
    setAttribute(Qt::WA_DeleteOnClose);

    qrFacturas = new db::QueryDataset(conexion(), this);
    qrFacturas->setObjectName(QStringLiteral("qrFacturas"));
    qrFacturas->setReadOnly(true);
    // The names must match the columns of the statement from Sentencia_Facturas; the grid columns
    // and the field reads below use the same ones.
    qrFacturas->setFieldType(QStringLiteral("FechaFactura"), db::FieldType::Date);
    qrFacturas->setFieldType(QStringLiteral("Registrada"), db::FieldType::Boolean);
    for (const char *importe : {"BaseImponible", "Iva", "TotalIva", "TotalFactura"})
        qrFacturas->setFieldType(QLatin1String(importe), db::FieldType::Money);

    tbBotones = new QToolBar(this);
    tbBotones->setObjectName(QStringLiteral("tbBotones"));
    tbBotones->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbBotones->setMovable(false);
    // Takes the member pointer by reference, so that one call creates the button, stores it in its
    // member and connects it to the method.
    const auto boton = [this](QToolButton *&b, const char *nombre, const char *icono,
                              void (TFormCertifFacturas::*accion)()) {
        b = new QToolButton(tbBotones);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(QIcon::fromTheme(QLatin1String(icono)));
        b->setMinimumWidth(64);
        tbBotones->addWidget(b);
        connect(b, &QToolButton::clicked, this, accion);
    };
    boton(sbVer, "sbVer", "document-open", &TFormCertifFacturas::sbVerClick);
    boton(sbBuscar, "sbBuscar", "edit-find", &TFormCertifFacturas::sbBuscarClick);
    boton(sbImprimir, "sbImprimir", "document-print", &TFormCertifFacturas::sbImprimirClick);

    grFacturasTv = new ui::DataGrid(this);
    grFacturasTv->setObjectName(QStringLiteral("grFacturasTv"));
    grFacturasTv->setEditable(false);
    grFacturasTv->setSelection(ui::DataGrid::Selection::Row);
    grFacturasTv->setRowIndicatorVisible(true);
    grFacturasTv->setGridLinesVisible(true);
    grFacturasTv->setInsertDeleteKeysIgnored(true);
    grFacturasTv->setFitToWidth(true);
    grFacturasTv->addBand({.name = QLatin1String(kDatos)});
    grFacturasTv->addBand({.name = QLatin1String(kCifras)});
    const auto columna = [this](const char *campo, const char *banda, int ancho, bool llenar = false) {
        grFacturasTv->addColumn({.field = QLatin1String(campo), .band = QLatin1String(banda), .width = ancho,
                                 .fill = llenar});
    };
    columna("FechaFactura", kDatos, 86);
    columna("NomCliente", kDatos, 170, true);
    columna("CuentaContrapartida", kDatos, 70);
    columna("RefFactura", kDatos, 100);
    columna("DescProyecto", kDatos, 170, true);
    columna("Concepto", kCifras, 200, true);
    const auto importe = [this](const char *campo, int ancho, bool suma) {
        grFacturasTv->addColumn({.field = QLatin1String(campo), .band = QLatin1String(kCifras), .width = ancho,
                                 .editor = std::make_shared<ui::CurrencyEditor>(kMascara, 2, true)});
        if (suma)
            grFacturasTv->addFooterSum(QLatin1String(campo), QLatin1String(campo), kMascara);
    };
    importe("BaseImponible", 90, true);
    // A percentage gets no footer sum: adding the 21 of one row to the 10 of another would give a
    // meaningless 31.
    importe("Iva", 50, false);
    importe("TotalIva", 80, true);
    importe("TotalFactura", 90, true);
    grFacturasTv->addColumn({.field = QStringLiteral("Registrada"), .band = QLatin1String(kCifras), .width = 40,
                             .editor = std::make_shared<ui::CheckEditor>()});
    ui::GridStyle boton3d;
    boton3d.background = ui::StyleColor::system(QPalette::Button);
    // The footer text starts empty; the returned number is kept so that retraducir can set the
    // text in the current language.
    m_pieTotales = grFacturasTv->addFooterText(QStringLiteral("DescProyecto"), QString(), Qt::AlignCenter, boton3d);
    grFacturasTv->setFooterVisible(true);
    grFacturasTv->setDataset(qrFacturas);
    // A double click does not pass through the button, so it arrives even while sbVer is disabled;
    // sbVerClick therefore checks the row again.
    connect(grFacturasTv, &ui::DataGrid::rowDoubleClicked, this, [this] { sbVerClick(); });
    connect(grFacturasTv, &ui::DataGrid::focusedRowChanged, this, [this] { Actualizar_Ver(); });

    sbEstado = new QStatusBar(this);
    sbEstado->setObjectName(QStringLiteral("sbEstado"));
    sbEstado->setSizeGripEnabled(false);
    for (QLabel *&p : paneles) {
        p = new QLabel(sbEstado);
        // Comparing addresses picks out the third panel, which alone stretches; the first two get
        // their width in resizeEvent.
        sbEstado->addWidget(p, &p == &paneles[2] ? 1 : 0);
    }

    auto *columnas = new QVBoxLayout(this);
    columnas->setContentsMargins(0, 0, 0, 0);
    columnas->setSpacing(0);
    columnas->addWidget(tbBotones);
    columnas->addWidget(grFacturasTv, 1);
    columnas->addWidget(sbEstado);
    resize(1240, 600);

    retraducir();
    // The pending rows' concepts come translated from the statement: read again.
    i18n::onLanguageChange(this, [this] {
        retraducir();
        abrir();
    });
    Mostrar_Mes(QDate::currentDate());
}

TFormCertifFacturas::~TFormCertifFacturas()
{
    // The grid goes first: it must not hear of the list closing.
    delete grFacturasTv;
    // Deleting a child widget takes it out of its parent's list, so the QWidget destructor does
    // not free the grid a second time.
    grFacturasTv = nullptr;
}

void TFormCertifFacturas::retraducir()
{
    // With m_mes set, the caption is composed again from the dates in the current language. After
    // a search the text arrived finished with the criteria and is shown as it stands.
    if (m_mes) {
        const QString formato = QStringLiteral("dd/MM/yyyy");
        m_criterios.texto = tr("Resumen de facturas. De ", "IDS_0") + m_criterios.desde.toString(formato) +
                            tr(" a ", "IDS_1") + m_criterios.hasta.toString(formato) +
                            tr(". Todos los clientes. Todos los proyectos.", "IDS_2");
    }
    setWindowTitle(m_criterios.texto);
    sbVer->setText(tr("Ver"));
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    grFacturasTv->setBandCaption(QLatin1String(kDatos), tr("Datos de factura, cliente y proyecto"));
    grFacturasTv->setBandCaption(QLatin1String(kCifras), tr("Concepto y cifras de factura"));
    const std::pair<const char *, QString> titulos[] = {
        {"FechaFactura", tr("Fecha")},        {"NomCliente", tr("Cliente")},      {"CuentaContrapartida", tr("Nº Cuenta")},
        {"RefFactura", tr("Nº Factura")},     {"DescProyecto", tr("Proyecto")},   {"Concepto", tr("Concepto")},
        {"BaseImponible", tr("Importe")},     {"Iva", tr("% IVA")},               {"TotalIva", tr("Total Iva")},
        {"TotalFactura", tr("Total factura")}, {"Registrada", tr("Reg.")}};
    for (const auto &[columna, titulo] : titulos)
        grFacturasTv->setColumnCaption(QLatin1String(columna), titulo);
    grFacturasTv->setFooterText(m_pieTotales, tr("Totales:", "IDS_267"));
}

void TFormCertifFacturas::Mostrar_Mes(const QDate &hoy)
{
    // Both members are set before retraducir, which composes the caption from them, and before
    // abrir, which reads the criteria.
    m_criterios = CriteriosFacturas::Mes(hoy);
    m_mes = true;
    retraducir();
    abrir();
}

void TFormCertifFacturas::Mostrar_Criterios(const CriteriosFacturas &criterios)
{
    m_criterios = criterios;
    // Cleared so that a later language change does not overwrite the search's caption with that of
    // a month.
    m_mes = false;
    setWindowTitle(m_criterios.texto);
    abrir();
}

void TFormCertifFacturas::abrir()
{
    // The footer sums read every row: the grid hears of the list once it is read whole, so
    // that its row count needs no statement of its own.
    qrFacturas->disableControls();
    // The old result is closed before its statement is replaced, so rows of the former criteria
    // are not taken for the new ones.
    qrFacturas->close();
    qrFacturas->setSql(Sentencia_Facturas(m_criterios));
    // fetchAll stands inside the try as well: an error halfway through the rows is reported just
    // like one on opening.
    try {
        qrFacturas->open();
        qrFacturas->fetchAll();
    } catch (const db::DbError &e) {
        // Balances disableControls on the failing path too, and does so before the message;
        // otherwise the grid would stay cut off from the dataset.
        qrFacturas->enableControls();
        core::MostrarMensajeError(e.message());
        Actualizar_Ver();
        return;
    }
    qrFacturas->enableControls();
    Actualizar_Ver();
}

// A dataset that failed to open counts as empty. The active check comes first, so isEmpty is asked
// only of an open one.
bool TFormCertifFacturas::vacia() const { return !qrFacturas->isActive() || qrFacturas->isEmpty(); }

void TFormCertifFacturas::Actualizar_Ver()
{
    // vacia is tested first, so the field is read only when there is a row to read it from.
    sbVer->setEnabled(!vacia() && qrFacturas->field("Registrada").asBool());
}

void TFormCertifFacturas::sbVerClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar una factura o abono para consultar.", "IDS_19"));
        return;
    }
    // A pending certification has no invoice to open. Unlike the empty list it gets no message,
    // since a double click on such a row lands here.
    if (!qrFacturas->field("Registrada").asBool())
        return;
    TFormCertifFacturasFicha ficha(this);
    // The id comes from the list as it was read; the invoice may have been deleted since, and then
    // Ver_Factura returns false without showing the dialog.
    if (!ficha.Ver_Factura(qrFacturas->field("IdFactura").asInt()))
        core::MostrarMensajeInfo(tr("La factura ya no existe."));
}

void TFormCertifFacturas::sbBuscarClick()
{
    // A cancelled search yields no criteria, and the list stays as it was without being read
    // again.
    if (const auto criterios = TFormCertifFacturasBuscar::Elegir_Criterios(this))
        Mostrar_Criterios(*criterios);
}

void TFormCertifFacturas::sbImprimirClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("La lista de resultados está vacía. No hay nada que imprimir.", "IDS_18"));
        return;
    }
    // The listing gets the criteria of the list on screen, including its caption, whether they
    // came from a month or from a search.
    TFormCertifFacturasListados listados(m_criterios, this);
    listados.Mostrar();
}

void TFormCertifFacturas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Whole pixels are used: at the starting width of 1240 the first two panels get 413 each, and
    // the stretching third takes what remains.
    for (int i = 0; i < 2; ++i)
        paneles[i]->setFixedWidth(width() / 3);
}

} // namespace kuvo::certification
