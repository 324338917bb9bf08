#pragma once

#include "platform/db/connection.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <stdexcept>

namespace kuvo::purchasing {

// A place that holds stock: a warehouse (its code, project 0) or a site ("-", the project).
// The supplier side of a document is ("-", 0) and is no place.
struct LugarStock {
    QString almacen = QStringLiteral("-");
    int proyecto = 0;

    bool esLugar() const { return almacen != QLatin1String("-") || proyecto != 0; }
    static LugarStock Almacen(const QString &codigo) { return {codigo, 0}; }
    static LugarStock Obra(int idProyect) { return {QStringLiteral("-"), idProyect}; }
    static LugarStock Proveedor() { return {}; }
    bool operator==(const LugarStock &) const = default;
};

// The document types, as stored in TipoMov.
enum TipoMovimiento : int {
    ProveedorAObra = 0,
    ProveedorAAlmacen = 1,
    ObraAAlmacen = 2,
    AlmacenAObra = 3,
    AlmacenAAlmacen = 4,
    ObraAObra = 5,
    ObraAProveedor = 6,
    AlmacenAProveedor = 7,
    RegularizacionAlmacen = 8,
    RegularizacionObra = 9,
};

// One line of a stock document, with the columns of BD_MOVSALMACENLIN.
struct LineaDocumentoStock {
    QString refMatProveedor;
    int bdMat = 1;
    QString material;
    QString unidad;
    QString descMaterial; // stored cut to the column's 50 characters
    double cantidad = 0;
    double precio = 0;
    double dto1 = 0;
    double dto2 = 0;
    double total = 0;
    double stockActual = 0;   // regularisations: the stock found
    double stockCorrecto = 0; // regularisations: the stock counted
    int pedido = 0;           // order and order line received against; 0 otherwise
    int linPedido = 0;
    double cantidadPendiente = 0;
    double cantidadPedida = 0;
};

// A stock document: the header of BD_MOVSALMACENCAB and its lines in screen order.
struct DocumentoStock {
    int proveedor = 0;
    QString refProveedor; // the supplier's note number, or the document's reference
    QDate fecha;
    LugarStock origen;
    LugarStock destino;
    int tipoMov = ProveedorAObra;
    int pedidoAsociado = 0;
    bool pagado = false;
    QString codAlbaranCliente;
    QVector<LineaDocumentoStock> lineas;
};

// A document would leave a place with less than nothing of a material (or take from a place
// that has none): nothing was written. Names what the caller's message needs.
class StockInsuficiente : public std::runtime_error {
public:
    StockInsuficiente(const LugarStock &lugar, int bdMat, const QString &material, const QString &descripcion);
    LugarStock lugar;
    int bdMat;
    QString material;
    QString descripcion;
};

// The one writer of stock: documents (delivery notes, returns, internal movements and
// regularisations) with their lines, journal rows, stock rows and order lines, and the site
// consumption's withdrawal and put-back. Every operation is one transaction (a savepoint
// inside the caller's) and has committed when it returns; on any failure nothing of it stays.
// Database errors propagate as db::DbError (also after the numbering's 25 attempts: the caller
// shows its save-failure message); a refused withdrawal throws StockInsuficiente.
class DocumentosStock {
public:
    explicit DocumentosStock(db::Connection &c) : m_c(c) {}

    static constexpr int IntentosNumeracion = 25;
    static constexpr int LongitudDescMaterial = 50;

    // How a reversal treats the stock it takes back. A note's reversal checks that no row
    // it withdraws from ends below zero or is missing; an internal movement's deletion keeps
    // the negative result and makes the rows it puts back into when they are missing: a
    // transfer's at the line's unit cost, a count's with minus the counted stock at cost 0.
    struct OpcionesReversion {
        bool comprobarStock = true;
        bool crearFilasAusentes = false;
    };
    static OpcionesReversion ReversionMovimiento() { return {false, true}; }

    // Registers a new document under the next shared number and returns that number.
    int Registrar_Documento(const DocumentoStock &doc);
    // Reverses a stored document's effect on stock and orders and deletes it.
    void Borrar_Documento(int idMovAlmacen, OpcionesReversion opciones);
    void Borrar_Documento(int idMovAlmacen) { Borrar_Documento(idMovAlmacen, OpcionesReversion{}); }
    // An edit: the stored version reversed and the new one registered, in one transaction; the
    // check of stock runs after both, so the old quantities count. Returns the new number.
    int Modificar_Documento(int idMovAlmacen, const DocumentoStock &doc, OpcionesReversion opciones);
    int Modificar_Documento(int idMovAlmacen, const DocumentoStock &doc)
    {
        return Modificar_Documento(idMovAlmacen, doc, OpcionesReversion{});
    }

    // Site consumption: takes the quantity from the place's row (refused, changing nothing,
    // when the row is missing or would end below zero).
    void Retirar_Consumo(const LugarStock &lugar, int bdMat, const QString &material, double cantidad);
    // A deleted consumption note puts its quantity back at its cost: the stock and the average
    // weighted with it, both to cents; a put-back that leaves no stock keeps the average.
    void Devolver_Consumo(const LugarStock &lugar, int bdMat, const QString &material, double cantidad,
                          double costeConsumo);

    // The number a new document would take now (MAX + 1, 1 on an empty table).
    int Siguiente_Numero();

    // The average rules, apart so that they can be checked one by one.
    // Rule 1 (delivery notes): old stock, quantity, the sums over the matching lines, the old
    // average. A receipt that brings the stock to 0 costs 0; sums of no quantity keep the old.
    static double CosteRecepcion(double stock, double cantidad, double sumaTotal, double sumaCantidad,
                                 double costeAnterior);
    // Rule 2 (internal movements): the running average; into no stock or less, the line's own cost.
    static double CosteMovimiento(double stock, double coste, double cantidad, double total);

private:
    struct Retirada;
    class Sesion;
    int registrar(Sesion &s, const DocumentoStock &doc);
    void borrar(Sesion &s, int idMovAlmacen, const OpcionesReversion &opciones);

    db::Connection &m_c;
};

} // namespace kuvo::purchasing
