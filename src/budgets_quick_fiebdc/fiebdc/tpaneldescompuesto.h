#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
class KeylessDataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets_quick_fiebdc {

class TPresupFIEBDCDm;

// The lower half of "Presupuesto FIEBDC": the decomposition of the editor's current line, one
// level of REN_MATER at a time, beside the line's figures and regulators. It follows the current
// row of the editor's line dataset; every change of a row reprices the line at once.
class TPanelDescompuesto : public QWidget {
    Q_OBJECT
public:
    static constexpr int Niveles = 5;
    // The height of the panel collapsed.
    static constexpr int AlturaPlegado = 129;

    TPanelDescompuesto(core::TDBKUVO &core, TPresupFIEBDCDm &fiebdc, QWidget *parent = nullptr);
    ~TPanelDescompuesto() override;

    // The editor's current row changed (or the lines were opened again): back to level 1 of that
    // row, unless the line is being recalculated; actions re-evaluated for its kind and state.
    void Linea_Cambiada();
    // Pending edits of the five levels posted (the editor's own line is the editor's business).
    void Post_Pendientes();
    // The level-1 rows of the current line read again.
    void Refrescar();
    // Half the window high, or 129 pixels; the choice is remembered.
    void Expandir(bool expandido);
    bool Expandido() const;
    int Nivel() const;
    void Cambiar_Nivel(int nivel);

    // Decomposition lines ("D1|code|unit|description|yield|price|kind|factor|") written under a
    // budget line: the first of them lands at `primerNivel` with parent `padre` (-1 for a line's
    // own rows). Lines that would land below level 5 are not stored.
    static void Copiar_Lineas_Descompuesto(core::TDBKUVO &core, int idProyect, int numreg, int primerNivel, int padre,
                                           const QStringList &lineas);
    // The current line, with its decomposition, stored as a new item of the user's FIEBDC base
    // under a chapter the user picks; false when the user cancelled.
    bool Guardar_Como_Partida_Usuario();

    // A row added to the current level (labour, a material with its own lines, an auxiliary item
    // or means) and the line repriced; the row is left in edit on its yield. False when nothing
    // was added (the user has been told why).
    bool Anadir_Fila(int tipo, const QString &codigo, const QString &descripcion, const QString &unidad, double precio,
                     const QStringList &lineas = {});
    // The tool bar's actions.
    void Insertar_Mano_Obra();
    void Insertar_Material();
    void Insertar_Auxiliar_Obra();
    void Insertar_Medios_Auxiliares();
    // The current row of the level deleted after the question of its kind; false when it was not.
    bool Eliminar_Fila();
    // The actions enabled as the current line and level allow.
    void Actualizar_Acciones();
    // The line's figures shown again.
    void Mostrar_Cifras();
    // While a change of the decomposition is written up to the line.
    bool Recalculando() const { return m_recalculando; }

    // The dataset of a level, 1 to 5.
    db::KeylessDataset *Tabla(int nivel) const;

    QLabel *TitleDetailPnl = nullptr;
    QToolButton *DetalleBtn = nullptr;
    QToolBar *BarraDescompuesto = nullptr;
    QAction *PtoFIEBDCInsertMo = nullptr;
    QAction *PtoFIEBDCInsertMat = nullptr;
    QAction *PtoFIEBDCInsertAuxObra = nullptr;
    QAction *PtoFIEBDCInsertMedAux = nullptr;
    QAction *PtoFIEBDCElimDesc = nullptr;
    QWidget *PanelLevel = nullptr;
    std::array<QLineEdit *, 6> cajasNivel{};
    std::array<QPushButton *, 4> botonesNivel{}; // ButtonLevel2 to ButtonLevel5
    ui::DataGrid *DescompuestoGrid = nullptr;
    QWidget *PanelCifras = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void crearDatasets();
    void crearControles();
    QWidget *crearCifras();
    void retraducir();
    void mostrarNivel();
    void fijarCajasNivel();
    void alinearCajasNivel();
    void ajustarAltura();
    bool esLineaEditable() const;
    // Runs an action of the tool bar with the bar disabled; errors are shown.
    template <class F>
    void accion(F &&f);
    void regulador(QLineEdit *edit, const QString &campo);
    // One change of the decomposition written up to the line in one transaction: false, with
    // nothing written, when a step refused or failed (a failure told with `fallo`).
    template <class F>
    bool cambiarDescompuesto(const QString &fallo, F &&escribir);

    // A level's row was written: it, its ancestors and the line in one transaction.
    void antesDeEscribir(db::Dataset &d);
    void trasEscribir(db::Dataset &d, int nivel, int padre);
    void descartarEscritura();
    void releerNiveles(int nivel, int maestro);

    core::TDBKUVO &m_core;
    TPresupFIEBDCDm &m_fiebdc;
    db::TableDataset &m_lineas;
    std::array<db::KeylessDataset *, Niveles> taDescompuesto{};
    QPointer<QWidget> m_ventana; // whose height the expanded panel halves
    QHash<QString, QLabel *> m_cifras;
    QHash<QLineEdit *, QString> m_reguladores;
    int m_nivel = 1;
    bool m_recalculando = false;
    bool m_expandido = true;
    bool m_escribiendo = false; // a transaction opened before a level's write
    bool m_enAccion = false;
    int m_padreBorrado = 0;
};

} // namespace kuvo::budgets_quick_fiebdc
