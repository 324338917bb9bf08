#include "projects/maestros/seleccion/tformseleccionobrero.h"

namespace kuvo::projects {
namespace {

#define CONTEXTO "kuvo::projects::TFormSeleccionObrero"

const TFormSeleccionMaestro::Clase &clase()
{
    static const TFormSeleccionMaestro::Clase c{
        TipoMaestro::Obrero,
        "FormSeleccionObrero",
        QT_TRANSLATE_NOOP(CONTEXTO, "Selección de Obrero"),
        QT_TRANSLATE_NOOP(CONTEXTO, "Seleccione el obrero que desee"),
        QT_TRANSLATE_NOOP(CONTEXTO, "Mostrar obreros cuyo nombre contenga..."),
        "deCadenaObrero",
        "bbMostrarObreros",
        "p.*",
        "p.NREG",
        {{"NCONTABLE", QT_TRANSLATE_NOOP(CONTEXTO, "Nº Contable"), 90, true, true},
         {"NREG", QT_TRANSLATE_NOOP(CONTEXTO, "Nº"), 50, false, false},
         {"NOM", QT_TRANSLATE_NOOP(CONTEXTO, "Nombre"), 207, true, true},
         {"CATEGORIA", QT_TRANSLATE_NOOP(CONTEXTO, "Categoría"), 104, true, true}},
        true,
        true,
    };
    return c;
}

#undef CONTEXTO

} // namespace

TFormSeleccionObrero::TFormSeleccionObrero(QWidget *parent) : TFormSeleccionMaestro(clase(), parent)
{
}

int TFormSeleccionObrero::Seleccionar_Obrero(int &nreg, QString &categoria, QString &nombre)
{
    nreg = ejecutar();
    categoria = nreg != 0 ? campoFila("CATEGORIA") : QString();
    nombre = nreg != 0 ? campoFila("NOM") : QString();
    return nreg;
}

int TFormSeleccionObrero::Elegir_Obrero(int &nreg, QString &categoria, QString &nombre)
{
    TFormSeleccionObrero form;
    return form.Seleccionar_Obrero(nreg, categoria, nombre);
}

} // namespace kuvo::projects
