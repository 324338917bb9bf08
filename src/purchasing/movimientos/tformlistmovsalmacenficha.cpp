/*
 * Builds and previews the print of one stored movement. Preparar reads its header row and its
 * lines, then makes a report whose columns depend on the movement's type; rotular writes the
 * captions and header texts, and Documento lays the pages out. Imprimir runs these steps in order
 * on an object of its own. There is no report until Preparar has returned true, so Documento and
 * informe() must wait for that.
 */
#include "purchasing/movimientos/tformlistmovsalmacenficha.h"

#include "purchasing/albaranes/consultaalbaranes.h"
#include "purchasing/comun/listadocompras.h"
#include "purchasing/movimientos/movimientosalmacen.h"

#include "core/informes/tfrm_preview.h"
#include "core/lib/mensajes.h"
#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QDate>

namespace kuvo::purchasing {

TFormListMovsAlmacenFicha::TFormListMovsAlmacenFicha()
    : m_cabecera(std::make_unique<db::QueryDataset>(projects::Conexion_Maestros())),
      m_lineas(std::make_unique<db::QueryDataset>(projects::Conexion_Maestros()))
{
    m_cabecera->setObjectName(QStringLiteral("qrCabecera"));
    m_cabecera->setReadOnly(true);
    m_lineas->setObjectName(QStringLiteral("qrLineas"));
    m_lineas->setReadOnly(true);
}

TFormListMovsAlmacenFicha::~TFormListMovsAlmacenFicha() = default;

bool TFormListMovsAlmacenFicha::Preparar(int idMovAlmacen)
{
    // The movement's header has the notes' joins: the same select serves.
    db::SqlStatement cab(QLatin1String(albaranes::SelectAlbaranes) + QStringLiteral("WHERE m.IdMovAlmacen = :1"));
    m_cabecera->close();
    m_cabecera->setSql(cab.bind("1", idMovAlmacen));
    m_cabecera->open();
    // A missing movement ends here with no report made, which is why callers must stop on false.
    if (m_cabecera->isEmpty())
        return false;
    // The line number gives the order, the same one in which the movement's window loads its
    // lines.
    db::SqlStatement lin("SELECT * FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :1 ORDER BY IdLinMovAlmacen");
    m_lineas->close();
    m_lineas->setSql(lin.bind("1", idMovAlmacen));
    m_lineas->open();
    // The type has to be known before the report is made: it picks the columns here and the texts
    // in rotular.
    m_tipo = m_cabecera->field("TipoMov").asInt();
    // Each call starts a new report, as the columns may differ from the last one; m_titulo pointed
    // into the old report and is set again by either branch.
    m_informe = std::make_unique<report::Report>();
    const std::initializer_list<const char *> lineas{"laDocumento", "laOrigen", "laDestino", "laFecha"};
    if (movimientos::Es_Regularizacion(m_tipo))
        m_titulo = &listado_compras::Montar(*m_informe, m_lineas.get(),
                                            {{"Unidad", "Unidad", 36},
                                             {"Material", "DescMaterial", 0},
                                             {"StockActual", "StockActual", 90, "#,##0.00"},
                                             {"StockCorrecto", "StockCorrecto", 90, "#,##0.00"}},
                                            lineas);
    else
        m_titulo = &listado_compras::Montar(
            *m_informe, m_lineas.get(),
            {{"Unidad", "Unidad", 36}, {"Material", "DescMaterial", 0}, {"Cantidad", "Cantidad", 90, "#,##0.00"}},
            lineas);
    rotular();
    return true;
}

void TFormListMovsAlmacenFicha::rotular()
{
    // The captions cover both layouts, although a transfer has no stock columns and a count has no
    // Cantidad.
    listado_compras::Rotular(*m_informe, {{"Unidad", tr("Ud.")},
                                          {"Material", tr("Material")},
                                          {"Cantidad", tr("Cantidad")},
                                          {"StockActual", tr("Stock actual")},
                                          {"StockCorrecto", tr("Stock correcto")}});
    const db::QueryDataset &c = *m_cabecera;
    const auto texto = [&c](const char *campo) { return c.field(QLatin1String(campo)).asString().trimmed(); };
    const movimientos::TextosMovimiento t =
        movimientos::Textos_Movimiento(m_tipo, texto("DescProyectoOrigen"), texto("DescAlmacenOrigen"),
                                       texto("DescProyectoDestino"), texto("DescAlmacenDestino"));
    const QString &titulo = t.tipo;
    const QString &origen = t.origen;
    // A count prints its one place.
    const QString destino = movimientos::Es_Regularizacion(m_tipo) ? QString() : t.destino;
    m_titulo->text = titulo;
    m_informe->title = titulo;
    m_informe->findElement(QStringLiteral("laDocumento"))->text = tr("Ref.: ", "IDS_11") + texto("RefProveedor");
    m_informe->findElement(QStringLiteral("laOrigen"))->text = origen;
    m_informe->findElement(QStringLiteral("laDestino"))->text = destino;
    m_informe->findElement(QStringLiteral("laFecha"))->text =
        tr("Fecha: ", "IDS_4") + c.field("Fecha").asDate().toString(QStringLiteral("dd/MM/yyyy"));
}

std::shared_ptr<report::Document> TFormListMovsAlmacenFicha::Documento()
{
    // Repeated after the call in Preparar, so that a language changed in between still reaches the
    // page.
    rotular();
    return report::layOut(*m_informe);
}

void TFormListMovsAlmacenFicha::Imprimir(int idMovAlmacen, QWidget *)
{
    TFormListMovsAlmacenFicha listado;
    if (!listado.Preparar(idMovAlmacen)) {
        // The message is looked up in the context of the movement's window, which shows the same
        // text under the same "IDS_11"; in this class that key belongs to the reference caption.
        core::MostrarMensajeInfo(QCoreApplication::translate("kuvo::purchasing::TFormMovimientosAlmacenFicha",
                                                             "Movimiento inexistente. ", "IDS_11"));
        return;
    }
    core::MostrarPreview(listado.Documento(), true);
}

} // namespace kuvo::purchasing
