/*
 * Shows the decomposition of the current item one level at a time, in a single grid whose dataset
 * is swapped as the user goes down or up. Two parallel master-detail chains can feed it: read-only
 * tables over the stored lines, and memory datasets filled from evaluated text lines. m_evaluado
 * picks the chain and m_nivel the link in it, while a dataset handed to Enlazar can take over
 * level 1. Level changes go through Mostrar_Nivel_Descompuesto, which opens and closes the stored
 * tables and, below level 1, fills a strip of boxes with the parent line.
 */
#include "pricedb/descomposicion/vistadescompuesto.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "pricedb/descomposicion/evaluaciondescompuesto.h"
#include "pricedb/desglose/lineadescompuesto.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace kuvo::pricedb {

namespace {

// What cannot be shown leaves the grid with what it showed.
template <typename F>
void sinFallos(F &&f)
{
    // An exception of whatever type ends the lambda at the failing step and the caller carries on.
    // Steps that must run even if an earlier one fails need a call of their own, as in Cerrar.
    try {
        f();
    } catch (...) {
    }
}

// The header boxes follow these columns.
const char *const ColumnasCajas[6] = {"CODIGO", "UNIDAD", "RESUMEN", "RENDIMIENTO", "PRECIO", "TOTALCLC"};

// The columns of a level, stored or evaluated, in this order.
struct Campo {
    const char *nombre;
    db::FieldType tipo;
    // Length handed to addField; only the String columns give one.
    int largo;
};
// Cargar_Descompuesto_Evaluado fills its rows by position in this list (0 IDBD, 2 CODIGOPADRE, 7
// PRECIO, 10 RENDIMIENTO), so adding or moving an entry means renumbering there too.
const Campo CamposNivel[] = {
    {"IDBD", db::FieldType::Integer, 0},        {"CODIGO", db::FieldType::String, 100},
    {"CODIGOPADRE", db::FieldType::String, 100}, {"RESUMEN", db::FieldType::String, 250},
    {"TEXTO", db::FieldType::Memo, 0},          {"DESCRIPCION", db::FieldType::Memo, 0},
    {"UNIDAD", db::FieldType::String, 50},      {"PRECIO", db::FieldType::Float, 0},
    {"TIPO", db::FieldType::Integer, 0},        {"FACTOR", db::FieldType::Float, 0},
    {"RENDIMIENTO", db::FieldType::Float, 0},   {"PARAMETRICA", db::FieldType::Memo, 0},
};
constexpr int NumCampos = static_cast<int>(std::size(CamposNivel));

// Both chains get the same computed column, so the grid and the header boxes read it by one name
// whichever chain is shown. A price of 12.5 with a yield of 0.4 gives 5.
void totalDeLinea(db::Dataset &t)
{
    t.addCalculatedField(QStringLiteral("TOTALCLC"), db::FieldType::Float);
    t.onCalcFields = [](db::Dataset &d) {
        sinFallos([&] { d.field("TOTALCLC").setValue(d.field("PRECIO").asDouble() * d.field("RENDIMIENTO").asDouble()); });
    };
}

bool esAuxiliar(const QVariant &tipo)
{
    // A null TIPO would convert to 0, so it is ruled out before the comparison.
    return !tipo.isNull() && tipo.toInt() == TipoFIEBDC::Auxiliar;
}

} // namespace

TVistaDescompuesto::TVistaDescompuesto(db::Connection &conexion, db::Dataset &items, QWidget *parent)
    : QWidget(parent), m_conexion(conexion), m_items(items)
{
    setObjectName(QStringLiteral("VistaDescompuesto"));
    // Each table is the master of the next: the CODIGO of the current line is the CODIGOPADRE
    // looked up one level down, within the same IDBD. Level n sits at index n - 1. The tables stay
    // closed here and are opened when their level is shown.
    db::Dataset *maestro = &items;
    for (int i = 0; i < Niveles; ++i) {
        auto *t = new db::TableDataset(conexion, QStringLiteral("BD_FIEBDCHOJAS"), this);
        t->setObjectName(QStringLiteral("taDescompuesto%1").arg(i + 1));
        t->setIndexFields(QStringLiteral("IDBD;CODIGOPADRE;TIPO"));
        t->setReadOnly(true);
        totalDeLinea(*t);
        t->setMaster(maestro, QStringLiteral("IDBD;CODIGO"), QStringLiteral("IDBD;CODIGOPADRE"));
        taDescompuesto[static_cast<std::size_t>(i)] = t;
        maestro = t;
    }
    // In the memory chain the index is the level itself. tamem[0] gets no master and does not
    // become one, so level 1 still hangs from the items.
    maestro = &items;
    for (int i = 0; i <= Niveles; ++i) {
        auto *t = new db::MemDataset(this);
        t->setObjectName(QStringLiteral("tamem%1").arg(i));
        for (const Campo &c : CamposNivel)
            t->addField(QString::fromLatin1(c.nombre), c.tipo, c.largo);
        totalDeLinea(*t);
        t->setIndexFields(QStringLiteral("IDBD;CODIGOPADRE;TIPO"));
        t->setReadOnly(true);
        if (i > 0) {
            t->setMaster(maestro, QStringLiteral("IDBD;CODIGO"), QStringLiteral("IDBD;CODIGOPADRE"));
            maestro = t;
        }
        // Opened empty, unlike the stored tables; Cargar_Descompuesto_Evaluado closes and reopens
        // it to bring in rows.
        t->open();
        tamem[static_cast<std::size_t>(i)] = t;
    }
    // The controls come first because retraducir writes the captions straight into the grid's
    // columns.
    crearControles();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TVistaDescompuesto::~TVistaDescompuesto()
{
    // The grid goes before the tables it shows.
    delete DescompuestoGrid;
    // The datasets are children of this widget, so Qt deletes them after this body ends, when the
    // grid is already gone.
    DescompuestoGrid = nullptr;
}

void TVistaDescompuesto::crearControles()
{
    const auto imagen = [](int i) { return core::TDBKUVO::Imagenes().icono(i); };
    TitleDetailPnl = new QLabel(this);
    TitleDetailPnl->setObjectName(QStringLiteral("TitleDetailPnl"));
    TitleDetailPnl->setAlignment(Qt::AlignCenter);
    TitleDetailPnl->setAutoFillBackground(true);
    TitleDetailPnl->setBackgroundRole(QPalette::Mid);
    PanelLevel = Construir_Tira_Nivel(*this, botonesNivel, cajasNivel, [this](int nivel) { Ir_Nivel_Descompuesto(nivel); });

    DescompuestoGrid = new ui::DataGrid(this);
    DescompuestoGrid->setObjectName(QStringLiteral("DescompuestoGrid"));
    DescompuestoGrid->setEditable(false);
    DescompuestoGrid->setSelection(ui::DataGrid::Selection::Row);
    DescompuestoGrid->setBandHeadersVisible(false);
    DescompuestoGrid->setFitToWidth(true);
    DescompuestoGrid->setAutoRowHeight(true);
    DescompuestoGrid->setGridLinesVisible(true);
    DescompuestoGrid->addBand({.name = QStringLiteral("Descompuesto")});
    // Pictures exist for these four kinds only; a line of another kind, such as 35, has no entry
    // here.
    QList<ui::ImageComboEditor::Item> tipos;
    for (const auto &[tipo, dibujo] : {std::pair{10, core::imagen::ManoObra}, std::pair{20, core::imagen::Maquinaria},
                                       std::pair{30, core::imagen::Material}, std::pair{40, core::imagen::Porcentaje}})
        tipos.append({tipo, imagen(dibujo), QString()});
    DescompuestoGrid->addColumn({.name = QStringLiteral("TIPO"),
                                 .field = QStringLiteral("TIPO"),
                                 .width = 22,
                                 .editor = std::make_shared<ui::ImageComboEditor>(tipos)});
    DescompuestoGrid->addColumn({.name = QStringLiteral("CODIGO"), .field = QStringLiteral("CODIGO"), .width = 90});
    DescompuestoGrid->addColumn({.name = QStringLiteral("UNIDAD"), .field = QStringLiteral("UNIDAD"), .width = 45});
    DescompuestoGrid->addColumn(
        {.name = QStringLiteral("RESUMEN"), .field = QStringLiteral("RESUMEN"), .width = 330, .wordWrap = true});
    DescompuestoGrid->addColumn({.name = QStringLiteral("RENDIMIENTO"),
                                 .field = QStringLiteral("RENDIMIENTO"),
                                 .width = 75,
                                 .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.0000"), 4, true)});
    DescompuestoGrid->addColumn({.name = QStringLiteral("PRECIO"),
                                 .field = QStringLiteral("PRECIO"),
                                 .width = 80,
                                 .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.0000"), 4, true)});
    // Hidden at first: mostrarNivelUno shows it only while a dataset given to Enlazar fills level
    // 1.
    DescompuestoGrid->addColumn(
        {.name = QStringLiteral("FACTOR"),
         .field = QStringLiteral("FACTOR"),
         .width = 55,
         .visible = false,
         .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00;-#,##0.00;#"), 2, true)});
    DescompuestoGrid->addColumn({.name = QStringLiteral("TOTALCLC"),
                                 .field = QStringLiteral("TOTALCLC"),
                                 .width = 80,
                                 .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true)});
    // The codes of an imported base run long: their column takes what each level's lines need.
    DescompuestoGrid->keepColumnFittedToContents(QStringLiteral("CODIGO"), 90, 220);
    // Only a line with a decomposition of its own has a button; it opens the next level here.
    DescompuestoGrid->canExpandRow = [this](int fila) {
        return esAuxiliar(DescompuestoGrid->value(fila, QStringLiteral("TIPO")));
    };
    DescompuestoGrid->beforeExpand = [this](int fila) {
        // The next level follows the current line of this dataset, so the cursor must be on the
        // clicked row before going down, or the lines of another component would be shown.
        if (db::Dataset *d = DescompuestoGrid->dataset())
            d->moveTo(fila);
        Ir_Nivel_Descompuesto(m_nivel + 1);
        return false;
    };
    connect(DescompuestoGrid, &ui::DataGrid::rowDoubleClicked, this, [this](int fila, const QString &) {
        if (esAuxiliar(DescompuestoGrid->value(fila, QStringLiteral("TIPO"))))
            Ir_Nivel_Descompuesto(m_nivel + 1);
    });
    // The boxes are placed by hand under no layout, so they have to be moved whenever the columns
    // change.
    connect(DescompuestoGrid, &ui::DataGrid::columnGeometryChanged, this, &TVistaDescompuesto::alinearCajasNivel);

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(2);
    columna->addWidget(TitleDetailPnl);
    columna->addWidget(PanelLevel);
    columna->addWidget(DescompuestoGrid, 1);
}

void TVistaDescompuesto::retraducir()
{
    DescompuestoGrid->setColumnCaption(QStringLiteral("TIPO"), QStringLiteral(" "));
    DescompuestoGrid->setColumnCaption(QStringLiteral("CODIGO"), tr("Código"));
    DescompuestoGrid->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    DescompuestoGrid->setColumnCaption(QStringLiteral("RESUMEN"),
                                       tr("Descripción de materiales, mano de obra y maquinaria"));
    DescompuestoGrid->setColumnCaption(QStringLiteral("RENDIMIENTO"), tr("Rendto"));
    DescompuestoGrid->setColumnCaption(QStringLiteral("PRECIO"), tr("Precio Ud."));
    DescompuestoGrid->setColumnCaption(QStringLiteral("FACTOR"), tr("% C"));
    DescompuestoGrid->setColumnCaption(QStringLiteral("TOTALCLC"), tr("Total"));
}

// Both titles are kept because the level can change later: Mostrar_Nivel_Descompuesto puts the
// first on level 1 and the second on the levels below it.
void TVistaDescompuesto::Fijar_Titulos(const QString &nivel1, const QString &inferiores)
{
    m_titulo1 = nivel1;
    m_titulos = inferiores;
    TitleDetailPnl->setText(m_nivel > 1 ? m_titulos : m_titulo1);
}

// The two chains are indexed differently: level 3 is tamem[3] when evaluated lines are in use and
// taDescompuesto[2] otherwise. A level outside 1 to Niveles gives nullptr.
db::Dataset *TVistaDescompuesto::Tabla(int nivel) const
{
    // A negative level wraps round in this cast, but the range check returns before the index is
    // used.
    const auto i = static_cast<std::size_t>(nivel);
    if (nivel < 1 || nivel > Niveles)
        return nullptr;
    if (m_evaluado)
        return tamem[i];
    return taDescompuesto[i - 1];
}

// A non-null `desglose` takes level 1 over from both chains, and a null one gives it back.
// `abierta` decides whether the stored table of level 1 may be open.
void TVistaDescompuesto::Enlazar(bool abierta, db::Dataset *desglose)
{
    m_abierta = abierta;
    m_desglose = desglose;
    mostrarNivelUno();
}

void TVistaDescompuesto::mostrarNivelUno()
{
    // With a dataset of the caller's on level 1 the grid no longer shows the stored table, so that
    // one is closed.
    if (m_desglose) {
        DescompuestoGrid->setColumnVisible(QStringLiteral("FACTOR"), true);
        DescompuestoGrid->setDataset(m_desglose);
        sinFallos([&] { taDescompuesto[0]->close(); });
        return;
    }
    DescompuestoGrid->setColumnVisible(QStringLiteral("FACTOR"), false);
    // Enlazar can lead here while a deeper level is on show; the grid then keeps its dataset and
    // only the table of level 1 is opened or closed.
    if (m_nivel == 1)
        DescompuestoGrid->setDataset(Tabla(1));
    db::TableDataset *uno = taDescompuesto[0];
    sinFallos([&] {
        // The stored table is needed only while the view is linked as open and evaluated lines are
        // not in use. One already active is left as it is.
        if (m_abierta && !m_evaluado) {
            if (!uno->isActive())
                uno->open();
        } else {
            uno->close();
        }
    });
}

void TVistaDescompuesto::Cerrar()
{
    // Closes from the deepest level up, so no table stays open under a closed master. Each close
    // has its own guard, so one failure does not keep the others open. The memory datasets are not
    // touched.
    for (auto it = taDescompuesto.rbegin(); it != taDescompuesto.rend(); ++it)
        sinFallos([&] { (*it)->close(); });
}

void TVistaDescompuesto::Evaluar_Parametrica(QWidget &ventana, const QString &campoDescripcion,
                                             const QString &textoProgreso, EvaluacionParametrica &e)
{
    // The flag in `e` also stops a second evaluation from starting while one is running.
    if (!m_items.isActive() || m_items.isEmpty() || e.ejecutando)
        return;
    e.ejecutando = true;
    {
        // The destructor clears the flag even if the evaluation throws. The block ends before the
        // lines are loaded, because the level display waits while an evaluation runs.
        struct Fin {
            EvaluacionParametrica &e;
            ~Fin() { e.ejecutando = false; }
        } fin{e};
        const ItemParametrico item{m_items.field("IDBD").asInt(), m_items.field("CODIGO").asString(),
                                   m_items.field("UNIDAD").asString(), m_items.field(campoDescripcion).asString(),
                                   m_items.field("PARAMETRICA").asString()};
        Evaluar_Item_Parametrico(ventana, m_conexion, item, textoProgreso, e);
    }
    // An evaluation without lines (a direct price) must not show those of an earlier one.
    Cargar_Descompuesto_Evaluado(e.lineas, e.base, e.codigo);
}

QSplitter *TVistaDescompuesto::Montar_Pagina(QWidget &pagina, ui::DataGrid &grid, TVistaDescompuesto &vista)
{
    auto *division = new QSplitter(Qt::Vertical, &pagina);
    division->setObjectName(QStringLiteral("Splitter2"));
    division->addWidget(&grid);
    division->addWidget(&vista);
    division->setStretchFactor(0, 1);
    division->setStretchFactor(1, 1);
    // Dragging the divider changes the height of the upper grid and could leave its current row
    // out of view, so it is scrolled back.
    QObject::connect(division, &QSplitter::splitterMoved, &grid, [&grid] {
        if (db::Dataset *d = grid.dataset(); d && d->isActive())
            grid.scrollToRow(d->currentRow());
    });
    auto *columna = new QVBoxLayout(&pagina);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(division);
    return division;
}

void TVistaDescompuesto::Ir_Nivel_Descompuesto(int nivel)
{
    // Callers need not check the limits: a double click on the deepest level asks for Niveles + 1
    // and is simply ignored.
    if (nivel < 1 || nivel > Niveles || nivel == m_nivel)
        return;
    m_nivel = nivel;
    Mostrar_Nivel_Descompuesto();
}

// Switches between the stored and the evaluated chain. A real change goes back to level 1, since
// the level reached in one chain means nothing in the other; asking for the chain already in use
// keeps the user's level.
void TVistaDescompuesto::Usar_Descompuesto_Evaluado(bool evaluado)
{
    if (evaluado == m_evaluado)
        return;
    m_evaluado = evaluado;
    m_nivel = 1;
    Mostrar_Nivel_Descompuesto();
}

void TVistaDescompuesto::Mostrar_Nivel_Descompuesto()
{
    // `ocupado` is an optional callback. When it holds the display back, m_nivel and m_evaluado
    // already have their new values, and the next call shows them.
    if (ocupado && ocupado())
        return;
    sinFallos([&] {
        if (m_nivel == 1) {
            TitleDetailPnl->setText(m_titulo1);
            // Index 0 is left out because mostrarNivelUno decides whether the table of level 1
            // stays open.
            for (int i = Niveles - 1; i >= 1; --i)
                taDescompuesto[static_cast<std::size_t>(i)]->close();
            PanelLevel->setVisible(false);
            mostrarNivelUno();
            return;
        }
        TitleDetailPnl->setText(m_titulos);
        // Button i leads to level i + 1, so only those leading above the current level are shown:
        // on level 3 the first two, for levels 1 and 2; on level 5 all four.
        for (int i = 0; i < 4; ++i)
            botonesNivel[static_cast<std::size_t>(i)]->setVisible(i == 0 || m_nivel >= i + 2);
        // Only the stored chain is opened and closed by level; the memory datasets stay open. On
        // level 3, indexes from 3 up are closed, deepest first, and then 1 and 2 are opened,
        // master before detail. A level already open is not reopened, as its current line is the
        // parent of what is shown below.
        if (!m_evaluado) {
            for (int i = Niveles - 1; i >= m_nivel; --i)
                taDescompuesto[static_cast<std::size_t>(i)]->close();
            for (int i = 1; i < m_nivel; ++i)
                if (!taDescompuesto[static_cast<std::size_t>(i)]->isActive())
                    taDescompuesto[static_cast<std::size_t>(i)]->open();
        }
        DescompuestoGrid->setDataset(Tabla(m_nivel));
        fijarCajasNivel();
        // The strip must be shown before the boxes are aligned, because alinearCajasNivel does
        // nothing while it is hidden.
        PanelLevel->setVisible(true);
        alinearCajasNivel();
    });
}

// Turns the text lines into rows and loads the same full set into each memory dataset; the link on
// IDBD and CODIGOPADRE then narrows each level to the children of its parent's current line. The
// lines must come in walk order, each parent before its children.
void TVistaDescompuesto::Cargar_Descompuesto_Evaluado(const QStringList &lineas, int base, const QString &codigo)
{
    // Each line's parent is the last line of the level above it; below the deepest level shown
    // a line has none (it is handed over, not shown).
    std::vector<std::array<QVariant, NumCampos>> filas;
    filas.reserve(static_cast<std::size_t>(lineas.size()));
    // Slot n holds the last code seen on level n, and slot 0 the item itself. For item P and lines
    // A (level 1), B (level 2) and C (level 1), the parents come out as P, A and P.
    std::array<QString, Niveles + 1> ultimo;
    ultimo[0] = codigo;
    for (const QString &texto : lineas) {
        const LineaDescompuesto l = LineaDescompuesto::leer(texto);
        // This test also keeps the level from indexing outside `ultimo`.
        const bool mostrada = l.nivel >= 1 && l.nivel <= Niveles;
        // Positions 4, 5, 9 and 11 (TEXTO, DESCRIPCION, FACTOR, PARAMETRICA) are not filled and
        // stay null.
        std::array<QVariant, NumCampos> f;
        f[0] = base;
        f[1] = l.codigo;
        f[2] = mostrada ? QVariant(ultimo[static_cast<std::size_t>(l.nivel - 1)]) : QVariant();
        f[3] = l.resumen;
        f[6] = l.unidad;
        f[7] = l.precio;
        f[8] = l.tipo;
        f[10] = l.rendimiento;
        if (mostrada)
            ultimo[static_cast<std::size_t>(l.nivel)] = l.codigo;
        filas.push_back(f);
    }
    // Holds back the grid's signals until this function returns, so the boxes are not realigned
    // for each dataset being reloaded. The refresh at the end aligns them by a direct call.
    const QSignalBlocker quieto(DescompuestoGrid);
    for (db::MemDataset *t : tamem) {
        // The counter starts again for each dataset, so each one reads all the rows. The callback
        // holds references to it and to `filas`, so open() has to take the rows within this same
        // pass of the loop.
        std::size_t siguiente = 0;
        t->close();
        t->setOpeningRows([&filas, &siguiente](QVariant *fila) {
            if (siguiente >= filas.size())
                return false;
            std::copy(filas[siguiente].begin(), filas[siguiente].end(), fila);
            ++siguiente;
            return true;
        });
        t->open();
    }
    // With the stored chain on show nothing is redrawn; the rows wait until
    // Usar_Descompuesto_Evaluado(true).
    if (m_evaluado)
        Mostrar_Nivel_Descompuesto();
}

void TVistaDescompuesto::fijarCajasNivel()
{
    // The boxes describe the line whose components the grid lists, which is the current one a
    // level up. This is called from level 2 on, so that level exists; if its dataset is closed or
    // empty the boxes are blanked.
    db::Dataset *padre = Tabla(m_nivel - 1);
    const bool hay = padre && padre->isActive() && !padre->isEmpty();
    for (int i = 0; i < 6; ++i) {
        QString texto;
        if (hay) {
            const QString campo = QString::fromLatin1(ColumnasCajas[i]);
            const QVariant v = padre->field(campo).value();
            // The same formats as the grid's columns: four decimals for RENDIMIENTO and PRECIO,
            // two for TOTALCLC.
            if (i == 3 || i == 4)
                texto = ui::formatWithMask(v.toDouble(), u",0.0000");
            else if (i == 5)
                texto = ui::formatWithMask(v.toDouble(), u",0.00;-,0.00");
            else
                texto = v.toString();
        }
        cajasNivel[static_cast<std::size_t>(i)]->setText(texto);
    }
}

void TVistaDescompuesto::alinearCajasNivel()
{
    // Nothing is lost by skipping a hidden strip, since Mostrar_Nivel_Descompuesto aligns the
    // boxes again once it shows it.
    if (!PanelLevel->isVisible())
        return;
    QStringList columnas;
    for (const char *c : ColumnasCajas)
        columnas << QString::fromLatin1(c);
    Alinear_Cajas_Nivel(*DescompuestoGrid, {cajasNivel.begin(), cajasNivel.end()}, columnas);
}

// Builds the strip hidden and hands its buttons and boxes back through the two arrays. `vista`
// becomes the event filter of the strip and of each box, so double clicks on them must be handled
// in its eventFilter.
QWidget *Construir_Tira_Nivel(QWidget &vista, std::array<QPushButton *, 4> &botones, std::array<QLineEdit *, 6> &cajas,
                              const std::function<void(int)> &irNivel)
{
    auto *tira = new QWidget(&vista);
    tira->setObjectName(QStringLiteral("PanelLevel"));
    auto *fila = new QHBoxLayout;
    fila->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QStringLiteral("-"), tira);
        b->setObjectName(QStringLiteral("ButtonLevel%1").arg(i + 2));
        b->setFixedWidth(28);
        b->setAutoDefault(false);
        // The function is captured by copy because the reference may be gone by the time of a
        // click. The button named ButtonLevel2 leads to level 1, ButtonLevel3 to level 2 and so
        // on.
        QObject::connect(b, &QPushButton::clicked, &vista, [irNivel, i] { irNivel(i + 1); });
        fila->addWidget(b);
        botones[static_cast<std::size_t>(i)] = b;
    }
    fila->addStretch(1);
    // This row has no layout: Alinear_Cajas_Nivel sets each box's geometry, which is why the row
    // needs the fixed height given below.
    auto *filaCajas = new QWidget(tira);
    filaCajas->setObjectName(QStringLiteral("filaCajas"));
    const char *nombresCajas[6] = {"cxDBCODIGO", "cxDBUNIDAD", "cxDBDESC", "cxDBRENDTO", "cxDBPRECIO", "cxDBTOTAL"};
    for (int i = 0; i < 6; ++i) {
        auto *e = new QLineEdit(filaCajas);
        e->setObjectName(QString::fromLatin1(nombresCajas[i]));
        e->setReadOnly(true);
        // The last three boxes hold numbers and are aligned to the right.
        if (i >= 3)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A line edit handles double clicks itself to select text, so a filter on the strip alone
        // would not see those made on a box.
        e->installEventFilter(&vista);
        cajas[static_cast<std::size_t>(i)] = e;
    }
    filaCajas->setFixedHeight(cajas[0]->sizeHint().height());
    auto *panel = new QVBoxLayout(tira);
    panel->setContentsMargins(0, 2, 0, 2);
    panel->setSpacing(2);
    panel->addLayout(fila);
    panel->addWidget(filaCajas);
    tira->installEventFilter(&vista);
    tira->setVisible(false);
    return tira;
}

// Puts each box under the header of the column with the same position in `columnas`; the shorter
// list sets how many are placed. The boxes must share one parent, as the first one's parent is
// used for all.
void Alinear_Cajas_Nivel(const ui::DataGrid &grid, const QList<QLineEdit *> &cajas, const QStringList &columnas)
{
    if (cajas.isEmpty())
        return;
    QWidget *fila = cajas.first()->parentWidget();
    for (qsizetype i = 0; i < cajas.size() && i < columnas.size(); ++i) {
        const QRect r = grid.columnHeaderRect(columnas[i]);
        QLineEdit *caja = cajas[i];
        // An empty rectangle means there is no header to follow, so the box is hidden; it comes
        // back once the column has one.
        if (r.isEmpty()) {
            caja->hide();
            continue;
        }
        // The grid and the row of boxes are not parent and child, so the point goes through the
        // window that contains both. A header at x 22 in a grid placed at 200 is at 222 in the
        // window, and at 22 again in a row that also starts at 200.
        const QPoint izquierda = fila->mapFrom(grid.window(), grid.mapTo(grid.window(), r.topLeft()));
        caja->setGeometry(izquierda.x(), 0, r.width(), fila->height());
        caja->show();
    }
}

bool TVistaDescompuesto::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click on the strip or on one of its boxes goes up one level. The event is consumed,
    // so the box does not also select its text.
    if (evento->type() == QEvent::MouseButtonDblClick
        && (objeto == PanelLevel || std::find(cajasNivel.begin(), cajasNivel.end(), objeto) != cajasNivel.end())) {
        Ir_Nivel_Descompuesto(m_nivel - 1);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace kuvo::pricedb
