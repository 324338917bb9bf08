/*
 * Shows one customer invoice or credit note on two tabs, either to register a certification or to
 * look at a stored document. Preparar_Registro and Preparar_Ver set m_modo, fill m_factura, and
 * have mostrarFactura and cargarCuentas bring it to the screen before the dialog runs. While
 * registering, the number of due dates produces the schedule in the grid, and bbAceptarClick
 * checks the entries and hands a copy of m_factura with the rows to m_registro. Amounts in
 * m_factura stay positive for a credit note; flagAbono carries the sign and selects titles and
 * accounts.
 */
#include "certification/facturas/tformcertiffacturasficha.h"

#include "core/datos/tdbkuvo.h"
#include "core/diario/rejillavencimientos.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/typednumber.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"
#include "projects/maestros/seleccion/tformseleccionbanco.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kuvo::certification {
namespace {

// The schedule takes at most this many due dates.
constexpr int kMaximoVencimientos = 3;
const QString kMascaraTotal = QStringLiteral("#,##0.00");
// Allows up to four decimals, for the base and the tax amounts; totals and percentages use the
// two-decimal mask above.
const QString kMascaraImporte = QStringLiteral("#,##0.00##");

db::Connection &conexion() { return core::DBKUVO()->dbKuvoConst2(); }

} // namespace

// Builds both tabs and ends with retraducir and nuevaFactura, which need the widgets. The dialog
// is then empty and waits for one of the two Preparar methods.
TFormCertifFacturasFicha::TFormCertifFacturasFicha(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormCertifFacturasFicha"));
    setModal(true);
    const auto etiqueta = [this] { return new QLabel(this); };
    const auto caja = [this](const char *nombre, bool soloLectura, bool derecha) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(soloLectura);
        if (derecha)
            e->setAlignment(Qt::AlignRight);
        return e;
    };
    pcFicha = new QTabWidget(this);
    pcFicha->setObjectName(QStringLiteral("pcFicha"));
    // The two pages have no parent yet; addTab gives them one. Boxes created with the dialog as
    // parent move to their page when its layout is put together.
    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto *pago = new QWidget;
    pago->setObjectName(QStringLiteral("tsFormaPago"));

    laAyudaGeneral = new QLabel(general);
    laAyudaGeneral->setWordWrap(true);
    laAyudaPago = new QLabel(pago);
    laAyudaPago->setWordWrap(true);
    laCliente = etiqueta();
    laProyecto = etiqueta();
    laFecha = etiqueta();
    laNumFactura = etiqueta();
    laCuenta = etiqueta();
    laConcepto = etiqueta();
    laFormaPago = etiqueta();
    laDocPago = etiqueta();
    laImporte = etiqueta();
    laIva = etiqueta();
    laTotalIva = etiqueta();
    laIrpf = etiqueta();
    laTotalIrpf = etiqueta();
    laTotal = etiqueta();
    laTotalPago = etiqueta();
    laNumVencimientos = etiqueta();
    edCliente = caja("edCliente", true, false);
    edProyecto = caja("edProyecto", true, false);
    dtFecha = new QDateEdit(this);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setCalendarPopup(true);
    dtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edRefFactura = caja("edRefFactura", true, false);
    coCuenta = new core::ListaCuentas(this);
    coCuenta->setObjectName(QStringLiteral("coCuenta"));
    coCuenta->setMinimumContentsLength(40);
    sbSelCuenta = new QPushButton(this);
    sbSelCuenta->setObjectName(QStringLiteral("sbSelCuenta"));
    sbSelCuenta->setIcon(core::TDBKUVO::Imagenes().icono(core::imagen::FilaUsuario));
    sbSelCuenta->setAutoDefault(false);
    edConcepto = caja("edConcepto", false, false);
    // The same 50 characters to which Preparar_Registro and bbAceptarClick cut the concept, so
    // what the user types is not shortened afterwards.
    edConcepto->setMaxLength(50);
    edFormaPago = caja("edFormaPago", true, false);
    edDocPago = caja("edDocPago", true, false);
    edImporte = caja("edImporte", true, true);
    edIva = caja("edIva", true, true);
    edTotalIva = caja("edTotalIva", true, true);
    edIrpf = caja("edIrpf", true, true);
    edTotalIrpf = caja("edTotalIrpf", true, true);
    edTotal = caja("edTotal", true, true);
    edTotalPago = caja("edTotalPago", true, true);
    deNumVencimientos = caja("deNumVencimientos", false, true);
    deNumVencimientos->setMaxLength(2);
    grListaVencimientos = new core::RejillaVencimientos(pago);
    // The grid calls this when a row needs a bank. An empty string tells it that none was picked,
    // which is the case whenever nreg is not above 0.
    grListaVencimientos->elegirBanco = [this]() -> QString {
        // Neither button may close the form under the picker.
        bbAceptar->setEnabled(false);
        bbCancelar->setEnabled(false);
        int nreg = 0;
        QString texto;
        projects::TFormSeleccionBanco::Elegir_Banco(nreg, texto);
        bbAceptar->setEnabled(true);
        bbCancelar->setEnabled(true);
        return nreg > 0 ? texto : QString();
    };
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    // Connected to the checking method and not to QDialog::accept, so the dialog closes only once
    // the invoice has been registered.
    connect(bbAceptar, &QPushButton::clicked, this, &TFormCertifFacturasFicha::bbAceptarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbSelCuenta, &QPushButton::clicked, this, &TFormCertifFacturasFicha::sbSelCuentaClick);
    // editingFinished comes with Enter and whenever the box loses the focus, so the slot has to
    // cope with being called again for an unchanged number.
    connect(deNumVencimientos, &QLineEdit::editingFinished, this, &TFormCertifFacturasFicha::deNumVencimientosExit);

    auto *cuenta = new QHBoxLayout;
    cuenta->addWidget(coCuenta, 1);
    cuenta->addWidget(sbSelCuenta);
    auto *campos = new QFormLayout;
    campos->addRow(laCliente, edCliente);
    campos->addRow(laProyecto, edProyecto);
    campos->addRow(laFecha, dtFecha);
    campos->addRow(laNumFactura, edRefFactura);
    campos->addRow(laCuenta, cuenta);
    campos->addRow(laConcepto, edConcepto);
    campos->addRow(laFormaPago, edFormaPago);
    campos->addRow(laDocPago, edDocPago);
    campos->addRow(laImporte, edImporte);
    campos->addRow(laIva, edIva);
    campos->addRow(laTotalIva, edTotalIva);
    campos->addRow(laIrpf, edIrpf);
    campos->addRow(laTotalIrpf, edTotalIrpf);
    campos->addRow(laTotal, edTotal);
    // The withholding boxes exist and mostrarFactura fills them, but their rows are not shown. The
    // layout needs the rows added before they can be hidden.
    campos->setRowVisible(edIrpf, false);
    campos->setRowVisible(edTotalIrpf, false);
    auto *columnaGeneral = new QVBoxLayout(general);
    columnaGeneral->addWidget(laAyudaGeneral);
    columnaGeneral->addLayout(campos);
    columnaGeneral->addStretch(1);

    auto *cabeza = new QFormLayout;
    cabeza->addRow(laTotalPago, edTotalPago);
    cabeza->addRow(laNumVencimientos, deNumVencimientos);
    auto *columnaPago = new QVBoxLayout(pago);
    columnaPago->addWidget(laAyudaPago);
    columnaPago->addLayout(cabeza);
    columnaPago->addWidget(grListaVencimientos, 1);
    pcFicha->addTab(general, QString());
    pcFicha->addTab(pago, QString());

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(pcFicha, 1);
    columna->addLayout(botones);
    resize(720, 560);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    nuevaFactura();
}

TFormCertifFacturasFicha::~TFormCertifFacturasFicha() = default;

void TFormCertifFacturasFicha::retraducir()
{
    // The texts depend on m_modo and m_factura as well as on the language, which is why
    // mostrarFactura calls this again after a document is set. A customer of 0 marks a dialog not
    // yet prepared.
    const bool abono = m_factura.flagAbono;
    if (m_modo == Modo::Ver)
        setWindowTitle(abono ? tr("Consultando abono a cliente...", "IDS_11") : tr("Consultando factura a cliente... ", "IDS_10"));
    else if (m_factura.cliente != 0)
        setWindowTitle(tr("Registrando certificación... ", "IDS_1"));
    else
        setWindowTitle(tr("Ficha de factura a cliente"));
    pcFicha->setTabText(0, tr("Ficha General"));
    pcFicha->setTabText(1, tr("Forma de Pago"));
    laAyudaGeneral->setText(tr("Escriba aquí la información sobre la ficha de la factura a cliente"));
    laAyudaPago->setText(tr("Escriba aquí la manera en que se realizará el pago de la factura"));
    laCliente->setText(tr("Cliente"));
    laProyecto->setText(tr("Proyecto"));
    laFecha->setText(tr("Fecha"));
    laNumFactura->setText(abono ? tr("Nº Abono", "IDS_12") : tr("Nº Factura"));
    laCuenta->setText(tr("Nº Cuenta"));
    laConcepto->setText(tr("Concepto"));
    laFormaPago->setText(tr("Forma de Pago"));
    laDocPago->setText(tr("Doc. de Pago"));
    laImporte->setText(tr("Importe"));
    laIva->setText(tr("% IVA"));
    laTotalIva->setText(tr("Total IVA"));
    laIrpf->setText(tr("% IRPF"));
    laTotalIrpf->setText(tr("Total IRPF"));
    laTotal->setText(abono ? tr("Total abono", "IDS_13") : tr("Total factura"));
    laTotalPago->setText(abono ? tr("Total abono", "IDS_13") : tr("Total factura"));
    laNumVencimientos->setText(tr("Nº Vencimientos"));
    sbSelCuenta->setToolTip(tr("Cree un nuevo código de cuenta"));
    grListaVencimientos->Fijar_Titulo(
        m_modo == Modo::Ver ? tr("Lista de vencimientos", "IDS_18")
                            : tr("Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)", "IDS_2"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

// Puts back the state of an empty document: today's date, no certification, no chosen account and
// no due dates. The remaining boxes are left to mostrarFactura.
void TFormCertifFacturasFicha::nuevaFactura()
{
    m_factura = FacturaCliente();
    m_factura.fechaFactura = QDate::currentDate();
    m_idCertificacio = 0;
    m_cuentaElegida.clear();
    dtFecha->setDate(m_factura.fechaFactura);
    grListaVencimientos->Cargar({});
}

QString TFormCertifFacturasFicha::nombreCliente(int cliente) const
{
    db::SqlStatement s("SELECT NOM FROM BD_CLIEN WHERE NREG = :n");
    // The trimmed name ends up in edCliente, whose text bbAceptarClick passes on for the journal
    // concepts.
    return db::values::toString(conexion().scalar(s.bind(QStringLiteral("n"), cliente))).trimmed();
}

QString TFormCertifFacturasFicha::textoProyecto(int proyecto) const
{
    db::SqlStatement s("SELECT CODPROY, DESCRIP FROM PROYECT WHERE IDPROYECT = :p");
    const QVariantList v = conexion().firstRow(s.bind(QStringLiteral("p"), proyecto));
    // No row means an unknown project and gives an empty text. Otherwise code and description are
    // joined, so code P1 and description Obra read "P1 - Obra".
    if (v.size() < 2)
        return QString();
    return db::values::toString(v[0]).trimmed() + tr(" - ", "IDS_5") + db::values::toString(v[1]).trimmed();
}

// Copies m_factura to the widgets without asking the user anything. The account list and the due
// dates are not filled here: the callers do that with cargarCuentas and the grid's Cargar.
void TFormCertifFacturasFicha::mostrarFactura()
{
    const FacturaCliente &f = m_factura;
    edCliente->setText(nombreCliente(f.cliente));
    // Project 0 stands for none and saves the query.
    edProyecto->setText(f.proyecto != 0 ? textoProyecto(f.proyecto) : QString());
    dtFecha->setDate(f.fechaFactura);
    edRefFactura->setText(f.refFactura);
    edConcepto->setText(f.concepto);
    edFormaPago->setText(f.formaPago);
    edDocPago->setText(f.docPago);
    edImporte->setText(ui::formatWithMask(f.baseImponible.toDouble(), kMascaraImporte));
    edIva->setText(ui::formatWithMask(f.iva.toDouble(), kMascaraTotal));
    edTotalIva->setText(ui::formatWithMask(f.totalIva.toDouble(), kMascaraImporte));
    edIrpf->setText(ui::formatWithMask(f.irpf.toDouble(), kMascaraTotal));
    edTotalIrpf->setText(ui::formatWithMask(f.totalIrpf.toDouble(), kMascaraImporte));
    edTotal->setText(ui::formatWithMask(f.totalFactura.toDouble(), kMascaraTotal));
    edTotalPago->setText(edTotal->text());
    deNumVencimientos->setText(QString::number(f.numVencimientos));
    // The grid has to know the amount that its due dates must cover; a credit note passes it as a
    // positive figure too.
    grListaVencimientos->Fijar_Pendiente(f.cantidadPendiente);
    retraducir();
}

void TFormCertifFacturasFicha::cargarCuentas()
{
    // flagAbono decides between the invoice and the credit note accounts, so m_factura must be
    // filled before this is called.
    coCuenta->Cargar(RegistroFactura::Cuentas_Contrapartida(conexion(), m_factura.flagAbono), m_cuentaElegida);
    // While registering, the first account is proposed if the chosen one is not listed. When
    // viewing, the list stays without a selection, so that the document does not appear to use an
    // account it does not have.
    if (coCuenta->currentIndex() < 0 && m_modo == Modo::Registro && coCuenta->count() > 0)
        coCuenta->setCurrentIndex(0);
}

void TFormCertifFacturasFicha::Preparar_Registro(int cliente, int proyecto, int idCertificacio, Money baseImponible,
                                                 Money pcIva, Money totalIva, Money totalCertificacion,
                                                 const QString &numCertificacio, const QString &numFactura,
                                                 const QString &formaPago, const QString &docPago, const QDate &fecha)
{
    // The mode goes first because retraducir and cargarCuentas, both reached from here, depend on
    // it.
    m_modo = Modo::Registro;
    // Clears what an earlier document left behind, the certification and the account included;
    // that is why m_idCertificacio is set after it.
    nuevaFactura();
    m_idCertificacio = idCertificacio;
    FacturaCliente &f = m_factura;
    f.cliente = cliente;
    f.cuentaCliente = projects::SubcuentasMaestros::NContable(conexion(), projects::TipoMaestro::Cliente, cliente);
    f.proyecto = proyecto;
    f.fechaFactura = fecha;
    // A negative certification is a credit note; its document keeps the amounts positive.
    f.flagAbono = baseImponible < Money();
    // The base alone decides the sign, and all three amounts are turned with it: a base of -100,
    // VAT of -21 and total of -121 become a credit note of 100, 21 and 121. The percentage keeps
    // its value. A base of zero counts as an invoice.
    const int signo = f.flagAbono ? -1 : 1;
    f.baseImponible = baseImponible * signo;
    f.totalIva = totalIva * signo;
    f.totalFactura = totalCertificacion * signo;
    // Nothing has been paid yet, so the due dates must add up to the full total; bbAceptarClick
    // checks them against this figure.
    f.cantidadPendiente = f.totalFactura;
    f.iva = pcIva;
    // The texts are cut to fixed lengths: 50 for the concept, 30 for the payment form and
    // document, 20 for the reference. Certification 3 with invoice 15 gives the reference "3 /
    // 15".
    f.concepto = (tr("Certificación nº ", "IDS_6") + numCertificacio + tr(" - Factura nº ", "IDS_7") + numFactura).left(50);
    f.formaPago = formaPago.left(30);
    f.docPago = docPago.left(30);
    f.refFactura = (numCertificacio + tr(" / ", "IDS_8") + numFactura).left(20);
    mostrarFactura();
    cargarCuentas();
    dtFecha->setEnabled(true);
    coCuenta->setEnabled(true);
    // Creating an account is left to a function supplied from outside; as long as none is set, the
    // button stays disabled.
    sbSelCuenta->setEnabled(static_cast<bool>(Crear_Subcuenta()));
    edConcepto->setReadOnly(false);
    deNumVencimientos->setReadOnly(false);
    // Agrees with the grid, which nuevaFactura emptied. Leaving the box at 0 therefore finds an
    // equal number of rows and raises no message.
    deNumVencimientos->setText(QStringLiteral("0"));
    grListaVencimientos->Fijar_Solo_Lectura(false);
    bbAceptar->show();
    pcFicha->setCurrentIndex(0);
}

bool TFormCertifFacturasFicha::Registrar_Certificacion(int cliente, int proyecto, int idCertificacio,
                                                       Money baseImponible, Money pcIva, Money totalIva,
                                                       Money totalCertificacion, const QString &numCertificacio,
                                                       const QString &numFactura, const QString &formaPago,
                                                       const QString &docPago, const QDate &fecha)
{
    Preparar_Registro(cliente, proyecto, idCertificacio, baseImponible, pcIva, totalIva, totalCertificacion,
                      numCertificacio, numFactura, formaPago, docPago, fecha);
    // The dialog is accepted only after a successful registration, so true means that the invoice
    // has been written; false covers cancelling, also after failed attempts.
    return ui::dialogs().execDialog(this) == QDialog::Accepted;
}

bool TFormCertifFacturasFicha::Preparar_Ver(int idFactura)
{
    const std::optional<FacturaCliente> f = RegistroFactura::Leer(conexion(), idFactura);
    // Read before any member changes, so an unknown id leaves the dialog as it was.
    if (!f)
        return false;
    m_modo = Modo::Ver;
    m_factura = *f;
    // Viewing has no certification to link.
    m_idCertificacio = 0;
    m_cuentaElegida = f->cuentaContrapartida;
    mostrarFactura();
    cargarCuentas();
    dtFecha->setEnabled(false);
    coCuenta->setEnabled(false);
    sbSelCuenta->setEnabled(false);
    edConcepto->setReadOnly(true);
    deNumVencimientos->setReadOnly(true);
    // Hidden because there is nothing to write; bbAceptarClick also returns at once in this mode.
    bbAceptar->hide();
    // Loaded after mostrarFactura, which has given the grid the pending amount, and locked
    // afterwards.
    grListaVencimientos->Cargar(RegistroFactura::Leer_Vencimientos(conexion(), m_factura));
    grListaVencimientos->Fijar_Solo_Lectura(true);
    pcFicha->setCurrentIndex(0);
    return true;
}

bool TFormCertifFacturasFicha::Ver_Factura(int idFactura)
{
    if (!Preparar_Ver(idFactura))
        return false;
    // How the dialog was closed does not matter here: the result only says whether the invoice was
    // found.
    ui::dialogs().execDialog(this);
    return true;
}

std::optional<int> TFormCertifFacturasFicha::numeroVencimientos() const
{
    const std::optional<double> v = ui::readTypedNumber(deNumVencimientos->text()).toDouble();
    // Accepts whole numbers only: 2 passes, 2.5 does not. The limit of 1000 on either side keeps
    // the conversion to int in range. Negative numbers are let through, so that bbAceptarClick can
    // refuse them with a message of their own.
    if (!v || !std::isfinite(*v) || *v != std::floor(*v) || std::abs(*v) > 1000)
        return std::nullopt;
    return int(*v);
}

// Turns the typed number into a schedule that spreads the pending amount from the invoice date. It
// runs each time the box is left, so it must not rebuild rows without need.
void TFormCertifFacturasFicha::deNumVencimientosExit()
{
    if (m_modo != Modo::Registro || deNumVencimientos->isReadOnly())
        return;
    // With nothing to collect there can be no due dates: whatever was typed goes back to 0 and the
    // grid is emptied.
    if (m_factura.cantidadPendiente.isZero()) {
        deNumVencimientos->setText(QStringLiteral("0"));
        grListaVencimientos->Cargar({});
        return;
    }
    const std::optional<int> n = numeroVencimientos();
    // The number still matches the grid, so the rows stay, along with dates, amounts and banks
    // changed by hand.
    if (n && *n == grListaVencimientos->Numero_Filas())
        return;
    const std::optional<QList<core::FilaVencimiento>> filas =
        n ? core::Diario::Calendario(m_factura.cantidadPendiente, *n, dtFecha->date(), kMaximoVencimientos) : std::nullopt;
    // Reached both for text that is not a whole number and for a count that Calendario refuses.
    // The rows already in the grid are kept.
    if (!filas) {
        core::MostrarMensajeInfo(tr("El nº de vencimientos debe estar comprendido entre 1 y 3. ", "IDS_148"));
        return;
    }
    grListaVencimientos->Cargar(*filas);
}

void TFormCertifFacturasFicha::sbSelCuentaClick()
{
    const CrearSubcuenta &crear = Crear_Subcuenta();
    if (!crear || m_modo != Modo::Registro)
        return;
    // Remembered before the list is loaded again, since cargarCuentas may move the selection.
    const std::optional<core::CuentaContrapartida> antes = coCuenta->Actual();
    // The kind follows the document, 9 for a credit note and 5 for an invoice, so the new account
    // belongs to those listed for it.
    const std::optional<QString> cuenta = crear(this, m_factura.flagAbono ? kTipoCuentaAbonos : kTipoCuentaFacturas);
    if (cuenta && !cuenta->trimmed().isEmpty())
        m_cuentaElegida = cuenta->trimmed();
    cargarCuentas();
    // Nothing was created: cargarCuentas has gone by m_cuentaElegida, which need not be what the
    // user had selected in the list, so that selection is restored.
    if ((!cuenta || cuenta->trimmed().isEmpty()) && antes)
        coCuenta->Cargar(RegistroFactura::Cuentas_Contrapartida(conexion(), m_factura.flagAbono), antes->cuenta);
}

// Checks the entries, writes the invoice through m_registro and closes the dialog only on success.
// In the other cases it stays open with everything typed, and the user can correct it or try
// again.
void TFormCertifFacturasFicha::bbAceptarClick()
{
    if (m_modo != Modo::Registro)
        return;
    const std::optional<QList<core::FilaVencimiento>> filas = grListaVencimientos->Filas();
    // The grid could not deliver its rows; nothing is checked or written.
    if (!filas)
        return;
    const FacturaCliente &f = m_factura;
    const std::optional<int> n = numeroVencimientos();
    // Both ends are allowed: 0 and 100 pass.
    const auto porcentajeFuera = [](Money pc) { return pc < Money() || pc > Money::fromInt(100); };
    QString motivo;
    // The first failing check gives the message, so the order is also the order in which the user
    // learns of problems. These checks need no database.
    if (f.cliente == 0)
        motivo = tr("Debe indicar el dato de cliente. ", "IDS_47");
    else if (n && *n < 0)
        motivo = tr("Las cifras numéricas no pueden ser inferiores a cero. ", "IDS_48");
    else if (porcentajeFuera(f.iva) || porcentajeFuera(f.irpf))
        motivo = tr("El porcentaje de IVA debe estar entre 0 y 100.", "IDS_49");
    else if (f.refFactura.trimmed().isEmpty())
        motivo = tr("Debe indicar la referencia de factura. ", "IDS_50");
    else if (!core::Diario::Fechas_Correctas(*filas, dtFecha->date()))
        motivo = tr("Hay fechas incorrectas en la lista de vencimientos. ", "IDS_51");
    else if (!core::Diario::Suma_Correcta(*filas, f.cantidadPendiente))
        motivo = tr("La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. ", "IDS_52");
    // Prepared once because two places show it: the check just below and the result of Registrar.
    const QString liquidado = tr("La fecha de factura indicada pertenece a un trimestre del cual ", "IDS_55") + u'\n'
                              + tr("ya se ha realizado la liquidación de IVA y/o IRPF. ", "IDS_56") + u'\n'
                              + tr("No puede crear una factura con la fecha indicada. ", "IDS_57");
    try {
        // Asked only when the other checks have passed, which saves the query. Registrar can still
        // report a settled quarter, for instance if the settlement was made in the meantime.
        if (motivo.isEmpty() && core::Diario(conexion()).Trimestre_Liquidado(dtFecha->date()))
            motivo = liquidado;
        if (!motivo.isEmpty()) {
            core::MostrarMensajeInfo(motivo);
            return;
        }
        // Works on a copy, so that a refused or failed attempt leaves m_factura as prepared and
        // the next one starts from the same data.
        FacturaCliente nueva = f;
        nueva.fechaFactura = dtFecha->date();
        // Looked up again, as the customer's account may have changed while the dialog was open.
        nueva.cuentaCliente = projects::SubcuentasMaestros::NContable(conexion(), projects::TipoMaestro::Cliente, f.cliente);
        nueva.concepto = edConcepto->text().left(50);
        // Without a selected account the two fields stay as they came from m_factura. Otherwise
        // the account is cut to 7 characters and its description to 30.
        if (const std::optional<core::CuentaContrapartida> c = coCuenta->Actual()) {
            nueva.cuentaContrapartida = c->cuenta.left(7);
            nueva.descContrapartida = c->descripcion.left(30);
        }
        switch (m_registro.Registrar(conexion(), nueva, *filas, m_idCertificacio, edCliente->text())) {
        case RegistroFactura::Resultado::Registrada:
            // Registrar has put the numbers it took into the copy; storing it before closing lets
            // the dialog hold the invoice as registered.
            m_factura = nueva;
            QDialog::accept();
            return;
        case RegistroFactura::Resultado::YaRegistrada:
            core::MostrarMensajeInfo(tr("Otro puesto ya ha registrado esta certificación. No se ha grabado la factura. "));
            return;
        case RegistroFactura::Resultado::TrimestreLiquidado:
            core::MostrarMensajeInfo(liquidado);
            return;
        case RegistroFactura::Resultado::Agotado:
            // Shown once all attempts inside Registrar found their numbers taken. Pressing Aceptar
            // again starts a new round.
            core::MostrarMensajeError(tr("No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. "
                                         "Vuelva a intentarlo. "));
            return;
        }
    } catch (const db::DbError &e) {
        // Errors from the settlement check, the account lookup and the write all arrive here, with
        // the database's own text added. The dialog remains open.
        core::MostrarMensajeError(tr("No se ha podido grabar la factura. No se ha escrito nada. ") + u'\n' + e.message());
    }
}

} // namespace kuvo::certification
