#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::budgets {

class TOperacionsDm;

// A line of the own-kind budget kept as a user operation of the price tree: a BD_UOPER row
// (EsManual true) under the line's base, chapter, work and sub-work, with its yields, price and
// texts, and its materials as ROPERMATER rows. A user operation is only ever read under option
// D, so the materials go there whatever the line's option.

// Whether the line's own user operation is written over; false makes a new one.
using SobrescribirOperacion = std::function<bool()>;

// Writes the line (idProyect, numreg) as a user operation in one transaction: the line's own
// user operation when it has one and `sobrescribir` says so (its D materials replaced), else a
// new one under the next free user code; the line then refers to the code written. Gives that
// code; empty when no code is left (the user has been told) and nothing is written. Database
// errors reach the caller with nothing written.
QString Grabar_Operacion_Usuario(core::TDBKUVO &dm, int idProyect, int numreg, const SobrescribirOperacion &sobrescribir);

// The confirmation shown before a line is kept as a user operation, built on `form`.
void Preparar_Aviso_Guardar(QDialog *form);

// "Guardar como nueva partida de usuario" on the line under the cursor of
// ops.PartidesProjecteTb(): the line posted, the refusals, the confirmation, the question
// whether to overwrite, the writing, the line read again with the cursor on it, and the
// operations tree freed so that its next pick shows the operation. True when it was saved.
bool GrabarOperacio(core::TDBKUVO &dm, TOperacionsDm &ops);

} // namespace kuvo::budgets
