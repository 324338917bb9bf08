/*
 * Supplies the bank kind and texts to the shared listing chooser, which does all the work with the
 * statement, caption and key passed through the constructor.
 */
#include "projects/maestros/listados/tformarchivosbancoslistados.h"

namespace kuvo::projects {
namespace {

// The base class keeps a reference to this object, so it must outlive each chooser; at namespace
// scope it does.
const TFormArchivosListados::Clase clase{
    TipoMaestro::Banco,
    "FormArchivosBancosListados",
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosListados", "Listados de Bancos"),
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosListados", "Ficha del Banco Seleccionado"),
    QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosBancosListados", "Relación de Bancos Seleccionados"),
};

} // namespace

TFormArchivosBancosListados::TFormArchivosBancosListados(const db::SqlStatement &lista, const QString &criterios,
                                                         int nreg, QWidget *parent)
    : TFormArchivosListados(clase, lista, criterios, nreg, parent)
{}

} // namespace kuvo::projects
