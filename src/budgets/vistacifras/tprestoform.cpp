/*
 * Builds and runs the budget figures dialog: a master grid of figures with labour and material
 * detail levels, three information pages and a panel where the user types regulating coefficients.
 * Mostrar_Presupuesto recalculates the budget, opens the form over the figures module and closes
 * it afterwards. The level box and the tabs decide which rows and bands are seen, while the form
 * answers the shared view's questions by passing them to the module, whose NivelVista both sides
 * read. A typed coefficient first changes only the boxes of the panel and raises a flag; accepting
 * turns the flags into one update over the lines under the picked rows and inside the current
 * filter. Captions are set apart from construction, so widgets must exist before retraducir runs.
 */
#include "budgets/vistacifras/tprestoform.h"

#include "budgets/cifras/tpresupdm.h"
#include "budgets/regular/tpresupajustform.h"
#include "budgets/vistacifras/imprimircifras.h"
#include "budgets/vistacifras/piezascifras.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace kuvo::budgets {
namespace {

// Declared before mascara, which hands it to the editor shared by the numeric detail columns.
const QString kMascara = QStringLiteral("#,##0.00");

// Gives the same editor object to each numeric column of both detail levels. It is const and
// shared, so no column can adjust it for itself.
std::shared_ptr<const ui::ColumnEditor> mascara()
{
    // Built on the first call, not at program start, so no editor exists until a form needs one.
    static const auto m = std::make_shared<ui::CurrencyEditor>(kMascara, 2, true);
    return m;
}

// Gives the connected data module or throws, so callers use the reference without testing it. An
// absent module and a closed connection end in the same exception.
core::TDBKUVO &nucleo()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw std::logic_error("The budget view needs the connected core data module.");
    return *dm;
}

// The figure columns of the master view: the budget total plain in the core's normal style,
// the information ones in theirs, the labour total in two bands.
constexpr const char *kInfo = "InfoBlk";
// The names given here are the keys used later for captions and footer indexes, so a rename must
// be carried to retraducir and construir. CostMO6 shows the field CostMO under another name
// because the MO band already has a column called CostMO. CRBfo, CRMO and CRMAT name no copy to
// sum: their footers are filled by Actualizar_Pies.
constexpr cifras::Columna_Cifra kCifras[] = {
    {"SumT_COSTE_OPE", nullptr, "clcSUMOFT_COSTE_OPE", "Interno", 90, kInfo, kInfo},
    {"CRBfo", nullptr, nullptr, "Interno", 62, kInfo, kInfo},
    {"SumT_VALOR_REG", nullptr, "clcSUMOFT_VALOR_REG", "Interno", 85, kInfo, kInfo},
    {"SumT_COSTE_REG", nullptr, "clcSUMOFT_COSTE_REG", "Cliente", 90, "Normal", "Normal"},
    {"SumT_VALOR_GG", nullptr, "clcSUMOFT_VALOR_GG", "Cliente", 80, nullptr, kInfo},
    {"SumT_VALOR_BFO", nullptr, "clcSUMOFT_VALOR_BFO", "Cliente", 80, nullptr, kInfo},
    {"SumT_PRESUPTO", nullptr, "clcSUMOFT_PRESUPTO", "Cliente", 95, nullptr, kInfo},
    {"PreuM2", nullptr, "clcPreuM2", "Cliente", 70, nullptr, kInfo},
    {"TpcM2", nullptr, "clcTpcM2", "Rep", 55, kInfo, kInfo},
    {"SumREND_OPMEDICION", nullptr, "clcSUMOFREND_OPMEDICIO", "Rendimientos", 70, kInfo, kInfo},
    {"SumREND_AYMEDICION", nullptr, "clcSUMOFREND_AYMEDICIO", "Rendimientos", 70, kInfo, kInfo},
    {"SumREND_PEMEDICION", nullptr, "clcSUMOFREND_PEMEDICIO", "Rendimientos", 70, kInfo, kInfo},
    {"CostOP", nullptr, "clcCostOP", "CosteMO", 80, nullptr, kInfo},
    {"CostAY", nullptr, "clcCostAY", "CosteMO", 80, nullptr, kInfo},
    {"CostPE", nullptr, "clcCostPE", "CosteMO", 80, nullptr, kInfo},
    {"CostMO6", "CostMO", "clcCostMO", "CosteMO", 85, nullptr, kInfo},
    {"CostMoM2", nullptr, "clcCostMoM2", "CosteMO", 70, nullptr, kInfo},
    {"CostMO", nullptr, "clcCostMO", "MO", 85, kInfo, kInfo},
    {"CRMO", nullptr, nullptr, "MO", 62, kInfo, kInfo},
    {"SumT_COSTE_MO", nullptr, "clcSUMOFT_COSTE_MO", "MO", 90, kInfo, kInfo},
    {"CostMAT", nullptr, "clcCostMAT", "Mat", 85, nullptr, kInfo},
    {"CRMAT", nullptr, nullptr, "Mat", 62, nullptr, kInfo},
    {"SumT_COSTE_MAT", nullptr, "clcSUMOFT_COSTE_MAT", "Mat", 90, nullptr, kInfo},
    {"TotalCoste", nullptr, "clcTotalCoste", "Vbles", 90, kInfo, kInfo},
    {"RepVbles", nullptr, "clcRepVbles", "Vbles", 55, kInfo, kInfo},
    {"PPVbles", nullptr, "clcPPVbles", "Vbles", 80, kInfo, kInfo},
    {"TotalCosteAmbVbles", nullptr, "clcTotalCosteAmbVbles", "Vbles", 95, kInfo, kInfo},
    {"RepMO", nullptr, "clcRepMO", "RepMO", 55, kInfo, kInfo},
};

// The bands each information page shows.
const QStringList kBandasPagina[3] = {{QStringLiteral("Interno"), QStringLiteral("Cliente"), QStringLiteral("Rep")},
                                      {QStringLiteral("MO"), QStringLiteral("Mat"), QStringLiteral("Vbles")},
                                      {QStringLiteral("Rendimientos"), QStringLiteral("CosteMO"),
                                       QStringLiteral("RepMO")}};
// The order here is the order in which construir adds the bands to the grid. A band missing from
// this list would be neither created there nor handled when the information page changes.
const char *const kBandas[] = {"Interno", "Cliente", "Rep", "Rendimientos", "CosteMO", "MO", "Mat", "Vbles", "RepMO"};
// The same names as strings, derived from kBandas so that the two lists cannot drift apart. It
// must stay below kBandas in the file.
const QStringList kTodasBandas = [] {
    QStringList r;
    for (const char *b : kBandas)
        r << QLatin1String(b);
    return r;
}();

QLineEdit *cajaSoloLectura(QWidget *padre, const char *nombre)
{
    return cifras::Caja_Importe(padre, nombre);
}

// Regulators take percentages from -1000 to 100000, so a coefficient may also lower an amount:
// -100 brings it to 0 and -1000 turns 100 into -900.
ui::NumberSpinBox *regulador(QWidget *padre, const char *nombre)
{
    return cifras::Caja_Porcentaje(padre, nombre, -1000, 100000, 80);
}

// An empty edit gives no value instead of 0. The typing handlers rely on that to leave the totals
// blank when several rows are picked.
std::optional<double> numero(const QLineEdit *e)
{
    return cifras::Leer_Importe(e);
}

void mostrar(QLineEdit *e, std::optional<double> v)
{
    cifras::Mostrar_Importe(e, v);
}

} // namespace

int TPrestoForm::Nivel_Vista(int nivel)
{
    return cifras::Nivel_Vista(nivel);
}

QList<int> TPrestoForm::Tipos_Nivel(int nivel, int modoNumeracion)
{
    return cifras::Tipos_Nivel(nivel, modoNumeracion);
}

// The form keeps a reference to the figures module, which must therefore outlive it.
TPrestoForm::TPrestoForm(TPresupDm &datos, QWidget *parent)
    : VistaCifras("PrestoForm", {QStringLiteral("DatosPresupuestoKuvo"), "xls", true}, parent), m_datos(datos)
{
    setMinimumSize(800, 520);
    // The widgets are made without most of their captions, so the first retraducir has to follow
    // construir. Later language changes call it again through the registered handler.
    construir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
}

TPrestoForm::~TPrestoForm()
{
    // The grid goes first: it must not hear of the module's datasets closing.
    delete PresuptoGd;
    // Deleting the grid also takes it out of the form's children, so Qt does not delete it a
    // second time. The null keeps later teardown from reaching the dead pointer.
    PresuptoGd = nullptr;
}

// Creates the tool row, the grid with its two detail levels and finally the modification panel.
// Buttons that share a state with a command get a default action, so enabling or checking the
// action is enough to change the button.
void TPrestoForm::construir()
{
    auto boton = [this](const char *nombre, bool conmutable) { return cifras::Boton(this, nombre, conmutable); };
    auto accion = [this](const char *nombre, void (TPrestoForm::*ejecutar)()) {
        return ui::makeAction(this, nombre, ejecutar);
    };

    cbVer = cifras::Caja_Niveles(this, lbVer, {UnidadesBase, Capitulos, UnidadesObra, Operaciones});
    // Index changes that come before the form is shown are ignored, because filling the box would
    // otherwise switch levels on figures not yet opened. The level is taken from the item's data,
    // not from its position.
    connect(cbVer, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrado)
            Fijar_Nivel(cbVer->currentData().toInt());
    });

    FiltreBtn = boton("FiltreBtn", true);
    connect(FiltreBtn, &QToolButton::clicked, this, &TPrestoForm::FiltreBtnClick);
    ModoModificacioAct = accion("ModoModificacioAct", &TPrestoForm::ModoModificacioActExecute);
    ModoModificacioAct->setCheckable(true);
    ModificarBtn = boton("ModificarBtn", true);
    ModificarBtn->setDefaultAction(ModoModificacioAct);
    PrintBtn = boton("PrintBtn", false);
    connect(PrintBtn, &QToolButton::clicked, this, &TPrestoForm::PrintBtnClick);
    ajustarPresupAct = new QAction(this);
    ajustarPresupAct->setObjectName(QStringLiteral("ajustarPresupAct"));
    connect(ajustarPresupAct, &QAction::triggered, this, &TPrestoForm::ajustarPresupActExecute);
    AjustarBtn = boton("AjustarBtn", false);
    AjustarBtn->setDefaultAction(ajustarPresupAct);
    PliegoAct = accion("PliegoAct", &TPrestoForm::PliegoActExecute);
    PliegoBtn = boton("PliegoBtn", false);
    PliegoBtn->setDefaultAction(PliegoAct);

    TipusInfoTs = cifras::Pestanas_Informacion(this);
    // Guarded like the level box: until the form is shown, a change of tab must not touch a grid
    // and a panel that may still be under construction.
    connect(TipusInfoTs, &QTabBar::currentChanged, this, [this] {
        if (m_mostrado)
            Aplicar_Tipo_Informacion();
    });

    // The level's pages: driven by the level box, never shown.
    PageControl = cifras::Paginas_Nivel(this, {QStringLiteral("UBaseTs"), QStringLiteral("CapitulsTs"), QStringLiteral("UObraTs"), QStringLiteral("OperacioTs")});
    auto *barra = cifras::Barra_Herramientas(lbVer, cbVer, {FiltreBtn, ModificarBtn, PrintBtn, AjustarBtn, PliegoBtn}, TipusInfoTs);

    // ---- the figures grid
    PresuptoGd = new ui::DataGrid(this);
    // These fields are not for the user, but the code needs some of them in the grid: canExpandRow
    // reads Tipus from its row.
    cifras::Preparar_Rejilla(*PresuptoGd, {QStringLiteral("Descripcio"), QStringLiteral("TotalHoras"),
                                           QStringLiteral("Tipus"), QStringLiteral("CODBAS"), QStringLiteral("CodPartA"),
                                           QStringLiteral("CodPartB"), QStringLiteral("CodPartC"),
                                           QStringLiteral("EsAnexo"), QStringLiteral("idProyect")});
    // The bands come before the figure columns, which refer to them by name.
    for (const char *b : kBandas)
        PresuptoGd->addBand({.name = QLatin1String(b)});
    // Footer indexes are looked up by column name, so reordering kCifras does not disturb them. A
    // name that is not found leaves -1.
    const QHash<QString, int> pies = cifras::Anadir_Cifras(*PresuptoGd, kCifras);
    m_pieCRBfo = pies.value(QStringLiteral("CRBfo"), -1);
    m_pieCRMO = pies.value(QStringLiteral("CRMO"), -1);
    m_pieCRMAT = pies.value(QStringLiteral("CRMAT"), -1);
    cifras::Pie_Totales(*PresuptoGd);
    // Only rows of the level being viewed open their details; rows of another Tipus shown among
    // them do not. NivelVista is read on each call, so a change of level needs no new handler.
    PresuptoGd->canExpandRow = [this](int fila) {
        return PresuptoGd->value(fila, QStringLiteral("Tipus")).toInt() == m_datos.NivelVista;
    };

    // The order of creation fixes the detail indexes: 0 is labour and 1 is materials. retraducir
    // and Aplicar_Tipo_Informacion use those numbers directly.
    OperacionsTv = PresuptoGd->addDetailLevel(QString());
    OperacionsTv->setObjectName(QStringLiteral("OperacionsTv"));
    MaterialsTv = PresuptoGd->addDetailLevel(QString());
    MaterialsTv->setObjectName(QStringLiteral("MaterialsTv"));
    const QString cielo = QStringLiteral("SkyBlue");
    for (ui::DataGrid *d : {OperacionsTv, MaterialsTv}) {
        d->setEditable(false);
        d->setGridLinesVisible(true);
    }
    // Each pair gives a band and its columns, added together so that the band exists before its
    // columns name it.
    for (auto [banda, columnas] :
         {std::pair{"Operacion", QList<const char *>{"NumPartida", "UNIDAD", "TEXTO", "MEDICION"}},
          std::pair{"Rendimientos", QList<const char *>{"RendOP", "RendAY", "RendPE"}},
          std::pair{"PreciosHora", QList<const char *>{"PHORA_OP", "PHORA_AY", "PHORA_PE"}},
          std::pair{"Costes", QList<const char *>{"CostOP", "CostAY", "CostPE", "TotalCostes"}}}) {
        OperacionsTv->addBand({.name = QLatin1String(banda), .style = cielo});
        for (const char *c : columnas) {
            const QString campo = QLatin1String(c);
            // Text columns get no numeric editor. The flag also decides the width: TEXTO takes
            // 260, NumPartida and UNIDAD 60, and the figures, such as MEDICION, 70.
            const bool texto = campo == u"NumPartida" || campo == u"UNIDAD" || campo == u"TEXTO";
            OperacionsTv->addColumn({.field = campo, .band = QLatin1String(banda),
                                     .width = campo == u"TEXTO" ? 260 : texto ? 60 : 70,
                                     .editor = texto ? nullptr : mascara(), .style = cielo});
        }
    }
    MaterialsTv->addBand({.name = QStringLiteral("Materiales"), .style = cielo});
    for (const char *c : {"CODMAT", "UNIDAD", "DESCRIP", "CANTID", "CR_MAT", "CANTIDCR", "PRECIO", "Total"}) {
        const QString campo = QLatin1String(c);
        const bool texto = campo == u"CODMAT" || campo == u"UNIDAD" || campo == u"DESCRIP";
        MaterialsTv->addColumn({.field = campo, .width = campo == u"DESCRIP" ? 260 : 75,
                                .editor = texto ? nullptr : mascara(), .style = cielo});
    }
    // The details are bound once their columns are complete. The datasets belong to the module,
    // which is why the destructor removes the grid early.
    OperacionsTv->setDataset(&m_datos.OperacionsQu());
    MaterialsTv->setDataset(&m_datos.MaterialQu());
    // construirPanel runs here, as an argument, so the panel and its regulators exist when the
    // shared view completes the layout.
    Completar_Rejilla(barra, construirPanel());
}

// Makes the panel with two sub-panels, one for the regulated profit and one for the labour and
// material costs. Aplicar_Tipo_Informacion later shows one of the two according to the page.
QWidget *TPrestoForm::construirPanel()
{
    ModificacionsPnl = new QWidget(this);
    ModificacionsPnl->setObjectName(QStringLiteral("ModificacionsPnl"));
    lbIntroduzca = new QLabel(ModificacionsPnl);
    lbIntroduzca->setObjectName(QStringLiteral("lbIntroduzca"));
    // The captions made for a sub-panel are collected in the list passed in, in the order of the
    // boxes. retraducir assigns texts by position, so boxes and texts must be reordered together.
    auto mitad = [this](const char *nombre, QList<std::pair<const char *, QWidget *>> cajas, QList<QLabel *> &etiquetas) {
        return cifras::Sub_Panel(ModificacionsPnl, nombre, cajas, &etiquetas);
    };
    TotalCosteOpeEdt = cajaSoloLectura(ModificacionsPnl, "TotalCosteOpeEdt");
    CRBfoEdt = regulador(ModificacionsPnl, "CRBfoEdt");
    TotalValorReg = cajaSoloLectura(ModificacionsPnl, "TotalValorReg");
    TotalCosteRegEdt = cajaSoloLectura(ModificacionsPnl, "TotalCosteRegEdt");
    ModifBfoRegPnl = mitad("ModifBfoRegPnl",
                           {{"lbTotalCosteOpe", TotalCosteOpeEdt}, {"lbCRBfo", CRBfoEdt}, {"lbTotalValorReg", TotalValorReg},
                            {"lbTotalCosteReg", TotalCosteRegEdt}},
                           m_etiquetasBfo);
    CostMoEdt = cajaSoloLectura(ModificacionsPnl, "CostMoEdt");
    CRMOEdt = regulador(ModificacionsPnl, "CRMOEdt");
    TotalCostMoEdt = cajaSoloLectura(ModificacionsPnl, "TotalCostMoEdt");
    CostMatEdt = cajaSoloLectura(ModificacionsPnl, "CostMatEdt");
    CRMatEdt = regulador(ModificacionsPnl, "CRMatEdt");
    TotalCostMatEdt = cajaSoloLectura(ModificacionsPnl, "TotalCostMatEdt");
    QList<QLabel *> costes;
    ModifCrCostesPnl = mitad("ModifCrCostesPnl",
                             {{"lbCostMo", CostMoEdt}, {"lbCRMO", CRMOEdt}, {"lbTotalCostMo", TotalCostMoEdt},
                              {"lbCostMat", CostMatEdt}, {"lbCRMat", CRMatEdt}, {"lbTotalCostMat", TotalCostMatEdt}},
                             costes);
    // The six captions of the costs are split in halves, 0 to 2 for labour and 3 to 5 for
    // materials, so that each group can turn bold by itself.
    m_etiquetasMO = costes.mid(0, 3);
    m_etiquetasMat = costes.mid(3, 3);
    // The handlers act only on what the user types.
    connect(CRBfoEdt, &QDoubleSpinBox::valueChanged, this, [this] {
        if (CRBfoEdt->hasFocus())
            CRBfoEdtPropertiesChange();
    });
    connect(CRMOEdt, &QDoubleSpinBox::valueChanged, this, [this] {
        if (CRMOEdt->hasFocus())
            CRMOEdtPropertiesChange();
    });
    connect(CRMatEdt, &QDoubleSpinBox::valueChanged, this, [this] {
        if (CRMatEdt->hasFocus())
            CRMatEdtPropertiesChange();
    });
    // This call creates both buttons, so their connections have to come after it.
    cifras::Disponer_Panel(ModificacionsPnl, lbIntroduzca, {ModifBfoRegPnl, ModifCrCostesPnl}, ModificaDadesOk, ModificaDadesCancel);
    connect(ModificaDadesOk, &QPushButton::clicked, this, &TPrestoForm::ModificaDadesOkExecute);
    connect(ModificaDadesCancel, &QPushButton::clicked, this, &TPrestoForm::ModificaDadesCancelExecute);
    return ModificacionsPnl;
}

// Sets every caption that belongs to this view, at construction and again on each language change.
// QT_TR_NOOP only marks the texts for extraction; the translation happens in tr inside the loops,
// which is why the tables can be rebuilt in the new language.
void TPrestoForm::retraducir()
{
    Traducir_Comun();
    PliegoAct->setText(tr("Pliego de Condiciones"));
    PliegoAct->setToolTip(tr("Pliego Condiciones Técnicas"));
    TipusInfoTs->setTabText(1, tr("Costes M.Obra / Mat."));
    TipusInfoTs->setTabText(2, tr("Coste Mano de Obra"));
    for (auto [banda, texto] :
         {std::pair{"Operacion", QT_TR_NOOP("Operación")}, std::pair{"Interno", QT_TR_NOOP("Presupuesto Interno")},
          std::pair{"Cliente", QT_TR_NOOP("Presupuesto Cliente")}, std::pair{"Rep", QT_TR_NOOP("%Rep.")},
          std::pair{"Rendimientos", QT_TR_NOOP("Rendimientos Mano de Obra")},
          std::pair{"CosteMO", QT_TR_NOOP("Coste Mano de Obra")}, std::pair{"MO", QT_TR_NOOP("Coste Mano de Obra")},
          std::pair{"Mat", QT_TR_NOOP("Coste de Materiales")}, std::pair{"Vbles", QT_TR_NOOP("Total Coste + Variables")},
          std::pair{"RepMO", QT_TR_NOOP("%Rep.")}})
        PresuptoGd->setBandCaption(QLatin1String(banda), tr(texto));
    // The keys are column names, not field names: CostMO6 is captioned as a total while CostMO,
    // over the same field, is captioned as labour.
    for (auto [columna, texto] :
         {std::pair{"NumPartida", QT_TR_NOOP("Nº")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
          std::pair{"ShortDesc", QT_TR_NOOP("Descripción")}, std::pair{"SumT_COSTE_OPE", QT_TR_NOOP("Coste+Vbles")},
          std::pair{"CRBfo", QT_TR_NOOP("%CR")}, std::pair{"SumT_VALOR_REG", QT_TR_NOOP("Bfo. Reg.")},
          std::pair{"SumT_COSTE_REG", QT_TR_NOOP("Total Valor")}, std::pair{"SumT_VALOR_GG", QT_TR_NOOP("Gtos.G.")},
          std::pair{"SumT_VALOR_BFO", QT_TR_NOOP("Bfo. Ind.")}, std::pair{"SumT_PRESUPTO", QT_TR_NOOP("Presupuesto")},
          std::pair{"PreuM2", QT_TR_NOOP("Precio/M2")}, std::pair{"TpcM2", QT_TR_NOOP("%Rep")},
          std::pair{"SumREND_OPMEDICION", QT_TR_NOOP("OP")}, std::pair{"SumREND_AYMEDICION", QT_TR_NOOP("AY")},
          std::pair{"SumREND_PEMEDICION", QT_TR_NOOP("PE")}, std::pair{"CostOP", QT_TR_NOOP("OP")},
          std::pair{"CostAY", QT_TR_NOOP("AY")}, std::pair{"CostPE", QT_TR_NOOP("PE")},
          std::pair{"CostMO6", QT_TR_NOOP("Total")}, std::pair{"CostMoM2", QT_TR_NOOP("Coste/M2")},
          std::pair{"CostMO", QT_TR_NOOP("M.Obra")}, std::pair{"CRMO", QT_TR_NOOP("%CR")},
          std::pair{"SumT_COSTE_MO", QT_TR_NOOP("T. M.Obra")}, std::pair{"CostMAT", QT_TR_NOOP("Material")},
          std::pair{"CRMAT", QT_TR_NOOP("%CR")}, std::pair{"SumT_COSTE_MAT", QT_TR_NOOP("T. Material")},
          std::pair{"TotalCoste", QT_TR_NOOP("Coste")}, std::pair{"RepVbles", QT_TR_NOOP("%Rep")},
          std::pair{"PPVbles", QT_TR_NOOP("P.P Vbles")}, std::pair{"TotalCosteAmbVbles", QT_TR_NOOP("Costes+Vbles")},
          std::pair{"RepMO", QT_TR_NOOP("%Rep")}})
        PresuptoGd->setColumnCaption(QLatin1String(columna), tr(texto));
    PresuptoGd->setDetailLevelCaption(0, tr("Mano de Obra"));
    PresuptoGd->setDetailLevelCaption(1, tr("Materiales"));
    for (auto [banda, texto] :
         {std::pair{"Operacion", QT_TR_NOOP("Operación")}, std::pair{"Rendimientos", QT_TR_NOOP("Rendimientos")},
          std::pair{"PreciosHora", QT_TR_NOOP("Precios Hora")}, std::pair{"Costes", QT_TR_NOOP("Costes M.Obra")}})
        OperacionsTv->setBandCaption(QLatin1String(banda), tr(texto));
    for (auto [columna, texto] :
         {std::pair{"NumPartida", QT_TR_NOOP("Nº")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
          std::pair{"TEXTO", QT_TR_NOOP("Descripción")}, std::pair{"MEDICION", QT_TR_NOOP("Medición")},
          std::pair{"RendOP", QT_TR_NOOP("OP")}, std::pair{"RendAY", QT_TR_NOOP("AY")},
          std::pair{"RendPE", QT_TR_NOOP("PE")}, std::pair{"PHORA_OP", QT_TR_NOOP("OP")},
          std::pair{"PHORA_AY", QT_TR_NOOP("AY")}, std::pair{"PHORA_PE", QT_TR_NOOP("PE")},
          std::pair{"CostOP", QT_TR_NOOP("OP")}, std::pair{"CostAY", QT_TR_NOOP("AY")},
          std::pair{"CostPE", QT_TR_NOOP("PE")}, std::pair{"TotalCostes", QT_TR_NOOP("Total")}})
        OperacionsTv->setColumnCaption(QLatin1String(columna), tr(texto));
    MaterialsTv->setBandCaption(QStringLiteral("Materiales"), tr("Materiales"));
    for (auto [columna, texto] :
         {std::pair{"CODMAT", QT_TR_NOOP("Código")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
          std::pair{"DESCRIP", QT_TR_NOOP("Material")}, std::pair{"CANTID", QT_TR_NOOP("Cant.")},
          std::pair{"CR_MAT", QT_TR_NOOP("%C")}, std::pair{"CANTIDCR", QT_TR_NOOP("Cant.+%C")},
          std::pair{"PRECIO", QT_TR_NOOP("Precio")}, std::pair{"Total", QT_TR_NOOP("Total")}})
        MaterialsTv->setColumnCaption(QLatin1String(columna), tr(texto));
    lbIntroduzca->setText(tr("Introduzca el coeficiente regulador deseado"));
    const char *const bfo[] = {QT_TR_NOOP("Coste+Vbles"), QT_TR_NOOP("% CR"), QT_TR_NOOP("Bfo.Reg."),
                               QT_TR_NOOP("Total Valor")};
    // The texts pair with the captions by position, and bfo must hold at least as many texts as
    // the sub-panel has boxes, four at present.
    for (int i = 0; i < m_etiquetasBfo.size(); ++i)
        m_etiquetasBfo[i]->setText(tr(bfo[i]));
    const char *const mo[] = {QT_TR_NOOP("M.Obra"), QT_TR_NOOP("% CR"), QT_TR_NOOP("T.M.Obra")};
    const char *const mat[] = {QT_TR_NOOP("Material"), QT_TR_NOOP("% CR"), QT_TR_NOOP("T.Material")};
    // Both groups have exactly three captions, the halves cut in construirPanel.
    for (int i = 0; i < 3; ++i) {
        m_etiquetasMO[i]->setText(tr(mo[i]));
        m_etiquetasMat[i]->setText(tr(mat[i]));
    }
    ModificaDadesOk->setText(tr("Aceptar"));
}

// ------------------------------------------------------------------------- opening and closing

void TPrestoForm::Mostrar_Presupuesto(QWidget *parent)
{
    // Obtained first, so that without a connection the exception comes before anything is
    // calculated or shown.
    core::TDBKUVO &dm = nucleo();
    TPresupDm *datos = PresupDm();
    // Holds a module of its own when no shared one exists. It is declared before the form, so it
    // is destroyed after it and the form's reference stays valid to the end.
    std::unique_ptr<TPresupDm> propio;
    if (!datos) {
        propio = std::make_unique<TPresupDm>(dm);
        datos = propio.get();
    }
    {
        // The block ends the progress object before the dialog opens. The recalculation comes
        // first so that the form reads figures already brought up to date.
        core::ProgresoEnCurso progreso(0, 3, tr("Calculando Presupuesto..."), 4);
        dm.Recalcular_Presupuesto();
        progreso.avanzar();
    }
    TPrestoForm form(*datos, parent);
    ui::dialogs().execDialog(&form);
    // Called by hand once the dialog has returned, while both the form and its module are still
    // alive.
    form.FormClose();
}

// ------------------------------------------------------------------------- what the shared view asks

db::QueryDataset &TPrestoForm::Figuras()
{
    return m_datos.PresupDataQu();
}

int TPrestoForm::Tipo_Nivel() const
{
    return m_datos.NivelVista;
}

void TPrestoForm::Fijar_Tipo(int tipus)
{
    m_datos.Fijar_Nivel_Vista(tipus);
}

// The detail mode and the level are set before the figures are opened, since the opening works
// with them. The view starts on the chapters.
void TPrestoForm::Abrir_Cifras(const SeleccionEstructurada &filtro)
{
    m_datos.DetallesPorFila = true;
    m_datos.NivelVista = Nivel_Vista(Capitulos);
    m_datos.Abrir_Presupuesto_Filtrado(filtro);
}

// Reads the figures again with the given filter and leaves the level and the detail mode as they
// are, so the user stays where they were.
void TPrestoForm::Reabrir_Cifras(const SeleccionEstructurada &filtro)
{
    m_datos.Abrir_Presupuesto_Filtrado(filtro);
}

double TPrestoForm::Importe()
{
    return m_datos.Total_Presupuesto();
}

void TPrestoForm::Al_Cerrar()
{
    // Other readers of the module take the details of every level at once.
    m_datos.DetallesPorFila = false;
}

// ------------------------------------------------------------------------- pages

void TPrestoForm::Aplicar_Tipo_Informacion()
{
    // Indexes kBandasPagina directly, so it must be 0, 1 or 2: a further tab needs its own entry
    // there.
    const int pagina = TipusInfoTs->currentIndex();
    // The changes to bands and details are grouped up to endUpdate. The two calls must stay
    // paired, so an early return between them would leave the grid waiting.
    PresuptoGd->beginUpdate();
    // The first page deals with the regulated profit and offers the regulate dialog. The other
    // pages switch the panel to the cost coefficients.
    AjustarBtn->setVisible(pagina == 0);
    ModifBfoRegPnl->setVisible(pagina == 0);
    ModifCrCostesPnl->setVisible(pagina != 0);
    cifras::Mostrar_Bandas(*PresuptoGd, kTodasBandas, kBandasPagina[pagina]);
    // The page at index 2 is about labour alone, so the materials detail is hidden there.
    PresuptoGd->setDetailLevelVisible(1, pagina != 2);
    ModoModificacioAct->setEnabled(pagina != 2);
    // That page has no modification mode. Unchecking by code does not emit triggered, so the
    // action's handler does not run, and the line below must bring the panel into agreement. It
    // reads the checked state, so it has to come after this.
    if (pagina == 2)
        ModoModificacioAct->setChecked(false);
    ModificacionsPnl->setVisible(ModoModificacioAct->isChecked());
    PresuptoGd->endUpdate();
    PresuptoGd->collapseRow();
}

// These three footers are percentages, which cannot be added up over the rows, so they show the
// averages held in the totals row.
void TPrestoForm::Actualizar_Pies()
{
    cifras::Pies_Medias(*PresuptoGd, m_datos.PresupTotalQu(),
                        {{m_pieCRBfo, "avgCRBfo"}, {m_pieCRMO, "avgCRMO"}, {m_pieCRMAT, "avgCRMAT"}});
}

// Turns the picked rows, which may be chapters or work units, into the individual lines they
// cover. ModificaDadesOkExecute builds its update condition from the result.
SeleccionEstructurada TPrestoForm::Lineas_Seleccionadas() const
{
    const QList<int> filas = PresuptoGd->selectedRows();
    // With nothing picked the selection comes back empty, and the caller tests Activa before it
    // changes anything.
    if (filas.isEmpty())
        return {};
    const SeleccionEstructurada picked = cifras::Seleccion_De_Filas(*PresuptoGd, filas, m_datos.NivelVista);
    // The lines inside both the picked rows and the filter, at the line's own place.
    core::TDBKUVO &dm = nucleo();
    // The lines are read from the table because the grid holds the rows of the current level,
    // which need not be lines. The columns are later taken by position, so their order here
    // matters.
    db::SqlStatement s("SELECT CODBAS, CodPartA, CodPartB, CodPartC FROM REN_PROY WHERE IDPROYECT = :idProyect AND Tipus = 5");
    s.bind(QStringLiteral("idProyect"), dm.perfilTb().field("idProyect").asInt());
    db::QueryDataset q(dm.dbKuvoConst2(), s);
    q.open();
    SeleccionEstructurada lineas;
    lineas.Fijar_Tipo_Fila(5);
    for (q.first(); !q.eof(); q.next()) {
        const QVariant bas = q.field(0).value();
        const int a = q.field(1).asInt(), b = q.field(2).asInt(), c = q.field(3).asInt();
        if (picked.Contiene(bas, a, b, c) && m_filtro.Contiene(bas, a, b, c))
            lineas.Anadir_Fila(bas, a, b, c);
    }
    return lineas;
}

// ------------------------------------------------------------------------- regulators

void TPrestoForm::Actualizar_Panel_Modificacion()
{
    // A refresh discards whatever was typed and not accepted: flags, bold captions and both
    // buttons return to their resting state before the new figures are shown.
    for (bool *b : {&m_cambioMO, &m_cambioMat, &m_cambioBfo})
        *b = false;
    cifras::Resaltar(m_etiquetasBfo + m_etiquetasMO + m_etiquetasMat, false);
    ModificaDadesOk->setEnabled(false);
    ModificaDadesCancel->setEnabled(false);
    db::QueryDataset &q = m_datos.PresupDataQu();
    const QList<int> filas = PresuptoGd->selectedRows();
    const QList<QLineEdit *> cajas{TotalCosteOpeEdt, TotalValorReg, TotalCosteRegEdt, CostMoEdt,
                                   TotalCostMoEdt,   CostMatEdt,    TotalCostMatEdt};
    const QList<QDoubleSpinBox *> reguladores{CRBfoEdt, CRMOEdt, CRMatEdt};
    auto vaciar = [&] {
        for (QLineEdit *e : cajas)
            e->clear();
        for (QDoubleSpinBox *e : reguladores) {
            // Signals are blocked while the value is set. The handlers only check the focus, so a
            // regulator that has it would otherwise take this reset for typing and mark a change.
            const QSignalBlocker b(e);
            e->setValue(0);
        }
    };
    // The order of the tests matters: the field is read only from an open dataset with rows. A
    // current row of another Tipus also fails, and the panel is then emptied.
    const bool delNivel = q.isActive() && !q.isEmpty() && q.field("Tipus").asInt() == m_datos.NivelVista;
    if (!delNivel) {
        vaciar();
    } else if (filas.size() == 1) {
        // The figures come from the dataset's current row, not from the list of picked rows, so
        // with a single pick the two are expected to be the same row.
        auto v = [&](const char *campo) { return core::RedondearValor(q.field(QLatin1String(campo)).asDouble(), 100); };
        mostrar(TotalCosteOpeEdt, v("SumT_COSTE_OPE"));
        mostrar(TotalValorReg, v("SumT_VALOR_REG"));
        mostrar(TotalCosteRegEdt, v("SumT_COSTE_REG"));
        mostrar(CostMoEdt, v("CostMO"));
        mostrar(TotalCostMoEdt, v("SumT_COSTE_MO"));
        mostrar(CostMatEdt, v("CostMAT"));
        mostrar(TotalCostMatEdt, v("SumT_COSTE_MAT"));
        for (auto [e, campo] : {std::pair{CRBfoEdt, "CRBfo"}, std::pair{CRMOEdt, "CRMO"}, std::pair{CRMatEdt, "CRMAT"}}) {
            const QSignalBlocker b(e);
            e->setValue(v(campo));
        }
    } else if (filas.size() > 1) {
        // Several rows have no common figures, so the amounts go blank and the regulators go to 0.
        // A coefficient can still be typed and is then applied to all of them.
        vaciar();
    }
    // A coefficient needs at least one picked row to act on.
    for (QDoubleSpinBox *e : reguladores)
        e->setEnabled(!filas.isEmpty());
}

// Records that the user changed one group. The flag passed by reference is what
// ModificaDadesOkExecute later reads to decide which fields to write.
void TPrestoForm::marcarCambio(QList<QLabel *> etiquetas, bool &bandera)
{
    bandera = true;
    cifras::Resaltar(etiquetas, true);
    ModificaDadesOk->setEnabled(true);
    ModificaDadesCancel->setEnabled(true);
}

// Previews the labour total without touching the budget: a cost of 200 with 10 typed shows 220.
// With several rows picked the cost is blank, so no total is worked out, but the change is still
// marked.
void TPrestoForm::CRMOEdtPropertiesChange()
{
    if (const auto mo = numero(CostMoEdt))
        mostrar(TotalCostMoEdt, *mo * (1 + CRMOEdt->value() / 100));
    marcarCambio(m_etiquetasMO, m_cambioMO);
}

// Works as for labour, over the material cost: 50 with -20 typed shows 40.
void TPrestoForm::CRMatEdtPropertiesChange()
{
    if (const auto mat = numero(CostMatEdt))
        mostrar(TotalCostMatEdt, *mat * (1 + CRMatEdt->value() / 100));
    marcarCambio(m_etiquetasMat, m_cambioMat);
}

// Here the coefficient yields two amounts, the profit and the cost plus profit: 1000 with 15 typed
// shows 150 and 1150.
void TPrestoForm::CRBfoEdtPropertiesChange()
{
    if (const auto coste = numero(TotalCosteOpeEdt)) {
        const double reg = *coste * CRBfoEdt->value() / 100;
        mostrar(TotalValorReg, reg);
        mostrar(TotalCosteRegEdt, *coste + reg);
    }
    marcarCambio(m_etiquetasBfo, m_cambioBfo);
}

// Writes the typed coefficients to the lines under the picked rows. Only groups the user has
// changed are sent, so with several rows picked the 0 shown in an untouched regulator never
// overwrites their values.
void TPrestoForm::ModificaDadesOkExecute()
{
    // Comes before the values are read; when it returns false nothing is written and the panel
    // stays as it is.
    if (!ui::takeTypedValues({CRMOEdt, CRMatEdt, CRBfoEdt}))
        return;
    QStringList campos;
    QVariantList valores;
    // Fields and values are filled in step, so each position in one list matches the other. Typing
    // 12 for labour alone gives TpcCRMO with 12.
    for (auto [bandera, campo, caja] : {std::tuple{m_cambioMO, "TpcCRMO", CRMOEdt}, std::tuple{m_cambioMat, "TpcCRMAT", CRMatEdt},
                                        std::tuple{m_cambioBfo, "TpcCRBfo", CRBfoEdt}}) {
        if (bandera && caja->isEnabled()) {
            campos << QLatin1String(campo);
            valores << caja->value();
        }
    }
    // The work captures the two lists by reference, so it has to run before this method returns.
    Aplicar_Cambios([&] {
        // Without a changed field the lines are not even read. An inactive selection stops the
        // update, which would otherwise lack its restriction to the picked lines.
        const SeleccionEstructurada lineas = campos.isEmpty() ? SeleccionEstructurada{} : Lineas_Seleccionadas();
        if (!lineas.Activa())
            return;
        // One change over every line of the picked rows and one recalculation, whatever their number.
        core::TDBKUVO &dm = nucleo();
        core::ProgresoEnCurso progreso(0, 1, tr("Regulando Presupuesto..."), 4);
        // The clause is limited to the lines of the current project before the selection's own
        // condition is appended. The columns carry the table name, so the statement that receives
        // the clause must use REN_PROY under that name.
        db::SqlStatement donde("WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");
        donde.bind(QStringLiteral("idProyect"), dm.perfilTb().field("idProyect").asInt());
        donde.append(lineas.Condicion(dm.dbKuvoConst2()));
        dm.Modificar_Lineas_Presupuesto(campos, valores, donde, false);
        progreso.avanzar();
    });
}

// ------------------------------------------------------------------------- document and export

void TPrestoForm::PrintBtnClick()
{
    // The printing object lives only for this call and works on the open form and its module.
    ImprimirCifras(*this, m_datos).PrintBtnClick();
}

// The marking goes first, since it settles what the document covers. It follows the current
// filter, not the rows picked in the grid.
void TPrestoForm::PliegoActExecute()
{
    m_datos.Marcar_Pliego_Condiciones(m_filtro);
    m_datos.Imprimir_Pliego_Condiciones();
}

// The path ends in a dot, leaving the extension to be added. It is only composed here: the folder
// is neither checked nor created.
QString TPrestoForm::Ruta_Exportacion()
{
    return QDir(QDir(nucleo().programFolder()).filePath(QStringLiteral("Exportar")))
        .filePath(QStringLiteral("DatosPresupuestoKuvo."));
}

// The dialog regulates what the current filter covers, whatever rows are picked in the grid.
// Picked rows count only after the narrowing button has made them the filter.
void TPrestoForm::ajustarPresupActExecute()
{
    cifras::Regular_Y_Reabrir([this] { return TPresupAjustForm::Regular_Vista(m_datos, m_filtro, this); },
                              [this] { reabrir(); });
}

} // namespace kuvo::budgets
