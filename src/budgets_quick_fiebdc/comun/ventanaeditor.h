#pragma once

#include "budgets_quick_fiebdc/comun/planificacionrapida.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace kuvo::core {
class ProgresoEnCurso;
class TDBKUVO;
} // namespace kuvo::core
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

// The steps of the two editor windows that only their data and widgets tell apart.
class PiezasEditorRapido
{
    Q_DECLARE_TR_FUNCTIONS(PiezasEditorRapido)

public:
    // The current project's budget shown: its code and name in the band, its empty percentages
    // made 0 (the row being in edit), the lines read again with the cursor on the first line
    // (`primera`), the grid's updates held meanwhile.
    static void Abrir_Lineas_Proyecto(core::TDBKUVO &core, db::TableDataset &lineas, QLineEdit &banda,
                                      const std::function<void()> &primera);
    // "Presupuesto" of an editor: refused on an empty budget or one without lines; else the
    // pending edits posted (`grabar`) and, under the progress window of five steps, the project
    // recalculated and `mostrar` run with the window to take its steps and show the figures
    // modally (the view closes the window). The caller reads its lines again afterwards. False
    // when refused.
    static bool Abrir_Cifras(core::TDBKUVO &core, db::TableDataset &lineas, const std::function<bool()> &grabar,
                             const std::function<void(core::ProgresoEnCurso &)> &mostrar);
    // Closing's work on the budget: the row posted, the project recalculated, the lines closed; each
    // failure logged under `origen` without stopping the rest.
    static void Cerrar_Lineas_Proyecto(core::TDBKUVO &core, db::TableDataset &lineas, const QString &origen);

    // The warnings of the focused row: certified, no quantity, no unit price.
    static QStringList Avisos_Linea(const db::Dataset &linea, bool esLinea, bool certificada);
    // The status bar's group of the focused row and its count of lines.
    static void Textos_Barra_Estado(core::TDBKUVO &core, db::TableDataset &lineas, QLabel &grupo, QLabel &operaciones);
    // One tick of the warnings timer: the texts at the first tick, the warning and its mark.
    static void Tic_Barra_Estado(core::TDBKUVO &core, db::TableDataset &lineas, const QStringList &avisos, int &tics,
                                 QTimer &reloj, QLabel &grupo, QLabel &operaciones, QLabel &texto, QLabel &marca);

    // The project's numbering applied: which code column shows, whether work units exist, the
    // numbering action's picture.
    static void Aplicar_Numeracion(core::TDBKUVO &core, ui::DataGrid &rejilla, QAction *anadirUObra, QAction *insertarUObra,
                                   QAction *numerar);
    // The numbering wizard, under the guards: the numbering applied (`configurar`), the lines read
    // again and the row kept (`primera` when it is gone); an empty budget goes on with `anadir`.
    static void Numerar(core::TDBKUVO &core, db::TableDataset &lineas, QWidget *ventana, const std::function<void()> &configurar,
                        const std::function<void()> &primera, QAction *anadir);
    // The find dialog over the chapter tables rebuilt from the header rows; the lines go to the
    // chapter or work unit chosen.
    static void Buscar(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &lineas, QWidget *ventana);
    // The measurement lines of the focused line edited; its quantity takes their total, the line
    // left in edit. `midiendo` keeps a second run out.
    static void Medir(db::TableDataset &lineas, ui::DataGrid &rejilla, bool &midiendo);
    // Tab on the last column or Down on the last row (no modifier) runs `anadir`; true when taken.
    static bool Tecla_Anade(QKeyEvent *e, db::TableDataset &lineas, ui::DataGrid &rejilla, QAction *anadir);
};

} // namespace kuvo::budgets_quick_fiebdc
