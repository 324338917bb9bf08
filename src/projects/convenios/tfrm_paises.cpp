/*
 * Shows the countries of BD_ZPAIS in an editable grid and returns the row the user accepts.
 * Elegir_Pais shows the window modally, showEvent reloads the table through FormActivate, accept
 * stores pending edits and rereads the chosen row, and PaisActual copies it out. The first window
 * created registers itself in s_instance and is reused. Its table stays open after the window
 * hides, because the agreements dialog reads its country list from it.
 */
#include "projects/convenios/tfrm_paises.h"

#include "core/datos/rutinasdatos.h"
#include "core/lib/dialogos.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "projects/convenios/botonesedicion.h"
#include "projects/maestros/ventanas/conexionmaestros.h"
#include "platform/db/keylessdataset.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace kuvo::projects {

// Points to the first window created and does not own it; the destructor clears it.
TFrm_Paises *TFrm_Paises::s_instance = nullptr;

TFrm_Paises::TFrm_Paises(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_Paises"));
    tbPaises = new db::KeylessDataset(Conexion_Maestros(), QStringLiteral("BD_ZPAIS"), this);
    tbPaises->setObjectName(QStringLiteral("tbPaises"));
    tbPaises->setOrder(QStringLiteral("PAIS"));

    Lbl_Ayuda = new QLabel(this);
    Lbl_Ayuda->setObjectName(QStringLiteral("Lbl_Ayuda"));
    Lbl_Ayuda->setWordWrap(true);
    Grid_Paises = new ui::DataGrid(this);
    Grid_Paises->setObjectName(QStringLiteral("Grid_Paises"));
    Grid_Paises->setEditable(true);
    // Rows are added and removed through the buttons, which fill in the starting texts and ask for
    // confirmation.
    Grid_Paises->setInsertDeleteKeysIgnored(true);
    Grid_Paises->setBandHeadersVisible(false);
    Grid_Paises->setFitToWidth(true);
    Grid_Paises->addBand({.name = QStringLiteral("Paises")});
    // One editor object serves both text columns and another both figures, so a change to either
    // applies to two columns.
    const auto texto = std::make_shared<ui::TextEditor>(20);
    const auto numero = std::make_shared<ui::SpinEditor>(0, 1e9, 4, 0.01, QStringLiteral("#,##0.0000"));
    Grid_Paises->addColumn({.name = QStringLiteral("PAIS"), .field = QStringLiteral("PAIS"), .width = 150, .editor = texto});
    Grid_Paises->addColumn(
        {.name = QStringLiteral("MONEDA"), .field = QStringLiteral("MONEDA"), .width = 150, .editor = texto});
    Grid_Paises->addColumn(
        {.name = QStringLiteral("CAMBIO"), .field = QStringLiteral("CAMBIO"), .width = 100, .editor = numero});
    Grid_Paises->addColumn(
        {.name = QStringLiteral("SEGURO"), .field = QStringLiteral("SEGURO"), .width = 100, .editor = numero});
    Grid_Paises->setDataset(tbPaises);

    // Btn_Nuevo and the other button pointers below are shortcuts to the buttons of this object.
    m_botones = std::make_unique<BotonesEdicion>(this);
    Btn_Nuevo = m_botones->Btn_Nuevo;
    Btn_Borrar = m_botones->Btn_Borrar;
    Btn_Aceptar = m_botones->Btn_Aceptar;
    Btn_Cancelar = m_botones->Btn_Cancelar;
    connect(Btn_Nuevo, &QPushButton::clicked, this, &TFrm_Paises::Btn_NuevoClick);
    connect(Btn_Borrar, &QPushButton::clicked, this, &TFrm_Paises::Btn_BorrarClick);

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(Lbl_Ayuda);
    columna->addWidget(Grid_Paises, 1);
    columna->addLayout(m_botones->fila);
    resize(560, 380);

    // Runs after the columns and the buttons exist, since it sets the texts of both; the same call
    // repeats whenever the language changes.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    // A passing window opened while the resident one exists does not take its place.
    if (!s_instance)
        s_instance = this;
}

TFrm_Paises::~TFrm_Paises()
{
    // Destroying a passing window must leave the pointer to the resident one as it is.
    if (s_instance == this)
        s_instance = nullptr;
    // The grid goes first: it must not hear of the table closing.
    delete Grid_Paises;
    Grid_Paises = nullptr;
}

// Columns are found by the names given in the constructor, so renaming one there means renaming it
// here.
void TFrm_Paises::retraducir()
{
    setWindowTitle(tr("Paises y Monedas Internacionales"));
    Lbl_Ayuda->setText(tr("Seleccione el pais y su valor de cambio con la moneda de referencia."));
    Grid_Paises->setColumnCaption(QStringLiteral("PAIS"), tr("País"));
    Grid_Paises->setColumnCaption(QStringLiteral("MONEDA"), tr("Moneda"));
    Grid_Paises->setColumnCaption(QStringLiteral("CAMBIO"), tr("Cambio Actual"));
    Grid_Paises->setColumnCaption(QStringLiteral("SEGURO"), tr("Seguro Cambio"));
    m_botones->traducir();
}

// The result is copied into a Pais while the window still exists, so it does not depend on the
// table afterwards.
std::optional<TFrm_Paises::Pais> TFrm_Paises::Elegir_Pais()
{
    return core::ConDialogoResidente(Frm_Paises(), [](TFrm_Paises &f) -> std::optional<Pais> {
        if (!f.Mostrar())
            return std::nullopt;
        return f.PaisActual();
    });
}

// Leaves an open table as it is, without refreshing it; the full reload belongs to FormActivate.
void TFrm_Paises::Abrir_Tabla()
{
    if (!tbPaises->isActive())
        tbPaises->open();
}

bool TFrm_Paises::Mostrar()
{
    return ui::dialogs().execDialog(this) == QDialog::Accepted;
}

std::optional<TFrm_Paises::Pais> TFrm_Paises::PaisActual() const
{
    // Without a current row there are no fields to read. This is also what turns an accepted but
    // empty list into no country.
    if (!tbPaises->isActive() || tbPaises->isEmpty())
        return std::nullopt;
    return Pais{tbPaises->field("PAIS").asString(), tbPaises->field("MONEDA").asString(),
                tbPaises->field("CAMBIO").asDouble(), tbPaises->field("SEGURO").asDouble()};
}

void TFrm_Paises::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Runs each time the window is shown, because a resident window keeps its state between uses. An
// edit left over is dropped, and the filter and condition are cleared while the table is closed,
// so that it reopens with the complete list.
void TFrm_Paises::FormActivate()
{
    if (tbPaises->isEditing())
        tbPaises->cancel();
    tbPaises->close();
    tbPaises->clearFilter();
    tbPaises->clearCondition();
    tbPaises->open();
    Grid_Paises->setFocus();
}

void TFrm_Paises::Btn_NuevoClick()
{
    // First the open cell goes into the row, then the row itself is settled; if either is refused,
    // no new row is added.
    if (Grid_Paises->isEditing() && !Grid_Paises->post())
        return;
    if (!tbPaises->checkBrowseMode())
        return;
    // The row is stored at once with placeholder texts for the user to overwrite in the grid.
    // Cancelling the window later does not take it back.
    tbPaises->append();
    tbPaises->field("PAIS").setValue(tr("país..."));
    tbPaises->field("MONEDA").setValue(tr("moneda..."));
    tbPaises->post();
    Grid_Paises->setFocus();
    Grid_Paises->focusColumn(QStringLiteral("PAIS"));
}

void TFrm_Paises::Btn_BorrarClick()
{
    // The open cell is discarded first, as its text belongs to the row about to be deleted.
    if (Grid_Paises->isEditing())
        Grid_Paises->cancelEdit();
    BotonesEdicion::BorrarSiNoEntregada(*tbPaises, tr("No puede eliminar una pais del archivo general"),
                                        tr("¿Confirma que desea eliminar el pais actual?"));
}

void TFrm_Paises::accept()
{
    // Each step that fails returns with the window still open, so the user can correct the row.
    // The order matters: rereading the record before the edits are stored would work on a row
    // still being changed.
    if (Grid_Paises->isEditing() && !Grid_Paises->post())
        return;
    if (!tbPaises->checkBrowseMode())
        return;
    // The country as the database holds it now (another workstation may have changed its rate
    // or deleted it since the list was read).
    if (!tbPaises->isEmpty() && !core::ReleerEnRegistro(*tbPaises, QStringLiteral("PAIS")))
        return;
    QDialog::accept();
}

void TFrm_Paises::reject()
{
    // Undoes from the inside out, first the cell editor and then the row. Changes already posted
    // remain in the table.
    if (Grid_Paises->isEditing())
        Grid_Paises->cancelEdit();
    if (tbPaises->isEditing())
        tbPaises->cancel();
    QDialog::reject();
}

} // namespace kuvo::projects
