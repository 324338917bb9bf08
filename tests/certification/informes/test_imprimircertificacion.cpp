// The print action of a certification: the chooser and its options, the screen's view, the
// advance and retention printout and the printout without budget with its options dialog.
#include "clics.h"
#include "informesfixture.h"

#include "certification/informes/imprimircertificacion.h"
#include "certification/informes/informescertificacion.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"

#include <QCheckBox>
#include <QRadioButton>

namespace kuvo::test {
namespace {

using namespace certification;

// Answers the chooser from a script. Each answer is registered before the print is called and runs
// once the dialog with that object name is up, so a test lists its answers in the order the
// dialogs appear: chooser first, preview second.
class ImprimirCertificacion : public InformesCertTest {
protected:
    // The chooser answered: `hacer` sees it, then `boton` is pressed.
    static void elegir(DialogScript &guion, const char *boton, std::function<void(QDialog *)> hacer = {})
    {
        guion.answerDialog(
            [boton, hacer](QDialog *d) {
                // An empty std::function throws when called, and most callers that only press a
                // button pass none.
                if (hacer)
                    hacer(d);
                pulsar(hijo<QPushButton>(d, QString::fromLatin1(boton)));
                return d->result();
            },
            QStringLiteral("EscollirForm"));
    }
    // Positions count from 1. In these tests 2 is the comparative print, 3 the previous one, 4 the
    // cumulative one and 5 the A Origen one.
    static QRadioButton *entrada(QDialog *d, int posicion)
    {
        return hijo<QRadioButton>(d, QStringLiteral("OpcionRb%1").arg(posicion));
    }
    // Boxes also count from 1, while the option arrays of the reports count from 0: box 5 here is
    // option 4 there, the rectifying invoice.
    static QCheckBox *casilla(QDialog *d, int posicion)
    {
        return hijo<QCheckBox>(d, QStringLiteral("CasillaCb%1").arg(posicion));
    }
};

TEST_F(ImprimirCertificacion, TheChooserOffersTheSixKindsAndTwelveOptionsAndPrintsTheOneChosen)
{
    ASSERT_NO_FATAL_FAILURE(proyecto("SistemaCertif = 1"));
    std::shared_ptr<report::Document> doc;
    {
        DialogScript guion;
        elegir(guion, "OkBtn", [](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Seleccionar"));
            for (int i = 1; i <= 6; ++i) {
                // An ASSERT in this lambda leaves the lambda only. The button is still pressed
                // afterwards, so the dialog closes and the test goes on to report the failure.
                ASSERT_NE(entrada(d, i), nullptr) << i;
                EXPECT_TRUE(entrada(d, i)->isEnabled()) << i;
            }
            EXPECT_EQ(entrada(d, 2)->text(), QStringLiteral("Imprimir Certificación Comparativa"));
            EXPECT_TRUE(entrada(d, 1)->isChecked());
            for (int i = 1; i <= 12; ++i) {
                ASSERT_NE(casilla(d, i), nullptr) << i;
                EXPECT_FALSE(casilla(d, i)->isChecked());
            }
            EXPECT_EQ(casilla(d, 12)->text(), QStringLiteral("Firma de los Facultativos"));
            pulsar(entrada(d, 2));
            pulsar(casilla(d, 5)); // Factura Rectificativa
        });
        // Registered after the chooser's answer because the preview opens only once a kind has
        // been accepted. It fills doc, which is read after the script has gone out of scope.
        guardarPreview(guion, doc);
        EXPECT_TRUE(Imprimir_Certificacion(nullptr, 1, 1));
    }
    ASSERT_TRUE(doc);
    const QStringList t = textos(*doc);
    // Entry 1 was checked at the start, and its column set has no "Pendiente", so this text shows
    // that the click on entry 2 reached the print. The next check does the same for the ticked
    // box.
    EXPECT_TRUE(tiene(t, "Pendiente"));
    EXPECT_TRUE(tiene(t, "Nº Factura Rectificativa: 1"));
}

TEST_F(ImprimirCertificacion, CancellingTheChooserPrintsNothing)
{
    DialogScript guion; // a preview would find no answer and fail the test
    elegir(guion, "CancelBtn");
    EXPECT_FALSE(Imprimir_Certificacion(nullptr, 1, 1));
    // A cancelled print must not leave the report's base query open on the data module.
    EXPECT_FALSE(cert->RenProyBaseRptQu().isActive());
}

TEST_F(ImprimirCertificacion, WithoutMeasurementSystemThePreviousKindIsOfferedDisabledAndSkipped)
{
    // System 2 certifies without measurements. The third entry stays visible but cannot be chosen
    // under it.
    ASSERT_NO_FATAL_FAILURE(proyecto("SistemaCertif = 2"));
    DialogScript guion;
    elegir(guion, "CancelBtn", [](QDialog *d) {
        EXPECT_FALSE(entrada(d, 3)->isEnabled());
        EXPECT_TRUE(entrada(d, 4)->isChecked()) << "the screen's Anterior view preselects Acumulada";
    });
    PantallaCertificacion p;
    // View 2 would preselect the third entry. As that one is disabled here, the selection moves on
    // to the fourth.
    p.vista = 2;
    EXPECT_FALSE(Imprimir_Certificacion(nullptr, 1, 1, p));
}

TEST_F(ImprimirCertificacion, AnAOrigenPrintSwitchesTheScreenToAOrigenAndAnotherPrintSwitchesItBack)
{
    std::vector<int> vistas;
    PantallaCertificacion p;
    // Stands in for the screen: it notes each view asked for and switches the data module as the
    // screen would. The list then shows both which views were requested and how many times.
    p.cambiarVista = [&](int v) {
        vistas.push_back(v);
        cert->Mostrar_A_Origen(v == AOrigen);
    };
    std::shared_ptr<report::Document> doc;
    {
        DialogScript guion;
        elegir(guion, "OkBtn", [](QDialog *d) { pulsar(entrada(d, 5)); });
        guardarPreview(guion, doc);
        EXPECT_TRUE(Imprimir_Certificacion(nullptr, 1, 1, p));
    }
    // One entry exactly: the print asks for the view once, and does not switch back when it ends.
    EXPECT_EQ(vistas, std::vector<int>{AOrigen});
    EXPECT_TRUE(cert->A_Origen());
    ASSERT_TRUE(doc);
    EXPECT_TRUE(tiene(textos(*doc), "Certificación a Origen"));

    // Printing from the A Origen view, even cancelled, goes back to Actual.
    p.vista = AOrigen;
    {
        DialogScript guion;
        // The switch back to Actual does not depend on the answer, so even a cancelled chooser
        // adds a second entry to the list.
        elegir(guion, "CancelBtn");
        EXPECT_FALSE(Imprimir_Certificacion(nullptr, 1, 1, p));
    }
    EXPECT_EQ(vistas, (std::vector<int>{AOrigen, Actual}));
    EXPECT_FALSE(cert->A_Origen());

    // Without the screen the data module's mode is switched directly.
    {
        // No screen state is passed, so there is no callback to record anything. The mode has just
        // been set to Actual, so finding it at A Origen afterwards is the work of this print
        // alone.
        DialogScript guion;
        elegir(guion, "OkBtn", [](QDialog *d) { pulsar(entrada(d, 5)); });
        guardarPreview(guion, doc);
        EXPECT_TRUE(Imprimir_Certificacion(nullptr, 1, 1));
    }
    EXPECT_TRUE(cert->A_Origen());
    // Undoes the mode that the last print left on.
    cert->Mostrar_A_Origen(false);
}

TEST_F(ImprimirCertificacion, AnUnknownCertificationOrProjectPrintsNothing)
{
    DialogScript guion;
    // The arguments after the parent are the project and then the certification, so the first call
    // has an unknown certification and the second an unknown project. No answer is scripted, so
    // both have to return before a dialog opens.
    EXPECT_FALSE(Imprimir_Certificacion(nullptr, 1, 99));
    EXPECT_FALSE(Imprimir_Certificacion(nullptr, 99, 1));
}

TEST_F(ImprimirCertificacion, AnAdvancePrintsItsExtrasAtOnceWithAPercentageOnlyUpToTheWholeBudget)
{
    // The budget of the fixture is 1.750.
    struct Caso {
        // 175 is 10% of the 1.750 budget, so the percentage column prints. 2000 is more than the
        // whole budget, so the column is left out.
        double importe;
        const char *factura;
        bool porcentaje, linea;
    };
    for (const Caso &c : {Caso{175, "F-9", true, true}, Caso{2000, "0", false, false}}) {
        SCOPED_TRACE(c.importe);
        // Both rounds insert certification 5, so the rows of the round before have to go first.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM CERTEXTRAS"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM CERTMASTER WHERE IDCERTIFICACIO = 5"));
        // TIPUSCERTIF 1 marks the advance, in this row and in its extras row. This kind goes
        // straight to the preview.
        db::SqlStatement alta("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, TIPUSCERTIF, "
                              "DOCUMENTID, PC_IVA, OBS) VALUES (1, 5, 'A1', :f, 1, 0, 21, 'Acopio')");
        dm->Ejecutar_SQL(alta.bind("f", QString::fromLatin1(c.factura)));
        db::SqlStatement e("INSERT INTO CERTEXTRAS (IDPROYECT, IDCERTIFICACIO, Codigo, DESCRI, IMPORT, TIPUSCERTIF) "
                           "VALUES (1, 5, 'ANT', 'Anticipo de obra', :i, 1)");
        dm->Ejecutar_SQL(e.bind("i", c.importe));
        // Opened only after both inserts, so that the extras row is there to be loaded.
        ASSERT_NO_FATAL_FAILURE(abrir(5));
        std::shared_ptr<report::Document> doc;
        {
            DialogScript guion; // no chooser
            guardarPreview(guion, doc);
            EXPECT_TRUE(Imprimir_Certificacion(nullptr, 1, 5));
        }
        ASSERT_TRUE(doc);
        const QStringList t = textos(*doc);
        EXPECT_TRUE(tiene(t, "Certificación: A1"));
        EXPECT_TRUE(tiene(t, "Código"));
        EXPECT_TRUE(tiene(t, "Anticipo de obra"));
        EXPECT_TRUE(tiene(t, "T. Factura"));
        EXPECT_TRUE(tiene(t, "Observaciones:"));
        EXPECT_TRUE(tiene(t, "Acopio"));
        // Matches the column caption, an item that is just "%". A text such as a tax rate with its
        // caption is another item and does not count.
        EXPECT_EQ(tiene(t, "%"), c.porcentaje) << t.join(u'|').toStdString();
        EXPECT_EQ(tiene(t, "Nº Factura: F-9"), c.linea);
    }
}

// A certification of kind 3, whose lines are typed freely and not taken from the budget. It has
// one line: 12 m2 at 25,50, which makes 306,00.
class SinPresupuesto : public ImprimirCertificacion {
protected:
    void SetUp() override
    {
        ImprimirCertificacion::SetUp();
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                          "TIPUSCERTIF, DOCUMENTID, PC_IVA) VALUES (1, 6, 'L1', 'F-3', 3, 0, 21)"));
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLIBRE (IdProyect, IDCERTIFICACIO, IDLINIA, NUM, UNIDADES, "
                                          "DESCRIP, MEDICION, PRECIOUD, TOTAL) VALUES (1, 6, 1, '1', 'm2', "
                                          "'Reparación de fachada', 12, 25.5, 306)"));
        ASSERT_NO_FATAL_FAILURE(abrir(6));
    }
    // The options dialog answered with these boxes ticked (by object name).
    std::shared_ptr<report::Document> imprimir(std::initializer_list<const char *> marcadas, const char *boton = "OkBtn")
    {
        // Stays null when the dialog is cancelled, and callers test the returned pointer for that.
        std::shared_ptr<report::Document> doc;
        DialogScript guion;
        // Copying an initializer_list does not copy its elements. The lambda can still read them
        // because the dialog is answered inside this call, while the caller's list exists.
        guion.answerDialog(
            [marcadas, boton](QDialog *d) {
                for (const char *m : marcadas)
                    pulsar(hijo<QCheckBox>(d, QString::fromLatin1(m)));
                pulsar(hijo<QPushButton>(d, QString::fromLatin1(boton)));
                return d->result();
            },
            QStringLiteral("FrmSelOpSinPto"));
        // A preview is expected only after OK. QByteArray compares the characters, where two plain
        // char pointers would compare addresses.
        if (QByteArray(boton) == "OkBtn")
            guardarPreview(guion, doc);
        EXPECT_EQ(Imprimir_Certificacion(nullptr, 1, 6), QByteArray(boton) == "OkBtn");
        return doc;
    }
};

TEST_F(SinPresupuesto, ItPrintsItsFreeLinesWithQuantityPriceAndTotal)
{
    auto doc = imprimir({});
    ASSERT_TRUE(doc);
    const QStringList t = textos(*doc);
    for (const char *e : {"Certificación: L1", "Nº Factura: F-3", "Reparación de fachada", "Medición", "Precio/Ud",
                          "12,00", "25,50", "306,00", "T. Factura"})
        EXPECT_TRUE(tiene(t, e)) << e << "\n" << t.join(u'|').toStdString();
}

TEST_F(SinPresupuesto, WithoutMeasurementOnlyTheTotalPrintsAndTheNumberCanBecomeTheTitle)
{
    // The first box removes the quantity and price columns. The other two act together: with the
    // certification number off, "Factura Proforma" moves up to be the title, and the invoice
    // number is not printed.
    auto doc = imprimir({"cbSinMedicion", "cbDesactivarNCertificacion", "cbFacturaProforma"});
    ASSERT_TRUE(doc);
    const QStringList t = textos(*doc);
    EXPECT_TRUE(tiene(t, "306,00"));
    EXPECT_FALSE(tiene(t, "Medición"));
    EXPECT_FALSE(tiene(t, "25,50"));
    EXPECT_TRUE(tiene(t, "Factura Proforma")) << t.join(u'|').toStdString();
    EXPECT_FALSE(tiene(t, "Certificación: L1"));
    EXPECT_FALSE(tiene(t, "Nº Factura: F-3"));
}

TEST_F(SinPresupuesto, ACreditNoteWithoutNumberOptionTitlesItselfByItsNumber)
{
    // Quantity and total turn negative while the price stays, and the negative amount is what
    // makes this a credit note. The rectifying box is ticked as well, but "Nº Abono" still wins.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE CERTLIBRE SET TOTAL = -306, MEDICION = -12"));
    ASSERT_NO_FATAL_FAILURE(abrir(6));
    auto doc = imprimir({"cbDesactivarNCertificacion", "cbFacturaRectificativa"});
    ASSERT_TRUE(doc);
    const QStringList t = textos(*doc);
    EXPECT_TRUE(tiene(t, "Nº Abono: F-3")) << t.join(u'|').toStdString();
    EXPECT_FALSE(tiene(t, "Certificación: L1"));
}

TEST_F(SinPresupuesto, CancellingTheOptionsPrintsNothingAndTheAbbreviatedSwitchComesBack)
{
    // Starting from false, the ticked box must leave no trace after Cancel nor after OK.
    dm->TextoAbreviado = false;
    EXPECT_FALSE(imprimir({"cbTextoAbreviado"}, "CancelBtn"));
    EXPECT_FALSE(dm->TextoAbreviado);
    ASSERT_TRUE(imprimir({"cbTextoAbreviado"}));
    EXPECT_FALSE(dm->TextoAbreviado) << "this print's choice does not outlive it";
    // The opposite start: with the box unticked, a true value has to come back too. This tells
    // restoring the former value apart from simply clearing the switch.
    dm->TextoAbreviado = true;
    ASSERT_TRUE(imprimir({}));
    EXPECT_TRUE(dm->TextoAbreviado);
}

TEST_F(SinPresupuesto, TheAbbreviatedSwitchComesBackAlsoWhenThePrintFails)
{
    dm->TextoAbreviado = false;
    cert->CertLibre().close();
    // A free-lines table that cannot be read ends the print with the error.
    dm->dbKuvoConst2().execRaw(QStringLiteral("ALTER TABLE CERTLIBRE RENAME TO CERTLIBRE_X"));
    OpcionesSinPresupuesto o{};
    o[0] = true;
    // Calls the report directly, with no dialogs, so the error reaches the test. EXPECT does not
    // leave the test when it fails, so the table gets its name back below in either case.
    EXPECT_ANY_THROW(InformesCertificacion::SinPresupuesto(*cert, o));
    EXPECT_FALSE(dm->TextoAbreviado);
    dm->dbKuvoConst2().execRaw(QStringLiteral("ALTER TABLE CERTLIBRE_X RENAME TO CERTLIBRE"));
}

} // namespace
} // namespace kuvo::test
