#include "projects/maestros/ventanas/tformarchivosbancosbuscar.h"

namespace kuvo::projects {
namespace {

const TFormArchivosBuscar::Clase &clase()
{
    static const TFormArchivosBuscar::Clase c{
        "FormArchivosBancosBuscar",
        QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", "Selección de Bancos"),
        nullptr,
        nullptr,
        {},
        {QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", "Nombre"),
         QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", "Población"),
         QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", "NIF")},
        QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", "Archivo de Bancos. "),
        {},
        {QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", "Bancos que contienen "),
         QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", "Bancos que contienen "),
         QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", "Bancos que contienen ")},
        "\" ",
        {QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", " en el nombre. "),
         QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", " en la población. "),
         QT_TRANSLATE_NOOP("TFormArchivosBancosBuscar", " en el NIF. ")},
    };
    return c;
}

} // namespace

TFormArchivosBancosBuscar::TFormArchivosBancosBuscar(QWidget *parent) : TFormArchivosBuscar(clase(), parent) {}

bool TFormArchivosBancosBuscar::Buscar_Bancos(FiltroMaestro &filtro, QString &descripcion)
{
    return ejecutar(filtro, descripcion);
}

} // namespace kuvo::projects
