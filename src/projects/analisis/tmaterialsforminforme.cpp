/*
 * Builds the cost printout as a report of nested groups and turns it into a laid-out document. The
 * constructor fixes the nesting and the group keys, and the setters then store the geometry, font
 * sizes and level. Ajustar_Columnas_Totales turns those settings into band elements, so a
 * geometry, font or level change made after it does not move or restyle what it built. The level
 * decides which groups, footers and detail rows print. Componer comes last: it attaches the
 * dataset that the keys and fields read.
 */
#include "projects/analisis/tmaterialsforminforme.h"

#include "platform/db/dataset.h"
#include "platform/report/columns.h"
#include "platform/report/layout.h"
#include "projects/analisis/tmaterialsdm.h"

#include <QCoreApplication>

namespace kuvo::projects {
namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TMaterialsFormInforme)
};

// Text in the bands is 13 high. Group headers and footers start it 2 down, ending at 15, so it
// fits their heights of 16 and 18; the detail starts at 0 and fills its 13 exactly.
constexpr double kAltoCabeceraGrupo = 16;
constexpr double kAltoPie = 18;
constexpr double kAltoDetalle = 13;
// The number and unit columns take 90 off the fixed width. With the default left of 17 and width
// of 370, the description starts at 107 and is 280 wide.
constexpr double kAnchoNumero = 60;
constexpr double kAnchoUnidad = 30;

// Reads the row the dataset stands on at the moment of the call. The group keys are created before
// Componer supplies a dataset, and until then this gives an invalid QVariant.
QVariant valor(const report::Report &informe, const char *campo)
{
    return informe.dataset ? informe.dataset->field(QLatin1String(campo)).value() : QVariant();
}

} // namespace

// The group pointers refer into m_informe and the key functions capture this, so the object has to
// stay at one address from here until the layout is done.
TMaterialsFormInforme::TMaterialsFormInforme()
{
    m_informe.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    core::AjustarMargenesInforme(m_informe);
    m_informe.printIfEmpty = true;
    m_informe.font = fuente(10);

    // Outer to inner: the whole project (never breaks, sums everything), then the scopes.
    m_proyecto = &m_informe.addGroup(QStringLiteral("Proyect"), {}, QStringLiteral("ProyectHeaderBnd"),
                                     QStringLiteral("ProyectFooterBnd"));
    m_base = &m_informe.addGroup(QStringLiteral("UBase"), {}, QStringLiteral("UBaseHeaderBnd"), QStringLiteral("UBaseFooterBnd"));
    m_base->key = [this] { return valor(m_informe, "CodBas"); };
    m_capitulo = &m_informe.addGroup(QStringLiteral("Capitulo"), {}, QStringLiteral("CapituloHeaderBnd"),
                                     QStringLiteral("CapituloFooterBnd"));
    m_capitulo->key = [this] { return valor(m_informe, "CodPartA"); };
    m_uobra = &m_informe.addGroup(QStringLiteral("UObra"), {}, QStringLiteral("UObraHeaderBnd"), QStringLiteral("UObraFooterBnd"));
    // The key joins both codes because CodPartB alone may repeat in another chapter: 3 and 1 give
    // "3/1", which differs from "4/1". A missing code counts as 0.
    m_uobra->key = [this] {
        return QVariant(QStringLiteral("%1/%2").arg(valor(m_informe, "CodPartA").toInt()).arg(valor(m_informe, "CodPartB").toInt()));
    };
    m_linea = &m_informe.addGroup(QStringLiteral("Linea"), {}, QStringLiteral("LineaHeaderBnd"), QStringLiteral("LineaFooterBnd"));
    m_linea->key = [this] { return valor(m_informe, "NUMREG"); };
    m_proyecto->header().height = 0;
    // Lines carry no subtotal of their own; their costs are added up in the footers of the groups
    // around them.
    m_linea->footer().enabled = false;

    report::Band &pie = m_informe.band(report::BandKind::PageFooter, QStringLiteral("Band_Paginas"));
    pie.height = 30;
    core::AnadirPieInforme(pie);
}

QFont TMaterialsFormInforme::fuente(int puntos, bool negrita) const
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

void TMaterialsFormInforme::Establecer_Titulo(const QString &titulo, const QString &proyecto)
{
    m_informe.title = titulo;
    report::Band &cabecera = m_informe.band(report::BandKind::PageHeader, QStringLiteral("Band_Titulo"));
    // The logo goes in first because its result sets the band's height: 160 with a logo, 110 when
    // none was added.
    const bool logo = core::AnadirLogoInforme(cabecera) != nullptr;
    cabecera.height = logo ? 160 : 110;
    core::AnadirTituloInforme(cabecera, titulo);
    core::AnadirSubtituloInforme(cabecera, Tr::tr("Proyecto: ") + proyecto);
}

void TMaterialsFormInforme::Establecer_Columnas(int fijaIzquierda, int fijaAncho, int valoresIzquierda, int valoresAncho)
{
    // The value block should begin where the fixed one ends, as with the defaults 17 + 370 = 387,
    // because the line under the captions is drawn as one stroke across both widths.
    m_fijaIzq = fijaIzquierda;
    m_fijaAncho = fijaAncho;
    m_valIzq = valoresIzquierda;
    m_valAncho = valoresAncho;
}

void TMaterialsFormInforme::Establecer_Fuentes(int titulo, int detalle, int cabeceras, int pies)
{
    m_fTitulo = titulo;
    m_fDetalle = detalle;
    m_fCabeceras = cabeceras;
    m_fPies = pies;
}

void TMaterialsFormInforme::Establecer_Nivel(int nivel, int modoNumeracion)
{
    m_nivel = nivel;
    m_modo = modoNumeracion;
}

report::Element &TMaterialsFormInforme::campo(report::Band &banda, const QString &nombre, double left, double width,
                                              double top, int puntos, bool negrita)
{
    // The field gets no dataset of its own here, since the report's dataset arrives only in
    // Componer.
    report::Element &e = banda.addField(nullptr, nombre, left, top, width, 13);
    e.font = fuente(puntos, negrita);
    return e;
}

// A scope's number and description under the fixed columns.
void TMaterialsFormInforme::identificacion(report::Band &banda, const char *numero, const char *descripcion, int puntos,
                                           bool negrita)
{
    // A scope has no unit to show, so its number may run across the unit column too, 90 wide in
    // all.
    campo(banda, QLatin1String(numero), m_fijaIzq, kAnchoNumero + kAnchoUnidad, 2, puntos, negrita);
    campo(banda, QLatin1String(descripcion), m_fijaIzq + kAnchoNumero + kAnchoUnidad,
          m_fijaAncho - kAnchoNumero - kAnchoUnidad, 2, puntos, negrita);
}

void TMaterialsFormInforme::Ajustar_Columnas_Totales(const core::TRptFieldList &campos)
{
    // A second run would add another set of elements to the same bands, so only the first column
    // list counts.
    if (m_ajustado)
        return;
    m_ajustado = true;
    const int L = m_nivel;
    // These flags choose the bands for the level. UnidadObra with numbering mode 2 turns on
    // chapters and work units but no lines or detail; in another mode it has chapters only.
    // ObraCompleta has none of these groups, just detail rows and the project total.
    const bool base = L == NivelCoste::UnidadBase;
    const bool capitulo = L == NivelCoste::Capitulo || L == NivelCoste::UnidadObra || L == NivelCoste::Operacion;
    const bool uobra = m_modo == 2 && (L == NivelCoste::UnidadObra || L == NivelCoste::Operacion);
    const bool linea = L == NivelCoste::Operacion;
    const bool detalle = L == NivelCoste::Operacion || L == NivelCoste::ObraCompleta;

    // Column captions: the fixed ones, then the values in proportion to their widths.
    report::Band &titulos = m_informe.band(report::BandKind::ColumnHeader, QStringLiteral("TituloBandedBnd"));
    titulos.height = 24;
    const double descIzq = m_fijaIzq + kAnchoNumero + kAnchoUnidad;
    const double descAncho = m_fijaAncho - kAnchoNumero - kAnchoUnidad;
    // The cast to double is needed: the tuples in the braced list must all have the same type, and
    // m_fijaIzq is an int.
    for (auto [texto, izq, ancho, alineacion] :
         {std::tuple{Tr::tr("Nº "), double(m_fijaIzq), kAnchoNumero, Qt::AlignHCenter},
          std::tuple{QString(), m_fijaIzq + kAnchoNumero, kAnchoUnidad, Qt::AlignLeft},
          std::tuple{Tr::tr("Descripción"), descIzq, descAncho, Qt::AlignLeft}}) {
        report::Element &e = titulos.addLabel(texto, izq, 4, ancho, 14);
        e.font = fuente(m_fTitulo, true);
        e.alignment = alineacion | Qt::AlignTop;
    }
    QList<report::Element *> cabeceras;
    for (const core::TRptField &c : campos) {
        // The left of 0 is provisional; distributeColumns sets the real position.
        report::Element &e = titulos.addLabel(c.Titulo, 0, 4, c.Ancho, 14);
        e.font = fuente(m_fTitulo, true);
        e.alignment = Qt::AlignRight | Qt::AlignTop;
        cabeceras << &e;
    }
    // Must run before the value columns of any band are added, because those copy left and width
    // from these captions.
    report::distributeColumns(cabeceras, m_valIzq, m_valAncho);
    report::Element &raya = titulos.add(report::ElementKind::Line);
    raya.left = m_fijaIzq;
    raya.top = 20;
    raya.width = m_fijaAncho + m_valAncho;
    raya.height = 2;

    // The value columns of one band, under their captions.
    auto valores = [&](report::Band &banda, report::ExpressionText core::TRptField::*expresion, double top, int puntos,
                       bool negrita, bool reiniciar) {
        for (qsizetype i = 0; i < campos.size(); ++i) {
            // The member pointer picks which expression of the column applies, so one column list
            // serves the detail, each group's footer and the project total.
            const report::ExpressionText &texto = campos[i].*expresion;
            // A column without an expression for this band stays blank. The others keep their
            // places, since each takes its position from the caption with the same index.
            if (texto.isEmpty())
                continue;
            report::Element &e = banda.addExpression(texto, cabeceras[i]->left, top, cabeceras[i]->width, 13);
            e.mask = campos[i].Mascara;
            e.alignment = Qt::AlignRight | Qt::AlignTop;
            e.font = fuente(puntos, negrita);
            // True for footers, so that a total starts again for the next group; false for detail
            // rows.
            e.resetAfterPrint = reiniciar;
        }
    };

    // Headers: the scope's title where a deeper level follows it.
    auto cabeceraGrupo = [&](report::Group *g, bool activo, bool conTitulo, const char *numero, const char *descripcion,
                             int puntos) {
        // An active group without a title keeps its header enabled but at height 0, so it takes no
        // room on the page.
        g->header().enabled = activo;
        g->header().height = activo && conTitulo ? kAltoCabeceraGrupo : 0;
        if (activo && conTitulo)
            identificacion(g->header(), numero, descripcion, puntos, true);
    };
    // Base units get no title above, as their footer already gives code and description and no
    // deeper level is printed under them.
    cabeceraGrupo(m_base, base, false, "CodBas", "Bd_ubaseDESCRI", m_fCabeceras);
    // At chapter level the footer identifies the chapter, so a title here would print it twice; at
    // the two deeper levels the title introduces what follows.
    cabeceraGrupo(m_capitulo, capitulo, L != NivelCoste::Capitulo, "GrupNumPartida", "PartidesgrupDescri", m_fCabeceras);
    cabeceraGrupo(m_uobra, uobra, L == NivelCoste::Operacion, "SubGrupNumPartida", "PartidessubgrupDescri",
                  m_fCabeceras - 1);
    m_linea->header().enabled = linea;
    m_linea->header().height = linea ? kAltoCabeceraGrupo : 0;
    if (linea) {
        report::Band &h = m_linea->header();
        campo(h, QStringLiteral("NumPartida"), m_fijaIzq, kAnchoNumero, 2, m_fDetalle, true);
        campo(h, QStringLiteral("Unidad"), m_fijaIzq + kAnchoNumero, kAnchoUnidad, 2, m_fDetalle, true);
        // The text runs from the description column to the right edge of the value columns. With
        // the defaults the width is 370 + 343 - 107 + 17 = 623, and 107 + 623 ends at 730, the
        // same as 17 + 370 + 343.
        report::Element &texto = campo(h, QStringLiteral("OPMEMO"), descIzq, m_fijaAncho + m_valAncho - descIzq + m_fijaIzq, 2,
                                       m_fDetalle, true);
        texto.wordWrap = true;
        texto.autoStretch = true;
    }

    // Footers: the scope's own line at its level, "Total <number>" under deeper levels.
    auto pieGrupo = [&](report::Group *g, bool activo, bool identifica, const char *numero, const char *descripcion,
                        report::ExpressionText core::TRptField::*expresion) {
        report::Band &pie = g->footer();
        // The footer is switched off explicitly for an inactive group, and nothing is added to it.
        pie.enabled = activo;
        pie.height = kAltoPie;
        if (!activo)
            return;
        if (identifica) {
            identificacion(pie, numero, descripcion, m_fPies, true);
        } else {
            // The caption is a translation: it goes round the number as text, never as source.
            report::Element &total = campo(pie, QLatin1String(numero), descIzq, descAncho, 2, m_fPies, true);
            total.alignment = Qt::AlignRight | Qt::AlignTop;
            // The prefix is joined at print time, when the row's number is known: a number of 3
            // prints as "Total 3".
            total.onPrint = [prefijo = Tr::tr("Total ")](report::Element &, QString &texto) {
                texto = prefijo + texto;
            };
        }
        valores(pie, expresion, 2, m_fPies, true, true);
    };
    pieGrupo(m_base, base, true, "CodBas", "Bd_ubaseDESCRI", &core::TRptField::ExprUBase);
    // At chapter level this footer is the chapter's own row with number and description. At
    // UnidadObra or Operacion it becomes a closing total below the deeper rows.
    pieGrupo(m_capitulo, capitulo, L == NivelCoste::Capitulo, "GrupNumPartida", "PartidesgrupDescri",
             &core::TRptField::ExprCapitulo);
    pieGrupo(m_uobra, uobra, L == NivelCoste::UnidadObra, "SubGrupNumPartida", "PartidessubgrupDescri",
             &core::TRptField::ExprUObra);

    report::Band &d = m_informe.band(report::BandKind::Detail, QStringLiteral("Band_Detalle"));
    d.enabled = detalle;
    d.height = kAltoDetalle;
    // The other levels show costs only through their group footers, so the detail band gets no
    // elements there.
    if (detalle) {
        campo(d, QStringLiteral("CODMAT"), m_fijaIzq, kAnchoNumero, 0, m_fDetalle, false);
        campo(d, QStringLiteral("UnidadMaterial"), m_fijaIzq + kAnchoNumero, kAnchoUnidad, 0, m_fDetalle, false);
        campo(d, QStringLiteral("DESCRIP"), descIzq, descAncho, 0, m_fDetalle, false);
        valores(d, &core::TRptField::ExprDetalle, 0, m_fDetalle, false, false);
    }

    // This footer prints at every level. Its rule ends at 5 and the text runs from 7 to 20, inside
    // the 27 of the band.
    report::Band &total = m_proyecto->footer();
    total.height = 27;
    report::Element &linea2 = total.add(report::ElementKind::Line);
    linea2.left = m_valIzq;
    linea2.top = 3;
    linea2.width = m_valAncho;
    linea2.height = 2;
    report::Element &rotulo = total.addLabel(Tr::tr("Total Proyecto"), descIzq, 7, descAncho, 13);
    rotulo.alignment = Qt::AlignRight | Qt::AlignTop;
    rotulo.font = fuente(m_fPies, true);
    valores(total, &core::TRptField::ExprProyecto, 7, m_fPies, true, true);
}

std::shared_ptr<report::Document> TMaterialsFormInforme::Componer(db::Dataset *datos)
{
    // Only the pointer is stored, so the caller keeps the dataset open and alive during the
    // layout. Ajustar_Columnas_Totales has to come before, or the bands have no columns.
    m_informe.dataset = datos;
    return report::layOut(m_informe);
}

} // namespace kuvo::projects
