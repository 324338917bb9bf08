/*
 * Drives the FIEBDC import dialog with scripted answers and checks both its list and the database
 * tables behind it. Each test writes a small .bc3 file, queues in a DialogScript the answers to
 * the windows that will appear, and only then makes the call that opens them, because that call
 * does not return until they are answered. The import is reached either through the registered
 * menu module or by calling Importar_Fichero on a dialog that is never shown. After each run
 * verifyDone closes the script, and the rows are read through qrDB or by direct SQL. Base 1 is the
 * user's own and stays out of the list, so the first imported base is number 2.
 */
#include "importacionfixture.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/menu/registromodulos.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/fiebdc/tfrmimportarfiebdc.h"
#include "pricedb/modulosbasesprecios.h"

#include "cancelarprogreso.h"
#include "dialogscript.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

const char *const Base = "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n"
                         "~C|OBRA##||Obra de prueba|0||0|\n~C|CAP#||Estructuras|0||0|\n"
                         "~C|I|m3|Hormigón|90||0|\n~C|A|h|Oficial|15||1|\n"
                         "~D|OBRA##|CAP#\\1\\1\\|\n~D|CAP#|I\\1\\1\\|\n~D|I|A\\1\\2\\Z\\1\\1\\|\n";

class DialogoBasesFIEBDC : public ImportacionBc3Test {
protected:
    QString fichero(const char *nombre, const QByteArray &datos) { return escribir(QLatin1String(nombre), datos); }
    // Walks the dialog's own dataset and so moves its cursor. The field reads and the click on
    // Eliminar that follow a call act on the row where the walk ended, which with a single base is
    // that base.
    QStringList listadas(TFrmImportarFIEBDC &d)
    {
        QStringList l;
        for (bool ok = d.qrDB().first(); ok && !d.qrDB().eof(); ok = d.qrDB().next())
            l << d.qrDB().field("DESCRIPCION").asString();
        return l;
    }
    // The dialog as the menu opens it, the user's steps inside it.
    void abrir(DialogScript &guion, const std::function<void(TFrmImportarFIEBDC &)> &usuario)
    {
        // Only queues the steps; they run later, when the dialog opens. The function is captured
        // by value because the parameter's own scope may be gone by then.
        guion.answerDialog(
            [usuario](QDialog *d) {
                auto *f = qobject_cast<TFrmImportarFIEBDC *>(d);
                // EXPECT and not ASSERT: a GoogleTest ASSERT returns with no value, which does not
                // compile in a lambda that returns int. The if below then keeps a null pointer
                // from being used.
                EXPECT_NE(f, nullptr);
                if (f)
                    usuario(*f);
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmImportarFIEBDC"));
    }
};

TEST_F(DialogoBasesFIEBDC, TheMenuToolImportsAFileListsItsBaseAndRemovesIt)
{
    // The registry is shared by the whole process, so it is emptied before and after: the search
    // below can then find only what the registration has just added.
    core::RegistroModulos::Vaciar();
    Registrar_Modulos_Bases_Precios();
    const core::Modulo *m = core::RegistroModulos::Buscar(QStringLiteral("BDFIEBDCAct"));
    // The module is one that runs an action (ejecutar) and has no window factory (crear).
    ASSERT_TRUE(m && m->ejecutar && !m->crear);

    const QString ruta = fichero("obra.bc3", Base);
    DialogScript guion;
    abrir(guion, [&](TFrmImportarFIEBDC &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Importación de Bases de Datos (.bc3)"));
        // The user base is never listed; with nothing listed there is nothing to remove.
        EXPECT_EQ(listadas(d), QStringList());
        EXPECT_FALSE(d.Eliminar->isEnabled());
        // Both answers are queued before the click on Importar, since that click opens the file
        // picker and then the list of incidents without returning in between.
        guion.answerOpenFile(ruta, {}, QStringLiteral("Importar Base de Datos"));
        guion.answerDialog(
            [](QDialog *i) {
                auto *f = qobject_cast<TFrmIncidenciasBc3 *>(i);
                EXPECT_NE(f, nullptr);
                if (f) {
                    // KUVO_TEST_SHOTS=<folder>: the list as it looks.
                    if (const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS"); !carpeta.isEmpty())
                        f->grab().save(QDir(carpeta).filePath(QStringLiteral("FrmIncidenciasBc3.png")));
                    // The undefined component, at the line of its ~D.
                    EXPECT_TRUE(f->taIncidencias().locate(QStringLiteral("CODIGO"), {QStringLiteral("Z")}));
                    EXPECT_EQ(f->taIncidencias().field("LINEA").asInt(), 8);
                    EXPECT_EQ(f->taIncidencias().field("REGISTRO").asString(), QStringLiteral("~D"));
                }
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmIncidenciasBc3"));
        d.Importar->click();
        EXPECT_EQ(listadas(d), QStringList{QStringLiteral("Obra de prueba")});
        // The database numbers the new base after the user's own base 1.
        EXPECT_EQ(d.qrDB().field("ID").asInt(), 2);
        EXPECT_TRUE(d.Eliminar->isEnabled());
        if (const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS"); !carpeta.isEmpty())
            d.grab().save(QDir(carpeta).filePath(QStringLiteral("FrmImportarFIEBDC.png")));

        // "No" must leave the base listed; the same question answered "Yes" below removes it and
        // disables the button again.
        guion.answerMessage(ui::Answer::No, QStringLiteral("¿Desea Eliminar la Base de Datos Seleccionada?"));
        d.Eliminar->click();
        EXPECT_EQ(listadas(d).size(), 1);
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Desea Eliminar la Base de Datos Seleccionada?"));
        d.Eliminar->click();
        EXPECT_EQ(listadas(d), QStringList());
        EXPECT_FALSE(d.Eliminar->isEnabled());
    });
    // Here the dialog opens and the steps queued above take place.
    m->ejecutar();
    guion.verifyDone();
    const QList<ui::ShownDialog> vistos = guion.shown();
    ASSERT_FALSE(vistos.isEmpty());
    // Entry 0 is the import dialog itself and entry 1 the file picker opened from it.
    EXPECT_TRUE(vistos.at(1).file.folder.endsWith(QStringLiteral("/Bc3"))) << vistos.at(1).file.folder.toStdString();
    EXPECT_TRUE(vistos.at(1).file.filter.contains(QStringLiteral("*.bc3")));
    // Removing the base must take its nodes too, not just its row in the list.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = 2").toInt(), 0);
    core::RegistroModulos::Vaciar();
}

TEST_F(DialogoBasesFIEBDC, TheProgressWindowsCancelButtonUndoesTheImport)
{
    QByteArray datos = "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n~C|OBRA##||Obra|0||0|\n";
    // With 3000 concepts the import lasts long enough to let events through, which the click on
    // Cancel needs in order to arrive.
    for (int i = 0; i < 3000; ++i)
        datos += "~C|P" + QByteArray::number(i) + "|u|Partida|1||0|\n";
    const QString ruta = fichero("grande.bc3", datos);
    core::TfProgressDialog progreso;
    DialogScript guion;
    TFrmImportarFIEBDC d;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("cancelada"));
    // The click lands while the import lets the window's events through.
    const CancelarProgreso cancelar(progreso, [&] {
        if (const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS"); !carpeta.isEmpty())
            progreso.grab().save(QDir(carpeta).filePath(QStringLiteral("fProgressDialog-cancelar.png")));
    });
    // The path goes in directly, so no file picker has to be answered.
    d.Importar_Fichero(ruta);
    guion.verifyDone();
    EXPECT_TRUE(cancelar.visto());
    EXPECT_TRUE(progreso.Cancelado());
    EXPECT_EQ(listadas(d), QStringList());
    // Nodes written before the cancel must be gone as well; base 1 is left out because it belongs
    // to the user.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD <> 1").toInt(), 0);
    // Other loops show the window without the button.
    progreso.Mostrar_Progreso(0, 10, 1, QStringLiteral("x"), 0);
    EXPECT_FALSE(progreso.btnCancelar->isVisible());
    // Showing the window anew clears the cancelled state that was still set after the import.
    EXPECT_FALSE(progreso.Cancelado());
    progreso.close();
}

TEST_F(DialogoBasesFIEBDC, AFileWithErrorsImportsNothingAndSaysSo)
{
    // A lone ~C, without the ~V header and the ## root that the other files have.
    const QString ruta = fichero("mal.bc3", "~C|A|h|x|1||1|\n");
    DialogScript guion;
    TFrmImportarFIEBDC d;
    // Filled inside the dialog's lambda and checked afterwards, when the dialog may no longer
    // exist.
    QString resumen;
    guion.answerDialog(
        [&](QDialog *i) {
            resumen = i->findChild<QLabel *>(QStringLiteral("Lbl_Resumen"))->text();
            return int(QDialog::Accepted);
        },
        QStringLiteral("FrmIncidenciasBc3"));
    d.Importar_Fichero(ruta);
    guion.verifyDone();
    EXPECT_TRUE(resumen.startsWith(QStringLiteral("No se ha importado"))) << resumen.toStdString();
    EXPECT_EQ(listadas(d), QStringList());
}

TEST_F(DialogoBasesFIEBDC, TheImportEndsWithWhatItStoredInTheListAndInItsExport)
{
    const QString ruta = fichero("obra.bc3", "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n~C|OBRA##||Obra|0||0|\n"
                                             "~C|CAP#||Estructuras|0||0|\n~C|I|m3|Muro|90||0|\n~C|A|h|Oficial|15||1|\n"
                                             "~D|OBRA##|CAP#\\1\\1\\|\n~D|CAP#|I\\1\\1\\|\n"
                                             "~D|I|A\\1\\2\\Z\\1\\1\\|\n");
    const QString resumen = QStringLiteral("Importados 3 conceptos (1 capítulos, 1 sin clasificar, 1 de mano de obra, 0 "
                                           "de maquinaria y 0 de materiales), 1 descomposiciones con 2 líneas, 0 textos "
                                           "y 0 ficheros copiados; 1 incidencias.");
    const QString exportado = QDir(origen.path()).filePath(QStringLiteral("incidencias.txt"));
    // The export opens its file with the desktop's program: here one that opens nothing.
    const QString programas = QDir(origen.path()).filePath(QStringLiteral("bin"));
    QDir().mkpath(programas);
    const QString abrir = QDir(programas).filePath(QStringLiteral("xdg-open"));
    {
        // The inner block closes the script before it is made executable and run; a program still
        // open for writing may be refused by the system.
        QFile s(abrir);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("#!/bin/sh\nexit 0\n");
    }
    QFile::setPermissions(abrir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray camino = qgetenv("PATH");
    // The folder goes first in PATH so that this xdg-open is found before the desktop's own.
    qputenv("PATH", QFile::encodeName(programas) + ':' + camino);
    DialogScript guion;
    TFrmImportarFIEBDC d;
    guion.answerDialog(
        [&](QDialog *i) {
            auto *f = qobject_cast<TFrmIncidenciasBc3 *>(i);
            EXPECT_NE(f, nullptr);
            if (!f)
                return int(QDialog::Rejected);
            EXPECT_TRUE(f->Lbl_Resumen->text().startsWith(resumen)) << f->Lbl_Resumen->text().toStdString();
            f->taIncidencias().first();
            // The summary is also the first row of the list, with a null LINEA because it belongs
            // to no line of the file.
            EXPECT_EQ(f->taIncidencias().field("TEXTO").asString(), resumen);
            EXPECT_TRUE(f->taIncidencias().field("LINEA").isNull());
            guion.answerSaveFile(exportado, {}, QStringLiteral("Exportar incidencias"));
            f->Exportar->click();
            return int(QDialog::Accepted);
        },
        QStringLiteral("FrmIncidenciasBc3"));
    d.Importar_Fichero(ruta);
    guion.verifyDone();
    // PATH is restored before the next ASSERT, which could leave the test early and pass the
    // changed value on to later tests.
    qputenv("PATH", camino);
    QFile f(exportado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains(resumen)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("no está definido")));

    // Without incidents the message says what was stored.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("sin incidencias.\nImportados 1 conceptos (0 capítulos, 0 sin "
                                                       "clasificar, 1 de mano de obra"));
    // One concept only, the labour A, since the root L## is not counted.
    d.Importar_Fichero(fichero("limpia.bc3", "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n~C|L##||Limpia|0||0|\n"
                                             "~C|A|h|Oficial|15||1|\n"));
    guion.verifyDone();
}

TEST_F(DialogoBasesFIEBDC, TheListTellsBasesApartAndAFileImportedBeforeIsAskedAbout)
{
    const QByteArray datos = "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n~C|L##||Limpia|0||0|\n~C|A|h|Oficial|15||1|\n"
                             "~C|I|m2|Partida|0||0|\n~D|I|A\\1\\2\\|\n";
    const QString ruta = fichero("limpia.bc3", datos);
    DialogScript guion;
    TFrmImportarFIEBDC d;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("sin incidencias"));
    d.Importar_Fichero(ruta);
    guion.verifyDone();
    ASSERT_EQ(listadas(d), QStringList{QStringLiteral("Limpia")});
    EXPECT_EQ(d.qrDB().field("FICHERO").asString(), QStringLiteral("limpia.bc3"));
    EXPECT_EQ(d.qrDB().field("CONCEPTOS").asInt(), 2);
    EXPECT_EQ(d.qrDB().field("LINEAS").asInt(), 1);
    EXPECT_FALSE(d.qrDB().field("FECHA").isNull());

    // The same name and bytes: asked, and "No" leaves it.
    guion.answerMessage(ui::Answer::No, QStringLiteral("«limpia.bc3» ya se importó"));
    // Answering "No" ends the import as a cancelled one, with its own message.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("cancelada"));
    d.Importar_Fichero(ruta);
    guion.verifyDone();
    EXPECT_EQ(listadas(d).size(), 1);
    // "Sí" imports it again.
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("«limpia.bc3» ya se importó"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("sin incidencias"));
    d.Importar_Fichero(ruta);
    guion.verifyDone();
    EXPECT_EQ(listadas(d).size(), 2);
    // Other bytes under that name are another file: nothing is asked.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("sin incidencias"));
    // Writes over the earlier limpia.bc3 with one more concept, B, so the name matches but the
    // content does not.
    d.Importar_Fichero(fichero("limpia.bc3", datos + "~C|B|kg|Arena|3||3|\n"));
    guion.verifyDone();
    EXPECT_EQ(listadas(d).size(), 3);
    EXPECT_EQ(d.qrDB().field("CONCEPTOS").asInt(), 3);
    // Removing a base takes its record of the import.
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Desea Eliminar"));
    d.Eliminar->click();
    guion.verifyDone();
    // Three imports left three records; removing one base leaves two.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCIMPORTADAS").toInt(), 2);
}

} // namespace
