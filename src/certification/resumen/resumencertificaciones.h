#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kuvo::db {
class SqlStatement;
}

namespace kuvo::certification {

// Opens "Resumen Certificaciones" of a project (current in the core) modally, standing on the
// given certification. Returns the certification to show afterwards: the one selected when
// the user accepts, the given one when he cancels (the data module stands on it either way).
// Posts the data module's pending edits first.
int Resumen_Certificaciones(QWidget *padre, int idProyect, int idCertificacio);

// The due-date printouts of bookkeeping, which the summary prints through: src/app fills them
// when that library is there. Empty, page 2's "Imprimir" and "Recibo" stay disabled.
struct ImpresionVencimientos {
    // The list of due dates over the summary's statement (its parameter 1 set), with its title
    // ("Cobros"), caption and criteria line.
    std::function<void(const db::SqlStatement &consulta, const QString &titulo, const QString &caption,
                       const QString &criterio)>
        relacion;
    // The receipt of one customer due date.
    std::function<void(int idVencimiento)> recibo;
};
ImpresionVencimientos &Impresion_Vencimientos();

} // namespace kuvo::certification
