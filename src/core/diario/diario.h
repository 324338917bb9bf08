#pragma once

#include "platform/db/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace kuvo::db {
class Connection;
}

namespace kuvo::core {

// One line of a journal entry; its number within the entry is its place.
struct ApunteDiario {
    QString cuenta;
    QString concepto;
    Money debe;
    Money haber;
};

// The entry a document writes: its lines share type, date, project and reference.
struct AsientoDiario {
    int idAsiento = 0;
    int tipoAsiento = 0;
    QDate fecha;
    int idProyecto = 0;
    QString refFactura;
    QList<ApunteDiario> apuntes;
};

// What a customer and a supplier invoice row hold beside their party and its account. Amounts are
// positive also for a credit note.
struct DatosFactura {
    int idFactura = 0;
    QString refFactura;
    QDate fechaFactura;
    int proyecto = 0;
    QString cuentaContrapartida;
    QString descContrapartida;
    QString concepto;
    Money baseImponible, iva, totalIva, irpf, totalIrpf, totalFactura;
    QString formaPago, docPago;
    Money pagoInicial;
    QString cuentaPagoInicial;
    Money cantidadPendiente;
    int numVencimientos = 0;
    int idAsientoFactura = 0;
    bool flagAbono = false;
};

// Fills f from an invoice row read in the tables' column order: IdFactura, RefFactura, FechaFactura,
// Proyecto, the party, its account, CuentaContrapartida … FlagAbono (23 values).
void Leer_Datos_Factura(const QVariantList &v, DatosFactura &f);

// One row of an invoice's due-date schedule.
struct FilaVencimiento {
    QDate fecha;
    double porcentaje = 0;
    Money importe;
    bool pagado = false;
    QString nombreBanco; // sub-account, " - " and the bank's name
    QString idBanco;     // the bank's sub-account
};

// What the due dates of one invoice share.
struct DocumentoVencimientos {
    QString idTipo;        // "C" customer document, "P" supplier document
    int idFactura = 0;
    QString refFactura;
    QDate fechaFactura;
    bool aPagar = false;   // amounts to pay (else to collect)
    int cliente = 0, proveedor = 0;
    QString cuentaCliente, cuentaProveedor;
    QString docPago;
    int idProyecto = 0;
    QString cobroPago;     // "C" collect, "P" pay
    QString de = QStringLiteral(" de "); // the receipt number's joining text, as the caller translates it
};

// The journal and the due dates of documents. Every write runs on the caller's connection
// inside the caller's transaction, so a document and its entry stand or fall together.
class Diario {
public:
    explicit Diario(db::Connection &c) : m_c(c) {}

    // MAX(IdAsiento) + 1, 1 for an empty journal.
    int Siguiente_Asiento();
    // The lines of one entry, numbered 1 … n in their order.
    void Escribir_Asiento(const AsientoDiario &asiento);
    void Borrar_Asiento(int idAsiento);
    // An edited document's entry: its lines replaced, the entry keeping its number.
    void Reemplazar_Asiento(const AsientoDiario &asiento);
    // The two lines of a payment made (or received) at once: the third party's account and the
    // bank's, in that order; the third party on the debit when `terceroAlDebe`.
    static void Anadir_Pago_Inicial(AsientoDiario &asiento, Money pago, const QString &cuentaTercero,
                                    const QString &conceptoTercero, const QString &cuentaBanco,
                                    const QString &conceptoBanco, bool terceroAlDebe);
    // The document's due dates (by IdFactura and IdTipo), paid or not.
    void Borrar_Vencimientos(int idFactura, const QString &idTipo);
    // Whether one of the document's due dates is paid.
    bool Hay_Vencimientos_Pagados(int idFactura, const QString &idTipo);
    // The document's due dates by date, the amount to pay or to collect, the share of the pending
    // amount, and the bank's sub-account with its name.
    QList<FilaVencimiento> Leer_Vencimientos(int idFactura, const QString &idTipo, bool aPagar, Money pendiente);
    // Whether a VAT (type 9) or IRPF (type 10) settlement is dated on or after the date: a
    // document of that date falls in a settled quarter.
    bool Trimestre_Liquidado(const QDate &fecha);

    // n due dates 30, 60 … 30 × n days after the date, each the pending amount / n rounded
    // to cents, the last the remainder; an empty schedule for nothing pending; none when n
    // is not between 1 and the limit.
    static std::optional<QList<FilaVencimiento>> Calendario(Money pendiente, int n, const QDate &fecha, int limite);
    // The share of the pending amount, rounded to hundredths of a percent.
    static double Porcentaje(Money importe, Money pendiente);
    // Each date on or after the one before, the first on or after the document's date.
    static bool Fechas_Correctas(const QList<FilaVencimiento> &filas, const QDate &fechaFactura);
    // The rows' amounts, each rounded to cents, add up to the pending amount exactly.
    static bool Suma_Correcta(const QList<FilaVencimiento> &filas, Money pendiente);

    // MAX(IdVencimiento) + 1, 1 without due dates.
    int Siguiente_Vencimiento();
    // Replaces the document's due dates (by IdFactura and IdTipo) with the schedule's rows,
    // numbered on from `primero`, unpaid.
    void Escribir_Vencimientos(const DocumentoVencimientos &doc, const QList<FilaVencimiento> &filas, int primero);

private:
    db::Connection &m_c;
};

} // namespace kuvo::core
