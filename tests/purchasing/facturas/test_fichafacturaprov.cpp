// The supplier invoice record: amounts and their rounding, the initial payment, the schedule,
// the journal entry, the refusals, the one-transaction save, edits under locks and deletion.
#include "facturasfixture.h"

namespace kuvo::test {
namespace {

using Resultado = RegistroFacturaProv::Resultado;

TEST_F(FacturasProvTest, AmountsFollowTheBasesDecimalsAndTheWholeTotalIsPaidAtOnce)
{
    struct Caso {
        const char *base, *iva, *irpf, *totalIva, *totalIrpf, *total;
    };
    const Caso casos[] = {{"1000", "21", "0", "210", "0", "1210"},
                          {"1000", "21", "15", "210", "150", "1060"},
                          {"100.1234", "21", "0", "21.0259", "0", "121.15"},
                          {"100.12", "21", "0", "21.03", "0", "121.15"},
                          {"100.1234", "21", "15", "21.0259", "15.0185", "106.13"},
                          {"0", "21", "15", "0", "0", "0"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.base + std::string(" ") + c.irpf);
        const purchasing::ImportesFactura r = RegistroFacturaProv::Calcular(money(c.base), money(c.iva), money(c.irpf));
        EXPECT_EQ(r.totalIva, money(c.totalIva));
        EXPECT_EQ(r.totalIrpf, money(c.totalIrpf));
        EXPECT_EQ(r.totalFactura, money(c.total));
    }
    ficha->Preparar_Nuevo(false);
    importes(*ficha, "100,1234", "21", "15");
    EXPECT_EQ(ficha->edTotalIva->text(), QStringLiteral("21,0259"));
    EXPECT_EQ(ficha->edTotalIrpf->text(), QStringLiteral("15,0185"));
    EXPECT_EQ(ficha->edTotal->text(), QStringLiteral("106,13"));
    EXPECT_EQ(ficha->factura().pagoInicial, money("106.13"));
    EXPECT_EQ(ficha->edCantidadPendiente->text(), QStringLiteral("0,00"));
}

TEST_F(FacturasProvTest, AnInvoicePaidAtOnceNeedsABankAndWithNothingPaidNeedsASchedule)
{
    ficha->Preparar_Nuevo(false);
    proveedor(*ficha);
    ficha->edRefFactura->setText(QStringLiteral("F-1"));
    importes(*ficha, "1000", "21");
    EXPECT_EQ(ficha->factura().totalFactura, money("1210"));
    EXPECT_EQ(ficha->factura().pagoInicial, money("1210"));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar la cuenta de banco o caja mediante la que se realiza el pago inicial. "));
    ficha->bbAceptarClick();
    EXPECT_TRUE(nadaEscrito());
    pagado(*ficha, "0");
    EXPECT_EQ(ficha->factura().cantidadPendiente, money("1210"));
    EXPECT_TRUE(ficha->edCuentaPago->text().isEmpty());
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("no coincide con la cantidad pendiente"));
    ficha->bbAceptarClick();
    EXPECT_TRUE(nadaEscrito());
    // The schedule is thrown away when the figures change.
    vencimientos(*ficha, QStringLiteral("2"));
    EXPECT_EQ(calendario(*ficha).rowCount(), 2);
    importes(*ficha, "1000", "10");
    EXPECT_EQ(calendario(*ficha).rowCount(), 0);
    EXPECT_EQ(ficha->factura().cantidadPendiente, Money());
}

TEST_F(FacturasProvTest, TheEntryHasThreeToSixLinesAsTheDocumentSignsThem)
{
    struct Caso {
        const char *que;
        bool abono;
        const char *irpf, *pago;
        QStringList lineas;
    };
    const QString prov = QStringLiteral("Prov.: 4000001 - Suministros Ebro");
    const Caso casos[] = {
        {"invoice", false, "0", "0",
         {"4000001 0.0000 1210.0000 Su Fra.: F-1", "6000001 1000.0000 0.0000 " + prov, "4720000 210.0000 0.0000 " + prov}},
        {"invoice with IRPF", false, "150", "0",
         {"4000001 0.0000 1060.0000 Su Fra.: F-1", "6000001 1000.0000 0.0000 " + prov, "4720000 210.0000 0.0000 " + prov,
          "4751000 0.0000 150.0000 " + prov}},
        {"invoice with IRPF and a payment", false, "150", "1060",
         {"4000001 0.0000 1060.0000 Su Fra.: F-1", "6000001 1000.0000 0.0000 " + prov, "4720000 210.0000 0.0000 " + prov,
          "4751000 0.0000 150.0000 " + prov, "4000001 1060.0000 0.0000 Pago. Fra.: F-1",
          "5720001 0.0000 1060.0000 Pago. Prov.: 4000001 - Suministros Ebro"}},
        {"credit note with a payment", true, "0", "50",
         {"4000001 1210.0000 0.0000 Su Fra.: F-1", "6080001 0.0000 1000.0000 " + prov, "4770000 0.0000 210.0000 " + prov,
          "4000001 0.0000 50.0000 Cobro. Abono: F-1", "5720001 50.0000 0.0000 Cobro. Prov.: 4000001 - Suministros Ebro"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        FacturaProveedor f;
        f.idAsientoFactura = 4;
        f.refFactura = QStringLiteral("F-1");
        f.cuentaProveedor = QStringLiteral("4000001");
        f.cuentaContrapartida = QLatin1String(c.abono ? "6080001" : "6000001");
        f.flagAbono = c.abono;
        f.baseImponible = money("1000");
        f.totalIva = money("210");
        f.totalIrpf = money(c.irpf);
        f.totalFactura = f.baseImponible + f.totalIva - f.totalIrpf;
        f.pagoInicial = money(c.pago);
        f.cuentaPagoInicial = QStringLiteral("5720001");
        const core::AsientoDiario a = RegistroFacturaProv::Asiento(f, QStringLiteral("Suministros Ebro"));
        EXPECT_EQ(a.tipoAsiento, 1);
        QStringList lineas;
        for (const core::ApunteDiario &ap : a.apuntes)
            lineas << QStringLiteral("%1 %2 %3 %4").arg(ap.cuenta, ap.debe.toString(), ap.haber.toString(), ap.concepto);
        EXPECT_EQ(lineas, c.lineas);
    }
}

TEST_F(FacturasProvTest, AnInvoiceWithIrpfAndAPaymentWritesItsRowEntryAndNoDueDates)
{
    ficha->Preparar_Nuevo(false);
    rellenar(*ficha, "F-7", "1000", "21", "15", 0);
    ficha->edFormaPago->setText(QStringLiteral("Contado"));
    ficha->bbAceptarClick();
    ASSERT_EQ(ficha->guardadas(), 1);
    const std::optional<FacturaProveedor> f = RegistroFacturaProv::Leer(db(), 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->refFactura, QStringLiteral("F-7"));
    EXPECT_EQ(f->fechaFactura, QDate(2027, 1, 15));
    EXPECT_EQ(f->proveedor, 1);
    EXPECT_EQ(f->cuentaProveedor, QStringLiteral("4000001"));
    EXPECT_EQ(f->cuentaContrapartida, QStringLiteral("6000001"));
    EXPECT_EQ(f->descContrapartida, QStringLiteral("Compras de materiales"));
    EXPECT_EQ(f->totalFactura, money("1060"));
    EXPECT_EQ(f->pagoInicial, money("1060"));
    EXPECT_EQ(f->cuentaPagoInicial, QStringLiteral("5720001"));
    EXPECT_EQ(f->cantidadPendiente, Money());
    EXPECT_EQ(f->numVencimientos, 0);
    EXPECT_EQ(f->idAsientoFactura, 1);
    EXPECT_FALSE(f->flagAbono);
    EXPECT_EQ(f->formaPago, QStringLiteral("Contado"));
    EXPECT_EQ(apuntes(1).size(), 6);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE TipoAsiento = 1 AND FechaAsiento IS NOT NULL"), 6);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS"), 0);
}

TEST_F(FacturasProvTest, ACreditNotesDueDatesAreToCollectAndAnInvoicesToPay)
{
    for (const bool abono : {false, true}) {
        SCOPED_TRACE(abono);
        ficha = std::make_unique<TFormComprasFacturasFicha>();
        ficha->Preparar_Nuevo(abono);
        EXPECT_EQ(ficha->laNumFactura->text(), abono ? QStringLiteral("Nº Abono") : QStringLiteral("Nº Factura"));
        rellenar(*ficha, abono ? "A-1" : "F-1", "1000", "0", "0", 3);
        ficha->bbAceptarClick();
        ASSERT_EQ(ficha->guardadas(), 1);
        const int id = contar("SELECT MAX(IdFactura) FROM BD_FACPROVE");
        QStringList filas;
        QSqlQuery q = db().exec(db::SqlStatement("SELECT IdTipo, ImporteAPagar, ImporteACobrar, Proveedor, CuentaProveedor, "
                                                 "NumRecibos, FlagCobroPago, FlagPagado FROM BD_VTOS WHERE IdFactura = :f "
                                                 "ORDER BY IdVencimiento")
                                    .bind(QStringLiteral("f"), id));
        while (q.next())
            filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                         .arg(q.value(0).toString(), db::values::toMoney(q.value(1)).toString(),
                              db::values::toMoney(q.value(2)).toString(), q.value(3).toString(),
                              q.value(4).toString().trimmed(), q.value(5).toString().trimmed(), q.value(6).toString())
                         .arg(db::values::toBool(q.value(7)));
        const auto fila = [&](const char *importe, int n) {
            const QString i = money(importe).toString(), cero = Money().toString();
            return QStringLiteral("P|%1|%2|1|4000001|%3 de 3|%4|0")
                .arg(abono ? cero : i, abono ? i : cero)
                .arg(n)
                .arg(abono ? QStringLiteral("C") : QStringLiteral("P"));
        };
        EXPECT_EQ(filas, QStringList({fila("333.33", 1), fila("333.33", 2), fila("333.34", 3)}));
        EXPECT_EQ(contar(QStringLiteral("SELECT FlagAbono FROM BD_FACPROVE WHERE IdFactura = %1").arg(id)), abono ? 1 : 0);
    }
}

TEST_F(FacturasProvTest, OneToAHundredDueDatesAreTakenAndAHundredAndOneRefused)
{
    ficha->Preparar_Nuevo(false);
    importes(*ficha, "1000", "0");
    pagado(*ficha, "0");
    vencimientos(*ficha, QStringLiteral("100"));
    EXPECT_EQ(calendario(*ficha).rowCount(), 100);
    for (const char *fuera : {"101", "0"}) {
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("El nº de vencimientos debe estar comprendido entre 1 y 100. "));
        vencimientos(*ficha, QLatin1String(fuera));
        EXPECT_EQ(calendario(*ficha).rowCount(), 100);
    }
}

TEST_F(FacturasProvTest, EachRefusalShowsItsMessageWritesNothingAndKeepsWhatWasTyped)
{
    struct Caso {
        const char *mensaje;
        std::function<void(TFormComprasFacturasFicha &)> estropear;
    };
    const Caso casos[] = {
        {"Debe indicar el dato de proveedor. ", [](TFormComprasFacturasFicha &f) { f.Preparar_Nuevo(false); }},
        {"Las cifras numéricas no pueden ser inferiores a cero. ",
         [](TFormComprasFacturasFicha &f) {
             importes(f, "-10", "21");
             pagado(f, "0");
         }},
        // A negative payment would post the payment lines the wrong way round.
        {"Las cifras numéricas no pueden ser inferiores a cero. ",
         [this](TFormComprasFacturasFicha &f) {
             banco(f);
             pagado(f, "-5");
         }},
        {"Los porcentajes de IVA e IRPF deben estar entre 0 y 100.",
         [](TFormComprasFacturasFicha &f) {
             importes(f, "1000", "21", "101");
             pagado(f, "0");
         }},
        {"Debe indicar la referencia de factura. ", [](TFormComprasFacturasFicha &f) { f.edRefFactura->clear(); }},
        {"Hay fechas incorrectas en la lista de vencimientos. ",
         [](TFormComprasFacturasFicha &f) { f.dtFecha->setDate(QDate(2027, 6, 1)); }},
        {"La suma de importes de los vencimientos no coincide con la cantidad pendiente de pago. ",
         [this](TFormComprasFacturasFicha &f) {
             ASSERT_TRUE(calendario(f).moveTo(0));
             ASSERT_TRUE(calendario(f).edit());
             calendario(f).field(QStringLiteral("Importe")).setValue(QVariant::fromValue(money("300")));
             ASSERT_TRUE(calendario(f).post());
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        ficha = std::make_unique<TFormComprasFacturasFicha>();
        ficha->Preparar_Nuevo(false);
        rellenar(*ficha, "F-1", "1000", "21", "0", 3);
        c.estropear(*ficha);
        const QString ref = ficha->edRefFactura->text();
        dialogs.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        ficha->bbAceptarClick();
        EXPECT_EQ(ficha->guardadas(), 0);
        EXPECT_TRUE(nadaEscrito());
        EXPECT_EQ(ficha->edRefFactura->text(), ref);
        EXPECT_TRUE(ficha->bbAceptar->isEnabled());
    }
    // A VAT settlement dated on the invoice's day: its quarter is settled.
    ejecutar("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Debe, Haber) "
             "VALUES (50, 1, 9, '2027-01-15', 0, 0)");
    ficha = std::make_unique<TFormComprasFacturasFicha>();
    ficha->Preparar_Nuevo(false);
    rellenar(*ficha, "F-1", "1000", "21", "0", 3);
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No puede crear una factura con la fecha indicada. "));
    ficha->bbAceptarClick();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACPROVE"), 0);
    EXPECT_EQ(calendario(*ficha).rowCount(), 3);
}

TEST_F(FacturasProvTest, AfterASaveTheNextDocumentStartsEmptyOnTodayWithTheSameAccounts)
{
    ficha->Preparar_Nuevo(false);
    const int cuentas = ficha->coCuenta->count();
    EXPECT_EQ(cuentas, 23);
    rellenar(*ficha, "F-1", "1000", "21", "0", 2);
    ficha->coCuenta->setCurrentIndex(ficha->coCuenta->findText(QStringLiteral("6290009 - Alquiler de grúas")));
    ficha->bbAceptarClick();
    ASSERT_EQ(ficha->guardadas(), 1);
    EXPECT_TRUE(ficha->paFichaCreada->isFlashing());
    EXPECT_EQ(ficha->paFichaCreada->text(), QStringLiteral("Ficha de factura creada"));
    EXPECT_EQ(ficha->dtFecha->date(), QDate::currentDate());
    EXPECT_TRUE(ficha->edProveedor->text().isEmpty());
    EXPECT_TRUE(ficha->edProyecto->text().isEmpty());
    EXPECT_TRUE(ficha->edRefFactura->text().isEmpty());
    EXPECT_EQ(ficha->coCuenta->count(), cuentas);
    EXPECT_EQ(ficha->coCuenta->currentIndex(), 0);
    EXPECT_EQ(calendario(*ficha).rowCount(), 0);
    EXPECT_EQ(ficha->factura().proveedor, 0);
    // The user account it used is marked used; a fixed account is never looked for.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_SUBCUENTAS WHERE CUENTA = '6290009' AND UTILIZADA = TRUE"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_SUBCUENTAS WHERE UTILIZADA = TRUE"), 1);
    // The next one gets the next numbers.
    rellenar(*ficha, "F-2", "50", "0", "0", 1);
    ficha->bbAceptarClick();
    EXPECT_EQ(ficha->guardadas(), 2);
    EXPECT_EQ(contar("SELECT IdAsientoFactura FROM BD_FACPROVE WHERE IdFactura = 2"), 2);
    EXPECT_EQ(contar("SELECT MIN(IdVencimiento) FROM BD_VTOS WHERE IdFactura = 2"), 3);
}

TEST_F(FacturasProvTest, ACreditNoteOffersTheReturnsAccountAndTheUsersOwnOfKindEight)
{
    ficha->Preparar_Nuevo(true);
    ASSERT_EQ(ficha->coCuenta->count(), 2);
    EXPECT_EQ(ficha->coCuenta->itemText(0), QStringLiteral("6080001 - Abonos por devoluciones de compras"));
    EXPECT_EQ(ficha->coCuenta->itemText(1), QStringLiteral("6080009 - Devoluciones propias"));
    EXPECT_TRUE(ficha->coCuenta->Es_De_Usuario(1));
    EXPECT_EQ(ficha->windowTitle(), QStringLiteral("Creando fichas de abonos de proveedor... "));
    EXPECT_EQ(ficha->paFichaCreada->text(), QStringLiteral("Ficha de abono creada"));
}

TEST_F(FacturasProvTest, TheCreateAccountButtonAsksBookkeepingForAnAccountOfTheDocumentsKind)
{
    ficha->Preparar_Nuevo(false);
    EXPECT_FALSE(ficha->sbSelCuenta->isEnabled());
    int tipo = 0;
    core::Fijar_Crear_Subcuenta([&](QWidget *, int t) -> std::optional<QString> {
        tipo = t;
        ejecutar("INSERT INTO BD_SUBCUENTAS (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                 "VALUES ('6290010', 'Andamios', TRUE, 6, FALSE)");
        return QStringLiteral("6290010");
    });
    for (const bool abono : {false, true}) {
        SCOPED_TRACE(abono);
        ficha = std::make_unique<TFormComprasFacturasFicha>();
        ficha->Preparar_Nuevo(abono);
        ASSERT_TRUE(ficha->sbSelCuenta->isEnabled());
        if (abono) {
            // Cancelled: the entry shown stays.
            core::Fijar_Crear_Subcuenta([&](QWidget *, int t) -> std::optional<QString> {
                tipo = t;
                return std::nullopt;
            });
            ficha->coCuenta->setCurrentIndex(1);
        }
        ficha->sbSelCuentaClick();
        EXPECT_EQ(tipo, abono ? 8 : 6);
        EXPECT_EQ(ficha->coCuenta->currentText(), abono ? QStringLiteral("6080009 - Devoluciones propias")
                                                        : QStringLiteral("6290010 - Andamios"));
    }
    ASSERT_TRUE(ficha->Preparar_Ver(guardada()));
    EXPECT_FALSE(ficha->sbSelCuenta->isEnabled());
    core::Fijar_Crear_Subcuenta({});
}

TEST_F(FacturasProvTest, AnEditKeepsItsNumbersAndReplacesItsLinesAndDueDates)
{
    const int id = guardada("F-1", 3);
    ejecutar("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, FlagPagado) VALUES (90, 'C', 1, FALSE)");
    ASSERT_TRUE(ficha->Preparar_Editar(id));
    EXPECT_EQ(ficha->windowTitle(), QStringLiteral("Editando factura de proveedor... "));
    EXPECT_EQ(calendario(*ficha).rowCount(), 3);
    EXPECT_EQ(ficha->edRefFactura->text(), QStringLiteral("F-1"));
    importes(*ficha, "2000", "21", "15");
    pagado(*ficha, "60");
    banco(*ficha);
    vencimientos(*ficha, QStringLiteral("2"));
    ficha->bbAceptarClick();
    ASSERT_EQ(ficha->guardadas(), 1);
    EXPECT_EQ(ficha->result(), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACPROVE"), 1);
    const std::optional<FacturaProveedor> f = RegistroFacturaProv::Leer(db(), id);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->idAsientoFactura, 1);
    EXPECT_EQ(f->totalFactura, money("2120"));
    EXPECT_EQ(f->cantidadPendiente, money("2060"));
    EXPECT_EQ(f->numVencimientos, 2);
    EXPECT_EQ(apuntes(1).size(), 6);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 6);
    // New due-date numbers; another kind's row of the same number untouched.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdTipo = 'P'"), 2);
    EXPECT_EQ(contar("SELECT MIN(IdVencimiento) FROM BD_VTOS WHERE IdTipo = 'P'"), 91);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdTipo = 'C'"), 1);
    // The locks went with the save.
    OtroPuestoMaestro otro(settings);
    EXPECT_TRUE(otro.tomar(QStringLiteral("BD_FACPROVE"), QStringLiteral("IdFactura"), {id}));
}

TEST_F(FacturasProvTest, ViewingShowsTheDocumentReadOnlyWithItsShares)
{
    const int id = guardada("F-1", 3);
    ASSERT_TRUE(ficha->Preparar_Ver(id));
    EXPECT_EQ(ficha->windowTitle(), QStringLiteral("Consultando factura de proveedor... "));
    EXPECT_FALSE(ficha->bbAceptar->isVisible());
    EXPECT_FALSE(ficha->sbSelProveedor->isEnabled());
    EXPECT_FALSE(ficha->dtFecha->isEnabled());
    EXPECT_TRUE(ficha->deImporte->isReadOnly());
    EXPECT_EQ(ficha->edProveedor->text(), QStringLiteral("Suministros Ebro"));
    EXPECT_EQ(ficha->coCuenta->currentText(), QStringLiteral("6000001 - Compras de materiales"));
    ASSERT_EQ(calendario(*ficha).rowCount(), 3);
    ASSERT_TRUE(calendario(*ficha).moveTo(2));
    EXPECT_EQ(db::values::toMoney(calendario(*ficha).field(QStringLiteral("Importe")).value()), money("403.34"));
    EXPECT_FALSE(ficha->Preparar_Ver(99));
}

TEST_F(FacturasProvTest, AFailureAfterTheRowWritesNothingAndKeepsTheForm)
{
    struct Caso {
        const char *nombre, *tabla, *suceso;
    };
    const Caso casos[] = {{"journal lines", "BD_DIARIO", "INSERT"}, {"due dates", "BD_VTOS", "INSERT"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ficha = std::make_unique<TFormComprasFacturasFicha>();
        ficha->Preparar_Nuevo(false);
        rellenar(*ficha, "F-1", "1000", "21", "0", 3);
        {
            FalloProvocado fallo(db(), QLatin1String(c.tabla), QLatin1String(c.suceso), QStringLiteral("1 = 1"));
            dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("disco lleno"));
            ficha->bbAceptarClick();
        }
        EXPECT_EQ(ficha->guardadas(), 0);
        EXPECT_TRUE(nadaEscrito());
        EXPECT_EQ(calendario(*ficha).rowCount(), 3);
        EXPECT_EQ(ficha->edRefFactura->text(), QStringLiteral("F-1"));
        // Once the fault is gone the same form saves it.
        ficha->bbAceptarClick();
        EXPECT_EQ(ficha->guardadas(), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 3);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS"), 3);
        ejecutar("DELETE FROM BD_FACPROVE");
        ejecutar("DELETE FROM BD_DIARIO");
        ejecutar("DELETE FROM BD_VTOS");
    }
}

TEST_F(FacturasProvTest, AFailedEditLeavesTheStoredInvoiceItsEntryAndItsDueDatesAsTheyWere)
{
    const int id = guardada("F-1", 3);
    const QStringList antes = apuntes(1);
    ASSERT_TRUE(ficha->Preparar_Editar(id));
    importes(*ficha, "500", "21");
    pagado(*ficha, "0");
    vencimientos(*ficha, QStringLiteral("1"));
    {
        FalloProvocado fallo(db(), QStringLiteral("BD_VTOS"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha escrito nada"));
        ficha->bbAceptarClick();
    }
    EXPECT_EQ(ficha->guardadas(), 0);
    EXPECT_EQ(RegistroFacturaProv::Leer(db(), id)->totalFactura, money("1210"));
    EXPECT_EQ(apuntes(1), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = 1"), 3);
}

TEST_F(FacturasProvTest, AnInvoiceOrADueDateHeldByAnotherWorkstationKeepsTheEditFromOpening)
{
    const int id = guardada("F-1", 2);
    struct Caso {
        const char *tabla, *campos;
        QVariantList valores;
    };
    const Caso casos[] = {{"BD_FACPROVE", "IdFactura", {id}}, {"BD_VTOS", "IdVencimiento", {2}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tabla);
        OtroPuestoMaestro otro(settings);
        ASSERT_TRUE(otro.tomar(QLatin1String(c.tabla), QLatin1String(c.campos), c.valores));
        ficha = std::make_unique<TFormComprasFacturasFicha>();
        dialogs.answerMessage(ui::Answer::Ok, Ocupado);
        EXPECT_FALSE(ficha->Editar_Factura(id));
        otro.soltar();
    }
    // While this workstation edits, the other finds the invoice and its due dates held, until
    // the form closes.
    ficha = std::make_unique<TFormComprasFacturasFicha>();
    ASSERT_TRUE(ficha->Preparar_Editar(id));
    {
        OtroPuestoMaestro otro(settings);
        EXPECT_FALSE(otro.tomar(QStringLiteral("BD_FACPROVE"), QStringLiteral("IdFactura"), {id}));
        EXPECT_FALSE(otro.tomar(QStringLiteral("BD_VTOS"), QStringLiteral("IdVencimiento"), {1}));
        TFormComprasFacturasFicha suya;
        // The same workstation's second form is refused too: the edit is one at a time.
        dialogs.answerMessage(ui::Answer::Ok, Ocupado);
        EXPECT_FALSE(suya.Preparar_Editar(id));
    }
    ficha->reject();
    OtroPuestoMaestro otro(settings);
    EXPECT_TRUE(otro.tomar(QStringLiteral("BD_FACPROVE"), QStringLiteral("IdFactura"), {id}));
}

TEST_F(FacturasProvTest, ADueDatePaidOrAQuarterSettledWhileEditingRefusesTheSave)
{
    struct Caso {
        const char *que, *sql, *mensaje;
    };
    const Caso casos[] = {
        {"paid", "UPDATE BD_VTOS SET FlagPagado = TRUE WHERE IdVencimiento = 1",
         "Existen vencimientos pagados de esta factura. No puede modificarla. "},
        {"settled", "INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Debe, Haber) "
                    "VALUES (50, 1, 10, '2027-01-20', 0, 0)",
         "No puede modificar una factura con la fecha indicada. "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const int id = guardada("F-1", 2);
        ficha = std::make_unique<TFormComprasFacturasFicha>();
        ASSERT_TRUE(ficha->Preparar_Editar(id));
        // The new date lies after the settlement; the stored one does not.
        ficha->dtFecha->setDate(QDate(2027, 1, 25));
        importes(*ficha, "500", "0");
        banco(*ficha);
        {
            // Another workstation, on its own connection.
            auto otro = connect(settings);
            // Written straight into the database: the payment itself would wait for the lock.
            otro->execRaw(QString::fromUtf8(c.sql));
        }
        dialogs.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        ficha->bbAceptarClick();
        EXPECT_EQ(ficha->guardadas(), 0);
        EXPECT_EQ(RegistroFacturaProv::Leer(db(), id)->totalFactura, money("1210"));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdTipo = 'P'"), 2);
        ficha.reset();
        ejecutar("DELETE FROM BD_FACPROVE");
        ejecutar("DELETE FROM BD_DIARIO");
        ejecutar("DELETE FROM BD_VTOS");
    }
}

TEST_F(FacturasProvTest, TwoWorkstationsSavingGetDistinctNumbersAndTakenOnesAreTakenAgain)
{
    auto otro = connect(settings);
    RegistroFacturaProv suyo;
    const auto guardarOtro = [&] {
        FacturaProveedor f;
        f.refFactura = QStringLiteral("X-1");
        f.fechaFactura = QDate(2027, 1, 15);
        f.proveedor = 2;
        f.cuentaProveedor = QStringLiteral("4000002");
        f.cuentaContrapartida = QStringLiteral("6000001");
        f.baseImponible = f.totalFactura = f.cantidadPendiente = money("100");
        core::FilaVencimiento v;
        v.fecha = QDate(2027, 2, 14);
        v.importe = money("50");
        return suyo.Grabar(*otro, f, {v, v}, QStringLiteral("Áridos Miño"), false);
    };
    ficha->Preparar_Nuevo(false);
    rellenar(*ficha, "F-1", "1000", "21", "0", 3);
    int intentos = 0;
    if (db().engine() == db::Engine::PostgreSQL) {
        // Between taking this form's numbers and writing them: they are taken again.
        ficha->registro().trasNumerar = [&](db::Connection &, const FacturaProveedor &, int intento) {
            intentos = intento;
            if (intento == 1) {
                EXPECT_EQ(guardarOtro(), Resultado::Grabada);
            }
        };
    } else {
        // SQLite lets one writer at a time: the other saves first.
        EXPECT_EQ(guardarOtro(), Resultado::Grabada);
    }
    ficha->bbAceptarClick();
    ASSERT_EQ(ficha->guardadas(), 1);
    if (db().engine() == db::Engine::PostgreSQL) {
        EXPECT_EQ(intentos, 2);
    }
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT IdFactura) FROM BD_FACPROVE"), 2);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT IdAsientoFactura) FROM BD_FACPROVE"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 6);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT IdVencimiento) FROM BD_VTOS"), 5);
}

TEST_F(FacturasProvTest, NumbersTakenOnEveryAttemptTellTheUserAndWriteNothing)
{
    ficha->Preparar_Nuevo(false);
    rellenar(*ficha, "F-1", "1000", "21", "0", 1);
    int intentos = 0;
    ficha->registro().trasNumerar = [&](db::Connection &c, const FacturaProveedor &f, int intento) {
        intentos = intento;
        c.execute(db::SqlStatement("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, Debe, Haber) "
                                   "VALUES (:a, 1, 1, 0, 0)")
                      .bind(QStringLiteral("a"), f.idAsientoFactura));
    };
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("otros puestos estaban grabando facturas a la vez"));
    ficha->bbAceptarClick();
    EXPECT_EQ(intentos, RegistroFacturaProv::kIntentos);
    EXPECT_EQ(ficha->guardadas(), 0);
    EXPECT_TRUE(nadaEscrito());
}

TEST_F(FacturasProvTest, DeletingTakesEntryDueDatesAndRowTogetherUnlessPaidOrSettled)
{
    const int id = guardada("F-1", 2);
    const int otra = guardada("F-2", 1);
    ejecutar("UPDATE BD_VTOS SET FlagPagado = TRUE WHERE IdFactura = 2");
    EXPECT_EQ(RegistroFacturaProv::Eliminar(db(), otra), Resultado::Pagada);
    EXPECT_EQ(RegistroFacturaProv::Eliminar(db(), id), Resultado::Grabada);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACPROVE"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 1"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 2"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = 1"), 0);
    EXPECT_EQ(RegistroFacturaProv::Eliminar(db(), id), Resultado::Desaparecida);
    ejecutar("UPDATE BD_VTOS SET FlagPagado = FALSE");
    ejecutar("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Debe, Haber) "
             "VALUES (50, 1, 9, '2027-03-31', 0, 0)");
    EXPECT_EQ(RegistroFacturaProv::Eliminar(db(), otra), Resultado::TrimestreLiquidado);
    // A failure half-way leaves all three.
    ejecutar("DELETE FROM BD_DIARIO WHERE IdAsiento = 50");
    {
        FalloProvocado fallo(db(), QStringLiteral("BD_FACPROVE"), QStringLiteral("DELETE"), QStringLiteral("1 = 1"));
        EXPECT_THROW(RegistroFacturaProv::Eliminar(db(), otra), db::DbError);
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 2"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = 2"), 1);
}

} // namespace
} // namespace kuvo::test
