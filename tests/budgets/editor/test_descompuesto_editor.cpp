// The editor's decomposition area: the labour dialog, the rows' editing rules, adding and
// removing materials and labour, the steel table, and the options strip.
#include "budgets/descompuesto/descompuestolinea.h"
#include "budgets/manoobra/tfrm_ptokuvomanoobra.h"
#include "core/herramientas/tfrm_acero.h"
#include "core/lib/funciones.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/tabledataset.h"

#include "editorfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kuvo;
using namespace kuvo::test;
using budgets::TFrm_PtoKuvoManoObra;
using budgets::TFrm_Rendimiento;
using Acceso = ui::DataGrid::CellAccess;
using ui::Answer;

namespace {

// The base for the decomposition tests: it fills project 1 with three lines and gives two views of
// a line's components. mat() is the dataset under the editor's grid and follows the focused line,
// while filasDe() asks the database with its own query, so a test can tell what was stored from
// what is shown. A test calls preparar() before abrir(), because the budget has to exist when the
// editor opens, and then enFila() to choose the line its actions work on.
class EditorDescompuesto : public Editor {
protected:
    // Line 1 without yields and with one material; line 2 with yields 1, 2, 3 and a steel bar;
    // line 3 priced 50 with a single material and no labour.
    void preparar()
    {
        obra(1);
        capitulo(1, 1);
        uobra(1, 1, 1);
        // The shared values carry the hour prices 20, 17 and 15 but no yields, so a line has
        // labour cost only from the yields its own map adds or the dialog types in. MEDICION 2.0
        // agrees with the single measurement line of 2 that each line gets below.
        const QVariantMap comun{{"CODBAS", "EDI"}, {"CODCAP", "C01"}, {"CODOBR", "O01"}, {"UNIDAD", "m"},
                                {"MEDICION", 2.0}, {"OPCION", "D"}, {"CODOPE", "AE12"}, {"PHORA_OP", 20.0},
                                {"PHORA_AY", 17.0}, {"PHORA_PE", 15.0}};
        QVariantMap l1 = comun, l2 = comun, l3 = comun;
        l1.insert("OPMEMO", "Sin mano de obra");
        l2.insert({{"OPMEMO", "Con acero"}, {"REND_OP", 1.0}, {"REND_AY", 2.0}, {"REND_PE", 3.0}});
        l3.insert({{"OPMEMO", "Un material"}, {"T_PRECIO_UD", 50.0}});
        partida(1, 1, 1, 1, 1, l1);
        partida(1, 2, 1, 1, 2, l2);
        partida(1, 3, 1, 1, 3, l3);
        for (int n : {1, 2, 3})
            medicion(1, n, 1, 2, 0, 0, 0, 2);
        material(1, 1, "CEM", 0.5, 100, 5);
        budgets::Regenerar_Mano_Obra(*dm, 1, 2);
        material(1, 2, "06.AD.0016", 10, 1.2, 0);
        material(1, 3, "ARI", 2, 30);
    }
    db::KeylessDataset &mat() { return ops().qu_proymat(); }
    QStringList filasDe(int numreg)
    {
        // The order of the rows is part of what the tests compare: labour comes out before the
        // materials, and CODMAT settles ties between equal ORDEN1 and ORDEN2.
        db::SqlStatement s("SELECT CODMAT, RENDTO, PRECIO, CAMBIO FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG = :n "
                           "ORDER BY ORDEN1, ORDEN2, CODMAT");
        QSqlQuery q = db().exec(s.bind("n", numreg));
        QStringList r;
        // A row becomes text such as "CEM 0.5 100 [ ]". The brackets around CAMBIO keep a stored
        // blank, "[ ]", apart from an empty text, "[]", and from the mark, "[*]".
        while (q.next())
            r << QStringLiteral("%1 %2 %3 [%4]")
                     .arg(q.value(0).toString())
                     .arg(q.value(1).toDouble())
                     .arg(q.value(2).toDouble())
                     .arg(q.value(3).toString());
        return r;
    }
    // What the user types into a number box of the labour dialog, confirmed as leaving it does.
    static void teclear(QLineEdit *edit, const QString &texto)
    {
        // setText() clears the modified flag of a QLineEdit and does not emit editingFinished(),
        // so both are done by hand and in this order. With the flag set first, the box would look
        // untouched to a handler that asks isModified().
        edit->setText(texto);
        edit->setModified(true);
        emit edit->editingFinished();
    }
    QString seis()
    {
        // Read from the line's dataset and not from the database, so values written but not yet
        // posted show too. The three yields come first and then the three hour prices, the order
        // in which the cancelling test fills the boxes.
        QStringList v;
        for (const char *c : {"REND_OP", "REND_AY", "REND_PE", "PHORA_OP", "PHORA_AY", "PHORA_PE"})
            v << QString::number(lineasTb().field(QLatin1String(c)).asDouble());
        return v.join(u' ');
    }
};

} // namespace

TEST_F(EditorDescompuesto, ALineWithoutYieldsGetsExactlyTheLabourRowOfTheYieldSetInTheDialog)
{
    preparar();
    abrir();
    editor->resize(1366, 768);
    enFila("NUMREG", {1});
    EXPECT_EQ(filasDe(1), QStringList{"CEM 0.5 100 [ ]"}) << "no yields, no labour rows";
    ASSERT_TRUE(editor->PtoKuvoEditMaObraAct->isEnabled());
    QString coste;
    // The answer is scripted before the action is triggered, because trigger() comes back after
    // the dialog has closed. What the dialog shows has to be copied out in here, as coste is for
    // the check below.
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFrm_PtoKuvoManoObra *>(d);
            EXPECT_TRUE(f);
            // A failed EXPECT_TRUE does not leave the lambda, and the ASSERT macros cannot be used
            // in one that returns a value, so a wrong dialog is left by hand before f is used.
            if (!f)
                return 0;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Mano de Obra"));
            EXPECT_TRUE(f->dbeCostUdAy->isReadOnly());
            EXPECT_EQ(f->dbeCostUdAy->focusPolicy(), Qt::NoFocus);
            // The comma is the decimal separator: 1,5 times the 17 of PHORA_AY gives the 25,50
            // expected in the cost box.
            teclear(f->dbeREND_AY, QStringLiteral("1,5"));
            coste = f->dbeCostUdAy->text();
            fotoEncima(f, QStringLiteral("editor-manoobra"));
            f->Btn_Aceptar->click();
            return d->result();
        },
        QStringLiteral("Frm_PtoKuvoManoObra"));
    editor->PtoKuvoEditMaObraAct->trigger();
    EXPECT_EQ(coste, QStringLiteral("25,50")) << "the cost box follows the yield while the dialog is open";
    EXPECT_EQ(filasDe(1), (QStringList{"MOAY 1.5 17 [ ]", "CEM 0.5 100 [ ]"}));
    EXPECT_DOUBLE_EQ(guardado(1, 1, "REND_AY"), 1.5);
    EXPECT_FALSE(lineasTb().isEditing());
    EXPECT_EQ(mat().recordCount(), 2) << "the grid shows the new row";
}

// The dialog writes into the line's own dataset, so cancelling has to take back values that are
// already there. The six fields, the component rows and one stored yield are compared with their
// state before the dialog.
TEST_F(EditorDescompuesto, CancellingTheDialogRestoresAllSixFields)
{
    preparar();
    abrir();
    enFila("NUMREG", {2});
    const QString antes = seis();
    const QStringList filas = filasDe(2);
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *f = static_cast<TFrm_PtoKuvoManoObra *>(d);
            // The boxes get 7, 14, 21, 28, 35 and 42. Six different values would show a box tied
            // to the wrong field, which equal ones would hide.
            int i = 0;
            for (QLineEdit *e : {f->dbeREND_OP, f->dbeREND_AY, f->dbeREND_PE, f->dbePHORA_OP, f->dbePHORA_AY,
                                 f->dbePHORA_PE})
                teclear(e, QString::number(++i * 7));
            EXPECT_EQ(seis(), QStringLiteral("7 14 21 28 35 42")) << "the edits write into the line";
            f->Btn_Cancelar->click();
            return d->result();
        },
        QStringLiteral("Frm_PtoKuvoManoObra"));
    editor->PtoKuvoEditMaObraAct->trigger();
    EXPECT_FALSE(lineasTb().isEditing());
    EXPECT_EQ(seis(), antes);
    EXPECT_EQ(filasDe(2), filas);
    EXPECT_DOUBLE_EQ(guardado(1, 2, "REND_OP"), 1.0);
}

// The text is typed with a decimal comma. The value in guardado is expected twice: in the dataset
// while the dialog is open and in the database after accepting.
struct CasoValor {
    const char *tecleado;
    double guardado;
    const char *coste; // the skilled worker's cost box at 20 an hour
};

// A suite of its own for the parameterised test, so that the plain tests of EditorDescompuesto
// keep a fixture without a parameter.
class ValorDialogo : public EditorDescompuesto, public ::testing::WithParamInterface<CasoValor> {};

// The rounding happens as the box is left, not when the line is stored: the dataset already holds
// the rounded yield while the dialog is open, and the cost box is worked out from it.
TEST_P(ValorDialogo, AYieldIsStoredAtFourDecimalsTiesToEvenAndAnEmptyOneIsZero)
{
    preparar();
    abrir();
    enFila("NUMREG", {2});
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *f = static_cast<TFrm_PtoKuvoManoObra *>(d);
            teclear(f->dbeREND_OP, QString::fromUtf8(GetParam().tecleado));
            EXPECT_DOUBLE_EQ(lineasTb().field("REND_OP").asDouble(), GetParam().guardado);
            EXPECT_EQ(f->dbeCostUdOp->text(), QString::fromUtf8(GetParam().coste));
            // Leaving a box without changing it changes nothing.
            const QString pe = f->dbePHORA_PE->text();
            // teclear() is not used here, so the modified flag stays down. The stored 15 of
            // PHORA_PE is checked again at the end of the test.
            emit f->dbePHORA_PE->editingFinished();
            EXPECT_EQ(f->dbePHORA_PE->text(), pe);
            f->Btn_Aceptar->click();
            return d->result();
        },
        QStringLiteral("Frm_PtoKuvoManoObra"));
    editor->PtoKuvoEditMaObraAct->trigger();
    EXPECT_DOUBLE_EQ(guardado(1, 2, "REND_OP"), GetParam().guardado);
    EXPECT_DOUBLE_EQ(guardado(1, 2, "PHORA_PE"), 15);
}

// 1,23455 and 1,23445 are ties at the fifth decimal. The first goes up to 1.2346 and the second
// down to 1.2344, both ending in an even digit, where rounding half up would give 1.2345 for the
// second. At 20 an hour they cost 24,692 and 24,688; the cost box shows a third decimal when there
// is one and at least two, as in 0,00.
INSTANTIATE_TEST_SUITE_P(Manoobra, ValorDialogo,
                         ::testing::Values(CasoValor{"1,23456", 1.2346, "24,692"},
                                           CasoValor{"1,23455", 1.2346, "24,692"},
                                           CasoValor{"1,23445", 1.2344, "24,688"},
                                           CasoValor{"", 0, "0,00"}));

// marca is the text expected in CAMBIO after the change: a blank for an unmarked row, "*" for a
// marked one. valor is a QVariant because the fields hold numbers as well as texts.
struct CasoCambio {
    const char *campo;
    QVariant valor;
    const char *marca;
};

class MarcaFila : public EditorDescompuesto, public ::testing::WithParamInterface<CasoCambio> {};

TEST_P(MarcaFila, OnlyAChangeOfUnitDescriptionPriceOrWasteMarksAMaterialRow)
{
    preparar();
    abrir();
    enFila("NUMREG", {1});
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    ASSERT_TRUE(mat().edit());
    mat().field(QLatin1String(GetParam().campo)).setValue(GetParam().valor);
    ASSERT_TRUE(mat().post());
    EXPECT_EQ(filasDe(1).value(0).section(u'[', 1), QLatin1String(GetParam().marca) + u']');
}

// RENDTO goes from 0.5 to 4, a real change, so the blank expected for it comes from the field and
// not from an unchanged value. PRECIO moves by just 1, from 100 to 101, and is marked.
INSTANTIATE_TEST_SUITE_P(Descompuesto, MarcaFila,
                         ::testing::Values(CasoCambio{"RENDTO", 4.0, " "}, CasoCambio{"UNIDAD", "kg", "*"},
                                           CasoCambio{"DESCRIP", "Cemento gris", "*"},
                                           CasoCambio{"PRECIO", 101.0, "*"}, CasoCambio{"CR_MAT", 7.0, "*"}));

// A labour row keeps unit, description, yield and price open, but its code and waste take no
// cursor. The steel row of the same line opens all six.
TEST_F(EditorDescompuesto, TheGridEditsCodeAndWasteOnlyOnMaterialRowsAndNeverThePicture)
{
    preparar();
    abrir();
    enFila("NUMREG", {2});
    ui::DataGrid &g = *editor->MaterialGrd;
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("MOOP")}));
    // The index is kept before the next locate() moves the cursor, so that both rows can be asked
    // about afterwards.
    const int labour = mat().currentRow();
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("06.AD.0016")}));
    const int acero = mat().currentRow();
    // Hides the fixture's acceso(), which asks the grid of lines at its focused row. Here the grid
    // of materials is asked and the row is given.
    auto acceso = [&](int fila, const char *c) { return g.cellAccess(fila, g.column(QLatin1String(c))); };
    for (const char *c : {"CODMAT", "CR_MAT"}) {
        EXPECT_EQ(acceso(labour, c), Acceso::NoFocus) << c;
        EXPECT_EQ(acceso(acero, c), Acceso::Edit) << c;
    }
    for (int fila : {labour, acero}) {
        EXPECT_EQ(acceso(fila, "ORDEN1"), Acceso::NoFocus);
        for (const char *c : {"UNIDAD", "DESCRIP", "RENDTO", "PRECIO"})
            EXPECT_EQ(acceso(fila, c), Acceso::Edit) << c;
    }
}

// Posting a labour row writes back into the line: RENDTO goes to REND_AY and PRECIO to PHORA_AY.
// The line starts with 2 and 17 there, so 2.5 and 22 can come from nothing but this edit.
TEST_F(EditorDescompuesto, EditingALabourRowChangesTheLinesYieldAndHourPriceOfThatWorker)
{
    preparar();
    abrir();
    enFila("NUMREG", {2});
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("MOAY")}));
    ASSERT_TRUE(mat().edit());
    mat().field("RENDTO").setValue(2.5);
    mat().field("PRECIO").setValue(22.0);
    ASSERT_TRUE(mat().post());
    EXPECT_DOUBLE_EQ(guardado(1, 2, "REND_AY"), 2.5);
    EXPECT_DOUBLE_EQ(guardado(1, 2, "PHORA_AY"), 22);
    EXPECT_DOUBLE_EQ(guardado(1, 2, "REND_OP"), 1) << "the other workers stay";
}

TEST_F(EditorDescompuesto, DeletingTheLastMaterialRowPricesTheLineFromWhatIsLeft)
{
    preparar();
    abrir();
    enFila("NUMREG", {3});
    ASSERT_TRUE(editor->BorrarMaterialAct->isEnabled());
    dialogs.answerMessage(Answer::Ok, QStringLiteral("¿Confirma borrar el material seleccionado?"));
    editor->BorrarMaterialAct->trigger();
    EXPECT_TRUE(filasDe(3).isEmpty());
    EXPECT_DOUBLE_EQ(guardado(1, 3, "T_PRECIO_UD"), 0) << "no labour, no materials";
    EXPECT_DOUBLE_EQ(guardado(1, 3, "CostUdMat"), 0);
    EXPECT_FALSE(ops().ForzarPrecioDescompuesto);
    EXPECT_FALSE(editor->BorrarMaterialAct->isEnabled()) << "nothing left to delete";
}

TEST_F(EditorDescompuesto, TheSwitchIsLoweredAlsoWhenTheDeletionFails)
{
    preparar();
    abrir();
    enFila("NUMREG", {3});
    OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 3}));
    dialogs.answerMessage(Answer::Ok, QStringLiteral("¿Confirma borrar el material seleccionado?"));
    EXPECT_ANY_THROW(editor->BorrarMaterialAct->trigger());
    otro.soltar();
    EXPECT_FALSE(ops().ForzarPrecioDescompuesto);
}

TEST_F(EditorDescompuesto, CancellingADeletionOrDeletingALabourRowAsksFirst)
{
    preparar();
    abrir();
    enFila("NUMREG", {2});
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("MOAY")}));
    dialogs.answerMessage(Answer::Cancel, QStringLiteral("¿Confirma borrar la mano de obra seleccionada?"));
    editor->BorrarMaterialAct->trigger();
    EXPECT_EQ(filasDe(2).size(), 4);
    // Located again, so that the second deletion does not depend on where the refused one left the
    // cursor.
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("MOAY")}));
    dialogs.answerMessage(Answer::Ok, QStringLiteral("¿Confirma borrar la mano de obra seleccionada?"));
    editor->BorrarMaterialAct->trigger();
    EXPECT_EQ(filasDe(2), (QStringList{"MOOP 1 20 [ ]", "MOPE 3 15 [ ]", "06.AD.0016 10 1.2 [ ]"}));
    EXPECT_DOUBLE_EQ(guardado(1, 2, "REND_AY"), 0);
}

TEST_F(EditorDescompuesto, ANewMaterialArrivesWithYieldZeroAndTheCursorInItsYield)
{
    preparar();
    abrir();
    enFila("NUMREG", {1});
    int preguntas = 0;
    // The picker is replaced by a function with a fixed choice, so no price window opens. The
    // fifteen characters of the code are stored as ten, "09.CU.AAF.", the description keeps its
    // first line, and the price text "12,5" becomes 12.5.
    editor->ElegirMaterial = [&preguntas] {
        ++preguntas;
        return TFrm_Rendimiento::MaterialElegido{QStringLiteral("09.CU.AAF.LARGO"), QStringLiteral("ud"),
                                                 QStringLiteral("Pieza de vierteaguas\nsegunda línea"),
                                                 QStringLiteral("12,5"), QStringLiteral("x")};
    };
    editor->NouMaterialAct->trigger();
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(filasDe(1), (QStringList{"09.CU.AAF. 0 12.5 [*]", "CEM 0.5 100 [ ]"}));
    EXPECT_EQ(mat().field("CODMAT").asString(), QStringLiteral("09.CU.AAF."));
    EXPECT_EQ(mat().field("DESCRIP").asString(), QStringLiteral("Pieza de vierteaguas"));
    EXPECT_DOUBLE_EQ(mat().field("TOTAL").asDouble(), 0);
    EXPECT_DOUBLE_EQ(mat().field("CR_MAT").asDouble(), 0) << "a waste that is no number counts 0";
    // The yield is the figure the picked material does not bring, so the cursor waits there for
    // it.
    EXPECT_EQ(editor->MaterialGrd->focusedColumn(), QStringLiteral("RENDTO"));

    // Nothing picked: nothing added.
    editor->ElegirMaterial = [] { return TFrm_Rendimiento::MaterialElegido{}; };
    editor->NouMaterialAct->trigger();
    EXPECT_EQ(filasDe(1).size(), 2);
}

// Three passes over the same steel row: accepted with no calculation, a calculation refused for
// its input, and a good one. The first two must leave the stored rows equal to antes; the third
// replaces the yield.
TEST_F(EditorDescompuesto, TheSteelTableGivesTheSteelRowItsWeightAndAZeroOrABadOneLeavesItAsItWas)
{
    preparar();
    abrir();
    editor->resize(1366, 768);
    enFila("NUMREG", {2});
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("MOOP")}));
    EXPECT_FALSE(editor->AceroAct->isEnabled()) << "a labour row is no steel";
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("06.AD.0016")}));
    ASSERT_TRUE(editor->AceroAct->isEnabled());
    const QStringList antes = filasDe(2);

    // Accepted without a calculation: weight 0.
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *a = static_cast<core::TFrm_Acero *>(d);
            EXPECT_EQ(a->edAcero->text(), QStringLiteral("06.AD.0016"));
            a->btnAceptar->click();
            return d->result();
        },
        QStringLiteral("Frm_Acero"));
    editor->AceroAct->trigger();
    EXPECT_EQ(filasDe(2), antes);

    // A length that is no number: the calculation refuses it with a message.
    dialogs.answerDialog(
        [](QDialog *d) {
            // The answer below is 1, as if accepted, although the calculation was refused. The row
            // therefore stays as it was because there is no weight, not because the dialog was
            // cancelled.
            auto *a = static_cast<core::TFrm_Acero *>(d);
            a->edMLEsperas->setText(QStringLiteral("abc"));
            a->Calcular();
            return 1;
        },
        QStringLiteral("Frm_Acero"));
    dialogs.answerMessage(Answer::Ok, QStringLiteral("no es un valor numérico válido"));
    editor->AceroAct->trigger();
    EXPECT_EQ(filasDe(2), antes);

    double peso = 0;
    dialogs.answerDialog(
        [&peso, this](QDialog *d) {
            auto *a = static_cast<core::TFrm_Acero *>(d);
            a->SeleccionarCelda(16, 3); // 16 mm, two bars
            a->edMLEsperas->setText(QStringLiteral("2,5"));
            a->Calcular();
            // Read while the dialog still exists; the row must then have exactly this weight as
            // its yield.
            peso = a->TotalKgUd();
            fotoEncima(a, QStringLiteral("editor-acero"));
            a->btnAceptar->click();
            return d->result();
        },
        QStringLiteral("Frm_Acero"));
    editor->AceroAct->trigger();
    ASSERT_GT(peso, 0);
    ASSERT_TRUE(mat().locate(QStringLiteral("CODMAT"), {QStringLiteral("06.AD.0016")}));
    EXPECT_DOUBLE_EQ(mat().field("RENDTO").asDouble(), peso);
    // Typing a new RENDTO in the grid leaves a row unmarked, but a weight from the steel table
    // marks it.
    EXPECT_EQ(mat().field("CAMBIO").asString(), QStringLiteral("*"));
    EXPECT_NEAR(mat().field("TOTAL").asDouble(), peso * 1.2, 1e-4);
}

TEST_F(EditorDescompuesto, TheOptionButtonsOfferTheTreesOptionsAndSwitchTheLineWithItsFiguresOverItsRow)
{
    preparar();
    // The price tables hold amounts and texts encoded, so the rows below are written with the key
    // the program decodes them with. The picker later receives "Acero" in clear.
    const char16_t clave = core::ClaveDescodificacion();
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, "
                                      "PRECIO, EsManual) VALUES ('EDI', 'C01', 'O01', 'AAA', 'AE12', 'm', 'Op', 40, FALSE)"));
    // No row is written for C, which is why its button is disabled. The other two times are 0, so
    // B gives one labour row, MOOP with 2 hours.
    for (const auto &[opc, horas] : {std::pair{"A", 0.5}, std::pair{"B", 2.0}, std::pair{"D", 1.0}}) {
        db::SqlStatement s("INSERT INTO BD_RMOBRA (CODOPE, OPC, HOR_OP, HOR_AY, HOR_PE) VALUES ('AE12', :o, :h, :z, :z)");
        s.bind("o", QLatin1String(opc)).bind("h", core::CodificarImporte(horas, clave));
        dm->Ejecutar_SQL(s.bind("z", core::CodificarImporte(0, clave)));
    }
    // The code 06.AD stands for a family, so the editor has to ask which material is meant, and
    // the picker below answers 06.AD.0016. The yield 10 comes from this row and the price 1.5 from
    // the answer, which gives the 15,00 expected later.
    db::SqlStatement generico("INSERT INTO ROPERMATER (CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual) "
                              "VALUES ('AE12', 'B', '06.AD', 'kg', :d, :r, FALSE)");
    generico.bind("d", core::CodificarTexto(QStringLiteral("Acero"), clave));
    dm->Ejecutar_SQL(generico.bind("r", core::CodificarImporte(10, clave)));
    abrir();
    editor->resize(1366, 768);
    QCoreApplication::processEvents();
    enFila("NUMREG", {1});
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->rbOpcionA->isEnabled());
    EXPECT_TRUE(editor->rbOpcionB->isEnabled());
    EXPECT_FALSE(editor->rbOpcionC->isEnabled()) << "no labour times for C";
    EXPECT_TRUE(editor->rbOpcionD->isChecked());
    // The panel counts as over an option when its top is at the height of that letter's label.
    // Positions settle when the layout has run, hence processEvents() before the question is
    // asked.
    auto encima = [this](char letra) {
        const QLabel *fila = editor->findChild<QLabel *>(QStringLiteral("lbCostUdMoReg") + QLatin1Char(letra));
        return editor->pnlOpcionActual->isVisible() && fila && editor->pnlOpcionActual->geometry().top() == fila->y();
    };
    EXPECT_TRUE(encima('D'));

    QStringList preguntas;
    editor->ElegirIndirecto = [&preguntas](const QString &familia, const QString &resumen) {
        preguntas << familia + u'|' + resumen;
        return pricedb::TFormMaterialesIndirectos::Material{QStringLiteral("06.AD.0016"), QStringLiteral("kg"),
                                                            QStringLiteral("Acero 16"), 1.5, 0};
    };
    editor->rbOpcionB->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(preguntas, QStringList{"06.AD|Acero"});
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1);
    EXPECT_EQ(stored(1, 1, "OPCION").toString(), QStringLiteral("B"));
    // The 2 hours of option B meet the line's own hour price, 20. The CEM row that belonged to the
    // line before the switch is gone.
    EXPECT_EQ(filasDe(1), (QStringList{"MOOP 2 20 [ ]", "06.AD.0016 10 1.5 []"}));
    EXPECT_TRUE(editor->rbOpcionB->isChecked());
    EXPECT_TRUE(encima('B'));
    EXPECT_EQ(editor->Cifra(QStringLiteral("CostUdMatRegB")), QStringLiteral("15,00"));
    EXPECT_EQ(editor->Cifra(QStringLiteral("CostUdMatReg")), QStringLiteral("15,00"));
    foto(QStringLiteral("editor-opciones"));

    // The option the line is on: nothing is read again.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_MATER SET CAMBIO = '*' WHERE NUMREG = 1 AND ORDEN1 = 1"));
    // The "*" just written straight into the table is a tracer. Reading the option again would
    // rebuild the steel row as "[]" and ask for the material a second time.
    editor->rbOpcionB->click();
    EXPECT_EQ(filasDe(1), (QStringList{"MOOP 2 20 [ ]", "06.AD.0016 10 1.5 [*]"}));
    EXPECT_EQ(preguntas.size(), 1);

    // A header row shows no current option.
    enFila("NUMREG", {-100100});
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->pnlOpcionActual->isVisible());
}
