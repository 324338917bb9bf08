/*
 * Lets tests write budget rows straight into the tables and read them back as short strings, so
 * the chapters module is checked against data it did not produce itself. The module under test is
 * built on the same `dm` that the insert helpers use, and both therefore work on one database. A
 * test lays out its project, chapters, work units and REN_PROY rows, calls `partidas`, then
 * compares the joined text of the places or header numbers.
 */
#pragma once

#include "presupuestofixture.h"

#include "budgets/partidas/tpartidesdm.h"

#include <QMap>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace kuvo::test {

// The chapters module on a fresh database, with helpers that lay out a budget's rows and read
// back their places.
class PartidasTest : public PresupuestoTest {
protected:
    void SetUp() override
    {
        // The base must run first, because the module is built from `*dm`.
        PresupuestoTest::SetUp();
        partidas = std::make_unique<budgets::TPartidesDm>(*dm);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the module goes before the base takes down what it was built on.
        partidas.reset();
        PresupuestoTest::TearDown();
    }

    void proyecto(int id, int tipus = 1, int modo = 2)
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida) "
                           "VALUES (:id, :cod, 'Obra', :t, :m)");
        s.bind("id", id).bind("cod", QString::number(id)).bind("t", tipus).bind("m", modo);
        dm->Ejecutar_SQL(s);
    }
    // A chapter row that is not an annex. The long and short descriptions differ, so a test can
    // tell which column a result came from.
    void capitulo(int id, int a, const QString &bas = QStringLiteral("EDI"), const QString &cap = QStringLiteral("C01"),
                  const QString &user = QString())
    {
        db::SqlStatement s("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, "
                           "CODPARTAUSER, ESANEXO) VALUES (:p, :a, :b, :c, :d, :s, :u, FALSE)");
        s.bind("p", id).bind("a", a).bind("b", bas).bind("c", cap);
        s.bind("d", QStringLiteral("Capítulo %1 en detalle").arg(a)).bind("s", QStringLiteral("Capítulo %1").arg(a));
        // A null `user` is stored as NULL, while an empty but non-null string is bound as text.
        dm->Ejecutar_SQL(s.bind("u", user.isNull() ? QVariant() : QVariant(user)));
    }
    // Both user codes stay NULL and the row is not an annex; a test that needs other values
    // inserts its own row.
    void uobra(int id, int a, int b, const QString &bas = QStringLiteral("EDI"), const QString &cap = QStringLiteral("C01"),
               const QString &obr = QStringLiteral("O01"))
    {
        db::SqlStatement s("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, DESCRI, "
                           "SHORTDESCRI, CODPARTAUSER, CODPARTBUSER, ESANEXO) VALUES (:p, :a, :b, :bas, :cap, :obr, :d, :s, "
                           "NULL, NULL, FALSE)");
        s.bind("p", id).bind("a", a).bind("b", b).bind("bas", bas).bind("cap", cap).bind("obr", obr);
        dm->Ejecutar_SQL(s.bind("d", QStringLiteral("Unidad %1.%2").arg(a).arg(b)).bind("s", QStringLiteral("U%1.%2").arg(a).arg(b)));
    }
    // A row of REN_PROY at a place.
    void fila(int id, int numreg, int tipus, int a, int b, int c, const QString &bas = QStringLiteral("EDI"),
              const QString &cap = QStringLiteral("C01"), const QString &obr = QStringLiteral("O01"))
    {
        // Header rows get the default base, chapter and work unit codes too, unless the caller
        // passes others.
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, CODCAP, "
                           "CODOBR) VALUES (:p, :n, :t, :a, :b, :c, :bas, :cap, :obr)");
        s.bind("p", id).bind("n", numreg).bind("t", tipus).bind("a", a).bind("b", b).bind("c", c);
        dm->Ejecutar_SQL(s.bind("bas", bas).bind("cap", cap).bind("obr", obr));
    }

    // "NUMREG:A.B.C" of the project's rows of a Tipus (0: every row), in number order.
    QStringList lugares(int id, int tipus = 0)
    {
        // Number order puts the negative header numbers ahead of the positive line numbers.
        db::SqlStatement s("SELECT NUMREG, CodPartA, CodPartB, CodPartC FROM REN_PROY WHERE IDPROYECT = :p "
                           "AND (:t = 0 OR Tipus = :t) ORDER BY NUMREG");
        QSqlQuery q = db().exec(s.bind("p", id).bind("t", tipus));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2.%3.%4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
                       .arg(q.value(3).toInt());
        return out;
    }
    // The numbers of the project's header rows, "Tipus:A.B=NUMREG", in place order.
    QStringList cabeceras(int id)
    {
        // A chapter header has CodPartB 0, so it sorts before its work units numbered from 1.
        db::SqlStatement s("SELECT Tipus, CodPartA, CodPartB, NUMREG FROM REN_PROY WHERE IDPROYECT = :p "
                           "AND (Tipus = 2 OR Tipus = 3) ORDER BY CodPartA, CodPartB");
        QSqlQuery q = db().exec(s.bind("p", id));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2.%3=%4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
                       .arg(q.value(3).toInt());
        return out;
    }
    // Duplicates are kept in the list, so that a test can detect them.
    QList<int> numerosCabecera(int id)
    {
        db::SqlStatement s("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = :p AND (Tipus = 2 OR Tipus = 3) ORDER BY NUMREG");
        QSqlQuery q = db().exec(s.bind("p", id));
        QList<int> out;
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }

    // One joined string lets a failed comparison print the whole list at once.
    static std::string texto(const QStringList &l) { return l.join(QStringLiteral(" ")).toStdString(); }

    std::unique_ptr<budgets::TPartidesDm> partidas;
};

} // namespace kuvo::test
