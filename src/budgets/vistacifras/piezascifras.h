#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/regular/tpresupajustform.h"
#include "platform/ui/numberspinbox.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <optional>
#include <span>
#include <utility>

class QAbstractButton;
class QLabel;
class QLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QWidget;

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
// The narrowing button pressed: down with no row picked it springs back and false comes back;
// else the focused row's position is kept and the filter becomes the picked rows (down) or
// nothing (up), for the caller to read the figures again.
bool Filtrar_Seleccion(ui::DataGrid &grid, QAbstractButton &boton, Posicion &posicion, SeleccionEstructurada &filtro);

// The project row's budget amount takes `importe` (rounded to the cent). The editor keeps the
// row in edit; without it the amount is posted at once. Failures are logged and ignored.
void Escribir_Importe(double importe);

// Panel 0 with the focused row's chapter and work unit, panel 2 with the text of the line count.
void Mostrar_Estado(core::TDBKUVO &dm, const db::Dataset &figuras, int modoNumeracion, const QString &lineas,
                    QLabel *const paneles[3]);

// Writes the grid to the program folder's "Exportar/<nombre>.<extension>" (kind 2 HTML, 3
// Excel), asking before an existing file is replaced, and opens it.
void Exportar(ui::DataGrid *grid, const QString &nombre, int tipo, const char *extension, bool nativo);

// A regulation of the figures (`regular`, true when it was carried out) and the figures read
// again afterwards (`reabrir`); a failed one left the budget as it was, the figures are read
// again all the same and its error goes on.
bool Regular_Y_Reabrir(const std::function<bool()> &regular, const std::function<void()> &reabrir);

// The regulate dialog over a figures module that totals and regulates a selection, then the
// figures read again.
template <class Datos>
bool Regular_Cifras(Datos &datos, const SeleccionEstructurada &filtro, QWidget *vista,
                    const std::function<void()> &reabrir)
{
    const TPresupAjustForm::OrigenRegulacion origen{
        [&datos](const SeleccionEstructurada &f, bool resto) { return datos.Total_Seleccion(f, resto); },
        [&datos](const SeleccionEstructurada &f, double total, std::optional<double> resto) {
            datos.Regular_Presupuesto(f, total, resto);
        }};
    return Regular_Y_Reabrir([&] { return TPresupAjustForm::Regular_Vista(origen, filtro, vista); }, reabrir);
}

// The footers given (index, field) show the fields of the project's totals row, none without it.
void Pies_Medias(ui::DataGrid &grid, const db::Dataset &totales, const QList<std::pair<int, const char *>> &pies);

// Shows exactly the bands of `mostradas` among `todas`.
void Mostrar_Bandas(ui::DataGrid &grid, const QStringList &todas, const QStringList &mostradas);

// ---- the widgets every figures view builds alike

// A text button of the tool row, checkable or not.
QToolButton *Boton(QWidget *padre, const char *nombre, bool conmutable);
// "Ver:" and its level box holding the values given, captions set on translating.
QComboBox *Caja_Niveles(QWidget *padre, QLabel *&etiqueta, const QList<int> &niveles);
// The information pages' tabs, captions set on translating.
QTabBar *Pestanas_Informacion(QWidget *padre, int paginas = 3);
// The figures grid read only, rows picked several at a time, its columns fitted to the width;
// a hidden band with the fields named and the fixed band of the code, unit and description.
void Preparar_Rejilla(ui::DataGrid &grid, const QStringList &ocultos);
// A figure column: its name, field, the level copy its footer sums (none: the view sets that
// footer), band, width, the styles of its content and footer (none: plain) and its mask.
struct Columna_Cifra {
    const char *nombre;
    const char *campo;
    const char *copia;
    const char *banda;
    int ancho;
    const char *estilo = nullptr;
    const char *estiloPie = nullptr;
    const char *mascara = "#,##0.00";
};
// The figure columns, the regulated profit hidden, each with its footer right aligned; the
// footers' indexes by column name.
QHash<QString, int> Anadir_Cifras(ui::DataGrid &grid, std::span<const Columna_Cifra> columnas);
// "Totales: " under the description, in the button face colour; returns the footer's index.
int Pie_Totales(ui::DataGrid &grid);
// The grid's pop-up menu with the two exports.
void Menu_Exportar(ui::DataGrid &grid, QAction *excel, QAction *html);
// The status bar of three panels 350, 200 and 200 wide.
QStatusBar *Barra_Estado(QWidget *padre, QLabel *paneles[3]);
// Top to bottom: the tool row, the modification panel, the grid, the status bar.
void Disponer(QWidget *ventana, QLayout *barra, QWidget *panel, ui::DataGrid *grid, QStatusBar *estado);

// The current project's numbering mode, the work units taken out of the level box where lines
// are not numbered within them (any mode but 2).
int Preparar_Niveles(core::TDBKUVO &dm, QComboBox *cbVer);
// The level box and its pages on the chapters, the box's handler left out.
void Elegir_Capitulos(QComboBox *cbVer, QStackedWidget *paginas);
// The level `ver` chosen as the user chooses it: the box on it (its handler left out), the
// current row's position kept, the page on it and the grid focused. False when the box does not
// offer it.
bool Elegir_Nivel(QComboBox *cbVer, QStackedWidget *paginas, ui::DataGrid &grid, Posicion &posicion, int ver);
// One step of the shared progress window, or the window closed, when it is up (what the editor
// opened for the view); a failure is of no consequence.
void Avanzar_Progreso();
void Cerrar_Progreso();

// The hidden pages of the levels, one per name, driven by the level box.
QStackedWidget *Paginas_Nivel(QWidget *padre, const QStringList &paginas);
// The tool row: "Ver:" and its box, the buttons, and the information tabs at the right.
QHBoxLayout *Barra_Herramientas(QLabel *lbVer, QComboBox *cbVer, const QList<QToolButton *> &botones, QTabBar *pestanas);
// The modification panel's layout, hidden: its caption over the sub-panels and its two buttons
// (made here, disabled, never default).
void Disponer_Panel(QWidget *panel, QLabel *rotulo, const QList<QWidget *> &subpaneles, QPushButton *&aceptar,
                    QPushButton *&cancelar);

// The panel's read-only amount ("n/a" when empty), its spin edit and a group of captioned edits.
QLineEdit *Caja_Importe(QWidget *padre, const char *nombre);
ui::NumberSpinBox *Caja_Porcentaje(QWidget *padre, const char *nombre, double minimo, double maximo, int ancho);
// The amount an edit shows, none when empty; an amount shown ",0.00;-,0.00", empty for none.
std::optional<double> Leer_Importe(const QLineEdit *e);
void Mostrar_Importe(QLineEdit *e, std::optional<double> v);
// A row of captions over their edits; the captions go to `etiquetas` when given.
QWidget *Sub_Panel(QWidget *padre, const char *nombre, const QList<std::pair<const char *, QWidget *>> &cajas,
                   QList<QLabel *> *etiquetas = nullptr);
// Sub-panels side by side as one.
QWidget *Fila_Paneles(QWidget *padre, const char *nombre, const QList<QWidget *> &paneles);
// A group's captions bold while the user has typed into it, else normal.
void Resaltar(const QList<QLabel *> &etiquetas, bool negrita);

// The tool row of a figures view of three levels: "Ver:" (its handler running once `mostrado`),
// the narrowing, panel, print and regulation buttons over the view's handlers, the information
// tabs of its `paginas` pages and the hidden level pages; the view's widgets are set.
template <class Vista> QHBoxLayout *Barra_Vista(Vista &v, const bool &mostrado, int paginas)
{
    auto accion = [&v](const char *nombre, void (Vista::*ejecutar)()) {
        auto *a = new QAction(&v);
        a->setObjectName(QLatin1String(nombre));
        QObject::connect(a, &QAction::triggered, &v, ejecutar);
        return a;
    };
    v.cbVer = Caja_Niveles(&v, v.lbVer, {VerCapitulos, VerUnidadesObra, VerOperaciones});
    QObject::connect(v.cbVer, &QComboBox::currentIndexChanged, &v, [&v, &mostrado] {
        if (mostrado)
            v.Fijar_Nivel(v.cbVer->currentData().toInt());
    });
    v.FiltreBtn = Boton(&v, "FiltreBtn", true);
    QObject::connect(v.FiltreBtn, &QToolButton::clicked, &v, &Vista::FiltreBtnClick);
    v.ModoModificacioAct = accion("ModoModificacioAct", &Vista::ModoModificacioActExecute);
    v.ModoModificacioAct->setCheckable(true);
    v.ModificarBtn = Boton(&v, "ModificarBtn", true);
    v.ModificarBtn->setDefaultAction(v.ModoModificacioAct);
    v.PrintBtn = Boton(&v, "PrintBtn", false);
    QObject::connect(v.PrintBtn, &QToolButton::clicked, &v, &Vista::PrintBtnClick);
    v.ajustarPresupAct = accion("ajustarPresupAct", &Vista::ajustarPresupActExecute);
    v.AjustarBtn = Boton(&v, "AjustarBtn", false);
    v.AjustarBtn->setDefaultAction(v.ajustarPresupAct);
    v.TipusInfoTs = Pestanas_Informacion(&v, paginas);
    QObject::connect(v.TipusInfoTs, &QTabBar::currentChanged, &v, [&v, &mostrado] {
        if (mostrado)
            v.Mostrar_Tipo_Informacion();
    });
    // One page per level (index 1 chapters, 2 work units, 3 lines), driven by "Ver:", never shown.
    v.PageControl = Paginas_Nivel(&v, {QStringLiteral("VacioTs"), QStringLiteral("CapitulsTs"), QStringLiteral("UObraTs"),
                                       QStringLiteral("OperacioTs")});
    return Barra_Herramientas(v.lbVer, v.cbVer, {v.FiltreBtn, v.ModificarBtn, v.PrintBtn, v.AjustarBtn}, v.TipusInfoTs);
}

} // namespace kuvo::budgets::cifras
