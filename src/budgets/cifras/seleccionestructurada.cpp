/*
 * Holds a list of budget keys and turns it into SQL that keeps the matching lines (Condicion) or
 * the remaining ones (Complemento), with Contiene as the same test in memory. A mask, m_claves,
 * says which of the four keys are compared. Short lists are written into the statement as bound
 * comparisons; longer ones are stored in a temporary table under a hash of their content and
 * tested with EXISTS. A null CODBAS counts as a value that matches another null, on each of these
 * paths.
 */
#include "budgets/cifras/seleccionestructurada.h"

#include "platform/db/batchinsert.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/sqldataset.h"

#include <QCryptographicHash>
#include <QStringList>

namespace kuvo::budgets {
namespace {

// The parameter names carry a prefix of their own, so that they never meet the statement's.
QString nombre(const char *clave, qsizetype fila)
{
    // The row number keeps names apart within one statement: "Bas" for row 0 gives selBas0 and "A"
    // for row 3 gives selA3.
    return QStringLiteral("sel%1%2").arg(QLatin1String(clave)).arg(fila);
}

// Fixed-width codes compare without their trailing blanks.
QVariant codigo(const QVariant &codbas)
{
    // Null stays null instead of becoming text, because the comparisons treat a null code
    // separately.
    if (codbas.isNull())
        return {};
    return db::values::trimRight(db::values::toString(codbas));
}

// The connection's own table of large selections, each under the key of its content.
const QString kTabla = QStringLiteral("SELECCION_PARTIDAS");

} // namespace

// Each deeper level compares one more key. Tipus 3 stops at CodPartB, so one row covers every
// CodPartC below it; a tipus not listed compares nothing.
unsigned SeleccionEstructurada::Claves_De_Tipo(int tipus)
{
    switch (tipus) {
    case 1: return ClaveCodBas;
    case 2: return ClaveCodBas | ClaveCodPartA;
    case 3: return ClaveCodBas | ClaveCodPartA | ClaveCodPartB;
    case 5: return ClaveCodBas | ClaveCodPartA | ClaveCodPartB | ClaveCodPartC;
    default: return 0;
    }
}

void SeleccionEstructurada::Anadir_Fila(const QVariant &codbas, int codPartA, int codPartB, int codPartC)
{
    // The code is trimmed before the duplicate check, so "AB " and "AB" count as the same key.
    const Fila f{codigo(codbas), codPartA, codPartB, codPartC};
    if (!m_filas.contains(f))
        m_filas.append(f);
}

// The mask goes too, and Anadir_Fila does not set it, so it must be set again before new rows can
// be compared.
void SeleccionEstructurada::Vaciar()
{
    m_claves = 0;
    m_filas.clear();
}

bool SeleccionEstructurada::Contiene(const QVariant &codbas, int codPartA, int codPartB, int codPartC) const
{
    // An inactive selection accepts every line, just as Condicion then adds no restriction.
    if (!Activa())
        return true;
    const QVariant bas = codigo(codbas);
    for (const Fila &f : m_filas) {
        // Nullness is compared as well as the value, to agree with the IS NULL test in the SQL.
        // With CODBAS and CodPartA in the mask, row (AB,4,0,0) accepts line (AB,4,2,1) and rejects
        // (AB,5,2,1).
        if ((m_claves & ClaveCodBas) && (f.CODBAS.isNull() != bas.isNull() || f.CODBAS != bas))
            continue;
        if ((m_claves & ClaveCodPartA) && f.CodPartA != codPartA)
            continue;
        if ((m_claves & ClaveCodPartB) && f.CodPartB != codPartB)
            continue;
        if ((m_claves & ClaveCodPartC) && f.CodPartC != codPartC)
            continue;
        return true;
    }
    return false;
}

QString SeleccionEstructurada::comparaciones(const QString &tabla, db::SqlStatement &valores) const
{
    const QString t = tabla.isEmpty() ? QString() : tabla + u'.';
    QStringList filas;
    for (qsizetype i = 0; i < m_filas.size(); ++i) {
        const Fila &f = m_filas[i];
        QStringList partes;
        if (m_claves & ClaveCodBas) {
            if (f.CODBAS.isNull()) {
                partes << t + QStringLiteral("CODBAS IS NULL");
            } else {
                partes << QStringLiteral("%1CODBAS = :%2").arg(t, nombre("Bas", i));
                valores.bind(nombre("Bas", i), f.CODBAS);
            }
        }
        const struct {
            unsigned clave;
            const char *columna;
            const char *prefijo;
            int valor;
        } partidas[] = {{ClaveCodPartA, "CodPartA", "A", f.CodPartA},
                        {ClaveCodPartB, "CodPartB", "B", f.CodPartB},
                        {ClaveCodPartC, "CodPartC", "C", f.CodPartC}};
        for (const auto &p : partidas) {
            if (!(m_claves & p.clave))
                continue;
            partes << QStringLiteral("%1%2 = :%3").arg(t, QLatin1String(p.columna), nombre(p.prefijo, i));
            valores.bind(nombre(p.prefijo, i), p.valor);
        }
        filas << u'(' + partes.join(QStringLiteral(" AND ")) + u')';
    }
    return filas.join(QStringLiteral(" OR "));
}

db::SqlStatement SeleccionEstructurada::Condicion(const QString &tabla) const
{
    db::SqlStatement s;
    if (!Activa())
        return s;
    const QString texto = comparaciones(tabla, s);
    // The outer parentheses keep the ORs from escaping the AND that joins this to the caller's
    // WHERE clause.
    s.setText(QStringLiteral(" AND (") + texto + QStringLiteral(") "));
    return s;
}

db::SqlStatement SeleccionEstructurada::Complemento(const QString &tabla) const
{
    db::SqlStatement s;
    if (!Activa()) {
        // When inactive the selection covers everything, so its complement has to be empty.
        s.setText(QStringLiteral(" AND FALSE "));
        return s;
    }
    // A comparison with a null key is unknown, and NOT of unknown is unknown too: such a line
    // belongs to the rest.
    const QString texto = comparaciones(tabla, s);
    s.setText(QStringLiteral(" AND NOT COALESCE((") + texto + QStringLiteral("), FALSE) "));
    return s;
}

} // namespace kuvo::budgets

namespace kuvo::budgets {

db::SqlStatement SeleccionEstructurada::existe(db::Connection &c, const QString &tabla) const
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArray::number(m_claves));
    // The sign before the code keeps a null, written "-", apart from a code that is itself "-",
    // written "+-". Rows are hashed in list order, so the same rows in another order get another
    // key.
    for (const Fila &f : m_filas)
        h.addData(QStringLiteral("|%1|%2|%3|%4|%5")
                      .arg(f.CODBAS.isNull() ? QStringLiteral("-") : QStringLiteral("+") + f.CODBAS.toString())
                      .arg(f.CodPartA)
                      .arg(f.CodPartB)
                      .arg(f.CodPartC)
                      .toUtf8());
    // A SHA-1 digest in hexadecimal is 40 characters, which is the width of SELID.
    const QString clave = QString::fromLatin1(h.result().toHex());

    db::SqlDataset::finishLazyReads(c);
    c.execRaw(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS ") + kTabla +
              QStringLiteral(" (SELID VARCHAR(40), CODBAS VARCHAR(3), CODPARTA INTEGER, CODPARTB INTEGER, "
                             "CODPARTC INTEGER)"));
    // Each line looks its key up in the selection: without an index that is a scan per line.
    c.execRaw(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + kTabla + QStringLiteral("_IX ON ") + kTabla +
              QStringLiteral(" (SELID, CODPARTA, CODPARTB, CODPARTC)"));
    db::SqlStatement hay(QStringLiteral("SELECT COUNT(*) FROM ") + kTabla + QStringLiteral(" WHERE SELID = :id"));
    // The key stands for the content, so rows already stored under it are reused. Nothing is
    // deleted here, so selections accumulate while the temporary table exists.
    if (c.scalar(hay.bind(QStringLiteral("id"), clave)).toInt() == 0) {
        db::BatchInsert filas(c, kTabla,
                              {QStringLiteral("SELID"), QStringLiteral("CODBAS"), QStringLiteral("CODPARTA"),
                               QStringLiteral("CODPARTB"), QStringLiteral("CODPARTC")});
        for (const Fila &f : m_filas)
            filas.add({clave, f.CODBAS, f.CodPartA, f.CodPartB, f.CodPartC});
        // The rows must be in the table before the caller runs the statement that looks for them.
        filas.flush();
    }

    const QString t = tabla.isEmpty() ? QString() : tabla + u'.';
    // Named by the keys compared, so that branches comparing different keys of one selection
    // can share a statement.
    const QString parametro = QStringLiteral("selClave%1").arg(m_claves);
    QStringList partes{QStringLiteral("S.SELID = :") + parametro};
    // Plain equality with a null is unknown, so a pair of nulls needs its own branch to match.
    if (m_claves & ClaveCodBas)
        partes << QStringLiteral("(S.CODBAS = %1CODBAS OR (S.CODBAS IS NULL AND %1CODBAS IS NULL))").arg(t);
    if (m_claves & ClaveCodPartA)
        partes << QStringLiteral("S.CODPARTA = %1CodPartA").arg(t);
    if (m_claves & ClaveCodPartB)
        partes << QStringLiteral("S.CODPARTB = %1CodPartB").arg(t);
    if (m_claves & ClaveCodPartC)
        partes << QStringLiteral("S.CODPARTC = %1CodPartC").arg(t);
    db::SqlStatement s(QStringLiteral(" EXISTS (SELECT 1 FROM ") + kTabla + QStringLiteral(" S WHERE ") +
                       partes.join(QStringLiteral(" AND ")) + QStringLiteral(") "));
    s.bind(parametro, clave);
    return s;
}

// A list of exactly FilasEnSentencia rows is still written inline. Above that, the statement must
// run on this same connection, because the temporary table is visible to no other.
db::SqlStatement SeleccionEstructurada::Condicion(db::Connection &c, const QString &tabla) const
{
    if (!Activa() || m_filas.size() <= FilasEnSentencia)
        return Condicion(tabla);
    db::SqlStatement s(QStringLiteral(" AND"));
    return s.append(existe(c, tabla));
}

db::SqlStatement SeleccionEstructurada::Complemento(db::Connection &c, const QString &tabla) const
{
    if (!Activa() || m_filas.size() <= FilasEnSentencia)
        return Complemento(tabla);
    // EXISTS yields true or false and not unknown, so a plain NOT is enough here, without the
    // COALESCE of the inline form.
    db::SqlStatement s(QStringLiteral(" AND NOT"));
    return s.append(existe(c, tabla));
}

} // namespace kuvo::budgets
