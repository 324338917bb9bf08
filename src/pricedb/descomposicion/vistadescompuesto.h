#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;

namespace kuvo::db {
class Connection;
class Dataset;
class MemDataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

struct EvaluacionParametrica;

// The page "Ver Descompuesto" of both price trees, under the grid of items: what the current
// FIEBDC item is made of, five levels deep, from the stored lines (BD_FIEBDCHOJAS) or from
// the lines of a parametric evaluation held in memory; a line with lines of its own opens the
// next level, a header shows the parent line and a trail of buttons goes back up. The
// operations tree also shows its own breakdown of a KUVO operation here.
class TVistaDescompuesto : public QWidget {
    Q_OBJECT

public:
    static constexpr int Niveles = 5;

    // `items` is the dataset of the FIEBDC items, with IDBD and CODIGO: level 1 follows its
    // current row.
    TVistaDescompuesto(db::Connection &conexion, db::Dataset &items, QWidget *parent = nullptr);
    ~TVistaDescompuesto() override;

    // The titles of level 1 and of the levels below it, in the window's words.
    void Fijar_Titulos(const QString &nivel1, const QString &inferiores);
    // While it says so (an evaluation runs) the levels are not shown.
    std::function<bool()> ocupado;

    void Mostrar_Nivel_Descompuesto();
    // Levels 1 to 5 other than the current one; anything else is ignored.
    void Ir_Nivel_Descompuesto(int nivel);
    // The evaluated lines instead of the stored ones (back to level 1 when it changes).
    void Usar_Descompuesto_Evaluado(bool evaluado);
    // The evaluated lines of item `codigo` of base `base` ("D1|…|" texts) into the tables.
    void Cargar_Descompuesto_Evaluado(const QStringList &lineas, int base, const QString &codigo);
    // Where the page stands: `abierta` with the page shown and FIEBDC items listed (the
    // stored level 1 is read then, and closed otherwise); `desglose` a breakdown to show in
    // place of the levels (with its "% C"), or none.
    void Enlazar(bool abierta, db::Dataset *desglose = nullptr);
    // Every stored level closed (the items are about to change).
    void Cerrar();

    // "Paramétrica" on the items' current row (its description in `campoDescripcion`):
    // evaluated into `e` within `ventana`, and its lines (none, for a direct price) loaded.
    void Evaluar_Parametrica(QWidget &ventana, const QString &campoDescripcion, const QString &textoProgreso,
                             EvaluacionParametrica &e);

    // The page as both trees lay it out: `grid` (the items) above the view, in a splitter that
    // keeps the current row in sight when moved. Returns the splitter.
    static QSplitter *Montar_Pagina(QWidget &pagina, ui::DataGrid &grid, TVistaDescompuesto &vista);

    int nivel() const { return m_nivel; }
    bool evaluado() const { return m_evaluado; }
    // The level tables shown: stored or evaluated, 1 to 5.
    db::Dataset *Tabla(int nivel) const;
    db::TableDataset *Guardada(int nivel) const { return taDescompuesto[static_cast<std::size_t>(nivel - 1)]; }
    // Every evaluated line (tamem0).
    db::MemDataset &Evaluadas() const { return *tamem[0]; }

    QLabel *TitleDetailPnl = nullptr;
    QWidget *PanelLevel = nullptr;
    std::array<QLineEdit *, 6> cajasNivel{};
    std::array<QPushButton *, 4> botonesNivel{}; // ButtonLevel2 to ButtonLevel5
    ui::DataGrid *DescompuestoGrid = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void crearControles();
    void retraducir();
    void fijarCajasNivel();
    void alinearCajasNivel();
    void mostrarNivelUno();

    db::Connection &m_conexion;
    db::Dataset &m_items;
    std::array<db::TableDataset *, Niveles> taDescompuesto{};
    std::array<db::MemDataset *, Niveles + 1> tamem{};
    QString m_titulo1, m_titulos;
    db::Dataset *m_desglose = nullptr;
    int m_nivel = 1;
    bool m_evaluado = false;
    bool m_abierta = false;
};

// The strip shown above a level's grid from level 2 on, hidden at first: the buttons back up
// (ButtonLevel2 … ButtonLevel5; the one of level k goes to level k − 1) and six read-only boxes
// that repeat the parent row (code, unit, description, yield, price, total). Double clicks on
// the strip and its boxes go to the view's event filter.
QWidget *Construir_Tira_Nivel(QWidget &vista, std::array<QPushButton *, 4> &botones, std::array<QLineEdit *, 6> &cajas,
                              const std::function<void(int)> &irNivel);

// The boxes of a level strip laid over the grid's columns that they repeat, in the same order
// (a box whose column is not shown is hidden); the boxes share one parent.
void Alinear_Cajas_Nivel(const ui::DataGrid &grid, const QList<QLineEdit *> &cajas, const QStringList &columnas);

} // namespace kuvo::pricedb
