/*
 * Computes a test budget in memory, describes its printed layout and turns laid-out documents into
 * PDF. The rows depend on the row number alone, so the same count gives the same listing.
 * buildReport ties a report to a dataset such as the one in Data and names its columns in fields
 * and expressions, so the names in both must agree. The two PDF writers start from a finished
 * Document and share the page set-up: writePdf paints whole pages, drawTexts their text items
 * alone.
 */
#pragma once

// The report engine's reference listing: a budget of lines in three group levels with their
// sums, a page header and footer with the carried sum, laid out from rows in memory; and the
// writing of a laid-out document to PDF. The engine's benchmark and the printouts' share it.
#include "platform/db/memdataset.h"
#include "platform/report/document.h"
#include "platform/report/report.h"

#include <QPainter>
#include <QPdfWriter>

namespace kuvo::bench::listado {

using namespace kuvo::report;

// Each height must hold its lowest element: the header's labels end at 32 + 14 = 46 of 50, the
// footer's carried sum at 15 + 14 = 29 of 30, and the detail and group texts at 2 + 14 = 16 of 22
// and 18.
inline constexpr double kDetail = 22, kGroup = 18, kHeader = 50, kFooter = 30;
inline const QFont kFont(QStringLiteral("Liberation Sans"), 7);
inline const QFont kBold = [] {
    QFont f(QStringLiteral("Liberation Sans"), 8);
    f.setBold(true);
    return f;
}();

// Base units of 3,000 lines, chapters of 300, work units of 30.
struct Data {
    db::MemDataset ds;
    explicit Data(int filas)
    {
        ds.addField(QStringLiteral("CODBAS"), db::FieldType::String, 10);
        ds.addField(QStringLiteral("CODPARTA"), db::FieldType::String, 10);
        ds.addField(QStringLiteral("CODPARTB"), db::FieldType::String, 10);
        ds.addField(QStringLiteral("NUMPARTIDA"), db::FieldType::String, 20);
        ds.addField(QStringLiteral("UNIDAD"), db::FieldType::String, 5);
        ds.addField(QStringLiteral("RESUMEN"), db::FieldType::String, 80);
        ds.addField(QStringLiteral("MEDICION"), db::FieldType::Float);
        ds.addField(QStringLiteral("PRECIO"), db::FieldType::Money);
        ds.addField(QStringLiteral("T_COSTE_REG"), db::FieldType::Money);
        ds.open();
        for (int i = 0; i < filas; ++i) {
            ds.append();
            ds.field("CODBAS").setValue(QStringLiteral("B%1").arg(i / 3000 + 1));
            ds.field("CODPARTA").setValue(QStringLiteral("%1").arg(i / 300 + 1, 2, 10, QLatin1Char('0')));
            // Values 1 to 10 padded to two digits keep the joined key CODPARTA + CODPARTB distinct
            // for each work unit: "16" and "03" give "1603".
            ds.field("CODPARTB").setValue(QStringLiteral("%1").arg(i / 30 % 10 + 1, 2, 10, QLatin1Char('0')));
            ds.field("NUMPARTIDA").setValue(QStringLiteral("%1.%2.%3").arg(i / 300 + 1).arg(i / 30 % 10 + 1).arg(i % 30 + 1));
            ds.field("UNIDAD").setValue(QStringLiteral("m3"));
            ds.field("RESUMEN").setValue(QStringLiteral("Excavación en zanjas, terreno compacto, partida %1").arg(i + 1));
            // The remainders vary the amounts in a repeatable way, with the same pair back after
            // 17 * 7 = 119 rows. The first row gives 1.5 * 12.25 = 18.375, set without rounding to
            // cents here.
            ds.field("MEDICION").setValue(1.5 + i % 17);
            ds.field("PRECIO").setValue(12.25 + i % 7);
            ds.field("T_COSTE_REG").setValue((1.5 + i % 17) * (12.25 + i % 7));
            ds.post();
        }
    }
};

// Adds the quantity and amount columns at the same places for detail lines and group totals, so
// that they line up under the header's labels. With `reset` a sum starts afresh after it is
// printed, as a subtotal must. The band's font is copied here, so it has to be set before the
// call.
inline void valueColumns(Band &band, const ExpressionText &medicion, const ExpressionText &importe, bool reset)
{
    Element &m = band.addExpression(medicion, 480, 2, 80, 14);
    m.mask = QStringLiteral("#,##0.00");
    m.alignment = Qt::AlignRight;
    m.resetAfterPrint = reset;
    m.font = band.font;
    Element &t = band.addExpression(importe, 640, 2, 90, 14);
    t.mask = QStringLiteral("#,##0.00");
    t.alignment = Qt::AlignRight;
    t.resetAfterPrint = reset;
    t.font = band.font;
}

// Lays down the bands from the page header to the summary. The columns repeat the header labels'
// lefts and widths and end at 640 + 90 = 730; moving one means moving it in the header, the detail
// and valueColumns alike.
inline void buildReport(Report &r, db::Dataset &ds)
{
    // Only the address is kept, so the dataset must outlive the report's use of it.
    r.dataset = &ds;
    r.title = QStringLiteral("Presupuesto");
    r.font = kFont;
    Band &ph = r.pageHeader();
    ph.height = kHeader;
    Element &title = ph.addLabel(QStringLiteral("Presupuesto"), 80, 5, 300, 24);
    title.font = QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold);
    title.autoSize = true;
    title.alignToBand = Qt::AlignRight;
    ph.addLabel(QStringLiteral("Nº"), 0, 32, 60, 14);
    ph.addLabel(QStringLiteral("Descripción"), 100, 32, 300, 14);
    ph.addLabel(QStringLiteral("Medición"), 480, 32, 80, 14).alignment = Qt::AlignRight;
    ph.addLabel(QStringLiteral("Precio"), 560, 32, 80, 14).alignment = Qt::AlignRight;
    ph.addLabel(QStringLiteral("Importe"), 640, 32, 90, 14).alignment = Qt::AlignRight;

    // Outermost level first: group name, key expression, footer text expression. The work unit's
    // key joins both codes because CODPARTB alone repeats in every chapter.
    const char *levels[][3] = {{"UBase", "CODBAS", "'Total ' + CODBAS"},
                               {"Capitulo", "CODPARTA", "'Total capítulo ' + CODPARTA"},
                               {"UObra", "CODPARTA + CODPARTB", "'Total ' + CODPARTA + '.' + CODPARTB"}};
    for (const auto &level : levels) {
        Group &g = r.addGroup(QString::fromLatin1(level[0]), ExpressionText(level[1]));
        g.header().height = kGroup;
        g.header().font = kBold;
        g.header().addExpression(ExpressionText(level[1]), 0, 2, 400, 14).font = kBold;
        g.footer().height = kGroup;
        g.footer().font = kBold;
        g.footer().addExpression(ExpressionText(level[2]), 100, 2, 300, 14).font = kBold;
        // Comes after the footer's font is set, since valueColumns copies it into both sums.
        valueColumns(g.footer(), "Sum(MEDICION)", "Sum(T_COSTE_REG)", true);
    }
    Band &d = r.detail();
    d.height = kDetail;
    d.addField(nullptr, QStringLiteral("NUMPARTIDA"), 0, 2, 60, 14);
    d.addField(nullptr, QStringLiteral("UNIDAD"), 65, 2, 30, 14);
    d.addField(nullptr, QStringLiteral("RESUMEN"), 100, 2, 370, 14);
    Element &p = d.addField(nullptr, QStringLiteral("PRECIO"), 560, 2, 80, 14);
    p.mask = QStringLiteral("#,##0.00");
    p.alignment = Qt::AlignRight;
    valueColumns(d, "MEDICION", "T_COSTE_REG", false);

    Band &pf = r.pageFooter();
    pf.height = kFooter;
    pf.addLabel(QStringLiteral("Construcciones de prueba, S.L. - C/ Mayor 1 - 08001 Barcelona"), 5, 0, 725, 14).alignment =
        Qt::AlignHCenter;
    Element &n = pf.add(ElementKind::PageNumber);
    n.pageText = [](int page, int count) { return QStringLiteral("Página %1 de %2").arg(page).arg(count); };
    n.top = 15;
    n.autoSize = true;
    n.alignToBand = Qt::AlignRight;
    // Shares its line with the page number, which is aligned to the right. Unlike the group sums,
    // it is not set to reset after printing, because it has to carry the amount on from page to
    // page.
    Element &carried = pf.addExpression("'Suma y sigue: ' + FORMATNUMERIC('#,##0.00', Sum(T_COSTE_REG))", 5, 15, 300, 14);
    (void)carried;
    r.summary().height = 40;
    r.summary().addExpression("'Total presupuesto: ' + FORMATNUMERIC('#,##0.00', Sum(T_COSTE_REG))", 400, 10, 330, 16);
}

// An A4 page without margins at 300 dpi.
inline void prepararPdf(QPdfWriter &writer)
{
    // Must run before a painter opens the writer and before its width is read: the resolution
    // decides the size in dots, about 2480 by 3508 for this page.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
}

inline void writePdf(const Document &doc, const QString &path)
{
    QPdfWriter writer(path);
    prepararPdf(writer);
    // Declared after the writer so that it is destroyed first, which ends the painting while the
    // device still exists.
    QPainter painter(&writer);
    const QRectF target(0, 0, writer.width(), writer.height());
    // The writer opens with a first page ready, so newPage comes before each later page and leaves
    // no blank one at the start or end.
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        doc.paintPage(painter, i, target);
    }
}

// The bare side of the printouts' benchmarks: a laid-out document's texts in their fonts and
// places, drawn one by one straight onto a PDF.
inline void drawTexts(const Document &doc, const QString &path)
{
    QPdfWriter writer(path);
    prepararPdf(writer);
    QPainter painter(&writer);
    // One factor, taken from the widths, serves both axes and keeps the letters in proportion. It
    // is set once and holds for every page, so item rectangles can be used in the document's own
    // units.
    painter.scale(writer.width() / doc.pageSize.width(), writer.width() / doc.pageSize.width());
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const PageItem &item : doc.pages[i].items) {
            if (item.kind != PageItem::Kind::Text)
                continue;
            painter.setFont(unitFont(item.font));
            // This overload takes alignment and wrapping as one set of integer flags, hence the
            // cast and the OR.
            painter.drawText(item.rect, int(item.alignment) | (item.wordWrap ? Qt::TextWordWrap : 0), item.text);
        }
    }
}

} // namespace kuvo::bench::listado
