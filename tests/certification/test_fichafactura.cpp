// The customer invoice record: registering a certification as an invoice or credit note in one
// transaction, its refusals, the schedule, viewing, failures mid-way and two workstations.
#include "certificacionfixture.h"

#include "dialogscript.h"
#include "falloprovocado.h"
#include "maestrosfixture.h"

#include "certification/facturas/tformcertiffacturasficha.h"
#include "core/diario/rejillavencimientos.h"
#include "platform/db/memdataset.h"
#include "platform/ui/datagrid.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

namespace kuvo::test {
namespace {

using certification::RegistroFactura;
using certification::TFormCertifFacturasFicha;

// Dereferences the parsed result without a check, so the text must be a literal that parses.
// Amounts use a point and no thousands separator, as in "403.33", and a leading minus is accepted.
Money dinero(const char *texto) { return *Money::parse(QString::fromLatin1(texto)); }

// Project 1 owned by customer 1 (account 4300001), a bank, a user revenue account and a user
// returns account; certification 1 of project 1 unregistered, dated 31 January 2027.
class FichaFactura : public CertificacionTest {
public:
    // The base fixture comes first because the rows below need its database, and the form comes
    // last so that it is built over a database that already holds the accounts. The assertion on
    // customer 1 pins the account number that the journal and due date checks compare against.
    void SetUp() override
    {
        CertificacionTest::SetUp();
        ASSERT_EQ(filaMaestro(db(), projects::TipoMaestro::Cliente, 1, QStringLiteral("Construcciones Rías")),
                  QStringLiteral("4300001"));
        filaMaestro(db(), projects::TipoMaestro::Cliente, 2, QStringLiteral("Obras Norte"));
        // An account with a quote: shown by its name, never spliced into a statement.
        ejecutar("INSERT INTO BD_BANCS (NREG, NOM, NCONTABLE) VALUES (1, 'Banco d''Ourense', '572''001')");
        // Kind 5 puts this account in the list offered for invoices, where it sorts third (index
        // 2). The kind 9 account below appears in the list for credit notes instead.
        ejecutar("INSERT INTO BD_SUBCUENTAS (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                 "VALUES ('7000009', 'Obras propias', TRUE, 5, FALSE)");
        ejecutar("INSERT INTO BD_SUBCUENTAS (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                 "VALUES ('7080009', 'Devoluciones propias', TRUE, 9, FALSE)");
        // Two certifications of the same project: most tests register the first, and the test with
        // two workstations registers the second from another connection.
        certificado(1, 1, "1", "12", 1);
        certificado(1, 2, "2", "13", 1);
        ficha = std::make_unique<TFormCertifFacturasFicha>();
    }
    // The form is destroyed before the base fixture takes down what it set up, so no form is left
    // alive over a database that is being dismantled.
    void TearDown() override
    {
        ficha.reset();
        CertificacionTest::TearDown();
    }
    void ejecutar(const char *sql) { db().execute(SqlStatement(QString::fromUtf8(sql))); }
    // Reads the first value of any query, not just a COUNT. A NULL converts to 0, so a comparison
    // with 0 does not tell a missing value from a real zero.
    int contar(const QString &sql) { return db().scalar(SqlStatement(sql)).toInt(); }
    int contar(const char *sql) { return contar(QString::fromLatin1(sql)); }
    // The number of the invoice a certification is linked to. It is 0 while the certification is
    // unregistered, which is also the value the tests put back between cases.
    int documento(int idCertificacio)
    {
        return contar(QStringLiteral("SELECT DocumentId FROM CERTMASTER WHERE IDPROYECT = 1 AND IDCERTIFICACIO = %1")
                          .arg(idCertificacio));
    }
    // Certification 1 (or another) as the certification screen hands it over: 1,000.00 + 21 %.
    void registrar(const char *base = "1000", const char *iva = "210", const char *total = "1210", int id = 1,
                   TFormCertifFacturasFicha *f = nullptr)
    {
        (f ? f : ficha.get())
            ->Preparar_Registro(1, 1, id, dinero(base), dinero("21"), dinero(iva), dinero(total),
                                QString::number(id), QStringLiteral("12"), QStringLiteral("Transferencia"),
                                QStringLiteral("Recibo"), QDate(2027, 1, 31));
    }
    // Setting the text does not build the schedule by itself. The exit handler does, so it is
    // called by hand, as when the user leaves the field. A number outside 1 to 3 makes it show a
    // message, which the test must have queued beforehand.
    void vencimientos(const QString &n, TFormCertifFacturasFicha *f = nullptr)
    {
        TFormCertifFacturasFicha &x = f ? *f : *ficha;
        x.deNumVencimientos->setText(n);
        x.deNumVencimientosExit();
    }
    // The dataset belongs to the grid of the current form. A reference kept from here dangles once
    // ficha is replaced, so tests that build a new form call this again.
    db::MemDataset &calendario() { return ficha->grListaVencimientos->datos(); }
    // Rows count from 0. The change goes through edit and post, so the schedule's own rules run,
    // such as a typed share setting the amount. The cursor stays on the changed row, and a failed
    // assertion leaves this helper but not the test that called it.
    void cambiarFila(int fila, const char *campo, const QVariant &valor)
    {
        ASSERT_TRUE(calendario().moveTo(fila));
        ASSERT_TRUE(calendario().edit());
        calendario().field(QString::fromLatin1(campo)).setValue(valor);
        ASSERT_TRUE(calendario().post());
    }
    // Looks for the four traces of a registration: the invoice row, its journal lines, its due
    // dates and the link in the certification. Journal lines are counted by type 3, so a
    // settlement planted by a test (type 9 or 10) does not count as written. The link is checked
    // for certification 1 alone.
    bool nadaEscrito()
    {
        return contar("SELECT COUNT(*) FROM BD_FACCLIEN") == 0
               && contar("SELECT COUNT(*) FROM BD_DIARIO WHERE TipoAsiento = 3") == 0
               && contar("SELECT COUNT(*) FROM BD_VTOS") == 0 && documento(1) == 0;
    }
    // The shot of the form for a look by eye, when KUVO_TEST_SHOTS names a folder.
    // A popup of the form (the account list open) is drawn over it where it stands.
    void foto(const QString &nombre, QWidget *encima = nullptr)
    {
        // Without the variable no picture is taken and the form is not even shown, so tests that
        // call this run the same way on a machine with no folder for shots.
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        // The form has to be shown and its events handled before the grab, otherwise the layout
        // and the page just selected may not have been painted yet.
        ficha->show();
        QCoreApplication::processEvents();
        QPixmap imagen = ficha->grab();
        // A popup is a window of its own, so grabbing the form leaves it out. It is grabbed apart
        // and painted at the difference between both global origins, which is its place relative
        // to the form.
        if (encima) {
            QPainter p(&imagen);
            p.drawPixmap(encima->mapToGlobal(QPoint()) - ficha->mapToGlobal(QPoint()), encima->grab());
        }
        // The folder must exist beforehand, since saving a pixmap does not create it.
        imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }

    // Holds the answers to the messages a form will show. They are queued before the action that
    // triggers the message. Declared before ficha, so it is destroyed after it.
    DialogScript dialogs;
    // Held by pointer so that a test can swap in a new form halfway, either to start a case with
    // no leftovers or to read back what was stored.
    std::unique_ptr<TFormCertifFacturasFicha> ficha;
};

// Checks what Preparar_Registro leaves on the form before the user touches anything: texts built
// from the certification, the fields that stay locked and the accounts offered.
TEST_F(FichaFactura, RegisteringShowsTheCertificationsFiguresAndTheFirstAccount)
{
    registrar();
    EXPECT_EQ(ficha->modo(), TFormCertifFacturasFicha::Modo::Registro);
    EXPECT_EQ(ficha->windowTitle(), QStringLiteral("Registrando certificación... "));
    EXPECT_EQ(ficha->edCliente->text(), QStringLiteral("Construcciones Rías"));
    EXPECT_EQ(ficha->edProyecto->text(), QStringLiteral("P1 - Obra 1"));
    // The reference joins the certification number and the invoice number, here 1 and 12. The same
    // text later becomes the reference of the invoice row and part of the journal concept.
    EXPECT_EQ(ficha->edRefFactura->text(), QStringLiteral("1 / 12"));
    EXPECT_EQ(ficha->edConcepto->text(), QStringLiteral("Certificación nº 1 - Factura nº 12"));
    EXPECT_EQ(ficha->edTotal->text(), QStringLiteral("1.210,00"));
    EXPECT_EQ(ficha->dtFecha->date(), QDate(2027, 1, 31));
    // The amounts come from the certification and cannot be typed over, whereas the concept is the
    // user's to change.
    EXPECT_TRUE(ficha->edImporte->isReadOnly());
    EXPECT_FALSE(ficha->edConcepto->isReadOnly());
    // isVisibleTo is needed because the form has not been shown: isVisible would be false for each
    // of its fields and the check would prove nothing.
    EXPECT_FALSE(ficha->edIrpf->isVisibleTo(ficha.get()));
    // The five revenue accounts and the user's own of kind 5, sorted; the first selected.
    QStringList lista;
    for (int i = 0; i < ficha->coCuenta->count(); ++i)
        lista << ficha->coCuenta->itemText(i);
    EXPECT_EQ(lista, (QStringList{"7000001 - Ingresos por obras en curso", "7000002 - Ingresos por obras terminadas",
                                  "7000009 - Obras propias", "7050001 - Ingresos por prestación de servicios",
                                  "7500001 - Otros ingresos de gestión", "7600001 - Ingresos financieros"}));
    EXPECT_EQ(ficha->coCuenta->currentIndex(), 0);
    // Index 2 is 7000009, the account inserted with USUARIO set to TRUE. It is painted blue, while
    // an account that is not the user's carries no colour of its own, which is why the role at
    // index 0 holds no value.
    EXPECT_TRUE(ficha->coCuenta->Es_De_Usuario(2));
    EXPECT_EQ(ficha->coCuenta->itemData(2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_FALSE(ficha->coCuenta->itemData(0, Qt::ForegroundRole).isValid());
    // Bookkeeping has not set its sub-account dialog: the button is off.
    EXPECT_FALSE(ficha->sbSelCuenta->isEnabled());
}

// Follows one invoice through each table it touches: the invoice row, a journal entry of three
// lines, three due dates and the link back in the certification. All numbers start at 1 because
// the tables are empty.
TEST_F(FichaFactura, AnInvoiceWritesItsRowThreeJournalLinesItsDueDatesAndTheLinkAtOnce)
{
    registrar();
    ficha->coCuenta->setCurrentIndex(2); // the user's own account
    vencimientos("3");
    // The name goes in before the id because each call posts the row, and posting clears a bank id
    // that has no name beside it. In the opposite order the id would be lost and the second due
    // date would be stored without a bank.
    cambiarFila(1, "NombreBanco", QStringLiteral("572'001 - Banco d'Ourense"));
    cambiarFila(1, "IdBanco", QStringLiteral("572'001"));
    // The handler is called directly, with no event loop running the dialog, so the outcome is
    // read from result() afterwards.
    ficha->bbAceptarClick();
    EXPECT_EQ(ficha->result(), QDialog::Accepted);
    QSqlQuery q = db().exec(SqlStatement(
        "SELECT IdFactura, RefFactura, Proyecto, Cliente, CuentaCliente, CuentaContrapartida, DescContrapartida, "
        "BaseImponible, TotalIva, TotalFactura, CantidadPendiente, NumVencimientos, IdAsientoFactura, FlagAbono, "
        "FechaFactura, PagoInicial FROM BD_FACCLIEN"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    // Trimmed, as the other text columns are, so that the comparison does not depend on padding
    // added by the column type.
    EXPECT_EQ(q.value(1).toString().trimmed(), QStringLiteral("1 / 12"));
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toString().trimmed(), QStringLiteral("4300001"));
    EXPECT_EQ(q.value(5).toString().trimmed(), QStringLiteral("7000009"));
    EXPECT_EQ(q.value(6).toString().trimmed(), QStringLiteral("Obras propias"));
    EXPECT_EQ(db::values::toMoney(q.value(7)), dinero("1000"));
    EXPECT_EQ(db::values::toMoney(q.value(9)), dinero("1210"));
    // Nothing has been paid yet, so the pending amount equals the whole total. It is the figure
    // the schedule has to add up to.
    EXPECT_EQ(db::values::toMoney(q.value(10)), dinero("1210"));
    EXPECT_EQ(q.value(11).toInt(), 3);
    EXPECT_EQ(q.value(12).toInt(), 1);
    EXPECT_FALSE(db::values::toBool(q.value(13)));
    EXPECT_EQ(db::values::toDate(q.value(14)), QDate(2027, 1, 31));
    EXPECT_FALSE(q.next());
    // The certification now points to invoice 1. A value other than 0 here is what marks it as
    // registered.
    EXPECT_EQ(documento(1), 1);

    struct Linea { const char *cuenta, *concepto, *debe, *haber; };
    // The entry balances: the customer owes 1,210 on the debit side, against 1,000 of revenue and
    // 210 of VAT on the credit side. The revenue line carries the account chosen in the list, not
    // the first one offered.
    const Linea lineas[] = {{"4300001", "Nra. Fra.: 1 / 12", "1210", "0"},
                            {"7000009", "Cliente: 4300001 - Construcciones Rías", "0", "1000"},
                            {"4770000", "Cliente: 4300001 - Construcciones Rías", "0", "210"}};
    QSqlQuery d = db().exec(SqlStatement("SELECT IdApunte, TipoAsiento, Cuenta, Concepto, Debe, Haber, IdProyecto, "
                                         "RefFactura FROM BD_DIARIO WHERE IdAsiento = 1 ORDER BY IdApunte"));
    for (const Linea &l : lineas) {
        ASSERT_TRUE(d.next());
        EXPECT_EQ(d.value(1).toInt(), 3);
        EXPECT_EQ(d.value(2).toString().trimmed(), QLatin1String(l.cuenta));
        EXPECT_EQ(d.value(3).toString().trimmed(), QString::fromUtf8(l.concepto));
        EXPECT_EQ(db::values::toMoney(d.value(4)), dinero(l.debe)) << l.cuenta;
        EXPECT_EQ(db::values::toMoney(d.value(5)), dinero(l.haber)) << l.cuenta;
        EXPECT_EQ(d.value(6).toInt(), 1);
    }
    // Together with the loop above, this proves that the entry has exactly three lines.
    EXPECT_FALSE(d.next());

    struct Vto { int id; QDate fecha; const char *importe, *recibo, *banco; };
    // Due dates fall 30 days apart counting from the invoice: 31 January plus 30 is 2 March, then
    // 1 April and 1 May. A third of 1,210.00 rounds to 403.33, and the last row takes the
    // remaining 403.34 so that the sum is exact.
    const Vto vtos[] = {{1, QDate(2027, 3, 2), "403.33", "1 de 3", ""},
                        {2, QDate(2027, 4, 1), "403.33", "2 de 3", "572'001"},
                        {3, QDate(2027, 5, 1), "403.34", "3 de 3", ""}};
    QSqlQuery v = db().exec(SqlStatement("SELECT IdVencimiento, IdTipo, FechaVencimiento, ImporteAPagar, ImporteACobrar, "
                                         "NumRecibos, CuentaBanco, FlagCobroPago, IdFactura, Cliente, CuentaCliente, "
                                         "DocPago FROM BD_VTOS ORDER BY IdVencimiento"));
    for (const Vto &e : vtos) {
        ASSERT_TRUE(v.next());
        EXPECT_EQ(v.value(0).toInt(), e.id);
        EXPECT_EQ(v.value(1).toString(), QStringLiteral("C"));
        EXPECT_EQ(db::values::toDate(v.value(2)), e.fecha);
        // An invoice is money to collect, so the amount to pay stays at zero and the flag is C. A
        // credit note fills the opposite column and carries a P.
        EXPECT_TRUE(db::values::toMoney(v.value(3)).isZero());
        EXPECT_EQ(db::values::toMoney(v.value(4)), dinero(e.importe));
        EXPECT_EQ(v.value(5).toString().trimmed(), QLatin1String(e.recibo));
        EXPECT_EQ(v.value(6).toString().trimmed(), QLatin1String(e.banco));
        EXPECT_EQ(v.value(7).toString(), QStringLiteral("C"));
        EXPECT_EQ(v.value(8).toInt(), 1);
        EXPECT_EQ(v.value(10).toString().trimmed(), QStringLiteral("4300001"));
        EXPECT_EQ(v.value(11).toString().trimmed(), QStringLiteral("Recibo"));
    }
    EXPECT_FALSE(v.next());
}

// The sign of the total decides the kind of document. The negative figures are stored as positive
// amounts with FlagAbono set, and debit and credit change sides in the journal.
TEST_F(FichaFactura, ANegativeCertificationIsACreditNoteWithPositiveAmountsPostedTheOtherWay)
{
    registrar("-100", "-21", "-121");
    EXPECT_EQ(ficha->laNumFactura->text(), QStringLiteral("Nº Abono"));
    EXPECT_EQ(ficha->laTotal->text(), QStringLiteral("Total abono"));
    EXPECT_EQ(ficha->edTotal->text(), QStringLiteral("121,00"));
    // A credit note offers the accounts for returns, so the list holds the standard one and the
    // user's account of kind 9, and none of the revenue accounts.
    ASSERT_EQ(ficha->coCuenta->count(), 2);
    EXPECT_EQ(ficha->coCuenta->currentText(), QStringLiteral("7080001 - Abonos por devoluciones de ventas"));
    EXPECT_EQ(ficha->coCuenta->itemText(1), QStringLiteral("7080009 - Devoluciones propias"));
    vencimientos("1");
    ficha->bbAceptarClick();
    ASSERT_EQ(ficha->result(), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACCLIEN WHERE FlagAbono = TRUE AND BaseImponible = 100 "
                     "AND TotalIva = 21 AND TotalFactura = 121 AND CuentaContrapartida = '7080001'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdApunte = 1 AND Haber = 121 AND Debe = 0 "
                     "AND Concepto = 'Nro. Abono: 1 / 12'"),
              1);
    // The entry balances with its sides swapped: 100 plus 21 on the debit side against the
    // customer's 121 on the credit side. VAT goes to 4720000 here, not to the 4770000 an invoice
    // uses.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdApunte = 2 AND Debe = 100 AND Cuenta = '7080001'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdApunte = 3 AND Debe = 21 AND Cuenta = '4720000'"), 1);
    // A single due date takes the whole 121 and falls 30 days after 31 January. The amount sits in
    // the column to pay.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE ImporteAPagar = 121 AND ImporteACobrar = 0 "
                     "AND FlagCobroPago = 'P' AND FechaVencimiento = '2027-03-02'"),
              1);
}

// Registers a credit note and then reads it back in a second form, so the figures checked have
// gone through the database.
TEST_F(FichaFactura, ViewingACreditNoteShowsItReadOnlyWithItsSharesAndBankNames)
{
    registrar("-100", "-21", "-121");
    vencimientos("3");
    cambiarFila(0, "NombreBanco", QStringLiteral("572'001 - Banco d'Ourense"));
    cambiarFila(0, "IdBanco", QStringLiteral("572'001"));
    ficha->bbAceptarClick();
    ASSERT_EQ(ficha->result(), QDialog::Accepted);
    // A new form, because the one that registered the document still holds its fields and schedule
    // and would hide a value that was not loaded.
    ficha = std::make_unique<TFormCertifFacturasFicha>();
    ASSERT_TRUE(ficha->Preparar_Ver(1));
    EXPECT_EQ(ficha->modo(), TFormCertifFacturasFicha::Modo::Ver);
    EXPECT_EQ(ficha->windowTitle(), QStringLiteral("Consultando abono a cliente..."));
    // Viewing takes away what could change the document: the accept button is hidden, the date and
    // account are disabled and the schedule cannot be edited.
    EXPECT_FALSE(ficha->bbAceptar->isVisibleTo(ficha.get()));
    EXPECT_FALSE(ficha->dtFecha->isEnabled());
    EXPECT_FALSE(ficha->coCuenta->isEnabled());
    EXPECT_TRUE(ficha->edConcepto->isReadOnly());
    EXPECT_FALSE(ficha->grListaVencimientos->rejilla().isEditable());
    EXPECT_EQ(ficha->coCuenta->currentText(), QStringLiteral("7080001 - Abonos por devoluciones de ventas"));
    EXPECT_EQ(ficha->edTotal->text(), QStringLiteral("121,00"));
    EXPECT_EQ(ficha->edProyecto->text(), QStringLiteral("P1 - Obra 1"));
    db::MemDataset &d = calendario();
    ASSERT_EQ(d.rowCount(), 3);
    d.first();
    EXPECT_EQ(d.field("NombreBanco").asString(), QStringLiteral("572'001 - Banco d'Ourense"));
    // A third of 121.00 rounds to 40.33, and the last row takes 40.34 to reach the total. As a
    // share, 40.33 of 121 is 33.33 %.
    EXPECT_DOUBLE_EQ(d.field("Importe").asDouble(), 40.33);
    EXPECT_DOUBLE_EQ(d.field("Porcentaje").asDouble(), 33.33);
    d.last();
    EXPECT_DOUBLE_EQ(d.field("Importe").asDouble(), 40.34);
    foto(QStringLiteral("factura_ver_abono"));
    ficha->pcFicha->setCurrentIndex(1);
    foto(QStringLiteral("factura_ver_abono_pago"));
    // An unknown invoice number is reported through the return value, with no message queued for
    // it here.
    EXPECT_FALSE(ficha->Preparar_Ver(99));
}

// Each case prepares its own form, adds one thing that must be refused and presses accept. The
// shared checks below then require the expected message, an untouched database and the text the
// user had typed.
TEST_F(FichaFactura, EachRefusalShowsItsMessageWritesNothingAndKeepsWhatWasTyped)
{
    struct Caso {
        const char *nombre;
        std::function<void(FichaFactura &)> preparar;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"no customer",
         [](FichaFactura &t) {
             // The first three arguments are customer, project and certification, so the leading 0
             // leaves out the customer and nothing else.
             t.ficha->Preparar_Registro(0, 1, 1, dinero("1000"), dinero("21"), dinero("210"), dinero("1210"), "1", "12",
                                        "", "", QDate(2027, 1, 31));
         },
         "Debe indicar el dato de cliente. "},
        {"VAT above 100",
         [](FichaFactura &t) {
             // The figures after the certification are base, VAT percentage, VAT amount and total.
             // Only the percentage is out of range here, at 121.
             t.ficha->Preparar_Registro(1, 1, 1, dinero("1000"), dinero("121"), dinero("210"), dinero("1210"), "1",
                                        "12", "", "", QDate(2027, 1, 31));
         },
         "El porcentaje de IVA debe estar entre 0 y 100."},
        {"a date one day before the row above",
         [](FichaFactura &t) {
             // Two due dates start as 2 March and 1 April. Moving the second to 1 March puts it
             // one day before the first, although it is still later than the invoice.
             t.registrar();
             t.vencimientos("2");
             t.cambiarFila(1, "FechaVencimiento", QDate(2027, 3, 1));
         },
         "Hay fechas incorrectas en la lista de vencimientos. "},
        {"a date before the invoice",
         [](FichaFactura &t) {
             // The invoice is dated 31 January, so 30 January is the nearest date that has to be
             // refused.
             t.registrar();
             t.vencimientos("1");
             t.cambiarFila(0, "FechaVencimiento", QDate(2027, 1, 30));
         },
         "Hay fechas incorrectas en la lista de vencimientos. "},
        {"amounts one cent short",
         [](FichaFactura &t) {
             // Three times 403.33 is 1,209.99, one cent below the pending 1,210.00: the sum has to
             // match to the cent.
             t.registrar();
             t.vencimientos("3");
             t.cambiarFila(2, "Importe", 403.33);
         },
         "La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. "},
        {"no schedule",
         [](FichaFactura &t) { t.registrar(); },
         "La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. "},
        {"an IRPF settlement on the invoice date",
         [](FichaFactura &t) {
             // A settlement dated the same day as the invoice already blocks it. The next test
             // shows that one dated the day before does not.
             t.ejecutar("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Debe, Haber) "
                        "VALUES (7, 1, 10, '2027-01-31', 0, 0)");
             t.registrar();
             t.vencimientos("1");
         },
         "ya se ha realizado la liquidación de IVA y/o IRPF."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new form per case, so no schedule or edited row from the case before can cause the
        // refusal.
        ficha = std::make_unique<TFormCertifFacturasFicha>();
        c.preparar(*this);
        // Typed after the preparation because Preparar_Registro fills in the concept itself and
        // would overwrite it.
        ficha->edConcepto->setText(QStringLiteral("Lo escrito"));
        dialogs.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        ficha->bbAceptarClick();
        EXPECT_NE(ficha->result(), QDialog::Accepted);
        EXPECT_EQ(ficha->edConcepto->text(), QStringLiteral("Lo escrito"));
        // The queued answer has to be used up: if one were left over, the form would have stayed
        // open without showing its message.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_TRUE(nadaEscrito());
        // Removes the settlement a case may have planted, since it would block the invoice of
        // whichever case came after it.
        ejecutar("DELETE FROM BD_DIARIO");
    }
}

// The accepted side of two limits tested above: a due date may equal the one before it, and a
// settlement blocks its own date but not the following day.
TEST_F(FichaFactura, TwoDueDatesOnOneDayAndAnInvoiceTheDayAfterASettlementAreAccepted)
{
    ejecutar("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Debe, Haber) "
             "VALUES (1, 1, 9, '2027-01-30', 0, 0)");
    registrar();
    vencimientos("2");
    // Moves the second date from 1 April back to 2 March, the date of the first row.
    cambiarFila(1, "FechaVencimiento", QDate(2027, 3, 2));
    ficha->bbAceptarClick();
    EXPECT_EQ(ficha->result(), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE FechaVencimiento = '2027-03-02'"), 2);
    // The settlement's entry was number 1: the invoice takes the next.
    EXPECT_EQ(contar("SELECT IdAsientoFactura FROM BD_FACCLIEN"), 2);
}

TEST_F(FichaFactura, TheScheduleSplitsThePendingAmountAndKeepsAnEditedOneWhenTheSameNumberIsTyped)
{
    registrar("100", "0", "100");
    ficha->deNumVencimientos->setText(QStringLiteral("3"));
    ficha->deNumVencimientosExit();
    db::MemDataset &d = calendario();
    ASSERT_EQ(d.rowCount(), 3);
    const QDate fechas[] = {QDate(2027, 3, 2), QDate(2027, 4, 1), QDate(2027, 5, 1)};
    // A third of 100 is 33.33 after rounding, twice, and the last row takes the 33.34 left over.
    // With a total of 100 the shares come out as the same figures.
    const double importes[] = {33.33, 33.33, 33.34};
    for (int i = 0; i < 3; ++i) {
        d.moveTo(i);
        EXPECT_EQ(d.field("FechaVencimiento").asDate(), fechas[i]);
        EXPECT_DOUBLE_EQ(d.field("Importe").asDouble(), importes[i]);
        EXPECT_DOUBLE_EQ(d.field("Porcentaje").asDouble(), i < 2 ? 33.33 : 33.34);
    }
    // A share typed sets the amount; an amount typed sets the share.
    cambiarFila(0, "Porcentaje", 50.0);
    d.moveTo(0);
    EXPECT_DOUBLE_EQ(d.field("Importe").asDouble(), 50);
    // On a total of 100 an amount and its share are the same number, so 16.67 must come back as
    // 16.67 %.
    cambiarFila(1, "Importe", 16.67);
    d.moveTo(1);
    EXPECT_DOUBLE_EQ(d.field("Porcentaje").asDouble(), 16.67);
    // The number is still 3, so leaving the field must not split the amount again. If it did, the
    // first row would return to 33.33 and the user's 50 would be lost.
    ficha->deNumVencimientosExit();
    d.moveTo(0);
    EXPECT_DOUBLE_EQ(d.field("Importe").asDouble(), 50);
    // Outside 1 to 3: refused, the schedule as it was.
    for (const char *n : {"4", "0", "x"}) {
        // One answer is queued for each rejected text, because each pass of the loop makes the
        // form show the message once.
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("El nº de vencimientos debe estar comprendido entre 1 y 3. "));
        vencimientos(QString::fromLatin1(n));
        EXPECT_EQ(d.rowCount(), 3) << n;
    }
    // Rows are added, never deleted; a posted row loses a paid flag and a bank id without name.
    ASSERT_TRUE(d.append());
    d.field("FlagPagado").setValue(true);
    d.field("IdBanco").setValue(QStringLiteral("5720001"));
    ASSERT_TRUE(d.post());
    EXPECT_EQ(d.rowCount(), 4);
    EXPECT_FALSE(d.field("FlagPagado").asBool());
    EXPECT_TRUE(d.field("IdBanco").asString().isEmpty());
    // A row added by hand starts with today's date, not with one worked out from the date of the
    // invoice.
    EXPECT_EQ(d.field("FechaVencimiento").asDate(), QDate::currentDate());
}

// Breaks the registration at two points to show that it is a single transaction: whatever was
// written before the fault must disappear, whichever step failed.
TEST_F(FichaFactura, AFailureAfterTheJournalLinesOrAfterTheDueDatesLeavesNothingAndKeepsTheForm)
{
    struct Caso {
        const char *nombre;
        const char *tabla;
        const char *suceso;
    };
    // The order of writing gives each case its meaning. Failing on the first due date leaves the
    // journal lines already written, and failing on the link leaves all the rest written.
    const Caso casos[] = {{"after the journal lines", "BD_VTOS", "INSERT"},
                          {"after the due dates", "CERTMASTER", "UPDATE"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ficha = std::make_unique<TFormCertifFacturasFicha>();
        registrar();
        vencimientos("3");
        {
            // The fault lasts as long as this object. The inner block ends its life before the
            // second attempt, which has to run against a working database.
            FalloProvocado fallo(db(), QLatin1String(c.tabla), QLatin1String(c.suceso), QStringLiteral("1 = 1"));
            dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("disco lleno"));
            ficha->bbAceptarClick();
        }
        EXPECT_NE(ficha->result(), QDialog::Accepted);
        EXPECT_TRUE(nadaEscrito());
        // The schedule is still on the form after the failure, so the user can press accept again
        // without building it a second time.
        EXPECT_EQ(calendario().rowCount(), 3);
        // Once the fault is gone the same form registers it.
        ficha->bbAceptarClick();
        EXPECT_EQ(ficha->result(), QDialog::Accepted);
        EXPECT_EQ(documento(1), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 3);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS"), 3);
        // Back to an unregistered certification for the next case. The link must be cleared as
        // well, or the form would find the certification already registered, and empty tables make
        // the invoice number start at 1 again.
        ejecutar("DELETE FROM BD_FACCLIEN");
        ejecutar("DELETE FROM BD_DIARIO");
        ejecutar("DELETE FROM BD_VTOS");
        ejecutar("UPDATE CERTMASTER SET DocumentId = 0");
    }
}

TEST_F(FichaFactura, TakenNumbersAreTakenAgainAndAfterTwentyFiveAttemptsTheUserIsTold)
{
    // Another workstation's rows appear under the numbers just taken, once or every time.
    for (const int veces : {1, RegistroFactura::kIntentos}) {
        SCOPED_TRACE(veces);
        ficha = std::make_unique<TFormCertifFacturasFicha>();
        registrar();
        vencimientos("1");
        // Lives outside the hook, which updates it by reference on each attempt, so after the
        // click it holds the number of the last attempt made.
        int intentos = 0;
        ficha->registro().trasNumerar = [&](db::Connection &c, const certification::FacturaCliente &f, int intento) {
            intentos = intento;
            if (intento <= veces)
                c.execute(SqlStatement("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, Debe, Haber) "
                                       "VALUES (:a, 1, 1, 0, 0)")
                              .bind(QStringLiteral("a"), f.idAsientoFactura));
        };
        // The message appears only when the attempts run out. A retry that succeeds is silent, so
        // no answer is queued for it.
        if (veces == RegistroFactura::kIntentos)
            dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("otros puestos estaban grabando facturas a la vez"));
        ficha->bbAceptarClick();
        if (veces == 1) {
            EXPECT_EQ(intentos, 2);
            EXPECT_EQ(ficha->result(), QDialog::Accepted);
            // Three lines and not four: the planted line went in through the same connection as
            // the failed attempt and was undone with it.
            EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 3);
            ejecutar("DELETE FROM BD_FACCLIEN");
            ejecutar("DELETE FROM BD_DIARIO");
            ejecutar("DELETE FROM BD_VTOS");
            ejecutar("UPDATE CERTMASTER SET DocumentId = 0");
        } else {
            // The last attempt is number kIntentos, with no further one after it, and the form
            // then gives up leaving nothing written.
            EXPECT_EQ(intentos, RegistroFactura::kIntentos);
            EXPECT_NE(ficha->result(), QDialog::Accepted);
            EXPECT_TRUE(nadaEscrito());
        }
    }
}

TEST_F(FichaFactura, TwoWorkstationsRegisteringGetDistinctInvoiceEntryAndDueDateNumbers)
{
    // The other workstation registers certification 2 on its own connection while this form
    // is open; then this one registers certification 1.
    auto otro = connect(settings);
    // The other workstation has its own register object, so the hook placed on the form's one does
    // not fire while it registers.
    RegistroFactura suyo;
    // Fills in an invoice by hand and calls Registrar with no form, so the form's checks do not
    // run. The two rows of 100 against 100 pending are accepted, which suits a test that is about
    // numbering alone.
    const auto registrarOtro = [&] {
        certification::FacturaCliente f;
        f.refFactura = QStringLiteral("2 / 13");
        f.fechaFactura = QDate(2027, 1, 31);
        f.proyecto = 1;
        f.cliente = 2;
        f.cuentaCliente = QStringLiteral("4300002");
        f.cuentaContrapartida = QStringLiteral("7000001");
        f.baseImponible = dinero("100");
        f.totalFactura = f.cantidadPendiente = dinero("100");
        core::FilaVencimiento v;
        v.fecha = QDate(2027, 3, 2);
        v.importe = f.totalFactura;
        return suyo.Registrar(*otro, f, {v, v}, 2, QStringLiteral("Obras Norte"));
    };
    registrar();
    vencimientos("3");
    if (db().engine() == db::Engine::PostgreSQL) {
        // Between taking this form's numbers and writing them: they are taken again.
        ficha->registro().trasNumerar = [&](db::Connection &, const certification::FacturaCliente &, int intento) {
            // The other workstation steps in on the first attempt alone. On the repeat it would
            // try to register certification 2 a second time.
            if (intento == 1) {
                EXPECT_EQ(registrarOtro(), RegistroFactura::Resultado::Registrada);
            }
        };
    } else {
        // SQLite lets one writer at a time: the other registers first.
        EXPECT_EQ(registrarOtro(), RegistroFactura::Resultado::Registrada);
    }
    ficha->bbAceptarClick();
    ASSERT_EQ(ficha->result(), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT IdFactura) FROM BD_FACCLIEN"), 2);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT IdAsientoFactura) FROM BD_FACCLIEN"), 2);
    // Three lines for each entry, even though the other invoice has no VAT.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 6);
    // Two due dates from the other workstation plus three from this form, with no number shared
    // between them.
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT IdVencimiento) FROM BD_VTOS"), 5);
    // The other registration finished first on either engine, so it holds invoice 1 and this form
    // received invoice 2.
    EXPECT_EQ(documento(1), 2);
    EXPECT_EQ(documento(2), 1);
    EXPECT_EQ(contar("SELECT IdAsientoFactura FROM BD_FACCLIEN WHERE IdFactura = 2"), 2);
    // The other invoice took due dates 1 and 2, so the ones of this form begin at 3.
    EXPECT_EQ(contar("SELECT MIN(IdVencimiento) FROM BD_VTOS WHERE IdFactura = 2"), 3);
}

TEST_F(FichaFactura, ACertificationAnotherWorkstationRegisteredMeanwhileIsNotRegisteredTwice)
{
    registrar();
    vencimientos("1");
    // The link changes after the form was prepared, so the form still believes the certification
    // is free and the conflict has to be found while registering.
    ejecutar("UPDATE CERTMASTER SET DocumentId = 9 WHERE IDCERTIFICACIO = 1");
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Otro puesto ya ha registrado esta certificación"));
    ficha->bbAceptarClick();
    EXPECT_NE(ficha->result(), QDialog::Accepted);
    // Counted table by table because nadaEscrito also expects a link of 0, and here it is the 9
    // written above.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACCLIEN"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 0);
}

TEST_F(FichaFactura, TheCreateAccountButtonTakesTheNewAccountThroughTheHook)
{
    int tipo = 0;
    // The hook is shared by all forms and not owned by this one. It plays the bookkeeping dialog:
    // it notes the kind requested, creates the account and returns its number. It captures local
    // variables by reference, so it must not outlive the test.
    certification::Fijar_Crear_Subcuenta([&](QWidget *, int t) -> std::optional<QString> {
        tipo = t;
        ejecutar("INSERT INTO BD_SUBCUENTAS (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                 "VALUES ('7000010', 'Obras nuevas', TRUE, 5, FALSE)");
        return QStringLiteral("7000010");
    });
    registrar();
    EXPECT_TRUE(ficha->sbSelCuenta->isEnabled());
    ficha->sbSelCuentaClick();
    // Cleared before the checks, so that it neither points to finished locals nor leaves the
    // button enabled for the other tests.
    certification::Fijar_Crear_Subcuenta({});
    EXPECT_EQ(tipo, 5);
    // The account did not exist when the list was first filled, so the list has to be read again
    // before the new account can be selected.
    EXPECT_EQ(ficha->coCuenta->currentText(), QStringLiteral("7000010 - Obras nuevas"));
}

// Produces the pictures for a look by eye, and also checks the footers of the schedule, which run
// with or without a folder for shots.
TEST_F(FichaFactura, ShotsOfBothPagesWithAThreeRowScheduleAndABlueUserAccount)
{
    registrar();
    vencimientos("3");
    cambiarFila(0, "NombreBanco", QStringLiteral("572'001 - Banco d'Ourense"));
    ficha->coCuenta->setCurrentIndex(2);
    foto(QStringLiteral("factura_registro_general"));
    ficha->pcFicha->setCurrentIndex(1);
    foto(QStringLiteral("factura_registro_pago"));
    EXPECT_EQ(ficha->grListaVencimientos->rejilla().footerText(1), QStringLiteral("1.210,00"));
    // The shares add up to 99.99, not 100: both 403.33 and 403.34 are 33.33 % of 1,210 after
    // rounding. The amounts in the other footer still add up exactly.
    EXPECT_EQ(ficha->grListaVencimientos->rejilla().footerText(0), QStringLiteral("99,99"));
    // Back to the first page, which holds the account list, before its popup is opened for the
    // last picture.
    ficha->pcFicha->setCurrentIndex(0);
    ficha->coCuenta->setCurrentIndex(0);
    ficha->coCuenta->showPopup();
    foto(QStringLiteral("factura_registro_cuentas"), ficha->coCuenta->view()->window());
    ficha->coCuenta->hidePopup();
}

} // namespace
} // namespace kuvo::test
