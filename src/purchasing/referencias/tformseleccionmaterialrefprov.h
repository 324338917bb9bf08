#pragma once

#include "purchasing/referencias/rejillareferencias.h"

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

// "Selección de Material con Idéntica Referencia de Proveedor": every reference of any supplier
// with one reference text, by description.
class TFormSeleccionMaterialRefProv : public QDialog {
    Q_OBJECT

public:
    explicit TFormSeleccionMaterialRefProv(QWidget *parent = nullptr);
    ~TFormSeleccionMaterialRefProv() override;

    // Modal. Accept (the button or a double click) gives the focused row with the unit of its
    // material as stored under its own database; cancel, or an empty list, gives none.
    ReferenciaElegida Seleccionar_Material_Referencia(const QString &referencia);
    static ReferenciaElegida Elegir_Material_Referencia(const QString &referencia, QWidget *parent = nullptr);

    QLabel *lbInstrucciones = nullptr;
    ui::DataGrid *grSeleccion = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    db::QueryDataset *qrSeleccion = nullptr;

private:
    void retraducir();
};

} // namespace kuvo::purchasing
