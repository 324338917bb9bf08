/*
 * Explains the internal movement types: a choice of six radio buttons with a short description of
 * the one selected. The base InfoTipos is told the number of choices, and this class supplies the
 * captions through rotular and the descriptions through descripcion, which passes on to the static
 * Descripcion. Captions and descriptions are matched by position alone, so both must keep the same
 * order.
 */
#include "purchasing/movimientos/tformalmacenesmovimientosfichainfo.h"

#include "platform/ui/dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace kuvo::purchasing {

// Traducir is called here and not left to the base constructor because, while a base is being
// built, virtual calls do not reach the overrides of this class.
TFormAlmacenesMovimientosFichaInfo::TFormAlmacenesMovimientosFichaInfo(QWidget *parent)
    : InfoTipos("FormAlmacenesMovimientosFichaInfo", 6, parent)
{
    Traducir();
}

// Joins separately translated fragments, and those shared by several types are prepared first. The
// spaces at their ends separate the sentences, so translations need them as well. Position 3, for
// instance, gives the "entre" opening followed by the sentence about two sites.
QString TFormAlmacenesMovimientosFichaInfo::Descripcion(int posicion)
{
    const QString dosLineas = QStringLiteral("\n\n");
    const QString entregas = tr("Con este tipo de movimiento podrá registrar las entregas de material ", "IDS_0");
    const QString entre = tr("Con este tipo de movimiento podrá registrar movimientos de material ", "IDS_9");
    const QString regulariza = tr("Con este tipo de movimiento podrá regularizar el stock existente en ", "IDS_13");
    const QString cuenta = tr("La pantalla le muestra el stock actual del material y deberá indicar ", "IDS_15") +
                           tr("cual es el stock correcto.", "IDS_16");
    switch (posicion) {
    case 0:
        return entregas + tr("procedentes de un almacén y con destino a una de sus obras. ", "IDS_1") + dosLineas +
               tr("Este movimiento le permitirá nutrir el almacén propio de la obra ", "IDS_2") +
               tr("en el que posteriormente podrá registrar el consumo de los mismos ", "IDS_3") +
               tr("mediante el módulo de Control de Materiales Consumidos. ", "IDS_4");
    case 1:
        return entregas + tr("sobrante procedentes de una obra y con destino a uno de sus almacenes. ", "IDS_6") +
               dosLineas + tr("Este movimiento le permitirá recuperar el material sobrante de una ", "IDS_7") +
               tr("obra y registrar la entrada del mismo en uno de sus almacenes.", "IDS_8");
    case 2:
        return entre + tr("entre dos almacenes distintos. ", "IDS_10");
    case 3:
        return entre + tr("entre dos obras distintas. ", "IDS_12");
    case 4:
        return regulariza + tr("cualquiera de sus almacenes. ", "IDS_14") + dosLineas + cuenta;
    // Position 5, and also whatever falls outside 0 to 4, gets the text of the count at a site.
    default:
        return regulariza + tr("cualquiera de sus obras. ", "IDS_18") + dosLineas + cuenta;
    }
}

void TFormAlmacenesMovimientosFichaInfo::rotular()
{
    setWindowTitle(tr("Tipos de Movimiento"));
    lbInstrucciones->setText(tr("Seleccione el tipo de movimiento para visualizar una breve descripción"));
    gbDescripcion->setTitle(tr(" Descripción del Tipo de Movimiento "));
    // Same order as the cases of Descripcion. The array, the loop's limit and the 6 given to the
    // base constructor must change together.
    const QString tipos[] = {tr("De Almacén a Obra"),    tr("De Obra a Almacén (Material sobrante)"),
                             tr("De Almacén a Almacén"), tr("De Obra a Obra"),
                             tr("Regularización en Almacén"), tr("Regularización en Obra")};
    for (int i = 0; i < 6; ++i)
        rbTipo[i]->setText(tipos[i]);
}

// The dialog lives on the stack, so it is destroyed as soon as the modal run ends.
void TFormAlmacenesMovimientosFichaInfo::Mostrar(QWidget *parent)
{
    TFormAlmacenesMovimientosFichaInfo f(parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
