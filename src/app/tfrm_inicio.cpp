/*
 * Builds a small black window whose white panel is inset by three pixels, so the black shows as an
 * outer border, with a title and a status line inside. Mostrar_Texto rewrites the status line and
 * texto reads it back from the same label. The labels belong to the panel and the panel to the
 * window, so Qt frees them together.
 */
#include "app/tfrm_inicio.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace kuvo::app {

TFrm_Inicio::TFrm_Inicio(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Frm_Inicio"));
    setFixedSize(301, 216);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(3, 3, 295, 210);
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, Qt::white);
    pp.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(pp);
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(3);
    // A plain box frame is drawn in the WindowText colour, so this second palette turns the border
    // grey; the labels set their own text colour because they would inherit it.
    QPalette frame = panel->palette();
    frame.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    panel->setPalette(frame);

    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setGeometry(10, 15, 275, 150);
    QFont title = logo->font();
    title.setPointSize(20);
    title.setBold(true);
    logo->setFont(title);
    logo->setText(QStringLiteral("KUVO\nConstrucción"));
    QPalette lp = logo->palette();
    lp.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    logo->setPalette(lp);

    m_loading = new QLabel(QStringLiteral("--"), panel);
    m_loading->setObjectName(QStringLiteral("LoadingLbl"));
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setGeometry(10, 175, 275, 20);
    QPalette tp = m_loading->palette();
    tp.setColor(QPalette::WindowText, Qt::black);
    m_loading->setPalette(tp);

    // On a 1920x1040 area at the origin the centres are (959, 519) and (150, 107), so the window
    // goes to (809, 412).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrm_Inicio::Mostrar_Texto(const QString &text)
{
    m_loading->setText(text);
    // setText merely schedules a paint, which would wait for the event loop; repaint draws before
    // returning.
    m_loading->repaint();
}

QString TFrm_Inicio::texto() const
{
    return m_loading->text();
}

} // namespace kuvo::app
