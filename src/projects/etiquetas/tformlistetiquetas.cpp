/*
 * Lays out postal addresses from a record list, as a sheet of labels or as larger framed blocks,
 * and shows them in a preview. The base class holds the table, the page set-up, the filling and
 * the layout; the two derived forms draw their own detail band and give the title. Llenar copies
 * rows into the in-memory table and Documento lays out whatever the table holds at that moment, so
 * filling comes before Preview. The text fields are bound to the table by column name.
 */
#include "projects/etiquetas/tformlistetiquetas.h"

#include "core/ajustes/configuracion.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/report/layout.h"

namespace kuvo::projects {
namespace {

// Read as millimetres, two margins leave 297 - 15.24 = 281.76 of the A4 height: room for eight
// label bands of 34.925 (279.4) or four envelope bands of 66.146 (264.58). A larger margin could
// cost a row per page.
constexpr double Margen = 7.62;

// The size serves twice, as the width of the table field and as the length at which Anadir cuts.
struct Columna {
    const char *nombre;
    int tamano;
};
// Anadir fills these columns by index, so their order has to match its list of arguments.
constexpr Columna columnas[] = {{"ETINOM", 35}, {"ETIPER", 35}, {"ETIDIR", 35},
                                {"ETICP", 5},   {"ETIPOB", 35}, {"ETIPRV", 25}};

// A list without the column gives an empty text, so the address keeps its other lines.
QString valor(const db::Dataset &fila, const char *campo)
{
    return fila.hasField(QLatin1String(campo)) ? fila.field(QLatin1String(campo)).asString() : QString();
}

double mm(double v)
{
    return report::mmToUnits(v);
}

} // namespace

TFormListDirecciones::TFormListDirecciones() : m_tabla(std::make_unique<db::MemDataset>())
{
    // The columns are defined before the table is opened, and the report then takes a plain
    // pointer to it. The table is declared before the report in the class, so it is destroyed
    // after it and the pointer holds to the end.
    m_tabla->setObjectName(QStringLiteral("taEtiquetas"));
    for (const Columna &c : columnas)
        m_tabla->addField(QLatin1String(c.nombre), db::FieldType::String, c.tamano);
    m_tabla->open();
    m_informe.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    m_informe.topMargin = m_informe.bottomMargin = m_informe.leftMargin = m_informe.rightMargin = Margen;
    m_informe.font = arial(9);
    m_informe.dataset = m_tabla.get();
}

TFormListDirecciones::~TFormListDirecciones() = default;

// Liberation Sans has the same character widths as Arial, so texts measured for Arial keep their
// line lengths.
QFont TFormListDirecciones::arial(int puntos, bool negrita)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

report::Element &TFormListDirecciones::campo(const char *nombre, double left, double top, double width, double height,
                                             int puntos, bool negrita)
{
    // The column name is also the element's name. The reference returned lets a form adjust the
    // element further, as the labels do with the background.
    report::Element &e = m_informe.detail().addField(m_tabla.get(), QLatin1String(nombre), mm(left), mm(top),
                                                     mm(width), mm(height), QLatin1String(nombre));
    e.font = arial(puntos, negrita);
    e.wordWrap = true;
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    return e;
}

void TFormListDirecciones::Anadir(const QString &nom, const QString &per, const QString &dir, const QString &cp,
                                  const QString &pob, const QString &prv)
{
    // Same order as columnas; a postcode of seven characters such as "08001-2" is stored as
    // "08001".
    const QString valores[] = {nom, per, dir, cp, pob, prv};
    m_tabla->append();
    for (int i = 0; i < 6; ++i)
        m_tabla->field(QLatin1String(columnas[i].nombre)).setValue(valores[i].left(columnas[i].tamano));
    m_tabla->post();
}

void TFormListDirecciones::Llenar(db::Dataset &lista, TipoMaestro tipo)
{
    // An inactive list adds nothing. Rows are appended without emptying the table, so a second
    // call adds to the first, and the list is left at its end, not on its first row.
    if (!lista.isActive())
        return;
    const bool conPersona = tipo != TipoMaestro::Obrero;
    for (lista.first(); !lista.eof(); lista.next())
        Anadir(valor(lista, "NOM"), conPersona ? valor(lista, "PER") : QString(), valor(lista, "DIR"),
               valor(lista, "CP"), valor(lista, "POB"), valor(lista, "PRV"));
}

std::shared_ptr<report::Document> TFormListDirecciones::Documento()
{
    // Set here and not in the constructor: titulo() is pure virtual and the derived part does not
    // exist yet while the base is being built.
    m_informe.title = titulo();
    return report::layOut(m_informe);
}

core::TFrm_Preview *TFormListDirecciones::Preview()
{
    return core::MostrarPreview(Documento(), false);
}

TFormListEtiquetas::TFormListEtiquetas()
{
    // The 194.76 mm between the margins give columns of 64.92, and most fields end at 5.29 + 59.53
    // = 64.82. The postcode ends at 15.87, where the town begins on the same line.
    m_informe.columns = 3;
    report::Band &d = m_informe.detail();
    d.height = mm(34.925);
    d.font = arial(9);
    // Each label prints on white.
    for (report::Element *e : {&campo("ETINOM", 5.29, 6.61, 59.53, 4.50, 10, true),
                               &campo("ETIPER", 5.29, 10.58, 59.53, 4.23, 9),
                               &campo("ETIDIR", 5.29, 14.55, 59.53, 4.23, 9),
                               &campo("ETICP", 5.29, 18.52, 10.58, 4.23, 9),
                               &campo("ETIPOB", 15.88, 18.52, 49.21, 4.23, 9),
                               &campo("ETIPRV", 5.29, 22.49, 59.53, 4.23, 9)})
        e->background = Qt::white;
}

QString TFormListEtiquetas::titulo() const
{
    // The text is looked up in the base class's translation context, since this class declares
    // none of its own.
    return TFormListDirecciones::tr("Etiquetas");
}

TFormListEnvios::TFormListEnvios()
{
    report::Band &d = m_informe.detail();
    d.height = mm(66.146);
    d.font = arial(9);
    // The frame ends at 2.65 + 61.38 = 64.03 mm, inside the band of 66.146, which leaves a gap
    // between one block and the next.
    report::Element &marco = d.add(report::ElementKind::Frame, QStringLiteral("Marco"));
    marco.left = mm(38.36);
    marco.top = mm(2.65);
    marco.width = mm(121.71);
    marco.height = mm(61.38);
    marco.penWidth = 2;
    report::Element &destinatario =
        d.addLabel(tr("Destinatario:"), mm(54.24), mm(7.94), mm(26.19), mm(5.29), QStringLiteral("Destinatario"));
    destinatario.font = arial(12, true);
    destinatario.autoSize = true;
    campo("ETINOM", 54.24, 16.67, 79.38, 4.50, 10, true);
    campo("ETIPER", 54.24, 23.28, 79.38, 4.23, 9);
    campo("ETIDIR", 54.24, 29.90, 79.38, 4.23, 9);
    campo("ETICP", 54.24, 36.51, 10.58, 4.23, 9);
    campo("ETIPOB", 64.82, 36.51, 69.06, 4.23, 9);
    campo("ETIPRV", 54.24, 43.13, 79.38, 4.23, 9);
    // The address lines stand on these rules.
    int n = 0;
    // Five rules serve six fields, as postcode and town share a line. Each top lies about 1.85 mm
    // below that of its field (18.52 against 16.67), so a field and its rule have to move
    // together.
    for (double top : {18.52, 25.14, 31.75, 38.36, 44.98}) {
        report::Element &r = d.add(report::ElementKind::Line, QStringLiteral("Linea%1").arg(++n));
        r.left = mm(52.92);
        r.top = mm(top);
        r.width = mm(92.60);
        r.height = mm(5.56);
        r.penWidth = 1;
    }
    // Same left and width as the frame, so it runs from side to side and parts the address from
    // the footer.
    report::Element &separador = d.add(report::ElementKind::Line, QStringLiteral("Separador"));
    separador.left = mm(38.36);
    separador.top = mm(50.27);
    separador.width = mm(121.71);
    separador.height = mm(5.56);
    separador.penWidth = 2;
    // Created empty under the names that Pies looks up; they must exist before the call below.
    for (const auto &[nombre, top] : {std::pair{"Pie_Pagina1", 55.56}, std::pair{"Pie_Pagina2", 59.53}}) {
        report::Element &p = d.addLabel(QString(), mm(39.69), mm(top), mm(119.06), mm(3.44), QLatin1String(nombre));
        p.font = arial(7);
        p.alignment = Qt::AlignHCenter | Qt::AlignTop;
    }
    // With the configuration closed, empty or lacking either column, both footers stay blank.
    db::MemDataset &cfg = core::tb_config();
    if (cfg.isActive() && !cfg.isEmpty() && cfg.hasField("PAGINA1") && cfg.hasField("PAGINA2"))
        Pies(cfg.field("PAGINA1").asString(), cfg.field("PAGINA2").asString());
}

QString TFormListEnvios::titulo() const
{
    return tr("Sobres");
}

void TFormListEnvios::Pies(const QString &pagina1, const QString &pagina2)
{
    // The result of the search is used directly, so these names have to stay equal to those given
    // in the constructor.
    m_informe.findElement(QStringLiteral("Pie_Pagina1"))->text = pagina1;
    m_informe.findElement(QStringLiteral("Pie_Pagina2"))->text = pagina2;
}

namespace {

// Shared by both actions, which differ only in the form type; the table is filled before Preview
// lays it out.
template <class Formulario>
core::TFrm_Preview *mostrar(db::Dataset &lista, TipoMaestro tipo)
{
    Formulario f;
    f.Llenar(lista, tipo);
    // The preview keeps the pages; the form goes at once.
    return f.Preview();
}

} // namespace

core::TFrm_Preview *Mostrar_Etiquetas(db::Dataset &lista, TipoMaestro tipo)
{
    return mostrar<TFormListEtiquetas>(lista, tipo);
}

core::TFrm_Preview *Mostrar_Envios(db::Dataset &lista, TipoMaestro tipo)
{
    return mostrar<TFormListEnvios>(lista, tipo);
}

} // namespace kuvo::projects
