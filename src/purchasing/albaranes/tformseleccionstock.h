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

namespace kuvo::purchasing {

// The stock row chosen in the stock picker; an empty code when none was.
struct StockElegido {
    QString codMat;
    int bdMat = 0;
    QString unidad;
    QString descrip;
    double stockDisponible = 0;
    double costeMedio = 0;
    double precio = 0;

    bool vacio() const { return codMat.isEmpty(); }
};

// The picker of one place's stock rows ("Selección de Stock de Almacén u Obra"): a material
// with several supplier references shows once per reference.
class TFormSeleccionStock : public QDialog {
    Q_OBJECT

public:
    explicit TFormSeleccionStock(QWidget *parent = nullptr);
    ~TFormSeleccionStock() override;

    // The stock of the warehouse (a code, "-" for none) and project (0 for none), modally.
    // Accept (the button or a double click) gives the focused row; cancel gives none.
    StockElegido Seleccionar_Stock(const QString &almacen, int proyecto);
    // Creates the picker, captioned `titulo` when one is given, runs it and frees it.
    static StockElegido Elegir_Stock(const QString &almacen, int proyecto, const QString &titulo = QString(),
                                     QWidget *parent = nullptr);

    // How many times the list was read (a filter repeated with the same text reads nothing).
    int lecturas() const { return m_lecturas; }

    QLabel *lbMostrar = nullptr;
    QLineEdit *edBuscar = nullptr;
    QPushButton *sbMostrar = nullptr;
    ui::DataGrid *grSeleccion = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    db::QueryDataset *qrSeleccion = nullptr;

private:
    void leer(const QString &texto);
    void mostrar();
    void retraducir();

    QString m_almacen = QStringLiteral("-");
    int m_proyecto = 0;
    // The filter last applied; none at first, so the first "Mostrar" always reads.
    QString m_ultimoFiltro;
    bool m_filtrado = false;
    bool m_tituloPropio = false;
    int m_lecturas = 0;
};

} // namespace kuvo::purchasing
