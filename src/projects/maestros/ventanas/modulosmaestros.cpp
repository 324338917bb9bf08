#include "projects/maestros/ventanas/modulosmaestros.h"

#include "core/menu/registromodulos.h"
#include "projects/maestros/ventanas/tformarchivosbancos.h"
#include "projects/maestros/ventanas/tformarchivosclientes.h"
#include "projects/maestros/ventanas/tformarchivosobreros.h"
#include "projects/maestros/ventanas/tformarchivosproveedores.h"

namespace kuvo::projects {
namespace {

template <class Ventana>
void registrar(const char *accion)
{
    core::RegistroModulos::Registrar(QLatin1String(accion),
                                     {[]() -> QWidget * { return InstanciaVentana<Ventana>::crear(); }, {}});
}

} // namespace

void Registrar_Modulos_Maestros()
{
    registrar<TFormArchivosClientes>("ClientsAct");
    registrar<TFormArchivosProveedores>("Proveedores");
    registrar<TFormArchivosObreros>("TrabajadoresAct");
    registrar<TFormArchivosBancos>("BancsAct");
}

} // namespace kuvo::projects
