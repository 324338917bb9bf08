// The line queries of the certification data module and their two viewing modes.
#include "certification/datos/tcertificaciodm.h"

#include "certification/lineas/textoslineas.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

#include <QSqlQuery>

namespace kuvo::certification {
namespace {

// Section names, which must match the Ini and End markers in the statement texts letter for
// letter. modo switches on exactly one of the two.
const QString kNormal = QStringLiteral("VeuCert");
const QString kTodas = QStringLiteral("VeuTot");

// The dataset comes back closed and owned by the caller, so types, calculated fields and hooks can
// still be set before its first open.
std::unique_ptr<db::QueryDataset> consulta(db::Connection &c, const QString &nombre, const QString &texto)
{
    auto q = std::make_unique<db::QueryDataset>(c, db::SqlStatement(texto));
    q->setObjectName(nombre);
    return q;
}

// Types are set by hand because SQLite gives no declared column type for expressions such as SUM,
// CASE or a literal 0. Must run before the dataset opens.
void tipos(db::Dataset &d, std::initializer_list<const char *> nombres, db::FieldType tipo)
{
    for (const char *n : nombres)
        d.setFieldType(QString::fromLatin1(n), tipo);
}

const std::initializer_list<const char *> kCodigos = {"tipus", "idProyect", "CodPartA", "CodPartB", "CodPartC"};

// The statement's text in the mode asked, from its base text.
void modo(db::QueryDataset &q, const QString &base, bool todas)
{
    // Starting again from the base text brings back both marked sections, so a switch does not
    // depend on the previous mode or on an A Origen text, which has no sections. The dataset stays
    // closed; the caller reopens it.
    q.close();
    q.statement().setText(base);
    q.statement().setSection(kTodas, todas);
    q.statement().setSection(kNormal, !todas);
}

// Meant for afterClose hooks. Only DbError is swallowed; another exception still reaches the
// closing master.
void cerrarSinFallo(db::Dataset &d)
{
    try {
        d.close();
    } catch (const db::DbError &) {
        // A detail that cannot close is left as it is: its master is closing anyway.
    }
}

} // namespace

// Builds each query once and ties it to the module through hooks. The hooks read the module's
// members when they run, not when they are assigned, so later changes of mode, level or numbering
// reach them without building the queries again.
void TCertificacioDm::crearConsultasLineas()
{
    m_baseAcumulat = textos::lineasCertificacion();
    m_baseInforme = textos::filasInforme();

    m_acumulat = consulta(m_c, QStringLiteral("CertAcumulat"), m_baseAcumulat);
    modo(*m_acumulat, m_baseAcumulat, false);
    campos::declararVista(*m_acumulat);
    tipos(*m_acumulat, kCodigos, db::FieldType::Integer);
    tipos(*m_acumulat, {"MedicioPresupost", "CosteOpeUd", "T_Coste_Reg", "Preuud", "MedicioCertAct", "MedicioCertAnt",
                        "TotalMedicioCertAct"}, db::FieldType::Float);
    m_acumulat->setFieldType(QStringLiteral("esAnexo"), db::FieldType::Boolean);
    // Runs before the statement does, so parameters bound here still count. The project and
    // certification are the ones Abrir_Lineas has bound, and m_anteriores must be filled before
    // the first row is calculated.
    m_acumulat->beforeOpen = [this](db::Dataset &) {
        leerNumeracion();
        if (m_todas) {
            Crear_Vista_Acumulado(m_acumulat->param(QStringLiteral("idProyect")).toInt(),
                                  m_acumulat->param(QStringLiteral("idCertificacio")).toInt());
            leerTotalesAnteriores();
        }
    };
    m_acumulat->onCalcFields = [this](db::Dataset &d) { campos::calcularVista(d, m_numeracion, m_todas, m_anteriores); };

    m_totalAnteriors = consulta(m_c, QStringLiteral("CertTotalAnteriors"), textos::totalesAnteriores());

    m_pendent = consulta(m_c, QStringLiteral("CertPendent"), textos::lineasPendientes());
    m_rptPendent = consulta(m_c, QStringLiteral("RenProyPendentRptQu"), textos::filasComparativo());
    for (db::QueryDataset *q : {m_pendent.get(), m_rptPendent.get()}) {
        campos::declararPendientes(*q);
        tipos(*q, kCodigos, db::FieldType::Integer);
        tipos(*q, {"MedicioPresupost", "T_Coste_Reg", "MedicioCert", "TotalMedicioCert"}, db::FieldType::Float);
        q->setFieldType(QStringLiteral("esAnexo"), db::FieldType::Boolean);
        // One hook serves both queries through its argument; the cast holds because it is assigned
        // only to QueryDatasets. The project is known even without a certification, as
        // certificacionActual falls back to the master's parameter.
        q->beforeOpen = [this](db::Dataset &d) {
            leerNumeracion();
            static_cast<db::QueryDataset &>(d).setParam(QStringLiteral("idProyect"), certificacionActual().first);
        };
    }
    // Each amount appears on its line, its work unit and its chapter. Filling the footer copies at
    // a single level keeps a line of 100 from adding 300 to the footer.
    m_pendent->onCalcFields = [this](db::Dataset &d) { campos::calcularPendientes(d, m_numeracion, m_nivelPendent); };
    // The comparative statement counts its lines.
    m_rptPendent->onCalcFields = [this](db::Dataset &d) { campos::calcularPendientes(d, m_numeracion, 5); };
    // m_rptMedi is created further down. The hook reaches it through this, so m_rptPendent must
    // not close before this method has finished.
    m_rptPendent->afterClose = [this](db::Dataset &) { cerrarSinFallo(*m_rptMedi); };

    m_opsPendent = consulta(m_c, QStringLiteral("OperacionsPendent"), textos::operacionesPendientes());
    campos::declararOperaciones(*m_opsPendent);
    tipos(*m_opsPendent, kCodigos, db::FieldType::Integer);
    tipos(*m_opsPendent, {"MedicioPresupost", "T_Coste_Reg", "MedicioCert", "TotalMedicioCert"}, db::FieldType::Float);
    // Only the numbering is read here; the project, the chapter and both ends of the work-unit
    // range must be bound before opening.
    m_opsPendent->beforeOpen = [this](db::Dataset &) { leerNumeracion(); };
    m_opsPendent->onCalcFields = [this](db::Dataset &d) { campos::calcularOperaciones(d, m_numeracion); };

    m_historial = consulta(m_c, QStringLiteral("HistorialQu"), textos::historial());
    campos::declararHistorial(*m_historial);
    tipos(*m_historial, {"MedicioPresupost", "CosteOpeUd", "MedicioCert", "TotalMedicioCert"}, db::FieldType::Float);
    m_historial->setFieldType(QStringLiteral("esAnexo"), db::FieldType::Boolean);
    m_historial->beforeOpen = [this](db::Dataset &) { leerNumeracion(); };
    // The history statement selects no Texto column, hence the null field name.
    m_historial->onCalcFields = [this](db::Dataset &d) { campos::codigoYTexto(d, m_numeracion, nullptr); };
    m_histoDetalle = consulta(m_c, QStringLiteral("qrHistoDetalle"), textos::historialDetalle());
    // The detail takes the master's parameters, not its current row: it is opened once with the
    // measurements of the line in all its certifications and does not follow the cursor.
    m_historial->afterOpen = [this](db::Dataset &) {
        m_histoDetalle->close();
        m_histoDetalle->setParam(QStringLiteral("IdProyect"), m_historial->param(QStringLiteral("IDPROYECT")));
        m_histoDetalle->setParam(QStringLiteral("NUMREG"), m_historial->param(QStringLiteral("NUMREG")));
        m_histoDetalle->open();
    };
    m_historial->afterClose = [this](db::Dataset &) { cerrarSinFallo(*m_histoDetalle); };

    m_rptBase = consulta(m_c, QStringLiteral("RenProyBaseRptQu"), m_baseInforme);
    modo(*m_rptBase, m_baseInforme, false);
    campos::declararInforme(*m_rptBase);
    tipos(*m_rptBase, kCodigos, db::FieldType::Integer);
    tipos(*m_rptBase, {"MedicioPresupost", "CosteOpeUd", "T_Coste_Reg", "Preuud", "MedicioCertAct", "MedicioCertAnt",
                       "TotalMedicioCertAct"}, db::FieldType::Float);
    m_rptBase->setFieldType(QStringLiteral("esAnexo"), db::FieldType::Boolean);
    m_rptBase->beforeOpen = [this](db::Dataset &) {
        leerNumeracion();
        const auto [proyecto, certificacion] = certificacionActual();
        m_rptBase->setParam(QStringLiteral("idProyect"), proyecto).setParam(QStringLiteral("idCertificacio"), certificacion);
        // The A Origen text has no idProyectAnt or idCertificacioAnt, so they are bound only for
        // the all-lines text.
        if (m_todas && !m_origen)
            Crear_Vista_Acumulado(proyecto, certificacion);
    };
    // The mode is passed as false even with all lines shown: print rows are all of tipus 5, so
    // there are no header rows to take amounts from m_anteriores.
    m_rptBase->onCalcFields = [this](db::Dataset &d) { campos::calcularInforme(d, m_numeracion, false, m_anteriores); };
    m_rptMedi = consulta(m_c, QStringLiteral("RenProyMediRptQu"), textos::medicionesInforme());
    campos::declararMedicionesInforme(*m_rptMedi);
    tipos(*m_rptMedi, {"PIGUAL", "LARGO", "ALTO", "ANCHO", "TOTAL"}, db::FieldType::Float);
    m_rptMedi->setFieldType(QStringLiteral("esMedicio"), db::FieldType::Boolean);
    m_rptMedi->onCalcFields = [](db::Dataset &d) { campos::calcularMedicionInforme(d); };
    // The master's columns feed the parameters of the same names, so the measurements follow the
    // current print row. A line not certified now has idCertificacio 0.
    m_rptMedi->setMaster(m_rptBase.get(), QStringLiteral("idCertificacio;idProyect;idOperacio"),
                         QStringLiteral("idCertificacio;idProyect;idOperacio"));
    // m_conMediciones is looked at only here; changing it has no effect until the print rows are
    // opened again.
    m_rptBase->afterOpen = [this](db::Dataset &) {
        if (m_conMediciones)
            m_rptMedi->open();
    };
    m_rptBase->afterClose = [this](db::Dataset &) { cerrarSinFallo(*m_rptMedi); };

    m_totalsOrigen = consulta(m_c, QStringLiteral("QryTotalsAOrigen"), textos::totalesOrigen());
}

// Returns the project and the certification. A certification of 0 means there is none, and the
// project then comes from the master's parameter because there is no row to read it from.
std::pair<int, int> TCertificacioDm::certificacionActual() const
{
    if (!m_master->isActive() || m_master->isEmpty())
        return {m_master->param(QStringLiteral("idProyect")).toInt(), 0};
    return {m_master->field("IDPROYECT").asInt(), m_master->field("IDCERTIFICACIO").asInt()};
}

void TCertificacioDm::leerNumeracion()
{
    db::TableDataset &p = m_core.perfilTb();
    // With the profile closed or empty the numbering goes back to its default, so that of a
    // project read earlier does not linger.
    m_numeracion = p.isActive() && !p.isEmpty() ? core::NumeracionDeProyecto(p) : core::NumeracionProyecto{};
}

void TCertificacioDm::leerTotalesAnteriores()
{
    m_totalAnteriors->close();
    m_totalAnteriors->setParam(QStringLiteral("idProyect"), m_acumulat->param(QStringLiteral("idProyect")))
        .setParam(QStringLiteral("idCertificacio"), m_acumulat->param(QStringLiteral("idCertificacio")));
    m_totalAnteriors->open();
    m_anteriores.clear();
    // A null sum means that nothing was certified before, and gets no entry. Chapter 3 is stored
    // under {3, 0} and its work unit 2 under {3, 2}.
    for (m_totalAnteriors->first(); !m_totalAnteriors->eof(); m_totalAnteriors->next())
        if (!m_totalAnteriors->field("TotalMedicioCertAnt").isNull())
            m_anteriores.insert({m_totalAnteriors->field("CodPartA").asInt(), m_totalAnteriors->field("CodPartB").asInt()},
                                m_totalAnteriors->field("TotalMedicioCertAnt").asDouble());
}

void TCertificacioDm::Mostrar_Todas_Partidas(bool todas)
{
    m_todas = todas;
    modo(*m_acumulat, m_baseAcumulat, todas);
    modo(*m_rptBase, m_baseInforme, todas);
    if (!todas) {
        m_totalAnteriors->close();
        m_anteriores.clear();
    }
    // modo has closed both datasets, so no certification counts as loaded until Abrir_Lineas runs
    // again.
    m_lineasAbiertas = {-1, -1};
}

void TCertificacioDm::Mostrar_A_Origen(bool origen)
{
    m_origen = origen;
    // The totals belong to one certification, so they are closed on either switch and opened again
    // only for A Origen.
    m_totalsOrigen->close();
    if (origen) {
        m_acumulat->setSqlText(textos::lineasCertificacionOrigen());
        m_rptBase->setSqlText(textos::filasInformeOrigen());
        const auto [proyecto, certificacion] = certificacionActual();
        m_totalsOrigen->setParam(QStringLiteral("idProyect"), proyecto).setParam(QStringLiteral("idCertif"), certificacion);
        m_totalsOrigen->open();
    } else {
        // Leaving A Origen restores the mode kept in m_todas.
        modo(*m_acumulat, m_baseAcumulat, m_todas);
        modo(*m_rptBase, m_baseInforme, m_todas);
    }
    m_lineasAbiertas = {-1, -1};
}

// Creates no view: it binds the limits of the derived table of earlier quantities, on both
// datasets so that either can open next.
void TCertificacioDm::Crear_Vista_Acumulado(int idProyect, int idCertificacio)
{
    for (db::QueryDataset *q : {m_acumulat.get(), m_rptBase.get()})
        q->setParam(QStringLiteral("idProyectAnt"), idProyect).setParam(QStringLiteral("idCertificacioAnt"), idCertificacio);
}

void TCertificacioDm::Abrir_Lineas()
{
    const std::pair<int, int> actual = certificacionActual();
    m_lineasAbiertas = actual;
    m_acumulat->close();
    // Without a certification the lines stay closed, though the pair is already recorded as
    // handled.
    if (actual.second == 0)
        return;
    m_acumulat->setParam(QStringLiteral("idProyect"), actual.first)
        .setParam(QStringLiteral("idCertificacio"), actual.second);
    m_acumulat->open();
}

} // namespace kuvo::certification
