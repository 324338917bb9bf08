/*
 * Registers a customer invoice with its journal entry, its due dates and the link from the
 * certification it bills, and reads it back. Registrar runs intento under a retry: each attempt
 * checks the certification and the quarter, takes the next free numbers, writes the invoice, entry
 * and due dates, and links the certification last. A number taken meanwhile by another workstation
 * shows up as a unique violation and leads to a new attempt. The caller's invoice keeps the
 * assigned numbers only on success.
 */
#include "certification/facturas/registrofactura.h"

#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>

#include <algorithm>

namespace kuvo::certification {
namespace {

using db::SqlStatement;

// The certification got its invoice from another workstation meanwhile: the attempt rolls back.
struct CertificacionYaRegistrada {};

Money centimos(Money m) { return Money::fromDouble(core::RedondearValor(QVariant::fromValue(m), 100)); }

// `existe` tells a certification that is not there from one without an invoice; the returned text
// is empty in the first case.
QString certificacionRegistrada(db::Connection &c, int idProyect, int idCertificacio, bool &existe)
{
    SqlStatement s("SELECT DocumentId FROM CERTMASTER WHERE IDPROYECT = :p AND IDCERTIFICACIO = :i");
    const QVariant v = c.scalar(s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("i"), idCertificacio));
    existe = v.isValid();
    return existe ? db::values::toString(v) : QString();
}

} // namespace

// The last value is false for these fixed accounts and true for those read from BD_SUBCUENTAS. A
// credit note has a single one.
QList<CuentaContrapartida> RegistroFactura::Cuentas_Fijas(bool abono)
{
    if (abono)
        return {{QLatin1String(cuentas::AbonosDevoluciones), tr("Abonos por devoluciones de ventas", "IDS_14"), false}};
    return {{QStringLiteral("7000001"), tr("Ingresos por obras en curso"), false},
            {QStringLiteral("7000002"), tr("Ingresos por obras terminadas"), false},
            {QStringLiteral("7050001"), tr("Ingresos por prestación de servicios"), false},
            {QStringLiteral("7500001"), tr("Otros ingresos de gestión"), false},
            {QStringLiteral("7600001"), tr("Ingresos financieros"), false}};
}

QList<CuentaContrapartida> RegistroFactura::Cuentas_Contrapartida(db::Connection &c, bool abono)
{
    QList<CuentaContrapartida> lista = Cuentas_Fijas(abono);
    SqlStatement s("SELECT CUENTA, DESCRIPCION FROM BD_SUBCUENTAS WHERE USUARIO = TRUE AND TIPOCUENTA = :t");
    QSqlQuery q = c.exec(s.bind(QStringLiteral("t"), abono ? kTipoCuentaAbonos : kTipoCuentaFacturas));
    while (q.next())
        lista.append({db::values::toString(q.value(0)).trimmed(), db::values::toString(q.value(1)).trimmed(), true});
    // Sorted by the text shown. The sort is stable, so with equal texts a fixed account stays
    // ahead of a user's own, which was appended later.
    std::stable_sort(lista.begin(), lista.end(), [](const CuentaContrapartida &a, const CuentaContrapartida &b) {
        return a.texto() < b.texto();
    });
    return lista;
}

// For an invoice of 1000 plus 210 VAT: customer 1210 on the debit side, revenue 1000 and VAT 210
// on the credit side. Withholding has no line of its own, so the entry balances only if the total
// is base plus VAT.
core::AsientoDiario RegistroFactura::Asiento(const FacturaCliente &f, const QString &nombreCliente)
{
    core::AsientoDiario a;
    a.idAsiento = f.idAsientoFactura;
    a.tipoAsiento = 3;
    a.fecha = f.fechaFactura;
    a.idProyecto = f.proyecto;
    a.refFactura = f.refFactura;
    // The customer's line refers to the document, the other two to the customer.
    const QString contra = tr("Cliente: ", "IDS_90") + f.cuentaCliente + tr(" - ", "IDS_5") + nombreCliente;
    const QString propio = f.flagAbono ? tr("Nro. Abono: ", "IDS_78") + f.refFactura : tr("Nra. Fra.: ", "IDS_74") + f.refFactura;
    const QString iva = QLatin1String(f.flagAbono ? cuentas::IvaDevoluciones : cuentas::IvaRepercutido);
    // An invoice charges the customer and credits revenue and VAT; a credit note the reverse.
    const auto apunte = [&](const QString &cuenta, const QString &concepto, Money importe, bool alDebe) {
        // The text is cut to 75 characters, as a long customer name could exceed them. Both sides
        // start at zero and just one is filled; a credit note swaps the sides, not the sign.
        core::ApunteDiario ap{cuenta, concepto.left(75), Money(), Money()};
        (alDebe ? ap.debe : ap.haber) = importe;
        return ap;
    };
    a.apuntes << apunte(f.cuentaCliente, propio, f.totalFactura, !f.flagAbono)
              << apunte(f.cuentaContrapartida, contra, f.baseImponible, f.flagAbono)
              << apunte(iva, contra, f.totalIva, f.flagAbono);
    return a;
}

// `f` is both input and output: it comes back with its numbers when the result is Registrada, and
// as it was passed in for any other result or error.
RegistroFactura::Resultado RegistroFactura::Registrar(db::Connection &c, FacturaCliente &f,
                                                      const QList<core::FilaVencimiento> &vencimientos,
                                                      int idCertificacio, const QString &nombreCliente)
{
    const FacturaCliente antes = f;
    int numero = 0;
    try {
        const Resultado r = db::retryOnUniqueViolation(c, kIntentos, [&] {
            // An attempt that failed has already changed the numbers and shortened the
            // description, so the next one starts from the caller's data.
            f = antes;
            return intento(c, f, vencimientos, idCertificacio, nombreCliente, ++numero);
        });
        // These results come from the checks at the start of intento, before anything was written.
        if (r != Resultado::Registrada)
            f = antes;
        return r;
    } catch (const CertificacionYaRegistrada &) {
        f = antes;
        return Resultado::YaRegistrada;
    } catch (const db::DbError &e) {
        f = antes;
        // A unique violation that gets this far means that the attempts ran out. Other database
        // errors go on to the caller.
        if (e.kind() == db::ErrorKind::UniqueViolation)
            return Resultado::Agotado;
        throw;
    }
}

// One attempt, counted from 1 in `numero`. The checks come before the first write, so they can
// simply return; once rows are written, only an exception may end it early.
RegistroFactura::Resultado RegistroFactura::intento(db::Connection &c, FacturaCliente &f,
                                                    const QList<core::FilaVencimiento> &vencimientos,
                                                    int idCertificacio, const QString &nombreCliente, int numero)
{
    // Checked again here: another workstation may have registered it or settled the quarter.
    const bool conCertificacion = f.proyecto != 0 && idCertificacio != 0;
    if (conCertificacion) {
        bool existe = false;
        const QString documento = certificacionRegistrada(c, f.proyecto, idCertificacio, existe);
        // A certification that no longer exists is answered like one already invoiced: there is
        // nothing left to bill.
        if (!existe || db::values::toInt(documento) != 0)
            return Resultado::YaRegistrada;
    }
    core::Diario diario(c);
    if (diario.Trimestre_Liquidado(f.fechaFactura))
        return Resultado::TrimestreLiquidado;

    // Reading the maximum reserves nothing: two workstations that both see 41 will both try 42,
    // and the one that loses repeats the attempt. MAX over an empty table is null, and numbering
    // then starts at 1.
    const QVariant mayor = c.scalar(SqlStatement("SELECT MAX(IdFactura) FROM BD_FACCLIEN"));
    f.idFactura = mayor.isValid() && !mayor.isNull() ? db::values::toInt(mayor) + 1 : 1;
    f.idAsientoFactura = diario.Siguiente_Asiento();
    const int primerVencimiento = diario.Siguiente_Vencimiento();
    f.numVencimientos = int(vencimientos.size());
    // An invoice is registered without an initial payment, whatever the caller had set.
    f.pagoInicial = Money();
    f.cuentaPagoInicial.clear();
    f.descContrapartida = f.descContrapartida.left(30);
    // Optional hook between choosing the numbers and the first write, the moment at which another
    // workstation could take them.
    if (trasNumerar)
        trasNumerar(c, f, numero);

    // Columns and placeholders run in the same order, 23 of each; a new column needs its name, its
    // placeholder and its bind.
    SqlStatement fila(
        "INSERT INTO BD_FACCLIEN (IdFactura, RefFactura, FechaFactura, Proyecto, Cliente, CuentaCliente, "
        "CuentaContrapartida, DescContrapartida, Concepto, BaseImponible, Iva, TotalIva, Irpf, TotalIrpf, TotalFactura, "
        "FormaPago, DocPago, PagoInicial, CuentaPagoInicial, CantidadPendiente, NumVencimientos, IdAsientoFactura, "
        "FlagAbono) VALUES (:id, :ref, :fecha, :proy, :cli, :ccli, :contra, :desc, :concepto, :base, :iva, :tiva, :irpf, "
        ":tirpf, :total, :fpago, :dpago, :inicial, :cinicial, :pte, :nvto, :asiento, :abono)");
    const auto dinero = [](Money m) { return QVariant::fromValue(m); };
    fila.bind(QStringLiteral("id"), f.idFactura).bind(QStringLiteral("ref"), f.refFactura);
    fila.bind(QStringLiteral("fecha"), f.fechaFactura).bind(QStringLiteral("proy"), f.proyecto);
    fila.bind(QStringLiteral("cli"), f.cliente).bind(QStringLiteral("ccli"), f.cuentaCliente);
    fila.bind(QStringLiteral("contra"), f.cuentaContrapartida).bind(QStringLiteral("desc"), f.descContrapartida);
    fila.bind(QStringLiteral("concepto"), f.concepto).bind(QStringLiteral("base"), dinero(f.baseImponible));
    fila.bind(QStringLiteral("iva"), dinero(f.iva)).bind(QStringLiteral("tiva"), dinero(f.totalIva));
    fila.bind(QStringLiteral("irpf"), dinero(f.irpf)).bind(QStringLiteral("tirpf"), dinero(f.totalIrpf));
    fila.bind(QStringLiteral("total"), dinero(f.totalFactura)).bind(QStringLiteral("fpago"), f.formaPago);
    fila.bind(QStringLiteral("dpago"), f.docPago).bind(QStringLiteral("inicial"), dinero(f.pagoInicial));
    fila.bind(QStringLiteral("cinicial"), f.cuentaPagoInicial).bind(QStringLiteral("pte"), dinero(f.cantidadPendiente));
    fila.bind(QStringLiteral("nvto"), f.numVencimientos).bind(QStringLiteral("asiento"), f.idAsientoFactura);
    fila.bind(QStringLiteral("abono"), f.flagAbono);
    c.execute(fila);

    // Follows the numbering, since the entry carries idAsientoFactura, the number just stored in
    // the invoice row.
    diario.Escribir_Asiento(Asiento(f, nombreCliente));

    core::DocumentoVencimientos doc;
    doc.idTipo = QStringLiteral("C");
    doc.idFactura = f.idFactura;
    doc.refFactura = f.refFactura;
    doc.fechaFactura = f.fechaFactura;
    // A credit note is money owed to the customer, so its due dates are payments, "P", instead of
    // collections, "C". idTipo stays "C" for both.
    doc.aPagar = f.flagAbono;
    doc.cliente = f.cliente;
    doc.cuentaCliente = f.cuentaCliente;
    doc.docPago = f.docPago;
    doc.idProyecto = f.proyecto;
    doc.cobroPago = f.flagAbono ? QStringLiteral("P") : QStringLiteral("C");
    doc.de = tr(" de ", "IDS_143");
    // Stored in cents, as the schedule was checked to add up.
    QList<core::FilaVencimiento> filas = vencimientos;
    for (core::FilaVencimiento &v : filas)
        v.importe = centimos(v.importe);
    diario.Escribir_Vencimientos(doc, filas, primerVencimiento);

    if (conCertificacion) {
        // The condition on DocumentId repeats the first check within the write itself: if another
        // workstation linked the certification in between, no row changes.
        SqlStatement enlace("UPDATE CERTMASTER SET DocumentId = :d WHERE IDPROYECT = :p AND IDCERTIFICACIO = :i "
                            "AND COALESCE(DocumentId, 0) = 0");
        enlace.bind(QStringLiteral("d"), f.idFactura).bind(QStringLiteral("p"), f.proyecto);
        // Thrown rather than returned, because the invoice, its entry and its due dates are
        // already written and have to be rolled back. Registrar turns it into YaRegistrada.
        if (c.execute(enlace.bind(QStringLiteral("i"), idCertificacio)) != 1)
            throw CertificacionYaRegistrada{};
    }
    return Resultado::Registrada;
}

// Values are taken by position: 4 and 5 are Cliente and CuentaCliente, and Leer_Datos_Factura
// receives the same list, so the order of the columns must not change on its own. A shorter row,
// as when the invoice does not exist, gives nullopt.
std::optional<FacturaCliente> RegistroFactura::Leer(db::Connection &c, int idFactura)
{
    SqlStatement s("SELECT IdFactura, RefFactura, FechaFactura, Proyecto, Cliente, CuentaCliente, CuentaContrapartida, "
                   "DescContrapartida, Concepto, BaseImponible, Iva, TotalIva, Irpf, TotalIrpf, TotalFactura, FormaPago, "
                   "DocPago, PagoInicial, CuentaPagoInicial, CantidadPendiente, NumVencimientos, IdAsientoFactura, "
                   "FlagAbono FROM BD_FACCLIEN WHERE IdFactura = :id");
    const QVariantList v = c.firstRow(s.bind(QStringLiteral("id"), idFactura));
    if (v.size() < 23)
        return std::nullopt;
    using namespace db::values;
    FacturaCliente f;
    core::Leer_Datos_Factura(v, f);
    f.cliente = toInt(v[4]);
    f.cuentaCliente = toString(v[5]).trimmed();
    return f;
}

// Asks with the same type and direction that intento stored: "C", and to be paid when it is a
// credit note.
QList<core::FilaVencimiento> RegistroFactura::Leer_Vencimientos(db::Connection &c, const FacturaCliente &f)
{
    return core::Diario(c).Leer_Vencimientos(f.idFactura, QStringLiteral("C"), f.flagAbono, f.cantidadPendiente);
}

} // namespace kuvo::certification
