#pragma once

#include "budgets_quick_fiebdc/comun/editorlineas.h"
#include "budgets_quick_fiebdc/comun/estructuralineas.h"
#include "pricedb/arbolgeneral/seleccionaroperacion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace kuvo::budgets_quick_fiebdc {

class TPresupRapidDm;

// "Presupuesto RAPIDO": the quick budget of the current project, its chapters, work units and
// lines in one grid over the quick line dataset. The main menu makes the project current and
// puts its row in edit before it shows the window: that row is the project's lock, kept while
// the window is open and posted when it closes. Closing only hides the window.
class TPresupRapidForm : public EditorLineas
{
    Q_OBJECT

public:
    explicit TPresupRapidForm(QWidget *parent = nullptr);
    TPresupRapidForm(core::TDBKUVO &core, budgets::TPartidesDm &partides, TPresupRapidDm &rapido,
                     QWidget *parent = nullptr);
    ~TPresupRapidForm() override;

    // The current project's lines, closed and opened again (the line module rebuilds the
    // header rows).
    void Abrir_Lineas();

    // ---- Structure operations (estructurarapido.cpp) ----
    // Append at the end of the budget, insert at the focused row, delete the focused row; the
    // positions that follow are renumbered without a gap.
    void AppendOperacioActExecute() override;
    void AppendCapitolActExecute() override;
    void AppendCapitulAnexoActExecute() override;
    void AppendUObraActExecute() override;
    void InsertOperacioActExecute() override;
    void InsertCapitolActExecute() override;
    void InsertUObraActExecute() override;
    void BorrarActExecute() override;
    // A line from the operations tree at the end, or at the focused row (the attendance cards
    // refuse it there even on an annexed row); nothing when nothing was picked.
    void ApendSavedOperacioActExecute() override;
    void InsertSavedOperacioActExecute() override;
    // The focused line kept as a user operation under a chapter the user chooses.
    void GuardarOperacioUsuariActExecute() override;
    // The chapter dialog shown: the chapter chosen, or -1 when it was cancelled.
    int Elegir_Capitulo_Operacion();
    // The focused line written as a user operation of the chapter; false after telling the user
    // why nothing was stored.
    bool Guardar_Operacion_Usuario(int capitulo);
    // The pick of the operations tree; the tests put their own.
    std::function<pricedb::OperacionElegida()> elegirOperacion;

    // What the operations tree gives a line it places: its unit, description, unit price and
    // estimate coefficients.
    struct OperacionArbol {
        QString unidad;
        QString descripcion;
        double precio = 0;
        double coefMat = 0, coefMO = 0, coefGastosGen = 0;
    };
    // The place, kind, user codes and annex flag of a row of the budget (hay false: no row).
    using FilaEstructura = budgets_quick_fiebdc::FilaEstructura;

    // A line at the end of the budget (a blank one without `arbol`), under the guards; a chapter
    // at the end, annexed or not; a line at the focused row, the caller having applied the guards.
    // Each is one transaction and leaves the new row in edit for typing; it returns false when it
    // was refused, the budget then as it was and the grid on its row (a database error goes on
    // to the caller after the same).
    bool Anadir_Operacion(const OperacionArbol *arbol = nullptr);
    bool Anadir_Capitulo(bool anexo);
    bool Insertar_Operacion(const OperacionArbol *arbol, bool anexo);

    // A new row of the line dataset, being inserted, made a chapter header, a work-unit header or
    // a line at the place given.
    void Rellenar_Capitulo(db::Dataset &linea, int a, bool anexo);
    void Rellenar_UObra(db::Dataset &linea, int a, int b, bool anexo);
    void Rellenar_Operacion(db::Dataset &linea, int a, int b, int c, const OperacionArbol *arbol, bool anexo);
    // The code a new row takes for its chapter (work unit): its number under automatic numbering,
    // the header's code under manual numbering (empty without a header).
    QString Codigo_Usuario_Capitulo(int a);
    QString Codigo_Usuario_UObra(int a, int b);

    // The focused row of the grid, read as stored; the row before a row in budget order, or for the
    // first row the chapter before it (a chapter header with the row's own user codes).
    FilaEstructura Fila_Enfocada();
    FilaEstructura Leer_Posicion_Anterior(const FilaEstructura &r);
    // A row inserted at the focused row takes its annex flag, but at the first annexed chapter
    // after a plain one the new work is plain.
    bool Anexo_Insercion(const FilaEstructura &r);

    // The steps the FIEBDC editor shares, with this editor's texts and line rules.
    EstructuraLineas &Estructura() { return *m_estructura; }

private:
    EstructuraLineas::Textos Textos_Estructura();
    EstructuraLineas::Rellenar Rellenar_Arbol(const OperacionArbol *arbol);
    // What the tree gave, as a line takes it; nothing after telling the user that its price is
    // no number.
    std::optional<OperacionArbol> Operacion_Del_Arbol(const pricedb::OperacionElegida &elegida);
    // A line at the focused row under the guards, blank or from the tree.
    bool Insertar_Linea(const OperacionArbol *arbol);
    // The tree's pick as a line at the end of the budget or at the focused row.
    bool Linea_Del_Arbol(bool enFoco);
    bool Tres_Niveles() const;

    std::unique_ptr<EstructuraLineas> m_estructura;

public:
    // ---- end of structure operations ----

    // ---- line entry
    void Habilitar_Acciones() override;
    // The footer's total and the price per built square metre shown.
    double Total() const { return m_total; }
    QString Precio_M2() const;

    void sbSelProyectoClick() override;
    // "Presupuesto": the budget posted, recalculated and its chapters and work units rebuilt, then
    // the figures view shown modally from the current line; the editor ends on the view's row.
    void PresupuestoActExecute() override;
    void ChangeMedicioActExecute() override;
    void PlanningActExecute() override;
    void ExportarExcelActExecute() override;
    void ExportarHtmlActExecute() override;
    // Where the grid's export goes, without its extension.
    static QString Ruta_Exportacion();

    QWidget *pnlPie = nullptr;
    QLabel *lbTotal = nullptr;
    QWidget *pnlM2 = nullptr;
    QLineEdit *M2ConstrEdt = nullptr;
    QLineEdit *PreuM2Edt = nullptr;

    void datasetReset(db::Dataset &d) override { cursorMovido(d); }
    void currentRowChanged(db::Dataset &d, int) override { cursorMovido(d); }
    void rowChanged(db::Dataset &d, int) override { lineaTecleada(d); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void construir();
    void construirRejilla();
    void retraducir();
    // The current project's budget shown (also after changing project).
    void Abrir_Presupuesto() override;
    // Closing's work on the budget: row posted, project recalculated, lines closed; each
    // failure logged without stopping the rest.
    void Cerrar_Presupuesto();
    void Cerrar() override;
    bool Es_Linea(const db::Dataset &linea) const override;
    void GridOperacionsFocusedRecordChanged();
    void cursorMovido(db::Dataset &d);
    // A value posted into the focused line: its warnings again when what they name changed.
    void lineaTecleada(db::Dataset &d);
    void Calcular_Totales();
    void Situar_Total();

    TPresupRapidDm &m_rapido;

    // Handed to the operations tree once it is in the program; lives with the window.
    QStringList m_avisosArbol;
    double m_total = 0;
    int m_pieTotal = -1;
    // The focused row as the per-row rules found it.
    struct Fila {
        int numreg = 0;
        bool linea = false;
        bool certificada = false;
        bool descompuesta = false;
    } m_fila;
};

// The menu's "Presupuesto RÁPIDO" opens this window.
void Registrar_Modulo_Presupuesto_Rapido();

} // namespace kuvo::budgets_quick_fiebdc
