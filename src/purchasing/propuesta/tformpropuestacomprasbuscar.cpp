/*
 * Asks for the project and the material grouping of a purchase proposal in a small modal dialog.
 * Obtener_Criterios runs the dialog on the stack and hands back a copy of its criteria only when
 * it was accepted. The project id enters m_criterios as soon as the project picker returns, while
 * the grouping and the caption are read from the widgets at acceptance. An id of 0 means no
 * project yet and keeps the dialog open.
 */
#include "purchasing/propuesta/tformpropuestacomprasbuscar.h"

#include "purchasing/comun/fichacompras.h"

#include "core/lib/mensajes.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

namespace {

// The project picker's filter: own-kind and FIEBDC budgets.
constexpr int PresupuestosPropiosYFiebdc = 13;

} // namespace

TFormPropuestaComprasBuscar::TFormPropuestaComprasBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormPropuestaComprasBuscar"));
    lbProyecto = new QLabel(this);
    lbProyecto->setObjectName(QStringLiteral("lbProyecto"));
    edProyecto = new QLineEdit(this);
    edProyecto->setObjectName(QStringLiteral("edProyecto"));
    // The name comes only from the picker, so the shown text and the stored id cannot drift apart.
    edProyecto->setReadOnly(true);
    sbProyecto = new QPushButton(QStringLiteral("..."), this);
    sbProyecto->setObjectName(QStringLiteral("sbProyecto"));
    // In a QDialog an auto-default button takes over Enter while it has the focus; switching that
    // off here and on Cancelar leaves Enter to Aceptar.
    sbProyecto->setAutoDefault(false);
    sbProyecto->setFixedWidth(32);
    connect(sbProyecto, &QPushButton::clicked, this, &TFormPropuestaComprasBuscar::sbProyectoClick);
    lbAgrupar = new QLabel(this);
    lbAgrupar->setObjectName(QStringLiteral("lbAgrupar"));
    cbAgrupar = new QComboBox(this);
    cbAgrupar->setObjectName(QStringLiteral("cbAgrupar"));
    // The two entries start blank and get their text by index in retraducir. Their order matters:
    // bbAceptarClick takes index 1 as grouping by chapters.
    cbAgrupar->addItems({QString(), QString()});
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, [this] { bbAceptarClick(); });
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(lbProyecto, 0, 0);
    rejilla->addWidget(edProyecto, 0, 1);
    rejilla->addWidget(sbProyecto, 0, 2);
    rejilla->addWidget(lbAgrupar, 1, 0);
    rejilla->addWidget(cbAgrupar, 1, 1, 1, 2);
    rejilla->setColumnStretch(1, 1);
    ficha_compras::Montar_Dialogo(*this, rejilla, {bbAceptar, bbCancelar});
    setFixedSize(560, 150);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Runs once at the end of the constructor and again on each language change. Replacing the item
// texts in place, rather than refilling the combo, keeps the user's selection.
void TFormPropuestaComprasBuscar::retraducir()
{
    setWindowTitle(tr("Criterios de la Propuesta"));
    lbProyecto->setText(tr("Proyecto:"));
    lbAgrupar->setText(tr("Agrupar los Materiales..."));
    cbAgrupar->setItemText(0, tr("Globalmente, todo el proyecto"));
    cbAgrupar->setItemText(1, tr("Por capítulos"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormPropuestaComprasBuscar::sbProyectoClick()
{
    // The picker works on local copies, so a cancelled choice, or one that leaves id 0, keeps the
    // earlier project and its name.
    int id = m_criterios.idProyecto;
    QString elegido;
    if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, PresupuestosPropiosYFiebdc) == 0 || id == 0)
        return;
    m_criterios.idProyecto = id;
    edProyecto->setText(ficha_compras::Texto_Proyecto(elegido));
}

bool TFormPropuestaComprasBuscar::bbAceptarClick()
{
    if (m_criterios.idProyecto == 0) {
        core::MostrarMensajeInfo(tr("Debe escoger un proyecto para poder realizar la propuesta. ", "IDS_2"));
        return false;
    }
    m_criterios.porCapitulos = cbAgrupar->currentIndex() == 1;
    m_criterios.texto = tr("Previsión y Propuesta de compras. Proyecto: ", "IDS_0") + edProyecto->text()
                        + tr(". Materiales agrupados ", "IDS_1") + cbAgrupar->currentText();
    accept();
    return true;
}

std::optional<CriteriosPropuesta> TFormPropuestaComprasBuscar::Obtener_Criterios(QWidget *parent)
{
    TFormPropuestaComprasBuscar f(parent);
    if (ui::dialogs().execDialog(&f) != QDialog::Accepted)
        return std::nullopt;
    // The criteria are returned by value, since the dialog is destroyed on return.
    return f.criterios();
}

} // namespace kuvo::purchasing
