#pragma once

#include "core/datos/rutinasdatos.h"
#include "purchasing/stock/documentosstock.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

namespace kuvo::db {
class Connection;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::purchasing {

// Internal stock movements: transfers between the company's own places and counts of one
// place, apart from their windows (the texts are the record's own translation context).
namespace movimientos {

// The six types in the order of the record's type choice.
const QVector<int> &Tipos();
bool Es_Movimiento(int tipoMov);
bool Es_Regularizacion(int tipoMov);
// The type choice's position of a type (-1 when it is not an internal movement).
int Posicion_De_Tipo(int tipoMov);

// Which sides a type names as places: the origin always, the destination for transfers.
bool Destino_Visible(int tipoMov);
// The origin (or destination) is a site for the type, else a warehouse.
bool Origen_Es_Obra(int tipoMov);
bool Destino_Es_Obra(int tipoMov);

// The refusals of the record's save before the stock is looked at, in their order: the
// message of the first the document breaks; empty when it may go on.
QString Comprobar_Documento(const DocumentoStock &doc);

// The type's name and both places' texts ("Proyecto: " or "Almacén: " and the place's name) as
// the list and the prints show them; a count's destination is its own place.
struct TextosMovimiento {
    QString tipo, origen, destino;
};
TextosMovimiento Textos_Movimiento(int tipoMov, const QString &obraOrigen, const QString &almacenOrigen,
                                   const QString &obraDestino, const QString &almacenDestino);

// A posting's outcome: stored under `numero`, refused for want of stock at an origin (the
// material named), or failed; the last two leave everything as it was.
struct Registro {
    enum class Estado { Registrado, StockInsuficiente, Fallo };
    Estado estado = Estado::Fallo;
    int numero = 0;
    QString descripcion; // the material short of stock
    QString detalle;     // the database's text of a failure
};

// Posts a new movement or (idEditado not 0) replaces a stored one, in one transaction: the
// stored version reversed first, so its quantities count as available, then the new one
// posted and every origin read back. The header's number is retried on taken numbers.
Registro Registrar_Movimiento(db::Connection &c, const DocumentoStock &doc, int idEditado = 0);

// Takes a stored movement's effect off the stock and deletes it, in one transaction. No row is
// refused for ending below zero; a row it puts stock into that is missing is made. Database
// errors propagate and nothing changes.
void Eliminar_Movimiento(db::Connection &c, int idMovAlmacen);

// The stock row of a place's material: false when there is none.
bool Leer_Stock(db::Connection &c, const LugarStock &lugar, int bdMat, const QString &codMat, double &stock,
                double &coste);

// Every stock row of a place as count lines, ordered by BdMat and code, each with the stock found
// as both the book and the counted figure.
QVector<LineaDocumentoStock> Lineas_Regularizacion(db::Connection &c, const LugarStock &lugar);

// A typed description: the first material carrying it (ignoring case), by BdMat and code, else the
// first supplier reference carrying it; false when none does. The unit is the material's.
bool Material_Por_Descripcion(db::Connection &c, const QString &texto, int &bdMat, QString &codMat,
                              QString &unidad);

// The four tables of internal movements locked for this workstation while it enters, changes or
// deletes one; released on every way out. Another workstation holding one: not taken.
class BloqueoMovimientos {
public:
    explicit BloqueoMovimientos(db::Connection &c);
    ~BloqueoMovimientos();
    BloqueoMovimientos(const BloqueoMovimientos &) = delete;
    BloqueoMovimientos &operator=(const BloqueoMovimientos &) = delete;
    bool tomado() const { return m_tomado; }
    const core::ListaTablas &lista() const { return m_lista; }

private:
    std::vector<std::unique_ptr<db::TableDataset>> m_tablas;
    core::ListaTablas m_lista;
    bool m_tomado = false;
};

} // namespace movimientos

} // namespace kuvo::purchasing
