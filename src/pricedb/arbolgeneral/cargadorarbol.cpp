#include "pricedb/arbolgeneral/cargadorarbol.h"

#include "platform/db/connection.h"
#include "pricedb/arbol/textosarbol.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kuvo::pricedb {

namespace claves {

QString Componente(const QString &clave, int n)
{
    qsizetype inicio = -1;
    for (int i = 0; i < n; ++i) {
        inicio = clave.indexOf(u'.', inicio + 1);
        if (inicio < 0)
            return QString();
    }
    const qsizetype fin = clave.indexOf(u'.', inicio + 1);
    return fin < 0 ? QString() : clave.mid(inicio + 1, fin - inicio - 1);
}

int Componentes(const QString &clave)
{
    const int puntos = static_cast<int>(clave.count(u'.'));
    return puntos > 0 ? puntos - 1 : 0;
}

QString Componer(const QString &prefijo, const QStringList &codigos)
{
    QString clave = prefijo + u'.';
    for (const QString &c : codigos)
        clave += c + u'.';
    return clave;
}

} // namespace claves

namespace {

// The distinct values of a column among the rows of a condition, in order, each with its
// caption: DESCRI of the row of the captions' table whose key is the condition's and the value
// (null when there is none). Each value is found by one index seek from the one before, so that
// a level costs as many seeks as it has nodes however many rows lie below them (the base units
// and their chapters: few values over many rows), and its caption by one more. Names come from
// the code; the captions' condition names its table "x", the other "t".
db::SqlStatement distintos(const char *tabla, const char *columna, const QString &condicion, const char *textos,
                           const QString &condicionTextos)
{
    const QString t = QString::fromLatin1(tabla);
    const QString c = QString::fromLatin1(columna);
    const QString donde = condicion.isEmpty() ? QString() : condicion + QStringLiteral(" AND ");
    const QString texto = QStringLiteral("(SELECT x.DESCRI FROM %1 x WHERE %2x.%3 = d.c)")
                              .arg(QString::fromLatin1(textos),
                                   condicionTextos.isEmpty() ? QString() : condicionTextos + QStringLiteral(" AND "), c);
    return db::SqlStatement(QStringLiteral("WITH RECURSIVE d(c) AS ("
                                           "SELECT MIN(t.%2) FROM %1 t WHERE %3t.%2 IS NOT NULL "
                                           "UNION ALL "
                                           "SELECT (SELECT MIN(t.%2) FROM %1 t WHERE %3t.%2 > d.c) FROM d "
                                           "WHERE d.c IS NOT NULL) "
                                           "SELECT d.c, %4 FROM d WHERE d.c IS NOT NULL ORDER BY d.c")
                                .arg(t, c, donde, texto));
}

} // namespace

CargadorArbolOperaciones::CargadorArbolOperaciones(db::Connection &conexion, int base, const QString &nombreBase)
    : m_conexion(conexion), m_base(base), m_nombre(nombreBase)
{
}

bool CargadorArbolOperaciones::leer(const db::SqlStatement &consulta, const Fila &fila)
{
    QSqlQuery q = m_conexion.exec(consulta);
    const int columnas = q.record().count();
    QList<QVariant> valores(columnas);
    while (q.next()) {
        if (detener && detener())
            return false;
        for (int i = 0; i < columnas; ++i)
            valores[i] = q.value(i);
        fila(valores);
    }
    return true;
}

QList<NodoArbolOperaciones> CargadorArbolOperaciones::Nivel_Superior()
{
    // The tree's texts are the window's.
    if (m_base == BaseArbol::Kuvo)
        return {{QString(), QCoreApplication::translate("kuvo::pricedb::TFrm_ArbolGeneral", "Base de Datos KUVO"), 0,
                 true}};
    if (m_base == BaseArbol::Usuario)
        return {{QString(), QCoreApplication::translate("kuvo::pricedb::TFrm_ArbolGeneral", "Base de Datos de Usuario"),
                 0, true}};
    if (m_base < BaseArbol::Usuario)
        return {};
    QList<NodoArbolOperaciones> raices;
    // Each form of the empty parent on its own, so that both are found by the index.
    db::SqlStatement s("SELECT CODIGO FROM BD_FIEBDCNODOS WHERE IDBD = :base AND TIPONODO = 0 AND CODIGOPADRE = '' "
                       "UNION ALL "
                       "SELECT CODIGO FROM BD_FIEBDCNODOS WHERE IDBD = :base AND TIPONODO = 0 AND CODIGOPADRE IS NULL");
    QStringList codigos;
    leer(s.bind(QStringLiteral("base"), m_base), [&](const QList<QVariant> &v) { codigos << v[0].toString(); });
    codigos.sort();
    for (const QString &c : std::as_const(codigos))
        raices.append({c, m_nombre, 0, true});
    return raices;
}

QList<NodoArbolOperaciones> CargadorArbolOperaciones::Capitulos_Sin_Padre()
{
    QList<NodoArbolOperaciones> sueltos;
    if (m_base <= BaseArbol::Usuario)
        return sueltos;
    // The chapters by their kind's index, each parent looked for by its code alone (with its
    // kind the engine would take another index); sorted here for the same reason.
    db::SqlStatement s("SELECT n.CODIGO, n.RESUMEN FROM BD_FIEBDCNODOS n "
                       "WHERE n.IDBD = :base AND n.TIPONODO = 0 AND n.CODIGOPADRE <> '' "
                       "AND NOT EXISTS (SELECT 1 FROM BD_FIEBDCNODOS p WHERE p.IDBD = n.IDBD "
                       "AND p.CODIGO = n.CODIGOPADRE)");
    leer(s.bind(QStringLiteral("base"), m_base), [&](const QList<QVariant> &v) {
        sueltos.append({v[0].toString(), Texto_Capitulo_Fiebdc(v[0].toString(), v[1].toString()), 0, true});
    });
    std::sort(sueltos.begin(), sueltos.end(),
              [](const NodoArbolOperaciones &a, const NodoArbolOperaciones &b) { return a.clave < b.clave; });
    return sueltos;
}

QList<NodoArbolOperaciones> CargadorArbolOperaciones::Hijos(const QString &clave, int nivel)
{
    if (m_base == BaseArbol::Kuvo)
        return hijosKuvo(clave);
    if (m_base == BaseArbol::Usuario)
        return hijosUsuario(clave);
    if (m_base > BaseArbol::Usuario)
        return hijosFiebdc(clave, nivel);
    return {};
}

void CargadorArbolOperaciones::leerConTextos(const db::SqlStatement &consulta,
                                             const std::function<void(const QString &, const QString &)> &fila)
{
    leer(consulta, [&](const QList<QVariant> &v) { fila(v[0].toString(), v[1].toString()); });
}

void CargadorArbolOperaciones::leerConTextos(const db::SqlStatement &codigos, const db::SqlStatement &textos,
                                             const std::function<void(const QString &, const QString &)> &fila)
{
    // The captions of the level in one read of their own table (a code without a row has none),
    // so that neither statement depends on how the engine would join them: as many codes as
    // rows, where a seek per code would cost more than reading the range.
    QHash<QString, QString> porCodigo;
    leer(textos, [&](const QList<QVariant> &v) { porCodigo.insert(v[0].toString(), v[1].toString()); });
    leer(codigos, [&](const QList<QVariant> &v) {
        const QString c = v[0].toString();
        fila(c, porCodigo.value(c));
    });
}

QList<NodoArbolOperaciones> CargadorArbolOperaciones::hijosKuvo(const QString &clave)
{
    QList<NodoArbolOperaciones> hijos;
    const int n = clave.isEmpty() ? 0 : claves::Componentes(clave);
    QStringList codigos;
    for (int i = 1; i <= n; ++i)
        codigos << claves::Componente(clave, i);
    const auto anadir = [&](const QString &codigo, const QString &texto) {
        hijos.append({claves::Componer(claves::Kuvo, codigos + QStringList{codigo}), texto, n + 1, n < 3});
    };
    db::SqlStatement c;
    switch (n) {
    case 0: c = distintos("BD_UCARA", "CODBAS", QString(), "BD_UBASE", QString()); break;
    case 1:
        c = distintos("BD_UCARA", "CODCAP", QStringLiteral("t.CODBAS = :b"), "BD_UCAPI", QStringLiteral("x.CODBAS = :b"));
        break;
    case 2: {
        db::SqlStatement o("SELECT DISTINCT CODOBR FROM BD_UCARA WHERE CODBAS = :b AND CODCAP = :c "
                           "AND CODOBR IS NOT NULL ORDER BY CODOBR");
        db::SqlStatement t("SELECT CODOBR, DESCRI FROM BD_UOBRA WHERE CODBAS = :b AND CODCAP = :c");
        for (db::SqlStatement *e : {&o, &t})
            e->bind(QStringLiteral("b"), codigos[0]).bind(QStringLiteral("c"), codigos[1]);
        leerConTextos(o, t, anadir);
        return hijos;
    }
    case 3: {
        db::SqlStatement s("SELECT CODCAR, DESCRI FROM BD_UCARA WHERE CODBAS = :b AND CODCAP = :c AND CODOBR = :o "
                           "ORDER BY CODCAR");
        s.bind(QStringLiteral("b"), codigos[0]).bind(QStringLiteral("c"), codigos[1]).bind(QStringLiteral("o"), codigos[2]);
        leer(s, [&](const QList<QVariant> &v) { anadir(v[0].toString(), v[1].toString()); });
        return hijos;
    }
    default: return hijos;
    }
    const char *nombres[] = {"b", "c"};
    for (int i = 0; i < n; ++i)
        c.bind(QString::fromLatin1(nombres[i]), codigos[i]);
    leerConTextos(c, anadir);
    return hijos;
}

QList<NodoArbolOperaciones> CargadorArbolOperaciones::hijosUsuario(const QString &clave)
{
    QList<NodoArbolOperaciones> hijos;
    if (clave.isEmpty())
        return {{claves::KuvoUsuario, QStringLiteral("KUVO"), 11, true},
                {claves::FiebdcUsuario, QStringLiteral("FIEBDC"), 11, true},
                {claves::RapidoUsuario, QCoreApplication::translate("kuvo::pricedb::TFrm_ArbolGeneral", "RÁPIDO"), 11,
                 true}};
    if (clave == claves::KuvoUsuario) {
        leerConTextos(distintos("BD_UOPER", "CODBAS", QStringLiteral("t.EsManual = TRUE"), "BD_UBASE", QString()),
                      [&](const QString &codigo, const QString &texto) {
                          hijos.append({claves::Componer(claves::KuvoUsuario, {codigo}), texto, 1, true});
                      });
    } else if (clave.startsWith(claves::KuvoUsuario + u'.') && claves::Componentes(clave) == 1) {
        const QString codbas = claves::Componente(clave, 1);
        db::SqlStatement c = distintos("BD_UOPER", "CODCAP", QStringLiteral("t.EsManual = TRUE AND t.CODBAS = :b"),
                                       "BD_UCAPI", QStringLiteral("x.CODBAS = :b"));
        leerConTextos(c.bind(QStringLiteral("b"), codbas),
                      [&](const QString &codigo, const QString &texto) {
                          hijos.append({claves::Componer(claves::KuvoUsuario, {codbas, codigo}), texto, 2, false});
                      });
    } else if (clave == claves::FiebdcUsuario) {
        leer(db::SqlStatement("SELECT CODIGOVAL, CODIGO, RESUMEN FROM BD_FIEBDCNODOS "
                              "WHERE IDBD = 1 AND TIPONODO = 0 AND CODIGOPADRE = 'D' ORDER BY CODIGO"),
             [&](const QList<QVariant> &v) {
                 const QString resumen = v[2].toString();
                 hijos.append({claves::Componer(claves::FiebdcUsuario, {v[0].isNull() ? QString() : v[0].toString()}),
                               resumen.isEmpty() ? v[1].toString() : resumen, 2, false});
             });
    } else if (clave == claves::RapidoUsuario) {
        leer(db::SqlStatement("SELECT IDDETALL, VALOR1 FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 3 "
                              "ORDER BY INTVALOR1, IDDETALL"),
             [&](const QList<QVariant> &v) {
                 hijos.append({claves::Componer(claves::RapidoUsuario, {v[0].toString()}), v[1].toString(), 2, false});
             });
    }
    return hijos;
}

QList<NodoArbolOperaciones> CargadorArbolOperaciones::hijosFiebdc(const QString &clave, int nivel)
{
    QList<NodoArbolOperaciones> hijos;
    db::SqlStatement s("SELECT CODIGO, RESUMEN FROM BD_FIEBDCNODOS "
                       "WHERE IDBD = :base AND TIPONODO = 0 AND CODIGOPADRE = :padre ORDER BY CODIGO");
    leer(s.bind(QStringLiteral("base"), m_base).bind(QStringLiteral("padre"), clave), [&](const QList<QVariant> &v) {
        hijos.append({v[0].toString(), Texto_Capitulo_Fiebdc(v[0].toString(), v[1].toString()), nivel + 1, true});
    });
    return hijos;
}

QVariant CargadorArbolOperaciones::Padre(int base, const QString &codigo, int tipoNodo)
{
    // By the code's index alone (the kind is checked here): the first row in parent order.
    db::SqlStatement s("SELECT CODIGOPADRE, TIPONODO FROM BD_FIEBDCNODOS WHERE IDBD = :base AND CODIGO = :codigo "
                       "ORDER BY CODIGOPADRE");
    QSqlQuery q = m_conexion.exec(s.bind(QStringLiteral("base"), base).bind(QStringLiteral("codigo"), codigo));
    while (q.next())
        if (tipoNodo < 0 || q.value(1).toInt() == tipoNodo)
            return q.value(0).isNull() ? QVariant(QString()) : QVariant(q.value(0).toString());
    return QVariant();
}

QStringList CargadorArbolOperaciones::Cadena(const QString &clave)
{
    if (m_base == BaseArbol::Kuvo || m_base == BaseArbol::Usuario) {
        QString prefijo = m_base == BaseArbol::Kuvo ? claves::Kuvo : clave.section(u'.', 0, 0);
        QStringList cadena{QString()};
        if (clave.isEmpty())
            return cadena;
        if (m_base == BaseArbol::Usuario)
            cadena << prefijo;
        const int n = claves::Componentes(clave);
        QStringList codigos;
        for (int i = 1; i <= n; ++i) {
            codigos << claves::Componente(clave, i);
            cadena << claves::Componer(prefijo, codigos);
        }
        return cadena;
    }
    // Up the parents of the chapter, each found by its code.
    QStringList cadena{clave};
    QSet<QString> vistos{clave};
    QString codigo = clave;
    for (int paso = 0; paso < 100; ++paso) {
        const QVariant padre = Padre(m_base, codigo, -1);
        if (!padre.isValid()) {
            // No node of the base: what came before it is a top-level chapter.
            cadena.removeFirst();
            return cadena;
        }
        codigo = padre.toString();
        if (codigo.isEmpty())
            return cadena;
        if (vistos.contains(codigo))
            return {};
        vistos.insert(codigo);
        cadena.prepend(codigo);
    }
    return {};
}

} // namespace kuvo::pricedb
