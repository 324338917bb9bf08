/*
 * Builds the common page of the attendance listings once, in the constructor, from the description
 * a derived class hands over, and lays it out over the rows of qrPresencia. Texts that depend on a
 * row are left to print hooks, which call the virtual Linea_ and Texto_ functions while the pages
 * are made, when the derived object is complete. A caller therefore gives the query its statement,
 * sets the criteria, period and observations, and then asks for Documento or Previsualizar,
 * because the hooks and the group keys read those settings at layout time.
 */
#include "followup/listadospresencia/informepresencia.h"

#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "followup/horas/listadohoras.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"

namespace kuvo::followup {
namespace {

// Shared by the detail figures and the footer sums, so a total shows the same two decimals as the
// lines it adds.
constexpr const char *kCifra = "#,##0.00";

QFont letra(const char *familia, double puntos, bool negrita)
{
    QFont f{QString::fromLatin1(familia)};
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// Captions and labels.
QFont arial(double puntos, bool negrita = false)
{
    return letra("Liberation Sans", puntos, negrita);
}

// The criteria line, the data and the sums.
QFont estrecha(bool negrita = false)
{
    return letra("Liberation Sans Narrow", 8, negrita);
}

// The zero height is what makes the element a horizontal rule; it starts at the left edge of the
// band.
void raya(report::Band &b, double top, double ancho)
{
    report::Element &e = b.add(report::ElementKind::Line);
    e.left = 0;
    e.top = top;
    e.width = ancho;
    e.height = 0;
}

Qt::Alignment lado(bool texto)
{
    return (texto ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
}

} // namespace

InformePresencia::InformePresencia(db::Connection &conexion, Forma forma)
    : qrPresencia(conexion), m_forma(std::move(forma))
{
    qrPresencia.setObjectName(QStringLiteral("qrPresencia"));
    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    core::AjustarMargenesInforme(r);
    r.font = arial(8);
    // The report keeps the address of the member query, which is declared before m_informe and so
    // is destroyed after it.
    r.dataset = &qrPresencia;
    // A listing without rows still yields its page with header and titles, so the title hooks have
    // to cope with an empty query (see Sin_Filas).
    r.printIfEmpty = true;
    r.title = m_forma.titulo;
    const double pagina = r.contentWidth();

    // The columns share out the page in proportion to their widths.
    std::vector<Columna> &columnas = m_forma.columnas;
    double total = 0;
    for (const Columna &c : columnas)
        total += c.ancho;
    std::vector<double> x;
    double izquierda = 0;
    // Overwrites the relative widths in m_forma with page units, which the code below relies on.
    // The control listing's widths add up to 606, so its date column of 48 takes 48/606 of the
    // page, about 7.9 %. The total has to be above zero.
    for (Columna &c : columnas) {
        c.ancho = c.ancho * pagina / total;
        x.push_back(izquierda);
        izquierda += c.ancho;
    }
    // The size of the list stands for "none found" and also ends the search at the first summing
    // column.
    std::size_t primeraSuma = columnas.size();
    for (std::size_t i = 0; i < columnas.size() && primeraSuma == columnas.size(); ++i)
        if (columnas[i].suma)
            primeraSuma = i;
    // The footer label may run up to the first sum, less a gap of 4; in the control listing that
    // is the fourth column, 210/606 across the page. Without sums it gets a third of the page.
    const double anchoEtiqueta = primeraSuma < x.size() ? x[primeraSuma] - 4 : pagina / 3;

    report::Band &cabecera = r.band(report::BandKind::PageHeader, QStringLiteral("BandTitulo"));
    cabecera.height = 168;
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, m_forma.titulo);
    const double derecha = 470;
    double top = 72;
    report::Element &linea = cabecera.addLabel(QString(), pagina - derecha, top, derecha, 18, QStringLiteral("QRLabel1"));
    linea.font = arial(12);
    linea.alignment = Qt::AlignRight | Qt::AlignTop;
    linea.onPrint = [this](report::Element &, QString &texto) { texto = Linea_Titulo(); };
    top += 20;
    // The lines below move down only when there is a category: it takes 92 and pushes the criteria
    // line to 110; otherwise the criteria line itself stands at 92.
    if (m_forma.categoria) {
        report::Element &cat = cabecera.addLabel(QString(), pagina - derecha, top, derecha, 16, QStringLiteral("PsQRLabel1"));
        cat.font = arial(11);
        cat.alignment = Qt::AlignRight | Qt::AlignTop;
        cat.onPrint = [this](report::Element &, QString &texto) { texto = Linea_Categoria(); };
        top += 18;
    }
    m_criterio = &cabecera.addLabel(QString(), pagina - derecha, top, derecha, 14, QStringLiteral("laCriterioSeleccion"));
    m_criterio->font = estrecha(true);
    m_criterio->alignment = Qt::AlignRight | Qt::AlignTop;
    m_criterio->wordWrap = true;
    m_criterio->autoStretch = true;

    report::Band &titulos = r.columnHeader();
    titulos.height = 30;
    if (!m_forma.cabeceraIzquierda.isEmpty()) {
        report::Element &e = titulos.addLabel(m_forma.cabeceraIzquierda, 0, 0, 80, 13);
        e.font = arial(8, true);
    }
    std::vector<TituloColumna> cabeceras;
    for (std::size_t i = 0; i < columnas.size(); ++i)
        cabeceras.push_back({columnas[i].titulo, columnas[i].grupo, x[i], columnas[i].ancho,
                             lado(columnas[i].tipo != Tipo::Cifra)});
    Anadir_Titulos_Columnas(titulos, cabeceras, 14, 13, arial(8, true));
    raya(titulos, 28, pagina);

    // A footer: a rule, its label and the sums of the columns that add up since the last one.
    const auto pie = [&](report::Band &b, const QString &nombre, bool negrita) -> report::Element & {
        b.height = 18;
        b.keepWithPrevious = true;
        raya(b, 1, pagina);
        report::Element &l = b.addLabel(QString(), 0, 4, anchoEtiqueta, 13, nombre);
        l.font = arial(8, true);
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            if (!columnas[i].suma)
                continue;
            report::Element &s = b.addExpression(report::ExpressionText::code(QStringLiteral("SUM(") + columnas[i].campo
                                                                               + QLatin1Char(')')),
                                                 x[i], 4, columnas[i].ancho, 13);
            s.mask = QLatin1String(kCifra);
            s.font = estrecha(negrita);
            s.alignment = lado(false);
            // Each footer owns its sum elements, so clearing the period sums after printing leaves
            // the running total of the main group untouched.
            s.resetAfterPrint = true;
        }
        return l;
    };

    report::Group &principal = r.addGroup(QStringLiteral("BandGrupPrincipal"));
    const QString clave = m_forma.campoPrincipal;
    principal.key = [this, clave] { return qrPresencia.field(clave).value(); };
    // The page header names the worker or project from the current row, so each group has to start
    // its own page; the group header stays at height 0 because it has nothing to add.
    principal.newPage = true;
    principal.header().height = 0;
    pie(principal.footer(), QStringLiteral("laTotalPrincipal"), true).text = m_forma.totalPrincipal;

    if (m_forma.periodo) {
        m_periodo = &r.addGroup(QStringLiteral("BandGrupSemana"), {}, QStringLiteral("BandGrupSemanaCab"),
                                QStringLiteral("BandGrupSemanaPie"));
        // Reads the member at each evaluation instead of copying the name now, because
        // Poner_Periodo supplies the field after construction. It must have done so before the
        // layout.
        m_periodo->key = [this] { return qrPresencia.field(m_campoPeriodo).value(); };
        report::Band &cab = m_periodo->header();
        cab.height = 16;
        m_laPeriodo = &cab.addLabel(QString(), 0, 2, 90, 13, QStringLiteral("laPeriodicidad"));
        m_laPeriodo->font = arial(8, true);
        report::Element &de = cab.addLabel(QString(), 90, 2, pagina - 90, 13, QStringLiteral("dePeriodicidad"));
        de.font = estrecha(true);
        de.onPrint = [this](report::Element &, QString &texto) { texto = Texto_Periodo(); };
        m_laTotalPeriodo = &pie(m_periodo->footer(), QStringLiteral("laTotalPeriodicidad"), false);
    }

    report::Band &detalle = r.detail();
    detalle.height = 13;
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const Columna &c = columnas[i];
        // A Libre column has no field behind it: campo only names the label, and the hook below
        // passes that name to Texto_Libre.
        report::Element &e = c.tipo == Tipo::Libre ? detalle.addLabel(QString(), x[i], 0, c.ancho, 12, c.campo)
                                                   : detalle.addField(&qrPresencia, c.campo, x[i], 0, c.ancho, 12);
        e.font = estrecha(c.negrita);
        // Centring wins over the side that the column type would give.
        e.alignment = c.centrada ? Qt::AlignHCenter | Qt::AlignTop : lado(c.tipo != Tipo::Cifra);
        if (c.tipo == Tipo::Cifra)
            e.mask = QLatin1String(kCifra);
        if (c.tipo == Tipo::Libre) {
            const QString nombre = c.campo;
            e.onPrint = [this, nombre](report::Element &, QString &texto) { texto = Texto_Libre(nombre); };
        }
    }
    if (m_forma.observaciones) {
        report::Band &obs = detalle.addChild(QStringLiteral("ChildBand1"), 13);
        // The observations begin under the second column, leaving the first one clear, and wrap
        // over the rest of the width.
        const double desde = x.size() > 1 ? x[1] : 0;
        report::Element &e = obs.addField(&qrPresencia, QStringLiteral("OBSERVACIONES"), desde, 0, pagina - desde, 12);
        e.font = estrecha();
        e.wordWrap = true;
        e.autoStretch = true;
        // Decided row by row: the line takes up space only when observations are switched on and
        // this card's text is more than blanks.
        obs.beforePrint = [this](report::Band &, bool &imprimir) {
            imprimir = m_observaciones && !campo(QStringLiteral("OBSERVACIONES")).isEmpty();
        };
    }

    report::Band &piePagina = r.pageFooter();
    piePagina.height = 32;
    core::AnadirPieInforme(piePagina);
}

InformePresencia::~InformePresencia() = default;

void InformePresencia::Poner_Criterio(const QString &texto)
{
    m_criterio->text = texto;
}

// Does nothing in a listing built without a period group, so callers need not ask Tiene_Periodo
// first.
void InformePresencia::Poner_Periodo(const QString &campo, const QString &cabecera, const QString &pie)
{
    if (!m_periodo)
        return;
    m_campoPeriodo = campo;
    m_laPeriodo->text = cabecera;
    m_laTotalPeriodo->text = pie;
}

QString InformePresencia::Texto_Periodo() const
{
    return campo(m_campoPeriodo);
}

QString InformePresencia::campo(const QString &nombre) const
{
    return qrPresencia.field(nombre).asString().trimmed();
}

// The separator is printed even when both fields are empty, giving " - ".
QString InformePresencia::Obrero() const
{
    return campo(QStringLiteral("NifObrero")) + QStringLiteral(" - ") + campo(QStringLiteral("NombreObrero"));
}

// The active check comes first so that a closed query is not asked whether it is empty.
bool InformePresencia::Sin_Filas() const
{
    return !qrPresencia.isActive() || qrPresencia.isEmpty();
}

// A query that is already open is used as it is, so a statement or parameter changed after opening
// has no effect here until the query is closed.
std::shared_ptr<report::Document> InformePresencia::Documento()
{
    if (!qrPresencia.isActive())
        qrPresencia.open();
    return report::layOut(m_informe);
}

void InformePresencia::Previsualizar()
{
    core::MostrarPreview(Documento(), true);
}

} // namespace kuvo::followup
