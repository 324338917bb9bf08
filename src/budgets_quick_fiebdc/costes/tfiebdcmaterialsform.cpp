/*
 * Runs the cost window of a FIEBDC budget: a grid of materials or labour at a chosen level, the
 * lines that use the focused component, a panel that changes a unit price, and export and print.
 * Tab, level, filter and a finished price change all lead to PageControlChange, which has the data
 * module reopen its datasets for the current m_nivel, tipoCoste and m_filtro. Focus and selection
 * changes go through a short timer instead, which refreshes the panel and the status bar.
 * m_mostrado holds the handlers back until the first showing is set up, m_ocupado freezes the
 * panel while a price is applied, and m_cargando marks figures filled in by code.
 */
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsform.h"

#include "budgets/vistacifras/piezascifras.h"
#include "budgets_quick_fiebdc/informes/tptofiebdccostesrpt.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/tfrm_preview.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "core/lineas/tdbkuvolineas.h"
#include "projects/analisis/tmaterialsform.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/gridstyles.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace kuvo::budgets_quick_fiebdc {
namespace cifras = budgets::cifras;
namespace {

const QString kMascaraCantidad = QStringLiteral("#,##0.00;-#,##0.00;#");
const QString kMascaraPrecio = QStringLiteral(",0.00##;-,0.00##");

// These numbers serve as item data of cbVer, as page index of PageControl and as index into the
// caption lists of retraducir, so the order of all of them must change together.
enum Nivel { Obra = 0, UBase = 1, Capitulos = 2, UObra = 3, Operaciones = 4 };
// The Tipus value of a component row; rows with another Tipus are headers, and no price can be
// given to them.
constexpr int kComponente = 6;

std::shared_ptr<const ui::ColumnEditor> mascara(const QString &m, int decimales = 2)
{
    return std::make_shared<ui::CurrencyEditor>(m, decimales, true);
}

// The print button pressed again only once the listing is done with, however it ends.
class BotonOcupado {
public:
    explicit BotonOcupado(QWidget *boton) : m_boton(boton) { m_boton->setEnabled(false); }
    ~BotonOcupado() { m_boton->setEnabled(true); }
    // A copy would enable the button again when it died, while the first guard was still meant to
    // hold it.
    BotonOcupado(const BotonOcupado &) = delete;
    BotonOcupado &operator=(const BotonOcupado &) = delete;

private:
    QWidget *m_boton;
};

} // namespace

// Converts the window's level into the module's numbering, which differs: the whole work is 0 here
// and 6 in NivelCoste. Anything passed to Abrir_Costes as a level must go through this.
int TFIEBDCMaterialsForm::Codigo_Nivel(int nivel)
{
    // The same levels as the own-kind cost analysis.
    return projects::TMaterialsForm::Codigo_Nivel(nivel);
}

// Keeps a reference to the data module, so the module must outlive the window. The widgets are
// built before retraducir is connected or called, because it writes into nearly all of them.
TFIEBDCMaterialsForm::TFIEBDCMaterialsForm(TFIEBDCMaterialsDm &datos, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_datos(datos)
{
    setObjectName(QStringLiteral("FIEBDCMaterialsForm"));
    setMinimumSize(800, 522);
    resize(1000, 620);
    m_filtro.Vaciar();
    construir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
}

TFIEBDCMaterialsForm::~TFIEBDCMaterialsForm()
{
    // The grids go first: they must not hear of the module's datasets closing.
    delete DetallGrd;
    DetallGrd = nullptr;
    delete MaterialGd;
    MaterialGd = nullptr;
}

// Builds the widgets and their connections once. Captions are left to retraducir, so a language
// change needs no rebuilding.
void TFIEBDCMaterialsForm::construir()
{
    auto accion = [this](const char *nombre, void (TFIEBDCMaterialsForm::*ejecutar)()) {
        return ui::makeAction(this, nombre, ejecutar);
    };

    // ---- tool row
    cbVer = cifras::Caja_Niveles(this, lbVer, {Obra, UBase, Capitulos, UObra, Operaciones});
    connect(cbVer, &QComboBox::currentIndexChanged, this, &TFIEBDCMaterialsForm::cbVerPropertiesEditValueChanged);
    FiltreBtn = cifras::Boton(this, "FiltreBtn", true);
    connect(FiltreBtn, &QToolButton::clicked, this, &TFIEBDCMaterialsForm::FiltreBtnClick);
    ModoModificacioAct = accion("ModoModificacioAct", &TFIEBDCMaterialsForm::ModoModificacioActExecute);
    ModoModificacioAct->setCheckable(true);
    ModificarBtn = cifras::Boton(this, "ModificarBtn", true);
    // As the button's default action, ModoModificacioAct passes its text, enabled and checked
    // state on to it; the rest of the code sets the action and leaves the button alone.
    ModificarBtn->setDefaultAction(ModoModificacioAct);
    PrintBtn = cifras::Boton(this, "PrintBtn", false);
    connect(PrintBtn, &QToolButton::clicked, this, &TFIEBDCMaterialsForm::PrintBtnClick);
    TipusInfoTs = cifras::Pestanas_Informacion(this, 2);
    connect(TipusInfoTs, &QTabBar::currentChanged, this, [this] {
        // Before FormShow has finished its set-up, a tab change must not open the datasets.
        if (m_mostrado)
            PageControlChange();
    });
    PageControl = cifras::Paginas_Nivel(this, {QStringLiteral("TotsTs"), QStringLiteral("UBaseTs"),
                                               QStringLiteral("CapitulsTs"), QStringLiteral("UObraTs"),
                                               QStringLiteral("OperacioTs")});
    QHBoxLayout *barra =
        cifras::Barra_Herramientas(lbVer, cbVer, {FiltreBtn, ModificarBtn, PrintBtn}, TipusInfoTs);

    // ---- modification panel
    ModificacionsPnl = new QWidget(this);
    ModificacionsPnl->setObjectName(QStringLiteral("ModificacionsPnl"));
    lbIntroduzca = new QLabel(ModificacionsPnl);
    lbIntroduzca->setObjectName(QStringLiteral("lbIntroduzca"));
    CantTeorica = cifras::Caja_Importe(ModificacionsPnl, "CantTeorica");
    PreuUnitari = cifras::Caja_Importe(ModificacionsPnl, "PreuUnitari");
    PreuUnitari->setReadOnly(false);
    // textEdited reports typing but not setText, so filling the box from a row does not start a
    // recalculation.
    connect(PreuUnitari, &QLineEdit::textEdited, this, &TFIEBDCMaterialsForm::PreuUnitariPropertiesChange);
    Total = cifras::Caja_Importe(ModificacionsPnl, "Total");
    PreuM2 = cifras::Caja_Importe(ModificacionsPnl, "PreuM2");
    QWidget *cajas = cifras::Sub_Panel(ModificacionsPnl, "ImportesPnl",
                                       {{"lbCantTeorica", CantTeorica}, {"lbPreuUnitari", PreuUnitari},
                                        {"lbTotal", Total}, {"lbPreuM2", PreuM2}},
                                       &m_etiquetasPanel);
    cifras::Disponer_Panel(ModificacionsPnl, lbIntroduzca, {cajas}, OkBtn, CancelBtn);
    ModificaMaterialAct = accion("ModificaMaterialAct", &TFIEBDCMaterialsForm::ModificaMaterialActExecute);
    CancelaModificacioAct = accion("CancelaModificacioAct", &TFIEBDCMaterialsForm::CancelaModificacioActExecute);
    connect(OkBtn, &QPushButton::clicked, ModificaMaterialAct, &QAction::trigger);
    connect(CancelBtn, &QPushButton::clicked, CancelaModificacioAct, &QAction::trigger);
    // The buttons trigger the actions and copy their enabled state from the changed signal, so
    // other methods need only enable or disable the actions.
    connect(ModificaMaterialAct, &QAction::changed, OkBtn, [this] { OkBtn->setEnabled(ModificaMaterialAct->isEnabled()); });
    connect(CancelaModificacioAct, &QAction::changed, CancelBtn,
            [this] { CancelBtn->setEnabled(CancelaModificacioAct->isEnabled()); });
    // Done after the connections above, so that the change signal disables the two buttons as
    // well.
    ModificaMaterialAct->setEnabled(false);
    CancelaModificacioAct->setEnabled(false);

    // ---- costs grid
    MaterialGd = new ui::DataGrid(this);
    MaterialGd->setObjectName(QStringLiteral("MaterialGd"));
    MaterialGd->setEditable(false);
    // Several rows may be picked for the filter, while a price change asks for exactly one.
    MaterialGd->setSelection(ui::DataGrid::Selection::MultiRow);
    MaterialGd->setFitToWidth(true);
    MaterialGd->setRowIndicatorVisible(true);
    MaterialGd->addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    MaterialGd->addBand({.name = QStringLiteral("Materiales")});
    MaterialGd->addBand({.name = QStringLiteral("Cantidades")});
    // valorFila reads through the grid, so fields such as Tipus, CodPartA or CODIGOFIEBDC need a
    // column even though the user does not see them. Removing one here breaks the row checks or
    // the price scope.
    for (const char *oculto : {"CODIGOFIEBDC", "tpcCob", "CantidEstimada", "CostEstimat", "Tipus", "idProyect", "CODBAS",
                               "CODCAP", "CodPartA", "CODOBR", "CodPartB", "CODOPE", "CodPartC", "EsAnexo"})
        MaterialGd->addColumn({.field = QLatin1String(oculto), .band = QStringLiteral("Ocultos"), .visible = false});
    MaterialGd->addColumn({.field = QStringLiteral("NumPartida"), .band = QStringLiteral("Materiales"), .width = 90});
    MaterialGd->addColumn({.field = QStringLiteral("UNIDAD"), .band = QStringLiteral("Materiales"), .width = 40});
    MaterialGd->addColumn(
        {.field = QStringLiteral("clcDESCRIP"), .band = QStringLiteral("Materiales"), .width = 320, .fill = true});
    // Each entry gives field, width, mask and decimals. The unit price keeps four decimals, the
    // other figures two.
    for (auto [campo, ancho, m, decimales] :
         {std::tuple{"CantidTeorica", 85, kMascaraCantidad, 2},
          std::tuple{"PreuUnitari", 85, QStringLiteral("#,##0.00##;-#,##0.00##;#"), 4},
          std::tuple{"CostTeoric", 95, kMascaraCantidad, 2}, std::tuple{"PreuM2", 75, kMascaraCantidad, 2},
          std::tuple{"TpcM2", 60, kMascaraCantidad, 2}})
        MaterialGd->addColumn({.field = QLatin1String(campo), .band = QStringLiteral("Cantidades"), .width = ancho,
                               .editor = mascara(m, decimales)});
    MaterialGd->addFooterText(QStringLiteral("clcDESCRIP"), QString(), Qt::AlignRight | Qt::AlignVCenter,
                              ui::GridStyle{.background = ui::StyleColor::system(QPalette::Button)});
    // Each sum stands under the visible column but adds the matching clc field, which is filled on
    // component rows only. With a chapter header of 100 above components of 60 and 40, adding the
    // header too would give 200; the clc field gives 100.
    for (auto [columna, campo, m] : {std::tuple{"CostTeoric", "clcCostTeoric", "#,##0.00"},
                                     std::tuple{"PreuM2", "clcPreuM2", "#,##0.00"},
                                     std::tuple{"TpcM2", "clcTpcM2", "#,##0%"}})
        MaterialGd->addFooterSum(QLatin1String(columna), QLatin1String(campo), QLatin1String(m));
    MaterialGd->rowStyle = [this](int fila) { return MaterialGdTvStylesGetContentStyle(fila); };
    MaterialGd->setDataset(&m_datos.MaterialDataQu());
    connect(MaterialGd, &ui::DataGrid::focusedRowChanged, this, &TFIEBDCMaterialsForm::MaterialGdTvFocusedRecordChanged);
    // Picking a second row changes what the panel may do as a new focus does.
    connect(MaterialGd, &ui::DataGrid::selectionChanged, this, &TFIEBDCMaterialsForm::MaterialGdTvFocusedRecordChanged);
    ExportarExcelAct = accion("ExportarExcelAct", &TFIEBDCMaterialsForm::ExportarExcelActExecute);
    ExportarHtmlAct = accion("ExportarHtmlAct", &TFIEBDCMaterialsForm::ExportarHtmlActExecute);
    cifras::Menu_Exportar(*MaterialGd, ExportarExcelAct, ExportarHtmlAct);

    // ---- the lines of the focused component
    VeureDetallBtn = cifras::Boton(this, "VeureDetallBtn", true);
    connect(VeureDetallBtn, &QToolButton::clicked, this, &TFIEBDCMaterialsForm::VeureDetallBtnClick);
    lbVeureDetall = new QLabel(this);
    lbVeureDetall->setObjectName(QStringLiteral("lbVeureDetall"));
    lbVeureDetall->setBuddy(VeureDetallBtn);
    DetallGrd = new ui::DataGrid(this);
    DetallGrd->setObjectName(QStringLiteral("DetallGrd"));
    DetallGrd->setEditable(false);
    DetallGrd->setFitToWidth(true);
    DetallGrd->addBand({.name = QStringLiteral("Desglose")});
    DetallGrd->addColumn({.field = QStringLiteral("UNIOPE"), .width = 40});
    DetallGrd->addColumn({.field = QStringLiteral("clcDESCRIP"), .width = 320, .fill = true});
    // Quantities per line can be very small, so yield, quantity and unit price show up to four
    // decimals here.
    for (auto [campo, m, decimales] : {std::tuple{"MEDICION", "#,##0.00", 2}, std::tuple{"RENDTO", "#,##0.00##", 4},
                                       std::tuple{"CantidTeorica", "#,##0.00##", 4},
                                       std::tuple{"PreuUnitari", "#,##0.00##", 4}, std::tuple{"CostEstimat", "#,##0.00", 2}})
        DetallGrd->addColumn({.field = QLatin1String(campo), .width = 80, .editor = mascara(QLatin1String(m), decimales)});
    DetallGrd->addColumn({.field = QStringLiteral("NumPartida"), .width = 80});
    DetallGrd->setDataset(&m_datos.MatDetallQu());
    DetallGrd->setMinimumHeight(130);
    DetallGrd->hide();

    PnlStatus = cifras::Barra_Estado(this, PnlStatusPanel);
    PnlTmr = new QTimer(this);
    PnlTmr->setObjectName(QStringLiteral("PnlTmr"));
    PnlTmr->setSingleShot(true);
    // Each start begins the 250 ms again, so moving quickly through the rows leads to one refresh
    // after the last move rather than one per row.
    PnlTmr->setInterval(250);
    connect(PnlTmr, &QTimer::timeout, this, &TFIEBDCMaterialsForm::PnlTmrTimer);

    projects::Disponer_Costes(this, barra, ModificacionsPnl, MaterialGd, VeureDetallBtn, lbVeureDetall, DetallGrd,
                              PnlStatus);
}

// Runs on a language change and also at the start of each reload, because the filter tooltip, the
// band caption and the detail label depend on the level and the kind shown.
void TFIEBDCMaterialsForm::retraducir()
{
    setWindowTitle(tr("Costes del Proyecto"));
    lbVer->setText(tr("Ver:"));
    const char *const niveles[] = {QT_TR_NOOP("Obra Completa"), QT_TR_NOOP("Unidades Base"), QT_TR_NOOP("Capítulos"),
                                   QT_TR_NOOP("Unidades de Obra"), QT_TR_NOOP("Operaciones")};
    // The name is looked up by item data, not by position, since FormShow removes entries. Once
    // the base units are gone, position 1 holds data 2 and still gets "Capítulos".
    for (int i = 0; i < cbVer->count(); ++i)
        cbVer->setItemText(i, tr(niveles[cbVer->itemData(i).toInt()]));
    const char *const filtros[] = {QT_TR_NOOP("Ver sólo el Material Seleccionado"),
                                   QT_TR_NOOP("Ver sólo la Ud. Base Seleccionada"),
                                   QT_TR_NOOP("Ver sólo el Capítulo Seleccionado"),
                                   QT_TR_NOOP("Ver sólo la Ud. de Obra Seleccionada"),
                                   QT_TR_NOOP("Ver sólo la Operación Seleccionada")};
    FiltreBtn->setText(tr("Filtrar"));
    // The tooltip for a level is used once the window has been set up; until then a general one
    // stands in. qBound keeps the index inside the five texts.
    FiltreBtn->setToolTip(m_mostrado ? tr(filtros[qBound(0, m_nivel, 4)]) : tr("Activar / Desactivar Filtro"));
    ModoModificacioAct->setText(tr("Modificar"));
    ModoModificacioAct->setToolTip(tr("Modificar coeficiente y precio unitario"));
    PrintBtn->setText(tr("Imprimir"));
    TipusInfoTs->setTabText(0, tr("Costes de Materiales"));
    TipusInfoTs->setTabText(1, tr("Costes Mano de Obra"));
    lbIntroduzca->setText(tr("Introduzca los cambios que desee"));
    const char *const cajas[] = {QT_TR_NOOP("Cant."), QT_TR_NOOP("Precio Ud."), QT_TR_NOOP("Total"),
                                 QT_TR_NOOP("Precio/M2")};
    for (int i = 0; i < m_etiquetasPanel.size() && i < 4; ++i)
        m_etiquetasPanel[i]->setText(tr(cajas[i]));
    ModificaMaterialAct->setText(tr("Aceptar"));
    CancelaModificacioAct->setText(tr("Cancelar"));
    OkBtn->setText(ModificaMaterialAct->text());
    CancelBtn->setText(CancelaModificacioAct->text());
    for (auto [columna, texto] :
         {std::pair{"NumPartida", QT_TR_NOOP("Nº / Cód.")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
          std::pair{"clcDESCRIP", QT_TR_NOOP("Descripción")}, std::pair{"CantidTeorica", QT_TR_NOOP("Cant.")},
          std::pair{"PreuUnitari", QT_TR_NOOP("Precio Ud.")}, std::pair{"CostTeoric", QT_TR_NOOP("Total")},
          std::pair{"PreuM2", QT_TR_NOOP("Precio/M2")}, std::pair{"TpcM2", QT_TR_NOOP("%Rep")},
          std::pair{"tpcCob", QT_TR_NOOP("%Cob")}, std::pair{"CantidEstimada", QT_TR_NOOP("Cant.+ %C")}})
        MaterialGd->setColumnCaption(QLatin1String(columna), tr(texto));
    MaterialGd->setFooterText(0, tr("Totales: "));
    MaterialGd->setBandCaption(QStringLiteral("Materiales"), ManoObra() ? tr("Mano de Obra") : tr("Materiales"));
    MaterialGd->setBandCaption(QStringLiteral("Cantidades"), tr("Cantidad y Precio Ud."));
    DetallGrd->setBandCaption(QStringLiteral("Desglose"), tr("Desglose del Material por Operación"));
    for (auto [columna, texto] :
         {std::pair{"UNIOPE", QT_TR_NOOP("Ud.")}, std::pair{"clcDESCRIP", QT_TR_NOOP("Descripción")},
          std::pair{"MEDICION", QT_TR_NOOP("Med.")}, std::pair{"RENDTO", QT_TR_NOOP("Rend.")},
          std::pair{"CantidTeorica", QT_TR_NOOP("Cant.")}, std::pair{"PreuUnitari", QT_TR_NOOP("Precio Ud.")},
          std::pair{"CostEstimat", QT_TR_NOOP("Total")}, std::pair{"NumPartida", QT_TR_NOOP("Nº")}})
        DetallGrd->setColumnCaption(QLatin1String(columna), tr(texto));
    lbVeureDetall->setText(ManoObra() ? tr("Ver Operaciones de la mano de obra") : tr("Ver Operaciones del material"));
    VeureDetallBtn->setText(QStringLiteral("..."));
    ExportarExcelAct->setText(tr("Exportar a Excel"));
    ExportarHtmlAct->setText(tr("Exportar a Html"));
}

// The second tab means labour. Without a tab bar the answer is false, so the kind falls back to
// materials.
bool TFIEBDCMaterialsForm::ManoObra() const
{
    return TipusInfoTs && TipusInfoTs->currentIndex() == 1;
}

TipoCoste TFIEBDCMaterialsForm::tipoCoste() const
{
    return ManoObra() ? TipoCoste::ManoObra : TipoCoste::Materiales;
}

// ------------------------------------------------------------------------- showing and closing

void TFIEBDCMaterialsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and need no set-up.
    if (!event->spontaneous())
        FormShow();
}

void TFIEBDCMaterialsForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TFIEBDCMaterialsForm::FormShow()
{
    // The set-up runs once per window: the entries removed from cbVer below are not put back.
    if (m_mostrado)
        return;
    core::TDBKUVO *dm = core::DBKUVO();
    dm->Configurar_Proyecto_Actual();
    cifras::Avanzar_Progreso();
    m_ocupado = false;
    m_datos.Abrir_Num_Materiales(TipoCoste::Materiales);
    // Remembers the kind whose codes are counted, so that PageControlChange reopens the count only
    // when the tab has moved to the other kind.
    m_tipoContado = TipoCoste::Materiales;
    cifras::Avanzar_Progreso();
    // Base units are never offered; work units only where lines are numbered within them.
    {
        const QSignalBlocker bloqueo(cbVer);
        cbVer->removeItem(cbVer->findData(int(UBase)));
        // Entries are found by their data because positions shift with each removal. In numbering
        // mode 2 the levels 0, 2, 3 and 4 remain, in any other mode 0, 2 and 4.
        if (dm->perfilTb().field("ModoNumeraPartida").asInt() != 2)
            cbVer->removeItem(cbVer->findData(int(UObra)));
        cbVer->setCurrentIndex(0);
    }
    {
        const QSignalBlocker bloqueo(TipusInfoTs);
        TipusInfoTs->setCurrentIndex(0);
    }
    m_nivel = Obra;
    PageControl->setCurrentIndex(Obra);
    // Set before the first reload, since retraducir reads it to choose the level's tooltip; from
    // here on the tab and level handlers respond too.
    m_mostrado = true;
    PageControlChange();
    cifras::Avanzar_Progreso();
    cifras::Cerrar_Progreso();
}

void TFIEBDCMaterialsForm::FormClose()
{
    // Stopped first, so that no pending refresh runs once the datasets are closed.
    PnlTmr->stop();
    m_datos.Cerrar_Num_Materiales();
    // The module outlives the window: its rows are not kept for the next opening.
    m_datos.Cerrar_Costes();
}

// ------------------------------------------------------------------------- reload

void TFIEBDCMaterialsForm::PageControlChange()
{
    // The one reload path. Captions come first, then what the panel permits, the count, the grid,
    // and last the panel's figures and the status bar.
    retraducir();
    // Materials take a new price only for the whole work; labour also by chapter or work unit.
    const bool permitido = ManoObra() ? m_nivel != Operaciones : m_nivel == Obra;
    ModoModificacioAct->setEnabled(permitido);
    // Moving to a level or kind without price changes also leaves modification mode, and the next
    // line hides the panel to match.
    if (!permitido && ModoModificacioAct->isChecked())
        ModoModificacioAct->setChecked(false);
    ModificacionsPnl->setVisible(ModoModificacioAct->isChecked());
    // The status counts the codes of the kind shown.
    if (tipoCoste() != m_tipoContado) {
        // Reopened before the timer can fire, because the status text takes its count from this
        // dataset.
        m_datos.Abrir_Num_Materiales(tipoCoste());
        m_tipoContado = tipoCoste();
    }
    {
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Mostrando Costes..."));
        MaterialGd->beginUpdate();
        // endUpdate must match beginUpdate on failure as well, or the grid would be left
        // suspended; the error then goes on to the caller.
        try {
            m_datos.Abrir_Costes(Codigo_Nivel(m_nivel), tipoCoste(), m_filtro);
        } catch (...) {
            MaterialGd->endUpdate();
            throw;
        }
        MaterialGd->endUpdate();
        if (!m_datos.MaterialDataQu().isEmpty()) {
            m_datos.MaterialDataQu().first();
            // The panel works on the focused row but also asks for one selected row, so the cursor
            // and the selection are both put on the first one.
            MaterialGd->selectRows({0});
        }
    }
    // The panel is refreshed at once and the status bar follows with the timer. While a price is
    // being applied this call returns without doing anything, and ModificaMaterialActExecute
    // repeats it later.
    Actualizar_Panel_Modificacion();
    PnlTmr->start();
}

void TFIEBDCMaterialsForm::cbVerPropertiesEditValueChanged()
{
    if (!m_mostrado)
        return;
    // The level comes from the item data, as the position in the list differs from it once entries
    // have been removed.
    m_nivel = cbVer->currentData().toInt();
    PageControl->setCurrentIndex(m_nivel);
    MaterialGd->setFocus();
    PageControlChange();
}

// ------------------------------------------------------------------------- narrowing

void TFIEBDCMaterialsForm::FiltreBtnClick()
{
    // The reload follows only when Filtrar_Costes answers true. With an empty grid the row kind
    // handed over is 0, because valorFila then gives an invalid value.
    if (projects::Filtrar_Costes(*MaterialGd, *FiltreBtn, tipusFila(filaActual()), QStringLiteral("CODIGOFIEBDC"),
                                 m_filtro))
        PageControlChange();
}

// ------------------------------------------------------------------------- the price panel

void TFIEBDCMaterialsForm::ModoModificacioActExecute()
{
    ModificacionsPnl->setVisible(ModoModificacioAct->isChecked());
    if (ModificacionsPnl->isVisible())
        Actualizar_Panel_Modificacion();
}

// Writes nothing to the budget. Unchecking the action and running its handler hides the panel, and
// a typed price is replaced by the row's own when the panel is next opened on a component.
void TFIEBDCMaterialsForm::CancelaModificacioActExecute()
{
    ModoModificacioAct->setChecked(false);
    ModoModificacioActExecute();
}

void TFIEBDCMaterialsForm::Actualizar_Panel_Modificacion()
{
    // The reload after a price change comes through here with the first row selected; the panel
    // waits until the former row is back.
    if (m_ocupado)
        return;
    const int fila = filaActual();
    const bool componente = fila >= 0 && tipusFila(fila) == kComponente;
    const qsizetype seleccionadas = MaterialGd->selectedRows().size();
    ModificacionsPnl->setEnabled(componente);
    // Both actions start disabled for each row; typing in the price box is what enables them.
    ModificaMaterialAct->setEnabled(false);
    CancelaModificacioAct->setEnabled(false);
    PreuUnitari->setEnabled(componente && seleccionadas == 1);
    // A header row or several selected rows leave the panel empty. With a component focused but no
    // row selected, the figures stay as they were.
    if (!componente || seleccionadas > 1) {
        Vaciar_Panel_Modificacion();
        return;
    }
    if (seleccionadas == 0)
        return;
    // The scale is a power of ten: 10000 keeps four decimals and 100 keeps two, so 1.23456 is
    // shown as 1.2346 or 1.23. Only the shown text is rounded, not the row.
    auto v = [&](const char *campo, int escala) { return core::RedondearValor(valorFila(fila, campo), escala); };
    m_cargando = true;
    PreuUnitari->setText(core::FormatearConMascara(v("PreuUnitari", 10000), kMascaraPrecio));
    cifras::Mostrar_Importe(CantTeorica, v("CantidTeorica", 100));
    cifras::Mostrar_Importe(Total, v("CostEstimat", 100));
    cifras::Mostrar_Importe(PreuM2, v("PreuM2", 100));
    m_cargando = false;
}

void TFIEBDCMaterialsForm::Vaciar_Panel_Modificacion()
{
    m_cargando = true;
    for (QLineEdit *e : {CantTeorica, PreuUnitari, Total, PreuM2})
        e->clear();
    m_cargando = false;
}

// Previews the effect of a typed price without writing it. A quantity of 12.50 at 3.20 gives a
// total of 40.00, and over 200 m2 that is 0.20 per m2. The quantity is read from its box, already
// rounded to two decimals, so the reloaded row can differ slightly.
void TFIEBDCMaterialsForm::PreuUnitariPropertiesChange()
{
    if (m_cargando || m_ocupado)
        return;
    // Cancelling is possible from the first keystroke, even while the text is not yet a valid
    // price.
    CancelaModificacioAct->setEnabled(true);
    const std::optional<double> precio = cifras::Leer_Importe(PreuUnitari);
    const int fila = filaActual();
    const bool una = MaterialGd->selectedRows().size() == 1 && fila >= 0 && tipusFila(fila) == kComponente;
    // A price is a number of 0 or more, for exactly one component.
    ModificaMaterialAct->setEnabled(una && precio && *precio >= 0.0);
    if (!una)
        return;
    // A price that cannot be read counts as 0 in the preview, and the accept action is disabled in
    // that case.
    const double total = cifras::Leer_Importe(CantTeorica).value_or(0.0) * precio.value_or(0.0);
    cifras::Mostrar_Importe(Total, total);
    cifras::Mostrar_Importe(PreuM2, core::Cociente(total, m_datos.M2_Construidos()));
}

// Puts cursor and selection back by position, not by code. Positions past the new end are dropped:
// with 5 rows left, a selection of {2, 7} becomes {2}.
void TFIEBDCMaterialsForm::Restaurar_Seleccion(int posicion, const QList<int> &seleccion)
{
    db::Dataset *datos = &m_datos.MaterialDataQu();
    if (posicion >= 0 && posicion < datos->rowCount())
        datos->moveTo(posicion);
    QList<int> filas;
    for (int f : seleccion) {
        if (f < datos->rowCount())
            filas << f;
    }
    MaterialGd->selectRows(filas);
}

void TFIEBDCMaterialsForm::ModificaMaterialActExecute()
{
    const int fila = filaActual();
    const std::optional<double> precio = cifras::Leer_Importe(PreuUnitari);
    // The conditions that enable the action are checked again here, so nothing is written if the
    // row or the selection has changed since the last keystroke.
    if (fila < 0 || tipusFila(fila) != kComponente || MaterialGd->selectedRows().size() != 1 || !precio || *precio < 0.0)
        return;
    // An empty scope means the whole budget, as for materials. Labour at chapter level sets
    // CodPartA; at work unit level it sets both, so a row with CodPartA 3 and CodPartB 2 reprices
    // the lines of that unit alone.
    AmbitoPrecio ambito;
    if (ManoObra() && (m_nivel == Capitulos || m_nivel == UObra))
        ambito.CodPartA = valorFila(fila, "CodPartA").toInt();
    if (ManoObra() && m_nivel == UObra)
        ambito.CodPartB = valorFila(fila, "CodPartB").toInt();
    // Taken before the reload, which selects the first row.
    const QList<int> seleccion = MaterialGd->selectedRows();
    m_ocupado = true;
    // Done or refused, the window shows the budget as it now is and answers again; a refusal
    // (a row held elsewhere, a failure half-way) left it as it was and goes on to be shown.
    auto terminar = [&] {
        try {
            PageControlChange();
            Restaurar_Seleccion(fila, seleccion);
        } catch (...) {
            // If the reload itself fails, the flag must still be cleared, or the panel would
            // ignore each later row and keystroke.
            m_ocupado = false;
            throw;
        }
        // Cleared before the panel is refreshed, because Actualizar_Panel_Modificacion returns at
        // once while it is set.
        m_ocupado = false;
        MaterialGd->setFocus();
        Actualizar_Panel_Modificacion();
    };
    try {
        // Declared inside the try block, so it is destroyed before terminar reloads the grid, on
        // success and on failure alike.
        core::ProgresoEnCurso progreso(1, 1, tr("Regulando Presupuesto ..."), 0);
        core::TfProgressDialog *dialogo = core::fProgressDialog();
        m_datos.Aplicar_Precio(tipoCoste(), valorFila(fila, "CODIGOFIEBDC").toString(), *precio, ambito,
                               [dialogo](int hechas, int total) {
                                   // The price is applied whether or not a progress dialog is
                                   // there to show it.
                                   if (!dialogo || !dialogo->isVisible())
                                       return;
                                   dialogo->Fijar_Maximo(total);
                                   dialogo->Fijar_Posicion(hechas);
                               });
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
}

// ------------------------------------------------------------------------- rows and status

int TFIEBDCMaterialsForm::filaActual() const
{
    // Gives -1 when the dataset is closed or has no rows; valorFila and the panel rely on that
    // value.
    db::Dataset *d = &m_datos.MaterialDataQu();
    return d->isActive() && !d->isEmpty() ? d->currentRow() : -1;
}

// Takes the value from the grid, so the field must be one of its columns, hidden or not. A
// negative row gives an invalid QVariant, which reads as 0, false or empty text.
QVariant TFIEBDCMaterialsForm::valorFila(int fila, const char *campo) const
{
    return fila >= 0 ? MaterialGd->value(fila, QLatin1String(campo)) : QVariant();
}

// Gives 0 when there is no row, which matches none of the row kinds 2, 3, 5 and 6.
int TFIEBDCMaterialsForm::tipusFila(int fila) const
{
    return valorFila(fila, "Tipus").toInt();
}

QString TFIEBDCMaterialsForm::MaterialGdTvStylesGetContentStyle(int fila) const
{
    const QVariant tipus = valorFila(fila, "Tipus");
    // A component of the whole work gathers annex and ordinary lines alike.
    const bool anexo = valorFila(fila, "EsAnexo").toBool() && !(tipus.toInt() == kComponente && m_nivel == Obra);
    return cifras::Estilo_Fila(tipus, anexo);
}

// Only restarts the timer. Focus and selection often change together, and this joins both signals
// into one refresh.
void TFIEBDCMaterialsForm::MaterialGdTvFocusedRecordChanged()
{
    PnlTmr->start();
}

void TFIEBDCMaterialsForm::PnlTmrTimer()
{
    PnlTmr->stop();
    Actualizar_Panel_Modificacion();
    const int fila = filaActual();
    // Without a row the figures of the previous one must not stay in the status bar.
    if (fila < 0) {
        PnlStatusPanel[0]->clear();
        PnlStatusPanel[2]->clear();
        return;
    }
    core::TDBKUVO &dm = *core::DBKUVO();
    const int id = dm.perfilTb().field("idProyect").asInt();
    PnlStatusPanel[0]->setText(m_datos.Texto_Estado(m_datos.MaterialDataQu()));
    // Counts the rows of kind 5, the budget lines, for the whole project, whatever level or filter
    // the grid shows.
    PnlStatusPanel[2]->setText(core::Texto_Operaciones_Presupuesto(core::Contar_Lineas_Tipo(dm, id, 5)));
}

// ------------------------------------------------------------------------- detail, export, listing

void TFIEBDCMaterialsForm::VeureDetallBtnClick()
{
    // Only the visibility changes: Abrir_Costes has already opened the detail dataset together
    // with the grid.
    DetallGrd->setVisible(VeureDetallBtn->isChecked());
}

// The type number and the extension must agree: 3 goes with xlsx and 2 with html.
void TFIEBDCMaterialsForm::exportar(int tipo, const char *extension)
{
    cifras::Exportar(MaterialGd, QStringLiteral("DatosMaterialesKuvo"), tipo, extension, false);
}

void TFIEBDCMaterialsForm::ExportarExcelActExecute()
{
    exportar(3, "xlsx");
}

void TFIEBDCMaterialsForm::ExportarHtmlActExecute()
{
    exportar(2, "html");
}

std::shared_ptr<report::Document> TFIEBDCMaterialsForm::Componer_Informe()
{
    InformeCostesFIEBDC informe;
    informe.titulo = ManoObra() ? tr("Mano de Obra") : tr("Previsión de Compras");
    // Taken from the module, not from m_nivel, because the report expects the module's numbering;
    // the last reload has set it.
    informe.nivel = m_datos.NivelCostes;
    informe.modoNumeracion = core::DBKUVO()->perfilTb().field("ModoNumeraPartida").asInt();
    // The listing's rows are closed however the layout ends.
    const auto cerrar = qScopeGuard([this] { m_datos.Cerrar_Informe(); });
    // Opened after the guard is in place, so a failure while opening also ends in Cerrar_Informe.
    m_datos.Abrir_Informe(tipoCoste(), m_filtro);
    informe.datos = &m_datos.RenProyBaseRptQu();
    // The guard closes the dataset as this returns, so the document has to be fully composed from
    // the rows by then.
    return Componer_Costes_FIEBDC(informe);
}

void TFIEBDCMaterialsForm::PrintBtnClick()
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement
    // and enable the button before the listing is even composed.
    const BotonOcupado ocupado(PrintBtn);
    // Modal as the view is: a window of its own would take no input until the view closed.
    core::MostrarPreview(Componer_Informe(), true);
}

} // namespace kuvo::budgets_quick_fiebdc
