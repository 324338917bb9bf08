/*
 * Checks the search for operations by text, first as a query and then as the dialog the user sees.
 * SetUp stores program operations, FIEBDC nodes of three bases and quick operations, with texts
 * chosen so that each scope has near misses. The query checks open the SQL of Consulta on a form's
 * dataset without showing the form. The dialog checks queue their answers in a DialogScript, call
 * one of the Buscar_Operacion functions, which runs the dialog, and compare the code it returns.
 */
#include "basespreciosfixture.h"

#include "dialogscript.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "pricedb/dialogos/tptofiebdcarbolbuscarform.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::TPtoFIEBDCArbolBuscarForm;
using Modo = pricedb::TPtoFIEBDCArbolBuscarForm::Modo;

namespace {

class BuscarOperaciones : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before anything is inserted.
        if (HasFatalFailure())
            return;
        // "muro" is in the descriptions of 0001 and abc only. abc is the one entry with EsManual
        // set, which is why the user scope finds it and does not find 0001.
        const struct {
            const char *codope;
            const char *descrip;
            bool manual;
        } operaciones[] = {
            {"0001", "Muro de ladrillo", false},
            {"0002", "Tabique de 10% hueco", false},
            {"0003", "Pintura plástica lisa", false},
            {"D'AB", "Cerco d'alumini", false},
            {"0004", "Plano en C:\\obra\\planta", false},
            {"0005", "Tubo_PVC 50", false},
            {"0006", "Tubo-PVC 40", false},
            {"abc", "Partida de muro del usuario", true},
        };
        // Prices run from 1 to 8 in the order of the list, so inserting a row in the middle
        // changes the prices of those after it.
        double precio = 1;
        for (const auto &o : operaciones)
            insertar(QStringLiteral("BD_UOPER"), QStringLiteral("CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, PRECIO, EsManual"),
                     {QStringLiteral("AAA"), QStringLiteral("AAA"), QStringLiteral("AAA"), QStringLiteral("AAA"),
                      QString::fromUtf8(o.codope), QStringLiteral("m2"), QString::fromUtf8(o.descrip), precio++, o.manual});
        // A type of 1 makes the node an item that a search can list. Every node gets the price
        // 12.5, which the price column later shows as "12,50".
        const auto nodo = [this](int base, const char *codigo, int tipo, const char *resumen, const char *descripcion) {
            insertar(QStringLiteral("BD_FIEBDCNODOS"),
                     QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, RESUMEN, DESCRIPCION, UNIDAD, PRECIO"),
                     {base, QString::fromUtf8(codigo), QStringLiteral("X"), tipo, QString::fromUtf8(resumen),
                      QString::fromUtf8(descripcion), QStringLiteral("ud"), 12.5});
        };
        nodo(1, "U0000001", 1, "Bloque", "Muro de bloque de hormigón");
        // A chapter, type 0, whose texts both hold "muros": searching that word in base 1 must
        // still find nothing.
        nodo(1, "C001", 0, "Muros", "Capítulo de muros");
        nodo(2, "E04MUR", 1, "Muro de carga", "Fábrica");
        // Only the description holds "muro" here, and the search of a FIEBDC base looks in the
        // summary, so "muro" in base 2 gives E04MUR alone.
        nodo(2, "E04FAB", 1, "Fábrica vista", "Muro visto");
        // Matches "muro" by its summary and "e04" by its code, so it would turn up in the searches
        // of base 2 if the base were not filtered.
        nodo(3, "E04MUR2", 1, "Muro de otra base", "Otro");
        // Quick operations are returned as "A" plus IdOperacio, here A7 and A8, and have no code
        // to show.
        insertar(QStringLiteral("OPERACIOUSUARI"), QStringLiteral("IdOperacioGrup, IdOperacio, Descrip, Unidad, PreuUd"),
                 {1, 7, QStringLiteral("Muro rápido"), QStringLiteral("m2"), 33.0});
        insertar(QStringLiteral("OPERACIOUSUARI"), QStringLiteral("IdOperacioGrup, IdOperacio, Descrip, Unidad, PreuUd"),
                 {1, 8, QStringLiteral("Solera"), QStringLiteral("m2"), 20.0});
    }

    // What a search lists: the code each row shows, in code order.
    QStringList encontrados(Modo modo, const QString &texto, int base = 0)
    {
        // The form is built only for its dataset and is never shown; the SQL comes from the static
        // Consulta.
        TPtoFIEBDCArbolBuscarForm form(modo);
        db::QueryDataset &q = *form.qrBuscar;
        q.setSql(TPtoFIEBDCArbolBuscarForm::Consulta(modo, texto, base));
        EXPECT_TRUE(q.open());
        QStringList out;
        // The result of first and next is checked as well as eof, so an empty result gives an
        // empty list.
        for (bool hay = q.first(); hay && !q.eof(); hay = q.next())
            out << q.field("CODIGO").value().toString() + u'=' + q.field("CODIGOCLC").asString();
        // CODIGO is what a choice returns, and CODIGOCLC is what the row shows. They differ in the
        // user scope, where "Rabc=abc" and "FU0000001=U0000001" carry a prefix that tells the kind
        // of entry.
        out.sort();
        return out;
    }
};

// The base counts only for the FIEBDC scope; the other cases leave it at 0. Each expected entry is
// "CODIGO=CODIGOCLC".
struct Caso {
    Modo modo;
    const char *texto;
    int base;
    QStringList esperados;
};

} // namespace

TEST_F(BuscarOperaciones, ATextFindsDescriptionsHoldingItAndCodesBeginningWithIt)
{
    // "ab" shows both rules at work: it finds 0002 through "Tabique" and abc through the start of
    // its code, but not D'AB, where AB stands at the end of the code. In the user scope "7" finds
    // nothing, although a quick operation has that number, because those are searched by
    // description only.
    const Caso casos[] = {
        // By description anywhere, in any case; by code only from its start.
        {Modo::Kuvo, "muro", 0, {"0001=0001", "abc=abc"}},
        {Modo::Kuvo, "000", 0, {"0001=0001", "0002=0002", "0003=0003", "0004=0004", "0005=0005", "0006=0006"}},
        {Modo::Kuvo, "ab", 0, {"0002=0002", "abc=abc"}},
        // Quotes and accents are searched as they are; upper case is the database's, Unicode.
        {Modo::Kuvo, "d'a", 0, {"D'AB=D'AB"}},
        {Modo::Kuvo, "PLÁSTICA", 0, {"0003=0003"}},
        {Modo::Kuvo, "plástica", 0, {"0003=0003"}},
        {Modo::Kuvo, "plastica", 0, {}},
        // A backslash is itself; % and _ are the wildcards they have always been here.
        {Modo::Kuvo, "c:\\obra\\", 0, {"0004=0004"}},
        {Modo::Kuvo, "de%hueco", 0, {"0002=0002"}},
        {Modo::Kuvo, "tubo_pvc", 0, {"0005=0005", "0006=0006"}},
        {Modo::Kuvo, "%", 0, {"0001=0001", "0002=0002", "0003=0003", "0004=0004", "0005=0005", "0006=0006", "D'AB=D'AB", "abc=abc"}},
        {Modo::Kuvo, "zzz", 0, {}},
        // A FIEBDC base: its own items, by summary or code.
        {Modo::FIEBDC, "muro", 2, {"E04MUR=E04MUR"}},
        {Modo::FIEBDC, "e04", 2, {"E04FAB=E04FAB", "E04MUR=E04MUR"}},
        {Modo::FIEBDC, "muros", 1, {}},
        // The user's entries: user base items by description, user operations, quick operations
        // by description only (shown with "-").
        {Modo::Usuario, "muro", 0, {"A7=-", "FU0000001=U0000001", "Rabc=abc"}},
        {Modo::Usuario, "u000", 0, {"FU0000001=U0000001"}},
        {Modo::Usuario, "7", 0, {}},
        {Modo::Usuario, "solera", 0, {"A8=-"}},
        {Modo::Usuario, "0001", 0, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        QStringList esperados = c.esperados;
        // The found codes are sorted as QString, so the expected ones are sorted the same way and
        // the cases can list them in any order.
        esperados.sort();
        EXPECT_EQ(encontrados(c.modo, QString::fromUtf8(c.texto), c.base), esperados);
    }
}

TEST_F(BuscarOperaciones, ABasesItemsWhoseTextsAreStoredOnceAreListedWithThem)
{
    // Read inside a lambda so that the first form and its open query are gone before the stored
    // texts are rearranged.
    const QString antes = [&] {
        TPtoFIEBDCArbolBuscarForm form(Modo::FIEBDC);
        db::QueryDataset &q = *form.qrBuscar;
        q.setSql(TPtoFIEBDCArbolBuscarForm::Consulta(Modo::FIEBDC, QStringLiteral("muro"), 2));
        EXPECT_TRUE(q.open());
        return q.field("DESCRIPCION").asString();
    }();
    // Without this, two empty descriptions would compare equal and the check below would prove
    // nothing.
    ASSERT_FALSE(antes.isEmpty());
    textosUnaVez(2);
    TPtoFIEBDCArbolBuscarForm form(Modo::FIEBDC);
    db::QueryDataset &q = *form.qrBuscar;
    q.setSql(TPtoFIEBDCArbolBuscarForm::Consulta(Modo::FIEBDC, QStringLiteral("muro"), 2));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.field("CODIGO").asString(), QStringLiteral("E04MUR"));
    EXPECT_EQ(q.field("DESCRIPCION").asString(), antes);
    EXPECT_EQ(q.field("TIPONODO").asInt(), 1) << "every column of the node, as before";
}

TEST_F(BuscarOperaciones, TheUserPicksAMatchByDoubleClickOrAcceptAndCancelGivesNothing)
{
    // The search gives two rows, so the row chosen matters: abc is expected from a double click
    // and from Aceptar, and an empty string from Cancelar.
    const struct {
        const char *como;
        QString esperado;
    } casos[] = {{"doble clic", QStringLiteral("abc")}, {"Aceptar", QStringLiteral("abc")}, {"Cancelar", QString()}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.como);
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto &f = *qobject_cast<TPtoFIEBDCArbolBuscarForm *>(d);
                EXPECT_EQ(f.windowTitle(), QStringLiteral("Buscar"));
                EXPECT_EQ(f.Lbl_Ayuda->text(), QStringLiteral("Seleccione la operación que desee con doble clic."));
                EXPECT_EQ(f.DetalleView->column(QStringLiteral("DetalleViewDESCRIP")).caption, QStringLiteral("Operación"));
                // Own-kind operations show no price.
                EXPECT_FALSE(f.DetalleView->isColumnShown(QStringLiteral("DetalleViewDBPRECIO")));
                EXPECT_TRUE(f.AcceptarBtn->isDefault());
                db::QueryDataset &q = *f.qrBuscar;
                EXPECT_EQ(q.recordCount(), 2);
                // Moves to abc explicitly, so the result does not depend on the row the list opens
                // on.
                EXPECT_TRUE(q.locate(QStringLiteral("CODIGO"), {QStringLiteral("abc")}));
                if (QByteArray(c.como) == "doble clic") {
                    QTableView *vista = f.DetalleView->view();
                    // The cell is found from the dataset's current row and the column's name, so
                    // the click follows the row located above, whatever the order of rows and
                    // columns.
                    const QModelIndex celda = vista->model()->index(
                        q.currentRow(), f.DetalleView->columnIndex(QStringLiteral("DetalleViewDESCRIP")));
                    const QPoint punto = vista->visualRect(celda).center();
                    // The mouse events go to the viewport because visualRect gives its coordinates
                    // and an item view takes its mouse input there.
                    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
                    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
                } else if (QByteArray(c.como) == "Aceptar") {
                    f.AcceptarBtn->click();
                } else {
                    f.CancelBtn->click();
                }
                // The script passes on the dialog's own result, so the double click or the button
                // must have closed it with the right one.
                return f.result();
            },
            QStringLiteral("PtoFIEBDCArbolBuscarForm"));
        EXPECT_EQ(TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Kuvo(QStringLiteral("muro")), c.esperado);
        guion.verifyDone();
    }
}

TEST_F(BuscarOperaciones, EachScopeReturnsItsOwnCodeAndShowsItsPrices)
{
    DialogScript guion;
    // The answers are used in the order they are queued: this one serves the user search and the
    // next one the FIEBDC search, so they have to keep the order of the calls below.
    guion.answerDialog(
        [](QDialog *d) {
            auto &f = *qobject_cast<TPtoFIEBDCArbolBuscarForm *>(d);
            EXPECT_TRUE(f.DetalleView->isColumnShown(QStringLiteral("DetalleViewDBPRECIO")));
            // "muro" finds three user entries; the quick operation is picked because it is the one
            // that shows "-" in place of a code.
            EXPECT_TRUE(f.qrBuscar->locate(QStringLiteral("CODIGO"), {QStringLiteral("A7")}));
            EXPECT_EQ(f.DetalleView->displayText(f.qrBuscar->currentRow(), QStringLiteral("DetalleViewCODOPE")),
                      QStringLiteral("-"));
            EXPECT_EQ(f.DetalleView->displayText(f.qrBuscar->currentRow(), QStringLiteral("DetalleViewDBPRECIO")),
                      QStringLiteral("33,00"));
            f.AcceptarBtn->click();
            return f.result();
        },
        QStringLiteral("PtoFIEBDCArbolBuscarForm"));
    guion.answerDialog(
        [](QDialog *d) {
            auto &f = *qobject_cast<TPtoFIEBDCArbolBuscarForm *>(d);
            // "muro de carga" is the summary of one item in base 2, so row 0 can be read without
            // locating it.
            EXPECT_EQ(f.qrBuscar->recordCount(), 1);
            EXPECT_EQ(f.DetalleView->displayText(0, QStringLiteral("DetalleViewDBPRECIO")), QStringLiteral("12,50"));
            f.AcceptarBtn->click();
            return f.result();
        },
        QStringLiteral("PtoFIEBDCArbolBuscarForm"));
    EXPECT_EQ(TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Usuario(QStringLiteral("muro")), QStringLiteral("A7"));
    EXPECT_EQ(TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_FIEBDC(QStringLiteral("muro de carga"), 2), QStringLiteral("E04MUR"));
    guion.verifyDone();
}

TEST_F(BuscarOperaciones, NoMatchTellsTheUserAndShowsNoList)
{
    DialogScript guion;
    // Only a message is queued and no dialog. The quote in the text must reach the database as
    // part of the search, so that the outcome is "nothing found" and not an SQL error.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha encontrado ninguna operación con el texto introducido."));
    EXPECT_EQ(TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_FIEBDC(QStringLiteral("O'Donnell"), 2), QString());
    guion.verifyDone();
}
