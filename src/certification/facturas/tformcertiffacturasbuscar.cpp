/*
 * Asks in a modal dialog for the dates, customer, project and kind by which invoices are to be
 * listed, and returns them as a CriteriosFacturas. Elegir_Criterios creates the dialog and
 * Seleccionar_Facturas resets it, runs it and, once bbAceptarClick has let it close, collects the
 * result through criterios. The chosen ids are held in m_cliente, m_proyecto and m_tipo, apart
 * from the texts on screen, while the check boxes decide which of them count. Code that changes an
 * id must therefore keep its box and its text in step.
 */
#include "certification/facturas/tformcertiffacturasbuscar.h"

#include "core/lib/mensajes.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/seleccion/tformseleccioncliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::certification {

namespace {

// The entries of the kind, in their order.
constexpr int EntradaTodas = 2;

} // namespace

TFormCertifFacturasBuscar::TFormCertifFacturasBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormCertifFacturasBuscar"));
    const auto marca = [this](QCheckBox *&c, const char *nombre) {
        c = new QCheckBox(this);
        c->setObjectName(QLatin1String(nombre));
    };
    const auto fecha = [this](QDateEdit *&d, const char *nombre) {
        d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Touching a date means wanting the interval, so the box ticks itself. cbFechas has to be
        // created before the two editors, as it is below.
        connect(d, &QDateEdit::userDateChanged, this, [this] { cbFechas->setChecked(true); });
    };
    const auto texto = [this](QLineEdit *&e, const char *nombre) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(true);
    };
    const auto boton = [this](QPushButton *&b, const char *nombre) {
        b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QLatin1String(nombre));
        // Push buttons in a QDialog are auto-default; switched off here, so that Enter on a
        // focused picker button does not open the picker.
        b->setAutoDefault(false);
        b->setFixedWidth(32);
    };
    marca(cbFechas, "cbFechas");
    fecha(dtDesde, "dtDesde");
    fecha(dtHasta, "dtHasta");
    marca(cbCliente, "cbCliente");
    texto(deCliente, "deCliente");
    boton(sbSelCliente, "sbSelCliente");
    marca(cbProyecto, "cbProyecto");
    texto(deProyecto, "deProyecto");
    boton(sbSelProyecto, "sbSelProyecto");
    marca(cbTipo, "cbTipo");
    coTipo = new QComboBox(this);
    coTipo->setObjectName(QStringLiteral("coTipo"));
    // Three empty entries reserve the positions; retraducir writes their texts by index, so a
    // language change keeps the current selection.
    coTipo->addItems({QString(), QString(), QString()});

    connect(sbSelCliente, &QPushButton::clicked, this, &TFormCertifFacturasBuscar::sbSelClienteClick);
    connect(sbSelProyecto, &QPushButton::clicked, this, &TFormCertifFacturasBuscar::sbSelProyectoClick);
    // clicked comes from the user alone, not from setChecked, so ticking the box from
    // sbSelClienteClick or from the reset does not run this.
    connect(cbCliente, &QCheckBox::clicked, this, [this](bool marcado) {
        // The customer stays chosen while unticked; ticked again, it shows again.
        deCliente->setText(marcado && m_cliente != 0 ? m_nombreCliente : tr("< Todos los clientes >"));
    });
    // Unlike the customer, the project is forgotten on unticking. With m_proyecto back at 0, the
    // same project can be picked again, since sbSelProyectoClick ignores an unchanged id.
    connect(cbProyecto, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado) {
            m_proyecto = 0;
            deProyecto->setText(tr("< Todas las obras >"));
        }
    });
    // activated reports only choices made by the user, so the setCurrentIndex inside elegirTipo
    // does not call back into it.
    connect(coTipo, &QComboBox::activated, this, &TFormCertifFacturasBuscar::elegirTipo);
    connect(cbTipo, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado)
            elegirTipo(EntradaTodas);
        else if (coTipo->currentIndex() != EntradaTodas)
            m_tipo = coTipo->currentIndex() + 1;
    });

    bbAceptar = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-ok")), QString(), this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, [this] { bbAceptarClick(); });
    bbCancelar = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-cancel")), QString(), this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(cbFechas, 0, 0, 1, 3);
    auto *fechas = new QHBoxLayout;
    fechas->addWidget(dtDesde);
    fechas->addWidget(dtHasta);
    fechas->addStretch(1);
    rejilla->addLayout(fechas, 1, 1, 1, 2);
    rejilla->addWidget(cbCliente, 2, 0);
    rejilla->addWidget(deCliente, 2, 1);
    rejilla->addWidget(sbSelCliente, 2, 2);
    rejilla->addWidget(cbProyecto, 3, 0);
    rejilla->addWidget(deProyecto, 3, 1);
    rejilla->addWidget(sbSelProyecto, 3, 2);
    rejilla->addWidget(cbTipo, 4, 0);
    rejilla->addWidget(coTipo, 4, 1, 1, 2);
    rejilla->setColumnStretch(1, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    for (QPushButton *b : {bbAceptar, bbCancelar}) {
        b->setMinimumWidth(90);
        pie->addWidget(b);
    }
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(rejilla);
    columna->addStretch(1);
    columna->addLayout(pie);
    setFixedSize(560, 250);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormCertifFacturasBuscar::retraducir()
{
    setWindowTitle(tr("Selección de Facturas a Clientes"));
    cbFechas->setText(tr("Seleccionar las Facturas con Fecha en el Intervalo..."));
    cbCliente->setText(tr("Cliente:"));
    cbProyecto->setText(tr("Proyecto:"));
    cbTipo->setText(tr("Tipo:"));
    sbSelCliente->setToolTip(tr("Seleccione un cliente concreto"));
    sbSelProyecto->setToolTip(tr("Seleccione un proyecto concreto"));
    coTipo->setItemText(0, tr("Facturas Registradas"));
    coTipo->setItemText(1, tr("Facturas Pendientes de Registrar"));
    coTipo->setItemText(2, tr("< Todos los tipos de Facturas >"));
    // The customer can still be held while its box is unticked, hence both conditions. A chosen
    // name is data and is not touched by a change of language.
    if (!cbCliente->isChecked() || m_cliente == 0)
        deCliente->setText(tr("< Todos los clientes >"));
    if (m_proyecto == 0)
        deProyecto->setText(tr("< Todas las obras >"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormCertifFacturasBuscar::elegirTipo(int entrada)
{
    coTipo->setCurrentIndex(entrada);
    // Maps the position in the list to the kind: entry 0 gives 1 for registered, entry 1 gives 2
    // for pending, and the last entry gives Todas. Reordering the entries would break this.
    m_tipo = entrada == EntradaTodas ? int(CriteriosFacturas::Todas) : entrada + 1;
    cbTipo->setChecked(entrada != EntradaTodas);
}

void TFormCertifFacturasBuscar::habilitarBotones(bool si)
{
    // Keeps the dialog from being accepted, cancelled or opening a second picker under an open
    // one. Each caller has to switch the buttons on again.
    for (QPushButton *b : {sbSelCliente, sbSelProyecto, bbAceptar, bbCancelar})
        b->setEnabled(si);
}

void TFormCertifFacturasBuscar::sbSelClienteClick()
{
    habilitarBotones(false);
    int nreg = m_cliente;
    QString nombre;
    // nreg goes in as the current customer and comes back as the chosen one. A zero result, a zero
    // id or the same id leaves customer, text and box untouched.
    if (projects::TFormSeleccionCliente::Elegir_Cliente(nreg, nombre) != 0 && nreg != 0 && nreg != m_cliente) {
        m_cliente = nreg;
        // The name is kept beside the id so that ticking the box again can show it without asking
        // the database.
        m_nombreCliente = nombre.trimmed();
        deCliente->setText(m_nombreCliente);
        cbCliente->setChecked(true);
    }
    habilitarBotones(true);
    // Disabling the button took the keyboard focus away from it, so it is given back.
    sbSelCliente->setFocus();
}

void TFormCertifFacturasBuscar::sbSelProyectoClick()
{
    habilitarBotones(false);
    int id = m_proyecto;
    QString elegido;
    if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0) != 0 && id != 0 && id != m_proyecto) {
        m_proyecto = id;
        const qsizetype sep = elegido.indexOf(pricedb::SeparadorDatosProveedor);
        // The picker's text may carry a part before a separator, and only what follows is shown.
        // With a one-character separator at position 4, the text starts at position 5; without a
        // separator the whole text is used.
        deProyecto->setText(sep < 0 ? elegido : elegido.mid(sep + pricedb::SeparadorDatosProveedor.size()));
        cbProyecto->setChecked(true);
    }
    habilitarBotones(true);
    sbSelProyecto->setFocus();
}

bool TFormCertifFacturasBuscar::bbAceptarClick()
{
    QString motivo;
    // The first failing check sets the message. Equal dates pass and select a single day; the
    // interval is not checked while its box is unticked.
    if (!cbFechas->isChecked() && !cbCliente->isChecked() && !cbProyecto->isChecked() && !cbTipo->isChecked())
        motivo = tr("Debe escoger un criterio de selección como mínimo. ", "IDS_8");
    else if (cbFechas->isChecked() && dtHasta->date() < dtDesde->date())
        motivo = tr("El intervalo de fechas no es correcto.", "IDS_9");
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return false;
    }
    accept();
    return true;
}

// Composes the caption that the list shows as its window title. A part is added only when its box
// is ticked and something is chosen, so the text names the filters that apply: with just a
// customer ticked it reads "Resumen de facturas. Cliente: " and the name.
QString TFormCertifFacturasBuscar::texto() const
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    QString t = cbFechas->isChecked() ? tr("Resumen de facturas entre ", "IDS_0") + dtDesde->date().toString(formato) +
                                            tr(" y ", "IDS_1") + dtHasta->date().toString(formato) + tr(". ", "IDS_2")
                                      : tr("Resumen de facturas. ", "IDS_3");
    if (cbCliente->isChecked() && m_cliente != 0)
        t += tr("Cliente: ", "IDS_5") + deCliente->text();
    if (cbProyecto->isChecked() && m_proyecto != 0)
        t += tr(" Proyecto: ", "IDS_7") + deProyecto->text();
    if (cbTipo->isChecked() && m_tipo != CriteriosFacturas::Todas)
        t += tr("Tipo de Factura: ", "IDS_10") + coTipo->currentText() + tr(". ", "IDS_2");
    return t;
}

CriteriosFacturas TFormCertifFacturasBuscar::criterios() const
{
    CriteriosFacturas c;
    // The values are copied even when their box is unticked, so the reader of the criteria must go
    // by the three flags. The kind has no flag and says "no filter" through Todas instead.
    c.porFechas = cbFechas->isChecked();
    c.desde = dtDesde->date();
    c.hasta = dtHasta->date();
    c.porCliente = cbCliente->isChecked();
    c.cliente = m_cliente;
    c.porProyecto = cbProyecto->isChecked();
    c.proyecto = m_proyecto;
    c.tipo = cbTipo->isChecked() ? m_tipo : int(CriteriosFacturas::Todas);
    c.texto = texto();
    return c;
}

std::optional<CriteriosFacturas> TFormCertifFacturasBuscar::Seleccionar_Facturas(const QDate &hoy)
{
    const CriteriosFacturas mes = CriteriosFacturas::Mes(hoy);
    dtDesde->setDate(mes.desde);
    dtHasta->setDate(mes.hasta);
    // Everything is reset on each run, so a dialog shown twice does not start with the former
    // choices. The texts are set by hand because setChecked does not trigger the clicked handlers.
    cbFechas->setChecked(true);
    cbCliente->setChecked(false);
    m_cliente = 0;
    m_nombreCliente.clear();
    deCliente->setText(tr("< Todos los clientes >"));
    cbProyecto->setChecked(false);
    m_proyecto = 0;
    deProyecto->setText(tr("< Todas las obras >"));
    elegirTipo(EntradaTodas);
    // Cancel, Escape and the window's close button all end here without criteria.
    if (ui::dialogs().execDialog(this) != QDialog::Accepted)
        return std::nullopt;
    return criterios();
}

std::optional<CriteriosFacturas> TFormCertifFacturasBuscar::Elegir_Criterios(QWidget *parent)
{
    // The dialog lives only for this call; the criteria are returned by value and outlast it.
    TFormCertifFacturasBuscar f(parent);
    return f.Seleccionar_Facturas();
}

} // namespace kuvo::certification
