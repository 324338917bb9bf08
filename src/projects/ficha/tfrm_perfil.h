#pragma once

#include "platform/db/dataset.h"
#include "projects/ficha/tfrm_perfil_listado.h"
#include "projects/ficha/tfrm_perfil_precios.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QAction;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class QueryDataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
class ListRefresh;
}

namespace kuvo::projects {

class EnlaceCampos;

// "Ficha de Proyecto": the module window that creates, shows and edits projects on the core's
// shared project cursor, and lists them by state. Closing it hides it; it lives until the next
// module is opened. The cursor it shows is the core's: the row it saves or selects becomes the
// current project, and whatever the list did to the cursor's filter and order is undone when
// the list ends or the window closes.
class TFrm_Perfil : public QWidget, public db::DatasetObserver {
    Q_OBJECT

public:
    explicit TFrm_Perfil(QWidget *parent = nullptr);
    ~TFrm_Perfil() override;

    static TFrm_Perfil *instance() { return s_instance; }

    // Opens the cursor when closed, moves it to the configured current project (a failed move
    // is ignored), shows it on "Datos Generales" and makes it current, in browse.
    void Mostrar_Proyecto_Actual();
    // Enables the controls by the cursor's state (no row, browse, edit).
    void Controlar_Pantalla();
    // The hourly prices as editing starts, and their carry-over into the budget after a save.
    void Guardar_Precios_Hora();
    TraspasoPreciosHora::Resultado Aplicar_Precios_Hora();
    // The caption of the list.
    QString Titulo_Listado() const { return m_criterios.titulo(); }
    const CriteriosListado &criteriosListado() const { return m_criterios; }
    bool enListado() const;
    // The rows of the list: only the columns it shows, read while it is open.
    db::TableDataset &listadoProyectos() const { return *m_lista; }

    // ---- toolbar
    QWidget *paHerramientas = nullptr;
    QWidget *paSelector = nullptr;
    QLineEdit *edProyecto = nullptr;
    QToolButton *sbSeleccionarProyecto = nullptr;
    QToolButton *sbNuevo = nullptr;
    QAction *acNuevoProyecto = nullptr;
    QAction *acDuplicarProyecto = nullptr;
    QAction *acCambioMoneda = nullptr;
    QToolButton *sbModificar = nullptr;
    QToolButton *sbEliminar = nullptr;
    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    QToolButton *sbGuardar = nullptr;
    QToolButton *sbRestaurar = nullptr;

    // ---- record pages
    QTabWidget *pcPerfil = nullptr;
    QWidget *tsDatosGenerales = nullptr;
    QWidget *tsManoObra = nullptr;
    QWidget *tsGastosVariables = nullptr;
    QWidget *tsCoefReguladores = nullptr;
    EnlaceCampos *enlace = nullptr;
    QComboBox *cbTipusPresupto = nullptr;
    QToolButton *sbAyudaTipo = nullptr;
    QComboBox *cbEstadoProyecto = nullptr;
    QLineEdit *dePRES_FECHA = nullptr;
    QPushButton *bbSeleccionarCliente = nullptr;
    QToolButton *sbObservaciones = nullptr;
    QToolButton *sbProvincia = nullptr;

    // ---- bottom panel
    QWidget *paBotones = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    QPushButton *bbImprimirConvenio = nullptr;

    // ---- list
    QWidget *paListado = nullptr;
    QLabel *lbSeleccione = nullptr;
    QComboBox *cbEstado = nullptr;
    QToolButton *sbBuscarListado = nullptr;
    ui::DataGrid *gdProyectos = nullptr;
    QLabel *stContador = nullptr;
    QMenu *pmRejilla = nullptr;
    QAction *acExportarExcel = nullptr;
    QAction *acExportarHtml = nullptr;
    // The list read again (F5, "Actualizar"); only in list mode.
    QAction *acActualizar = nullptr;

    // The box of a field of the record pages (its objectName is "de" + the field's name).
    QWidget *campo(const QString &nombre) const;

    // DatasetObserver: the lists and the date box follow the cursor.
    void datasetReset(db::Dataset &) override { mostrarFila(); }
    void currentRowChanged(db::Dataset &, int) override { mostrarFila(); }
    void rowChanged(db::Dataset &, int) override { mostrarFila(); }
    void stateChanged(db::Dataset &) override { mostrarFila(); }
    void datasetDestroyed(db::Dataset &) override { m_proyecto = nullptr; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // ---- building
    void crearHerramientas();
    void crearDatosGenerales();
    void crearManoObra();
    void crearGastosVariables();
    void crearCoefReguladores();
    void crearBotones();
    void crearListado();
    QGridLayout *pagina(QWidget *&pagina, const char *titulo, const char *ayuda);
    QGroupBox *grupo(QWidget *padre, const char *titulo);
    // A row of controls without margins, on a widget of its own.
    QHBoxLayout *panel(QWidget *&w, const char *nombre);
    QLabel *etiqueta(const char *texto);
    QLineEdit *texto(QGridLayout *g, int fila, int col, const char *rotulo, const char *campo, int ancho = 0,
                     int tramos = 1);
    // Address, town and postal code, province, telephones and fax of the site ("OBRA_") or of
    // the customer ("PROP_"), from that row on.
    void direccion(QGridLayout *g, int fila, const char *prefijo);
    QLineEdit *numero(QGridLayout *g, int fila, int col, const char *rotulo, const char *campo,
                      const char *mascara = "#,##0.00");
    // The three categories of a row: a label then OP, AY and PE boxes.
    void categorias(QGridLayout *g, int fila, const char *rotulo, const char *raiz, bool soloLectura,
                    const char *mascara = "#,##0.00");
    QLineEdit *sinEdicion(QLineEdit *edit);
    void retraducir();

    // ---- behaviour
    db::TableDataset &proyecto() const;
    bool hayFila() const;
    void mostrarFila();
    void mostrarSelector();
    void hacerActual();
    // `quien`: who holds it, where the engine can tell.
    bool bloqueadoPorOtro(QString *quien = nullptr);
    // The project under the list's cursor (0: none), and the record's cursor moved onto it.
    int idListado() const;
    bool fichaEnElListado();
    // The record being created or changed saved, discarded or kept as the user answers; false
    // when the window stays open.
    bool confirmarCierre();
    QVariantList valoresFila() const;
    void habilitar(QWidget *w, bool si);

    void sbSeleccionarProyectoClick();
    void acNuevoProyectoExecute();
    void sbModificarClick();
    void bbAceptarClick();
    void bbCancelarClick();
    void bbSeleccionarClienteClick();
    void sbObservacionesClick();
    void sbProvinciaClick();
    void bbImprimirConvenioClick();
    // Backup and restore of a whole project (the copies of TFrm_Copiar).
    void sbGuardarClick();
    void sbRestaurarClick();
    // The restored project shown: current in record mode, under the cursor in the list.
    void mostrarRestaurado(int idProyect);
    void sbAyudaTipoClick();
    // Deletes the current project and leaves the cursor on a live one (none: no current project);
    // in the list, the projects selected.
    void sbEliminarClick();
    void eliminarSeleccionados();
    // The cursor's row becomes current after a deletion; with none, no project is current.
    void actualTrasEliminar();
    // A dialog that makes a new project from the current one (duplicate, currency change); when
    // it is done, `hecho` is shown and the new project, now current, is shown.
    void operacionSobreProyecto(bool (*dialogo)(), const QString &hecho);
    void sbImprimirClick();
    void sbBuscarListadoClick();
    void cbTipusPresuptoActivated(int indice);
    void cbEstadoProyectoActivated(int indice);
    void dePRES_FECHAEditingFinished();
    void sbBuscarClick(bool abajo);
    void entrarListado();
    bool salirListado(bool probarBloqueo);
    // The maximise button of the list; the window stays shown unless `mostrar` is false.
    void permitirMaximizar(bool si, bool mostrar = true);
    void aplicarFiltroEstado();
    void gdProyectosTitleClick(const QString &columna);
    void exportar(int tipo, const QString &extension);

    static TFrm_Perfil *s_instance;
    db::TableDataset *m_proyecto = nullptr;
    db::TableDataset *m_lista = nullptr;
    bool m_listaEscrita = false; // a row of the list posted since it opened
    core::TDBKUVO *m_dm = nullptr;
    db::QueryDataset *m_qrBloqueo = nullptr;
    ui::ListRefresh *m_refresco = nullptr;
    PreciosHora m_preciosHora{};
    CriteriosListado m_criterios;
    QString m_tituloFicha;
    bool m_cargando = false;

    struct Texto {
        QPointer<QObject> objeto;
        const char *texto;
    };
    QList<Texto> m_textos;
    // The row as it was when it opened for editing, to tell what the user entered.
    QVariantList m_valoresIniciales;
};

// The one instance, named after its class.
inline TFrm_Perfil *Frm_Perfil() { return TFrm_Perfil::instance(); }

} // namespace kuvo::projects
