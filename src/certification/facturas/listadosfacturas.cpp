/*
 * Lays out and totals the customer invoice listings. The base constructor builds the query and
 * every band from a table of columns without reading any data; the derived constructors then set
 * field types, calculated fields, filter and headings. Documento opens the query, has the sums
 * written into the summary and only then lays out the pages, so that setup has to be finished
 * before it is called. The column name ties the pieces together: headings, values and sums are
 * elements named with a prefix plus that name.
 */
#include "certification/facturas/listadosfacturas.h"

#include "core/datos/tdbkuvo.h"
#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"
#include "platform/ui/displaymask.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"

namespace kuvo::certification {

namespace {

// The heights of the heading, detail and summary bands derive from this one.
constexpr double AltoFila = 14;
constexpr double Hueco = 4;
const char *const kMascara = "#,##0.00";

QFont arial(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

// Shared by the listing's query and by the account lookup of each customer.
db::Connection &conexion() { return core::DBKUVO()->dbKuvoConst2(); }

} // namespace

// The headings start empty because the derived class translates them in its own context, through
// rotular. `sumas` holds field names, and its order is the order of totales().
ListadoFacturasClientes::ListadoFacturasClientes(const db::SqlStatement &sentencia, const QString &criterio,
                                                 std::initializer_list<Columna> columnas,
                                                 std::array<const char *, 3> sumas)
    : m_query(std::make_unique<db::QueryDataset>(conexion(), sentencia)), m_sumas(sumas)
{
    m_query->setObjectName(QStringLiteral("qrFacturas"));
    m_query->setReadOnly(true);

    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = r.topMargin = 6.35;
    r.bottomMargin = 12.7;
    r.font = arial(8);
    r.dataset = m_query.get();
    r.printIfEmpty = true;
    r.title = tr("Facturas a clientes");

    report::Band &cabecera = r.pageHeader();
    cabecera.height = 176;
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, r.title);
    // The criteria may take several lines: they wrap under the title.
    const double ancho = 470;
    report::Element &c =
        cabecera.addLabel(criterio, r.contentWidth() - ancho, 84, ancho, 72, QStringLiteral("laCriterioSeleccion"));
    c.font = arial(10);
    c.wordWrap = true;
    c.alignment = Qt::AlignRight | Qt::AlignTop;

    report::Band &titulos = r.columnHeader();
    titulos.height = AltoFila + 6;
    report::Band &detalle = r.detail();
    detalle.height = AltoFila + 2;
    report::Band &resumen = r.summary();
    resumen.height = AltoFila + 10;
    double fijos = 0;
    // Each column adds its width plus a gap, and one of width 0 adds the gap alone.
    for (const Columna &col : columnas)
        fijos += col.ancho + Hueco;
    double x = 0;
    for (const Columna &col : columnas) {
        // The gap after the last column is not needed, so it is given back. In the nine-column
        // listing the widths add up to 526 and the gaps to 36, which leaves the customer
        // contentWidth - 562 + 4. Only one column may have width 0, as each would take the whole
        // remainder.
        const double w = col.ancho > 0 ? col.ancho : r.contentWidth() - fijos + Hueco;
        const QString nombre = QLatin1String(col.nombre);
        report::Element &t = titulos.addLabel(QString(), x, 2, w, AltoFila, QStringLiteral("lb") + nombre);
        t.font = arial(8, true);
        report::Element &v =
            detalle.addField(m_query.get(), QLatin1String(col.campo), x, 1, w, AltoFila, QStringLiteral("qr") + nombre);
        v.font = arial(8);
        // A mask marks an amount: heading and value then share the right edge with the sum below.
        if (col.mascara) {
            v.mask = QLatin1String(col.mascara);
            v.alignment = t.alignment = Qt::AlignRight | Qt::AlignTop;
        }
        for (std::size_t i = 0; i < m_sumas.size(); ++i) {
            // Matched by field, not by position, so the sums may stand under any column; a sum
            // whose field has no column gets no foot.
            if (qstrcmp(m_sumas[i], col.campo) != 0)
                continue;
            report::Element &raya = resumen.add(report::ElementKind::Line, QStringLiteral("lnSuma") + nombre);
            raya.left = x;
            raya.top = 3;
            raya.width = w;
            raya.height = 0;
            // Starts 40 further left than the column but ends at the same right edge, since x - 40
            // + w + 40 = x + w: a total can be longer than its lines.
            report::Element &s =
                resumen.addLabel(QString(), x - 40, 8, w + 40, AltoFila, QStringLiteral("qrSuma") + nombre);
            s.font = arial(8, true);
            s.alignment = Qt::AlignRight | Qt::AlignTop;
            // Points into m_informe, for sumar to fill in later. The element has to stay at the
            // same address while the rest of the band is built.
            m_pies[i] = &s;
        }
        x += w + Hueco;
    }
    report::Element &linea = titulos.add(report::ElementKind::Line, QStringLiteral("lnTitulos"));
    linea.left = 0;
    linea.top = AltoFila + 3;
    linea.width = r.contentWidth();
    linea.height = 0;

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    core::AnadirPieInforme(pie);
}

ListadoFacturasClientes::~ListadoFacturasClientes() = default;

// Read back from the label itself, which is the only copy kept; empty if the element is not found.
QString ListadoFacturasClientes::criterio() const
{
    const report::Element *e = m_informe.findElement(QStringLiteral("laCriterioSeleccion"));
    return e ? e->text : QString();
}

// A name without a matching heading is passed over silently, so a misspelt one leaves its heading
// blank.
void ListadoFacturasClientes::rotular(std::initializer_list<std::pair<const char *, QString>> titulos)
{
    for (const auto &[nombre, titulo] : titulos)
        if (report::Element *e = m_informe.findElement(QStringLiteral("lb") + QLatin1String(nombre)))
            e->text = titulo;
}

// Needs the query open, and moves its cursor. The totals start from zero each time, so that a
// second document does not add to the first.
void ListadoFacturasClientes::sumar()
{
    // Summed over Money, so that the foot is the exact sum of the lines printed.
    m_totales = {};
    for (bool hay = m_query->first(); hay; hay = m_query->next())
        for (std::size_t i = 0; i < m_sumas.size(); ++i)
            m_totales[i] += m_query->field(QLatin1String(m_sumas[i])).asMoney();
    // The loop leaves the cursor past the last row; the query is left on its first row again.
    m_query->first();
    for (std::size_t i = 0; i < m_sumas.size(); ++i)
        if (m_pies[i])
            m_pies[i]->text = ui::formatWithMask(m_totales[i].toDouble(), QString::fromLatin1(kMascara));
}

// Only the first call runs the statement; later ones lay out the rows already loaded. The sums go
// first because layOut takes the text of the feet as it stands.
std::shared_ptr<report::Document> ListadoFacturasClientes::Documento()
{
    if (!m_query->isActive())
        m_query->open();
    sumar();
    return report::layOut(m_informe);
}

void ListadoFacturasClientes::Previsualizar() { core::MostrarPreview(Documento(), true); }

// The columns name calculated fields that do not exist yet when the base constructor runs; that
// works because the query is still closed and the body below adds them.
TFormListCertifFacturasRelacion::TFormListCertifFacturasRelacion(const CriteriosFacturas &criterios)
    : ListadoFacturasClientes(Sentencia_Facturas(criterios), criterios.texto,
                              {{"Fecha", "FechaFactura", 60},
                               {"Cliente", "ClienteNif", 0},
                               {"Proyecto", "DescProyecto", 116},
                               {"Cuenta", "CuentaContrapartida", 56},
                               {"Factura", "RefFactura", 70},
                               {"Importe", "calcBaseImponible", 62, kMascara},
                               {"Iva", "Iva", 34, kMascara},
                               {"TotalIva", "calcTotalIva", 58, kMascara},
                               {"TotalFactura", "calcTotalFactura", 70, kMascara}},
                              {"calcBaseImponible", "calcTotalIva", "calcTotalFactura"})
{
    db::QueryDataset &q = qrFacturas();
    q.setFieldType(QStringLiteral("FechaFactura"), db::FieldType::Date);
    q.addCalculatedField(QStringLiteral("ClienteNif"), db::FieldType::String, 60);
    for (const char *c : {"calcBaseImponible", "calcTotalIva", "calcTotalFactura"})
        q.addCalculatedField(QLatin1String(c), db::FieldType::Money);
    // Runs for each row. The amounts are copied into Money fields, the same ones that are printed
    // and that sumar adds up. Tax id and name share one column as "id - name"; with both empty
    // only the dash remains.
    q.onCalcFields = [](db::Dataset &d) {
        d.field("ClienteNif").setValue(d.field("NifCliente").asString().trimmed() + QStringLiteral(" - ") +
                                    d.field("NomCliente").asString().trimmed());
        d.field("calcBaseImponible").setValue(QVariant::fromValue(d.field("BaseImponible").asMoney()));
        d.field("calcTotalIva").setValue(QVariant::fromValue(d.field("TotalIva").asMoney()));
        d.field("calcTotalFactura").setValue(QVariant::fromValue(d.field("TotalFactura").asMoney()));
    };
    rotular({{"Fecha", tr("Fecha")},
             {"Cliente", tr("Cliente")},
             {"Proyecto", tr("Proyecto")},
             {"Cuenta", tr("Nº Cuenta")},
             {"Factura", tr("Factura")},
             {"Importe", tr("Importe")},
             {"Iva", tr("%IVA")},
             {"TotalIva", tr("Total IVA")},
             {"TotalFactura", tr("Total Factura")}});
}

// The suffix of the caption is what tells the two variants apart on paper; the columns are the
// same.
TFormListCertifFacturasRelacionAcum::TFormListCertifFacturasRelacionAcum(const CriteriosFacturas &criterios,
                                                                         bool modelo347)
    : ListadoFacturasClientes(Sentencia_Acumulados(criterios),
                              criterios.texto + (modelo347 ? tr(" Modelo 347.", "IDS_18")
                                                           : tr(" Datos acumulados por cliente. ", "IDS_17")),
                              {{"Cliente", "ClienteNif", 0},
                               {"Cuenta", "CuentaCliente", 60},
                               {"Importe", "SumaImporte", 90, kMascara},
                               {"TotalIva", "SumaIva", 80, kMascara},
                               {"TotalFactura", "SumaTotalFactura", 90, kMascara}},
                              {"SumaImporte", "SumaIva", "SumaTotalFactura"})
{
    db::QueryDataset &q = qrFacturas();
    // These come straight from the statement, so they only need their type set, not a calculated
    // copy. SumaIrpf is typed although no column prints it.
    for (const char *c : {"SumaImporte", "SumaIva", "SumaIrpf", "SumaTotalFactura"})
        q.setFieldType(QLatin1String(c), db::FieldType::Money);
    q.addCalculatedField(QStringLiteral("ClienteNif"), db::FieldType::String, 120);
    q.addCalculatedField(QStringLiteral("CuentaCliente"), db::FieldType::String, 7);
    q.onCalcFields = [](db::Dataset &d) {
        d.field("ClienteNif").setValue(d.field("NifCliente").asString().trimmed() + QStringLiteral(" - ") +
                                    d.field("NomCliente").asString().trimmed());
        // The statement brings the customer's number but not the account, so it is asked for row
        // by row.
        d.field("CuentaCliente").setValue(projects::SubcuentasMaestros::NContable(
            conexion(), projects::TipoMaestro::Cliente, d.field("cliente").asInt()));
    };
    // Strictly above the limit: 3000.00 stays out and 3000.01 comes in. The test is on the
    // customer's sum before VAT, not on single invoices, and the feet count only the customers
    // kept.
    if (modelo347)
        q.setFilter([](const db::Dataset &d) { return d.field("SumaImporte").asMoney() > Limite347(); });
    rotular({{"Cliente", tr("Cliente")},
             {"Cuenta", tr("Cuenta")},
             {"Importe", tr("Facturación")},
             {"TotalIva", tr("Total IVA")},
             {"TotalFactura", tr("Total")}});
}

} // namespace kuvo::certification
