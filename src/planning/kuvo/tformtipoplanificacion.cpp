/*
 * Asks for the project start and the planning type in a modal dialog and returns both as a plain
 * value. The constructor builds the widgets without any text, and retraducir fills in every
 * caption, once at the end of construction and again on each language change.
 * Elegir_Tipo_Planificacion runs the dialog and reads the answer back through Fecha and Tipo.
 */
#include "planning/kuvo/tformtipoplanificacion.h"

#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::planning {

TFormTipoPlanificacion::TFormTipoPlanificacion(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTipoPlanificacion"));
    lbFecha = new QLabel(this);
    FechaInicioEdt = new QDateEdit(QDate::currentDate().addDays(1), this);
    FechaInicioEdt->setObjectName(QStringLiteral("FechaInicioEdt"));
    FechaInicioEdt->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    FechaInicioEdt->setCalendarPopup(true);
    lbFecha->setBuddy(FechaInicioEdt);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(lbFecha, 0, 0);
    rejilla->addWidget(FechaInicioEdt, 0, 1, Qt::AlignLeft);
    int fila = 1;
    // Each tuple holds the addresses of two member pointers, so the loop can create the widgets
    // and store them in the members. The buttons share one parent, which makes them exclude each
    // other without a button group.
    for (auto [boton, ayuda, nombre] : {std::tuple{&AutomaticaRb, &AyudaAutomatica, "AutomaticaRb"},
                                        std::tuple{&LinealRb, &AyudaLineal, "LinealRb"},
                                        std::tuple{&ManualRb, &AyudaManual, "ManualRb"}}) {
        *boton = new QRadioButton(this);
        (*boton)->setObjectName(QLatin1String(nombre));
        *ayuda = new QLabel(this);
        (*ayuda)->setWordWrap(true);
        (*ayuda)->setIndent(22);
        // The date takes row 0, so the three types fill rows 1 to 6, each button directly above
        // its help text and both across the two columns.
        rejilla->addWidget(*boton, fila++, 0, 1, 2);
        rejilla->addWidget(*ayuda, fila++, 0, 1, 2);
    }
    AutomaticaRb->setChecked(true);
    rejilla->setColumnStretch(1, 1);

    Botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    Columna = new QVBoxLayout(this);
    Columna->addLayout(rejilla);
    // Cuerpo starts empty and has the only stretch factor in the column, so spare height goes
    // there and the buttons stay at the bottom.
    Cuerpo = new QVBoxLayout;
    Columna->addLayout(Cuerpo, 1);
    Columna->addWidget(Botones);
    setFixedWidth(440);
    i18n::onLanguageChange(this, [this] { retraducir(); });
    // During construction this virtual call reaches only this class's version, so a derived dialog
    // has to set its own texts from its own constructor. Later language changes do reach the
    // override.
    retraducir();
}

void TFormTipoPlanificacion::retraducir()
{
    setWindowTitle(tr("Planificar"));
    lbFecha->setText(tr("Fecha de Inicio de Proyecto:"));
    AutomaticaRb->setText(tr("Planificación Automática"));
    AyudaAutomatica->setText(tr("Cada capítulo empieza cuando ha transcurrido la parte indicada de su capítulo "
                                "predecesor, según el orden habitual de ejecución de la obra."));
    LinealRb->setText(tr("Planificación Lineal"));
    AyudaLineal->setText(tr("Los capítulos se ejecutan uno detrás de otro, en el orden del presupuesto."));
    ManualRb->setText(tr("Planificación Manual"));
    AyudaManual->setText(tr("Todos los capítulos empiezan el día de inicio del proyecto; después se ajustan en el "
                            "diagrama de Gantt."));
    Botones->button(QDialogButtonBox::Ok)->setText(tr("Aceptar"));
    Botones->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
}

QDate TFormTipoPlanificacion::Fecha() const
{
    return FechaInicioEdt->date();
}

TipoPlanificacion TFormTipoPlanificacion::Tipo() const
{
    // Automatic is the fallback: it is returned whenever neither of the other two buttons is
    // checked.
    if (LinealRb->isChecked())
        return TipoPlanificacion::Lineal;
    if (ManualRb->isChecked())
        return TipoPlanificacion::Manual;
    return TipoPlanificacion::Automatica;
}

TFormTipoPlanificacion::Eleccion TFormTipoPlanificacion::Elegir_Tipo_Planificacion(QWidget *parent)
{
    TFormTipoPlanificacion form(parent);
    Eleccion e;
    e.aceptado = ui::dialogs().execDialog(&form) == QDialog::Accepted;
    // Date and type are filled in even after a cancel, so the caller must look at aceptado before
    // using them.
    e.inicio = form.Fecha();
    e.tipo = form.Tipo();
    return e;
}

} // namespace kuvo::planning
