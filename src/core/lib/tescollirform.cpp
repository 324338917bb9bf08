#include "core/lib/tescollirform.h"

#include "core/lib/dialogos.h"
#include "platform/i18n/retranslate.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

namespace kuvo::core {
namespace {

// The designed client area and what hangs on its bottom edge.
constexpr int Ancho = 342;
constexpr int Alto = 232;
constexpr int BotonesAlBorde = Alto - 199;
constexpr int MarcoAlBorde = Alto - (10 + 178);

} // namespace

TEscollirForm::TEscollirForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("EscollirForm"));
    setFixedSize(Ancho, Alto);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
    Bevel1->setGeometry(10, 10, 325, 178);

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel2->setGeometry(16, 72, 313, 2);
    for (QFrame *f : {Bevel1, Bevel2}) {
        // Bevels are drawn behind the controls and never take a click.
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        f->lower();
    }

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(25, 24, 32, 32);
    Image1->setPixmap(ImagenImprimir());

    TexteLbl = new QLabel(this);
    TexteLbl->setObjectName(QStringLiteral("TexteLbl"));
    TexteLbl->move(70, 32);

    OkBtn = new QPushButton(this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    anclar();
    i18n::onLanguageChange(this, [this] {
        OkBtn->setText(tr("Aceptar"));
        CancelBtn->setText(tr("Cancelar"));
    });
}

void TEscollirForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    anclar();
}

void TEscollirForm::anclar()
{
    const int y = height() - BotonesAlBorde;
    OkBtn->setGeometry(174, y, 75, 25);
    CancelBtn->setGeometry(260, y, 75, 25);
    Bevel1->resize(325, qMax(0, height() - MarcoAlBorde - 10));
}

} // namespace kuvo::core
