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

const QString kNoAnexo = QStringLiteral(" AND COALESCE(REN_PROY.esAnexo, FALSE) = FALSE");
const QString kLineas = QStringLiteral(" WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");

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

} // namespace

TPlanificacioDm *TPlanificacioDm::s_instance = nullptr;

TPlanificacioDm::TPlanificacioDm(QObject *parent) : TPlanificacioDm(coreConectado(), parent) {}

TPlanificacioDm::TPlanificacioDm(core::TDBKUVO &core, QObject *parent)
    : QObject(parent), m_core(core), m_cuadrillas(core, Cuadrillas::Presupuesto::Propio)
{
    setObjectName(QStringLiteral("PlanificacioDm"));
    db::Connection &c = core.dbKuvoConst2();
    m_planData = std::make_unique<db::QueryDataset>(c);
    m_planData->setObjectName(QStringLiteral("PlanData"));
    m_planData->setReadOnly(true);
    Cuadrillas::Anadir_Campos_Planificacion(*m_planData);
    m_planData->onCalcFields = [this](db::Dataset &d) { PlanDataCalcFields(d); };

    m_renProyBaseRpt = std::make_unique<db::QueryDataset>(c);
    m_renProyBaseRpt->setObjectName(QStringLiteral("RenProyBaseRptQu"));
    m_renProyBaseRpt->setReadOnly(true);
    Cuadrillas::Anadir_Campos_Informe(*m_renProyBaseRpt);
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
                 Cuadrillas::Sumas_Horas(Cuadrillas::Presupuesto::Propio) +
                 QStringLiteral(", MAX(CalcAvg.AvgBasOp) AS AvgOP, MAX(CalcAvg.AvgBasAy) AS AvgAY, "
                                "MAX(CalcAvg.AvgBasPe) AS AvgPE FROM REN_PROY") +
                 kCalcAvg + donde + QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS");
    ramas << QStringLiteral("SELECT 2, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, '%', '%', '', "
                            "PARTIDESGRUP.SHORTDESCRI, REN_PROY.CodPartA, 0, 0, ") +
                 Cuadrillas::Sumas_Horas(Cuadrillas::Presupuesto::Propio) +
                 QStringLiteral(", MAX(CalcAvg.AvgPartAOp), MAX(CalcAvg.AvgPartAAy), MAX(CalcAvg.AvgPartAPe) "
                                "FROM REN_PROY INNER JOIN PARTIDESGRUP ON (PARTIDESGRUP.IDPROYECT = "
                                "REN_PROY.IDPROYECT AND PARTIDESGRUP.CODPARTA = REN_PROY.CodPartA)") +
                 kCalcAvg + donde +
                 QStringLiteral(" GROUP BY REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CodPartA, "
                                "PARTIDESGRUP.SHORTDESCRI");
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
    ramas << QStringLiteral("SELECT 5, REN_PROY.IDPROYECT, REN_PROY.CODBAS, REN_PROY.CODCAP, REN_PROY.CODOBR, "
                            "REN_PROY.CODOPE, REN_PROY.UNIDAD, REN_PROY.TEXTO, REN_PROY.CodPartA, REN_PROY.CodPartB, "
                            "REN_PROY.CodPartC, ") +
                 Cuadrillas::Sumas_Horas(Cuadrillas::Presupuesto::Propio) +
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
    ) + Cuadrillas::Horas_Linea(Cuadrillas::Presupuesto::Propio) + QStringLiteral(", "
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
    m_horasTMLProyecto = m_cuadrillas.Horas_TML_Proyecto(proyectoActual());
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
    // The averages keep no line number: a selection compares at most the work unit.
    budgets::SeleccionEstructurada medias = m_seleccion;
    medias.Fijar_Claves(medias.Claves() & ~unsigned(budgets::SeleccionEstructurada::ClaveCodPartC));
    m_personal = m_cuadrillas.Leer_Personal(id, m_seleccion, medias, PorLineas);
    m_horas = m_cuadrillas.Leer_Horas(id, m_seleccion, HorasDia, m_personal, false);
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
    return Cuadrillas::Convertir_Unidad_Tiempo(horas, unidad, HorasAnuales);
}

Cuadrillas::Vista TPlanificacioDm::vista() const
{
    return {HorasDia, HorasAnuales, UnidadTiempo, NivelVista, m_horasTMLProyecto};
}

void TPlanificacioDm::PlanDataCalcFields(db::Dataset &f)
{
    const int tipus = f.field("Tipus").asInt();
    f.field("ShortDesc").setValue(tipus == 1 ? descripcionBase(f.field("CODBAS").asString()) : f.field("TEXTO").asString());
    QString codigo;
    core::CodigoLineaPorTipo(core::LineaDeFila(f, tipus), m_numeracion, codigo);
    f.field("NumPartida").setValue(codigo);
    Cuadrillas::Calcular_Campos_Comunes(f, tipus, vista());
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
    Cuadrillas::Calcular_Campos_Comunes(f, 5, vista());
    Cuadrillas::Calcular_Campos_Informe(f, m_personal);
}

// ------------------------------------------------------------------------- crews

int TPlanificacioDm::Redondear_Obreros(double valor)
{
    return Cuadrillas::Redondear_Obreros(valor);
}

double TPlanificacioDm::Rendimiento_Requerido(double rendOp, double rendAy, double rendPe, double numOp, double numAy,
                                              double numPe)
{
    return Cuadrillas::Rendimiento_Requerido(rendOp, rendAy, rendPe, numOp, numAy, numPe);
}

void TPlanificacioDm::Planificar_Por_Categorias(double op, double ay, double pe)
{
    m_cuadrillas.Planificar_Por_Categorias(proyectoActual(), m_seleccion, op, ay, pe);
}

void TPlanificacioDm::Planificar_Por_Obreros(double obreros)
{
    m_cuadrillas.Planificar_Por_Obreros(proyectoActual(), m_seleccion, obreros);
}

double TPlanificacioDm::Horas_TML_Seleccion(int idProyecto)
{
    return m_cuadrillas.Horas_TML_Seleccion(idProyecto, m_seleccion);
}

void TPlanificacioDm::Planificar_Por_Dias(int idProyecto, double dias)
{
    m_cuadrillas.Planificar_Por_Dias(idProyecto, m_seleccion, dias, HorasDia);
}

QList<double> TPlanificacioDm::Planificar_Por_Dias_Corregido(int idProyecto, double dias)
{
    QList<double> pasadas{dias};
    Planificar_Por_Dias(idProyecto, dias);
    Leer_Totales();
    const double diferencia = HorasDia == 0.0 ? 0.0 : m_horas.HoresTeorTML / HorasDia - dias;
    if (std::abs(diferencia) >= 1.0) {
        pasadas << dias - diferencia;
        Planificar_Por_Dias(idProyecto, dias - diferencia);
        Leer_Totales();
    }
    return pasadas;
}

void TPlanificacioDm::Calcular_Medias_Cuadrillas(int idProyecto)
{
    Cuadrillas::Calcular_Medias_Cuadrillas(m_core.dbKuvoConst2(), idProyecto);
}

} // namespace kuvo::planning
