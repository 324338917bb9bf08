/*
 * Configures the shared search dialog for banks with a constant table of captions and description
 * fragments, and exposes the base's run as Buscar_Bancos, whose result tells the banks window
 * whether to apply the filter.
 */
#include "projects/maestros/ventanas/tformarchivosbancosbuscar.h"

namespace kuvo::projects {
namespace {

const TFormArchivosBuscar::Clase &clase()
{
    // The three-entry lists follow one order, name, town, NIF: the second caption "Población" goes
    // with the second ending " en la población. ", so reorder them together. QT_TRANSLATE_NOOP
    // only marks the texts for extraction and leaves them in Spanish; translation needs a later
    // lookup under the same context.
    static const TFormArchivosBuscar::Clase c{
        "FormArchivosBancosBuscar",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", "Selección de Bancos"),
        nullptr,
        nullptr,
        {},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", "Nombre"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", "Población"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", "NIF")},
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", "Archivo de Bancos. "),
        {},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", "Bancos que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", "Bancos que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", "Bancos que contienen ")},
        "\" ",
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", " en el nombre. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", " en la población. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosBuscar", " en el NIF. ")},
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
