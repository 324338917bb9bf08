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

constexpr int kTipusCapitulo = 2;
constexpr int kTipusUObra = 3;
constexpr int kTipusLinea = 5;

// A shift parks the moved chapter and work-unit rows at their number plus this for a moment,
// so numbers stay below it.
constexpr int kAparcado = 10000;

// The base code of annex chapters, work units and lines, and the code of a free operation.
const QString kAnexo = QStringLiteral("ZZZ");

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

EstructuraPresupuesto::EstructuraPresupuesto(core::TDBKUVO &dm, TOperacionsDm &ops, TPartidesDm &partides)
    : m_dm(dm), m_ops(ops), m_partides(partides)
{
}

db::Connection &EstructuraPresupuesto::con() { return m_dm.dbKuvoConst2(); }

db::TableDataset &EstructuraPresupuesto::lineas() { return m_ops.PartidesProjecteTb(); }

int EstructuraPresupuesto::proyecto() { return m_dm.perfilTb().field("idProyect").asInt(); }

bool EstructuraPresupuesto::enTransaccion(const std::function<bool()> &operacion)
{
    db::TableDataset &t = lineas();
    if (!t.isActive())
        t.open();
    try {
        db::Transaction tx(con());
        const bool hecho = operacion();
        tx.commit();
        // Rows moved under the dataset and posted rows sit in budget order again, the new one current.
        if (hecho)
            t.refresh();
        return hecho;
    } catch (...) {
        // The rows the dataset holds may be gone with the rollback: it reads the budget again.
        try {
            if (t.isEditing())
                t.cancel();
            t.close();
            t.open();
        } catch (const std::exception &e) {
            m_dm.log(QStringLiteral("EstructuraPresupuesto: ") + QString::fromUtf8(e.what()));
        }
        throw;
    }
}

// ------------------------------------------------------------------------- questions

bool EstructuraPresupuesto::Capitulo_Es_Anexo(db::Connection &c, int idProyect, int capitulo)
{
    db::SqlStatement s = sentencia("SELECT ESANEXO FROM PARTIDESGRUP WHERE IDPROYECT = :p AND CODPARTA = :a", idProyect);
    return db::values::toBool(c.scalar(s.bind(QStringLiteral("a"), capitulo)));
}

bool EstructuraPresupuesto::Capitulo_Nuevo(const QString &codbas, const QString &codcap)
{
    db::SqlStatement s = sentencia("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CODBAS = :bas AND CODCAP = :cap",
                                   proyecto());
    return m_dm.Entero_SQL(s.bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap)) == 0;
}

bool EstructuraPresupuesto::UObra_Nueva(const QString &codbas, const QString &codcap, const QString &codobr)
{
    db::SqlStatement s = sentencia("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CODBAS = :bas AND CODCAP = :cap "
                                   "AND CODOBR = :obr",
                                   proyecto());
    s.bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap);
    return m_dm.Entero_SQL(s.bind(QStringLiteral("obr"), codobr)) == 0;
}

// ------------------------------------------------------------------------- limits and shifts

void EstructuraPresupuesto::comprobarCapitulos(int idProyect)
{
    db::SqlStatement s = sentencia("SELECT MAX(n) FROM (SELECT MAX(CODPARTA) AS n FROM PARTIDESGRUP WHERE IDPROYECT = :p "
                                   "UNION ALL SELECT MAX(CodPartA) AS n FROM REN_PROY WHERE IDPROYECT = :p) x",
                                   idProyect);
    if (m_dm.Entero_SQL(s) + 1 >= kAparcado)
        throw LimiteEstructura(tr("El presupuesto ya tiene %1 capítulos: no admite más.").arg(kAparcado - 1));
}

void EstructuraPresupuesto::comprobarUObras(int idProyect, int capitulo)
{
    db::SqlStatement s = sentencia("SELECT MAX(n) FROM (SELECT MAX(CODPARTB) AS n FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p "
                                   "AND CODPARTA = :a UNION ALL SELECT MAX(CodPartB) AS n FROM REN_PROY WHERE "
                                   "IDPROYECT = :p AND CodPartA = :a) x",
                                   idProyect);
    if (m_dm.Entero_SQL(s.bind(QStringLiteral("a"), capitulo)) + 1 >= kAparcado)
        throw LimiteEstructura(
            tr("El capítulo %1 ya tiene %2 unidades de obra: no admite más.").arg(capitulo).arg(kAparcado - 1));
}

// Numbers of a column of a chapter or work-unit table, from `desde` on, each one up: first all
// of them out of the numbers in use, then back to their final numbers, so that the table's
// key is never met half-way.
void EstructuraPresupuesto::correrNumeros(const char *tabla, const char *columna, int idProyect, int capitulo, int desde)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = %2 + :d WHERE IDPROYECT = :p%3 AND %2 >= :desde")
                            .arg(QLatin1String(tabla), QLatin1String(columna),
                                 capitulo > 0 ? QStringLiteral(" AND CODPARTA = :a") : QString());
    for (auto [d, umbral] : {std::pair{kAparcado + 1, desde}, std::pair{-kAparcado, desde + kAparcado + 1}}) {
        db::SqlStatement s(sql);
        s.bind(QStringLiteral("d"), d).bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("desde"), umbral);
        if (capitulo > 0)
            s.bind(QStringLiteral("a"), capitulo);
        con().execute(s);
    }
}

// Room for chapter g: the chapters from g on, their work units and their rows move one up.
// The line dataset is closed meanwhile, so that no header row is in the way; opening it
// again makes the header rows anew from the moved chapters and work units.
void EstructuraPresupuesto::hacerHuecoCapitulo(int idProyect, int g)
{
    comprobarCapitulos(idProyect);
    db::TableDataset &t = lineas();
    t.close();
    correrNumeros("PARTIDESGRUP", "CODPARTA", idProyect, 0, g);
    correrNumeros("PARTIDESSUBGRUP", "CODPARTA", idProyect, 0, g);
    db::SqlStatement s = sentencia("UPDATE REN_PROY SET CodPartA = CodPartA + 1 WHERE IDPROYECT = :p AND CodPartA >= :g",
                                   idProyect);
    con().execute(s.bind(QStringLiteral("g"), g));
    t.open();
}

// Room for work unit w of chapter e, in the same way.
void EstructuraPresupuesto::hacerHuecoUObra(int idProyect, int e, int w)
{
    comprobarUObras(idProyect, e);
    db::TableDataset &t = lineas();
    t.close();
    correrNumeros("PARTIDESSUBGRUP", "CODPARTB", idProyect, e, w);
    db::SqlStatement s = sentencia("UPDATE REN_PROY SET CodPartB = CodPartB + 1 WHERE IDPROYECT = :p AND CodPartA = :a "
                                   "AND CodPartB >= :w",
                                   idProyect);
    con().execute(s.bind(QStringLiteral("a"), e).bind(QStringLiteral("w"), w));
    t.open();
}

// ------------------------------------------------------------------------- the new rows

QString EstructuraPresupuesto::textoCapitulo(const QString &codbas, const QString &codcap)
{
    return core::DesBas(m_dm, codbas) + QStringLiteral(" / ") + core::DesCap(m_dm, codbas, codcap);
}

void EstructuraPresupuesto::nuevoCapitulo(int idProyect, int a, const QString &codbas, const QString &codcap,
                                          const QString &texto, bool anexo)
{
    nuevaCabecera(idProyect, kTipusCapitulo, a, 0, codbas, codcap, QString(), texto, anexo);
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
    nuevaCabecera(idProyect, kTipusUObra, a, b, codbas, codcap, codobr, texto, anexo);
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

// A new row of the line dataset at its number and place, to be filled and posted.
db::TableDataset &EstructuraPresupuesto::filaNueva(int idProyect, int numreg, int a, int b, int c)
{
    db::TableDataset &t = lineas();
    t.append();
    t.field("IDPROYECT").setValue(idProyect);
    t.field("NUMREG").setValue(numreg);
    t.field("CodPartA").setValue(a);
    t.field("CodPartB").setValue(b);
    t.field("CodPartC").setValue(c);
    return t;
}

// A header row, posted through the line dataset; its number is the line store's next free
// header number until the budget is opened again.
void EstructuraPresupuesto::nuevaCabecera(int idProyect, int tipus, int a, int b, const QString &codbas,
                                          const QString &codcap, const QString &codobr, const QString &texto, bool anexo)
{
    db::TableDataset &t = filaNueva(idProyect, m_partides.Numero_Cabecera_Nueva(idProyect), a, b, 0);
    t.field("Tipus").setValue(tipus);
    t.field("CODBAS").setValue(codbas);
    t.field("CODCAP").setValue(codcap);
    if (tipus == kTipusUObra)
        t.field("CODOBR").setValue(codobr);
    t.field("TEXTO").setValue(texto.left(100));
    t.field("OPMEMO").setValue(texto);
    t.field("CodPartAUser").setValue(QString());
    t.field("CodPartUser").setValue(QString());
    t.field("esAnexo").setValue(anexo);
    publicar(t);
}

// The new priced line, posted through the line dataset so that the line store works out its
// costs as for any line the user posts.
void EstructuraPresupuesto::nuevaLinea(int idProyect, int numreg, int a, int b, int c, const LineaNueva &l, bool anexo)
{
    const db::TableDataset &p = m_dm.perfilTb();
    db::TableDataset &t = filaNueva(idProyect, numreg, a, b, c);
    t.field("CODBAS").setValue(l.codbas);
    t.field("CODCAP").setValue(l.codcap);
    t.field("CODOBR").setValue(l.codobr);
    t.field("CODCAR").setValue(l.codcar);
    t.field("CODOPE").setValue(l.libre ? kAnexo : l.codope);
    t.field("UNIDAD").setValue(l.unidad);
    t.field("OPMEMO").setValue(l.descrip);
    t.field("TEXTO").setValue(l.nombre.left(100));
    t.field("REND_OP").setValue(l.libre ? 0.0 : l.rendOp);
    t.field("REND_AY").setValue(l.libre ? 0.0 : l.rendAy);
    t.field("REND_PE").setValue(l.libre ? 0.0 : l.rendPe);
    if (l.libre)
        t.field("T_PRECIO_UD").setValue(l.precioLibre.trimmed().isEmpty() ? 0.0 : core::VarianteAReal(l.precioLibre));
    t.field("PHORA_OP").setValue(p.field("THORA_OP").asDouble());
    t.field("PHORA_AY").setValue(p.field("THORA_AY").asDouble());
    t.field("PHORA_PE").setValue(p.field("THORA_PE").asDouble());
    t.field("TpcCRBfo").setValue(p.field("PC_REG").asDouble());
    const bool propios = l.crmo != 0.0 || l.crmat != 0.0;
    t.field("TpcCRMO").setValue(propios ? l.crmo : core::Devolver_ReguladorMO(m_dm, l.codbas));
    t.field("TpcCRMAT").setValue(propios ? l.crmat : core::Devolver_ReguladorMAT(m_dm, l.codbas));
    t.field("OPCION").setValue(QStringLiteral("D"));
    t.field("MEDICION").setValue(0.0);
    t.field("esAnexo").setValue(anexo);
    publicar(t);
}

void EstructuraPresupuesto::publicar(db::TableDataset &t)
{
    // The line store refuses a row with its own message; the whole operation stops with it.
    if (!t.post())
        throw db::Abort();
}

LineaNueva EstructuraPresupuesto::lineaEnBlanco(const QString &codcap, const QString &codobr) const
{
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

// The row before the current one of the line dataset gives the place after it (its A and B,
// its C plus one) and its codes; false when there is none.
bool EstructuraPresupuesto::trasFilaAnterior(int &a, int &b, int &c, LineaNueva &l)
{
    db::TableDataset &t = lineas();
    if (!t.prior())
        return false;
    a = t.field("CodPartA").asInt();
    b = t.field("CodPartB").asInt();
    c = t.field("CodPartC").asInt() + 1;
    l.codbas = t.field("CODBAS").asString();
    l.codcap = t.field("CODCAP").asString();
    l.codobr = t.field("CODOBR").asString();
    l.codcar = t.field("CODCAR").asString();
    return true;
}

// ------------------------------------------------------------------------- price-tree operations

bool EstructuraPresupuesto::Anadir_Operacion_Por_UObra(bool capituloNuevo, bool uobraNueva, int numreg,
                                                       const LineaNueva &l)
{
    return enTransaccion([&] {
        const int id = proyecto();
        if (capituloNuevo) {
            const int g = m_partides.Ultimo_Capitulo_Anterior(l.codbas, l.codcap, id) + 1;
            if (!lineas().isEmpty())
                hacerHuecoCapitulo(id, g);
            nuevoCapitulo(id, g, l.codbas, l.codcap, textoCapitulo(l.codbas, l.codcap), false);
            nuevaUObra(id, g, 1, l.codbas, l.codcap, l.codobr, core::DesObr(m_dm, l.codbas, l.codcap, l.codobr), false);
            nuevaLinea(id, numreg, g, 1, 1, l, false);
            return true;
        }
        if (uobraNueva) {
            const int e = m_partides.Ultimo_Capitulo_Anterior(l.codbas, l.codcap, id);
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
        // At the end of the work unit whose header carries the target codes.
        db::SqlStatement s = sentencia("SELECT CodPartA, CodPartB FROM REN_PROY WHERE IDPROYECT = :p AND CODBAS = :bas "
                                       "AND CODCAP = :cap AND CODOBR = :obr AND Tipus = :t",
                                       id);
        s.bind(QStringLiteral("bas"), l.codbas).bind(QStringLiteral("cap"), l.codcap);
        QSqlQuery q = con().exec(s.bind(QStringLiteral("obr"), l.codobr).bind(QStringLiteral("t"), kTipusUObra));
        if (!q.next())
            throw db::DbError(db::ErrorKind::Other,
                              QStringLiteral("The budget has no work unit %1 %2 %3.").arg(l.codbas, l.codcap, l.codobr));
        const int a = q.value(0).toInt(), b = q.value(1).toInt();
        q.finish();
        nuevaLinea(id, numreg, a, b, ultimaLinea(id, a, b, "CodPartC") + 1, l, Capitulo_Es_Anexo(con(), id, a));
        return true;
    });
}

bool EstructuraPresupuesto::Anadir_Operacion_Por_Capitulo(bool capituloNuevo, int numreg, const LineaNueva &l)
{
    return enTransaccion([&] {
        const int id = proyecto();
        if (capituloNuevo) {
            const int a = m_partides.Ultimo_Capitulo_Anterior(l.codbas, l.codcap, id) + 1;
            if (!lineas().isEmpty())
                hacerHuecoCapitulo(id, a);
            nuevoCapitulo(id, a, l.codbas, l.codcap, textoCapitulo(l.codbas, l.codcap), false);
            nuevaLinea(id, numreg, a, 1, 1, l, false);
            return true;
        }
        db::SqlStatement s = sentencia("SELECT CodPartA FROM REN_PROY WHERE IDPROYECT = :p AND CODBAS = :bas "
                                       "AND CODCAP = :cap AND Tipus = :t",
                                       id);
        s.bind(QStringLiteral("bas"), l.codbas).bind(QStringLiteral("cap"), l.codcap);
        const QVariant v = con().scalar(s.bind(QStringLiteral("t"), kTipusCapitulo));
        if (!v.isValid())
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("The budget has no chapter %1 %2.").arg(l.codbas, l.codcap));
        const int a = v.toInt();
        nuevaLinea(id, numreg, a, ultimaLinea(id, a, 0, "CodPartB") + 1, 1, l, Capitulo_Es_Anexo(con(), id, a));
        return true;
    });
}

// The highest line number (CodPartC within work unit b, or CodPartB within the chapter when b
// is 0) of the chapter's budget lines; 0 when it has none.
int EstructuraPresupuesto::ultimaLinea(int idProyect, int a, int b, const char *columna)
{
    db::SqlStatement s(QStringLiteral("SELECT MAX(%1) FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = :t AND CodPartA = :a%2")
                           .arg(QLatin1String(columna), b > 0 ? QStringLiteral(" AND CodPartB = :b") : QString()));
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("t"), kTipusLinea).bind(QStringLiteral("a"), a);
    if (b > 0)
        s.bind(QStringLiteral("b"), b);
    return m_dm.Entero_SQL(s);
}

bool EstructuraPresupuesto::Insertar_Operacion_Por_UObra(int numreg, int a, int b, int c, const LineaNueva &l)
{
    return enTransaccion([&] {
        const int id = proyecto();
        db::TableDataset &t = lineas();
        const int tipus = t.field("Tipus").asInt();
        LineaNueva linea = l;
        if (tipus == kTipusCapitulo || tipus == kTipusUObra) {
            // At a header: after the last row of the previous chapter or work unit.
            if ((tipus == kTipusCapitulo ? a : b) == 1 || !trasFilaAnterior(a, b, c, linea))
                return false;
        } else {
            m_partides.Hacer_Hueco_Partida(a, b, c, id);
        }
        nuevaLinea(id, numreg, a, b, c, linea, Capitulo_Es_Anexo(con(), id, a));
        return true;
    });
}

bool EstructuraPresupuesto::Insertar_Operacion_Por_Capitulo(int numreg, int a, int b, const LineaNueva &l)
{
    return enTransaccion([&] {
        const int id = proyecto();
        db::TableDataset &t = lineas();
        LineaNueva linea = l;
        if (t.field("Tipus").asInt() == kTipusCapitulo) {
            int c = 0;
            if (a == 1 || !trasFilaAnterior(a, b, c, linea))
                return false;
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
        db::SqlStatement anexas = sentencia("IDPROYECT = :p AND CODBAS = :bas", id);
        const QString n = QString::number(m_dm.Siguiente_Numero_Codigo(
            QStringLiteral("REN_PROY"), QStringLiteral("CODCAP"), anexas.bind(QStringLiteral("bas"), kAnexo)));
        const int a = m_dm.Entero_SQL(sentencia("SELECT MAX(CodPartA) FROM REN_PROY WHERE IDPROYECT = :p", id)) + 1;
        const QString uno = QStringLiteral("1");
        nuevoCapitulo(id, a, kAnexo, n, tr("Capítulo Anexo..."), true);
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
        if (!q.next() || !db::values::toBool(q.value(4)))
            return false;
        const int a = q.value(0).toInt();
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
    return enTransaccion([&] {
        const int id = proyecto();
        db::TableDataset &t = lineas();
        if (!t.field("esAnexo").asBool())
            return false;
        const int tipus = t.field("Tipus").asInt();
        if ((tipus == kTipusCapitulo || tipus == kTipusUObra) && (!t.prior() || !t.field("esAnexo").asBool()))
            return false;
        // The split point: the current line, or the place after the row before a header.
        const bool cabecera = tipus == kTipusCapitulo || tipus == kTipusUObra;
        const int a = t.field("CodPartA").asInt();
        const int b = t.field("CodPartB").asInt();
        const int c = t.field("CodPartC").asInt() + (cabecera ? 1 : 0);
        const QString codcap = QString::number(numeroCodigo(t.field("CODCAP").asString()));
        const int codobr = numeroCodigo(t.field("CODOBR").asString());
        comprobarUObras(id, a);
        partirUObra(id, a, b, c, conLinea ? 2 : 1);
        const QString nuevo = QString::number(codobr + 1);
        nuevaUObra(id, a, b + 1, kAnexo, codcap, nuevo, tr("Unidad de Obra Anexa..."), true);
        if (conLinea)
            nuevaLinea(id, numreg, a, b + 1, 1, lineaEnBlanco(codcap, nuevo), true);
        return true;
    });
}

// The work units of chapter a after b move one up with their CODOBR one higher, and the rows of
// work unit b from line c on go to the freed work unit b + 1, numbered from `desde`.
void EstructuraPresupuesto::partirUObra(int idProyect, int a, int b, int c, int desde)
{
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
    for (const QString &sql : {QStringLiteral("SELECT DISTINCT CODOBR FROM REN_PROY") + QLatin1String(siguientes),
                               QStringLiteral("SELECT DISTINCT CODOBR FROM PARTIDESSUBGRUP") + QLatin1String(siguientes),
                               QStringLiteral("SELECT DISTINCT CODOBR FROM REN_PROY") + QLatin1String(partidas)}) {
        QSqlQuery q = con().exec(conLugar(sql));
        while (q.next())
            if (!q.value(0).isNull())
                codigos.insert(q.value(0).toString(), QString::number(numeroCodigo(q.value(0).toString()) + 1));
    }
    QString caso = QStringLiteral("CODOBR");
    if (!codigos.isEmpty()) {
        caso = QStringLiteral("CASE");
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
