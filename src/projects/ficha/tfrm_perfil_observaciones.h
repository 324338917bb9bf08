#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kuvo::db {
class Dataset;
}

namespace kuvo::projects {

// "Observaciones": the project's OBSERVACIONES in a larger box. What it stores stays in the row
// being edited until the project window saves or discards it.
class TFrm_Observaciones : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_Observaciones(QWidget *parent = nullptr);

    // Shows the row's observations modally; "Aceptar" writes them into the row (in edit or insert).
    static bool Editar_Observaciones(db::Dataset &proyecto, QWidget *parent = nullptr);

    QLabel *lbIndicacion = nullptr;
    QPlainTextEdit *meObservaciones = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();
};

} // namespace kuvo::projects
