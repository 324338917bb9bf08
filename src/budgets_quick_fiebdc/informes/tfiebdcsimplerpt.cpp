#include "budgets_quick_fiebdc/informes/tfiebdcsimplerpt.h"

#include "budgets/informes/tdadesproymediciobaserpt.h"

namespace kuvo::budgets_quick_fiebdc {

namespace {

// Under the totals values.
constexpr double kArribaObservaciones = 70;
constexpr double kAnchoRotuloObservaciones = 90;

} // namespace

TFIEBDCSimpleRpt::TFIEBDCSimpleRpt()
{
    m_textosComoMemo = false;
    HijosSinTotales();
    m_totales->height = kAltoTotales;
    report::Element &rotulo = m_totales->addLabel(budgets::TDadesProyMedicioBaseRpt::tr("Observaciones: "), kIzquierdaLinea,
                                                  kArribaObservaciones, kAnchoRotuloObservaciones, 14,
                                                  QStringLiteral("ObservacionesLbl"));
    rotulo.font = fuente(8, true);
    report::Element &texto = m_totales->addLabel({}, kIzquierdaLinea + kAnchoRotuloObservaciones, kArribaObservaciones,
                                                 kAnchoLinea - kAnchoRotuloObservaciones, 14,
                                                 QStringLiteral("ObservacionesTxt"));
    texto.font = fuente(8);
    texto.wordWrap = true;
    texto.autoStretch = true;
}

TFIEBDCSimpleRpt::~TFIEBDCSimpleRpt() = default;

void TFIEBDCSimpleRpt::Band_TotalesBeforePrint(report::Band &banda, bool &imprimir)
{
    TKuvoSimpleRpt::Band_TotalesBeforePrint(banda, imprimir);
    const QString observaciones = proyecto("OBSERVACIONES");
    const bool hay = !observaciones.isEmpty();
    banda.element(QStringLiteral("ObservacionesLbl"))->enabled = hay;
    report::Element &texto = *banda.element(QStringLiteral("ObservacionesTxt"));
    texto.enabled = hay;
    texto.text = observaciones;
    banda.height = hay ? kAltoTotales : kAltoTotalesSinObservaciones;
}

} // namespace kuvo::budgets_quick_fiebdc
