/*
 * Reads a materials tree a level at a time, from the chapters of a FIEBDC base or from the
 * families of BD_MATERIALES. For a base, capitulosDe reads chapter rows that already carry two
 * flags worked out in SQL, conMateriales follows deeper chapters where those flags do not settle
 * the matter, and nodosCapitulos makes nodes of the chapters that hold items. The prepared
 * statements can be shared between loaders, so a result is read and finished before the same text
 * runs again. Raices_Propias, Sin_Padre and Hijos clear the interruption flag on entry, and seguir
 * sets it when the callback asks to stop.
 */
#include "pricedb/arbolmateriales/cargamateriales.h"

#include "core/lib/imageneskuvo.h"
#include "platform/db/connection.h"
#include "pricedb/arbol/textosarbol.h"
#include "pricedb/materiales/tablasmateriales.h"

#include <QSqlError>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace kuvo::pricedb {
namespace {

// A chapter with what the tree needs to know of it: whether items of the loader's types hang
// from it (2) or from a chapter one or two levels below it (1), and whether chapters hang from
// it. Deeper items are looked for by the loader.
QString hojasBajo(const char *capitulo, const QString &tipos)
{
    // The text refers to an outer row named c for the base, so it works only inside a query that
    // has that alias, whichever chapter code is passed in.
    return QStringLiteral("EXISTS (SELECT 1 FROM BD_FIEBDCNODOS i WHERE i.IDBD = c.IDBD AND i.TIPONODO = 1 "
                          "AND i.CODIGOPADRE = %1 AND i.TIPO IN (%2))")
        .arg(QLatin1String(capitulo), tipos);
}
QString columnasCapitulo(const QString &tipos)
{
    // The columns are read by position in capitulo(), so their order must not change. The text
    // ends in an open WHERE with one parameter, the base; the caller adds its own condition and
    // order after the trailing space.
    return QStringLiteral("SELECT c.CODIGO, c.RESUMEN, CASE WHEN %1 THEN 2 WHEN EXISTS (SELECT 1 FROM BD_FIEBDCNODOS s "
                          "WHERE s.IDBD = c.IDBD AND s.TIPONODO = 0 AND s.CODIGOPADRE = c.CODIGO AND (%2 OR EXISTS (SELECT 1 "
                          "FROM BD_FIEBDCNODOS g WHERE g.IDBD = c.IDBD AND g.TIPONODO = 0 AND g.CODIGOPADRE = s.CODIGO "
                          "AND %3))) THEN 1 ELSE 0 END, "
                          "CASE WHEN EXISTS (SELECT 1 FROM BD_FIEBDCNODOS s WHERE s.IDBD = c.IDBD AND s.TIPONODO = 0 "
                          "AND s.CODIGOPADRE = c.CODIGO) THEN 1 ELSE 0 END "
                          "FROM BD_FIEBDCNODOS c WHERE c.IDBD = ? AND c.TIPONODO = 0 ")
        .arg(hojasBajo("c.CODIGO", tipos), hojasBajo("s.CODIGO", tipos), hojasBajo("g.CODIGO", tipos));
}

// The item types each tree lists, as SQL constants.
QString tiposHojas(HojasArbol hojas)
{
    return hojas == HojasArbol::ManoDeObra ? QStringLiteral("10") : QStringLiteral("20, 30");
}

} // namespace

// Starting from the connection's present generation keeps the first call to preparada from taking
// an empty cache for an outdated one.
SentenciasCarga::SentenciasCarga(db::Connection &conexion) : m_conexion(conexion), m_generacion(conexion.planGeneration())
{
}

SentenciasCarga::~SentenciasCarga() = default;

// The query returned belongs to the map. A reference to it ends when the plans change and the map
// is cleared, so callers ask for it at each use and do not keep it.
QSqlQuery &SentenciasCarga::preparada(const QString &sql)
{
    // Plans that no longer hold (the connection reopened, tables changed) are prepared again.
    if (m_generacion != m_conexion.planGeneration()) {
        m_sentencias.clear();
        m_generacion = m_conexion.planGeneration();
    }
    std::unique_ptr<QSqlQuery> &q = m_sentencias[sql];
    if (!q) {
        auto nueva = std::make_unique<QSqlQuery>(m_conexion.database());
        // Qt wants forward-only set before the statement is prepared.
        nueva->setForwardOnly(true);
        if (!nueva->prepare(sql)) {
            // The error is copied first, then the empty slot made by the lookup is removed; q
            // refers to nothing after the erase, and the throw leaves at once.
            const db::DbError e = db::DbError::fromSql(m_conexion.engine(), nueva->lastError());
            m_sentencias.erase(sql);
            throw e;
        }
        q = std::move(nueva);
    }
    return *q;
}

CargaMateriales::CargaMateriales(db::Connection &conexion, const FuenteMateriales &fuente, HojasArbol hojas,
                                 std::shared_ptr<SentenciasCarga> sentencias)
    : m_conexion(conexion), m_fuente(fuente), m_columnas(columnasCapitulo(tiposHojas(hojas))),
      m_sentenciaHijos(SentenciaHijos(hojas)),
      m_sentencias(sentencias ? std::move(sentencias) : std::make_shared<SentenciasCarga>(conexion))
{
}

QString CargaMateriales::SentenciaHijos(HojasArbol hojas)
{
    // The parent's code becomes the second parameter, after the base, which is the order
    // capitulosDe binds them in.
    return columnasCapitulo(tiposHojas(hojas)) + QStringLiteral("AND c.CODIGOPADRE = ? ORDER BY c.CODIGO");
}

QString CargaMateriales::SentenciaRaices()
{
    // Each form of an empty parent on its own, so that both read the index.
    return QStringLiteral("SELECT CODIGO FROM BD_FIEBDCNODOS WHERE IDBD = ? AND TIPONODO = 0 AND CODIGOPADRE IS NULL "
                          "UNION ALL SELECT CODIGO FROM BD_FIEBDCNODOS WHERE IDBD = ? AND TIPONODO = 0 AND "
                          "CODIGOPADRE = '' ORDER BY 1");
}

// A code may have several rows, so they are tried in parent order until one is an item of the
// tree's types. An item that hangs from nothing gives an empty text, which is not the same as
// nullopt.
std::optional<QString> CargaMateriales::CapituloDeHoja(db::Connection &conexion, int base, const QString &codigo,
                                                       HojasArbol hojas)
{
    // By the code's index alone, the kind looked at here: a condition on the kind lets SQLite
    // walk every item of the base in parent order instead.
    QSqlQuery q = conexion.exec(db::SqlStatement("SELECT CODIGOPADRE, TIPONODO, TIPO FROM BD_FIEBDCNODOS WHERE "
                                                 "IDBD = :b AND CODIGO = :c ORDER BY CODIGOPADRE")
                                    .bind(QStringLiteral("b"), base)
                                    .bind(QStringLiteral("c"), codigo));
    while (q.next()) {
        const int tipo = q.value(2).toInt();
        const bool delArbol = hojas == HojasArbol::ManoDeObra ? tipo == 10 : tipo == 20 || tipo == 30;
        if (q.value(1).toInt() == 1 && delArbol)
            return q.value(0).toString();
    }
    return std::nullopt;
}

CargaMateriales::~CargaMateriales() = default;
CargaMateriales::CargaMateriales(CargaMateriales &&) noexcept = default;

// Values are bound by position, in the order of the question marks. The result is the shared
// statement itself: running the same text again discards the rows not yet read.
QSqlQuery &CargaMateriales::ejecutar(const QString &sql, const QVariantList &valores)
{
    QSqlQuery *q = &m_sentencias->preparada(sql);
    for (qsizetype i = 0; i < valores.size(); ++i)
        q->bindValue(static_cast<int>(i), m_conexion.toBindValue(valores[i]));
    if (!q->exec())
        throw db::DbError::fromSql(m_conexion.engine(), q->lastError());
    return *q;
}

// Only the first point separates, so a family code may contain points: "KUVO.A.12" gives "A.12". A
// key without a point gives an empty text.
QString CargaMateriales::Familia(const QString &clave)
{
    const qsizetype punto = clave.indexOf(u'.');
    return punto < 0 ? QString() : clave.mid(punto + 1);
}

QString CargaMateriales::ClaveFamilia(int fuente, const QString &familia)
{
    // The parameter has the namespace's name, but before "::" only namespaces and types are looked
    // up, so fuente::Usuario still finds the constant.
    return (fuente == fuente::Usuario ? QStringLiteral("KUVOUSU.") : QStringLiteral("KUVO.")) + familia;
}

int CargaMateriales::ImagenNivel(int nivel)
{
    switch (nivel) {
    case 0: return core::imagen::BaseDatos;
    case 1: return core::imagen::AgruparCapitulo;
    default: return core::imagen::AgruparUnidadObra;
    }
}

// Once stopped it stays stopped, and the callback is not asked again until a public step clears
// the flag. Without a callback the reading goes on.
bool CargaMateriales::seguir()
{
    if (!m_interrumpida && paso && !paso())
        m_interrumpida = true;
    return !m_interrumpida;
}

// The interruption has to be checked between the two steps, because Sin_Padre clears the flag and
// would otherwise carry on after a stop.
QList<NodoMateriales> CargaMateriales::Raices()
{
    QList<NodoMateriales> raices = Raices_Propias();
    if (!esFiebdc() || m_interrumpida)
        return raices;
    return raices + Sin_Padre();
}

QList<NodoMateriales> CargaMateriales::Raices_Propias()
{
    m_interrumpida = false;
    if (!esFiebdc()) {
        const bool usuario = m_fuente.valor == fuente::Usuario;
        if (!usuario)
            Purgar_Familias_Vacias(m_conexion);
        // The single root has an empty key and is marked as having children without looking; Hijos
        // recognises that empty key and reads the families.
        return {{QString(), usuario ? FuentesMateriales::TextoUsuario() : FuentesMateriales::TextoKuvo(),
                 ImagenNivel(0), true}};
    }
    QList<NodoMateriales> raices;
    // The base is passed twice, once for each half of the UNION. Roots are not filtered by what
    // they hold, so a root without materials is listed too.
    QSqlQuery &q = ejecutar(SentenciaRaices(), {m_fuente.valor, m_fuente.valor});
    while (q.next() && seguir())
        raices.append({q.value(0).toString(), m_fuente.descripcion, ImagenNivel(0), true});
    q.finish();
    return raices;
}

QList<NodoMateriales> CargaMateriales::Sin_Padre()
{
    m_interrumpida = false;
    if (!esFiebdc())
        return {};
    // At the top too: the chapters of a parent that is not in the base, and of an item that
    // hangs from nothing. Each parent is looked for once.
    QStringList padres;
    // Gives parent codes, not chapters. If chapter "02.1" names "02" as its parent and no row has
    // the code "02", the result has "02", and capitulosDe("02") then finds "02.1". The four
    // parameters are all the base.
    QSqlQuery &h = ejecutar(QStringLiteral("SELECT x.PADRE FROM (SELECT DISTINCT c.CODIGOPADRE AS PADRE FROM "
                                           "BD_FIEBDCNODOS c WHERE c.IDBD = ? AND c.TIPONODO = 0 AND c.CODIGOPADRE > '') x "
                                           "WHERE NOT EXISTS (SELECT 1 FROM BD_FIEBDCNODOS p WHERE p.IDBD = ? AND "
                                           "p.CODIGO = x.PADRE) UNION ALL SELECT CODIGO FROM BD_FIEBDCNODOS WHERE IDBD = ? "
                                           "AND TIPONODO = 1 AND CODIGOPADRE IS NULL UNION ALL SELECT CODIGO FROM "
                                           "BD_FIEBDCNODOS WHERE IDBD = ? AND TIPONODO = 1 AND CODIGOPADRE = ''"),
                            {m_fuente.valor, m_fuente.valor, m_fuente.valor, m_fuente.valor});
    while (h.next() && seguir())
        padres.append(h.value(0).toString());
    h.finish();
    QList<Capitulo> capitulos;
    for (const QString &padre : std::as_const(padres))
        capitulos.append(capitulosDe(padre));
    // Each parent's chapters come in order, but one group follows another; this puts them all in a
    // single order by code.
    std::stable_sort(capitulos.begin(), capitulos.end(),
                     [](const Capitulo &a, const Capitulo &b) { return a.codigo < b.codigo; });
    if (m_interrumpida)
        return {};
    return nodosCapitulos(capitulos, 0);
}

QList<NodoMateriales> CargaMateriales::Hijos(const QString &clave, int nivel)
{
    m_interrumpida = false;
    // In BD_MATERIALES only the root has children; a family's key gives an empty list.
    if (!esFiebdc())
        return clave.isEmpty() ? familias() : QList<NodoMateriales>{};
    return nodosCapitulos(capitulosDe(clave), nivel + 1);
}

QList<NodoMateriales> CargaMateriales::familias()
{
    const bool usuario = m_fuente.valor == fuente::Usuario;
    // The user view starts from the materials, so a family appears only if a manual material uses
    // it, and the LEFT JOIN keeps one that BD_FAMILIAS does not describe, with an empty caption.
    const db::SqlStatement sql = usuario
        ? db::SqlStatement("SELECT m.FAMILIA, f.DESC_FAMILIA FROM BD_MATERIALES m "
                           "LEFT JOIN BD_FAMILIAS f ON f.FAMILIA = m.FAMILIA "
                           "WHERE m.ESMANUAL = :manual AND m.FAMILIA IS NOT NULL "
                           "GROUP BY m.FAMILIA, f.DESC_FAMILIA ORDER BY m.FAMILIA")
              .bind(QStringLiteral("manual"), true)
        : db::SqlStatement("SELECT FAMILIA, DESC_FAMILIA FROM BD_FAMILIAS ORDER BY DESC_FAMILIA, FAMILIA");
    QList<NodoMateriales> nodos;
    QSqlQuery q = m_conexion.exec(sql);
    while (q.next() && seguir())
        nodos.append({ClaveFamilia(m_fuente.valor, q.value(0).toString()), q.value(1).toString(), ImagenNivel(1), false});
    return nodos;
}

CargaMateriales::Capitulo CargaMateriales::capitulo(const QSqlQuery &q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0, q.value(3).toInt() != 0};
}

QList<CargaMateriales::Capitulo> CargaMateriales::capitulosDe(const QString &padre)
{
    QList<Capitulo> capitulos;
    // All rows are copied and the statement finished before returning, since conMateriales runs
    // this same statement for the next chapter down while it still walks this list.
    QSqlQuery &q = ejecutar(m_sentenciaHijos, {m_fuente.valor, padre});
    while (q.next())
        capitulos.append(capitulo(q));
    q.finish();
    return capitulos;
}

// The order goes from the cheapest answer on: items within two levels mean true, no chapters below
// mean false, and only then is the earlier result looked up.
std::optional<bool> CargaMateriales::conocido(const Capitulo &cap) const
{
    if (cap.directo)
        return true;
    if (!cap.subcapitulos)
        return false;
    const auto visto = m_conMateriales.constFind(cap.codigo);
    if (visto != m_conMateriales.constEnd())
        return *visto;
    return std::nullopt;
}

// For a chain A, B, C, D, E with items only under E, the row of A sees as far as C and that of B
// as far as D, so both are entered; the row of C reaches E and answers true. Two reads settle it,
// and A and B are both remembered as true.
bool CargaMateriales::conMateriales(const Capitulo &cap)
{
    if (const std::optional<bool> r = conocido(cap))
        return *r;
    // Depth first on a stack of its own, so that a chain of chapters of any depth is walked
    // without the call stack; the first material found ends the walk.
    struct Marco {
        QString codigo;
        QList<Capitulo> hijos;
        qsizetype siguiente = 0;
    };
    std::vector<Marco> pila;
    QSet<QString> enCamino;
    const auto entrar = [&](const QString &codigo) {
        enCamino.insert(codigo);
        pila.push_back({codigo, capitulosDe(codigo)});
    };
    entrar(cap.codigo);
    bool hay = false;
    while (!pila.empty()) {
        // This reference ends when entrar pushes a frame, as the vector may move; it is taken anew
        // on each turn, and the child below is copied for the same reason.
        Marco &m = pila.back();
        // A find empties the stack, marking each chapter on the path true; a chapter whose
        // children run out is marked false. After a stop nothing is remembered, because the answer
        // was not reached.
        if (hay || m.siguiente >= m.hijos.size() || !seguir()) {
            if (!m_interrumpida)
                m_conMateriales.insert(m.codigo, hay);
            enCamino.remove(m.codigo);
            pila.pop_back();
            continue;
        }
        const Capitulo h = m.hijos.at(m.siguiente++);
        if (const std::optional<bool> r = conocido(h))
            hay = *r;
        // A chain of chapters that leads back to itself holds nothing more.
        else if (!enCamino.contains(h.codigo))
            entrar(h.codigo);
    }
    return hay;
}

QList<NodoMateriales> CargaMateriales::nodosCapitulos(const QList<Capitulo> &capitulos, int nivel)
{
    QList<NodoMateriales> nodos;
    for (const Capitulo &c : capitulos) {
        if (!seguir())
            break;
        // The last field tells only that chapters exist below. Those without materials are dropped
        // when the node is opened, so it may turn out to have no children.
        if (conMateriales(c))
            nodos.append({c.codigo, Texto_Capitulo_Fiebdc(c.codigo, c.resumen), ImagenNivel(nivel), c.subcapitulos});
    }
    return nodos;
}

QStringList CargaMateriales::Cadena(const QString &clave)
{
    if (!esFiebdc())
        return clave.isEmpty() ? QStringList{QString()} : QStringList{QString(), clave};
    struct Fila {
        bool existe = false;
        QString padre;
        int tipoNodo = 0;
    };
    // A code with several rows is represented by the first in parent order, so the chain follows a
    // single path.
    const auto leer = [&](const QString &codigo) {
        QSqlQuery &q = ejecutar(QStringLiteral("SELECT CODIGOPADRE, TIPONODO FROM BD_FIEBDCNODOS WHERE IDBD = ? AND "
                                               "CODIGO = ? ORDER BY CODIGOPADRE LIMIT 1"),
                                {m_fuente.valor, codigo});
        Fila f;
        if (q.next())
            f = {true, q.value(0).toString(), q.value(1).toInt()};
        q.finish();
        return f;
    };
    const Fila propia = leer(clave);
    if (!propia.existe || propia.tipoNodo != 0)
        return {};
    // From the chapter up, turned round at the end; each code once, however long the chain.
    QStringList cadena{clave};
    QSet<QString> vistos{clave};
    QString padre = propia.padre;
    // Up through the parents, as the chapters are placed: under a parent the base holds, at the
    // top when it holds none (or one that hangs from nothing and is no root).
    while (!padre.isEmpty()) {
        // Parents that lead back to a code already passed have no top, so no chain is given.
        if (vistos.contains(padre))
            return {};
        const Fila p = leer(padre);
        // The chain stops below such a parent, matching Sin_Padre: with C under B and B under a
        // missing X, the result is B, C.
        if (!p.existe || (p.padre.isEmpty() && p.tipoNodo != 0))
            break;
        cadena.append(padre);
        vistos.insert(padre);
        padre = p.padre;
    }
    std::reverse(cadena.begin(), cadena.end());
    return cadena;
}

} // namespace kuvo::pricedb
