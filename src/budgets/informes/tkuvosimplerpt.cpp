#include "budgets/informes/tkuvosimplerpt.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/dataset.h"
#include "platform/report/columns.h"

namespace kuvo::budgets {

TKuvoSimpleRpt::TKuvoSimpleRpt() : InformePresupuesto(false, tr("PROPIEDAD"), 633, 28, 87)
{
    construirTotalesExt(89);
    // The value columns take the whole width unless the caller says otherwise.
    Establecer_Columnas(17, 0, 17, 719);
    m_detalle = &m_informe.band(report::BandKind::Detail, QStringLiteral("Band_Detalle"));
    m_detalle->height = kAltoDetalle;
    Establecer_Interno(false);
    Establecer_Totales(false);
}

TKuvoSimpleRpt::~TKuvoSimpleRpt() = default;

void TKuvoSimpleRpt::Establecer_Fuente_Detalle(int puntos)
{
    InformePresupuesto::Establecer_Fuente_Detalle(puntos);
    m_detalle->height = puntos * static_cast<int>(kAltoDetalle) / 10;
    tamanoFuente(*m_detalle, puntos);
    for (const auto &e : m_detalle->elements())
        e->top = puntos * static_cast<int>(kArribaValores) / 10;
}

void TKuvoSimpleRpt::Establecer_Interno(bool interno)
{
    m_interno = interno;
    Mostrar_Datos_Obra(interno);
    Mostrar_Totales_Ext(!interno);
}

void TKuvoSimpleRpt::Mostrar_Datos_Obra(bool mostrar) { m_obraProp->enabled = mostrar; }

void TKuvoSimpleRpt::setDataset(db::Dataset *filas) { m_informe.dataset = filas; }

void TKuvoSimpleRpt::QREPORTBeforePrint(report::Report &informe) { InformePresupuesto::QREPORTBeforePrint(informe); }

void TKuvoSimpleRpt::Ajustar_Columnas_Totales()
{
    if (m_ajustado)
        return;
    m_ajustado = true;
    core::TDBKUVO *dm = core::TDBKUVO::instance();
    const bool abreviado = m_textosComoMemo && dm && dm->TextoAbreviado;
    const double arriba = m_fDetalle * static_cast<int>(kArribaValores) / 10;
    OpcionesColumnas opciones;
    opciones.columnasDato = true;
    ColumnasListado col(rango(), opciones);
    // Text columns read the dataset; long descriptions are justified.
    BandaValores filas{m_detalle, &core::TRptField::ExprDetalle, arriba, fuente(m_fDetalle)};
    filas.datos = m_informe.dataset.data();
    filas.estirar = !abreviado;
    filas.justificarDescripcion = m_textosComoMemo;
    const std::vector<BandaValores> bandas{
        filas, {&m_proyecto->footer(), &core::TRptField::ExprProyecto, 7, std::nullopt, true}};
    col.crear(CamposDetalle, *m_cabecera, *m_cabecera3, fuente(m_fTitulo, true), bandas);
    col.ajustarValores(m_lineaProyecto);
    col.crearTotales(CamposTotales, *m_totales, *m_lineaTotales, *m_lineaTitulo, fuente(m_fTotales, true),
                     m_informe.dataset.data());
}

} // namespace kuvo::budgets
