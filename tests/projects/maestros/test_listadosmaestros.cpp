/*
 * Prints master records (customers, suppliers, banks and workers) as lists and cards and compares
 * the texts of the resulting report documents. Rows are stored with fila, a report is prepared
 * from a statement or a key, and Documento gives the pages that textos flattens into strings in
 * reading order. Expected blocks are therefore flat runs of labels and values, cut out of the page
 * with tramo. The last two tests reach the same reports through the forms: a DialogScript must
 * have its answers queued before the click that opens each dialog, and guardarPreview hands the
 * printed document back to the test.
 */
#include "projects/maestros/ventanas/filtromaestro.h"
#include "projects/maestros/ventanas/tformarchivosbuscar.h"
#include "projects/maestros/ventanas/tformarchivosclientes.h"
#include "projects/maestros/fichas/tformarchivosbancosficha.h"
#include "projects/maestros/fichas/tformarchivosclientesficha.h"
#include "projects/maestros/listados/tformarchivoslistados.h"
#include "projects/maestros/fichas/tformarchivosobrerosficha.h"
#include "projects/maestros/fichas/tformarchivosproveedoresficha.h"
#include "projects/maestros/listados/tformlistarchivos.h"
#include "projects/maestros/listados/tformlistarchivosbancos.h"
#include "projects/maestros/listados/tformlistarchivosbancosficha.h"
#include "projects/maestros/listados/tformlistarchivosclientes.h"
#include "projects/maestros/listados/tformlistarchivosclientesficha.h"
#include "projects/maestros/listados/tformlistarchivosobreros.h"
#include "projects/maestros/listados/tformlistarchivosobrerosficha.h"
#include "projects/maestros/listados/tformlistarchivosproveedores.h"
#include "projects/maestros/listados/tformlistarchivosproveedoresficha.h"

#include "ventanasfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

// Column values shared by the customer, supplier and bank rows. bloqueContacto spells out the same
// values as printed text, so a change here has to be made there too. NOTAS is stored so that the
// lists can be shown to leave it out.
const QVariantMap contacto{{"NIF", "B15000001"},     {"PER", "Ana Ríos"},
                           {"TEL1", "981000001"},    {"TEL2", "981000002"},
                           {"FAX", "981000003"},     {"DIR", "Rúa Nova 1"},
                           {"BANCO", "Caixa Norte"}, {"CP", "15001"},
                           {"POB", "A Coruña"},      {"CUENTA", "2080-0001-11-0000000001"},
                           {"PRV", "A Coruña"},      {"FPAGO", "Giro 30"},
                           {"WEB", "www.rios.es"},   {"FENVIO", "Agencia"},
                           {"MAIL", "ana@rios.es"},  {"PORTES", "Debidos"},
                           {"DOCPAGO", "Recibo"},    {"NOTAS", "Cliente desde 2001."}};

// Takes the base by value, so the shared contacto stays untouched. A key present in both maps ends
// with the value from mas, and an empty mas gives a plain copy.
QVariantMap con(QVariantMap base, const QVariantMap &mas)
{
    for (auto it = mas.begin(); it != mas.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Texts written one after another, separated by "|".
QStringList textosDe(const char *textos)
{
    // The literals hold accented letters, hence the UTF-8 decoding. The split keeps empty parts,
    // so a doubled separator would stand for an empty text.
    return QString::fromUtf8(textos).split(u'|');
}

// The texts from the first `desde` on, as many as `esperado` has.
QStringList tramo(const QStringList &textos, const QString &desde, qsizetype cuantos)
{
    // Only the first occurrence counts, which picks the first block of a page with several. A
    // missing text gives an empty list, and a page that ends early a shorter one, so the
    // comparison fails in both cases without reading out of range.
    const qsizetype i = textos.indexOf(desde);
    return i < 0 ? QStringList() : textos.mid(i, cuantos);
}

// Fixture for the report tests; its helper covers the lists, while the cards are prepared directly
// by key.
class Listados : public MaestrosTest {
protected:
    std::shared_ptr<report::Document> lista(TFormListArchivos &r, TipoMaestro tipo, const QString &criterios,
                                            const FiltroMaestro &f = {})
    {
        // The filter builds the statement for the table of this type, and the report must be
        // prepared with it before the document is asked for. With the default filter the list
        // takes in the rows without a search.
        r.Preparar_Lista(f.Sentencia(tipo), criterios);
        return r.Documento();
    }
};

// One contact block as printed, 34 texts. A label may be followed by more than one value:
// Teléfonos has two numbers and Población the postcode and the town. Tests address it by position:
// 1 is the sub-account, 3 the name, the first 15 texts end at the address and the first 28 at the
// web page, so inserting a text here moves all those cuts.
const QStringList bloqueContacto{
    textosDe("Ficha:|4300001|Nombre|Ríos e Hijos|NIF|B15000001|Pers.Contacto|Ana Ríos|Teléfonos|981000001|"
             "981000002|Fax:|981000003|Dirección|Rúa Nova 1|Banco/Caja|Caixa Norte|Población|15001|A Coruña|"
             "Nº Cuenta|2080-0001-11-0000000001|Provincia|A Coruña|Forma de Pago|Giro 30|Web|www.rios.es|"
             "Forma de Envío|Agencia|E-Mail|ana@rios.es|Portes|Debidos")};

} // namespace

// Runs the same expectations over both types, since a customer and a supplier print the same block
// and differ only in the title and the sub-account prefix.
TEST_F(Listados, CustomerAndSupplierListsPrintEveryRowInReadingOrderUnderTheCriteria)
{
    struct Caso {
        TipoMaestro tipo;
        // A factory and not an object, so that each case builds its own report when its turn
        // comes, through the common base class.
        std::function<std::unique_ptr<TFormListArchivos>()> crear;
        const char *titulo;
    };
    const Caso casos[] = {
        {TipoMaestro::Cliente, [] { return std::make_unique<TFormListArchivosClientes>(); }, "Clientes"},
        {TipoMaestro::Proveedor, [] { return std::make_unique<TFormListArchivosProveedores>(); }, "Proveedores"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        fila(c.tipo, 1, QStringLiteral("Ríos e Hijos"), con(contacto, {}));
        // Only the key and the name are given, so this row also shows that a record with little
        // data still gets its own block.
        fila(c.tipo, 2, QStringLiteral("Segundo"));
        auto r = c.crear();
        const QString criterios = QStringLiteral("Archivo. Todos. ");
        auto doc = lista(*r, c.tipo, criterios);
        EXPECT_EQ(doc->title, QLatin1String(c.titulo));
        // Stops the test here if the list ran to another page, because the checks below read the
        // texts as those of a single page.
        ASSERT_EQ(doc->pageCount(), 1);
        const QStringList t = textos(*doc);
        EXPECT_EQ(t.value(0), QLatin1String(c.titulo));
        EXPECT_EQ(t.value(1), criterios);
        QStringList bloque = bloqueContacto;
        // The sub-account is the prefix of the type followed by the key in four digits: customer 1
        // is 430 and 0001, printed as 4300001. The rest of the block is the same for both types.
        bloque[1] = SubcuentasMaestros::Prefijo(c.tipo) + QStringLiteral("0001");
        EXPECT_EQ(tramo(t, QStringLiteral("Ficha:"), bloque.size()), bloque);
        EXPECT_EQ(t.count(QStringLiteral("Ficha:")), 2) << "one block per row";
        // A missing second row would give -1 here and fail as well, so the check covers both
        // presence and order.
        EXPECT_GT(t.indexOf(QStringLiteral("Segundo")), t.indexOf(QStringLiteral("Ríos e Hijos")));
        EXPECT_FALSE(t.contains(QStringLiteral("Cliente desde 2001."))) << "the notes are for the card";
        db().execute(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(SubcuentasMaestros::Tabla(c.tipo))));
    }
}

// Banks and workers have layouts of their own: the bank's block reuses the start of the contact
// block, while the worker's is written out whole.
TEST_F(Listados, BankAndWorkerListsPrintTheirOwnBlocks)
{
    QVariantMap banco = contacto;
    // Taken out of a copy because con can only add or replace keys, never drop one.
    banco.remove(QStringLiteral("DOCPAGO"));
    fila(TipoMaestro::Banco, 1, QStringLiteral("Caja Rural"), banco);
    TFormListArchivosBancos bancos;
    const QStringList t = textos(*lista(bancos, TipoMaestro::Banco, QStringLiteral("Archivo de Bancos. ")));
    EXPECT_EQ(t.value(0), QStringLiteral("Bancos"));
    // The contact block as far as the address, then the bank's own rows.
    QStringList bloque = bloqueContacto.mid(0, 15);
    // Positions 1 and 3 are the sub-account and the name. Key 1 with the bank prefix 572 gives
    // 5720001.
    bloque[1] = QStringLiteral("5720001");
    bloque[3] = QStringLiteral("Caja Rural");
    bloque << textosDe("Nº Cuenta|2080-0001-11-0000000001|Población|15001|A Coruña|Provincia|A Coruña|Web|"
                       "www.rios.es|E-Mail|ana@rios.es");
    // One text more than the block is compared, so anything printed between the e-mail and the
    // page number, such as the payment terms or the notes also stored in the row, would break the
    // match.
    EXPECT_EQ(tramo(t, QStringLiteral("Ficha:"), bloque.size() + 1), bloque + QStringList{"1"})
        << "the page number follows the e-mail";

    // Pay 1.000 + 100,5 + 50,25 + 0,004: the salary with its extras is rounded to cents, and the
    // net pay takes off social security and withholding as the worker record does.
    fila(TipoMaestro::Obrero, 7, QStringLiteral("Luis Vidal"),
         {{"CATEGORIA", "PEON"},
          {"NIF", "33000001X"},
          {"SEG_SOCIAL", "15/1234567"},
          {"DIR", "Rúa Vella 2"},
          {"CP", "15002"},
          {"POB", "Ferrol"},
          {"PRV", "A Coruña"},
          {"TEL1", "600000001"},
          {"TEL2", "600000002"},
          {"FAX", "981000009"},
          {"EMAIL", "luis@obra.es"},
          {"BANCO", "Caja Rural"},
          {"CUENTA", "3070-0001-22-0000000002"},
          {"FPAGO", "Transferencia"},
          {"DOCPAGO", "Nómina"},
          {"SUELDO", 1000.0},
          {"PLUSES", 100.5},
          {"PLUSES2", 50.25},
          {"PLUSES20", 0.004},
          {"COST_SEG_SOCIAL", 63.5},
          {"COST_IRPF", 150.0},
          {"PHORA_NORMAL", 12.5},
          {"PHORA_EXT_LAB", 15.0},
          {"PHORA_EXT_FES", 18.75},
          {"NOTAS", "Carné de grúa."}});
    TFormListArchivosObreros obreros;
    const QStringList o = textos(*lista(obreros, TipoMaestro::Obrero, QStringLiteral("Archivo de Obreros. ")));
    EXPECT_EQ(o.value(0), QStringLiteral("Fichas de Obreros"));
    // The sum 1.150,754 prints as 1.150,75, and 1.150,75 - 63,50 - 150,00 leaves 937,25 as the net
    // pay. Key 7 appears twice, bare as the record number and as 4650007 in the sub-account. The
    // pay figures come between the address and contact lines because the texts follow the page row
    // by row.
    const QStringList obrero{textosDe("Nombre|Luis Vidal|PEON|Ficha:|7|Nº Contable|4650007|NIF|33000001X|"
                                      "Nº S.S:|15/1234567|Dirección|Rúa Vella 2|Población|15002|Ferrol|"
                                      "Salario + Pluses|1.150,75|Provincia|A Coruña|Seg. Social|63,50|"
                                      "Teléfonos|600000001|600000002|Fax:|981000009|IRPF|150,00|E-Mail|"
                                      "luis@obra.es|Total Nómina|937,25|Banco/Caja|Caja Rural|Nº Cuenta|"
                                      "3070-0001-22-0000000002|Precio Hora|12,50|Forma de Pago|Transferencia|"
                                      "P.H. Extra. Día laborable|15,00|Doc. de pago|Nómina|"
                                      "P.H. Extra. Día festivo|18,75")};
    EXPECT_EQ(tramo(o, QStringLiteral("Nombre"), obrero.size()), obrero);
    EXPECT_FALSE(o.contains(QStringLiteral("Carné de grúa.")));
}

// First compares one full customer card text by text, then checks for the four kinds of card which
// sections they have and what remains when the key has no row.
TEST_F(Listados, CardsAddTheirLinesAndNotesAndAMissingKeyPrintsEmptyValues)
{
    fila(TipoMaestro::Cliente, 1, QStringLiteral("Ríos e Hijos"),
         con(contacto, {{"DIR_ENT", "Polígono 3"},
                        {"CP_ENT", "15008"},
                        {"POB_ENT", "Arteixo"},
                        {"PRV_ENT", "A Coruña"},
                        {"TEL_ENT", "981111111"},
                        {"TEL2_ENT", "981111112"},
                        {"FAX_ENT", "981111113"},
                        {"MAIL_ENT", "obra@rios.es"}}));
    TFormListArchivosClientesFicha cliente;
    // A card is prepared from the record key alone; no statement or criteria are passed as they
    // are for a list.
    cliente.Preparar_Ficha(1);
    auto doc = cliente.Documento();
    EXPECT_EQ(doc->title, QStringLiteral("Ficha de Cliente"));
    const QStringList t = textos(*doc);
    // The sector line stands where a list prints its criteria.
    EXPECT_EQ(t.mid(0, 2), QStringList({"Ficha de Cliente", "Sector: __________"}));
    // Up to the web page the card matches the list. After it the order changes: the payment
    // document comes in, and the e-mail moves ahead of the shipping terms, so the tail is written
    // out separately.
    QStringList bloque = bloqueContacto.mid(0, 28);
    // The eight delivery columns come out as a single text, with two spaces between the parts and
    // a slash before the second telephone, so they are compared as one string.
    bloque << "Doc. de Pago"
           << "Recibo"
           << "E-Mail"
           << "ana@rios.es"
           << "Forma de Envío"
           << "Agencia"
           << "Portes"
           << "Debidos"
           << "Datos Entrega:"
           << "Polígono 3  15008  Arteixo  A Coruña  Tel: 981111111  / 981111112  Fax: 981111113  Email: obra@rios.es"
           << "Historial"
           << "Cliente desde 2001.";
    EXPECT_EQ(tramo(t, QStringLiteral("Ficha:"), bloque.size()), bloque);

    struct Caso {
        const char *nombre;
        std::function<std::unique_ptr<TFormListArchivos>()> crear;
        TipoMaestro tipo;
        const char *titulo;
        // Whether the card carries the sector line and the delivery section. Of the four, only the
        // worker lacks the first and only the customer has the second.
        bool sector, entrega;
    };
    const Caso casos[] = {
        {"customer", [] { return std::make_unique<TFormListArchivosClientesFicha>(); }, TipoMaestro::Cliente,
         "Ficha de Cliente", true, true},
        {"supplier", [] { return std::make_unique<TFormListArchivosProveedoresFicha>(); }, TipoMaestro::Proveedor,
         "Ficha de Proveedor", true, false},
        {"worker", [] { return std::make_unique<TFormListArchivosObrerosFicha>(); }, TipoMaestro::Obrero,
         "Ficha de Obrero", false, false},
        {"bank", [] { return std::make_unique<TFormListArchivosBancosFicha>(); }, TipoMaestro::Banco,
         "Ficha de Banco", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Key 2, because the customer table already holds row 1 from the first half of the test.
        fila(c.tipo, 2, QStringLiteral("Con notas"), {{"NOTAS", "Nota larga que ocupa su sitio."}});
        auto r = c.crear();
        r->Preparar_Ficha(2);
        // This local list hides the helper function con for the rest of the loop body.
        const QStringList con = textos(*r->Documento());
        EXPECT_EQ(con.value(0), QLatin1String(c.titulo));
        // Compared with the flag instead of just expecting true, so a section that appears on the
        // wrong card fails too.
        EXPECT_EQ(con.contains(QStringLiteral("Sector: __________")), c.sector);
        EXPECT_EQ(con.contains(QStringLiteral("Datos Entrega:")), c.entrega);
        const qsizetype historial = con.indexOf(QStringLiteral("Historial"));
        // The next check reads the text after this one. Without the stop, a missing section would
        // give -1 and the check would read the title at position 0.
        ASSERT_GE(historial, 0);
        EXPECT_EQ(con.value(historial + 1), QStringLiteral("Nota larga que ocupa su sitio."));
        EXPECT_TRUE(con.contains(QStringLiteral("Con notas")));

        // No row for the key: the same page, with labels and no values.
        r->Preparar_Ficha(99);
        auto vacia = r->Documento();
        EXPECT_EQ(vacia->title, QLatin1String(c.titulo));
        ASSERT_EQ(vacia->pageCount(), 1);
        const QStringList sin = textos(*vacia);
        EXPECT_TRUE(sin.contains(QStringLiteral("Ficha:")));
        EXPECT_TRUE(sin.contains(QStringLiteral("Historial")));
        EXPECT_FALSE(sin.contains(QStringLiteral("Con notas")));
        // Neither the name nor the sub-account of the previous record may remain, for a customer
        // 4300002.
        EXPECT_FALSE(sin.contains(SubcuentasMaestros::Prefijo(c.tipo) + QStringLiteral("0002")));
    }
}

// With no rows in the table there is still one page, holding the title and the criteria but no
// block.
TEST_F(Listados, AnEmptyListStillPrintsItsPage)
{
    TFormListArchivosClientes r;
    auto doc = lista(r, TipoMaestro::Cliente, QStringLiteral("Archivo de Clientes. Todos los clientes. "));
    ASSERT_EQ(doc->pageCount(), 1);
    const QStringList t = textos(*doc);
    EXPECT_EQ(t.mid(0, 2), QStringList({"Clientes", "Archivo de Clientes. Todos los clientes. "}));
    EXPECT_FALSE(t.contains(QStringLiteral("Ficha:")));
}

// Follows the whole path from the customer window: search, choose list or card, print. The
// window's current row decides the card, and the search decides the rows of the list.
TEST_F(Listados, TheChooserPrintsTheSearchedRowsInKeyOrderOrTheCurrentCard)
{
    // Stored as 3, 1, 2 so that key order differs from the order of insertion. Gómez is there to
    // be left out by the search.
    fila(TipoMaestro::Cliente, 3, QStringLiteral("Pérez Tres"));
    fila(TipoMaestro::Cliente, 1, QStringLiteral("Pérez Uno"));
    fila(TipoMaestro::Cliente, 2, QStringLiteral("Gómez"));
    TFormArchivosClientes w;
    // The window lives on the stack, so Qt must not delete it when it closes.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            // Typed in lower case; the criteria printed further down show the text in capitals.
            qobject_cast<TFormArchivosBuscar *>(d)->deTexto->setText(QStringLiteral("pérez"));
            qobject_cast<TFormArchivosBuscar *>(d)->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormArchivosClientesBuscar"));
    w.sbBuscar->click();
    // Stands on the second of the two rows found, so that the card printed later cannot be right
    // merely by taking the first one.
    ASSERT_TRUE(w.qrArchivos->locate(QStringLiteral("NREG"), {3}));

    // Queues the answer for the chooser that the next print click opens. It has to be called again
    // before each print, since one answer serves one dialog.
    auto elegir = [&guion](bool relacion) {
        guion.answerDialog(
            [relacion](QDialog *d) {
                auto *c = qobject_cast<TFormArchivosListados *>(d);
                EXPECT_TRUE(c);
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Listados de Clientes"));
                EXPECT_TRUE(c->rbFicha->isChecked()) << "the card is chosen on opening";
                EXPECT_EQ(c->rbRelacion->text(), QStringLiteral("Relación de Clientes Seleccionados"));
                (relacion ? c->rbRelacion : c->rbFicha)->setChecked(true);
                c->bbAceptar->click();
                return d->result();
            },
            QStringLiteral("FormArchivosClientesListados"));
    };
    std::shared_ptr<const report::Document> doc;
    // The chooser opens first and the preview after it, so their answers are queued in that order,
    // both before the click.
    elegir(true);
    guardarPreview(guion, doc);
    w.sbImprimir->click();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->title.toStdString(), "Clientes");
    QStringList t = textos(*doc);
    // The criteria join three sentences: the file, the general selection and the search. The last
    // one quotes the text in capitals.
    EXPECT_EQ(
        t.value(1),
        QStringLiteral("Archivo de Clientes. Todos los clientes. Clientes que contienen \"PÉREZ\" en el nombre. "));
    EXPECT_FALSE(t.contains(QStringLiteral("Gómez")));
    EXPECT_LT(t.indexOf(QStringLiteral("Pérez Uno")), t.indexOf(QStringLiteral("Pérez Tres")));
    // Printing the list goes through rows 1 and 3, yet the window must end on the row the user had
    // chosen.
    EXPECT_EQ(w.NReg_Actual(), 3) << "back on the row it printed from";

    // The same variable receives the second document, so the title check also proves that the card
    // replaced the earlier list.
    elegir(false);
    guardarPreview(guion, doc);
    w.sbImprimir->click();
    t = textos(*doc);
    EXPECT_EQ(t.value(0), QStringLiteral("Ficha de Cliente"));
    EXPECT_TRUE(t.contains(QStringLiteral("Pérez Tres")));
    EXPECT_FALSE(t.contains(QStringLiteral("Pérez Uno")));

    // Cancelled: nothing is printed.
    guion.answerDialog(
        [](QDialog *d) {
            // No preview answer is queued this time, because cancelling the chooser must not lead
            // to one.
            qobject_cast<TFormArchivosListados *>(d)->bbCancelar->click();
            return d->result();
        },
        QStringLiteral("FormArchivosClientesListados"));
    w.sbImprimir->click();
    guion.verifyDone();
}

// Prints from inside the record forms, once with an unsaved edit on a stored row and once on a new
// record, to show that the card comes from the database and not from the fields on screen.
TEST_F(Listados, TheRecordFormsPrintTheStoredCard)
{
    struct Caso {
        const char *nombre;
        TipoMaestro tipo;
        // Object name by which the script recognises the form. Editing and creating use the same
        // one, so each case queues two answers under it, one before each call.
        const char *objeto;
        std::function<ResultadoFicha(int)> editar;
        std::function<ResultadoFicha()> nuevo;
        const char *titulo;
    };
    const Caso casos[] = {
        {"customer", TipoMaestro::Cliente, "FormArchivosClientesFicha", &TFormArchivosClientesFicha::Editar_Cliente,
         &TFormArchivosClientesFicha::Nuevo_Cliente, "Ficha de Cliente"},
        {"supplier", TipoMaestro::Proveedor, "FormArchivosProveedoresFicha",
         &TFormArchivosProveedoresFicha::Editar_Proveedor, &TFormArchivosProveedoresFicha::Nuevo_Proveedor,
         "Ficha de Proveedor"},
        {"worker", TipoMaestro::Obrero, "FormArchivosObrerosFicha", &TFormArchivosObrerosFicha::Editar_Obrero,
         &TFormArchivosObrerosFicha::Nuevo_Obrero, "Ficha de Obrero"},
        {"bank", TipoMaestro::Banco, "FormArchivosBancosFicha", &TFormArchivosBancosFicha::Editar_Banco,
         &TFormArchivosBancosFicha::Nuevo_Banco, "Ficha de Banco"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        fila(c.tipo, 1, QStringLiteral("Guardada"));
        // Declared outside the dialog answers, which fill them by reference while the forms are
        // open and leave them to be checked afterwards.
        std::shared_ptr<const report::Document> doc, nuevo;
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormArchivosFicha *>(d);
                EXPECT_TRUE(f->bbImprimir->isEnabled());
                auto *nom = f->findChild<QLineEdit *>(QStringLiteral("deNOM"));
                nom->setText(QStringLiteral("Sin guardar"));
                // QLineEdit emits textEdited only for changes made by the user, not for setText,
                // so the signal is sent by hand to make the form see an edit.
                emit nom->textEdited(nom->text());
                // Queued from within the form's own answer, since the preview opens on top of the
                // form. Printing comes before cancelling so that the edit is still pending at that
                // moment.
                guardarPreview(guion, doc);
                f->bbImprimir->click();
                f->bbCancelar->click();
                return d->result();
            },
            QLatin1String(c.objeto));
        c.editar(1);
        guion.answerDialog(
            [&](QDialog *d) {
                guardarPreview(guion, nuevo);
                qobject_cast<TFormArchivosFicha *>(d)->bbImprimir->click();
                d->reject();
                return d->result();
            },
            QLatin1String(c.objeto));
        c.nuevo();
        guion.verifyDone();
        // Both documents must exist before they are dereferenced below.
        ASSERT_TRUE(doc && nuevo);
        const QStringList t = textos(*doc);
        EXPECT_EQ(t.value(0), QLatin1String(c.titulo));
        // The stored name must be printed, although the field showed another text when the button
        // was pressed.
        EXPECT_TRUE(t.contains(QStringLiteral("Guardada")));
        EXPECT_FALSE(t.contains(QStringLiteral("Sin guardar"))) << "unsaved changes are not printed";
        const QStringList n = textos(*nuevo);
        EXPECT_EQ(n.value(0), QLatin1String(c.titulo));
        EXPECT_FALSE(n.contains(QStringLiteral("Guardada"))) << "a record not saved yet gives the empty card";
    }
}
