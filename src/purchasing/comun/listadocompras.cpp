/*
 * Lays out tabular listings as report bands. Montar sets the page, the header, the column row and
 * the footer, and has Anadir_Columnas place each heading above its value; the labels start empty
 * and are filled later by name, through Rotular or rotularCabecera. Element names are therefore
 * the link between the steps: Anadir_Suma also finds its column that way, so it runs after the
 * columns exist. Documento() then turns the finished report into pages.
 */
#include "purchasing/comun/listadocompras.h"

#include "core/informes/rutinasinforme.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <algorithm>

namespace kuvo::purchasing::listado_compras {

namespace {

constexpr double AltoFila = 14;

QFont arial(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

} // namespace

// The query comes back without a statement and unopened; the caller owns it and does both.
std::unique_ptr<db::QueryDataset> Consulta(const char *nombre)
{
    auto q = std::make_unique<db::QueryDataset>(projects::Conexion_Maestros());
    q->setObjectName(QLatin1String(nombre));
    q->setReadOnly(true);
    return q;
}

report::Element &Montar(report::Report &r, db::Dataset *datos, std::initializer_list<Columna> columnas,
                        std::initializer_list<const char *> lineas, bool apaisado)
{
    // The page and margins come first, because contentWidth() is used below to place the labels
    // and columns.
    r.setPage(report::PageFormat::A4, apaisado ? report::Orientation::Landscape : report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = r.topMargin = 6.35;
    r.bottomMargin = 12.7;
    r.font = arial(8);
    r.dataset = datos;
    // A selection without rows still gives a page with its headings.
    r.printIfEmpty = true;

    report::Band &cabecera = r.pageHeader();
    core::AnadirLogoInforme(cabecera);
    report::Element &titulo = core::AnadirTituloInforme(cabecera, QString());
    const double ancho = 470;
    // A single line is the selection's caption, which may take several.
    const double alto = lineas.size() == 1 ? 72 : 16;
    // Lines start at 84 and step by 18. Up to four need at most 84 + 72 + 8 = 164, so the minimum
    // of 176 rules; five need 182 and the band grows.
    cabecera.height = std::max(176.0, 84 + 18.0 * double(lineas.size()) + 8);
    int i = 0;
    for (const char *nombre : lineas) {
        report::Element &e = cabecera.addLabel(QString(), r.contentWidth() - ancho, 84 + i++ * 18, ancho, alto,
                                               QLatin1String(nombre));
        e.font = arial(10);
        e.wordWrap = true;
        e.alignment = Qt::AlignRight | Qt::AlignTop;
    }

    report::Band &titulos = r.columnHeader();
    titulos.height = AltoFila + 6;
    r.detail().height = AltoFila + 2;
    Anadir_Columnas(titulos, r.detail(), datos, columnas);
    report::Element &linea = titulos.add(report::ElementKind::Line, QStringLiteral("lnTitulos"));
    linea.left = 0;
    linea.top = AltoFila + 3;
    linea.width = r.contentWidth();
    linea.height = 0;

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    core::AnadirPieInforme(pie);
    return titulo;
}

void Anadir_Columnas(report::Band &titulos, report::Band &filas, db::Dataset *datos,
                     std::initializer_list<Columna> columnas, double x)
{
    const double ancho = titulos.report().contentWidth();
    // The sum counts a gap after every column, the last included. With a width of 500 and columns
    // of 100, 0 and 60, it is 160 + 12 = 172.
    double fijos = x;
    for (const Columna &c : columnas)
        fijos += c.ancho + Hueco;
    for (const Columna &c : columnas) {
        // One gap is given back, since none is needed after the last column: 500 - 172 + 4 = 332,
        // and the columns start at 0, 104 and 440 and end at 500. Each column of width 0 would get
        // the whole remainder, so a row should have only one.
        const double w = c.ancho > 0 ? c.ancho : ancho - fijos + Hueco;
        const QString nombre = QLatin1String(c.nombre);
        report::Element &t = titulos.addLabel(QString(), x, 2, w, AltoFila, QStringLiteral("lb") + nombre);
        t.font = arial(8, true);
        report::Element &v = filas.addField(datos, QLatin1String(c.campo), x, 1, w, AltoFila,
                                            QStringLiteral("qr") + nombre);
        v.font = arial(8);
        // A mask wins over a width of 0: such a column is right-aligned and does not wrap.
        if (c.mascara) {
            v.mask = QLatin1String(c.mascara);
            v.alignment = t.alignment = Qt::AlignRight | Qt::AlignTop;
        } else if (c.ancho <= 0) {
            v.wordWrap = true;
            v.autoStretch = true;
        }
        x += w + Hueco;
    }
}

// `columna` must name a column already added to the report, as its value's position is used
// directly. `campo` is the field summed and may have another name.
void Anadir_Suma(report::Report &r, const char *columna, const char *campo)
{
    const report::Element *valor = r.findElement(QStringLiteral("qr") + QLatin1String(columna));
    report::Band &suma = r.summary();
    suma.height = AltoFila + 10;
    report::Element &raya = suma.add(report::ElementKind::Line, QStringLiteral("lnSuma"));
    raya.left = valor->left - 20;
    raya.top = 3;
    raya.width = valor->width + 20;
    raya.height = 0;
    // Starts 40 further left than the column but keeps its right edge, so a total longer than its
    // amounts still lines up: a value at 400 of width 60 gives a total from 360 to 460.
    report::Element &total =
        suma.addExpression(report::ExpressionText::code(QStringLiteral("SUM(%1)").arg(QLatin1String(campo))),
                           valor->left - 40, 8, valor->width + 40, AltoFila, QStringLiteral("qrSuma"));
    total.mask = QStringLiteral("#,##0.00");
    total.font = arial(8, true);
    total.alignment = Qt::AlignRight | Qt::AlignTop;
}

void Rotular(report::Report &r, std::initializer_list<std::pair<const char *, QString>> titulos)
{
    // Names without a heading in this report are passed over.
    for (const auto &[nombre, titulo] : titulos)
        if (report::Element *e = r.findElement(QStringLiteral("lb") + QLatin1String(nombre)))
            e->text = titulo;
}

} // namespace kuvo::purchasing::listado_compras

namespace kuvo::purchasing {

ListadoCompras::~ListadoCompras() = default;

// Needs m_titulo set and a label named "laCriterioSeleccion" in the report, so the derived class
// calls Montar with that line first.
void ListadoCompras::rotularCabecera(const QString &titulo, const QString &criterios)
{
    m_titulo->text = titulo;
    m_informe.title = titulo;
    m_informe.findElement(QStringLiteral("laCriterioSeleccion"))->text = criterios;
}

// Lays the report out anew on each call, so captions must be set before it.
std::shared_ptr<report::Document> ListadoCompras::Documento() { return report::layOut(m_informe); }

} // namespace kuvo::purchasing
