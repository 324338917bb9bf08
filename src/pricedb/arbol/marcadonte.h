#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace kuvo::db {
class Connection;
class MemDataset;
} // namespace kuvo::db

namespace kuvo::pricedb {

// One condition that a technical-standard reference (BD_UOPER.NTE) puts on BD_NTE rows:
// CN equals the standard and, unless the column is empty, that column equals the value.
struct MarcaNTE {
    QString CN;
    QString Columna; // "", "C2", "C4" or "C5"
    QString Valor;

    bool operator==(const MarcaNTE &) const = default;
};

// The conditions of one reference, in the order its three forms give them: shorter than 6
// characters marks the whole standard; a "=" in 5th place the C2 of characters 3-4; a "-" in
// 3rd place, each token of the characters from the 5th on (at most 20) closed by "," or ")",
// as C5 and then as C4. An empty reference gives none.
QList<MarcaNTE> Marcas_Referencia(const QString &referencia);

// The BD_NTE entries that the references mark, worked out for this call alone and held in
// memory (fields CN, C1 to C6, TITULO, DESCRI), in the table's order: by CN, C1, C2, C3, C4,
// C5, C6. Nothing is written, so two marking runs at the same time never see each other's marks.
std::unique_ptr<db::MemDataset> Entradas_NTE_Marcadas(db::Connection &conexion, const QStringList &referencias,
                                                      QObject *parent = nullptr);

} // namespace kuvo::pricedb
