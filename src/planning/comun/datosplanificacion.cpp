/*
 * Holds the state that the planning data of both budget kinds share and hands the crew and total
 * calculations to Cuadrillas, supplying the current project, the stored selections and the working
 * hours. leerProyecto takes the numbering and the project's longest-time hours, which the row
 * calculations read afterwards, so it has to run before rows are computed. Leer_Totales reads the
 * staffing first because the hour totals take it as input, and calcularInforme uses that same
 * staffing for the printout.
 */
#include "planning/comun/datosplanificacion.h"

#include "core/datos/tdbkuvo.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/dataset.h"
#include "platform/db/tabledataset.h"

#include <cmath>

namespace kuvo::planning {

DatosPlanificacion::DatosPlanificacion(core::TDBKUVO &core, Cuadrillas::Presupuesto tipo, bool diasEnteros,
                                       QObject *parent)
    : QObject(parent), m_core(core), m_cuadrillas(core, tipo), m_diasEnteros(diasEnteros)
{
}

DatosPlanificacion::~DatosPlanificacion() = default;

void DatosPlanificacion::Fijar_Horas_Anuales(double zhprOp)
{
    // A ZHPR_OP of 0 falls back to 1752 hours, and 1752 / 365 gives 4.8 hours per calendar day; a
    // ZHPR_OP of 1825 would give 5.
    HorasAnuales = zhprOp == 0.0 ? 1752.0 : zhprOp;
    HorasDia = HorasAnuales / 365.0;
}

core::TDBKUVO &DatosPlanificacion::Core_Conectado()
{
    return core::DBKUVO_Conectado("The planning");
}

int DatosPlanificacion::proyectoActual() const
{
    return core::Campo_Proyecto_Actual(m_core, QStringLiteral("IDPROYECT")).toInt();
}

void DatosPlanificacion::leerProyecto()
{
    db::TableDataset &p = m_core.perfilTb();
    m_numeracion = p.isActive() && !p.isEmpty() ? core::NumeracionDeProyecto(p) : core::NumeracionProyecto{};
    // Descriptions cached by an earlier read are dropped here, so that a changed base unit shows
    // its new text.
    m_bases.clear();
    m_horasTMLProyecto = m_cuadrillas.Horas_TML_Proyecto(proyectoActual());
}

void DatosPlanificacion::Leer_Totales()
{
    const int id = proyectoActual();
    m_personal = m_cuadrillas.Leer_Personal(id, m_lineas, m_medias, PorLineas);
    m_horas = m_cuadrillas.Leer_Horas(id, m_lineas, HorasDia, m_personal, m_diasEnteros);
}

// ------------------------------------------------------------------------- calculated fields

QString DatosPlanificacion::descripcionBase(const QString &codbas)
{
    // Each code is looked up once and its answer kept until leerProyecto clears the cache, since
    // many rows can share a CODBAS.
    auto it = m_bases.constFind(codbas);
    if (it == m_bases.constEnd())
        it = m_bases.insert(codbas, core::DesBas(m_core, codbas));
    return *it;
}

double DatosPlanificacion::Convertir_Unidad_Tiempo(const QVariant &horas, int unidad) const
{
    return Cuadrillas::Convertir_Unidad_Tiempo(horas, unidad, HorasAnuales);
}

Cuadrillas::Vista DatosPlanificacion::vista() const
{
    return {HorasDia, HorasAnuales, UnidadTiempo, NivelVista, m_horasTMLProyecto};
}

void DatosPlanificacion::calcularFila(db::Dataset &f, int tipus, const QString &descripcion)
{
    f.field("ShortDesc").setValue(tipus == 1 ? descripcionBase(f.field("CODBAS").asString()) : descripcion);
    QString codigo;
    core::CodigoLineaPorTipo(core::LineaDeFila(f, tipus), m_numeracion, codigo);
    f.field("NumPartida").setValue(codigo);
    Cuadrillas::Calcular_Campos_Comunes(f, tipus, vista());
}

void DatosPlanificacion::calcularInforme(db::Dataset &f, const QString &descripcion)
{
    f.field("ShortDesc").setValue(descripcion);
    QString codigo;
    // A printout row is handled as Tipus 5; its own number and the two group codes all come from
    // this one line, so they cannot disagree.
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

int DatosPlanificacion::Redondear_Obreros(double valor)
{
    return Cuadrillas::Redondear_Obreros(valor);
}

double DatosPlanificacion::Rendimiento_Requerido(double rendOp, double rendAy, double rendPe, double numOp,
                                                 double numAy, double numPe)
{
    return Cuadrillas::Rendimiento_Requerido(rendOp, rendAy, rendPe, numOp, numAy, numPe);
}

void DatosPlanificacion::Calcular_Medias_Cuadrillas(int idProyecto)
{
    Cuadrillas::Calcular_Medias_Cuadrillas(m_core.dbKuvoConst2(), idProyecto);
}

double DatosPlanificacion::Horas_TML_Seleccion(int idProyecto)
{
    return m_cuadrillas.Horas_TML_Seleccion(idProyecto, m_lineas);
}

void DatosPlanificacion::Planificar_Por_Categorias(double op, double ay, double pe)
{
    m_cuadrillas.Planificar_Por_Categorias(proyectoActual(), m_lineas, op, ay, pe);
}

void DatosPlanificacion::Planificar_Por_Obreros(double obreros)
{
    m_cuadrillas.Planificar_Por_Obreros(proyectoActual(), m_lineas, obreros);
}

void DatosPlanificacion::Planificar_Por_Dias(int idProyecto, double dias)
{
    m_cuadrillas.Planificar_Por_Dias(idProyecto, m_lineas, dias, HorasDia);
}

QList<double> DatosPlanificacion::Planificar_Por_Dias_Corregido(int idProyecto, double dias)
{
    // The project has to be the current one, because Leer_Totales reads the totals of that project
    // and not those of idProyecto.
    QList<double> pasadas{dias};
    Planificar_Por_Dias(idProyecto, dias);
    Leer_Totales();
    // With 4.8 hours a day and 20 days asked, 105.6 hours read back are 22 days: the difference is
    // 2 and the second pass asks for 18. A difference of 0.5 leaves a single pass, and a HorasDia
    // of 0 counts as no difference, which avoids the division.
    const double diferencia = HorasDia == 0.0 ? 0.0 : m_horas.HoresTeorTML / HorasDia - dias;
    if (std::abs(diferencia) >= 1.0) {
        pasadas << dias - diferencia;
        Planificar_Por_Dias(idProyecto, dias - diferencia);
        Leer_Totales();
    }
    return pasadas;
}

} // namespace kuvo::planning
