/*
 * Builds the toolbar and the actions of a window of measurement lines and gives them their texts.
 * The constructor makes each action a child of the window, with an object name but no text, and
 * then places all but one of them on the bar. Traducir_Acciones looks the actions up by those
 * names, so it needs only the window and can run again at each language change. Nothing here
 * connects an action to a routine; that is left to the window.
 */
#include "budgets/mediciones/accionesmedicion.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace kuvo::budgets {

AccionesMedicion::AccionesMedicion(QWidget *ventana)
{
    tbMediciones = new QToolBar(ventana);
    tbMediciones->setObjectName(QStringLiteral("tbMediciones"));
    tbMediciones->setMovable(false);
    tbMediciones->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The name given here is the key Traducir_Acciones searches for, so the two lists must agree.
    // The window owns the action as its parent.
    const auto accion = [ventana](QAction *&a, const char *nombre, QStyle::StandardPixmap icono) {
        a = new QAction(ventana->style()->standardIcon(icono), QString(), ventana);
        a->setObjectName(QLatin1String(nombre));
    };
    accion(NewMedicioAct, "NewMedicioAct", QStyle::SP_FileIcon);
    accion(NewTitulAct, "NewTitulAct", QStyle::SP_FileDialogListView);
    accion(InsMedicioAct, "InsMedicioAct", QStyle::SP_ArrowUp);
    accion(InsTitulAct, "InsTitulAct", QStyle::SP_FileDialogListView);
    accion(delMedicioAct, "delMedicioAct", QStyle::SP_TrashIcon);
    accion(CopyAct, "CopyAct", QStyle::SP_DialogSaveButton);
    accion(PasteAct, "PasteAct", QStyle::SP_DialogOpenButton);
    accion(CalcularFormulaAct, "CalcularFormulaAct", QStyle::SP_DialogApplyButton);
    accion(CalculadoraAct, "CalculadoraAct", QStyle::SP_FileDialogDetailedView);
    CalculadoraAct->setCheckable(true);

    // Two drop-down buttons: a click on the button adds a measurement line, its menu offers both.
    const auto desplegable = [this](QToolButton *&b, const char *nombre, QAction *nivel, QAction *medicion) {
        b = new QToolButton(tbMediciones);
        b->setObjectName(QLatin1String(nombre));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setPopupMode(QToolButton::MenuButtonPopup);
        auto *menu = new QMenu(b);
        menu->addAction(nivel);
        menu->addAction(medicion);
        b->setMenu(menu);
        // The default action lends the button its icon, text and enabled state, so translating the
        // action relabels the button too.
        b->setDefaultAction(medicion);
        tbMediciones->addWidget(b);
    };
    // The actions are passed by pointer value and the buttons are children of the bar, so both
    // must have been created by now.
    desplegable(NuevaBtn, "NuevaBtn", NewTitulAct, NewMedicioAct);
    desplegable(InsertarBtn, "InsertarBtn", InsTitulAct, InsMedicioAct);
    tbMediciones->addAction(delMedicioAct);
    tbMediciones->addSeparator();
    tbMediciones->addAction(CopyAct);
    tbMediciones->addAction(PasteAct);
    tbMediciones->addSeparator();
    tbMediciones->addAction(CalculadoraAct);
}

void Traducir_Acciones(const QWidget &ventana)
{
    const auto poner = [&ventana](const char *nombre, const QString &texto) {
        // The search covers the whole tree below the window; a name that is not found is passed
        // over.
        if (auto *a = ventana.findChild<QAction *>(QLatin1String(nombre)))
            a->setText(texto);
    };
    // A free function has no tr() of its own, so the translation context is spelled out in each
    // call.
    poner("NewMedicioAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Nueva Medición"));
    poner("NewTitulAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Nuevo Nivel"));
    poner("InsMedicioAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Insertar Medición"));
    poner("InsTitulAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Insertar Nivel"));
    poner("delMedicioAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Borrar Medición"));
    poner("CopyAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Copiar Medición"));
    poner("PasteAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Pegar Medición"));
    poner("CalculadoraAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Calculadora"));
    poner("CalcularFormulaAct", QCoreApplication::translate("kuvo::budgets::AccionesMedicion", "Calcular"));
}

} // namespace kuvo::budgets
