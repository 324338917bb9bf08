/*
 * Generates the plan of a quick budget, whose chapters are tied to the rules through a map of
 * chapter to rule code. The dialog supplies the map, the rows are cut to the level on view, and
 * the rules are read from the database when the plan is written. Criterio turns rules and map into
 * the decisions that the shared calculation asks for, so the scheduling itself stays in
 * GeneracionPlan.
 */
#include "planning/rapido/generarplanningrapido.h"

#include "core/datos/tdbkuvo.h"
#include "planning/rapido/tformtipoplanificacionrapido.h"
#include "planning/rapido/tvistaplanigrapiddm.h"
#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/gantt/timescale.h"

#include <stdexcept>

#include <algorithm>

namespace kuvo::planning {

// The rule test refers to the caller's list instead of copying it, so that list must live as long
// as the returned criterion; the chapter codes are copied. In Calcular the list outlasts the
// calculation.
CriterioCapitulos GenerarPlanningRapido::Criterio(const QList<ReglaPlanning> &reglas, const MapaCapitulos &mapa)
{
    QHash<int, int> codigos;
    // A chapter that appears twice in the map keeps its last code.
    for (const RelacionCapitulo &r : mapa)
        codigos.insert(r.capitulo, r.codigo);
    const auto conRegla = [&reglas](int codigo) {
        return std::any_of(reglas.cbegin(), reglas.cend(), [codigo](const ReglaPlanning &r) { return r.codigo == codigo; });
    };
    CriterioCapitulos c;
    c.regla = [codigos, conRegla](const FilaPlanning &f) {
        const int codigo = codigos.value(f.codPartA, 0);
        // A chapter missing from the map reads as code 0 and gives -1, as does a code without a
        // rule. A chapter mapped to code 4 gives 4 only if a rule 4 was read.
        return codigo > 0 && conRegla(codigo) ? codigo : -1;
    };
    c.nombre = [](const FilaPlanning &f) { return QString::number(f.codPartA) + u' ' + f.descripcion; };
    // Returns the position of the chapter's code in CodigosHastaElFinal, or -1 when it is not
    // listed there.
    c.estirar = [codigos](const FilaPlanning &f) {
        const auto &hasta = CodigosHastaElFinal;
        const auto i = std::find(hasta.cbegin(), hasta.cend(), codigos.value(f.codPartA, 0));
        return i == hasta.cend() ? -1 : int(i - hasta.cbegin());
    };
    c.encadenarMismaRegla = true;
    c.sinReglaSoloAutomatica = true;
    return c;
}

PlanCalculado GenerarPlanningRapido::Calcular(const QList<FilaPlanning> &filas, const QList<ReglaPlanning> &reglas,
                                              const MapaCapitulos &mapa, const ParametrosPlanning &p, int idPlan)
{
    return GeneracionPlan::Calcular(filas, reglas, Criterio(reglas, mapa), p, idPlan);
}

QList<ReglaPlanning> GenerarPlanningRapido::Leer_Reglas(db::Connection &c)
{
    db::QueryDataset q(c, db::SqlStatement("SELECT Codigo, Descripcion, IdPredecesor, PorcentajePred "
                                           "FROM GANTT_RAPIDOPRED ORDER BY Codigo"));
    q.open();
    QList<ReglaPlanning> reglas;
    for (q.first(); !q.eof(); q.next()) {
        ReglaPlanning r;
        r.codigo = q.field(0).asInt();
        r.descripcion = q.field(1).asString();
        r.predecesor = q.field(2).asInt();
        // A null percentage counts as 100, while a stored 0 stays 0.
        r.porcentaje = q.field(3).isNull() ? 100.0 : q.field(3).asDouble();
        // Rules whose code En_Tabla rejects are dropped, so their chapters end up without a rule
        // in Criterio.
        if (En_Tabla(r.codigo))
            reglas << r;
    }
    return reglas;
}

// Type 2 rows are kept at every level, type 3 from level 2 and type 5 from level 3; level 1
// therefore gives type 2 alone. Other types are left out and the order is kept.
QList<FilaPlanning> GenerarPlanningRapido::Filas_Del_Nivel(const QList<FilaPlanning> &filas, int nivel)
{
    QList<FilaPlanning> r;
    for (const FilaPlanning &f : filas)
        if (f.tipus == 2 || (f.tipus == 3 && nivel >= 2) || (f.tipus == 5 && nivel >= 3))
            r << f;
    return r;
}

GenerarPlanningRapido::Escritura GenerarPlanningRapido::Escribir(db::Connection &c, const QList<FilaPlanning> &filas,
                                                                 const MapaCapitulos &mapa,
                                                                 const ParametrosPlanning &p)
{
    // The calculation runs as a callback because it needs the plan's number, which GeneracionPlan
    // passes in.
    return GeneracionPlan::Escribir(c, filas.size(), p, [&](int idPlan) {
        const QList<ReglaPlanning> reglas = Leer_Reglas(c);
        return Calcular(filas, reglas, mapa, p, idPlan);
    });
}

void Generar_Planificacion_Rapida(QWidget *parent, TVistaPlanigRapidDm &datos, const VistaPlanningRapido &vista)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw std::logic_error("The plan's generation needs the connected core data module.");
    db::Connection &c = dm->dbKuvoConst2();
    db::TableDataset &perfil = dm->perfilTb();
    GeneracionPlan::Accion a;
    a.idProyecto = perfil.field("idProyect").asInt();
    a.descripcion = perfil.field("DESCRIP").asString();
    a.totalDias = vista.totalDias;
    a.nivelVista = vista.nivel;
    a.calculada = vista.numObreros > 0 && vista.totalTml75 != 0.0;
    // Carries the chapter map from the dialog to the writing step: elegir fills it and escribir
    // reads it, so the choice has to come before the writing.
    MapaCapitulos mapa;
    a.elegir = [&](ParametrosPlanning &p) {
        const TFormTipoPlanificacionRapido::Eleccion e =
            TFormTipoPlanificacionRapido::Elegir_Tipo_Planificacion(c, a.idProyecto, parent);
        p.inicio = gantt::dayNumber(e.inicio);
        p.tipo = e.tipo;
        mapa = e.mapa;
        return e.aceptado;
    };
    // Only the rows of the level on view go into the plan, so the same budget gives a longer plan
    // from a deeper level.
    a.filas = [&] { return GenerarPlanningRapido::Filas_Del_Nivel(GeneracionPlan::Leer_Filas(datos.PlanData()), vista.nivel); };
    a.escribir = [&](db::Connection &conexion, const QList<FilaPlanning> &filas, const ParametrosPlanning &p) {
        return GenerarPlanningRapido::Escribir(conexion, filas, mapa, p);
    };
    GeneracionPlan::Generar_Y_Mostrar(parent, c, a);
}

} // namespace kuvo::planning
