/*
 * Exercises the project rules straight on a PROYECT dataset, without the project window. The
 * fixture attaches them to the core cursor; a test appends or edits a row, enters values through
 * entra(), and reads the derived percentages, hour cost and totals with get(). Other tests copy an
 * agreement or a customer into the row, or save it with Guardar(), which runs the checks, takes a
 * key for a new project, posts and then calls the function it was given. Rows written by SQL
 * bypass the open cursor, so a test refreshes it before looking for them.
 */
#include "proyectofixture.h"

#include "dialogscript.h"

#include "core/datos/horacoste.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "projects/ficha/reglasproyecto.h"

#include <optional>

using namespace kuvo;
using namespace kuvo::test;
using projects::ReglasProyecto;

namespace {

// The core cursor with the project rules attached.
class Reglas : public ProyectoTest {
protected:
    void SetUp() override
    {
        ProyectoTest::SetUp();
        // The rules add a calculated field, which an open dataset refuses with a DbError, so they
        // are attached before open().
        ReglasProyecto::Conectar(dm->perfilTb(), *dm);
        ASSERT_TRUE(p().open());
    }
    db::TableDataset &p() { return dm->perfilTb(); }
    // Goes through the rules, so dependent fields follow. The tests use a plain setValue() where
    // they want to place a value without starting that chain. False means that the dataset was not
    // in edit.
    bool entra(const char *name, const QVariant &v) { return ReglasProyecto::Introducir(p(), QLatin1String(name), v); }
    Money get(const char *name) { return p().field(QLatin1String(name)).asMoney(); }
    // Every project written here has customer account 4300001, the value the customer test looks
    // for to prove that nothing was copied.
    void addProject(int id, const char *code = "P")
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, TIPUSPRESUPTO, PROP_NCONTABLE)"
                           " VALUES (:i, :c, 'Obra', 'Euro', 1, '4300001')");
        db().execute(s.bind("i", id).bind("c", QString::fromLatin1(code)));
    }
    // A new row that passes every check.
    void startValid()
    {
        ASSERT_TRUE(p().append());
        // These are the fields the save checks demand. A test spoils one of them to reach the
        // check it wants.
        for (const auto &[n, v] : {std::pair<const char *, QVariant>{"CODPROY", "OB1"},
                                   {"DESCRIP", "Vivienda"},
                                   {"MONEDA", "Euro"},
                                   {"TipusPresupto", 1},
                                   {"PROP_NCONTABLE", "4300001"}})
            p().field(QLatin1String(n)).setValue(v);
    }
    int count(const char *sql) { return db().scalar(db::SqlStatement(sql)).toInt(); }
};

} // namespace

// Enters company sizes on both sides of each limit and checks the stored number and the percentage
// it gives.
TEST_F(Reglas, CompanySizeSetsTheGeneralExpensesPercentage)
{
    struct Caso {
        QVariant empleados;
        int porcentaje; // 99: left as it was
        int guardado;
    };
    // Up to 10 employees give 7, up to 50 give 9, up to 100 give 10, up to 250 give 12 and up to
    // 500 give 14. Then it falls again: 12 up to 750 and 10 up to 1000. Above 1000, at zero or
    // below, the number is stored and the percentage left alone. An empty entry is stored as 1
    // employee and so gives 7.
    const Caso casos[] = {{5, 7, 5},     {10, 7, 10},    {11, 9, 11},     {50, 9, 50},       {51, 10, 51},
                          {100, 10, 100}, {101, 12, 101}, {250, 12, 250},  {251, 14, 251},    {500, 14, 500},
                          {501, 12, 501}, {600, 12, 600}, {750, 12, 750},  {751, 10, 751},    {1000, 10, 1000},
                          {1001, 99, 1001}, {0, 99, 0},   {-3, 99, -3},    {QVariant(), 7, 1}};
    ASSERT_TRUE(p().append());
    p().field("ZTOTAL1_OP").setValue(money("100"));
    for (const Caso &c : casos) {
        // No band gives 99, so finding it afterwards proves that the entry did not touch the
        // percentage.
        p().field("PC_GDGI").setValue(99);
        ASSERT_TRUE(entra("N_EMPLE", c.empleados));
        EXPECT_EQ(p().field("N_EMPLE").asInt(), c.guardado) << c.empleados.toInt();
        EXPECT_EQ(p().field("PC_GDGI").asInt(), c.porcentaje) << c.empleados.toInt();
    }
    // The hour cost waits for its next recomputation.
    EXPECT_TRUE(p().field("THGDI_OP").isNull());
    // A user percentage of zero means that the one from the company size applies. The last case
    // left 7 there, so 100 gives 7.
    ASSERT_TRUE(entra("PC_GUSER", 0));
    EXPECT_EQ(get("THGDI_OP"), money("7"));
}

// Follows the hour cost through the user's percentage and the four allowances, including what an
// emptied entry does.
TEST_F(Reglas, UserPercentageAndAllowancesRecomputeTheHourCost)
{
    ASSERT_TRUE(p().append());
    p().field("ZTOTAL1_OP").setValue(money("100"));
    // This is the price in use, not the computed cost. The last check expects it unchanged after
    // all the recomputing.
    p().field("THORA_OP").setValue(money("11.1111"));
    ASSERT_TRUE(entra("N_EMPLE", 20)); // 9 %
    ASSERT_TRUE(entra("PC_GUSER", 0));
    EXPECT_EQ(get("THGDI_OP"), money("9"));
    // A user percentage above zero replaces the 9 from the company size; it is not added to it.
    ASSERT_TRUE(entra("PC_GUSER", 15));
    EXPECT_EQ(get("THGDI_OP"), money("15"));
    // An emptied percentage is stored as 0, not null, and so brings the 9 back.
    ASSERT_TRUE(entra("PC_GUSER", QVariant()));
    EXPECT_FALSE(p().field("PC_GUSER").isNull());
    EXPECT_EQ(p().field("PC_GUSER").asInt(), 0);
    EXPECT_EQ(get("THGDI_OP"), money("9"));

    for (const auto &[n, v] : {std::pair<const char *, const char *>{"DIETAS_OP", "10"},
                               {"MDIETA_OP", "5"},
                               {"PREKMS_OP", "3"},
                               {"PANTIG_OP", "2"}})
        ASSERT_TRUE(entra(n, QVariant::fromValue(money(v))));
    // The four allowances add up to 20 and are spread over 8 hours, which gives 2.5. The cost is
    // then 100 + 9 + 2.5 = 111.5.
    EXPECT_EQ(get("THGTO_OP"), money("2.5"));
    EXPECT_EQ(get("TCONV_OP"), money("111.5"));
    // Emptying the allowance stores a zero and leaves 18 over 8 hours, which is 2.25.
    ASSERT_TRUE(entra("PANTIG_OP", QVariant()));
    EXPECT_FALSE(p().field("PANTIG_OP").isNull());
    EXPECT_EQ(get("THGTO_OP"), money("2.25"));
    EXPECT_EQ(get("THORA_OP"), money("11.1111"));
}

// The total must follow each entry, whatever the order of the fields: 100.10 + 0.0001 + 50 =
// 150.1001. Emptying GV_15 stores zero and takes its 50 off again. The 0.0001 shows that no
// decimals are lost.
TEST_F(Reglas, VariableCostsKeepTheirTotal)
{
    ASSERT_TRUE(p().append());
    ASSERT_TRUE(entra("GV_01", QVariant::fromValue(money("100.10"))));
    ASSERT_TRUE(entra("GV_30", QVariant::fromValue(money("0.0001"))));
    ASSERT_TRUE(entra("GV_15", QVariant::fromValue(money("50"))));
    EXPECT_EQ(get("GV_TOTAL"), money("150.1001"));
    ASSERT_TRUE(entra("GV_15", QVariant()));
    EXPECT_FALSE(p().field("GV_15").isNull());
    EXPECT_EQ(get("GV_TOTAL"), money("100.1001"));
}

// The conversion writes fields whose changes make the rules recompute others. This test makes sure
// that a derived amount is not multiplied a second time on top of that.
TEST_F(Reglas, ACurrencyChangeOnTheRuledRowConvertsEachAmountOnce)
{
    ASSERT_TRUE(p().append());
    ASSERT_TRUE(entra("GV_01", QVariant::fromValue(money("10"))));
    ASSERT_TRUE(entra("GV_02", QVariant::fromValue(money("20.0001"))));
    p().field("ZTOTAL1_OP").setValue(money("100"));
    p().field("THORA_OP").setValue(money("12.5"));
    ASSERT_TRUE(entra("N_EMPLE", 5));
    ASSERT_TRUE(entra("DIETAS_OP", QVariant::fromValue(money("8"))));
    // The starting cost is 100, plus 7 for five employees, plus the allowance of 8 over 8 hours,
    // which is 1.
    ASSERT_EQ(get("TCONV_OP"), money("108"));

    core::Calcular_Cambio_Variables(p(), 2);
    EXPECT_EQ(get("GV_02"), money("40.0002"));
    // The amounts 10 and 20.0001 add up to 30.0001, so doubling gives 60.0002. A total that was
    // both summed again and multiplied would show 120.0004.
    EXPECT_EQ(get("GV_TOTAL"), money("60.0002"));
    core::Calcular_Cambio_Convenio(p(), 2);
    core::Calcular_Precio_HoraCoste(p(), 2);
    EXPECT_EQ(get("DIETAS_OP"), money("16"));
    EXPECT_EQ(get("ZGRNTOT_OP"), money("200"));
    // All parts are doubled once: 200, plus 7 % of it, 14, plus an allowance of 16 over 8 hours,
    // 2.
    EXPECT_EQ(get("TCONV_OP"), money("216"));
    EXPECT_EQ(get("THORA_OP"), money("25"));
}

// The row is only browsed, so an entry has to return false and write neither the field itself nor
// what would be derived from it.
TEST_F(Reglas, EntriesOutsideEditDoNothing)
{
    addProject(1);
    ASSERT_TRUE(p().refresh());
    ASSERT_TRUE(p().locate("idProyect", {1}));
    EXPECT_FALSE(entra("N_EMPLE", 5));
    EXPECT_FALSE(entra("GV_01", 5));
    EXPECT_TRUE(p().field("N_EMPLE").isNull());
    EXPECT_TRUE(p().field("GV_TOTAL").isNull());
}

// Attaches the rules to a second dataset on the same table, to show that they do not depend on the
// core cursor.
TEST_F(Reglas, ADatasetOfItsOwnGetsTheDefaultsAndTheHoursPerDay)
{
    db::TableDataset t(db(), QStringLiteral("PROYECT"));
    ReglasProyecto::Conectar(t, *dm);
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.append());
    // The table is empty, so the first key is 1.
    EXPECT_EQ(t.field("idProyect").asInt(), 1);
    EXPECT_EQ(t.field("SeparadorPartida").asString(), QStringLiteral("."));
    struct Caso {
        QVariant horas;
        double dia;
    };
    // The yearly hours are divided by 365: 1752 gives 4.8 and 1825 gives 5. Zero and null give 4.8
    // as well, as if 1752 had been entered.
    for (const Caso &c : {Caso{1752.0, 4.8}, Caso{0.0, 4.8}, Caso{QVariant(), 4.8}, Caso{1825.0, 5.0}}) {
        t.field("ZHPR_OP").setValue(c.horas);
        EXPECT_DOUBLE_EQ(t.field("HoresConvDia").asDouble(), c.dia) << c.horas.toDouble();
    }
    // The rules work here as on the cursor.
    ASSERT_TRUE(ReglasProyecto::Introducir(t, QStringLiteral("N_EMPLE"), QVariant()));
    EXPECT_EQ(t.field("PC_GDGI").asInt(), 7);
    // An open dataset can no longer take the calculated field.
    db::TableDataset abierto(db(), QStringLiteral("PROYECT"));
    ASSERT_TRUE(abierto.open());
    EXPECT_THROW(ReglasProyecto::Conectar(abierto, *dm), db::DbError);
}

// Copies an agreement into a new row and checks the renamed fields, the recomputed total and the
// hour cost built on it.
TEST_F(Reglas, AnAgreementIsCopiedAndTheHourCostFollows)
{
    // The three partial totals add up to 80 while the agreement's own total says 1, so the result
    // shows which of them was used.
    db::SqlStatement s("INSERT INTO BD_ZONA (PAIS, PROVINCIA, CONVENIO, NIV_AY, HPR_OP, PBASE_OP, PRESP_AY, PROPAT_PE,"
                       " PTOTAL1_OP, PTOTAL2_OP, PTOTAL3_OP, GRNTOT_OP, PUSER_OP, CAMBIO)"
                       " VALUES ('España', 'Girona', 'Construcción', 'N3', 1752, 40.1234, 1.5, 0.25, 50, 10, 20, 1, 9, 2)");
    db().execute(s);
    db::QueryDataset zona(db(), db::SqlStatement("SELECT * FROM BD_ZONA"));
    ASSERT_TRUE(zona.open());
    ASSERT_TRUE(p().append());
    // Entered before the copy, so that the 7 % is already in the row when the copy recomputes the
    // hour cost.
    ASSERT_TRUE(entra("N_EMPLE", 5));
    ReglasProyecto::CopiarConvenio(p(), zona);
    // The names differ between the tables: PAIS and PROVINCIA go to ZONA_PAIS and ZONA_PROV, while
    // in the amounts a Z takes the place of the leading P, as from PBASE_OP to ZBASE_OP.
    EXPECT_EQ(p().field("ZONA_PAIS").asString(), QStringLiteral("España"));
    EXPECT_EQ(p().field("ZONA_PROV").asString(), QStringLiteral("Girona"));
    EXPECT_EQ(p().field("ZCONVENIO").asString(), QStringLiteral("Construcción"));
    EXPECT_EQ(p().field("ZNIV_AY").asString(), QStringLiteral("N3"));
    EXPECT_EQ(get("ZBASE_OP"), money("40.1234"));
    EXPECT_EQ(get("ZRESP_AY"), money("1.5"));
    EXPECT_EQ(get("ZROPAT_PE"), money("0.25"));
    EXPECT_DOUBLE_EQ(p().field("HoresConvDia").asDouble(), 4.8);
    // The agreement's own total gives way to the recomputed one.
    EXPECT_EQ(get("ZGRNTOT_OP"), money("80"));
    // 7 % of the recomputed 80 is 5.6, and with no allowances the cost is 85.6.
    EXPECT_EQ(get("THGDI_OP"), money("5.6"));
    EXPECT_EQ(get("TCONV_OP"), money("85.6"));
}

// Copies customer 7 into three rows: a new project, a saved one without invoiced certifications,
// and the same one after a certification has been invoiced, where the copy is refused.
TEST_F(Reglas, TheCustomerIsCopiedUnlessInvoicedCertificationsHoldIt)
{
    const QString cuenta = QStringLiteral("1234-5678-90-12345678901"); // 25: the project keeps 24
    db::SqlStatement c("INSERT INTO BD_CLIEN (NREG, NOM, DIR, POB, PRV, CP, NIF, TEL1, TEL2, FAX, BANCO, CUENTA, MAIL,"
                       " NCONTABLE) VALUES (7, 'Construcciones Pla', 'Major 1', 'Olot', 'Girona', '17800', 'B17000000',"
                       " '972000001', '600000001', '972000002', 'Caixa', :cuenta, 'pla@example.com', '4300007')");
    db().execute(c.bind("cuenta", cuenta));
    addProject(1);
    db::SqlStatement cert("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, DocumentId) VALUES (:p, :c, :d)");
    // A DocumentId of 0 and one of null both stand for a certification that is not invoiced, so
    // project 1 starts with one of each.
    db().execute(cert.bind("p", 1).bind("c", 1).bind("d", 0));
    db().execute(cert.bind("p", 1).bind("c", 2).bind("d", QVariant()));
    // Rows of a project not saved yet do not count.
    db().execute(cert.bind("p", 2).bind("c", 1).bind("d", 55));

    ASSERT_TRUE(p().append());
    // The certification with document 55 belongs to key 2. Unless the new row gets that key, the
    // copy below would prove nothing about it.
    ASSERT_EQ(p().field("idProyect").asInt(), 2);
    ASSERT_TRUE(ReglasProyecto::CopiarCliente(p(), db(), 7));
    EXPECT_EQ(p().field("PROPIEDAD").asString(), QStringLiteral("Construcciones Pla"));
    // The customer's second telephone becomes the mobile number of the project's owner.
    EXPECT_EQ(p().field("PROP_MOVIL").asString(), QStringLiteral("600000001"));
    EXPECT_EQ(p().field("PROP_FAX").asString(), QStringLiteral("972000002"));
    EXPECT_EQ(p().field("PROP_CUENTA").asString(), cuenta.left(24));
    EXPECT_EQ(p().field("Mail").asString(), QStringLiteral("pla@example.com"));
    EXPECT_EQ(p().field("PROP_NCONTABLE").asString(), QStringLiteral("4300007"));
    p().cancel();

    // Certifications not invoiced leave the customer free.
    ASSERT_TRUE(p().refresh());
    ASSERT_TRUE(p().locate("idProyect", {1}));
    ASSERT_TRUE(p().edit());
    ASSERT_TRUE(ReglasProyecto::CopiarCliente(p(), db(), 7));
    EXPECT_EQ(p().field("PROP_NCONTABLE").asString(), QStringLiteral("4300007"));
    p().cancel();

    // One certification with a document number is enough to hold the customer, even beside two
    // that have none.
    db().execute(cert.bind("p", 1).bind("c", 3).bind("d", 12));
    ASSERT_TRUE(p().edit());
    DialogScript dialogs;
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("certificaciones asociadas"));
    EXPECT_FALSE(ReglasProyecto::CopiarCliente(p(), db(), 7));
    // The refusal comes before the first field is written: the account is still the one from
    // addProject() and the owner's name is still null.
    EXPECT_EQ(p().field("PROP_NCONTABLE").asString(), QStringLiteral("4300001"));
    EXPECT_TRUE(p().field("PROPIEDAD").isNull());
    p().cancel();
}

// Spoils one field at a time in a row that would otherwise pass, and expects the matching failure,
// message and field, with nothing saved.
TEST_F(Reglas, TheSaveChecksComeInOrder)
{
    struct Caso {
        const char *campo;
        QVariant valor;
        ReglasProyecto::Fallo fallo;
        // The field the user is to be sent to. It is not always the one that failed: a missing
        // customer account points to PC_BFO.
        const char *foco;
        const char *mensaje;
    };
    using F = ReglasProyecto::Fallo;
    const Caso casos[] = {
        {"CODPROY", QString(), F::Codigo, "CODPROY", "Debe introducir el CÓDIGO del proyecto"},
        {"CODPROY", QStringLiteral("   "), F::Codigo, "CODPROY", "Debe introducir el CÓDIGO del proyecto"},
        {"DESCRIP", QString(), F::Descripcion, "DESCRIP", "Debe introducir la DESCRIPCIÓN del proyecto"},
        {"M2_CONSTR", -1.0, F::M2Construidos, "M2_CONSTR", "Los M2 CONSTRUIDOS no pueden ser inferiores a cero"},
        {"MONEDA", QString(), F::Moneda, "MONEDA", "Debe introducir la MONEDA del proyecto"},
        {"TipusPresupto", QVariant(), F::TipoPresupuesto, "TipusPresupto", "Debe seleccionar el Tipo de Presupuesto"},
        {"PROP_NCONTABLE", QString(), F::Propiedad, "PC_BFO", "Debe indicar la propiedad cliente asociada al proyecto"},
    };
    int guardados = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        startValid();
        p().field(QLatin1String(c.campo)).setValue(c.valor);
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        const auto r = ReglasProyecto::Guardar(p(), *dm, [&] { ++guardados; });
        EXPECT_EQ(r.fallo, c.fallo);
        EXPECT_EQ(r.campo, QLatin1String(c.foco));
        // A refused save leaves the new row open with its entries, so the test has to cancel it
        // before starting the next.
        EXPECT_EQ(p().state(), db::Dataset::State::Insert);
        EXPECT_EQ(dialogs.shown().size(), 1);
        p().cancel();
    }
    // Only the first failing check speaks.
    startValid();
    // Two fields fail here, but only the message about the code is scripted, since the checks stop
    // at the first.
    p().field("CODPROY").setValue(QString());
    p().field("DESCRIP").setValue(QString());
    {
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("CÓDIGO"));
        EXPECT_EQ(ReglasProyecto::Guardar(p(), *dm, {}).fallo, F::Codigo);
    }
    p().cancel();
    EXPECT_EQ(guardados, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PROYECT"), 0);

    startValid();
    // Zero is the lowest built area accepted; only negative ones are refused.
    p().field("M2_CONSTR").setValue(0.0);
    EXPECT_TRUE(ReglasProyecto::Guardar(p(), *dm, [&] { ++guardados; }).guardado());
    EXPECT_EQ(guardados, 1);
    EXPECT_EQ(p().state(), db::Dataset::State::Browse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PROYECT WHERE M2_CONSTR = 0"), 1);
}

// Keys are given out without reserving them, so another user can take one between reading and
// saving. The save has to find a free one by itself.
TEST_F(Reglas, ANewProjectTakesItsKeyAgainAtEachAttempt)
{
    addProject(4);
    ASSERT_TRUE(p().refresh());
    startValid();
    // append() proposes the highest key plus one, here 4 + 1.
    ASSERT_EQ(p().field("idProyect").asInt(), 5);
    // Meanwhile another workstation saves project 5 and 6.
    auto otro = connect(settings);
    for (int id : {5, 6}) {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:i, 'X', 'Ajena')");
        otro->execute(s.bind("i", id));
    }
    int hechos = 0;
    ASSERT_TRUE(ReglasProyecto::Guardar(p(), *dm, [&] { ++hechos; }).guardado());
    // The 5 shown since append() is not trusted: the save reads the next key again and, with 5 and
    // 6 taken, gets 7.
    EXPECT_EQ(p().field("idProyect").asInt(), 7);
    EXPECT_EQ(hechos, 1);

    // A key read just before another user took it is retried with a fresh one.
    startValid();
    int preguntas = 0;
    const auto clave = [&] {
        ++preguntas;
        // Key 6 is taken, so the first two attempts fail. The third reads the real next key, which
        // is 8 because the save above used 7.
        return preguntas <= 2 ? 6 : dm->Siguiente_Valor_Donde("PROYECT", "idProyect", db::SqlStatement());
    };
    ASSERT_TRUE(ReglasProyecto::Guardar(p(), *dm, [&] { ++hechos; }, clave).guardado());
    EXPECT_EQ(preguntas, 3);
    EXPECT_EQ(p().field("idProyect").asInt(), 8);
    // Three attempts, but the function to run after saving was called only for the one that
    // succeeded.
    EXPECT_EQ(hechos, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PROYECT WHERE CODPROY = 'OB1'"), 2);
    // Failed attempts must not leave a transaction open behind them.
    EXPECT_EQ(db().transactionDepth(), 0);
}

// When every attempt meets a taken key, the save has to give up after a fixed number and leave the
// row as the user filled it.
TEST_F(Reglas, AfterTwentyFiveTakenKeysTheSaveSaysSoAndStaysInEdit)
{
    addProject(1, "AJENA");
    ASSERT_TRUE(p().refresh());
    startValid();
    int preguntas = 0;
    int hechos = 0;
    {
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido guardar el proyecto"));
        // The comma expression counts the call and then returns 1, the key of the project already
        // in the table, so no attempt can succeed.
        const auto r = ReglasProyecto::Guardar(p(), *dm, [&] { ++hechos; }, [&] { return ++preguntas, 1; });
        EXPECT_EQ(r.fallo, ReglasProyecto::Fallo::Clave);
        EXPECT_EQ(dialogs.shown().value(0).messageKind, ui::MessageKind::Error);
    }
    EXPECT_EQ(preguntas, ReglasProyecto::IntentosGuardar);
    EXPECT_EQ(hechos, 0);
    EXPECT_EQ(p().state(), db::Dataset::State::Insert);
    EXPECT_EQ(p().field("DESCRIP").asString(), QStringLiteral("Vivienda"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PROYECT"), 1);
    EXPECT_EQ(db().transactionDepth(), 0);
    // The entries are still there for the next try.
    EXPECT_TRUE(ReglasProyecto::Guardar(p(), *dm, [&] { ++hechos; }).guardado());
    // Without a key function the save reads the next key from the table, so the same row now goes
    // in as project 2.
    EXPECT_EQ(p().field("idProyect").asInt(), 2);
    EXPECT_EQ(hechos, 1);
}

// Saves a change to an existing row. The key function would offer 10, but only new rows need a
// key, so it must never be called.
TEST_F(Reglas, AnExistingProjectKeepsItsKey)
{
    addProject(3);
    addProject(9);
    ASSERT_TRUE(p().refresh());
    ASSERT_TRUE(p().locate("idProyect", {3}));
    ASSERT_TRUE(p().edit());
    p().field("DESCRIP").setValue(QStringLiteral("Reforma"));
    int preguntas = 0;
    // The empty function is allowed: there is simply nothing to run after the save.
    ASSERT_TRUE(ReglasProyecto::Guardar(p(), *dm, {}, [&] { return ++preguntas, 10; }).guardado());
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = 3")).toString(),
              QStringLiteral("Reforma"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PROYECT"), 2);
}

// An Abort thrown before the post is reported as Anulado and not taken for an occupied key. The
// row stays in insert, and the function to run after saving is not called.
TEST_F(Reglas, ASaveStoppedBeforeThePostRunsNothingAfterIt)
{
    startValid();
    p().beforePost = [](db::Dataset &) { throw db::Abort(); };
    int hechos = 0;
    EXPECT_EQ(ReglasProyecto::Guardar(p(), *dm, [&] { ++hechos; }).fallo, ReglasProyecto::Fallo::Anulado);
    EXPECT_EQ(hechos, 0);
    EXPECT_EQ(p().state(), db::Dataset::State::Insert);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PROYECT"), 0);
    // The handler is removed first, so it does not stay on the cursor for whatever comes next.
    p().beforePost = {};
    p().cancel();
}
