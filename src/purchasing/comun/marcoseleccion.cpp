/*
 * Builds the common parts of a picker dialog: the list, an optional search row, and the frame that
 * sets them above the accept and cancel buttons. A caller creates the list and the search row
 * first, then hands them to Montar_Marco_Seleccion. That call installs the dialog's layout, so the
 * dialog must not have one yet.
 */
#include "purchasing/comun/marcoseleccion.h"

#include "platform/db/textsearch.h"
#include "platform/ui/datagrid.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

ui::DataGrid *Crear_Rejilla_Seleccion(QDialog *dialogo)
{
    auto *g = new ui::DataGrid(dialogo);
    g->setObjectName(QStringLiteral("grSeleccion"));
    g->setEditable(false);
    g->setSelection(ui::DataGrid::Selection::Row);
    g->setBandHeadersVisible(false);
    g->setFitToWidth(true);
    g->addBand({.name = QStringLiteral("Lista")});
    return g;
}

BusquedaSeleccion Crear_Busqueda_Seleccion(QDialog *dialogo, const std::function<void()> &buscar)
{
    BusquedaSeleccion b;
    b.texto = new QLineEdit(dialogo);
    b.texto->setObjectName(QStringLiteral("edBuscar"));
    b.texto->setMaxLength(100);
    QLineEdit *texto = b.texto;
    // textEdited fires for the user's typing but not for setText(), so replacing the text here
    // does not call this handler again. setText() moves the cursor to the end, hence the saved
    // position: without it, typing in the middle of a word would jump to its end.
    QObject::connect(texto, &QLineEdit::textEdited, dialogo, [texto](const QString &t) {
        const int cursor = texto->cursorPosition();
        texto->setText(db::upperAsDatabase(t));
        texto->setCursorPosition(cursor);
    });
    QObject::connect(texto, &QLineEdit::returnPressed, dialogo, buscar);
    b.mostrar = new QPushButton(dialogo);
    b.mostrar->setObjectName(QStringLiteral("sbMostrar"));
    b.mostrar->setAutoDefault(false);
    QObject::connect(b.mostrar, &QPushButton::clicked, dialogo, buscar);
    b.fila = new QHBoxLayout;
    b.fila->addWidget(b.texto, 1);
    b.fila->addWidget(b.mostrar);
    return b;
}

MarcoSeleccion Montar_Marco_Seleccion(QDialog *dialogo, QWidget *arriba, QBoxLayout *busqueda, ui::DataGrid *lista,
                                      QBoxLayout *botones)
{
    MarcoSeleccion m;
    QObject::connect(lista, &ui::DataGrid::rowDoubleClicked, dialogo, &QDialog::accept);
    m.aceptar = new QPushButton(dialogo);
    m.aceptar->setObjectName(QStringLiteral("bbAceptar"));
    // Enter in a line edit also reaches the dialog, which presses its default button. With a
    // search row that would close the picker instead of searching, so the button gives up both
    // roles.
    m.aceptar->setDefault(!busqueda);
    m.aceptar->setAutoDefault(!busqueda);
    QObject::connect(m.aceptar, &QPushButton::clicked, dialogo, &QDialog::accept);
    m.cancelar = new QPushButton(dialogo);
    m.cancelar->setObjectName(QStringLiteral("bbCancelar"));
    m.cancelar->setAutoDefault(false);
    QObject::connect(m.cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    for (QPushButton *b : {m.aceptar, m.cancelar})
        b->setMinimumWidth(90);

    auto *pie = new QHBoxLayout;
    if (botones)
        pie->addLayout(botones);
    pie->addStretch(1);
    pie->addWidget(m.aceptar);
    pie->addWidget(m.cancelar);
    auto *columna = new QVBoxLayout(dialogo);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(arriba);
    if (busqueda)
        columna->addLayout(busqueda);
    columna->addWidget(lista, 1);
    columna->addLayout(pie);
    return m;
}

} // namespace kuvo::purchasing
