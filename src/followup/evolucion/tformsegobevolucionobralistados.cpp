/*
 * Shows two radio buttons in a dialog and hands the pick back as a number. The constructor builds
 * the widgets and sends both push buttons through one lambda, which records the choice and ends
 * the dialog. Elegir_Listado clears the choice, runs the dialog and returns what was recorded.
 */
#include "followup/evolucion/tformsegobevolucionobralistados.h"

#include "platform/ui/dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::followup {

TFormSegObEvolucionObraListados::TFormSegObEvolucionObraListados(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSegObEvolucionObraListados"));
    setWindowTitle(tr("Listados de Comparativo de Mano de Obra"));
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(new QLabel(tr("Seleccione el listado que desee visualizar"), this));
    rbConsumos = new QRadioButton(tr("Comparativo de Mano de Obra"), this);
    rbConsumos->setObjectName(QStringLiteral("rbConsumos"));
    rbConsumos->setChecked(true);
    rbIncidencias = new QRadioButton(tr("Incidencias"), this);
    rbIncidencias->setObjectName(QStringLiteral("rbIncidencias"));
    columna->addWidget(rbConsumos);
    columna->addWidget(rbIncidencias);
    auto *botones = new QDialogButtonBox(this);
    bbAceptarCriterios = botones->addButton(tr("Aceptar"), QDialogButtonBox::AcceptRole);
    bbAceptarCriterios->setObjectName(QStringLiteral("bbAceptarCriterios"));
    bbAceptarCriterios->setDefault(true);
    bbCancelarCriterios = botones->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    bbCancelarCriterios->setObjectName(QStringLiteral("bbCancelarCriterios"));
    columna->addWidget(botones);
    // The choice is stored before done(), because Elegir_Listado reads it as soon as the dialog
    // ends. Disabling both buttons first stops a second click from replacing it.
    const auto cerrar = [this](int eleccion) {
        bbAceptarCriterios->setEnabled(false);
        bbCancelarCriterios->setEnabled(false);
        m_eleccion = eleccion;
        done(eleccion != 0 ? Accepted : Rejected);
    };
    connect(bbAceptarCriterios, &QPushButton::clicked, this,
            [this, cerrar] { cerrar(rbIncidencias->isChecked() ? 2 : 1); });
    connect(bbCancelarCriterios, &QPushButton::clicked, this, [cerrar] { cerrar(0); });
    // Wide enough for its caption.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

int TFormSegObEvolucionObraListados::Elegir_Listado()
{
    // Closing the window or pressing Escape does not go through the lambda above, so this 0 is
    // what the caller then gets.
    m_eleccion = 0;
    ui::dialogs().execDialog(this);
    return m_eleccion;
}

} // namespace kuvo::followup
