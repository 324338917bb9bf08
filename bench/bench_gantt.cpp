// The Gantt layer and the chart's roll-up against bare Qt and bare statements:
// - frames of a chart of 5,000 tasks on three levels over two years at the day scale,
//   scrolled one screen down and across at a time, against a bare QPainter drawing the same
//   bars, lines and scale texts into an image of the same size;
// - its printout to PDF against a bare QPdfWriter drawing the same items page by page;
// - the recomputation after a task of a 999-task plan is moved (its post, the roll-up, the rows
//   written read again into the chart's model, the chart's span), against the roll-up's
//   statements over the same tasks as bare prepared statements and a bare SELECT of the rows
//   written; the tasks it touches put back before each side, so both compare the dates and work
//   the chart's model shows with those the bare side wrote; on both engines.
#include "benchdb.h"
#include "pair.h"
#include "plan999.h"
#include "ratioreporter.h"

#include "planning/gantt/plangantt.h"
#include "planning/schema/planningschema.h"
#include "platform/db/connection.h"
#include "platform/db/memdataset.h"
#include "platform/db/schema.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"
#include "platform/gantt/drawsink.h"
#include "platform/gantt/ganttchart.h"
#include "platform/gantt/ganttprint.h"
#include "platform/gantt/taskmodel.h"
#include "platform/gantt/timebar.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kuvo;

// A screen holds 680 / 20 = 34 whole rows, and both sides walk that many rows in each frame. The
// height should stay a multiple of kRow, because the integer division drops a partly visible last
// row.
constexpr int kWidth = 1366;
constexpr int kChartHeight = 680;
constexpr int kBarHeight = 44;
constexpr int kRow = 20;
constexpr int kFrames = 24;

// Dates are day numbers with fractions, and a padre of 0 marks a task without a parent. The field
// hijos chooses the bar's colour and proportions on the bare side.
struct Tarea {
    qint64 id, padre;
    double inicio, fin;
    bool hijos;
};

// 50 chapters of 9 work units of 10 operations (5,000 tasks) over two years.
struct Plano {
    double d0 = gantt::dayNumber(QDate(2027, 1, 1));
    std::vector<Tarea> tareas;
    gantt::TaskModel modelo;
    gantt::ChartSetup setup;

    Plano()
    {
        qint64 id = 0;
        // Each chapter adds 1 + 9 * (1 + 10) = 100 tasks, so the 50 chapters give 5,000. Ids are
        // handed out parent first, so a task's place in tareas is its id minus 1, and the bare
        // side can take this vector's order as the chart's row order.
        for (int c = 0; c < 50; ++c) {
            const qint64 cap = ++id;
            const double ci = d0 + c * 14.0;
            tareas.push_back({cap, 0, ci, ci + 90, true});
            for (int u = 0; u < 9; ++u) {
                const qint64 uo = ++id;
                const double ui = ci + u * 9.0;
                tareas.push_back({uo, cap, ui, ui + 10, true});
                for (int o = 0; o < 10; ++o)
                    tareas.push_back({++id, uo, ui + o, ui + o + 1.5, false});
            }
        }
        // The fields have to exist before the key names refer to them and before the rows are
        // loaded. Each row built below lists its values in this same order: id, parent, name,
        // start, stop.
        db::MemDataset *ds = modelo.dataset();
        ds->addField("Id", db::FieldType::Integer);
        ds->addField("Parent", db::FieldType::Integer);
        ds->addField("Name", db::FieldType::String, 60);
        ds->addField("Start", db::FieldType::DateTime);
        ds->addField("Stop", db::FieldType::DateTime);
        modelo.setKeyFields("Id", "Parent");
        std::vector<QVariantList> filas;
        // A parent of 0 goes in as a null value, so that a chapter does not point to a task with
        // id 0.
        for (const Tarea &t : tareas)
            filas.push_back({t.id, t.padre ? QVariant(t.padre) : QVariant(), QStringLiteral("Tarea %1").arg(t.id),
                             gantt::dateTimeOfDay(t.inicio), gantt::dateTimeOfDay(t.fin)});
        modelo.load(std::move(filas));
        // The bar names are looked up again as text in barRect, and the two fractions repeat the
        // ones the bare painter uses for a bar's top and height within its row: 0.3 and 0.4 for a
        // summary, 0.2 and 0.6 for a task. Change both places together, or the two sides draw
        // different bars.
        setup.barKinds = {
            {"Summary bar", gantt::BarRole::Summary, Qt::blue, "Start", "Stop", {}, 0.3, 0.4, false},
            {"Task bar", gantt::BarRole::Task, Qt::red, "Start", "Stop", {}, 0.2, 0.6, true},
        };
        setup.firstDay = d0;
        setup.lastDay = d0 + 730;
        // The 20 at the end is the width of a day in pixels. It is written again as a literal in
        // desplazamiento and all through the bare painter, so a new day width must be set there
        // too. It equals kRow by coincidence.
        setup.scale = {gantt::ScaleUnit::Month, gantt::ScaleUnit::Day, "mmm yyyy", "dd", 20};
        setup.now = d0 + 200;
    }
    // The frame f: its first row and its first pixel across.
    int primeraFila(int f) const { return (f * (kChartHeight / kRow)) % (static_cast<int>(tareas.size()) - 40); }
    // The remainder keeps the right edge of the screen within the 730 days, which are 14,600
    // pixels wide. Frame 9 starts at 12,294; frame 10 would start at 13,660 and wraps by 14,600 -
    // 1,366 = 13,234 to pixel 426.
    double desplazamiento(int f) const { return std::fmod(f * double(kWidth), 730.0 * 20 - kWidth); }
};

bench::Shared<Plano> plano;

// Both sides paint the same 24 frames into one image. The bare side counts its bars while it
// draws; the chart's side asks the chart for its bar rectangles once the clock has stopped. Both
// return the count under the name "bars".
void BM_FotogramasGantt(benchmark::State &state)
{
    Plano &p = plano();
    QImage imagen(kWidth, kChartHeight + kBarHeight, QImage::Format_ARGB32_Premultiplied);
    gantt::GanttChart grafico;
    grafico.resize(kWidth, kChartHeight);
    grafico.setModel(&p.modelo);
    // The row callbacks capture this variable by reference, so assigning it is what scrolls the
    // chart down. It must be set before each render or barRect call, and it has to outlive the
    // callbacks.
    int primera = 0;
    gantt::GanttChart::RowProvider filas;
    // rowAt and rowTop undo each other: with primera at 34, y = 45 falls in row 36, whose top is
    // at (36 - 34) * 20 = 40.
    filas.rowAt = [&](int y) { return primera + y / kRow; };
    filas.rowTop = [&](int row) { return (row - primera) * kRow; };
    filas.rowHeight = [](int) { return kRow; };
    grafico.setRowProvider(filas);
    grafico.setSetup(p.setup);
    gantt::TimeBar barra;
    barra.resize(kWidth, kBarHeight);
    barra.setScale(p.setup.scale);
    barra.setStartDay(p.d0);
    // The bare painter borrows the time bar's font, so both sides pay for the same text.
    const QFont fuente = barra.font();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            int barras = 0;
            lap.start();
            for (int f = 0; f < kFrames; ++f) {
                const int desde = p.primeraFila(f);
                // The day at the left edge, usually with a fraction: frame 1 is scrolled 1,366
                // pixels, so it starts 68.3 days after d0.
                const double izq = p.d0 + p.desplazamiento(f) / 20.0;
                QPainter g(&imagen);
                g.fillRect(imagen.rect(), Qt::white);
                // The scale: months above, days below, each captioned.
                g.setFont(fuente);
                // The loop starts at the month that holds the left edge, so its first x can be
                // negative and the painter clips it. Months differ in length, so the step asks for
                // the next month's start; a 31-day month gets a caption 31 * 20 - 4 = 616 pixels
                // wide.
                for (double m = gantt::unitStart(gantt::ScaleUnit::Month, izq); m < izq + kWidth / 20.0;
                     m = gantt::nextUnitStart(gantt::ScaleUnit::Month, m)) {
                    const double x = (m - izq) * 20;
                    g.setPen(Qt::gray);
                    g.drawLine(QPointF(x, 0), QPointF(x, kBarHeight / 2));
                    g.setPen(Qt::black);
                    g.drawText(QRectF(x + 2, 0, (gantt::nextUnitStart(gantt::ScaleUnit::Month, m) - m) * 20 - 4, kBarHeight / 2),
                               Qt::AlignCenter, gantt::formatDay("mmm yyyy", m));
                }
                // Rounding down brings in the day cut by the left edge. With the edge at 68.3 days
                // the first line falls at (68 - 68.3) * 20 = -6 pixels, and that day's caption is
                // still partly in view.
                for (double d = std::floor(izq); d < izq + kWidth / 20.0; d += 1) {
                    const double x = (d - izq) * 20;
                    g.setPen(Qt::gray);
                    g.drawLine(QPointF(x, kBarHeight / 2), QPointF(x, kBarHeight));
                    g.drawLine(QPointF(x, kBarHeight), QPointF(x, kBarHeight + kChartHeight));
                    g.setPen(Qt::black);
                    g.drawText(QRectF(x + 2, kBarHeight / 2, 16, kBarHeight / 2), Qt::AlignCenter, gantt::formatDay("dd", d));
                }
                for (int r = 0; r < kChartHeight / kRow; ++r) {
                    // The index stays inside the vector: primeraFila gives at most 4,959, and the
                    // last of the 34 rows is then 4,992 of 5,000.
                    const Tarea &t = p.tareas[static_cast<std::size_t>(desde + r)];
                    const double y = kBarHeight + r * kRow;
                    g.setPen(Qt::lightGray);
                    g.drawLine(QPointF(0, y + kRow - 1), QPointF(kWidth, y + kRow - 1));
                    // A bar is at least 2 pixels wide, so a very short task still shows. An
                    // operation of 1.5 days takes 30 pixels.
                    const double x0 = (t.inicio - izq) * 20, x1 = std::max((t.fin - izq) * 20, x0 + 2);
                    // A bar that just touches an edge counts as visible. The count on the chart's
                    // side uses the same inclusive test, which keeps the two totals comparable.
                    if (x1 < 0 || x0 > kWidth)
                        continue;
                    const QRectF b(x0, y + kRow * (t.hijos ? 0.3 : 0.2), x1 - x0, kRow * (t.hijos ? 0.4 : 0.6));
                    const QColor c = t.hijos ? QColor(Qt::blue) : QColor(Qt::red);
                    g.fillRect(b, c);
                    g.setPen(c.darker(140));
                    // The outline is pulled in by one pixel on the right and at the bottom,
                    // because a one-pixel pen draws those edges just outside the rectangle that
                    // was filled.
                    g.drawRect(b.adjusted(0, 0, -1, -1));
                    ++barras;
                }
                // The line of the current day stands 200 * 20 = 4,000 pixels from d0, so it is in
                // view in frames 2, 12 and 22 of the 24.
                const double ahora = (p.d0 + 200 - izq) * 20;
                if (ahora >= 0 && ahora <= kWidth) {
                    g.setPen(QPen(QColor(128, 0, 128), 2));
                    g.drawLine(QPointF(ahora, kBarHeight), QPointF(ahora, kBarHeight + kChartHeight));
                }
            }
            lap.stop();
            return bench::Outcome().add("bars", barras);
        },
        [&](bench::Lap &lap) {
            lap.start();
            for (int f = 0; f < kFrames; ++f) {
                primera = p.primeraFila(f);
                grafico.setOffset(p.desplazamiento(f));
                // The time bar takes the offset the chart reports, not the one asked for, so the
                // scale and the bars stay aligned whatever the chart made of the request.
                barra.setOffset(grafico.offset());
                QPainter g(&imagen);
                barra.render(&g, QPoint(0, 0));
                grafico.render(&g, QPoint(0, kBarHeight));
            }
            lap.stop();
            // The bars each frame's chart places inside it, asked of the chart afterwards.
            int barras = 0;
            const QRectF marco(0, 0, kWidth, kChartHeight);
            for (int f = 0; f < kFrames; ++f) {
                // The scroll position is set again for each frame, because barRect answers for the
                // chart's current offset and for the first row the callbacks see at that moment.
                primera = p.primeraFila(f);
                grafico.setOffset(p.desplazamiento(f));
                for (int r = primera; r < primera + kChartHeight / kRow && r < p.modelo.rowCount(); ++r) {
                    const qint64 tarea = p.modelo.keyAt(r);
                    const QRectF b = grafico.barRect(tarea, p.modelo.hasChildren(tarea) ? QStringLiteral("Summary bar")
                                                                                        : QStringLiteral("Task bar"));
                    barras += !b.isEmpty() && b.right() >= marco.left() && b.left() <= marco.right();
                }
            }
            return bench::Outcome().add("bars", barras);
        });
}
BENCHMARK(BM_FotogramasGantt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// The printout of the whole chart with its list on A4 landscape pages.
void BM_ImpresionGantt(benchmark::State &state)
{
    Plano &p = plano();
    gantt::GanttPrintSource fuente;
    fuente.model = &p.modelo;
    fuente.columns = {{"Nº", "Id", 50, true, false, Qt::AlignLeft}, {"Descripción", "Name", 200, false, true, Qt::AlignLeft}};
    fuente.chart = p.setup;
    // The shorter span is set on the source's own copy of the setup, so the shared plan keeps its
    // two years for the frames benchmark.
    fuente.chart.lastDay = p.d0 + 120;
    fuente.title = QStringLiteral("Plan de obra");
    fuente.printDate = QDate(2027, 1, 1);
    // A4 landscape in pixels at 96 dots per inch: 297 mm / 25.4 * 96 = 1,122.5 and 210 mm / 25.4 *
    // 96 = 793.7. The PDF writer below is set to the same resolution, so item coordinates need no
    // scaling.
    const QSizeF hoja(1122.5, 793.7);
    // What the bare side draws: the same items, worked out once.
    const auto referencia = gantt::buildDocument(fuente, hoja, {true, true});
    // Both sides write through this one function, so the cost of the PDF writer and its buffer is
    // the same for each, and they differ in what the callback draws on page i.
    auto escribir = [&](const std::function<void(QPainter &, int)> &pintar, int paginas) {
        QBuffer salida;
        salida.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&salida);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(96);
        QPainter g(&pdf);
        for (int i = 0; i < paginas; ++i) {
            // The painter already begins on a first page, so a new one is asked for from the
            // second onwards; otherwise the document would open with a blank page.
            if (i > 0)
                pdf.newPage();
            pintar(g, i);
        }
        // Ending the painter completes the PDF, so the buffer's size is read after it.
        g.end();
        return salida.size() > 0;
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            int elementos = 0;
            lap.start();
            escribir(
                [&](QPainter &g, int i) {
                    for (const report::PageItem &e : referencia->pages[i].items) {
                        ++elementos;
                        switch (e.kind) {
                        case report::PageItem::Kind::Text:
                            g.setFont(e.font);
                            g.setPen(e.color);
                            g.drawText(e.rect, static_cast<int>(e.alignment), e.text);
                            break;
                        case report::PageItem::Kind::Line:
                            g.setPen(QPen(e.penColor, e.penWidth));
                            // A line item keeps its two ends as the top left and bottom right
                            // corners of its rectangle.
                            g.drawLine(e.rect.topLeft(), e.rect.bottomRight());
                            break;
                        default:
                            // A width of 0 has to become no pen at all, since Qt draws a
                            // zero-width pen as a one-pixel line. Pen and brush are set for every
                            // box because the painter would otherwise keep those of the item
                            // before.
                            g.setPen(e.penWidth > 0 ? QPen(e.penColor, e.penWidth) : QPen(Qt::NoPen));
                            g.setBrush(e.background.isValid() ? QBrush(e.background) : QBrush(Qt::NoBrush));
                            g.drawRect(e.rect);
                        }
                    }
                },
                referencia->pageCount());
            lap.stop();
            return bench::Outcome().add("pages", referencia->pageCount()).add("items", elementos);
        },
        [&](bench::Lap &lap) {
            lap.start();
            // Laying out the pages is part of the measured time here, while the bare side draws
            // from a layout made before the laps.
            const auto doc = gantt::buildDocument(fuente, hoja, {true, true});
            escribir([&](QPainter &g, int i) { doc->paintPage(g, i, QRectF(QPointF(0, 0), doc->pageSize)); }, doc->pageCount());
            lap.stop();
            int elementos = 0;
            for (const report::Page &pg : doc->pages)
                elementos += static_cast<int>(pg.items.size());
            return bench::Outcome().add("pages", doc->pageCount()).add("items", elementos);
        });
}
BENCHMARK(BM_ImpresionGantt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

using bench::Plan999;
bench::Shared<Plan999> plan999;

void BM_AcumuladoPlan999(benchmark::State &state)
{
    Plan999 &f = plan999();
    planning::PlanGantt plan(f.c);
    plan.Abrir(Plan999::kPlan);
    // Each side moves the edited task a day later from the same rows: the tasks the roll-up
    // writes are put back, unmeasured, before each side.
    auto resumen = [&] {
        // Read from the table after each side has finished, so the result shows what was stored
        // and not what a side held in memory.
        db::SqlStatement s("SELECT TaWork FROM GANTT_TAREAS WHERE IdTask = :1");
        s.bind("1", plan.idPrevisto());
        return f.c.scalar(s).toDouble();
    };
    std::vector<qint64> tocadas;
    {
        db::SqlStatement s("SELECT IdAbuelo, TaidParent FROM GANTT_TAREAS WHERE IdTask = :1");
        s.bind("1", Plan999::editada());
        QSqlQuery q = f.c.exec(s);
        q.next();
        // The six tasks are the edited one, its grandparent, its parent and the three summary
        // rows. Their order matters: originales runs parallel to it, and both sides report their
        // results in it.
        tocadas = {Plan999::editada(), q.value(0).toLongLong(), q.value(1).toLongLong(),
                   plan.idMinimo(), plan.idPrevisto(), plan.idMaximo()};
    }
    std::vector<QVariantList> originales;
    for (qint64 id : tocadas) {
        db::SqlStatement s("SELECT TaStart, TaStop, TaWork FROM GANTT_TAREAS WHERE IdTask = :1");
        s.bind("1", id);
        QSqlQuery q = f.c.exec(s);
        q.next();
        originales.push_back({q.value(0), q.value(1), q.value(2)});
    }
    // Each side calls this before starting its clock, so both begin from the same rows. It
    // restores these six tasks alone; if the roll-up came to write others, they would have to join
    // tocadas or a lap would start from the dates the last one left.
    auto reponer = [&] {
        db::Transaction tx(f.c);
        for (std::size_t i = 0; i < tocadas.size(); ++i) {
            db::SqlStatement s("UPDATE GANTT_TAREAS SET TaStart = :1, TaStop = :2, TaWork = :3 WHERE IdTask = :4");
            s.bind("1", originales[i][0]).bind("2", originales[i][1]).bind("3", originales[i][2]).bind("4", tocadas[i]);
            f.c.execute(s);
        }
        tx.commit();
    };
    // Start, stop (in minutes) and work (in cents) of each task the roll-up touches, as a side read them.
    auto fila = [](bench::Outcome &o, qint64 id, std::optional<double> inicio, std::optional<double> fin, double horas) {
        // Rounding to whole minutes and hundredths keeps tiny floating-point differences from
        // making equal results look different: half a day becomes 720. A missing date is reported
        // as -1.
        const std::string n = std::to_string(id);
        o.add("start " + n, inicio ? std::llround(*inicio * 1440) : -1)
            .add("stop " + n, fin ? std::llround(*fin * 1440) : -1)
            .add("work " + n, std::llround(horas * 100));
    };
    // The chart's model, read again after each move as the window does.
    gantt::TaskModel modelo;
    planning::PlanGantt::Definir_Campos(*modelo.dataset());
    modelo.setKeyFields(QStringLiteral("idTask"), QStringLiteral("taidParent"));
    gantt::ChartSetup setup;
    setup.barKinds = {{QStringLiteral("Task bar"), gantt::BarRole::Task, Qt::red, QStringLiteral("taStart"),
                       QStringLiteral("taStop"), {}, 0.2, 0.5, true}};
    setup.firstDay = f.d0;
    setup.lastDay = f.d0 + 365;
    // The full load happens once. Later laps refresh just the rows written, and reponer does not
    // touch this model, so it keeps the last moved dates until the next refresh.
    modelo.load(plan.Leer_Tareas(planning::PlanGantt::Vista::Todas, std::nullopt));
    // This handle refers to the same connection as f.c, so the bare statements see the rows
    // reponer has just put back.
    QSqlDatabase bare = f.c.database();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            reponer();
            const double delta = 1;
            const qint64 id = Plan999::editada();
            db::SqlStatement sd("SELECT TaStart, TaStop FROM GANTT_TAREAS WHERE IdTask = :1");
            sd.bind("1", id);
            QSqlQuery q0 = f.c.exec(sd);
            q0.next();
            // The moved dates are worked out before the clock starts, as the other side also
            // prepares its edited copy unmeasured.
            const QDateTime inicio = gantt::dateTimeOfDay(gantt::dayNumber(db::values::toDateTime(q0.value(0))) + delta);
            const QDateTime fin = gantt::dateTimeOfDay(gantt::dayNumber(db::values::toDateTime(q0.value(1))) + delta);
            q0.finish();
            auto dia = [&](const QVariant &v) { return gantt::dayNumber(db::values::toDateTime(v)); };
            auto dos = [](double v) { return std::round(v * 100) / 100; };
            lap.start();
            // The statements of the roll-up, bare: the task, its grandparent and parent, the
            // summary rows; then the rows written, read back.
            bare.transaction();
            QSqlQuery u(bare);
            u.prepare("UPDATE GANTT_TAREAS SET TaStart = ?, TaStop = ? WHERE IdTask = ? AND TaidProject = ?");
            for (const QVariant &v : {QVariant(inicio), QVariant(fin), QVariant(id), QVariant(Plan999::kPlan)})
                u.addBindValue(f.c.toBindValue(v));
            u.exec();
            QSqlQuery arriba(bare);
            arriba.setForwardOnly(true);
            arriba.prepare("SELECT IdAbuelo, TaidParent FROM GANTT_TAREAS WHERE IdTask = ?");
            arriba.addBindValue(id);
            arriba.exec();
            arriba.next();
            const qint64 abuelo = arriba.value(0).toLongLong(), padre = arriba.value(1).toLongLong();
            arriba.finish();
            QSqlQuery p(bare);
            // Prepared once and run five times: for the grandparent, the parent and the three
            // summary rows. Each run binds its four values afresh, in the order of the
            // placeholders.
            p.prepare("update GANTT_TAREAS set taStart = ?, taStop = ?, taWork = ? where idtask = ?");
            auto fijar = [&](qint64 tarea, double a, double b, double w) {
                p.addBindValue(f.c.toBindValue(gantt::dateTimeOfDay(a)));
                p.addBindValue(f.c.toBindValue(gantt::dateTimeOfDay(b)));
                p.addBindValue(w);
                p.addBindValue(tarea);
                p.exec();
            };
            // The grandparent's dates come from the tasks that name it in IdAbuelo, not from its
            // children's rows, so it can be written before the parent. The work of both is their
            // span in days, rounded to two decimals.
            for (auto [columna, v] : {std::pair{"IdAbuelo", abuelo}, std::pair{"TaidParent", padre}}) {
                QSqlQuery q(bare);
                q.setForwardOnly(true);
                // A column name cannot be a bound value, so it is put into the text; it comes from
                // the two literals of the loop above.
                q.prepare(QStringLiteral("SELECT MIN(TaStart), MAX(TaStop) FROM GANTT_TAREAS WHERE TaidProject = ? AND %1 = ?")
                              .arg(QLatin1String(columna)));
                q.addBindValue(Plan999::kPlan);
                q.addBindValue(v);
                q.exec();
                q.next();
                const double a = dia(q.value(0)), b = dia(q.value(1));
                q.finish();
                fijar(v, a, b, dos(b - a));
            }
            QSqlQuery t(bare);
            t.setForwardOnly(true);
            // The filter on the level adds up tasks of a single level, so a parent's work is not
            // counted on top of its children's. The limit on idTask leaves out the idMinimo row
            // and those numbered after it.
            t.prepare("SELECT SUM(taWork), MIN(taStart), MAX(taStop) FROM GANTT_TAREAS "
                      "WHERE (taidProject = ?) and (idTask < ?) and (NivelTarea = ?)");
            t.addBindValue(Plan999::kPlan);
            t.addBindValue(plan.idMinimo());
            t.addBindValue(plan.nivelMaximo());
            t.exec();
            t.next();
            const double h = dos(t.value(0).toDouble()), d = dia(t.value(1)), g = dia(t.value(2));
            t.finish();
            // The stop is the later of the plan's end and its start plus the summed work. With d =
            // 100 and g = 130, a sum of 45 gives 145, while a sum of 20 leaves 130.
            fijar(plan.idMaximo(), d, d + h >= g ? d + h : g, h);
            fijar(plan.idPrevisto(), d, g, dos(g - d));
            // Three quarters of the span: from 100 to 130 the work is 22.5 and the stop 122.5. The
            // idPrevisto row above takes the whole 30.
            fijar(plan.idMinimo(), d, d + dos((g - d) * 0.75), dos((g - d) * 0.75));
            bare.commit();
            QSqlQuery s(bare);
            s.setForwardOnly(true);
            s.prepare("SELECT * FROM GANTT_TAREAS WHERE taidProject = ? AND idTask IN (?, ?, ?, ?, ?, ?) ORDER BY idTask");
            s.addBindValue(Plan999::kPlan);
            for (qint64 r : {id, abuelo, padre, plan.idMinimo(), plan.idPrevisto(), plan.idMaximo()})
                s.addBindValue(r);
            s.exec();
            // The rows are copied out while the clock runs, because the other side also reads its
            // written rows back within its measured time.
            std::vector<QVariantList> leidas;
            const int columnas = s.record().count();
            while (s.next()) {
                QVariantList r;
                for (int c = 0; c < columnas; ++c)
                    r.append(s.value(c));
                leidas.push_back(std::move(r));
            }
            lap.stop();
            const QSqlRecord campos = s.record();
            // QSqlRecord finds a field whatever the case of its name, so these lookups work on
            // both engines even if one returns the names in another case.
            const int cId = campos.indexOf("IdTask"), cInicio = campos.indexOf("TaStart"),
                      cFin = campos.indexOf("TaStop"), cHoras = campos.indexOf("TaWork");
            bench::Outcome o;
            o.add("rows", int(leidas.size()));
            for (qint64 t : tocadas)
                for (const QVariantList &r : leidas)
                    if (r[cId].toLongLong() == t) {
                        fila(o, t, dia(r[cInicio]), dia(r[cFin]), r[cHoras].toDouble());
                        break;
                    }
            return o.add("planned work", resumen());
        },
        [&](bench::Lap &lap) {
            reponer();
            const double delta = 1;
            db::MemDataset copia;
            planning::PlanGantt::Definir_Campos(copia);
            copia.openRows(plan.Leer_Tareas(planning::PlanGantt::Vista::Todas,
                                            planning::PlanGantt::Rango{Plan999::editada(), Plan999::editada() + 1}));
            copia.edit();
            // The edit is made on a detached copy before the clock starts, as if the user had
            // already typed the dates. The day number is dereferenced unchecked, so the edited
            // task must have both dates.
            for (const char *campo : {"taStart", "taStop"})
                copia.field(campo).setValue(gantt::dateTimeOfDay(*gantt::dayNumberOf(copia.field(campo).value()) + delta));
            lap.start();
            planning::PlanGantt::Antes_De_Grabar(copia);
            copia.post();
            // The ids returned here drive the next step: just those rows are read again and handed
            // to the model.
            const std::vector<qint64> escritas = plan.Grabar_Y_Acumular(copia);
            const bool refrescado = modelo.refresh(plan.Leer_Tareas_De(escritas));
            const gantt::ChartSpan abarca = gantt::chartSpan(setup, &modelo);
            lap.stop();
            // What the chart's model now holds for those tasks.
            db::MemDataset &ds = *modelo.dataset();
            bench::Outcome o;
            // A failed refresh or an empty span adds 1,000 to the row count, so 6 rows would be
            // reported as 1,006 and the result would no longer match the bare side's.
            o.add("rows", int(escritas.size()) + (refrescado && abarca.last > abarca.first ? 0 : 1000));
            for (qint64 t : tocadas)
                if (ds.locate(QStringLiteral("idTask"), {t}))
                    fila(o, t, gantt::dayNumberOf(ds.field("taStart").value()), gantt::dayNumberOf(ds.field("taStop").value()),
                         ds.field("taWork").value().toDouble());
            return o.add("planned work", resumen());
        });
}
BENCHMARK(BM_AcumuladoPlan999)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    // The callback lets go of both shared plans. The names in the list repeat the benchmark
    // functions as text, so a renamed function must be renamed here as well.
    return bench::runInApplication(argc, argv, [] {
        plano.reset();
        plan999.reset();
    }, {{"BM_FotogramasGantt", 2.0}, {"BM_ImpresionGantt", 2.0}, {"BM_AcumuladoPlan999", 2.0}});
}
