/*
 * Tests saving a copy of the program's database, restoring it, and going back to the newest copy
 * left by an earlier version. The fixture opens the core data module on a fresh database and
 * stores project 1 as "Guardado"; tests then change that row and read it back to learn whether a
 * restore took place. Dialogs are answered from a script prepared before the call, so the queued
 * answers also fix which dialogs appear and in what order. A child process entry point lets one
 * test kill a copy halfway through.
 */
#include "core/copias/copiaseguridad.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/backup.h"

#include "dialogscript.h"
#include "matarhijo.h"
#include "tdbkuvofixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdio>

using namespace kuvo;
using db::SqlStatement;
using ui::Answer;

namespace {

// File extension of a copy for the engine under test. It is also part of what makes a file in the
// copies folder eligible for a restore.
QString ext()
{
    return test::onPostgres() ? QStringLiteral("dump") : QStringLiteral("sqlite");
}

// The core data module on a database that this workstation holds: SQLite in the program
// folder's "Archivos", PostgreSQL through the local socket.
class CopiaSeguridad : public ::testing::Test {
protected:
    // The order matters: the database must be in its final place before its settings are written,
    // and the settings must be written before the module is created and connects. The last
    // assertions stop a test whose module does not see itself as server or client as servidor()
    // asks.
    void SetUp() override
    {
        settings = test::freshDatabase();
        if (!servidor())
            alejar(settings);
        else if (settings.engine == db::Engine::SQLite) {
            // Being in the program folder's "Archivos" is what makes this workstation the holder
            // of a SQLite database, so the fresh file is moved there. A client skips this branch
            // and its file stays where it was made.
            const QString archivos = QDir(test::programFolder()).filePath(QStringLiteral("Archivos"));
            QDir().mkpath(archivos);
            const QString destino = QDir(archivos).filePath(QStringLiteral("KUVODIC.sqlite"));
            // QFile::rename does not overwrite, so a database left by the previous test would make
            // the move fail.
            QFile::remove(destino);
            ASSERT_TRUE(QFile::rename(settings.sqliteFile, destino));
            settings.sqliteFile = destino;
        }
        test::writeAds(settings.adsValue());
        // Replaced by a function that does nothing, so a request to end the program during the
        // test leaves the process running and the assertions can report.
        core::TDBKUVO::terminateProgram() = [] {};
        dm = std::make_unique<core::TDBKUVO>();
        dm->DM_KUVOCreate();
        ASSERT_TRUE(dm->connected());
        ASSERT_EQ(dm->EsElEquipoServidor(), servidor());
        copias = QDir(test::programFolder()).filePath(QStringLiteral("Archivos/Copias"));
        // Copies left by another test would be found by the search for the newest one, and the
        // test that expects no copy needs the folder gone.
        QDir(copias).removeRecursively();
        ponerProyecto(1, QStringLiteral("Guardado"));
    }
    void TearDown() override
    {
        // The module goes first, while the host rule it connected under still holds; then the rule
        // set by alejar is withdrawn for the next test.
        dm.reset();
        db::setRemoteHostsForTests({});
    }

    // SetUp calls this, and by then the object is fully built, so the override in the client
    // fixture is the one that answers. In a constructor it would not be.
    virtual bool servidor() const { return true; }
    // A workstation that is a client of the data: another data folder, or the server over TCP.
    static void alejar(db::ConnectionSettings &s)
    {
        if (s.engine == db::Engine::PostgreSQL) {
            s.host = QStringLiteral("127.0.0.1");
            db::setRemoteHostsForTests([](const QString &h) { return h == QLatin1String("127.0.0.1"); });
        }
    }

    db::Connection &db() { return dm->dbKuvoConst2(); }
    void ponerProyecto(int id, const QString &descrip)
    {
        // Deleting first lets a test call this again with the same id to replace the description,
        // without a duplicate row.
        SqlStatement borrar("DELETE FROM PROYECT WHERE IDPROYECT = :id");
        db().execute(borrar.bind(QStringLiteral("id"), id));
        SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:id, 'P', :d)");
        db().execute(s.bind(QStringLiteral("id"), id).bind(QStringLiteral("d"), descrip));
    }
    QString descripcion(int id)
    {
        // Reads through the module's own connection, so after a restore it also shows that the
        // module is working on the restored data again.
        SqlStatement s("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = :id");
        return db().scalar(s.bind(QStringLiteral("id"), id)).toString();
    }
    QString archivo(const QString &nombre) const { return QDir(test::processRoot()).filePath(nombre); }

    db::ConnectionSettings settings;
    std::unique_ptr<core::TDBKUVO> dm;
    QString copias;
};

// Child: writes a copy of the database of its arguments (engine, file or database name) to the
// path of its third, as "Guardar Copia de Seguridad" does.
int copiarHijo(const QStringList &args)
{
    db::ConnectionSettings s;
    // Any first argument other than "sqlite" is taken as PostgreSQL. There the connection data
    // come from the test settings, and only the database name travels on the command line.
    if (args.value(0) == QLatin1String("sqlite")) {
        s.engine = db::Engine::SQLite;
        s.sqliteFile = args.value(1);
    } else {
        s = test::adminSettings();
        s.database = args.value(1);
    }
    db::Connection c;
    c.open(s);
    db::backupDatabase(c, args.value(2));
    // Printed only once the copy is complete, and flushed at once. The parent shows this output if
    // the copy finished before it could be killed.
    std::puts("hecha");
    std::fflush(stdout);
    return 0;
}
// Initialising this constant registers the child function before the tests run, so a process
// started with --kuvo-child=copia-seguridad can find it. The test that uses the child asserts the
// value first.
const bool hijoRegistrado = test::registerChild("copia-seguridad", copiarHijo);

// Same fixture on a workstation that does not hold the data. SetUp then calls alejar and requires
// the module to report that it is not the server.
class CopiaSeguridadCliente : public CopiaSeguridad {
protected:
    bool servidor() const override { return false; }
};

} // namespace

TEST_F(CopiaSeguridad, GuardarYRestaurarDevuelvenLosDatosDeLaCopia)
{
    // The name contains a space, so the path has to reach both the copy and the restore in one
    // piece.
    const QString ruta = archivo(QStringLiteral("mi copia.") + ext());
    {
        test::DialogScript dialogs;
        // Two dialogs in this order: the choice of file, then the message that the copy was saved.
        dialogs.answerSaveFile(ruta, {}, QStringLiteral("Guardar Copia de Seguridad"))
            .answerMessage(Answer::Ok, QStringLiteral("se ha guardado"));
        EXPECT_TRUE(core::Guardar_Copia_Seguridad());
        // The proposed name carries the date and the engine's extension.
        const QString propuesto = dialogs.shown().first().file.folder;
        EXPECT_TRUE(propuesto.contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        EXPECT_TRUE(propuesto.endsWith(u'.' + ext()));
    }
    ASSERT_TRUE(QFileInfo::exists(ruta));
    // Changed after the copy was made, so "Guardado" at the end can only come from the restore.
    ponerProyecto(1, QStringLiteral("Cambiado"));
    {
        test::DialogScript dialogs;
        // Restoring asks one thing more than saving: between the choice of file and the final
        // message comes a confirmation that must show the chosen path with native separators.
        dialogs.answerOpenFile(ruta, {}, QStringLiteral("Restaurar Copia de Seguridad"))
            .answerMessage(Answer::Yes, QDir::toNativeSeparators(ruta))
            .answerMessage(Answer::Ok, QStringLiteral("se ha restaurado"));
        EXPECT_TRUE(core::Restaurar_Copia_Seguridad());
    }
    EXPECT_EQ(descripcion(1), QStringLiteral("Guardado"));
}

TEST_F(CopiaSeguridad, RestaurarSeDetieneSinCambiarNadaAnteUnNoOUnArchivoAjeno)
{
    const QString ruta = archivo(QStringLiteral("copia.") + ext());
    // The copy holds "Guardado" and the row is later set to "Actual", so a restore that went ahead
    // in spite of the answers would show in the last check.
    db::backupDatabase(db(), ruta);
    const QString ajeno = archivo(QStringLiteral("notas.txt"));
    {
        QFile f(ajeno);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no es una copia");
    }
    ponerProyecto(1, QStringLiteral("Actual"));
    {
        test::DialogScript dialogs;
        // The file is valid here, so the flow gets as far as the confirmation, and it is the No
        // that stops it.
        dialogs.answerOpenFile(ruta).answerMessage(Answer::No, QStringLiteral("Se sustituirán"));
        EXPECT_FALSE(core::Restaurar_Copia_Seguridad());
    }
    {
        test::DialogScript dialogs;
        // A foreign file is turned down before the confirmation: the script holds the refusal
        // straight after the choice of file, with no Yes or No between them.
        dialogs.answerOpenFile(ajeno).answerMessage(Answer::Ok, QStringLiteral("no es una copia de seguridad válida"));
        EXPECT_FALSE(core::Restaurar_Copia_Seguridad());
    }
    {
        test::DialogScript dialogs;
        dialogs.answerOpenFile(QString()); // cancelled
        EXPECT_FALSE(core::Restaurar_Copia_Seguridad());
    }
    EXPECT_EQ(descripcion(1), QStringLiteral("Actual"));
}

TEST_F(CopiaSeguridad, UnaCopiaQueTraeCodigoSeRechazaDiciendoQueTraeYNoCambiaNada)
{
    // Another database of the program with a trigger on PROYECT that empties REN_PROY.
    const QString ruta = archivo(QStringLiteral("con codigo.") + ext());
    {
        // A second database, separate from the one the module has open. Its connection closes at
        // the end of the block, once the copy is written.
        auto otra = test::connect(test::freshDatabase());
        if (test::onPostgres()) {
            // A PostgreSQL trigger has to call a function, so this copy carries two pieces of code
            // and the refusal must name both. In SQLite the body is part of the trigger, so there
            // is just one.
            otra->execRaw(QStringLiteral("CREATE FUNCTION vaciar() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                         "DELETE FROM REN_PROY; RETURN NEW; END $$"));
            otra->execRaw(QStringLiteral("CREATE TRIGGER VACIAR_REN_PROY AFTER INSERT ON PROYECT FOR EACH ROW "
                                         "EXECUTE FUNCTION vaciar()"));
        } else {
            otra->execRaw(QStringLiteral("CREATE TRIGGER VACIAR_REN_PROY AFTER INSERT ON PROYECT BEGIN "
                                         "DELETE FROM REN_PROY; END"));
        }
        db::backupDatabase(*otra, ruta);
    }
    ponerProyecto(1, QStringLiteral("Actual"));
    {
        test::DialogScript dialogs;
        // The copy is a real one of this engine, yet it gets the same refusal as a foreign file,
        // again with no confirmation asked.
        dialogs.answerOpenFile(ruta).answerMessage(Answer::Ok, QStringLiteral("no es una copia de seguridad válida"));
        EXPECT_FALSE(core::Restaurar_Copia_Seguridad());
        const QString dicho = dialogs.shown().last().text;
        // PostgreSQL folds unquoted names to lower case, so the trigger may be reported as
        // vaciar_ren_proy; the comparison therefore ignores case.
        EXPECT_TRUE(dicho.contains(QStringLiteral("disparador VACIAR_REN_PROY"), Qt::CaseInsensitive)) << dicho.toStdString();
        if (test::onPostgres()) {
            EXPECT_TRUE(dicho.contains(QStringLiteral("función vaciar()"))) << dicho.toStdString();
        }
    }
    EXPECT_EQ(descripcion(1), QStringLiteral("Actual"));
    // The refusal must also be written to the log in the program folder, not just shown to the
    // user.
    QFile log(QDir(test::programFolder()).filePath(QStringLiteral("Archivos/Kuvo.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Copia de seguridad rechazada")));
}

TEST_F(CopiaSeguridad, ConOtraSesionConectadaNoSeRestauraNada)
{
    const QString ruta = archivo(QStringLiteral("copia.") + ext());
    db::backupDatabase(db(), ruta);
    QDir().mkpath(copias);
    // Given the name of an earlier version's copy, so that the second restore below has a
    // candidate and cannot stop merely for lack of one.
    ASSERT_TRUE(QFile::copy(ruta, QDir(copias).filePath(QStringLiteral("KUVODIC-20210101-120000-2012v1.00.") + ext())));
    ponerProyecto(1, QStringLiteral("Actual"));
    // This second session must stay open to the end of the test: it is the reason for both
    // refusals, and the final save has to succeed in spite of it.
    auto otra = test::connect(settings);
    {
        test::DialogScript dialogs;
        // The refusal is the first dialog, so the check for other sessions comes before the user
        // is asked for a file.
        dialogs.answerMessage(Answer::Ok, QStringLiteral("otros usuarios conectados"));
        EXPECT_FALSE(core::Restaurar_Copia_Seguridad());
    }
    {
        test::DialogScript dialogs;
        dialogs.answerMessage(Answer::Ok, QStringLiteral("otros usuarios conectados"));
        EXPECT_FALSE(core::Restaurar_Datos_Version_Anterior());
    }
    EXPECT_EQ(descripcion(1), QStringLiteral("Actual"));
    // Saving a copy does not need the others to leave.
    test::DialogScript dialogs;
    dialogs.answerSaveFile(archivo(QStringLiteral("otra.") + ext())).answerMessage(Answer::Ok, QStringLiteral("se ha guardado"));
    EXPECT_TRUE(core::Guardar_Copia_Seguridad());
}

TEST_F(CopiaSeguridad, VersionAnteriorSinCopiasLoDice)
{
    // SetUp removed the whole folder, so this covers a copies folder that does not exist.
    test::DialogScript dialogs;
    dialogs.answerMessage(Answer::Ok, QStringLiteral("No hay ninguna copia"));
    EXPECT_FALSE(core::Restaurar_Datos_Version_Anterior());
}

TEST_F(CopiaSeguridad, VersionAnteriorRestauraLaMasReciente)
{
    QDir().mkpath(copias);
    const QString otroMotor = test::onPostgres() ? QStringLiteral("sqlite") : QStringLiteral("dump");
    ponerProyecto(1, QStringLiteral("Antigua"));
    // Copy names follow KUVODIC-date-time-version.extension. The two copies hold different
    // descriptions, so the text read at the end tells which one was restored.
    db::backupDatabase(db(), QDir(copias).filePath(QStringLiteral("KUVODIC-20200101-090000-2010v1.00.") + ext()));
    ponerProyecto(1, QStringLiteral("Reciente"));
    db::backupDatabase(db(), QDir(copias).filePath(QStringLiteral("KUVODIC-20210315-101500-2012v1.00.") + ext()));
    // Newer names that are not copies of this engine are not taken.
    for (const QString &nombre : {QStringLiteral("KUVODIC-20230101-000000-2013v1.00.") + otroMotor,
                                  QStringLiteral("KUVODIC-2023-2013v1.00.") + ext(), QStringLiteral("otra.") + ext()}) {
        // Opening for writing creates an empty file. Each name fails in one way: the other
        // engine's extension, a date cut to "2023" with no time, and no pattern at all. Taken by
        // year alone, the first two would beat the 2021 copy.
        QFile f(QDir(copias).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const core::CopiaVersionAnterior ultima = core::Ultima_Copia_Version_Anterior(copias, db().engine());
    ASSERT_TRUE(ultima.valida());
    EXPECT_EQ(ultima.version, QStringLiteral("2012v1.00"));
    // The date comes from the name, not from the file's own time: 20210315-101500 reads as 15
    // March 2021, 10:15.
    EXPECT_EQ(ultima.fecha, QDateTime(QDate(2021, 3, 15), QTime(10, 15)));

    ponerProyecto(1, QStringLiteral("Actual"));
    {
        test::DialogScript dialogs;
        // The confirmation shows the date and time of the copy found; answering No leaves the data
        // as they were.
        dialogs.answerMessage(Answer::No, QStringLiteral("15/03/2021 10:15"));
        EXPECT_FALSE(core::Restaurar_Datos_Version_Anterior());
    }
    EXPECT_EQ(descripcion(1), QStringLiteral("Actual"));
    {
        test::DialogScript dialogs;
        dialogs.answerMessage(Answer::Yes, QStringLiteral("2012v1.00"))
            .answerMessage(Answer::Ok, QStringLiteral("Se han restaurado los datos del 15/03/2021"));
        EXPECT_TRUE(core::Restaurar_Datos_Version_Anterior());
    }
    EXPECT_EQ(descripcion(1), QStringLiteral("Reciente"));
}

TEST_F(CopiaSeguridad, UnaCopiaInterrumpidaDejaLaAnteriorEnSuSitio)
{
    ASSERT_TRUE(hijoRegistrado);
    QDir().mkpath(copias);
    const QString ruta = QDir(copias).filePath(QStringLiteral("KUVODIC-20200101-090000-2010v1.00.") + ext());
    // This copy stands for the good one already in place. Its bytes are kept so they can be
    // compared after the interrupted attempt.
    db::backupDatabase(db(), ruta);
    QFile anterior(ruta);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    const QByteArray antes = anterior.readAll();
    anterior.close();
    // Data enough for the next copy to take a while, in texts that do not compress.
    for (int i = 0; i < 24; ++i) {
        // Each text starts as 768 KiB of random bytes and becomes exactly 1 MiB in base64, so the
        // 24 rows add about 24 MiB. The seed is the row number plus one, so every run stores the
        // same data.
        QByteArray relleno(768 * 1024, Qt::Uninitialized);
        QRandomGenerator(static_cast<quint32>(i + 1))
            .fillRange(reinterpret_cast<quint32 *>(relleno.data()), relleno.size() / 4);
        SqlStatement t("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, TEXTO) VALUES (7, :c, :t)");
        db().execute(t.bind(QStringLiteral("c"), QStringLiteral("R%1").arg(i))
                         .bind(QStringLiteral("t"), QString::fromLatin1(relleno.toBase64())));
    }

    // The copy is killed while its file is being written.
    QProcess hijo;
    // The child opens the same database and is given the path of the existing copy as its
    // destination, so it is replacing that copy when it dies.
    hijo.start(test::executablePath(),
               {QStringLiteral("--kuvo-child=copia-seguridad"), test::onPostgres() ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
                test::onPostgres() ? settings.database : settings.sqliteFile, ruta});
    ASSERT_TRUE(hijo.waitForStarted(10000));
    // A copy in progress is written beside its destination under this name, and the finished one
    // stays untouched meanwhile.
    const QString parcial = ruta + QStringLiteral(".part");
    // The kill waits until the partial file has some content. If the child ends before that, the
    // test stops here, since nothing was interrupted.
    ASSERT_TRUE(test::MatarCuando(hijo, [&] { return QFileInfo(parcial).size() > 0; }))
        << "the copy ended first: " << hijo.readAllStandardOutput().toStdString();

    // The earlier copy is still there, whole, and is the one a restore takes.
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, so a difference does not print both files in the test output.
    EXPECT_TRUE(anterior.readAll() == antes);
    anterior.close();
    EXPECT_NO_THROW(db::checkBackupFile(db().engine(), ruta));
    // The partial file left by the killed child is still in the folder at this point and must not
    // be chosen as a copy.
    EXPECT_EQ(core::Ultima_Copia_Version_Anterior(copias, db().engine()).ruta, QFileInfo(ruta).absoluteFilePath());
    // The next copy takes its place and leaves nothing beside it.
    db::backupDatabase(db(), ruta);
    EXPECT_FALSE(QFileInfo::exists(parcial));
    // The partial file has become the copy, so the folder holds a single file under the final
    // name.
    EXPECT_EQ(QDir(copias).entryList(QDir::Files), QStringList{QFileInfo(ruta).fileName()});
    EXPECT_NO_THROW(db::checkBackupFile(db().engine(), ruta));
}

TEST_F(CopiaSeguridad, LaCopiaNoSeGuardaSobreLaPropiaBaseDeDatos)
{
    if (test::onPostgres())
        GTEST_SKIP() << "only a SQLite database is a file";
    test::DialogScript dialogs;
    // The user picks the open database file itself as destination. Writing there would destroy the
    // data being copied, so the save is refused and the row must still be readable.
    dialogs.answerSaveFile(settings.sqliteFile).answerMessage(Answer::Ok, QStringLiteral("propia base de datos"));
    EXPECT_FALSE(core::Guardar_Copia_Seguridad());
    EXPECT_EQ(descripcion(1), QStringLiteral("Guardado"));
}

TEST_F(CopiaSeguridadCliente, UnPuestoClienteNoGuardaNiRestaura)
{
    using Accion = bool (*)();
    // The three actions share one signature, so the same checks run on each. In each case the
    // refusal is the first and only dialog in the script, before any choice of file.
    for (Accion accion : {&core::Guardar_Copia_Seguridad, &core::Restaurar_Copia_Seguridad,
                          &core::Restaurar_Datos_Version_Anterior}) {
        test::DialogScript dialogs;
        dialogs.answerMessage(Answer::Ok, QStringLiteral("solo se pueden guardar y restaurar en el equipo"));
        EXPECT_FALSE(accion());
        // It says why: the server over the network, or another machine's data folder.
        const QString texto = dialogs.shown().value(0).text;
        if (settings.engine == db::Engine::PostgreSQL)
            EXPECT_TRUE(texto.contains(QStringLiteral("127.0.0.1:%1").arg(settings.port))) << texto.toStdString();
        else
            EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(dm->connectionFolder()))) << texto.toStdString();
    }
}
