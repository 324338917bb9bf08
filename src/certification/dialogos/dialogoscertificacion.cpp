/*
 * Builds the modal dialogs of the certification module and the two functions that each run one of
 * them from start to end. Some dialogs only hand a choice or an amount back to their caller, while
 * others read or write the data sets of TCertificacioDm. Their buttons come from boton and end the
 * dialog through accept or reject; the calculator and the retention option act only on an accepted
 * result. The new certification dialog fills a row that its caller has already opened for editing
 * and leaves the posting to that caller, while the retention option posts its row at once.
 */
#include "certification/dialogos/dialogoscertificacion.h"

#include "certification/datos/tcertificaciodm.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/typednumber.h"
#include "platform/ui/windowfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::certification {
namespace {

constexpr Qt::WindowFlags kDialogo =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
const QString kMascara = QStringLiteral("#,##0.00");

// Connects to the virtual slots accept and reject, so an override of done(), as in
// TCertificacioNouForm, still runs on the click. With auto-default off, Cancel does not become the
// Enter button when it takes the focus.
QPushButton *boton(QDialog *d, const QString &texto, const char *nombre, bool acepta)
{
    auto *b = new QPushButton(texto, d);
    b->setObjectName(QLatin1String(nombre));
    b->setDefault(acepta);
    b->setAutoDefault(acepta);
    QObject::connect(b, &QPushButton::clicked, d, acepta ? &QDialog::accept : &QDialog::reject);
    return b;
}

QHBoxLayout *botonera(std::initializer_list<QPushButton *> botones)
{
    auto *h = new QHBoxLayout;
    h->addStretch();
    for (QPushButton *b : botones)
        h->addWidget(b);
    return h;
}

double numero(const QLineEdit *e) { return ui::readTypedNumber(e->text()).toDouble().value_or(0); }

QString cifra(double v) { return core::FormatearConMascara(v, kMascara); }

// Tells the dialog which box the user last typed in.
class TeclasEn : public QObject {
public:
    TeclasEn(QObject *parent, std::function<void()> alTeclear) : QObject(parent), m_alTeclear(std::move(alTeclear)) {}
    // A filter sees the key before the watched box does, so alTeclear has run by the time the box
    // changes its text and emits textChanged. Returning false lets the key go on to the box; true
    // would swallow it.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            m_alTeclear();
        return false;
    }

private:
    std::function<void()> m_alTeclear;
};

} // namespace

// ------------------------------------------------------------------------------- calculator

TCertificacioCalcExtresForm::TCertificacioCalcExtresForm(QWidget *parent) : QDialog(parent, kDialogo)
{
    setObjectName(QStringLiteral("CertificacioCalcExtresForm"));
    setModal(true);
    AyudaLbl = new QLabel(this);
    TpcLbl = new QLabel(this);
    const auto caja = [this](const char *nombre, bool soloLectura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setAlignment(Qt::AlignRight);
        e->setReadOnly(soloLectura);
        ui::keypadTypesDecimalSeparator(*e);
        return e;
    };
    TotaPresupEdt = caja("TotaPresupEdt", true);
    TpcFactEdt = caja("TpcFactEdt", false);
    ImportFactEdt = caja("ImportFactEdt", false);
    // Typing in one box sets its flag and clears the other, so at most one direction is active.
    // Before the first key both are false, and a caller can fill the three boxes with setText
    // without starting a calculation.
    TpcFactEdt->installEventFilter(new TeclasEn(this, [this] { m_desdeTpc = true; m_desdeImporte = false; }));
    ImportFactEdt->installEventFilter(new TeclasEn(this, [this] { m_desdeImporte = true; m_desdeTpc = false; }));
    connect(TpcFactEdt, &QLineEdit::textChanged, this, &TCertificacioCalcExtresForm::TpcFactEdtChange);
    connect(ImportFactEdt, &QLineEdit::textChanged, this, &TCertificacioCalcExtresForm::ImportFactEdtChange);
    OkBtn = boton(this, tr("Aceptar"), "OkBtn", true);
    CancelBtn = boton(this, tr("Cancelar"), "CancelBtn", false);
    auto *campos = new QFormLayout;
    campos->addRow(tr("Total Presupuesto:"), TotaPresupEdt);
    campos->addRow(TpcLbl, TpcFactEdt);
    campos->addRow(tr("Importe:"), ImportFactEdt);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(AyudaLbl);
    columna->addLayout(campos);
    columna->addLayout(botonera({OkBtn, CancelBtn}));
    // Starts as the advance kind. It must follow the creation of AyudaLbl and TpcLbl, because
    // Establecer_Tipo writes to both.
    Establecer_Tipo(1);
}

void TCertificacioCalcExtresForm::Establecer_Tipo(int tipo)
{
    const bool anticipo = tipo == 1;
    AyudaLbl->setText(anticipo ? tr("Cálculo del Anticipo del Proyecto.", "IDS_0")
                               : tr("Cálculo de la Retención del Proyecto.", "IDS_2"));
    TpcLbl->setText(anticipo ? tr("% Anticipo", "IDS_1") : tr("% Retención", "IDS_3"));
    setWindowTitle(AyudaLbl->text());
}

// Amount from percentage: with a total of 20,000 and 5 typed, 20,000 * 5 / 100 puts 1,000.00 in
// the amount box. That setText fires ImportFactEdtChange, which returns at once because
// m_desdeImporte is false, so the two handlers do not chase each other.
void TCertificacioCalcExtresForm::TpcFactEdtChange()
{
    if (!m_desdeTpc)
        return;
    ImportFactEdt->setText(cifra(core::RedondearValor(numero(TotaPresupEdt) * numero(TpcFactEdt) / 100, 100)));
}

void TCertificacioCalcExtresForm::ImportFactEdtChange()
{
    if (!m_desdeImporte)
        return;
    // Without a budget total the percentage is not defined: it stays as it was.
    const double total = numero(TotaPresupEdt);
    if (total == 0)
        return;
    // Here m_desdeTpc is false, so the new percentage does not recalculate the amount being typed.
    // That would lose precision: 1,000 of 30,000 is shown as 3.33, and 3.33 % of 30,000 is 999.00.
    TpcFactEdt->setText(cifra(core::RedondearValor(numero(ImportFactEdt) * 100 / total, 100)));
}

// The result is read from the amount box alone; the percentage is not handed back. Text that gives
// no number counts as 0, so accepting such a box returns 0 and not `actual`.
double TCertificacioCalcExtresForm::Calcular(double actual)
{
    if (ui::dialogs().execDialog(this) != QDialog::Accepted)
        return actual;
    return numero(ImportFactEdt);
}

// ------------------------------------------------------------------------- retention option

TFormCertOpcion::TFormCertOpcion(QWidget *parent) : QDialog(parent, kDialogo)
{
    setObjectName(QStringLiteral("FormCertOpcion"));
    setModal(true);
    setWindowTitle(tr("Opción de la Retención"));
    RadioButton1 = new QRadioButton(tr("Opción 1"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(tr("Opción 2"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Btn_Aceptar = boton(this, tr("Aceptar"), "Btn_Aceptar", true);
    Btn_Cancelar = boton(this, tr("Cancelar"), "Btn_Cancelar", false);
    auto *rejilla = new QFormLayout;
    rejilla->addRow(RadioButton1, new QLabel(tr("El total de la Retención se resta antes de la base imponible."), this));
    rejilla->addRow(RadioButton2,
                    new QLabel(tr("El total de la Retención se resta al total de la factura con el IVA Incluido."), this));
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(new QLabel(tr("Seleccione la forma de calcular la Retención"), this));
    columna->addLayout(rejilla);
    columna->addLayout(botonera({Btn_Aceptar, Btn_Cancelar}));
}

void ElegirOpcionRetencion(TCertificacioDm &dm)
{
    QCoreApplication::processEvents();
    db::QueryDataset &m = dm.CertMaster();
    if (!m.isActive() || m.isEmpty())
        return;
    TFormCertOpcion f(ui::dialogParent());
    // Any stored value other than 2 counts as option 1.
    const int opcion = m.field("OPCION").asInt() == 2 ? 2 : 1;
    (opcion == 2 ? f.RadioButton2 : f.RadioButton1)->setChecked(true);
    if (ui::dialogs().execDialog(&f) == QDialog::Accepted) {
        const int elegida = f.RadioButton2->isChecked() ? 2 : 1;
        // An edit already open is reused and posted along with its other changes; otherwise edit()
        // opens one. Each step must succeed before the next one runs, so the default is remembered
        // only after the row is posted.
        try {
            // A registered certification refuses the edit with its own message.
            if ((m.isEditing() || m.edit()) && m.field("OPCION").setValue(elegida) && m.post()) {
                // The row is already posted here. A try block of its own keeps a failed write of
                // the default from leaving this function as an error although the option was
                // stored.
                try {
                    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("CertificacionOpcion"), elegida);
                } catch (const std::exception &) {
                    // Only the default of new certifications is lost.
                }
            }
        } catch (const db::DbError &e) {
            m.cancel();
            core::MostrarMensajeError(e.message());
        }
    }
    QCoreApplication::processEvents();
}

// ------------------------------------------------------------ print options without budget

TFrmSelOpSinPto::TFrmSelOpSinPto(QWidget *parent) : QDialog(parent, kDialogo)
{
    setObjectName(QStringLiteral("FrmSelOpSinPto"));
    setModal(true);
    setWindowTitle(tr("Seleccionar"));
    // Position i here names and captions Opciones[i], so the order is part of the contract with
    // the code that reads the boxes. A new option shifts the indexes after it unless it goes last,
    // and the array size in the header has to grow with it.
    const std::pair<const char *, QString> opciones[11] = {
        {"cbTextoAbreviado", tr("Texto Abreviado")},
        {"cbFacturaRepaso", tr("Factura Repaso")},
        {"cbFacturaProforma", tr("Factura Proforma")},
        {"cbFacturaRectificativa", tr("Factura Rectificativa")},
        {"cbDesactivarTotales", tr("Desactivar Totales")},
        {"cbDesactivarNCertificacion", tr("Desactivar Nº de Certificación")},
        {"cbTotalesConLetras", tr("Totales con Letras")},
        {"cbSinMedicion", tr("Sin Medición (sólo Certificación Actual)")},
        {"cbImprimirLOPD", tr("Imprimir Ley LOPD")},
        {"cbFirmaPartes", tr("Firma de las Partes")},
        {"cbFirmaFacultativos", tr("Firma de los Facultativos")}};
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(new QLabel(tr("Seleccione las Opciones que desee"), this));
    for (std::size_t i = 0; i < Opciones.size(); ++i) {
        Opciones[i] = new QCheckBox(opciones[i].second, this);
        Opciones[i]->setObjectName(QLatin1String(opciones[i].first));
        columna->addWidget(Opciones[i]);
    }
    OkBtn = boton(this, tr("Aceptar"), "OkBtn", true);
    CancelBtn = boton(this, tr("Cancelar"), "CancelBtn", false);
    columna->addLayout(botonera({OkBtn, CancelBtn}));
}

// ------------------------------------------------------------- certified measurement viewer

TFormCertVerMediciones::TFormCertVerMediciones(TCertificacioDm &dm, int idProyect, int numReg, int idCertificacio,
                                               const QString &cabecera, QWidget *parent)
    : QDialog(parent, kDialogo)
{
    setObjectName(QStringLiteral("FormCertVerMediciones"));
    setModal(true);
    setWindowTitle(tr("Mediciones"));
    resize(680, 380);
    CabeceraLbl = new QLabel(cabecera, this);
    CabeceraLbl->setObjectName(QStringLiteral("CabeceraLbl"));
    db::SqlStatement s("SELECT * FROM CERTMEDI WHERE IdProyect = :p AND NumReg = :n AND IDCERTIFICACIO = :c "
                       "ORDER BY IdProyect, NUMREG, IDCERTIFICACIO, IdMedi");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("n"), numReg).bind(QStringLiteral("c"), idCertificacio);
    MedicionesQu = new db::QueryDataset(dm.conexion(), s, this);
    MedicionesTv = new ui::DataGrid(this);
    MedicionesTv->setObjectName(QStringLiteral("MedicionesTv"));
    MedicionesTv->setEditable(false);
    MedicionesTv->addBand({.name = QStringLiteral("Mediciones"),
                           .caption = tr("Mediciones Descompuestas de la Operación Seleccionada")});
    MedicionesTv->setBandHeadersVisible(false);
    const auto editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00;-#,##0.00;#"), 4, true);
    MedicionesTv->addColumn({.field = QStringLiteral("DESCRIP"), .caption = tr("Descripción"), .width = 220, .fill = true});
    for (auto [campo, titulo] : {std::pair{"PIGUAL", tr("P/Iguales")}, std::pair{"LARGO", tr("Largo ")},
                                 std::pair{"ALTO", tr("Alto ")}, std::pair{"ANCHO", tr("Ancho ")}, std::pair{"TOTAL", tr("Total")}})
        MedicionesTv->addColumn({.field = QLatin1String(campo), .caption = titulo, .width = 80, .editor = editor});
    MedicionesTv->addFooterText(QStringLiteral("ANCHO"), tr("Total Medición:"), Qt::AlignRight | Qt::AlignVCenter);
    MedicionesTv->addFooterSum(QStringLiteral("TOTAL"), QStringLiteral("TOTAL"), kMascara);
    MedicionesTv->rowStyle = [this](int fila) {
        return db::values::toBool(MedicionesTv->value(fila, QStringLiteral("ESMEDICIO"))) ? QStringLiteral("Normal")
                                                                                           : QStringLiteral("TitulMedicio");
    };
    auto *cerrar = boton(this, tr("Cerrar"), "CerrarBtn", true);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(CabeceraLbl);
    columna->addWidget(MedicionesTv, 1);
    columna->addLayout(botonera({cerrar}));
    // A DbError from open() leaves the constructor. The destructor below does not run then, but
    // the QDialog base still deletes the children, and the grid has not yet been given the data
    // set.
    MedicionesQu->open();
    MedicionesTv->setDataset(MedicionesQu);
}

// Grid and data set are both children of the dialog and are deleted after this body, possibly the
// data set first. Detaching here keeps the grid from holding a deleted data set.
TFormCertVerMediciones::~TFormCertVerMediciones()
{
    MedicionesTv->setDataset(nullptr);
}

void VerMedicionesCertificadas(TCertificacioDm &dm, int idProyect, int numReg, int idCertificacio, const QString &cabecera)
{
    // The try block has to cover the construction too, because the query is opened in the
    // constructor; a failure there shows the message and no dialog.
    try {
        TFormCertVerMediciones f(dm, idProyect, numReg, idCertificacio, cabecera, ui::dialogParent());
        ui::dialogs().execDialog(&f);
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
    }
}

// --------------------------------------------------------------------------- new certification

TCertificacioNouForm::TCertificacioNouForm(TCertificacioDm &dm, QWidget *parent) : QDialog(parent, kDialogo), m_dm(dm)
{
    setObjectName(QStringLiteral("CertificacioNouForm"));
    setModal(true);
    setWindowTitle(tr("Nueva Certificación"));
    NumCertificacioEdt = new QLineEdit(this);
    NumCertificacioEdt->setObjectName(QStringLiteral("NumCertificacioEdt"));
    NumCertificacioEdt->setMaxLength(16);
    NumFacturaEdt = new QLineEdit(this);
    NumFacturaEdt->setObjectName(QStringLiteral("NumFacturaEdt"));
    NumFacturaEdt->setMaxLength(16);
    FechaEdt = new QDateEdit(this);
    FechaEdt->setObjectName(QStringLiteral("FechaEdt"));
    FechaEdt->setCalendarPopup(true);
    FechaEdt->setDisplayFormat(QStringLiteral("dd/MM/yy"));
    // Two typed digits of the year fall in 1950 to 2049.
    connect(FechaEdt, &QDateEdit::dateChanged, this, [this](QDate d) {
        // setDate emits dateChanged again, and the comparison below ends that second round. For a
        // year of 1926, 26 gives 2026 and the date is set; the second call finds 2026 equal and
        // stops. A date loaded or picked outside the range is moved in the same way: 2050 becomes
        // 1950.
        const int anyo = Siglo(d.year() % 100);
        if (d.isValid() && d.year() != anyo)
            FechaEdt->setDate(QDate(anyo, d.month(), d.day()));
    });
    SistemaLbl = new QLabel(tr("Sistema Certificación:"), this);
    SistCertificacioCb = new QComboBox(this);
    SistCertificacioCb->setObjectName(QStringLiteral("SistCertificacioCb"));
    // The item data, 1 or 2, is the value stored in SistemaCertif. Showing and saving go through
    // findData and currentData, so the position in the list does not matter.
    SistCertificacioCb->addItem(tr("Presupuesto con Medición", "IDS_0"), 1);
    SistCertificacioCb->addItem(tr("Presupuesto Precio Unitario", "IDS_1"), 2);
    AyudaBtn = new QToolButton(this);
    AyudaBtn->setObjectName(QStringLiteral("AyudaBtn"));
    AyudaBtn->setText(QStringLiteral("?"));
    connect(AyudaBtn, &QToolButton::clicked, this, [] {
        core::MostrarMensajeInfo(tr("Existen dos Sistemas de Certificación:\n\n1º.- Presupuesto Precio Unitario:\n      Permite "
                                    "introducir mediciones para poder multiplicarlas por un precio unitario.\n\n2º.- Presupuesto "
                                    "con Medición:\n       Permite certificar las mediciones introducidas en el presupuesto.",
                                    "IDS_200"));
    });
    OkBtn = boton(this, tr("Aceptar"), "OkBtn", true);
    CancelBtn = boton(this, tr("Cancelar"), "CancelBtn", false);
    auto *campos = new QFormLayout;
    campos->addRow(tr("Nº Certificación:"), NumCertificacioEdt);
    campos->addRow(tr("Nº Factura:"), NumFacturaEdt);
    campos->addRow(tr("Fecha:"), FechaEdt);
    auto *sistema = new QHBoxLayout;
    sistema->addWidget(SistCertificacioCb, 1);
    sistema->addWidget(AyudaBtn);
    campos->addRow(SistemaLbl, sistema);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(new QLabel(tr("Introduzca los datos de la certificación."), this));
    columna->addLayout(campos);
    columna->addLayout(botonera({OkBtn, CancelBtn}));
}

// Expects only the last two digits, which is why the caller passes the year % 100: 49 gives 2049
// and 50 gives 1950, but a full year such as 2024 would give 3924.
int TCertificacioNouForm::Siglo(int anyo)
{
    return anyo >= 50 ? 1900 + anyo : 2000 + anyo;
}

// A disabled box still shows the system, but done() then leaves SistemaCertif as it is.
void TCertificacioNouForm::Permitir_Sistema(bool permitir)
{
    SistCertificacioCb->setEnabled(permitir);
}

// The boxes are loaded here and not in the constructor, so Establecer_Tipo and the current row of
// CertMaster have to be settled before the first show. A later show event returns at m_mostrado,
// so typed text is not overwritten.
void TCertificacioNouForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_mostrado)
        return;
    m_mostrado = true;
    db::TableDataset &p = m_dm.nucleo().perfilTb();
    // A project that never certified starts with measurement; kept even when cancelled.
    if (p.isActive() && !p.isEmpty() && p.field("SistemaCertif").asInt() == 0) {
        // If the profile row is already being edited, the value joins that edit and its owner
        // posts it. Otherwise the edit is opened and posted here, so it is not left open.
        const bool editando = p.isEditing();
        if (editando || p.edit()) {
            p.field("SistemaCertif").setValue(1);
            if (!editando)
                p.post();
        }
    }
    const int sistema = p.isActive() && !p.isEmpty() ? p.field("SistemaCertif").asInt() : 1;
    SistCertificacioCb->setCurrentIndex(SistCertificacioCb->findData(sistema == 2 ? 2 : 1));
    const bool conSistema = m_tipus == 0;
    // A type other than 0 does not ask for the system, and done() skips it too. The height is
    // taken before hiding, since the layout may change it; activate() recomputes the minimum size
    // so that the resize is not held back by the old one.
    if (!conSistema && SistemaLbl->isVisible()) {
        const int alto = height();
        SistemaLbl->hide();
        SistCertificacioCb->hide();
        AyudaBtn->hide();
        layout()->activate();
        resize(width(), alto - 22);
    }
    db::QueryDataset &m = m_dm.CertMaster();
    if (m.isActive() && !m.isEmpty()) {
        NumCertificacioEdt->setText(m.field("NUMCERTIFICACIO").asString().trimmed());
        NumFacturaEdt->setText(m.field("NUMFACTURA").asString().trimmed());
        const QDate fecha = m.field("FECHA").value().toDate();
        FechaEdt->setDate(fecha.isValid() ? fecha : QDate::currentDate());
    }
}

// Accept, reject and the close button all end here, so this is where the typed values are stored,
// and only for an accepted dialog.
void TCertificacioNouForm::done(int result)
{
    if (result == QDialog::Accepted) {
        db::QueryDataset &m = m_dm.CertMaster();
        // The caller must have the row in edit or append state; otherwise the three values are not
        // written. They are only set here, and posting is left to the caller.
        if (m.isEditing()) {
            m.field("NUMCERTIFICACIO").setValue(NumCertificacioEdt->text());
            m.field("NUMFACTURA").setValue(NumFacturaEdt->text());
            m.field("FECHA").setValue(FechaEdt->date());
        }
        db::TableDataset &p = m_dm.nucleo().perfilTb();
        // The system belongs to the project profile, not to the certification. It is stored only
        // if it was asked for and could be changed, and an unchanged value opens no edit.
        if (m_tipus == 0 && SistCertificacioCb->isEnabled() && p.isActive() && !p.isEmpty()) {
            const int sistema = SistCertificacioCb->currentData().toInt();
            if (p.field("SistemaCertif").asInt() != sistema) {
                const bool editando = p.isEditing();
                if (editando || p.edit()) {
                    p.field("SistemaCertif").setValue(sistema);
                    if (!editando)
                        p.post();
                }
            }
        }
    }
    QDialog::done(result);
}

} // namespace kuvo::certification
