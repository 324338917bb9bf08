// Restoring the copy (data and index files) of a project of 100,000 budget lines against the
// least the same writes need: one transaction of plain prepared INSERTs of 64 rows each (fewer
// for the widest tables, as many as the engine takes) of the same rows, already in memory and in
// the form they are bound in. The restore's peak memory is reported beside the process's resting size: it must
// stay under twice that plus 50 MB.
#include "benchcore.h"
#include "insercionmultiple.h"
#include "pair.h"
#include "ratioreporter.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/scripteddialogs.h"
#include "projects/copias/copiaformato.h"
#include "projects/copias/copiatabla.h"
#include "projects/copias/tfrm_copiar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <malloc.h>

namespace {

using namespace kuvo;
using Formato = projects::CopiaFormato;

// A smoke run copies 2,000 lines.
const int kLineas = bench::sized(100000, 2000);
// At 100 lines a chapter, the full run makes 1,000 chapters and a smoke run of 2,000 lines makes
// 20.
constexpr int kLineasPorCapitulo = 100;

// VmRSS or VmHWM of this process, in MB.
double memoria(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    // The field name is passed with its colon, and what follows it is padding, a number in kB and
    // the unit. A line with 204800 kB is cut down to "204800" and returned as 200 MB. A name that
    // is not found ends the process, so no false zero can enter the comparison.
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(campo))
            return l.mid(int(qstrlen(campo))).trimmed().split(' ').value(0).toDouble() / 1024;
    std::abort();
}

// From here on VmHWM is the peak of what follows.
void reiniciarPico()
{
    // Writing 5 here sets VmHWM back to the present resident size, not to zero. What the process
    // already holds therefore still counts towards the next peak.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (!f.open(QIODevice::WriteOnly) || f.write("5") != 1)
        std::abort();
}

const QList<db::ColumnDecl> &columnasDe(const char *tabla)
{
    // The table pointer is used unchecked, so `tabla` must be a table the schema declares. The
    // result is a reference into that declaration, not a list built here.
    return db::SchemaRegistry::instance().table(QString::fromLatin1(tabla))->columns;
}

// The index found here is later used on rows of values, so it holds only while those rows keep the
// order of `columnas`. Case is ignored, because the declared name and the key name may be spelled
// differently.
int posicion(const QList<db::ColumnDecl> &columnas, const char *columna)
{
    for (qsizetype i = 0; i < columnas.size(); ++i)
        if (columnas[i].name.compare(QLatin1String(columna), Qt::CaseInsensitive) == 0)
            return int(i);
    std::abort();
}

// The constructor fills project 1, copies it to two files once and then measures the resting
// memory. Each round restores from those files or inserts the same rows bare, reads the outcome
// with resultado() and clears it with borrar(), so the database is back at project 1 before the
// next side runs.
struct Fixture : bench::BenchCore {
    // Registered as the program's dialogs through a plain pointer, so it has to stay alive until
    // the destructor sets that pointer back to null.
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<projects::TFrm_Copiar> copiar;
    // Paths of the copy's two files, written once in the constructor and read again by each
    // restore.
    QString kvo, dat;
    // Resident size in MB once the constructor's work is over; the memory limit is worked out from
    // it.
    double reposo = 0;

    Fixture()
    {
        ui::setDialogs(&dialogos);
        // Nobody is there to close a window, so a dialog the script does not expect prints its
        // text and ends the run.
        dialogos.setFailureHook([](const QString &m) {
            std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(m));
            std::abort();
        });
        db::Connection &c = dm->dbKuvoConst2();
        {
            // One transaction spans the whole load, and its block closes before the project is
            // opened and copied.
            db::Transaction tx(c);
            c.execute(db::SqlStatement(
                "INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, TIPUSPRESUPTO, GV_TOTAL, PC_BFO, PC_GG, "
                "OBSERVACIONES, ELIMINADO) VALUES (1, 'P1', 'Bloque de 240 viviendas', 'EUR', 1, 185000, 6, 13, "
                "'Obra de nueva planta', FALSE)"));
            db::SqlStatement capitulo("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, "
                                      "CODPARTAUSER, ESANEXO) VALUES (1, :a, 'B01', 'C01', :t, :u, FALSE)");
            db::SqlStatement linea(
                "INSERT INTO REN_PROY (IDPROYECT, NUMREG, CODPROY, PARTIDA, Tipus, CodPartA, CodPartB, CodPartC, "
                "CODKUVO, UNIDAD, TEXTO, OPMEMO, MEDICION, T_PRECIO_UD, T_COSTE_MO, T_COSTE_MAT, T_PRESUPTO, "
                "TpcCRBfo, PHORA_OP, PHORA_AY, PHORA_PE, CoefMOEstimat, EsManual, CodPartUser) "
                "VALUES (1, :n, 'P1', 'A', 5, :a, 1, :c, :k, 'm2', :t, :memo, :med, :pud, :mo, :mat, :pres, 6, "
                "21.4, 17.9, 16.2, 0.35, :man, :u)");
            db::SqlStatement medicion("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, CODPROY, DESCRIP, PIGUAL, "
                                      "LARGO, ANCHO, ALTO, TOTAL, ESMEDICIO) "
                                      "VALUES (1, :n, 1, 'P1', 'Planta baja', 2, :l, 0.5, 1, :tot, TRUE)");
            for (int n = 1; n <= kLineas; ++n) {
                const int a = 1 + (n - 1) / kLineasPorCapitulo;
                if ((n - 1) % kLineasPorCapitulo == 0)
                    c.execute(capitulo.bind("a", a)
                                  .bind("t", QStringLiteral("Capítulo %1").arg(a))
                                  .bind("u", QString::number(a)));
                const double med = 1 + n % 97;
                linea.bind("n", n).bind("a", a).bind("c", n);
                linea.bind("k", QStringLiteral("E%1").arg(n % 5000, 7, 10, QLatin1Char('0')));
                linea.bind("t", QStringLiteral("Fábrica de ladrillo cerámico, partida %1").arg(n));
                // One line in ten carries a memo and the others bind NULL, so the copy has to
                // carry both long texts and missing ones.
                linea.bind("memo", n % 10 == 0 ? QVariant(QStringLiteral("Incluye replanteo, nivelación y limpieza."))
                                               : QVariant());
                linea.bind("med", med).bind("pud", 18.75).bind("mo", 7.5).bind("mat", 11.25).bind("pres", med * 18.75);
                linea.bind("man", n % 2 == 0).bind("u", QStringLiteral("%1.%2").arg(a).arg(n));
                c.execute(linea);
                // One line in ten also gets a measurement row. Its factors agree with its total: 2
                // × length × 0.5 × 1 is the length itself, which is the line's quantity.
                if (n % 10 == 0)
                    c.execute(medicion.bind("n", n).bind("l", med).bind("tot", med));
            }
        }
        dm->perfilTb().open();
        // Comprimir_Proyecto is given only the two file paths, so the project table is placed on
        // project 1 before it is called.
        dm->perfilTb().locate(QStringLiteral("idProyect"), {1});
        copiar = std::make_unique<projects::TFrm_Copiar>();
        kvo = database.filePath(QStringLiteral("copia.kvo"));
        dat = database.filePath(QStringLiteral("copia.dat"));
        // The answer is queued before the call, because the message comes up while the copy is
        // running and would otherwise count as unexpected.
        dialogos.answerMessage(ui::Answer::Ok, QStringLiteral("COPIA DEL PROYECTO FINALIZADA"));
        copiar->Comprimir_Proyecto(kvo, dat);
        // Every restore makes a new project: with the original marked deleted, none asks first.
        c.execute(db::SqlStatement("UPDATE PROYECT SET ELIMINADO = TRUE"));
        // Measured last, with the project table open and the copy form built, so that the limit
        // rests on what the program holds when idle.
        reposo = memoria("VmRSS:");
    }

    ~Fixture()
    {
        // The form goes first, while the data module it works with still exists. The global
        // dialogs pointer is cleared last, just before `dialogos` itself is destroyed as a member.
        copiar.reset();
        dm.reset();
        ui::setDialogs(nullptr);
    }

    // What a side wrote as project `id`: the rows of each restored table and two amounts.
    bench::Outcome resultado(int id)
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::Outcome o;
        for (const Formato::Tabla &t : Formato::tablas())
            if (t.seRestaura) {
                QSqlQuery q = c.exec(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :id")
                                                          .arg(QString::fromLatin1(t.origen), QString::fromLatin1(t.clave)))
                                         .bind(QStringLiteral("id"), id));
                // A count that yields no row is recorded as -1, which cannot be mistaken for an
                // empty table.
                o.add(t.origen, q.next() ? q.value(0).toLongLong() : -1);
            }
        // Amounts are added as whole Money units, row by row. Integer sums do not depend on the
        // order in which the rows arrive, as a sum of doubles could.
        const auto suma = [&](const char *sql) {
            QSqlQuery q = c.exec(db::SqlStatement(QString::fromLatin1(sql)).bind(QStringLiteral("id"), id));
            std::int64_t unidades = 0;
            while (q.next())
                unidades += Money::fromDouble(q.value(0).toDouble()).units();
            return unidades;
        };
        o.add("T_PRESUPTO", suma("SELECT T_PRESUPTO FROM REN_PROY WHERE IDPROYECT = :id"));
        o.add("GV_TOTAL", suma("SELECT GV_TOTAL FROM PROYECT WHERE IDPROYECT = :id"));
        o.add("REN_MEDI TOTAL", suma("SELECT TOTAL FROM REN_MEDI WHERE IDPROYECT = :id"));
        // A sample of lines: their codes, texts and quantities, not only how many there are.
        QSqlQuery q = c.exec(db::SqlStatement("SELECT NUMREG, CODKUVO, TEXTO, CodPartUser, MEDICION FROM REN_PROY "
                                              "WHERE IDPROYECT = :id AND NUMREG % 97 = 1 ORDER BY NUMREG")
                                 .bind(QStringLiteral("id"), id));
        QString muestra;
        while (q.next())
            muestra += QStringLiteral("%1|%2|%3|%4|%5\n")
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString())
                           .arg(q.value(4).toDouble());
        o.add("sample length", muestra.size());
        // The seed is fixed at 0, so equal texts give equal hashes. The remainder keeps the value
        // below 2^52, within what a double holds exactly.
        o.add("sample hash", qHash(muestra, 0) % (std::uint64_t(1) << 52));
        const QVariantList proyecto = c.firstRow(
            db::SqlStatement("SELECT CODPROY, DESCRIP, OBSERVACIONES FROM PROYECT WHERE IDPROYECT = :id").bind(QStringLiteral("id"), id));
        // The separators keep text that slips from one field into the next from going unnoticed:
        // "ab" and "c" would otherwise join to the same string as "a" and "bc".
        o.add("project texts", qHash(proyecto.value(0).toString() + u'|' + proyecto.value(1).toString() + u'|'
                                         + proyecto.value(2).toString(),
                                     0)
                                   % (std::uint64_t(1) << 52));
        return o;
    }

    // What a restore or the bare inserts left, gone again before the next one.
    void borrar(int id)
    {
        db::Connection &c = dm->dbKuvoConst2();
        // The deletions from the different tables form one transaction. Project 1 is untouched as
        // long as `id` is the number of a restored project.
        db::Transaction tx(c);
        for (const Formato::Tabla &t : Formato::tablas())
            if (t.seRestaura)
                c.execute(db::SqlStatement(QStringLiteral("DELETE FROM %1 WHERE %2 = :id")
                                               .arg(QString::fromLatin1(t.origen), QString::fromLatin1(t.clave)))
                              .bind(QStringLiteral("id"), id));
    }
};

bench::Shared<Fixture> fixture;

// The rows of the restored tables as the copy holds them, in memory, each value as it is bound.
struct Filas {
    // `columnas` and each row of `filas` share one order, and `clave` is the position of the
    // project key in both.
    struct Tabla {
        QString nombre;
        QStringList columnas;
        int clave;
        std::vector<QVariantList> filas;
    };
    std::vector<Tabla> tablas;

    explicit Filas(db::Connection &c)
    {
        for (const Formato::Tabla &t : Formato::tablas()) {
            if (!t.seRestaura)
                continue;
            const QList<db::ColumnDecl> &columnas = columnasDe(t.origen);
            const QString lista = projects::CopiaTabla::listaColumnas(columnas);
            // The names are split on the same ", " that has to separate them in the SELECT list.
            // `clave` is looked up in the schema's columns, so both lists must run in the same
            // order.
            Tabla out{QString::fromLatin1(t.origen), lista.split(QStringLiteral(", ")), posicion(columnas, t.clave), {}};
            QSqlQuery q = c.exec(db::SqlStatement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1")
                                                      .arg(lista, QString::fromLatin1(t.origen),
                                                           QString::fromLatin1(t.clave))));
            while (q.next()) {
                QVariantList fila;
                // Normalising and converting happen here, before the clock starts, so the bare
                // side's time covers binding and inserting but not this work.
                for (qsizetype k = 0; k < columnas.size(); ++k)
                    fila << c.toBindValue(db::values::normalise(q.value(int(k)), db::fieldTypeFor(columnas[k].type)));
                out.filas.push_back(fila);
            }
            tablas.push_back(std::move(out));
        }
    }

    // Every row under the new key, many rows an INSERT, through plain QSqlQuery.
    static void insertar(QSqlDatabase db, const Tabla &t, int id)
    {
        bench::InsercionMultiple insercion(db, t.nombre, t.columnas);
        // The loop copies each row on purpose: the key is overwritten with the new project number,
        // while the stored rows keep theirs.
        for (QVariantList fila : t.filas) {
            fila[t.clave] = id;
            insercion.add(fila);
        }
        // Sends the rows that did not fill a last statement. At 64 rows a statement, a table of
        // 1,000 rows makes 15 full ones and leaves 40 for this call.
        insercion.flush();
    }
};

void BM_RestaurarCopia(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    double pico = 0;
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // Declared outside the block because the number is still needed after the rows in
            // memory have been freed.
            int id = 0;
            {
                // Read for every round and freed after it, so that the restore's peak never
                // holds the bare side's copy of the rows.
                Filas filas(c);
                QSqlDatabase db = c.database();
                lap.start();
                QSqlQuery siguiente(db);
                // Finding the next project number is part of the timed work. COALESCE makes the
                // result 1 if the table has no projects.
                if (!siguiente.exec(QStringLiteral("SELECT COALESCE(MAX(IDPROYECT), 0) + 1 FROM PROYECT"))
                    || !siguiente.next())
                    throw std::runtime_error("the next project number was not read");
                id = siguiente.value(0).toInt();
                siguiente.finish();
                if (!db.transaction())
                    throw std::runtime_error("the bare transaction did not start");
                for (const Filas::Tabla &t : filas.tablas)
                    Filas::insertar(db, t, id);
                if (!db.commit())
                    throw std::runtime_error("the bare transaction was not committed");
                lap.stop();
            }
            // The freed rows back to the system: the process's size is the program's again.
            ::malloc_trim(0);
            const bench::Outcome o = f.resultado(id);
            f.borrar(id);
            return o;
        },
        [&](bench::Lap &lap) {
            f.dialogos.answerMessage(ui::Answer::Ok, QStringLiteral("Proyecto Restaurado."));
            reiniciarPico();
            lap.start();
            const std::optional<int> nuevo = f.copiar->DesComprimir_Proyecto(f.kvo, f.dat);
            lap.stop();
            // The peak is read before resultado() runs its queries, so they do not count towards
            // it. The highest value over the rounds is kept.
            pico = std::max(pico, memoria("VmHWM:"));
            if (!nuevo)
                throw std::runtime_error("the copy was not restored");
            const bench::Outcome o = f.resultado(*nuevo);
            f.borrar(*nuevo);
            return o;
        });
    // With a resting size of 100 MB the limit is 250 MB. A peak equal to the limit already fails,
    // and an error reported earlier is not replaced.
    const double limite = 2 * f.reposo + 50;
    state.counters["reposo_MB"] = f.reposo;
    state.counters["pico_MB"] = pico;
    state.counters["limite_MB"] = limite;
    if (pico >= limite && !state.error_occurred())
        state.SkipWithError("the restore's peak memory is above twice the resting size plus 50 MB");
}
BENCHMARK(BM_RestaurarCopia)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_RestaurarCopia", 2}});
    // The fixture is a global and would otherwise outlive `app`. It is released here, while the
    // application object its form and dialogs rely on still exists.
    fixture.reset();
    return status;
}
