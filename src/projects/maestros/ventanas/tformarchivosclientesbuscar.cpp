/*
 * Supplies the customers' version of the search dialog: its texts, the types read from BD_SECTOR
 * and the key of the tab to show. The base class's ejecutar does the work and calls back
 * llenarTipos while it fills the list.
 */
#include "projects/maestros/ventanas/tformarchivosclientesbuscar.h"

namespace kuvo::projects {
namespace {

const TFormArchivosBuscar::Clase &clase()
{
    // The empty categorias list is what makes ejecutar call llenarTipos. The single piece
    // describes the choice of all customers; a chosen type is described by its label. The three
    // search columns, openings and closings must stay in step.
    static const TFormArchivosBuscar::Clase c{
        "FormArchivosClientesBuscar",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "Selección de Clientes"),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "Tipo:"),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "< Todos los clientes >"),
        {},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "Nombre"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "Población"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "NIF")},
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "Archivo de Clientes. "),
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "Todos los clientes. ")},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "Clientes que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "Clientes que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", "clientes que contienen ")},
        "\"",
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", " en el nombre. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", " en la población. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosClientesBuscar", " en el NIF. ")},
    };
    return c;
}

} // namespace

TFormArchivosClientesBuscar::TFormArchivosClientesBuscar(QWidget *parent) : TFormArchivosBuscar(clase(), parent) {}

bool TFormArchivosClientesBuscar::Buscar_Clientes(FiltroMaestro &filtro, QString &descripcion, QString &pestana)
{
    const bool aceptado = ejecutar(filtro, descripcion);
    // The key can only be read after ejecutar, which fills the list and waits for the choice; the
    // closed dialog still holds its selection.
    pestana = aceptado ? QStringLiteral("ts") + claveElegida() : QString();
    return aceptado;
}

void TFormArchivosClientesBuscar::llenarTipos()
{
    // anadirTipos reads by position, so the code must come before the description. The query runs
    // at each showing, which picks up types edited since the last one.
    anadirTipos(db::SqlStatement("SELECT SECTOR, SECDES FROM BD_SECTOR ORDER BY SECDES"));
}

} // namespace kuvo::projects
