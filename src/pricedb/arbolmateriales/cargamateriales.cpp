#include "pricedb/arbolmateriales/cargamateriales.h"

#include "core/lib/imageneskuvo.h"
#include "platform/db/connection.h"
#include "pricedb/materiales/tablasmateriales.h"

#include <QSqlQuery>

namespace kuvo::pricedb {
namespace {

// A chapter with what the tree needs to know of it: whether material items (types 20 and 30)
// hang from it, and whether chapters do.
const QString ColumnasCapitulo = QStringLiteral(
    "SELECT c.CODIGO, c.RESUMEN, "
    "CASE WHEN EXISTS (SELECT 1 FROM BD_FIEBDCNODOS i WHERE i.IDBD = c.IDBD AND i.TIPONODO = 1 "
    "AND i.CODIGOPADRE = c.CODIGO AND i.TIPO IN (20, 30)) THEN 1 ELSE 0 END, "
    "CASE WHEN EXISTS (SELECT 1 FROM BD_FIEBDCNODOS s WHERE s.IDBD = c.IDBD AND s.TIPONODO = 0 "
    "AND s.CODIGOPADRE = c.CODIGO) THEN 1 ELSE 0 END "
    "FROM BD_FIEBDCNODOS c WHERE c.IDBD = :b AND c.TIPONODO = 0 ");

} // namespace

CargaMateriales::CargaMateriales(db::Connection &conexion, const FuenteMateriales &fuente)
    : m_conexion(conexion), m_fuente(fuente)
{
}

QString CargaMateriales::Familia(const QString &clave)
{
    const qsizetype punto = clave.indexOf(u'.');
    return punto < 0 ? QString() : clave.mid(punto + 1);
}

QString CargaMateriales::ClaveFamilia(int fuente, const QString &familia)
{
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

QString CargaMateriales::TextoCapitulo(const QString &codigo, const QString &resumen)
{
    return resumen.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + resumen;
}

bool CargaMateriales::seguir()
{
    if (!m_interrumpida && paso && !paso())
        m_interrumpida = true;
    return !m_interrumpida;
}

QList<NodoMateriales> CargaMateriales::Raices()
{
    m_interrumpida = false;
    if (!esFiebdc()) {
        const bool usuario = m_fuente.valor == fuente::Usuario;
        if (!usuario)
            Purgar_Familias_Vacias(m_conexion);
        return {{QString(), usuario ? FuentesMateriales::TextoUsuario() : FuentesMateriales::TextoKuvo(),
                 ImagenNivel(0), true}};
    }
    QList<NodoMateriales> raices;
    QSqlQuery q = m_conexion.exec(db::SqlStatement("SELECT CODIGO FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 0 "
                                                   "AND (CODIGOPADRE = '' OR CODIGOPADRE IS NULL) ORDER BY CODIGO")
                                      .bind(QStringLiteral("b"), m_fuente.valor));
    while (q.next() && seguir())
        raices.append({q.value(0).toString(), m_fuente.descripcion, ImagenNivel(0), true});
    // A chapter whose parent is not in the base stands at the top.
    const db::SqlStatement huerfanos(ColumnasCapitulo
                                     + QStringLiteral("AND c.CODIGOPADRE <> '' AND NOT EXISTS (SELECT 1 FROM "
                                                      "BD_FIEBDCNODOS p WHERE p.IDBD = c.IDBD AND p.CODIGO = c.CODIGOPADRE "
                                                      "AND (p.TIPONODO = 0 OR p.CODIGOPADRE <> '')) ORDER BY c.CODIGO"));
    QList<Capitulo> capitulos;
    QSqlQuery h = m_conexion.exec(db::SqlStatement(huerfanos).bind(QStringLiteral("b"), m_fuente.valor));
    while (h.next())
        capitulos.append({h.value(0).toString(), h.value(1).toString(), h.value(2).toInt() != 0, h.value(3).toInt() != 0});
    if (m_interrumpida)
        return raices;
    return raices + nodosCapitulos(capitulos, 0);
}

QList<NodoMateriales> CargaMateriales::Hijos(const QString &clave, int nivel)
{
    m_interrumpida = false;
    if (!esFiebdc())
        return clave.isEmpty() ? familias() : QList<NodoMateriales>{};
    return nodosCapitulos(capitulosDe(clave), nivel + 1);
}

QList<NodoMateriales> CargaMateriales::familias()
{
    const bool usuario = m_fuente.valor == fuente::Usuario;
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

QList<CargaMateriales::Capitulo> CargaMateriales::capitulosDe(const QString &padre)
{
    QList<Capitulo> capitulos;
    QSqlQuery q = m_conexion.exec(db::SqlStatement(ColumnasCapitulo + QStringLiteral("AND c.CODIGOPADRE = :p ORDER BY c.CODIGO"))
                                      .bind(QStringLiteral("b"), m_fuente.valor)
                                      .bind(QStringLiteral("p"), padre));
    while (q.next())
        capitulos.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0, q.value(3).toInt() != 0});
    return capitulos;
}

bool CargaMateriales::conMateriales(const Capitulo &capitulo, QStringList &camino)
{
    if (capitulo.directo)
        return true;
    if (!capitulo.subcapitulos)
        return false;
    const auto visto = m_conMateriales.constFind(capitulo.codigo);
    if (visto != m_conMateriales.constEnd())
        return *visto;
    // A chain of chapters that leads back to itself holds nothing more.
    if (camino.contains(capitulo.codigo))
        return false;
    camino.append(capitulo.codigo);
    bool hay = false;
    const QList<Capitulo> hijos = capitulosDe(capitulo.codigo);
    for (const Capitulo &h : hijos) {
        if (!seguir())
            break;
        if (conMateriales(h, camino)) {
            hay = true;
            break;
        }
    }
    camino.removeLast();
    if (!m_interrumpida)
        m_conMateriales.insert(capitulo.codigo, hay);
    return hay;
}

QList<NodoMateriales> CargaMateriales::nodosCapitulos(const QList<Capitulo> &capitulos, int nivel)
{
    QList<NodoMateriales> nodos;
    for (const Capitulo &c : capitulos) {
        if (!seguir())
            break;
        QStringList camino;
        if (conMateriales(c, camino))
            nodos.append({c.codigo, TextoCapitulo(c.codigo, c.resumen), ImagenNivel(nivel), c.subcapitulos});
    }
    return nodos;
}

QStringList CargaMateriales::Cadena(const QString &clave)
{
    if (!esFiebdc())
        return clave.isEmpty() ? QStringList{QString()} : QStringList{QString(), clave};
    const db::SqlStatement nodo("SELECT CODIGOPADRE, TIPONODO FROM BD_FIEBDCNODOS WHERE IDBD = :b AND CODIGO = :c "
                                "ORDER BY CODIGOPADRE LIMIT 1");
    struct Fila {
        bool existe = false;
        QString padre;
        int tipoNodo = 0;
    };
    const auto leer = [&](const QString &codigo) {
        QSqlQuery q = m_conexion.exec(db::SqlStatement(nodo).bind(QStringLiteral("b"), m_fuente.valor).bind(QStringLiteral("c"), codigo));
        Fila f;
        if (q.next())
            f = {true, q.value(0).toString(), q.value(1).toInt()};
        return f;
    };
    const Fila propia = leer(clave);
    if (!propia.existe || propia.tipoNodo != 0)
        return {};
    QStringList cadena{clave};
    QString padre = propia.padre;
    // Up through the parents, as the chapters are placed: under a parent the base holds, at the
    // top when it holds none (or one that hangs from nothing and is no root).
    while (!padre.isEmpty()) {
        if (cadena.contains(padre))
            return {};
        const Fila p = leer(padre);
        if (!p.existe || (p.padre.isEmpty() && p.tipoNodo != 0))
            break;
        cadena.prepend(padre);
        padre = p.padre;
    }
    return cadena;
}

} // namespace kuvo::pricedb
