#pragma once

#include "budgets/estructura/guardasestructura.h"
#include "platform/db/dataset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>

class QAction;
class QCloseEvent;
class QIcon;
class QPaintEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class TableDataset;
}
namespace kuvo::budgets {
class TPartidesDm;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets_quick_fiebdc {

// The window the quick and the FIEBDC editors both are: the current project's lines in one grid,
// the actions and widgets they share and the steps that only their data tell apart.
// A kind gives it its line dataset (which outlives the window), which rows are budget lines
// (`Es_Linea`), its per-row rules of the actions (`Habilitar_Acciones`), what it posts before the
// line (`Post_Pendientes`), its opening (`Abrir_Presupuesto`), its closing (`Cerrar`) and what the
// shared actions run; it calls Construir_Acciones, Construir_Banda and Construir_Barra_Estado and
// builds its grid into GridOperacions and the rest of its layout.
class EditorLineas : public QWidget, public db::DatasetObserver
{
    Q_OBJECT

public:
    EditorLineas(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &lineas, QWidget *parent);

    db::TableDataset &Lineas() { return m_lineas; }
    int Proyecto() const;

    // The project's numbering applied: which code column shows, whether work units exist.
    void Configurar_Numeracion();
    // The first budget line, or past the last row when there is none.
    void Ir_Primera_Operacion();
    // The position a view hands back, and the move to it (by position, or by base code when the
    // position is all zeros); the cursor stays where nothing is found.
    void SetBookMarkRecord(const QString &codBas, int codPartA, int codPartB, int codPartC);
    void GotoBookMarkRecord();
    // The guards of inserting, numbering and deleting in the current project: false after
    // telling the user why the change may not be made.
    bool Permitir_Cambio_Estructura(budgets::CambioEstructura cambio);
    virtual void Habilitar_Acciones() = 0;

    const QStringList &Avisos() const { return m_avisos; }
    int TicsAvisos() const { return m_tics; }
    // The pattern the manual code cell accepts on the focused row.
    QString Mascara_Codigo() const { return m_mascara; }

    // After the first paint: an empty budget starts with the numbering wizard.
    void WMTrasMostrar();
    // The focused row's Ud. (Medición) cell in its editor, the row in edit: where a new row is
    // typed in.
    void Editar_Unidad();
    void Editar_Medicion();
    // The warnings of the focused row, the status bar and one tick of its timer.
    void Preparar_Avisos();
    bool Medicion_Descompuesta(int idProyect, int numreg);
    void Actualizar_Barra_Estado();
    void MessageTmrTimer();
    // The focused line one place up or down in its work unit, or duplicated to other levels.
    void PujarOperacioActExecute();
    void BaixarOperacioActExecute();
    void DuplicarOpActExecute();

    // What the shared actions run, each kind's own.
    virtual void AppendOperacioActExecute() = 0;
    virtual void AppendCapitolActExecute() = 0;
    virtual void AppendUObraActExecute() = 0;
    virtual void ApendSavedOperacioActExecute() = 0;
    virtual void AppendCapitulAnexoActExecute() = 0;
    virtual void InsertOperacioActExecute() = 0;
    virtual void InsertCapitolActExecute() = 0;
    virtual void InsertUObraActExecute() = 0;
    virtual void InsertSavedOperacioActExecute() = 0;
    virtual void BorrarActExecute() = 0;
    virtual void GuardarOperacioUsuariActExecute() = 0;
    virtual void PresupuestoActExecute() = 0;
    virtual void PlanningActExecute() = 0;
    virtual void ChangeMedicioActExecute() = 0;
    virtual void ExportarExcelActExecute() = 0;
    virtual void ExportarHtmlActExecute() = 0;
    virtual void sbSelProyectoClick() = 0;

    void AppendMnPopup();
    void SelectNumeracioActExecute();
    void BuscarActExecute();

    // The actions, by the names the other windows and the tests know them by.
    QAction *AppendAct = nullptr;
    QAction *AppendCapitolAct = nullptr;
    QAction *AppendUObraAct = nullptr;
    QAction *AppendOperacioAct = nullptr;
    QAction *ApendSavedOperacioAct = nullptr;
    QAction *AppendCapitulAnexoAct = nullptr;
    QAction *InsertAct = nullptr;
    QAction *InsertCapitolAct = nullptr;
    QAction *InsertUObraAct = nullptr;
    QAction *InsertOperacioAct = nullptr;
    QAction *InsertSavedOperacioAct = nullptr;
    QAction *BorrarAct = nullptr;
    QAction *SelectNumeracioAct = nullptr;
    QAction *BuscarAct = nullptr;
    QAction *PresupuestoAct = nullptr;
    QAction *PlanningAct = nullptr;
    QAction *ChangeMedicioAct = nullptr;
    QAction *PujarOperacioAct = nullptr;
    QAction *BaixarOperacioAct = nullptr;
    QAction *DuplicarOpAct = nullptr;
    QAction *GuardarOperacioUsuariAct = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;
    QMenu *AppendMn = nullptr;
    QMenu *InsertMn = nullptr;
    QMenu *GridMn = nullptr;

    QWidget *pnlSuperior = nullptr;
    QToolBar *tbPrincipal = nullptr;
    QLabel *lbProyecto = nullptr;
    QLineEdit *deDescProyecto = nullptr;
    QToolButton *sbSelProyecto = nullptr;
    ui::DataGrid *GridOperacions = nullptr;
    QToolBar *tbOperacion = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *lbGrupo = nullptr;
    QLabel *MedicionCeroPnl = nullptr;
    QLabel *BlinkPnl = nullptr;
    QLabel *lbOperaciones = nullptr;
    QTimer *MessageTmr = nullptr;

    void datasetDestroyed(db::Dataset &) override { m_lineasVivas = false; }

protected:
    // Showing opens the current project's budget once; after the first paint, WMTrasMostrar.
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The current project's budget shown (also after changing project).
    virtual void Abrir_Presupuesto() = 0;
    void Editar(const QString &columna);
    void Mover_Linea(bool subir);
    // A failure written to the log under the window's name.
    void log(const QString &donde, const std::exception &e);
    // The shared actions with their keys, taken by the window's keys; `propias` makes the kind's
    // own among them, and the figures action shows `presupuesto`.
    void Construir_Acciones(const QIcon &presupuesto, const std::function<void()> &propias = {});
    // The append, insert and grid menus (the items in the order given) and the top band with the
    // main tool bar's actions and the project.
    void Construir_Banda(const QList<QAction *> &anadir, const QList<QAction *> &insertar,
                         const QList<QAction *> &principales);
    // The status bar and the warnings' timer.
    void Construir_Barra_Estado();
    // Closing asks to keep or drop what is being typed, then closes the budget.
    void closeEvent(QCloseEvent *event) override;
    virtual void Cerrar() = 0;
    virtual bool Es_Linea(const db::Dataset &linea) const = 0;
    // What the kind holds apart from the line, posted before it.
    virtual void Post_Pendientes() {}

    // True when the budget has lines; else the user is told.
    bool hayLineas();
    bool esLinea() const;
    bool certificada() const;
    // The cell being typed and the line posted; false when the post failed.
    bool grabar();

    core::TDBKUVO &m_core;
    budgets::TPartidesDm &m_partides;
    db::TableDataset &m_lineas;
    bool m_lineasVivas = true;

    QStringList m_avisos;
    int m_tics = 0;
    int m_ceros = 0;
    QString m_mascara;
    // The position a view handed back.
    QString m_marcaCodBas;
    int m_marcaA = 0, m_marcaB = 0, m_marcaC = 0;
    bool m_abierto = false;
    bool m_cerrado = false;
    bool m_trasMostrar = false;
    bool m_midiendo = false;
};

} // namespace kuvo::budgets_quick_fiebdc
