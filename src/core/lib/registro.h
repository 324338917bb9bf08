#pragma once

#include <QString>

namespace kuvo::core {

// The program's registry key. It is the settings store itself (kuvo::sys::Settings); any other
// key path is a group of that name in the same store. Key paths are compared without regard to
// case, with '\' or '/' between their parts.
inline const QString ClaveRegistroPrograma = QStringLiteral("\\Software\\Varno\\Kuvo Construccion DEMO\\");

// The roots of the registry. On Linux every root is the user's store.
enum class RaizRegistro { UsuarioActual, MaquinaLocal };

// Each call does one read or write. A missing value reads as empty, false, 0 or the default;
// a stored value of another type, and a write that cannot be saved, throw kuvo::sys::SysError.
void EscribirRegistroTextoRaiz(RaizRegistro raiz, const QString &clave, const QString &nombre, const QString &texto);
void EscribirRegistroTexto(const QString &clave, const QString &nombre, const QString &texto);
QString LeerRegistroTextoRaiz(RaizRegistro raiz, const QString &clave, const QString &nombre);
QString LeerRegistroTexto(const QString &clave, const QString &nombre);

// Flags are stored as 0 or 1; any other integer reads as true.
void EscribirRegistroLogico(const QString &clave, const QString &nombre, bool valor);
bool LeerRegistroLogicoDefecto(const QString &clave, const QString &nombre, bool defecto);
bool LeerRegistroLogico(const QString &clave, const QString &nombre);

void EscribirRegistroEntero(const QString &clave, const QString &nombre, qint32 valor);
qint32 LeerRegistroEnteroDefecto(const QString &clave, const QString &nombre, qint32 defecto);
qint32 LeerRegistroEntero(const QString &clave, const QString &nombre);

// The project the program opens next time: as the last of its budget kind (1 own, 2 quick, 3
// FIEBDC; any other kind has none) and as the last of all.
void EscribirUltimoProyecto(int idProyecto, int tipoPresupuesto);

} // namespace kuvo::core
