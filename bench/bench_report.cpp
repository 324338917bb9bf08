// The report engine against drawing by hand: a 300-page listing of 12,000 lines in three group
// levels, laid out and written to PDF, against the same texts drawn straight onto a QPdfWriter.
// It reads no database: its rows are in memory, the same on every engine.
#include "pair.h"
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

#include <memory>
#include <vector>

using namespace kuvo;
using namespace kuvo::report;

namespace {

const int kRows = qEnvironmentVariableIntValue("KUVO_BENCH_ROWS") > 0 ? qEnvironmentVariableIntValue("KUVO_BENCH_ROWS") : 12000;
constexpr double kDetail = 22, kGroup = 18, kHeader = 50, kFooter = 30;
const QFont kFont(QStringLiteral("Liberation Sans"), 7);
const QFont kBold = [] {
    QFont f(QStringLiteral("Liberation Sans"), 8);
    f.setBold(true);
    return f;
}();

// Base units of 3,000 lines, chapters of 300, work units of 30.
struct Data {
    db::MemDataset ds;
    Data()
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
        for (int i = 0; i < kRows; ++i) {
            ds.append();
            ds.field("CODBAS").setValue(QStringLiteral("B%1").arg(i / 3000 + 1));
            ds.field("CODPARTA").setValue(QStringLiteral("%1").arg(i / 300 + 1, 2, 10, QLatin1Char('0')));
            ds.field("CODPARTB").setValue(QStringLiteral("%1").arg(i / 30 % 10 + 1, 2, 10, QLatin1Char('0')));
            ds.field("NUMPARTIDA").setValue(QStringLiteral("%1.%2.%3").arg(i / 300 + 1).arg(i / 30 % 10 + 1).arg(i % 30 + 1));
            ds.field("UNIDAD").setValue(QStringLiteral("m3"));
            ds.field("RESUMEN").setValue(QStringLiteral("Excavación en zanjas, terreno compacto, partida %1").arg(i + 1));
            ds.field("MEDICION").setValue(1.5 + i % 17);
            ds.field("PRECIO").setValue(12.25 + i % 7);
            ds.field("T_COSTE_REG").setValue((1.5 + i % 17) * (12.25 + i % 7));
            ds.post();
        }
    }
};

Data &data()
{
    static Data d;
    return d;
}

void valueColumns(Band &band, const ExpressionText &medicion, const ExpressionText &importe, bool reset)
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

void buildReport(Report &r, db::Dataset &ds)
{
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
    Element &carried = pf.addExpression("'Suma y sigue: ' + FORMATNUMERIC('#,##0.00', Sum(T_COSTE_REG))", 5, 15, 300, 14);
    (void)carried;
    r.summary().height = 40;
    r.summary().addExpression("'Total presupuesto: ' + FORMATNUMERIC('#,##0.00', Sum(T_COSTE_REG))", 400, 10, 330, 16);
}

void writePdf(const Document &doc, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    const QRectF target(0, 0, writer.width(), writer.height());
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        doc.paintPage(painter, i, target);
    }
}

// The same listing by hand: the texts formatted and drawn where the report puts them.
int byHand(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    painter.scale(writer.width() / mmToUnits(210), writer.width() / mmToUnits(210));
    const QFont font = unitFont(kFont), bold = unitFont(kBold);
    const QFont titleFont = unitFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    const double left = mmToUnits(7), top = mmToUnits(10), bottom = mmToUnits(297 - 15) - kFooter;
    db::Dataset &ds = data().ds;
    int page = 0;
    double y = 0, carried = 0;
    auto text = [&](double x, double yy, double w, const QString &t, int align, const QFont &f) {
        painter.setFont(f);
        painter.drawText(QRectF(left + x, yy, w, 14), align | Qt::AlignTop, t);
    };
    auto money = [](double v) { return ui::formatWithMask(v, u"#,##0.00"); };
    auto footer = [&] {
        const double fy = mmToUnits(297 - 15) - kFooter;
        text(5, fy, 725, QStringLiteral("Construcciones de prueba, S.L. - C/ Mayor 1 - 08001 Barcelona"), Qt::AlignHCenter, font);
        text(600, fy + 15, 130, QStringLiteral("Página %1 de %2").arg(page).arg(300), Qt::AlignRight, font);
        text(5, fy + 15, 300, QStringLiteral("Suma y sigue: ") + money(carried), Qt::AlignLeft, font);
    };
    auto header = [&] {
        if (page > 0) {
            footer();
            writer.newPage();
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
    auto room = [&](double h) {
        if (y + h > bottom)
            header();
    };
    QString keys[3];
    double sumM[3] = {}, sumT[3] = {};
    const char *names[3] = {"CODBAS", "CODPARTA", "CODPARTB"};
    auto closeLevel = [&](int level) {
        room(kGroup);
        text(100, y + 2, 300, QStringLiteral("Total ") + keys[level], Qt::AlignLeft, bold);
        text(480, y + 2, 80, money(sumM[level]), Qt::AlignRight, bold);
        text(640, y + 2, 90, money(sumT[level]), Qt::AlignRight, bold);
        sumM[level] = sumT[level] = 0;
        y += kGroup;
    };
    header();
    bool first = true;
    for (ds.first(); !ds.eof(); ds.next()) {
        int changed = 3;
        for (int l = 0; l < 3; ++l)
            if (first || ds.field(names[l]).asString() != keys[l]) {
                changed = l;
                break;
            }
        if (!first)
            for (int l = 2; l >= changed; --l)
                closeLevel(l);
        for (int l = changed; l < 3; ++l) {
            keys[l] = ds.field(names[l]).asString();
            room(kGroup);
            text(0, y + 2, 400, keys[l], Qt::AlignLeft, bold);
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
        for (int l = 0; l < 3; ++l) {
            sumM[l] += m;
            sumT[l] += t;
        }
        carried += t;
        y += kDetail;
    }
    for (int l = 2; l >= 0; --l)
        closeLevel(l);
    room(40);
    text(400, y + 10, 330, QStringLiteral("Total presupuesto: ") + money(carried), Qt::AlignLeft, font);
    footer();
    return page;
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_ListingToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    data();
    std::vector<double> layoutMs;
    bench::alternate(
        state,
        [&] { return bench::Outcome().add("pages", byHand(dir.filePath(QStringLiteral("a mano.pdf")))); },
        [&](bench::Lap &lap) {
            lap.start();
            Report r;
            buildReport(r, data().ds);
            std::shared_ptr<Document> doc = layOut(r);
            lap.stop();
            layoutMs.push_back(lap.ms());
            lap.start();
            writePdf(*doc, dir.filePath(QStringLiteral("informe.pdf")));
            lap.stop();
            return bench::Outcome().add("pages", doc->pageCount());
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
