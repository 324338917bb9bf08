#pragma once

class QWidget;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::certification {

// A certification lines grid written to the program folder's "Exportar/DatosPresupuesto." +
// extension (kind 3 Excel, 2 HTML) and opened; a failure is told.
void Exportar_Datos_Presupuesto(core::TDBKUVO &dm, ui::DataGrid *grid, int tipo, const char *extension);
// The find dialog over the project's chapters and work units; its choice located among the
// lines (the header of the work unit, else of the chapter), from the last row.
void Buscar_Capitulo(core::TDBKUVO &dm, db::Dataset &lineas, QWidget *parent);

} // namespace kuvo::certification
