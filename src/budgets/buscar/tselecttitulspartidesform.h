#pragma once

#include "core/lib/formatoscodigo.h"
#include "platform/db/sqlstatement.h"

#include <QDialog>
#include <QString>
#include <QVariant>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace kuvo::db {
class Dataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets {

// One filter entry of the budget editors: the field and the caption it goes by, its value
// (which may be empty) and whether it applies.
struct CampFiltre {
    QString Camp;
    QString Titol;
    QVariant Valor;
    bool Actiu = false;
};

// "Buscar": the chapters of the current project's budget and, when it numbers in three levels
// and the user asks, its work units, with their codes; the user picks one and the caller
// moves its own view there. Made and freed per use.
class TSelectTitulsPartidesForm : public QDialog {
    Q_OBJECT

public:
    // The value of both entries when there was nothing to choose.
    static constexpr int SinSeleccion = -99;

    explicit TSelectTitulsPartidesForm(QWidget *parent = nullptr);
    ~TSelectTitulsPartidesForm() override;

    // The grouping bar shown only for a budget in three levels; then shown modally over the
    // current project. 1 when the user accepted, 0 otherwise; the two entries tell what.
    int Mostrar_Seleccion(bool tresNiveles);

    // The chosen row's chapter (CodPartA), active when one was chosen; and its work unit
    // (CodPartB), active only when the row is a work unit.
    CampFiltre FiltreCapitul;
    CampFiltre FiltreUObra;

    // The chapters (tipus 2), then each chapter's work units (tipus 3), of a project.
    static db::SqlStatement Consulta(int idProyect);
    // The style of a row by its tipus and annex mark; a row without tipus keeps the default.
    static QString Estilo_Fila(const QVariant &tipus, bool anexo);

    void CapitulQuCalcFields(db::Dataset &fila) const;
    // Either grouping button: chapters alone, or chapters and work units; the chapter stays.
    void AgrupaCapitulBtnClick();
    bool tresNiveles() const { return m_tresNiveles; }

    QLabel *Lbl_Seleccion = nullptr;
    QToolBar *SeleccioTb = nullptr;
    QAction *AgrupaCapitulBtn = nullptr;
    QAction *AgrupaUObraBtn = nullptr;
    ui::DataGrid *CapitulGrd = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    db::QueryDataset *CapitulQu = nullptr;

public slots:
    void accept() override;
    void done(int result) override;

private:
    void retraducir();
    void Btn_AceptarClick();
    void abrir();
    void soloCapitulos(bool si);

    bool m_tresNiveles = false;
    // The current project's numbering, read when the list opens.
    core::NumeracionProyecto m_numeracion;
};

} // namespace kuvo::budgets
