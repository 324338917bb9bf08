/*
 * Builds and previews a portrait A4 sheet from one row of a project dataset. The constructor runs
 * construir, which places labels and binds fields by name without reading a value, so a finished
 * layout exists before any title is set. The sheet's lines come from TFrm_Zonas::Lineas, the same
 * table that drives the agreements dialog, with the stems turned into the project's column names.
 * Imprimir_Convenio then sets the title, Generar lays the report out as a document and
 * Previsualizar hands that document to the preview.
 */
#include "projects/convenios/tconvenimobrarpt.h"

#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/report/layout.h"
#include "projects/convenios/tfrm_zonas.h"

namespace kuvo::projects {
namespace {

// Height of a label or field and also the step from one row to the next; the blocks side by side
// line up because both count in it.
constexpr double kFila = 14;
constexpr double kEtiqueta = 10;
// Five less than the distance of 100 between columns, which leaves a gap between neighbouring
// values. The last column ends at 600 + 95 = 695, and that is the width raya draws.
constexpr double kAnchoValor = 95;
// Left edges of the OP, AY and PE columns.
constexpr double kColumnas[3] = {400, 500, 600};
const QString kImporte = QStringLiteral("#,##0.00");

QFont arial(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

// Returns the element so that the caller can still change it, as the column headings do with their
// alignment. The height stays kFila whatever the size in points.
report::Element &texto(report::Band &b, const QString &t, double left, double top, double width, bool negrita = false,
                       int puntos = 8)
{
    report::Element &e = b.addLabel(t, left, top, width, kFila);
    e.font = arial(puntos, negrita);
    return e;
}

// Right-aligned so that the figures line up under their headings. An empty mask leaves the value
// unformatted, which the level line uses because its values are text.
report::Element &campo(report::Band &b, db::Dataset &ds, const QString &nombre, double left, double top, double width,
                       const QString &mascara, bool negrita = false)
{
    report::Element &e = b.addField(&ds, nombre, left, top, width, kFila);
    e.font = arial(8, negrita);
    e.mask = mascara;
    e.alignment = Qt::AlignRight | Qt::AlignTop;
    return e;
}

// "OP", "AY", "PE" over the value columns.
void cabeceraCategorias(report::Band &b, double top)
{
    for (int c = 0; c < 3; ++c)
        texto(b, QLatin1String(TFrm_Zonas::Categorias[c]), kColumnas[c], top, kAnchoValor, true).alignment =
            Qt::AlignRight | Qt::AlignTop;
}

// A labelled line with the field of each category (stem + OP, AY, PE).
void lineaCategorias(report::Band &b, db::Dataset &ds, const QString &etiqueta, const QString &raiz, double left,
                     double top, const QString &mascara, bool negrita = false)
{
    // The label takes what is left before the OP column, less a gap of 5: 400 - 10 - 5 = 385 on
    // the main sheet, 400 - 255 - 5 = 140 in the right-hand blocks.
    texto(b, etiqueta, left, top, kColumnas[0] - left - 5, negrita);
    for (int c = 0; c < 3; ++c)
        campo(b, ds, raiz + QLatin1String(TFrm_Zonas::Categorias[c]), kColumnas[c], top, kAnchoValor, mascara, negrita);
}

void raya(report::Band &b, double top)
{
    report::Element &l = b.add(report::ElementKind::Line);
    l.left = 0;
    l.top = top;
    l.width = kColumnas[2] + kAnchoValor;
    l.height = 2;
}

} // namespace

// Keeps a reference to the dataset and binds the fields to it, so the dataset must outlive this
// object.
TConveniMObraRpt::TConveniMObraRpt(db::Dataset &proyecto) : m_proyecto(proyecto)
{
    construir();
}

TConveniMObraRpt::~TConveniMObraRpt() = default;

// The report object ends with this call while the modeless preview stays open; what the preview
// holds is the shared document made by Generar.
void TConveniMObraRpt::Imprimir_Convenio(db::Dataset &proyecto)
{
    TConveniMObraRpt rpt(proyecto);
    rpt.setTitulo(tr("Proyecto: ") + proyecto.field("DESCRIP").asString());
    rpt.Previsualizar();
}

// Must come before Generar or Previsualizar, since a document already laid out does not follow
// later changes of the report. m_titulo is set by construir and points into the page header.
void TConveniMObraRpt::setTitulo(const QString &linea)
{
    m_titulo->text = linea;
}

void TConveniMObraRpt::construir()
{
    report::Report &r = m_informe;
    r.title = tr("Convenio");
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.topMargin = 10;
    r.bottomMargin = 10;
    r.leftMargin = 7;
    r.rightMargin = 7;
    r.printIfEmpty = true;
    r.font = arial(8);
    db::Dataset &p = m_proyecto;

    report::Band &cabecera = r.pageHeader();
    cabecera.height = 110;
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, tr("Convenio"));
    // Left blank here; without a call to setTitulo the line under the title prints empty.
    m_titulo = &core::AnadirSubtituloInforme(cabecera, QString());

    // The agreement's sheet, by category.
    report::Band &hoja = r.detail();
    double y = 0;
    texto(hoja, tr("Coste Hora"), 0, y, 300, true, 10);
    cabeceraCategorias(hoja, y);
    y += kFila + 4;
    // y is now 18, so the rule falls at 15, just below the heading row that ends at 14.
    raya(hoja, y - 3);
    const std::pair<const char *, const char *> identidad[] = {
        {QT_TR_NOOP("PAIS"), "ZONA_PAIS"}, {QT_TR_NOOP("PROVINCIA"), "ZONA_PROV"}, {QT_TR_NOOP("CONVENIO"), "ZCONVENIO"}};
    for (const auto &[etiqueta, nombre] : identidad) {
        texto(hoja, tr(etiqueta), kEtiqueta, y, 110);
        report::Element &e = hoja.addField(&p, QLatin1String(nombre), 120, y, 270, kFila);
        e.font = arial(8, true);
        y += kFila;
    }
    // The loop has already moved y past the CONVENIO row, so y - kFila goes back to it: the rows
    // start at 18, 32 and 46, y is 60, and the M2 pair lands at 46, to the right of the names.
    texto(hoja, tr("M2"), kColumnas[1], y - kFila, kAnchoValor).alignment = Qt::AlignRight | Qt::AlignTop;
    campo(hoja, p, QStringLiteral("M2_CONSTR"), kColumnas[2], y - kFila, kAnchoValor, kImporte, true);
    y += 4;
    for (const TFrm_Zonas::Linea &l : TFrm_Zonas::Lineas()) {
        // Project column of agreement column X: Z + X without its leading P.
        QString raiz = QLatin1String(l.raiz);
        // PBASE_ becomes ZBASE_ and GRNTOT_, which has no P to drop, becomes ZGRNTOT_;
        // lineaCategorias then adds the category, giving ZBASE_OP.
        raiz = u'Z' + (raiz.startsWith(u'P') ? raiz.mid(1) : raiz);
        const bool total = l.tipo == TFrm_Zonas::Linea::Tipo::Total;
        if (total)
            raya(hoja, y - 1);
        // The report's labels are marked for translation in tfrm_zonas.cpp under this context, so
        // the context string must stay the same in both places.
        lineaCategorias(hoja, p, QCoreApplication::translate("TConveniMObraRpt", l.etiquetaInforme), raiz, kEtiqueta,
                        y, l.tipo == TFrm_Zonas::Linea::Tipo::Nivel ? QString() : kImporte, total);
        // Totals take 17 instead of 14, which leaves room under the bold line before the next
        // group starts.
        y += total ? kFila + 3 : kFila;
    }
    y += 12;

    // Left: the general-expenses scale; right: the variable costs and the hour cost. Both keep
    // to one grid of lines.
    const double inicio = y;
    texto(hoja, tr("Gastos Directos e Indirectos (G.D. + G.I.)"), 0, y, 240, true, 9);
    // Two rows down, the same as bloque uses for its title and headings, so the first scale line
    // sits level with the first variable cost.
    y += 2 * kFila;
    // Fixed text: the percentages are not read from the row, only the USUARIO figure below is. The
    // whole string, dots included, is the translation key, so an edited line loses its translation
    // until the translations are updated.
    static const char *const escala[] = {
        QT_TR_NOOP("De 1 a 5..........................  7%"), QT_TR_NOOP("De 5 a 10........................  7%"),
        QT_TR_NOOP("De 10 a 25.......................  9%"), QT_TR_NOOP("De 25 a 50.......................  9%"),
        QT_TR_NOOP("De 50 a 100..................... 10%"), QT_TR_NOOP("De 100 a 250................... 12%"),
        QT_TR_NOOP("De 250 a 500................... 14%"), QT_TR_NOOP("De 500 a 750................... 12%"),
        QT_TR_NOOP("De 750 a 1000................. 10%")};
    for (const char *linea : escala) {
        texto(hoja, tr(linea), kEtiqueta, y, 200);
        y += kFila;
    }
    texto(hoja, tr("USUARIO........................    %"), kEtiqueta, y, 170);
    campo(hoja, p, QStringLiteral("PC_GUSER"), 170, y, 50, kImporte, true);
    const double finIzquierda = y + kFila;

    // Clear of the left title, which ends at 240.
    const double derecha = 245;
    y = inicio;
    // A block's title, then OP, AY, PE over its values.
    auto bloque = [&](const QString &titulo) {
        texto(hoja, titulo, derecha, y, kColumnas[2] + kAnchoValor - derecha, true, 9);
        y += kFila;
        cabeceraCategorias(hoja, y);
        y += kFila;
    };
    bloque(tr("Repercusión Gastos Variables"));
    // These stems are already the project's own column names and go in as they are, without the
    // change to Z made above.
    const std::pair<const char *, const char *> variables[] = {{QT_TR_NOOP("DIETAS (dia)"), "DIETAS_"},
                                                               {QT_TR_NOOP("MEDIA DIETA (dia)"), "MDIETA_"},
                                                               {QT_TR_NOOP("KILOMETRAJE (dia)"), "PREKMS_"},
                                                               {QT_TR_NOOP("ANTIGUEDAD (dia)"), "PANTIG_"}};
    for (const auto &[etiqueta, raiz] : variables) {
        lineaCategorias(hoja, p, tr(etiqueta), QLatin1String(raiz), derecha + kEtiqueta, y, kImporte);
        y += kFila;
    }
    y += kFila;
    bloque(tr("Total Hora Coste + Gastos"));
    // ZGRNTOT_ is the same column that closes the main sheet, repeated here beside the expenses it
    // is added up with on paper.
    const std::pair<const char *, const char *> coste[] = {{QT_TR_NOOP("TOTAL GASTOS (hora)"), "THGTO_"},
                                                           {QT_TR_NOOP("TOTAL CONVENIO (hora)"), "ZGRNTOT_"},
                                                           {QT_TR_NOOP("TOTAL G.D.+ G.I. (hora)"), "THGDI_"},
                                                           {QT_TR_NOOP("P.HORA CONVENIO"), "TCONV_"},
                                                           {QT_TR_NOOP("P.HORA USUARIO"), "THORA_"}};
    for (const auto &[etiqueta, raiz] : coste) {
        // Wrapped in QLatin1String to compare the characters; a plain == on the two pointers would
        // compare addresses.
        const bool usuario = QLatin1String(raiz) == QLatin1String("THORA_");
        lineaCategorias(hoja, p, tr(etiqueta), QLatin1String(raiz), derecha + kEtiqueta, y, kImporte, usuario);
        y += kFila;
    }
    // The band must hold the longer of the two sides. With the present 23 lines both start at 410,
    // the left ends at 578 and the right at 606, so the height is 610; adding scale lines could
    // turn this round.
    hoja.height = std::max(y, finIzquierda) + 4;

    r.summary().height = 0;
    report::Band &pie = r.pageFooter();
    pie.height = 30;
    core::AnadirPieInforme(pie);
}

std::shared_ptr<report::Document> TConveniMObraRpt::Generar()
{
    return report::layOut(m_informe);
}

core::TFrm_Preview *TConveniMObraRpt::Previsualizar()
{
    return core::MostrarPreview(Generar());
}

} // namespace kuvo::projects
