/*
 * Drives the project window by clicking its buttons and triggering its actions, then checks what
 * happened to the database, the window and the dialogs shown. A test inserts its rows first, picks
 * the current project with actual(), and only then calls abrir(). Answers are queued in a
 * DialogScript before the click, because the dialogs are answered while the click is still
 * running; verifyDone() and shown() then tell whether the expected dialogs appeared. The actions
 * covered are delete from the record and from the list, duplicate, currency change, list search
 * and print.
 */
#include "perfilfixture.h"

#include "core/ajustes/configuracion.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/report/document.h"
#include "projects/busqueda/tformfichaproyectobuscar.h"
#include "projects/duplicar/eliminarproyecto.h"
#include "projects/duplicar/tfrm_fases.h"
#include "projects/busqueda/tfrm_imprimir.h"
#include "projects/duplicar/tfrm_monedas.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;

namespace {

// Shared helpers on top of PerfilTest. They read the current project from several places at once,
// so a test notices when the dataset, the configuration row and the window stop agreeing.
class PerfilAcciones : public PerfilTest {
protected:
    // Reads the project id kept in the configuration table, not the one under the window's cursor;
    // the two are compared after an operation to show that they moved together.
    int configurado() { return core::tb_config().field("idProyect").asInt(); }
    // Deletion is a flag: the PROYECT row stays and ELIMINADO turns true. This asks the database
    // directly, so it does not depend on what the window's dataset has loaded.
    bool eliminado(int id)
    {
        return dm->Logico_SQL(
            db::SqlStatement("SELECT ELIMINADO FROM PROYECT WHERE IDPROYECT = :i").bind(QStringLiteral("i"), id));
    }
    // A fresh table of projects and the window on `actualId`.
    void empezar(const QList<int> &ids, int actualId)
    {
        // The previous window goes first and the dataset is closed next, so neither is still on
        // the old rows when the table is emptied. This lets a loop run several cases inside one
        // test.
        ventana.reset();
        p().close();
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PROYECT"));
        // The pointer from constData() belongs to a temporary byte array and is valid only until
        // this call returns.
        for (int id : ids)
            proyecto(id, QStringLiteral("P%1").arg(id).toLatin1().constData());
        // The current project has to be set before the window opens, since the tests expect the
        // window to come up on it.
        actual(actualId);
        abrir();
    }
    // The record window as a finished operation leaves it.
    void enFicha(int id, const QString &selector)
    {
        // Dataset, configuration row and selector text must name the same project.
        EXPECT_EQ(p().field("idProyect").asInt(), id);
        EXPECT_EQ(configurado(), id);
        EXPECT_EQ(ventana->edProyecto->text(), selector);
        // Only telling if the test had moved to another tab beforehand, as the delete and
        // duplicate tests do.
        EXPECT_EQ(ventana->pcPerfil->currentWidget(), ventana->tsDatosGenerales);
        EXPECT_FALSE(p().isEditing());
        EXPECT_TRUE(ventana->sbModificar->isEnabled());
    }
    // Answers the next preview by keeping the texts of its pages.
    static void leerPreview(DialogScript &guion, QStringList &textos)
    {
        // textos is captured by reference and filled later, when the preview opens, so the
        // caller's list must outlive the click that prints.
        guion.answerDialog(
            [&textos](QDialog *d) {
                auto *v = qobject_cast<core::TFrm_Preview *>(d);
                // EXPECT does not leave the function and ASSERT cannot be used in a lambda that
                // returns int, so the condition is tested again below before the document is
                // dereferenced.
                EXPECT_TRUE(v && v->Vista()->documento());
                if (v && v->Vista()->documento()) {
                    const report::Document &doc = *v->Vista()->documento();
                    for (int pag = 0; pag < doc.pageCount(); ++pag)
                        for (const QString &t : doc.pageTexts(pag))
                            if (!t.trimmed().isEmpty())
                                textos << t;
                }
                // Closes the preview as cancelled once its texts have been copied.
                return int(QDialog::Rejected);
            },
            QStringLiteral("TFrm_Preview"));
    }
};

// Checks the order in which blocking records are reported: certifications win over supplier
// orders, and orders win over supplier invoices. With an order and an invoice present, only the
// order is named.
TEST_F(PerfilAcciones, DeleteIsRefusedWithTheFirstReasonAndNothingGoes)
{
    const QString certificaciones = QStringLiteral("Este proyecto tiene certificaciones asociadas. No puede eliminarlo. ");
    const QString pedidos = QStringLiteral("Este proyecto tiene pedidos a proveedor asociados. No puede eliminarlo. ");
    const QString proveedores =
        QStringLiteral("Este proyecto tiene facturas a proveedores asociadas. No puede eliminarlo. ");
    const char *cert = "INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, DOCUMENTID) VALUES (1, 1, 5)";
    const char *pedido = "INSERT INTO BD_PEDIDOSCAB (IdPedido, Proyecto) VALUES (1, 1)";
    const char *factura = "INSERT INTO BD_FACPROVE (IdFactura, Proyecto) VALUES (1, 1)";
    // The rows are listed with the weakest reason first, so a result that merely followed
    // insertion order would fail the last two cases.
    const struct {
        QList<const char *> filas;
        QString motivo;
    } casos[] = {
        {{cert}, certificaciones},
        {{factura}, proveedores},
        {{factura, pedido}, pedidos},
        {{factura, pedido, cert}, certificaciones},
    };
    proyecto(1, "P1");
    proyecto(2, "P2");
    actual(1);
    abrir();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.motivo.toStdString());
        for (const char *sql : c.filas)
            dm->Ejecutar_SQL(db::SqlStatement(sql));
        DialogScript guion;
        // Refused before any question.
        guion.answerMessage(Answer::Ok, c.motivo);
        ventana->sbEliminar->click();
        guion.verifyDone();
        // One dialog in total means that the refusal came without a confirmation before it.
        EXPECT_EQ(guion.shown().size(), qsizetype(1));
        EXPECT_FALSE(eliminado(1));
        enFicha(1, QStringLiteral("P1 - Obra 1"));
        // Clears the blocking rows so that the next case is refused only for the rows it inserts
        // itself.
        for (const char *tabla : {"CERTMASTER", "BD_PEDIDOSCAB", "BD_FACPROVE"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla))));
    }
}

// Covers where the cursor lands after a deletion: on the following project in list order, or on
// the previous one when the last was deleted. With the order 3, 2, 1, deleting 2 lands on 1, and
// deleting 1 lands on 2.
TEST_F(PerfilAcciones, DeleteAsksThenLeavesTheCursorOnALiveProject)
{
    // The record order is the newest budget date first: 3, 2, 1.
    const struct {
        const char *nombre;
        QList<int> ids;
        int borrar;
        Answer respuesta;
        int quedaEn; // 0: no project left
    } casos[] = {
        {"declinado", {1, 2, 3}, 2, Answer::No, 2},
        {"el siguiente", {1, 2, 3}, 2, Answer::Yes, 1},
        {"el ultimo: el anterior", {1, 2, 3}, 1, Answer::Yes, 2},
        {"el primero", {1, 2, 3}, 3, Answer::Yes, 2},
        {"el unico", {1}, 1, Answer::Yes, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        empezar(c.ids, c.borrar);
        // Leaves the general data tab, so that enFicha() proves the deletion brought the window
        // back to it.
        ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
        DialogScript guion;
        // The scripted text is only a fragment of the message; the question itself is checked
        // further down against the full text.
        guion.answerMessage(c.respuesta, QStringLiteral("ATENCIÓN: Ha seleccionado eliminar el proyecto actual"));
        if (c.respuesta == Answer::Yes)
            guion.answerMessage(Answer::Ok, QStringLiteral("El proyecto ha sido eliminado totalmente"));
        ventana->sbEliminar->click();
        guion.verifyDone();
        // Must be an ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(guion.shown().isEmpty());
        EXPECT_TRUE(guion.shown().front().text.contains(QStringLiteral("¿Quiere eliminar el proyecto definitivamente?")));
        EXPECT_EQ(eliminado(c.borrar), c.respuesta == Answer::Yes);
        // A declined deletion ends here, so quedaEn is not checked for that case.
        if (c.respuesta == Answer::No)
            continue;
        EXPECT_FALSE(listados().contains(c.borrar));
        if (c.quedaEn != 0) {
            enFicha(c.quedaEn, QStringLiteral("P%1 - Obra %1").arg(c.quedaEn));
        } else {
            // With no project left, the configuration holds 0 and the selector is blank. Deleting
            // is disabled, while sbNuevo stays enabled.
            EXPECT_TRUE(listados().isEmpty());
            EXPECT_EQ(configurado(), 0);
            EXPECT_TRUE(ventana->edProyecto->text().isEmpty());
            EXPECT_FALSE(ventana->sbEliminar->isEnabled());
            EXPECT_TRUE(ventana->sbNuevo->isEnabled());
        }
    }
}

// Selects five projects of which three cannot go, each for a different reason: 2 has a
// certification, 4 has stock and 3 is locked by another connection. One refusal must not stop the
// others, so 1 and 5 are still deleted.
TEST_F(PerfilAcciones, TheListDeletesTheSelectedProjectsEachOnItsOwnAndSaysWhatStayed)
{
    // The list runs newest first: 7, 6, ..., 1.
    empezar({1, 2, 3, 4, 5, 6, 7}, 1);
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, DOCUMENTID) VALUES (2, 1, 5)"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat) VALUES ('', 4, 1, 'M1')"));
    // Dependent rows for two projects that will go and for one that is never selected: those of 1
    // and 5 must disappear, and that of 6 must survive.
    for (int id : {1, 5, 6})
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG) VALUES (:i, 1)")
                             .bind(QStringLiteral("i"), id));
    // Another workstation holds project 3 in edit.
    OtroPuestoMaestro otro(settings);
    // A dataset on a second connection, left in edit, keeps project 3 in use until soltar() is
    // called.
    otro.fila = std::make_unique<db::TableDataset>(*otro.conexion, QStringLiteral("PROYECT"));
    otro.fila->open();
    ASSERT_TRUE(otro.fila->locate(QStringLiteral("IDPROYECT"), {3}));
    ASSERT_TRUE(otro.fila->edit());

    ventana->sbBuscar->click();
    ASSERT_TRUE(ventana->enListado());
    EXPECT_TRUE(ventana->sbEliminar->isEnabled());
    // Taken once, before anything is deleted. seleccionar() turns ids into row numbers through it,
    // so it only works while the list still has these rows: ids 1 and 5 give rows 6 and 2, sorted
    // to 2 and 6.
    const QList<int> orden = listados();
    const auto seleccionar = [&](const QList<int> &ids) {
        QList<int> filas;
        for (int id : ids)
            filas << int(orden.indexOf(id));
        std::sort(filas.begin(), filas.end());
        ventana->gdProyectos->selectRows(filas);
    };
    {
        // Nothing selected: nothing asked.
        ventana->gdProyectos->clearSelection();
        DialogScript guion;
        guion.answerMessage(Answer::Ok, QStringLiteral("No hay ningún proyecto seleccionado."));
        ventana->sbEliminar->click();
        guion.verifyDone();
    }
    {
        // Declined: nothing goes.
        seleccionar({1, 5});
        DialogScript guion;
        guion.answerMessage(Answer::No, QStringLiteral("¿Confirma que desea eliminarlos? "));
        ventana->sbEliminar->click();
        guion.verifyDone();
        EXPECT_FALSE(eliminado(1));
        EXPECT_FALSE(eliminado(5));
    }

    // The ids are given in ascending order, but the messages below name the projects in list
    // order, from 5 down to 1.
    seleccionar({1, 2, 3, 4, 5});
    DialogScript guion;
    guion.answerMessage(Answer::Yes, QStringLiteral("Los proyectos seleccionados se eliminarán"));
    guion.answerMessage(Answer::Ok, QStringLiteral("Proyectos eliminados: 2"));
    ventana->sbEliminar->click();
    guion.verifyDone();
    ASSERT_EQ(guion.shown().size(), qsizetype(2));
    EXPECT_EQ(guion.shown()[0].text, QStringLiteral("Los proyectos seleccionados se eliminarán de la Base de Datos del "
                                                    "programa, pudiendo restaurarlos cuando lo necesite. \n"
                                                    "    P5 - Obra 5\n    P4 - Obra 4\n    P3 - Obra 3\n"
                                                    "    P2 - Obra 2\n    P1 - Obra 1\n"
                                                    "¿Confirma que desea eliminarlos? "));
    // Two projects went and three stayed, and the closing message is shown as a warning.
    EXPECT_EQ(guion.shown()[1].messageKind, ui::MessageKind::Warning);
    // The reasons are those of the single deletion, with their trailing space trimmed so that each
    // line ends at the full stop.
    EXPECT_EQ(guion.shown()[1].text,
              QStringLiteral("Proyectos eliminados: 2\n    P5 - Obra 5\n    P1 - Obra 1\n\n"
                             "Proyectos no eliminados: 3\n"
                             "    P4 - Obra 4: Este proyecto tiene stocks asociados. No puede eliminarlo.\n"
                             "    P3 - Obra 3: Este proyecto está siendo utilizado por otro usuario.\n"
                             "    P2 - Obra 2: Este proyecto tiene certificaciones asociadas. No puede eliminarlo."));

    // What went went whole; what stayed is intact.
    for (int id : {1, 5})
        EXPECT_TRUE(eliminado(id)) << id;
    for (int id : {2, 3, 4, 6, 7})
        EXPECT_FALSE(eliminado(id)) << id;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT IN (1, 5)"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 6"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CERTMASTER WHERE IDPROYECT = 2"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_STOCKS WHERE Proyecto = 4"), 1);
    // The other connection's record is still readable and unchanged after the refused deletion.
    EXPECT_EQ(otro.fila->field("DESCRIP").asString(), QStringLiteral("Obra 3"));
    // Releases the edit on project 3 before the checks on the list go on.
    otro.soltar();

    // The list, its count and the current project follow.
    EXPECT_TRUE(ventana->enListado());
    EXPECT_EQ(listados(), (QList<int>{7, 6, 4, 3, 2}));
    EXPECT_EQ(ventana->stContador->text(), QStringLiteral("5 Proyectos"));
    // Project 1 was current and is now deleted, so the current one must have moved to a project
    // still listed. The test does not fix which one, only that list and configuration agree.
    EXPECT_TRUE(listados().contains(configurado()));
    const int nuevoActual = cursor().field("idProyect").asInt();
    EXPECT_EQ(configurado(), nuevoActual);
    // The same button that opened the list goes back to the record.
    ventana->sbBuscar->click();
    enFicha(nuevoActual, QStringLiteral("P%1 - Obra %1").arg(nuevoActual));
}

// Builds the result by hand and checks only its text, so neither the window nor any deletion is
// involved.
TEST_F(PerfilAcciones, DeletingSeveralCutsTheListShortInTheMessages)
{
    QList<projects::EliminarProyecto::Elegido> todos;
    for (int i = 1; i <= 17; ++i)
        todos.append({i, QStringLiteral("P%1").arg(i)});
    projects::EliminarProyecto::Resultado r;
    r.eliminados = todos;
    // The reason ends in a space on purpose: the summary must trim it, as the last Spanish line
    // checked shows.
    r.rechazados.append({{20, QStringLiteral("P20")}, QStringLiteral("Motivo. ")});
    const QStringList lineas = r.resumen().split(u'\n');
    // A heading, 15 names, the line for the remainder, a blank line, the second heading and one
    // refusal make 20 lines. Of 17 projects 15 are named, which leaves the 2 in the remainder
    // line.
    ASSERT_EQ(lineas.size(), 1 + 15 + 1 + 1 + 1 + 1);
    EXPECT_EQ(lineas[0], QStringLiteral("Proyectos eliminados: 17"));
    EXPECT_EQ(lineas[15], QStringLiteral("    P15"));
    EXPECT_EQ(lineas[16], QStringLiteral("    ... y 2 más"));
    EXPECT_EQ(lineas[19], QStringLiteral("    P20: Motivo."));
    // In the interface language.
    auto &idiomas = i18n::LanguageManager::instance();
    // The language belongs to a process-wide instance, so it is set back right after the text is
    // built and before the English text is checked. The same result object gives both texts,
    // because the wording is chosen when resumen() runs.
    ASSERT_TRUE(idiomas.setLanguage(6));
    const QStringList ingles = r.resumen().split(u'\n');
    ASSERT_TRUE(idiomas.setLanguage(1));
    EXPECT_EQ(ingles[0], QStringLiteral("Projects deleted: 17"));
    EXPECT_EQ(ingles[16], QStringLiteral("    ... and 2 more"));
    EXPECT_EQ(ingles[18], QStringLiteral("Projects not deleted: 1"));
}

// Both actions follow the same path: a dialog for the new code and name, a confirmation, a closing
// message, and then the new project on screen. The currency change also creates a project and
// leaves the source in place.
TEST_F(PerfilAcciones, DuplicateAndCurrencyChangeShowTheNewProject)
{
    using Rellenar = std::function<void(QDialog *)>;
    const struct {
        const char *nombre;
        // A pointer to member rather than a QAction pointer, because empezar() builds a new window
        // for each case and an action of the earlier one would no longer exist. It is resolved
        // after that call.
        QAction *projects::TFrm_Perfil::*accion;
        const char *dialogo;
        Rellenar rellenar;
        const char *pregunta;
        const char *hecho;
        const char *moneda;
    } casos[] = {
        {"fases", &projects::TFrm_Perfil::acDuplicarProyecto, "Frm_Fases",
         [](QDialog *d) {
             auto *f = qobject_cast<projects::TFrm_Fases *>(d);
             // On failure this returns only from the lambda, which is allowed because it returns
             // void; the test itself carries on.
             ASSERT_TRUE(f);
             f->edt_NEWPROYECT->setText(QStringLiteral("NUEVO"));
             f->EDT_NEWNOMPROYECT->setText(QStringLiteral("Segunda fase"));
             f->Btn_Aceptar->click();
         },
         "¿Confirma que desea realizar la duplicación del proyecto?", "El proyecto ha sido duplicado correctamente.",
         "Euro"},
        {"moneda", &projects::TFrm_Perfil::acCambioMoneda, "Frm_Monedas",
         [](QDialog *d) {
             auto *m = qobject_cast<projects::TFrm_Monedas *>(d);
             ASSERT_TRUE(m);
             m->edt_NEWPROYECT->setText(QStringLiteral("NUEVO"));
             m->EDT_NEWNOMPROYECT->setText(QStringLiteral("Segunda fase"));
             m->edt_NEWMONEDA->setText(QStringLiteral("Dólar"));
             m->edt_NEWCAMBIO->setText(QStringLiteral("2"));
             // The validators are called by hand, the rate first and then the insurance, so both
             // values have been processed before the accept button is clicked.
             m->Validar_Cambio();
             m->edt_NEWSEGURO->setText(QStringLiteral("0"));
             m->Validar_Seguro();
             m->Btn_Aceptar->click();
         },
         "¿Confirma que desea realizar el cambio de moneda del proyecto?", "Cambio de moneda realizado", "Dólar"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        empezar({1, 2}, 1);
        QAction *accion = (*ventana).*c.accion;
        EXPECT_TRUE(accion->isEnabled());
        {
            // Cancelled: nothing said, nothing moved.
            DialogScript guion;
            guion.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QString::fromLatin1(c.dialogo));
            accion->trigger();
            guion.verifyDone();
            // The cancelled dialog itself is the one entry: shown() counts dialogs as well as
            // messages.
            EXPECT_EQ(guion.shown().size(), qsizetype(1));
            enFicha(1, QStringLiteral("P1 - Obra 1"));
        }
        // Moves to another tab so that the return to general data after the operation can be
        // noticed.
        ventana->pcPerfil->setCurrentWidget(ventana->tsGastosVariables);
        DialogScript guion;
        const Rellenar rellenar = c.rellenar;
        guion.answerDialog(
            [rellenar](QDialog *d) {
                rellenar(d);
                // The click on accept inside rellenar() sets the dialog's result, and passing it
                // on makes the script close the dialog the way the user would.
                return d->result();
            },
            QString::fromLatin1(c.dialogo));
        // These texts hold accented letters in plain char strings, so they are read as UTF-8; the
        // dialog names are plain ASCII.
        guion.answerMessage(Answer::Yes, QString::fromUtf8(c.pregunta));
        guion.answerMessage(Answer::Ok, QString::fromUtf8(c.hecho));
        accion->trigger();
        guion.verifyDone();
        // Projects 1 and 2 exist, so the new one takes id 3.
        enFicha(3, QStringLiteral("NUEVO - Segunda fase"));
        EXPECT_EQ(p().field("MONEDA").asString().trimmed(), QString::fromUtf8(c.moneda));
        EXPECT_EQ(listados().size(), 3);
    }
}

// The only project carries the deleted flag, so the window opens without a current one. Each
// action must stop at the message, without opening its dialog or adding a row.
TEST_F(PerfilAcciones, DuplicateAndCurrencyChangeNeedALiveProject)
{
    proyecto(1, "P1", 1, 0, true);
    abrir();
    for (QAction *a : {ventana->acDuplicarProyecto, ventana->acCambioMoneda}) {
        SCOPED_TRACE(a->objectName().toStdString());
        DialogScript guion;
        guion.answerMessage(Answer::Ok, QStringLiteral("No hay ningún proyecto seleccionado."));
        a->trigger();
        guion.verifyDone();
        EXPECT_EQ(guion.shown().size(), qsizetype(1));
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PROYECT"), 1);
}

// The search dates and the state selector are separate filters that apply together, and changing
// one must not drop the other.
TEST_F(PerfilAcciones, TheListSearchNarrowsTheListAndKeepsTheState)
{
    // Budget dates: the 1st of January plus the id.
    proyecto(1, "P1", 1, 0);
    proyecto(2, "P2", 1, 0);
    proyecto(3, "P3", 1, 0);
    proyecto(4, "P4", 1, 1);
    proyecto(5, "P5", 1, 0, true);
    actual(1);
    abrir();
    ventana->sbBuscar->click();
    ASSERT_TRUE(ventana->enListado());
    // Entry 1 leaves out project 4, the only live one created with another state.
    elegir(ventana->cbEstado, 1);
    EXPECT_EQ(listados(), (QList<int>{3, 2, 1}));
    EXPECT_TRUE(ventana->sbBuscarListado->isEnabled());

    // Opens the search dialog and lets hacer fill it in. hacer has to click accept or cancel,
    // since the dialog's result is what gets passed back.
    const auto buscar = [&](DialogScript &guion, std::function<void(projects::TFormFichaProyectoBuscar &)> hacer) {
        guion.answerDialog(
            [hacer](QDialog *d) {
                auto *f = qobject_cast<projects::TFormFichaProyectoBuscar *>(d);
                EXPECT_TRUE(f);
                if (f)
                    hacer(*f);
                return d->result();
            },
            QStringLiteral("FormFichaProyectoBuscar"));
        ventana->sbBuscarListado->click();
        guion.verifyDone();
    };
    {
        DialogScript guion;
        buscar(guion, [](projects::TFormFichaProyectoBuscar &f) {
            f.cbFechas->setChecked(true);
            // Projects 1 to 5 are dated 2 to 6 January, so this range covers 2, 3, 4 and 5. The
            // state filter removes 4, and 5 is deleted, which leaves 3 and 2.
            f.deDesde->setDate(QDate(2024, 1, 3));
            f.deHasta->setDate(QDate(2024, 1, 6));
            f.bbAceptar->click();
        });
    }
    EXPECT_EQ(listados(), (QList<int>{3, 2}));
    EXPECT_EQ(ventana->stContador->text(), QStringLiteral("2 Proyectos"));
    // The title spells out the state and the date range in force, then says that clients and
    // projects are not restricted.
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Fichas. Proyectos Presupuestados. De 03/01/2024 a 06/01/2024. "
                                                     "Todos los Clientes. Todos los Proyectos. "));
    {
        // Cancelled: the list stays as it was.
        DialogScript guion;
        buscar(guion, [](projects::TFormFichaProyectoBuscar &f) { f.bbCancelar->click(); });
    }
    EXPECT_EQ(listados(), (QList<int>{3, 2}));
    EXPECT_EQ(ventana->stContador->text(), QStringLiteral("2 Proyectos"));
    // All states again: the search still holds.
    elegir(ventana->cbEstado, 0);
    // Project 4 comes back because its state no longer matters. Project 1 stays out by date, and 5
    // stays out as deleted although its date is in range.
    EXPECT_EQ(listados(), (QList<int>{4, 3, 2}));
}

// The same button prints the current project from the record, and the filtered projects from the
// list.
TEST_F(PerfilAcciones, PrintBuildsTheCardInRecordModeAndTheListInListMode)
{
    proyecto(1, "P1", 1, 0);
    proyecto(2, "P2", 1, 3);
    proyecto(3, "P3", 1, 3, true);
    actual(1);
    abrir();
    // With the resident print notice and without one.
    for (const bool residente : {false, true}) {
        SCOPED_TRACE(residente);
        // Declared inside the loop, so the notice is destroyed at the end of its pass.
        // Frm_Imprimir() must return it only while it exists.
        std::unique_ptr<projects::TFrm_Imprimir> aviso;
        if (residente)
            aviso = std::make_unique<projects::TFrm_Imprimir>();
        EXPECT_EQ(projects::Frm_Imprimir() != nullptr, residente);
        DialogScript guion;
        QStringList textos;
        leerPreview(guion, textos);
        ventana->sbImprimir->click();
        guion.verifyDone();
        EXPECT_TRUE(textos.contains(QStringLiteral("P1 - Obra 1"))) << textos.join(u'|').toStdString();
    }

    ventana->sbBuscar->click();
    ASSERT_TRUE(ventana->enListado());
    // Entry 4 selects the state stored as 3, since entry 0 stands for all states. Project 2
    // matches, 1 has another state, and 3 has the right state but is deleted.
    elegir(ventana->cbEstado, 4);
    DialogScript guion;
    QStringList textos;
    leerPreview(guion, textos);
    ventana->sbImprimir->click();
    guion.verifyDone();
    // Joined into one string to look for a phrase inside a longer text; contains() on the list
    // itself only matches a whole item, which is what the project codes need.
    const QString todo = textos.join(u'|');
    EXPECT_TRUE(textos.contains(QStringLiteral("Proyectos"))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("Criterios de selección: Proyectos Finalizados. "))) << todo.toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("P2"))) << todo.toStdString();
    for (const char *fuera : {"P1", "P3"})
        EXPECT_FALSE(textos.contains(QLatin1String(fuera))) << fuera;
    // Printing must not switch the window back to the record.
    EXPECT_TRUE(ventana->enListado());
}

} // namespace
