#pragma once

#include <QString>
#include <QWidget>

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

namespace kuvo::budgets_quick_fiebdc {

class TPresupRapidDm;

// "Presupuesto RAPIDO": the quick budget of the current project, its chapters, work units and
// lines in one grid over the quick line dataset. The main menu makes the project current and
// puts its row in edit before it shows the window: that row is the project's lock, kept while
// the window is open and posted when it closes. Closing only hides the window.
class TPresupRapidForm : public QWidget
{
    Q_OBJECT

public:
    explicit TPresupRapidForm(QWidget *parent = nullptr);
    TPresupRapidForm(core::TDBKUVO &core, budgets::TPartidesDm &partides, TPresupRapidDm &rapido,
                     QWidget *parent = nullptr);
    ~TPresupRapidForm() override;

    // The current project's lines, closed and opened again (the line module rebuilds the
    // header rows).
    void Abrir_Lineas();
    db::TableDataset &Lineas();
    int Proyecto() const;

    // ---- Structure operations (estructurarapido.cpp) ----
    // Append at the end of the budget, insert at the focused row, delete the focused row; the
    // positions that follow are renumbered without a gap.
    void AppendOperacioActExecute();
    void AppendCapitolActExecute();
    void AppendCapitulAnexoActExecute();
    void AppendUObraActExecute();
    void InsertOperacioActExecute();
    void InsertCapitolActExecute();
    void InsertUObraActExecute();
    void BorrarActExecute();

    // ---- end of structure operations ----

private:
    core::TDBKUVO &m_core;
    budgets::TPartidesDm &m_partides;
    TPresupRapidDm &m_rapido;
};

} // namespace kuvo::budgets_quick_fiebdc
