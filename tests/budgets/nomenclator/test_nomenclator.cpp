/*
 * Drives the nomenclator dialog against a small price tree stored in the test database and checks
 * what it lists, counts, shows and returns. The fixture refills the tables before each test, and
 * its helpers type a search, press the button and read the resulting rows back as dotted codes.
 * Control runs from the search text to the characteristics dataset, then from the focused
 * characteristic to its operations grid and status text. Most tests build a dialog as a local,
 * which serves as the resident one while it lives; the last test builds none. A dialog or message
 * has to be scripted before the call that brings it up.
 */
#include "budgets/nomenclator/tformnomenclator.h"

#include "core/lib/imageneskuvo.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "nucleotest.h"
#include "testdb.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using budgets::TFormNomenclator;

namespace {

using Eleccion = TFormNomenclator::Eleccion;

// A small price tree: two bases, each level with words of its own, texts with the characters
// that LIKE treats apart ('%', '_', '\') and a quote; one characteristic without operations and
// one without a description.
class Nomenclator : public NucleoTest {
protected:
    void SetUp() override
    {
        NucleoTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the inserts below would run on a database that may not be ready.
        if (HasFatalFailure())
            return;
        // Emptied from the operations up to the bases, so no row is left without its parent on the
        // way. The inserts below go in the opposite direction, parents first.
        for (const char *t : {"BD_UOPER", "BD_UCARA", "BD_UOBRA", "BD_UCAPI", "BD_UBASE"})
            db().execute(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        const auto fila = [this](const char *tabla, const char *columnas, const QVariantList &valores) {
            insertRow(db(), QLatin1String(tabla), QLatin1String(columnas), valores);
        };
        fila("BD_UBASE", "CODBAS, DESCRI", {"001", "Edificación"});
        fila("BD_UBASE", "CODBAS, DESCRI", {"002", "Urbanización"});
        fila("BD_UCAPI", "CODBAS, CODCAP, DESCRI", {"001", "001", "Cimentaciones"});
        fila("BD_UCAPI", "CODBAS, CODCAP, DESCRI", {"001", "002", "Estructuras"});
        fila("BD_UCAPI", "CODBAS, CODCAP, DESCRI", {"002", "001", "Pavimentos 100% reciclados"});
        fila("BD_UOBRA", "CODBAS, CODCAP, CODOBR, DESCRI", {"001", "001", "001", "Zapatas"});
        fila("BD_UOBRA", "CODBAS, CODCAP, CODOBR, DESCRI", {"001", "002", "001", "Forjados"});
        fila("BD_UOBRA", "CODBAS, CODCAP, CODOBR, DESCRI", {"002", "001", "001", "Aceras"});
        // DESCRI is a QVariant because the last row needs a null string, which a plain const char
        // * member could not pass on as a typed null. The seven rows split as four under base 001
        // and three under base 002.
        const struct {
            const char *codbas, *codcap, *codobr, *codcar;
            QVariant descri;
        } caracteristicas[] = {
            {"001", "001", "001", "001", "Hormigón armado"},
            {"001", "001", "001", "002", "Hormigón en masa"},
            {"001", "002", "001", "001", "Viguetas 10_20"},
            {"001", "002", "001", "002", "Viguetas 10x20"},
            {"002", "001", "001", "001", "Baldosa ruta C:\\obra"},
            {"002", "001", "001", "002", "Baldosa d'hidráulica"},
            {"002", "001", "001", "003", QVariant(QMetaType::fromType<QString>())},
        };
        for (const auto &c : caracteristicas)
            fila("BD_UCARA", "CODBAS, CODCAP, CODOBR, CODCAR, DESCRI",
                 {QLatin1String(c.codbas), QLatin1String(c.codcap), QLatin1String(c.codobr), QLatin1String(c.codcar),
                  c.descri});
        const struct {
            const char *codbas, *codcap, *codobr, *codcar, *codope, *unidad, *descrip;
            bool usuario;
        } operaciones[] = {
            {"001", "001", "001", "001", "0002", "m3", "Hormigón HA-25 en zapata, vertido con bomba", true},
            {"001", "001", "001", "001", "0001", "m3", "Hormigón HA-25 en zapata, vertido con cubilote", false},
            {"001", "002", "001", "001", "0003", "m2", "Forjado de viguetas", false},
            {"002", "001", "001", "001", "0004", "m2", "Baldosa de terrazo", false},
            {"002", "001", "001", "002", "0005", "m2", "Baldosa hidráulica", false},
        };
        // The codes are plain ASCII and go through QLatin1String, while the descriptions carry
        // accents and must be decoded as UTF-8. The same text fills NOMBRE and DESCRIP.
        for (const auto &o : operaciones)
            fila("BD_UOPER", "CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, NOMBRE, DESCRIP, PRECIO, EsManual",
                 {QLatin1String(o.codbas), QLatin1String(o.codcap), QLatin1String(o.codobr), QLatin1String(o.codcar),
                  QLatin1String(o.codope), QLatin1String(o.unidad), QString::fromUtf8(o.descrip),
                  QString::fromUtf8(o.descrip), 10.5, o.usuario});
    }

    // The characteristics listed, as "CODBAS.CODCAP.CODOBR.CODCAR", in the order shown.
    static QStringList listadas(TFormNomenclator &f)
    {
        QStringList claves;
        db::Dataset &q = *f.qrNomenclator;
        // Before the first search the dataset is not active, and the answer is then an empty list,
        // the same as for a search with no match.
        if (!q.isActive())
            return claves;
        // Fetched to the end before rowCount() is read, so that the loop covers the whole result.
        q.fetchAll();
        // Reads each row by its index instead of moving through the dataset, so the focused
        // characteristic stays where it was. The resident dialog test depends on this: it calls
        // this helper and then checks the current CODCAR.
        for (int i = 0; i < q.rowCount(); ++i) {
            QStringList c;
            for (const char *n : {"CODBAS", "CODCAP", "CODOBR", "CODCAR"})
                c << q.valueAt(i, q.fieldIndex(QLatin1String(n))).toString();
            claves << c.join(u'.');
        }
        return claves;
    }

    // Types the text into the search box key by key (accented letters too) and presses "Mostrar".
    static void buscar(TFormNomenclator &f, const QString &texto)
    {
        // Cleared first because typed keys add to what the box already holds. With an empty text
        // nothing is typed, and the search runs on an empty box.
        f.edt_Buscar->clear();
        teclear(f.edt_Buscar, texto);
        f.bbMostrarProyectos->click();
    }
    static void teclear(QLineEdit *caja, const QString &texto)
    {
        for (const QChar c : texto) {
            // The key code is 0 and the character travels as the event's text, which is what
            // QLineEdit inserts; this is how 'Ó' arrives without a key of its own. sendEvent
            // delivers at once, so the box is up to date when the loop ends and the event can live
            // on the stack.
            QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caja, &pulsada);
        }
    }

    // The resident dialog shown once through the editor's way in; `usuario` acts in it.
    Eleccion elegir(const std::function<void(TFormNomenclator &)> &usuario, DialogScript *guion = nullptr)
    {
        // Owns the script when the caller passes none; it has to outlive the dialog call below,
        // hence its place at function level.
        std::unique_ptr<DialogScript> propio;
        if (!guion) {
            propio = std::make_unique<DialogScript>();
            guion = propio.get();
        }
        // Registered before the dialog is opened, since the call that opens it does not return
        // until the dialog is closed. The callback captures by reference, which holds because it
        // runs within this function.
        guion->answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormNomenclator *>(d);
                // EXPECT and not ASSERT, because the callback returns a value and a fatal
                // assertion needs a void function. The test on f below then guards the call.
                EXPECT_NE(f, nullptr);
                if (f)
                    usuario(*f);
                // Hands back the result that the user's own click or key has already set, so the
                // script adds no decision of its own.
                return d->result();
            },
            QStringLiteral("FormNomenclator"));
        const Eleccion e = TFormNomenclator::Elegir_Operacion();
        guion->verifyDone();
        return e;
    }
};

// The four characteristics of base 001 in code order. QStringList comparison is sensitive to
// order, so the tests that use it check the sorting as well as the content.
const QStringList Base001{"001.001.001.001", "001.001.001.002", "001.002.001.001", "001.002.001.002"};

TEST_F(Nomenclator, ListsTheCharacteristicsUnderTheLevelsWhoseDescriptionsHoldTheText)
{
    // One dialog serves all the cases, so each search must replace the list left by the one
    // before.
    TFormNomenclator residente;
    const struct {
        const char *escrito;
        QStringList esperadas;
    } casos[] = {
        // Only in a base unit's description: every characteristic of that base.
        {"EDIFICACIÓN", Base001},
        // Only in a chapter's, a work unit's, a characteristic's.
        {"CIMENTA", {"001.001.001.001", "001.001.001.002"}},
        {"FORJADOS", {"001.002.001.001", "001.002.001.002"}},
        {"EN MASA", {"001.001.001.002"}},
        // Typed in lower case, compared in upper case, accents too.
        {"hormigón", {"001.001.001.001", "001.001.001.002"}},
        {"urbanizaCIÓN", {"002.001.001.001", "002.001.001.002", "002.001.001.003"}},
        // '%', '_', '\' and the quote match themselves.
        {"100%", {"002.001.001.001", "002.001.001.002", "002.001.001.003"}},
        {"%", {"002.001.001.001", "002.001.001.002", "002.001.001.003"}},
        {"10_20", {"001.002.001.001"}},
        {"C:\\OBRA", {"002.001.001.001"}},
        {"D'HIDR", {"002.001.001.002"}},
    };
    for (const auto &c : casos) {
        const QString texto = QString::fromUtf8(c.escrito);
        SCOPED_TRACE(texto.toStdString());
        buscar(residente, texto);
        EXPECT_EQ(listadas(residente), c.esperadas);
    }
}

TEST_F(Nomenclator, AnEmptyTextListsEveryCharacteristicOfTheTree)
{
    TFormNomenclator residente;
    buscar(residente, QStringLiteral("ZAPATAS"));
    buscar(residente, QString());
    // The one without a description among them.
    EXPECT_EQ(listadas(residente), Base001 + QStringList({"002.001.001.001", "002.001.001.002", "002.001.001.003"}));
}

TEST_F(Nomenclator, NoMatchSaysSoAndListsNothing)
{
    TFormNomenclator residente;
    // A '\' before a '%' is two characters to find, not an escaped wildcard.
    for (const QString &texto : {QStringLiteral("TEJADOS"), QStringLiteral("\\%"), QStringLiteral("10\\_20"),
                                 QStringLiteral("' OR '1'='1")}) {
        SCOPED_TRACE(texto.toStdString());
        // A fresh script for each text, set before the search because the message comes up during
        // the button's click. The text "10\_20" would find "Viguetas 10_20" if its backslash were
        // read as an escape, and no message would appear.
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha encontrado ninguna coincidencia. Si ha introducido "
                                                           "un concepto en plural, prueba a buscarlo en singular. "));
        buscar(residente, texto);
        guion.verifyDone();
        // Fatal, because the next line indexes the first message shown.
        ASSERT_EQ(guion.shown().size(), 1);
        EXPECT_EQ(guion.shown()[0].messageKind, ui::MessageKind::Information);
        EXPECT_TRUE(listadas(residente).isEmpty());
        EXPECT_EQ(residente.OperacionesGrd->rowCount(), 0);
        EXPECT_EQ(residente.PnlStatusTexto->text(), QStringLiteral("0 Operaciones Disponibles "));
    }
}

TEST_F(Nomenclator, TheStatusCountsTheOperationsOfTheFocusedCharacteristic)
{
    TFormNomenclator residente;
    buscar(residente, QStringLiteral("ZAPATAS"));
    // The third case goes back to the first characteristic, so the count has to change from 2 to 0
    // and back to 2 with no new search in between.
    const struct {
        const char *caracteristica;
        int operaciones;
        QStringList codigos;
    } casos[] = {{"001", 2, {"0001", "0002"}}, {"002", 0, {}}, {"001", 2, {"0001", "0002"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caracteristica);
        // Moving the characteristics dataset is the whole action; the status text and the
        // operations grid must follow by themselves. If the row is not found the test stops, as
        // the checks would then be about another characteristic.
        ASSERT_TRUE(residente.qrNomenclator->locate(QStringLiteral("CODCAR"), {QLatin1String(c.caracteristica)}));
        EXPECT_EQ(residente.PnlStatusTexto->text(), QStringLiteral("%1 Operaciones Disponibles ").arg(c.operaciones));
        QStringList codigos;
        for (int i = 0; i < residente.OperacionesGrd->rowCount(); ++i)
            codigos << residente.OperacionesGrd->value(i, QStringLiteral("CODOPE")).toString();
        EXPECT_EQ(codigos, c.codigos);
    }
}

TEST_F(Nomenclator, AUserOperationShowsTheUserRowPicture)
{
    TFormNomenclator residente;
    buscar(residente, QStringLiteral("HORMIGÓN ARMADO"));
    ui::DataGrid &g = *residente.OperacionesGrd;
    ASSERT_EQ(g.rowCount(), 2);
    QTableView *vista = g.view();
    // The position among the visible columns serves as the model's column number below. indexOf
    // gives -1 for a column that is not shown, which the assertion stops.
    const int columna = g.visibleColumns().indexOf(QStringLiteral("EsManual"));
    ASSERT_GE(columna, 0);
    const QString usuario = core::ImagenesKuvo::instance().nombre(core::imagen::FilaUsuario);
    for (int fila = 0; fila < 2; ++fila) {
        const bool esUsuario = g.value(fila, QStringLiteral("CODOPE")).toString() == QLatin1String("0002");
        SCOPED_TRACE(fila);
        // A cell without a picture yields an invalid variant, which the cast turns into a null
        // icon. Here 0001 has EsManual false and must give a null icon, while 0002 has it true and
        // must give the named one.
        const QIcon icono = qvariant_cast<QIcon>(vista->model()->index(fila, columna).data(Qt::DecorationRole));
        EXPECT_EQ(icono.isNull(), !esUsuario);
        if (esUsuario) {
            EXPECT_EQ(icono.name(), usuario);
        }
        // The flag is shown as a picture or as nothing; its true or false value must not appear as
        // text in either row.
        EXPECT_TRUE(g.displayText(fila, QStringLiteral("EsManual")).isEmpty());
    }
}

TEST_F(Nomenclator, OkGivesTheFocusedOperationAndCancelNothing)
{
    TFormNomenclator residente;
    // The dialog just built is the one the accessor returns, so the choice made below through the
    // static call reuses it. The callback checks the same address again.
    ASSERT_EQ(budgets::FormNomenclator(), &residente);
    // Each case names the row to focus, the way to close and the expected answer; a braces-only
    // answer means all five codes empty. Esc is sent to the grid's view and not to the dialog, so
    // the key has to get through the grid to close it.
    const struct {
        const char *como;
        const char *caracteristica;
        const char *operacion;
        std::function<void(TFormNomenclator &)> cerrar;
        Eleccion esperada;
    } casos[] = {
        {"Aceptar", "001", "0002", [](TFormNomenclator &f) { f.bbAceptar->click(); },
         {"001", "001", "001", "001", "0002"}},
        {"Aceptar otra", "001", "0001", [](TFormNomenclator &f) { f.bbAceptar->click(); },
         {"001", "001", "001", "001", "0001"}},
        // A characteristic without operations: nothing to insert.
        {"Aceptar sin operaciones", "002", nullptr, [](TFormNomenclator &f) { f.bbAceptar->click(); }, {}},
        {"Cancelar", "001", "0002", [](TFormNomenclator &f) { f.bbCancelar->click(); }, {}},
        {"Esc", "001", "0002",
         [](TFormNomenclator &f) { QTest::keyClick(f.CaracteristicasGrd->view(), Qt::Key_Escape); }, {}},
        {"barra de título", "001", "0002", [](TFormNomenclator &f) { f.close(); }, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.como);
        // Each closing follows a choice, so that an answer left over from the one before shows.
        const Eleccion e = elegir([&](TFormNomenclator &f) {
            EXPECT_EQ(&f, &residente);
            buscar(f, QStringLiteral("ZAPATAS"));
            ASSERT_TRUE(f.qrNomenclator->locate(QStringLiteral("CODCAR"), {QLatin1String(c.caracteristica)}));
            // A null operation marks the characteristic that has none, where there would be no row
            // to locate.
            if (c.operacion) {
                ASSERT_TRUE(f.qrOperaciones->locate(QStringLiteral("CODOPE"), {QLatin1String(c.operacion)}));
            }
            c.cerrar(f);
        });
        for (const auto &[dado, esperado] : {std::pair{e.codbas, c.esperada.codbas}, std::pair{e.codcap, c.esperada.codcap},
                                             std::pair{e.codobr, c.esperada.codobr}, std::pair{e.codcar, c.esperada.codcar},
                                             std::pair{e.codope, c.esperada.codope}})
            EXPECT_EQ(dado, esperado);
        EXPECT_EQ(e.vacia(), c.esperada.codope.isEmpty());
        // The dialog keeps its answer after closing, and it must agree with the one returned.
        // After an accepted 0001, for example, the next case must leave codope and codbas empty
        // here too.
        const Eleccion guardada = residente.Resultado();
        EXPECT_EQ(guardada.codope, c.esperada.codope);
        EXPECT_EQ(guardada.codbas, c.esperada.codbas);
    }
}

TEST_F(Nomenclator, TheResidentDialogKeepsItsLastSearchAndWhatItFound)
{
    TFormNomenclator residente;
    // The first opening ends in Cancel, so what the second one finds comes from the search itself
    // and not from an accepted choice.
    elegir([](TFormNomenclator &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Nomenclátor"));
        EXPECT_EQ(f.lbBuscar->text(), QStringLiteral("Mostrar características cuya identificación contenga..."));
        EXPECT_EQ(f.CaracteristicasGrd->visibleColumns(), (QStringList{"DESBAS", "DESCAP", "DESOBR", "DESCAR"}));
        EXPECT_EQ(f.CaracteristicasGrd->column(QStringLiteral("DESOBR")).caption, QStringLiteral("Unidad de Obra"));
        EXPECT_EQ(f.OperacionesGrd->visibleColumns(), (QStringList{"CODOPE", "UNIDAD", "DESCRIP", "EsManual"}));
        EXPECT_EQ(f.OperacionesGrd->column(QStringLiteral("EsManual")).caption, QStringLiteral("Tip"));
        // The search box has the focus when the dialog comes up, and what is typed becomes upper case.
        EXPECT_EQ(f.focusWidget(), f.edt_Buscar);
        teclear(f.edt_Buscar, QStringLiteral("viguetas"));
        EXPECT_EQ(f.edt_Buscar->text(), QStringLiteral("VIGUETAS"));
        // Return in the box searches, and the list then has the focus.
        QTest::keyClick(f.edt_Buscar, Qt::Key_Return);
        // Return in a dialog can also press its default button, so this checks that the key ran
        // the search without closing the dialog.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(listadas(f), (QStringList{"001.002.001.001", "001.002.001.002"}));
        // The focus sits on some widget inside the grid, such as its view, so the test asks for an
        // ancestor and not for the grid itself.
        EXPECT_TRUE(f.CaracteristicasGrd->isAncestorOf(f.focusWidget()));
        // Left on the second row on purpose: a reopened dialog that went back to the first row
        // would show 001 and fail the check below.
        ASSERT_TRUE(f.qrNomenclator->locate(QStringLiteral("CODCAR"), {QStringLiteral("002")}));
        f.bbCancelar->click();
    });
    ASSERT_EQ(budgets::FormNomenclator(), &residente);
    const Eleccion e = elegir([](TFormNomenclator &f) {
        EXPECT_EQ(f.edt_Buscar->text(), QStringLiteral("VIGUETAS"));
        EXPECT_EQ(listadas(f), (QStringList{"001.002.001.001", "001.002.001.002"}));
        // On the characteristic it was left on.
        EXPECT_EQ(f.qrNomenclator->field("CODCAR").asString(), QStringLiteral("002"));
        // Characteristic 002 has no operations and 001 has one, 0003, so moving between them takes
        // the status from 0 to 1 before that operation is accepted.
        EXPECT_EQ(f.PnlStatusTexto->text(), QStringLiteral("0 Operaciones Disponibles "));
        ASSERT_TRUE(f.qrNomenclator->locate(QStringLiteral("CODCAR"), {QStringLiteral("001")}));
        EXPECT_EQ(f.PnlStatusTexto->text(), QStringLiteral("1 Operaciones Disponibles "));
        f.bbAceptar->click();
    });
    EXPECT_EQ(e.codope, QStringLiteral("0003"));
    EXPECT_EQ(e.codcap, QStringLiteral("002"));
}

TEST_F(Nomenclator, WithoutTheResidentDialogAPassingOneServes)
{
    // The residents of the other tests are locals, so none may remain registered once its test has
    // ended.
    ASSERT_EQ(budgets::FormNomenclator(), nullptr);
    const Eleccion e = elegir([](TFormNomenclator &f) {
        EXPECT_TRUE(f.edt_Buscar->text().isEmpty());
        // A new dialog runs no query until something is searched, and its status text is blank
        // instead of counting 0 operations.
        EXPECT_FALSE(f.qrNomenclator->isActive());
        EXPECT_TRUE(f.PnlStatusTexto->text().isEmpty());
        // OK before any search chooses nothing.
        f.bbAceptar->click();
    });
    EXPECT_TRUE(e.vacia());
    // The dialog made for this one call must not stay behind as the resident one.
    EXPECT_EQ(budgets::FormNomenclator(), nullptr);
}

} // namespace
