/*
 * Drives the project form through its own buttons, tabs, boxes and list, and checks what the user
 * sees against the PROYECT table, the program's configuration and the registry. Two datasets run
 * through the tests: p() holds the record shown on the pages, cursor() the narrower list of
 * projects, and leaving the list moves the record to the chosen row. Messages and dialogs open
 * inside the click that causes them, so their answers are queued in a DialogScript beforehand and
 * verifyDone() checks afterwards that they were used. A second connection plays another
 * workstation that holds, adds, changes or deletes projects.
 */
#include "perfilfixture.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/registro.h"
#include "core/menu/registromodulos.h"
#include "core/lib/slkuvo.h"
#include "platform/db/memdataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/sys/desktop.h"
#include "projects/ficha/modulosproyectos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;

namespace {

using Perfil = PerfilTest;

// Reads back the project ids that the form remembers under the program's registry key.
int registro(const char *nombre)
{
    return core::LeerRegistroEntero(core::ClaveRegistroPrograma, QLatin1String(nombre));
}

} // namespace

// Each case starts from a valid new project and breaks a single field, so the message, the focus
// and the page can only come from the rule under test.
TEST_F(Perfil, EachFieldRuleRefusesBeforeAnythingIsWritten)
{
    struct Caso {
        const char *nombre;
        // Receives the test itself, because the lambdas in the table capture nothing.
        std::function<void(Perfil &)> romper;
        const char *mensaje;
        const char *foco; // the box that gets the focus; nullptr: the budget kind
    };
    // A currency of two blanks counts as empty. The surface is tried with -1, as 0 is accepted.
    // The kind and the customer are cleared in the dataset, the other fields through their boxes.
    const Caso casos[] = {
        {"codigo", [](Perfil &t) { t.teclear("CODPROY", {}); }, "Debe introducir el CÓDIGO del proyecto", "CODPROY"},
        {"descripcion", [](Perfil &t) { t.teclear("DESCRIP", {}); }, "Debe introducir la DESCRIPCIÓN del proyecto",
         "DESCRIP"},
        {"superficie", [](Perfil &t) { t.teclear("M2_CONSTR", QStringLiteral("-1")); },
         "Los M2 CONSTRUIDOS no pueden ser inferiores a cero", "M2_CONSTR"},
        {"moneda", [](Perfil &t) { t.teclear("MONEDA", QStringLiteral("  ")); }, "Debe introducir la MONEDA del proyecto",
         "MONEDA"},
        {"tipo", [](Perfil &t) { t.p().field("TipusPresupto").clear(); }, "Debe seleccionar el Tipo de Presupuesto",
         nullptr},
        {"cliente", [](Perfil &t) { t.p().field("PROP_NCONTABLE").clear(); },
         "Debe indicar la propiedad cliente asociada al proyecto", "PC_BFO"},
    };
    abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DialogScript guion;
        nuevoValido(guion);
        // Leaves the page of the offending fields, so that the refusal has to bring it back.
        ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
        c.romper(*this);
        guion.answerMessage(Answer::Ok, QString::fromUtf8(c.mensaje));
        ventana->bbAceptar->click();
        guion.verifyDone();
        EXPECT_EQ(p().state(), db::Dataset::State::Insert);
        EXPECT_EQ(ventana->pcPerfil->currentWidget(), ventana->tsDatosGenerales);
        QWidget *foco = c.foco ? ventana->campo(QLatin1String(c.foco)) : ventana->cbTipusPresupto;
        // Asks the window for its focus child, which Qt keeps even when the window is not the
        // active one.
        EXPECT_EQ(ventana->focusWidget(), foco);
        EXPECT_TRUE(ventana->bbAceptar->isEnabled());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PROYECT"), 0);
        // Drops the pending insert, so the next case starts in browse.
        ventana->bbCancelar->click();
    }
}

TEST_F(Perfil, ANewProjectIsSavedWithItsCustomerAndBecomesCurrent)
{
    abrir();
    EXPECT_TRUE(ventana->edProyecto->text().isEmpty());
    DialogScript guion;
    nuevoValido(guion);
    EXPECT_EQ(caja("CODPROY")->text(), QStringLiteral("OB1"));
    EXPECT_EQ(p().field("PROPIEDAD").asString(), QStringLiteral("Promociones Ebro"));
    EXPECT_EQ(p().field("Mail").asString(), QStringLiteral("obras@ebro.es"));
    teclear("M2_CONSTR", QStringLiteral("0")); // zero is a surface too
    // Only the digits are typed; the date box reads them as day, month and year.
    teclear("PRES_FECHA", QStringLiteral("15032024"));
    elegir(ventana->cbEstadoProyecto, 2);
    ventana->bbAceptar->click();
    guion.verifyDone();

    EXPECT_EQ(p().state(), db::Dataset::State::Browse);
    // Asked of the database with SQL and not of p(), to prove that the row was written.
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT PROP_NCONTABLE FROM PROYECT WHERE IDPROYECT = 1")),
              QStringLiteral("4300007"));
    EXPECT_EQ(contar("SELECT ESTADOPROYECTO FROM PROYECT WHERE IDPROYECT = 1"), 2);
    EXPECT_EQ(dm->Valor_SQL(db::SqlStatement("SELECT PRES_FECHA FROM PROYECT WHERE IDPROYECT = 1")).toDate(),
              QDate(2024, 3, 15));
    EXPECT_EQ(ventana->edProyecto->text(), QStringLiteral("OB1 - Vivienda unifamiliar"));
    // The first project of an empty table gets number 1, and both the registry and the
    // configuration must point to it.
    EXPECT_EQ(registro("IdProyect"), 1);
    EXPECT_EQ(core::tb_config().field("idProyect").asInt(), 1);
    EXPECT_FALSE(ventana->tsDatosGenerales->isEnabled());
    EXPECT_TRUE(ventana->sbModificar->isEnabled());
    // Editing leaves the code and the budget kind as they are.
    ventana->sbModificar->click();
    EXPECT_TRUE(caja("CODPROY")->isReadOnly());
    EXPECT_FALSE(ventana->cbTipusPresupto->isEnabled());
}

TEST_F(Perfil, AFailedSaveIsNotShownAsSaved)
{
    abrir();
    DialogScript guion;
    nuevoValido(guion);
    // More than a money column can hold: the database refuses the row.
    ventana->pcPerfil->setCurrentWidget(ventana->tsGastosVariables);
    teclear("GV_01", QStringLiteral("200000000000"));
    guion.answerMessage(Answer::Ok, QStringLiteral("No se ha podido guardar el proyecto."));
    ventana->bbAceptar->click();
    guion.verifyDone();
    // The record stays in insert with what was typed, so the user can correct the amount and save
    // again; neither the title nor the registry may point to a project that does not exist.
    EXPECT_EQ(p().state(), db::Dataset::State::Insert);
    EXPECT_EQ(p().field("CODPROY").asString(), QStringLiteral("OB1"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PROYECT"), 0);
    EXPECT_TRUE(ventana->edProyecto->text().isEmpty());
    EXPECT_EQ(registro("IdProyect"), 0);
    EXPECT_TRUE(ventana->bbAceptar->isEnabled());
}

TEST_F(Perfil, ANewProjectStartsOnTodayInTheCompanyCurrency)
{
    db::MemDataset &cfg = core::tb_config();
    if (!cfg.isActive())
        cfg.open();
    // Writes the configuration's row whether or not there is one yet: append() on an empty
    // dataset, edit() on a filled one.
    cfg.isEmpty() ? cfg.append() : cfg.edit();
    cfg.field("MONEDA").setValue(QStringLiteral("Escudos"));
    cfg.post();
    abrir();
    ventana->acNuevoProyecto->trigger();
    EXPECT_EQ(p().field("PRES_FECHA").asDate(), QDate::currentDate());
    EXPECT_EQ(p().field("MONEDA").asString(), QStringLiteral("Escudos"));
    EXPECT_EQ(caja("MONEDA")->text(), QStringLiteral("Escudos"));
    EXPECT_EQ(ventana->dePRES_FECHA->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ventana->bbCancelar->click();
}

TEST_F(Perfil, ClosingWithARecordNotSavedAsksAndKeepsItOnCancel)
{
    // cierra is what close() has to return and guardados the number of projects in the table
    // afterwards.
    struct Caso
    {
        const char *nombre;
        Answer respuesta;
        bool cierra;
        int guardados;
    };
    const Caso casos[] = {
        {"cancelar", Answer::Cancel, false, 0},
        {"descartar", Answer::No, true, 0},
        {"guardar", Answer::Yes, true, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Opened again in each round, because each one ends with the window closed.
        abrir();
        DialogScript guion;
        nuevoValido(guion);
        // The dialogs of nuevoValido() must be used up before the question of the close is queued.
        guion.verifyDone();
        guion.answerMessage(c.respuesta, QStringLiteral("¿Quiere guardar los cambios en el registro actual?"));
        // QWidget::close() returns false when the close event is refused, which is how Cancel
        // shows.
        EXPECT_EQ(ventana->close(), c.cierra);
        guion.verifyDone();
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PROYECT"), c.guardados);
        if (!c.cierra) {
            // Kept as it was, still being created.
            EXPECT_TRUE(ventana->isVisible());
            EXPECT_EQ(p().state(), db::Dataset::State::Insert);
            EXPECT_EQ(caja("CODPROY")->text(), QStringLiteral("OB1"));
            ventana->bbCancelar->click();
        }
        EXPECT_TRUE(ventana->close());
        // Empties the table for the next round, which creates OB1 again and counts from 0;
        // refresh() makes the open dataset notice the deletion.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PROYECT"));
        p().refresh();
    }
}

TEST_F(Perfil, ASaveRefusedOnClosingKeepsTheRecordOpen)
{
    abrir();
    DialogScript guion;
    nuevoValido(guion);
    teclear("DESCRIP", {});
    // The two messages follow from one close(): Yes starts the save, the rule on the description
    // refuses it, and the refusal must stop the closing too.
    guion.answerMessage(Answer::Yes, QStringLiteral("¿Quiere guardar los cambios"));
    guion.answerMessage(Answer::Ok, QStringLiteral("Debe introducir la DESCRIPCIÓN del proyecto"));
    EXPECT_FALSE(ventana->close());
    guion.verifyDone();
    EXPECT_EQ(p().state(), db::Dataset::State::Insert);
    ventana->bbCancelar->click();
    // Nothing pending: no question.
    EXPECT_TRUE(ventana->close());
}

TEST_F(Perfil, TheCustomerIsPickedOnlyInEditAndKeptOnInvoicedProjects)
{
    proyecto(1, "P1", 1, 0, false, "Otro cliente");
    cliente(8, "Reformas Moncayo", "4300008");
    actual(1);
    abrir();
    EXPECT_FALSE(ventana->bbSeleccionarCliente->isEnabled());

    ventana->sbModificar->click();
    DialogScript guion;
    elegirCliente(guion, 8);
    ventana->bbSeleccionarCliente->click();
    EXPECT_EQ(p().field("PROPIEDAD").asString(), QStringLiteral("Reformas Moncayo"));
    EXPECT_EQ(p().field("PROP_NCONTABLE").asString(), QStringLiteral("4300008"));
    // Goes back to the stored customer, so that the check at the end tells a refused choice from
    // an accepted one.
    ventana->bbCancelar->click();

    // With this certificate row the project counts as invoiced. The picker still opens and a
    // customer is chosen in it, since both queued answers must be used, but the project keeps the
    // one it had.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, DOCUMENTID) VALUES (1, 1, 5)"));
    ventana->sbModificar->click();
    elegirCliente(guion, 8);
    guion.answerMessage(Answer::Ok, QStringLiteral("No puede modificar el cliente"));
    ventana->bbSeleccionarCliente->click();
    guion.verifyDone();
    EXPECT_EQ(p().field("PROPIEDAD").asString(), QStringLiteral("Otro cliente"));
}

TEST_F(Perfil, AnEmptyTableOffersOnlyANewProject)
{
    abrir();
    EXPECT_TRUE(ventana->sbNuevo->isEnabled());
    EXPECT_TRUE(ventana->sbBuscar->isEnabled());
    EXPECT_TRUE(ventana->sbRestaurar->isEnabled());
    // A braced list needs a single element type, hence the casts of the buttons to QWidget.
    for (QWidget *w : {static_cast<QWidget *>(ventana->sbModificar), static_cast<QWidget *>(ventana->sbEliminar),
                       static_cast<QWidget *>(ventana->sbImprimir), static_cast<QWidget *>(ventana->sbGuardar),
                       ventana->tsDatosGenerales, ventana->tsManoObra, ventana->tsGastosVariables})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    ventana->acNuevoProyecto->trigger();
    EXPECT_TRUE(ventana->tsDatosGenerales->isEnabled());
    EXPECT_FALSE(ventana->paHerramientas->isEnabled());
    ventana->bbCancelar->click();
    EXPECT_TRUE(ventana->edProyecto->text().isEmpty());
    EXPECT_FALSE(ventana->tsDatosGenerales->isEnabled());
    // What was disabled while the new project was edited comes back.
    for (QWidget *w : {static_cast<QWidget *>(ventana->sbNuevo), static_cast<QWidget *>(ventana->sbRestaurar),
                       static_cast<QWidget *>(ventana->sbBuscar)})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // sbGuardar needs a project, and after the cancel there is still none.
    EXPECT_FALSE(ventana->sbGuardar->isEnabled());
}

TEST_F(Perfil, ThePickerMovesToAnotherProjectAndMakesItCurrent)
{
    proyecto(1, "P1");
    proyecto(2, "P2", 2);
    actual(1);
    abrir();
    EXPECT_EQ(ventana->edProyecto->text(), QStringLiteral("P1 - Obra 1"));
    DialogScript guion;
    // Runs while the picker is open: it places the picker's query on project 2 and accepts. EXPECT
    // and a null test are used because ASSERT needs a function that returns void.
    guion.answerDialog(
        [](QDialog *d) {
            auto *f = qobject_cast<projects::TFormSeleccionProyecto *>(d);
            EXPECT_TRUE(f && f->qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {2}));
            if (f)
                f->bbAceptarProyecto->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionProyecto"));
    ventana->sbSeleccionarProyecto->click();
    guion.verifyDone();
    EXPECT_EQ(p().field("idProyect").asInt(), 2);
    EXPECT_EQ(ventana->edProyecto->text(), QStringLiteral("P2 - Obra 2"));
    EXPECT_EQ(registro("IdProyect"), 2);
    EXPECT_EQ(registro("LastRapidId"), 2);
}

// Project 6 carries the eliminated mark and must be missing from every list, also from the one of
// all states.
TEST_F(Perfil, TheListFiltersByStateAndCountsWhatItShows)
{
    // Newest first: the list runs on the budget date, descending.
    proyecto(1, "P1", 1, 0);
    proyecto(2, "P2", 1, 0);
    proyecto(3, "P3", 1, 1);
    proyecto(4, "P4", 1, 2);
    proyecto(5, "P5", 1, 3);
    proyecto(6, "P6", 1, 3, true);
    proyecto(7, "P7", 1, 3);
    actual(1);
    abrir();
    ventana->sbBuscar->click();
    ASSERT_TRUE(ventana->enListado());
    EXPECT_TRUE(ventana->paListado->isVisible());
    EXPECT_FALSE(ventana->pcPerfil->isVisible());
    EXPECT_FALSE(ventana->sbNuevo->isEnabled());
    EXPECT_TRUE(ventana->sbBuscarListado->isEnabled());

    struct Caso {
        // Position in the state list: 0 shows all the states and position n the projects of state
        // n - 1, so position 4 lists those created with state 3.
        int posicion;
        QList<int> ids;
        const char *titulo;
    };
    const Caso casos[] = {
        {1, {2, 1}, "Fichas. Proyectos Presupuestados.Todos los Clientes. Todos los Proyectos. "},
        {2, {3}, "Fichas. Proyectos Aceptados.Todos los Clientes. Todos los Proyectos. "},
        {3, {4}, "Fichas. Proyectos En ejecución.Todos los Clientes. Todos los Proyectos. "},
        {4, {7, 5}, "Fichas. Proyectos Finalizados.Todos los Clientes. Todos los Proyectos. "},
        {0, {7, 5, 4, 3, 2, 1}, "Fichas. Todos los Proyectos. "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.posicion);
        elegir(ventana->cbEstado, c.posicion);
        EXPECT_EQ(listados(), c.ids);
        EXPECT_EQ(ventana->stContador->text(), QStringLiteral("%1 Proyectos").arg(c.ids.size()));
        EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8(c.titulo));
        double total = 0;
        // Each project's budget is 1000 times its number, so the footer for projects 7 and 5 has
        // to show 12000.
        for (int id : c.ids)
            total += 1000.0 * id;
        EXPECT_EQ(ventana->gdProyectos->footerValue(0).value_or(-1), total);
    }
}

TEST_F(Perfil, SortingAndFilteringEndWithTheListAndWithTheWindow)
{
    proyecto(1, "C");
    proyecto(2, "A");
    proyecto(3, "B", 1, 3);
    proyecto(4, "D", 1, 0, true);
    actual(1);
    abrir();
    // The first round leaves the list with its button and the second by closing the window. The
    // order matters, because the window is not opened again between them.
    for (bool cerrando : {false, true}) {
        SCOPED_TRACE(cerrando);
        ventana->sbBuscar->click();
        // Emits what the grid sends for a click on the heading; only the list's order may change,
        // not the record's.
        emit ventana->gdProyectos->headerClicked(QStringLiteral("CODPROY"));
        EXPECT_EQ(cursor().indexFields(), QStringLiteral("CODPROY"));
        EXPECT_EQ(p().indexFields(), QStringLiteral("PRES_FECHA"));
        // By code: A is project 2, B is 3 and C is 1; D is eliminated.
        EXPECT_EQ(listados(), (QList<int>{2, 3, 1}));
        elegir(ventana->cbEstado, 4);
        EXPECT_EQ(listados(), QList<int>{3});
        if (cerrando) {
            ventana->close();
        } else {
            ventana->sbBuscar->click();
        }
        EXPECT_FALSE(ventana->enListado());
        EXPECT_EQ(p().indexFields(), QStringLiteral("PRES_FECHA"));
        EXPECT_EQ(listados(), (QList<int>{3, 2, 1}));
        // The second round has closed the window, so isVisible() would be false; isVisibleTo()
        // asks only whether the page itself has been shown again.
        EXPECT_TRUE(ventana->pcPerfil->isVisibleTo(ventana.get()));
        EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Ficha de Proyecto"));
    }
    // Closed from the list, the cursor is back on the current project, which is remembered.
    EXPECT_EQ(p().field("idProyect").asInt(), 3);
    // The filter on position 4 left only project 3 in the list, so leaving it replaced project 1
    // as the current one.
    EXPECT_EQ(registro("LastKuvoId"), 3);
    EXPECT_EQ(registro("LastProyectoId"), 3);
}

TEST_F(Perfil, LeavingTheListShowsTheRecordOfTheChosenOrThePreviousProject)
{
    // The list runs newest first: 3, 2, 1; none is accepted (state 1).
    proyecto(1, "P1");
    proyecto(2, "P2");
    proyecto(3, "P3");
    actual(1);
    // The rounds build on each other: the empty list keeps project 3 because the double click
    // before it made 3 current.
    const struct {
        const char *nombre;
        int estado; // the list's state filter
        int elegido; // 0: the list shows nothing
        bool dobleClic;
        int queda;
    } casos[] = {
        {"Buscar otra vez", 0, 2, false, 2},
        {"doble clic", 0, 3, true, 3},
        {"lista vacía", 2, 0, false, 3},
    };
    abrir();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        ventana->sbBuscar->click();
        ASSERT_TRUE(ventana->enListado());
        elegir(ventana->cbEstado, c.estado);
        if (c.elegido != 0) {
            ASSERT_TRUE(cursor().locate(QStringLiteral("idProyect"), {c.elegido}));
        } else {
            ASSERT_TRUE(listados().isEmpty());
        }
        if (c.dobleClic) {
            // As a user does: a click on the row, then the double click.
            QTableView *vista = ventana->gdProyectos->view();
            const QModelIndex celda =
                vista->model()->index(cursor().currentRow(), ventana->gdProyectos->columnIndex(QStringLiteral("DESCRIP")));
            // visualRect() is in the coordinates of the viewport, so the mouse events go to the
            // viewport and not to the view.
            const QPoint punto = vista->visualRect(celda).center();
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
            QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
        } else {
            ventana->sbBuscar->click();
        }
        EXPECT_FALSE(ventana->enListado());
        EXPECT_TRUE(ventana->isVisible());
        EXPECT_TRUE(ventana->pcPerfil->isVisible());
        EXPECT_FALSE(ventana->paListado->isVisible());
        EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Ficha de Proyecto"));
        EXPECT_EQ(p().field("idProyect").asInt(), c.queda);
        EXPECT_EQ(core::tb_config().field("idProyect").asInt(), c.queda);
        EXPECT_EQ(ventana->edProyecto->text(), QStringLiteral("P%1 - Obra %1").arg(c.queda));
        EXPECT_TRUE(ventana->sbModificar->isEnabled());
        EXPECT_TRUE(ventana->sbEliminar->isEnabled());
        EXPECT_EQ(listados(), (QList<int>{3, 2, 1}));
    }
}

TEST_F(Perfil, TheListReadsOnlyWhatItShowsAndTheRecordTakesInWhatWasTypedThere)
{
    proyecto(1, "P1");
    proyecto(2, "P2");
    actual(1);
    abrir();
    ventana->sbBuscar->click();
    ASSERT_TRUE(ventana->enListado());
    // The list has a dataset of its own with only some of the columns; fieldIndex() is negative
    // for those it does not read.
    db::TableDataset &lista = cursor();
    EXPECT_NE(&lista, &p());
    for (const char *columna : {"CODPROY", "PROPIEDAD", "PROP_TELEF", "ImportePresupuesto", "ELIMINADO"})
        EXPECT_GE(lista.fieldIndex(QLatin1String(columna)), 0) << columna;
    for (const char *columna : {"OBRA", "THORA_OP", "PROP_NCONTABLE"})
        EXPECT_LT(lista.fieldIndex(QLatin1String(columna)), 0) << columna;

    ASSERT_TRUE(lista.locate(QStringLiteral("idProyect"), {2}));
    ASSERT_TRUE(lista.edit());
    lista.field("PROP_TELEF").setValue(QStringLiteral("976000222"));
    ASSERT_TRUE(lista.post());
    ventana->sbBuscar->click();
    ASSERT_FALSE(ventana->enListado());
    // The list's dataset is closed on leaving but not destroyed, so the reference stays valid.
    EXPECT_FALSE(lista.isActive());
    EXPECT_EQ(p().field("idProyect").asInt(), 2);
    // The phone was saved through the other dataset, so p() shows it only because it reads the row
    // again when the list is left.
    EXPECT_EQ(p().field("PROP_TELEF").asString(), QStringLiteral("976000222"));
    ASSERT_TRUE(caja("PROP_TELEF"));
    EXPECT_EQ(caja("PROP_TELEF")->text(), QStringLiteral("976000222"));
}

TEST_F(Perfil, BoxesShowTheirTextsFromTheStartAndHoldWhatTheirColumnsHold)
{
    proyecto(1, "P1");
    proyectoAlMaximo(db(), 1);
    actual(1);
    abrir();
    // Code, separator and description: 10 characters, the 3 of " - " and 40.
    muestraDesdeElPrincipio(*ventana->edProyecto, 10 + 3 + 40);
    int cajas = 0;
    for (QWidget *pagina : {ventana->tsDatosGenerales, ventana->tsManoObra, ventana->tsGastosVariables}) {
        // Only a page that is shown and laid out has boxes with their real widths.
        ventana->pcPerfil->setCurrentWidget(pagina);
        QApplication::processEvents();
        for (const QLineEdit *e : pagina->findChildren<QLineEdit *>()) {
            // The name of a box is two letters and then its column, so cutting the first two gives
            // the column. A size of 0 means there is no text column to measure.
            const int n = db::SchemaRegistry::instance().textSize(QStringLiteral("PROYECT"), e->objectName().mid(2));
            if (n == 0)
                continue;
            muestraDesdeElPrincipio(*e, n);
            ++cajas;
        }
    }
    // Without a minimum the test would pass even if no box had been matched to a column.
    EXPECT_GE(cajas, 30);
    // Every budget kind and state shows whole, in its list's box.
    ventana->pcPerfil->setCurrentWidget(ventana->tsDatosGenerales);
    QApplication::processEvents();
    for (QComboBox *lista : {ventana->cbTipusPresupto, ventana->cbEstadoProyecto}) {
        QStyleOptionComboBox o;
        o.initFrom(lista);
        o.rect = lista->rect();
        // The room left for the text once the style has taken its frame and its arrow.
        const int ancho = lista->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, lista).width();
        for (int i = 0; i < lista->count(); ++i) {
            const int icono = lista->itemIcon(i).isNull() ? 0 : lista->iconSize().width() + 4;
            EXPECT_LE(QFontMetrics(lista->font()).horizontalAdvance(lista->itemText(i)) + icono, ancho)
                << lista->itemText(i).toStdString();
        }
    }
}

TEST_F(Perfil, AProjectHeldByAnotherWorkstationCanBeNeitherEditedNorMadeCurrent)
{
    proyecto(1, "P1");
    proyecto(2, "P2");
    actual(1);
    abrir();
    // Holds the row in edit on a connection of its own until soltar(), as a colleague with the
    // project open would.
    OtroPuestoMaestro otro(settings);
    otro.fila = std::make_unique<db::TableDataset>(*otro.conexion, QStringLiteral("PROYECT"));
    otro.fila->open();
    ASSERT_TRUE(otro.fila->locate(QStringLiteral("IDPROYECT"), {1}));
    ASSERT_TRUE(otro.fila->edit());

    // Where the engine knows who holds it (PostgreSQL: the other session's role and machine),
    // the record's own messages name the holder.
    const bool nombra = settings.engine == db::Engine::PostgreSQL;
    const QString titular = QStringLiteral("\r\nLo tiene %1").arg(settings.user);
    DialogScript guion;
    guion.answerMessage(Answer::Ok, nombra ? core::slKuvo("IDS_99") + titular : core::slKuvo("IDS_99"));
    ventana->sbModificar->click();
    EXPECT_EQ(p().state(), db::Dataset::State::Browse);

    ventana->sbBuscar->click();
    ASSERT_TRUE(cursor().locate(QStringLiteral("idProyect"), {1}));
    guion.answerMessage(Answer::Ok, QStringLiteral("Este proyecto está siendo utilizado por otro usuario.")
                                        + (nombra ? titular : QString()));
    // The row is also needed to make the project current, so leaving the list is refused, and the
    // toggle button that was clicked has to show as pressed again.
    ventana->sbBuscar->click();
    guion.verifyDone();
    EXPECT_TRUE(ventana->enListado());
    EXPECT_TRUE(ventana->sbBuscar->isChecked());

    otro.soltar();
    ASSERT_TRUE(cursor().locate(QStringLiteral("idProyect"), {1}));
    ventana->sbBuscar->click();
    EXPECT_FALSE(ventana->enListado());
    ventana->sbModificar->click();
    EXPECT_EQ(p().state(), db::Dataset::State::Edit);
    // Now it is this window that holds it.
    db::TableDataset suya(*otro.conexion, QStringLiteral("PROYECT"));
    suya.open();
    ASSERT_TRUE(suya.locate(QStringLiteral("IDPROYECT"), {1}));
    // The same attempt from the other side: a row in edit here makes edit() throw there.
    EXPECT_THROW(suya.edit(), db::DbError);
}

// Two workstations on one database: what one saves the other's record shows.
TEST_F(Perfil, AProjectMadeAndAFieldSavedOnAnotherWorkstationAreSeenHere)
{
    proyecto(1, "P1");
    actual(1);
    abrir();
    OtroPuestoMaestro otro(settings);
    db::SqlStatement nuevo("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, TIPUSPRESUPTO, ESTADOPROYECTO, "
                           "ELIMINADO, PRES_FECHA) VALUES (2, 'P2', 'Hecho en otro puesto', 'Euro', 1, 0, FALSE, :f)");
    otro.conexion->execute(nuevo.bind("f", QDate(2024, 3, 1)));

    // The picker lists it and choosing it opens it.
    DialogScript guion;
    // Builds the answer for the picker that chooses the given project. The name hides the
    // fixture's elegir(), which this test does not need.
    const auto elegir = [](int id) {
        return [id](QDialog *d) {
            auto *f = qobject_cast<projects::TFormSeleccionProyecto *>(d);
            EXPECT_TRUE(f && f->qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {id}));
            if (f)
                f->bbAceptarProyecto->click();
            return d->result();
        };
    };
    guion.answerDialog(elegir(2), QStringLiteral("FormSeleccionProyecto"));
    ventana->sbSeleccionarProyecto->click();
    guion.verifyDone();
    EXPECT_EQ(p().field("idProyect").asInt(), 2);
    EXPECT_EQ(ventana->edProyecto->text(), QStringLiteral("P2 - Hecho en otro puesto"));

    // The other workstation saves a field; "Modificar" here shows it, and says so.
    int avisos = 0;
    // The notice is shared by the datasets and the lambda refers to a local counter, so it is
    // removed again below before the test ends.
    db::Dataset::setRowChangedNotice([&](db::Dataset &) { ++avisos; });
    db::TableDataset suya(*otro.conexion, QStringLiteral("PROYECT"));
    suya.open();
    ASSERT_TRUE(suya.locate(QStringLiteral("IDPROYECT"), {2}));
    ASSERT_TRUE(suya.edit());
    suya.field("OBRA_POB").setValue(QStringLiteral("Huesca"));
    ASSERT_TRUE(suya.post());
    EXPECT_TRUE(caja("OBRA_POB")->text().isEmpty()); // as read before
    // Starting an edit reads the row again, which is where the town saved elsewhere comes in and
    // the single notice is given.
    ventana->sbModificar->click();
    EXPECT_EQ(p().state(), db::Dataset::State::Edit);
    EXPECT_EQ(caja("OBRA_POB")->text(), QStringLiteral("Huesca"));
    EXPECT_EQ(avisos, 1);
    ventana->bbCancelar->click();
    // Cancelling goes back to the row as read at the start of the edit, not to the older one.
    EXPECT_EQ(caja("OBRA_POB")->text(), QStringLiteral("Huesca"));
    db::Dataset::setRowChangedNotice({});

    // A project deleted elsewhere after the picker listed it is reported, not opened.
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<projects::TFormSeleccionProyecto *>(d);
            EXPECT_TRUE(f && f->qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {1}));
            // Deleted between the listing and the click, so the picker still offers a project that
            // no longer exists.
            otro.conexion->execute(db::SqlStatement("DELETE FROM PROYECT WHERE IDPROYECT = 1"));
            if (f)
                f->bbAceptarProyecto->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionProyecto"));
    guion.answerMessage(Answer::Ok, core::slKuvo("IDS_0"));
    ventana->sbSeleccionarProyecto->click();
    guion.verifyDone();
    EXPECT_EQ(p().field("idProyect").asInt(), 2);
}

// Two workstations: the project list shows on F5 ("Actualizar") what the other one made, with
// the count; outside the list the action reads nothing.
TEST_F(Perfil, TheListShowsOnF5AProjectMadeOnAnotherWorkstation)
{
    proyecto(1, "P1");
    actual(1);
    abrir();
    OtroPuestoMaestro otro(settings);
    // Adds a project from the other workstation. All get the same budget date.
    const auto hacer = [&](int id) {
        db::SqlStatement nuevo("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, TIPUSPRESUPTO, "
                               "ESTADOPROYECTO, ELIMINADO, PRES_FECHA) VALUES (:id, :cod, 'Hecho en otro puesto', "
                               "'Euro', 1, 0, FALSE, :f)");
        otro.conexion->execute(nuevo.bind("id", id).bind("cod", QStringLiteral("P%1").arg(id)).bind("f", QDate(2024, 3, 1)));
    };
    ASSERT_TRUE(ventana->acActualizar);
    EXPECT_EQ(ventana->acActualizar->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(ventana->pmRejilla->actions().contains(ventana->acActualizar));

    hacer(2);
    ventana->acActualizar->trigger(); // the record, not the list: nothing read
    EXPECT_EQ(listados(), QList<int>{1});

    ventana->sbBuscar->click();
    ASSERT_TRUE(ventana->enListado());
    EXPECT_EQ(listados(), (QList<int>{2, 1})); // entering the list reads it
    hacer(3);
    EXPECT_EQ(listados(), (QList<int>{2, 1}));
    ASSERT_TRUE(cursor().locate(QStringLiteral("idProyect"), {1}));
    ventana->acActualizar->trigger();
    QList<int> ids = listados();
    // Projects 2 and 3 share their budget date, so their order in the list is not fixed; the ids
    // are sorted before comparing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{1, 2, 3}));
    // Reading the list again keeps the cursor on its project although a row has come in.
    EXPECT_EQ(cursor().field("idProyect").asInt(), 1);
    EXPECT_EQ(ventana->stContador->text(), QStringLiteral("3 Proyectos"));
}

TEST_F(Perfil, TheListIsExportedToTheProgramFolder)
{
    proyecto(1, "EXP1");
    actual(1);
    abrir();
    QStringList abiertos;
    // Stands in for the desktop: it notes the path and answers true as if the file had been
    // opened. It is reset right after the export because it refers to a local list.
    sys::setDesktopOpener([&abiertos](const QString &ruta) {
        abiertos << ruta;
        return true;
    });
    ventana->sbBuscar->click();
    ventana->acExportarHtml->trigger();
    sys::setDesktopOpener({});
    const QString ruta = QDir(programFolder()).filePath(QStringLiteral("Exportar/DatosPresupuestoKuvo.html"));
    ASSERT_EQ(abiertos, QStringList{ruta});
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The project's code in the file shows that rows were exported, not just a frame.
    EXPECT_TRUE(f.readAll().contains("EXP1"));
}

TEST_F(Perfil, TheModuleIsRegisteredWithEveryOperationEnabled)
{
    proyecto(1, "P1");
    actual(1);
    projects::Registrar_Modulo_Perfil();
    const core::Modulo *m = core::RegistroModulos::Buscar(QStringLiteral("PerfilAct"));
    ASSERT_TRUE(m && m->crear);
    // The module's factory hands over a bare window, which the fixture's pointer then owns; a
    // window of another class would give null here.
    ventana.reset(qobject_cast<projects::TFrm_Perfil *>(m->crear()));
    ASSERT_TRUE(ventana);
    EXPECT_EQ(ventana->objectName(), QStringLiteral("Frm_Perfil"));
    EXPECT_EQ(projects::Frm_Perfil(), ventana.get());
    ventana->show();
    EXPECT_EQ(ventana->pcPerfil->count(), 4);
    // One of the four pages is there with its tab hidden.
    EXPECT_FALSE(ventana->pcPerfil->isTabVisible(ventana->pcPerfil->indexOf(ventana->tsCoefReguladores)));
    // In browse every operation on the project is offered; the agreement is chosen in edit only.
    for (QWidget *w : {static_cast<QWidget *>(ventana->sbEliminar), static_cast<QWidget *>(ventana->sbImprimir),
                       static_cast<QWidget *>(ventana->sbBuscarListado), static_cast<QWidget *>(ventana->sbGuardar),
                       static_cast<QWidget *>(ventana->sbRestaurar), static_cast<QWidget *>(ventana->bbImprimirConvenio)})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(ventana->acDuplicarProyecto->isEnabled());
    EXPECT_TRUE(ventana->acCambioMoneda->isEnabled());
    EXPECT_FALSE(ventana->sbProvincia->isEnabled());
    // Enabled but not shown, because it belongs to the labour page, which is not the one in front.
    EXPECT_FALSE(ventana->bbImprimirConvenio->isVisible());
    ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
    EXPECT_TRUE(ventana->bbImprimirConvenio->isVisible());
    ventana.reset();
    // Destroying the window must also clear the pointer that Frm_Perfil() gives out.
    EXPECT_EQ(projects::Frm_Perfil(), nullptr);
}
