/*
 * Describes two printed listings of the labour comparison as data for ListadoHoras: header lines,
 * columns and the caption of the total. The window supplies the project, its caption and the
 * finished speed text in CabeceraEvolucion, and the rows come from the dataset. Once the base is
 * built, each constructor registers its summary fields and sets a hook that fills in texts during
 * printing. The first hook rewrites the two sums, the second one reads the causes of each task
 * from the database.
 */
#include "followup/evolucion/tformlistsegobevolucionobra.h"

#include "followup/horas/incidenciastarea.h"
#include "platform/db/dataset.h"
#include "platform/ui/displaymask.h"

#include <QDate>
#include <QLocale>

namespace kuvo::followup {
namespace {

using Tipo = ListadoHoras::Tipo;

// The header lines and the total's caption of both listings (the texts of the one given).
template <class Listado>
std::vector<std::pair<QString, QString>> lineas(const CabeceraEvolucion &c)
{
    QString criterio = c.criterio;
    criterio.remove(Listado::tr("Comparativo de Mano de Obra. "), Qt::CaseInsensitive);
    return {{QStringLiteral("laProyecto"), Listado::tr("Proyecto: ") + c.proyecto},
            {QStringLiteral("laFecha"), Listado::tr("Fecha: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("laCriterioSeleccion"), criterio}};
}

template <class Listado>
QString textoTotal(const CabeceraEvolucion &c)
{
    return c.criterio.contains(Listado::tr("Capítulo:")) ? Listado::tr("TOTAL CAPITULO: ") : Listado::tr("TOTAL PROYECTO: ");
}

} // namespace

// SumTotalConcedidas and SumTotalEmpleadas, given to the two hours columns, are the names the hook
// below passes to total(), so they have to be changed together.
TFormListSegObEvolucionObraConsumos::TFormListSegObEvolucionObraConsumos(db::Dataset &lista, const CabeceraEvolucion &c)
    : ListadoHoras(lista, tr("Comparativo de Mano de Obra"), lineas<TFormListSegObEvolucionObraConsumos>(c),
                   {{QString(), tr("Ref."), QStringLiteral("NumPartida"), 50, Tipo::Texto},
                    {QString(), tr("Operación"), QStringLiteral("taDescription"), 160, Tipo::Texto},
                    {tr("Previsto"), tr("Horas"), QStringLiteral("TotalConcedidas"), 52, Tipo::Cifra,
                     QStringLiteral("SumTotalConcedidas")},
                    {tr("Previsto"), tr("Días"), QStringLiteral("DiasConcedidos"), 40},
                    {tr("Real"), tr("Horas"), QStringLiteral("TotalEmpleadas"), 52, Tipo::Cifra,
                     QStringLiteral("SumTotalEmpleadas")},
                    {tr("Real"), tr("Días"), QStringLiteral("DiasEmpleados"), 40},
                    {tr("% Consumido"), tr("Horas"), QStringLiteral("PorcentajeHoras"), 46},
                    {tr("% Consumido"), tr("Días"), QStringLiteral("PorcentajeDias"), 46},
                    {tr("Productividad e Incidencias"), tr("Fin?"), QStringLiteral("FlagFinalizado"), 30, Tipo::Si},
                    {tr("Productividad e Incidencias"), tr("Velocidad"), QStringLiteral("Actividad"), 50},
                    {tr("Productividad e Incidencias"), tr("Horas perdidas"), QStringLiteral("TotalIncidencias"), 66}},
                   textoTotal<TFormListSegObEvolucionObraConsumos>(c), tr("Si"))
{
    // The hook finds these elements by the names registered here.
    anadirResumen(QStringLiteral("laSumaTotalConcedidas"), QStringLiteral("TotalConcedidas"));
    anadirResumen(QStringLiteral("laSumaTotalEmpleadas"), QStringLiteral("TotalEmpleadas"));
    // The average arrives as text and is not computed again, so the paper shows the same figure as
    // the window's footer.
    anadirResumen(QStringLiteral("laVelocidadPromedio"), QStringLiteral("Actividad"), c.velocidad);
    // The hook replaces the text of the two sums only; the average keeps the text it was
    // registered with.
    antesDeResumen = [this](report::Band &b) {
        // Whole numbers, printed with their ",00".
        const QString m = QStringLiteral("#,##0.00");
        b.element(QStringLiteral("laSumaTotalConcedidas"))->text = Redondear(total(QStringLiteral("SumTotalConcedidas")), m);
        b.element(QStringLiteral("laSumaTotalEmpleadas"))->text = Redondear(total(QStringLiteral("SumTotalEmpleadas")), m);
    };
}

// The six columns of type Libre name elements, laABS to laPIT, for which the hook below supplies
// the text. This listing registers no sums, just the average speed.
TFormListSegObEvolucionObraIncidencias::TFormListSegObEvolucionObraIncidencias(db::Dataset &lista, db::Connection &conexion,
                                                                               const CabeceraEvolucion &c)
    : ListadoHoras(lista, tr("Incidencias"), lineas<TFormListSegObEvolucionObraIncidencias>(c),
                   {{QString(), tr("Ref."), QStringLiteral("NumPartida"), 50, Tipo::Texto},
                    {QString(), tr("Operación"), QStringLiteral("taDescription"), 150, Tipo::Texto},
                    {tr("% Consumido"), tr("Horas"), QStringLiteral("PorcentajeHoras"), 44},
                    {tr("% Consumido"), tr("Días"), QStringLiteral("PorcentajeDias"), 44},
                    {tr("Productividad"), tr("Fin?"), QStringLiteral("FlagFinalizado"), 28, Tipo::Si},
                    {tr("Productividad"), tr("Velocidad"), QStringLiteral("Actividad"), 46},
                    {tr("Incidencias"), QStringLiteral("ABS"), QStringLiteral("laABS"), 38, Tipo::Libre},
                    {tr("Incidencias"), QStringLiteral("PFM"), QStringLiteral("laPFM"), 38, Tipo::Libre},
                    {tr("Incidencias"), QStringLiteral("CUT"), QStringLiteral("laCUT"), 38, Tipo::Libre},
                    {tr("Incidencias"), QStringLiteral("EAT"), QStringLiteral("laEAT"), 38, Tipo::Libre},
                    {tr("Incidencias"), QStringLiteral("FSE"), QStringLiteral("laFSE"), 38, Tipo::Libre},
                    {tr("Incidencias"), QStringLiteral("PIT"), QStringLiteral("laPIT"), 38, Tipo::Libre},
                    {QString(), tr("Horas perdidas"), QStringLiteral("TotalIncidencias"), 62}},
                   textoTotal<TFormListSegObEvolucionObraIncidencias>(c), tr("Si"))
{
    anadirResumen(QStringLiteral("laVelocidadPromedio"), QStringLiteral("Actividad"), c.velocidad);
    // The connection is captured by reference and used while printing, so it must outlive the
    // listing. Each call of the hook makes one read, for the task on which the dataset stands at
    // that moment.
    antesDeLinea = [this, &conexion](report::Band &b) {
        // The order is that of IncidenciasTarea::horas, since the loop pairs name and hours by
        // index. The dialog's field names follow the same order.
        static const char *const kCausas[6] = {"laABS", "laPFM", "laCUT", "laEAT", "laFSE", "laPIT"};
        // The task's own stored causes; empty when it is gone.
        const std::optional<IncidenciasTarea> x = Leer_Incidencias(conexion, this->lista().field("idtask").value().toLongLong());
        // A task that is gone writes empty texts instead of skipping the elements, so nothing set
        // earlier can stay in them. The mask has a third part of its own for zero, a lone "#".
        for (int i = 0; i < 6; ++i)
            b.element(QLatin1String(kCausas[i]))->text =
                x ? ui::formatWithMask(x->horas[std::size_t(i)].toDouble(), QStringLiteral("#,##0.00;-#,##0.00;#")) : QString();
    };
}

} // namespace kuvo::followup
