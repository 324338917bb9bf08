// A budget line kept as a user operation: the code it is kept under, the operation's row and its
// materials under option D, the question before a user operation is written over, the refusals,
// and a failure half-way that leaves nothing behind.
#include "descompuestofixture.h"

#include "budgets/descompuesto/guardaroperacion.h"
#include "dialogscript.h"
#include "platform/db/tabledataset.h"
#include "pricedb/operaciones/avisosbaseprecios.h"

#include <QDialog>
#include <QLabel>

using namespace kuvo;
using namespace kuvo::test;

namespace {

const QString Aviso = QStringLiteral("AvisoGuardarPartida");
const QString Guardada = QStringLiteral("Partida de Usuario Guardada en el Archivo");
const QString Existe = QStringLiteral("La operación ya existe. ¿Quiere sobreescribir la operación? En caso contrario");

// Stores a line with linea(), saves it through the dialogs with guardar(), and reads the result
// back with operaciones(), materiales() and codigoLinea(). The counter liberado tells how often
// the operations tree was reported stale.
class GuardarOperacion : public DescompuestoTest {
protected:
    void SetUp() override
    {
        DescompuestoTest::SetUp();
        // The last user code given.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARAMDETALL WHERE IDGRUP = 1 AND IDFAMILIA = 6"));
        // Codes follow on from this one, so the first code given in a test is aab and the second
        // aac.
        dm->Ejecutar_SQL(
            db::SqlStatement("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES (1, 6, 1, 'aaa')"));
        // The sender is a shared instance that outlives the test, and the lambda writes to this
        // fixture, so the connection is kept in order to be cut in TearDown().
        aviso = QObject::connect(&pricedb::AvisosBasePrecios::instance(),
                                 &pricedb::AvisosBasePrecios::arbolOperacionesCaducado, [this] { ++liberado; });
    }
    void TearDown() override
    {
        // Without this, a signal sent during a later test would call into a destroyed fixture.
        QObject::disconnect(aviso);
        DescompuestoTest::TearDown();
    }
    // Line 1 of project 1 on `codope` and option B, with two materials and a labour row.
    void linea(const char *codope, const QVariantMap &mas = {}, bool nuevaObra = true)
    {
        // Pass false when the test has already created project 1 itself.
        if (nuevaObra)
            obra(1);
        // These values come back in the saved operation: T_PRECIO_UD as PRECIO, OPMEMO as both
        // NOMBRE and DESCRIP, TpcCRMO as CRMO and TpcCRMAT as CRMAT.
        QVariantMap v{{"CODOPE", QLatin1String(codope)}, {"OPCION", "B"},         {"MEDICION", 2.0},
                      {"UNIDAD", "m2"},                  {"TEXTO", "Muro"},      {"OPMEMO", "Muro de bloque"},
                      {"CODBAS", "EDI"},                 {"CODCAP", "C01"},      {"CODOBR", "O01"},
                      {"CODCAR", "AAA"},                 {"T_PRECIO_UD", 42.5},  {"REND_OP", 1.25},
                      {"REND_AY", 0.5},                  {"REND_PE", 0.75},      {"TpcCRMO", 3.0},
                      {"TpcCRMAT", 4.0}};
        // The caller's values replace the defaults of the same name or add new columns.
        for (auto it = mas.begin(); it != mas.end(); ++it)
            v[it.key()] = it.value();
        partida(1, 1, 1, 1, 1, v);
        medicion(1, 1, 1, 2, 0, 0, 0, 2);
        material(1, 1, "09.CU.AAF", 1.5, 10);
        material(1, 1, "09.CU.BBB", 2, 8, 0, 1, 1);
        material(1, 1, "MOOP", 1.25, 20, 0, 0);
        enLinea(1);
    }
    // Runs the save with the dialogs answered as given, the confirmation accepted unless told.
    bool guardar(const std::function<void(DialogScript &)> &despues, bool aceptar = true)
    {
        // The answers have to be in place before the save starts, since it opens its dialogs while
        // it runs. The confirmation comes first, then whatever the test adds, in the order the
        // messages appear.
        DialogScript guion;
        guion.answerDialog([aceptar](QDialog *) { return aceptar ? int(QDialog::Accepted) : int(QDialog::Rejected); },
                           Aviso);
        if (despues)
            despues(guion);
        // The save gets no line number, so it works on the line that linea() made current.
        const bool r = budgets::GrabarOperacio(*dm, ops());
        guion.verifyDone();
        return r;
    }
    static void guardada(DialogScript &g) { g.answerMessage(ui::Answer::Ok, Guardada); }
    // "CODOPE EsManual PRECIO UNIDAD NOMBRE|DESCRIP REND_OP REND_AY REND_PE CRMO CRMAT" of the position's operations.
    QStringList operaciones()
    {
        QSqlQuery q = db().exec(db::SqlStatement(
            "SELECT CODOPE, EsManual, PRECIO, UNIDAD, NOMBRE, DESCRIP, REND_OP, REND_AY, REND_PE, CRMO, CRMAT, TimeId "
            "FROM BD_UOPER WHERE CODBAS = 'EDI' AND CODCAP = 'C01' AND CODOBR = 'O01' AND CODCAR = 'AAA' ORDER BY CODOPE"));
        QStringList r;
        while (q.next()) {
            // Checked for user operations only, because operacion() stores its rows without a
            // TimeId.
            if (q.value(1).toBool()) {
                EXPECT_LT(q.value(11).toInt(), 0) << "the moment's id is always negative";
            }
            r << QStringLiteral("%1 %2 %3 %4 %5|%6 %7 %8 %9 %10 %11")
                     .arg(q.value(0).toString().trimmed())
                     .arg(q.value(1).toBool() ? u"true" : u"false")
                     .arg(q.value(2).toDouble())
                     .arg(q.value(3).toString().trimmed(), q.value(4).toString().trimmed(), q.value(5).toString())
                     .arg(q.value(6).toDouble())
                     .arg(q.value(7).toDouble())
                     .arg(q.value(8).toDouble())
                     .arg(q.value(9).toDouble())
                     .arg(q.value(10).toDouble());
        }
        return r;
    }
    // "Opc CodMat RendTo Descrip manual" of the code's materials.
    QStringList materiales(const char *codope)
    {
        // Reads the rows of every option, not just D, so a test can also see that other options
        // were left alone.
        db::SqlStatement s("SELECT Opc, CodMat, RendTo, Descrip, esManual, timeid FROM ROPERMATER WHERE CodOpe = :c "
                           "ORDER BY Opc, CodMat");
        QSqlQuery q = db().exec(s.bind("c", QLatin1String(codope)));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                          q.value(3).toString().trimmed(), q.value(4).toBool() ? u"true" : u"false");
        return r;
    }
    QString codigoLinea() { return stored(1, 1, "CODOPE").toString().trimmed(); }

    int liberado = 0;
    QMetaObject::Connection aviso;
};

} // namespace

TEST_F(GuardarOperacion, ALineOfADeliveredOperationGetsANewUserCodeItsMaterialsUnderDAndTheTreeIsFreed)
{
    operacion("AE12", false, 50);
    linea("AE12");

    EXPECT_TRUE(guardar(guardada));

    // The delivered operation keeps its price of 50 and its zero yields. The line's values go to a
    // new row, aab, the code after the stored aaa.
    EXPECT_EQ(operaciones().join(u'\n').toStdString(),
              "AE12 false 50 m |Operación 0 0 0 0 0\n"
              "aab true 42.5 m2 Muro de bloque|Muro de bloque 1.25 0.5 0.75 3 4");
    // The yields are stored as text with a decimal comma, so 1.5 reads "1,5".
    EXPECT_EQ(materiales("aab"), (QStringList{"D 09.CU.AAF 1,5 09.CU.AAF true", "D 09.CU.BBB 2 09.CU.BBB true"}))
        << "option B's materials go under D; the labour row travels in the yields";
    EXPECT_EQ(codigoLinea(), QStringLiteral("aab"));
    // Reads the open dataset rather than the table: it must show the new code and still stand on
    // the same line.
    EXPECT_EQ(lineasTb().field("CODOPE").asString().trimmed(), QStringLiteral("aab")) << "the line is read again";
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1);
    EXPECT_EQ(liberado, 1);
}

TEST_F(GuardarOperacion, SavingTwiceWithNoGivesTwoConsecutiveCodes)
{
    // A line without a code has nothing to write over, so this first save scripts no question.
    linea("");
    EXPECT_TRUE(guardar(guardada));
    EXPECT_EQ(codigoLinea(), QStringLiteral("aab"));
    // The first save left the line on aab, a user operation, so now the question does come up.
    // Answering No keeps aab and takes the next code.
    EXPECT_TRUE(guardar([](DialogScript &g) {
        g.answerMessage(ui::Answer::No, Existe);
        guardada(g);
    }));
    EXPECT_EQ(codigoLinea(), QStringLiteral("aac"));
    EXPECT_EQ(operaciones().size(), 2);
    EXPECT_EQ(materiales("aab").size(), 2);
    EXPECT_EQ(materiales("aac").size(), 2);
}

TEST_F(GuardarOperacion, OverwritingRewritesTheOperationAndReplacesItsDRowsOnly)
{
    // The old price and yields differ from the line's, so any value left unwritten would stand
    // out.
    operacion("abc", true, 30, 9, 9, 9);
    // One old row under D, which has to go, and one under B, which has to stay.
    rendimientoClaro("abc", "D", "VIEJO", "Material viejo", "7", true);
    rendimientoClaro("abc", "B", "OTRO", "Otra opción", "1", true);
    linea("abc");

    EXPECT_TRUE(guardar([](DialogScript &g) {
        g.answerMessage(ui::Answer::Yes, Existe);
        guardada(g);
    }));

    EXPECT_EQ(operaciones(), QStringList{"abc true 42.5 m2 Muro de bloque|Muro de bloque 1.25 0.5 0.75 3 4"});
    EXPECT_EQ(materiales("abc"), (QStringList{"B OTRO 1 Otra opción true", "D 09.CU.AAF 1,5 09.CU.AAF true",
                                              "D 09.CU.BBB 2 09.CU.BBB true"}));
    EXPECT_EQ(codigoLinea(), QStringLiteral("abc"));
    // Overwriting reuses the code abc, so the last code given must not move on.
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT VALOR1 FROM PARAMDETALL WHERE IDGRUP = 1 AND IDFAMILIA = 6")),
              QStringLiteral("aaa"))
        << "no code was taken";
}

TEST_F(GuardarOperacion, ALineWithOnlyLabourRowsSavesTheOperationWithoutMaterials)
{
    obra(1);
    partida(1, 1, 1, 1, 1, {{"CODOPE", ""}, {"CODBAS", "EDI"}, {"CODCAP", "C01"}, {"CODOBR", "O01"}, {"CODCAR", "AAA"},
                            {"MEDICION", 2.0}, {"OPMEMO", "Solo mano de obra"}});
    medicion(1, 1, 1, 2, 0, 0, 0, 2);
    // The only row is labour, which is not copied as a material, so the saved operation ends up
    // with none.
    material(1, 1, "MOOP", 1.25, 20, 0, 0);
    enLinea(1);
    EXPECT_TRUE(guardar(guardada));
    EXPECT_EQ(operaciones().size(), 1);
    EXPECT_EQ(materiales("aab"), QStringList{});
}

TEST_F(GuardarOperacion, TheRefusalsAndACancelledConfirmationWriteNothing)
{
    obra(1);
    // Opened while the project has no lines, which is what brings up the first refusal.
    lineasTb().open();
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Proyecto no tiene operaciones para guardar"));
        EXPECT_FALSE(budgets::GrabarOperacio(*dm, ops()));
    }
    lineasTb().close();
    // Project 1 already exists, so only the line is added, marked as an annex to meet the second
    // refusal.
    linea("", {{"esAnexo", true}}, false);
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se pueden guardar partidas anexas."));
        EXPECT_FALSE(budgets::GrabarOperacio(*dm, ops()));
    }
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET esAnexo = FALSE"));
    // The flag was changed directly in the table, and the open dataset would otherwise still show
    // the line as an annex.
    lineasTb().refresh();
    // Now the line itself can be saved, and only the rejected confirmation stops it. No closing
    // message is scripted.
    EXPECT_FALSE(guardar({}, false));
    EXPECT_EQ(operaciones(), QStringList{});
    EXPECT_EQ(liberado, 0);
}

TEST_F(GuardarOperacion, TheConfirmationIsBuiltWithItsWarningLines)
{
    // This local dialog hides the fixture's member of the same name, which holds the signal
    // connection.
    QDialog aviso;
    budgets::Preparar_Aviso_Guardar(&aviso);
    EXPECT_EQ(aviso.windowTitle(), QStringLiteral("Guardar partida"));
    // Lower bounds, so the dialog may grow without breaking the test.
    EXPECT_GE(aviso.width(), 350);
    EXPECT_GE(aviso.height(), 240);
    QStringList textos;
    for (QLabel *l : aviso.findChildren<QLabel *>())
        if (!l->text().isEmpty())
            textos << l->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("ADVERTENCIA: KUVO no se hace responsable de los")));
    EXPECT_TRUE(textos.contains(QStringLiteral("de la operación actual.")));
}

TEST_F(GuardarOperacion, AFailureWhileTheMaterialsAreWrittenLeavesNoOperationAndNoCodeTaken)
{
    linea("");
    // Takes away the table the materials go to, so the save fails part of the way through.
    db().execRaw(QStringLiteral("DROP TABLE ROPERMATER"));
    // Calls the writer directly, without dialogs. The callback stands in for the overwrite
    // question and would answer no.
    EXPECT_ANY_THROW(budgets::Grabar_Operacion_Usuario(*dm, 1, 1, [] { return false; }));
    // The operation's row, the line's code and the last code given must all be as before the
    // attempt, which means they are written together or not at all.
    EXPECT_EQ(operaciones(), QStringList{});
    EXPECT_EQ(codigoLinea(), QString());
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT VALOR1 FROM PARAMDETALL WHERE IDGRUP = 1 AND IDFAMILIA = 6")),
              QStringLiteral("aaa"));
}
