#pragma once

#include "purchasing/referencias/rejillareferencias.h"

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

// The reference picker ("Selección de Referencia de Proveedor"): one supplier's references,
// searched by description, deleted one by one and printed.
class TFormSeleccionRefProv : public QDialog {
    Q_OBJECT

public:
    explicit TFormSeleccionRefProv(QWidget *parent = nullptr);
    ~TFormSeleccionRefProv() override;

    // Shows the supplier's references by description, modally. Accept (the button or a double
    // click) gives the focused row; cancel, or accept on an empty list, gives none.
    ReferenciaElegida Seleccionar_Referencia(int proveedor);
    static ReferenciaElegida Elegir_Referencia(int proveedor, QWidget *parent = nullptr);

    int proveedor() const { return m_proveedor; }
    // How many times the list was read (a search repeated with the same text reads nothing).
    int lecturas() const { return m_lecturas; }

    QLabel *lbMostrar = nullptr;
    QLineEdit *edBuscar = nullptr;
    QPushButton *sbMostrar = nullptr;
    ui::DataGrid *grSeleccion = nullptr;
    QPushButton *sbEliminar = nullptr;
    QPushButton *sbImprimir = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    db::QueryDataset *qrSeleccion = nullptr;

private:
    enum class Orden { Descripcion, Referencia };
    void leer(const QString &texto, Orden orden);
    void mostrar();
    void cabeceraPulsada(const QString &columna);
    void eliminar();
    void imprimir();
    void retraducir();

    int m_proveedor = 0;
    QString m_ultimaBusqueda;
    int m_lecturas = 0;
};

} // namespace kuvo::purchasing
