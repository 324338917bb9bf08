/*
 * Picks one row from the stock of a warehouse and project and returns it as a plain copy.
 * Seleccionar_Stock fixes the place, reads its whole list through leer and runs the dialog; while
 * that is open, the search box calls mostrar, which reads the same place again narrowed by
 * description. Both paths share one query, and the result is taken from the row it stands on when
 * the dialog is accepted. Elegir_Stock does it all in one call, with an optional title.
 */
#include "purchasing/albaranes/tformseleccionstock.h"

#include "purchasing/comun/marcoseleccion.h"

#include "platform/db/querydataset.h"
#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grideditors.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kuvo::purchasing {

namespace {

// Material and reference joined on the code alone: a material with several references shows
// once per reference, as users have always seen it.
const char *const TextoStock =
    "SELECT s.BdMat, s.CodMat, s.StockDisponible, s.CosteMedio, m.DESCRIP AS Descrip, m.UNIDAD AS Unidad, "
    "m.PRECIO AS Precio, r.RefProveedor FROM BD_STOCKS s LEFT OUTER JOIN BD_MATERIALES m ON m.CODMAT = s.CodMat "
    "LEFT OUTER JOIN BD_MATREFPROV r ON r.CodMat = s.CodMat WHERE s.Almacen = :a AND s.Proyecto = :p "
    "/*$IniBuscar*/ AND UPPER(m.DESCRIP) LIKE :d ESCAPE '\\' /*$EndBuscar*/ ORDER BY s.BdMat, s.CodMat";

} // namespace

TFormSeleccionStock::TFormSeleccionStock(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSeleccionStock"));
    qrSeleccion = new db::QueryDataset(projects::Conexion_Maestros(), this);
    qrSeleccion->setObjectName(QStringLiteral("qrSeleccion"));
    qrSeleccion->setReadOnly(true);

    lbMostrar = new QLabel(this);
    lbMostrar->setObjectName(QStringLiteral("lbMostrar"));
    const BusquedaSeleccion busqueda = Crear_Busqueda_Seleccion(this, [this] { mostrar(); });
    edBuscar = busqueda.texto;
    sbMostrar = busqueda.mostrar;

    grSeleccion = Crear_Rejilla_Seleccion(this);
    // A function and not a shared object, so that the two amount columns get an editor each.
    const auto importe = [] { return std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00"), 2, true); };
    grSeleccion->addColumn({.name = QStringLiteral("RefProveedor"), .field = QStringLiteral("RefProveedor"), .width = 120});
    grSeleccion->addColumn({.name = QStringLiteral("Unidad"), .field = QStringLiteral("Unidad"), .width = 50});
    grSeleccion->addColumn({.name = QStringLiteral("Descrip"), .field = QStringLiteral("Descrip"), .width = 300,
                            .fill = true});
    grSeleccion->addColumn({.name = QStringLiteral("StockDisponible"), .field = QStringLiteral("StockDisponible"),
                            .width = 90, .editor = importe()});
    grSeleccion->addColumn({.name = QStringLiteral("Precio"), .field = QStringLiteral("Precio"), .width = 90,
                            .editor = importe()});
    grSeleccion->setDataset(qrSeleccion);
    const MarcoSeleccion marco = Montar_Marco_Seleccion(this, lbMostrar, busqueda.fila, grSeleccion);
    bbAceptar = marco.aceptar;
    bbCancelar = marco.cancelar;
    resize(760, 480);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormSeleccionStock::~TFormSeleccionStock()
{
    // The grid goes first: it must not hear of the list closing.
    delete grSeleccion;
    grSeleccion = nullptr;
}

void TFormSeleccionStock::retraducir()
{
    if (!m_tituloPropio)
        setWindowTitle(tr("Selección de Stock de Almacén u Obra"));
    lbMostrar->setText(tr("Mostrar materiales cuya descripción contenga ..."));
    sbMostrar->setText(tr("Mostrar"));
    const std::pair<const char *, QString> titulos[] = {{"RefProveedor", tr("Ref. Proveedor")},
                                                        {"Unidad", tr("Ud.")},
                                                        {"Descrip", tr("Material")},
                                                        {"StockDisponible", tr("Stock actual")},
                                                        {"Precio", tr("Precio")}};
    for (const auto &[columna, titulo] : titulos)
        grSeleccion->setColumnCaption(QLatin1String(columna), titulo);
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

// The place comes from the members and not from arguments, so a filter typed later stays within
// the warehouse and project first asked for.
void TFormSeleccionStock::leer(const QString &texto)
{
    db::SqlStatement s{QLatin1String(TextoStock)};
    // An empty text drops the LIKE condition instead of matching everything with it: a stock row
    // whose material is missing has a null description, which shows in the full list but matches
    // no pattern.
    s.setSection(QStringLiteral("Buscar"), !texto.isEmpty());
    s.bind("a", m_almacen).bind("p", m_proyecto);
    // The parameter is in the statement only while the section is kept.
    if (!texto.isEmpty())
        s.bind("d", db::containsPattern(texto));
    qrSeleccion->close();
    qrSeleccion->setSql(s);
    qrSeleccion->open();
    ++m_lecturas;
}

void TFormSeleccionStock::mostrar()
{
    // Compared after trimming, so "tubo" followed by "tubo " reads once; emptying the box after a
    // filter is a change and brings the whole list back.
    const QString texto = db::typedSearchText(edBuscar->text()).trimmed();
    if (m_filtrado && texto == m_ultimoFiltro)
        return;
    m_filtrado = true;
    m_ultimoFiltro = texto;
    leer(texto);
}

StockElegido TFormSeleccionStock::Seleccionar_Stock(const QString &almacen, int proyecto)
{
    // The query compares the warehouse by equality, so a blank one is turned into "-", the code
    // for none: a project's own stock is asked for as "-" with its number.
    m_almacen = almacen.trimmed().isEmpty() ? QStringLiteral("-") : almacen.trimmed();
    m_proyecto = proyecto;
    // Read directly and not through mostrar, so this full read does not count as a filter already
    // applied.
    leer(QString());
    StockElegido r;
    // Unlike the order picker, the dialog opens even with an empty list. Without an accepted row
    // the default result goes back, whose empty code makes vacio() true.
    if (ui::dialogs().execDialog(this) != QDialog::Accepted || !qrSeleccion->isActive() || qrSeleccion->isEmpty())
        return r;
    r.codMat = qrSeleccion->field("CodMat").asString().trimmed();
    r.bdMat = qrSeleccion->field("BdMat").asInt();
    r.unidad = qrSeleccion->field("Unidad").asString().trimmed();
    r.descrip = qrSeleccion->field("Descrip").asString().trimmed();
    r.stockDisponible = qrSeleccion->field("StockDisponible").asDouble();
    // The average cost comes from the stock row, the price below from the materials table; the
    // grid shows only the price.
    r.costeMedio = qrSeleccion->field("CosteMedio").asDouble();
    r.precio = qrSeleccion->field("Precio").asDouble();
    return r;
}

StockElegido TFormSeleccionStock::Elegir_Stock(const QString &almacen, int proyecto, const QString &titulo,
                                               QWidget *parent)
{
    TFormSeleccionStock f(parent);
    if (!titulo.isEmpty()) {
        // The constructor has already set the standard caption; the flag keeps a later language
        // change from putting it back over the caller's.
        f.m_tituloPropio = true;
        f.setWindowTitle(titulo);
    }
    return f.Seleccionar_Stock(almacen, proyecto);
}

} // namespace kuvo::purchasing
