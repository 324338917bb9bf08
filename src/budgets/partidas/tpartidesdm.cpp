/*
 * Computes and rewrites the numbering of a budget project directly in the database: chapter, work
 * unit and line numbers on REN_PROY rows, and the matching rows of PARTIDESGRUP and
 * PARTIDESSUBGRUP. Small operations open a gap, shift a range or swap neighbours with a few UPDATE
 * statements on Tipus 5 rows. The full renumbering walks the lines in code order, gives each a new
 * place, then carries chapters and work units along by matching their codes. Header rows are built
 * from those two tables, and for other budgets the tables are rebuilt from the headers. The
 * private helpers that open no transaction rely on the one of their caller.
 */
#include "budgets/partidas/tpartidesdm.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

#include <climits>
#include <stdexcept>

namespace kuvo::budgets {
namespace {

// The delegating constructor evaluates this as its argument, so a missing or unconnected core
// throws before a member is built and before the instance pointer is set.
core::TDBKUVO &coreConectado()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The chapters module needs the connected core data module.");
    return *core;
}

// The position key of a row, in 64 bits so that no chapter number overflows it; an empty
// number counts as 0, as on a header row.
const char *const ClavePosicion =
    "(CAST(COALESCE(CodPartA, 0) AS BIGINT) * 1000000 + CAST(COALESCE(CodPartB, 0) AS BIGINT) * 1000 "
    "+ COALESCE(CodPartC, 0))";

// The same sum as ClavePosicion, on the C++ side; the two must change together, because
// Desplazar_Partidas compares one with the other. Position 2.3.4 gives 2003004. Keys sort like
// positions as long as b and c stay within 0 to 999. The first product is made in 64 bits, so a
// large chapter number does not wrap.
qint64 clave(const Posicion &p)
{
    return qint64(p.a) * 1000000 + qint64(p.b) * 1000 + p.c;
}

// The reserved number: the marker of the deeper rows of a FIEBDC decomposition.
constexpr int Reservado = -35;

// The header columns a chapter (work unit) fills, and what fills them; the number comes first.
const char *const ColumnasCabecera =
    "IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CodPartA, CodPartB, CodPartC, TEXTO, OPMEMO, "
    "CodPartAUser, CodPartBUser, CodPartUser, esAnexo";
// The values must keep the order of ColumnasCabecera, fifteen on each side. %1 becomes the NUMREG
// expression: the negated formula in cabecerasPorFormula, the bound :n in cabecerasSueltas. The
// text ends with FROM and the alias g, so that the callers can append a WHERE clause on g.
const char *const ValoresCapitulo =
    "g.IDPROYECT, %1, 2, g.CODBAS, g.CODCAP, NULL, g.CODPARTA, 0, 0, g.SHORTDESCRI, g.DESCRI, g.CODPARTAUSER, NULL, "
    "TRIM(g.CODPARTAUSER), g.ESANEXO FROM PARTIDESGRUP g";
const char *const ValoresUObra =
    "g.IDPROYECT, %1, 3, g.CODBAS, g.CODCAP, g.CODOBR, g.CODPARTA, g.CODPARTB, 0, g.SHORTDESCRI, g.DESCRI, "
    "g.CODPARTAUSER, g.CODPARTBUSER, TRIM(COALESCE(g.CODPARTAUSER, '')) || '.' || TRIM(COALESCE(g.CODPARTBUSER, '')), "
    "g.ESANEXO FROM PARTIDESSUBGRUP g";
// The formula number, in 64 bits.
const char *const FormulaCapitulo = "(CAST(g.IDPROYECT AS BIGINT) * 100000 + CAST(g.CODPARTA AS BIGINT) * 100)";
// The positive form of the number Numero_Cabecera returns negated; the factors here and there must
// stay equal. Project 12, chapter 3, work unit 4 gives 1200304, stored as NUMREG -1200304.
const char *const FormulaUObra =
    "(CAST(g.IDPROYECT AS BIGINT) * 100000 + CAST(g.CODPARTA AS BIGINT) * 100 + g.CODPARTB)";

// Binds the project once under the name p. The SQL passed in must use :p for it, and may use it in
// several places.
db::SqlStatement conProyecto(const QString &sql, int idProyect)
{
    db::SqlStatement s(sql);
    s.bind(QStringLiteral("p"), idProyect);
    return s;
}

} // namespace

TPartidesDm *TPartidesDm::s_instance = nullptr;

TPartidesDm::TPartidesDm(QObject *parent) : TPartidesDm(coreConectado(), parent) {}

// The line query gives a NULL code the sort place of an empty one, because Renumerar_Por_Codigo
// opens a new number at each change of code and needs rows of equal codes to arrive together. The
// datasets use the same connection as db(), so they also read what an open transaction has already
// changed. Their parameter names differ: idProyect for the lines, 1 for the other two.
TPartidesDm::TPartidesDm(core::TDBKUVO &core, QObject *parent)
    : QObject(parent), m_core(core),
      m_llistaPartides(std::make_unique<db::QueryDataset>(
          core.dbKuvoConst2(),
          db::SqlStatement("SELECT CODBAS, CODCAP, CODOBR, CODOPE, CodPartA, CodPartB, CodPartC, NUMREG, "
                           "CAST(CodPartA AS VARCHAR(11)) || '.' || CAST(CodPartB AS VARCHAR(11)) || '.' || "
                           "CAST(CodPartC AS VARCHAR(11)) AS DefPartida FROM REN_PROY WHERE idProyect = :idProyect "
                           "AND Tipus = 5 ORDER BY COALESCE(CODBAS, ''), COALESCE(CODCAP, ''), COALESCE(CODOBR, ''), "
                           "NUMREG"))),
      m_partidesGrup(std::make_unique<db::QueryDataset>(core.dbKuvoConst2(),
                                                        db::SqlStatement("SELECT * FROM PARTIDESGRUP WHERE IDPROYECT = :1"))),
      m_partidesSubGrup(std::make_unique<db::QueryDataset>(
          core.dbKuvoConst2(), db::SqlStatement("SELECT * FROM PARTIDESSUBGRUP WHERE IDPROYECT = :1")))
{
    setObjectName(QStringLiteral("PartidesDm"));
    m_llistaPartides->setObjectName(QStringLiteral("LlistaPartides"));
    m_partidesGrup->setObjectName(QStringLiteral("qrPartidesGrup"));
    m_partidesGrup->setUpdateTable(QStringLiteral("PARTIDESGRUP"));
    m_partidesSubGrup->setObjectName(QStringLiteral("qrPartidesSubGrup"));
    m_partidesSubGrup->setUpdateTable(QStringLiteral("PARTIDESSUBGRUP"));
    // The object built last becomes the one instance() returns; the destructor clears the pointer
    // only if it still points to the object being destroyed.
    s_instance = this;
}

TPartidesDm::~TPartidesDm()
{
    if (s_instance == this)
        s_instance = nullptr;
}

db::Connection &TPartidesDm::db() { return m_core.dbKuvoConst2(); }

// ---------------------------------------------------------------- questions

QString TPartidesDm::Devolver_Desc_Capitulo(int capitulo, int idProyect)
{
    db::SqlStatement s("SELECT DESCRI FROM PARTIDESGRUP WHERE IDPROYECT = :p AND CODPARTA = :a");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo);
    return m_core.Texto_SQL(s);
}

QString TPartidesDm::Devolver_Desc_UObra(int capitulo, int uobra, int idProyect)
{
    db::SqlStatement s("SELECT DESCRI FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p AND CODPARTA = :a AND CODPARTB = :b");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo).bind(QStringLiteral("b"), uobra);
    return m_core.Texto_SQL(s);
}

int TPartidesDm::Ultimo_Capitulo_Anterior(const QString &codBas, const QString &codCap, int idProyect)
{
    // The bound is inclusive on the chapter code. For base B and chapter 02, lines under A/09,
    // B/01 and B/02 count, while B/03 and C/01 do not. A line with a NULL base code never matches,
    // since a comparison with NULL is not true.
    db::SqlStatement s("SELECT MAX(CodPartA) FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = 5 "
                       "AND (CODBAS < :bas OR (CODBAS = :bas AND CODCAP <= :cap))");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("bas"), codBas).bind(QStringLiteral("cap"), codCap);
    return m_core.Entero_SQL(s);
}

bool TPartidesDm::Capitulo_Vacio(int capitulo, int idProyect)
{
    // COALESCE makes a row with a NULL Tipus count as content; a plain comparison with NULL would
    // drop it. Work unit headers (Tipus 3) count too, so a chapter that holds nothing but one of
    // them is not empty.
    db::SqlStatement s("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CodPartA = :a AND COALESCE(Tipus, 0) <> 2");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo);
    return m_core.Entero_SQL(s) == 0;
}

bool TPartidesDm::UObra_Vacia(int capitulo, int uobra, int idProyect)
{
    // Chapter headers are written with CodPartB 0, so they do not fall into the count of a work
    // unit numbered from 1.
    db::SqlStatement s("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CodPartA = :a AND CodPartB = :b "
                       "AND COALESCE(Tipus, 0) <> 3");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo).bind(QStringLiteral("b"), uobra);
    return m_core.Entero_SQL(s) == 0;
}

bool TPartidesDm::Existe_Partida(int capitulo, int uobra, int partida, int idProyect)
{
    db::SqlStatement s("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = 5 AND CodPartA = :a "
                       "AND CodPartB = :b AND CodPartC = :c");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo).bind(QStringLiteral("b"), uobra);
    return m_core.Entero_SQL(s.bind(QStringLiteral("c"), partida)) > 0;
}

bool TPartidesDm::Existe_UObra(int capitulo, int uobra, int idProyect)
{
    db::SqlStatement s("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = 5 AND CodPartA = :a "
                       "AND CodPartB = :b");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo).bind(QStringLiteral("b"), uobra);
    return m_core.Entero_SQL(s) > 0;
}

// ---------------------------------------------------------------- making room and moving

void TPartidesDm::Hacer_Hueco_UObra(int capitulo, int uobra, int idProyect)
{
    // With units 1, 2 and 3 and a gap asked at 2, the lines end in units 1, 3 and 4. Only Tipus 5
    // rows move: header rows and PARTIDESSUBGRUP keep their numbers and have to be brought into
    // step separately.
    db::SqlStatement s("UPDATE REN_PROY SET CodPartB = CodPartB + 1 WHERE IDPROYECT = :p AND Tipus = 5 "
                       "AND CodPartA = :a AND CodPartB >= :b");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo).bind(QStringLiteral("b"), uobra);
    db().executeGuarded(s);
}

void TPartidesDm::Hacer_Hueco_Partida(int capitulo, int uobra, int partida, int idProyect)
{
    db::SqlStatement s("UPDATE REN_PROY SET CodPartC = CodPartC + 1 WHERE IDPROYECT = :p AND Tipus = 5 "
                       "AND CodPartA = :a AND CodPartB = :b AND CodPartC >= :c");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo).bind(QStringLiteral("b"), uobra);
    db().executeGuarded(s.bind(QStringLiteral("c"), partida));
}

void TPartidesDm::Desplazar_Partidas(Posicion desde, Posicion hasta, Posicion desplazamiento, int idProyect)
{
    // Works on the old values of the row throughout, so the range test is not disturbed by the new
    // numbers. From 2.0.0 to 2.999.999 with offset 1.0.0 the keys 2000000 to 2999999 match, and
    // chapter 2 becomes chapter 3. A NULL number in a matching row is stored as 0 plus the offset.
    // There is no Tipus condition, unlike in the gap methods.
    db::SqlStatement s(QStringLiteral("UPDATE REN_PROY SET CodPartA = COALESCE(CodPartA, 0) + :ia, "
                                      "CodPartB = COALESCE(CodPartB, 0) + :ib, CodPartC = COALESCE(CodPartC, 0) + :ic "
                                      "WHERE IDPROYECT = :p AND %1 >= :desde AND %1 <= :hasta")
                           .arg(QLatin1String(ClavePosicion)));
    s.bind(QStringLiteral("ia"), desplazamiento.a).bind(QStringLiteral("ib"), desplazamiento.b);
    s.bind(QStringLiteral("ic"), desplazamiento.c).bind(QStringLiteral("p"), idProyect);
    s.bind(QStringLiteral("desde"), clave(desde)).bind(QStringLiteral("hasta"), clave(hasta));
    db().executeGuarded(s);
}

void TPartidesDm::Hacer_Hueco_Copia(int idProyect, int modoNumeracion, int tipoPresupuesto, int &capitulo, int &uobra,
                                    int &partida)
{
    const int profundidad = tipoPresupuesto == 1 ? modoNumeracion : 2;
    if (profundidad == 2) {
        ++partida;
        Hacer_Hueco_Partida(capitulo, uobra, partida, idProyect);
    } else {
        ++uobra;
        Hacer_Hueco_UObra(capitulo, uobra, idProyect);
    }
}

// Exchanges the budget lines at number n and n − 1 of a column (CodPartC within a work unit,
// CodPartB within a chapter) through a number no line of that scope has.
void TPartidesDm::intercambiar(const QString &columna, int idProyect, int capitulo, int uobra, int partida)
{
    const bool lineas = columna == QLatin1String("CodPartC");
    // The scope decides what moves together. For CodPartB it is the whole chapter, so each line of
    // a work unit goes along with its number. The column name goes into the SQL as text because an
    // identifier cannot be a bound parameter; it must be one of the two fixed names the callers
    // pass.
    const QString ambito = lineas ? QStringLiteral("IDPROYECT = :p AND Tipus = 5 AND CodPartA = :a AND CodPartB = :b")
                                  : QStringLiteral("IDPROYECT = :p AND Tipus = 5 AND CodPartA = :a");
    auto enAmbito = [&](const QString &sql) {
        db::SqlStatement s(sql);
        s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), capitulo);
        // The chapter scope has no :b in its text, so the work unit is bound only for the line
        // scope.
        if (lineas)
            s.bind(QStringLiteral("b"), uobra);
        return s;
    };
    const int n = lineas ? partida : uobra;
    db::Transaction tx(db());
    // The parking number is at most -1 and below the lowest number in the scope: a minimum of 1
    // gives -1, a minimum of -1 gives -2.
    const int libre = std::min(-1, m_core.Entero_SQL(enAmbito(QStringLiteral("SELECT MIN(%1) FROM REN_PROY WHERE %2")
                                                                   .arg(columna, ambito))) - 1);
    const QString mover = QStringLiteral("UPDATE REN_PROY SET %1 = :nuevo WHERE %2 AND %1 = :viejo").arg(columna, ambito);
    // The order matters, because each step empties the number the next one fills. For n = 3 with
    // -1 free: 3 goes to -1, 2 goes to 3, -1 goes to 2. Without the parking step, both groups
    // would share number 3 and could no longer be told apart. If nothing stands at n - 1, the
    // middle step matches no row and the line just moves to the lower number.
    for (auto [viejo, nuevo] : {std::pair{n, libre}, std::pair{n - 1, n}, std::pair{libre, n - 1}}) {
        db::SqlStatement s = enAmbito(mover);
        db().executeGuarded(s.bind(QStringLiteral("viejo"), viejo).bind(QStringLiteral("nuevo"), nuevo));
    }
    tx.commit();
}

void TPartidesDm::Mover_Partida(int capitulo, int uobra, int partida, int idProyect)
{
    if (partida <= 1 || !Existe_Partida(capitulo, uobra, partida, idProyect))
        return;
    intercambiar(QStringLiteral("CodPartC"), idProyect, capitulo, uobra, partida);
}

void TPartidesDm::Mover_UObra(int capitulo, int uobra, int idProyect)
{
    // Number 1 has no predecessor to swap with. The existence check stops a call on an empty
    // number from pushing its lower neighbour up by one.
    if (uobra <= 1 || !Existe_UObra(capitulo, uobra, idProyect))
        return;
    intercambiar(QStringLiteral("CodPartB"), idProyect, capitulo, uobra, 0);
}

// ---------------------------------------------------------------- header rows

std::optional<int> TPartidesDm::Numero_Cabecera(int idProyect, int capitulo, int uobra)
{
    if (uobra < 0 || uobra > 99)
        return std::nullopt;
    // Calculated in 64 bits and checked before narrowing. The largest value that fits is
    // 2147483647, which is project 21474, chapter 836, work unit 47; project 21475 has no formula
    // number for a chapter of 0 or more.
    const qint64 v = qint64(idProyect) * 100000 + qint64(capitulo) * 100 + uobra;
    if (v < 1 || v > INT_MAX || -v == Reservado)
        return std::nullopt;
    return int(-v);
}

int TPartidesDm::Numero_Cabecera_Nueva(int idProyect)
{
    // Over the negative numbers only: a project's lines are numbered from 1, and a header's
    // number is negative.
    const db::SqlStatement donde = conProyecto(QStringLiteral("IDPROYECT = :p AND NUMREG < 0"), idProyect);
    try {
        const int n = m_core.Anterior_Valor_Donde(QStringLiteral("REN_PROY"), QStringLiteral("NUMREG"), donde);
        // MIN − 1 is −35 only when MIN is −34: −36 is free as well.
        return n == Reservado ? n - 1 : n;
    } catch (const db::DbError &e) {
        // Only kind Other leads to the search for a gap below; the remaining kinds of database
        // error go on to the caller.
        if (e.kind() != db::ErrorKind::Other)
            throw;
    }
    // Every number below the project's lowest is out of range: the free one nearest to 0.
    QSqlQuery q = db().exec(conProyecto(
        QStringLiteral("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = :p AND NUMREG < 0 ORDER BY NUMREG DESC"), idProyect));
    // Walks down from 0 and keeps the next candidate in libre. With -1, -2 and -5 in use, the
    // candidate goes from -1 to -2 to -3, and -5 lies below it, so -3 is returned. After -34 the
    // candidate skips the reserved number and becomes -36. With no negative number in use the
    // result is -1.
    int libre = -1;
    while (q.next()) {
        const int usado = q.value(0).toInt();
        if (usado < libre)
            break;
        libre = usado - 1;
        if (libre == Reservado)
            --libre;
    }
    return libre;
}

// Selects by Tipus, so other rows with negative numbers stay. It opens no transaction itself, and
// Crear_Cabeceras runs it inside its own.
void TPartidesDm::Borrar_Cabeceras(int idProyect)
{
    // A header another workstation edits stops it: its editor holds the budget open.
    db().executeGuarded(conProyecto(
        QStringLiteral("DELETE FROM REN_PROY WHERE IDPROYECT = :p AND (Tipus = 2 OR Tipus = 3)"), idProyect));
}

// The headers whose formula number is sound, in one statement.
void TPartidesDm::cabecerasPorFormula(int idProyect, bool uobras)
{
    // The formula enters the SQL as text and is evaluated for each row of the source table. A row
    // whose result is out of range, reserved or already taken in the project is passed over
    // without an error; cabecerasSueltas finds it later because it still has no header.
    const QString formula = QLatin1String(uobras ? FormulaUObra : FormulaCapitulo);
    QString sql = QStringLiteral("INSERT INTO REN_PROY (%1) SELECT ").arg(QLatin1String(ColumnasCabecera))
                  + QString::fromLatin1(uobras ? ValoresUObra : ValoresCapitulo).arg(u'-' + formula)
                  + QStringLiteral(" WHERE g.IDPROYECT = :p AND %1 BETWEEN 1 AND 2147483647 AND %1 <> :reservado "
                                   "AND NOT EXISTS (SELECT 1 FROM REN_PROY r WHERE r.IDPROYECT = :p AND r.NUMREG = -%1)")
                        .arg(formula);
    // Unit 0 would give the number of the chapter's own header, and unit 100 of chapter 3 would
    // give that of chapter 4: 300 + 100 = 400. Such units are left to cabecerasSueltas.
    if (uobras)
        sql += QStringLiteral(" AND g.CODPARTB BETWEEN 1 AND 99");
    db::SqlStatement s = conProyecto(sql, idProyect);
    db().execute(s.bind(QStringLiteral("reservado"), -Reservado));
}

// The headers the formula leaves without a sound number, one by one at MIN − 1.
void TPartidesDm::cabecerasSueltas(int idProyect, bool uobras)
{
    const QString sql =
        uobras ? QStringLiteral("SELECT g.CODPARTA, g.CODPARTB FROM PARTIDESSUBGRUP g WHERE g.IDPROYECT = :p AND NOT EXISTS "
                                "(SELECT 1 FROM REN_PROY r WHERE r.IDPROYECT = :p AND r.Tipus = 3 AND "
                                "r.CodPartA = g.CODPARTA AND r.CodPartB = g.CODPARTB) ORDER BY g.CODPARTA, g.CODPARTB")
               : QStringLiteral("SELECT g.CODPARTA, 0 FROM PARTIDESGRUP g WHERE g.IDPROYECT = :p AND NOT EXISTS "
                                "(SELECT 1 FROM REN_PROY r WHERE r.IDPROYECT = :p AND r.Tipus = 2 AND "
                                "r.CodPartA = g.CODPARTA) ORDER BY g.CODPARTA");
    // The pairs are read in full before the first insert, because the query looks at REN_PROY, the
    // table the loop then writes to. Rows with a NULL number are skipped: an equality test on NULL
    // would never find them again.
    QList<std::pair<int, int>> sueltas;
    {
        QSqlQuery q = db().exec(conProyecto(sql, idProyect));
        while (q.next())
            if (!q.value(0).isNull() && !q.value(1).isNull())
                sueltas.append({q.value(0).toInt(), q.value(1).toInt()});
    }
    const QString insertar = QStringLiteral("INSERT INTO REN_PROY (%1) SELECT ").arg(QLatin1String(ColumnasCabecera))
                             + QString::fromLatin1(uobras ? ValoresUObra : ValoresCapitulo).arg(QStringLiteral(":n"))
                             + QStringLiteral(" WHERE g.IDPROYECT = :p AND g.CODPARTA = :a")
                             + (uobras ? QStringLiteral(" AND g.CODPARTB = :b") : QString());
    for (auto [a, b] : sueltas) {
        db::SqlStatement s = conProyecto(insertar, idProyect);
        // Asked anew for each row, after the insert of the one before, so that each header lowers
        // the minimum and the next one gets a different number.
        s.bind(QStringLiteral("n"), Numero_Cabecera_Nueva(idProyect)).bind(QStringLiteral("a"), a);
        if (uobras)
            s.bind(QStringLiteral("b"), b);
        db().execute(s);
    }
}

// The old headers go first, since their numbers would otherwise block the formula. Both formula
// passes run before the loose ones: a header placed at MIN - 1 could take a number that belongs to
// another header by formula, and that one would then be passed over. Outside mode 2 only chapters
// get headers.
void TPartidesDm::Crear_Cabeceras(int idProyect, int modoNumeracion)
{
    db::Transaction tx(db());
    Borrar_Cabeceras(idProyect);
    cabecerasPorFormula(idProyect, false);
    if (modoNumeracion == 2)
        cabecerasPorFormula(idProyect, true);
    cabecerasSueltas(idProyect, false);
    if (modoNumeracion == 2)
        cabecerasSueltas(idProyect, true);
    tx.commit();
}

// ---------------------------------------------------------------- chapters and work units

// A quick or FIEBDC budget's chapters (work units) made anew from its header rows of a Tipus.
void TPartidesDm::regenerar(int idProyect, const QString &tabla, const QString &columnas, const QString &valores,
                            int tipus)
{
    // Table, column list and value list become SQL text, so they must be fixed strings of the
    // callers, with columns and values in the same order. The transaction keeps the old rows if
    // the insert fails. A project without header rows of this Tipus ends with no rows in the
    // table, so the headers must exist before the call.
    db::Transaction tx(db());
    db().execute(conProyecto(QStringLiteral("DELETE FROM %1 WHERE IDPROYECT = :p").arg(tabla), idProyect));
    db::SqlStatement s = conProyecto(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = :t").arg(tabla, columnas, valores),
        idProyect);
    db().execute(s.bind(QStringLiteral("t"), tipus));
    tx.commit();
}

void TPartidesDm::Regenerar_Capitulos_Manual(int idProyect)
{
    // The reverse of ValoresCapitulo: OPMEMO returns to DESCRI and TEXTO to SHORTDESCRI. The base
    // code is the constant MAN, and the chapter code is made from the number, so chapter 12 gets
    // '12'; the text is cut to three characters.
    regenerar(idProyect, QStringLiteral("PARTIDESGRUP"),
              QStringLiteral("IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, CODPARTAUSER, ESANEXO"),
              QStringLiteral("IDPROYECT, CodPartA, 'MAN', SUBSTR(CAST(CodPartA AS VARCHAR(11)), 1, 3), OPMEMO, TEXTO, "
                             "CodPartAUser, esAnexo"),
              2);
}

void TPartidesDm::Regenerar_UObras_Manual(int idProyect)
{
    regenerar(idProyect, QStringLiteral("PARTIDESSUBGRUP"),
              QStringLiteral("IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, DESCRI, SHORTDESCRI, CODPARTAUSER, "
                             "CODPARTBUSER, ESANEXO"),
              QStringLiteral("IDPROYECT, CodPartA, CodPartB, 'MAN', SUBSTR(CAST(CodPartA AS VARCHAR(11)), 1, 3), "
                             "SUBSTR(CAST(CodPartB AS VARCHAR(11)), 1, 3), OPMEMO, TEXTO, CodPartAUser, CodPartBUser, "
                             "esAnexo"),
              3);
}

namespace {

using Codigos = QStringList; // CODBAS, CODCAP[, CODOBR]

} // namespace

void TPartidesDm::Renumerar_Por_Codigo(int idProyect, int modoNumeracion)
{
    // Covers everything down to the last insert, including trasladar, which has no transaction of
    // its own. A held line or an error in a later step therefore undoes the new positions as well.
    db::Transaction tx(db());

    // 1-2. The lines in price-tree order take their places.
    struct Linea {
        int numreg;
        Posicion antes, ahora;
    };
    QList<Linea> lineas;
    QHash<Codigos, int> capituloDe;                 // base and chapter codes → new chapter
    QHash<Codigos, std::pair<int, int>> uobraDe;    // base, chapter and work codes → new place
    {
        db::QueryDataset &l = LlistaPartides();
        l.close();
        l.setParam(QStringLiteral("idProyect"), idProyect);
        l.open();
        Posicion p;
        QString bas, cap, obr;
        // The first row must open chapter 1 even when its codes are empty and so equal the initial
        // values of bas and cap.
        bool primera = true;
        for (l.first(); !l.eof(); l.next()) {
            const QString b = l.field("CODBAS").asString(), c = l.field("CODCAP").asString(),
                          o = l.field("CODOBR").asString();
            // A change of base or chapter code starts a new chapter at 1.1. Take the codes A/01/x,
            // A/01/x, A/01/y, A/02/z: in mode 2 they become 1.1.1, 1.1.2, 1.2.1 and 2.1.1. In
            // another mode each line gets its own second number: 1.1.1, 1.2.1, 1.3.1 and 2.1.1.
            if (primera || b != bas || c != cap) {
                ++p.a;
                p.b = 1;
                p.c = 1;
            } else if (modoNumeracion == 2 && o == obr) {
                ++p.c;
            } else {
                ++p.b;
                p.c = 1;
            }
            primera = false;
            bas = b;
            cap = c;
            obr = o;
            lineas.append({l.field("NUMREG").asInt(),
                           {l.field("CodPartA").asInt(), l.field("CodPartB").asInt(), l.field("CodPartC").asInt()},
                           p});
            capituloDe.insert({b, c}, p.a);
            // Outside mode 2, lines with the same work code overwrite each other's entry here; the
            // map is read only in mode 2, where they share one place.
            uobraDe.insert({b, c, o}, {p.a, p.b});
        }
        l.close();
    }
    QStringList claves;
    for (const Linea &l : std::as_const(lineas))
        claves << db::LockService::rowKey({idProyect, l.numreg});
    // The lines are checked together before the first write, including those that keep their
    // place. That is why the updates below use execute instead of executeGuarded.
    db().locks().checkFree(QStringLiteral("REN_PROY"), claves);
    const db::SqlStatement colocar("UPDATE REN_PROY SET CodPartA = :a, CodPartB = :b, CodPartC = :c "
                                   "WHERE IDPROYECT = :p AND Tipus = 5 AND NUMREG = :n");
    // Each row is found by NUMREG, which does not change here, so it does no harm that a line
    // takes a position another line has not left yet.
    for (const Linea &l : std::as_const(lineas)) {
        if (l.antes.a == l.ahora.a && l.antes.b == l.ahora.b && l.antes.c == l.ahora.c)
            continue;
        db::SqlStatement s = colocar;
        s.bind(QStringLiteral("a"), l.ahora.a).bind(QStringLiteral("b"), l.ahora.b).bind(QStringLiteral("c"), l.ahora.c);
        db().execute(s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("n"), l.numreg));
    }

    // 3. Chapters and work units without a number.
    for (const char *tabla : {"PARTIDESGRUP", "PARTIDESSUBGRUP"})
        db().execute(conProyecto(
            QStringLiteral("DELETE FROM %1 WHERE IDPROYECT = :p AND (CODPARTA = 0 OR CODPARTA IS NULL)").arg(QLatin1String(tabla)),
            idProyect));

    // 4. Chapters and work units carried to the numbers of their lines.
    trasladar(idProyect, false, capituloDe, {});
    // The carrying has to come before the inserts below, which add a row only where its number is
    // still empty. Done the other way round, a fresh row from the price tree would occupy the
    // number meant for an existing chapter and its texts.
    if (modoNumeracion == 2)
        trasladar(idProyect, true, {}, uobraDe);

    // 5-6. The chapters and work units the lines name and the price tree describes, each from its
    // first line (the first lines found in one pass, not one search per line).
    db().execute(conProyecto(
        QStringLiteral(
            "INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, CODPARTAUSER, ESANEXO) "
            "SELECT r.IDPROYECT, r.CodPartA, r.CODBAS, r.CODCAP, COALESCE(b.DESCRI, '') || ' / ' || COALESCE(c.DESCRI, ''), "
            "SUBSTR(COALESCE(b.DESCRI, '') || ' / ' || COALESCE(c.DESCRI, ''), 1, 100), '', r.esAnexo FROM (SELECT "
            "MIN(NUMREG) AS n FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = 5 GROUP BY CodPartA) m JOIN REN_PROY r "
            "ON r.IDPROYECT = :p AND r.NUMREG = m.n "
            "JOIN BD_UBASE b ON b.CODBAS = r.CODBAS JOIN BD_UCAPI c ON c.CODBAS = r.CODBAS AND c.CODCAP = r.CODCAP "
            "WHERE NOT EXISTS (SELECT 1 FROM PARTIDESGRUP g WHERE g.IDPROYECT = :p AND g.CODPARTA = r.CodPartA)"),
        idProyect));
    // One row for each chapter and unit number, taken from the line with the lowest NUMREG there.
    // The inner join means that codes absent from BD_UOBRA add nothing, and a work unit carried to
    // the number keeps its own description.
    if (modoNumeracion == 2)
        db().execute(conProyecto(
            QStringLiteral(
                "INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, DESCRI, SHORTDESCRI, "
                "CODPARTAUSER, CODPARTBUSER, ESANEXO) SELECT r.IDPROYECT, r.CodPartA, r.CodPartB, r.CODBAS, r.CODCAP, "
                "r.CODOBR, o.DESCRI, SUBSTR(o.DESCRI, 1, 100), '', '', r.esAnexo FROM (SELECT MIN(NUMREG) AS n FROM "
                "REN_PROY WHERE IDPROYECT = :p AND Tipus = 5 GROUP BY CodPartA, CodPartB) m JOIN REN_PROY r ON "
                "r.IDPROYECT = :p AND r.NUMREG = m.n JOIN BD_UOBRA o ON "
                "o.CODBAS = r.CODBAS AND o.CODCAP = r.CODCAP AND o.CODOBR = r.CODOBR WHERE NOT EXISTS (SELECT 1 "
                "FROM PARTIDESSUBGRUP g WHERE g.IDPROYECT = :p AND g.CODPARTA = r.CodPartA AND g.CODPARTB = r.CodPartB)"),
            idProyect));
    tx.commit();
}

// Carries the project's chapter (work-unit) rows to their new numbers through a free range:
// every row whose number changes first moves below every number in use (chapter number − K),
// then each goes to its place, so that no two rows ever meet on one number.
void TPartidesDm::trasladar(int idProyect, bool uobras, const QHash<QStringList, int> &capituloDe,
                            const QHash<QStringList, std::pair<int, int>> &uobraDe)
{
    // Expects rows without a chapter number to be gone: a NULL would be read as 0 here, and the
    // updates by number would not find it. Example for chapters: X, Y and Z stand at 1, 2 and 3,
    // and the lines give Z number 1 and X number 2. Y has no lines, finds 2 taken and goes to 4.
    const QString tabla = uobras ? QStringLiteral("PARTIDESSUBGRUP") : QStringLiteral("PARTIDESGRUP");
    struct Fila {
        int a, b;
        Codigos codigos;
        int nuevaA = 0, nuevaB = 0;
        bool colocada = false;
    };
    QList<Fila> filas;
    {
        QSqlQuery q = db().exec(conProyecto(
            uobras ? QStringLiteral("SELECT CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR FROM PARTIDESSUBGRUP "
                                    "WHERE IDPROYECT = :p ORDER BY CODPARTA, CODPARTB")
                   : QStringLiteral("SELECT CODPARTA, 0, CODBAS, CODCAP FROM PARTIDESGRUP WHERE IDPROYECT = :p "
                                    "ORDER BY CODPARTA"),
            idProyect));
        while (q.next()) {
            Fila f{q.value(0).toInt(), q.value(1).toInt(), {q.value(2).toString(), q.value(3).toString()}};
            if (uobras)
                f.codigos << q.value(4).toString();
            filas.append(f);
        }
    }
    if (filas.isEmpty())
        return;

    // Numbers in use: those of the lines, then those the rows take.
    QSet<std::pair<int, int>> usados;
    for (auto it = capituloDe.cbegin(); it != capituloDe.cend(); ++it)
        usados.insert({it.value(), 0});
    for (auto it = uobraDe.cbegin(); it != uobraDe.cend(); ++it)
        usados.insert(it.value());
    // First pass: rows whose codes appear among the lines take the number of those lines. If
    // several rows have the same codes, the first in number order gets it, and the others wait for
    // the second pass.
    for (Fila &f : filas) {
        std::pair<int, int> destino{-1, -1};
        if (!uobras && capituloDe.contains(f.codigos))
            destino = {capituloDe.value(f.codigos), 0};
        else if (uobras && uobraDe.contains(f.codigos))
            destino = uobraDe.value(f.codigos);
        else
            continue;
        if (std::any_of(filas.cbegin(), filas.cend(), [&](const Fila &o) {
                return o.colocada && o.nuevaA == destino.first && o.nuevaB == destino.second;
            }))
            continue;
        f.nuevaA = destino.first;
        f.nuevaB = destino.second;
        f.colocada = true;
    }
    QSet<std::pair<int, int>> tomados;
    int mayorA = 0;
    for (const Fila &f : std::as_const(filas)) {
        mayorA = std::max(mayorA, f.a);
        if (f.colocada)
            tomados.insert({f.nuevaA, f.nuevaB});
    }
    for (auto it = usados.cbegin(); it != usados.cend(); ++it)
        mayorA = std::max(mayorA, it->first);
    // Second pass: a row without a place keeps its number if no line uses it and no other row has
    // taken it. Otherwise a chapter goes above the highest number known, and a work unit to the
    // next free one in the same chapter. This must follow the first pass, so that rows with lines
    // have priority.
    for (Fila &f : filas) {
        if (f.colocada)
            continue;
        std::pair<int, int> destino{f.a, f.b};
        if (usados.contains(destino) || tomados.contains(destino)) {
            if (uobras) {
                // The next free work unit of its chapter.
                while (usados.contains(destino) || tomados.contains(destino))
                    ++destino.second;
            } else {
                destino = {++mayorA, 0};
            }
        }
        f.nuevaA = destino.first;
        f.nuevaB = destino.second;
        f.colocada = true;
        tomados.insert(destino);
    }

    // The free range: below the lowest number in use and below 1.
    int menorA = 1;
    for (const Fila &f : std::as_const(filas))
        menorA = std::min(menorA, f.a);
    // The width of the span in use, so subtracting it puts each row below menorA. With numbers
    // from 1 to 4, k is 4 and chapters 1, 2 and 3 wait at -3, -2 and -1.
    const qint64 k = qint64(mayorA) - menorA + 1;
    // The lowest row lands on menorA - k, which must still fit an int. The check comes before this
    // method's first write.
    if (qint64(menorA) - k < INT_MIN)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("No free range of chapter numbers in project %1").arg(idProyect));
    // Only the rows whose numbers change move: no other row takes the number one keeps.
    QList<const Fila *> cambian;
    for (const Fila &f : std::as_const(filas))
        if (f.nuevaA != f.a || f.nuevaB != f.b)
            cambian.append(&f);
    const db::SqlStatement apartar(uobras ? QStringLiteral("UPDATE PARTIDESSUBGRUP SET CODPARTA = CODPARTA - :k "
                                                           "WHERE IDPROYECT = :p AND CODPARTA = :a AND CODPARTB = :b")
                                          : QStringLiteral("UPDATE PARTIDESGRUP SET CODPARTA = CODPARTA - :k "
                                                           "WHERE IDPROYECT = :p AND CODPARTA = :a"));
    // Every changing row is set aside before the first one is placed. Merging the two loops would
    // break a swap: the row sent from 1 to 2 would meet the one still at 2, and the next update by
    // number would hit both.
    for (const Fila *f : std::as_const(cambian)) {
        db::SqlStatement s = apartar;
        s.bind(QStringLiteral("k"), int(k)).bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), f->a);
        if (uobras)
            s.bind(QStringLiteral("b"), f->b);
        db().execute(s);
    }
    const db::SqlStatement colocar(
        uobras ? QStringLiteral("UPDATE PARTIDESSUBGRUP SET CODPARTA = :na, CODPARTB = :nb WHERE IDPROYECT = :p "
                                "AND CODPARTA = :a AND CODPARTB = :b")
               : QStringLiteral("UPDATE PARTIDESGRUP SET CODPARTA = :na WHERE IDPROYECT = :p AND CODPARTA = :a"));
    for (const Fila *f : std::as_const(cambian)) {
        db::SqlStatement s = colocar;
        // The row is now found under its parked number, f->a - k. Its work unit number was not
        // touched when it was set aside, so the old f->b still identifies it.
        s.bind(QStringLiteral("na"), f->nuevaA).bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), int(f->a - k));
        if (uobras)
            s.bind(QStringLiteral("nb"), f->nuevaB).bind(QStringLiteral("b"), f->b);
        db().execute(s);
    }
}

} // namespace kuvo::budgets
