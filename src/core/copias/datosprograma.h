#pragma once

#include <QString>
#include <QStringList>

namespace kuvo::core {

// Fills the program folder with the files the program ships (documents, manual, ...), at every
// start: a shipped file that is missing is written, keeping its path under the folder; one that
// exists is never touched, since the user may have edited it. Files are left writable by their
// owner. What cannot be written is logged.
void Instalar_Datos_Programa();

// The same into any folder; the relative paths that could not be written.
QStringList Instalar_Datos_Programa(const QString &carpeta);

// The relative paths of every shipped file ("Documentos/Contrato Compraventa.doc", ...).
QStringList Datos_Programa();

} // namespace kuvo::core
