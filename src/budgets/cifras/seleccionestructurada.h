#pragma once

#include "platform/db/sqlstatement.h"

namespace kuvo::db {
class Connection;
}

#include <QList>
#include <QString>
#include <QVariant>

namespace kuvo::budgets {

// The rows a user picked in the figures of a budget, kept as data: which of the four position
// keys of a budget line are compared, and the values of those keys for every picked row. It
// reaches SQL only as placeholders with bound values, so a code holding quotes or SQL words is
// compared as the text it is; the rest of the budget is its structural complement. The figures,
// their printouts and the regulation of a selection all read it.
class SeleccionEstructurada {
public:
    enum Clave : unsigned { ClaveCodBas = 1, ClaveCodPartA = 2, ClaveCodPartB = 4, ClaveCodPartC = 8 };

    // One picked row; a null CODBAS matches lines without a base.
    struct Fila {
        QVariant CODBAS;
        int CodPartA = 0;
        int CodPartB = 0;
        int CodPartC = 0;
        bool operator==(const Fila &) const = default;
    };

    // The keys a row of the level compares: the base for base units, chapters, work units and
    // lines (Tipus 1, 2, 3, 5), the chapter from level 2, the work unit from 3, the line at 5.
    static unsigned Claves_De_Tipo(int tipus);

    unsigned Claves() const { return m_claves; }
    void Fijar_Claves(unsigned claves) { m_claves = claves; }
    // The keys of the focused row's level.
    void Fijar_Tipo_Fila(int tipus) { m_claves = Claves_De_Tipo(tipus); }
    // A row picked twice counts once.
    void Anadir_Fila(const QVariant &codbas, int codPartA, int codPartB, int codPartC);
    const QList<Fila> &Filas() const { return m_filas; }
    void Vaciar();

    // Whether it narrows anything: some key compared and some row picked.
    bool Activa() const { return m_claves != 0 && !m_filas.isEmpty(); }
    // Whether a line at this place is in the selection (always, while it is not active).
    bool Contiene(const QVariant &codbas, int codPartA, int codPartB, int codPartC) const;
    // What both hold, worked out from the two alone: the rows of the one that compares more
    // keys that the other holds (a row of lines inside picked chapters, a picked chapter's
    // lines inside a selection of lines). A selection that is not active holds everything.
    SeleccionEstructurada Interseccion(const SeleccionEstructurada &otra) const;

    // " AND (…) " over the columns of the table (or alias) named, each value a bound parameter;
    // empty while not active. The same names serve every branch of a statement that repeats it.
    db::SqlStatement Condicion(const QString &tabla = QStringLiteral("REN_PROY")) const;
    // " AND NOT (…) ": every line outside the selection (lines with null keys included); while
    // not active the selection is the whole budget and its complement nothing (" AND FALSE ").
    db::SqlStatement Complemento(const QString &tabla = QStringLiteral("REN_PROY")) const;

    // The same two over a connection. Up to FilasEnSentencia rows the values go into the
    // statement; a larger selection (a whole level picked) is written once to a temporary table
    // of the connection under a key of its own content and joined, so that no statement outgrows
    // the engine's limit of parameters.
    static constexpr qsizetype FilasEnSentencia = 200;
    db::SqlStatement Condicion(db::Connection &conexion, const QString &tabla = QStringLiteral("REN_PROY")) const;
    db::SqlStatement Complemento(db::Connection &conexion, const QString &tabla = QStringLiteral("REN_PROY")) const;

    bool operator==(const SeleccionEstructurada &) const = default;

private:
    QString comparaciones(const QString &tabla, db::SqlStatement &valores) const;
    // " EXISTS (…)" over the connection's table of selections, filled with these rows.
    db::SqlStatement existe(db::Connection &conexion, const QString &tabla) const;

    unsigned m_claves = 0;
    QList<Fila> m_filas;
};

} // namespace kuvo::budgets
