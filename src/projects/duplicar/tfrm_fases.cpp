#include "projects/duplicar/tfrm_fases.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/dialogos.h"
#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "projects/duplicar/duplicarproyecto.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace kuvo::projects {

TFrm_Fases *TFrm_Fases::s_instance = nullptr;

void MayusculasAlTeclear(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const QString mayusculas = texto.toUpper();
        if (mayusculas == texto)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(mayusculas);
        edit->setCursorPosition(cursor);
    });
}

TFrm_Fases::TFrm_Fases(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_Fases"));
    setModal(true);
    Lbl_Ayuda = new QLabel(this);
    Lbl_Ayuda->setObjectName(QStringLiteral("Lbl_Ayuda"));
    Lbl_Ayuda->setWordWrap(true);
    Lbl_Codigo = new QLabel(this);
    Lbl_Nombre = new QLabel(this);
    edt_NEWPROYECT = new QLineEdit(this);
    edt_NEWPROYECT->setObjectName(QStringLiteral("edt_NEWPROYECT"));
    edt_NEWPROYECT->setMaxLength(10);
    MayusculasAlTeclear(edt_NEWPROYECT);
    EDT_NEWNOMPROYECT = new QLineEdit(this);
    EDT_NEWNOMPROYECT->setObjectName(QStringLiteral("EDT_NEWNOMPROYECT"));
    EDT_NEWNOMPROYECT->setMaxLength(40);
    Lbl_Codigo->setBuddy(edt_NEWPROYECT);
    Lbl_Nombre->setBuddy(EDT_NEWNOMPROYECT);
    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Aceptar->setDefault(true);
    Btn_Cancelar = new QPushButton(this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    connect(Btn_Aceptar, &QPushButton::clicked, this, &TFrm_Fases::accept);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &TFrm_Fases::reject);

    auto *campos = new QFormLayout;
    campos->addRow(Lbl_Codigo, edt_NEWPROYECT);
    campos->addRow(Lbl_Nombre, EDT_NEWNOMPROYECT);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Btn_Aceptar);
    botones->addWidget(Btn_Cancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(Lbl_Ayuda);
    columna->addLayout(campos);
    columna->addLayout(botones);
    resize(420, 170);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    if (!s_instance)
        s_instance = this;
}

TFrm_Fases::~TFrm_Fases()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TFrm_Fases::retraducir()
{
    setWindowTitle(tr("Duplicar Proyecto/Fases"));
    Lbl_Ayuda->setText(tr("Esta pantalla permite duplicar el proyecto actual para crear una nueva fase."));
    Lbl_Codigo->setText(tr("Nuevo Código:"));
    Lbl_Nombre->setText(tr("Nuevo Proyecto:"));
    Btn_Aceptar->setText(tr("Aceptar"));
    Btn_Cancelar->setText(tr("Cancelar"));
}

bool TFrm_Fases::Duplicar()
{
    return core::ConDialogoResidente(Frm_Fases(), [](TFrm_Fases &f) {
        return ui::dialogs().execDialog(&f) == QDialog::Accepted;
    });
}

void TFrm_Fases::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFrm_Fases::FormShow()
{
    edt_NEWPROYECT->clear();
    EDT_NEWNOMPROYECT->clear();
    edt_NEWPROYECT->setFocus();
}

void TFrm_Fases::accept()
{
    core::TDBKUVO *dm = core::DBKUVO();
    const QString codigo = edt_NEWPROYECT->text().trimmed().toUpper();
    const QString nombre = EDT_NEWNOMPROYECT->text().trimmed();
    if (codigo.isEmpty() || nombre.isEmpty()) {
        core::MostrarMensajeAviso(tr("Debe introducir el proyecto y la descripción"));
        (codigo.isEmpty() ? edt_NEWPROYECT : EDT_NEWNOMPROYECT)->setFocus();
        return;
    }
    const db::MemDataset &cfg = core::tb_config();
    const int actual = cfg.isActive() && !cfg.isEmpty() ? cfg.field("idProyect").asInt() : 0;
    if (!dm || !dm->connected() || actual <= 0) {
        core::MostrarMensajeAviso(tr("No hay ningún proyecto seleccionado."));
        return;
    }
    try {
        if (DuplicarProyecto::CodigoExiste(*dm, codigo)) {
            core::MostrarMensajeAviso(tr("El código del proyecto introducido ya existe."));
            edt_NEWPROYECT->setFocus();
            return;
        }
        if (!core::PreguntarSiNo(tr("¿Confirma que desea realizar la duplicación del proyecto?")))
            return;
        m_nuevo = DuplicarProyecto::Duplicar_Proyecto_Fases(*dm, actual, codigo, nombre);
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
        return;
    }
    QDialog::accept();
}

void TFrm_Fases::reject()
{
    db::MemDataset &cfg = core::tb_config();
    if (cfg.isEditing())
        cfg.cancel();
    QDialog::reject();
}

} // namespace kuvo::projects
