#pragma once

#include "platform/db/sqlstatement.h"

#include <QDate>
#include <QString>

namespace kuvo::purchasing::movimientos {

// What the movement search chose, for the list and its relation: each condition a fixed
// fragment with its values bound.
struct CriteriosMovimientos {
    enum class Lado { Obra, Almacen };
    bool porOrigen = false;
    Lado ladoOrigen = Lado::Obra;
    QString almacenOrigen = QStringLiteral("-");
    int proyectoOrigen = 0;
    bool porDestino = false;
    Lado ladoDestino = Lado::Obra;
    QString almacenDestino = QStringLiteral("-");
    int proyectoDestino = 0;
    // TipoMov, or 10 for every type.
    bool porTipo = false;
    int tipoMov = 10;
    bool porFechas = true;
    QDate desde;
    QDate hasta;
    // The caption that describes the selection.
    QString texto;

    // The six movement types, then the chosen conditions.
    db::SqlStatement Condicion() const;
    // The first to the last day of the month of `hoy`.
    static CriteriosMovimientos Mes(const QDate &hoy);
};

// The headers of the criteria, with their places' names, by date and number.
db::SqlStatement Sentencia_Movimientos(const CriteriosMovimientos &criterios);

} // namespace kuvo::purchasing::movimientos
