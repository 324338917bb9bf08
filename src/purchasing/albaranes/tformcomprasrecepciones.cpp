/*
 * Lists supplier delivery notes and returns in a grid and runs the user's actions on them.
 * m_criterios decides what is listed: the week view or the search fills it, sentencia turns it
 * into SQL for the ListaCompras base, and reabrir is called to load the list again. Handlers that
 * act on the focused note first test for an empty list; those that change it also refuse notes
 * marked ELIMINADO and hold a lock while they work.
 */
#include "purchasing/albaranes/tformcomprasrecepciones.h"

#include "purchasing/albaranes/albaranesdatos.h"
#include "purchasing/albaranes/tformcomprasrecepcionesbuscar.h"
#include "purchasing/albaranes/tformcomprasrecepcionesficha.h"
#include "purchasing/albaranes/tformcomprasrecepcioneslistados.h"
#include "purchasing/albaranes/tformcomprasrecepcionesfichainfo.h"

#include "core/datos/rutinasdatos.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/datasetvalues.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include "purchasing/comun/barracompras.h"
#include "purchasing/comun/bloqueocompras.h"
#include "purchasing/comun/listacompras.h"

#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {


// The query, toolbar and grid come from the ListaCompras base; this class gives them names,
// calculated fields, buttons and columns. retraducir comes near the end because it writes to the
// buttons and headings, which must exist by then.
TFormComprasRecepciones::TFormComprasRecepciones(QWidget *parent) : ListaCompras("FormComprasRecepciones", "IdMovAlmacen", parent)
{
    qrRecepciones = m_consulta;
    qrRecepciones->setObjectName(QStringLiteral("qrRecepciones"));
    Anadir_Campos_Calculados(*qrRecepciones);

    QToolBar *barra = m_barra;
    // A null action leaves the button unconnected; sbInfo uses this, as its click goes to a lambda
    // and not to a method of this class.
    const auto boton = [&](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono,
                           void (TFormComprasRecepciones::*accion)()) {
        b = Anadir_Boton(barra, nombre, icono);
        if (accion)
            connect(b, &QToolButton::clicked, this, accion);
    };
    boton(sbNuevo, "sbNuevo", QStyle::SP_FileDialogNewFolder, &TFormComprasRecepciones::sbNuevoClick);
    boton(sbVer, "sbVer", QStyle::SP_FileDialogContentsView, &TFormComprasRecepciones::sbVerClick);
    boton(sbModificar, "sbModificar", QStyle::SP_FileDialogInfoView, &TFormComprasRecepciones::sbModificarClick);
    boton(sbEliminar, "sbEliminar", QStyle::SP_TrashIcon, &TFormComprasRecepciones::sbEliminarClick);
    barra->addSeparator();
    boton(sbBuscar, "sbBuscar", QStyle::SP_FileDialogDetailedView, &TFormComprasRecepciones::sbBuscarClick);
    boton(sbImprimir, "sbImprimir", QStyle::SP_FileIcon, &TFormComprasRecepciones::sbImprimirClick);
    barra->addSeparator();
    boton(sbInfo, "sbInfo", QStyle::SP_MessageBoxQuestion, nullptr);
    connect(sbInfo, &QToolButton::clicked, this, [this] { TFormComprasRecepcionesFichaInfo::Mostrar(this); });

    grRecepciones = m_rejilla;
    grRecepciones->setObjectName(QStringLiteral("grRecepciones"));
    // These names are keys: the columns refer to their band by them, and retraducir attaches the
    // headings to bands and columns by them. A rename has to be made in both places.
    for (const char *banda : {"FechaTipo", "Documento", "Origen", "Destino"})
        grRecepciones->addBand({.name = QLatin1String(banda)});
    columna("Fecha", "FechaTipo", 80);
    columna("DescTipoMov", "FechaTipo", 250);
    columna("Pagado", "FechaTipo", 50, false, true);
    columna("RefProveedor", "Documento", 110);
    columna("clcPedido", "Documento", 80);
    columna("DescOrigen", "Origen", 260, true);
    columna("DescDestino", "Destino", 260, true);
    // The same field makes the modify and delete handlers refuse a note, so the rows styled here
    // are the ones they turn down.
    grRecepciones->rowStyle = [this](int fila) {
        return db::values::toBool(grRecepciones->value(fila, QStringLiteral("ELIMINADO"))) ? QStringLiteral("ProjecteEliminat")
                                                                                        : QString();
    };
    connect(grRecepciones, &ui::DataGrid::rowDoubleClicked, this, [this] { sbVerClick(); });

    montar();

    retraducir();
    // The texts set by retraducir are plain strings that do not follow the language by themselves,
    // so it runs again at each change.
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Installs a callback that works out the readable texts from the row's other fields. It reads them
// by name, so the query must supply the names that SelectAlbaranes gives, such as NomProveedor and
// DescProyectoDestino.
void TFormComprasRecepciones::Anadir_Campos_Calculados(db::QueryDataset &q)
{
    for (const char *campo : {"DescTipoMov", "DescOrigen", "DescDestino"})
        q.addCalculatedField(QLatin1String(campo), db::FieldType::String, 100);
    q.addCalculatedField(QStringLiteral("clcPedido"), db::FieldType::String, 12);
    q.onCalcFields = [](db::Dataset &d) {
        const auto texto = [&d](const char *campo) { return d.field(QLatin1String(campo)).asString().trimmed(); };
        // The candidate texts for both ends are built first and the switch then picks two of them.
        // Calling tr() inside the callback gives them the language in force when the row is
        // calculated.
        const QString proveedor = tr("Proveedor: ", "IDS_26") + texto("NomProveedor");
        const QString obraOrigen = tr("Proyecto: ", "IDS_27") + texto("DescProyectoOrigen");
        const QString obraDestino = tr("Proyecto: ", "IDS_27") + texto("DescProyectoDestino");
        const QString almacenOrigen = tr("Almacén: ", "IDS_30") + texto("DescAlmacenOrigen");
        const QString almacenDestino = tr("Almacén: ", "IDS_30") + texto("DescAlmacenDestino");
        QString tipo, origen, destino;
        switch (d.field("TipoMov").asInt()) {
        case ProveedorAObra:
            tipo = tr("Albarán entregado en obra", "IDS_25");
            origen = proveedor;
            destino = obraDestino;
            break;
        case ProveedorAAlmacen:
            tipo = tr("Albarán entregado en almacén", "IDS_28");
            origen = proveedor;
            destino = almacenDestino;
            break;
        case ObraAProveedor:
            tipo = tr("Devolución a proveedor desde obra", "IDS_31");
            origen = obraOrigen;
            destino = proveedor;
            break;
        case AlmacenAProveedor:
            tipo = tr("Devolución a proveedor desde almacén", "IDS_34");
            origen = almacenOrigen;
            destino = proveedor;
            break;
        // For another type the three texts stay empty; the strings are new in each call, so
        // nothing is carried over from the previous row.
        default:
            break;
        }
        d.field("DescTipoMov").setValue(tipo);
        d.field("DescOrigen").setValue(origen);
        d.field("DescDestino").setValue(destino);
        // An order number goes before the free code: PedidoAsociado 57 shows 57, while 0 shows the
        // COD_ALBARAN_CLIENTE text.
        const int pedido = d.field("PedidoAsociado").asInt();
        d.field("clcPedido").setValue(pedido != 0 ? QString::number(pedido) : texto("COD_ALBARAN_CLIENTE"));
    };
}

void TFormComprasRecepciones::retraducir()
{
    // Only the week's caption can be rebuilt in a new language, from its dates. A search's caption
    // arrives as finished text and stays in the language it was composed in.
    if (m_semana)
        m_criterios.texto = Texto_Semana(
            tr("Albaranes de proveedores. De ", "IDS_0"), m_criterios.desde, tr(" a ", "IDS_1"),
            tr(". Todos los proveedores. Todos los almacenes. Todos los proyectos.", "IDS_2"));
    setWindowTitle(m_criterios.texto);
    sbNuevo->setText(tr("Nuevo"));
    sbVer->setText(tr("Ver"));
    sbModificar->setText(tr("Modificar"));
    sbEliminar->setText(tr("Eliminar"));
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    sbInfo->setText(tr("Tipos de Albaranes que puede Realizar"));
    rotular({{"FechaTipo", tr("Fecha y tipo de albarán")},
             {"Documento", tr("Documento")},
             {"Origen", tr("Origen")},
             {"Destino", tr("Destino")}},
            {{"Fecha", tr("Fecha")},
             {"DescTipoMov", tr("Tipo de Albarán")},
             {"Pagado", tr("Pagado")},
             {"RefProveedor", tr("Albarán")},
             {"clcPedido", tr("Pedido")},
             {"DescOrigen", tr("Origen del Material")},
             {"DescDestino", tr("Destino del Material")}});
}

db::SqlStatement TFormComprasRecepciones::sentencia() const { return albaranes::Sentencia_Albaranes(m_criterios); }

void TFormComprasRecepciones::primeraVista() { Mostrar_Semana(QDate::currentDate()); }

void TFormComprasRecepciones::Mostrar_Semana(const QDate &hoy)
{
    // The order matters: Semana leaves the caption empty, and retraducir composes it from
    // m_criterios.desde only while m_semana is true, so both must be set before the call.
    m_criterios = albaranes::CriteriosAlbaranes::Semana(hoy);
    m_semana = true;
    retraducir();
    reabrir(0);
}

void TFormComprasRecepciones::Mostrar_Criterios(const albaranes::CriteriosAlbaranes &criterios)
{
    m_criterios = criterios;
    // Without this, the next language change would replace the search's caption with that of a
    // week.
    m_semana = false;
    setWindowTitle(m_criterios.texto);
    reabrir(0);
}

int TFormComprasRecepciones::Albaran_Actual() const { return actual(); }

// Reads the focused row, so the handlers test vacia() before calling it.
bool TFormComprasRecepciones::eliminado() const { return qrRecepciones->field("ELIMINADO").asBool(); }

void TFormComprasRecepciones::sbNuevoClick()
{
    // Taken before the record window opens, so the list is reopened with the note that was focused
    // then, not with the new one.
    const int actual = Albaran_Actual();
    TFormComprasRecepcionesFicha::Nuevo_Albaran(this);
    reabrir(actual);
}

void TFormComprasRecepciones::sbVerClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un movimiento de almacén para visualizarlo.", "IDS_4"));
        return;
    }
    TFormComprasRecepcionesFicha::Consultar_Albaran(Albaran_Actual(), qrRecepciones->field("TipoMov").asInt(), this);
}

void TFormComprasRecepciones::sbModificarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un albarán para modificar.", "IDS_400"));
        return;
    }
    if (eliminado()) {
        core::MostrarMensajeInfo(
            tr("No puede modificar un albarán que pertenezca a proyectos guardados anteriormente. ", "IDS_401"));
        return;
    }
    // Number and type are copied from the row first, since the number is still needed for the
    // reload after the record window has closed.
    const int numero = Albaran_Actual();
    const int tipo = qrRecepciones->field("TipoMov").asInt();
    {
        // bloqueo lives only within these braces, so it is held while the record is open and
        // destroyed before the list reloads. When it is not obtained, the record does not open.
        BloqueoCompras bloqueo(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), numero);
        if (!bloqueo.tomado())
            return;
        TFormComprasRecepcionesFicha::Editar_Albaran(numero, tipo, this);
    }
    reabrir(numero);
}

void TFormComprasRecepciones::Borrar_Albaran()
{
    // The namespace prefix is required: inside the class the bare name finds this method, which
    // hides the free function, and the call would not match. The deletion runs on the list query's
    // own connection.
    albaranes::Borrar_Albaran(qrRecepciones->connection(), Albaran_Actual());
}

void TFormComprasRecepciones::sbEliminarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un albarán para eliminar.", "IDS_37"));
        return;
    }
    if (eliminado()) {
        core::MostrarMensajeInfo(
            tr("No puede eliminar un albarán que pertenezca a proyectos guardados anteriormente. ", "IDS_402"));
        return;
    }
    // Read while the note still exists. It chooses the question and the closing message, because
    // deleting a return puts stock back while deleting a delivery takes it out.
    const bool devolucion = albaranes::Es_Devolucion(qrRecepciones->field("TipoMov").asInt());
    {
        // The lock is taken before the question, so it is held while the user decides. Answering
        // no, or a failure, returns from inside the braces and destroys it as well.
        BloqueoCompras bloqueo(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), Albaran_Actual());
        if (!bloqueo.tomado())
            return;
        const QString pregunta =
            devolucion ? tr("Al eliminar una devolución se aumentará el stock de los materiales ", "IDS_42") + u'\n' +
                             tr("incluídos en la misma. ", "IDS_43") + u'\n' +
                             tr("¿Está seguro de querer eliminar la devolución seleccionada?", "IDS_44")
                       : tr("Al eliminar un albarán se rebajará el stock de los materiales ", "IDS_38") + u'\n' +
                             tr("incluídos en el mismo y se aumentará el pendiente de recibir ", "IDS_39") + u'\n' +
                             tr("del pedido asociado, si lo hubiera. ", "IDS_40") + u'\n' +
                             tr("¿Está seguro de querer eliminar el albarán seleccionado?", "IDS_41");
        if (!core::PreguntarSiNo(pregunta))
            return;
        try {
            // Undoing a delivery of 10 when only 4 are left in stock would end at -6, which
            // arrives here as StockInsuficiente. Both failures return without a reload, since
            // nothing was changed.
            Borrar_Albaran();
        } catch (const StockInsuficiente &) {
            core::MostrarMensajeInfo(
                tr("No es posible eliminar este albarán. Se producirían stocks negativos.", "IDS_53"));
            return;
        } catch (const db::DbError &e) {
            core::MostrarMensajeError(tr("No se ha podido eliminar el albarán.") + u'\n' + e.message());
            return;
        }
    }
    // Reached only after a successful deletion and outside the braces, so the lock is not held
    // while the message waits for the user.
    core::MostrarMensajeInfo(devolucion ? tr("Devolución eliminada. Stocks actualizados.", "IDS_82")
                                        : tr("Albarán eliminado. Stocks actualizados.", "IDS_81"));
    // The deleted number can no longer be focused, so 0 is passed.
    reabrir(0);
}

void TFormComprasRecepciones::sbBuscarClick()
{
    // An empty result means the search was cancelled; the list and its caption then stay as they
    // were.
    if (const auto criterios = TFormComprasRecepcionesBuscar::Elegir_Criterios(this))
        Mostrar_Criterios(*criterios);
}

void TFormComprasRecepciones::sbImprimirClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("La lista de resultados está vacía. No hay nada que imprimir. ", "IDS_24"));
        return;
    }
    // The criteria are passed, not the rows, so the listings can build their own SQL for the same
    // selection.
    TFormComprasRecepcionesListados::Mostrar(m_criterios, Albaran_Actual(), this);
}

} // namespace kuvo::purchasing
