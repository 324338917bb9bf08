#include "projects/maestros/ventanas/tformarchivosobrerosbuscar.h"

#include <QComboBox>

namespace kuvo::projects {
namespace {

const TFormArchivosBuscar::Clase &clase()
{
    static const TFormArchivosBuscar::Clase c{
        "FormArchivosObrerosBuscar",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Selección de Obreros"),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Categoría:"),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "< Todos los obreros >"),
        {{QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Operarios"), "OPERARIO"},
         {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Ayudantes"), "AYUDANTE"},
         {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Peones"), "PEON"},
         {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Otros"), "OTROS"}},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Nombre"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Población"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "NIF"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Nº Seg. Social")},
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Archivo de Obreros. "),
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Todos los obreros "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Sólo Operarios "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Sólo Ayudantes "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Sólo Peones "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "Sólo Otros ")},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", "que contienen ")},
        "\"",
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", " en el nombre. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", " en la población. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", " en el NIF. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObrerosBuscar", " en el Nº Seg. Social. ")},
    };
    return c;
}

} // namespace

TFormArchivosObrerosBuscar::TFormArchivosObrerosBuscar(QWidget *parent) : TFormArchivosBuscar(clase(), parent) {}

bool TFormArchivosObrerosBuscar::Buscar_Obreros(FiltroMaestro &filtro, QString &descripcion, int &categoria)
{
    const bool aceptado = ejecutar(filtro, descripcion);
    categoria = aceptado ? qMax(0, cbClase->currentIndex()) : 0;
    return aceptado;
}

} // namespace kuvo::projects
