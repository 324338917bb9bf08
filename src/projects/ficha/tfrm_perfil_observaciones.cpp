/*
 * Edits a project's observations in a modal dialog and hands the text back to the row already
 * being edited. The static method drives it all: it checks the row's state, fills the box, runs
 * the dialog and writes the field only on acceptance. The buttons merely end the dialog with a
 * result, and nothing here posts the row.
 */
#include "projects/ficha/tfrm_perfil_observaciones.h"

#include "platform/db/dataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {

TFrm_Observaciones::TFrm_Observaciones(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Frm_Observaciones"));
    setFixedSize(460, 300);
    lbIndicacion = new QLabel(this);
    lbIndicacion->setObjectName(QStringLiteral("lbIndicacion"));
    meObservaciones = new QPlainTextEdit(this);
    meObservaciones->setObjectName(QStringLiteral("meObservaciones"));
    meObservaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    connect(bbAceptar, &QPushButton::clicked, this, &QDialog::accept);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(lbIndicacion);
    columna->addWidget(meObservaciones, 1);
    columna->addLayout(botones);
    // The constructor gives the label and buttons no text of its own; their captions come from
    // retraducir through this hook, so a new caption belongs there.
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFrm_Observaciones::retraducir()
{
    setWindowTitle(tr("Observaciones"));
    lbIndicacion->setText(tr("Escriba aquí las observaciones del presupuesto. "));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

bool TFrm_Observaciones::Editar_Observaciones(db::Dataset &proyecto, QWidget *parent)
{
    // A row in browse cannot take the text, so the dialog is not even shown.
    if (!proyecto.isEditing())
        return false;
    TFrm_Observaciones dialogo(parent);
    dialogo.meObservaciones->clear();
    dialogo.meObservaciones->setPlainText(proyecto.field("OBSERVACIONES").asString());
    // The state is tested again because events keep running while the dialog is open, and the row
    // may have left editing meanwhile.
    if (ui::dialogs().execDialog(&dialogo) != QDialog::Accepted || !proyecto.isEditing())
        return false;
    // False can therefore also mean that the field did not take the value, not just that the user
    // cancelled.
    return proyecto.field("OBSERVACIONES").setValue(dialogo.meObservaciones->toPlainText());
}

} // namespace kuvo::projects
