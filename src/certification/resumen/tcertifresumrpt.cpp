/*
 * Composes a portrait A4 report with the project's details at the top, a block of figures for each
 * certification, and a summary with sums and the project's pending and collected amounts. The
 * constructor creates the bands and elements once, many without text; Generar then places the
 * columns, fills in the texts, attaches CertMaster and lays the pages out. Later steps find
 * elements by the names given in construir, so a renamed element must be changed in both places.
 * Fields, widths, sums and titles sit in parallel arrays that must keep one order.
 */
#include "certification/resumen/tcertifresumrpt.h"

#include "certification/datos/tcertificaciodm.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/rutinasinforme.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/report/columns.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"
#include "platform/ui/displaymask.h"

#include <QDate>

namespace kuvo::certification {

namespace {

const QString kMascara = QStringLiteral("#,##0.00");
constexpr double kIzquierda = 17;
constexpr double kArribaTitulos = 192;
// Leaves room above the figures for three identification lines at 2, 15 and 28; each is 14 high,
// so the last one ends at 42.
constexpr double kArribaValores = 44;

QFont fuente(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

// Returns the element so that callers can adjust its alignment or height. An empty text makes a
// placeholder, filled in later by looking up its name.
report::Element &rotulo(report::Band &b, const QString &texto, double left, double top, double width,
                        const QString &nombre, int puntos = 8, bool negrita = false)
{
    report::Element &e = b.addLabel(texto, left, top, width, 14, nombre);
    e.font = fuente(puntos, negrita);
    return e;
}

// Gives an empty text when there is no core module, the project table is closed or empty, or the
// field does not exist. Callers therefore need to test only for emptiness, and the report can be
// made without a project.
QString proyecto(const char *campo)
{
    core::TDBKUVO *dm = core::TDBKUVO::instance();
    if (!dm)
        return {};
    db::TableDataset &p = dm->perfilTb();
    if (!p.isActive() || p.isEmpty() || !p.hasField(QLatin1String(campo)))
        return {};
    return p.field(QLatin1String(campo)).asString().trimmed();
}

// The design widths of the twelve values: eleven amounts and the collected state.
// The sums of the eleven amounts, in the values' order.
const char *const kSumas[11] = {"Sum(TotalValor)",   "Sum(TotalGG)",  "Sum(TotalBfoInd)",       "Sum(TotalImporte)",
                                "Sum(TotalAnt)",     "Sum(TotalRet)", "Sum(TotalCertificado)",  "Sum(TotalDto)",
                                "Sum(TotalBaseImp)", "Sum(TotalIva)", "Sum(TotalCertificacion)"};
// The widths add up to 676; with the 11 gaps of 1 between columns a full row takes 687.
constexpr double kAnchos[12] = {60, 56, 56, 60, 56, 56, 60, 52, 60, 56, 60, 44};

} // namespace

// Each name is also the stem of its elements: TotalGG gives TotalGGLbl for the title, TotalGGDb
// for the value and TotalGGSum for the sum. Positions matter as well: 7 and 8 are the discount
// columns that can be switched off, and 11 is the one without a sum.
const char *const TCertifResumRpt::kCampos[12] = {"TotalValor",   "TotalGG",          "TotalBfoInd",  "TotalImporte",
                                                  "TotalAnt",     "TotalRet",         "TotalCertificado", "TotalDto",
                                                  "TotalBaseImp", "TotalIva",         "TotalCertificacion", "TpcCobrat"};

TCertifResumRpt::TCertifResumRpt(TCertificacioDm &dm) : m_dm(dm)
{
    m_informe.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    m_informe.title = tr("Certificaciones Realizadas");
    m_informe.printIfEmpty = true;
    m_informe.font = fuente(8);
    construir();
}

void TCertifResumRpt::construir()
{
    report::Band &c = m_informe.band(report::BandKind::PageHeader, QStringLiteral("PageHeaderBnd"));
    m_cabecera = &c;
    // The column titles are part of this band, so they too appear on the first page only.
    c.pagePrint = report::PagePrint::FirstPageOnly;
    c.height = kArribaTitulos + 22;
    core::AnadirLogoInforme(c);
    report::Element &titulo = c.addLabel(tr("Certificaciones Realizadas"), 280, 10, 456, 30, QStringLiteral("TituloLbl"));
    titulo.font = fuente(18, true);
    titulo.alignment = Qt::AlignRight | Qt::AlignTop;
    for (auto [nombre, top] : {std::pair{"Lbl_Proyecto", 48.0}, std::pair{"Lbl_Fecha", 68.0}}) {
        report::Element &e = rotulo(c, {}, 280, top, 456, QLatin1String(nombre), 11);
        e.height = 20;
        e.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    rotulo(c, tr("OBRA"), kIzquierda, 96, 200, QStringLiteral("ObraLbl"), 9, true);
    rotulo(c, tr("PROPIEDAD"), 400, 96, 200, QStringLiteral("PropiedadLbl"), 9, true);
    const char *const obra[] = {"OBRA", "OBRA_DIR", "OBRA_POB", "OBRA_PRV"};
    for (int i = 0; i < 4; ++i)
        rotulo(c, {}, kIzquierda, 112 + 14 * i, 370, QStringLiteral("Lbl_") + QLatin1String(obra[i]));
    const char *const prop[] = {"PROPIEDAD", "PROP_DIR", "PROP_POB", "PROP_PRV", "PROP_TELEF", "Mail"};
    // The first five lines go from 112 to 168 in steps of 14, and the mail goes one step lower.
    // The telephone, at 168, is cut to 180 wide: it ends at 580 and leaves the same line free for
    // the fax, which starts at 590.
    for (int i = 0; i < 6; ++i)
        rotulo(c, {}, 400, 112 + 14 * (i < 5 ? i : 4) + (i == 5 ? 14 : 0), i == 4 ? 180 : 336,
               QStringLiteral("Lbl_") + QLatin1String(prop[i]));
    rotulo(c, tr("NIF:"), 600, 112, 30, QStringLiteral("NifLbl"));
    rotulo(c, {}, 630, 112, 106, QStringLiteral("Lbl_PROP_NIF"));
    rotulo(c, {}, 590, 168, 146, QStringLiteral("Lbl_PROP_FAX"));

    const QString titulos[12] = {tr("T. Valor"),  tr("G. Grles."), tr("Bfo. Ind."), tr("Total Valor"),
                                 tr("Anticipos"), tr("Retención"), tr("Certificado"), tr("Dto"),
                                 tr("T. Importe"), tr("IVA/IGIC"), tr("Total"),      tr("Cob.")};
    m_detalle = &m_informe.band(report::BandKind::Detail, QStringLiteral("DetailBnd"));
    m_detalle->height = kArribaValores + 18;
    m_resumen = &m_informe.band(report::BandKind::Summary, QStringLiteral("SummaryBnd"));
    m_resumen->height = 66;
    // Title, value and sum of a column share the same x, which advances by the width plus 1: 17,
    // then 78, then 135.
    double x = kIzquierda;
    for (int i = 0; i < 12; ++i) {
        const QString campo = QLatin1String(kCampos[i]);
        report::Element &t = rotulo(c, titulos[i], x, kArribaTitulos, kAnchos[i], campo + QStringLiteral("Lbl"), 8, true);
        t.alignment = Qt::AlignRight | Qt::AlignTop;
        report::Element &v = m_detalle->addField(nullptr, campo, x, kArribaValores, kAnchos[i], 14, campo + QStringLiteral("Db"));
        v.font = fuente(8);
        v.alignment = Qt::AlignRight | Qt::AlignTop;
        // TpcCobrat, the twelfth value, gets neither mask nor sum, so there are twelve titles and
        // values but eleven sums.
        if (i < 11) {
            v.mask = kMascara;
            report::Element &s = m_resumen->addExpression(report::ExpressionText(kSumas[i]), x, 6,
                                                          kAnchos[i], 14, campo + QStringLiteral("Sum"));
            s.mask = kMascara;
            s.font = fuente(8, true);
            s.alignment = Qt::AlignRight | Qt::AlignTop;
        }
        x += kAnchos[i] + 1;
    }
    report::Element &raya = c.add(report::ElementKind::Line, QStringLiteral("RayaTitulos"));
    raya.left = kIzquierda;
    raya.top = kArribaTitulos + 16;
    // From 17 this reaches 736, the right edge that the heading's right-aligned texts also end on.
    raya.width = 719;
    raya.height = 2;

    // Numbers and kind of each certification over its figures.
    const QString rotulos[3] = {tr("NºCertif.:"), tr("Nº Factura:"), tr("Fecha:")};
    const char *const campos[3] = {"NUMCERTIFICACIO", "NUMFACTURA", "FECHA"};
    // The left positions of 0 are provisional; ajustarColumnas moves these labels and values once
    // the columns have their final place.
    for (int i = 0; i < 3; ++i) {
        rotulo(*m_detalle, rotulos[i], 0, 2 + 13 * i, 90, QStringLiteral("Rotulo%1").arg(i), 8, true);
        report::Element &v = m_detalle->addField(nullptr, QLatin1String(campos[i]), 0, 2 + 13 * i, 150, 14,
                                                 QLatin1String(campos[i]) + QStringLiteral("Db"));
        v.font = fuente(8);
    }
    report::Element &tipo = rotulo(*m_detalle, {}, 0, 2, 250, QStringLiteral("TipoLbl"), 8, true);
    tipo.alignment = Qt::AlignRight | Qt::AlignTop;
    // Sets the label afresh for each block, so a kind never carries over from the previous
    // certification. Kinds 1, 2 and 3 have a text, and any other value, like a missing dataset,
    // leaves it blank. The function captures this object, which must therefore still exist while
    // the report is laid out.
    m_detalle->beforePrint = [this](report::Band &b, bool &) {
        const db::Dataset *d = m_informe.dataset.data();
        const int t = d ? d->field("TIPUSCERTIF").asInt() : 0;
        b.element(QStringLiteral("TipoLbl"))->text = t == 1   ? tr("Anticipo", "IDS_32")
                                                     : t == 2 ? tr("Retención", "IDS_33")
                                                     : t == 3 ? tr("Certificación sin Presupuesto", "IDS_34")
                                                              : QString();
    };
    report::Element &sep = m_detalle->add(report::ElementKind::Line, QStringLiteral("RayaDetalle"));
    sep.left = kIzquierda;
    sep.top = kArribaValores + 15;
    sep.width = 719;
    sep.height = 1;
    sep.penColor = Qt::gray;

    for (auto [nombre, texto, top] : {std::tuple{"PendienteLbl", tr("T.Pendiente:"), 28.0},
                                      std::tuple{"CobradoLbl", tr("T. Cobrado:"), 44.0}}) {
        report::Element &r = rotulo(*m_resumen, texto, 0, top, 100, QLatin1String(nombre), 8, true);
        r.alignment = Qt::AlignRight | Qt::AlignTop;
        // The value's name comes from its label's: PendienteLbl gives PendienteVal. Text and
        // horizontal position are filled in later under that name.
        report::Element &v = rotulo(*m_resumen, {}, 0, top, 60,
                                    QString::fromLatin1(nombre).replace(QStringLiteral("Lbl"), QStringLiteral("Val")), 8, true);
        v.alignment = Qt::AlignRight | Qt::AlignTop;
    }

    report::Band &pie = m_informe.band(report::BandKind::PageFooter, QStringLiteral("PageFooterBnd"));
    pie.height = 30;
    pie.pagePrint = report::PagePrint::LastPageOnly;
    core::AnadirPieInforme(pie);
}

// Starts from the design widths each time, so it can run again after the discount setting has
// changed without building on the previous result.
void TCertifResumRpt::ajustarColumnas()
{
    QList<report::Element *> valores, titulos, sumas;
    for (const char *f : kCampos) {
        const QString campo = QLatin1String(f);
        valores << m_detalle->element(campo + QStringLiteral("Db"));
        titulos << m_cabecera->element(campo + QStringLiteral("Lbl"));
        // The band has no sum element for TpcCobrat, so the lookup yields null and the list ends
        // with eleven entries. Since the missing one is the last, indexes 0 to 10 still mean the
        // same column in all the lists.
        if (report::Element *suma = m_resumen->element(campo + QStringLiteral("Sum")))
            sumas << suma;
    }
    // Back to the design widths, then the switched-on values share the whole row.
    double x = kIzquierda, ancho = 0;
    for (int i = 0; i < 12; ++i) {
        valores[i]->left = x;
        valores[i]->width = kAnchos[i];
        x += kAnchos[i] + 1;
        ancho += kAnchos[i];
    }
    // Positions 7 and 8 are TotalDto and TotalBaseImp. Value, title and sum are switched together,
    // and this must come before the distribution, which counts only enabled columns.
    for (int i : {7, 8})
        for (report::Element *e : {valores[i], titulos[i]})
            e->enabled = m_descuento;
    sumas[7]->enabled = sumas[8]->enabled = m_descuento;
    // The width to share is 676 plus 11 gaps, 687, whether or not the discount columns are on.
    // Titles and sums are aligned afterwards because they copy the positions the values have just
    // received.
    report::distributeColumns(valores, kIzquierda, ancho + 11, report::ColumnSum::EnabledOnly);
    report::alignColumns(valores, titulos);
    report::alignColumns(valores, sumas);
    // Pending and collected amounts stand under the sum of TotalCertificacion, so this has to
    // follow the alignment of the sums. Their labels end 4 to the left of that column.
    const report::Element &total = *sumas[10];
    for (const char *n : {"PendienteVal", "CobradoVal"}) {
        report::Element *e = m_resumen->element(QLatin1String(n));
        e->left = total.left;
        e->width = total.width;
    }
    for (const char *n : {"PendienteLbl", "CobradoLbl"}) {
        report::Element *e = m_resumen->element(QLatin1String(n));
        e->left = total.left - e->width - 4;
    }
    for (int i = 0; i < 3; ++i)
        m_detalle->element(QStringLiteral("Rotulo%1").arg(i))->left = valores[0]->left;
    // At the design widths the third column starts at 135, so these values start at 145, clear of
    // the labels, which run from 17 to 107.
    for (const char *n : {"NUMCERTIFICACIODb", "NUMFACTURADb", "FECHADb"})
        m_detalle->element(QLatin1String(n))->left = valores[2]->left + 10;
    report::Element *tipo = m_detalle->element(QStringLiteral("TipoLbl"));
    // Puts the right edge of the kind at 736, level with the end of the rules: 17 + 719 - 250
    // gives a left of 486.
    tipo->left = kIzquierda + 719 - tipo->width;
}

// Fills the texts that construir left empty, reading the project and the date at printing time, so
// one report object can be generated again with current data.
void TCertifResumRpt::antesDeImprimir()
{
    report::Band &c = *m_cabecera;
    c.element(QStringLiteral("Lbl_Proyecto"))->text = tr("Proyecto: ", "IDS_30") + proyecto("DESCRIP");
    c.element(QStringLiteral("Lbl_Fecha"))->text = tr("Fecha: ", "IDS_29") + ui::formatDate(QDate::currentDate());
    // Joins postcode and town with a space, or gives just the one that exists, so no stray space
    // is left when either is empty.
    auto unir = [](const QString &a, const QString &b) { return a.isEmpty() ? b : b.isEmpty() ? a : a + u' ' + b; };
    for (const char *n : {"OBRA", "OBRA_DIR", "OBRA_PRV", "PROPIEDAD", "PROP_DIR", "PROP_PRV", "PROP_NIF"})
        c.element(QStringLiteral("Lbl_") + QLatin1String(n))->text = proyecto(n);
    c.element(QStringLiteral("Lbl_OBRA_POB"))->text = unir(proyecto("OBRA_CP"), proyecto("OBRA_POB"));
    c.element(QStringLiteral("Lbl_PROP_POB"))->text = unir(proyecto("PROP_CP"), proyecto("PROP_POB"));
    c.element(QStringLiteral("NifLbl"))->enabled = !proyecto("PROP_NIF").isEmpty();
    const QString tel = proyecto("PROP_TELEF"), movil = proyecto("PROP_MOVIL"), fax = proyecto("PROP_FAX"),
                  mail = proyecto("Mail");
    QString linea;
    // With both numbers the line reads "Tel. 1 / 2"; with a single one, whichever it is, "Tel. 1";
    // with none it stays empty and no bare prefix is printed.
    if (!tel.isEmpty())
        linea = tr("Tel. ") + tel + (movil.isEmpty() ? QString() : QStringLiteral(" / ") + movil);
    else if (!movil.isEmpty())
        linea = tr("Tel. ") + movil;
    c.element(QStringLiteral("Lbl_PROP_TELEF"))->text = linea;
    c.element(QStringLiteral("Lbl_PROP_FAX"))->text = fax.isEmpty() ? QString() : tr("Fax. ") + fax;
    c.element(QStringLiteral("Lbl_Mail"))->text = mail.isEmpty() ? QString() : tr("E-mail: ") + mail;

    // These two amounts are asked of the data module for the whole project and not added up from
    // the printed rows. They go into plain labels, so the mask is applied here and not through the
    // element.
    const int idProyect = m_dm.certificacionActual().first;
    m_resumen->element(QStringLiteral("PendienteVal"))->text =
        ui::formatWithMask(m_dm.Importe_Pendiente_Cobro_Proyecto(idProyect), kMascara);
    m_resumen->element(QStringLiteral("CobradoVal"))->text =
        ui::formatWithMask(m_dm.Importe_Cobrado_Proyecto(idProyect), kMascara);
}

// Descuento has to be called before this, because the columns are fixed in the first step. Laying
// out reads CertMaster itself and moves its current row, so the caller must put it back, as
// imprimirCertificaciones does.
std::shared_ptr<report::Document> TCertifResumRpt::Generar()
{
    ajustarColumnas();
    antesDeImprimir();
    m_informe.dataset = &m_dm.CertMaster();
    return report::layOut(m_informe);
}

} // namespace kuvo::certification
