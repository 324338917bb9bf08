#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/querydataset.h"

#include <stdexcept>

namespace kuvo::budgets_quick_fiebdc {
namespace {

core::TDBKUVO &coreConectado()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The FIEBDC costs need the connected core data module.");
    return *core;
}

} // namespace

TFIEBDCMaterialsDm *TFIEBDCMaterialsDm::s_instance = nullptr;

TFIEBDCMaterialsDm::TFIEBDCMaterialsDm(QObject *parent) : TFIEBDCMaterialsDm(coreConectado(), parent) {}

TFIEBDCMaterialsDm::TFIEBDCMaterialsDm(core::TDBKUVO &core, QObject *parent) : QObject(parent), m_core(core)
{
    setObjectName(QStringLiteral("FIEBDCMaterialsDm"));
    db::Connection &c = core.dbKuvoConst2();
    auto crear = [&](const char *nombre) {
        auto q = std::make_unique<db::QueryDataset>(c);
        q->setObjectName(QLatin1String(nombre));
        q->setReadOnly(true);
        return q;
    };
    m_materialData = crear("MaterialDataQu");
    m_matDetall = crear("MatDetallQu");
    m_materialTotals = crear("MaterialTotalsQu");
    m_numMaterials = crear("NumMaterialsQu");
    m_materials = crear("Materials");
    m_maObra = crear("MaObra");
    m_operacions = crear("Operacions");
    m_renProyBaseRpt = crear("RenProyBaseRptQu");
    if (!s_instance)
        s_instance = this;
}

TFIEBDCMaterialsDm::~TFIEBDCMaterialsDm()
{
    if (s_instance == this)
        s_instance = nullptr;
}

QString TFIEBDCMaterialsDm::Condicion_Tipo_Coste(TipoCoste) { return {}; }
db::SqlStatement TFIEBDCMaterialsDm::Condicion_Filtro(const TFiltre &) { return {}; }
db::SqlStatement TFIEBDCMaterialsDm::Consulta_Costes(int, TipoCoste, const TFiltre &, int, int) { return {}; }
db::SqlStatement TFIEBDCMaterialsDm::Consulta_Desglose(int, TipoCoste, int) { return {}; }
db::SqlStatement TFIEBDCMaterialsDm::Consulta_Totales(TipoCoste, int) { return {}; }
db::SqlStatement TFIEBDCMaterialsDm::Consulta_Num_Materiales(TipoCoste, int) { return {}; }
db::SqlStatement TFIEBDCMaterialsDm::Consulta_Informe(TipoCoste, int) { return {}; }
db::SqlStatement TFIEBDCMaterialsDm::Consulta_Informe(int, TipoCoste, const TFiltre &, int) { return {}; }
void TFIEBDCMaterialsDm::Abrir_Costes(int nivel, TipoCoste tipo, const TFiltre &)
{
    NivelCostes = nivel;
    TipoActual = tipo;
}
void TFIEBDCMaterialsDm::Cerrar_Costes() {}
void TFIEBDCMaterialsDm::Abrir_Num_Materiales(TipoCoste) {}
void TFIEBDCMaterialsDm::Cerrar_Num_Materiales() {}
std::optional<int> TFIEBDCMaterialsDm::Num_Materiales(const QString &, int, int, int) const { return std::nullopt; }
QString TFIEBDCMaterialsDm::Prefijo_Estado(const db::Dataset &) const { return {}; }
QString TFIEBDCMaterialsDm::Texto_Estado(const db::Dataset &) const { return {}; }
void TFIEBDCMaterialsDm::Abrir_Informe(TipoCoste, const TFiltre &) {}
void TFIEBDCMaterialsDm::Cerrar_Informe() {}
int TFIEBDCMaterialsDm::Aplicar_Precio(TipoCoste, const QString &, double, const AmbitoPrecio &, const ProgresoPrecio &)
{
    return 0;
}
QString TFIEBDCMaterialsDm::Codigo_Posicion(const db::Dataset &, int) const { return {}; }
void TFIEBDCMaterialsDm::MaterialDataQuCalcFields(db::Dataset &) {}
void TFIEBDCMaterialsDm::MatDetallQuCalcFields(db::Dataset &) {}
void TFIEBDCMaterialsDm::RenProyBaseRptQuCalcFields(db::Dataset &) {}
int TFIEBDCMaterialsDm::proyectoActual() const { return 0; }
void TFIEBDCMaterialsDm::leerProyecto() {}
void TFIEBDCMaterialsDm::abrirTotales(TipoCoste) {}
void TFIEBDCMaterialsDm::calcularPrecios(db::Dataset &, bool) const {}
void TFIEBDCMaterialsDm::calcularRepercusion(db::Dataset &) const {}

} // namespace kuvo::budgets_quick_fiebdc
