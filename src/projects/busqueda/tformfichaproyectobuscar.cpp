/*
 * Asks for the search conditions of the project list in a modal dialog and hands them back as
 * plain values. Seleccionar_Criterios resets the result, runs the dialog and then reads what the
 * button handlers left in m_resultado and m_cancelado. The two picker handlers keep the chosen
 * customer and project in members and tick the matching box; the accept handler turns the ticked
 * boxes into criteria. Buscar_Proyectos wraps the whole round for a caller that already holds
 * criteria with a state.
 */
#include "projects/busqueda/tformfichaproyectobuscar.h"

#include "core/lib/mensajes.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/lineedits.h"
#include "projects/ficha/reglasproyecto.h"
#include "projects/maestros/seleccion/tformseleccioncliente.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {
namespace {

// Splits the text Elegir_Proyecto gives back; what follows the first separator is the name to
// show.
const QLatin1String kSeparador("-@+");

// A read-only grey box as wide as `caracteres` characters.
QLineEdit *textoGris(QWidget *padre, const char *nombre, int caracteres)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(nombre));
    e->setReadOnly(true);
    // The palette is copied, changed and set back; the Base role is the background of a line edit.
    QPalette gris = e->palette();
    gris.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    e->setPalette(gris);
    e->setMinimumWidth(ui::lineEditWidth(*e, caracteres));
    return e;
}

} // namespace

// Builds the widgets and wires them, but sets no captions apart from the "..." buttons: those
// belong in retraducir, so a new widget with text needs a line there too.
TFormFichaProyectoBuscar::TFormFichaProyectoBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormFichaProyectoBuscar"));
    auto *v = new QVBoxLayout(this);
    lbAyuda = new QLabel(this);
    v->addWidget(lbAyuda);

    auto *g = new QGridLayout;
    v->addLayout(g);
    cbFechas = new QCheckBox(this);
    cbFechas->setObjectName(QStringLiteral("cbFechas"));
    g->addWidget(cbFechas, 0, 0, 1, 3);
    auto fecha = [this](const char *nombre) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nombre));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    deDesde = fecha("deDesde");
    deHasta = fecha("deHasta");
    auto *fechas = new QHBoxLayout;
    fechas->addWidget(deDesde);
    fechas->addWidget(deHasta);
    fechas->addStretch();
    g->addLayout(fechas, 1, 0, 1, 3);

    cbCliente = new QCheckBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    edCliente = textoGris(this, "edCliente", ReglasProyecto::Caracteres("PROPIEDAD"));
    sbCliente = new QPushButton(QStringLiteral("..."), this);
    sbCliente->setObjectName(QStringLiteral("sbCliente"));
    g->addWidget(cbCliente, 2, 0);
    g->addWidget(edCliente, 2, 1);
    g->addWidget(sbCliente, 2, 2);

    cbProyecto = new QCheckBox(this);
    cbProyecto->setObjectName(QStringLiteral("cbProyecto"));
    edProyecto = textoGris(this, "edProyecto", ReglasProyecto::CaracteresNombre());
    sbProyecto = new QPushButton(QStringLiteral("..."), this);
    sbProyecto->setObjectName(QStringLiteral("sbProyecto"));
    g->addWidget(cbProyecto, 3, 0);
    g->addWidget(edProyecto, 3, 1);
    g->addWidget(sbProyecto, 3, 2);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    v->addLayout(botones);

    connect(sbCliente, &QPushButton::clicked, this, &TFormFichaProyectoBuscar::sbClienteClick);
    connect(sbProyecto, &QPushButton::clicked, this, &TFormFichaProyectoBuscar::sbProyectoClick);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormFichaProyectoBuscar::bbAceptarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &TFormFichaProyectoBuscar::bbCancelarClick);
    connect(cbCliente, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado)
            ui::setTextFromStart(*edCliente, tr("< Todos los clientes >"));
    });
    // Unticking also drops the key and the name, so the next pick is compared with 0 and the same
    // project can be chosen again.
    connect(cbProyecto, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado) {
            ui::setTextFromStart(*edProyecto, tr("< Todas las obras >"));
            m_idProyecto = 0;
            m_proyecto.clear();
        }
    });
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormFichaProyectoBuscar::retraducir()
{
    setWindowTitle(tr("Selección de Proyectos"));
    lbAyuda->setText(tr("Introduzca aquí los criterios de selección que desee."));
    cbFechas->setText(tr("Seleccionar los Proyectos con Fecha en el Intervalo..."));
    cbCliente->setText(tr("Cliente:"));
    sbCliente->setToolTip(tr("Seleccione un cliente concreto"));
    cbProyecto->setText(tr("Proyecto:"));
    sbProyecto->setToolTip(tr("Seleccione un proyecto concreto"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
    // The "all" texts are rewritten just for unticked boxes; a ticked one may be showing a chosen
    // name, which a change of language must not overwrite.
    if (!cbCliente->isChecked())
        ui::setTextFromStart(*edCliente, tr("< Todos los clientes >"));
    if (!cbProyecto->isChecked())
        ui::setTextFromStart(*edProyecto, tr("< Todas las obras >"));
}

// The last day is the first of the next month less one day, so month lengths and leap years need
// no table: 15/02/2024 gives 01/02/2024, then 01/03/2024, then 29/02/2024. An invalid date gives
// two invalid dates.
std::pair<QDate, QDate> TFormFichaProyectoBuscar::Intervalo_Mes(const QDate &hoy)
{
    const QDate primero(hoy.year(), hoy.month(), 1);
    return {primero, primero.addMonths(1).addDays(-1)};
}

void TFormFichaProyectoBuscar::Preparar(const QDate &hoy)
{
    const auto [desde, hasta] = Intervalo_Mes(hoy);
    cbFechas->setChecked(true);
    deDesde->setDate(desde);
    deHasta->setDate(hasta);
}

std::optional<CriteriosListado> TFormFichaProyectoBuscar::Seleccionar_Criterios(QString *descripcion)
{
    Preparar(QDate::currentDate());
    // Both are reset before the dialog runs, so a second call on the same object cannot return the
    // choice of the first.
    m_cancelado = false;
    m_resultado = CriteriosListado();
    ui::dialogs().execDialog(this);
    // Comes back empty in every case, cancelled or not.
    if (descripcion)
        descripcion->clear();
    // The flag decides, not the dialog's result code: closing by the border leaves it false, and
    // the default criteria set above are returned.
    if (m_cancelado)
        return std::nullopt;
    return m_resultado;
}

bool TFormFichaProyectoBuscar::Buscar_Proyectos(CriteriosListado &criterios)
{
    TFormFichaProyectoBuscar dialogo;
    std::optional<CriteriosListado> elegido = dialogo.Seleccionar_Criterios();
    if (!elegido)
        return false;
    // The dialog never fills the state, so it is carried over before the whole structure is
    // overwritten.
    elegido->estado = criterios.estado;
    criterios = *elegido;
    return true;
}

// Called in pairs around a picker. A handler that returned between the two calls would leave the
// dialog with its four buttons disabled.
void TFormFichaProyectoBuscar::habilitarBotones(bool si)
{
    for (QPushButton *b : {sbCliente, sbProyecto, bbAceptar, bbCancelar})
        b->setEnabled(si);
}

// The customer is kept by name; the number the picker fills in is not used. A zero result or an
// unchanged name leaves everything as it was.
void TFormFichaProyectoBuscar::sbClienteClick()
{
    habilitarBotones(false);
    int nreg = 0;
    QString nombre = m_cliente;
    if (TFormSeleccionCliente::Elegir_Cliente(nreg, nombre) != 0 && nombre != m_cliente) {
        m_cliente = nombre;
        ui::setTextFromStart(*edCliente, nombre);
        cbCliente->setChecked(true);
    }
    habilitarBotones(true);
    // Must follow the re-enabling, since a disabled widget does not take the focus.
    sbCliente->setFocus();
}

void TFormFichaProyectoBuscar::sbProyectoClick()
{
    habilitarBotones(false);
    int id = m_idProyecto;
    QString texto;
    if (TFormSeleccionProyecto::Elegir_Proyecto(id, texto, 0) != 0 && id != m_idProyecto) {
        // With "12-@+P01 - Nave" the separator is found at 2 and the name starts at 2 + 3 = 5,
        // giving "P01 - Nave". A text without separator is taken whole.
        const qsizetype marca = texto.indexOf(kSeparador);
        const QString nombre = marca < 0 ? texto : texto.mid(marca + kSeparador.size());
        m_idProyecto = id;
        m_proyecto = nombre;
        // Ticking first: clearing the tick would forget the key.
        cbProyecto->setChecked(true);
        ui::setTextFromStart(*edProyecto, nombre);
    }
    habilitarBotones(true);
    sbProyecto->setFocus();
}

// Each failed check returns before accept(), so the dialog stays open with the user's input. The
// criteria are built in a local and stored once complete.
void TFormFichaProyectoBuscar::bbAceptarClick()
{
    if (!cbFechas->isChecked() && !cbCliente->isChecked() && !cbProyecto->isChecked()) {
        core::MostrarMensajeInfo(tr("Debe escoger un criterio de selección como mínimo. "));
        return;
    }
    // Equal dates pass and select a single day.
    if (cbFechas->isChecked() && deHasta->date() < deDesde->date()) {
        core::MostrarMensajeInfo(tr("El intervalo de fechas no es correcto."));
        return;
    }
    CriteriosListado c;
    // A tick with no customer behind it adds no condition; the project below follows the same rule
    // with key 0.
    if (cbCliente->isChecked() && !m_cliente.isEmpty())
        c.cliente = m_cliente;
    if (cbProyecto->isChecked() && m_idProyecto != 0) {
        c.idProyecto = m_idProyecto;
        c.proyecto = m_proyecto;
    }
    // Both ends are set together; Texto_Criterios tests just the first one before printing the
    // interval.
    if (cbFechas->isChecked()) {
        c.desde = deDesde->date();
        c.hasta = deHasta->date();
    }
    m_resultado = c;
    m_cancelado = false;
    accept();
}

void TFormFichaProyectoBuscar::bbCancelarClick()
{
    // reject() alone would look the same as closing by the border; this flag is what makes the
    // caller get nothing.
    m_cancelado = true;
    reject();
}

} // namespace kuvo::projects
