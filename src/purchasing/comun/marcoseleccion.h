#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// The frame of the purchasing pickers: what goes above the list, the list (a double click
// accepts), and at the foot the window's own buttons on the left, "Aceptar" and "Cancelar" on
// the right.
struct MarcoSeleccion {
    QPushButton *aceptar = nullptr;
    QPushButton *cancelar = nullptr;
};
// The read-only list of a picker, a row at a time, its one band without a heading.
ui::DataGrid *Crear_Rejilla_Seleccion(QDialog *dialogo);

MarcoSeleccion Montar_Marco_Seleccion(QDialog *dialogo, QWidget *arriba, QBoxLayout *busqueda, ui::DataGrid *lista,
                                      QBoxLayout *botones = nullptr);

} // namespace kuvo::purchasing
