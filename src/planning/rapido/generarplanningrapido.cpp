#include "planning/rapido/generarplanningrapido.h"

#include "platform/db/connection.h"
#include "platform/db/querydataset.h"

#include <algorithm>

namespace kuvo::planning {

CriterioCapitulos GenerarPlanningRapido::Criterio(const QList<ReglaPlanning> &reglas, const MapaCapitulos &mapa)
{
    QHash<int, int> codigos;
    for (const RelacionCapitulo &r : mapa)
        codigos.insert(r.capitulo, r.codigo);
    const auto conRegla = [&reglas](int codigo) {
        return std::any_of(reglas.cbegin(), reglas.cend(), [codigo](const ReglaPlanning &r) { return r.codigo == codigo; });
    };
    CriterioCapitulos c;
    c.regla = [codigos, conRegla](const FilaPlanning &f) {
        const int codigo = codigos.value(f.codPartA, 0);
        return codigo > 0 && conRegla(codigo) ? codigo : -1;
    };
    c.nombre = [](const FilaPlanning &f) { return QString::number(f.codPartA) + u' ' + f.descripcion; };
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
        r.porcentaje = q.field(3).isNull() ? 100.0 : q.field(3).asDouble();
        if (En_Tabla(r.codigo))
            reglas << r;
    }
    return reglas;
}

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
    return GeneracionPlan::Escribir(c, filas.size(), p, [&](int idPlan) {
        const QList<ReglaPlanning> reglas = Leer_Reglas(c);
        return Calcular(filas, reglas, mapa, p, idPlan);
    });
}

} // namespace kuvo::planning
