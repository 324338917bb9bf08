/*
 * Lets the user pick one of four listings, a period and whether to print remarks, then builds,
 * queries and previews the matching report. Preparar stores the criteria and caption, and has to
 * come before Preparar_Listado, which reads them along with the state of the widgets; Listar does
 * the former and runs the dialog. Accepting calls Preparar_Listado, opens its query and shows the
 * preview before the dialog closes. The position in the period list, the PeriodoPresencia values
 * and the two four-entry tables of texts share one order and must change together.
 */
#include "followup/listadospresencia/tformpresencialistados.h"

#include "core/lib/mensajes.h"
#include "followup/listadospresencia/tformlistcontrolpresencia.h"
#include "followup/listadospresencia/tformlistresumenpresencia.h"
#include "platform/db/dberror.h"
#include "platform/i18n/retranslate.h"
#include "platform/report/expression.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kuvo::followup {

// CustomizeWindowHint drops the default window buttons, so the ones wanted are listed one by one.
TFormPresenciaListados::TFormPresenciaListados(db::Connection &conexion, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_conexion(conexion)
{
    setObjectName(QStringLiteral("FormPresenciaListados"));
    auto *columna = new QVBoxLayout(this);
    lbInstrucciones = new QLabel(this);
    columna->addWidget(lbInstrucciones);
    auto *opciones = new QVBoxLayout;
    opciones->setContentsMargins(16, 4, 16, 4);
    columna->addLayout(opciones);
    for (auto [rb, nombre] : {std::pair{&rbControlPresenciaObrero, "rbControlPresenciaObrero"},
                              std::pair{&rbControlPresenciaProyecto, "rbControlPresenciaProyecto"},
                              std::pair{&rbResumenProyecto, "rbResumenProyecto"},
                              std::pair{&rbResumenReferencias, "rbResumenReferencias"}}) {
        *rb = new QRadioButton(this);
        (*rb)->setObjectName(QLatin1String(nombre));
        opciones->addWidget(*rb);
        // clicked fires on user action, not on setChecked, so the initial choice below doesn't run
        // elegido; the period and remarks boxes start enabled, which suits it.
        connect(*rb, &QRadioButton::clicked, this, &TFormPresenciaListados::elegido);
    }
    rbControlPresenciaObrero->setChecked(true);
    lbOpciones = new QLabel(this);
    opciones->addSpacing(6);
    opciones->addWidget(lbOpciones);
    cbPeriodicidad = new QComboBox(this);
    cbPeriodicidad->setObjectName(QStringLiteral("cbPeriodicidad"));
    cbPeriodicidad->setEditable(false);
    // Empty entries to begin with: retraducir sets the texts by index, and setItemText does
    // nothing for an index that doesn't exist.
    for (int i = 0; i < 4; ++i)
        cbPeriodicidad->addItem(QString());
    opciones->addWidget(cbPeriodicidad);
    CheckBoxObservaciones = new QCheckBox(this);
    CheckBoxObservaciones->setObjectName(QStringLiteral("CheckBoxObservaciones"));
    opciones->addWidget(CheckBoxObservaciones);

    bbAceptarCriterios = new QPushButton(this);
    bbAceptarCriterios->setObjectName(QStringLiteral("bbAceptarCriterios"));
    bbAceptarCriterios->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    bbAceptarCriterios->setDefault(true);
    connect(bbAceptarCriterios, &QPushButton::clicked, this, &TFormPresenciaListados::bbAceptarCriteriosClick);
    bbCancelarCriterios = new QPushButton(this);
    bbCancelarCriterios->setObjectName(QStringLiteral("bbCancelarCriterios"));
    bbCancelarCriterios->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    bbCancelarCriterios->setAutoDefault(false);
    connect(bbCancelarCriterios, &QPushButton::clicked, this, &TFormPresenciaListados::bbCancelarCriteriosClick);
    auto *botonera = new QHBoxLayout;
    botonera->addStretch(1);
    botonera->addWidget(bbAceptarCriterios);
    botonera->addWidget(bbCancelarCriterios);
    columna->addLayout(botonera);
    // Keeps the dialog at its size hint, so it grows or shrinks with the texts of the current
    // language and can't be resized by hand.
    columna->setSizeConstraint(QLayout::SetFixedSize);
    // Room for the caption in the title bar.
    lbInstrucciones->setMinimumWidth(400);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormPresenciaListados::~TFormPresenciaListados() = default;

void TFormPresenciaListados::retraducir()
{
    setWindowTitle(tr("Listados de Presencia"));
    lbInstrucciones->setText(tr("Seleccione el listado que desee visualizar"));
    rbControlPresenciaObrero->setText(tr("Control de Presencia por Obrero"));
    rbControlPresenciaProyecto->setText(tr("Control de Presencia por Proyecto"));
    rbResumenProyecto->setText(tr("Resumen por Proyecto"));
    rbResumenReferencias->setText(tr("Resumen por Referencias"));
    lbOpciones->setText(tr("Opciones:"));
    // Entry order follows PeriodoPresencia; renaming in place keeps the user's selection when the
    // language changes.
    const QString periodos[4] = {tr("Semanal", "IDS_8"), tr("Quincenal", "IDS_18"), tr("Mensual", "IDS_13"),
                                 tr("Referencias", "IDS_31")};
    for (int i = 0; i < 4; ++i)
        cbPeriodicidad->setItemText(i, periodos[i]);
    CheckBoxObservaciones->setText(tr("Imprimir Observaciones"));
    bbAceptarCriterios->setText(tr("Aceptar"));
    bbCancelarCriterios->setText(tr("Cancelar"));
}

void TFormPresenciaListados::elegido()
{
    const bool control = rbControlPresenciaObrero->isChecked() || rbControlPresenciaProyecto->isChecked();
    // The disabled period list keeps its index, and Periodo still returns it.
    cbPeriodicidad->setEnabled(!rbResumenReferencias->isChecked());
    // Preparar_Listado reads the tick even when the box is disabled, so it is cleared here and not
    // just greyed out.
    if (!control)
        CheckBoxObservaciones->setChecked(false);
    CheckBoxObservaciones->setEnabled(control);
}

void TFormPresenciaListados::Preparar(const CriteriosPresencia &criterios, const QString &caption)
{
    m_criterios = criterios;
    m_caption = caption;
}

void TFormPresenciaListados::Listar(const CriteriosPresencia &criterios, const QString &caption)
{
    Preparar(criterios, caption);
    ui::dialogs().execDialog(this);
}

ListadoPresencia TFormPresenciaListados::Listado() const
{
    if (rbControlPresenciaProyecto->isChecked())
        return ListadoPresencia::ControlProyecto;
    if (rbResumenProyecto->isChecked())
        return ListadoPresencia::ResumenProyecto;
    if (rbResumenReferencias->isChecked())
        return ListadoPresencia::ResumenReferencias;
    // The default when none of the other three is checked, which matches the button set in the
    // constructor.
    return ListadoPresencia::ControlObrero;
}

PeriodoPresencia TFormPresenciaListados::Periodo() const
{
    // An index of -1, no selection, becomes 0, and nothing above 3 gets through, so
    // Preparar_Listado can index its table with the result.
    return static_cast<PeriodoPresencia>(qBound(0, cbPeriodicidad->currentIndex(), 3));
}

QString TFormPresenciaListados::Criterio() const
{
    // replace edits the string in place, so a copy is used and m_caption stays whole for further
    // calls. A caption without the phrase comes back unchanged.
    QString c = m_caption;
    return c.replace(tr("Control de Presencia.", "IDS_6"), tr("Criterio de selección:", "IDS_7"), Qt::CaseInsensitive);
}

std::unique_ptr<InformePresencia> TFormPresenciaListados::Preparar_Listado() const
{
    const ListadoPresencia listado = Listado();
    const PeriodoPresencia periodo = Periodo();
    std::unique_ptr<InformePresencia> informe;
    switch (listado) {
    case ListadoPresencia::ControlObrero: informe = std::make_unique<TFormListControlPresenciaObrero>(m_conexion); break;
    case ListadoPresencia::ControlProyecto:
        informe = std::make_unique<TFormListControlPresenciaProyecto>(m_conexion);
        break;
    case ListadoPresencia::ResumenProyecto: {
        auto resumen = std::make_unique<TFormListResumenPresenciaProyecto>(m_conexion);
        // Set while the concrete type is still at hand; informe is a pointer to the base.
        resumen->Poner_Referencias(periodo == PeriodoPresencia::Referencias);
        informe = std::move(resumen);
        break;
    }
    case ListadoPresencia::ResumenReferencias:
        informe = std::make_unique<TFormListResumenPresenciaReferencias>(m_conexion);
        break;
    }
    informe->qrPresencia.setSql(Sentencia_Listado_Presencia(m_criterios, listado, periodo));
    informe->Poner_Criterio(Criterio());
    informe->Poner_Observaciones(CheckBoxObservaciones->isChecked());
    struct Fila {
        const char *clave;
        QString cabecera, pie;
    };
    const Fila filas[4] = {{"SEMANA", tr("Semana:", "IDS_9"), tr("Total Semana:", "IDS_12")},
                           {"QUINCENA", tr("Quincena:", "IDS_19"), tr("Total Quincena:", "IDS_22")},
                           {"MES", tr("Mes:", "IDS_14"), tr("Total Mes:", "IDS_17")},
                           {"DescTrabajo", tr("Referencia:", "IDS_33"), tr("Total Referencia:", "IDS_34")}};
    const Fila &f = filas[static_cast<int>(periodo)];
    const bool control = listado == ListadoPresencia::ControlObrero || listado == ListadoPresencia::ControlProyecto;
    // A control listing is given the key named in the table, a summary the key Periodo. With the
    // monthly choice that means MES for a control listing and Periodo for a summary, both with the
    // "Mes:" and "Total Mes:" texts.
    informe->Poner_Periodo(control ? QLatin1String(f.clave) : QStringLiteral("Periodo"), f.cabecera, f.pie);
    return informe;
}

void TFormPresenciaListados::bbCancelarCriteriosClick()
{
    // Both buttons go off first and are not turned on again, so an instance serves for one
    // showing.
    bbAceptarCriterios->setEnabled(false);
    bbCancelarCriterios->setEnabled(false);
    reject();
}

void TFormPresenciaListados::bbAceptarCriteriosClick()
{
    bbAceptarCriterios->setEnabled(false);
    bbCancelarCriterios->setEnabled(false);
    // Database and report errors are shown, and then the dialog closes as accepted, the same as
    // after a preview. The report is destroyed at the end of this block, once Previsualizar has
    // returned.
    try {
        const std::unique_ptr<InformePresencia> informe = Preparar_Listado();
        informe->qrPresencia.open();
        informe->Previsualizar();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
    } catch (const report::ReportError &e) {
        core::MostrarMensajeError(e.message());
    }
    accept();
}

} // namespace kuvo::followup
