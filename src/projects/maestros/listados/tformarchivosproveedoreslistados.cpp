/*
 * Supplies the supplier kind and texts to the shared listing chooser, which does all the work with
 * the statement, caption and key passed through the constructor.
 */
#include "projects/maestros/listados/tformarchivosproveedoreslistados.h"

namespace kuvo::projects {
namespace {

// Held by reference in the base class, so it must not become a temporary or a local; the kind
// decides which report the accept button builds.
const TFormArchivosListados::Clase clase{
    TipoMaestro::Proveedor,
    "FormArchivosProveedoresListados",
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresListados", "Listados de Proveedores"),
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresListados", "Ficha del Proveedor Seleccionado"),
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresListados", "Relación de Proveedores Seleccionados"),
};

} // namespace

TFormArchivosProveedoresListados::TFormArchivosProveedoresListados(const db::SqlStatement &lista,
                                                                   const QString &criterios, int nreg, QWidget *parent)
    : TFormArchivosListados(clase, lista, criterios, nreg, parent)
{}

} // namespace kuvo::projects
