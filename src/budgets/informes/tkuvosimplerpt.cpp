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
    const bool abreviado = dm && dm->TextoAbreviado;
    const double arriba = m_fDetalle * static_cast<int>(kArribaValores) / 10;
    QList<report::Element *> superiores, titulos, valores, proyecto;
    for (const core::TRptField &c : CamposDetalle) {
        const bool dato = c.Alineacion == kColumnaDato;
        tituloSuperior(superiores, c);
        titulos << &tituloColumna(c, dato ? Qt::AlignLeft : Qt::AlignRight);
        report::Element *v = nullptr;
        if (dato) {
            // The field's own text: long descriptions justified, the rest with the mask.
            const QString nombre = c.ExprDetalle.text();
            v = &m_detalle->addField(m_informe.dataset.data(), nombre, 0, arriba, c.Ancho, 14);
            const bool memo = nombre.compare(u"DESCRIP", Qt::CaseInsensitive) == 0
                              || nombre.compare(u"DESCRI", Qt::CaseInsensitive) == 0;
            v->alignment = (memo ? Qt::AlignJustify : Qt::AlignLeft) | Qt::AlignTop;
            v->autoStretch = !abreviado;
            v->wordWrap = !abreviado;
        } else if (c.ExprDetalle.isEmpty()) {
            v = &m_detalle->addLabel({}, 0, arriba, c.Ancho, 14);
        } else {
            v = &m_detalle->addExpression(c.ExprDetalle, 0, arriba, c.Ancho, 14);
            v->alignment = Qt::AlignRight | Qt::AlignTop;
        }
        v->mask = c.Mascara;
        v->font = fuente(m_fDetalle);
        valores << v;
        report::Band &pie = m_proyecto->footer();
        if (pie.enabled) {
            report::Element &p = c.ExprProyecto.isEmpty() ? pie.addLabel({}, 0, 7, c.Ancho, 14)
                                                          : pie.addExpression(c.ExprProyecto, 0, 7, c.Ancho, 14);
            p.mask = c.Mascara;
            p.alignment = Qt::AlignRight | Qt::AlignTop;
            p.resetAfterPrint = true;
            proyecto << &p;
        }
    }
    distribuirValores({&titulos, &superiores, &valores, &proyecto});
    construirTotales(-1, true);
}

} // namespace kuvo::budgets
