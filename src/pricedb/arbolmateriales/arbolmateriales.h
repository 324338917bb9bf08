#pragma once

#include <QString>
#include <QStringList>

namespace kuvo::pricedb {

class TFrm_ArbolGeneralMateriales;

// The materials tree's entry points. The window is made at the first of them and kept, hidden,
// until the program ends or the window asks to be rebuilt.

// The picker of the budget editors and the stock query. Every output is a text, numbers in the
// program's own format (decimal comma); Codigo empty when nothing was picked. A material of
// BD_MATERIALES gives Tipo "30", its waste in Mermas, the five costs "0" and no lines; a FIEBDC
// item its TIPO ("35" when it has decomposition lines), Mermas "0", its stored costs and its
// decomposition lines ("D1|…|", five levels deep) in Lista.
void SeleccionarMaterial(QString &Tipo, QString &Codigo, QString &Descripcion, QString &Precio, QString &Mermas,
                         QString &Unidad, QString &REND_MO, QString &CostUdMedAux, QString &CostUdMo,
                         QString &CostUdMat, QString &CostUdMaq, QStringList &Lista);

// The picker of a supplier's document line: the window on "Materiales KUVO" at the family given
// (the family's name is not used). The supplier key is a whole number or the call is refused
// with a message. Codigo: the CODMAT picked (empty when none); Datos: unit, description, price,
// waste, "1", supplier reference, supplier key, first and second discount, joined by "-@+",
// from the supplier's first reference of the material (by RefProveedor) or, when it has none,
// from the material with reference " " and zeros.
void SeleccionarMaterialProveedor(const QString &familia, const QString &nombreFamilia, const QString &proveedor,
                                  QString &Codigo, QString &Datos);

// The main menu's entry: browsing, modal.
void AbrirArbolMateriales();

// Called by the own-kind budget editor when it closes: closes the progress window and, while
// a tree is being built, stops it; the window is then freed and the next use builds it again.
void CancelarArbolMateriales();

// The window, while it exists; and its end (the program's end, or a test's).
TFrm_ArbolGeneralMateriales *ArbolGeneralMateriales();
void LiberarArbolMateriales();

// The separator of the fields of SeleccionarMaterialProveedor's Datos.
inline const QString SeparadorDatosProveedor = QStringLiteral("-@+");

} // namespace kuvo::pricedb
