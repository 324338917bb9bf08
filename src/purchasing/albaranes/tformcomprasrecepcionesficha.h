#pragma once

#include "purchasing/stock/documentosstock.h"

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class MemDataset;
class TableDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// The delivery-note and return record ("Albaranes de Material Entregados en Obra"): a note
// generated from a pending order under its header's lock ("GENERAR"), a new free note, one after
// another ("NUEVO"), a stored one changed ("EDITAR", its caller holds the note's lock) or shown
// read only ("VER"). Registration is one transaction on the stock engine.
class TFormComprasRecepcionesFicha : public QDialog {
    Q_OBJECT

public:
    explicit TFormComprasRecepcionesFicha(QWidget *parent = nullptr);
    ~TFormComprasRecepcionesFicha() override;

    // Each shows the form modally and frees it; true when a note was stored.
    static bool Generar_Desde_Pedido(int idPedido, QWidget *parent = nullptr);
    static bool Nuevo_Albaran(QWidget *parent = nullptr);
    static void Consultar_Albaran(int idMovAlmacen, int tipoMov, QWidget *parent = nullptr);
    static bool Editar_Albaran(int idMovAlmacen, int tipoMov, QWidget *parent = nullptr);
    // True when the site has consumed some of the material.
    static bool Material_Consumido(int idProyect, int bdMat, const QString &codMat);

    const QString &modo() const { return m_modo; }
    int tipoMov() const;
    int proveedor() const { return m_proveedor; }
    const LugarStock &origen() const { return m_origen; }
    const LugarStock &destino() const { return m_destino; }
    // The stored note's number in "VER" and "EDITAR"; the last one saved otherwise.
    int numero() const { return m_numero; }

    // The steps a user takes, also for tests.
    void Cambiar_Tipo(int posicion);
    void Elegir_Origen();
    void Elegir_Destino();
    void Nueva_Linea();
    void Modificar_Linea();
    void Borrar_Linea();
    void Elegir_Referencia();
    // "Guardar": true when the note was stored.
    bool sbRegistrarClick();

    QLabel *lbTipo = nullptr;
    QComboBox *cbTipo = nullptr;
    QLabel *lbPedido = nullptr;
    QLineEdit *edPedido = nullptr;
    QLabel *lbDocumento = nullptr;
    QLineEdit *edDocumento = nullptr;
    QLabel *lbFecha = nullptr;
    QDateEdit *deFecha = nullptr;
    QLabel *lbOrigen = nullptr;
    QLineEdit *edOrigen = nullptr;
    QPushButton *sbOrigen = nullptr;
    QLabel *lbDestino = nullptr;
    QLineEdit *edDestino = nullptr;
    QPushButton *sbDestino = nullptr;
    QCheckBox *cbPagado = nullptr;
    ui::DataGrid *grLineas = nullptr;
    db::MemDataset *taListaMateriales = nullptr;
    QPushButton *sbNuevaLinea = nullptr;
    QPushButton *sbModificarLinea = nullptr;
    QPushButton *sbBorrarLinea = nullptr;
    QPushButton *sbInfo = nullptr;
    QPushButton *sbImprimir = nullptr;
    QPushButton *sbRegistrar = nullptr;
    QPushButton *sbCancelar = nullptr;

private:
    enum class Lado { Proveedor, Obra, Almacen };
    Lado ladoOrigen() const;
    Lado ladoDestino() const;
    void elegir(bool origen);
    void prepararModo(const QString &modo);
    void empezar();
    bool cargar(int idMovAlmacen);
    void tomarPedido(int idPedido, bool bloqueado);
    // Every line modifiable unless `modificables` says otherwise.
    void anadirLineas(const QVector<LineaDocumentoStock> &lineas, const QVector<bool> &modificables);
    LineaDocumentoStock leerLinea() const;
    void escribirLinea(const LineaDocumentoStock &l);
    // Writes the line without its fields' checks running.
    void rellenarLinea(const LineaDocumentoStock &l);
    void campoCambiado(const QString &campo);
    void filaCambiada();
    void antesDeGrabar();
    bool grabarLineaPendiente();
    void retraducir();

    QString m_modo;
    int m_numero = 0;
    int m_proveedor = 0;
    LugarStock m_origen;
    LugarStock m_destino;
    bool m_guardado = false;
    bool m_rellenando = false;
    bool m_pagado = false;
    int m_pedidoGenerado = 0;
    std::unique_ptr<db::TableDataset> m_bloqueo;
};

} // namespace kuvo::purchasing
