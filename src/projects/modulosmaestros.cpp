#include "projects/modulosmaestros.h"

#include "core/registromodulos.h"
#include "projects/tformarchivosbancos.h"
#include "projects/tformarchivosclientes.h"
#include "projects/tformarchivosobreros.h"
#include "projects/tformarchivosproveedores.h"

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
