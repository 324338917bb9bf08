#include "pricedb/regulacion/regulacionprecios.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QSqlQuery>

#include <algorithm>

namespace kuvo::pricedb {

ReguladorPrecios::ReguladorPrecios(TFrmImportarBDFIEBDCDM &fiebdc, int base) : m_fiebdc(fiebdc), m_base(base) {}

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

void ReguladorPrecios::detenida() const
{
    if (m_ruta.motivo() == RutaExpansion::Motivo::Ciclo)
        throw ErrorRegulacion(tr("Los precios no se han regulado: la partida «%1» se contiene a sí misma a través de "
                                 "las que la usan (%2). No se ha cambiado ningún precio.")
                                  .arg(m_ruta.Camino().section(QStringLiteral(" > "), -1), m_ruta.Camino()));
    throw ErrorRegulacion(tr("Los precios no se han regulado: las partidas que usan «%1» pasan de %2 niveles (llegan a "
                             "«%3»). No se ha cambiado ningún precio.")
                              .arg(m_ruta.Camino().section(QStringLiteral(" > "), 0, 0))
                              .arg(RutaExpansion::ProfundidadMaxima)
                              .arg(m_ruta.Camino().section(QStringLiteral(" > "), -1)));
}

void ReguladorPrecios::subir(const QString &codigo)
{
    for (const QString &usuario : usuarios(codigo)) {
        if (m_hechos.contains(usuario))
            continue;
        const RutaExpansion::Paso paso(m_ruta, usuario);
        if (!paso)
            detenida();
        subir(usuario);
        m_hechos.insert(usuario);
        m_orden << usuario;
    }
}

int ReguladorPrecios::fijarLineas(const QString &codigo, double precio)
{
    db::SqlStatement s("UPDATE BD_FIEBDCHOJAS SET PRECIO = :p WHERE IDBD = :b AND CODIGO = :c");
    s.bind(QStringLiteral("p"), precio).bind(QStringLiteral("b"), m_base).bind(QStringLiteral("c"), codigo);
    return m_fiebdc.conexion().execute(s);
}

ResultadoRegulacion ReguladorPrecios::Aplicar(const QList<PrecioRegulado> &precios, const Paso &paso)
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
        m_ruta.Empezar(p.codigo);
        subir(p.codigo);
    }
    std::reverse(m_orden.begin(), m_orden.end());
    const int total = static_cast<int>(precios.size() + m_orden.size());
    int hechos = r.precios;
    for (const QString &codigo : std::as_const(m_orden)) {
        CostesPartida costes;
        if (m_fiebdc.Calcular_Costes_Partida(m_base, codigo, costes)) {
            m_fiebdc.Guardar_Costes_Partida(m_base, codigo, costes);
            fijarLineas(codigo, costes.Precio());
            ++r.partidas;
        }
        if (paso)
            paso(++hechos, total);
    }
    t.commit();
    return r;
}

} // namespace kuvo::pricedb
