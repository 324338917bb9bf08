/*
 * Works out the next free code of a material or a family by stepping the largest one stored. The
 * Nuevo_ functions read that maximum from the database and turn an exhausted sequence into an
 * ErrorMateriales; the Siguiente_ functions choose the first code or the fixed part;
 * Codigo_Siguiente does the stepping on plain text. Nothing is reserved, so two users can be given
 * the same code and whoever inserts it must be ready to ask again.
 */
#include "pricedb/materiales/codigosmateriales.h"

#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/schema.h"

#include <QCoreApplication>

namespace kuvo::pricedb {
namespace {

// The limit is read from the schema, so the codes follow the column's declared size.
int ancho(const char *tabla, const char *columna)
{
    return db::SchemaRegistry::instance().textSize(QLatin1String(tabla), QLatin1String(columna));
}

// A null becomes an empty text, which the callers take as "no codes yet". Trimming matters because
// trailing blanks would count towards the width and receive the appended character after them.
QString mayorComoTexto(const QVariant &mayor)
{
    return mayor.isNull() ? QString() : db::values::toString(mayor).trimmed();
}

} // namespace

std::optional<QString> Codigo_Siguiente(const QString &codigo, int fijos, int ancho)
{
    QString s = codigo;
    // Goes from right to left and stops at the first character that can step. "AA.AZ" with nothing
    // fixed turns Z into A, then A into B, and gives "AA.BA"; "AA.ZZ" carries over the dot and
    // gives "AB.AA".
    for (qsizetype i = s.size() - 1; i >= fijos && i >= 0; --i) {
        const char16_t c = s[i].unicode();
        if ((c >= u'A' && c < u'Z') || (c >= u'0' && c < u'9')) {
            s[i] = QChar(static_cast<char16_t>(c + 1));
            return s.size() <= ancho ? std::optional<QString>(s) : std::nullopt;
        }
        if (c == u'Z')
            s[i] = u'A';
        else if (c == u'9')
            s[i] = u'0';
    }
    const bool digito = !codigo.isEmpty() && codigo.back().unicode() >= u'0' && codigo.back().unicode() <= u'9';
    // Grows from the untouched code, since the carry has already wrapped the characters in s.
    // "AA.ZZZ" with two fixed characters gives "AA.ZZZA"; growing s would give "AA.AAAA", which
    // sorts before it.
    const QString crecido = codigo + (digito ? u'0' : u'A');
    return crecido.size() <= ancho ? std::optional<QString>(crecido) : std::nullopt;
}

std::optional<QString> Siguiente_Codigo_Material(const QString &familia, const QVariant &mayor)
{
    const QString f = familia.trimmed();
    const int maximo = ancho("BD_MATERIALES", "CODMAT");
    const QString m = mayorComoTexto(mayor);
    if (m.isEmpty()) {
        const QString primero = f + QStringLiteral(".AAA");
        return primero.size() <= maximo ? std::optional<QString>(primero) : std::nullopt;
    }
    // The family is protected only when the largest code really begins with it; otherwise every
    // character may step.
    return Codigo_Siguiente(m, m.startsWith(f) ? static_cast<int>(f.size()) : 0, maximo);
}

std::optional<QString> Siguiente_Codigo_Familia(const QVariant &mayor)
{
    const QString f = mayorComoTexto(mayor);
    if (f.isEmpty())
        return QStringLiteral("AA.AA");
    return Codigo_Siguiente(f, 0, ancho("BD_FAMILIAS", "FAMILIA"));
}

QString Nuevo_Codigo_Material(db::Connection &conexion, const QString &familia)
{
    // Refused before the query, as a code without a family would start with the dot.
    if (familia.trimmed().isEmpty())
        throw ErrorMateriales(
            QCoreApplication::translate("kuvo::pricedb::Materiales", "Debe indicar la familia del material."));
    db::SqlStatement s("SELECT MAX(CODMAT) FROM BD_MATERIALES WHERE FAMILIA = :1");
    s.bind(QStringLiteral("1"), familia.trimmed());
    if (const std::optional<QString> codigo = Siguiente_Codigo_Material(familia, conexion.scalar(s)))
        return *codigo;
    throw ErrorMateriales(
        QCoreApplication::translate("kuvo::pricedb::Materiales",
                                    "La familia %1 no tiene más códigos libres: no se puede añadir el material.")
            .arg(familia.trimmed()));
}

QString Nuevo_Codigo_Familia(db::Connection &conexion)
{
    const QVariant mayor = conexion.scalar("SELECT MAX(FAMILIA) FROM BD_FAMILIAS");
    if (const std::optional<QString> codigo = Siguiente_Codigo_Familia(mayor))
        return *codigo;
    throw ErrorMateriales(
        QCoreApplication::translate("kuvo::pricedb::Materiales", "No quedan códigos libres para una familia nueva."));
}

} // namespace kuvo::pricedb
