#pragma once

#include <QList>

namespace kuvo::db {
class Connection;
}

namespace kuvo::certification {

// What the certification screen writes: each deletion and the undoing of a registration run in
// one transaction, so that a failure leaves the certification, its lines and measurement rows,
// its invoice, entry and due dates as they were.
namespace operaciones {

// Certified lines (by IDOPERACIO) with their measurement rows.
void Eliminar_Lineas(db::Connection &c, int idProyect, int idCertificacio, const QList<int> &operaciones);
// Free lines (by IDLINIA).
void Eliminar_Libres(db::Connection &c, int idProyect, int idCertificacio, const QList<int> &lineas);
// The whole certification: its lines and measurement rows, extras and free lines, then its row.
void Eliminar_Certificacion(db::Connection &c, int idProyect, int idCertificacio);

// Certifications of the project still unregistered.
int Sin_Registrar(db::Connection &c, int idProyect);

enum class Anulacion {
    Anulada,
    Posteriores,  // a later certification exists
    Pagados,      // a due date of the invoice is paid
    Liquidado,    // the invoice falls in a settled VAT or IRPF quarter
    Bloqueado,    // another workstation holds one of its due dates
};
// The checks of undoing a registration, without writing: what the screen asks about first.
Anulacion Comprobar_Anulacion(db::Connection &c, int idProyect, int idCertificacio, int idFactura);
// Undoes the registration: with the invoice's customer due dates locked, checks again inside
// one transaction, then removes the entry, the due dates and the invoice and clears DocumentId.
Anulacion Anular_Registro(db::Connection &c, int idProyect, int idCertificacio, int idFactura);

} // namespace operaciones
} // namespace kuvo::certification
