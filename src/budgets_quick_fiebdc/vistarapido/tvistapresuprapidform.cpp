/*
 * Shows budget figures in a banded grid over three information pages and lets the user change
 * percentages for the selected rows. The data module supplies two datasets: the summed figures
 * that fill the grid, and the labour lines shown under an expanded row on the third page. Typing a
 * percentage in the side panel recalculates the amounts on screen and sets a change flag; nothing
 * is written until the apply button runs, which turns the flags into field values for the lines
 * under the selected rows. Loading a row into the panel resets those flags. The three cost
 * percentages are handled as one split that adds up to 100, so a change to one moves the others.
 */
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapidform.h"

#include "budgets/regular/regularpresupuesto.h"
#include "budgets/regular/tpresupajustform.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "budgets_quick_fiebdc/vistarapido/imprimirrapido.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "core/lib/mensajes.h"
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

namespace kuvo::budgets_quick_fiebdc {
namespace {

namespace cifras = budgets::cifras;

// Format of the money and quantity columns in the labour detail; its hour columns use four
// decimals instead.
const QString kMascara = QStringLiteral("#,##0.00");

core::TDBKUVO &nucleo()
{
    // Throws rather than returning null, so the caller can use the reference without testing it.
    // The check is made again on each call because the connection can go away between two uses.
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw std::logic_error("The quick budget view needs the connected core data module.");
    return *dm;
}

// The figure columns, those of the information bands in that style.
constexpr const char *kInfo = "InfoBlk";
constexpr const char *kPorcentaje = "#0.0#";
// The first name identifies the column and the second the dataset field, which lets one field
// appear twice: SumT_COSTE_REG is also shown as SumT_COSTE_REG7, and CostMO also as CostMO5.
// Captions and footer lookups go by the first name, so it must stay unique. The four rows with
// nullptr in third place are percentages that cannot be summed; Actualizar_Pies works out their
// footers from the totals.
constexpr cifras::Columna_Cifra kCifras[] = {
    {"SumT_COSTE_OPE", "SumT_COSTE_OPE", "clcSUMOFT_COSTE_OPE", "Interno", 90, kInfo, kInfo},
    {"CRBfo", "CRBfo", nullptr, "Interno", 60, kInfo, kInfo, kPorcentaje},
    {"SumT_VALOR_REG", "SumT_VALOR_REG", "clcSUMOFT_VALOR_REG", "Interno", 80, kInfo, kInfo},
    {"SumT_COSTE_REG", "SumT_COSTE_REG", "clcSUMOFT_COSTE_REG", "Cliente", 90},
    {"SumT_VALOR_GG", "SumT_VALOR_GG", "clcSUMOFT_VALOR_GG", "Cliente", 80},
    {"SumT_VALOR_BFO", "SumT_VALOR_BFO", "clcSUMOFT_VALOR_BFO", "Cliente", 80},
    {"SumT_PRESUPTO", "SumT_PRESUPTO", "clcSUMOFT_PRESUPTO", "Cliente", 95},
    {"PreuM2", "PreuM2", "clcPreuM2", "Cliente", 70},
    {"TpcM2", "TpcM2", "clcTpcM2", "Rep", 55, kInfo, kInfo, kPorcentaje},
    {"CostOP", "CostOP", "clcCostOP", "CosteMO", 80, kInfo, kInfo},
    {"CostAY", "CostAY", "clcCostAY", "CosteMO", 80, kInfo, kInfo},
    {"CostPE", "CostPE", "clcCostPE", "CosteMO", 80, kInfo, kInfo},
    {"CostMO5", "CostMO", "clcCostMO", "CosteMO", 85, kInfo, kInfo},
    {"CostMoM2", "CostMoM2", "clcCostMoM2", "CosteMO", 70, kInfo, kInfo},
    {"SumREND_OPMEDICION", "SumREND_OPMEDICION", "clcSUMOFREND_OPMEDICIO", "Horas", 70},
    {"SumREND_AYMEDICION", "SumREND_AYMEDICION", "clcSUMOFREND_AYMEDICIO", "Horas", 70},
    {"SumREND_PEMEDICION", "SumREND_PEMEDICION", "clcSUMOFREND_PEMEDICIO", "Horas", 70},
    {"SumT_COSTE_REG7", "SumT_COSTE_REG", "clcSUMOFT_COSTE_REG", "Total", 90, kInfo, kInfo},
    {"CoefMoEstimat", "CoefMoEstimat", nullptr, "MO", 55, nullptr, nullptr, kPorcentaje},
    {"CostMO", "CostMO", "clcCostMO", "MO", 90},
    {"CoefMatEstimat", "CoefMatEstimat", nullptr, "Mat", 55, kInfo, kInfo, kPorcentaje},
    {"CostMAT", "CostMAT", "clcCostMAT", "Mat", 90, kInfo, kInfo},
    {"CoefGenEstimat", "CoefGenEstimat", nullptr, "Gen", 55, nullptr, nullptr, kPorcentaje},
    {"CostGastosGeneral", "CostGastosGeneral", "clcCostGastosGeneral", "Gen", 90},
    {"RepMO", "RepMO", "clcRepMO", "RepMO", 55, kInfo, kInfo, kPorcentaje},
};

// Must contain every band named in kCifras, since the grid's bands are created from this list and
// page switching is given it as the full set. The three page lists below divide these ten bands
// without overlap, so a new band has to be added both here and to a page.
const QStringList kBandas = {QStringLiteral("Interno"), QStringLiteral("Cliente"), QStringLiteral("Rep"),
                             QStringLiteral("CosteMO"), QStringLiteral("Horas"),   QStringLiteral("Total"),
                             QStringLiteral("MO"),      QStringLiteral("Mat"),     QStringLiteral("Gen"),
                             QStringLiteral("RepMO")};
// The bands each information page shows.
const QStringList kBandasPagina[3] = {
    {QStringLiteral("Interno"), QStringLiteral("Cliente"), QStringLiteral("Rep")},
    {QStringLiteral("Total"), QStringLiteral("MO"), QStringLiteral("Mat"), QStringLiteral("Gen")},
    {QStringLiteral("CosteMO"), QStringLiteral("Horas"), QStringLiteral("RepMO")}};

QLineEdit *cajaSoloLectura(QWidget *padre, const char *nombre)
{
    return cifras::Caja_Importe(padre, nombre);
}

ui::NumberSpinBox *porcentaje(QWidget *padre, const char *nombre, double maximo)
{
    // A maximum above 100 also opens the range to negative values. CRBfoEdt asks for 100000 and so
    // starts at -1000, while the three cost shares ask for 100 and start at 0, which keeps them
    // valid parts of a whole.
    return cifras::Caja_Porcentaje(padre, nombre, maximo > 100 ? -1000 : 0, maximo, 75);
}

std::optional<double> numero(const QLineEdit *e)
{
    // No value is different from zero here: the panel handlers skip their amount calculations when
    // the box holds no figure.
    return cifras::Leer_Importe(e);
}

void mostrar(QLineEdit *e, std::optional<double> v)
{
    cifras::Mostrar_Importe(e, v);
}

double rv2(double v)
{
    // Shared by footers, panel amounts and stored coefficients, so that the same figure is rounded
    // the same way wherever it appears.
    return core::RedondearValor(v, 100);
}

} // namespace

// ------------------------------------------------------------------------- the panel's arithmetic

TVistaPresupRapidForm::Reparto TVistaPresupRapidForm::Cambiar_MO(Reparto r, double mo)
{
    // General costs stay put and materials absorb the change until they reach zero; after that
    // general costs give way. From 40/51/9 (labour/materials/general), labour 50 gives 50/41/9,
    // but labour 95 would need materials of -4, so the result is 95/0/5. The last line leaves
    // general costs unchanged unless materials were cut off at zero.
    r.mo = mo;
    const double mat = 100 - r.mo - r.gen;
    r.mat = mat > 0 ? mat : 0;
    r.gen = 100 - r.mo - r.mat;
    return r;
}

TVistaPresupRapidForm::Reparto TVistaPresupRapidForm::Cambiar_Mat(Reparto r, double mat)
{
    // Labour stays put and general costs absorb the change first; labour gives way once they reach
    // zero. From 40/51/9, materials 55 gives 40/55/5, while materials 70 would need general costs
    // of -10, so the result is 30/70/0.
    r.mat = mat;
    const double gen = 100 - r.mat - r.mo;
    r.gen = gen > 0 ? gen : 0;
    r.mo = 100 - r.gen - r.mat;
    return r;
}

TVistaPresupRapidForm::Reparto TVistaPresupRapidForm::Cambiar_Gen(Reparto r, double gen)
{
    // Labour and materials share the change in proportion to their present sizes. From 40/51/9,
    // general costs of 18.1 leave a difference of -9.1, of which labour takes 40/91, that is -4,
    // giving 36/45.9/18.1.
    r.gen = gen;
    if (r.mo + r.mat == 0) {
        // Nothing to share the change in proportion to: it all goes to the materials.
        r.mo = 0;
        // With both shares at zero the proportional formula below would divide by zero. Going from
        // general costs of 100 down to 80 therefore gives 0/20/80.
        r.mat = 100 - r.gen;
        return r;
    }
    const double resto = 100 - r.mat - r.mo - r.gen;
    // Only labour is rounded; materials then take whatever remains, so rounding cannot make the
    // three shares miss 100.
    r.mo = rv2(r.mo + resto * r.mo / (r.mo + r.mat));
    r.mat = 100 - r.mo - r.gen;
    return r;
}

// ------------------------------------------------------------------------- building

TVistaPresupRapidForm::TVistaPresupRapidForm(TVistaPresupRapidDm &datos, QWidget *parent)
    : VistaCifras("VistaPresupRapidForm", {QStringLiteral("DatosPresupuesto"), "xls", false}, parent), m_datos(datos)
{
    // The widgets must exist before retraducir runs, because it writes straight to the grid, tabs,
    // labels and buttons without testing most of them.
    construir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
}

TVistaPresupRapidForm::~TVistaPresupRapidForm()
{
    // The grid goes first: it must not hear of the module's datasets closing.
    delete PresuptoGd;
    PresuptoGd = nullptr;
}

void TVistaPresupRapidForm::construir()
{
    auto *barra = cifras::Barra_Vista(*this, m_mostrado, 3);

    // ---- the figures grid
    PresuptoGd = new ui::DataGrid(this);
    // The row callbacks below read Tipus, CODBAS and the three CodPart fields from the grid by
    // name, so these must stay in the list.
    cifras::Preparar_Rejilla(*PresuptoGd, {QStringLiteral("Tipus"), QStringLiteral("EsAnexo"), QStringLiteral("CODBAS"),
                                           QStringLiteral("CodPartA"), QStringLiteral("CodPartB"),
                                           QStringLiteral("CodPartC"), QStringLiteral("idProyect")});
    // Bands are created before the columns, which refer to them by name.
    for (const QString &b : kBandas)
        PresuptoGd->addBand({.name = b});
    // Maps column names to footer positions. The positions Actualizar_Pies needs are kept in
    // members, with -1 for a column that has no entry, so a renamed column in kCifras must be
    // renamed in the loop below too.
    const QHash<QString, int> pies = cifras::Anadir_Cifras(*PresuptoGd, kCifras);
    for (auto [columna, pie] : {std::pair{"CRBfo", &m_pieCRBfo}, std::pair{"SumT_VALOR_REG", &m_pieValorReg},
                                std::pair{"SumT_COSTE_OPE", &m_pieCosteOpe}, std::pair{"SumT_COSTE_REG7", &m_pieTotal},
                                std::pair{"CostMO", &m_pieMO}, std::pair{"CostMAT", &m_pieMat},
                                std::pair{"CoefMoEstimat", &m_pieCoefMO}, std::pair{"CoefMatEstimat", &m_pieCoefMat},
                                std::pair{"CoefGenEstimat", &m_pieCoefGen}})
        *pie = pies.value(QLatin1String(columna), -1);
    cifras::Pie_Totales(*PresuptoGd);
    // Rows open only on the third page, and only when they belong to the level being shown; rows
    // of another level have no labour detail here.
    PresuptoGd->canExpandRow = [this](int fila) {
        return TipusInfoTs->currentIndex() == 2 &&
               PresuptoGd->value(fila, QStringLiteral("Tipus")).toInt() == m_datos.Nivel_Actual;
    };
    // The labour detail holds every row's lines: the expanded row shows its own.
    PresuptoGd->beforeExpand = [this](int fila) {
        // The row's key is copied into the filter because the filter stays on the dataset after
        // this callback returns. It remains until another row is expanded or until closing or
        // printing clears it.
        const QString bas = PresuptoGd->value(fila, QStringLiteral("CODBAS")).toString();
        const int a = PresuptoGd->value(fila, QStringLiteral("CodPartA")).toInt();
        const int b = PresuptoGd->value(fila, QStringLiteral("CodPartB")).toInt();
        const int c = PresuptoGd->value(fila, QStringLiteral("CodPartC")).toInt();
        m_datos.OperacionsQu().setFilter([bas, a, b, c](const db::Dataset &d) {
            return d.field("CodPartASel").asInt() == a && d.field("CodPartBSel").asInt() == b &&
                   d.field("CodPartCSel").asInt() == c && d.field("CODBAS").asString() == bas;
        });
        return true;
    };

    // This is detail level 0, the index used later to show or hide it and to set its caption.
    OperacionsTv = PresuptoGd->addDetailLevel(QString());
    OperacionsTv->setObjectName(QStringLiteral("OperacionsTv"));
    OperacionsTv->setEditable(false);
    OperacionsTv->setGridLinesVisible(true);
    OperacionsTv->setSelection(ui::DataGrid::Selection::MultiRow);
    const QString cielo = QStringLiteral("SkyBlue");
    for (auto [banda, columnas] :
         {std::pair{"Operacion", QList<const char *>{"NumPartida", "UNIDAD", "TEXTO", "MEDICION"}},
          std::pair{"Costes", QList<const char *>{"CostOP", "CostAY", "CostPE", "TotalCostes"}},
          std::pair{"PreciosHora", QList<const char *>{"PHORA_OP", "PHORA_AY", "PHORA_PE"}},
          std::pair{"Horas", QList<const char *>{"RendOP", "RendAY", "RendPE"}}}) {
        OperacionsTv->addBand({.name = QLatin1String(banda), .style = cielo});
        // The band decides the number format: hours get four decimals, the other figures two. The
        // three text columns get no numeric editor at all.
        const bool horas = QLatin1String(banda) == u"Horas";
        for (const char *c : columnas) {
            const QString campo = QLatin1String(c);
            const bool texto = campo == u"NumPartida" || campo == u"UNIDAD" || campo == u"TEXTO";
            OperacionsTv->addColumn(
                {.field = campo, .band = QLatin1String(banda), .width = campo == u"TEXTO" ? 260 : texto ? 60 : 70,
                 .editor = texto ? nullptr
                                 : std::make_shared<ui::CurrencyEditor>(horas ? QStringLiteral("#,##0.0000") : kMascara,
                                                                        horas ? 4 : 2, true),
                 .style = cielo});
        }
    }
    // The detail reads the module's own dataset, not a copy, so the filter set in beforeExpand is
    // what limits the lines shown.
    OperacionsTv->setDataset(&m_datos.OperacionsQu());
    Completar_Rejilla(barra, construirPanel());
}

QWidget *TVistaPresupRapidForm::construirPanel()
{
    ModificacionsPnl = new QWidget(this);
    ModificacionsPnl->setObjectName(QStringLiteral("ModificacionsPnl"));
    lbIntroduzca = new QLabel(ModificacionsPnl);
    lbIntroduzca->setObjectName(QStringLiteral("lbIntroduzca"));
    // The label names passed with the boxes matter: retraducir finds the labels by them to set
    // their text.
    auto mitad = [this](const char *nombre, QList<std::pair<const char *, QWidget *>> cajas) {
        return cifras::Sub_Panel(ModificacionsPnl, nombre, cajas);
    };
    TotalCosteOpeEdt = cajaSoloLectura(ModificacionsPnl, "TotalCosteOpeEdt");
    CRBfoEdt = porcentaje(ModificacionsPnl, "CRBfoEdt", 100000);
    TotalValorReg = cajaSoloLectura(ModificacionsPnl, "TotalValorReg");
    TotalCosteRegEdt = cajaSoloLectura(ModificacionsPnl, "TotalCosteRegEdt");
    ModifBfoRegPnl = mitad("ModifBfoRegPnl", {{"lbTotalCosteOpe", TotalCosteOpeEdt},
                                              {"lbCRBfo", CRBfoEdt},
                                              {"lbTotalValorReg", TotalValorReg},
                                              {"lbTotalCosteReg", TotalCosteRegEdt}});
    // The second half of the panel splits this total into labour, materials and general costs,
    // each as a percentage box followed by its amount.
    TotalPresupOpeEdt = cajaSoloLectura(ModificacionsPnl, "TotalPresupOpeEdt");
    CoefMOEdt = porcentaje(ModificacionsPnl, "CoefMOEdt", 100);
    TotalCostMoEdt = cajaSoloLectura(ModificacionsPnl, "TotalCostMoEdt");
    CoefMatEdt = porcentaje(ModificacionsPnl, "CoefMatEdt", 100);
    TotalCostMatEdt = cajaSoloLectura(ModificacionsPnl, "TotalCostMatEdt");
    CoefGastGenEdt = porcentaje(ModificacionsPnl, "CoefGastGenEdt", 100);
    TotalCostGastGenEdt = cajaSoloLectura(ModificacionsPnl, "TotalCostGastGenEdt");
    ModifCoefCostesPnl = mitad("ModifCoefCostesPnl", {{"lbTotalPresupOpe", TotalPresupOpeEdt},
                                                      {"lbCoefMO", CoefMOEdt},
                                                      {"lbTotalCostMo", TotalCostMoEdt},
                                                      {"lbCoefMat", CoefMatEdt},
                                                      {"lbTotalCostMat", TotalCostMatEdt},
                                                      {"lbCoefGastGen", CoefGastGenEdt},
                                                      {"lbTotalCostGastGen", TotalCostGastGenEdt}});
    // Each edit acts only on what the user types into it.
    for (auto [caja, cambio] : {std::pair{CoefMOEdt, &TVistaPresupRapidForm::CoefMOEdtPropertiesChange},
                                std::pair{CoefMatEdt, &TVistaPresupRapidForm::CoefMatEdtPropertiesChange},
                                std::pair{CoefGastGenEdt, &TVistaPresupRapidForm::CoefGastGenEdtPropertiesChange},
                                std::pair{CRBfoEdt, &TVistaPresupRapidForm::CRBfoEdtPropertiesChange}}) {
        QDoubleSpinBox *c = caja;
        // The focus test keeps values set by code in a box the user is not in from counting as
        // edits. Without it, loading a row could raise the change flags and enable the apply
        // button.
        connect(c, &QDoubleSpinBox::valueChanged, this, [this, c, cambio] {
            if (c->hasFocus())
                (this->*cambio)();
        });
    }
    cifras::Disponer_Panel(ModificacionsPnl, lbIntroduzca, {ModifBfoRegPnl, ModifCoefCostesPnl}, ModificaDadesOk, ModificaDadesCancel);
    connect(ModificaDadesOk, &QPushButton::clicked, this, &TVistaPresupRapidForm::ModificaDadesOkExecute);
    connect(ModificaDadesCancel, &QPushButton::clicked, this, &TVistaPresupRapidForm::ModificaDadesCancelExecute);
    return ModificacionsPnl;
}

void TVistaPresupRapidForm::retraducir()
{
    // Safe to repeat, since it only replaces texts; it runs once from the constructor and again
    // after each language change.
    Traducir_Comun();
    TipusInfoTs->setTabText(1, tr("Costes M.Obra / Mat."));
    TipusInfoTs->setTabText(2, tr("Coste Mano de Obra"));
    // QT_TR_NOOP only marks the literals so that the translation tools collect them; the lookup
    // happens in tr() at run time. A text added here without the mark would not be picked up for
    // translation.
    for (auto [banda, texto] :
         {std::pair{"Operacion", QT_TR_NOOP("Operación")}, std::pair{"Interno", QT_TR_NOOP("Presupuesto Interno")},
          std::pair{"Cliente", QT_TR_NOOP("Presupuesto Cliente")}, std::pair{"Rep", QT_TR_NOOP("%Rep.")},
          std::pair{"CosteMO", QT_TR_NOOP("Coste Mano de Obra")}, std::pair{"Horas", QT_TR_NOOP("Horas Estimadas")},
          std::pair{"Total", QT_TR_NOOP("Presupuesto")}, std::pair{"MO", QT_TR_NOOP("Coste Mano de Obra")},
          std::pair{"Mat", QT_TR_NOOP("Coste de Materiales")}, std::pair{"Gen", QT_TR_NOOP("Gastos Generales")},
          std::pair{"RepMO", QT_TR_NOOP("%Rep.")}})
        PresuptoGd->setBandCaption(QLatin1String(banda), tr(texto));
    // The percentages in the OP, AY and PE captions are fixed text, not figures taken from the
    // data.
    for (auto [columna, texto] :
         {std::pair{"NumPartida", QT_TR_NOOP("Nº")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
          std::pair{"ShortDesc", QT_TR_NOOP("Descripción")}, std::pair{"SumT_COSTE_OPE", QT_TR_NOOP("Coste+Vbles")},
          std::pair{"CRBfo", QT_TR_NOOP("%CR")}, std::pair{"SumT_VALOR_REG", QT_TR_NOOP("Bfo. Reg.")},
          std::pair{"SumT_COSTE_REG", QT_TR_NOOP("Total Valor")}, std::pair{"SumT_VALOR_GG", QT_TR_NOOP("Gtos.G.")},
          std::pair{"SumT_VALOR_BFO", QT_TR_NOOP("Bfo. Ind.")}, std::pair{"SumT_PRESUPTO", QT_TR_NOOP("Presupuesto")},
          std::pair{"PreuM2", QT_TR_NOOP("Precio/M2")}, std::pair{"TpcM2", QT_TR_NOOP("%Rep")},
          std::pair{"CostOP", QT_TR_NOOP("OP (59%)")}, std::pair{"CostAY", QT_TR_NOOP("AY (15%)")},
          std::pair{"CostPE", QT_TR_NOOP("PE (26%)")}, std::pair{"CostMO5", QT_TR_NOOP("Total")},
          std::pair{"CostMoM2", QT_TR_NOOP("Coste/M2")}, std::pair{"SumREND_OPMEDICION", QT_TR_NOOP("OP")},
          std::pair{"SumREND_AYMEDICION", QT_TR_NOOP("AY")}, std::pair{"SumREND_PEMEDICION", QT_TR_NOOP("PE")},
          std::pair{"SumT_COSTE_REG7", QT_TR_NOOP("Total")}, std::pair{"CoefMoEstimat", QT_TR_NOOP("%")},
          std::pair{"CostMO", QT_TR_NOOP("T.M.Obra")}, std::pair{"CoefMatEstimat", QT_TR_NOOP("%")},
          std::pair{"CostMAT", QT_TR_NOOP("T.Material")}, std::pair{"CoefGenEstimat", QT_TR_NOOP("%")},
          std::pair{"CostGastosGeneral", QT_TR_NOOP("T.Gtos. Grales.")}, std::pair{"RepMO", QT_TR_NOOP("%Rep")}})
        PresuptoGd->setColumnCaption(QLatin1String(columna), tr(texto));
    PresuptoGd->setDetailLevelCaption(0, tr("Operaciones"));
    for (auto [banda, texto] :
         {std::pair{"Operacion", QT_TR_NOOP("Operación")}, std::pair{"Costes", QT_TR_NOOP("Coste M. Obra")},
          std::pair{"PreciosHora", QT_TR_NOOP("Precios Hora")}, std::pair{"Horas", QT_TR_NOOP("Horas Estimadas")}})
        OperacionsTv->setBandCaption(QLatin1String(banda), tr(texto));
    // Several column names are also used in the main grid, but captions belong to their own grid:
    // CostOP reads "OP" here and "OP (59%)" there.
    for (auto [columna, texto] :
         {std::pair{"NumPartida", QT_TR_NOOP("Nº")}, std::pair{"UNIDAD", QT_TR_NOOP("Ud.")},
          std::pair{"TEXTO", QT_TR_NOOP("Descripción")}, std::pair{"MEDICION", QT_TR_NOOP("Medición")},
          std::pair{"CostOP", QT_TR_NOOP("OP")}, std::pair{"CostAY", QT_TR_NOOP("AY")},
          std::pair{"CostPE", QT_TR_NOOP("PE")}, std::pair{"TotalCostes", QT_TR_NOOP("Total")},
          std::pair{"PHORA_OP", QT_TR_NOOP("OP")}, std::pair{"PHORA_AY", QT_TR_NOOP("AY")},
          std::pair{"PHORA_PE", QT_TR_NOOP("PE")}, std::pair{"RendOP", QT_TR_NOOP("OP")},
          std::pair{"RendAY", QT_TR_NOOP("AY")}, std::pair{"RendPE", QT_TR_NOOP("PE")}})
        OperacionsTv->setColumnCaption(QLatin1String(columna), tr(texto));
    lbIntroduzca->setText(tr("Introduzca el coeficiente regulador deseado"));
    // A name with no matching label is skipped silently, so a mistyped name shows up as a label
    // without text rather than as an error.
    for (auto [nombre, texto] :
         {std::pair{"lbTotalCosteOpe", QT_TR_NOOP("Coste+Vbles")}, std::pair{"lbCRBfo", QT_TR_NOOP("% CR")},
          std::pair{"lbTotalValorReg", QT_TR_NOOP("Bfo.Reg.")}, std::pair{"lbTotalCosteReg", QT_TR_NOOP("Total Valor")},
          std::pair{"lbTotalPresupOpe", QT_TR_NOOP("Total")}, std::pair{"lbCoefMO", QT_TR_NOOP("%")},
          std::pair{"lbTotalCostMo", QT_TR_NOOP("T.M.Obra")}, std::pair{"lbCoefMat", QT_TR_NOOP("%")},
          std::pair{"lbTotalCostMat", QT_TR_NOOP("T.Material")}, std::pair{"lbCoefGastGen", QT_TR_NOOP("%")},
          std::pair{"lbTotalCostGastGen", QT_TR_NOOP("T.Gtos.Grales.")}})
        if (auto *l = ModificacionsPnl->findChild<QLabel *>(QLatin1String(nombre)))
            l->setText(tr(texto));
    ModificaDadesOk->setText(tr("Aplicar cambios"));
}

// ------------------------------------------------------------------------- what the shared view asks

db::QueryDataset &TVistaPresupRapidForm::Figuras()
{
    return m_datos.PresupDataQu();
}

int TVistaPresupRapidForm::Tipo_Nivel() const
{
    return m_datos.Nivel_Actual;
}

void TVistaPresupRapidForm::Fijar_Tipo(int tipus)
{
    m_datos.Fijar_Nivel(tipus);
}

void TVistaPresupRapidForm::Abrir_Cifras(const budgets::SeleccionEstructurada &filtro)
{
    // Opening starts from the level that matches the chapter view, set before the figures are
    // filtered. Reabrir_Cifras leaves the level alone, so a refresh keeps the one the user was on.
    m_datos.Nivel_Actual = cifras::Nivel_Vista(cifras::VerCapitulos);
    m_datos.Filtrar_Presupuesto(filtro);
    cifras::Avanzar_Progreso();
}

void TVistaPresupRapidForm::Reabrir_Cifras(const budgets::SeleccionEstructurada &filtro)
{
    m_datos.Filtrar_Presupuesto(filtro);
}

double TVistaPresupRapidForm::Importe()
{
    return m_datos.ImportePresupuesto().toDouble();
}

void TVistaPresupRapidForm::Al_Cerrar()
{
    // Removes the filter left by the last expanded row, so that the module's dataset is whole
    // again for whoever reads it next.
    m_datos.OperacionsQu().clearFilter();
}

void TVistaPresupRapidForm::Nivel_Mostrado()
{
    // Selecting the first row gives the panel a single row to work with; an empty level has no row
    // 0 to select.
    if (!m_datos.PresupDataQu().isEmpty())
        PresuptoGd->selectRows({0});
}

// ------------------------------------------------------------------------- pages

void TVistaPresupRapidForm::Mostrar_Tipo_Informacion()
{
    // The page index also picks the entry of kBandasPagina, so it must stay between 0 and 2:
    // regulation on page 0, the cost split on page 1, labour detail on page 2.
    const int pagina = TipusInfoTs->currentIndex();
    PresuptoGd->beginUpdate();
    // An open row would otherwise stay expanded on a page where canExpandRow does not allow it.
    PresuptoGd->collapseRow();
    ajustarPresupAct->setVisible(pagina == 0);
    AjustarBtn->setVisible(pagina == 0);
    ModifBfoRegPnl->setVisible(pagina == 0);
    ModifCoefCostesPnl->setVisible(pagina == 1);
    ModoModificacioAct->setEnabled(pagina != 2);
    // Disabling an action does not uncheck it, and the panel's visibility follows the check mark.
    // Without this the panel would stay open on the labour page with both of its halves hidden.
    if (!ModoModificacioAct->isEnabled())
        ModoModificacioAct->setChecked(false);
    ModificacionsPnl->setVisible(ModoModificacioAct->isChecked());
    PresuptoGd->setDetailLevelVisible(0, pagina == 2);
    cifras::Mostrar_Bandas(*PresuptoGd, kBandas, kBandasPagina[pagina]);
    PresuptoGd->endUpdate();
}

void TVistaPresupRapidForm::Actualizar_Pies()
{
    // A footer without a value counts as zero, which the divisions below test for.
    auto pie = [this](int i) { return PresuptoGd->footerValue(i).value_or(0.0); };
    // Writes only when the value differs, so running this again over unchanged totals touches
    // nothing.
    auto fijar = [this](int i, std::optional<double> v) {
        if (PresuptoGd->footerValue(i) != v)
            PresuptoGd->setFooterValue(i, v);
    };
    const double costeOpe = pie(m_pieCosteOpe);
    // The percentage comes from the totals, not from adding or averaging the rows' percentages.
    // With a cost of 20000 and a regulated profit of 3000 the footer shows 15; with no cost it
    // shows 0.
    fijar(m_pieCRBfo, costeOpe != 0 ? rv2(pie(m_pieValorReg) * 100 / costeOpe) : 0.0);
    const double total = pie(m_pieTotal);
    const double mo = total != 0 ? rv2(pie(m_pieMO) * 100 / total) : 0.0;
    const double mat = total != 0 ? rv2(pie(m_pieMat) * 100 / total) : 0.0;
    fijar(m_pieCoefMO, mo);
    fijar(m_pieCoefMat, mat);
    // General costs take the remainder, so the three footers add up to 100 even after rounding.
    // For a total of 1000 with 400 of labour and 510 of materials they read 40, 51 and 9.
    fijar(m_pieCoefGen, total != 0 ? 100 - mo - mat : 0.0);
}

// ------------------------------------------------------------------------- the modification panel

TVistaPresupRapidForm::Reparto TVistaPresupRapidForm::reparto() const
{
    return {CoefMOEdt->value(), CoefMatEdt->value(), CoefGastGenEdt->value()};
}

void TVistaPresupRapidForm::mostrarReparto(const Reparto &r)
{
    for (auto [caja, v] : {std::pair{CoefMOEdt, r.mo}, std::pair{CoefMatEdt, r.mat}, std::pair{CoefGastGenEdt, r.gen}}) {
        // Blocks the signal even for the box being typed in, which has the focus and would pass
        // the focus test, so its handler would be entered again.
        const QSignalBlocker b(caja);
        caja->setValue(v);
    }
}

void TVistaPresupRapidForm::Actualizar_Panel()
{
    // Starts a fresh edit: changes typed but not applied are forgotten, and both buttons stay off
    // until the next one.
    m_cambioMO = m_cambioMat = m_cambioGen = m_cambioCR = false;
    ModificaDadesOk->setEnabled(false);
    ModificaDadesCancel->setEnabled(false);
    db::QueryDataset &q = m_datos.PresupDataQu();
    const QList<int> filas = PresuptoGd->selectedRows();
    const QList<QLineEdit *> cajas{TotalCosteOpeEdt, TotalValorReg,  TotalCosteRegEdt,   TotalPresupOpeEdt,
                                   TotalCostMoEdt,   TotalCostMatEdt, TotalCostGastGenEdt};
    // Figures are read from the dataset's current record, not from the grid selection, so for a
    // single selected row the two must point to the same row.
    const bool delNivel = q.isActive() && !q.isEmpty() && q.field("Tipus").asInt() == m_datos.Nivel_Actual;
    if (!delNivel || filas.size() > 1) {
        // Several rows have no common amounts to show, so the boxes are emptied and the split
        // starts from 40/51/9, which adds up to 100 as the Cambiar functions expect.
        for (QLineEdit *e : cajas)
            e->clear();
        const QSignalBlocker b(CRBfoEdt);
        CRBfoEdt->clear();
        mostrarReparto({40, 51, 9});
    } else if (filas.size() == 1) {
        auto v = [&](const char *campo) { return rv2(q.field(QLatin1String(campo)).asDouble()); };
        mostrar(TotalCosteOpeEdt, v("SumT_COSTE_OPE"));
        mostrar(TotalValorReg, v("SumT_VALOR_REG"));
        mostrar(TotalCosteRegEdt, v("SumT_COSTE_REG"));
        // The same field as the box above, because the cost split divides the regulated total and
        // not the bare cost.
        mostrar(TotalPresupOpeEdt, v("SumT_COSTE_REG"));
        mostrar(TotalCostMoEdt, v("CostMO"));
        mostrar(TotalCostMatEdt, v("CostMAT"));
        mostrar(TotalCostGastGenEdt, v("CostGastosGeneral"));
        {
            const QSignalBlocker b(CRBfoEdt);
            CRBfoEdt->setValue(v("CRBfo"));
        }
        mostrarReparto({v("CoefMoEstimat"), v("CoefMatEstimat"), v("CoefGenEstimat")});
    }
    // The boxes stay usable with several rows selected, so that one percentage can be applied to
    // them all; without a selection there is nothing to change.
    for (QDoubleSpinBox *e : {CRBfoEdt, CoefMOEdt, CoefMatEdt, CoefGastGenEdt})
        e->setEnabled(!filas.isEmpty());
}

void TVistaPresupRapidForm::Recalcular_Totales_Panel()
{
    // With several rows selected there is no total, so the amounts stay empty while the buttons
    // are still updated.
    if (const auto total = numero(TotalPresupOpeEdt)) {
        const Reparto r = reparto();
        const double mo = rv2(*total * r.mo / 100);
        const double mat = rv2(*total * r.mat / 100);
        mostrar(TotalCostMoEdt, mo);
        mostrar(TotalCostMatEdt, mat);
        // Taken as the remainder so that the three amounts add up to the total: 1000 split 40/51/9
        // gives 400, 510 and 90.
        mostrar(TotalCostGastGenEdt, *total - mo - mat);
    }
    ModificaDadesOk->setEnabled(!PresuptoGd->selectedRows().isEmpty());
    ModificaDadesCancel->setEnabled(true);
}

void TVistaPresupRapidForm::cambioPorcentaje(bool &marca)
{
    // The caller passes the flag of the box that changed. Applying needs just one of the three to
    // be set, since it writes the whole split.
    marca = true;
    Recalcular_Totales_Panel();
}

void TVistaPresupRapidForm::CoefMOEdtPropertiesChange()
{
    // The labour box already holds the new figure here, while the other two still hold the split
    // from before the edit, which is what Cambiar_MO starts from.
    mostrarReparto(Cambiar_MO(reparto(), CoefMOEdt->value()));
    cambioPorcentaje(m_cambioMO);
}

void TVistaPresupRapidForm::CoefMatEdtPropertiesChange()
{
    mostrarReparto(Cambiar_Mat(reparto(), CoefMatEdt->value()));
    cambioPorcentaje(m_cambioMat);
}

void TVistaPresupRapidForm::CoefGastGenEdtPropertiesChange()
{
    mostrarReparto(Cambiar_Gen(reparto(), CoefGastGenEdt->value()));
    cambioPorcentaje(m_cambioGen);
}

void TVistaPresupRapidForm::CRBfoEdtPropertiesChange()
{
    if (const auto coste = numero(TotalCosteOpeEdt)) {
        // A cost of 20000 at 15 percent gives 3000 and a regulated total of 23000. Without a cost
        // the amounts are left alone, but the change is still flagged and can be applied.
        const double reg = *coste * CRBfoEdt->value() / 100;
        mostrar(TotalValorReg, reg);
        mostrar(TotalCosteRegEdt, *coste + reg);
    }
    ModificaDadesOk->setEnabled(true);
    ModificaDadesCancel->setEnabled(true);
    m_cambioCR = true;
}

void TVistaPresupRapidForm::ModificaDadesOkExecute()
{
    const QList<int> filas = PresuptoGd->selectedRows();
    if (filas.isEmpty()) {
        core::MostrarMensajeError(tr("No hay ninguna linea seleccionada para aplicar las modificaciones."));
        return;
    }
    // Must come before the flags and values are read; if it fails, the method stops with nothing
    // applied.
    if (!ui::takeTypedValues({CRBfoEdt, CoefMOEdt, CoefMatEdt, CoefGastGenEdt}))
        return;
    QStringList campos;
    QVariantList valores;
    // The text is tested because value() returns a number even for an empty box. With several rows
    // selected the box starts empty, and that number must not be written to them all.
    if (m_cambioCR && !CRBfoEdt->text().isEmpty()) {
        campos << QStringLiteral("TpcCRBfo");
        valores << CRBfoEdt->value();
    }
    if (m_cambioMO || m_cambioMat || m_cambioGen) {
        for (auto [campo, caja] : {std::pair{"CoefMOEstimat", CoefMOEdt}, std::pair{"CoefMatEstimat", CoefMatEdt},
                                   std::pair{"CoefGastosGenEstimat", CoefGastGenEdt}}) {
            campos << QLatin1String(campo);
            // Cost shares are stored as fractions, so 40 is written as 0.4, whereas the CR
            // percentage above goes in as typed. All three shares are written even if one was
            // edited, because editing one moves the others.
            valores << rv2(caja->value()) / 100;
        }
    }
    // The lambda works on this method's local variables by reference, so it must run before the
    // method returns.
    Aplicar_Cambios([&] {
        if (campos.isEmpty())
            return;
        // One change of every line under the picked rows, inside the narrowing, and one
        // recalculation in one transaction, whatever the number of rows.
        core::TDBKUVO &dm = nucleo();
        TPresupRapidDm *rapido = PresupRapidDm();
        if (!rapido)
            throw std::logic_error("The quick line module is not there.");
        // The selected rows can cover more than the view's current filter, so the intersection
        // keeps lines outside that filter unchanged.
        const budgets::SeleccionEstructurada picked =
            cifras::Seleccion_De_Filas(*PresuptoGd, filas, m_datos.Nivel_Actual).Interseccion(m_filtro);
        core::ProgresoEnCurso progreso(0, 1, tr("Regulando Presupuesto..."), 4);
        // The condition ties the change to the active project and to one kind of line; the
        // selection's own condition is appended to it afterwards.
        db::SqlStatement donde("WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");
        donde.bind(QStringLiteral("idProyect"), dm.perfilTb().field("idProyect").asInt());
        donde.append(picked.Condicion(dm.dbKuvoConst2()));
        rapido->Modificar_Operaciones(campos, valores, donde, false);
        progreso.avanzar();
    });
}

// ------------------------------------------------------------------------- regulation, printing, export

void TVistaPresupRapidForm::ajustarPresupActExecute()
{
    // The regulation works on the view's current filter rather than on the selected rows, and is
    // given reabrir so the figures can be reloaded.
    cifras::Regular_Cifras(m_datos, m_filtro, this, [this] { reabrir(); });
}

void TVistaPresupRapidForm::PrintBtnClick()
{
    // The printouts read the labour detail whole, not the expanded row's.
    PresuptoGd->collapseRow();
    m_datos.OperacionsQu().clearFilter();
    // The current page index goes along with the request, so the printing code knows which
    // information the user is looking at.
    ImprimirPresupRapido(m_datos, this, TipusInfoTs->currentIndex()).PrintBtnClick();
}

} // namespace kuvo::budgets_quick_fiebdc
