/*
 * Helpers that save, reopen, search, lock and bind datasets so that each window need not repeat
 * the order of calls. Reopening and searching run under a QuietControls guard, so attached views
 * see just the row where the move ends. Row locks go through the connection's LockService and last
 * until the table closes, while table locks work on a ListaTablas that is gathered, locked,
 * unlocked and emptied in that order. The edit field at the end observes its dataset: row changes
 * fill the text, and typing puts the dataset in edit mode and writes the field.
 */
#include "core/datos/rutinasdatos.h"

#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace kuvo::core {
namespace {

// Keeps a dataset's views quiet while it moves, whatever happens.
struct QuietControls {
    explicit QuietControls(db::Dataset &d) : ds(d) { ds.disableControls(); }
    ~QuietControls() { ds.enableControls(); }
    db::Dataset &ds;
};

// The values follow the order of keyFields(), so a composite key gives the same lock key for the
// same row each time.
QVariantList keyValues(const db::SqlDataset &ds)
{
    QVariantList values;
    for (const QString &k : ds.keyFields())
        values << ds.field(k).value();
    return values;
}

} // namespace

void GrabarSiEditando(db::Dataset &dataset)
{
    if (dataset.isActive() && dataset.isEditing())
        dataset.post();
}

void EditarSiNavegando(db::Dataset &dataset)
{
    if (!dataset.isEditing())
        dataset.edit();
}

void ReabrirAlFinal(db::Dataset &dataset)
{
    QuietControls quiet(dataset);
    dataset.close();
    dataset.open();
    dataset.last();
}

void ReabrirEnPosicion(db::Dataset &dataset)
{
    // Taken before close(), while there is still a current row to mark.
    const db::Bookmark mark = dataset.bookmark();
    QuietControls quiet(dataset);
    try {
        dataset.close();
        dataset.open();
        if (!dataset.gotoBookmark(mark))
            dataset.first();
    } catch (const db::DbError &) {
        // A database error ends here without reaching the caller: if open() failed, the dataset is
        // left closed, so code that needs rows afterwards checks isActive().
        if (dataset.isActive())
            dataset.first();
    }
}

namespace {

bool localizar(db::Dataset &dataset, const QString &fields, const QVariantList &values)
{
    bool found = false;
    {
        // The inner block ends this guard before the message is shown, so the views are live again
        // while the user reads it.
        QuietControls quiet(dataset);
        dataset.last(); // every row is read
        dataset.first();
        found = dataset.locate(fields, values);
        // A row another workstation added after these rows were read: read them again.
        if (!found && !dataset.isEditing() && dataset.refresh()) {
            dataset.last();
            dataset.first();
            found = dataset.locate(fields, values);
        }
    }
    if (!found) // deleted meanwhile, or never there
        MostrarMensajeInfo(slKuvo("IDS_0"));
    return found;
}

} // namespace

bool LocalizarRegistro(db::Dataset &dataset, const QString &field, const QVariant &value)
{
    return localizar(dataset, field, {value});
}

bool RelocalizarRegistro(db::Dataset &dataset, const QString &field)
{
    return LocalizarRegistro(dataset, field, dataset.field(field).value());
}

bool ReleerEnRegistro(db::Dataset &dataset, const QString &field)
{
    // Copied before the refresh, which may change the current row. "A;B" gives two values in that
    // order, matching the same field list that localizar receives. During an edit neither this
    // method nor localizar rereads the rows.
    QVariantList values;
    for (const QString &f : field.split(u';'))
        values << dataset.field(f).value();
    if (!dataset.isEditing())
        dataset.refresh();
    return localizar(dataset, field, values);
}

void CopiarCampoTexto(const db::Field &target, const db::Field &source)
{
    // A source with no text leaves the target null, not holding an empty string.
    const QString text = source.asString();
    if (text.isEmpty())
        target.clear();
    else
        target.setValue(text);
}

bool HayRegistrosBloqueados(db::QueryDataset &query, const QString &sql, const QString &parameter,
                            const QVariant &value, QString *quien)
{
    if (quien)
        quien->clear();
    // Declared before the query is touched, so its destructor also closes and empties the query
    // when bind() or open() throws, or when an error is rethrown from the loop.
    struct Reset {
        db::QueryDataset &q;
        ~Reset()
        {
            q.close();
            q.setSqlText(QString());
        }
    } reset{query};
    query.close();
    query.setSqlText(sql);
    query.statement().bind(parameter, value);
    query.open();
    for (bool more = query.first() && !query.eof(); more; more = query.next() && !query.eof()) {
        try {
            // A probe: edit() fails with RecordLocked when another holds the row, and cancel()
            // leaves without writing. The answer is therefore true of this moment and reserves
            // nothing.
            query.edit(); // takes the row's lock
            query.cancel();
        } catch (const db::DbError &e) {
            if (e.kind() != db::ErrorKind::RecordLocked)
                throw;
            if (quien)
                *quien = e.detail();
            return true;
        }
    }
    return false;
}

bool BloquearRegistros(db::TableDataset &table, const QString &field, const QVariant &value)
{
    return BloquearRegistros(table, db::Criteria::equals(field, value));
}

bool BloquearRegistros(db::TableDataset &table, const QString &field, const QVariant &value, const QString &field2,
                       const QVariant &value2)
{
    return BloquearRegistros(table, db::Criteria::equals(field, value) && db::Criteria::equals(field2, value2));
}

bool BloquearRegistros(db::TableDataset &table, const db::Criteria &rows)
{
    // If an earlier call left rows of this table locked, this close releases them before the new
    // filter applies.
    table.close();
    table.setFilter(rows);
    table.open();
    if (table.isEmpty())
        return true;
    db::LockService &locks = table.connection().locks();
    const QString name = table.tableName();
    // Shared with the close handler, which is installed before the loop fills the list. If two
    // rows are locked and the third is refused, closing the table releases those two.
    auto held = std::make_shared<QStringList>();
    // The locks go when the table closes.
    auto previous = table.afterClose;
    QPointer<db::TableDataset> guard(&table);
    table.afterClose = [held, previous, name, guard](db::Dataset &d) {
        if (guard) {
            for (const QString &k : *held)
                guard->connection().locks().releaseRow(name, k);
        }
        held->clear();
        d.afterClose = previous;
        if (previous)
            previous(d);
    };
    for (bool more = table.first() && !table.eof(); more; more = table.next() && !table.eof()) {
        const QString key = db::LockService::rowKey(keyValues(table));
        // A row this workstation already holds counts as refused too. Its key never enters the
        // list, so closing this table cannot release a lock taken elsewhere in the program.
        if (locks.holdsRow(name, key) || !locks.tryLockRow(name, key)) {
            table.close();
            return false;
        }
        held->append(key);
    }
    return true;
}

bool CerrarTabla(db::Dataset &table)
{
    try {
        table.close();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Adds to whatever the list already holds and skips objects that are not tables. The list keeps
// plain pointers and owns none of the tables.
bool ReunirTablas(const QList<QObject *> &objects, ListaTablas &list)
{
    try {
        for (QObject *o : objects)
            if (auto *t = qobject_cast<db::TableDataset *>(o))
                list.append(t);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// One refusal does not stop the loop: with the second of three tables held elsewhere, the first
// and third are still locked and the result is false. The caller then unlocks the list.
bool BloquearTablas(const ListaTablas &list)
{
    if (list.isEmpty())
        return false;
    bool all = true;
    try {
        for (db::TableDataset *t : list) {
            if (!t->isActive())
                t->open();
            db::LockService &locks = t->connection().locks();
            // Asked first because a table can be locked more than once, and each extra lock would
            // need its own release.
            if (!locks.holdsTable(t->tableName()))
                locks.tryLockTable(t->tableName()); // held by another: it stays unlocked
            all = locks.holdsTable(t->tableName()) && all;
        }
    } catch (const std::exception &) {
        return false;
    }
    return all;
}

bool DesbloquearTablas(const ListaTablas &list)
{
    if (list.isEmpty())
        return false;
    try {
        for (db::TableDataset *t : list) {
            if (t->isActive())
                t->connection().locks().releaseTable(t->tableName());
            t->close();
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Empties just the list; the tables stay open and locked unless DesbloquearTablas ran before.
bool VaciarListaTablas(ListaTablas &list)
{
    list.clear();
    return true;
}

bool EjecutarConTablaLiberada(const ListaTablas &list, const db::SqlStatement &statement, const QString &table)
{
    if (list.isEmpty())
        return false;
    try {
        for (db::TableDataset *t : list) {
            // Compared in upper case, so "Proyect" finds "PROYECT".
            if (t->tableName().toUpper() != table.toUpper())
                continue;
            db::LockService &locks = t->connection().locks();
            locks.releaseTable(t->tableName());
            if (locks.holdsTable(t->tableName()))
                return true; // locked more than once: the statement waits for the last release
            t->connection().execute(statement);
            locks.tryLockTable(t->tableName());
            return true;
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

namespace {

// An edit that follows the dataset's current row and writes what is typed into its field.
class CampoEdicion : public QLineEdit, public db::DatasetObserver {
public:
    CampoEdicion(QWidget *parent, db::Dataset &dataset, QString field)
        : QLineEdit(parent), m_ds(&dataset), m_field(std::move(field))
    {
        dataset.addObserver(this);
        load();
        // textEdited fires for the user's typing but not for setText(), so load() can fill the
        // edit without putting the dataset in edit mode.
        connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (!m_ds)
                return;
            EditarSiNavegando(*m_ds);
            m_ds->field(m_field).setValue(text);
        });
    }
    ~CampoEdicion() override
    {
        if (m_ds)
            m_ds->removeObserver(this);
    }

    void datasetReset(db::Dataset &) override { load(); }
    void currentRowChanged(db::Dataset &, int) override { load(); }
    void rowChanged(db::Dataset &, int) override { load(); }
    void datasetDestroyed(db::Dataset &) override { m_ds = nullptr; }

private:
    void load()
    {
        if (!m_ds || !m_ds->isActive() || m_ds->fieldIndex(m_field) < 0)
            return;
        const db::Field f = m_ds->field(m_field);
        int size = f.def().size;
        // The field gives no size of its own: the column declared in the schema for the dataset's
        // update table supplies it, and without one the length stays as it was.
        if (size <= 0)
            if (auto *sql = qobject_cast<db::SqlDataset *>(m_ds))
                if (const db::TableDecl *t = db::SchemaRegistry::instance().table(sql->updateTable()))
                    if (const db::ColumnDecl *c = t->column(m_field))
                        size = c->size;
        if (size > 0)
            setMaxLength(size);
        // The field drops trailing blanks: a blank just typed stays in the edit.
        QString typed = text();
        // Typing "Casa " stores "Casa"; the trimmed text equals the field, so setText() is
        // skipped. Otherwise the blank would vanish at once and a second word could not be typed.
        while (!typed.isEmpty() && typed.back().isSpace())
            typed.chop(1);
        if (typed != f.asString())
            setText(f.asString());
    }

    db::Dataset *m_ds;
    QString m_field;
};

} // namespace

QLineEdit *AnadirCampoEdicion(QWidget *form, int left, int top, int width, int height, db::Dataset &dataset,
                              const QString &fieldName)
{
    auto *edit = new CampoEdicion(form, dataset, fieldName);
    edit->setObjectName(QStringLiteral("Campo") + fieldName);
    edit->setGeometry(left, top, width, height);
    return edit;
}

} // namespace kuvo::core
