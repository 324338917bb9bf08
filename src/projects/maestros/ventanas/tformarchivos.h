#pragma once

#include "platform/db/sqlstatement.h"
#include "projects/maestros/ventanas/filtromaestro.h"
#include "projects/maestros/fichas/tformarchivosficha.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QTabBar;
class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
class ListRefresh;
}

namespace kuvo::projects {

// What the four master-file windows share: the master table listed in a read-only banded grid,
// narrowed by a tab or a search, the record forms to view, edit and create, the guarded
// deletion, the listings, one e-mail to every listed address and the grid's export. The
// window's caption always describes what is listed.
class TFormArchivos : public QWidget {
    Q_OBJECT

public:
    struct Columna {
        const char *campo;
        const char *titulo;
        int ancho;
    };
    struct Banda {
        const char *titulo;
        std::initializer_list<Columna> columnas;
    };
    // What each window says and does differently.
    struct Clase {
        TipoMaestro tipo;
        const char *nombreObjeto;
        const char *tituloInicial;
        // The list at first lists only active records (workers).
        bool soloActivos;
        const char *campoCorreo;
        // "ListaClientes": the export's name under "Exportar".
        const char *exportacion;
        const char *verVacia;
        const char *modificarVacia;
        const char *eliminarVacia;
        const char *sinCorreo;
        Banda bandas[3];
        // The fixed tabs (the first one: all records); none: no tab strip.
        std::initializer_list<const char *> pestanas;
        // The captions of the type tabs (customers and suppliers): all types, and the text
        // before a type's caption; whether the type's key is a number.
        const char *tituloTodos;
        const char *tituloTipo;
        bool tipoNumerico;
        bool tipos;
        bool combinar;
        ResultadoFicha (*ver)(int nreg);
        ResultadoFicha (*editar)(int nreg);
        ResultadoFicha (*nuevo)();
    };

    ~TFormArchivos() override;

    // The bands the windows share (captions in this class's translations): the main contact
    // data, the location (the customers head the province "Província / País") and the other
    // contact data.
    static const Banda &Banda_Contacto();
    static const Banda &Banda_Localizacion(bool clientes);
    static const Banda &Banda_Otros();

    TipoMaestro tipo() const { return m_clase.tipo; }
    // What the listing chooser reads: the list's statement (with its values), the caption
    // and the key of the current row (0 on an empty list).
    const db::SqlStatement &Sentencia_Lista() const;
    int NReg_Actual() const;
    // The status bar's panels, 1 to 3.
    QString TextoPanel(int panel) const;
    int AnchoPanel(int panel) const;

    QToolButton *sbVer = nullptr;
    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    QToolButton *sbModificar = nullptr;
    QToolButton *sbEliminar = nullptr;
    QToolButton *sbNuevo = nullptr;
    QToolButton *sbEtiquetas = nullptr;
    QToolButton *sbEnvios = nullptr;
    QToolButton *sbTipos = nullptr;    // absent where the window has no types
    QToolButton *tbCombinar = nullptr; // absent in the banks window
    QAction *opCartaMuestra = nullptr;
    QAction *opFaxMuestra = nullptr;
    QAction *opEtiquetas = nullptr;
    QAction *opDocPersonalizado = nullptr;
    ui::DataGrid *grArchivos = nullptr;
    QMenu *popLista = nullptr;
    QAction *opExportarExcel = nullptr;
    QAction *opExportarHTML = nullptr;
    QAction *opMailing = nullptr;
    // Reads the list again on F5 and when the window is active again (others change the file).
    QAction *opActualizar = nullptr;
    QTabBar *pcClasificacion = nullptr; // absent in the banks window
    QWidget *paStatus = nullptr;
    db::QueryDataset *qrArchivos = nullptr;
    db::QueryDataset *qrUsoGeneral = nullptr;

    // The actions, as a click runs them.
    void FormShow();
    void sbVerClick();
    void sbModificarClick();
    void sbNuevoClick();
    void sbEliminarClick();
    void sbBuscarClick();
    void sbImprimirClick();
    void sbTiposClick();
    void opMailingClick();
    // Labels, envelopes and the mail merge of the current list.
    void sbEtiquetasClick();
    void sbEnviosClick();
    void opCartaMuestraClick();
    void opFaxMuestraClick();
    void opEtiquetasClick();
    void opDocPersonalizadoClick();
    void opExportarExcelClick();
    void opExportarHTMLClick();
    // The types' tabs after the first one, built again; the first tab is made active.
    void Crear_Pestanas_Tipos();
    void Mostrar_Registros_Seleccionados();

protected:
    TFormArchivos(const Clase &clase, QWidget *parent);

    // The type tabs' rows (key, caption); none: the tabs are fixed.
    virtual std::optional<db::SqlStatement> sentenciaTipos() const { return {}; }
    // The list and caption of a tab; by default, all records or those of the tab's type.
    virtual void filtroPestana(int indice, FiltroMaestro &filtro, QString &titulo) const;
    // Runs the window's search dialog; false when it was cancelled, else the filter, its
    // description and the index of the tab to show.
    virtual bool buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana) = 0;
    // Shows the window's listing chooser over the current list.
    virtual void listados() = 0;
    // The window's types editor.
    virtual void editarTipos() {}

    // The index of the tab of that key, 0 when none has it.
    int indicePestana(const QString &clave) const;
    // The key after "ts" of a tab ("" for the first).
    QString clavePestana(int indice) const;
    QString traducir(const char *texto) const;

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retraducir();
    void abrirLista(const db::SqlStatement &sentencia);
    // Opens the list again on the row of the key, or on the first row when it is gone.
    void reabrir(int nreg);
    // Makes the tab active without filtering the list.
    void activarPestana(int indice);
    void pcClasificacionChange(int indice);
    bool vacia() const;
    bool bloqueado(int nreg);
    // Runs over the list with the grid frozen, then back on the row it was on.
    template <class F>
    void recorrerLista(F &&accion);
    void combinarCon(const char *muestra);
    void exportar(int tipo, const char *extension);
    void anchosPaneles();

    const Clase &m_clase;
    QLabel *m_panel[3] = {nullptr, nullptr, nullptr};
    bool m_mostrado = false;
    bool m_cambiandoPestana = false;
    ui::ListRefresh *m_refresco = nullptr;
};

// The one window of each kind, as the main menu opens it: the class's global instance, named
// after its class without the leading "T".
template <class Ventana>
struct InstanciaVentana {
    static inline QPointer<Ventana> instancia;
    static Ventana *crear()
    {
        instancia = new Ventana;
        return instancia;
    }
};

} // namespace kuvo::projects
