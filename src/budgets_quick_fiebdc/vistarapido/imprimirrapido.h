#pragma once

#include <QCoreApplication>

class QWidget;

namespace kuvo::budgets_quick_fiebdc {

class TVistaPresupRapidDm;

// The print button of the quick budget figures: a chooser of seven printouts of the budget as the
// view shows it (the level and selection the figures data hold), each laid out and previewed.
class ImprimirPresupRapido {
    Q_DECLARE_TR_FUNCTIONS(kuvo::budgets_quick_fiebdc::ImprimirPresupRapido)
public:
    // `paginaInfo`: the view's information page (0 budget, 1 labour and material costs, 2 labour).
    ImprimirPresupRapido(TVistaPresupRapidDm &datos, QWidget *vista, int paginaInfo);
    void PrintBtnClick();

private:
    TVistaPresupRapidDm &m_datos;
    QWidget *m_vista;
    int m_pagina;
};

} // namespace kuvo::budgets_quick_fiebdc
