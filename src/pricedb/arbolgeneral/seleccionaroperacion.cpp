#include "pricedb/arbolgeneral/seleccionaroperacion.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/treeview.h"
#include "platform/ui/windowfit.h"
#include "pricedb/arbolgeneral/tfrm_arbolgeneral.h"
#include "pricedb/desglose/desglosekuvo.h"
#include "pricedb/desglose/lineadescompuesto.h"
#include "pricedb/desglose/materialesgenericos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

namespace kuvo::pricedb {

namespace {

QPointer<TFrm_ArbolGeneral> &ventana()
{
    static QPointer<TFrm_ArbolGeneral> v;
    return v;
}

QString numero(double valor)
{
    return ui::formatNumber(valor);
}

double campoProyecto(const char *campo)
{
    core::TDBKUVO *dm = core::DBKUVO();
    return dm ? core::Campo_Proyecto_Actual(*dm, QString::fromLatin1(campo)).toDouble() : 0.0;
}

// The outputs a pick clears at its start, with the current project's coefficients.
OperacionElegida inicial()
{
    OperacionElegida r;
    r.coefMO = campoProyecto("CoefMOEstimat");
    r.coefMat = campoProyecto("CoefMatEstimat");
    r.coefGastosGen = campoProyecto("CoefGastosGenEstimat");
    return r;
}

} // namespace

TFrm_ArbolGeneral *ArbolOperaciones()
{
    return ventana().data();
}

void Liberar_Arbol_Operaciones_Existente()
{
    if (TFrm_ArbolGeneral *v = ventana().data()) {
        ventana().clear();
        if (v->isVisible()) {
            v->hide();
            v->deleteLater();
        } else {
            delete v;
        }
    }
}

void CancelarArbolOperaciones()
{
    try {
        if (core::TfProgressDialog *p = core::fProgressDialog())
            p->close();
    } catch (...) {
    }
    EstadoArbolOperaciones &e = Estado_Arbol_Operaciones();
    if (e.cargando)
        e.cancelar = true;
}

OperacionElegida TFrm_ArbolGeneral::Operacion_Elegida(int modo)
{
    OperacionElegida r = inicial();
    db::Dataset *d = operaciones();
    if (m_lista == Lista::Ninguna || !d || !d->isActive() || d->isEmpty())
        return r;
    switch (m_lista) {
    case Lista::Fiebdc: {
        if (Parametrica_Sin_Evaluar()) {
            core::MostrarMensajeAviso(tr("Antes de seleccionar la operación pulse el botón \"Paramétrica\"."));
            return r;
        }
        r.codigo = d->field("CODIGO").asString();
        r.descripcion = d->field("DESCRIPCION").asString();
        r.precio = numero(d->field("PRECIO").asDouble());
        r.unidad = d->field("UNIDAD").asString();
        r.rendimientoMO = numero(d->field("REND_MO").asDouble());
        r.costeMedAux = numero(d->field("CostUdMedAux").asDouble());
        r.costeMO = numero(d->field("CostUdMo").asDouble());
        r.costeMat = numero(d->field("CostUdMat").asDouble());
        r.costeMaq = numero(d->field("CostUdMaq").asDouble());
        r.reguladorMO = d->field("CRMO").asDouble();
        r.reguladorMat = d->field("CRMAT").asDouble();
        r.reguladorMaq = d->field("CRMAQ").asDouble();
        if (!d->field("PARAMETRICA").asString().isEmpty()) {
            // What the options gave, in place of the family's stored values.
            const EvaluacionParametrica &e = m_evaluacion;
            r.codigo = e.codigoDerivado;
            r.descripcion = e.descripcion;
            r.precio = e.precio;
            r.rendimientoMO = e.REND_MO;
            r.costeMedAux = e.CostUdMedAux;
            r.costeMO = e.CostUdMo;
            r.costeMat = e.CostUdMat;
            r.costeMaq = e.CostUdMaq;
            r.descompuesto = e.lineas;
        } else {
            r.descompuesto = LeerDescompuestoFiebdc(d->field("IDBD").asInt(), r.codigo);
        }
        Textos_Capitulo_Obra(r.textoCapitulo, r.textoObra);
        break;
    }
    case Lista::Rapido: {
        r.codigo = QStringLiteral("-");
        r.descripcion = d->field("Descrip").asString();
        r.precio = numero(d->field("PreuUd").asDouble());
        r.unidad = d->field("Unidad").asString();
        r.rendimientoMO = r.costeMedAux = r.costeMO = r.costeMat = r.costeMaq = QStringLiteral("0");
        const db::Field mo = d->field("CoefMOEstimat"), mat = d->field("CoefMatEstimat"),
                        gg = d->field("CoefGastosGenEstimat");
        if (!mo.isNull() || !mat.isNull() || !gg.isNull()) {
            r.coefMO = mo.asDouble();
            r.coefMat = mat.asDouble();
            r.coefGastosGen = gg.asDouble();
        }
        Textos_Capitulo_Obra(r.textoCapitulo, r.textoObra);
        break;
    }
    case Lista::Kuvo: {
        Calcular_Descompuesto_Kuvo();
        DesgloseKuvo &k = *m_desglose;
        r.codigo = d->field("CODOPE").asString();
        r.descripcion = d->field("DESCRIP").asString();
        r.unidad = d->field("UNIDAD").asString();
        r.descompuesto = k.Lineas();
        r.precio = numero(k.PrecioUnitario());
        r.costeMat = k.CosteMaterial();
        if (modo != ModoSeleccion::PresupuestoKuvo) {
            const DescompuestoConcreto c =
                Concretar_Materiales_Genericos(k.Lineas(), k.PrecioUnitario(), core::VarianteAReal(k.CosteMaterial()));
            r.descompuesto = c.lineas;
            r.precio = numero(c.precio);
            r.costeMat = numero(c.costeMaterial);
        }
        r.rendimientoMO = k.RendimientoManoObra();
        r.costeMedAux = QStringLiteral("0");
        r.costeMO = k.CosteManoObra();
        r.costeMaq = QStringLiteral("0");
        r.codbas = d->field("CODBAS").asString();
        r.codcap = d->field("CODCAP").asString();
        r.codobr = d->field("CODOBR").asString();
        r.codcar = d->field("CODCAR").asString();
        core::TDBKUVO &dm = *core::DBKUVO();
        r.textoCapitulo = core::DesCap(dm, r.codbas, r.codcap);
        r.textoObra = core::DesObr(dm, r.codbas, r.codcap, r.codobr);
        r.reguladorMO = d->field("CRMO").asDouble();
        r.reguladorMat = d->field("CRMAT").asDouble();
        break;
    }
    case Lista::Ninguna: break;
    }
    return r;
}

OperacionElegida Seleccionar_Operacion(int modo)
{
    OperacionElegida r = inicial();
    EstadoArbolOperaciones &e = Estado_Arbol_Operaciones();
    e.cancelar = false;
    const bool existia = ventana() != nullptr;
    if (!existia) {
        auto *v = new TFrm_ArbolGeneral(ui::dialogParent());
        if (e.cancelar) {
            // The editor that asked is closing: nothing half-built stays behind.
            try {
                if (core::TfProgressDialog *p = core::fProgressDialog())
                    p->close();
            } catch (...) {
            }
            delete v;
            e.cancelar = false;
            return r;
        }
        ventana() = v;
    }
    TFrm_ArbolGeneral *v = ventana();
    if (existia && v->lista() == TFrm_ArbolGeneral::Lista::Kuvo)
        v->Calcular_Descompuesto_Kuvo();
    v->setEnabled(true);
    v->TreeView1->setEnabled(true);
    const QPointer<TFrm_ArbolGeneral> guarda(v);
    if (ui::dialogs().execDialog(v) == QDialog::Accepted && guarda)
        r = v->Operacion_Elegida(modo);
    if (guarda) {
        try {
            v->hide();
        } catch (...) {
        }
    }
    QApplication::restoreOverrideCursor();
    return r;
}

void SeleccionarOperacion(QString &codigo, QString &descripcion, QString &precio, QString &unidad,
                          QString &rendimientoMO, QString &costeMedAux, QString &costeMO, QString &costeMat,
                          QString &costeMaq, QStringList &descompuesto, QString &textoCapitulo, QString &textoObra,
                          int modo, QString &codbas, QString &codcap, QString &codobr, QString &codcar, double &coefMO,
                          double &coefMat, double &coefGastosGen, double &reguladorMO, double &reguladorMat,
                          double &reguladorMaq)
{
    const OperacionElegida r = Seleccionar_Operacion(modo);
    codigo = r.codigo;
    descompuesto = r.descompuesto;
    textoCapitulo = r.textoCapitulo;
    textoObra = r.textoObra;
    codbas = r.codbas;
    codcap = r.codcap;
    codobr = r.codobr;
    codcar = r.codcar;
    coefMO = r.coefMO;
    coefMat = r.coefMat;
    coefGastosGen = r.coefGastosGen;
    reguladorMO = r.reguladorMO;
    reguladorMat = r.reguladorMat;
    reguladorMaq = r.reguladorMaq;
    if (r.codigo.isEmpty())
        return;
    descripcion = r.descripcion;
    precio = r.precio;
    unidad = r.unidad;
    rendimientoMO = r.rendimientoMO;
    costeMedAux = r.costeMedAux;
    costeMO = r.costeMO;
    costeMat = r.costeMat;
    costeMaq = r.costeMaq;
}

} // namespace kuvo::pricedb
