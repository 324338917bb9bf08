#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

// "Selección de Familia": a materials family (BD_FAMILIAS) or, with the labour flag, a labour
// family (BD_FAMILIASMO), listed by name and filtered by a word of it.
class TFormSeleccionFamilia : public QDialog {
    Q_OBJECT

public:
    explicit TFormSeleccionFamilia(QWidget *parent = nullptr);
    ~TFormSeleccionFamilia() override;

    // Set before Seleccionar_Familia to choose among labour families.
    bool ManoDeObra = false;

    // Shows the dialog modally. `codigo`: the family chosen with "Aceptar" (empty after
    // "Cancelar" or on an empty list); `descripcion`: the name of the row that was current,
    // whichever way the dialog closed.
    void Seleccionar_Familia(QString &codigo, QString &descripcion);
    // Makes the dialog, asks and frees it; the code chosen, empty when none.
    static QString Elegir_Familia(QString &descripcion, bool manoDeObra = false, QWidget *parent = nullptr);

    // "Mostrar": the list again with the word typed, unless it is the word already applied.
    void MostrarClick();
    void AceptarClick();

    QLabel *lblFiltro = nullptr;
    QLineEdit *edFiltro = nullptr;
    QPushButton *btnMostrar = nullptr;
    QLabel *lblSeleccion = nullptr;
    ui::DataGrid *GridFamilias = nullptr;
    ui::DataGrid *GridFamiliasMO = nullptr;
    QPushButton *btnAceptar = nullptr;
    QPushButton *btnCancelar = nullptr;
    db::QueryDataset *qrFamilias = nullptr;
    db::QueryDataset *qrFamiliasMO = nullptr;

private:
    db::QueryDataset *lista() const;
    void abrir(const QString &filtro);
    void retraducir();

    QString m_ultimoFiltro;
    QString m_codigo;
};

} // namespace kuvo::pricedb
