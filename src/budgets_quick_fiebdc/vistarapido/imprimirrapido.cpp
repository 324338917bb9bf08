#include "budgets_quick_fiebdc/vistarapido/imprimirrapido.h"

namespace kuvo::budgets_quick_fiebdc {

ImprimirPresupRapido::ImprimirPresupRapido(TVistaPresupRapidDm &datos, QWidget *vista, int paginaInfo)
    : m_datos(datos), m_vista(vista), m_pagina(paginaInfo)
{
}

void ImprimirPresupRapido::PrintBtnClick() {}

} // namespace kuvo::budgets_quick_fiebdc
