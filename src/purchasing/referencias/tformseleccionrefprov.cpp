/*
 * Shows the references of one supplier and returns the one chosen, with search, sorting, deletion
 * and printing on the way. Seleccionar_Referencia must set m_proveedor before anything is read,
 * because the list, and the printout too, depend on it. The first load, the search box and the
 * header clicks all go through leer, which rebuilds the query from TextoLista. A deletion runs as
 * its own statement and then has the list reopened.
 */
#include "purchasing/referencias/tformseleccionrefprov.h"

#include "purchasing/comun/marcoseleccion.h"

#include "purchasing/referencias/tformlistmatproveedor.h"

#include "core/datos/rutinasdatos.h"
#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kuvo::purchasing {

namespace {

// The marked sections are switched by name in leer. Both orderings carry their own ORDER BY, so
// exactly one of PorRef and PorDesc may be on. The parameter :p lives inside Buscar and exists
// only with that section.
const QString TextoLista = QLatin1String(ConsultaReferencias) + QStringLiteral(
                               " WHERE mrp.Proveedor = :prov /*$IniBuscar*/ AND UPPER(mrp.DescMatProveedor) LIKE :p "
                               "ESCAPE '\\' /*$EndBuscar*/ /*$IniPorRef*/ ORDER BY mrp.RefProveedor, "
                               "mrp.DescMatProveedor /*$EndPorRef*/ /*$IniPorDesc*/ ORDER BY mrp.DescMatProveedor, "
                               "mrp.RefProveedor /*$EndPorDesc*/");

} // namespace

TFormSeleccionRefProv::TFormSeleccionRefProv(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormSeleccionRefProv"));
    qrSeleccion = new db::QueryDataset(projects::Conexion_Maestros(), this);
    qrSeleccion->setObjectName(QStringLiteral("qrSeleccion"));
    qrSeleccion->setReadOnly(true);

    lbMostrar = new QLabel(this);
    lbMostrar->setObjectName(QStringLiteral("lbMostrar"));
    // The helper builds the search row and calls mostrar when a search is asked for; the text box
    // and button it returns are kept for retraducir and mostrar.
    const BusquedaSeleccion busqueda = Crear_Busqueda_Seleccion(this, [this] { mostrar(); });
    edBuscar = busqueda.texto;
    sbMostrar = busqueda.mostrar;

    grSeleccion = new ui::DataGrid(this);
    grSeleccion->setObjectName(QStringLiteral("grSeleccion"));
    Preparar_Rejilla_Referencias(grSeleccion);
    grSeleccion->setDataset(qrSeleccion);
    // Header clicks choose the order by running the query again, not by sorting rows in the grid.
    connect(grSeleccion, &ui::DataGrid::headerClicked, this, &TFormSeleccionRefProv::cabeceraPulsada);

    sbEliminar = new QPushButton(this);
    sbEliminar->setObjectName(QStringLiteral("sbEliminar"));
    connect(sbEliminar, &QPushButton::clicked, this, &TFormSeleccionRefProv::eliminar);
    sbImprimir = new QPushButton(this);
    sbImprimir->setObjectName(QStringLiteral("sbImprimir"));
    connect(sbImprimir, &QPushButton::clicked, this, &TFormSeleccionRefProv::imprimir);
    for (QPushButton *b : {sbEliminar, sbImprimir}) {
        // Keeps Enter from deleting or printing when one of these buttons has the focus.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    auto *botones = new QHBoxLayout;
    botones->addWidget(sbEliminar);
    botones->addWidget(sbImprimir);
    const MarcoSeleccion marco = Montar_Marco_Seleccion(this, lbMostrar, busqueda.fila, grSeleccion, botones);
    bbAceptar = marco.aceptar;
    bbCancelar = marco.cancelar;
    setFixedSize(760, 480);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// The dataset is a child of the dialog and is deleted later, by the base destructor, when no grid
// is attached to it.
TFormSeleccionRefProv::~TFormSeleccionRefProv()
{
    // The grid goes first: it must not hear of the list closing.
    delete grSeleccion;
    grSeleccion = nullptr;
}

void TFormSeleccionRefProv::retraducir()
{
    setWindowTitle(tr("Selección de Referencia de Proveedor"));
    lbMostrar->setText(tr("Mostrar referencias del proveedor cuya descripción de material contenga..."));
    sbMostrar->setText(tr("Mostrar"));
    Rotular_Rejilla_Referencias(grSeleccion, tr("% Dto1"), tr("% Dto2"));
    sbEliminar->setText(tr("Eliminar"));
    sbImprimir->setText(tr("Imprimir"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

// An empty text drops the Buscar section and lists all of the supplier's references. The order is
// an enum with one value per ORDER BY section, so callers cannot turn on both.
void TFormSeleccionRefProv::leer(const QString &texto, Orden orden)
{
    db::SqlStatement s(TextoLista);
    s.setSection(QStringLiteral("Buscar"), !texto.isEmpty());
    s.setSection(QStringLiteral("PorRef"), orden == Orden::Referencia);
    s.setSection(QStringLiteral("PorDesc"), orden == Orden::Descripcion);
    s.bind("prov", m_proveedor);
    // Bound under the same condition that keeps the section, since without it the statement has no
    // :p.
    if (!texto.isEmpty())
        s.bind("p", db::containsPattern(texto));
    qrSeleccion->close();
    qrSeleccion->setSql(s);
    qrSeleccion->open();
    // Reached only when the open did not throw, so it counts completed reads.
    ++m_lecturas;
}

void TFormSeleccionRefProv::mostrar()
{
    const QString texto = db::typedSearchText(edBuscar->text()).trimmed();
    // Asking twice in a row for the same text does not query again. The comparison uses the
    // trimmed text, so added spaces at the ends make no difference.
    if (texto == m_ultimaBusqueda)
        return;
    m_ultimaBusqueda = texto;
    leer(texto, Orden::Descripcion);
}

// Only the reference and description headers sort; a click on another column, such as the price,
// changes nothing. Sorting also drops the search: the box is cleared and the whole list is read in
// the new order.
void TFormSeleccionRefProv::cabeceraPulsada(const QString &columna)
{
    Orden orden;
    if (columna == QLatin1String("RefProveedor"))
        orden = Orden::Referencia;
    else if (columna == QLatin1String("DescMatProveedor"))
        orden = Orden::Descripcion;
    else
        return;
    edBuscar->clear();
    leer(QString(), orden);
}

void TFormSeleccionRefProv::eliminar()
{
    // Without an open list and a current row there are no key values to delete by.
    if (!qrSeleccion->isActive() || qrSeleccion->isEmpty())
        return;
    // The table has no key: the row is the one of these four values.
    db::SqlStatement s("DELETE FROM BD_MATREFPROV WHERE BdMat = :b AND CodMat = :c AND Proveedor = :p AND "
                       "RefProveedor = :r");
    s.bind("b", qrSeleccion->field("BdMat").asInt()).bind("c", qrSeleccion->field("CodMat").asString().trimmed());
    s.bind("p", qrSeleccion->field("Proveedor").asInt());
    s.bind("r", qrSeleccion->field("RefProveedor").asString().trimmed());
    // A database refusal is shown with its message and the list stays as it was, still open on the
    // same row.
    try {
        projects::Conexion_Maestros().execute(s);
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(tr("No se ha podido eliminar la referencia.") + u'\n' + e.message());
        return;
    }
    // The dataset knows nothing of a delete made through the connection, so the list has to be
    // read again to lose the row.
    core::ReabrirAlFinal(*qrSeleccion);
}

// Prints by supplier alone, so the listing holds all of the supplier's references even while a
// search narrows the grid.
void TFormSeleccionRefProv::imprimir()
{
    TFormListMatProveedor::Imprimir_Referencias(m_proveedor, this);
}

// The supplier is stored first because leer, imprimir and the later searches all use it. The list
// opens complete and by description. After acceptance the row is read from the dataset, which is
// still open; a cancelled dialog gives an empty reference, as does accepting an empty list.
ReferenciaElegida TFormSeleccionRefProv::Seleccionar_Referencia(int proveedor)
{
    m_proveedor = proveedor;
    leer(QString(), Orden::Descripcion);
    const bool aceptado = ui::dialogs().execDialog(this) == QDialog::Accepted;
    return aceptado ? Referencia_De_Fila(*qrSeleccion) : ReferenciaElegida{};
}

// The dialog serves one choice, and the result is a copy that outlives it.
ReferenciaElegida TFormSeleccionRefProv::Elegir_Referencia(int proveedor, QWidget *parent)
{
    TFormSeleccionRefProv f(parent);
    return f.Seleccionar_Referencia(proveedor);
}

} // namespace kuvo::purchasing
