/*
 * Runs a figures window around one dataset that the derived class supplies through Figuras().
 * Showing it opens the figures unfiltered and goes through PageControlChange, which sets the
 * level's Tipus and row filter, seeks the position and refreshes the panel and status bar.
 * Narrowing and coefficient changes read the figures again with m_filtro and pass through that
 * same method. m_mostrado pairs an opening with its close, and m_ocupado holds back panel
 * refreshes from pick changes. Failures in showing a level, seeking the position or writing the
 * amount are logged and dropped, while those of a change itself reach the caller.
 */
#include "budgets/vistacifras/vistacifras.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QLoggingCategory>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>

#include <stdexcept>

namespace kuvo::budgets::cifras {
namespace {

Q_LOGGING_CATEGORY(lcVistaCifras, "kuvo.budgets.figures")

core::TDBKUVO &nucleo()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw std::logic_error("The budget figures view needs the connected core data module.");
    return *dm;
}

} // namespace

// The hooks are pure virtual and the derived part does not exist yet, so the grid wiring waits for
// Completar_Rejilla.
VistaCifras::VistaCifras(const char *nombre, const Exportacion &exportacion, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_exportacion(exportacion)
{
    setObjectName(QLatin1String(nombre));
    setMinimumSize(800, 522);
    resize(1280, 700);
    m_filtro.Vaciar();
}

void VistaCifras::Ignorar(const char *paso, const std::exception &e)
{
    qCWarning(lcVistaCifras) << paso << e.what();
}

void VistaCifras::Completar_Rejilla(QLayout *barra, QWidget *panel)
{
    PresuptoGd->rowStyle = [this](int fila) { return Estilo_Fila(fila); };
    // Only rows of the level in view are picked (the headings among them are not).
    PresuptoGd->canSelectRow = [this](int fila) {
        return PresuptoGd->value(fila, QStringLiteral("Tipus")).toInt() == Tipo_Nivel();
    };
    PresuptoGd->setDetailHeight(150);
    PresuptoGd->setDataset(&Figuras());
    connect(PresuptoGd, &ui::DataGrid::selectionChanged, this, [this] {
        // Aplicar_Cambios clears and restores the pick while it works; without this test each step
        // would refill the panel from a half-restored selection.
        if (!m_ocupado)
            Actualizar_Panel();
    });
    connect(PresuptoGd, &ui::DataGrid::focusedRowChanged, this, [this] { Actualizar_Estado(); });
    connect(PresuptoGd, &ui::DataGrid::footersComputed, this, [this] { Actualizar_Pies(); });

    ExportarExcelAct = ui::makeAction(this, "ExportarExcelAct", &VistaCifras::ExportarExcelActExecute);
    ExportarHtmlAct = ui::makeAction(this, "ExportarHtmlAct", &VistaCifras::ExportarHtmlActExecute);
    Menu_Exportar(*PresuptoGd, ExportarExcelAct, ExportarHtmlAct);
    PnlStatus = Barra_Estado(this, PnlStatusPanel);
    Disponer(this, barra, panel, PresuptoGd, PnlStatus);
}

void VistaCifras::Traducir_Comun()
{
    setWindowTitle(tr("Presupuesto del Proyecto"));
    m_textoEspera = tr("Mostrando Presupuesto...");
    lbVer->setText(tr("Ver:"));
    const char *const niveles[] = {QT_TR_NOOP("Unidades Base"), QT_TR_NOOP("Capítulos"), QT_TR_NOOP("Unidades de Obra"),
                                   QT_TR_NOOP("Operaciones")};
    // The caption follows the item's data, not its place: an item at index 0 with data 2 reads
    // "Unidades de Obra". The data indexes the array unchecked, so it must stay within 0..3.
    for (int i = 0; i < cbVer->count(); ++i)
        cbVer->setItemText(i, tr(niveles[cbVer->itemData(i).toInt()]));
    FiltreBtn->setText(tr("Filtrar"));
    FiltreBtn->setToolTip(tr("Activar / Desactivar Filtro"));
    ModoModificacioAct->setText(tr("Modificar Coeficientes"));
    PrintBtn->setText(tr("Imprimir"));
    ajustarPresupAct->setText(tr("Coeficiente regulador"));
    TipusInfoTs->setTabText(0, tr("Presupuesto"));
    // The caption goes to the last footer, index 2 of three, so the kind must have its footers in
    // place before translating.
    PresuptoGd->setFooterText(PresuptoGd->footerCount() - 1, tr("Totales: "));
    ExportarExcelAct->setText(tr("Exportar a Excel"));
    ExportarHtmlAct->setText(tr("Exportar a Html"));
    ModificaDadesCancel->setText(tr("Cancelar"));
}

// ------------------------------------------------------------------------- opening and closing

void VistaCifras::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as on restoring a minimised window, and
    // must not open the figures again.
    if (!event->spontaneous())
        FormShow();
}

void VistaCifras::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void VistaCifras::FormShow()
{
    if (m_mostrado)
        return;
    core::TDBKUVO &dm = nucleo();
    m_modo = Preparar_Niveles(dm, cbVer);
    m_filtro.Vaciar();
    Abrir_Cifras(m_filtro);
    // Counted once per opening; the status bar then reuses m_lineas on each focus change without a
    // query.
    m_lineas = core::Contar_Lineas_Tipo(dm, dm.perfilTb().field("idProyect").asInt(), 5);
    // Raised only once the figures have been read. If a step above throws, FormClose does nothing
    // and the next show starts afresh.
    m_mostrado = true;
    Elegir_Capitulos(cbVer, PageControl);
    PageControlChange();
    Mostrar_Tipo_Informacion();
    Escribir_Importe();
    Cerrar_Progreso();
}

void VistaCifras::FormClose()
{
    if (!m_mostrado)
        return;
    // Lowered first, so a second close does nothing. The position is taken from the dataset's
    // current row and must be saved while the figures are still open.
    m_mostrado = false;
    Posicion.Guardar(Figuras());
    PresuptoGd->collapseRow();
    Al_Cerrar();
    Figuras().close();
}

// ------------------------------------------------------------------------- levels

int VistaCifras::Nivel() const
{
    return cbVer->currentData().toInt();
}

void VistaCifras::Fijar_Nivel(int ver)
{
    if (Elegir_Nivel(cbVer, PageControl, *PresuptoGd, Posicion, ver))
        PageControlChange();
}

void VistaCifras::PageControlChange()
{
    const int ver = PageControl->currentIndex();
    // The open detail and the pick belong to the level being left, and canSelectRow will soon
    // compare rows with another Tipus.
    PresuptoGd->collapseRow();
    PresuptoGd->clearSelection();
    PresuptoGd->setColumnVisible(QStringLiteral("UNIDAD"), ver == VerOperaciones);
    core::ProgresoEnCurso espera(0, 0, m_textoEspera, 4);
    // The grid sums its footers once, as the update ends.
    try {
        PresuptoGd->beginUpdate();
        Fijar_Tipo(Nivel_Vista(ver));
        Filtrar_Nivel(Figuras(), ver, m_modo);
        PresuptoGd->endUpdate();
        Nivel_Mostrado();
        Relocalizar_Posicion();
    } catch (const std::exception &e) {
        // A throw before endUpdate leaves the grid in its update, which must be ended here; one
        // from the later steps finds it already ended.
        if (PresuptoGd->isUpdating())
            PresuptoGd->endUpdate();
        Ignorar("level", e);
    }
    Actualizar_Panel();
    Actualizar_Estado();
}

void VistaCifras::Relocalizar_Posicion()
{
    try {
        Posicion.Restaurar(Figuras(), PageControl->currentIndex());
    } catch (const std::exception &e) {
        Ignorar("position", e);
    }
}

QString VistaCifras::Estilo_Fila(int fila) const
{
    return cifras::Estilo_Fila(PresuptoGd->value(fila, QStringLiteral("Tipus")),
                               PresuptoGd->value(fila, QStringLiteral("EsAnexo")).toBool());
}

// Runs on focus changes too, when the core or the figures may be closed, so it returns quietly
// where nucleo() would throw.
void VistaCifras::Actualizar_Estado()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !Figuras().isActive())
        return;
    Mostrar_Estado(*dm, Figuras(), m_modo, core::Texto_Operaciones_Presupuesto(m_lineas), PnlStatusPanel);
}

void VistaCifras::Escribir_Importe()
{
    try {
        cifras::Escribir_Importe(Importe());
    } catch (const std::exception &e) {
        Ignorar("ImportePresupuesto", e);
    }
}

void VistaCifras::reabrir()
{
    // Detail and pick refer to rows of the old reading, so they go before it is replaced. Posicion
    // is left alone for PageControlChange to restore.
    PresuptoGd->collapseRow();
    PresuptoGd->clearSelection();
    Reabrir_Cifras(m_filtro);
    PageControlChange();
    Escribir_Importe();
}

// ------------------------------------------------------------------------- narrowing and changes

void VistaCifras::FiltreBtnClick()
{
    if (Filtrar_Seleccion(*PresuptoGd, *FiltreBtn, Posicion, m_filtro))
        reabrir();
}

void VistaCifras::ModoModificacioActExecute()
{
    ModificacionsPnl->setVisible(ModoModificacioAct->isChecked());
}

void VistaCifras::ModificaDadesCancelExecute()
{
    // setChecked emits toggled but not triggered, so the handler that hides the panel is called
    // outright.
    ModoModificacioAct->setChecked(false);
    ModoModificacioActExecute();
}

// Rows are picked again by number, so `cambiar` must leave the level's rows in the same number and
// order: a pick of rows 4 and 7 returns as whatever stands at 4 and 7 after the new reading.
void VistaCifras::Aplicar_Cambios(const std::function<void()> &cambiar)
{
    m_ocupado = true;
    PresuptoGd->setFocus();
    const QList<int> filas = PresuptoGd->selectedRows();
    Posicion.Guardar(Figuras());
    const int primera = PresuptoGd->topRow();
    try {
        cambiar();
    } catch (...) {
        // Lowered before reopening so that pick changes reach the panel again. A failure to reopen
        // is only logged, which lets the error of the change itself be the one rethrown.
        m_ocupado = false;
        try {
            reabrir();
        } catch (const std::exception &e) {
            Ignorar("reopen", e);
        }
        throw;
    }
    try {
        Reabrir_Cifras(m_filtro);
        PageControlChange();
        Escribir_Importe();
        PresuptoGd->setTopRow(primera);
        PresuptoGd->selectRows(filas);
    } catch (const std::exception &e) {
        Ignorar("reopen", e);
    }
    m_ocupado = false;
    // The refresh inside PageControlChange ran before the rows were picked again, so the panel is
    // filled once more for the restored pick.
    Actualizar_Panel();
}

// ------------------------------------------------------------------------- export

void VistaCifras::ExportarExcelActExecute()
{
    Exportar(PresuptoGd, m_exportacion.nombre, 3, m_exportacion.excel, m_exportacion.nativo);
}

void VistaCifras::ExportarHtmlActExecute()
{
    Exportar(PresuptoGd, m_exportacion.nombre, 2, "html", m_exportacion.nativo);
}

} // namespace kuvo::budgets::cifras
