#pragma once

namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db

namespace kuvo::core {

// The labour hour cost of a project and the conversions of its amounts by a factor (a change
// of currency). The first three work on the project's PROYECT row, which must be in edit (the
// dataset refuses the values otherwise); none of them posts it. Money fields: a null reads 0.

// ZGRNTOT_, THGTO_, THGDI_ and TCONV_ of each worker category from the agreement, the daily
// allowances and the general-expenses percentage (PC_GUSER when not 0, else PC_GDGI); THORA_
// × factor (1 leaves the user's price as it is).
void Calcular_Precio_HoraCoste(db::Dataset &proyecto, double factor);
// The agreement amounts, their three totals and the daily allowances × factor (4 decimals).
void Calcular_Cambio_Convenio(db::Dataset &proyecto, double factor);
// GV_01 to GV_30, GV_TOTAL and the financing amounts × factor (4 decimals).
void Calcular_Cambio_Variables(db::Dataset &proyecto, double factor);

// The project's operation lines (REN_PROY, Tipus 5) × factor: unit prices, unit costs and
// hourly prices to 4 decimals, line amounts to 2. One transaction: a failure converts none.
void Calcular_Cambio_RendtosMater(db::Connection &connection, int idProyect, double factor);
// PRECIO and TOTAL of the project's REN_MATER rows × factor, to 4 decimals; one transaction.
void Calcular_Cambio_Rendimientos(db::Connection &connection, int idProyect, double factor);

} // namespace kuvo::core
