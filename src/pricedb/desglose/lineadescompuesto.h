#pragma once

#include <QString>
#include <QStringList>

namespace kuvo::db {
class Connection;
}

namespace kuvo::pricedb {

// One line of a decomposition as the pickers hand it to the budget editors: eight fields, each
// followed by "|": "D" + level, code, unit, summary, yield, price, type, factor. Numbers are
// written in the program's own format (decimal comma), never the system's.
struct LineaDescompuesto {
    int nivel = 1;          // 1 for a line of the item itself, 2 for a line of a level-1 line, ...
    QString codigo;
    QString unidad;
    QString resumen;
    double rendimiento = 0; // quantity per unit of its parent
    double precio = 0;      // unit price of the component
    int tipo = 0;           // 10 labour, 20 machinery, 30 materials, 40 auxiliary means, 35 decomposed
    double factor = 1;      // product of the yields of the lines above it

    // A "|" inside a text would shift the fields after it, so texts are written with "¦" there.
    QString escribir() const;
    // Fields up to each "|"; what is missing reads empty, yield and price 0, factor 1, and a
    // number that does not read as one is taken as missing.
    static LineaDescompuesto leer(const QString &linea);

    bool operator==(const LineaDescompuesto &) const = default;
};

// The stored decomposition of a FIEBDC item (BD_FIEBDCHOJAS), depth first, each level's lines
// in TIPO order (then code), down to five levels below the item: the lines of a level-5 line
// are not read, which also ends a chain that leads back to where it started. A line's factor
// is the product of the yields of its ancestors. Pending events get a pass between the item's
// own lines.
QStringList LeerDescompuestoFiebdc(db::Connection &conexion, int idbd, const QString &codigo);
// The same on the core data module's connection.
QStringList LeerDescompuestoFiebdc(int idbd, const QString &codigo);

// How many levels below an item the pickers read.
inline constexpr int NivelesDescompuesto = 5;

} // namespace kuvo::pricedb
