/*
 * Runs one modal dialog that creates supplier invoices and credit notes, edits a saved one, or
 * shows it read-only; m_modo tells which. A Preparar_ method loads m_factura, the boxes and the
 * due-date grid, then its caller shows the form. m_factura holds the amounts: leaving an amount
 * box parses its text into it, recalculates what depends on it, empties the schedule and rewrites
 * the boxes. The descriptive texts, the date and the account stay in their widgets until
 * bbAceptarClick checks everything and passes a copy to m_registro. When editing, m_bloqueo must
 * be taken before the document is read and is held until the save or the close.
 */
#include "purchasing/facturas/tformcomprasfacturasficha.h"

#include "core/datos/tdbkuvo.h"
#include "core/diario/rejillavencimientos.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/flashbanner.h"
#include "platform/ui/typednumber.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"
#include "projects/maestros/seleccion/tformseleccionbanco.h"
#include "projects/maestros/seleccion/tformseleccionproveedor.h"
#include "purchasing/comun/fichacompras.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kuvo::purchasing {
namespace {

// Two decimals are shown at least. The second mask allows two more when the amount has them, so
// 12.5 reads with two decimals and 12.3456 keeps all four. Masks shape only the text; the value in
// m_factura is not rounded by them.
const QString kMascaraTotal = QStringLiteral("#,##0.00");
const QString kMascaraImporte = QStringLiteral("#,##0.00##");

// Fetched anew at each use, so the form never keeps a connection of its own.
db::Connection &conexion() { return core::DBKUVO()->dbKuvoConst2(); }

// The conversion to double serves display alone; the arithmetic in this form stays in Money.
QString texto(Money m, const QString &mascara) { return ui::formatWithMask(m.toDouble(), mascara); }

} // namespace

// Builds the widgets once for all modes; the Preparar_ methods later switch what can be edited.
// With CustomizeWindowHint only the listed decorations are requested: a title, the system menu and
// the close button.
TFormComprasFacturasFicha::TFormComprasFacturasFicha(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormComprasFacturasFicha"));
    setModal(true);
    // Widgets start as children of the dialog and are reparented to their tab page when the page's
    // layout takes them in, so none needs deleting by hand.
    const auto etiqueta = [this] { return new QLabel(this); };
    const auto caja = [this](const char *nombre, bool soloLectura, bool derecha, int largo = 0) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(soloLectura);
        if (derecha)
            e->setAlignment(Qt::AlignRight);
        // The figures worked out are read, not typed: Tab passes them by.
        if (soloLectura)
            e->setFocusPolicy(Qt::ClickFocus);
        // A length of 0 means no limit. The limits of 20, 50 and 30 given below match the cuts
        // bbAceptarClick makes before saving, so a change to one needs the same change in the
        // other.
        if (largo > 0)
            e->setMaxLength(largo);
        return e;
    };
    // A picker's button shows "..."; the create-account button its picture.
    const auto boton = [this](const char *nombre, int imagen = -1) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(nombre));
        if (imagen >= 0)
            b->setIcon(core::TDBKUVO::Imagenes().icono(imagen));
        else
            b->setText(QStringLiteral("..."));
        b->setFixedWidth(32);
        // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
        // then take the Enter key from bbAceptar.
        b->setAutoDefault(false);
        return b;
    };
    pcFicha = new QTabWidget(this);
    pcFicha->setObjectName(QStringLiteral("pcFicha"));
    // Both pages are created without a parent; addTab hands them to pcFicha further down.
    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto *pago = new QWidget;
    pago->setObjectName(QStringLiteral("tsFormaPago"));
    laAyudaGeneral = new QLabel(general);
    laAyudaGeneral->setWordWrap(true);
    laAyudaPago = new QLabel(pago);
    laAyudaPago->setWordWrap(true);
    // The loop goes over the addresses of the label members so that it can assign them. They stay
    // blank until retraducir gives them their texts, so a new label must be added in both places.
    for (QLabel **l : {&laProveedor, &laProyecto, &laFecha, &laNumFactura, &laCuenta, &laConcepto, &laFormaPago,
                       &laDocPago, &laImporte, &laIva, &laTotalIva, &laIrpf, &laTotalIrpf, &laTotal, &laTotalPago,
                       &laCantidadPagada, &laCuentaPago, &laCantidadPendiente, &laNumVencimientos})
        *l = etiqueta();
    edProveedor = caja("edProveedor", true, false);
    sbSelProveedor = boton("sbSelProveedor");
    edProyecto = caja("edProyecto", true, false);
    sbSelProyecto = boton("sbSelProyecto");
    dtFecha = new QDateEdit(this);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setCalendarPopup(true);
    dtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edRefFactura = caja("edRefFactura", false, false, 20);
    coCuenta = new core::ListaCuentas(this);
    coCuenta->setObjectName(QStringLiteral("coCuenta"));
    coCuenta->setMinimumContentsLength(40);
    sbSelCuenta = boton("sbSelCuenta", core::imagen::FilaUsuario);
    edConcepto = caja("edConcepto", false, false, 50);
    edFormaPago = caja("edFormaPago", false, false, 30);
    edDocPago = caja("edDocPago", false, false, 30);
    deImporte = caja("deImporte", false, true);
    deIVA = caja("deIVA", false, true);
    edTotalIva = caja("edTotalIva", true, true);
    deIRPF = caja("deIRPF", false, true);
    edTotalIrpf = caja("edTotalIrpf", true, true);
    edTotal = caja("edTotal", true, true);
    edTotalPago = caja("edTotalPago", true, true);
    deCantidadPagada = caja("deCantidadPagada", false, true);
    edCuentaPago = caja("edCuentaPago", true, false);
    sbSelCuentaPago = boton("sbSelCuentaPago");
    edCantidadPendiente = caja("edCantidadPendiente", true, true);
    deNumVencimientos = caja("deNumVencimientos", false, true, 3);
    grListaVencimientos = new core::RejillaVencimientos(pago);
    grListaVencimientos->setObjectName(QStringLiteral("grListaVencimientos"));
    // The grid calls this when a due date needs a bank. An empty string means that none was
    // chosen.
    grListaVencimientos->elegirBanco = [this]() -> QString {
        pickers(false);
        int nreg = 0;
        QString elegido;
        projects::TFormSeleccionBanco::Elegir_Banco(nreg, elegido);
        pickers(true);
        return nreg > 0 ? elegido : QString();
    };
    paFichaCreada = new ui::FlashBanner(this);
    paFichaCreada->setObjectName(QStringLiteral("paFichaCreada"));
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormComprasFacturasFicha::bbAceptarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbSelProveedor, &QPushButton::clicked, this, &TFormComprasFacturasFicha::sbSelProveedorClick);
    connect(sbSelProyecto, &QPushButton::clicked, this, &TFormComprasFacturasFicha::sbSelProyectoClick);
    connect(sbSelCuentaPago, &QPushButton::clicked, this, &TFormComprasFacturasFicha::sbSelCuentaPagoClick);
    connect(sbSelCuenta, &QPushButton::clicked, this, &TFormComprasFacturasFicha::sbSelCuentaClick);
    // The three boxes share one handler because the totals depend on all of them together.
    for (QLineEdit *e : {deImporte, deIVA, deIRPF})
        connect(e, &QLineEdit::editingFinished, this, &TFormComprasFacturasFicha::deImportePropertiesValidate);
    connect(deCantidadPagada, &QLineEdit::editingFinished, this,
            &TFormComprasFacturasFicha::deCantidadPagadaPropertiesValidate);
    connect(deNumVencimientos, &QLineEdit::editingFinished, this, &TFormComprasFacturasFicha::deNumVencimientosExit);

    const auto conBoton = [](QWidget *w, QPushButton *b) {
        auto *fila = new QHBoxLayout;
        fila->addWidget(w, 1);
        fila->addWidget(b);
        return fila;
    };
    auto *campos = new QFormLayout;
    campos->addRow(laProveedor, conBoton(edProveedor, sbSelProveedor));
    campos->addRow(laProyecto, conBoton(edProyecto, sbSelProyecto));
    campos->addRow(laFecha, dtFecha);
    campos->addRow(laNumFactura, edRefFactura);
    campos->addRow(laCuenta, conBoton(coCuenta, sbSelCuenta));
    campos->addRow(laConcepto, edConcepto);
    campos->addRow(laFormaPago, edFormaPago);
    campos->addRow(laDocPago, edDocPago);
    campos->addRow(laImporte, deImporte);
    campos->addRow(laIva, deIVA);
    campos->addRow(laTotalIva, edTotalIva);
    campos->addRow(laIrpf, deIRPF);
    campos->addRow(laTotalIrpf, edTotalIrpf);
    campos->addRow(laTotal, edTotal);
    auto *columnaGeneral = new QVBoxLayout(general);
    columnaGeneral->addWidget(laAyudaGeneral);
    columnaGeneral->addLayout(campos);
    columnaGeneral->addStretch(1);

    auto *cabeza = new QFormLayout;
    cabeza->addRow(laTotalPago, edTotalPago);
    cabeza->addRow(laCantidadPagada, deCantidadPagada);
    cabeza->addRow(laCuentaPago, conBoton(edCuentaPago, sbSelCuentaPago));
    cabeza->addRow(laCantidadPendiente, edCantidadPendiente);
    cabeza->addRow(laNumVencimientos, deNumVencimientos);
    auto *columnaPago = new QVBoxLayout(pago);
    columnaPago->addWidget(laAyudaPago);
    columnaPago->addLayout(cabeza);
    columnaPago->addWidget(grListaVencimientos, 1);
    // The order fixes the indexes: retraducir names the tabs by 0 and 1, and the Preparar_ methods
    // return to 0.
    pcFicha->addTab(general, QString());
    pcFicha->addTab(pago, QString());

    auto *botones = new QHBoxLayout;
    botones->addWidget(paFichaCreada);
    botones->addStretch(1);
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(pcFicha, 1);
    columna->addLayout(botones);
    resize(760, 600);

    // Texts come first, then an empty document. The account list is not filled here, since it
    // depends on the kind of document; cargarCuentas does it when a Preparar_ method runs.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    empezar();
}

TFormComprasFacturasFicha::~TFormComprasFacturasFicha() { soltar(); }

// Destroying the lock object is what ends the hold. Calling this with no lock is harmless, so the
// exit paths can call it without checking.
void TFormComprasFacturasFicha::soltar() { m_bloqueo.reset(); }

// In QDialog accept, reject and the window's close button all end up here, so overriding this one
// method releases the lock however the form is closed.
void TFormComprasFacturasFicha::done(int r)
{
    soltar();
    QDialog::done(r);
}

// Titles, labels and the grid heading depend on m_modo and on abono(), so this must run again
// after either changes, not only when the language does. The second argument of tr is a
// disambiguation key that lets equal texts be translated differently.
void TFormComprasFacturasFicha::retraducir()
{
    const bool ab = abono();
    switch (m_modo) {
    case Modo::Nuevo:
        setWindowTitle(tr("Creando fichas de facturas de proveedor... ", "IDS_41"));
        break;
    case Modo::Abono:
        setWindowTitle(tr("Creando fichas de abonos de proveedor... ", "IDS_44"));
        break;
    case Modo::Editar:
        setWindowTitle(ab ? tr("Editando abono de proveedor... ", "IDS_22") : tr("Editando factura de proveedor... ", "IDS_21"));
        break;
    case Modo::Ver:
        setWindowTitle(ab ? tr("Consultando abono de proveedor... ", "IDS_2")
                          : tr("Consultando factura de proveedor... ", "IDS_1"));
        break;
    }
    pcFicha->setTabText(0, tr("Ficha General"));
    pcFicha->setTabText(1, tr("Forma de Pago"));
    laAyudaGeneral->setText(tr("Escriba aquí la información sobre la ficha de la factura de proveedor"));
    laAyudaPago->setText(tr("Escriba aquí la manera en que se realizará el pago de la factura"));
    laProveedor->setText(tr("Proveedor"));
    laProyecto->setText(tr("Proyecto"));
    laFecha->setText(tr("Fecha"));
    laNumFactura->setText(ab ? tr("Nº Abono", "IDS_4") : tr("Nº Factura"));
    laCuenta->setText(tr("Nº Cuenta"));
    laConcepto->setText(tr("Concepto"));
    laFormaPago->setText(tr("Forma de Pago"));
    laDocPago->setText(tr("Doc. de Pago"));
    laImporte->setText(tr("Importe"));
    laIva->setText(tr("% IVA"));
    laTotalIva->setText(tr("Total IVA"));
    laIrpf->setText(tr("% IRPF"));
    laTotalIrpf->setText(tr("Total IRPF"));
    laTotal->setText(ab ? tr("Total Abono", "IDS_5") : tr("Total Factura"));
    // Copied from the label set just above, so both tabs name the total alike.
    laTotalPago->setText(laTotal->text());
    laCantidadPagada->setText(tr("Cant. Pagada"));
    laCuentaPago->setText(tr("Cuenta de Pago"));
    laCantidadPendiente->setText(tr("Cant. Pendiente"));
    laNumVencimientos->setText(tr("Nº Vencimientos"));
    sbSelProveedor->setToolTip(tr("Seleccione un proveedor concreto"));
    sbSelProyecto->setToolTip(tr("Seleccione un proyecto, opcionalmente, al que asociar la factura"));
    sbSelCuentaPago->setToolTip(tr("Seleccione la cuenta con la que se realiza el pago"));
    sbSelCuenta->setToolTip(tr("Cree un nuevo código de cuenta"));
    paFichaCreada->setText(ab ? tr("Ficha de abono creada", "IDS_3") : tr("Ficha de factura creada"));
    grListaVencimientos->Fijar_Titulo(
        m_modo == Modo::Ver ? tr("Lista de Vencimientos", "IDS_12")
                            : tr("Lista de vencimientos. (Introduzca un nº de vencimientos y pulse tabulador)", "IDS_32"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

// A new empty document of the mode's kind: today, no supplier, project or bank.
void TFormComprasFacturasFicha::empezar()
{
    m_factura = FacturaProveedor();
    // Read from m_modo, which therefore has to be set before this method is called.
    m_factura.flagAbono = m_modo == Modo::Abono;
    m_factura.fechaFactura = QDate::currentDate();
    m_cuentaElegida.clear();
    m_idBanco = 0;
    for (QLineEdit *e : {edProveedor, edProyecto, edRefFactura, edConcepto, edFormaPago, edDocPago, edCuentaPago})
        e->clear();
    dtFecha->setDate(m_factura.fechaFactura);
    // The grid is emptied before mostrarImportes, which takes the number of due dates from its row
    // count.
    grListaVencimientos->Cargar({});
    mostrarImportes();
}

// Rewrites every amount box from m_factura, which also puts what the user typed into the standard
// format. Load or clear the grid first: the count shown is its number of rows, and the grid is
// told the pending amount here as well. Setting text from code does not emit editingFinished, so
// the validators are not triggered again.
void TFormComprasFacturasFicha::mostrarImportes()
{
    const FacturaProveedor &f = m_factura;
    deImporte->setText(texto(f.baseImponible, kMascaraImporte));
    deIVA->setText(texto(f.iva, kMascaraTotal));
    edTotalIva->setText(texto(f.totalIva, kMascaraImporte));
    deIRPF->setText(texto(f.irpf, kMascaraTotal));
    edTotalIrpf->setText(texto(f.totalIrpf, kMascaraImporte));
    edTotal->setText(texto(f.totalFactura, kMascaraTotal));
    edTotalPago->setText(edTotal->text());
    deCantidadPagada->setText(texto(f.pagoInicial, kMascaraTotal));
    edCantidadPendiente->setText(texto(f.cantidadPendiente, kMascaraTotal));
    deNumVencimientos->setText(QString::number(grListaVencimientos->Numero_Filas()));
    grListaVencimientos->Fijar_Pendiente(f.cantidadPendiente);
}

// Reloads the accounts for the current kind of document and asks for m_cuentaElegida to be
// selected. If that leaves nothing selected, the first entry is taken; with an empty list there is
// no selection, and bbAceptarClick then keeps the account already in the document.
void TFormComprasFacturasFicha::cargarCuentas()
{
    coCuenta->Cargar(RegistroFacturaProv::Cuentas_Contrapartida(conexion(), abono()), m_cuentaElegida);
    if (coCuenta->currentIndex() < 0 && coCuenta->count() > 0)
        coCuenta->setCurrentIndex(0);
}

// Touches only the fields a user may fill in. The calculated boxes were made read-only in the
// constructor and stay so in every mode.
void TFormComprasFacturasFicha::soloLectura(bool si)
{
    for (QPushButton *b : {sbSelProveedor, sbSelProyecto, sbSelCuentaPago})
        b->setEnabled(!si);
    dtFecha->setEnabled(!si);
    coCuenta->setEnabled(!si);
    // Off until the program sets bookkeeping's sub-account dialog.
    sbSelCuenta->setEnabled(!si && static_cast<bool>(core::Crear_Subcuenta()));
    for (QLineEdit *e : {edRefFactura, edConcepto, edFormaPago, edDocPago, deImporte, deIVA, deIRPF, deCantidadPagada,
                         deNumVencimientos})
        e->setReadOnly(si);
    grListaVencimientos->Fijar_Solo_Lectura(si);
    bbAceptar->setVisible(!si);
}

// Blocks saving and cancelling while a selection dialog is open on top. Each call with false needs
// its call with true afterwards, or the form stays without working buttons; bbAceptarClick also
// refuses to run while its button is disabled.
void TFormComprasFacturasFicha::pickers(bool activos)
{
    bbAceptar->setEnabled(activos);
    bbCancelar->setEnabled(activos);
}

// Leaves the form ready without showing it. The mode comes first because empezar derives the
// credit-note flag from it, and cargarCuentas comes after empezar because that clears the chosen
// account.
void TFormComprasFacturasFicha::Preparar_Nuevo(bool abonoNuevo)
{
    soltar();
    m_modo = abonoNuevo ? Modo::Abono : Modo::Nuevo;
    empezar();
    retraducir();
    cargarCuentas();
    soloLectura(false);
    pcFicha->setCurrentIndex(0);
}

// The result comes from the count of saves, not from how the dialog was closed: the form stays
// open after each save for another document, so the user normally leaves with Cancelar even after
// saving several.
bool TFormComprasFacturasFicha::Nueva_Factura()
{
    Preparar_Nuevo(false);
    ui::dialogs().execDialog(this);
    return m_guardadas > 0;
}

bool TFormComprasFacturasFicha::Nuevo_Abono()
{
    Preparar_Nuevo(true);
    ui::dialogs().execDialog(this);
    return m_guardadas > 0;
}

// Loads a saved document and locks the fields. An unknown id returns false before anything in the
// form has changed. It must not release m_bloqueo, because Preparar_Editar calls it while holding
// the lock.
bool TFormComprasFacturasFicha::Preparar_Ver(int idFactura)
{
    std::optional<FacturaProveedor> f = RegistroFacturaProv::Leer(conexion(), idFactura);
    if (!f)
        return false;
    m_factura = *f;
    m_cuentaElegida = f->cuentaContrapartida;
    // The document stores the bank's account code, while the form works with its record number, so
    // it is looked up here. 0 stands for no bank.
    m_idBanco = f->cuentaPagoInicial.isEmpty() ? 0 : projects::SubcuentasMaestros::NRegBanco(f->cuentaPagoInicial);
    db::Connection &c = conexion();
    db::SqlStatement nombre("SELECT NOM FROM BD_PROVE WHERE NREG = :n");
    edProveedor->setText(db::values::toString(c.scalar(nombre.bind(QStringLiteral("n"), f->proveedor))).trimmed());
    edProyecto->clear();
    // Project 0 means none. The size check below leaves the box empty when the project's row is
    // not found.
    if (f->proyecto != 0) {
        db::SqlStatement p("SELECT CODPROY, DESCRIP FROM PROYECT WHERE IDPROYECT = :p");
        const QVariantList v = c.firstRow(p.bind(QStringLiteral("p"), f->proyecto));
        if (v.size() == 2)
            edProyecto->setText(db::values::toString(v[0]).trimmed() + tr(" - ", "IDS_9")
                                + db::values::toString(v[1]).trimmed());
    }
    edCuentaPago->clear();
    if (m_idBanco != 0) {
        db::SqlStatement b("SELECT NOM FROM BD_BANCS WHERE NREG = :n");
        // The account code has to open this text, because bbAceptarClick reads it back from the
        // first 7 characters.
        edCuentaPago->setText(f->cuentaPagoInicial + QStringLiteral(" - ")
                              + db::values::toString(c.scalar(b.bind(QStringLiteral("n"), m_idBanco))).trimmed());
    }
    dtFecha->setDate(f->fechaFactura);
    edRefFactura->setText(f->refFactura);
    edConcepto->setText(f->concepto);
    edFormaPago->setText(f->formaPago);
    edDocPago->setText(f->docPago);
    // Loaded before mostrarImportes so that the count box shows the real number of due dates.
    grListaVencimientos->Cargar(RegistroFacturaProv::Leer_Vencimientos(c, m_factura));
    m_modo = Modo::Ver;
    retraducir();
    mostrarImportes();
    cargarCuentas();
    soloLectura(true);
    pcFicha->setCurrentIndex(0);
    return true;
}

bool TFormComprasFacturasFicha::Ver_Factura(int idFactura)
{
    if (!Preparar_Ver(idFactura))
        return false;
    ui::dialogs().execDialog(this);
    return true;
}

bool TFormComprasFacturasFicha::Preparar_Editar(int idFactura)
{
    // Any earlier lock goes first: the new lock object is built before the assignment destroys the
    // old one, so reopening the same document could otherwise run into this form's own hold.
    soltar();
    // The row and its due dates stay held for this workstation until the save commits or the
    // form closes; one held elsewhere keeps the form from opening.
    m_bloqueo = std::make_unique<BloqueoFacturaProv>(conexion(), idFactura);
    if (!m_bloqueo->tomado()) {
        soltar();
        core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        return false;
    }
    // Read only once the lock is held, so the figures shown are those that will be edited and not
    // a copy taken before another workstation's change.
    if (!Preparar_Ver(idFactura)) {
        soltar();
        return false;
    }
    // Preparar_Ver left the form in viewing mode with its fields locked. The mode, the titles and
    // the fields are switched over here, in that order.
    m_modo = Modo::Editar;
    retraducir();
    soloLectura(false);
    return true;
}

bool TFormComprasFacturasFicha::Editar_Factura(int idFactura)
{
    if (!Preparar_Editar(idFactura))
        return false;
    ui::dialogs().execDialog(this);
    return m_guardadas > 0;
}

// An empty box counts as zero. Text that is not a valid amount shows a message and returns
// nothing, which callers must treat as a refusal and not as zero.
std::optional<Money> TFormComprasFacturasFicha::leer(QLineEdit *caja)
{
    const ui::TypedNumber n = ui::readTypedNumber(caja->text());
    if (n.isEmpty())
        return Money();
    const std::optional<Money> m = n.toMoney();
    if (!m)
        core::MostrarMensajeInfo(ui::refusedNumberMessage(caja->text()));
    return m;
}

void TFormComprasFacturasFicha::deImportePropertiesValidate()
{
    if (m_modo == Modo::Ver)
        return;
    const std::optional<Money> base = leer(deImporte), iva = leer(deIVA), irpf = leer(deIRPF);
    // One refused box stops the whole recalculation. m_factura keeps its previous amounts and the
    // typed text stays in the box for correction.
    if (!base || !iva || !irpf)
        return;
    FacturaProveedor &f = m_factura;
    // Merely passing through a box must not count as a change: going on would reset the initial
    // payment to the full total and discard the due dates. The boxes are only reformatted.
    if (*base == f.baseImponible && *iva == f.iva && *irpf == f.irpf) {
        mostrarImportes();
        return;
    }
    f.baseImponible = *base;
    f.iva = *iva;
    f.irpf = *irpf;
    const ImportesFactura r = RegistroFacturaProv::Calcular(*base, *iva, *irpf);
    f.totalIva = r.totalIva;
    f.totalIrpf = r.totalIrpf;
    f.totalFactura = r.totalFactura;
    // By default the whole document is paid at once.
    f.pagoInicial = f.totalFactura;
    f.cantidadPendiente = Money();
    // The due dates were worked out for the old pending amount, which is now zero.
    grListaVencimientos->Cargar({});
    mostrarImportes();
}

void TFormComprasFacturasFicha::deCantidadPagadaPropertiesValidate()
{
    if (m_modo == Modo::Ver)
        return;
    const std::optional<Money> pago = leer(deCantidadPagada);
    if (!pago)
        return;
    FacturaProveedor &f = m_factura;
    if (*pago == f.pagoInicial) {
        mostrarImportes();
        return;
    }
    f.pagoInicial = *pago;
    // With a total of 106 and 6 paid now, 100 stays pending and is what the due dates must add up
    // to.
    f.cantidadPendiente = f.totalFactura - f.pagoInicial;
    // Without an initial payment there is no paying account. Both the number and the text are
    // cleared, since the check on accepting uses one and the saved code comes from the other.
    if (f.pagoInicial.isZero()) {
        m_idBanco = 0;
        edCuentaPago->clear();
    }
    // The pending amount has changed, so the old due dates no longer add up to it; the user asks
    // for a new schedule through the count box.
    grListaVencimientos->Cargar({});
    mostrarImportes();
}

std::optional<int> TFormComprasFacturasFicha::numeroVencimientos() const
{
    const std::optional<double> v = ui::readTypedNumber(deNumVencimientos->text()).toDouble();
    // Rejects fractions such as two and a half, and bounds the value before the conversion to int,
    // which is undefined for a double out of range. Negatives pass on purpose: bbAceptarClick has
    // its own message for them.
    if (!v || !std::isfinite(*v) || *v != std::floor(*v) || std::abs(*v) > 100000)
        return std::nullopt;
    return int(*v);
}

void TFormComprasFacturasFicha::deNumVencimientosExit()
{
    if (m_modo == Modo::Ver)
        return;
    // With nothing left to pay there can be no due dates, whatever number was typed.
    if (m_factura.cantidadPendiente.isZero()) {
        grListaVencimientos->Cargar({});
        deNumVencimientos->setText(QStringLiteral("0"));
        return;
    }
    const std::optional<int> n = numeroVencimientos();
    // An unchanged count keeps the rows as they are, including dates or amounts edited by hand.
    // Typing 0 over an empty grid also ends here, without a message.
    if (n && *n == grListaVencimientos->Numero_Filas())
        return;
    // An unreadable count and one that Calendario refuses both end in no rows and share the
    // message below. The grid then keeps its previous schedule.
    const std::optional<QList<core::FilaVencimiento>> filas =
        n ? core::Diario::Calendario(m_factura.cantidadPendiente, *n, dtFecha->date(), RegistroFacturaProv::kMaximoVencimientos)
          : std::nullopt;
    if (!filas) {
        core::MostrarMensajeInfo(tr("El nº de vencimientos debe estar comprendido entre 1 y 100. ", "IDS_200"));
        return;
    }
    grListaVencimientos->Cargar(*filas);
}

void TFormComprasFacturasFicha::sbSelProveedorClick()
{
    pickers(false);
    int nreg = 0;
    QString nombre;
    const int elegido = projects::TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre);
    pickers(true);
    // 0 means the picker was cancelled. The document keeps the supplier's number; the box only
    // shows the name, which is also passed along when saving.
    if (elegido == 0 || nreg == m_factura.proveedor)
        return;
    m_factura.proveedor = nreg;
    edProveedor->setText(nombre);
}

void TFormComprasFacturasFicha::sbSelProyectoClick()
{
    pickers(false);
    int id = 0;
    QString elegido;
    const int r = projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0);
    pickers(true);
    // Unlike the bank picker, this one accepts an id of 0 with a confirmed choice, and 0 is the
    // value for no project.
    if (r == 0 || id == m_factura.proyecto)
        return;
    m_factura.proyecto = id;
    edProyecto->setText(ficha_compras::Texto_Proyecto(elegido));
}

void TFormComprasFacturasFicha::sbSelCuentaPagoClick()
{
    pickers(false);
    int nreg = 0;
    QString elegido;
    const int r = projects::TFormSeleccionBanco::Elegir_Banco(nreg, elegido);
    pickers(true);
    // A bank number of 0 is ignored, so this button cannot remove the bank; setting the initial
    // payment to zero does that.
    if (r == 0 || nreg == 0 || nreg == m_idBanco)
        return;
    m_idBanco = nreg;
    edCuentaPago->setText(elegido);
}

void TFormComprasFacturasFicha::sbSelCuentaClick()
{
    // The creation dialog is a function supplied by the program and may be empty, the same
    // condition that keeps the button disabled in soloLectura.
    const core::CrearSubcuenta &crear = core::Crear_Subcuenta();
    if (!crear || m_modo == Modo::Ver)
        return;
    pickers(false);
    const std::optional<QString> cuenta = crear(this, abono() ? kTipoCuentaDevoluciones : kTipoCuentaGastos);
    pickers(true);
    // The list again with the new account chosen; without one it keeps the entry it showed.
    if (cuenta && !cuenta->trimmed().isEmpty())
        m_cuentaElegida = cuenta->trimmed();
    else if (const std::optional<core::CuentaContrapartida> antes = coCuenta->Actual())
        m_cuentaElegida = antes->cuenta;
    cargarCuentas();
}

// Gives the wording for a quarter already settled for tax: true speaks of the document as saved,
// false of the date entered in the form.
QString TFormComprasFacturasFicha::textoLiquidado(bool guardada) const
{
    if (guardada)
        return tr("La fecha de esta factura o abono pertenece a un trimestre del cual ", "IDS_8") + u'\n'
               + tr("ya se ha realizado la liquidación de IVA y/o IRPF. ", "IDS_60") + u'\n'
               + tr("No puede modificar una factura con la fecha indicada. ", "IDS_10");
    return tr("La fecha de factura indicada pertenece a un trimestre del cual ", "IDS_59") + u'\n'
           + tr("ya se ha realizado la liquidación de IVA y/o IRPF. ", "IDS_60") + u'\n'
           + tr("No puede crear una factura con la fecha indicada. ", "IDS_61");
}

// Checks, copies and saves, in that order. Any refusal leaves the form open with what was typed. A
// saved edit closes it, while a saved new document makes room for the next.
void TFormComprasFacturasFicha::bbAceptarClick()
{
    if (m_modo == Modo::Ver || !bbAceptar->isEnabled())
        return;
    // No rows at all as a result means the grid could not give them, which differs from an empty
    // list, valid when nothing is pending.
    const std::optional<QList<core::FilaVencimiento>> filas = grListaVencimientos->Filas();
    if (!filas)
        return;
    const FacturaProveedor &f = m_factura;
    const std::optional<int> n = numeroVencimientos();
    const auto negativo = [](Money m) { return m < Money(); };
    const auto fuera = [](Money pc) { return pc > Money::fromInt(100); };
    // The first rule broken decides the message, so the order of the tests is the order in which
    // the user is told. The percentage limit accepts exactly 100.
    QString motivo;
    if (f.proveedor == 0)
        motivo = tr("Debe indicar el dato de proveedor. ", "IDS_50");
    else if (!f.pagoInicial.isZero() && m_idBanco == 0)
        motivo = tr("Debe indicar la cuenta de banco o caja mediante la que se realiza el pago inicial. ", "IDS_51");
    else if (negativo(f.baseImponible) || negativo(f.iva) || negativo(f.totalIva) || negativo(f.irpf)
             || negativo(f.totalIrpf) || negativo(f.pagoInicial) || (n && *n < 0))
        motivo = tr("Las cifras numéricas no pueden ser inferiores a cero. ", "IDS_52");
    else if (fuera(f.iva) || fuera(f.irpf))
        motivo = tr("Los porcentajes de IVA e IRPF deben estar entre 0 y 100.", "IDS_53");
    else if (edRefFactura->text().trimmed().isEmpty())
        motivo = tr("Debe indicar la referencia de factura. ", "IDS_54");
    else if (!core::Diario::Fechas_Correctas(*filas, dtFecha->date()))
        motivo = tr("Hay fechas incorrectas en la lista de vencimientos. ", "IDS_55");
    else if (!core::Diario::Suma_Correcta(*filas, f.cantidadPendiente))
        motivo = tr("La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. ", "IDS_56");
    // Disabled during the database work and the messages, so a second click cannot save twice.
    // Every way out of here that leaves the form open has to enable it again.
    bbAceptar->setEnabled(false);
    try {
        // The database is asked only when the local checks have passed, and inside the try because
        // the query can fail too. Grabar can still answer that the quarter is settled, so that
        // result is handled below as well.
        if (motivo.isEmpty() && core::Diario(conexion()).Trimestre_Liquidado(dtFecha->date()))
            motivo = textoLiquidado(false);
        if (!motivo.isEmpty()) {
            core::MostrarMensajeInfo(motivo);
            bbAceptar->setEnabled(true);
            return;
        }
        // Works on a copy, so after a failed save m_factura is as it was and the user can try
        // again.
        FacturaProveedor nueva = f;
        nueva.fechaFactura = dtFecha->date();
        nueva.refFactura = edRefFactura->text().trimmed().left(20);
        nueva.concepto = edConcepto->text().trimmed().left(50);
        nueva.formaPago = edFormaPago->text().trimmed().left(30);
        nueva.docPago = edDocPago->text().trimmed().left(30);
        nueva.cuentaProveedor = projects::SubcuentasMaestros::NContableProveedor(f.proveedor);
        // The code is recovered from the displayed text: "1234567 - Name" gives "1234567". Any
        // text put in edCuentaPago must therefore start with the 7-character code.
        nueva.cuentaPagoInicial = nueva.pagoInicial.isZero() ? QString() : edCuentaPago->text().left(7);
        const std::optional<core::CuentaContrapartida> cuenta = coCuenta->Actual();
        // With no entry selected the copy keeps the account it came with: the stored one when
        // editing, an empty one for a new document.
        if (cuenta) {
            nueva.cuentaContrapartida = cuenta->cuenta.left(7);
            nueva.descContrapartida = cuenta->descripcion.left(30);
        }
        const bool usuario = cuenta && coCuenta->Es_De_Usuario(coCuenta->currentIndex());
        const RegistroFacturaProv::Resultado r = m_registro.Grabar(conexion(), nueva, *filas, edProveedor->text(), usuario);
        bbAceptar->setEnabled(true);
        // Only Grabada goes on past the switch. The other results explain themselves and return
        // with the form open, and when editing the lock is still held.
        switch (r) {
        case RegistroFacturaProv::Resultado::Grabada:
            break;
        case RegistroFacturaProv::Resultado::Pagada:
            core::MostrarMensajeInfo(tr("Existen vencimientos pagados de esta factura. No puede modificarla. ", "IDS_5"));
            return;
        case RegistroFacturaProv::Resultado::TrimestreLiquidado:
            core::MostrarMensajeInfo(textoLiquidado(m_modo == Modo::Editar));
            return;
        case RegistroFacturaProv::Resultado::Desaparecida:
            core::MostrarMensajeInfo(tr("Otro puesto ha eliminado esta factura. No se ha grabado nada. "));
            return;
        case RegistroFacturaProv::Resultado::Agotado:
            core::MostrarMensajeError(tr("No se ha podido grabar la factura: otros puestos estaban grabando facturas a la vez. "
                                         "Vuelva a intentarlo. "));
            return;
        }
    } catch (const db::DbError &e) {
        bbAceptar->setEnabled(true);
        core::MostrarMensajeError(tr("No se ha podido grabar la factura. No se ha escrito nada. ") + u'\n' + e.message());
        return;
    }
    ++m_guardadas;
    // The lock is released before closing; done releases again, which does nothing the second
    // time.
    if (m_modo == Modo::Editar) {
        soltar();
        QDialog::accept();
        return;
    }
    // The next document of the same kind, the user accounts kept as loaded.
    paFichaCreada->flash();
    // m_modo is untouched, so the new document is of the same kind. empezar clears the chosen
    // account, so the reload that follows does not carry over the previous document's choice.
    empezar();
    cargarCuentas();
    pcFicha->setCurrentIndex(0);
    dtFecha->setFocus();
}

} // namespace kuvo::purchasing
