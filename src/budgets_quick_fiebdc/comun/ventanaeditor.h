#pragma once

#include "budgets_quick_fiebdc/comun/planificacionrapida.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::budgets {
class TPartidesDm;
}
namespace kuvo::ui {
class DataGrid;
}

// What the quick and the FIEBDC editor windows do alike around their line grids.
namespace kuvo::budgets_quick_fiebdc {

// The pattern the manual code cell of a row accepts under manual numbering: one to six
// characters for its own level, after the codes above it matched as typed.
QString Mascara_Codigo_Usuario(const db::Dataset &linea, const db::Dataset &proyecto);

// The lines on the row at the place (by position, or by base code when the position is all
// zeros); false and the cursor where it was when there is none.
bool Ir_A_Posicion(db::TableDataset &lineas, const PosicionLinea &posicion);

// The focused line moved one place up (or down) in its work unit, in one transaction, and made
// current again; a failure is shown.
void Mover_Linea_Editor(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &lineas, bool subir,
                        QWidget *ventana);
// The focused line duplicated to the levels the user ticks, and made current again.
void Duplicar_Linea_Editor(db::TableDataset &lineas, int idProyect);

// The grid written to the program's export folder as `nombre` with the extension (kind 3 Excel,
// 2 HTML); a failure is shown.
void Exportar_Rejilla_Editor(ui::DataGrid *rejilla, const QString &nombre, int tipo, const char *extension,
                             QWidget *ventana);
QString Ruta_Exportacion_Editor(const QString &nombre);

// "Planificación" of an editor: refused on a budget without lines or only of annexed chapters;
// else the pending edits posted (`grabar`), the project recalculated, the chapter and work-unit
// tables rebuilt from the header rows and the planning opened on the focused row's place; when it
// closes the lines go to the place it hands back. False when refused.
class PlanificacionEditor
{
    Q_DECLARE_TR_FUNCTIONS(PlanificacionEditor)

public:
    static bool Abrir(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &lineas,
                      const std::function<bool()> &grabar, QWidget *ventana);
    // The action's state: the hook is set and the budget has rows.
    static bool Disponible(const db::TableDataset &lineas);
};

} // namespace kuvo::budgets_quick_fiebdc
