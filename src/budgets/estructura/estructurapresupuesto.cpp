/*
 * Adds chapters, work units and priced lines to the current project's budget, shifting the numbers
 * of what follows so that the order has no gaps or clashes. A place is a triple: CodPartA for the
 * chapter, CodPartB within it and CodPartC within that; the lines live in REN_PROY, the chapter
 * and work-unit records in PARTIDESGRUP and PARTIDESSUBGRUP. The public operations run their
 * writes as a callback of enTransaccion, which closes the shared line dataset, commits or fails as
 * a whole, reopens the dataset and puts the cursor on m_destino. Inside, the order is fixed: check
 * the limit, free the number, write the chapter or work-unit record, then post the line through
 * nuevaLinea. Operations that depend on the focused row read it with filasEnFoco first, because
 * the dataset is closed once the transaction starts.
 */
#include "budgets/estructura/estructurapresupuesto.h"

#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QMap>
#include <QSqlQuery>

namespace kuvo::budgets {
namespace {

// Values of Tipus. Only lines of type 5 are inserted here; 2 and 3 are header rows, which matter
// when the focused row decides where an insertion goes and when the cursor is sent to a new
// header.
constexpr int kTipusCapitulo = 2;
constexpr int kTipusUObra = 3;
constexpr int kTipusLinea = 5;

// A shift parks the moved chapter and work-unit rows at their number plus this for a moment,
// so numbers stay below it.
constexpr int kAparcado = 10000;

// The base code of annex chapters, work units and lines, and the code of a free operation.
const QString kAnexo = QStringLiteral("ZZZ");

// The SQL must name the project as :p; one bind serves a text that uses it twice. The text may
// also be a bare condition, as nuevoCapituloAnexo passes to Siguiente_Numero_Codigo.
db::SqlStatement sentencia(const char *sql, int idProyect)
{
    db::SqlStatement s(sql);
    s.bind(QStringLiteral("p"), idProyect);
    return s;
}

// The number of an annex chapter or work unit, as the row holds it in its code; 0 when empty.
int numeroCodigo(const QString &codigo)
{
    return core::TDBKUVO::PrefijoNumerico(codigo.trimmed());
}

} // namespace

// m_nueva is a second dataset over REN_PROY on the same connection, so that a line can be posted
// while the shared line dataset is closed.
EstructuraPresupuesto::EstructuraPresupuesto(core::TDBKUVO &dm, TOperacionsDm &ops, TPartidesDm &partides)
    : m_dm(dm), m_ops(ops), m_partides(partides),
      m_nueva(std::make_unique<db::TableDataset>(dm.dbKuvoConst2(), QStringLiteral("REN_PROY")))
{
    m_nueva->setObjectName(QStringLiteral("LineaNueva"));
    // Without this hook a line posted through m_nueva would skip the rules that the line store
    // applies before a post, since those hang on the dataset and not on the table.
    m_nueva->beforePost = [this](db::Dataset &d) { m_ops.PartidesProjecteTbBeforePost(d); };
}

EstructuraPresupuesto::~EstructuraPresupuesto() = default;

db::Connection &EstructuraPresupuesto::con() { return m_dm.dbKuvoConst2(); }

db::TableDataset &EstructuraPresupuesto::lineas() { return m_ops.PartidesProjecteTb(); }

int EstructuraPresupuesto::proyecto() { return m_dm.perfilTb().field("idProyect").asInt(); }

// The line dataset is closed while the operation writes, which deletes its header rows: on
// SQLite an open dataset would be read to its end before every write, and the header rows,
// derived from the chapters and work units, are made anew when it opens again.
bool EstructuraPresupuesto::enTransaccion(const std::function<bool()> &operacion)
{
    // Pending edits are settled before anything closes: if the focused row cannot be posted, Abort
    // leaves the dataset open and no transaction has begun.
    db::TableDataset &t = lineas();
    if (t.isActive() && !t.checkBrowseMode())
        throw db::Abort();
    // The row is remembered by NUMREG and not by its place, because the operation may renumber
    // places. A closed or empty dataset gives an invalid value, and then no row is looked for
    // afterwards.
    const QVariant antes = t.isActive() && !t.isEmpty() ? t.field("NUMREG").value() : QVariant();
    t.close();
    // Cleared on each run, so that a target left by an earlier operation cannot move the cursor
    // after this one.
    m_destino = {};
    bool hecho = false;
    try {
        // The commit does not look at the result, so an operation may return false only before its
        // first write; to undo writes it has to throw. An exception destroys tx before the catch
        // block runs, so the dataset is reopened after the transaction has ended.
        db::Transaction tx(con());
        hecho = operacion();
        tx.commit();
    } catch (...) {
        // A failure to reopen is only logged here; letting it out would replace the exception that
        // tells why the operation failed.
        try {
            t.open();
            if (antes.isValid())
                t.locate(QStringLiteral("NUMREG"), {antes});
        } catch (const std::exception &e) {
            m_dm.log(QStringLiteral("EstructuraPresupuesto: ") + QString::fromUtf8(e.what()));
        }
        throw;
    }
    t.open();
    // A successful operation names its new row in m_destino. One that returned false leaves it
    // empty, so the cursor goes back to the row it was on.
    if (hecho && !m_destino.campos.isEmpty())
        t.locate(m_destino.campos, m_destino.valores);
    else if (antes.isValid())
        t.locate(QStringLiteral("NUMREG"), {antes});
    return hecho;
}

EstructuraPresupuesto::Fila EstructuraPresupuesto::leerFila(const db::Dataset &t)
{
    // hay tells a row that was really read from a default Fila, which stands for no row.
    Fila f;
    f.hay = true;
    f.tipus = t.field("Tipus").asInt();
    f.a = t.field("CodPartA").asInt();
    f.b = t.field("CodPartB").asInt();
    f.c = t.field("CodPartC").asInt();
    f.codbas = t.field("CODBAS").asString();
    f.codcap = t.field("CODCAP").asString();
    f.codobr = t.field("CODOBR").asString();
    f.codcar = t.field("CODCAR").asString();
    f.anexo = t.field("esAnexo").asBool();
    return f;
}

// The current row of the line dataset and the one before it, read before the dataset closes.
std::pair<EstructuraPresupuesto::Fila, EstructuraPresupuesto::Fila> EstructuraPresupuesto::filasEnFoco()
{
    // Nothing can be read from a closed or empty dataset, nor while an edit cannot be posted, and
    // the answer is then a pair of default rows.
    db::TableDataset &t = lineas();
    if (!t.isActive() || t.isEmpty() || !t.checkBrowseMode())
        return {};
    const Fila actual = leerFila(t);
    Fila anterior;
    // The step back is undone only if it happened: on the first row prior() fails, the cursor has
    // not moved, and anterior stays without data.
    if (t.prior()) {
        anterior = leerFila(t);
        t.next();
    }
    return {actual, anterior};
}

// ------------------------------------------------------------------------- questions

bool EstructuraPresupuesto::Capitulo_Es_Anexo(db::Connection &c, int idProyect, int capitulo)
{
    db::SqlStatement s = sentencia("SELECT ESANEXO FROM PARTIDESGRUP WHERE IDPROYECT = :p AND CODPARTA = :a", idProyect);
    return db::values::toBool(c.scalar(s.bind(QStringLiteral("a"), capitulo)));
}

bool EstructuraPresupuesto::Capitulo_Nuevo(const QString &codbas, const QString &codcap)
{
    // The question goes to the budget rows by code, not to PARTIDESGRUP by number: a chapter is
    // new when no row of the project carries both codes.
    db::SqlStatement s = sentencia("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CODBAS = :bas AND CODCAP = :cap",
                                   proyecto());
    return m_dm.Entero_SQL(s.bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap)) == 0;
}

bool EstructuraPresupuesto::UObra_Nueva(const QString &codbas, const QString &codcap, const QString &codobr)
{
    // All three codes are compared, since the same CODOBR under another chapter is a different
    // work unit.
    db::SqlStatement s = sentencia("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CODBAS = :bas AND CODCAP = :cap "
                                   "AND CODOBR = :obr",
                                   proyecto());
    s.bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap);
    return m_dm.Entero_SQL(s.bind(QStringLiteral("obr"), codobr)) == 0;
}

// ------------------------------------------------------------------------- limits and shifts

void EstructuraPresupuesto::comprobarCapitulos(int idProyect)
{
    // Both tables are asked and the higher number counts. With 9998 as the highest, one more gives
    // 9999 and is accepted; with 9999 it would give 10000, the start of the parking range, and the
    // operation stops.
    db::SqlStatement s = sentencia("SELECT MAX(n) FROM (SELECT MAX(CODPARTA) AS n FROM PARTIDESGRUP WHERE IDPROYECT = :p "
                                   "UNION ALL SELECT MAX(CodPartA) AS n FROM REN_PROY WHERE IDPROYECT = :p) x",
                                   idProyect);
    if (m_dm.Entero_SQL(s) + 1 >= kAparcado)
        throw LimiteEstructura(tr("El presupuesto ya tiene %1 capítulos: no admite más.").arg(kAparcado - 1));
}

void EstructuraPresupuesto::comprobarUObras(int idProyect, int capitulo)
{
    // REN_PROY has to be asked too: in a budget kept by chapters the lines take CodPartB numbers
    // without a record in PARTIDESSUBGRUP.
    db::SqlStatement s = sentencia("SELECT MAX(n) FROM (SELECT MAX(CODPARTB) AS n FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p "
                                   "AND CODPARTA = :a UNION ALL SELECT MAX(CodPartB) AS n FROM REN_PROY WHERE "
                                   "IDPROYECT = :p AND CodPartA = :a) x",
                                   idProyect);
    if (m_dm.Entero_SQL(s.bind(QStringLiteral("a"), capitulo)) + 1 >= kAparcado)
        throw LimiteEstructura(
            tr("El capítulo %1 ya tiene %2 unidades de obra: no admite más.").arg(capitulo).arg(kAparcado - 1));
}

// Numbers of a column of a chapter or work-unit table, from `desde` on, each `paso` on (1 up,
// −1 down into a freed number): first all of them out of the numbers in use, then back to
// their final numbers, so that the table's key is never met half-way.
void EstructuraPresupuesto::correrNumeros(const char *tabla, const char *columna, int idProyect, int capitulo, int desde,
                                          int paso)
{
    // Table and column are pasted into the text, so they must be fixed names from the code.
    // Chapter 0 leaves the chapter condition out, and the numbers then move across the whole
    // project.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = %2 + :d WHERE IDPROYECT = :p%3 AND %2 >= :desde")
                            .arg(QLatin1String(tabla), QLatin1String(columna),
                                 capitulo > 0 ? QStringLiteral(" AND CODPARTA = :a") : QString());
    // With desde 3 and paso 1, numbers 3, 4, 5 first get 10001 added and become 10004, 10005,
    // 10006; then those from 10004 on lose 10000 and end as 4, 5, 6. The second threshold finds
    // just the parked rows because numbers in use stay below 10000.
    for (auto [d, umbral] : {std::pair{kAparcado + paso, desde}, std::pair{-kAparcado, desde + kAparcado + paso}}) {
        db::SqlStatement s(sql);
        s.bind(QStringLiteral("d"), d).bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("desde"), umbral);
        // Bound under the same condition that put :a into the text.
        if (capitulo > 0)
            s.bind(QStringLiteral("a"), capitulo);
        con().execute(s);
    }
}

// Room for chapter g: the chapters from g on, their work units and their rows move one up.
void EstructuraPresupuesto::hacerHuecoCapitulo(int idProyect, int g)
{
    // The limit is checked before the first shift, since parking relies on it. With chapters 1, 2,
    // 3 and g = 2, the last two become 3 and 4 in the three tables, and number 2 stays without a
    // record until the caller writes one.
    comprobarCapitulos(idProyect);
    correrNumeros("PARTIDESGRUP", "CODPARTA", idProyect, 0, g);
    correrNumeros("PARTIDESSUBGRUP", "CODPARTA", idProyect, 0, g);
    db::SqlStatement s = sentencia("UPDATE REN_PROY SET CodPartA = CodPartA + 1 WHERE IDPROYECT = :p AND CodPartA >= :g",
                                   idProyect);
    con().execute(s.bind(QStringLiteral("g"), g));
}

// Room for work unit w of chapter e, in the same way.
void EstructuraPresupuesto::hacerHuecoUObra(int idProyect, int e, int w)
{
    // Only chapter e is touched: its work units from w on, and the budget rows in them, go one up
    // and leave w for the caller to fill.
    comprobarUObras(idProyect, e);
    correrNumeros("PARTIDESSUBGRUP", "CODPARTB", idProyect, e, w);
    db::SqlStatement s = sentencia("UPDATE REN_PROY SET CodPartB = CodPartB + 1 WHERE IDPROYECT = :p AND CodPartA = :a "
                                   "AND CodPartB >= :w",
                                   idProyect);
    con().execute(s.bind(QStringLiteral("a"), e).bind(QStringLiteral("w"), w));
}

bool EstructuraPresupuesto::presupuestoVacio(int idProyect)
{
    // Reads one row at most; an invalid scalar means there was none. Called inside enTransaccion,
    // where the closed dataset has already removed its header rows, so it is the real lines that
    // count.
    return !con().scalar(sentencia("SELECT 1 FROM REN_PROY WHERE IDPROYECT = :p LIMIT 1", idProyect)).isValid();
}

// ------------------------------------------------------------------------- the new rows

QString EstructuraPresupuesto::textoCapitulo(const QString &codbas, const QString &codcap)
{
    return core::DesBas(m_dm, codbas) + QStringLiteral(" / ") + core::DesCap(m_dm, codbas, codcap);
}

void EstructuraPresupuesto::nuevoCapitulo(int idProyect, int a, const QString &codbas, const QString &codcap,
                                          const QString &texto, bool anexo)
{
    // Number a must be free already, either past the last chapter or opened by hacerHuecoCapitulo.
    // The short description is the first 100 characters of the text.
    db::SqlStatement s = sentencia("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, "
                                   "CODPARTAUSER, ESANEXO) VALUES (:p, :a, :bas, :cap, :descri, :short, :user, :anexo)",
                                   idProyect);
    s.bind(QStringLiteral("a"), a).bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap);
    s.bind(QStringLiteral("descri"), texto).bind(QStringLiteral("short"), texto.left(100));
    con().execute(s.bind(QStringLiteral("user"), QString()).bind(QStringLiteral("anexo"), anexo));
}

void EstructuraPresupuesto::nuevaUObra(int idProyect, int a, int b, const QString &codbas, const QString &codcap,
                                       const QString &codobr, const QString &texto, bool anexo)
{
    // The chapter's codes are repeated in the work unit's record, which lets
    // Anadir_Operacion_Por_UObra find a unit by its codes without going through the chapter table.
    db::SqlStatement s = sentencia("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, "
                                   "DESCRI, SHORTDESCRI, CODPARTAUSER, CODPARTBUSER, ESANEXO) VALUES (:p, :a, :b, :bas, "
                                   ":cap, :obr, :descri, :short, :usera, :userb, :anexo)",
                                   idProyect);
    s.bind(QStringLiteral("a"), a).bind(QStringLiteral("b"), b).bind(QStringLiteral("bas"), codbas);
    s.bind(QStringLiteral("cap"), codcap).bind(QStringLiteral("obr"), codobr);
    s.bind(QStringLiteral("descri"), texto).bind(QStringLiteral("short"), texto.left(100));
    s.bind(QStringLiteral("usera"), QString()).bind(QStringLiteral("userb"), QString());
    con().execute(s.bind(QStringLiteral("anexo"), anexo));
}

// The new priced line, posted with the line store's rules before a post, so that its costs are
// those of any line the user posts.
void EstructuraPresupuesto::nuevaLinea(int idProyect, int numreg, int a, int b, int c, const LineaNueva &l, bool anexo)
{
    const db::TableDataset &p = m_dm.perfilTb();
    db::TableDataset &t = *m_nueva;
    // m_nueva is reused from call to call, so it is closed before its range changes. The range
    // holds at most the one row with this NUMREG, which keeps the budget from being loaded; the
    // caller must pass a number not yet in use.
    t.close();
    t.setRange({idProyect, numreg});
    t.open();
    t.insert();
    t.field("IDPROYECT").setValue(idProyect);
    t.field("NUMREG").setValue(numreg);
    t.field("Tipus").setValue(kTipusLinea);
    t.field("CodPartA").setValue(a);
    t.field("CodPartB").setValue(b);
    t.field("CodPartC").setValue(c);
    t.field("CODBAS").setValue(l.codbas);
    t.field("CODCAP").setValue(l.codcap);
    t.field("CODOBR").setValue(l.codobr);
    t.field("CODCAR").setValue(l.codcar);
    // A free line gets the code ZZZ whatever codope holds, and below it gets zero yields, since
    // its price is given directly and not built from hours.
    t.field("CODOPE").setValue(l.libre ? kAnexo : l.codope);
    t.field("UNIDAD").setValue(l.unidad);
    t.field("OPMEMO").setValue(l.descrip);
    t.field("TEXTO").setValue(l.nombre.left(100));
    t.field("REND_OP").setValue(l.libre ? 0.0 : l.rendOp);
    t.field("REND_AY").setValue(l.libre ? 0.0 : l.rendAy);
    t.field("REND_PE").setValue(l.libre ? 0.0 : l.rendPe);
    // Only a free line brings its own unit price, where blank text counts as 0. For an operation
    // of the price tree nothing is set here.
    if (l.libre)
        t.field("T_PRECIO_UD").setValue(l.precioLibre.trimmed().isEmpty() ? 0.0 : core::VarianteAReal(l.precioLibre));
    t.field("PHORA_OP").setValue(p.field("THORA_OP").asDouble());
    t.field("PHORA_AY").setValue(p.field("THORA_AY").asDouble());
    t.field("PHORA_PE").setValue(p.field("THORA_PE").asDouble());
    t.field("TpcCRBfo").setValue(p.field("PC_REG").asDouble());
    // One non-zero regulator is enough for both to be taken from the line: 5 and 0 are stored as 5
    // and 0. Only when both are 0 do the defaults for its CODBAS apply.
    const bool propios = l.crmo != 0.0 || l.crmat != 0.0;
    t.field("TpcCRMO").setValue(propios ? l.crmo : core::Devolver_ReguladorMO(m_dm, l.codbas));
    t.field("TpcCRMAT").setValue(propios ? l.crmat : core::Devolver_ReguladorMAT(m_dm, l.codbas));
    t.field("OPCION").setValue(QStringLiteral("D"));
    t.field("MEDICION").setValue(0.0);
    t.field("esAnexo").setValue(anexo);
    // The line store refuses a row with its own message; the whole operation stops with it.
    const bool grabada = t.post();
    // Closed before the result is looked at, so that a refused row does not leave m_nueva open for
    // the next call.
    t.close();
    // Throwing, and not returning false, is what keeps enTransaccion from committing shifts and
    // records already written for a line that does not exist.
    if (!grabada)
        throw db::Abort();
    // Set last, so the new line wins over a target that the operation chose earlier, as in
    // Insertar_UObra_Anexa.
    m_destino = {QStringLiteral("NUMREG"), {numreg}};
}

LineaNueva EstructuraPresupuesto::lineaEnBlanco(const QString &codcap, const QString &codobr) const
{
    // The base and CODCAR codes are both ZZZ; only the chapter and work-unit codes vary. The price
    // is text because nuevaLinea converts it together with what a user may have typed.
    LineaNueva l;
    l.codbas = kAnexo;
    l.codcap = codcap;
    l.codobr = codobr;
    l.codcar = kAnexo;
    l.libre = true;
    l.descrip = l.nombre = tr("Descripción de la Partida...");
    l.precioLibre = QStringLiteral("0");
    return l;
}

// The row before a header gives the place after it (its A and B, its C plus one) and its codes.
void EstructuraPresupuesto::trasFila(const Fila &f, int &a, int &b, int &c, LineaNueva &l)
{
    // After a row at 2, 1, 4 the new place is 2, 1, 5. The four codes are replaced too, so that
    // the line belongs to the unit it lands in; its operation, texts and price stay its own.
    a = f.a;
    b = f.b;
    c = f.c + 1;
    l.codbas = f.codbas;
    l.codcap = f.codcap;
    l.codobr = f.codobr;
    l.codcar = f.codcar;
}

// ------------------------------------------------------------------------- price-tree operations

bool EstructuraPresupuesto::Anadir_Operacion_Por_UObra(bool capituloNuevo, bool uobraNueva, int numreg,
                                                       const LineaNueva &l)
{
    // Three cases, tried in order: a new chapter, which also needs its first work unit; a new work
    // unit in an existing chapter; or one more line in an existing unit. capituloNuevo decides
    // before uobraNueva is looked at.
    return enTransaccion([&] {
        const int id = proyecto();
        if (capituloNuevo) {
            const int g = m_partides.Ultimo_Capitulo_Anterior(l.codbas, l.codcap, id) + 1;
            if (!presupuestoVacio(id))
                hacerHuecoCapitulo(id, g);
            nuevoCapitulo(id, g, l.codbas, l.codcap, textoCapitulo(l.codbas, l.codcap), false);
            nuevaUObra(id, g, 1, l.codbas, l.codcap, l.codobr, core::DesObr(m_dm, l.codbas, l.codcap, l.codobr), false);
            nuevaLinea(id, numreg, g, 1, 1, l, false);
            return true;
        }
        if (uobraNueva) {
            const int e = m_partides.Ultimo_Capitulo_Anterior(l.codbas, l.codcap, id);
            // The unit goes after the last one whose code is not higher. If codes 01, 02, 05 are
            // units 1, 2, 3 and 03 arrives, the maximum is 2, so 03 becomes unit 3 and 05 moves to
            // 4. With no lower code the maximum is 0 and the unit comes first.
            db::SqlStatement s = sentencia("SELECT MAX(CodPartB) FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = :t "
                                           "AND CODBAS = :bas AND CODCAP = :cap AND CODOBR <= :obr",
                                           id);
            s.bind(QStringLiteral("t"), kTipusLinea).bind(QStringLiteral("bas"), l.codbas);
            const int w = m_dm.Entero_SQL(s.bind(QStringLiteral("cap"), l.codcap).bind(QStringLiteral("obr"), l.codobr)) + 1;
            hacerHuecoUObra(id, e, w);
            nuevaUObra(id, e, w, l.codbas, l.codcap, l.codobr, core::DesObr(m_dm, l.codbas, l.codcap, l.codobr), false);
            nuevaLinea(id, numreg, e, w, 1, l, false);
            return true;
        }
        // At the end of the work unit of the target codes (the record its header row is made from).
        db::SqlStatement s = sentencia("SELECT CODPARTA, CODPARTB FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p "
                                       "AND CODBAS = :bas AND CODCAP = :cap AND CODOBR = :obr ORDER BY CODPARTA, CODPARTB",
                                       id);
        s.bind(QStringLiteral("bas"), l.codbas).bind(QStringLiteral("cap"), l.codcap);
        // If several units carry the same codes, the order makes the first one in the budget
        // receive the line.
        QSqlQuery q = con().exec(s.bind(QStringLiteral("obr"), l.codobr));
        if (!q.next())
            throw db::DbError(db::ErrorKind::Other,
                              QStringLiteral("The budget has no work unit %1 %2 %3.").arg(l.codbas, l.codcap, l.codobr));
        const int a = q.value(0).toInt(), b = q.value(1).toInt();
        // The values are copied out and the query released before the line is written on the same
        // connection.
        q.finish();
        nuevaLinea(id, numreg, a, b, ultimaLinea(id, a, b, "CodPartC") + 1, l, Capitulo_Es_Anexo(con(), id, a));
        return true;
    });
}

bool EstructuraPresupuesto::Anadir_Operacion_Por_Capitulo(bool capituloNuevo, int numreg, const LineaNueva &l)
{
    // In a budget kept by chapters a line takes a CodPartB of its own with CodPartC fixed at 1,
    // and no work-unit record is written.
    return enTransaccion([&] {
        const int id = proyecto();
        if (capituloNuevo) {
            const int a = m_partides.Ultimo_Capitulo_Anterior(l.codbas, l.codcap, id) + 1;
            if (!presupuestoVacio(id))
                hacerHuecoCapitulo(id, a);
            nuevoCapitulo(id, a, l.codbas, l.codcap, textoCapitulo(l.codbas, l.codcap), false);
            nuevaLinea(id, numreg, a, 1, 1, l, false);
            return true;
        }
        db::SqlStatement s = sentencia("SELECT MIN(CODPARTA) FROM PARTIDESGRUP WHERE IDPROYECT = :p AND CODBAS = :bas "
                                       "AND CODCAP = :cap",
                                       id);
        // MIN returns a row even without a match, holding null, so a missing chapter shows as a
        // null value and not as an absent one. Where codes repeat, the lowest chapter number is
        // used.
        const QVariant v = con().scalar(s.bind(QStringLiteral("bas"), l.codbas).bind(QStringLiteral("cap"), l.codcap));
        if (!v.isValid() || v.isNull())
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("The budget has no chapter %1 %2.").arg(l.codbas, l.codcap));
        const int a = v.toInt();
        // The 0 asks ultimaLinea for the highest CodPartB of the chapter: if that is 7, the line
        // goes to a, 8, 1.
        nuevaLinea(id, numreg, a, ultimaLinea(id, a, 0, "CodPartB") + 1, 1, l, Capitulo_Es_Anexo(con(), id, a));
        return true;
    });
}

// The highest line number (CodPartC within work unit b, or CodPartB within the chapter when b
// is 0) of the chapter's budget lines; 0 when it has none.
int EstructuraPresupuesto::ultimaLinea(int idProyect, int a, int b, const char *columna)
{
    // The :b condition is in the text only when b is above 0, so it is bound under the same test
    // below. Restricting to Tipus 5 keeps header rows out of the maximum.
    db::SqlStatement s(QStringLiteral("SELECT MAX(%1) FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = :t AND CodPartA = :a%2")
                           .arg(QLatin1String(columna), b > 0 ? QStringLiteral(" AND CodPartB = :b") : QString()));
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("t"), kTipusLinea).bind(QStringLiteral("a"), a);
    if (b > 0)
        s.bind(QStringLiteral("b"), b);
    return m_dm.Entero_SQL(s);
}

bool EstructuraPresupuesto::Insertar_Operacion_Por_UObra(int numreg, int a, int b, int c, const LineaNueva &l)
{
    const auto [actual, anterior] = filasEnFoco();
    // The rows are copied into the lambda by name because structured bindings cannot be captured
    // directly before C++20.
    return enTransaccion([&, actual = actual, anterior = anterior] {
        const int id = proyecto();
        LineaNueva linea = l;
        if (actual.tipus == kTipusCapitulo || actual.tipus == kTipusUObra) {
            // At a header: after the last row of the previous chapter or work unit.
            if ((actual.tipus == kTipusCapitulo ? a : b) == 1 || !anterior.hay)
                return false;
            // a, b and c are overwritten, so the annex question below is asked of the chapter the
            // line really goes to. At the header of chapter 3 after a row at 2, 4, 6, the line
            // becomes 2, 4, 7 and chapter 2 is asked.
            trasFila(anterior, a, b, c, linea);
        } else {
            m_partides.Hacer_Hueco_Partida(a, b, c, id);
        }
        nuevaLinea(id, numreg, a, b, c, linea, Capitulo_Es_Anexo(con(), id, a));
        return true;
    });
}

bool EstructuraPresupuesto::Insertar_Operacion_Por_Capitulo(int numreg, int a, int b, const LineaNueva &l)
{
    const auto [actual, anterior] = filasEnFoco();
    return enTransaccion([&, actual = actual, anterior = anterior] {
        const int id = proyecto();
        LineaNueva linea = l;
        if (actual.tipus == kTipusCapitulo) {
            if (a == 1 || !anterior.hay)
                return false;
            int c = 0;
            // The C that trasFila works out is dropped, because lines differ by CodPartB here:
            // after a row at 2, 4, 1 the new line is 2, 5, 1.
            trasFila(anterior, a, b, c, linea);
            ++b;
        } else {
            m_partides.Hacer_Hueco_UObra(a, b, id);
        }
        nuevaLinea(id, numreg, a, b, 1, linea, Capitulo_Es_Anexo(con(), id, a));
        return true;
    });
}

// ------------------------------------------------------------------------- annex chapters and work units

bool EstructuraPresupuesto::nuevoCapituloAnexo(int numreg, bool conUObra)
{
    return enTransaccion([&] {
        const int id = proyecto();
        comprobarCapitulos(id);
        // Two separate counters: n is the next code among rows with base code ZZZ, while a is the
        // next chapter number of the whole budget. The chapter goes after the last one, so no
        // numbers have to be shifted.
        db::SqlStatement anexas = sentencia("IDPROYECT = :p AND CODBAS = :bas", id);
        const QString n = QString::number(m_dm.Siguiente_Numero_Codigo(
            QStringLiteral("REN_PROY"), QStringLiteral("CODCAP"), anexas.bind(QStringLiteral("bas"), kAnexo)));
        const int a = m_dm.Entero_SQL(sentencia("SELECT MAX(CodPartA) FROM REN_PROY WHERE IDPROYECT = :p", id)) + 1;
        const QString uno = QStringLiteral("1");
        nuevoCapitulo(id, a, kAnexo, n, tr("Capítulo Anexo..."), true);
        // The line carries work-unit code 1 in both kinds of budget; the record for that unit is
        // written only when the budget has work units.
        if (conUObra)
            nuevaUObra(id, a, 1, kAnexo, n, uno, tr("Unidad de Obra Anexa..."), true);
        nuevaLinea(id, numreg, a, 1, 1, lineaEnBlanco(n, uno), true);
        return true;
    });
}

bool EstructuraPresupuesto::Nuevo_Capitulo_Anexo_Por_Capitulo(int numreg) { return nuevoCapituloAnexo(numreg, false); }

bool EstructuraPresupuesto::Nuevo_Capitulo_Anexo_Por_UObra(int numreg) { return nuevoCapituloAnexo(numreg, true); }

bool EstructuraPresupuesto::Anadir_UObra_Anexa(int numreg)
{
    return enTransaccion([&] {
        const int id = proyecto();
        // The budget's last row, in the budget's order; its chapter is the newest annex chapter.
        QSqlQuery q = con().exec(sentencia("SELECT CodPartA, CodPartB, CODCAP, CODOBR, esAnexo FROM REN_PROY "
                                           "WHERE IDPROYECT = :p ORDER BY CodPartA DESC, CodPartB DESC, CodPartC DESC "
                                           "LIMIT 1",
                                           id));
        // An empty budget, or one whose last row is not annex, has no annex chapter at its end to
        // extend; false is returned before anything is written.
        if (!q.next() || !db::values::toBool(q.value(4)))
            return false;
        const int a = q.value(0).toInt();
        // Number and code advance separately: after a last row in unit 2 with code 3, the new unit
        // is number 3 with code 4.
        const int b = q.value(1).toInt() + 1;
        const QString codcap = QString::number(numeroCodigo(q.value(2).toString()));
        const QString codobr = QString::number(numeroCodigo(q.value(3).toString()) + 1);
        q.finish();
        comprobarUObras(id, a);
        nuevaUObra(id, a, b, kAnexo, codcap, codobr, tr("Unidad de Obra Anexa..."), true);
        nuevaLinea(id, numreg, a, b, 1, lineaEnBlanco(codcap, codobr), true);
        return true;
    });
}

bool EstructuraPresupuesto::Insertar_UObra_Anexa(int numreg, bool conLinea)
{
    // The checks on the focused rows come before enTransaccion, so a refused request does not
    // close and reopen the line dataset.
    const auto [actual, anterior] = filasEnFoco();
    if (!actual.anexo)
        return false;
    // The split point: the current line, or the place after the row before a header.
    const bool cabecera = actual.tipus == kTipusCapitulo || actual.tipus == kTipusUObra;
    // A header counts as the place after the row before it, so that row must be annex as well;
    // this rules out the header of the first annex chapter when ordinary lines precede it.
    if (cabecera && !anterior.anexo)
        return false;
    const Fila &f = cabecera ? anterior : actual;
    return enTransaccion([&] {
        const int id = proyecto();
        // On a line at 4, 2, 3 the split starts at C 3 and that line moves too. On a header after
        // a row at 4, 2, 5 it starts at 6, so no row of unit 2 moves and the new unit begins
        // empty.
        const int a = f.a, b = f.b, c = f.c + (cabecera ? 1 : 0);
        const QString codcap = QString::number(numeroCodigo(f.codcap));
        const int codobr = numeroCodigo(f.codobr);
        comprobarUObras(id, a);
        // Moved rows are numbered from 2 when a blank line is to take place 1 of the new unit, and
        // from 1 otherwise.
        partirUObra(id, a, b, c, conLinea ? 2 : 1);
        const QString nuevo = QString::number(codobr + 1);
        nuevaUObra(id, a, b + 1, kAnexo, codcap, nuevo, tr("Unidad de Obra Anexa..."), true);
        // Without a line the cursor goes to the new unit's header, which has no NUMREG known here
        // and is found by type and place once the dataset is open again. With a line, nuevaLinea
        // replaces this target.
        m_destino = {QStringLiteral("Tipus;CodPartA;CodPartB"), {kTipusUObra, a, b + 1}};
        if (conLinea)
            nuevaLinea(id, numreg, a, b + 1, 1, lineaEnBlanco(codcap, nuevo), true);
        return true;
    });
}

// The work units of chapter a after b move one up with their CODOBR one higher, and the rows of
// work unit b from line c on go to the freed work unit b + 1, numbered from `desde`.
void EstructuraPresupuesto::partirUObra(int idProyect, int a, int b, int c, int desde)
{
    // Two sets of rows: the units after b, and the lines of b from c on. The first has no :c,
    // hence the test before binding it.
    const char *const siguientes = " WHERE IDPROYECT = :p AND CODPARTA = :a AND CODPARTB > :b";
    const char *const partidas = " WHERE IDPROYECT = :p AND CODPARTA = :a AND CODPARTB = :b AND CODPARTC >= :c";
    const auto conLugar = [&](const QString &sql) {
        db::SqlStatement s(sql);
        s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("a"), a).bind(QStringLiteral("b"), b);
        if (s.hasParam(QStringLiteral("c")))
            s.bind(QStringLiteral("c"), c);
        return s;
    };

    // The new CODOBR of every moved row, worked out here from the codes the rows hold.
    QMap<QString, QString> codigos;
    // Codes are collected from three sources before the first update: rows of later units, records
    // of later units, which may have no rows, and the rows being split off. The map keeps each
    // code once.
    for (const QString &sql : {QStringLiteral("SELECT DISTINCT CODOBR FROM REN_PROY") + QLatin1String(siguientes),
                               QStringLiteral("SELECT DISTINCT CODOBR FROM PARTIDESSUBGRUP") + QLatin1String(siguientes),
                               QStringLiteral("SELECT DISTINCT CODOBR FROM REN_PROY") + QLatin1String(partidas)}) {
        QSqlQuery q = con().exec(conLugar(sql));
        while (q.next())
            if (!q.value(0).isNull())
                codigos.insert(q.value(0).toString(), QString::number(numeroCodigo(q.value(0).toString()) + 1));
    }
    // With no codes found the column is set to itself, since a CASE without a WHEN is not valid
    // SQL.
    QString caso = QStringLiteral("CODOBR");
    if (!codigos.isEmpty()) {
        caso = QStringLiteral("CASE");
        // One CASE computes each new code from the old one. Separate updates would chain: a row
        // going from 2 to 3 would be caught again by the step from 3 to 4. The ELSE keeps codes
        // that are not in the map, such as null.
        for (int i = 0; i < codigos.size(); ++i)
            caso += QStringLiteral(" WHEN CODOBR = :o%1 THEN :n%1").arg(i);
        caso += QStringLiteral(" ELSE CODOBR END");
    }
    const auto conCodigos = [&](const QString &sql) {
        db::SqlStatement s = conLugar(sql);
        int i = 0;
        for (auto it = codigos.cbegin(); it != codigos.cend(); ++it, ++i)
            s.bind(QStringLiteral("o%1").arg(i), it.key()).bind(QStringLiteral("n%1").arg(i), it.value());
        return s;
    };

    // Later units are moved first, records and then rows, so that unit b + 1 is empty when the
    // split rows arrive; the other way round, those rows would be carried on with the later units.
    con().execute(conCodigos(QStringLiteral("UPDATE PARTIDESSUBGRUP SET CODOBR = %1").arg(caso) + QLatin1String(siguientes)));
    correrNumeros("PARTIDESSUBGRUP", "CODPARTB", idProyect, a, b + 1);
    con().execute(conCodigos(QStringLiteral("UPDATE REN_PROY SET CODPARTB = CODPARTB + 1, CODOBR = %1").arg(caso)
                             + QLatin1String(siguientes)));
    db::SqlStatement mover = conCodigos(
        QStringLiteral("UPDATE REN_PROY SET CODPARTB = :nb, CODOBR = %1, CODPARTC = CODPARTC + :k").arg(caso)
        + QLatin1String(partidas));
    con().execute(mover.bind(QStringLiteral("nb"), b + 1).bind(QStringLiteral("k"), desde - c));
}

} // namespace kuvo::budgets
