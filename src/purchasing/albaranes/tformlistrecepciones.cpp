/*
 * Builds three kinds of printed listing of supplier notes: one row per note, one row per note
 * line, and totals per project. Each constructor sets up the data source and the report columns
 * once; Preparar then loads the rows for the given criteria and sets the headings, so it must run
 * before the document is used. The first two print straight from a query, while the project
 * summary merges its rows in memory first and prints from a memory dataset.
 */
#include "purchasing/albaranes/tformlistrecepciones.h"

#include "purchasing/albaranes/albaranesdatos.h"
#include "purchasing/albaranes/tformcomprasrecepciones.h"
#include "purchasing/comun/listadocompras.h"

#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QSqlQuery>

#include <vector>

namespace kuvo::purchasing {

namespace {

std::unique_ptr<db::QueryDataset> consulta() { return listado_compras::Consulta("qrListado"); }

} // namespace

TFormListRecepcionesRelacion::TFormListRecepcionesRelacion() : m_query(consulta())
{
    TFormComprasRecepciones::Anadir_Campos_Calculados(*m_query);
    m_query->addCalculatedField(QStringLiteral("clcPagado"), db::FieldType::String, 2);
    // Assigning onCalcFields below replaces the handler already installed, so it is kept by value
    // and called first. Without that call the fields it computes would stay unfilled.
    const auto calcular = m_query->onCalcFields;
    m_query->onCalcFields = [calcular](db::Dataset &d) {
        calcular(d);
        d.field("clcPagado").setValue(d.field("Pagado").asBool() ? tr("Si") : tr("No"));
    };
    // The first name in each entry is the column's key, which Preparar uses again to set the
    // heading; the second is the dataset field printed. Renaming a key means changing both places.
    m_titulo = &listado_compras::Montar(m_informe, m_query.get(),
                                        {{"Fecha", "Fecha", 62}, {"DescTipoMov", "DescTipoMov", 190},
                                         {"Pagado", "clcPagado", 26}, {"RefProveedor", "RefProveedor", 100},
                                         {"Pedido", "clcPedido", 70}, {"DescOrigen", "DescOrigen", 0},
                                         {"DescDestino", "DescDestino", 260}},
                                        {"laCriterioSeleccion"}, true);
}

// Deleting through the unique_ptr needs the complete QueryDataset type, which the includes above
// provide.
TFormListRecepcionesRelacion::~TFormListRecepcionesRelacion() = default;

void TFormListRecepcionesRelacion::Preparar(const albaranes::CriteriosAlbaranes &criterios)
{
    // The old result is closed before the statement is replaced, so the same object can be
    // prepared again with other criteria.
    m_query->close();
    m_query->setSql(albaranes::Sentencia_Albaranes(criterios));
    m_query->open();
    rotularCabecera(tr("Relación de albaranes"), criterios.texto);
    listado_compras::Rotular(m_informe, {{"Fecha", tr("Fecha")}, {"DescTipoMov", tr("Tipo de movimiento")},
                                         {"Pagado", tr("Pag.")}, {"RefProveedor", tr("Albarán")},
                                         {"Pedido", tr("Pedido")}, {"DescOrigen", tr("Origen")},
                                         {"DescDestino", tr("Destino")}});
}

// porProyecto changes only the Referencia column, its field here and its heading in Preparar; the
// statement and the remaining columns are the same for both variants.
TFormListRecepcionesTodos::TFormListRecepcionesTodos(bool porProyecto) : m_porProyecto(porProyecto), m_query(consulta())
{
    m_query->addCalculatedField(QStringLiteral("clcCantidad"), db::FieldType::Float);
    m_query->addCalculatedField(QStringLiteral("clcTotal"), db::FieldType::Float);
    // A return goes back to the supplier: it counts against the deliveries.
    m_query->onCalcFields = [](db::Dataset &d) {
        // A return of 3 units totalling 45.00 prints as -3.00 and -45.00. Pending quantity, price
        // and discounts keep the sign they are stored with.
        const double signo = albaranes::Es_Devolucion(d.field("TipoMov").asInt()) ? -1 : 1;
        d.field("clcCantidad").setValue(signo * d.field("Cantidad").asDouble());
        d.field("clcTotal").setValue(signo * d.field("Total").asDouble());
    };
    m_titulo = &listado_compras::Montar(
        m_informe, m_query.get(),
        {{"Fecha", "Fecha", 62}, {"Proveedor", "NomProveedor", 130}, {"RefProveedor", "RefProveedor", 80},
         {"Referencia", porProyecto ? "CodProy" : "RefMatProveedor", 90}, {"Unidad", "Unidad", 30},
         {"Material", "DescMaterial", 0}, {"Cantidad", "clcCantidad", 60, "#,##0.00"},
         {"Pendiente", "CantidadPendiente", 60, "#,##0.00"}, {"Precio", "Precio", 64, "#,##0.00##"},
         {"Dto1", "Dto1", 40, "#,##0.00"}, {"Dto2", "Dto2", 40, "#,##0.00"}, {"Total", "clcTotal", 74, "#,##0.00"}},
        {"laCriterioSeleccion"}, true);
    // Sums the signed field, not Total: a delivery of 100.00 and a return of 30.00 add up to
    // 70.00.
    listado_compras::Anadir_Suma(m_informe, "Total", "clcTotal");
}

TFormListRecepcionesTodos::~TFormListRecepcionesTodos() = default;

void TFormListRecepcionesTodos::Preparar(const albaranes::CriteriosAlbaranes &criterios)
{
    m_query->close();
    m_query->setSql(albaranes::Sentencia_Lineas_Albaranes(criterios));
    m_query->open();
    rotularCabecera(tr("Ficha de albaranes"), criterios.texto);
    listado_compras::Rotular(
        m_informe, {{"Fecha", tr("Fecha")}, {"Proveedor", tr("Prove.")}, {"RefProveedor", tr("Albarán")},
                    {"Referencia", m_porProyecto ? tr("Proyecto") : tr("Referencia")}, {"Unidad", tr("Ud.")},
                    {"Material", tr("Material")}, {"Cantidad", tr("Cantidad")}, {"Pendiente", tr("Pdte.")},
                    {"Precio", tr("Precio")}, {"Dto1", tr("Dto1")}, {"Dto2", tr("Dto2")}, {"Total", tr("Total")}});
}

TFormListRecepcionesResumenProyectos::TFormListRecepcionesResumenProyectos()
    : m_resumen(std::make_unique<db::MemDataset>())
{
    m_resumen->setObjectName(QStringLiteral("tbResumenProyectos"));
    // The order of these fields is the order in which Preparar fills each row's values, so the two
    // must change together.
    m_resumen->addField(QStringLiteral("CODPROYECTO"), db::FieldType::String, 20);
    m_resumen->addField(QStringLiteral("DESCRIPCIONPROYECTO"), db::FieldType::String, 100);
    m_resumen->addField(QStringLiteral("TOTALPROYECTO"), db::FieldType::Money);
    m_resumen->addField(QStringLiteral("CLIENTE"), db::FieldType::String, 20);
    m_titulo = &listado_compras::Montar(m_informe, m_resumen.get(),
                                        {{"Proyecto", "CODPROYECTO", 110}, {"Descripcion", "DESCRIPCIONPROYECTO", 0},
                                         {"Total", "TOTALPROYECTO", 90, "#,##0.00"}, {"Cliente", "CLIENTE", 160}},
                                        {"laCriterioSeleccion"});
    listado_compras::Anadir_Suma(m_informe, "Total", "TOTALPROYECTO");
}

TFormListRecepcionesResumenProyectos::~TFormListRecepcionesResumenProyectos() = default;

// Reads the partial totals, merges them into one entry per project, looks up each project's
// customer and then reloads the memory dataset that the report prints from.
void TFormListRecepcionesResumenProyectos::Preparar(const albaranes::CriteriosAlbaranes &criterios)
{
    db::Connection &c = projects::Conexion_Maestros();
    struct Fila {
        QString codigo;
        QString descripcion;
        Money total;
    };
    // Rows by project code, in the order the statement gives them; the amounts summed exactly.
    std::vector<Fila> filas;
    QSqlQuery q = c.exec(albaranes::Sentencia_Totales_Proyectos(criterios));
    while (q.next()) {
        // Trimmed before comparing, so a code padded with spaces joins the same project as the
        // unpadded one.
        const QString codigo = q.value(0).toString().trimmed();
        const QString descripcion = q.value(1).toString().trimmed();
        const Money total = Money::fromDouble(q.value(2).toDouble());
        // A linear search keeps the projects in order of first appearance, which a map sorted by
        // code would lose. Rows P1 100.00, P2 50.00 and P1 25.00 become P1 125.00 followed by P2
        // 50.00.
        auto it = std::find_if(filas.begin(), filas.end(), [&codigo](const Fila &f) { return f.codigo == codigo; });
        if (it == filas.end()) {
            filas.push_back({codigo, descripcion, total});
            continue;
        }
        it->total += total;
        // The first description that isn't blank wins; later ones for the same code are ignored.
        if (it->descripcion.isEmpty())
            it->descripcion = descripcion;
    }
    std::vector<QVariantList> tabla;
    // Runs one customer query per merged project, after the merge, so a code that came in several
    // rows is looked up once.
    for (const Fila &f : filas) {
        QString cliente;
        try {
            db::SqlStatement s("SELECT PROPIEDAD FROM PROYECT WHERE CODPROY = :c");
            // Cut to 20 characters to match the width declared for the CLIENTE field.
            cliente = c.scalar(s.bind("c", f.codigo)).toString().trimmed().left(20);
        } catch (const db::DbError &) {
            // The customer is only shown: without it the row still prints.
        }
        // Money is not a built-in QVariant type, so it has to be wrapped explicitly.
        tabla.push_back({f.codigo, f.descripcion, QVariant::fromValue(f.total), cliente});
    }
    // Closed first so that a second call replaces the earlier rows; with no projects, the table is
    // loaded empty.
    m_resumen->close();
    m_resumen->openRows(tabla);
    m_resumen->first();
    rotularCabecera(tr("Resumen de Proyectos"), criterios.texto);
    listado_compras::Rotular(m_informe, {{"Proyecto", tr("Proyecto")}, {"Descripcion", tr("Descripción")},
                                         {"Total", tr("Total")}, {"Cliente", tr("Cliente")}});
}

} // namespace kuvo::purchasing
