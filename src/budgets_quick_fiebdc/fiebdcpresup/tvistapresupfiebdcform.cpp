/*
 * Shows the figures of a FIEBDC budget in a banded grid with labour, machinery and materials under
 * each row, and lets the user change the regulators of the picked rows. The datasets belong to the
 * data module; the overridden hooks open, reread and level them for the shared base view. A
 * percentage typed in the panel previews its total and marks its group in m_cambio, accepting
 * sends the marked groups to the module, and Actualizar_Panel clears the marks. Several parallel
 * arrays are indexed by Grupo (labour, materials, machinery, profit) and have to keep that order.
 * The widgets must be built before any text is set on them.
 */
#include "budgets_quick_fiebdc/fiebdcpresup/tvistapresupfiebdcform.h"

#include "budgets/regular/tpresupajustform.h"
#include "budgets_quick_fiebdc/fiebdcpresup/imprimirfiebdc.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tpresupfiebdcpresupdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include <memory>
#include <stdexcept>

namespace kuvo::budgets_quick_fiebdc {
namespace {

namespace cifras = budgets::cifras;

// Thousands separators and two decimals, for the numeric columns of the detail grids.
const QString kMascara = QStringLiteral("#,##0.00");

// The editor is built on the first call and then shared by the numeric columns of all three detail
// grids, so a change to it shows in all of them.
std::shared_ptr<const ui::ColumnEditor> mascara()
{
    static const auto m = std::make_shared<ui::CurrencyEditor>(kMascara, 2, true);
    return m;
}

// Field values pass through here on their way to the panel's boxes, so the panel holds rounded
// figures while the dataset keeps its own.
double rv2(double v)
{
    return core::RedondearValor(v, 100);
}

// The figure columns (the regulators' footers: the project's averages), the information ones
// in that style.
constexpr const char *kInfo = "InfoBlk";
// Each entry starts with the column's name and the dataset field it reads, which differ only for
// SumT_COSTE_OPE2: it shows SumT_COSTE_OPE a second time, on the costs page, and needs a name of
// its own because captions are set by column name. The regulators name no footer field, since a
// percentage cannot be summed; Actualizar_Pies gives them the averages instead.
constexpr cifras::Columna_Cifra kCifras[] = {
    {"SumT_COSTE_OPE", "SumT_COSTE_OPE", "clcSUMOFT_COSTE_OPE", "Interno", 90, kInfo, kInfo},
    {"CRBfo", "CRBfo", nullptr, "Interno", 60, kInfo, kInfo},
    {"SumT_VALOR_REG", "SumT_VALOR_REG", "clcSUMOFT_VALOR_REG", "Interno", 80, kInfo, kInfo},
    {"SumT_COSTE_REG", "SumT_COSTE_REG", "clcSUMOFT_COSTE_REG", "Cliente", 90},
    {"SumT_VALOR_GG", "SumT_VALOR_GG", "clcSUMOFT_VALOR_GG", "Cliente", 80},
    {"SumT_VALOR_BFO", "SumT_VALOR_BFO", "clcSUMOFT_VALOR_BFO", "Cliente", 80},
    {"SumT_PRESUPTO", "SumT_PRESUPTO", "clcSUMOFT_PRESUPTO", "Cliente", 95},
    {"PreuM2", "PreuM2", "clcPreuM2", "Cliente", 70},
    {"TpcM2", "TpcM2", "clcTpcM2", "Rep", 55, kInfo, kInfo},
    {"CostMO", "CostMO", "clcCostMO", "MO", 85, kInfo, kInfo},
    {"CRMO", "CRMO", nullptr, "MO", 60, kInfo, kInfo},
    {"SumT_COSTE_MO", "SumT_COSTE_MO", "clcSUMOFT_COSTE_MO", "MO", 90, kInfo, kInfo},
    {"CostMAQ", "CostMAQ", "clcCostMAQ", "Maq", 85},
    {"CRMAQ", "CRMAQ", nullptr, "Maq", 60},
    {"SumT_COSTE_MAQ", "SumT_COSTE_MAQ", "clcSUMOFT_COSTE_MAQ", "Maq", 90},
    {"CostMAT", "CostMAT", "clcCostMAT", "Mat", 85, kInfo, kInfo},
    {"CRMAT", "CRMAT", nullptr, "Mat", 60, kInfo, kInfo},
    {"SumT_COSTE_MAT", "SumT_COSTE_MAT", "clcSUMOFT_COSTE_MAT", "Mat", 90, kInfo, kInfo},
    // The auxiliary means: with them the costs add up to the total beside them.
    {"SumT_COSTE_MEDAUX", "SumT_COSTE_MEDAUX", "clcSUMOFT_COSTE_MEDAUX", "Aux", 90},
    {"SumT_COSTE_OPE2", "SumT_COSTE_OPE", "clcSUMOFT_COSTE_OPE", "Total", 95},
    {"TotalCoste", "TotalCoste", "clcTotalCoste", "Vbles", 90, kInfo, kInfo},
    {"RepVbles", "RepVbles", "clcRepVbles", "Vbles", 55, kInfo, kInfo},
    {"PPVbles", "PPVbles", "clcPPVbles", "Vbles", 80, kInfo, kInfo},
    {"TotalCosteAmbVbles", "TotalCosteAmbVbles", "clcTotalCosteAmbVbles", "Vbles", 95, kInfo, kInfo},
    {"RepMO", "RepMO", "clcRepMO", "RepMO", 55, kInfo, kInfo},
};
// The regulator columns whose footers show the whole project's averages, by panel group.
constexpr const char *kColumnasCR[4] = {"CRMO", "CRMAT", "CRMAQ", "CRBfo"};
// Paired by index with kColumnasCR: position 1 puts avgCRMAT under the CRMAT column. Reordering
// one array without the other would show an average under the wrong regulator.
constexpr const char *kMediasCR[4] = {"avgCRMO", "avgCRMAT", "avgCRMAQ", "avgCRBfo"};
// The fields the groups write, in the order they are written.
constexpr const char *kReguladores[4] = {"TpcCRMO", "TpcCRMAT", "TpcCRMAQ", "TpcCRBfo"};

// The bands are created from this list, so a band named in kCifras has to be here too.
// Mostrar_Bandas receives the whole list beside the page's own, which is why Vbles and RepMO stay
// listed although neither page has them.
const QStringList kBandas = {QStringLiteral("Interno"), QStringLiteral("Cliente"), QStringLiteral("Rep"),
                             QStringLiteral("MO"),      QStringLiteral("Maq"),     QStringLiteral("Mat"),
                             QStringLiteral("Aux"),     QStringLiteral("Total"),   QStringLiteral("Vbles"),   QStringLiteral("RepMO")};
// The bands each information page shows; the prorated costs and the labour share never show.
const QStringList kBandasPagina[2] = {
    {QStringLiteral("Interno"), QStringLiteral("Cliente"), QStringLiteral("Rep")},
    {QStringLiteral("MO"), QStringLiteral("Maq"), QStringLiteral("Mat"), QStringLiteral("Aux"),
     QStringLiteral("Total")}};

// Keeps the four regulator boxes on the same settings. Their value is a percentage added to the
// cost, not a factor: 0 leaves the cost as it is.
ui::NumberSpinBox *regulador(QWidget *padre, const char *nombre)
{
    return cifras::Caja_Porcentaje(padre, nombre, -1000, 100000, 80);
}

} // namespace

// ------------------------------------------------------------------------- building

TVistaPresupFIEBDCForm::TVistaPresupFIEBDCForm(TPresupFIEBDCPresupDm &datos, QWidget *parent)
    : VistaCifras("VistaPresupFIEBDCForm", {QStringLiteral("DatosPresupuestoKuvo"), "xlsx", false}, parent),
      m_datos(datos)
{
    // The order matters: retraducir writes to the grid, the detail levels and the panel's labels
    // without checking them, so construir must have made them all. The later call gives the first
    // texts; the registered one repeats it when the language changes.
    construir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
}

TVistaPresupFIEBDCForm::~TVistaPresupFIEBDCForm()
{
    // The grid goes first: it must not hear of the module's datasets closing.
    delete PresuptoGd;
    // The pointer is inherited and the base destructor still has to run, so it is left null
    // instead of pointing at a deleted grid.
    PresuptoGd = nullptr;
}

// Builds from the outside in: bar, bands, columns, footers, detail levels and last the panel. No
// captions are set here; retraducir supplies them.
void TVistaPresupFIEBDCForm::construir()
{
    auto *barra = cifras::Barra_Vista(*this, m_mostrado, 2);

    // ---- the figures grid
    PresuptoGd = new ui::DataGrid(this);
    // The codes alone do not single out a figures row: annexed lines have rows of their own at
    // each level, hence EsAnexo, and Tipus holds the level itself.
    cifras::Preparar_Rejilla(*PresuptoGd, {QStringLiteral("Tipus"), QStringLiteral("EsAnexo"), QStringLiteral("CODBAS"),
                                           QStringLiteral("CodPartA"), QStringLiteral("CodPartB"),
                                           QStringLiteral("CodPartC"), QStringLiteral("idProyect")});
    // The bands come before the columns, which refer to them by name.
    for (const QString &b : kBandas)
        PresuptoGd->addBand({.name = b});
    // Maps a column's name to the index of its footer. The four regulator footers are kept in
    // m_pieCR by group for Actualizar_Pies; a column without a footer would leave -1 there.
    const QHash<QString, int> pies = cifras::Anadir_Cifras(*PresuptoGd, kCifras);
    for (int g = 0; g < 4; ++g)
        m_pieCR[g] = pies.value(QLatin1String(kColumnasCR[g]), -1);
    cifras::Pie_Totales(*PresuptoGd);
    // Every row, headings too, has its labour, machinery and materials below it.
    PresuptoGd->canExpandRow = [](int) { return true; };

    // The order in which the levels are added is their index: 0 labour, 1 machinery, 2 materials.
    // retraducir sets the level captions by that index, so both places have to change together.
    // Note that it is not the order of Grupo, where materials come before machinery.
    MObraTv = PresuptoGd->addDetailLevel(QString());
    MObraTv->setObjectName(QStringLiteral("MObraTv"));
    MaquinariaTv = PresuptoGd->addDetailLevel(QString());
    MaquinariaTv->setObjectName(QStringLiteral("MaquinariaTv"));
    MaterialTv = PresuptoGd->addDetailLevel(QString());
    MaterialTv->setObjectName(QStringLiteral("MaterialTv"));
    for (ui::DataGrid *d : {MObraTv, MaquinariaTv, MaterialTv})
        construirDetalle(d);
    // The grids only borrow these datasets. While the view is open they hold the items of the row
    // under the cursor, because Abrir_Cifras sets DetallesPorFila.
    MObraTv->setDataset(&m_datos.MObraQu());
    MaquinariaTv->setDataset(&m_datos.MaquinariaQu());
    MaterialTv->setDataset(&m_datos.MaterialQu());
    // construirPanel is an argument, so the whole panel exists before Completar_Rejilla starts.
    Completar_Rejilla(barra, construirPanel());
}

// Gives the three kinds the same read-only columns, so that one loop in retraducir can caption
// them all. A column added here needs its caption there.
void TVistaPresupFIEBDCForm::construirDetalle(ui::DataGrid *d)
{
    d->setEditable(false);
    d->setGridLinesVisible(true);
    d->setFitToWidth(true);
    const QString cielo = QStringLiteral("SkyBlue");
    for (const char *c : {"CODIGOFIEBDC", "UNIDAD", "DESCRIP", "CANTID", "PRECIO", "Total"}) {
        const QString campo = QLatin1String(c);
        // Text columns get no editor; the amounts share the two-decimal one. DESCRIP is the wide
        // column and the one marked to fill the grid's spare width.
        const bool texto = campo == u"CODIGOFIEBDC" || campo == u"UNIDAD" || campo == u"DESCRIP";
        d->addColumn({.field = campo, .width = campo == u"DESCRIP" ? 300 : campo == u"UNIDAD" ? 45 : 85,
                      .editor = texto ? nullptr : mascara(), .style = cielo, .fill = campo == u"DESCRIP"});
    }
}

// Each group is a cost, its regulator and the resulting total, in that order. The labels collected
// in m_etiquetas follow the same order, and retraducir relies on it to place the texts.
QWidget *TVistaPresupFIEBDCForm::construirPanel()
{
    ModificacionsPnl = new QWidget(this);
    ModificacionsPnl->setObjectName(QStringLiteral("ModificacionsPnl"));
    lbIntroduzca = new QLabel(ModificacionsPnl);
    lbIntroduzca->setObjectName(QStringLiteral("lbIntroduzca"));
    auto importe = [this](const char *nombre) { return cifras::Caja_Importe(ModificacionsPnl, nombre); };
    // The group's labels are gathered under its Grupo index, so that they can later be translated
    // and highlighted together.
    auto grupo = [this](const char *nombre, QList<std::pair<const char *, QWidget *>> cajas, Grupo g) {
        return cifras::Sub_Panel(ModificacionsPnl, nombre, cajas, &m_etiquetas[g]);
    };
    TotalCosteOpeEdt = importe("TotalCosteOpeEdt");
    CRBfoEdt = regulador(ModificacionsPnl, "CRBfoEdt");
    TotalCosteRegEdt = importe("TotalCosteRegEdt");
    ModifBfoRegPnl = grupo("ModifBfoRegPnl",
                           {{"lbTotalCosteOpe", TotalCosteOpeEdt}, {"lbCRBfo", CRBfoEdt}, {"lbTotalCosteReg", TotalCosteRegEdt}},
                           GrupoBfo);
    CostMoEdt = importe("CostMoEdt");
    CRMOEdt = regulador(ModificacionsPnl, "CRMOEdt");
    TotalCostMoEdt = importe("TotalCostMoEdt");
    CostMaqEdt = importe("CostMaqEdt");
    CRMaqEdt = regulador(ModificacionsPnl, "CRMaqEdt");
    TotalCostMaqEdt = importe("TotalCostMaqEdt");
    CostMatEdt = importe("CostMatEdt");
    CRMatEdt = regulador(ModificacionsPnl, "CRMatEdt");
    TotalCostMatEdt = importe("TotalCostMatEdt");
    QWidget *mo = grupo("ModifCrMOPnl", {{"lbCostMo", CostMoEdt}, {"lbCRMO", CRMOEdt}, {"lbTotalCostMo", TotalCostMoEdt}},
                        GrupoMO);
    QWidget *maq = grupo("ModifCrMaqPnl",
                         {{"lbCostMaq", CostMaqEdt}, {"lbCRMaq", CRMaqEdt}, {"lbTotalCostMaq", TotalCostMaqEdt}}, GrupoMaq);
    QWidget *mat = grupo("ModifCrMatPnl",
                         {{"lbCostMat", CostMatEdt}, {"lbCRMat", CRMatEdt}, {"lbTotalCostMat", TotalCostMatEdt}}, GrupoMat);
    // On screen machinery stands between labour and materials, unlike in Grupo. That is harmless
    // because each sub-panel was given its group explicitly.
    ModifCrCostesPnl = cifras::Fila_Paneles(ModificacionsPnl, "ModifCrCostesPnl", {mo, maq, mat});
    // Each handler acts only on what the user types.
    for (auto [caja, cambio] : {std::pair{CRMOEdt, &TVistaPresupFIEBDCForm::CRMOEdtPropertiesChange},
                                std::pair{CRMatEdt, &TVistaPresupFIEBDCForm::CRMatEdtPropertiesChange},
                                std::pair{CRMaqEdt, &TVistaPresupFIEBDCForm::CRMaqEdtPropertiesChange},
                                std::pair{CRBfoEdt, &TVistaPresupFIEBDCForm::CRBfoEdtPropertiesChange}}) {
        QDoubleSpinBox *c = caja;
        // A value set by code in a box without focus is ignored here. Focus alone does not cover a
        // refill of the box the user is in, so Actualizar_Panel blocks the signals as well.
        connect(c, &QDoubleSpinBox::valueChanged, this, [this, c, cambio] {
            if (c->hasFocus())
                (this->*cambio)();
        });
    }
    cifras::Disponer_Panel(ModificacionsPnl, lbIntroduzca, {ModifBfoRegPnl, ModifCrCostesPnl}, ModificaDadesOk,
                           ModificaDadesCancel);
    connect(ModificaDadesOk, &QPushButton::clicked, this, &TVistaPresupFIEBDCForm::ModificaDadesOkExecute);
    connect(ModificaDadesCancel, &QPushButton::clicked, this, &TVistaPresupFIEBDCForm::ModificaDadesCancelExecute);
    return ModificacionsPnl;
}

// Safe to repeat, as it only sets texts. QT_TR_NOOP marks the literals in the tables for
// translation and tr looks them up when the loops run, so each call takes the language then in
// force.
void TVistaPresupFIEBDCForm::retraducir()
{
    Traducir_Comun();
    TipusInfoTs->setTabText(1, tr("Costes M.Obra, Maquinaria y Materiales"));
    for (auto [banda, texto] :
         {std::pair{"Operacion", QT_TR_NOOP("Operación")}, std::pair{"Interno", QT_TR_NOOP("Presupuesto Interno")},
          std::pair{"Cliente", QT_TR_NOOP("Presupuesto Cliente")}, std::pair{"Rep", QT_TR_NOOP("%Rep.")},
          std::pair{"MO", QT_TR_NOOP("Coste Mano de Obra")}, std::pair{"Maq", QT_TR_NOOP("Coste Maquinaria")},
          std::pair{"Mat", QT_TR_NOOP("Coste Materiales")}, std::pair{"Aux", QT_TR_NOOP("Medios Auxiliares")},
          std::pair{"Total", QT_TR_NOOP("Coste Total")},
          std::pair{"Vbles", QT_TR_NOOP("Total Coste + Variables")}, std::pair{"RepMO", QT_TR_NOOP("%Rep.")}})
        PresuptoGd->setBandCaption(QLatin1String(banda), tr(texto));
    // Keyed by column name, not by field: SumT_COSTE_OPE and SumT_COSTE_OPE2 appear separately and
    // share a caption because they show the same figure.
    for (auto [columna, texto] :
         {std::pair{"NumPartida", QT_TR_NOOP("Nº")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
          std::pair{"ShortDesc", QT_TR_NOOP("Descripción")}, std::pair{"SumT_COSTE_OPE", QT_TR_NOOP("Coste+Vbles")},
          std::pair{"CRBfo", QT_TR_NOOP("%CR")}, std::pair{"SumT_VALOR_REG", QT_TR_NOOP("Bfo. Reg.")},
          std::pair{"SumT_COSTE_REG", QT_TR_NOOP("Total Valor")}, std::pair{"SumT_VALOR_GG", QT_TR_NOOP("Gtos.G.")},
          std::pair{"SumT_VALOR_BFO", QT_TR_NOOP("Bfo. Ind.")}, std::pair{"SumT_PRESUPTO", QT_TR_NOOP("Presupuesto")},
          std::pair{"PreuM2", QT_TR_NOOP("Precio/M2")}, std::pair{"TpcM2", QT_TR_NOOP("%Rep")},
          std::pair{"CostMO", QT_TR_NOOP("M. Obra")}, std::pair{"CRMO", QT_TR_NOOP("%CR")},
          std::pair{"SumT_COSTE_MO", QT_TR_NOOP("T. M. Obra")}, std::pair{"CostMAQ", QT_TR_NOOP("Maq.")},
          std::pair{"CRMAQ", QT_TR_NOOP("%CR")}, std::pair{"SumT_COSTE_MAQ", QT_TR_NOOP("T. Maq.")},
          std::pair{"CostMAT", QT_TR_NOOP("Material")}, std::pair{"CRMAT", QT_TR_NOOP("%CR")},
          std::pair{"SumT_COSTE_MAT", QT_TR_NOOP("T. Material")}, std::pair{"SumT_COSTE_MEDAUX", QT_TR_NOOP("T. Med. Aux.")}, std::pair{"SumT_COSTE_OPE2", QT_TR_NOOP("Coste+Vbles")},
          std::pair{"TotalCoste", QT_TR_NOOP("Coste")}, std::pair{"RepVbles", QT_TR_NOOP("%Rep")},
          std::pair{"PPVbles", QT_TR_NOOP("P.P Vbles")}, std::pair{"TotalCosteAmbVbles", QT_TR_NOOP("Costes+Vbles")},
          std::pair{"RepMO", QT_TR_NOOP("%Rep")}})
        PresuptoGd->setColumnCaption(QLatin1String(columna), tr(texto));
    // The first text names the detail level, the second heads its DESCRIP column. They differ only
    // for materials: "Materiales" for the level, "Material" for the column.
    const char *const detalles[3][2] = {{QT_TR_NOOP("Mano de Obra"), QT_TR_NOOP("Mano de Obra")},
                                        {QT_TR_NOOP("Maquinaria"), QT_TR_NOOP("Maquinaria")},
                                        {QT_TR_NOOP("Materiales"), QT_TR_NOOP("Material")}};
    int nivel = 0;
    for (ui::DataGrid *d : {MObraTv, MaquinariaTv, MaterialTv}) {
        PresuptoGd->setDetailLevelCaption(nivel, tr(detalles[nivel][0]));
        for (auto [columna, texto] :
             {std::pair{"CODIGOFIEBDC", QT_TR_NOOP("Código")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
              std::pair{"DESCRIP", detalles[nivel][1]}, std::pair{"CANTID", QT_TR_NOOP("Cant.")},
              std::pair{"PRECIO", QT_TR_NOOP("Precio")}, std::pair{"Total", QT_TR_NOOP("Total")}})
            d->setColumnCaption(QLatin1String(columna), tr(texto));
        ++nivel;
    }
    lbIntroduzca->setText(tr("Introduzca el Coeficiente Regulador:"));
    // The rows follow Grupo, so materials come before machinery, and the texts in a row follow the
    // order of the boxes in construirPanel: cost, percentage, total.
    const char *const textos[4][3] = {{QT_TR_NOOP("M.Obra"), QT_TR_NOOP("% CR"), QT_TR_NOOP("T.M.Obra")},
                                      {QT_TR_NOOP("Material"), QT_TR_NOOP("% CR"), QT_TR_NOOP("T.Material")},
                                      {QT_TR_NOOP("Maquinaria"), QT_TR_NOOP("% CR"), QT_TR_NOOP("T.Maq.")},
                                      {QT_TR_NOOP("Coste+Vbles"), QT_TR_NOOP("% CR"), QT_TR_NOOP("Total Valor")}};
    // The inner loop runs over the labels, not the texts. A fourth box in a group would need a
    // fourth text here, or the loop would read past the row.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < m_etiquetas[g].size(); ++i)
            m_etiquetas[g][i]->setText(tr(textos[g][i]));
    ModificaDadesOk->setText(tr("Aceptar"));
}

// ------------------------------------------------------------------------- what the shared view asks

db::QueryDataset &TVistaPresupFIEBDCForm::Figuras()
{
    return m_datos.PresupDataQu();
}

int TVistaPresupFIEBDCForm::Tipo_Nivel() const
{
    return m_datos.Nivel_Actual;
}

// The module works the open figures out again on the rows already read, so changing level costs no
// query.
void TVistaPresupFIEBDCForm::Fijar_Tipo(int tipus)
{
    m_datos.Fijar_Nivel(tipus);
}

// The level and DetallesPorFila must be set before Filtrar_Presupuesto, because the module takes
// them into account while it opens the figures.
void TVistaPresupFIEBDCForm::Abrir_Cifras(const budgets::SeleccionEstructurada &filtro)
{
    // A plain assignment is enough, without Fijar_Nivel: the rows are about to be read anyway.
    // Every opening thus starts at chapters, whatever level an earlier view left in the shared
    // module.
    m_datos.Nivel_Actual = cifras::Nivel_Vista(cifras::VerCapitulos);
    // The grid expands one row at a time: the components follow the row under the cursor.
    m_datos.DetallesPorFila = true;
    m_datos.Filtrar_Presupuesto(filtro);
    cifras::Avanzar_Progreso();
}

// Unlike Abrir_Cifras, this leaves the level alone, so the user stays at the one chosen after a
// change or a new narrowing.
void TVistaPresupFIEBDCForm::Reabrir_Cifras(const budgets::SeleccionEstructurada &filtro)
{
    m_datos.Reabrir_Presupuesto(filtro);
}

// The whole project's amount even while the grid is narrowed, so it can differ from the sum of the
// rows shown.
double TVistaPresupFIEBDCForm::Importe()
{
    return m_datos.ImportePresupuesto().toDouble();
}

// Undoes the setting made by Abrir_Cifras. The module takes the flag when figures open, so it
// counts from the next opening.
void TVistaPresupFIEBDCForm::Al_Cerrar()
{
    // Other readers of the module take the components of every row at once.
    m_datos.DetallesPorFila = false;
}

// ------------------------------------------------------------------------- pages

void TVistaPresupFIEBDCForm::Mostrar_Tipo_Informacion()
{
    const int pagina = TipusInfoTs->currentIndex();
    // Bands are switched between beginUpdate and endUpdate so that the grid settles once rather
    // than after each band. The two calls have to stay paired.
    PresuptoGd->beginUpdate();
    AjustarBtn->setVisible(pagina == 0);
    ModifBfoRegPnl->setVisible(pagina == 0);
    ModifCrCostesPnl->setVisible(pagina == 1);
    // The group panels above are set for the page even when this outer panel is hidden, so the
    // right group is ready when modification mode is switched on.
    ModificacionsPnl->setVisible(ModoModificacioAct->isChecked());
    // Any index other than 1 falls back to the budget bands, which also keeps the array access in
    // range when the tab bar has no current tab and gives -1.
    cifras::Mostrar_Bandas(*PresuptoGd, kBandas, kBandasPagina[pagina == 1 ? 1 : 0]);
    PresuptoGd->endUpdate();
}

void TVistaPresupFIEBDCForm::Actualizar_Pies()
{
    // The regulators' footers show the whole project's averages, also under a narrowing.
    QList<std::pair<int, const char *>> medias;
    // Joins each footer index saved by construir to its average. For materials (g = 1) that is the
    // footer of CRMAT with avgCRMAT.
    for (int g = 0; g < 4; ++g)
        medias.append({m_pieCR[g], kMediasCR[g]});
    cifras::Pies_Medias(*PresuptoGd, m_datos.PresupTotalQu(), medias);
}

// ------------------------------------------------------------------------- the regulators' panel

void TVistaPresupFIEBDCForm::Actualizar_Panel()
{
    // Refilling the panel drops whatever was typed and not accepted: marks and highlights go, and
    // both buttons stay disabled until cambioCoste enables them again.
    for (int g = 0; g < 4; ++g) {
        m_cambio[g] = false;
        cifras::Resaltar(m_etiquetas[g], false);
    }
    ModificaDadesOk->setEnabled(false);
    ModificaDadesCancel->setEnabled(false);
    db::QueryDataset &q = m_datos.PresupDataQu();
    const QList<int> filas = PresuptoGd->selectedRows();
    const QList<QDoubleSpinBox *> reguladores{CRMOEdt, CRMatEdt, CRMaqEdt, CRBfoEdt};
    // The tests run left to right, so Tipus is read only from an open dataset with a row. A
    // current row of another level, such as a heading above the level shown, does not fill the
    // panel.
    const bool delNivel = q.isActive() && !q.isEmpty() && q.field("Tipus").asInt() == m_datos.Nivel_Actual;
    // Exactly one row of the level fills the panel; otherwise every box is emptied.
    const std::pair<QWidget *, const char *> cajas[] = {
        {TotalCosteOpeEdt, "SumT_COSTE_OPE"}, {CRBfoEdt, "CRBfo"},           {TotalCosteRegEdt, "SumT_COSTE_REG"},
        {CostMoEdt, "CostMO"},                {CRMOEdt, "CRMO"},             {TotalCostMoEdt, "SumT_COSTE_MO"},
        {CostMatEdt, "CostMAT"},              {CRMatEdt, "CRMAT"},           {TotalCostMatEdt, "SumT_COSTE_MAT"},
        {CostMaqEdt, "CostMAQ"},              {CRMaqEdt, "CRMAQ"},           {TotalCostMaqEdt, "SumT_COSTE_MAQ"}};
    // The row count comes from the grid's selection, but the values below are read from the
    // dataset's current record. The panel is right as long as the single picked row is the one
    // under the cursor.
    const bool llenar = delNivel && filas.size() == 1;
    for (auto [caja, campo] : cajas) {
        const std::optional<double> v =
            llenar ? std::optional<double>(rv2(q.field(QLatin1String(campo)).asDouble())) : std::nullopt;
        // The widget's type decides how it is filled: amounts are line edits, regulators are spin
        // boxes.
        if (auto *e = qobject_cast<QLineEdit *>(caja)) {
            cifras::Mostrar_Importe(e, v);
        } else if (auto *s = qobject_cast<QDoubleSpinBox *>(caja)) {
            // Without the blocker, setValue on the box that has focus would look like typing and
            // mark its group as changed. clear empties only the text, the box can still report a
            // number; ModificaDadesOkExecute therefore tests the text.
            const QSignalBlocker b(s);
            if (v)
                s->setValue(*v);
            else
                s->clear();
        }
    }
    // Picking several rows leaves the boxes empty but enabled, so one percentage can be typed for
    // all of them. With nothing picked there is nothing to change.
    for (QDoubleSpinBox *e : reguladores)
        e->setEnabled(!filas.isEmpty());
}

// Previews the total and marks the group. A cost of 1,000.00 with a regulator of 5 gives 1,000 ×
// (1 + 5 / 100) = 1,050.00. With several rows picked the cost box is empty, so no total is shown,
// yet the group is still marked and can be accepted.
void TVistaPresupFIEBDCForm::cambioCoste(Grupo g, QLineEdit *coste, QDoubleSpinBox *reg, QLineEdit *total)
{
    if (const auto importe = cifras::Leer_Importe(coste))
        cifras::Mostrar_Importe(total, *importe * (1 + reg->value() / 100));
    // Set without comparing against the value first shown: typing a percentage and then going back
    // to the old one still counts as a change.
    m_cambio[g] = true;
    cifras::Resaltar(m_etiquetas[g], true);
    ModificaDadesOk->setEnabled(true);
    ModificaDadesCancel->setEnabled(true);
}

// This handler and the three after it differ only in the group and boxes they pass. The total is a
// preview; accepting sends the percentage alone and the module works out the stored amounts.
void TVistaPresupFIEBDCForm::CRMOEdtPropertiesChange()
{
    cambioCoste(GrupoMO, CostMoEdt, CRMOEdt, TotalCostMoEdt);
}

void TVistaPresupFIEBDCForm::CRMatEdtPropertiesChange()
{
    cambioCoste(GrupoMat, CostMatEdt, CRMatEdt, TotalCostMatEdt);
}

void TVistaPresupFIEBDCForm::CRMaqEdtPropertiesChange()
{
    cambioCoste(GrupoMaq, CostMaqEdt, CRMaqEdt, TotalCostMaqEdt);
}

// Here the base is the cost with variables, SumT_COSTE_OPE, and the result is the regulated cost,
// SumT_COSTE_REG, rather than one kind of cost.
void TVistaPresupFIEBDCForm::CRBfoEdtPropertiesChange()
{
    cambioCoste(GrupoBfo, TotalCosteOpeEdt, CRBfoEdt, TotalCosteRegEdt);
}

void TVistaPresupFIEBDCForm::ModificaDadesOkExecute()
{
    // Nothing is written when no row is picked or when takeTypedValues returns false; in both
    // cases the panel keeps its marks.
    const QList<int> filas = PresuptoGd->selectedRows();
    if (filas.isEmpty() || !ui::takeTypedValues({CRMOEdt, CRMatEdt, CRMaqEdt, CRBfoEdt}))
        return;
    // A regulator typed and then cleared leaves its group out.
    TPresupFIEBDCPresupDm::Reguladores reguladores;
    // Pointers bring the fields into Grupo order, since Reguladores declares machinery before
    // materials. Copying the declaration order would swap those two percentages.
    std::optional<double> *campos[4] = {&reguladores.TpcCRMO, &reguladores.TpcCRMAT, &reguladores.TpcCRMAQ,
                                        &reguladores.TpcCRBfo};
    const QDoubleSpinBox *cajas[4] = {CRMOEdt, CRMatEdt, CRMaqEdt, CRBfoEdt};
    // Both tests are needed: the mark leaves out groups that were only displayed, and the text
    // leaves out a box since emptied, whose value would still be a number. Typing only 5 for
    // labour sets TpcCRMO = 5 and leaves the other three without a value, so the lines keep
    // theirs.
    for (int g = 0; g < 4; ++g)
        if (m_cambio[g] && !cajas[g]->cleanText().isEmpty())
            *campos[g] = cajas[g]->value();
    // The lines under the picked rows, inside the narrowing, worked out again with the
    // regulators named and the project recalculated, in one transaction.
    Aplicar_Cambios([&] {
        // The row numbers are turned into a selection at the level shown, the one the rows were
        // picked at. The lambda refers to locals of this method, so it must run before
        // Aplicar_Cambios returns.
        m_datos.Fijar_Reguladores(cifras::Seleccion_De_Filas(*PresuptoGd, filas, m_datos.Nivel_Actual), reguladores);
    });
}

// ------------------------------------------------------------------------- regulation, printing, export

void TVistaPresupFIEBDCForm::ajustarPresupActExecute()
{
    // The regulation is limited to the narrowing in force, m_filtro, not to the rows picked in the
    // grid. reabrir is handed over so that the figures can be read again afterwards.
    cifras::Regular_Cifras(m_datos, m_filtro, this, [this] { reabrir(); });
}

void TVistaPresupFIEBDCForm::PrintBtnClick()
{
    Imprimir();
}

void TVistaPresupFIEBDCForm::Imprimir()
{
    // The page shown goes along, so the listings can start from it. The printing object is a
    // temporary that is destroyed when this statement ends, so nothing may keep a reference to it.
    ImprimirPresupFIEBDC(m_datos, this, TipusInfoTs->currentIndex()).PrintBtnClick();
}

} // namespace kuvo::budgets_quick_fiebdc
