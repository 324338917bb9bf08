#pragma once

#include "budgets_quick_fiebdc/comun/editorlineas.h"
#include "budgets_quick_fiebdc/comun/estructuralineas.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSplitter;

namespace kuvo::budgets_quick_fiebdc {

class TPanelDescompuesto;
class TPresupFIEBDCDm;

// "Presupuesto FIEBDC": the FIEBDC budget of the current project, its chapters, work units and
// lines in one grid over the FIEBDC line dataset, with the current line's decomposition in the
// panel below. The main menu makes the project current and puts its row in edit before it shows
// the window: that row is the project's lock, kept while the window is open and posted when it
// closes. Closing only hides the window.
class TPresupFIEBDCForm : public EditorLineas
{
    Q_OBJECT

public:
    explicit TPresupFIEBDCForm(QWidget *parent = nullptr);
    TPresupFIEBDCForm(core::TDBKUVO &core, budgets::TPartidesDm &partides, TPresupFIEBDCDm &fiebdc,
                      QWidget *parent = nullptr);
    ~TPresupFIEBDCForm() override;

    void Abrir_Lineas();
    TPanelDescompuesto &Panel() { return *m_panel; }
    EstructuraLineas &Estructura() { return *m_estructura; }

    // ---- Structure operations and items of the price bases (estructurafiebdc.cpp)
    void AppendOperacioActExecute() override;
    void InsertOperacioActExecute() override;
    void ApendSavedOperacioActExecute() override;
    void InsertSavedOperacioActExecute() override;
    void AppendCapitolActExecute() override;
    void AppendCapitulAnexoActExecute() override;
    void AppendUObraActExecute() override;
    void InsertCapitolActExecute() override;
    void InsertUObraActExecute() override;
    void BorrarActExecute() override;
    void GuardarOperacioUsuariActExecute() override;

    // What a picked item of the price bases gives its line (the picker's texts, as it writes
    // them) and the texts of its chapter and sub-chapter in the base.
    struct ItemBase {
        QString codigo; // empty: nothing was chosen
        QString descripcion, precio, unidad;
        QString rendimientoMO, costeMedAux, costeMO, costeMat, costeMaq;
        double reguladorMO = 0, reguladorMat = 0, reguladorMaq = 0;
        QString textoCapitulo, textoObra;
        QStringList descompuesto;
    };
    // The item placed as a line: at the end of the budget, under the chapter and work unit named
    // like the item's (made when missing), or at the focused row. One transaction with its
    // decomposition; false when it was refused or failed, the budget then as it was.
    bool Anadir_Item(const ItemBase &item);
    bool Insertar_Item(const ItemBase &item);
    // What the picker hands over; an empty code when nothing was chosen. Tests replace it.
    std::function<ItemBase()> elegirItem;

    // ---- the window
    void Habilitar_Acciones() override;

    void sbSelProyectoClick() override;
    void ChangeMedicioActExecute() override;
    // "Presupuesto": the figures of the budget over its freshly recalculated lines, the editor
    // back on its line afterwards.
    void PresupuestoActExecute() override;
    // "Costes": the costs of the budget's components over its freshly recalculated lines, the
    // editor back on its line afterwards.
    void CostesActExecute();
    void PlanningActExecute() override;
    void ExportarExcelActExecute() override;
    void ExportarHtmlActExecute() override;
    // Where the grid's export goes, without its extension.
    static QString Ruta_Exportacion();

    QAction *CostesAct = nullptr;

    QSplitter *spDescompuesto = nullptr;

    void datasetReset(db::Dataset &d) override { cursorMovido(d); }
    void currentRowChanged(db::Dataset &d, int) override { cursorMovido(d); }
    void rowChanged(db::Dataset &d, int) override { lineaTecleada(d); }

private:
    void construir();
    void construirRejilla();
    void retraducir();
    void Abrir_Presupuesto() override;
    void Cerrar_Presupuesto();
    void Cerrar() override;
    bool Es_Linea(const db::Dataset &linea) const override;
    void Post_Pendientes() override;
    void GridOperacionsFocusedRecordChanged();
    void cursorMovido(db::Dataset &d);
    // A value posted into the focused line: its warnings again when what they name changed.
    void lineaTecleada(db::Dataset &d);
    void exportar(int tipo, const char *extension);
    // A view of the budget's figures (`mostrar`, modal) over the freshly recalculated lines, the
    // lines read again and the editor back on its line afterwards; nothing without lines.
    void Abrir_Vista(const std::function<void()> &mostrar);

    // The item's values on a new line, its decomposition written under it before it is posted.
    EstructuraLineas::Rellenar Rellenar_Item(const ItemBase &item);
    // Inside the change: the row the item's line follows, its chapter and work unit found by
    // their texts or made at the end.
    FilaEstructura Lugar_Item(const ItemBase &item);
    void insertarItem(const ItemBase &item);
    // The picker run with the window held; the item chosen, or an empty code.
    ItemBase Elegir_Item();
    // The tree of operations of the bases in FIEBDC mode.
    static ItemBase Item_Del_Arbol();

    TPresupFIEBDCDm &m_fiebdc;
    std::unique_ptr<EstructuraLineas> m_estructura;
    TPanelDescompuesto *m_panel = nullptr;

    struct Fila {
        int numreg = 0;
        bool linea = false;
        bool certificada = false;
        bool descompuesta = false;
        bool conDescompuesto = false;
    } m_fila;
    QList<QAction *> m_pendientes;
    bool m_listo = false;
};

// The menu's "Presupuesto FIEBDC" opens this window.
void Registrar_Modulo_Presupuesto_FIEBDC();

} // namespace kuvo::budgets_quick_fiebdc
