#pragma once

#include "platform/db/sqlstatement.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::projects {

// What the project list shows: always the projects not deleted, narrowed by state and by the
// last search (customer, date range, one project). The same criteria filter the shared cursor
// in code and give the count and the total through SQL with bound values.
struct CriteriosListado {
    Q_DECLARE_TR_FUNCTIONS(CriteriosListado)

public:
    std::optional<int> estado; // EstadoProyecto
    QString cliente;           // PROPIEDAD
    QDate desde, hasta;        // PRES_FECHA, both ends included
    int idProyecto = 0;
    QString proyecto; // "CODPROY - DESCRIP" of idProyecto, for the caption

    bool sinCriterios() const { return !estado && cliente.isEmpty() && !desde.isValid() && idProyecto == 0; }
    bool admite(const db::Dataset &proyecto) const;
    // "SELECT <columnas> FROM PROYECT WHERE …" over the same rows.
    db::SqlStatement consulta(const QString &columnas) const;
    // The list's caption: "Fichas. " and what is listed.
    QString titulo() const;
};

} // namespace kuvo::projects
