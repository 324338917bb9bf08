/*
 * Stores one table's rows in a SQLite file of its own and reads them back under strict checks.
 * Escritor creates the file and its table, takes rows one by one inside a single transaction and
 * makes them count only in cerrar. Lector examines the header, the schema and the integrity of a
 * file in its constructor, and then siguiente hands out the rows, checking each value against its
 * declared column. Both sides build on the same column list: sqlCreacion gives the statement the
 * writer runs and the text the reader expects to find, and valueAt undoes what bindValue did.
 */
#include "projects/copias/copiatabla.h"

#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/money.h"
#include "projects/copias/copiaformato.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringDecoder>

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>
#include <new>

namespace kuvo::projects {
namespace {

using db::ColumnType;

// Shared by bindValue and valueAt: a change here makes the timestamps of existing copies
// unreadable.
const QString FormatoHora = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// Money, dates and timestamps fall to TEXT along with the texts, so money keeps its decimal digits
// instead of being rounded to a binary REAL. These words end up in the CREATE TABLE text that
// Lector compares letter by letter, so changing one makes existing copies be refused.
const char *tipoAlmacenado(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer:
    case ColumnType::SmallInt:
    case ColumnType::Boolean: return "INTEGER";
    case ColumnType::Float: return "REAL";
    case ColumnType::Blob: return "BLOB";
    default: return "TEXT";
    }
}

// SQLITE_TRANSIENT makes SQLite take its own copy, needed because the UTF-8 buffer is gone when
// this returns, before the statement is stepped.
void bindText(sqlite3_stmt *st, int at, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(st, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Writes each type in the one form valueAt accepts back. `at` counts from 1, as SQLite's
// parameters do. A null value, or a date or timestamp that is not valid, is stored as NULL.
void bindValue(sqlite3_stmt *st, int at, const db::ColumnDecl &c, const QVariant &v)
{
    namespace values = db::values;
    if (v.isNull()) {
        sqlite3_bind_null(st, at);
        return;
    }
    switch (c.type) {
    case ColumnType::Integer:
    case ColumnType::SmallInt: sqlite3_bind_int64(st, at, values::toInt64(v)); return;
    case ColumnType::Boolean: sqlite3_bind_int(st, at, values::toBool(v) ? 1 : 0); return;
    case ColumnType::Float: sqlite3_bind_double(st, at, values::toDouble(v)); return;
    case ColumnType::Money: bindText(st, at, values::toMoney(v).toString()); return;
    case ColumnType::Text:
    case ColumnType::Memo: bindText(st, at, values::toString(v)); return;
    case ColumnType::Date: {
        const QDate d = values::toDate(v);
        d.isValid() ? bindText(st, at, d.toString(Qt::ISODate)) : void(sqlite3_bind_null(st, at));
        return;
    }
    case ColumnType::Timestamp: {
        const QDateTime dt = values::toDateTime(v);
        dt.isValid() ? bindText(st, at, dt.toString(FormatoHora)) : void(sqlite3_bind_null(st, at));
        return;
    }
    case ColumnType::Blob: {
        // An empty array still has a non-null data pointer, so it is stored as a blob of length
        // zero and stays distinct from NULL.
        const QByteArray bytes = v.toByteArray();
        sqlite3_bind_blob(st, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

QString textAt(sqlite3_stmt *st, int at)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, at)), sqlite3_column_bytes(st, at));
}

// SQLite hands a text back only when it had the memory to.
const char *textoAlmacenado(sqlite3_stmt *st, int at)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, at));
    if (!p)
        throw std::bad_alloc();
    return p;
}

// Why a stored value cannot be taken.
enum class Rechazo { Ninguno, Tipo, NoFinito, Utf8 };

// The stored value as the database takes it, when it is of the column's type, finite and, as
// text, valid UTF-8 (SQLite keeps whatever bytes it is given).
Rechazo valueAt(sqlite3_stmt *st, int at, const db::ColumnDecl &c, QVariant &out)
{
    // Taken before any other column call, because SQLite leaves the reported type undefined once a
    // value has been converted.
    const int stored = sqlite3_column_type(st, at);
    if (stored == SQLITE_NULL) {
        out = QVariant();
        return Rechazo::Ninguno;
    }
    // Compares in 64 bits before narrowing to int, so a too large number is refused and not
    // wrapped: 70000 in a SmallInt column, whose top is 32767, gives Tipo.
    auto whole = [&](qint64 low, qint64 high) {
        const qint64 n = sqlite3_column_int64(st, at);
        if (stored != SQLITE_INTEGER || n < low || n > high)
            return Rechazo::Tipo;
        out = QVariant(int(n));
        return Rechazo::Ninguno;
    };
    switch (c.type) {
    case ColumnType::Integer: return whole(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case ColumnType::SmallInt: return whole(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case ColumnType::Boolean: {
        // Only 0 and 1 pass; the int that `whole` leaves in `out` is then replaced by a real bool.
        const Rechazo r = whole(0, 1);
        if (r == Rechazo::Ninguno)
            out = QVariant(out.toInt() == 1);
        return r;
    }
    case ColumnType::Float: {
        // A whole number is accepted too, since it reads as a double without trouble.
        if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER)
            return Rechazo::Tipo;
        const double d = sqlite3_column_double(st, at);
        if (!std::isfinite(d))
            return Rechazo::NoFinito;
        out = QVariant(d);
        return Rechazo::Ninguno;
    }
    case ColumnType::Blob: {
        if (stored != SQLITE_BLOB)
            return Rechazo::Tipo;
        const int n = sqlite3_column_bytes(st, at);
        const void *p = sqlite3_column_blob(st, at);
        // A null pointer is normal for an empty blob; only with a length above zero does it mean
        // that memory ran out.
        if (!p && n > 0)
            throw std::bad_alloc();
        out = QVariant(QByteArray(static_cast<const char *>(p), n));
        return Rechazo::Ninguno;
    }
    default: break;
    }
    // What is left, Money, Text, Memo, Date and Timestamp, is stored as text.
    if (stored != SQLITE_TEXT)
        return Rechazo::Tipo;
    // Kept exactly, a leading byte-order mark included.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // decode converts only when its result is turned into a QString, so the text has to be built
    // before hasError is asked.
    const QString text = utf8.decode(QByteArrayView(textoAlmacenado(st, at), sqlite3_column_bytes(st, at)));
    if (utf8.hasError())
        return Rechazo::Utf8;
    switch (c.type) {
    case ColumnType::Money: {
        const auto m = Money::parse(text);
        if (!m || !m->isStorable())
            return Rechazo::Tipo;
        out = QVariant::fromValue(*m);
        return Rechazo::Ninguno;
    }
    case ColumnType::Text:
        // A size of 0 sets no limit. The length is counted in QString's UTF-16 units, not in the
        // bytes stored.
        if (c.size > 0 && text.size() > c.size)
            return Rechazo::Tipo;
        out = QVariant(text);
        return Rechazo::Ninguno;
    case ColumnType::Date: {
        // The ISO parser also takes a date followed by other text, so the length check holds it to
        // the ten characters that bindValue writes.
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (!d.isValid() || text.size() != 10)
            return Rechazo::Tipo;
        out = QVariant(d);
        return Rechazo::Ninguno;
    }
    case ColumnType::Timestamp: {
        const QDateTime dt = QDateTime::fromString(text, FormatoHora);
        if (!dt.isValid())
            return Rechazo::Tipo;
        out = QVariant(dt);
        return Rechazo::Ninguno;
    }
    // Memo texts arrive here and are taken at any length.
    default: out = QVariant(text); return Rechazo::Ninguno;
    }
}

struct Cierre {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
struct Final {
    void operator()(sqlite3_stmt *st) const { sqlite3_finalize(st); }
};
using Base = std::unique_ptr<sqlite3, Cierre>;
using Sentencia = std::unique_ptr<sqlite3_stmt, Final>;

// Gives null when the statement cannot be compiled and leaves the choice of error to the caller,
// which has to test the result before stepping it.
Sentencia preparar(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return Sentencia(st);
}

} // namespace

// Names go into the SQL unquoted and cannot be bound as parameters, hence the identifier check. A
// bad one is an error in the program's declarations, not in a copy, so it throws logic_error and
// not CopiaError.
QString CopiaTabla::listaColumnas(const QList<db::ColumnDecl> &columnas)
{
    QStringList names;
    for (const db::ColumnDecl &c : columnas) {
        if (!db::isPlainIdentifier(c.name))
            throw std::logic_error("a declared column name is not a plain identifier");
        names << c.name;
    }
    return names.join(QStringLiteral(", "));
}

// Numbers the placeholders from 1 in column order: table T with columns A and B gives "INSERT INTO
// T (A, B) VALUES (:1, :2)".
QString CopiaTabla::sqlInsercion(const QString &tabla, const QList<db::ColumnDecl> &columnas)
{
    if (!db::isPlainIdentifier(tabla))
        throw std::logic_error("a copied table's name is not a plain identifier");
    QStringList marcas;
    for (qsizetype k = 1; k <= columnas.size(); ++k)
        marcas << u':' + QString::number(k);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla, listaColumnas(columnas), marcas.join(QStringLiteral(", ")));
}

// SQLite keeps this statement's text in the file's schema, and Lector demands the same text, so
// even a change of spacing here makes earlier copies be refused. Table T with an Integer A and a
// Money B gives "CREATE TABLE T (A INTEGER, B TEXT)".
QString CopiaTabla::sqlCreacion(const QString &tabla, const QList<db::ColumnDecl> &columnas)
{
    if (!db::isPlainIdentifier(tabla))
        throw std::logic_error("a copy's table name is not a plain identifier");
    QStringList parts;
    for (const db::ColumnDecl &c : columnas) {
        if (!db::isPlainIdentifier(c.name))
            throw std::logic_error("a declared column name is not a plain identifier");
        parts << c.name + u' ' + QLatin1String(tipoAlmacenado(c.type));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla, parts.join(QStringLiteral(", ")));
}

// The mark is 16 bytes long, its closing zero byte included; a shorter input gives false.
bool CopiaTabla::esArchivoSqlite(const QByteArray &inicio)
{
    return inicio.startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

// ---------------------------------------------------------------- writing

CopiaTabla::Escritor::Escritor(const QString &ruta, const QString &tabla, const QList<db::ColumnDecl> &columnas)
    : m_columnas(columnas), m_nombre(tabla)
{
    // Throws on a bad name while no handle is open yet, so there is nothing to release.
    const QString create = sqlCreacion(tabla, columnas);
    QStringList marks;
    for (qsizetype i = 0; i < columnas.size(); ++i)
        marks << QStringLiteral("?");
    // The application id marks the file as one of ours for Lector. BEGIN comes last, so the table
    // is already there and all the rows share the one transaction that cerrar commits.
    const QByteArray setup =
        QStringLiteral("PRAGMA application_id = %1; %2; BEGIN").arg(IdAplicacion).arg(create).toUtf8();
    const QByteArray insert =
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marks.join(QStringLiteral(", "))).toUtf8();
    // Each step runs only if the one before it succeeded. A file already at this path is refused,
    // so rows are never added to an older one.
    const bool ready = !QFile::exists(ruta)
        && sqlite3_open_v2(QFile::encodeName(ruta).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr) == SQLITE_OK
        && sqlite3_exec(m_db, setup.constData(), nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(m_db, insert.constData(), -1, &m_insert, nullptr) == SQLITE_OK;
    if (!ready) {
        // A constructor that throws runs no destructor.
        sqlite3_finalize(m_insert);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_insert = nullptr;
        fallo();
    }
}

CopiaTabla::Escritor::~Escritor()
{
    // Both calls accept null, so after cerrar nothing happens here. Without cerrar, closing the
    // handle rolls the rows back.
    sqlite3_finalize(m_insert);
    sqlite3_close_v2(m_db);
}

// Never returns: callers rely on the throw to stop them.
void CopiaTabla::Escritor::fallo() const
{
    throw CopiaError(tr("No se ha podido escribir la copia del proyecto (tabla %1).").arg(m_nombre));
}

// Values go by position in the declared column order. A short list is filled up with NULL, so 3
// values for 5 columns leave the last two NULL; surplus values are ignored.
void CopiaTabla::Escritor::anadir(const QVariantList &valores)
{
    for (qsizetype i = 0; i < m_columnas.size(); ++i)
        bindValue(m_insert, int(i + 1), m_columnas[i], i < valores.size() ? valores[i] : QVariant());
    if (sqlite3_step(m_insert) != SQLITE_DONE)
        fallo();
    // The statement must be reset before it can be bound again for the next row; clearing the
    // bindings lets go of this row's copied texts and blobs.
    sqlite3_reset(m_insert);
    sqlite3_clear_bindings(m_insert);
}

// The rows are in the file for good only once this returns without throwing, and no row can be
// added afterwards.
void CopiaTabla::Escritor::cerrar()
{
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fallo();
    // Plain sqlite3_close reports a handle still in use, where the v2 form would put the closing
    // off and return success. It needs the insert statement finalized first, as done above.
    const int rc = sqlite3_close(m_db);
    m_db = nullptr;
    if (rc != SQLITE_OK)
        fallo();
}

// ---------------------------------------------------------------- reading

CopiaTabla::Lector::Lector(const QString &ruta, const QString &libre, const QString &tabla,
                          const QList<db::ColumnDecl> &columnas, const QString &parte)
    : m_columnas(columnas), m_tabla(tabla), m_parte(parte)
{
    // Two refusals are kept apart: a file that is broken, and a sound SQLite file whose content is
    // not that of a copy.
    const QString danada = tr("La copia del proyecto está dañada (%1).").arg(parte);
    const QString ajena = tr("La copia del proyecto contiene lo que una copia no tiene (%1).").arg(parte);

    // The header first: a cut or foreign file is told apart before SQLite reads pages.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw CopiaError(danada);
    // A SQLite file starts with a header of exactly 100 bytes; the fields tested below are all
    // inside it.
    const QByteArray header = f.read(100);
    const qint64 size = f.size();
    f.close();
    if (header.size() < 100 || !esArchivoSqlite(header))
        throw CopiaError(CopiaFormato::noEsCopia());
    // Reads a big-endian number from the header: bytes 16 and 17 holding 0x10 and 0x00 give 4096.
    // The cast to quint8 keeps bytes from 0x80 up from being sign-extended.
    auto be = [&](int at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(header[at + i]);
        return v;
    };
    // The field has two bytes and cannot hold 65536, so the format writes that page size as 1.
    const quint32 pageSize = be(16, 2) == 1 ? 65536 : be(16, 2);
    // Rollback-journal files only: a WAL file would need files beside it.
    const bool legacy = be(18, 1) == 1 && be(19, 1) == 1;
    // Texts stored as UTF-8, as we write them: SQLite would convert others on the way out.
    const bool utf8 = be(56, 4) == 1;
    // The page size must be a power of two, for which n & (n - 1) is 0. The page count at 28 is
    // valid only when the counters at 24 and 92 agree; then 3 pages of 4096 need a file of 12288
    // bytes, and one cut to 8192 is refused although it is a whole number of pages.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || !legacy || !utf8 || size % pageSize != 0
        || (be(24, 4) == be(92, 4) && qint64(be(28, 4)) * pageSize != size))
        throw CopiaError(danada);

    // Whatever fails below, the destructor does not run: the handle closes itself.
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before the result is
    // looked at.
    Base base(raw);
    if (rc == SQLITE_NOMEM)
        throw std::bad_alloc();
    if (rc != SQLITE_OK)
        throw CopiaError(danada);
    // Nothing in the file may run code while it is read.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // As SQLite advises for files from outside: damaged cells are caught early, nothing is
    // mapped. A small page cache: the parts are read once, front to back.
    if (sqlite3_exec(raw, "PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0; PRAGMA cache_size = -512", nullptr,
                     nullptr, nullptr)
        != SQLITE_OK)
        throw CopiaError(danada);
    // Keeps a lack of memory from being reported to the user as a damaged copy.
    auto paso = [&](sqlite3_stmt *st) {
        const int r = sqlite3_step(st);
        if (r == SQLITE_NOMEM)
            throw std::bad_alloc();
        return r;
    };

    // Exactly our table as we create it: no other table, index, view or trigger.
    Sentencia schema = preparar(raw, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema"));
    if (!schema)
        throw CopiaError(danada);
    // The stored CREATE text must match sqlCreacion for the present columns, so a copy whose
    // columns differ in name, type or order is refused as well.
    int objects = 0;
    bool ours = true;
    int step;
    while ((step = paso(schema.get())) == SQLITE_ROW) {
        ++objects;
        ours = ours && textAt(schema.get(), 0) == QLatin1String("table") && textAt(schema.get(), 1) == libre
            && textAt(schema.get(), 2) == libre && textAt(schema.get(), 3) == sqlCreacion(libre, columnas);
    }
    // Tested before the count, since a walk through the schema that broke off says nothing about
    // how many objects there are.
    if (step != SQLITE_DONE)
        throw CopiaError(danada);
    if (objects != 1 || !ours)
        throw CopiaError(ajena);

    auto single = [&](const char *pragma) {
        Sentencia st = preparar(raw, QString::fromLatin1(pragma));
        QStringList out;
        int r = SQLITE_ERROR;
        while (st && (r = paso(st.get())) == SQLITE_ROW)
            out << textAt(st.get(), 0);
        if (r != SQLITE_DONE)
            throw CopiaError(danada);
        return out;
    };
    // The whole list is compared, so a second row is also a mismatch.
    if (single("PRAGMA application_id") != QStringList{QString::number(IdAplicacion)})
        throw CopiaError(ajena);
    // Reads through the entire file, after the cheaper refusals; it returns a row for each problem
    // or the single word "ok".
    if (single("PRAGMA integrity_check") != QStringList{QStringLiteral("ok")})
        throw CopiaError(danada);

    // Naming the columns fixes their order, on which siguiente relies to pair cell i with
    // m_columnas[i].
    Sentencia rows = preparar(raw, QStringLiteral("SELECT %1 FROM %2").arg(listaColumnas(columnas), libre));
    if (!rows)
        throw CopiaError(danada);
    // Nothing can throw from here on, so the members take over both handles and the destructor
    // becomes responsible for them.
    m_filas = rows.release();
    m_db = base.release();
}

CopiaTabla::Lector::~Lector()
{
    sqlite3_finalize(m_filas);
    sqlite3_close_v2(m_db);
}

void CopiaTabla::Lector::fallo(int codigo) const
{
    if (codigo == SQLITE_NOMEM)
        throw std::bad_alloc();
    throw CopiaError(tr("La copia del proyecto está dañada (%1).").arg(m_parte));
}

// Fills `fila` with the next row and returns false after the last. Values are checked only as
// their row is reached, so a bad one may throw after earlier rows were handed out, with `fila`
// partly filled.
bool CopiaTabla::Lector::siguiente(QVariantList &fila)
{
    const int step = sqlite3_step(m_filas);
    if (step == SQLITE_DONE)
        return false;
    if (step != SQLITE_ROW)
        fallo(step);
    fila.resize(m_columnas.size());
    for (qsizetype i = 0; i < m_columnas.size(); ++i) {
        const QString &columna = m_columnas[i].name;
        // Result columns count from 0, unlike the parameters in anadir, which count from 1.
        switch (valueAt(m_filas, int(i), m_columnas[i], fila[i])) {
        case Rechazo::Ninguno: break;
        case Rechazo::NoFinito:
            throw CopiaError(tr("La copia del proyecto tiene un número infinito o indefinido, que ningún campo "
                                "puede guardar, en la columna %1 de la tabla %2.")
                                 .arg(columna, m_tabla));
        case Rechazo::Utf8:
            throw CopiaError(tr("La copia del proyecto tiene un texto que no es UTF-8 válido en la columna %1 de "
                                "la tabla %2.")
                                 .arg(columna, m_tabla));
        // Covers a wrong storage type, a number out of range, a text that is too long and one that
        // does not parse as its type.
        case Rechazo::Tipo:
            throw CopiaError(tr("La copia del proyecto tiene un valor no válido en la columna %1 de la tabla %2.")
                                 .arg(columna, m_tabla));
        }
    }
    return true;
}

// The next siguiente starts again at the first row, without repeating the constructor's checks.
// The result of the reset is not needed: it only repeats an error of the last step, which
// siguiente has already thrown.
void CopiaTabla::Lector::reiniciar()
{
    sqlite3_reset(m_filas);
}

} // namespace kuvo::projects
