/*
 * Builds the common frame of the small dialogs. The constructor creates the help line and the two
 * buttons, and the subclass then passes its own controls to montar, which arranges everything.
 * Texts and button connections are left to the subclass, with traducir and traducirBotones to
 * help.
 */
#include "projects/maestros/ventanas/tformarchivosdialogo.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {

TFormArchivosDialogo::TFormArchivosDialogo(const char *nombreObjeto, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QLatin1String(nombreObjeto));
    lbAyuda = new QLabel(this);
    lbAyuda->setObjectName(QStringLiteral("lbAyuda"));
    QFont cursiva = lbAyuda->font();
    cursiva.setItalic(true);
    lbAyuda->setFont(cursiva);
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    // Keeps Cancel from becoming the default button when it has the focus, so Enter still means
    // accept.
    bbCancelar->setAutoDefault(false);
    for (QPushButton *b : {bbAceptar, bbCancelar})
        b->setMinimumWidth(90);
}

// To be called once per dialog, as it installs the top-level layout and a widget accepts only one.
// The stretch after the controls takes the spare height and keeps the buttons at the foot.
void TFormArchivosDialogo::montar(QLayout *controles, bool regla, int ancho, int alto)
{
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(12, 10, 12, 10);
    columna->addWidget(lbAyuda);
    if (regla) {
        auto *linea = new QFrame(this);
        linea->setFrameShape(QFrame::HLine);
        linea->setFrameShadow(QFrame::Sunken);
        columna->addWidget(linea);
    }
    columna->addLayout(controles);
    columna->addStretch(1);
    columna->addLayout(botones);
    setFixedSize(ancho, alto);
}

QString TFormArchivosDialogo::traducir(const char *texto) const
{
    // The context is the class name from metaObject(). When ejecutar runs on the customers' search
    // it is kuvo::projects::TFormArchivosClientesBuscar, the context its texts are marked with;
    // tr() here would look under this class instead. A subclass therefore needs Q_OBJECT.
    return QCoreApplication::translate(metaObject()->className(), texto);
}

void TFormArchivosDialogo::traducirBotones()
{
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

} // namespace kuvo::projects
