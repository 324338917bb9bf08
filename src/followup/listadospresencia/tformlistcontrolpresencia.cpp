/*
 * Describes the attendance control listing to the shared report and supplies the texts that depend
 * on the current row. One constructor serves both variants: its flag chooses the main group, the
 * second column and the category line, and the two small classes at the end fix the flag and name
 * the page. The rows must arrive sorted by the field of the main group, with one row per card.
 */
#include "followup/listadospresencia/tformlistcontrolpresencia.h"

#include "followup/presencia/tformpresenciacontrol.h"

namespace kuvo::followup {

// The lambda runs before the base class exists, so it may use the parameters and the static tr()
// but no member of the object.
TFormListControlPresencia::TFormListControlPresencia(db::Connection &conexion, bool porObrero, const QString &total)
    : InformePresencia(conexion, [&] {
          const QString presencia = tr("Horas de Presencia"), extras = tr("Horas Extras"), totales = tr("Totales");
          // By worker the second column shows the project, a plain field; by project it shows the
          // worker, a Libre column whose campo is an element name and not a query field. Hours and
          // amounts add up in the footers, while the two prices do not, since a sum of rates means
          // nothing.
          Forma f{.titulo = tr("Control de Presencia"),
                  .campoPrincipal = porObrero ? QStringLiteral("OBRERO") : QStringLiteral("PROYECTO"),
                  .totalPrincipal = total,
                  .columnas = {{.campo = QStringLiteral("FECHA"), .titulo = tr("Fecha"), .ancho = 48, .tipo = Tipo::Fecha},
                               porObrero ? Columna{.campo = QStringLiteral("DescProyecto"), .titulo = tr("Proyecto"),
                                                   .ancho = 122, .tipo = Tipo::Texto}
                                         : Columna{.campo = QStringLiteral("PsQRDBText3"), .titulo = tr("Obrero"),
                                                   .ancho = 122, .tipo = Tipo::Libre},
                               {.campo = QStringLiteral("DescTrabajo"), .titulo = tr("Ref."), .ancho = 40, .tipo = Tipo::Texto},
                               {.campo = QStringLiteral("HORAS"), .titulo = tr("Horas"), .grupo = presencia, .ancho = 34, .suma = true},
                               {.campo = QStringLiteral("PRECIO_H"), .titulo = tr("Precio"), .grupo = presencia, .ancho = 34},
                               {.campo = QStringLiteral("IMPORTE_H"), .titulo = tr("Importe"), .grupo = presencia, .ancho = 44, .suma = true},
                               {.campo = QStringLiteral("HORAS_EXTRAS"), .titulo = tr("Horas"), .grupo = extras, .ancho = 34, .suma = true},
                               {.campo = QStringLiteral("PRECIO_HE"), .titulo = tr("Precio"), .grupo = extras, .ancho = 34},
                               {.campo = QStringLiteral("IMPORTE_HE"), .titulo = tr("Importe"), .grupo = extras, .ancho = 44, .suma = true},
                               {.campo = QStringLiteral("HORAS_DESP"), .titulo = tr("Viajes"), .ancho = 34, .suma = true},
                               {.campo = QStringLiteral("TotalHoras"), .titulo = tr("Horas"), .grupo = totales, .ancho = 36, .suma = true},
                               {.campo = QStringLiteral("IMPORTETOTAL"), .titulo = tr("Importe"), .grupo = totales, .ancho = 48, .suma = true},
                               {.campo = QStringLiteral("TipoFaltaAbreviaCalc"), .titulo = QString(), .ancho = 16, .tipo = Tipo::Texto, .centrada = true},
                               {.campo = QStringLiteral("HORAS_FALTA"), .titulo = tr("H. Falta"), .ancho = 38, .suma = true}},
                  .periodo = true,
                  .observaciones = true,
                  .categoria = porObrero};
          return f;
      }())
{
    // The base constructor has already placed the columns by field name; the calculated fields are
    // set up here, before Documento can open the query.
    TFormPresenciaControl::Campos_Calculados(qrPresencia);
}

QString TFormListControlPresencia::Texto_Periodo() const
{
    const QString clave = InformePresencia::Texto_Periodo();
    // Only the grouping by reference gets a description; weeks, fortnights and months print their
    // key. The comparison ignores case because the field name comes from the caller. An empty key
    // stays empty instead of becoming " - description".
    if (Campo_Periodo().compare(QLatin1String("DescTrabajo"), Qt::CaseInsensitive) != 0 || clave.isEmpty())
        return clave;
    const QString descripcion = campo(QStringLiteral("DescTrabajo2"));
    // Key "12" with the description "Montaje" prints "12 - Montaje"; without a description it
    // prints "12".
    return descripcion.isEmpty() ? clave : clave + QStringLiteral(" - ") + descripcion;
}

TFormListControlPresenciaObrero::TFormListControlPresenciaObrero(db::Connection &conexion)
    : TFormListControlPresencia(conexion, true, tr("TOTAL OBRERO:"))
{
}

QString TFormListControlPresenciaObrero::Linea_Titulo() const
{
    // With no rows there is no worker to read, and the page prints just the caption. "IDS_0" only
    // tells translations apart and is not shown; the project class can reuse it because each class
    // has its own translation context.
    return tr("Obrero: ", "IDS_0") + (Sin_Filas() ? QString() : Obrero());
}

QString TFormListControlPresenciaObrero::Linea_Categoria() const
{
    // Called for this listing alone, since the category label is created only when porObrero is
    // true.
    return tr("Categoría: ", "IDS_1") + (Sin_Filas() ? QString() : campo(QStringLiteral("CATEGORIA")));
}

TFormListControlPresenciaProyecto::TFormListControlPresenciaProyecto(db::Connection &conexion)
    : TFormListControlPresencia(conexion, false, tr("TOTAL PROYECTO:"))
{
}

QString TFormListControlPresenciaProyecto::Linea_Titulo() const
{
    // The page break per project makes the current row's description valid for the whole page.
    return tr("Proyecto: ", "IDS_0") + (Sin_Filas() ? QString() : campo(QStringLiteral("DescProyecto")));
}

} // namespace kuvo::followup
