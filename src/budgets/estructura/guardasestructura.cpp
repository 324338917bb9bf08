/*
 * Decides whether a project's budget structure may change by counting the certifications of its
 * lines and the attendance records on its Gantt chart. Permitir_Cambio_Estructura asks
 * Motivo_Cambio_Estructura for a reason and takes an empty text as permission. The reason comes
 * from the two count queries, which run again on each call because no result is kept. The queries
 * only read.
 */
#include "budgets/estructura/guardasestructura.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/sqlstatement.h"

namespace kuvo::budgets {
namespace {

// Certifications of budget lines; the other kinds certify free amounts.
constexpr int kCertificacionLineas = 0;

// Runs a query that has exactly one integer parameter; the name is given without its colon, so "p"
// fills :p.
int entero(core::TDBKUVO &dm, const char *sql, const char *nombre, int valor)
{
    db::SqlStatement s(sql);
    return dm.Entero_SQL(s.bind(QLatin1String(nombre), valor));
}

} // namespace

bool GuardasEstructura::Proyecto_Con_Certificaciones(core::TDBKUVO &dm, int idProyect)
{
    db::SqlStatement s("SELECT COUNT(*) FROM CERTMASTER WHERE TipusCertif = :tipus AND IDPROYECT = :p");
    s.bind(QStringLiteral("tipus"), kCertificacionLineas);
    return dm.Entero_SQL(s.bind(QStringLiteral("p"), idProyect)) > 0;
}

int GuardasEstructura::Id_Gantt_Proyecto(core::TDBKUVO &dm, int idProyect)
{
    return entero(dm, "SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = :p", "p", idProyect);
}

bool GuardasEstructura::Proyecto_Con_Presencia(core::TDBKUVO &dm, int idProyect)
{
    const int gantt = Id_Gantt_Proyecto(dm, idProyect);
    // The zero test must come first: with chart 0 the count would pick up records whose PROYECTO
    // is 0 and block a project they don't belong to.
    return gantt != 0 && entero(dm, "SELECT COUNT(*) FROM BD_PRESENCIA WHERE PROYECTO = :g", "g", gantt) > 0;
}

QString GuardasEstructura::Motivo_Cambio_Estructura(core::TDBKUVO &dm, int idProyect, CambioEstructura cambio)
{
    const bool certificado = Proyecto_Con_Certificaciones(dm, idProyect);
    // Attendance is queried only when there are no certifications, so below this line a false
    // certificado means that attendance is what blocks the change.
    if (!certificado && !Proyecto_Con_Presencia(dm, idProyect))
        return QString();
    switch (cambio) {
    case CambioEstructura::Insertar:
        return certificado ? tr("No puede insertar capítulos, unidades de obra u operaciones en un proyecto con "
                                "partidas certificadas.")
                           : tr("No puede insertar capítulos, unidades de obra u operaciones en un proyecto con "
                                "fichas de presencia asignadas.");
    case CambioEstructura::Numerar:
        return certificado ? tr("No puede numerar un proyecto con partidas certificadas.")
                           : tr("No puede numerar un proyecto con fichas de presencia asignadas.");
    case CambioEstructura::Eliminar:
        return certificado ? tr("No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con "
                                "partidas certificadas.")
                           : tr("No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con "
                                "fichas de presencia asignadas.");
    }
    // The three enumerators all return above. A new one needs its own case, since this empty text
    // would let the change through.
    return QString();
}

bool GuardasEstructura::Permitir_Cambio_Estructura(core::TDBKUVO &dm, int idProyect, CambioEstructura cambio)
{
    const QString motivo = Motivo_Cambio_Estructura(dm, idProyect, cambio);
    if (motivo.isEmpty())
        return true;
    core::MostrarMensajeInfo(motivo);
    return false;
}

} // namespace kuvo::budgets
