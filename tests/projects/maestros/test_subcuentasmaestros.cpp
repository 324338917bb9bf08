/*
 * Checks how master records (suppliers, customers, workers, banks) get a seven-digit account
 * number and a matching row in BD_SUBCUENTAS, and how the two stay together. Each test fills the
 * tables through small insert helpers or a form-like dataset, calls the static functions under
 * test, then counts rows in the database to see what was really written. Saving goes through a
 * dataset in Insert or Edit state, while changing an account or deleting a record is first judged
 * by functions that return a refusal text, empty when nothing stands in the way. The tests share
 * state only through the database of the fixture, so those that loop over cases with different
 * data empty the tables at the start of each case.
 */
#include "projects/maestros/fichas/subcuentasmaestros.h"

#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"

#include "dialogscript.h"
#include "proyectofixture.h"

#include <QSqlQuery>

using namespace kuvo;
using namespace kuvo::test;
using projects::SubcuentasMaestros;
using projects::TipoMaestro;

namespace {

class Subcuentas : public ProyectoTest {
protected:
    // Inserts the row directly, without Grabar, so no sub-account is created along with it. A test
    // that needs the pair must also call subcuenta with the same account.
    void maestro(TipoMaestro tipo, int nreg, const QString &cuenta, bool eliminado = false)
    {
        db::SqlStatement s(QStringLiteral("INSERT INTO %1 (NREG, NOM, NCONTABLE, ELIMINADO) VALUES (:n, :nom, :c, :e)")
                               .arg(SubcuentasMaestros::Tabla(tipo)));
        s.bind("n", nreg).bind("nom", QStringLiteral("Ficha %1").arg(nreg)).bind("c", cuenta).bind("e", eliminado);
        db().execute(s);
    }
    // The defaults describe a sub-account typed by hand: USUARIO is true and the type is 5. To
    // imitate the row that belongs to a master record, pass the kind's own type and false.
    void subcuenta(const QString &cuenta, int tipo = 5, bool usuario = true)
    {
        db::SqlStatement s("INSERT INTO BD_SUBCUENTAS (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                           "VALUES (:c, 'A mano', :u, :t, FALSE)");
        db().execute(s.bind("c", cuenta).bind("u", usuario).bind("t", tipo));
    }
    int cuenta(const QString &sql, const QVariant &valor = {})
    {
        db::SqlStatement s(sql);
        // An invalid QVariant, the default, means that the statement has no parameter, so nothing
        // is bound. A null or non-numeric result comes back as 0 from toInt.
        if (valor.isValid())
            s.bind("1", valor);
        return db().scalar(s).toInt();
    }
    // The form's dataset: one row of the master table, written back by NREG.
    std::unique_ptr<db::QueryDataset> ficha(TipoMaestro tipo, int nreg = -1)
    {
        // With the default key -1 the query finds no row, because the tests number records from 1.
        // The dataset then opens empty, which is what an append needs; pass a real NREG to edit a
        // stored record.
        auto q = std::make_unique<db::QueryDataset>(db());
        q->setSql(db::SqlStatement(QStringLiteral("SELECT * FROM %1 WHERE NREG = :1").arg(SubcuentasMaestros::Tabla(tipo))));
        q->setParam("1", nreg);
        q->setUpdateTable(SubcuentasMaestros::Tabla(tipo), QStringLiteral("NREG"));
        q->open();
        return q;
    }
    // A new record saved with that name; its NREG.
    int nuevo(TipoMaestro tipo, const QString &nombre)
    {
        auto q = ficha(tipo);
        // EXPECT is used here and not ASSERT because the ASSERT macros return without a value and
        // so do not compile in a function that returns int. A failure is recorded and the function
        // goes on.
        EXPECT_TRUE(q->append());
        q->field("NOM").setValue(nombre);
        EXPECT_EQ(SubcuentasMaestros::Grabar(*q, tipo), SubcuentasMaestros::Resultado::Grabado);
        // The key is read after the save because nothing in this helper sets it: the dataset is
        // expected to carry the number it was given while saving.
        return q->field("NREG").asInt();
    }
    QString ncontable(TipoMaestro tipo, int nreg) { return SubcuentasMaestros::NContable(db(), tipo, nreg); }
};

// Pairs a kind with the account that its first record must receive in an empty database.
struct Clase {
    TipoMaestro tipo;
    const char *primera;
};
// An account is a three-digit prefix for the kind followed by a four-digit counter that starts at
// 0001: prefix 400 and counter 1 give 4000001.
const Clase clases[] = {{TipoMaestro::Proveedor, "4000001"},
                        {TipoMaestro::Cliente, "4300001"},
                        {TipoMaestro::Obrero, "4650001"},
                        {TipoMaestro::Banco, "5720001"}};

} // namespace

// Saves one record of each kind into empty tables. Every kind keeps its own key sequence, so each
// of the four records gets NREG 1, and each save must add exactly one sub-account, which the final
// count of 4 confirms.
TEST_F(Subcuentas, TheFirstRecordOfEachKindGetsKeyOneAndTheFirstAccountWithItsSubAccount)
{
    for (const Clase &c : clases) {
        SCOPED_TRACE(c.primera);
        const int nreg = nuevo(c.tipo, QStringLiteral("Primero"));
        EXPECT_EQ(nreg, 1);
        EXPECT_EQ(ncontable(c.tipo, 1), QLatin1String(c.primera));
        QSqlQuery q = db().exec(db::SqlStatement("SELECT DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA FROM "
                                                 "BD_SUBCUENTAS WHERE CUENTA = :1")
                                    .bind("1", QLatin1String(c.primera)));
        // A fatal check, since the values below mean nothing without a row. It ends the whole
        // test, not just this round of the loop.
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("Primero"));
        // A sub-account made by the save is marked as not the user's. Deletion relies on this
        // mark: a row with USUARIO true survives when a record with the same number is deleted.
        EXPECT_FALSE(db::values::toBool(q.value(1)));
        // The numeric value of the enum is what is stored in TIPOCUENTA, so renumbering
        // TipoMaestro would change the meaning of rows already saved.
        EXPECT_EQ(q.value(2).toInt(), static_cast<int>(c.tipo));
        EXPECT_FALSE(db::values::toBool(q.value(3)));
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS"), 4);
}

// Pins the rule for the next number: one above the largest valid account found in the kind's own
// master table and in BD_SUBCUENTAS together, or the lowest gap once the counter has reached 9999.
TEST_F(Subcuentas, TheNextAccountIsFreeInTheMasterTableAndInTheLedgerAndStaysInsideItsDigits)
{
    struct Caso {
        const char *nombre;
        QStringList maestros;   // customers' accounts
        QStringList subcuentas; // hand-made sub-accounts
        QStringList otros;      // suppliers' accounts
        const char *siguiente;
    };
    // In the fourth case only 4300002 counts. 4310000 has another prefix, 43 and 43000099 have the
    // wrong length, 430000A holds a letter, 4000500 is of another kind, and 4309000 sits in the
    // suppliers' table, so the answer is 4300003. In the last case 4309999 leaves no room above.
    // The search then returns to the bottom, finds 4300001 and 4300002 in the master table and
    // 4300003 in the ledger, and gives 4300004.
    const Caso casos[] = {
        {"empty", {}, {}, {}, "4300001"},
        {"one above the largest, typed by hand too", {"4300001", "4300007"}, {}, {}, "4300008"},
        {"a hand-made sub-account above them", {"4300003"}, {"4300010"}, {}, "4300011"},
        {"other kinds and other shapes do not count", {"4300002", "4310000", "43", "430000A"}, {"4000500", "43000099"},
         {"4309000"}, "4300003"},
        {"the range at its end: the lowest gap", {"4300001", "4300002", "4309999"}, {"4300003"}, {}, "4300004"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from empty tables; an account left by the previous one would raise the
        // largest number and shift the result.
        db().execRaw(QStringLiteral("DELETE FROM BD_CLIEN"));
        db().execRaw(QStringLiteral("DELETE FROM BD_PROVE"));
        db().execRaw(QStringLiteral("DELETE FROM BD_SUBCUENTAS"));
        // The counter runs on from the customers into the suppliers. Keys only have to differ
        // within one table, so the gap this leaves among the suppliers does no harm.
        int n = 0;
        for (const QString &a : c.maestros)
            maestro(TipoMaestro::Cliente, ++n, a);
        for (const QString &a : c.otros)
            maestro(TipoMaestro::Proveedor, ++n, a);
        // These rows carry the default type 5 whatever their number is. That 4300010 still pushes
        // the answer to 4300011 shows that the number decides, not TIPOCUENTA.
        for (const QString &a : c.subcuentas)
            subcuenta(a);
        EXPECT_EQ(SubcuentasMaestros::Siguiente_NContable(db(), TipoMaestro::Cliente), QLatin1String(c.siguiente));
    }
}

// Fills the ledger with all the workers' numbers while BD_OBREROS stays empty, so the refusal can
// only come from the sub-accounts. Running out of numbers is reported by a message and the result
// Fallido, not by an exception.
TEST_F(Subcuentas, AFullRangeRefusesTheNewRecordWithAMessageAndWritesNothing)
{
    {
        // One transaction spans the 9999 inserts and ends with this block. The rows must outlast
        // it, as the count at the end of the test expects all of them.
        db::Transaction tx(db());
        db::SqlStatement s("INSERT INTO BD_SUBCUENTAS (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                           "VALUES (:c, 'x', TRUE, 5, FALSE)");
        // The counter is padded with zeros to four digits, so 7 becomes 4650007 and 9999 becomes
        // 4659999. It starts at 1 because 4650000 is not part of the range named in the message.
        // The same statement is bound anew in each round.
        for (int i = 1; i <= 9999; ++i)
            db().execute(s.bind("c", QStringLiteral("465%1").arg(i, 4, 10, QChar(u'0'))));
    }
    // A full range gives an empty string, which callers must test before using the number. The
    // banks' range is untouched and still starts at its first account.
    EXPECT_TRUE(SubcuentasMaestros::Siguiente_NContable(db(), TipoMaestro::Obrero).isEmpty());
    EXPECT_EQ(SubcuentasMaestros::Siguiente_NContable(db(), TipoMaestro::Banco), QStringLiteral("5720001"));

    DialogScript guion;
    // The answer has to be queued before the save, because the message appears while Grabar is
    // still running.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No quedan números de cuenta libres entre 4650001 y 4659999"));
    auto q = ficha(TipoMaestro::Obrero);
    ASSERT_TRUE(q->append());
    q->field("NOM").setValue(QStringLiteral("Sin cuenta"));
    EXPECT_EQ(SubcuentasMaestros::Grabar(*q, TipoMaestro::Obrero), SubcuentasMaestros::Resultado::Fallido);
    guion.verifyDone();
    // A refused save leaves the dataset in Insert with the typed name, so the user's input is not
    // lost.
    EXPECT_EQ(q->state(), db::Dataset::State::Insert);
    EXPECT_EQ(q->field("NOM").asString(), QStringLiteral("Sin cuenta"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_OBREROS"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS"), 9999);
}

// The second insert differs in type and in origin, and still collides: CUENTA alone has to be
// unique. The database itself enforces this, as the helper does no check of its own.
TEST_F(Subcuentas, AnAccountHasOneSubAccountRowOnly)
{
    subcuenta(QStringLiteral("4300001"));
    try {
        subcuenta(QStringLiteral("4300001"), 2, false);
        FAIL() << "a second row of one account was stored";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::UniqueViolation);
    }
}

// Follows one dataset through five endings of Grabar: a retry that succeeds, retries that run out,
// a foreign error, a refusal by the event, and the counts that must hold after each. The hook
// beforePost runs inside the save, when NREG is already filled in, which makes it the place to
// cause a collision.
TEST_F(Subcuentas, TheRecordAndItsSubAccountAreWrittenTogetherOrNotAtAll)
{
    // A key taken by another user between the question and the post: the attempt is rolled back
    // whole and the next one takes fresh numbers.
    auto q = ficha(TipoMaestro::Cliente);
    int intentos = 0;
    q->beforePost = [&](db::Dataset &d) {
        // The rival row goes in through the same connection, so it belongs to the attempt's own
        // transaction and vanishes with the rollback. That is why the later count of BD_CLIEN is 1
        // and not 2.
        if (++intentos == 1)
            db().execute(db::SqlStatement("INSERT INTO BD_CLIEN (NREG, NOM) VALUES (:1, 'Otro')")
                             .bind("1", d.field("NREG").asInt()));
    };
    ASSERT_TRUE(q->append());
    q->field("NOM").setValue(QStringLiteral("Cliente"));
    EXPECT_EQ(SubcuentasMaestros::Grabar(*q, TipoMaestro::Cliente), SubcuentasMaestros::Resultado::Grabado);
    // The hook ran once for the failed attempt and once for the one that succeeded, so each
    // attempt posts the dataset again in full.
    EXPECT_EQ(intentos, 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_CLIEN"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS WHERE CUENTA = '4300001'"), 1);

    // Every attempt meets a taken key: the user is told, nothing stays written.
    q->beforePost = [&](db::Dataset &d) {
        db().execute(db::SqlStatement("INSERT INTO BD_CLIEN (NREG, NOM) VALUES (:1, 'Otro')")
                         .bind("1", d.field("NREG").asInt()));
    };
    ASSERT_TRUE(q->append());
    q->field("NOM").setValue(QStringLiteral("Segundo"));
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("otros usuarios han ocupado cada nuevo número"));
        EXPECT_EQ(SubcuentasMaestros::Grabar(*q, TipoMaestro::Cliente), SubcuentasMaestros::Resultado::Fallido);
    }
    // The new row is still pending, and the counts stay at the one customer and the one
    // sub-account saved in the first part.
    EXPECT_EQ(q->state(), db::Dataset::State::Insert);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_CLIEN"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS"), 1);

    // Any other failure of the post takes the sub-account back and reaches the caller.
    q->beforePost = [](db::Dataset &) { throw db::DbError(db::ErrorKind::Other, QStringLiteral("disco lleno")); };
    // No append is needed here: the dataset still holds the pending row "Segundo" from the
    // exhausted retries, and this save tries it again. An error that is not a taken key is neither
    // retried nor turned into a result.
    EXPECT_THROW(SubcuentasMaestros::Grabar(*q, TipoMaestro::Cliente), db::DbError);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS"), 1);
    // A post that its before-event refuses writes nothing either.
    q->beforePost = [](db::Dataset &) { throw db::Abort(); };
    // An Abort thrown by the hook does not reach the caller; it becomes the result Anulado,
    // distinct from Fallido, which goes with a message to the user.
    EXPECT_EQ(SubcuentasMaestros::Grabar(*q, TipoMaestro::Cliente), SubcuentasMaestros::Resultado::Anulado);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_CLIEN"), 1);
}

// Edits one bank three times through the same open dataset: its name, its account, and its name
// again after the sub-account has been removed. After each save exactly one sub-account must
// describe the bank.
TEST_F(Subcuentas, SavingAnEditedRecordKeepsItsSubAccountInStep)
{
    const int nreg = nuevo(TipoMaestro::Banco, QStringLiteral("Banco Viejo"));
    // Gives an empty string when the account has no row, so a comparison with a name also proves
    // that the row exists.
    const auto descripcion = [&](const char *c) {
        return db().scalar(db::SqlStatement("SELECT DESCRIPCION FROM BD_SUBCUENTAS WHERE CUENTA = :1").bind("1", c)).toString();
    };
    auto q = ficha(TipoMaestro::Banco, nreg);
    ASSERT_TRUE(q->edit());
    q->field("NOM").setValue(QStringLiteral("Banco Nuevo"));
    EXPECT_EQ(SubcuentasMaestros::Grabar(*q, TipoMaestro::Banco), SubcuentasMaestros::Resultado::Grabado);
    EXPECT_EQ(descripcion("5720001"), QStringLiteral("Banco Nuevo"));

    ASSERT_TRUE(q->edit());
    q->field("NCONTABLE").setValue(QStringLiteral("5720050"));
    EXPECT_EQ(SubcuentasMaestros::Grabar(*q, TipoMaestro::Banco), SubcuentasMaestros::Resultado::Grabado);
    // The count of 1 shows that the sub-account moved from 5720001 to 5720050. A row simply added
    // for the new number would have left two.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS"), 1);
    EXPECT_EQ(descripcion("5720050"), QStringLiteral("Banco Nuevo"));

    // A record saved without its sub-account gets one at its next save.
    db().execRaw(QStringLiteral("DELETE FROM BD_SUBCUENTAS"));
    ASSERT_TRUE(q->edit());
    q->field("NOM").setValue(QStringLiteral("Banco Tercero"));
    EXPECT_EQ(SubcuentasMaestros::Grabar(*q, TipoMaestro::Banco), SubcuentasMaestros::Resultado::Grabado);
    // The missing row is made again under the bank's present account, 5720050, and not under the
    // number it was first given.
    EXPECT_EQ(descripcion("5720050"), QStringLiteral("Banco Tercero"));
    // The recreated row must also carry the banks' own type, 4, as a row made together with its
    // record does.
    EXPECT_EQ(cuenta("SELECT TIPOCUENTA FROM BD_SUBCUENTAS WHERE CUENTA = '5720050'"), 4);
}

// Each case stores record 1, adds one thing that uses it or occupies the new number, and asks
// whether the account may change. An empty answer allows the change. Only the question is put; no
// account is modified here.
TEST_F(Subcuentas, TheAccountChangeIsRefusedWhileTheRecordIsInUse)
{
    struct Caso {
        const char *nombre;
        TipoMaestro tipo;
        const char *uso; // statement naming record 1 (account of record 1: the kind's 0001)
        const char *nueva;
        const char *mensaje; // empty: allowed
    };
    // Invoices, orders and delivery notes name a customer or supplier by NREG, whereas projects
    // and the bank cases refer to the account number itself. SELECT 1 stands for no use at all.
    // Attendance cards do not block a worker's change of account, although they do block deletion.
    // Texts are compared exactly, including the trailing space that some have: the message for a
    // number already in use ends with one for suppliers and without one for customers.
    const Caso casos[] = {
        {"customer flagged", TipoMaestro::Cliente, "UPDATE BD_CLIEN SET ELIMINADO = TRUE WHERE NREG = 1", "4300050",
         "No puede modificar el número de cuenta de un cliente que tenga proyectos guardados anteriormente. "},
        {"customer invoiced", TipoMaestro::Cliente, "INSERT INTO BD_FACCLIEN (IDFACTURA, CLIENTE) VALUES (1, 1)",
         "4300050", "Existen facturas asociadas a este cliente. No puede modificar su número de cuenta. "},
        {"customer owner of a project", TipoMaestro::Cliente,
         "INSERT INTO PROYECT (IDPROYECT, PROP_NCONTABLE) VALUES (1, '4300001')", "4300050",
         "Existen proyectos asociados a este cliente. No puede modificar su número de cuenta. "},
        {"customer number of another customer", TipoMaestro::Cliente,
         "INSERT INTO BD_CLIEN (NREG, NCONTABLE) VALUES (2, '4300050')", "4300050",
         "El número de cuenta seleccionado ya existe."},
        {"customer number of a hand-made sub-account", TipoMaestro::Cliente,
         "INSERT INTO BD_SUBCUENTAS (CUENTA, USUARIO, TIPOCUENTA) VALUES ('4300050', TRUE, 6)", "4300050",
         "El número de cuenta seleccionado ya existe."},
        {"customer number of another kind", TipoMaestro::Cliente, "SELECT 1", "4000050",
         "El número de cuenta debe tener siete cifras y empezar por 430."},
        {"customer free", TipoMaestro::Cliente, "SELECT 1", "4300050", ""},
        {"supplier invoiced", TipoMaestro::Proveedor, "INSERT INTO BD_FACPROVE (IDFACTURA, PROVEEDOR) VALUES (1, 1)",
         "4000050", "Existen facturas asociadas a este proveedor. No puede modificar su número de cuenta. "},
        {"supplier delivery note", TipoMaestro::Proveedor,
         "INSERT INTO BD_MOVSALMACENCAB (IDMOVALMACEN, PROVEEDOR) VALUES (1, 1)", "4000050",
         "Existen albaranes asociados a este proveedor. No puede modificar su número de cuenta. "},
        {"supplier order", TipoMaestro::Proveedor, "INSERT INTO BD_PEDIDOSCAB (IDPEDIDO, PROVEEDOR) VALUES (1, 1)",
         "4000050", "Existen pedidos asociados a este proveedor. No puede modificar su número de cuenta. "},
        {"supplier duplicate", TipoMaestro::Proveedor, "INSERT INTO BD_PROVE (NREG, NCONTABLE) VALUES (2, '4000050')",
         "4000050", "El número de cuenta seleccionado ya existe. "},
        {"worker flagged", TipoMaestro::Obrero, "UPDATE BD_OBREROS SET ELIMINADO = TRUE WHERE NREG = 1", "4650050",
         "No puede modificar el número de cuenta de un obrero que tenga proyectos guardados anteriormente. "},
        {"worker paid", TipoMaestro::Obrero, "INSERT INTO BD_PERSONAL (IDNOTA, OBRERO) VALUES (1, 1)", "4650050",
         "Existen pagos a personal asociados a este obrero. No puede modificar su número de cuenta. "},
        {"worker with attendance cards only", TipoMaestro::Obrero,
         "INSERT INTO BD_PRESENCIA (NUMFICHA, OBRERO) VALUES (1, 1)", "4650050", ""},
        {"bank of a supplier invoice", TipoMaestro::Banco,
         "INSERT INTO BD_FACPROVE (IDFACTURA, CUENTAPAGOINICIAL) VALUES (1, '5720001')", "5720050",
         "Existen facturas asociadas a este banco. No puede modificar su número de cuenta. "},
        {"bank of a customer invoice", TipoMaestro::Banco,
         "INSERT INTO BD_FACCLIEN (IDFACTURA, CUENTAPAGOINICIAL) VALUES (1, '5720001')", "5720050",
         "Existen facturas asociadas a este banco. No puede modificar su número de cuenta. "},
        {"bank of a due date", TipoMaestro::Banco,
         "INSERT INTO BD_VTOS (IDVENCIMIENTO, CUENTABANCO) VALUES (1, '5720001')", "5720050",
         "Existen vencimientos asociados a este banco. No puede modificar su número de cuenta. "},
        {"bank free", TipoMaestro::Banco, "SELECT 1", "5720050", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every table that the cases write to is emptied, otherwise a use left by one case would
        // block the next. A new case that touches another table needs that table in this list, and
        // in the same list of the deletion test.
        for (const char *t : {"BD_CLIEN", "BD_PROVE", "BD_OBREROS", "BD_BANCS", "BD_SUBCUENTAS", "BD_FACCLIEN",
                              "BD_FACPROVE", "BD_MOVSALMACENCAB", "BD_PEDIDOSCAB", "BD_PERSONAL", "BD_PRESENCIA",
                              "BD_VTOS", "PROYECT"})
            db().execRaw(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // Builds, for example, 4300001 for a customer and 5720001 for a bank. The statements in
        // the cases contain these numbers as literals, so both sides must change together.
        const QString anterior = SubcuentasMaestros::Prefijo(c.tipo) + QStringLiteral("0001");
        maestro(c.tipo, 1, anterior);
        // Runs after the record is stored, because some cases update record 1 and would otherwise
        // find nothing to change.
        db().exec(db::SqlStatement(c.uso));
        EXPECT_EQ(SubcuentasMaestros::Motivo_Cambio_Cuenta(db(), c.tipo, 1, anterior, QLatin1String(c.nueva)),
                  QString::fromUtf8(c.mensaje));
    }
}

// Each case puts one use in place and then both asks for the refusal and tries the deletion.
// Record and sub-account have to disappear together or remain together.
TEST_F(Subcuentas, ARecordIsDeletedWithItsSubAccountOnlyWhenNothingNamesIt)
{
    struct Caso {
        const char *nombre;
        TipoMaestro tipo;
        const char *uso;
        const char *mensaje; // empty: deleted
    };
    // The free cases, other than an unused table, hold a near miss: a project owned by 4300002, an
    // order of supplier 2, a payment to worker 2 or a due date of bank 5720002. A check that
    // looked only for any row in those tables would wrongly refuse. The worker who is both paid
    // and flagged fixes the order of the checks, as the message about payments must win over the
    // one about the flag.
    const Caso casos[] = {
        {"customer flagged", TipoMaestro::Cliente, "UPDATE BD_CLIEN SET ELIMINADO = TRUE WHERE NREG = 1",
         "No puede eliminar un cliente que tenga proyectos guardados anteriormente. "},
        {"customer invoiced", TipoMaestro::Cliente, "INSERT INTO BD_FACCLIEN (IDFACTURA, CLIENTE) VALUES (1, 1)",
         "Existen facturas asociadas a este cliente. No puede eliminarlo. "},
        {"customer owner of a project", TipoMaestro::Cliente,
         "INSERT INTO PROYECT (IDPROYECT, PROP_NCONTABLE) VALUES (1, '4300001')",
         "Existen proyectos asociados a este cliente. No puede eliminarlo. "},
        {"customer free", TipoMaestro::Cliente, "INSERT INTO PROYECT (IDPROYECT, PROP_NCONTABLE) VALUES (1, '4300002')",
         ""},
        {"supplier flagged", TipoMaestro::Proveedor, "UPDATE BD_PROVE SET ELIMINADO = TRUE WHERE NREG = 1",
         "No puede eliminar un proveedor que tenga proyectos guardados anteriormente. "},
        {"supplier invoiced", TipoMaestro::Proveedor, "INSERT INTO BD_FACPROVE (IDFACTURA, PROVEEDOR) VALUES (1, 1)",
         "Existen facturas asociadas a este proveedor. No puede eliminarlo. "},
        {"supplier delivery note", TipoMaestro::Proveedor,
         "INSERT INTO BD_MOVSALMACENCAB (IDMOVALMACEN, PROVEEDOR) VALUES (1, 1)",
         "Existen albaranes asociados a este proveedor. No puede eliminarlo. "},
        {"supplier order", TipoMaestro::Proveedor, "INSERT INTO BD_PEDIDOSCAB (IDPEDIDO, PROVEEDOR) VALUES (1, 1)",
         "Existen pedidos asociados a este proveedor. No puede eliminarlo. "},
        {"supplier free", TipoMaestro::Proveedor, "INSERT INTO BD_PEDIDOSCAB (IDPEDIDO, PROVEEDOR) VALUES (1, 2)", ""},
        {"worker paid, and flagged", TipoMaestro::Obrero,
         "INSERT INTO BD_PERSONAL (IDNOTA, OBRERO) VALUES (1, 1); UPDATE BD_OBREROS SET ELIMINADO = TRUE",
         "No puede eliminar un obrero que tenga fichas de pagos a personal asignadas. "},
        {"worker with attendance cards", TipoMaestro::Obrero, "INSERT INTO BD_PRESENCIA (NUMFICHA, OBRERO) VALUES (1, 1)",
         "No puede eliminar un obrero que tenga fichas de control de presencia asignadas. "},
        {"worker flagged", TipoMaestro::Obrero, "UPDATE BD_OBREROS SET ELIMINADO = TRUE WHERE NREG = 1",
         "No puede eliminar un obrero que pertenezca a proyectos guardados anteriormente. "},
        {"worker free", TipoMaestro::Obrero, "INSERT INTO BD_PERSONAL (IDNOTA, OBRERO) VALUES (1, 2)", ""},
        {"bank flagged", TipoMaestro::Banco, "UPDATE BD_BANCS SET ELIMINADO = TRUE WHERE NREG = 1",
         "No puede eliminar un banco que tenga proyectos guardados anteriormente. "},
        {"bank of a supplier invoice", TipoMaestro::Banco,
         "INSERT INTO BD_FACPROVE (IDFACTURA, CUENTAPAGOINICIAL) VALUES (1, '5720001')",
         "Existen facturas asociadas a este banco. No puede eliminarlo. "},
        {"bank of a customer invoice", TipoMaestro::Banco,
         "INSERT INTO BD_FACCLIEN (IDFACTURA, CUENTAPAGOINICIAL) VALUES (1, '5720001')",
         "Existen facturas asociadas a este banco. No puede eliminarlo. "},
        {"bank of a due date", TipoMaestro::Banco, "INSERT INTO BD_VTOS (IDVENCIMIENTO, CUENTABANCO) VALUES (1, '5720001')",
         "Existen vencimientos asociados a este banco. No puede eliminarlo. "},
        {"bank free", TipoMaestro::Banco, "INSERT INTO BD_VTOS (IDVENCIMIENTO, CUENTABANCO) VALUES (1, '5720002')", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char *t : {"BD_CLIEN", "BD_PROVE", "BD_OBREROS", "BD_BANCS", "BD_SUBCUENTAS", "BD_FACCLIEN",
                              "BD_FACPROVE", "BD_MOVSALMACENCAB", "BD_PEDIDOSCAB", "BD_PERSONAL", "BD_PRESENCIA",
                              "BD_VTOS", "PROYECT"})
            db().execRaw(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        const QString propia = SubcuentasMaestros::Prefijo(c.tipo) + QStringLiteral("0001");
        maestro(c.tipo, 1, propia);
        // Stored with the kind's type and USUARIO false, so that it counts as the record's own
        // sub-account and has to go with it.
        subcuenta(propia, static_cast<int>(c.tipo), false);
        // One case carries two statements separated by a semicolon, and each is executed by
        // itself. A semicolon inside a quoted value would be cut here as well.
        for (const QString &s : QString::fromLatin1(c.uso).split(u';'))
            db().exec(db::SqlStatement(s));
        const QString mensaje = QString::fromUtf8(c.mensaje);
        // The question comes before the attempt because a successful deletion removes the very
        // record being asked about. Both calls must give the same text, so a form can ask first
        // and rely on the answer.
        EXPECT_EQ(SubcuentasMaestros::Motivo_No_Eliminar(db(), c.tipo, 1), mensaje);
        EXPECT_EQ(SubcuentasMaestros::Eliminar_Maestro(db(), c.tipo, 1), mensaje);
        // The same number applies to both tables: 0 when the deletion went through, 1 when it was
        // refused.
        const int quedan = mensaje.isEmpty() ? 0 : 1;
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(SubcuentasMaestros::Tabla(c.tipo))), quedan);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS"), quedan);
    }
}

// A second workstation holds customer 1 while this one tries to delete it. Both the question and
// the deletion must report the lock, and once it is released the same call succeeds.
TEST_F(Subcuentas, ARecordHeldByAnotherWorkstationIsNotDeleted)
{
    maestro(TipoMaestro::Cliente, 1, QStringLiteral("4300001"));
    subcuenta(QStringLiteral("4300001"), 2, false);
    // A hand-made sub-account carrying another record's old number is not the record's own.
    maestro(TipoMaestro::Cliente, 2, QStringLiteral("4300002"));
    subcuenta(QStringLiteral("4300002"), 7, true);
    OtroPuestoMaestro otro(settings);
    // The rest depends on the lock being held: without it the deletion would go through and the
    // checks below would fail for the wrong reason.
    ASSERT_TRUE(otro.tomar(QStringLiteral("BD_CLIEN"), 1));
    const QString bloqueado = QStringLiteral("Este registro está siendo modificado por otro usuario.");
    EXPECT_EQ(SubcuentasMaestros::Motivo_No_Eliminar(db(), TipoMaestro::Cliente, 1), bloqueado);
    EXPECT_EQ(SubcuentasMaestros::Eliminar_Maestro(db(), TipoMaestro::Cliente, 1), bloqueado);
    // The refusal came before anything was removed, so the sub-account is still there.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS WHERE CUENTA = '4300001'"), 1);
    otro.soltar();
    EXPECT_EQ(SubcuentasMaestros::Eliminar_Maestro(db(), TipoMaestro::Cliente, 1), QString());
    EXPECT_EQ(SubcuentasMaestros::Eliminar_Maestro(db(), TipoMaestro::Cliente, 2), QString());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_CLIEN"), 0);
    // The one row left is 4300002: its record is deleted, but a sub-account marked as the user's
    // is kept. 4300001, marked as not the user's, went with its customer.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS WHERE CUENTA = '4300002'"), 1);
}

// Each kind has a different key, so a lookup in the wrong table would find nothing instead of
// passing by chance. A missing record gives an empty account, and an unknown account gives key 0.
TEST_F(Subcuentas, AccountLookUpsBindTheirValues)
{
    maestro(TipoMaestro::Cliente, 3, QStringLiteral("4300003"));
    maestro(TipoMaestro::Proveedor, 4, QStringLiteral("4000004"));
    maestro(TipoMaestro::Obrero, 5, QStringLiteral("4650005"));
    maestro(TipoMaestro::Banco, 6, QStringLiteral("5720006"));
    EXPECT_EQ(SubcuentasMaestros::NContableCliente(3), QStringLiteral("4300003"));
    EXPECT_EQ(SubcuentasMaestros::NContableProveedor(4), QStringLiteral("4000004"));
    EXPECT_EQ(SubcuentasMaestros::NContableObrero(5), QStringLiteral("4650005"));
    EXPECT_EQ(SubcuentasMaestros::NContableBanco(6), QStringLiteral("5720006"));
    EXPECT_EQ(SubcuentasMaestros::NContableCliente(99), QString());
    EXPECT_EQ(SubcuentasMaestros::NRegCliente(QStringLiteral("4300003")), 3);
    EXPECT_EQ(SubcuentasMaestros::NRegBanco(QStringLiteral("5720006")), 6);
    // The account exists, but among the customers; a search by account stays within the table of
    // its kind.
    EXPECT_EQ(SubcuentasMaestros::NRegBanco(QStringLiteral("4300003")), 0);
    // The text has to be compared as a plain value. Pasted into the SQL it would close the quotes,
    // make the condition true for every row and return a real key instead of 0.
    EXPECT_EQ(SubcuentasMaestros::NRegCliente(QStringLiteral("' OR '1'='1")), 0);
}
