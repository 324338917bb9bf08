/*
 * Fills the shared hours window with the incentive figures: granted, used and saved hours and the
 * incentives, each by OP, AY, PE and total. The base drives the work and calls back here for
 * wording, captions and rates. The rates read in Preparar_Proyecto are kept in m_tarifas, from
 * where they reach the computation, the status bar and the printed listing.
 */
#include "followup/incentivos/tformpresenciaincentivos.h"

#include "followup/incentivos/tformlistcontrolincentivos.h"
#include "platform/db/memdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"

#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

namespace kuvo::followup {
namespace {

// The names tie three places together: the band column of kColumnas, the captions set in
// retraducir and this table. Bands with an empty style add no colour of their own, so their cells
// keep the look of the row's level.
constexpr BandaHoras kBandas[] = {
    {"Concedidas", "InfoBlk"},
    {"Empleadas", ""},
    {"Ahorradas", "InfoBlk"},
    {"Incentivos", ""},
};

// The order here is the order of the grid's columns and of the list's fields. The field names are
// also used by the printed listing, which takes twelve of them and leaves out the saved hours, and
// by retraducir, which builds them from a prefix plus Op, Ay or Pe.
constexpr ColumnaHoras kColumnas[] = {
    {"HorasConOp", "Concedidas", 62, &FilaHoras::horasConOp, true},
    {"HorasConAy", "Concedidas", 62, &FilaHoras::horasConAy, true},
    {"HorasConPe", "Concedidas", 62, &FilaHoras::horasConPe, true},
    {"TotalConcedidas", "Concedidas", 70, &FilaHoras::totalConcedidas, true},
    {"SumaOp", "Empleadas", 62, &FilaHoras::sumaOp, true},
    {"SumaAy", "Empleadas", 62, &FilaHoras::sumaAy, true},
    {"SumaPe", "Empleadas", 62, &FilaHoras::sumaPe, true},
    {"TotalEmpleadas", "Empleadas", 70, &FilaHoras::totalEmpleadas, true},
    {"HorasAhorroOp", "Ahorradas", 62, &FilaHoras::ahorroOp, true},
    {"HorasAhorroAy", "Ahorradas", 62, &FilaHoras::ahorroAy, true},
    {"HorasAhorroPe", "Ahorradas", 62, &FilaHoras::ahorroPe, true},
    {"TotalAhorradas", "Ahorradas", 70, &FilaHoras::totalAhorradas, true},
    {"IncentivosOp", "Incentivos", 70, &FilaHoras::incentivosOp, true},
    {"IncentivosAy", "Incentivos", 70, &FilaHoras::incentivosAy, true},
    {"IncentivosPe", "Incentivos", 70, &FilaHoras::incentivosPe, true},
    {"TotalIncentivos", "Incentivos", 78, &FilaHoras::totalIncentivos, true},
};

} // namespace

TFormPresenciaIncentivos::TFormPresenciaIncentivos(QWidget *parent)
    : TFormHorasTareas(VarianteHoras::Incentivos, kBandas, kColumnas, parent)
{
    setObjectName(QStringLiteral("FormPresenciaIncentivos"));
    grHoras->setObjectName(QStringLiteral("grIncentivos"));
    // The base creates this button without a handler, as each window has its own listing.
    connect(Btn_Imprimir, &QToolButton::clicked, this, &TFormPresenciaIncentivos::Controlar_ImprimirClick);
    Terminar_Barra();
    m_panel0 = new QLabel(Pnl_Status);
    m_panel0->setObjectName(QStringLiteral("stPreciosHora"));
    m_panel1 = new QLabel(Pnl_Status);
    m_panel1->setObjectName(QStringLiteral("stIncentivo"));
    Pnl_Status->addWidget(m_panel0);
    Pnl_Status->addWidget(m_panel1);
    // An empty label with stretch takes the space the two fixed panels leave.
    Pnl_Status->addWidget(new QLabel(Pnl_Status), 1);
    // Called last because the captions and the rates line need the panels; from this constructor
    // the call reaches this class's version.
    retraducir();
}

// The chapter wording is a prefix to which the base appends the description. The listing strips
// "Control de incentivos. " from the title and looks for "Capítulo:" in it, so these texts and
// their translations must change together with the listing's.
QString TFormPresenciaIncentivos::texto(Texto t) const
{
    switch (t) {
    case Texto::Progreso: return tr("Preparando cifras de incentivos... ");
    case Texto::SinDiagrama:
        return tr("El proyecto actual no tiene un diagrama de Gantt asociado. Debe generarlo antes de poder analizar los "
                  "incentivos. ");
    case Texto::SoloConDiagrama:
        return tr("Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. ");
    case Texto::TodosCapitulos: return tr("Control de incentivos. Todos los capítulos. ");
    case Texto::UnCapitulo: return tr("Control de incentivos. Capítulo: ");
    case Texto::SinTareas: return tr("No hay tareas de las cuales ver el detalle de trabajos realizados. ");
    }
    return {};
}

// The base stores the new project id before it computes, so idProyecto() is already that of the
// project being loaded. The rates are kept because a language change and printing need them later.
TarifasHora TFormPresenciaIncentivos::Preparar_Proyecto()
{
    m_tarifas = Leer_Tarifas(conexion(), idProyecto());
    mostrarTarifas();
    return m_tarifas;
}

// Also runs from retraducir, so at construction it shows m_tarifas before a project's rates have
// been read.
void TFormPresenciaIncentivos::mostrarTarifas()
{
    const QString m = QStringLiteral("#,##0.00");
    m_panel0->setText(tr("Precios hora: ") + tr("OP = ") + ui::formatWithMask(m_tarifas.op, m) + QStringLiteral("€, ")
                      + tr("AY = ") + ui::formatWithMask(m_tarifas.ay, m) + QStringLiteral("€, ") + tr("PE = ")
                      + ui::formatWithMask(m_tarifas.pe, m) + QStringLiteral("€"));
    m_panel1->setText(tr("Incentivo = Horas ahorradas * 0.7 * Precio Hora"));
}

void TFormPresenciaIncentivos::retraducir()
{
    TFormHorasTareas::retraducir();
    // Without the panels there is no place for the rates line, so only the base's texts are set.
    if (!m_panel0)
        return;
    grHoras->setBandCaption(QStringLiteral("Concedidas"), tr("Horas Concedidas"));
    grHoras->setBandCaption(QStringLiteral("Empleadas"), tr("Horas Empleadas"));
    grHoras->setBandCaption(QStringLiteral("Ahorradas"), tr("Horas Ahorradas"));
    grHoras->setBandCaption(QStringLiteral("Incentivos"), tr("Incentivos"));
    const QString op = tr("OP"), ay = tr("AY"), pe = tr("PE"), total = tr("T. Horas");
    // Prefix and suffix together form the column name, "HorasCon" + "Op" for example; four
    // prefixes by three suffixes cover twelve columns. The four totals are captioned below, the
    // incentives one apart because it holds an amount and not hours.
    for (const char *b : {"HorasCon", "Suma", "HorasAhorro", "Incentivos"}) {
        grHoras->setColumnCaption(QLatin1String(b) + QStringLiteral("Op"), op);
        grHoras->setColumnCaption(QLatin1String(b) + QStringLiteral("Ay"), ay);
        grHoras->setColumnCaption(QLatin1String(b) + QStringLiteral("Pe"), pe);
    }
    for (const char *c : {"TotalConcedidas", "TotalEmpleadas", "TotalAhorradas"})
        grHoras->setColumnCaption(QLatin1String(c), total);
    grHoras->setColumnCaption(QStringLiteral("TotalIncentivos"), tr("Total"));
    mostrarTarifas();
}

void TFormPresenciaIncentivos::resizeEvent(QResizeEvent *event)
{
    TFormHorasTareas::resizeEvent(event);
    // The first two panels take a third of the bar each.
    const int tercio = Pnl_Status->width() / 3;
    // Guards against a resize before the constructor has made the panels; testing the first is
    // enough, as both are made together. At a width of 1320 each gets 440.
    if (m_panel0) {
        m_panel0->setFixedWidth(tercio);
        m_panel1->setFixedWidth(tercio);
    }
}

// The listing borrows the window's own list, so it prints the rows as filtered and ordered on
// screen. The title tells it whether a chapter or the whole project is shown, and m_tarifas gives
// the prices used for the figures.
void TFormPresenciaIncentivos::Controlar_ImprimirClick()
{
    TFormListControlIncentivos listado(Lista(), Proyecto(), windowTitle(), m_tarifas);
    listado.Previsualizar();
}

} // namespace kuvo::followup
