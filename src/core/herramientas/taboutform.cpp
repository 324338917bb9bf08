#include "core/herramientas/taboutform.h"

#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/menu/tfrm_menu.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace kuvo::core {

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setFixedSize(399, 276);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 383, 221);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Sunken);

    lbVersion = new QLabel(Panel1);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbVersion->setGeometry(10, 14, 363, 28);
    lbVersion->setAlignment(Qt::AlignCenter);
    QFont grande = lbVersion->font();
    grande.setBold(true);
    grande.setPointSize(14);
    lbVersion->setFont(grande);

    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 44, 363, 18);
    Label2->setAlignment(Qt::AlignCenter);

    lblDescripcion = new QLabel(Panel1);
    lblDescripcion->setObjectName(QStringLiteral("lblDescripcion"));
    // Across the whole panel: the line is longer in some languages.
    lblDescripcion->setGeometry(4, 72, 375, 18);
    lblDescripcion->setAlignment(Qt::AlignCenter);
    QFont negrita = lblDescripcion->font();
    negrita.setBold(true);
    lblDescripcion->setFont(negrita);

    // Addresses look like links and open on a click.
    const auto enlace = [this](const char *nombre, int y) {
        auto *l = new QLabel(Panel1);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setGeometry(10, y, 363, 18);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        QPalette azul = l->palette();
        azul.setColor(QPalette::WindowText, QColor(0x1f, 0x5f, 0xa8));
        l->setPalette(azul);
        l->installEventFilter(this);
        return l;
    };
    lblMailSupport = enlace("lblMailSupport", 104);
    lblMailSupport2 = enlace("lblMailSupport2", 124);
    lblWeb = enlace("lblWeb", 144);

    lblAviso = new QLabel(Panel1);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setGeometry(14, 170, 355, 44);
    lblAviso->setWordWrap(true);
    lblAviso->setAlignment(Qt::AlignCenter);
    QFont pequena = lblAviso->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    lblAviso->setFont(pequena);

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(162, 240, 75, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
    i18n::onLanguageChange(this, [this] {
        setWindowTitle(tr("Acerca de "));
        lblDescripcion->setText(tr("Sistema de organización y planificación de obras"));
        OKButton->setText(tr("Aceptar"));
    });
}

void TAboutForm::FormCreate()
{
    // Set once, by the language active when the window is created.
    lbVersion->setText(tr("KUVO Construcción 2014v1"));
    Label2->setText(tr("(Febrero)"));
    lblAviso->setText(tr("Este programa está protegido por las leyes de propiedad intelectual. Queda prohibida su "
                         "reproducción o distribución, total o parcial, sin la autorización de su fabricante."));
    lblMailSupport->setText(CorreoSoporte());
    lblMailSupport2->setText(CorreoSoporte2());
    lblMailSupport2->setVisible(!lblMailSupport2->text().isEmpty());
    lblWeb->setText(TFrm_Menu::DireccionWeb());
}

QString TAboutForm::CorreoSoporte()
{
    const QString c = LeerRegistroTexto(ClaveRegistroPrograma, QStringLiteral("CorreoSoporte")).trimmed();
    return c.isEmpty() ? QStringLiteral("soporte@kuvo-construccion.example") : c;
}

QString TAboutForm::CorreoSoporte2()
{
    return LeerRegistroTexto(ClaveRegistroPrograma, QStringLiteral("CorreoSoporte2")).trimmed();
}

QString TAboutForm::TelefonoSoporte()
{
    return LeerRegistroTexto(ClaveRegistroPrograma, QStringLiteral("TelefonoSoporte")).trimmed();
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == lblMailSupport || watched == lblMailSupport2) {
            lblMailSupportClick(static_cast<QLabel *>(watched));
            return true;
        }
        if (watched == lblWeb) {
            lblWebClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::lblMailSupportClick(QLabel *label)
{
    AbrirConEscritorio(QStringLiteral("mailto:") + label->text());
}

void TAboutForm::lblWebClick()
{
    AbrirConEscritorio(lblWeb->text());
}

void Mostrar_Acerca_De()
{
    TAboutForm form;
    ui::dialogs().execDialog(&form);
}

} // namespace kuvo::core
