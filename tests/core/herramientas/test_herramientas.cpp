/*
 * Drives the tools behind the main menu (module locks, about box, tips, report footer with logos
 * and margins, steel table) through their real forms and checks what they leave in the tools file,
 * the registry values, the session's configuration and the menu. A test queues its answers in
 * `dialogs` first and then runs a menu action; the queued lambda works the open form and returns
 * the dialog's result. Checks inside the lambda see the live form, and checks after the action see
 * what was stored. The module registry, the menu services, the logo flag and the desktop opener
 * are shared by the whole process, so the fixture resets them around each test.
 */
#include "tdbkuvofixture.h"

#include "core/ajustes/configuracion.h"
#include "core/copias/datosprograma.h"
#include "core/herramientas/herramientas.h"
#include "core/lib/registro.h"
#include "core/menu/registromodulos.h"
#include "core/herramientas/taboutform.h"
#include "core/herramientas/tformherramientasdesactivar.h"
#include "core/herramientas/tfrm_acero.h"
#include "core/herramientas/tfrm_fuentes.h"
#include "core/menu/tfrm_menu.h"
#include "core/datos/toolsfile.h"
#include "core/herramientas/ttipform.h"
#include "core/menu/valoresinforme.h"
#include "dialogscript.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/office/datapacket.h"
#include "platform/sys/desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using core::TFormHerramientasDesactivar;
using core::TFrm_Fuentes;
using core::TTipForm;

namespace {

// QDir::filePath joins only relative paths; an absolute one would come back unchanged and point
// outside the program folder.
QString enCarpeta(const QString &relativa)
{
    return QDir(programFolder()).filePath(relativa);
}

// The helpers that use ASSERT return void because gtest requires it. A failed ASSERT leaves only
// the helper: the test that called it runs on, already marked as failed.
void escribir(const QString &relativa, const QByteArray &contenido)
{
    const QString ruta = enCarpeta(relativa);
    // QFile::open creates a file but not its folders, so these are made first.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

void escribirImagen(const QString &ruta, QSize tam, QColor color)
{
    // A new QImage holds undefined pixels until it is filled. RGB32 has no transparency, which
    // JPEG could not store anyway.
    QImage img(tam, QImage::Format_RGB32);
    img.fill(color);
    ASSERT_TRUE(img.save(ruta, "JPG"));
}

// The tips file with these tips, by id.
void escribirTips(const QList<QPair<int, const char *>> &tips)
{
    // Written by hand rather than with the program's own code, so that the tests fix the format
    // the reader has to accept.
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="id" fieldtype="i4"/>
<FIELD attrname="Texto" fieldtype="string" WIDTH="511"/><FIELD attrname="Tipo" fieldtype="i4"/>
<FIELD attrname="visto" fieldtype="i4"/></FIELDS><PARAMS/></METADATA><ROWDATA>
)";
    // Rows keep the order of the list, not that of the ids, so a caller can write them unsorted.
    // The text goes into the attribute unescaped: it must not contain quotes, `&` or `<`.
    for (const auto &[id, texto] : tips)
        xml += "<ROW id=\"" + QByteArray::number(id) + "\" Texto=\"" + texto + "\" Tipo=\"0\" visto=\"0\"/>\n";
    xml += "</ROWDATA></DATAPACKET>\n";
    escribir(QStringLiteral("Archivos/SabiaQue.xml"), xml);
}

// Looks a widget up by object name, at any depth below `padre`. The check is an EXPECT because
// gtest allows ASSERT only in functions that return void; a missing widget is reported by its name
// and null is returned.
template <typename W>
W *hijo(QWidget *padre, const QString &nombre)
{
    W *w = padre->findChild<W *>(nombre);
    EXPECT_NE(w, nullptr) << nombre.toStdString();
    return w;
}

class HerramientasTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Both logos must exist for the footer dialog to show pictures. Their sizes differ from
        // those of the pictures used later as replacements, so the size of the file tells which
        // one is in place.
        escribirImagen(enCarpeta(QStringLiteral("LogoEmpresa.jpg")), QSize(250, 150), Qt::darkBlue);
        escribirImagen(enCarpeta(QStringLiteral("LogoRecibo.jpg")), QSize(100, 300), Qt::darkGreen);
        // These outlive a single test, so they are emptied before use and again in TearDown.
        core::RegistroModulos::Vaciar();
        core::Servicios_Menu() = {};
        core::SinLogos = false;
        // The opener records each address and answers with `abre`, read at the moment of the call,
        // so a test can change the answer after SetUp. It captures this fixture, which is why
        // TearDown has to replace it.
        sys::setDesktopOpener([this](const QString &p) {
            abiertos << p;
            return abre;
        });
        core::Registrar_Herramientas_Core();
        // Modules whose actions the locks govern.
        for (const char *accion : {"PedidosProvAct", "CertificacionAct", "AlmacenesAct", "PerfilAct", "PresupuestosAct",
                                   "VencimientosAct", "CompMaterialAct"})
            core::RegistroModulos::Registrar(QString::fromLatin1(accion), {[] { return new QWidget; }, {}});
        // The menu comes after the registrations and the access rules come last, so every test
        // starts with actions whose state already reflects the registered modules and the stored
        // locks.
        menu = std::make_unique<core::TFrm_Menu>();
        core::Cargar_Configuracion();
        menu->Aplicar_Accesos();
    }
    void TearDown() override
    {
        // The menu goes first, while the registry and the services it was built on are still
        // filled.
        menu.reset();
        core::RegistroModulos::Vaciar();
        core::Servicios_Menu() = {};
        core::SinLogos = false;
        // Drops the lambda that holds `this` before the fixture is destroyed.
        sys::setDesktopOpener({});
        // The about box test ends with another language active, which would change the texts the
        // later tests compare.
        i18n::LanguageManager::instance().setLanguage(1);
        CoreTest::TearDown();
    }

    bool activa(const char *accion) { return menu->accion(QString::fromLatin1(accion))->isEnabled(); }
    // Built anew on each call, so that no object is kept across the changes the dialogs make to
    // the file.
    core::ToolsFile tools() { return core::ToolsFile(dm->programFolder()); }
    // storedHash returns an optional. The comparison is true only for a value that is present and
    // empty; an empty optional gives false, and then `bloqueos` queues no answer for the master
    // password prompt.
    bool sinClaveMaestra() { return tools().storedHash(QStringLiteral("ClaveMaestraModulos")) == QString(); }

    // Runs the menu's action with the dialog answered by `hacer`.
    // The messages the dialog is to show are answered in order, after it has opened.
    template <typename Form>
    void conDialogo(const char *accion, const char *nombre, std::function<int(Form &)> hacer,
                    const QStringList &avisos = {})
    {
        // The answer must be queued before the action runs, because the action returns only when
        // the dialog has been answered. `hacer` is captured by copy, as the queue keeps the lambda
        // after this statement.
        dialogs.answerDialog(
            [hacer](QDialog *d) {
                // If another kind of dialog comes up under this name, the check fails and the
                // dialog is rejected, so the test reports it instead of using a null form.
                Form *f = qobject_cast<Form *>(d);
                EXPECT_NE(f, nullptr);
                return f ? hacer(*f) : int(QDialog::Rejected);
            },
            QString::fromLatin1(nombre));
        for (const QString &aviso : avisos)
            dialogs.answerMessage(ui::Answer::Ok, aviso);
        menu->ejecutar(QString::fromLatin1(accion));
    }
    // The dialog of the locks; a master password asked for first is not given.
    void bloqueos(std::function<void(TFormHerramientasDesactivar &)> hacer, const QStringList &avisos = {})
    {
        // Without a master password the prompt for one comes before the dialog of the locks, so
        // its answer has to be queued first.
        if (sinClaveMaestra())
            dialogs.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QStringLiteral("FormClaveMaestra"));
        conDialogo<TFormHerramientasDesactivar>("ControlAccesoAct", "FormHerramientasDesactivar",
                                                [hacer](TFormHerramientasDesactivar &f) {
                                                    hacer(f);
                                                    // The form is closed through its own button and its
                                                    // own result is handed back, so the path a user
                                                    // takes is the one that ends the dialog.
                                                    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
                                                    return f.result();
                                                },
                                                avisos);
    }

    DialogScript dialogs;
    std::unique_ptr<core::TFrm_Menu> menu;
    // Addresses given to the desktop opener, in the order of the clicks.
    QStringList abiertos;
    // What the opener answers; false plays a desktop that cannot open the address.
    bool abre = true;
};

// A part's box clicked, both passwords typed and its accept button pressed.
void aceptarParte(TFormHerramientasDesactivar &f, const QString &parte, const QString &clave1, const QString &clave2)
{
    // The click flips the box away from the stored state, and that is what asks for the change: an
    // open part is to be locked, a locked one opened. The widget names are built from the part, so
    // "Compras" gives cbCompras, edComprasPsw1, edComprasPsw2 and btnComprasAut.
    hijo<QCheckBox>(&f, QStringLiteral("cb") + parte)->click();
    hijo<QLineEdit>(&f, QStringLiteral("ed%1Psw1").arg(parte))->setText(clave1);
    hijo<QLineEdit>(&f, QStringLiteral("ed%1Psw2").arg(parte))->setText(clave2);
    hijo<QPushButton>(&f, QStringLiteral("btn%1Aut").arg(parte))->click();
}

} // namespace

// ---------------------------------------------------------------- registration

TEST_F(HerramientasTest, TheCoreToolsTurnTheirMenuActionsOn)
{
    for (const char *accion : {"ControlAccesoAct", "AcercaDeAct", "AceroAct", "ConfigListadosAct", "SabiaQueAct"})
        EXPECT_TRUE(activa(accion)) << accion;
    EXPECT_FALSE(activa("ConfigModemAct")) << "the fax modem comes with the fax";
}

// ---------------------------------------------------------------- module locks

TEST_F(HerramientasTest, LockingAndUnlockingTakeTheRightPasswordOnly)
{
    // One attempt on the Compras part: the passwords stored before it, the two that are typed, and
    // whether a message appears and the part ends open.
    struct Caso {
        const char *nombre;
        const char *guardada; // the part's password before; null: open
        const char *maestra;  // the master password; null: none
        const char *clave1;
        const char *clave2;
        bool aviso;           // "Compruebe la Contraseña"
        bool abiertaDespues;
    };
    // In the first row the part is open, the click unchecks the box, "obra1" typed twice agrees,
    // and the part ends locked with no message. "Obra1" against "obra1" shows that case counts.
    // The last row guards against an empty entry matching a master password that was never set.
    const Caso casos[] = {
        {"locks with a password", nullptr, nullptr, "obra1", "obra1", false, false},
        {"two passwords that differ", nullptr, nullptr, "obra1", "obra2", true, true},
        {"an empty password leaves it open", nullptr, nullptr, "", "", false, true},
        {"its own password opens it", "obra1", nullptr, "obra1", "obra1", false, true},
        {"a wrong password", "obra1", nullptr, "Obra1", "Obra1", true, false},
        {"the master password opens it", "obra1", "maestra", "maestra", "maestra", false, true},
        {"with a master password set, a wrong one", "obra1", "maestra", "otra", "otra", true, false},
        {"no master password: an empty one", "obra1", nullptr, "", "", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // All cases share one tools file, so each one writes both passwords again; an empty text
        // stands for no password and clears what the previous case left.
        tools().setPassword(QStringLiteral("AutCompras"), QString::fromUtf8(c.guardada ? c.guardada : ""));
        tools().setPassword(QStringLiteral("ClaveMaestraModulos"), QString::fromUtf8(c.maestra ? c.maestra : ""));
        // The passwords were written directly to the file, so the menu has to work out its actions
        // again before the dialog opens.
        menu->Aplicar_Accesos();
        bloqueos(
            [&](TFormHerramientasDesactivar &f) {
            // A checked box means the part is open, so a part with a stored password starts
            // unchecked.
            EXPECT_EQ(f.cbCompras->isChecked(), c.guardada == nullptr);
            aceptarParte(f, QStringLiteral("Compras"), QString::fromUtf8(c.clave1), QString::fromUtf8(c.clave2));
            // Refreshed: the stored state, empty edits that are off, no accept button.
            EXPECT_EQ(f.cbCompras->isChecked(), c.abiertaDespues);
            EXPECT_TRUE(f.edComprasPsw1->text().isEmpty());
            EXPECT_FALSE(f.edComprasPsw1->isEnabled());
            EXPECT_FALSE(f.edComprasPsw2->isEnabled());
            EXPECT_TRUE(f.btnComprasAut->isHidden());
            // The menu follows at once.
            EXPECT_EQ(activa("PedidosProvAct"), c.abiertaDespues);
            },
            c.aviso ? QStringList{QStringLiteral("Compruebe la Contraseña")} : QStringList{});
        // Checked once per case, so that a message that was expected but never shown is blamed on
        // its own case and not on the next one.
        dialogs.verifyDone();
        EXPECT_EQ(dm->Acceso_Compras(), c.abiertaDespues);
        EXPECT_EQ(activa("PedidosProvAct"), c.abiertaDespues);
    }
}

TEST_F(HerramientasTest, ALockIsStoredAsAPasswordHashOnly)
{
    bloqueos([](TFormHerramientasDesactivar &f) {
        aceptarParte(f, QStringLiteral("SegEconomico"), QStringLiteral("Contab-77"), QStringLiteral("Contab-77"));
    });
    // The optional tells a hash that could not be read from an empty one, so its presence is
    // asserted before it is used.
    const std::optional<QString> hash = tools().storedHash(QStringLiteral("AutSegEconomico"));
    ASSERT_TRUE(hash.has_value());
    // An Argon2 hash contains a random salt and differs on every run, so only the prefix that
    // names the algorithm can be compared.
    EXPECT_TRUE(hash->startsWith(QStringLiteral("$argon2id$"))) << hash->toStdString();
    QFile f(tools().path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes of the whole file are searched, so the password would be found under any key.
    // The next check shows that the hash still accepts it.
    EXPECT_FALSE(f.readAll().contains("Contab-77"));
    EXPECT_TRUE(dm->Clave_Modulo_Correcta(QStringLiteral("AutSegEconomico"), QStringLiteral("Contab-77")));
    EXPECT_FALSE(activa("VencimientosAct"));
}

TEST_F(HerramientasTest, EachAcceptButtonActsOnItsOwnPartAndTheRefreshResetsTheOthers)
{
    // Two parts get pending changes but only the Compras button is pressed. Both start open, since
    // no lock has been stored yet.
    bloqueos([](TFormHerramientasDesactivar &f) {
        f.cbCompras->click();
        f.cbAlmacenes->click();
        EXPECT_TRUE(f.edAlmacenesPsw1->isEnabled());
        EXPECT_FALSE(f.btnAlmacenesAut->isHidden());
        EXPECT_TRUE(f.btnCertificacionesAut->isHidden()) << "only the clicked parts offer their button";
        f.edComprasPsw1->setText(QStringLiteral("compras"));
        f.edComprasPsw2->setText(QStringLiteral("compras"));
        f.edAlmacenesPsw1->setText(QStringLiteral("almacen"));
        f.edAlmacenesPsw2->setText(QStringLiteral("almacen"));
        f.btnComprasAut->click();
        EXPECT_FALSE(f.cbCompras->isChecked());
        // Accepting one part reads all of them again from the store. Almacenes was never accepted,
        // so its box returns to checked and its typed passwords are dropped.
        EXPECT_TRUE(f.cbAlmacenes->isChecked()) << "its unsaved change is gone";
        EXPECT_TRUE(f.edAlmacenesPsw1->text().isEmpty());
        EXPECT_TRUE(f.btnAlmacenesAut->isHidden());
    });
    EXPECT_FALSE(dm->Acceso_Compras());
    EXPECT_TRUE(dm->Acceso_Almacenes());
    EXPECT_TRUE(activa("AlmacenesAct"));
}

TEST_F(HerramientasTest, ABoxThatAgreesWithWhatIsStoredChangesNothing)
{
    bloqueos([](TFormHerramientasDesactivar &f) {
        // Two clicks bring the box back to the stored state, so pressing the accept button asks
        // for no change, even with two passwords that agree.
        f.cbCertificaciones->click();
        f.cbCertificaciones->click(); // back to open, as stored
        f.edCertificacionesPsw1->setText(QStringLiteral("abc"));
        f.edCertificacionesPsw2->setText(QStringLiteral("abc"));
        f.btnCertificacionesAut->click();
        // An accepted change would have emptied the edits and turned them off; the text still
        // being there shows that no refresh took place.
        EXPECT_EQ(f.edCertificacionesPsw1->text(), QStringLiteral("abc")) << "the edits stay as they are";
        EXPECT_TRUE(f.edCertificacionesPsw1->isEnabled());
    });
    EXPECT_TRUE(dm->Acceso_Certificaciones());
    // The dialog of the locks is in this list as well, so only entries of the message kind count
    // as a failure.
    for (const ui::ShownDialog &d : dialogs.shown())
        EXPECT_NE(d.kind, ui::DialogKind::Message) << "no message: " << d.text.toStdString();
}

TEST_F(HerramientasTest, WithoutAMasterPasswordTheDialogAsksForOneTwiceAndKeepsOnlyItsHash)
{
    // Typed into the two edits of the prompt, which is asked again until they agree.
    const auto clave = [this](const char *uno, const char *dos, bool aceptar = true) {
        // Queues the answer to one showing of the prompt. The lambda runs after `clave` has
        // returned, so it copies its arguments; the pointers stay valid because the callers pass
        // literals.
        dialogs.answerDialog(
            [=](QDialog *d) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Clave maestra"));
                auto *e1 = hijo<QLineEdit>(d, QStringLiteral("edClave1"));
                auto *e2 = hijo<QLineEdit>(d, QStringLiteral("edClave2"));
                // Nothing typed in a refused attempt may be carried over to the next showing.
                EXPECT_TRUE(e1->text().isEmpty() && e2->text().isEmpty()) << "asked afresh";
                EXPECT_EQ(e1->echoMode(), QLineEdit::Password);
                e1->setText(QString::fromUtf8(uno));
                e2->setText(QString::fromUtf8(dos));
                QTest::mouseClick(hijo<QPushButton>(d, aceptar ? QStringLiteral("OkBtn") : QStringLiteral("CancelBtn")),
                                  Qt::LeftButton);
                return d->result();
            },
            QStringLiteral("FormClaveMaestra"));
    };
    // Queues the dialog of the locks and then runs the action, so the answers to the prompt and
    // its messages have to be queued before this is called.
    const auto desactivar = [this] {
        dialogs.answerDialog([](QDialog *) { return int(QDialog::Accepted); },
                             QStringLiteral("FormHerramientasDesactivar"));
        menu->ejecutar(QStringLiteral("ControlAccesoAct"));
        dialogs.verifyDone();
    };
    ASSERT_TRUE(sinClaveMaestra());

    // Cancelled: nothing stored, the dialog opens all the same and the next time asks again.
    clave("Obra-77", "Obra-77", false);
    desactivar();
    EXPECT_TRUE(sinClaveMaestra());

    // One run of the action goes through three showings: two passwords that differ, two empty ones
    // that agree but are refused with a message of their own, and a valid pair. The queue must
    // follow that order, with each message right after the attempt that causes it.
    clave("Obra-77", "Obra-78");
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Compruebe la Contraseña"));
    clave("", "");
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("La clave maestra no puede quedar vacía."));
    clave("Obra-77", "Obra-77");
    desactivar();
    // A hash that is not there becomes an empty text and fails the prefix check below.
    const QString hash = tools().storedHash(QStringLiteral("ClaveMaestraModulos")).value_or(QString());
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << hash.toStdString();
    QFile f(tools().path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Obra-77"));
    EXPECT_TRUE(dm->Clave_Modulo_Correcta(QStringLiteral("ClaveMaestraModulos"), QStringLiteral("Obra-77")));

    // Set: not asked again, and it opens a part locked with another password.
    tools().setPassword(QStringLiteral("AutCompras"), QStringLiteral("olvidada"));
    menu->Aplicar_Accesos();
    // The master password is set now, so `bloqueos` queues no answer for the prompt. Compras opens
    // with "Obra-77" although it was locked with "olvidada".
    bloqueos([](TFormHerramientasDesactivar &f) {
        aceptarParte(f, QStringLiteral("Compras"), QStringLiteral("Obra-77"), QStringLiteral("Obra-77"));
    });
    dialogs.verifyDone();
    EXPECT_TRUE(dm->Acceso_Compras());
}

TEST_F(HerramientasTest, TheBudgetLockHasNoBoxButTheMenuHonoursIt)
{
    // Stored straight in the file, because the dialog offers no box with which to set this lock.
    tools().setPassword(QStringLiteral("AutPresupuestos"), QStringLiteral("presu"));
    menu->Aplicar_Accesos();
    for (const char *accion : {"PerfilAct", "PresupuestosAct", "PresupFIEBDCAct", "PresupRapidAct"})
        EXPECT_FALSE(activa(accion)) << accion;
    bloqueos([](TFormHerramientasDesactivar &f) {
        QStringList cajas;
        for (QCheckBox *cb : f.findChildren<QCheckBox *>())
            cajas << cb->objectName() + u'=' + cb->text();
        // Sorted by object name, so the result does not depend on the order in which the boxes
        // were created. The whole list is compared, so an added or missing box fails the check.
        cajas.sort();
        EXPECT_EQ(cajas.join(u' '), QStringLiteral("cbAlmacenes=Almacenes cbCertificaciones=Certificaciones "
                                                   "cbCompras=Compras cbSegEconomico=Seguimiento Económico "
                                                   "cbSegObra=Seguimiento de Obras"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Desactivar partes del programa"));
        EXPECT_EQ(f.edComprasPsw1->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f.edComprasPsw1->maxLength(), 12);
    });
    // Going through the dialog and accepting it leaves the lock it does not show in place.
    EXPECT_FALSE(dm->Acceso_Presupuestos());
}

TEST_F(HerramientasTest, WithoutToolsDbEveryBoxShowsLocked)
{
    // With no file there is no password to read, and the parts count as locked rather than open.
    // The menu is refreshed next because the file was removed behind its back.
    ASSERT_TRUE(QFile::remove(tools().path()));
    menu->Aplicar_Accesos();
    bloqueos([](TFormHerramientasDesactivar &f) {
        for (QCheckBox *cb : f.findChildren<QCheckBox *>())
            EXPECT_FALSE(cb->isChecked()) << cb->objectName().toStdString();
    });
    for (const char *accion : {"PedidosProvAct", "CertificacionAct", "AlmacenesAct", "PerfilAct", "VencimientosAct",
                               "CompMaterialAct"})
        EXPECT_FALSE(activa(accion)) << accion;
}

// ---------------------------------------------------------------- about box

TEST_F(HerramientasTest, TheAboutBoxNamesTheProductInTheActiveLanguage)
{
    struct Caso {
        int idioma;
        const char *version;
        const char *mes;
    };
    const Caso casos[] = {
        {1, "KUVO Construcción 2014v1", "(Febrero)"}, {2, "KUVO Construcció 2014v1", "(Febrer)"},
        {3, "KUVO Construción 2014v1", "(Febreiro)"}, {4, "KUVO Construcción 2014v1", "(Febrero)"},
        {5, "KUVO Construção 2014v1", "(fevereiro)"}, {6, "KUVO Construction 2014v1", "(February)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.idioma);
        // A false result is tolerated for language 1 only; for any other it would mean that the
        // texts below are compared in the wrong language.
        ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(c.idioma) || c.idioma == 1);
        // Created after the language is set and never shown, so the texts checked here must
        // already be in place when the constructor ends.
        core::TAboutForm f;
        EXPECT_EQ(f.lbVersion->text(), QString::fromUtf8(c.version));
        EXPECT_EQ(f.Label2->text(), QString::fromUtf8(c.mes));
        EXPECT_TRUE(f.lbVersion->font().bold());
        EXPECT_EQ(f.lbVersion->font().pointSize(), 14);
    }
}

TEST_F(HerramientasTest, TheAboutBoxOpensTheSupportAddressesAndTheWebSite)
{
    // The addresses are stored before the form is created. The second support address is left out
    // at first, which is what hides its label.
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("CorreoSoporte"),
                                QStringLiteral("ayuda@obras.example"));
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("PaginaWeb"),
                                QStringLiteral("https://obras.example/"));
    conDialogo<core::TAboutForm>("AcercaDeAct", "AboutForm", [](core::TAboutForm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Acerca de "));
        EXPECT_EQ(f.size(), QSize(399, 276));
        EXPECT_TRUE(f.lblMailSupport2->isHidden()) << "no second address set";
        // Both clicks go through the opener of the fixture. The order of `abiertos` is the order
        // of the clicks, and the mail address gets a "mailto:" in front while the web address is
        // passed on as stored.
        QTest::mouseClick(f.lblMailSupport, Qt::LeftButton);
        QTest::mouseClick(f.lblWeb, Qt::LeftButton);
        QTest::mouseClick(f.OKButton, Qt::LeftButton);
        return f.result();
    });
    EXPECT_EQ(abiertos, QStringList({"mailto:ayuda@obras.example", "https://obras.example/"}));

    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("CorreoSoporte2"),
                                QStringLiteral("tecnico@obras.example"));
    // A new form, because the second address was stored only after the previous one had been
    // shown.
    core::TAboutForm f;
    f.show();
    ASSERT_FALSE(f.lblMailSupport2->isHidden());
    QTest::mouseClick(f.lblMailSupport2, Qt::LeftButton);
    EXPECT_EQ(abiertos.last(), QStringLiteral("mailto:tecnico@obras.example"));
}

TEST_F(HerramientasTest, AnAddressOfTheAboutBoxTheDesktopCannotOpenIsNamedToTheUser)
{
    // The opener reads this on each call, so setting it after SetUp is enough. The address is
    // still recorded before the refusal is returned.
    abre = false;
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("CorreoSoporte"),
                                QStringLiteral("ayuda@obras.example"));
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("PaginaWeb"),
                                QStringLiteral("https://obras.example/"));
    core::TAboutForm f;
    f.show();
    // std::pair deduces `const char *` for both addresses although the literals differ in length.
    // The two labels must share one type too, or the list would not compile.
    for (const auto &[etiqueta, direccion] : {std::pair{f.lblMailSupport, "mailto:ayuda@obras.example"},
                                              std::pair{f.lblWeb, "https://obras.example/"}}) {
        dialogs.answerMessage(ui::Answer::Ok, QString::fromLatin1(direccion));
        QTest::mouseClick(etiqueta, Qt::LeftButton);
        EXPECT_EQ(abiertos.last(), QString::fromLatin1(direccion));
        EXPECT_EQ(dialogs.shown().last().text,
                  QStringLiteral("No se ha podido abrir «%1» con el programa que el escritorio le asocia.")
                      .arg(QString::fromLatin1(direccion)));
    }
}

// ---------------------------------------------------------------- tips

TEST_F(HerramientasTest, TheShippedTipsAreReadable)
{
    // Puts the program's data files in the program folder; it has to come first, since the tips
    // file is read from there on the next line.
    EXPECT_TRUE(core::Instalar_Datos_Programa(programFolder()).isEmpty());
    const office::DataPacket p = office::readDataPacketFile(TTipForm::RutaSabiaQue());
    QSet<int> ids;
    for (int i = 0; i < p.rows.size(); ++i) {
        const QString texto = p.value(i, QStringLiteral("Texto")).toString();
        EXPECT_FALSE(texto.trimmed().isEmpty()) << i;
        // The same limit as the WIDTH of the Texto field in the packet that `escribirTips` writes.
        EXPECT_LE(texto.size(), 511) << i;
        ids.insert(p.value(i, QStringLiteral("id")).toInt());
    }
    // The set drops repeated ids, so equal sizes mean that no two tips share one.
    EXPECT_EQ(ids.size(), p.rows.size()) << "every tip has its own id";
    conDialogo<TTipForm>("SabiaQueAct", "TipForm", [](TTipForm &f) {
        EXPECT_FALSE(f.TextoActual().isEmpty());
        return int(QDialog::Rejected);
    });
}

TEST_F(HerramientasTest, SiguienteWalksTheTipsInIdOrderAndWrapsAfterTheLast)
{
    // Written as 3, 1, 2, so that walking the tips in file order would be noticed.
    escribirTips({{3, "Tercero"}, {1, "Primero"}, {2, "Segundo"}});
    conDialogo<TTipForm>("SabiaQueAct", "TipForm", [](TTipForm &f) {
        const QStringList orden = {"Primero", "Segundo", "Tercero"};
        // The first tip is not fixed, so the walk starts from whichever one is shown.
        qsizetype i = orden.indexOf(f.TextoActual());
        EXPECT_GE(i, 0) << f.TextoActual().toStdString();
        QStringList vistos = {f.TextoActual()};
        // Five steps pass the last tip from any start. From "Primero" the tips seen are Segundo,
        // Tercero, Primero, Segundo, Tercero; from "Tercero" the walk wraps on the first step and
        // again on the fourth.
        for (int k = 0; k < 5; ++k) {
            // Taken before the click, because leaving the last tip needs two clicks and leaving
            // any other needs one.
            const bool enUltimo = f.TextoActual() == orden.last();
            f.NextBtn->click();
            if (enUltimo) {
                // The first click on the last tip only reaches the end.
                EXPECT_EQ(f.TextoActual(), orden.last());
                f.NextBtn->click();
                EXPECT_EQ(f.TextoActual(), orden.first());
                i = 0;
            } else {
                EXPECT_EQ(f.TextoActual(), orden[++i]);
            }
        }
        QTest::mouseClick(f.CancelBtn, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_FALSE(f.SabiaQueTB().isActive()) << "closing closes the tips";
        return f.result();
    });
}

TEST_F(HerramientasTest, TheFirstTipDiffersBetweenShowings)
{
    escribirTips({{1, "Uno"}, {2, "Dos"}, {3, "Tres"}, {4, "Cuatro"}, {5, "Cinco"}});
    QSet<QString> primeros;
    // With five tips and an even choice, 25 showings that all start with the same one have a
    // chance of 1 in 5^24, so a chance failure can be ruled out.
    for (int vez = 0; vez < 25; ++vez) {
        TTipForm f;
        f.show();
        primeros.insert(f.TextoActual());
        f.hide();
    }
    EXPECT_GT(primeros.size(), 1);
    // An empty entry would mean that some showing came up without a tip.
    EXPECT_FALSE(primeros.contains(QString()));
}

TEST_F(HerramientasTest, OneTipOrNoneStayWhereTheyAre)
{
    struct Caso {
        const char *nombre;
        QList<QPair<int, const char *>> tips;
        const char *texto;
    };
    // The single tip has id 7, so the form cannot count on ids that start at 1.
    const Caso casos[] = {
        {"one tip", {{7, "El único consejo"}}, "El único consejo"},
        {"no tips", {}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        escribirTips(c.tips);
        TTipForm f;
        f.show();
        // The text is checked before each click, so it is seen at the start, after one click and
        // after two. That covers both reaching the end and wrapping back to the same tip.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(f.TextoActual(), QString::fromUtf8(c.texto));
            f.NextBtn->click();
        }
    }
}

TEST_F(HerramientasTest, AMissingOrDamagedTipsFileIsToldAndShowsNoTip)
{
    struct Caso {
        const char *nombre;
        const char *contenido; // null: no file
        const char *dice;
    };
    // Each case gets one stage further than the one before: no file, XML that breaks off, sound
    // XML of another kind, and a data packet that lacks the Texto field. Each stage has its own
    // explanation.
    const Caso casos[] = {
        {"missing", nullptr, "No se encuentra el archivo"},
        {"cut short", "<?xml version=\"1.0\"?><DATAPACKET><METADATA><FIELDS><FIELD attrname=\"id\"", "línea"},
        {"another kind of file", "<html><body>consejos</body></html>", "no es un paquete de datos"},
        {"without the tip field", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"id\" fieldtype=\"i4\"/>"
                                  "</FIELDS></METADATA><ROWDATA><ROW id=\"1\"/></ROWDATA></DATAPACKET>",
         "no tiene los campos id y Texto"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removed every time, so the file of the previous case cannot stand in for one that should
        // be missing.
        QFile::remove(TTipForm::RutaSabiaQue());
        if (c.contenido)
            escribir(QStringLiteral("Archivos/SabiaQue.xml"), c.contenido);
        // The dialog still opens without tips, and the next button must cope with having nothing
        // to move to.
        dialogs.answerDialog([](QDialog *d) {
            auto &f = static_cast<TTipForm &>(*d);
            EXPECT_TRUE(f.TextoActual().isEmpty());
            f.NextBtn->click();
            EXPECT_TRUE(f.TextoActual().isEmpty());
            return int(QDialog::Rejected);
        });
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se pueden mostrar las ayudas."));
        // Called through the service and not through the menu, so that its result can be checked:
        // false when the tips could not be read.
        EXPECT_FALSE(core::Servicios_Menu().mostrarSabiaQue(false));
        dialogs.verifyDone();
        // The message is the last entry of the record, after the dialog itself.
        const ui::ShownDialog &aviso = dialogs.shown().last();
        EXPECT_EQ(aviso.messageKind, ui::MessageKind::Error);
        EXPECT_TRUE(aviso.text.contains(QStringLiteral("SabiaQue.xml"))) << aviso.text.toStdString();
        EXPECT_TRUE(aviso.text.contains(QString::fromUtf8(c.dice))) << aviso.text.toStdString();
    }
}

TEST_F(HerramientasTest, TheNoMoreBoxAloneDecidesWhetherTipsShowAtTheNextStart)
{
    escribirTips({{1, "Uno"}});
    // A value that is missing reads as false, that is, tips not shown at the start.
    const auto mostrarSabiaQue = [] {
        return core::LeerRegistroLogicoDefecto(core::ClaveRegistroPrograma, QStringLiteral("MostrarSabiaQue"), false);
    };
    // The dialog shows the box as given and leaves it as the user does.
    const auto responder = [this](bool marcadaAlAbrir, bool pulsar) {
        dialogs.answerDialog(
            [=](QDialog *d) {
                auto &f = static_cast<TTipForm &>(*d);
                EXPECT_EQ(f.cbNoMore->text(), QStringLiteral("No mostrar más ayudas al iniciar el programa"));
                // The box is the opposite of the stored value: it opens ticked when the tips are
                // switched off.
                EXPECT_EQ(f.cbNoMore->isChecked(), marcadaAlAbrir);
                if (pulsar)
                    f.cbNoMore->click();
                return int(QDialog::Rejected);
            },
            QStringLiteral("TipForm"));
    };
    // At start, shown while the value says so; ticking the box switches it off.
    core::EscribirRegistroLogico(core::ClaveRegistroPrograma, QStringLiteral("MostrarSabiaQue"), true);
    // The value is true, so the dialog opens with the box clear; closing it untouched must leave
    // the value as it was.
    responder(false, false);
    menu->Mostrar_SabiaQue();
    EXPECT_TRUE(mostrarSabiaQue());
    responder(false, true);
    menu->Mostrar_SabiaQue();
    EXPECT_FALSE(mostrarSabiaQue());
    menu->Mostrar_SabiaQue(); // not shown: no answer is used
    dialogs.verifyDone();

    // The menu item shows it whatever the value, with the box as it stands; only the box
    // changes the value.
    struct Caso {
        bool antes;
        bool pulsar;
        bool despues;
    };
    // All four combinations. A click inverts the value and no click keeps it: with false stored
    // the box opens ticked, clicking clears it, and the value becomes true.
    for (const Caso &c : {Caso{false, false, false}, Caso{false, true, true}, Caso{true, false, true},
                          Caso{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "shown at start " << c.antes << ", box clicked " << c.pulsar);
        core::EscribirRegistroLogico(core::ClaveRegistroPrograma, QStringLiteral("MostrarSabiaQue"), c.antes);
        // The box is expected to start as the negation of the value written just above.
        responder(!c.antes, c.pulsar);
        menu->ejecutar(QStringLiteral("SabiaQueAct"));
        dialogs.verifyDone();
        EXPECT_EQ(mostrarSabiaQue(), c.despues);
    }
}

// ---------------------------------------------------------------- footer, logos and margins

class PieTest : public HerramientasTest {
protected:
    using Hacer = std::function<void(TFrm_Fuentes &)>;
    // The menu's action with the dialog closed by the button.
    void pie(const char *boton, Hacer hacer)
    {
        // Runs `hacer` on the open form and then presses the named button, so one helper serves
        // both accepting and cancelling.
        conDialogo<TFrm_Fuentes>("ConfigListadosAct", "Frm_Fuentes", [boton, hacer](TFrm_Fuentes &f) {
            hacer(f);
            QTest::mouseClick(hijo<QPushButton>(&f, QString::fromLatin1(boton)), Qt::LeftButton);
            return f.result();
        });
        dialogs.verifyDone();
    }
    QString registro(const char *nombre)
    {
        return core::LeerRegistroTexto(core::ClaveRegistroPrograma, QString::fromLatin1(nombre));
    }
    // The footer as the current session holds it in the configuration table. It can differ from
    // the stored line that `dm` reads, as it does while the logos are off.
    QString cfg(const char *campo) { return core::tb_config().field(campo).asString(); }
};

TEST_F(PieTest, EmptyFooterLinesShowThePlaceholderAndStayEmpty)
{
    pie("btnAceptar", [](TFrm_Fuentes &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Configurar Pie de Página, Logo de Empresa y  Logo de Recibo"));
        // The hint is real text in the edit, not a Qt placeholder, so accepting has to recognise
        // it and store an empty line instead.
        EXPECT_EQ(f.edt_Pagina1->text(), QStringLiteral("<Escriba aquí el pie de página para los listados. Linea 1>"));
        EXPECT_EQ(f.edt_Pagina2->text(), QStringLiteral("<Escriba aquí el pie de página para los listados. Linea 2>"));
    });
    EXPECT_TRUE(dm->Leer_Pie_Pagina1().isEmpty());
    EXPECT_TRUE(dm->Leer_Pie_Pagina2().isEmpty());
    EXPECT_TRUE(cfg("PAGINA1").isEmpty());
    EXPECT_FALSE(core::SinLogos);
    EXPECT_EQ(core::RutaLogoEmpresa, enCarpeta(QStringLiteral("LogoEmpresa.jpg")));
}

TEST_F(PieTest, TheStoredLinesAreShownAndTheTypedOnesStoredForEveryone)
{
    dm->Guardar_Pie_Pagina1(QStringLiteral("Reformas Gil, S.L."));
    dm->Guardar_Pie_Pagina2(QStringLiteral("C/ Mayor 3 · Huesca"));
    pie("btnAceptar", [](TFrm_Fuentes &f) {
        EXPECT_EQ(f.edt_Pagina1->text(), QStringLiteral("Reformas Gil, S.L."));
        EXPECT_EQ(f.edt_Pagina2->text(), QStringLiteral("C/ Mayor 3 · Huesca"));
        f.edt_Pagina1->setText(QStringLiteral("Construcciones Gil"));
        // A cleared line is stored as empty and replaces the earlier text.
        f.edt_Pagina2->clear();
    });
    EXPECT_EQ(dm->Leer_Pie_Pagina1(), QStringLiteral("Construcciones Gil"));
    EXPECT_TRUE(dm->Leer_Pie_Pagina2().isEmpty());
    EXPECT_EQ(cfg("PAGINA1"), QStringLiteral("Construcciones Gil"));
}

TEST_F(PieTest, LogosOffClearTheSessionsFootersAndLogosButKeepTheStoredLines)
{
    pie("btnAceptar", [](TFrm_Fuentes &f) {
        EXPECT_FALSE(f.DesactivarLogo->isChecked());
        EXPECT_FALSE(f.ImLogoEmpresa->isHidden());
        EXPECT_TRUE(f.ShapeLogoEmpresa->isHidden());
        // Switching the logos off swaps each picture for its empty shape at once, before any
        // button is pressed.
        f.DesactivarLogo->click();
        EXPECT_TRUE(f.ImLogoEmpresa->isHidden());
        EXPECT_TRUE(f.ImLogoRecibo->isHidden());
        EXPECT_FALSE(f.ShapeLogoEmpresa->isHidden());
        EXPECT_FALSE(f.ShapeLogoRecibo->isHidden());
        // Typed while the logos are off: the line is stored for later, but the session's own
        // footer stays empty.
        f.edt_Pagina1->setText(QStringLiteral("Pie para todos"));
    });
    EXPECT_TRUE(core::SinLogos);
    EXPECT_TRUE(cfg("PAGINA1").isEmpty());
    EXPECT_TRUE(cfg("PAGINA2").isEmpty());
    EXPECT_TRUE(core::RutaLogoEmpresa.isEmpty());
    EXPECT_TRUE(core::RutaLogoRecibo.isEmpty());
    EXPECT_EQ(dm->Leer_Pie_Pagina1(), QStringLiteral("Pie para todos"));

    // The next showing starts from the flag; switched on again, the logos come back.
    pie("btnAceptar", [](TFrm_Fuentes &f) {
        EXPECT_TRUE(f.DesactivarLogo->isChecked());
        EXPECT_TRUE(f.ImLogoEmpresa->isHidden());
        f.DesactivarLogo->click();
    });
    EXPECT_FALSE(core::SinLogos);
    // Turning the logos back on fills the session's footer again from the stored line, without
    // typing it a second time.
    EXPECT_EQ(cfg("PAGINA1"), QStringLiteral("Pie para todos"));
    EXPECT_EQ(core::RutaLogoRecibo, enCarpeta(QStringLiteral("LogoRecibo.jpg")));
}

TEST_F(PieTest, CancelKeepsTheLinesButTakesTheFlagAndTheMargins)
{
    dm->Guardar_Pie_Pagina1(QStringLiteral("Línea guardada"));
    // Cancelling discards only the footer lines; the logo flag and both margins are taken
    // whichever button closes the dialog.
    pie("btnCancelar", [](TFrm_Fuentes &f) {
        f.edt_Pagina1->setText(QStringLiteral("No se guarda"));
        f.DesactivarLogo->click();
        f.EditMargenSup->setValue(12);
        f.EditMargenInf->setValue(7);
    });
    EXPECT_EQ(dm->Leer_Pie_Pagina1(), QStringLiteral("Línea guardada"));
    EXPECT_TRUE(core::SinLogos);
    EXPECT_EQ(registro("Margen Cert Sup"), QStringLiteral("12"));
    EXPECT_EQ(registro("Margen Cert Inf"), QStringLiteral("7"));
}

TEST_F(PieTest, TheMarginsAreShownFromTheRegistryAndAValueTheyRefuseIsIgnored)
{
    struct Caso {
        const char *nombre;
        const char *sup; // null: missing
        const char *inf;
        int supMostrado, infMostrado;
    };
    // One resident dialog shows them all, in this order.
    const Caso casos[] = {
        {"missing values are 0", nullptr, nullptr, 0, 0},
        {"stored values", "5", "3", 5, 3},
        {"values the spin edits refuse keep what they showed", "abc", "1000", 5, 3},
        {"an empty value is 0", "", "25", 0, 25},
    };
    // While this form exists the menu action uses it instead of creating one, so what the spin
    // edits showed last survives from case to case.
    TFrm_Fuentes residente;
    ASSERT_EQ(core::Frm_Fuentes(), &residente);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (auto [nombre, valor] : {std::pair{"Margen Cert Sup", c.sup}, std::pair{"Margen Cert Inf", c.inf}}) {
            // A null leaves the registry untouched. Only the first row uses it, when neither value
            // has been written yet.
            if (valor)
                core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QString::fromLatin1(nombre),
                                            QString::fromLatin1(valor));
        }
        pie("btnAceptar", [&](TFrm_Fuentes &f) {
            EXPECT_EQ(&f, &residente);
            EXPECT_EQ(f.EditMargenSup->value(), c.supMostrado);
            EXPECT_EQ(f.EditMargenInf->value(), c.infMostrado);
        });
        // Accepting writes back what was shown, so a refused text such as "abc" is replaced in the
        // registry by 5.
        EXPECT_EQ(registro("Margen Cert Sup"), QString::number(c.supMostrado));
        EXPECT_EQ(registro("Margen Cert Inf"), QString::number(c.infMostrado));
    }
}

TEST_F(PieTest, APickedLogoReplacesTheFileAtOnceWhateverTheFinalButton)
{
    const QString nuevo = QDir(processRoot()).filePath(QStringLiteral("nuevo.jpg"));
    escribirImagen(nuevo, QSize(60, 40), Qt::red);
    const QString reciboNuevo = QDir(processRoot()).filePath(QStringLiteral("recibo.jpg"));
    escribirImagen(reciboNuevo, QSize(30, 90), Qt::yellow);
    // The bytes are kept to prove later that the receipt logo was not even rewritten. A failed
    // read gives an empty array, which the later comparison would not match.
    const QByteArray reciboAntes = [] {
        QFile f(enCarpeta(QStringLiteral("LogoRecibo.jpg")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    pie("btnCancelar", [&](TFrm_Fuentes &f) {
        // Nothing chosen: nothing changes.
        f.PageControl1->setCurrentWidget(f.TabLogoRecibo);
        // An empty file name plays a user who closes the file dialog without choosing.
        dialogs.answerOpenFile(QString(), {}, QStringLiteral("Abrir imagen"));
        QTest::mouseDClick(f.ImLogoRecibo, Qt::LeftButton);
        EXPECT_EQ(dialogs.shown().last().file.filter, QStringLiteral("Imagen JPG (*.jpg)"));
        // From the page thumbnail too.
        f.PageControl1->setCurrentWidget(f.TabMargenes);
        dialogs.answerOpenFile(nuevo);
        QTest::mouseDClick(f.ImagePagina, Qt::LeftButton);
        // The 60x40 picture is enlarged 3.75 times in both directions, which gives 225x150 and
        // keeps its proportions.
        EXPECT_EQ(f.ImLogoEmpresa->pixmap().size(), QSize(225, 150)) << "the new picture, fitted to the logo's place";
    });
    // The file has the size of the picked picture, not of the enlarged one on screen, and it was
    // replaced although the dialog was cancelled.
    EXPECT_EQ(QImage(enCarpeta(QStringLiteral("LogoEmpresa.jpg"))).size(), QSize(60, 40));
    QFile recibo(enCarpeta(QStringLiteral("LogoRecibo.jpg")));
    ASSERT_TRUE(recibo.open(QIODevice::ReadOnly));
    EXPECT_EQ(recibo.readAll(), reciboAntes);

    // The receipt logo now gets a picture of its own, again with Cancel as the final button.
    pie("btnCancelar", [&](TFrm_Fuentes &f) {
        f.PageControl1->setCurrentWidget(f.TabLogoRecibo);
        dialogs.answerOpenFile(reciboNuevo);
        QTest::mouseDClick(f.ImLogoRecibo, Qt::LeftButton);
    });
    EXPECT_EQ(QImage(enCarpeta(QStringLiteral("LogoRecibo.jpg"))).size(), QSize(30, 90));
}

TEST_F(PieTest, AMissingLogoFileSaysWhereItShouldBe)
{
    // Removed before the dialog opens, so the form finds it missing while loading. The other logo
    // stays and must still be shown.
    ASSERT_TRUE(QFile::remove(enCarpeta(QStringLiteral("LogoEmpresa.jpg"))));
    pie("btnAceptar", [](TFrm_Fuentes &f) {
        EXPECT_TRUE(f.ImLogoEmpresa->pixmap().isNull());
        EXPECT_TRUE(f.ImLogoEmpresa->text().contains(QStringLiteral("LogoEmpresa.jpg")));
        EXPECT_FALSE(f.ImLogoRecibo->pixmap().isNull());
    });
}

// ---------------------------------------------------------------- steel bar table

TEST_F(HerramientasTest, TheSteelTableOpensAsAModuleWindow)
{
    menu->ejecutar(QStringLiteral("AceroAct"));
    // Open modules are listed by the object name of their window, the same name the search below
    // uses.
    ASSERT_EQ(dm->ListaModulosAbiertos(), QStringList({"Frm_Acero"}));
    QWidget *ventana = nullptr;
    // Hidden windows are skipped, so a form that was created but never shown does not count as
    // open.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Frm_Acero") && w->isVisible())
            ventana = w;
    ASSERT_NE(ventana, nullptr);
    EXPECT_FALSE(ventana->isModal());
    // The window is not modal, so the menu has to stay usable while it is open.
    EXPECT_TRUE(menu->menusActivos());
    EXPECT_NE(qobject_cast<core::TFrm_Acero *>(ventana), nullptr);
    dm->Cerrar_Modulos_Abiertos();
    EXPECT_FALSE(ventana->isVisible());
    // Deletions asked for with deleteLater wait for an event loop, and the test does not return to
    // one. Carrying them out here keeps the closed window from outliving the test; `ventana` must
    // not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
