#include "planning/kuvo/tplanificaciodm.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kuvo::planning {
namespace {

core::TDBKUVO &coreConectado()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The planning needs the connected core data module.");
    return *core;
}

double cociente(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

// Speed 100 does in 0.75 of the time what speed 75 does.
constexpr double kVelocidad100 = 0.75;

const QString kNoAnexo = QStringLiteral(" AND COALESCE(REN_PROY.esAnexo, FALSE) = FALSE");
const QString kLineas = QStringLiteral(" WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");

// The hour sums every planning row carries over the lines it groups.
const QString kHoras = QStringLiteral(
    "SUM(REN_PROY.REND_OP * REN_PROY.MEDICION) AS HoresOP, SUM(REN_PROY.REND_AY * REN_PROY.MEDICION) AS HoresAY, "
    "SUM(REN_PROY.REND_PE * REN_PROY.MEDICION) AS HoresPE, SUM(REN_PROY.RENDTML * REN_PROY.MEDICION) AS HoresTML, "
    "SUM(CASE WHEN COALESCE(REN_PROY.NumOp, 0) = 0 THEN 0 ELSE REN_PROY.REND_OP * REN_PROY.MEDICION / "
    "REN_PROY.NumOp END) AS HoresTeorOP, "
    "SUM(CASE WHEN COALESCE(REN_PROY.NumAy, 0) = 0 THEN 0 ELSE REN_PROY.REND_AY * REN_PROY.MEDICION / "
    "REN_PROY.NumAy END) AS HoresTeorAY, "
    "SUM(CASE WHEN COALESCE(REN_PROY.NumPe, 0) = 0 THEN 0 ELSE REN_PROY.REND_PE * REN_PROY.MEDICION / "
    "REN_PROY.NumPe END) AS HoresTeorPE, "
    "SUM(REN_PROY.RendReqTML * REN_PROY.MEDICION) AS HoresTeorTML");

// The crew averages of a work unit's lines joined to them.
const QString kCalcAvg = QStringLiteral(
    " LEFT JOIN CalcAvg ON (CalcAvg.idProyect = REN_PROY.IDPROYECT AND CalcAvg.CODBAS = REN_PROY.CODBAS AND "
    "CalcAvg.CodPartA = REN_PROY.CodPartA AND CalcAvg.CodPartB = REN_PROY.CodPartB)");

// A statement whose branches each repeat the selection's text: its values and the project's.
db::SqlStatement sentencia(const QString &texto, const db::SqlStatement &seleccion, int idProyect)
{
    db::SqlStatement s(texto);
    for (const QString &n : seleccion.paramNames())
        s.bind(n, seleccion.param(n));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

// The calculated copies of the planning rows: the value on rows of the level in view only.
struct Copia {
    const char *copia;
    const char *origen;
};
constexpr Copia kCopias[] = {{"clcTempsOp", "TempsOP"},         {"clcTempsAY", "TempsAY"},
                             {"clcTempsPe", "TempsPE"},         {"clcTempsTML", "TempsTML"},
                             {"clcReqDiesOp", "ReqDiesOP"},     {"clcReqDiesAy", "ReqDiesAY"},
                             {"clcReqDiesPe", "ReqDiesPE"},     {"clcReqDiesTML", "ReqDiesTML"},
                             {"clcRepHores", "RepHores"},       {"clcReqDiesTML80", "ReqDiesTML80"}};

constexpr const char *kCalculados[] = {"ReqDiesOP",   "ReqDiesAY", "ReqDiesPE", "ReqDiesTML", "ReqDiesTML80",
                                       "AvgTotal",    "AvgOP80",   "AvgAY80",   "AvgPE80",    "AvgTotal80",
                                       "RepHores",    "TempsOP",   "TempsAY",   "TempsPE",    "TempsTML"};

void anadirCalculados(db::Dataset &d)
{
    d.addCalculatedField(QStringLiteral("ShortDesc"), db::FieldType::String, 100);
    d.addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 30);
    for (const char *n : kCalculados)
        d.addCalculatedField(QLatin1String(n), db::FieldType::Float);
    for (const Copia &k : kCopias)
        d.addCalculatedField(QLatin1String(k.copia), db::FieldType::Float);
}

// The crews of a line and the averages above it, as the human-resources printout reads them:
// each as a real ("…F") and the level's total at both speeds.
struct Nivel {
    const char *columnas[3];
    const char *total;
};
constexpr Nivel kNiveles[] = {{{"AvgOP", "AvgAY", "AvgPE"}, "AvgLinTotF"},
                              {{"AvgBOP", "AvgBAY", "AvgBPE"}, "AvgBTotF"},
                              {{"AvgAOP", "AvgAAY", "AvgAPE"}, "AvgATotF"},
                              {{"AvgBasOP", "AvgBasAY", "AvgBasPE"}, "AvgBasTotF"}};

} // namespace

TPlanificacioDm *TPlanificacioDm::s_instance = nullptr;

TPlanificacioDm::TPlanificacioDm(QObject *parent) : TPlanificacioDm(coreConectado(), parent) {}

TPlanificacioDm::TPlanificacioDm(core::TDBKUVO &core, QObject *parent) : QObject(parent), m_core(core)
{
    setObjectName(QStringLiteral("PlanificacioDm"));
    db::Connection &c = core.dbKuvoConst2();
    m_planData = std::make_unique<db::QueryDataset>(c);
    m_planData->setObjectName(QStringLiteral("PlanData"));
    m_planData->setReadOnly(true);
    anadirCalculados(*m_planData);
    m_planData->onCalcFields = [this](db::Dataset &d) { PlanDataCalcFields(d); };

    m_renProyBaseRpt = std::make_unique<db::QueryDataset>(c);
    m_renProyBaseRpt->setObjectName(QStringLiteral("RenProyBaseRptQu"));
    m_renProyBaseRpt->setReadOnly(true);
    anadirCalculados(*m_renProyBaseRpt);
    for (const char *n : {"GrupNumPartida", "SubGrupNumPartida", "Bd_ubaseDESCRI"})
        m_renProyBaseRpt->addCalculatedField(QLatin1String(n), db::FieldType::String, 30);
    for (const Nivel &n : kNiveles) {
        for (const char *c : n.columnas)
            m_renProyBaseRpt->addCalculatedField(QLatin1String(c) + QLatin1Char('F'), db::FieldType::Float);
        m_renProyBaseRpt->addCalculatedField(QLatin1String(n.total), db::FieldType::Float);
        m_renProyBaseRpt->addCalculatedField(QLatin1String(n.total) + QStringLiteral("80"), db::FieldType::Float);
    }
    for (const char *n : {"AvgBasOP80", "AvgBasAY80", "AvgBasPE80", "AvgAOP80", "AvgAAY80", "AvgAPE80", "AvgBOP80",
                          "AvgBAY80", "AvgBPE80", "AvgOPAmort", "AvgAYAmort", "AvgPEAmort", "AvgTotalAmort",
                          "AvgOP80Amort", "AvgAY80Amort", "AvgPE80Amort", "AvgTotal80Amort"})
        m_renProyBaseRpt->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    m_renProyBaseRpt->onCalcFields = [this](db::Dataset &d) { RenProyBaseRptQuCalcFields(d); };
    s_instance = this;
}

TPlanificacioDm::~TPlanificacioDm()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TPlanificacioDm::Fijar_Horas_Anuales(double zhprOp)
{
    HorasAnuales = zhprOp == 0.0 ? 1752.0 : zhprOp;
    HorasDia = HorasAnuales / 365.0;
}

void TPlanificacioDm::Fijar_Seleccion(const budgets::SeleccionEstructurada &seleccion)
{
    m_seleccion = seleccion;
    PorLineas = seleccion.Activa() && (seleccion.Claves() & budgets::SeleccionEstructurada::ClaveCodPartC);
}

// ------------------------------------------------------------------------- statements

db::SqlStatement TPlanificacioDm::Consulta_Planificacion(db::Connection &c, int idProyect,
                                                         const budgets::SeleccionEstructurada &seleccion)
{
    const db::SqlStatement filtro = seleccion.Condicion(c);
    const QString donde = kLineas + kNoAnexo + filtro.text();
    QStringList ramas;
    ramas << QStringLiteral(
                 "SELECT 1 AS Tipus, REN_PROY.IDPROYECT AS idProyect, REN_PROY.CODBAS AS CODBAS, '%' AS CODCAP, "
                 "'%' AS CODOBR, '%' AS CODOPE, '' AS UNIDAD, '' AS TEXTO, 0 AS CodPartA, 0 AS CodPartB, "
                 "0 AS CodPartC, ") +
                 kHoras +
                 QStringLiteral(", MAX(CalcAvg.AvgBasOp) AS AvgOP, MAX(CalcAvg.AvgBasAy) AS AvgAY, "
                                "MAX(CalcAvg.AvgBasPe) AS AvgPE FROM REN_PROY") +
                 kCalcAvg + donde + QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS");
    ramas << QStringLiteral("SELECT 2, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, '%', '%', '', "
                            "PARTIDESGRUP.SHORTDESCRI, REN_PROY.CodPartA, 0, 0, ") +
                 kHoras +
                 QStringLiteral(", MAX(CalcAvg.AvgPartAOp), MAX(CalcAvg.AvgPartAAy), MAX(CalcAvg.AvgPartAPe) "
                                "FROM REN_PROY INNER JOIN PARTIDESGRUP ON (PARTIDESGRUP.IDPROYECT = "
                                "REN_PROY.IDPROYECT AND PARTIDESGRUP.CODPARTA = REN_PROY.CodPartA)") +
                 kCalcAvg + donde +
                 QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CodPartA, "
                                "PARTIDESGRUP.SHORTDESCRI");
    ramas << QStringLiteral("SELECT 3, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, '%', "
                            "'', PARTIDESSUBGRUP.SHORTDESCRI, REN_PROY.CodPartA, REN_PROY.CodPartB, 0, ") +
                 kHoras +
                 QStringLiteral(", MAX(CalcAvg.AvgPartBOp), MAX(CalcAvg.AvgPartBAy), MAX(CalcAvg.AvgPartBPe) "
                                "FROM REN_PROY INNER JOIN PARTIDESSUBGRUP ON (PARTIDESSUBGRUP.IDPROYECT = "
                                "REN_PROY.IDPROYECT AND PARTIDESSUBGRUP.CODPARTA = REN_PROY.CodPartA AND "
                                "PARTIDESSUBGRUP.CODPARTB = REN_PROY.CodPartB)") +
                 kCalcAvg + donde +
                 QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, "
                                "REN_PROY.CodPartA, REN_PROY.CodPartB, PARTIDESSUBGRUP.SHORTDESCRI");
    ramas << QStringLiteral("SELECT 5, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, "
                            "REN_PROY.CODOPE, REN_PROY.UNIDAD, REN_PROY.TEXTO, REN_PROY.CodPartA, REN_PROY.CodPartB, "
                            "REN_PROY.CodPartC, ") +
                 kHoras +
                 QStringLiteral(", MAX(REN_PROY.NumOp), MAX(REN_PROY.NumAy), MAX(REN_PROY.NumPe) FROM REN_PROY") +
                 donde + QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.NUMREG, REN_PROY.CODBAS, "
                                        "REN_PROY.CODCAP, REN_PROY.CODOBR, REN_PROY.CODOPE, REN_PROY.UNIDAD, "
                                        "REN_PROY.TEXTO, REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC");
    return sentencia(ramas.join(QStringLiteral(" UNION ALL ")) +
                         QStringLiteral(" ORDER BY CODBAS, CodPartA, CodPartB, CodPartC, Tipus"),
                     filtro, idProyect);
}

db::SqlStatement TPlanificacioDm::Consulta_Informe(db::Connection &c, int idProyect,
                                                   const budgets::SeleccionEstructurada &seleccion)
{
    // Each line with its hours as in the planning rows, its crews and the averages above it.
    db::SqlStatement s(QStringLiteral(
        "SELECT REN_PROY.*, PROYECT.PC_IVA, PROYECT.M2_CONSTR, 5 AS TipusFila, "
        "REN_PROY.REND_OP * REN_PROY.MEDICION AS HoresOP, REN_PROY.REND_AY * REN_PROY.MEDICION AS HoresAY, "
        "REN_PROY.REND_PE * REN_PROY.MEDICION AS HoresPE, REN_PROY.RENDTML * REN_PROY.MEDICION AS HoresTML, "
        "CASE WHEN COALESCE(REN_PROY.NumOp, 0) = 0 THEN 0 ELSE REN_PROY.REND_OP * REN_PROY.MEDICION / "
        "REN_PROY.NumOp END AS HoresTeorOP, "
        "CASE WHEN COALESCE(REN_PROY.NumAy, 0) = 0 THEN 0 ELSE REN_PROY.REND_AY * REN_PROY.MEDICION / "
        "REN_PROY.NumAy END AS HoresTeorAY, "
        "CASE WHEN COALESCE(REN_PROY.NumPe, 0) = 0 THEN 0 ELSE REN_PROY.REND_PE * REN_PROY.MEDICION / "
        "REN_PROY.NumPe END AS HoresTeorPE, REN_PROY.RendReqTML * REN_PROY.MEDICION AS HoresTeorTML, "
        "REN_PROY.NumOp AS AvgOP, REN_PROY.NumAy AS AvgAY, REN_PROY.NumPe AS AvgPE, "
        "CalcAvg.AvgBasOp AS AvgBasOP, CalcAvg.AvgBasAy AS AvgBasAY, CalcAvg.AvgBasPe AS AvgBasPE, "
        "CalcAvg.AvgPartAOp AS AvgAOP, CalcAvg.AvgPartAAy AS AvgAAY, CalcAvg.AvgPartAPe AS AvgAPE, "
        "CalcAvg.AvgPartBOp AS AvgBOP, CalcAvg.AvgPartBAy AS AvgBAY, CalcAvg.AvgPartBPe AS AvgBPE "
        "FROM REN_PROY INNER JOIN PROYECT ON (PROYECT.IDPROYECT = REN_PROY.IDPROYECT)") +
        kCalcAvg + kLineas + kNoAnexo);
    s.append(seleccion.Condicion(c));
    s.append(db::SqlStatement(" ORDER BY REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC, REN_PROY.NUMREG"));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

// ------------------------------------------------------------------------- opening

int TPlanificacioDm::proyectoActual() const
{
    return core::Campo_Proyecto_Actual(m_core, QStringLiteral("IDPROYECT")).toInt();
}

void TPlanificacioDm::leerProyecto()
{
    db::TableDataset &p = m_core.perfilTb();
    m_numeracion = p.isActive() && !p.isEmpty() ? core::NumeracionDeProyecto(p) : core::NumeracionProyecto{};
    m_bases.clear();
    db::SqlStatement s("SELECT SUM(RENDTML * MEDICION) FROM REN_PROY WHERE IDPROYECT = :idProyect AND Tipus = 5 "
                       "AND COALESCE(esAnexo, FALSE) = FALSE");
    s.bind(QStringLiteral("idProyect"), proyectoActual());
    m_horasTMLProyecto = m_core.Real_SQL(s);
}

void TPlanificacioDm::Abrir_Planificacion()
{
    const int id = proyectoActual();
    Calcular_Medias_Cuadrillas(id);
    leerProyecto();
    Leer_Totales();
    m_planData->close();
    m_planData->setSql(Consulta_Planificacion(m_core.dbKuvoConst2(), id, m_seleccion));
    m_planData->open();
}

void TPlanificacioDm::Cerrar_Planificacion()
{
    m_planData->close();
}

void TPlanificacioDm::Reabrir_Planificacion()
{
    Abrir_Planificacion();
}

void TPlanificacioDm::Abrir_Informe()
{
    leerProyecto();
    Leer_Totales();
    m_renProyBaseRpt->close();
    m_renProyBaseRpt->setSql(Consulta_Informe(m_core.dbKuvoConst2(), proyectoActual(), m_seleccion));
    m_renProyBaseRpt->open();
}

void TPlanificacioDm::Leer_Totales()
{
    const int id = proyectoActual();
    db::Connection &c = m_core.dbKuvoConst2();
    // The crews: the averages of the work units, or the selected lines' own.
    m_personal = {};
    if (PorLineas) {
        db::SqlStatement s("SELECT NumOp, NumAy, NumPe FROM REN_PROY" + kLineas);
        s.append(m_seleccion.Condicion(c));
        s.append(db::SqlStatement(" ORDER BY CodPartA, CodPartB, CodPartC"));
        s.bind(QStringLiteral("idProyect"), id);
        db::QueryDataset q(c, s);
        q.open();
        if (!q.isEmpty()) {
            m_personal.AvgOP = q.field(0).asDouble();
            m_personal.AvgAY = q.field(1).asDouble();
            m_personal.AvgPE = q.field(2).asDouble();
        }
        m_personal.AvgOP80 = m_personal.AvgOP * kVelocidad100;
        m_personal.AvgAY80 = m_personal.AvgAY * kVelocidad100;
        m_personal.AvgPE80 = m_personal.AvgPE * kVelocidad100;
    } else {
        // The averages keep no line number: a selection compares at most the work unit.
        budgets::SeleccionEstructurada medias = m_seleccion;
        medias.Fijar_Claves(medias.Claves() & ~unsigned(budgets::SeleccionEstructurada::ClaveCodPartC));
        db::SqlStatement s("SELECT COUNT(*), SUM(AvgPartBOp), SUM(AvgPartBAy), SUM(AvgPartBPe) FROM CalcAvg "
                           "WHERE CalcAvg.idProyect = :idProyect");
        s.append(medias.Condicion(c, QStringLiteral("CalcAvg")));
        s.bind(QStringLiteral("idProyect"), id);
        db::QueryDataset q(c, s);
        q.open();
        const int n = q.isEmpty() ? 0 : q.field(0).asInt();
        if (n > 0) {
            m_personal.AvgOP = q.field(1).asDouble() / n;
            m_personal.AvgAY = q.field(2).asDouble() / n;
            m_personal.AvgPE = q.field(3).asDouble() / n;
            m_personal.AvgOP80 = m_personal.AvgOP * kVelocidad100;
            m_personal.AvgAY80 = m_personal.AvgAY * kVelocidad100;
            m_personal.AvgPE80 = m_personal.AvgPE * kVelocidad100;
        }
    }
    m_personal.AvgOPAmort = Redondear_Obreros(m_personal.AvgOP);
    m_personal.AvgAyAmort = Redondear_Obreros(m_personal.AvgAY);
    m_personal.AvgPeAmort = Redondear_Obreros(m_personal.AvgPE);
    m_personal.AvgOp80Amort = Redondear_Obreros(m_personal.AvgOP80);
    m_personal.AvgAy80Amort = Redondear_Obreros(m_personal.AvgAY80);
    m_personal.AvgPe80Amort = Redondear_Obreros(m_personal.AvgPE80);

    // The hours of the priced lines in the selection, annexes included.
    db::SqlStatement h(QStringLiteral("SELECT COUNT(*) AS RecCount, ") + kHoras + QStringLiteral(" FROM REN_PROY") +
                       kLineas);
    h.append(m_seleccion.Condicion(c));
    h.bind(QStringLiteral("idProyect"), id);
    db::QueryDataset q(c, h);
    q.open();
    m_horas = {};
    if (!q.isEmpty()) {
        m_horas.RecCount = q.field("RecCount").asInt();
        m_horas.HoresOP = q.field("HoresOP").asDouble();
        m_horas.HoresAY = q.field("HoresAY").asDouble();
        m_horas.HoresPE = q.field("HoresPE").asDouble();
        m_horas.HoresTML = q.field("HoresTML").asDouble();
        m_horas.HoresTeorOP = q.field("HoresTeorOP").asDouble();
        m_horas.HoresTeorAY = q.field("HoresTeorAY").asDouble();
        m_horas.HoresTeorPE = q.field("HoresTeorPE").asDouble();
        m_horas.HoresTeorTML = q.field("HoresTeorTML").asDouble();
    }
    m_horas.DiesMinim60 = cociente(m_horas.HoresTeorTML, HorasDia);
    m_horas.DiesMinim80 = m_horas.DiesMinim60 * kVelocidad100;
    m_horas.DiesMinim100 = m_horas.DiesMinim60 * 0.6;
    if (m_personal.AvgTotal80Amort() != 0) {
        m_horas.DiesNormal60 = cociente(m_horas.HoresTeorTML, HorasDia) * m_personal.AvgTotalAmort() /
                               m_personal.AvgTotal80Amort();
        m_horas.DiesNormal80 = m_horas.DiesNormal60 * kVelocidad100;
    }
}

// ------------------------------------------------------------------------- calculated fields

QString TPlanificacioDm::descripcionBase(const QString &codbas)
{
    auto it = m_bases.constFind(codbas);
    if (it == m_bases.constEnd())
        it = m_bases.insert(codbas, core::DesBas(m_core, codbas));
    return *it;
}

double TPlanificacioDm::Convertir_Unidad_Tiempo(const QVariant &horas, int unidad) const
{
    if (horas.isNull() || !horas.isValid())
        return 0.0;
    const double h = core::VarianteAReal(horas);
    switch (unidad) {
    case 1:
        return cociente(h, HorasAnuales / 365.0);
    case 2:
        return cociente(h, HorasAnuales / 52.0);
    case 3:
        return cociente(h, HorasAnuales / 12.0);
    default:
        return h;
    }
}

void TPlanificacioDm::calcularComunes(db::Dataset &f, int tipus)
{
    if (HorasDia != 0.0) {
        f.field("ReqDiesOP").setValue(f.field("HoresTeorOP").asDouble() / HorasDia);
        f.field("ReqDiesAY").setValue(f.field("HoresTeorAY").asDouble() / HorasDia);
        f.field("ReqDiesPE").setValue(f.field("HoresTeorPE").asDouble() / HorasDia);
        f.field("ReqDiesTML").setValue(f.field("HoresTeorTML").asDouble() / HorasDia);
        f.field("ReqDiesTML80").setValue(f.field("HoresTeorTML").asDouble() * kVelocidad100 / HorasDia);
    }
    const double op = f.field("AvgOP").asDouble(), ay = f.field("AvgAY").asDouble(), pe = f.field("AvgPE").asDouble();
    f.field("AvgTotal").setValue(core::NuloSiCeroReal(op + ay + pe));
    f.field("AvgOP80").setValue(core::NuloSiCeroReal(op * kVelocidad100));
    f.field("AvgAY80").setValue(core::NuloSiCeroReal(ay * kVelocidad100));
    f.field("AvgPE80").setValue(core::NuloSiCeroReal(pe * kVelocidad100));
    f.field("AvgTotal80").setValue(core::NuloSiCeroReal((op + ay + pe) * kVelocidad100));
    f.field("RepHores").setValue(cociente(f.field("HoresTML").asDouble() * 100.0, m_horasTMLProyecto));
    for (auto [tiempo, horas] : {std::pair{"TempsOP", "HoresOP"}, std::pair{"TempsAY", "HoresAY"},
                                 std::pair{"TempsPE", "HoresPE"}, std::pair{"TempsTML", "HoresTML"}})
        f.field(QLatin1String(tiempo))
            .setValue(core::NuloSiCeroReal(
                Convertir_Unidad_Tiempo(f.field(QLatin1String(horas)).rawValue(), UnidadTiempo)));
    if (tipus != NivelVista)
        return;
    for (const Copia &k : kCopias)
        f.field(QLatin1String(k.copia)).setValue(f.field(QLatin1String(k.origen)).rawValue());
}

void TPlanificacioDm::PlanDataCalcFields(db::Dataset &f)
{
    const int tipus = f.field("Tipus").asInt();
    f.field("ShortDesc").setValue(tipus == 1 ? descripcionBase(f.field("CODBAS").asString()) : f.field("TEXTO").asString());
    QString codigo;
    core::CodigoLineaPorTipo(core::LineaDeFila(f, tipus), m_numeracion, codigo);
    f.field("NumPartida").setValue(codigo);
    calcularComunes(f, tipus);
}

void TPlanificacioDm::RenProyBaseRptQuCalcFields(db::Dataset &f)
{
    f.field("ShortDesc").setValue(f.field("TEXTO").asString());
    QString codigo;
    const core::LineaPresupuesto linea = core::LineaDeFila(f, 5);
    core::CodigoLineaPorTipo(linea, m_numeracion, codigo);
    f.field("NumPartida").setValue(codigo);
    QString grupo, subgrupo;
    core::CodigoLineaPresupuesto(linea, m_numeracion, 2, grupo);
    core::CodigoLineaPresupuesto(linea, m_numeracion, 3, subgrupo);
    f.field("GrupNumPartida").setValue(grupo);
    f.field("SubGrupNumPartida").setValue(subgrupo);
    f.field("Bd_ubaseDESCRI").setValue(descripcionBase(f.field("CODBAS").asString()));
    calcularComunes(f, 5);
    for (auto [copia, media] : {std::pair{"AvgBasOP80", "AvgBasOP"}, std::pair{"AvgBasAY80", "AvgBasAY"},
                                std::pair{"AvgBasPE80", "AvgBasPE"}, std::pair{"AvgAOP80", "AvgAOP"},
                                std::pair{"AvgAAY80", "AvgAAY"}, std::pair{"AvgAPE80", "AvgAPE"},
                                std::pair{"AvgBOP80", "AvgBOP"}, std::pair{"AvgBAY80", "AvgBAY"},
                                std::pair{"AvgBPE80", "AvgBPE"}})
        f.field(QLatin1String(copia))
            .setValue(core::NuloSiCeroReal(f.field(QLatin1String(media)).asDouble() * kVelocidad100));
    for (const Nivel &n : kNiveles) {
        double total = 0;
        for (const char *c : n.columnas) {
            const double v = f.field(QLatin1String(c)).asDouble();
            f.field(QLatin1String(c) + QLatin1Char('F')).setValue(v);
            total += v;
        }
        f.field(QLatin1String(n.total)).setValue(total);
        f.field(QLatin1String(n.total) + QStringLiteral("80")).setValue(total * kVelocidad100);
    }
    const TotalPersonal &p = m_personal;
    f.field("AvgOPAmort").setValue(p.AvgOPAmort);
    f.field("AvgAYAmort").setValue(p.AvgAyAmort);
    f.field("AvgPEAmort").setValue(p.AvgPeAmort);
    f.field("AvgTotalAmort").setValue(p.AvgTotalAmort());
    f.field("AvgOP80Amort").setValue(p.AvgOp80Amort);
    f.field("AvgAY80Amort").setValue(p.AvgAy80Amort);
    f.field("AvgPE80Amort").setValue(p.AvgPe80Amort);
    f.field("AvgTotal80Amort").setValue(p.AvgTotal80Amort());
}

// ------------------------------------------------------------------------- crews

int TPlanificacioDm::Redondear_Obreros(double valor)
{
    if (valor > 0.0 && valor < 1.0)
        return 1;
    return int(core::RedondearValor(valor, 1));
}

double TPlanificacioDm::Rendimiento_Requerido(double rendOp, double rendAy, double rendPe, double numOp, double numAy,
                                              double numPe)
{
    return std::max({cociente(rendOp, numOp), cociente(rendAy, numAy), cociente(rendPe, numPe)});
}

QList<TPlanificacioDm::Linea> TPlanificacioDm::lineasSeleccion(int idProyecto)
{
    db::Connection &c = m_core.dbKuvoConst2();
    db::SqlStatement s("SELECT NUMREG, REND_OP, REND_AY, REND_PE, RENDTML, MEDICION, NumOp, NumAy, NumPe FROM REN_PROY" +
                       kLineas + kNoAnexo);
    s.append(m_seleccion.Condicion(c));
    s.append(db::SqlStatement(" ORDER BY NUMREG"));
    s.bind(QStringLiteral("idProyect"), idProyecto);
    db::QueryDataset q(c, s);
    q.open();
    QList<Linea> r;
    for (q.first(); !q.eof(); q.next()) {
        Linea l;
        l.numreg = q.field(0).asInt();
        l.rendOp = q.field(1).asDouble();
        l.rendAy = q.field(2).asDouble();
        l.rendPe = q.field(3).asDouble();
        l.rendTml = q.field(4).asDouble();
        l.medicion = q.field(5).asDouble();
        l.numOp = q.field(6).asDouble();
        l.numAy = q.field(7).asDouble();
        l.numPe = q.field(8).asDouble();
        r << l;
    }
    return r;
}

void TPlanificacioDm::escribirCuadrillas(int idProyecto, const Linea &l, const QVariant &op, const QVariant &ay,
                                         const QVariant &pe, const QVariant &rendReq)
{
    db::SqlStatement u("UPDATE REN_PROY SET NumOp = :op, NumAy = :ay, NumPe = :pe, RendReqTML = :req "
                       "WHERE IDPROYECT = :idProyect AND NUMREG = :numreg");
    u.bind(QStringLiteral("op"), op).bind(QStringLiteral("ay"), ay).bind(QStringLiteral("pe"), pe);
    u.bind(QStringLiteral("req"), rendReq).bind(QStringLiteral("idProyect"), idProyecto);
    u.bind(QStringLiteral("numreg"), l.numreg);
    // A line another workstation holds in edit refuses the whole operation.
    m_core.dbKuvoConst2().executeGuarded(u);
}

void TPlanificacioDm::Planificar_Por_Categorias(double op, double ay, double pe)
{
    const int id = proyectoActual();
    db::Connection &c = m_core.dbKuvoConst2();
    db::Transaction t(c);
    for (const Linea &l : lineasSeleccion(id)) {
        const double nop = op > 0 ? op : l.numOp, nay = ay > 0 ? ay : l.numAy, npe = pe > 0 ? pe : l.numPe;
        escribirCuadrillas(id, l, nop, nay, npe, Rendimiento_Requerido(l.rendOp, l.rendAy, l.rendPe, nop, nay, npe));
    }
    t.commit();
}

void TPlanificacioDm::Planificar_Por_Obreros(double obreros)
{
    const int id = proyectoActual();
    db::Connection &c = m_core.dbKuvoConst2();
    db::Transaction t(c);
    for (const Linea &l : lineasSeleccion(id)) {
        const double hop = l.rendOp * l.medicion, hay = l.rendAy * l.medicion, hpe = l.rendPe * l.medicion;
        const double h = hop + hay + hpe;
        if (h == 0.0) {
            escribirCuadrillas(id, l, {}, {}, {}, {});
            continue;
        }
        const double nop = obreros * hop / h, nay = obreros * hay / h, npe = obreros * hpe / h;
        escribirCuadrillas(id, l, nop, nay, npe, Rendimiento_Requerido(l.rendOp, l.rendAy, l.rendPe, nop, nay, npe));
    }
    t.commit();
}

double TPlanificacioDm::Horas_TML_Seleccion(int idProyecto)
{
    db::Connection &c = m_core.dbKuvoConst2();
    db::SqlStatement s("SELECT SUM(REN_PROY.RENDTML * REN_PROY.MEDICION) FROM REN_PROY" + kLineas);
    s.append(m_seleccion.Condicion(c));
    s.bind(QStringLiteral("idProyect"), idProyecto);
    return m_core.Real_SQL(s);
}

void TPlanificacioDm::Planificar_Por_Dias(int idProyecto, double dias)
{
    db::Connection &c = m_core.dbKuvoConst2();
    db::Transaction t(c);
    const double total = Horas_TML_Seleccion(idProyecto);
    for (const Linea &l : lineasSeleccion(idProyecto)) {
        const double html = l.rendTml * l.medicion;
        const double divisor = dias * html * HorasDia;
        if (divisor == 0.0) {
            escribirCuadrillas(idProyecto, l, {}, {}, {}, {});
            continue;
        }
        const double nop = l.rendOp * l.medicion * total / divisor;
        const double nay = l.rendAy * l.medicion * total / divisor;
        const double npe = l.rendPe * l.medicion * total / divisor;
        escribirCuadrillas(idProyecto, l, nop, nay, npe,
                           Rendimiento_Requerido(l.rendOp, l.rendAy, l.rendPe, nop, nay, npe));
    }
    t.commit();
}

QList<double> TPlanificacioDm::Planificar_Por_Dias_Corregido(int idProyecto, double dias)
{
    QList<double> pasadas{dias};
    Planificar_Por_Dias(idProyecto, dias);
    Leer_Totales();
    const double diferencia = cociente(m_horas.HoresTeorTML, HorasDia) - dias;
    if (std::abs(diferencia) >= 1.0) {
        pasadas << dias - diferencia;
        Planificar_Por_Dias(idProyecto, dias - diferencia);
        Leer_Totales();
    }
    return pasadas;
}

void TPlanificacioDm::Calcular_Medias_Cuadrillas(int idProyecto)
{
    db::Connection &c = m_core.dbKuvoConst2();
    db::Transaction t(c);
    db::SqlStatement borrar("DELETE FROM CalcAvg WHERE idProyect = :idProyect");
    c.execute(borrar.bind(QStringLiteral("idProyect"), idProyecto));

    // The work units' averages, then the chapters' over them and the base units' over those.
    struct Grupo {
        QString bas;
        int a = 0, b = 0;
        double op = 0, ay = 0, pe = 0;
    };
    db::SqlStatement s("SELECT CODBAS, CodPartA, CodPartB, COUNT(*), SUM(COALESCE(NumOp, 0)), "
                       "SUM(COALESCE(NumAy, 0)), SUM(COALESCE(NumPe, 0)) FROM REN_PROY" +
                       kLineas + kNoAnexo + " GROUP BY CODBAS, CodPartA, CodPartB ORDER BY CODBAS, CodPartA, CodPartB");
    s.bind(QStringLiteral("idProyect"), idProyecto);
    QList<Grupo> grupos;
    {
        db::QueryDataset q(c, s);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const double n = q.field(3).asDouble();
            grupos << Grupo{q.field(0).asString(), q.field(1).asInt(), q.field(2).asInt(),
                            cociente(q.field(4).asDouble(), n), cociente(q.field(5).asDouble(), n),
                            cociente(q.field(6).asDouble(), n)};
        }
    }
    struct Media {
        double op = 0, ay = 0, pe = 0;
        int n = 0;
        void sumar(double o, double a, double p)
        {
            op += o;
            ay += a;
            pe += p;
            ++n;
        }
        double mOp() const { return cociente(op, n); }
        double mAy() const { return cociente(ay, n); }
        double mPe() const { return cociente(pe, n); }
    };
    QMap<std::pair<QString, int>, Media> capitulos;
    for (const Grupo &g : grupos)
        capitulos[{g.bas, g.a}].sumar(g.op, g.ay, g.pe);
    QMap<QString, Media> bases;
    for (auto it = capitulos.cbegin(); it != capitulos.cend(); ++it)
        bases[it.key().first].sumar(it->mOp(), it->mAy(), it->mPe());

    db::SqlStatement insertar(
        "INSERT INTO CalcAvg (idProyect, CODBAS, CodPartA, CodPartB, AvgPartBOp, AvgPartBAy, AvgPartBPe, AvgPartAOp, "
        "AvgPartAAy, AvgPartAPe, AvgBasOp, AvgBasAy, AvgBasPe) VALUES (:id, :bas, :a, :b, :bop, :bay, :bpe, :aop, :aay, "
        ":ape, :op, :ay, :pe)");
    for (const Grupo &g : grupos) {
        const Media &cap = capitulos[{g.bas, g.a}];
        const Media &bas = bases[g.bas];
        db::SqlStatement i = insertar;
        i.bind(QStringLiteral("id"), idProyecto).bind(QStringLiteral("bas"), g.bas).bind(QStringLiteral("a"), g.a);
        i.bind(QStringLiteral("b"), g.b).bind(QStringLiteral("bop"), g.op).bind(QStringLiteral("bay"), g.ay);
        i.bind(QStringLiteral("bpe"), g.pe).bind(QStringLiteral("aop"), cap.mOp()).bind(QStringLiteral("aay"), cap.mAy());
        i.bind(QStringLiteral("ape"), cap.mPe()).bind(QStringLiteral("op"), bas.mOp()).bind(QStringLiteral("ay"), bas.mAy());
        i.bind(QStringLiteral("pe"), bas.mPe());
        c.execute(i);
    }
    t.commit();
}

} // namespace kuvo::planning
