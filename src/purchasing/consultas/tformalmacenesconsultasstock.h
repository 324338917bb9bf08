#pragma once

#include "purchasing/consultas/busquedastock.h"

#include <QWidget>

class QLabel;
class QTabWidget;
class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
class StatusPanels;
}

namespace kuvo::purchasing {

// "Consultas de Stock": the stock of each place and material with its average and value, the
// movements of the current row's material and its purchases; nothing is written. The last
// search stays for the program run. The window frees itself when closed.
class TFormAlmacenesConsultasStock : public QWidget {
    Q_OBJECT

public:
    explicit TFormAlmacenesConsultasStock(QWidget *parent = nullptr);
    ~TFormAlmacenesConsultasStock() override;

    // The stock rows of the search (kept as the last one) and the movement page's statement; a
    // cancelled search changes neither grid.
    void Mostrar_Busqueda(const consultas::TBusquedaStock &b);
    void sbBuscarClick();
    void sbImprimirClick();
    void sbVerComprasClick();
    // The headers "Código" and "Material" order the last search again.
    void Ordenar(consultas::OrdenStock orden);
    // The movement page: refused, told, without a stock row; else the current row's movements.
    bool Ver_Movimientos();

    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    QTabWidget *pcStock = nullptr;
    QWidget *tsStock = nullptr;
    QWidget *tsMovStock = nullptr;
    ui::DataGrid *grStock = nullptr;
    QToolButton *sbVerCompras = nullptr;
    ui::DataGrid *grCompras = nullptr;
    QLabel *lbMovimientos = nullptr;
    ui::DataGrid *grMovStock = nullptr;
    ui::StatusPanels *Pnl_Status = nullptr;
    QLabel *lbRegistros = nullptr;
    db::QueryDataset *qrStock = nullptr;
    db::QueryDataset *qrMovStock = nullptr;
    db::QueryDataset *qrStockCompras = nullptr;

    const QString &textoMovimientos() const { return m_textoMovimientos; }

private:
    void retraducir();
    void filaCambiada();
    void leerCompras();
    void abrirStock(consultas::OrdenStock orden);

    QString m_titulo; // the search's caption; empty before one
    QString m_textoMovimientos;
    bool m_cambiando = false;
};

} // namespace kuvo::purchasing
