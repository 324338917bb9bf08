// The main menu with the program's own picker: a budget editor opened while another
// workstation holds the remembered project.
#include "app/modulosprograma.h"
#include "core/ajustes/configuracion.h"
#include "core/lib/registro.h"
#include "core/menu/registromodulos.h"
#include "core/datos/tdbkuvo.h"
#include "core/menu/tfrm_menu.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include "dialogscript.h"
#include "nucleoprueba.h"
#include "testdb.h"
#include "testenv.h"

#include <QDate>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kuvo;
using projects::TFormSeleccionProyecto;

namespace {

// Runs the main menu's budget entry against the real project picker while a second connection
// holds the lock on the remembered project. SetUp stores three projects, two of kind 1 and one of
// kind 2, and registers a bare widget in place of the budget editor. Each test scripts the dialogs
// first and then runs the menu action, which shows the picker and gets the scripted answers.
// Afterwards the open modules, the stored configuration and the row locks tell what was taken.
class MenuWithPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(test::iniciarNucleo(settings, dm));
        app::Registrar_Modulos_Programa();
        // Registered after the program's own modules, so that this entry stands for the action: an
        // empty widget is enough to see that a module opened.
        core::RegistroModulos::Registrar(QStringLiteral("PresupuestosAct"), {[] {
                                             auto *w = new QWidget;
                                             // ListaModulosAbiertos reports this object name,
                                             // which the first test compares.
                                             w->setObjectName(QStringLiteral("Frm_Rendimiento"));
                                             return w;
                                         },
                                         {}});
        // Project 8 is of kind 2 and must not be listed by the picker.
        for (int id : {3, 5, 8})
            addProject(id, id == 8 ? 2 : 1);
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastKuvoId"), 3);
        // A connection of its own plays the other workstation; its lock on project 3 stays until
        // TearDown drops it.
        other = test::connect(settings);
        ASSERT_TRUE(other->locks().tryLockRow(QStringLiteral("PROYECT"), db::LockService::rowKey({3})));
        menu = std::make_unique<core::TFrm_Menu>();
        core::Cargar_Configuracion();
        menu->Aplicar_Accesos();
    }
    void TearDown() override
    {
        menu.reset();
        other.reset();
        core::RegistroModulos::Vaciar();
        // The menu services are global, so they are emptied for the next test.
        core::Servicios_Menu() = {};
        dm.reset();
    }

    void addProject(int id, int kind)
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, PRES_FECHA, TIPUSPRESUPTO) "
                           "VALUES (:i, :c, :d, :f, :k)");
        s.bind("i", id).bind("c", QStringLiteral("P%1").arg(id)).bind("d", QStringLiteral("Obra %1").arg(id))
            .bind("f", QDate(2026, 3, id)).bind("k", kind);
        dm->Ejecutar_SQL(s);
    }

    // The user's hands on the picker: the row of a project, then Aceptar.
    static void accept(TFormSeleccionProyecto &f, int id)
    {
        ASSERT_TRUE(f.qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {id}));
        f.bbAceptarProyecto->click();
    }

    db::ConnectionSettings settings;
    std::unique_ptr<core::TDBKUVO> dm;
    std::unique_ptr<db::Connection> other;
    std::unique_ptr<core::TFrm_Menu> menu;
    // TearDown runs before the members are destroyed, so the script is still there while the menu
    // closes.
    test::DialogScript dialogs;
};

} // namespace

TEST_F(MenuWithPicker, AHeldProjectIsRefusedInThePickerAndAnotherOneOpens)
{
    QStringList listed;
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormSeleccionProyecto *>(d);
            EXPECT_TRUE(f);
            // The lambda returns an int, so a fatal assertion cannot be used here; the null case
            // leaves by hand.
            if (!f)
                return 0;
            // first() gives false on an empty list, which skips the loop.
            for (bool ok = f->qrSelecProyecto->first(); ok && !f->qrSelecProyecto->eof(); ok = f->qrSelecProyecto->next())
                listed << f->qrSelecProyecto->field("CODPROY").asString();
            accept(*f, 3); // held by the other workstation: refused, the dialog stays
            EXPECT_TRUE(f->isVisible());
            accept(*f, 5);
            // The result left by the second accept is handed to the menu as the picker's outcome.
            return d->result();
        },
        QStringLiteral("FormSeleccionProyecto"));
    // Shown while the lambda above is still running, so it too must be scripted before ejecutar.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Este proyecto esta siendo utilizado por otro usuario."));
    menu->ejecutar(QStringLiteral("PresupuestosAct"));
    dialogs.verifyDone();

    EXPECT_EQ(listed, (QStringList{QStringLiteral("P5"), QStringLiteral("P3")})) << "own-kind projects, newest first";
    EXPECT_EQ(dm->ListaModulosAbiertos(), QStringList{QStringLiteral("Frm_Rendimiento")});
    EXPECT_EQ(core::tb_config().field("idProyect").asInt(), 5);
    // The other connection is refused project 5, because the menu's side now holds its lock.
    EXPECT_FALSE(other->locks().tryLockRow(QStringLiteral("PROYECT"), db::LockService::rowKey({5})));
    EXPECT_TRUE(menu->menusActivos());
}

TEST_F(MenuWithPicker, CancellingThePickerOpensNothing)
{
    // The comma operator clicks first and then returns the result that the click left.
    dialogs.answerDialog([](QDialog *d) { return d->findChild<QPushButton *>(QStringLiteral("bbCancelarProyecto"))->click(), d->result(); },
                         QStringLiteral("FormSeleccionProyecto"));
    menu->ejecutar(QStringLiteral("PresupuestosAct"));
    dialogs.verifyDone();
    EXPECT_TRUE(dm->ListaModulosAbiertos().isEmpty());
    EXPECT_TRUE(menu->menusActivos());
    EXPECT_FALSE(dm->perfilTb().isEditing());
    // Project 5 is tried because the other connection already holds 3, which would tell nothing.
    EXPECT_TRUE(other->locks().tryLockRow(QStringLiteral("PROYECT"), db::LockService::rowKey({5})))
        << "this workstation holds nothing";
}
