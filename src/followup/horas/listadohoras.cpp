/*
 * Builds a printable A4 listing over a dataset and shows it in the preview. The constructor scales
 * the columns to the page and fills the bands; callers may then add summary cells and set the two
 * hooks before asking for the document. During layout the detail band adds each row's mirror
 * columns to m_totales, which total() exposes to the summary hook. Documento leaves the dataset on
 * its first row.
 */
#include "followup/horas/listadohoras.h"

#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/report/layout.h"
#include "platform/ui/displaymask.h"

#include <cmath>

namespace kuvo::followup {
namespace {

constexpr const char *kCifra = "#,##0.00;-#,##0.00;#";

QFont arial(double puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

void raya(report::Band &b, double top, double ancho)
{
    report::Element &e = b.add(report::ElementKind::Line);
    e.left = 0;
    e.top = top;
    e.width = ancho;
    e.height = 0;
}

} // namespace

// Group captions go at height 0 and column titles at top, so top must leave room for alto above
// it. A caption is added at the first column of a run with the same group and spans the run:
// widths 40, 40 and 50 give one caption 130 wide. Columns of one group therefore have to be
// adjacent.
void Anadir_Titulos_Columnas(report::Band &banda, const std::vector<TituloColumna> &columnas, double top, double alto,
                             const QFont &letra)
{
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const TituloColumna &c = columnas[i];
        report::Element &t = banda.addLabel(c.titulo, c.left, top, c.ancho, alto);
        t.font = letra;
        t.alignment = c.alineacion;
        if (c.grupo.isEmpty() || (i > 0 && columnas[i - 1].grupo == c.grupo))
            continue;
        double w = c.ancho;
        for (std::size_t j = i + 1; j < columnas.size() && columnas[j].grupo == c.grupo; ++j)
            w += columnas[j].ancho;
        report::Element &g = banda.addLabel(c.grupo, c.left, 0, w, alto);
        g.font = letra;
        g.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    }
}

// Rounds to a whole number before the mask is applied: 2.5 becomes 2 and 3.5 becomes 4.
QString ListadoHoras::Redondear(double valor, const QString &mascara)
{
    // The default rounding mode rounds ties to even.
    return ui::formatWithMask(std::nearbyint(valor), mascara);
}

// The report keeps a pointer to the dataset, which must outlive this object. The band handlers
// capture this, so the object has to stay at the same address while the report is in use.
ListadoHoras::ListadoHoras(db::Dataset &lista, const QString &titulo,
                           const std::vector<std::pair<QString, QString>> &lineas, std::vector<Columna> columnas,
                           const QString &textoTotal, const QString &si)
    : m_lista(lista), m_columnas(std::move(columnas))
{
    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = 8;
    r.topMargin = 8;
    r.bottomMargin = 10;
    core::AjustarMargenesInforme(r);
    r.font = arial(7);
    r.dataset = &lista;
    r.printIfEmpty = true;
    r.title = titulo;
    const double anchoPagina = r.contentWidth();

    report::Band &cabecera = r.pageHeader();
    // Grows by 16 for each extra line. Two lines make it 122, with texts at 84 and 100, the last
    // ending at 114.
    cabecera.height = 90 + 16 * double(lineas.size());
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, titulo);
    double top = 84;
    for (const auto &[nombre, texto] : lineas) {
        report::Element &e = cabecera.addLabel(texto, anchoPagina - 460, top, 460, 14, nombre);
        e.font = arial(9);
        e.alignment = Qt::AlignRight | Qt::AlignTop;
        top += 16;
    }

    // The columns share out the page in proportion to their widths.
    double suma = 0;
    for (const Columna &c : m_columnas)
        suma += c.ancho;
    double x = 0;
    // Replaces the relative widths by real ones, which left() and ancho() report from here on, so
    // it must come before the bands are built. Widths 1, 1 and 2 on a page 400 wide become 100,
    // 100 and 200, starting at 0, 100 and 200.
    for (Columna &c : m_columnas) {
        c.ancho = c.ancho * anchoPagina / suma;
        m_left.push_back(x);
        x += c.ancho;
    }

    report::Band &titulos = r.columnHeader();
    titulos.height = 32;
    std::vector<TituloColumna> cabeceras;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const Columna &c = m_columnas[i];
        cabeceras.push_back({c.titulo, c.grupo, m_left[i], c.ancho,
                             (c.tipo == Tipo::Texto ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter});
    }
    Anadir_Titulos_Columnas(titulos, cabeceras, 16, 14, arial(7, true));
    raya(titulos, 31, anchoPagina);

    report::Band &detalle = r.detail();
    detalle.height = 13;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const Columna &c = m_columnas[i];
        // A Libre column is not bound to a field: it is an empty label, named after the column,
        // whose text can be set from outside for each line.
        report::Element &e = c.tipo == Tipo::Libre ? detalle.addLabel(QString(), m_left[i], 0, c.ancho, 12, c.campo)
                                                   : detalle.addField(&lista, c.campo, m_left[i], 0, c.ancho, 12);
        e.alignment = (c.tipo == Tipo::Texto ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
        if (c.tipo == Tipo::Cifra)
            e.mask = QLatin1String(kCifra);
        if (c.tipo == Tipo::Si) {
            e.alignment = Qt::AlignHCenter | Qt::AlignTop;
            const QString campo = c.campo;
            // The handler runs during layout, after the constructor has returned, so the field
            // name and the text are captured by value.
            e.onPrint = [this, campo, si](report::Element &, QString &texto) {
                texto = m_lista.field(campo).asBool() ? si : QString();
            };
        }
    }
    // Totals are added before antesDeLinea runs, so a hook that calls total() already finds the
    // current row included.
    detalle.beforePrint = [this](report::Band &b, bool &) {
        for (const Columna &c : m_columnas)
            if (!c.espejo.isEmpty())
                m_totales[c.espejo] += m_lista.field(c.espejo).asDouble();
        if (antesDeLinea)
            antesDeLinea(b);
    };
    // Without this, a second layout of the same object would add to the first one's sums and show
    // 240 for 120.
    r.beforePrint = [this](report::Report &) { m_totales.clear(); };

    report::Band &resumen = r.summary();
    resumen.height = 40;
    raya(resumen, 1, anchoPagina);
    report::Element &t = resumen.addLabel(textoTotal, m_columnas.size() > 1 ? m_left[1] : 0, 4, 160, 12,
                                          QStringLiteral("laTotal"));
    t.font = arial(7, true);
    // The hook is looked up when the band prints, which lets callers set it after construction.
    resumen.beforePrint = [this](report::Band &b, bool &) {
        if (antesDeResumen)
            antesDeResumen(b);
    };

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    core::AnadirPieInforme(pie);
}

ListadoHoras::~ListadoHoras() = default;

// Matches on the field name and takes the first hit. An unknown name gives 0 here and in ancho(),
// so anadirResumen would place that cell at the left edge with no width.
double ListadoHoras::left(const QString &columna) const
{
    for (std::size_t i = 0; i < m_columnas.size(); ++i)
        if (m_columnas[i].campo == columna)
            return m_left[i];
    return 0;
}

double ListadoHoras::ancho(const QString &columna) const
{
    for (const Columna &c : m_columnas)
        if (c.campo == columna)
            return c.ancho;
    return 0;
}

// Sits at the same height as the total caption and is right aligned, in line with the figures of
// its column.
report::Element &ListadoHoras::anadirResumen(const QString &nombre, const QString &columna, const QString &texto)
{
    report::Element &e = m_informe.summary().addLabel(texto, left(columna), 4, ancho(columna), 12, nombre);
    e.font = arial(7, true);
    e.alignment = Qt::AlignRight | Qt::AlignTop;
    return e;
}

// Looks the name up without inserting it; a listing with no rows has no entries and yields 0.
double ListadoHoras::total(const QString &espejo) const
{
    const auto i = m_totales.find(espejo);
    return i == m_totales.end() ? 0 : i->second;
}

// Layout moves the dataset's cursor as it reads the rows, so it is put back on the first one for
// others who use the same dataset.
std::shared_ptr<report::Document> ListadoHoras::Documento()
{
    auto doc = report::layOut(m_informe);
    m_lista.first();
    return doc;
}

void ListadoHoras::Previsualizar()
{
    core::MostrarPreview(Documento());
}

} // namespace kuvo::followup
