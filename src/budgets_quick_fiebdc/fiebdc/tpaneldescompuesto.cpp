#include "budgets_quick_fiebdc/fiebdc/tpaneldescompuesto.h"

namespace kuvo::budgets_quick_fiebdc {

TPanelDescompuesto::TPanelDescompuesto(core::TDBKUVO &, TPresupFIEBDCDm &, QWidget *parent) : QWidget(parent) {}
TPanelDescompuesto::~TPanelDescompuesto() = default;

void TPanelDescompuesto::Linea_Cambiada() {}
void TPanelDescompuesto::Post_Pendientes() {}
void TPanelDescompuesto::Refrescar() {}
void TPanelDescompuesto::Expandir(bool) {}
bool TPanelDescompuesto::Expandido() const
{
    return true;
}
int TPanelDescompuesto::Nivel() const
{
    return 1;
}
void TPanelDescompuesto::Cambiar_Nivel(int) {}
void TPanelDescompuesto::Copiar_Lineas_Descompuesto(core::TDBKUVO &, int, int, int, int, const QStringList &) {}
bool TPanelDescompuesto::Guardar_Como_Partida_Usuario()
{
    return false;
}

} // namespace kuvo::budgets_quick_fiebdc
