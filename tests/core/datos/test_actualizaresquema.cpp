/*
 * Runs the schema upgrade on new databases and on ones made to look old, and checks the result in
 * the data. Each completed step is recorded in CtrlVersion, which decides what is still pending on
 * the next run. Running again on an up-to-date database leaves just the start-up tasks. A failed
 * step must leave neither a record nor partial changes, so that the next run can try it again.
 */
#include "core/datos/actualizaresquema.h"
#include "core/datos/toolsfile.h"
#include "platform/db/schema.h"

#include "testdb.h"
#include "testenv.h"

#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kuvo;
using core::ActualizadorEsquema;
using db::SqlStatement;

namespace {

QStringList versions(db::Connection &c)
{
    QStringList out;
    // Sorting as text gives the right order because the year comes first with four digits.
    // Trimming drops any padding the engine returns.
    QSqlQuery q = c.exec(SqlStatement("SELECT Version FROM CtrlVersion ORDER BY Version"));
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

// Kept in ascending order, since it is compared directly with the sorted list from versions().
const QStringList allVersions = {"2007v1.00", "2008v1.00", "2008v1.01", "2009v1.00",
                                 "2010v1.00", "2010v1.01", "2012v1.00"};

// Runs the upgrade and collects what it logs. The log builds up over successive runs, so a test
// that wants the messages of one run clears it first.
struct Upgrade {
    QStringList log;
    void run(db::Connection &c)
    {
        ActualizadorEsquema(c, test::programFolder(), [this](const QString &l) { log << l; }).Actualizar_Esquema();
    }
};

int count(db::Connection &c, const char *sql)
{
    // Reads the first column as an integer, so tests also use it to fetch an id and not just a
    // count.
    return c.scalar(SqlStatement(sql)).toInt();
}

} // namespace

TEST(SchemaUpgrade, VersionOrder)
{
    struct Case { const char *v, *last; bool applied; };
    // A step counts as applied when it is not later than the last one recorded, and a version
    // equals itself (2010v1.01 twice gives true). Within one year the number before the point must
    // match: 2010v2.00 against 2010v1.00 and 2010v1.01 against 2010v9.00 both give false.
    const Case cases[] = {{"2008v1.00", "2008v1.01", true},  {"2009v1.00", "2008v1.01", false},
                          {"2010v1.00", "2010v1.01", true},  {"2010v1.01", "2010v1.01", true},
                          {"2012v1.00", "2010v1.01", false}, {"2007v1.00", "2012v1.00", true},
                          {"2010v2.00", "2010v1.00", false}, {"2010v1.01", "2010v9.00", false}};
    for (const Case &c : cases)
        EXPECT_EQ(ActualizadorEsquema::versionAnterior(QString::fromLatin1(c.v), QString::fromLatin1(c.last)), c.applied)
            << c.v << " after " << c.last;
    EXPECT_TRUE(ActualizadorEsquema::versionValida("2008v1.01"));
    // The year is required, and digits are required on both sides of the point.
    EXPECT_FALSE(ActualizadorEsquema::versionValida("v1.01"));
    EXPECT_FALSE(ActualizadorEsquema::versionValida("2008vx.yz"));
}

TEST(SchemaUpgrade, ANewDatabaseRecordsEveryStepWithoutACopy)
{
    auto c = test::connect(test::freshDatabase());
    Upgrade u;
    u.run(*c);
    // The steps are recorded even though the schema is already current, so a later run does not
    // take this database for an old one.
    EXPECT_EQ(versions(*c), allVersions);
    EXPECT_TRUE(core::ToolsFile(test::programFolder()).exists());
    EXPECT_FALSE(QDir(QDir(test::programFolder()).filePath("Archivos/Copias")).exists());
    EXPECT_TRUE(u.log.isEmpty()) << u.log.join(u'\n').toStdString();
    u.run(*c); // only the start-up tasks now
    EXPECT_EQ(versions(*c), allVersions);
}

TEST(SchemaUpgrade, AnOlderDatabaseIsCopiedAndUpgradedWithoutLosingARow)
{
    auto c = test::connect(test::freshDatabase());
    // An older database: columns its version did not have, rows, per-project numbers not renumbered.
    for (const char *drop : {"ALTER TABLE BD_OBREROS DROP COLUMN ACTIVO", "ALTER TABLE PROYECT DROP COLUMN OBSERVACIONES",
                             "ALTER TABLE BD_MOVSALMACENCAB DROP COLUMN COD_ALBARAN_CLIENTE"})
        c->execRaw(QString::fromLatin1(drop));
    // With just this version recorded, the pending steps start at 2008v1.00.
    c->execRaw(QStringLiteral("INSERT INTO CtrlVersion (Version) VALUES ('2007v1.00')"));
    c->execRaw(QStringLiteral("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (7, 'P7', 'Nave')"));
    // Projects 8 and 9 have no code or description, given as an empty text or as NULL, which makes
    // them candidates for removal. Project 7 has both and stays.
    c->execRaw(QStringLiteral("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (8, '', NULL)"));
    c->execRaw(QStringLiteral("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (9, NULL, '')"));
    c->execRaw(QStringLiteral("INSERT INTO REN_PROY (IDPROYECT, NUMREG) VALUES (9, 1)")); // still named
    c->execRaw(QStringLiteral("INSERT INTO BD_OBREROS (NREG, NOM) VALUES (1, 'Pérez')"));
    c->execRaw(QStringLiteral("INSERT INTO GANTT_TAREAS (IDTASK, TAIDPROJECT, TAIDPARENT) VALUES (1, 7, NULL)"));
    c->execRaw(QStringLiteral("INSERT INTO GANTT_TAREAS (IDTASK, TAIDPROJECT, TAIDPARENT) VALUES (2, 7, 1)"));

    Upgrade u;
    u.run(*c);
    EXPECT_EQ(versions(*c), allVersions) << u.log.join(u'\n').toStdString();
    EXPECT_TRUE(db::schema::columnNames(*c, "BD_OBREROS").contains("ACTIVO"));
    EXPECT_TRUE(db::schema::columnNames(*c, "PROYECT").contains("OBSERVACIONES"));
    // The row was stored before the column ACTIVO was put back, so the upgrade must also fill it
    // in for existing rows.
    EXPECT_EQ(count(*c, "SELECT COUNT(*) FROM BD_OBREROS WHERE ACTIVO = TRUE AND ELIMINADO = FALSE"), 1);
    EXPECT_EQ(count(*c, "SELECT COUNT(*) FROM PROYECT"), 2); // 8 went; 9 is still named by a line
    // Tasks are renumbered as project times 1000 plus the old number: task 1 of project 7 becomes
    // 7001 and task 2 becomes 7002. The parent reference has to follow, or task 2 would point to a
    // task that no longer exists.
    EXPECT_EQ(count(*c, "SELECT IDTASK FROM GANTT_TAREAS WHERE TAIDPARENT IS NULL"), 7001);
    EXPECT_EQ(count(*c, "SELECT TAIDPARENT FROM GANTT_TAREAS WHERE IDTASK = 7002"), 7001);
    const QStringList copies = QDir(QDir(test::programFolder()).filePath("Archivos/Copias")).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1) << u.log.join(u'\n').toStdString();
    // One copy is made for the whole upgrade, and its name carries the first pending step,
    // 2008v1.00, not the version recorded before.
    EXPECT_TRUE(copies[0].contains(QLatin1String("2008v1.00")));

    // Run again: nothing is renumbered twice.
    u.run(*c);
    EXPECT_EQ(count(*c, "SELECT IDTASK FROM GANTT_TAREAS WHERE TAIDPARENT IS NULL"), 7001);
}

TEST(SchemaUpgrade, AnEmptyProjectGoesUnlessARowOfAnyDeclaredTableNamesIt)
{
    // A table declared after the others names projects too.
    db::SchemaRegistry::instance().add(
        db::declareTable("ZZ_NOTASOBRA", {{"IdNota", "Integer"}, {"IdProyecto", "Integer"}}, "IdNota"));
    auto c = test::connect(test::freshDatabase());
    Upgrade u;
    // This run also records every version. The removal checked after the second run is therefore a
    // start-up task and not part of a version step.
    u.run(*c); // makes the new table
    struct Case { int id; const char *row; }; // row: what names the project; null: nothing
    // The column that names the project differs between tables: IdProyecto, Proyecto or
    // ProyectoDestino. Project 16 is the control that must go.
    const Case cases[] = {
        {11, "INSERT INTO BD_DIARIO (IdAsiento, IdApunte, IdProyecto) VALUES (1, 1, 11)"},
        {12, "INSERT INTO BD_VTOS (IdVencimiento, IdProyecto) VALUES (1, 12)"},
        {13, "INSERT INTO BD_PERSONAL (IdNota, Proyecto) VALUES (1, 13)"},
        {14, "INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen, ProyectoDestino) VALUES (1, 14)"},
        {15, "INSERT INTO ZZ_NOTASOBRA (IdNota, IdProyecto) VALUES (1, 15)"},
        {16, nullptr},
    };
    for (const Case &k : cases) {
        // Every project is blank, so the row inserted after it is the one thing that can save it.
        c->execute(SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:id, '', NULL)")
                       .bind(QStringLiteral("id"), k.id));
        if (k.row)
            c->execRaw(QString::fromLatin1(k.row));
    }
    u.run(*c);
    for (const Case &k : cases)
        EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM PROYECT WHERE IDPROYECT = :id")
                                .bind(QStringLiteral("id"), k.id))
                      .toInt(),
                  k.row ? 1 : 0)
            << (k.row ? k.row : "named by nothing");
    EXPECT_TRUE(u.log.isEmpty()) << u.log.join(u'\n').toStdString();
}

TEST(SchemaUpgrade, AFailedStepIsLoggedNotRecordedAndLeavesNoHalf)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("INSERT INTO CtrlVersion (Version) VALUES ('2007v1.00')"));
    c->execRaw(QStringLiteral("INSERT INTO BD_OBREROS (NREG, NOM) VALUES (1, 'Pérez')"));
    // These NULLs are what the 2008v1.00 step would fill in. They serve as a trace: if any of its
    // work survived the failure, they would be gone.
    c->execRaw(QStringLiteral("UPDATE BD_OBREROS SET ELIMINADO = NULL, ACTIVO = NULL"));
    // Two families with one description: the unique index cannot be built.
    db::schema::dropIndex(*c, "BD_FAMILIASMO", "DESCRIPCION");
    c->execRaw(QStringLiteral("INSERT INTO BD_FAMILIASMO (FAMILIA, DESCRIPCION) VALUES (1, 'Oficiales')"));
    c->execRaw(QStringLiteral("INSERT INTO BD_FAMILIASMO (FAMILIA, DESCRIPCION) VALUES (2, 'Oficiales')"));
    Upgrade u;
    u.run(*c);
    // The failed step is not recorded and neither are those after it, so the upgrade stops at the
    // first failure.
    EXPECT_EQ(versions(*c), QStringList{"2007v1.00"});
    ASSERT_FALSE(u.log.isEmpty());
    EXPECT_TRUE(u.log.join(u'\n').contains(QLatin1String("2008v1.00"))) << u.log.join(u'\n').toStdString();
    // Both columns are still NULL, so the changes the step made before failing were undone with
    // it.
    EXPECT_EQ(count(*c, "SELECT COUNT(*) FROM BD_OBREROS WHERE ELIMINADO IS NULL AND ACTIVO IS NULL"), 1);

    // With the descriptions distinct the unique index can be built, and a second run takes up the
    // upgrade from the step that failed.
    c->execRaw(QStringLiteral("UPDATE BD_FAMILIASMO SET DESCRIPCION = 'Peones' WHERE FAMILIA = 2"));
    u.log.clear();
    u.run(*c);
    EXPECT_EQ(versions(*c), allVersions) << u.log.join(u'\n').toStdString();
    // The retried step now fills the columns, with the same values an old row gets in a normal
    // upgrade.
    EXPECT_EQ(count(*c, "SELECT COUNT(*) FROM BD_OBREROS WHERE ELIMINADO = FALSE AND ACTIVO = TRUE"), 1);
}
