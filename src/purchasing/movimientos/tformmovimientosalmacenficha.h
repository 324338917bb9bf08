#pragma once

#include "purchasing/stock/documentosstock.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class MemDataset;
}
namespace kuvo::ui {
class ButtonEditor;
class DataGrid;
}

namespace kuvo::purchasing {

namespace movimientos {
class BloqueoMovimientos;
}

// The internal movement record: a new movement, one after another ("NUEVO"), a stored one
// changed ("EDITAR") or shown read only (no mode). New and change run under the four table
// locks that the list holds while the form is open; posting is one transaction on the engine.
class TFormMovimientosAlmacenFicha : public QDialog {
    Q_OBJECT

public:
    explicit TFormMovimientosAlmacenFicha(QWidget *parent = nullptr);
    ~TFormMovimientosAlmacenFicha() override;

    // Each shows the form modally and frees it; true when a movement was stored.
    static bool Nuevo_Movimiento(const movimientos::BloqueoMovimientos &bloqueo, QWidget *parent = nullptr);
    static bool Editar_Movimiento(int idMovAlmacen, int tipoMov, const movimientos::BloqueoMovimientos &bloqueo,
                                  QWidget *parent = nullptr);
    static void Consultar_Movimiento(int idMovAlmacen, int tipoMov, QWidget *parent = nullptr);
    // Takes the movement's effect off the stock and deletes it, in one transaction; unless silent,
    // tells the user it is done. False, told, when it failed (nothing changed then).
    static bool Eliminar_Movimiento(int idMovAlmacen, const movimientos::BloqueoMovimientos &bloqueo,
                                    bool silencioso = false);

    const QString &modo() const { return m_modo; }
    int tipoMov() const;
    const LugarStock &origen() const { return m_origen; }
    const LugarStock &destino() const { return m_destino; }
    // The stored movement's number; the last one saved after a save.
    int numero() const { return m_numero; }

    // The steps a user takes, also for tests.
    void coTipoMovimientoChange(int posicion);
    void sbSelOrigenClick();
    void sbSelDestinoClick();
    // A place chosen as a picker would give it (the text shown beside it).
    void Poner_Origen(const LugarStock &lugar, const QString &texto);
    void Poner_Destino(const LugarStock &lugar, const QString &texto);
    void sbNuevoMaterialClick();
    void sbModificarMaterialClick();
    void sbEliminarMaterialClick();
    // The Material cell's button: a material of the origin's stock.
    void Elegir_Stock_Origen();
    // "Guardar": true when the movement was stored.
    bool sbRegistrarClick();

    QLabel *lbTipo = nullptr;
    QComboBox *coTipoMovimiento = nullptr;
    QLabel *lbOrigen = nullptr;
    QLineEdit *deOrigen = nullptr;
    QPushButton *sbSelOrigen = nullptr;
    QLabel *lbDestino = nullptr;
    QLineEdit *deDestino = nullptr;
    QPushButton *sbSelDestino = nullptr;
    QLabel *lbDocumento = nullptr;
    QLineEdit *deDocumento = nullptr;
    QLabel *lbFecha = nullptr;
    QDateEdit *dtFecha = nullptr;
    ui::DataGrid *grListaMateriales = nullptr;
    db::MemDataset *taListaMateriales = nullptr;
    QPushButton *sbNuevoMaterial = nullptr;
    QPushButton *sbModificarMaterial = nullptr;
    QPushButton *sbEliminarMaterial = nullptr;
    QPushButton *sbDescTipoMovimiento = nullptr;
    QPushButton *sbImprimir = nullptr;
    QPushButton *sbRegistrar = nullptr;
    QPushButton *sbCancelar = nullptr;

private:
    void prepararModo(const QString &modo);
    bool cargar(int idMovAlmacen);
    LineaDocumentoStock leerLinea() const;
    void rellenarLinea(const LineaDocumentoStock &l);
    void vaciarLinea(LineaDocumentoStock &l) const;
    // The origin's stock and average of the line's material (0 and 0 without a row).
    void leerStockOrigen(LineaDocumentoStock &l) const;
    // A transfer line valued at the origin's stock and average as they stand now.
    void revalorar(LineaDocumentoStock &l) const;
    void anadirLineas(const QVector<LineaDocumentoStock> &lineas);
    void campoCambiado(const QString &campo);
    void antesDeGrabar();
    void ponerLugar(bool origen, const LugarStock &lugar, const QString &texto);
    void elegir(bool origen);
    void retraducir();

    QString m_modo;
    int m_numero = 0;
    LugarStock m_origen;
    LugarStock m_destino;
    bool m_guardado = false;
    bool m_rellenando = false;
    // The material cell's editor on transfers; counts show the cell without it.
    std::shared_ptr<ui::ButtonEditor> m_editorMaterial;
};

} // namespace kuvo::purchasing
