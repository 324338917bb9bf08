#include "tdbkuvofixture.h"

#include "core/ajustes/configuracion.h"
#include "core/ajustes/editardatosempresa.h"
#include "core/lib/registro.h"
#include "core/lib/slkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/sys/settings.h"

#include "dialogscript.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

using namespace kuvo;
using namespace kuvo::test;
using core::ClaveRegistroPrograma;
using core::tb_config;

namespace {

using Valores = std::map<QString, QString>;

class SettingsEmpresa : public CoreTest {
protected:
    void SetUp() override
    {
        QFile::remove(sys::Settings().fileName());
        CoreTest::SetUp();
    }
    void TearDown() override
    {
        core::Cerrar_Configuracion();
        CoreTest::TearDown();
        QFile::remove(sys::Settings().fileName());
    }

    void filaCompartida(const QString &empresa, const QString &poblacion)
    {
        db().execute(db::SqlStatement("INSERT INTO BD_CFG_COMPARTIDA (PiePag01, UserNif, UserCP, UserDir, UserPob, "
                                      "UserPrv, Empresa) VALUES ('Pie', 'B111', '44001', 'Calle Alta 2', :p, "
                                      "'Teruel', :e)")
                         .bind(QStringLiteral("p"), poblacion)
                         .bind(QStringLiteral("e"), empresa));
    }
    // The shared row's company columns; a null column reads "<null>".
    Valores compartida()
    {
        QSqlQuery q = db().exec(db::SqlStatement(
            "SELECT UserNif, Empresa, UserDir, UserCP, UserPob, UserPrv, PiePag01, COUNT(*) OVER () FROM BD_CFG_COMPARTIDA"));
        Valores v;
        if (!q.next())
            return v;
        const char *nombres[] = {"UserNif", "Empresa", "UserDir", "UserCP", "UserPob", "UserPrv", "PiePag01", "filas"};
        for (int i = 0; i < 8; ++i)
            v[QString::fromLatin1(nombres[i])] = q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString();
        return v;
    }
    static QString registro(const char *nombre)
    {
        return core::LeerRegistroTexto(ClaveRegistroPrograma, QString::fromLatin1(nombre));
    }
    static QString campo(const char *nombre) { return tb_config().field(QAnyStringView(nombre)).asString(); }

    // Types over what an edit shows (empty: the field is cleared), then presses the button.
    static ui::ScriptedDialogs::DialogAnswer rellenar(Valores nuevos, const char *boton,
                                                      std::function<void(QDialog *)> antes = {})
    {
        return [nuevos, boton, antes](QDialog *d) {
            if (antes)
                antes(d);
            for (const auto &[campo, texto] : nuevos) {
                auto *e = d->findChild<QLineEdit *>(QStringLiteral("Campo") + campo);
                EXPECT_NE(e, nullptr) << campo.toStdString();
                if (!e)
                    continue;
                e->setFocus();
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(e, Qt::Key_Backspace);
                QTest::keyClicks(e, texto);
            }
            QTest::mouseClick(d->findChild<QPushButton *>(QString::fromLatin1(boton)), Qt::LeftButton);
            return d->result();
        };
    }
    static QString texto(QDialog *d, const char *edit)
    {
        auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(edit));
        return e ? e->text() : QStringLiteral("<none>");
    }
};

TEST_F(SettingsEmpresa, OkSavesToTheRegistryAndTheSharedRowAndAnEmptyFieldClearsItsColumn)
{
    filaCompartida(QStringLiteral("Obras Ruiz"), QStringLiteral("Alcañiz"));
    core::EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("UserNom"), QStringLiteral("Ana"));
    core::EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("PrimerAcceso"), 1);
    core::Cargar_Configuracion();
    // Another workstation renames the company after this one started.
    db().execute(db::SqlStatement("UPDATE BD_CFG_COMPARTIDA SET Empresa = 'Obras Ruiz e Hijos'"));

    DialogScript dialogs;
    dialogs.answerDialog(
        rellenar({{"USERNOM", "Beatriz"}, {"EMPRESA", "Construcciones Ruiz S.L."}, {"USERPRV", ""}, {"USERCP", "440019"}},
                 "OkBtn",
                 [](QDialog *d) {
                     EXPECT_EQ(d->windowTitle(), core::slKuvo("IDS_307"));
                     EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("TextoLbl"))->text(), core::slKuvo("IDS_308"));
                     EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("NifLbl"))->text(), core::slKuvo("IDS_309"));
                     EXPECT_EQ(texto(d, "CampoEMPRESA"), QStringLiteral("Obras Ruiz e Hijos"));
                     EXPECT_EQ(texto(d, "CampoUSERNOM"), QStringLiteral("Ana"));
                     EXPECT_EQ(texto(d, "CampoUSERPOB"), QStringLiteral("Alcañiz"));
                 }),
        QStringLiteral("EditarDatosEmpresaForm"));
    core::EditarDatosEmpresa();
    dialogs.verifyDone();

    EXPECT_FALSE(tb_config().isEditing());
    EXPECT_EQ(campo("USERNOM"), QStringLiteral("Beatriz"));
    EXPECT_EQ(campo("EMPRESA"), QStringLiteral("Construcciones Ruiz S.L."));
    EXPECT_EQ(campo("USERCP"), QStringLiteral("44001")); // the edit takes the field's five characters
    EXPECT_EQ(campo("USERPRV"), QString());

    const Valores registrados = {{"UserNif", registro("UserNif")}, {"UserNom", registro("UserNom")},
                                 {"Empresa", registro("Empresa")}, {"UserDir", registro("UserDir")},
                                 {"UserCp", registro("UserCp")},   {"UserPob", registro("UserPob")},
                                 {"UserPrv", registro("UserPrv")}};
    EXPECT_EQ(registrados, (Valores{{"UserNif", "B111"}, {"UserNom", "Beatriz"}, {"Empresa", "Construcciones Ruiz S.L."},
                                    {"UserDir", "Calle Alta 2"}, {"UserCp", "44001"}, {"UserPob", "Alcañiz"},
                                    {"UserPrv", ""}}));
    // The user name is no shared value; the footer is not the dialog's.
    EXPECT_EQ(compartida(), (Valores{{"UserNif", "B111"}, {"Empresa", "Construcciones Ruiz S.L."},
                                     {"UserDir", "Calle Alta 2"}, {"UserCP", "44001"}, {"UserPob", "Alcañiz"},
                                     {"UserPrv", "<null>"}, {"PiePag01", "Pie"}, {"filas", "1"}}));
}

TEST_F(SettingsEmpresa, AnEmptySharedTableGetsItsRowOnOk)
{
    core::Cargar_Configuracion();
    DialogScript dialogs;
    dialogs.answerDialog(rellenar({{"USERNIF", "A22"}, {"EMPRESA", "Reformas Gil"}, {"USERPOB", "Huesca"}}, "OkBtn"));
    core::EditarDatosEmpresa();
    EXPECT_EQ(compartida(), (Valores{{"UserNif", "A22"}, {"Empresa", "Reformas Gil"}, {"UserDir", "<null>"},
                                     {"UserCP", "<null>"}, {"UserPob", "Huesca"}, {"UserPrv", "<null>"},
                                     {"PiePag01", "<null>"}, {"filas", "1"}}));
}

TEST_F(SettingsEmpresa, CancelLeavesEverythingButTheRefreshFromTheSharedRow)
{
    filaCompartida(QStringLiteral("Obras Ruiz"), QStringLiteral("Alcañiz"));
    core::EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("PrimerAcceso"), 1);
    core::EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("UserNom"), QStringLiteral("Ana"));
    core::Cargar_Configuracion();
    db().execute(db::SqlStatement("UPDATE BD_CFG_COMPARTIDA SET Empresa = 'Obras Ruiz e Hijos'"));
    const Valores antes = compartida();

    DialogScript dialogs;
    dialogs.answerDialog(rellenar({{"USERNOM", "Beatriz"}, {"EMPRESA", "Otra"}}, "CancelBtn"));
    core::EditarDatosEmpresa();

    EXPECT_FALSE(tb_config().isEditing());
    EXPECT_EQ(campo("USERNOM"), QStringLiteral("Ana"));
    EXPECT_EQ(campo("EMPRESA"), QStringLiteral("Obras Ruiz e Hijos"));
    EXPECT_EQ(registro("UserNom"), QStringLiteral("Ana"));
    EXPECT_EQ(registro("Empresa"), QString());
    EXPECT_EQ(compartida(), antes);
}

TEST_F(SettingsEmpresa, ASharedRowHeldElsewhereIsRetriedAndAFailureIsReported)
{
    filaCompartida(QStringLiteral("Obras Ruiz"), QStringLiteral("Alcañiz"));
    core::Cargar_Configuracion();
    const Valores antes = compartida();

    // Held for good: every try fails, and the user is told.
    {
        auto otra = connect(settings);
        ASSERT_TRUE(otra->locks().tryLockTable(QStringLiteral("BD_CFG_COMPARTIDA")));
        DialogScript dialogs;
        dialogs.answerDialog(rellenar({{"EMPRESA", "Nueva"}}, "OkBtn"));
        dialogs.answerMessage(ui::Answer::Ok, core::slKuvo("IDS_99"));
        core::EditarDatosEmpresa();
        dialogs.verifyDone();
        ASSERT_EQ(dialogs.shown().size(), 2);
        EXPECT_EQ(dialogs.shown()[1].messageKind, ui::MessageKind::Error);
        EXPECT_EQ(compartida(), antes);
        // This workstation keeps what the user typed.
        EXPECT_EQ(campo("EMPRESA"), QStringLiteral("Nueva"));
        EXPECT_EQ(registro("Empresa"), QStringLiteral("Nueva"));
    }

    // Held for a moment by another workstation: a later try goes through, nothing to report.
    std::atomic<bool> tomado{false};
    std::thread puesto([&] {
        auto otra = connect(settings);
        tomado = otra->locks().tryLockTable(QStringLiteral("BD_CFG_COMPARTIDA"));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        otra->locks().releaseTable(QStringLiteral("BD_CFG_COMPARTIDA"));
    });
    while (!tomado)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    DialogScript dialogs;
    dialogs.answerDialog(rellenar({{"EMPRESA", "Por fin"}}, "OkBtn"));
    core::EditarDatosEmpresa();
    puesto.join();
    dialogs.verifyDone();
    EXPECT_EQ(compartida()[QStringLiteral("Empresa")], QStringLiteral("Por fin"));
}

TEST_F(SettingsEmpresa, ASharedTableThatCannotBeReadStopsBeforeTheDialog)
{
    core::Cargar_Configuracion();
    db().execRaw(QStringLiteral("DROP TABLE BD_CFG_COMPARTIDA"));
    DialogScript dialogs; // no dialog may show
    EXPECT_THROW(core::EditarDatosEmpresa(), db::DbError);
    EXPECT_FALSE(tb_config().isEditing());
}

TEST(SettingsEmpresaTextos, TitleAndInstructionInEveryLanguage)
{
    struct Caso {
        int idioma;
        const char *titulo;
        const char *texto;
    };
    const Caso casos[] = {
        {i18n::Castellano, "Datos de la Empresa", "Introduzca los datos del usuario."},
        {i18n::Catalan, "Dades de l'Empresa", "Introduïu les dades de l'usuari."},
        {i18n::Gallego, "Datos da Empresa", "Introduza os datos do usuario."},
        {i18n::Euskera, "Enpresaren Datuak", "Sartu erabiltzailearen datuak."},
        {i18n::Portugues, "Dados da Empresa", "Introduza os dados do utilizador."},
        {i18n::Ingles, "Company Data", "Enter the user's details."},
    };
    for (const Caso &c : casos) {
        ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(c.idioma));
        EXPECT_EQ(core::slKuvo("IDS_307"), QString::fromUtf8(c.titulo)) << c.idioma;
        EXPECT_EQ(core::slKuvo("IDS_308"), QString::fromUtf8(c.texto)) << c.idioma;
    }
    i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
}

} // namespace
