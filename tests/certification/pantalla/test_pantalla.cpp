// The certification screen driven as the user does: its views, new certifications of the four
// kinds, deletions, registration and its undo, with the faults that must leave nothing half
// done; a shot of each kind and view (KUVO_TEST_SHOTS).
#include "lineasfixture.h"

#include "dialogscript.h"
#include "fotoprueba.h"
#include "falloprovocado.h"

#include "certification/dialogos/dialogoscertificacion.h"
#include "certification/moduloscertificaciones.h"
#include "certification/pantalla/operacionescertificacion.h"
#include "certification/pantalla/tcertificacioform.h"
#include "core/lib/registro.h"
#include "core/menu/registromodulos.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

namespace kuvo::test {
namespace {

using namespace certification;
using db::SqlStatement;

// Drives TCertificacioForm through its actions, buttons and combos, and checks the outcome in the
// widgets, in the cert module and in the tables. A test usually writes its rows first, then opens
// the screen with pantalla, so that the screen loads them. Dialogs are answered by a DialogScript
// filled before the action that raises them. Tests of failures compare escrito before and after,
// to show that a refused or broken operation leaves the row counts as they were. Parameterised
// classes repeat the same steps for views, certification kinds and budget kinds.
class PantallaCertificaciones : public LineasCertTest {
protected:
    void SetUp() override
    {
        LineasCertTest::SetUp();
        // Choosing a view writes this value, so it goes back to 0 before each test and no earlier
        // choice is carried over.
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("TipusInfoCertif"), 0);
        // The 5 of PC_RET is the percentage a new budget certification is later expected to copy
        // into TPCRET. The account in prop_ncontable has to match a customer's NCONTABLE for
        // registration to go ahead.
        dm->Ejecutar_SQL(SqlStatement("UPDATE PROYECT SET SistemaCertif = 1, PC_IVA = 21, PC_RET = 5, PC_ANT = 0, "
                                      "prop_ncontable = '4300001' WHERE IDPROYECT = 1"));
        // The update went straight to the table, so the open project dataset has to be read again
        // to see it; tests that change PROYECT before opening the screen do the same.
        dm->perfilTb().refresh();
        // Same account as the project's prop_ncontable: this is the customer that registration
        // finds.
        dm->Ejecutar_SQL(SqlStatement("INSERT INTO BD_CLIEN (NREG, NOM, NCONTABLE) VALUES (1, 'Promociones Rías', '4300001')"));
    }
    // Cuts the real result to an integer, which suits the counts and ids it is used for.
    int entero(const char *sql) { return static_cast<int>(dm->Real_SQL(SqlStatement(sql))); }
    // Opens the screen on whatever the tables hold at that moment. Rows added afterwards need a
    // refresh or another load before the screen can show them.
    std::unique_ptr<TCertificacioForm> pantalla()
    {
        auto f = std::make_unique<TCertificacioForm>(*cert);
        // The unique_ptr owns the form. If closing also deleted it, a test that calls close would
        // have it destroyed twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->resize(1366, 700);
        f->show();
        return f;
    }
    // A registered certification: invoice 7 with its entry 30 and two due dates.
    void registrada(int id, bool pagado = false)
    {
        // A DocumentId other than 0 is what marks the certification as registered; certificacion
        // writes 0. The 7 ties it to the invoice and due dates below.
        dm->Ejecutar_SQL(SqlStatement("UPDATE CERTMASTER SET DocumentId = 7 WHERE IDPROYECT = 1 AND IDCERTIFICACIO = :c")
                             .bind("c", id));
        // The figures agree with each other: a base of 100 with 21 percent tax makes 121, and the
        // two due dates of 60.5 add up to the same 121.
        dm->Ejecutar_SQL(SqlStatement("INSERT INTO BD_FACCLIEN (IdFactura, RefFactura, FechaFactura, Proyecto, Cliente, "
                                      "IdAsientoFactura, FlagAbono, BaseImponible, TotalFactura) VALUES (7, '1', :f, 1, 1, "
                                      "30, FALSE, 100, 121)")
                             .bind("f", QDate(2026, 3, 31)));
        // Three lines under entry 30, the IdAsientoFactura of the invoice. The tests count them to
        // see whether the entry is still whole.
        for (int k = 1; k <= 3; ++k)
            dm->Ejecutar_SQL(SqlStatement("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Cuenta, "
                                          "Debe, Haber, IdProyecto) VALUES (30, :n, 3, :f, '4300001', 1, 0, 1)")
                                 .bind("n", k)
                                 .bind("f", QDate(2026, 3, 31)));
        // With pagado, only the second due date is paid; one paid date among unpaid ones is a
        // mixed case.
        for (int v = 1; v <= 2; ++v)
            dm->Ejecutar_SQL(SqlStatement("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, ImporteACobrar, "
                                          "ImporteAPagar, FlagPagado, IdProyecto) VALUES (:v, 'C', 7, 60.5, 0, :p, 1)")
                                 .bind("v", v)
                                 .bind("p", pagado && v == 2));
    }
    // A snapshot of six row counts in a fixed order: certifications, lines, measurement rows,
    // invoices, entry lines, due dates. "1 0 0 0 0 0" thus means that only a certification is
    // left. It sees rows come and go but not changed values, so tests that care about DocumentId
    // read it separately.
    QString escrito()
    {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(entero("SELECT COUNT(*) FROM CERTMASTER"))
            .arg(entero("SELECT COUNT(*) FROM CERTLINEES"))
            .arg(entero("SELECT COUNT(*) FROM CERTMEDI"))
            .arg(entero("SELECT COUNT(*) FROM BD_FACCLIEN"))
            .arg(entero("SELECT COUNT(*) FROM BD_DIARIO"))
            .arg(entero("SELECT COUNT(*) FROM BD_VTOS"));
    }
    // The delete chooser answered "Eliminar Toda la Certificación", and its confirmation Yes.
    static void borrarToda(DialogScript &dialogs)
    {
        // Both answers are queued here, chooser first and confirmation second, so this must be
        // called before the delete action is triggered.
        dialogs.answerDialog(
            [](QDialog *d) {
                d->findChild<QRadioButton *>(QStringLiteral("Opcion2Rb"))->setChecked(true);
                return static_cast<int>(QDialog::Accepted);
            },
            QStringLiteral("ElegirOpcionEliminarForm"));
        dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("borrar toda la certificación"));
    }
    // Adds one measurement row to a certified line, with 2 × 1.5 = 3 as its total. IdMedi is fixed
    // at 1, so call it once for each line of a certification.
    void medicion(int id, int numreg)
    {
        dm->Ejecutar_SQL(SqlStatement("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, DESCRIP, PIGUAL, "
                                      "LARGO, TOTAL, ESMEDICIO, FANTASMA) VALUES (1, :n, :c, 1, 'Tramo', 2, 1.5, 3, TRUE, FALSE)")
                             .bind("n", numreg)
                             .bind("c", id));
    }
};

TEST_F(PantallaCertificaciones, TheMenuEntryOpensTheScreen)
{
    // Removed first, so that finding the entry afterwards proves that
    // Registrar_Modulos_Certificaciones added it.
    core::RegistroModulos::Quitar(QStringLiteral("CertificacionAct"));
    Registrar_Modulos_Certificaciones();
    const core::Modulo *m = core::RegistroModulos::Buscar(QStringLiteral("CertificacionAct"));
    ASSERT_NE(m, nullptr);
    // The entry must carry a way to create the screen and no direct action to run.
    ASSERT_TRUE(m->crear);
    EXPECT_FALSE(m->ejecutar);
}

TEST_F(PantallaCertificaciones, AProjectWithoutCertificationsOffersOnlyNewAndFind)
{
    // No certification has been written, so the screen opens on an empty master: what acts on a
    // certification is off, while creating one and finding a project stay available.
    auto f = pantalla();
    EXPECT_FALSE(f->DadesMasterPnl->isEnabled());
    EXPECT_FALSE(f->sbRegistro->isEnabled());
    EXPECT_FALSE(f->DeleteAct->isEnabled());
    EXPECT_FALSE(f->AddLineesAct->isEnabled());
    EXPECT_TRUE(f->NuevaCertificacionAct->isEnabled());
    EXPECT_TRUE(f->BuscarAct->isEnabled());
    EXPECT_FALSE(f->PrintAct->isEnabled());
    EXPECT_FALSE(f->ResumAct->isEnabled());
    EXPECT_EQ(f->edProyecto->text(), QStringLiteral("P1 - Obra de prueba"));
}

// The bands each view shows, under both systems.
struct Bandas {
    // The view's number, as given to Elegir_Vista and as stored in the registry.
    int vista;
    // Goes into SistemaCertif of the project before the screen opens.
    int sistema;
    // The first four are bands of the grid; precio and tpc are single columns, Preuud and
    // TpcCertAct, checked with isColumnShown.
    bool presupuesto, pendiente, anteriores, acumuladas, precio, tpc;
};

class VistasPantalla : public PantallaCertificaciones, public ::testing::WithParamInterface<Bandas> {};

TEST_P(VistasPantalla, EachViewShowsItsBands)
{
    const Bandas b = GetParam();
    // The system is read from the project, so it has to be written and refreshed before the form
    // is built.
    dm->Ejecutar_SQL(SqlStatement("UPDATE PROYECT SET SistemaCertif = :s WHERE IDPROYECT = 1").bind("s", b.sistema));
    dm->perfilTb().refresh();
    certificacion(1);
    certificacion(2);
    certificar(1, 1, 4);
    certificar(2, 1, 2);
    certificar(2, 2, 1);
    auto f = pantalla();
    // System 1 offers one view more than system 2, which is why view 4 is tried only under system
    // 1.
    EXPECT_EQ(f->VeureInfoCb->count(), b.sistema == 1 ? 5 : 4);
    f->Elegir_Vista(b.vista);
    // An assertion and not an expectation: if the view was not taken, the band checks below would
    // judge another one.
    ASSERT_EQ(f->Vista_Actual(), b.vista);
    const QStringList bandas = f->LineesTv->visibleBands();
    EXPECT_TRUE(bandas.contains(QStringLiteral("Operacion")));
    EXPECT_TRUE(bandas.contains(QStringLiteral("Certificacion")));
    EXPECT_EQ(bandas.contains(QStringLiteral("Presupuesto")), b.presupuesto) << bandas.join(',').toStdString();
    EXPECT_EQ(bandas.contains(QStringLiteral("Pendiente")), b.pendiente);
    EXPECT_EQ(bandas.contains(QStringLiteral("Anteriores")), b.anteriores);
    EXPECT_EQ(bandas.contains(QStringLiteral("Acumuladas")), b.acumuladas);
    EXPECT_EQ(f->LineesTv->isColumnShown(QStringLiteral("Preuud")), b.precio);
    EXPECT_EQ(f->LineesTv->isColumnShown(QStringLiteral("TpcCertAct")), b.tpc);
    // The choice is stored as soon as the view changes, without waiting for the screen to close.
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("TipusInfoCertif")), b.vista);
    EXPECT_GE(f->LineesTv->rowCount(), 2);
    foto(f.get(), QStringLiteral("pantalla_vista%1_sistema%2").arg(b.vista).arg(b.sistema));
}

// Test names must be unique and made of letters and digits. Views 2 and 3 run under both systems,
// so the system is part of the name, as in Vista2Sistema1 and Vista2Sistema2.
std::string nombreBandas(const ::testing::TestParamInfo<Bandas> &i)
{
    return "Vista" + std::to_string(i.param.vista) + "Sistema" + std::to_string(i.param.sistema);
}

// Views 2 and 3 keep the same bands under both systems, but TpcCertAct shows only under system 1.
// Preuud shows only in views 0 and 4, which have none of the four optional bands.
INSTANTIATE_TEST_SUITE_P(Vistas, VistasPantalla,
                         ::testing::Values(Bandas{0, 1, false, false, false, false, true, false},
                                           Bandas{1, 1, true, true, false, false, false, true},
                                           Bandas{2, 1, true, false, true, false, false, true},
                                           Bandas{3, 1, false, false, true, true, false, true},
                                           Bandas{4, 1, false, false, false, false, true, false},
                                           Bandas{2, 2, true, false, true, false, false, false},
                                           Bandas{3, 2, false, false, true, true, false, false}),
                         nombreBandas);

TEST_F(PantallaCertificaciones, AOrigenTurnsTheAllLinesOptionOffAndAnyRefreshLeavesIt)
{
    certificacion(1);
    certificacion(2);
    certificar(1, 1, 4);
    certificar(2, 1, 2);
    auto f = pantalla();
    // Switched on first, so that the checks after choosing A Origen show the option being turned
    // off and not merely found off.
    f->VeureTotCb->click();
    EXPECT_TRUE(f->LineesTv->footerVisible());
    EXPECT_TRUE(cert->Todas_Partidas());
    foto(f.get(), QStringLiteral("pantalla_todas_lineas"));
    f->Elegir_Vista(TCertificacioForm::AOrigen);
    EXPECT_FALSE(f->VeureTotCb->isChecked());
    EXPECT_FALSE(f->VeureTotCb->isEnabled());
    EXPECT_TRUE(cert->A_Origen());
    // Line 1 to origin: 4 + 2.
    bool visto = false;
    // Rows are searched by operation and level, since chapters share the grid with the lines;
    // level 5 is a budget line.
    for (int r = 0; r < f->LineesTv->rowCount(); ++r)
        if (f->LineesTv->value(r, "IDOPERACIO").toInt() == 1 && f->LineesTv->value(r, "tipus").toInt() == 5) {
            EXPECT_DOUBLE_EQ(db::values::toDouble(f->LineesTv->value(r, "MedicioCertAct")), 6);
            visto = true;
        }
    EXPECT_TRUE(visto);
    // Another certification chosen: back to Actual.
    f->llistaCertificacionsCb->setCurrentIndex(0);
    // Qt sends activated only when the user picks an entry, so setCurrentIndex alone would not
    // make the screen load the certification. The signal is sent by hand after the index is set.
    emit f->llistaCertificacionsCb->activated(0);
    EXPECT_EQ(f->Vista_Actual(), TCertificacioForm::Actual);
    EXPECT_FALSE(cert->A_Origen());
    // Leaving A Origen gives the option back; it is disabled only while that view lasts.
    EXPECT_TRUE(f->VeureTotCb->isEnabled());
    EXPECT_EQ(cert->CertMaster().field("IDCERTIFICACIO").asInt(), 1);
}

TEST_F(PantallaCertificaciones, UnderUnitPricesAnteriorIsKeptWhenAnotherCertificationIsChosen)
{
    // System 2 is the point of this test: the view survives the change of certification here,
    // whereas A Origen in the test above falls back to Actual.
    dm->Ejecutar_SQL(SqlStatement("UPDATE PROYECT SET SistemaCertif = 2 WHERE IDPROYECT = 1"));
    dm->perfilTb().refresh();
    certificacion(1);
    certificacion(2);
    auto f = pantalla();
    f->Elegir_Vista(TCertificacioForm::Anterior);
    f->llistaCertificacionsCb->setCurrentIndex(0);
    emit f->llistaCertificacionsCb->activated(0);
    EXPECT_EQ(cert->CertMaster().field("IDCERTIFICACIO").asInt(), 1);
    EXPECT_EQ(f->Vista_Actual(), TCertificacioForm::Anterior);
}

TEST_F(PantallaCertificaciones, OnlyCertifiedLinesCanBeSelected)
{
    certificacion(1);
    certificar(1, 1, 4);
    auto f = pantalla();
    // Shows the uncertified lines too; otherwise there would be few rows for the selection to
    // refuse.
    f->VeureTotCb->click();
    QList<int> todas;
    int certificada = -1;
    for (int r = 0; r < f->LineesTv->rowCount(); ++r) {
        todas.append(r);
        if (f->LineesTv->value(r, "IDOPERACIO").toInt() == 1 && f->LineesTv->value(r, "tipus").toInt() == 5)
            certificada = r;
    }
    // Asks for every row at once, chapters included; the grid must keep just the certified line.
    f->LineesTv->selectRows(todas);
    EXPECT_EQ(f->LineesTv->selectedRows(), QList<int>{certificada});
}

// Printing follows the screen's view: from A Origen, even a cancelled print goes back to Actual.
TEST_F(PantallaCertificaciones, PrintAndSummaryOpenOnTheCertificationShown)
{
    certificacion(1);
    certificar(1, 1, 4);
    auto f = pantalla();
    ASSERT_TRUE(f->PrintAct->isEnabled());
    ASSERT_TRUE(f->ResumAct->isEnabled());
    // Leaves Actual on purpose, so that the return to it after the cancelled print can be seen.
    f->Elegir_Vista(TCertificacioForm::AOrigen);
    ASSERT_EQ(f->Vista_Actual(), TCertificacioForm::AOrigen);
    {
        DialogScript guion;
        guion.answerDialog(
            [](QDialog *d) {
                // Presses the dialog's own button and hands back its result, so the cancel path of
                // the dialog itself is run.
                d->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
                return d->result();
            },
            QStringLiteral("EscollirForm"));
        f->PrintAct->trigger();
    }
    EXPECT_EQ(f->Vista_Actual(), TCertificacioForm::Actual);
    {
        DialogScript guion;
        guion.answerDialog(
            [](QDialog *d) {
                d->findChild<QPushButton *>(QStringLiteral("CancelarBtn"))->click();
                return d->result();
            },
            QStringLiteral("CertificacioResumForm"));
        f->ResumAct->trigger();
    }
    // Neither cancelled dialog may move the screen away from the certification it was showing.
    EXPECT_EQ(f->llistaCertificacionsCb->currentData().toInt(), 1);
}

TEST_F(PantallaCertificaciones, ANewCertificationIsRefusedWhileAnEarlierOneIsUnregistered)
{
    // certificacion writes DOCUMENTID 0, so this one counts as unregistered and blocks the next.
    certificacion(1);
    auto f = pantalla();
    DialogScript dialogs;
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Antes de crear una nueva certificación"));
    // Uses the advance kind, which needs no budget lines, to show that the refusal is not limited
    // to budget certifications.
    f->NuevoAnticipoAct->trigger();
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTMASTER"), 1);
}

TEST_F(PantallaCertificaciones, ABudgetWithoutLinesRefusesABudgetCertification)
{
    // The fixture brings its own budget, so its lines are removed to reach the refusal. Nothing
    // may be written: the count of certifications stays at 0.
    dm->Ejecutar_SQL(SqlStatement("DELETE FROM REN_PROY WHERE IDPROYECT = 1"));
    auto f = pantalla();
    DialogScript dialogs;
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se permite certificar un presupuesto sin partidas."));
    f->NuevaCertificacionAct->trigger();
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTMASTER"), 0);
}

// The kinds without budget lines: the new certification with its own row, and its layout.
struct Nueva {
    // A pointer to a member of the form, so that the table can name an action before any form
    // exists. It is resolved with ->* on the open screen.
    QAction *TCertificacioForm::*accion;
    // Expected TipusCertif. The value 3 also selects the DESCRIP column and the LibresTv grid in
    // the checks; 1 and 2 share CERTEXTRAS and ExtrasTv.
    int tipus;
    // Table that must receive the new certification's own row.
    const char *tabla;
    // Description expected in that row, kept as UTF-8 and read with fromUtf8 because of its
    // accents.
    const char *texto;
};

class NuevasPantalla : public PantallaCertificaciones, public ::testing::WithParamInterface<Nueva> {};

TEST_P(NuevasPantalla, ANewCertificationIsWrittenWithItsRowAndCancellingLeavesNone)
{
    const Nueva n = GetParam();
    auto f = pantalla();
    {
        // The cancelled attempt comes first, while the table is empty, so a count of 0 proves that
        // nothing was left behind.
        DialogScript dialogs;
        dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Rejected); },
                             QStringLiteral("CertificacioNouForm"));
        (f.get()->*n.accion)->trigger();
    }
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTMASTER"), 0);
    {
        DialogScript dialogs;
        dialogs.answerDialog(
            [](QDialog *d) {
                // The form is reached by its real type to fill in the invoice number and press its
                // own accept button; that number must later appear both in the saved data and on
                // the screen.
                auto *nou = static_cast<TCertificacioNouForm *>(d);
                nou->NumFacturaEdt->setText(QStringLiteral("F-9"));
                nou->OkBtn->click();
                return static_cast<int>(QDialog::Accepted);
            },
            QStringLiteral("CertificacioNouForm"));
        (f.get()->*n.accion)->trigger();
    }
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTMASTER"), 1);
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT TipusCertif FROM CERTMASTER"))), n.tipus);
    // The description column has a different name in each table: DESCRIP in CERTLIBRE and DESCRI
    // in CERTEXTRAS. The query has no filter, as it can hold only the row just created.
    EXPECT_EQ(dm->Texto_SQL(SqlStatement(QStringLiteral("SELECT %1 FROM %2")
                                             .arg(QLatin1String(n.tipus == 3 ? "DESCRIP" : "DESCRI"), QLatin1String(n.tabla)))),
              QString::fromUtf8(n.texto));
    EXPECT_EQ(f->Tipo(), n.tipus);
    // The cast gives both branches of the conditional a common type, since the two grids are
    // compared as plain widgets.
    EXPECT_EQ(f->Detalle->currentWidget(), n.tipus == 3 ? static_cast<QWidget *>(f->LibresTv) : f->ExtrasTv);
    EXPECT_EQ(f->TotalsExtresPnl->isVisible(), n.tipus != 3);
    EXPECT_FALSE(f->VeureInfoCb->isVisible());
    // These kinds have no budget lines, so the action that adds them stays off.
    EXPECT_FALSE(f->AddLineesAct->isEnabled());
    EXPECT_EQ(f->NumFacturaEdt->text(), QStringLiteral("F-9"));
    foto(f.get(), QStringLiteral("pantalla_tipo%1").arg(n.tipus));
}

INSTANTIATE_TEST_SUITE_P(Tipos, NuevasPantalla,
                         ::testing::Values(Nueva{&TCertificacioForm::NuevoAnticipoAct, 1, "CERTEXTRAS", "Certificación Anticipo"},
                                           Nueva{&TCertificacioForm::NuevaRetencionAct, 2, "CERTEXTRAS",
                                                 "Certificación Retención"},
                                           Nueva{&TCertificacioForm::NuevoLibreAct, 3, "CERTLIBRE",
                                                 "Certificación sin Presupuesto"}),
                         [](const ::testing::TestParamInfo<Nueva> &i) { return "Tipo" + std::to_string(i.param.tipus); });

TEST_F(PantallaCertificaciones, ANewBudgetCertificationTakesTheProjectPercentagesAndOpensTheCertifyDialog)
{
    auto f = pantalla();
    DialogScript dialogs;
    // Two dialogs are expected in this order: the new certification, accepted, and then the choice
    // of pending lines, cancelled. Cancelling the second must not undo the certification created
    // by the first.
    dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Accepted); }, QStringLiteral("CertificacioNouForm"));
    dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Rejected); },
                         QStringLiteral("CertificacioPendentForm"));
    f->NewCertBtn->click();
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTMASTER WHERE TipusCertif = 0"), 1);
    // The 5 comes from PC_RET, set on the project in SetUp.
    EXPECT_DOUBLE_EQ(dm->Real_SQL(SqlStatement("SELECT TPCRET FROM CERTMASTER")), 5);
    EXPECT_EQ(f->Detalle->currentWidget(), f->LineesTv);
    EXPECT_TRUE(f->AddLineesAct->isEnabled());
}

TEST_F(PantallaCertificaciones, DeletingSelectedLinesTakesTheirMeasurementRows)
{
    certificacion(1);
    certificar(1, 1, 4);
    certificar(1, 2, 1);
    medicion(1, 1);
    medicion(1, 2);
    auto f = pantalla();
    int fila = -1;
    for (int r = 0; r < f->LineesTv->rowCount(); ++r)
        if (f->LineesTv->value(r, "IDOPERACIO").toInt() == 1 && f->LineesTv->value(r, "tipus").toInt() == 5)
            fila = r;
    // The selection is what enables the first option of the chooser, and it is accepted here
    // without touching the option buttons.
    f->LineesTv->selectRows({fila});
    DialogScript dialogs;
    dialogs.answerDialog(
        [](QDialog *d) {
            EXPECT_TRUE(d->findChild<QRadioButton *>(QStringLiteral("Opcion1Rb"))->isEnabled());
            return static_cast<int>(QDialog::Accepted);
        },
        QStringLiteral("ElegirOpcionEliminarForm"));
    f->DeleteAct->trigger();
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTLINEES WHERE IDOPERACIO = 1"), 0);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTMEDI WHERE NUMREG = 1"), 0);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTLINEES WHERE IDOPERACIO = 2"), 1);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTMEDI WHERE NUMREG = 2"), 1);
}

TEST_F(PantallaCertificaciones, DeletingTheWholeCertificationIsAllOrNothing)
{
    certificacion(1);
    certificar(1, 1, 4);
    certificar(1, 2, 1);
    medicion(1, 1);
    auto f = pantalla();
    const QString antes = escrito();
    {
        // Makes the deletion of this certification's master row fail with the "disco lleno" error.
        // The block ends the fault before the second attempt.
        FalloProvocado fallo(dm->dbKuvoConst2(), QStringLiteral("CERTMASTER"), QStringLiteral("DELETE"),
                             QStringLiteral("OLD.IDCERTIFICACIO = 1"));
        DialogScript dialogs;
        borrarToda(dialogs);
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("disco lleno"));
        f->DeleteAct->trigger();
    }
    // Lines and measurement rows must be back in place, which holds only if the whole deletion
    // runs as one transaction.
    EXPECT_EQ(escrito(), antes);
    {
        DialogScript dialogs;
        borrarToda(dialogs);
        f->DeleteAct->trigger();
    }
    // The same steps without the fault now empty the tables, so the first attempt left nothing
    // that gets in the way of a retry.
    EXPECT_EQ(escrito(), QStringLiteral("0 0 0 0 0 0"));
    EXPECT_FALSE(f->DadesMasterPnl->isEnabled());
}

TEST_F(PantallaCertificaciones, ARegisteredCertificationRefusesDeletionAndCertifying)
{
    certificacion(1);
    registrada(1);
    auto f = pantalla();
    EXPECT_EQ(f->sbRegistro->text(), QStringLiteral("Registrada. Anular registro..."));
    EXPECT_TRUE(f->VerFacturaAct->isEnabled());
    DialogScript dialogs;
    // The answers are queued in the order of the triggers below: deletion first, then certifying.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminar una certificación registrada."));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No puede modificar una certificación registrada."));
    f->DeleteAct->trigger();
    f->AddLineesAct->trigger();
    EXPECT_EQ(entero("SELECT COUNT(*) FROM CERTMASTER"), 1);
}

TEST_F(PantallaCertificaciones, RegistrationRefusesAZeroBaseAndAMissingCustomer)
{
    // With no lines certified the base is zero, which is the first refusal.
    certificacion(1);
    auto f = pantalla();
    EXPECT_EQ(f->sbRegistro->text(), QStringLiteral("Pdte. de registro. Vencimientos..."));
    {
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se permite certificar una factura con importe cero."));
        f->sbRegistro->click();
    }
    certificar(1, 1, 4);
    // No customer has this account, so the lookup by NCONTABLE finds nobody.
    dm->Ejecutar_SQL(SqlStatement("UPDATE PROYECT SET prop_ncontable = '4309999' WHERE IDPROYECT = 1"));
    // The lines and the account were changed behind the open screen, so the module has to read
    // them again before the click.
    cert->Refrescar_Certificaciones();
    {
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Cliente incorrecto. Error en datos. Contacte con soporte técnico."));
        f->sbRegistro->click();
    }
    dm->Ejecutar_SQL(SqlStatement("UPDATE PROYECT SET prop_ncontable = '4300001' WHERE IDPROYECT = 1"));
    {
        DialogScript dialogs;
        // With a valid base and customer the invoice form opens at last; cancelling it must leave
        // no invoice.
        dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Rejected); },
                             QStringLiteral("FormCertifFacturasFicha"));
        f->sbRegistro->click();
    }
    EXPECT_EQ(entero("SELECT COUNT(*) FROM BD_FACCLIEN"), 0);
}

TEST_F(PantallaCertificaciones, UndoingIsRefusedWithALaterCertificationAPaidDueDateOrASettledQuarter)
{
    certificacion(1);
    certificacion(2);
    registrada(1);
    auto f = pantalla();
    // Moves to the older certification, as the undo is tried on one that has a later one after it.
    f->llistaCertificacionsCb->setCurrentIndex(0);
    emit f->llistaCertificacionsCb->activated(0);
    ASSERT_EQ(cert->CertMaster().field("IDCERTIFICACIO").asInt(), 1);
    {
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Existen certificaciones posteriores realizadas."));
        f->sbRegistro->click();
    }
    // Each obstacle is taken away before the next is set up, so each message can come only from
    // its own cause. Here the later certification goes and a due date becomes paid.
    dm->Ejecutar_SQL(SqlStatement("DELETE FROM CERTMASTER WHERE IDCERTIFICACIO = 2"));
    dm->Ejecutar_SQL(SqlStatement("UPDATE BD_VTOS SET FlagPagado = TRUE WHERE IdVencimiento = 2"));
    {
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Hay vencimientos pagados."));
        f->sbRegistro->click();
    }
    dm->Ejecutar_SQL(SqlStatement("UPDATE BD_VTOS SET FlagPagado = FALSE"));
    // An entry of type 9 on account 4750000 dated 30 June 2026, later than the invoice of 31
    // March, is enough to refuse the undo.
    dm->Ejecutar_SQL(SqlStatement("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Cuenta, Debe, "
                                  "Haber) VALUES (40, 1, 9, :f, '4750000', 0, 0)")
                         .bind("f", QDate(2026, 6, 30)));
    {
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No puede anular el registro de la factura."));
        f->sbRegistro->click();
    }
    // After three refusals the invoice, both due dates, the three entry lines and the link in
    // DocumentId are all still there.
    EXPECT_EQ(entero("SELECT COUNT(*) FROM BD_FACCLIEN"), 1);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM BD_VTOS"), 2);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 30"), 3);
    EXPECT_EQ(entero("SELECT DocumentId FROM CERTMASTER WHERE IDCERTIFICACIO = 1"), 7);
}

TEST_F(PantallaCertificaciones, UndoingRemovesEntryDueDatesAndInvoiceOrNothing)
{
    certificacion(1);
    registrada(1);
    // Given a number of its own, so the end of the test can tell that undoing the registration
    // keeps it.
    dm->Ejecutar_SQL(SqlStatement("UPDATE CERTMASTER SET NUMFACTURA = 'F-1' WHERE IDCERTIFICACIO = 1"));
    auto f = pantalla();
    const QString antes = escrito();
    {
        // The fault hits the invoice row, so the entry and the due dates must also survive the
        // attempt, whichever goes first.
        FalloProvocado fallo(dm->dbKuvoConst2(), QStringLiteral("BD_FACCLIEN"), QStringLiteral("DELETE"),
                             QStringLiteral("OLD.IdFactura = 7"));
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("¿Está seguro de anular la factura asociada?"));
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("disco lleno"));
        f->sbRegistro->click();
    }
    EXPECT_EQ(escrito(), antes);
    // Checked apart from escrito, which counts rows and would miss a link already cleared to 0.
    EXPECT_EQ(entero("SELECT DocumentId FROM CERTMASTER WHERE IDCERTIFICACIO = 1"), 7);
    {
        DialogScript dialogs;
        // Answering No must change nothing either.
        dialogs.answerMessage(ui::Answer::No, QStringLiteral("¿Está seguro de anular la factura asociada?"));
        f->sbRegistro->click();
    }
    EXPECT_EQ(escrito(), antes);
    {
        DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("¿Está seguro de anular la factura asociada?"));
        f->sbRegistro->click();
    }
    // Only the certification is left. Its DocumentId returns to 0, so it counts as unregistered
    // again and the button offers registration once more.
    EXPECT_EQ(escrito(), QStringLiteral("1 0 0 0 0 0"));
    EXPECT_EQ(entero("SELECT DocumentId FROM CERTMASTER WHERE IDCERTIFICACIO = 1"), 0);
    EXPECT_EQ(dm->Texto_SQL(SqlStatement("SELECT NUMFACTURA FROM CERTMASTER")), QStringLiteral("F-1"));
    EXPECT_EQ(f->sbRegistro->text(), QStringLiteral("Pdte. de registro. Vencimientos..."));
}

TEST_F(PantallaCertificaciones, ADueDateHeldByAnotherWorkstationStopsTheUndo)
{
    certificacion(1);
    registrada(1);
    // A second connection with the same settings plays the other workstation and holds the row of
    // due date 2.
    OtroPuestoMaestro otro(dm->dbKuvoConst2().settings());
    ASSERT_TRUE(otro.tomar(QStringLiteral("BD_VTOS"), QStringLiteral("IdVencimiento"), {2})); // paying it there
    // Called directly, without the screen, to check the result value. One held due date is enough
    // to stop the whole undo, so both must still be there afterwards.
    EXPECT_EQ(operaciones::Anular_Registro(dm->dbKuvoConst2(), 1, 1, 7), operaciones::Anulacion::Bloqueado);
    otro.soltar();
    EXPECT_EQ(entero("SELECT COUNT(*) FROM BD_VTOS"), 2);
    // The same call succeeds once the row is released, which shows that the hold was the only
    // obstacle.
    EXPECT_EQ(operaciones::Anular_Registro(dm->dbKuvoConst2(), 1, 1, 7), operaciones::Anulacion::Anulada);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM BD_VTOS"), 0);
}

// The screen on each budget kind: its lines show, and closing remembers the project under the
// kind's own registry value.
struct Clase {
    // Goes into TIPUSPRESUPTO of the project.
    int tipo;
    // Registry value that must hold the project's id after closing; the other kinds' values must
    // stay at 0.
    const char *ultimo;
};

// GoogleTest finds this through the namespace of Clase and prints the kind in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Clase &c, std::ostream *os) { *os << c.tipo; }

class ClasesPantalla : public PantallaCertificaciones, public ::testing::WithParamInterface<Clase> {};

TEST_P(ClasesPantalla, TheLinesShowAndClosingRemembersTheProjectUnderItsKind)
{
    const Clase k = GetParam();
    dm->Ejecutar_SQL(SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = :t WHERE IDPROYECT = 1").bind("t", k.tipo));
    dm->perfilTb().refresh();
    // Cleared first, so a 1 found after closing can only have been written during this test.
    for (const char *clave : {"LastKuvoId", "LastRapidId", "LastFIEBDCId", "LastProyectoId"})
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QLatin1String(clave), 0);
    certificacion(1);
    certificar(1, 1, 4);
    auto f = pantalla();
    // fila leaves the dataset standing on the line it finds, and the two amounts below are read
    // from that row.
    ASSERT_TRUE(fila(cert->CertAcumulat(), 5, 1, 1, 1));
    EXPECT_DOUBLE_EQ(num(cert->CertAcumulat(), "MedicioCertAct"), 4);
    EXPECT_DOUBLE_EQ(num(cert->CertAcumulat(), "TotalCertAct"), 400);
    EXPECT_TRUE(f->AddLineesAct->isEnabled());
    f->close();
    // Each value is compared, not just the expected one, so writing under a second kind would also
    // fail.
    for (const char *clave : {"LastKuvoId", "LastRapidId", "LastFIEBDCId"})
        EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QLatin1String(clave)),
                  QLatin1String(clave) == QLatin1String(k.ultimo) ? 1 : 0)
            << clave;
    // The general value is written whatever the kind of budget.
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastProyectoId")), 1);
}

INSTANTIATE_TEST_SUITE_P(Clases, ClasesPantalla,
                         ::testing::Values(Clase{1, "LastKuvoId"}, Clase{2, "LastRapidId"}, Clase{3, "LastFIEBDCId"}),
                         [](const ::testing::TestParamInfo<Clase> &i) { return "Presupuesto" + std::to_string(i.param.tipo); });

// The picker makes the chosen project current before the screen hears of it: the screen must
// still load that project's certifications, not keep showing the old ones.
TEST_F(PantallaCertificaciones, AProjectChangeLoadsTheOtherProjectsCertifications)
{
    dm->Ejecutar_SQL(SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, SistemaCertif, ELIMINADO) "
                                  "VALUES (2, 'R2', 'Obra rápida', 2, 2, FALSE)"));
    // Has the same IDCERTIFICACIO as one in project 1, so the id alone could not tell the two
    // apart; the checks below also look at IDPROYECT and the invoice number.
    dm->Ejecutar_SQL(SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                  "TIPUSCERTIF, DOCUMENTID, PC_IVA) VALUES (2, 1, 'A-1', 'FA-1', 1, 0, 21)"));
    dm->Ejecutar_SQL(SqlStatement("INSERT INTO CERTEXTRAS (IDPROYECT, IDCERTIFICACIO, DESCRI, IMPORT, TIPUSCERTIF) "
                                  "VALUES (2, 1, 'Anticipo', 250, 1)"));
    dm->perfilTb().refresh();
    certificacion(1);
    certificacion(2);
    certificar(2, 1, 4);
    auto f = pantalla();
    ASSERT_EQ(f->llistaCertificacionsCb->count(), 2);
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            // The cast gives null if another dialog appears; the expectation reports it and the
            // test goes on without using the pointer.
            auto *s = qobject_cast<projects::TFormSeleccionProyecto *>(d);
            EXPECT_TRUE(s && s->qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {2}));
            if (s)
                s->bbAceptarProyecto->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionProyecto"));
    f->sbProyecto->click();
    // Confirms that the picker really appeared before the results are examined.
    guion.verifyDone();
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 2);
    EXPECT_EQ(f->edProyecto->text(), QStringLiteral("R2 - Obra rápida"));
    // Project 1 has two certifications and project 2 has one, so a list that was not reloaded
    // shows in the count.
    ASSERT_EQ(f->llistaCertificacionsCb->count(), 1);
    EXPECT_EQ(cert->CertMaster().field("IDPROYECT").asInt(), 2);
    EXPECT_EQ(f->NumFacturaEdt->text(), QStringLiteral("FA-1"));
    EXPECT_EQ(f->Tipo(), 1);
    EXPECT_EQ(f->Detalle->currentWidget(), f->ExtrasTv);
    // The new project's system must be taken up as well: it is 2, hence four views in the combo
    // instead of five.
    EXPECT_EQ(f->Sistema(), 2);
    EXPECT_EQ(f->VeureInfoCb->count(), 4);
    EXPECT_FALSE(f->AddLineesAct->isEnabled());
}

// The measurement button of the focused row: drawn only on a line with rows worth showing,
// never on a chapter or a line certified without rows.
TEST_F(PantallaCertificaciones, TheMeasurementButtonShowsOnlyOnLinesWithRowsToShow)
{
    certificacion(1);
    certificar(1, 1, 4);
    certificar(1, 2, 2);
    medicion(1, 1);
    auto f = pantalla();
    f->VeureTotCb->click();
    QImage imagen(40, 20, QImage::Format_ARGB32);
    // Moves the dataset to the row asked for, relying on the grid's focus to follow, and has the
    // screen draw the Mediciones cell into an image. A true from customDrawCell means that the
    // screen painted the cell plain, so the result is turned round to say whether the button
    // shows.
    const auto boton = [&](int tipus, int a, int b, int c) {
        EXPECT_TRUE(fila(cert->CertAcumulat(), tipus, a, b, c)) << tipus << ' ' << a;
        QPainter pintor(&imagen);
        ui::CellDraw celda;
        celda.row = f->LineesTv->focusedRow();
        celda.column = QStringLiteral("Mediciones");
        celda.rect = imagen.rect();
        // Painted plain by the screen: no button.
        return !f->LineesTv->customDrawCell(pintor, celda);
    };
    // In turn: a line with a measurement row, a line certified without one, and a chapter.
    EXPECT_TRUE(boton(5, 1, 1, 1));
    EXPECT_FALSE(boton(5, 2, 1, 1));
    EXPECT_FALSE(boton(2, 1, 0, 0));
}

TEST_F(PantallaCertificaciones, TheTitleTakesItsShareOfTheWidth)
{
    certificacion(1);
    auto f = pantalla();
    for (int ancho : {1366, 1100}) {
        f->resize(ancho, 700);
        // Lets the resize reach the layout before the widths are read.
        QCoreApplication::processEvents();
        // The product comes before the integer division: 1366 × 260 / 800 gives 443 and 1100 × 260
        // / 800 gives 357. Dividing 260 by 800 first would give 0.
        EXPECT_EQ(f->TituloLbl->minimumWidth(), f->width() * 260 / 800) << ancho;
        EXPECT_GE(f->TituloLbl->width(), f->width() * 260 / 800) << ancho;
    }
}

} // namespace
} // namespace kuvo::test
