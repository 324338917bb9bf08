#pragma once

#include <QStyle>

class QToolBar;
class QToolButton;
class QWidget;

namespace kuvo::purchasing {

// The purchasing lists' tool bar: buttons with their text under the picture.
QToolBar *Crear_Barra(QWidget *ventana);
QToolButton *Anadir_Boton(QToolBar *barra, const char *nombre, QStyle::StandardPixmap icono);

} // namespace kuvo::purchasing
