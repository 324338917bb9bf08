#pragma once

#include "platform/db/sqlstatement.h"

#include <QDate>
#include <QString>

namespace kuvo::purchasing::consultas {

// The stock query's search: what its dialog chose, and what the window keeps of the last one for
// the rest of the program run. Each condition is a fixed fragment with its values bound.
struct TBusquedaStock {
    // None yet (every stock row when a header asks), accepted, or cancelled (a header does nothing).
    enum class Estado { Ninguna, Aceptada, Cancelada };
    Estado estado = Estado::Ninguna;
    enum class Lado { Obra, Almacen };
    bool porLugar = false;
    Lado lado = Lado::Obra;
    QString almacen = QStringLiteral("-");
    int proyecto = 0;
    bool porMaterial = false;
    QString codMat;
    QString unidad;
    int bdMat = 0;
    QDate desde;
    QDate hasta;
    // The window's caption and the movement page's.
    QString texto;
    QString textoMovimientos;

    bool conLugar() const { return porLugar && (lado == Lado::Obra ? proyecto != 0 : almacen != QLatin1String("-")); }
    bool conMaterial() const { return porMaterial && !codMat.isEmpty(); }
};

// The last search of this program run.
TBusquedaStock &Ultima_Busqueda();

// The order of the stock rows.
enum class OrdenStock { Codigo, Material };

// Stock rows with their place's and material's names, of the search (every row before any).
db::SqlStatement Sentencia_Stock(const TBusquedaStock &b, OrdenStock orden = OrdenStock::Codigo);
// The journal of one material in the search's days, touching its place when it names one.
db::SqlStatement Sentencia_Movimientos_Stock(const TBusquedaStock &b, int bdMat, const QString &codMat);
// The delivery-note lines of the material received into the project (0: into any warehouse).
db::SqlStatement Sentencia_Compras(int bdMat, const QString &codMat, int proyecto);

// A row's value: stock times average cost, to cents, ties to even.
double Valor_Stock(double stock, double costeMedio);

} // namespace kuvo::purchasing::consultas
