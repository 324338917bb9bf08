/*
 * Supplies the worker kind and texts to the shared listing chooser, which does all the work with
 * the statement, caption and key passed through the constructor.
 */
#include "projects/maestros/listados/tformarchivosobreroslistados.h"

namespace kuvo::projects {
namespace {

// The initialisers follow the member order of Clase: kind, object name, window title, card option,
// list option. Swapped texts would still compile.
const TFormArchivosListados::Clase clase{
    TipoMaestro::Obrero,
    "FormArchivosObrerosListados",
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosListados", "Listados de Obreros"),
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosListados", "Ficha del Obrero Seleccionado"),
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosListados", "Relación de Obreros Seleccionados"),
};

} // namespace

TFormArchivosObrerosListados::TFormArchivosObrerosListados(const db::SqlStatement &lista, const QString &criterios,
                                                           int nreg, QWidget *parent)
    : TFormArchivosListados(clase, lista, criterios, nreg, parent)
{}

} // namespace kuvo::projects
