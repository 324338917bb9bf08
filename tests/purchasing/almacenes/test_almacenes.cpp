/*
 * Drives the warehouse screens as a user would, against the test database: the record form, the
 * list, the picker and the menu action that opens the list. A modal form blocks its caller, so
 * each test first queues in a DialogScript what the user will do and which messages will appear,
 * then makes the call and ends with verifyDone. Rows are prepared and read back with plain SQL, so
 * a result is judged by what the table holds as well as by what the form shows. OtroPuestoMaestro
 * plays a second workstation, taking record locks or changing rows over its own connection.
 */
#include "purchasing/almacenes/tformalmacenes.h"
#include "purchasing/almacenes/tformalmacenesficha.h"
#include "purchasing/almacenes/tformseleccionalmacen.h"
#include "purchasing/moduloscompras.h"

#include "core/ajustes/configuracion.h"
#include "core/menu/registromodulos.h"
#include "core/menu/tfrm_menu.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/flashbanner.h"

#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include "../enpantalla.h"
#include "dialogscript.h"
#include "languagecheck.h"
#include "windowcheck.h"
#include "fichasfixture.h"
#include "proyectofixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QToolButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

// Expected both when the record form is asked to edit and when the list is asked to delete a
// warehouse whose lock is held elsewhere.
const QString Ocupado = QStringLiteral("Este registro está siendo modificado por otro usuario.");

// Common ground for the list and picker fixtures further down, which derive from it. It adds no
// rows by itself: a test starts with the warehouses it inserts.
class Almacenes : public ProyectoTest {
protected:
    // The address is the same for every row, so the list's joined text can be foretold: street,
    // then postcode and town, then province give "Calle Mayor 3. 25001 Lleida. Lleida."
    void almacen(const QString &codigo, const QString &descripcion, bool eliminado = false)
    {
        db::SqlStatement s("INSERT INTO BD_ALMACENES (ALMACEN, DESC_ALMACEN, ALMACEN_DIR, ALMACEN_POB, ALMACEN_CP, "
                           "ALMACEN_PRV, ALMACEN_TELF, ELIMINADO) VALUES (:a, :d, 'Calle Mayor 3', 'Lleida', '25001', "
                           "'Lleida', '973000000', :e)");
        db().execute(s.bind("a", codigo).bind("d", descripcion).bind("e", eliminado));
    }
    // The statement must name its one parameter :1, because the code is bound under the name "1".
    QVariant valor(const QString &sql, const QString &codigo)
    {
        return db().scalar(db::SqlStatement(sql).bind("1", codigo));
    }
    // Counts rows marked ELIMINADO too, so a warehouse that was only marked still counts and one
    // really deleted does not.
    int almacenes() { return db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_ALMACENES")).toInt(); }
    // The menu's strip looks for the company's logos in the program folder.
    static void logos()
    {
        for (const char *logo : {"LogoEmpresa.jpg", "LogoRecibo.jpg"}) {
            // One byte is enough here: the files have to exist, and their content is no picture.
            QFile f(QDir(programFolder()).filePath(QLatin1String(logo)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }
    // The program's registration, and the menu's action as a user clicks it.
    void registrarYAbrir()
    {
        // The logo files must be in place before the menu is built.
        logos();
        purchasing::Registrar_Modulos_Compras();
        {
            // The inner block destroys the menu before the module registry is emptied below.
            core::TFrm_Menu menu;
            core::Cargar_Configuracion();
            // Access is applied after the configuration is loaded, and only then is the action's
            // enabled state worth checking.
            menu.Aplicar_Accesos();
            ASSERT_TRUE(menu.accion(QStringLiteral("AlmacenesAct"))->isEnabled());
            menu.ejecutar(QStringLiteral("AlmacenesAct"));
            QWidget *abierta = nullptr;
            // The action hands back no window, so the list is looked up among the top-level
            // widgets by object name. Asking for a visible one skips a closed list that has not
            // been destroyed yet.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("FormAlmacenes") && w->isVisible())
                    abierta = w;
            ASSERT_TRUE(abierta);
            EXPECT_EQ(abierta->windowTitle(), QStringLiteral("Archivo de Almacenes"));
            abierta->close();
            // No event loop runs between here and the end of the block, so a deletion posted by
            // the close is carried out now, while the menu still exists.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The registry outlives the menu; emptying it lets the next test register its modules from
        // scratch.
        core::RegistroModulos::Vaciar();
    }
    QString descripcion(const QString &codigo)
    {
        return valor(QStringLiteral("SELECT DESC_ALMACEN FROM BD_ALMACENES WHERE ALMACEN = :1"), codigo).toString();
    }

    // Runs the record through `operacion`; `usuario` plays the user on the open form, `luego`
    // queues the answers to the messages it shows.
    template <class Operacion>
    auto ficha(Operacion &&operacion, const std::function<void(TFormAlmacenesFicha &)> &usuario,
               const std::function<void(DialogScript &)> &luego = {})
    {
        DialogScript guion;
        // Queued before the operation runs, since the operation does not return until the form is
        // closed.
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormAlmacenesFicha *>(d);
                EXPECT_TRUE(f);
                // EXPECT_TRUE records a failed cast but does not stop the handler, so the pointer
                // is tested again before use.
                if (f)
                    usuario(*f);
                // The result is the one left by the buttons the user clicked; the script adds no
                // verdict of its own.
                return d->result();
            },
            QStringLiteral("FormAlmacenesFicha"));
        if (luego)
            luego(guion);
        // The value is stored and returned, so the operation must yield one. Callers whose action
        // returns nothing end their lambda with return 0.
        auto r = operacion();
        guion.verifyDone();
        return r;
    }
};

// One refused input: caso labels the failure trace, and mensaje is the exact UTF-8 text expected,
// trailing blank included.
struct Rechazo {
    const char *caso;
    const char *codigo;
    const char *descripcion;
    const char *mensaje;
};

// The rows also pin the order of the checks. Four blanks are told as a missing code, not as blanks
// inside one. "A B1" and "ABC " both have four characters, so only the blank check can refuse
// them; were "ABC " trimmed first, it would get the length message instead. "al01" clashes with
// AL01 because the code is compared in upper case.
const Rechazo rechazos[] = {
    {"no code", "", "Central", "Debe indicar código y descripción de almacén. "},
    {"blank code", "    ", "Central", "Debe indicar código y descripción de almacén. "},
    {"no description", "AL09", "  ", "Debe indicar código y descripción de almacén. "},
    {"blank inside", "A B1", "Central", "El código de almacén no permite espacios en blanco. "},
    {"blank at the end", "ABC ", "Central", "El código de almacén no permite espacios en blanco. "},
    {"three characters", "ABC", "Central", "El código de almacén debe tener 4 caracteres. "},
    {"existing code", "AL01", "Otro", "Ya existe otro almacén con el mismo código en la base de datos."},
    {"existing code typed in lower case", "al01", "Otro",
     "Ya existe otro almacén con el mismo código en la base de datos."},
};

} // namespace

TEST_F(Almacenes, EachRefusalOfANewWarehouseIsToldAndStoresNothing)
{
    // Gives the last two cases a code to clash with, and a description that must survive them.
    almacen(QStringLiteral("AL01"), QStringLiteral("Central"));
    for (const Rechazo &r : rechazos) {
        SCOPED_TRACE(r.caso);
        const bool guardado = ficha([] { return TFormAlmacenesFicha::Nuevo_Almacen(); },
                                    [&](TFormAlmacenesFicha &f) {
                                        escribir(&f, "deALMACEN", QString::fromUtf8(r.codigo));
                                        escribir(&f, "deDESC_ALMACEN", QString::fromUtf8(r.descripcion));
                                        // The refusal message appears during this click and is
                                        // answered by the script; the checks below run once it has
                                        // been dismissed.
                                        f.bbAceptar->click();
                                        // The record stays as typed.
                                        EXPECT_TRUE(f.isVisible());
                                        EXPECT_EQ(f.qrFicha->state(), db::Dataset::State::Insert);
                                        EXPECT_EQ(caja(&f, "deDESC_ALMACEN"), QString::fromUtf8(r.descripcion));
                                        EXPECT_TRUE(f.bbAceptar->isEnabled());
                                        // A refusal leaves the form open, so Cancel is what ends
                                        // each case.
                                        f.bbCancelar->click();
                                    },
                                    [&](DialogScript &g) {
                                        // Queued after the form's handler but before the form
                                        // opens, because the message is shown while that handler
                                        // is still running.
                                        g.answerMessage(ui::Answer::Ok, QString::fromUtf8(r.mensaje));
                                    });
        EXPECT_FALSE(guardado);
        EXPECT_EQ(almacenes(), 1);
        // Guards against "Otro" being written over the existing AL01, which the row count alone
        // would not show.
        EXPECT_EQ(descripcion(QStringLiteral("AL01")), QStringLiteral("Central"));
    }
}

TEST_F(Almacenes, NewWarehousesFollowOneAnotherInUpperCaseWithTheBannerFlashing)
{
    const bool guardado = ficha([] { return TFormAlmacenesFicha::Nuevo_Almacen(); }, [&](TFormAlmacenesFicha &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Creando fichas de almacén..."));
        EXPECT_EQ(f.modo(), QStringLiteral("NUEVO"));
        EXPECT_FALSE(f.deALMACEN->isReadOnly());
        EXPECT_EQ(f.paCreada->text(), QStringLiteral("Ficha de almacén creada"));
        EXPECT_TRUE(f.paCreada->isHidden());
        // Created before the first save so that the banner's first appearance is recorded too.
        Destellos destellos(f.paCreada);
        // Neither code is typed wholly in upper case: "al02" must be stored as AL02 and "Nave" as
        // NAVE, while the description keeps its letters as typed.
        for (const char *codigo : {"al02", "Nave"}) {
            escribir(&f, "deALMACEN", QLatin1String(codigo));
            escribir(&f, "deDESC_ALMACEN", QStringLiteral("Almacén ") + QLatin1String(codigo));
            escribir(&f, "deALMACEN_POB", QStringLiteral("Girona"));
            f.bbAceptar->click();
            // The next empty record follows at once, the code box focused.
            EXPECT_EQ(f.qrFicha->state(), db::Dataset::State::Insert);
            EXPECT_EQ(caja(&f, "deALMACEN"), QString());
            EXPECT_EQ(caja(&f, "deDESC_ALMACEN"), QString());
            EXPECT_EQ(f.focusWidget(), f.deALMACEN);
        }
        EXPECT_TRUE(f.paCreada->isFlashing());
        // The banner goes on flashing after the click has returned, so the recorded steps are
        // complete only when it stops. From the first save to the end they make two pairs of show
        // and hide, although both saves came before this wait.
        esperar([&] { return !f.paCreada->isFlashing(); });
        EXPECT_EQ(destellos.pasos, (QStringList{"show", "hide", "show", "hide"}));
        // The third one is left unsaved.
        escribir(&f, "deALMACEN", QStringLiteral("AL03"));
        escribir(&f, "deDESC_ALMACEN", QStringLiteral("Sin guardar"));
        f.bbCancelar->click();
    });
    // Cancel closed the form, yet the answer is true: it tells whether a warehouse was stored
    // while the form was open, not how the form was left.
    EXPECT_TRUE(guardado);
    QSqlQuery q = db().exec(
        db::SqlStatement("SELECT ALMACEN, DESC_ALMACEN, ALMACEN_POB, ELIMINADO FROM BD_ALMACENES ORDER BY ALMACEN"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("AL02"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Almacén al02"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Girona"));
    // Checked before the value, since a NULL would also read as false.
    EXPECT_FALSE(q.value(3).isNull());
    EXPECT_FALSE(q.value(3).toBool());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("NAVE"));
    // AL03 would sort between the other two, and a third row of any code would show here: the
    // cancelled record left nothing behind.
    EXPECT_FALSE(q.next());
}

TEST_F(Almacenes, TheNotesHoldAtMostTheirColumnsWidth)
{
    ficha([] { return TFormAlmacenesFicha::Nuevo_Almacen(); }, [&](TFormAlmacenesFicha &f) {
        escribir(&f, "deALMACEN", QStringLiteral("AL04"));
        escribir(&f, "deDESC_ALMACEN", QStringLiteral("Notas largas"));
        // The box itself cuts 300 characters down to 255 as soon as the text is set, before
        // anything is saved, so the user sees what will be stored.
        f.deNOTAS_ALMACEN->setPlainText(QString(300, u'n'));
        EXPECT_EQ(f.deNOTAS_ALMACEN->toPlainText().size(), 255);
        f.bbAceptar->click();
        // Accepting a new warehouse brings up the next empty record, so Cancel is needed to leave
        // the form.
        f.bbCancelar->click();
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT NOTAS_ALMACEN FROM BD_ALMACENES WHERE ALMACEN = :1"), QStringLiteral("AL04"))
                  .toString(),
              QString(255, u'n'));
}

TEST_F(Almacenes, EditingStoresTheChangesUnderTheRecordsLockAndKeepsTheCode)
{
    almacen(QStringLiteral("AL01"), QStringLiteral("Central"));
    // Unlike a new record, an edited one is finished by Accept alone: no Cancel follows, and the
    // call answers true.
    const bool guardado = ficha([] { return TFormAlmacenesFicha::Editar_Almacen(QStringLiteral("AL01")); },
                                [&](TFormAlmacenesFicha &f) {
                                    EXPECT_EQ(f.windowTitle(), QStringLiteral("Editando ficha de almacén..."));
                                    EXPECT_TRUE(f.deALMACEN->isReadOnly());
                                    EXPECT_EQ(f.focusWidget(), f.deDESC_ALMACEN);
                                    EXPECT_EQ(caja(&f, "deALMACEN_DIR"), QStringLiteral("Calle Mayor 3"));
                                    // Another workstation is kept out while the form is open.
                                    OtroPuestoMaestro otro(settings);
                                    // The lock is tried on the same table, key column and code the
                                    // form is editing, so a refusal can only come from the open
                                    // form.
                                    EXPECT_FALSE(otro.tomar(QStringLiteral("BD_ALMACENES"), QStringLiteral("ALMACEN"),
                                                            {QStringLiteral("AL01")}));
                                    escribir(&f, "deDESC_ALMACEN", QStringLiteral("Central nueva"));
                                    escribir(&f, "deALMACEN_DIR", QStringLiteral("Avenida 9"));
                                    f.bbAceptar->click();
                                });
    EXPECT_TRUE(guardado);
    EXPECT_EQ(descripcion(QStringLiteral("AL01")), QStringLiteral("Central nueva"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ALMACEN_DIR FROM BD_ALMACENES WHERE ALMACEN = :1"), QStringLiteral("AL01"))
                  .toString(),
              QStringLiteral("Avenida 9"));
    // Released when the form closed.
    OtroPuestoMaestro otro(settings);
    // Taken by a fresh workstation object; the one used inside the handler ended with it.
    EXPECT_TRUE(otro.tomar(QStringLiteral("BD_ALMACENES"), QStringLiteral("ALMACEN"), {QStringLiteral("AL01")}));
}

TEST_F(Almacenes, EditingIsRefusedWhileAnotherWorkstationHoldsTheWarehouse)
{
    almacen(QStringLiteral("AL01"), QStringLiteral("Central"));
    OtroPuestoMaestro otro(settings);
    // The lock must be held before the edit is tried, so a failure here ends the test rather than
    // letting the form open with nobody to answer it.
    ASSERT_TRUE(otro.tomar(QStringLiteral("BD_ALMACENES"), QStringLiteral("ALMACEN"), {QStringLiteral("AL01")}));
    DialogScript guion;
    // Only a message is queued and no form: the refusal has to come before the record is shown.
    guion.answerMessage(ui::Answer::Ok, Ocupado);
    EXPECT_FALSE(TFormAlmacenesFicha::Editar_Almacen(QStringLiteral("AL01")));
    guion.verifyDone();
}

TEST_F(Almacenes, ViewingShowsTheWarehouseReadOnlyAndWritesNothing)
{
    almacen(QStringLiteral("AL01"), QStringLiteral("Central"));
    ficha(
        [] {
            // Viewing returns nothing, so a dummy value is handed to ficha.
            TFormAlmacenesFicha::Consultar_Almacen(QStringLiteral("AL01"));
            return 0;
        },
        [&](TFormAlmacenesFicha &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Consultado ficha de almacén..."));
            EXPECT_TRUE(f.bbAceptar->isHidden());
            EXPECT_TRUE(f.deALMACEN->isReadOnly());
            EXPECT_EQ(f.focusWidget(), f.deDESC_ALMACEN);
            EXPECT_EQ(caja(&f, "deDESC_ALMACEN"), QStringLiteral("Central"));
            // The text is pushed into the box in spite of its being read-only, to show that even
            // then the dataset does not go into edit mode.
            escribir(&f, "deDESC_ALMACEN", QStringLiteral("Cambiado"));
            EXPECT_FALSE(f.qrFicha->isEditing());
            f.bbCancelar->click();
        });
    EXPECT_EQ(descripcion(QStringLiteral("AL01")), QStringLiteral("Central"));
}

TEST_F(Almacenes, AWarehouseGoneMeanwhileIsToldAndNoFormIsShown)
{
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("La ficha a la que intenta acceder ha sido eliminada"));
    // No row with this code was ever inserted, which to the form is the same as one deleted since
    // the list was read.
    EXPECT_FALSE(TFormAlmacenesFicha::Editar_Almacen(QStringLiteral("NADA")));
    guion.verifyDone();
}

// ---------------------------------------------------------------- the list

class ListaAlmacenes : public Almacenes {
protected:
    // The codes go in as BB02, AA01, CC03, so a list in insertion order would not pass for one
    // sorted by code.
    void SetUp() override
    {
        Almacenes::SetUp();
        // A fatal failure in the base only ends the base's own SetUp, so it is tested here before
        // the database is used.
        if (HasFatalFailure())
            return;
        almacen(QStringLiteral("BB02"), QStringLiteral("Segundo"));
        almacen(QStringLiteral("AA01"), QStringLiteral("Primero"));
        almacen(QStringLiteral("CC03"), QStringLiteral("Tercero"));
    }
    void TearDown() override
    {
        // The list goes before the base takes the database down, as its dataset reads from there.
        // Deleting is harmless when no list was opened or a test has already deleted it, since the
        // pointer is then null.
        delete lista;
        Almacenes::TearDown();
    }
    // Each call makes a new list and forgets the former one. A test that opens several must delete
    // each before the next, as TearDown frees only the last.
    TFormAlmacenes &abrirLista()
    {
        lista = new TFormAlmacenes;
        lista->show();
        return *lista;
    }
    // The list stands on the warehouse.
    void en(const QString &codigo)
    {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well. The list must already be open.
        ASSERT_TRUE(lista->qrAlmacenes->locate(QStringLiteral("ALMACEN"), {codigo})) << codigo.toStdString();
    }
    // Becomes null when the form is destroyed, which is what lets a test delete the list ahead of
    // TearDown.
    QPointer<TFormAlmacenes> lista;
};

TEST_F(ListaAlmacenes, ListsTheWarehousesByCodeInTwoBandsWithTheirAddress)
{
    TFormAlmacenes &l = abrirLista();
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Archivo de Almacenes"));
    EXPECT_EQ(l.qrAlmacenes->recordCount(), 3);
    EXPECT_EQ(l.Almacen_Actual(), QStringLiteral("AA01"));
    // Texts are kept without trailing blanks.
    EXPECT_EQ(l.qrAlmacenes->field("Direccion").asString().toStdString(), "Calle Mayor 3. 25001 Lleida. Lleida.");
    EXPECT_EQ(l.grAlmacenes->bandAt(0).caption, QStringLiteral("Almacén"));
    EXPECT_EQ(l.grAlmacenes->bandAt(1).caption, QStringLiteral("Dirección y teléfono"));
    EXPECT_EQ(l.grAlmacenes->column(QStringLiteral("Direccion")).caption, QStringLiteral("Dirección"));
    l.qrAlmacenes->last();
    EXPECT_EQ(l.Almacen_Actual(), QStringLiteral("CC03"));
}

// Two workstations: what the other one adds, renames or deletes shows on F5, on the same row.
TEST_F(ListaAlmacenes, TheListShowsOnF5WhatAnotherWorkstationChanged)
{
    TFormAlmacenes &l = abrirLista();
    // Fatal, because the action is used through this pointer right below.
    ASSERT_TRUE(l.opActualizar);
    EXPECT_EQ(l.opActualizar->shortcut(), QKeySequence(Qt::Key_F5));
    ASSERT_NO_FATAL_FAILURE(en(QStringLiteral("BB02")));
    OtroPuestoMaestro otro(settings);
    otro.conexion->execute(db::SqlStatement("DELETE FROM BD_ALMACENES WHERE ALMACEN = 'AA01'"));
    otro.conexion->execute(db::SqlStatement("UPDATE BD_ALMACENES SET DESC_ALMACEN = 'Segundo nuevo' WHERE ALMACEN = 'BB02'"));
    otro.conexion->execute(db::SqlStatement("INSERT INTO BD_ALMACENES (ALMACEN, DESC_ALMACEN) VALUES ('DD04', 'Cuarto')"));
    EXPECT_EQ(l.qrAlmacenes->recordCount(), 3);
    l.opActualizar->trigger();
    // The row is found again by code and not by position: BB02 was second, and with AA01 gone it
    // is first.
    EXPECT_EQ(l.Almacen_Actual(), QStringLiteral("BB02"));
    EXPECT_EQ(l.qrAlmacenes->field("DESC_ALMACEN").asString(), QStringLiteral("Segundo nuevo"));
    // One warehouse went and one came, so the count stays at three and proves little; the two
    // searches below tell the old rows from the new.
    EXPECT_EQ(l.qrAlmacenes->recordCount(), 3);
    EXPECT_FALSE(l.qrAlmacenes->locate(QStringLiteral("ALMACEN"), {QStringLiteral("AA01")}));
    EXPECT_TRUE(l.qrAlmacenes->locate(QStringLiteral("ALMACEN"), {QStringLiteral("DD04")}));
}

TEST_F(ListaAlmacenes, AnEmptyFileRefusesEveryActionButNew)
{
    // Removes the rows SetUp added, before the list reads them.
    db().execute(db::SqlStatement("DELETE FROM BD_ALMACENES"));
    TFormAlmacenes &l = abrirLista();
    DialogScript guion;
    // The answers follow the order of the clicks. Viewing an empty file gives the same text as
    // modifying it; deleting has its own.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No existen almacenes para modificar en el archivo."))
        .answerMessage(ui::Answer::Ok, QStringLiteral("No existen almacenes para modificar en el archivo."))
        .answerMessage(ui::Answer::Ok, QStringLiteral("El archivo de almacenes está vacío."));
    l.sbVer->click();
    l.sbModificar->click();
    l.sbEliminar->click();
    guion.verifyDone();
}

TEST_F(ListaAlmacenes, ModifyingReopensTheListOnTheSameWarehouse)
{
    TFormAlmacenes &l = abrirLista();
    ASSERT_NO_FATAL_FAILURE(en(QStringLiteral("BB02")));
    ficha(
        [&] {
            // The click returns only when the record form has closed, so the list has already been
            // read again when it is checked below.
            l.sbModificar->click();
            return 0;
        },
        [&](TFormAlmacenesFicha &f) {
            EXPECT_EQ(caja(&f, "deALMACEN"), QStringLiteral("BB02"));
            escribir(&f, "deDESC_ALMACEN", QStringLiteral("Segundo bis"));
            f.bbAceptar->click();
        });
    EXPECT_EQ(l.Almacen_Actual(), QStringLiteral("BB02"));
    EXPECT_EQ(l.qrAlmacenes->field("DESC_ALMACEN").asString(), QStringLiteral("Segundo bis"));
}

TEST_F(ListaAlmacenes, AWarehouseAnotherWorkstationHoldsIsNeitherModifiedNorDeleted)
{
    TFormAlmacenes &l = abrirLista();
    ASSERT_NO_FATAL_FAILURE(en(QStringLiteral("BB02")));
    OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("BD_ALMACENES"), QStringLiteral("ALMACEN"), {QStringLiteral("BB02")}));
    DialogScript guion;
    // Deletion is refused with the same message and without its usual question, so the lock is
    // tried before the user is asked anything.
    guion.answerMessage(ui::Answer::Ok, Ocupado).answerMessage(ui::Answer::Ok, Ocupado);
    l.sbModificar->click();
    l.sbEliminar->click();
    guion.verifyDone();
    EXPECT_EQ(almacenes(), 3);
    // Once it lets go, the warehouse may be changed here.
    otro.soltar();
    // Opening the form is the proof here: it appears only if the lock could be taken. It is
    // cancelled at once, as nothing needs storing.
    ficha(
        [&] {
            l.sbModificar->click();
            return 0;
        },
        [&](TFormAlmacenesFicha &f) { f.bbCancelar->click(); });
}

TEST_F(ListaAlmacenes, NewReopensTheListOnItsFirstRow)
{
    TFormAlmacenes &l = abrirLista();
    ASSERT_NO_FATAL_FAILURE(en(QStringLiteral("CC03")));
    ficha(
        [&] {
            l.sbNuevo->click();
            return 0;
        },
        [&](TFormAlmacenesFicha &f) {
            escribir(&f, "deALMACEN", QStringLiteral("ZZ09"));
            escribir(&f, "deDESC_ALMACEN", QStringLiteral("Último"));
            f.bbAceptar->click();
            // Accept stored ZZ09 and moved on to an empty record; Cancel leaves that one and
            // returns to the list.
            f.bbCancelar->click();
        });
    EXPECT_EQ(l.qrAlmacenes->recordCount(), 4);
    // Neither the row the list stood on, CC03, nor the new ZZ09 is kept: after New the list starts
    // at the top.
    EXPECT_EQ(l.Almacen_Actual(), QStringLiteral("AA01"));
}

// One reason a warehouse may not be deleted: the statement that creates it and the message it must
// give.
struct Borrado {
    const char *caso;
    const char *sql; // what names the warehouse BB02
    const char *mensaje;
};

// The stock row holds a quantity of 0, so the mere existence of the row is enough to refuse. The
// two journal rows name BB02 on one side and "-" on the other, so each column is proved by itself.
const Borrado bloqueos[] = {
    {"removed mark", "UPDATE BD_ALMACENES SET ELIMINADO = TRUE WHERE ALMACEN = 'BB02'",
     "No puede eliminar un almacén que tenga proyectos guardados anteriormente. "},
    {"stock row",
     "INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockDisponible) VALUES ('BB02', 0, 1, 'M1', 0)",
     "No puede eliminar un almacén que tenga stocks asociados. "},
    {"journal origin",
     "INSERT INTO BD_STOCKSMOV (IdMov, IdMovLin, AlmacenOrigen, AlmacenDestino) VALUES (1, 1, 'BB02', '-')",
     "No puede eliminar un almacén que tenga stocks asociados. "},
    {"journal destination",
     "INSERT INTO BD_STOCKSMOV (IdMov, IdMovLin, AlmacenOrigen, AlmacenDestino) VALUES (1, 1, '-', 'BB02')",
     "No puede eliminar un almacén que tenga stocks asociados. "},
};

TEST_F(ListaAlmacenes, AWarehouseNamedByStockOrTheJournalOrMarkedRemovedIsNotDeleted)
{
    for (const Borrado &b : bloqueos) {
        SCOPED_TRACE(b.caso);
        // Run before the list is opened, so that the list reads the warehouse with the mark
        // already set.
        db().execute(db::SqlStatement(QString::fromLatin1(b.sql)));
        TFormAlmacenes &l = abrirLista();
        ASSERT_NO_FATAL_FAILURE(en(QStringLiteral("BB02")));
        DialogScript guion;
        // The question comes first and the refusal after a Yes: these conditions are examined only
        // once the user has confirmed.
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("Quiere eliminar el almacén seleccionado?"))
            .answerMessage(ui::Answer::Ok, QString::fromUtf8(b.mensaje));
        l.sbEliminar->click();
        guion.verifyDone();
        EXPECT_EQ(almacenes(), 3);
        EXPECT_EQ(l.Almacen_Actual(), QStringLiteral("BB02"));
        // Frees this round's list before the next one is opened; the member turns null by itself.
        delete lista;
        // Undoes whichever statement this round ran, so each case meets a warehouse with a single
        // reason against it. Clearing the mark on every row is right because SetUp adds them all
        // unmarked.
        for (const char *limpiar : {"DELETE FROM BD_STOCKS", "DELETE FROM BD_STOCKSMOV",
                                    "UPDATE BD_ALMACENES SET ELIMINADO = FALSE"})
            db().execute(db::SqlStatement(QLatin1String(limpiar)));
    }
}

TEST_F(ListaAlmacenes, DeletingAsksAndStandsOnTheWarehouseBefore)
{
    // Named only by a purchase order: it goes all the same.
    db().execute(db::SqlStatement("INSERT INTO BD_PEDIDOSCAB (IdPedido, Almacen) VALUES (1, 'CC03')"));
    TFormAlmacenes &l = abrirLista();
    ASSERT_NO_FATAL_FAILURE(en(QStringLiteral("CC03")));
    DialogScript guion;
    // After a No the row count must not change; the same script is then given the next answer.
    guion.answerMessage(ui::Answer::No, QStringLiteral("Quiere eliminar el almacén seleccionado?"));
    l.sbEliminar->click();
    EXPECT_EQ(almacenes(), 3);
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Quiere eliminar el almacén seleccionado?"));
    l.sbEliminar->click();
    guion.verifyDone();
    EXPECT_EQ(almacenes(), 2);
    // CC03 was the last of three, so the row before it is BB02.
    EXPECT_EQ(l.Almacen_Actual(), QStringLiteral("BB02"));
    // The first one leaves the list on the new first one.
    l.qrAlmacenes->first();
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Quiere eliminar el almacén seleccionado?"));
    l.sbEliminar->click();
    guion.verifyDone();
    // AA01 had no row before it, so the list falls to the one that took its place.
    EXPECT_EQ(l.Almacen_Actual(), QStringLiteral("BB02"));
    EXPECT_EQ(l.qrAlmacenes->recordCount(), 1);
}

// ---------------------------------------------------------------- the picker

class SeleccionAlmacen : public Almacenes {};

TEST_F(SeleccionAlmacen, OnAnEmptyFileNoCodeComesBackWhicheverButtonIsPressed)
{
    for (const char *boton : {"bbAceptar", "bbCancelar"}) {
        SCOPED_TRACE(boton);
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                d->findChild<QPushButton *>(QLatin1String(boton))->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionAlmacen"));
        // Starts with some text so that the check below shows the picker clears the description,
        // rather than leaving it as it was given.
        QString descripcion = QStringLiteral("x");
        EXPECT_EQ(TFormSeleccionAlmacen::Elegir_Almacen(descripcion), QString());
        EXPECT_EQ(descripcion, QString());
        guion.verifyDone();
    }
}

TEST_F(SeleccionAlmacen, ListsByDescriptionAndGivesTheFocusedWarehouse)
{
    // By code AA01 would come first; by description "Almacén sur" precedes "Zona norte", so the
    // picker must open on BB02 and one step forward reaches AA01.
    almacen(QStringLiteral("AA01"), QStringLiteral("Zona norte"));
    almacen(QStringLiteral("BB02"), QStringLiteral("Almacén sur"));
    for (bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar);
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *s = qobject_cast<TFormSeleccionAlmacen *>(d);
                EXPECT_EQ(s->windowTitle(), QStringLiteral("Selección de Almacén"));
                EXPECT_EQ(s->qrSeleccion->field("ALMACEN").asString(), QStringLiteral("BB02"));
                s->qrSeleccion->next();
                (aceptar ? s->bbAceptar : s->bbCancelar)->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionAlmacen"));
        QString descripcion;
        EXPECT_EQ(TFormSeleccionAlmacen::Elegir_Almacen(descripcion), aceptar ? QStringLiteral("AA01") : QString());
        // The description is filled in on Cancel too, so a caller has to judge by the returned
        // code, which is empty when nothing was chosen.
        EXPECT_EQ(descripcion, QStringLiteral("Zona norte"));
        guion.verifyDone();
    }
}

// Two workstations: a warehouse the other one deleted after the list was read is told, not
// chosen; the one chosen comes with its description as the database holds it now.
TEST_F(SeleccionAlmacen, AWarehouseDeletedOrRenamedElsewhereIsNotChosenFromTheOldList)
{
    almacen(QStringLiteral("AA01"), QStringLiteral("Almacén este"));
    almacen(QStringLiteral("BB02"), QStringLiteral("Zona norte"));
    OtroPuestoMaestro otro(settings);
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *s = qobject_cast<TFormSeleccionAlmacen *>(d);
            EXPECT_EQ(s->qrSeleccion->field("ALMACEN").asString(), QStringLiteral("AA01"));
            // Done while the picker is open, so its list still shows AA01 and the old name of
            // BB02.
            otro.conexion->execute(db::SqlStatement("DELETE FROM BD_ALMACENES WHERE ALMACEN = 'AA01'"));
            otro.conexion->execute(
                db::SqlStatement("UPDATE BD_ALMACENES SET DESC_ALMACEN = 'Zona norte nueva' WHERE ALMACEN = 'BB02'"));
            // The first Accept finds AA01 gone, shows the message and leaves the picker open.
            s->bbAceptar->click();
            EXPECT_TRUE(s->isVisible());
            // Nothing moves the row between the two clicks: after the failed choice the picker
            // itself stands on BB02, and this Accept takes it.
            s->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionAlmacen"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido localizar el registro."));
    QString descripcion;
    EXPECT_EQ(TFormSeleccionAlmacen::Elegir_Almacen(descripcion), QStringLiteral("BB02"));
    EXPECT_EQ(descripcion, QStringLiteral("Zona norte nueva"));
    guion.verifyDone();
}

// ---------------------------------------------------------------- on the screen

// The record in its three modes and the picker, on the widest warehouse, fit the screen in
// every language; KUVO_TEST_SHOTS=<folder> keeps a picture of each.
TEST_F(Almacenes, TheRecordAndThePickerFitTheScreenInEveryLanguage)
{
    // The name :d is bound once and fills description, street and town, all with the same 40
    // characters.
    db::SqlStatement ancho("INSERT INTO BD_ALMACENES (ALMACEN, DESC_ALMACEN, NOTAS_ALMACEN, ALMACEN_DIR, ALMACEN_POB, "
                           "ALMACEN_CP, ALMACEN_PRV, ALMACEN_TELF) VALUES ('WWWW', :d, :n, :d, :d, '88888', :p, :t)");
    // The texts are long runs of W and 8, a wide letter and a digit, so that a box or column too
    // narrow for a full value shows up.
    db().execute(ancho.bind("d", QString(40, u'W'))
                     .bind("n", QString(255, u'W'))
                     .bind("p", QString(30, u'W'))
                     .bind("t", QString(15, u'8')));
    // The script is made anew for each language, so every round has to use up its own four forms.
    enCadaIdioma([] {
        DialogScript guion;
        // The three handlers wait on the same form name and are told apart only by order, so the
        // calls below must go new, edit, view. The mode is captured by value because the handlers
        // run after the loop has ended.
        for (const char *modo : {"NUEVO", "EDITAR", "VER"})
            guion.answerDialog([modo](QDialog *d) { return revisarEnPantalla(d, QLatin1String(modo)); },
                               QStringLiteral("FormAlmacenesFicha"));
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d, QStringLiteral("lista")); },
                           QStringLiteral("FormSeleccionAlmacen"));
        TFormAlmacenesFicha::Nuevo_Almacen();
        TFormAlmacenesFicha::Editar_Almacen(QStringLiteral("WWWW"));
        TFormAlmacenesFicha::Consultar_Almacen(QStringLiteral("WWWW"));
        QString descripcion;
        TFormSeleccionAlmacen::Elegir_Almacen(descripcion);
        guion.verifyDone();
    });
}

// ---------------------------------------------------------------- the menu

TEST_F(Almacenes, TheMenuOpensTheFileWhileTheWarehousePartIsOpen)
{
    registrarYAbrir();
}

TEST_F(Almacenes, ALockedWarehousePartKeepsTheMenuActionOff)
{
    // The part is locked before the configuration is loaded and access applied, since that is when
    // the menu action gets its state.
    dm->Bloquear_Modulo(QStringLiteral("AutAlmacenes"), QStringLiteral("clave"));
    logos();
    purchasing::Registrar_Modulos_Compras();
    {
        // As in registrarYAbrir, the menu is destroyed before the registry is emptied.
        core::TFrm_Menu menu;
        core::Cargar_Configuracion();
        menu.Aplicar_Accesos();
        EXPECT_FALSE(menu.accion(QStringLiteral("AlmacenesAct"))->isEnabled());
    }
    core::RegistroModulos::Vaciar();
}
