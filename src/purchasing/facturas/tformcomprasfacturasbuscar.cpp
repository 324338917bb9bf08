/*
 * Asks the user for the criteria of an invoice search: a date interval, a supplier and a project,
 * each with its own check box. Elegir_Criterios creates the dialog and calls Seleccionar_Facturas,
 * which resets the controls to the current month, runs the dialog and turns their state into
 * criteria, or returns nothing if it is cancelled. The chosen supplier and project are kept as
 * numbers, where 0 stands for no choice, and the read-only boxes show their names; number and name
 * must change together, because the description of the search is taken from the displayed text.
 */
#include "purchasing/facturas/tformcomprasfacturasbuscar.h"

#include "purchasing/comun/fichacompras.h"

#include "core/lib/mensajes.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/seleccion/tformseleccionproveedor.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

TFormComprasFacturasBuscar::TFormComprasFacturasBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormComprasFacturasBuscar"));
    const auto marca = [this](QCheckBox *&c, const char *nombre) {
        c = new QCheckBox(this);
        c->setObjectName(QLatin1String(nombre));
    };
    const auto fecha = [this](QDateEdit *&d, const char *nombre) {
        d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Changing a date ticks the interval box, so a typed date is not left without effect.
        // QDateEdit emits this signal for setDate as well, not only for the user's own changes.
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
        // Inside a dialog push buttons are auto-default, and Enter would press the focused one.
        // Turning that off here and on Cancelar leaves Enter to Aceptar.
        b->setAutoDefault(false);
        b->setFixedWidth(32);
    };
    marca(cbFechas, "cbFechas");
    fecha(dtDesde, "dtDesde");
    fecha(dtHasta, "dtHasta");
    marca(cbProveedor, "cbProveedor");
    texto(deProveedor, "deProveedor");
    boton(sbSelProveedor, "sbSelProveedor");
    marca(cbProyecto, "cbProyecto");
    texto(deProyecto, "deProyecto");
    boton(sbSelProyecto, "sbSelProyecto");
    connect(sbSelProveedor, &QPushButton::clicked, this, &TFormComprasFacturasBuscar::sbSelProveedorClick);
    connect(sbSelProyecto, &QPushButton::clicked, this, &TFormComprasFacturasBuscar::sbSelProyectoClick);
    // Unticking a box shows "all" again and forgets the choice: what is shown is what filters.
    connect(cbProveedor, &QCheckBox::clicked, this, [this](bool marcado) {
        // Connected to clicked, which setChecked does not emit, so ticking or clearing the box
        // from code never runs this. Code that clears the box must reset the number and the text
        // itself.
        if (!marcado) {
            m_proveedor = 0;
            deProveedor->setText(tr("< Todos los proveedores >"));
        }
    });
    connect(cbProyecto, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado) {
            m_proyecto = 0;
            deProyecto->setText(tr("< Todas las obras >"));
        }
    });
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, [this] { bbAceptarClick(); });
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(cbFechas, 0, 0, 1, 4);
    auto *fechas = new QHBoxLayout;
    fechas->addWidget(dtDesde);
    fechas->addWidget(dtHasta);
    fechas->addStretch(1);
    rejilla->addLayout(fechas, 1, 1, 1, 3);
    rejilla->addWidget(cbProveedor, 2, 0);
    rejilla->addWidget(deProveedor, 2, 1, 1, 2);
    rejilla->addWidget(sbSelProveedor, 2, 3);
    rejilla->addWidget(cbProyecto, 3, 0);
    rejilla->addWidget(deProyecto, 3, 1, 1, 2);
    rejilla->addWidget(sbSelProyecto, 3, 3);
    // The spare width goes to the name boxes, which span columns 1 and 2, so the "..." buttons
    // keep their place at the right edge.
    rejilla->setColumnStretch(2, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    for (QPushButton *b : {bbAceptar, bbCancelar}) {
        b->setMinimumWidth(90);
        pie->addWidget(b);
    }
    // Being created with the dialog as parent makes this its main layout; the grid and the button
    // row become its children when added.
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(rejilla);
    columna->addStretch(1);
    columna->addLayout(pie);
    setFixedSize(600, 220);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasFacturasBuscar::retraducir()
{
    setWindowTitle(tr("Selección de Facturas de Proveedores"));
    cbFechas->setText(tr("Seleccionar las Facturas con Fecha en el Intervalo..."));
    cbProveedor->setText(tr("Proveedor:"));
    cbProyecto->setText(tr("Proyecto:"));
    sbSelProveedor->setToolTip(tr("Seleccione un proveedor concreto"));
    sbSelProyecto->setToolTip(tr("Seleccione un proyecto concreto"));
    // Only the "all" placeholder is translated again. With a supplier chosen the box holds a name,
    // which must survive a language change.
    if (m_proveedor == 0)
        deProveedor->setText(tr("< Todos los proveedores >"));
    if (m_proyecto == 0)
        deProyecto->setText(tr("< Todas las obras >"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormComprasFacturasBuscar::sbSelProveedorClick()
{
    // Starts from the current choice and is compared with it afterwards. A cancelled selection, a
    // 0 or the same number leaves everything as it was: with 12 chosen, picking 12 again changes
    // nothing. Unticking the box sets the number to 0, so after that 12 counts as a new choice and
    // ticks the box again.
    int nreg = m_proveedor;
    QString nombre;
    if (projects::TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre) == 0 || nreg == 0 || nreg == m_proveedor)
        return;
    m_proveedor = nreg;
    deProveedor->setText(nombre);
    cbProveedor->setChecked(true);
}

void TFormComprasFacturasBuscar::sbSelProyectoClick()
{
    int id = m_proyecto;
    QString elegido;
    // Follows the same rule as the supplier: no selection, a 0 or an unchanged project leaves
    // number, text and box untouched.
    if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0) == 0 || id == 0 || id == m_proyecto)
        return;
    m_proyecto = id;
    deProyecto->setText(ficha_compras::Texto_Proyecto(elegido));
    cbProyecto->setChecked(true);
}

// Closes the dialog only if the criteria can be used, and returns whether it did. At least one box
// must be ticked, and the interval is checked only when its own box is. Equal dates pass, which
// selects a single day; 2 May to 1 May is refused.
bool TFormComprasFacturasBuscar::bbAceptarClick()
{
    QString motivo;
    if (!cbFechas->isChecked() && !cbProveedor->isChecked() && !cbProyecto->isChecked())
        motivo = tr("Debe escoger un criterio de selección como mínimo. ");
    else if (cbFechas->isChecked() && dtHasta->date() < dtDesde->date())
        motivo = tr("El intervalo de fechas no es correcto.");
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        // Without accept the dialog stays open with its values, so the user can correct them.
        return false;
    }
    accept();
    return true;
}

// Describes the search in words, for the list's title. With the interval 01/05/2024 to 31/05/2024,
// supplier X and project Y it gives "Facturas de proveedores entre 01/05/2024 y 31/05/2024.
// Proveedor: X Proyecto: Y". A ticked box whose number is still 0 adds nothing.
QString TFormComprasFacturasBuscar::texto() const
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    QString t = cbFechas->isChecked() ? tr("Facturas de proveedores entre ") + dtDesde->date().toString(formato)
                                            + tr(" y ") + dtHasta->date().toString(formato) + tr(". ")
                                      : tr("Facturas de proveedores. ");
    if (cbProveedor->isChecked() && m_proveedor != 0)
        t += tr("Proveedor: ") + deProveedor->text();
    if (cbProyecto->isChecked() && m_proyecto != 0)
        t += tr(" Proyecto: ") + deProyecto->text();
    return t;
}

std::optional<facturas_prov::CriteriosFacturasProv> TFormComprasFacturasBuscar::Seleccionar_Facturas(const QDate &hoy)
{
    const facturas_prov::CriteriosFacturasProv mes = facturas_prov::CriteriosFacturasProv::Mes(hoy);
    dtDesde->setDate(mes.desde);
    dtHasta->setDate(mes.hasta);
    // Set explicitly because the date signal ticks the box only when a date really changes;
    // setting the same month again would emit nothing.
    cbFechas->setChecked(true);
    cbProveedor->setChecked(false);
    cbProyecto->setChecked(false);
    // Clearing the boxes above from code does not run their click handlers, so the earlier choice
    // is forgotten here.
    m_proveedor = 0;
    m_proyecto = 0;
    // Has to follow the two resets: it puts back the "all" texts only where the number is 0.
    retraducir();
    if (ui::dialogs().execDialog(this) != QDialog::Accepted)
        return std::nullopt;
    facturas_prov::CriteriosFacturasProv c;
    c.porFechas = cbFechas->isChecked();
    // The dates are copied even when the interval box is unticked; porFechas tells whether they
    // count.
    c.desde = dtDesde->date();
    c.hasta = dtHasta->date();
    c.porProveedor = cbProveedor->isChecked();
    c.proveedor = m_proveedor;
    c.porProyecto = cbProyecto->isChecked();
    c.proyecto = m_proyecto;
    // Composed now, while the controls still hold the accepted choice, and in the language of the
    // moment.
    c.texto = texto();
    return c;
}

std::optional<facturas_prov::CriteriosFacturasProv> TFormComprasFacturasBuscar::Elegir_Criterios(QWidget *parent)
{
    // The dialog lives only for this call; the criteria are returned by value and do not depend on
    // it.
    TFormComprasFacturasBuscar f(parent);
    return f.Seleccionar_Facturas();
}

} // namespace kuvo::purchasing
