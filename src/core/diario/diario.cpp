/*
 * Stores journal entries and invoice due dates through the connection it is given, and works out
 * and checks the schedules behind those due dates. A schedule from Calendario, or one edited by
 * the user, can pass through Fechas_Correctas and Suma_Correcta before Escribir_Vencimientos
 * replaces the stored rows. The next numbers are read from the tables and not reserved, so rows
 * must be written before another number is asked for.
 */
#include "core/diario/diario.h"

#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"

#include <QSqlQuery>

#include <limits>

namespace kuvo::core {
namespace {

constexpr int kDiasPorVencimiento = 30;

int siguiente(db::Connection &c, const char *sql)
{
    const QVariant v = c.scalar(db::SqlStatement(sql));
    // MAX over an empty table still returns a row, holding NULL, so numbering starts at 1. With 41
    // as the highest number the result is 42.
    if (v.isNull() || !v.isValid())
        return 1;
    const int mayor = db::values::toInt(v);
    // Adding 1 to the largest int would overflow, which is undefined in C++, so this stops before
    // the sum.
    if (mayor == std::numeric_limits<int>::max())
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("No number above the highest."));
    return mayor + 1;
}

Money centimos(Money m)
{
    return Money::fromDouble(RedondearValor(QVariant::fromValue(m), 100));
}

} // namespace

int Diario::Siguiente_Asiento()
{
    return siguiente(m_c, "SELECT MAX(IdAsiento) FROM BD_DIARIO");
}

// An entry without lines writes nothing, so Siguiente_Asiento would then give out the same number
// again.
void Diario::Escribir_Asiento(const AsientoDiario &a)
{
    int linea = 0;
    for (const ApunteDiario &ap : a.apuntes) {
        db::SqlStatement s("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Cuenta, Concepto, "
                           "Debe, Haber, Flag, IdProyecto, RefFactura) VALUES (:a, :n, :t, :f, :c, :co, :d, :h, FALSE, "
                           ":p, :r)");
        s.bind(QStringLiteral("a"), a.idAsiento).bind(QStringLiteral("n"), ++linea).bind(QStringLiteral("t"), a.tipoAsiento);
        s.bind(QStringLiteral("f"), a.fecha).bind(QStringLiteral("c"), ap.cuenta).bind(QStringLiteral("co"), ap.concepto);
        s.bind(QStringLiteral("d"), QVariant::fromValue(ap.debe)).bind(QStringLiteral("h"), QVariant::fromValue(ap.haber));
        s.bind(QStringLiteral("p"), a.idProyecto).bind(QStringLiteral("r"), a.refFactura);
        m_c.execute(s);
    }
}

void Diario::Borrar_Asiento(int idAsiento)
{
    db::SqlStatement s("DELETE FROM BD_DIARIO WHERE IdAsiento = :a");
    m_c.execute(s.bind(QStringLiteral("a"), idAsiento));
}

void Diario::Reemplazar_Asiento(const AsientoDiario &asiento)
{
    // The delete must come first: it matches on IdAsiento alone and would otherwise remove the new
    // lines too. It also clears leftovers when an entry shrinks, say from 4 lines to 3.
    Borrar_Asiento(asiento.idAsiento);
    Escribir_Asiento(asiento);
}

void Diario::Anadir_Pago_Inicial(AsientoDiario &a, Money pago, const QString &cuentaTercero,
                                 const QString &conceptoTercero, const QString &cuentaBanco,
                                 const QString &conceptoBanco, bool terceroAlDebe)
{
    // Both lines start at zero on both sides, and the payment then goes on opposite sides, which
    // keeps the entry balanced. With a payment of 100 and terceroAlDebe set, the third party gets
    // 100 in debe and the bank 100 in haber.
    ApunteDiario tercero{cuentaTercero, conceptoTercero, Money(), Money()};
    ApunteDiario banco{cuentaBanco, conceptoBanco, Money(), Money()};
    (terceroAlDebe ? tercero.debe : tercero.haber) = pago;
    (terceroAlDebe ? banco.haber : banco.debe) = pago;
    a.apuntes << tercero << banco;
}

// Borrar_Vencimientos and Escribir_Vencimientos delete paid rows as well, so a caller that must
// keep payments has to ask here first.
bool Diario::Hay_Vencimientos_Pagados(int idFactura, const QString &idTipo)
{
    db::SqlStatement s("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = :t AND FlagPagado = TRUE");
    return db::values::toInt(m_c.scalar(s.bind(QStringLiteral("f"), idFactura).bind(QStringLiteral("t"), idTipo))) > 0;
}

QList<FilaVencimiento> Diario::Leer_Vencimientos(int idFactura, const QString &idTipo, bool aPagar, Money pendiente)
{
    db::SqlStatement s("SELECT FechaVencimiento, ImporteAPagar, ImporteACobrar, FlagPagado, CuentaBanco FROM BD_VTOS "
                       "WHERE IdFactura = :f AND IdTipo = :t ORDER BY FechaVencimiento, IdVencimiento");
    QList<FilaVencimiento> filas;
    QSqlQuery q = m_c.exec(s.bind(QStringLiteral("f"), idFactura).bind(QStringLiteral("t"), idTipo));
    while (q.next()) {
        FilaVencimiento v;
        v.fecha = db::values::toDate(q.value(0));
        // Escribir_Vencimientos fills one of the two amount columns and puts zero in the other, so
        // aPagar must be the same as when the rows were written, or the amounts read as zero.
        v.importe = db::values::toMoney(q.value(aPagar ? 1 : 2));
        v.porcentaje = Porcentaje(v.importe, pendiente);
        v.pagado = db::values::toBool(q.value(3));
        v.idBanco = db::values::toString(q.value(4)).trimmed();
        filas << v;
    }
    // The bank names are looked up once the due dates have been read to the end, with one query
    // per row that has a bank. A row without a bank keeps an empty nombreBanco.
    for (FilaVencimiento &v : filas) {
        if (v.idBanco.isEmpty())
            continue;
        db::SqlStatement banco("SELECT NOM FROM BD_BANCS WHERE NCONTABLE = :b");
        v.nombreBanco = v.idBanco + QStringLiteral(" - ")
                        + db::values::toString(m_c.scalar(banco.bind(QStringLiteral("b"), v.idBanco))).trimmed();
    }
    return filas;
}

void Diario::Borrar_Vencimientos(int idFactura, const QString &idTipo)
{
    db::SqlStatement s("DELETE FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = :t");
    m_c.execute(s.bind(QStringLiteral("f"), idFactura).bind(QStringLiteral("t"), idTipo));
}

bool Diario::Trimestre_Liquidado(const QDate &fecha)
{
    // There is no upper date limit, so a settlement of a later quarter counts too. For a document
    // of 15 May, an entry of type 9 dated 30 June gives true, while one dated 31 March does not.
    db::SqlStatement s("SELECT COUNT(*) FROM BD_DIARIO WHERE (TipoAsiento = 9 OR TipoAsiento = 10) AND FechaAsiento >= :f");
    return db::values::toInt(m_c.scalar(s.bind(QStringLiteral("f"), fecha))) > 0;
}

double Diario::Porcentaje(Money importe, Money pendiente)
{
    // With nothing pending there is no base for a share, and the division below would be by zero.
    // Otherwise 50 of 200 gives 25, and 1 of 3 gives 33.33.
    if (pendiente.isZero())
        return 0;
    return RedondearValor(importe.toDouble() / pendiente.toDouble() * 100, 100);
}

std::optional<QList<FilaVencimiento>> Diario::Calendario(Money pendiente, int n, const QDate &fecha, int limite)
{
    // This test comes before the range check, so an invoice with nothing pending gets an empty
    // schedule even when n is 0. nullopt is left to mean a count out of range.
    if (pendiente.isZero())
        return QList<FilaVencimiento>();
    if (n < 1 || n > limite)
        return std::nullopt;
    QList<FilaVencimiento> filas;
    const Money parte = Money::fromDouble(RedondearValor(pendiente.toDouble() / n, 100));
    Money repartido;
    for (int k = 1; k <= n; ++k) {
        FilaVencimiento f;
        // Widening to qint64 before the product keeps it from overflowing an int when n is large.
        f.fecha = fecha.addDays(qint64(kDiasPorVencimiento) * k);
        // The last row takes what the rounded parts leave over, so the rows add up to the pending
        // amount. For 100 in 3 the amounts are 33.33, 33.33 and 33.34.
        f.importe = k < n ? parte : pendiente - repartido;
        repartido += f.importe;
        f.porcentaje = Porcentaje(f.importe, pendiente);
        filas << f;
    }
    return filas;
}

bool Diario::Fechas_Correctas(const QList<FilaVencimiento> &filas, const QDate &fechaFactura)
{
    QDate anterior = fechaFactura;
    for (const FilaVencimiento &f : filas) {
        // Equal dates pass, and so does a first due date on the invoice date itself. After a row
        // of 10 April, one of 9 April fails, as does an invalid date anywhere. An empty list is
        // correct.
        if (!f.fecha.isValid() || f.fecha < anterior)
            return false;
        anterior = f.fecha;
    }
    return true;
}

bool Diario::Suma_Correcta(const QList<FilaVencimiento> &filas, Money pendiente)
{
    Money suma;
    for (const FilaVencimiento &f : filas)
        suma += centimos(f.importe);
    // The comparison has no tolerance: three rows of 33.33 make 99.99 and fail against 100. Only
    // the rows are rounded, so pendiente must already be in whole cents. An empty list passes only
    // when nothing is pending, which agrees with Calendario.
    return suma == pendiente;
}

int Diario::Siguiente_Vencimiento()
{
    return siguiente(m_c, "SELECT MAX(IdVencimiento) FROM BD_VTOS");
}

// All the document's earlier rows go first, paid ones included, and the new ones are stored as
// unpaid whatever their pagado says. With an empty list only the delete remains.
void Diario::Escribir_Vencimientos(const DocumentoVencimientos &doc, const QList<FilaVencimiento> &filas, int primero)
{
    db::SqlStatement borrar("DELETE FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = :t");
    m_c.execute(borrar.bind(QStringLiteral("f"), doc.idFactura).bind(QStringLiteral("t"), doc.idTipo));
    int posicion = 0;
    for (const FilaVencimiento &f : filas) {
        ++posicion;
        db::SqlStatement s(
            "INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, RefFactura, FechaFactura, FechaVencimiento, "
            "ImporteAPagar, ImporteACobrar, Cliente, Proveedor, CuentaCliente, CuentaProveedor, CuentaBanco, DocPago, "
            "FlagPagado, IdAsiento, NumRecibos, IdProyecto, FlagCobroPago) VALUES (:id, :tipo, :fact, :ref, :ffac, :fvto, "
            ":pagar, :cobrar, :cli, :prov, :ccli, :cprov, :banco, :doc, FALSE, 0, :recibo, :proy, :cp)");
        const QVariant importe = QVariant::fromValue(f.importe), cero = QVariant::fromValue(Money());
        // posicion already starts at 1, hence the minus 1: with primero 40, three rows get 40, 41
        // and 42.
        s.bind(QStringLiteral("id"), primero + posicion - 1).bind(QStringLiteral("tipo"), doc.idTipo);
        s.bind(QStringLiteral("fact"), doc.idFactura).bind(QStringLiteral("ref"), doc.refFactura);
        s.bind(QStringLiteral("ffac"), doc.fechaFactura).bind(QStringLiteral("fvto"), f.fecha);
        // The side that does not apply gets zero, not NULL, so both amount columns hold a value.
        s.bind(QStringLiteral("pagar"), doc.aPagar ? importe : cero).bind(QStringLiteral("cobrar"), doc.aPagar ? cero : importe);
        s.bind(QStringLiteral("cli"), doc.cliente).bind(QStringLiteral("prov"), doc.proveedor);
        s.bind(QStringLiteral("ccli"), doc.cuentaCliente).bind(QStringLiteral("cprov"), doc.cuentaProveedor);
        s.bind(QStringLiteral("banco"), f.idBanco).bind(QStringLiteral("doc"), doc.docPago);
        // The receipt number is the row's place and the row count around the joining text, for
        // example "1 de 3".
        s.bind(QStringLiteral("recibo"), QString::number(posicion) + doc.de + QString::number(filas.size()));
        s.bind(QStringLiteral("proy"), doc.idProyecto).bind(QStringLiteral("cp"), doc.cobroPago);
        m_c.execute(s);
    }
}

// Values are taken by position, so the query's column order is part of the contract, and v must
// hold at least 23 values because index 22 is read.
void Leer_Datos_Factura(const QVariantList &v, DatosFactura &f)
{
    using namespace db::values;
    const auto texto = [&](int i) { return toString(v[i]).trimmed(); };
    f.idFactura = toInt(v[0]);
    f.refFactura = texto(1);
    f.fechaFactura = toDate(v[2]);
    f.proyecto = toInt(v[3]);
    // Positions 4 and 5, the party and its account, are passed over because DatosFactura has no
    // members for them.
    f.cuentaContrapartida = texto(6);
    f.descContrapartida = texto(7);
    f.concepto = texto(8);
    f.baseImponible = toMoney(v[9]);
    f.iva = toMoney(v[10]);
    f.totalIva = toMoney(v[11]);
    f.irpf = toMoney(v[12]);
    f.totalIrpf = toMoney(v[13]);
    f.totalFactura = toMoney(v[14]);
    f.formaPago = texto(15);
    f.docPago = texto(16);
    f.pagoInicial = toMoney(v[17]);
    f.cuentaPagoInicial = texto(18);
    f.cantidadPendiente = toMoney(v[19]);
    f.numVencimientos = toInt(v[20]);
    f.idAsientoFactura = toInt(v[21]);
    f.flagAbono = toBool(v[22]);
}

} // namespace kuvo::core
