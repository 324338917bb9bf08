#include "certification/datos/tcertificaciodm.h"

#include "certification/schema/certificationschema.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QSqlQuery>

#include <stdexcept>

namespace kuvo::certification {
namespace {

constexpr int kIntentos = 25;

// The derived fields of a certification record.
const char *const kImportes[] = {"TotalValor",   "TotalBfoInd",      "TotalGG",        "TotalImporte",
                                 "TotalRet",     "TotalAnt",         "TotalCertificado", "TotalDto",
                                 "TotalBaseImp", "TotalIva",         "TotalCertificacion", "clcTpcRet",
                                 "clcTpcAnt",    "clcTpcDto"};

// The pairs of which one member is in force: entering a value into one clears the other.
const char *const kParejas[][2] = {{"TPCDTO", "IMPORTDTO"}, {"TPCRET", "IMPORTRET"}, {"TPCANT", "IMPORTANT"}};

core::TDBKUVO &coreConectado()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The certification module needs the connected core data module.");
    return *core;
}

QString columnas(const QString &tabla)
{
    QStringList out;
    for (const db::ColumnDecl &c : db::SchemaRegistry::instance().table(tabla)->columns)
        out << c.name;
    return out.join(QStringLiteral(", "));
}

// The value of each certification: its budget lines (each line amount rounded to cents), its
// extras or its free lines.
QString valorCertificaciones()
{
    return QStringLiteral(
    "SELECT CERTLINEES.IDCERTIFICACIO AS IDCERTIFICACIO, ROUND_EVEN(SUM(%1), 2) AS TotalCert "
    "FROM CERTLINEES JOIN REN_PROY ON REN_PROY.IDPROYECT = CERTLINEES.IDPROYECT "
    "AND REN_PROY.NUMREG = CERTLINEES.IDOPERACIO AND REN_PROY.TIPUS = 5 "
    "WHERE CERTLINEES.IDPROYECT = :idProyect GROUP BY CERTLINEES.IDCERTIFICACIO "
    "UNION SELECT IDCERTIFICACIO, SUM(IMPORT) FROM CERTEXTRAS WHERE IDPROYECT = :idProyect GROUP BY IDCERTIFICACIO "
    "UNION SELECT IDCERTIFICACIO, SUM(TOTAL) FROM CERTLIBRE WHERE IDPROYECT = :idProyect GROUP BY IDCERTIFICACIO "
    "ORDER BY 1").arg(QLatin1String(kImporteLineaCertificada));
}

db::SqlStatement delProyecto(int idProyect)
{
    db::SqlStatement s("idProyect = :p");
    return std::move(s.bind(QStringLiteral("p"), idProyect));
}

} // namespace

TCertificacioDm *TCertificacioDm::s_instance = nullptr;

TCertificacioDm::TCertificacioDm(QObject *parent) : TCertificacioDm(coreConectado(), parent) {}

TCertificacioDm::TCertificacioDm(core::TDBKUVO &core, QObject *parent)
    : QObject(parent), m_core(core), m_c(core.dbKuvoConst2())
{
    setObjectName(QStringLiteral("CertificacioDm"));

    m_totales = std::make_unique<db::QueryDataset>(m_c, db::SqlStatement(valorCertificaciones()));
    m_totales->setObjectName(QStringLiteral("TotalCertificacio"));

    m_master = std::make_unique<db::QueryDataset>(
        m_c, db::SqlStatement(QStringLiteral("SELECT %1 FROM CERTMASTER WHERE IDPROYECT = :idProyect "
                                             "ORDER BY IDPROYECT, IDCERTIFICACIO")
                                  .arg(columnas(QStringLiteral("CERTMASTER")))));
    m_master->setObjectName(QStringLiteral("CertMaster"));
    m_master->setUpdateTable(QStringLiteral("CERTMASTER"), QStringLiteral("IDPROYECT;IDCERTIFICACIO"));
    m_master->addLookupField(QStringLiteral("TotalCertLkp"), db::FieldType::Float, m_totales.get(),
                             QStringLiteral("IDCERTIFICACIO"), QStringLiteral("IDCERTIFICACIO"),
                             QStringLiteral("TotalCert"));
    for (const char *f : kImportes)
        m_master->addCalculatedField(QString::fromLatin1(f), db::FieldType::Float);
    m_master->addCalculatedField(QStringLiteral("TpcCobrat"), db::FieldType::String, 6);
    m_master->beforeOpen = [this](db::Dataset &d) { CertMasterBeforeOpen(d); };
    m_master->afterOpen = [this](db::Dataset &d) { CertMasterAfterOpen(d); };
    m_master->beforeClose = [this](db::Dataset &d) { CertMasterBeforeClose(d); };
    m_master->afterClose = [this](db::Dataset &d) { CertMasterAfterClose(d); };
    m_master->onNewRecord = [this](db::Dataset &d) { CertMasterNewRecord(d); };
    m_master->beforeEdit = [this](db::Dataset &d) { CertMasterBeforeEdit(d); };
    m_master->onCalcFields = [this](db::Dataset &d) { CertMasterCalcFields(d); };
    m_master->onFieldChange = [](db::Dataset &d, db::Field f) {
        if (!d.isEditing())
            return;
        for (const auto &pareja : kParejas)
            for (int i = 0; i < 2; ++i)
                if (f.name().compare(QLatin1String(pareja[i]), Qt::CaseInsensitive) == 0 && f.asDouble() != 0)
                    d.field(QString::fromLatin1(pareja[1 - i])).setValue(QVariant());
    };

    const QString claveMaestro = QStringLiteral("IDPROYECT;IDCERTIFICACIO");
    auto detalle = [&](const char *tabla, const char *nombre, const QString &indice) {
        auto t = std::make_unique<db::TableDataset>(m_c, QString::fromLatin1(tabla));
        t->setObjectName(QString::fromLatin1(nombre));
        if (!indice.isEmpty())
            t->setIndexName(indice);
        else
            t->setIndexFields(claveMaestro);
        t->setMaster(m_master.get(), claveMaestro);
        // What a registered certification was invoiced with stays as it was.
        auto rehusar = [this](db::Dataset &) { rehusarSiRegistrada(); };
        t->beforeEdit = rehusar;
        t->beforeInsert = rehusar;
        t->beforeDelete = rehusar;
        // A new row belongs to the current certification.
        t->onNewRecord = [this](db::Dataset &d) {
            d.field("IDPROYECT").setValue(m_master->field("IDPROYECT").value());
            d.field("IDCERTIFICACIO").setValue(m_master->field("IDCERTIFICACIO").value());
        };
        return t;
    };
    m_lineas = detalle("CERTLINEES", "CertLinees", QStringLiteral("PRIMARY"));
    m_extras = detalle("CERTEXTRAS", "CertExtras", QStringLiteral("PRIMARY"));
    m_libre = detalle("CERTLIBRE", "CertLibre", QStringLiteral("PROCERLIN"));
    m_libreBorrar = detalle("CERTLIBRE", "CertLibreDelete", QStringLiteral("PROCERLIN"));

    m_extras->addCalculatedField(QStringLiteral("tpc"), db::FieldType::Float);
    m_extras->addCalculatedField(QStringLiteral("SHORTDESCRI"), db::FieldType::String, 100);
    m_extras->onCalcFields = [this](db::Dataset &d) {
        d.field("tpc").setValue(core::Cociente(d.field("IMPORT").asDouble() * 100, m_presupuesto));
        d.field("SHORTDESCRI").setValue(core::PrimeraLinea(d.field("DESCRI").asString()).left(100));
    };
    m_extras->afterPost = [this](db::Dataset &d) { CertExtrasAfterPost(d); };
    m_libre->addCalculatedField(QStringLiteral("clcTOTAL"), db::FieldType::Float);
    m_libre->onCalcFields = [](db::Dataset &d) {
        d.field("clcTOTAL").setValue(d.field("MEDICION").asDouble() * d.field("PRECIOUD").asDouble());
    };
    m_libre->beforePost = [this](db::Dataset &d) { CertLibreBeforePost(d); };
    m_libre->afterPost = [this](db::Dataset &d) {
        // The second cursor shows the same rows.
        if (m_libreBorrar->isActive())
            m_libreBorrar->refresh();
        CertExtrasAfterPost(d);
    };
    m_libre->beforeOpen = [this](db::Dataset &) { m_libreBorrar->open(); };
    m_libre->afterClose = [this](db::Dataset &) { m_libreBorrar->close(); };

    crearConsultasLineas();
    // The lines view follows the certification the list stands on.
    m_master->afterScroll = [this](db::Dataset &) {
        if (m_seguirLineas && m_master->state() == db::Dataset::State::Browse && certificacionActual() != m_lineasAbiertas)
            Abrir_Lineas();
    };

    s_instance = this;
}

TCertificacioDm::~TCertificacioDm()
{
    if (s_instance == this)
        s_instance = nullptr;
}

int TCertificacioDm::proyectoActual() const
{
    return core::Campo_Proyecto_Actual(m_core, QStringLiteral("IDPROYECT")).toInt();
}

bool TCertificacioDm::registrada() const
{
    return m_master->isActive() && !m_master->isEmpty() && m_master->state() != db::Dataset::State::Insert
           && m_master->field("DocumentId").asInt() != 0;
}

void TCertificacioDm::rehusarSiRegistrada()
{
    if (!registrada())
        return;
    core::MostrarMensajeInfo(tr("No puede modificar una certificación que ya ha sido registrada. ", "IDS_277")
                             + tr("Para poder realizar la modificación debe anular el registro de la misma. ", "IDS_278"));
    throw db::Abort();
}

double TCertificacioDm::Importe_Presupuesto()
{
    db::SqlStatement s("SELECT SUM(T_COSTE_REG) FROM REN_PROY WHERE IDPROYECT = :p AND TIPUS = 5");
    return m_core.Real_SQL(s.bind(QStringLiteral("p"), proyectoActual()));
}

double TCertificacioDm::Importe_Cobrado_Proyecto(int idProyect)
{
    db::SqlStatement s("SELECT SUM(ImporteACobrar) FROM BD_VTOS WHERE IdTipo = 'C' AND IdProyecto = :p "
                       "AND FlagPagado = TRUE");
    return m_core.Real_SQL(s.bind(QStringLiteral("p"), idProyect));
}

double TCertificacioDm::Importe_Pendiente_Cobro_Proyecto(int idProyect)
{
    db::SqlStatement s("SELECT SUM(ImporteACobrar) FROM BD_VTOS WHERE IdTipo = 'C' AND IdProyecto = :p "
                       "AND FlagPagado = FALSE");
    return m_core.Real_SQL(s.bind(QStringLiteral("p"), idProyect));
}

void TCertificacioDm::leerCobrado(int idProyect)
{
    m_cobrado.clear();
    db::SqlStatement s("SELECT IdFactura, SUM(ImporteACobrar) FROM BD_VTOS WHERE IdTipo = 'C' AND FlagPagado = TRUE "
                       "AND IdFactura IN (SELECT DocumentId FROM CERTMASTER WHERE IDPROYECT = :p AND DocumentId <> 0) "
                       "GROUP BY IdFactura");
    QSqlQuery q = m_c.exec(s.bind(QStringLiteral("p"), idProyect));
    while (q.next())
        m_cobrado.insert(q.value(0).toInt(), db::values::toDouble(q.value(1)));
}

void TCertificacioDm::CertMasterBeforeOpen(db::Dataset &)
{
    const int proyecto = m_master->param(QStringLiteral("idProyect")).toInt();
    m_extras->open();
    m_libre->open();
    m_presupuesto = Importe_Presupuesto();
    m_totales->close();
    m_totales->setParam(QStringLiteral("idProyect"), proyecto);
    m_totales->open();
    leerCobrado(proyecto);
}

void TCertificacioDm::CertMasterAfterOpen(db::Dataset &)
{
    if (!m_todas)
        m_totalAnteriors->close();
    m_lineas->open();
    if (m_seguirLineas)
        Abrir_Lineas();
}

void TCertificacioDm::CertMasterBeforeClose(db::Dataset &)
{
    m_lineas->close();
    m_acumulat->close();
    m_lineasAbiertas = {-1, -1};
}

void TCertificacioDm::CertMasterAfterClose(db::Dataset &)
{
    m_totales->close();
    m_extras->close();
    m_libre->close();
    m_totalAnteriors->close();
}

void TCertificacioDm::Refrescar_Certificaciones()
{
    const int proyecto = m_master->param(QStringLiteral("idProyect")).toInt();
    m_totales->close();
    m_totales->open();
    leerCobrado(proyecto);
    m_extras->refresh();
    m_libre->refresh();
    m_master->refresh();
}

void TCertificacioDm::numerarCertificacion(db::Dataset &d)
{
    const int proyecto = d.field("IDPROYECT").asInt();
    const int id = m_core.Siguiente_Valor_Donde(QStringLiteral("CertMaster"), QStringLiteral("idCertificacio"),
                                                delProyecto(proyecto));
    d.field("IDCERTIFICACIO").setValue(id);
    // Extras left by a deleted certification of the same id would count in this one.
    // Under a savepoint of its own: its failure leaves a surrounding transaction usable.
    try {
        db::Transaction tx(m_c);
        db::SqlStatement s("DELETE FROM CERTEXTRAS WHERE IDPROYECT = :p AND IDCERTIFICACIO = :c");
        m_c.execute(s.bind(QStringLiteral("p"), proyecto).bind(QStringLiteral("c"), id));
        tx.commit();
    } catch (const db::DbError &e) {
        core::MostrarMensajeInfo(
            tr("No se han podido borrar los extras que quedaban de una certificación borrada: %1").arg(e.message()));
    }
}

void TCertificacioDm::CertMasterNewRecord(db::Dataset &d)
{
    const int proyecto = proyectoActual();
    d.field("IDPROYECT").setValue(proyecto);
    numerarCertificacion(d);
    d.field("NUMCERTIFICACIO")
        .setValue(QString::number(m_core.Siguiente_Numero_Codigo(QStringLiteral("CertMaster"),
                                                                 QStringLiteral("NumCertificacio"), delProyecto(proyecto))));
    d.field("NUMFACTURA")
        .setValue(QString::number(
            m_core.Siguiente_Numero_Codigo(QStringLiteral("CertMaster"), QStringLiteral("numFactura"), {})));
    d.field("FPAGO").setValue(core::Campo_Proyecto_Actual(m_core, QStringLiteral("PRES_FPAGO")));
    d.field("DOCPAGO").setValue(core::Campo_Proyecto_Actual(m_core, QStringLiteral("Pres_DocPago")));
    d.field("PC_IVA").setValue(core::Campo_Proyecto_Actual(m_core, QStringLiteral("PC_IVA")));
    d.field("IVAENANT").setValue(false);
    d.field("FECHA").setValue(QDate::currentDate());
    d.field("DocumentId").setValue(0);
}

void TCertificacioDm::CertMasterBeforeEdit(db::Dataset &)
{
    rehusarSiRegistrada();
}

void TCertificacioDm::CertMasterCalcFields(db::Dataset &d)
{
    DatosTotales e;
    e.totalCertLkp = d.field("TotalCertLkp").asDouble();
    e.importRetFact = d.field("ImportRetFact").value();
    e.importAntFact = d.field("ImportAntFact").value();
    e.pcBfo = core::VarianteAReal(core::Campo_Proyecto_Actual(m_core, QStringLiteral("PC_BFO")));
    e.pcGg = core::VarianteAReal(core::Campo_Proyecto_Actual(m_core, QStringLiteral("PC_GG")));
    e.pcIva = d.field("PC_IVA").value();
    e.tpcRet = d.field("TPCRET").value();
    e.importRet = d.field("IMPORTRET").value();
    e.tpcAnt = d.field("TPCANT").value();
    e.importAnt = d.field("IMPORTANT").value();
    e.tpcDto = d.field("TPCDTO").value();
    e.importDto = d.field("IMPORTDTO").value();
    e.opcion = d.field("OPCION").value();
    const int factura = d.field("DocumentId").asInt();
    e.cobrado = factura != 0 ? m_cobrado.value(factura) : 0;
    const TotalesCertificacion t = Calcular_Totales(e);
    const double importes[] = {t.totalValor,   t.totalBfoInd, t.totalGG,   t.totalImporte,       t.totalRet,
                               t.totalAnt,     t.totalCertificado, t.totalDto, t.totalBaseImp, t.totalIva,
                               t.totalCertificacion, t.clcTpcRet, t.clcTpcAnt, t.clcTpcDto};
    for (std::size_t i = 0; i < std::size(kImportes); ++i)
        d.field(QString::fromLatin1(kImportes[i])).setValue(importes[i]);
    d.field("TpcCobrat").setValue(t.tpcCobrat);
}

void TCertificacioDm::CertExtrasAfterPost(db::Dataset &)
{
    core::ReabrirAlFinal(*m_totales);
    if (m_master->isActive())
        m_master->recalculateRows();
}

void TCertificacioDm::CertLibreBeforePost(db::Dataset &d)
{
    if (d.field("IDLINIA").asInt() == 0) {
        db::SqlStatement donde("IdProyect = :p AND IDCERTIFICACIO = :c");
        donde.bind(QStringLiteral("p"), m_master->field("IDPROYECT").asInt())
            .bind(QStringLiteral("c"), m_master->field("IDCERTIFICACIO").asInt());
        d.field("IDLINIA").setValue(m_core.Siguiente_Valor_Donde(QStringLiteral("CERTLIBRE"), QStringLiteral("IDLINIA"), donde));
    }
    d.field("TOTAL").setValue(d.field("MEDICION").asDouble() * d.field("PRECIOUD").asDouble());
}

bool TCertificacioDm::Grabar_Certificacion()
{
    db::QueryDataset &m = *m_master;
    if (!m.isEditing())
        return true;
    // An invoice number runs across projects: one that another project's registered
    // certification holds is the user's to confirm.
    db::SqlStatement otra("SELECT CERTMASTER.NUMCERTIFICACIO, PROYECT.CODPROY FROM CERTMASTER "
                          "JOIN PROYECT ON PROYECT.IDPROYECT = CERTMASTER.IDPROYECT "
                          "WHERE CERTMASTER.NUMFACTURA = :n AND CERTMASTER.IDPROYECT <> :p "
                          "AND CERTMASTER.DocumentId <> 0 ORDER BY CERTMASTER.IDPROYECT, CERTMASTER.IDCERTIFICACIO");
    otra.bind(QStringLiteral("n"), m.field("NUMFACTURA").asString()).bind(QStringLiteral("p"), m.field("IDPROYECT").asInt());
    {
        QSqlQuery q = m_c.exec(otra);
        if (q.next()) {
            const QString pregunta =
                tr("El nº de factura %1 ya lo tiene la certificación registrada %2 del proyecto %3. ¿Desea guardarla igualmente?")
                    .arg(m.field("NUMFACTURA").asString(), q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
            q.finish();
            if (!core::PreguntarSiNo(pregunta))
                return false;
        }
    }
    const bool nueva = m.state() == db::Dataset::State::Insert;
    bool primera = true;
    return db::retryOnUniqueViolation(m_c, kIntentos, [&] {
        // The id another workstation took meanwhile is taken again.
        if (nueva && !primera)
            numerarCertificacion(m);
        primera = false;
        return m.post();
    });
}

} // namespace kuvo::certification
