/*
 * Adapts the shared plan generation to own-kind budgets. Escribir hands the base class a callback
 * that reads the rules and passes them, with the grid rows, to Calcular, which wraps them in a
 * criterion so that each chapter can be looked up by its two codes. The class keeps no state
 * between calls.
 */
#include "planning/kuvo/generarplanning.h"

#include "platform/db/connection.h"
#include "platform/db/querydataset.h"

namespace kuvo::planning {
namespace {

// Both codes must match exactly and the first match wins; in the CODIGO order of Leer_Reglas that
// is the lowest code. The pointer refers into the list itself.
const ReglaPlanning *buscarRegla(const QList<ReglaPlanning> &reglas, const QString &codbas, const QString &codcap)
{
    for (const ReglaPlanning &r : reglas)
        if (r.codbas == codbas && r.codcap == codcap)
            return &r;
    return nullptr;
}

} // namespace

CriterioCapitulos GenerarPlanning::Criterio(const QList<ReglaPlanning> &reglas)
{
    CriterioCapitulos c;
    // The list is captured by reference, not copied, so it must outlive the returned criterion.
    c.regla = [&reglas](const FilaPlanning &f) {
        const ReglaPlanning *r = buscarRegla(reglas, f.codbas, f.codcap);
        return r ? r->codigo : -1;
    };
    c.nombre = [](const FilaPlanning &f) { return f.codbas + QStringLiteral(", ") + f.codcap; };
    // Per base unit "AH" and "AI": the chapter "BD", its work unit "FG" and its last "FG" line.
    c.estirar = [](const FilaPlanning &f) {
        // The chapter row AH, BD (tipus 2) gives 0 and a line of AI, BD with codobr FG gives 1,
        // but a line of AI, BD with another codobr gives -1.
        const int base = f.codbas == u"AH" ? 0 : f.codbas == u"AI" ? 1 : -1;
        if (base < 0 || f.codcap != u"BD" || (f.tipus != 2 && f.codobr != u"FG"))
            return -1;
        return base;
    };
    return c;
}

std::array<double, 101> GenerarPlanning::Inicios_Reglas(const QList<ReglaPlanning> &reglas,
                                                        const QList<FilaPlanning> &filas, double inicio)
{
    return GeneracionPlan::Inicios_Reglas(reglas, filas, Criterio(reglas), inicio);
}

PlanCalculado GenerarPlanning::Calcular(const QList<FilaPlanning> &filas, const QList<ReglaPlanning> &reglas,
                                        const ParametrosPlanning &p, int idPlan)
{
    return GeneracionPlan::Calcular(filas, reglas, Criterio(reglas), p, idPlan);
}

QList<ReglaPlanning> GenerarPlanning::Leer_Reglas(db::Connection &c)
{
    db::QueryDataset q(c, db::SqlStatement("SELECT CODIGO, CODBAS, CODCAP, IdPredecesor, PorcentajePred "
                                           "FROM GANTT_KUVOPRED ORDER BY CODIGO"));
    q.open();
    QList<ReglaPlanning> reglas;
    for (q.first(); !q.eof(); q.next()) {
        // A null percentage becomes 100, while a stored 0 stays 0.
        ReglaPlanning r{q.field(0).asInt(), q.field(1).asString(), q.field(2).asString(), q.field(3).asInt(),
                        q.field(4).isNull() ? 100.0 : q.field(4).asDouble()};
        if (En_Tabla(r.codigo))
            reglas << r;
    }
    return reglas;
}

GenerarPlanning::Escritura GenerarPlanning::Escribir(db::Connection &c, const QList<FilaPlanning> &filas,
                                                     const ParametrosPlanning &p)
{
    // The callback borrows the arguments by reference, so it must run before this call returns.
    return GeneracionPlan::Escribir(c, filas.size(), p, [&](int idPlan) {
        const QList<ReglaPlanning> reglas = Leer_Reglas(c);
        return Calcular(filas, reglas, p, idPlan);
    });
}

} // namespace kuvo::planning
