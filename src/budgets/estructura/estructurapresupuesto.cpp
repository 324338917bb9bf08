#include "budgets/estructura/estructurapresupuesto.h"

#include <stdexcept>

namespace kuvo::budgets {
namespace {

[[noreturn]] void pendiente()
{
    throw std::logic_error("not yet");
}

} // namespace

EstructuraPresupuesto::EstructuraPresupuesto(core::TDBKUVO &dm, TOperacionsDm &ops, TPartidesDm &partides)
    : m_dm(dm), m_ops(ops), m_partides(partides)
{
}

bool EstructuraPresupuesto::Capitulo_Es_Anexo(db::Connection &, int, int) { pendiente(); }
bool EstructuraPresupuesto::Capitulo_Nuevo(const QString &, const QString &) { pendiente(); }
bool EstructuraPresupuesto::UObra_Nueva(const QString &, const QString &, const QString &) { pendiente(); }
bool EstructuraPresupuesto::Anadir_Operacion_Por_UObra(bool, bool, int, const LineaNueva &) { pendiente(); }
bool EstructuraPresupuesto::Anadir_Operacion_Por_Capitulo(bool, int, const LineaNueva &) { pendiente(); }
bool EstructuraPresupuesto::Insertar_Operacion_Por_UObra(int, int, int, int, const LineaNueva &) { pendiente(); }
bool EstructuraPresupuesto::Insertar_Operacion_Por_Capitulo(int, int, int, const LineaNueva &) { pendiente(); }
bool EstructuraPresupuesto::Nuevo_Capitulo_Anexo_Por_Capitulo(int) { pendiente(); }
bool EstructuraPresupuesto::Nuevo_Capitulo_Anexo_Por_UObra(int) { pendiente(); }
bool EstructuraPresupuesto::Anadir_UObra_Anexa(int) { pendiente(); }
bool EstructuraPresupuesto::Insertar_UObra_Anexa(int, bool) { pendiente(); }

} // namespace kuvo::budgets
