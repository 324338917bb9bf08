#include "app/provisionalmenu.h"

#include "core/configuracion.h"
#include "core/tdbkuvo.h"
#include "core/tfprogressdialog.h"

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
        // What the main menu's show handler does with the settings.
        core::Cargar_Configuracion();
        core::Aplicar_Impresora_Configurada();
    }
}

void ProvisionalMenu::closeEvent(QCloseEvent *event)
{
    // A progress window left open would keep the program running.
    if (core::TfProgressDialog *progreso = core::fProgressDialog())
        progreso->close();
    core::Cerrar_Configuracion();
    if (core::TDBKUVO *dm = core::DBKUVO())
        dm->log(QStringLiteral("Salida "));
    event->accept();
}

} // namespace kuvo::app
