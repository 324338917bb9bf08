// A FIEBDC-3 file of 50,000 concepts (1,000 chapters, 10,000 items, 39,000 components, 200,000
// decomposition lines, long texts on a tenth) imported into a new base, against bare prepared
// INSERTs of 64 rows each of the same rows in one transaction; and the base removed, against three
// bare DELETEs of its rows. Then a layered fan-out at two sizes, to show the roll-up linear.
#include "abanicobc3.h"
#include "benchcore.h"
#include "insercionmultiple.h"
#include "pair.h"
#include "ratioreporter.h"
#include "platform/db/transaction.h"
#include "pricedb/fiebdc/importadorbc3.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using namespace kuvo;

// A smoke run imports a file of a fiftieth of that.
const int Capitulos = bench::sized(1000, 20);
// Fixes which items belong to a chapter: c owns the items from c * 10 up to, but not including, (c
// + 1) * 10, and dividing an item's number by 10 gives its chapter back.
constexpr int PartidasPorCapitulo = 10;
const int Partidas = Capitulos * PartidasPorCapitulo;
// With 1,000 chapters and 10,000 items this makes 50,000 concepts besides the root; in a smoke run
// 20 + 200 + 780 = 1,000, a fiftieth.
const int Componentes = bench::sized(39000, 780);
// 10,000 items of 20 lines give the 200,000 decomposition lines.
constexpr int LineasPorPartida = 20;
// The base number the bare side writes.
constexpr int BaseDesnuda = 900;

// The letter keeps the three kinds of code from colliding. The width is a minimum: a larger number
// makes a longer code and is not cut.
QString codigoCapitulo(int i) { return QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')); }
QString codigoPartida(int i) { return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')); }
QString codigoComponente(int i) { return QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')); }
int componenteDe(int partida, int linea) { return (partida * LineasPorPartida + linea * 7) % Componentes; }
// Eighty copies: for n = 1 that is 14 characters by 80, 1,120 in all.
QString textoLargo(int n) { return QStringLiteral("Texto largo %1.").arg(n).repeated(80); }

struct Fixture : bench::BenchCore {
    QByteArray fichero;

    Fixture()
    {
        // The double # marks the root concept and a single one a chapter; the codes are stored
        // without them, which is why the bare side writes plain OBRA.
        QString t = QStringLiteral("~V|KUVO|FIEBDC-3/2020|Generador||ANSI|\n~C|OBRA##||Base generada|0||0|\n");
        int concepto = 0;
        // Gives a text to the first concept, the eleventh and so on. The counter has already moved
        // when the text is made, so they carry the numbers 1, 11, 21. The root is not counted.
        // insertarDesnudo repeats this count, so both must go through chapters, items and
        // components in the same order.
        const auto texto = [&](const QString &codigo) {
            if (concepto++ % 10 == 0)
                t += QStringLiteral("~T|%1|%2|\n").arg(codigo, textoLargo(concepto));
        };
        // The root's decomposition grows along with the chapters and is written after the last of
        // them.
        QString raiz = QStringLiteral("~D|OBRA##|");
        for (int c = 0; c < Capitulos; ++c) {
            t += QStringLiteral("~C|%1#||Capítulo %2|0||0|\n").arg(codigoCapitulo(c)).arg(c);
            texto(codigoCapitulo(c));
            raiz += codigoCapitulo(c) + QStringLiteral("#\\1\\1\\");
            QString d = QStringLiteral("~D|%1#|").arg(codigoCapitulo(c));
            for (int p = c * PartidasPorCapitulo; p < (c + 1) * PartidasPorCapitulo; ++p)
                d += codigoPartida(p) + QStringLiteral("\\1\\1\\");
            t += d + QStringLiteral("|\n");
        }
        t += raiz + QStringLiteral("|\n");
        for (int p = 0; p < Partidas; ++p) {
            t += QStringLiteral("~C|%1|m2|Partida %2|100||0|\n").arg(codigoPartida(p)).arg(p);
            texto(codigoPartida(p));
            QString d = QStringLiteral("~D|%1|").arg(codigoPartida(p));
            // Factor 1 and yield 1.5, the same values the bare side puts in FACTOR and
            // RENDIMIENTO.
            for (int l = 0; l < LineasPorPartida; ++l)
                d += codigoComponente(componenteDe(p, l)) + QStringLiteral("\\1\\1.5\\");
            t += d + QStringLiteral("|\n");
        }
        for (int k = 0; k < Componentes; ++k) {
            // Price and type vary with the number: component 4 costs 5 and has type 2. The bare
            // rows hold the type times ten, here 20.
            t += QStringLiteral("~C|%1|h|Componente %2|%3||%4|\n")
                     .arg(codigoComponente(k))
                     .arg(k)
                     .arg(1 + k % 50)
                     .arg(1 + k % 3);
            texto(codigoComponente(k));
        }
        // The header declares ANSI, so an accented letter such as the one in Capítulo has to be a
        // single byte; UTF-8 would write two.
        fichero = t.toLatin1();
    }

    // The rows the import writes, written by bare prepared INSERTs of many rows each.
    void insertarDesnudo()
    {
        db::Connection &c = dm->dbKuvoConst2();
        // One transaction around all the rows; a commit for each statement would make the bare
        // side slow and the ratio flattering.
        db::Transaction tx(c);
        // A statement that fails to prepare or run throws, since a bare side that wrote fewer rows
        // would still yield a time.
        const auto preparar = [&c](const char *sql) {
            QSqlQuery q(c.database());
            if (!q.prepare(QString::fromLatin1(sql)))
                throw std::runtime_error(q.lastError().text().toStdString());
            return q;
        };
        const auto ejecutar = [](QSqlQuery &q, const QVariantList &v) {
            for (int i = 0; i < v.size(); ++i)
                q.bindValue(i, v.at(i));
            if (!q.exec())
                throw std::runtime_error(q.lastError().text().toStdString());
        };
        QSqlQuery bd = preparar("INSERT INTO BD_FIEBDCBD (ID, IDEXTERNO, PROPIEDAD, VERSION, JUEGOCARACTERES, "
                                "DESCRIPCION, DIVISA, PLIEGOS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        ejecutar(bd, {BaseDesnuda, QStringLiteral("OBRA"), QStringLiteral("KUVO"), QStringLiteral("FIEBDC-3/2020"),
                      QStringLiteral("ANSI"), QStringLiteral("Base generada"), QString(), QString()});
        // The values in fila follow this list of columns by position, so a column added here needs
        // its value at the same place there.
        bench::InsercionMultiple nodo(
            c.database(), QStringLiteral("BD_FIEBDCNODOS"),
            QStringLiteral("IDBD, CODIGO, CODIGOPADRE, RESUMEN, TEXTO, DESCRIPCION, TIPONODO, UNIDAD, PRECIO, TIPO, "
                           "PARAMETRICA, REND_MO, CostUdMedAux, CostUdMo, CostUdMat, CostUdMaq, FICHEROSGRAFICOS, "
                           "FICHEROSADJUNTOS")
                .split(QStringLiteral(", ")));
        bench::InsercionMultiple linea(c.database(), QStringLiteral("BD_FIEBDCHOJAS"),
                                       QStringLiteral("IDBD, CODIGO, CODIGOPADRE, RESUMEN, TEXTO, DESCRIPCION, UNIDAD, "
                                                      "PRECIO, TIPO, FACTOR, RENDIMIENTO, PARAMETRICA, FICHEROSGRAFICOS, "
                                                      "FICHEROSADJUNTOS")
                                           .split(QStringLiteral(", ")));
        // A concept's texts once, beside its node: the description only where it is not the long text.
        bench::InsercionMultiple textos(c.database(), QStringLiteral("BD_FIEBDCTEXTOS"),
                                        QStringLiteral("IDBD, CODIGO, TEXTO, DESCRIPCION, PARAMETRICA").split(QStringLiteral(", ")));
        int concepto = 0;
        const auto texto = [&]() { return concepto++ % 10 == 0 ? textoLargo(concepto) : QString(); };
        // Writes a concept as two rows, the node and its texts. The node's own TEXTO and
        // DESCRIPCION stay NULL. With a long text the texts row holds it and no description;
        // without one the summary becomes the description.
        const auto fila = [&](const QString &codigo, const QString &padre, const QString &resumen, int tipoNodo,
                              const QString &unidad, double precio, int tipo, const QString &t) {
            nodo.add({BaseDesnuda, codigo, padre, resumen, QVariant(), QVariant(), tipoNodo, unidad, precio, tipo,
                      QVariant(), 0.0, 0.0, 0.0, 0.0, 0.0, QString(), QString()});
            textos.add({BaseDesnuda, codigo, t.isEmpty() ? QVariant() : QVariant(t), t.isEmpty() ? QVariant(resumen) : QVariant(),
                        QVariant()});
        };
        // The root passes an empty text and does not call texto(), so the count of tenths starts
        // at the first chapter, as in the file.
        fila(QStringLiteral("OBRA"), QString(), QStringLiteral("Base generada"), 0, QString(), 0, 0, QString());
        for (int c = 0; c < Capitulos; ++c)
            fila(codigoCapitulo(c), QStringLiteral("OBRA"), QStringLiteral("Capítulo %1").arg(c), 0, QString(), 0, 0,
                 texto());
        for (int p = 0; p < Partidas; ++p) {
            // Item 25 goes under chapter 25 / 10 = 2, matching the ranges used for the file.
            fila(codigoPartida(p), codigoCapitulo(p / PartidasPorCapitulo), QStringLiteral("Partida %1").arg(p), 1,
                 QStringLiteral("m2"), 100, 0, texto());
            for (int l = 0; l < LineasPorPartida; ++l) {
                const int k = componenteDe(p, l);
                // A line repeats the summary, unit, price and type of its component, worked out
                // from k by the same formulas as the component's node below.
                linea.add({BaseDesnuda, codigoComponente(k), codigoPartida(p), QStringLiteral("Componente %1").arg(k),
                           QString(), QStringLiteral("Componente %1").arg(k), QStringLiteral("h"), double(1 + k % 50),
                           10 * (1 + k % 3), 1.0, 1.5, QString(), QString(), QString()});
            }
        }
        // The components hang from the root as nodes of type 1, so a base counts 10,000 + 39,000 =
        // 49,000 items.
        for (int k = 0; k < Componentes; ++k)
            fila(codigoComponente(k), QStringLiteral("OBRA"), QStringLiteral("Componente %1").arg(k), 1,
                 QStringLiteral("h"), 1 + k % 50, 10 * (1 + k % 3), texto());
        // Writes the rows that do not fill a group: 50,001 nodes in groups of 64 leave 17 over.
        // This has to come before the commit, or they would be missing from the base.
        nodo.flush();
        linea.flush();
        textos.flush();
        tx.commit();
    }

    // Serves both as the measured bare removal and as the clean-up after an import, hence a table
    // insertarDesnudo does not write. The row of the base itself goes last, after those that refer
    // to it by number.
    void borrarDesnudo(int base)
    {
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction tx(c);
        for (const char *sql : {"DELETE FROM BD_FIEBDCHOJAS WHERE IDBD = :b", "DELETE FROM BD_FIEBDCNODOS WHERE IDBD = :b",
                                "DELETE FROM BD_FIEBDCTEXTOS WHERE IDBD = :b", "DELETE FROM BD_FIEBDCIMPORTADAS WHERE IDBD = :b",
                                "DELETE FROM BD_FIEBDCBD WHERE ID = :b"})
            c.execute(db::SqlStatement(sql).bind("b", base));
        tx.commit();
    }

    // What a base holds: its rows, the lines' kinds and the texts' length.
    bench::Outcome base(int id)
    {
        db::Connection &c = dm->dbKuvoConst2();
        // SUM over no rows is NULL, which toLongLong turns into 0, so a removed base reads as zero
        // under each label.
        const auto n = [&](const char *sql) { return c.scalar(db::SqlStatement(sql).bind("b", id)).toLongLong(); };
        return bench::Outcome()
            .add("bases", n("SELECT COUNT(*) FROM BD_FIEBDCBD WHERE ID = :b"))
            .add("nodes", n("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b"))
            .add("items", n("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 1"))
            .add("lines", n("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = :b"))
            .add("kinds", n("SELECT SUM(TIPO) FROM BD_FIEBDCHOJAS WHERE IDBD = :b"))
            .add("texts", n("SELECT SUM(LENGTH(TEXTO)) FROM BD_FIEBDCTEXTOS WHERE IDBD = :b"))
            .add("descriptions", n("SELECT COUNT(*) FROM BD_FIEBDCTEXTOS WHERE IDBD = :b AND DESCRIPCION IS NOT NULL"));
    }
};

bench::Shared<Fixture> fixture;

// The roll-up grows with the lines: a fan-out of twice the width (four times the lines) takes
// at most 1.2 times four imports of the smaller one.
void BM_AbanicoBc3(benchmark::State &state)
{
    Fixture &f = fixture();
    // Veces matches the growth: twice the width means four times the lines, so four small imports
    // and a large one handle the same number and report equal outcomes.
    constexpr int Niveles = 6, Veces = 4;
    static const int Ancho = bench::sized(40, 8);
    // Static, so both files are made once and outside the laps.
    static const QByteArray pequeno = bench::abanicoBc3(Niveles, Ancho);
    static const QByteArray grande = bench::abanicoBc3(Niveles, 2 * Ancho);
    // Only the import is timed; the lap stops before the base is removed. The small side calls
    // this four times on the same lap, so its time is the sum of the four.
    const auto importar = [&f](const QByteArray &datos, bench::Lap &lap) {
        lap.start();
        const pricedb::ResultadoImportacionBc3 r
            = pricedb::ImportadorBc3(*f.dm).Importar_Datos(datos, QStringLiteral("abanico.bc3"), QString());
        lap.stop();
        // Number 0 stands for an import that made no base, and nothing could then be counted or
        // removed.
        if (r.base == 0)
            throw std::runtime_error("the fan-out did not import");
        const qint64 lineas = r.resumen.lineas;
        // Each import creates a new base; removing it keeps the tables from growing from one
        // import to the next.
        f.borrarDesnudo(r.base);
        return lineas;
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            qint64 lineas = 0;
            for (int i = 0; i < Veces; ++i)
                lineas += importar(pequeno, lap);
            return bench::Outcome().add("lines", lineas);
        },
        [&](bench::Lap &lap) { return bench::Outcome().add("lines", importar(grande, lap)); });
}
BENCHMARK(BM_AbanicoBc3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ImportarBc3(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            f.insertarDesnudo();
            lap.stop();
            // The rows are counted before they are deleted and after the lap, so the check costs
            // no time and does not find an empty base.
            bench::Outcome o = f.base(BaseDesnuda);
            f.borrarDesnudo(BaseDesnuda);
            return o;
        },
        [&](bench::Lap &lap) {
            lap.start();
            // The importer chooses the number of the base, so what follows uses r.base and not
            // BaseDesnuda.
            const pricedb::ResultadoImportacionBc3 r = pricedb::ImportadorBc3(*f.dm).Importar_Datos(
                f.fichero, QStringLiteral("generada.bc3"), QString());
            lap.stop();
            if (r.base == 0)
                throw std::runtime_error("the generated file did not import");
            bench::Outcome o = f.base(r.base);
            f.borrarDesnudo(r.base);
            return o;
        });
}
BENCHMARK(BM_ImportarBc3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_EliminarBaseBc3(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // Both sides remove the same rows, written anew by the same function before the lap,
            // so they differ only in how they delete.
            f.insertarDesnudo();
            lap.start();
            f.borrarDesnudo(BaseDesnuda);
            lap.stop();
            // The outcome of a full removal is zero under every label; rows left behind by either
            // side would show as a difference.
            return f.base(BaseDesnuda);
        },
        [&](bench::Lap &lap) {
            f.insertarDesnudo();
            lap.start();
            pricedb::ImportadorBc3(*f.dm).Eliminar_Base(BaseDesnuda);
            lap.stop();
            return f.base(BaseDesnuda);
        });
}
BENCHMARK(BM_EliminarBaseBc3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The import may take three times the bare INSERTs, the removal twice the bare DELETEs, and
    // the large fan-out 1.2 times the four small ones.
    const int status = bench::runBenchmarks(argc, argv, {{"BM_ImportarBc3", 3}, {"BM_EliminarBaseBc3", 2}, {"BM_AbanicoBc3", 1.2}});
    // Reset while app is still alive: the fixture is a global and would otherwise be destroyed
    // after the application, with its connection still open.
    fixture.reset();
    return status;
}
