#pragma once

#include "purchasing/pedidos/pedidosdatos.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kuvo::db {
class MemDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// What the order and delivery-note records share: their frame, their lines' lists and the
// steps on their lines.
namespace ficha_compras {

// The header above, the line buttons, the lines, and at the foot print on the left, save and
// cancel on the right.
void Montar(QDialog &ficha, QLayout *cabecera, std::initializer_list<QPushButton *> botonesLinea,
            ui::DataGrid *lineas, QPushButton *imprimir, QPushButton *registrar, QPushButton *cancelar);

// The records' named widgets: a label, a text box and a button that is never the default.
QLabel *Etiqueta(QWidget *ficha, const char *nombre);
QLineEdit *Caja(QWidget *ficha, const char *nombre, bool soloLectura);
QPushButton *Boton(QWidget *ficha, const char *nombre);
// A dialog's frame: its body above and, at the foot on the right, its buttons (accept first).
void Montar_Dialogo(QDialog &dialogo, QLayout *cuerpo, std::initializer_list<QPushButton *> botones);

// The units offered, in the records' order; the last three are stored cut to four letters.
const QStringList &Unidades();
// Every family's description, the lookup of a line's description.
QStringList Familias();

// A line's description that names a family: the material picker on it for the supplier. True
// with a material chosen (the reference kept only when it is that supplier's); false otherwise.
bool Material_De_Familia(const QString &familia, const QString &texto, int proveedor, LineaPedido &l);

// A line in edit is dropped, then: does any line carry a supplier reference?
bool Alguna_Referencia(db::MemDataset &lineas);

// The line buttons: modify edits the focused line (a new one on an empty list); the post of the
// line in edit (false when it was refused).
void Modificar_Linea(db::MemDataset &lineas);
bool Grabar_Linea_Pendiente(ui::DataGrid &rejilla, db::MemDataset &lineas);
// A new line still in edit is dropped; true when the caller may go on to delete the focused one.
bool Descartar_Linea_Nueva(db::MemDataset &lineas);

// The project picker's text after its first separator.
QString Texto_Proyecto(const QString &elegido);

} // namespace ficha_compras

} // namespace kuvo::purchasing
