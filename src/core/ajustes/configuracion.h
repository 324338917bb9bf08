#pragma once

#include "platform/db/memdataset.h"

#include <QString>
#include <QStringList>

namespace kuvo::core {

// The configuration row of the running program: an in-memory table of the core data module
// with one row, from the main menu's show to its close. Nothing saves it as such: what must
// last is written to the registry or to BD_CFG_COMPARTIDA by the part that changes it.
// Fields: idProyect, TipusPresupto, CODPROY (10), DESCRIP (40), EMPRESA (30), USERNOM (30),
// USERNIF (15), USERDIR (30), USERCP (5), USERPOB (25), USERPRV (25), PAGINA1 (200),
// PAGINA2 (200), PAIS (20), MONEDA (20), SETPRINT (1), NUMPRINT, Idioma, sector (3),
// SETFONT (25), SETSIZE, ProfileTree, Arquitecto (50), Aparejador (50).
db::MemDataset &tb_config();

// Run once by the main menu's show handler, once the core data module is connected: writes
// the first-run registry values when "PrimerAcceso" is not set, then fills the row from the
// registry and from the shared company row (a "-" read from the registry means empty).
void Cargar_Configuracion();
// The main menu's close handler closes the row.
void Cerrar_Configuracion();

// The company fields of the shared row BD_CFG_COMPARTIDA (its first row; empty values when it
// has none). Throws db::DbError.
struct DatosEmpresa {
    QString UserNif, Empresa, UserDir, UserCP, UserPob, UserPrv;
};
DatosEmpresa LeerDatosEmpresa();

// The registry values with their first-run defaults, in the order they are written;
// "PrimerAcceso" = 1 follows them.
struct ValorInicial {
    const char *nombre;
    bool entero;
    int numero;
    const char *texto;
};
const QList<ValorInicial> &ValoresIniciales();

// The printer a stored index names in the list of the system's printers; empty (the default
// printer stays) for an index outside the list.
QString ImpresoraDeIndice(int indice, const QStringList &impresoras);
// Main menu at show: when SETPRINT is "S", printer NUMPRINT becomes the program's printer.
void Aplicar_Impresora_Configurada();
// The printer every print of the program starts on; empty for the system's default.
QString ImpresoraActual();
void FijarImpresoraActual(const QString &nombre);

} // namespace kuvo::core
