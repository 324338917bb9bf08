/*
 * Turns lists of column records into report elements and gives them their horizontal places. crear
 * comes first: it makes headings, captions and values at left 0 with Ancho as a provisional width,
 * and the fitting methods then read that width as a weight and overwrite it. The lists hold plain
 * pointers to elements added to the caller's bands, so those bands must still have them when the
 * fitting runs. crearTotales works apart from this, as it creates and places its own block in one
 * call.
 */
#include "budgets/informes/columnaslistado.h"

#include "platform/db/dataset.h"

namespace kuvo::budgets {

namespace {

constexpr double kAltoCampo = 14;
constexpr double kAltoTotal = 16;
// Above and below the summary rule.
constexpr double kSobreRaya = 17;
constexpr double kBajoRaya = 7;

// A kind-8 record counts as text only in a listing that turned columnasDato on; elsewhere its
// ExprDetalle is handled as an expression like the others.
bool esDato(const OpcionesColumnas &o, const core::TRptField &c)
{
    return o.columnasDato && c.Alineacion == ColumnasListado::kColumnaDato;
}

} // namespace

ColumnasListado::ColumnasListado(const RangoColumnas &rango, const OpcionesColumnas &opciones)
    : m_rango(rango), m_opciones(opciones)
{
}

// The empty list is static so that the returned reference stays valid for an index beyond the
// bands, or before crear has run.
const QList<report::Element *> &ColumnasListado::valores(std::size_t i) const
{
    static const QList<report::Element *> ninguno;
    return i < m_valores.size() ? m_valores[i] : ninguno;
}

void ColumnasListado::crear(const core::TRptFieldList &campos, report::Band &cabecera, report::Band &titulos,
                            const QFont &fuenteTitulos, const std::vector<BandaValores> &bandas)
{
    // One list per band, switched on or not, so that index i still means bandas[i] when an earlier
    // band is off.
    m_valores.assign(bandas.size(), {});
    for (const core::TRptField &c : campos) {
        const bool dato = esDato(m_opciones, c);
        // Only the last heading is compared. Records of 60, 60 and 80 under "A", "A", "B" give
        // headings of 120 and 80; a further "A" would start a third. As the widths add up to the
        // same total as the captions', the same fitting puts a heading over its columns.
        if (!m_superiores.isEmpty() && m_superiores.last()->text == c.TituloSuperior) {
            m_superiores.last()->width += c.Ancho;
        } else if (cabecera.enabled) {
            report::Element &e = cabecera.addLabel(c.TituloSuperior, 0, 1, c.Ancho, kAltoCampo);
            e.font = fuenteTitulos;
            e.alignment = Qt::AlignHCenter | Qt::AlignTop;
            m_superiores << &e;
        }
        if (titulos.enabled) {
            report::Element &t = titulos.addLabel(c.Titulo, 0, 4, c.Ancho, kAltoCampo);
            t.font = fuenteTitulos;
            t.alignment = (dato ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
            m_titulos << &t;
        }
        for (std::size_t i = 0; i < bandas.size(); ++i) {
            const BandaValores &b = bandas[i];
            if (!b.banda || !b.banda->enabled)
                continue;
            const report::ExpressionText &expr = c.*b.expresion;
            report::Element *v = nullptr;
            // Without a dataset a kind-8 record falls through to the expression branches.
            if (dato && b.datos) {
                const QString nombre = expr.text();
                v = &b.banda->addField(b.datos, nombre, 0, b.top, c.Ancho, kAltoCampo);
                const bool memo = b.justificarDescripcion
                                  && (nombre.compare(u"DESCRIP", Qt::CaseInsensitive) == 0
                                      || nombre.compare(u"DESCRI", Qt::CaseInsensitive) == 0);
                v->alignment = (memo ? Qt::AlignJustify : Qt::AlignLeft) | Qt::AlignTop;
                v->autoStretch = b.estirar;
                v->wordWrap = b.estirar;
            } else if (expr.isEmpty()) {
                // A blank label holds the column's place: without it the list would be one element
                // short and the later values would be fitted under the wrong captions.
                v = &b.banda->addLabel({}, 0, b.top, c.Ancho, kAltoCampo);
                v->alignment = Qt::AlignRight | Qt::AlignTop;
            } else {
                v = &b.banda->addExpression(expr, 0, b.top, c.Ancho, kAltoCampo);
                v->alignment = Qt::AlignRight | Qt::AlignTop;
            }
            v->mask = c.Mascara;
            if (b.fuente)
                v->font = *b.fuente;
            v->resetAfterPrint = b.reinicia;
            m_valores[i] << v;
        }
    }
}

void ColumnasListado::ajustar(const QList<report::Element *> &campos, double left, double width) const
{
    // Side by side first: with a width equal to their sum the fitting moves nothing.
    double x = left;
    // A switched-off element gets a left but does not advance x, so the next one starts at the
    // same point.
    for (report::Element *e : campos) {
        e->left = x;
        if (e->enabled)
            x += e->width;
    }
    // Weights 60, 60 and 80 over a width of 260 become 78, 78 and 104.
    report::distributeColumns(campos, left, width, m_opciones.suma);
}

void ColumnasListado::ajustarFijas(const QList<report::Element *> &campos) const
{
    ajustar(campos, m_rango.fijaIzq, m_rango.fijaAncho);
}

void ColumnasListado::ajustarVariables(const QList<report::Element *> &campos) const
{
    ajustar(campos, m_rango.valIzq, m_rango.valAncho);
}

void ColumnasListado::ajustarValores(report::Element *raya) const
{
    ajustarVariables(m_titulos);
    ajustarVariables(m_superiores);
    for (const QList<report::Element *> &v : m_valores)
        ajustarVariables(v);
    if (raya) {
        raya->left = m_rango.valIzq;
        raya->width = m_rango.valAncho;
    }
}

void ColumnasListado::bajo(const report::Element &a, report::Element &b)
{
    b.left = a.left;
    b.width = a.width;
}

void ColumnasListado::alinear(const QList<report::Element *> &referencia, const QList<report::Element *> &seguidores)
{
    report::alignColumns(referencia, seguidores);
}

// The checks go in order of precedence: FijaIzquierda overrides totalUnico, which overrides the
// rule by count. With the default range, two totals give (445 + 260) / 3 = 235.
int ColumnasListado::desplazamientoTotales(int n) const
{
    if (m_opciones.inicioTotales == InicioTotales::FijaIzquierda)
        return 0;
    if (n == 1 && m_opciones.totalUnico >= 0)
        return m_opciones.totalUnico;
    if (n > 3)
        return 0;
    return (m_rango.fijaAncho + m_rango.valAncho) / 3;
}

void ColumnasListado::crearTotales(const core::TRptFieldList &totales, report::Band &resumen, report::Element &raya,
                                   const report::Element &rayaTitulo, const QFont &fuente, db::Dataset *datos)
{
    const int o = desplazamientoTotales(static_cast<int>(totales.size()));
    const int ancho = m_rango.fijaAncho + m_rango.valAncho;
    // Both rows hang on the rule's top: at 41 the headings stand at 24 and the values at 48.
    const double arriba = raya.top - kSobreRaya, abajo = raya.top + kBajoRaya;
    for (const core::TRptField &c : totales) {
        const bool dato = esDato(m_opciones, c) && datos;
        report::Element &r = dato ? resumen.addField(datos, c.ExprDetalle.text(), 0, arriba, c.Ancho, kAltoTotal)
                             : c.ExprDetalle.isEmpty() ? resumen.addLabel({}, 0, arriba, c.Ancho, kAltoTotal)
                                                       : resumen.addExpression(c.ExprDetalle, 0, arriba, c.Ancho, kAltoTotal);
        r.mask = c.Mascara;
        r.alignment = (dato ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop;
        r.font = fuente;
        m_rotulosTotales << &r;
    }
    ajustar(m_rotulosTotales, m_rango.fijaIzq + o, ancho - o);
    // With an offset of 235, a caption rule at 17 and 719 wide gives a totals rule at 252, 484
    // wide, so both end at 736.
    if (m_opciones.inicioTotales == InicioTotales::Desplazado) {
        raya.left = rayaTitulo.left + o;
        raya.width = rayaTitulo.width - o;
    }
    for (const core::TRptField &c : totales) {
        // An empty expression still yields a label, because alinear pairs headings and values by
        // position.
        report::Element &v = c.ExprProyecto.isEmpty() ? resumen.addLabel({}, 0, abajo, c.Ancho, kAltoTotal)
                                                      : resumen.addExpression(c.ExprProyecto, 0, abajo, c.Ancho, kAltoTotal);
        v.mask = c.Mascara;
        v.alignment = Qt::AlignHCenter | Qt::AlignTop;
        v.font = fuente;
        v.resetAfterPrint = true;
        m_valoresTotales << &v;
    }
    alinear(m_rotulosTotales, m_valoresTotales);
}

} // namespace kuvo::budgets
