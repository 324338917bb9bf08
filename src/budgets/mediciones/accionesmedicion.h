#pragma once

#include "platform/ui/datagrid.h"

#include <QAction>
#include <QKeyEvent>
#include <QObject>

class QToolBar;
class QToolButton;
class QWidget;

namespace kuvo::budgets {

// The bar of a window of measurement lines: new and insert (each a drop-down of level and
// measurement line), delete, copy, paste and the calculator switch, with "Calcular" beside.
struct AccionesMedicion {
    explicit AccionesMedicion(QWidget *ventana);

    QToolBar *tbMediciones = nullptr;
    QToolButton *NuevaBtn = nullptr;
    QToolButton *InsertarBtn = nullptr;
    QAction *NewMedicioAct = nullptr;
    QAction *NewTitulAct = nullptr;
    QAction *InsMedicioAct = nullptr;
    QAction *InsTitulAct = nullptr;
    QAction *delMedicioAct = nullptr;
    QAction *CopyAct = nullptr;
    QAction *PasteAct = nullptr;
    QAction *CalculadoraAct = nullptr;
    QAction *CalcularFormulaAct = nullptr;
};

// The bar's texts in the current language, on the actions of that window.
void Traducir_Acciones(const QWidget &ventana);

// Each action to the window's routine of the same name, and Insert and Delete in the grid to
// inserting and deleting a line.
template <class Ventana>
void Conectar_Acciones(const AccionesMedicion &a, Ventana *v, ui::DataGrid *grid)
{
    QObject::connect(a.NewMedicioAct, &QAction::triggered, v, &Ventana::NewMedicioActExecute);
    QObject::connect(a.NewTitulAct, &QAction::triggered, v, &Ventana::NewTitulActExecute);
    QObject::connect(a.InsMedicioAct, &QAction::triggered, v, &Ventana::InsMedicioActExecute);
    QObject::connect(a.InsTitulAct, &QAction::triggered, v, &Ventana::InsTitulActExecute);
    QObject::connect(a.delMedicioAct, &QAction::triggered, v, &Ventana::delMedicioActExecute);
    QObject::connect(a.CalcularFormulaAct, &QAction::triggered, v, &Ventana::CalcularFormulaActExecute);
    grid->onKeyPress = [v](QKeyEvent *e) {
        if (e->modifiers() != Qt::NoModifier)
            return false;
        if (e->key() == Qt::Key_Insert) {
            v->InsMedicioActExecute();
            return true;
        }
        if (e->key() == Qt::Key_Delete) {
            v->delMedicioActExecute();
            return true;
        }
        return false;
    };
}

} // namespace kuvo::budgets
