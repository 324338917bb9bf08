#include "budgets_quick_fiebdc/informes/tptofiebdccostesrpt.h"

namespace kuvo::budgets_quick_fiebdc {

TPtoFIEBDCCostesRpt::TPtoFIEBDCCostesRpt() = default;

TPtoFIEBDCCostesRpt::~TPtoFIEBDCCostesRpt() = default;

core::TRptFieldList TPtoFIEBDCCostesRpt::Columnas_Costes() { return {}; }

std::shared_ptr<report::Document> Componer_Costes_FIEBDC(const InformeCostesFIEBDC &informe)
{
    TPtoFIEBDCCostesRpt r;
    r.Lbl_Titulo(informe.titulo);
    r.ModoNumeracion = informe.modoNumeracion;
    r.Establecer_Nivel(informe.nivel);
    r.setDataset(informe.datos);
    return r.Generar();
}

} // namespace kuvo::budgets_quick_fiebdc
