/*
 * Shows planned against used labour per task, and lets the user record lost hours and print two
 * listings. The tables below tie each grid column to a member of FilaHoras, and the base class
 * takes them to build the grid. Lista_Cambiada turns the rows into the average speed text, which
 * is kept in m_velocidad for both the footer and the listings. The incidents button edits one row
 * through a dialog, puts the changed row back and then has the average computed again.
 */
#include "followup/evolucion/tformsegobevolucionobra.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/registro.h"
#include "followup/evolucion/tformlistsegobevolucionobra.h"
#include "followup/evolucion/tformsegobevolucionobraficha.h"
#include "followup/evolucion/tformsegobevolucionobralistados.h"
#include "followup/horas/incidenciastarea.h"
#include "platform/db/memdataset.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/gridstyles.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace kuvo::followup {
namespace {

// The first text is the key that kColumnas uses to place a column and retraducir uses to set the
// caption, so a renamed band has to change in all three places.
constexpr BandaHoras kBandas[] = {
    {"Previstos", "InfoBlk"},
    {"Empleados", ""},
    {"Consumido", "InfoBlk"},
    {"Productividad", ""},
};

// Column names are looked up as text in Estilo_Celda, Lista_Cambiada and retraducir.
// FlagFinalizado has no numeric member: its pointer is null and the boolean member finalizado
// follows at the end.
constexpr ColumnaHoras kColumnas[] = {
    {"HorasConOp", "Previstos", 60, &FilaHoras::horasConOp, true},
    {"HorasConAy", "Previstos", 60, &FilaHoras::horasConAy, true},
    {"HorasConPe", "Previstos", 60, &FilaHoras::horasConPe, true},
    {"TotalConcedidas", "Previstos", 68, &FilaHoras::totalConcedidas, true},
    {"DiasConcedidos", "Previstos", 50, &FilaHoras::diasConcedidos},
    {"SumaOp", "Empleados", 60, &FilaHoras::sumaOp, true},
    {"SumaAy", "Empleados", 60, &FilaHoras::sumaAy, true},
    {"SumaPe", "Empleados", 60, &FilaHoras::sumaPe, true},
    {"TotalEmpleadas", "Empleados", 68, &FilaHoras::totalEmpleadas, true},
    {"DiasEmpleados", "Empleados", 50, &FilaHoras::diasEmpleados},
    {"PorcentajeHoras", "Consumido", 60, &FilaHoras::porcentajeHoras},
    {"PorcentajeDias", "Consumido", 60, &FilaHoras::porcentajeDias},
    {"FlagFinalizado", "Productividad", 66, nullptr, false, &FilaHoras::finalizado},
    {"Actividad", "Productividad", 66, &FilaHoras::actividad},
    {"TotalIncidencias", "Productividad", 70, &FilaHoras::totalIncidencias},
};

} // namespace

// The order matters: the extra button is added before Terminar_Barra closes the bar, and the
// legend is created before the texts are set.
TFormSegObEvolucionObra::TFormSegObEvolucionObra(QWidget *parent)
    : TFormHorasTareas(VarianteHoras::ManoObra, kBandas, kColumnas, parent)
{
    setObjectName(QStringLiteral("FormSegObEvolucionObra"));
    grHoras->setObjectName(QStringLiteral("grEvolucionObra"));
    sbIncidencias = ui::addBarButton(barra(), this, "sbIncidencias", QStyle::SP_FileDialogInfoView,
                                     &TFormSegObEvolucionObra::sbIncidenciasClick);
    sbIncidencias->setIcon(QIcon::fromTheme(QStringLiteral("document-edit"), sbIncidencias->icon()));
    Terminar_Barra();
    connect(Btn_Imprimir, &QToolButton::clicked, this, &TFormSegObEvolucionObra::Controlar_ImprimirClick);
    // If the repository lacks the style, the footer gets a default one.
    const ui::GridStyle *info = ui::StyleRepository::instance().find(QStringLiteral("InfoBlk"));
    // addFooterText returns the index that setFooterStyle needs. The text starts empty and is
    // filled by Lista_Cambiada.
    grHoras->setFooterStyle(grHoras->addFooterText(QStringLiteral("Actividad"), QString(), Qt::AlignRight | Qt::AlignVCenter),
                            info ? *info : ui::GridStyle{}, Qt::AlignRight | Qt::AlignVCenter);
    m_leyenda = new QLabel(Pnl_Status);
    m_leyenda->setObjectName(QStringLiteral("stLeyenda"));
    m_leyenda->setAlignment(Qt::AlignCenter);
    Pnl_Status->addWidget(m_leyenda, 1);
    // Has to come last: retraducir stops early while m_leyenda is null, and the button, bands,
    // columns and legend get their texts only beyond that point.
    retraducir();
}

// The base paints first and the speed's style is laid over it. Selected cells are left alone so
// that the selection stays visible, and a speed style missing from the repository leaves the
// base's look.
void TFormSegObEvolucionObra::Estilo_Celda(ui::CellDraw &celda) const
{
    TFormHorasTareas::Estilo_Celda(celda);
    // The speed's colour by its value.
    if (celda.column != QLatin1String("Actividad") || celda.selected)
        return;
    const double v = grHoras->value(celda.row, QStringLiteral("Actividad")).toDouble();
    if (const ui::GridStyle *e = ui::StyleRepository::instance().find(QLatin1String(Estilo_Velocidad(v))))
        e->applyTo(palette(), celda.background, celda.textColor, celda.font);
}

// The chapter texts carry the phrases that the listings search for in the window caption:
// "Comparativo de Mano de Obra. " is cut from the header and "Capítulo:" chooses the caption of
// the total. Rewording them here affects the printed pages.
QString TFormSegObEvolucionObra::texto(Texto t) const
{
    switch (t) {
    case Texto::Progreso: return tr("Obteniendo cifras de Mano de Obra... ");
    case Texto::SinDiagrama:
        return tr("El proyecto actual no tiene un diagrama de Gantt asociado. ") + QLatin1Char('\n')
               + tr("Debe generarlo antes de poder analizar la Mano de Obra. ");
    case Texto::SoloConDiagrama:
        return tr("Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. ");
    case Texto::TodosCapitulos: return tr("Comparativo de Mano de Obra. Todos los capítulos. ");
    case Texto::UnCapitulo: return tr("Comparativo de Mano de Obra. Capítulo: ");
    case Texto::SinTareas: return tr("No hay tareas de las cuales ver el detalle de trabajos realizados. ");
    }
    return {};
}

void TFormSegObEvolucionObra::retraducir()
{
    TFormHorasTareas::retraducir();
    // Without the legend the constructor is not finished yet; it calls this method again at its
    // end.
    if (!m_leyenda)
        return;
    sbIncidencias->setText(tr("Incidencias"));
    sbIncidencias->setToolTip(tr("Haga click aquí para ver o modificar incidencias y/o el estado del capítulo"));
    grHoras->setBandCaption(QStringLiteral("Previstos"), tr("Horas y Días Previstos"));
    grHoras->setBandCaption(QStringLiteral("Empleados"), tr("Horas y Días Empleados"));
    grHoras->setBandCaption(QStringLiteral("Consumido"), tr("Tiempo Consumido"));
    grHoras->setBandCaption(QStringLiteral("Productividad"), tr("Productividad e Incidencias"));
    const QString op = tr("OP"), ay = tr("AY"), pe = tr("PE"), total = tr("T. Horas"), dias = tr("Días");
    // Prefix and ending together form the column names, HorasConOp, HorasConAy and HorasConPe,
    // then SumaOp, SumaAy and SumaPe, so both groups share their three captions.
    for (const char *b : {"HorasCon", "Suma"}) {
        grHoras->setColumnCaption(QLatin1String(b) + QStringLiteral("Op"), op);
        grHoras->setColumnCaption(QLatin1String(b) + QStringLiteral("Ay"), ay);
        grHoras->setColumnCaption(QLatin1String(b) + QStringLiteral("Pe"), pe);
    }
    grHoras->setColumnCaption(QStringLiteral("TotalConcedidas"), total);
    grHoras->setColumnCaption(QStringLiteral("TotalEmpleadas"), total);
    grHoras->setColumnCaption(QStringLiteral("DiasConcedidos"), dias);
    grHoras->setColumnCaption(QStringLiteral("DiasEmpleados"), dias);
    grHoras->setColumnCaption(QStringLiteral("PorcentajeHoras"), tr("% Horas"));
    grHoras->setColumnCaption(QStringLiteral("PorcentajeDias"), tr("% Días"));
    grHoras->setColumnCaption(QStringLiteral("FlagFinalizado"), tr("Finalizado?"));
    grHoras->setColumnCaption(QStringLiteral("Actividad"), tr("Velocidad"));
    grHoras->setColumnCaption(QStringLiteral("TotalIncidencias"), tr("T. Perdidas"));
    // The bounds of the colours the speeds are painted in.
    m_leyenda->setText(tr("Velocidad de trabajo: Muy Buena (v >= 85 color verde), Buena (85 > v >= 75 amarillo), "
                          "Deficiente (75 > v rojo)"));
}

// The namespace is needed: inside the class the plain name finds this method, which hides the free
// function that takes the rows.
double TFormSegObEvolucionObra::Velocidad_Promedio() const
{
    return followup::Velocidad_Promedio(Filas());
}

// Formats the average once, with a blank at the end to keep it off the cell's edge, and stores it
// for printing. The footer is found by its column name, so its position among the footers may
// change.
void TFormSegObEvolucionObra::Lista_Cambiada()
{
    m_velocidad = ui::formatWithMask(Velocidad_Promedio(), QStringLiteral("#,##0.00")) + QLatin1Char(' ');
    for (int i = 0; i < grHoras->footerCount(); ++i)
        if (grHoras->footerColumn(i) == QLatin1String("Actividad"))
            grHoras->setFooterText(i, m_velocidad);
}

void TFormSegObEvolucionObra::sbIncidenciasClick()
{
    const FilaHoras *actual = Fila_Actual();
    if (!actual)
        return;
    // A copy is taken because the dialog runs its own event loop, during which the pointer into
    // the rows might stop being valid. It also keeps the old values for the comparison below.
    FilaHoras fila = *actual;
    // Only a chapter is edited, and only while its chart is still held here.
    const bool editable = fila.nivel == 0 && Bloqueo_Vigente();
    // Declared outside the block so that the result outlives the dialog, which is destroyed before
    // the grid is touched.
    std::optional<TFormSegObEvolucionObraFicha::Resultado> r;
    {
        TFormSegObEvolucionObraFicha ficha(conexion(), editable, this);
        r = ficha.Editar_Incidencias(fila.idTask);
    }
    // Nothing comes back if the user cancelled or the task is gone. The causes are already stored
    // by then, and the grid shows just their total: moving 2 hours from one cause to another
    // leaves the total equal and needs no update.
    if (!r || (r->finalizada == fila.finalizado && r->total.toDouble() == fila.totalIncidencias))
        return;
    // The copy is updated first and then handed back as the changed row. The average comes last
    // because it is computed from the rows.
    Aplicar_Incidencias(fila, r->finalizada, r->total);
    Fila_Cambiada(fila);
    Lista_Cambiada();
}

// The choice stays 0 when no listing is picked, and then nothing happens; 1 previews the
// consumption listing and 2 the incidents. The window's caption travels along as the selection
// text, and the speed is the one last shown in the footer.
void TFormSegObEvolucionObra::Controlar_ImprimirClick()
{
    int eleccion = 0;
    {
        TFormSegObEvolucionObraListados elegir(this);
        eleccion = elegir.Elegir_Listado();
    }
    const CabeceraEvolucion cabecera{Proyecto(), windowTitle(), m_velocidad};
    if (eleccion == 1) {
        TFormListSegObEvolucionObraConsumos listado(Lista(), cabecera);
        listado.Previsualizar();
    } else if (eleccion == 2) {
        TFormListSegObEvolucionObraIncidencias listado(Lista(), conexion(), cabecera);
        listado.Previsualizar();
    }
}

void TFormSegObEvolucionObra::closeEvent(QCloseEvent *event)
{
    // With no project loaded the one remembered before is kept.
    if (idProyecto() != 0) {
        try {
            // The budget type is looked up inside the try as well, so a failing database does not
            // stop the window from closing either.
            core::EscribirUltimoProyecto(idProyecto(), core::DBKUVO()->Tipo_Presupuesto_Proyecto(idProyecto()));
        } catch (const std::exception &) {
            // The registry is a convenience; closing goes on.
        }
    }
    TFormHorasTareas::closeEvent(event);
}

} // namespace kuvo::followup
