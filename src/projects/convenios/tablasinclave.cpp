/*
 * Reads and writes a table that has no key by taking all its writable columns as the identity of a
 * row. The condition that finds a row comes from coincidencia, and both the update and the delete
 * count its matches first, inside their transaction, to notice a row that has gone and to handle
 * duplicates. The row lock is keyed by the same stored values: lockForEdit takes it, unlockEdit or
 * the destructor gives it back, and a delete takes its own unless the edit already holds it. Names
 * go into the SQL as text, while values are bound.
 */
#include "projects/convenios/tablasinclave.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"

namespace kuvo::projects {
namespace {

bool esNulo(const QVariant &v)
{
    // In Qt 6 a QVariant holding a null QString does not count as null itself, hence the second
    // test.
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}

bool esTexto(db::FieldType tipo)
{
    return tipo == db::FieldType::String || tipo == db::FieldType::Memo;
}

} // namespace

TablaSinClave::TablaSinClave(db::Connection &connection, const QString &tabla, QObject *parent)
    : db::SqlDataset(connection, parent)
{
    // The list of key columns is empty, which is why this class writes its own updates and
    // deletes.
    setUpdateTarget(tabla, {});
}

TablaSinClave *TablaSinClave::DelPrograma(const QString &tabla, QObject *parent)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return new TablaSinClave(dm->dbKuvoConst2(), tabla, parent);
}

TablaSinClave::~TablaSinClave()
{
    // A dataset destroyed in the middle of an edit would otherwise leave its row locked.
    unlockEdit();
}

void TablaSinClave::setCondicion(const QString &columna, const QVariant &valor)
{
    // The name is joined to the SQL text and cannot be bound, so only a plain identifier is
    // accepted.
    if (!columna.isEmpty() && !db::isPlainIdentifier(columna))
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Not a column name: %1").arg(columna));
    m_columna = columna;
    m_valor = columna.isEmpty() ? QVariant() : valor;
}

void TablaSinClave::setOrden(const QString &columnas)
{
    // Built apart and assigned at the end, so a bad name leaves the previous order in place.
    // "PROVINCIA; CONVENIO" gives two columns, without the space.
    QStringList orden;
    for (const QString &c : columnas.split(u';', Qt::SkipEmptyParts)) {
        if (!db::isPlainIdentifier(c.trimmed()))
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Not a column name: %1").arg(c));
        orden << c.trimmed();
    }
    m_orden = orden;
}

db::SqlStatement TablaSinClave::selectStatement() const
{
    QString sql = QStringLiteral("SELECT * FROM ") + updateTable();
    if (!m_columna.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_columna + QStringLiteral(" = :valor");
    if (!m_orden.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_orden.join(QStringLiteral(", "));
    db::SqlStatement s(sql);
    // A null value lists no rows, because in SQL a comparison with NULL is not true.
    if (!m_columna.isEmpty())
        s.bind(QStringLiteral("valor"), m_valor);
    return s;
}

std::vector<int> TablaSinClave::columnas() const
{
    std::vector<int> c;
    // The results are field positions, which index the row arrays directly; fields that are not
    // writable take no part in matching, inserting or locking.
    for (int i = 0; i < dataFieldCount(); ++i)
        if (fieldDef(i).writable)
            c.push_back(i);
    return c;
}

db::SqlStatement TablaSinClave::coincidencia(const QString &inicio, const QVariant *fila) const
{
    QString sql = inicio + QStringLiteral(" WHERE ");
    QVariantList valores;
    bool primera = true;
    for (int i : columnas()) {
        const db::FieldDef &d = fieldDef(i);
        const QVariant v = db::values::normalise(fila[i], d.type);
        if (!primera)
            sql += QStringLiteral(" AND ");
        primera = false;
        // Numbered by the values gathered so far, not by column, because IS NULL uses no
        // parameter. For a text "A", a null number and a 3 the condition uses :w0, then IS NULL,
        // then :w1.
        const QString p = QStringLiteral(":w") + QString::number(valores.size());
        // An empty text may come back as null on one engine and as '' on the other.
        if (esTexto(d.type)) {
            sql += QStringLiteral("COALESCE(") + d.name + QStringLiteral(", '') = ") + p;
            valores << (esNulo(v) ? QVariant(QStringLiteral("")) : v);
        } else if (esNulo(v)) {
            sql += d.name + QStringLiteral(" IS NULL");
            continue;
        } else {
            sql += d.name + QStringLiteral(" = ") + p;
            valores << v;
        }
    }
    db::SqlStatement s(sql);
    for (qsizetype n = 0; n < valores.size(); ++n)
        s.bind(QStringLiteral("w") + QString::number(n), valores[n]);
    return s;
}

int TablaSinClave::filasIguales(const QVariant *fila)
{
    // A stored row that differs in one column no longer matches, so a change by someone else shows
    // up as zero, just like a deletion.
    const int n = connection()
                      .scalar(coincidencia(QStringLiteral("SELECT COUNT(*) FROM ") + updateTable(), fila))
                      .toInt();
    if (n == 0)
        throw db::DbError(db::ErrorKind::Other,
                          tr("Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista."));
    return n;
}

void TablaSinClave::insertarFila(const QVariant *fila, int veces)
{
    QString nombres, marcas;
    db::SqlStatement s;
    QVariantList valores;
    for (int i : columnas()) {
        if (!valores.isEmpty()) {
            nombres += QStringLiteral(", ");
            marcas += QStringLiteral(", ");
        }
        nombres += fieldDef(i).name;
        marcas += QStringLiteral(":v") + QString::number(valores.size());
        valores << db::values::normalise(fila[i], fieldDef(i).type);
    }
    s.setText(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(updateTable(), nombres, marcas));
    for (qsizetype n = 0; n < valores.size(); ++n)
        s.bind(QStringLiteral("v") + QString::number(n), valores[n]);
    // The bound statement is executed again for each copy; with zero copies nothing is written.
    for (int k = 0; k < veces; ++k)
        connection().execute(s);
}

QString TablaSinClave::claveBloqueo(const QVariant *fila) const
{
    QVariantList clave;
    for (int i : columnas()) {
        const QVariant v = db::values::normalise(fila[i], fieldDef(i).type);
        // Nulls and Money are turned into strings before the key is built. Identical rows get the
        // same key, so locking one locks its duplicates too.
        if (esNulo(v))
            clave << QString();
        else if (v.metaType() == QMetaType::fromType<Money>())
            clave << v.value<Money>().toString();
        else
            clave << v;
    }
    return db::LockService::rowKey(clave);
}

void TablaSinClave::lockForEdit(const QVariant *row)
{
    const QString clave = claveBloqueo(row);
    if (!connection().locks().tryLockRow(updateTable(), clave))
        throw db::DbError(db::ErrorKind::RecordLocked, QStringLiteral("The record is being modified by another user."));
    // Kept because the row's values may change during the edit, and the release needs the key that
    // was locked.
    m_claveBloqueo = clave;
    m_bloqueada = true;
}

void TablaSinClave::unlockEdit()
{
    if (!m_bloqueada)
        return;
    // Cleared before the release, so a failed release or a closed connection is not tried again.
    m_bloqueada = false;
    if (!connection().isOpen())
        return;
    try {
        connection().locks().releaseRow(updateTable(), m_claveBloqueo);
    } catch (const db::DbError &) {
        // a lost connection has dropped its locks already
    }
}

void TablaSinClave::writeUpdate(const QVariant *old, const QVariant *values, const std::vector<char> &changed)
{
    std::vector<int> cambiadas;
    for (int i : columnas())
        if (changed[static_cast<std::size_t>(i)])
            cambiadas.push_back(i);
    if (cambiadas.empty())
        return;
    if (connection().engine() == db::Engine::SQLite)
        finishLazyReads(connection());
    db::Transaction t(connection());
    const int iguales = filasIguales(old);
    // The usual case: one match, so the row can be updated in place and only the changed columns
    // are set.
    if (iguales == 1) {
        QString sets;
        for (std::size_t j = 0; j < cambiadas.size(); ++j)
            sets += (j ? QStringLiteral(", ") : QString()) + fieldDef(cambiadas[j]).name + QStringLiteral(" = :s")
                    + QString::number(j);
        // The condition arrives with its :w values bound; the new values use :s names, so the two
        // sets do not collide.
        db::SqlStatement s = coincidencia(QStringLiteral("UPDATE ") + updateTable() + QStringLiteral(" SET ") + sets, old);
        for (std::size_t j = 0; j < cambiadas.size(); ++j)
            s.bind(QStringLiteral("s") + QString::number(j),
                   db::values::normalise(values[cambiadas[j]], fieldDef(cambiadas[j]).type));
        if (connection().execute(s) != 1)
            throw db::DbError(db::ErrorKind::Other,
                              tr("Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista."));
    } else {
        // Identical rows cannot be told apart: all go and all but this one come back.
        connection().execute(coincidencia(QStringLiteral("DELETE FROM ") + updateTable(), old));
        // With three identical rows, three are deleted, two come back with the old values and one
        // with the new ones. The shared transaction keeps a failure halfway from losing them.
        insertarFila(old, iguales - 1);
        insertarFila(values, 1);
    }
    t.commit();
}

void TablaSinClave::writeDelete(const QVariant *row)
{
    if (connection().engine() == db::Engine::SQLite)
        finishLazyReads(connection());
    const QString clave = claveBloqueo(row);
    db::LockService &bloqueos = connection().locks();
    // If the edit in progress already locked this very row, its lock is used and left for
    // unlockEdit to release; only a lock taken here is released here.
    const bool propia = m_bloqueada && m_claveBloqueo == clave;
    if (!propia && !bloqueos.tryLockRow(updateTable(), clave))
        throw db::DbError(db::ErrorKind::RecordLocked, QStringLiteral("The record is being modified by another user."));
    // Declared before the transaction, so it is destroyed after it and the row stays locked until
    // the deletion is committed or undone. It keeps references, which is why the key has to be a
    // local that outlives it.
    struct Soltar {
        db::LockService &l;
        const QString &t, &k;
        bool soltar;
        ~Soltar()
        {
            if (soltar)
                l.releaseRow(t, k);
        }
    } soltar{bloqueos, updateTable(), clave, !propia};
    db::Transaction t(connection());
    const int iguales = filasIguales(row);
    connection().execute(coincidencia(QStringLiteral("DELETE FROM ") + updateTable(), row));
    // Puts back the other duplicates: of three equal rows two return, and for a single row nothing
    // is inserted.
    insertarFila(row, iguales - 1);
    t.commit();
}

} // namespace kuvo::projects
