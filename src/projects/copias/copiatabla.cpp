#include "projects/copias/copiatabla.h"

#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/money.h"
#include "projects/copias/copiaformato.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <sqlite3.h>

#include <limits>
#include <memory>

namespace kuvo::projects {
namespace {

using db::ColumnType;

const QString FormatoHora = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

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

void bindText(sqlite3_stmt *st, int at, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(st, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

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

// The stored value as the database takes it; nothing when it is not of the column's type.
std::optional<QVariant> valueAt(sqlite3_stmt *st, int at, const db::ColumnDecl &c)
{
    const int stored = sqlite3_column_type(st, at);
    if (stored == SQLITE_NULL)
        return QVariant();
    auto whole = [&](qint64 low, qint64 high) -> std::optional<QVariant> {
        const qint64 n = sqlite3_column_int64(st, at);
        if (stored != SQLITE_INTEGER || n < low || n > high)
            return std::nullopt;
        return QVariant(int(n));
    };
    switch (c.type) {
    case ColumnType::Integer: return whole(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case ColumnType::SmallInt: return whole(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case ColumnType::Boolean: {
        const auto n = whole(0, 1);
        return n ? std::optional<QVariant>(QVariant(n->toInt() == 1)) : std::nullopt;
    }
    case ColumnType::Float:
        if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER)
            return std::nullopt;
        return QVariant(sqlite3_column_double(st, at));
    case ColumnType::Blob:
        if (stored != SQLITE_BLOB)
            return std::nullopt;
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(st, at)), sqlite3_column_bytes(st, at)));
    default: break;
    }
    if (stored != SQLITE_TEXT)
        return std::nullopt;
    const QString text = textAt(st, at);
    switch (c.type) {
    case ColumnType::Money: {
        const auto m = Money::parse(text);
        if (!m || !m->isStorable())
            return std::nullopt;
        return QVariant::fromValue(*m);
    }
    case ColumnType::Text:
        if (c.size > 0 && text.size() > c.size)
            return std::nullopt;
        return QVariant(text);
    case ColumnType::Date: {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        return d.isValid() && text.size() == 10 ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
    }
    case ColumnType::Timestamp: {
        const QDateTime dt = QDateTime::fromString(text, FormatoHora);
        return dt.isValid() ? std::optional<QVariant>(QVariant(dt)) : std::nullopt;
    }
    default: return QVariant(text);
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

bool CopiaTabla::esArchivoSqlite(const QByteArray &inicio)
{
    return inicio.startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

// ---------------------------------------------------------------- writing

CopiaTabla::Escritor::Escritor(const QString &ruta, const QString &tabla, const QList<db::ColumnDecl> &columnas)
    : m_columnas(columnas), m_nombre(tabla)
{
    const QString create = sqlCreacion(tabla, columnas);
    QStringList marks;
    for (qsizetype i = 0; i < columnas.size(); ++i)
        marks << QStringLiteral("?");
    const QByteArray setup =
        QStringLiteral("PRAGMA application_id = %1; %2; BEGIN").arg(IdAplicacion).arg(create).toUtf8();
    const QByteArray insert =
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marks.join(QStringLiteral(", "))).toUtf8();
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
    sqlite3_finalize(m_insert);
    sqlite3_close_v2(m_db);
}

void CopiaTabla::Escritor::fallo() const
{
    throw CopiaError(tr("No se ha podido escribir la copia del proyecto (tabla %1).").arg(m_nombre));
}

void CopiaTabla::Escritor::anadir(const QVariantList &valores)
{
    for (qsizetype i = 0; i < m_columnas.size(); ++i)
        bindValue(m_insert, int(i + 1), m_columnas[i], i < valores.size() ? valores[i] : QVariant());
    if (sqlite3_step(m_insert) != SQLITE_DONE)
        fallo();
    sqlite3_reset(m_insert);
    sqlite3_clear_bindings(m_insert);
}

void CopiaTabla::Escritor::cerrar()
{
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fallo();
    const int rc = sqlite3_close(m_db);
    m_db = nullptr;
    if (rc != SQLITE_OK)
        fallo();
}

// ---------------------------------------------------------------- reading

QList<QVariantList> CopiaTabla::leer(const QString &ruta, const QString &tabla, const QList<db::ColumnDecl> &columnas,
                                     const QString &parte)
{
    const QString danada = tr("La copia del proyecto está dañada (%1).").arg(parte);
    const QString ajena = tr("La copia del proyecto contiene lo que una copia no tiene (%1).").arg(parte);

    // The header first: a cut or foreign file is told apart before SQLite reads pages.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw CopiaError(danada);
    const QByteArray header = f.read(100);
    const qint64 size = f.size();
    f.close();
    if (header.size() < 100 || !esArchivoSqlite(header))
        throw CopiaError(CopiaFormato::noEsCopia());
    auto be = [&](int at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(header[at + i]);
        return v;
    };
    const quint32 pageSize = be(16, 2) == 1 ? 65536 : be(16, 2);
    // Rollback-journal files only: a WAL file would need files beside it.
    const bool legacy = be(18, 1) == 1 && be(19, 1) == 1;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || !legacy || size % pageSize != 0
        || (be(24, 4) == be(92, 4) && qint64(be(28, 4)) * pageSize != size))
        throw CopiaError(danada);

    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Base db(raw);
    if (rc != SQLITE_OK)
        throw CopiaError(danada);
    // Nothing in the file may run code while it is read.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // As SQLite advises for files from outside: damaged cells are caught early, nothing is mapped.
    if (sqlite3_exec(raw, "PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw CopiaError(danada);

    // Exactly our table as we create it: no other table, index, view or trigger.
    Sentencia schema = preparar(raw, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema"));
    if (!schema)
        throw CopiaError(danada);
    int objects = 0;
    bool ours = true;
    int step;
    while ((step = sqlite3_step(schema.get())) == SQLITE_ROW) {
        ++objects;
        ours = ours && textAt(schema.get(), 0) == QLatin1String("table") && textAt(schema.get(), 1) == tabla
            && textAt(schema.get(), 2) == tabla && textAt(schema.get(), 3) == sqlCreacion(tabla, columnas);
    }
    if (step != SQLITE_DONE)
        throw CopiaError(danada);
    if (objects != 1 || !ours)
        throw CopiaError(ajena);

    auto single = [&](const char *pragma) {
        Sentencia st = preparar(raw, QString::fromLatin1(pragma));
        QStringList out;
        int r = SQLITE_ERROR;
        while (st && (r = sqlite3_step(st.get())) == SQLITE_ROW)
            out << textAt(st.get(), 0);
        if (r != SQLITE_DONE)
            throw CopiaError(danada);
        return out;
    };
    if (single("PRAGMA application_id") != QStringList{QString::number(IdAplicacion)})
        throw CopiaError(ajena);
    if (single("PRAGMA integrity_check") != QStringList{QStringLiteral("ok")})
        throw CopiaError(danada);

    Sentencia rows = preparar(raw, QStringLiteral("SELECT %1 FROM %2").arg(listaColumnas(columnas), tabla));
    if (!rows)
        throw CopiaError(danada);
    QList<QVariantList> out;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columnas.size());
        for (qsizetype i = 0; i < columnas.size(); ++i) {
            const auto v = valueAt(rows.get(), int(i), columnas[i]);
            if (!v)
                throw CopiaError(tr("La copia del proyecto tiene un valor no válido en %1 (%2).")
                                     .arg(columnas[i].name, parte));
            row << *v;
        }
        out << row;
    }
    if (step != SQLITE_DONE)
        throw CopiaError(danada);
    return out;
}

} // namespace kuvo::projects
