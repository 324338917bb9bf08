#include "planning/dialogos/tformescalatemporal.h"

#include "platform/gantt/timebar.h"
#include "core/lib/dialogos.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kuvo::planning {

TFormEscalaTemporal::TFormEscalaTemporal(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEscalaTemporal"));
    setModal(true);

    const auto etiqueta = [this](const char *nombre) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    lbTitulo = etiqueta("lbTitulo");
    QFont negrita = lbTitulo->font();
    negrita.setBold(true);
    lbTitulo->setFont(negrita);
    lbMayor = etiqueta("lbMayor");
    lbMenor = etiqueta("lbMenor");
    lbAnchura = etiqueta("lbAnchura");
    lbEjemplo = etiqueta("lbEjemplo");
    cbEscalaMayor = new QComboBox(this);
    cbEscalaMayor->setObjectName(QStringLiteral("cbEscalaMayor"));
    cbEscalaMenor = new QComboBox(this);
    cbEscalaMenor->setObjectName(QStringLiteral("cbEscalaMenor"));
    for (QComboBox *c : {cbEscalaMayor, cbEscalaMenor}) {
        for (int i = 0; i < 4; ++i)
            c->addItem(QString());
        c->setMinimumWidth(120);
    }
    lbMayor->setBuddy(cbEscalaMayor);
    lbMenor->setBuddy(cbEscalaMenor);
    seAnchura = new QSpinBox(this);
    seAnchura->setObjectName(QStringLiteral("seAnchura"));
    seAnchura->setRange(gantt::kMinSubWidth, gantt::kMaxSubWidth);
    lbAnchura->setBuddy(seAnchura);
    tbEjemplo = new gantt::TimeBar(this);
    tbEjemplo->setObjectName(QStringLiteral("tbEjemplo"));
    tbEjemplo->setMinimumWidth(420);

    core::CrearBotonesAceptarCancelar(this, bbAceptar, bbCancelar);
    connect(cbEscalaMayor, &QComboBox::currentIndexChanged, this, [this] { cbEscalaMayorChange(); });
    connect(cbEscalaMenor, &QComboBox::currentIndexChanged, this, [this] { cbEscalaMenorChange(); });
    connect(seAnchura, &QSpinBox::valueChanged, this, [this] { seAnchuraChange(); });

    auto *campos = new QGridLayout;
    campos->addWidget(lbMayor, 0, 0);
    campos->addWidget(cbEscalaMayor, 0, 1);
    campos->addWidget(lbMenor, 0, 2);
    campos->addWidget(cbEscalaMenor, 0, 3);
    campos->addWidget(lbAnchura, 1, 0);
    campos->addWidget(seAnchura, 1, 1);
    campos->setColumnStretch(4, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(lbTitulo);
    columna->addLayout(campos);
    columna->addSpacing(6);
    columna->addWidget(lbEjemplo);
    columna->addWidget(tbEjemplo);
    columna->addStretch(1);
    columna->addLayout(botones);

    // Both boxes on their first item, the sample on today.
    m_escala.main = gantt::mainUnitAt(0);
    m_escala.sub = gantt::subUnitAt(0);
    m_escala.mainFormat = formatoAnios();
    m_escala.subFormat = gantt::scaleFormat(m_escala.sub, false, formatoAnios());
    m_escala.subWidth = gantt::kDefaultSubWidth;
    tbEjemplo->setStartDay(gantt::dayNumber(QDate::currentDate()));
    retraducir();
    mostrar();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    resize(sizeHint().expandedTo(QSize(480, 210)));
}

TFormEscalaTemporal::~TFormEscalaTemporal() = default;

QString TFormEscalaTemporal::formatoAnios()
{
    return tr("\"Año\" yyyy", "IDS_0");
}

void TFormEscalaTemporal::retraducir()
{
    setWindowTitle(tr("Escala temporal"));
    lbTitulo->setText(tr("Seleccione la escala temporal deseada"));
    lbMayor->setText(tr("Mostrar por:"));
    lbMenor->setText(tr("y por:"));
    lbAnchura->setText(tr("Anchura:"));
    lbEjemplo->setText(tr("Ejemplo:"));
    const QString mayores[] = {tr("Años"), tr("Meses"), tr("Semanas"), tr("Dias")};
    const QString menores[] = {tr("Meses"), tr("Semanas"), tr("Dias"), tr("Horas")};
    for (int i = 0; i < 4; ++i) {
        cbEscalaMayor->setItemText(i, mayores[i]);
        cbEscalaMenor->setItemText(i, menores[i]);
    }
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormEscalaTemporal::mostrar()
{
    m_mostrando = true;
    cbEscalaMayor->setCurrentIndex(gantt::mainIndexOf(m_escala.main));
    cbEscalaMenor->setCurrentIndex(gantt::subIndexOf(m_escala.sub));
    seAnchura->setValue(m_escala.subWidth);
    m_mostrando = false;
    tbEjemplo->setScale(m_escala);
}

void TFormEscalaTemporal::cbEscalaMayorChange()
{
    if (m_mostrando)
        return;
    m_escala.main = gantt::mainUnitAt(cbEscalaMayor->currentIndex());
    m_escala.mainFormat = gantt::scaleFormat(m_escala.main, true, formatoAnios());
    gantt::keepOrdered(m_escala, true, formatoAnios());
    mostrar();
}

void TFormEscalaTemporal::cbEscalaMenorChange()
{
    if (m_mostrando)
        return;
    m_escala.sub = gantt::subUnitAt(cbEscalaMenor->currentIndex());
    m_escala.subFormat = gantt::scaleFormat(m_escala.sub, false, formatoAnios());
    gantt::keepOrdered(m_escala, false, formatoAnios());
    mostrar();
}

void TFormEscalaTemporal::seAnchuraChange()
{
    if (m_mostrando)
        return;
    m_escala.subWidth = seAnchura->value();
    tbEjemplo->setScale(m_escala);
}

void TFormEscalaTemporal::Elegir_Escala(int &indiceMayor, int &indiceMenor, int &anchura, QString &formatoMayor,
                                        QString &formatoMenor, bool &aceptado)
{
    m_escala.main = gantt::mainUnitAt(indiceMayor);
    m_escala.sub = gantt::subUnitAt(indiceMenor);
    m_escala.subWidth = std::clamp(anchura, gantt::kMinSubWidth, gantt::kMaxSubWidth);
    m_escala.mainFormat = formatoMayor.isEmpty() ? gantt::scaleFormat(m_escala.main, true, formatoAnios()) : formatoMayor;
    m_escala.subFormat = formatoMenor.isEmpty() ? gantt::scaleFormat(m_escala.sub, false, formatoAnios()) : formatoMenor;
    mostrar();
    aceptado = ui::dialogs().execDialog(this) == QDialog::Accepted;
    if (!aceptado)
        return;
    indiceMayor = gantt::mainIndexOf(m_escala.main);
    indiceMenor = gantt::subIndexOf(m_escala.sub);
    anchura = m_escala.subWidth;
    formatoMayor = m_escala.mainFormat;
    formatoMenor = m_escala.subFormat;
}

} // namespace kuvo::planning
