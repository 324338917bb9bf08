/*
 * Composes the SQL of the four attendance listings from the criteria of the attendance window.
 * Sentencia_Listado_Presencia picks the text, either the window's own statement with another order
 * or one of two summaries built around Clausula_Criterios, and binds the criteria once the text is
 * final. The aliases and the sort order are a contract with the reports: columns are looked up by
 * alias, and groups break whenever their key changes from one row to the next.
 */
#include "followup/listadospresencia/sentenciaspresencia.h"

#include "followup/presencia/tformpresenciacontrol.h"

namespace kuvo::followup {
namespace {

// The eight sums both summaries print, in their order.
constexpr const char *kSumas =
    "SUM(p.horas) AS SumaHoras, CAST(SUM(p.importe_h) AS DOUBLE PRECISION) AS SumaImporteHoras, "
    "SUM(p.horas_extras) AS SumaHorasExtras, CAST(SUM(p.importe_he) AS DOUBLE PRECISION) AS SumaImporteHorasExtras, "
    "SUM(p.horas_desp) AS SumaViajes, (SUM(p.horas) + SUM(p.horas_extras) + SUM(p.horas_desp)) AS SumaTotalHoras, "
    "CAST(SUM(p.importe_he) + SUM(p.importe_h) AS DOUBLE PRECISION) AS SumaImporteTotal, "
    "SUM(p.horas_falta) AS SumaHorasFalta ";
// The outer join keeps cards whose project has no row in gantt_proyectos. The trailing space
// matters, as further joins or the criteria are appended directly.
constexpr const char *kDesde = "FROM bd_presencia p LEFT OUTER JOIN gantt_proyectos g ON (p.proyecto = g.idProject) ";

QString periodo(PeriodoPresencia p)
{
    switch (p) {
    case PeriodoPresencia::Semanal: return QStringLiteral("p.semana");
    case PeriodoPresencia::Quincenal: return QStringLiteral("p.quincena");
    case PeriodoPresencia::Mensual: return QStringLiteral("p.mes");
    // Falls through to the reference key below. Task 415 gives '415' and an annex line numbered A2
    // gives '9999999A2'; being texts, '10' sorts before '9'. COALESCE keeps a missing annex number
    // from making the whole key null.
    case PeriodoPresencia::Referencias: break;
    }
    // Texts, so that the annex lines ("9999999" and their number) sort after the tasks.
    return QStringLiteral("CASE WHEN p.reftrabajo = 0 THEN '9999999' || COALESCE(p.NumPartidaAnexa, '') "
                          "ELSE CAST(p.reftrabajo AS TEXT) END");
}

// The positions in GROUP BY and ORDER BY count the selected columns: 1 project, 3 period, 2
// worker, then the descriptions. Project and period lead the order so that the report's groups
// stay in one piece. Only the first literal goes through arg(), so a % in the criteria is left
// alone.
QString resumenProyecto(const QString &clausula, PeriodoPresencia p)
{
    return QStringLiteral("SELECT p.proyecto AS proyecto, p.obrero AS obrero, %1 AS Periodo, g.PrDescription AS "
                          "DescProyecto, o.nom AS NombreObrero, o.nif AS NifObrero, ")
               .arg(periodo(p))
           + QLatin1String(kSumas)
           + QStringLiteral(", p.EsAnexo AS EsAnexo, p.NumPartidaAnexa AS NumPartidaAnexa, p.DescPartidaAnexa AS "
                            "DescPartidaAnexa ")
           + QLatin1String(kDesde) + QStringLiteral("LEFT OUTER JOIN bd_obreros o ON (p.obrero = o.nreg) ") + clausula
           + QStringLiteral(" GROUP BY 1, 3, 2, 4, 5, 6, p.EsAnexo, p.NumPartidaAnexa, p.DescPartidaAnexa "
                            "ORDER BY 1, 3, 2, 4, 5, 6");
}

QString resumenReferencias(const QString &clausula)
{
    // Builds one half of the union, tasks or annex lines, under the same aliases. The clause must
    // already begin with WHERE, since the EsAnexo test is added with "and"; an OR in it needs its
    // own parentheses, because "and" binds tighter.
    const auto parte = [&](const char *numero, const char *descripcion, const char *anexo) {
        return QStringLiteral("SELECT p.proyecto AS proyecto, p.EsAnexo AS EsAnexo, p.reftrabajo AS reftrabajo, "
                              "g.PrDescription AS DescProyecto, %1 AS NumPartida, %2 AS DescPartida, ")
                   .arg(QLatin1String(numero), QLatin1String(descripcion))
               + QLatin1String(kSumas) + QLatin1String(kDesde)
               + QStringLiteral("LEFT OUTER JOIN gantt_tareas t ON (p.proyecto = t.TaIdProject AND p.reftrabajo = "
                                "t.IdTask) ")
               + clausula + QStringLiteral(" and (p.EsAnexo = %1) GROUP BY 1, 2, 4, 3, 5, 6").arg(QLatin1String(anexo));
    };
    // The two halves cannot overlap, as EsAnexo differs, so UNION ALL loses nothing. The final
    // ORDER BY covers the whole union and puts the tasks of a project before its annex lines.
    return parte("t.NumPartida", "t.TaDescription", "FALSE") + QStringLiteral(" UNION ALL ")
           + parte("p.NumPartidaAnexa", "p.DescPartidaAnexa", "TRUE") + QStringLiteral(" ORDER BY 1, 2, 4, 3, 5, 6");
}

} // namespace

QString Clausula_Criterios(const QString &condicion)
{
    // A neutral condition is returned instead of an empty text so that the callers can append "
    // and ..." without a special case.
    const qsizetype donde = condicion.indexOf(QLatin1String("WHERE"), 0, Qt::CaseInsensitive);
    if (donde < 0)
        return QStringLiteral("WHERE (True=True) ");
    QString c = condicion.mid(donde);
    // The window's own order has to go because GROUP BY follows: "where (p.obrero = 3) order by
    // p.fecha" becomes "where (p.obrero = 3) ". The search is for plain text, so the condition
    // must not contain "order" in a name.
    const qsizetype orden = c.indexOf(QLatin1String("ORDER"), 0, Qt::CaseInsensitive);
    return orden < 0 ? c : c.left(orden);
}

db::SqlStatement Sentencia_Listado_Presencia(const CriteriosPresencia &criterios, ListadoPresencia listado,
                                             PeriodoPresencia p)
{
    QString texto;
    switch (listado) {
    case ListadoPresencia::ControlObrero:
    case ListadoPresencia::ControlProyecto:
        texto = TFormPresenciaControl::Sentencia(criterios.condicion);
        // The main group breaks on worker or project, so that column has to lead the order. The
        // replacement works on the literal text and changes nothing if the window's statement
        // words its order differently. The period p plays no part in the control listings.
        texto.replace(QLatin1String("order by p.fecha, p.obrero"),
                      listado == ListadoPresencia::ControlObrero ? QLatin1String("order by p.obrero, p.fecha")
                                                                 : QLatin1String("order by p.proyecto, p.fecha"),
                      Qt::CaseInsensitive);
        break;
    case ListadoPresencia::ResumenProyecto: texto = resumenProyecto(Clausula_Criterios(criterios.condicion), p); break;
    case ListadoPresencia::ResumenReferencias: texto = resumenReferencias(Clausula_Criterios(criterios.condicion)); break;
    }
    db::SqlStatement s(texto);
    Enlazar_Criterios(s, criterios);
    return s;
}

} // namespace kuvo::followup
