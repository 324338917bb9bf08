#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets {

// The formula a measurement line is worked out from, over A to D = P/Iguales, Largo, Ancho and
// Alto: decimal commas read as points, letters upper-cased. Throws the evaluator's error.
double Calcular_Formula_Medicion(const QString &formula, double a, double b, double c, double d);

// "Introduzca la fórmula en la línea de la medición", the formula edit, "Calcular" and the letters
// a to d, each kept over its column of the grid. Hidden until the calculator is switched on.
class PanelFormula : public QWidget {
    Q_OBJECT
public:
    explicit PanelFormula(QWidget *parent);

    // Each letter over the left edge and width of its column of `grid` (columns by name, in the
    // order A to D); a column out of view hides its letter.
    void colocarLetras(const ui::DataGrid &grid, const QString (&columnas)[4]);
    void retraducir();

    QLabel *lbFormula = nullptr;
    QLineEdit *edFormula = nullptr;
    QPushButton *btnCalcular = nullptr;
    QLabel *lbLetras[4] = {};
};

// "Total Medición:" over the grid's footer, bold, ending 5 pixels left of a column.
class RotuloPie : public QLabel {
    Q_OBJECT
public:
    RotuloPie(ui::DataGrid &grid, const QString &columna);
    // Placed again after the columns move.
    void colocar();

private:
    ui::DataGrid &m_grid;
    QString m_columna;
};

} // namespace kuvo::budgets
