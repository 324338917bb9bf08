// The attendance cards against bare statements, on both engines:
// - "Control de Presencia" opened on one week of 200,000 cards of 500 workers (the window made,
//   its list read and its footer sums worked out), against the bare SELECT with the same joins
//   read to the end;
// - a card saved on the 999-task plan holding 100,000 cards, with the actual dates of its task,
//   the tasks above it and the summary row, against the same statements bare and prepared in
//   one transaction;
// - the hours granted and used per task of that plan (the parents' granted hours refreshed, the
//   chart read with its cards, the labour figures rolled up), against the bare UPDATEs of the
//   refresh and the bare joined SELECT read to the end;
// - over a year of 50,000 cards, the project summary by weeks: its statement against the bare
//   grouped SELECT read to the end, and it and the control listing by worker laid out to PDF
//   against the same texts drawn straight onto a QPdfWriter.
// The fixtures with the whole program's data module come before the bare plan's, which
// registers only the plan's tables.
#include "benchcore.h"
#include "impresionpdf.h"
#include "pair.h"
#include "plan999.h"
#include "ratioreporter.h"

#include "core/lib/funciones.h"
#include "followup/horas/horastareas.h"
#include "followup/listadospresencia/sentenciaspresencia.h"
#include "followup/listadospresencia/tformlistcontrolpresencia.h"
#include "followup/listadospresencia/tformlistresumenpresencia.h"
#include "followup/presencia/fichapresencia.h"
#include "followup/presencia/tformpresenciabuscar.h"
#include "followup/presencia/tformpresenciacontrol.h"
#include "followup/schema/followupschema.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace kuvo;

// Turns hours or amounts into whole hundredths, 7.25 into 725. Both sides add these integers, so
// neither the row order nor the last bits of a double can make equal totals differ.
std::int64_t centesimas(double v) { return std::llround(v * 100); }

// The bare insert of a card as the tables hold them; the values follow its columns.
constexpr const char *kInsertarFicha =
    "INSERT INTO BD_PRESENCIA (NUMFICHA, FECHA, OBRERO, CATEGORIA, PROYECTO, REFTRABAJO, ENTSALAM, ENTSALPM, HORAS, "
    "FLAG_HN, PRECIO_H, IMPORTE_H, ENTSALHE, HORAS_EXTRAS, FLAG_HE, PRECIO_HE, IMPORTE_HE, HORAS_DESP, FALTA, "
    "HORAS_FALTA, SEMANA, MES, QUINCENA, OBSERVACIONES, EsAnexo, NumPartidaAnexa, DescPartidaAnexa) VALUES "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Cards written in one transaction: card i of `tarea(i)` on `dia(i)` by worker `obrero(i)`.
template <class Tarea, class Dia, class Obrero>
void escribirFichas(db::Connection &c, int desde, int cuantas, int chart, Tarea tarea, Dia dia, Obrero obrero)
{
    // One transaction holds the whole load, which spares a commit per card. The three callables
    // receive the card's index i, so each fixture decides its own spread of tasks, days and
    // workers.
    db::Transaction t(c);
    QSqlQuery q(c.database());
    q.prepare(QLatin1String(kInsertarFicha));
    // Card i is stored under number i + 1, so a load starting at 0 numbers its cards from 1.
    for (int i = desde; i < desde + cuantas; ++i) {
        const QDate d = dia(i);
        // The week, month and fortnight keys are stored with the card, derived from its date,
        // because the listings group by them.
        const followup::ClavesPeriodo k = followup::Claves_Periodo(d);
        // Ordinary hours run from 4 to 8 and extra hours from 0 to 2. Card index 7 gets 4 + 2 = 6
        // hours and 1 extra hour, hence amounts of 6 * 10.5 = 63 and 15.
        const double horas = 4 + i % 5, extras = i % 3;
        // The values must stay in the column order of kInsertarFicha, 27 in all, since they are
        // bound by position.
        for (const QVariant &v :
             {QVariant(i + 1), c.toBindValue(d), QVariant(obrero(i)), QVariant(QStringLiteral("OPERARIO")), QVariant(chart),
              QVariant(tarea(i)), QVariant(QStringLiteral("08:00/13:00")), QVariant(QStringLiteral("15:00/18:00")),
              QVariant(horas), QVariant(QStringLiteral("D")), QVariant(10.5), QVariant(std::round(horas * 1050) / 100),
              QVariant(QString()), QVariant(extras), QVariant(QStringLiteral("L")), QVariant(15.0), QVariant(extras * 15),
              QVariant(0.0), QVariant(QString()), QVariant(0.0), QVariant(k.semana), QVariant(k.mes), QVariant(k.quincena),
              QVariant(QString()), QVariant(false), QVariant(QString()), QVariant(QString())})
            q.addBindValue(v);
        // A missing card would change what every benchmark on the fixture reads, so a failed
        // insert ends the program.
        if (!q.exec())
            std::abort();
    }
    t.commit();
}

// A chart of project 1 with 50 tasks of the level, and the workers 1 to n.
void escribirPlanYObreros(db::Connection &c, int chart, const char *descripcion, int nivel, int obreros)
{
    // The chart, its tasks and the workers go in together, before any card that refers to them.
    db::Transaction t(c);
    c.execute(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, PRDESCRIPTION, ELIMINADO) "
                               "VALUES (:1, 1, 1, :2, FALSE)")
                  .bind("1", chart)
                  .bind("2", QString::fromUtf8(descripcion)));
    db::SqlStatement tarea("INSERT INTO GANTT_TAREAS (IdTask, TaidProject, TaDescription, NumPartida, NivelTarea) "
                           "VALUES (:1, :2, :3, :4, :5)");
    // Task ids are chart * 1000 + n, so chart 9 owns 9001 to 9050. The fixtures compute the same
    // ids for their cards, and the two formulas have to change together.
    for (int n = 1; n <= 50; ++n)
        c.execute(tarea.bind("1", chart * 1000 + n).bind("2", chart).bind("3", QStringLiteral("Tarea %1").arg(n))
                      .bind("4", QStringLiteral("1.%1").arg(n)).bind("5", nivel));
    db::SqlStatement obrero("INSERT INTO BD_OBREROS (NREG, CATEGORIA, NOM, NIF, ACTIVO, ELIMINADO) "
                            "VALUES (:1, 'OPERARIO', :2, :3, TRUE, FALSE)");
    // Workers are numbered from 1 without gaps, as the cards expect. The tax number is padded to
    // eight digits: worker 7 becomes 00000007X.
    for (int n = 1; n <= obreros; ++n)
        c.execute(obrero.bind("1", n).bind("2", QStringLiteral("Obrero %1").arg(n))
                      .bind("3", QStringLiteral("%1X").arg(n, 8, 10, QLatin1Char('0'))));
    t.commit();
}

// ---- the window's opening

// One chart of 50 tasks and 500 workers, each with a card a weekday over 80 weeks.
struct Semanas : bench::BenchCore {
    static constexpr int kChart = 9;
    // Has to be declared before the two counts below, because members are initialised in order of
    // declaration and both counts read it.
    const bool smoke = bench::smokeRun();
    const int obreros = smoke ? 50 : 500;
    const int semanas = smoke ? 8 : 80;
    // A Monday. The day offsets added to it run from 0 to 4 within a week, so no card falls on a
    // weekend.
    const QDate lunes0{2027, 1, 4};

    Semanas()
    {
        db::Connection &c = dm->dbKuvoConst2();
        escribirPlanYObreros(c, kChart, "Edificio de viviendas", 0, obreros);
        // Five cards per worker and week: 500 * 5 = 2,500, which over 80 weeks makes the 200,000
        // cards. A smoke run has 50 * 5 * 8 = 2,000.
        const int porSemana = obreros * 5;
        // The worker changes with each card and the day only after all workers have had theirs, so
        // nobody has two cards on one date. Card index 2,750 is in the second week, with remainder
        // 250 and day 250 / 500 = 0: Monday 11 January 2027, worker 251.
        escribirFichas(
            c, 0, porSemana * semanas, kChart, [&](int i) { return kChart * 1000 + 1 + i % 50; },
            [&](int i) { return lunes0.addDays(7 * (i / porSemana) + (i % porSemana) / obreros); },
            [&](int i) { return 1 + i % obreros; });
        // Refreshes the engine's statistics after the bulk load, so that it plans the queries of
        // both sides for the real table sizes.
        c.execRaw(QStringLiteral("ANALYZE"));
    }
    // The week the window lists: one in the middle.
    followup::CriteriosPresencia criterios() const
    {
        followup::CriteriosPresencia k;
        // With 80 weeks this is 40 weeks after the first Monday, 11 October 2027, and the range
        // closes on Sunday the 17th. It holds 2,500 cards, or 250 in a smoke run.
        k.desde = lunes0.addDays(7 * (semanas / 2));
        k.hasta = k.desde.addDays(6);
        // The condition travels as text with the numbered markers the module uses. The bare side
        // spells the same range with positional markers, so a change here has to be repeated
        // there.
        k.condicion = QStringLiteral("where p.fecha >= :3 and p.fecha <= :4");
        return k;
    }
};

bench::Shared<Semanas> semanas;

// Neither side takes a lap here, unlike the card-saving benchmark, so nothing within them is set
// apart as unmeasured. Creating the window counts as part of opening it.
void BM_AbrirControlPresencia(benchmark::State &state)
{
    Semanas &f = semanas();
    db::Connection &c = f.dm->dbKuvoConst2();
    const followup::CriteriosPresencia k = f.criterios();
    // A QSqlDatabase copy refers to the same underlying connection, so both sides read the same
    // data through the same session.
    QSqlDatabase bare = c.database();
    bench::alternate(
        state,
        [&] {
            QSqlQuery q(bare);
            // Lets the driver hand out the rows as they come without keeping them for going back.
            q.setForwardOnly(true);
            // The text comes from the window's own function, so the joins and columns are the same
            // on both sides and only the condition's markers differ.
            q.prepare(followup::TFormPresenciaControl::Sentencia(QStringLiteral("where p.fecha >= ? and p.fecha <= ?")));
            q.addBindValue(c.toBindValue(k.desde));
            q.addBindValue(c.toBindValue(k.hasta));
            if (!q.exec())
                throw std::runtime_error(q.lastError().text().toStdString());
            // The result's own record gives the column count and the place of the hours, so the
            // loop follows the statement if its columns change.
            const int columnas = q.record().count(), horas = q.record().indexOf(QStringLiteral("horas"));
            std::int64_t filas = 0, total = 0;
            QVariantList fila;
            while (q.next()) {
                fila.clear();
                for (int i = 0; i < columnas; ++i)
                    fila.append(q.value(i));
                ++filas;
                total += centesimas(fila[horas].toDouble());
            }
            return bench::Outcome().add("rows", filas).add("hours", total);
        },
        [&] {
            followup::TFormPresenciaControl w;
            w.resize(1320, 640);
            w.Abrir(k);
            std::int64_t total = 0;
            // The hours are taken from the footer the window worked out, not added up again. If no
            // footer column were named HORAS the total would stay 0 and disagree with the bare
            // side's.
            for (int i = 0; i < w.grPresencia->footerCount(); ++i)
                if (w.grPresencia->footerColumn(i) == QLatin1String("HORAS"))
                    total = centesimas(w.grPresencia->footerValue(i).value_or(0));
            return bench::Outcome().add("rows", w.qrPresencia->rowCount()).add("hours", total);
        });
}
BENCHMARK(BM_AbrirControlPresencia)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// ---- the attendance listings

// One chart of 50 tasks and 100 workers with 50,000 cards on the weekdays of a year.
struct Anio : bench::BenchCore {
    // The same number is written out in the SQL text that gives the summary's expected total
    // below; change both together.
    static constexpr int kChart = 10;
    const bool smoke = bench::smokeRun();
    const int obreros = 100;
    const int fichas = smoke ? 5000 : 50000;
    const QDate lunes0{2027, 1, 4};
    // Each one pairs the function that builds a listing with the one that reads its expected
    // texts. The builders capture this fixture, so they are valid only while it stays alive at the
    // same address.
    std::unique_ptr<bench::ImpresionFrenteADibujo> resumen, control;

    Anio()
    {
        db::Connection &c = dm->dbKuvoConst2();
        escribirPlanYObreros(c, kChart, "Polideportivo municipal", 2, obreros);
        // The same number of cards each week, spread over its five weekdays.
        const int porSemana = (fichas + 51) / 52;
        // The weekly share is rounded up, (50,000 + 51) / 52 = 962, so that the cards end within
        // 52 weeks; the last week takes the remaining 938. Card index 1,000 is in the second week
        // with remainder 38, and 38 % 5 = 3 makes it Thursday 14 January 2027, for worker 1 and
        // task 10001.
        escribirFichas(
            c, 0, fichas, kChart, [&](int i) { return kChart * 1000 + 1 + i % 50; },
            [&](int i) { return lunes0.addDays(7 * (i / porSemana) + (i % porSemana) % 5); },
            [&](int i) { return 1 + i % obreros; });
        c.execRaw(QStringLiteral("ANALYZE"));
        // Some workers' lines (the summary) or page headers (the control listing), and a total.
        const auto esperados = [&c](const char *obreros, const char *total) {
            // The returned function runs its queries only when it is called. It keeps the two
            // pointers as they are, so the arguments must be string literals or other text that
            // outlives the fixture.
            return [&c, obreros, total] { return bench::textosImpresos(c, obreros, total); };
        };
        // For the summary the expected texts are the lines of workers 1, 26, 51 and 76, the ones
        // whose number leaves 1 when divided by 25, and the hours of the whole chart.
        resumen = std::make_unique<bench::ImpresionFrenteADibujo>(
            [this] { return listado(followup::ListadoPresencia::ResumenProyecto); },
            esperados("SELECT nif || ' - ' || nom FROM BD_OBREROS WHERE NREG % 25 = 1",
                      "SELECT SUM(horas) FROM BD_PRESENCIA WHERE proyecto = 10"));
        // The same four workers are looked for here with the prefix of their page headers, and the
        // total is that of worker 1 alone.
        control = std::make_unique<bench::ImpresionFrenteADibujo>(
            [this] { return listado(followup::ListadoPresencia::ControlObrero); },
            esperados("SELECT 'Obrero: ' || nif || ' - ' || nom FROM BD_OBREROS WHERE NREG % 25 = 1",
                      "SELECT SUM(horas) FROM BD_PRESENCIA WHERE obrero = 1"));
    }
    ~Anio()
    {
        // Both hold functions that use this fixture and its connection, so they go before the rest
        // of it.
        resumen.reset();
        control.reset();
    }
    // The year, as the attendance window's search gives it.
    followup::CriteriosPresencia criterios() const
    {
        followup::CriteriosPresencia k;
        k.desde = lunes0;
        // 52 whole weeks less one day: from Monday 4 January 2027 to Sunday 2 January 2028. The
        // criterion text in listado() states these dates literally and has to follow any change.
        k.hasta = lunes0.addDays(7 * 52 - 1);
        // The first term is always true, so each real condition after it can simply begin with
        // "and".
        k.condicion = QStringLiteral("WHERE (True=True)  and P.FECHA >= :3 AND P.FECHA <= :4 ");
        return k;
    }
    // A listing by weeks as the listings dialog prepares it.
    std::shared_ptr<report::Document> listado(followup::ListadoPresencia cual)
    {
        db::Connection &c = dm->dbKuvoConst2();
        std::unique_ptr<followup::InformePresencia> informe;
        // The two listings differ in their report class and statement; everything set on them
        // afterwards goes through the common base.
        if (cual == followup::ListadoPresencia::ResumenProyecto)
            informe = std::make_unique<followup::TFormListResumenPresenciaProyecto>(c);
        else
            informe = std::make_unique<followup::TFormListControlPresenciaObrero>(c);
        // The statement, the criterion and the period labels are all set before the document is
        // asked for. The statement uses the same year and the same weekly period as the benchmark
        // that runs it without printing.
        informe->qrPresencia.setSql(followup::Sentencia_Listado_Presencia(criterios(), cual, followup::PeriodoPresencia::Semanal));
        informe->Poner_Criterio(QStringLiteral("Criterio de selección: De 04/01/2027 a 02/01/2028."));
        informe->Poner_Periodo(cual == followup::ListadoPresencia::ResumenProyecto ? QStringLiteral("Periodo")
                                                                                 : QStringLiteral("SEMANA"),
                               QStringLiteral("Semana:"), QStringLiteral("Total Semana:"));
        // The report object is local and ends with this return; the caller keeps only the
        // document.
        return informe->Documento();
    }
};

bench::Shared<Anio> anio;

void BM_ResumenSemanasAnio(benchmark::State &state)
{
    // One program data module at a time.
    semanas.reset();
    // Taken only after the other fixture has been released just above.
    Anio &f = anio();
    db::Connection &c = f.dm->dbKuvoConst2();
    const followup::CriteriosPresencia k = f.criterios();
    QSqlDatabase bare = c.database();
    bench::alternate(
        state,
        [&] {
            QSqlQuery q(bare);
            q.setForwardOnly(true);
            // The annex columns are selected without an aggregate, so they have to be in the GROUP
            // BY as well. The outer joins keep the cards whose chart or worker has no row. The
            // order is chart, week, worker, which is columns 1, 3 and 2.
            q.prepare(QStringLiteral(
                "SELECT p.proyecto, p.obrero, p.semana, g.PrDescription, o.nom, o.nif, SUM(p.horas), "
                "CAST(SUM(p.importe_h) AS DOUBLE PRECISION), SUM(p.horas_extras), "
                "CAST(SUM(p.importe_he) AS DOUBLE PRECISION), SUM(p.horas_desp), "
                "(SUM(p.horas) + SUM(p.horas_extras) + SUM(p.horas_desp)), "
                "CAST(SUM(p.importe_he) + SUM(p.importe_h) AS DOUBLE PRECISION), SUM(p.horas_falta), p.EsAnexo, "
                "p.NumPartidaAnexa, p.DescPartidaAnexa FROM bd_presencia p LEFT OUTER JOIN gantt_proyectos g ON "
                "(p.proyecto = g.idProject) LEFT OUTER JOIN bd_obreros o ON (p.obrero = o.nreg) WHERE p.fecha >= ? AND "
                "p.fecha <= ? GROUP BY 1, 3, 2, 4, 5, 6, p.EsAnexo, p.NumPartidaAnexa, p.DescPartidaAnexa "
                "ORDER BY 1, 3, 2, 4, 5, 6"));
            q.addBindValue(c.toBindValue(k.desde));
            q.addBindValue(c.toBindValue(k.hasta));
            if (!q.exec())
                throw std::runtime_error(q.lastError().text().toStdString());
            std::int64_t filas = 0, total = 0;
            QVariantList fila;
            while (q.next()) {
                fila.clear();
                // 17 is the number of columns in the SELECT above, and index 6 below is its
                // SUM(p.horas). Both have to follow any change to that list.
                for (int i = 0; i < 17; ++i)
                    fila.append(q.value(i));
                ++filas;
                total += centesimas(fila[6].toDouble());
            }
            return bench::Outcome().add("rows", filas).add("hours", total);
        },
        [&] {
            // Building the statement and the dataset is part of the module's side, as it is each
            // time a listing is asked for.
            db::QueryDataset q(c, followup::Sentencia_Listado_Presencia(k, followup::ListadoPresencia::ResumenProyecto,
                                                                        followup::PeriodoPresencia::Semanal));
            q.open();
            std::int64_t filas = 0, total = 0;
            for (q.first(); !q.eof(); q.next()) {
                ++filas;
                // The module's statement is read by column name, so its order need not match the
                // bare one's. The group count and the hours must still agree.
                total += centesimas(q.field(QStringLiteral("SumaHoras")).asDouble());
            }
            return bench::Outcome().add("rows", filas).add("hours", total);
        });
}
BENCHMARK(BM_ResumenSemanasAnio)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_ImprimirResumenSemanas(benchmark::State &state)
{
    // Both sides, the printed listing and the direct drawing, are handled by the object the
    // fixture prepared; the benchmark only hands it its state.
    anio().resumen->medir(state);
}
BENCHMARK(BM_ImprimirResumenSemanas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ImprimirControlObrero(benchmark::State &state)
{
    anio().control->medir(state);
}
BENCHMARK(BM_ImprimirControlObrero)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// ---- a card saved on the 999-task plan

struct PlanConFichas : bench::Plan999 {
    // The plan keeps its full size in a smoke run; only the number of cards drops.
    const int fichas = bench::smokeRun() ? 2000 : 100000;
    std::vector<qint64> operaciones;
    qint64 idMaximo = 0; // the chart's summary row

    PlanConFichas()
    {
        // The registry is shared by the whole process. Another fixture may already have registered
        // this table, and when this one runs alone nobody has, so the schema is registered only if
        // the table is not found.
        if (!db::SchemaRegistry::instance().table(QStringLiteral("BD_PRESENCIA")))
            followup::registerSchema(db::SchemaRegistry::instance());
        // A registered definition is not yet a table: it still has to be created in this fixture's
        // own database before the cards go in.
        db::schema::createTable(c, *db::SchemaRegistry::instance().table(QStringLiteral("BD_PRESENCIA")));
        // The budget references the hours list reads its tasks by (the summary rows have none).
        c.execute(db::SqlStatement("UPDATE GANTT_TAREAS SET NumPartida = 'P' WHERE NivelTarea >= 0"));
        // Only the operations, the lowest of the three levels, receive cards. The fixed order
        // makes the spread of cards the same in every run.
        QSqlQuery q = c.exec(db::SqlStatement("SELECT IdTask FROM GANTT_TAREAS WHERE NivelTarea = 2 ORDER BY IdTask"));
        while (q.next())
            operaciones.push_back(q.value(0).toLongLong());
        const QDate dia0 = QDate(2027, 1, 1);
        // The list of operations must not be empty, as its size is the divisor. Tasks start one
        // day later every three operations and their cards cover up to five consecutive days: card
        // index 10 goes to the eleventh operation on day 10 / 3 + 10 % 5 = 3, which is 4 January
        // 2027.
        escribirFichas(
            c, 0, fichas, kPlan, [&](int i) { return operaciones[std::size_t(i) % operaciones.size()]; },
            [&](int i) { return dia0.addDays(int(std::size_t(i) % operaciones.size()) / 3 + i % 5); },
            [](int i) { return 1 + i % 500; });
        c.execRaw(QStringLiteral("ANALYZE"));
        idMaximo = db::values::toInt(c.scalar(db::SqlStatement("SELECT MAX(IdTask) FROM GANTT_TAREAS")));
    }
    // An operation of the 19th chapter's second work unit.
    static constexpr qint64 kTarea = kPlan * 1000 + 518;
    // The card both sides save. Its date is later than that of any card in the load, so it moves
    // the end of its task, of the two tasks above it and of the summary row.
    static followup::FichaPresencia nueva()
    {
        followup::FichaPresencia f;
        f.fecha = QDate(2028, 6, 1);
        f.obrero = 7;
        f.categoria = QStringLiteral("OPERARIO");
        f.proyecto = kPlan;
        f.refTrabajo = int(kTarea);
        f.entSalAM = QStringLiteral("08:00/13:00");
        f.horas = 5;
        // 5 hours at 10.125 make 50.625, exactly halfway between two cents, so a difference in
        // rounding between the two sides would show in the amount.
        f.precioH = 10.125;
        f.horasExtras = 2;
        f.precioHE = 15;
        f.horasFalta = 1.5;
        return f;
    }
    // What a save wrote: the card and the dates of its chain and of the summary row; then the
    // card is taken out, so that the next side stores the same.
    bench::Outcome escritoYDeshecho()
    {
        bench::Outcome o;
        // The card just saved is the one with the highest number, since a save takes the maximum
        // plus one and nothing else is inserted meanwhile.
        const int numero = db::values::toInt(c.scalar(db::SqlStatement("SELECT MAX(NUMFICHA) FROM BD_PRESENCIA")));
        db::SqlStatement s("SELECT IMPORTE_H * 100, SEMANA FROM BD_PRESENCIA WHERE NUMFICHA = :1");
        QSqlQuery q = c.exec(s.bind("1", numero));
        q.next();
        // The amount is compared in whole cents. The week key enters only as the length of its
        // text.
        o.add("card", numero).add("amount", std::llround(q.value(0).toDouble())).add("week", q.value(1).toString().size());
        // The read is closed before the next statements, among them the DELETE on this same table.
        q.finish();
        db::SqlStatement t("SELECT taActualStart, taActualStop, DuracionTarea, IncidenciaABS FROM GANTT_TAREAS "
                           "WHERE IdTask IN (:1, :2, :3, :4) ORDER BY IdTask");
        // The four rows are the operation, its work unit (515), its chapter (505) and the chart's
        // summary row. The ORDER BY makes their figures come out in the same sequence each time.
        QSqlQuery r = c.exec(t.bind("1", kTarea).bind("2", kPlan * 1000 + 515).bind("3", kPlan * 1000 + 505)
                                 .bind("4", idMaximo));
        while (r.next()) {
            o.add("start", gantt::dayNumber(db::values::toDateTime(r.value(0))))
                .add("stop", gantt::dayNumber(db::values::toDateTime(r.value(1))))
                .add("days", centesimas(db::values::toDouble(r.value(2))))
                .add("absence", centesimas(db::values::toDouble(r.value(3))));
        }
        r.finish();
        // Once the card is gone the next save gets the same number and finds no duplicate. The
        // task dates are left as written, since each save works them out again from the cards.
        c.execute(db::SqlStatement("DELETE FROM BD_PRESENCIA WHERE NUMFICHA = :1").bind("1", numero));
        return o;
    }
};

bench::Shared<PlanConFichas> planConFichas;

// The counting conditions of the task dates, by the task's level on a three-level chart.
const char *condicionNivel(int nivel)
{
    // A work unit counts the cards of its direct children, a chapter its own and those of two
    // levels below, and anything else only its own. The texts hold one, three and one markers, all
    // for the same task id; the caller counts them to know how many values to bind.
    switch (nivel) {
    case 1:
        return "where p.reftrabajo in (select idtask from gantt_tareas where taidparent = ?) ";
    case 0:
        return "where (p.reftrabajo = ?) or (p.reftrabajo in (select idtask from gantt_tareas where taidparent = ?)) or "
               "(p.reftrabajo in (select idtask from gantt_tareas where taidparent in "
               " (select idtask from gantt_tareas where taidparent = ?)))";
    default:
        return "where p.reftrabajo = ?";
    }
}

// The bare side repeats a save step by step: check for a duplicate, number the card, insert it,
// then work out the dates of its task, the two above it and the summary row. Both sides read back
// what they wrote and remove the card outside their laps.
void BM_GuardarFichaPlan999(benchmark::State &state)
{
    PlanConFichas &f = planConFichas();
    db::Connection &c = f.c;
    QSqlDatabase bare = c.database();
    const bool postgres = c.engine() == db::Engine::PostgreSQL;
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            followup::FichaPresencia x = PlanConFichas::nueva();
            const followup::ClavesPeriodo k = followup::Claves_Periodo(x.fecha);
            // Dates are stored as the date-time of a whole day number, the form escritoYDeshecho()
            // turns back into day numbers.
            const auto dia = [&](const QDate &d) { return c.toBindValue(gantt::dateTimeOfDay(gantt::dayNumber(d))); };
            const auto preparada = [&](const QString &sql, const QVariantList &valores) {
                // The query is returned while still open so that the caller can read its rows. A
                // caller that ignores the result destroys it at once, which closes it.
                auto q = std::make_unique<QSqlQuery>(bare);
                q->setForwardOnly(true);
                q->prepare(sql);
                for (const QVariant &v : valores)
                    q->addBindValue(v);
                if (!q->exec())
                    throw std::runtime_error(q->lastError().text().toStdString());
                return q;
            };
            // Reads the first column of the first row. No row gives 0, and so does a null, which
            // makes MAX over an empty table usable: the first card would be number 0 + 1.
            const auto entero = [&](const QString &sql, const QVariantList &valores) {
                auto q = preparada(sql, valores);
                return q->next() ? q->value(0).toLongLong() : 0;
            };
            lap.start();
            bare.transaction();
            // This lock exists only in PostgreSQL and is released when the transaction ends. It
            // must come before the duplicate check and the numbering, so that two sessions asking
            // for the same lock cannot both pass the check or take the same number.
            if (postgres)
                preparada(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"), {0x50524553, 0x46494348});
            // A card is a duplicate when date, worker and project match and so does the task, or
            // the annex number for annex cards. The two bound false values select the task branch.
            // The last value excludes the card being edited; a new one passes 0, which no stored
            // card has.
            if (entero(QStringLiteral("SELECT COUNT(*) FROM BD_PRESENCIA WHERE FECHA = ? AND OBRERO = ? AND PROYECTO = ? "
                                      "AND ((REFTRABAJO = ? AND ? = FALSE) OR (NUMPARTIDAANEXA = ? AND ? = TRUE)) "
                                      "AND NUMFICHA <> ?"),
                       {c.toBindValue(x.fecha), x.obrero, x.proyecto, x.refTrabajo, false, QString(), false, 0})
                != 0)
                throw std::runtime_error("a duplicate card");
            const qint64 numero = entero(QStringLiteral("SELECT MAX(NUMFICHA) FROM BD_PRESENCIA"), {}) + 1;
            const double importeH = core::RedondearValor(x.precioH * x.horas, 100);
            const double importeHE = core::RedondearValor(x.precioHE * x.horasExtras, 100);
            // 27 values in the column order of kInsertarFicha, the same text the fixtures load
            // their cards with.
            preparada(QLatin1String(kInsertarFicha),
                      {numero, c.toBindValue(x.fecha), x.obrero, x.categoria, x.proyecto, x.refTrabajo, x.entSalAM,
                       QString(), x.horas, x.flagHN, x.precioH, importeH, QString(), x.horasExtras, x.flagHE, x.precioHE,
                       importeHE, 0.0, QString(), x.horasFalta, k.semana, k.mes, k.quincena, QString(), false, QString(),
                       QString()});
            // The recomputation: the chart's summary row and depth, the task's chain, each
            // link's range, then the summary row's.
            const qint64 resumen =
                entero(QStringLiteral("SELECT MAX(idTask) FROM GANTT_TAREAS WHERE taIdProject = ?"), {x.proyecto});
            // The depth is read and dropped. condicionNivel() is already written for three levels,
            // but the query belongs to the work being compared.
            entero(QStringLiteral("select max(NivelTarea) from gantt_tareas where taidproject = ?"), {x.proyecto});
            const QString padreDe = QStringLiteral("SELECT TaidParent FROM GANTT_TAREAS WHERE IdTask = ?");
            // Climbs two links: operation 518 gives work unit 515, and that gives chapter 505.
            const qint64 padre = entero(padreDe, {x.refTrabajo});
            const qint64 abuelo = entero(padreDe, {padre});
            // Descending ids put the operation first and its chapter last, because in this plan
            // the parents have lower ids than their children.
            auto cadena = preparada(QStringLiteral("select IdTask, NivelTarea from gantt_tareas where (taidproject = ?) "
                                                   "and ((idTask = ?) or (idTask = ?) or (idTask = ?)) order by idTask desc"),
                                    {x.proyecto, x.refTrabajo, padre, abuelo});
            std::vector<std::pair<qint64, int>> tareas;
            while (cadena->next())
                tareas.emplace_back(cadena->value(0).toLongLong(), cadena->value(1).toInt());
            // The rows are copied out and the read closed before the loop starts updating the same
            // table.
            cadena.reset();
            const QString rango = QStringLiteral("select min(p.fecha), max(p.fecha), sum(p.horas_falta) from bd_presencia p ");
            const auto escribir = [&](qint64 id, const QVariant &desde, const QVariant &hasta, double ausencias,
                                      bool conAusencias) {
                // The stop is the day after the last card, so a task worked from 3 to 5 May runs
                // from the 3rd to the 6th and lasts 3 days. A single day of work lasts 1, and
                // weekends in between count.
                const QDate a = db::values::toDate(desde), b = db::values::toDate(hasta).addDays(1);
                QVariantList v{dia(a), dia(b), core::RedondearValor(double(a.daysTo(b)), 100)};
                if (conAusencias)
                    v << core::RedondearValor(ausencias, 100);
                // The id goes last because it belongs to the WHERE. The list has five values with
                // absences and four without, matching the two texts below.
                v << id;
                preparada(conAusencias ? QStringLiteral("UPDATE GANTT_TAREAS SET taActualStart = ?, taActualStop = ?, "
                                                        "DuracionTarea = ?, IncidenciaABS = ? WHERE IDTASK = ?")
                                       : QStringLiteral("UPDATE GANTT_TAREAS SET taActualStart = ?, taActualStop = ?, "
                                                        "DuracionTarea = ? WHERE IDTASK = ?"),
                          v);
            };
            for (const auto &[id, nivel] : tareas) {
                // The dates are emptied first and written again below, so each link of the chain
                // takes two updates. The range is read from the cards alone, so emptying the task
                // does not affect it.
                preparada(QStringLiteral("UPDATE GANTT_TAREAS SET taActualStart = NULL, taActualStop = NULL, "
                                         "DuracionTarea = 0 WHERE IDTASK = ?"),
                          {id});
                const QString condicion = QLatin1String(condicionNivel(nivel));
                // The id is repeated once per marker: three times for the chapter, once for the
                // other two.
                auto r = preparada(rango + condicion, QVariantList(condicion.count(u'?'), id));
                // An aggregate without GROUP BY returns exactly one row, so the result of next()
                // needs no check.
                r->next();
                escribir(id, r->value(0), r->value(1), r->value(2).toDouble(), true);
            }
            // The summary row spans all the cards of the project, annexes included. Its absences
            // are not calculated: the 0 only fills the third column, and the last argument below
            // leaves IncidenciaABS untouched.
            auto r = preparada(QStringLiteral("select min(p.fecha), max(p.fecha), 0 from bd_presencia p where p.proyecto = ?"),
                               {x.proyecto});
            r->next();
            escribir(resumen, r->value(0), r->value(1), 0, false);
            // Closes the last read before the commit.
            r.reset();
            bare.commit();
            lap.stop();
            return f.escritoYDeshecho();
        },
        [&](bench::Lap &lap) {
            followup::FichaPresencia x = PlanConFichas::nueva();
            lap.start();
            // A refused card would leave nothing to compare, and the read-back would then delete a
            // card of the fixture, so the run stops here.
            if (followup::Guardar_Ficha(c, x) != followup::RechazoFicha::Ninguno)
                throw std::runtime_error("the card was refused");
            lap.stop();
            return f.escritoYDeshecho();
        });
}
BENCHMARK(BM_GuardarFichaPlan999)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// Both sides bring the granted hours of the parent tasks up to date and then list the tasks with
// the hours worked on them. Repeating the refresh gives the same values, so no round needs
// undoing.
void BM_HorasPlan999(benchmark::State &state)
{
    PlanConFichas &f = planConFichas();
    db::Connection &c = f.c;
    QSqlDatabase bare = c.database();
    bench::alternate(
        state,
        [&] {
            bare.transaction();
            QSqlQuery u(bare);
            // Each parent takes the sums of its direct children. A task without children has null
            // sums, so the WHERE is not met and it keeps its own hours; one positive sum is enough
            // for all three to be written.
            u.prepare(QStringLiteral(
                "UPDATE GANTT_TAREAS SET "
                "HorasConOp = (SELECT SUM(h.HorasConOp) FROM GANTT_TAREAS h WHERE h.TaidParent = GANTT_TAREAS.IdTask), "
                "HorasConAy = (SELECT SUM(h.HorasConAy) FROM GANTT_TAREAS h WHERE h.TaidParent = GANTT_TAREAS.IdTask), "
                "HorasConPe = (SELECT SUM(h.HorasConPe) FROM GANTT_TAREAS h WHERE h.TaidParent = GANTT_TAREAS.IdTask) "
                "WHERE TaIdProject = ? AND NivelTarea = ? AND ("
                "0 < (SELECT SUM(h.HorasConOp) FROM GANTT_TAREAS h WHERE h.TaidParent = GANTT_TAREAS.IdTask) OR "
                "0 < (SELECT SUM(h.HorasConAy) FROM GANTT_TAREAS h WHERE h.TaidParent = GANTT_TAREAS.IdTask) OR "
                "0 < (SELECT SUM(h.HorasConPe) FROM GANTT_TAREAS h WHERE h.TaidParent = GANTT_TAREAS.IdTask))"));
            // Work units go before chapters, because a chapter adds up the figures just written.
            // Three operations of 10 hours give their work unit 30, and two such units give the
            // chapter 60. The other way round the chapter would add the old values.
            for (int nivel : {1, 0}) {
                u.addBindValue(PlanConFichas::kPlan);
                u.addBindValue(nivel);
                if (!u.exec())
                    throw std::runtime_error(u.lastError().text().toStdString());
            }
            bare.commit();
            QSqlQuery q(bare);
            q.setForwardOnly(true);
            // The outer join gives one row per card, and a single row with null card columns for a
            // task without any, so that task is still counted.
            q.prepare(QStringLiteral(
                "select g.idtask, g.taidparent, g.taidproject, g.taDescription, g.NumPartida, g.HorasConOp, g.HorasConAy, "
                "g.HorasConPe, g.NivelTarea, p.categoria, (COALESCE(p.horas, 0) + COALESCE(p.horas_extras, 0)) as SumaHoras, "
                "g.taWork, g.FlagFinalizada, g.IncidenciaABS, g.IncidenciaPFM, g.IncidenciaCUT, g.IncidenciaEAT, "
                "g.IncidenciaFSE, g.IncidenciaPIT, p.fecha, p.numficha from GANTT_TAREAS g left outer join BD_PRESENCIA p "
                "on g.idtask = p.reftrabajo where g.taidproject = ? and g.NumPartida <> '' order by g.idtask, p.categoria"));
            q.addBindValue(PlanConFichas::kPlan);
            if (!q.exec())
                throw std::runtime_error(q.lastError().text().toStdString());
            std::int64_t tareas = 0, horas = 0, ultima = -1;
            QVariantList fila;
            while (q.next()) {
                fila.clear();
                // 21 is the number of columns selected; below, 0 is the task id, 9 the category
                // and 10 the hours.
                for (int i = 0; i < 21; ++i)
                    fila.append(q.value(i));
                // Counts a task when its id changes, which is correct only because the rows come
                // ordered by task id. The starting value of -1 matches no task.
                if (fila[0].toLongLong() != ultima) {
                    ultima = fila[0].toLongLong();
                    ++tareas;
                }
                // The category is trimmed because a fixed-width column would return it padded with
                // spaces.
                if (fila[9].toString().trimmed() == QLatin1String("OPERARIO"))
                    horas += centesimas(fila[10].toDouble());
            }
            return bench::Outcome().add("tasks", tareas).add("hours", horas);
        },
        [&] {
            // The refresh comes first, so that the calculation reads the parents' hours already
            // brought up to date.
            followup::Actualizar_Horas_Concedidas(c, PlanConFichas::kPlan);
            const std::vector<followup::FilaHoras> filas =
                followup::Calcular_Horas_Tareas(c, PlanConFichas::kPlan, followup::VarianteHoras::ManoObra);
            // The calculation returns its rows in a list, and an empty one means the plan was not
            // read at all, so it is treated as an error.
            if (filas.empty())
                throw std::runtime_error("no task listed");
            std::int64_t horas = 0;
            for (const followup::FilaHoras &x : filas)
                horas += centesimas(x.espejo(x.totalEmpleadas));
            return bench::Outcome().add("tasks", filas.size()).add("hours", horas);
        });
}
BENCHMARK(BM_HorasPlan999)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] {
        // The fixtures are globals that would otherwise last until after main ends. This function
        // releases all three; some may already be gone, since the yearly summary benchmark
        // releases the first one itself.
        semanas.reset();
        planConFichas.reset();
        anio.reset();
    }, {{"BM_AbrirControlPresencia", 2.0}, {"BM_GuardarFichaPlan999", 3.0}, {"BM_HorasPlan999", 2.0},
        {"BM_ResumenSemanasAnio", 2.0}, {"BM_ImprimirResumenSemanas", 2.0}, {"BM_ImprimirControlObrero", 2.0}});
}
