#include "pricedb/operaciones/tablasoperaciones.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/imageneskuvo.h"
#include "core/lineas/tdatabasedm.h"
#include "platform/db/tabledataset.h"
#include "platform/db/keylessdataset.h"

#include <QScopeGuard>
#include <QSqlQuery>

#include <stdexcept>

namespace kuvo::pricedb {

// ROPERMATER has no key: its rows are found again by all their values. As a detail it keeps
// to the rows of its master's operation.
class TablasOperaciones::MaterialesOperacion : public db::KeylessDataset {
public:
    MaterialesOperacion(db::Connection &c, const char *nombre) : db::KeylessDataset(c, QStringLiteral("ROPERMATER"))
    {
        setObjectName(QLatin1String(nombre));
        setOrder(QStringLiteral("CODOPE;OPC;CODMAT"));
    }

protected:
    void setMasterValues(const QStringList &columnas, const QVariantList &valores) override
    {
        setCondition(columnas.value(0), valores.value(0));
    }
};

namespace {

std::unique_ptr<db::TableDataset> tabla(core::TDBKUVO &core, const char *table, const char *name)
{
    auto t = std::make_unique<db::TableDataset>(core.dbKuvoConst2(), QString::fromLatin1(table));
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

void camposMaterial(db::Dataset &material)
{
    material.addCalculatedField(QStringLiteral("RendToOpen"), db::FieldType::Float);
    material.addCalculatedField(QStringLiteral("DescripOpen"), db::FieldType::String, 100);
}

const db::SqlStatement &condicionGrupos()
{
    static const db::SqlStatement s("IDGRUP = 2 AND IDFAMILIA = 3");
    return s;
}

} // namespace

TablasOperaciones::TablasOperaciones(core::TDBKUVO &core, QObject *parent)
    : QObject(parent), m_core(core), m_rendMobra(tabla(core, "BD_RMOBRA", "rend_mobra")),
      m_bdOper(tabla(core, "BD_UOPER", "bd_oper")), m_bdOperacions(tabla(core, "BD_UOPER", "BDOperacions")),
      m_rOperMater(tabla(core, "ROPERMATER", "ROperMater")),
      m_rOperMaterManual(std::make_unique<MaterialesOperacion>(core.dbKuvoConst2(), "ROperMaterManual")),
      m_quRoperMater(std::make_unique<MaterialesOperacion>(core.dbKuvoConst2(), "quRoperMater")),
      m_operacioGrup(tabla(core, "PARAMDETALL", "OperacioGrup")),
      m_operacioUsuari(tabla(core, "OPERACIOUSUARI", "OperacioUsuari"))
{
    setObjectName(QStringLiteral("TablasOperaciones"));
    if (!core.connected())
        throw std::logic_error("The operation datasets need the connected core data module.");

    m_rendMobra->setIndexFields(QStringLiteral("CODOPE"));
    m_rendMobra->beforeOpen = [this](db::Dataset &) { m_lectorHoras.Renovar(); };

    m_bdOper->onNewRecord = &TablasOperaciones::bd_operNewRecord;
    m_bdOper->beforePost = &TablasOperaciones::bd_operBeforePost;

    m_bdOperacions->setIndexFields(QStringLiteral("CODBAS;CODCAP;CODOBR;CODCAR;CODOPE"));
    m_bdOperacions->addCalculatedField(QStringLiteral("imgEsManual"), db::FieldType::Integer);
    m_bdOperacions->onCalcFields = &TablasOperaciones::BDOperacionsCalcFields;

    m_rOperMater->setIndexFields(QStringLiteral("CODOPE;OPC;CODMAT"));
    m_rOperMater->setReadOnly(true);
    camposMaterial(*m_rOperMater);
    m_rOperMater->beforeOpen = [this](db::Dataset &) { m_lectorMateriales.Renovar(); };
    m_rOperMater->onCalcFields = [this](db::Dataset &d) { ROperMaterCalcFields(d, m_lectorMateriales); };
    m_rOperMater->setMaster(m_bdOperacions.get(), QStringLiteral("CODOPE"));

    // The user's rows and the query's share their rules; each reads the key for itself.
    const auto reglas = [this](MaterialesOperacion &d, LectorEntregado &lector) {
        camposMaterial(d);
        for (const char *n : {"PreuClc", "CrMatClc", "TotalClc"})
            d.addCalculatedField(QLatin1String(n), db::FieldType::Float);
        d.beforeOpen = [&lector](db::Dataset &) { lector.Renovar(); };
        d.onCalcFields = [this, &lector](db::Dataset &m) { MaterialesCalcFields(m, lector); };
    };
    reglas(*m_rOperMaterManual, m_lectorManuales);
    m_rOperMaterManual->setMaster(m_bdOper.get(), QStringLiteral("CODOPE"));
    m_rOperMaterManual->setFilter([](const db::Dataset &m) {
        return m.field("esManual").asBool() && m.field("Opc").asString() == QLatin1String("D");
    });
    reglas(*m_quRoperMater, m_lectorConsulta);
    m_quRoperMater->setFilter([this](const db::Dataset &m) {
        const db::Field manual = m.field("esManual");
        return !manual.isNull() && manual.asBool() == m_manualConsulta && m.field("Opc").asString() == m_opcConsulta;
    });
    m_quRoperMater->onNewRecord = [this](db::Dataset &m) {
        MaterialesNewRecord(m);
        m.field("CodOpe").setValue(m_codopeConsulta);
    };
    m_rOperMaterManual->onNewRecord = [this](db::Dataset &m) {
        MaterialesNewRecord(m);
        // A detail's new row belongs to its master's operation.
        if (m_bdOper->isActive() && !m_bdOper->isEmpty())
            m.field("CodOpe").setValue(m_bdOper->field("CODOPE").value());
    };

    m_operacioGrup->setIndexFields(QStringLiteral("IDGRUP;IDFAMILIA;IDDETALL"));
    m_operacioGrup->beforeOpen = [](db::Dataset &d) {
        d.setFilter(db::Criteria::equals(QStringLiteral("IDGRUP"), 2) && db::Criteria::equals(QStringLiteral("IDFAMILIA"), 3));
    };
    m_operacioGrup->onNewRecord = [this](db::Dataset &d) { OperacioGrupNewRecord(d); };

    m_operacioUsuari->setIndexFields(QStringLiteral("IdOperacioGrup;IdOperacio"));
    m_operacioUsuari->setMaster(m_operacioGrup.get(), QStringLiteral("IDDETALL"), QStringLiteral("IdOperacioGrup"));
    m_operacioUsuari->onNewRecord = [this](db::Dataset &d) { OperacioUsuariNewRecord(d); };
}

TablasOperaciones::~TablasOperaciones() = default;

db::KeylessDataset &TablasOperaciones::ROperMaterManual()
{
    return *m_rOperMaterManual;
}

db::KeylessDataset &TablasOperaciones::quRoperMater()
{
    return *m_quRoperMater;
}

void TablasOperaciones::Abrir_quRoperMater(const QString &codope, bool esManual, const QString &opc)
{
    m_quRoperMater->close();
    m_codopeConsulta = codope.trimmed();
    m_manualConsulta = esManual;
    m_opcConsulta = opc.trimmed();
    m_quRoperMater->setCondition(QStringLiteral("CODOPE"), m_codopeConsulta);
    m_quRoperMater->open();
}

QString TablasOperaciones::Nuevo_Codigo_Operacion(const QString &, const QString &, const QString &, const QString &)
{
    return m_core.Siguiente_Codigo_Usuario();
}

TablasOperaciones::HorasManoObra TablasOperaciones::Horas_Mano_Obra()
{
    db::Dataset &r = *m_rendMobra;
    if (!r.isActive() || r.isEmpty())
        return {};
    return {m_lectorHoras.Importe(r.field("HOR_OP").asString()), m_lectorHoras.Importe(r.field("HOR_AY").asString()),
            m_lectorHoras.Importe(r.field("HOR_PE").asString())};
}

namespace {

// rend_mobra on the operation's rows for one look-up, closed and without range afterwards.
template <class F>
auto conHorasDe(db::TableDataset &r, const QString &codope, F &&leer)
{
    r.close();
    r.setRange({codope});
    const auto cierre = qScopeGuard([&r] {
        r.close();
        r.cancelRange();
    });
    r.open();
    return leer(r);
}

} // namespace

std::optional<TablasOperaciones::HorasManoObra> TablasOperaciones::Horas_Opcion(const QString &codope,
                                                                                const QString &opc)
{
    return conHorasDe(*m_rendMobra, codope, [&](db::TableDataset &r) -> std::optional<HorasManoObra> {
        if (!r.locate(QStringLiteral("OPC"), {opc}))
            return std::nullopt;
        return Horas_Mano_Obra();
    });
}

QStringList TablasOperaciones::Opciones_Mano_Obra(const QString &codope)
{
    return conHorasDe(*m_rendMobra, codope, [](db::TableDataset &r) {
        QStringList opciones;
        for (bool hay = r.first(); hay && !r.eof(); hay = r.next()) {
            const QString opc = r.field("OPC").asString().trimmed();
            if (!opciones.contains(opc))
                opciones << opc;
        }
        return opciones;
    });
}

void TablasOperaciones::bd_operNewRecord(db::Dataset &operacion)
{
    operacion.field("TimeId").setValue(core::GenerarIdInstante());
}

void TablasOperaciones::bd_operBeforePost(db::Dataset &operacion)
{
    operacion.field("NOMBRE").setValue(operacion.field("DESCRIP").asString().left(120));
}

void TablasOperaciones::BDOperacionsCalcFields(db::Dataset &operacion)
{
    // The shared list's picture of a user row; -1 shows none.
    operacion.field("imgEsManual").setValue(operacion.field("EsManual").asBool() ? core::imagen::FilaUsuario : -1);
}

void TablasOperaciones::ROperMaterCalcFields(db::Dataset &material, LectorEntregado &lector)
{
    material.field("DescripOpen").setValue(lector.Descripcion(material));
    material.field("RendToOpen").setValue(lector.Rendimiento(material));
}

void TablasOperaciones::MaterialesCalcFields(db::Dataset &material, LectorEntregado &lector)
{
    double precio = 0;
    double recargo = 0;
    const QString codmat = material.field("CodMat").value().toString().trimmed();
    if (!codmat.isEmpty()) {
        QSqlQuery q = m_core.dbKuvoConst2().exec(
            db::SqlStatement("SELECT PRECIO, CR_MAT FROM BD_MATERIALES WHERE BD_MATERIALES.CODMAT = :codmat")
                .bind(QStringLiteral("codmat"), codmat));
        if (q.next()) {
            precio = db::values::toDouble(q.value(0));
            recargo = db::values::toDouble(q.value(1));
        }
    }
    ROperMaterCalcFields(material, lector);
    const double rendimiento = material.field("RendToOpen").asDouble();
    material.field("PreuClc").setValue(precio);
    material.field("CrMatClc").setValue(recargo);
    material.field("TotalClc").setValue(precio * rendimiento * (1 + recargo / 100));
}

void TablasOperaciones::MaterialesNewRecord(db::Dataset &material)
{
    material.field("timeid").setValue(core::GenerarIdInstante());
    material.field("Descrip").setValue(TextoNuevoMaterial());
    material.field("Opc").setValue(QStringLiteral("D"));
    material.field("RendTo").setValue(QStringLiteral("0"));
    material.field("esManual").setValue(true);
}

void TablasOperaciones::OperacioGrupNewRecord(db::Dataset &grupo)
{
    grupo.field("IDGRUP").setValue(2);
    grupo.field("IDFAMILIA").setValue(3);
    grupo.field("IDDETALL").setValue(
        m_core.Siguiente_Valor_Donde(QStringLiteral("PARAMDETALL"), QStringLiteral("IDDETALL"), condicionGrupos()));
    grupo.field("VALOR1").setValue(TextoNuevoGrupo());
    grupo.field("VALOR3").setValue(QString::number(core::GenerarIdInstante()));
    grupo.field("INTVALOR1").setValue(
        m_core.Siguiente_Valor_Donde(QStringLiteral("PARAMDETALL"), QStringLiteral("INTVALOR1"), condicionGrupos()));
}

void TablasOperaciones::OperacioUsuariNewRecord(db::Dataset &operacion)
{
    core::TDatabaseDm *database = core::DatabaseDm();
    if (!database)
        throw std::logic_error("A new quick user operation needs the line tables module.");
    database->OperacioUsuariNewRecord(operacion);
    // A detail's new row belongs to its master's group.
    if (m_operacioGrup->isActive() && !m_operacioGrup->isEmpty())
        operacion.field("IdOperacioGrup").setValue(m_operacioGrup->field("IDDETALL").value());
}

QString TablasOperaciones::TextoNuevoMaterial()
{
    return tr("Nuevo...", "IDS_131");
}

QString TablasOperaciones::TextoNuevoGrupo()
{
    return tr("Nuevo..", "IDS_179");
}

} // namespace kuvo::pricedb
