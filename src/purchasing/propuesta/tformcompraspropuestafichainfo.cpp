/*
 * Builds a fixed-size, read-only help dialog about the purchase proposal window. The constructor
 * creates and lays out the widgets without texts, and one function then fills them in, again at
 * each language change. Mostrar creates, runs and destroys the dialog in a single call.
 */
#include "purchasing/propuesta/tformcompraspropuestafichainfo.h"

#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

TFormComprasPropuestaFichaInfo::TFormComprasPropuestaFichaInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormComprasPropuestaFichaInfo"));
    // The layout gives this box all the spare height. The dialog cannot be resized, so a
    // translation too long for it is read by scrolling.
    meDescripcion = new QPlainTextEdit(this);
    meDescripcion->setObjectName(QStringLiteral("meDescripcion"));
    meDescripcion->setReadOnly(true);
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    bbAceptar->setMinimumWidth(90);
    connect(bbAceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(bbAceptar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(meDescripcion, 1);
    columna->addLayout(pie);
    setFixedSize(560, 380);

    // Must come after both widgets exist, since it writes to them without a check.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasPropuestaFichaInfo::retraducir()
{
    setWindowTitle(tr("Modo de Utilización de la Propuesta de Compras"));
    const QString parrafo = QStringLiteral("\n\n");
    // Replaces the whole text, so a language change does not add a second copy. The paragraphs are
    // translated one by one and the blank lines between them stay outside the translated strings.
    meDescripcion->setPlainText(
        tr("La previsión de compras muestra los materiales del presupuesto del proyecto, con la cantidad y el precio "
           "previstos, el stock disponible en la obra y lo consumido en ella.")
        + parrafo
        + tr("Bajo la lista puede ver, para el material seleccionado, cuatro listas de consulta: el histórico de "
             "compras, los pedidos pendientes de recibir, el stock existente en cada almacén y obra, y las referencias "
             "de proveedor. Haga doble click sobre una línea del histórico, de los pedidos pendientes o de las "
             "referencias para asignar su proveedor y su precio a la propuesta.")
        + parrafo
        + tr("Indique en cada material la cantidad a pedir, el precio, los descuentos y el proveedor. \"Generar "
             "Pedidos...\" crea un pedido para cada uno de los proveedores asignados, a servir en la obra, con las "
             "líneas que tengan una cantidad."));
    bbAceptar->setText(tr("Aceptar"));
}

void TFormComprasPropuestaFichaInfo::Mostrar(QWidget *parent)
{
    // A local object: it is destroyed on return, before its parent could delete it. The dialog's
    // result is ignored, so closing it from the title bar and pressing the button come to the
    // same.
    TFormComprasPropuestaFichaInfo f(parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
