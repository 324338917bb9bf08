#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
class QueryDataset;
class SqlStatement;
} // namespace kuvo::db

namespace kuvo::budgets {

// What a budget kind's line module does to each line of a bulk change.
struct CambioLineas {
    // The named columns set on the row in edit and the line worked out again.
    std::function<void(db::Dataset &linea)> cambiar;
    // The value a column of a changed line, read as stored, holds once changed; `dado` gives the
    // value the change names for a column, if it names one.
    std::function<QVariant(const db::Dataset &linea, const char *columna,
                           const std::function<std::optional<QVariant>(const char *)> &dado)>
        valor;
};

// The bulk change of the line modules: every REN_PROY row the condition ("WHERE …" with its
// values) selects is changed, the current project's lines within its recalculation (each written
// once), any other row first through `consulta`; all in one transaction. Unequal lists or an
// unknown column are refused before anything is written. With `progreso` the shared progress
// window counts the rows under `texto`. Without `recalcular` every row is changed through
// `consulta` and the project's totals are left for its next recalculation.
void Modificar_Lineas(core::TDBKUVO &core, db::QueryDataset &consulta, const QStringList &campos,
                      const QVariantList &valores, const db::SqlStatement &donde, bool progreso, const QString &texto,
                      const CambioLineas &cambio, bool recalcular = true);

} // namespace kuvo::budgets
