// The certify dialog and the dialogs it opens, driven as the user does, with a shot of each
// (KUVO_TEST_SHOTS).
#include "lineasfixture.h"

#include "dialogscript.h"
#include "fotoprueba.h"

#include "certification/certificar/tcertificaciopendentform.h"
#include "certification/dialogos/tcerthistform.h"
#include "certification/dialogos/tcertificaciocoincidentform.h"
#include "certification/dialogos/dialogoscertificacion.h"
#include "core/lib/registro.h"
#include "falloprovocado.h"
#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QToolButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace kuvo::test {
namespace {

using namespace certification;
using db::SqlStatement;

class DialogosCertificar : public LineasCertTest {
protected:
    void SetUp() override
    {
        LineasCertTest::SetUp();
        certificacion(1);
        certificacion(2);
        certificar(1, 1, 4);
        abrir(2);
    }
    // The grid row of that level and position; -1 when it does not show.
    static int filaRejilla(ui::DataGrid *g, int tipus, int a, int b, int c)
    {
        // Annex rows are passed over, so an annex position gives -1 too. The index belongs to the
        // rows now in the grid and has to be looked up again after a change of level.
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->value(r, "tipus").toInt() == tipus && g->value(r, "CodPartA").toInt() == a
                && g->value(r, "CodPartB").toInt() == b && g->value(r, "CodPartC").toInt() == c
                && !db::values::toBool(g->value(r, "esAnexo")))
                return r;
        return -1;
    }
    double certificado(int id, int numreg)
    {
        SqlStatement s("SELECT MEDICION FROM CERTLINEES WHERE IDPROYECT = 1 AND IDCERTIFICACIO = :c AND IDOPERACIO = :o");
        return dm->Real_SQL(s.bind("c", id).bind("o", numreg));
    }
    std::unique_ptr<TCertificacioPendentForm> dialogo(int sistema = 1)
    {
        auto f = std::make_unique<TCertificacioPendentForm>(*cert);
        // The system is set before the form shows, so the tests see the widgets already arranged
        // for it.
        f->Establecer_Sistema(sistema);
        f->resize(1366, 700);
        f->show();
        return f;
    }
    // Levels are the data of the items, not their positions: 2 for chapters, 3 for work units and
    // 5 for operations.
    static void nivel(TCertificacioPendentForm &f, int n) { f.cbVer->setCurrentIndex(f.cbVer->findData(n)); }
};

TEST_F(DialogosCertificar, TheExistingOperationDialogShowsTheResultOfEachAction)
{
    TCertificacioCoincidentForm f;
    // 2 are present and 3 are new, so adding gives 5, replacing gives 3 and leaving gives 2.
    f.Mostrar_Datos(QStringLiteral("1.1.1"), QStringLiteral("Excavación"), 2, 3);
    EXPECT_EQ(f.Accion_Elegida(), 1);
    EXPECT_EQ(f.MedicioResEdt->text(), QStringLiteral("5,00"));
    f.replaceRb->click();
    EXPECT_EQ(f.Accion_Elegida(), 2);
    EXPECT_EQ(f.MedicioResEdt->text(), QStringLiteral("3,00"));
    f.leaveRb->click();
    EXPECT_EQ(f.Accion_Elegida(), 3);
    EXPECT_EQ(f.MedicioResEdt->text(), QStringLiteral("2,00"));
    f.show();
    foto(&f, QStringLiteral("certificar_operacion_existente"));
    DialogScript dialogs;
    dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Rejected); }, QStringLiteral("CertificacioCoincidentForm"));
    // Starts as true so that the check below proves a rejected dialog clears it.
    bool todas = true;
    // Add is chosen on purpose: the 3 returned below then comes from the rejection and not from
    // the button left checked.
    f.addRb->click();
    EXPECT_EQ(f.Preguntar(todas), 3); // closed without OK: left as it was
    EXPECT_FALSE(todas);
}

TEST_F(DialogosCertificar, OperationsAreCertifiedByPercentageAndTheFootersFollow)
{
    auto f = dialogo();
    ASSERT_EQ(f->cbVer->count(), 3);
    EXPECT_EQ(f->Nivel(), 5);
    EXPECT_TRUE(f->cxImageComboBox[0]->isVisible());
    EXPECT_FALSE(f->btnPendiente->isEnabled()); // nothing selected
    const int r = filaRejilla(f->LineesTv, 5, 1, 1, 1);
    ASSERT_GE(r, 0);
    // The chapter row is in the grid at this level, but its quantity cell stays blank.
    EXPECT_TRUE(f->LineesTv->displayText(filaRejilla(f->LineesTv, 2, 1, 0, 0), "MedicioPresupost").isEmpty());
    f->LineesTv->selectRows({filaRejilla(f->LineesTv, 2, 1, 0, 0), r});
    EXPECT_EQ(f->LineesTv->selectedRows(), QList<int>{r}); // only rows of the level shown
    // The data of the chosen way is also the page of Notebook1 with its boxes, here 3 for the
    // percentage.
    f->cxImageComboBox[0]->setCurrentIndex(f->cxImageComboBox[0]->findData(3));
    EXPECT_EQ(f->Notebook1->currentIndex(), 3);
    f->TpcMedicioEdt->setText(QStringLiteral("20"));
    f->BtnPorcenOk->click();
    // The 20 % is taken from the budget quantity of 10, not from the 6 still pending, which would
    // give 1.2.
    EXPECT_DOUBLE_EQ(certificado(2, 1), 2);
    EXPECT_TRUE(f->TpcMedicioEdt->text().isEmpty());
    foto(f.get(), QStringLiteral("certificar_operaciones"));
    // Certified: 4 + 2 of line 1 = 600 of a budget of 1700.
    QStringList pies;
    // The footers are gathered and searched by text, so the test does not depend on their order.
    // The shares are 600 / 1700 = 35.3 % certified and the remaining 64.7 %.
    for (int i = 0; i < f->LineesTv->footerCount(); ++i)
        pies << f->LineesTv->footerText(i);
    EXPECT_TRUE(pies.contains(QStringLiteral("1.700,00"))) << pies.join('|').toStdString();
    EXPECT_TRUE(pies.contains(QStringLiteral("600,00"))) << pies.join('|').toStdString();
    EXPECT_TRUE(pies.contains(QStringLiteral("35,3"))) << pies.join('|').toStdString();
    EXPECT_TRUE(pies.contains(QStringLiteral("64,7"))) << pies.join('|').toStdString();
}

TEST_F(DialogosCertificar, AZeroValueIsRefusedAndWritesNothing)
{
    auto f = dialogo();
    f->LineesTv->selectRows({filaRejilla(f->LineesTv, 5, 1, 1, 1)});
    DialogScript dialogs;
    // Has to be in place before the click, which does not return until the message is answered.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Introduzca la cantidad que quiere certificar."));
    f->UdMedicioEdt->setText(QStringLiteral("0"));
    f->btnMedicionOk->click();
    // Filtered by certification because SetUp has already left a row in certification 1.
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT COUNT(*) FROM CERTLINEES WHERE IDCERTIFICACIO = 2"))), 0);
}

TEST_F(DialogosCertificar, AChapterTakesItsWholePendingQuantityAfterTheQuestionAboutItsOperation)
{
    // Certified before the dialog is built. It makes operation 1.1.1 already present, which is
    // what brings up the question.
    certificar(2, 1, 1);
    auto f = dialogo();
    nivel(*f, 2);
    EXPECT_EQ(f->Nivel(), 2);
    EXPECT_TRUE(f->cxImageComboBox[1]->isVisible());
    EXPECT_EQ(filaRejilla(f->LineesTv, 5, 1, 1, 1), -1); // chapters only
    foto(f.get(), QStringLiteral("certificar_capitulos"));
    f->LineesTv->selectRows({filaRejilla(f->LineesTv, 2, 1, 0, 0)});
    // Item 4 is the whole pending quantity. It has no value to type, so btnPendiente alone starts
    // the run.
    f->cxImageComboBox[1]->setCurrentIndex(f->cxImageComboBox[1]->findData(4));
    DialogScript dialogs;
    dialogs.answerDialog(
        [](QDialog *d) {
            // The cast relies on the class name given below, which ties this answer to the
            // coincident dialog.
            auto *c = static_cast<TCertificacioCoincidentForm *>(d);
            EXPECT_EQ(c->NumPartidaLbl->text(), QStringLiteral("1.1.1"));
            foto(d, QStringLiteral("certificar_pregunta"));
            return static_cast<int>(QDialog::Accepted); // add: the first choice
        },
        QStringLiteral("CertificacioCoincidentForm"));
    f->btnPendiente->click();
    EXPECT_DOUBLE_EQ(certificado(2, 1), 1 + 5); // 10 - 4 - 1 pending, added
}

TEST_F(DialogosCertificar, WorkUnitsAndUnitPricesOfferTheirOwnWays)
{
    auto f = dialogo(2);
    EXPECT_FALSE(f->VeurePendentsRb->isVisible());
    // Each pairing of level and system seen in these tests shows its own box of ways: 0 and 1 for
    // operations and chapters under system 1, 2 and 3 for operations and work units under system
    // 2.
    EXPECT_TRUE(f->cxImageComboBox[2]->isVisible());
    nivel(*f, 3);
    EXPECT_TRUE(f->cxImageComboBox[3]->isVisible());
    EXPECT_EQ(f->cxImageComboBox[3]->count(), 1);
    foto(f.get(), QStringLiteral("certificar_unidades_obra"));
    f->LineesTv->selectRows({filaRejilla(f->LineesTv, 3, 2, 1, 0)});
    f->ImportEdt->setText(QStringLiteral("100"));
    f->btnImporteOk->click();
    EXPECT_DOUBLE_EQ(certificado(2, 2), 1); // 100 of 400: a quarter of 4
    // System 2 keeps the quantity as one hidden measurement row, also when it comes from an amount
    // on a work unit.
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT COUNT(*) FROM CERTMEDI WHERE FANTASMA = TRUE"))), 1);
}

TEST_F(DialogosCertificar, TheHistoryShowsEachCertificationWithItsMeasurementRows)
{
    certificar(2, 1, 3);
    // The one measurement row of this test, 2 × 1.5 = 3, belongs to certification 2, so the detail
    // checked below can come from nowhere else.
    dm->Ejecutar_SQL(SqlStatement("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, DESCRIP, PIGUAL, LARGO, "
                                  "TOTAL, ESMEDICIO, FANTASMA) VALUES (1, 1, 2, 1, 'Tramo A', 2, 1.5, 3, TRUE, FALSE)"));
    TCertHistForm h(*cert);
    h.Establecer_Operacion(1, 1);
    h.Abrir();
    h.show();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Historial de la Operación: 1.1.1"));
    ASSERT_EQ(h.HistorialTv->rowCount(), 2);
    // Rows count from 0, so this opens the second of the two certifications of the operation.
    EXPECT_TRUE(h.HistorialTv->expandRow(1));
    EXPECT_EQ(h.DetalleTv->rowCount(), 1);
    foto(&h, QStringLiteral("certificar_historial"));
    TCertHistForm vacia(*cert);
    // Operation 3 has not been certified, so the title carries no number and the grid stays empty.
    vacia.Establecer_Operacion(1, 3);
    vacia.Abrir();
    EXPECT_EQ(vacia.windowTitle(), QStringLiteral("Historial de la Operación"));
    EXPECT_EQ(vacia.HistorialTv->rowCount(), 0);
}


// A key typed in the box, then its new text, as the user changes it.
void teclear(QLineEdit *e, const QString &texto)
{
    // Setting the text alone does not count as typing for the calculator; the key press is what
    // marks the box as the user's. The "1" it may leave behind is replaced by setText.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QCoreApplication::sendEvent(e, &tecla);
    e->setText(texto);
}

TEST_F(DialogosCertificar, TheCalculatorDerivesTheBoxTheUserDidNotTypeIn)
{
    TCertificacioCalcExtresForm f;
    f.Establecer_Tipo(2);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Cálculo de la Retención del Proyecto."));
    f.TotaPresupEdt->setText(QStringLiteral("800"));
    f.TpcFactEdt->setText(QStringLiteral("5"));
    EXPECT_TRUE(f.ImportFactEdt->text().isEmpty()); // the caller's values recompute nothing
    teclear(f.TpcFactEdt, QStringLiteral("10"));
    // 10 % of 800.
    EXPECT_EQ(f.ImportFactEdt->text(), QStringLiteral("80,00"));
    teclear(f.ImportFactEdt, QStringLiteral("100"));
    // The other way round: 100 / 800 = 12.5 %. The box typed in last is the source and the other
    // is derived.
    EXPECT_EQ(f.TpcFactEdt->text(), QStringLiteral("12,50"));
    f.show();
    foto(&f, QStringLiteral("certificar_calculo_extras"));
    // Without a budget total the percentage stays as it was.
    f.TotaPresupEdt->setText(QStringLiteral("0"));
    // A percentage of a total of 0 would mean dividing by zero, so the earlier 12,50 has to stay
    // while the amount is accepted.
    teclear(f.ImportFactEdt, QStringLiteral("300"));
    EXPECT_EQ(f.TpcFactEdt->text(), QStringLiteral("12,50"));
    DialogScript dialogs;
    dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Rejected); });
    // A rejected dialog gives back the value passed in; an accepted one gives the amount in the
    // box, 300, which the 55 has not overwritten.
    EXPECT_DOUBLE_EQ(f.Calcular(55), 55);
    dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Accepted); });
    EXPECT_DOUBLE_EQ(f.Calcular(55), 300);
}

TEST_F(DialogosCertificar, TheRetentionOptionIsStoredAndRememberedAndARegisteredCertificationRefusesIt)
{
    DialogScript dialogs;
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *f = static_cast<TFormCertOpcion *>(d);
            EXPECT_TRUE(f->RadioButton1->isChecked()); // empty: option 1
            foto(d, QStringLiteral("certificar_opcion_retencion"));
            f->RadioButton2->setChecked(true);
            return static_cast<int>(QDialog::Accepted);
        },
        QStringLiteral("FormCertOpcion"));
    ElegirOpcionRetencion(*cert);
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT OPCION FROM CERTMASTER WHERE IDCERTIFICACIO = 2"))), 2);
    // The choice goes to two places: the certification's own row and the program's registry key.
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("CertificacionOpcion")), 2);
    // A failing write leaves the row as it was.
    {
        // The condition holds for every row, so any UPDATE of CERTMASTER fails while this object
        // lives. The enclosing block ends it before the direct UPDATE further down, which must
        // succeed.
        FalloProvocado fallo(db(), QStringLiteral("CERTMASTER"), QStringLiteral("UPDATE"), QStringLiteral("1 = 1"));
        dialogs.answerDialog([](QDialog *d) {
            static_cast<TFormCertOpcion *>(d)->RadioButton1->setChecked(true);
            return static_cast<int>(QDialog::Accepted);
        });
        // Two answers are queued for one call: the dialog is accepted first, then the database
        // error is shown as a message.
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("disco lleno"));
        ElegirOpcionRetencion(*cert);
    }
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT OPCION FROM CERTMASTER WHERE IDCERTIFICACIO = 2"))), 2);
    dm->Ejecutar_SQL(SqlStatement("UPDATE CERTMASTER SET DOCUMENTID = 7 WHERE IDCERTIFICACIO = 2"));
    // The UPDATE above went straight to the table, so the certifications are read again for cert
    // to know of the document.
    cert->Refrescar_Certificaciones();
    dialogs.answerDialog([](QDialog *d) {
        static_cast<TFormCertOpcion *>(d)->RadioButton1->setChecked(true);
        return static_cast<int>(QDialog::Accepted);
    });
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No puede modificar una certificación que ya ha sido registrada."));
    ElegirOpcionRetencion(*cert);
    // Still 2 although option 1 was accepted, because the refusal comes before anything is
    // written.
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT OPCION FROM CERTMASTER WHERE IDCERTIFICACIO = 2"))), 2);
}

TEST_F(DialogosCertificar, ThePrintOptionsStartUnchecked)
{
    TFrmSelOpSinPto f;
    for (QCheckBox *c : f.Opciones)
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    // Fixes which option sits at index 7, so a change in the order of the boxes shows up here.
    EXPECT_EQ(f.Opciones[7]->text(), QStringLiteral("Sin Medición (sólo Certificación Actual)"));
    f.show();
    foto(&f, QStringLiteral("certificar_opciones_sin_presupuesto"));
}

TEST_F(DialogosCertificar, TheMeasurementViewerShowsEveryRowOfTheLineInTheCertification)
{
    // One visible and one hidden row, each with a TOTAL of 2. The viewer must list both, and its
    // footer must add them to 4.
    for (auto [id, fantasma] : {std::pair{1, false}, std::pair{2, true}}) {
        SqlStatement s("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, DESCRIP, PIGUAL, TOTAL, ESMEDICIO, "
                       "FANTASMA) VALUES (1, 1, 2, :i, 'Tramo', 2, 2, TRUE, :f)");
        dm->Ejecutar_SQL(s.bind("i", id).bind("f", fantasma));
    }
    TFormCertVerMediciones f(*cert, 1, 1, 2, QStringLiteral("1.1.1   m3   Excavación"));
    EXPECT_EQ(f.MedicionesTv->rowCount(), 2);
    f.show();
    foto(&f, QStringLiteral("certificar_ver_mediciones"));
    EXPECT_EQ(f.MedicionesTv->footerText(1), QStringLiteral("4,00"));
}

TEST_F(DialogosCertificar, ANewCertificationOffersTheSystemOnlyForBudgetLines)
{
    dm->Ejecutar_SQL(SqlStatement("UPDATE PROYECT SET SistemaCertif = 0"));
    // Reads the project row again, since the zero was written directly to the table.
    dm->perfilTb().refresh();
    TCertificacioNouForm conSistema(*cert);
    conSistema.show();
    // Taken while the system box is visible, as the reference for the shorter form below.
    const int alto = conSistema.height();
    EXPECT_TRUE(conSistema.SistCertificacioCb->isVisible());
    EXPECT_EQ(conSistema.NumCertificacioEdt->text(), QStringLiteral("2"));
    foto(&conSistema, QStringLiteral("certificar_nueva"));
    conSistema.reject();
    // Set to measurement on showing, kept although cancelled.
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT SistemaCertif FROM PROYECT WHERE IDPROYECT = 1"))), 1);
    TCertificacioNouForm anticipo(*cert);
    // The type is set before sizeHint() is asked for, so that the hint already leaves out the
    // hidden system row, 22 pixels in height.
    anticipo.Establecer_Tipo(1);
    anticipo.resize(anticipo.sizeHint());
    anticipo.show();
    EXPECT_FALSE(anticipo.SistCertificacioCb->isVisible());
    EXPECT_EQ(anticipo.height(), alto - 22);
    // Two-digit years split at 50: from 50 to 99 they fall in the 1900s and from 0 to 49 in the
    // 2000s. Both edges of each range are tried.
    for (auto [dos, anyo] : {std::pair{50, 1950}, std::pair{99, 1999}, std::pair{0, 2000}, std::pair{49, 2049}})
        EXPECT_EQ(TCertificacioNouForm::Siglo(dos), anyo);
}

} // namespace
} // namespace kuvo::test
