/*
 * Builds the parts of a small fixed-size dialog from code. The factories make named widgets
 * parented to the dialog, so it deletes them; Formulario_Fechas and Fila then arrange them in a
 * form, and Montar sets that form above the two foot buttons. Montar installs the dialog's own
 * layout, so it runs once per dialog.
 */
#include "purchasing/comun/dialogocompras.h"

#include "purchasing/comun/fichacompras.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::purchasing::dialogo_compras {

QCheckBox *Marca(QWidget *dialogo, const char *nombre)
{
    auto *c = new QCheckBox(dialogo);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

QDateEdit *Fecha(QWidget *dialogo, const char *nombre)
{
    auto *d = new QDateEdit(dialogo);
    d->setObjectName(QLatin1String(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QRadioButton *Opcion(QWidget *dialogo, const char *nombre)
{
    auto *r = new QRadioButton(dialogo);
    r->setObjectName(QLatin1String(nombre));
    return r;
}

QPushButton *Boton_Elegir(QWidget *dialogo, const char *nombre)
{
    QPushButton *b = ficha_compras::Boton(dialogo, nombre);
    b->setText(QStringLiteral("..."));
    b->setFixedWidth(32);
    return b;
}

QFormLayout *Formulario_Fechas(QCheckBox *fechas, QDateEdit *desde, QDateEdit *hasta)
{
    auto *formulario = new QFormLayout;
    auto *fila = new QHBoxLayout;
    fila->addWidget(desde);
    fila->addWidget(hasta);
    fila->addStretch(1);
    formulario->addRow(fechas);
    // The empty label leaves the dates in the field column, in line with the widgets that Fila
    // sets beside their boxes.
    formulario->addRow(QString(), fila);
    return formulario;
}

void Fila(QFormLayout *formulario, QCheckBox *marca, std::initializer_list<QWidget *> widgets, QWidget *estirado)
{
    auto *fila = new QHBoxLayout;
    // With `estirado` null or not in the list, every widget gets factor 0 and their size policies
    // share the room.
    for (QWidget *w : widgets)
        fila->addWidget(w, w == estirado ? 1 : 0);
    formulario->addRow(marca, fila);
}

// Both button references are overwritten with new buttons. Only cancel is connected here; the
// caller connects accept.
void Montar(QDialog &dialogo, QLayout *contenido, QPushButton *&aceptar, const char *nombreAceptar,
            QPushButton *&cancelar, const char *nombreCancelar, QSize tamano)
{
    aceptar = ficha_compras::Boton(&dialogo, nombreAceptar);
    // Boton has turned autoDefault off, so Enter goes to this button even while cancel has the
    // focus.
    aceptar->setDefault(true);
    cancelar = ficha_compras::Boton(&dialogo, nombreCancelar);
    QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    for (QPushButton *b : {aceptar, cancelar}) {
        b->setMinimumWidth(90);
        pie->addWidget(b);
    }
    auto *columna = new QVBoxLayout(&dialogo);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(contenido);
    columna->addStretch(1);
    columna->addLayout(pie);
    dialogo.setFixedSize(tamano);
}

} // namespace kuvo::purchasing::dialogo_compras
