/*
 * Builds and opens the two read-only datasets behind the planning of an own-kind budget: the grid,
 * with rows for base units, chapters, work units and lines, and the report, with one row per line.
 * Fijar_Seleccion stores the selection that both statements filter by; it takes effect at the next
 * opening. Each opening first refreshes the project data and totals, then replaces the statement
 * and opens the dataset, whose calculated fields are filled by handlers that pass the row on to
 * the base class. The static instance pointer follows the module created last.
 */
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

// COALESCE makes a null esAnexo count as FALSE, so only lines marked TRUE are left out. A bare
// comparison would drop the null ones as well.
const QString kNoAnexo = QStringLiteral(" AND COALESCE(REN_PROY.esAnexo, FALSE) = FALSE");
// This opens the WHERE clause, so whatever is added behind it has to begin with AND. Only Tipus 5
// rows are read: the upper levels of the grid are summed from the lines, not taken from stored
// rows of their own.
const QString kLineas = QStringLiteral(" WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");

// The crew averages of a work unit's lines joined to them.
const QString kCalcAvg = Cuadrillas::Union_Medias(true);

// A statement whose branches each repeat the selection's text: its values and the project's.
db::SqlStatement sentencia(const QString &texto, const db::SqlStatement &seleccion, int idProyect)
{
    db::SqlStatement s(texto);
    // The selection went into the text as a plain string, which leaves its values behind, so they
    // are copied here by name. One bind per name serves all the branches that repeat it.
    for (const QString &n : seleccion.paramNames())
        s.bind(n, seleccion.param(n));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

} // namespace

TPlanificacioDm *TPlanificacioDm::s_instance = nullptr;

TPlanificacioDm::TPlanificacioDm(QObject *parent) : TPlanificacioDm(Core_Conectado(), parent) {}

TPlanificacioDm::TPlanificacioDm(core::TDBKUVO &core, QObject *parent)
    : DatosPlanificacion(core, Cuadrillas::Presupuesto::Propio, false, parent)
{
    setObjectName(QStringLiteral("PlanificacioDm"));
    db::Connection &c = core.dbKuvoConst2();
    m_planData = std::make_unique<db::QueryDataset>(c);
    m_planData->setObjectName(QStringLiteral("PlanData"));
    m_planData->setReadOnly(true);
    // The calculated fields are declared and their handler is set here, before a statement is
    // given or the dataset opened. The handler captures this, which holds because the module owns
    // the dataset.
    Cuadrillas::Anadir_Campos_Planificacion(*m_planData);
    m_planData->onCalcFields = [this](db::Dataset &d) { PlanDataCalcFields(d); };

    m_renProyBaseRpt = std::make_unique<db::QueryDataset>(c);
    m_renProyBaseRpt->setObjectName(QStringLiteral("RenProyBaseRptQu"));
    m_renProyBaseRpt->setReadOnly(true);
    Cuadrillas::Anadir_Campos_Informe(*m_renProyBaseRpt);
    m_renProyBaseRpt->onCalcFields = [this](db::Dataset &d) { RenProyBaseRptQuCalcFields(d); };
    // A later module takes over the pointer, even while an earlier one is still alive.
    s_instance = this;
}

TPlanificacioDm::~TPlanificacioDm()
{
    // Cleared only if it still points here; otherwise destroying an older module would wipe out
    // the pointer to a newer one.
    if (s_instance == this)
        s_instance = nullptr;
}

void TPlanificacioDm::Fijar_Seleccion(const budgets::SeleccionEstructurada &seleccion)
{
    m_seleccion = seleccion;
    m_lineas = seleccion;
    // The averages keep no line number: a selection compares at most the work unit.
    m_medias = seleccion;
    // Only the line key is masked out: a selection by chapter, work unit and line leaves chapter
    // and work unit for the averages, while m_seleccion and m_lineas keep all three.
    m_medias.Fijar_Claves(seleccion.Claves() & ~unsigned(budgets::SeleccionEstructurada::ClaveCodPartC));
    // True only for an active selection that compares the line number; an inactive one gives false
    // whatever its keys are.
    PorLineas = seleccion.Activa() && (seleccion.Claves() & budgets::SeleccionEstructurada::ClaveCodPartC);
}

// ------------------------------------------------------------------------- statements

db::SqlStatement TPlanificacioDm::Consulta_Planificacion(db::Connection &c, int idProyect,
                                                         const budgets::SeleccionEstructurada &seleccion)
{
    const db::SqlStatement filtro = seleccion.Condicion(c);
    // The same condition goes into all four branches, so the totals of the upper levels cover
    // exactly the lines that the selection lets through.
    const QString donde = kLineas + kNoAnexo + filtro.text();
    QStringList ramas;
    // The first branch names the columns of the whole union, so the aliases stand only here and
    // the other branches must keep the same column order. Levels below the row's own get '%' as
    // code and 0 as number. The averages repeat on each joined line, so MAX takes one value where
    // SUM would count it several times.
    ramas << QStringLiteral(
                 "SELECT 1 AS Tipus, REN_PROY.IDPROYECT AS idProyect, REN_PROY.CODBAS AS CODBAS, '%' AS CODCAP, "
                 "'%' AS CODOBR, '%' AS CODOPE, '' AS UNIDAD, '' AS TEXTO, 0 AS CodPartA, 0 AS CodPartB, "
                 "0 AS CodPartC, ") +
                 Cuadrillas::Sumas_Horas(Cuadrillas::Presupuesto::Propio) +
                 QStringLiteral(", MAX(CalcAvg.AvgBasOp) AS AvgOP, MAX(CalcAvg.AvgBasAy) AS AvgAY, "
                                "MAX(CalcAvg.AvgBasPe) AS AvgPE FROM REN_PROY") +
                 kCalcAvg + donde + QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS");
    // The chapter's description comes from PARTIDESGRUP through an inner join, so lines without a
    // matching group there add no chapter row, though they still appear in the line branch.
    // SHORTDESCRI is grouped because it is selected.
    ramas << QStringLiteral("SELECT 2, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, '%', '%', '', "
                            "PARTIDESGRUP.SHORTDESCRI, REN_PROY.CodPartA, 0, 0, ") +
                 Cuadrillas::Sumas_Horas(Cuadrillas::Presupuesto::Propio) +
                 QStringLiteral(", MAX(CalcAvg.AvgPartAOp), MAX(CalcAvg.AvgPartAAy), MAX(CalcAvg.AvgPartAPe) "
                                "FROM REN_PROY INNER JOIN PARTIDESGRUP ON (PARTIDESGRUP.IDPROYECT = "
                                "REN_PROY.IDPROYECT AND PARTIDESGRUP.CODPARTA = REN_PROY.CodPartA)") +
                 kCalcAvg + donde +
                 QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CodPartA, "
                                "PARTIDESGRUP.SHORTDESCRI");
    // Work units follow the same pattern one level down, so their description is found by chapter
    // and work-unit number together.
    ramas << QStringLiteral("SELECT 3, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, '%', "
                            "'', PARTIDESSUBGRUP.SHORTDESCRI, REN_PROY.CodPartA, REN_PROY.CodPartB, 0, ") +
                 Cuadrillas::Sumas_Horas(Cuadrillas::Presupuesto::Propio) +
                 QStringLiteral(", MAX(CalcAvg.AvgPartBOp), MAX(CalcAvg.AvgPartBAy), MAX(CalcAvg.AvgPartBPe) "
                                "FROM REN_PROY INNER JOIN PARTIDESSUBGRUP ON (PARTIDESSUBGRUP.IDPROYECT = "
                                "REN_PROY.IDPROYECT AND PARTIDESSUBGRUP.CODPARTA = REN_PROY.CodPartA AND "
                                "PARTIDESSUBGRUP.CODPARTB = REN_PROY.CodPartB)") +
                 kCalcAvg + donde +
                 QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, "
                                "REN_PROY.CodPartA, REN_PROY.CodPartB, PARTIDESSUBGRUP.SHORTDESCRI");
    // A line carries its own crew numbers, so this branch does without the averages join. Grouping
    // by NUMREG keeps lines with equal codes and text apart when their NUMREG differs.
    ramas << QStringLiteral("SELECT 5, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, "
                            "REN_PROY.CODOPE, REN_PROY.UNIDAD, REN_PROY.TEXTO, REN_PROY.CodPartA, REN_PROY.CodPartB, "
                            "REN_PROY.CodPartC, ") +
                 Cuadrillas::Sumas_Horas(Cuadrillas::Presupuesto::Propio) +
                 QStringLiteral(", MAX(REN_PROY.NumOp), MAX(REN_PROY.NumAy), MAX(REN_PROY.NumPe) FROM REN_PROY") +
                 donde + QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.NUMREG, REN_PROY.CODBAS, "
                                        "REN_PROY.CODCAP, REN_PROY.CODOBR, REN_PROY.CODOPE, REN_PROY.UNIDAD, "
                                        "REN_PROY.TEXTO, REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC");
    // The zeros put each parent before its children: within one base unit, (0,0,0) is followed by
    // chapter (3,0,0), work unit (3,2,0) and line (3,2,1). Tipus settles ties, the higher level
    // first.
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
    ) + Cuadrillas::Horas_Linea(Cuadrillas::Presupuesto::Propio) + QStringLiteral(", "
        "REN_PROY.NumOp AS AvgOP, REN_PROY.NumAy AS AvgAY, REN_PROY.NumPe AS AvgPE, "
        "CalcAvg.AvgBasOp AS AvgBasOP, CalcAvg.AvgBasAy AS AvgBasAY, CalcAvg.AvgBasPe AS AvgBasPE, "
        "CalcAvg.AvgPartAOp AS AvgAOP, CalcAvg.AvgPartAAy AS AvgAAY, CalcAvg.AvgPartAPe AS AvgAPE, "
        "CalcAvg.AvgPartBOp AS AvgBOP, CalcAvg.AvgPartBAy AS AvgBAY, CalcAvg.AvgPartBPe AS AvgBPE "
        "FROM REN_PROY INNER JOIN PROYECT ON (PROYECT.IDPROYECT = REN_PROY.IDPROYECT)") +
        kCalcAvg + kLineas + kNoAnexo);
    // The condition occurs only once here, so it is appended as a statement instead of being
    // spliced in as text as in Consulta_Planificacion.
    s.append(seleccion.Condicion(c));
    s.append(db::SqlStatement(" ORDER BY REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC, REN_PROY.NUMREG"));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

// ------------------------------------------------------------------------- opening

void TPlanificacioDm::Abrir_Planificacion()
{
    const int id = proyectoActual();
    // The averages are computed before the statement runs, because its upper three levels take
    // their crews from the CalcAvg join. Project data and totals are also read before the open, so
    // they are current when the rows are calculated.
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
    // Follows the order of Abrir_Planificacion, but without recomputing the crew averages.
    leerProyecto();
    Leer_Totales();
    m_renProyBaseRpt->close();
    m_renProyBaseRpt->setSql(Consulta_Informe(m_core.dbKuvoConst2(), proyectoActual(), m_seleccion));
    m_renProyBaseRpt->open();
}

// ------------------------------------------------------------------------- calculated fields

void TPlanificacioDm::PlanDataCalcFields(db::Dataset &f)
{
    // Tipus tells the base class which level the row belongs to. The report handler passes no
    // level, since each of its rows is a line.
    calcularFila(f, f.field("Tipus").asInt(), f.field("TEXTO").asString());
}

void TPlanificacioDm::RenProyBaseRptQuCalcFields(db::Dataset &f)
{
    calcularInforme(f, f.field("TEXTO").asString());
}

} // namespace kuvo::planning
