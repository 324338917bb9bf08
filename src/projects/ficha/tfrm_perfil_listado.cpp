/*
 * Turns one set of list criteria into a row-by-row test, a SELECT with bound values and a caption.
 * The test and the query must pick the same rows, so a criterion added to one needs its twin in
 * the other, and a phrase in the caption. An empty or zero criterion narrows nothing.
 */
#include "projects/ficha/tfrm_perfil_listado.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/dataset.h"

namespace kuvo::projects {

bool CriteriosListado::admite(const db::Dataset &p) const
{
    // The core's own filter comes first: a row it rejects stays out whatever the criteria say.
    if (!core::TDBKUVO::perfilTbFilterRecord(p))
        return false;
    if (estado && p.field("EstadoProyecto").asInt() != *estado)
        return false;
    if (!cliente.isEmpty() && p.field("PROPIEDAD").asString() != cliente)
        return false;
    // The end date counts only when there is a start date, and a start alone leaves the range
    // open. A row without a valid date fails once a start is set, as a NULL PRES_FECHA does in the
    // query. From 1 to 31 March, a row of the 31st passes and one of 1 April does not.
    if (desde.isValid()) {
        const QDate fecha = p.field("PRES_FECHA").asDate();
        if (!fecha.isValid() || fecha < desde || (hasta.isValid() && fecha > hasta))
            return false;
    }
    return idProyecto == 0 || p.field("idProyect").asInt() == idProyecto;
}

db::SqlStatement CriteriosListado::consulta(const QString &columnas) const
{
    db::SqlStatement s(QStringLiteral("SELECT ") + columnas
                       + QStringLiteral(" FROM PROYECT WHERE (ELIMINADO IS NULL OR ELIMINADO = FALSE) "
                                        "/*$IniEstado*/AND ESTADOPROYECTO = :estado /*$EndEstado*/"
                                        "/*$IniCliente*/AND PROPIEDAD = :cliente /*$EndCliente*/"
                                        "/*$IniDesde*/AND PRES_FECHA >= :desde /*$EndDesde*/"
                                        "/*$IniHasta*/AND PRES_FECHA <= :hasta /*$EndHasta*/"
                                        "/*$IniProyecto*/AND IDPROYECT = :proyecto /*$EndProyecto*/"));
    s.setSection(QStringLiteral("Estado"), estado.has_value());
    s.setSection(QStringLiteral("Cliente"), !cliente.isEmpty());
    s.setSection(QStringLiteral("Desde"), desde.isValid());
    // Same nesting as in admite: an end date without a start must not narrow the query either.
    s.setSection(QStringLiteral("Hasta"), desde.isValid() && hasta.isValid());
    s.setSection(QStringLiteral("Proyecto"), idProyecto != 0);
    // The placeholder goes with its section, so the 0 given for an absent state is not compared
    // with any row.
    s.bindIfPresent(QStringLiteral("estado"), estado.value_or(0));
    s.bindIfPresent(QStringLiteral("cliente"), cliente);
    s.bindIfPresent(QStringLiteral("desde"), desde);
    s.bindIfPresent(QStringLiteral("hasta"), hasta);
    s.bindIfPresent(QStringLiteral("proyecto"), idProyecto);
    return s;
}

QString CriteriosListado::titulo() const
{
    QString t = tr("Fichas. ");
    if (sinCriterios())
        return t + tr("Todos los Proyectos. ");
    // By the state listed: the same for every row, and there even when none is.
    if (estado) {
        switch (*estado) {
        case 1: t += tr("Proyectos Aceptados."); break;
        case 2: t += tr("Proyectos En ejecución."); break;
        case 3: t += tr("Proyectos Finalizados."); break;
        // State 0 and any value outside 1 to 3 end up here.
        default: t += tr("Proyectos Presupuestados."); break;
        }
    } else {
        t += tr("Todos los Proyectos. ");
    }
    if (desde.isValid())
        t += tr(" De ") + desde.toString(QStringLiteral("dd/MM/yyyy")) + tr(" a ")
           + hasta.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(". ");
    t += cliente.isEmpty() ? tr("Todos los Clientes. ") : tr("Cliente: ") + cliente + QStringLiteral(". ");
    t += idProyecto == 0 ? tr("Todos los Proyectos. ") : tr("Proyecto: ") + proyecto + QStringLiteral(". ");
    return t;
}

} // namespace kuvo::projects
