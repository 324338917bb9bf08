#pragma once

#include "pricedb/arbolgeneral/cargadorarbol.h"
#include "pricedb/arbolgeneral/seleccionaroperacion.h"
#include "pricedb/descomposicion/evaluaciondescompuesto.h"
#include "platform/ui/treeview.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace kuvo::core {
class MensajeSiTarda;
}
namespace kuvo::db {
class Dataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

class DesgloseKuvo;
class TVistaDescompuesto;

// What the process keeps of the operations tree outside any window: the database shown and its
// name, and the loading and cancel flags, so that an editor that is closing can stop a build its
// own pick started.
struct EstadoArbolOperaciones {
    int base = BaseArbol::Ninguna;
    QString nombre;
    bool cargando = false;
    bool cancelar = false;
};
EstadoArbolOperaciones &Estado_Arbol_Operaciones();

// "Árbol de Operaciones": the operations that budgets are built from, one price database at a
// time (the delivered one, the user's entries, each imported FIEBDC base), read a level at a time
// as the user opens it; the picker of the budget editors.
class TFrm_ArbolGeneral : public QDialog {
    Q_OBJECT

public:
    // The registry values of the database shown, its name and the page.
    static inline const QString RegIdBase = QStringLiteral("Combo IDDB Arbol General");
    static inline const QString RegNombreBase = QStringLiteral("Combo NOMDB Arbol General");
    static inline const QString RegPagina = QStringLiteral("PageIndex Arbol General");

    // Which list of operations the grids show.
    enum class Lista { Ninguna, Fiebdc, Rapido, Kuvo };
    enum Pagina { PaginaOperaciones = 0, PaginaDescompuesto = 1, PaginaPliego = 2 };

    explicit TFrm_ArbolGeneral(QWidget *parent = nullptr);
    ~TFrm_ArbolGeneral() override;

    // Whether creation went through to the end (a database could be chosen and its tree built).
    bool listo() const { return m_listo; }

    // Builds the tree of the current database (its top level; the rest as it is opened).
    void Cargar_Arbol();
    // The FIEBDC chapters whose parent is missing, at the top level (once per build).
    void Anadir_Capitulos_Sin_Padre();
    // The selected node's captions from the root down, joined by " / " (FIEBDC captions
    // without their codes).
    QString Ruta_Nodo() const;
    // The chapter and work texts of the selected node.
    void Textos_Capitulo_Obra(QString &capitulo, QString &obra) const;
    // Makes the node of the key registered (reading its ancestors' levels) and selects it;
    // false when there is no such node.
    bool Seleccionar_Clave(const QString &clave);

    // Handlers.
    void TreeView1Change();
    void CambioCombo(int indice);
    void ContraerClick();
    void BuscarBtnClick();
    void PageControl1Change(int pagina);
    void OkActExecute();
    void CancelActExecute();
    void Timer1Timer();
    void Calcular_Descompuesto_Kuvo();
    void Refrescar_Pliego();

    // The user's entries: which entries of "Opciones" are offered, and what they do.
    void Configurar_Menu();
    void NuevoCaptulo1Click();
    void InsertarCaptulo1Click();
    void EliminarCaptulo1Click();
    void NuevaOperacin1Click();
    void InsertarOperacin1Click();
    void EliminarOperacin1Click();
    // The exchange files of the user database; an import builds the tree again.
    void ExportarPartidas1Click();
    void ImportarPartidas1Click();
    void ExportarRapidas1Click();
    void ImportarRapidas1Click();
    bool TreeView1Editing(ui::TreeView::NodeId nodo) const;
    bool TreeView1Edited(ui::TreeView::NodeId nodo, const QString &texto);
    // The edits of a quick operation in the grid, posted before anything else is done.
    void Grabar_Pendiente();
    bool menuAdjunto() const { return m_menuAdjunto; }

    // The decomposition levels of the second page, for the page and the list shown.
    void Enlazar_Descompuesto();
    // "Paramétrica": the focused item's options chosen and its components evaluated.
    void ParamBtnClick();
    const EvaluacionParametrica &Evaluacion() const { return m_evaluacion; }
    // The focused row is a parametric item not evaluated for its base and code.
    bool Parametrica_Sin_Evaluar() const;

    Lista lista() const { return m_lista; }
    db::Dataset *operaciones() const;
    // What the picker hands over for the focused row, in the caller's mode.
    OperacionElegida Operacion_Elegida(int modo);

    QComboBox *cxImageComboBox1 = nullptr;
    QLineEdit *BuscarEdit = nullptr;
    QToolButton *BuscarBtn = nullptr;
    QToolButton *Contraer = nullptr;
    QToolButton *Opciones = nullptr;
    QPushButton *ParamBtn = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    ui::TreeView *TreeView1 = nullptr;
    QLabel *Pnl_Arbol = nullptr;
    QTabWidget *PageControl1 = nullptr;
    ui::DataGrid *cxGridDBTableView2 = nullptr;
    ui::DataGrid *GridOperacionsTv = nullptr;
    QSplitter *Splitter2 = nullptr;
    TVistaDescompuesto *Descompuesto = nullptr;
    QPlainTextEdit *PliegosMemo = nullptr;
    QTimer *Timer1 = nullptr;
    QMenu *PopupMenuOper = nullptr;
    QAction *NuevoCaptulo1 = nullptr;
    QAction *InsertarCaptulo1 = nullptr;
    QAction *EliminarCaptulo1 = nullptr;
    QAction *NuevaOperacin1 = nullptr;
    QAction *InsertarOperacin1 = nullptr;
    QAction *EliminarOperacin1 = nullptr;
    QAction *ExportarPartidas1 = nullptr;
    QAction *ImportarPartidas1 = nullptr;
    QAction *ExportarRapidas1 = nullptr;
    QAction *ImportarRapidas1 = nullptr;

    db::TableDataset *taOperaciones = nullptr;
    db::TableDataset *taOperacionesRapid = nullptr;
    db::TableDataset *taOperacionesKuvo = nullptr;
    DesgloseKuvo &desglose() { return *m_desglose; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void crearControles();
    void guardarAjustes();
    void crearDatos();
    void retraducir();
    void llenarSelector();
    bool elegirBaseGuardada();
    void traerHijos(ui::TreeView::NodeId nodo);
    void listar(Lista lista, db::TableDataset *tabla, bool abrir = true);
    void cerrarListas();
    void buscarCodigo(const QString &texto);
    bool buscarItemFiebdc(int base, const QString &codigo, const QString &prefijo);
    bool buscarKuvo(const QString &codigo, bool soloUsuario);
    bool buscarRapido(const QString &numero);
    void seleccionarEnLista(const QString &campo, const QVariant &valor);
    void focoOperacionCambiado();
    QString textoSinCodigo(ui::TreeView::NodeId nodo) const;
    void crearMenu();
    void adjuntarMenu(bool adjuntar);
    void nuevaOperacion(bool insertar);
    // The group of the selected node (component 1 of a quick group's key); 0 when none.
    int grupoSeleccionado() const;
    bool paginaDeListas() const;
    void filasAlternas(bool si);

    struct AvisoCarga {
        explicit AvisoCarga(TFrm_ArbolGeneral &v);
        ~AvisoCarga();
        TFrm_ArbolGeneral &m_ventana;
        std::unique_ptr<core::MensajeSiTarda> m_propio;
    };

    std::unique_ptr<CargadorArbolOperaciones> m_cargador;
    core::MensajeSiTarda *m_aviso = nullptr;
    std::unique_ptr<DesgloseKuvo> m_desglose;
    Lista m_lista = Lista::Ninguna;
    QString m_claveSeleccionada;
    EvaluacionParametrica m_evaluacion;
    bool m_listo = false;
    bool m_cambiando = false;   // a selection is being handled
    bool m_calculando = false;  // a breakdown is being computed
    bool m_construyendo = false;
    bool m_sueltosPendientes = false;
    bool m_guardarBase = false;   // the choices the next window starts with, not yet stored
    bool m_guardarPagina = false;
    bool m_menuAdjunto = false;
};

} // namespace kuvo::pricedb
