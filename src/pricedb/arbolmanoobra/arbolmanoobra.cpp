/*
 * Keeps one labour tree window alive between picks and runs it as a modal picker. A pick drops any
 * old stop request, builds the window if there is none, runs it and copies the chosen row into the
 * caller's strings. A cancel that arrives during a load just raises the stop flag; the pick sees
 * it once the constructor has returned and frees the window itself.
 */
#include "pricedb/arbolmanoobra/arbolmanoobra.h"

#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/dataset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "pricedb/arbolmanoobra/tfrm_arbolgeneralmanoobra.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

namespace kuvo::pricedb {
namespace {

// The QPointer turns null when the window is deleted, so the next pick finds no window and builds
// one.
QPointer<TFrm_ArbolGeneralManoObra> g_ventana;

} // namespace

TFrm_ArbolGeneralManoObra *ArbolGeneralManoObra()
{
    return g_ventana;
}

void LiberarArbolManoObra()
{
    delete g_ventana;
}

void SeleccionarManoObra(QString &Codigo, QString &Descripcion, QString &Precio, QString &Unidad)
{
    TFrm_ArbolGeneralManoObra::Quitar_Parada();
    // The other three strings are left as the caller had them unless a row is accepted.
    Codigo.clear();
    if (!g_ventana) {
        // The static flag keeps a rebuilt window from connecting the clean-up a second time.
        static bool alSalir = false;
        if (!alSalir && QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &LiberarArbolManoObra);
            alSalir = true;
        }
        g_ventana = new TFrm_ArbolGeneralManoObra;
    }
    // A load stopped meanwhile leaves no window: the next pick loads again.
    if (TFrm_ArbolGeneralManoObra::Parada_Pedida()) {
        if (core::fProgressDialog())
            core::fProgressDialog()->close();
        delete g_ventana;
        return;
    }
    TFrm_ArbolGeneralManoObra *v = g_ventana;
    v->Salir_Regulacion();
    v->Modo_Selector(true);
    v->Llenar_Categorias();
    const int resultado = ui::dialogs().execDialog(v);
    if (resultado == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        db::Dataset *fila = v->Filas();
        if (fila && fila->isActive() && !fila->isEmpty()) {
            Codigo = fila->field("CODIGO").asString();
            Descripcion = fila->field("DESCRIPCION").asString();
            Precio = ui::formatNumber(fila->field("PRECIO").asDouble());
            Unidad = fila->field("UNIDAD").asString();
        }
        QApplication::restoreOverrideCursor();
    }
    v->hide();
}

void CancelarArbolManoObra()
{
    if (core::fProgressDialog())
        core::fProgressDialog()->close();
    if (TFrm_ArbolGeneralManoObra::Cargando())
        TFrm_ArbolGeneralManoObra::Pedir_Parada();
}

} // namespace kuvo::pricedb
