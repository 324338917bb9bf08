// Project data copies of the core data module.
#include "core/lineas/tdbkuvocopias.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"

namespace kuvo::core {
namespace {

// Both names are kept in upper case because esColumna raises only the declared column's name
// before comparing.
const QString kIdProyecto = QStringLiteral("IDPROYECT");
const QString kCodProyecto = QStringLiteral("CODPROY");

bool esColumna(const db::ColumnDecl &c, const QString &upperName) { return c.name.toUpper() == upperName; }

// INSERT INTO t (every declared column) SELECT the same columns, the project and its code
// replaced, FROM t WHERE IDPROYECT = :desde. Names come from the schema registry only.
db::SqlStatement sentenciaCopia(const QString &tabla, int desde, int hasta, const QString &codigo)
{
    const db::TableDecl *decl = db::SchemaRegistry::instance().table(tabla);
    if (!decl)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Not a declared table: ") + tabla);
    const db::ColumnDecl *id = decl->column(kIdProyecto);
    if (!id)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("The table has no project column: ") + decl->name);

    // The two lists grow in step, one entry per declared column, so each value lands in the column
    // of the same position.
    QStringList columnas, valores;
    for (const db::ColumnDecl &c : decl->columns) {
        columnas << c.name;
        if (esColumna(c, kIdProyecto)) {
            // A bare parameter in a select list has no column beside it to take a type from, so
            // the cast states it.
            valores << QStringLiteral("CAST(:hasta AS INTEGER)");
        } else if (!codigo.isEmpty() && esColumna(c, kCodProyecto)) {
            // An explicit cast would cut a long code on PostgreSQL: refuse it instead.
            if (c.size > 0 && codigo.size() > c.size)
                throw db::DbError(db::ErrorKind::Other, QStringLiteral("The project code is longer than %1 characters.").arg(c.size));
            valores << QStringLiteral("CAST(:codigo AS %1)").arg(db::sqlType(c, false));
        } else {
            valores << c.name;
        }
    }
    // With columns IDPROYECT, CODPROY and TEXTO and a code given, the select list becomes
    // CAST(:hasta AS INTEGER), CAST(:codigo AS …), TEXTO. The four arguments go in with one arg
    // call, so text already inserted is not searched again for place marks.
    db::SqlStatement s(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = :desde")
                           .arg(decl->name, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), id->name));
    s.bind(QStringLiteral("desde"), desde);
    s.bind(QStringLiteral("hasta"), hasta);
    // The text holds :codigo only when a code was given and the table has CODPROY, hence the
    // conditional binding.
    s.bindIfPresent(QStringLiteral("codigo"), codigo);
    return s;
}

} // namespace

void Ejecutar_BORRAR(TDBKUVO &dm, const db::SqlStatement &statement, int idProyect)
{
    // Binding changes the statement, so the caller's constant one is copied first. Any parameter
    // after the first must already carry its value.
    db::SqlStatement s = statement;
    const QStringList names = s.paramNames();
    if (names.isEmpty())
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("The deletion has no parameter for the project."));
    s.bind(names.first(), idProyect);
    db::Transaction tx(dm.dbKuvoConst2());
    dm.dbKuvoConst2().executeGuarded(s);
    tx.commit();
}

int Copiar_Datos_Proyecto(TDBKUVO &dm, int desde, int hasta, const QString &tabla)
{
    // The empty code makes CODPROY be copied like an ordinary column.
    return Copiar_Datos_Proyecto_Codigo(dm, desde, hasta, QString(), tabla);
}

int Copiar_Datos_Proyecto_Codigo(TDBKUVO &dm, int desde, int hasta, const QString &codigo, const QString &tabla)
{
    return Copiar_Datos_Proyecto_Tablas(dm, desde, hasta, codigo, QStringList{tabla});
}

int Copiar_Datos_Proyecto_Tablas(TDBKUVO &dm, int desde, int hasta, const QString &codigo, const QStringList &tablas)
{
    db::Connection &c = dm.dbKuvoConst2();
    // One transaction spans the whole loop. Each statement is built just before it runs, so an
    // undeclared third table throws after two tables were inserted; the commit is then skipped and
    // those rows do not stay.
    db::Transaction tx(c);
    int filas = 0;
    for (const QString &tabla : tablas)
        filas += c.execute(sentenciaCopia(tabla, desde, hasta, codigo));
    tx.commit();
    return filas;
}

} // namespace kuvo::core
