#include "projects/regulacion/tformregulaconvenioymateriales.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/numberspinbox.h"
#include "projects/regulacion/regulacionprecios.h"
#include "platform/db/keylessdataset.h"
#include "projects/convenios/tfrm_paises.h"
#include "projects/regulacion/tfrm_precios.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::projects {
namespace {

ui::NumberSpinBox *numero(QWidget *parent, const char *nombre, int decimales)
{
    auto *e = new ui::NumberSpinBox(parent);
    e->setObjectName(QLatin1String(nombre));
    e->setDecimals(decimales);
    e->setRange(-1e9, 1e9);
    e->setGroupSeparatorShown(true);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return e;
}

QString moneda()
{
    db::MemDataset &cfg = core::tb_config();
    if (cfg.isActive() && !cfg.isEmpty() && cfg.hasField("MONEDA"))
        return cfg.field("MONEDA").asString().trimmed();
    return core::LeerRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Moneda")).trimmed();
}

} // namespace

TFormRegulaConvenioYMateriales::TFormRegulaConvenioYMateriales(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormRegulaConvenioYMateriales"));
    setAttribute(Qt::WA_DeleteOnClose);
    Lbl_Ayuda = new QLabel(this);
    Lbl_Ayuda->setWordWrap(true);
    edt_PAIS = new QLineEdit(this);
    edt_PAIS->setObjectName(QStringLiteral("edt_PAIS"));
    edt_PAIS->setReadOnly(true);
    edt_MONEDA = new QLineEdit(this);
    edt_MONEDA->setObjectName(QStringLiteral("edt_MONEDA"));
    edt_MONEDA->setReadOnly(true);
    Btn_Paises = new QToolButton(this);
    Btn_Paises->setObjectName(QStringLiteral("Btn_Paises"));
    Btn_Paises->setText(QStringLiteral("..."));
    edt_REGCAMBIO = numero(this, "edt_REGCAMBIO", 6);
    edt_REGMOBRA = numero(this, "edt_REGMOBRA", 2);
    edt_REGMATER = numero(this, "edt_REGMATER", 2);
    Btn_Manobra = new QPushButton(this);
    Btn_Manobra->setObjectName(QStringLiteral("Btn_Manobra"));
    Btn_Material = new QPushButton(this);
    Btn_Material->setObjectName(QStringLiteral("Btn_Material"));
    Barrita = new QProgressBar(this);
    Barrita->setObjectName(QStringLiteral("Barrita"));
    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Cancelar = new QPushButton(this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));

    connect(Btn_Paises, &QToolButton::clicked, this, &TFormRegulaConvenioYMateriales::Btn_PaisesClick);
    connect(Btn_Manobra, &QPushButton::clicked, this, &TFormRegulaConvenioYMateriales::Btn_ManobraClick);
    connect(Btn_Material, &QPushButton::clicked, this, &TFormRegulaConvenioYMateriales::Btn_MaterialClick);
    connect(Btn_Aceptar, &QPushButton::clicked, this, &TFormRegulaConvenioYMateriales::Btn_AceptarClick);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &TFormRegulaConvenioYMateriales::Btn_CancelarClick);

    auto *form = new QFormLayout;
    auto *pais = new QHBoxLayout;
    pais->addWidget(edt_PAIS, 1);
    pais->addWidget(Btn_Paises);
    form->addRow(new QLabel(this), pais);
    form->addRow(new QLabel(this), edt_MONEDA);
    form->addRow(new QLabel(this), edt_REGCAMBIO);
    auto *mobra = new QHBoxLayout;
    mobra->addWidget(edt_REGMOBRA, 1);
    mobra->addWidget(Btn_Manobra);
    form->addRow(new QLabel(this), mobra);
    auto *mater = new QHBoxLayout;
    mater->addWidget(edt_REGMATER, 1);
    mater->addWidget(Btn_Material);
    form->addRow(new QLabel(this), mater);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Btn_Aceptar);
    botones->addWidget(Btn_Cancelar);
    auto *col = new QVBoxLayout(this);
    col->addWidget(Lbl_Ayuda);
    col->addLayout(form);
    col->addWidget(Barrita);
    col->addLayout(botones);
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormRegulaConvenioYMateriales::~TFormRegulaConvenioYMateriales() = default;

void TFormRegulaConvenioYMateriales::retraducir()
{
    setWindowTitle(tr("Configuración de país, moneda y bancos de precios"));
    Lbl_Ayuda->setText(tr("Esta pantalla permite configurar el pais, la moneda de origen y los bancos de precios "
                          "para sus proximos proyectos."));
    auto *form = findChild<QFormLayout *>();
    const char *const etiquetas[] = {QT_TR_NOOP("País Principal:"), QT_TR_NOOP("Moneda Referencia:"),
                                     QT_TR_NOOP("Valor de Cambio (Paridad):"), QT_TR_NOOP("% Reg. Precios de M.Obra:"),
                                     QT_TR_NOOP("% Reg. Precios de Materiales:")};
    for (int i = 0; form && i < 5; ++i)
        if (auto *l = qobject_cast<QLabel *>(form->itemAt(i, QFormLayout::LabelRole)->widget()))
            l->setText(tr(etiquetas[i]));
    Btn_Paises->setToolTip(tr("Seleccionar país y moneda"));
    Btn_Manobra->setText(tr("Calcular"));
    Btn_Material->setText(tr("Calcular"));
    Btn_Aceptar->setText(tr("Aceptar"));
    Btn_Cancelar->setText(tr("Cancelar"));
}

void TFormRegulaConvenioYMateriales::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
}

void TFormRegulaConvenioYMateriales::FormShow()
{
    Barrita->hide();
    edt_PAIS->setText(PaisConfigurado());
    edt_MONEDA->setText(moneda());
    edt_REGMOBRA->setValue(0);
    edt_REGMATER->setValue(0);
    edt_REGCAMBIO->setValue(1);
    Btn_Paises->setFocus();
}

void TFormRegulaConvenioYMateriales::Btn_PaisesClick()
{
    // The choice stays pending until "Aceptar".
    if (const std::optional<TFrm_Paises::Pais> p = TFrm_Paises::Elegir_Pais()) {
        edt_PAIS->setText(p->pais.trimmed());
        edt_MONEDA->setText(p->moneda.trimmed());
    }
}

void TFormRegulaConvenioYMateriales::Btn_AceptarClick()
{
    const QString pais = edt_PAIS->text().trimmed();
    const QString mon = edt_MONEDA->text().trimmed();
    db::MemDataset &cfg = core::tb_config();
    if (cfg.isActive() && !cfg.isEmpty() && cfg.edit()) {
        cfg.field("PAIS").setValue(pais.left(20));
        cfg.field("MONEDA").setValue(mon.left(20));
        cfg.post();
    }
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Pais"), pais);
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Moneda"), mon);
    close();
}

void TFormRegulaConvenioYMateriales::Btn_CancelarClick()
{
    close();
}

void TFormRegulaConvenioYMateriales::Btn_ManobraClick()
{
    calcular(true);
}

void TFormRegulaConvenioYMateriales::Btn_MaterialClick()
{
    calcular(false);
}

void TFormRegulaConvenioYMateriales::calcular(bool mobra)
{
    if (!ui::takeTypedValues({edt_REGCAMBIO, mobra ? edt_REGMOBRA : edt_REGMATER}))
        return;
    const double cambio = edt_REGCAMBIO->value();
    if (cambio == 0) {
        core::MostrarMensajeInfo(tr("Debe introducir el valor de cambio de los precios"));
        edt_REGCAMBIO->setFocus();
        return;
    }
    if (!core::PreguntarSiNo(mobra ? tr("¿Confirma que desea regular los precios de m.obra?")
                                   : tr("¿Confirma que desea regular los precios de materiales?")))
        return;
    const double porcentaje = mobra ? edt_REGMOBRA->value() : edt_REGMATER->value();
    db::Connection &c = core::DBKUVO()->dbKuvoConst2();
    // The preview is written before the rows are shown, over the rows the window lists.
    try {
        if (mobra) {
            db::KeylessDataset zonas(c, QStringLiteral("BD_ZONA"));
            zonas.setCondition(QStringLiteral("PAIS"), PaisConfigurado());
            zonas.open();
            regulacion::Previa_MObra(c, zonas, cambio, porcentaje);
        } else {
            db::TableDataset materiales(c, QStringLiteral("BD_MATERIALES"));
            materiales.open();
            regulacion::Previa_Materiales(c, materiales, cambio, porcentaje);
        }
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
        return;
    }
    TFrm_Precios::Regular(mobra ? QStringLiteral("MOBRA") : QStringLiteral("MATER"),
                          regulacion::Factor(cambio, porcentaje));
}

} // namespace kuvo::projects
