#pragma once

#include "core/ajustes/tfprogressdialog.h"
#include "platform/ui/treeview.h"
#include "pricedb/arbolmateriales/cargamateriales.h"
#include "pricedb/arbolmateriales/fuentesmateriales.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace kuvo::db {
class Connection;
class Dataset;
class KeylessDataset;
class MemDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

// The labour tree's sources share the materials tree's numbers: 1 the user's labour, 0 the
// three delivered worker categories, any other the ID of a FIEBDC base.
using FuenteManoObra = FuenteMateriales;

class FuentesManoObra {
    Q_DECLARE_TR_FUNCTIONS(kuvo::pricedb::FuentesManoObra)

public:
    static QString TextoUsuario() { return tr("Mano de Obra de Usuario"); }
    static QString TextoKuvo() { return tr("Mano de Obra KUVO"); }
    static QString TextoCategorias() { return tr("Mano de Obra"); }
    // The selector's items: the two fixed sources, then every FIEBDC base but the user's own.
    static QList<FuenteManoObra> Leer(db::Connection &conexion);
    static int LeerGuardada();
    static QString LeerNombreGuardado();
    static void Guardar(const FuenteManoObra &fuente);
};

// "Árbol Mano de Obra": the user's labour by family, the three delivered worker categories at
// the current project's hour prices, or the labour items of a FIEBDC base by the chapters that
// hold them, read a level at a time. It is a picker (SeleccionarManoObra, arbolmanoobra.h); one
// instance lives from its first use to the end of the program, hidden between uses.
class TFrm_ArbolGeneralManoObra : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_ArbolGeneralManoObra(QWidget *parent = nullptr);
    ~TFrm_ArbolGeneralManoObra() override;

    const FuenteManoObra &Fuente() const { return m_fuente; }
    // No source could be chosen at creation: the window has no tree.
    bool Sin_Arbol() const { return m_sinArbol; }

    // The three delivered rows again, from the current project's hour prices.
    void Llenar_Categorias();
    void Cargar_Arbol();
    void CambioCombo(int indice);
    void TreeView1Change(ui::TreeView::NodeId nodo);
    void ContraerClick();
    void OkActExecute();
    void CancelActExecute();
    // Accept and Cancel are shown while the window is a picker.
    void Modo_Selector(bool selector);

    // Brings the node of the key into the tree, selects it and lists its rows.
    bool Localizar_Nodo(const QString &clave);
    // The node and the row of a labour item by its exact code; false when the source has none.
    bool Localizar_ManoObra(const QString &codigo);
    QString Clave_Actual() const { return m_claveActual; }
    // The status line: " path: n Registros".
    QString Estado() const;
    QString Ruta(ui::TreeView::NodeId nodo) const;
    // The rows the grid lists: FIEBDC items, user labour or the delivered categories.
    db::Dataset *Filas() const;

    // The box "Buscar:": its text as an exact code, else what the search dialog picks.
    void BuscarBtnClick();

    // The menu's entries for the source, node, rows and mode now.
    void Configurar_Menu();
    bool Menu_Disponible() const { return m_menuAdjunto; }
    void NuevaManoObra1Click();
    void ModificarManoObra1Click();
    void EliminarManoObra1Click();
    void NuevaFamilia1Click();
    void ModificarFamilia1Click();
    void EliminarFamilia1Click();
    void GuardarManoObraUsuario1Click();
    void Imprimir1Click();
    bool TreeView1Editing(ui::TreeView::NodeId nodo) const;
    bool TreeView1Edited(ui::TreeView::NodeId nodo, const QString &texto);

    // The price regulation of a FIEBDC base's labour (regulacionmanoobra.cpp): "Modificar Mano
    // de Obra" on a base enters it; leaving it discards a pending edit of its sheet.
    void Entrar_Regulacion();
    void Salir_Regulacion();
    bool En_Regulacion() const { return m_regulacion; }
    // Whether a base's labour can be regulated here ("Modificar Mano de Obra" is offered then).
    static bool Regulacion_Disponible();

    QToolButton *btnOpciones = nullptr;
    QPushButton *btnContraer = nullptr;
    QLabel *lblBaseDatos = nullptr;
    QComboBox *cbBaseDatos = nullptr;
    QLabel *lblBuscar = nullptr;
    QLineEdit *BuscarEdit = nullptr;
    QToolButton *BuscarBtn = nullptr;
    QToolButton *btnOk = nullptr;
    QToolButton *btnCancel = nullptr;
    ui::TreeView *TreeView1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    ui::DataGrid *GridManoObra = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *lblEstado = nullptr;
    // Shown beside the delivered categories while the current project has no hour prices:
    // where they are set.
    QLabel *lblPreciosHora = nullptr;
    db::KeylessDataset *taFiebdc = nullptr;
    db::KeylessDataset *taManoObra = nullptr;
    db::MemDataset *taKuvo = nullptr;

    QMenu *PopupMenu = nullptr;
    QAction *ContraerTodo1 = nullptr;
    QAction *NuevaManoObra1 = nullptr;
    QAction *ModificarManoObra1 = nullptr;
    QAction *EliminarManoObra1 = nullptr;
    QAction *NuevaFamilia1 = nullptr;
    QAction *ModificarFamilia1 = nullptr;
    QAction *EliminarFamilia1 = nullptr;
    QAction *GuardarManoObraUsuario1 = nullptr;
    QAction *Imprimir1 = nullptr;

    // The stop request of CancelarArbolManoObra, and whether a tree is being loaded.
    static void Pedir_Parada() { s_parar = true; }
    static void Quitar_Parada() { s_parar = false; }
    static bool Parada_Pedida() { return s_parar; }
    static bool Cargando() { return s_cargando; }

    // The key of a user family's node.
    static QString ClaveFamilia(int familia);

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    bool sinPreciosHora();
    void crearControles();
    void crearMenu();
    void retraducir();
    void llenarSelector();
    void cargarHijos(ui::TreeView::NodeId nodo);
    void anadirSinPadre();
    void guardarFuente();
    void anadirNodos(ui::TreeView::NodeId padre, const QList<NodoMateriales> &nodos);
    void adjuntarMenu(bool adjuntar);
    bool seguirCarga();
    bool esFamiliaUsuario(ui::TreeView::NodeId nodo) const;
    // The grid's rows read again, the row of `codigo` current when it is still there.
    void releer(const QString &codigo = {});
    // Runs an insert or an edit with the editing-allowed flag raised.
    bool permitirEdicion(const std::function<bool()> &hacer);

    db::Connection &m_conexion;
    // Kept across the trees built on it.
    std::shared_ptr<SentenciasCarga> m_sentencias;
    FuenteManoObra m_fuente;
    std::unique_ptr<CargaMateriales> m_carga;
    QString m_claveActual;
    bool m_sinArbol = false;
    bool m_cambiando = false;
    bool m_edicionPermitida = false;
    bool m_regulacion = false;
    bool m_menuAdjunto = false;
    // The top-level chapters without a parent follow the first level (or a search needing them).
    bool m_sinPadrePendiente = false;
    // The chosen source is written when the window hides.
    bool m_fuenteSinGuardar = false;
    std::optional<core::MensajeSiTarda> m_aviso;

    static bool s_parar;
    static bool s_cargando;
};

} // namespace kuvo::pricedb
