#pragma once

#include "budgets/informes/tkuvosimplerpt.h"

namespace kuvo::budgets_quick_fiebdc {

// The plain list printout of a FIEBDC budget (its discount and compensation table): the plain
// list with the observations in its totals block, text columns that always show their whole
// text, and the payment and signature band printed also when the totals block is off.
class TFIEBDCSimpleRpt : public budgets::TKuvoSimpleRpt {
    Q_DECLARE_TR_FUNCTIONS(TFIEBDCSimpleRpt)
public:
    TFIEBDCSimpleRpt();
    ~TFIEBDCSimpleRpt() override;

    static constexpr double kAltoTotales = 117;
    // The totals block's height when the project has no observations.
    static constexpr double kAltoTotalesSinObservaciones = 90;

protected:
    void Band_TotalesBeforePrint(report::Band &banda, bool &imprimir) override;
};

} // namespace kuvo::budgets_quick_fiebdc
