#pragma once

#include <functional>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QLineEdit;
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

// A picker's search: its text (shown in capitals, as it is compared; Enter searches) and its
// "Mostrar" button, side by side.
struct BusquedaSeleccion {
    QLineEdit *texto = nullptr;
    QPushButton *mostrar = nullptr;
    QHBoxLayout *fila = nullptr;
};
BusquedaSeleccion Crear_Busqueda_Seleccion(QDialog *dialogo, const std::function<void()> &buscar);

MarcoSeleccion Montar_Marco_Seleccion(QDialog *dialogo, QWidget *arriba, QBoxLayout *busqueda, ui::DataGrid *lista,
                                      QBoxLayout *botones = nullptr);

} // namespace kuvo::purchasing
