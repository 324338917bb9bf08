#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace kuvo::db {
class Dataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets {

// "Nomenclátor": finds the operations of the price tree by the words of the descriptions of
// the levels above them. Lists every characteristic whose base unit, chapter, work unit or
// characteristic description holds the text typed, and below it the operations of the
// characteristic focused. Resident: created once at start, shown modally by the own-kind budget
// editor, and keeps its last search and what it found between uses.
class TFormNomenclator : public QDialog {
    Q_OBJECT

public:
    explicit TFormNomenclator(QWidget *parent = nullptr);
    ~TFormNomenclator() override;

    static TFormNomenclator *instance() { return s_instance; }

    // The codes of the operation chosen, by which the caller locates it in the operations table.
    struct Eleccion {
        QString codbas, codcap, codobr, codcar, codope;
        bool vacia() const { return codope.isEmpty(); }
    };
    // The five codes after the last showing; empty after Cancel, and after OK on a
    // characteristic without operations.
    Eleccion Resultado() const { return m_resultado; }

    // Shows the dialog modally through the dialogs seam; QDialog::Accepted (1) after OK.
    int Mostrar();
    // The resident dialog (a passing one when none was made) shown once: its choice after OK,
    // empty otherwise.
    static Eleccion Elegir_Operacion();

    // Runs the search of the text in the box, as the button does.
    void bbMostrarProyectosClick();
    void bbAceptarClick();
    void bbCancelarClick();

    QLabel *lbBuscar = nullptr;
    QLineEdit *edt_Buscar = nullptr;
    QPushButton *bbMostrarProyectos = nullptr;
    ui::DataGrid *CaracteristicasGrd = nullptr;
    ui::DataGrid *OperacionesGrd = nullptr;
    QStatusBar *PnlStatus = nullptr;
    QLabel *PnlStatusTexto = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    db::QueryDataset *qrNomenclator = nullptr;
    db::QueryDataset *qrOperaciones = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retraducir();
    void mostrarCuenta();

    Eleccion m_resultado;
    static TFormNomenclator *s_instance;
};

inline TFormNomenclator *FormNomenclator() { return TFormNomenclator::instance(); }

} // namespace kuvo::budgets
