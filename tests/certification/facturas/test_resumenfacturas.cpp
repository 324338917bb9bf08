// "Resumen de Facturas": registered invoices and credit notes beside the certifications still
// to invoice, the search, "Ver" and the three listings.
#include "certificacionfixture.h"
#include "clics.h"
#include "dialogscript.h"
#include "previewguardado.h"

#include "certification/facturas/criteriosfacturas.h"
#include "certification/facturas/listadosfacturas.h"
#include "certification/facturas/tformcertiffacturas.h"
#include "certification/facturas/tformcertiffacturasbuscar.h"
#include "certification/facturas/tformcertiffacturaslistados.h"
#include "certification/moduloscertificaciones.h"
#include "core/menu/registromodulos.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/seleccion/tformseleccioncliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace kuvo::test {
namespace {

using namespace certification;

// March 2026 of two projects:
//   customers 1 "Cliente Uno" B111, 2 "Cliente Dos" B222, 3 "Otro Uno" B111 (the same tax id)
//   project 1 owner "Propiedad Uno" B111, project 2 owner "Propiedad Dos" B222
//   invoice 10   customer 1, project 1, 10/03, base 1000 + 21 %
//   credit  11   customer 1, project 1, 12/03, base 100 + 21 %
//   invoice 12   customer 2, project 2, 02/04, base 5000
//   cert 1 (p1)  budget lines 2 × 50 + 1 × 30, 10 % discount, 5 % retention   31/03 pending
//   cert 2 (p1)  advance of 100 (its 10 % discount does not apply)              31/03 pending
//   cert 3 (p2)  without budget, 4 × 25                                         31/03 pending
//   cert 4 (p1)  budget lines, invoiced by 10                                   31/03
class ResumenFacturas : public CertificacionTest {
protected:
    void SetUp() override
    {
        CertificacionTest::SetUp();
        cliente(1, "Cliente Uno", "B111");
        cliente(2, "Cliente Dos", "B222");
        cliente(3, "Otro Uno", "B111");
        propiedad(1, "Propiedad Uno", "B111");
        propiedad(2, "Propiedad Dos", "B222");
        factura(10, 1, 1, QDate(2026, 3, 10), 1000, false);
        factura(11, 1, 1, QDate(2026, 3, 12), 100, true);
        factura(12, 2, 2, QDate(2026, 4, 2), 5000, false);
        certificado(1, 1, "1", "F-1", 0);
        lineaPrecio(1, 1, 2, 50);
        lineaPrecio(1, 3, 1, 30);
        ejecutar("UPDATE CERTMASTER SET TPCDTO = 10, TPCRET = 5 WHERE IDCERTIFICACIO = 1");
        certificado(1, 2, "2", "F-2", 1);
        extra(2, 100);
        ejecutar("UPDATE CERTMASTER SET TPCDTO = 10 WHERE IDCERTIFICACIO = 2");
        certificado(2, 3, "3", "F-3", 3);
        ejecutar("INSERT INTO CERTLIBRE (IdProyect, IDCERTIFICACIO, IDLINIA, MEDICION, PRECIOUD) VALUES (2, 3, 1, 4, 25)");
        certificado(1, 4, "4", "F-4", 0, 10);
        lineaPrecio(4, 1, 1, 999);
    }

    void ejecutar(const char *sql) { dm->Ejecutar_SQL(db::SqlStatement(sql)); }
    void cliente(int nreg, const char *nom, const char *nif)
    {
        db::SqlStatement s("INSERT INTO BD_CLIEN (NREG, NOM, NIF, NCONTABLE) VALUES (:n, :m, :f, :c)");
        dm->Ejecutar_SQL(s.bind("n", nreg).bind("m", QString::fromUtf8(nom)).bind("f", QString::fromLatin1(nif))
                             .bind("c", QStringLiteral("430000%1").arg(nreg)));
    }
    void propiedad(int proyecto, const char *nom, const char *nif)
    {
        db::SqlStatement s("UPDATE PROYECT SET PROPIEDAD = :m, PROP_NIF = :f WHERE IDPROYECT = :p");
        dm->Ejecutar_SQL(s.bind("m", QString::fromUtf8(nom)).bind("f", QString::fromLatin1(nif)).bind("p", proyecto));
    }
    void factura(int id, int cliente, int proyecto, const QDate &fecha, double base, bool abono)
    {
        db::SqlStatement s("INSERT INTO BD_FACCLIEN (IdFactura, RefFactura, FechaFactura, Proyecto, Cliente, "
                           "CuentaContrapartida, Concepto, BaseImponible, Iva, TotalIva, Irpf, TotalIrpf, TotalFactura, "
                           "FlagAbono, IdAsientoFactura, NumVencimientos) "
                           "VALUES (:i, :r, :f, :p, :c, '7050000', :co, :b, 21, :ti, 0, 0, :t, :a, 0, 0)");
        const Money b = Money::fromDouble(base);
        const Money iva = b * Money::fromInt(21) / Money::fromInt(100);
        dm->Ejecutar_SQL(s.bind("i", id).bind("r", QStringLiteral("R-%1").arg(id)).bind("f", fecha).bind("p", proyecto)
                             .bind("c", cliente).bind("co", QStringLiteral("Concepto %1").arg(id))
                             .bind("b", QVariant::fromValue(b)).bind("ti", QVariant::fromValue(iva))
                             .bind("t", QVariant::fromValue(b + iva)).bind("a", abono));
    }
    void lineaPrecio(int id, int operacio, double medicion, double precio)
    {
        db::SqlStatement s("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION, PREUUD) "
                           "VALUES (1, :i, :o, :m, :p)");
        dm->Ejecutar_SQL(s.bind("i", id).bind("o", operacio).bind("m", medicion).bind("p", precio));
    }

    static CriteriosFacturas marzo(int tipo = CriteriosFacturas::Todas)
    {
        CriteriosFacturas c = CriteriosFacturas::Mes(QDate(2026, 3, 15));
        c.tipo = tipo;
        return c;
    }
    // "RefFactura base" of each row, in order.
    QStringList filas(const CriteriosFacturas &c)
    {
        db::QueryDataset q(dm->dbKuvoConst2(), Sentencia_Facturas(c));
        q.setFieldType(QStringLiteral("BaseImponible"), db::FieldType::Money);
        EXPECT_TRUE(q.open());
        QStringList r;
        for (bool hay = q.first(); hay; hay = q.next())
            r << q.field("RefFactura").asString().trimmed() + u' ' + q.field("BaseImponible").asMoney().toString();
        return r;
    }
    static QStringList textos(const report::Document &d)
    {
        QStringList r;
        for (int i = 0; i < d.pageCount(); ++i)
            r << d.pageTexts(i);
        return r;
    }
};

TEST_F(ResumenFacturas, TheMonthListsInvoicesCreditNotesNegatedAndTheCertificationsStillToInvoiceByDate)
{
    TFormCertifFacturas f;
    f.Mostrar_Mes(QDate(2026, 3, 15));
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("Resumen de facturas. De 01/03/2026 a 31/03/2026. Todos los clientes. Todos los proyectos."));
    db::QueryDataset &q = *f.qrFacturas;
    ASSERT_EQ(q.recordCount(), 5);
    ASSERT_TRUE(q.first());
    EXPECT_EQ(q.field("IdFactura").asInt(), 10);
    EXPECT_EQ(q.field("NomCliente").asString().trimmed(), QStringLiteral("Cliente Uno"));
    EXPECT_EQ(q.field("DescProyecto").asString().trimmed(), QStringLiteral("Obra 1"));
    EXPECT_EQ(q.field("CuentaContrapartida").asString().trimmed(), QStringLiteral("7050000"));
    EXPECT_TRUE(q.field("Registrada").asBool());
    EXPECT_EQ(q.field("TotalFactura").asMoney(), Money::fromInt(1210));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.field("BaseImponible").asMoney(), Money::fromInt(-100)) << "a credit note counts negative";
    EXPECT_EQ(q.field("TotalIva").asMoney(), Money::fromInt(-21));
    EXPECT_EQ(q.field("TotalFactura").asMoney(), Money::fromInt(-121));
    EXPECT_EQ(q.field("Iva").asMoney(), Money::fromInt(21));

    // The pending certifications: the owner as customer, numbers as reference and concept.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.field("IdFactura").asInt(), -1);
    EXPECT_FALSE(q.field("Registrada").asBool());
    EXPECT_EQ(q.field("FechaFactura").asDate(), QDate(2026, 3, 31));
    EXPECT_EQ(q.field("RefFactura").asString(), QStringLiteral("1 / F-1"));
    EXPECT_EQ(q.field("Concepto").asString(), QStringLiteral("Certificación nº 1 - Factura nº F-1"));
    EXPECT_EQ(q.field("NomCliente").asString().trimmed(), QStringLiteral("Propiedad Uno"));
    EXPECT_EQ(q.field("NifCliente").asString().trimmed(), QStringLiteral("B111"));
    EXPECT_TRUE(q.field("CuentaContrapartida").asString().isEmpty());
    // (2 × 50 + 30) × 0.90 × 0.95, its VAT at 21 %.
    EXPECT_EQ(q.field("BaseImponible").asMoney(), Money::parse(u"111.15"));
    EXPECT_EQ(q.field("TotalIva").asMoney(), Money::parse(u"23.3415"));
    EXPECT_EQ(q.field("TotalFactura").asMoney(), Money::parse(u"134.4915"));

    // Footer: "Totales:" under the projects, the sums of the signed amounts.
    ui::DataGrid &g = *f.grFacturasTv;
    bool totales = false;
    std::optional<double> importe;
    for (int i = 0; i < g.footerCount(); ++i) {
        totales = totales || (g.footerColumn(i) == u"DescProyecto" && g.footerText(i) == u"Totales:");
        if (g.footerColumn(i) == u"BaseImponible")
            importe = g.footerValue(i);
    }
    EXPECT_TRUE(totales);
    ASSERT_TRUE(importe);
    EXPECT_NEAR(*importe, 1000 - 100 + 111.15 + 100 + 100, 1e-9);
}

TEST_F(ResumenFacturas, EachKindOfPendingCertificationHasItsBaseAndAnInvoicedOneOnlyItsInvoice)
{
    const QStringList todas = filas(marzo());
    EXPECT_EQ(todas, (QStringList{QStringLiteral("R-10 1000.0000"), QStringLiteral("R-11 -100.0000"),
                                  QStringLiteral("1 / F-1 111.1500"), QStringLiteral("2 / F-2 100.0000"),
                                  QStringLiteral("3 / F-3 100.0000")}))
        << "the advance without its discount; certification 4 appears only as invoice 10";
    // An advance or retention is listed once for each distinct amount of its extras rows: one
    // row here, whatever its kind.
    ejecutar("UPDATE CERTMASTER SET TipusCertif = 2 WHERE IDCERTIFICACIO = 2");
    EXPECT_EQ(filas(marzo()), todas);
}

TEST_F(ResumenFacturas, TheKindChoosesRegisteredPendingOrBoth)
{
    const struct {
        int tipo;
        QStringList esperado;
    } casos[] = {
        {CriteriosFacturas::Registradas, {QStringLiteral("R-10 1000.0000"), QStringLiteral("R-11 -100.0000")}},
        {CriteriosFacturas::Pendientes,
         {QStringLiteral("1 / F-1 111.1500"), QStringLiteral("2 / F-2 100.0000"), QStringLiteral("3 / F-3 100.0000")}},
        {CriteriosFacturas::Todas,
         {QStringLiteral("R-10 1000.0000"), QStringLiteral("R-11 -100.0000"), QStringLiteral("1 / F-1 111.1500"),
          QStringLiteral("2 / F-2 100.0000"), QStringLiteral("3 / F-3 100.0000")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(filas(marzo(c.tipo)), c.esperado);
    }
}

TEST_F(ResumenFacturas, ACustomerMatchesItsInvoicesAndTheCertificationsOfItsTaxIdOnce)
{
    const struct {
        int cliente;
        QStringList esperado;
    } casos[] = {
        {1,
         {QStringLiteral("R-10 1000.0000"), QStringLiteral("R-11 -100.0000"), QStringLiteral("1 / F-1 111.1500"),
          QStringLiteral("2 / F-2 100.0000")}},
        {2, {QStringLiteral("3 / F-3 100.0000")}},
        // Another customer of the same tax id: the owner's certifications, each once.
        {3, {QStringLiteral("1 / F-1 111.1500"), QStringLiteral("2 / F-2 100.0000")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cliente);
        CriteriosFacturas k = marzo();
        k.porCliente = true;
        k.cliente = c.cliente;
        EXPECT_EQ(filas(k), c.esperado);
    }
    // Unticked, the chosen customer is not used.
    CriteriosFacturas k = marzo();
    k.cliente = 2;
    EXPECT_EQ(filas(k).size(), 5);
}

TEST_F(ResumenFacturas, AProjectAndTheDatesNarrowBothParts)
{
    CriteriosFacturas k = marzo();
    k.porProyecto = true;
    k.proyecto = 2;
    EXPECT_EQ(filas(k), (QStringList{QStringLiteral("3 / F-3 100.0000")}));
    k.porFechas = false;
    EXPECT_EQ(filas(k), (QStringList{QStringLiteral("3 / F-3 100.0000"), QStringLiteral("R-12 5000.0000")}));
    k.porFechas = true;
    k.desde = k.hasta = QDate(2026, 3, 31);
    EXPECT_EQ(filas(k), (QStringList{QStringLiteral("3 / F-3 100.0000")}));
    k.desde = k.hasta = QDate(2026, 3, 30);
    EXPECT_TRUE(filas(k).isEmpty());
}

TEST_F(ResumenFacturas, VerOpensARegisteredInvoiceReadOnlyAndNothingOnACertification)
{
    TFormCertifFacturas f;
    f.Mostrar_Mes(QDate(2026, 3, 15));
    ASSERT_TRUE(f.qrFacturas->locate("IdFactura", {11}));
    f.Actualizar_Ver();
    EXPECT_TRUE(f.sbVer->isEnabled());
    DialogScript guion;
    QString visto;
    guion.answerDialog(
        [&visto](QDialog *d) {
            visto = d->findChild<QLineEdit *>(QStringLiteral("edRefFactura"))->text();
            return int(QDialog::Rejected);
        },
        QStringLiteral("FormCertifFacturasFicha"));
    f.sbVerClick();
    EXPECT_EQ(visto, QStringLiteral("R-11"));

    ASSERT_TRUE(f.qrFacturas->locate("RefFactura", {QStringLiteral("1 / F-1")}));
    f.Actualizar_Ver();
    EXPECT_FALSE(f.sbVer->isEnabled());
    f.sbVerClick(); // nothing shown
    EXPECT_EQ(guion.shown().size(), 1);
}

TEST_F(ResumenFacturas, PendingOnlyKeepsVerOffOnEveryRowAndTheLanguageRereadsTheConcepts)
{
    TFormCertifFacturas f;
    CriteriosFacturas k = marzo(CriteriosFacturas::Pendientes);
    k.texto = QStringLiteral("Pendientes");
    f.Mostrar_Criterios(k);
    ASSERT_EQ(f.qrFacturas->recordCount(), 3);
    for (bool hay = f.qrFacturas->first(); hay; hay = f.qrFacturas->next()) {
        f.Actualizar_Ver();
        EXPECT_FALSE(f.sbVer->isEnabled()) << f.qrFacturas->field("RefFactura").asString().toStdString();
    }
    i18n::LanguageManager &idiomas = i18n::LanguageManager::instance();
    const int antes = idiomas.language();
    ASSERT_TRUE(idiomas.setLanguage(i18n::Ingles));
    ASSERT_TRUE(f.qrFacturas->first());
    const QString concepto = f.qrFacturas->field("Concepto").asString();
    idiomas.setLanguage(antes);
    EXPECT_EQ(concepto, QStringLiteral("Certification no. 1 - Invoice no. F-1"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pendientes")) << "a search's caption stays as it was made";
}

TEST_F(ResumenFacturas, AnEmptyListRefusesVerAndImprimirWithTheirMessages)
{
    TFormCertifFacturas f;
    f.Mostrar_Mes(QDate(2025, 1, 10));
    ASSERT_TRUE(f.vacia());
    EXPECT_FALSE(f.sbVer->isEnabled());
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar una factura o abono para consultar."));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("La lista de resultados está vacía. No hay nada que imprimir."));
    f.sbVerClick();
    f.sbImprimirClick();
}

TEST_F(ResumenFacturas, TheSearchRefusesNoCriterionAndReversedDatesAndKeepsItsDialogOpen)
{
    TFormCertifFacturasBuscar b;
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            auto *f = qobject_cast<TFormCertifFacturasBuscar *>(d);
            EXPECT_TRUE(f->cbFechas->isChecked());
            EXPECT_EQ(f->dtDesde->date(), QDate(2026, 3, 1));
            EXPECT_EQ(f->dtHasta->date(), QDate(2026, 3, 31));
            EXPECT_EQ(f->deCliente->text(), QStringLiteral("< Todos los clientes >"));
            EXPECT_EQ(f->deProyecto->text(), QStringLiteral("< Todas las obras >"));
            EXPECT_EQ(f->coTipo->currentIndex(), 2);
            f->cbFechas->setChecked(false);
            EXPECT_FALSE(f->bbAceptarClick());
            f->cbFechas->setChecked(true);
            f->dtHasta->setDate(QDate(2026, 2, 1));
            EXPECT_FALSE(f->bbAceptarClick());
            EXPECT_TRUE(d->isVisible());
            f->dtHasta->setDate(QDate(2026, 3, 31));
            f->coTipo->setCurrentIndex(1);
            emit f->coTipo->activated(1);
            EXPECT_TRUE(f->cbTipo->isChecked());
            EXPECT_TRUE(f->bbAceptarClick());
            return d->result();
        },
        QStringLiteral("FormCertifFacturasBuscar"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe escoger un criterio de selección como mínimo."));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("El intervalo de fechas no es correcto."));
    const auto c = b.Seleccionar_Facturas(QDate(2026, 3, 15));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->tipo, CriteriosFacturas::Pendientes);
    EXPECT_EQ(c->texto, QStringLiteral("Resumen de facturas entre 01/03/2026 y 31/03/2026. "
                                       "Tipo de Factura: Facturas Pendientes de Registrar. "));
}

TEST_F(ResumenFacturas, TheKindBoxFollowsTheChoiceAndUntickedListsBoth)
{
    TFormCertifFacturasBuscar b;
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            auto *f = qobject_cast<TFormCertifFacturasBuscar *>(d);
            f->coTipo->setCurrentIndex(0);
            emit f->coTipo->activated(0);
            EXPECT_TRUE(f->cbTipo->isChecked());
            pulsar(f->cbTipo); // unticked: every kind
            EXPECT_EQ(f->coTipo->currentIndex(), 2);
            f->cbFechas->setChecked(false);
            f->cbProyecto->setChecked(true);
            EXPECT_TRUE(f->bbAceptarClick());
            return d->result();
        },
        QStringLiteral("FormCertifFacturasBuscar"));
    const auto c = b.Seleccionar_Facturas(QDate(2026, 3, 15));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->tipo, CriteriosFacturas::Todas);
    EXPECT_FALSE(c->porFechas);
    EXPECT_EQ(c->texto, QStringLiteral("Resumen de facturas. "));
    EXPECT_EQ(filas(*c).size(), 6) << "no date: invoice 12 too";
}

TEST_F(ResumenFacturas, ThePickersChooseTheCustomerAndTheProjectWithTheButtonsOffMeanwhile)
{
    TFormCertifFacturasBuscar b;
    DialogScript guion;
    guion.answerDialog(
        [&guion](QDialog *d) {
            auto *f = qobject_cast<TFormCertifFacturasBuscar *>(d);
            guion.answerDialog(
                [f](QDialog *p) {
                    EXPECT_FALSE(f->bbAceptar->isEnabled()) << "the buttons are off while the picker is open";
                    auto *c = qobject_cast<projects::TFormSeleccionCliente *>(p);
                    EXPECT_TRUE(c && c->qrSeleccion->locate(QStringLiteral("NREG"), {2}));
                    if (c)
                        c->bbAceptar->click();
                    return p->result();
                },
                QStringLiteral("FormSeleccionCliente"));
            pulsar(f->sbSelCliente);
            EXPECT_TRUE(f->bbAceptar->isEnabled());
            EXPECT_TRUE(f->cbCliente->isChecked());
            EXPECT_EQ(f->deCliente->text(), QStringLiteral("Cliente Dos"));
            // Unticked it says every customer; ticked again, the chosen one.
            pulsar(f->cbCliente);
            EXPECT_EQ(f->deCliente->text(), QStringLiteral("< Todos los clientes >"));
            pulsar(f->cbCliente);
            EXPECT_EQ(f->deCliente->text(), QStringLiteral("Cliente Dos"));
            guion.answerDialog(
                [](QDialog *p) {
                    auto *c = qobject_cast<projects::TFormSeleccionProyecto *>(p);
                    EXPECT_TRUE(c && c->qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {2}));
                    if (c)
                        c->bbAceptarProyecto->click();
                    return p->result();
                },
                QStringLiteral("FormSeleccionProyecto"));
            pulsar(f->sbSelProyecto);
            EXPECT_TRUE(f->cbProyecto->isChecked());
            EXPECT_EQ(f->deProyecto->text(), QStringLiteral("P2 - Obra 2"));
            EXPECT_TRUE(f->bbAceptarClick());
            return d->result();
        },
        QStringLiteral("FormCertifFacturasBuscar"));
    const auto c = b.Seleccionar_Facturas(QDate(2026, 3, 15));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cliente, 2);
    EXPECT_EQ(c->proyecto, 2);
    EXPECT_EQ(c->texto, QStringLiteral("Resumen de facturas entre 01/03/2026 y 31/03/2026. Cliente: Cliente Dos "
                                       "Proyecto: P2 - Obra 2"));
    EXPECT_EQ(filas(*c), (QStringList{QStringLiteral("3 / F-3 100.0000")}));
}

TEST_F(ResumenFacturas, ACancelledSearchKeepsTheListItsCaptionAndItsCriteria)
{
    TFormCertifFacturas f;
    f.Mostrar_Mes(QDate(2026, 3, 15));
    const QString antes = f.windowTitle();
    DialogScript guion;
    guion.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QStringLiteral("FormCertifFacturasBuscar"));
    f.sbBuscarClick();
    EXPECT_EQ(f.windowTitle(), antes);
    EXPECT_EQ(f.qrFacturas->recordCount(), 5);
    EXPECT_EQ(f.criterios().desde, QDate(2026, 3, 1));

    CriteriosFacturas k = marzo(CriteriosFacturas::Registradas);
    k.texto = QStringLiteral("Solo registradas");
    f.Mostrar_Criterios(k);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Solo registradas"));
    EXPECT_EQ(f.qrFacturas->recordCount(), 2);
}

TEST_F(ResumenFacturas, TheRelationPrintsTheListsRowsWithExactSumsAndAlsoWhenEmpty)
{
    CriteriosFacturas k = marzo();
    k.texto = QStringLiteral("Marzo");
    TFormListCertifFacturasRelacion r(k);
    const QStringList t = textos(*r.Documento());
    for (const char *esperado : {"Facturas a clientes", "Marzo", "Total Factura", "B111 - Cliente Uno", "Obra 1",
                                 "R-11", "-100,00", "-121,00", "1 / F-1", "111,15", "134,49"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_EQ(r.totales()[0], Money::parse(u"1211.15"));
    EXPECT_EQ(r.totales()[2], Money::parse(u"1465.4915"));
    EXPECT_TRUE(t.contains(QStringLiteral("1.211,15")));

    CriteriosFacturas vacio = CriteriosFacturas::Mes(QDate(2025, 1, 1));
    vacio.texto = QStringLiteral("Enero");
    TFormListCertifFacturasRelacion e(vacio);
    const auto doc = e.Documento();
    ASSERT_EQ(doc->pageCount(), 1);
    EXPECT_TRUE(textos(*doc).contains(QStringLiteral("Enero")));
    EXPECT_EQ(e.totales()[0], Money());
}

TEST_F(ResumenFacturas, TheTotalsPerCustomerCoverRegisteredInvoicesWhateverKindTheListShows)
{
    CriteriosFacturas k = marzo(CriteriosFacturas::Pendientes);
    k.porFechas = false;
    k.texto = QStringLiteral("Todo. ");
    TFormListCertifFacturasRelacionAcum a(k, false);
    const QStringList t = textos(*a.Documento());
    EXPECT_EQ(a.criterio(), QStringLiteral("Todo.  Datos acumulados por cliente. "));
    for (const char *esperado : {"B111 - Cliente Uno", "4300001", "900,00", "189,00", "1.089,00", "B222 - Cliente Dos",
                                 "5.000,00", "Facturación"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_EQ(a.totales()[0], Money::fromInt(5900));
    EXPECT_EQ(a.qrFacturas().recordCount(), 2);
}

TEST_F(ResumenFacturas, Modelo347KeepsOnlyCustomersAboveThreeThousandAndSumsThem)
{
    // Customer 1: 900 in March; a further 2100 brings it to exactly 3000, which is not declared.
    factura(13, 1, 1, QDate(2026, 3, 20), 2100, false);
    factura(14, 2, 2, QDate(2026, 3, 21), 3000.01, false);
    CriteriosFacturas k = marzo();
    k.texto = QStringLiteral("Marzo.");
    {
        TFormListCertifFacturasRelacionAcum m(k, true);
        const QStringList t = textos(*m.Documento());
        EXPECT_EQ(m.criterio(), QStringLiteral("Marzo. Modelo 347."));
        EXPECT_FALSE(t.contains(QStringLiteral("B111 - Cliente Uno"))) << "3000 exactly is not above";
        EXPECT_TRUE(t.contains(QStringLiteral("B222 - Cliente Dos")));
        EXPECT_EQ(m.totales()[0], Money::parse(u"3000.01"));
    }
    factura(15, 1, 1, QDate(2026, 3, 22), 0.01, false);
    TFormListCertifFacturasRelacionAcum m(k, true);
    m.Documento();
    EXPECT_EQ(m.totales()[0], Money::parse(u"6000.02"));
}

TEST_F(ResumenFacturas, TheListingsDialogPreviewsTheChosenListingAndCloses)
{
    for (const char *opcion : {"rbRelacion", "rbAcumulados", "rbModelo347"}) {
        SCOPED_TRACE(opcion);
        CriteriosFacturas k = marzo();
        k.texto = QStringLiteral("Marzo.");
        TFormCertifFacturasListados l(k);
        DialogScript guion;
        std::shared_ptr<report::Document> doc;
        guion.answerDialog(
            [opcion](QDialog *d) {
                pulsar(d->findChild<QRadioButton *>(QString::fromLatin1(opcion)));
                pulsar(d->findChild<QPushButton *>(QStringLiteral("bbAceptar")));
                return d->result();
            },
            QStringLiteral("FormCertifFacturasListados"));
        guardarPreview(guion, doc);
        l.Mostrar();
        ASSERT_TRUE(doc);
        EXPECT_TRUE(textos(*doc).contains(QStringLiteral("Facturas a clientes")));
        EXPECT_FALSE(l.bbAceptar->isEnabled());
    }
}

TEST_F(ResumenFacturas, TheMenuActionOpensTheList)
{
    Registrar_Modulos_Certificaciones();
    const core::Modulo *m = core::RegistroModulos::Buscar(QStringLiteral("FactClienAct"));
    ASSERT_TRUE(m && m->crear);
    std::unique_ptr<QWidget> w(m->crear());
    EXPECT_TRUE(qobject_cast<TFormCertifFacturas *>(w.get()));
    core::RegistroModulos::Quitar(QStringLiteral("FactClienAct"));
}

} // namespace
} // namespace kuvo::test
