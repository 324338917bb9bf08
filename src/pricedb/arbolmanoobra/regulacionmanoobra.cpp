/*
 * Switches the window's grid between browsing a FIEBDC base's labour and working on its prices in
 * a THojaPrecios sheet. The sheet is a direct child of the window and is found again by its type,
 * so one sheet serves later entries. It reports a change of mode through alCambiarModo, which
 * keeps m_regulacion, the tree and the menu in step.
 */
#include "pricedb/arbolmanoobra/tfrm_arbolgeneralmanoobra.h"

#include "platform/db/keylessdataset.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "pricedb/regulacion/thojaprecios.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kuvo::pricedb {

// The price sheet of a FIEBDC base's labour: the one the materials tree uses, on this
// window's grid, made at its first use.

bool TFrm_ArbolGeneralManoObra::Regulacion_Disponible()
{
    return true;
}

void TFrm_ArbolGeneralManoObra::Entrar_Regulacion()
{
    if (m_regulacion || !FuentesMateriales::EsBaseFiebdc(m_fuente.valor) || Filas() != taFiebdc)
        return;
    auto *hoja = findChild<THojaPrecios *>(QString(), Qt::FindDirectChildrenOnly);
    if (!hoja) {
        // The top bar: the row of the source and search controls.
        hoja = new THojaPrecios(*this, [this] {
            return THojaPrecios::Zona_Barra(*this, {btnOpciones, btnContraer, lblBaseDatos, cbBaseDatos, lblBuscar,
                                                    BuscarEdit, BuscarBtn, btnOk, btnCancel});
        });
        hoja->Fijar_Rejillas({GridManoObra});
        hoja->alCambiarModo = [this](bool on, bool aplicado) {
            m_regulacion = on;
            // The tree is locked while the sheet is on, so the chapter under it cannot change.
            TreeView1->setEnabled(!on);
            if (!on) {
                if (aplicado && taFiebdc->isActive()) {
                    try {
                        taFiebdc->refresh();
                    } catch (...) {
                        ui::Application::handleException(this, std::current_exception());
                    }
                }
                // A table closed meanwhile leaves the grid without rows.
                GridManoObra->setDataset(taFiebdc->isActive() ? taFiebdc : nullptr);
            }
            Configurar_Menu();
        };
    }
    hoja->Entrar(*taFiebdc, m_claveActual, QStringLiteral("PRECIO"), QStringLiteral("DESCRIPCION"));
}

void TFrm_ArbolGeneralManoObra::Salir_Regulacion()
{
    if (taFiebdc && taFiebdc->isEditing())
        taFiebdc->cancel();
    if (auto *hoja = findChild<THojaPrecios *>(QString(), Qt::FindDirectChildrenOnly))
        hoja->BNORegularClick();
    // The callback may already have lowered the flag during the click above; then nothing is left
    // to do.
    if (!m_regulacion)
        return;
    m_regulacion = false;
    Configurar_Menu();
}

} // namespace kuvo::pricedb
