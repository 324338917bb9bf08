/*
 * Carries a set of new unit prices through a FIEBDC base, from the items changed up to everything
 * built on them. Aplicar writes the given prices first, then has subir follow the decomposition
 * lines upwards to list the users, and re-costs that list from the lowest level to the highest.
 * m_hechos and m_orden are shared by the walks of one run, so a user reached from several prices
 * is listed once; Aplicar empties both before it starts. A single transaction spans all the writes
 * and is committed last, so an exception on the way leaves no price changed.
 */
#include "pricedb/regulacion/regulacionprecios.h"

#include "platform/db/connection.h"
#include "pricedb/descomposicion/rutaexpansion.h"
#include "platform/db/transaction.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace kuvo::pricedb {

ReguladorPrecios::ReguladorPrecios(TFrmImportarBDFIEBDCDM &fiebdc, int base) : m_fiebdc(fiebdc), m_base(base) {}

// DISTINCT matters because one parent may hold the same code on several lines; it still has to be
// walked only once.
QStringList ReguladorPrecios::usuarios(const QString &codigo)
{
    db::SqlStatement s("SELECT DISTINCT CODIGOPADRE FROM BD_FIEBDCHOJAS WHERE IDBD = :b AND CODIGO = :c "
                       "ORDER BY CODIGOPADRE");
    s.bind(QStringLiteral("b"), m_base).bind(QStringLiteral("c"), codigo);
    QStringList r;
    for (QSqlQuery q = m_fiebdc.conexion().exec(s); q.next();)
        r << q.value(0).toString();
    return r;
}

void ReguladorPrecios::subir(const QString &codigo)
{
    // Depth first on a stack of its own, so that users of any depth are placed without the
    // call stack: each one goes into m_orden after every user of it.
    struct Marco {
        QString codigo;
        QStringList usuarios;
        // Index of the next user to visit, so the walk resumes where it stopped when this frame is
        // on top again.
        qsizetype siguiente = 0;
    };
    std::vector<Marco> pila;
    pila.push_back({codigo, usuarios(codigo)});
    QSet<QString> enCamino{codigo};
    while (!pila.empty()) {
        Marco &m = pila.back();
        if (m.siguiente >= m.usuarios.size()) {
            // The bottom frame is the changed item itself: its price was given, so its own walk
            // does not list it for re-costing. It stays out of m_hechos, so the walk of another
            // price that reaches it as a user can still list it.
            if (pila.size() > 1) {
                m_hechos.insert(m.codigo);
                m_orden << m.codigo;
            }
            enCamino.remove(m.codigo);
            pila.pop_back();
            continue;
        }
        // Copied, and the index advanced, before the push below: growing the vector may move the
        // frames and leave `m` dangling.
        const QString usuario = m.usuarios.at(m.siguiente++);
        if (m_hechos.contains(usuario))
            continue;
        // enCamino holds exactly the codes on the stack, so the search below must find its frame.
        // With X used by P and P used by X, the path reported is X, P, X.
        if (enCamino.contains(usuario)) {
            QStringList ciclo;
            auto desde = pila.cbegin();
            while (desde->codigo != usuario)
                ++desde;
            for (auto it = desde; it != pila.cend(); ++it)
                ciclo << it->codigo;
            ciclo << usuario;
            throw ErrorRegulacion(tr("Los precios no se han regulado: la partida «%1» se contiene a sí misma a través "
                                     "de las que la usan (%2). No se ha cambiado ningún precio.")
                                      .arg(usuario, RutaExpansion::Abreviar(ciclo)));
        }
        enCamino.insert(usuario);
        pila.push_back({usuario, usuarios(usuario)});
    }
}

// There is no filter on the parent, so the lines of every decomposition in the base that hold the
// code take the price.
int ReguladorPrecios::fijarLineas(const QString &codigo, double precio)
{
    db::SqlStatement s("UPDATE BD_FIEBDCHOJAS SET PRECIO = :p WHERE IDBD = :b AND CODIGO = :c");
    s.bind(QStringLiteral("p"), precio).bind(QStringLiteral("b"), m_base).bind(QStringLiteral("c"), codigo);
    return m_fiebdc.conexion().execute(s);
}

ResultadoRegulacion ReguladorPrecios::Aplicar(const QList<PrecioRegulado> &precios, const Paso &paso,
                                              const Seguir &seguir)
{
    m_hechos.clear();
    m_orden.clear();
    ResultadoRegulacion r;
    db::Connection &c = m_fiebdc.conexion();
    db::Transaction t(c);
    for (const PrecioRegulado &p : precios) {
        db::SqlStatement nodo("UPDATE BD_FIEBDCNODOS SET PRECIO = :p WHERE IDBD = :b AND TIPONODO = 1 AND CODIGO = :c");
        nodo.bind(QStringLiteral("p"), p.precio).bind(QStringLiteral("b"), m_base).bind(QStringLiteral("c"), p.codigo);
        c.execute(nodo);
        r.lineas += fijarLineas(p.codigo, p.precio);
        ++r.precios;
        if (paso)
            paso(r.precios, static_cast<int>(precios.size()));
    }
    // Every user is placed before what it uses, and re-costed after it.
    for (const PrecioRegulado &p : precios) {
        if (m_hechos.contains(p.codigo))
            continue;
        subir(p.codigo);
    }
    // If X is used by P and Q, and P by Q, the walk lists Q, P; reversed, P is re-costed first and
    // Q then reads P's new price.
    std::reverse(m_orden.begin(), m_orden.end());
    const int total = static_cast<int>(precios.size() + m_orden.size());
    int hechos = r.precios;
    // One roll-up for all the users: a component under many of them is walked once per level.
    // Only lines of users not re-costed yet change meanwhile, and none of them has been walked.
    CalculoCostesFIEBDC calculo(c, m_base, [&seguir](qint64) { return !seguir || seguir(); });
    for (const QString &codigo : std::as_const(m_orden)) {
        if (seguir && !seguir())
            throw CalculoCancelado();
        CostesPartida costes;
        // When there is no result the item keeps its price and its lines are left alone, but it
        // still counts as progress.
        if (calculo.Calcular(codigo, costes)) {
            m_fiebdc.Guardar_Costes_Partida(m_base, codigo, costes);
            fijarLineas(codigo, costes.Precio());
            ++r.partidas;
        }
        // The total grows once the users are known: two prices with three users report 1/2, 2/2,
        // 3/5, 4/5, 5/5.
        if (paso)
            paso(++hechos, total);
    }
    t.commit();
    return r;
}

} // namespace kuvo::pricedb
