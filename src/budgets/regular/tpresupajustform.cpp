#include "budgets/regular/tpresupajustform.h"

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/cifras/tpresupdm.h"
#include "budgets/regular/regularpresupuesto.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/numberspinbox.h"
#include "platform/ui/windowfit.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::budgets {
namespace {

double rv2(double x) { return core::RedondearValor(x, 100); }

ui::NumberSpinBox *importe(QWidget *parent, const char *nombre, bool soloLectura)
{
    auto *e = new ui::NumberSpinBox(parent);
    e->setObjectName(QLatin1String(nombre));
    e->setDecimals(2);
    e->setRange(-1e12, 1e12);
    e->setGroupSeparatorShown(true);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setReadOnly(soloLectura);
    e->setMinimumWidth(130);
    return e;
}

// The current project's row, when there is one open.
db::TableDataset *proyecto()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected() || !dm->perfilTb().isActive() || dm->perfilTb().isEmpty())
        return nullptr;
    return &dm->perfilTb();
}

} // namespace

TPresupAjustForm *TPresupAjustForm::s_instance = nullptr;

TPresupAjustForm::TPresupAjustForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PresupAjustForm"));
    if (!s_instance)
        s_instance = this;
    lbIntroduzca = new QLabel(this);
    lbIntroduzca->setObjectName(QStringLiteral("lbIntroduzca"));
    PreuPresupostActual = importe(this, "PreuPresupostActual", true);
    PreuM2Actual = importe(this, "PreuM2Actual", true);
    PCRegulador = importe(this, "PCRegulador", false);
    PreuPresupostNou = importe(this, "PreuPresupostNou", false);
    PreuM2Nou = importe(this, "PreuM2Nou", false);
    MetrosConstruits = importe(this, "MetrosConstruits", false);
    MetrosConstruits->setMinimum(0);
    RepercutirCb = new QCheckBox(this);
    RepercutirCb->setObjectName(QStringLiteral("RepercutirCb"));
    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Cancelar = new QPushButton(this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    for (QPushButton *b : {Btn_Aceptar, Btn_Cancelar})
        b->setAutoDefault(false);
    for (QLabel *&l : m_etiquetas)
        l = new QLabel(this);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(m_etiquetas[0], 0, 1, Qt::AlignHCenter); // "Total"
    rejilla->addWidget(m_etiquetas[1], 0, 2, Qt::AlignHCenter); // "Precio M2"
    rejilla->addWidget(m_etiquetas[2], 1, 0);                   // "Presupuesto"
    rejilla->addWidget(PreuPresupostActual, 1, 1);
    rejilla->addWidget(PreuM2Actual, 1, 2);
    rejilla->addWidget(m_etiquetas[3], 2, 0); // "Propuesto"
    rejilla->addWidget(PreuPresupostNou, 2, 1);
    rejilla->addWidget(PreuM2Nou, 2, 2);
    rejilla->addWidget(m_etiquetas[4], 3, 0); // "% Regulador"
    rejilla->addWidget(PCRegulador, 3, 1);
    rejilla->addWidget(m_etiquetas[5], 4, 0); // "M2 Construidos"
    rejilla->addWidget(MetrosConstruits, 4, 1);
    rejilla->addWidget(RepercutirCb, 5, 1, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Btn_Aceptar);
    botones->addWidget(Btn_Cancelar);
    auto *col = new QVBoxLayout(this);
    col->addWidget(lbIntroduzca);
    col->addLayout(rejilla);
    col->addStretch(1);
    col->addLayout(botones);

    connect(PCRegulador, &QDoubleSpinBox::editingFinished, this,
            [this] { PCReguladorPropertiesValidate(PCRegulador->value()); });
    connect(PreuPresupostNou, &QDoubleSpinBox::editingFinished, this,
            [this] { PreuPresupostNouPropertiesValidate(PreuPresupostNou->value()); });
    connect(PreuM2Nou, &QDoubleSpinBox::editingFinished, this, [this] { PreuM2NouPropertiesValidate(PreuM2Nou->value()); });
    connect(MetrosConstruits, &QDoubleSpinBox::editingFinished, this,
            [this] { MetrosConstruitsPropertiesValidate(MetrosConstruits->value()); });
    connect(Btn_Aceptar, &QPushButton::clicked, this, &TPresupAjustForm::Btn_AceptarClick);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &TPresupAjustForm::Btn_CancelarClick);
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TPresupAjustForm::~TPresupAjustForm()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TPresupAjustForm::retraducir()
{
    setWindowTitle(tr("Regular Presupuesto"));
    lbIntroduzca->setText(tr("Introduzca los datos para regular el presupuesto."));
    m_etiquetas[0]->setText(tr("Total"));
    m_etiquetas[1]->setText(tr("Precio M2"));
    m_etiquetas[2]->setText(tr("Presupuesto"));
    m_etiquetas[3]->setText(tr("Propuesto"));
    m_etiquetas[4]->setText(tr("% Regulador"));
    m_etiquetas[5]->setText(tr("M2 Construidos"));
    RepercutirCb->setText(tr("Repercutir diferencia"));
    Btn_Aceptar->setText(tr("Aceptar"));
    Btn_Cancelar->setText(tr("Cancelar"));
}

void TPresupAjustForm::Preparar(double totalActual, bool conSeleccion)
{
    setResult(QDialog::Rejected);
    db::TableDataset *p = proyecto();
    m_metrosIniciales = m_metros = p ? p->field("M2_CONSTR").asDouble() : 0.0;
    m_editadoAqui = false;
    MetrosConstruits->setValue(m_metros);
    PreuPresupostActual->setValue(totalActual);
    PreuPresupostNou->setValue(totalActual);
    const double porMetro = m_metros != 0.0 ? rv2(totalActual / m_metros) : 0.0;
    PreuM2Actual->setValue(porMetro);
    PreuM2Nou->setValue(porMetro);
    PreuM2Nou->setEnabled(m_metros != 0.0);
    PCRegulador->setValue(0);
    RepercutirCb->setChecked(false);
    RepercutirCb->setEnabled(conSeleccion);
    PCRegulador->setFocus();
}

void TPresupAjustForm::porcentajeDesdeTotal()
{
    const double actual = PreuPresupostActual->value();
    PCRegulador->setValue(actual != 0.0 ? rv2((PreuPresupostNou->value() / actual - 1.0) * 100.0) : 0.0);
}

void TPresupAjustForm::PCReguladorPropertiesValidate(double valor)
{
    const double nuevo = rv2(PreuPresupostActual->value() * (1.0 + valor / 100.0));
    PreuPresupostNou->setValue(nuevo);
    PreuM2Nou->setValue(m_metros != 0.0 ? rv2(nuevo / m_metros) : 0.0);
}

void TPresupAjustForm::PreuPresupostNouPropertiesValidate(double valor)
{
    PreuM2Nou->setValue(m_metros != 0.0 ? rv2(valor / m_metros) : 0.0);
    porcentajeDesdeTotal();
}

void TPresupAjustForm::PreuM2NouPropertiesValidate(double valor)
{
    PreuPresupostNou->setValue(valor * m_metros);
    porcentajeDesdeTotal();
}

void TPresupAjustForm::MetrosConstruitsPropertiesValidate(double valor)
{
    m_metros = valor;
    escribirMetros(valor);
    PreuM2Nou->setEnabled(valor != 0.0);
    PreuM2Nou->setValue(valor != 0.0 ? rv2(PreuPresupostNou->value() / valor) : 0.0);
}

void TPresupAjustForm::escribirMetros(double valor)
{
    db::TableDataset *p = proyecto();
    if (!p)
        return;
    if (!p->isEditing()) {
        p->edit();
        m_editadoAqui = true;
    }
    p->field("M2_CONSTR").setValue(valor);
}

void TPresupAjustForm::Btn_AceptarClick()
{
    if (!ui::takeTypedValues({PCRegulador, PreuPresupostNou, PreuM2Nou, MetrosConstruits}))
        return;
    if (!core::PreguntarAceptarCancelar(tr("¿Confirma regular el valor del presupuesto?")))
        return;
    // The surface typed is stored with the project row, which stays in edit when it was.
    if (db::TableDataset *p = proyecto(); p && p->isEditing()) {
        p->post();
        if (!m_editadoAqui)
            p->edit();
    }
    m_editadoAqui = false;
    accept();
}

void TPresupAjustForm::Btn_CancelarClick()
{
    if (db::TableDataset *p = proyecto(); p && p->isEditing()) {
        if (m_editadoAqui) {
            p->cancel();
        } else {
            p->field("M2_CONSTR").setValue(m_metrosIniciales);
            p->post();
            p->edit();
        }
    }
    m_editadoAqui = false;
    m_metros = m_metrosIniciales;
    QDialog::reject();
}

void TPresupAjustForm::reject()
{
    Btn_CancelarClick();
}

bool TPresupAjustForm::Regular_Vista(TPresupDm &datos, const SeleccionEstructurada &filtro, QWidget *parent)
{
    const OrigenRegulacion origen{
        [&datos](const SeleccionEstructurada &f, bool resto) { return datos.Total_Seleccion(f, resto); },
        [](const SeleccionEstructurada &f, double total, std::optional<double> resto) {
            core::TDBKUVO &dm = *core::DBKUVO();
            db::Connection &c = dm.dbKuvoConst2();
            QList<TramoRegulacion> tramos{{f.Condicion(c), total}};
            if (resto)
                tramos.append({f.Complemento(c), *resto});
            Regular_Presupuesto(dm, tramos);
        }};
    return Regular_Vista(origen, filtro, parent);
}

bool TPresupAjustForm::Regular_Vista(const OrigenRegulacion &origen, const SeleccionEstructurada &filtro,
                                     QWidget *parent)
{
    return core::ConDialogoResidente(PresupAjustForm(), [&](TPresupAjustForm &f) {
        const double actual = rv2(origen.total(filtro, false));
        f.Preparar(actual, filtro.Activa());
        f.adjustSize();
        ui::centreOnParent(&f, parent);
        if (ui::dialogs().execDialog(&f) != QDialog::Accepted)
            return false;
        const double nuevo = f.PreuPresupostNou->value();
        std::optional<double> aResto;
        if (f.RepercutirCb->isChecked() && filtro.Activa()) {
            // The rest of the budget takes what the selection gave up or gained.
            const double resto = origen.total(filtro, true);
            f.PreuPresupostActual->setValue(resto);
            aResto = resto + actual - nuevo;
        }
        try {
            origen.regular(filtro, nuevo, aResto);
        } catch (const RegulacionRechazada &e) {
            core::MostrarMensajeAviso(QString::fromUtf8(e.what()));
            return false;
        }
        return true;
    });
}

} // namespace kuvo::budgets
