#pragma once

#include "followup/horas/horastareas.h"

#include <QWidget>

#include <memory>
#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace kuvo::db {
class Connection;
class MemDataset;
} // namespace kuvo::db
namespace kuvo::planning {
class BloqueoPlan;
}
namespace kuvo::ui {
class DataGrid;
struct CellDraw;
}

namespace kuvo::followup {

// A band of the hours grid; `estilo` is the core style of its cells (and figure footers).
struct BandaHoras {
    const char *nombre;
    const char *estilo;
};

// A column of the hours grid over a figure or a flag of the listed row; with `suma` it has a
// footer summing its total mirror ("Sum" + field), which holds the figure on leaf rows only.
struct ColumnaHoras {
    const char *campo;
    const char *banda;
    int ancho;
    double FilaHoras::*cifra;
    bool suma = false;
    bool FilaHoras::*bandera = nullptr;
};

// What the incentive control and the labour comparison share: the current project's chart held
// under its lock while the window is open, its granted hours refreshed and its tasks computed
// into one grid with a footer of totals, the chapter filter, the work detail, the row styles by
// level and the switch to another planned project. The window frees itself when closed.
class TFormHorasTareas : public QWidget {
    Q_OBJECT

public:
    ~TFormHorasTareas() override;

    // The current project's chart found, locked and computed. False (the user told) when it has
    // none, the window then closing, or when it is held elsewhere: the list stays empty.
    bool Abrir();
    // The chapter filter on (the current row's chapter) or off.
    void Btn_BuscarClick();
    void opDetalleTrabajosClick();
    // Another planned project through the picker.
    void sbSelProyectoClick();
    void Seleccionar_Proyecto(int idProyecto, const QString &texto);

    int idProyecto() const { return m_idProyecto; }
    int chart() const { return m_chart; }
    bool Filtrado() const { return !m_copia.empty(); }
    const std::vector<FilaHoras> &Filas() const { return m_filas; }
    // The current row of the list; nullptr on an empty list.
    const FilaHoras *Fila_Actual() const;
    bool Bloqueo_Vigente() const;
    // The project field's text.
    QString Proyecto() const;
    db::MemDataset &Lista() const { return *m_lista; }

    QToolButton *Btn_Buscar = nullptr;
    QToolButton *Btn_Imprimir = nullptr;
    QToolButton *sbDetalles = nullptr;
    QLineEdit *deDescProyecto = nullptr;
    QToolButton *sbSelProyecto = nullptr;
    ui::DataGrid *grHoras = nullptr;
    QStatusBar *Pnl_Status = nullptr;

protected:
    enum class Texto { Progreso, SinDiagrama, SoloConDiagrama, TodosCapitulos, UnCapitulo, SinTareas };

    TFormHorasTareas(VarianteHoras variante, std::span<const BandaHoras> bandas, std::span<const ColumnaHoras> columnas,
                     QWidget *parent);

    // The window's own wording of the shared messages and captions.
    virtual QString texto(Texto t) const;
    // Before each computation (the rates of the incentives).
    virtual TarifasHora Preparar_Proyecto() { return {}; }
    // After each computation, switch and filter (the average speed).
    virtual void Lista_Cambiada() {}
    virtual void retraducir();
    // A cell about to be painted: the row's level style, then its band's (the info colour).
    virtual void Estilo_Celda(ui::CellDraw &celda) const;

    db::Connection &conexion() const;
    QToolBar *barra() const { return m_barra; }
    // The project strip at the right of the buttons, once the window's own are added.
    void Terminar_Barra();
    // The list shown again from the rows, the current row kept on its task.
    void Mostrar_Filas(qint64 idTask = 0);
    // A row of the list changed in place (shown again on its task).
    void Fila_Cambiada(const FilaHoras &fila);
    std::vector<FilaHoras> &filas() { return m_filas; }
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The chart's granted hours refreshed and its tasks computed anew; the filter goes off.
    void calcular();

    VarianteHoras m_variante;
    std::vector<ColumnaHoras> m_columnas;
    std::vector<std::pair<QString, QString>> m_estilosBanda; // column, its band's style
    std::unique_ptr<planning::BloqueoPlan> m_bloqueo;
    std::unique_ptr<db::MemDataset> m_lista;
    std::vector<FilaHoras> m_filas;
    std::vector<FilaHoras> m_copia;
    QToolBar *m_barra = nullptr;
    QLabel *m_laProyecto = nullptr;
    QWidget *m_tiraProyecto = nullptr;
    QMenu *m_menu = nullptr;
    int m_idProyecto = 0;
    int m_chart = 0;
    QString m_capitulo; // the filtered chapter's description
    bool m_mostrado = false;
};

} // namespace kuvo::followup
