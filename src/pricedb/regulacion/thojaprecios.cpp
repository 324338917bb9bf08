/*
 * Lets the user type new prices over an in-memory copy of the rows on screen and hands the changed
 * ones to ReguladorPrecios. Entrar fills MOperaciones and turns the mode on; Modo_Regular_Precios
 * then shows the panel, lends the sheet to the grids and tells the window through alCambiarModo.
 * Both buttons leave through that same method, which gives the grids their earlier settings back
 * before the window is told. Cambios finds what was typed by comparing each price with the copy
 * kept in precio2, so nothing reaches the base until BRegularClick applies it.
 */
#include "pricedb/regulacion/thojaprecios.h"

#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "pricedb/arbolgeneral/seleccionaroperacion.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/regulacion/regulacionprecios.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>
#include <utility>

namespace kuvo::pricedb {
namespace {

const QString CampoPrecio = QStringLiteral("PRECIO");
// The description as the sheet keeps it: the node's long text cut to this size.
constexpr int LargoDescripcion = 250;

// An absent column gives a null value instead of a failed field lookup, since not every source of
// rows has the optional columns.
QVariant siHay(const db::Dataset &d, const char *campo)
{
    return d.fieldIndex(QLatin1String(campo)) >= 0 ? d.field(campo).value() : QVariant();
}

} // namespace

// The sheet is a child of the window and is destroyed with it. The panel is placed by hand rather
// than by a layout, hence the event filter that follows the window's size.
THojaPrecios::THojaPrecios(QWidget &ventana, std::function<QRect()> barra)
    : QObject(&ventana), m_ventana(ventana), m_barra(std::move(barra))
{
    setObjectName(QStringLiteral("HojaPrecios"));
    MOperaciones = new db::MemDataset(this);
    MOperaciones->setObjectName(QStringLiteral("MOperaciones"));
    MOperaciones->addField(QStringLiteral("IDBD"), db::FieldType::Integer);
    MOperaciones->addField(QStringLiteral("CODIGO"), db::FieldType::String, 100);
    MOperaciones->addField(QStringLiteral("CODIGOPADRE"), db::FieldType::String, 100);
    MOperaciones->addField(QStringLiteral("TIPONODO"), db::FieldType::Integer);
    MOperaciones->addField(QStringLiteral("UNIDAD"), db::FieldType::String, 50);
    MOperaciones->addField(CampoPrecio, db::FieldType::Float);
    // The price as loaded, never edited: Cambios compares PRECIO against it.
    MOperaciones->addField(QStringLiteral("precio2"), db::FieldType::Float);
    MOperaciones->addField(QStringLiteral("TIPO"), db::FieldType::Integer);
    MOperaciones->addField(QStringLiteral("DESCRIPCION"), db::FieldType::String, LargoDescripcion);
    MOperaciones->addField(QStringLiteral("PARAMETRICA"), db::FieldType::Memo);
    // The waste, under the name the grids' column reads.
    MOperaciones->addField(QStringLiteral("MERMAS"), db::FieldType::Float);
    // Entrar gives all rows the same TIPONODO and CODIGOPADRE, so within one base the sheet is in
    // order of CODIGO, whatever the order of the source rows.
    MOperaciones->setIndexFields(QStringLiteral("IDBD;TIPONODO;CODIGOPADRE;CODIGO"));

    PanelRegularPrecio = new QFrame(&ventana);
    PanelRegularPrecio->setObjectName(QStringLiteral("PanelRegularPrecio"));
    PanelRegularPrecio->setFrameShape(QFrame::StyledPanel);
    PanelRegularPrecio->setAutoFillBackground(true);
    lblRegular = new QLabel(PanelRegularPrecio);
    lblRegular->setObjectName(QStringLiteral("lblRegular"));
    BRegular = new QPushButton(PanelRegularPrecio);
    BRegular->setObjectName(QStringLiteral("BRegular"));
    BRegular->setIcon(QIcon::fromTheme(QStringLiteral("dialog-ok-apply")));
    // In a QDialog, push buttons are auto-default and Enter could press one; a price confirmed
    // with Enter must not start the update.
    BRegular->setAutoDefault(false);
    BNORegular = new QPushButton(PanelRegularPrecio);
    BNORegular->setObjectName(QStringLiteral("BNORegular"));
    BNORegular->setIcon(QIcon::fromTheme(QStringLiteral("dialog-cancel")));
    BNORegular->setAutoDefault(false);
    auto *fila = new QHBoxLayout(PanelRegularPrecio);
    fila->setContentsMargins(6, 2, 6, 2);
    fila->addWidget(lblRegular, 1);
    fila->addWidget(BRegular);
    fila->addWidget(BNORegular);
    PanelRegularPrecio->hide();
    // BRegularClick lets database errors through, and Qt does not support exceptions leaving a
    // slot into its event loop, so they are reported here.
    connect(BRegular, &QPushButton::clicked, this, [this] {
        try {
            BRegularClick();
        } catch (...) {
            ui::Application::handleException(&m_ventana, std::current_exception());
        }
    });
    connect(BNORegular, &QPushButton::clicked, this, [this] { BNORegularClick(); });
    ventana.installEventFilter(this);
    retraducir();
    i18n::onLanguageChange(PanelRegularPrecio, [this] { retraducir(); });
}

// MOperaciones is a child of this object and dies after this body, so a grid still showing it must
// let go first. The QPointers skip grids that were destroyed earlier.
THojaPrecios::~THojaPrecios()
{
    for (const QPointer<ui::DataGrid> &g : std::as_const(m_rejillas))
        if (g && g->dataset() == MOperaciones)
            g->setDataset(nullptr);
}

// Meant to be called while the sheet is off: on leaving, only the grids in the current list get
// their settings back.
void THojaPrecios::Fijar_Rejillas(const QList<ui::DataGrid *> &rejillas)
{
    m_rejillas.clear();
    for (ui::DataGrid *g : rejillas)
        m_rejillas.append(g);
}

void THojaPrecios::retraducir()
{
    lblRegular->setText(tr("Escriba los precios nuevos y pulse «Regular precios»."));
    BRegular->setText(tr("Regular precios"));
    BNORegular->setText(tr("Salir sin regular"));
}

// Only watches the resize; the event goes on to the window as usual.
bool THojaPrecios::eventFilter(QObject *o, QEvent *e)
{
    if (o == &m_ventana && e->type() == QEvent::Resize && m_on)
        colocarPanel();
    return QObject::eventFilter(o, e);
}

// isVisibleTo leaves out widgets hidden on their own account, yet counts the others even before
// the window is shown. Areas (0,0 100x30) and (100,0 50x40) give (0,0 150x40); with none showing
// the result is a null rectangle. geometry() is relative to each widget's parent, so the widgets
// should share one.
QRect THojaPrecios::Zona_Barra(const QWidget &ventana, const QList<QWidget *> &barra)
{
    QRect zona;
    for (const QWidget *w : barra)
        if (w && w->isVisibleTo(&ventana))
            zona = zona.united(w->geometry());
    return zona;
}

// Without a bar the rectangle is null, which puts the panel at the top with the height its
// contents ask for. A bar lower than that height is overlapped, so the panel is raised above its
// siblings.
void THojaPrecios::colocarPanel()
{
    const QRect barra = m_barra ? m_barra() : QRect();
    PanelRegularPrecio->setGeometry(0, barra.top(), std::max(0, m_ventana.width() - 8),
                                    std::max(barra.height(), PanelRegularPrecio->sizeHint().height()));
    PanelRegularPrecio->raise();
}

bool THojaPrecios::Entrar(db::Dataset &filas, const QString &padre, const QString &campoPrecio,
                          const QString &campoDescripcion)
{
    if (!filas.isActive() || filas.isEmpty())
        return false;
    // Read before the loop moves the cursor; it is the row to return to in the sheet.
    const QString actual = filas.field("CODIGO").asString();
    // One base serves the whole sheet: BRegularClick writes every changed price into this one, so
    // the rows must all belong to it.
    m_base = filas.field("IDBD").asInt();
    if (MOperaciones->isActive())
        MOperaciones->close();
    MOperaciones->open();
    MOperaciones->disableControls();
    filas.disableControls();
    // Re-enables both datasets on every way out, exceptions included. It lasts until Entrar
    // returns, so the controls are still disabled while the grids are being attached.
    struct Activar {
        db::Dataset &a, &b;
        ~Activar()
        {
            b.enableControls();
            a.enableControls();
        }
    } activar{*MOperaciones, filas};
    // The window's own rows go back to where they were once copied.
    const db::Bookmark marca = filas.bookmark();
    for (filas.first(); !filas.eof(); filas.next()) {
        MOperaciones->append();
        MOperaciones->field("IDBD").setValue(filas.field("IDBD").value());
        MOperaciones->field("CODIGO").setValue(filas.field("CODIGO").value());
        MOperaciones->field("CODIGOPADRE").setValue(padre);
        // The same node type that ReguladorPrecios selects when it writes an item's price.
        MOperaciones->field("TIPONODO").setValue(1);
        MOperaciones->field("UNIDAD").setValue(filas.field("UNIDAD").value());
        // Both columns take the very same double, so an untouched row compares exactly equal in
        // Cambios.
        const double precio = filas.field(campoPrecio).asDouble();
        MOperaciones->field(CampoPrecio).setValue(precio);
        MOperaciones->field("precio2").setValue(precio);
        MOperaciones->field("TIPO").setValue(filas.field("TIPO").value());
        MOperaciones->field("DESCRIPCION").setValue(filas.field(campoDescripcion).asString().left(LargoDescripcion));
        MOperaciones->field("PARAMETRICA").setValue(siHay(filas, "PARAMETRICA"));
        MOperaciones->field("MERMAS").setValue(siHay(filas, "MERMAS"));
        MOperaciones->post();
    }
    filas.gotoBookmark(marca);
    MOperaciones->first();
    // Found by code, not by position, because the sheet has its own sort order.
    MOperaciones->locate(QStringLiteral("CODIGO"), {actual}, {.caseInsensitive = true});
    Modo_Regular_Precios(true);
    for (const QPointer<ui::DataGrid> &g : std::as_const(m_rejillas))
        if (g && g->isVisible()) {
            g->focusColumn(CampoPrecio);
            // A parametric item's price takes no focus: the next one that does.
            g->moveOffUnfocusableCell();
        }
    return true;
}

// Turning on saves each grid's settings before changing them, and turning off restores them, so
// the calls must alternate; Modo_Regular_Precios sees to that by ignoring a repeated state.
void THojaPrecios::enlazarRejillas(bool on)
{
    for (const QPointer<ui::DataGrid> &g : std::as_const(m_rejillas)) {
        if (!g)
            continue;
        if (on) {
            // The grid pointer can be captured raw because the function is stored in that grid.
            // The protection flag is read on each call, so a change to it needs no new binding.
            g->cellAccess = [this, grid = g.data()](int fila, const ui::GridColumn &c) {
                if (c.field != CampoPrecio)
                    return ui::DataGrid::CellAccess::NoFocus;
                if (m_protegerParametricas && !grid->value(fila, QStringLiteral("PARAMETRICA")).toString().isEmpty())
                    return ui::DataGrid::CellAccess::NoFocus;
                return ui::DataGrid::CellAccess::Edit;
            };
            Antes antes{{}, g->isEditable(), g->selection()};
            // The price column keeps its look but takes what is typed.
            if (g->columnIndex(CampoPrecio) >= 0) {
                // The shared pointer keeps the original editor alive while the substitute is in
                // the column. A column whose editor is not a CurrencyEditor is left as it is.
                antes.editor = g->column(CampoPrecio).editor;
                if (const auto *importe = dynamic_cast<const ui::CurrencyEditor *>(antes.editor.get()))
                    g->setColumnEditor(CampoPrecio,
                                       std::make_shared<ui::CurrencyEditor>(importe->mask(), importe->decimals()));
            }
            m_antes.insert(g.data(), antes);
            g->setDataset(MOperaciones);
            g->setAllowAppend(false);
            g->setAllowInsert(false);
            g->setAllowDelete(false);
            g->setSelection(ui::DataGrid::Selection::Cell);
            // This opens the grid as a whole; cellAccess above is what narrows editing to the
            // price column.
            g->setEditable(true);
            g->setColumnEditable(CampoPrecio, true);
        } else {
            g->cellAccess = nullptr;
            // Taken out rather than read, so the next entry records the grid's settings afresh.
            const Antes antes = m_antes.take(g.data());
            if (g->columnIndex(CampoPrecio) >= 0)
                g->setColumnEditor(CampoPrecio, antes.editor);
            g->setEditable(antes.editable);
            g->setSelection(antes.seleccion);
            // A grid that has meanwhile been given another dataset keeps it. The others are left
            // with none until alCambiarModo lets the window put its rows back.
            if (g->dataset() == MOperaciones)
                g->setDataset(nullptr);
        }
    }
}

// Asking for the current state does nothing, so the window's hook runs once per real change.
void THojaPrecios::Modo_Regular_Precios(bool on)
{
    if (on == m_on)
        return;
    // A row still being edited is dropped here; BRegularClick has already posted it by this point,
    // so only abandoned typing is lost.
    if (!on && MOperaciones->isActive() && MOperaciones->isEditing())
        MOperaciones->cancel();
    m_on = on;
    if (on) {
        colocarPanel();
        PanelRegularPrecio->show();
        enlazarRejillas(true);
    } else {
        PanelRegularPrecio->hide();
        enlazarRejillas(false);
    }
    // Reset as it is read, so a later exit without writing cannot report the earlier one. The hook
    // comes last, when the panel and the grids are already in their new state.
    const bool aplicado = std::exchange(m_aplicado, false);
    if (alCambiarModo)
        alCambiarModo(on, aplicado);
}

// Reads rows by index, without moving the cursor the grids follow. A price loaded as 12.5 and
// typed as 13 is listed; typed back to 12.5, it is not.
QList<THojaPrecios::Cambio> THojaPrecios::Cambios() const
{
    QList<Cambio> r;
    if (!MOperaciones->isActive())
        return r;
    for (int i = 0; i < MOperaciones->recordCount(); ++i) {
        const QVariant codigo = MOperaciones->valueAt(i, MOperaciones->fieldIndex(QStringLiteral("CODIGO")));
        const double nuevo = MOperaciones->valueAt(i, MOperaciones->fieldIndex(CampoPrecio)).toDouble();
        const double antes = MOperaciones->valueAt(i, MOperaciones->fieldIndex(QStringLiteral("precio2"))).toDouble();
        if (nuevo != antes)
            r.append({codigo.toString(), nuevo});
    }
    return r;
}

bool THojaPrecios::BRegularClick()
{
    if (!m_on)
        return false;
    // What was typed moves in two steps, from the cell editor to the record and then, by the post
    // below, into the sheet. Cambios must come after both or the last price typed could be missed.
    for (const QPointer<ui::DataGrid> &g : std::as_const(m_rejillas))
        if (g && g->dataset() == MOperaciones)
            g->commitEditor();
    // A refused post leaves the sheet on with the row still to be corrected.
    if (MOperaciones->isEditing() && !MOperaciones->post())
        return false;
    QList<PrecioRegulado> precios;
    for (const Cambio &c : Cambios())
        precios.append({c.codigo, c.precio});
    // With no price changed the base is not touched: the sheet simply closes and the result is
    // false.
    if (!precios.isEmpty()) {
        TFrmImportarBDFIEBDCDM *fiebdc = FrmImportarBDFIEBDCDM();
        if (!fiebdc)
            throw std::logic_error("The price sheet needs the FIEBDC bases' module.");
        core::ProgresoEnCurso progreso(0, static_cast<int>(precios.size()), tr("Regulando Precio ..."), 4);
        if (core::TfProgressDialog *p = core::fProgressDialog())
            p->Permitir_Cancelar();
        const ReguladorPrecios::Paso paso = [](int hechos, int total) {
            if (core::TfProgressDialog *p = core::fProgressDialog()) {
                // The maximum is set at each step because the total rises once the items to
                // re-cost are known.
                p->Fijar_Maximo(total);
                p->Fijar_Posicion(hechos);
            }
        };
        const ReguladorPrecios::Seguir seguir = [] {
            core::TfProgressDialog *p = core::fProgressDialog();
            if (!p)
                return true;
            // Pending messages are handled first so that a press on Cancel can register before it
            // is asked about. Without a dialog there is nothing to cancel and the work goes on.
            core::ProcesarMensajesPendientes();
            return !p->Cancelado();
        };
        MOperaciones->disableControls();
        // Ends with this block, so the controls are enabled again before the sheet is turned off,
        // and also on the early returns.
        struct Activar {
            db::Dataset &d;
            ~Activar() { d.enableControls(); }
        } activar{*MOperaciones};
        try {
            ReguladorPrecios(*fiebdc, m_base).Aplicar(precios, paso, seguir);
        } catch (const ErrorRegulacion &e) {
            // Nothing was written: the typed prices stay, to be changed or dropped.
            ui::dialogs().warning(m_ventana.windowTitle(), e.mensaje());
            return false;
        } catch (const CalculoCancelado &) {
            // Hidden first so that the progress window does not stand over the message. The sheet
            // stays on with the typed prices.
            if (core::TfProgressDialog *p = core::fProgressDialog())
                p->hide();
            ui::dialogs().information(m_ventana.windowTitle(),
                                      tr("Regulación cancelada: no se ha cambiado ningún precio."));
            return false;
        }
        // Reached only when Aplicar has returned, hence after its commit; Modo_Regular_Precios
        // passes it to the window, which then knows to read its rows again.
        m_aplicado = true;
    }
    Modo_Regular_Precios(false);
    // The operations tree shows the bases' prices: the next pick builds it again.
    Liberar_Arbol_Operaciones_Existente();
    return !precios.isEmpty();
}

// The open cell editors are cancelled while the grids still show the sheet; Modo_Regular_Precios
// then cancels the record and tells the window that nothing was applied.
void THojaPrecios::BNORegularClick()
{
    if (!m_on)
        return;
    for (const QPointer<ui::DataGrid> &g : std::as_const(m_rejillas))
        if (g && g->dataset() == MOperaciones)
            g->cancelEdit();
    Modo_Regular_Precios(false);
}

} // namespace kuvo::pricedb
