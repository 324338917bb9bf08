/*
 * Drives the picker dialogs that let the user choose a customer, supplier, worker or bank. Each
 * test stores rows, queues a script that plays the user, and then calls the static function that
 * opens the picker; the key and the text come back through its reference arguments. The script
 * works on the picker's controls and reads the rows shown through its dataset, so expected key
 * lists also state the order on screen. Accepting takes the dataset's current row, which is why
 * tests position it first. The last test changes rows through a second connection while the list
 * is open.
 */
#include "projects/maestros/seleccion/tformseleccionbanco.h"
#include "projects/maestros/seleccion/tformseleccioncliente.h"
#include "projects/maestros/seleccion/tformseleccionobrero.h"
#include "projects/maestros/seleccion/tformseleccionproveedor.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "proyectofixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

// Gives the keys in the order shown. It reads by row number instead of stepping through the
// dataset, as the current row is what the picker will choose.
QList<int> listados(TFormSeleccionMaestro &f)
{
    QList<int> ids;
    db::QueryDataset &q = *f.qrSeleccion;
    for (int fila = 0; fila < q.rowCount(); ++fila)
        ids << q.valueAt(fila, q.fieldIndex("NREG")).toInt();
    return ids;
}

// Searches through the button. The text replaces whatever was in the box, so successive searches
// do not add up.
void buscar(TFormSeleccionMaestro &f, const QString &texto)
{
    f.deCadena->setText(texto);
    f.bbMostrar->click();
}

// Fixture that stores rows and runs one picker from opening to result.
class Selectores : public ProyectoTest {
protected:
    void fila(const char *tabla, int nreg, const QString &nombre, const QString &cuenta)
    {
        // A table name cannot be a bound parameter, so it goes into the text of the statement,
        // while the values are bound; a name such as O'BRIEN needs no quoting.
        db().execute(db::SqlStatement(QStringLiteral("INSERT INTO %1 (NREG, NOM, NCONTABLE) VALUES (:n, :nom, :c)")
                                          .arg(QLatin1String(tabla)))
                         .bind("n", nreg)
                         .bind("nom", nombre)
                         .bind("c", cuenta));
    }
    // Queues the answer first, because operacion does not return until the dialog has closed. The
    // user function must therefore end by accepting or cancelling.
    void mostrar(const char *objeto, const std::function<void(TFormSeleccionMaestro &)> &usuario,
                 const std::function<void()> &operacion)
    {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormSeleccionMaestro *>(d);
                EXPECT_TRUE(f);
                // The user function takes a reference, so it is skipped when the dialog is of
                // another type; the expectation above has already recorded the failure.
                if (f)
                    usuario(*f);
                return d->result();
            },
            QLatin1String(objeto));
        operacion();
        guion.verifyDone();
    }
};

} // namespace

// Covers the opening order, the search by part of the name, the repeated search and the reordering
// by column title, all in one open picker, so each step starts from the state the previous one
// left.
TEST_F(Selectores, TheCustomerPickerSearchesByPartOfTheNameAndReorders)
{
    // Order by name is 2, 3, 4, 1 and by sub-account 2, 3, 1, 4, so the two can be told apart.
    fila("BD_CLIEN", 1, QStringLiteral("ZAPATERÍA LÓPEZ"), QStringLiteral("4300003"));
    fila("BD_CLIEN", 2, QStringLiteral("ARIDOS LÓPEZ"), QStringLiteral("4300001"));
    fila("BD_CLIEN", 3, QStringLiteral("CONSTRUCCIONES O'BRIEN"), QStringLiteral("4300002"));
    fila("BD_CLIEN", 4, QStringLiteral("DESCUENTO 50% SL"), QStringLiteral("4300004"));
    // Filled beforehand to show that choosing a row overwrites both.
    int nreg = 77;
    QString nombre = QStringLiteral("previo");
    mostrar(
        "FormSeleccionCliente",
        [&](TFormSeleccionMaestro &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Selección de Cliente"));
            EXPECT_FALSE(f.bbAceptar->isDefault());
            EXPECT_EQ(listados(f), (QList<int>{2, 3, 4, 1}));
            struct Caso {
                const char *escrito;
                const char *mostrado;
                QList<int> ids;
            };
            // The text goes to capitals and is looked for literally. An underscore taken as an SQL
            // wildcard would match every name, but here it finds none. The quote must not break
            // the statement, and an empty text brings back the whole list.
            const Caso casos[] = {
                {"lópez", "LÓPEZ", {2, 1}},
                {"o'b", "O'B", {3}},
                {"50%", "50%", {4}},
                {"0%", "0%", {4}},
                {"_", "_", {}},
                {"", "", {2, 3, 4, 1}},
            };
            for (const Caso &c : casos) {
                SCOPED_TRACE(c.escrito);
                buscar(f, QString::fromUtf8(c.escrito));
                EXPECT_EQ(f.deCadena->text(), QString::fromUtf8(c.mostrado));
                EXPECT_EQ(listados(f), c.ids);
            }
            buscar(f, QStringLiteral("lópez"));
            // The same text again does not read the table again.
            fila("BD_CLIEN", 5, QStringLiteral("LÓPEZ E HIJOS"), QStringLiteral("4300000"));
            // Once in capitals this equals the previous search, so row 5, stored in between, stays
            // out of the list.
            buscar(f, QStringLiteral("LÓPEZ"));
            EXPECT_EQ(listados(f), (QList<int>{2, 1}));
            // A title click reorders the filtered list by sub-account, then by name.
            emit f.grSeleccion->headerClicked(QStringLiteral("NCONTABLE"));
            // Reordering does read the table again and keeps the search: row 5 appears, first by
            // its sub-account 4300000, and rows 3 and 4 remain out.
            EXPECT_EQ(listados(f), (QList<int>{5, 2, 1}));
            emit f.grSeleccion->headerClicked(QStringLiteral("NOM"));
            EXPECT_EQ(listados(f), (QList<int>{2, 5, 1}));
            // Row 5 stands in the middle of the list, so neither the first nor the last row would
            // pass for the one chosen.
            ASSERT_TRUE(f.qrSeleccion->locate(QStringLiteral("NREG"), {5}));
            f.bbAceptar->click();
        },
        [&] { TFormSeleccionCliente::Elegir_Cliente(nreg, nombre); });
    EXPECT_EQ(nreg, 5);
    EXPECT_EQ(nombre, QStringLiteral("LÓPEZ E HIJOS"));
}

// Pressing Return in the box must only narrow the list, whether or not the picker has a default
// accept button that the key could otherwise trigger.
TEST_F(Selectores, ReturnInTheSearchBoxSearchesAndChoosesNothing)
{
    struct Caso {
        const char *tabla;
        const char *objeto;
        // Returns the key chosen, which is all this test needs from either picker.
        std::function<int()> elegir;
        bool aceptarPorDefecto;
    };
    const Caso casos[] = {
        {"BD_CLIEN", "FormSeleccionCliente",
         [] {
             int nreg = 0;
             QString nombre;
             return TFormSeleccionCliente::Elegir_Cliente(nreg, nombre);
         },
         false},
        // Enter accepts in this picker, but not from the box: the list is not narrowed yet.
        {"BD_PROVE", "FormSeleccionProveedor",
         [] {
             int nreg = 0;
             QString nombre;
             return TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre);
         },
         true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.objeto);
        // One name has the accent and the other does not. The search text starts after that
        // letter, so it matches both, and by name row 3 comes before row 2.
        fila(c.tabla, 1, QStringLiteral("ARIDOS"), QStringLiteral("1"));
        fila(c.tabla, 2, QStringLiteral("ZAPATERÍA LÓPEZ"), QStringLiteral("2"));
        fila(c.tabla, 3, QStringLiteral("LOPEZ E HIJOS"), QStringLiteral("3"));
        // Not a possible key, so a call that never assigned its result would be noticed.
        int elegido = -1;
        mostrar(
            c.objeto,
            [&c](TFormSeleccionMaestro &f) {
                EXPECT_EQ(f.bbAceptar->isDefault(), c.aceptarPorDefecto);
                f.deCadena->setFocus();
                // Sends key events instead of using the helper, because what is tested is how the
                // box handles the keyboard.
                QTest::keyClicks(f.deCadena, QStringLiteral("pez"));
                // Qt tells the main Return key from Enter on the keypad, so both are tried. The
                // second one repeats the same search and must leave the dialog open too.
                for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) {
                    QTest::keyClick(f.deCadena, tecla);
                    EXPECT_TRUE(f.isVisible()) << "still open after key " << tecla;
                    EXPECT_EQ(f.ultimaBusqueda(), QStringLiteral("PEZ"));
                    EXPECT_EQ(listados(f), (QList<int>{3, 2}));
                }
                // Chosen from the narrowed list.
                ASSERT_TRUE(f.qrSeleccion->locate(QStringLiteral("NREG"), {2}));
                f.bbAceptar->click();
            },
            [&] { elegido = c.elegir(); });
        EXPECT_EQ(elegido, 2);
    }
}

// Leaving without a choice must clear the caller's variables instead of keeping their old values.
// A last run chooses by double click.
TEST_F(Selectores, CancellingOrAcceptingAnEmptyListGivesNoKey)
{
    fila("BD_PROVE", 1, QStringLiteral("HIERROS"), QStringLiteral("4000001"));
    struct Caso {
        const char *nombre;
        std::function<void(TFormSeleccionMaestro &)> usuario;
    };
    // Three ways to end without a row: the button, closing the dialog, and accepting after a
    // search that finds nothing.
    const Caso casos[] = {
        {"cancel", [](TFormSeleccionMaestro &f) { f.bbCancelar->click(); }},
        {"close", [](TFormSeleccionMaestro &f) { f.reject(); }},
        {"empty list", [](TFormSeleccionMaestro &f) {
             buscar(f, QStringLiteral("nada"));
             f.bbAceptar->click();
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Values from an earlier choice. They must come back as 0 and an empty text, and the
        // return value must be 0 as well.
        int nreg = 9;
        QString nombre = QStringLiteral("previo");
        int devuelto = -1;
        mostrar("FormSeleccionProveedor", c.usuario,
                [&] { devuelto = TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre); });
        EXPECT_EQ(devuelto, 0);
        EXPECT_EQ(nreg, 0);
        EXPECT_EQ(nombre, QString());
    }
    int nreg = 0;
    QString nombre;
    mostrar(
        "FormSeleccionProveedor",
        [](TFormSeleccionMaestro &f) {
            EXPECT_TRUE(f.bbAceptar->isDefault());
            // The double click alone chooses the row and closes the picker; the accept button is
            // not pressed.
            emit f.grSeleccion->rowDoubleClicked(0, QStringLiteral("NOM"));
        },
        [&] { TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre); });
    EXPECT_EQ(nreg, 1);
    EXPECT_EQ(nombre, QStringLiteral("HIERROS"));
}

// Inactive workers must stay out both on opening and when searched by name, and the category comes
// back with the key and the name.
TEST_F(Selectores, TheWorkerPickerListsActiveWorkersOnlyAndGivesTheCategory)
{
    // Written out here because the fixture's insert has no columns for the category and the active
    // mark. Row 2 is the inactive one.
    db().execute(db::SqlStatement("INSERT INTO BD_OBREROS (NREG, NOM, NCONTABLE, CATEGORIA, ACTIVO) VALUES "
                                  "(1, 'PÉREZ', '4650003', 'PEON', TRUE), (2, 'ALONSO', '4650002', 'OPERARIO', FALSE), "
                                  "(3, 'GIL', '4650001', 'AYUDANTE', TRUE), (4, 'PÉREZ BIS', '4650004', 'OTROS', TRUE)"));
    int nreg = 0;
    QString categoria, nombre;
    mostrar(
        "FormSeleccionObrero",
        [](TFormSeleccionMaestro &f) {
            // The opening order is by key: by name or by sub-account it would be 3, 1, 4.
            EXPECT_EQ(listados(f), (QList<int>{1, 3, 4}));
            emit f.grSeleccion->headerClicked(QStringLiteral("CATEGORIA"));
            // By category: AYUDANTE, OTROS, PEON.
            EXPECT_EQ(listados(f), (QList<int>{3, 4, 1}));
            buscar(f, QStringLiteral("pérez"));
            // A new search goes back to the opening order; if the category order had been kept,
            // row 4 (OTROS) would come before row 1 (PEON).
            EXPECT_EQ(listados(f), (QList<int>{1, 4}));
            emit f.grSeleccion->headerClicked(QStringLiteral("NCONTABLE"));
            EXPECT_EQ(listados(f), (QList<int>{1, 4}));
            buscar(f, QStringLiteral("alonso"));
            // ALONSO is in the table but not active, so the search finds nothing.
            EXPECT_EQ(listados(f), QList<int>{});
            // Leaves a single row, which is then accepted without positioning the dataset first.
            buscar(f, QStringLiteral("bis"));
            f.bbAceptar->click();
        },
        [&] { TFormSeleccionObrero::Elegir_Obrero(nreg, categoria, nombre); });
    EXPECT_EQ(nreg, 4);
    EXPECT_EQ(categoria, QStringLiteral("OTROS"));
    EXPECT_EQ(nombre, QStringLiteral("PÉREZ BIS"));
}

// The bank picker hands over one text made of the sub-account and the name, not the name alone.
TEST_F(Selectores, TheBankPickerGivesTheSubAccountAndTheName)
{
    fila("BD_BANCS", 1, QStringLiteral("CAJA RURAL"), QStringLiteral("5720002"));
    fila("BD_BANCS", 2, QStringLiteral("BANCO CENTRAL"), QStringLiteral("5720001"));
    int nreg = 0;
    QString texto;
    mostrar(
        "FormSeleccionBanco",
        [](TFormSeleccionMaestro &f) {
            // This picker has no search box and the pointer is null, so the search helper cannot
            // be used on it.
            EXPECT_FALSE(f.deCadena);
            EXPECT_EQ(listados(f), (QList<int>{2, 1}));
            emit f.grSeleccion->headerClicked(QStringLiteral("NCONTABLE"));
            EXPECT_EQ(listados(f), (QList<int>{2, 1}));
            // Goes to row 1, shown last, so that the result differs from accepting the row on top.
            f.qrSeleccion->last();
            f.bbAceptar->click();
        },
        [&] { TFormSeleccionBanco::Elegir_Banco(nreg, texto); });
    EXPECT_EQ(nreg, 1);
    EXPECT_EQ(texto, QStringLiteral("5720002 - CAJA RURAL"));
    // The sub-account takes up the first seven characters, so it can be cut from the text by
    // length.
    EXPECT_EQ(texto.left(7), QStringLiteral("5720002"));
}

// Creates a record from inside the picker, so one scripted dialog opens another while it is still
// running.
TEST_F(Selectores, TheCustomerPickerCreatesACustomerAndStandsOnIt)
{
    fila("BD_CLIEN", 1, QStringLiteral("ARIDOS LÓPEZ"), QStringLiteral("4300001"));
    fila("BD_CLIEN", 2, QStringLiteral("ZAPATERÍA LÓPEZ"), QStringLiteral("4300002"));
    int nreg = 0;
    QString nombre;
    DialogScript guion;
    // The script is captured by reference because this answer queues a further one for the
    // customer record.
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormSeleccionMaestro *>(d);
            EXPECT_TRUE(f && f->bbNuevo);
            // The cast to int makes both returns of the lambda the same type, as the deduced
            // return type requires.
            if (!f || !f->bbNuevo)
                return int(QDialog::Rejected);
            EXPECT_EQ(f->bbNuevo->text(), QStringLiteral("Nuevo"));
            // Narrows the list to one row first, so that the checks after the creation can tell
            // that the search was cleared.
            buscar(*f, QStringLiteral("ZAPA"));
            // The customer record opens in its create mode; its save is the new row.
            guion.answerDialog(
                [](QDialog *ficha) {
                    auto *nom = ficha->findChild<QLineEdit *>(QStringLiteral("deNOM"));
                    EXPECT_TRUE(nom);
                    if (nom) {
                        nom->setText(QStringLiteral("MOLINOS SL"));
                        emit nom->textEdited(nom->text());
                    }
                    // The name must be stored before the record is left, so accepting comes before
                    // cancelling.
                    if (auto *aceptar = ficha->findChild<QPushButton *>(QStringLiteral("bbAceptar")))
                        aceptar->click();
                    if (auto *cancelar = ficha->findChild<QPushButton *>(QStringLiteral("bbCancelar")))
                        cancelar->click();
                    return ficha->result();
                },
                QStringLiteral("FormArchivosClientesFicha"));
            f->bbNuevo->click();
            // The whole list again, on the new customer.
            EXPECT_EQ(f->deCadena->text(), QString());
            // The two rows stored at the start and the new one.
            EXPECT_EQ(listados(*f).size(), 3);
            // The new customer is the current row, so accepting straight away chooses it.
            EXPECT_EQ(f->qrSeleccion->field("NOM").asString(), QStringLiteral("MOLINOS SL"));
            f->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionCliente"));
    TFormSeleccionCliente::Elegir_Cliente(nreg, nombre);
    guion.verifyDone();
    // The new record took the key after the existing 1 and 2.
    EXPECT_EQ(nreg, 3);
    EXPECT_EQ(nombre, QStringLiteral("MOLINOS SL"));
}

// The pickers are only built, not opened, since the presence of the button is settled by then. The
// list names the base type because three different pointer types would not give a common one.
TEST_F(Selectores, OnlyTheCustomerPickerOffersNuevo)
{
    TFormSeleccionProveedor proveedor;
    TFormSeleccionObrero obrero;
    TFormSeleccionBanco banco;
    for (TFormSeleccionMaestro *f : std::initializer_list<TFormSeleccionMaestro *>{&proveedor, &obrero, &banco})
        EXPECT_EQ(f->bbNuevo, nullptr) << f->objectName().toStdString();
}

// Two workstations: a row the other one deleted after the list was read is reported, not
// chosen; the row chosen comes as the database holds it now.
TEST_F(Selectores, ARowDeletedOrChangedByAnotherWorkstationIsNotChosenFromTheOldList)
{
    // Each entry opens its picker and joins the key and the text with a space, for example "2 BETA
    // NUEVO", so that one pair of checks serves the three.
    const struct {
        const char *tabla;
        const char *objeto;
        std::function<QString()> elegir; // the text the picker hands over, after its key
    } selectores[] = {
        {"BD_CLIEN", "FormSeleccionCliente",
         [] {
             int n = 0;
             QString nombre;
             TFormSeleccionCliente::Elegir_Cliente(n, nombre);
             return QString::number(n) + u' ' + nombre;
         }},
        {"BD_PROVE", "FormSeleccionProveedor",
         [] {
             int n = 0;
             QString nombre;
             TFormSeleccionProveedor::Elegir_Proveedor(n, nombre);
             return QString::number(n) + u' ' + nombre;
         }},
        {"BD_BANCS", "FormSeleccionBanco",
         [] {
             int n = 0;
             QString texto;
             TFormSeleccionBanco::Elegir_Banco(n, texto);
             return QString::number(n) + u' ' + texto;
         }},
    };
    // A second connection with the same settings; its changes reach the database without the open
    // picker being told.
    OtroPuestoMaestro otro(settings);
    for (const auto &s : selectores) {
        SCOPED_TRACE(s.objeto);
        const QString tabla = QLatin1String(s.tabla);
        fila(s.tabla, 1, QStringLiteral("ALFA"), QStringLiteral("4000001"));
        fila(s.tabla, 2, QStringLiteral("BETA"), QStringLiteral("4000002"));
        QString elegido;
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormSeleccionMaestro *>(d);
                EXPECT_TRUE(f);
                if (!f)
                    return d->result();
                EXPECT_EQ(listados(*f), (QList<int>{1, 2}));
                // Stands on the row that is about to be deleted. The changes come after the list
                // has been read, so the picker still shows both old rows.
                f->qrSeleccion->first();
                otro.conexion->execute(db::SqlStatement(QStringLiteral("DELETE FROM %1 WHERE NREG = 1").arg(tabla)));
                otro.conexion->execute(
                    db::SqlStatement(QStringLiteral("UPDATE %1 SET NOM = 'BETA NUEVO' WHERE NREG = 2").arg(tabla)));
                // The first attempt meets the missing row: the message is answered, the picker
                // stays open and its list is read again without row 1. The second attempt takes
                // row 2, the only one left.
                f->bbAceptar->click();
                EXPECT_TRUE(f->isVisible());
                EXPECT_EQ(listados(*f), QList<int>{2});
                f->bbAceptar->click();
                return d->result();
            },
            QLatin1String(s.objeto));
        // Queued before the picker opens, because the message appears while the dialog's answer is
        // still running.
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido localizar el registro."));
        elegido = s.elegir();
        guion.verifyDone();
        // Start and end are checked separately because the bank text has the sub-account in
        // between, as in "2 4000002 - BETA NUEVO". The new name shows that the row was not taken
        // from the first reading.
        EXPECT_TRUE(elegido.startsWith(QLatin1String("2 "))) << elegido.toStdString();
        EXPECT_TRUE(elegido.endsWith(QLatin1String("BETA NUEVO"))) << elegido.toStdString();
        otro.conexion->execute(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(tabla)));
    }
}
