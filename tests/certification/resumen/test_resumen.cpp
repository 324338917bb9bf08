// "Resumen Certificaciones": its two pages, buttons, accept and cancel, and the printout
// "Certificaciones Realizadas".
#include "certificacionfixture.h"
#include "clics.h"
#include "dialogscript.h"
#include "previewguardado.h"

#include "certification/resumen/resumencertificaciones.h"
#include "certification/resumen/tcertificacioresumform.h"
#include "certification/resumen/tcertifresumrpt.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/sqlstatement.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"

#include <QPushButton>
#include <QTabWidget>

namespace kuvo::test {
namespace {

using namespace certification;

// Three certifications of project 1: 1 invoiced (invoice 10, half collected), 2 an advance
// without invoice, 3 invoiced (invoice 30, all collected); a credit-note due date of project 1.
class Resumen : public CertificacionTest {
protected:
    void SetUp() override
    {
        CertificacionTest::SetUp();
        certificado(1, 1, "1", "F-1", 0, 10);
        certificarLinea(1, 1, 3);
        certificado(1, 2, "2", "0", 1);
        extra(2, 100);
        certificado(1, 3, "3", "F-3", 0, 30);
        certificarLinea(3, 3, 8);
        ASSERT_NO_FATAL_FAILURE(abrir(1));
        const double mitad = campo("TotalCertificacion") / 2;
        vencimiento(1, 10, 1, mitad, true);
        vencimiento(2, 10, 1, mitad, false);
        ASSERT_NO_FATAL_FAILURE(abrir(3));
        vencimiento(3, 30, 1, campo("TotalCertificacion"), true);
        db::SqlStatement abono("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, ImporteACobrar, ImporteAPagar, "
                               "FlagPagado, IdProyecto, FechaVencimiento) VALUES (4, 'C', 40, 0, 25, FALSE, 1, :d)");
        dm->Ejecutar_SQL(abono.bind("d", QDate(2027, 1, 1)));
        ASSERT_NO_FATAL_FAILURE(abrir(1));
    }
    void TearDown() override
    {
        Impresion_Vencimientos() = {};
        CertificacionTest::TearDown();
    }
    static QStringList textos(const report::Document &d)
    {
        QStringList r;
        for (int i = 0; i < d.pageCount(); ++i)
            r << d.pageTexts(i);
        return r;
    }
};

TEST_F(Resumen, TheFirstPageListsEachCertificationWithItsFiguresAndCollectedState)
{
    TCertificacioResumForm f(*cert);
    f.Abrir(1);
    ui::DataGrid &g = *f.CertMasterTv;
    EXPECT_FALSE(g.isEditable());
    EXPECT_EQ(g.visibleBands(), (QStringList{QStringLiteral("Numeracion"), QStringLiteral("Importes")}));
    EXPECT_EQ(g.visibleColumns().size(), 15);
    EXPECT_TRUE(g.isColumnShown(QStringLiteral("TotalDto"))) << "the discount columns show on every opening";
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.displayText(0, QStringLiteral("TpcCobrat")), QStringLiteral("50%"));
    EXPECT_EQ(g.displayText(1, QStringLiteral("TpcCobrat")), QStringLiteral("Pte")) << "no invoice";
    EXPECT_EQ(g.displayText(2, QStringLiteral("TpcCobrat")), QStringLiteral("Ok"));
    bool totales = false;
    for (int i = 0; i < g.footerCount(); ++i)
        totales = totales || (g.footerColumn(i) == u"NUMFACTURA" && g.footerText(i) == u"Totales:");
    EXPECT_TRUE(totales);
}

TEST_F(Resumen, VerOpensOnlyAnInvoiceAndReciboWaitsForAReceivableDueDateAndItsPrintout)
{
    TCertificacioResumForm f(*cert);
    f.Abrir(1);
    EXPECT_TRUE(f.VerBtn->isEnabled()) << "certification 1 has its invoice";
    EXPECT_FALSE(f.ReciboBtn->isEnabled()) << "page 1";
    ASSERT_TRUE(cert->CertMaster().locate("IDCERTIFICACIO", {2}));
    f.Actualizar_Botones();
    EXPECT_FALSE(f.VerBtn->isEnabled()) << "the advance has no invoice";

    f.pcResumen->setCurrentWidget(f.tsVencimientos);
    EXPECT_EQ(f.grVencimientosTv->rowCount(), 4);
    EXPECT_FALSE(f.ImprimirBtn->isEnabled()) << "no due-date printout yet";
    EXPECT_FALSE(f.ReciboBtn->isEnabled()) << "no receipt printout yet";

    std::vector<int> recibos;
    QString criterio;
    Impresion_Vencimientos().recibo = [&](int id) { recibos.push_back(id); };
    Impresion_Vencimientos().relacion = [&](const db::SqlStatement &s, const QString &titulo, const QString &,
                                            const QString &c) {
        EXPECT_EQ(titulo, QStringLiteral("Cobros"));
        EXPECT_EQ(s.param(QStringLiteral("1")).toInt(), 1);
        criterio = c;
    };
    f.Actualizar_Botones();
    EXPECT_TRUE(f.ImprimirBtn->isEnabled());
    EXPECT_TRUE(f.ReciboBtn->isEnabled());
    pulsar(f.ReciboBtn);
    pulsar(f.ImprimirBtn);
    EXPECT_EQ(criterio, QStringLiteral("Vencimientos del proyecto P1 - Obra 1"));
    ASSERT_EQ(recibos.size(), 1u);

    // The credit note's due date: its payable amount negated, and no receipt.
    ASSERT_TRUE(f.qrVencimientos().locate("IdVencimiento", {4}));
    f.Actualizar_Botones();
    EXPECT_DOUBLE_EQ(f.qrVencimientos().field("clcImporteACobrar").asDouble(), -25);
    EXPECT_FALSE(f.ReciboBtn->isEnabled());
    EXPECT_TRUE(f.VerBtn->isEnabled());
}

TEST_F(Resumen, AcceptStandsOnTheSelectedCertificationAndCancelGoesBack)
{
    for (const char *boton : {"AceptarBtn", "CancelarBtn"}) {
        SCOPED_TRACE(boton);
        ASSERT_NO_FATAL_FAILURE(abrir(1));
        DialogScript guion;
        guion.answerDialog(
            [boton, this](QDialog *d) {
                EXPECT_TRUE(cert->CertMaster().locate("IDCERTIFICACIO", {3}));
                pulsar(hijo<QPushButton>(d, QString::fromLatin1(boton)));
                return d->result();
            },
            QStringLiteral("CertificacioResumForm"));
        const int despues = Resumen_Certificaciones(nullptr, 1, 1);
        const int esperado = QByteArray(boton) == "AceptarBtn" ? 3 : 1;
        EXPECT_EQ(despues, esperado);
        EXPECT_EQ(cert->CertMaster().field("IDCERTIFICACIO").asInt(), esperado);
    }
}

TEST_F(Resumen, ThePrintoutListsTheCertificationsWithTheirKindsSumsAndCollectedAndPending)
{
    TCertificacioResumForm f(*cert);
    f.Abrir(1);
    std::shared_ptr<report::Document> doc;
    {
        DialogScript guion;
        guardarPreview(guion, doc);
        pulsar(f.ImprimirBtn);
    }
    ASSERT_TRUE(doc);
    EXPECT_EQ(cert->CertMaster().field("IDCERTIFICACIO").asInt(), 1) << "the grid stands where it stood";
    const QStringList t = textos(*doc);
    for (const char *e : {"Certificaciones Realizadas", "Proyecto: Obra 1", "T. Valor", "Dto", "T. Importe", "IVA/IGIC",
                          "Cob.", "NºCertif.:", "Nº Factura:", "F-1", "F-3", "Anticipo", "50%", "Pte", "Ok",
                          "T.Pendiente:", "T. Cobrado:"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.join(u'|').toStdString();

    // Without the discount the other columns share its room.
    TCertifResumRpt r(*cert);
    const double antes = r.informe().findElement(QStringLiteral("TotalValorDb"))->width;
    r.Descuento(false);
    const QStringList sin = textos(*r.Generar());
    EXPECT_FALSE(sin.contains(QStringLiteral("Dto")));
    EXPECT_FALSE(sin.contains(QStringLiteral("T. Importe")));
    const report::Element &valor = *r.informe().findElement(QStringLiteral("TotalValorDb"));
    const report::Element &titulo = *r.informe().findElement(QStringLiteral("TotalValorLbl"));
    EXPECT_GT(valor.width, antes);
    EXPECT_EQ(titulo.left, valor.left);
    EXPECT_EQ(titulo.width, valor.width);
}

TEST_F(Resumen, AProjectWithoutDueDatesLeavesPageTwoEmptyWithReciboAndVerOff)
{
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM BD_VTOS"));
    Impresion_Vencimientos().recibo = [](int) {};
    TCertificacioResumForm f(*cert);
    f.Abrir(1);
    f.pcResumen->setCurrentWidget(f.tsVencimientos);
    EXPECT_EQ(f.grVencimientosTv->rowCount(), 0);
    EXPECT_FALSE(f.ReciboBtn->isEnabled());
    EXPECT_FALSE(f.VerBtn->isEnabled());
}

} // namespace
} // namespace kuvo::test
