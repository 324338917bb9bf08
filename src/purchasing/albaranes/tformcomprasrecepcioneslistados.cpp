/*
 * Lets the user pick one of five listings and turns the checked radio button into a report
 * document. One choice prints a single note by its identifier; the other four go through a common
 * listing interface and work on the selection criteria. Either way the listing object is local to
 * the call: it is prepared first, then asked for its document, and destroyed on return.
 */
#include "purchasing/albaranes/tformcomprasrecepcioneslistados.h"

#include "purchasing/albaranes/tformlistrecepciones.h"
#include "purchasing/albaranes/tformlistrecepcionesficha.h"

#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QRadioButton>

namespace kuvo::purchasing {

// The numbers given to opcion follow the order of the names passed to the base, so inserting or
// moving a name means renumbering these initialisers. The base is constructed before the members,
// which is why its buttons can be fetched here.
TFormComprasRecepcionesListados::TFormComprasRecepcionesListados(const albaranes::CriteriosAlbaranes &criterios,
                                                                 int idMovAlmacen, QWidget *parent)
    : ElegirListadoCompras("FormComprasRecepcionesListados",
                           {"rbRelacionMovimientos", "rbFichaMovimiento", "rbFichaTodosMaterial",
                            "rbFichaTodosProyecto", "rbResumenPorProyectos"},
                           QSize(500, 220), parent),
      rbRelacionMovimientos(opcion(0)), rbFichaMovimiento(opcion(1)), rbFichaTodosMaterial(opcion(2)),
      rbFichaTodosProyecto(opcion(3)), rbResumenPorProyectos(opcion(4)), m_criterios(criterios),
      m_idMovAlmacen(idMovAlmacen)
{
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasRecepcionesListados::retraducir()
{
    setWindowTitle(tr("Listados de Albaranes de Proveedor"));
    rbRelacionMovimientos->setText(tr("Relación de Albaranes Seleccionados "));
    rbFichaMovimiento->setText(tr("Ficha del Albarán Seleccionado"));
    rbFichaTodosMaterial->setText(tr("Fichas Albaranes Seleccionados (Ref. Material)"));
    rbFichaTodosProyecto->setText(tr("Fichas Albaranes Seleccionados (Cod. Proyecto)"));
    rbResumenPorProyectos->setText(tr("Resumen por Proyectos"));
}

std::shared_ptr<report::Document> TFormComprasRecepcionesListados::documento()
{
    // Handled apart because this listing takes the note's identifier and ignores the criteria.
    if (rbFichaMovimiento->isChecked()) {
        TFormListRecepcionesFicha ficha;
        ficha.Preparar(m_idMovAlmacen);
        return ficha.Documento();
    }
    std::unique_ptr<ListadoAlbaranes> listado;
    if (rbFichaTodosMaterial->isChecked())
        listado = std::make_unique<TFormListRecepcionesTodos>();
    else if (rbFichaTodosProyecto->isChecked())
        listado = std::make_unique<TFormListRecepcionesTodosProyecto>();
    else if (rbResumenPorProyectos->isChecked())
        listado = std::make_unique<TFormListRecepcionesResumenProyectos>();
    else
        listado = std::make_unique<TFormListRecepcionesRelacion>();
    // Preparar loads the rows and sets the headings, so it has to come before Documento.
    listado->Preparar(m_criterios);
    return listado->Documento();
}

void TFormComprasRecepcionesListados::Mostrar(const albaranes::CriteriosAlbaranes &criterios, int idMovAlmacen,
                                              QWidget *parent)
{
    TFormComprasRecepcionesListados f(criterios, idMovAlmacen, parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
