#include "purchasing/comun/barracompras.h"

#include <QToolBar>
#include <QToolButton>

namespace kuvo::purchasing {

QToolBar *Crear_Barra(QWidget *ventana)
{
    auto *barra = new QToolBar(ventana);
    barra->setObjectName(QStringLiteral("tbBotones"));
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setMovable(false);
    return barra;
}

QToolButton *Anadir_Boton(QToolBar *barra, const char *nombre, QStyle::StandardPixmap icono)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(barra->style()->standardIcon(icono));
    b->setMinimumWidth(64);
    barra->addWidget(b);
    return b;
}

} // namespace kuvo::purchasing
