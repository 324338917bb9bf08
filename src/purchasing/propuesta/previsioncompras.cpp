/*
 * Forecasts the materials a project needs and turns the rows that were given a supplier and a
 * quantity into purchase orders. Generar_Prevision() picks the statement for the project's budget
 * kind and fills an in-memory table, leaving the purchase columns at zero to be completed by its
 * user. Comprobar_Fila() and Total_Fila() serve that editing; Generar_Pedidos() then groups the
 * rows by supplier and stores one order for each. Rows are written by column position but read
 * back by field name, so the field table, the statement's column order and the indexes in
 * Generar_Prevision() must change together.
 */
#include "purchasing/propuesta/previsioncompras.h"

#include "purchasing/pedidos/pedidosdatos.h"

#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

#include <vector>

namespace kuvo::purchasing::propuesta {

namespace {

// The grouped statements, one per kind: code, unit, description, stock, planned quantity and
// price, then (by chapters) the chapter's key and heading texts. The own kind's materials are
// the rows with ORDEN1 set; the FIEBDC ones are the decomposition's elements of kinds 20 and 30.
struct FormaSentencia {
    // Fragments of SQL pasted into the statement by Sentencia_Prevision(): the material's code,
    // the quantity to sum, the key that joins a material to its budget line, the material base,
    // the row filter, and the heading columns with the joins they need. The last two are used only
    // when grouping by chapters.
    const char *codigo, *cantidad, *linea, *bdMat, *filas, *titulos, *unionTitulos;
};
// The quantity is the line's measurement times the yield, raised by CR_MAT percent. Two heading
// texts are selected, so they arrive as result columns 9 and 10.
constexpr FormaSentencia Propia{"r.CODMAT",
                                "p.MEDICION * r.RENDTO * (1 + r.CR_MAT / 100)",
                                "r.NUMREG",
                                "1",
                                "r.ORDEN1 <> 0",
                                "u.DESCRI, k.DESCRI",
                                " LEFT OUTER JOIN BD_UBASE u ON u.CODBAS = p.CODBAS LEFT OUTER JOIN BD_UCAPI k ON "
                                "k.CODBAS = p.CODBAS AND k.CODCAP = p.CODCAP"};
// Two yields are multiplied here: a measurement of 10 with yields 2 and 0.5 needs 10 units. There
// is a single heading text, in result column 9.
constexpr FormaSentencia Fiebdc{"r.CODIGOFIEBDC",
                                "p.MEDICION * r.RENDTO * r.RENDTONIVEL1",
                                "r.NUMREG2",
                                "3",
                                "(r.TIPO = 20 OR r.TIPO = 30)",
                                "g.SHORTDESCRI",
                                " LEFT OUTER JOIN PARTIDESGRUP g ON g.IDPROYECT = r.idProyect AND g.CODPARTA = "
                                "p.CodPartA"};

} // namespace

// Any kind other than 1 gets the FIEBDC form, so the caller must have ruled out the kinds that
// have no forecast. The project parameter is left unbound for the caller.
db::SqlStatement Sentencia_Prevision(int tipo, bool porCapitulos)
{
    const FormaSentencia &f = tipo == 1 ? Propia : Fiebdc;
    // The same text is used in the select list and in GROUP BY, because a column that is not
    // aggregated has to be grouped. With chapters, the result columns 6, 7 and 8 are the base, the
    // chapter and the chapter's number.
    const QString capitulos =
        porCapitulos ? QStringLiteral(", p.CODBAS, p.CODCAP, p.CodPartA, ") + QLatin1String(f.titulos) : QString();
    // The outer joins keep a material that has no stock row; its stock then comes back null and is
    // read as 0. When grouped rows carry different prices, the highest one is taken as the planned
    // price.
    QString s =
        QStringLiteral("SELECT %1, r.UNIDAD, r.DESCRIP, s.StockDisponible, SUM(%2), MAX(r.PRECIO)%3 FROM REN_MATER "
                       "r LEFT OUTER JOIN REN_PROY p ON p.IDPROYECT = r.idProyect AND p.NUMREG = %4 LEFT OUTER "
                       "JOIN BD_STOCKS s ON s.Almacen = '-' AND s.Proyecto = r.idProyect AND s.BdMat = %5 AND "
                       "s.CodMat = %1")
            .arg(QLatin1String(f.codigo), QLatin1String(f.cantidad), capitulos, QLatin1String(f.linea),
                 QLatin1String(f.bdMat));
    // The heading joins have to be added at this point, after the other joins and before WHERE.
    if (porCapitulos)
        s += QLatin1String(f.unionTitulos);
    s += QStringLiteral(" WHERE r.idProyect = :p AND %1 GROUP BY r.idProyect, %2, r.UNIDAD, r.DESCRIP, "
                        "s.StockDisponible%3")
             .arg(QLatin1String(f.filas), QLatin1String(f.codigo), capitulos);
    // Generar_Prevision() writes a heading each time the chapter differs from the row before, so
    // it relies on this order to gather materials under their headings.
    s += porCapitulos ? QStringLiteral(" ORDER BY p.CodPartA, r.DESCRIP") : QStringLiteral(" ORDER BY r.DESCRIP");
    return db::SqlStatement(s);
}

namespace {

// One forecast row as the table holds it (see Crear_Prevision).
struct Campos {
    const char *nombre;
    db::FieldType tipo;
    int ancho;
};
// The position of an entry is the index used in Generar_Prevision(): 0 is the project, 6 the
// description or heading, 16 the supplier. Inserting a field in the middle shifts the indexes
// after it.
constexpr Campos CamposPrevision[] = {
    {"IdProyecto", db::FieldType::Integer, 0},
    {"IdLinea", db::FieldType::Integer, 0},
    {"IdTipoLinea", db::FieldType::Integer, 0},
    {"BdMat", db::FieldType::Integer, 0},
    {"CodMat", db::FieldType::String, 10},
    {"Unidad", db::FieldType::String, 5},
    {"DescMaterialCapitulo", db::FieldType::String, 110},
    {"CantidadPlanif", db::FieldType::Float, 0},
    {"PrecioPlanif", db::FieldType::Float, 0},
    {"StockDisp", db::FieldType::Float, 0},
    {"StockCons", db::FieldType::Float, 0},
    {"Cantidad", db::FieldType::Float, 0},
    {"Precio", db::FieldType::Float, 0},
    {"Dto1", db::FieldType::Float, 0},
    {"Dto2", db::FieldType::Float, 0},
    {"Total", db::FieldType::Float, 0},
    {"Proveedor", db::FieldType::Integer, 0},
    {"NombreProveedor", db::FieldType::String, 40},
    {"RefMatProveedor", db::FieldType::String, 25},
    {"DescMatProveedor", db::FieldType::String, 110},
};

} // namespace

// The table comes back with its fields defined but not open; Generar_Prevision() opens it with
// rows.
std::unique_ptr<db::MemDataset> Crear_Prevision()
{
    auto t = std::make_unique<db::MemDataset>();
    t->setObjectName(QStringLiteral("taPrevision"));
    for (const Campos &c : CamposPrevision)
        t->addField(QLatin1String(c.nombre), c.tipo, c.ancho);
    return t;
}

// A null result becomes 0, which is neither of the kinds that Generar_Prevision() handles.
int Tipo_Presupuesto(db::Connection &c, int idProyecto)
{
    db::SqlStatement s("SELECT TipusPresupto FROM PROYECT WHERE IDPROYECT = :p");
    return c.scalar(s.bind("p", idProyecto)).toInt();
}

// Replaces whatever the table held and leaves it on the first row. A project of a kind other than
// 1 or 3 ends with an open, empty table. The step callback is optional and runs once per material,
// not for chapter headings.
void Generar_Prevision(db::Connection &c, int idProyecto, bool porCapitulos, db::MemDataset &prevision,
                       const std::function<void()> &paso)
{
    const int tipo = Tipo_Presupuesto(c, idProyecto);
    std::vector<QVariantList> filas;
    if (tipo == 1 || tipo == 3) {
        // Read to the end first: a connection runs one statement at a time (PostgreSQL drops the
        // rest of a result when the consumption scalars run).
        std::vector<QVariantList> leidas;
        {
            // The enclosing block destroys the query before the consumption statements use the
            // connection; moving those into this loop would bring back the problem described
            // above.
            QSqlQuery q = c.exec(Sentencia_Prevision(tipo, porCapitulos).bind("p", idProyecto));
            const int columnas = q.record().count();
            while (q.next()) {
                QVariantList v;
                v.reserve(columnas);
                for (int i = 0; i < columnas; ++i)
                    v << q.value(i);
                leidas.push_back(std::move(v));
            }
        }
        // The project is bound once; the code is bound again for each new material.
        db::SqlStatement consumo("SELECT SUM(StockConsumido) FROM BD_STOCKSCONS WHERE Almacen = '-' AND Proyecto = :p "
                                 "AND CodMat = :c");
        consumo.bind("p", idProyecto);
        // A material in several chapters is consumed once: one scalar per code.
        QHash<QString, double> consumos;
        // Chapters are told apart by base and chapter (own kind) or by the chapter's number.
        QVariantList anterior;
        bool primera = true;
        // Starts a row with its project, number and kind, leaving the other columns null. The
        // number comes from the rows already stored, headings included: a first heading is 1 and
        // the material under it 2. Each row must therefore be pushed before the next one is
        // started.
        const auto fila = [&](int tipoLinea) {
            QVariantList f(std::size(CamposPrevision));
            f[0] = idProyecto;
            f[1] = int(filas.size()) + 1;
            f[2] = tipoLinea;
            return f;
        };
        for (const QVariantList &q : leidas) {
            if (porCapitulos) {
                const QVariantList capitulo = tipo == 1
                                                  ? QVariantList{q[6].toString().trimmed(), q[7].toString().trimmed()}
                                                  : QVariantList{q[8].toInt()};
                if (primera || capitulo != anterior) {
                    QVariantList cabecera = fila(FilaCapitulo);
                    // A heading goes in the same column as the materials' descriptions. For the
                    // own kind it joins base and chapter, as in "Obra / Cimientos"; otherwise it
                    // is the one text selected.
                    cabecera[6] = tipo == 1
                                      ? q[9].toString().trimmed() + QStringLiteral(" / ") + q[10].toString().trimmed()
                                      : q[9].toString().trimmed();
                    filas.push_back(cabecera);
                    anterior = capitulo;
                    primera = false;
                }
            }
            // Cut to the width of the CodMat field, so the stored code and the one used to look up
            // the consumption are the same.
            const QString codigo = q[0].toString().trimmed().left(10);
            QVariantList f = fila(FilaMaterial);
            f[3] = tipo;
            f[4] = codigo;
            f[5] = q[1].toString().trimmed();
            f[6] = q[2].toString().trimmed();
            // Quantities are rounded with a scale of 100 and prices with 10000, the same scales
            // that Generar_Pedidos() applies.
            f[7] = core::RedondearValor(q[4].toDouble(), 100);
            f[8] = core::RedondearValor(q[5].toDouble(), 10000);
            f[9] = q[3].toDouble();
            // A code without consumption gives a null sum, kept as 0 and remembered like the rest,
            // so it is not asked for again in the next chapter.
            auto consumido = consumos.find(codigo);
            if (consumido == consumos.end())
                consumido = consumos.insert(codigo, c.scalar(consumo.bind("c", codigo)).toDouble());
            f[10] = *consumido;
            // Quantity, price, both discounts and total start at zero, and supplier 0 means none,
            // so a row nobody fills in is passed over when orders are made.
            for (int i : {11, 12, 13, 14, 15})
                f[i] = 0.0;
            f[16] = 0;
            filas.push_back(f);
            if (paso)
                paso();
        }
    }
    prevision.close();
    prevision.openRows(filas);
    prevision.first();
}

// The texts are the proposal window's.
QString Comprobar_Fila(double cantidad, double precio, double dto1, double dto2, int proveedor)
{
    // The rules are tried in order and the first one broken gives the message; an empty text means
    // the row is accepted.
    if (cantidad < 0 || precio < 0 || dto1 < 0 || dto2 < 0)
        return QCoreApplication::translate("kuvo::purchasing::TFormPropuestaCompras",
                                           "Cantidad y precio no pueden ser inferiores a cero. ", "IDS_41");
    // A discount of exactly 100 is accepted.
    if (dto1 > 100 || dto2 > 100)
        return QCoreApplication::translate("kuvo::purchasing::TFormPropuestaCompras",
                                           "Los descuentos no pueden ser superiores a 100. ", "IDS_42");
    // A row with quantity 5 and supplier 0 is refused, while quantity 0 passes with or without a
    // supplier, since such a row is not ordered.
    if (cantidad > 0 && proveedor == 0)
        return QCoreApplication::translate(
            "kuvo::purchasing::TFormPropuestaCompras",
            "Si indica una cantidad para realizar el pedido, debe indicar también el proveedor. ", "IDS_43");
    return {};
}

double Total_Fila(double cantidad, double precio, double dto1, double dto2)
{
    // Total_Linea() takes the price before the quantity, the reverse of this function's own order.
    return Total_Linea(precio, cantidad, dto1, dto2);
}

// Lists suppliers once each, in order of first appearance: rows for 7, 3 and 7 give 7, 3. The test
// is the same as in Generar_Pedidos(), so both see the same suppliers. The table's cursor is moved
// and left past the last row.
QList<int> Proveedores_Asignados(db::MemDataset &prevision)
{
    QList<int> proveedores;
    for (prevision.first(); !prevision.eof(); prevision.next()) {
        const int p = prevision.field("Proveedor").asInt();
        if (p != 0 && prevision.field("Cantidad").asDouble() != 0 && !proveedores.contains(p))
            proveedores << p;
    }
    return proveedores;
}

namespace {

// The FIEBDC material the line names, made when missing, takes the line's unit, description,
// price and reference; under its own savepoint, so that a failure undoes it alone.
void actualizarMaterialFiebdc(db::Connection &c, const LineaPedido &l)
{
    db::SqlStatement buscar("SELECT NUM_MATERIAL FROM BD_MATERIALES WHERE BDMAT = 3 AND CODMAT = :c");
    QVariant numero = c.scalar(buscar.bind("c", l.material));
    if (!numero.isValid() || numero.isNull()) {
        // The next number is the highest plus one, so two sessions can both read 41 and try 42.
        // The whole block is retried after such a clash, reading the maximum again; an empty table
        // starts at 1. Only the key columns are inserted, because the update below fills the
        // others.
        numero = db::retryOnUniqueViolation(c, IntentosNumeroPedido, [&] {
            const int n = c.scalar(db::SqlStatement("SELECT MAX(NUM_MATERIAL) FROM BD_MATERIALES")).toInt() + 1;
            db::SqlStatement alta("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT) VALUES (:n, 3, :c)");
            c.execute(alta.bind("n", n).bind("c", l.material));
            return n;
        });
    }
    // Both price columns take the line's price, while the surcharge, cost and family columns are
    // reset, overwriting what an existing material had there. Texts are cut to fit: the unit to 4
    // characters, although the forecast holds up to 5.
    db::SqlStatement s("UPDATE BD_MATERIALES SET UNIDAD = :u, DESCRIP = :d, PRECIO = :p, CR_MAT = 0, CAMBIO = 0, "
                       "PC_REG = 0, PRECIO2 = :p2, indirecto = FALSE, esManual = FALSE, COSTE_MINIMO = 0, "
                       "COSTE_MAXIMO = 0, COSTE_MEDIO_PONDERADO = 0, FAMILIA = '', REF_PROVEEDOR = :r WHERE "
                       "NUM_MATERIAL = :n");
    s.bind("u", l.unidad.left(4)).bind("d", l.descMaterial.left(110)).bind("p", l.precio).bind("p2", l.precio);
    c.executeGuarded(s.bind("r", l.refMatProveedor.left(25)).bind("n", numero.toInt()));
}

} // namespace

// Collects the lines of every supplier first and then stores one order per supplier, each in its
// own transaction. A database error in one order puts that supplier among the failed ones and the
// rest go on; other exceptions reach the caller.
PedidosGenerados Generar_Pedidos(db::Connection &c, db::MemDataset &prevision, int idProyecto, const QDate &hoy)
{
    struct Proveedor {
        int id;
        QString nombre;
        QVector<LineaPedido> lineas;
    };
    std::vector<Proveedor> proveedores;
    for (prevision.first(); !prevision.eof(); prevision.next()) {
        const int p = prevision.field("Proveedor").asInt();
        const double cantidad = prevision.field("Cantidad").asDouble();
        // Drops the rows not to be bought, and with them the chapter headings, which are generated
        // without supplier or quantity.
        if (p == 0 || cantidad == 0)
            continue;
        // Suppliers are searched in a plain list to keep their order of appearance, and so the
        // order in which their orders are stored. The name is taken from the supplier's first row.
        auto it = std::find_if(proveedores.begin(), proveedores.end(), [p](const Proveedor &x) { return x.id == p; });
        if (it == proveedores.end())
            it =
                proveedores.insert(proveedores.end(), {p, prevision.field("NombreProveedor").asString().trimmed(), {}});
        LineaPedido l;
        l.refMatProveedor = prevision.field("RefMatProveedor").asString().trimmed();
        l.bdMat = prevision.field("BdMat").asInt();
        l.material = prevision.field("CodMat").asString().trimmed();
        l.unidad = prevision.field("Unidad").asString().trimmed();
        const QString propia = prevision.field("DescMatProveedor").asString().trimmed();
        // The supplier's own description is preferred; the forecast's is used when that one is
        // blank.
        l.descMaterial = propia.isEmpty() ? prevision.field("DescMaterialCapitulo").asString().trimmed() : propia;
        l.cantidadPedida = core::RedondearValor(cantidad, 100);
        l.precio = core::RedondearValor(prevision.field("Precio").asDouble(), 10000);
        l.dto1 = core::RedondearValor(prevision.field("Dto1").asDouble(), 100);
        l.dto2 = core::RedondearValor(prevision.field("Dto2").asDouble(), 100);
        // The total is taken from the row and not worked out again, so whoever edits quantity,
        // price or discounts has to update it as well.
        l.total = core::RedondearValor(prevision.field("Total").asDouble(), 100);
        it->lineas << l;
    }

    PedidosGenerados hecho;
    CabeceraPedido cabecera;
    // One header serves all the orders, with only the supplier changing in the loop. Type 0 with
    // warehouse "-" makes them orders delivered at the project's site, dated and due on the day
    // passed in.
    cabecera.fecha = cabecera.fechaEntrega = hoy;
    cabecera.tipoPedido = 0;
    cabecera.proyecto = idProyecto;
    cabecera.almacen = QStringLiteral("-");
    for (const Proveedor &p : proveedores) {
        cabecera.proveedor = p.id;
        try {
            db::Transaction t(c);
            const int numero = Guardar_Pedido(c, cabecera, p.lineas);
            for (const LineaPedido &l : p.lineas) {
                if (l.bdMat != 3)
                    continue;
                try {
                    // Nested in the order's transaction, so an error undoes this material alone.
                    // The inner catch keeps the error from reaching the outer one, which would
                    // give up the whole order.
                    db::Transaction material(c);
                    actualizarMaterialFiebdc(c, l);
                    material.commit();
                } catch (const db::DbError &) {
                    // The order stands without this material's refresh, as the proposal always had it.
                }
            }
            t.commit();
            // Noted after the commit, so the list holds only orders that were really stored.
            hecho.pedidos << numero;
        } catch (const db::DbError &) {
            // A supplier without a name is reported by its id.
            hecho.fallidos << (p.nombre.isEmpty() ? QString::number(p.id) : p.nombre);
        }
    }
    return hecho;
}

} // namespace kuvo::purchasing::propuesta
