#include "purchasing/facturas/tformlistfacturas.h"

#include "purchasing/comun/listadocompras.h"

#include "platform/db/connection.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <utility>
#include <vector>

namespace kuvo::purchasing {
namespace {

const char *const kMascara = "#,##0.00";

// The title and the selection's caption in the page header.
void rotular(report::Report &r, report::Element *titulo, const QString &texto, const QString &criterios)
{
    titulo->text = texto;
    r.title = texto;
    r.findElement(QStringLiteral("laCriterioSeleccion"))->text = criterios;
}

} // namespace

TFormListFacturasRelacion::TFormListFacturasRelacion()
    : m_query(std::make_unique<db::QueryDataset>(projects::Conexion_Maestros()))
{
    m_query->setObjectName(QStringLiteral("qrListado"));
    m_query->setReadOnly(true);
    facturas_prov::Anadir_Importes_Firmados(*m_query);
    m_query->addCalculatedField(QStringLiteral("clcProveedor"), db::FieldType::String, 120);
    const auto firmar = m_query->onCalcFields;
    m_query->onCalcFields = [firmar](db::Dataset &d) {
        firmar(d);
        d.field("clcProveedor").setValue(d.field("NifProveedor").asString().trimmed() + QStringLiteral(" - ")
                                         + d.field("NomProveedor").asString().trimmed());
    };
    m_titulo = &listado_compras::Montar(
        m_informe, m_query.get(),
        {{"Fecha", "FechaFactura", 46}, {"Proveedor", "clcProveedor", 0}, {"Proyecto", "DescProyecto", 70},
         {"Cuenta", "CuentaContrapartida", 34}, {"Factura", "RefFactura", 52},
         {"Importe", "calcBaseImponible", 50, kMascara}, {"PcIva", "Iva", 24, kMascara},
         {"TotalIva", "calcTotalIva", 44, kMascara}, {"PcIrpf", "Irpf", 24, kMascara},
         {"TotalIrpf", "calcTotalIrpf", 44, kMascara}, {"Total", "calcTotalFactura", 52, kMascara}},
        {"laCriterioSeleccion"});
    for (const auto &[columna, campo] :
         {std::pair{"Importe", "calcBaseImponible"}, std::pair{"TotalIva", "calcTotalIva"},
          std::pair{"TotalIrpf", "calcTotalIrpf"}, std::pair{"Total", "calcTotalFactura"}})
        listado_compras::Anadir_Suma(m_informe, columna, campo);
}

TFormListFacturasRelacion::~TFormListFacturasRelacion() = default;

void TFormListFacturasRelacion::Preparar(const facturas_prov::CriteriosFacturasProv &criterios)
{
    m_query->close();
    m_query->setSql(facturas_prov::Sentencia_Facturas(criterios));
    m_query->open();
    rotular(m_informe, m_titulo, tr("Facturas de proveedores"), criterios.texto);
    listado_compras::Rotular(m_informe, {{"Fecha", tr("Fecha")}, {"Proveedor", tr("Proveedor")},
                                         {"Proyecto", tr("Proyecto")}, {"Cuenta", tr("Nº Cta.")},
                                         {"Factura", tr("Factura")}, {"Importe", tr("Importe")},
                                         {"PcIva", tr("%IVA")}, {"TotalIva", tr("T. IVA")}, {"PcIrpf", tr("%IRPF")},
                                         {"TotalIrpf", tr("T. IRPF")}, {"Total", tr("T. Factura")}});
}

std::shared_ptr<report::Document> TFormListFacturasRelacion::Documento() { return report::layOut(m_informe); }

TFormListFacturasRelacionAcum::TFormListFacturasRelacionAcum(bool modelo347)
    : m_347(modelo347), m_filas(std::make_unique<db::MemDataset>())
{
    m_filas->setObjectName(QStringLiteral("tbAcumulados"));
    m_filas->addField(QStringLiteral("Proveedor"), db::FieldType::String, 120);
    m_filas->addField(QStringLiteral("Cuenta"), db::FieldType::String, 7);
    for (const char *c : {"SumaImporte", "SumaIva", "SumaIrpf", "SumaTotalFactura"})
        m_filas->addField(QLatin1String(c), db::FieldType::Money);
    m_titulo = &listado_compras::Montar(m_informe, m_filas.get(),
                                        {{"Proveedor", "Proveedor", 0}, {"Cuenta", "Cuenta", 46},
                                         {"Importe", "SumaImporte", 70, kMascara}, {"Iva", "SumaIva", 64, kMascara},
                                         {"Irpf", "SumaIrpf", 64, kMascara}, {"Total", "SumaTotalFactura", 70, kMascara}},
                                        {"laCriterioSeleccion"});
    for (const auto &[columna, campo] : {std::pair{"Importe", "SumaImporte"}, std::pair{"Iva", "SumaIva"},
                                         std::pair{"Irpf", "SumaIrpf"}, std::pair{"Total", "SumaTotalFactura"}})
        listado_compras::Anadir_Suma(m_informe, columna, campo);
}

TFormListFacturasRelacionAcum::~TFormListFacturasRelacionAcum() = default;

bool TFormListFacturasRelacionAcum::Preparar(const facturas_prov::CriteriosFacturasProv &criterios)
{
    db::Connection &c = projects::Conexion_Maestros();
    const Money limite = facturas_prov::Limite_347();
    std::vector<QVariantList> tabla;
    for (const facturas_prov::AcumuladoProveedor &a : facturas_prov::Acumulados(c, criterios, m_347 ? &limite : nullptr)) {
        tabla.push_back({a.nif + QStringLiteral(" - ") + a.nombre, a.cuenta,
                         QVariant::fromValue(a.importe), QVariant::fromValue(a.iva), QVariant::fromValue(a.irpf),
                         QVariant::fromValue(a.total)});
    }
    m_filas->close();
    m_filas->openRows(tabla);
    m_filas->first();
    rotular(m_informe, m_titulo, tr("Facturas de proveedores"),
            criterios.texto + (m_347 ? tr(" Modelo 347.", "IDS_18") : tr(" Datos acumulados por proveedor. ", "IDS_17")));
    listado_compras::Rotular(m_informe, {{"Proveedor", tr("Proveedor")}, {"Cuenta", tr("Nº Cta.")},
                                         {"Importe", tr("Facturación")}, {"Iva", tr("Total IVA")},
                                         {"Irpf", tr("Total IRPF")}, {"Total", tr("Total")}});
    return !tabla.empty();
}

std::shared_ptr<report::Document> TFormListFacturasRelacionAcum::Documento() { return report::layOut(m_informe); }

} // namespace kuvo::purchasing
