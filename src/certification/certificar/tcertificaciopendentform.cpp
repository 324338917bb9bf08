/*
 * Runs the dialog in which the user picks budget rows and certifies them by quantity, amount,
 * percentage, whole pending quantity or detailed measurement. Two values steer it: the system, set
 * from outside, and the level shown, set by the user; together they pick the list of ways, the
 * columns and the selectable rows. The buttons lead to Certificar_Seleccion, which gathers the
 * selected rows, has CertificadorLineas write them and reads the lines again. The pending dataset
 * belongs to the data module: it is opened on first show and closed in done().
 */
#include "certification/certificar/tcertificaciopendentform.h"
#include "certification/certificar/rejillalineas.h"
#include "certification/certificar/tformcertmediciones.h"
#include "certification/certificar/estadocomparativo.h"
#include "core/informes/tfrm_preview.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "certification/datos/tcertificaciodm.h"
#include "certification/dialogos/tcertificaciocoincidentform.h"
#include "certification/dialogos/tcerthistform.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/typednumber.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::certification {
namespace {

// These values are page indexes of Notebook1 and also the data of the items in the way lists, so
// they must match the order in which the constructor adds the pages.
enum Pagina { Med = 0, MedDesc = 1, Impor = 2, Porc = 3, Pend = 4 };

const QString kMascara = QStringLiteral("#,##0.00");

// The page last chosen in each way list, for the program run.
std::array<int, 4> &recordadas()
{
    static std::array<int, 4> r{-1, -1, -1, -1};
    return r;
}

// The measurement dialogs, indexed by system less one. They are static, so a replacement made
// through Fijar_Medicion_Descompuesta applies to every instance of the form.
std::array<TCertificacioPendentForm::MedicionDescompuesta, 2> &descompuestas()
{
    static std::array<TCertificacioPendentForm::MedicionDescompuesta, 2> d{CertificarMedicionDescompuesta,
                                                                            CertificarMedicionPUnitario};
    return d;
}

std::shared_ptr<const ui::ColumnEditor> cifras(const QString &mascara)
{
    return std::make_shared<ui::CurrencyEditor>(mascara, 4, true);
}

// Text that cannot be read as a number counts as 0, the value Boton refuses as a missing entry.
double leerNumero(const QLineEdit *e)
{
    return ui::readTypedNumber(e->text()).toDouble().value_or(0);
}

} // namespace

// Systems other than 1 and 2 are ignored. Passing an empty function is allowed: Actualizar_Botones
// then keeps the button for that dialog disabled.
void TCertificacioPendentForm::Fijar_Medicion_Descompuesta(int sistema, MedicionDescompuesta dialogo)
{
    if (sistema == 1 || sistema == 2)
        descompuestas()[static_cast<std::size_t>(sistema - 1)] = std::move(dialogo);
}

// Builds all the widgets and their connections, then ties the grid to the pending dataset. Opening
// the dataset and choosing the visible way list are left to showEvent and Establecer_Sistema.
TCertificacioPendentForm::TCertificacioPendentForm(TCertificacioDm &dm, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_dm(dm)
{
    setObjectName(QStringLiteral("CertificacioPendentForm"));
    setModal(true);
    setWindowTitle(tr("Certificar Presupuesto"));
    resize(1180, 640);

    Barra = new QToolBar(this);
    Barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BuscarAct = Barra->addAction(tr("Buscar"));
    BuscarAct->setObjectName(QStringLiteral("BuscarAct"));
    HistorialAct = Barra->addAction(tr("Historial de la Operación"));
    HistorialAct->setObjectName(QStringLiteral("HistorialAct"));
    HistorialAct->setToolTip(tr("Ver Historial de la Operación"));
    PrintAct = Barra->addAction(tr("Imprimir"));
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    connect(PrintAct, &QAction::triggered, this, &TCertificacioPendentForm::PrintActExecute);
    connect(BuscarAct, &QAction::triggered, this, &TCertificacioPendentForm::BuscarActExecute);
    connect(HistorialAct, &QAction::triggered, this, &TCertificacioPendentForm::HistorialActExecute);

    cbVer = new QComboBox(this);
    cbVer->setObjectName(QStringLiteral("cbVer"));
    cbVer->addItem(tr("Capítulos"), 2);
    cbVer->addItem(tr("Unidades de Obra"), 3);
    cbVer->addItem(tr("Operaciones"), 5);
    // The initial choice is made before the signal is connected, so it does not trigger a reload.
    // Each item's data is the level, which is what the handler reads, not the index.
    cbVer->setCurrentIndex(2);
    connect(cbVer, &QComboBox::currentIndexChanged, this, &TCertificacioPendentForm::cbVerPropertiesEditValueChanged);

    // The four way lists: items and the page each turns to.
    const QString medicion = tr("por Medición"), descompuesta = tr("por Med. Descompuesta"), importe = tr("por Importe"),
                  porcentaje = tr("por Porcentaje"), pendiente = tr("(100%) Pendiente");
    // The order is the one Elegir_Lista computes: system 1 on operations, system 1 on chapters or
    // work units, then the same pair for the other system. Ways based on a quantity are missing
    // from the grouped lists, since one quantity cannot stand for operations measured in different
    // units.
    const std::vector<std::pair<QString, int>> listas[4] = {
        {{medicion, Med}, {descompuesta, MedDesc}, {importe, Impor}, {porcentaje, Porc}, {pendiente, Pend}},
        {{importe, Impor}, {porcentaje, Porc}, {pendiente, Pend}},
        {{medicion, Med}, {descompuesta, MedDesc}, {importe, Impor}},
        {{importe, Impor}}};
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    for (std::size_t i = 0; i < 4; ++i) {
        auto *c = new QComboBox(this);
        c->setObjectName(QStringLiteral("cxImageComboBox%1").arg(i + 1));
        for (const auto &[texto, pagina] : listas[i])
            c->addItem(texto, pagina);
        c->setCurrentIndex(0);
        // The remembered page is restored if this list offers it; otherwise the first item stays.
        // It happens before the connection below, so restoring does not count as a user's choice.
        if (const int r = recordadas()[i]; r >= 0)
            if (const int at = c->findData(r); at >= 0)
                c->setCurrentIndex(at);
        // A change turns the notebook to the page and remembers it in this list's own slot, so the
        // four lists keep separate choices.
        connect(c, &QComboBox::currentIndexChanged, this, [this, c, i] {
            const int pagina = c->currentData().toInt();
            Notebook1->setCurrentIndex(pagina);
            recordadas()[i] = pagina;
        });
        c->setVisible(false);
        cxImageComboBox[i] = c;
    }

    const auto boton = [this](const QString &texto, const char *nombre) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        // In a dialog Qt makes push buttons auto-default, and Enter could then press an unrelated
        // one. With that off, Enter in a box reaches just the Aceptar connected to it further
        // down.
        b->setAutoDefault(false);
        return b;
    };
    const auto caja = [this](const char *nombre) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(90);
        e->setMaximumWidth(140);
        ui::keypadTypesDecimalSeparator(*e);
        return e;
    };
    // Null parts are skipped, so the same helper builds the pages with an edit and those with a
    // single button. Each call appends a page, whose index is thus the position of the call.
    const auto pagina = [this](QLabel *etiqueta, QLineEdit *edit, QPushButton *ok, QPushButton *cancelar) {
        auto *w = new QWidget(Notebook1);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        if (etiqueta)
            h->addWidget(etiqueta);
        if (edit)
            h->addWidget(edit);
        h->addWidget(ok);
        if (cancelar)
            h->addWidget(cancelar);
        h->addStretch();
        Notebook1->addWidget(w);
    };
    // The five pages follow in the order of the enum above; moving one would make the way lists
    // turn to the wrong page.
    UdMedicioEdt = caja("UdMedicioEdt");
    btnMedicionOk = boton(tr("Aceptar"), "btnMedicionOk");
    btnMedicionCancel = boton(tr("Cancelar"), "btnMedicionCancel");
    pagina(new QLabel(tr("Introduzca la Medición a Certificar:"), this), UdMedicioEdt, btnMedicionOk, btnMedicionCancel);
    btnDescompuesto = boton(tr("Certificar Descompuesto"), "btnDescompuesto");
    pagina(nullptr, nullptr, btnDescompuesto, nullptr);
    ImportEdt = caja("ImportEdt");
    btnImporteOk = boton(tr("Aceptar"), "btnImporteOk");
    btnImporteCancel = boton(tr("Cancelar"), "btnImporteCancel");
    pagina(new QLabel(tr("Introduzca el Importe a Certificar:"), this), ImportEdt, btnImporteOk, btnImporteCancel);
    TpcMedicioEdt = caja("TpcMedicioEdt");
    BtnPorcenOk = boton(tr("Aceptar"), "BtnPorcenOk");
    BtnPorcenCancel = boton(tr("Cancelar"), "BtnPorcenCancel");
    pagina(new QLabel(tr("Introduzca el Porcentaje a Certificar:"), this), TpcMedicioEdt, BtnPorcenOk, BtnPorcenCancel);
    btnPendiente = boton(tr("Certificar (100%) Pendiente"), "btnPendiente");
    pagina(nullptr, nullptr, btnPendiente, nullptr);
    const std::tuple<QPushButton *, QPushButton *, QLineEdit *, int> edits[] = {
        {btnMedicionOk, btnMedicionCancel, UdMedicioEdt, PorMedicion},
        {btnImporteOk, btnImporteCancel, ImportEdt, PorImporte},
        {BtnPorcenOk, BtnPorcenCancel, TpcMedicioEdt, PorPorcentaje}};
    // Each page with an edit is wired alike: Aceptar certifies with that box, Cancelar merely
    // empties it without closing the dialog, and Enter acts as Aceptar.
    for (const auto &[ok, cancelar, edit, modo] : edits) {
        connect(ok, &QPushButton::clicked, this, [this, edit, modo] { Boton(modo, edit); });
        connect(cancelar, &QPushButton::clicked, edit, &QLineEdit::clear);
        connect(edit, &QLineEdit::returnPressed, ok, &QPushButton::click);
    }
    connect(btnPendiente, &QPushButton::clicked, this, [this] { Boton(Pendiente100, nullptr); });
    connect(btnDescompuesto, &QPushButton::clicked, this, &TCertificacioPendentForm::Certificar_Descompuesto);

    VeurePendentsRb = new QCheckBox(tr("Ver sólo Pendientes. "), this);
    VeurePendentsRb->setObjectName(QStringLiteral("VeurePendentsRb"));
    connect(VeurePendentsRb, &QCheckBox::clicked, this, &TCertificacioPendentForm::Aplicar_Filtro);
    SpeedButtonHelp = new QToolButton(this);
    SpeedButtonHelp->setObjectName(QStringLiteral("SpeedButtonHelp"));
    SpeedButtonHelp->setText(QStringLiteral("?"));
    connect(SpeedButtonHelp, &QToolButton::clicked, this, [this] {
        core::MostrarMensajeInfo(tr("Haciendo clic sobre las operaciones y manteniendo \npulsada la tecla Shift o Ctrl "
                                    "puede seleccionar varias \noperaciones para certificar conjuntamente.", "IDS_200"));
    });

    LineesTv = new ui::DataGrid(this);
    LineesTv->setObjectName(QStringLiteral("LineesTv"));
    LineesTv->setSelection(ui::DataGrid::Selection::MultiRow);
    LineesTv->setEditable(false);
    LineesTv->addBand({.name = QStringLiteral("Operacion"), .caption = tr("Operación")});
    LineesTv->addBand({.name = QStringLiteral("Presupuesto"), .caption = tr("Presupuesto")});
    LineesTv->addBand({.name = QStringLiteral("Certificado"), .caption = tr("Certificado")});
    LineesTv->addBand({.name = QStringLiteral("Pendiente"), .caption = tr("Pendiente")});
    LineesTv->addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    LineesTv->addColumn({.field = QStringLiteral("NumPartida"), .caption = tr("Nº"), .band = QStringLiteral("Operacion"), .width = 70});
    LineesTv->addColumn({.field = QStringLiteral("Unidad"), .caption = tr("Ud."), .band = QStringLiteral("Operacion"), .width = 35});
    LineesTv->addColumn({.field = QStringLiteral("ShortDesc"), .caption = tr("Descripción"), .band = QStringLiteral("Operacion"),
                         .width = 260, .fill = true});
    struct Columna { const char *campo; QString titulo; const char *banda; int ancho; QString mascara; };
    const QString cuatro = QStringLiteral("#,##0.0000");
    const Columna columnas[] = {
        {"MedicioPresupost", tr("Medición"), "Presupuesto", 80, kMascara}, {"CosteOpeUd", tr("Precio Ud."), "Presupuesto", 80, cuatro},
        {"TotalPresup", tr("Total"), "Presupuesto", 90, kMascara},         {"MedicioCert", tr("Medición"), "Certificado", 80, kMascara},
        {"TotalCert", tr("Total"), "Certificado", 90, kMascara},           {"TpcCert", QStringLiteral("%"), "Certificado", 55, kMascara},
        {"MedicioPendent", tr("Medición"), "Pendiente", 80, kMascara},     {"TotalCertPendent", tr("Total"), "Pendiente", 90, kMascara},
        {"TpcPendent", QStringLiteral("%"), "Pendiente", 55, kMascara}};
    for (const Columna &c : columnas)
        LineesTv->addColumn({.field = QLatin1String(c.campo), .caption = c.titulo, .band = QLatin1String(c.banda),
                             .width = c.ancho, .editor = cifras(c.mascara)});
    // Hidden, but needed: row selection, row styles and the gathering of the selected rows read
    // the type, the codes, NUMREG and esAnexo from the grid.
    for (const char *oculto : {"CodPartA", "CodPartB", "CodPartC", "esAnexo", "T_Coste_Reg", "tipus", "NUMREG", "idProyect"})
        LineesTv->addColumn({.field = QLatin1String(oculto), .band = QStringLiteral("Ocultos"), .visible = false});
    LineesTv->addFooterText(QStringLiteral("ShortDesc"), tr("Totales:"), Qt::AlignRight | Qt::AlignVCenter);
    LineesTv->addFooterSum(QStringLiteral("TotalPresup"), QStringLiteral("clcTotalPresup"), kMascara);
    LineesTv->addFooterSum(QStringLiteral("TotalCert"), QStringLiteral("clcTotalCert"), kMascara);
    LineesTv->addFooterSum(QStringLiteral("TotalCertPendent"), QStringLiteral("clcTotalCertPendent"), kMascara);
    // Percentages cannot be summed, so these two footers are plain values that Calcular_Pies fills
    // once the sums are ready. Their indexes are kept for that.
    m_pieTpcCert = LineesTv->addFooterValue(QStringLiteral("TpcCert"), QStringLiteral("#,##0.0"));
    m_pieTpcPendent = LineesTv->addFooterValue(QStringLiteral("TpcPendent"), QStringLiteral("#,##0.0"));
    // Just rows of the level shown can be selected. Headers above them stay visible, and selecting
    // a chapter of 1000 together with its work units of 400 and 600 would count the same money
    // twice.
    LineesTv->canSelectRow = [this](int fila) { return LineesTv->value(fila, QStringLiteral("tipus")).toInt() == m_nivel; };
    LineesTv->rowStyle = [this](int fila) { return Estilo_Fila(fila); };
    connect(LineesTv, &ui::DataGrid::footersComputed, this, &TCertificacioPendentForm::Calcular_Pies);
    connect(LineesTv, &ui::DataGrid::selectionChanged, this, &TCertificacioPendentForm::Actualizar_Botones);
    connect(LineesTv, &ui::DataGrid::focusedRowChanged, this, &TCertificacioPendentForm::Actualizar_Estado);
    // Double click works as a shortcut on the two pages that need no typed figure, and follows the
    // enabled state of their buttons.
    connect(LineesTv, &ui::DataGrid::rowDoubleClicked, this, [this] {
        if (Notebook1->currentIndex() == MedDesc && btnDescompuesto->isEnabled())
            btnDescompuesto->click();
        else if (Notebook1->currentIndex() == Pend && btnPendiente->isEnabled())
            btnPendiente->click();
    });
    ExportarExcelAct = new QAction(tr("Exportar a Excel"), this);
    ExportarExcelAct->setObjectName(QStringLiteral("ExportarExcelAct"));
    ExportarHtmlAct = new QAction(tr("Exportar a Html"), this);
    ExportarHtmlAct->setObjectName(QStringLiteral("ExportarHtmlAct"));
    connect(ExportarExcelAct, &QAction::triggered, this, [this] { Exportar(3, "xlsx"); });
    connect(ExportarHtmlAct, &QAction::triggered, this, [this] { Exportar(2, "html"); });
    auto *menu = new QMenu(this);
    menu->addAction(HistorialAct);
    menu->addAction(ExportarExcelAct);
    menu->addAction(ExportarHtmlAct);
    LineesTv->setPopupMenu(menu);

    auto *estado = new QStatusBar(this);
    estado->setSizeGripEnabled(false);
    const int anchos[] = {350, 200, 200};
    for (std::size_t i = 0; i < 3; ++i) {
        PnlStatus[i] = new QLabel(estado);
        PnlStatus[i]->setObjectName(QStringLiteral("PnlStatus%1").arg(i));
        PnlStatus[i]->setMinimumWidth(anchos[i]);
        estado->addWidget(PnlStatus[i]);
    }

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(tr("Ver:"), this));
    arriba->addWidget(cbVer);
    arriba->addSpacing(16);
    arriba->addWidget(new QLabel(tr("Seleccione la forma que desee Certificar:"), this));
    for (QComboBox *c : cxImageComboBox)
        arriba->addWidget(c);
    arriba->addWidget(Notebook1, 1);
    arriba->addWidget(VeurePendentsRb);
    arriba->addWidget(SpeedButtonHelp);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(4, 4, 4, 0);
    columna->addWidget(Barra);
    columna->addLayout(arriba);
    columna->addWidget(LineesTv, 1);
    columna->addWidget(estado);

    // The level is given to the data module before the grid is attached, so both start from the
    // same one.
    m_dm.Establecer_Nivel_Pendent(m_nivel);
    LineesTv->setDataset(&m_dm.CertPendent());
}

// done() detaches the grid when the dialog is closed; this covers a form destroyed without passing
// through it, as the dataset is not owned by the form.
TCertificacioPendentForm::~TCertificacioPendentForm()
{
    LineesTv->setDataset(nullptr);
}

// Outside system 1 the pending band, the certified percentage and the pending-only box are hidden.
// Since the lists depend on the system, the visible one is chosen again at the end.
void TCertificacioPendentForm::Establecer_Sistema(int sistema)
{
    m_sistema = sistema;
    const bool conMedicion = sistema == 1;
    LineesTv->setBandVisible(QStringLiteral("Pendiente"), conMedicion);
    LineesTv->setColumnVisible(QStringLiteral("TpcCert"), conMedicion);
    VeurePendentsRb->setVisible(conMedicion);
    Elegir_Lista();
}

void TCertificacioPendentForm::Elegir_Lista()
{
    // Gives the index into the four lists: system 1 at level 5 is 0, while system 2 at level 3 is
    // 2 + 1 = 3, the list with the amount alone.
    const int lista = (m_sistema == 1 ? 0 : 2) + (m_nivel == 5 ? 0 : 1);
    for (std::size_t i = 0; i < 4; ++i)
        cxImageComboBox[i]->setVisible(static_cast<int>(i) == lista);
    // Hidden lists keep their own choice, so the page is taken from the list that has just become
    // visible. Otherwise the notebook could show a page that list does not offer.
    Notebook1->setCurrentIndex(cxImageComboBox[static_cast<std::size_t>(lista)]->currentData().toInt());
    Actualizar_Botones();
}

// The loading is done once, on the first show; later show events, such as a restore, leave the
// user's rows and level alone. Until `m_mostrado` is set, the level handler and most of
// Actualizar_Estado do nothing.
void TCertificacioPendentForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_mostrado)
        return;
    const int modo = core::Campo_Proyecto_Actual(m_dm.nucleo(), QStringLiteral("ModoNumeraPartida")).toInt();
    {
        const QSignalBlocker bloqueo(cbVer);
        // Projects not numbered with mode 2 lose the work unit level. Signals are blocked because
        // removing an item or setting the index would call the level handler.
        if (modo != 2 && cbVer->findData(3) >= 0)
            cbVer->removeItem(cbVer->findData(3));
        // Looked up by data, since removing work units moves Operaciones from index 2 to index 1.
        cbVer->setCurrentIndex(cbVer->findData(5));
    }
    m_nivel = 5;
    m_dm.Establecer_Nivel_Pendent(5);
    try {
        // Closing and opening again reads fresh rows at the level just set. A database error is
        // shown and the dialog stays up with an inactive dataset, a case the other methods test
        // for.
        m_dm.CertPendent().close();
        m_dm.CertPendent().open();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
    }
    Aplicar_Filtro();
    Elegir_Lista();
    m_dm.CertPendent().first();
    // Must come before Actualizar_Estado, which returns early while the flag is false and would
    // leave the status bar blank.
    m_mostrado = true;
    Actualizar_Estado();
}

// The grid lets go of the dataset before it is closed, so it does not react to the rows vanishing.
// Accepting and rejecting a QDialog both pass through here.
void TCertificacioPendentForm::done(int result)
{
    LineesTv->setDataset(nullptr);
    m_dm.CertPendent().close();
    QDialog::done(result);
}

// The level is stored first, because the list, the unit column, the query and the filter all
// depend on it. The data module gets it before the refresh, and the selection is dropped because
// its rows belong to the previous level.
void TCertificacioPendentForm::cbVerPropertiesEditValueChanged()
{
    if (!m_mostrado)
        return;
    m_nivel = cbVer->currentData().toInt();
    Elegir_Lista();
    LineesTv->setColumnVisible(QStringLiteral("Unidad"), m_nivel == 5);
    m_dm.Establecer_Nivel_Pendent(m_nivel);
    LineesTv->clearSelection();
    m_dm.CertPendent().refresh();
    Aplicar_Filtro();
}

// Combines two conditions, pending rows and level, in one dataset filter, then brings footers and
// buttons into line with the rows left. It has to be called again after each refresh that may
// change the level or the figures.
void TCertificacioPendentForm::Aplicar_Filtro()
{
    db::QueryDataset &p = m_dm.CertPendent();
    if (!p.isActive())
        return;
    // The box counts just while visible, so a tick left from system 1 has no effect once the other
    // system hides it.
    const bool pendientes = VeurePendentsRb->isVisible() && VeurePendentsRb->isChecked();
    const int nivel = m_nivel;
    if (!pendientes && nivel == 5) {
        p.clearFilter();
    } else {
        p.setFilter([pendientes, nivel](const db::Dataset &d) {
            // The pending condition tests for NULL, not for zero: a row whose pending total is
            // stored as 0 still passes.
            if (pendientes && d.field("TotalCertPendent").isNull())
                return false;
            // Level 3 keeps types 2 and 3, so work units appear under their chapter headers; level
            // 5 keeps every type.
            return nivel == 5 || d.field("tipus").asInt() <= nivel;
        });
    }
    LineesTv->recalculateFooters();
    Actualizar_Botones();
}

// The usual ways need at least one selected row. The detailed measurement needs exactly one
// operation, because its dialog measures a single one, and a dialog registered for the system.
void TCertificacioPendentForm::Actualizar_Botones()
{
    const int seleccionadas = static_cast<int>(LineesTv->selectedRows().size());
    for (QWidget *w : std::initializer_list<QWidget *>{UdMedicioEdt, btnMedicionOk, btnMedicionCancel, ImportEdt, btnImporteOk,
                                                      btnImporteCancel, TpcMedicioEdt, BtnPorcenOk, BtnPorcenCancel,
                                                      btnPendiente})
        w->setEnabled(seleccionadas > 0);
    btnDescompuesto->setEnabled(seleccionadas == 1 && m_nivel == 5 && (m_sistema == 1 || m_sistema == 2)
                                && descompuestas()[static_cast<std::size_t>(m_sistema - 1)]);
}

// Runs when the grid has computed its sums and derives the two percentages from them. The sums are
// found by column name, so the order in which footers were added does not matter.
void TCertificacioPendentForm::Calcular_Pies()
{
    const auto suma = [this](const char *campo) {
        for (int f = 0; f < LineesTv->footerCount(); ++f)
            if (LineesTv->footerColumn(f) == QLatin1String(campo))
                return LineesTv->footerValue(f).value_or(0);
        return 0.0;
    };
    const double presupuesto = suma("TotalPresup");
    // With no budget total there is no base for a percentage, and the footers are not touched.
    if (presupuesto == 0)
        return;
    // For example, 1500 certified of 6000 gives 1500 * 100 / 6000 = 25, kept to two decimals.
    LineesTv->setFooterValue(m_pieTpcCert, core::RedondearValor(suma("TotalCert") * 100 / presupuesto, 100));
    LineesTv->setFooterValue(m_pieTpcPendent, core::RedondearValor(suma("TotalCertPendent") * 100 / presupuesto, 100));
}

QString TCertificacioPendentForm::Estilo_Fila(int fila) const
{
    return budgets::TSelectTitulsPartidesForm::Estilo_Fila(LineesTv->value(fila, QStringLiteral("tipus")),
                                                          db::values::toBool(LineesTv->value(fila, QStringLiteral("esAnexo"))));
}

// Follows the focused row: it enables the history action and fills the first and last status
// panels. The panels are cleared before the early returns, so no text of a previous row remains.
void TCertificacioPendentForm::Actualizar_Estado()
{
    db::QueryDataset &p = m_dm.CertPendent();
    const bool fila = p.isActive() && !p.isEmpty();
    // The history is offered just for an operation row with something certified.
    HistorialAct->setEnabled(fila && p.field("tipus").asInt() == 5 && p.field("MedicioCert").asDouble() != 0);
    PnlStatus[0]->clear();
    PnlStatus[2]->clear();
    if (!m_mostrado)
        return;
    core::TDBKUVO &n = m_dm.nucleo();
    const int proyecto = m_dm.certificacionActual().first;
    PnlStatus[2]->setText(tr("Presupuesto: %1 Operaciones", "IDS_80").arg(core::Contar_Lineas_Tipo(n, proyecto, 5)));
    if (!fila || p.field("idProyect").isNull())
        return;
    const int modo = core::Campo_Proyecto_Actual(n, QStringLiteral("ModoNumeraPartida")).toInt();
    // Chapter figures are shown when the project numbers by chapter or the row is a chapter
    // header; otherwise those of the work unit.
    const bool capitulo = modo == 1 || p.field("tipus").asInt() == 2;
    db::SqlStatement texto(capitulo ? "SELECT SHORTDESCRI FROM PARTIDESGRUP WHERE IDPROYECT = :p AND CODPARTA = :a"
                                    : "SELECT SHORTDESCRI FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p AND CODPARTA = :a "
                                      "AND CODPARTB = :b");
    // This count and the description above use the same conditions, so both describe the same
    // group. Type 5 limits the count to operations and leaves headers out.
    db::SqlStatement cuenta(capitulo ? "SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CODPARTA = :a AND TIPUS = 5"
                                     : "SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CODPARTA = :a "
                                       "AND CODPARTB = :b AND TIPUS = 5");
    for (db::SqlStatement *s : {&texto, &cuenta}) {
        s->bind(QStringLiteral("p"), proyecto).bind(QStringLiteral("a"), p.field("CodPartA").asInt());
        // The chapter statements have no :b, hence the conditional bind that lets one loop serve
        // both forms.
        s->bindIfPresent(QStringLiteral("b"), p.field("CodPartB").asInt());
    }
    const QString descripcion = n.Texto_SQL(texto).trimmed();
    const int operaciones = static_cast<int>(n.Real_SQL(cuenta));
    PnlStatus[0]->setText(capitulo ? tr("%1: %2 Operaciones", "IDS_44").arg(descripcion).arg(operaciones)
                                   : tr("Ud. Obra %1: %2 Operaciones", "IDS_67").arg(descripcion).arg(operaciones));
}

// `edit` is null for the way that needs no figure. The counter makes a second click be ignored
// while messages or questions from the first are still open, as those run their own event loop.
void TCertificacioPendentForm::Boton(int modo, QLineEdit *edit)
{
    if (m_ocupado)
        return;
    ++m_ocupado;
    // An empty, unreadable or zero entry is refused here, before any row is read, and the text
    // stays for the user to correct.
    if (edit && leerNumero(edit) == 0) {
        core::MostrarMensajeError(tr("Introduzca la cantidad que quiere certificar.", "IDS_0"));
    } else {
        Certificar_Seleccion(modo);
        // Cleared after certifying, not before, because Certificar_Seleccion reads the figure from
        // the box itself.
        if (edit)
            edit->clear();
    }
    LineesTv->setFocus();
    --m_ocupado;
}

// Prints at the level and system on screen. Any exception, whether from the data or from the
// layout, ends as a message, so none escapes into Qt's event handling.
void TCertificacioPendentForm::PrintActExecute()
{
    try {
        const int modo = core::Campo_Proyecto_Actual(m_dm.nucleo(), QStringLiteral("ModoNumeraPartida")).toInt();
        core::MostrarPreview(Estado_Comparativo(m_dm, m_nivel, m_sistema, modo), true);
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
    }
}

// Lets the user measure the current operation in the dialog of the system in force, then certifies
// with the total it returns. Without a dialog or a current row it does nothing.
void TCertificacioPendentForm::Certificar_Descompuesto()
{
    if (m_ocupado || (m_sistema != 1 && m_sistema != 2))
        return;
    const MedicionDescompuesta &dialogo = descompuestas()[static_cast<std::size_t>(m_sistema - 1)];
    db::QueryDataset &p = m_dm.CertPendent();
    if (!dialogo || !p.isActive() || p.isEmpty())
        return;
    ++m_ocupado;
    const QString cabecera = p.field("NumPartida").asString() + QStringLiteral("   ") + p.field("Unidad").asString().trimmed()
                             + QStringLiteral("   ") + p.field("ShortDesc").asString();
    double total = 0;
    // A false result means the user gave up: the total is discarded and no line is written.
    if (dialogo(p.field("idProyect").asInt(), p.field("NUMREG").asInt(), m_dm.certificacionActual().second, cabecera, total)) {
        // Stored first because Certificar_Seleccion takes the quantity from this member; the typed
        // boxes play no part in these modes.
        m_descompuesta = total;
        Certificar_Seleccion(m_sistema == 1 ? PorDescompuesta : PorPrecioUnitario);
    }
    --m_ocupado;
}

// Copies the figures out of the grid, so the result stays valid when the dataset is refreshed
// later. Empty quantities and totals become 0 in the copy.
std::vector<FilaPendiente> TCertificacioPendentForm::filasSeleccionadas() const
{
    std::vector<FilaPendiente> filas;
    for (int r : LineesTv->selectedRows()) {
        const auto v = [&](const char *campo) { return LineesTv->value(r, QLatin1String(campo)); };
        FilaPendiente f;
        f.tipus = v("tipus").toInt();
        f.CodPartA = v("CodPartA").toInt();
        f.CodPartB = v("CodPartB").toInt();
        f.CodPartC = v("CodPartC").toInt();
        f.NumReg = v("NUMREG").toInt();
        f.MedicioPresupost = db::values::toDouble(v("MedicioPresupost"));
        f.MedicioPendent = db::values::toDouble(v("MedicioPendent"));
        f.CosteOpeUd = db::values::toDouble(v("CosteOpeUd"));
        f.TotalPresup = db::values::toDouble(v("TotalPresup"));
        f.NumPartida = v("NumPartida").toString();
        filas.push_back(f);
    }
    return filas;
}

// The common end of every way of certifying: gather, prepare, write, and read again. `modo` tells
// which box holds the figure, and for the two dialog modes `m_descompuesta` must already be set.
void TCertificacioPendentForm::Certificar_Seleccion(int modo)
{
    db::QueryDataset &p = m_dm.CertPendent();
    if (!p.isActive() || p.isEmpty()) {
        core::MostrarMensajeInfo(tr("No existen partidas pendientes de certificar. ", "IDS_82"));
        return;
    }
    // A quantity makes sense for single operations alone; on a chapter the same figure would be
    // given to each operation in it.
    if (m_nivel != 5 && modo == PorMedicion)
        return;
    // The position is taken before writing, as the refresh moves the cursor. Codes below the level
    // are set to 0 to point at the header: at chapter level, a row of chapter 4 gives 4;0;0.
    const QVariantList posicion = {p.field("CodPartA").value(), m_nivel == 2 ? QVariant(0) : p.field("CodPartB").value(),
                                   m_nivel == 5 ? p.field("CodPartC").value() : QVariant(0)};
    const std::vector<FilaPendiente> filas = filasSeleccionadas();
    // The remaining modes pass 0, since Factores_Modo does not use `valor` for them.
    const double valor = modo == PorMedicion ? leerNumero(UdMedicioEdt)
                         : modo == PorImporte ? leerNumero(ImportEdt)
                         : modo == PorPorcentaje ? leerNumero(TpcMedicioEdt)
                                                 : 0;
    CertificadorLineas certificador(m_dm);
    const int proyecto = m_dm.certificacionActual().first;
    try {
        const std::vector<TCertOperacio> ops =
            certificador.Preparar_Operaciones(m_nivel, filas, Factores_Modo(modo, valor, m_descompuesta, filas));
        // Called by Grabar_Operaciones for each operation already certified, until an answer is
        // given for all. It shows the stored and the new quantity side by side.
        const auto preguntar = [&](const TCertOperacio &op, double actual, bool &aTodas) {
            TCertificacioCoincidentForm f(this);
            f.Mostrar_Datos(op.NumPartida, core::Memoria_Operacion(m_dm.nucleo(), proyecto, op.CodPartA, op.CodPartB, op.CodPartC),
                            actual, op.Medicion);
            // The dialog's result is converted directly, so its numbers must stay equal to those
            // of AccionExistente.
            return static_cast<AccionExistente>(f.Preguntar(aTodas));
        };
        // The bar is sized for all prepared operations but advances per written one, so skipped
        // operations leave it short of the end.
        core::ProgresoEnCurso progreso(0, static_cast<int>(ops.size()), tr("Certificando Operaciones...", "IDS_83"), 4);
        certificador.Grabar_Operaciones(ops, modo, m_sistema, preguntar, [&] { progreso.avanzar(); });
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
    }
    // The list and the pending lines read again, back on the row the user was on.
    LineesTv->beginUpdate();
    // The certification list is refreshed along with the lines because its totals depend on them.
    // The filter goes back on before the row is located, so the search runs over the rows the user
    // will see.
    try {
        m_dm.Refrescar_Certificaciones();
        p.refresh();
        Aplicar_Filtro();
        p.locate(QStringLiteral("CodPartA;CodPartB;CodPartC"), posicion);
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
    }
    // Placed after the catch so that the grid resumes drawing even when the refresh failed with a
    // database error.
    LineesTv->endUpdate();
    // The selection is emptied so that a second click cannot certify the same rows again by
    // accident.
    LineesTv->clearSelection();
    LineesTv->recalculateFooters();
}

void TCertificacioPendentForm::BuscarActExecute()
{
    Buscar_Capitulo(m_dm.nucleo(), m_dm.CertPendent(), this);
}

// Opens the history of the focused row, which may differ from the selected ones. The operation has
// to be set before the window is shown.
void TCertificacioPendentForm::HistorialActExecute()
{
    db::QueryDataset &p = m_dm.CertPendent();
    if (!p.isActive() || p.isEmpty())
        return;
    TCertHistForm f(m_dm, this);
    f.Establecer_Operacion(p.field("idProyect").asInt(), p.field("NUMREG").asInt());
    f.Mostrar();
}

// `tipo` and `extension` must agree, as the pairs in the constructor do: 3 with xlsx and 2 with
// html.
void TCertificacioPendentForm::Exportar(int tipo, const char *extension)
{
    Exportar_Datos_Presupuesto(m_dm.nucleo(), LineesTv, tipo, extension);
}

} // namespace kuvo::certification
