#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

// "Archivo de Materiales": picks one concrete material of a family where an operation names
// only a generic material of it. There is no cancel: however it closes, the focused material is
// the choice. Resident: created once at start and shown modally by the operations tree and the
// own-kind budget editor.
class TFormMaterialesIndirectos : public QDialog {
    Q_OBJECT

public:
    explicit TFormMaterialesIndirectos(QWidget *parent = nullptr);
    ~TFormMaterialesIndirectos() override;

    static TFormMaterialesIndirectos *instance() { return s_instance; }

    struct Material {
        QString codigo;
        QString unidad;
        QString descripcion;
        double precio = 0;
        double regulador = 0;
    };
    // The materials of the family (the first five characters of a generic code) in the
    // resident dialog (a passing one when none was made), with the caller's text shown in lower
    // case; the material focused when it closed, empty with zeros when the family has none.
    static Material Seleccionar_Material(const QString &familia, const QString &texto);
    Material Seleccionar(const QString &familia, const QString &texto);

    QLabel *Lbl_Tipo = nullptr;
    QLineEdit *edt_Tipo = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    ui::DataGrid *MaterialesGrd = nullptr;
    QStatusBar *PnlStatus = nullptr;
    QLabel *PnlStatusTexto = nullptr;
    db::QueryDataset *qrMateriales = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();
    void mostrarCuenta();
    Material enfocado() const;

    static TFormMaterialesIndirectos *s_instance;
};

inline TFormMaterialesIndirectos *FormMaterialesIndirectos() { return TFormMaterialesIndirectos::instance(); }

} // namespace kuvo::pricedb
