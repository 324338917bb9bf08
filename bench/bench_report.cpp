// The report engine against drawing by hand: a 300-page listing of 12,000 lines in three group
// levels, laid out and written to PDF, against the same texts drawn straight onto a QPdfWriter
// from the rows by a layout of its own; the first and last pages' texts are compared.
// It reads no database: its rows are in memory, the same on every engine.
#include "pair.h"
#include "listadoreferencia.h"
#include "ratioreporter.h"
#include "platform/db/memdataset.h"
#include "platform/report/layout.h"
#include "platform/report/report.h"
#include "platform/ui/displaymask.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace kuvo;
using namespace kuvo::report;
using namespace kuvo::bench::listado;

namespace {

// An unset, non-numeric, zero or negative KUVO_BENCH_ROWS falls back to 12000, because
// qEnvironmentVariableIntValue gives 0 when it cannot read a number.
const int kRows = qEnvironmentVariableIntValue("KUVO_BENCH_ROWS") > 0 ? qEnvironmentVariableIntValue("KUVO_BENCH_ROWS") : 12000;
Data &data()
{
    // Built on the first call and kept for the whole run, so both sides read the very same rows.
    static Data d(kRows);
    return d;
}

// What a page shows, for comparing: its texts counted and their hashes summed, in any order.
struct PageSummary {
    std::int64_t texts = 0, hashes = 0;
    void add(const QString &t)
    {
        // Blank texts are left out of both sums, so an empty field counts the same whether or not
        // a side reports it as a text.
        if (t.isEmpty())
            return;
        ++texts;
        // A sum does not depend on order, so the two sides may emit a page's texts in different
        // sequences and still agree.
        hashes += bench::huellaTexto(t);
    }
};

// One pass of the listing by hand: the texts formatted and drawn where the report puts them,
// only when `draw`, the footers naming `pageCount` pages; the first page's texts summed into
// `firstPage` and the page being drawn's into `current`. The pages it took.
int byHandPass(QPdfWriter &writer, QPainter &painter, bool draw, int pageCount, PageSummary &firstPage,
               PageSummary &current)
{
    const QFont font = unitFont(kFont), bold = unitFont(kBold);
    const QFont titleFont = unitFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    // `bottom` already leaves out the 15 mm margin and the footer's height, so whatever passes
    // `room` cannot run into the footer.
    const double left = mmToUnits(7), top = mmToUnits(10), bottom = mmToUnits(297 - 15) - kFooter;
    db::Dataset &ds = data().ds;
    int page = 0;
    double y = 0, carried = 0;
    // Returning before anything else keeps the counting pass away from both the painter and the
    // summaries. When drawing, page 1 goes to `firstPage` and later pages to `current`.
    auto text = [&](double x, double yy, double w, const QString &t, int align, const QFont &f) {
        if (!draw)
            return;
        (page == 1 ? firstPage : current).add(t);
        painter.setFont(f);
        painter.drawText(QRectF(left + x, yy, w, 14), align | Qt::AlignTop, t);
    };
    auto money = [](double v) { return ui::formatWithMask(v, u"#,##0.00"); };
    auto footer = [&] {
        const double fy = mmToUnits(297 - 15) - kFooter;
        text(5, fy, 725, QStringLiteral("Construcciones de prueba, S.L. - C/ Mayor 1 - 08001 Barcelona"), Qt::AlignHCenter, font);
        text(600, fy + 15, 130, QStringLiteral("Página %1 de %2").arg(page).arg(pageCount), Qt::AlignRight, font);
        // `carried` grows only after a row is drawn, so a footer set off by a row that did not fit
        // leaves that row's amount out.
        text(5, fy + 15, 300, QStringLiteral("Suma y sigue: ") + money(carried), Qt::AlignLeft, font);
    };
    // Closing the old page comes first: its footer needs the old page number and must be counted
    // in the old `current`, which is cleared only afterwards. The first call skips this, as the
    // writer starts with a page open.
    auto header = [&] {
        if (page > 0) {
            footer();
            if (draw)
                writer.newPage();
            current = PageSummary();
        }
        ++page;
        y = top;
        text(430, y + 5, 300, QStringLiteral("Presupuesto"), Qt::AlignRight, titleFont);
        text(0, y + 32, 60, QStringLiteral("Nº"), Qt::AlignLeft, font);
        text(100, y + 32, 300, QStringLiteral("Descripción"), Qt::AlignLeft, font);
        text(480, y + 32, 80, QStringLiteral("Medición"), Qt::AlignRight, font);
        text(560, y + 32, 80, QStringLiteral("Precio"), Qt::AlignRight, font);
        text(640, y + 32, 90, QStringLiteral("Importe"), Qt::AlignRight, font);
        y += kHeader;
    };
    // A block that ends exactly at `bottom` still stays on the page. Call this before using `y`,
    // since a page break moves it.
    auto room = [&](double h) {
        if (y + h > bottom)
            header();
    };
    QString keys[3];
    double sumM[3] = {}, sumT[3] = {};
    const char *names[3] = {"CODBAS", "CODPARTA", "CODPARTB"};
    // Prints a group's totals while `keys` still holds the closing group's values, then zeroes its
    // sums for the next group of that level.
    auto closeLevel = [&](int level) {
        room(kGroup);
        const QString total[3] = {QStringLiteral("Total ") + keys[0], QStringLiteral("Total capítulo ") + keys[1],
                                  QStringLiteral("Total ") + keys[1] + u'.' + keys[2]};
        text(100, y + 2, 300, total[level], Qt::AlignLeft, bold);
        text(480, y + 2, 80, money(sumM[level]), Qt::AlignRight, bold);
        text(640, y + 2, 90, money(sumT[level]), Qt::AlignRight, bold);
        sumM[level] = sumT[level] = 0;
        y += kGroup;
    };
    header();
    bool first = true;
    for (ds.first(); !ds.eof(); ds.next()) {
        // Finds the outermost level whose key differs; 3 means none. If CODPARTA changes under the
        // same CODBAS, `changed` is 1: levels 2 and 1 are closed, then 1 and 2 opened, even if
        // CODPARTB reads the same.
        int changed = 3;
        for (int l = 0; l < 3; ++l)
            if (first || ds.field(names[l]).asString() != keys[l]) {
                changed = l;
                break;
            }
        // Inner groups close before outer ones. The first row has no open group to close.
        if (!first)
            for (int l = 2; l >= changed; --l)
                closeLevel(l);
        for (int l = changed; l < 3; ++l) {
            keys[l] = ds.field(names[l]).asString();
            room(kGroup);
            text(0, y + 2, 400, l == 2 ? keys[1] + keys[2] : keys[l], Qt::AlignLeft, bold);
            y += kGroup;
        }
        first = false;
        room(kDetail);
        const double m = ds.field("MEDICION").asDouble(), t = ds.field("T_COSTE_REG").asDouble();
        text(0, y + 2, 60, ds.field("NUMPARTIDA").asString(), Qt::AlignLeft, font);
        text(65, y + 2, 30, ds.field("UNIDAD").asString(), Qt::AlignLeft, font);
        text(100, y + 2, 370, ds.field("RESUMEN").asString(), Qt::AlignLeft, font);
        text(480, y + 2, 80, money(m), Qt::AlignRight, font);
        text(560, y + 2, 80, money(ds.field("PRECIO").asDouble()), Qt::AlignRight, font);
        text(640, y + 2, 90, money(t), Qt::AlignRight, font);
        // Each row feeds all three levels directly, so closing a group need not pass its sums
        // upwards.
        for (int l = 0; l < 3; ++l) {
            sumM[l] += m;
            sumT[l] += t;
        }
        carried += t;
        y += kDetail;
    }
    // Only a key change closes groups inside the loop, so those of the last row are still open
    // here.
    for (int l = 2; l >= 0; --l)
        closeLevel(l);
    room(40);
    text(400, y + 10, 330, QStringLiteral("Total presupuesto: ") + money(carried), Qt::AlignLeft, font);
    // `header` draws a footer only when another page follows, so the last page needs its own.
    footer();
    return page;
}

// The same listing by hand; a first pass without drawing counts the pages the footers name.
int byHand(const QString &path, PageSummary &firstPage, PageSummary &lastPage)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With no margins `writer.width()` is the full 210 mm, which the scale below relies on.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    // Maps layout units to device pixels, with the same factor on both axes to keep proportions.
    painter.scale(writer.width() / mmToUnits(210), writer.width() / mmToUnits(210));
    // Page breaks depend on heights alone, so this pass counts the pages the drawing pass will
    // take; its 0 is never printed.
    const int pages = byHandPass(writer, painter, false, 0, firstPage, lastPage);
    return byHandPass(writer, painter, true, pages, firstPage, lastPage);
}

// The peak of the whole process since it started, in kilobytes on Linux, so it covers both sides
// and the rows in memory.
long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

bench::Outcome outcome(int pages, const PageSummary &first, const PageSummary &last)
{
    return bench::Outcome()
        .add("pages", pages)
        .add("first page texts", first.texts)
        .add("first page hashes", first.hashes)
        .add("last page texts", last.texts)
        .add("last page hashes", last.hashes);
}

void BM_ListingToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    // Builds the rows now, so that their generation falls in neither side's time.
    data();
    std::vector<double> layoutMs;
    bench::alternate(
        state,
        [&] {
            PageSummary first, last;
            const int pages = byHand(dir.filePath(QStringLiteral("a mano.pdf")), first, last);
            return outcome(pages, first, last);
        },
        [&](bench::Lap &lap) {
            lap.start();
            Report r;
            buildReport(r, data().ds);
            std::shared_ptr<Document> doc = layOut(r);
            lap.stop();
            // Read between the two timed stretches, so it holds the layout without the PDF
            // writing.
            layoutMs.push_back(lap.ms());
            lap.start();
            writePdf(*doc, dir.filePath(QStringLiteral("informe.pdf")));
            lap.stop();
            // The summaries are made with the lap stopped, so reading the texts back is not
            // charged to the report.
            PageSummary first, last;
            for (const QString &t : doc->pageTexts(0))
                first.add(t);
            for (const QString &t : doc->pageTexts(doc->pageCount() - 1))
                last.add(t);
            return outcome(doc->pageCount(), first, last);
        });
    if (layoutMs.size() > 1) { // the first is the unmeasured round's
        layoutMs.erase(layoutMs.begin());
        state.counters["layout_only_ms"] = bench::median(layoutMs);
    }
    state.counters["peak_rss_MB"] = peakKb() / 1024.0;
}
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is built, which picks its platform plugin then; a
    // value already given by the user is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
