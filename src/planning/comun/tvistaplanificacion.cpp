/*
 * Shows the project's planning rows in a grid whose level, time unit and filter the user can
 * change, and runs crew calculations, exports and printouts on them. FormShow prepares the project
 * and opens the data; from then on a filter change or a calculation goes through Reabrir, which
 * reopens the data, applies the level again and refreshes the totals. m_filtro carries the
 * selection to the data object, and m_posicion carries the focused row's codes across refreshes.
 * m_mostrado is true between FormShow and FormClose and keeps the combo and translation handlers
 * away from data that is not open.
 */
#include "planning/comun/tvistaplanificacion.h"

#include "budgets/informes/tdadesproymediciobaserpt.h"
#include "budgets/vistacifras/tprestoform.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/informes/rutinasinforme.h"
#include "core/lib/dialogos.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/report/expression.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include <cmath>

namespace kuvo::planning {
namespace {

Q_LOGGING_CATEGORY(lcPlanificacion, "kuvo.planning.planificacion")

const QString kMascara = QStringLiteral("#,##0.00");

std::shared_ptr<const ui::ColumnEditor> mascara()
{
    // Built on the first call and then handed to each figure column, so the columns share a single
    // editor.
    static const auto m = std::make_shared<ui::CurrencyEditor>(kMascara, 2, true);
    return m;
}

// Takes the failures that leave the window usable, those of a level change, a position or the
// status bar: they go to the log with the name of the step and the user is not interrupted.
void ignorar(const char *paso, const std::exception &e)
{
    qCWarning(lcPlanificacion) << paso << e.what();
}

// The columns of the grid: field, band, width and the footer's copy.
struct Columna {
    const char *campo;
    const char *banda;
    int ancho;
    // The footer adds this field and not the visible one. The copies are filled only on rows of
    // the level in view, so a chapter and the work units below it are not added together. nullptr
    // gives no footer, as for the crew columns, whose averages make no meaningful sum.
    const char *copia;
};
// The order fixes the order of the grid's columns and also their captions, which retraducir pairs
// by index: a row inserted here needs a caption at the same place there.
constexpr Columna kColumnas[] = {
    {"TempsOP", "Tiempo", 70, "clcTempsOp"},
    {"TempsAY", "Tiempo", 70, "clcTempsAY"},
    {"TempsPE", "Tiempo", 70, "clcTempsPe"},
    {"TempsTML", "Tiempo", 75, "clcTempsTML"},
    {"ReqDiesOP", "Dias", 65, "clcReqDiesOp"},
    {"ReqDiesAY", "Dias", 65, "clcReqDiesAy"},
    {"ReqDiesPE", "Dias", 65, "clcReqDiesPe"},
    {"ReqDiesTML", "Dias", 70, "clcReqDiesTML"},
    {"ReqDiesTML80", "Dias", 70, "clcReqDiesTML80"},
    {"RepHores", "Dias", 55, "clcRepHores"},
    {"AvgOP", "Obreros75", 50, nullptr},
    {"AvgAY", "Obreros75", 50, nullptr},
    {"AvgPE", "Obreros75", 50, nullptr},
    {"AvgTotal", "Obreros75", 55, nullptr},
    {"AvgOP80", "Obreros100", 50, nullptr},
    {"AvgAY80", "Obreros100", 50, nullptr},
    {"AvgPE80", "Obreros100", 50, nullptr},
    {"AvgTotal80", "Obreros100", 55, nullptr},
};

// The range starts at 0, so no box accepts a negative crew or day count. QSpinBox also clamps
// values set from code: a crew of 1200 put in a box with a maximum of 999 shows 999.
QSpinBox *caja(QWidget *padre, const char *nombre, int maximo)
{
    auto *s = new QSpinBox(padre);
    s->setObjectName(QLatin1String(nombre));
    s->setRange(0, maximo);
    s->setFixedWidth(70);
    s->setAlignment(Qt::AlignRight);
    return s;
}

} // namespace

TVistaPlanificacion::TVistaPlanificacion(std::unique_ptr<DatosVistaPlanificacion> datos, QList<int> niveles,
                                         QString nombreExportacion, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_vista(std::move(datos)), m_niveles(std::move(niveles)), m_nombreExportacion(std::move(nombreExportacion))
{
    setMinimumSize(800, 520);
    resize(1300, 700);
    // The window starts with an empty selection and with times in hours, whatever unit the data
    // object was given with.
    m_filtro.Vaciar();
    m_vista->Comun().UnidadTiempo = 0;
    // The widgets have to exist before retraducir runs, because it fills them in and finds several
    // of them by object name.
    construir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
}

core::TDBKUVO &TVistaPlanificacion::Nucleo()
{
    // Throws when there is no connected core module, so callers get a reference they can use
    // without a null check.
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw std::logic_error("The planning view needs the connected core data module.");
    return *dm;
}

TVistaPlanificacion::~TVistaPlanificacion()
{
    // The grid points to a dataset owned by m_vista. Members are destroyed before the QDialog base
    // deletes its child widgets, so without this the grid would outlive its dataset.
    delete PlanificacioGdTv;
    PlanificacioGdTv = nullptr;
}

void TVistaPlanificacion::construir()
{
    auto boton = [this](const char *nombre, bool conmutable = false) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nombre));
        b->setCheckable(conmutable);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    cbVer = new QComboBox(this);
    cbVer->setObjectName(QStringLiteral("cbVer"));
    // The level travels as item data because an item's index need not equal its level: the list
    // comes from the caller and FormShow may remove an entry. The texts stay empty until
    // retraducir sets them.
    for (int nivel : std::as_const(m_niveles))
        cbVer->addItem(QString(), nivel);
    // Changes made before the opening has finished are ignored, since there are no open rows to
    // show at the new level.
    connect(cbVer, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrado)
            Fijar_Nivel(cbVer->currentData().toInt());
    });
    // Stays hidden with four empty pages: its current index is simply where the window keeps the
    // level in view, so page numbers and level numbers have to match.
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    for (int i = 0; i < 4; ++i)
        PageControl->addWidget(new QWidget(PageControl));
    PageControl->hide();

    FiltreBtn = boton("FiltreBtn", true);
    connect(FiltreBtn, &QToolButton::clicked, this, &TVistaPlanificacion::FiltreBtnClick);
    PrintBtn = boton("PrintBtn");
    connect(PrintBtn, &QToolButton::clicked, this, &TVistaPlanificacion::PrintBtnClick);
    AyudaBtn = boton("AyudaBtn");
    connect(AyudaBtn, &QToolButton::clicked, this, &TVistaPlanificacion::AyudaClick);
    sbDiagramaGantt = boton("sbDiagramaGantt");
    connect(sbDiagramaGantt, &QToolButton::clicked, this, [this] { sbDiagramaGanttClick(); });

    auto *barra = m_barra = new QHBoxLayout;
    auto *lbVer = new QLabel(this);
    lbVer->setObjectName(QStringLiteral("lbVer"));
    lbVer->setBuddy(cbVer);
    barra->addWidget(lbVer);
    barra->addWidget(cbVer);
    barra->addSpacing(8);
    for (QToolButton *b : {FiltreBtn, PrintBtn, AyudaBtn, sbDiagramaGantt})
        barra->addWidget(b);
    barra->addStretch(1);

    PlanificacioGdTv = new ui::DataGrid(this);
    PlanificacioGdTv->setObjectName(QStringLiteral("PlanificacioGdTv"));
    PlanificacioGdTv->setEditable(false);
    PlanificacioGdTv->setSelection(ui::DataGrid::Selection::MultiRow);
    PlanificacioGdTv->setGridLinesVisible(true);
    PlanificacioGdTv->setRowIndicatorVisible(true);
    PlanificacioGdTv->setFitToWidth(true);
    PlanificacioGdTv->addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    PlanificacioGdTv->addBand({.name = QStringLiteral("Operacion"), .fixedLeft = true});
    for (const char *b : {"Tiempo", "Dias", "Obreros75", "Obreros100"})
        PlanificacioGdTv->addBand({.name = QLatin1String(b)});
    // These columns are not shown, but Estilo_Fila reads Tipus from them and FiltreBtnClick reads
    // CODBAS and the three CodPart values, row by row.
    for (const char *oculto : {"Tipus", "CODBAS", "CodPartA", "CodPartB", "CodPartC", "idProyect"})
        PlanificacioGdTv->addColumn(
            {.field = QLatin1String(oculto), .band = QStringLiteral("Ocultos"), .visible = false});
    PlanificacioGdTv->addColumn(
        {.field = QStringLiteral("NumPartida"), .band = QStringLiteral("Operacion"), .width = 70});
    PlanificacioGdTv->addColumn(
        {.field = QStringLiteral("ShortDesc"), .band = QStringLiteral("Operacion"), .width = 230, .fill = true});
    PlanificacioGdTv->addColumn({.field = QStringLiteral("UNIDAD"), .band = QStringLiteral("Operacion"), .width = 35});
    for (const Columna &k : kColumnas) {
        PlanificacioGdTv->addColumn(
            {.field = QLatin1String(k.campo), .band = QLatin1String(k.banda), .width = k.ancho, .editor = mascara()});
        if (k.copia)
            PlanificacioGdTv->addFooterSum(QLatin1String(k.campo), QLatin1String(k.copia), kMascara);
    }
    PlanificacioGdTv->addFooterText(QStringLiteral("ShortDesc"), QString(), Qt::AlignRight | Qt::AlignVCenter);
    PlanificacioGdTv->rowStyle = [this](int fila) { return Estilo_Fila(fila); };
    // Crews of 0 show blank.
    PlanificacioGdTv->customDrawCell = [](QPainter &, ui::CellDraw &celda) {
        // The Avg prefix covers the eight crew columns; times and days keep their 0,00. The test
        // is made on the formatted text, so a crew too small for two decimals goes blank as well.
        if (celda.column.startsWith(u"Avg") && celda.text == u"0,00")
            celda.text.clear();
        return false;
    };
    connect(PlanificacioGdTv, &ui::DataGrid::headerClicked, this, [this](const QString &columna) {
        if (columna != u"TempsTML")
            return;
        QMenu menu(this);
        // The order is that of the unit numbers, since the index goes to Fijar_Unidad_Tiempo as it
        // is: 0 hours, 1 days, 2 weeks, 3 months. The identifiers do not run in that order, so
        // sorting them would mix up the units.
        const char *ids[] = {"IDS_109", "IDS_106", "IDS_107", "IDS_108"};
        for (int u = 0; u < 4; ++u)
            menu.addAction(core::slKuvo(ids[u]), this, [this, u] { Fijar_Unidad_Tiempo(u); });
        menu.exec(PlanificacioGdTv->mapToGlobal(PlanificacioGdTv->columnHeaderRect(columna).bottomLeft()));
    });
    // The dataset is attached here but opened later by FormShow; until then Actualizar_Estado
    // finds it inactive and returns.
    PlanificacioGdTv->setDataset(&m_vista->PlanData());
    connect(PlanificacioGdTv, &ui::DataGrid::focusedRowChanged, this, [this] { Actualizar_Estado(); });

    ExportarExcelAct = new QAction(this);
    ExportarExcelAct->setObjectName(QStringLiteral("ExportarExcelAct"));
    connect(ExportarExcelAct, &QAction::triggered, this, &TVistaPlanificacion::ExportarExcelActExecute);
    ExportarHtmlAct = new QAction(this);
    ExportarHtmlAct->setObjectName(QStringLiteral("ExportarHtmlAct"));
    connect(ExportarHtmlAct, &QAction::triggered, this, &TVistaPlanificacion::ExportarHtmlActExecute);
    auto *menu = new QMenu(this);
    menu->addAction(ExportarExcelAct);
    menu->addAction(ExportarHtmlAct);
    PlanificacioGdTv->setPopupMenu(menu);

    PnlStatus = new QStatusBar(this);
    PnlStatus->setObjectName(QStringLiteral("PnlStatus"));
    PnlStatus->setSizeGripEnabled(false);
    // Panel 0 holds the focused row's summary, panel 1 the yearly and daily hours, with twice the
    // stretch of the others, and panel 2 the number of operations.
    for (int i = 0; i < 3; ++i) {
        PnlStatusPanel[i] = new QLabel(PnlStatus);
        PnlStatusPanel[i]->setObjectName(QStringLiteral("PnlStatus%1").arg(i));
        PnlStatus->addWidget(PnlStatusPanel[i], i == 1 ? 2 : 1);
    }

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(4, 4, 4, 0);
    columna->setSpacing(4);
    columna->addLayout(barra);
    columna->addWidget(PlanificacioGdTv, 1);
    columna->addWidget(construirPanel());
    columna->addWidget(PnlStatus);
}

// Builds the boxes that start a calculation on the left and the resulting crews and days on the
// right. The object names have to match those retraducir looks for: findChild returns null for an
// unknown name and its result is used there directly.
QWidget *TVistaPlanificacion::construirPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelPlanificacion"));
    auto *fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);

    auto *planificar = new QGroupBox(panel);
    planificar->setObjectName(QStringLiteral("PlanificarGb"));
    auto *g = new QGridLayout(planificar);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    NumOPEdt = caja(planificar, "NumOPEdt", 999);
    NumAYEdt = caja(planificar, "NumAYEdt", 999);
    NumPeEdt = caja(planificar, "NumPeEdt", 999);
    NumObrersEdt = caja(planificar, "NumObrersEdt", 9999);
    TotalDiesEdt = caja(planificar, "TotalDiesEdt", 99999);
    int col = 0;
    // The check boxes do not exist yet, so each tuple carries the address of the member to fill,
    // while the spin boxes made above go in by value. The column advances by two, 0, 2 and 4,
    // which leaves column 6 free for the button.
    for (auto [chk, edt, nombre] :
         {std::tuple{&NumOPChk, NumOPEdt, "NumOPChk"}, std::tuple{&NumAYChk, NumAYEdt, "NumAYChk"},
          std::tuple{&NumPeChk, NumPeEdt, "NumPeChk"}}) {
        *chk = new QCheckBox(planificar);
        (*chk)->setObjectName(QLatin1String(nombre));
        (*chk)->setChecked(true);
        g->addWidget(*chk, 1, col);
        g->addWidget(edt, 1, col + 1);
        col += 2;
    }
    auto boton = [planificar](const char *nombre) {
        auto *b = new QToolButton(planificar);
        b->setObjectName(QLatin1String(nombre));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    PorCategoriasBtn = boton("PorCategoriasBtn");
    PorObrerosBtn = boton("PorObrerosBtn");
    PorDiasBtn = boton("PorDiasBtn");
    connect(PorCategoriasBtn, &QToolButton::clicked, this, &TVistaPlanificacion::PorCategoriasClick);
    connect(PorObrerosBtn, &QToolButton::clicked, this, &TVistaPlanificacion::PorObrerosClick);
    connect(PorDiasBtn, &QToolButton::clicked, this, &TVistaPlanificacion::PorDiasClick);
    g->addWidget(PorCategoriasBtn, 1, 6);
    auto *lbObreros = new QLabel(planificar);
    lbObreros->setObjectName(QStringLiteral("lbObreros"));
    auto *lbDias = new QLabel(planificar);
    lbDias->setObjectName(QStringLiteral("lbDias"));
    auto *lbCategorias = new QLabel(planificar);
    lbCategorias->setObjectName(QStringLiteral("lbCategorias"));
    g->addWidget(lbCategorias, 0, 0, 1, 7);
    g->addWidget(lbObreros, 2, 0, 1, 3);
    g->addWidget(NumObrersEdt, 2, 3);
    g->addWidget(PorObrerosBtn, 2, 4);
    g->addWidget(lbDias, 3, 0, 1, 3);
    g->addWidget(TotalDiesEdt, 3, 3);
    g->addWidget(PorDiasBtn, 3, 4);
    NDiasLbl = new QLabel(planificar);
    NDiasLbl->setObjectName(QStringLiteral("NDiasLbl"));
    g->addWidget(NDiasLbl, 3, 5, 1, 2);
    // editingFinished comes with Enter or the loss of focus, not with setValue, so the figures
    // that Actualizar_Totales writes do not move the highlight.
    for (QSpinBox *s : {NumOPEdt, NumAYEdt, NumPeEdt, NumObrersEdt, TotalDiesEdt})
        connect(s, &QSpinBox::editingFinished, this, [this, s] { resaltar(s); });
    fila->addWidget(planificar);

    auto *contratacion = new QGroupBox(panel);
    contratacion->setObjectName(QStringLiteral("ContratacionGb"));
    auto *t = new QGridLayout(contratacion);
    t->setContentsMargins(6, 4, 6, 4);
    t->setVerticalSpacing(2);
    const char *cabeceras[] = {"OP", "AY", "PE", "Total"};
    for (int i = 0; i < 4; ++i) {
        auto *c = new QLabel(QLatin1String(cabeceras[i]), contratacion);
        c->setAlignment(Qt::AlignCenter);
        t->addWidget(c, 0, i + 1);
        // In the tuples the label arrays decay to pointers, so lista[i] fills the member arrays
        // themselves. Grid rows 1 and 2 are the crews at both speeds and row 3 the days; row 0 and
        // column 0 are kept for the headings.
        for (auto [lista, filaT, prefijo] : {std::tuple{Vel75Lbl, 1, "Vel75Lbl"}, std::tuple{Vel100Lbl, 2, "Vel100Lbl"},
                                             std::tuple{DiasLbl, 3, "DiasLbl"}}) {
            lista[i] = new QLabel(contratacion);
            lista[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefijo)).arg(i));
            lista[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lista[i]->setFrameShape(QFrame::StyledPanel);
            lista[i]->setMinimumWidth(60);
            t->addWidget(lista[i], filaT, i + 1);
        }
    }
    for (auto [nombre, filaT] : {std::pair{"lbVel75", 1}, std::pair{"lbVel100", 2}, std::pair{"lbDiasV", 3}}) {
        auto *l = new QLabel(contratacion);
        l->setObjectName(QLatin1String(nombre));
        t->addWidget(l, filaT, 0);
    }
    fila->addWidget(contratacion, 1);
    return panel;
}

// Runs at the end of construction and again on each language change. Texts that depend on the
// state, such as the unit in the time band, are therefore built from the current values and not
// from the initial ones.
void TVistaPlanificacion::retraducir()
{
    setWindowTitle(tr("Planificación, Recursos Humanos y Contratación"));
    findChild<QLabel *>(QStringLiteral("lbVer"))->setText(tr("Ver:"));
    // Indexed by level number, so the order has to stay base units, chapters, work units,
    // operations. The loop goes through the item data, which keeps the names right when the combo
    // lacks a level.
    const QString niveles[] = {tr("Unidades Base"), tr("Capítulos"), tr("Unidades de Obra"), tr("Operaciones")};
    for (int i = 0; i < cbVer->count(); ++i)
        cbVer->setItemText(i, niveles[cbVer->itemData(i).toInt()]);
    FiltreBtn->setText(tr("Filtro"));
    FiltreBtn->setToolTip(tr("Activar / Desactivar Filtro"));
    PrintBtn->setText(tr("Imprimir"));
    AyudaBtn->setText(tr("Ayuda"));
    sbDiagramaGantt->setText(tr("Generar Planning"));
    sbDiagramaGantt->setToolTip(tr("Genera y muestra en pantalla el gráfico de planificación asociado"));
    ExportarExcelAct->setText(tr("Exportar a Excel"));
    ExportarHtmlAct->setText(tr("Exportar a Html"));
    PlanificacioGdTv->setBandCaption(QStringLiteral("Operacion"), tr("Operación"));
    PlanificacioGdTv->setBandCaption(
        QStringLiteral("Tiempo"), tr("Tiempo en ", "IDS_97") + core::NombreUnidadTiempo(m_vista->Comun().UnidadTiempo));
    PlanificacioGdTv->setBandCaption(QStringLiteral("Dias"), tr("Días Corregidos a Velocidad 75 y 100"));
    PlanificacioGdTv->setBandCaption(QStringLiteral("Obreros75"), tr("Nº Obreros Velocidad 75"));
    PlanificacioGdTv->setBandCaption(QStringLiteral("Obreros100"), tr("Nº Obreros Velocidad 100"));
    PlanificacioGdTv->setColumnCaption(QStringLiteral("NumPartida"), tr("Nº"));
    PlanificacioGdTv->setColumnCaption(QStringLiteral("ShortDesc"), tr("Descripción"));
    PlanificacioGdTv->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    const QString captions[] = {QStringLiteral("OP"), QStringLiteral("AY"), QStringLiteral("PE"), tr("T.M.L."),
                                QStringLiteral("OP"), QStringLiteral("AY"), QStringLiteral("PE"), tr("TML 75"),
                                tr("TML 100"),        tr("%Rep"),           QStringLiteral("OP"), QStringLiteral("AY"),
                                QStringLiteral("PE"), tr("Total"),          QStringLiteral("OP"), QStringLiteral("AY"),
                                QStringLiteral("PE"), tr("Total")};
    for (int i = 0; i < int(std::size(kColumnas)); ++i)
        PlanificacioGdTv->setColumnCaption(QLatin1String(kColumnas[i].campo), captions[i]);
    // The text footer is found by its column because its index depends on how many sums were added
    // before it.
    for (int i = 0; i < PlanificacioGdTv->footerCount(); ++i)
        if (PlanificacioGdTv->footerColumn(i) == u"ShortDesc")
            PlanificacioGdTv->setFooterText(i, tr("Totales: "));
    findChild<QGroupBox *>(QStringLiteral("PlanificarGb"))->setTitle(tr("Planificación"));
    findChild<QLabel *>(QStringLiteral("lbCategorias"))->setText(tr("Planificar por Categorías"));
    findChild<QLabel *>(QStringLiteral("lbObreros"))->setText(tr("Planificar por nº Obreros:"));
    findChild<QLabel *>(QStringLiteral("lbDias"))->setText(tr("Planificar por Días:"));
    NumOPChk->setText(QStringLiteral("OP"));
    NumAYChk->setText(QStringLiteral("AY"));
    NumPeChk->setText(QStringLiteral("PE"));
    for (QToolButton *b : {PorCategoriasBtn, PorObrerosBtn, PorDiasBtn})
        b->setText(tr("Calcular"));
    PorCategoriasBtn->setToolTip(tr("Calcular por Categoria"));
    PorObrerosBtn->setToolTip(tr("Calcular por Nº de Obreros"));
    PorDiasBtn->setToolTip(tr("Calcular por Total Días"));
    findChild<QGroupBox *>(QStringLiteral("ContratacionGb"))
        ->setTitle(tr("Contratación de Obreros según la Velocidad de Trabajo"));
    findChild<QLabel *>(QStringLiteral("lbVel75"))->setText(tr("Nº de obreros Vel. 75"));
    findChild<QLabel *>(QStringLiteral("lbVel100"))->setText(tr("Nº de obreros Vel. 100"));
    findChild<QLabel *>(QStringLiteral("lbDiasV"))->setText(tr("Días V75 / V100"));
    // The status texts are translated too, but they need open data, which the call from the
    // constructor does not have yet.
    if (m_mostrado)
        Actualizar_Estado();
}

// ------------------------------------------------------------------------- opening and closing

void TVistaPlanificacion::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored, and must not start the opening.
    if (!event->spontaneous())
        FormShow();
}

void TVistaPlanificacion::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TVistaPlanificacion::FormShow()
{
    // A window already open is left as it is; FormClose clears the flag, so showing it again after
    // closing loads the data anew.
    if (m_mostrado)
        return;
    core::TDBKUVO &dm = Nucleo();
    // The progress window goes before a question the opening asks (the hour prices).
    auto progreso = std::make_unique<core::ProgresoEnCurso>(0, 3, tr("Mostrando Planificación...", "IDS_98"), 4);
    dm.Configurar_Proyecto_Actual();
    db::TableDataset &p = dm.perfilTb();
    m_modo = p.field("ModoNumeraPartida").asInt();
    // Work units are offered as a level only in numbering mode 2. findData gives -1 when the
    // caller's list never had that level, and the blocker keeps the removal from raising a level
    // change.
    if (m_modo != 2) {
        const int i = cbVer->findData(int(UnidadesObra));
        if (i >= 0) {
            const QSignalBlocker bloqueo(cbVer);
            cbVer->removeItem(i);
        }
    }
    // The hours and the selection have to be in place before the data opens: the days and times of
    // each row are calculated from the hours, and the selection decides what is read.
    m_vista->Comun().Fijar_Horas_Anuales(p.field("ZHPR_OP").asDouble());
    m_vista->Fijar_Seleccion(m_filtro);
    const double diasProyecto = p.field("N_DIAS").asDouble();
    NDiasLbl->setText(tr("Días proyecto: %1").arg(core::FormatearConMascara(diasProyecto, u",0")));
    // Only project copies carry N_DIAS: without it there are no days to show beside those computed.
    if (diasProyecto == 0)
        NDiasLbl->hide();
    m_vista->Abrir_Planificacion();
    progreso->avanzar();
    progreso.reset();
    // Set only once the data is open: if the opening throws, the flag stays false, the handlers
    // keep off the dataset and the next showing tries again.
    m_mostrado = true;
    Al_Abrir();
    {
        // With signals blocked the combo does not call Fijar_Nivel, which would apply the level a
        // first time before the explicit call below.
        const QSignalBlocker bloqueo(cbVer);
        cbVer->setCurrentIndex(cbVer->findData(int(Capitulos)));
    }
    PageControl->setCurrentIndex(Capitulos);
    PageControlChange();
    Actualizar_Totales();
}

void TVistaPlanificacion::FormClose()
{
    // A second close finds nothing to do. The flag is cleared before the data closes, so a combo
    // change during the closing no longer reaches the dataset.
    if (!m_mostrado)
        return;
    m_mostrado = false;
    Guardar_Posicion();
    m_vista->Cerrar_Planificacion();
}

// ------------------------------------------------------------------------- levels

int TVistaPlanificacion::Nivel_Actual() const
{
    return cbVer->currentData().toInt();
}

// Serves both the combo and callers in code. When the call does not come from the combo, the combo
// is brought into line with its signals blocked, so it does not call back here. A level missing
// from the list changes nothing.
void TVistaPlanificacion::Fijar_Nivel(int nivel)
{
    const int i = cbVer->findData(nivel);
    if (i < 0)
        return;
    if (cbVer->currentIndex() != i) {
        const QSignalBlocker bloqueo(cbVer);
        cbVer->setCurrentIndex(i);
    }
    // The position has to be saved while the old level's filter is still in force; afterwards the
    // focused row may no longer be among the visible ones.
    Guardar_Posicion();
    PageControl->setCurrentIndex(nivel);
    PlanificacioGdTv->setFocus();
    PageControlChange();
}

void TVistaPlanificacion::PageControlChange()
{
    const int nivel = PageControl->currentIndex();
    PlanificacioGdTv->setColumnVisible(QStringLiteral("UNIDAD"), nivel == Operaciones);
    core::ProgresoEnCurso espera(0, 0, tr("Mostrando Planificación...", "IDS_98"), 4);
    // Rows selected at the former level must not reach FiltreBtnClick, which applies a single
    // Tipus to the whole selection.
    PlanificacioGdTv->clearSelection();
    // The levels are the figures view's.
    const QList<int> tipos = budgets::TPrestoForm::Tipos_Nivel(nivel, m_modo);
    try {
        // Has to come before the refresh: the copies behind the footers are calculated only on
        // rows of this level. The footers are recalculated at the end for the same reason, once
        // the rows and the filter are the new ones.
        m_vista->Comun().NivelVista = budgets::TPrestoForm::Nivel_Vista(nivel);
        db::QueryDataset &q = m_vista->PlanData();
        if (q.isActive())
            q.refresh();
        // The filter keeps its own copy of tipos because the dataset goes on using it after this
        // method has returned.
        q.setFilter([tipos](const db::Dataset &d) { return tipos.contains(d.field("Tipus").asInt()); });
        Recuperar_Posicion();
    } catch (const std::exception &e) {
        ignorar("level", e);
    }
    PlanificacioGdTv->recalculateFooters();
    Actualizar_Estado();
}

void TVistaPlanificacion::Fijar_Unidad_Tiempo(int unidad)
{
    m_vista->Comun().UnidadTiempo = unidad;
    PlanificacioGdTv->setBandCaption(QStringLiteral("Tiempo"),
                                     tr("Tiempo en ", "IDS_97") + core::NombreUnidadTiempo(unidad));
    // The refresh calculates the rows again with the new unit and may move the focus, so the place
    // is saved before it and restored after it. The crews and the totals do not depend on the unit
    // and are not read again.
    Guardar_Posicion();
    if (m_vista->PlanData().isActive())
        m_vista->PlanData().refresh();
    Recuperar_Posicion();
    PlanificacioGdTv->recalculateFooters();
}

// Base units and work units (Tipus 1 and 3) share one style, chapters (2) have their own, and
// other numbers fall to the operation style. A Tipus that does not convert to a number, as from an
// invalid QVariant, gives Normal.
QString TVistaPlanificacion::Estilo_Fila(int fila) const
{
    bool ok = false;
    const int tipus = PlanificacioGdTv->value(fila, QStringLiteral("Tipus")).toInt(&ok);
    if (!ok)
        return QStringLiteral("Normal");
    switch (tipus) {
    case 1:
    case 3:
        return QStringLiteral("TitulUObra");
    case 2:
        return QStringLiteral("TitulCapitul");
    default:
        return QStringLiteral("Operacio");
    }
}

void TVistaPlanificacion::Guardar_Posicion()
{
    db::QueryDataset &q = m_vista->PlanData();
    // A closed or empty dataset leaves the earlier position untouched, so passing through a view
    // without rows does not lose the user's place.
    if (!q.isActive() || q.isEmpty())
        return;
    m_posicion = {q.field("CODBAS").asString(), q.field("CodPartA").asInt(), q.field("CodPartB").asInt(),
                  q.field("CodPartC").asInt()};
}

void TVistaPlanificacion::Recuperar_Posicion()
{
    db::QueryDataset &q = m_vista->PlanData();
    const Posicion &p = m_posicion;
    const QString partes = QStringLiteral("CodPartA;CodPartB;CodPartC");
    try {
        // A place without positions is a base unit's.
        const bool base = p.a == 0 && p.b == 0 && p.c == 0;
        // The saved place is cut to the depth of the level in view: from (2, 3, 4) the search is
        // for (2, 0, 0) among chapters, (2, 3, 0) among work units and (2, 3, 4) among operations.
        // At the base-unit level CODBAS alone decides.
        switch (base ? int(UnidadesBase) : PageControl->currentIndex()) {
        case UnidadesBase:
            q.locate(QStringLiteral("CODBAS"), {p.codBas});
            break;
        case Capitulos:
            q.locate(partes, {p.a, 0, 0});
            break;
        case UnidadesObra:
            q.locate(partes, {p.a, p.b, 0});
            break;
        default:
            q.locate(partes, {p.a, p.b, p.c});
        }
    } catch (const std::exception &e) {
        ignorar("position", e);
    }
}

QString TVistaPlanificacion::Texto_Presencia() const
{
    const QString texto = tr("Presencia Año %1 Horas = %2 Horas x 365 Días Naturales", "IDS_0");
    // Both values go in through one arg call, matching %1 and %2 by number, so a translation may
    // swap their order. With the default hours they are 1752 for the year and 4.8, to two
    // decimals, for the day.
    return texto.arg(core::FormatearConMascara(m_vista->Comun().HorasAnuales, u"0"),
                     core::FormatearConMascara(m_vista->Comun().HorasDia, u"0.00"));
}

// Runs on each change of the focused row, so it returns quietly when there is no core or open
// data, and an error goes to the log instead of opening a message for row after row.
void TVistaPlanificacion::Actualizar_Estado()
{
    core::TDBKUVO *dm = core::DBKUVO();
    db::QueryDataset &q = m_vista->PlanData();
    if (!dm || !q.isActive())
        return;
    try {
        // Stays empty when the view has no rows, which clears the summary of the row focused
        // before.
        QString texto;
        if (!q.isEmpty())
            core::Resumen_Grupo_Operaciones(*dm, q, m_modo, texto);
        PnlStatusPanel[0]->setText(texto);
        PnlStatusPanel[1]->setText(Texto_Presencia());
        // Counts the Tipus 5 lines by project alone, so neither the filter nor the level in view
        // changes the figure.
        PnlStatusPanel[2]->setText(
            core::Texto_Operaciones_Presupuesto(core::Contar_Lineas_Tipo(*dm, dm->perfilTb().field("idProyect").asInt(), 5)));
    } catch (const std::exception &e) {
        ignorar("status", e);
    }
}

// Shows the totals the data object last read and reads nothing itself, so it has to follow an
// opening or a reopening.
void TVistaPlanificacion::Actualizar_Totales()
{
    const TotalPersonal &p = m_vista->Comun().Personal();
    const TotalHores &h = m_vista->Comun().Horas();
    const int v75[] = {p.AvgOPAmort, p.AvgAyAmort, p.AvgPeAmort, p.AvgTotalAmort()};
    const int v100[] = {p.AvgOp80Amort, p.AvgAy80Amort, p.AvgPe80Amort, p.AvgTotal80Amort()};
    // These four are not split by category like the crews above them: first come the two minimum
    // days, then the two normal days.
    const double dias[] = {h.DiesMinim60, h.DiesMinim80, h.DiesNormal60, h.DiesNormal80};
    for (int i = 0; i < 4; ++i) {
        Vel75Lbl[i]->setText(QString::number(v75[i]));
        Vel100Lbl[i]->setText(QString::number(v100[i]));
        DiasLbl[i]->setText(core::FormatearConMascara(dias[i], u",0.00"));
    }
    // The planning boxes take the rounded crews and the days they give.
    NumOPEdt->setValue(p.AvgOPAmort);
    NumAYEdt->setValue(p.AvgAyAmort);
    NumPeEdt->setValue(p.AvgPeAmort);
    NumObrersEdt->setValue(p.AvgTotalAmort());
    // lround takes 12.5 to 13, where a plain conversion to int would cut it to 12. After a
    // calculation by days the box shows the days read back, which can differ from those typed.
    TotalDiesEdt->setValue(int(std::lround(h.DiesMinim60)));
}

// Marks the box edited last and clears the others. With m_categoriasJuntas set, editing one of the
// three category boxes marks all three, as they feed a single calculation.
void TVistaPlanificacion::resaltar(QSpinBox *caja)
{
    const QList<QSpinBox *> categorias = {NumOPEdt, NumAYEdt, NumPeEdt};
    const bool juntas = m_categoriasJuntas && categorias.contains(caja);
    for (QSpinBox *s : {NumOPEdt, NumAYEdt, NumPeEdt, NumObrersEdt, TotalDiesEdt}) {
        const bool resaltada = s == caja || (juntas && categorias.contains(s));
        s->setStyleSheet(resaltada ? QStringLiteral("QSpinBox { background: #fff8c0; }") : QString());
    }
}

// ------------------------------------------------------------------------- selection and planning

void TVistaPlanificacion::FiltreBtnClick()
{
    // The button has already toggled when clicked arrives, so isChecked is the state the user
    // wants. Without selected rows there is nothing to filter by and the button is released;
    // setChecked does not emit clicked, so this method is not entered again.
    const QList<int> filas = PlanificacioGdTv->selectedRows();
    if (FiltreBtn->isChecked() && filas.isEmpty()) {
        FiltreBtn->setChecked(false);
        return;
    }
    Guardar_Posicion();
    m_filtro.Vaciar();
    if (FiltreBtn->isChecked()) {
        // One Tipus serves the whole filter, that of the dataset's current row, while the codes
        // come from each selected row. When the button is released this block is skipped and the
        // emptied filter goes back to the whole project.
        m_filtro.Fijar_Tipo_Fila(m_vista->PlanData().field("Tipus").asInt());
        for (int f : filas)
            m_filtro.Anadir_Fila(PlanificacioGdTv->value(f, QStringLiteral("CODBAS")),
                                 PlanificacioGdTv->value(f, QStringLiteral("CodPartA")).toInt(),
                                 PlanificacioGdTv->value(f, QStringLiteral("CodPartB")).toInt(),
                                 PlanificacioGdTv->value(f, QStringLiteral("CodPartC")).toInt());
    }
    Reabrir();
}

// The order matters: the selected rows are dropped because their indexes mean nothing in the new
// data, the filter is handed over before the data is read, the level is applied to the reopened
// rows and the totals are shown last. Callers save the position first, as PageControlChange
// restores it.
void TVistaPlanificacion::Reabrir()
{
    PlanificacioGdTv->clearSelection();
    m_vista->Fijar_Seleccion(m_filtro);
    m_vista->Reabrir_Planificacion();
    PageControlChange();
    Actualizar_Totales();
}

// Wraps the three crew calculations. The data is reopened after a failure too, which puts the grid
// and the boxes back to what is stored, so figures typed but not applied do not remain on screen.
void TVistaPlanificacion::planificar(const std::function<void()> &operacion)
{
    Guardar_Posicion();
    try {
        operacion();
    } catch (const std::exception &e) {
        // The operation wrote nothing: a line held by another workstation, say.
        core::MostrarMensajeError(tr("No se han podido calcular las cuadrillas; el presupuesto no ha cambiado.") +
                                  QLatin1Char('\n') + QString::fromUtf8(e.what()));
    }
    Reabrir();
}

void TVistaPlanificacion::PorCategoriasClick()
{
    planificar([this] {
        // An unticked category goes in as 0 whatever its box says: boxes 2, 1 and 3 with the third
        // unticked give (2, 1, 0).
        m_vista->Comun().Planificar_Por_Categorias(NumOPChk->isChecked() ? NumOPEdt->value() : 0,
                                                   NumAYChk->isChecked() ? NumAYEdt->value() : 0,
                                                   NumPeChk->isChecked() ? NumPeEdt->value() : 0);
    });
}

void TVistaPlanificacion::PorObrerosClick()
{
    planificar([this] { m_vista->Comun().Planificar_Por_Obreros(NumObrersEdt->value()); });
}

void TVistaPlanificacion::PorDiasClick()
{
    planificar([this] {
        const int id = core::Campo_Proyecto_Actual(Nucleo(), QStringLiteral("idProyect")).toInt();
        m_vista->Comun().Planificar_Por_Dias_Corregido(id, TotalDiesEdt->value());
    });
}

void TVistaPlanificacion::AyudaClick()
{
    // The two texts are halves of one sentence, broken right before the 100, so a translation has
    // to keep the break there.
    core::MostrarMensajeInfo(tr("Los tiempos concedidos (T.M.L.) a velocidad 75 y óptimos a velocidad ", "IDS_456") +
                             QLatin1Char('\n') +
                             tr("100 se han establecido según el método BEDAUX (Horas centesimal).", "IDS_457"));
}

// Takes the total from the footer instead of adding rows, so it follows the level and filter in
// view and is as recent as the last recalculateFooters. A missing footer or one without a value
// gives 0.
double TVistaPlanificacion::Total_Dias_TML() const
{
    for (int i = 0; i < PlanificacioGdTv->footerCount(); ++i)
        if (PlanificacioGdTv->footerColumn(i) == u"ReqDiesTML")
            return PlanificacioGdTv->footerValue(i).value_or(0.0);
    return 0.0;
}

// ------------------------------------------------------------------------- export and printing

QString TVistaPlanificacion::Ruta_Exportar(const QString &nombre)
{
    // The file goes in the Exportar folder under the program folder. Nucleo throws here when the
    // core is not connected.
    return QDir(QDir(Nucleo().programFolder()).filePath(QStringLiteral("Exportar"))).filePath(nombre);
}

QString TVistaPlanificacion::Ruta_Exportar() const
{
    return Ruta_Exportar(m_nombreExportacion);
}

// The two arguments have to agree: 3 goes with xls and 2 with html.
void TVistaPlanificacion::exportar(int tipo, const char *extension)
{
    // The extension is appended without a dot, so m_nombreExportacion has to end in one: "Plan."
    // gives "Plan.xls".
    const QString ruta = Ruta_Exportar() + QLatin1String(extension);
    // The export folder may not exist yet; mkpath creates the whole path and also accepts one
    // already there.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    core::ExportarRejilla(ruta, PlanificacioGdTv, false, true, true, tipo);
}

void TVistaPlanificacion::ExportarExcelActExecute()
{
    exportar(3, "xls");
}

void TVistaPlanificacion::ExportarHtmlActExecute()
{
    exportar(2, "html");
}

void TVistaPlanificacion::PrintBtnClick()
{
    const QStringList opciones = {tr("Imprimir Planificación", "IDS_445"), tr("Imprimir Recursos Humanos", "IDS_446")};
    const bool operaciones = PageControl->currentIndex() == Operaciones;
    // Goes in as the initial tick of the abbreviated text and comes back with the user's choice.
    // With m_abreviadoSoloEnOperaciones the box starts unticked and is enabled only at the
    // operations level; without it the box is enabled at each level and starts ticked at
    // operations.
    QList<bool> estados = {operaciones && !m_abreviadoSoloEnOperaciones};
    const int elegido =
        core::ElegirListado(QStringLiteral("IMPRIMIR"), opciones, {true, true}, 0, {tr("Texto Abreviado", "IDS_447")},
                            {operaciones || !m_abreviadoSoloEnOperaciones}, estados);
    // 1 is the planning list and 2 the human resources list, in the order of opciones; another
    // value means no list was chosen.
    if (elegido < 1 || elegido > 2)
        return;
    Imprimir(elegido, estados.value(0));
}

void TVistaPlanificacion::Imprimir(int listado, bool abreviado)
{
    using report::ExpressionText;
    auto rpt = std::make_unique<budgets::TDadesProyMedicioBaseRpt>();
    // Closes the report's dataset on each way out, an exception included. Declared after rpt, it
    // runs before the report is destroyed.
    const auto cerrar = qScopeGuard([this] { m_vista->RenProyBaseRptQu().close(); });
    const bool rrhh = listado == 2;
    rpt->Lbl_Titulo(rrhh ? tr("Recursos Humanos", "IDS_449") : tr("Planificación", "IDS_448"));
    if (rrhh)
        rpt->Rotulo_Pies_Grupo(tr("Plantilla ", "IDS_451"));
    rpt->Establecer_Columnas(17, 320, 337, 393);
    rpt->Establecer_Fuente_Titulo(8);
    rpt->Establecer_Fuente_Detalle(7);
    rpt->Establecer_Fuente_Totales(7);
    rpt->Establecer_Fuente_Cabeceras(8);
    rpt->Establecer_Fuente_Pies(7);
    rpt->Establecer_Interno(true);
    rpt->Mostrar_Totales(false);
    rpt->Ocultar_Datos_Propiedad(false);
    rpt->ModoNumeracion = m_modo;
    rpt->Mostrar_Mediciones(false);
    rpt->Mostrar_Pie_Medicion(false);
    rpt->Texto_Abreviado(abreviado);
    rpt->Establecer_Nivel(m_vista->Comun().NivelVista);

    core::TRptFieldList campos;
    // Pairs each detail field with its sum for the totals: TempsOP prints as itself on a line and
    // as Sum(TempsOP) above it. This suits times, days and shares, which add up; the crews below
    // need another form.
    const auto columna = [&](const QString &superior, const QString &titulo, const QString &campo, int ancho) {
        core::AnadirCampoInformeSuma(campos, superior, titulo, ExpressionText::code(campo),
                                     ExpressionText::code(QStringLiteral("Sum(%1)").arg(campo)), kMascara, ancho);
    };
    if (!rrhh) {
        // The heading names the unit chosen in the grid, because the time fields of the report are
        // calculated in that same unit.
        const QString unidad = QStringLiteral("         ") + core::NombreUnidadTiempo(m_vista->Comun().UnidadTiempo);
        const QString dias = tr("       Días Corregidos a Velocidad 75 y 100", "IDS_413");
        // The times side by side, then the days, so that each group caption spans its columns.
        const std::tuple<const char *, const char *, const char *> categorias[] = {
            {"OP", "TempsOP", "ReqDiesOP"}, {"AY", "TempsAY", "ReqDiesAY"}, {"PE", "TempsPE", "ReqDiesPE"}};
        for (auto [cat, tiempo, dia] : categorias)
            columna(unidad, QLatin1String(cat), QLatin1String(tiempo), 10);
        for (auto [cat, tiempo, dia] : categorias)
            columna(dias, QLatin1String(cat), QLatin1String(dia), 9);
        columna(dias, tr("TML75", "IDS_429"), QStringLiteral("ReqDiesTML"), 10);
        columna(dias, tr("TML100", "IDS_434"), QStringLiteral("ReqDiesTML80"), 10);
        columna(dias, tr("%R", "IDS_439"), QStringLiteral("RepHores"), 7);
    } else {
        // Each level prints its own average crew; the project its rounded count.
        const QString v75 = tr("          Nº Obreros Velocidad 75", "IDS_334");
        const QString v100 = tr("         Nº Obreros Velocidad 100", "IDS_366");
        const QString titulos[] = {QStringLiteral("OP"), QStringLiteral("AY"), QStringLiteral("PE"),
                                   tr("Total", "IDS_359")};
        // The crews as numbers (the lines' own and the averages above them) and each level's
        // total, which the report lines of every budget kind carry.
        const char *const columnas[][5] = {
            {"AvgOPF", "AvgBOPF", "AvgAOPF", "AvgBasOPF", "AvgOPAmort"},
            {"AvgAYF", "AvgBAYF", "AvgAAYF", "AvgBasAYF", "AvgAYAmort"},
            {"AvgPEF", "AvgBPEF", "AvgAPEF", "AvgBasPEF", "AvgPEAmort"},
            {"AvgLinTotF", "AvgBTotF", "AvgATotF", "AvgBasTotF", "AvgTotalAmort"},
            {"AvgOP80", "AvgBOP80", "AvgAOP80", "AvgBasOP80", "AvgOP80Amort"},
            {"AvgAY80", "AvgBAY80", "AvgAAY80", "AvgBasAY80", "AvgAY80Amort"},
            {"AvgPE80", "AvgBPE80", "AvgAPE80", "AvgBasPE80", "AvgPE80Amort"},
            {"AvgLinTotF80", "AvgBTotF80", "AvgATotF80", "AvgBasTotF80", "AvgTotal80Amort"}};
        // Rows 0 to 3 are speed 75 and rows 4 to 7 speed 100, while i % 4 repeats the four titles:
        // row 5 is AY under the speed 100 heading. Averages cannot be summed, so each level gets a
        // field of its own.
        for (int i = 0; i < 8; ++i) {
            // The table runs line, work unit, chapter, base unit, project, whereas the call wants
            // the base unit second, hence 0, 3, 2, 1, 4. Row 4 thus passes AvgOP80, AvgBasOP80,
            // AvgAOP80, AvgBOP80 and AvgOP80Amort.
            const auto e = [&](int k) { return ExpressionText::code(QLatin1String(columnas[i][k])); };
            // Line, base unit, chapter, work unit and project.
            core::AnadirCampoInformeNiveles(campos, i < 4 ? v75 : v100, titulos[i % 4], e(0), e(3), e(2), e(1), e(4),
                                            kMascara, 11);
        }
    }
    m_vista->Abrir_Informe();
    // The fields are in place just for Ajustar_Columnas_Totales and are emptied straight after it,
    // so the preview runs with no detail fields in this list. Clearing them earlier would leave
    // that call an empty list.
    rpt->CamposDetalle = campos;
    rpt->Ajustar_Columnas_Totales();
    rpt->CamposDetalle.clear();
    rpt->setDataset(&m_vista->RenProyBaseRptQu());
    rpt->Preview();
}

} // namespace kuvo::planning
