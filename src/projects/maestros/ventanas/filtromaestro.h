#pragma once

#include "platform/db/sqlstatement.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace kuvo::projects {

// The columns a master-file search looks in.
enum class CampoBusqueda { Nombre, Poblacion, NIF, SegSocial };

// What narrows a master-file list: a type or category, the workers' active flag and a text that
// one column contains. It holds values only; the statement binds them, so what the user typed
// never becomes SQL text.
struct FiltroMaestro {
    // The customer's SECTOR code, the supplier's idSector or the worker's CATEGORIA; null: any.
    QVariant clase{};
    std::optional<bool> activo{};
    CampoBusqueda campo = CampoBusqueda::Nombre;
    // Found anywhere in the upper-cased column, as it stands ('%' and '_' are no wildcards);
    // empty: no text condition.
    QString texto{};

    bool vacio() const { return clase.isNull() && !activo && texto.isEmpty(); }

    // "SELECT * FROM <table of the kind> [WHERE …] ORDER BY NREG" with the values bound.
    db::SqlStatement Sentencia(TipoMaestro tipo) const;

    // The LIKE pattern (with ESCAPE '\') that finds the typed text anywhere, upper-cased as the
    // database upper-cases the column.
    static QString Patron_Contiene(const QString &texto);
};

} // namespace kuvo::projects
