/*
 * Checks that a project can be copied as a new phase, copied into another currency, and deleted,
 * each time against rows put straight into a database. The base fixture gives two live projects
 * with a small budget and a Gantt chart each, plus one already marked deleted; a derived fixture
 * adds journal, stock and warehouse rows for the deletion tests. Tests call the operation, then
 * read the tables back with SQL, looking both at what changed and at what had to stay. The last
 * tests run the same duplications through their dialogs, with a script registered beforehand that
 * fills in the fields and answers the message boxes. Expected ids follow from the seeded ones, so
 * the first duplicate is 6.
 */
#include "projects/duplicar/duplicarproyecto.h"
#include "projects/duplicar/eliminarproyecto.h"
#include "projects/duplicar/tfrm_fases.h"
#include "projects/duplicar/tfrm_monedas.h"

#include "core/ajustes/configuracion.h"
#include "platform/db/locks.h"

#include "dialogscript.h"
#include "proyectofixture.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;
using kuvo::ui::Answer;

namespace {

using Valores = QList<QPair<const char *, QVariant>>;

// Base fixture. Projects 1 and 2 hold the same kinds of rows, so a test can work on one and use
// the other to show that nothing leaked across. Its helpers seed rows, choose the current project
// and read back single values.
class Duplicar : public ProyectoTest {
protected:
    void SetUp() override
    {
        // The base set-up runs before the first insert, and the inserts go through the database it
        // provides.
        ProyectoTest::SetUp();
        proyecto(1, "P-001", "EUR");
        presupuesto(1);
        proyecto(2, "P-002", "EUR");
        presupuesto(2);
        // This row is the highest id and leaves 3 and 4 free. A duplicate numbered 6 therefore
        // shows that deleted projects count and gaps are not filled. Its code, in contrast, is
        // free to be used again.
        insertar("PROYECT", {{"idProyect", 5}, {"CODPROY", "VIEJO"}, {"DESCRIP", "Borrado"}, {"ELIMINADO", true}});
        // Chart ids are the project id plus 39, so 40 belongs to project 1 and 41 to project 2.
        // Keeping the two numberings apart exposes a query that mixes up a chart id with a project
        // id.
        insertar("GANTT_PROYECTOS", {{"IDPROJECT", 40}, {"IDPROYECTO", 1}});
        insertar("GANTT_TAREAS", {{"IdTask", 40001}, {"TaidProject", 40}});
        insertar("GANTT_PROYECTOS", {{"IDPROJECT", 41}, {"IDPROYECTO", 2}});
        insertar("GANTT_TAREAS", {{"IdTask", 41001}, {"TaidProject", 41}});
    }

    // Builds a parameterised INSERT in which each column name doubles as its placeholder name, so
    // one list supplies columns, markers and bindings. For CODPARTA the text holds ":CODPARTA" and
    // the binding uses "CODPARTA" without the colon. Values are bound, but the table and column
    // names are pasted into the SQL, so they must be plain identifiers.
    void insertar(const char *tabla, const Valores &valores)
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
    // Adds a live project with round amounts that are easy to convert by hand. The id is also used
    // as the day in May 2024, so it must lie between 1 and 31 to give a valid date. The backup
    // flag starts as true because the deletion tests expect to see it turned off.
    void proyecto(int id, const char *codigo, const char *moneda)
    {
        insertar("PROYECT", {{"idProyect", id}, {"CODPROY", codigo}, {"DESCRIP", QStringLiteral("Obra %1").arg(id)},
                             {"MONEDA", moneda}, {"ELIMINADO", false}, {"CheckBoxBackup", true}, {"TipusPresupto", 1},
                             {"PRES_FECHA", QDate(2024, 5, id)}, {"ZBASE_OP", 10.5}, {"ZTOTAL1_OP", 10.5},
                             {"DIETAS_OP", 8}, {"PC_GDGI", 10}, {"PC_GUSER", 0}, {"THORA_OP", 20}, {"GV_01", 100},
                             {"RF_PRESUP", 50}, {"ImportePresupuesto", 1000.0}});
    }
    // A chapter, an operation line with two materials and two measurements, a chapter and a work unit.
    void presupuesto(int id)
    {
        // The chapter carries an amount of its own, 500, so the currency test can show that only
        // operation lines are converted.
        insertar("REN_PROY", {{"idProyect", id}, {"NUMREG", 1}, {"Tipus", 2}, {"T_PRESUPTO", 500.0}});
        insertar("REN_PROY", {{"idProyect", id}, {"NUMREG", 2}, {"Tipus", 5}, {"T_PRECIO_UD", 1.23456},
                              {"PHORA_OP", 12.3456}, {"T_PRESUPTO", 10.13}, {"CODPROY", "P"}});
        for (int n = 1; n <= 2; ++n) {
            insertar("REN_MATER", {{"idProyect", id}, {"NUMREG", 2}, {"CODMAT", QStringLiteral("M%1").arg(n)},
                                   {"PRECIO", 1.2345}, {"TOTAL", 3.3333}});
            insertar("REN_MEDI", {{"IDPROYECT", id}, {"NUMREG", 2}, {"IDMEDI", n}, {"TOTAL", 2.5 * n}});
        }
        insertar("PARTIDESGRUP", {{"IDPROYECT", id}, {"CODPARTA", 1}, {"SHORTDESCRI", "Cimentación"}});
        insertar("PARTIDESSUBGRUP", {{"IDPROYECT", id}, {"CODPARTA", 1}, {"CODPARTB", 1}});
    }
    // Makes a project the current one, as the duplications and dialogs expect to find it. An
    // ASSERT in a helper leaves only the helper, so a failed locate is recorded as a failure but
    // the calling test carries on.
    void actual(int id)
    {
        db::TableDataset &p = dm->perfilTb();
        // An already open dataset is refreshed so that it also sees rows inserted since it was
        // opened.
        p.isActive() ? p.refresh() : p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {id}));
        dm->Configurar_Proyecto_Actual();
    }
    // Runs a query returning one integer. The SQL must contain the parameter :id, which need not
    // be a project id as long as the query treats it accordingly.
    int contar(const QString &sql, int id)
    {
        return dm->Entero_SQL(db::SqlStatement(sql).bind(QStringLiteral("id"), id));
    }
    // Counts a project's rows in a table whose key column is IDPROYECT. The seeded tables spell it
    // in different cases, which unquoted SQL names ignore. The chart table uses IDPROYECTO, so it
    // needs contar with its own query.
    int filas(const QString &tabla, int id)
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDPROYECT = :id").arg(tabla), id);
    }
    double real(const char *sql, int id) { return dm->Real_SQL(db::SqlStatement(sql).bind(QStringLiteral("id"), id)); }
    // Trims the result, so padding in a stored text doesn't affect a comparison; a test can't use
    // this to check for surrounding blanks.
    QString texto(const char *sql, int id)
    {
        return dm->Texto_SQL(db::SqlStatement(sql).bind(QStringLiteral("id"), id)).trimmed();
    }
    // Id of the project held in the configuration table, which a successful duplication moves to
    // the copy and a failed one must leave alone.
    int configurado() { return core::tb_config().field("idProyect").asInt(); }
};

// The budget tables a duplicate must reproduce row for row. They are passed to filas, so a table
// added here needs an IDPROYECT column, and the fixture should seed it or the comparison is just 0
// with 0.
const QStringList Presupuesto{"REN_PROY", "REN_MATER", "REN_MEDI", "PARTIDESGRUP", "PARTIDESSUBGRUP"};

TEST_F(Duplicar, UnaFaseTomaElSiguienteIdElCodigoYElNombreConTodoElPresupuesto)
{
    // Gives the source a certification, so that finding none in the copy means it was left out and
    // not that there was none to copy.
    insertar("CERTMASTER", {{"IDPROYECT", 1}, {"IDCERTIFICACIO", 1}});
    // The current project is deliberately not the source. The copy must follow the id passed in,
    // and the later checks on the current project can only hold if the duplication switched it.
    actual(2);
    const int nuevo = DuplicarProyecto::Duplicar_Proyecto_Fases(*dm, 1, QStringLiteral("P-001-F2"),
                                                               QStringLiteral("Segunda fase"));
    // The deleted project keeps its id.
    EXPECT_EQ(nuevo, 6);
    EXPECT_EQ(texto("SELECT CODPROY FROM PROYECT WHERE idProyect = :id", 6), QStringLiteral("P-001-F2"));
    EXPECT_EQ(texto("SELECT DESCRIP FROM PROYECT WHERE idProyect = :id", 6), QStringLiteral("Segunda fase"));
    EXPECT_EQ(texto("SELECT MONEDA FROM PROYECT WHERE idProyect = :id", 6), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(real("SELECT ZBASE_OP FROM PROYECT WHERE idProyect = :id", 6), 10.5);
    for (const QString &t : Presupuesto)
        EXPECT_EQ(filas(t, 6), filas(t, 1)) << t.toStdString();
    // Comparing copy and source alone would also pass with both empty, so one table is checked
    // against a fixed count.
    EXPECT_EQ(filas(QStringLiteral("REN_MATER"), 6), 2);
    EXPECT_DOUBLE_EQ(real("SELECT T_PRESUPTO FROM REN_PROY WHERE idProyect = :id AND NUMREG = 2", 6), 10.13);
    // Only the project row takes the new code.
    EXPECT_EQ(texto("SELECT CODPROY FROM REN_PROY WHERE idProyect = :id AND NUMREG = 2", 6), QStringLiteral("P"));
    // No chart, no certifications.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM GANTT_PROYECTOS WHERE IDPROYECTO = :id"), 6), 0);
    EXPECT_EQ(filas(QStringLiteral("CERTMASTER"), 6), 0);
    // The source is unchanged and the duplicate is now current.
    EXPECT_EQ(texto("SELECT DESCRIP FROM PROYECT WHERE idProyect = :id", 1), QStringLiteral("Obra 1"));
    // The source still has its two lines, so the copy was added beside them and they weren't moved
    // to the new id.
    EXPECT_EQ(filas(QStringLiteral("REN_PROY"), 1), 2);
    EXPECT_EQ(configurado(), 6);
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 6);

    // A second phase takes the next id again.
    EXPECT_EQ(DuplicarProyecto::Duplicar_Proyecto_Fases(*dm, 1, QStringLiteral("P-001-F3"), QStringLiteral("Tercera")), 7);
}

// Upper and lower case and surrounding blanks make no difference, so " p-002 " matches P-002.
// VIEJO is in the table but belongs to the deleted project, so it counts as free just like P-003,
// which isn't there at all.
TEST_F(Duplicar, ElCodigoSeComparaSinMayusculasConLosProyectosNoBorrados)
{
    const struct {
        const char *codigo;
        bool existe;
    } casos[] = {{"P-001", true}, {"p-001", true}, {" p-002 ", true}, {"VIEJO", false}, {"P-003", false}};
    for (const auto &c : casos)
        EXPECT_EQ(DuplicarProyecto::CodigoExiste(*dm, QString::fromLatin1(c.codigo)), c.existe) << c.codigo;
}

TEST_F(Duplicar, ElCambioDeMonedaConvierteConElFactorYSuRedondeo)
{
    actual(1);
    // 2 × (1 + 10 / 100)
    const DuplicarProyecto::Cambio cambio{QStringLiteral("Dólar"), 2.0, 10.0};
    EXPECT_DOUBLE_EQ(cambio.factor(), 2.2);
    const int nuevo = DuplicarProyecto::Duplicar_Proyecto_Monedas(*dm, 1, QStringLiteral("P-001-USD"),
                                                                 QStringLiteral("Obra en dólares"), cambio);
    // Stops here on a wrong id, since the queries below read the copy through it.
    ASSERT_EQ(nuevo, 6);
    // The recomputed hour costs depend on each other: 2.31 is ten percent of 23.1, matching the
    // seeded PC_GDGI of 10, and 27.61 is the sum of 23.1, 2.2 and 2.31. Material totals keep four
    // decimals, unlike line amounts, so 3.3333 becomes 7.3333.
    const struct {
        const char *sql;
        double nuevo;
        double origen;
    } casos[] = {
        {"SELECT ZBASE_OP FROM PROYECT WHERE idProyect = :id", 23.1, 10.5},
        {"SELECT ZTOTAL1_OP FROM PROYECT WHERE idProyect = :id", 23.1, 10.5},
        {"SELECT DIETAS_OP FROM PROYECT WHERE idProyect = :id", 17.6, 8},
        {"SELECT GV_01 FROM PROYECT WHERE idProyect = :id", 220, 100},
        {"SELECT RF_PRESUP FROM PROYECT WHERE idProyect = :id", 110, 50},
        // The hour costs recomputed from the converted agreement.
        {"SELECT ZGRNTOT_OP FROM PROYECT WHERE idProyect = :id", 23.1, 0},
        {"SELECT THGTO_OP FROM PROYECT WHERE idProyect = :id", 2.2, 0},
        {"SELECT THGDI_OP FROM PROYECT WHERE idProyect = :id", 2.31, 0},
        {"SELECT TCONV_OP FROM PROYECT WHERE idProyect = :id", 27.61, 0},
        {"SELECT THORA_OP FROM PROYECT WHERE idProyect = :id", 44, 20},
        {"SELECT ImportePresupuesto FROM PROYECT WHERE idProyect = :id", 2200, 1000},
        // Unit and hour prices to four decimals, line amounts to two.
        {"SELECT T_PRECIO_UD FROM REN_PROY WHERE idProyect = :id AND NUMREG = 2", 2.716, 1.23456},
        {"SELECT PHORA_OP FROM REN_PROY WHERE idProyect = :id AND NUMREG = 2", 27.1603, 12.3456},
        {"SELECT T_PRESUPTO FROM REN_PROY WHERE idProyect = :id AND NUMREG = 2", 22.29, 10.13},
        // Chapter rows are no operation lines.
        {"SELECT T_PRESUPTO FROM REN_PROY WHERE idProyect = :id AND NUMREG = 1", 500, 500},
        {"SELECT MAX(PRECIO) FROM REN_MATER WHERE idProyect = :id", 2.7159, 1.2345},
        {"SELECT MAX(TOTAL) FROM REN_MATER WHERE idProyect = :id", 7.3333, 3.3333},
    };
    for (const auto &c : casos) {
        // The tolerance only absorbs binary floating-point noise. It is far smaller than any
        // rounding step, so an unrounded 22.286 would not pass for 22.29.
        EXPECT_NEAR(real(c.sql, nuevo), c.nuevo, 1e-9) << c.sql;
        // A zero origin marks the recomputed columns, which the fixture doesn't fill in; for them
        // only the copy is checked.
        if (c.origen != 0) {
            EXPECT_NEAR(real(c.sql, 1), c.origen, 1e-9) << c.sql;
        }
    }
    EXPECT_EQ(texto("SELECT MONEDA FROM PROYECT WHERE idProyect = :id", nuevo), QStringLiteral("Dólar"));
    // The currency name changes in the copy alone, as do the amounts.
    EXPECT_EQ(texto("SELECT MONEDA FROM PROYECT WHERE idProyect = :id", 1), QStringLiteral("EUR"));
    EXPECT_EQ(texto("SELECT DESCRIP FROM PROYECT WHERE idProyect = :id", nuevo), QStringLiteral("Obra en dólares"));
    for (const QString &t : Presupuesto)
        EXPECT_EQ(filas(t, nuevo), filas(t, 1)) << t.toStdString();
    EXPECT_EQ(configurado(), nuevo);
}

// Both kinds of duplication must be all or nothing. The copy fails on a key that is already taken,
// after other tables have been written, and everything written up to then has to disappear again.
TEST_F(Duplicar, UnFalloAMitadNoDejaNada)
{
    actual(1);
    // A stray chapter under the next id makes the chapters' copy fail after the lines'.
    insertar("PARTIDESGRUP", {{"IDPROYECT", 6}, {"CODPARTA", 1}});
    // The two operations are wrapped as callables so that the same checks follow each one. The
    // second starts from what the first left behind, and would not meet the stray row under id 6
    // if the first had used up that id.
    const std::function<void()> duplicados[] = {
        [&] { DuplicarProyecto::Duplicar_Proyecto_Fases(*dm, 1, QStringLiteral("F2"), QStringLiteral("Fase")); },
        [&] {
            DuplicarProyecto::Duplicar_Proyecto_Monedas(*dm, 1, QStringLiteral("F2"), QStringLiteral("Fase"),
                                                        {QStringLiteral("Dólar"), 2.0, 0.0});
        },
    };
    for (const auto &duplicar : duplicados) {
        EXPECT_THROW(duplicar(), db::DbError);
        // The project row goes too, so a failed attempt leaves no empty project and id 6 stays
        // available.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PROYECT WHERE idProyect = :id"), 6), 0);
        for (const QString &t : {QStringLiteral("REN_PROY"), QStringLiteral("REN_MATER"), QStringLiteral("REN_MEDI"),
                                 QStringLiteral("PARTIDESSUBGRUP")})
            EXPECT_EQ(filas(t, 6), 0) << t.toStdString();
        // This table is kept out of the loop above because the stray row was there beforehand.
        // Exactly one row means that the undo removed the copy's rows without touching it.
        EXPECT_EQ(filas(QStringLiteral("PARTIDESGRUP"), 6), 1);
        // The current project is still the source, so the switch to the copy doesn't outlive a
        // failure.
        EXPECT_EQ(configurado(), 1);
    }
}

// ---- deletion

TEST_F(Duplicar, UnProyectoConDocumentosNoSeEliminaYDiceElPrimerMotivo)
{
    // The trailing blank is part of each expected text, and the comparison is exact.
    const QString certificaciones = QStringLiteral("Este proyecto tiene certificaciones asociadas. No puede eliminarlo. ");
    const QString pedidos = QStringLiteral("Este proyecto tiene pedidos a proveedor asociados. No puede eliminarlo. ");
    const QString stocks = QStringLiteral("Este proyecto tiene stocks asociados. No puede eliminarlo. ");
    const QString clientes = QStringLiteral("Este proyecto tiene facturas a cliente asociadas. No puede eliminarlo. ");
    const QString proveedores =
        QStringLiteral("Este proyecto tiene facturas a proveedores asociadas. No puede eliminarlo. ");
    const Valores cert{{"IDPROYECT", 1}, {"IDCERTIFICACIO", 1}};
    const Valores pedido{{"IdPedido", 1}, {"Proyecto", 1}};
    const Valores stock{{"Almacen", "-"}, {"Proyecto", 1}, {"BdMat", 1}, {"CodMat", "M1"}};
    const Valores factura{{"IdFactura", 1}, {"Proyecto", 1}};
    const struct {
        QList<QPair<const char *, Valores>> filas;
        QString motivo;
    } casos[] = {
        {{{"CERTMASTER", cert}}, certificaciones},
        {{{"BD_PEDIDOSCAB", pedido}}, pedidos},
        {{{"BD_STOCKS", stock}}, stocks},
        {{{"BD_FACCLIEN", factura}}, clientes},
        {{{"BD_FACPROVE", factura}}, proveedores},
        {{{"BD_FACPROVE", factura}, {"BD_PEDIDOSCAB", pedido}}, pedidos},
        {{{"BD_FACCLIEN", factura}, {"BD_STOCKS", stock}, {"CERTMASTER", cert}}, certificaciones},
    };
    for (const auto &c : casos) {
        for (const auto &f : c.filas)
            insertar(f.first, f.second);
        QString motivo;
        // The query for the reason and the deletion itself must agree, so the text is checked both
        // as a return value and through the output argument.
        EXPECT_EQ(EliminarProyecto::Motivo_No_Eliminar(*dm, 1), c.motivo);
        EXPECT_FALSE(EliminarProyecto::Eliminar(*dm, 1, &motivo));
        EXPECT_EQ(motivo, c.motivo);
        // A refused deletion must leave everything in place: budget lines, chart and the unmarked
        // project row.
        EXPECT_EQ(filas(QStringLiteral("REN_PROY"), 1), 2);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM GANTT_PROYECTOS WHERE IDPROYECTO = :id"), 1), 1);
        EXPECT_FALSE(dm->Logico_SQL(
            db::SqlStatement("SELECT ELIMINADO FROM PROYECT WHERE idProyect = :id").bind(QStringLiteral("id"), 1)));
        // Empties the tables used by this case, so that a document from one case can't supply the
        // reason in the next.
        for (const auto &f : c.filas)
            db().execute(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(f.first))));
    }
    EXPECT_TRUE(EliminarProyecto::Motivo_No_Eliminar(*dm, 1).isEmpty());
    // Another project's documents are no reason.
    insertar("BD_FACCLIEN", {{"IdFactura", 1}, {"Proyecto", 2}});
    EXPECT_TRUE(EliminarProyecto::Motivo_No_Eliminar(*dm, 1).isEmpty());
}

// Adds the rows that a deletion has to clear or mark, for both projects, together with a table of
// expected counts. None of them is one of the documents that block a deletion.
class Eliminar : public Duplicar {
protected:
    void SetUp() override
    {
        Duplicar::SetUp();
        for (int p : {1, 2}) {
            // Keys are spaced by ten, so project 1 owns 10, 11 and 12 and project 2 owns 20, 21
            // and 22. The count queries rebuild them from the project id as 10 * :id + 1 or + 2.
            const int n = p * 10;
            insertar("BD_DIARIO", {{"IdAsiento", n}, {"IdApunte", 1}, {"IdProyecto", p}});
            insertar("BD_VTOS", {{"IdVencimiento", n}, {"IdProyecto", p}});
            insertar("BD_PERSONAL", {{"IdNota", n}, {"Proyecto", p}});
            insertar("BD_STOCKSCONS", {{"Almacen", "-"}, {"Proyecto", p}, {"BdMat", 1}, {"CodMat", "M1"},
                                       {"Fecha", QDate(2024, 6, 1)}});
            insertar("CALCAVG", {{"idProyect", p}, {"CodPartA", 1}});
            // A certification measurement without its CERTMASTER row, so it is there to be deleted
            // without making the project undeletable.
            insertar("CERTMEDI", {{"IdProyect", p}, {"NUMREG", 2}, {"IDCERTIFICACIO", 1}});
            // These tickets store the chart's id and not the project's, so the deletion has to
            // look up the chart to find them.
            insertar("BD_PRESENCIA", {{"NUMFICHA", n}, {"PROYECTO", 39 + p}});
            // Movements: a type that is only marked, and one that goes with its lines.
            insertar("BD_MOVSALMACENCAB", {{"IdMovAlmacen", n + 1}, {"TipoMov", 2}, {"ProyectoDestino", p},
                                           {"ELIMINADO", false}});
            insertar("BD_MOVSALMACENCAB", {{"IdMovAlmacen", n + 2}, {"TipoMov", 1}, {"ProyectoOrigen", p},
                                           {"ELIMINADO", false}});
            insertar("BD_MOVSALMACENLIN", {{"IdMovAlmacen", n + 1}, {"IdLinMovAlmacen", 1}});
            insertar("BD_MOVSALMACENLIN", {{"IdMovAlmacen", n + 2}, {"IdLinMovAlmacen", 1}});
            // Stock movements follow the same pattern as the headers: key n + 1 is to be marked
            // and n + 2 removed. Between them the rows name the project as origin or as
            // destination, so both columns matter.
            insertar("BD_STOCKSMOV", {{"IdMov", n + 1}, {"IdMovLin", 1}, {"TipoMov", 5}, {"ProyectoOrigen", p},
                                      {"ELIMINADO", false}});
            insertar("BD_STOCKSMOV", {{"IdMov", n + 2}, {"IdMovLin", 1}, {"TipoMov", 0}, {"ProyectoDestino", p},
                                      {"ELIMINADO", false}});
        }
    }
    // One expectation about the database after a deletion. The same query, run for a project that
    // wasn't deleted, serves to show that its rows are untouched.
    struct Cuenta {
        const char *sql; // with :id, the project
        int borrado;     // rows left for the deleted project
    };
    // The order of this list matters, because intacto pairs each query by position with its own
    // list of counts.
    static const QList<Cuenta> &cuentas()
    {
        static const QList<Cuenta> c{
            {"SELECT COUNT(*) FROM REN_PROY WHERE idProyect = :id", 0},
            {"SELECT COUNT(*) FROM REN_MATER WHERE idProyect = :id", 0},
            {"SELECT COUNT(*) FROM REN_MEDI WHERE idProyect = :id", 0},
            {"SELECT COUNT(*) FROM PARTIDESGRUP WHERE idProyect = :id", 0},
            {"SELECT COUNT(*) FROM PARTIDESSUBGRUP WHERE idProyect = :id", 0},
            {"SELECT COUNT(*) FROM GANTT_PROYECTOS WHERE IDPROYECTO = :id", 0},
            {"SELECT COUNT(*) FROM GANTT_TAREAS WHERE TaidProject = 39 + :id", 0},
            {"SELECT COUNT(*) FROM BD_PRESENCIA WHERE PROYECTO = 39 + :id", 0},
            {"SELECT COUNT(*) FROM BD_DIARIO WHERE IdProyecto = :id", 0},
            {"SELECT COUNT(*) FROM BD_VTOS WHERE IdProyecto = :id", 0},
            {"SELECT COUNT(*) FROM BD_PERSONAL WHERE Proyecto = :id", 0},
            {"SELECT COUNT(*) FROM BD_STOCKSCONS WHERE Proyecto = :id", 0},
            {"SELECT COUNT(*) FROM CALCAVG WHERE idProyect = :id", 0},
            {"SELECT COUNT(*) FROM CERTMEDI WHERE IdProyect = :id", 0},
            // The project row and the marked movements stay, marked deleted.
            {"SELECT COUNT(*) FROM PROYECT WHERE idProyect = :id", 1},
            {"SELECT COUNT(*) FROM PROYECT WHERE idProyect = :id AND ELIMINADO = TRUE AND CheckBoxBackup = FALSE", 1},
            {"SELECT COUNT(*) FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = 10 * :id + 1 AND ELIMINADO = TRUE", 1},
            {"SELECT COUNT(*) FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = 10 * :id + 1", 1},
            {"SELECT COUNT(*) FROM BD_STOCKSMOV WHERE IdMov = 10 * :id + 1 AND ELIMINADO = TRUE", 1},
            {"SELECT COUNT(*) FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = 10 * :id + 2", 0},
            {"SELECT COUNT(*) FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = 10 * :id + 2", 0},
            {"SELECT COUNT(*) FROM BD_STOCKSMOV WHERE IdMov = 10 * :id + 2", 0},
        };
        return c;
    }
    // Every count as before the deletion, for the project.
    void intacto(int p)
    {
        // Runs parallel to cuentas: a query added, removed or moved there needs the same change
        // here, and a shorter list would be read past its end. The zeros belong to the queries
        // that look for rows marked deleted; the budget lines, materials and measurements start
        // with two rows each.
        const QList<int> antes{2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1};
        for (qsizetype i = 0; i < cuentas().size(); ++i)
            EXPECT_EQ(contar(QString::fromLatin1(cuentas()[i].sql), p), antes[i]) << cuentas()[i].sql << " " << p;
    }
};

TEST_F(Eliminar, UnProyectoLibreSeEliminaConTodoLoSuyoYSoloLoSuyo)
{
    // Starts with some text, so that finding it empty afterwards shows that a successful deletion
    // clears it.
    QString motivo = QStringLiteral("x");
    ASSERT_TRUE(EliminarProyecto::Eliminar(*dm, 1, &motivo));
    EXPECT_TRUE(motivo.isEmpty());
    for (const Cuenta &c : cuentas())
        EXPECT_EQ(contar(QString::fromLatin1(c.sql), 1), c.borrado) << c.sql;
    // Project 2 has the same kinds of rows under other keys, so a delete with too wide a condition
    // would show up here.
    intacto(2);
    // The picker's cursor no longer lists it; a second deletion finds nothing to delete.
    dm->perfilTb().open();
    EXPECT_FALSE(dm->perfilTb().locate(QStringLiteral("idProyect"), {1}));
    EXPECT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {2}));
    // The row is still in the table, only marked, yet it has to be treated as if no project were
    // selected.
    EXPECT_FALSE(Eliminar_Proyecto(1, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("No hay ningún proyecto seleccionado."));
}

// A project without a chart has no chart id to look for. If that absence were taken as 0, the
// ticket stored under 0 would be deleted with it; the expected three are that ticket and the two
// from the fixture.
TEST_F(Eliminar, SinDiagramaNoBorraFichasDePresencia)
{
    proyecto(3, "P-003", "EUR");
    insertar("BD_PRESENCIA", {{"NUMFICHA", 99}, {"PROYECTO", 0}});
    ASSERT_TRUE(Eliminar_Proyecto(3));
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM BD_PRESENCIA")), 3);
    intacto(1);
    intacto(2);
}

TEST_F(Eliminar, UnaFilaQueOtroPuestoTieneDetieneTodaLaEliminacion)
{
    // The due dates go near the end, after the budget, the chart and the movements.
    std::unique_ptr<db::Connection> otro = connect(settings);
    // Key 10 is the due date of project 1. One locked row is enough to refuse the deletion, and
    // what had been deleted before reaching it must come back.
    ASSERT_TRUE(otro->locks().tryLockRow(QStringLiteral("BD_VTOS"), db::LockService::rowKey({10})));
    QString motivo;
    EXPECT_FALSE(Eliminar_Proyecto(1, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("Este proyecto está siendo utilizado por otro usuario."));
    intacto(1);
    otro->locks().releaseAll();
    // With the lock released the same call succeeds, so the failed attempt left nothing behind
    // that blocks a retry.
    EXPECT_TRUE(Eliminar_Proyecto(1, &motivo));
}

// ---- the dialogs

TEST_F(Duplicar, ElDialogoDeFasesCompruebaPreguntaYDuplica)
{
    actual(1);
    // The script reaches the fields through this instance while the static call runs the dialog,
    // so it has to outlive every call below.
    TFrm_Fases fases;
    const struct {
        const char *codigo;
        const char *nombre;
        const char *aviso;
    } rechazos[] = {
        {"", "Fase", "Debe introducir el proyecto y la descripción"},
        {"F2", "", "Debe introducir el proyecto y la descripción"},
        {"p-002", "Fase", "El código del proyecto introducido ya existe."},
    };
    for (const auto &r : rechazos) {
        DialogScript guion;
        // The callback runs while the dialog is open, and the click on accept raises the message
        // inside it. The answer to that message therefore has to be registered before the dialog
        // is started, even though it is listed second.
        guion.answerDialog(
            [&](QDialog *) {
                // The instance is reused, so an empty field here means that each opening clears
                // the code left by the previous round.
                EXPECT_TRUE(fases.edt_NEWPROYECT->text().isEmpty());
                fases.edt_NEWPROYECT->setText(QString::fromUtf8(r.codigo));
                fases.EDT_NEWNOMPROYECT->setText(QString::fromUtf8(r.nombre));
                fases.Btn_Aceptar->click();
                EXPECT_FALSE(fases.result() == QDialog::Accepted);
                // A rejected entry keeps the dialog open, so the script has to cancel it for the
                // call to return.
                fases.Btn_Cancelar->click();
                return fases.result();
            },
            QStringLiteral("Frm_Fases"));
        guion.answerMessage(Answer::Ok, QString::fromUtf8(r.aviso));
        EXPECT_FALSE(TFrm_Fases::Duplicar());
    }
    // Declining the question changes nothing; confirming duplicates.
    for (const Answer respuesta : {Answer::No, Answer::Yes}) {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *) {
                // Real key events, unlike setText, pass through the field's input handling. The
                // code is typed in lower case and expected in the table as F2.
                QTest::keyClicks(fases.edt_NEWPROYECT, QStringLiteral("f2"));
                fases.EDT_NEWNOMPROYECT->setText(QStringLiteral("Fase dos"));
                fases.Btn_Aceptar->click();
                // After No the dialog is still open and must be cancelled; after Yes it has
                // already closed by itself.
                if (fases.isVisible())
                    fases.Btn_Cancelar->click();
                return fases.result();
            },
            QStringLiteral("Frm_Fases"));
        guion.answerMessage(respuesta, QStringLiteral("¿Confirma que desea realizar la duplicación del proyecto?"));
        EXPECT_EQ(TFrm_Fases::Duplicar(), respuesta == Answer::Yes);
    }
    EXPECT_EQ(fases.Proyecto_Nuevo(), 6);
    EXPECT_EQ(texto("SELECT CODPROY FROM PROYECT WHERE idProyect = :id", 6), QStringLiteral("F2"));
    // No id above 6 exists, so the two rounds together made a single duplicate.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PROYECT WHERE idProyect > :id"), 6), 0);
    EXPECT_EQ(configurado(), 6);
}

TEST_F(Duplicar, ElDialogoDeMonedasCompruebaMuestraLaEquivalenciaYConvierte)
{
    actual(1);
    TFrm_Monedas monedas;
    // An empty currency gets the general message, while an empty rate gets one of its own. Numbers
    // are typed with a decimal comma, as in "-1,5", and a negative rate and a negative insurance
    // are refused separately.
    const struct {
        const char *moneda;
        const char *cambio;
        const char *seguro;
        const char *aviso;
    } rechazos[] = {
        {"", "2", "0", "Debe introducir el proyecto, descripción, moneda, valor y seguro de cambio"},
        {"Dólar", "", "0", "Debe introducir el valor de cambio de la moneda"},
        {"Dólar", "-1,5", "0", "Debe introducir un valor positivo en el cambio de la moneda"},
        {"Dólar", "2", "-5", "Debe introducir un valor positivo en el seguro de cambio"},
    };
    for (const auto &r : rechazos) {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *) {
                // The progress bar stays hidden while the dialog waits for input, and the
                // insurance is offered as 0, so a user who doesn't want one can leave it alone.
                EXPECT_FALSE(monedas.Barrita->isVisible());
                EXPECT_EQ(monedas.edt_NEWSEGURO->text(), QStringLiteral("0"));
                monedas.edt_NEWPROYECT->setText(QStringLiteral("USD"));
                monedas.EDT_NEWNOMPROYECT->setText(QStringLiteral("En dólares"));
                // Read as UTF-8 because the name has an accented letter; the numeric fields are
                // plain ASCII, for which Latin-1 gives the same text.
                monedas.edt_NEWMONEDA->setText(QString::fromUtf8(r.moneda));
                monedas.edt_NEWCAMBIO->setText(QString::fromLatin1(r.cambio));
                monedas.edt_NEWSEGURO->setText(QString::fromLatin1(r.seguro));
                monedas.Btn_Aceptar->click();
                monedas.Btn_Cancelar->click();
                return monedas.result();
            },
            QStringLiteral("Frm_Monedas"));
        guion.answerMessage(Answer::Ok, QString::fromUtf8(r.aviso));
        EXPECT_FALSE(TFrm_Monedas::Cambiar_Moneda());
    }
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *) {
            monedas.edt_NEWPROYECT->setText(QStringLiteral("USD"));
            monedas.EDT_NEWNOMPROYECT->setText(QStringLiteral("En dólares"));
            monedas.edt_NEWMONEDA->setText(QStringLiteral("Dólar"));
            monedas.edt_NEWCAMBIO->setText(QStringLiteral("2"));
            // Called directly because setText doesn't emit editingFinished. It rewrites the rate
            // with six decimals and a comma, and shows what one unit of the source currency is
            // worth.
            monedas.Validar_Cambio();
            EXPECT_EQ(monedas.edt_NEWCAMBIO->text(), QStringLiteral("2,000000"));
            EXPECT_EQ(monedas.Lbl_Mensaje->text(), QStringLiteral("1 EUR = 2,000000 unidades de Dólar"));
            monedas.edt_NEWSEGURO->setText(QStringLiteral("10"));
            monedas.Btn_Aceptar->click();
            return monedas.result();
        },
        QStringLiteral("Frm_Monedas"));
    guion.answerMessage(Answer::Yes, QStringLiteral("¿Confirma que desea realizar el cambio de moneda del proyecto?"));
    ASSERT_TRUE(TFrm_Monedas::Cambiar_Moneda());
    EXPECT_EQ(monedas.Proyecto_Nuevo(), 6);
    // The rate was reformatted to "2,000000" before accepting, so this also shows that the text is
    // read back correctly: 2 with an insurance of 10 gives 2.2, and 10.5 becomes 23.1.
    EXPECT_NEAR(real("SELECT ZBASE_OP FROM PROYECT WHERE idProyect = :id", 6), 23.1, 1e-9);
    EXPECT_EQ(texto("SELECT MONEDA FROM PROYECT WHERE idProyect = :id", 6), QStringLiteral("Dólar"));
    EXPECT_EQ(configurado(), 6);
}

} // namespace
