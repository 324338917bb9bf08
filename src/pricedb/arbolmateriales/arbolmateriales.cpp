/*
 * Keeps a single materials tree window alive between uses and runs it modally, either as a picker
 * that hands back the chosen row as strings or as a plain browser. Each opening clears the stop
 * flag, then gets the window from one helper that builds, rebuilds or drops it. The supplier
 * variant sets two file-level variables, goes through the general picker and then adds that
 * supplier's data from the database. An empty code on return means that nothing was chosen.
 */
#include "pricedb/arbolmateriales/arbolmateriales.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/querydataset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/desglose/lineadescompuesto.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlQuery>

namespace kuvo::pricedb {
namespace {

// A QPointer turns null by itself when the window is destroyed, so the tests and deletes below
// never meet a dangling address.
QPointer<TFrm_ArbolGeneralMateriales> g_ventana;
// The supplier's picker preselects a family of "Materiales KUVO".
bool g_modoProveedor = false;
QString g_familiaProveedor;

// Results leave the picker as text, so numeric fields pass through the same formatter here.
QString numero(const db::Dataset &ds, const char *campo)
{
    return ui::formatNumber(ds.field(campo).asDouble());
}

// The window as an opening needs it: made when missing, made again when it asked to be; null
// when its build was asked to stop (and it is gone, so that the next opening builds again).
TFrm_ArbolGeneralMateriales *preparar()
{
    // Supplier mode asks a new window for the delivered materials; a request already pending on
    // the existing window takes precedence and is read before that window is deleted.
    PeticionReconstruccion peticion = g_modoProveedor ? PeticionReconstruccion::Entregados : PeticionReconstruccion::Ninguna;
    if (g_ventana && g_ventana->Reconstruccion() != PeticionReconstruccion::Ninguna) {
        peticion = g_ventana->Reconstruccion();
        delete g_ventana;
    }
    if (!g_ventana) {
        // The static flag keeps the quit handler connected once, however many times the window is
        // rebuilt.
        static bool alSalir = false;
        if (!alSalir && QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &LiberarArbolMateriales);
            alSalir = true;
        }
        g_ventana = new TFrm_ArbolGeneralMateriales(peticion);
    }
    // The stop flag may have been raised while the constructor ran, so it is tested after the
    // build; a window from an interrupted build is not kept.
    if (TFrm_ArbolGeneralMateriales::Parada_Pedida()) {
        if (core::fProgressDialog())
            core::fProgressDialog()->close();
        delete g_ventana;
        return nullptr;
    }
    return g_ventana;
}

} // namespace

// Null until a first opening has built the window, and again after it is released; asking does not
// build it.
TFrm_ArbolGeneralMateriales *ArbolGeneralMateriales()
{
    return g_ventana;
}

void LiberarArbolMateriales()
{
    delete g_ventana;
}

void SeleccionarMaterial(QString &Tipo, QString &Codigo, QString &Descripcion, QString &Precio, QString &Mermas,
                         QString &Unidad, QString &REND_MO, QString &CostUdMedAux, QString &CostUdMo,
                         QString &CostUdMat, QString &CostUdMaq, QStringList &Lista)
{
    // Cleared first because every early return below leaves it empty, which is how callers
    // recognise a cancelled pick. The other strings keep their previous contents in that case.
    Codigo.clear();
    Lista.clear();
    // The flag is static and outlives an interrupted opening; left raised, it would make
    // preparar() delete the window again.
    TFrm_ArbolGeneralMateriales::Quitar_Parada();
    TFrm_ArbolGeneralMateriales *v = preparar();
    if (!v)
        return;
    if (g_modoProveedor)
        v->Localizar_Nodo(CargaMateriales::ClaveFamilia(fuente::Kuvo, g_familiaProveedor));
    v->Modo_Selector(true);
    const int resultado = ui::dialogs().execDialog(v);
    v->hide();
    db::Dataset *fila = v->Filas();
    // The window is only hidden at this point, so its dataset can still be read; a closed or empty
    // one counts as no choice.
    if (resultado != QDialog::Accepted || !fila || !fila->isActive() || fila->isEmpty())
        return;
    if (FuentesMateriales::EsBaseFiebdc(v->Fuente().valor)) {
        // A parametric item whose options are not yet evaluated yields no code, so the caller sees
        // nothing chosen.
        if (v->Parametrica_Sin_Evaluar()) {
            v->OkActExecute();
            return;
        }
        Tipo = QString::number(fila->field("TIPO").asInt());
        Mermas = QStringLiteral("0");
        Unidad = fila->field("UNIDAD").asString();
        if (!fila->field("PARAMETRICA").asString().trimmed().isEmpty()) {
            // What the options gave, in place of the family's stored values.
            const EvaluacionParametrica &e = v->Evaluacion();
            Descripcion = e.descripcion;
            Precio = e.precio;
            REND_MO = e.REND_MO;
            CostUdMedAux = e.CostUdMedAux;
            CostUdMo = e.CostUdMo;
            CostUdMat = e.CostUdMat;
            CostUdMaq = e.CostUdMaq;
            Lista = e.lineas;
            // Breakdown lines override the row's own type: a TIPO of 3 with two lines comes back
            // as "35", and without lines as "3".
            if (!Lista.isEmpty())
                Tipo = QStringLiteral("35");
            Codigo = e.codigoDerivado;
            return;
        }
        Descripcion = fila->field("DESCRIPCION").asString();
        Precio = numero(*fila, "PRECIO");
        REND_MO = numero(*fila, "REND_MO");
        CostUdMedAux = numero(*fila, "CostUdMedAux");
        CostUdMo = numero(*fila, "CostUdMo");
        CostUdMat = numero(*fila, "CostUdMat");
        CostUdMaq = numero(*fila, "CostUdMaq");
        const QString codigo = fila->field("CODIGO").asString();
        // An ordinary item has its breakdown read from the database by source and code, whereas a
        // parametric one brings its lines from the evaluation.
        Lista = LeerDescompuestoFiebdc(core::DBKUVO()->dbKuvoConst2(), v->Fuente().valor, codigo);
        if (!Lista.isEmpty())
            Tipo = QStringLiteral("35");
        Codigo = codigo;
        return;
    }
    // Rows outside the FIEBDC bases get a fixed type and zero cost parts, and Lista stays empty as
    // cleared above.
    Tipo = QStringLiteral("30");
    Descripcion = fila->field("DESCRIPCION").asString();
    Precio = numero(*fila, "PRECIO");
    Mermas = numero(*fila, "MERMAS");
    Unidad = fila->field("UNIDAD").asString();
    for (QString *coste : {&REND_MO, &CostUdMedAux, &CostUdMo, &CostUdMat, &CostUdMaq})
        *coste = QStringLiteral("0");
    Codigo = fila->field("CODIGO").asString();
}

void SeleccionarMaterialProveedor(const QString &familia, const QString &, const QString &proveedor, QString &Codigo,
                                  QString &Datos)
{
    Codigo.clear();
    // The key reaches the query as a number, or not at all.
    bool esNumero = false;
    // Surrounding blanks are accepted, so " 12 " gives 12, while "12a" or an empty text stops here
    // before any window opens.
    const int clave = proveedor.trimmed().toInt(&esNumero);
    if (!esNumero) {
        ui::dialogs().error(TFrm_ArbolGeneralMateriales::tr("Árbol de Materiales"),
                            TFrm_ArbolGeneralMateriales::tr("«%1» no es el número de un proveedor.").arg(proveedor));
        return;
    }
    g_modoProveedor = true;
    g_familiaProveedor = familia;
    // The destructor restores normal mode on every way out, including the return for an empty
    // code; otherwise the next general opening would still preselect this family.
    struct Fin {
        ~Fin()
        {
            g_modoProveedor = false;
            g_familiaProveedor.clear();
        }
    } fin;
    // A window showing another source is marked for rebuilding, which preparar() carries out; a
    // missing window gets the same request there.
    if (g_ventana && g_ventana->Fuente().valor != fuente::Kuvo)
        g_ventana->Pedir_Reconstruccion(PeticionReconstruccion::Entregados);
    QString tipo, descripcion, precio, mermas, unidad, rendMo, medAux, mo, mat, maq;
    QStringList lista;
    SeleccionarMaterial(tipo, Codigo, descripcion, precio, mermas, unidad, rendMo, medAux, mo, mat, maq, lista);
    if (Codigo.isEmpty())
        return;
    QStringList campos;
    QSqlQuery q = core::DBKUVO()->dbKuvoConst2().exec(
        db::SqlStatement("SELECT DescMatProveedor, Precio, RefProveedor, Proveedor, DTO1, DTO2 FROM BD_MATREFPROV "
                         "WHERE BDMAT = 1 AND CODMAT = :codmat AND PROVEEDOR = :proveedor ORDER BY RefProveedor")
            .bind(QStringLiteral("codmat"), Codigo)
            .bind(QStringLiteral("proveedor"), clave));
    // Only the first row by reference is used when the supplier has several for this material.
    if (q.next()) {
        campos = {unidad,
                  q.value(0).toString(),
                  ui::formatNumber(q.value(1).toDouble()),
                  mermas,
                  QStringLiteral("1"),
                  q.value(2).toString(),
                  QString::number(q.value(3).toInt()),
                  ui::formatNumber(q.value(4).toDouble()),
                  ui::formatNumber(q.value(5).toDouble())};
    } else {
        // Without a supplier row, the material's own first description line and price stand in,
        // with a blank reference and zeros for supplier and discounts. Both branches must keep the
        // same nine positions, since the joined text carries no field names.
        campos = {unidad,
                  core::TDBKUVO::PrimeraLineaTexto(descripcion),
                  precio,
                  mermas,
                  QStringLiteral("1"),
                  QStringLiteral(" "),
                  QStringLiteral("0"),
                  QStringLiteral("0"),
                  QStringLiteral("0")};
    }
    Datos = campos.join(SeparadorDatosProveedor);
}

void AbrirArbolMateriales()
{
    TFrm_ArbolGeneralMateriales::Quitar_Parada();
    TFrm_ArbolGeneralMateriales *v = preparar();
    if (!v)
        return;
    // Browsing reuses the picker's window, so the mode has to be set at each opening; the dialog's
    // result is ignored.
    v->Modo_Selector(false);
    ui::dialogs().execDialog(v);
    v->hide();
}

void CancelarArbolMateriales()
{
    if (core::fProgressDialog())
        core::fProgressDialog()->close();
    // A stop is requested only during a build; preparar() then finds the flag and discards the
    // window.
    if (TFrm_ArbolGeneralMateriales::Construyendo())
        TFrm_ArbolGeneralMateriales::Pedir_Parada();
}

} // namespace kuvo::pricedb
