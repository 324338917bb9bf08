// The running program on the shared own-kind budget, written through the line store: the
// menu's "Presupuesto KUVO" opens the editor on it, another process cannot take the project
// while it is open, and the editor's dialogs open from it.
//
// KUVO_TEST_SHOTS=<folder>: pictures of the editor and of each dialog it opens.
// KUVO_PRESUPUESTO_HOME=<folder>: the budget is also left there as a program folder (SQLite), to
// be opened by hand with scripts/run.sh.
#include "app/programa.h"
#include "budgets/editor/tfrm_rendimiento.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "core/lib/registro.h"
#include "core/menu/tfrm_menu.h"
#include "platform/db/tabledataset.h"
#include "platform/sys/inifile.h"
#include "platform/ui/dialogs.h"

#include "dialogscript.h"
#include "presupuestofixture.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace kuvo;

namespace {

void decir(const QString &linea)
{
    std::printf("%s\n", linea.toUtf8().constData());
    std::fflush(stdout);
}

void foto(QWidget *w, const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
    if (!carpeta.isEmpty())
        w->grab().save(QDir(carpeta).filePath(QStringLiteral("programa-") + nombre + QStringLiteral(".png")));
}

// Every dialog is shown a moment, pictured and cancelled; every message is told and accepted.
class DialogosVistos : public test::CancellingDialogs {
public:
    ui::Answer message(ui::MessageKind, const QString &, const QString &text, ui::Buttons buttons, ui::Answer) override
    {
        decir(QStringLiteral("MSG:") + text);
        return ui::answersOf(buttons).value(0, ui::Answer::Ok);
    }
    int execDialog(QDialog *d) override
    {
        d->show();
        QCoreApplication::processEvents();
        decir(QStringLiteral("DIALOG:") + d->objectName());
        foto(d, d->objectName());
        d->hide();
        return QDialog::Rejected;
    }
};

// The program: the menu opens the editor, which says what it shows and waits until the file
// "seguir" appears in the program folder; then its costs, duplicate, find and project change
// open once each, and the editor and the program close.
int presupuestoChild(const QStringList &)
{
    DialogosVistos seam;
    ui::setDialogs(&seam);
    int paso = 0;
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [&paso] {
        core::TFrm_Menu *menu = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<core::TFrm_Menu *>(w))
                menu = m;
        budgets::TFrm_Rendimiento *editor = budgets::TFrm_Rendimiento::instance();
        if (paso == 0 && menu && menu->isVisible()) {
            paso = 1;
            menu->ejecutar(QStringLiteral("PresupuestosAct"));
        } else if (paso == 1 && editor && editor->isVisible()) {
            paso = 2;
            editor->showMaximized();
            QCoreApplication::processEvents();
            editor->MessageTmrTimer();
            foto(editor, QStringLiteral("editor"));
            // The certified line: its message and mark in the status bar.
            if (budgets::OperacionsDm()->PartidesProjecteTb().locate(QStringLiteral("NUMREG"), {2})) {
                editor->MessageTmrTimer();
                decir(QStringLiteral("AVISO:") + editor->MedicionCeroPnl->text());
                foto(editor, QStringLiteral("editor-certificada"));
            }
            decir(QStringLiteral("EDITOR:") + editor->edProyecto->text());
            decir(QStringLiteral("ESTADO:") + editor->lbOperaciones->text());
            decir(QStringLiteral("ABIERTO"));
        } else if (paso == 2 && QFile::exists(QDir(test::programFolder()).filePath(QStringLiteral("seguir")))) {
            paso = 3;
            for (QAction *a : {editor->CostesAct, editor->DuplicarOpAct, editor->BuscarAct})
                if (a->isEnabled())
                    a->trigger();
            editor->sbProyecto->click();
            foto(editor, QStringLiteral("editor-despues"));
            editor->close();
            decir(QStringLiteral("CERRADO"));
            menu->close();
        }
    });
    timer->start(100);
    app::Programa program;
    const int rc = program.run(*qApp);
    decir(QStringLiteral("END:%1").arg(rc));
    return rc;
}
const bool presupuestoRegistered = test::registerChild("presupuesto", presupuestoChild);

// The shared budget as its editor leaves it: each line posted through the line store (its
// measurement line, unit price and costs), one line certified, the project recalculated.
class PresupuestoEnPrograma : public test::PresupuestoTest {
protected:
    void SetUp() override
    {
        test::PresupuestoTest::SetUp();
        presupuesto();
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_GG = 13, PC_BFO = 6 WHERE IDPROYECT = 1"));
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {1}));
        budgets::TPartidesDm partidas(*dm);
        budgets::TOperacionsDm operaciones(*dm, partidas);
        budgets::Registrar_Modulo_Lineas_Propias();
        db::TableDataset &lineas = operaciones.PartidesProjecteTb();
        lineas.open();
        for (bool hay = lineas.first(); hay && !lineas.eof(); hay = lineas.next()) {
            if (lineas.field("Tipus").asInt() != 5)
                continue;
            ASSERT_TRUE(lineas.edit());
            lineas.field("TpcCRBfo").setValue(3.0);
            ASSERT_TRUE(lineas.post());
        }
        lineas.close();
        dm->Recalcular_Presupuesto();
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastKuvoId"), 1);
        dm.reset();
        dejarEnCarpeta();
    }

    // A copy of the SQLite database, named in the ADS.INI of the folder the variable gives.
    void dejarEnCarpeta()
    {
        const QString destino = qEnvironmentVariable("KUVO_PRESUPUESTO_HOME");
        if (destino.isEmpty() || settings.engine != db::Engine::SQLite)
            return;
        QDir(destino).mkpath(QStringLiteral("Archivos"));
        const QString archivo = QDir(destino).filePath(QStringLiteral("Archivos/KUVODIC.sqlite"));
        QFile::remove(archivo);
        ASSERT_TRUE(QFile::copy(settings.sqliteFile, archivo));
        sys::IniFile(QDir(destino).filePath(QStringLiteral("ADS.INI")))
            .writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"),
                         QDir(destino).filePath(QStringLiteral("Archivos")) + QStringLiteral("/KUVODIC.ADD;D"));
    }

};

} // namespace

TEST_F(PresupuestoEnPrograma, TheMenuOpensTheBudgetWhichAnotherProcessCannotTakeUntilItCloses)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(test::executablePath(), {QStringLiteral("--kuvo-child=presupuesto")});
    ASSERT_TRUE(p.waitForStarted(10000));
    QString salida;
    const bool abierto = test::readChildUntil(p, QStringLiteral("ABIERTO"), salida);
    test::OtroPuestoMaestro otro(settings);
    const bool tomadoAbierto = otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {1});
    otro.soltar();
    QFile seguir(QDir(test::programFolder()).filePath(QStringLiteral("seguir")));
    ASSERT_TRUE(seguir.open(QIODevice::WriteOnly));
    seguir.close();
    EXPECT_TRUE(test::readChildUntil(p, QStringLiteral("END:"), salida)) << salida.toStdString();
    test::stopChild(p);
    ASSERT_TRUE(abierto) << salida.toStdString();
    EXPECT_FALSE(tomadoAbierto) << "the project is held while the editor is open";
    EXPECT_TRUE(salida.contains(QStringLiteral("EDITOR:P1 - Obra de prueba"))) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("ESTADO:Presupuesto: 3 Operaciones"))) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("AVISO:Partida Certificada!!!"))) << salida.toStdString();
    for (const char *dialogo : {"DIALOG:MaterialsForm", "DIALOG:Frm_Duplicar", "DIALOG:SelectTitulsPartidesForm",
                               "DIALOG:FormSeleccionProyecto"})
        EXPECT_TRUE(salida.contains(QLatin1String(dialogo))) << dialogo << "\n" << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("END:0"))) << salida.toStdString();
    test::OtroPuestoMaestro despues(settings);
    EXPECT_TRUE(despues.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {1})) << "released on closing";
    despues.soltar();
}
