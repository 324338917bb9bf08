#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// The warehouse picker ("Selección de Almacén"): every warehouse by description.
class TFormSeleccionAlmacen : public QDialog {
    Q_OBJECT

public:
    explicit TFormSeleccionAlmacen(QWidget *parent = nullptr);
    ~TFormSeleccionAlmacen() override;

    // Shows the list modally. Accept (the button or a double click) gives the focused row's code,
    // empty on an empty list; cancel gives an empty code. `descripcion` is the focused row's in
    // both cases: it means something only beside a code.
    QString Seleccionar_Almacen(QString &descripcion);
    // Creates the picker, runs it and frees it.
    static QString Elegir_Almacen(QString &descripcion, QWidget *parent = nullptr);

    QLabel *lbInstrucciones = nullptr;
    ui::DataGrid *grSeleccion = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    db::QueryDataset *qrSeleccion = nullptr;

public slots:
    // The focused warehouse as the database holds it now; one deleted meanwhile is told and the
    // picker stays open.
    void accept() override;

private:
    void retraducir();
    QString campoFila(const char *campo) const;

};

} // namespace kuvo::purchasing
