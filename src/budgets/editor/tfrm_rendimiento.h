#pragma once

#include "budgets/estructura/guardasestructura.h"
#include "platform/db/dataset.h"
#include "pricedb/arbolgeneral/seleccionaroperacion.h"
#include "pricedb/dialogos/tformmaterialesindirectos.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QStatusBar;
class QTimer;
class QVBoxLayout;
class QToolBar;
class QToolButton;

namespace kuvo::db {
class KeylessDataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets {

class TOperacionsDm;
class TPartidesDm;
class ReestructuraPresupuesto;
struct LineaNueva;

// "Presupuesto KUVO": the budget of one own-kind project, its chapters, work units and lines
// in a grid and, below, the focused line's figures, regulators and decomposition. The main menu
// makes the project current and puts its row in edit before it creates the window: that row is
// the project's lock, kept while the window is open and posted when it closes (also when the
// budget could not be recalculated). Closing only hides the window.
class TFrm_Rendimiento : public QWidget, public db::DatasetObserver
{
    Q_OBJECT

public:
    explicit TFrm_Rendimiento(QWidget *parent = nullptr);
    ~TFrm_Rendimiento() override;

    static TFrm_Rendimiento *instance() { return s_instance; }

    // Enables the actions and panels for the focused line: mode "NO-PROYECTO" (empty budget),
    // "RADIO-BUTTONS" or "MOSTRAR-DATOS"; `valor` false disables what the budget needs lines for.
    // Actions whose work is not in the program yet stay disabled whatever it says.
    void Controlar_Pantalla(const QString &modo, bool valor);
    // Back to the line of that number after the lines were read again; the user is told when it
    // cannot be found.
    void Relocalizar_Linea(int numreg);
    // The first operation line, or the end.
    void Ir_Primera_Operacion();
    void Configurar_Numeracion();
    // Goes to the header of the chapter or of the work unit chosen (nothing chosen: nothing).
    void Localizar_Capitulo_UObra(int capitulo, bool conCapitulo, int uobra, bool conUObra);

    // The guards of inserting, numbering and deleting in the current project: false after telling
    // the user why the change may not be made.
    bool Permitir_Cambio_Estructura(CambioEstructura cambio);

    // The quantity of the line is only changed through its measurement lines.
    bool Medicion_Con_Detalle(int idProyect, int numreg);

    // The messages of the focused line, and one tick of the message timer.
    void Preparar_Avisos();
    void MessageTmrTimer();
    const QStringList &Mensajes() const { return m_mensajes; }
    int ContadorMensajes() const { return m_contador; }

    // What a regulator box stores of a typed value: four decimals, half to even; 0 when empty.
    static double Valor_Regulador(const QString &texto, bool *valido = nullptr);

    // The actions, by the names the other windows and the tests know them by.
    QAction *ChangeMedicioAct = nullptr;
    QAction *PujarOperacioAct = nullptr;
    QAction *BaixarOperacioAct = nullptr;
    QAction *OrdenarPartXCapitulAct = nullptr;
    QAction *OrdenarPartXObraAct = nullptr;
    QAction *DuplicarOpAct = nullptr;
    QAction *NouMaterialAct = nullptr;
    QAction *BorrarMaterialAct = nullptr;
    QAction *AceroAct = nullptr;
    QAction *SelectNumeracioAct = nullptr;
    QAction *ArbolAct = nullptr;
    QAction *NomenAct = nullptr;
    QAction *BuscarAct = nullptr;
    QAction *EliminarOperAct = nullptr;
    QAction *RenumerarAct = nullptr;
    QAction *CostesAct = nullptr;
    QAction *PresupuestoAct = nullptr;
    QAction *PlanningAct = nullptr;
    QAction *GuardarOperacioAct = nullptr;
    QAction *PtoKuvoEditMaObraAct = nullptr;
    QAction *NuevaOperacionAct = nullptr;
    QAction *NuevaOperacionUsuarioAct = nullptr;
    QAction *NuevoCapituloAnexoAct = nullptr;
    QAction *InsertarOperacionAct = nullptr;
    QAction *InsertarOperacionUsuario = nullptr;
    QAction *InsertarAct = nullptr;
    QAction *InsertarNomenAct = nullptr;
    QAction *AppendUObraAct = nullptr;
    QAction *InsertUObraAct = nullptr;
    QMenu *AppendMn = nullptr;
    QMenu *InsertMn = nullptr;

    QWidget *pnlSuperior = nullptr;
    QToolButton *sbProyecto = nullptr;
    QLabel *lbProyecto = nullptr;
    QToolBar *tbPrincipal = nullptr;
    QLineEdit *edProyecto = nullptr;
    QWidget *Pnl_Operacion = nullptr;
    ui::DataGrid *GridOperacions = nullptr;
    QToolBar *tbOperacion = nullptr;
    QFrame *pnlTitulo = nullptr;
    QLabel *lbTitulo = nullptr;
    QToolButton *sbMostrarDetalle = nullptr;
    QToolButton *sbEsconderDetalle = nullptr;
    QWidget *pnlDetalle = nullptr;
    QWidget *pnlTotales = nullptr;
    QWidget *pnlEspacio = nullptr;
    QWidget *pnlOpciones = nullptr;
    QWidget *pnlDescompuesto = nullptr;
    QToolBar *tbDescompuesto = nullptr;
    ui::DataGrid *MaterialGrd = nullptr;
    QLineEdit *edTpcCRMO = nullptr;
    QLineEdit *edTpcCRMAT = nullptr;
    QLineEdit *edTpcCRBfo = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *lbGrupo = nullptr;
    QFrame *pnlMensajes = nullptr;
    QLabel *MedicionCeroPnl = nullptr;
    QLabel *BlinkPnl = nullptr;
    QLabel *lbOperaciones = nullptr;
    QTimer *MessageTmr = nullptr;

    // The figures shown for the focused line, by field name ("CostOperReg", "PC_GG", ...).
    QString Cifra(const QString &campo) const;

    // The grid's focused row is the line table's cursor: a move of either is a change of line.
    // The decomposition grid's focused row is the decomposition dataset's cursor likewise.
    void datasetReset(db::Dataset &d) override { cursorMovido(d); }
    void currentRowChanged(db::Dataset &d, int) override { cursorMovido(d); }
    void rowChanged(db::Dataset &d, int) override
    {
        if (&d != m_materialesObservados) {
            mostrarCifras();
            lineaTecleada();
        }
    }
    void stateChanged(db::Dataset &d) override
    {
        if (&d != m_materialesObservados)
            mostrarCifras();
    }
    void datasetDestroyed(db::Dataset &d) override
    {
        if (&d == m_materialesObservados)
            m_materialesObservados = nullptr;
        else
            m_almacen = nullptr;
    }

    // ---- the decomposition area and the options strip
    void NouMaterialActExecute();
    void BorrarMaterialActExecute();
    void AceroActExecute();
    void PtoKuvoEditMaObraActExecute();
    // The steel table for the focused material row: its weight becomes the row's yield.
    void Controlar_AceroClick();
    // The option buttons' click: the line to the checked option when it is on another one.
    void Controlar_RadioButtons();
    // The buttons that the line's operation offers, the line's option checked, and the current
    // option's figures over its row.
    void Mostrar_Opciones();
    void Habilitar_Opciones();
    void Situar_Opcion_Actual();
    void Mostrar_Opcion_Actual();
    void MaterialGrdFocusedRecordChanged();
    // The pickers of the decomposition area (the materials tree, the indirect material picker,
    // the steel table's modal showing); tests put theirs in.
    struct MaterialElegido {
        QString codigo, unidad, descripcion, precio, mermas;
    };
    std::function<MaterialElegido()> ElegirMaterial;
    std::function<pricedb::TFormMaterialesIndirectos::Material(const QString &, const QString &)> ElegirIndirecto;

    QLabel *lbOpciones = nullptr;
    QRadioButton *rbOpcionA = nullptr;
    QRadioButton *rbOpcionB = nullptr;
    QRadioButton *rbOpcionC = nullptr;
    QRadioButton *rbOpcionD = nullptr;
    QWidget *pnlFilasOpciones = nullptr;
    QWidget *pnlOpcionActual = nullptr;
    QRadioButton *Boton_Opcion(QChar letra) const;

    void sbProyectoClick();
    void sbMostrarDetalleClick();
    void sbEsconderDetalleClick();
    void BuscarActExecute();
    void CostesActExecute();
    void DuplicarOpActExecute();
    void ChangeMedicioActExecute();
    void PresupuestoActExecute();
    // The planning of the budget, once the program has set it (planificacionkuvo.h).
    void PlanningActExecute();

    // ---- Changing the budget's structure (reestructuraeditor.cpp): deleting a line while the
    // later ones close the gap, moving a line within its group, numbering through the wizard and
    // renumbering in two or three levels, and keeping a line as a user operation.
    void EliminarOperActExecute();
    void PujarOperacioActExecute();
    void BaixarOperacioActExecute();
    void RenumerarActExecute();
    void SelectNumeracioActExecute();
    void OrdenarPartXCapitulActExecute();
    void OrdenarPartXObraActExecute();
    void GuardarOperacioActExecute();

    // ---- Growing the budget (insertarlineas.cpp): a line from the operations tree, from the
    // nomenclator or blank, appended in price-tree order or inserted at the focused row, and
    // annex chapters and work units. Each one's writes are one transaction: a failure leaves the
    // budget as it was, the editor back on its row, and reaches the program's error handler.
    void ArbolActExecute();
    void NomenActExecute();
    void NuevaOperacionUsuarioActExecute();
    void InsertarOperacionActExecute();
    void InsertarNomenActExecute();
    void InsertarOperacionUsuarioExecute();
    void NuevoCapituloAnexoActExecute();
    void AppendUObraActExecute();
    void InsertUObraActExecute();
    // What the operations tree handed over last (or the blank free line prepared since).
    const pricedb::OperacionElegida &Linea_Elegida() const { return m_lineaElegida; }

private:
    enum class Fuente { Arbol, Nomenclator, Libre };
    enum class Anexo { Capitulo, AnadirUObra, InsertarUObra };
    // Appended (in price-tree order, or after the last row once there are annex lines) or
    // inserted at the focused row.
    void Nueva_Linea(Fuente fuente, bool insertar);
    bool Preambulo_Anadir(bool enBlanco);
    bool Preambulo_Insertar();
    void Anadir_Desde_Arbol();
    void Anadir_Desde_Nomenclator();
    void Anadir_Operacion_Libre();
    void Preparar_Operacion_Libre();
    // The common core: the structure operation for the flags set, then option D for an
    // operation of the price tree (the located row of BDOperacions), then the cursor.
    void Insertar_Operacion();
    void Crear_Anexo(Anexo que);
    LineaNueva Linea_A_Insertar() const;
    void Tomar_Referencia(LineaNueva &linea) const;
    bool Tres_Niveles() const;
    // The renumbering of both numbering actions (1 two levels, 2 three levels).
    void Renumerar_Presupuesto(int modo, const QVariant &modoAntes);
    // The screen for a budget with lines or for an empty one.
    void Pantalla_Segun_Lineas();
    void Mover_Linea(bool subir);
    // A change of the structure with the line table quiet and the decomposition closed, both back
    // however it ends; a failure goes to the program's error handler. True when it went through.
    bool Cambiar_Estructura(const std::function<void(ReestructuraPresupuesto &)> &cambio);
    static TPartidesDm &Capitulos();
    bool Fila_Anexa() const;
    int Nuevo_Numreg();
    // The focused row's place (CodPartA, CodPartB, CodPartC); empty without rows.
    QVariantList Lugar_Actual() const;
    // Back to the row at that place after a failed change, the lines read again.
    void Restaurar_Lineas(const QVariantList &lugar);
    void Enfocar_Medicion();
    void Enfocar_Unidad();
    void Enfocar(const QString &columna);

    pricedb::OperacionElegida m_lineaElegida;
    // The state of one insert flow; cleared when it ends, whatever happens.
    struct Insercion {
        bool insertar = false;
        bool libre = false;
        bool alFinal = false;
        bool primeraUObraAnexa = false;
        bool enfocarMedicion = false;
        bool trasArbol = false; // Linea_Elegida's price is the line's, when it gets no rows
    } m_insercion;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void construir();
    void construirRejilla();
    void construirTotales();
    void construirDescompuesto();
    void retraducir();

    // The opening of the current project's budget (also after changing project).
    void Abrir_Presupuesto();
    void WMTrasMostrar();
    // Closing's work on the budget: line posted, project recalculated, lines closed. Failures are
    // logged and do not stop it.
    void Cerrar_Presupuesto();
    void Cerrar();
    void FormResize();
    // The project's code and name in the top band.
    void mostrarProyecto(const QString &texto);
    void detalle(bool esconder);
    // The lines and materials read again, back on the line of that number.
    void Releer_Lineas(int numreg);

    // On every change of focused line.
    void GridOperacionsFocusedRecordChanged();
    void GridOperacionsFocusedItemChanged(const QString &columna);
    void Ajustar_Columnas();
    void mostrarUObraAnexa();
    void Mostrar_Estado();
    void mostrarCifras();
    void regulador(QLineEdit *edit, const char *campo);

    void cursorMovido(db::Dataset &d);
    static MaterialElegido Elegir_Material_Arbol();
    void construirOpciones(QWidget *padre);
    // The row's steel material yield from the steel table, when it gave a weight.
    void pesoAcero(double peso);

    bool hayLineas();
    bool esOperacion() const;
    bool certificada() const;
    bool postLinea();
    void log(const QString &donde, const std::exception &e);
    // The project whose budget is open (0: none).
    int proyectoAbierto() const;

    static TFrm_Rendimiento *s_instance;
    core::TDBKUVO &m_dm;
    TOperacionsDm &m_ops;
    // Null once the line store is gone (the program ends before the window does).
    QPointer<QObject> m_almacen;
    db::TableDataset &m_lineas;
    db::KeylessDataset &m_materiales;

    QStringList m_mensajes;
    int m_contador = 0;
    int m_ceros = 0;
    // A value posted into the focused line: its warnings again when what they name changed.
    void lineaTecleada();
    // The find dialog's last filters.
    int m_capitulo = 0;
    bool m_conCapitulo = false;
    int m_uobra = 0;
    bool m_conUObra = false;
    // The focused line as Ajustar_Columnas found it.
    struct Ajuste {
        int numreg = 0;
        bool operacion = false;
        bool certificada = false;
        bool conDescompuesto = false;
        bool medicionDetalle = false;
    } m_ajuste;
    QString m_columnaAnterior;
    // Actions that belong to work the program does not do yet: disabled whatever the line.
    QList<QAction *> m_pendientes;
    QHash<QLineEdit *, QString> m_reguladores;
    QHash<QString, QLabel *> m_cifras;
    QVBoxLayout *m_columna = nullptr;
    db::Dataset *m_materialesObservados = nullptr;
    QButtonGroup *m_opciones = nullptr;
    bool m_cambiandoOpcion = false;
    bool m_abierto = false;
    bool m_cerrado = false;
    bool m_detalleOculto = false;
    // While the measurement lines of a line are open.
    bool m_midiendo = false;
};

// The menu's "Presupuesto KUVO" opens this window.
void Registrar_Modulo_Presupuesto_Kuvo();

} // namespace kuvo::budgets
