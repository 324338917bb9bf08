#pragma once

#include <QSize>

#include <initializer_list>

class QCheckBox;
class QDateEdit;
class QDialog;
class QFormLayout;
class QLayout;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kuvo::purchasing::dialogo_compras {

// The small purchasing dialogs (searches, listing choosers): named widgets, a form of criteria
// that starts with a date range, and "Aceptar" and "Cancelar" at the foot on the right.
QCheckBox *Marca(QWidget *dialogo, const char *nombre);
QDateEdit *Fecha(QWidget *dialogo, const char *nombre);
QRadioButton *Opcion(QWidget *dialogo, const char *nombre);
// The "..." button of a picker.
QPushButton *Boton_Elegir(QWidget *dialogo, const char *nombre);

QFormLayout *Formulario_Fechas(QCheckBox *fechas, QDateEdit *desde, QDateEdit *hasta);
// A criterion: its box, then the widgets in a row; `estirado` takes the room left.
void Fila(QFormLayout *formulario, QCheckBox *marca, std::initializer_list<QWidget *> widgets, QWidget *estirado);

// Makes the two buttons (OK the default) and lays the content over them, at a fixed size.
void Montar(QDialog &dialogo, QLayout *contenido, QPushButton *&aceptar, const char *nombreAceptar,
            QPushButton *&cancelar, const char *nombreCancelar, QSize tamano);

} // namespace kuvo::purchasing::dialogo_compras
