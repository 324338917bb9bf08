#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/vistacifras/piezascifras.h"

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets::cifras {

// The figures view every budget kind shows: the tool row's widgets, the figures grid and the
// status bar, and the steps all kinds take alike: opening at the chapters and closing, a level
// chosen with the position kept, the narrowing to the picked rows, the figures read again after
// a change with the focus and scroll kept, the project's budget amount and the grid's export.
// The kind builds its columns, pages and modification panel, ends its construction with
// Completar_Rejilla, translates its own texts after Traducir_Comun, deletes the grid first in its
// own destructor, and gives the hooks below over its data module.
class VistaCifras : public QDialog {
    Q_OBJECT

public:
    void FormShow();
    void FormClose();
    // "Ver:" value (0 base units, 1 chapters, 2 work units, 3 lines).
    void Fijar_Nivel(int ver);
    int Nivel() const;
    void PageControlChange();
    // The page of TipusInfoTs shown and the modification panel filled for the picked rows.
    virtual void Mostrar_Tipo_Informacion() = 0;
    virtual void Actualizar_Panel() = 0;
    void FiltreBtnClick();
    void ModoModificacioActExecute();
    void ModificaDadesCancelExecute();
    void ExportarExcelActExecute();
    void ExportarHtmlActExecute();
    // The whole project's budget into the project row (never a narrowed or shown total).
    void Escribir_Importe();
    // The selection the narrowing button applied (not active while it is up).
    const SeleccionEstructurada &Filtro() const { return m_filtro; }
    // The core's style of a grid row, by its Tipus and annex flag.
    QString Estilo_Fila(int fila) const;

    // The position the view starts on and, once closed, the one it hands back.
    ::kuvo::budgets::cifras::Posicion Posicion;
    void Guardar_Posicion(const db::Dataset &fila) { Posicion.Guardar(fila); }

    QLabel *lbVer = nullptr;
    QComboBox *cbVer = nullptr;
    QStackedWidget *PageControl = nullptr;
    QTabBar *TipusInfoTs = nullptr;
    QToolButton *FiltreBtn = nullptr;
    QAction *ModoModificacioAct = nullptr;
    QToolButton *ModificarBtn = nullptr;
    QToolButton *PrintBtn = nullptr;
    QAction *ajustarPresupAct = nullptr;
    QToolButton *AjustarBtn = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;
    ui::DataGrid *PresuptoGd = nullptr;
    QStatusBar *PnlStatus = nullptr;
    QLabel *PnlStatusPanel[3] = {};
    QWidget *ModificacionsPnl = nullptr;
    QLabel *lbIntroduzca = nullptr;
    QPushButton *ModificaDadesOk = nullptr;
    QPushButton *ModificaDadesCancel = nullptr;

protected:
    // Where the export goes: "Exportar/<nombre>.<excel or html>", in the native form or not.
    struct Exportacion {
        QString nombre;
        const char *excel;
        bool nativo;
    };
    VistaCifras(const char *nombre, const Exportacion &exportacion, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // ---- what the kind gives over its data module
    virtual db::QueryDataset &Figuras() = 0;
    // The Tipus whose rows the level shown picks, and the module set on another one.
    virtual int Tipo_Nivel() const = 0;
    virtual void Fijar_Tipo(int tipus) = 0;
    // The figures read on showing (at the chapters' Tipus), and read again narrowed by `filtro`.
    virtual void Abrir_Cifras(const SeleccionEstructurada &filtro) = 0;
    virtual void Reabrir_Cifras(const SeleccionEstructurada &filtro) = 0;
    // The whole project's budget.
    virtual double Importe() = 0;
    // The footers the grid does not sum, once it has summed the others.
    virtual void Actualizar_Pies() = 0;
    // What the kind undoes on closing, before the figures are closed.
    virtual void Al_Cerrar() {}
    // Once the level's rows are in the grid, before the position is sought.
    virtual void Nivel_Mostrado() {}

    // After the kind's columns and detail levels: the row styles and picking, the grid on the
    // figures, its handlers, its export menu, the status bar and the window's layout.
    void Completar_Rejilla(QLayout *barra, QWidget *panel);
    // The captions every kind shows alike: the title, the tool row, the first page, the totals
    // footer, the export menu and the panel's cancel button.
    void Traducir_Comun();
    // A change of the picked rows (`cambiar`) and the figures read again with the position,
    // scroll and pick kept; a failed change reads them again all the same and goes on.
    void Aplicar_Cambios(const std::function<void()> &cambiar);
    void reabrir();
    void Relocalizar_Posicion();
    void Actualizar_Estado();
    // A failure of a step that must not stop the view, logged.
    static void Ignorar(const char *paso, const std::exception &e);

    SeleccionEstructurada m_filtro;
    bool m_mostrado = false;
    // While a change is applied, a pick change does not refill the panel.
    bool m_ocupado = false;
    int m_modo = 2;
    int m_lineas = 0;

private:
    Exportacion m_exportacion;
    QString m_textoEspera;
};

} // namespace kuvo::budgets::cifras
