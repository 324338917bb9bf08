#pragma once

#include "platform/db/sqlstatement.h"

#include <QDate>
#include <QString>

namespace kuvo::purchasing::albaranes {

// What the delivery-note search chose, for the list and its listings: each condition is a
// fixed fragment with its values bound.
struct CriteriosAlbaranes {
    enum class Lado { Proveedor, Obra, Almacen };
    bool porOrigen = false;
    Lado ladoOrigen = Lado::Proveedor;
    bool porDestino = false;
    Lado ladoDestino = Lado::Obra;
    int proveedorOrigen = 0;
    int proveedorDestino = 0;
    QString almacenOrigen = QStringLiteral("-");
    QString almacenDestino = QStringLiteral("-");
    int proyectoOrigen = 0;
    int proyectoDestino = 0;
    // TipoMov, or 10 for every type.
    bool porTipo = false;
    int tipoMov = 10;
    bool porFechas = true;
    QDate desde;
    QDate hasta;
    // The caption that describes the selection.
    QString texto;

    // The four note types, then the chosen conditions.
    db::SqlStatement Condicion() const;
    // Monday to Sunday of the week of `hoy`.
    static CriteriosAlbaranes Semana(const QDate &hoy);
};

// The notes and returns of the criteria, by date and number.
db::SqlStatement Sentencia_Albaranes(const CriteriosAlbaranes &criterios);
// Their lines, by date, number and line.
db::SqlStatement Sentencia_Lineas_Albaranes(const CriteriosAlbaranes &criterios);
// Code, description and line total of each project delivered to on site (positive) or
// returned from on site (negative); warehouses take no part.
db::SqlStatement Sentencia_Totales_Proyectos(const CriteriosAlbaranes &criterios);

} // namespace kuvo::purchasing::albaranes
