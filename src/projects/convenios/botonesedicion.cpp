/*
 * Builds the button row of a list dialog and holds the deletion rule its tables share. The buttons
 * belong to the dialog, but their texts stay empty until traducir is called.
 */
#include "projects/convenios/botonesedicion.h"

#include "core/lib/mensajes.h"
#include "platform/db/dataset.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kuvo::projects {

BotonesEdicion::BotonesEdicion(QDialog *dialogo)
{
    auto boton = [dialogo](const char *nombre) {
        auto *b = new QPushButton(dialogo);
        b->setObjectName(QLatin1String(nombre));
        // In a QDialog, push buttons are auto-default unless told otherwise, and Enter pressed in
        // a list could then click one.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        return b;
    };
    Btn_Nuevo = boton("Btn_Nuevo");
    Btn_Borrar = boton("Btn_Borrar");
    Btn_Aceptar = boton("Btn_Aceptar");
    Btn_Cancelar = boton("Btn_Cancelar");
    QObject::connect(Btn_Aceptar, &QPushButton::clicked, dialogo, &QDialog::accept);
    QObject::connect(Btn_Cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    // Created without a parent: the dialog has to add it to its own layout, which then owns it.
    fila = new QHBoxLayout;
    fila->addWidget(Btn_Nuevo);
    fila->addWidget(Btn_Borrar);
    fila->addStretch(1);
    fila->addWidget(Btn_Aceptar);
    fila->addWidget(Btn_Cancelar);
}

void BotonesEdicion::traducir()
{
    Btn_Nuevo->setText(tr("Nueva"));
    Btn_Borrar->setText(tr("Eliminar"));
    Btn_Aceptar->setText(tr("Aceptar"));
    Btn_Cancelar->setText(tr("Cancelar"));
}

void BotonesEdicion::BorrarSiNoEntregada(db::Dataset &tabla, const QString &aviso, const QString &pregunta)
{
    // Unsaved changes are dropped first, so the tests below and the deletion work on the stored
    // row.
    if (tabla.isEditing())
        tabla.cancel();
    if (!tabla.isActive() || tabla.isEmpty())
        return;
    if (tabla.field("BORRAR").asString() == QLatin1String("N")) {
        core::MostrarMensajeAviso(aviso);
        return;
    }
    if (core::PreguntarAceptarCancelar(pregunta))
        tabla.remove();
}

} // namespace kuvo::projects
