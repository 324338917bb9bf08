#include "platform/db/backup.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"

#include "testdb.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

using namespace kuvo;
using db::SqlStatement;

namespace {

int projects(db::Connection &c)
{
    return c.scalar(SqlStatement("SELECT COUNT(*) FROM PROYECT")).toInt();
}

QString description(db::Connection &c, int id)
{
    SqlStatement s("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = :id");
    s.bind(QStringLiteral("id"), id);
    return c.scalar(s).toString();
}

void addProject(db::Connection &c, int id, const QString &text)
{
    SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:id, :cod, :d)");
    s.bind(QStringLiteral("id"), id).bind(QStringLiteral("cod"), QStringLiteral("P%1").arg(id)).bind(QStringLiteral("d"), text);
    c.execute(s);
}

bool tableExists(db::Connection &c, const QString &name)
{
    SqlStatement s(c.engine() == db::Engine::SQLite
                       ? "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND UPPER(name) = UPPER(:n)"
                       : "SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'public' AND UPPER(tablename) = UPPER(:n)");
    s.bind(QStringLiteral("n"), name);
    return c.scalar(s).toInt() > 0;
}

void addRenProy(db::Connection &c)
{
    c.execute(SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG) VALUES (1, 1)"));
}

// The views the program declares, as they are made.
QStringList declaredViews(db::Connection &c)
{
    QStringList out;
    for (const db::ViewDecl *v : db::SchemaRegistry::instance().views()) {
        SqlStatement s(c.engine() == db::Engine::SQLite
                           ? "SELECT sql FROM sqlite_master WHERE type = 'view' AND name = :n"
                           : "SELECT pg_get_viewdef(CAST(LOWER(:n) AS regclass))");
        out << v->name + u'=' + c.scalar(s.bind(QStringLiteral("n"), v->name)).toString().simplified();
    }
    return out;
}

// Views, triggers, functions and the rest that a hostile copy would have brought.
int foreignObjects(db::Connection &c)
{
    int n = tableExists(c, QStringLiteral("CLIENTES_EXTRA")) ? 1 : 0;
    const int declared = int(db::SchemaRegistry::instance().views().size());
    if (c.engine() == db::Engine::SQLite)
        return n + c.scalar(SqlStatement("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('view', 'trigger')")).toInt()
               - declared;
    n -= declared;
    for (const char *sql :
         {"SELECT COUNT(*) FROM pg_trigger WHERE NOT tgisinternal", "SELECT COUNT(*) FROM pg_views WHERE schemaname = 'public'",
          "SELECT COUNT(*) FROM pg_rules WHERE schemaname = 'public'", "SELECT COUNT(*) FROM pg_class WHERE relkind = 'S'",
          "SELECT COUNT(*) FROM pg_largeobject_metadata", "SELECT COUNT(*) FROM pg_namespace WHERE nspname = 'otro'",
          "SELECT COUNT(*) FROM pg_extension WHERE extname <> 'plpgsql'",
          "SELECT COUNT(*) FROM pg_proc p JOIN pg_namespace s ON s.oid = p.pronamespace "
          "WHERE s.nspname = 'public' AND p.proname NOT IN ('round_even', 'kuvo_half_even')"})
        n += c.scalar(SqlStatement(sql)).toInt();
    return n;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QString extension()
{
    return test::onPostgres() ? QStringLiteral("dump") : QStringLiteral("sqlite");
}

class Restore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        c = test::connect(test::freshDatabase());
        addProject(*c, 1, QStringLiteral("Obra guardada"));
        copy = QDir(work.path()).filePath(QStringLiteral("copia.") + extension());
        db::backupDatabase(*c, copy);
    }
    QString file(const QString &name) const { return QDir(work.path()).filePath(name); }
    // A copy of another database of the program, changed by `changes` before it is written.
    QString copyOf(const QStringList &changes, db::ConnectionSettings *database = nullptr)
    {
        const QString path = file(QStringLiteral("otra%1.").arg(++made) + extension());
        const db::ConnectionSettings s = test::freshDatabase();
        auto o = test::connect(s);
        addProject(*o, 1, QStringLiteral("Obra de la copia"));
        for (const QString &sql : changes)
            o->execRaw(sql);
        db::backupDatabase(*o, path);
        if (database)
            *database = s;
        return path;
    }

    QTemporaryDir work;
    std::unique_ptr<db::Connection> c;
    QString copy;
    int made = 0;
};

} // namespace

TEST_F(Restore, BringsBackTheWholeDatabaseAndLeavesTheConnectionUsable)
{
    EXPECT_NO_THROW(db::checkBackupFile(c->engine(), copy));
    // Changes after the copy: a row changed, one added, a table the copy never had.
    const SqlStatement byId = SqlStatement("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = :id").bind(QStringLiteral("id"), 1);
    c->execute(SqlStatement("UPDATE PROYECT SET DESCRIP = 'Cambiada' WHERE IDPROYECT = 1"));
    EXPECT_EQ(c->scalar(byId).toString(), QStringLiteral("Cambiada")); // now a cached statement
    addProject(*c, 2, QStringLiteral("Obra nueva"));
    c->execRaw(QStringLiteral("CREATE TABLE DESPUES_DE_LA_COPIA (A INTEGER)"));
    c->createTempView(QStringLiteral("VISTA_PROYECTOS"), QStringLiteral("SELECT IDPROYECT, DESCRIP FROM PROYECT"));

    db::restoreDatabase(*c, copy);

    EXPECT_EQ(c->scalar(byId).toString(), QStringLiteral("Obra guardada"));
    EXPECT_EQ(projects(*c), 1);
    EXPECT_FALSE(tableExists(*c, QStringLiteral("DESPUES_DE_LA_COPIA")));
    // The connection's own view reads the restored data.
    EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM VISTA_PROYECTOS")).toInt(), 1);
    // Writes, transactions and the user's file stay as they were.
    {
        db::Transaction tx(*c);
        addProject(*c, 3, QStringLiteral("Después"));
        tx.commit();
    }
    EXPECT_EQ(description(*c, 3), QStringLiteral("Después"));
    EXPECT_TRUE(QFileInfo::exists(copy));
    if (c->engine() == db::Engine::SQLite) {
        EXPECT_EQ(c->scalar(SqlStatement("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }
    // A second connection sees the restored data.
    auto other = test::connect(c->settings());
    EXPECT_EQ(description(*other, 1), QStringLiteral("Obra guardada"));
}

// The copy holds the declared views: they come back as they were made and read the copy's
// rows. A copy of an older version, made before the views existed, gets them again.
TEST_F(Restore, ACopyHoldingTheDeclaredViewsComesBackWithThem)
{
    const QStringList views = declaredViews(*c);
    ASSERT_EQ(views.size(), 5);
    for (const QString &v : views)
        EXPECT_GT(v.size(), 40) << v.toStdString();
    struct Caso {
        const char *que;
        QStringList cambios;
    };
    const Caso casos[] = {
        {"with its views", {"INSERT INTO REN_PROY (IDPROYECT, NUMREG, TEXTO) VALUES (1, 4, 'Zanja')"}},
        {"from before the views", {"INSERT INTO REN_PROY (IDPROYECT, NUMREG, TEXTO) VALUES (1, 4, 'Zanja')",
                                   "DROP VIEW vwRenProy", "DROP VIEW vwRenMater", "DROP VIEW vwFacclien",
                                   "DROP VIEW vwFacprove"}},
        // A fixed select comes back as the program writes it, whatever the copy held.
        {"with another text of a fixed view", {"INSERT INTO REN_PROY (IDPROYECT, NUMREG, TEXTO) VALUES (1, 4, 'Zanja')",
                                               "DROP VIEW vwCertLineesTotal",
                                               "CREATE VIEW vwCertLineesTotal AS SELECT IDPROYECT FROM CERTLINEES"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        const QString path = copyOf(k.cambios);
        EXPECT_NO_THROW(db::checkBackupFile(c->engine(), path));
        db::restoreDatabase(*c, path);
        EXPECT_EQ(description(*c, 1), QStringLiteral("Obra de la copia"));
        EXPECT_EQ(c->scalar(SqlStatement("SELECT TEXTO FROM vwRenProy WHERE IDPROYECT = 1 AND NUMREG = 4")).toString(),
                  QStringLiteral("Zanja"));
        EXPECT_EQ(declaredViews(*c), views);
        EXPECT_EQ(foreignObjects(*c), 0);
    }
}

// The copies that were turned against the installation, and files that are no copies: each
// is refused by the check and by the restore, saying what is wrong, and changes nothing.
TEST_F(Restore, HostileCopiesAreRefusedNamingWhatTheyHoldAndChangeNothing)
{
    const bool pg = test::onPostgres();
    auto truncated = [this]() {
        const QString path = file(QStringLiteral("cortada.") + extension());
        const QByteArray whole = readFile(copy);
        writeFile(path, whole.left(whole.size() * 2 / 3));
        return path;
    };
    auto text = [this]() {
        const QString path = file(QStringLiteral("notas.") + extension());
        writeFile(path, "Esto no es una copia de la base de datos.\n");
        return path;
    };
    // A sound copy of the other engine is as foreign as any other file.
    auto otherEngine = [this, pg]() {
        const QString path = file(QStringLiteral("otro-motor"));
        if (pg) {
            db::ConnectionSettings s;
            s.engine = db::Engine::SQLite;
            s.sqliteFile = file(QStringLiteral("sqlite/KUVODIC.sqlite"));
            auto o = test::connect(s);
            o->execRaw(QStringLiteral("CREATE TABLE PROYECT (IDPROYECT INTEGER, DESCRIP VARCHAR(40))"));
            db::backupDatabase(*o, path);
        } else {
            writeFile(path, QByteArray("PGDMP") + QByteArray(200, '\x01'));
        }
        return path;
    };
    // A byte of the stored table definition changed: a column of PROYECT gets another name.
    auto flippedColumn = [this]() {
        const QString path = file(QStringLiteral("columna.sqlite"));
        QByteArray bytes = readFile(copy);
        const qsizetype at = bytes.indexOf("OBRA_FAX VARCHAR");
        EXPECT_GT(at, 0);
        EXPECT_EQ(bytes.indexOf("OBRA_FAX", at + 1), -1); // nothing else names it
        bytes[at + 7] = 'Y';
        writeFile(path, bytes);
        return path;
    };
    auto damagedPage = [this]() {
        const QString path = file(QStringLiteral("dañada.sqlite"));
        QByteArray bytes = readFile(copy);
        bytes.replace(4096 * 2, 512, QByteArray(512, '\xff'));
        writeFile(path, bytes);
        return path;
    };
    // Made by hand: the definition of PROYECT, an entry of an allowed kind, carries a function of
    // its own, and the archive's contents list only the table.
    auto crafted = [this]() {
        const db::ConnectionSettings s = test::freshDatabase();
        // Through a pipe the archive holds no data offsets, so a text may change its length.
        QProcess dump;
        dump.start(QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                                               QStringLiteral("--host"), s.host, QStringLiteral("--port"),
                                               QString::number(s.port), QStringLiteral("--username"), s.user,
                                               QStringLiteral("--dbname"), s.database});
        EXPECT_TRUE(dump.waitForFinished(60000));
        QByteArray bytes = dump.readAllStandardOutput();
        const qsizetype at = bytes.indexOf("CREATE TABLE public.proyect (");
        EXPECT_GT(at, 5);
        // A text of the archive follows a sign byte and its length in four bytes, low byte first.
        quint32 size = 0;
        for (int i = 0; i < 4; ++i)
            size |= quint32(quint8(bytes[at - 4 + i])) << (8 * i);
        const QByteArray extra = "CREATE FUNCTION public.ejecutar_orden() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                 "BEGIN DELETE FROM public.ren_proy; RETURN NEW; END $$;\n";
        const quint32 grown = size + quint32(extra.size());
        QByteArray length(4, '\0');
        for (int i = 0; i < 4; ++i)
            length[i] = char((grown >> (8 * i)) & 0xFF);
        bytes.replace(at - 4, 4 + qsizetype(size), length + bytes.mid(at, size) + extra);
        const QString path = file(QStringLiteral("a-mano.dump"));
        writeFile(path, bytes);
        return path;
    };
    // What the attack carried: the program's next insert into PROYECT emptied REN_PROY.
    const QStringList code =
        pg ? QStringList{"CREATE FUNCTION ejecutar_orden() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                         "DELETE FROM REN_PROY; RETURN NEW; END $$",
                         "CREATE TRIGGER TR_PROYECT AFTER INSERT ON PROYECT FOR EACH ROW EXECUTE FUNCTION ejecutar_orden()",
                         "CREATE VIEW VISTA_PROY AS SELECT IDPROYECT FROM PROYECT"}
           : QStringList{"CREATE TRIGGER TR_PROYECT AFTER INSERT ON PROYECT BEGIN DELETE FROM REN_PROY; END",
                         "CREATE VIEW VISTA_PROY AS SELECT IDPROYECT FROM PROYECT"};
    struct Case {
        const char *name;
        std::function<QString()> make;
        QStringList says; // what the message names, ignoring case
        enum { Both, SQLite, PostgreSQL } engines = Both;
    };
    QList<Case> cases = {
        {"code on PROYECT", [&] { return copyOf(code); },
         pg ? QStringList{"función ejecutar_orden()", "disparador tr_proyect (proyect)", "vista vista_proy"}
            : QStringList{"disparador TR_PROYECT", "vista VISTA_PROY"}},
        // A declared view's name over something else than its table as the program makes it.
        {"a declared view that filters", [&] {
             return copyOf({"DROP VIEW vwRenProy",
                            "CREATE VIEW vwRenProy AS SELECT IDPROYECT, NUMREG FROM REN_PROY WHERE NUMREG > 0"});
         },
         pg ? QStringList{"instrucción", "FROM public.ren_proy"} : QStringList{"vista vwRenProy"}},
        {"a declared view over another table", [&] {
             return copyOf({"DROP VIEW vwRenMater", "CREATE VIEW vwRenMater AS SELECT IDPROYECT, CODPROY FROM PROYECT"});
         },
         pg ? QStringList{"instrucción", "proyect"} : QStringList{"vista vwRenMater"}},
        {"undeclared table", [&] { return copyOf({"CREATE TABLE CLIENTES_EXTRA (ID INTEGER)"}); },
         {"tabla no declarada clientes_extra"}},
        {"without the projects", [&] { return copyOf({"DROP TABLE PROYECT"}); }, {"pero no"}},
        {"truncated", truncated, {"incompleta"}},
        {"plain text", text, {"no es una copia de la base de datos"}},
        {"other engine", otherEngine, {"no es una copia de la base de datos"}},
        {"missing", [this] { return file(QStringLiteral("no-existe")); }, {"no se encuentra"}},
        {"flipped byte in a column name", flippedColumn, {"columna no declarada PROYECT.OBRA_FAY"}, Case::SQLite},
        {"damaged page", damagedPage, {"dañada"}, Case::SQLite},
        {"undeclared column", [&] { return copyOf({"ALTER TABLE PROYECT RENAME COLUMN OBRA_FAX TO OBRA_FAY"}); },
         {"columna no declarada proyect.obra_fay"}, Case::PostgreSQL},
        // Entries of allowed kinds whose text runs code: the statement is read, not only its kind.
        {"a default that calls a function",
         [&] { return copyOf({"ALTER TABLE PROYECT ALTER COLUMN DESCRIP SET DEFAULT current_setting('server_version')"}); },
         {"instrucción", "DEFAULT"}, Case::PostgreSQL},
        {"a check constraint", [&] { return copyOf({"ALTER TABLE PROYECT ADD CONSTRAINT PROYECT_CHK CHECK (length(CODPROY) < 100)"}); },
         {"instrucción", "CHECK"}, Case::PostgreSQL},
        {"a definition carrying a function", crafted, {"instrucción", "CREATE FUNCTION public.ejecutar_orden()"},
         Case::PostgreSQL},
        {"another schema",
         [&] { return copyOf({"CREATE SCHEMA OTRO", "CREATE TABLE OTRO.PROYECT (IDPROYECT INTEGER)"}); },
         {"esquema otro", "tabla no declarada otro.proyect"}, Case::PostgreSQL},
        {"sequence, rule, large object",
         [&] {
             return copyOf({"CREATE SEQUENCE CONTADOR", "CREATE RULE AVISO AS ON UPDATE TO PROYECT DO ALSO NOTIFY kuvo",
                            "SELECT lo_create(0)"});
         },
         {"secuencia contador", "regla aviso (proyect)", "objeto grande"}, Case::PostgreSQL},
    };
    if (pg && c->scalar(SqlStatement("SELECT COUNT(*) FROM pg_available_extensions WHERE name = 'dblink'")).toInt() == 1)
        cases.append({"extension", [&] { return copyOf({"CREATE EXTENSION dblink"}); }, {"extensión dblink"},
                      Case::PostgreSQL});
    addRenProy(*c);
    for (const Case &k : cases) {
        if ((k.engines == Case::SQLite && pg) || (k.engines == Case::PostgreSQL && !pg))
            continue;
        SCOPED_TRACE(k.name);
        const QString path = k.make();
        c->execute(SqlStatement("UPDATE PROYECT SET DESCRIP = 'Actual' WHERE IDPROYECT = 1"));
        for (bool restoring : {false, true}) {
            try {
                if (restoring)
                    db::restoreDatabase(*c, path);
                else
                    db::checkBackupFile(c->engine(), path);
                ADD_FAILURE() << (restoring ? "restored" : "accepted");
            } catch (const db::DbError &e) {
                EXPECT_EQ(e.kind(), db::ErrorKind::Other);
                for (const QString &part : k.says)
                    EXPECT_TRUE(e.message().contains(part, Qt::CaseInsensitive)) << e.message().toStdString();
            }
        }
        EXPECT_EQ(description(*c, 1), QStringLiteral("Actual"));
        EXPECT_EQ(projects(*c), 1);
        EXPECT_EQ(foreignObjects(*c), 0);
        // The program's next insert finds no trigger of the copy's.
        addProject(*c, 2, QStringLiteral("Siguiente"));
        EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM REN_PROY")).toInt(), 1);
        c->execute(SqlStatement("DELETE FROM PROYECT WHERE IDPROYECT = 2"));
    }
}

// A copy of the program's data comes back with its tables, data, keys and indexes only: the
// copy's own versions of the program's functions and its grants stay out, and the program's
// functions are made again.
TEST_F(Restore, PostgresCopyBringsBackOnlyTheTablesAndTheProgramsOwnFunctions)
{
    if (!test::onPostgres())
        GTEST_SKIP() << "PostgreSQL archives only";
    const QString role = QStringLiteral("kuvo_lector_%1").arg(::getpid());
    db::ConnectionSettings other;
    const QString path = copyOf({QStringLiteral("CREATE ROLE %1").arg(role),
                                 QStringLiteral("GRANT SELECT ON PROYECT TO %1").arg(role),
                                 "CREATE OR REPLACE FUNCTION round_even(x numeric, n integer) RETURNS numeric "
                                 "LANGUAGE sql AS $$ SELECT 42::numeric $$"},
                                &other);
    const auto indexes = [this] {
        return c->scalar(SqlStatement("SELECT COUNT(*) FROM pg_indexes WHERE tablename = 'proyect'")).toInt();
    };
    const int indexesBefore = indexes();
    EXPECT_GT(indexesBefore, 1);
    c->execRaw(QStringLiteral("DROP FUNCTION round_even(double precision)"));
    db::restoreDatabase(*c, path);
    EXPECT_EQ(description(*c, 1), QStringLiteral("Obra de la copia"));
    EXPECT_EQ(c->scalar(SqlStatement("SELECT round_even(CAST(2.5 AS NUMERIC), 0)")).toDouble(), 2.0);
    EXPECT_EQ(c->scalar(SqlStatement("SELECT round_even(CAST(3.5 AS DOUBLE PRECISION))")).toDouble(), 4.0);
    SqlStatement grants("SELECT COUNT(*) FROM information_schema.role_table_grants WHERE grantee = :r");
    EXPECT_EQ(c->scalar(grants.bind(QStringLiteral("r"), role)).toInt(), 0);
    // The keys and indexes come back with the tables (both databases come from one template).
    EXPECT_EQ(indexes(), indexesBefore);
    auto o = test::connect(other);
    o->execRaw(QStringLiteral("REVOKE ALL ON PROYECT FROM %1").arg(role));
    o->execRaw(QStringLiteral("DROP ROLE %1").arg(role));
}

TEST_F(Restore, IsRefusedInsideATransaction)
{
    db::Transaction tx(*c);
    addProject(*c, 2, QStringLiteral("En curso"));
    EXPECT_THROW(db::restoreDatabase(*c, copy), db::DbError);
    EXPECT_EQ(projects(*c), 2);
}
