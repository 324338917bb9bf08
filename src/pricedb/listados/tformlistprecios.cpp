/*
 * Builds the printed price listings on one shared base: four small classes at the end supply only
 * a title, their columns and, for the grouped ones, two family fields. The constructor lays out
 * the bands once through montar, binding them to a query that has no statement yet. Preparar then
 * puts in the statement and the criteria and opens the query, and Documento lays out the pages
 * from its rows. Band elements are named from their field, "lb" for the heading and "qr" for the
 * value, and Mostrar_Columna relies on that to find them again.
 */
#include "pricedb/listados/tformlistprecios.h"

#include "core/datos/tdbkuvo.h"
#include "core/informes/rutinasinforme.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"

#include <stdexcept>

namespace kuvo::pricedb {
namespace {

constexpr double MargenLados = 6.35;
constexpr double MargenPie = 12.7;
constexpr double AltoFila = 14;

// Despite its name this asks for Liberation Sans, which has the same character widths as Arial.
QFont arial(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

// Called from the constructor's initialiser list, so a listing built without a connected core
// module throws before any band exists.
db::Connection &conexion()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The price listings need the connected core data module.");
    return core->dbKuvoConst2();
}

} // namespace

// The title is kept as a bare pointer and translated only when used, so it must outlive the
// listing; the classes below pass literals. The query is declared before the report in the class
// and is therefore destroyed after it, which matters because the report holds raw pointers to it.
TFormListPrecios::TFormListPrecios(const char *titulo, std::vector<Columna> columnas, const char *campoFamilia,
                                   const char *campoNombre)
    : m_titulo(titulo), m_query(std::make_unique<db::QueryDataset>(conexion()))
{
    m_query->setObjectName(QStringLiteral("qrListado"));
    m_query->setReadOnly(true);
    montar(columnas, campoFamilia, campoNombre);
}

// Defined here because the header only forward-declares QueryDataset, and the unique_ptr needs the
// complete type to delete it.
TFormListPrecios::~TFormListPrecios() = default;

// Runs once per listing, from the constructor. Everything bound here refers to fields by name, so
// the statement given later to Preparar must return each column's field, plus the two family
// fields when the listing is grouped.
void TFormListPrecios::montar(const std::vector<Columna> &columnas, const char *campoFamilia, const char *campoNombre)
{
    report::Report &r = m_informe;
    // Page and margins come first because the widths below are taken from contentWidth().
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = r.topMargin = MargenLados;
    r.bottomMargin = MargenPie;
    r.font = arial(8);
    r.dataset = m_query.get();
    // A family without rows still gives its page.
    r.printIfEmpty = true;

    report::Band &cabecera = r.pageHeader();
    cabecera.height = 170;
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, tr(m_titulo));
    const double anchoCriterios = 470;
    // Left empty until Preparar fills it. It ends at 76 + 80 = 156, inside the band's height of
    // 170, and wraps within its own width so that long criteria don't run leftward under the logo.
    report::Element &criterios = cabecera.addLabel(QString(), r.contentWidth() - anchoCriterios, 76, anchoCriterios,
                                                   80, QStringLiteral("lbCriterios"));
    criterios.font = arial(10);
    criterios.wordWrap = true;
    criterios.alignment = Qt::AlignRight | Qt::AlignTop;
    // Points to an element owned by the report, so it is valid for as long as m_informe is and
    // must not be deleted.
    m_criterios = &criterios;

    report::Band &titulos = r.columnHeader();
    titulos.height = AltoFila + 6;
    report::Band &detalle = r.detail();
    detalle.height = AltoFila + 2;
    // The description takes what the other columns leave.
    double fijos = 0;
    // Each column counts its width plus a gap of 4, and the zero-width description adds just its
    // gap. For TFormListMateriales that is 274 of widths and 24 of gaps, 298 in all.
    for (const Columna &c : columnas)
        fijos += c.ancho + 4;
    double x = 0;
    for (const Columna &c : columnas) {
        // A width of 0 marks the column that takes the rest: with 298 fixed, it gets the content
        // width less 302. Only one column of a listing may have width 0, since each such column
        // would claim the whole remainder and push the row past the margin.
        const double ancho = c.ancho > 0 ? c.ancho : r.contentWidth() - fijos - 4;
        const QString campo = QString::fromLatin1(c.campo);
        report::Element &t = titulos.addLabel(tr(c.titulo), x, 2, ancho, AltoFila, QStringLiteral("lb") + campo);
        t.font = arial(8, true);
        report::Element &v = detalle.addField(m_query.get(), campo, x, 1, ancho, AltoFila, QStringLiteral("qr") + campo);
        v.font = arial(8);
        // Amounts align right together with their heading. None of the listings here gives its own
        // mask, so they all print with the default one.
        if (c.importe) {
            v.mask = c.mascara ? QLatin1String(c.mascara) : QStringLiteral("#,##0.00");
            v.alignment = t.alignment = Qt::AlignRight | Qt::AlignTop;
        } else if (c.ancho <= 0) {
            // Only the description wraps and stretches its line, so a long text grows downward
            // while codes, units and prices keep a single line.
            v.wordWrap = true;
            v.autoStretch = true;
        }
        x += ancho + 4;
    }
    report::Element &linea = titulos.add(report::ElementKind::Line, QStringLiteral("lnTitulos"));
    linea.left = 0;
    linea.top = AltoFila + 3;
    linea.width = r.contentWidth();
    linea.height = 0;

    // Only the family listings pass this field, and they always pass the name field with it; the
    // others get no group at all.
    if (campoFamilia) {
        const QString familia = QString::fromLatin1(campoFamilia);
        report::Group &g = r.addGroup(QStringLiteral("Familia"), {}, QStringLiteral("FamiliaHeaderBnd"),
                                      QStringLiteral("FamiliaFooterBnd"));
        // Evaluated against the query's current row while the pages are laid out. The rows must
        // come sorted by family, or a family whose rows are scattered would get its heading more
        // than once. Capturing this is sound because the listing cannot be copied.
        g.key = [this, familia]() -> QVariant { return m_query->field(familia).asString(); };
        report::Band &h = g.header();
        h.height = AltoFila + 8;
        report::Element &f = h.addField(m_query.get(), familia, 0, 4, 110, AltoFila, QStringLiteral("qrFamilia"));
        f.font = arial(9, true);
        // Starts at 114, the 110 of the code plus the usual gap of 4, and takes the rest of the
        // width.
        report::Element &n = h.addField(m_query.get(), QString::fromLatin1(campoNombre), 114, 4,
                                        r.contentWidth() - 114, AltoFila, QStringLiteral("qrNombreFamilia"));
        n.font = arial(9, true);
        report::Band &pie = g.footer();
        pie.height = 8;
        report::Element &l = pie.add(report::ElementKind::Line, QStringLiteral("lnFamilia"));
        l.left = 0;
        l.top = 3;
        l.width = r.contentWidth();
        l.height = 0;
        l.penColor = QColor(0x80, 0x80, 0x80);
    }

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    core::AnadirPieInforme(pie);
}

// Switches the heading and the value together; names that a band doesn't hold are skipped, so an
// unknown field changes nothing. The other columns keep their places, which leaves the hidden
// column's space blank.
void TFormListPrecios::Mostrar_Columna(const QString &campo, bool mostrar)
{
    for (report::Band *b : {&m_informe.columnHeader(), &m_informe.detail()})
        for (const QString &nombre : {QStringLiteral("lb") + campo, QStringLiteral("qr") + campo})
            if (report::Element *e = b->element(nombre))
                e->enabled = mostrar;
}

// Can be called again on the same listing: the query is closed before its statement is replaced,
// and the bands built by the constructor are reused. The caption does not change the title printed
// on the page, which was fixed in montar.
void TFormListPrecios::Preparar(const db::SqlStatement &consulta, const QString &titulo, const QString &criterios)
{
    m_query->close();
    m_query->setSql(consulta);
    m_caption = titulo;
    m_criterios->text = criterios;
    m_query->open();
}

std::shared_ptr<report::Document> TFormListPrecios::Documento()
{
    // Preparar already leaves the query open; this covers one that was closed in between.
    if (!m_query->isActive())
        m_query->open();
    // The document's title falls back to the listing's own when Preparar was given an empty
    // caption.
    m_informe.title = m_caption.isEmpty() ? tr(m_titulo) : m_caption;
    return report::layOut(m_informe);
}

// QT_TRANSLATE_NOOP only marks the texts for the translation files; montar translates them with
// tr(), so their context must stay that of the base class. The waste column is hidden by its
// field, "CR_MAT".
TFormListMateriales::TFormListMateriales()
    : TFormListPrecios(QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Materiales"), {{QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Bd"), "BDMAT", 24},
                                                  {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Código"), "CODMAT", 90},
                                                  {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Ud."), "UNIDAD", 40},
                                                  {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Descripción del material"), "DESCRIP", 0},
                                                  {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "% Cob."), "CR_MAT", 50, true},
                                                  {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Precio"), "PRECIO", 70, true}})
{
}

// Omits the "BDMAT" column of the plain listing, so the description gains 28: the 24 of that
// column and its gap.
TFormListMaterialesFamilia::TFormListMaterialesFamilia()
    : TFormListPrecios(QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Materiales"),
                       {{QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Código"), "CODMAT", 90},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Unidad"), "UNIDAD", 40},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Descripción del material"), "DESCRIP", 0},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "% Cob."), "CR_MAT", 50, true},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Precio"), "PRECIO", 70, true}},
                       "FAMILIA", "DESC_FAMILIA")
{
}

// The labour fields are named differently from the materials' ones, "CODIGO" and "DESCRIPCION",
// and the statement has to return them under those names.
TFormListMO::TFormListMO()
    : TFormListPrecios(QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Mano de Obra"), {{QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Código"), "CODIGO", 90},
                                                    {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Ud."), "UNIDAD", 40},
                                                    {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Descripción de la mano de obra"), "DESCRIPCION", 0},
                                                    {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Precio"), "PRECIO", 70, true}})
{
}

// The family's name comes from "DESCRIPCIONFAM" here, not from "DESC_FAMILIA" as in the materials
// listing.
TFormListMOFamilia::TFormListMOFamilia()
    : TFormListPrecios(QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Mano de Obra"),
                       {{QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Código"), "CODIGO", 90},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Unidad"), "UNIDAD", 40},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Descripción de la mano de obra"), "DESCRIPCION", 0},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Precio"), "PRECIO", 70, true}},
                       "FAMILIA", "DESCRIPCIONFAM")
{
}

} // namespace kuvo::pricedb
