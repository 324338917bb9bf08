// The program's whole life, run in a process of its own as a user would start it.
#include "app/programa.h"
#include "budgets/cifras/tpresupdm.h"
#include "budgets/duplicar/tfrm_duplicar.h"
#include "budgets/mediciones/tformmediciones.h"
#include "budgets/nomenclator/tformnomenclator.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets/regular/tpresupajustform.h"
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tpresupfiebdcpresupdm.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "core/datos/tdbkuvo.h"
#include "core/entregados/cargadatosentregados.h"
#include "core/lib/funciones.h"
#include "core/lib/slkuvo.h"
#include "planning/rapido/tvistaplanigrapiddm.h"
#include "platform/sys/inifile.h"
#include "platform/sys/instanceguard.h"
#include "platform/ui/dialogs.h"
#include "pricedb/dialogos/tformmaterialesindirectos.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "projects/analisis/tmaterialsdm.h"

#include "dialogscript.h"
#include "testdb.h"
#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <cstdio>
#include <utility>

using namespace kuvo;

namespace {

// Answers every question with its first button and writes what it was shown.
class PrintingDialogs : public test::CancellingDialogs {
public:
    // Each message becomes one output line starting with MSG:, which the parent process searches
    // for. A message without buttons is answered Ok.
    ui::Answer message(ui::MessageKind, const QString &, const QString &text, ui::Buttons buttons, ui::Answer) override
    {
        // Only the pair CR LF becomes a bar; a lone CR passes through, and the fault test expects
        // it in the text. Flushed at once so the line is not lost if the process dies.
        std::printf("MSG:%s\n", QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("|")).toUtf8().constData());
        std::fflush(stdout);
        return ui::answersOf(buttons).value(0, ui::Answer::Ok);
    }
    // Zero is QDialog::Rejected, so a dialog counts as cancelled without being shown.
    int execDialog(QDialog *) override { return 0; }
};

// Which data modules exist once the program runs, and then the order in which they go.
void informarVidas()
{
    // The accessors are read at the moment of the call, so this must run after the program has
    // made its modules; an accessor that gives null is reported as 0.
    const std::pair<const char *, QObject *> modulos[] = {{"TDBKUVO", core::DBKUVO()},
                                                          {"TMaterialsDm", projects::MaterialsDm()},
                                                          {"TFIEBDCMaterialsDm", budgets_quick_fiebdc::FIEBDCMaterialsDm()},
                                                          {"TPartidesDm", budgets::PartidesDm()},
                                                          {"TPresupDm", budgets::PresupDm()},
                                                          {"TFrm_Duplicar", budgets::Frm_Duplicar()},
                                                          {"TFormMediciones", budgets::FormMediciones()},
                                                          {"TPresupAjustForm", budgets::PresupAjustForm()},
                                                          {"TFormMaterialesIndirectos", pricedb::FormMaterialesIndirectos()},
                                                          {"TFormNomenclator", budgets::FormNomenclator()},
                                                          {"TFrmImportarBDFIEBDCDM", pricedb::FrmImportarBDFIEBDCDM()},
                                                          {"TPresupFIEBDCDm", budgets_quick_fiebdc::PresupFIEBDCDm()},
                                                          {"TVistaPlanigRapidDm", planning::VistaPlanigRapidDm()},
                                                          {"TVistaPresupRapidDm", budgets_quick_fiebdc::VistaPresupRapidDm()},
                                                          {"TPresupFIEBDCPresupDm", budgets_quick_fiebdc::PresupFIEBDCPresupDm()}};
    // Prints EXISTS with 1 or 0 for each module, then hooks the destruction of those that exist.
    // The order of the later GONE lines is the order in which the modules are destroyed.
    for (const auto &[nombre, modulo] : modulos) {
        std::printf("EXISTS:%s:%d\n", nombre, modulo != nullptr);
        if (modulo)
            QObject::connect(modulo, &QObject::destroyed, [nombre] {
                std::printf("GONE:%s\n", nombre);
                std::fflush(stdout);
            });
    }
    std::fflush(stdout);
}

// The program, closed by its user a moment after its main window shows ("close"), or left running;
// with "vidas" it tells of its data modules' lives.
int programChild(const QStringList &args)
{
    // Declared before the program object, so it is destroyed after it and can still answer
    // messages shown while the program goes away.
    PrintingDialogs seam;
    ui::setDialogs(&seam);
    // A fault in an event handler once the window is up ("throw"): the program must go on, and
    // is closed only after it.
    const bool close = args.contains(QStringLiteral("close"));
    // Read into plain values here because the timer's lambda captures copies.
    const bool vidas = args.contains(QStringLiteral("vidas"));
    // Starts as true when no fault is asked for, so the throwing branch is skipped. Shared because
    // the lambda holds its captures as constants and has to change the flag between ticks.
    auto thrown = std::make_shared<bool>(!args.contains(QStringLiteral("throw")));
    // Owned by the application object and started before run(), so it begins to tick once events
    // are processed.
    auto *timer = new QTimer(qApp);
    // Repeats on every tick until the main window is visible, so no fixed starting time is
    // assumed. Without "close" it leaves the window open and the program running.
    QObject::connect(timer, &QTimer::timeout, [close, vidas, thrown] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // The splash and other top-level windows are passed over; only the visible main menu
            // shows that the start is complete.
            if (w->objectName() != QLatin1String("Frm_Menu") || !w->isVisible())
                continue;
            // With "throw" and "close" together, the first tick that finds the window throws and a
            // later one closes it. Reaching the close therefore proves that the event loop
            // survived the fault.
            if (!*thrown) {
                *thrown = true;
                // The flag is already set here; otherwise every tick would throw and the close
                // would never be reached.
                throw std::runtime_error("Fallo de prueba");
            }
            if (close) {
                // Reported before closing, while the modules still exist and their destruction can
                // be hooked.
                if (vidas)
                    informarVidas();
                w->close();
            }
        }
    });
    timer->start(150);
    app::Programa program;
    // Blocks for the program's whole life; its result becomes the exit code that the tests check.
    const int rc = program.run(*qApp);
    std::printf("END:%d\n", rc);
    return rc;
}
// The initializer runs before main, so the same executable started with --kuvo-child=programa can
// find this function by name.
const bool programRegistered = test::registerChild("programa", programChild);

// A TCP stand-in for the database server: forwards to the real one until it is killed.
int proxyChild(const QStringList &args)
{
    // A missing or unreadable argument gives port 0.
    const quint16 target = args.value(0).toUShort();
    QTcpServer server;
    // Port 0 lets the system choose a free one, so parallel runs do not collide; the chosen port
    // is printed below.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 2;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket *in = server.nextPendingConnection()) {
            // Child of the incoming socket, so both ends of a pair are deleted together.
            auto *out = new QTcpSocket(in);
            out->connectToHost(QHostAddress::LocalHost, target);
            // Bytes are passed on unread, in both directions. What the client sends while the
            // outgoing socket is still connecting waits in that socket's buffer.
            QObject::connect(in, &QTcpSocket::readyRead, out, [in, out] { out->write(in->readAll()); });
            QObject::connect(out, &QTcpSocket::readyRead, in, [in, out] { in->write(out->readAll()); });
            // Closing either side closes the other, so the client and the server each see the end
            // of the connection.
            QObject::connect(in, &QTcpSocket::disconnected, out, &QTcpSocket::disconnectFromHost);
            QObject::connect(out, &QTcpSocket::disconnected, in, &QTcpSocket::disconnectFromHost);
        }
    });
    // The parent waits for this line and takes its second word as the port. It must be flushed
    // now, since exec() does not return while the proxy serves.
    std::printf("ready %u\n", server.serverPort());
    std::fflush(stdout);
    return qApp->exec();
}
const bool proxyRegistered = test::registerChild("proxy", proxyChild);

// Gives an empty text when the log cannot be opened, so an empty result also covers a start that
// never created it.
QString logText()
{
    QFile f(QDir(test::programFolder()).filePath(QStringLiteral("Archivos/Kuvo.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The child process reads its database from this entry, so it must be written before the child is
// started. It stays in the folder, and each test that starts the program writes its own value.
void writeAds(const QString &value)
{
    sys::IniFile(QDir(test::programFolder()).filePath(QStringLiteral("ADS.INI")))
        .writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"), value);
}

QString adsFor(const db::ConnectionSettings &s)
{
    return s.adsValue();
}

struct ProgramRun {
    int exitCode = -1;
    QString out;
};

// Starts this same executable in its child role, waits for its end and returns the exit code with
// all of its standard output. The caller must pass "close", unless the program is expected to end
// by itself.
ProgramRun runProgram(const QStringList &args, int timeoutMs = 60000,
                      const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(test::executablePath(), QStringList{QStringLiteral("--kuvo-child=programa")} + args);
    // Not fatal, since a function that returns a value cannot use the fatal form. After a timeout
    // the QProcess destructor kills the child on return.
    EXPECT_TRUE(p.waitForStarted(10000));
    EXPECT_TRUE(p.waitForFinished(timeoutMs)) << "the program did not end";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

} // namespace

TEST(Programa, SplashTextsComeInOrder)
{
    // The texts of all rows are joined in creation order, so a text moved to another place or
    // repeated changes the list.
    QStringList texts;
    for (const auto &row : app::Programa::creationOrder())
        for (const char *t : row.textsAfter)
            texts << QString::fromUtf8(t);
    EXPECT_EQ(texts, (QStringList{"Iniciando... Base de Datos. (25%)", "Iniciando... Base de Datos. (50%)",
                                  "Iniciando... Base de Datos. (75%)", "Iniciando... Base de Datos. (100%)",
                                  "Iniciando... Pantallas Iniciales.", "Iniciando... Pantallas Iniciales. (25%)",
                                  "Iniciando... Pantallas Iniciales. (50%)", "Iniciando... Pantallas Iniciales. (65%)",
                                  "Iniciando... Pantallas Iniciales. (70%)", "Iniciando... Pantallas Iniciales. (75%)",
                                  "Iniciando... Pantallas Iniciales. (100%)"}));
    const auto rows = app::Programa::creationOrder();
    // Fatal, because the checks below index up to row 23.
    ASSERT_EQ(rows.size(), 31u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].number, int(i) + 1);
    EXPECT_STREQ(rows[0].className, "TDBKUVO");
    EXPECT_STREQ(rows[16].className, "TFrm_Menu");
    EXPECT_STREQ(rows[15].className, "TCertificacioDm");
    // A row may have no maker; this one must have it.
    EXPECT_TRUE(rows[15].create);
    EXPECT_EQ(rows[22].textsAfter.size(), 2u); // "(70%)" and at once "(75%)"
}

TEST(Programa, StartsLogsAndEndsCleanly)
{
    // Every run starts on a database of its own, so nothing stored by another test is seen.
    writeAds(adsFor(test::freshDatabase()));
    const ProgramRun r = runProgram({QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    // An ordinary start and close must show no message at all.
    EXPECT_FALSE(r.out.contains(QLatin1String("MSG:"))) << r.out.toStdString();
    const QString log = logText();
    // The position matters as well as the presence: the exit must be logged after the entry. A
    // missing text gives -1.
    const qsizetype entry = log.indexOf(QLatin1String(": Entrada\r\n"));
    const qsizetype exit = log.indexOf(QLatin1String(": Salida \r\n"));
    EXPECT_GE(entry, 0) << log.toStdString();
    EXPECT_GT(exit, entry) << log.toStdString();
}

TEST(Programa, TheCostAnalysisDataLivesFromStartAndGoesBeforeTheCoreDataModule)
{
    writeAds(adsFor(test::freshDatabase()));
    // "vidas" takes effect only together with "close", as the report is made just before the
    // window is closed.
    const ProgramRun r = runProgram({QStringLiteral("vidas"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TDBKUVO:1"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TMaterialsDm:1"))) << r.out.toStdString();
    // The material picker is one of the dialogs made at start.
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TFormMaterialesIndirectos:1"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TFormNomenclator:1"))) << r.out.toStdString();
    // Positions in the output stand for time. The module that goes first is checked for being
    // present, because a missing line gives -1 and would pass as earlier; a missing later line
    // fails the comparison by itself.
    const qsizetype materiales = r.out.indexOf(QLatin1String("GONE:TMaterialsDm"));
    const qsizetype nucleo = r.out.indexOf(QLatin1String("GONE:TDBKUVO"));
    EXPECT_GE(materiales, 0) << r.out.toStdString();
    EXPECT_GT(nucleo, materiales) << r.out.toStdString();
    // The chapters module, made after it, goes before it.
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TPartidesDm:1"))) << r.out.toStdString();
    const qsizetype partidas = r.out.indexOf(QLatin1String("GONE:TPartidesDm"));
    EXPECT_GE(partidas, 0) << r.out.toStdString();
    // Destruction runs opposite to creation: the chapters module, then the cost analysis, then the
    // core.
    EXPECT_GT(materiales, partidas) << r.out.toStdString();
    // The duplicate dialog, resident from start, goes before the data modules it uses.
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TFrm_Duplicar:1"))) << r.out.toStdString();
    const qsizetype duplicar = r.out.indexOf(QLatin1String("GONE:TFrm_Duplicar"));
    EXPECT_GE(duplicar, 0) << r.out.toStdString();
    // Together with the checks above this gives a chain: duplicate dialog, chapters module, cost
    // analysis, core.
    EXPECT_GT(partidas, duplicar) << r.out.toStdString();
    // So does the measurement lines window, before the line tables it writes through.
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TFormMediciones:1"))) << r.out.toStdString();
    const qsizetype mediciones = r.out.indexOf(QLatin1String("GONE:TFormMediciones"));
    EXPECT_GE(mediciones, 0) << r.out.toStdString();
    // Only the order against the core module is checked here.
    EXPECT_GT(nucleo, mediciones) << r.out.toStdString();
    // The regulate dialog is made at start too.
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TPresupAjustForm:1"))) << r.out.toStdString();
}

TEST(Programa, TheExchangeFilesObjectIsMadeAtStartAfterTheFonts)
{
    const auto rows = app::Programa::creationOrder();
    // Index 24 is row 25. Only the table is inspected, so no process is started.
    EXPECT_EQ(QString::fromLatin1(rows[24].className), QStringLiteral("TFrm_GuardarZZZ"));
    EXPECT_TRUE(rows[24].create);
}

TEST(Programa, TheBudgetFiguresDataLivesFromStartAndGoesBeforeTheLineStore)
{
    // Index 11 is row 12. The table is checked before the run, so a missing maker shows as such
    // and not only as a missing module.
    EXPECT_TRUE(app::Programa::creationOrder()[11].create);
    writeAds(adsFor(test::freshDatabase()));
    const ProgramRun r = runProgram({QStringLiteral("vidas"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TPresupDm:1"))) << r.out.toStdString();
    const qsizetype cifras = r.out.indexOf(QLatin1String("GONE:TPresupDm"));
    EXPECT_GE(cifras, 0) << r.out.toStdString();
    // Made after the chapters module (row 8), it goes before it.
    EXPECT_GT(r.out.indexOf(QLatin1String("GONE:TPartidesDm")), cifras) << r.out.toStdString();
}

TEST(Programa, TheQuickPlanningDataLivesFromStartAndGoesBeforeTheFiebdcLineData)
{
    const auto rows = app::Programa::creationOrder();
    // Index 13 is row 14.
    EXPECT_STREQ(rows[13].className, "TVistaPlanigRapidDm");
    EXPECT_TRUE(rows[13].create);
    writeAds(adsFor(test::freshDatabase()));
    const ProgramRun r = runProgram({QStringLiteral("vidas"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TVistaPlanigRapidDm:1"))) << r.out.toStdString();
    const qsizetype planificacion = r.out.indexOf(QLatin1String("GONE:TVistaPlanigRapidDm"));
    EXPECT_GE(planificacion, 0) << r.out.toStdString();
    // Made after the FIEBDC line data (row 11), it goes before it.
    EXPECT_GT(r.out.indexOf(QLatin1String("GONE:TPresupFIEBDCDm")), planificacion) << r.out.toStdString();
}

TEST(Programa, TheFiebdcCostsDataLivesFromStartAfterTheCostAnalysisAndGoesBeforeIt)
{
    const auto rows = app::Programa::creationOrder();
    // Index 4 is row 5.
    EXPECT_STREQ(rows[4].className, "TFIEBDCMaterialsDm");
    EXPECT_TRUE(rows[4].create);
    writeAds(adsFor(test::freshDatabase()));
    const ProgramRun r = runProgram({QStringLiteral("vidas"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TFIEBDCMaterialsDm:1"))) << r.out.toStdString();
    const qsizetype costes = r.out.indexOf(QLatin1String("GONE:TFIEBDCMaterialsDm"));
    EXPECT_GE(costes, 0) << r.out.toStdString();
    // A missing TMaterialsDm line gives -1 and fails here, so it needs no check of its own.
    EXPECT_GT(r.out.indexOf(QLatin1String("GONE:TMaterialsDm")), costes) << r.out.toStdString();
}

TEST(Programa, TheFiebdcLineDataLivesFromStartAndGoesBeforeTheChaptersModule)
{
    const auto rows = app::Programa::creationOrder();
    // Looked up by row number instead of by index, so the test does not depend on the table's
    // numbering being free of gaps.
    const auto fila = std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r.number == 11; });
    // Fatal, as the iterator is dereferenced just below.
    ASSERT_NE(fila, rows.end());
    EXPECT_EQ(QString::fromLatin1(fila->className), QStringLiteral("TPresupFIEBDCDm"));
    EXPECT_TRUE(fila->create);
    writeAds(adsFor(test::freshDatabase()));
    const ProgramRun r = runProgram({QStringLiteral("vidas"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TPresupFIEBDCDm:1"))) << r.out.toStdString();
    const qsizetype fiebdc = r.out.indexOf(QLatin1String("GONE:TPresupFIEBDCDm"));
    EXPECT_GE(fiebdc, 0) << r.out.toStdString();
    // Row 11 is made after the chapters module, so it must be gone before it.
    EXPECT_GT(r.out.indexOf(QLatin1String("GONE:TPartidesDm")), fiebdc) << r.out.toStdString();
}

TEST(Programa, TheQuickFiguresDataLivesFromStartAndGoesBeforeTheChaptersModule)
{
    const auto rows = app::Programa::creationOrder();
    const auto fila = std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r.number == 13; });
    ASSERT_NE(fila, rows.end());
    EXPECT_EQ(QString::fromLatin1(fila->className), QStringLiteral("TVistaPresupRapidDm"));
    EXPECT_TRUE(fila->create);
    writeAds(adsFor(test::freshDatabase()));
    const ProgramRun r = runProgram({QStringLiteral("vidas"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TVistaPresupRapidDm:1"))) << r.out.toStdString();
    const qsizetype vista = r.out.indexOf(QLatin1String("GONE:TVistaPresupRapidDm"));
    EXPECT_GE(vista, 0) << r.out.toStdString();
    // The figures module must be gone first; the comparison also fails if the chapters module
    // never reported its end.
    EXPECT_GT(r.out.indexOf(QLatin1String("GONE:TPartidesDm")), vista) << r.out.toStdString();
}

TEST(Programa, TheFIEBDCFiguresDataLivesFromStartAndGoesBeforeTheChaptersModule)
{
    const auto rows = app::Programa::creationOrder();
    const auto fila = std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r.number == 15; });
    // Guards the dereferences below against a table without row 15.
    ASSERT_NE(fila, rows.end());
    EXPECT_EQ(QString::fromLatin1(fila->className), QStringLiteral("TPresupFIEBDCPresupDm"));
    EXPECT_TRUE(fila->create);
    writeAds(adsFor(test::freshDatabase()));
    const ProgramRun r = runProgram({QStringLiteral("vidas"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TPresupFIEBDCPresupDm:1"))) << r.out.toStdString();
    const qsizetype cifras = r.out.indexOf(QLatin1String("GONE:TPresupFIEBDCPresupDm"));
    EXPECT_GE(cifras, 0) << r.out.toStdString();
    // Same reverse order as for the other figures modules: the later row goes first.
    EXPECT_GT(r.out.indexOf(QLatin1String("GONE:TPartidesDm")), cifras) << r.out.toStdString();
}

TEST(Programa, ThePriceBasesDataSeedsTheUserBaseAtStartAndGoesBeforeTheCoreDataModule)
{
    EXPECT_TRUE(app::Programa::creationOrder()[7].create);
    // Kept in a variable because the test connects to the same database again after the run.
    const db::ConnectionSettings base = test::freshDatabase();
    writeAds(adsFor(base));
    const ProgramRun r = runProgram({QStringLiteral("vidas"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("EXISTS:TFrmImportarBDFIEBDCDM:1"))) << r.out.toStdString();
    const qsizetype precios = r.out.indexOf(QLatin1String("GONE:TFrmImportarBDFIEBDCDM"));
    EXPECT_GE(precios, 0) << r.out.toStdString();
    EXPECT_GT(r.out.indexOf(QLatin1String("GONE:TDBKUVO")), precios) << r.out.toStdString();
    const std::unique_ptr<db::Connection> c = test::connect(base);
    // Read once the program has ended, so it counts what was really stored. Exactly one row: the
    // seed must neither be missing nor be repeated.
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM BD_FIEBDCBD WHERE ID = 1").toInt(), 1);
}

TEST(Programa, ANewDatabaseReceivesTheDeliveredPriceDatabaseAtStart)
{
    const db::ConnectionSettings base = test::freshDatabase();
    writeAds(adsFor(base));
    // A temporary folder receives the external files and is deleted at the end of the test.
    QTemporaryDir carpetaExternos;
    ASSERT_TRUE(carpetaExternos.isValid());
    sys::IniFile ads(QDir(test::programFolder()).filePath(QStringLiteral("ADS.INI")));
    ads.writeString(QStringLiteral("Kuvo"), QStringLiteral("CarpetaExternos"), carpetaExternos.path());
    const ProgramRun r = runProgram({QStringLiteral("close")});
    // Restored right after the run and before any check, so the tests that follow do not inherit a
    // folder that is about to disappear.
    ads.writeString(QStringLiteral("Kuvo"), QStringLiteral("CarpetaExternos"), QString());
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    // Whatever the program ships: every row of the files is there.
    const QHash<QString, int> filas
        = core::Comprobar_Datos_Entregados(QString(), core::ClaveDescodificacionDefecto);
    const std::unique_ptr<db::Connection> c = test::connect(base);
    for (auto it = filas.cbegin(); it != filas.cend(); ++it) {
        // The table name is joined to the text because a name cannot be bound as a parameter.
        const int enBase = c->scalar(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM ") + it.key())).toInt();
        // At least as many, not equal: the table may also hold rows that the program adds itself,
        // such as the seeded user base.
        EXPECT_GE(enBase, it.value()) << it.key().toStdString();
    }
    EXPECT_FALSE(logText().contains(QLatin1String("No se ha podido cargar la base de precios"))) << logText().toStdString();
    // The files of the delivered base, under its number, in the external-files folder.
    const QDir externos(QStringLiteral(":/kuvo/precios/externos"));
    const QDir carpeta(carpetaExternos.path());
    for (const QString &nombre : externos.entryList(QDir::Files))
        EXPECT_TRUE(carpeta.exists(QStringLiteral("2-") + nombre)) << nombre.toStdString();
}

TEST(Programa, AFaultInAnEventHandlerIsLoggedAndShownAndTheProgramGoesOn)
{
    writeAds(adsFor(test::freshDatabase()));
    // Both words are needed: the first tick raises the fault and the later one closes the program
    // normally.
    const ProgramRun r = runProgram({QStringLiteral("throw"), QStringLiteral("close")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    // The CR after the prefix is alone, so PrintingDialogs did not turn it into a bar.
    EXPECT_TRUE(r.out.contains(QLatin1String("MSG:\rFallo de prueba"))) << r.out.toStdString();
    const QString log = logText();
    EXPECT_TRUE(log.contains(QLatin1String(". Error:runtime_error: Fallo de prueba"))) << log.toStdString();
    // The ordinary exit line and the exit code 0 show that the fault did not end the program.
    EXPECT_TRUE(log.contains(QLatin1String(": Salida \r\n"))) << log.toStdString();
}

TEST(Programa, ASecondStartIsRefusedAndTheFirstUndisturbed)
{
    sys::InstanceGuard first;
    // The guard is held by the test process, which plays the first instance while the child is the
    // second.
    ASSERT_TRUE(first.tryAcquire());
    writeAds(adsFor(test::freshDatabase()));
    const ProgramRun r = runProgram({QStringLiteral("close")});
    EXPECT_NE(r.exitCode, 0);
    // The bar stands for the line break inside the message.
    EXPECT_TRUE(r.out.contains(QStringLiteral("MSG:Kuvo Demo ya está ejecutándose en el ordenador.|Sólo puede ejecutar "
                                              "una instancia del programa en una misma sesión. ")))
        << r.out.toStdString();
    EXPECT_EQ(r.out.count(QLatin1String("MSG:")), 1);
    // The refused start must not release the guard or take it over.
    EXPECT_TRUE(first.isHeld());
    // The refusal comes before anything is logged.
    EXPECT_TRUE(logText().isEmpty());
}

TEST(Programa, AGuardThatCannotWorkSaysWhyInsteadOfAnotherInstance)
{
    writeAds(adsFor(test::freshDatabase()));
    // A runtime folder under a regular file cannot be used, not even by root.
    const QString blocker = QDir(test::processRoot()).filePath(QStringLiteral("runtime-blocker"));
    // The temporary QFile creates the file and closes it at the end of the statement; only its
    // existence matters.
    QFile(blocker).open(QIODevice::WriteOnly);
    const QString runtime = blocker + QStringLiteral("/run");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Changed for the child only; the test process keeps its own runtime folder.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const ProgramRun r = runProgram({QStringLiteral("close")}, 60000, env);
    EXPECT_NE(r.exitCode, 0);
    // The message must name the full path of the guard's file, so the user can see what could not
    // be opened. The system's reason follows the colon and is not compared.
    EXPECT_TRUE(r.out.contains(QStringLiteral("MSG:No se puede abrir el fichero de instancia única «%1/%2»: ")
                                   .arg(runtime, sys::InstanceGuard::DefaultName)))
        << r.out.toStdString();
    // A guard that cannot be opened must not be reported as a second instance.
    EXPECT_FALSE(r.out.contains(QStringLiteral("ya está ejecutándose"))) << r.out.toStdString();
    EXPECT_EQ(r.out.count(QLatin1String("MSG:")), 1);
    EXPECT_TRUE(logText().isEmpty());
}

TEST(Programa, AnUnreachableDatabaseEndsWithoutAWindow)
{
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails
    // without any server being set up.
    writeAds(QStringLiteral("postgresql://127.0.0.1:1/kuvo?user=obra"));
    const ProgramRun r = runProgram({QStringLiteral("close")});
    EXPECT_NE(r.exitCode, 0);
    // General text first, then the detail with the host and port taken from the ADS.INI value.
    const QString expected = QStringLiteral("MSG:") + core::slKuvo("IDS_96") + QStringLiteral("|No se llega al servidor 127.0.0.1:1");
    EXPECT_TRUE(r.out.contains(expected)) << r.out.toStdString();
    // The entry is logged only by a start that reached its database.
    EXPECT_FALSE(logText().contains(QLatin1String("Entrada")));
    // The guard went with the process.
    sys::InstanceGuard again;
    // Acquired in the test process, which would be refused if the ended child still held it.
    EXPECT_TRUE(again.tryAcquire());
}

TEST(Programa, AClientThatLosesTheServerSaysSoAndEnds)
{
    // The proxy cuts a TCP connection, which the other engine does not use.
    if (!test::onPostgres())
        GTEST_SKIP() << "a client over TCP needs the PostgreSQL server";
    QProcess proxy;
    // The proxy gets the real server's port and forwards to it.
    proxy.start(test::executablePath(), {QStringLiteral("--kuvo-child=proxy"), QString::number(test::adminSettings().port)});
    ASSERT_TRUE(proxy.waitForReadyRead(20000));
    // From "ready 40123" the part after the space is taken, giving 40123. A failed conversion
    // gives 0, which the next check stops.
    const int port = QString::fromUtf8(proxy.readAllStandardOutput()).section(u' ', 1).trimmed().toInt();
    ASSERT_GT(port, 0);

    // The fresh database is made directly on the real server; only the address given to the
    // program is changed, so its traffic goes through the proxy.
    db::ConnectionSettings s = test::freshDatabase();
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    writeAds(adsFor(s));

    QProcess program;
    // Started without "close", so the program ends only if it reacts to the lost server.
    program.start(test::executablePath(), {QStringLiteral("--kuvo-child=programa")});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Running: its log says so (a loaded machine can take a while to get there).
    for (int i = 0; i < 1200 && !logText().contains(QLatin1String("Entrada")); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(logText().contains(QLatin1String("Entrada")));

    ::kill(static_cast<pid_t>(proxy.processId()), SIGKILL); // the server goes away
    // SIGKILL cannot be handled, so the proxy does no closing of its own; the system closes its
    // sockets. Waiting here makes sure that it is gone.
    proxy.waitForFinished(10000);
    // Fatal, since the output and the exit code mean nothing while the program is still running.
    ASSERT_TRUE(program.waitForFinished(30000)) << "the program went on without its server";
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString expected = QStringLiteral("MSG:") + core::slKuvo("IDS_94")
                             + QStringLiteral("|Los cambios que no se hayan guardado se han perdido.|") + core::slKuvo("IDS_95");
    // Exactly once: several parts of the program may notice the loss, but the user must be told a
    // single time.
    EXPECT_EQ(out.count(expected), 1) << out.toStdString();
    EXPECT_NE(program.exitCode(), 0);
}
