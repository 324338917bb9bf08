// The certify dialog and the dialogs it opens, driven as the user does, with a shot of each
// (KUVO_TEST_SHOTS).
#include "lineasfixture.h"

#include "dialogscript.h"

#include "certification/certificar/tcertificaciopendentform.h"
#include "certification/dialogos/tcerthistform.h"
#include "certification/dialogos/tcertificaciocoincidentform.h"
#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <QComboBox>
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

void foto(QWidget *w, const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
    if (carpeta.isEmpty())
        return;
    QCoreApplication::processEvents();
    w->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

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
        f->Establecer_Sistema(sistema);
        f->resize(1366, 700);
        f->show();
        return f;
    }
    static void nivel(TCertificacioPendentForm &f, int n) { f.cbVer->setCurrentIndex(f.cbVer->findData(n)); }
};

TEST_F(DialogosCertificar, TheExistingOperationDialogShowsTheResultOfEachAction)
{
    TCertificacioCoincidentForm f;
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
    bool todas = true;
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
    EXPECT_TRUE(f->LineesTv->displayText(filaRejilla(f->LineesTv, 2, 1, 0, 0), "MedicioPresupost").isEmpty());
    f->LineesTv->selectRows({filaRejilla(f->LineesTv, 2, 1, 0, 0), r});
    EXPECT_EQ(f->LineesTv->selectedRows(), QList<int>{r}); // only rows of the level shown
    f->cxImageComboBox[0]->setCurrentIndex(f->cxImageComboBox[0]->findData(3));
    EXPECT_EQ(f->Notebook1->currentIndex(), 3);
    f->TpcMedicioEdt->setText(QStringLiteral("20"));
    f->BtnPorcenOk->click();
    EXPECT_DOUBLE_EQ(certificado(2, 1), 2);
    EXPECT_TRUE(f->TpcMedicioEdt->text().isEmpty());
    foto(f.get(), QStringLiteral("certificar_operaciones"));
    // Certified: 4 + 2 of line 1 = 600 of a budget of 1700.
    QStringList pies;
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
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Introduzca la cantidad que quiere certificar."));
    f->UdMedicioEdt->setText(QStringLiteral("0"));
    f->btnMedicionOk->click();
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT COUNT(*) FROM CERTLINEES WHERE IDCERTIFICACIO = 2"))), 0);
}

TEST_F(DialogosCertificar, AChapterTakesItsWholePendingQuantityAfterTheQuestionAboutItsOperation)
{
    certificar(2, 1, 1);
    auto f = dialogo();
    nivel(*f, 2);
    EXPECT_EQ(f->Nivel(), 2);
    EXPECT_TRUE(f->cxImageComboBox[1]->isVisible());
    EXPECT_EQ(filaRejilla(f->LineesTv, 5, 1, 1, 1), -1); // chapters only
    foto(f.get(), QStringLiteral("certificar_capitulos"));
    f->LineesTv->selectRows({filaRejilla(f->LineesTv, 2, 1, 0, 0)});
    f->cxImageComboBox[1]->setCurrentIndex(f->cxImageComboBox[1]->findData(4));
    DialogScript dialogs;
    dialogs.answerDialog(
        [](QDialog *d) {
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
    EXPECT_TRUE(f->cxImageComboBox[2]->isVisible());
    nivel(*f, 3);
    EXPECT_TRUE(f->cxImageComboBox[3]->isVisible());
    EXPECT_EQ(f->cxImageComboBox[3]->count(), 1);
    foto(f.get(), QStringLiteral("certificar_unidades_obra"));
    f->LineesTv->selectRows({filaRejilla(f->LineesTv, 3, 2, 1, 0)});
    f->ImportEdt->setText(QStringLiteral("100"));
    f->btnImporteOk->click();
    EXPECT_DOUBLE_EQ(certificado(2, 2), 1); // 100 of 400: a quarter of 4
    EXPECT_EQ(static_cast<int>(dm->Real_SQL(SqlStatement("SELECT COUNT(*) FROM CERTMEDI WHERE FANTASMA = TRUE"))), 1);
}

TEST_F(DialogosCertificar, TheHistoryShowsEachCertificationWithItsMeasurementRows)
{
    certificar(2, 1, 3);
    dm->Ejecutar_SQL(SqlStatement("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, DESCRIP, PIGUAL, LARGO, "
                                  "TOTAL, ESMEDICIO, FANTASMA) VALUES (1, 1, 2, 1, 'Tramo A', 2, 1.5, 3, TRUE, FALSE)"));
    TCertHistForm h(*cert);
    h.Establecer_Operacion(1, 1);
    h.Abrir();
    h.show();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Historial de la Operación: 1.1.1"));
    ASSERT_EQ(h.HistorialTv->rowCount(), 2);
    EXPECT_TRUE(h.HistorialTv->expandRow(1));
    EXPECT_EQ(h.DetalleTv->rowCount(), 1);
    foto(&h, QStringLiteral("certificar_historial"));
    TCertHistForm vacia(*cert);
    vacia.Establecer_Operacion(1, 3);
    vacia.Abrir();
    EXPECT_EQ(vacia.windowTitle(), QStringLiteral("Historial de la Operación"));
    EXPECT_EQ(vacia.HistorialTv->rowCount(), 0);
}

} // namespace
} // namespace kuvo::test
