#include "importacionfixture.h"
#include "limitememoria.h"
#include "matarhijo.h"

#include "platform/db/connection.h"
#include "pricedb/fiebdc/importadorbc3.h"
#include "pricedb/fiebdc/textosnodo.h"
#include "pricedb/regulacion/regulacionprecios.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

using Gravedad = IncidenciaBc3::Gravedad;
constexpr rlim_t MB = 1024 * 1024;

QByteArray n(qint64 v)
{
    return QByteArray::number(v);
}

// A chain C0 → C1 → … of that depth; closed into a cycle when asked.
QByteArray cadena(int profundidad, bool cerrada)
{
    QByteArray f = cabecera();
    for (int i = 0; i < profundidad; ++i)
        f += "~C|C" + n(i) + "|u|Eslabón|1||" + (i + 1 == profundidad ? "3" : "0") + "|\n";
    for (int i = 0; i + 1 < profundidad; ++i)
        f += "~D|C" + n(i) + "|C" + n(i + 1) + "\\1\\1\\|\n";
    if (cerrada)
        f += "~D|C" + n(profundidad - 1) + "|C0\\1\\1\\|\n";
    return f;
}

// Levels of items, each decomposed into every item of the next level.
QByteArray abanico(int niveles, int ancho)
{
    QByteArray f = cabecera();
    for (int v = 0; v < niveles; ++v)
        for (int i = 0; i < ancho; ++i)
            f += "~C|N" + n(v) + "_" + n(i) + "|u|Nivel|2||" + (v + 1 == niveles ? "3" : "0") + "|\n";
    for (int v = 0; v + 1 < niveles; ++v)
        for (int i = 0; i < ancho; ++i) {
            f += "~D|N" + n(v) + "_" + n(i) + "|";
            for (int j = 0; j < ancho; ++j)
                f += "N" + n(v + 1) + "_" + n(j) + "\\1\\1\\";
            f += "|\n";
        }
    return f;
}

// Child: imports the .bc3 of its first argument into the test's database, as the program
// does; with "escribiendo" it stops for good once the rows are being written, inside their
// transaction, and waits to be killed.
int importarHijo(const QStringList &args)
{
    const std::unique_ptr<core::TDBKUVO> dm = NucleoDelHijo();
    if (!dm)
        return 3;
    const bool pararEscribiendo = args.value(1) == QLatin1String("escribiendo");
    const ImportadorBc3::Progreso progreso = [&](qint64 posicion, qint64 total) {
        if (pararEscribiendo && posicion * 3 > total * 2 && posicion < total) {
            std::fputs("escribiendo\n", stdout);
            std::fflush(stdout);
            for (;;)
                ::pause();
        }
        return true;
    };
    const ResultadoImportacionBc3 r = ImportadorBc3(*dm).Importar(args.value(0), progreso);
    std::printf("hecho %d\n", r.base);
    std::fflush(stdout);
    return 0;
}
const bool hijoRegistrado = registerChild("importar-bc3", importarHijo);

TEST_F(ImportarBc3, AChainFarDeeperThanTheStackImportsAndItsCycleIsNamed)
{
    constexpr int Profundidad = 20000;
    const LimiteMemoria limite(768 * MB);
    const ResultadoImportacionBc3 abierta = importar(cadena(Profundidad, false));
    ASSERT_EQ(abierta.base, 2);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = :b", 2), Profundidad - 1);
    // Five levels below the first item are rolled up: its labour is none, the last link's too far.
    EXPECT_NEAR(nodo(2, "C0", "PRECIO").toDouble(), 1, 1e-9);

    const ResultadoImportacionBc3 ciclo = importar(cadena(Profundidad, true));
    ASSERT_EQ(ciclo.base, 3);
    const QList<IncidenciaBc3> c = con(ciclo, QStringLiteral("cíclica"));
    ASSERT_EQ(c.size(), 1);
    EXPECT_TRUE(c.first().texto.contains(QStringLiteral("C0 → C1 → ")));
    EXPECT_TRUE(c.first().texto.contains(QStringLiteral("…")));
    EXPECT_LT(c.first().texto.size(), 400);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = :b", 3), Profundidad - 1);
}

TEST_F(ImportarBc3, LayeredFanOutRollsUpOnceAConceptWithProgressAndCancel)
{
    // Six levels of thirty: 30^5 paths from each top item, 4,500 lines.
    const QByteArray f = abanico(6, 30);
    QElapsedTimer reloj;
    reloj.start();
    int enCalculo = 0;
    const ResultadoImportacionBc3 r = importar(f, [&](qint64 p, qint64 t) {
        if (p > t / 3 && p < 2 * t / 3)
            ++enCalculo;
        return true;
    });
    ASSERT_EQ(r.base, 2);
    EXPECT_LT(reloj.elapsed(), 20000);
    EXPECT_GT(enCalculo, 0);
    // Each level multiplies by thirty lines of yield 1: the top item costs 2·30^5.
    EXPECT_NEAR(nodo(2, "N0_0", "CostUdMat").toDouble(), 2.0 * 30 * 30 * 30 * 30 * 30, 1e-3);

    // A cancel while rolling up leaves nothing.
    const ResultadoImportacionBc3 c = importar(f, [](qint64 p, qint64 t) { return !(p > t / 3 && p < 2 * t / 3); });
    EXPECT_TRUE(c.cancelada);
    EXPECT_EQ(c.base, 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b", 3), 0);
}

TEST_F(ImportarBc3, ANewPriceAtTheFootOfALayeredFanOutReCostsItInWorkOfItsLinesAndCancels)
{
    // Six levels of thirty, each item made of every item of the next: 30^5 paths from each top
    // item, 4,500 lines; a new price of one leaf re-costs the 150 items above it.
    constexpr int Ancho = 30;
    ASSERT_EQ(importar(abanico(6, Ancho)).base, 2);
    const int lineasBase = filas("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = :b", 2);
    ASSERT_EQ(lineasBase, 5 * Ancho * Ancho);
    const QVariant antes = nodo(2, QStringLiteral("N0_0"), "PRECIO");

    // A stop asked for half-way leaves the base as it was.
    int preguntas = 0;
    EXPECT_THROW(ReguladorPrecios(*modulo, 2).Aplicar({{QStringLiteral("N5_0"), 3}}, {},
                                                      [&] { return ++preguntas < 60; }),
                 CalculoCancelado);
    EXPECT_EQ(preguntas, 60);
    EXPECT_EQ(nodo(2, QStringLiteral("N5_0"), "PRECIO").toDouble(), 2);
    EXPECT_EQ(nodo(2, QStringLiteral("N0_0"), "PRECIO"), antes);
    EXPECT_EQ(db().transactionDepth(), 0);

    // Bounds: 256 MB of address space, and the roll-up's work, told by how often it asks
    // whether to go on (once an item and once every 256 line steps), within 65 steps a line
    // and level (a reused concept of up to 64 steps is added again line by line); every path
    // walked would ask some 500 times that.
    const LimiteMemoria limite(256 * MB);
    QElapsedTimer reloj;
    reloj.start();
    qint64 pasos = 0;
    preguntas = 0;
    const ResultadoRegulacion r = ReguladorPrecios(*modulo, 2).Aplicar(
        {{QStringLiteral("N5_0"), 3}}, [&](int, int) { ++pasos; }, [&] { return ++preguntas > 0; });
    EXPECT_EQ(r.partidas, 5 * Ancho);
    EXPECT_EQ(pasos, 1 + 5 * Ancho);
    const qint64 maximo = 5 * Ancho + qint64(CalculoCostesFIEBDC::AnadidoExacto + 1) * 5 * lineasBase
                                           / CalculoCostesFIEBDC::PasoAvance + 1;
    EXPECT_LE(preguntas, maximo);
    // A guard against a freeze only: the walk of every path takes hours.
    EXPECT_LT(reloj.elapsed(), 60000);
    // Each level below the top multiplies by thirty lines of yield 1: 29 leaves at 2 and one at 3.
    const double n4 = (Ancho - 1) * 2.0 + 3.0;
    EXPECT_EQ(nodo(2, QStringLiteral("N4_7"), "PRECIO").toDouble(), n4);
    EXPECT_EQ(nodo(2, QStringLiteral("N0_0"), "CostUdMat").toDouble(), n4 * Ancho * Ancho * Ancho * Ancho);
    EXPECT_EQ(linea(2, QStringLiteral("N0_3"), QStringLiteral("N1_5"), "PRECIO").toDouble(), n4 * Ancho * Ancho * Ancho);
}

TEST_F(ImportarBc3, AnImportKilledPartWayLeavesNoHalfWrittenBaseNorFile)
{
    ASSERT_TRUE(hijoRegistrado);
    // Files beside the base large enough for their copies to be caught half-way.
    constexpr qint64 Tamano = 32 * 1024 * 1024;
    QList<QByteArray> datos;
    for (const char *nombre : {"a.bin", "b.bin", "c.bin"}) {
        QByteArray d(Tamano, Qt::Uninitialized);
        QRandomGenerator(static_cast<quint32>(datos.size() + 1))
            .fillRange(reinterpret_cast<quint32 *>(d.data()), d.size() / 4);
        escribir(QString::fromLatin1(nombre), d);
        datos << d;
    }
    QByteArray f = cabecera() + "~C|I|u|Partida|1||0|\n~G|I|a.bin\\b.bin\\c.bin\\|\n";
    constexpr int Conceptos = 2000;
    for (int i = 0; i < Conceptos; ++i)
        f += "~C|M" + n(i) + "|kg|Material|1||3|\n";
    const QString bc3 = escribir(QStringLiteral("base.bc3"), f);
    const std::string carpeta = QFile::encodeName(QDir(externos).canonicalPath() + u'/').toStdString();

    {
        SCOPED_TRACE("killed while its rows are written");
        QProcess hijo;
        hijo.start(executablePath(), {QStringLiteral("--kuvo-child=importar-bc3"), bc3, QStringLiteral("escribiendo")});
        QString salida;
        ASSERT_TRUE(readChildUntil(hijo, QStringLiteral("escribiendo"), salida, 120)) << salida.toStdString();
        ASSERT_TRUE(MatarCuando(hijo, [] { return true; }));
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCBD").toInt(), 1) << "only the user base";
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD > 1").toInt(), 0);
        EXPECT_EQ(ficherosExternos(), QStringList());
    }
    {
        SCOPED_TRACE("killed while a file beside it is copied");
        QProcess hijo;
        hijo.start(executablePath(), {QStringLiteral("--kuvo-child=importar-bc3"), bc3});
        ASSERT_TRUE(hijo.waitForStarted(10000));
        // Once the first copy is in place, while the next one is written.
        const bool cogido = MatarCuando(hijo, [&] {
            return !ficherosExternos().isEmpty() && TieneAbiertoEn(hijo.processId(), carpeta);
        });
        ASSERT_TRUE(cogido) << "the child ended first: " << hijo.readAllStandardOutput().toStdString();
        // The base was committed before its files were copied: it is whole.
        const int base = db().scalar("SELECT MAX(ID) FROM BD_FIEBDCBD").toInt();
        ASSERT_GT(base, 1);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 1", base), Conceptos + 1);
        // What stands under a copy's name is the whole file; the one being copied is not there.
        const QStringList quedan = ficherosExternos();
        EXPECT_TRUE(!quedan.isEmpty() && quedan.size() < 3) << quedan.join(u',').toStdString();
        EXPECT_EQ(QDir(externos).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), quedan)
            << "nothing else is left in the folder";
        const QStringList nombres{QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("c.bin")};
        for (const QString &fichero : quedan) {
            SCOPED_TRACE(fichero.toStdString());
            const qsizetype i = nombres.indexOf(fichero.section(u'-', 1));
            ASSERT_TRUE(fichero.startsWith(QString::number(base) + u'-') && i >= 0) << "a file of no copy";
            QFile copia(QDir(externos).filePath(fichero));
            ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
            EXPECT_TRUE(copia.readAll() == datos[i]);
        }
    }
}

TEST_F(ImportarBc3, AFloodOfStrayTildesStaysWithinItsMemory)
{
    QByteArray f = cabeceraAnsi() + QByteArray(3 * 1024 * 1024, '~') + "~C|A|h|Oficial|15||1|\n";
    const LimiteMemoria limite(512 * MB);
    const ResultadoImportacionBc3 r = importar(f);
    f.clear();
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(r.incidencias.size(), IncidenciasBc3::kMaximoPorClase + 1);
    EXPECT_TRUE(r.incidencias.last().texto.contains(QStringLiteral("más")));
    EXPECT_GT(r.resumen.incidencias, 3 * 1024 * 1024 - 10);
}

TEST_F(ImportarBc3, ALongTextIsStoredOnceWhateverTheLinesThatNameIt)
{
    const QByteArray largo(256 * 1024, 't');
    QByteArray f = cabecera() + "~C|T|u|Componente|1||3|\n~T|T|" + largo + "|\n";
    constexpr int Partidas = 1000;
    for (int i = 0; i < Partidas; ++i)
        f += "~C|P" + n(i) + "|u|Partida|0||0|\n~D|P" + n(i) + "|T\\1\\1\\|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(nodo(2, "T", "TEXTO").toString().size(), largo.size());
    const qint64 enLineas = db().scalar("SELECT SUM(LENGTH(TEXTO)) + SUM(LENGTH(DESCRIPCION)) FROM BD_FIEBDCHOJAS "
                                        "WHERE IDBD = 2")
                                .toLongLong();
    EXPECT_LE(enLineas, qint64(Partidas) * 2 * 250);
    EXPECT_EQ(linea(2, "P0", "T", "DESCRIPCION").toString(), QStringLiteral("Componente"));
}

// Letters that do not repeat, so that no engine's compression hides a copy.
QByteArray textoAlAzar(int largo)
{
    QByteArray t;
    t.reserve(largo);
    quint32 x = 12345;
    for (int i = 0; i < largo; ++i) {
        x = x * 1103515245u + 12345u;
        t += char('a' + (x >> 16) % 26);
    }
    return t;
}

// What the price bases take on disk (SQLite: its pages; PostgreSQL: the tables with their indexes and texts).
qint64 tamanoBases(db::Connection &c)
{
    if (c.engine() == db::Engine::SQLite)
        return c.scalar("PRAGMA page_count").toLongLong() * c.scalar("PRAGMA page_size").toLongLong();
    qint64 t = 0;
    for (const char *tabla : {"bd_fiebdcnodos", "bd_fiebdchojas", "bd_fiebdctextos"})
        t += c.scalar(db::SqlStatement("SELECT pg_total_relation_size(CAST(:t AS regclass))").bind("t", QString::fromLatin1(tabla)))
                 .toLongLong();
    return t;
}

TEST_F(ImportarBc3, ATextPlacedUnderAThousandChaptersGrowsTheBaseByOneCopy)
{
    constexpr int Largo = 256 * 1024, Capitulos = 1000;
    const QByteArray largo = textoAlAzar(Largo);
    const QByteArray definicion = "\\ A \\ x \\ y \\\n:: 1\n" + textoAlAzar(64 * 1024);
    QByteArray f = cabecera() + "~C|T|u|Componente|1||3|\n~T|T|" + largo + "|\n~C|F$|u|Familia|0||0|\n~P|F$|" + definicion
                   + "|\n";
    QByteArray raiz = "~D|R##|";
    for (int i = 0; i < Capitulos; ++i) {
        f += "~C|C" + n(i) + "#||Capítulo|0||0|\n~D|C" + n(i) + "#|T\\1\\1\\F$\\1\\1\\|\n";
        raiz += "C" + n(i) + "#\\1\\1\\";
    }
    f += raiz + "|\n";
    const qint64 antes = tamanoBases(db());
    const ResultadoImportacionBc3 r = importar(f);
    f.clear();
    ASSERT_EQ(r.base, 2);
    const qint64 crecido = tamanoBases(db()) - antes;
    // Each chapter shows both, and reads them from one row of each concept.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b AND CODIGO = 'T'", 2), Capitulos);
    const QString t = SqlTextoNodo(TextoNodo::Texto, QStringLiteral("n"));
    const QString d = SqlTextoNodo(TextoNodo::Descripcion, QStringLiteral("n"));
    const QString p = SqlTextoNodo(TextoNodo::Parametrica, QStringLiteral("n"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM BD_FIEBDCNODOS n WHERE IDBD = :b AND CODIGO = 'T' AND "
                                   "LENGTH(%1) = %3 AND %2 = %1")
                        .arg(t, d)
                        .arg(Largo),
                    2),
              Capitulos);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM BD_FIEBDCNODOS n WHERE IDBD = :b AND CODIGO = 'F$' AND "
                                   "LENGTH(%1) = %2")
                        .arg(p)
                        .arg(definicion.size()),
                    2),
              Capitulos);
    const qint64 guardado =
        db().scalar("SELECT COALESCE(SUM(LENGTH(TEXTO)), 0) + COALESCE(SUM(LENGTH(DESCRIPCION)), 0) + "
                    "COALESCE(SUM(LENGTH(PARAMETRICA)), 0) FROM BD_FIEBDCNODOS WHERE IDBD = 2")
            .toLongLong()
        + db().scalar("SELECT COALESCE(SUM(LENGTH(TEXTO)), 0) + COALESCE(SUM(LENGTH(DESCRIPCION)), 0) + "
                      "COALESCE(SUM(LENGTH(PARAMETRICA)), 0) FROM BD_FIEBDCTEXTOS WHERE IDBD = 2")
              .toLongLong();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b AND (TEXTO IS NOT NULL OR "
                    "DESCRIPCION IS NOT NULL OR PARAMETRICA IS NOT NULL)",
                    2),
              0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCTEXTOS WHERE IDBD = :b AND CODIGO IN ('T', 'F$')", 2), 2);
    // One copy of each, and the short summaries of the chapters and the root.
    EXPECT_LE(guardado, Largo + definicion.size() + (Capitulos + 10) * 20);
    // The 3,000 nodes and their indexes take about two copies more; a copy on each would be a thousand.
    EXPECT_LT(crecido, 8 * (Largo + definicion.size())) << crecido;
}

TEST_F(ImportarBc3, ALongParametricDefinitionIsStoredOnceWhateverTheLinesThatUseIt)
{
    const QByteArray definicion = "\\ A \\ x \\ y \\\n:: 1\n" + QByteArray(256 * 1024, 'p');
    QByteArray f = cabecera() + "~C|FAMILI$|u|Familia|0||0|\n~P|FAMILI$|" + definicion + "|\n";
    constexpr int Partidas = 1000;
    for (int i = 0; i < Partidas; ++i)
        f += "~C|P" + n(i) + "|u|Partida|0||0|\n~D|P" + n(i) + "|FAMILI$\\1\\1\\|\n";
    const ResultadoImportacionBc3 r = importar(f);
    f.clear();
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(nodo(2, "FAMILI$", "PARAMETRICA").toString().size(), definicion.size());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = 2").toInt(), Partidas);
    EXPECT_EQ(db().scalar("SELECT COALESCE(SUM(LENGTH(PARAMETRICA)), 0) FROM BD_FIEBDCHOJAS WHERE IDBD = 2").toLongLong(),
              0);
}

TEST_F(ImportarBc3, OnlyRegularFilesOfTheFoldersTreeAreCopiedAndEachUnderItsOwnName)
{
    escribir(QStringLiteral("Foto.jpg"), "mayúsculas");
    escribir(QStringLiteral("foto.jpg"), "minúsculas");
    escribir(QStringLiteral("plano.pdf"), "plano");
    const QDir dir(origen.path());
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), dir.filePath(QStringLiteral("enlace.jpg"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("plano.pdf")), dir.filePath(QStringLiteral("dentro.pdf"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tubo.jpg"))).constData(), 0600), 0);
    const QByteArray f = cabecera() + "~C|I|u|Partida|1||0|\n"
                                      "~G|I|Foto.jpg\\foto.jpg\\enlace.jpg\\tubo.jpg\\|\n"
                                      "~F|I|0\\dentro.pdf\\Plano\\|\n";
    const ResultadoImportacionBc3 r = importar(f, [&](qint64, qint64) {
        // Until the rows are committed nothing is in the external files folder.
        EXPECT_EQ(ficherosExternos(), QStringList());
        return true;
    });
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(ficherosExternos(), (QStringList{"2-Foto.jpg", "2-dentro.pdf", "2-foto-2.jpg"}));
    EXPECT_EQ(nodo(2, "I", "FICHEROSGRAFICOS").toString(), QStringLiteral("Foto.jpg\\foto-2.jpg"));
    QFile copia(QDir(externos).filePath(QStringLiteral("2-foto-2.jpg")));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("minúsculas"));
    const QList<IncidenciaBc3> rechazados = con(r, QStringLiteral("no es un fichero normal"));
    ASSERT_EQ(rechazados.size(), 2);
    EXPECT_TRUE(rechazados[0].texto.contains(QStringLiteral("enlace.jpg")));
    EXPECT_TRUE(rechazados[1].texto.contains(QStringLiteral("tubo.jpg")));
    EXPECT_EQ(r.resumen.ficheros, 3);
}

TEST_F(ImportarBc3, ADeviceOrAFifoIsRefusedBeforeItIsRead)
{
    const QString tubo = QDir(origen.path()).filePath(QStringLiteral("tubo.bc3"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    const LimiteMemoria limite(256 * MB);
    for (const QString &ruta : {tubo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(ruta.toStdString());
        const ResultadoImportacionBc3 r = ImportadorBc3(*dm).Importar(ruta);
        EXPECT_EQ(r.base, 0);
        ASSERT_EQ(r.incidencias.size(), 1);
        EXPECT_EQ(r.incidencias.first().gravedad, Gravedad::Error);
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCBD").toInt(), 1);
}

TEST_F(ImportarBc3, ANulByteInATextIsDroppedAndTheFileImports)
{
    static const char bytes[] = "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n~C|R##||Raíz|0||0|\n"
                                "~C|A|h|Oficial|15||1|\n~T|A|Uno\0dos|\n";
    const ResultadoImportacionBc3 r = importar(QByteArray(bytes, sizeof bytes - 1));
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(nodo(2, "A", "TEXTO").toString(), QStringLiteral("Unodos"));
    const QList<IncidenciaBc3> nul = con(r, QStringLiteral("NUL"));
    ASSERT_EQ(nul.size(), 1);
    EXPECT_EQ(nul.first().linea, 4);
    EXPECT_EQ(nul.first().registro, u'T');
    EXPECT_EQ(nul.first().codigo, QStringLiteral("A"));
}

} // namespace
