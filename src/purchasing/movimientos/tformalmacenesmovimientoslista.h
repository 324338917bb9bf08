#pragma once

#include "purchasing/movimientos/criteriosmovimientos.h"

#include "purchasing/comun/listacompras.h"

class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
class StatusPanels;
}

namespace kuvo::purchasing {

// "Movimientos de Almacén": the internal movements of the month (or of the last search), to
// enter, view, modify and delete with the stock put back. Entering, modifying and deleting
// take the four movement tables for this workstation until they end. The window frees itself
// when closed.
class TFormAlmacenesMovimientosLista : public ListaCompras {
    Q_OBJECT

public:
    explicit TFormAlmacenesMovimientosLista(QWidget *parent = nullptr);

    // The type and both places of each movement described.
    static void Anadir_Campos_Calculados(db::QueryDataset &q);
    const movimientos::CriteriosMovimientos &criterios() const { return m_criterios; }
    // The focused movement's number; 0 on an empty list.
    int Movimiento_Actual() const;
    // The list of the month of `hoy` (the window uses today's when shown).
    void Mostrar_Mes(const QDate &hoy);
    // The list of the criteria, with their caption.
    void Mostrar_Criterios(const movimientos::CriteriosMovimientos &criterios);

    QToolButton *sbNuevo = nullptr;
    QToolButton *sbVer = nullptr;
    QToolButton *sbModificar = nullptr;
    QToolButton *sbEliminar = nullptr;
    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    QToolButton *sbInfo = nullptr;
    ui::DataGrid *grMovimientos = nullptr;
    db::QueryDataset *qrMovimientos = nullptr;
    ui::StatusPanels *Pnl_Status = nullptr;

    void Controlar_NuevoClick();
    void Controlar_EditarClick();
    void sbModificarClick();
    void sbEliminarClick();
    void Controlar_BuscarClick();
    void Controlar_ImprimirClick();

private:
    db::SqlStatement sentencia() const override;
    void primeraVista() override;
    void retraducir();
    bool eliminado() const;

    movimientos::CriteriosMovimientos m_criterios;
    bool m_mes = true;
};

} // namespace kuvo::purchasing
