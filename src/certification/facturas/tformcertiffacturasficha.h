#pragma once

#include "certification/facturas/registrofactura.h"
#include "core/diario/rejillavencimientos.h"

#include <QDialog>

#include <functional>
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

namespace kuvo::certification {

// The core's one hook to bookkeeping's sub-account dialog (kinds 5 invoices, 9 credit notes here).
using core::CrearSubcuenta;
using core::Crear_Subcuenta;
using core::Fijar_Crear_Subcuenta;

// "Ficha de factura a cliente": registers a certification as a customer invoice or credit note
// ("REGISTRO") or shows one read-only ("VER"). Created by its caller for one call.
class TFormCertifFacturasFicha : public QDialog {
    Q_OBJECT

public:
    enum class Modo { Registro, Ver };

    explicit TFormCertifFacturasFicha(QWidget *parent = nullptr);
    ~TFormCertifFacturasFicha() override;

    // Shows the form modally on the certification's figures; true when the invoice was written.
    bool Registrar_Certificacion(int cliente, int proyecto, int idCertificacio, Money baseImponible, Money pcIva,
                                 Money totalIva, Money totalCertificacion, const QString &numCertificacio,
                                 const QString &numFactura, const QString &formaPago, const QString &docPago,
                                 const QDate &fecha);
    // Shows the invoice or credit note read-only, modally; false when there is no such invoice.
    bool Ver_Factura(int idFactura);

    // The steps before the form shows, for the calls above and for tests.
    void Preparar_Registro(int cliente, int proyecto, int idCertificacio, Money baseImponible, Money pcIva,
                           Money totalIva, Money totalCertificacion, const QString &numCertificacio,
                           const QString &numFactura, const QString &formaPago, const QString &docPago,
                           const QDate &fecha);
    bool Preparar_Ver(int idFactura);

    // Event handlers.
    void deNumVencimientosExit();
    void bbAceptarClick();
    void sbSelCuentaClick();

    Modo modo() const { return m_modo; }
    const FacturaCliente &factura() const { return m_factura; }
    RegistroFactura &registro() { return m_registro; }

    QTabWidget *pcFicha = nullptr;
    QLabel *laAyudaGeneral = nullptr;
    QLabel *laAyudaPago = nullptr;
    QLabel *laCliente = nullptr;
    QLabel *laProyecto = nullptr;
    QLabel *laFecha = nullptr;
    QLabel *laNumFactura = nullptr;
    QLabel *laCuenta = nullptr;
    QLabel *laConcepto = nullptr;
    QLabel *laFormaPago = nullptr;
    QLabel *laDocPago = nullptr;
    QLabel *laImporte = nullptr;
    QLabel *laIva = nullptr;
    QLabel *laTotalIva = nullptr;
    QLabel *laIrpf = nullptr;
    QLabel *laTotalIrpf = nullptr;
    QLabel *laTotal = nullptr;
    QLabel *laTotalPago = nullptr;
    QLabel *laNumVencimientos = nullptr;
    QLineEdit *edCliente = nullptr;
    QLineEdit *edProyecto = nullptr;
    QDateEdit *dtFecha = nullptr;
    QLineEdit *edRefFactura = nullptr;
    core::ListaCuentas *coCuenta = nullptr;
    QPushButton *sbSelCuenta = nullptr;
    QLineEdit *edConcepto = nullptr;
    QLineEdit *edFormaPago = nullptr;
    QLineEdit *edDocPago = nullptr;
    QLineEdit *edImporte = nullptr;
    QLineEdit *edIva = nullptr;
    QLineEdit *edTotalIva = nullptr;
    QLineEdit *edIrpf = nullptr;
    QLineEdit *edTotalIrpf = nullptr;
    QLineEdit *edTotal = nullptr;
    QLineEdit *edTotalPago = nullptr;
    QLineEdit *deNumVencimientos = nullptr;
    core::RejillaVencimientos *grListaVencimientos = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();
    void nuevaFactura();
    void mostrarFactura();
    void cargarCuentas();
    QString nombreCliente(int cliente) const;
    QString textoProyecto(int proyecto) const;
    // The typed number of due dates; nothing when it is not a whole number.
    std::optional<int> numeroVencimientos() const;

    Modo m_modo = Modo::Registro;
    FacturaCliente m_factura;
    RegistroFactura m_registro;
    int m_idCertificacio = 0;
    QString m_cuentaElegida;
};

} // namespace kuvo::certification
