/*
 * Shows the stock movements that match m_criterios and starts the actions on them: enter, view,
 * change, delete, search and print. The criteria come from a month (Mostrar_Mes) or from the
 * search dialog (Mostrar_Criterios), and m_mes records which, because the title is handled
 * differently for each. Both store the criteria before reopening the list, since sentencia builds
 * the query from them. Entering, changing and deleting first take a BloqueoMovimientos and hold it
 * until the list has been reopened. Viewing and printing take no such lock.
 */
#include "purchasing/movimientos/tformalmacenesmovimientoslista.h"

#include "purchasing/movimientos/movimientosalmacen.h"
#include "purchasing/movimientos/tformalmacenesmovimientosbuscar.h"
#include "purchasing/movimientos/tformalmacenesmovimientosfichainfo.h"
#include "purchasing/movimientos/tformalmacenesmovimientoslistados.h"
#include "purchasing/movimientos/tformmovimientosalmacenficha.h"

#include "purchasing/comun/barracompras.h"

#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/statuspanels.h"

#include <QLayout>
#include <QToolBar>
#include <QToolButton>

namespace kuvo::purchasing {

// The query, toolbar and grid belong to the base class; this constructor gives them their public
// names, buttons, columns and texts.
TFormAlmacenesMovimientosLista::TFormAlmacenesMovimientosLista(QWidget *parent)
    : ListaCompras("FormAlmacenesMovimientosLista", "IdMovAlmacen", parent)
{
    qrMovimientos = m_consulta;
    qrMovimientos->setObjectName(QStringLiteral("qrMovimientos"));
    // The calculated fields supply DescTipoMov, DescOrigen and DescDestino, which the grid columns
    // below refer to by name.
    Anadir_Campos_Calculados(*qrMovimientos);

    QToolBar *barra = m_barra;
    // The action may be null, and then the button is created without a connection.
    const auto boton = [&](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono,
                           void (TFormAlmacenesMovimientosLista::*accion)()) {
        b = Anadir_Boton(barra, nombre, icono);
        if (accion)
            connect(b, &QToolButton::clicked, this, accion);
    };
    boton(sbNuevo, "sbNuevo", QStyle::SP_FileDialogNewFolder, &TFormAlmacenesMovimientosLista::Controlar_NuevoClick);
    boton(sbVer, "sbVer", QStyle::SP_FileDialogContentsView, &TFormAlmacenesMovimientosLista::Controlar_EditarClick);
    boton(sbModificar, "sbModificar", QStyle::SP_FileDialogInfoView, &TFormAlmacenesMovimientosLista::sbModificarClick);
    boton(sbEliminar, "sbEliminar", QStyle::SP_TrashIcon, &TFormAlmacenesMovimientosLista::sbEliminarClick);
    barra->addSeparator();
    boton(sbBuscar, "sbBuscar", QStyle::SP_FileDialogDetailedView, &TFormAlmacenesMovimientosLista::Controlar_BuscarClick);
    boton(sbImprimir, "sbImprimir", QStyle::SP_FileIcon, &TFormAlmacenesMovimientosLista::Controlar_ImprimirClick);
    barra->addSeparator();
    // Its action is a static method of another class that takes a parent, which does not fit the
    // helper's member pointer, so it is connected separately.
    boton(sbInfo, "sbInfo", QStyle::SP_MessageBoxQuestion, nullptr);
    connect(sbInfo, &QToolButton::clicked, this, [this] { TFormAlmacenesMovimientosFichaInfo::Mostrar(this); });

    grMovimientos = m_rejilla;
    grMovimientos->setObjectName(QStringLiteral("grMovimientos"));
    // Bands come before the columns because each column names the band it goes under.
    for (const char *banda : {"FechaTipo", "Documento", "Origen", "Destino"})
        grMovimientos->addBand({.name = QLatin1String(banda)});
    columna("Fecha", "FechaTipo", 80);
    columna("DescTipoMov", "FechaTipo", 250);
    columna("RefProveedor", "Documento", 130);
    columna("DescOrigen", "Origen", 280, true);
    columna("DescDestino", "Destino", 280, true);
    // Rows whose ELIMINADO is true get their own style; these are the same rows that changing and
    // deleting refuse.
    grMovimientos->rowStyle = [this](int fila) {
        return db::values::toBool(grMovimientos->value(fila, QStringLiteral("ELIMINADO")))
                   ? QStringLiteral("ProjecteEliminat")
                   : QString();
    };
    // A double click only views the movement, so it cannot start a change by accident.
    connect(grMovimientos, &ui::DataGrid::rowDoubleClicked, this, [this] { Controlar_EditarClick(); });

    montar();
    Pnl_Status = new ui::StatusPanels(3, this);
    Pnl_Status->setObjectName(QStringLiteral("Pnl_Status"));
    // The panel goes in through layout(), which has to exist by now, hence its place after montar.
    layout()->addWidget(Pnl_Status);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Static, and its handler captures nothing, so it can serve another query too, provided that one
// carries TipoMov and the four place descriptions read below.
void TFormAlmacenesMovimientosLista::Anadir_Campos_Calculados(db::QueryDataset &q)
{
    q.addCalculatedField(QStringLiteral("DescTipoMov"), db::FieldType::String, 75);
    for (const char *campo : {"DescOrigen", "DescDestino"})
        q.addCalculatedField(QLatin1String(campo), db::FieldType::String, 100);
    // Runs for each row as its calculated fields are worked out. The place names are trimmed
    // before Textos_Movimiento adds its prefix, so a transfer from a warehouse named "Central"
    // reads "Almacén: Central" as its origin.
    q.onCalcFields = [](db::Dataset &d) {
        const auto texto = [&d](const char *campo) { return d.field(QLatin1String(campo)).asString().trimmed(); };
        const movimientos::TextosMovimiento t =
            movimientos::Textos_Movimiento(d.field("TipoMov").asInt(), texto("DescProyectoOrigen"),
                                           texto("DescAlmacenOrigen"), texto("DescProyectoDestino"),
                                           texto("DescAlmacenDestino"));
        d.field("DescTipoMov").setValue(t.tipo);
        d.field("DescOrigen").setValue(t.origen);
        d.field("DescDestino").setValue(t.destino);
    };
}

void TFormAlmacenesMovimientosLista::retraducir()
{
    // The month's text is made again from its dates, so it follows a change of language. Criteria
    // from the search dialog keep the text written when they were accepted, since it also holds
    // the chosen names.
    if (m_mes) {
        const QString formato = QStringLiteral("dd/MM/yyyy");
        m_criterios.texto = tr("Movimientos de Almacén. De ", "IDS_0") + m_criterios.desde.toString(formato) +
                            tr(" a ", "IDS_1") + m_criterios.hasta.toString(formato) +
                            tr(". Todos los almacenes. Todos los proyectos.", "IDS_2");
    }
    setWindowTitle(m_criterios.texto);
    sbNuevo->setText(tr("Nuevo"));
    sbVer->setText(tr("Ver"));
    sbModificar->setText(tr("Modificar"));
    sbEliminar->setText(tr("Eliminar"));
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    sbInfo->setText(tr("Tipos de Movimiento de Almacén que puede Realizar"));
    rotular({{"FechaTipo", tr("Fecha y tipo de movimiento")},
             {"Documento", tr("Documento")},
             {"Origen", tr("Origen")},
             {"Destino", tr("Destino")}},
            {{"Fecha", tr("Fecha")},
             {"DescTipoMov", tr("Tipo de Movimiento")},
             {"RefProveedor", tr("Referencia")},
             {"DescOrigen", tr("Origen del Material")},
             {"DescDestino", tr("Destino del Material")}});
}

db::SqlStatement TFormAlmacenesMovimientosLista::sentencia() const
{
    return movimientos::Sentencia_Movimientos(m_criterios);
}

void TFormAlmacenesMovimientosLista::primeraVista() { Mostrar_Mes(QDate::currentDate()); }

// m_mes must be set before retraducir, which then writes the month's text into the criteria and
// the title. The date may be any day of the month wanted.
void TFormAlmacenesMovimientosLista::Mostrar_Mes(const QDate &hoy)
{
    m_criterios = movimientos::CriteriosMovimientos::Mes(hoy);
    m_mes = true;
    retraducir();
    reabrir(0);
}

// With m_mes off, later language changes leave the given text alone. Just the title depends on the
// criteria, so the other captions are not written again.
void TFormAlmacenesMovimientosLista::Mostrar_Criterios(const movimientos::CriteriosMovimientos &criterios)
{
    m_criterios = criterios;
    m_mes = false;
    setWindowTitle(m_criterios.texto);
    reabrir(0);
}

int TFormAlmacenesMovimientosLista::Movimiento_Actual() const { return actual(); }

// Reads the current row, so callers check vacia() first.
bool TFormAlmacenesMovimientosLista::eliminado() const { return qrMovimientos->field("ELIMINADO").asBool(); }

void TFormAlmacenesMovimientosLista::Controlar_NuevoClick()
{
    // Read before the entry window runs and the list is reopened, so that reabrir receives the
    // movement that was current at the start.
    const int actual = Movimiento_Actual();
    {
        // The lock covers both the entry window and the reopening, and its destructor releases it
        // at the end of this block, also on the early return.
        movimientos::BloqueoMovimientos bloqueo(qrMovimientos->connection());
        if (!bloqueo.tomado()) {
            core::MostrarMensajeInfo(core::slKuvo("IDS_91"));
            return;
        }
        TFormMovimientosAlmacenFicha::Nuevo_Movimiento(bloqueo, this);
        reabrir(actual);
    }
}

// Opens the movement for viewing alone: it takes no lock, accepts rows marked ELIMINADO and does
// not reopen the list afterwards. The type is passed along with the number.
void TFormAlmacenesMovimientosLista::Controlar_EditarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un movimiento de almacén para visualizarlo.", "IDS_4"));
        return;
    }
    TFormMovimientosAlmacenFicha::Consultar_Movimiento(Movimiento_Actual(), qrMovimientos->field("TipoMov").asInt(),
                                                       this);
}

// The checks go from the cheapest to the lock: a row must exist, it must not be marked ELIMINADO,
// and the tables must be free. Any refusal returns before the record is opened and leaves the list
// as it is.
void TFormAlmacenesMovimientosLista::sbModificarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un movimiento de almacén para modificarlo.", "IDS_6"));
        return;
    }
    if (eliminado()) {
        core::MostrarMensajeInfo(tr("No puede modificar un movimiento de almacén que pertenezca a proyectos guardados "
                                    "anteriormente. ",
                                    "IDS_401"));
        return;
    }
    const int numero = Movimiento_Actual();
    const int tipo = qrMovimientos->field("TipoMov").asInt();
    // Passed to the record's window, so it must outlive that call; it is released when this method
    // returns, after the list has been reopened.
    movimientos::BloqueoMovimientos bloqueo(qrMovimientos->connection());
    if (!bloqueo.tomado()) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_91"));
        return;
    }
    TFormMovimientosAlmacenFicha::Editar_Movimiento(numero, tipo, bloqueo, this);
    reabrir(0);
}

void TFormAlmacenesMovimientosLista::sbEliminarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un movimiento de almacén para eliminarlo.", "IDS_5"));
        return;
    }
    if (eliminado()) {
        core::MostrarMensajeInfo(tr("No puede eliminar un movimiento de almacén que pertenezca a proyectos guardados "
                                    "anteriormente. ",
                                    "IDS_402"));
        return;
    }
    // Asked before the lock is taken, so other workstations are not kept waiting while the user
    // decides. Answering no ends here with nothing changed.
    if (!core::PreguntarSiNo(
            tr("Al eliminar un Movimiento de Almacén se recalculará el stock de los materiales ", "IDS_7") + u'\n' +
            tr("incluidos en el mismo como si éste no se hubiera producido.", "IDS_7") + u'\n' +
            tr("¿Está seguro de querer eliminar el Movimiento de Almacén seleccionado?", "IDS_7")))
        return;
    movimientos::BloqueoMovimientos bloqueo(qrMovimientos->connection());
    if (!bloqueo.tomado()) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_91"));
        return;
    }
    // The number is read at this point because the list has not been reopened since the checks, so
    // the current row is still the one the user confirmed.
    TFormMovimientosAlmacenFicha::Eliminar_Movimiento(Movimiento_Actual(), bloqueo);
    reabrir(0);
}

// Leaving the search dialog without accepting gives no criteria, and the list keeps its present
// ones.
void TFormAlmacenesMovimientosLista::Controlar_BuscarClick()
{
    if (const auto criterios = TFormAlmacenesMovimientosBuscar::Seleccionar_Criterios(this))
        Mostrar_Criterios(*criterios);
}

void TFormAlmacenesMovimientosLista::Controlar_ImprimirClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("La lista de resultados está vacía. No hay nada que imprimir. ", "IDS_22"));
        return;
    }
    // Printing receives the criteria themselves, not the rows on screen, together with the current
    // movement, which exists because an empty list was turned away above.
    TFormAlmacenesMovimientosListados::Mostrar(m_criterios, Movimiento_Actual(), this);
}

} // namespace kuvo::purchasing
