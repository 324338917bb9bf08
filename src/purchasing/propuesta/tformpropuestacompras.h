#pragma once

#include "purchasing/propuesta/tformpropuestacomprasbuscar.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace kuvo::db {
class MemDataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// "Previsión y Propuesta de Compras": a budget's materials beside the site's stock and
// consumption, given a supplier, quantity and price each, printed as a proposal and written as
// one order per supplier. The window frees itself when closed.
class TFormPropuestaCompras : public QWidget {
    Q_OBJECT

public:
    explicit TFormPropuestaCompras(QWidget *parent = nullptr);
    ~TFormPropuestaCompras() override;

    // What opens the order list once the orders are written (the main menu's action, which
    // closes this window: it runs after the current event).
    static std::function<void()> &Abrir_Pedidos();

    void sbBuscarClick();
    // The forecast of the criteria.
    void Mostrar_Prevision(const CriteriosPropuesta &criterios);
    void sbImprimirClick();
    void sbGenerarPedidosClick();
    // The supplier picker for the current material row (its button, F1).
    void Elegir_Proveedor();
    // Opens the detail pages, or closes them.
    void sbDetallesClick();
    // A double click on a row of a detail page: its supplier and price go to the forecast row.
    void Copiar_Detalle(int pagina);

    int proyecto() const { return m_criterios.idProyecto; }

    QToolBar *tbBarra = nullptr;
    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    QToolButton *sbGenerarPedidos = nullptr;
    QToolButton *sbInfo = nullptr;
    ui::DataGrid *grPrevision = nullptr;
    db::MemDataset *taPrevision = nullptr;
    QLabel *lbDetalles = nullptr;
    QToolButton *sbDetalles = nullptr;
    QTabWidget *pcDetalles = nullptr;
    ui::DataGrid *grHistorico = nullptr;
    ui::DataGrid *grPendientes = nullptr;
    ui::DataGrid *grStocks = nullptr;
    ui::DataGrid *grReferencias = nullptr;
    db::QueryDataset *qrHistorico = nullptr;
    db::QueryDataset *qrPendientes = nullptr;
    db::QueryDataset *qrStocks = nullptr;
    db::QueryDataset *qrReferencias = nullptr;
    QStatusBar *stBarra = nullptr;
    QLabel *lbRegistros = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void montarRejilla();
    void montarDetalles();
    void retraducir();
    // Only the shown page's list is open, on the current material.
    void abrirDetalle();
    void cerrarDetalles();
    // Posts a row being edited; false when its checks refused it.
    bool grabarFila();
    void contarFilas();
    void vaciar();

    std::unique_ptr<db::MemDataset> m_prevision;
    CriteriosPropuesta m_criterios;
    bool m_eligiendo = false;
};

} // namespace kuvo::purchasing
