#pragma once

#include "purchasing/facturas/criteriosfacturasprov.h"

#include "purchasing/comun/listacompras.h"

class QAction;
class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// "Facturas de Proveedores": the month's supplier invoices and credit notes (or those of the last
// search) with signed amounts and their totals, to create, view, modify, delete and print. The
// window frees itself when closed.
class TFormComprasFacturas : public ListaCompras {
    Q_OBJECT

public:
    explicit TFormComprasFacturas(QWidget *parent = nullptr);

    const facturas_prov::CriteriosFacturasProv &criterios() const { return m_criterios; }
    // The focused document's number; 0 on an empty list.
    int Factura_Actual() const;
    void Mostrar_Mes(const QDate &hoy);
    void Mostrar_Criterios(const facturas_prov::CriteriosFacturasProv &criterios);

    QToolButton *sbNuevo = nullptr;
    QAction *acNuevaFactura = nullptr;
    QAction *acNuevoAbono = nullptr;
    QToolButton *sbVer = nullptr;
    QToolButton *sbModificar = nullptr;
    QToolButton *sbEliminar = nullptr;
    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    ui::DataGrid *grFacturas = nullptr;
    db::QueryDataset *qrFacturas = nullptr;

    void acNuevaFacturaExecute();
    void acNuevoAbonoExecute();
    void sbVerClick();
    void sbModificarClick();
    void sbEliminarClick();
    void sbBuscarClick();
    void sbImprimirClick();

private:
    db::SqlStatement sentencia() const override;
    void primeraVista() override;
    void retraducir();
    // The list's refusals of a change, in their order; true when one was told.
    bool rehusado(int idFactura, bool eliminar);
    QString textoLiquidado(bool eliminar) const;

    facturas_prov::CriteriosFacturasProv m_criterios;
    bool m_mes = true;
};

} // namespace kuvo::purchasing
