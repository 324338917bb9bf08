#pragma once

#include "budgets/informes/tdadesproymediciobaserpt.h"

namespace kuvo::budgets_quick_fiebdc {

// The printout of a FIEBDC budget: the base budget printout with the items' own codes in place
// of the line numbers on request, the chain under the totals block printed also when the block
// is off, the totals block a third of the width in for up to three totals, the conversion's
// refusal in the words of a negative amount, and a preview that does not hold the caller.
class TDadesProyMedicioBaseFIEBDCRpt : public budgets::TDadesProyMedicioBaseRpt {
    Q_DECLARE_TR_FUNCTIONS(TDadesProyMedicioBaseFIEBDCRpt)
public:
    TDadesProyMedicioBaseFIEBDCRpt();
    ~TDadesProyMedicioBaseFIEBDCRpt() override;

    // The line's code prints the item's FIEBDC code (CODIGOFIEBDC) instead of NUMPARTIDA.
    void Mostrar_Codigo_FIEBDC(bool mostrar);
    bool codigoFIEBDC() const { return m_codigoFIEBDC; }

    // The column layout of the FIEBDC listings (also for the ones derived from this).
    static budgets::OpcionesColumnas OpcionesFIEBDC();

protected:
    budgets::OpcionesColumnas opcionesColumnas() const override;
    QString importeEnLetras(double importe) const override;
    QString referencia() const override;
    void QREPORTBeforePrint(report::Report &informe) override;
    void Band_TotalesBeforePrint(report::Band &banda, bool &imprimir) override;

private:
    bool m_codigoFIEBDC = false;
};

} // namespace kuvo::budgets_quick_fiebdc
