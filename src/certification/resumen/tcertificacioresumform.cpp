/*
 * Builds and drives a dialog with two pages: a grid over the data module's own CertMaster dataset,
 * and a grid over a due-date query that the form owns. The constructor creates widgets, columns
 * and connections but leaves the query closed; Abrir binds the project and opens it, so it belongs
 * before showing the window. Page and row changes lead to Actualizar_Botones, which decides what
 * can be pressed, and the click handlers check their data again. As CertMaster is shared,
 * selecting a row in the first grid also moves the data module, which is how the accepted
 * certification reaches the caller.
 */
#include "certification/resumen/tcertificacioresumform.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/facturas/tformcertiffacturasficha.h"
#include "certification/resumen/resumencertificaciones.h"
#include "certification/resumen/tcertifresumrpt.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/windowfit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kuvo::certification {

namespace {

const QString kSuma = QStringLiteral("#,##0.00");

std::shared_ptr<const ui::ColumnEditor> importe(const QString &mascara)
{
    return std::make_shared<ui::CurrencyEditor>(mascara, 2, true);
}

QPushButton *boton(QWidget *padre, const QString &texto, const char *nombre, const char *icono)
{
    auto *b = new QPushButton(QIcon::fromTheme(QLatin1String(icono)), texto, padre);
    b->setObjectName(QLatin1String(nombre));
    // Qt makes push buttons inside a dialog auto-default, so without this the Enter key could
    // press one of them, for instance print while the user is moving in a grid.
    b->setAutoDefault(false);
    return b;
}

ui::GridStyle rotuloTotales()
{
    ui::GridStyle s;
    s.background = ui::StyleColor::system(QPalette::Button);
    return s;
}

} // namespace

// Both the grid's query and the printed list are built from this text, so they share filter and
// order; each user has to bind :1 itself. The outer joins keep due dates that have no matching
// supplier, customer or bank, and the closing IdVencimiento gives equal dates a fixed order.
QString TCertificacioResumForm::TextoVencimientos()
{
    return QStringLiteral(
        "SELECT V.IdVencimiento AS IdVencimiento, V.IdTipo AS IdTipo, V.IdFactura AS IdFactura, V.RefFactura AS RefFactura, "
        "V.FechaFactura AS FechaFactura, V.FechaVencimiento AS FechaVencimiento, V.ImporteAPagar AS ImporteAPagar, "
        "V.ImporteACobrar AS ImporteACobrar, V.Cliente AS Cliente, V.Proveedor AS Proveedor, "
        "V.CuentaCliente AS CuentaCliente, V.CuentaProveedor AS CuentaProveedor, V.CuentaBanco AS CuentaBanco, "
        "V.DocPago AS DocPago, V.FlagPagado AS FlagPagado, V.IdAsiento AS IdAsiento, V.NumRecibos AS NumRecibos, "
        "V.IdProyecto AS IdProyecto, V.FlagCobroPago AS FlagCobroPago, P.NOM AS NomProveedor, C.NOM AS NomCliente, "
        "TRIM(B.NCONTABLE) || ' - ' || B.NOM AS Banco FROM BD_VTOS V "
        "LEFT OUTER JOIN BD_PROVE P ON P.NREG = V.Proveedor LEFT OUTER JOIN BD_CLIEN C ON C.NREG = V.Cliente "
        "LEFT OUTER JOIN BD_BANCS B ON B.NCONTABLE = V.CuentaBanco "
        "WHERE V.IdProyecto = :1 AND V.IdTipo = 'C' "
        // A due date without date first on both engines.
        "ORDER BY CASE WHEN V.FechaVencimiento IS NULL THEN 0 ELSE 1 END, V.FechaVencimiento, V.IdVencimiento");
}

TCertificacioResumForm::TCertificacioResumForm(TCertificacioDm &dm, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_dm(dm)
{
    setObjectName(QStringLiteral("CertificacioResumForm"));
    setModal(true);
    setWindowTitle(tr("Resumen Certificaciones"));
    resize(1300, 600);

    // Created closed and without its parameter, because the project is not known until Abrir.
    m_vencimientos = std::make_unique<db::QueryDataset>(dm.conexion(), db::SqlStatement(TextoVencimientos()));
    m_vencimientos->setObjectName(QStringLiteral("qrVencimientos"));
    // One signed amount per due date: ImporteACobrar when it is not zero, otherwise ImporteAPagar
    // with its sign reversed. 200 to collect gives 200; nothing to collect and 150 to pay gives
    // -150. The footer sum over this field is therefore a net figure, 50 for these two rows.
    m_vencimientos->addCalculatedField(QStringLiteral("clcImporteACobrar"), db::FieldType::Float);
    m_vencimientos->onCalcFields = [](db::Dataset &d) {
        const double cobrar = d.field("ImporteACobrar").asDouble();
        d.field("clcImporteACobrar").setValue(cobrar != 0 ? cobrar : -d.field("ImporteAPagar").asDouble());
    };

    ImprimirBtn = boton(this, tr("Imprimir"), "ImprimirBtn", "document-print");
    ReciboBtn = boton(this, tr("Recibo"), "ReciboBtn", "document-print-preview");
    VerBtn = boton(this, tr("Ver"), "VerBtn", "document-open");
    AceptarBtn = boton(this, tr("Aceptar"), "AceptarBtn", "dialog-ok");
    CancelarBtn = boton(this, tr("Cancelar"), "CancelarBtn", "dialog-cancel");
    connect(ImprimirBtn, &QPushButton::clicked, this, &TCertificacioResumForm::ImprimirClick);
    connect(ReciboBtn, &QPushButton::clicked, this, &TCertificacioResumForm::ReciboClick);
    connect(VerBtn, &QPushButton::clicked, this, &TCertificacioResumForm::VerClick);
    // The constructor makes the form modal, so accept() is the normal way out and gives the result
    // that Resumen_Certificaciones compares with Accepted. If someone makes the form non-modal,
    // nobody waits for a result and closing is enough.
    connect(AceptarBtn, &QPushButton::clicked, this, [this] {
        if (isModal())
            accept();
        else
            close();
    });
    // Rejecting makes Resumen_Certificaciones move CertMaster back to the certification it was
    // given, undoing the row changes made in the first grid.
    connect(CancelarBtn, &QPushButton::clicked, this, [this] {
        if (isModal())
            reject();
        else
            close();
    });

    pcResumen = new QTabWidget(this);
    pcResumen->setObjectName(QStringLiteral("pcResumen"));
    // The pages need no parent here: addTab hands each one to the tab widget, which then owns and
    // deletes it.
    tsCertificaciones = new QWidget;
    tsCertificaciones->setObjectName(QStringLiteral("tsCertificaciones"));
    tsVencimientos = new QWidget;
    tsVencimientos->setObjectName(QStringLiteral("tsVencimientos"));
    pcResumen->addTab(tsCertificaciones, tr("Certificaciones realizadas"));
    pcResumen->addTab(tsVencimientos, tr("Vencimientos del proyecto"));

    CertMasterTv = new ui::DataGrid(tsCertificaciones);
    CertMasterTv->setObjectName(QStringLiteral("CertMasterTv"));
    // The rows belong to the data module's live dataset, so editing here would alter
    // certifications from a window meant for looking.
    CertMasterTv->setEditable(false);
    CertMasterTv->setGridLinesVisible(true);
    // The fixed band keeps number, invoice and date in view while the amounts are scrolled
    // sideways.
    CertMasterTv->addBand({.name = QStringLiteral("Numeracion"), .caption = tr("Numeración"), .fixedLeft = true});
    CertMasterTv->addBand({.name = QStringLiteral("Importes"), .caption = tr("Importes")});
    CertMasterTv->addColumn({.field = QStringLiteral("NUMCERTIFICACIO"), .caption = tr("Nº Certif"),
                             .band = QStringLiteral("Numeracion"), .width = 70});
    CertMasterTv->addColumn({.field = QStringLiteral("NUMFACTURA"), .caption = tr("Nº Factura"),
                             .band = QStringLiteral("Numeracion"), .width = 80});
    CertMasterTv->addColumn({.field = QStringLiteral("FECHA"), .caption = tr("Fecha"), .band = QStringLiteral("Numeracion"),
                             .width = 80});
    // Each entry becomes an amount column with its own footer sum. The order here is the order on
    // screen, and it matches the column order of the printed report. TpcCobrat is added apart,
    // after the loop, because it takes neither the amount editor nor a sum.
    const std::pair<const char *, QString> importes[] = {
        {"TotalValor", tr("Valor")},           {"TotalGG", tr("G.Grles")},         {"TotalBfoInd", tr("Bfo Ind")},
        {"TotalImporte", tr("T. Certificación")}, {"TotalAnt", tr("Anticipo")},     {"TotalRet", tr("Retención")},
        {"TotalCertificado", tr("Importe")},   {"TotalDto", tr("Valor Dto")},      {"TotalBaseImp", tr("Total Importe")},
        {"TotalIva", tr("Valor Iva")},         {"TotalCertificacion", tr("Total factura")}};
    for (const auto &[campo, titulo] : importes) {
        CertMasterTv->addColumn({.field = QLatin1String(campo), .caption = titulo, .band = QStringLiteral("Importes"),
                                 .width = 76, .editor = importe(kSuma)});
        CertMasterTv->addFooterSum(QLatin1String(campo), QLatin1String(campo), kSuma);
    }
    CertMasterTv->addColumn({.field = QStringLiteral("TpcCobrat"), .caption = tr("Cob"), .band = QStringLiteral("Importes"),
                             .width = 40, .alignment = Qt::AlignCenter});
    CertMasterTv->addFooterText(QStringLiteral("NUMFACTURA"), tr("Totales:", "IDS_267"), Qt::AlignCenter, rotuloTotales());
    CertMasterTv->setFooterVisible(true);
    (new QVBoxLayout(tsCertificaciones))->addWidget(CertMasterTv);

    grVencimientosTv = new ui::DataGrid(tsVencimientos);
    grVencimientosTv->setObjectName(QStringLiteral("grVencimientosTv"));
    grVencimientosTv->setEditable(false);
    grVencimientosTv->setFitToWidth(true);
    grVencimientosTv->setRowIndicatorVisible(true);
    grVencimientosTv->addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    grVencimientosTv->addBand({.name = QStringLiteral("Datos"), .caption = tr("Datos del vencimiento")});
    grVencimientosTv->addBand({.name = QStringLiteral("Importes"), .caption = tr("Importes de vencimiento")});
    // These fields have a column but stay out of sight, in a hidden band and hidden themselves, so
    // the user sees names and descriptions instead of ids and account codes.
    for (const char *oculto : {"CuentaCliente", "CuentaProveedor", "Cliente", "Proveedor", "NomProveedor", "CuentaBanco",
                               "IdAsiento", "IdTipo", "IdFactura", "IdVencimiento"})
        grVencimientosTv->addColumn({.field = QLatin1String(oculto), .band = QStringLiteral("Ocultos"), .visible = false});
    // Hidden because the payable amount already reaches the user, with its sign reversed, through
    // clcImporteACobrar.
    grVencimientosTv->addColumn({.field = QStringLiteral("ImporteAPagar"), .caption = tr("A Pagar"),
                                 .band = QStringLiteral("Ocultos"), .visible = false,
                                 .editor = importe(QStringLiteral("#,##0.00;;#"))});
    const std::pair<const char *, QString> datos[] = {
        {"FechaVencimiento", tr("Fecha Vto.")}, {"FechaFactura", tr("Fecha Factura")}, {"RefFactura", tr("Ref. Factura")},
        {"NumRecibos", tr("Recibo")},           {"NomCliente", tr("Nombre")},          {"DocPago", tr("Doc. Pago")},
        {"Banco", tr("Banco")}};
    // Names and the bank are given 180 and the rest 90. The prefix test is on "Nom", so NomCliente
    // is wide while NumRecibos stays narrow.
    for (const auto &[campo, titulo] : datos)
        grVencimientosTv->addColumn({.field = QLatin1String(campo), .caption = titulo, .band = QStringLiteral("Datos"),
                                     .width = QByteArray(campo).startsWith("Nom") || QByteArray(campo) == "Banco" ? 180 : 90});
    grVencimientosTv->addColumn({.field = QStringLiteral("clcImporteACobrar"), .caption = tr("A Cobrar"),
                                 .band = QStringLiteral("Importes"), .width = 100,
                                 .editor = importe(QStringLiteral("#,##0.00;-#,##0.00;#"))});
    grVencimientosTv->addColumn({.field = QStringLiteral("FlagPagado"), .caption = tr("Pagado?"),
                                 .band = QStringLiteral("Importes"), .width = 60,
                                 .editor = std::make_shared<ui::CheckEditor>()});
    grVencimientosTv->addFooterText(QStringLiteral("NomCliente"), tr("Totales:", "IDS_267"), Qt::AlignCenter, rotuloTotales());
    grVencimientosTv->addFooterSum(QStringLiteral("clcImporteACobrar"), QStringLiteral("clcImporteACobrar"), kSuma);
    grVencimientosTv->addFooterSum(QStringLiteral("ImporteAPagar"), QStringLiteral("ImporteAPagar"), kSuma);
    grVencimientosTv->setFooterVisible(true);
    (new QVBoxLayout(tsVencimientos))->addWidget(grVencimientosTv);

    auto *barra = new QHBoxLayout;
    for (QPushButton *b : {ImprimirBtn, ReciboBtn, VerBtn})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(AceptarBtn);
    barra->addWidget(CancelarBtn);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(barra);
    columna->addWidget(pcResumen, 1);

    // What the buttons allow depends on the page and on the focused row of each grid, so all three
    // changes lead to the same method. The connections come before the datasets are attached, so
    // the method may run while the query is still closed and has to cope with that.
    connect(pcResumen, &QTabWidget::currentChanged, this, &TCertificacioResumForm::Actualizar_Botones);
    connect(CertMasterTv, &ui::DataGrid::focusedRowChanged, this, &TCertificacioResumForm::Actualizar_Botones);
    connect(grVencimientosTv, &ui::DataGrid::focusedRowChanged, this, &TCertificacioResumForm::Actualizar_Botones);
    CertMasterTv->setDataset(&dm.CertMaster());
    grVencimientosTv->setDataset(m_vencimientos.get());
    ui::centreOnParent(this, parent);
}

// Members are destroyed before the QDialog base deletes its child widgets, so the second grid
// would outlive the query it points to. CertMaster, on the other hand, belongs to the data module
// and outlives the form. Detaching both grids first leaves neither side with a link to something
// gone.
TCertificacioResumForm::~TCertificacioResumForm()
{
    CertMasterTv->setDataset(nullptr);
    grVencimientosTv->setDataset(nullptr);
}

// Opens just the due dates; CertMaster must already hold the certifications of the same project,
// which the caller sees to by positioning it first.
void TCertificacioResumForm::Abrir(int idProyect)
{
    m_idProyect = idProyect;
    // The discount columns show on every opening.
    m_descuento = true;
    // The same flag is later passed to the printed report, so screen and paper show or hide the
    // discount columns together.
    for (const char *c : {"TotalDto", "TotalBaseImp"})
        CertMasterTv->setColumnVisible(QLatin1String(c), m_descuento);
    // Closing first lets the method be called again for another project: the statement then runs
    // anew with the new parameter instead of keeping the earlier rows.
    m_vencimientos->close();
    m_vencimientos->setParam(QStringLiteral("1"), idProyect);
    m_vencimientos->open();
    // Opening the query changes neither the page nor, necessarily, the focused row, so the buttons
    // are refreshed here without waiting for a signal.
    Actualizar_Botones();
}

// Can be called at any moment, with datasets closed or empty: the hay... flags stand first in each
// condition, so a field is read only when there is a current row.
void TCertificacioResumForm::Actualizar_Botones()
{
    const bool vencimientos = pcResumen->currentWidget() == tsVencimientos;
    db::QueryDataset &m = m_dm.CertMaster();
    db::QueryDataset &v = *m_vencimientos;
    const bool hayVto = v.isActive() && !v.isEmpty();
    const bool hayCert = m.isActive() && !m.isEmpty();
    const ImpresionVencimientos &impresion = Impresion_Vencimientos();
    // A receipt needs the due-date page, a row with an amount to collect above zero and a printing
    // function supplied by the program. A row that only has an amount to pay leaves the button
    // disabled.
    ReciboBtn->setEnabled(vencimientos && hayVto && v.field("ImporteACobrar").asDouble() > 0 && bool(impresion.recibo));
    // Each page keeps the invoice id in a field of its own, and 0 means that the row has no
    // invoice to open.
    VerBtn->setEnabled(vencimientos ? hayVto && v.field("IdFactura").asInt() != 0
                                    : hayCert && m.field("DocumentId").asInt() != 0);
    // The certifications report is produced by this library, so that page can print even without
    // rows; the due-date list depends on the function supplied from outside.
    ImprimirBtn->setEnabled(!vencimientos || bool(impresion.relacion));
}

void TCertificacioResumForm::ImprimirClick()
{
    if (pcResumen->currentWidget() == tsVencimientos)
        imprimirVencimientos();
    else
        imprimirCertificaciones();
}

void TCertificacioResumForm::imprimirCertificaciones()
{
    db::QueryDataset &m = m_dm.CertMaster();
    // The report walks through the shared dataset, so the current certification is remembered by
    // id. With no rows it is 0 and there is nothing to return to.
    const int actual = m.isActive() && !m.isEmpty() ? m.field("IDCERTIFICACIO").asInt() : 0;
    TCertifResumRpt r(m_dm);
    r.Descuento(m_descuento);
    // Declared outside the inner block so that the document survives it: by the time the preview
    // opens, the dataset is back on its row and the grid follows it again.
    std::shared_ptr<report::Document> doc;
    {
        // The grid does not follow the report through the rows; it stands where it stood.
        m.disableControls();
        // Runs on every way out of the block, an exception included. The row is found again before
        // the controls are enabled, so the grid wakes up on the final position and not on the
        // report's last row.
        const auto volver = qScopeGuard([&m, actual] {
            if (actual)
                m.locate("IDCERTIFICACIO", {actual});
            m.enableControls();
        });
        doc = r.Generar();
    }
    core::MostrarPreview(doc, true);
}

void TCertificacioResumForm::imprimirVencimientos()
{
    const ImpresionVencimientos &impresion = Impresion_Vencimientos();
    if (!impresion.relacion)
        return;
    // A statement of its own, not the grid's open query, with the same text and project, so the
    // paper lists the same due dates in the same order.
    db::SqlStatement consulta(TextoVencimientos());
    consulta.bind(QStringLiteral("1"), m_idProyect);
    // Code and description come from the core's current project while the rows come from
    // m_idProyect, so both must be the same project. With code P12 and description Nave the
    // criteria line reads "Vencimientos del proyecto P12 - Nave".
    const QString codigo = m_dm.nucleo().perfilTb().field("CODPROY").asString().trimmed();
    const QString descripcion = m_dm.nucleo().perfilTb().field("DESCRIP").asString().trimmed();
    impresion.relacion(consulta, tr("Cobros", "IDS_8"), tr("Vencimientos del proyecto", "IDS_10"),
                       tr("Vencimientos del proyecto ", "IDS_11") + codigo + QStringLiteral(" - ") + descripcion);
}

// Checks again that there is a printing function and a row, since the method is public. The
// condition on the amount is applied through the button's state in Actualizar_Botones.
void TCertificacioResumForm::ReciboClick()
{
    const ImpresionVencimientos &impresion = Impresion_Vencimientos();
    db::QueryDataset &v = *m_vencimientos;
    if (!impresion.recibo || !v.isActive() || v.isEmpty())
        return;
    impresion.recibo(v.field("IdVencimiento").asInt());
}

void TCertificacioResumForm::VerClick()
{
    const bool vencimientos = pcResumen->currentWidget() == tsVencimientos;
    // Both pages follow one path from here; they differ only in the dataset and in the field that
    // holds the invoice id.
    db::Dataset &d = vencimientos ? static_cast<db::Dataset &>(*m_vencimientos) : m_dm.CertMaster();
    if (!d.isActive() || d.isEmpty())
        return;
    const int id = d.field(vencimientos ? "IdFactura" : "DocumentId").asInt();
    if (id == 0)
        return;
    TFormCertifFacturasFicha ficha(this);
    ficha.Ver_Factura(id);
}

// ------------------------------------------------------------------ entry

ImpresionVencimientos &Impresion_Vencimientos()
{
    // Created on the first call and shared by the whole program. It is returned by reference so
    // that the program can fill it, and until then its functions are empty, which is what the bool
    // tests in the form detect.
    static ImpresionVencimientos impresion;
    return impresion;
}

} // namespace kuvo::certification
