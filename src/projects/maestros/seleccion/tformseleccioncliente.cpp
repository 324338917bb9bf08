#include "projects/maestros/seleccion/tformseleccioncliente.h"

namespace kuvo::projects {
namespace {

#define CONTEXTO "kuvo::projects::TFormSeleccionCliente"

const TFormSeleccionMaestro::Clase &clase()
{
    static const TFormSeleccionMaestro::Clase c{
        TipoMaestro::Cliente,
        "FormSeleccionCliente",
        QT_TRANSLATE_NOOP(CONTEXTO, "Selección de Cliente"),
        QT_TRANSLATE_NOOP(CONTEXTO, "Seleccione el cliente que desee con doble click"),
        QT_TRANSLATE_NOOP(CONTEXTO, "Mostrar clientes cuyo nombre contenga..."),
        "deCadenaCliente",
        "bbMostrar",
        "p.NREG, p.NOM, p.NCONTABLE",
        "p.NOM",
        {{"NCONTABLE", QT_TRANSLATE_NOOP(CONTEXTO, "Nº Contable"), 90, true, true},
         {"NREG", QT_TRANSLATE_NOOP(CONTEXTO, "Código"), 60, false, false},
         {"NOM", QT_TRANSLATE_NOOP(CONTEXTO, "Cliente"), 290, true, true}},
        false,
        false,
    };
    return c;
}

#undef CONTEXTO

} // namespace

TFormSeleccionCliente::TFormSeleccionCliente(QWidget *parent) : TFormSeleccionMaestro(clase(), parent)
{
}

int TFormSeleccionCliente::Seleccionar_Cliente(int &nreg, QString &nombre)
{
    nreg = ejecutar();
    nombre = nreg != 0 ? campoFila("NOM") : QString();
    return nreg;
}

int TFormSeleccionCliente::Elegir_Cliente(int &nreg, QString &nombre)
{
    TFormSeleccionCliente form;
    return form.Seleccionar_Cliente(nreg, nombre);
}

} // namespace kuvo::projects
