#include "core/lib/tescollirform.h"

#include "core/lib/dialogos.h"
#include "platform/i18n/retranslate.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace kuvo::core {
namespace {

// The designed client area and what hangs on its bottom edge.
constexpr int Ancho = 342;
constexpr int Alto = 232;
constexpr int BotonesAlBorde = Alto - 199;
constexpr int MarcoAlBorde = Alto - (10 + 178);
// The designed width of the rows, of the lines between them and of the buttons.
constexpr int AnchoFilas = 225;
constexpr int AnchoLineas = 300;
constexpr int AnchoBoton = 75;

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

void TEscollirForm::Ajustar_A_Contenido()
{
    int filas = AnchoFilas;
    const QList<QAbstractButton *> botones = findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton *b : botones)
        if (qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b))
            filas = qMax(filas, b->sizeHint().width());
    m_anchoBotones = std::max({AnchoBoton, OkBtn->sizeHint().width(), CancelBtn->sizeHint().width()});
    // The buttons grow to the left, within the designed width; the rows widen the form.
    const int mas = filas - AnchoFilas;
    for (QAbstractButton *b : botones)
        if (qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b))
            b->resize(AnchoFilas + mas, b->height());
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->objectName().startsWith(u"SeparadorBvl") || w->objectName() == u"OpcionesLbl")
            w->resize(AnchoLineas + mas, w->height());
    Bevel2->resize(313 + mas, Bevel2->height());
    setFixedWidth(Ancho + mas);
    anclar();
}

void TEscollirForm::anclar()
{
    // The buttons keep their distance to the right edge as they do to the bottom one.
    const int y = height() - BotonesAlBorde;
    const int cancelar = width() - (Ancho - 260 - AnchoBoton) - m_anchoBotones;
    CancelBtn->setGeometry(cancelar, y, m_anchoBotones, 25);
    OkBtn->setGeometry(cancelar - (260 - 174 - AnchoBoton) - m_anchoBotones, y, m_anchoBotones, 25);
    Bevel1->resize(width() - (Ancho - 325), qMax(0, height() - MarcoAlBorde - 10));
}

} // namespace kuvo::core
