#pragma once

namespace kuvo::db {
class Connection;
}

namespace kuvo::projects {

// The countries with their currencies (BD_ZPAIS) and the labour agreements (BD_ZONA) that the
// program ships: written, in one transaction, into each of the two tables that has no row yet,
// so only a new database receives them. The amounts are samples for the user to adjust. The
// rows are marked as delivered ("N" in BORRAR), which keeps them from being deleted.
// Returns the rows written.
int Cargar_Datos_Entregados_Convenios(db::Connection &connection);
// The same on the core data module's connection at start; a failure is logged and start-up
// goes on.
void Cargar_Datos_Entregados_Convenios();

} // namespace kuvo::projects
