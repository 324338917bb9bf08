#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace kuvo::db {
class Connection;
}

namespace kuvo::followup {

// The week, month and fortnight keys of a card's day. The week is the day's own calendar year
// with its ISO week: listings and stored cards group by it as it stands.
struct ClavesPeriodo {
    QString semana;   // "2010/07"
    QString mes;      // "2010/02"
    QString quincena; // "2010/02/2"
};
ClavesPeriodo Claves_Periodo(const QDate &fecha);

// One attendance card (BD_PRESENCIA) as the record form holds it. The chart id goes in
// `proyecto`; an annex card has task 0 and both annex texts.
struct FichaPresencia {
    int numFicha = 0; // 0 until it is first stored
    QDate fecha;
    int obrero = 0;
    QString categoria;
    int proyecto = 0;
    int refTrabajo = 0;
    bool esAnexo = false;
    QString numPartidaAnexa;
    QString descPartidaAnexa;
    QString entSalAM;
    QString entSalPM;
    QString entSalHE;
    double horas = 0;
    QString flagHN = QStringLiteral("D");
    double precioH = 0;
    double horasExtras = 0;
    QString flagHE = QStringLiteral("L");
    double precioHE = 0;
    double horasDesp = 0;
    QString falta;
    double horasFalta = 0;
    QString observaciones;
    // Computed at every save.
    double importeH = 0;
    double importeHE = 0;
};

// Why a card may not be stored, in the order the save asks.
enum class RechazoFicha {
    Ninguno,
    FaltanDatos,     // no worker, chart or reference
    HorasCero,       // all four hour figures 0
    HorasNegativas,  // an hour figure below 0
    PrecioNegativo,  // an overtime price below 0
    Duplicada,       // another card of the day, worker, chart and reference
};

// The checks that need no database (all but the duplicate).
RechazoFicha Comprobar_Ficha(const FichaPresencia &ficha);
// Whether a card other than this one has its day, worker, chart and reference (normal cards by
// task, annex cards by annex number).
bool Existe_Duplicada(db::Connection &c, const FichaPresencia &ficha);
// The amounts of the hours, each the price times the hours rounded to the cent.
void Calcular_Importes(FichaPresencia &ficha);

std::optional<FichaPresencia> Leer_Ficha(db::Connection &c, int numFicha);

// Where a stored card pointed before it was changed, so that the old chain is recomputed too.
struct ReferenciaFicha {
    int proyecto = 0;
    int refTrabajo = 0;
};

// Stores the card: the checks, then one serialised write transaction holding the duplicate
// count, the new number (MAX + 1, again on a unique-key clash), the write and the task dates
// of its chain (and of the old one). Returns the refusal, Ninguno when stored; the card then
// carries its number and amounts. A database error is thrown and leaves everything as it was.
RechazoFicha Guardar_Ficha(db::Connection &c, FichaPresencia &ficha,
                           std::optional<ReferenciaFicha> anterior = std::nullopt);

// Deletes the card and recomputes the dates of its task's chain and the chart's summary row,
// in one transaction. The caller holds the card's lock.
void Eliminar_Ficha(db::Connection &c, int numFicha);

} // namespace kuvo::followup
