/*
 * Checks the dialog where the user picks, adds, inserts and deletes the chapters of the user's own
 * base. Chapters have a code, which gives their place and is renumbered, and a serial, which stays
 * and is what their items refer to. Each check stores chapters, lets seleccionar run the dialog
 * with scripted steps and messages, and then compares the returned serial and the rows that
 * capitulos reads back. The last one holds a chapter open from a second connection to make a
 * deletion fail.
 */
#include "basespreciosfixture.h"

#include "dialogscript.h"

#include "platform/db/dataset.h"
#include "platform/ui/datagrid.h"
#include "pricedb/dialogos/tptofiebdcguardaroperfrm.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/operaciones/avisosbaseprecios.h"
#include "platform/db/keylessdataset.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::TPtoFIEBDCGuardarOperFrm;

// Readable texts in the failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class GuardarCapitulo : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        if (HasFatalFailure())
            return;
        // Built on the data module dm of the base fixture, so it can only be made after the base
        // SetUp has succeeded.
        fiebdc = std::make_unique<pricedb::TFrmImportarBDFIEBDCDM>(*dm);
    }
    void TearDown() override
    {
        // Released before the base TearDown, because it was built on dm and must not outlive it.
        fiebdc.reset();
        BasesPreciosTest::TearDown();
    }
    // A chapter is a node of type 0 under "D" in base 1. CODIGO is its place, such as C002, and
    // CODIGOVAL its serial; the two need not agree.
    void capitulo(const char *codigo, int serial, const char *nombre)
    {
        insertar(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, CODIGOVAL, RESUMEN"),
                 {1, QString::fromLatin1(codigo), QStringLiteral("D"), 0, serial, QString::fromUtf8(nombre)});
    }
    // An item names its chapter by the serial, written as text in CODIGOPADRE, and not by the
    // code. That is why renumbering codes leaves items where they are.
    void partida(const char *codigo, int capitulo)
    {
        insertar(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, CODIGOVAL"),
                 {1, QString::fromLatin1(codigo), QString::number(capitulo), 1, 1});
    }
    // The user chapters as stored: "code serial name", by serial.
    QStringList capitulos()
    {
        // Ordered by serial, so a chapter inserted in the middle comes last here even though its
        // code is lower.
        QSqlQuery q = db().exec(db::SqlStatement("SELECT CODIGO, CODIGOVAL, RESUMEN FROM BD_FIEBDCNODOS "
                                                 "WHERE IDBD = 1 AND TIPONODO = 0 AND CODIGOPADRE = 'D' ORDER BY CODIGOVAL"));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2 %3").arg(q.value(0).toString().trimmed()).arg(q.value(1).toInt()).arg(
                q.value(2).toString().trimmed());
        return out;
    }
    // The dialog as the FIEBDC editor shows it; the user's steps, then its result.
    bool seleccionar(QString &serial, const std::function<void(TPtoFIEBDCGuardarOperFrm &)> &usuario,
                     const std::function<void(DialogScript &)> &mensajes = {})
    {
        // Everything is queued before SeleccionarCapituloBD, which does not return until the
        // dialog has closed. The messages come after the dialog in the queue because they appear
        // while its steps are running.
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto &f = *qobject_cast<TPtoFIEBDCGuardarOperFrm *>(d);
                usuario(f);
                return f.result();
            },
            QStringLiteral("PtoFIEBDCGuardarOperFrm"));
        if (mensajes)
            mensajes(guion);
        const bool aceptado = pricedb::SeleccionarCapituloBD(serial);
        guion.verifyDone();
        return aceptado;
    }
    static void tecla(TPtoFIEBDCGuardarOperFrm &f, Qt::Key k) { QTest::keyClick(f.GrupGd->view(), k); }
    // Typed into the name cell that a new chapter opens.
    static void teclearNombre(TPtoFIEBDCGuardarOperFrm &f, const QString &nombre)
    {
        // The line edit is a child of the grid's view only while a cell is being edited. A failed
        // ASSERT here leaves this helper but not the steps that called it.
        auto *editor = f.GrupGd->view()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, nombre);
    }
    static bool ir(TPtoFIEBDCGuardarOperFrm &f, const char *codigo)
    {
        return f.taCap().locate(QStringLiteral("CODIGO"), {QString::fromLatin1(codigo)});
    }

    std::unique_ptr<pricedb::TFrmImportarBDFIEBDCDM> fiebdc;
};

} // namespace

TEST_F(GuardarCapitulo, TheNextCodeIsTheNumberAfterTheFirstCharacterPlusOne)
{
    // The number is padded to three digits and grows to four after 999. With no digits to read,
    // "C" and an empty code count as 1 and give C002, while "Cxx" counts as 0 and gives C001.
    const struct {
        const char *codigo, *siguiente;
    } casos[] = {{"C001", "C002"}, {"C009", "C010"}, {"C099", "C100"}, {"C999", "C1000"}, {"C1000", "C1001"},
                 {"C", "C002"},    {"", "C002"},     {"Cxx", "C001"},  {"C7", "C008"}};
    for (const auto &c : casos)
        EXPECT_EQ(TPtoFIEBDCGuardarOperFrm::SiguienteCodigoCapitulo(QString::fromLatin1(c.codigo)),
                  QString::fromLatin1(c.siguiente))
            << c.codigo;
}

TEST_F(GuardarCapitulo, InsertingBeforeAChapterGivesItsCodeAndMovesTheRestOnKeepingSerials)
{
    capitulo("C001", 1, "Cimentación");
    capitulo("C002", 2, "Estructura");
    capitulo("C003", 3, "Cubiertas");
    // Belongs to serial 2, Estructura, whose code moves from C002 to C003 below.
    partida("U0000001", 2);
    // Set up before the dialog runs, so that it catches the notice sent when the operations tree
    // is out of date.
    QSignalSpy liberado(&pricedb::AvisosBasePrecios::instance(), &pricedb::AvisosBasePrecios::arbolOperacionesCaducado);
    QString serial;
    const bool aceptado = seleccionar(serial, [&](TPtoFIEBDCGuardarOperFrm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleccionar Capítulo"));
        EXPECT_EQ(f.LbAyuda->text(), QStringLiteral("Seleccione el capítulo donde desea guardar:"));
        EXPECT_EQ(f.GrupGd->visibleColumns(), (QStringList{"Icono", "RESUMEN"}));
        EXPECT_EQ(f.GrupGd->column(QStringLiteral("RESUMEN")).caption, QStringLiteral("Descripción"));
        ASSERT_TRUE(ir(f, "C002"));
        tecla(f, Qt::Key_Insert);
        // The new row already has the code of the chapter it was inserted before, while it is
        // still being typed and not yet stored.
        EXPECT_EQ(f.taCap().state(), db::Dataset::State::Insert);
        EXPECT_EQ(f.taCap().field("CODIGO").asString(), QStringLiteral("C002"));
        EXPECT_EQ(f.GrupGd->focusedColumn(), QStringLiteral("RESUMEN"));
        teclearNombre(f, QStringLiteral("Muros «de carga»"));
        // BitBtn1 accepts the dialog. It also stores the row still being typed, since nothing has
        // posted it before.
        f.BitBtn1->click();
    });
    EXPECT_TRUE(aceptado);
    // The new chapter gets the highest serial plus one, 3 + 1 = 4, and the dialog returns the
    // serial and not the code C002.
    EXPECT_EQ(serial, QStringLiteral("4"));
    EXPECT_EQ(capitulos(), (QStringList{"C001 1 Cimentación", "C003 2 Estructura", "C004 3 Cubiertas",
                                        "C002 4 Muros «de carga»"}));
    EXPECT_EQ(liberado.count(), 1);
    // The item stays with its chapter.
    EXPECT_TRUE(fiebdc->Capitulo_Con_Partidas(QStringLiteral("2")));
}

TEST_F(GuardarCapitulo, DeletingAChapterRenumbersTheRestAndStandsOnTheOneWithItsCode)
{
    capitulo("C001", 1, "Uno");
    capitulo("C002", 2, "Dos");
    capitulo("C003", 3, "Tres");
    // The serial 7 leaves a gap, so the result shows that deleting closes up the codes but not the
    // serials.
    capitulo("C004", 7, "Cuatro");
    partida("U0000001", 1);
    QString serial;
    const bool aceptado = seleccionar(
        serial,
        [&](TPtoFIEBDCGuardarOperFrm &f) {
            // A chapter holding items stays.
            ASSERT_TRUE(ir(f, "C001"));
            // Gives the first of the three messages queued below: the item stored under serial 1
            // keeps C001 from being deleted.
            tecla(f, Qt::Key_Delete);
            // Cancelled: it stays too.
            ASSERT_TRUE(ir(f, "C002"));
            f.DelGrupAct->trigger();
            EXPECT_EQ(f.taCap().recordCount(), 4);
            tecla(f, Qt::Key_Delete);
            EXPECT_EQ(f.taCap().recordCount(), 3);
            // Tres was C003 and has moved up to C002, so the cursor is on the chapter that took
            // the deleted one's place.
            EXPECT_EQ(f.taCap().field("CODIGO").asString(), QStringLiteral("C002"));
            EXPECT_EQ(f.taCap().field("RESUMEN").asString(), QStringLiteral("Tres"));
            f.BitBtn1->click();
        },
        [](DialogScript &g) {
            // The order follows the steps above: the refusal for C001, then the question for C002
            // answered first with Cancel and then with Ok.
            g.answerMessage(ui::Answer::Ok, QStringLiteral("No se pueden borrar capítulos con operaciones"));
            g.answerMessage(ui::Answer::Cancel, QStringLiteral("¿Borrar el capítulo?"));
            g.answerMessage(ui::Answer::Ok, QStringLiteral("¿Borrar el capítulo?"));
        });
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(serial, QStringLiteral("3"));
    EXPECT_EQ(capitulos(), (QStringList{"C001 1 Uno", "C002 3 Tres", "C003 7 Cuatro"}));
}

TEST_F(GuardarCapitulo, DownOnTheLastRowAddsAChapterAndAnUnnamedOneIsStoredAsSuch)
{
    QString serial;
    EXPECT_FALSE(seleccionar(serial, [&](TPtoFIEBDCGuardarOperFrm &f) {
        EXPECT_TRUE(f.taCap().isEmpty());
        // With no rows at all, Down starts the first chapter with code C001 and serial 1.
        tecla(f, Qt::Key_Down);
        EXPECT_EQ(f.taCap().field("CODIGO").asString(), QStringLiteral("C001"));
        EXPECT_EQ(f.taCap().field("CODIGOVAL").asInt(), 1);
        teclearNombre(f, QStringLiteral("Fachadas"));
        // From the name being typed, as the user goes on.
        QTest::keyClick(f.GrupGd->view()->findChild<QLineEdit *>(), Qt::Key_Down);
        EXPECT_EQ(f.taCap().field("CODIGO").asString(), QStringLiteral("C002"));
        // Left without a name; on another row Down only moves.
        ASSERT_TRUE(f.GrupGd->post());
        // From the first of two rows Down has somewhere to go, so it moves to C002 and the count
        // stays at 2.
        f.taCap().first();
        tecla(f, Qt::Key_Down);
        EXPECT_EQ(f.taCap().recordCount(), 2);
        EXPECT_EQ(f.taCap().field("CODIGO").asString(), QStringLiteral("C002"));
        f.NewGrupAct->trigger();
        // Cancelled, the chapter being typed is kept all the same.
        f.Btn_Aceptar->click();
    }));
    // The dialog was closed with Btn_Aceptar, which despite its name cancels here: the result is
    // false and the serial is left alone, yet C003 is stored.
    EXPECT_TRUE(serial.isEmpty());
    EXPECT_EQ(capitulos(), (QStringList{"C001 1 Fachadas", "C002 2 Capítulo sin descripción",
                                        "C003 3 Capítulo sin descripción"}));
}

TEST_F(GuardarCapitulo, AfterChapter999TheCodesGrowADigitAndNeverRepeat)
{
    capitulo("C998", 5, "Penúltimo");
    capitulo("C999", 6, "Último");
    QString serial;
    EXPECT_TRUE(seleccionar(serial, [&](TPtoFIEBDCGuardarOperFrm &f) {
        // Gives C1000 with serial 7 and C1001 with serial 8. The second trigger comes while the
        // first chapter has no name yet, so that one is stored as unnamed.
        f.NewGrupAct->trigger();
        f.NewGrupAct->trigger();
        // Inserting before the first moves the four-digit ones on as well.
        ASSERT_TRUE(ir(f, "C998"));
        // The new chapter takes C998 and each of the four others goes up by one. As text "C1000"
        // sorts before "C998", so the renumbering has to go by number for C999 to become C1000 and
        // C1000 to become C1001 without clashing.
        f.InsGrupAct->trigger();
        f.BitBtn1->click();
    }));
    EXPECT_EQ(serial, QStringLiteral("9"));
    EXPECT_EQ(capitulos(), (QStringList{"C999 5 Penúltimo", "C1000 6 Último", "C1001 7 Capítulo sin descripción",
                                        "C1002 8 Capítulo sin descripción", "C998 9 Capítulo sin descripción"}));
}

TEST_F(GuardarCapitulo, OkWithoutChaptersGivesAnEmptySerial)
{
    // Starts with a value, so the check shows that accepting an empty list clears it.
    QString serial = QStringLiteral("x");
    EXPECT_TRUE(seleccionar(serial, [](TPtoFIEBDCGuardarOperFrm &f) {
        EXPECT_TRUE(f.taCap().isEmpty());
        f.BitBtn1->click();
    }));
    EXPECT_TRUE(serial.isEmpty());
}

TEST_F(GuardarCapitulo, ARenumberingThatFailsLeavesTheChaptersAsTheyWere)
{
    capitulo("C001", 1, "Uno");
    capitulo("C002", 2, "Dos");
    capitulo("C003", 3, "Tres");
    // Another workstation is typing the name of the chapter to delete.
    auto otro = connect(settings);
    db::KeylessDataset ajena(*otro, QStringLiteral("BD_FIEBDCNODOS"));
    ajena.setCondition(QStringLiteral("CODIGOPADRE"), QStringLiteral("D"));
    ASSERT_TRUE(ajena.open());
    ASSERT_TRUE(ajena.locate(QStringLiteral("CODIGO"), {QStringLiteral("C002")}));
    // Left in the edit state while the dialog runs; this is what makes the deletion of C002 fail.
    ASSERT_TRUE(ajena.edit());
    QString serial;
    EXPECT_FALSE(seleccionar(
        serial,
        [&](TPtoFIEBDCGuardarOperFrm &f) {
            ASSERT_TRUE(ir(f, "C002"));
            f.DelGrupAct->trigger();
            // The user confirmed the deletion, but all three rows are still in the grid after the
            // failure.
            EXPECT_EQ(f.taCap().recordCount(), 3);
            f.Btn_Aceptar->click();
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok, QStringLiteral("¿Borrar el capítulo?"));
            // The failure message, which is answered without checking its text.
            g.answerMessage(ui::Answer::Ok);
        }));
    // Neither the deletion nor part of the renumbering remains: C003 has not become C002.
    EXPECT_EQ(capitulos(), (QStringList{"C001 1 Uno", "C002 2 Dos", "C003 3 Tres"}));
    // Ends the other edit only after the stored rows have been compared, so the chapter is held
    // during the whole attempt.
    ajena.cancel();
}
