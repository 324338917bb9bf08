/*
 * Builds and drives the common parts of a budget figures view: a grid of figures, a level combo, a
 * status bar and an editing panel. The level picked in the combo is mirrored as the current page
 * of a hidden stack. From it come the row types the dataset filter lets through and the key used
 * to find the previous record again. Position and selection live in objects the caller passes in,
 * so nothing is remembered here between calls. The widget builders set object names but leave
 * captions empty, and they hand back the footer indexes, labels and buttons that later calls need.
 */
#include "budgets/vistacifras/piezascifras.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/dataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"
#include "platform/ui/numberspinbox.h"
#include "platform/ui/typednumber.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace kuvo::budgets::cifras {
namespace {

Q_LOGGING_CATEGORY(lcCifras, "kuvo.budgets.cifras")

} // namespace

// Translates a level of the view by table lookup: 3 gives 5, while -1 or 4 falls outside the table
// and gives 2, the same as level 1.
int Nivel_Vista(int ver)
{
    static constexpr int vista[] = {1, 2, 3, 5};
    return ver >= 0 && ver < 4 ? vista[ver] : 2;
}

// The values of Tipus a level lets through. The lower levels keep their parent rows, so type 2
// rows stay in view under both work units and operations. With numbering mode 1 the operations
// level leaves out type 3 and goes straight from 2 to 5.
QList<int> Tipos_Nivel(int ver, int modoNumeracion)
{
    switch (ver) {
    case VerUnidadesBase:
        return {1};
    case VerUnidadesObra:
        return {2, 3};
    case VerOperaciones:
        return modoNumeracion == 1 ? QList<int>{2, 5} : QList<int>{2, 3, 5};
    default:
        return {2};
    }
}

void Filtrar_Nivel(db::Dataset &figuras, int ver, int modoNumeracion)
{
    const QList<int> tipos = Tipos_Nivel(ver, modoNumeracion);
    // The list is captured by value because the dataset keeps the filter after this function has
    // returned and its local is gone.
    figuras.setFilter([tipos](const db::Dataset &d) { return tipos.contains(d.field("Tipus").asInt()); });
}

// Picks a style name from the row type. A null or non-numeric type gives "Normal", which is
// different from an unlisted number such as 5, which gets the operation style. Type 1 ignores the
// annex flag, and outside annexes it shares its style with type 3.
QString Estilo_Fila(const QVariant &tipusValor, bool anexo)
{
    bool ok = false;
    const int tipus = tipusValor.toInt(&ok);
    if (!ok)
        return QStringLiteral("Normal");
    switch (tipus) {
    case 1:
        return QStringLiteral("TitulUObra");
    case 2:
        return anexo ? QStringLiteral("TitulCapitulAnexo") : QStringLiteral("TitulCapitul");
    case 3:
        return anexo ? QStringLiteral("TitulUObraAnexo") : QStringLiteral("TitulUObra");
    case 6:
        return anexo ? QStringLiteral("MaterialsAnexo") : QStringLiteral("Materials");
    default:
        return anexo ? QStringLiteral("OperacioAnexo") : QStringLiteral("Operacio");
    }
}

void Posicion::Guardar(const db::Dataset &f)
{
    // With no current record the earlier position is kept, so passing through an empty view does
    // not lose the place.
    if (!f.isActive() || f.isEmpty())
        return;
    CODBAS = f.field("CODBAS").asString();
    CodPartA = f.field("CodPartA").asInt();
    CodPartB = f.field("CodPartB").asInt();
    CodPartC = f.field("CodPartC").asInt();
}

// Finds the saved record again, or its ancestor when the level no longer shows that depth. Saved
// parts 3, 2, 7 are sought as 3, 0, 0 at chapters, as 3, 2, 0 at work units and in full at
// operations. The result is that of the search.
bool Posicion::Restaurar(db::Dataset &q, int ver) const
{
    const QString partes = QStringLiteral("CodPartA;CodPartB;CodPartC");
    // Three zero parts identify no row of the tree, and the base units level is not searched by
    // parts, so both cases go by CODBAS.
    if ((CodPartA == 0 && CodPartB == 0 && CodPartC == 0) || ver == VerUnidadesBase)
        return q.locate(QStringLiteral("CODBAS"), {CODBAS});
    if (ver == VerCapitulos)
        return q.locate(partes, {CodPartA, 0, 0});
    if (ver == VerUnidadesObra)
        return q.locate(partes, {CodPartA, CodPartB, 0});
    return q.locate(partes, {CodPartA, CodPartB, CodPartC});
}

SeleccionEstructurada Seleccion_De_Filas(const ui::DataGrid &grid, const QList<int> &filas, int tipusFoco)
{
    SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(tipusFoco);
    // Keys are read from the grid by row number, so rows other than the dataset's current one can
    // be collected.
    for (int f : filas)
        s.Anadir_Fila(grid.value(f, QStringLiteral("CODBAS")), grid.value(f, QStringLiteral("CodPartA")).toInt(),
                      grid.value(f, QStringLiteral("CodPartB")).toInt(),
                      grid.value(f, QStringLiteral("CodPartC")).toInt());
    return s;
}

// Applies the state of a filter button that has already been toggled: checked takes the selected
// rows, unchecked leaves the filter empty. False means there was nothing to filter by, and then
// position and filter are as before; true tells the caller the filter was rebuilt.
bool Filtrar_Seleccion(ui::DataGrid &grid, QAbstractButton &boton, Posicion &posicion, SeleccionEstructurada &filtro)
{
    const QList<int> filas = grid.selectedRows();
    if (boton.isChecked() && filas.isEmpty()) {
        // Checked without selected rows would look like an active filter with nothing in it, so
        // the button is released. This emits toggled but not clicked, which matters to whatever is
        // connected to it.
        boton.setChecked(false);
        return false;
    }
    db::Dataset &figuras = *grid.dataset();
    // Saved while the current record is still the one the user was on, before the filter changes.
    posicion.Guardar(figuras);
    filtro.Vaciar();
    // The type comes from the dataset's current record, the focused row, not from the selected
    // ones.
    if (boton.isChecked())
        filtro = Seleccion_De_Filas(grid, filas, figuras.field("Tipus").asInt());
    return true;
}

// Stores the amount in the profile record. Without the data module, an open table or a record it
// does nothing, and standard exceptions while writing are logged instead of reaching the caller.
void Escribir_Importe(double importe)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm)
        return;
    db::TableDataset &p = dm->perfilTb();
    bool propia = false;
    try {
        if (!p.isActive() || p.isEmpty())
            return;
        // True only when the edit is begun here. If the record was already being edited, the field
        // is set but posting or cancelling is left to whoever began that edit, so their other
        // pending changes are neither saved nor dropped.
        propia = !p.isEditing();
        if (propia)
            p.edit();
        p.field("ImportePresupuesto").setValue(core::RedondearValor(importe, 100));
        if (propia)
            p.post();
    } catch (const std::exception &e) {
        qCWarning(lcCifras) << "ImportePresupuesto" << e.what();
        if (propia && p.isEditing())
            p.cancel();
    }
}

// Refreshes the first and third panels and leaves the second alone. An empty dataset clears the
// first one, while a closed one leaves both as they were.
void Mostrar_Estado(core::TDBKUVO &dm, const db::Dataset &q, int modoNumeracion, const QString &lineas,
                    QLabel *const paneles[3])
{
    if (!q.isActive())
        return;
    try {
        QString texto;
        if (!q.isEmpty())
            core::Resumen_Grupo_Operaciones(dm, q, modoNumeracion, texto);
        // A long chapter and work unit shows cut, whole in its tip.
        paneles[0]->setText(paneles[0]->fontMetrics().elidedText(texto, Qt::ElideRight, paneles[0]->width()));
        paneles[0]->setToolTip(texto);
        paneles[2]->setText(lineas);
    } catch (const std::exception &e) {
        qCWarning(lcCifras) << "status" << e.what();
    }
}

// Writes the grid to the Exportar folder under the program folder, creating the folder if needed.
// Unlike the other helpers it throws when the data module is missing, so the user's export does
// not end silently without a file.
void Exportar(ui::DataGrid *grid, const QString &nombre, int tipo, const char *extension, bool nativo)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm)
        throw std::logic_error("The figures export needs the core data module.");
    const QString ruta = QDir(QDir(dm->programFolder()).filePath(QStringLiteral("Exportar")))
                             .filePath(nombre + u'.' + QLatin1String(extension));
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    grid->collapseRow();
    core::ExportarRejilla(ruta, grid, false, true, nativo, tipo);
}

// Runs an adjustment and reopens the data when it changed something or failed; a false result
// skips the reopening. The view is therefore reopened even after an exception, which still reaches
// the caller.
bool Regular_Y_Reabrir(const std::function<bool()> &regular, const std::function<void()> &reabrir)
{
    bool regulado = false;
    try {
        regulado = regular();
    } catch (...) {
        try {
            reabrir();
        } catch (const std::exception &e) {
            // A second failure is only logged so that it does not replace the first. Once this
            // handler ends, the rethrow below refers to the adjustment's own exception.
            qCWarning(lcCifras) << "reopen" << e.what();
        }
        throw;
    }
    if (regulado)
        reabrir();
    return regulado;
}

// Fills footers that hold a given value rather than a sum, each pair being a footer index, as
// Anadir_Cifras returns it, and a field of the totals record. Without a record the footers are
// emptied, not set to 0.
void Pies_Medias(ui::DataGrid &grid, const db::Dataset &t, const QList<std::pair<int, const char *>> &pies)
{
    const bool hay = t.isActive() && !t.isEmpty();
    for (auto [i, campo] : pies) {
        const std::optional<double> v = hay ? std::optional<double>(t.field(QLatin1String(campo)).asDouble()) : std::nullopt;
        // Writing only on a difference spares the grid needless updates when this is called
        // repeatedly.
        if (grid.footerValue(i) != v)
            grid.setFooterValue(i, v);
    }
}

// Bands missing from the full list keep their visibility, even if they appear among those to show.
void Mostrar_Bandas(ui::DataGrid &grid, const QStringList &todas, const QStringList &mostradas)
{
    for (const QString &b : todas)
        grid.setBandVisible(b, mostradas.contains(b));
}

// ---------------------------------------------------------------- widgets

QToolButton *Boton(QWidget *padre, const char *nombre, bool conmutable)
{
    auto *b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setCheckable(conmutable);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QComboBox *Caja_Niveles(QWidget *padre, QLabel *&etiqueta, const QList<int> &niveles)
{
    etiqueta = new QLabel(padre);
    etiqueta->setObjectName(QStringLiteral("lbVer"));
    auto *cb = new QComboBox(padre);
    cb->setObjectName(QStringLiteral("cbVer"));
    // The level travels as item data and the text is left blank. Later code must look levels up by
    // this data, because Preparar_Niveles can remove an entry and shift the positions after it.
    for (int n : niveles)
        cb->addItem(QString(), n);
    etiqueta->setBuddy(cb);
    return cb;
}

QTabBar *Pestanas_Informacion(QWidget *padre, int paginas)
{
    auto *t = new QTabBar(padre);
    t->setObjectName(QStringLiteral("TipusInfoTs"));
    for (int i = 0; i < paginas; ++i)
        t->addTab(QString());
    t->setDrawBase(false);
    return t;
}

void Preparar_Rejilla(ui::DataGrid &grid, const QStringList &ocultos)
{
    grid.setObjectName(QStringLiteral("PresuptoGd"));
    grid.setEditable(false);
    grid.setSelection(ui::DataGrid::Selection::MultiRow);
    grid.setGridLinesVisible(true);
    grid.setRowIndicatorVisible(true);
    grid.setFitToWidth(true);
    // The hidden band holds the fields the grid carries without showing them; the operation band
    // stays fixed on the left while the figures scroll.
    grid.addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    grid.addBand({.name = QStringLiteral("Operacion"), .fixedLeft = true});
    for (const QString &campo : ocultos)
        grid.addColumn({.field = campo, .band = QStringLiteral("Ocultos"), .visible = false});
    grid.addColumn({.field = QStringLiteral("NumPartida"), .band = QStringLiteral("Operacion"), .width = 80});
    grid.addColumn({.field = QStringLiteral("UNIDAD"), .band = QStringLiteral("Operacion"), .width = 40});
    grid.addColumn({.field = QStringLiteral("ShortDesc"), .band = QStringLiteral("Operacion"), .width = 260,
                    .fill = true});
}

// Adds the value columns with one footer each and returns the footer index by column name, for
// later use with Pies_Medias.
QHash<QString, int> Anadir_Cifras(ui::DataGrid &grid, std::span<const Columna_Cifra> columnas)
{
    auto estilo = [](const char *nombre) {
        // A missing name or a style the repository does not know gives a default style instead of
        // a null dereference.
        const ui::GridStyle *e = nombre ? ui::StyleRepository::instance().find(QLatin1String(nombre)) : nullptr;
        return e ? *e : ui::GridStyle{};
    };
    const QString pieMascara = QStringLiteral("#,##0.00");
    const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
    QHash<QString, std::shared_ptr<const ui::ColumnEditor>> editores;
    QHash<QString, int> pies;
    for (const Columna_Cifra &k : columnas) {
        const QString nombre = QLatin1String(k.nombre);
        const QString mascara = QLatin1String(k.mascara);
        // Columns with the same mask share one editor: the first creates it through this reference
        // into the hash and the rest find it there.
        auto &editor = editores[mascara];
        if (!editor)
            editor = std::make_shared<ui::CurrencyEditor>(mascara, 2, true);
        // The field defaults to the column's own name. SumT_VALOR_REG is added invisible, yet
        // still gets its footer below.
        grid.addColumn({.name = nombre, .field = QLatin1String(k.campo ? k.campo : k.nombre),
                        .band = QLatin1String(k.banda), .width = k.ancho, .visible = nombre != u"SumT_VALOR_REG",
                        .editor = editor, .style = k.estilo ? QLatin1String(k.estilo) : QString()});
        // With a source column the grid works the sum out itself; otherwise the footer starts
        // without a figure until one is set from outside.
        const int i = k.copia ? grid.addFooterSum(nombre, QLatin1String(k.copia), pieMascara)
                              : grid.addFooterValue(nombre, pieMascara);
        grid.setFooterStyle(i, estilo(k.estiloPie), derecha);
        pies.insert(nombre, i);
    }
    return pies;
}

int Pie_Totales(ui::DataGrid &grid)
{
    return grid.addFooterText(QStringLiteral("ShortDesc"), QString(), Qt::AlignRight | Qt::AlignVCenter,
                              ui::GridStyle{.background = ui::StyleColor::system(QPalette::Button)});
}

// The grid owns the menu, but adding the actions does not transfer them, so they must outlive it
// or be owned elsewhere.
void Menu_Exportar(ui::DataGrid &grid, QAction *excel, QAction *html)
{
    auto *menu = new QMenu(&grid);
    menu->setObjectName(QStringLiteral("PopupMenu"));
    menu->addAction(excel);
    menu->addAction(html);
    grid.setPopupMenu(menu);
}

QStatusBar *Barra_Estado(QWidget *padre, QLabel *paneles[3])
{
    auto *barra = new QStatusBar(padre);
    barra->setObjectName(QStringLiteral("PnlStatus"));
    barra->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        paneles[i] = new QLabel(barra);
        paneles[i]->setObjectName(QStringLiteral("PnlStatus%1").arg(i));
        // The fixed width also gives Mostrar_Estado a stable measure for shortening the first
        // panel's text.
        paneles[i]->setFixedWidth(i == 0 ? 350 : 200);
        barra->addWidget(paneles[i]);
    }
    return barra;
}

// Only the grid has a stretch factor, so it takes the spare height. The layout is installed on the
// window directly, which must not have one yet.
void Disponer(QWidget *ventana, QLayout *barra, QWidget *panel, ui::DataGrid *grid, QStatusBar *estado)
{
    auto *columna = new QVBoxLayout(ventana);
    columna->setContentsMargins(4, 4, 4, 0);
    columna->setSpacing(4);
    columna->addLayout(barra);
    columna->addWidget(panel);
    columna->addWidget(grid, 1);
    columna->addWidget(estado);
}

// Removes the work units level from the combo unless the numbering mode is 2, and returns the mode
// so the caller can pass it on to the level filter. The profile record is read unchecked and must
// be open.
int Preparar_Niveles(core::TDBKUVO &dm, QComboBox *cbVer)
{
    const int modo = dm.perfilTb().field("ModoNumeraPartida").asInt();
    if (modo != 2) {
        const int i = cbVer->findData(int(VerUnidadesObra));
        if (i >= 0) {
            // Removing an entry can change the current index; blocking keeps that from being taken
            // for a choice by the user.
            const QSignalBlocker bloqueo(cbVer);
            cbVer->removeItem(i);
        }
    }
    return modo;
}

// Sets the starting level. Only the combo is silenced: the stack still announces a change of page,
// so listeners on it react once and not twice.
void Elegir_Capitulos(QComboBox *cbVer, QStackedWidget *paginas)
{
    {
        const QSignalBlocker bloqueo(cbVer);
        cbVer->setCurrentIndex(cbVer->findData(int(VerCapitulos)));
    }
    paginas->setCurrentIndex(VerCapitulos);
}

// Switches level from code. A level the combo lacks, such as one taken out by Preparar_Niveles,
// returns false with nothing touched.
bool Elegir_Nivel(QComboBox *cbVer, QStackedWidget *paginas, ui::DataGrid &grid, Posicion &posicion, int ver)
{
    const int i = cbVer->findData(ver);
    if (i < 0)
        return false;
    if (cbVer->currentIndex() != i) {
        const QSignalBlocker bloqueo(cbVer);
        cbVer->setCurrentIndex(i);
    }
    // Must come before the page change, whose listeners may refilter the dataset and move its
    // current record.
    posicion.Guardar(*grid.dataset());
    // The page index is the level value itself, not the combo position, so the pages have to be
    // created in the order of the levels.
    paginas->setCurrentIndex(ver);
    grid.setFocus();
    return true;
}

// Does nothing unless the progress dialog is on screen, and logs standard exceptions so that a
// display problem does not interrupt the work being measured.
void Avanzar_Progreso()
{
    try {
        if (core::TfProgressDialog *p = core::fProgressDialog(); p && p->isVisible())
            p->Avanzar();
    } catch (const std::exception &e) {
        qCWarning(lcCifras) << "progress" << e.what();
    }
}

void Cerrar_Progreso()
{
    try {
        // The dialog is hidden, not destroyed, so it can be shown again.
        if (core::TfProgressDialog *p = core::fProgressDialog(); p && p->isVisible())
            p->hide();
    } catch (const std::exception &e) {
        qCWarning(lcCifras) << "progress" << e.what();
    }
}

QStackedWidget *Paginas_Nivel(QWidget *padre, const QStringList &paginas)
{
    auto *p = new QStackedWidget(padre);
    p->setObjectName(QStringLiteral("PageControl"));
    for (const QString &nombre : paginas) {
        auto *w = new QWidget(p);
        w->setObjectName(nombre);
        p->addWidget(w);
    }
    // The pages are empty and stay out of sight: the stack serves to hold the current level and
    // signal its changes. The explicit hide keeps it from appearing along with its parent.
    p->hide();
    return p;
}

// The stretch pushes the information tabs to the right edge. The layout has no parent until it is
// added to another one, as Disponer does.
QHBoxLayout *Barra_Herramientas(QLabel *lbVer, QComboBox *cbVer, const QList<QToolButton *> &botones, QTabBar *pestanas)
{
    auto *barra = new QHBoxLayout;
    barra->addWidget(lbVer);
    barra->addWidget(cbVer);
    barra->addSpacing(8);
    for (QToolButton *b : botones)
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(pestanas);
    return barra;
}

void Disponer_Panel(QWidget *panel, QLabel *rotulo, const QList<QWidget *> &subpaneles, QPushButton *&aceptar,
                    QPushButton *&cancelar)
{
    aceptar = new QPushButton(panel);
    aceptar->setObjectName(QStringLiteral("ModificaDadesOk"));
    cancelar = new QPushButton(panel);
    cancelar->setObjectName(QStringLiteral("ModificaDadesCancel"));
    for (QPushButton *b : {aceptar, cancelar}) {
        // In a dialog, auto-default would let Enter in an edit box press one of these buttons.
        // Both also start disabled, until something enables them.
        b->setAutoDefault(false);
        b->setEnabled(false);
    }
    auto *fila = new QHBoxLayout;
    fila->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : subpaneles)
        fila->addWidget(w);
    fila->addStretch(1);
    // Bottom alignment puts the buttons level with the boxes, since Sub_Panel places the labels in
    // the row above.
    fila->addWidget(aceptar, 0, Qt::AlignBottom);
    fila->addWidget(cancelar, 0, Qt::AlignBottom);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(1);
    v->addWidget(rotulo);
    v->addLayout(fila);
    panel->hide();
}

QLineEdit *Caja_Importe(QWidget *padre, const char *nombre)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(nombre));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(95);
    // Shows while the text is empty, which is how Mostrar_Importe presents an absent amount; a
    // real 0 is written as a figure.
    e->setPlaceholderText(QStringLiteral("n/a"));
    return e;
}

ui::NumberSpinBox *Caja_Porcentaje(QWidget *padre, const char *nombre, double minimo, double maximo, int ancho)
{
    auto *e = new ui::NumberSpinBox(padre);
    e->setObjectName(QLatin1String(nombre));
    e->setRange(minimo, maximo);
    e->setDecimals(2);
    e->setFixedWidth(ancho);
    return e;
}

std::optional<double> Leer_Importe(const QLineEdit *e)
{
    return ui::readTypedNumber(e->text()).toDouble();
}

void Mostrar_Importe(QLineEdit *e, std::optional<double> v)
{
    e->setText(v ? core::FormatearConMascara(*v, QStringLiteral(",0.00;-,0.00")) : QString());
}

// Lays out a grid with each label over its box, one column per pair, and makes the new panel the
// parent of the boxes. The labels are appended to the list when one is given, so that captions and
// Resaltar can reach them later.
QWidget *Sub_Panel(QWidget *padre, const char *nombre, const QList<std::pair<const char *, QWidget *>> &cajas,
                   QList<QLabel *> *etiquetas)
{
    auto *w = new QWidget(padre);
    w->setObjectName(QLatin1String(nombre));
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 8, 0);
    g->setVerticalSpacing(1);
    int col = 0;
    for (auto [nombreEtiqueta, caja] : cajas) {
        caja->setParent(w);
        auto *l = new QLabel(w);
        l->setObjectName(QLatin1String(nombreEtiqueta));
        l->setBuddy(caja);
        g->addWidget(l, 0, col);
        // The column advances only here, after the label has used the same value.
        g->addWidget(caja, 1, col++);
        if (etiquetas)
            *etiquetas << l;
    }
    return w;
}

QWidget *Fila_Paneles(QWidget *padre, const char *nombre, const QList<QWidget *> &paneles)
{
    auto *w = new QWidget(padre);
    w->setObjectName(QLatin1String(nombre));
    auto *fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    for (QWidget *p : paneles) {
        p->setParent(w);
        fila->addWidget(p);
    }
    return w;
}

void Resaltar(const QList<QLabel *> &etiquetas, bool negrita)
{
    for (QLabel *l : etiquetas) {
        // Working on a copy of the label's font changes the weight alone and keeps its family and
        // size.
        QFont f = l->font();
        f.setBold(negrita);
        l->setFont(f);
    }
}

} // namespace kuvo::budgets::cifras
