/*
 * Supplies the banks' variant of the master-file window: a constant table of texts, bands and
 * record-form functions, handed to the base constructor, plus the two hooks the base requires. One
 * hook runs the search dialog and passes its filter and description back; the other opens the
 * listing chooser on the current list.
 */
#include "projects/maestros/ventanas/tformarchivosbancos.h"

#include "projects/maestros/ventanas/tformarchivosbancosbuscar.h"
#include "projects/maestros/fichas/tformarchivosbancosficha.h"
#include "projects/maestros/listados/tformarchivosbancoslistados.h"

namespace kuvo::projects {
namespace {

const TFormArchivos::Clase &clase()
{
    // Static because the base keeps only a reference to it, so it must outlive the window. Values
    // go by position: the last three flags are tipoNumerico, tipos and combinar, and swapping them
    // would still compile.
    static const TFormArchivos::Clase c{
        TipoMaestro::Banco,
        "FormArchivosBancos",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancos", "Archivo de Bancos. Todos los Bancos. "),
        false,
        "MAIL",
        "ListaBancos",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancos", "Debe seleccionar una ficha de banco para consultar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancos", "Debe seleccionar una ficha de banco para modificar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancos", "Debe seleccionar una ficha de banco para eliminar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancos",
                          "No hay ninguna dirección de correo en la lista de bancos seleccionados. "),
        {TFormArchivos::Banda_Contacto(), TFormArchivos::Banda_Localizacion(false), TFormArchivos::Banda_Otros()},
        {},
        nullptr,
        nullptr,
        false,
        false,
        false,
        &TFormArchivosBancosFicha::Ver_Banco,
        &TFormArchivosBancosFicha::Editar_Banco,
        &TFormArchivosBancosFicha::Nuevo_Banco,
    };
    return c;
}

} // namespace

TFormArchivosBancos::TFormArchivosBancos(QWidget *parent) : TFormArchivos(clase(), parent) {}

bool TFormArchivosBancos::buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana)
{
    // With no tabs here, the index is 0 whatever is searched, and is set even on cancel.
    pestana = 0;
    TFormArchivosBancosBuscar dialogo(this);
    return dialogo.Buscar_Bancos(filtro, descripcion);
}

void TFormArchivosBancos::listados()
{
    TFormArchivosBancosListados listados(Sentencia_Lista(), windowTitle(), NReg_Actual(), this);
    listados.Mostrar();
}

} // namespace kuvo::projects
