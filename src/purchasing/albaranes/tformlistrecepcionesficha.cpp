#include "purchasing/albaranes/tformlistrecepcionesficha.h"

#include "purchasing/albaranes/consultaalbaranes.h"
#include "purchasing/stock/documentosstock.h"

#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QDate>

namespace kuvo::purchasing {

namespace {

constexpr double AltoFila = 14;
constexpr double Hueco = 4;
// The quantity and pending columns are as wide as the material grows when the pending one goes.
constexpr double AnchoCantidad = 76;
constexpr double Ensanche = AnchoCantidad + Hueco;

QFont arial(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

struct Columna {
    const char *nombre; // the element's name after "lb" and "qr"
    const char *campo;
    double ancho;       // 0: what the others leave
    const char *mascara;
};

const Columna Columnas[] = {
    {"RefProveedor", "RefMatProveedor", 90, nullptr}, {"Unidad", "Unidad", 36, nullptr},
    {"Material", "DescMaterial", 0, nullptr},         {"Cantidad", "Cantidad", AnchoCantidad, "#,##0.00"},
    {"Pendiente", "CantidadPendiente", AnchoCantidad, "#,##0.00"}, {"Precio", "Precio", 64, "#,##0.00##"},
    {"Dto1", "Dto1", 40, "#,##0.00"},                 {"Dto2", "Dto2", 40, "#,##0.00"},
    {"Total", "Total", 70, "#,##0.00"},
};

} // namespace

TFormListRecepcionesFicha::TFormListRecepcionesFicha()
    : m_cabecera(std::make_unique<db::QueryDataset>(projects::Conexion_Maestros())),
      m_lineas(std::make_unique<db::QueryDataset>(projects::Conexion_Maestros()))
{
    m_cabecera->setObjectName(QStringLiteral("qrCabecera"));
    m_cabecera->setReadOnly(true);
    m_lineas->setObjectName(QStringLiteral("qrLineas"));
    m_lineas->setReadOnly(true);
    montar();
}

TFormListRecepcionesFicha::~TFormListRecepcionesFicha() = default;

void TFormListRecepcionesFicha::montar()
{
    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = r.topMargin = 6.35;
    r.bottomMargin = 12.7;
    r.font = arial(8);
    r.dataset = m_lineas.get();
    r.printIfEmpty = true;

    report::Band &cabecera = r.pageHeader();
    cabecera.height = 176;
    core::AnadirLogoInforme(cabecera);
    m_titulo = &core::AnadirTituloInforme(cabecera, QString());
    const double ancho = 470;
    const char *rotulos[] = {"laDocumento", "laFecha", "laOrigen", "laDestino"};
    for (int i = 0; i < 4; ++i) {
        report::Element &e = cabecera.addLabel(QString(), r.contentWidth() - ancho, 84 + i * 18, ancho, 16,
                                               QLatin1String(rotulos[i]));
        e.font = arial(10);
        e.alignment = Qt::AlignRight | Qt::AlignTop;
    }

    report::Band &titulos = r.columnHeader();
    titulos.height = AltoFila + 6;
    report::Band &detalle = r.detail();
    detalle.height = AltoFila + 2;
    double fijos = 0;
    for (const Columna &c : Columnas)
        fijos += c.ancho + Hueco;
    double x = 0;
    for (const Columna &c : Columnas) {
        const double w = c.ancho > 0 ? c.ancho : r.contentWidth() - fijos + Hueco;
        const QString nombre = QLatin1String(c.nombre);
        report::Element &t = titulos.addLabel(QString(), x, 2, w, AltoFila, QStringLiteral("lb") + nombre);
        t.font = arial(8, true);
        report::Element &v = detalle.addField(m_lineas.get(), QLatin1String(c.campo), x, 1, w, AltoFila,
                                              QStringLiteral("qr") + nombre);
        v.font = arial(8);
        if (c.mascara) {
            v.mask = QLatin1String(c.mascara);
            v.alignment = t.alignment = Qt::AlignRight | Qt::AlignTop;
        } else if (c.ancho <= 0) {
            v.wordWrap = true;
            v.autoStretch = true;
        }
        x += w + Hueco;
    }
    report::Element &linea = titulos.add(report::ElementKind::Line, QStringLiteral("lnTitulos"));
    linea.left = 0;
    linea.top = AltoFila + 3;
    linea.width = r.contentWidth();
    linea.height = 0;

    report::Band &suma = r.summary();
    suma.height = AltoFila + 10;
    report::Element &raya = suma.add(report::ElementKind::Line, QStringLiteral("lnSuma"));
    raya.left = r.contentWidth() - 160;
    raya.top = 3;
    raya.width = 160;
    raya.height = 0;
    report::Element &total = suma.addExpression("SUM(Total)", r.contentWidth() - 70, 8, 70, AltoFila,
                                                QStringLiteral("qrSumaTotal"));
    total.mask = QStringLiteral("#,##0.00");
    total.font = arial(8, true);
    total.alignment = Qt::AlignRight | Qt::AlignTop;

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    core::AnadirPieInforme(pie);
}

void TFormListRecepcionesFicha::rotular()
{
    const std::pair<const char *, QString> titulos[] = {
        {"RefProveedor", tr("Ref. Proveedor")}, {"Unidad", tr("Ud.")},     {"Material", tr("Material")},
        {"Cantidad", tr("Cantidad")},           {"Pendiente", tr("Pendiente")}, {"Precio", tr("Precio")},
        {"Dto1", tr("Dto1")},                   {"Dto2", tr("Dto2")},      {"Total", tr("Total")}};
    for (const auto &[nombre, titulo] : titulos)
        m_informe.findElement(QStringLiteral("lb") + QLatin1String(nombre))->text = titulo;

    const db::QueryDataset &c = *m_cabecera;
    const bool hay = c.isActive() && !c.isEmpty();
    const int tipo = hay ? c.field("TipoMov").asInt() : ProveedorAObra;
    const QString proveedor = tr("Proveedor: ", "IDS_4") + c.field("NomProveedor").asString().trimmed();
    const QString proyecto = tr("Proyecto: ", "IDS_5");
    const QString almacen = tr("Almacén: ", "IDS_12");
    QString documento = tr("Albarán: ", "IDS_1") + c.field("RefProveedor").asString().trimmed();
    const int pedido = c.field("PedidoAsociado").asInt();
    const QString clcPedido = pedido != 0 ? QString::number(pedido) : c.field("COD_ALBARAN_CLIENTE").asString().trimmed();
    QString titulo, origen, destino;
    switch (tipo) {
    case ProveedorAAlmacen:
        titulo = tr("Albarán entregado en almacén", "IDS_7");
        origen = proveedor;
        destino = almacen + c.field("DescAlmacenDestino").asString().trimmed();
        break;
    case ObraAProveedor:
        titulo = tr("Devolución a proveedor desde obra", "IDS_14");
        origen = proyecto + c.field("DescProyectoOrigen").asString().trimmed();
        destino = proveedor;
        break;
    case AlmacenAProveedor:
        titulo = tr("Devolución a proveedor desde almacén", "IDS_19");
        origen = almacen + c.field("DescAlmacenOrigen").asString().trimmed();
        destino = proveedor;
        break;
    default:
        titulo = tr("Albarán entregado en obra", "IDS_0");
        origen = proveedor;
        destino = proyecto + c.field("DescProyectoDestino").asString().trimmed();
        break;
    }
    if ((tipo == ProveedorAObra || tipo == ProveedorAAlmacen) && !clcPedido.isEmpty())
        documento += tr(" - Pedido nº: ", "IDS_3") + clcPedido;
    m_titulo->text = titulo;
    m_informe.title = titulo;
    m_informe.findElement(QStringLiteral("laDocumento"))->text = documento;
    m_informe.findElement(QStringLiteral("laFecha"))->text =
        tr("Fecha: ", "IDS_6") + c.field("Fecha").asDate().toString(QStringLiteral("dd/MM/yyyy"));
    m_informe.findElement(QStringLiteral("laOrigen"))->text = origen;
    m_informe.findElement(QStringLiteral("laDestino"))->text = destino;
}

void TFormListRecepcionesFicha::Preparar(int idMovAlmacen)
{
    db::SqlStatement cab(QLatin1String(albaranes::SelectAlbaranes) + QStringLiteral("WHERE m.IdMovAlmacen = :1"));
    m_cabecera->close();
    m_cabecera->setSql(cab.bind("1", idMovAlmacen));
    m_cabecera->open();
    db::SqlStatement lin("SELECT * FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :1 ORDER BY IdLinMovAlmacen");
    m_lineas->close();
    m_lineas->setSql(lin.bind("1", idMovAlmacen));
    m_lineas->open();

    // Without anything pending the quantity takes the pending column's place and the material
    // the quantity's.
    db::SqlStatement pendientes("SELECT COUNT(*) FROM BD_MOVSALMACENLIN WHERE (IdMovAlmacen = :1) AND "
                                "(CantidadPendiente <> 0)");
    const bool hayPendiente = projects::Conexion_Maestros().scalar(pendientes.bind("1", idMovAlmacen)).toInt() > 0;
    for (const char *banda : {"lb", "qr"}) {
        const QString b = QLatin1String(banda);
        report::Element *pendiente = m_informe.findElement(b + QStringLiteral("Pendiente"));
        report::Element *cantidad = m_informe.findElement(b + QStringLiteral("Cantidad"));
        report::Element *material = m_informe.findElement(b + QStringLiteral("Material"));
        pendiente->enabled = hayPendiente;
        const double sitioCantidad = pendiente->left - (hayPendiente ? Ensanche : 0);
        const double anchoMaterial = sitioCantidad - Hueco - material->left;
        cantidad->left = sitioCantidad;
        material->width = anchoMaterial;
    }
    rotular();
}

std::shared_ptr<report::Document> TFormListRecepcionesFicha::Documento()
{
    rotular();
    return report::layOut(m_informe);
}

void TFormListRecepcionesFicha::Imprimir_Albaran(int idMovAlmacen, QWidget *)
{
    TFormListRecepcionesFicha listado;
    listado.Preparar(idMovAlmacen);
    core::MostrarPreview(listado.Documento(), true);
}

} // namespace kuvo::purchasing
