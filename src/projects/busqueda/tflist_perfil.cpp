/*
 * Prints a card of one project's data, its site and its customer, from the row the project dataset
 * stands on. The constructor places every element once, carrying a running vertical position from
 * section to section that ends up as the height of the detail band. Field values and the two
 * composed texts are read when the report is laid out, so the cursor must be on the wanted project
 * when Documento or Previsualizar is called.
 */
#include "projects/busqueda/tflist_perfil.h"

#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/report/layout.h"

namespace kuvo::projects {
namespace {

constexpr double MargenLados = 6.35;
constexpr double MargenPie = 12.7;
// The step from one row to the next. The value's frame is 3 lower than this and its text 6 lower,
// so 3 units stay free between frames.
constexpr double Fila = 20;
constexpr double AltoBarra = 18;
// The labels' column: "Sistema Construcción" whole.
constexpr double Etq = 130;
const char *const kPrecio = "#,##0.00";

QFont arial(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

} // namespace

TFList_Perfil::TFList_Perfil(db::Dataset &proyecto) : m_proyecto(proyecto)
{
    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = r.topMargin = MargenLados;
    r.bottomMargin = MargenPie;
    r.font = arial(9);
    r.dataset = nullptr; // the detail prints once, on the cursor's current row
    r.printIfEmpty = true;

    report::Band &cabecera = r.pageHeader();
    cabecera.height = 180;
    cabecera.pagePrint = report::PagePrint::FirstPageOnly;
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, tr("Ficha de Proyecto"));
    // Right of the logo; a long name takes more lines.
    m_subtitulo = &cabecera.addLabel(QString(), 260, 110, r.contentWidth() - 260, 60, QStringLiteral("lbProyecto"));
    m_subtitulo->font = arial(11, true);
    m_subtitulo->alignment = Qt::AlignRight | Qt::AlignTop;
    m_subtitulo->wordWrap = true;

    const double w = r.contentWidth();
    // Start of the right-hand column, 10 past the middle. Left-hand values of width der - Etq - 10
    // end exactly at the middle, which leaves that gap between the two.
    const double der = w / 2 + 10;
    double top = seccion(0, tr(" PROYECTO"));
    // No field name is given, as the text combines code and description; beforePrint writes it
    // through the reference kept here.
    m_nombre = &valor(QT_TR_NOOP("PROYECTO"), 0, top, Etq, nullptr, w - Etq - 2);
    m_nombre->font = arial(9, true);
    top += Fila;
    for (const auto &[etiqueta, campo] :
         {std::pair{QT_TR_NOOP("Sistema Construcción"), "SIST_CONST"}, std::pair{QT_TR_NOOP("Arquitecto"), "NOM_ARQUIT"},
          std::pair{QT_TR_NOOP("Arq. Técnico"), "NOM_ARQTEC"}, std::pair{QT_TR_NOOP("País"), "ZONA_PAIS"},
          std::pair{QT_TR_NOOP("Provincia"), "ZONA_PROV"}, std::pair{QT_TR_NOOP("Convenio"), "ZCONVENIO"}}) {
        valor(etiqueta, 0, top, Etq, campo, w - Etq - 2);
        top += Fila;
    }
    valor(QT_TR_NOOP("M2 CONSTRUIDOS"), 0, top, Etq, "M2_CONSTR", 120, kPrecio);
    valor(QT_TR_NOOP("Moneda"), der, top, 60, "MONEDA", 150);
    top += Fila;
    // The three hourly prices, and later the three phone numbers, start at the thirds of the
    // width, the second and third shifted by 10.
    const double tercio = w / 3;
    valor(QT_TR_NOOP("Precio Hora/OP"), 0, top, Etq, "THORA_OP", 100, kPrecio);
    valor(QT_TR_NOOP("Precio Hora/AY"), tercio + 10, top, 90, "THORA_AY", 100, kPrecio);
    valor(QT_TR_NOOP("Precio Hora/PE"), 2 * tercio + 10, top, 90, "THORA_PE", 100, kPrecio);
    top += Fila + 8;

    // Site and customer: the same lines on their own fields.
    auto direccion = [&](const char *titulo, const char *nombre, const char *campoNombre, const char *dir, const char *pob, const char *cp,
                         const char *prv, const char *tel, const char *movil, const char *fax, const char *nif) {
        // Moves the shared top on, so the order of the calls is the order on the page. A block
        // takes 130: 22 for the title bar, five rows of 20 and a gap of 8.
        top = seccion(top, tr(titulo));
        // With a tax number to show, the name stops at the middle to leave room for it; without
        // one, as for the site, it takes the whole width.
        valor(nombre, 0, top, Etq, campoNombre, nif ? der - Etq - 10 : w - Etq - 2);
        if (nif)
            valor(QT_TR_NOOP("DNI/NIF"), der, top, 60, nif, 150);
        top += Fila;
        valor(QT_TR_NOOP("Dirección"), 0, top, Etq, dir, w - Etq - 2);
        top += Fila;
        valor(QT_TR_NOOP("Población"), 0, top, Etq, pob, der - Etq - 10);
        valor(QT_TR_NOOP("C.P."), der, top, 60, cp, 100);
        top += Fila;
        valor(QT_TR_NOOP("Provincia"), 0, top, Etq, prv, der - Etq - 10);
        top += Fila;
        valor(QT_TR_NOOP("Teléfono"), 0, top, Etq, tel, 120);
        valor(QT_TR_NOOP("Tel. Móvil"), tercio + 10, top, 70, movil, 120);
        valor(QT_TR_NOOP("Fax"), 2 * tercio + 10, top, 40, fax, 120);
        top += Fila + 8;
    };
    direccion(QT_TR_NOOP(" OBRA"), QT_TR_NOOP("OBRA"), "OBRA", "OBRA_DIR", "OBRA_POB", "OBRA_CP", "OBRA_PRV", "OBRA_TELEF",
              "OBRA_MOVIL", "OBRA_FAX", nullptr);
    direccion(QT_TR_NOOP(" CLIENTE"), QT_TR_NOOP("CLIENTE"), "PROPIEDAD", "PROP_DIR", "PROP_POB", "PROP_CP", "PROP_PRV",
              "PROP_TELEF", "PROP_MOVIL", "PROP_FAX", "PROP_NIF");
    // Set last, once top has passed all the rows: 210 after the project section, 340 after the
    // site and 470 after the customer.
    r.detail().height = top;

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    pie.pagePrint = report::PagePrint::LastPageOnly;
    // Only the two footer lines: the card has one page.
    core::AnadirPieInforme(pie).enabled = false;

    // Runs on each layout, so the same object can print another project after the cursor moves. A
    // closed or empty dataset leaves the name blank instead of reading fields.
    r.beforePrint = [this](report::Report &) {
        const bool fila = m_proyecto.isActive() && !m_proyecto.isEmpty();
        m_subtitulo->text = tr("Proyecto: ") + (fila ? m_proyecto.field("DESCRIP").asString().trimmed() : QString());
        m_nombre->text = fila ? Nombre_Proyecto(m_proyecto) : QString();
    };
}

QString TFList_Perfil::Nombre_Proyecto(const db::Dataset &p)
{
    const QString codigo = p.field("CODPROY").asString().trimmed();
    const QString descripcion = p.field("DESCRIP").asString().trimmed();
    // Code "P12" and description "Nave" give "P12 - Nave"; without a code the description stands
    // alone, with no dash.
    return codigo.isEmpty() ? descripcion : codigo + QStringLiteral(" - ") + descripcion;
}

double TFList_Perfil::seccion(double top, const QString &titulo)
{
    report::Band &d = m_informe.detail();
    report::Element &barra = d.add(report::ElementKind::Frame);
    barra.left = 0;
    barra.top = top;
    barra.width = m_informe.contentWidth();
    barra.height = AltoBarra;
    barra.background = QColor(0xC0, 0xC0, 0xC0);
    barra.penWidth = 0;
    report::Element &t = d.addLabel(titulo, 2, top + 2, 300, AltoBarra - 4);
    t.font = arial(10, true);
    // Returns where the first row below the bar goes: a section at 0 has its rows from 22.
    return top + AltoBarra + 4;
}

// Draws caption, frame and value side by side and returns the value so the caller can restyle or
// fill it. With x 0 and a caption width of 130, the caption is 126 wide, the frame starts at 130
// and the text at 133.
report::Element &TFList_Perfil::valor(const char *etiqueta, double x, double top, double anchoEtiqueta,
                                      const char *campo, double ancho, const char *mascara)
{
    report::Band &d = m_informe.detail();
    report::Element &l = d.addLabel(tr(etiqueta), x, top + 2, anchoEtiqueta - 4, Fila - 6);
    l.font = arial(8, true);
    const double xv = x + anchoEtiqueta;
    report::Element &marco = d.add(report::ElementKind::Frame);
    marco.left = xv;
    marco.top = top;
    marco.width = ancho;
    marco.height = Fila - 3;
    // The field names its dataset explicitly because the report itself has none. A null campo
    // gives an empty label for the caller to fill.
    report::Element &v = campo ? d.addField(&m_proyecto, QLatin1String(campo), xv + 3, top + 2, ancho - 6, Fila - 6)
                               : d.addLabel(QString(), xv + 3, top + 2, ancho - 6, Fila - 6);
    v.font = arial(9);
    // A mask marks a numeric value, which is also aligned to the right.
    if (mascara) {
        v.mask = QLatin1String(mascara);
        v.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    return v;
}

std::shared_ptr<report::Document> TFList_Perfil::Documento()
{
    // The title is translated again on each call, while the captions keep the language in use when
    // the object was built.
    m_informe.title = tr("Ficha de Proyecto");
    return report::layOut(m_informe);
}

void TFList_Perfil::Previsualizar()
{
    core::MostrarPreview(Documento(), true);
}

} // namespace kuvo::projects
