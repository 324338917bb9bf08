#pragma once

#include "core/ajustes/tfprogressdialog.h"
#include "platform/ui/treeview.h"
#include "pricedb/descomposicion/evaluaciondescompuesto.h"
#include "pricedb/arbolmateriales/cargamateriales.h"
#include "pricedb/arbolmateriales/fuentesmateriales.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace kuvo::db {
class Connection;
class Dataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

class TVistaDescompuesto;
class MenuMateriales;
class THojaPrecios;

// "Árbol de Materiales": browses the materials of one source at a time (every material by
// family, the users' materials by family, or a FIEBDC base by the chapters that hold material
// items) and picks one. One instance lives from its first use to the end of the program,
// hidden between uses, unless it asks to be rebuilt; the entry points in arbolmateriales.h
// make, show and free it.
class TFrm_ArbolGeneralMateriales : public QDialog {
    Q_OBJECT

public:
    // Builds the tree of the stored source, or of the requested one (written to the registry).
    explicit TFrm_ArbolGeneralMateriales(PeticionReconstruccion peticion = PeticionReconstruccion::Ninguna,
                                         QWidget *parent = nullptr);
    ~TFrm_ArbolGeneralMateriales() override;

    const FuenteMateriales &Fuente() const { return m_fuente; }
    // No source could be chosen at creation: the window has no tree.
    bool Sin_Arbol() const { return m_sinArbol; }
    // Marks the window to be made again, on that source, at its next opening.
    void Pedir_Reconstruccion(PeticionReconstruccion peticion) { m_reconstruccion = peticion; }
    PeticionReconstruccion Reconstruccion() const { return m_reconstruccion; }

    // Picker (accept and cancel shown) or browsing.
    void Modo_Selector(bool selector);

    void Construir_Arbol();
    void CambioCombo(int indice);
    void TreeView1Change(ui::TreeView::NodeId nodo);
    void ContraerClick();
    void PageControl1Change(int pagina);
    void OkActExecute();
    void CancelActExecute();
    // "Importar Materiales Excel": a workbook picked and imported; after an import the window
    // closes, to be made again on the new base.
    void ImportarMaterialesExcel1Click();

    // Brings the node of the key into the tree (reading its ancestors' levels), selects it and
    // lists its rows; false when the source shows no such node.
    bool Localizar_Nodo(const QString &clave);
    // The node and the row of a material by its exact code (a FIEBDC item's chapter, or the
    // family of a material of BD_MATERIALES), as a search goes to it; false when the source
    // shows none.
    bool Localizar_Material(const QString &codigo);
    // The key of the node whose rows the grid lists.
    QString Clave_Actual() const { return m_claveActual; }
    // The status line's text after "Materiales Disponibles".
    QString Estado() const;
    // The path of a node: every caption from the top down, joined by " / ".
    QString Ruta(ui::TreeView::NodeId nodo) const;

    // The rows the grid lists (a FIEBDC base's items, or BD_MATERIALES rows); the current row
    // is the one picked.
    db::Dataset *Filas() const;
    // The current row is a parametric item not evaluated for this base and code.
    bool Parametrica_Sin_Evaluar() const;
    // "Paramétrica": the current item's options chosen and its components evaluated.
    void ParamBtnClick();
    // The current item changed: the decomposition back to its first level, the button shown
    // for a parametric item, the evaluated lines for the one last evaluated.
    void dsOperacionesDataChange();
    const EvaluacionParametrica &Evaluacion() const { return m_evaluacion; }
    // Whether the grid shows the waste column "% C".
    bool Mermas_Visibles() const;

    // "Modificar Material" on a FIEBDC base: the chapter's items as a price sheet in both grids;
    // false when the grid lists no item of a base.
    bool Entrar_Regular_Precios();
    bool EnModoRegularPrecios() const;
    // The sheet off, what was typed dropped.
    void Modo_Regular_Precios_Off();
    THojaPrecios *HojaPrecios = nullptr;

    // The box "Buscar:  ": its text as a material's code, else what "Buscar" finds of it.
    void BuscarBtnClick();
    // The menu "Opciones" and its entries for the source, node and row now.
    MenuMateriales *Menu() const { return m_menu; }
    void Configurar_Menu();

    QToolButton *btnOpciones = nullptr;
    QPushButton *btnContraer = nullptr;
    QLabel *lblBaseDatos = nullptr;
    QComboBox *cbBaseDatos = nullptr;
    QLabel *lblBuscar = nullptr;
    QLineEdit *BuscarEdit = nullptr;
    QToolButton *BuscarBtn = nullptr;
    QPushButton *btnParametrica = nullptr;
    QToolButton *btnOk = nullptr;
    QToolButton *btnCancel = nullptr;
    ui::TreeView *TreeView1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *tsMateriales = nullptr;
    QWidget *tsDescompuesto = nullptr;
    ui::DataGrid *GridMateriales = nullptr;
    QSplitter *Splitter2 = nullptr;
    ui::DataGrid *GridOperacionsTv = nullptr;
    TVistaDescompuesto *Descompuesto = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *lblDisponibles = nullptr;
    QLabel *lblEstado = nullptr;
    db::QueryDataset *taOperaciones = nullptr;
    db::QueryDataset *taOperacionesKuvo = nullptr;

    // The stop request of CancelarArbolMateriales, and whether a tree is being built.
    static void Pedir_Parada() { s_parar = true; }
    static void Quitar_Parada() { s_parar = false; }
    static bool Parada_Pedida() { return s_parar; }
    static bool Construyendo() { return s_construyendo; }

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void crearControles();
    // The window's part when the price sheet comes and goes.
    void cambioHojaPrecios(bool on, bool aplicado);
    void anadirSinPadre();
    void enlazarDescompuesto();
    void guardarFuente();
    void retraducir();
    void llenarSelector(PeticionReconstruccion peticion);
    void cargarHijos(ui::TreeView::NodeId nodo);
    void anadirNodos(ui::TreeView::NodeId padre, const QList<NodoMateriales> &nodos);
    void mostrarMermas(bool mostrar);
    void ajustarPestanas();
    void empezarCarga(core::MensajeSiTarda::Pasadas pasadas);
    bool seguirCarga();
    void finCarga();

    db::Connection &m_conexion;
    // Kept across the trees built on it.
    std::shared_ptr<SentenciasCarga> m_sentencias;
    EvaluacionParametrica m_evaluacion;
    FuenteMateriales m_fuente;
    std::unique_ptr<CargaMateriales> m_carga;
    PeticionReconstruccion m_reconstruccion = PeticionReconstruccion::Ninguna;
    QString m_claveActual;
    bool m_sinArbol = false;
    MenuMateriales *m_menu = nullptr;
    bool m_cambiando = false;
    std::optional<core::MensajeSiTarda> m_aviso;
    // The top-level chapters without a parent follow the first level (or a search needing them).
    bool m_sinPadrePendiente = false;
    // The chosen source is written when the window hides.
    bool m_fuenteSinGuardar = false;
    // The PROPIEDAD of the base just chosen, read with its row.
    std::optional<QString> m_propiedad;

    static bool s_parar;
    static bool s_construyendo;
};

} // namespace kuvo::pricedb
