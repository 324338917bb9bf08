/*
 * Fills an empty price database from tab-separated text files, one per table, and copies the
 * external files that go with them. Each file is first read whole into a Fichero: its header fixes
 * the columns, its fields are unescaped, converted and checked, and references between files are
 * verified before the transaction opens. The load locks the pending tables, asks again whether
 * they are still pending, writes them in one transaction in list order and releases the locks
 * after the commit. Refused files surface as ErrorDatosEntregados, which the start-up entry point
 * turns into a log line.
 */
#include "core/entregados/cargadatosentregados.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/locks.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#ifdef KUVO_PRECIOS_ENTREGADOS
// The shipped files are a resource of this static library: initialised by name so that a program
// that links it keeps the registration.
static void iniciarRecursoPrecios()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside
    // kuvo::core.
    Q_INIT_RESOURCE(kuvo_precios_entregados);
}
#endif

namespace kuvo::core {
namespace {

// Columns stored scrambled, and whether each holds an amount.
struct Codificada {
    const char *tabla;
    const char *columna;
    // True: the field must read as a number with a point and is stored through CodificarImporte.
    // False: it is free text and goes through CodificarTexto.
    bool importe;
};
// The table name is compared exactly and the column name without case, so a table added here must
// be spelled as in Tablas_Datos_Entregados.
const Codificada kCodificadas[] = {
    {"ROPERMATER", "DESCRIP", false}, {"ROPERMATER", "RENDTO", true}, {"BD_RMOBRA", "HOR_OP", true},
    {"BD_RMOBRA", "HOR_AY", true},    {"BD_RMOBRA", "HOR_PE", true},
};

// The columns that tell a row apart when the declared key does not (a row whose values exist is
// kept as it is); empty: the declared key.
QStringList claveFila(const QString &tabla)
{
    // NUM_MATERIAL is given out while writing, so it cannot tell whether a material is already
    // there; these two columns come from the file and can.
    if (tabla == u"BD_MATERIALES")
        return {QStringLiteral("BDMAT"), QStringLiteral("CODMAT")};
    if (tabla == u"ROPERMATER" || tabla == u"BD_NTE")
        return {}; // keyless: written with the operations, which are the file's own
    if (tabla.startsWith(u"BD_FIEBDC"))
        return {}; // a new base
    return db::SchemaRegistry::instance().primaryKey(tabla);
}

// Columns the program fills.
QString columnaDelPrograma(const QString &tabla)
{
    // A column returned here is refused in a file's header by leerFichero and added to the INSERT
    // by escribir, so both sides follow from this one list.
    if (tabla == u"BD_MATERIALES")
        return QStringLiteral("NUM_MATERIAL");
    if (tabla == u"BD_FIEBDCBD")
        return QStringLiteral("ID");
    if (tabla == u"BD_FIEBDCNODOS" || tabla == u"BD_FIEBDCHOJAS")
        return QStringLiteral("IDBD");
    return {};
}

// Columns each file must name (besides the key).
QStringList columnasObligadas(const QString &tabla)
{
    // These tables get an empty key from claveFila, so without this list a file could leave out
    // the columns that tie its rows together.
    if (tabla == u"ROPERMATER")
        return {QStringLiteral("CODOPE"), QStringLiteral("OPC"), QStringLiteral("CODMAT")};
    if (tabla == u"BD_FIEBDCNODOS" || tabla == u"BD_FIEBDCHOJAS")
        return {QStringLiteral("CODIGO"), QStringLiteral("CODIGOPADRE")};
    return {};
}

// The line number stays with the row because some refusals come after reading: a missing
// reference, or a scrambled text too long for its column.
struct Fila {
    int linea = 0;
    QVariantList valores; // in the order of the file's columns
};

// One file in memory. columnas, codificadas, importes and the valores of each row run in parallel:
// index i is the same column in all four. The column pointers belong to the schema registry, not
// to this struct.
struct Fichero {
    QString tabla;
    QString nombre; // as messages name it
    QList<const db::ColumnDecl *> columnas;
    QList<bool> codificadas;
    QList<bool> importes;
    std::vector<Fila> filas;
    // Index of ESMANUAL in the file's columns; -1 when the table has no such column, -2 when the
    // table has it and the file leaves it out, in which case escribir adds it as false.
    int columnaManual = -1;

    // Position of a column in the file, not in the table; -1 when the file does not name it.
    int indice(const QString &columna) const
    {
        for (int i = 0; i < columnas.size(); ++i)
            if (columnas[i]->name.compare(columna, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // A column the file lacks and a NULL both come back as an empty text, and the spaces around a
    // value are dropped, so references are compared trimmed.
    QString texto(const Fila &f, const QString &columna) const
    {
        const int i = indice(columna);
        return i < 0 ? QString() : f.valores[i].toString().trimmed();
    }
};

// Does not return, so callers can go on to use the value they have just tested. The message reads
// like "BD_UOPER.tsv, línea 12: " and then the reason.
[[noreturn]] void rechazar(const QString &fichero, int linea, const QString &motivo)
{
    throw ErrorDatosEntregados(QCoreApplication::translate("kuvo::core::DatosEntregados", "%1, línea %2: %3")
                                   .arg(fichero)
                                   .arg(linea)
                                   .arg(motivo));
}

// The field with its escapes undone; nullopt for "\N". False in ok for an unknown escape.
std::optional<QString> desescapar(const QString &campo, bool &ok)
{
    ok = true;
    // Tested on the whole field before any escape is undone: "\N" alone is NULL, while "\Nx"
    // reaches the loop below and is refused as an unknown escape.
    if (campo == u"\\N")
        return std::nullopt;
    QString s;
    s.reserve(campo.size());
    for (qsizetype i = 0; i < campo.size(); ++i) {
        const QChar c = campo[i];
        if (c != u'\\') {
            s += c;
            continue;
        }
        // A backslash at the end of the field has nothing after it; the null character taken here
        // matches no escape, so the field is refused.
        const QChar n = i + 1 < campo.size() ? campo[i + 1] : QChar();
        // Steps over the escaped character so that it is not read again: two backslashes followed
        // by "n" give one backslash and an "n", not a line feed.
        ++i;
        if (n == u't')
            s += u'\t';
        else if (n == u'n')
            s += u'\n';
        else if (n == u'r')
            s += u'\r';
        else if (n == u'\\')
            s += u'\\';
        else {
            ok = false;
            return s;
        }
    }
    return s;
}

// Accepts "12", "12.", ".5" and "-3e2"; refuses "1,5", "1 000", "inf" and an empty text. It is
// stricter than the number parsers used after it, which may take group separators or "inf".
bool esNumeroConPunto(const QString &t)
{
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return forma.match(t).hasMatch();
}

// The field converted to its column's type; nullopt when it does not convert.
std::optional<QVariant> convertir(const db::ColumnDecl &c, const std::optional<QString> &campo, bool importe)
{
    // A null QVariant inside the optional means NULL and is a success; only an empty optional
    // means that the field does not convert.
    if (!campo)
        return QVariant();
    const QString &t = *campo;
    const bool texto = c.type == db::ColumnType::Text || c.type == db::ColumnType::Memo;
    if (texto) {
        // An amount kept in a text column is checked as a number here but not for length, because
        // what is stored is its scrambled form; escribir measures that one.
        if (importe && !t.isEmpty() && !esNumeroConPunto(t))
            return std::nullopt;
        if (c.type == db::ColumnType::Text && c.size > 0 && !importe && t.size() > c.size)
            return std::nullopt;
        return QVariant(t);
    }
    // Text columns have already returned, so an empty field becomes NULL only for numbers,
    // logicals and dates.
    if (t.isEmpty())
        return QVariant();
    switch (c.type) {
    case db::ColumnType::Integer:
    case db::ColumnType::SmallInt: {
        bool ok = false;
        const int v = t.toInt(&ok);
        // A SmallInt is parsed as an int first and then held to 16 bits: 32767 passes and 32768 is
        // refused instead of wrapping.
        if (!ok || (c.type == db::ColumnType::SmallInt && (v < -32768 || v > 32767)))
            return std::nullopt;
        return QVariant(v);
    }
    case db::ColumnType::Float: {
        bool ok = false;
        const double v = QLocale::c().toDouble(t, &ok);
        if (!ok || !esNumeroConPunto(t) || !std::isfinite(v))
            return std::nullopt;
        return QVariant(v);
    }
    case db::ColumnType::Money: {
        // The form is checked before parsing, so a decimal comma is refused whatever Money::parse
        // accepts; the amount must then also fit what the database can store.
        const std::optional<Money> m = esNumeroConPunto(t) ? Money::parse(t) : std::nullopt;
        if (!m || !m->isStorable())
            return std::nullopt;
        return QVariant::fromValue(*m);
    }
    // Only these two spellings count: "True" and "1" are refused.
    case db::ColumnType::Boolean:
        if (t == u"true")
            return QVariant(true);
        if (t == u"false")
            return QVariant(false);
        return std::nullopt;
    case db::ColumnType::Date: {
        // The calendar is checked as well as the form: "2023-02-30" gives an invalid date and is
        // refused.
        const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
    }
    case db::ColumnType::Timestamp: {
        const QDateTime d = QDateTime::fromString(t, Qt::ISODate);
        return d.isValid() ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
    }
    // A column of another type can be named in a file only if its fields are empty or NULL; a
    // value in it is refused.
    default:
        return std::nullopt;
    }
}

// Reads one file in a single pass: the first line that is neither comment nor blank is the header,
// and every later one is a row checked against it. The first problem throws, so a Fichero that is
// returned has passed all the checks made on a single file.
Fichero leerFichero(const QString &ruta, const QString &tabla, char16_t clave)
{
    Fichero f;
    f.tabla = tabla;
    f.nombre = QFileInfo(ruta).fileName();
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorDatosEntregados(
            QCoreApplication::translate("kuvo::core::DatosEntregados", "%1: no se puede leer (%2).")
                .arg(f.nombre, archivo.errorString()));
    const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(u'\n');
    const db::TableDecl *decl = db::SchemaRegistry::instance().table(tabla);
    if (!decl)
        throw ErrorDatosEntregados(
            QCoreApplication::translate("kuvo::core::DatosEntregados", "%1: la tabla %2 no existe.")
                .arg(f.nombre, tabla));
    const QString delPrograma = columnaDelPrograma(tabla);
    bool cabecera = false;
    int lineaCabecera = 0;
    for (int n = 0; n < lineas.size(); ++n) {
        QString linea = lineas[n];
        // Splitting at line feeds leaves the carriage return of a CR LF file at the end; kept, it
        // would become part of the last field or column name.
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        // The test trims tabs too, so a row whose fields are all empty is skipped as a blank line,
        // and a row whose first field starts with "#" reads as a comment.
        if (linea.startsWith(u'#') || linea.trimmed().isEmpty())
            continue;
        // Counts comments and blank lines as well, so the number in a message is the one a text
        // editor shows.
        const int numero = n + 1;
        const QStringList campos = linea.split(u'\t');
        if (!cabecera) {
            cabecera = true;
            lineaCabecera = numero;
            for (const QString &nombre : campos) {
                const db::ColumnDecl *c = decl->column(nombre.trimmed());
                if (!c || c->name.compare(delPrograma, Qt::CaseInsensitive) == 0)
                    rechazar(f.nombre, numero,
                             QCoreApplication::translate("kuvo::core::DatosEntregados",
                                                         "la columna «%1» no es de la tabla %2.")
                                 .arg(nombre.trimmed(), tabla));
                // Compared by declared name, so "CodMat" and "CODMAT" in one header are the same
                // column twice.
                if (f.indice(c->name) >= 0)
                    rechazar(
                        f.nombre, numero,
                        QCoreApplication::translate("kuvo::core::DatosEntregados", "la columna «%1» aparece dos veces.")
                            .arg(c->name));
                bool codificada = false, importe = false;
                for (const Codificada &k : kCodificadas)
                    if (tabla == QLatin1String(k.tabla)
                        && c->name.compare(QLatin1String(k.columna), Qt::CaseInsensitive) == 0) {
                        codificada = true;
                        importe = k.importe;
                    }
                f.columnas << c;
                f.codificadas << codificada;
                f.importes << importe;
            }
            // The key columns are demanded here because filaExiste later uses their positions in
            // the file without checking them.
            QStringList obligadas = claveFila(tabla) + columnasObligadas(tabla);
            for (const QString &o : obligadas)
                if (f.indice(o) < 0)
                    rechazar(
                        f.nombre, numero,
                        QCoreApplication::translate("kuvo::core::DatosEntregados", "falta la columna «%1».").arg(o));
            // Goes through the table's columns, not the file's, to tell a table without the flag
            // (-1 stays) from a file that leaves it out (-2).
            for (const db::ColumnDecl &c : decl->columns)
                if (c.name.compare(QStringLiteral("ESMANUAL"), Qt::CaseInsensitive) == 0)
                    f.columnaManual = f.indice(c.name) >= 0 ? f.indice(c.name) : -2;
            continue;
        }
        // Empty fields count, also at the end of a line: "A", tab, tab, "B" is three fields, and a
        // row ending in a tab has one more empty field.
        if (campos.size() != f.columnas.size())
            rechazar(f.nombre, numero,
                     QCoreApplication::translate("kuvo::core::DatosEntregados",
                                                 "hay %1 campos y la línea %2 nombra %3 columnas.")
                         .arg(campos.size())
                         .arg(lineaCabecera)
                         .arg(f.columnas.size()));
        Fila fila;
        fila.linea = numero;
        for (int i = 0; i < campos.size(); ++i) {
            const db::ColumnDecl &c = *f.columnas[i];
            bool escapeValido = true;
            // Escapes are undone only after the line was split at its tabs, so an escaped tab
            // stays inside its field.
            const std::optional<QString> campo = desescapar(campos[i], escapeValido);
            if (!escapeValido)
                rechazar(f.nombre, numero,
                         QCoreApplication::translate("kuvo::core::DatosEntregados",
                                                     "la columna %1 tiene una secuencia de escape no válida.")
                             .arg(c.name));
            const std::optional<QVariant> valor = convertir(c, campo, f.importes[i]);
            // NULL always converts, so on this path campo holds a text and can be quoted in the
            // message.
            if (!valor)
                rechazar(f.nombre, numero,
                         QCoreApplication::translate("kuvo::core::DatosEntregados",
                                                     "«%1» no es un valor válido de la columna %2.")
                             .arg(*campo, c.name));
            // The key is looked for in the plain value, whatever the row's flag says, so a row
            // that would be written unscrambled is held to the same rule.
            if (f.codificadas[i] && valor->toString().contains(QChar(clave)))
                rechazar(f.nombre, numero,
                         QCoreApplication::translate(
                             "kuvo::core::DatosEntregados",
                             "el texto de la columna %1 contiene el carácter de la clave (código %2).")
                             .arg(c.name)
                             .arg(int(clave)));
            // False and NULL both pass; they differ later for ROPERMATER, where they decide
            // whether the row is scrambled. With -1 or -2 the index matches no column.
            if (i == f.columnaManual && valor->isValid() && valor->toBool())
                rechazar(f.nombre, numero,
                         QCoreApplication::translate("kuvo::core::DatosEntregados",
                                                     "la fila está marcada como del usuario (%1).")
                             .arg(c.name));
            fila.valores << *valor;
        }
        f.filas.push_back(std::move(fila));
    }
    if (!cabecera)
        throw ErrorDatosEntregados(
            QCoreApplication::translate("kuvo::core::DatosEntregados", "%1: no tiene la línea de las columnas.")
                .arg(f.nombre));
    return f;
}

bool esFamiliaGenerica(const QString &codmat)
{
    // The length alone decides: a code of five characters such as "06.AD" is accepted without
    // being looked up among the materials.
    return codmat.size() == 5;
}

// Every material and operation that a row names is among the files' rows.
void comprobarReferencias(const QHash<QString, Fichero> &ficheros)
{
    // The sets hold only what the files bring, not what the database has. Without a BD_UOPER file
    // the operations stay empty, and the first row of BD_RMOBRA or ROPERMATER is refused.
    QSet<QString> materiales, operaciones;
    if (const auto it = ficheros.constFind(QStringLiteral("BD_MATERIALES")); it != ficheros.cend())
        for (const Fila &f : it->filas)
            materiales.insert(it->texto(f, QStringLiteral("CODMAT")));
    if (const auto it = ficheros.constFind(QStringLiteral("BD_UOPER")); it != ficheros.cend())
        for (const Fila &f : it->filas)
            operaciones.insert(it->texto(f, QStringLiteral("CODOPE")));
    for (const QString &tabla : {QStringLiteral("BD_RMOBRA"), QStringLiteral("ROPERMATER")}) {
        const auto it = ficheros.constFind(tabla);
        if (it == ficheros.cend())
            continue;
        for (const Fila &f : it->filas) {
            const QString codope = it->texto(f, QStringLiteral("CODOPE"));
            if (!operaciones.contains(codope))
                rechazar(
                    it->nombre, f.linea,
                    QCoreApplication::translate("kuvo::core::DatosEntregados", "la operación «%1» no está en BD_UOPER.")
                        .arg(codope));
            if (tabla != u"ROPERMATER")
                continue;
            const QString codmat = it->texto(f, QStringLiteral("CODMAT"));
            // An empty code, which is also what NULL gives, means a row without a material and
            // passes.
            if (!codmat.isEmpty() && !esFamiliaGenerica(codmat) && !materiales.contains(codmat))
                rechazar(it->nombre, f.linea,
                         QCoreApplication::translate("kuvo::core::DatosEntregados",
                                                     "el material «%1» no está en BD_MATERIALES.")
                             .arg(codmat));
        }
    }
}

// Whether a table that flags its user rows already holds a delivered one.
// The tables written on their own whenever they are empty (rules that hold no user rows); the
// others go together with the price database.
bool seCargaSola(const QString &tabla)
{
    return tabla == u"GANTT_KUVOPRED" || tabla == u"GANTT_RAPIDOPRED";
}

// The existence test goes first, since counting the rows of a missing table would be an SQL error.
bool estaVacia(db::Connection &c, const QString &tabla)
{
    return !db::schema::tableExists(c, tabla)
           || c.scalar(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla))).toInt() == 0;
}

// False for a table that does not exist or has no ESMANUAL column, so such tables never hold back
// the price load, even with rows in them.
bool tieneFilasEntregadas(db::Connection &c, const QString &tabla)
{
    const db::TableDecl *decl = db::SchemaRegistry::instance().table(tabla);
    if (!decl || !db::schema::tableExists(c, tabla))
        return false;
    for (const db::ColumnDecl &col : decl->columns)
        if (col.name.compare(QStringLiteral("ESMANUAL"), Qt::CaseInsensitive) == 0) {
            // NULL counts as delivered and needs its own test, because in SQL a comparison with
            // NULL is not true. Rows flagged true are not counted: a database with only user rows
            // is still filled.
            db::SqlStatement s(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL OR %2 = :no").arg(tabla, col.name));
            s.bind(QStringLiteral("no"), false);
            return c.scalar(s).toInt() > 0;
        }
    return false;
}

// Asked just before each insert on the same connection, so it also sees the rows written earlier
// in this load: a key repeated in the file is written once, with its first row. Without a key the
// answer is false and the row is always written.
bool filaExiste(db::Connection &c, const Fichero &f, const Fila &fila, const QStringList &clave)
{
    if (clave.isEmpty())
        return false;
    QStringList condiciones;
    for (int i = 0; i < clave.size(); ++i)
        condiciones << QStringLiteral("%1 = :k%2").arg(f.columnas[f.indice(clave[i])]->name).arg(i);
    db::SqlStatement s(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(f.tabla, condiciones.join(QStringLiteral(" AND "))));
    for (int i = 0; i < clave.size(); ++i)
        s.bind(QStringLiteral("k%1").arg(i), fila.valores[f.indice(clave[i])]);
    return c.scalar(s).toInt() > 0;
}

// On an empty table MAX is NULL, COALESCE makes it 0 and the result is 1; with 41 as the largest
// it is 42. The number is not reserved, so it holds only while nobody else adds rows.
int siguienteValor(db::Connection &c, const QString &tabla, const QString &columna)
{
    return c.scalar(db::SqlStatement(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(columna, tabla))).toInt()
           + 1;
}

// Writes the file's rows that are not there yet; the rows written.
int escribir(db::Connection &c, const Fichero &f, char16_t clave, int idbd)
{
    // The columns are the file's, then the flag if the file left it out, then the column the
    // program fills; the named markers tie each value to its place.
    const QString delPrograma = columnaDelPrograma(f.tabla);
    const QStringList claveF = claveFila(f.tabla);
    QStringList columnas, marcas;
    for (int i = 0; i < f.columnas.size(); ++i) {
        columnas << f.columnas[i]->name;
        marcas << QStringLiteral(":c%1").arg(i);
    }
    const db::TableDecl *decl = db::SchemaRegistry::instance().table(f.tabla);
    QString manual;
    if (f.columnaManual == -2)
        for (const db::ColumnDecl &col : decl->columns)
            if (col.name.compare(QStringLiteral("ESMANUAL"), Qt::CaseInsensitive) == 0)
                manual = col.name;
    if (!manual.isEmpty()) {
        columnas << manual;
        marcas << QStringLiteral(":manual");
    }
    if (!delPrograma.isEmpty()) {
        columnas << delPrograma;
        marcas << QStringLiteral(":programa");
    }
    const QString insertar = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(f.tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    // For materials this is a counter that starts after the largest number; for the FIEBDC tables
    // it is the base number, the same for all their rows.
    int numero = delPrograma == u"NUM_MATERIAL" ? siguienteValor(c, f.tabla, delPrograma) : idbd;
    // A material row whose flag is NULL is read as it stands.
    const bool todasCodificadas = f.tabla != u"ROPERMATER";
    int escritas = 0;
    for (const Fila &fila : f.filas) {
        if (filaExiste(c, f, fila, claveF))
            continue;
        // In ROPERMATER a row is scrambled when the file has no flag column, since false is then
        // written for all, or when its flag is false; a NULL flag leaves it plain. In the other
        // tables every coded column is scrambled.
        const bool codificar = todasCodificadas || (f.columnaManual == -2)
                               || (f.columnaManual >= 0 && fila.valores[f.columnaManual].isValid()
                                   && !fila.valores[f.columnaManual].toBool());
        db::SqlStatement s(insertar);
        for (int i = 0; i < f.columnas.size(); ++i) {
            QVariant v = fila.valores[i];
            if (f.codificadas[i] && v.isValid()) {
                // A row read as it stands still holds its amounts in the program's number form.
                const QString t = v.toString();
                // Key 0 stands for no scrambling, so a plain row takes the same path and its
                // amounts still get the program's number form.
                const char16_t k = codificar ? clave : char16_t(0);
                if (f.importes[i] && !t.isEmpty())
                    v = CodificarImporte(QLocale::c().toDouble(t), k);
                else
                    v = CodificarTexto(t, k);
                // Measured on the text about to be stored, as an amount changes form on the way. A
                // refusal here throws before the transaction is committed.
                const int tam = f.columnas[i]->size;
                if (tam > 0 && v.toString().size() > tam)
                    rechazar(
                        f.nombre, fila.linea,
                        QCoreApplication::translate("kuvo::core::DatosEntregados", "«%1» no cabe en la columna %2.")
                            .arg(t, f.columnas[i]->name));
            }
            s.bind(QStringLiteral("c%1").arg(i), v);
        }
        if (!manual.isEmpty())
            s.bind(QStringLiteral("manual"), false);
        // Advances only for rows really written, so a material that was already there leaves no
        // gap in the numbers.
        if (!delPrograma.isEmpty())
            s.bind(QStringLiteral("programa"), delPrograma == u"NUM_MATERIAL" ? numero++ : numero);
        c.execute(s);
        ++escritas;
    }
    return escritas;
}

// Empty when the program is built without the delivered prices; the load and the check then return
// an empty result instead of failing.
QString carpetaPorDefecto()
{
#ifdef KUVO_PRECIOS_ENTREGADOS
    // Must run before the path below is used: until the resource is registered, the folder does
    // not exist for Qt.
    iniciarRecursoPrecios();
    return QStringLiteral(":/kuvo/precios");
#else
    return QString();
#endif
}

// Copies the external files as the base's; never over one that exists.
QStringList copiarExternos(const QString &origen, const QString &destino, int idbd)
{
    QStringList copiados;
    const QDir dir(QDir(origen).filePath(QStringLiteral("externos")));
    if (!dir.exists() || destino.isEmpty())
        return copiados;
    QDir().mkpath(destino);
    for (const QString &nombre : dir.entryList(QDir::Files, QDir::Name)) {
        // The base number is part of the target name, so files of the same name from different
        // bases do not collide.
        const QString ruta = Ruta_Fichero_Base(destino, idbd, nombre);
        if (QFileInfo::exists(ruta))
            continue;
        // Whole or not at all: a copy cut short would be kept as the file at the next start.
        if (!Copiar_Fichero_Entero(dir.filePath(nombre), ruta))
            throw ErrorDatosEntregados(
                QCoreApplication::translate("kuvo::core::DatosEntregados", "%1: no se puede copiar a %2.")
                    .arg(nombre, ruta));
        // Files in a Qt resource are read-only and a copy can inherit that, so the owner is given
        // write permission.
        QFile::setPermissions(ruta, QFile::permissions(ruta) | QFileDevice::WriteOwner);
        copiados << QFileInfo(ruta).fileName();
    }
    return copiados;
}

QHash<QString, Fichero> leerFicheros(const QString &carpeta, char16_t clave)
{
    const QStringList tablas = Tablas_Datos_Entregados();
    const QDir dir(carpeta);
    // A .tsv whose name is not in the list is refused before anything is read; otherwise a
    // misspelt file name would leave its table empty without a word.
    for (const QString &nombre : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        if (!tablas.contains(QFileInfo(nombre).completeBaseName()))
            throw ErrorDatosEntregados(
                QCoreApplication::translate("kuvo::core::DatosEntregados", "%1: no es una tabla de la base de precios.")
                    .arg(nombre));
    QHash<QString, Fichero> ficheros;
    for (const QString &tabla : tablas)
        if (QFileInfo::exists(dir.filePath(tabla + QStringLiteral(".tsv"))))
            ficheros.insert(tabla, leerFichero(dir.filePath(tabla + QStringLiteral(".tsv")), tabla, clave));
    // Runs once all the files are in memory, since a reference can point to a table read earlier
    // or later.
    comprobarReferencias(ficheros);
    return ficheros;
}

} // namespace

// The order matters: the load walks this list to choose, lock and write, so a parent table comes
// before those that refer to it. The names are also the file names without ".tsv".
QStringList Tablas_Datos_Entregados()
{
    return {QStringLiteral("PARAMFAMILIA"),  QStringLiteral("PARAMDETALL"),    QStringLiteral("BD_FAMILIAS"),
            QStringLiteral("BD_MATERIALES"), QStringLiteral("BD_NTE"),         QStringLiteral("BD_UBASE"),
            QStringLiteral("BD_UCAPI"),      QStringLiteral("BD_UOBRA"),       QStringLiteral("BD_UCARA"),
            QStringLiteral("BD_UOPER"),      QStringLiteral("BD_RMOBRA"),      QStringLiteral("ROPERMATER"),
            QStringLiteral("GANTT_KUVOPRED"), QStringLiteral("GANTT_RAPIDOPRED"), QStringLiteral("BD_FIEBDCBD"),   QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("BD_FIEBDCHOJAS")};
}

ResultadoDatosEntregados Cargar_Datos_Entregados_Precios(db::Connection &connection,
                                                         const OpcionesDatosEntregados &opciones)
{
    ResultadoDatosEntregados r;
    const QString carpeta = opciones.carpeta.isEmpty() ? carpetaPorDefecto() : opciones.carpeta;
    // A missing folder is not an error: nothing is loaded and the result stays empty.
    if (carpeta.isEmpty() || !QDir(carpeta).exists())
        return r;
    const QDir dir(carpeta);
    QStringList tablas;
    for (const QString &tabla : Tablas_Datos_Entregados())
        if (QFileInfo::exists(dir.filePath(tabla + QStringLiteral(".tsv"))))
            tablas << tabla;
    // The price tables go together, while none of them holds a delivered row; the rules go
    // whenever they are empty.
    const auto pendientes = [&] {
        // A single delivered row in any price table that has a file holds back all of them, so a
        // base already delivered is not topped up table by table.
        const bool precios = std::none_of(tablas.cbegin(), tablas.cend(), [&](const QString &tabla) {
            return !seCargaSola(tabla) && tieneFilasEntregadas(connection, tabla);
        });
        QStringList p;
        for (const QString &tabla : tablas)
            if (seCargaSola(tabla) ? estaVacia(connection, tabla) : precios)
                p << tabla;
        return p;
    };
    // The usual start: the rows are there and nothing needs locking.
    if (pendientes().isEmpty())
        return r;
    // Every table stays locked until the rows are committed, so two workstations starting on one
    // database do not both fill it; one that another holds is left to it.
    std::vector<std::unique_ptr<db::TableLockGuard>> bloqueos;
    QStringList presentes;
    for (const QString &tabla : pendientes()) {
        // The guard is kept even when the lock was not obtained, and all of them live until the
        // vector is cleared or the function is left, also by an exception.
        bloqueos.push_back(std::make_unique<db::TableLockGuard>(connection.locks(), tabla));
        if (bloqueos.back()->taken())
            presentes << tabla;
        else
            r.bloqueadas << tabla;
    }
    // Another workstation may have filled them meanwhile.
    const QStringList todavia = pendientes();
    // Takes out what another workstation filled between the first question and the lock; the order
    // of the rest is unchanged.
    presentes.erase(std::remove_if(presentes.begin(), presentes.end(),
                                   [&](const QString &tabla) { return !todavia.contains(tabla); }),
                    presentes.end());
    if (presentes.isEmpty())
        return r;

    const char16_t clave = opciones.clave ? opciones.clave : ClaveDescodificacion();
    // Read after the locks, so a start with nothing to load opens no file, and before the
    // transaction, so a refused file leaves the database untouched.
    QHash<QString, Fichero> ficheros = leerFicheros(carpeta, clave);

    db::Transaction t(connection);
    const bool conBase = presentes.contains(QStringLiteral("BD_FIEBDCBD"));
    // An empty table would give 1, which is raised to 2; with 7 as the largest number the new base
    // is 8.
    const int idbd
        = conBase ? std::max(siguienteValor(connection, QStringLiteral("BD_FIEBDCBD"), QStringLiteral("ID")), 2) : 0;
    for (const QString &tabla : presentes) {
        // Nodes and leaves carry the number of the base row, so without that table in this load
        // they would belong to no base.
        if (tabla.startsWith(u"BD_FIEBDC") && !conBase)
            continue;
        const int escritas = escribir(connection, ficheros[tabla], clave, idbd);
        r.filas += escritas;
        if (escritas > 0)
            r.tablas << tabla;
    }
    if (conBase) {
        r.idbd = idbd;
        // Called inside the transaction: it works on the rows just written, and if it throws they
        // are not committed either.
        if (opciones.calcularBaseFiebdc)
            opciones.calcularBaseFiebdc(connection, idbd);
    }
    t.commit();
    // Released only after the commit; sooner, another workstation could take a lock, still see
    // empty tables and fill them again.
    bloqueos.clear();
    if (conBase) {
        QString externos = opciones.carpetaExternos;
        // The data module is asked only when the options name no folder; if that gives nothing
        // either, copiarExternos copies nothing.
        if (externos.isEmpty())
            if (TDBKUVO *dm = DBKUVO())
                externos = dm->CarpetaExternos();
        r.ficheros = copiarExternos(carpeta, externos, idbd);
    }
    return r;
}

// Goes through the same reading and reference checks as the load but needs no database. The key is
// used as given: 0 is not replaced by the installation's.
QHash<QString, int> Comprobar_Datos_Entregados(const QString &carpeta, char16_t clave)
{
    const QString c = carpeta.isEmpty() ? carpetaPorDefecto() : carpeta;
    QHash<QString, int> filas;
    if (c.isEmpty())
        return filas;
    const QHash<QString, Fichero> ficheros = leerFicheros(c, clave);
    for (auto it = ficheros.cbegin(); it != ficheros.cend(); ++it)
        filas.insert(it.key(), int(it->filas.size()));
    return filas;
}

// The start-up entry: does nothing without a connected data module and writes to the log only when
// rows were written or the load failed.
void Cargar_Datos_Entregados_Precios(const std::function<void(db::Connection &, int idbd)> &calcularBaseFiebdc)
{
    TDBKUVO *dm = DBKUVO();
    if (!dm || !dm->connected())
        return;
    // Whatever std::exception the load throws ends here, so a bad file or a database error does
    // not stop the program from starting.
    try {
        OpcionesDatosEntregados o;
        o.calcularBaseFiebdc = calcularBaseFiebdc;
        const ResultadoDatosEntregados r = Cargar_Datos_Entregados_Precios(dm->dbKuvoConst2(), o);
        if (r.filas > 0)
            dm->log(QStringLiteral("Base de precios entregada: %1 filas en %2.")
                        .arg(r.filas)
                        .arg(r.tablas.join(QStringLiteral(", "))));
    } catch (const std::exception &e) {
        // Refusals of the files, the database's and the system's errors all carry their text.
        dm->log(QStringLiteral("No se ha podido cargar la base de precios del programa: ")
                + QString::fromUtf8(e.what()));
    }
}

} // namespace kuvo::core
