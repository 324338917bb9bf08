#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace kuvo::db {
class Connection;
} // namespace kuvo::db

namespace kuvo::pricedb {

// A write of the materials database refused before anything is written; the text is for the user.
class ErrorMateriales : public std::runtime_error {
public:
    explicit ErrorMateriales(const QString &texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromUtf8(what()); }
};

// The code after `codigo`: letters step from A to Z and carry leftward, digits from 0 to 9 in
// their place, and every other character ('.') stays as it is and is passed over. The first
// `fijos` characters never change: when the carry reaches them the code grows instead, the
// lowest character of its last one's kind appended, so that it still sorts after `codigo`.
// Nothing when the result would be longer than `ancho`.
std::optional<QString> Codigo_Siguiente(const QString &codigo, int fijos, int ancho);

// The next material code of a family from the largest one it has (null: none yet, which gives
// the family followed by ".AAA"); its family part is never changed. Nothing when the family's
// codes are used up.
std::optional<QString> Siguiente_Codigo_Material(const QString &familia, const QVariant &mayor);
// The next family code from the largest one (null: none yet, which gives "AA.AA").
std::optional<QString> Siguiente_Codigo_Familia(const QVariant &mayor);

// From the materials and families stored now; ErrorMateriales when the sequence is used up.
QString Nuevo_Codigo_Material(db::Connection &conexion, const QString &familia);
QString Nuevo_Codigo_Familia(db::Connection &conexion);

} // namespace kuvo::pricedb
