/*
 * Drives the list windows for customers, suppliers, workers and banks the way a user would,
 * against a test database, and compares titles, tabs, rows, panels and stored data with fixed
 * expectations. Most tests first insert rows, then open a window, because the list is read at
 * opening, and walk the table of windows so one body covers the four kinds. Dialogs are answered
 * by a script that has to be filled before the click that shows them, in the order they will
 * appear. The interface language, the desktop opener and the module registry are process-wide, so
 * what a test sets there is put back afterwards.
 */
#include "core/menu/registromodulos.h"
#include "platform/i18n/languagemanager.h"
#include "platform/sys/desktop.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/datagrid.h"
#include "projects/maestros/ventanas/modulosmaestros.h"
#include "projects/maestros/ventanas/tformarchivosbancos.h"
#include "projects/maestros/ventanas/tformarchivosbuscar.h"
#include "projects/maestros/ventanas/tformarchivosclientes.h"
#include "projects/maestros/fichas/tformarchivosficha.h"
#include "projects/maestros/ventanas/tformarchivosobreros.h"
#include "projects/maestros/ventanas/tformarchivosproveedores.h"

#include "ventanasfixture.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

// One row describes one window: how to build it and the texts in which it differs from the others.
// Test bodies stay free of per-window branches except where the tables themselves differ, such as
// the workers' mail column.
struct Ventana {
    const char *nombre;
    TipoMaestro tipo;
    // Returns a new window that the caller owns; abrir() puts it in a unique_ptr at once.
    std::function<TFormArchivos *()> crear;
    // Object name of the record form. DialogScript is given it to tell which dialog an answer is
    // meant for, so it has to match the form's objectName exactly.
    const char *ficha;
    const char *buscar;
    // Goes into the "Debe seleccionar una ficha de %1" messages, hence lower case and without an
    // article.
    const char *singular;
    const char *plural;
    // File name without folder or extension; the export test adds "Exportar" before it and ".xlsx"
    // or ".html" after it.
    const char *exportacion;
};

// The order is part of the contract: tests pick windows by position (0 customers, 1 suppliers, 2
// workers, 3 banks), and both the `titulos` arrays and the `ventana` numbers of the deletion cases
// rely on it. Add new windows at the end.
const Ventana ventanas[] = {
    {"customers", TipoMaestro::Cliente, [] { return new TFormArchivosClientes; }, "FormArchivosClientesFicha",
     "FormArchivosClientesBuscar", "cliente", "clientes", "ListaClientes"},
    {"suppliers", TipoMaestro::Proveedor, [] { return new TFormArchivosProveedores; }, "FormArchivosProveedoresFicha",
     "FormArchivosProveedoresBuscar", "proveedor", "proveedores", "ListaProveedores"},
    {"workers", TipoMaestro::Obrero, [] { return new TFormArchivosObreros; }, "FormArchivosObrerosFicha",
     "FormArchivosObrerosBuscar", "obrero", "obreros", "ListaObreros"},
    {"banks", TipoMaestro::Banco, [] { return new TFormArchivosBancos; }, "FormArchivosBancosFicha",
     "FormArchivosBancosBuscar", "banco", "bancos", "ListaBancos"},
};

// Holds the steps shared by the tests. The helpers that answer dialogs work through callbacks,
// because a click on a button does not return until the dialog it opened has been closed.
class Ventanas : public MaestrosTest {
protected:
    // Runs after a failed assertion too, so one broken test does not pass its settings on to the
    // next. The base class goes last, after the global state has been put back.
    void TearDown() override
    {
        // Some tests install a lambda that captures their local vectors by reference. Left in
        // place, it would refer to variables that no longer exist once the test body has ended.
        sys::setDesktopOpener({});
        // The titles test ends with language 2 selected, while the other tests compare against
        // Spanish texts.
        i18n::LanguageManager::instance().setLanguage(1);
        MaestrosTest::TearDown();
    }
    // Opens the window and hands its ownership to the caller. Rows the test wants to see at once
    // must be inserted before this call; later ones appear only after the list is read again.
    std::unique_ptr<TFormArchivos> abrir(const Ventana &v)
    {
        std::unique_ptr<TFormArchivos> w(v.crear());
        // The unique_ptr is the owner. With the attribute left on, a close(), as in the F5 test,
        // would also delete the window and the pointer would delete it a second time.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        return w;
    }
    // The window's search, answered with a type or category and a text.
    static void buscarEn(TFormArchivos &w, const char *objeto, int clase, const QString &texto)
    {
        // The answer is registered before sbBuscar is clicked, since the search dialog is shown
        // and answered inside that click.
        DialogScript guion;
        guion.answerDialog(
            [clase, texto](QDialog *d) {
                auto &b = *qobject_cast<TFormArchivosBuscar *>(d);
                // `clase` is a position in the combo box, not a code. In the customers' test,
                // position 1 is "AD - Administración".
                b.cbClase->setCurrentIndex(clase);
                b.deTexto->setText(texto);
                b.bbAceptar->click();
                return d->result();
            },
            QLatin1String(objeto));
        w.sbBuscar->click();
        guion.verifyDone();
    }
    // Makes the record with that NREG the current row. The assertion leaves only this helper, not
    // the test that called it, so a failed locate is reported and the test goes on from whatever
    // row is current.
    static void ir(TFormArchivos &w, int nreg) { ASSERT_TRUE(w.qrArchivos->locate(QStringLiteral("NREG"), {nreg})); }
    // A record form answered by `usuario` (which may press its buttons).
    static void ficha(DialogScript &guion, const char *objeto, const std::function<void(TFormArchivosFicha &)> &usuario)
    {
        // `usuario` is copied into the lambda: the dialog appears after this function has
        // returned, when a temporary passed by the caller would already be gone.
        guion.answerDialog(
            [usuario](QDialog *d) {
                auto *f = qobject_cast<TFormArchivosFicha *>(d);
                // EXPECT and not ASSERT, because the lambda returns a value and ASSERT macros only
                // compile in functions returning void. The test of `f` below therefore has to
                // guard the call.
                EXPECT_TRUE(f);
                // An empty function is allowed and means that the user just cancels the form, as
                // the "Nuevo" step passing {} does.
                if (f && usuario)
                    usuario(*f);
                // Ends the form when the callback has only looked at it. If the callback pressed
                // bbAceptar and the form closed, it is no longer visible and its accepted result
                // is kept; a form that refused to save is cancelled here, so the test cannot hang
                // in it.
                if (d->isVisible())
                    d->reject();
                return d->result();
            },
            QLatin1String(objeto));
    }
};

} // namespace

// Checks that the tab bar is what filters: choosing a tab changes the title, the rows and the
// panels together, and going back to the first tab restores the whole list.
TEST_F(Ventanas, TheCustomersWindowListsByTypeTabAndCountsTheRows)
{
    // PR is inserted before AD, yet the tabs are expected as Administración, Particulares, so
    // insertion order must not decide their place.
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('PR', 'Particulares')"));
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('AD', 'Administración')"));
    // The rows go in as 3, 1, 2 and are expected as 1, 2, 3, which shows that the list is sorted
    // and not simply in the order of insertion.
    fila(TipoMaestro::Cliente, 3, QStringLiteral("Gómez"), {{"SECTOR", "PR"}});
    fila(TipoMaestro::Cliente, 1, QStringLiteral("Ayuntamiento"), {{"SECTOR", "AD"}});
    fila(TipoMaestro::Cliente, 2, QStringLiteral("Diputación"), {{"SECTOR", "AD"}});
    auto w = abrir(ventanas[0]);
    EXPECT_EQ(w->objectName(), QStringLiteral("FormArchivosClientes"));
    // On opening the title says "Clientes" with a capital; after the first tab is chosen again it
    // says "clientes", like the tab's own text. The two strings are different on purpose in these
    // expectations, including the trailing space.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivo de Clientes. Todos los Clientes. "));
    EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 2, 3}));
    QTabBar &tabs = *w->pcClasificacion;
    // ASSERT, because the tab texts below are read by index: one tab for all customers plus one
    // for each of the two sectors.
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Todos los clientes"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Administración"));
    // The tab carries "ts" followed by the sector code, so the type can be told from the tab
    // whatever its position or its description.
    EXPECT_EQ(tabs.tabData(1).toString(), QStringLiteral("tsAD"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Particulares"));
    EXPECT_EQ(w->TextoPanel(3), QStringLiteral("Registros seleccionados: 3"));
    EXPECT_EQ(w->AnchoPanel(1), w->paStatus->width() / 3);
    EXPECT_EQ(w->AnchoPanel(2), w->paStatus->width() / 3);
    EXPECT_TRUE(w->TextoPanel(2).isEmpty());
    // The grid shows the three bands and nothing else of the table.
    EXPECT_EQ(w->grArchivos->visibleColumns(), QStringList({"NCONTABLE", "NIF", "NOM", "PER", "TEL1", "FAX", "DIR",
                                                            "CP", "POB", "PRV", "TEL2", "MAIL", "WEB"}));
    EXPECT_EQ(w->grArchivos->column(QStringLiteral("PRV")).caption, QStringLiteral("Província / País"));

    // Changing the index in code emits the same currentChanged signal as a click, so this takes
    // the path of a user. Sector AD holds customers 1 and 2, and Gómez (3, PR) drops out.
    tabs.setCurrentIndex(1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivo de Clientes. Tipo: Administración"));
    EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 2}));
    EXPECT_EQ(w->TextoPanel(1), QStringLiteral("Administración"));
    EXPECT_EQ(w->TextoPanel(3), QStringLiteral("Registros seleccionados: 2"));
    tabs.setCurrentIndex(0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivo de Clientes. Todos los clientes. "));
    EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 2, 3}));
}

TEST_F(Ventanas, TheTitlesFollowTheInterfaceLanguage)
{
    // One language with its expected texts. `titulos` runs parallel to `ventanas`, so titulos[2]
    // is the workers' title.
    struct Caso {
        int idioma;
        const char *titulos[4];
        const char *todosLosClientes;
    };
    const Caso casos[] = {
        {6,
         {"Customer File. All Customers. ", "Supplier File. All Suppliers. ", "Worker File. All Workers. ",
          "Bank File. All Banks. "},
         "All customers"},
        {2,
         {"Fitxer de Clients. Tots els Clients. ", "Fitxer de Proveïdors. Tots els Proveïdors. ",
          "Fitxer de Treballadors. Tots els Treballadors. ", "Fitxer de Bancs. Tots els Bancs. "},
         "Tots els clients"},
    };
    for (const Caso &c : casos) {
        // Has to come before abrir(): the texts are checked as the window takes them when it
        // opens, and a new window is opened for each language.
        ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(c.idioma));
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(ventanas[i].nombre);
            auto w = abrir(ventanas[i]);
            // The expected texts are plain char strings holding accented letters, as in
            // "Proveïdors", so they are decoded as UTF-8 and not as Latin-1.
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulos[i]));
            // The first tab and the status line, named when the window opens in that language.
            if (i == 0) {
                ASSERT_TRUE(w->pcClasificacion);
                EXPECT_EQ(w->pcClasificacion->tabText(0), QString::fromUtf8(c.todosLosClientes));
            }
        }
    }
}

// Contrasts where the tabs come from: parameter rows for suppliers, a fixed set of six for
// workers, and no tab bar at all for banks.
TEST_F(Ventanas, SupplierTabsAreTheSupplierTypesAndWorkerTabsAreFixed)
{
    db().execute(
        db::SqlStatement("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES (2, 1, 7, 'Maderas')"));
    db().execute(
        db::SqlStatement("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES (2, 1, 3, 'Hierros')"));
    // Same group but family 2, so not a supplier type. If the filter ignored IDFAMILIA, this row
    // would add a fourth tab and the count below would fail.
    db().execute(
        db::SqlStatement("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES (2, 2, 4, 'Otra')"));
    fila(TipoMaestro::Proveedor, 1, QStringLiteral("Forja"), {{"idSector", 3}});
    fila(TipoMaestro::Proveedor, 2, QStringLiteral("Serrería"), {{"idSector", 7}});
    auto p = abrir(ventanas[1]);
    ASSERT_EQ(p->pcClasificacion->count(), 3);
    EXPECT_EQ(p->pcClasificacion->tabText(0), QStringLiteral("Todos los proveedores"));
    EXPECT_EQ(p->pcClasificacion->tabText(1), QStringLiteral("Hierros"));
    // Tab 1 is Hierros (IDDETALL 3) and tab 2 is Maderas (IDDETALL 7), although Maderas was
    // inserted first; the tab data is "ts" plus IDDETALL, here "ts7".
    EXPECT_EQ(p->pcClasificacion->tabData(2).toString(), QStringLiteral("ts7"));
    p->pcClasificacion->setCurrentIndex(2);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Archivo de Proveedores. Tipo: Maderas"));
    EXPECT_EQ(claves(*p->qrArchivos), QList<int>({2}));
    p->pcClasificacion->setCurrentIndex(0);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Archivo de Proveedores. Todos los proveedores. "));

    fila(TipoMaestro::Obrero, 1, QStringLiteral("Luis"), {{"CATEGORIA", "PEON"}});
    // Eva is a PEON like Luis but inactive, so she must be missing from both "Peones" and the full
    // list and show up under "Inactivos" alone.
    fila(TipoMaestro::Obrero, 2, QStringLiteral("Eva"), {{"CATEGORIA", "PEON"}, {"Activo", false}});
    fila(TipoMaestro::Obrero, 3, QStringLiteral("Juan"), {{"CATEGORIA", "OPERARIO"}});
    fila(TipoMaestro::Obrero, 4, QStringLiteral("Rosa"), {{"CATEGORIA", "OTROS"}});
    auto o = abrir(ventanas[2]);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Archivo de Obreros. Todos los Obreros. "));
    EXPECT_EQ(claves(*o->qrArchivos), QList<int>({1, 3, 4})) << "only active workers at first";
    // The worker categories are fixed, so this window has no button for editing types and the
    // pointer stays null.
    EXPECT_FALSE(o->sbTipos);
    struct Pestana {
        const char *texto, *titulo;
        QList<int> filas;
    };
    const Pestana pestanas[] = {
        {"Operarios", "Archivo de Obreros. Sólo Operarios ", {3}},
        {"Ayudantes", "Archivo de Obreros. Sólo Ayudantes ", {}},
        {"Peones", "Archivo de Obreros. Sólo Peones ", {1}},
        {"Otros", "Archivo de Obreros. Sólo Otros ", {4}},
        {"Inactivos", "Archivo de Obreros. Sólo Inactivos", {2}},
        {"Todos los obreros", "Archivo de Obreros. Todos los obreros ", {1, 3, 4}},
    };
    ASSERT_EQ(o->pcClasificacion->count(), 6);
    for (const Pestana &t : pestanas) {
        SCOPED_TRACE(t.texto);
        int i = 0;
        // Finds the tab by its text, so the order of the table above need not be that of the bar.
        // If no text matches, `i` ends at 6 and the assertion below stops the test before that
        // index is used.
        while (i < 6 && o->pcClasificacion->tabText(i) != QString::fromUtf8(t.texto))
            ++i;
        ASSERT_LT(i, 6);
        o->pcClasificacion->setCurrentIndex(i);
        EXPECT_EQ(o->windowTitle(), QString::fromUtf8(t.titulo));
        EXPECT_EQ(claves(*o->qrArchivos), t.filas);
        EXPECT_EQ(o->TextoPanel(1), QString::fromUtf8(t.texto));
    }

    auto b = abrir(ventanas[3]);
    // Code shared by the windows has to cope with these members being null, as they are for banks.
    EXPECT_FALSE(b->pcClasificacion);
    EXPECT_FALSE(b->tbCombinar);
    EXPECT_TRUE(b->TextoPanel(1).isEmpty());
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Archivo de Bancos. Todos los Bancos. "));
}

// A search combines type and text, and afterwards the tab bar has to agree with the type that was
// searched for. Cancelling must leave rows, title and tab as they were.
TEST_F(Ventanas, ASearchReplacesTheListAndShowsItsTabAndACancelledOneChangesNothing)
{
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('AD', 'Administración')"));
    // Each of the other two rows fails one condition: PEREZ has the right sector but no accent,
    // and the third has the name but no sector. Only row 1 meets both, so dropping either
    // condition, or ignoring accents, changes the result.
    fila(TipoMaestro::Cliente, 1, QStringLiteral("Pérez e hijos"), {{"SECTOR", "AD"}});
    fila(TipoMaestro::Cliente, 2, QStringLiteral("PEREZ"), {{"SECTOR", "AD"}});
    fila(TipoMaestro::Cliente, 3, QStringLiteral("Pérez"));
    auto w = abrir(ventanas[0]);
    // Typed in lower case, but it finds "Pérez" and the title shows "PÉREZ", so letter case must
    // not matter while the accent does.
    buscarEn(*w, "FormArchivosClientesBuscar", 1, QStringLiteral("pérez"));
    EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1}));
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral(
                  "Archivo de Clientes. Tipo: AD - Administración. Clientes que contienen \"PÉREZ\" en el nombre. "));
    EXPECT_EQ(w->pcClasificacion->currentIndex(), 1);
    EXPECT_EQ(w->TextoPanel(3), QStringLiteral("Registros seleccionados: 1"));
    const QString titulo = w->windowTitle();
    {
        DialogScript guion;
        guion.answerDialog(
            [](QDialog *d) {
                // The search fields are left untouched; the list compared below is still that of
                // the earlier search, not the full one.
                d->reject();
                return d->result();
            },
            QStringLiteral("FormArchivosClientesBuscar"));
        w->sbBuscar->click();
        guion.verifyDone();
    }
    EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1}));
    EXPECT_EQ(w->windowTitle(), titulo);
    EXPECT_EQ(w->pcClasificacion->currentIndex(), 1);

    // A worker search finds inactive workers too, and shows the category's tab.
    fila(TipoMaestro::Obrero, 1, QStringLiteral("Luis"), {{"CATEGORIA", "PEON"}, {"Activo", false}});
    fila(TipoMaestro::Obrero, 2, QStringLiteral("Luisa"), {{"CATEGORIA", "PEON"}});
    auto o = abrir(ventanas[2]);
    buscarEn(*o, "FormArchivosObrerosBuscar", 3, QStringLiteral("luis"));
    EXPECT_EQ(claves(*o->qrArchivos), QList<int>({1, 2}));
    EXPECT_EQ(o->pcClasificacion->currentIndex(), 3);
    EXPECT_EQ(o->windowTitle(),
              QStringLiteral("Archivo de Obreros. Sólo Peones que contienen \"LUIS\" en el nombre. "));
}

// With no current row, view, edit, delete and print must each answer with a message, while a new
// record needs no row and still opens its form.
TEST_F(Ventanas, OnAnEmptyListTheActionsSayWhatIsMissingAndNewStillOpensTheForm)
{
    std::vector<QString> abiertos;
    // Records the paths instead of starting a program, and returns true to report success. The
    // vector has to stay empty to the end of the test.
    sys::setDesktopOpener([&](const QString &p) {
        abiertos.push_back(p);
        return true;
    });
    CorreoGrabado correo;
    for (const Ventana &v : ventanas) {
        SCOPED_TRACE(v.nombre);
        auto w = abrir(v);
        ASSERT_TRUE(w->qrArchivos->isEmpty());
        DialogScript guion;
        const QString s = QLatin1String(v.singular);
        // The answers are queued in the order of the clicks below: view, edit, delete, print, new.
        // Reordering one of the two lists means reordering the other.
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar una ficha de %1 para consultar.").arg(s));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar una ficha de %1 para modificar.").arg(s));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar una ficha de %1 para eliminar.").arg(s));
        guion.answerMessage(ui::Answer::Ok,
                            QStringLiteral("La lista de selección está vacía. No hay nada que imprimir. "));
        ficha(guion, v.ficha, [](TFormArchivosFicha &f) { EXPECT_EQ(f.modo(), QStringLiteral("NUEVO")); });
        w->sbVer->click();
        w->sbModificar->click();
        w->sbEliminar->click();
        w->sbImprimir->click();
        w->sbNuevo->click();
        // Nothing to mail and nothing to export: no dialog at all.
        w->opMailing->trigger();
        w->opExportarExcel->trigger();
        w->opExportarHTML->trigger();
        guion.verifyDone();
        // Four messages and one record form. A dialog raised by the mailing or by either export
        // would make the number larger.
        EXPECT_EQ(guion.shown().size(), 5);
        EXPECT_TRUE(w->sbEtiquetas->isEnabled());
        EXPECT_TRUE(w->sbEnvios->isEnabled());
    }
    EXPECT_TRUE(abiertos.empty());
    EXPECT_TRUE(correo.enviados.isEmpty());
}

// Each case sets up one record, number 5, and presses delete. Either a message explains the
// refusal and nothing changes, or the question is asked and a "yes" removes both the record and
// its accounting sub-account.
TEST_F(Ventanas, DeletionIsRefusedWhileADocumentNamesTheRecordAndTakesTheSubAccountOtherwise)
{
    struct Caso {
        const char *nombre;
        // Index into `ventanas`.
        int ventana;
        const char *uso; // null: nothing names the record
        // Value stored in the record's ELIMINADO column. When true it blocks the deletion by
        // itself, without any document, as "customer flagged" shows.
        bool eliminado;
        // Text of the refusal. Null means that the deletion is allowed, and then the confirmation
        // question is expected instead.
        const char *mensaje;
    };
    // Documents refer to record 5 in two ways: by number (CLIENTE, PROVEEDOR or OBRERO = 5) or by
    // account, '4300005' for the customer and '5720005' for the bank. Both forms have to be
    // checked before a deletion, so a case using only one would miss the other.
    const Caso casos[] = {
        {"customer invoiced", 0, "INSERT INTO BD_FACCLIEN (IDFACTURA, CLIENTE) VALUES (1, 5)", false,
         "Existen facturas asociadas a este cliente. No puede eliminarlo. "},
        {"customer owning a project", 0, "INSERT INTO PROYECT (IDPROYECT, PROP_NCONTABLE) VALUES (1, '4300005')", false,
         "Existen proyectos asociados a este cliente. No puede eliminarlo. "},
        {"customer flagged", 0, nullptr, true,
         "No puede eliminar un cliente que tenga proyectos guardados anteriormente. "},
        {"customer free", 0, nullptr, false, nullptr},
        {"supplier with a delivery note", 1, "INSERT INTO BD_MOVSALMACENCAB (IDMOVALMACEN, PROVEEDOR) VALUES (1, 5)",
         false, "Existen albaranes asociados a este proveedor. No puede eliminarlo. "},
        {"supplier with an order", 1, "INSERT INTO BD_PEDIDOSCAB (IDPEDIDO, PROVEEDOR) VALUES (1, 5)", false,
         "Existen pedidos asociados a este proveedor. No puede eliminarlo. "},
        {"supplier free", 1, nullptr, false, nullptr},
        {"worker paid", 2, "INSERT INTO BD_PERSONAL (IDNOTA, OBRERO) VALUES (1, 5)", false,
         "No puede eliminar un obrero que tenga fichas de pagos a personal asignadas. "},
        {"worker with attendance", 2, "INSERT INTO BD_PRESENCIA (NUMFICHA, OBRERO) VALUES (1, 5)", false,
         "No puede eliminar un obrero que tenga fichas de control de presencia asignadas. "},
        {"worker free", 2, nullptr, false, nullptr},
        {"bank on a customer invoice", 3,
         "INSERT INTO BD_FACCLIEN (IDFACTURA, CUENTAPAGOINICIAL) VALUES (1, '5720005')", false,
         "Existen facturas asociadas a este banco. No puede eliminarlo. "},
        {"bank on a supplier invoice", 3,
         "INSERT INTO BD_FACPROVE (IDFACTURA, CUENTAPAGOINICIAL) VALUES (1, '5720005')", false,
         "Existen facturas asociadas a este banco. No puede eliminarlo. "},
        {"bank on a due date", 3, "INSERT INTO BD_VTOS (IDVENCIMIENTO, CUENTABANCO) VALUES (1, '5720005')", false,
         "Existen vencimientos asociados a este banco. No puede eliminarlo. "},
        {"bank free", 3, nullptr, false, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const Ventana &v = ventanas[c.ventana];
        const QString tabla = SubcuentasMaestros::Tabla(v.tipo);
        // A neighbour, so that a successful deletion leaves a row to land on: the current record
        // becomes 4 and the count goes from 2 to 1.
        fila(v.tipo, 4, QStringLiteral("Otro"));
        // fila() returns the record's account, used below to look for its row in BD_SUBCUENTAS.
        const QString cuenta = fila(v.tipo, 5, QStringLiteral("Elegido"), {{"ELIMINADO", c.eliminado}});
        if (c.uso)
            db().execute(db::SqlStatement(c.uso));
        auto w = abrir(v);
        ir(*w, 5);
        DialogScript guion;
        if (c.mensaje) {
            guion.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        } else {
            // Two answers for two clicks: the first "no" must leave the record in place and still
            // current, and the second click, answered "yes", deletes it.
            guion.answerMessage(ui::Answer::No, QStringLiteral("¿Está seguro de eliminar la ficha seleccionada? "));
            guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Está seguro de eliminar la ficha seleccionada? "));
        }
        w->sbEliminar->click();
        if (!c.mensaje) {
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NREG = 5").arg(tabla)), 1) << "answered no";
            EXPECT_EQ(w->NReg_Actual(), 5);
            w->sbEliminar->click();
        }
        guion.verifyDone();
        const bool borrado = !c.mensaje;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NREG = 5").arg(tabla)), borrado ? 0 : 1);
        // The sub-account shares the fate of the record: both are there after a refusal, both are
        // gone after a deletion.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM BD_SUBCUENTAS WHERE CUENTA = '%1'").arg(cuenta)),
                  borrado ? 0 : 1);
        EXPECT_EQ(w->NReg_Actual(), borrado ? 4 : 5);
        EXPECT_EQ(w->TextoPanel(3), QStringLiteral("Registros seleccionados: %1").arg(borrado ? 1 : 2));
        // The window goes before its tables are emptied, so that it is not left open over rows
        // that have vanished.
        w.reset();
        // Every case reuses records 4 and 5 and document number 1. Leftovers would clash with the
        // next inserts, or an old document naming record 5 would block a later case that expects
        // it to be free.
        for (const char *t :
             {"BD_CLIEN", "BD_PROVE", "BD_OBREROS", "BD_BANCS", "BD_SUBCUENTAS", "BD_FACCLIEN", "BD_FACPROVE",
              "BD_VTOS", "PROYECT", "BD_PERSONAL", "BD_PRESENCIA", "BD_MOVSALMACENCAB", "BD_PEDIDOSCAB"})
            db().execute(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    }
}

// Edit and delete need the record's lock, viewing does not. That is why two messages and one form
// in "VER" mode are expected from three clicks.
TEST_F(Ventanas, ARecordAnotherWorkstationEditsCanBeViewedButNotEditedOrDeleted)
{
    for (const Ventana &v : ventanas) {
        SCOPED_TRACE(v.nombre);
        fila(v.tipo, 1, QStringLiteral("Ocupado"));
        auto w = abrir(v);
        OtroPuestoMaestro otro(settings);
        // The other workstation must hold the record before the buttons are pressed. The assertion
        // matters: without the lock, the edit click would open a form the script does not expect.
        ASSERT_TRUE(otro.tomar(SubcuentasMaestros::Tabla(v.tipo), 1));
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Este registro está siendo modificado por otro usuario."));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Este registro está siendo modificado por otro usuario."));
        ficha(guion, v.ficha, [](TFormArchivosFicha &f) { EXPECT_EQ(f.modo(), QStringLiteral("VER")); });
        w->sbModificar->click();
        w->sbEliminar->click();
        w->sbVer->click();
        guion.verifyDone();
        otro.soltar();
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(SubcuentasMaestros::Tabla(v.tipo))), 1);
    }
}

// Follows one window through edit, new and view, checking after each form which row is current.
// Row 2 of 3 is used because it is neither the first nor the last, so a jump to either end would
// be noticed.
TEST_F(Ventanas, TheListComesBackOnTheRecordAfterAFormAndOnTheFirstRowWhenItIsGone)
{
    for (const Ventana &v : ventanas) {
        SCOPED_TRACE(v.nombre);
        const QString tabla = SubcuentasMaestros::Tabla(v.tipo);
        // What each record form requires before it saves.
        QVariantMap completa{{"NIF", "B1"}};
        if (v.tipo == TipoMaestro::Obrero)
            completa.insert(QStringLiteral("SUELDO"), 1000.0);
        for (int n = 1; n <= 3; ++n)
            fila(v.tipo, n, QStringLiteral("Ficha %1").arg(n), completa);
        auto w = abrir(v);
        ir(*w, 2);
        DialogScript guion;
        ficha(guion, v.ficha, [](TFormArchivosFicha &f) {
            EXPECT_EQ(f.modo(), QStringLiteral("EDITAR"));
            auto *nom = f.findChild<QLineEdit *>(QStringLiteral("deNOM"));
            nom->setText(QStringLiteral("Cambiada"));
            // QLineEdit emits textEdited only for typing, not for setText(), so the signal is sent
            // by hand to let the form see the change as a user's.
            emit nom->textEdited(nom->text());
            f.bbAceptar->click();
        });
        w->sbModificar->click();
        EXPECT_EQ(w->NReg_Actual(), 2);
        EXPECT_EQ(w->qrArchivos->field("NOM").asString().toStdString(), "Cambiada");
        // "Nuevo" comes back on the row it left, not on the new record.
        ficha(guion, v.ficha, {});
        w->sbNuevo->click();
        EXPECT_EQ(w->NReg_Actual(), 2);
        // Another workstation deletes the record: the form says so, the list drops it.
        db().execute(db::SqlStatement(QStringLiteral("DELETE FROM %1 WHERE NREG = 2").arg(tabla)));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("ha sido eliminada o modificada por otro usuario"));
        w->sbVer->click();
        guion.verifyDone();
        EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 3}));
        EXPECT_EQ(w->NReg_Actual(), 1);
    }
}

// Two workstations: what the other one adds, changes or deletes shows on F5 ("Actualizar") and
// when the window is active again, back on the row it was on while that row is still there.
TEST_F(Ventanas, TheListIsReadAgainOnF5AndWhenTheWindowIsActiveAgain)
{
    // A second connection to the same data, kept open while the four windows are tested in turn.
    OtroPuestoMaestro otro(settings);
    for (const Ventana &v : ventanas) {
        SCOPED_TRACE(v.nombre);
        const QString tabla = SubcuentasMaestros::Tabla(v.tipo);
        // Runs a statement as the other workstation, with %1 replaced by the current window's
        // table.
        const auto enOtro = [&](const QString &sql) { otro.conexion->execute(db::SqlStatement(sql.arg(tabla))); };
        for (int n = 1; n <= 3; ++n)
            fila(v.tipo, n, QStringLiteral("Ficha %1").arg(n));
        auto w = abrir(v);
        ASSERT_TRUE(w->opActualizar);
        EXPECT_EQ(w->opActualizar->shortcut(), QKeySequence(Qt::Key_F5));
        EXPECT_EQ(w->opActualizar->text(), QStringLiteral("Actualizar"));
        EXPECT_TRUE(w->popLista->actions().contains(w->opActualizar));
        ir(*w, 2);

        fila(v.tipo, 4, QStringLiteral("Ficha 4"));
        enOtro(QStringLiteral("UPDATE %1 SET NOM = 'Cambiada' WHERE NREG = 2"));
        enOtro(QStringLiteral("DELETE FROM %1 WHERE NREG = 3"));
        EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 2, 3})); // as read before
        // One refresh has to show three changes at once: 4 added, 2 renamed and 3 deleted, giving
        // {1, 2, 4}, with record 2 still current.
        w->opActualizar->trigger();
        EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 2, 4}));
        EXPECT_EQ(w->NReg_Actual(), 2);
        EXPECT_EQ(w->qrArchivos->field("NOM").asString(), QStringLiteral("Cambiada"));
        EXPECT_TRUE(w->TextoPanel(3).endsWith(QLatin1String(": 3")));

        // Active again after another window: read again; the current row gone, a neighbour.
        enOtro(QStringLiteral("DELETE FROM %1 WHERE NREG = 2"));
        // Two activations in a row, as when focus moves quickly between windows, must end in the
        // same state as one. processEvents() then runs whatever reading was left queued before the
        // list is compared.
        for (int vez = 0; vez < 2; ++vez) {
            QEvent activa(QEvent::WindowActivate);
            QCoreApplication::sendEvent(w.get(), &activa);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 4}));
        // Either remaining row will do as the neighbour; the list just must not be left without a
        // current record.
        EXPECT_NE(w->NReg_Actual(), 0);
        EXPECT_TRUE(w->TextoPanel(3).endsWith(QLatin1String(": 2")));

        // A list the code is walking is left alone.
        enOtro(QStringLiteral("DELETE FROM %1 WHERE NREG = 4"));
        // Disabled controls mean that some code is going through the rows, and a refresh would
        // move the cursor under it. The request is dropped, not postponed: after enableControls()
        // the list still holds row 4, already deleted in the database.
        w->qrArchivos->disableControls();
        w->opActualizar->trigger();
        w->qrArchivos->enableControls();
        EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 4}));
        w->close();
        enOtro(QStringLiteral("DELETE FROM %1"));
    }
}

// Goes through the whole list and not just the current row, and checks three outcomes: a message
// sent, no mail program, and no address at all.
TEST_F(Ventanas, EMailingWritesToEveryListedAddressAsPlainRecipients)
{
    CorreoGrabado correo;
    for (const Ventana &v : ventanas) {
        SCOPED_TRACE(v.nombre);
        // The workers' table names its address column differently from the other three.
        const QString campo = v.tipo == TipoMaestro::Obrero ? QStringLiteral("EMAIL") : QStringLiteral("MAIL");
        fila(v.tipo, 1, QStringLiteral("Uno"), {{campo, "uno@obra.es"}});
        // No address, so it is skipped silently; it also serves as the only row left in the last
        // part of the test.
        fila(v.tipo, 2, QStringLiteral("Dos"));
        fila(v.tipo, 3, QStringLiteral("Tres"), {{campo, "tres@obra.es"}});
        // A space and an option-like word after the address make it unfit as a recipient. It must
        // be shown to the user and left out, while the other addresses are still written to.
        fila(v.tipo, 4, QStringLiteral("Cuatro"), {{campo, "x@y.es -oProxyCommand=evil"}});
        auto w = abrir(v);
        // Collecting the addresses moves through the rows. Starting on 3, which is row 2 counted
        // from zero, shows that the position is restored.
        ir(*w, 3);
        correo.enviados.clear();
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("-oProxyCommand=evil"));
        w->opMailing->trigger();
        guion.verifyDone();
        ASSERT_EQ(correo.enviados.size(), 1);
        EXPECT_EQ(correo.enviados[0].to, QStringList({"uno@obra.es", "tres@obra.es"}));
        EXPECT_TRUE(correo.enviados[0].subject.isEmpty());
        EXPECT_TRUE(correo.enviados[0].attachments.isEmpty());
        EXPECT_EQ(w->NReg_Actual(), 3) << "the grid returns to the row that was current";
        EXPECT_EQ(w->grArchivos->focusedRow(), 2);

        // No mail program: the user is told.
        correo.hay = false;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("-oProxyCommand=evil"));
        guion.answerMessage(ui::Answer::Ok,
                            QStringLiteral("No se encontro ningun servicio de correo instalado en el sistema."));
        w->opMailing->trigger();
        // Put back before the next step, so that the message expected there can only come from the
        // missing addresses.
        correo.hay = true;
        // A list with no address at all.
        w->qrArchivos->close();
        db().execute(
            db::SqlStatement(QStringLiteral("DELETE FROM %1 WHERE NREG <> 2").arg(SubcuentasMaestros::Tabla(v.tipo))));
        w->qrArchivos->open();
        guion.answerMessage(ui::Answer::Ok,
                            QStringLiteral("No hay ninguna dirección de correo en la lista de %1 seleccionados. ")
                                .arg(QLatin1String(v.plural)));
        w->opMailing->trigger();
        guion.verifyDone();
        // Still the one message from the first run; neither of the two later attempts may have
        // sent anything.
        EXPECT_EQ(correo.enviados.size(), 1);
        db().execute(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(SubcuentasMaestros::Tabla(v.tipo))));
    }
}

// Each export writes a file and then opens it through the desktop, so the recorded paths tell both
// where the file went and that it was opened.
TEST_F(Ventanas, TheGridIsExportedToTheWindowsFileInExcelAndHtml)
{
    QStringList abiertos;
    sys::setDesktopOpener([&](const QString &p) {
        abiertos << p;
        return true;
    });
    for (const Ventana &v : ventanas) {
        SCOPED_TRACE(v.nombre);
        fila(v.tipo, 1, QStringLiteral("Exportado S.A."));
        auto w = abrir(v);
        w->opExportarExcel->trigger();
        w->opExportarHTML->trigger();
        const QString base = sys::ProgramFolder::filePath(u"Exportar") + u'/' + QLatin1String(v.exportacion);
        // ASSERT, since the two entries are read by index below, in the order of the triggers:
        // Excel first, HTML second.
        ASSERT_EQ(abiertos.size(), 2);
        EXPECT_EQ(abiertos[0].toStdString(), (base + QStringLiteral(".xlsx")).toStdString());
        EXPECT_EQ(abiertos[1].toStdString(), (base + QStringLiteral(".html")).toStdString());
        EXPECT_GT(QFileInfo(abiertos[0]).size(), 0);
        QFile html(abiertos[1]);
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("Exportado S.A.")));
        // An existing file is replaced only when the user says so.
        DialogScript guion;
        // The question is recognised by the file name it contains. After "no", the file must not
        // be opened either, so the count stays at 2.
        guion.answerMessage(ui::Answer::No, QFileInfo(abiertos[0]).fileName());
        w->opExportarExcel->trigger();
        guion.verifyDone();
        EXPECT_EQ(abiertos.size(), 2);
        abiertos.clear();
    }
}

// The callbacks change the table while the editor is open, as its user would, and the window has
// to rebuild its tabs when the editor returns.
TEST_F(Ventanas, TheTypesEditorRebuildsTheTabsAndKeepsTheOneShown)
{
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('AD', 'Administración')"));
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('PR', 'Particulares')"));
    fila(TipoMaestro::Cliente, 1, QStringLiteral("Ayuntamiento"), {{"SECTOR", "AD"}});
    fila(TipoMaestro::Cliente, 2, QStringLiteral("Gómez"), {{"SECTOR", "PR"}});
    auto w = abrir(ventanas[0]);
    // Tab 2 is Particulares (PR) for now; the insert below moves it.
    w->pcClasificacion->setCurrentIndex(2);
    ASSERT_EQ(claves(*w->qrArchivos), QList<int>({2}));
    DialogScript guion;
    guion.answerDialog(
        [this](QDialog *d) {
            // EM falls between AD and PR, so Empresas takes index 2 and Particulares moves to 3.
            // Keeping the old index would show the wrong type; the window has to find the tab
            // again by its type.
            db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('EM', 'Empresas')"));
            return int(d->result());
        },
        QStringLiteral("FormArchivosClientesTipos"));
    w->sbTipos->click();
    ASSERT_EQ(w->pcClasificacion->count(), 4);
    EXPECT_EQ(w->pcClasificacion->tabText(2), QStringLiteral("Empresas"));
    EXPECT_EQ(w->pcClasificacion->tabText(w->pcClasificacion->currentIndex()), QStringLiteral("Particulares"));
    EXPECT_EQ(claves(*w->qrArchivos), QList<int>({2}));
    // The type shown is gone: the list goes back to all customers.
    guion.answerDialog(
        [this](QDialog *d) {
            // Removes the type whose tab is current. There is nothing to return to, so the window
            // falls back to tab 0 and lists both customers, including number 2, whose SECTOR still
            // says PR.
            db().execute(db::SqlStatement("DELETE FROM BD_SECTOR WHERE SECTOR = 'PR'"));
            return int(d->result());
        },
        QStringLiteral("FormArchivosClientesTipos"));
    w->sbTipos->click();
    guion.verifyDone();
    EXPECT_EQ(w->pcClasificacion->currentIndex(), 0);
    EXPECT_EQ(claves(*w->qrArchivos), QList<int>({1, 2}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivo de Clientes. Todos los clientes. "));

    // The suppliers' editor is the supplier types of the parameter table.
    auto p = abrir(ventanas[1]);
    guion.answerDialog(
        [this](QDialog *d) {
            // Group 2, family 1 is what the supplier tabs are read from; detail 5 therefore gives
            // a second tab with data "ts5".
            db().execute(db::SqlStatement(
                "INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES (2, 1, 5, 'Áridos')"));
            return int(d->result());
        },
        QStringLiteral("FormArchivosProveedoresTipos"));
    p->sbTipos->click();
    guion.verifyDone();
    ASSERT_EQ(p->pcClasificacion->count(), 2);
    EXPECT_EQ(p->pcClasificacion->tabData(1).toString(), QStringLiteral("ts5"));
}

// Checks the link between a menu action, the window it creates and the global function that
// returns the open instance.
TEST_F(Ventanas, TheMenuOpensEachWindowAsItsGlobalInstance)
{
    // The registry is shared by the whole process; it is emptied first so that the lookups can
    // only find what Registrar_Modulos_Maestros() adds.
    core::RegistroModulos::Vaciar();
    Registrar_Modulos_Maestros();
    struct Caso {
        const char *accion, *objeto;
        // Returns the open window, or null when there is none; it does not create one.
        std::function<QWidget *()> global;
    };
    const Caso casos[] = {
        {"ClientsAct", "FormArchivosClientes", [] { return FormArchivosClientes(); }},
        {"Proveedores", "FormArchivosProveedores", [] { return FormArchivosProveedores(); }},
        {"TrabajadoresAct", "FormArchivosObreros", [] { return FormArchivosObreros(); }},
        {"BancsAct", "FormArchivosBancos", [] { return FormArchivosBancos(); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.accion);
        const core::Modulo *m = core::RegistroModulos::Buscar(QLatin1String(c.accion));
        ASSERT_TRUE(m && m->crear);
        QWidget *w = m->crear();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->objectName(), QLatin1String(c.objeto));
        EXPECT_EQ(c.global(), w);
        // The windows made by abrir() have this switched off. One opened from the menu has no
        // owner that would delete it, so it must keep the attribute.
        EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose)) << "the window frees itself when closed";
        // Destroying the window must also clear the global instance; otherwise the next call would
        // hand out a dangling pointer.
        delete w;
        EXPECT_EQ(c.global(), nullptr);
    }
    core::RegistroModulos::Vaciar();
}
