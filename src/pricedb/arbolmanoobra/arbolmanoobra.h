#pragma once

#include <QString>

namespace kuvo::pricedb {

class TFrm_ArbolGeneralManoObra;

// The labour tree's entry points. The window is made at the first pick and kept, hidden, until
// the program ends or a load is stopped.

// The labour picker of the FIEBDC budget editor: code, description, price (in the program's
// number format, decimal comma) and unit of the labour chosen; Codigo empty when none was.
void SeleccionarManoObra(QString &Codigo, QString &Descripcion, QString &Precio, QString &Unidad);

// Called by that editor when it closes: closes the progress window and, while a tree is being
// loaded, stops it; the window is then freed and the next pick makes it again.
void CancelarArbolManoObra();

// The window, while it exists; and its end (the program's end, or a test's).
TFrm_ArbolGeneralManoObra *ArbolGeneralManoObra();
void LiberarArbolManoObra();

} // namespace kuvo::pricedb
