#include "budgets/informes/tkuvosimplerpt.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/report/layout.h"

namespace kuvo::budgets {

TKuvoSimpleRpt::TKuvoSimpleRpt() = default;
TKuvoSimpleRpt::~TKuvoSimpleRpt() = default;
void TKuvoSimpleRpt::Lbl_Titulo(const QString &titulo) { m_informe.title = titulo; }
QString TKuvoSimpleRpt::Titulo() const { return m_informe.title; }
void TKuvoSimpleRpt::Establecer_Columnas(int fijaIzquierda, int fijaAncho, int valoresIzquierda, int valoresAncho)
{
    m_fijaIzq = fijaIzquierda;
    m_fijaAncho = fijaAncho;
    m_valIzq = valoresIzquierda;
    m_valAncho = valoresAncho;
}
void TKuvoSimpleRpt::Establecer_Fuente_Titulo(int puntos) { m_fTitulo = puntos; }
void TKuvoSimpleRpt::Establecer_Fuente_Detalle(int puntos) { m_fDetalle = puntos; }
void TKuvoSimpleRpt::Establecer_Fuente_Totales(int puntos) { m_fTotales = puntos; }
void TKuvoSimpleRpt::Establecer_Interno(bool interno) { m_interno = interno; }
void TKuvoSimpleRpt::Mostrar_Datos_Obra(bool) {}
void TKuvoSimpleRpt::Mostrar_Totales_Ext(bool) {}
void TKuvoSimpleRpt::Establecer_Totales(bool) {}
void TKuvoSimpleRpt::Firmas(bool) {}
void TKuvoSimpleRpt::Ajustar_Columnas_Totales() { m_ajustado = true; }
void TKuvoSimpleRpt::setDataset(db::Dataset *filas) { m_informe.dataset = filas; }
std::shared_ptr<report::Document> TKuvoSimpleRpt::Generar() { return report::layOut(m_informe); }
void TKuvoSimpleRpt::Preview() { core::MostrarPreview(Generar(), true); }
void TKuvoSimpleRpt::FormCreate() {}
void TKuvoSimpleRpt::QREPORTBeforePrint(report::Report &) {}
void TKuvoSimpleRpt::QREPORTPreview(report::Document &) {}
void TKuvoSimpleRpt::Band_TotalesBeforePrint(report::Band &, bool &) {}

} // namespace kuvo::budgets
