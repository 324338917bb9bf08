#pragma once

#include <QCoreApplication>
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace kuvo::db {
class Dataset;
}

namespace kuvo::projects {

// The row of buttons under the lists of the agreements and countries windows: "Nueva" and
// "Eliminar" at the left, "Aceptar" and "Cancelar" (which accept and reject the dialog) at the
// right.
class BotonesEdicion {
    Q_DECLARE_TR_FUNCTIONS(BotonesEdicion)

public:
    explicit BotonesEdicion(QDialog *dialogo);

    // The texts, again on a change of language.
    void traducir();

    // Deletes the row under the cursor of a table that holds rows the program ships: a delivered
    // row ("N" in BORRAR) is refused with `aviso`; any other goes once `pregunta` is confirmed.
    // Nothing happens on an empty table.
    static void BorrarSiNoEntregada(db::Dataset &tabla, const QString &aviso, const QString &pregunta);

    QPushButton *Btn_Nuevo = nullptr;
    QPushButton *Btn_Borrar = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    QHBoxLayout *fila = nullptr;
};

} // namespace kuvo::projects
