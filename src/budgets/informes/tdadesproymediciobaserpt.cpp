#include "budgets/informes/tdadesproymediciobaserpt.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/report/layout.h"

namespace kuvo::budgets {

TDadesProyMedicioBaseRpt::TDadesProyMedicioBaseRpt() = default;
TDadesProyMedicioBaseRpt::~TDadesProyMedicioBaseRpt() = default;

void TDadesProyMedicioBaseRpt::Lbl_Titulo(const QString &titulo) { m_informe.title = titulo; }
QString TDadesProyMedicioBaseRpt::Titulo() const { return m_informe.title; }
void TDadesProyMedicioBaseRpt::Establecer_Columnas(int fijaIzquierda, int fijaAncho, int valoresIzquierda, int valoresAncho)
{
    m_fijaIzq = fijaIzquierda;
    m_fijaAncho = fijaAncho;
    m_valIzq = valoresIzquierda;
    m_valAncho = valoresAncho;
}
void TDadesProyMedicioBaseRpt::Establecer_Fuente_Titulo(int puntos) { m_fTitulo = puntos; }
void TDadesProyMedicioBaseRpt::Establecer_Fuente_Detalle(int puntos) { m_fDetalle = puntos; }
void TDadesProyMedicioBaseRpt::Establecer_Fuente_Totales(int puntos) { m_fTotales = puntos; }
void TDadesProyMedicioBaseRpt::Establecer_Fuente_Cabeceras(int puntos) { m_fCabeceras = puntos; }
void TDadesProyMedicioBaseRpt::Establecer_Fuente_Pies(int puntos) { m_fPies = puntos; }
void TDadesProyMedicioBaseRpt::Establecer_Interno(bool interno) { m_interno = interno; }
void TDadesProyMedicioBaseRpt::Ocultar_Datos_Obra(bool) {}
void TDadesProyMedicioBaseRpt::Mostrar_Totales_Ext(bool mostrar) { m_conTotalesExt = mostrar; }
void TDadesProyMedicioBaseRpt::Mostrar_Totales(bool mostrar) { Establecer_Totales(mostrar); }
void TDadesProyMedicioBaseRpt::Establecer_Totales(bool totales) { m_conTotales = totales; }
void TDadesProyMedicioBaseRpt::Desactivar_Totales(bool desactivar) { m_desactivarTotales = desactivar; }
void TDadesProyMedicioBaseRpt::Ocultar_Datos_Propiedad(bool ocultar) { m_ocultarPropiedad = ocultar; }
void TDadesProyMedicioBaseRpt::Establecer_Sin_Medicion(bool sinMedicion) { m_sinMedicion = sinMedicion; }
void TDadesProyMedicioBaseRpt::Mostrar_Mediciones(bool mostrar) { m_mostrarMediciones = mostrar; }
void TDadesProyMedicioBaseRpt::Mostrar_Pie_Medicion(bool mostrar) { m_pieMedicion = mostrar; }
void TDadesProyMedicioBaseRpt::Expresion_Pie_Medicion(const report::ExpressionText &, const QString &) {}
void TDadesProyMedicioBaseRpt::Texto_Abreviado(bool abreviado) { m_abreviado = abreviado; }
void TDadesProyMedicioBaseRpt::Establecer_Nivel(int nivel) { m_nivel = nivel; }
void TDadesProyMedicioBaseRpt::Capitulos_Por_Pagina(bool porPagina) { m_capitulosPorPagina = porPagina; }
void TDadesProyMedicioBaseRpt::Totales_Con_Letras(bool conLetras) { m_totalesLetras = conLetras; }
void TDadesProyMedicioBaseRpt::Totales_Capitulo_Con_Letras(bool conLetras) { m_totalesCapituloLetras = conLetras; }
void TDadesProyMedicioBaseRpt::Imprimir_Ley_LOPD(bool imprimir) { m_imprimirLey = imprimir; }
void TDadesProyMedicioBaseRpt::Firmas(bool) {}
void TDadesProyMedicioBaseRpt::Ajustar_Columnas_Totales() { m_ajustado = true; }
void TDadesProyMedicioBaseRpt::setDataset(db::Dataset *lineas) { m_informe.dataset = lineas; }
void TDadesProyMedicioBaseRpt::setSubDetalle(db::Dataset *) {}
std::shared_ptr<report::Document> TDadesProyMedicioBaseRpt::Generar() { return report::layOut(m_informe); }
void TDadesProyMedicioBaseRpt::Preview() { core::MostrarPreview(Generar(), true); }
QString TDadesProyMedicioBaseRpt::TextoLeyLOPD() { return {}; }
void TDadesProyMedicioBaseRpt::FormCreate() {}
void TDadesProyMedicioBaseRpt::QREPORTBeforePrint(report::Report &) {}
void TDadesProyMedicioBaseRpt::QREPORTPreview(report::Document &) {}
void TDadesProyMedicioBaseRpt::UBaseHeaderBndBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::CapituloHeaderBndBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::UObraHeaderBndBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::SubDetailBndBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::Band_TotalesBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::TotalUOBndBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::TotalCapBndBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::TotalUBBndBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::QRCBTotalLetrasBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::QRCBTotalLetrasCertifBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::QRCBObservacionesBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::QRCBObsCertifBeforePrint(report::Band &, bool &) {}
void TDadesProyMedicioBaseRpt::CBLeyLOPDBeforePrint(report::Band &, bool &) {}
QFont TDadesProyMedicioBaseRpt::fuente(int puntos, bool negrita)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}
QString TDadesProyMedicioBaseRpt::proyecto(const char *) { return {}; }
QString TDadesProyMedicioBaseRpt::configuracion(const char *) { return {}; }
void TDadesProyMedicioBaseRpt::construir() {}

} // namespace kuvo::budgets
