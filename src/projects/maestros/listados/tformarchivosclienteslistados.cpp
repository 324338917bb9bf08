/*
 * Supplies the customer kind and texts to the shared listing chooser, which does all the work with
 * the statement, caption and key passed through the constructor.
 */
#include "projects/maestros/listados/tformarchivosclienteslistados.h"

namespace kuvo::projects {
namespace {

// The texts are only marked for translation here; the base class translates them in retraducir(),
// so they can follow a language change.
const TFormArchivosListados::Clase clase{
    TipoMaestro::Cliente,
    "FormArchivosClientesListados",
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesListados", "Listados de Clientes"),
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesListados", "Ficha del Cliente Seleccionado"),
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesListados", "Relación de Clientes Seleccionados"),
};

} // namespace

TFormArchivosClientesListados::TFormArchivosClientesListados(const db::SqlStatement &lista, const QString &criterios,
                                                             int nreg, QWidget *parent)
    : TFormArchivosListados(clase, lista, criterios, nreg, parent)
{}

} // namespace kuvo::projects
