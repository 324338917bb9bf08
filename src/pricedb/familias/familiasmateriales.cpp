/*
 * Proposes names for families of materials and labour, renames, adds and deletes them, and deletes
 * user materials, all straight through SQL. Functions that serve both family tables take the
 * table, name column and width from familias(), so one SQL template fits both. Each write runs in
 * its own transaction and commits only once its outcome is known; the refusals return before the
 * commit. Renaming and deleting report those refusals as enum values, so the caller chooses the
 * message.
 */
#include "pricedb/familias/familiasmateriales.h"

#include "platform/db/connection.h"
#include "platform/db/textsearch.h"
#include "platform/db/transaction.h"
#include "pricedb/materiales/ficherosexternos.h"

#include <QFile>
#include <QSqlQuery>

#include <algorithm>

namespace kuvo::pricedb {
namespace {

// Each family table: its name column and width, and the table whose rows carry its families.
struct Familias {
    QString tabla;
    QString nombre;
    // In QString characters: a new name is cut to it before it is compared and stored.
    int ancho;
    // A family with a row here must not be deleted.
    QString usos;
};
// The two descriptions are static, so the reference returned stays valid for the whole run.
const Familias &familias(TablaFamilias tabla)
{
    static const Familias materiales{QStringLiteral("BD_FAMILIAS"), QStringLiteral("DESC_FAMILIA"), 30,
                                     QStringLiteral("BD_MATERIALES")};
    static const Familias manoObra{QStringLiteral("BD_FAMILIASMO"), QStringLiteral("DESCRIPCION"), 100,
                                   QStringLiteral("BD_MANOOBRA")};
    return tabla == TablaFamilias::Materiales ? materiales : manoObra;
}
// A labour family is a number; a materials family a code.
QVariant valorFamilia(TablaFamilias tabla, const QString &codigo)
{
    return tabla == TablaFamilias::Materiales ? QVariant(codigo) : QVariant(codigo.toInt());
}
// Past this a suffix is no counter anyone made, and adding one to it could overflow.
constexpr qlonglong MayorSufijo = 1'000'000'000'000LL;

// A name that is the base followed by a number gives that number; any other gives 1.
qlonglong sufijo(const QString &resto)
{
    // The blank between base and number goes here: " 9" gives 9.
    const QString t = resto.trimmed();
    // Only the digits 0 to 9 count, so "-3" or "3 bis" gives 1, like a name with nothing after the
    // base.
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 1;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    // A number too long for qlonglong leaves ok false and gives 1 too.
    return ok && n < MayorSufijo ? n : 1;
}

} // namespace

// With base "Nueva Familia" and the names "Nueva Familia", "NUEVA FAMILIA 9" and "Nueva Familia
// 10", the suffixes are 1, 9 and 10, so the result is "Nueva Familia 11".
QString Siguiente_Nombre_Familia(const QString &base, const QStringList &nombres)
{
    const QString prefijo = db::upperAsDatabase(base);
    bool alguno = false;
    qlonglong mayor = 0;
    for (const QString &nombre : nombres) {
        const QString n = db::upperAsDatabase(nombre);
        if (!n.startsWith(prefijo))
            continue;
        alguno = true;
        // Both strings are already in upper case, so the length of the upper-case prefix is the
        // right place to cut, even where a change of case alters the length.
        mayor = std::max(mayor, sufijo(n.mid(prefijo.size())));
    }
    return alguno ? base + u' ' + QString::number(mayor + 1) : base;
}

QString Nombre_Nueva_Familia(db::Connection &conexion, TablaFamilias tabla, const QString &base)
{
    // The LIKE only narrows the rows read; Siguiente_Nombre_Familia compares the prefix again. The
    // name is a proposal and reserves nothing in the table.
    db::SqlStatement s(tabla == TablaFamilias::Materiales
                           ? "SELECT DESC_FAMILIA FROM BD_FAMILIAS WHERE UPPER(DESC_FAMILIA) LIKE :p ESCAPE '\\'"
                           : "SELECT DESCRIPCION FROM BD_FAMILIASMO WHERE UPPER(DESCRIPCION) LIKE :p ESCAPE '\\'");
    QSqlQuery q = conexion.exec(s.bind(QStringLiteral("p"), db::prefixPattern(base)));
    QStringList nombres;
    while (q.next())
        nombres << q.value(0).toString();
    return Siguiente_Nombre_Familia(base, nombres);
}

RenombradoFamilia Renombrar_Familia(db::Connection &conexion, const QString &familia, const QString &nombre,
                                    TablaFamilias tabla)
{
    const Familias &f = familias(tabla);
    // Trimmed again after the cut, because the cut can fall just after a blank and leave it at the
    // end.
    const QString nuevo = nombre.trimmed().left(f.ancho).trimmed();
    if (nuevo.isEmpty())
        return RenombradoFamilia::SinNombre;
    const QString codigo = familia.trimmed();
    db::Transaction t(conexion);
    QSqlQuery q = conexion.exec(
        db::SqlStatement(QStringLiteral("SELECT FAMILIA FROM %1 WHERE %2 = :n").arg(f.tabla, f.nombre))
            .bind(QStringLiteral("n"), nuevo));
    int filas = 0;
    bool otra = false;
    while (q.next()) {
        ++filas;
        otra = otra || q.value(0).toString().trimmed() != codigo;
    }
    // A single row that is the family itself passes, which lets it keep its own name. Two rows
    // with the name are refused even when one of them is its own.
    if (filas > 1 || otra)
        return RenombradoFamilia::Repetido;
    const int cambiadas = conexion.executeGuarded(
        db::SqlStatement(QStringLiteral("UPDATE %1 SET %2 = :n WHERE FAMILIA = :f").arg(f.tabla, f.nombre))
            .bind(QStringLiteral("n"), nuevo)
            .bind(QStringLiteral("f"), valorFamilia(tabla, codigo)));
    // No row carries that code, so there is nothing to commit.
    if (cambiadas == 0)
        return RenombradoFamilia::NoLocalizada;
    t.commit();
    return RenombradoFamilia::Hecho;
}

EliminacionFamilia Eliminar_Familia(db::Connection &conexion, const QString &familia, TablaFamilias tabla)
{
    const Familias &f = familias(tabla);
    const QVariant codigo = valorFamilia(tabla, familia.trimmed());
    db::Transaction t(conexion);
    const int borradas = conexion.executeGuarded(
        db::SqlStatement(QStringLiteral("DELETE FROM %1 WHERE FAMILIA = :f "
                                        "AND NOT EXISTS (SELECT 1 FROM %2 WHERE FAMILIA = :f)")
                             .arg(f.tabla, f.usos))
            .bind(QStringLiteral("f"), codigo));
    if (borradas > 0) {
        t.commit();
        return EliminacionFamilia::Eliminada;
    }
    // Nothing was deleted, either because the family is in use or because it does not exist; the
    // count tells which.
    const int existe = conexion
                           .scalar(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FAMILIA = :f").arg(f.tabla))
                                       .bind(QStringLiteral("f"), codigo))
                           .toInt();
    return existe > 0 ? EliminacionFamilia::EnUso : EliminacionFamilia::NoLocalizada;
}

int Insertar_Familia_ManoObra(db::Connection &conexion, const QString &descripcion)
{
    db::Transaction t(conexion);
    const QVariant mayor = conexion.scalar("SELECT MAX(FAMILIA) FROM BD_FAMILIASMO");
    // MAX over an empty table is NULL, hence the 1. Deleting the highest family frees its number:
    // with 1 to 7, once 7 is gone the next is 7 again.
    const int familia = mayor.isNull() ? 1 : mayor.toInt() + 1;
    conexion.execute(db::SqlStatement("INSERT INTO BD_FAMILIASMO (FAMILIA, DESCRIPCION) VALUES (:f, :d)")
                         .bind(QStringLiteral("f"), familia)
                         .bind(QStringLiteral("d"), descripcion.trimmed()));
    t.commit();
    return familia;
}

bool Eliminar_Material_Usuario(db::Connection &conexion, int numMaterial)
{
    // Declared outside the block because the picture is removed after the transaction has ended.
    QString codmat;
    {
        db::Transaction t(conexion);
        QSqlQuery q = conexion.exec(
            db::SqlStatement("SELECT BDMAT, CODMAT FROM BD_MATERIALES WHERE NUM_MATERIAL = :n AND ESMANUAL = TRUE")
                .bind(QStringLiteral("n"), numMaterial));
        if (!q.next())
            return false;
        const int bdmat = q.value(0).toInt();
        codmat = q.value(1).toString().trimmed();
        // Releases the result set before the deletes run on the same connection.
        q.finish();
        // The references are found by BDMAT and CODMAT, not by NUM_MATERIAL, so both are read from
        // the material before its row goes.
        conexion.executeGuarded(db::SqlStatement("DELETE FROM BD_MATREFPROV WHERE BDMAT = :b AND CODMAT = :c")
                                    .bind(QStringLiteral("b"), bdmat)
                                    .bind(QStringLiteral("c"), codmat));
        conexion.executeGuarded(
            db::SqlStatement("DELETE FROM BD_MATERIALES WHERE NUM_MATERIAL = :n AND ESMANUAL = TRUE")
                .bind(QStringLiteral("n"), numMaterial));
        t.commit();
    }
    // Done after the commit: a file cannot be rolled back, so a failed delete must leave the
    // picture in place. A material with no code has no file removed.
    if (const QString foto = Ruta_Imagen_Material(codmat); !codmat.isEmpty() && !foto.isEmpty())
        QFile::remove(foto);
    return true;
}

} // namespace kuvo::pricedb
