#include "projects/maestros/ventanas/tformarchivosproveedores.h"

#include "projects/maestros/ventanas/tformarchivosproveedoresbuscar.h"
#include "projects/maestros/fichas/tformarchivosproveedoresficha.h"
#include "projects/maestros/listados/tformarchivosproveedoreslistados.h"
#include "projects/maestros/ventanas/tformarchivosproveedorestipos.h"

namespace kuvo::projects {
namespace {

const TFormArchivos::Clase &clase()
{
    static const TFormArchivos::Clase c{
        TipoMaestro::Proveedor,
        "FormArchivosProveedores",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedores",
                          "Archivo de Proveedores. Todos los Proveedores. "),
        false,
        "MAIL",
        "ListaProveedores",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedores",
                          "Debe seleccionar una ficha de proveedor para consultar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedores",
                          "Debe seleccionar una ficha de proveedor para modificar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedores",
                          "Debe seleccionar una ficha de proveedor para eliminar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedores",
                          "No hay ninguna dirección de correo en la lista de proveedores seleccionados. "),
        {TFormArchivos::Banda_Contacto(), TFormArchivos::Banda_Localizacion(false), TFormArchivos::Banda_Otros()},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedores", "Todos los proveedores")},
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedores",
                          "Archivo de Proveedores. Todos los proveedores. "),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedores", "Archivo de Proveedores. Tipo: "),
        true,
        true,
        true,
        &TFormArchivosProveedoresFicha::Ver_Proveedor,
        &TFormArchivosProveedoresFicha::Editar_Proveedor,
        &TFormArchivosProveedoresFicha::Nuevo_Proveedor,
    };
    return c;
}

} // namespace

TFormArchivosProveedores::TFormArchivosProveedores(QWidget *parent) : TFormArchivos(clase(), parent) {}

std::optional<db::SqlStatement> TFormArchivosProveedores::sentenciaTipos() const
{
    db::SqlStatement s("SELECT idDetall, Valor1 FROM PARAMDETALL "
                       "WHERE idGrup = :1 and idFamilia = :2 "
                       "ORDER BY Valor1 ");
    s.bind(QStringLiteral("1"), 2).bind(QStringLiteral("2"), 1);
    return s;
}

bool TFormArchivosProveedores::buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana)
{
    QString clave;
    TFormArchivosProveedoresBuscar dialogo(this);
    const bool aceptado = dialogo.Buscar_Proveedores(filtro, descripcion, clave);
    pestana = indicePestana(clave);
    return aceptado;
}

void TFormArchivosProveedores::editarTipos()
{
    TFormArchivosProveedoresTipos::Mostrar_Tipos_Proveedor();
}

void TFormArchivosProveedores::listados()
{
    TFormArchivosProveedoresListados listados(Sentencia_Lista(), windowTitle(), NReg_Actual(), this);
    listados.Mostrar();
}

} // namespace kuvo::projects
