/*
 * Shows what a project's budget needs in materials or labour, summed at a chosen level, and lets
 * the user filter it, change prices and coverages, export it and print it. Each change of level,
 * cost kind or filter goes through PageControlChange, which has the data module reopen its
 * datasets, after which the grids, the modify panel and the status line follow. m_nivel, the cost
 * tab and m_filtro together say what is on show, and the modify panel and the printout work from
 * that same state. Accepting a change writes through the module and then refreshes and restores
 * the selection. FormShow has to run before any of this, because it configures the current project
 * and opens the counts, and FormClose ends it.
 */
#include "projects/analisis/tmaterialsform.h"

#include "core/informes/exportarrejilla.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/numberspinbox.h"
#include "platform/ui/typednumber.h"
#include "platform/ui/gridstyles.h"
#include "projects/analisis/tmaterialsforminforme.h"
#include "core/lineas/tdbkuvolineas.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace kuvo::projects {
namespace {

const QString kMascaraCantidad = QStringLiteral("#,##0.00;-#,##0.00;#");
const QString kMascaraEditor = QStringLiteral(",0.00;-,0.00");
// The optional third and fourth decimals go with the unit price, which Cargar_Panel_Modificacion
// rounds at scale 10000, while quantities and totals are rounded at 100 and use the two-decimal
// masks.
const QString kMascaraPrecio = QStringLiteral(",0.00##;-,0.00##");
const QString kMascaraInforme = QStringLiteral("#,##0.00");
// The coverage spin box shows "n/a" at its lowest value, which is no coverage anyone types.
constexpr double kCoberturaNula = -100.01;

// Returns a shared pointer because a column keeps its editor for as long as the column exists. The
// decimals have to be raised along with the mask: the price columns pass 4 with a mask that ends
// in "00##".
std::shared_ptr<const ui::ColumnEditor> mascara(const QString &m, int decimales = 2)
{
    return std::make_shared<ui::CurrencyEditor>(m, decimales, true);
}

// A name the repository does not know gives a default style, so a missing style costs the
// formatting and not a null dereference.
ui::GridStyle estilo(const char *nombre)
{
    const ui::GridStyle *e = ui::StyleRepository::instance().find(QLatin1String(nombre));
    return e ? *e : ui::GridStyle{};
}

// For figures the panel works out itself. Only code changes their text, and since setText does not
// emit textEdited, writing a result here can never start another recalculation.
QLineEdit *editorSoloLectura(QWidget *padre, const char *nombre)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(nombre));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(90);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    return e;
}

} // namespace

// Turns the index of the level box into the module's level code: 0 to 4 become 6, 1, 2, 3 and 5.
// The two numberings differ at both ends, so m_nivel must pass through here before it reaches the
// module. An index out of range counts as the whole work.
int TMaterialsForm::Codigo_Nivel(int nivel)
{
    static constexpr int codigos[] = {NivelCoste::ObraCompleta, NivelCoste::UnidadBase, NivelCoste::Capitulo,
                                      NivelCoste::UnidadObra, NivelCoste::Operacion};
    return nivel >= 0 && nivel < 5 ? codigos[nivel] : NivelCoste::ObraCompleta;
}

// Builds the widgets without captions and then has retraducir fill them in, both now and at each
// later change of language. No data is read here, as the datasets are opened only when the window
// is shown.
TMaterialsForm::TMaterialsForm(TMaterialsDm &datos, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_datos(datos)
{
    setObjectName(QStringLiteral("MaterialsForm"));
    setMinimumSize(800, 522);
    resize(980, 600);
    // A new window starts without a filter.
    m_filtro.Vaciar();
    construir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
}

TMaterialsForm::~TMaterialsForm()
{
    // The grids go first: they must not hear of the module's datasets closing.
    delete DetallGrd;
    // Cleared at once so that nothing that runs during the rest of the destruction can reach a
    // deleted grid through the member.
    DetallGrd = nullptr;
    delete MaterialGd;
    MaterialGd = nullptr;
}

// Creates every widget and connection once. Signals are connected after a widget has its first
// items or tabs, because QComboBox and QTabBar announce a new current index when the first one is
// added. The layout comes last, as it needs all the pieces to exist.
void TMaterialsForm::construir()
{
    auto boton = [this](const char *nombre, bool conmutable) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nombre));
        b->setCheckable(conmutable);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    auto accion = [this](const char *nombre, void (TMaterialsForm::*ejecutar)()) {
        return ui::makeAction(this, nombre, ejecutar);
    };

    // ---- top bar: level, tools, cost kind
    lbVer = new QLabel(this);
    lbVer->setObjectName(QStringLiteral("lbVer"));
    cbVer = new QComboBox(this);
    cbVer->setObjectName(QStringLiteral("cbVer"));
    // The level is stored as item data as well as being the position, because FormShow may remove
    // an entry and shift the ones after it. Texts are added by retraducir.
    for (int i = 0; i < 5; ++i)
        cbVer->addItem(QString(), i);
    lbVer->setBuddy(cbVer);
    connect(cbVer, &QComboBox::currentIndexChanged, this, &TMaterialsForm::cbVerPropertiesEditValueChanged);

    FiltreBtn = boton("FiltreBtn", true);
    connect(FiltreBtn, &QToolButton::clicked, this, &TMaterialsForm::FiltreBtnClick);
    ModoModificacioAct = accion("ModoModificacioAct", &TMaterialsForm::ModoModificacioActExecute);
    ModoModificacioAct->setCheckable(true);
    ModificarBtn = boton("ModificarBtn", true);
    ModificarBtn->setDefaultAction(ModoModificacioAct);
    PrintBtn = boton("PrintBtn", false);
    connect(PrintBtn, &QToolButton::clicked, this, &TMaterialsForm::PrintBtnClick);

    TipusInfoTs = new QTabBar(this);
    TipusInfoTs->setObjectName(QStringLiteral("TipusInfoTs"));
    TipusInfoTs->addTab(QString());
    TipusInfoTs->addTab(QString());
    TipusInfoTs->setDrawBase(false);
    // A change of tab before FormShow has finished its set-up would refresh against a project that
    // is not configured yet, so it is ignored until m_mostrado is set.
    connect(TipusInfoTs, &QTabBar::currentChanged, this, [this] {
        if (m_mostrado)
            PageControlChange();
    });

    // The level's pages: driven by the level box, never shown.
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The pages are in the order of the levels, since setCurrentIndex is given m_nivel directly. A
    // new level needs a page here, an entry in the box and a code in Codigo_Nivel.
    for (const char *pagina : {"TotsTs", "UBaseTs", "CapitulsTs", "UObraTs", "OperacioTs"}) {
        auto *w = new QWidget(PageControl);
        w->setObjectName(QLatin1String(pagina));
        PageControl->addWidget(w);
    }
    PageControl->hide();

    auto *barra = new QHBoxLayout;
    barra->addWidget(lbVer);
    barra->addWidget(cbVer);
    barra->addSpacing(8);
    barra->addWidget(FiltreBtn);
    barra->addWidget(ModificarBtn);
    barra->addWidget(PrintBtn);
    barra->addStretch(1);
    barra->addWidget(TipusInfoTs);

    // ---- the modify panel
    ModificacionsPnl = new QWidget(this);
    ModificacionsPnl->setObjectName(QStringLiteral("ModificacionsPnl"));
    lbIntroduzca = new QLabel(ModificacionsPnl);
    lbIntroduzca->setObjectName(QStringLiteral("lbIntroduzca"));
    auto etiqueta = [this](const char *nombre) {
        auto *l = new QLabel(ModificacionsPnl);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    lbCantTeorica = etiqueta("lbCantTeorica");
    CantTeorica = editorSoloLectura(ModificacionsPnl, "CantTeorica");
    lbCobertura = etiqueta("lbCobertura");
    Cobertura = new ui::NumberSpinBox(ModificacionsPnl);
    Cobertura->setObjectName(QStringLiteral("Cobertura"));
    // The lower end of the range is the marker for "no coverage", and Qt shows the special text
    // exactly at the minimum. Changing the range without kCoberturaNula, or using fewer than two
    // decimals, would break that link and coberturaEditor with it.
    Cobertura->setRange(kCoberturaNula, 10000);
    Cobertura->setDecimals(2);
    Cobertura->setSpecialValueText(QStringLiteral("n/a"));
    Cobertura->setFixedWidth(80);
    // valueChanged also fires when code sets the value, unlike textEdited on the price box. That
    // is why loading the panel has to be wrapped in m_cargando.
    connect(Cobertura, &QDoubleSpinBox::valueChanged, this, &TMaterialsForm::CoberturaPropertiesChange);
    lbCantEstimada = etiqueta("lbCantEstimada");
    CantEstimada = editorSoloLectura(ModificacionsPnl, "CantEstimada");
    lbPreuUnitari = etiqueta("lbPreuUnitari");
    PreuUnitari = new QLineEdit(ModificacionsPnl);
    PreuUnitari->setObjectName(QStringLiteral("PreuUnitari"));
    PreuUnitari->setAlignment(Qt::AlignRight);
    PreuUnitari->setFixedWidth(90);
    connect(PreuUnitari, &QLineEdit::textEdited, this, &TMaterialsForm::PreuUnitariPropertiesChange);
    lbTotal = etiqueta("lbTotal");
    Total = editorSoloLectura(ModificacionsPnl, "Total");
    lbPreuM2 = etiqueta("lbPreuM2");
    PreuM2 = editorSoloLectura(ModificacionsPnl, "PreuM2");

    ModificaMaterialAct = accion("ModificaMaterialAct", &TMaterialsForm::ModificaMaterialActExecute);
    CancelaModificacioAct = accion("CancelaModificacioAct", &TMaterialsForm::CancelaModificacioActExecute);
    OkBtn = new QPushButton(ModificacionsPnl);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    // A QPushButton cannot take a default action as a tool button does, so the click, the enabled
    // state and, in retraducir, the text are passed on by hand. Enable or disable the action,
    // never the button, or the two drift apart.
    connect(OkBtn, &QPushButton::clicked, ModificaMaterialAct, &QAction::trigger);
    connect(ModificaMaterialAct, &QAction::changed, OkBtn, [this] { OkBtn->setEnabled(ModificaMaterialAct->isEnabled()); });
    CancelBtn = new QPushButton(ModificacionsPnl);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(CancelBtn, &QPushButton::clicked, CancelaModificacioAct, &QAction::trigger);
    connect(CancelaModificacioAct, &QAction::changed, CancelBtn,
            [this] { CancelBtn->setEnabled(CancelaModificacioAct->isEnabled()); });
    // In a dialog a push button is auto-default, and Enter in an editor would press it. Switched
    // off, a write-back to the whole budget takes a deliberate click.
    for (QPushButton *b : {OkBtn, CancelBtn})
        b->setAutoDefault(false);

    // Each caption over its editor; hiding a pair (labour) closes the gap.
    auto *panel = new QGridLayout(ModificacionsPnl);
    panel->setContentsMargins(4, 2, 4, 2);
    panel->setVerticalSpacing(1);
    panel->addWidget(lbIntroduzca, 0, 0, 1, 6);
    // The column counter runs on through the whole row: the six pairs take columns 0 to 5, the
    // stretch 6, and the two buttons 7 and 8. Another pair in the list moves the rest along by
    // itself.
    int col = 0;
    for (auto [l, e] : {std::pair<QLabel *, QWidget *>{lbCantTeorica, CantTeorica}, {lbCobertura, Cobertura},
                        {lbCantEstimada, CantEstimada}, {lbPreuUnitari, PreuUnitari}, {lbTotal, Total}, {lbPreuM2, PreuM2}}) {
        l->setBuddy(e);
        panel->addWidget(l, 1, col);
        panel->addWidget(e, 2, col++);
    }
    panel->setColumnStretch(col++, 1);
    panel->addWidget(OkBtn, 2, col++);
    panel->addWidget(CancelBtn, 2, col);
    ModificacionsPnl->hide();

    // ---- the analysis grid
    MaterialGd = new ui::DataGrid(this);
    MaterialGd->setObjectName(QStringLiteral("MaterialGd"));
    MaterialGd->setEditable(false);
    MaterialGd->setSelection(ui::DataGrid::Selection::MultiRow);
    MaterialGd->setFitToWidth(true);
    MaterialGd->setRowIndicatorVisible(true);
    MaterialGd->addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    MaterialGd->addBand({.name = QStringLiteral("Materiales")});
    MaterialGd->addBand({.name = QStringLiteral("Cantidades")});
    MaterialGd->addBand({.name = QStringLiteral("Repercusion")});
    // Invisible, but not spare: the row kind, the position and the codes are read back through
    // MaterialGd->value by the filter, the row styles, the status line and the write-backs.
    // Removing one of these columns breaks those readers.
    for (const char *oculto : {"Tipus", "CodPartA", "CodPartB", "CodPartC", "CODMAT", "CODBAS", "CODCAP", "CODOBR", "CODOPE",
                               "EsAnexo", "idProyect", "CostTeoric"})
        MaterialGd->addColumn({.field = QLatin1String(oculto), .band = QStringLiteral("Ocultos"), .visible = false});
    MaterialGd->addColumn({.field = QStringLiteral("NumPartida"), .band = QStringLiteral("Materiales"), .width = 90});
    MaterialGd->addColumn({.field = QStringLiteral("UNIDAD"), .band = QStringLiteral("Materiales"), .width = 40});
    MaterialGd->addColumn({.field = QStringLiteral("DESCRIP"), .band = QStringLiteral("Materiales"), .width = 300});
    const QString info = QStringLiteral("InfoBlk");
    auto valor = [&](const char *campo, const char *banda, int ancho, const QString &m, int decimales, bool infoBlk) {
        MaterialGd->addColumn({.field = QLatin1String(campo), .band = QLatin1String(banda), .width = ancho,
                               .editor = mascara(m, decimales), .style = infoBlk ? info : QString()});
    };
    valor("CantidTeorica", "Cantidades", 80, kMascaraCantidad, 2, true);
    valor("tpcCob", "Cantidades", 55, kMascaraCantidad, 2, true);
    valor("CantidEstimada", "Cantidades", 80, kMascaraCantidad, 2, true);
    valor("PreuUnitari", "Cantidades", 80, QStringLiteral("#,##0.00##;-#,##0.00##;#"), 4, false);
    valor("CostEstimat", "Cantidades", 90, kMascaraCantidad, 2, true);
    valor("PreuM2", "Cantidades", 70, kMascaraCantidad, 2, true);
    valor("TpcM2", "Repercusion", 55, kMascaraCantidad, 2, false);
    // This text is the first footer item, and retraducir addresses it by index 0. Another footer
    // item added before it would receive the "Totales" caption instead.
    MaterialGd->addFooterText(QStringLiteral("DESCRIP"), QString(), Qt::AlignRight | Qt::AlignVCenter,
                              ui::GridStyle{.background = ui::StyleColor::system(QPalette::Button)});
    for (auto [columna, campo, m] : {std::tuple{"CostEstimat", "clcCostEstimat", "#,##0.00"},
                                     std::tuple{"PreuM2", "clcPreuM2", "#,##0.00"}}) {
        const int i = MaterialGd->addFooterSum(QLatin1String(columna), QLatin1String(campo), QLatin1String(m));
        MaterialGd->setFooterStyle(i, estilo("InfoBlk"), Qt::AlignRight | Qt::AlignVCenter);
    }
    MaterialGd->addFooterSum(QStringLiteral("TpcM2"), QStringLiteral("clcTpcM2"), QStringLiteral("#,##0%"));
    // Called with a row number and answers with the name of a style. It reads cells of the grid
    // only, so that drawing rows never costs a query.
    MaterialGd->rowStyle = [this](int fila) { return MaterialGdTvStylesGetContentStyle(fila); };
    MaterialGd->setDataset(m_datos.MaterialDataQu);
    // Two separate signals with separate work: the selection decides what the modify panel holds,
    // whereas the focused row decides what the status line describes.
    connect(MaterialGd, &ui::DataGrid::selectionChanged, this, &TMaterialsForm::MaterialGdTvSelectionChanged);
    connect(MaterialGd, &ui::DataGrid::focusedRowChanged, this, &TMaterialsForm::MaterialGdTvFocusedRecordChanged);

    ExportarExcelAct = accion("ExportarExcelAct", &TMaterialsForm::ExportarExcelActExecute);
    ExportarHtmlAct = accion("ExportarHtmlAct", &TMaterialsForm::ExportarHtmlActExecute);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu"));
    menu->addAction(ExportarExcelAct);
    menu->addAction(ExportarHtmlAct);
    MaterialGd->setPopupMenu(menu);

    // ---- the breakdown
    VeureDetallBtn = boton("VeureDetallBtn", true);
    connect(VeureDetallBtn, &QToolButton::clicked, this, &TMaterialsForm::VeureDetallBtnClick);
    lbVeureDetall = new QLabel(this);
    lbVeureDetall->setObjectName(QStringLiteral("lbVeureDetall"));
    DetallGrd = new ui::DataGrid(this);
    DetallGrd->setObjectName(QStringLiteral("DetallGrd"));
    DetallGrd->setEditable(false);
    DetallGrd->setFitToWidth(true);
    DetallGrd->addBand({.name = QStringLiteral("Desglose")});
    DetallGrd->addColumn({.field = QStringLiteral("NumPartida"), .width = 70});
    DetallGrd->addColumn({.field = QStringLiteral("UNIOPE"), .width = 40});
    DetallGrd->addColumn({.field = QStringLiteral("DESOPE"), .width = 300});
    for (auto [campo, m, decimales] : {std::tuple{"MEDICION", "#,##0.00", 2}, std::tuple{"RENDTO", "#,##0.00##", 4},
                                       std::tuple{"CantidTeorica", "#,##0.00##", 4}, std::tuple{"tpcCob", "#,##0.00", 2},
                                       std::tuple{"CantidEstimada", "#,##0.00", 2},
                                       std::tuple{"PreuUnitari", "#,##0.00##", 4}, std::tuple{"CostEstimat", "#,##0.00", 2}})
        DetallGrd->addColumn({.field = QLatin1String(campo), .width = 75, .editor = mascara(QLatin1String(m), decimales)});
    DetallGrd->setDataset(m_datos.MatDetallQu);
    DetallGrd->setMinimumHeight(140);
    DetallGrd->hide();

    PnlStatus = new QStatusBar(this);
    PnlStatus->setObjectName(QStringLiteral("PnlStatus"));
    PnlStatus->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        PnlStatusPanel[i] = new QLabel(PnlStatus);
        PnlStatusPanel[i]->setObjectName(QStringLiteral("PnlStatus%1").arg(i));
        PnlStatusPanel[i]->setFixedWidth(i == 0 ? 350 : 200);
        PnlStatus->addWidget(PnlStatusPanel[i]);
    }
    // The delay before the status line is filled. Each start() begins the 250 ms again, so running
    // through twenty rows with the arrow key held down ends in one set of queries, for the row
    // where it stops.
    PnlTmr = new QTimer(this);
    PnlTmr->setObjectName(QStringLiteral("PnlTmr"));
    PnlTmr->setInterval(250);
    connect(PnlTmr, &QTimer::timeout, this, &TMaterialsForm::PnlTmrTimer);

    Disponer_Costes(this, barra, ModificacionsPnl, MaterialGd, VeureDetallBtn, lbVeureDetall, DetallGrd, PnlStatus);
}

// Arranges the widgets it is handed and touches nothing else of the window. The grid and the
// breakdown share spare height 3 to 1; while the breakdown is hidden it takes no room and the grid
// gets all of it. The window must not have a layout yet, as QWidget accepts only one.
void Disponer_Costes(QWidget *ventana, QLayout *barra, QWidget *panel, ui::DataGrid *grid, QToolButton *verDetalle,
                     QLabel *rotuloDetalle, ui::DataGrid *detalle, QStatusBar *estado)
{
    auto *fila = new QHBoxLayout;
    fila->addWidget(verDetalle);
    fila->addWidget(rotuloDetalle);
    fila->addStretch(1);
    auto *columna = new QVBoxLayout(ventana);
    columna->setContentsMargins(4, 4, 4, 0);
    columna->setSpacing(4);
    columna->addLayout(barra);
    columna->addWidget(panel);
    columna->addWidget(grid, 3);
    columna->addLayout(fila);
    columna->addWidget(detalle, 1);
    columna->addWidget(estado);
}

// Sets every visible text. It runs on a change of language and also at the start of each refresh,
// because the band captions and the breakdown's label depend on the cost kind. It must therefore
// stay repeatable and free of side effects on the data.
void TMaterialsForm::retraducir()
{
    setWindowTitle(tr("Costes del Proyecto"));
    lbVer->setText(tr("Ver:"));
    const char *const niveles[] = {QT_TR_NOOP("Obra Completa"), QT_TR_NOOP("Unidades Base"), QT_TR_NOOP("Capítulos"),
                                   QT_TR_NOOP("Unidades de Obra"), QT_TR_NOOP("Operaciones")};
    // Looks the name up by item data and not by position. Once the work units are removed,
    // position 3 holds data 4, and using the position would label the operations as work units.
    for (int i = 0; i < cbVer->count(); ++i)
        cbVer->setItemText(i, tr(niveles[cbVer->itemData(i).toInt()]));
    FiltreBtn->setText(tr("Filtrar"));
    ModoModificacioAct->setText(tr("Modificar"));
    ModoModificacioAct->setToolTip(tr("Modificar coeficiente y precio unitario"));
    PrintBtn->setText(tr("Imprimir"));
    TipusInfoTs->setTabText(0, tr("Costes de Materiales"));
    TipusInfoTs->setTabText(1, tr("Costes Mano de Obra"));
    lbIntroduzca->setText(tr("Introduzca los cambios que desee"));
    lbCantTeorica->setText(tr("Cant."));
    lbCobertura->setText(tr("% Cob."));
    lbCantEstimada->setText(tr("Cant.+ %C"));
    lbPreuUnitari->setText(tr("Precio Ud."));
    lbTotal->setText(tr("Total"));
    lbPreuM2->setText(tr("Precio/M2"));
    ModificaMaterialAct->setText(tr("Aceptar"));
    CancelaModificacioAct->setText(tr("Cancelar"));
    OkBtn->setText(ModificaMaterialAct->text());
    CancelBtn->setText(CancelaModificacioAct->text());
    for (auto [columna, texto] :
         {std::pair{"NumPartida", QT_TR_NOOP("Nº / Cód.")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
          std::pair{"DESCRIP", QT_TR_NOOP("Descripción")}, std::pair{"CantidTeorica", QT_TR_NOOP("Cant.")},
          std::pair{"tpcCob", QT_TR_NOOP("%Cob")}, std::pair{"CantidEstimada", QT_TR_NOOP("Cant.+ %C")},
          std::pair{"PreuUnitari", QT_TR_NOOP("Precio Ud.")}, std::pair{"CostEstimat", QT_TR_NOOP("Total")},
          std::pair{"PreuM2", QT_TR_NOOP("Precio/M2")}, std::pair{"TpcM2", QT_TR_NOOP("%Rep")},
          std::pair{"CostTeoric", QT_TR_NOOP("Total Teórico")}})
        MaterialGd->setColumnCaption(QLatin1String(columna), tr(texto));
    MaterialGd->setFooterText(0, tr("Totales: "));
    DetallGrd->setBandCaption(QStringLiteral("Desglose"), tr("Desglose del Material por Operación"));
    for (auto [columna, texto] :
         {std::pair{"NumPartida", QT_TR_NOOP("Nº")}, std::pair{"UNIOPE", QT_TR_NOOP("Ud.")},
          std::pair{"DESOPE", QT_TR_NOOP("Descripción")}, std::pair{"MEDICION", QT_TR_NOOP("Med.")},
          std::pair{"RENDTO", QT_TR_NOOP("Rend.")}, std::pair{"CantidTeorica", QT_TR_NOOP("Cant.")},
          std::pair{"tpcCob", QT_TR_NOOP("% Cob.")}, std::pair{"CantidEstimada", QT_TR_NOOP("Cant. + %C")},
          std::pair{"PreuUnitari", QT_TR_NOOP("Precio Ud.")}, std::pair{"CostEstimat", QT_TR_NOOP("Total")}})
        DetallGrd->setColumnCaption(QLatin1String(columna), tr(texto));
    ExportarExcelAct->setText(tr("Exportar a Excel"));
    ExportarHtmlAct->setText(tr("Exportar a Html"));
    const bool materiales = tipoCoste() == TipoCoste::Materiales;
    MaterialGd->setBandCaption(QStringLiteral("Materiales"), materiales ? tr("Materiales") : tr("Mano de Obra"));
    MaterialGd->setBandCaption(QStringLiteral("Cantidades"), materiales ? tr("Cantidad + Cobertura o Rotura y Precios")
                                                                        : tr("Cantidad y Precio Ud."));
    MaterialGd->setBandCaption(QStringLiteral("Repercusion"), QString());
    lbVeureDetall->setText(materiales ? tr("Ver Operaciones del material") : tr("Ver Operaciones de la mano de obra"));
    VeureDetallBtn->setText(QStringLiteral("..."));
}

// Tab 1 is labour and anything else counts as materials, including the time before the tab bar
// exists. Everything that depends on the cost kind asks here, so the tab is the only place where
// it is stored.
TipoCoste TMaterialsForm::tipoCoste() const
{
    return TipusInfoTs && TipusInfoTs->currentIndex() == 1 ? TipoCoste::ManoObra : TipoCoste::Materiales;
}

// ------------------------------------------------------------------------- showing and closing

void TMaterialsForm::showEvent(QShowEvent *event)
{
    // Without an owner a dialog is centred on the desktop as it is shown.
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window, and must not set the window up again.
    if (!event->spontaneous())
        FormShow();
}

// Closing through the window frame comes here, and AbrirCostesProyecto calls FormClose once more
// after the dialog ends, since Escape rejects a dialog without a close event. FormClose must
// therefore bear being run twice.
void TMaterialsForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

// Prepares the window on its first show; m_mostrado makes later calls return at once. The project
// is configured first because every query of the module belongs to it, then the counts are opened
// for the status line, and the first refresh comes last.
void TMaterialsForm::FormShow()
{
    if (m_mostrado)
        return;
    core::TDBKUVO *dm = core::DBKUVO();
    core::TfProgressDialog *progreso = core::fProgressDialog();
    // The progress window is moved on only if someone has already put it on screen, so opening the
    // analysis without one does not bring it up.
    auto avanzar = [progreso] {
        if (progreso && progreso->isVisible())
            progreso->Avanzar();
    };
    dm->Configurar_Proyecto_Actual();
    avanzar();
    m_modificando = false;
    m_datos.Abrir_Num_Materiales();
    avanzar();
    // Work units exist only where lines are numbered within them.
    if (dm->perfilTb().field("ModoNumeraPartida").asInt() != 2) {
        const int i = cbVer->findData(3);
        if (i >= 0) {
            const QSignalBlocker bloqueo(cbVer);
            cbVer->removeItem(i);
        }
    }
    m_mostrado = true;
    {
        // m_mostrado is already set, so an index change announced here would run a refresh of its
        // own. Blocking the signal leaves just the one below.
        const QSignalBlocker bloqueo(cbVer);
        cbVer->setCurrentIndex(0);
    }
    m_nivel = 0;
    PageControl->setCurrentIndex(0);
    PageControlChange();
    if (progreso && progreso->isVisible()) {
        progreso->Avanzar();
        progreso->hide();
    }
}

void TMaterialsForm::FormClose()
{
    // A timer still pending would look up counts and rows after the counts are closed.
    PnlTmr->stop();
    m_datos.Cerrar_Num_Materiales();
}

// ------------------------------------------------------------------------- refresh

void TMaterialsForm::PageControlChange()
{
    // The one path by which the window is brought up to date. It adapts captions, columns and
    // buttons to the level and cost kind, reopens the datasets, selects the first row and then
    // updates the panel and the status line. An error while opening is passed on to the caller
    // once the grid and the progress window are released.
    const bool materiales = tipoCoste() == TipoCoste::Materiales;
    retraducir();
    // Coverage applies to materials only, so for labour its columns go from both grids and its
    // editors from the panel.
    for (const char *columna : {"tpcCob", "CantidEstimada"}) {
        MaterialGd->setColumnVisible(QLatin1String(columna), materiales);
        DetallGrd->setColumnVisible(QLatin1String(columna), materiales);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{lbCobertura, Cobertura, lbCantEstimada, CantEstimada})
        w->setVisible(materiales);
    core::ProcesarMensajesPendientes();

    // The modify button: materials only at the whole work, labour at any level but lines.
    const bool permitido = materiales ? m_nivel == 0 : m_nivel < 4;
    // With materials the button is available at level 0 only; with labour at levels 0 to 3. So
    // moving from the whole work to chapters disables it under materials and keeps it under
    // labour.
    ModoModificacioAct->setEnabled(permitido);
    if (!permitido && ModoModificacioAct->isChecked())
        ModoModificacioAct->setChecked(false);
    // Shown or hidden by hand, because QAction emits triggered for a user's action and not for
    // setChecked. Without this line the panel would stay open after the button was released above.
    ModificacionsPnl->setVisible(ModoModificacioAct->isChecked());

    static const char *const textos[] = {QT_TR_NOOP("Ver sólo el Material Seleccionado"),
                                         QT_TR_NOOP("Ver sólo la Ud. Base Seleccionada"),
                                         QT_TR_NOOP("Ver sólo el Capítulo Seleccionado"),
                                         QT_TR_NOOP("Ver sólo la Ud. de Obra Seleccionada"),
                                         QT_TR_NOOP("Ver sólo la Operación Seleccionada")};
    m_textoFiltro = tr(textos[qBound(0, m_nivel, 4)]);

    core::TfProgressDialog *progreso = core::fProgressDialog();
    if (progreso)
        progreso->Mostrar_Espera(tr("Mostrando Costes..."), 0);
    // Reopening the datasets changes the grid row by row, so its updating is held back meanwhile.
    // Each beginUpdate needs its endUpdate, which is why the catch block calls it as well before
    // the error goes on.
    MaterialGd->beginUpdate();
    try {
        // The filter goes along with every refresh, so it outlives a change of level or cost kind
        // until the filter button is used again.
        m_datos.Abrir_Costes(Codigo_Nivel(m_nivel), tipoCoste(), m_filtro);
    } catch (...) {
        MaterialGd->endUpdate();
        if (progreso)
            progreso->hide();
        throw;
    }
    MaterialGd->endUpdate();
    FiltreBtn->setToolTip(m_textoFiltro);
    // The first row; nothing to show is no failure.
    if (!m_datos.MaterialDataQu->isEmpty()) {
        m_datos.MaterialDataQu->first();
        MaterialGd->selectRows({0});
    }
    if (progreso)
        progreso->hide();
    // Called explicitly because an empty result selects no row, and the panel would otherwise go
    // on showing the figures of the previous analysis.
    Actualizar_Panel_Modificacion();
    PnlTmr->start();
}

// Ignores changes that come before the window is set up or while it is hidden. The level is taken
// from the item data, as positions no longer match levels when the work units have been removed.
void TMaterialsForm::cbVerPropertiesEditValueChanged()
{
    if (!m_mostrado || !isVisible())
        return;
    m_nivel = cbVer->currentData().toInt();
    PageControl->setCurrentIndex(m_nivel);
    MaterialGd->setFocus();
    core::ProcesarMensajesPendientes();
    PageControlChange();
}

// ------------------------------------------------------------------------- filter

bool Filtrar_Costes(const ui::DataGrid &grid, QAbstractButton &boton, int tipusFoco, const QString &campoCodigo,
                    TFiltre &filtro)
{
    // Rebuilds the filter from the selected rows and returns whether the caller has to refresh.
    // Pressing the button with nothing selected releases it and leaves the old filter alone,
    // returning false. Releasing it empties the filter and returns true. The values are copied out
    // of the grid here, because the refresh that follows replaces its rows.
    const QList<int> filas = grid.selectedRows();
    if (boton.isChecked() && filas.isEmpty()) {
        boton.setChecked(false);
        return false;
    }
    filtro.Vaciar();
    if (!boton.isChecked())
        return true;
    // The focused row's kind decides what is compared, and every selected row then adds one entry
    // to each list. Two selected chapters with CodPartA 1 and 4 give two entries per list, with
    // only the chapter flag in use.
    filtro.Fijar_Tipo_Fila(tipusFoco);
    for (int fila : filas)
        filtro.Anadir_Fila(grid.value(fila, QStringLiteral("CODBAS")).toString(),
                           grid.value(fila, QStringLiteral("CodPartA")).toInt(),
                           grid.value(fila, QStringLiteral("CodPartB")).toInt(),
                           grid.value(fila, QStringLiteral("CodPartC")).toInt(), grid.value(fila, campoCodigo).toString());
    return true;
}

// The kind comes from the focused row and the values from the selection. Without a focused row the
// kind is 0, which is none of the TipoFila codes.
void TMaterialsForm::FiltreBtnClick()
{
    if (Filtrar_Costes(*MaterialGd, *FiltreBtn, tipusFila(filaActual()), QStringLiteral("CODMAT"), m_filtro))
        PageControlChange();
}

// ------------------------------------------------------------------------- the modify panel

void TMaterialsForm::ModoModificacioActExecute()
{
    // Opening the panel fills it from the current selection, because nothing guarantees that its
    // editors match the row on which it is opened.
    ModificacionsPnl->setVisible(ModoModificacioAct->isChecked());
    if (ModificacionsPnl->isVisible())
        Actualizar_Panel_Modificacion();
}

// Nothing has been written at this point, so cancelling just closes the panel. Typed values are
// dropped the next time it opens, when it is loaded from the row again.
void TMaterialsForm::CancelaModificacioActExecute()
{
    ModoModificacioAct->setChecked(false);
    ModoModificacioActExecute();
}

void TMaterialsForm::MaterialGdTvSelectionChanged()
{
    Actualizar_Panel_Modificacion();
}

// Puts the panel in one of three states. On a header row it is disabled. With one component
// selected it is loaded and everything can be edited. With several, the price is disabled and the
// figures read "n/a", but a coverage can still be typed for all of them. Accept and cancel stay
// disabled until something is edited. During a write-back it does nothing, so the typed values
// survive the refresh.
void TMaterialsForm::Actualizar_Panel_Modificacion()
{
    if (m_modificando)
        return;
    const int fila = filaActual();
    const bool componente = fila >= 0 && tipusFila(fila) == TipoFila::Componente;
    const int seleccionadas = static_cast<int>(MaterialGd->selectedRows().size());
    ModificacionsPnl->setEnabled(componente);
    ModificaMaterialAct->setEnabled(false);
    CancelaModificacioAct->setEnabled(false);
    PreuUnitari->setEnabled(componente && seleccionadas == 1);
    if (componente && seleccionadas == 1)
        Cargar_Panel_Modificacion();
    else
        Vaciar_Panel_Modificacion();
}

void TMaterialsForm::Cargar_Panel_Modificacion()
{
    const int fila = filaActual();
    auto v = [&](const char *campo, int escala) { return core::RedondearValor(valorFila(fila, campo), escala); };
    // Cobertura->setValue emits valueChanged, which would recalculate from half-loaded editors and
    // enable accept although the user has changed nothing. The flag must be cleared again once the
    // last editor is set.
    m_cargando = true;
    ponerEditor(PreuUnitari, v("PreuUnitari", 10000), kMascaraPrecio);
    ponerEditor(CantEstimada, v("CantidEstimada", 100), kMascaraEditor);
    ponerEditor(CantTeorica, v("CantidTeorica", 100), kMascaraEditor);
    Cobertura->setValue(v("tpcCob", 100));
    ponerEditor(Total, v("CostEstimat", 100), kMascaraEditor);
    ponerEditor(PreuM2, v("PreuM2", 100), kMascaraEditor);
    m_cargando = false;
}

void TMaterialsForm::Vaciar_Panel_Modificacion()
{
    m_cargando = true;
    for (QLineEdit *e : {PreuUnitari, CantEstimada, CantTeorica, Total, PreuM2})
        ponerEditor(e, std::nullopt, {});
    // Sets the coverage to its marker, so coberturaEditor returns nothing and accept does not go
    // ahead until a real coverage is entered.
    Cobertura->setValue(kCoberturaNula);
    m_cargando = false;
}

// Writes "n/a" for a missing value. numeroEditor reads that text back as nothing, so an absent
// figure stays absent and does not turn into 0.
void TMaterialsForm::ponerEditor(QLineEdit *editor, std::optional<double> valor, const QString &m)
{
    editor->setText(valor ? core::FormatearConMascara(*valor, m) : QStringLiteral("n/a"));
}

std::optional<double> TMaterialsForm::numeroEditor(const QLineEdit *editor) const
{
    // Read as every number box reads it; "n/a" and what is not a number give nothing.
    return ui::readTypedNumber(editor->text()).toDouble();
}

// Tells "n/a" from a real figure. A coverage of -100 is still valid and brings the estimated
// quantity to 0; only the marker just below it, -100.01, means that there is none.
std::optional<double> TMaterialsForm::coberturaEditor() const
{
    if (Cobertura->value() <= kCoberturaNula)
        return std::nullopt;
    return Cobertura->value();
}

// Works out the dependent figures after an edit. With a quantity of 200, a coverage of 5 and a
// price of 3, the estimate is 200 * 1.05 = 210 and the total 630; over 150 m2 that is 4.20 per m2.
// After a price edit the estimate is taken as it stands in its editor, because the coverage has
// not moved.
void TMaterialsForm::recalcularEditores(bool desdeCobertura)
{
    ModificaMaterialAct->setEnabled(true);
    CancelaModificacioAct->setEnabled(true);
    // The buttons are enabled before this return on purpose: with several rows there is no single
    // total to show, yet the typed coverage has to be acceptable.
    if (MaterialGd->selectedRows().size() != 1)
        return;
    const double m2 = m_datos.M2_Construidos();
    double estimada = numeroEditor(CantEstimada).value_or(0.0);
    if (desdeCobertura) {
        estimada = numeroEditor(CantTeorica).value_or(0.0) * (1.0 + coberturaEditor().value_or(0.0) / 100.0);
        ponerEditor(CantEstimada, estimada, kMascaraEditor);
    }
    const double total = numeroEditor(PreuUnitari).value_or(0.0) * estimada;
    ponerEditor(Total, total, kMascaraEditor);
    // A project with no built surface shows 0 per m2 and avoids a division by zero.
    ponerEditor(PreuM2, m2 != 0.0 ? total / m2 : 0.0, kMascaraEditor);
}

// Skips changes made by loading the panel or during a write-back, and the "n/a" position, which
// offers nothing to calculate with.
void TMaterialsForm::CoberturaPropertiesChange()
{
    if (m_cargando || m_modificando || !coberturaEditor())
        return;
    recalcularEditores(true);
}

// While the text is not a number, for example halfway through typing, the last figures are left as
// they are. Whether such a text may be accepted is decided in ModificaMaterialActExecute.
void TMaterialsForm::PreuUnitariPropertiesChange()
{
    if (m_cargando || m_modificando || !numeroEditor(PreuUnitari))
        return;
    recalcularEditores(false);
}

void TMaterialsForm::Fijar_Modificando(bool modificando)
{
    m_modificando = modificando;
}

// Remembers row numbers, not codes. That works because the refresh after a write-back runs with
// the same level, cost kind and filter.
void TMaterialsForm::Guardar_Seleccion()
{
    m_seleccion = MaterialGd->selectedRows();
    m_posicion = filaActual();
}

// Must run after the refresh, which selects the first row itself. Positions past the new end are
// dropped: with rows 2, 5 and 9 saved and 8 rows left, only 2 and 5 are selected again.
void TMaterialsForm::Restaurar_Seleccion()
{
    db::Dataset *datos = m_datos.MaterialDataQu;
    if (m_posicion >= 0 && m_posicion < datos->rowCount())
        datos->moveTo(m_posicion);
    QList<int> filas;
    for (int f : m_seleccion) {
        if (f < datos->rowCount())
            filas << f;
    }
    MaterialGd->selectRows(filas);
}

// Passes the panel's values to the module. The caller must have checked that there is a coverage,
// since it is dereferenced here without a test.
void TMaterialsForm::escribirCambios()
{
    const QList<int> filas = MaterialGd->selectedRows();
    // A price belongs to one code, so it is read only when a single row is selected. Without it
    // Modificar_Materiales changes just the coverage of the codes given.
    const std::optional<double> precio = filas.size() == 1 ? numeroEditor(PreuUnitari) : std::nullopt;
    if (tipoCoste() == TipoCoste::Materiales) {
        QStringList codigos;
        for (int f : filas) {
            // A multiple selection can include header rows, which stand for a scope and not for a
            // material, so their codes are left out.
            if (tipusFila(f) == TipoFila::Componente)
                codigos << valorFila(f, "CODMAT").toString();
        }
        m_datos.Modificar_Materiales(codigos, precio, *coberturaEditor());
        return;
    }
    if (!precio)
        throw ErrorRegulacion(tr("Introduzca el precio por hora de la mano de obra."));
    // Labour is repriced for the scope of one row at the level on show. The code names the
    // category, and CODBAS, CodPartA and CodPartB say which base unit, chapter or work unit the
    // lines belong to.
    const int f = filaActual();
    FilaCoste fila;
    fila.CODMAT = valorFila(f, "CODMAT").toString();
    fila.CODBAS = valorFila(f, "CODBAS").toString();
    fila.CodPartA = valorFila(f, "CodPartA").toInt();
    fila.CodPartB = valorFila(f, "CodPartB").toInt();
    m_datos.Modificar_Mano_Obra(Codigo_Nivel(m_nivel), fila, *precio);
}

// Checks the input, writes it and brings the window back. All checks come before m_modificando is
// set and the progress window is shown, so an early return has nothing to undo.
void TMaterialsForm::ModificaMaterialActExecute()
{
    // A typed text that is not a number is refused, not taken as the value before.
    if (!ui::takeTypedValues({Cobertura}))
        return;
    // A disabled price box or "n/a" means that no price is being set, so there is no text to check
    // in those cases.
    if (std::optional<Money> precio;
        PreuUnitari->isEnabled() && PreuUnitari->text() != QLatin1String("n/a") && !ui::readNumberBox(*PreuUnitari, precio))
        return;
    // Guarantees the value that escribirCambios dereferences.
    if (!coberturaEditor())
        return;
    // From here until the refresh is over, the panel ignores selection changes and edits.
    // Otherwise the refresh would select the first row and load its figures over the typed ones.
    Fijar_Modificando(true);
    core::TfProgressDialog *progreso = core::fProgressDialog();
    if (progreso)
        progreso->Mostrar_Progreso(1, 1, 1, tr("Regulando Presupuesto ..."), 0);
    // Has to come before the write-back, since the refresh that follows it puts new rows in the
    // grid and resets the selection.
    Guardar_Seleccion();
    // Whatever happened, the window shows the budget as it now is and answers again.
    auto terminar = [&] {
        try {
            // The refresh runs with the flag still set; it is cleared before the selection is
            // restored so that the panel can follow the restored rows. An error in the refresh
            // stays inside this lambda, so after a failed write-back it is the write-back's own
            // error that gets out.
            PageControlChange();
            Fijar_Modificando(false);
            Restaurar_Seleccion();
        } catch (...) {
            Fijar_Modificando(false);
        }
        if (progreso)
            progreso->hide();
        Fijar_Modificando(false);
        MaterialGd->setFocus();
    };
    try {
        // A refusal is a message for the user and ends here. Any other error is rethrown, in both
        // cases after the window has been refreshed and the progress window hidden. The bare throw
        // still means the original exception, because the one handled inside terminar is finished
        // by then.
        escribirCambios();
    } catch (const ErrorRegulacion &e) {
        terminar();
        core::MostrarMensajeError(e.texto());
        return;
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
    Actualizar_Panel_Modificacion();
}

// ------------------------------------------------------------------------- rows and status

int TMaterialsForm::filaActual() const
{
    // The focused row is the dataset's current row. A dataset that is closed or empty gives -1,
    // and callers can pass that straight to valorFila and tipusFila.
    db::Dataset *d = m_datos.MaterialDataQu;
    return d->isActive() && !d->isEmpty() ? d->currentRow() : -1;
}

// For a negative row this is an invalid QVariant, which converts to 0, false or an empty text.
// That lets callers read fields without first testing for a row.
QVariant TMaterialsForm::valorFila(int fila, const char *campo) const
{
    return fila >= 0 ? MaterialGd->value(fila, QLatin1String(campo)) : QVariant();
}

int TMaterialsForm::tipusFila(int fila) const
{
    return valorFila(fila, "Tipus").toInt();
}

// Names the style by row kind, with a variant for annexes. At the whole work a component keeps the
// plain style even if it is marked as an annex. The default covers operations and any kind not
// listed.
QString TMaterialsForm::MaterialGdTvStylesGetContentStyle(int fila) const
{
    const bool anexo = valorFila(fila, "EsAnexo").toBool();
    switch (tipusFila(fila)) {
    case TipoFila::UnidadBase: return QStringLiteral("TitulUObra");
    case TipoFila::Capitulo: return anexo ? QStringLiteral("TitulCapitulAnexo") : QStringLiteral("TitulCapitul");
    case TipoFila::UnidadObra: return anexo ? QStringLiteral("TitulUObraAnexo") : QStringLiteral("TitulUObra");
    case TipoFila::Componente:
        return m_nivel != 0 && anexo ? QStringLiteral("MaterialsAnexo") : QStringLiteral("Materials");
    default: return anexo ? QStringLiteral("OperacioAnexo") : QStringLiteral("Operacio");
    }
}

// Only starts the delay; the queries are left to PnlTmrTimer.
void TMaterialsForm::MaterialGdTvFocusedRecordChanged()
{
    PnlTmr->start();
}

QString TMaterialsForm::descripcionBase(const QString &codbas) const
{
    db::SqlStatement s("SELECT DESCRI FROM BD_UBASE WHERE CODBAS = :1");
    s.bind(QStringLiteral("1"), codbas);
    return core::DBKUVO()->Texto_SQL(s);
}

// Chapters are numbered per project, so the project is part of the key. The base units above are
// looked up by their code alone.
QString TMaterialsForm::textoCapitulo(int codPartA) const
{
    db::SqlStatement s("SELECT ShortDescri FROM PARTIDESGRUP WHERE idProyect = :1 AND CodPartA = :2");
    s.bind(QStringLiteral("1"), core::DBKUVO()->perfilTb().field("idProyect").asInt()).bind(QStringLiteral("2"), codPartA);
    return core::DBKUVO()->Texto_SQL(s);
}

QString TMaterialsForm::textoUObra(int codPartA, int codPartB) const
{
    db::SqlStatement s("SELECT ShortDescri FROM PARTIDESSUBGRUP WHERE idProyect = :1 AND CodPartA = :2 AND CodPartB = :3");
    s.bind(QStringLiteral("1"), core::DBKUVO()->perfilTb().field("idProyect").asInt())
        .bind(QStringLiteral("2"), codPartA)
        .bind(QStringLiteral("3"), codPartB);
    return core::DBKUVO()->Texto_SQL(s);
}

QString TMaterialsForm::Texto_Ambito_Fila(int fila) const
{
    // Decided by the level and not by the row, because a component row has the same kind at every
    // level and does not say which scope it is summed for. At the whole work there is no scope to
    // name and the text is empty.
    switch (m_nivel) {
    case 1: return descripcionBase(valorFila(fila, "CODBAS").toString());
    case 2: return textoCapitulo(valorFila(fila, "CodPartA").toInt());
    case 3: return textoUObra(valorFila(fila, "CodPartA").toInt(), valorFila(fila, "CodPartB").toInt());
    case 4:
        return tr("Operación ")
             + m_datos.Codigo_Posicion(TipoFila::Operacion, valorFila(fila, "CodPartA").toInt(),
                                       valorFila(fila, "CodPartB").toInt(), valorFila(fila, "CodPartC").toInt());
    default: return {};
    }
}

void TMaterialsForm::PnlTmrTimer()
{
    // Stopping first makes the repeating timer act once per start; otherwise these queries would
    // run again every 250 ms.
    PnlTmr->stop();
    const int fila = filaActual();
    if (fila < 0) {
        PnlStatusPanel[0]->clear();
        PnlStatusPanel[2]->clear();
        return;
    }
    QString ambito;
    // A header row describes itself by its kind. Operations and components depend on the level
    // instead, and go through Texto_Ambito_Fila.
    switch (tipusFila(fila)) {
    case TipoFila::UnidadBase: ambito = descripcionBase(valorFila(fila, "CODBAS").toString()); break;
    case TipoFila::Capitulo: ambito = textoCapitulo(valorFila(fila, "CodPartA").toInt()); break;
    case TipoFila::UnidadObra:
        ambito = tr("Ud.Obra ") + textoUObra(valorFila(fila, "CodPartA").toInt(), valorFila(fila, "CodPartB").toInt());
        break;
    case TipoFila::Operacion:
    case TipoFila::Componente: ambito = Texto_Ambito_Fila(fila); break;
    default: break;
    }
    if (!ambito.isEmpty())
        ambito += QStringLiteral(": ");
    // The count is looked up by the row's position. A chapter described as "Cimientos" with 12
    // codes reads "Cimientos: 12 Materiales."; a position without a count reads "Sin Materiales.",
    // and without a description the colon is left out too.
    const std::optional<int> cuenta =
        m_datos.Num_Materiales(valorFila(fila, "CODBAS").toString(), valorFila(fila, "CodPartA").toInt(),
                               valorFila(fila, "CodPartB").toInt(), valorFila(fila, "CodPartC").toInt());
    PnlStatusPanel[0]->setText(ambito + (cuenta ? QString::number(*cuenta) : tr("Sin")) + tr(" Materiales."));
    // Counts the budget lines of the whole project, so this figure does not change with the
    // filter, the level or the focused row.
    db::SqlStatement lineas("SELECT COUNT(*) FROM REN_PROY WHERE idProyect = :1 AND Tipus = 5");
    lineas.bind(QStringLiteral("1"), core::DBKUVO()->perfilTb().field("idProyect").asInt());
    PnlStatusPanel[2]->setText(core::Texto_Operaciones_Presupuesto(core::DBKUVO()->Entero_SQL(lineas)));
}

// ------------------------------------------------------------------------- breakdown and export

void TMaterialsForm::VeureDetallBtnClick()
{
    DetallGrd->setVisible(VeureDetallBtn->isChecked());
}

// The file name is fixed, so each format has one file that every export aims at. mkpath creates
// the folder when needed and does not mind if it exists. The kind and the extension are passed
// separately and have to be kept in step by the callers.
void TMaterialsForm::exportar(int tipo, const char *extension)
{
    const QString carpeta = QDir(core::DBKUVO()->programFolder()).filePath(QStringLiteral("Exportar"));
    QDir().mkpath(carpeta);
    core::ExportarRejilla(QDir(carpeta).filePath(QStringLiteral("DatosMaterialesKuvo.") + QLatin1String(extension)),
                          MaterialGd, false, true, true, tipo);
}

void TMaterialsForm::ExportarExcelActExecute()
{
    exportar(3, "xls");
}

void TMaterialsForm::ExportarHtmlActExecute()
{
    exportar(2, "html");
}

// ------------------------------------------------------------------------- printout

void TMaterialsForm::Columnas_Informe(core::TRptFieldList &lista) const
{
    // Lists the printout's columns for the cost kind on show, leaving out the coverage columns for
    // labour as the grids do. The field names must exist in the rows of RenProyBaseRptQu, since
    // the expressions are evaluated against them.
    const bool materiales = tipoCoste() == TipoCoste::Materiales;
    using report::ExpressionText;
    // Adds a column with one expression for the detail rows and one shared by three group levels.
    // Captions are marked with QT_TR_NOOP where they are listed and translated here.
    auto niveles = [&](const char *titulo, const char *detalle, const char *grupo, int ancho) {
        const ExpressionText g = ExpressionText::code(QLatin1String(grupo));
        core::AnadirCampoInformeNiveles(lista, QString(), tr(titulo), ExpressionText::code(QLatin1String(detalle)), g, g, g,
                                        ExpressionText(), kMascaraInforme, ancho);
    };
    niveles(QT_TR_NOOP("Cant."), "CantidTeorica", "sum(CantidTeorica)", 10);
    if (materiales) {
        niveles(QT_TR_NOOP("%Cob"), "tpcCob", "sum(tpcCob)", 6);
        niveles(QT_TR_NOOP("Cant.+%C"), "CantidEstimada", "sum(CantidEstimada)", 10);
    }
    // A group's price is weighted by quantity, not averaged over its rows: 10 units costing 20 and
    // 30 units costing 120 give 140 / 40 = 3.5, where the mean of the prices 2 and 4 would be 3. A
    // group with no quantity prints 0.
    niveles(QT_TR_NOOP("Precio Ud."), "PreuUnitari", "if(sum(CantidTeorica)=0,0,Sum(CostTeoric)/sum(CantidTeorica))", 10);
    for (auto [titulo, campo, grupo, ancho] :
         {std::tuple{QT_TR_NOOP("Total"), "CostEstimat", "Sum(CostEstimat)", 10},
          std::tuple{QT_TR_NOOP("M2"), "PreuM2", "Sum(PreuM2)", 7}, std::tuple{QT_TR_NOOP("%R"), "TpcM2", "sum(TpcM2)", 6}})
        core::AnadirCampoResumen(lista, tr(titulo), ExpressionText::code(QLatin1String(campo)),
                                 ExpressionText::code(QLatin1String(grupo)), kMascaraInforme, ancho);
}

QString TMaterialsForm::Titulo_Informe() const
{
    return tipoCoste() == TipoCoste::Materiales ? tr("Previsión de Compras") : tr("Mano de Obra");
}

void TMaterialsForm::Preparar_Informe(TMaterialsFormInforme &informe) const
{
    db::TableDataset &p = core::DBKUVO()->perfilTb();
    informe.Establecer_Titulo(Titulo_Informe(), p.field("DESCRIP").asString());
    informe.Establecer_Columnas(17, 370, 387, 343);
    informe.Establecer_Fuentes(8, 7, 8, 7);
    // Takes the level of the last refresh, the one the rows on screen were opened with, so the
    // printout agrees with the grid.
    informe.Establecer_Nivel(m_datos.NivelCostes, p.field("ModoNumeraPartida").asInt());
}

namespace {

// Holds the program's one replaceable composer, empty until one is set. Being a local static, it
// is created on first use and can be set from other start-up code whatever the order of
// initialisation.
ComponerInformeMateriales &informeMateriales()
{
    static ComponerInformeMateriales componer;
    return componer;
}

} // namespace

// Takes effect from the next printout. An empty composer brings back the built-in form.
void Establecer_Informe_Materiales(ComponerInformeMateriales componer) { informeMateriales() = std::move(componer); }

// Builds the printout either with the composer that was set or with the built-in form. Both get
// the same columns, level and rows; they differ only in who lays them out.
std::shared_ptr<report::Document> TMaterialsForm::Componer_Informe()
{
    const ComponerInformeMateriales &componer = informeMateriales();
    core::TRptFieldList columnas;
    Columnas_Informe(columnas);
    TMaterialsFormInforme informe;
    InformeMateriales datos;
    if (componer) {
        db::TableDataset &p = core::DBKUVO()->perfilTb();
        datos.titulo = Titulo_Informe();
        datos.columnas = columnas;
        datos.nivel = m_datos.NivelCostes;
        datos.modoNumeracion = p.field("ModoNumeraPartida").asInt();
        // The dataset is handed over before it is open. Preparar_Datos_Informe rewrites and opens
        // it below, ahead of the call to the composer.
        datos.datos = m_datos.RenProyBaseRptQu;
    } else {
        Preparar_Informe(informe);
        informe.Ajustar_Columnas_Totales(columnas);
    }
    m_datos.Preparar_Datos_Informe(tipoCoste(), m_filtro);
    std::shared_ptr<report::Document> paginas;
    try {
        paginas = componer ? componer(datos) : informe.Componer(m_datos.RenProyBaseRptQu);
    } catch (...) {
        // The rows are open only while the pages are composed, and are closed on failure as well.
        // The document returned must therefore not need the dataset any more.
        m_datos.RenProyBaseRptQu->close();
        throw;
    }
    m_datos.RenProyBaseRptQu->close();
    return paginas;
}

void TMaterialsForm::PrintBtnClick()
{
    core::MostrarPreview(Componer_Informe(), true);
}

// ------------------------------------------------------------------------- opening

void AbrirCostesProyecto(QWidget *parent)
{
    // The program makes it at start-up; one of its own stands in without it.
    TMaterialsDm *datos = MaterialsDm();
    // Declared before the form so that it is destroyed after it: the form keeps a reference to the
    // module and its grids are attached to the module's datasets. It stays empty when the
    // program's own instance is used.
    std::unique_ptr<TMaterialsDm> propio;
    if (!datos) {
        core::TDBKUVO *dm = core::DBKUVO();
        if (!dm || !dm->connected())
            throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
        propio = std::make_unique<TMaterialsDm>(dm->dbKuvoConst2());
        datos = propio.get();
    }
    TMaterialsForm form(*datos, parent);
    ui::dialogs().execDialog(&form);
    // Needed because a dialog ended by Escape gets no close event, which would leave the counts
    // open and the timer running.
    form.FormClose();
}

} // namespace kuvo::projects
