/*
 * Supplies the wording of a modal help dialog on the four kinds of supplier note. The static
 * description builder joins translated fragments and uses no dialog state, so it also works
 * without a window. Captions and descriptions are separate lists in the same order (supplier to
 * site, supplier to warehouse, then the two returns), so a change to one must be matched in the
 * other.
 */
#include "purchasing/albaranes/tformcomprasrecepcionesfichainfo.h"

#include "platform/ui/dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace kuvo::purchasing {

TFormComprasRecepcionesFichaInfo::TFormComprasRecepcionesFichaInfo(QWidget *parent)
    : InfoTipos("FormComprasRecepcionesFichaInfo", 4, parent)
{
    // Called from this body because a virtual call made while the base is still being constructed
    // would not reach this class's overrides.
    Traducir();
}

QString TFormComprasRecepcionesFichaInfo::Descripcion(int posicion)
{
    const QString dosLineas = QStringLiteral("\n\n");
    // Ends in mid-sentence: each case must append its own continuation, and the trailing spaces
    // inside the fragments keep the words apart.
    const QString comun = tr("Si usted no utiliza el módulo de pedidos a proveedor podrá utilizar ", "IDS_2") +
                          tr("también el módulo de movimientos de almacén para registrar ", "IDS_3");
    const QString devolucion = tr("Con este tipo de movimiento podrá registrar las devoluciones de material ", "IDS_12");
    const QString devueltas = tr("las devoluciones de material a proveedor que se vayan produciendo. ", "IDS_16");
    switch (posicion) {
    case 0:
        return tr("Con este tipo de albarán podrá registrar las entregas de material de ", "IDS_0") +
               tr("sus proveedores directamente a obra. ", "IDS_1") + dosLineas + comun +
               tr("las entradas de material que se vayan produciendo en las distintas ", "IDS_4") +
               tr("obras.", "IDS_5");
    case 1:
        return tr("Con este tipo de movimiento podrá registrar las entregas de material de ", "IDS_6") +
               tr("sus proveedores en uno de sus almacenes. ", "IDS_7") + dosLineas + comun +
               tr("las entradas de material que se vayan produciendo en los distintos ", "IDS_10") +
               tr("almacenes.", "IDS_11");
    case 2:
        return devolucion + tr("de una de sus obras a proveedor.", "IDS_13") + dosLineas + comun + devueltas;
    // Serves position 3 and also any value outside 0 to 3, which gets this text rather than an
    // empty one.
    default:
        return devolucion + tr("de uno de sus almacenes a proveedor. ", "IDS_18") + dosLineas + comun + devueltas;
    }
}

void TFormComprasRecepcionesFichaInfo::rotular()
{
    setWindowTitle(tr("Tipos de Albaranes"));
    lbInstrucciones->setText(tr("Seleccione el tipo de albarán para visualizar una breve descripción"));
    gbDescripcion->setTitle(tr(" Descripción del Tipo de Albarán "));
    const QString tipos[] = {tr("De Proveedor a Obra"), tr("De Proveedor a Almacén"),
                             tr("De Obra a Proveedor (Devoluciones)"), tr("De Almacén a Proveedor (Devoluciones)")};
    for (int i = 0; i < 4; ++i)
        rbTipo[i]->setText(tipos[i]);
}

void TFormComprasRecepcionesFichaInfo::Mostrar(QWidget *parent)
{
    TFormComprasRecepcionesFichaInfo f(parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
