/*
 * Shows and edits the breakdown rows (REN_MATER) of the current budget line, level by level, next
 * to the line's own figures. One dataset per level is chained master to detail; a single grid
 * shows the table of m_nivel, and below level 1 a strip repeats the parent row. A row edited in
 * the grid opens a transaction level in beforePost, and afterPost recalculates the ancestors and
 * the line, then commits or rolls back. Rows added or removed with the toolbar run the same
 * recalculation inside cambiarDescompuesto. Both routes end in releerNiveles, which reads the
 * tables again. m_escribiendo marks a transaction level left open by a grid edit, and
 * m_recalculando keeps the panel's own writes and refreshes from starting the cycle again.
 */
#include "budgets_quick_fiebdc/fiebdc/tpaneldescompuesto.h"

#include "budgets/editor/tfrm_rendimiento.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "platform/db/batchinsert.h"
#include "platform/db/dberror.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/money.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "pricedb/arbolmanoobra/arbolmanoobra.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/descomposicion/vistadescompuesto.h"
#include "pricedb/desglose/lineadescompuesto.h"
#include "pricedb/dialogos/tptofiebdcguardaroperfrm.h"
#include "pricedb/operaciones/avisosbaseprecios.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kuvo::budgets_quick_fiebdc {

namespace {

// These values are stored in TIPO, and the tables are sorted by TIPO first, so the numbers also
// fix the order of the rows on screen. Insertar_Medios_Auxiliares depends on kTipoMedios being the
// highest of them: it looks for that row with last().
constexpr int kTipoSinClase = 0;
constexpr int kTipoManoObra = 10;
constexpr int kTipoMaquinaria = 20;
constexpr int kTipoMaterial = 30;
constexpr int kTipoAuxiliar = 35;
constexpr int kTipoMedios = 40;

const QString kClaveVisible = QStringLiteral("Rend List Visible FIEBDC");

// The boxes of the level strip repeat these columns of the parent row.
const char *const ColumnasCajas[6] = {"CODIGOFIEBDC", "UNIDAD", "DESCRIP", "RENDTO", "PRECIO", "TOTALCLC"};

// Yields and unit costs show four decimals. A price shows two and up to two more when it has them,
// so 12.5 reads 12.50 and 12.3456 is shown whole.
const QString MascaraRendto = QStringLiteral("#,##0.0000");
const QString MascaraPrecio = QStringLiteral("#,##0.00##");
const QString MascaraDinero = QStringLiteral("#,##0.00");

// Runs f and swallows whatever it throws, without a message. A throw skips the rest of that lambda
// only, so the caller goes on: use it for steps whose failure must not stop what follows, such as
// a rollback or the closing of a table.
template <typename F>
void sinFallos(F &&f)
{
    try {
        f();
    } catch (...) {
    }
}

QString texto(const QString &t, int largo)
{
    return t.left(largo);
}

} // namespace

// The order matters: retraducir writes on controls that crearControles has built, and mostrarNivel
// binds the grid to the tables made by crearDatasets.
TPanelDescompuesto::TPanelDescompuesto(core::TDBKUVO &core, TPresupFIEBDCDm &fiebdc, QWidget *parent)
    : QWidget(parent), m_core(core), m_fiebdc(fiebdc), m_lineas(fiebdc.PartidesProjecteTb())
{
    setObjectName(QStringLiteral("PanelDescompuesto"));
    crearDatasets();
    crearControles();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    // The editor opens with the panel expanded: true is stored before it is read.
    sinFallos([] { core::EscribirRegistroLogico(core::ClaveRegistroPrograma, kClaveVisible, true); });
    // If the read fails, m_expandido keeps the value it was declared with.
    sinFallos([this] { m_expandido = core::LeerRegistroLogicoDefecto(core::ClaveRegistroPrograma, kClaveVisible, true); });
    sinFallos([this] {
        if (m_lineas.isActive())
            taDescompuesto[0]->open();
    });
    mostrarNivel();
    Mostrar_Cifras();
}

// A transaction level still open from a half-finished grid edit is rolled back before anything
// else is torn down.
TPanelDescompuesto::~TPanelDescompuesto()
{
    descartarEscritura();
    // The grid goes before the tables it shows; the tables deepest first.
    delete DescompuestoGrid;
    DescompuestoGrid = nullptr;
    // The guard is inside the loop, so a table that fails to cancel or close does not keep the
    // others from being closed.
    for (auto it = taDescompuesto.rbegin(); it != taDescompuesto.rend(); ++it)
        sinFallos([&] {
            (*it)->cancel();
            (*it)->close();
        });
}

// ------------------------------------------------------------------------- building

void TPanelDescompuesto::crearDatasets()
{
    // Level 1 hangs from the budget line and each further level from the table above it, so moving
    // the row of one level changes what all the deeper ones show. A child stores its parent's
    // NUMREG2MAESTRO in its own NUMREG2DETALLE; NUMREG2 is the number of the budget line on every
    // level.
    db::Connection &c = m_core.dbKuvoConst2();
    db::Dataset *maestro = &m_lineas;
    for (int i = 0; i < Niveles; ++i) {
        auto *t = new db::KeylessDataset(c, QStringLiteral("REN_MATER"), this);
        t->setObjectName(QStringLiteral("taDescompuesto%1").arg(i + 1));
        // With TIPO leading, the auxiliary means (40) come after every other type defined here.
        t->setOrder(QStringLiteral("TIPO;CODIGOFIEBDC"));
        t->addCalculatedField(QStringLiteral("TOTALCLC"), db::FieldType::Float);
        // TOTALCLC is worked out for display and follows the row while it is edited; the stored
        // TOTAL is set from the same product only when the row is posted. A price of 18.40 and a
        // yield of 0.25 give 4.60 in both.
        t->onCalcFields = [](db::Dataset &d) {
            d.field("TOTALCLC").setValue(d.field("PRECIO").asDouble() * d.field("RENDTO").asDouble());
        };
        if (i == 0)
            t->setMaster(maestro, QStringLiteral("idProyect;NUMREG"), QStringLiteral("IDPROYECT;NUMREG"));
        else
            t->setMaster(maestro, QStringLiteral("IDPROYECT;NUMREG2;NUMREG2MAESTRO"),
                         QStringLiteral("IDPROYECT;NUMREG2;NUMREG2DETALLE"));
        // Copied for the afterPost lambda, which runs long after the loop variable is gone.
        const int nivel = i + 1;
        t->beforePost = [this](db::Dataset &d) {
            // TOTAL is filled in before antesDeEscribir opens the transaction level, so it is
            // written with the row. antesDeEscribir may throw Abort, which stops the post.
            d.field("TOTAL").setValue(QVariant::fromValue(
                Money::fromDouble(d.field("PRECIO").asDouble() * d.field("RENDTO").asDouble())));
            antesDeEscribir(d);
        };
        // Level 1 rows have no parent row, so 0 is passed for them; deeper ones pass the number of
        // the row they hang from.
        t->afterPost = [this, nivel](db::Dataset &d) {
            trasEscribir(d, nivel, nivel > 1 ? d.field("NUMREG2DETALLE").asInt() : 0);
        };
        taDescompuesto[static_cast<std::size_t>(i)] = t;
        maestro = t;
    }
}

void TPanelDescompuesto::crearControles()
{
    const auto imagen = [](int i) { return core::TDBKUVO::Imagenes().icono(i); };

    BarraDescompuesto = new QToolBar(this);
    BarraDescompuesto->setObjectName(QStringLiteral("BarraDescompuesto"));
    BarraDescompuesto->setIconSize(QSize(16, 16));
    // Builds a toolbar action whose trigger goes through accion, which blocks a second action
    // while one runs and reports its exceptions. The method pointer is captured by value because
    // the connection outlives this call.
    const auto accionDe = [this](const char *nombre, int dibujo, auto metodo) {
        auto *a = new QAction(core::TDBKUVO::Imagenes().icono(dibujo), QString(), this);
        a->setObjectName(QLatin1String(nombre));
        connect(a, &QAction::triggered, this, [this, metodo] { accion([this, metodo] { (this->*metodo)(); }); });
        BarraDescompuesto->addAction(a);
        return a;
    };
    PtoFIEBDCInsertMo = accionDe("PtoFIEBDCInsertMo", core::imagen::ManoObra, &TPanelDescompuesto::Insertar_Mano_Obra);
    PtoFIEBDCInsertMat = accionDe("PtoFIEBDCInsertMat", core::imagen::Material, &TPanelDescompuesto::Insertar_Material);
    PtoFIEBDCInsertAuxObra
        = accionDe("PtoFIEBDCInsertAuxObra", core::imagen::FilaUsuario, &TPanelDescompuesto::Insertar_Auxiliar_Obra);
    PtoFIEBDCInsertMedAux
        = accionDe("PtoFIEBDCInsertMedAux", core::imagen::Porcentaje, &TPanelDescompuesto::Insertar_Medios_Auxiliares);
    BarraDescompuesto->addSeparator();
    PtoFIEBDCElimDesc = new QAction(QIcon::fromTheme(QStringLiteral("edit-delete")), QString(), this);
    PtoFIEBDCElimDesc->setObjectName(QStringLiteral("PtoFIEBDCElimDesc"));
    connect(PtoFIEBDCElimDesc, &QAction::triggered, this, [this] { accion([this] { Eliminar_Fila(); }); });
    BarraDescompuesto->addAction(PtoFIEBDCElimDesc);

    TitleDetailPnl = new QLabel(this);
    TitleDetailPnl->setObjectName(QStringLiteral("TitleDetailPnl"));
    TitleDetailPnl->setAlignment(Qt::AlignCenter);
    QFont negrita = TitleDetailPnl->font();
    negrita.setBold(true);
    TitleDetailPnl->setFont(negrita);
    DetalleBtn = new QToolButton(this);
    DetalleBtn->setObjectName(QStringLiteral("DetalleBtn"));
    DetalleBtn->setAutoRaise(true);
    connect(DetalleBtn, &QToolButton::clicked, this, [this] { Expandir(!m_expandido); });
    auto *cabecera = new QHBoxLayout;
    cabecera->setContentsMargins(0, 0, 0, 0);
    cabecera->addWidget(BarraDescompuesto);
    cabecera->addWidget(TitleDetailPnl, 1);
    cabecera->addWidget(DetalleBtn);

    // The level strip: the way back up, and the parent row over the columns it matches.
    PanelLevel = pricedb::Construir_Tira_Nivel(*this, botonesNivel, cajasNivel, [this](int nivel) { Cambiar_Nivel(nivel); });

    DescompuestoGrid = new ui::DataGrid(this);
    DescompuestoGrid->setObjectName(QStringLiteral("DescompuestoGrid"));
    DescompuestoGrid->setSelection(ui::DataGrid::Selection::Cell);
    DescompuestoGrid->setBandHeadersVisible(false);
    DescompuestoGrid->setFitToWidth(true);
    DescompuestoGrid->setGridLinesVisible(true);
    // Rows come and go through the toolbar, whose methods number them, ask for confirmation and
    // recalculate the line; the grid's own keys would go round all that.
    DescompuestoGrid->setInsertDeleteKeysIgnored(true);
    DescompuestoGrid->addBand({.name = QStringLiteral("Descompuesto")});
    QList<ui::ImageComboEditor::Item> tipos;
    // Type 0 has no picture of its own and shares the one for labour.
    for (const auto &[tipo, dibujo] : {std::pair{kTipoSinClase, core::imagen::ManoObra},
                                       std::pair{kTipoManoObra, core::imagen::ManoObra},
                                       std::pair{kTipoMaquinaria, core::imagen::Maquinaria},
                                       std::pair{kTipoMaterial, core::imagen::Material}})
        tipos.append({tipo, imagen(dibujo), QString()});
    // The two types whose price is worked out from other rows are listed without a picture.
    tipos.append({kTipoAuxiliar, QIcon(), QString()});
    tipos.append({kTipoMedios, QIcon(), QString()});
    // The column takes the name of its field, so the same string finds it in the grid and in the
    // dataset. A column that is not editable cannot take the focus either, which leaves the
    // keyboard moving between yield and price.
    const auto columna = [this](const char *campo, int ancho, std::shared_ptr<const ui::ColumnEditor> editor = {},
                                bool editable = false) {
        DescompuestoGrid->addColumn({.name = QLatin1String(campo),
                                     .field = QLatin1String(campo),
                                     .width = ancho,
                                     .editable = editable,
                                     .focusable = editable,
                                     .editor = std::move(editor)});
    };
    columna("TIPO", 24, std::make_shared<ui::ImageComboEditor>(tipos));
    columna("CODIGOFIEBDC", 100);
    columna("UNIDAD", 40);
    columna("DESCRIP", 330);
    columna("RENDTO", 80, std::make_shared<ui::CurrencyEditor>(MascaraRendto, 4), true);
    columna("PRECIO", 80, std::make_shared<ui::CurrencyEditor>(MascaraPrecio, 4), true);
    columna("TOTALCLC", 85, std::make_shared<ui::CurrencyEditor>(MascaraDinero, 2, true));
    // The codes of an imported base run long: their column takes what the lines need.
    DescompuestoGrid->keepColumnFittedToContents(QStringLiteral("CODIGOFIEBDC"), 100, 220);
    // The price of an auxiliary item or of auxiliary means is worked out, never typed.
    DescompuestoGrid->cellAccess = [this](int fila, const ui::GridColumn &c) {
        if (c.name == QLatin1String("PRECIO")) {
            const int tipo = DescompuestoGrid->value(fila, QStringLiteral("TIPO")).toInt();
            if (tipo == kTipoAuxiliar || tipo == kTipoMedios)
                return ui::DataGrid::CellAccess::ReadOnly;
        }
        return ui::DataGrid::CellAccess::Edit;
    };
    // Only rows of type 35 open into a further level; the double click below applies the same
    // test.
    DescompuestoGrid->canExpandRow = [this](int fila) {
        const QVariant t = DescompuestoGrid->value(fila, QStringLiteral("TIPO"));
        return !t.isNull() && t.toInt() == kTipoAuxiliar;
    };
    // The next level shows the children of the current row of this one, so the cursor must be on
    // the expanded row before the level changes. It returns false because the grid switches to
    // another table instead of unfolding the row in place. On the deepest level Cambiar_Nivel
    // ignores the request.
    DescompuestoGrid->beforeExpand = [this](int fila) {
        if (db::Dataset *d = DescompuestoGrid->dataset())
            d->moveTo(fila);
        Cambiar_Nivel(m_nivel + 1);
        return false;
    };
    connect(DescompuestoGrid, &ui::DataGrid::rowDoubleClicked, this, [this](int fila, const QString &) {
        const QVariant t = DescompuestoGrid->value(fila, QStringLiteral("TIPO"));
        if (!t.isNull() && t.toInt() == kTipoAuxiliar)
            Cambiar_Nivel(m_nivel + 1);
    });
    connect(DescompuestoGrid, &ui::DataGrid::focusedRowChanged, this, [this] { Actualizar_Acciones(); });
    connect(DescompuestoGrid, &ui::DataGrid::columnGeometryChanged, this, &TPanelDescompuesto::alinearCajasNivel);
    // Receives what a write from the grid throws. The rollback has to come first: the error dialog
    // must not wait with a transaction level open, and releerNiveles does nothing while
    // m_escribiendo is set.
    DescompuestoGrid->onError = [this](const std::exception_ptr &e) {
        descartarEscritura();
        try {
            std::rethrow_exception(e);
        } catch (const std::exception &x) {
            core::MostrarMensajeError(QString::fromUtf8(x.what()));
        }
        releerNiveles(m_nivel, 0);
    };

    auto *desplazable = new QScrollArea(this);
    desplazable->setObjectName(QStringLiteral("DesplazableCifras"));
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    // No horizontal bar is needed because retraducir fixes the width to that of the figures plus
    // the vertical bar.
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelCifras = crearCifras();
    desplazable->setWidget(PanelCifras);

    auto *izquierda = new QVBoxLayout;
    izquierda->setContentsMargins(0, 0, 0, 0);
    izquierda->setSpacing(1);
    izquierda->addWidget(PanelLevel);
    izquierda->addWidget(DescompuestoGrid, 1);
    auto *cuerpo = new QHBoxLayout;
    cuerpo->setContentsMargins(0, 0, 0, 0);
    cuerpo->setSpacing(4);
    cuerpo->addLayout(izquierda, 1);
    cuerpo->addWidget(desplazable);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(2, 2, 2, 2);
    todo->setSpacing(2);
    todo->addLayout(cabecera);
    todo->addLayout(cuerpo, 1);
}

// Builds the labels and boxes and records them in two maps, m_cifras (field to label) and
// m_reguladores (box to field). Mostrar_Cifras fills everything by walking these maps, so a new
// figure needs only a row in the table below, as long as its name is a field Mostrar_Cifras can
// read.
QWidget *TPanelDescompuesto::crearCifras()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelCifras"));
    auto *rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(2, 2, 2, 2);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(1);
    const auto cifra = [this, panel](const QString &campo) {
        auto *l = new QLabel(panel);
        l->setObjectName(QStringLiteral("lb") + campo);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(80);
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::ToolTipBase);
        l->setForegroundRole(QPalette::ToolTipText);
        // The key is the field the figure is read from, and a map holds each key once. That is why
        // the second label for PreuOpe is entered as PreuOpe2 and turned back into PreuOpe when it
        // is filled.
        m_cifras.insert(campo, l);
        return l;
    };
    const auto caja = [this, panel](const QString &campo) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QStringLiteral("ed") + campo);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedWidth(56);
        m_reguladores.insert(e, campo);
        // This signal can also arrive when the box merely loses the focus, so regulador checks for
        // itself whether the text was modified.
        connect(e, &QLineEdit::editingFinished, this, [this, e, campo] { regulador(e, campo); });
        return e;
    };
    // Two blocks side by side: the line's money, then its regulated unit costs.
    struct Renglon {
        const char *etiqueta;
        const char *medio; // a regulator ("ed"), a project percentage ("PC_") or nothing
        const char *campo;
    };
    const Renglon renglones[] = {
        {"lbOperacion", nullptr, "PreuOpe"},          {"lbBReg", "edTpcCRBfo", "BfoReg"},
        {"lbTCoste", nullptr, "CostOperTotal"},       {"lbBInd", "PC_BFO", "BfoIndustrial"},
        {"lbGtosGrles", "PC_GG", "GGenerales"},       {"lbTPresupto", nullptr, "PresptoOperacio"},
        {"lbMoCR", "edTpcCRMO", "CostUdMoReg"},       {"lbMatCR", "edTpcCRMAT", "CostUdMatReg"},
        {"lbMaqCR", "edTpcCRMAQ", "CostUdMaqReg"},    {"lbMedAux", nullptr, "CostUdMedAux"},
        {"lbPrecioUd", nullptr, "PreuOpeUd"},         {"lbPrecioTotal", nullptr, "PreuOpe2"},
    };
    // Entries fill two blocks of six rows, four grid columns apart: label, regulator or
    // percentage, figure, gap. Entry 8 (lbMaqCR) lands on row 8 % 6 = 2 with its label in column
    // (8 / 6) * 4 = 4, its box in column 5 and its figure in column 6.
    int i = 0;
    for (const Renglon &r : renglones) {
        const int fila = i % 6;
        const int col = (i / 6) * 4;
        auto *l = new QLabel(panel);
        l->setObjectName(QLatin1String(r.etiqueta));
        rejilla->addWidget(l, fila, col);
        if (r.medio) {
            const QString medio = QLatin1String(r.medio);
            // The first two letters decide the control: "edTpcCRBfo" becomes a box on the field
            // TpcCRBfo, and caja puts the "ed" back in the object name. A "PC_" name is kept
            // whole, since it is the project's field.
            if (medio.startsWith(QLatin1String("ed")))
                rejilla->addWidget(caja(medio.mid(2)), fila, col + 1);
            else
                rejilla->addWidget(cifra(medio), fila, col + 1);
        }
        rejilla->addWidget(cifra(QLatin1String(r.campo)), fila, col + 2);
        ++i;
    }
    for (const char *n : {"PC_BFO", "PC_GG"})
        m_cifras.value(QLatin1String(n))->setMinimumWidth(56);
    rejilla->setColumnMinimumWidth(3, 8);
    // Row 6 lies below the six used rows and takes the spare height, so the figures stay packed at
    // the top.
    rejilla->setRowStretch(6, 1);
    return panel;
}

// Besides a change of language, this runs from Expandir and mostrarNivel, because the button's
// arrow and tooltip depend on m_expandido and the title on m_nivel.
void TPanelDescompuesto::retraducir()
{
    DescompuestoGrid->setColumnCaption(QStringLiteral("TIPO"), QStringLiteral(" "));
    DescompuestoGrid->setColumnCaption(QStringLiteral("CODIGOFIEBDC"), tr("Código"));
    DescompuestoGrid->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    DescompuestoGrid->setColumnCaption(QStringLiteral("DESCRIP"),
                                       tr("Descripción de mano de obra, maquinaria y materiales"));
    DescompuestoGrid->setColumnCaption(QStringLiteral("RENDTO"), tr("Rendto"));
    DescompuestoGrid->setColumnCaption(QStringLiteral("PRECIO"), tr("Precio Ud."));
    DescompuestoGrid->setColumnCaption(QStringLiteral("TOTALCLC"), tr("Total"));
    PtoFIEBDCInsertMo->setText(tr("Mano de obra de la operación"));
    PtoFIEBDCInsertMat->setText(tr("Material de la operación"));
    PtoFIEBDCInsertAuxObra->setText(tr("Añadir auxiliar de obra a la operación"));
    PtoFIEBDCInsertMedAux->setText(tr("Medios auxiliares de la operación"));
    PtoFIEBDCElimDesc->setText(tr("Eliminar línea de descompuesto de la operación"));
    for (QAction *a : {PtoFIEBDCInsertMo, PtoFIEBDCInsertMat, PtoFIEBDCInsertAuxObra, PtoFIEBDCInsertMedAux,
                       PtoFIEBDCElimDesc})
        a->setToolTip(a->text());
    const std::pair<const char *, QString> etiquetas[] = {
        {"lbOperacion", tr("Operación")},          {"lbBReg", tr("%B.Reg.")},
        {"lbTCoste", tr("Total Coste")},           {"lbBInd", tr("%B.Ind.")},
        {"lbGtosGrles", tr("%Gtos. Grles.")},      {"lbTPresupto", tr("Total Presupto")},
        {"lbMoCR", tr("M.O.+ %CR")},               {"lbMatCR", tr("Mat. + %CR")},
        {"lbMaqCR", tr("Maq.+ %CR")},              {"lbMedAux", tr("%Med.Auxi.")},
        {"lbPrecioUd", tr("Precio Ud.")},          {"lbPrecioTotal", tr("Total")},
    };
    // Labels are found by object name, so the names here must match those in the table of
    // crearCifras; one that is not found is skipped silently.
    for (const auto &[nombre, textoEtiqueta] : etiquetas)
        if (auto *l = PanelCifras->findChild<QLabel *>(QLatin1String(nombre)))
            l->setText(textoEtiqueta);
    // The figures keep the width their texts need in this language; what is not tall enough scrolls.
    if (auto *a = findChild<QScrollArea *>(QStringLiteral("DesplazableCifras")))
        a->setFixedWidth(PanelCifras->sizeHint().width() + a->verticalScrollBar()->sizeHint().width());
    DetalleBtn->setToolTip(m_expandido ? tr("Esconder detalle de la operación") : tr("Mostrar detalle de la operación"));
    DetalleBtn->setArrowType(m_expandido ? Qt::DownArrow : Qt::UpArrow);
    TitleDetailPnl->setText(m_nivel > 1 ? tr("Descompuesto de la operación (Auxiliar de Obra)", "IDS_2001")
                                        : tr("Descompuesto de la operación", "IDS_2000"));
}

// ------------------------------------------------------------------------- state

db::KeylessDataset *TPanelDescompuesto::Tabla(int nivel) const
{
    // Levels count from 1 and the array from 0. A level out of range gives nullptr, as
    // Tabla(m_nivel - 1) does on level 1, so callers that may go past the ends have to test the
    // result.
    if (nivel < 1 || nivel > Niveles)
        return nullptr;
    return taDescompuesto[static_cast<std::size_t>(nivel - 1)];
}

int TPanelDescompuesto::Nivel() const
{
    return m_nivel;
}

bool TPanelDescompuesto::Expandido() const
{
    return m_expandido;
}

// Failing to store the choice does not stop the panel from folding or unfolding. retraducir comes
// last to turn the arrow and change the tooltip.
void TPanelDescompuesto::Expandir(bool expandido)
{
    m_expandido = expandido;
    sinFallos([expandido] { core::EscribirRegistroLogico(core::ClaveRegistroPrograma, kClaveVisible, expandido); });
    ajustarAltura();
    retraducir();
}

void TPanelDescompuesto::ajustarAltura()
{
    // Half of the window it stands in, followed as that window is resized.
    QWidget *ventana = window();
    // The panel may have been moved to another window since the last call, so the filter is taken
    // off the old one and put on the new one; otherwise the height would follow the wrong window.
    if (ventana != m_ventana) {
        if (m_ventana)
            m_ventana->removeEventFilter(this);
        // When the panel is itself the top window there is nothing to take half of, and m_ventana
        // stays null so that its height never depends on itself.
        m_ventana = ventana != this ? ventana : nullptr;
        if (m_ventana)
            m_ventana->installEventFilter(this);
    }
    // Folded, the height is AlturaPlegado. Expanded in a window 900 high it is 450, and in a very
    // low window it does not drop below AlturaPlegado.
    if (!m_expandido)
        setFixedHeight(AlturaPlegado);
    else if (m_ventana)
        setFixedHeight(std::max(AlturaPlegado, m_ventana->height() / 2));
    else {
        // Lifts the limits an earlier setFixedHeight may have left, so a panel standing alone can
        // be resized freely.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

// Both calls wait for this moment: the window around the panel may not be settled before it is
// shown, and alinearCajasNivel returns early while the strip is not visible.
void TPanelDescompuesto::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    ajustarAltura();
    alinearCajasNivel();
}

// Decides whether the breakdown may be changed. The table is checked for being open and having
// rows before any field is read, and a line with estaCertificat set is refused.
bool TPanelDescompuesto::esLineaEditable() const
{
    if (!m_lineas.isActive() || m_lineas.isEmpty())
        return false;
    return TPresupFIEBDCDm::Es_Linea_Presupuesto(m_lineas) && !m_lineas.field("estaCertificat").asBool();
}

// Sets the buttons and the grid from the line, the level and whether an action is running. It must
// run after each change to any of these, which is why accion clears m_enAccion before calling it.
void TPanelDescompuesto::Actualizar_Acciones()
{
    const bool linea = esLineaEditable() && !m_enAccion;
    db::Dataset *d = Tabla(m_nivel);
    const bool conFilas = d && d->isActive() && !d->isEmpty();
    PtoFIEBDCInsertMo->setEnabled(linea);
    PtoFIEBDCInsertMat->setEnabled(linea);
    // An auxiliary item needs a level below it for its own rows, so none can be added on the
    // deepest one.
    PtoFIEBDCInsertAuxObra->setEnabled(linea && m_nivel < Niveles);
    PtoFIEBDCInsertMedAux->setEnabled(linea);
    PtoFIEBDCElimDesc->setEnabled(linea && conFilas);
    // m_enAccion is left out here on purpose of the flow: Anadir_Fila puts the new row in edit
    // while its action is still running.
    DescompuestoGrid->setEditable(esLineaEditable());
}

// Goes back to level 1 for the line that is now current. Changes reported while the panel itself
// recalculates or reads again are ignored; otherwise its own refresh would throw the user out of
// the level being worked on.
void TPanelDescompuesto::Linea_Cambiada()
{
    if (m_recalculando)
        return;
    descartarEscritura();
    sinFallos([this] {
        if (m_lineas.isActive() && !taDescompuesto[0]->isActive())
            taDescompuesto[0]->open();
    });
    // A deeper level belongs to a parent row of the previous line, so it has no meaning for the
    // new one.
    m_nivel = 1;
    mostrarNivel();
    Mostrar_Cifras();
}

// Posts whatever row is in edit on any level, which runs the whole beforePost and afterPost cycle
// for it. A row that throws is cancelled and the error shown, but the caller is not told, so code
// that follows must check the state it needs.
void TPanelDescompuesto::Post_Pendientes()
{
    for (db::KeylessDataset *t : taDescompuesto) {
        if (!t->isEditing())
            continue;
        try {
            t->post();
        } catch (const std::exception &e) {
            // The rollback and the cancel come before the message, so no transaction level is left
            // open while the dialog waits.
            descartarEscritura();
            sinFallos([t] { t->cancel(); });
            core::MostrarMensajeError(QString::fromUtf8(e.what()));
        }
    }
}

// Reads level 1 again, or closes it if the lines table is closed. The deeper tables need no
// handling here: with m_nivel back at 1, mostrarNivel closes them.
void TPanelDescompuesto::Refrescar()
{
    sinFallos([this] {
        db::KeylessDataset *uno = taDescompuesto[0];
        if (!m_lineas.isActive()) {
            uno->close();
            return;
        }
        if (uno->isActive())
            uno->refresh();
        else
            uno->open();
    });
    m_nivel = 1;
    mostrarNivel();
    Mostrar_Cifras();
}

// A level out of range or already shown is ignored, so a double click on the strip or an expansion
// on the deepest level can pass m_nivel - 1 or m_nivel + 1 unchecked.
void TPanelDescompuesto::Cambiar_Nivel(int nivel)
{
    if (nivel < 1 || nivel > Niveles || nivel == m_nivel)
        return;
    // Pending edits are posted while m_nivel still names the old level, because the change closes
    // the tables below the new one and afterPost reads the levels again up to m_nivel.
    Post_Pendientes();
    m_nivel = nivel;
    mostrarNivel();
}

// Brings tables, grid and strip into line with m_nivel, which the caller has already set.
void TPanelDescompuesto::mostrarNivel()
{
    sinFallos([this] {
        // Closed from the deepest up and opened from the top down, so that a detail table is not
        // open without the master it hangs from.
        for (int i = Niveles; i > m_nivel; --i)
            Tabla(i)->close();
        if (m_lineas.isActive())
            for (int i = 1; i <= m_nivel; ++i)
                if (!Tabla(i)->isActive())
                    Tabla(i)->open();
    });
    retraducir();
    DescompuestoGrid->setDataset(Tabla(m_nivel));
    // Each button stands for one level above the current one: on level 3 the conditions 3 >= 2 and
    // 3 >= 3 hold and the first two show, while on level 1 none does.
    for (int i = 0; i < 4; ++i)
        botonesNivel[static_cast<std::size_t>(i)]->setVisible(m_nivel >= i + 2);
    PanelLevel->setVisible(m_nivel > 1);
    if (m_nivel > 1) {
        fijarCajasNivel();
        alinearCajasNivel();
    }
    Actualizar_Acciones();
}

// Fills the strip with the current row of the level above. With no such row the boxes are emptied,
// so that nothing from an earlier parent remains.
void TPanelDescompuesto::fijarCajasNivel()
{
    db::Dataset *padre = Tabla(m_nivel - 1);
    const bool hay = padre && padre->isActive() && !padre->isEmpty();
    // The parent's price is what the rows shown under it make, whatever it was stored with (an
    // item of a price base may bring its auxiliary items without one).
    double precio = 0;
    if (hay) {
        precio = padre->field("PRECIO").asDouble();
        // If the price cannot be worked out, the stored one read just above is shown.
        sinFallos([&] {
            precio = m_fiebdc.Precio_Auxiliar(padre->field("IDPROYECT").asInt(), padre->field("NUMREG2").asInt(),
                                              padre->field("NUMREG2MAESTRO").asInt(), m_nivel - 1, precio);
        });
    }
    // Positions 3, 4 and 5 are RENDTO, PRECIO and TOTALCLC in ColumnasCajas, so changing that
    // order means changing these branches. The total uses the recomputed price, not the row's
    // TOTALCLC: children worth 12.50 and a yield of 0.4 give 5.00 even if the parent was stored
    // with price 0.
    for (int i = 0; i < 6; ++i) {
        QString t;
        if (hay) {
            const QVariant v = padre->field(QLatin1String(ColumnasCajas[i])).value();
            if (i == 3)
                t = ui::formatWithMask(v.toDouble(), MascaraRendto);
            else if (i == 4)
                t = ui::formatWithMask(precio, MascaraPrecio);
            else if (i == 5)
                t = ui::formatWithMask(precio * padre->field("RENDTO").asDouble(), MascaraDinero);
            else
                t = v.toString();
        }
        cajasNivel[static_cast<std::size_t>(i)]->setText(t);
        // Moves the view to the start of the text, so a long description shows its beginning and
        // not its end.
        cajasNivel[static_cast<std::size_t>(i)]->setCursorPosition(0);
    }
}

void TPanelDescompuesto::alinearCajasNivel()
{
    // Skipping a hidden strip loses nothing: showEvent and mostrarNivel align it again when it
    // appears.
    if (!PanelLevel->isVisible())
        return;
    QStringList columnas;
    for (const char *c : ColumnasCajas)
        columnas << QLatin1String(c);
    pricedb::Alinear_Cajas_Nivel(*DescompuestoGrid, {cajasNivel.begin(), cajasNivel.end()}, columnas);
}

// Handles two things: a double click on the strip or one of its boxes goes up one level and is
// consumed, and a resize of the surrounding window adjusts the height but is passed on.
bool TPanelDescompuesto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick
        && (objeto == PanelLevel || std::find(cajasNivel.begin(), cajasNivel.end(), objeto) != cajasNivel.end())) {
        Cambiar_Nivel(m_nivel - 1);
        return true;
    }
    // While folded the height is fixed and does not follow the window.
    if (objeto == m_ventana && evento->type() == QEvent::Resize && m_expandido)
        setFixedHeight(std::max(AlturaPlegado, m_ventana->height() / 2));
    return QWidget::eventFilter(objeto, evento);
}

// ------------------------------------------------------------------------- the line's figures

void TPanelDescompuesto::Mostrar_Cifras()
{
    // Without a budget line the line's figures and boxes are blanked, but the PC_ percentages
    // still show, since they come from the project.
    const bool fila = m_lineas.isActive() && !m_lineas.isEmpty() && TPresupFIEBDCDm::Es_Linea_Presupuesto(m_lineas);
    const db::TableDataset &proyecto = m_core.perfilTb();
    for (auto it = m_cifras.cbegin(); it != m_cifras.cend(); ++it) {
        // PreuOpe2 is only the key of the second label; the value is in PreuOpe.
        QString campo = it.key();
        if (campo == QLatin1String("PreuOpe2"))
            campo = QStringLiteral("PreuOpe");
        QString t;
        if (campo.startsWith(QLatin1String("PC_"))) {
            if (proyecto.isActive() && !proyecto.isEmpty())
                t = ui::formatWithMask(proyecto.field(campo).asDouble(), MascaraDinero);
        } else if (fila) {
            // Unit figures get four decimals and amounts two: CostUdMoReg and PreuOpeUd fall in
            // the first group, CostOperTotal in the second.
            const bool porUnidad = campo.startsWith(QLatin1String("CostUd")) || campo == QLatin1String("PreuOpeUd");
            t = ui::formatWithMask(m_lineas.field(campo).asDouble(), porUnidad ? MascaraRendto : MascaraDinero);
        }
        it.value()->setText(t);
    }
    const bool editable = esLineaEditable();
    for (auto it = m_reguladores.cbegin(); it != m_reguladores.cend(); ++it) {
        it.key()->setEnabled(editable);
        // A box in which the user is typing is left alone, or a refresh arriving meanwhile would
        // wipe the unfinished text.
        if (it.key()->hasFocus() && it.key()->isModified())
            continue;
        it.key()->setText(fila ? ui::formatWithMask(m_lineas.field(it.value()).asDouble(), MascaraDinero) : QString());
        it.key()->setModified(false);
    }
}

// Takes a typed regulator into the line. The line is left in edit and not posted here; calculated
// fields are brought up to date so that Mostrar_Cifras can show the effect straight away. Text
// that is not valid writes nothing, and the stored value comes back.
void TPanelDescompuesto::regulador(QLineEdit *edit, const QString &campo)
{
    if (!edit->isModified() || !esLineaEditable())
        return;
    // Cleared before anything else for two reasons: an error dialog that takes the focus can fire
    // editingFinished again, and Mostrar_Cifras would not replace the text of a focused box still
    // marked as modified.
    edit->setModified(false);
    bool valido = true;
    const double valor = budgets::TFrm_Rendimiento::Valor_Regulador(edit->text(), &valido);
    if (valido) {
        try {
            if (!m_lineas.isEditing())
                m_lineas.edit();
            // The regulators of labour, materials and machinery move the unit price at once.
            m_lineas.field(campo).setValue(valor);
            m_lineas.calculateFields();
        } catch (const std::exception &e) {
            core::MostrarMensajeError(QString::fromUtf8(e.what()));
        }
    }
    Mostrar_Cifras();
}

// ------------------------------------------------------------------------- writing

void TPanelDescompuesto::antesDeEscribir(db::Dataset &)
{
    // Writes made during a recalculation already belong to the transaction of whoever started it,
    // and must not open a level of their own.
    if (m_recalculando)
        return;
    // A previous post that failed between beforePost and afterPost leaves its level open. It is
    // closed here, so that at most one is pending from grid edits.
    descartarEscritura();
    // The line's own pending edit goes first: the cascade rewrites its row.
    if (m_lineas.isEditing() && !m_lineas.post())
        throw db::Abort();
    // The row, its ancestors and the line are one change.
    m_core.dbKuvoConst2().beginLevel();
    // Set only once the level has been opened, so that descartarEscritura never rolls back one
    // that was not begun.
    m_escribiendo = true;
}

// Undoes the level opened by antesDeEscribir, and does nothing if there is none, so it may be
// called at any time. The flag is cleared first: a rollback that fails is not tried again, and
// releerNiveles can work afterwards.
void TPanelDescompuesto::descartarEscritura()
{
    if (!m_escribiendo)
        return;
    m_escribiendo = false;
    sinFallos([this] { m_core.dbKuvoConst2().rollbackLevel(); });
}

// Finishes what antesDeEscribir began: the row is already written, and the recalculation of its
// ancestors and the line decides whether all of it is kept. A false result or an exception undoes
// the row as well.
void TPanelDescompuesto::trasEscribir(db::Dataset &d, int nivel, int padre)
{
    if (!m_escribiendo)
        return;
    m_escribiendo = false;
    // The keys are taken now, before the recalculation and the re-read can move the dataset to
    // another row.
    const int maestro = d.field("NUMREG2MAESTRO").asInt();
    const int idProyect = d.field("IDPROYECT").asInt();
    const int numreg = d.field("NUMREG2").asInt();
    db::Connection &c = m_core.dbKuvoConst2();
    m_recalculando = true;
    bool hecho = false;
    try {
        hecho = m_fiebdc.Recalcular_Linea_Descompuesto(idProyect, nivel, padre, numreg);
        if (hecho)
            c.commitLevel();
        else
            c.rollbackLevel();
    } catch (const std::exception &e) {
        // Guarded because the connection may be what failed, and an exception here would hide the
        // first error.
        sinFallos([&c] { c.rollbackLevel(); });
        core::MostrarMensajeError(QString::fromUtf8(e.what()));
    }
    // Cleared before reading again, since releerNiveles sets and clears the same flag itself.
    m_recalculando = false;
    // What was written, or what is left after the change was undone, is read again.
    releerNiveles(nivel, maestro);
}

// Reads the line and the open levels again and returns each level to its row. maestro names the
// row to stand on in nivel, and 0 leaves every level where it was. It does nothing while a grid
// edit has its transaction level open.
void TPanelDescompuesto::releerNiveles(int nivel, int maestro)
{
    if (m_escribiendo)
        return;
    // Each open level keeps its row: found again by its number within the line.
    std::array<QVariant, Niveles> actual;
    // Row numbers are collected before any refresh, because refreshing one level moves those below
    // it. A row in edit is not remembered.
    for (int i = 1; i <= Niveles; ++i) {
        db::Dataset *t = Tabla(i);
        if (t->isActive() && !t->isEmpty() && !t->isEditing())
            actual[static_cast<std::size_t>(i - 1)] = t->field("NUMREG2MAESTRO").value();
    }
    // After row 14 is added on level 2, level 1 goes back to the parent it had and level 2 goes to
    // 14.
    if (nivel >= 1 && nivel <= Niveles && maestro > 0)
        actual[static_cast<std::size_t>(nivel - 1)] = maestro;
    m_recalculando = true;
    // A line in edit is not refreshed, which would lose regulators typed but not yet posted.
    sinFallos([this] {
        if (m_lineas.isActive() && !m_lineas.isEditing())
            m_lineas.refresh();
    });
    // From the top down: the row located on one level decides which rows the next one reads. A
    // failure on one level does not keep the others from being read.
    for (int i = 1; i <= m_nivel; ++i) {
        db::Dataset *t = Tabla(i);
        sinFallos([&] {
            if (!t->isActive())
                t->open();
            else
                t->refresh();
            const QVariant &m = actual[static_cast<std::size_t>(i - 1)];
            if (!m.isNull())
                t->locate(QStringLiteral("NUMREG2MAESTRO"), {m});
        });
    }
    m_recalculando = false;
    if (m_nivel > 1)
        fijarCajasNivel();
    Mostrar_Cifras();
    Actualizar_Acciones();
}

// Runs a toolbar action with the bar disabled. The actions open dialogs, which keep handling
// events, so without m_enAccion a second one could start inside the first. Exceptions end here as
// a message, so that the flag and the bar are always restored after a standard exception.
template <class F>
void TPanelDescompuesto::accion(F &&f)
{
    if (m_enAccion)
        return;
    m_enAccion = true;
    BarraDescompuesto->setEnabled(false);
    try {
        f();
    } catch (const std::exception &e) {
        core::MostrarMensajeError(QString::fromUtf8(e.what()));
    }
    m_enAccion = false;
    BarraDescompuesto->setEnabled(true);
    Actualizar_Acciones();
}

// Runs escribir inside one transaction: true commits, false rolls back. m_recalculando is set
// meanwhile so that posts on the panel's tables do not open a level of their own. fallo must
// contain %1, which takes the text of the error.
template <class F>
bool TPanelDescompuesto::cambiarDescompuesto(const QString &fallo, F &&escribir)
{
    m_recalculando = true;
    bool hecho = false;
    try {
        db::Transaction tx(m_core.dbKuvoConst2());
        hecho = escribir();
        if (hecho)
            tx.commit();
        else
            tx.rollback();
    } catch (const std::exception &e) {
        core::MostrarMensajeError(fallo.arg(QString::fromUtf8(e.what())));
    }
    m_recalculando = false;
    return hecho;
}

// Adds a row to the level shown, under the current row of the level above, recalculates the line
// and leaves the yield ready for typing. lineas holds the row's own breakdown, if it has one. It
// returns false without writing if the line cannot be edited or its pending edit cannot be posted.
bool TPanelDescompuesto::Anadir_Fila(int tipo, const QString &codigo, const QString &descripcion, const QString &unidad,
                                     double precio, const QStringList &lineas)
{
    if (m_nivel < 1 || m_nivel > Niveles)
        return false;
    Post_Pendientes();
    if (!esLineaEditable())
        return false;
    if (m_lineas.isEditing() && !m_lineas.post())
        return false;
    const int idProyect = m_lineas.field("idProyect").asInt();
    const int numreg = m_lineas.field("NUMREG").asInt();
    int padre = 0;
    // Below level 1 the new row needs a parent, and without a current row above there is nothing
    // to hang it from.
    if (m_nivel > 1) {
        db::Dataset *arriba = Tabla(m_nivel - 1);
        if (!arriba->isActive() || arriba->isEmpty())
            return false;
        padre = arriba->field("NUMREG2MAESTRO").asInt();
    }
    int maestro = 0;
    const bool hecho = cambiarDescompuesto(tr("No se ha podido añadir la línea al descompuesto: %1"), [&] {
        // The number is taken inside the transaction, together with the insert that uses it.
        maestro = m_fiebdc.Siguiente_Numero_Descompuesto(idProyect, numreg);
        db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, NUMREG2DETALLE, NIVEL, "
                           "CODIGOFIEBDC, TIPO, UNIDAD, DESCRIP, RENDTO, RENDTONIVEL1, PRECIO, TOTAL) VALUES (:p, :n, :l, "
                           ":m, :d, :nivel, :c, :t, :u, :des, 0, 1, :precio, :total)");
        s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("n"), m_nivel == 1 ? numreg : -35);
        s.bind(QStringLiteral("l"), numreg).bind(QStringLiteral("m"), maestro);
        s.bind(QStringLiteral("d"), m_nivel == 1 ? QVariant() : QVariant(padre)).bind(QStringLiteral("nivel"), m_nivel);
        s.bind(QStringLiteral("c"), texto(codigo, 100)).bind(QStringLiteral("t"), tipo);
        s.bind(QStringLiteral("u"), texto(unidad, 5)).bind(QStringLiteral("des"), texto(descripcion, 100));
        // The yield starts at 0, so the stored total is zero whatever the price, until the user
        // types a yield.
        s.bind(QStringLiteral("precio"), QVariant::fromValue(Money::fromDouble(precio)));
        s.bind(QStringLiteral("total"), QVariant::fromValue(Money()));
        m_core.dbKuvoConst2().execute(s);
        // A material brings its own lines, from the level below it on.
        if (!lineas.isEmpty())
            Copiar_Lineas_Descompuesto(m_core, idProyect, numreg, m_nivel + 1, maestro, lineas);
        // Runs after the row's own lines are in, so that the recalculation can take them into
        // account.
        return m_fiebdc.Recalcular_Linea_Descompuesto(idProyect, m_nivel, padre, numreg);
    });
    releerNiveles(m_nivel, hecho ? maestro : 0);
    if (!hecho)
        return false;
    // The user types the yield next.
    db::Dataset *d = Tabla(m_nivel);
    // The row is already saved by now, so a failure to focus it is ignored and the method still
    // returns true.
    sinFallos([&] {
        if (d->locate(QStringLiteral("NUMREG2MAESTRO"), {maestro})) {
            DescompuestoGrid->setFocus();
            DescompuestoGrid->focusColumn(QStringLiteral("RENDTO"));
            d->edit();
        }
    });
    return true;
}

// An empty code means nothing was chosen, and the breakdown is left alone.
void TPanelDescompuesto::Insertar_Mano_Obra()
{
    QString codigo, descripcion, precio, unidad;
    pricedb::SeleccionarManoObra(codigo, descripcion, precio, unidad);
    if (codigo.isEmpty())
        return;
    Anadir_Fila(kTipoManoObra, codigo, core::PrimeraLinea(descripcion), unidad,
                core::TextoARealOCero(precio));
}

// Unlike labour, the type comes from the chosen item, and the item may bring lines of its own,
// which Anadir_Fila copies to the levels below.
void TPanelDescompuesto::Insertar_Material()
{
    QString tipo, codigo, descripcion, precio, mermas, unidad, rendMO, medAux, mo, mat, maq;
    QStringList lineas;
    pricedb::SeleccionarMaterial(tipo, codigo, descripcion, precio, mermas, unidad, rendMO, medAux, mo, mat, maq, lineas);
    if (codigo.isEmpty())
        return;
    Anadir_Fila(static_cast<int>(core::TextoARealOCero(tipo)), codigo, core::PrimeraLinea(descripcion),
                unidad, core::TextoARealOCero(precio), lineas);
}

// Enters an empty container with price 0; its price comes from the rows later added on the level
// below.
void TPanelDescompuesto::Insertar_Auxiliar_Obra()
{
    if (m_nivel >= Niveles)
        return;
    Anadir_Fila(kTipoAuxiliar, QStringLiteral("AUXOBRA"), tr("Auxiliar de Obra"), QStringLiteral("Ud"), 0);
}

// Keeps one row of auxiliary means per level: if there is one already, its yield is opened for
// typing instead of adding another. Looking at the last row is enough because the tables are
// sorted by TIPO and 40 is the highest type defined.
void TPanelDescompuesto::Insertar_Medios_Auxiliares()
{
    Post_Pendientes();
    db::Dataset *d = Tabla(m_nivel);
    if (d && d->isActive() && !d->isEmpty()) {
        d->last();
        // Auxiliary means already closing the level: only their share is typed.
        if (d->field("TIPO").asInt() == kTipoMedios) {
            if (esLineaEditable()) {
                DescompuestoGrid->setFocus();
                DescompuestoGrid->focusColumn(QStringLiteral("RENDTO"));
                d->edit();
            }
            return;
        }
    }
    Anadir_Fila(kTipoMedios, QStringLiteral("%"), tr("Medios Auxiliares"), QStringLiteral("%"), 0);
}

// Removes the current row after confirmation and recalculates what it was part of. Returns false
// if the user declines or something prevents the removal.
bool TPanelDescompuesto::Eliminar_Fila()
{
    Post_Pendientes();
    db::KeylessDataset *d = Tabla(m_nivel);
    if (!d || !d->isActive() || d->isEmpty() || !esLineaEditable())
        return false;
    // All the keys are read before the row is removed, since the recalculation still needs them
    // afterwards.
    const int tipo = d->field("TIPO").asInt();
    const int idProyect = d->field("IDPROYECT").asInt();
    const int numreg = d->field("NUMREG2").asInt();
    const int maestro = d->field("NUMREG2MAESTRO").asInt();
    const int padre = m_nivel > 1 ? d->field("NUMREG2DETALLE").asInt() : 0;
    // Child rows point to their parent through NUMREG2DETALLE and would be left without one. They
    // are counted in the database because the table of the next level is closed while this level
    // is shown.
    if (tipo == kTipoAuxiliar) {
        db::SqlStatement s("SELECT COUNT(*) FROM REN_MATER WHERE IDPROYECT = :p AND NUMREG2 = :l AND NUMREG2DETALLE = :m");
        s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg).bind(QStringLiteral("m"), maestro);
        if (m_core.Entero_SQL(s) > 0) {
            core::MostrarMensajeInfo(tr("Se deben eliminar primero las líneas que componen este auxiliar de obra.", "IDS_799"));
            return false;
        }
    }
    QString pregunta;
    switch (tipo) {
    case kTipoManoObra: pregunta = tr("¿Confirma borrar la mano de obra seleccionada?", "IDS_710"); break;
    case kTipoMaquinaria: pregunta = tr("¿Confirma borrar la maquinaria seleccionada?", "IDS_720"); break;
    case kTipoMaterial: pregunta = tr("¿Confirma borrar el material seleccionado?", "IDS_730"); break;
    case kTipoAuxiliar: pregunta = tr("¿Confirma borrar el auxiliar de obra seleccionado?", "IDS_735"); break;
    case kTipoMedios: pregunta = tr("¿Confirma borrar los medios auxiliares seleccionados?", "IDS_740"); break;
    default: pregunta = tr("¿Confirma borrar la línea seleccionada?", "IDS_700"); break;
    }
    // Asked before any transaction is opened, so none waits on the user's answer.
    if (!core::PreguntarAceptarCancelar(pregunta))
        return false;
    if (m_lineas.isEditing() && !m_lineas.post())
        return false;
    // A line whose last row goes takes its unit price from the empty decomposition.
    struct Forzado {
        TPresupFIEBDCDm &dm;
        // The flag is set for the rest of this method and cleared by the destructor, so that it
        // cannot stay on after an exception or a return.
        explicit Forzado(TPresupFIEBDCDm &m) : dm(m) { dm.ForzarPrecioDescompuesto = true; }
        ~Forzado() { dm.ForzarPrecioDescompuesto = false; }
    } forzado(m_fiebdc);
    const bool hecho = cambiarDescompuesto(tr("No se ha podido borrar la línea del descompuesto: %1"), [&] {
        // The recalculation runs only if the row was removed, and a false from either undoes both.
        return d->remove() && m_fiebdc.Recalcular_Linea_Descompuesto(idProyect, m_nivel, padre, numreg);
    });
    releerNiveles(m_nivel, 0);
    return hecho;
}

// ------------------------------------------------------------------------- items from and to the bases

void TPanelDescompuesto::Copiar_Lineas_Descompuesto(core::TDBKUVO &core, int idProyect, int numreg, int primerNivel,
                                                    int padre, const QStringList &lineas)
{
    // Nothing fits below the deepest level, so lines meant for it are left out without an error.
    if (primerNivel > Niveles || lineas.isEmpty())
        return;
    db::Connection &c = core.dbKuvoConst2();
    // When called from Anadir_Fila this nests in the transaction already open there, so the copied
    // lines stand or fall with the row that owns them.
    db::Transaction tx(c);
    // The number of the last row written on each level: the parent of the rows of the next.
    std::array<int, Niveles + 2> padres;
    // padres[n] is the parent for rows of level n. Writing a row of level n sets padres[n + 1],
    // hence the two extra places: the index reaches Niveles + 1. -1 means no parent has been seen
    // yet.
    padres.fill(-1);
    if (primerNivel > 1)
        padres[static_cast<std::size_t>(primerNivel)] = padre;
    db::SqlStatement donde("idProyect = :p AND NUMREG2 = :l");
    donde.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg);
    // Asked once and then counted on in memory, because the rows wait in the batch and a new query
    // might not see them.
    int siguiente = core.Siguiente_Valor_Donde(QStringLiteral("REN_MATER"), QStringLiteral("NUMREG2MAESTRO"), donde);
    db::BatchInsert filas(c, QStringLiteral("REN_MATER"),
                          {QStringLiteral("IDPROYECT"), QStringLiteral("NUMREG"), QStringLiteral("NUMREG2"),
                           QStringLiteral("NUMREG2MAESTRO"), QStringLiteral("NUMREG2DETALLE"), QStringLiteral("NIVEL"),
                           QStringLiteral("CODIGOFIEBDC"), QStringLiteral("TIPO"), QStringLiteral("UNIDAD"),
                           QStringLiteral("DESCRIP"), QStringLiteral("RENDTO"), QStringLiteral("RENDTONIVEL1"),
                           QStringLiteral("PRECIO"), QStringLiteral("TOTAL")});
    for (const QString &linea : lineas) {
        const pricedb::LineaDescompuesto l = pricedb::LineaDescompuesto::leer(linea);
        if (l.nivel < 1 || l.nivel > Niveles)
            continue;
        // Shifts the line's own levels to where they are to hang. With primerNivel 2, padre 7 and
        // siguiente 8, lines of levels 1, 2, 1 become row 8 on level 2 under 7, row 9 on level 3
        // under 8, and row 10 on level 2 under 7.
        const int nivel = primerNivel > 1 ? l.nivel + primerNivel - 1 : l.nivel;
        // Lines that would fall below the deepest level are dropped before a number is used, so
        // the numbering has no gaps.
        if (nivel > Niveles)
            continue;
        const int maestro = siguiente++;
        filas.add({idProyect, nivel == 1 ? numreg : -35, numreg, maestro,
                   nivel == 1 ? QVariant() : QVariant(padres[static_cast<std::size_t>(nivel)]), nivel,
                   l.codigo.left(100), l.tipo, l.unidad.left(5), core::PrimeraLinea(l.resumen).left(100),
                   l.rendimiento, l.factor, QVariant::fromValue(Money::fromDouble(l.precio)),
                   QVariant::fromValue(Money::fromDouble(l.rendimiento * l.precio))});
        // This works only if each parent comes before its children in lineas, since a row always
        // hangs from the last one written on the level above.
        padres[static_cast<std::size_t>(nivel + 1)] = maestro;
    }
    // Rows still held in the batch must reach the table before the commit.
    filas.flush();
    tx.commit();
}

// Saves the current line as an item of the user's base. Pending edits are posted first because
// Guardar_Partida_Usuario receives only the line's keys, not the values on screen.
bool TPanelDescompuesto::Guardar_Como_Partida_Usuario()
{
    Post_Pendientes();
    sinFallos([this] {
        if (m_lineas.isEditing())
            m_lineas.post();
    });
    if (!m_lineas.isActive() || m_lineas.isEmpty() || !TPresupFIEBDCDm::Es_Linea_Presupuesto(m_lineas))
        return false;
    QString capitulo;
    // Cancelling the choice or returning no chapter ends the operation with nothing saved.
    if (!pricedb::SeleccionarCapituloBD(capitulo) || capitulo.isEmpty())
        return false;
    QWidget *ventana = window();
    // The window is disabled while the item is saved, so the line cannot be changed meanwhile.
    // Both ways out enable it again before showing their message.
    ventana->setEnabled(false);
    try {
        m_fiebdc.Guardar_Partida_Usuario(m_lineas.field("idProyect").asInt(), m_lineas.field("NUMREG").asInt(), capitulo);
    } catch (const std::exception &e) {
        ventana->setEnabled(true);
        core::MostrarMensajeError(
            tr("No se ha podido guardar la operación en la base de usuario: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    ventana->setEnabled(true);
    core::MostrarMensajeInfo(tr("Operación almacenada.", "IDS_445"));
    // The operations tree shows the new item the next time it opens.
    pricedb::AvisosBasePrecios::Liberar_Arbol_Operaciones();
    return true;
}

} // namespace kuvo::budgets_quick_fiebdc
