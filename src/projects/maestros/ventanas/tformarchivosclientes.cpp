/*
 * Adapts the general master-file window to customers. A constant table gives the base class its
 * texts, bands and the functions that view, edit and create a record, while the overrides supply
 * the types statement, the search, the type editor and the listings. A search passes through the
 * customers' selection dialog, whose tab key is turned here into a tab index.
 */
#include "projects/maestros/ventanas/tformarchivosclientes.h"

#include "projects/maestros/ventanas/tformarchivosclientesbuscar.h"
#include "projects/maestros/fichas/tformarchivosclientesficha.h"
#include "projects/maestros/listados/tformarchivosclienteslistados.h"
#include "projects/maestros/ventanas/tformarchivosclientestipos.h"

namespace kuvo::projects {
namespace {

const TFormArchivos::Clase &clase()
{
    // Built on the first call and shared by later windows. The values are matched to the members
    // by position, so their order must follow the declaration of TFormArchivos::Clase.
    static const TFormArchivos::Clase c{
        TipoMaestro::Cliente,
        "FormArchivosClientes",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientes", "Archivo de Clientes. Todos los Clientes. "),
        false,
        "MAIL",
        "ListaClientes",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientes",
                          "Debe seleccionar una ficha de cliente para consultar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientes",
                          "Debe seleccionar una ficha de cliente para modificar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientes",
                          "Debe seleccionar una ficha de cliente para eliminar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientes",
                          "No hay ninguna dirección de correo en la lista de clientes seleccionados. "),
        {TFormArchivos::Banda_Contacto(), TFormArchivos::Banda_Localizacion(true), TFormArchivos::Banda_Otros()},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientes", "Todos los clientes")},
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientes", "Archivo de Clientes. Todos los clientes. "),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientes", "Archivo de Clientes. Tipo: "),
        false,
        true,
        true,
        &TFormArchivosClientesFicha::Ver_Cliente,
        &TFormArchivosClientesFicha::Editar_Cliente,
        &TFormArchivosClientesFicha::Nuevo_Cliente,
    };
    return c;
}

} // namespace

TFormArchivosClientes::TFormArchivosClientes(QWidget *parent) : TFormArchivos(clase(), parent) {}

std::optional<db::SqlStatement> TFormArchivosClientes::sentenciaTipos() const
{
    // Sorted by description, the same order in which the search dialog lists the types.
    return db::SqlStatement("SELECT * FROM BD_SECTOR ORDER BY SECDES");
}

bool TFormArchivosClientes::buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana)
{
    QString clave;
    TFormArchivosClientesBuscar dialogo(this);
    const bool aceptado = dialogo.Buscar_Clientes(filtro, descripcion, clave);
    // The dialog names the tab by key, such as "ts03" for type 03, and indicePestana finds its
    // index. After a cancel the key is empty, and the false result tells the caller that nothing
    // was chosen.
    pestana = indicePestana(clave);
    return aceptado;
}

void TFormArchivosClientes::editarTipos()
{
    TFormArchivosClientesTipos::Mostrar_Tipos();
}

void TFormArchivosClientes::listados()
{
    // The listing dialog receives the window's present statement, title and record number, so it
    // works from what the window holds at this moment.
    TFormArchivosClientesListados listados(Sentencia_Lista(), windowTitle(), NReg_Actual(), this);
    listados.Mostrar();
}

} // namespace kuvo::projects
