/*
 * Seeds the rows a purchasing test needs and queues the answers to the supplier and warehouse
 * pickers. The two picker functions only register a callback in the DialogScript, so a test calls
 * them before the action that opens the dialog.
 */
#pragma once

// The purchasing records' tests: the supplier, warehouse and material they start from, and the
// pickers as a user answers them (the first supplier, the first warehouse).
#include "platform/db/connection.h"
#include "platform/ui/datagrid.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"
#include "purchasing/almacenes/tformseleccionalmacen.h"

#include "dialogscript.h"
#include "filascompras.h"

#include <QPushButton>

namespace kuvo::test {

inline void proveedorYAlmacen(db::Connection &c)
{
    c.execute(db::SqlStatement("INSERT INTO BD_PROVE (NREG, NOM) VALUES (3, 'Suministros Ebro')"));
    c.execute(db::SqlStatement("INSERT INTO BD_ALMACENES (ALMACEN, DESC_ALMACEN, ELIMINADO) VALUES ('AL01', "
                               "'Central', FALSE)"));
    insertarMaterial(c, 900001, 1, QStringLiteral("C-1"), QStringLiteral("m"), QStringLiteral("Cable"));
    insertarReferencia(c, 1, QStringLiteral("C-1"), 3, QStringLiteral("EB-10"), QStringLiteral("Cable Ebro"), 10, 0, 0);
}

inline void elegirProveedor(DialogScript &guion)
{
    guion.answerDialog(
        [](QDialog *d) {
            // The double click is sent straight from the grid's signal, so no mouse position is
            // needed.
            emit qobject_cast<projects::TFormSeleccionMaestro *>(d)->grSeleccion->rowDoubleClicked(0, "NOM");
            return d->result();
        },
        QStringLiteral("FormSeleccionProveedor"));
}

inline void elegirAlmacen(DialogScript &guion)
{
    guion.answerDialog(
        [](QDialog *d) {
            // Accepts without moving the cursor, so the row taken is the one current when the
            // picker opens.
            qobject_cast<purchasing::TFormSeleccionAlmacen *>(d)->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionAlmacen"));
}

} // namespace kuvo::test
