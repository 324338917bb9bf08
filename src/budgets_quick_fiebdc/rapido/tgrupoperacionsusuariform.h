#pragma once

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::pricedb {
class TablasOperaciones;
}
namespace kuvo::db {
class TableDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets_quick_fiebdc {

// "Seleccionar Capítulo": the chapters of the quick user operations in their order, where the
// user picks the one a line is saved under, and makes, inserts or deletes chapters. Created per
// use and shown modally; it keeps only the chosen chapter.
class TGrupOperacionsUsuariForm : public QDialog {
    Q_OBJECT

public:
    explicit TGrupOperacionsUsuariForm(core::TDBKUVO &core, QWidget *parent = nullptr);
    ~TGrupOperacionsUsuariForm() override;

    // The chapters read (the dialog does it when shown).
    void Abrir();
    // The chosen chapter's number; 0 until OK took one.
    int Capitulo() const { return m_capitulo; }

    db::TableDataset &OperacioGrup();

    void NewGrupActExecute();
    void InsGrupActExecute();
    void DelGrupActExecute();
    void OkActExecute();

    QLabel *lbTitulo = nullptr;
    QToolBar *tbGrupos = nullptr;
    QAction *NewGrupAct = nullptr;
    QAction *InsGrupAct = nullptr;
    QAction *DelGrupAct = nullptr;
    ui::DataGrid *GrupGd = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();
    // The row in edit posted, or with the user's leave discarded; false: the dialog stays.
    bool cerrando();
    bool grabarPendiente();
    void editarDescripcion();
    void fallo(const std::exception_ptr &error);

    core::TDBKUVO &m_core;
    std::unique_ptr<pricedb::TablasOperaciones> m_tablas;
    int m_capitulo = 0;
};

} // namespace kuvo::budgets_quick_fiebdc
