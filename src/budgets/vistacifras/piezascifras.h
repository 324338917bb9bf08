#pragma once

#include "budgets/cifras/seleccionestructurada.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
}
namespace kuvo::ui {
class DataGrid;
}

// What the figures views of every budget kind do alike: which rows a level shows, the row
// styles, the position kept across levels and closings, the narrowing to the picked rows, the
// project's budget amount, the status panels and the grid's export.
namespace kuvo::budgets::cifras {

// "Ver:" values of the figures views (the own kind alone offers base units).
enum Ver { VerUnidadesBase = 0, VerCapitulos = 1, VerUnidadesObra = 2, VerOperaciones = 3 };

// The Tipus whose rows a level selects and footers sum: 1, 2, 3 or 5.
int Nivel_Vista(int ver);
// The Tipus a level shows in a project numbered in the given mode: work units are left out of
// the lines of a budget numbered by chapter and line only (mode 1).
QList<int> Tipos_Nivel(int ver, int modoNumeracion);
// Shows the rows of the level on the figures dataset: a filter on the rows read, no query.
void Filtrar_Nivel(db::Dataset &figuras, int ver, int modoNumeracion);

// The core's style of a figures row by its Tipus and annex flag; "Normal" without a Tipus.
QString Estilo_Fila(const QVariant &tipus, bool anexo);

// Where a figures row stands: its base code and chapter, work unit and line numbers.
struct Posicion {
    QString CODBAS;
    int CodPartA = 0, CodPartB = 0, CodPartC = 0;
    // From the current row of a dataset with those four columns; an empty one keeps it.
    void Guardar(const db::Dataset &fila);
    // The row of the level holding the position (its numbers below the level taken as 0); the
    // base code when the three numbers are 0 or at the base-units level. False when none is.
    bool Restaurar(db::Dataset &figuras, int ver) const;
};

// The picked rows of a figures grid as a selection at the level of the focused row's Tipus.
SeleccionEstructurada Seleccion_De_Filas(const ui::DataGrid &grid, const QList<int> &filas, int tipusFoco);

// The project row's budget amount takes `importe` (rounded to the cent). The editor keeps the
// row in edit; without it the amount is posted at once. Failures are logged and ignored.
void Escribir_Importe(double importe);

// Panel 0 with the focused row's chapter and work unit, panel 2 with the text of the line count.
void Mostrar_Estado(core::TDBKUVO &dm, const db::Dataset &figuras, int modoNumeracion, const QString &lineas,
                    QLabel *const paneles[3]);

// Writes the grid to the program folder's "Exportar/<nombre>.<extension>" (kind 2 HTML, 3
// Excel), asking before an existing file is replaced, and opens it.
void Exportar(ui::DataGrid *grid, const QString &nombre, int tipo, const char *extension, bool nativo);

// Shows exactly the bands of `mostradas` among `todas`.
void Mostrar_Bandas(ui::DataGrid &grid, const QStringList &todas, const QStringList &mostradas);

} // namespace kuvo::budgets::cifras
