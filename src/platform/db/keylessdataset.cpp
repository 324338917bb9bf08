#include "platform/db/keylessdataset.h"

#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"

namespace kuvo::db {
namespace {

bool isNull(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}

bool isText(FieldType type)
{
    return type == FieldType::String || type == FieldType::Memo;
}

QStringList columnList(const QString &names)
{
    QStringList out;
    for (const QString &c : names.split(u';', Qt::SkipEmptyParts)) {
        if (!isPlainIdentifier(c.trimmed()))
            throw DbError(ErrorKind::Other, QStringLiteral("Not a column name: %1").arg(c));
        out << c.trimmed();
    }
    return out;
}

void addEquals(QStringList &where, SqlStatement &s, const QStringList &columns, const QVariantList &values,
               const char *prefix)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString p = QLatin1String(prefix) + QString::number(i);
        where << columns[i] + QStringLiteral(" = :") + p;
        s.bind(p, values.value(i));
    }
}

} // namespace

KeylessDataset::KeylessDataset(Connection &connection, const QString &table, QObject *parent)
    : SqlDataset(connection, parent)
{
    setUpdateTarget(table, {});
}

KeylessDataset::~KeylessDataset()
{
    unlockEdit();
}

void KeylessDataset::setCondition(const QString &columns, const QVariantList &values)
{
    const QStringList c = columnList(columns);
    if (c.size() != values.size() && !c.isEmpty())
        throw DbError(ErrorKind::Other, QStringLiteral("A condition gives one value for each column."));
    m_columns = c;
    m_values = c.isEmpty() ? QVariantList() : values;
}

void KeylessDataset::setOrder(const QString &columns)
{
    m_order = columnList(columns);
}

void KeylessDataset::setMasterValues(const QStringList &detailNames, const QVariantList &values)
{
    m_linkColumns = columnList(detailNames.join(u';'));
    m_linkValues = values;
}

SqlStatement KeylessDataset::selectStatement() const
{
    QString lista = QStringLiteral("*");
    if (hasColumnSources()) {
        const TableDecl *decl = SchemaRegistry::instance().table(updateTable());
        if (!decl)
            throw DbError(ErrorKind::Other,
                          QStringLiteral("The table %1 is not declared: its columns have no sources.").arg(updateTable()));
        QStringList items;
        for (const ColumnDecl &c : decl->columns)
            items << selectItem(c.name);
        lista = items.join(QStringLiteral(", "));
    }
    QString sql = QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ") + updateTable();
    SqlStatement s;
    QStringList where;
    addEquals(where, s, m_columns, m_values, "c");
    addEquals(where, s, m_linkColumns, m_linkValues, "m");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!m_order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_order.join(QStringLiteral(", "));
    s.setText(sql);
    return s;
}

std::vector<int> KeylessDataset::columns() const
{
    std::vector<int> c;
    for (int i = 0; i < dataFieldCount(); ++i)
        if (fieldDef(i).writable)
            c.push_back(i);
    return c;
}

SqlStatement KeylessDataset::matching(const QString &head, const QVariant *row) const
{
    QString sql = head + QStringLiteral(" WHERE ");
    QVariantList values;
    bool first = true;
    for (int i : columns()) {
        const FieldDef &d = fieldDef(i);
        const QVariant v = values::normalise(row[i], d.type);
        if (!first)
            sql += QStringLiteral(" AND ");
        first = false;
        const QString p = QStringLiteral(":w") + QString::number(values.size());
        // An empty text may come back as null on one engine and as '' on the other, and text is
        // read without the trailing blanks a statement may have stored.
        if (isText(d.type)) {
            sql += QStringLiteral("RTRIM(COALESCE(") + d.name + QStringLiteral(", '')) = ") + p;
            values << (isNull(v) ? QVariant(QStringLiteral("")) : v);
        } else if (isNull(v)) {
            sql += d.name + QStringLiteral(" IS NULL");
            continue;
        } else if (d.type == FieldType::Money) {
            // Read to four decimals, whatever a statement may have stored (SQLite keeps a double).
            sql += QStringLiteral("ROUND_EVEN(") + d.name + QStringLiteral(", 4) = ") + p;
            values << v;
        } else {
            sql += d.name + QStringLiteral(" = ") + p;
            values << v;
        }
    }
    SqlStatement s(sql);
    for (qsizetype n = 0; n < values.size(); ++n)
        s.bind(QStringLiteral("w") + QString::number(n), values[n]);
    return s;
}

int KeylessDataset::identicalRows(const QVariant *row)
{
    const int n = connection().scalar(matching(QStringLiteral("SELECT COUNT(*) FROM ") + updateTable(), row)).toInt();
    if (n == 0)
        throw DbError(ErrorKind::RowChanged, tr("Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista."));
    return n;
}

void KeylessDataset::insertRow(const QVariant *row, int times)
{
    // A column read from elsewhere would come back without its stored value.
    if (hasColumnSources())
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Rows of %1 alike but for a column read from elsewhere cannot be told apart.")
                          .arg(updateTable()));
    QString names, marks;
    SqlStatement s;
    QVariantList values;
    for (int i : columns()) {
        if (!values.isEmpty()) {
            names += QStringLiteral(", ");
            marks += QStringLiteral(", ");
        }
        names += fieldDef(i).name;
        marks += QStringLiteral(":v") + QString::number(values.size());
        values << values::normalise(row[i], fieldDef(i).type);
    }
    s.setText(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(updateTable(), names, marks));
    for (qsizetype n = 0; n < values.size(); ++n)
        s.bind(QStringLiteral("v") + QString::number(n), values[n]);
    for (int k = 0; k < times; ++k)
        connection().execute(s);
}

QString KeylessDataset::lockKeyOf(const QVariant *row) const
{
    QVariantList key;
    for (int i : columns()) {
        const QVariant v = values::normalise(row[i], fieldDef(i).type);
        if (isNull(v))
            key << QString();
        else if (v.metaType() == QMetaType::fromType<Money>())
            key << v.value<Money>().toString();
        else
            key << v;
    }
    return LockService::rowKey(key);
}

void KeylessDataset::lockForEdit(const QVariant *row)
{
    const QString key = lockKeyOf(row);
    if (!connection().locks().tryLockRow(updateTable(), key))
        throw DbError(ErrorKind::RecordLocked, QStringLiteral("The record is being modified by another user."));
    m_lockKey = key;
    m_locked = true;
}

void KeylessDataset::unlockEdit()
{
    if (!m_locked)
        return;
    m_locked = false;
    if (!connection().isOpen())
        return;
    try {
        connection().locks().releaseRow(updateTable(), m_lockKey);
    } catch (const DbError &) {
        // a lost connection has dropped its locks already
    }
}

void KeylessDataset::writeUpdate(const QVariant *old, const QVariant *values, const std::vector<char> &changed)
{
    std::vector<int> changedColumns;
    for (int i : columns())
        if (changed[static_cast<std::size_t>(i)])
            changedColumns.push_back(i);
    if (changedColumns.empty())
        return;
    if (connection().engine() == Engine::SQLite)
        finishLazyReads(connection());
    Transaction t(connection());
    const int identical = identicalRows(old);
    if (identical == 1) {
        QString sets;
        for (std::size_t j = 0; j < changedColumns.size(); ++j)
            sets += (j ? QStringLiteral(", ") : QString()) + fieldDef(changedColumns[j]).name + QStringLiteral(" = :s")
                    + QString::number(j);
        SqlStatement s = matching(QStringLiteral("UPDATE ") + updateTable() + QStringLiteral(" SET ") + sets, old);
        for (std::size_t j = 0; j < changedColumns.size(); ++j)
            s.bind(QStringLiteral("s") + QString::number(j),
                   values::normalise(values[changedColumns[j]], fieldDef(changedColumns[j]).type));
        if (connection().execute(s) != 1)
            throw DbError(ErrorKind::RowChanged,
                          tr("Otro usuario ha modificado o eliminado este registro. Vuelva a abrir la lista."));
    } else {
        // Identical rows cannot be told apart: all go and all but this one come back.
        connection().execute(matching(QStringLiteral("DELETE FROM ") + updateTable(), old));
        insertRow(old, identical - 1);
        insertRow(values, 1);
    }
    t.commit();
}

void KeylessDataset::writeDelete(const QVariant *row)
{
    if (connection().engine() == Engine::SQLite)
        finishLazyReads(connection());
    const QString key = lockKeyOf(row);
    LockService &locks = connection().locks();
    const bool own = m_locked && m_lockKey == key;
    if (!own && !locks.tryLockRow(updateTable(), key))
        throw DbError(ErrorKind::RecordLocked, QStringLiteral("The record is being modified by another user."));
    struct Release {
        LockService &l;
        const QString &t, &k;
        bool release;
        ~Release()
        {
            if (release)
                l.releaseRow(t, k);
        }
    } release{locks, updateTable(), key, !own};
    Transaction t(connection());
    const int identical = identicalRows(row);
    connection().execute(matching(QStringLiteral("DELETE FROM ") + updateTable(), row));
    insertRow(row, identical - 1);
    t.commit();
}

} // namespace kuvo::db
