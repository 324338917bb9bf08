/*
 * Checks that a project copied as a data file with its index, or as one encrypted zip, comes back
 * as a new project, and that damaged, foreign or oversized copies are refused with the row counts
 * unchanged. The fixture fills project 1 and makes it current, since a copy is taken of the
 * current record. Tests then copy it, read the bytes, alter them, write them back and restore,
 * with the expected dialog answers scripted before the operation starts. One test runs this same
 * binary again as a child process, in order to kill it in the middle of a copy.
 */
#include "projects/copias/copiaformato.h"
#include "projects/copias/copiatabla.h"
#include "projects/copias/tfrm_copiar.h"

#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/schema.h"
#include "platform/office/zipfile.h"
#include "platform/sys/secrets.h"

#include "dialogscript.h"
#include "limitememoria.h"
#include "matarhijo.h"
#include "proyectofixture.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zip.h>

#include <algorithm>
#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;
using kuvo::ui::Answer;

namespace {

// SetUp stores this as the installation's copy password and zipCrudo encrypts under it, so
// hand-made archives open without a password dialog. A refusal of such an archive therefore comes
// from its contents and not from the key.
const QString Clave = QStringLiteral("clavecop");

// Returns empty bytes when the file cannot be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray leer(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held. The file is closed on return, so a restore started next sees
// all the bytes. ASSERT_TRUE leaves this function and not the calling test, which goes on after a
// failed open.
void escribir(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A copy as its two files' bytes, and its parts as the index splits them.
struct Par {
    // kvo holds the parts one after another with nothing between them. dat is the text index with
    // the project number, the size of each part and the checksum, so the boundaries in kvo can be
    // found through dat alone.
    QByteArray kvo, dat;

    // Cuts the data file at the offsets the index gives. With sizes 10, 0 and 20, the third part
    // is the 20 bytes from offset 10, and the second comes out empty. Use it on a sound pair,
    // because the cuts are as good as the sizes in dat.
    QList<QByteArray> partes() const
    {
        const CopiaFormato::Indice ix = CopiaFormato::leerIndice(dat, kvo.size(), kvo.size());
        QList<QByteArray> out;
        for (int i = 0; i < CopiaFormato::NumPartes; ++i)
            out << kvo.mid(ix.desplazamiento(i), ix.tamanos[std::size_t(i)]);
        return out;
    }
    // As the program writes it, with the checksum of the data file; or as older copies were.
    static Par armar(const QList<QByteArray> &partes, int id, bool conSuma = true)
    {
        // The sizes and the checksum are taken from the parts given here, not from the copy they
        // came from. An altered part thus arrives with an index that agrees with it, passes the
        // length and checksum tests, and reaches the checks on the contents of the part.
        CopiaFormato::Indice ix;
        ix.idProyect = id;
        Par p;
        for (int i = 0; i < CopiaFormato::NumPartes; ++i) {
            ix.tamanos[std::size_t(i)] = partes[i].size();
            p.kvo += partes[i];
        }
        // The hash covers the whole joined data file, so it can be taken only after the last part
        // has been appended.
        if (conSuma)
            ix.suma = QCryptographicHash::hash(p.kvo, QCryptographicHash::Sha256);
        p.dat = CopiaFormato::escribirIndice(ix);
        return p;
    }
    // The index without its checksum line, as copies were written before it.
    Par sinSuma() const { return {kvo, dat.left(dat.lastIndexOf("SHA-256:"))}; }
};

class Copias : public ProyectoTest {
protected:
    // The base fixture goes first because it supplies the database that crearProyecto fills. The
    // copy functions are given file names and no project number, so locating record 1 in perfilTb
    // is what chooses the project to copy.
    void SetUp() override
    {
        ProyectoTest::SetUp();
        sys::Secrets().write(TFrm_Copiar::NombreClaveCopias, Clave);
        crearProyecto();
        progreso = std::make_unique<core::TfProgressDialog>();
        db::TableDataset &p = dm->perfilTb();
        p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {1}));
    }
    void TearDown() override
    {
        // The dialog goes before the base fixture is taken down, so that it does not outlive what
        // that fixture provides.
        progreso.reset();
        ProyectoTest::TearDown();
    }

    QString ruta(const QString &name) const { return QDir(carpeta.path()).filePath(name); }

    // Builds one named parameter per column, so {"NUMREG", 1} gives the column NUMREG and the
    // marker :NUMREG. Values are bound, which keeps accents, line breaks and dates out of the SQL
    // text; table and column names go into it as they are.
    void insertar(const char *tabla, const QList<QPair<const char *, QVariant>> &valores)
    {
        QStringList cols, marks;
        for (const auto &v : valores) {
            cols << QString::fromLatin1(v.first);
            marks << u':' + QString::fromLatin1(v.first);
        }
        db::SqlStatement s(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QString::fromLatin1(tabla), cols.join(u','), marks.join(u',')));
        for (const auto &v : valores)
            s.bind(QString::fromLatin1(v.first), v.second);
        db().execute(s);
    }

    // A project with a budget of every kind of row and a Gantt chart of two tasks.
    void crearProyecto()
    {
        // The values are picked to show losses: DESCRIP and OBSERVACIONES end in blanks, the
        // amounts have up to four decimals, and the notes hold accents and a line break. ELIMINADO
        // is false, so a restore finds the project alive and asks before going on.
        insertar("PROYECT", {{"idProyect", 1}, {"CODPROY", "P-001"}, {"DESCRIP", "Reforma de la nave   "},
                             {"MONEDA", "EUR"}, {"M2_CONSTR", 120.5},
                             {"M2_PANEXO", QVariant::fromValue(money("15.25"))}, {"FEC_PLANINI", QDate(2024, 3, 1)},
                             {"PRES_TOTAL", QVariant::fromValue(money("12345.6789"))},
                             {"TipusPresupto", 1}, {"AutoNumerar", true}, {"SistemaCertif", 2}, {"ELIMINADO", false},
                             {"OBSERVACIONES", "Línea uno\nLínea dos «ñ»  "}});
        for (int n = 1; n <= 2; ++n) {
            insertar("REN_PROY", {{"IDPROYECT", 1}, {"NUMREG", n}, {"CODPROY", "P-001"}, {"PARTIDA", "A"},
                                  {"TEXTO", QStringLiteral("Excavación %1").arg(n)},
                                  {"OPMEMO", "Texto largo\r\nsegunda"},
                                  {"MEDICION", 10.5 * n}, {"T_PRESUPTO", 1050.25}, {"EsManual", n == 1},
                                  {"CodPartA", 1}, {"CodPartB", 1}, {"CodPartC", n}});
            insertar("REN_MATER", {{"idProyect", 1}, {"CODPROY", "P-001"}, {"NUMREG", 1},
                                   {"CODMAT", QStringLiteral("M0%1").arg(n)}, {"DESCRIP", "Cemento"}, {"RENDTO", 2.5},
                                   {"PRECIO", QVariant::fromValue(money("3.1416"))},
                                   {"TOTAL", QVariant::fromValue(money("31.42"))}, {"TIPO", n}});
            insertar("REN_MEDI", {{"IDPROYECT", 1}, {"NUMREG", 1}, {"IDMEDI", n}, {"CODPROY", "P-001"},
                                  {"DESCRIP", "Zanja"}, {"PIGUAL", 2}, {"LARGO", 3.5}, {"ALTO", 1.0}, {"ANCHO", 0.5},
                                  {"TOTAL", 3.5}, {"ESMEDICIO", true}});
            insertar("GANTT_TAREAS", {{"IdTask", 7000 + n}, {"TaidProject", 7}, {"TaDescription", "Excavar"},
                                      {"TaStart", QDateTime(QDate(2024, 3, n), QTime(8, 0))}, {"TaMemo", "nota"}});
        }
        insertar("PARTIDESGRUP", {{"IDPROYECT", 1}, {"CODPARTA", 1}, {"CODBAS", "B01"}, {"CODCAP", "C01"},
                                  {"DESCRI", "Capítulo uno"}, {"SHORTDESCRI", "Cap. 1"}, {"CODPARTAUSER", "01"},
                                  {"ESANEXO", false}});
        insertar("PARTIDESSUBGRUP", {{"IDPROYECT", 1}, {"CODPARTA", 1}, {"CODPARTB", 1}, {"CODBAS", "B01"},
                                     {"CODCAP", "C01"}, {"CODOBR", "O01"}, {"DESCRI", "Unidad de obra"},
                                     {"ESANEXO", true}});
        // The chart has number 7 while its project has number 1. Code that took one for the other
        // would find no rows, instead of passing by coincidence.
        insertar("GANTT_PROYECTOS", {{"IDPROJECT", 7}, {"IDPROYECTO", 1}, {"IDGANTT", 1}, {"PRDESCRIPTION", "Plan"},
                                     {"prstart", QDateTime(QDate(2024, 3, 1), QTime(8, 0))}, {"ELIMINADO", false}});
    }

    // The rows of a project in one table, every column but the key, each value as text.
    QStringList filas(const char *tabla, const char *clave, int id)
    {
        // The table must be known to the SchemaRegistry, whose declaration gives the columns. The
        // key is left out because a restored project has another number; with it, no restored row
        // could equal its original.
        const db::TableDecl *t = db::SchemaRegistry::instance().table(QString::fromLatin1(tabla));
        QStringList cols;
        QList<db::ColumnDecl> decls;
        for (const db::ColumnDecl &c : t->columns)
            if (c.name.compare(QLatin1String(clave), Qt::CaseInsensitive) != 0) {
                cols << c.name;
                decls << c;
            }
        // Ordering by the whole column list makes the result independent of the order of
        // insertion, so two projects can be compared as plain lists.
        QSqlQuery q = db().exec(db::SqlStatement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id ORDER BY %1")
                                                     .arg(cols.join(u','), QString::fromLatin1(tabla),
                                                          QString::fromLatin1(clave)))
                                    .bind(QStringLiteral("id"), id));
        QStringList out;
        while (q.next()) {
            QStringList row;
            for (qsizetype i = 0; i < decls.size(); ++i) {
                const db::ColumnDecl &c = decls[i];
                const QVariant v = q.value(int(i));
                // Text and memo values are taken as read, so a lost trailing blank or line break
                // shows as a difference. The other types are normalised first, so that the same
                // number or date gives the same text however the driver returned it. NULL gets its
                // own mark, distinct from an empty text.
                const bool text = c.type == db::ColumnType::Text || c.type == db::ColumnType::Memo;
                const QVariant n = text ? v : db::values::normalise(v, db::fieldTypeFor(c.type));
                row << c.name + u'=' + (n.isNull() ? QStringLiteral("<null>") : db::values::toString(n));
            }
            out << row.join(u'|');
        }
        return out;
    }

    // What a refused restore must leave as it was.
    QList<int> huella()
    {
        // Counts rows in the six budget tables and the two chart tables, in a fixed order, so that
        // two results can be compared position by position. It covers whole tables and not one
        // project, so rows left under a new project number are noticed too.
        QList<int> out;
        for (const char *t : {"PROYECT", "REN_PROY", "REN_MATER", "REN_MEDI", "PARTIDESGRUP", "PARTIDESSUBGRUP",
                              "GANTT_PROYECTOS", "GANTT_TAREAS"})
            out << db().scalar(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))))
                       .toInt();
        return out;
    }

    // Called before an operation so that the dialog is really on screen. The later check that it
    // is hidden would otherwise pass without the operation having closed it.
    void mostrarProgreso() { progreso->Mostrar_Progreso(0, CopiaFormato::NumPartes, 1, QStringLiteral("Copia"), 4); }

    // Copies the current project and expects the closing message. The answer has to be scripted
    // before the call, since the message appears inside it.
    void copiarPar(const QString &kvo, const QString &dat)
    {
        DialogScript guion;
        guion.answerMessage(Answer::Ok, QStringLiteral("COPIA DEL PROYECTO FINALIZADA"));
        mostrarProgreso();
        copiar.Comprimir_Proyecto(kvo, dat);
        EXPECT_FALSE(progreso->isVisible());
        guion.verifyDone();
    }
    void copiarKV2(const QString &kv2)
    {
        DialogScript guion;
        guion.answerMessage(Answer::Ok, QStringLiteral("COPIA DEL PROYECTO FINALIZADA"));
        mostrarProgreso();
        copiar.Comprimir_ProyectoKV2(kv2);
        EXPECT_FALSE(progreso->isVisible());
        guion.verifyDone();
    }
    // Writes to the same two names on each call and returns their bytes. A second call in a test
    // gives a copy of the database as it is by then, while the pair returned earlier stays as it
    // was.
    Par parBueno()
    {
        copiarPar(ruta("buena.kvo"), ruta("buena.dat"));
        return {leer(ruta("buena.kvo")), leer(ruta("buena.dat"))};
    }

    // The message of an operation that must fail, with no dialog shown but the answers given
    // and the progress dialog closed.
    QString fallo(const std::function<void()> &operacion, const std::function<void(DialogScript &)> &respuestas = {})
    {
        // Catches CopiaError alone: an exception of another type escapes and fails the test. An
        // operation that returns normally, as a restore does when the user answers No, counts as a
        // failure here, because a refusal has to come with a message.
        QString mensaje;
        DialogScript guion;
        if (respuestas)
            respuestas(guion);
        mostrarProgreso();
        try {
            operacion();
            ADD_FAILURE() << "the operation reported success";
        } catch (const CopiaError &e) {
            mensaje = e.mensaje();
        }
        EXPECT_FALSE(progreso->isVisible());
        guion.verifyDone();
        return mensaje;
    }
    // The same for a restore, which must leave the database as it was.
    QString rechazo(const std::function<void()> &restaurar, const std::function<void(DialogScript &)> &respuestas = {})
    {
        // The rows are counted outside the operation, before and after it, so a restore that
        // inserted some tables and then failed without undoing them is caught.
        const QList<int> antes = huella();
        const QString mensaje = fallo(restaurar, respuestas);
        EXPECT_EQ(huella(), antes);
        return mensaje;
    }
    // Writes the pair to files of its own, overwritten on each call, so the good copy of the test
    // stays untouched and cases can run one after another.
    QString rechazoPar(const Par &p)
    {
        escribir(ruta("mala.kvo"), p.kvo);
        escribir(ruta("mala.dat"), p.dat);
        return rechazo([&] { copiar.DesComprimir_Proyecto(ruta("mala.kvo"), ruta("mala.dat")); });
    }

    // The project of the fixture marked deleted: a restore then asks nothing before it writes.
    void sinPregunta()
    {
        // Marks every row of PROYECT, which is enough while the fixture's project is the only one.
        // Call it after taking the good copy, so that the copy still holds the project as not
        // deleted.
        db().execute(db::SqlStatement("UPDATE PROYECT SET ELIMINADO = :si").bind(QStringLiteral("si"), true));
    }

    // A part file changed by SQL of the test's own.
    QByteArray cambiarParte(const QByteArray &parte, const char *sql)
    {
        // A table part is a complete SQLite file, so it can be written out, opened and changed
        // with ordinary SQL. The connection is closed before the bytes are read back. An empty
        // statement leaves the part as it was, which suits a caller that goes on to patch the
        // bytes itself.
        const QString p = ruta("parte.sqlite");
        QFile::remove(p);
        escribir(p, parte);
        sqlite3 *h = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(p).constData(), &h), SQLITE_OK);
        char *err = nullptr;
        EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(h);
        return leer(p);
    }

    // An archive made by libzip alone: entries by name, encrypted with `method` under Clave.
    QString zipCrudo(const QList<QPair<QString, QByteArray>> &entradas, zip_uint16_t method = ZIP_EM_AES_256)
    {
        // Goes round the program's own writer, which would not produce stray entries, paths, other
        // ciphers or padding. The file name is the same on each call, so an archive must be used
        // before the next one is made.
        const QString p = ruta("cruda.kv2");
        QFile::remove(p);
        int err = 0;
        zip_t *z = zip_open(QFile::encodeName(p).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        // libzip reads the source buffers when zip_close runs and not when the entry is added. The
        // zero passed as last argument leaves their ownership here, so the bytes must live until
        // then, and this list holds them.
        QList<QByteArray> keep;
        for (const auto &e : entradas) {
            keep << e.second;
            zip_source_t *s = zip_source_buffer(z, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
            const zip_int64_t i = zip_file_add(z, e.first.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
            if (method != ZIP_EM_NONE)
                zip_file_set_encryption(z, zip_uint64_t(i), method, Clave.toUtf8().constData());
        }
        // The archive is written at this point, so an error in reading a source or in encrypting
        // it appears here and not in the loop above.
        EXPECT_EQ(zip_close(z), 0);
        return p;
    }

    std::unique_ptr<core::TfProgressDialog> progreso;
    TFrm_Copiar copiar;
    // Each test has its own fixture object and thus its own folder, which is removed with it.
    // Fixed names such as mala.kvo therefore do not clash between tests.
    QTemporaryDir carpeta;
};

// Child: writes the copy of project 1 of the test's database to the pair of its arguments, as
// "Copiar Proyecto" does.
int copiarProyectoHijo(const QStringList &args)
{
    // The child builds its own connection to the database, since nothing of the parent's memory
    // reaches it. The distinct results 3 and 4 tell a database that did not open from a project
    // that was not found.
    const std::unique_ptr<core::TDBKUVO> dm = NucleoDelHijo();
    if (!dm)
        return 3;
    core::TfProgressDialog progreso;
    db::TableDataset &perfil = dm->perfilTb();
    perfil.open();
    if (!perfil.locate(QStringLiteral("idProyect"), {1}))
        return 4;
    TFrm_Copiar copiar;
    copiar.Comprimir_Proyecto(args.value(0), args.value(1));
    return 0;
}
// Runs while static objects are initialised, so the name is known before main looks at the
// arguments. It must match the one passed in --kuvo-child by the test that kills the copy.
const bool hijoRegistrado = registerChild("copiar-proyecto", copiarProyectoHijo);

// The tables a restore brings back, each with the column that names the project.
const struct {
    const char *tabla;
    // filas compares this name with the declared columns without regard to case, which is why
    // idProyect and IDPROYECT both work. The chart tables are absent from the list because a
    // restore does not bring them back.
    const char *clave;
} Presupuesto[] = {{"PROYECT", "idProyect"},       {"REN_PROY", "IDPROYECT"},     {"REN_MATER", "idProyect"},
                   {"REN_MEDI", "IDPROYECT"},      {"PARTIDESGRUP", "IDPROYECT"}, {"PARTIDESSUBGRUP", "IDPROYECT"}};

} // namespace

// Runs the same steps over both forms and compares the rows of each restored project with those of
// project 1, which stays in the database. The restores follow one another without cleaning up, so
// the second also runs with an earlier restored project present.
TEST_F(Copias, BothFormsRestoreTheBudgetAsANewProjectWithoutItsChart)
{
    // A file already under the zip copy's name is replaced.
    escribir(ruta("copia.kv2"), "viejo");
    const struct {
        const char *forma;
        std::function<void()> copia;
        std::function<std::optional<int>()> restaura;
    } formas[] = {
        {"KVO+DAT", [&] { copiarPar(ruta("copia.kvo"), ruta("copia.dat")); },
         [&] { return copiar.DesComprimir_Proyecto(ruta("copia.kvo"), ruta("copia.dat")); }},
        {"KV2", [&] { copiarKV2(ruta("copia.kv2")); },
         [&] { return copiar.DesComprimir_ProyectoKV2(ruta("copia.kv2")); }},
    };
    // The database starts with project 1 alone, so the first restore must give number 2 and the
    // second number 3.
    int esperado = 2;
    for (const auto &f : formas) {
        SCOPED_TRACE(f.forma);
        // The restore at the end of the previous round made the new project current. Without this
        // step the second copy would be taken of project 2 instead of project 1.
        ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {1}));
        f.copia();
        DialogScript guion;
        guion.answerMessage(Answer::Yes, QStringLiteral("EL PROYECTO QUE VA A RESTAURAR YA EXISTE."));
        guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
        mostrarProgreso();
        const std::optional<int> nuevo = f.restaura();
        guion.verifyDone();
        ASSERT_EQ(nuevo, std::optional<int>(esperado++));
        EXPECT_FALSE(progreso->isVisible());
        EXPECT_EQ(copiar.Barra(), 0);
        EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), *nuevo) << "the current project is the new one";

        for (const auto &t : Presupuesto) {
            QStringList original = filas(t.tabla, t.clave, 1);
            // The restored description comes without its trailing blanks, so the expected row is
            // adjusted for that one field. OBSERVACIONES also ends in blanks and is not adjusted:
            // there they must survive.
            if (qstrcmp(t.tabla, "PROYECT") == 0)
                original[0].replace(QStringLiteral("DESCRIP=Reforma de la nave   "),
                                    QStringLiteral("DESCRIP=Reforma de la nave"));
            EXPECT_FALSE(original.isEmpty()) << t.tabla;
            EXPECT_EQ(filas(t.tabla, t.clave, *nuevo), original) << t.tabla;
        }
        EXPECT_TRUE(filas("GANTT_PROYECTOS", "IDPROYECTO", *nuevo).isEmpty());
        // Had both restores inserted the tasks again under chart 7, there would be 2 + 2 + 2 = 6
        // rows here instead of 2.
        EXPECT_EQ(filas("GANTT_TAREAS", "TaidProject", 7).size(), 2) << "the chart's own tasks only";
    }
    // The zip holds the pair under bare names, encrypted with AES-256.
    office::ZipReader zip(ruta("copia.kv2"));
    QStringList nombres;
    for (const office::ZipEntry &e : zip.entries()) {
        nombres << e.name;
        EXPECT_EQ(e.encryption, office::ZipEncryption::Aes256);
    }
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("TMPKUVO.KVO"), QStringLiteral("TMPKUVO.DAT")}));
}

TEST_F(Copias, TheDataFileIsThirteenPartsInOrderAndTheIndexGivesTheirSizes)
{
    const Par p = parBueno();
    const QList<QByteArray> lineas = p.dat.split('\n');
    // One line for the tag, one for the project and 13 sizes make 15 lines, and the checksum is
    // the 16th. The line end after it leaves an empty 17th piece. Splitting at LF keeps the CR on
    // the other pieces, which is why the expected values end in \r.
    ASSERT_EQ(lineas.size(), 17);
    EXPECT_EQ(lineas[0], QByteArray("Kuvo Demo\r"));
    EXPECT_EQ(lineas[1], QByteArray("1\r"));
    // After the 15 lines of the sizes, the data file's checksum.
    EXPECT_EQ(lineas[15], "SHA-256:" + QCryptographicHash::hash(p.kvo, QCryptographicHash::Sha256).toHex() + '\r');
    EXPECT_TRUE(lineas[16].isEmpty());
    const QList<QByteArray> partes = p.partes();
    qint64 suma = 0;
    for (int i = 0; i < CopiaFormato::NumPartes; ++i) {
        const CopiaFormato::Parte &parte = CopiaFormato::partes()[std::size_t(i)];
        suma += partes[i].size();
        // A negative tabla marks a memo part. The check works in both directions: a memo part must
        // be empty, and a table part must have bytes even when its table has no rows, since the
        // file still carries its structure.
        EXPECT_EQ(partes[i].isEmpty(), parte.tabla < 0) << parte.archivo << ": memo parts are empty";
    }
    EXPECT_EQ(suma, p.kvo.size());

    // Every table part reads back, the chart's two with their rows; without a chart both are empty.
    auto filasDe = [&](const QList<QByteArray> &ps, int n) {
        // Tables and parts are numbered separately, because memo parts sit between the table
        // parts. The loop looks for the part that carries table n: table 1, for example, is in
        // part 2, since part 1 is a memo.
        const CopiaFormato::Tabla &t = CopiaFormato::tablas()[std::size_t(n)];
        int at = 0;
        while (CopiaFormato::partes()[std::size_t(at)].tabla != n)
            ++at;
        QFile::remove(ruta("parte"));
        escribir(ruta("parte"), ps[at]);
        // The reader is given the table's name inside the part and its name in the database, with
        // the columns declared for the latter. Counting rows with it also proves that the part is
        // accepted by the reader the program provides.
        CopiaTabla::Lector lector(ruta("parte"), QString::fromLatin1(t.libre), QString::fromLatin1(t.origen),
                                  db::SchemaRegistry::instance().table(QString::fromLatin1(t.origen))->columns,
                                  QStringLiteral("parte"));
        int leidas = 0;
        for (QVariantList fila; lector.siguiente(fila);)
            ++leidas;
        return leidas;
    };
    // In order: the project, two rows for each of the three detail tables, one for each of the two
    // grouping tables, the chart and its two tasks, as crearProyecto inserted them.
    const int esperadas[] = {1, 2, 2, 2, 1, 1, 1, 2};
    for (int n = 0; n < CopiaFormato::NumTablas; ++n)
        EXPECT_EQ(filasDe(partes, n), esperadas[n]) << CopiaFormato::tablas()[std::size_t(n)].libre;

    // The two tasks stay in GANTT_TAREAS but no longer hang from a chart of the project. The copy
    // must leave them out and still write both parts as readable tables without rows.
    db().execute(db::SqlStatement("DELETE FROM GANTT_PROYECTOS"));
    const QList<QByteArray> sinDiagrama = parBueno().partes();
    EXPECT_EQ(filasDe(sinDiagrama, 6), 0);
    EXPECT_EQ(filasDe(sinDiagrama, 7), 0);
}

// The question depends on the database and not on the copy: the same pair is restored twice, first
// with the project alive, then with it marked deleted. Answering No gives nullopt without an
// exception, which sets a cancelled restore apart from a refused one.
TEST_F(Copias, TheQuestionComesOnlyForAProjectThatStillExists)
{
    const Par p = parBueno();
    escribir(ruta("c.kvo"), p.kvo);
    escribir(ruta("c.dat"), p.dat);
    const QList<int> antes = huella();
    {
        DialogScript guion;
        guion.answerMessage(Answer::No, QStringLiteral("¿Confirma que desea restaurarlo?"));
        mostrarProgreso();
        EXPECT_EQ(copiar.DesComprimir_Proyecto(ruta("c.kvo"), ruta("c.dat")), std::nullopt);
        EXPECT_FALSE(progreso->isVisible());
        guion.verifyDone();
    }
    EXPECT_EQ(huella(), antes);

    db().execute(db::SqlStatement("UPDATE PROYECT SET ELIMINADO = :si").bind(QStringLiteral("si"), true));
    DialogScript guion;
    guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
    EXPECT_EQ(copiar.DesComprimir_Proyecto(ruta("c.kvo"), ruta("c.dat")), std::optional<int>(2));
    guion.verifyDone();
}

// Each case breaks one thing and expects a fragment of the message, which shows which check
// refused it. conIndice keeps the good data and changes the index, while conParte swaps one part
// and rebuilds the index, so that its sizes and checksum agree and the refusal has to come from
// the part itself.
TEST_F(Copias, UnsoundPairsAreRefusedBeforeAnythingIsWritten)
{
    const Par bueno = parBueno();
    const QList<QByteArray> partes = bueno.partes();
    auto conParte = [&](int n, const QByteArray &bytes) {
        QList<QByteArray> ps = partes;
        ps[n] = bytes;
        return Par::armar(ps, 1);
    };
    auto conIndice = [&](const QByteArray &dat) { return Par{bueno.kvo, dat}; };
    QByteArray tamanoCambiado = bueno.dat;
    {
        // Part 1 one byte longer, part 3 one shorter: the same sum, wrong boundaries.
        QList<QByteArray> l = bueno.dat.split('\n');
        l[2] = QByteArray::number(partes[0].size() + 1) + '\r';
        l[4] = QByteArray::number(partes[2].size() - 1) + '\r';
        tamanoCambiado = l.join('\n');
    }
    // The table holds one project row, and inserting the table into itself makes two. The part
    // remains a valid SQLite file with the right structure, so only the number of projects can
    // give it away.
    QByteArray dosProyectos = cambiarParte(partes[0], "INSERT INTO TMP_CP1 SELECT * FROM TMP_CP1");
    // Several of these pairs look right until their parts are read. With the project deleted no
    // question about an existing one is due, and rechazoPar scripts no answers.
    sinPregunta();

    // In the size case, "-0" would still be read as zero by a lenient conversion, so it checks
    // that a size is made of digits alone. In the UTF-16 case, the four bytes at offset 56 of an
    // SQLite file give its text encoding, and writing 2 there declares UTF-16 over text stored as
    // UTF-8.
    const struct {
        const char *caso;
        Par par;
        const char *mensaje;
    } casos[] = {
        {"truncated data file", {bueno.kvo.left(bueno.kvo.size() - 100), bueno.dat}, "incompleta"},
        {"data file longer than the index says", {bueno.kvo + "resto", bueno.dat}, "incompleta"},
        {"truncated index file", conIndice(bueno.dat.left(bueno.dat.size() - 4)), "no es una copia"},
        {"sizes moved between parts", conIndice(tamanoCambiado), "dañada"},
        {"another tag", conIndice(QByteArray(bueno.dat).replace("Kuvo Demo", "Otra Cosa")), "no es una copia"},
        {"lines ended by LF alone", conIndice(QByteArray(bueno.dat).replace("\r\n", "\n")), "no es una copia"},
        {"a size that is not a number", conIndice(QByteArray(bueno.dat).replace("\r\n0\r\n", "\r\n-0\r\n")),
         "no es una copia"},
        {"a checksum line of another form", conIndice(QByteArray(bueno.dat).replace("SHA-256:", "SHA-1:")),
         "no es una copia"},
        {"a checksum one digit too long",
         conIndice(QByteArray(bueno.dat).replace("\r\nSHA-256:", "\r\nSHA-256:0")),
         "no es una copia"},
        {"a line after the checksum", conIndice(bueno.dat + "mas\r\n"), "no es una copia"},
        {"a data file stored as UTF-16",
         conParte(2, cambiarParte(partes[2], "")
                         .replace(56, 4, QByteArray::fromHex("00000002"))),
         "dañada"},
        {"a foreign file", {QByteArray(5000, 'x'), QByteArray("[Kuvo]\r\nDatos=1\r\n")}, "no es una copia"},
        {"a memo part with bytes (the old table files)", conParte(1, QByteArray(64, 'm')), "formato antiguo"},
        {"a table part that is not SQLite", conParte(2, QByteArray(4096, 'a')), "no es una copia"},
        {"a part holding another table", conParte(2, cambiarParte(partes[2], "ALTER TABLE TMP_CP2 RENAME TO OTRA")),
         "no tiene"},
        {"a part with a second table", conParte(2, cambiarParte(partes[2], "CREATE TABLE MAS (A INTEGER)")),
         "no tiene"},
        {"a part with a view", conParte(4, cambiarParte(partes[4], "CREATE VIEW V AS SELECT * FROM TMP_CP3")),
         "no tiene"},
        {"a part with a trigger",
         conParte(5, cambiarParte(partes[5], "CREATE TRIGGER T AFTER INSERT ON TMP_CP4 BEGIN SELECT 1; END")),
         "no tiene"},
        {"a part with an index", conParte(6, cambiarParte(partes[6], "CREATE INDEX I ON TMP_PG1 (CODPARTA)")),
         "no tiene"},
        {"a column of another type",
         conParte(2, cambiarParte(partes[2], "UPDATE TMP_CP2 SET NUMREG = 'uno' WHERE NUMREG = 1")), "no válido"},
        {"a part with two projects", conParte(0, dosProyectos), "no es una copia"},
    };
    for (const auto &c : casos) {
        const QString mensaje = rechazoPar(c.par);
        EXPECT_TRUE(mensaje.contains(QString::fromUtf8(c.mensaje))) << c.caso << ": " << mensaje.toStdString();
    }
}

TEST_F(Copias, FlippedBytesAreRefusedByTheChecksum)
{
    const Par bueno = parBueno();
    sinPregunta();
    // Takes the bytes by value, so the good copy is unchanged and each case holds a single altered
    // bit, the one that the exclusive or with 0x10 turns over.
    auto volteado = [](QByteArray bytes, qsizetype at) {
        bytes[at] = char(bytes[at] ^ 0x10);
        return bytes;
    };
    // Through every part, headers, pages and the last byte, one flip at a time.
    QList<qsizetype> donde;
    // Some 150 positions spread evenly: a file of 60,000 bytes is tried at every 400th. qMax keeps
    // the step at 1 or more, since a file under 150 bytes would give a step of 0 and a loop
    // without end. The last byte is added apart because the steps may miss it.
    for (qsizetype at = 0; at < bueno.kvo.size(); at += qMax<qsizetype>(1, bueno.kvo.size() / 150))
        donde << at;
    donde << bueno.kvo.size() - 1;
    for (const qsizetype at : donde) {
        const QString mensaje = rechazoPar({volteado(bueno.kvo, at), bueno.dat});
        EXPECT_TRUE(mensaje.contains(QStringLiteral("suma de comprobación"))) << at << ": " << mensaje.toStdString();
    }
    // A digit of the checksum itself.
    const qsizetype digito = bueno.dat.indexOf("SHA-256:") + 20;
    QByteArray otraSuma = bueno.dat;
    otraSuma[digito] = otraSuma[digito] == '0' ? '1' : '0';
    EXPECT_TRUE(rechazoPar({bueno.kvo, otraSuma}).contains(QStringLiteral("suma de comprobación")));

    // In a zip copy the AES entries carry their own authentication.
    copiarKV2(ruta("buena.kv2"));
    const QByteArray kv2 = leer(ruta("buena.kv2"));
    // The positions stay away from both ends of the archive, aiming at the encrypted contents
    // rather than at the first header or the directory at the end.
    for (const double parte : {0.2, 0.4, 0.6}) {
        escribir(ruta("volteada.kv2"), volteado(kv2, qsizetype(kv2.size() * parte)));
        const QString mensaje = rechazo([&] { copiar.DesComprimir_ProyectoKV2(ruta("volteada.kv2")); });
        EXPECT_TRUE(mensaje.contains(QStringLiteral("dañada"))) << parte << ": " << mensaje.toStdString();
    }
}

// Fixes the order of the dialogs: first the warning that the copy cannot be checked, then the
// question about the existing project, then the closing message. Answering No to the warning ends
// the restore with nullopt and nothing written.
TEST_F(Copias, APairWrittenWithoutTheChecksumRestoresAfterAWarning)
{
    const Par viejo = parBueno().sinSuma();
    escribir(ruta("v.kvo"), viejo.kvo);
    escribir(ruta("v.dat"), viejo.dat);
    const QString aviso = QStringLiteral("no se puede comprobar");
    const QList<int> antes = huella();
    {
        DialogScript guion;
        guion.answerMessage(Answer::No, aviso);
        mostrarProgreso();
        EXPECT_EQ(copiar.DesComprimir_Proyecto(ruta("v.kvo"), ruta("v.dat")), std::nullopt);
        EXPECT_FALSE(progreso->isVisible());
        guion.verifyDone();
    }
    EXPECT_EQ(huella(), antes);

    DialogScript guion;
    guion.answerMessage(Answer::Yes, aviso);
    guion.answerMessage(Answer::Yes, QStringLiteral("YA EXISTE"));
    guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
    mostrarProgreso();
    ASSERT_EQ(copiar.DesComprimir_Proyecto(ruta("v.kvo"), ruta("v.dat")), std::optional<int>(2));
    guion.verifyDone();
    EXPECT_EQ(guion.shown()[0].messageKind, ui::MessageKind::Question);
    EXPECT_EQ(filas("REN_PROY", "IDPROYECT", 2), filas("REN_PROY", "IDPROYECT", 1));
}

// These parts are sound SQLite files with the right tables, and the index is rebuilt around them,
// so the checks on single values are what must stop them. The message has to name the database
// table, such as REN_PROY, and not its name inside the part, TMP_CP2.
TEST_F(Copias, ValuesNoFieldCanHoldAreRefusedNamingTableAndColumn)
{
    const QList<QByteArray> partes = parBueno().partes();
    sinPregunta();
    const char *infinito = "infinito o indefinido";
    const char *utf8 = "no es UTF-8 válido";
    const struct {
        // Position among the 13 parts, counted from 0 and with the memo parts included. It has to
        // be the part that holds the table named in sql, or cambiarParte would fail on an unknown
        // table.
        int parte;
        // SQLite reads 1e999 as infinity, being beyond the range of a double. The byte sequences
        // are ones UTF-8 forbids: a character cut short, an overlong form, a surrogate, and the
        // bytes FE and FF, which occur in no valid text.
        const char *sql;
        const char *tabla;
        const char *columna;
        const char *motivo;
    } casos[] = {
        {2, "UPDATE TMP_CP2 SET MEDICION = 1e999", "REN_PROY", "MEDICION", infinito},
        // A REAL column takes the text as the number it spells.
        {2, "UPDATE TMP_CP2 SET T_PRESUPTO = '1e400' WHERE NUMREG = 2", "REN_PROY", "T_PRESUPTO", infinito},
        {5, "UPDATE TMP_CP4 SET LARGO = -1e999", "REN_MEDI", "LARGO", infinito},
        {0, "UPDATE TMP_CP1 SET M2_CONSTR = 1e999", "PROYECT", "M2_CONSTR", infinito},
        {2, "UPDATE TMP_CP2 SET TEXTO = CAST(X'4162E282' AS TEXT)", "REN_PROY", "TEXTO", utf8},
        {2, "UPDATE TMP_CP2 SET OPMEMO = CAST(X'C0AF' AS TEXT) WHERE NUMREG = 2", "REN_PROY", "OPMEMO", utf8},
        {0, "UPDATE TMP_CP1 SET OBSERVACIONES = CAST(X'EDA080' AS TEXT)", "PROYECT", "OBSERVACIONES", utf8},
        {4, "UPDATE TMP_CP3 SET DESCRIP = CAST(X'FF' AS TEXT)", "REN_MATER", "DESCRIP", utf8},
        {4, "UPDATE TMP_CP3 SET PRECIO = '1e400'", "REN_MATER", "PRECIO", "no válido"},
        // The chart is not restored, and is checked all the same.
        {11, "UPDATE TMP_GA2 SET TaDescription = CAST(X'FE41' AS TEXT)", "GANTT_TAREAS", "TaDescription", utf8},
    };
    for (const auto &c : casos) {
        QList<QByteArray> ps = partes;
        ps[c.parte] = cambiarParte(partes[c.parte], c.sql);
        const QString mensaje = rechazoPar(Par::armar(ps, 1));
        const std::string caso = c.sql + std::string(": ") + mensaje.toStdString();
        EXPECT_TRUE(mensaje.contains(QString::fromUtf8(c.motivo))) << caso;
        EXPECT_TRUE(mensaje.contains(QStringLiteral("columna %1 de la tabla %2")
                                         .arg(QString::fromLatin1(c.columna), QString::fromLatin1(c.tabla))))
            << caso;
    }
}

// Held in memory, a row of budget lines takes some 75 values of 32 bytes and more: 20,000
// rows would take 48 MB, a million 2.4 GB. Read row by row, a restore needs far less.
constexpr rlim_t MemoriaLibre = 24 << 20;

// The limit of 24 MB is half of the 48 MB that the rows would take if held together, so a restore
// that collected them before inserting would run out. The second half of the test uses few rows
// but one huge value, which reading row by row cannot help with.
TEST_F(Copias, ALargeCopyIsRestoredRowByRowWithinBoundedMemory)
{
    const QList<QByteArray> partes = parBueno().partes();
    sinPregunta();
    QList<QByteArray> ps = partes;
    // The recursion runs from 3 to 20002 and adds 20,000 lines to the fixture's two. NUMREG and
    // CodPartC carry on from 1 and 2, so both end up running from 1 to 20002 without gaps.
    ps[2] = cambiarParte(partes[2], R"(
        WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 20002)
        INSERT INTO TMP_CP2 (IDPROYECT, NUMREG, CODPROY, PARTIDA, CODKUVO, UNIDAD, TEXTO, MEDICION, T_PRECIO_UD,
                             T_COSTE_MO, T_COSTE_MAT, T_PRESUPTO, CODBAS, CODCAP, CODOBR, EsManual, CodPartA,
                             CodPartB, CodPartC, CodPartUser)
        SELECT 1, i, 'P-001', 'A', 'E02AM010', 'm3', 'Excavación a cielo abierto ' || i, i * 0.25, 12.5, 3.75,
               1.5, i * 3.125, 'B01', 'C01', 'O01', i % 2, 1, 1 + i / 1000, i, '01.' || i FROM n)");
    const Par grande = Par::armar(ps, 1);
    escribir(ruta("g.kvo"), grande.kvo);
    escribir(ruta("g.dat"), grande.dat);
    {
        DialogScript guion;
        guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
        mostrarProgreso();
        // Set after the pair has been built and written, so the test's own large buffers do not
        // run into it, and confined to this block so that the checks below are free of it.
        LimiteMemoria limite(MemoriaLibre);
        EXPECT_EQ(copiar.DesComprimir_Proyecto(ruta("g.kvo"), ruta("g.dat")), std::optional<int>(2));
    }
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 2")).toInt(), 20002);
    // The lines have CodPartC from 1 to 20002, so the sum must be 20002 × 20003 / 2 = 200,050,003.
    // Together with the count, it exposes a line that was lost while another was inserted twice.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT SUM(CodPartC) FROM REN_PROY WHERE IDPROYECT = 2")).toLongLong(),
              qint64(20002) * 20003 / 2);
    EXPECT_EQ(filas("REN_MATER", "idProyect", 2), filas("REN_MATER", "idProyect", 1));

    // One value larger than the memory left: refused with a message, nothing written.
    ps = partes;
    // hex writes two characters per byte, so 8,000,000 zero bytes become a text of 16,000,000
    // characters. At two bytes per character a QString of it takes 32 MB, more than the 24 MB
    // allowed.
    ps[2] = cambiarParte(partes[2], "UPDATE TMP_CP2 SET OPMEMO = hex(zeroblob(8000000)) WHERE NUMREG = 2");
    const Par memo = Par::armar(ps, 1);
    escribir(ruta("o.kvo"), memo.kvo);
    escribir(ruta("o.dat"), memo.dat);
    ps.clear();
    const QString mensaje = rechazo([&] {
        // The limit is inside the operation, so it ends when the exception leaves the lambda.
        // Counting the rows and checking the message then happen without it.
        LimiteMemoria limite(MemoriaLibre);
        copiar.DesComprimir_Proyecto(ruta("o.kvo"), ruta("o.dat"));
    });
    EXPECT_TRUE(mensaje.contains(QStringLiteral("memoria suficiente"))) << mensaje.toStdString();
}

// Two faults in the order they should be met: two projects in the first part and a million lines
// in the third. The message must be the one for a file that is not a copy, not the one about
// memory, even under the 24 MB limit.
TEST_F(Copias, AMillionLineCopyOfTwoProjectsIsRefusedBeforeItsLinesAreRead)
{
    const QList<QByteArray> partes = parBueno().partes();
    {
        QList<QByteArray> ps = partes;
        ps[0] = cambiarParte(partes[0], "INSERT INTO TMP_CP1 SELECT * FROM TMP_CP1");
        // From 3 to 1000002 are 1,000,000 lines. Only three columns are filled, which keeps the
        // file small while the number of rows stays large.
        ps[2] = cambiarParte(partes[2], R"(
            WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 1000002)
            INSERT INTO TMP_CP2 (IDPROYECT, NUMREG, CodPartC) SELECT 1, i, i FROM n)");
        const Par millon = Par::armar(ps, 1);
        escribir(ruta("m.kvo"), millon.kvo);
        escribir(ruta("m.dat"), millon.dat);
    }
    const QString mensaje = rechazo([&] {
        LimiteMemoria limite(MemoriaLibre);
        copiar.DesComprimir_Proyecto(ruta("m.kvo"), ruta("m.dat"));
    });
    EXPECT_TRUE(mensaje.contains(QStringLiteral("no es una copia"))) << mensaje.toStdString();
}

// The project is left alive and no answers are scripted, so a refusal has to come before the
// question about an existing project would be asked.
TEST_F(Copias, UnsoundZipCopiesAreRefusedBeforeAnythingIsWritten)
{
    const Par p = parBueno();
    const QString kvo = QStringLiteral("TMPKUVO.KVO");
    const QString dat = QStringLiteral("TMPKUVO.DAT");
    copiarKV2(ruta("buena.kv2"));
    const QByteArray buena = leer(ruta("buena.kv2"));

    const struct {
        const char *caso;
        // A function and not a finished path, because zipCrudo writes each archive to the same
        // file. Built in advance, the cases would all point to the last archive made.
        std::function<QString()> archivo;
        const char *mensaje;
    } casos[] = {
        {"another entry besides the pair", [&] { return zipCrudo({{kvo, p.kvo}, {dat, p.dat}, {"leeme.txt", "x"}}); },
         "archivos que no son"},
        {"a path with ..", [&] { return zipCrudo({{"../" + kvo, p.kvo}, {dat, p.dat}}); }, "archivos que no son"},
        {"a path into a folder", [&] { return zipCrudo({{kvo, p.kvo}, {"sub/" + dat, p.dat}}); },
         "archivos que no son"},
        {"entries without encryption", [&] { return zipCrudo({{kvo, p.kvo}, {dat, p.dat}}, ZIP_EM_NONE); },
         "no es una copia"},
        {"the traditional zip cipher", [&] { return zipCrudo({{kvo, p.kvo}, {dat, p.dat}}, ZIP_EM_TRAD_PKWARE); },
         "formato antiguo"},
        {"an index entry above its limit",
         [&] { return zipCrudo({{kvo, p.kvo}, {dat, p.dat + QByteArray(5000, ' ')}}); },
         "mayor de lo admitido"},
        {"a truncated copy",
         [&] {
             escribir(ruta("cortada.kv2"), buena.left(buena.size() / 2));
             return ruta("cortada.kv2");
         },
         "no es una copia"},
        {"a foreign file",
         [&] {
             escribir(ruta("ajena.kv2"), "PK no lo es");
             return ruta("ajena.kv2");
         },
         "no es una copia"},
    };
    for (const auto &c : casos) {
        const QString archivo = c.archivo();
        const QString mensaje = rechazo([&] { copiar.DesComprimir_ProyectoKV2(archivo); });
        EXPECT_TRUE(mensaje.contains(QString::fromUtf8(c.mensaje))) << c.caso << ": " << mensaje.toStdString();
    }

    // A data entry above the limit.
    copiar.setLimiteCopia(p.kvo.size() - 1);
    const QString mensaje = rechazo([&] { copiar.DesComprimir_ProyectoKV2(ruta("buena.kv2")); });
    EXPECT_TRUE(mensaje.contains(QStringLiteral("mayor de lo admitido"))) << mensaje.toStdString();
    EXPECT_EQ(leer(ruta("buena.kv2")), buena) << "the copy file is only read";
}

// The archive is made under Clave and then the stored password is replaced, so the stored one no
// longer opens it. Three answers to the dialog follow: a wrong password is refused with a message
// and no second dialog, cancelling gives nullopt, and the right password goes on to the restore.
TEST_F(Copias, ACopyWrittenUnderAnotherPasswordAsksForItOnce)
{
    copiarKV2(ruta("otra.kv2"));
    sys::Secrets().write(TFrm_Copiar::NombreClaveCopias, QStringLiteral("nuevacla"));
    auto responder = [](DialogScript &guion, const std::optional<QString> &clave) {
        // The inner function runs later, when the restore opens the dialog, so it captures the
        // password by value. No password stands for the user cancelling.
        guion.answerDialog(
            [clave](QDialog *d) {
                if (!clave)
                    return int(QDialog::Rejected);
                d->findChild<QLineEdit *>(QStringLiteral("edClave"))->setText(*clave);
                return int(QDialog::Accepted);
            },
            QStringLiteral("TFrm_ClaveCopia"));
    };
    const QString mensaje = rechazo([&] { copiar.DesComprimir_ProyectoKV2(ruta("otra.kv2")); },
                                    [&](DialogScript &guion) { responder(guion, QStringLiteral("malamala")); });
    EXPECT_TRUE(mensaje.contains(QStringLiteral("contraseña"))) << mensaje.toStdString();
    const QList<int> antes = huella();
    {
        DialogScript guion;
        responder(guion, std::nullopt);
        EXPECT_EQ(copiar.DesComprimir_ProyectoKV2(ruta("otra.kv2")), std::nullopt);
        guion.verifyDone();
    }
    EXPECT_EQ(huella(), antes);

    DialogScript guion;
    responder(guion, Clave);
    guion.answerMessage(Answer::Yes, QStringLiteral("YA EXISTE"));
    guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
    EXPECT_EQ(copiar.DesComprimir_ProyectoKV2(ruta("otra.kv2")), std::optional<int>(2));
    guion.verifyDone();
}

TEST_F(Copias, TheCopyPasswordIsDrawnStrongOnceAndAnExistingOneIsKept)
{
    auto abre = [](const QString &kv2, const QString &clave) {
        // Tries the password on the index entry and restores nothing, so the database is not
        // involved.
        office::ZipReader zip(kv2);
        zip.setPassword(clave);
        return zip.passwordOpens(QStringLiteral("TMPKUVO.DAT"));
    };
    auto guardada = [] { return sys::Secrets().read(TFrm_Copiar::NombreClaveCopias).value_or(QString()); };
    // One already there, of the older form, is kept: the copies made under it still open.
    copiarKV2(ruta("vieja.kv2"));
    EXPECT_EQ(guardada(), Clave);
    EXPECT_TRUE(abre(ruta("vieja.kv2"), Clave));

    const QString alfabeto = QString::fromLatin1(TFrm_Copiar::AlfabetoClaveCopias);
    // The set drops repeated characters, so 64 means that they are all different and each position
    // is worth 6 bits. The 22 characters required below then give 22 × 6 = 132 bits.
    EXPECT_EQ(QSet<QChar>(alfabeto.begin(), alfabeto.end()).size(), 64);
    QString dibujadas;
    for (const char *kv2 : {"primera.kv2", "segunda.kv2"}) {
        SCOPED_TRACE(kv2);
        // An installation without one draws it on its first copy, and keeps it for the next.
        sys::Secrets().write(TFrm_Copiar::NombreClaveCopias, QString());
        copiarKV2(ruta(QString::fromLatin1(kv2)));
        const QString clave = guardada();
        EXPECT_GE(clave.size(), 22);
        for (const QChar c : clave)
            EXPECT_TRUE(alfabeto.contains(c)) << clave.toStdString();
        EXPECT_TRUE(abre(ruta(QString::fromLatin1(kv2)), clave));
        copiarKV2(ruta("despues.kv2"));
        EXPECT_EQ(guardada(), clave);
        // Passwords already drawn are joined in this string. In the first round it is empty, and
        // in the second the check shows that the new password is not the first one again.
        EXPECT_FALSE(dibujadas.contains(clave));
        dibujadas += clave;
    }
    // Not the lower-case letters alone (44 such draws of 64 would come once in 10^17).
    EXPECT_TRUE(std::any_of(dibujadas.begin(), dibujadas.end(), [](QChar c) { return c < u'a' || c > u'z'; }));
}

TEST_F(Copias, ACopyKilledWhileItIsWrittenLeavesThePreviousCopyWhole)
{
    ASSERT_TRUE(hijoRegistrado);
    copiarPar(ruta("p.kvo"), ruta("p.dat"));
    const QByteArray kvo = leer(ruta("p.kvo")), dat = leer(ruta("p.dat"));
    // Taken before the 40,000 lines are added. The earlier copy must bring back this smaller
    // number of lines, which proves that nothing of the interrupted one got into it.
    const qsizetype lineas = filas("REN_PROY", "IDPROYECT", 1).size();
    // Lines enough for the next copy's files to take a while to write.
    db().execute(db::SqlStatement(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO REN_PROY (IDPROYECT, NUMREG, CODPROY, PARTIDA, TEXTO, OPMEMO, MEDICION) "
        "SELECT 1, i + 1000, 'P-001', 'A', 'Excavación a cielo abierto, línea ' || i, 'Excavación a cielo abierto en "
        "terreno de consistencia media, con medios mecánicos, incluso carga y transporte de las tierras a vertedero "
        "y con p.p. de medios auxiliares, línea ' || i, i * 0.25 FROM n"));

    QProcess hijo;
    hijo.start(executablePath(), {QStringLiteral("--kuvo-child=copiar-proyecto"), ruta("p.kvo"), ruta("p.dat")});
    ASSERT_TRUE(hijo.waitForStarted(10000));
    const QDir dir(carpeta.path());
    // A new data file that already has bytes means that the child is writing but has not yet put
    // the file under its final name. Killing it sooner would test nothing, and once the files are
    // in place the earlier copy is gone.
    ASSERT_TRUE(MatarCuando(hijo, [&] {
        const QFileInfoList nuevos = dir.entryInfoList({QStringLiteral("p.kvo.nueva-*")}, QDir::Files);
        return !nuevos.isEmpty() && nuevos.first().size() > 0;
    })) << "the copy ended first";

    // The earlier pair stands as it was, and restores; the new files kept their own names.
    EXPECT_EQ(leer(ruta("p.kvo")), kvo);
    EXPECT_EQ(leer(ruta("p.dat")), dat);
    // A killed process cannot tidy up, so files with .nueva- in their name may remain. Any other
    // name would mean that the copy leaves something unexpected beside the pair.
    for (const QString &n : dir.entryList(QDir::Files))
        EXPECT_TRUE(n == QLatin1String("p.kvo") || n == QLatin1String("p.dat") || n.contains(QLatin1String(".nueva-")))
            << n.toStdString();
    DialogScript guion;
    guion.answerMessage(Answer::Yes, QStringLiteral("YA EXISTE"));
    guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
    EXPECT_EQ(copiar.DesComprimir_Proyecto(ruta("p.kvo"), ruta("p.dat")), std::optional<int>(2));
    EXPECT_EQ(filas("REN_PROY", "IDPROYECT", 2).size(), lineas);
}

// Covers two moments of failure: while the data is being exported, when the new files are dropped,
// and while the finished files take their places, when they are kept and named in the message. In
// both, the earlier copy must keep its bytes.
TEST_F(Copias, AFailedCopyNeverDestroysThePreviousCopy)
{
    copiarPar(ruta("p.kvo"), ruta("p.dat"));
    copiarKV2(ruta("p.kv2"));
    const QByteArray kvo = leer(ruta("p.kvo")), dat = leer(ruta("p.dat")), kv2 = leer(ruta("p.kv2"));
    // The new copy differs from the old one.
    db().execute(db::SqlStatement("UPDATE REN_PROY SET TEXTO = 'Cambiado'"));

    // A database error halfway through the export.
    db().execRaw(QStringLiteral("ALTER TABLE GANTT_TAREAS RENAME TO GANTT_TAREAS_APARTE"));
    EXPECT_FALSE(fallo([&] { copiar.Comprimir_Proyecto(ruta("p.kvo"), ruta("p.dat")); }).isEmpty());
    EXPECT_FALSE(fallo([&] { copiar.Comprimir_ProyectoKV2(ruta("p.kv2")); }).isEmpty());
    EXPECT_EQ(leer(ruta("p.kvo")), kvo);
    EXPECT_EQ(leer(ruta("p.dat")), dat);
    EXPECT_EQ(leer(ruta("p.kv2")), kv2);
    // The three are p.kvo, p.dat and p.kv2. The pattern covers every name, so a leftover of either
    // failed copy would raise the number.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 3) << "no half-written file is left";
    db().execRaw(QStringLiteral("ALTER TABLE GANTT_TAREAS_APARTE RENAME TO GANTT_TAREAS"));

    // The index cannot take its place: the data file keeps its earlier contents too.
    QDir(carpeta.path()).mkdir(QStringLiteral("q.dat"));
    escribir(ruta("q.kvo"), kvo);
    const QString mensaje = fallo([&] { copiar.Comprimir_Proyecto(ruta("q.kvo"), ruta("q.dat")); });
    EXPECT_TRUE(mensaje.startsWith(QStringLiteral("Error Renombrando Archivo Comprimido: KUVO.DAT")))
        << mensaje.toStdString();
    EXPECT_EQ(leer(ruta("q.kvo")), kvo);
    // The new copy is kept where the message says, and it is sound.
    const QStringList nuevos = QDir(carpeta.path()).entryList({QStringLiteral("q.*.nueva-*")}, QDir::Files);
    ASSERT_EQ(nuevos.size(), 2);
    for (const QString &n : nuevos)
        EXPECT_TRUE(mensaje.contains(n)) << n.toStdString();
    const QString nuevoKvo = ruta(nuevos.filter(QStringLiteral("q.kvo.")).value(0));
    const QString nuevoDat = ruta(nuevos.filter(QStringLiteral("q.dat.")).value(0));
    // The new data file holds the changed texts, which proves that these bytes come from the
    // second copy and are not the earlier file under another name.
    EXPECT_NE(leer(nuevoKvo), kvo);
    DialogScript guion;
    guion.answerMessage(Answer::Yes, QStringLiteral("YA EXISTE"));
    guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
    // The pair is restored under its provisional names, so a user can recover the copy from the
    // files the message mentions without renaming them.
    EXPECT_EQ(copiar.DesComprimir_Proyecto(nuevoKvo, nuevoDat), std::optional<int>(2));
}
