/*
 * Lays out the printed incentives listing on the shared ListadoHoras frame. One table, kTotales,
 * gives both the twelve figure columns and the summary labels under them. The constructor passes
 * the columns and heading lines to the base and creates the labels; the antesDeResumen hook then
 * writes the sums into them just before the summary prints.
 */
#include "followup/incentivos/tformlistcontrolincentivos.h"

#include "platform/ui/displaymask.h"

namespace kuvo::followup {
namespace {

// The twelve figures with a total, and the label that prints it.
constexpr const char *kTotales[12][2] = {
    {"HorasConOp", "laSumHorasConOp"},     {"HorasConAy", "laSumHorasConAy"},
    {"HorasConPe", "laSumHorasConPe"},     {"TotalConcedidas", "laSumaTotalConcedidas"},
    {"SumaOp", "laSumHorasEmpOp"},         {"SumaAy", "laSumHorasEmpAy"},
    {"SumaPe", "laSumHorasEmpPe"},         {"TotalEmpleadas", "laSumaTotalEmpleadas"},
    {"IncentivosOp", "laSumIncOp"},        {"IncentivosAy", "laSumIncAy"},
    {"IncentivosPe", "laSumIncPe"},        {"TotalIncentivos", "laSumaTotalIncentivos"},
};

// Must give the same names as the mirror fields of the window's list, or the sums have nothing to
// read.
QString espejo(const char *campo)
{
    return QStringLiteral("Sum") + QLatin1String(campo);
}

std::vector<ListadoHoras::Columna> columnas()
{
    using TFL = TFormListControlIncentivos;
    std::vector<ListadoHoras::Columna> c{
        {QString(), TFL::tr("Ref."), QStringLiteral("NumPartida"), 46, ListadoHoras::Tipo::Texto},
        {QString(), TFL::tr("Operación"), QStringLiteral("taDescription"), 157, ListadoHoras::Tipo::Texto},
    };
    const QString grupos[] = {TFL::tr("Horas Concedidas"), TFL::tr("Horas Empleadas"), TFL::tr("Incentivos")};
    const QString titulos[] = {TFL::tr("OP "), TFL::tr("AY "), TFL::tr("PE "), TFL::tr("Total ")};
    // kTotales must stay in groups of four, ordered OP, AY, PE, total: i = 5 gives group 1 and
    // caption 1, "AY " under "Horas Empleadas", over the field SumaAy.
    for (int i = 0; i < 12; ++i)
        c.push_back({grupos[i / 4], titulos[i % 4], QLatin1String(kTotales[i][0]), 44, ListadoHoras::Tipo::Cifra,
                     espejo(kTotales[i][0])});
    return c;
}

// "Control de incentivos. Capítulo: X" becomes "Capítulo: X". The translated prefix has to match
// the window's wording, or it stays in the line.
QString sinPrefijo(QString criterio)
{
    return criterio.remove(TFormListControlIncentivos::tr("Control de incentivos. "), Qt::CaseInsensitive);
}

QString precios(const TarifasHora &t)
{
    using TFL = TFormListControlIncentivos;
    const QString m = QStringLiteral("#,##0.00");
    return TFL::tr(" Precios Hora: OP = ") + ui::formatWithMask(t.op, m) + TFL::tr("€, AY = ") + ui::formatWithMask(t.ay, m)
           + TFL::tr("€, PE = ") + ui::formatWithMask(t.pe, m) + QStringLiteral("€");
}

} // namespace

// Ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
QString TFormListControlIncentivos::Total(double valor)
{
    return Redondear(valor, QStringLiteral("#,##0"));
}

TFormListControlIncentivos::TFormListControlIncentivos(db::Dataset &lista, const QString &proyecto,
                                                       const QString &criterio, const TarifasHora &tarifas)
    : ListadoHoras(lista, tr("Control de Incentivos"),
                   {{QStringLiteral("laProyecto"), tr("Proyecto: ") + proyecto},
                    {QStringLiteral("laCriterioSeleccion"), tr("Criterio de selección: ") + sinPrefijo(criterio)},
                    {QStringLiteral("laPreciosHora"), precios(tarifas)}},
                   columnas(), criterio.contains(tr("Capítulo:")) ? tr("TOTAL CAPITULO: ") : tr("TOTAL PROYECTO: "),
                   QString())
{
    for (const auto &t : kTotales)
        anadirResumen(QLatin1String(t[1]), QLatin1String(t[0]));
    // Printed text only, as the amounts come from the rows. Read with 10 hours granted, 8 used and
    // a price of 20, it gives 2 * 0.7 * 20 = 28.
    informe().summary().addLabel(tr("* Incentivos = (Horas Concedidas - Horas Empleadas) * 0.7 * Precio hora"), 0, 22,
                                 informe().contentWidth(), 12);
    // Relies on the labels made above, since each is found by name and used without a check.
    // total() is the base's sum of a mirror, Total() its rounded text.
    antesDeResumen = [this](report::Band &b) {
        for (const auto &t : kTotales)
            b.element(QLatin1String(t[1]))->text = Total(total(espejo(t[0])));
    };
}

} // namespace kuvo::followup
