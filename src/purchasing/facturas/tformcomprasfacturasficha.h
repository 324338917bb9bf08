#pragma once

#include "purchasing/facturas/registrofacturaprov.h"

#include <QDialog>

#include <memory>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kuvo::core {
class ListaCuentas;
class RejillaVencimientos;
} // namespace kuvo::core
namespace kuvo::ui {
class FlashBanner;
}

namespace kuvo::purchasing {

// "Ficha de Factura de Proveedor": new invoices or credit notes one after another, an edit of
// one (its row and its due dates held for this workstation meanwhile), or a read-only view.
// Created by its caller for one call.
class TFormComprasFacturasFicha : public QDialog {
    Q_OBJECT

public:
    enum class Modo { Nuevo, Abono, Editar, Ver };

    explicit TFormComprasFacturasFicha(QWidget *parent = nullptr);
    ~TFormComprasFacturasFicha() override;

    // Modal; true when at least one document was saved.
    bool Nueva_Factura();
    bool Nuevo_Abono();
    // False when the document is gone or held by another workstation (told) and nothing opened.
    bool Editar_Factura(int idFactura);
    bool Ver_Factura(int idFactura);

    // The steps before the form shows, for the calls above and for tests.
    void Preparar_Nuevo(bool abono);
    bool Preparar_Editar(int idFactura);
    bool Preparar_Ver(int idFactura);

    // Event handlers.
    void deImportePropertiesValidate();
    void deCantidadPagadaPropertiesValidate();
    void deNumVencimientosExit();
    void bbAceptarClick();
    void sbSelProveedorClick();
    void sbSelProyectoClick();
    void sbSelCuentaPagoClick();
    void sbSelCuentaClick();

    Modo modo() const { return m_modo; }
    const FacturaProveedor &factura() const { return m_factura; }
    RegistroFacturaProv &registro() { return m_registro; }
    int guardadas() const { return m_guardadas; }
    bool abono() const { return m_factura.flagAbono; }

    QTabWidget *pcFicha = nullptr;
    QLabel *laAyudaGeneral = nullptr, *laAyudaPago = nullptr;
    QLabel *laProveedor = nullptr, *laProyecto = nullptr, *laFecha = nullptr, *laNumFactura = nullptr;
    QLabel *laCuenta = nullptr, *laConcepto = nullptr, *laFormaPago = nullptr, *laDocPago = nullptr;
    QLabel *laImporte = nullptr, *laIva = nullptr, *laTotalIva = nullptr, *laIrpf = nullptr, *laTotalIrpf = nullptr;
    QLabel *laTotal = nullptr, *laTotalPago = nullptr, *laCantidadPagada = nullptr, *laCuentaPago = nullptr;
    QLabel *laCantidadPendiente = nullptr, *laNumVencimientos = nullptr;
    QLineEdit *edProveedor = nullptr;
    QPushButton *sbSelProveedor = nullptr;
    QLineEdit *edProyecto = nullptr;
    QPushButton *sbSelProyecto = nullptr;
    QDateEdit *dtFecha = nullptr;
    QLineEdit *edRefFactura = nullptr;
    core::ListaCuentas *coCuenta = nullptr;
    QPushButton *sbSelCuenta = nullptr;
    QLineEdit *edConcepto = nullptr, *edFormaPago = nullptr, *edDocPago = nullptr;
    QLineEdit *deImporte = nullptr, *deIVA = nullptr, *edTotalIva = nullptr, *deIRPF = nullptr, *edTotalIrpf = nullptr;
    QLineEdit *edTotal = nullptr, *edTotalPago = nullptr, *deCantidadPagada = nullptr;
    QLineEdit *edCuentaPago = nullptr;
    QPushButton *sbSelCuentaPago = nullptr;
    QLineEdit *edCantidadPendiente = nullptr, *deNumVencimientos = nullptr;
    core::RejillaVencimientos *grListaVencimientos = nullptr;
    ui::FlashBanner *paFichaCreada = nullptr;
    QPushButton *bbAceptar = nullptr, *bbCancelar = nullptr;

protected:
    void done(int r) override;

private:
    void retraducir();
    void empezar();
    void mostrarImportes();
    void cargarCuentas();
    void soloLectura(bool si);
    void soltar();
    // The typed amount of a box (empty: 0); nothing, told, when it is not a number.
    std::optional<Money> leer(QLineEdit *caja);
    std::optional<int> numeroVencimientos() const;
    void pickers(bool activos);
    QString textoLiquidado(bool guardada) const;

    Modo m_modo = Modo::Nuevo;
    FacturaProveedor m_factura;
    RegistroFacturaProv m_registro;
    QString m_cuentaElegida;
    int m_idBanco = 0;
    int m_guardadas = 0;
    std::unique_ptr<BloqueoFacturaProv> m_bloqueo;
};

} // namespace kuvo::purchasing
