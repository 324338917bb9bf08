/*
 * Stores, reads, deletes and locks supplier invoices together with their journal entry and their
 * due dates. Grabar repeats intento when a number clashes with another workstation's, and intento
 * checks the state again, assigns numbers, then writes the invoice, the entry and the due dates in
 * that order. Rules that can refuse an operation come back as a Resultado, while database faults
 * stay exceptions. Columns and values are matched by position, so the column list, valores and
 * Leer have to change together. BloqueoFacturaProv holds the row locks for as long as the object
 * lives.
 */
#include "purchasing/facturas/registrofacturaprov.h"

#include "core/datos/rutinasdatos.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace kuvo::purchasing {
namespace {

using db::SqlStatement;

// Marks the due dates of supplier invoices in BD_VTOS. An invoice number alone does not pick them
// out there, so each lookup passes this type as well.
const QString kTipo = QStringLiteral("P");

// The row's columns in the table's order, named alike in the statements and their parameters.
const QStringList &columnas()
{
    // The order is relied on elsewhere: valores lists its values in the same sequence, escritura
    // expects IdFactura first, and Leer takes the supplier from positions 4 and 5.
    static const QStringList c{
        QStringLiteral("IdFactura"),       QStringLiteral("RefFactura"),        QStringLiteral("FechaFactura"),
        QStringLiteral("Proyecto"),        QStringLiteral("Proveedor"),         QStringLiteral("CuentaProveedor"),
        QStringLiteral("CuentaContrapartida"), QStringLiteral("DescContrapartida"), QStringLiteral("Concepto"),
        QStringLiteral("BaseImponible"),   QStringLiteral("Iva"),               QStringLiteral("TotalIva"),
        QStringLiteral("Irpf"),            QStringLiteral("TotalIrpf"),         QStringLiteral("TotalFactura"),
        QStringLiteral("FormaPago"),       QStringLiteral("DocPago"),           QStringLiteral("PagoInicial"),
        QStringLiteral("CuentaPagoInicial"), QStringLiteral("CantidadPendiente"), QStringLiteral("NumVencimientos"),
        QStringLiteral("IdAsientoFactura"), QStringLiteral("FlagAbono")};
    return c;
}

QVariantList valores(const FacturaProveedor &f)
{
    const auto m = [](Money x) { return QVariant::fromValue(x); };
    // One value for each of the 23 columns, in the same order. A value out of place would be
    // stored under another column's name without any complaint here.
    return {f.idFactura,       f.refFactura,         f.fechaFactura,         f.proyecto,          f.proveedor,
            f.cuentaProveedor, f.cuentaContrapartida, f.descContrapartida,   f.concepto,          m(f.baseImponible),
            m(f.iva),          m(f.totalIva),         m(f.irpf),             m(f.totalIrpf),      m(f.totalFactura),
            f.formaPago,       f.docPago,             m(f.pagoInicial),      f.cuentaPagoInicial, m(f.cantidadPendiente),
            f.numVencimientos, f.idAsientoFactura,    f.flagAbono};
}

// INSERT of a new row or UPDATE of an edited one, by IdFactura.
SqlStatement escritura(const FacturaProveedor &f, bool nueva)
{
    QStringList marcas, asignaciones;
    for (const QString &c : columnas()) {
        marcas << u':' + c;
        asignaciones << c + QStringLiteral(" = :") + c;
    }
    // The UPDATE drops the first assignment, so the key is not rewritten, but :IdFactura still
    // appears in its WHERE. That is why both forms can bind the whole column list.
    SqlStatement s(nueva ? QStringLiteral("INSERT INTO BD_FACPROVE (%1) VALUES (%2)")
                               .arg(columnas().join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")))
                         : QStringLiteral("UPDATE BD_FACPROVE SET %1 WHERE IdFactura = :IdFactura")
                               .arg(asignaciones.mid(1).join(QStringLiteral(", "))));
    const QVariantList v = valores(f);
    for (int i = 0; i < columnas().size(); ++i)
        s.bind(columnas()[i], v[i]);
    return s;
}

// The scale is the number of parts per unit: 100 rounds to cents, 10000 to four decimals.
Money redondear(double x, int escala) { return Money::fromDouble(core::RedondearValor(x, escala)); }

struct Repetir {}; // an edited invoice whose state changed meanwhile: the attempt rolls back

} // namespace

ImportesFactura RegistroFacturaProv::Calcular(Money base, Money iva, Money irpf)
{
    const double b = base.toDouble();
    // A base with more than two decimals has its taxes worked out to four. For 10.2575, rounding
    // to cents gives 10.26 and to four decimals 10.2575, so the scale is 10000 and 21 % VAT comes
    // to 2.1541. A base of 10.25 is the same both ways and keeps to cents.
    const int escala = core::RedondearValor(b, 100) != core::RedondearValor(b, 10000) ? 10000 : 100;
    ImportesFactura r;
    r.totalIva = redondear(iva.toDouble() / 100 * b, escala);
    r.totalIrpf = redondear(irpf.toDouble() / 100 * b, escala);
    // The total is in cents whatever the scale of the taxes: 10.2575 plus 2.1541 is 12.4116,
    // stored as 12.41. With a base of 100, VAT at 21 and IRPF at 15, it is 100 + 21 - 15 = 106.
    r.totalFactura = redondear((r.totalIva + base - r.totalIrpf).toDouble(), 100);
    return r;
}

QList<core::CuentaContrapartida> RegistroFacturaProv::Cuentas_Fijas(bool abono)
{
    // A credit note has this single fixed account and returns here, before the expense accounts.
    // The false in each row marks an account that is not the user's own; those read from
    // BD_SUBCUENTAS carry true.
    if (abono)
        return {{QLatin1String(cuentas_prov::AbonosDevoluciones), tr("Abonos por devoluciones de compras", "IDS_6"), false}};
    return {{QStringLiteral("6000001"), tr("Compras de materiales"), false},
            {QStringLiteral("6010001"), tr("Compras de materias primas"), false},
            {QStringLiteral("6020001"), tr("Compras de otros aprovisionamientos"), false},
            {QStringLiteral("6070001"), tr("Trabajos realizados por otras empresas"), false},
            {QStringLiteral("6200001"), tr("Gastos de investigación y desarrollo"), false},
            {QStringLiteral("6210001"), tr("Arrendamientos y cánones"), false},
            {QStringLiteral("6220001"), tr("Reparaciones y conservaciones"), false},
            {QStringLiteral("6230001"), tr("Servicios profesionales independientes"), false},
            {QStringLiteral("6240001"), tr("Transportes"), false},
            {QStringLiteral("6250001"), tr("Primas de seguros"), false},
            {QStringLiteral("6260001"), tr("Servicios bancarios y similares"), false},
            {QStringLiteral("6270001"), tr("Publicidad, propaganda y relac. públicas"), false},
            {QStringLiteral("6280001"), tr("Suministros (Agua, gas, electricidad, etc...)"), false},
            {QStringLiteral("6290001"), tr("Otros servicios"), false},
            {QStringLiteral("6300001"), tr("Impuestos sobre beneficios"), false},
            {QStringLiteral("6310001"), tr("Otros tributos"), false},
            {QStringLiteral("6360001"), tr("Devolución de impuestos"), false},
            {QStringLiteral("6620001"), tr("Intereses de deudas a largo plazo"), false},
            {QStringLiteral("6630001"), tr("Intereses de deudas a corto plazo"), false},
            {QStringLiteral("6640001"), tr("Intereses por descuento de efectos"), false},
            {QStringLiteral("6650001"), tr("Descuentos por pronto pago"), false},
            {QStringLiteral("6690001"), tr("Otros gastos financieros"), false}};
}

QList<core::CuentaContrapartida> RegistroFacturaProv::Cuentas_Contrapartida(db::Connection &c, bool abono)
{
    QList<core::CuentaContrapartida> lista = Cuentas_Fijas(abono);
    // Adds the accounts the user created, of the type that suits the document: returns for a
    // credit note, expenses for an invoice.
    SqlStatement s("SELECT CUENTA, DESCRIPCION FROM BD_SUBCUENTAS WHERE USUARIO = TRUE AND TIPOCUENTA = :t");
    QSqlQuery q = c.exec(s.bind(QStringLiteral("t"), abono ? kTipoCuentaDevoluciones : kTipoCuentaGastos));
    while (q.next())
        lista.append({db::values::toString(q.value(0)).trimmed(), db::values::toString(q.value(1)).trimmed(), true});
    // Sorted after joining, so the user's accounts fall among the fixed ones. The sort is stable,
    // which leaves a fixed account ahead of a user's account with the same text.
    std::stable_sort(lista.begin(), lista.end(), [](const core::CuentaContrapartida &a, const core::CuentaContrapartida &b) {
        return a.texto() < b.texto();
    });
    return lista;
}

core::AsientoDiario RegistroFacturaProv::Asiento(const FacturaProveedor &f, const QString &nombreProveedor)
{
    // Builds the entry in memory without touching the database. The entry number and the amounts
    // must already be in f, so intento calls this after numbering.
    core::AsientoDiario a;
    a.idAsiento = f.idAsientoFactura;
    a.tipoAsiento = 1;
    a.fecha = f.fechaFactura;
    a.idProyecto = f.proyecto;
    a.refFactura = f.refFactura;
    const QString tercero = f.cuentaProveedor + tr(" - ", "IDS_9") + nombreProveedor;
    const QString contra = tr("Prov.: ", "IDS_94") + tercero;
    // An invoice credits the supplier and debits expense and VAT; a credit note the reverse.
    const bool abono = f.flagAbono;
    const auto apunte = [](const QString &cuenta, const QString &concepto, Money importe, bool alDebe) {
        // Both sides start at zero and one of them gets the amount. The concept is cut to 75
        // characters, as are the payment texts further down.
        core::ApunteDiario ap{cuenta, concepto.left(75), Money(), Money()};
        (alDebe ? ap.debe : ap.haber) = importe;
        return ap;
    };
    // The lines balance: a base of 1000, VAT of 210 and IRPF of 150 make a total of 1060. The
    // debit side has 1000 + 210, the credit side 1060 for the supplier + 150 withheld, 1210 on
    // each. A credit note swaps the sides through the same flag.
    a.apuntes << apunte(f.cuentaProveedor, tr("Su Fra.: ", "IDS_80") + f.refFactura, f.totalFactura, abono)
              << apunte(f.cuentaContrapartida, contra, f.baseImponible, !abono)
              << apunte(QLatin1String(abono ? cuentas_prov::IvaDevoluciones : cuentas_prov::IvaSoportado), contra,
                        f.totalIva, !abono);
    // A withholding of zero gets no line, whereas the VAT line is written even when it is zero.
    if (!f.totalIrpf.isZero())
        a.apuntes << apunte(QLatin1String(cuentas_prov::Retenciones), contra, f.totalIrpf, abono);
    // A payment made with the invoice goes into the same entry, between the supplier's account and
    // the payment account. For a credit note it is money received, so the texts and the direction
    // change.
    if (!f.pagoInicial.isZero()) {
        const QString propio = abono ? tr("Cobro. Abono: ", "IDS_147") : tr("Pago. Fra.: ", "IDS_143");
        const QString banco = abono ? tr("Cobro. Prov.: ", "IDS_164") : tr("Pago. Prov.: ", "IDS_159");
        core::Diario::Anadir_Pago_Inicial(a, f.pagoInicial, f.cuentaProveedor, (propio + f.refFactura).left(75),
                                          f.cuentaPagoInicial, (banco + tercero).left(75), !abono);
    }
    return a;
}

RegistroFacturaProv::Resultado RegistroFacturaProv::Grabar(db::Connection &c, FacturaProveedor &f,
                                                           const QList<core::FilaVencimiento> &vencimientos,
                                                           const QString &nombreProveedor, bool cuentaUsuario)
{
    // intento fills in numbers and shortens texts directly in f. This copy lets each attempt start
    // from what the caller passed, and gives it back unchanged when nothing is stored.
    const FacturaProveedor antes = f;
    int numero = 0;
    try {
        const Resultado r = db::retryOnUniqueViolation(c, kIntentos, [&] {
            f = antes;
            const Resultado x = intento(c, f, vencimientos, nombreProveedor, cuentaUsuario, ++numero);
            // A refusal leaves as an exception so that the retry helper does not take the attempt
            // for a finished one; the catch below turns it back into an ordinary result.
            if (x != Resultado::Grabada)
                throw x;
            return x;
        });
        return r;
    } catch (Resultado r) {
        f = antes;
        return r;
    } catch (const db::DbError &e) {
        // A clash of numbers that outlasts the attempts becomes Agotado. Any other database error
        // goes on to the caller, with f already restored.
        f = antes;
        if (e.kind() == db::ErrorKind::UniqueViolation)
            return Resultado::Agotado;
        throw;
    }
}

RegistroFacturaProv::Resultado RegistroFacturaProv::intento(db::Connection &c, FacturaProveedor &f,
                                                            const QList<core::FilaVencimiento> &vencimientos,
                                                            const QString &nombreProveedor, bool cuentaUsuario,
                                                            int numero)
{
    core::Diario diario(c);
    // Number 0 stands for an invoice not stored yet; it decides between INSERT and UPDATE and
    // whether new numbers are taken.
    const bool nueva = f.idFactura == 0;
    // Checked again here: another workstation may have paid a due date or settled the quarter.
    if (!nueva) {
        SqlStatement s("SELECT FechaFactura FROM BD_FACPROVE WHERE IdFactura = :id");
        const QVariantList guardada = c.firstRow(s.bind(QStringLiteral("id"), f.idFactura));
        if (guardada.isEmpty())
            return Resultado::Desaparecida;
        if (diario.Hay_Vencimientos_Pagados(f.idFactura, kTipo))
            return Resultado::Pagada;
        // This tests the date already stored, and the check after this block tests the new one. An
        // edit can therefore neither take an invoice out of a settled quarter nor move it into
        // one.
        if (diario.Trimestre_Liquidado(db::values::toDate(guardada[0])))
            return Resultado::TrimestreLiquidado;
    }
    if (diario.Trimestre_Liquidado(f.fechaFactura))
        return Resultado::TrimestreLiquidado;

    if (nueva) {
        // The next number is the highest plus one: 41 gives 42, and an empty table, where MAX is
        // null, gives 1. Two workstations can read the same maximum; a unique violation then sends
        // Grabar round again to read a new one.
        const QVariant mayor = c.scalar(SqlStatement("SELECT MAX(IdFactura) FROM BD_FACPROVE"));
        f.idFactura = mayor.isValid() && !mayor.isNull() ? db::values::toInt(mayor) + 1 : 1;
        f.idAsientoFactura = diario.Siguiente_Asiento();
    }
    // Taken for an edit as well, because the due dates are written from the list below in both
    // cases.
    const int primerVencimiento = diario.Siguiente_Vencimiento();
    // The stored count comes from the list being written, whatever f held before.
    f.numVencimientos = int(vencimientos.size());
    f.descContrapartida = f.descContrapartida.left(30);
    // Without an initial payment there is no line for its account in the entry, so the row does
    // not keep one either.
    if (f.pagoInicial.isZero())
        f.cuentaPagoInicial.clear();
    // When set, this is called after the numbers are chosen and before anything is written, with
    // the attempt number counting from 1.
    if (trasNumerar)
        trasNumerar(c, f, numero);

    // An UPDATE that touches no row means the invoice went away after it was read above. The
    // invoice is written before its entry and due dates, so in that case neither is reached.
    if (c.execute(escritura(f, nueva)) != 1)
        return Resultado::Desaparecida;
    // A new entry number taken meanwhile by another workstation fails here and is taken again;
    // an edit's entry is its own.
    if (nueva)
        diario.Escribir_Asiento(Asiento(f, nombreProveedor));
    else
        diario.Reemplazar_Asiento(Asiento(f, nombreProveedor));

    core::DocumentoVencimientos doc;
    doc.idTipo = kTipo;
    doc.idFactura = f.idFactura;
    doc.refFactura = f.refFactura;
    doc.fechaFactura = f.fechaFactura;
    // The due dates of a credit note are to be collected and not paid. The direction changes here
    // and in cobroPago, while idTipo stays "P" for both kinds of document.
    doc.aPagar = !f.flagAbono;
    doc.proveedor = f.proveedor;
    doc.cuentaProveedor = f.cuentaProveedor;
    doc.docPago = f.docPago;
    doc.idProyecto = f.proyecto;
    doc.cobroPago = f.flagAbono ? QStringLiteral("C") : QStringLiteral("P");
    doc.de = tr(" de ", "IDS_197");
    // Stored in cents, as the schedule was checked to add up.
    QList<core::FilaVencimiento> filas = vencimientos;
    // The amounts are rounded in a copy, so the caller's schedule keeps the values it had.
    for (core::FilaVencimiento &v : filas)
        v.importe = redondear(v.importe.toDouble(), 100);
    diario.Escribir_Vencimientos(doc, filas, primerVencimiento);

    // Marks the user's own account as used once an invoice points to it. The USUARIO test in the
    // statement keeps accounts that are not the user's out of the update.
    if (cuentaUsuario) {
        SqlStatement usada("UPDATE BD_SUBCUENTAS SET UTILIZADA = TRUE WHERE CUENTA = :c AND USUARIO = TRUE");
        c.execute(usada.bind(QStringLiteral("c"), f.cuentaContrapartida));
    }
    return Resultado::Grabada;
}

RegistroFacturaProv::Resultado RegistroFacturaProv::Eliminar(db::Connection &c, int idFactura)
{
    // The three deletions below stand or fall together, taking effect at the commit. The refusals
    // all return before the first of them.
    db::Transaction tx(c);
    core::Diario diario(c);
    SqlStatement s("SELECT FechaFactura, IdAsientoFactura FROM BD_FACPROVE WHERE IdFactura = :id");
    const QVariantList fila = c.firstRow(s.bind(QStringLiteral("id"), idFactura));
    // A missing invoice gives a row without the two values asked for.
    if (fila.size() < 2)
        return Resultado::Desaparecida;
    if (diario.Hay_Vencimientos_Pagados(idFactura, kTipo))
        return Resultado::Pagada;
    if (diario.Trimestre_Liquidado(db::values::toDate(fila[0])))
        return Resultado::TrimestreLiquidado;
    // The entry number comes from the stored row and not from the caller. The entry and the due
    // dates go first, and the invoice they belong to last.
    diario.Borrar_Asiento(db::values::toInt(fila[1]));
    diario.Borrar_Vencimientos(idFactura, kTipo);
    SqlStatement borrar("DELETE FROM BD_FACPROVE WHERE IdFactura = :id");
    c.execute(borrar.bind(QStringLiteral("id"), idFactura));
    tx.commit();
    // Grabada also reports a successful deletion.
    return Resultado::Grabada;
}

std::optional<FacturaProveedor> RegistroFacturaProv::Leer(db::Connection &c, int idFactura)
{
    SqlStatement s(QStringLiteral("SELECT %1 FROM BD_FACPROVE WHERE IdFactura = :id").arg(columnas().join(QStringLiteral(", "))));
    const QVariantList v = c.firstRow(s.bind(QStringLiteral("id"), idFactura));
    // Fewer values than columns means that no row was found, and the caller gets an empty optional
    // instead of a half-filled invoice.
    if (v.size() < columnas().size())
        return std::nullopt;
    using namespace db::values;
    FacturaProveedor f;
    // The shared reader takes the whole row in the order of the column list. The supplier's number
    // and account are then set here from positions 4 and 5.
    core::Leer_Datos_Factura(v, f);
    f.proveedor = toInt(v[4]);
    f.cuentaProveedor = toString(v[5]).trimmed();
    return f;
}

QList<core::FilaVencimiento> RegistroFacturaProv::Leer_Vencimientos(db::Connection &c, const FacturaProveedor &f)
{
    // The direction is passed as in the writing: to pay for an invoice, to collect for a credit
    // note.
    return core::Diario(c).Leer_Vencimientos(f.idFactura, kTipo, !f.flagAbono, f.cantidadPendiente);
}

BloqueoFacturaProv::BloqueoFacturaProv(db::Connection &c, int idFactura)
    : m_factura(std::make_unique<db::TableDataset>(c, QStringLiteral("BD_FACPROVE"))),
      m_vencimientos(std::make_unique<db::TableDataset>(c, QStringLiteral("BD_VTOS")))
{
    m_factura->setObjectName(QStringLiteral("TbLkFacprove"));
    m_vencimientos->setObjectName(QStringLiteral("TbLkVtos"));
    // Both tables have to be locked for the object to count as taken. If the invoice cannot be
    // locked the due dates are not tried, and after a failure on either one both tables are
    // closed, so no partial lock stays behind.
    m_tomado = core::BloquearRegistros(*m_factura, QStringLiteral("IdFactura"), idFactura)
               && core::BloquearRegistros(*m_vencimientos, QStringLiteral("IdFactura"), idFactura,
                                          QStringLiteral("IdTipo"), kTipo);
    if (!m_tomado)
        soltar();
}

// The locks end with the object, so it has to be kept for the whole time the invoice is being
// edited.
BloqueoFacturaProv::~BloqueoFacturaProv() { soltar(); }

void BloqueoFacturaProv::soltar()
{
    core::CerrarTabla(*m_factura);
    core::CerrarTabla(*m_vencimientos);
}

bool BloqueoFacturaProv::En_Uso(db::Connection &c, int idFactura, QString *quien)
{
    // Looks at the same two tables that the constructor locks. The due dates are examined only if
    // the invoice row is free, so quien is passed on to the second check only then.
    db::QueryDataset fila(c);
    fila.setUpdateTable(QStringLiteral("BD_FACPROVE"), QStringLiteral("IdFactura"));
    if (core::HayRegistrosBloqueados(fila, QStringLiteral("SELECT * FROM BD_FACPROVE WHERE IdFactura = :1"),
                                     QStringLiteral("1"), idFactura, quien))
        return true;
    db::QueryDataset vencimientos(c);
    vencimientos.setUpdateTable(QStringLiteral("BD_VTOS"), QStringLiteral("IdVencimiento"));
    // The type is written into the statement here; it has to stay equal to kTipo, or this check
    // would look at other rows than the ones locked.
    return core::HayRegistrosBloqueados(
        vencimientos, QStringLiteral("SELECT * FROM BD_VTOS WHERE (IdFactura = :1) AND (IdTipo = 'P')"),
        QStringLiteral("1"), idFactura, quien);
}

} // namespace kuvo::purchasing
