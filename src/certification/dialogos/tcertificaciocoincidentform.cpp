/*
 * Asks what to do when an operation being added is already in the certification: add the new
 * quantity, replace the old one or leave it. The caller passes the figures to Mostrar_Datos and
 * then calls Preguntar, which shows the dialog and returns the action as a number. The form stores
 * nothing in the certification itself; it only previews the resulting quantity.
 */
#include "certification/dialogos/tcertificaciocoincidentform.h"

#include "platform/ui/dialogs.h"
#include "core/lib/mascaras.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::certification {
namespace {

const QString kMascara = QStringLiteral(",0.00;-,0.00");

} // namespace

TCertificacioCoincidentForm::TCertificacioCoincidentForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CertificacioCoincidentForm"));
    setModal(true);
    setWindowTitle(tr("Operación Existente"));
    auto *aviso = new QLabel(tr("Esta Operación ya esta incluida en la Certificación."), this);
    QFont negrita = aviso->font();
    negrita.setBold(true);
    aviso->setFont(negrita);
    NumPartidaLbl = new QLabel(this);
    NumPartidaLbl->setObjectName(QStringLiteral("NumPartidaLbl"));
    NumPartidaLbl->setFont(negrita);
    TextLbl = new QLabel(this);
    TextLbl->setObjectName(QStringLiteral("TextLbl"));
    TextLbl->setWordWrap(true);
    TextLbl->setMinimumWidth(420);
    // Without focus the boxes are skipped by the Tab key, which goes straight to the options.
    const auto valor = [this](const char *nombre) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // The names do not match the captions: MedicioAntEdt shows the quantity already certified,
    // captioned as current, and MedicioActEdt shows the new one.
    MedicioAntEdt = valor("MedicioAntEdt");
    MedicioActEdt = valor("MedicioActEdt");
    MedicioResEdt = valor("MedicioResEdt");
    auto *valores = new QFormLayout;
    valores->addRow(tr("Medición Actual"), MedicioAntEdt);
    valores->addRow(tr("Nueva Medición"), MedicioActEdt);
    valores->addRow(tr("Medición Resultante"), MedicioResEdt);
    addRb = new QRadioButton(tr("Incrementar Medición certificada con la Nueva"), this);
    addRb->setObjectName(QStringLiteral("addRb"));
    addRb->setChecked(true);
    replaceRb = new QRadioButton(tr("Reemplazar la Medición certificada por la Nueva"), this);
    replaceRb->setObjectName(QStringLiteral("replaceRb"));
    leaveRb = new QRadioButton(tr("Dejar la Medición Actual sin Cambios"), this);
    leaveRb->setObjectName(QStringLiteral("leaveRb"));
    // clicked fires for the user's choice but not for setChecked, so code that changes the option
    // must refresh the result itself.
    for (QRadioButton *r : {addRb, replaceRb, leaveRb})
        connect(r, &QRadioButton::clicked, this, &TCertificacioCoincidentForm::replaceRbClick);
    AplicarTotsCb = new QCheckBox(tr("Aplicar a todas las operaciones Seleccionadas"), this);
    AplicarTotsCb->setObjectName(QStringLiteral("AplicarTotsCb"));
    OkBtn = new QPushButton(tr("Aceptar"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto *columna = new QVBoxLayout(this);
    columna->addWidget(aviso);
    columna->addWidget(NumPartidaLbl);
    columna->addWidget(TextLbl);
    columna->addLayout(valores);
    columna->addWidget(new QLabel(tr("Seleccione la Acción que desea realizar:"), this));
    columna->addWidget(addRb);
    columna->addWidget(replaceRb);
    columna->addWidget(leaveRb);
    columna->addWidget(AplicarTotsCb);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(OkBtn);
    columna->addLayout(botones);
}

// Keeps the numbers themselves, so the result is computed from them and not from the formatted
// text. The option and the check box are not reset: a form used again starts with the last choice.
void TCertificacioCoincidentForm::Mostrar_Datos(const QString &numPartida, const QString &texto, double certificada,
                                                double nueva)
{
    m_certificada = certificada;
    m_nueva = nueva;
    NumPartidaLbl->setText(numPartida);
    TextLbl->setText(texto);
    MedicioAntEdt->setText(core::FormatearConMascara(certificada, kMascara));
    MedicioActEdt->setText(core::FormatearConMascara(nueva, kMascara));
    replaceRbClick();
}

int TCertificacioCoincidentForm::Accion_Elegida() const
{
    if (addRb->isChecked())
        return 1;
    if (replaceRb->isChecked())
        return 2;
    // Also the answer if no option is checked, so the fallback changes nothing.
    return 3;
}

void TCertificacioCoincidentForm::replaceRbClick()
{
    const int accion = Accion_Elegida();
    // With 10 certified and 4 new, adding shows 14, replacing 4 and leaving 10.
    const double resultado = accion == 1 ? m_certificada + m_nueva : accion == 2 ? m_nueva : m_certificada;
    MedicioResEdt->setText(core::FormatearConMascara(resultado, kMascara));
}

int TCertificacioCoincidentForm::Preguntar(bool &aTodas)
{
    // Set first, so that closing the dialog without OK returns 3 for this operation alone, even
    // with the check box marked.
    aTodas = false;
    if (ui::dialogs().execDialog(this) != QDialog::Accepted)
        return 3;
    aTodas = AplicarTotsCb->isChecked();
    return Accion_Elegida();
}

} // namespace kuvo::certification
