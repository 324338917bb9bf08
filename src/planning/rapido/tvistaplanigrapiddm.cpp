#include "planning/rapido/tvistaplanigrapiddm.h"

#include "budgets/cifras/tpresupdm.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

#include <algorithm>

namespace kuvo::planning {
namespace {

using budgets::SeleccionEstructurada;
constexpr auto kRapido = Cuadrillas::Presupuesto::Rapido;

const QString kLineas = QStringLiteral(" WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");
const QString kNoAnexo = QStringLiteral(" AND COALESCE(REN_PROY.esAnexo, FALSE) = FALSE");

// Chapter and work-unit rows count only the lines of a group that has crew averages.
const QString kCalcAvg = Cuadrillas::Union_Medias(false);

// The selection as deep as a level of rows compares it: chapters by base and chapter, work units
// down to the work unit, lines down to the line.
SeleccionEstructurada hasta(const SeleccionEstructurada &s, int tipus)
{
    SeleccionEstructurada r = s;
    r.Fijar_Claves(s.Claves() & SeleccionEstructurada::Claves_De_Tipo(tipus));
    return r;
}

// The first line of a text, whichever line ends it holds.
QString primeraLinea(const QString &texto)
{
    const auto fin = std::find_if(texto.cbegin(), texto.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return texto.left(fin - texto.cbegin());
}

} // namespace

TVistaPlanigRapidDm *TVistaPlanigRapidDm::s_instance = nullptr;

TVistaPlanigRapidDm::TVistaPlanigRapidDm(QObject *parent) : TVistaPlanigRapidDm(Core_Conectado(), parent) {}

TVistaPlanigRapidDm::TVistaPlanigRapidDm(core::TDBKUVO &core, QObject *parent)
    : DatosPlanificacion(core, kRapido, true, parent)
{
    setObjectName(QStringLiteral("VistaPlanigRapidDm"));
    db::Connection &c = core.dbKuvoConst2();
    m_planData = std::make_unique<db::QueryDataset>(c);
    m_planData->setObjectName(QStringLiteral("PlanData"));
    m_planData->setReadOnly(true);
    Cuadrillas::Anadir_Campos_Planificacion(*m_planData);
    // However the rows are opened, the averages and both totals are rebuilt for them.
    m_planData->beforeOpen = [this](db::Dataset &) {
        const int id = proyectoActual();
        if (m_planData->statement().text().isEmpty())
            m_planData->setSql(Consulta_Planificacion(m_core.dbKuvoConst2(), id, {}));
        m_planData->setParam(QStringLiteral("idProyect"), id);
        Calcular_Medias_Cuadrillas(id);
        leerProyecto();
        Leer_Totales();
    };
    m_planData->onCalcFields = [this](db::Dataset &d) { PlanDataCalcFields(d); };

    m_renProyBaseRpt = std::make_unique<db::QueryDataset>(c);
    m_renProyBaseRpt->setObjectName(QStringLiteral("RenProyBaseRptQu"));
    m_renProyBaseRpt->setReadOnly(true);
    Cuadrillas::Anadir_Campos_Informe(*m_renProyBaseRpt);
    m_renProyBaseRpt->onCalcFields = [this](db::Dataset &d) { RenProyBaseRptQuCalcFields(d); };

    m_renProyMediRpt = budgets::TPresupDm::Nueva_Mediciones_Informe(c, *m_renProyBaseRpt);
    s_instance = this;
}

TVistaPlanigRapidDm::~TVistaPlanigRapidDm()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TVistaPlanigRapidDm::Fijar_Filtro_Lineas(const SeleccionEstructurada &seleccion)
{
    m_lineas = seleccion;
}

void TVistaPlanigRapidDm::Fijar_Filtro_Medias(const SeleccionEstructurada &seleccion)
{
    // The averages keep no line number: they compare at most the work unit.
    m_medias = hasta(seleccion, 3);
}

// ------------------------------------------------------------------------- statements

db::SqlStatement TVistaPlanigRapidDm::Consulta_Planificacion(db::Connection &c, int idProyect,
                                                             const SeleccionEstructurada &seleccion)
{
    const QString sumas = Cuadrillas::Sumas_Horas(kRapido);
    db::SqlStatement s(
        QStringLiteral("SELECT 5 AS Tipus, REN_PROY.IDPROYECT AS idProyect, REN_PROY.CODBAS AS CODBAS, "
                       "REN_PROY.CODCAP AS CODCAP, REN_PROY.CODOBR AS CODOBR, REN_PROY.CODOPE AS CODOPE, "
                       "REN_PROY.UNIDAD AS UNIDAD, REN_PROY.TEXTO AS TEXTO, REN_PROY.CodPartA AS CodPartA, "
                       "REN_PROY.CodPartB AS CodPartB, REN_PROY.CodPartC AS CodPartC, "
                       "REN_PROY.CodPartAUser AS CodPartAUser, REN_PROY.CodPartBUser AS CodPartBUser, "
                       "REN_PROY.CodPartCUser AS CodPartCUser, ") +
        Cuadrillas::Horas_Linea(kRapido) +
        QStringLiteral(", REN_PROY.NumOp AS AvgOP, REN_PROY.NumAy AS AvgAY, REN_PROY.NumPe AS AvgPE FROM REN_PROY") +
        kLineas + kNoAnexo);
    s.append(hasta(seleccion, 5).Condicion(c));
    s.append(db::SqlStatement(
        QStringLiteral(" UNION ALL SELECT 2, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, '%', '%', '', "
                       "PARTIDESGRUP.SHORTDESCRI, REN_PROY.CodPartA, 0, 0, REN_PROY.CodPartAUser, '', '', ") +
        sumas +
        QStringLiteral(", MAX(CalcAvg.AvgPartAOp), MAX(CalcAvg.AvgPartAAy), MAX(CalcAvg.AvgPartAPe) FROM REN_PROY "
                       "JOIN PARTIDESGRUP ON (PARTIDESGRUP.IDPROYECT = REN_PROY.IDPROYECT AND "
                       "PARTIDESGRUP.CODPARTA = REN_PROY.CodPartA)") +
        kCalcAvg + kLineas + kNoAnexo));
    s.append(hasta(seleccion, 2).Condicion(c));
    s.append(db::SqlStatement(
        QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CodPartA, "
                       "REN_PROY.CodPartAUser, PARTIDESGRUP.SHORTDESCRI"
                       " UNION ALL SELECT 3, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, '%', "
                       "'', PARTIDESSUBGRUP.SHORTDESCRI, REN_PROY.CodPartA, REN_PROY.CodPartB, 0, REN_PROY.CodPartAUser, "
                       "REN_PROY.CodPartBUser, '', ") +
        sumas +
        QStringLiteral(", MAX(CalcAvg.AvgPartBOp), MAX(CalcAvg.AvgPartBAy), MAX(CalcAvg.AvgPartBPe) FROM REN_PROY "
                       "JOIN PARTIDESSUBGRUP ON (PARTIDESSUBGRUP.IDPROYECT = REN_PROY.IDPROYECT AND "
                       "PARTIDESSUBGRUP.CODPARTA = REN_PROY.CodPartA AND PARTIDESSUBGRUP.CODPARTB = REN_PROY.CodPartB)") +
        kCalcAvg + kLineas + kNoAnexo));
    s.append(hasta(seleccion, 3).Condicion(c));
    s.append(db::SqlStatement(
        QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, "
                       "REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartAUser, REN_PROY.CodPartBUser, "
                       "PARTIDESSUBGRUP.SHORTDESCRI ORDER BY 3, 9, 10, 11, 1")));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

db::SqlStatement TVistaPlanigRapidDm::Consulta_Informe(db::Connection &c, int idProyect,
                                                       const SeleccionEstructurada &seleccion)
{
    // Each priced line, annexes included, with its hours as in the planning rows, its crews and
    // the averages above it.
    db::SqlStatement s(
        QStringLiteral("SELECT REN_PROY.*, PROYECT.PC_IVA, PROYECT.M2_CONSTR, ") + Cuadrillas::Horas_Linea(kRapido) +
        QStringLiteral(", REN_PROY.NumOp AS AvgOP, REN_PROY.NumAy AS AvgAY, REN_PROY.NumPe AS AvgPE, "
                       "CalcAvg.AvgBasOp AS AvgBasOP, CalcAvg.AvgBasAy AS AvgBasAY, CalcAvg.AvgBasPe AS AvgBasPE, "
                       "CalcAvg.AvgPartAOp AS AvgAOP, CalcAvg.AvgPartAAy AS AvgAAY, CalcAvg.AvgPartAPe AS AvgAPE, "
                       "CalcAvg.AvgPartBOp AS AvgBOP, CalcAvg.AvgPartBAy AS AvgBAY, CalcAvg.AvgPartBPe AS AvgBPE "
                       "FROM REN_PROY JOIN PROYECT ON (PROYECT.IDPROYECT = REN_PROY.IDPROYECT)") +
        Cuadrillas::Union_Medias(true) + kLineas);
    s.append(hasta(seleccion, 5).Condicion(c));
    s.append(db::SqlStatement(" ORDER BY REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC, REN_PROY.NUMREG"));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

void TVistaPlanigRapidDm::Restaurar_Consulta_Planificacion()
{
    const bool abierto = m_planData->isActive();
    m_consultaActual = Consulta_Planificacion(m_core.dbKuvoConst2(), proyectoActual(), {});
    m_planData->setSql(m_consultaActual);
    if (abierto)
        m_planData->open();
}

void TVistaPlanigRapidDm::Aplicar_Consulta_Planificacion(const db::SqlStatement &consulta)
{
    m_consultaActual = consulta;
    m_planData->close();
    m_planData->setSql(consulta);
    m_planData->open();
}

// ------------------------------------------------------------------------- opening

void TVistaPlanigRapidDm::Abrir_Planificacion()
{
    if (m_planData->isActive())
        return;
    if (m_consultaActual.text().isEmpty())
        m_consultaActual = Consulta_Planificacion(m_core.dbKuvoConst2(), proyectoActual(), {});
    m_planData->setSql(m_consultaActual);
    m_planData->open();
}

void TVistaPlanigRapidDm::Cerrar_Planificacion()
{
    m_planData->close();
}

void TVistaPlanigRapidDm::Reabrir_Planificacion()
{
    m_planData->close();
    Abrir_Planificacion();
}

void TVistaPlanigRapidDm::Abrir_Informe()
{
    leerProyecto();
    Leer_Totales();
    m_renProyBaseRpt->close();
    m_renProyBaseRpt->setSql(Consulta_Informe(m_core.dbKuvoConst2(), proyectoActual(), m_lineas));
    m_renProyBaseRpt->open();
    m_renProyMediRpt->open();
}

void TVistaPlanigRapidDm::Cerrar_Informe()
{
    m_renProyMediRpt->close();
    m_renProyBaseRpt->close();
}

bool TVistaPlanigRapidDm::Precios_Hora_Completos() const
{
    for (const char *campo : {"THORA_OP", "THORA_AY", "THORA_PE"})
        if (core::VarianteAReal(core::Campo_Proyecto_Actual(m_core, QLatin1String(campo))) == 0.0)
            return false;
    return true;
}

// ------------------------------------------------------------------------- calculated fields

void TVistaPlanigRapidDm::PlanDataCalcFields(db::Dataset &f)
{
    calcularFila(f, f.field("Tipus").asInt(), primeraLinea(f.field("TEXTO").asString()));
}

void TVistaPlanigRapidDm::RenProyBaseRptQuCalcFields(db::Dataset &f)
{
    calcularInforme(f, primeraLinea(f.field("TEXTO").asString()));
}

} // namespace kuvo::planning
