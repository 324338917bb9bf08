/*
 * Prints the project list as a report: a heading with the search criteria, one line per row of the
 * cursor and a total of the amounts. The constructor places all the elements and installs hooks;
 * Documento then runs the layout, during which the hooks fill the state text, add up m_suma and
 * write the total. m_estado and m_total point to elements inside the report's own bands. The hooks
 * hold `this`, so the object has to stay in place while its report is in use.
 */
#include "projects/busqueda/tformlistfichaproyectobuscar.h"

#include "core/lib/mascaras.h"
#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/report/layout.h"

namespace kuvo::projects {
namespace {

constexpr double MargenLados = 6.35;
constexpr double MargenPie = 12.7;
// Shared by the numeric columns and the total, so that they read alike.
const QString kImporte = QStringLiteral("#,##0.00");

// The face is Liberation Sans, whose character widths match Arial's.
QFont arial(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

// One entry places both the heading and the value below it, so the two cannot drift apart.
struct Columna {
    const char *titulo;
    const char *campo; // nullptr: the state text
    double x, ancho;
    bool numero;
};

// Dates, the longest state, amounts up to the largest money value and telephones of their
// full 15 digits fit whole; codes and names may be cut at their column's end.
const Columna kColumnas[] = {
    {QT_TRANSLATE_NOOP("TFormListFichaProyectoBuscar", "Fecha"), "PRES_FECHA", 0, 56, false},
    {QT_TRANSLATE_NOOP("TFormListFichaProyectoBuscar", "Código"), "CODPROY", 58, 64, false},
    {QT_TRANSLATE_NOOP("TFormListFichaProyectoBuscar", "Proyectos"), "DESCRIP", 124, 158, false},
    {QT_TRANSLATE_NOOP("TFormListFichaProyectoBuscar", "M2"), "M2_CONSTR", 284, 64, true},
    {QT_TRANSLATE_NOOP("TFormListFichaProyectoBuscar", "Importe"), "ImportePresupuesto", 350, 96, true},
    {QT_TRANSLATE_NOOP("TFormListFichaProyectoBuscar", "Estado"), nullptr, 450, 76, false},
    {QT_TRANSLATE_NOOP("TFormListFichaProyectoBuscar", "Propiedad"), "PROPIEDAD", 530, 120, false},
    {QT_TRANSLATE_NOOP("TFormListFichaProyectoBuscar", "Teléfono"), "PROP_TELEF", 652, 92, false},
};
// The total runs left over the surfaces' column: a sum may pass the largest single amount.
constexpr double kTotalX = 284, kTotalAncho = 162;

} // namespace

// The cursor is held by reference and must outlive this object; the criteria are copied. Texts
// placed here keep the language in force at construction.
TFormListFichaProyectoBuscar::TFormListFichaProyectoBuscar(db::Dataset &proyectos, const CriteriosListado &criterios)
    : m_proyectos(proyectos), m_criterios(criterios)
{
    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = r.topMargin = MargenLados;
    r.bottomMargin = MargenPie;
    r.font = arial(8);
    r.dataset = &m_proyectos;
    r.printIfEmpty = true;

    report::Band &cabecera = r.pageHeader();
    cabecera.height = 170;
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, tr("Proyectos"));
    // Right of the logo, under the title: a search by a long customer and project name takes
    // several lines.
    const double ancho = r.contentWidth() - 260;
    // The left edge works out at 260 whatever the page width, and the text runs from there to the
    // right margin. Its bottom, 70 + 96 = 166, stays within the band's 170.
    report::Element &criterio = cabecera.addLabel(Texto_Criterios(m_criterios), r.contentWidth() - ancho, 70, ancho,
                                                  96, QStringLiteral("lbCriterios"));
    criterio.font = arial(10);
    criterio.wordWrap = true;
    criterio.alignment = Qt::AlignRight | Qt::AlignTop;

    report::Band &columnas = r.columnHeader();
    columnas.height = 18;
    report::Band &detalle = r.detail();
    detalle.height = 14;
    for (const Columna &c : kColumnas) {
        const Qt::Alignment alineacion = (c.numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        report::Element &t = columnas.addLabel(tr(c.titulo), c.x, 2, c.ancho, 14);
        t.font = arial(8, true);
        t.alignment = alineacion;
        // The state is stored as a number, so its column is an empty label that the hook below
        // fills for each row.
        report::Element &e = c.campo ? detalle.addField(&m_proyectos, QLatin1String(c.campo), c.x, 0, c.ancho, 13)
                                     : detalle.addLabel(QString(), c.x, 0, c.ancho, 13, QStringLiteral("lbEstado"));
        e.alignment = alineacion;
        if (c.numero)
            e.mask = kImporte;
        if (!c.campo)
            m_estado = &e;
    }
    report::Element &linea = columnas.add(report::ElementKind::Line);
    linea.left = 0;
    linea.top = 16;
    linea.width = r.contentWidth();
    linea.height = 2;

    // Each call adds one amount, so the hook has to run exactly once per row for the total to be
    // right.
    detalle.beforePrint = [this](report::Band &, bool &) {
        m_estado->text = Texto_Estado(m_proyectos.field("EstadoProyecto").value());
        m_suma += m_proyectos.field("ImportePresupuesto").asDouble();
    };

    report::Band &resumen = r.summary();
    resumen.height = 20;
    // Index 4 is the "Importe" entry; moving the columns around means changing this too.
    const Columna &importe = kColumnas[4];
    report::Element &raya = resumen.add(report::ElementKind::Line);
    raya.left = importe.x;
    raya.top = 0;
    raya.width = importe.ancho;
    raya.height = 2;
    // Ends at 284 + 162 = 446, the same right edge as the amounts, 350 + 96.
    report::Element &total = resumen.addLabel(QString(), kTotalX, 4, kTotalAncho, 14, QStringLiteral("lbTotal"));
    total.font = arial(8, true);
    total.alignment = Qt::AlignRight | Qt::AlignTop;
    m_total = &total;
    // The sum is complete only after the last row, so the text is set when the summary is about to
    // print.
    resumen.beforePrint = [this](report::Band &, bool &) {
        m_total->text = core::FormatearConMascara(m_suma, kImporte);
    };
    // Starts each layout from zero; without it a second call to Documento would add to the first
    // total.
    r.beforePrint = [this](report::Report &) { m_suma = 0; };

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    core::AnadirPieInforme(pie);
}

// A value that is not a number converts to 0 and so also reads "Presupuestado"; a number outside 0
// to 3 gives an empty text.
QString TFormListFichaProyectoBuscar::Texto_Estado(const QVariant &estado)
{
    if (estado.isNull() || !estado.isValid())
        return tr("Presupuestado");
    switch (estado.toInt()) {
    case 0: return tr("Presupuestado");
    case 1: return tr("Aceptado");
    case 2: return tr("En Ejecución");
    case 3: return tr("Finalizado");
    default: return QString();
    }
}

QString TFormListFichaProyectoBuscar::Texto_Criterios(const CriteriosListado &c)
{
    QString t = tr("Criterios de selección: ");
    if (c.sinCriterios())
        return t + tr("Todos los Proyectos ");
    // An unset state here means all of them, unlike a null state in a row, which Texto_Estado
    // reads as budgeted.
    if (c.estado) {
        switch (*c.estado) {
        case 1: t += tr("Proyectos Aceptados. "); break;
        case 2: t += tr("Proyectos En Ejecución. "); break;
        case 3: t += tr("Proyectos Finalizados. "); break;
        default: t += tr("Proyectos Presupuestados. "); break;
        }
    } else {
        t += tr("Todos los Proyectos ");
    }
    if (c.desde.isValid())
        t += tr("De ") + c.desde.toString(QStringLiteral("dd/MM/yyyy")) + tr(" a ")
           + c.hasta.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(". ");
    t += c.cliente.isEmpty() ? tr("Todos los Clientes. ") : tr("Cliente: ") + c.cliente + QStringLiteral(". ");
    // The key decides whether a project was chosen; the name is just the text to show.
    t += c.idProyecto == 0 ? tr("Todos los Proyectos ") : tr("Proyecto: ") + c.proyecto + QStringLiteral(". ");
    return t;
}

std::shared_ptr<report::Document> TFormListFichaProyectoBuscar::Documento()
{
    // The layout walks the cursor that the list on screen also uses, so its row is remembered
    // first. If there was no valid row, or it can no longer be reached, the cursor goes to the
    // first one.
    const db::Bookmark fila = m_proyectos.bookmark();
    m_informe.title = tr("Proyectos");
    std::shared_ptr<report::Document> doc = report::layOut(m_informe);
    if (!fila.isValid() || !m_proyectos.gotoBookmark(fila))
        m_proyectos.first();
    return doc;
}

void TFormListFichaProyectoBuscar::Previsualizar()
{
    core::MostrarPreview(Documento(), true);
}

void TFormListFichaProyectoBuscar::Imprimir_Listado(db::Dataset &proyectos, const CriteriosListado &criterios)
{
    // The report lives on the stack, which is enough because Previsualizar returns only after the
    // preview is closed.
    TFormListFichaProyectoBuscar listado(proyectos, criterios);
    listado.Previsualizar();
}

} // namespace kuvo::projects
