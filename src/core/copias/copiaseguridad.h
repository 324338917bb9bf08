#pragma once

#include "platform/db/dberror.h"

#include <QDateTime>
#include <QString>

namespace kuvo::core {

// The main menu's three whole-database copy actions. Each works only on the workstation that
// holds the data (TDBKUVO::EsElEquipoServidor) and says so otherwise; every question, file
// dialog and message goes through the dialogs seam.

// "Guardar Copia de Seguridad ...": asks where, writes a copy of the whole database there and
// says how it went. True when the copy was written.
bool Guardar_Copia_Seguridad();

// "Restaurar Copia de Seguridad ...": asks for a copy, checks it, asks before replacing the
// data, and replaces the whole database with it. Refused while another session is connected.
// The open modules are closed before the data changes. True when the database was replaced:
// the caller then treats what it keeps in memory (remembered projects, the current project)
// as stale.
bool Restaurar_Copia_Seguridad();

// "Restaurar Datos Versión Anterior...": the latest copy written before a schema upgrade step
// (program folder "Archivos/Copias"), restored as above after asking with its date.
bool Restaurar_Datos_Version_Anterior();

// A copy that the schema upgrade wrote before a step ("KUVODIC-<yyyyMMdd-HHmmss>-<step>").
struct CopiaVersionAnterior {
    QString ruta;
    QDateTime fecha;
    QString version;
    bool valida() const { return !ruta.isEmpty(); }
};
// The latest such copy of the engine's kind in a folder; not valid when there is none.
CopiaVersionAnterior Ultima_Copia_Version_Anterior(const QString &carpeta, db::Engine engine);

} // namespace kuvo::core
