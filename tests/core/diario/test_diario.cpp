// The journal and the due dates of documents: numbers, entries, settled quarters, the
// schedule and its checks, the due-date writer.
#include "proyectofixture.h"

#include "core/diario/diario.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>

namespace kuvo::test {
namespace {

using db::SqlStatement;
using core::Diario;
using core::FilaVencimiento;

class DiarioTest : public ProyectoTest {
protected:
    int contar(const char *sql) { return db().scalar(SqlStatement(QString::fromLatin1(sql))).toInt(); }
    core::AsientoDiario asiento(int id, int tipo, const QDate &fecha)
    {
        core::AsientoDiario a{id, tipo, fecha, 7, QStringLiteral("1 / 12"), {}};
        a.apuntes = {{QStringLiteral("4300001"), QStringLiteral("Nra. Fra.: 1 / 12"), money("121"), Money()},
                     {QStringLiteral("7000001"), QStringLiteral("Cliente"), Money(), money("100")},
                     {QStringLiteral("4770000"), QStringLiteral("Cliente"), Money(), money("21")}};
        return a;
    }
    FilaVencimiento fila(const QDate &fecha, const char *importe)
    {
        FilaVencimiento f;
        f.fecha = fecha;
        f.importe = money(importe);
        return f;
    }
};

TEST_F(DiarioTest, AnEntryIsNumberedAfterTheHighestAndItsLinesOneByOne)
{
    Diario d(db());
    EXPECT_EQ(d.Siguiente_Asiento(), 1);
    d.Escribir_Asiento(asiento(5, 3, QDate(2026, 1, 31)));
    d.Escribir_Asiento(asiento(6, 1, QDate(2026, 2, 1)));
    EXPECT_EQ(d.Siguiente_Asiento(), 7);
    QSqlQuery q = db().exec(SqlStatement("SELECT IdApunte, TipoAsiento, FechaAsiento, Cuenta, Debe, Haber, Flag, "
                                         "IdProyecto, RefFactura FROM BD_DIARIO WHERE IdAsiento = 5 ORDER BY IdApunte"));
    const char *cuentas[] = {"4300001", "7000001", "4770000"};
    const char *debe[] = {"121", "0", "0"}, *haber[] = {"0", "100", "21"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), i + 1);
        EXPECT_EQ(q.value(1).toInt(), 3);
        EXPECT_EQ(db::values::toDate(q.value(2)), QDate(2026, 1, 31));
        EXPECT_EQ(q.value(3).toString(), QString::fromLatin1(cuentas[i]));
        EXPECT_EQ(db::values::toMoney(q.value(4)), money(debe[i]));
        EXPECT_EQ(db::values::toMoney(q.value(5)), money(haber[i]));
        EXPECT_FALSE(db::values::toBool(q.value(6)));
        EXPECT_EQ(q.value(7).toInt(), 7);
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("1 / 12"));
    }
    d.Borrar_Asiento(5);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 5"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 6"), 3);
}

TEST_F(DiarioTest, ADateIsInASettledQuarterOnOrBeforeAVatOrIrpfSettlement)
{
    Diario d(db());
    d.Escribir_Asiento(asiento(1, 10, QDate(2026, 3, 31)));
    d.Escribir_Asiento(asiento(2, 3, QDate(2026, 6, 30)));
    struct Caso {
        QDate fecha;
        bool liquidado;
    };
    for (const Caso &k : {Caso{QDate(2026, 3, 31), true}, Caso{QDate(2026, 1, 1), true}, Caso{QDate(2026, 4, 1), false}}) {
        SCOPED_TRACE(k.fecha.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(d.Trimestre_Liquidado(k.fecha), k.liquidado);
    }
    d.Escribir_Asiento(asiento(3, 9, QDate(2026, 6, 30)));
    EXPECT_TRUE(d.Trimestre_Liquidado(QDate(2026, 4, 1)));
}

TEST_F(DiarioTest, TheScheduleSplitsThePendingAmountEvery30DaysTheLastTakingTheRemainder)
{
    struct Caso {
        const char *que;
        const char *pendiente;
        int n;
        QDate fecha;
        QList<QDate> fechas;
        QStringList importes;
        QList<double> porcentajes;
    };
    const QDate enero(2025, 1, 31);
    const Caso casos[] = {
        {"three of 1000", "1000", 3, enero, {QDate(2025, 3, 2), QDate(2025, 4, 1), QDate(2025, 5, 1)},
         {"333.33", "333.33", "333.34"}, {33.33, 33.33, 33.33}},
        {"three of 100 from the end of January", "100", 3, enero,
         {QDate(2025, 3, 2), QDate(2025, 4, 1), QDate(2025, 5, 1)}, {"33.33", "33.33", "33.34"}, {33.33, 33.33, 33.34}},
        {"one", "121.5", 1, enero, {QDate(2025, 3, 2)}, {"121.5"}, {100}},
        {"two of an odd cent", "0.01", 2, enero, {QDate(2025, 3, 2), QDate(2025, 4, 1)}, {"0", "0.01"}, {0, 100}},
        {"nothing pending", "0", 3, enero, {}, {}, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        const auto filas = Diario::Calendario(money(k.pendiente), k.n, k.fecha, 3);
        ASSERT_TRUE(filas.has_value());
        ASSERT_EQ(filas->size(), k.fechas.size());
        for (int i = 0; i < filas->size(); ++i) {
            EXPECT_EQ((*filas)[i].fecha, k.fechas[i]);
            EXPECT_EQ((*filas)[i].importe, money(k.importes[i].toLatin1().constData()));
            EXPECT_DOUBLE_EQ((*filas)[i].porcentaje, k.porcentajes[i]);
            EXPECT_FALSE((*filas)[i].pagado);
            EXPECT_TRUE((*filas)[i].idBanco.isEmpty());
        }
        EXPECT_TRUE(Diario::Suma_Correcta(*filas, money(k.pendiente)));
        EXPECT_TRUE(Diario::Fechas_Correctas(*filas, k.fecha));
    }
    for (int n : {0, 4, -1})
        EXPECT_FALSE(Diario::Calendario(money("100"), n, enero, 3).has_value()) << n;
}

TEST_F(DiarioTest, TheChecksRefuseDatesOutOfOrderAndSumsOffByACent)
{
    const QDate f(2026, 1, 10);
    struct Caso {
        const char *que;
        QList<FilaVencimiento> filas;
        bool fechas, suma;
    };
    const Caso casos[] = {
        {"two on one date", {fila(f, "50"), fila(f, "50")}, true, true},
        {"one a day before the one before", {fila(f.addDays(5), "50"), fila(f.addDays(4), "50")}, false, true},
        {"the first before the invoice", {fila(f.addDays(-1), "100")}, false, true},
        {"a cent short", {fila(f, "50"), fila(f, "49.99")}, true, false},
        {"no schedule", {}, true, false},
        {"fractions of a cent count rounded", {fila(f, "50.004"), fila(f, "49.996")}, true, true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        EXPECT_EQ(Diario::Fechas_Correctas(k.filas, f), k.fechas);
        EXPECT_EQ(Diario::Suma_Correcta(k.filas, money("100")), k.suma);
    }
}

TEST_F(DiarioTest, TheDueDatesOfADocumentReplaceItsEarlierOnesAndNoOtherDocumentsOnes)
{
    Diario d(db());
    EXPECT_EQ(d.Siguiente_Vencimiento(), 1);
    core::DocumentoVencimientos doc;
    doc.idTipo = QStringLiteral("C");
    doc.idFactura = 4;
    doc.refFactura = QStringLiteral("2 / 9");
    doc.fechaFactura = QDate(2026, 1, 31);
    doc.cliente = 3;
    doc.cuentaCliente = QStringLiteral("4300003");
    doc.docPago = QStringLiteral("Recibo");
    doc.idProyecto = 7;
    doc.cobroPago = QStringLiteral("C");
    core::DocumentoVencimientos proveedor = doc;
    proveedor.idTipo = QStringLiteral("P");
    d.Escribir_Vencimientos(proveedor, {fila(QDate(2026, 3, 2), "10")}, 1);
    d.Escribir_Vencimientos(doc, {fila(QDate(2026, 3, 2), "10")}, 2);
    FilaVencimiento conBanco = fila(QDate(2026, 4, 1), "20");
    conBanco.idBanco = QStringLiteral("5720001");
    doc.aPagar = true;
    doc.cobroPago = QStringLiteral("P");
    d.Escribir_Vencimientos(doc, {fila(QDate(2026, 3, 2), "10"), conBanco}, d.Siguiente_Vencimiento());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = 4 AND IdTipo = 'P'"), 1);
    QSqlQuery q = db().exec(SqlStatement(
        "SELECT IdVencimiento, RefFactura, FechaFactura, FechaVencimiento, ImporteAPagar, ImporteACobrar, Cliente, "
        "Proveedor, CuentaCliente, CuentaBanco, DocPago, FlagPagado, IdAsiento, NumRecibos, IdProyecto, FlagCobroPago "
        "FROM BD_VTOS WHERE IdFactura = 4 AND IdTipo = 'C' ORDER BY IdVencimiento"));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 3 + i);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("2 / 9"));
        EXPECT_EQ(db::values::toDate(q.value(2)), QDate(2026, 1, 31));
        EXPECT_EQ(db::values::toDate(q.value(3)), i ? QDate(2026, 4, 1) : QDate(2026, 3, 2));
        EXPECT_EQ(db::values::toMoney(q.value(4)), money(i ? "20" : "10"));
        EXPECT_EQ(db::values::toMoney(q.value(5)), Money());
        EXPECT_EQ(q.value(6).toInt(), 3);
        EXPECT_EQ(q.value(7).toInt(), 0);
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("4300003"));
        EXPECT_EQ(q.value(9).toString(), i ? QStringLiteral("5720001") : QString());
        EXPECT_EQ(q.value(10).toString(), QStringLiteral("Recibo"));
        EXPECT_FALSE(db::values::toBool(q.value(11)));
        EXPECT_EQ(q.value(12).toInt(), 0);
        EXPECT_EQ(q.value(13).toString(), QStringLiteral("%1 de 2").arg(i + 1));
        EXPECT_EQ(q.value(14).toInt(), 7);
        EXPECT_EQ(q.value(15).toString(), QStringLiteral("P"));
    }
    EXPECT_FALSE(q.next());
}

TEST_F(DiarioTest, AnEntryReplacedKeepsItsNumberAndTakesTheNewLinesOnly)
{
    Diario d(db());
    d.Escribir_Asiento(asiento(5, 1, QDate(2026, 1, 31)));
    d.Escribir_Asiento(asiento(6, 1, QDate(2026, 1, 31)));
    core::AsientoDiario nuevo = asiento(5, 1, QDate(2026, 2, 3));
    nuevo.apuntes.removeLast();
    d.Reemplazar_Asiento(nuevo);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 5"), 2);
    EXPECT_EQ(db::values::toDate(db().scalar(SqlStatement("SELECT MIN(FechaAsiento) FROM BD_DIARIO WHERE IdAsiento = 5"))),
              QDate(2026, 2, 3));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 6"), 3);
}

TEST_F(DiarioTest, AnInitialPaymentAddsTheThirdPartysLineAndTheBanksTheOtherWay)
{
    struct Caso {
        bool terceroAlDebe;
        const char *debeTercero, *haberTercero, *debeBanco, *haberBanco;
    };
    for (const Caso &c : {Caso{true, "50", "0", "0", "50"}, Caso{false, "0", "50", "50", "0"}}) {
        SCOPED_TRACE(c.terceroAlDebe);
        core::AsientoDiario a = asiento(1, 1, QDate(2026, 1, 31));
        Diario::Anadir_Pago_Inicial(a, money("50"), QStringLiteral("4000001"), QStringLiteral("Pago"),
                                    QStringLiteral("5720001"), QStringLiteral("Banco"), c.terceroAlDebe);
        ASSERT_EQ(a.apuntes.size(), 5);
        EXPECT_EQ(a.apuntes[3].cuenta, QStringLiteral("4000001"));
        EXPECT_EQ(a.apuntes[3].concepto, QStringLiteral("Pago"));
        EXPECT_EQ(a.apuntes[3].debe, money(c.debeTercero));
        EXPECT_EQ(a.apuntes[3].haber, money(c.haberTercero));
        EXPECT_EQ(a.apuntes[4].cuenta, QStringLiteral("5720001"));
        EXPECT_EQ(a.apuntes[4].concepto, QStringLiteral("Banco"));
        EXPECT_EQ(a.apuntes[4].debe, money(c.debeBanco));
        EXPECT_EQ(a.apuntes[4].haber, money(c.haberBanco));
    }
}

TEST_F(DiarioTest, ADocumentsDueDatesAreReadBackByDateWithTheirBankAndPaidMark)
{
    Diario d(db());
    db().execute(SqlStatement("INSERT INTO BD_BANCS (NREG, NOM, NCONTABLE) VALUES (1, 'Caja d''Ourense', '5720001')"));
    core::DocumentoVencimientos doc;
    doc.idTipo = QStringLiteral("P");
    doc.idFactura = 4;
    doc.fechaFactura = QDate(2026, 1, 31);
    doc.aPagar = true;
    FilaVencimiento conBanco = fila(QDate(2026, 3, 2), "30");
    conBanco.idBanco = QStringLiteral("5720001");
    d.Escribir_Vencimientos(doc, {fila(QDate(2026, 4, 1), "70"), conBanco}, 1);
    EXPECT_FALSE(d.Hay_Vencimientos_Pagados(4, QStringLiteral("P")));
    db().execute(SqlStatement("UPDATE BD_VTOS SET FlagPagado = TRUE WHERE IdVencimiento = 1"));
    EXPECT_TRUE(d.Hay_Vencimientos_Pagados(4, QStringLiteral("P")));
    EXPECT_FALSE(d.Hay_Vencimientos_Pagados(4, QStringLiteral("C")));
    const QList<FilaVencimiento> filas = d.Leer_Vencimientos(4, QStringLiteral("P"), true, money("100"));
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].fecha, QDate(2026, 3, 2));
    EXPECT_EQ(filas[0].importe, money("30"));
    EXPECT_DOUBLE_EQ(filas[0].porcentaje, 30);
    EXPECT_FALSE(filas[0].pagado);
    EXPECT_EQ(filas[0].nombreBanco, QStringLiteral("5720001 - Caja d'Ourense"));
    EXPECT_EQ(filas[1].importe, money("70"));
    EXPECT_TRUE(filas[1].pagado);
    EXPECT_TRUE(filas[1].nombreBanco.isEmpty());
    // Read as the other direction: the amounts to collect, none here.
    EXPECT_EQ(d.Leer_Vencimientos(4, QStringLiteral("P"), false, money("100"))[0].importe, Money());
}

TEST_F(DiarioTest, WhatIsWrittenGoesWithTheCallersTransaction)
{
    Diario d(db());
    try {
        db::Transaction tx(db());
        d.Escribir_Asiento(asiento(1, 3, QDate(2026, 1, 31)));
        core::DocumentoVencimientos doc;
        doc.idTipo = QStringLiteral("C");
        doc.idFactura = 1;
        d.Escribir_Vencimientos(doc, {fila(QDate(2026, 3, 2), "10")}, 1);
        throw std::runtime_error("fallo");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS"), 0);
}

} // namespace
} // namespace kuvo::test
