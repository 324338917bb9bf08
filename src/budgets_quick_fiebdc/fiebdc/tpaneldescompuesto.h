#pragma once

#include <QStringList>
#include <QWidget>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class TableDataset;
}

namespace kuvo::budgets_quick_fiebdc {

class TPresupFIEBDCDm;

// The lower half of "Presupuesto FIEBDC": the decomposition of the editor's current line, one
// level of REN_MATER at a time, beside the line's figures and regulators. It follows the current
// row of the editor's line dataset; every change of a row reprices the line at once.
class TPanelDescompuesto : public QWidget {
    Q_OBJECT
public:
    TPanelDescompuesto(core::TDBKUVO &core, TPresupFIEBDCDm &fiebdc, QWidget *parent = nullptr);
    ~TPanelDescompuesto() override;

    // The editor's current row changed (or the lines were opened again): back to level 1 of that
    // row, unless the line is being recalculated; actions re-evaluated for its kind and state.
    void Linea_Cambiada();
    // Pending edits of the five levels posted (the editor's own line is the editor's business).
    void Post_Pendientes();
    // The level-1 rows of the current line read again.
    void Refrescar();
    // Half the window high, or 129 pixels; the choice is remembered.
    void Expandir(bool expandido);
    bool Expandido() const;
    int Nivel() const;
    void Cambiar_Nivel(int nivel);

    // Decomposition lines ("D1|code|unit|description|yield|price|kind|factor|") written under a
    // budget line: the first of them lands at `primerNivel` with parent `padre` (-1 for a line's
    // own rows). Lines that would land below level 5 are not stored.
    static void Copiar_Lineas_Descompuesto(core::TDBKUVO &core, int idProyect, int numreg, int primerNivel, int padre,
                                           const QStringList &lineas);
    // The current line, with its decomposition, stored as a new item of the user's FIEBDC base
    // under a chapter the user picks; false when the user cancelled.
    bool Guardar_Como_Partida_Usuario();
};

} // namespace kuvo::budgets_quick_fiebdc
