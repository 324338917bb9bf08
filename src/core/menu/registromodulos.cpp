#include "core/menu/registromodulos.h"

#include <QHash>

namespace kuvo::core {

namespace {
QHash<QString, Modulo> &modulos()
{
    static QHash<QString, Modulo> registro;
    return registro;
}
} // namespace

void RegistroModulos::Registrar(const QString &accion, Modulo modulo)
{
    modulos().insert(accion, std::move(modulo));
}

void RegistroModulos::Quitar(const QString &accion)
{
    modulos().remove(accion);
}

void RegistroModulos::Vaciar()
{
    modulos().clear();
}

const Modulo *RegistroModulos::Buscar(const QString &accion)
{
    const auto it = modulos().constFind(accion);
    return it == modulos().constEnd() ? nullptr : &it.value();
}

ServiciosMenu &Servicios_Menu()
{
    static ServiciosMenu servicios;
    return servicios;
}

} // namespace kuvo::core
