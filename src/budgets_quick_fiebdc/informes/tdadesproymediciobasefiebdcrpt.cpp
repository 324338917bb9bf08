#include "budgets_quick_fiebdc/informes/tdadesproymediciobasefiebdcrpt.h"

namespace kuvo::budgets_quick_fiebdc {

namespace {

constexpr double kAltoTotales = 77;
constexpr double kAltoTotalesSinObservaciones = 90;

} // namespace

TDadesProyMedicioBaseFIEBDCRpt::TDadesProyMedicioBaseFIEBDCRpt()
{
    HijosSinTotales();
    // The measurement footer waits to be asked for.
    Mostrar_Pie_Medicion(false);
}

TDadesProyMedicioBaseFIEBDCRpt::~TDadesProyMedicioBaseFIEBDCRpt() = default;

void TDadesProyMedicioBaseFIEBDCRpt::Mostrar_Codigo_FIEBDC(bool mostrar)
{
    m_codigoFIEBDC = mostrar;
    m_detalle->element(QStringLiteral("NumPartidaTxt"))->fieldName =
        mostrar ? QStringLiteral("CODIGOFIEBDC") : QStringLiteral("NUMPARTIDA");
}

budgets::OpcionesColumnas TDadesProyMedicioBaseFIEBDCRpt::OpcionesFIEBDC() { return {}; }

budgets::OpcionesColumnas TDadesProyMedicioBaseFIEBDCRpt::opcionesColumnas() const { return OpcionesFIEBDC(); }

QString TDadesProyMedicioBaseFIEBDCRpt::importeEnLetras(double importe) const
{
    // FIEBDC lines may be negative: the band says so and the listing goes on.
    return enLetras(importe, true);
}

QString TDadesProyMedicioBaseFIEBDCRpt::referencia() const
{
    // The main reference leads; a secondary one alone is not printed.
    const QString nref = proyecto("PRES_NREF");
    if (nref.isEmpty())
        return {};
    return InformePresupuesto::tr("Ref: ") + nref + QStringLiteral(" / ") + proyecto("PRES_SREF");
}

void TDadesProyMedicioBaseFIEBDCRpt::QREPORTBeforePrint(report::Report &informe)
{
    TDadesProyMedicioBaseRpt::QREPORTBeforePrint(informe);
    if (!m_codigoFIEBDC)
        return;
    // The FIEBDC codes are long: a point smaller than the text, level with it.
    const report::Element &memo = *m_detalle->element(QStringLiteral("OPMEMO"));
    report::Element &codigo = *m_detalle->element(QStringLiteral("NumPartidaTxt"));
    codigo.font = memo.font;
    codigo.font.setPointSize(std::max(1, memo.font.pointSize() - 1));
    codigo.top = memo.top;
}

void TDadesProyMedicioBaseFIEBDCRpt::Band_TotalesBeforePrint(report::Band &banda, bool &imprimir)
{
    TDadesProyMedicioBaseRpt::Band_TotalesBeforePrint(banda, imprimir);
    banda.height = proyecto("OBSERVACIONES").isEmpty() ? kAltoTotalesSinObservaciones : kAltoTotales;
}

} // namespace kuvo::budgets_quick_fiebdc
