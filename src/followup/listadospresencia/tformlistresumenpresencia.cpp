/*
 * Describes the two attendance summaries to the shared report: one line per worker within a period
 * group, or one line per reference without periods. The column names are the aliases of the
 * summary statements, and the footers add up again the sums that SQL has already grouped. The
 * summary by project can also title its period groups by reference, for which it looks up the task
 * with a second query while the pages are laid out.
 */
#include "followup/listadospresencia/tformlistresumenpresencia.h"

namespace kuvo::followup {

// The flag periodo decides three things together: whether the period group exists, whether the
// left caption "Fecha" appears, and whether the first column is bold, which it is only without
// periods.
TFormListResumenPresencia::TFormListResumenPresencia(db::Connection &conexion, const QString &primera,
                                                     const QString &libre, bool periodo)
    : InformePresencia(conexion, [&] {
          // Columns without a width take the default of 40, so the total is 544 and the first
          // column gets 190/544 of the page, about 35 %. Each of the others is summed, so the
          // footer label fits under the first one.
          Forma f{.titulo = tr("Resumen de Presencia"),
                  .campoPrincipal = QStringLiteral("proyecto"),
                  .totalPrincipal = tr("TOTAL PROYECTO:"),
                  .columnas = {{.campo = libre, .titulo = primera, .ancho = 190, .tipo = Tipo::Libre, .negrita = !periodo},
                               {.campo = QStringLiteral("SumaHoras"), .titulo = tr("Horas"), .suma = true},
                               {.campo = QStringLiteral("SumaImporteHoras"), .titulo = tr("Importe"), .ancho = 50, .suma = true},
                               {.campo = QStringLiteral("SumaHorasExtras"), .titulo = tr("H. Extras"), .suma = true},
                               {.campo = QStringLiteral("SumaImporteHorasExtras"), .titulo = tr("Importe"), .ancho = 50, .suma = true},
                               {.campo = QStringLiteral("SumaViajes"), .titulo = tr("Viajes"), .suma = true},
                               {.campo = QStringLiteral("SumaTotalHoras"), .titulo = tr("T.Horas"), .suma = true},
                               {.campo = QStringLiteral("SumaImporteTotal"), .titulo = tr("T.Importe"), .ancho = 54, .suma = true},
                               {.campo = QStringLiteral("SumaHorasFalta"), .titulo = tr("H. Falta"), .suma = true}},
                  .periodo = periodo,
                  .cabeceraIzquierda = periodo ? tr("Fecha") : QString()};
          return f;
      }())
{
}

QString TFormListResumenPresencia::Linea_Titulo() const
{
    return tr("Proyecto: ", "IDS_0") + (Sin_Filas() ? QString() : campo(QStringLiteral("DescProyecto")));
}

// The task query is only prepared here; Texto_Periodo opens it on demand. It is mutable because
// that function is const and still has to bind and reopen it.
TFormListResumenPresenciaProyecto::TFormListResumenPresenciaProyecto(db::Connection &conexion)
    : TFormListResumenPresencia(conexion, tr("Obrero"), QStringLiteral("PsQRDBText3"), true),
      qrGanttTareas(conexion, db::SqlStatement(QStringLiteral("select * from gantt_tareas where ( TaIdProject = :1 ) "
                                                              "and ( IdTask = :2 )")))
{
    qrGanttTareas.setObjectName(QStringLiteral("qrGanttTareas"));
}

QString TFormListResumenPresenciaProyecto::Texto_Periodo() const
{
    // Poner_Referencias(true) belongs with a statement built for PeriodoPresencia::Referencias, as
    // only then is the key of a task row its id.
    if (!m_referencias)
        return InformePresencia::Texto_Periodo();
    // Annex lines must be settled before the lookup: their key, such as "9999999A2", is no task
    // id, and the row itself carries their number and text.
    if (qrPresencia.field(QStringLiteral("EsAnexo")).asBool())
        return campo(QStringLiteral("NumPartidaAnexa")) + QStringLiteral(" - ") + campo(QStringLiteral("DescPartidaAnexa"));
    // The task's key is its id as text; a task gone meanwhile prints " - ".
    QString numero, descripcion;
    // Closed before binding so that the open below runs again with this group's project and task;
    // key "415" is bound as the number 415.
    qrGanttTareas.close();
    qrGanttTareas.statement().bind(QStringLiteral("1"), qrPresencia.field(QStringLiteral("proyecto")).asInt());
    qrGanttTareas.statement().bind(QStringLiteral("2"), campo(QStringLiteral("Periodo")).toLongLong());
    qrGanttTareas.open();
    if (!qrGanttTareas.isEmpty()) {
        numero = qrGanttTareas.field(QStringLiteral("NumPartida")).asString().trimmed();
        descripcion = qrGanttTareas.field(QStringLiteral("TaDescription")).asString().trimmed();
    }
    qrGanttTareas.close();
    return numero + QStringLiteral(" - ") + descripcion;
}

// Without a period group Texto_Periodo is not used here and Poner_Periodo has no effect.
TFormListResumenPresenciaReferencias::TFormListResumenPresenciaReferencias(db::Connection &conexion)
    : TFormListResumenPresencia(conexion, tr("Referencia"), QStringLiteral("deReferencia"), false)
{
}

QString TFormListResumenPresenciaReferencias::Texto_Libre(const QString &) const
{
    // No lookup is needed, as both halves of the union deliver number and description under these
    // aliases, for example "3.1 - Montaje".
    return campo(QStringLiteral("NumPartida")) + QStringLiteral(" - ") + campo(QStringLiteral("DescPartida"));
}

} // namespace kuvo::followup
