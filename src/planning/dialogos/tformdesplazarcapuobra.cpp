/*
 * Builds and runs a modal dialog that picks a new start date, with or without the choice of moving
 * the later chapters. The constructor creates the widgets and sets their texts; both public
 * choosers then go through elegir, which adapts the form to the mode, shows it and writes the date
 * back only on acceptance. The dialog can be shown again in either mode, because elegir sets
 * visibility, height limits and date afresh on each call.
 */
#include "planning/dialogos/tformdesplazarcapuobra.h"

#include "core/lib/dialogos.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::planning {

TFormDesplazarCapUObra::TFormDesplazarCapUObra(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormDesplazarCapUObra"));
    setModal(true);

    Lbl_Ayuda = new QLabel(this);
    Lbl_Ayuda->setObjectName(QStringLiteral("Lbl_Ayuda"));
    Lbl_Ayuda->setWordWrap(true);
    Lbl_Fecha = new QLabel(this);
    Lbl_Fecha->setObjectName(QStringLiteral("Lbl_Fecha"));
    dtFechaInicio = new QDateEdit(this);
    dtFechaInicio->setObjectName(QStringLiteral("dtFechaInicio"));
    dtFechaInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtFechaInicio->setCalendarPopup(true);
    Lbl_Fecha->setBuddy(dtFechaInicio);

    // Both radio buttons get the dialog as parent, which makes them exclusive by Qt's default:
    // checking one unchecks the other.
    const auto opcion = [this](const char *nombre) {
        auto *r = new QRadioButton(this);
        r->setObjectName(QLatin1String(nombre));
        return r;
    };
    const auto explicacion = [this](const char *nombre) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        l->setIndent(22);
        return l;
    };
    rbDesplazarTodos = opcion("rbDesplazarTodos");
    Lbl_DesplazarTodos = explicacion("Lbl_DesplazarTodos");
    rbNoDesplazar = opcion("rbNoDesplazar");
    Lbl_NoDesplazar = explicacion("Lbl_NoDesplazar");
    rbNoDesplazar->setChecked(true);

    // Has to come before the layout and retraducir, which both use the two button pointers.
    core::CrearBotonesAceptarCancelar(this, bbAceptar, bbCancelar);

    auto *fecha = new QHBoxLayout;
    fecha->addWidget(Lbl_Fecha);
    fecha->addWidget(dtFechaInicio);
    fecha->addStretch(1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(Lbl_Ayuda);
    columna->addLayout(fecha);
    columna->addSpacing(8);
    columna->addWidget(rbDesplazarTodos);
    columna->addWidget(Lbl_DesplazarTodos);
    columna->addSpacing(4);
    columna->addWidget(rbNoDesplazar);
    columna->addWidget(Lbl_NoDesplazar);
    columna->addStretch(1);
    columna->addLayout(botones);

    // Needs every widget in place, since it sets their texts without checking for null.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormDesplazarCapUObra::~TFormDesplazarCapUObra() = default;

void TFormDesplazarCapUObra::retraducir()
{
    // The caller's caption and help text stay as it set them; the defaults follow the language.
    const QString titulo = tr("Nueva fecha de inicio de capítulo o unidad de obra");
    const QString ayuda = tr("Seleccione una nueva fecha de inicio ");
    // A title that is empty or still equals the last default is replaced; any other came from the
    // caller and is kept. In the constructor the title is empty, so the default goes in.
    if (windowTitle().isEmpty() || windowTitle() == m_tituloDefecto)
        setWindowTitle(titulo);
    if (Lbl_Ayuda->text().isEmpty() || Lbl_Ayuda->text() == m_ayudaDefecto)
        Lbl_Ayuda->setText(ayuda);
    // Stored only after both comparisons, which need the previous language's defaults to recognise
    // a text the caller hasn't changed.
    m_tituloDefecto = titulo;
    m_ayudaDefecto = ayuda;
    Lbl_Fecha->setText(tr("Nueva fecha de inicio:"));
    rbDesplazarTodos->setText(tr("Desplazar todos los capítulos con fecha de inicio igual o mayor"));
    Lbl_DesplazarTodos->setText(tr("Con esta opción, el proceso recalculará también la fecha de inicio de") +
                                u'\n' + tr("todas las tareas posteriores a la que se le aplica el cambio de fecha."));
    rbNoDesplazar->setText(tr("NO desplazar los capítulos con fecha de inicio igual o mayor"));
    Lbl_NoDesplazar->setText(tr("Sólo se cambiará la fecha de inicio del capítulo o unidad de obra que") + u'\n' +
                             tr("ha seleccionado."));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

// Returns whether the dialog was accepted; on cancel fecha keeps the value it came with, even an
// invalid one.
bool TFormDesplazarCapUObra::elegir(QDate &fecha, bool conOpciones)
{
    for (QWidget *w : {static_cast<QWidget *>(rbDesplazarTodos), static_cast<QWidget *>(Lbl_DesplazarTodos),
                       static_cast<QWidget *>(rbNoDesplazar), static_cast<QWidget *>(Lbl_NoDesplazar)})
        w->setVisible(conOpciones);
    if (conOpciones) {
        // Drops a choice left from an earlier showing of the same dialog.
        rbNoDesplazar->setChecked(true);
        // Lifts the fixed height that a date-only call leaves behind; otherwise the form would
        // stay at 230 and the options would not fit.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        // Makes the size hint below count the rows just made visible.
        layout()->invalidate();
        layout()->activate();
        // At least 470 wide and 230 + 60 = 290 high, more if the translated texts need it.
        resize(qMax(sizeHint().width(), 470), qMax(sizeHint().height(), AltoSoloFecha + 60));
    } else {
        setFixedHeight(AltoSoloFecha);
        resize(qMax(sizeHint().width(), 470), AltoSoloFecha);
    }
    // An invalid date opens the dialog on today's.
    dtFechaInicio->setDate(fecha.isValid() ? fecha : QDate::currentDate());
    const bool aceptado = ui::dialogs().execDialog(this) == QDialog::Accepted;
    if (aceptado)
        fecha = dtFechaInicio->date();
    return aceptado;
}

void TFormDesplazarCapUObra::Elegir_Fecha_Inicio(QDate &fecha, bool &aceptado)
{
    aceptado = elegir(fecha, false);
}

void TFormDesplazarCapUObra::Elegir_Desplazamiento(QDate &fecha, bool &desplazarTodos, bool &aceptado)
{
    aceptado = elegir(fecha, true);
    // Cancelling always gives false, whichever option was marked.
    desplazarTodos = aceptado && rbDesplazarTodos->isChecked();
}

} // namespace kuvo::planning
