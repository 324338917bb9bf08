#include "app/provisionalmenu.h"

#include "core/tdbkuvo.h"

#include <QCloseEvent>
#include <QLabel>

namespace kuvo::app {

ProvisionalMenu::ProvisionalMenu(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Frm_Menu"));
    setWindowTitle(QStringLiteral("KUVO Construcción"));
    resize(1024, 700);
}

void ProvisionalMenu::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_entered) {
        m_entered = true;
        if (core::TDBKUVO *dm = core::DBKUVO())
            dm->log(QStringLiteral("Entrada"));
    }
}

void ProvisionalMenu::closeEvent(QCloseEvent *event)
{
    if (core::TDBKUVO *dm = core::DBKUVO())
        dm->log(QStringLiteral("Salida "));
    event->accept();
}

} // namespace kuvo::app
